// The menu's pictures and marker materials are generated and committed; a change to the
// generator without a new generation shows up here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(MenuArt, CommittedFilesMatchTheirGenerator) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    const std::string command = std::string("python3 -B \"") + VT_SOURCE_DIR_PATH + "/tools/gen_menu_art.py\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}
