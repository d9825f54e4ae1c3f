#include "screens/studio/RatingStars.h"

#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// Lower bounds from five stars down to one; below the last lies half a star. A bound
// is exclusive unless marked inclusive (set C's middle rows).
struct Bound {
    double value;
    bool inclusive;
};
const Bound kBounds[3][9] = {
    {{0.9, false}, {0.8, false}, {0.7, false}, {0.6, false}, {0.5, false}, {0.45, false}, {0.35, false},
     {0.25, false}, {0.15, false}},
    {{0.9, false}, {0.8, false}, {0.7, false}, {0.55, false}, {0.45, false}, {0.35, false}, {0.25, false},
     {0.15, false}, {0.05, false}},
    {{0.9, false}, {0.8, false}, {0.7, false}, {0.55, false}, {0.45, false}, {0.35, true}, {0.25, true},
     {0.15, true}, {0.05, false}},
};
const char* const kSteps[10] = {"5", "4h", "4", "3h", "3", "2h", "2", "1h", "1", "h"};

}  // namespace

std::string ratingStarPicture(StarSet set, float rating) {
    // Compared in double precision against the decimal bounds, so 0.9f (just below 0.9)
    // is not above 0.9.
    const double r = rating;
    if (r != r) return std::string();
    const int s = static_cast<int>(set);
    int row = 9;
    for (int i = 0; i < 9; ++i)
        if (kBounds[s][i].inclusive ? r >= kBounds[s][i].value : r > kBounds[s][i].value) {
            row = i;
            break;
        }
    return std::string(kSteps[row]) + (set == StarSet::C ? "starGOLD.dds" : "stars.dds");
}

void setStarPicture(gui::Image& image, StarSet set, float rating) {
    const std::string picture = ratingStarPicture(set, rating);
    if (!picture.empty()) image.setImage(picture);
}

void setRatingStars(const gui::Sheet& sheet, const std::string& image, float rating) {
    setStarPicture(need<gui::Image>(sheet, image), StarSet::A, rating);
}

void setRatingStarsImage(gui::Image& image, float rating) { setStarPicture(image, StarSet::B, rating); }

void setRatingGoldStars(const gui::Sheet& sheet, const std::string& image, float rating) {
    setStarPicture(need<gui::Image>(sheet, image), StarSet::C, rating);
}

}  // namespace studio
