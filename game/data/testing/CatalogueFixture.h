#pragma once
// A save database in memory with the whole schema and no world in it: the tests add the
// few rows they need. Words come from a table; content files from a temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/core/FolderServices.h"
#include "data/core/GameData.h"

class CatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a content file into the "General" group.
    void content(const std::string& name, const std::string& text);
    // Runs SQL on the save.
    void exec(const std::string& sql);
    // The first column of every row, and of the first row ("<none>" without one).
    std::vector<std::string> column(const std::string& sql);
    std::string value(const std::string& sql);
    double number(const std::string& sql);
    bool logged(const std::string& part) const;
    // A company row with the columns the rules read (HQ city, wages, morale).
    void company(int id, const std::string& name, int hq);
    void city(int id, const std::string& name, double wage, int government = 1);

    std::string folder;
    std::unique_ptr<FolderServices> services;
    std::unique_ptr<GameData> gd;
    std::vector<std::string> log;
};
