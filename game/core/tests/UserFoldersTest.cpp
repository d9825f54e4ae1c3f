// The player's folder on a first start: what the program ships is laid down where it is
// missing, and nothing the player has is overwritten.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "TempFolder.h"
#include "core/UserFolders.h"

TEST(UserFolders, ShippedFilesAreLaidDownWhereMissingAndNeverOverAPlayersFile) {
    TempFolder shipped("shipped"), player("player");
    for (const char* file : {"Settings/LanguageList.xml", "Settings/WebPages.xml", "Settings/VideoConfig.xml",
                             "Settings/Volume.xml", "Sites/baseReports.html", "Sites/errorBase.html", "Sites/js/chart.js"})
        shipped.write(file, std::string("shipped ") + file);
    player.write("Sites/baseReports.html", "the player's own");
    // A link of the player's in the place of a shipped file stays, even one leading nowhere.
    std::filesystem::create_directories(player.path() + "Settings");
    std::filesystem::create_symlink(player.path() + "nowhere.xml", player.path() + "Settings/WebPages.xml");

    std::vector<std::string> laid = layDownShippedFiles(shipped.path(), player.path());
    std::sort(laid.begin(), laid.end());
    EXPECT_EQ(laid, (std::vector<std::string>{"Settings/LanguageList.xml", "Sites/errorBase.html", "Sites/js/chart.js"}));
    EXPECT_EQ(player.read("Settings/LanguageList.xml"), "shipped Settings/LanguageList.xml");
    EXPECT_EQ(player.read("Sites/js/chart.js"), "shipped Sites/js/chart.js");
    EXPECT_EQ(player.read("Sites/baseReports.html"), "the player's own");
    EXPECT_TRUE(std::filesystem::is_symlink(player.path() + "Settings/WebPages.xml"));
    // The game answers these two itself when they are missing.
    EXPECT_FALSE(player.exists("Settings/VideoConfig.xml"));
    EXPECT_FALSE(player.exists("Settings/Volume.xml"));
    // Once laid down, nothing more is.
    EXPECT_TRUE(layDownShippedFiles(shipped.path(), player.path()).empty());
    // Without a shipped folder nothing happens.
    EXPECT_TRUE(layDownShippedFiles(shipped.path() + "missing/", player.path()).empty());
}

// The write probe makes a file of its own in each folder and takes it away again; whatever
// stands under the probe's name stays as it was, and none of it can hold the probe up: a link
// to a file outside, a link leading nowhere, a pipe no one reads, an old probe left behind.
TEST(UserFolders, TheWriteProbeNeverOpensWhatStandsUnderItsName) {
    namespace fs = std::filesystem;
    TempFolder player("probe"), outside("outside");
    createUserFolders(player.path());
    const std::string victim = outside.write("victim.txt", "the player's own");
    fs::create_symlink(victim, player.path() + "Settings/stupidcheck");
    fs::create_symlink(outside.path() + "made.txt", player.path() + "SavedCars/stupidcheck");
    ASSERT_EQ(::mkfifo((player.path() + "SaveGames/stupidcheck").c_str(), 0600), 0);
    player.write("Sites/stupidcheck", "an old probe");

    EXPECT_TRUE(checkUserFoldersWritable(player.path()));
    EXPECT_EQ(outside.read("victim.txt"), "the player's own");
    EXPECT_FALSE(outside.exists("made.txt"));
    EXPECT_TRUE(fs::is_symlink(player.path() + "Settings/stupidcheck"));
    EXPECT_TRUE(fs::is_symlink(player.path() + "SavedCars/stupidcheck"));
    EXPECT_TRUE(fs::is_fifo(player.path() + "SaveGames/stupidcheck"));
    EXPECT_EQ(player.read("Sites/stupidcheck"), "an old probe");
    // Each folder holds what it held before: the probes are gone.
    const std::set<std::string> taken = {"Settings/", "SavedCars/", "SaveGames/", "Sites/"};
    for (const std::string& folder : userFolders(player.path())) {
        int probes = 0;
        for (const auto& e : fs::directory_iterator(folder)) probes += e.path().filename().string().rfind("stupidcheck", 0) == 0;
        EXPECT_EQ(probes, taken.count(folder.substr(player.path().size())) ? 1 : 0) << folder;
    }
}
