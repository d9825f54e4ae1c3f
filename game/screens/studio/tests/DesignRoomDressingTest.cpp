// The room through the decades, at the years where it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <set>

#include "screens/studio/DesignRoomDressing.h"

TEST(DesignRoomDressing, ChangesAtTheDecades) {
    struct Row {
        int year;
        const char* poster;
        int metal;
        bool toolBoxes, lifts, computer;
    };
    const Row rows[] = {
        {1909, "Poster", 0, false, false, false},   {1910, "Poster10", 0, false, false, false},
        {1939, "Poster30", 0, false, false, false}, {1949, "Poster40", 1, false, false, false},
        {1950, "Poster50", 7, false, true, false},  {1960, "Poster60", 7, true, true, false},
        {1970, "Poster70", 7, true, true, true},    {1999, "Poster90", 7, true, true, true},
        {2000, "Poster200", 7, true, true, true},   {2010, "Poster210", 7, true, true, true},
        {2035, "Poster210", 7, true, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.year);
        RoomDressing d = roomDressing(r.year);
        auto shown = [&](const char* node) {
            return std::find(d.hiddenNodes.begin(), d.hiddenNodes.end(), node) == d.hiddenNodes.end();
        };
        EXPECT_EQ(d.posterMaterial, r.poster);
        EXPECT_EQ(d.metalDeskParts, r.metal);
        EXPECT_EQ(shown("ToolBox_Large"), r.toolBoxes);
        EXPECT_EQ(shown("ToolBox_Small03"), r.toolBoxes);
        EXPECT_EQ(shown("Lift_L"), r.lifts);
        EXPECT_EQ(shown("Computer"), r.computer);
    }
    // Hiding order: tool boxes, then the lifts (right before left), then the computer.
    std::vector<std::string> early = roomDressing(1900).hiddenNodes;
    ASSERT_EQ(early.size(), 11u);
    EXPECT_EQ(early[8], "Lift_R");
    EXPECT_EQ(early[9], "Lift_L");
    EXPECT_EQ(early[10], "Computer");
}

TEST(GeneratedMeshNames, NeverRepeat) {
    GeneratedMeshNames names;
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(seen.insert(names.next("Decal_")).second);
}

// The room's pictures and materials are generated and committed; a change to the
// generator without a new generation shows up here.
TEST(DesignRoomArt, CommittedFilesMatchTheirGenerator) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    const std::string command = std::string("python3 -B \"") + VT_SOURCE_DIR_PATH + "/tools/gen_studio_art.py\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}
