// The player's folder on a first start: what the program ships is laid down where it is
// missing, and nothing the player has is overwritten.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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
