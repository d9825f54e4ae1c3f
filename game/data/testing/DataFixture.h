#pragma once
// A tiny world in a temporary folder: one map with a 3-city script (and a later one),
// a 3-rival AI script, a few turn events, a small catalogue (components, racing series, contract customers, reviews) and newspaper
// files, with FolderServices over it and the log captured.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/core/FolderServices.h"
#include "data/core/GameData.h"

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates a fresh GameData on the fixture's services (the previous one is destroyed).
    GameData& newGameData();
    // createDB + playercreation with the fixture's names; true when both succeeded.
    bool makeGame(const std::string& saveName, int startYear, int difficulty, NewGameOptions options = {},
                  const std::string& company = "Acme Motors");

    // Runs SQL on the open game and returns the first column of every row.
    std::vector<std::string> column(const std::string& sql);
    std::string value(const std::string& sql);
    // Every row of every table of a database file, as text, table by table.
    static std::map<std::string, std::vector<std::string>> dumpFile(const std::string& path);
    // Runs SQL directly on a save file.
    static void execOnFile(const std::string& path, const std::string& sql);
    static std::string readFile(const std::string& path);
    static void writeFile(const std::string& path, const std::string& content);
    // The first seed from `from` on whose fresh generator passes the check: rows that need a given draw of the
    // game's generator seed it with this.
    static std::uint32_t seedWhere(const std::function<bool(RandomGenerator&)>& fits, std::uint32_t from = 1) {
        for (std::uint32_t seed = from;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (fits(probe)) return seed;
        }
    }
    bool logged(const std::string& part) const;
    // One operation and the head line its database error is logged under.
    struct LoggedHead {
        std::function<void()> call;
        std::string head;
    };
    // Runs each operation on its own and expects its head line, then the error's details.
    void expectLogHeads(const std::vector<LoggedHead>& cases);

    std::string root, media, user;
    std::unique_ptr<FolderServices> services;
    std::unique_ptr<GameData> gd;
    std::vector<std::string> log;
};
