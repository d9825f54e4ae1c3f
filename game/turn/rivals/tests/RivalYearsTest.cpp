// The rivals of the tiny world, established as at game start, play two years of quarters
// with their monthly production: no database error, and they grow.
#include <gtest/gtest.h>

#include "data/testing/DataFixture.h"
#include "turn/rivals/RivalsTurn.h"

namespace {

using RivalYears = DataFixture;

TEST_F(RivalYears, EstablishedRivalsPlayTwoYearsWithoutErrors) {
    GameData& g = newGameData();
    g.random().seed(4);
    rivals::installEstablishment(g);
    NewGameOptions options;
    options.EstablishAI = 1;
    ASSERT_TRUE(g.createDB("Years", 1950, 1, options, true));
    ASSERT_TRUE(g.playercreation("Pat", "Acme Motors", "logo.png", 2, "A2 AI_Tiny.xml"));
    const long long factories = std::stoll(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID > 0"));
    EXPECT_GT(factories, 0);
    g.statement().SqlStatement("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + 50000000 WHERE ID > 0");
    for (int year = 1950; year < 1952; ++year) {
        g.currentYear = year;
        g.computeYearFactors();
        for (int month : {2, 5, 8, 11}) {
            g.currentTurn = month;
            rivals::runRivalsTurn(g);
            g.etAIDrasticMessures();
            g.aiProductionManager();
        }
    }
    for (const std::string& line : log) EXPECT_EQ(line.find("Exception Occured"), std::string::npos) << line;
    EXPECT_GE(std::stoll(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID > 0")), factories);
    EXPECT_GT(std::stoll(value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID > 0")), 0);
}

}  // namespace
