/*
 * Fills temporary folders with report pages and checks which ones the purge, the copy and the
 * recursive delete leave behind, then checks template loading and the paths and addresses of
 * pages. Monthly pages carry a month number in their name, and both purge and copy compare it with
 * the current month. The two use different age limits and treat very low numbers differently.
 * Pages without such a number are left in place by the purge and carried along by the copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "TempFolder.h"
#include "core/ReportFolders.h"

namespace {
// Months are counted as year x 12 + month, so 1950 x 12 = 23400 and November adds 11.
constexpr int kNovember1950 = 1950 * 12 + 11;  // 23411
}

// The limit is 23411 - 18 = 23393: that page is deleted and 23394 is the oldest one kept. Numbers
// below 19000 are not treated as monthly pages, so 18999 stays although it is far older, while
// 19000 is purged.
TEST(ReportFolders, PurgeKeepsTheLastEighteenMonthsAndOtherPages) {
    TempFolder f("sites");
    for (const char* name : {"Sales23393.html", "Sales23394.html", "Sales18999.html", "Sales19000.html",
                             "error.html", "SalesAbcde.html"})
        f.write(name, "x");
    deleteOldReportPages(f.path(), kNovember1950);
    EXPECT_FALSE(f.exists("Sales23393.html"));
    EXPECT_TRUE(f.exists("Sales23394.html"));
    EXPECT_TRUE(f.exists("Sales18999.html"));
    EXPECT_FALSE(f.exists("Sales19000.html"));
    EXPECT_TRUE(f.exists("error.html"));
    EXPECT_TRUE(f.exists("SalesAbcde.html"));
}

// Here the limit is 23411 - 7 = 23404, which is left behind, and 23405 is copied. Unlike in the
// purge, 19000 counts among the other pages and is copied despite its age.
TEST(ReportFolders, CopyKeepsTheLastSevenMonthsAndOtherPages) {
    TempFolder from("from"), to("to");
    for (const char* name : {"Sales23404.html", "Sales23405.html", "Sales19000.html", "error.html"})
        from.write(name, name);
    copyReportPages(from.path(), to.path(), kNovember1950);
    EXPECT_FALSE(to.exists("Sales23404.html"));
    EXPECT_EQ(to.read("Sales23405.html"), "Sales23405.html");
    EXPECT_TRUE(to.exists("Sales19000.html"));
    EXPECT_TRUE(to.exists("error.html"));
}

TEST(ReportFolders, DeleteDirectoryLeavesDotFilesAndReportsFailure) {
    TempFolder f("delete");
    f.write("save/a.html", "x");
    f.write("save/sub/b.html", "x");
    // With false the named folder itself is to stay; its files go, including those in sub-folders.
    deleteDirectory(f.path() + "save", false);
    EXPECT_FALSE(f.exists("save/a.html"));
    EXPECT_TRUE(f.exists("save/sub"));  // sub-folders emptied, kept
    EXPECT_FALSE(f.exists("save/sub/b.html"));

    // The dot file is skipped by the delete, so the folder is not empty when its own removal is
    // tried, and that failure comes out as the exception.
    f.write("dotted/.keep", "x");
    try {
        deleteDirectory(f.path() + "dotted", true);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Could not remove directory");
    }
    EXPECT_TRUE(f.exists("dotted/.keep"));

    // A folder that is not there cannot be listed, whatever the flag.
    for (bool removeSelf : {false, true}) {
        try {
            deleteDirectory(f.path() + "missing", removeSelf);
            ADD_FAILURE() << "expected an error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Could not start directory enumeration");
        }
    }
}

TEST(ReportFolders, DeleteDirectoryNeverFollowsLinks) {
    TempFolder f("links"), outside("outside");
    outside.write("precious.txt", "keep");
    f.write("save/a.html", "x");
    std::filesystem::create_directory_symlink(outside.path(), f.path() + "save/link");
    // The link has to be removed as an entry, without entering it: save can disappear only once it
    // is empty, yet the file behind the link must survive.
    deleteDirectory(f.path() + "save", true);
    EXPECT_TRUE(outside.exists("precious.txt"));
    EXPECT_FALSE(f.exists("save"));
}

TEST(ReportFolders, TemplatesAndPaths) {
    TempFolder f("templates");
    f.write("baseReports.html", "<html>{0}</html>");
    auto templates = loadReportTemplates(f.path());
    // One template exists on disk, but all 49 entries are present and the absent ones hold an
    // empty string. The count is taken first because indexing an unknown name below would add an
    // entry.
    EXPECT_EQ(templates.size(), 49u);
    EXPECT_EQ(templates["baseReports.html"], "<html>{0}</html>");
    EXPECT_EQ(templates["LineGraphDataSet"], "");
    EXPECT_EQ(sitesPath("Game", true), sitesPath("Game", false) + "Game");
    // 16 is the length of "/Veltrano/Sites/", so this compares the end of the path and leaves the
    // part that depends on the machine open.
    EXPECT_EQ(sitesPath("", false).substr(sitesPath("", false).size() - 16), "/Veltrano/Sites/");
    // A page of the save's folder: the name percent-encoded, so its "#" starts no fragment.
    const std::string sites = "file://" + sitesPath("", false);
    EXPECT_EQ(sitePageAddress("Two #2 Words", true, "simplyMonthlyReport.html"),
              sites + "Two%20%232%20Words/simplyMonthlyReport.html");
    // With false the game name is ignored. The sites path already ends in a slash, so this address
    // has two in a row, and the expected text keeps both.
    EXPECT_EQ(sitePageAddress("Two #2 Words", false, "VideoTutorials.html"), sites + "/VideoTutorials.html");
    EXPECT_EQ(getVersionString(), "v2.0.0.0 HF1 64-Bit");
}
