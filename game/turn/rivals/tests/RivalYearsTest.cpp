// The rivals of the tiny world, established as at game start, play two years of quarters
// with their monthly production: no database error, and they grow. While they are set up,
// a rival going public is valued three times.
#include <gtest/gtest.h>

#include <map>

#include "data/testing/DataFixture.h"
#include "turn/rivals/RivalsTurn.h"

namespace {

using RivalYears = DataFixture;

// A data operation's error line: "Exception Occured ..." or a head of its own, "\nException ...".
bool databaseError(const std::string& line) {
    return line.find("Exception Occured") != std::string::npos || line.rfind("\nException ", 0) == 0;
}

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
    for (const std::string& line : log) EXPECT_FALSE(databaseError(line)) << line;
    EXPECT_GE(std::stoll(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID > 0")), factories);
    EXPECT_GT(std::stoll(value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID > 0")), 0);
}

TEST_F(RivalYears, ARivalOfferingItsSharesWhileTheRivalsAreSetUpIsValuedThreeTimes) {
    // A rival with a book value of 4,167 and no income is worth 4,167 x 1.2 = 5,000: 5,000
    // shares at 1 in play, three times that while the rivals are set up, 1,500 shares at 10.
    GameData& g = newGameData();
    g.random().seed(4);
    rivals::installEstablishment(g);
    const auto establish = g.rivalEstablishment;
    struct Quote {
        bool possible = false;
        std::int64_t shares = 0;
        float price = 0;
    };
    auto quote = [&g](int rival) {
        g.writeGameInfo("Current_GlobalStockRate", "1.0");
        g.run("UPDATE CompanyList SET EQUITY = 4167, STOCKS_PRICE = 0, STOCK_IPO_TIMER = 0 WHERE ID = ?", {rival});
        g.run("DELETE FROM MonthlyFiscalsBreakdown WHERE CompanyID = ?", {rival});
        Quote q;
        int timer = 0;
        q.possible = g.STockIPo(rival, q.shares, 0.25f, q.price, timer, false);
        return q;
    };
    int rival = -1;
    Quote during;
    g.rivalEstablishment = [&](const std::map<int, int>& ages) {
        establish(ages);
        ASSERT_FALSE(ages.empty());
        rival = ages.begin()->first;
        during = quote(rival);
    };
    NewGameOptions options;
    options.EstablishAI = 1;
    ASSERT_TRUE(g.createDB("Offering", 1950, 1, options, true));
    ASSERT_TRUE(g.playercreation("Pat", "Acme Motors", "logo.png", 2, "A2 AI_Tiny.xml"));
    ASSERT_GT(rival, 0);
    EXPECT_TRUE(during.possible);
    EXPECT_EQ(during.shares, 1500);
    EXPECT_FLOAT_EQ(during.price, 10);
    EXPECT_FALSE(g.settingUpRivals);
    const Quote after = quote(rival);
    EXPECT_TRUE(after.possible);
    EXPECT_EQ(after.shares, 5000);
    EXPECT_FLOAT_EQ(after.price, 1);
}

TEST_F(RivalYears, RivalsAreEstablishedForAnEarlyAndALateStart) {
    // The tiny world's rivals are founded in 1880, 1890 and 1920: in 1900 the last is not in
    // business yet; by 1980 every active rival has played its history (capped at thirty
    // years) up to the start.
    struct Case {
        int year;
    };
    for (const Case& c : {Case{1900}, Case{1980}}) {
        GameData& g = newGameData();
        g.random().seed(5);
        rivals::installEstablishment(g);
        NewGameOptions options;
        options.EstablishAI = 1;
        const std::string save = "Start" + std::to_string(c.year);
        ASSERT_TRUE(g.createDB(save, c.year, 1, options, true)) << c.year;
        ASSERT_TRUE(g.playercreation("Pat", "Pat Motors", "logo.png", 2, "A2 AI_Tiny.xml")) << c.year;
        for (const std::string& line : log) EXPECT_FALSE(databaseError(line)) << line;
        // A rival founded after the start has nothing yet.
        EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo f JOIN CompanyList c ON c.ID = f.Company_ID WHERE c.ID > 0 "
                        "AND c.FOUNDED > " + std::to_string(c.year)),
                  "0")
            << c.year;
        EXPECT_GT(std::stoll(value("SELECT COUNT(*) FROM CompanyList WHERE ID > 0 AND ACTIVE = 1")), 0) << c.year;
        // Every rival in business has factories, branches and last year's used-vehicle history.
        for (const std::string& id : column("SELECT ID FROM CompanyList WHERE ID > 0 AND ACTIVE = 1")) {
            EXPECT_GT(std::stoll(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = " + id)), 0) << c.year << id;
            EXPECT_GT(std::stoll(value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = " + id)), 0) << c.year << id;
        }
        EXPECT_EQ(value("SELECT COUNT(*) FROM UsedVehicleLists WHERE Year <> " + std::to_string(c.year - 1)), "0");
        EXPECT_FALSE(g.establishingRivals);
        log.clear();
    }
}

}  // namespace
