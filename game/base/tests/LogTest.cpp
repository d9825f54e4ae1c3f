/*
 * Checks log rotation on real files in a temporary folder, and message delivery through a
 * replaceable sink. The log's state outlives a test, so the first test closes its file and the
 * second puts the previous sink back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "base/Log.h"

namespace fs = std::filesystem;

namespace {

std::string firstLine(const fs::path& p) {
    std::ifstream in(p);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

TEST(Log, SixStartsKeepFiveOlderLogsWithTheirNames) {
    // The process id keeps runs at the same time apart; a folder left under the same id is cleared
    // first.
    fs::path folder = fs::temp_directory_path() / ("vt_log_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Seven opens make six rotations: run 1 moves back at each and drops out at the last, leaving
    // runs 2 to 7.
    for (int run = 1; run <= 7; ++run) {
        ASSERT_TRUE(LogFile::open(folder.string()));
        logMessage("run " + std::to_string(run));
    }
    LogFile::close();

    const std::vector<std::pair<std::string, int>> expected = {
        {"Logfile.log", 7},
        {"Logfile_1_SessionAgo.log", 6},
        {"Logfile_2_SessionsAgo.log", 5},
        {"Logfile_3_SessionsAgo.log", 4},
        {"Logfile_4_SessionsAgo.log", 3},
        {"Logfile_5_SessionsAgo.log", 2},
    };
    for (const auto& [name, run] : expected) {
        std::string line = firstLine(folder / name);
        EXPECT_NE(line.find("run " + std::to_string(run)), std::string::npos) << name << ": " << line;
    }
    // The exact count shows that run 1 was not left behind under another name.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 6);
    fs::remove_all(folder);
}

TEST(Log, SinkSeesMessagesWithoutAFile) {
    std::vector<std::string> seen;
    LogSink previous = setLogSink([&](const std::string& m) { seen.push_back(m); });
    logMessage("\nException Occured test.\n");
    setLogSink(previous);
    logMessage("not seen");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "\nException Occured test.\n");
}
