/*
 * Checks the name lists of paint, glass, interior and metal materials by their sizes, by names at
 * chosen places and, through a set, for repeats. Places count as well as names, so reordering the
 * paint list can fail here even when its size stays the same.
 */
#include <gtest/gtest.h>

#include <set>

#include "render/CarMaterials.h"

TEST(CarMaterials, ListsHaveTheirSizesOrderAndNoRepeats) {
    const auto paint = getPaintMaterials();
    ASSERT_EQ(paint.size(), 324u);
    EXPECT_EQ(paint[36], "CarBase_White0p5");
    EXPECT_EQ(paint[43], "CarBase_Red1");
    EXPECT_EQ(paint.back(), "CarBase_YellowLime8");
    // Index 288 begins the last 36 of the 324 names.
    EXPECT_EQ(paint[8 * 36], "CarBase_White5");
    for (const auto& list : {paint, getGlassMaterials(), getInteriorMaterials(), getMetalMaterials()})
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
    EXPECT_EQ(getGlassMaterials().size(), 11u);
    EXPECT_EQ(getInteriorMaterials().size(), 58u);
    EXPECT_EQ(getMetalMaterials(), (std::vector<std::string>{"CarPaint_MetalDark", "CarPaint_MetalChrome",
                                                              "CarPaint_MetalBrite", "CarPaint_MetalBrass",
                                                              "CarPaint_MetalBlack"}));
}
