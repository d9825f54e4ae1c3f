// Court results falling due: shareholders' and dividend suits, lawsuit events and a wartime
// claim on a factory, each booked to its company with its image cut, memo and news.
#include "data/testing/MarketWorld.h"

namespace {

class CourtResults : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM ActionResults; DELETE FROM MiscExpenditures; DELETE FROM Memos");
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 50, DIVIDEND_PERCENTAGE = 0.9, DIVIDEND_LOCK = 0");
        services->words = {{8056, "{0} pays {1}"}, {8059, "lost {0} {1}"}, {8060, "won {0} {1}"},
                           {8061, "settled {0} {1}"}, {8067, "k0 settled {0}"}, {8071, "k4 settled {0}"},
                           {8073, "k0 lost {0}"}, {8075, "k2 lost {0}"}, {8079, "against {0}"},
                           {8082, "k2 news {0} {1}"}, {8087, "k2 won {0}"}, {5042, "kept {0} {1} {2}"},
                           {5043, "taken {0} {1} {2}"}, {5044, "sold to {0}"}, {5045, "{0} {1} {2}"}};
    }
    // One due result of the player; data one to seven as given.
    void due(int type, int choice, std::vector<std::string> data, int company = 0) {
        data.resize(7);
        sql("DELETE FROM ActionResults; DELETE FROM MiscExpenditures; DELETE FROM Memos");
        gd->newsItems.clear();
        gd->unmarkedExpenses = 0;
        auto& st = gd->statement();
        st.Prepare("INSERT INTO ActionResults (IndexID, CompID, UnitID, ParentType, TurnTimer, DataOne, DataTwo, "
                   "DataThree, DataFour, DataFive, DataSix, DataSeven, ActionChoiceID, ResultsDesc, Active) VALUES "
                   "(1, ?, 0, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, 'as told', 1)");
        st.BindInt(1, company);
        st.BindInt(2, type);
        for (int i = 0; i < 7; ++i) st.BindString(3 + i, data[i]);
        st.BindInt(10, choice);
        st.ExecuteAndFree();
        gd->processActionResults();
    }
    std::string costs() {
        return value("SELECT IFNULL(GROUP_CONCAT(CompanyID || ':' || CostType || ':' || Cost, ' '), '') FROM "
                     "MiscExpenditures");
    }
    std::string image() { return value("SELECT ROUND(IMAGE_GLOBAL_GENERAL, 4) FROM CompanyList WHERE ID = 0"); }
    std::string memos() {
        return value("SELECT IFNULL(GROUP_CONCAT(Headline || '|' || Body || '|' || Priority, ' / '), '') FROM Memos");
    }
};

TEST_F(CourtResults, ShareholderAndDividendSuits) {
    struct Case {
        int type, choice;
        std::vector<std::string> data;
        const char* costs;
        const char* image;      // from 50
        std::int64_t unmarked;
        std::size_t news;
        const char* rivalDividends;
    };
    const Case cases[] = {
        {2001, 1048, {"9000", "4000", "700"}, "0:Settlement:4000", "49.8", 4000, 0, "0.9|0"},           // 50 x 0.996
        {2001, 1047, {"9000", "4000", "700", "", "", "", "1"}, "0:Lost Lawsuit:9000", "49.5", 9000, 1, "0.9|0"},
        {2001, 1047, {"9000", "4000", "700", "", "", "", "0"}, "0:LawerFees:700", "50.0", 700, 0, "0.9|0"},
        {5000, 5001, {"9000", "4000", "700", "Rival Works", "1", "1"}, "0:Lawsuit Legal Fees:700", "49.0", 700, 1,
         "0.25|1"},                                                                                      // x 0.98
        {5000, 5001, {"9000", "4000", "700", "Rival Works", "1", "0"}, "0:Lost Lawsuit:9000", "46.0", 9000, 1,
         "0.25|1"},                                                                                      // x 0.92
        {5000, 5002, {"9000", "4000", "700", "Rival Works", "1"}, "0:Settled Lawsuit:4000", "48.5", 4000, 0,
         "0.25|1"},                                                                                      // x 0.97
    };
    for (const Case& c : cases) {
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 50, DIVIDEND_PERCENTAGE = 0.9, DIVIDEND_LOCK = 0");
        due(c.type, c.choice, c.data);
        const std::string label = std::to_string(c.choice) + " " + c.data.back();
        EXPECT_EQ(costs(), c.costs) << label;
        EXPECT_EQ(image(), c.image) << label;
        EXPECT_EQ(gd->unmarkedExpenses, c.unmarked) << label;
        EXPECT_EQ(gd->newsItems.size(), c.news) << label;
        EXPECT_EQ(value("SELECT DIVIDEND_PERCENTAGE || '|' || DIVIDEND_LOCK FROM CompanyList WHERE ID = 1"),
                  c.rivalDividends)
            << label;
        EXPECT_EQ(value("SELECT Active FROM ActionResults"), "0") << label;
    }
    // The dividend suit's memos: fought ones pop up at priority 3, the settled one does not.
    due(5000, 5001, {"9000", "4000", "700", "Rival Works", "1", "0"});
    EXPECT_EQ(memos(), "|lost Rival Works 9,000|3");
    EXPECT_EQ(gd->newsItems.back().body, "Player Motors pays 9,000");
    due(5000, 5002, {"9000", "4000", "700", "Rival Works", "1"});
    EXPECT_EQ(value("SELECT Body || '|' || Priority FROM Memos"), "settled Rival Works 4,000|1");
}

TEST_F(CourtResults, LawsuitEventsByKind) {
    struct Case {
        int choice;
        std::vector<std::string> data;  // settlement, damages, kind, ..., won flag
        const char* costs;
        const char* image;
        std::int64_t unmarked;
        const char* memos;
        std::size_t news;
    };
    const Case cases[] = {
        // lost, kind 2: no image cut, the damages booked but not added to the month
        {1655, {"3000", "20000", "2", "", "", "", "0"}, "0:Lost Lawsuit:20000", "50.0", 0, "|k2 lost 20,000|3", 1},
        {1655, {"3000", "20000", "0", "", "", "", "0"}, "0:Lost Lawsuit:20000", "48.5", 0, "|k0 lost 20,000|3", 1},
        {1655, {"3000", "20000", "4", "", "", "", "0"}, "0:Lost Lawsuit:20000", "40.0", 0, "||3", 1},       // x 0.8
        {1655, {"3000", "20000", "2", "", "", "", "1"}, "", "50.0", 0, "|k2 won 3,000|1", 0},
        {1656, {"3000", "20000", "0"}, "0:Settled Lawsuit:3000", "48.5", 3000, "|k0 settled 3,000|1", 0},
        {1656, {"3000", "20000", "4"}, "0:Settled Lawsuit:3000", "47.045", 3000, "|k4 settled 3,000|1", 0},  // x 0.97 twice
        // a kind outside 0 to 4: costs only, no texts
        {1655, {"3000", "20000", "7", "", "", "", "0"}, "0:Lost Lawsuit:20000", "50.0", 0, "", 0},
        {1656, {"3000", "20000", "7"}, "0:Settled Lawsuit:3000", "48.5", 3000, "", 0},
    };
    for (const Case& c : cases) {
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 50");
        due(9501, c.choice, c.data);
        const std::string label = std::to_string(c.choice) + " kind " + c.data[2];
        EXPECT_EQ(costs(), c.costs) << label;
        EXPECT_EQ(image(), c.image) << label;
        EXPECT_EQ(gd->unmarkedExpenses, c.unmarked) << label;
        EXPECT_EQ(memos(), c.memos) << label;
        EXPECT_EQ(gd->newsItems.size(), c.news) << label;
    }
    EXPECT_EQ(gd->newsItems.size(), 0u);
    due(9501, 1655, {"3000", "20000", "2", "", "", "", "0"});
    EXPECT_EQ(gd->newsItems.back().body, "k2 news Player Motors 20,000");
    // The event's memos are the player's, won or lost, whatever company the row names.
    due(9501, 1655, {"3000", "20000", "2", "", "", "", "1"}, 1);
    EXPECT_EQ(value("SELECT CompanyID || '|' || Body FROM Memos"), "0|k2 won 3,000");
    // Won, lost or settled, the event's result memo is a plain one (type 3) without an achievement.
    for (const auto& [choice, won] : {std::pair{1655, "1"}, {1655, "0"}, {1656, "0"}}) {
        due(9501, choice, {"3000", "20000", "2", "", "", "", won});
        EXPECT_EQ(value("SELECT Type || '|' || Achievement || '|' || AchievementText FROM Memos"), "3|0|")
            << choice << " won " << won;
    }
}

TEST_F(CourtResults, AWartimeClaimSellsTakesOrLeavesTheFactory) {
    struct Case {
        int choice;
        const char* beaten;
        int year;
        std::int64_t credited;  // income from sold assets
        const char* factories;
        const char* costs;
        const char* mark;
        const char* memo;
    };
    const Case cases[] = {
        // sold: (100000 x 1.25) / 0.1 built cost, a tenth of it credited
        {5011, "", 1942, 125000, "", "", "1", "sold to Chad|N'Djamena Chad 150,000|0"},
        {5012, "1", 1942, 0, "7", "0:Lawsuit Legal Fees:900", "0", "|kept Chad N'Djamena 900|3"},
        {5012, "0", 1942, 0, "", "0:Lawsuit Legal Fees:900", "1", "|taken Chad N'Djamena 900|3"},
        {5012, "0", 1950, 0, "", "0:Lawsuit Legal Fees:900", "0", "|taken Chad N'Djamena 900|3"},
        // The war's years 1939 to 1945 mark the loss, the years either side do not.
        {5012, "0", 1938, 0, "", "0:Lawsuit Legal Fees:900", "0", "|taken Chad N'Djamena 900|3"},
        {5012, "0", 1939, 0, "", "0:Lawsuit Legal Fees:900", "1", "|taken Chad N'Djamena 900|3"},
        {5012, "0", 1945, 0, "", "0:Lawsuit Legal Fees:900", "1", "|taken Chad N'Djamena 900|3"},
        {5012, "0", 1946, 0, "", "0:Lawsuit Legal Fees:900", "0", "|taken Chad N'Djamena 900|3"},
    };
    for (const Case& c : cases) {
        gd->currentYear = c.year;
        sql("DELETE FROM FactoryInfo; UPDATE CompanyList SET INCOME_SOLDASS = 0");
        gd->writeGameInfo("VarnellAchievementLostFactory", "0");
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Built_Cost, Finish_Turns) VALUES "
            "(7, 0, 1, 100000, 0)");
        due(5010, c.choice, {"7", "150000", "900", "N'Djamena", "Chad", c.beaten});
        const std::string label = std::to_string(c.choice) + c.beaten + " " + std::to_string(c.year);
        EXPECT_EQ(number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0"), c.credited) << label;
        EXPECT_EQ(value("SELECT IFNULL(GROUP_CONCAT(Factory_ID), '') FROM FactoryInfo"), c.factories) << label;
        EXPECT_EQ(costs(), c.costs) << label;
        EXPECT_EQ(value("SELECT GROUP_CONCAT(GameInfo_Data) FROM GameInfo WHERE GameInfo_Varible = "
                        "'VarnellAchievementLostFactory'"),
                  c.mark)
            << label;
        EXPECT_EQ(memos(), c.memo) << label;
    }
    // A claim on a factory that is gone sells nothing.
    sql("DELETE FROM FactoryInfo; UPDATE CompanyList SET INCOME_SOLDASS = 0");
    due(5010, 5011, {"7", "150000", "900", "N'Djamena", "Chad"});
    EXPECT_EQ(number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0"), 0);
    // The mark is set on the save's own row; a save without one gains none.
    sql("DELETE FROM GameInfo WHERE GameInfo_Varible = 'VarnellAchievementLostFactory'");
    gd->currentYear = 1942;
    due(5010, 5011, {"7", "150000", "900", "N'Djamena", "Chad"});
    EXPECT_EQ(number("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible = 'VarnellAchievementLostFactory'"), 0);
    // Amounts are read by their leading digits: damages of "4500.75 dollars" cost 4,500, and a text
    // without digits costs nothing; the result is carried out either way.
    due(2001, 1047, {"4500.75 dollars", "4000", "700", "", "", "", "1"});
    EXPECT_EQ(costs(), "0:Lost Lawsuit:4500");
    EXPECT_EQ(gd->unmarkedExpenses, 4500);
    due(2001, 1048, {"", "lots", "700"});
    EXPECT_EQ(costs(), "0:Settlement:0");
    EXPECT_EQ(value("SELECT Active FROM ActionResults"), "0");
}

}  // namespace
