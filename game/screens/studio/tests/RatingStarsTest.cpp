// Ratings to star pictures at the boundaries of the three threshold sets, in single
// precision as the designers hand them over.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "screens/studio/RatingStars.h"

using studio::ratingStarPicture;
using studio::StarSet;

namespace {

// A rating and its pictures in sets A, B and C.
struct Row {
    float rating;
    const char* a;
    const char* b;
    const char* c;
};

}  // namespace

TEST(RatingStars, BoundariesOfTheThreeSets) {
    const float above09 = std::nextafter(0.9f, 2.0f);
    const Row rows[] = {
        {0.9f, "4hstars.dds", "4hstars.dds", "4hstarGOLD.dds"},   // 0.9f lies just below 0.9
        {above09, "5stars.dds", "5stars.dds", "5starGOLD.dds"},
        {0.8f, "4hstars.dds", "4hstars.dds", "4hstarGOLD.dds"},   // 0.8f lies just above 0.8
        {0.7f, "3hstars.dds", "3hstars.dds", "3hstarGOLD.dds"},   // 0.7f lies just below 0.7
        {0.5f, "2hstars.dds", "3stars.dds", "3starGOLD.dds"},
        {0.35f, "1hstars.dds", "2stars.dds", "2starGOLD.dds"},    // just below 0.35; C's bound is inclusive
        {0.25f, "1stars.dds", "1hstars.dds", "2starGOLD.dds"},
        {0.05f, "hstars.dds", "1stars.dds", "1starGOLD.dds"},     // 0.05f lies just above 0.05
        {1.7f, "5stars.dds", "5stars.dds", "5starGOLD.dds"},
        {0.0f, "hstars.dds", "hstars.dds", "hstarGOLD.dds"},
        {-3.0f, "hstars.dds", "hstars.dds", "hstarGOLD.dds"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rating);
        EXPECT_EQ(ratingStarPicture(StarSet::A, r.rating), r.a);
        EXPECT_EQ(ratingStarPicture(StarSet::B, r.rating), r.b);
        EXPECT_EQ(ratingStarPicture(StarSet::C, r.rating), r.c);
    }
}

// A rating a hundredth on each side of every bound of the three sets; steps are named
// "5" (five stars) down to "h" (half a star).
TEST(RatingStars, EachBoundSplitsItsNeighbours) {
    const Row rows[] = {
        {0.91f, "5", "5", "5"},    {0.89f, "4h", "4h", "4h"}, {0.81f, "4h", "4h", "4h"}, {0.79f, "4", "4", "4"},
        {0.71f, "4", "4", "4"},    {0.69f, "3h", "3h", "3h"}, {0.61f, "3h", "3h", "3h"}, {0.59f, "3", "3h", "3h"},
        {0.56f, "3", "3h", "3h"},  {0.54f, "3", "3", "3"},    {0.51f, "3", "3", "3"},    {0.49f, "2h", "3", "3"},
        {0.46f, "2h", "3", "3"},   {0.44f, "2", "2h", "2h"},  {0.36f, "2", "2h", "2h"},  {0.34f, "1h", "2", "2"},
        {0.26f, "1h", "2", "2"},   {0.24f, "1", "1h", "1h"},  {0.16f, "1", "1h", "1h"},  {0.14f, "h", "1", "1"},
        {0.06f, "h", "1", "1"},    {0.04f, "h", "h", "h"},
        // The gold set's bound at 0.25 takes the bound itself; 0.25 is exact in single precision.
        {0.25f, "1", "1h", "2"},   {std::nextafter(0.25f, 0.0f), "1", "1h", "1h"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rating);
        EXPECT_EQ(ratingStarPicture(StarSet::A, r.rating), std::string(r.a) + "stars.dds");
        EXPECT_EQ(ratingStarPicture(StarSet::B, r.rating), std::string(r.b) + "stars.dds");
        EXPECT_EQ(ratingStarPicture(StarSet::C, r.rating), std::string(r.c) + "starGOLD.dds");
    }
}

TEST(RatingStars, NotANumberKeepsThePicture) {
    gui::Image image("Image_Test");
    image.setImage("3stars.dds");
    studio::setRatingStarsImage(image, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(image.getImageName(), "3stars.dds");
    studio::setRatingStarsImage(image, 0.56f);
    EXPECT_EQ(image.getImageName(), "3hstars.dds");
}
