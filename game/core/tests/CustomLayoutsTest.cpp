/*
 * Writes CustomGUISize.xml into a temporary folder, loads it back through a resource source and
 * checks which layout flags survive. Loading compares the file's resolution and version with the
 * current ones. On a match the flags come from the file; otherwise the flags are reset, and after
 * a change of resolution the file is seen rewritten for the new size. The last argument pair of
 * both the write and the load call is the screen width and height.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "core/CustomLayouts.h"

namespace {

// The folder is declared first because members are built in order, and both the path and the
// registered "General" group need it. The file name is appended directly, so folder.path() has to
// end in a separator.
struct Fixture {
    TempFolder folder{"layouts"};
    FolderResourceSource source;
    std::string path;
    Fixture() : path(folder.path() + "CustomGUISize.xml") { source.addFolder("General", folder.path()); }
};

}  // namespace

TEST(CustomLayouts, SavedFlagsLoadBackAtTheSameResolution) {
    Fixture f;
    CustomLayoutFlags saved;
    saved.office = true;
    saved.bankrupt = true;
    ASSERT_TRUE(writeCustomLayoutSettings(f.path, saved, 1280, 720));
    // The search text includes the tab before the element and the newline and tab after it, so the
    // layout of the written file is pinned as well as the value.
    EXPECT_NE(f.folder.read("CustomGUISize.xml").find("\t<office>true</office>\n\t"), std::string::npos);
    CustomLayoutFlags loaded;
    loadCustomLayoutSettings(f.source, f.path, loaded, 1280, 720);
    EXPECT_TRUE(loaded.office);
    EXPECT_TRUE(loaded.bankrupt);
    EXPECT_FALSE(loaded.mainmenu);
}

TEST(CustomLayouts, OtherResolutionOrVersionResetsTheFile) {
    Fixture f;
    CustomLayoutFlags saved;
    saved.office = true;
    writeCustomLayoutSettings(f.path, saved, 1280, 720);
    CustomLayoutFlags loaded;
    // This load also writes: the file saved for 1280 x 720 now holds x 1920 and office false, as
    // the two reads below show.
    loadCustomLayoutSettings(f.source, f.path, loaded, 1920, 1080);
    EXPECT_FALSE(loaded.office);
    EXPECT_NE(f.folder.read("CustomGUISize.xml").find("<office>false</office>"), std::string::npos);
    EXPECT_NE(f.folder.read("CustomGUISize.xml").find("<x>1920</x>"), std::string::npos);
}

TEST(CustomLayouts, FlagTextMustBeExactAndMissingVersionCountsAsCurrent) {
    Fixture f;
    f.folder.write("CustomGUISize.xml", "<customGUI><x>800</x><y>600</y><racing>True</racing>"
                                        "<finance>true</finance></customGUI>");
    CustomLayoutFlags loaded;
    // Starting from true proves that the load clears the flag: "True" with a capital is not the
    // exact text "true", so racing ends up false instead of keeping its earlier value.
    loaded.racing = true;
    loadCustomLayoutSettings(f.source, f.path, loaded, 800, 600);
    EXPECT_FALSE(loaded.racing);
    EXPECT_TRUE(loaded.finance);
    EXPECT_EQ(customLayoutScreen(3)->sheet, std::string("Office.sheet"));
    EXPECT_EQ(customLayoutScreen(9), nullptr);
}

// The eight screens by number, and a file of the current version 200000001 written by hand keeps its flags.
TEST(CustomLayouts, ScreensByNumberAndAHandWrittenFileOfThisVersion) {
    const char* sheets[] = {"MainMenu.sheet",    "NGWorldMap.sheet", "Office.sheet",       "WorldMapState.sheet",
                            "RnDState.sheet",    "Racing.sheet",     "FinanceState.sheet", "ShowroomState.sheet"};
    for (int n = 1; n <= 8; ++n) {
        ASSERT_NE(customLayoutScreen(n), nullptr) << n;
        EXPECT_EQ(customLayoutScreen(n)->sheet, std::string(sheets[n - 1])) << n;
    }
    // Numbers run from 1 to 8, so 0 is as invalid as 9 and gives a null pointer.
    EXPECT_EQ(customLayoutScreen(0), nullptr);
    Fixture f;
    f.folder.write("CustomGUISize.xml",
                   "<customGUI><version>200000001</version><x>800</x><y>600</y><office>true</office></customGUI>");
    CustomLayoutFlags loaded;
    loadCustomLayoutSettings(f.source, f.path, loaded, 800, 600);
    EXPECT_TRUE(loaded.office);
    f.folder.write("CustomGUISize.xml",
                   "<customGUI><version>200000002</version><x>800</x><y>600</y><office>true</office></customGUI>");
    // A fresh flags object is used, so the true value loaded from the first file cannot carry over
    // into this check.
    CustomLayoutFlags other;
    loadCustomLayoutSettings(f.source, f.path, other, 800, 600);
    EXPECT_FALSE(other.office) << "another version resets the file";
}

TEST(CustomLayouts, NoFileYetIsLoggedAndChangesNothing) {
    Fixture f;
    LogCapture log;
    CustomLayoutFlags loaded;
    loaded.office = true;
    loadCustomLayoutSettings(f.source, f.path, loaded, 1280, 720);
    EXPECT_TRUE(loaded.office);
    EXPECT_TRUE(log.contains("\nException Occured Could Find CustomGUISize.xml \n"));
    EXPECT_FALSE(f.folder.exists("CustomGUISize.xml")) << "nothing is written";
}
