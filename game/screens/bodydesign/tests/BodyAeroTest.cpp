// The body's figures: the measurement with and without a chassis, the aero stations'
// clearing heights and the drag coefficient through the years (worked by hand).
#include <gtest/gtest.h>

#include "screens/bodydesign/BodyAero.h"

using namespace body;

namespace {

Extents box(float x, float y, float z) {
    Extents e;
    e.include(-x / 2, 0, -z / 2);
    e.include(x / 2, y, z / 2);
    return e;
}

}  // namespace

TEST(BodyAero, PlainMeasurementIncludesTheOrigin) {
    Extents e;
    e.include(30, 20, 100);  // the origin stays in the extents
    const BodySize s = plainMeasure(e);
    EXPECT_FLOAT_EQ(s.length, 40.0f);
    EXPECT_FLOAT_EQ(s.width, 10.0f);
    EXPECT_NEAR(s.height, 9.5238f, 1e-4f);
}

// One row per branch of the chassis adjustment: lengthened and widened; too long (the
// height shrinks by the length's cut); too long and too wide (the larger cut); widened
// to more than twice the plain width (the height grows).
TEST(BodyAero, StudioMeasurementFollowsTheChassis) {
    const struct {
        Extents e;
        int Lc, Wc;
        float length, width, height;
    } rows[] = {
        // plain 180 x 60 x 60; 180/3 + 400/7.51; 180/15.5 + 170/2.54; s = 0.6393 stays 1
        {box(180, 126, 450), 400, 170, 203.2623f, 78.5422f, 60.0f},
        // plain 600 x 20 x 60: widened to 60/15.5 + 50/2.54; length 600 > 1.7 * 100, m = 3.5294
        {box(60, 126, 1500), 100, 50, 170.0f, 23.5560f, 17.0f},
        // plain 600 x 100 x 60 against 100 x 50: length cut m = 3.5294, width 100 > 60: t = 1.6667
        {box(300, 126, 1500), 100, 50, 170.0f, 60.0f, 17.0f},
        // plain 20 x 3 x 60 against 10 x 60: width 9/15.5 + 60/2.54 = 24.2027, s = 4.0338 -> 2.2135,
        // height 132.81; then the length cut 20/17 divides it
        {box(9, 126, 50), 10, 60, 17.0f, 24.2027f, 112.8892f},
        // plain 100 x 100 x 60 against 100 x 100: a chassis exactly as long and as wide as the
        // body leaves it plain (lengthened it would be 96.649, widened 58.724)
        {box(300, 126, 250), 100, 100, 100.0f, 100.0f, 60.0f},
    };
    for (const auto& r : rows) {
        const BodySize s = studioMeasure(r.e, r.Lc, r.Wc);
        EXPECT_NEAR(s.length, r.length, 1e-3f) << r.Lc << " x " << r.Wc;
        EXPECT_NEAR(s.width, r.width, 1e-3f) << r.Lc << " x " << r.Wc;
        EXPECT_NEAR(s.height, r.height, 2e-3f) << r.Lc << " x " << r.Wc;
    }
}

TEST(BodyAero, ClearingHeightStepsByTenFiveAndOne) {
    // A body whose top at the station is 123: probes at 123 and below hit.
    EXPECT_EQ(clearingHeight(100, [](int y) { return y <= 123; }), 124);
    // Nothing hit from the start: Y0 - 15.
    EXPECT_EQ(clearingHeight(100, [](int) { return false; }), 85);
}

// The worked example: angles 20, 15, 10; width 180 and height 150.
TEST(BodyAero, DragCoefficientOfTheWorkedExample) {
    EXPECT_NEAR(stationAngle(10, -100), 5.7106f, 1e-3f);
    const float slope = slopeTerm(20, 15, 10);
    EXPECT_NEAR(slope, 20.3757f, 1e-3f);
    const float area = frontalArea(180, 150);
    EXPECT_NEAR(area, 166.1538f, 1e-3f);
    const struct {
        int year;
        bool frozen;
        float drag;
    } rows[] = {{1950, false, 1.16133f}, {1900, false, 1.56133f}, {2000, false, 1.14942f}, {2000, true, 1.12560f},
                {2020, false, 1.12560f}, {1923, false, 1.16133f}, {1990, false, 1.16133f}, {1922, false, 1.48920f},
                {1800, false, 1.16133f},
                // 1990 itself takes no cut, frozen or not; 1991 takes a hundredth of drag / 9.75
                {1990, true, 1.16133f}, {1991, false, 1.16014f}};
    for (const auto& r : rows) EXPECT_NEAR(dragCoefficient(area, slope, r.year, r.frozen), r.drag, 1e-4f) << r.year;
}
