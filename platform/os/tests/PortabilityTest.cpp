/*
 * Runs the folder, name and pump functions against real files and links in a temporary folder.
 * Each test that touches the disk builds its own small tree through Scratch, whose destructor
 * removes it again, also when an ASSERT leaves the test early.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "os/Portability.h"

namespace fs = std::filesystem;

namespace {

// The process id keeps test programs running side by side apart. Tests within one process reuse
// the same path, so they rely on the destructor having emptied it.
struct Scratch {
    fs::path root = fs::temp_directory_path() / ("vt_os_" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(root); }
    ~Scratch() { fs::remove_all(root); }
    std::string at(const std::string& rel) const { return (root / rel).string(); }
    void touch(const std::string& rel) const {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << "x";
    }
};

}  // namespace

TEST(Portability, RemoveFolderTreeDeletesDotFilesButNeverFollowsLinks) {
    Scratch s;
    s.touch("keep/precious.txt");
    s.touch("reports/save1/.hidden");
    s.touch("reports/save1/sub/page.html");
    // The link lies inside the folder to be emptied and points outside it; following it would
    // delete precious.txt.
    fs::create_directory_symlink(s.at("keep"), s.at("reports/save1/link"));

    EXPECT_EQ(os::removeFolderTree(s.at("reports/save1"), false), "");
    EXPECT_TRUE(fs::is_directory(s.at("reports/save1")));
    EXPECT_TRUE(fs::is_empty(s.at("reports/save1")));
    EXPECT_TRUE(fs::exists(s.at("keep/precious.txt")));

    EXPECT_EQ(os::removeFolderTree(s.at("reports/save1"), true), "");
    EXPECT_FALSE(fs::exists(s.at("reports/save1")));
    EXPECT_NE(os::removeFolderTree(s.at("missing"), true), "");
}

TEST(Portability, InsideFolderResolvesDotsAndLinks) {
    Scratch s;
    s.touch("Sites/save/page.html");
    s.touch("outside/file");
    fs::create_directory_symlink(s.at("outside"), s.at("Sites/escape"));
    // "Sites/not-yet-made" checks a path that doesn't exist, "Sites/escape" a link leading out,
    // and "Sitesmore" a name that merely begins with the root's text. The root itself doesn't
    // count as inside.
    struct Case {
        std::string path;
        bool inside;
    } cases[] = {
        {"Sites/save", true},
        {"Sites/save/../save/page.html", true},
        {"Sites/not-yet-made", true},
        {"Sites", false},
        {"Sites/.", false},
        {"Sites/../outside", false},
        {"Sites/escape", false},
        {"Sitesmore", false},
    };
    for (const auto& c : cases) EXPECT_EQ(os::isInsideFolder(s.at(c.path), s.at("Sites")), c.inside) << c.path;
}

TEST(Portability, PlainNamesAndSlashes) {
    for (const char* good : {"My Game", "Ace's Motors", "Société 1901"}) EXPECT_TRUE(os::isPlainName(good)) << good;
    for (const char* bad : {"", ".", "..", "a/b", "..\\x", "/abs"}) EXPECT_FALSE(os::isPlainName(bad)) << bad;
    EXPECT_EQ(os::toSlashes("Settings\\VideoConfig.xml"), "Settings/VideoConfig.xml");
}

TEST(Portability, ListFolderAndMessagePumpHook) {
    Scratch s;
    s.touch("a.db");
    s.touch("sub/b");
    auto entries = os::listFolder(s.root.string());
    // Only the top level is listed: "a.db" and "sub", not "sub/b".
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& e : entries) EXPECT_EQ(e.isFolder, e.name == "sub");
    EXPECT_TRUE(os::listFolder(s.at("missing")).empty());

    int pumped = 0;
    os::pumpWindowMessage();  // no pump installed: nothing happens
    os::setWindowMessagePump([&] { ++pumped; });
    os::pumpWindowMessage();
    // The pump is process-wide and holds a reference to the local counter, so it must be removed
    // before the test returns.
    os::setWindowMessagePump(nullptr);
    EXPECT_EQ(pumped, 1);
    EXPECT_EQ(os::programFolder().back(), '/');
}
