// Answering action memos and carrying out their results: the pending memo shown, texts
// kept as written, costs booked to the player and outcomes to the memo's own company, data
// that is no number refused, and a due result marked done only with its outcome.
#include <cmath>
#include <cstdio>
#include <functional>

#include "data/testing/MarketWorld.h"

namespace {

class ActionMemos : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM ActionChoices");
        sql("DELETE FROM ActionResults");
        sql("DELETE FROM MiscExpenditures");
        sql("DELETE FROM Memos");
        sql("UPDATE CompanyList SET BOARD_MORAL = 50");
        gd->unmarkedExpenses = 0;
    }
    // A lawsuit memo of a company: settle 5000, damages 9000, image factor 0.9, odds, fees 700.
    ActionChoiceRecord lawsuit(int id, int company, const std::string& odds = "0.5") {
        ActionChoiceRecord memo;
        memo.IndexID = id;
        memo.Year = 1950;
        memo.Turn = 6;
        memo.CompID = company;
        memo.UnitID = 1;
        memo.Type = 1000;
        memo.DataOne = "5000";
        memo.DataTwo = "9000";
        memo.DataThree = "0.9";
        memo.DataFour = odds;
        memo.DataFive = "700";
        memo.ChoiceOne = 1006;
        memo.ChoiceOneDesc = "Settle with O'Brien | partners";
        memo.ChoiceTwo = 1007;
        memo.ChoiceTwoDesc = "Fight it";
        memo.TurnTicker = 1;
        return memo;
    }
};

TEST_F(ActionMemos, ThePlayersFirstPendingMemoIsShownWithItsTextsAsWritten) {
    EXPECT_EQ(gd->getNewActionMemos().IndexID, -1);
    sql("INSERT INTO ActionChoices (IndexID, CompID, Type, ActionDesc, New, DataOne) VALUES (1, 1, 5, 'rival', 1, '3')");
    sql("INSERT INTO ActionChoices (IndexID, CompID, Type, ActionDesc, New, DataOne) VALUES "
        "(2, 0, 1009, 'O''Brien | strike', 1, '2.50')");
    sql("INSERT INTO ActionChoices (IndexID, CompID, Type, ActionDesc, New, DataOne) VALUES (3, 0, 0, 'next', 1, 'x')");
    ActionChoiceRecord memo = gd->getNewActionMemos();
    EXPECT_EQ(memo.IndexID, 2);
    EXPECT_EQ(memo.ActionDesc, "O'Brien | strike");
    EXPECT_EQ(memo.DataOne, "2.5");
    gd->setActionMemoRead(2);
    memo = gd->getNewActionMemos();
    EXPECT_EQ(memo.IndexID, 3);
    EXPECT_EQ(memo.DataOne, "x");
}

TEST_F(ActionMemos, EachChoiceIsBookedToThePlayer) {
    struct Case {
        int company, choice;
        const char* odds;
        const char* cost;     // MiscExpenditures CompanyID|CostType|Cost, or "" for none
        const char* result;   // ActionResults ParentType|ActionChoiceID|DataSix|ActionDesc|TurnTimer|Active
        std::int64_t unmarked;
    } cases[] = {
        // The stored choice text loses its apostrophes and bars.
        {0, 1006, "0.5", "0|Lawsuit Settlement|5000", "1000|1006||Settle with OBrien  partners|1|1", 5000},
        {1, 1006, "0.5", "0|Lawsuit Settlement|5000", "1000|1006||Settle with OBrien  partners|1|1", 5000},
        {1, 1007, "1.0", "0|Lagal Fees|700", "1000|1007|0|Fight it|1|1", 700},  // p = 100: every draw wins
        {0, 1007, "-0.01", "0|Lagal Fees|700", "1000|1007|1|Fight it|1|1", 700},  // p = -1: every draw loses
        {1, 501, "0.5", "", "1000|501|||1|1", 0},
        {0, 506, "0.5", "", "1000|506|||1|1", 0},
    };
    int id = 1;
    for (const Case& c : cases) {
        sql("DELETE FROM MiscExpenditures");
        gd->unmarkedExpenses = 0;
        gd->setActionMemo(lawsuit(id, c.company, c.odds), c.choice);
        EXPECT_EQ(value("SELECT IFNULL(MAX(CompanyID || '|' || CostType || '|' || Cost), '') FROM MiscExpenditures"),
                  c.cost) << c.choice;
        EXPECT_EQ(value("SELECT ParentType || '|' || ActionChoiceID || '|' || DataSix || '|' || ActionDesc || '|' || "
                        "TurnTimer || '|' || Active FROM ActionResults WHERE IndexID = " + std::to_string(id)),
                  c.result) << c.choice;
        EXPECT_EQ(gd->unmarkedExpenses, c.unmarked) << c.choice;
        ++id;
    }
    // Refusing costs 25 points of the board's morale, refusing a spin-off 10.
    EXPECT_EQ(value("SELECT BOARD_MORAL FROM CompanyList WHERE ID = 1"), "25.0");
    EXPECT_EQ(value("SELECT BOARD_MORAL FROM CompanyList WHERE ID = 0"), "40.0");

    // Decide later: the memo is pending again and nothing is recorded.
    sql("INSERT INTO ActionChoices (IndexID, CompID, Type, New) VALUES (40, 0, 1020, 0)");
    ActionChoiceRecord later = lawsuit(40, 0);
    gd->setActionMemo(later, 550);
    EXPECT_EQ(value("SELECT New FROM ActionChoices WHERE IndexID = 40"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionResults WHERE IndexID = 40"), "0");

    // Data that is no number (a crafted save) counts as 0 and is never run: the settlement and the
    // fees cost nothing, the odds are none, and each answer is recorded.
    sql("DELETE FROM MiscExpenditures");
    ActionChoiceRecord crafted = lawsuit(41, 0, "1; DROP TABLE CompanyList");
    crafted.DataOne = "1; DROP TABLE CompanyList";
    crafted.DataFive = "lots";
    gd->setActionMemo(crafted, 1006);
    crafted.IndexID = 42;
    gd->random().seed(seedWhere([](RandomGenerator& g) { return g.nextIntUpTo(100) == 1; }));
    gd->setActionMemo(crafted, 1007);  // no odds: a draw of 1 loses
    // Each booking takes the next expenditure id of the emptied list, 1 and then 2, and is active.
    EXPECT_EQ(column("SELECT IndexID || '|' || CostType || '|' || Cost || '|' || Active FROM MiscExpenditures ORDER "
                     "BY IndexID"),
              (std::vector<std::string>{"1|Lawsuit Settlement|0|1", "2|Lagal Fees|0|1"}));
    EXPECT_EQ(column("SELECT ActionChoiceID || '|' || IFNULL(DataSix, '') FROM ActionResults WHERE IndexID > 40 ORDER "
                     "BY IndexID"),
              (std::vector<std::string>{"1006|", "1007|1"}));
    EXPECT_EQ(gd->unmarkedExpenses, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList"), "2");

    // An amount is read as a 64-bit whole number, exact where a double is not: a settlement of
    // 2^53 + 1 = 9,007,199,254,740,993 is booked and added to the month to the unit.
    sql("DELETE FROM MiscExpenditures");
    ActionChoiceRecord large = lawsuit(43, 0);
    large.DataOne = "9007199254740993";
    gd->setActionMemo(large, 1006);
    EXPECT_EQ(value("SELECT Cost FROM MiscExpenditures"), "9007199254740993");
    EXPECT_EQ(gd->unmarkedExpenses, INT64_C(9007199254740993));
}

// Fighting a defect suit: p = trunc(odds x 100) and a draw of 0..100 at most p wins ("0"). Odds 0.5 give
// p = 50: a draw of 50 wins, 51 loses; odds 0.51 give 51, so the same 51 wins. Odds 0.505 truncate to 50
// (50.5): 50 wins, 51 loses.
// Fighting the shareholders after a share issue: l = the years since the last issue (0 when no issue
// is kept) and a draw of 0..30 at most l wins ("0" in the seventh datum). The last issue 10 years ago:
// a draw of 10 wins, 11 loses; none kept: 0 wins, 1 loses.
TEST_F(ActionMemos, AFoughtDefectSuitIsWonByADrawOfAtMostTheOddsInHundredths) {
    const int year = gd->getCurrentYear(true);
    struct Case {
        int choice;
        const char* odds;
        int yearsSinceIssue;  // -1: no issue kept
        std::uint32_t draw;
        const char* outcome;  // DataSix of the defect suit, DataSeven of the shareholders' suit
    } cases[] = {{1007, "0.5", -1, 50, "0"},  {1007, "0.5", -1, 51, "1"}, {1007, "0.51", -1, 51, "0"},
                 {1007, "0.51", -1, 52, "1"}, {1007, "0.505", -1, 50, "0"}, {1007, "0.505", -1, 51, "1"},
                 {1047, "", 10, 10, "0"},    {1047, "", 10, 11, "1"},
                 {1047, "", -1, 0, "0"},      {1047, "", -1, 1, "1"}};
    int id = 800;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.choice) + " " + c.odds + " / " + std::to_string(c.yearsSinceIssue) + " / " +
                     std::to_string(c.draw));
        sql("DELETE FROM GameInfo WHERE GameInfo_Varible = 'IssueStocks_LastYear'");
        if (c.yearsSinceIssue >= 0)
            gd->run("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('IssueStocks_LastYear', ?)",
                    {std::to_string(year - c.yearsSinceIssue)});
        const std::uint32_t top = c.choice == 1047 ? 30 : 100;
        gd->random().seed(seedWhere([&](RandomGenerator& g) { return g.nextIntUpTo(top) == c.draw; }));
        ActionChoiceRecord memo = lawsuit(++id, 1, c.odds);
        if (c.choice == 1047) memo.Type = 2001, memo.ChoiceOne = 1047, memo.ChoiceTwo = 1048;
        gd->setActionMemo(memo, c.choice);
        EXPECT_EQ(value(std::string("SELECT ") + (c.choice == 1047 ? "DataSeven" : "DataSix") +
                        " FROM ActionResults WHERE IndexID = " + std::to_string(id)),
                  c.outcome);
    }
}

// Three lost suits fall due: the rival's, then two of the player's, the first of which cannot
// be booked (a database error). The rival's is done; the failed one is rolled back whole and
// stays due, its news dropped; the error ends the run, so the third waits for the next month.
TEST_F(ActionMemos, ALostLawsuitFallsDueOnItsOwnCompanyAndIsDoneOnlyWithItsOutcome) {
    services->words[7975] = "Lost in court";
    services->words[7982] = "{0} pays for {1}: {2}";
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 50, IMAGE_QUALITY = 40, IMAGE_WORK = 30, SKILL_MARKETING = 20");
    car(1, 1, 50, 100, 1);  // the rival's car the suits are over: 1949, trim "T", "Model1"
    gd->setActionMemo(lawsuit(1, 1, "-0.01"), 1007);  // the rival's suit, lost
    gd->setActionMemo(lawsuit(2, 0, "-0.01"), 1007);
    gd->setActionMemo(lawsuit(3, 0, "-0.01"), 1007);
    sql("UPDATE ActionResults SET DataTwo = '4242' WHERE IndexID = 2");
    sql("CREATE TEMP TRIGGER refuse BEFORE INSERT ON MiscExpenditures WHEN NEW.Cost = 4242 BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    sql("DELETE FROM MiscExpenditures");
    gd->unmarkedExpenses = 0;
    gd->newsItems.clear();

    // The rival's news takes the month's first draw: 11, the top of 0..11, is picture 12.
    gd->random().seed(seedWhere([](RandomGenerator& g) { return g.nextIntUpTo(11) == 11; }));
    gd->processActionResults();
    // The 9000 is booked to the player; the rival's images and marketing skill fall by the factor 0.9.
    EXPECT_EQ(value("SELECT CompanyID || '|' || CostType || '|' || Cost FROM MiscExpenditures"), "0|Lost Lawsuit|9000");
    EXPECT_EQ(value("SELECT ROUND(IMAGE_GLOBAL_GENERAL, 4) || '/' || ROUND(IMAGE_QUALITY, 4) || '/' || "
                    "ROUND(IMAGE_WORK, 4) || '/' || ROUND(SKILL_MARKETING, 4) FROM CompanyList WHERE ID = 1"),
              "45.0/36.0/27.0/18.0");
    EXPECT_EQ(value("SELECT IMAGE_GLOBAL_GENERAL FROM CompanyList WHERE ID = 0"), "50.0");
    EXPECT_EQ(gd->unmarkedExpenses, 9000);
    EXPECT_EQ(value("SELECT CompanyID || '|' || Type || '|' || Priority FROM Memos"), "1|3|3");
    EXPECT_EQ(column("SELECT Active FROM ActionResults ORDER BY IndexID"), (std::vector<std::string>{"0", "1", "1"}));
    EXPECT_EQ(gd->newsItems.size(), 1u);
    // The rival's lost suit is an important news item of the month: its name, the car by year, trim and
    // name, and the damages as stored.
    ASSERT_FALSE(gd->newsItems.empty());
    const NewsItem& lost = gd->newsItems.front();
    EXPECT_EQ(std::to_string(lost.turn) + "/" + std::to_string(lost.year) + " " + std::to_string(lost.type) + " " +
                  lost.headline + "|" + lost.body + "|" + lost.image,
              "6/1950 1 Lost in court|Rival Works pays for 1949 T Model1: 9000|Lawsuit12.jpg");
    EXPECT_TRUE(logged("Exception Occured processActionResults.\nfile: "));

    // A month on, both are carried out: 4,242 and 9,000 more.
    sql("DROP TRIGGER refuse");
    gd->processActionResults();
    EXPECT_EQ(column("SELECT Active FROM ActionResults ORDER BY IndexID"), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(gd->unmarkedExpenses, 9000 + 4242 + 9000);
}

// A settled suit is the month's news under an office picture, Office0 to Office17; a won one under a
// lawsuit picture, Lawsuit1 to Lawsuit12. The office row's seed draws the top, 17, where a draw of
// 0..18 would draw 18, so a range one wider shows.
TEST_F(ActionMemos, ASettledOrWonSuitIsTheMonthsNewsUnderItsPicture) {
    services->words[7976] = "Settled";
    services->words[7981] = "{0} pays, {1} settles: {2}";
    services->words[7975] = "In court";
    services->words[7983] = "{0} wins over {1}";
    car(1, 1, 50, 100, 1);  // the rival's car the suit is over: 1949, trim "T", "Model1"
    auto officeTop = [](RandomGenerator& g) {
        RandomGenerator wider = g;
        return g.nextIntUpTo(17) == 17 && wider.nextIntUpTo(18) != 17;
    };
    auto firstLawsuit = [](RandomGenerator& g) { return g.nextIntUpTo(11) == 0; };
    const struct {
        int choice;
        const char* six;
        std::function<bool(RandomGenerator&)> draw;
        const char* news;
    } rows[] = {
        {1006, "", officeTop, "6/1950 1 Settled|Rival Works pays, Rival Works settles: 1949 T Model1|Office17.jpg"},
        {1007, "0", firstLawsuit, "6/1950 1 In court|Rival Works wins over 1949 T Model1|Lawsuit1.jpg"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.choice);
        sql("DELETE FROM ActionResults; DELETE FROM Memos; DELETE FROM MiscExpenditures");
        gd->newsItems.clear();
        gd->unmarkedExpenses = 0;
        gd->statement().Prepare("INSERT INTO ActionResults (IndexID, CompID, UnitID, ParentType, TurnTimer, DataSix, "
                                "ActionChoiceID, ResultsDesc, Active) VALUES (1, 1, 1, 1000, 0, ?, ?, 'done', 1)");
        gd->statement().BindString(1, r.six);
        gd->statement().BindInt(2, r.choice);
        gd->statement().ExecuteAndFree();
        gd->random().seed(seedWhere(r.draw));
        gd->processActionResults();
        std::string news;
        for (const auto& n : gd->newsItems)
            news += std::to_string(n.turn) + "/" + std::to_string(n.year) + " " + std::to_string(n.type) + " " +
                    n.headline + "|" + n.body + "|" + n.image + ";";
        EXPECT_EQ(news, std::string(r.news) + ";");
        // Neither outcome costs anything; each leaves its result memo.
        EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures"), "0");
        EXPECT_EQ(gd->unmarkedExpenses, 0);
        EXPECT_EQ(value("SELECT group_concat(CompanyID || '|' || Type || '|' || Priority || '|' || Body) FROM Memos"),
                  "1|3|3|done");
        EXPECT_EQ(value("SELECT Active FROM ActionResults"), "0");
    }
}

// The outcome text is shown as the answer composed it: a car named with an apostrophe keeps it
// in the result memo, and a bar, the texts' way of writing one, is stored as one by the memo.
// Each family's memo is a type 3 memo of the month under its own headline, no achievement, popping
// up at priority 3.
TEST_F(ActionMemos, AResultMemoShowsTheOutcomeTextAsComposed) {
    const std::string text = "The D'Arcy|s recall is done.";
    services->words[7991] = "Defect report";
    services->words[7985] = "Lawsuit report";
    services->words[8057] = "Shareholders report";
    const std::pair<int, const char*> families[] = {{1, "Defect report"}, {1000, "Lawsuit report"},
                                                    {2001, "Shareholders report"}};
    for (const auto& [type, headline] : families) {
        SCOPED_TRACE(type);
        sql("DELETE FROM ActionResults");
        sql("DELETE FROM Memos");
        gd->newMemoFlag = false;
        gd->statement().Prepare("INSERT INTO ActionResults (IndexID, CompID, UnitID, ParentType, TurnTimer, "
                                "ActionChoiceID, ResultsDesc, Active) VALUES (1, 0, 1, ?, 0, 0, ?, 1)");
        gd->statement().BindInt(1, type);
        gd->statement().BindString(2, text);
        gd->statement().ExecuteAndFree();
        gd->processActionResults();
        EXPECT_EQ(value("SELECT Body FROM Memos WHERE Type = 3"), "The D'Arcy's recall is done.");
        EXPECT_EQ(value("SELECT Type || '|' || Headline || '|' || Turn || '|' || Year || '|' || Achievement || '|' || "
                        "IFNULL(AchievementText, '') || '|' || Action || '|' || CompanyID || '|' || Priority FROM Memos"),
                  std::string("3|") + headline + "|6|1950|0||0|0|3");
        EXPECT_TRUE(gd->newMemoFlag);
    }
}

TEST_F(ActionMemos, DefectOutcomesCutTheCompanyAndItsVehicles) {
    sql("DELETE FROM CarInfo");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Name, VehicleImg) VALUES (1, 0, 'Zephyr', 80), (2, 0, 'Gale', 40), "
        "(3, 1, 'Other', 40)");
    struct Case {
        int choice;
        const char* six;
        const char* seven;
        const char* images;  // vehicles 1, 2 and the rival's 3
        const char* work;    // the player's IMAGE_WORK from 30
        int memos, lawsuits;
        const char* news;  // month/year, important flag and picture of the month's news
    } cases[] = {
        {1001, "0.8", "1", "15.0/30.0/40.0", "24.0", 1, 1, "6/1950 1 Defects.jpg"},  // 80 x 0.25 x 0.75; 40 x 0.75; 30 x 0.8
        {1001, "", "0", "80.0/40.0/40.0", "30.0", 2, 0, ""},      // no defect: two memos, nothing cut
        {1002, "0.9", "", "34.0/34.0/40.0", "27.0", 1, 0, ""},    // 80 x 0.5 x 0.85; 40 x 0.85
        {1003, "0.95", "", "57.0/38.0/40.0", "28.5", 1, 0, ""},   // 80 x 0.75 x 0.95; 40 x 0.95
        {1004, "0.7", "", "64.0/40.0/40.0", "21.0", 1, 0, "6/1950 1 Recall.jpg"},  // the vehicle alone: 80 x 0.8
    };
    for (const Case& c : cases) {
        sql("UPDATE CarInfo SET VehicleImg = 80 WHERE Car_ID = 1");
        sql("UPDATE CarInfo SET VehicleImg = 40 WHERE Car_ID <> 1");
        sql("UPDATE CompanyList SET IMAGE_WORK = 30");
        sql("DELETE FROM ActionResults");
        sql("DELETE FROM ActionChoices");
        sql("DELETE FROM Memos");
        gd->newsItems.clear();
        gd->statement().Prepare("INSERT INTO ActionResults (IndexID, CompID, UnitID, ParentType, TurnTimer, DataSix, "
                                "DataSeven, ActionChoiceID, ResultsDesc, Active) VALUES (1, 0, 1, 1, 0, ?, ?, ?, "
                                "'done', 1)");
        gd->statement().BindString(1, c.six);
        gd->statement().BindString(2, c.seven);
        gd->statement().BindInt(3, c.choice);
        gd->statement().ExecuteAndFree();
        gd->processActionResults();
        EXPECT_EQ(value("SELECT GROUP_CONCAT(ROUND(VehicleImg, 4), '/') FROM (SELECT VehicleImg FROM CarInfo ORDER BY "
                        "Car_ID)"),
                  c.images) << c.choice << c.seven;
        EXPECT_EQ(value("SELECT ROUND(IMAGE_WORK, 4) FROM CompanyList WHERE ID = 0"), c.work) << c.choice;
        EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), std::to_string(c.memos)) << c.choice;
        EXPECT_EQ(value("SELECT Type || '|' || Priority FROM Memos WHERE Body = 'done'"), "3|3") << c.choice;
        // Kept quiet and no defect found: the second memo says so at priority 2.
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Type || '|' || Priority), '') FROM Memos WHERE Body <> 'done'"),
                  c.memos == 2 ? "3|2" : "")
            << c.choice;
        // That memo is the company's own, without an achievement.
        EXPECT_EQ(value("SELECT IFNULL(group_concat(CompanyID || '|' || Achievement || '|' || IFNULL(AchievementText, "
                        "'')), '') FROM Memos WHERE Body <> 'done'"),
                  c.memos == 2 ? "0|0|" : "")
            << c.choice;
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices WHERE Type = 1000"), std::to_string(c.lawsuits));
        EXPECT_EQ(value("SELECT Active FROM ActionResults"), "0");
        std::string news;
        for (const auto& n : gd->newsItems)
            news += std::to_string(n.turn) + "/" + std::to_string(n.year) + " " + std::to_string(n.type) + " " + n.image;
        EXPECT_EQ(news, c.news) << c.choice;
    }

    // Choosing the repair books its cost from DataFive and stores the fixed factor.
    ActionChoiceRecord memo = lawsuit(9, 0);
    memo.Type = 1;
    memo.ChoiceFourDesc = "Repair and recall";
    gd->setActionMemo(memo, 1004);
    EXPECT_EQ(value("SELECT CostType || '|' || Cost FROM MiscExpenditures"), "RecallExpenses|700");
    EXPECT_EQ(value("SELECT DataSix || '|' || ActionDesc FROM ActionResults WHERE IndexID = 9"),
              "0.7|Repair and recall");
    // The repair alone books DataFour and stores 0.95.
    sql("DELETE FROM MiscExpenditures");
    memo = lawsuit(10, 0);
    memo.Type = 1;
    memo.DataFour = "600";
    memo.ChoiceThreeDesc = "Repair";
    gd->setActionMemo(memo, 1003);
    EXPECT_EQ(value("SELECT CostType || '|' || Cost FROM MiscExpenditures"), "RecallExpenses|600");
    EXPECT_EQ(value("SELECT DataSix || '|' || ActionDesc FROM ActionResults WHERE IndexID = 10"), "0.95|Repair");
}

// Keeping a defect quiet: for 1001 a first draw below 0.9 brings it out, and only then is the cut
// 0.75 + a draw below 0.1 drawn; 1002 always draws its cut, 0.85 + a draw below 0.1.
TEST_F(ActionMemos, KeepingADefectQuietDrawsWhetherItComesOutAndItsCut) {
    struct Case {
        const char* what;
        int choice;
        double low, high;  // the first draw of the seed
        const char* seven;
        double base;       // 0 when no cut is drawn
    } cases[] = {
        {"first draw just below 0.9: it comes out", 1001, 0.89, 0.9, "1", 0.75},
        {"first draw just above 0.9: it stays hidden", 1001, 0.9, 0.91, "0", 0},
        {"the silence's cut", 1002, 0.0, 1.0, "", 0.85},
    };
    int id = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint32_t seed = seedWhere([&](RandomGenerator& g) {
            const double u = g.nextRealExclusive(1.0);
            return u > c.low && u < c.high;
        });
        RandomGenerator twin;
        twin.seed(seed);
        if (c.choice == 1001) twin.nextRealExclusive(1.0);
        char six[32] = "";
        if (c.base > 0) std::snprintf(six, sizeof six, "%.6f", c.base + twin.nextRealExclusive(0.1));
        gd->random().seed(seed);
        ActionChoiceRecord memo = lawsuit(++id, 0);
        memo.Type = 1;
        gd->setActionMemo(memo, c.choice);
        EXPECT_EQ(value("SELECT CASE WHEN IFNULL(DataSix, '') = '' THEN '' ELSE printf('%.6f', DataSix) END || '|' || "
                        "IFNULL(DataSeven, '') FROM ActionResults WHERE IndexID = " + std::to_string(id)),
                  std::string(six) + "|" + c.seven);
    }
}

// Keeping on lobbying draws k of 0..2: 0 leaves the image whole ("1") and starts no boycott; 1 and 2 draw the
// image factor 0.7 + a draw below 0.25, and 2 starts a boycott.
TEST_F(ActionMemos, KeepingOnLobbyingDrawsTheExposure) {
    struct Case {
        std::uint32_t k;
        const char* seven;
    } cases[] = {{0, "0"}, {1, "0"}, {2, "1"}};
    int id = 700;
    for (const Case& c : cases) {
        const std::uint32_t seed = seedWhere([&](RandomGenerator& g) { return g.nextIntUpTo(2) == c.k; });
        RandomGenerator twin;
        twin.seed(seed);
        twin.nextIntUpTo(2);
        char six[32] = "1";
        if (c.k > 0) std::snprintf(six, sizeof six, "%.6f", 0.7 + twin.nextRealBelow(0.25));
        gd->random().seed(seed);
        ActionChoiceRecord memo;
        memo.IndexID = ++id;
        memo.Type = 9500;
        memo.TurnTicker = 2;
        gd->setActionMemo(memo, 1651);
        EXPECT_EQ(value("SELECT CASE WHEN DataSix = '1' THEN '1' ELSE printf('%.6f', DataSix) END || '|' || DataSeven "
                        "FROM ActionResults WHERE IndexID = " + std::to_string(id)),
                  std::string(six) + "|" + c.seven)
            << c.k;
    }
}

TEST_F(ActionMemos, StaffAndLobbyingChoicesActOnThePlayer) {
    auto memoOf = [&](int id, int type, const std::string& dataOne) {
        ActionChoiceRecord memo;
        memo.IndexID = id;
        memo.Type = type;
        memo.DataOne = dataOne;
        memo.TurnTicker = 1;
        return memo;
    };
    line(1, 0, 1, 1, 1, 0);
    sql("UPDATE CarManufactor SET Moral = 40");
    sql("INSERT INTO BenefitsAgreement (CompanyID, factoryDC, factoryDB, factoryStatus, marketingStatus) VALUES "
        "(0, 0.05, 0.03, 1, 1)");
    gd->setActionMemo(memoOf(1, 1004, ""), 1030);  // accept the factory workers' demand
    EXPECT_EQ(value("SELECT FactoryBenefitsPercent || '/' || FactoryPENSIONAmount FROM CompanyList WHERE ID = 0"),
              "0.05/0.03");
    EXPECT_EQ(value("SELECT factoryStatus || '/' || marketingStatus FROM BenefitsAgreement"), "0/1");
    EXPECT_EQ(value("SELECT Moral FROM CarManufactor"), "100");
    gd->setActionMemo(memoOf(2, 1007, ""), 1041);  // end the marketing talks
    EXPECT_EQ(value("SELECT marketingStatus FROM BenefitsAgreement"), "0");
    sql("UPDATE BenefitsAgreement SET adminStatus = 1");
    gd->setActionMemo(memoOf(52, 1008, ""), 1044);  // end the administration's talks, the last division
    EXPECT_EQ(value("SELECT adminStatus FROM BenefitsAgreement"), "0");
    // Accepting a division's demand grants that division's alone: the marketing staff (the fourth division's
    // first choice), and the administration (the last), whose morale is restored too.
    struct Grant {
        const char* agreement;
        int id, type, choice;
        const char *granted, *expected, *status;
    } grants[] = {
        {"marketingDC = 0.04, marketingDB = 0.02, marketingStatus = 1", 50, 1007, 1039,
         "MarketingBenefitsPercent || '/' || MarketingPENSIONAmount || '/' || EngineeringBenefitsPercent || '/' || "
         "(SELECT group_concat(Moral) FROM Marketing)",
         "0.04/0.02/0.0/100,35", "marketingStatus"},
        {"adminDC = 0.06, adminDB = 0.01, adminStatus = 1", 51, 1008, 1042,
         "AdminBenefitsPercent || '/' || AdminPENSIONAmount || '/' || ADMIN_MORAL", "0.06/0.01/100", "adminStatus"},
        // The engineers (the third division): research, gearbox, chassis, engine and car design teams, the
        // player's restored and a rival's left.
        {"researchDC = 0.07, researchDB = 0.02, researchStatus = 1", 54, 1006, 1036,
         "EngineeringBenefitsPercent || '/' || EngineeringPENSIONAmount || '/' || "
         "(SELECT group_concat(Moral) FROM (SELECT Moral FROM Researching WHERE Type > 70 ORDER BY Type)) || '/' || "
         "(SELECT group_concat(Moral) FROM (SELECT Moral FROM GearboxInfo WHERE Gearbox_ID > 70 ORDER BY Gearbox_ID)) "
         "|| '/' || (SELECT group_concat(Moral) FROM (SELECT Moral FROM ChassisInfo WHERE Chassis_ID > 70 ORDER BY "
         "Chassis_ID)) || '/' || (SELECT group_concat(Moral) FROM (SELECT Moral FROM EngineInfo WHERE Engine_ID > 70 "
         "ORDER BY Engine_ID)) || '/' || (SELECT group_concat(Moral) FROM (SELECT Moral FROM CarInfo WHERE Car_ID > "
         "70 ORDER BY Car_ID))",
         "0.07/0.02/100,35/100,35/100,35/100,35/100,35", "researchStatus"},
    };
    sql("INSERT INTO Researching (Type, CompanyID, Moral) VALUES (71, 0, 35), (72, 1, 35)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Moral) VALUES (71, 0, 35), (72, 1, 35)");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Moral) VALUES (71, 0, 35), (72, 1, 35)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Moral) VALUES (71, 0, 35), (72, 1, 35)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Moral) VALUES (71, 0, 35), (72, 1, 35)");
    sql("UPDATE CompanyList SET ADMIN_MORAL = 30 WHERE ID = 0");
    // The player's marketing office and a rival's, both at morale 35.
    sql("DELETE FROM Marketing; INSERT INTO Marketing (IndexID, CompanyID, City, Wages, Moral) VALUES (1, 0, 1, 100, 35), "
        "(2, 1, 1, 100, 35)");
    for (const Grant& g : grants) {
        sql(std::string("UPDATE BenefitsAgreement SET ") + g.agreement);
        gd->setActionMemo(memoOf(g.id, g.type, ""), g.choice);
        EXPECT_EQ(value(std::string("SELECT ") + g.granted + " FROM CompanyList WHERE ID = 0"), g.expected) << g.choice;
        EXPECT_EQ(value(std::string("SELECT ") + g.status + " FROM BenefitsAgreement"), "0") << g.choice;
    }
    sql("DELETE FROM Researching WHERE Type > 70");

    // Meeting the strikers' demand: the striking unit (TypeID 1; the marketers by their city 1; for the
    // administration the company of id 1) gets the demanded wage and full morale; a unit of the same kind
    // elsewhere (2; the company of id 0) keeps its own.
    branch(1, 0, 1);
    branch(2, 0, 2);
    const struct {
        int type;
        const char *units, *after;
    } strikes[] = {
        {1, "UPDATE BranchInfo SET Employee_Wage = 100, Employee_Moral = 0",
         "SELECT GROUP_CONCAT(Employee_Wage || '/' || Employee_Moral) FROM BranchInfo"},
        {2, "DELETE FROM CarInfo; INSERT INTO CarInfo (Car_ID, Company_ID, Wages, Moral) VALUES (1, 0, 100, 0), "
            "(2, 0, 100, 0)",
         "SELECT GROUP_CONCAT(Wages || '/' || Moral) FROM (SELECT * FROM CarInfo ORDER BY Car_ID)"},
        {3, "DELETE FROM ChassisInfo; INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Wages, Moral) VALUES "
            "(1, 0, 100, 0), (2, 0, 100, 0)",
         "SELECT GROUP_CONCAT(Wages || '/' || Moral) FROM (SELECT * FROM ChassisInfo ORDER BY Chassis_ID)"},
        {4, "DELETE FROM EngineInfo; INSERT INTO EngineInfo (Engine_ID, Company_ID, Wages, Moral) VALUES "
            "(1, 0, 100, 0), (2, 0, 100, 0)",
         "SELECT GROUP_CONCAT(Wages || '/' || Moral) FROM (SELECT * FROM EngineInfo ORDER BY Engine_ID)"},
        {5, "DELETE FROM GearboxInfo; INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Wages, Moral) VALUES "
            "(1, 0, 100, 0), (2, 0, 100, 0)",
         "SELECT GROUP_CONCAT(Wages || '/' || Moral) FROM (SELECT * FROM GearboxInfo ORDER BY Gearbox_ID)"},
        {6, "UPDATE CompanyList SET ADMIN_WAGES = 100, ADMIN_MORAL = 0",
         "SELECT GROUP_CONCAT(ADMIN_WAGES || '/' || ADMIN_MORAL) FROM (SELECT * FROM CompanyList ORDER BY ID DESC)"},
        {7, "DELETE FROM Marketing; INSERT INTO Marketing (IndexID, CompanyID, City, Wages, Moral) VALUES (9, 0, 1, 100, 0), "
            "(8, 0, 2, 100, 0)",
         "SELECT GROUP_CONCAT(Wages || '/' || Moral) FROM (SELECT * FROM Marketing ORDER BY City)"},
        {9, "INSERT INTO Researching (Type, CompanyID, Wages, Moral) VALUES (1, 0, 100, 0), (2, 0, 100, 0)",
         "SELECT GROUP_CONCAT(Wages || '/' || Moral) FROM (SELECT * FROM Researching ORDER BY Type)"},
    };
    int strikeMemo = 300;
    for (const auto& strike : strikes) {
        SCOPED_TRACE(strike.type);
        sql("DELETE FROM Strike");
        sql(strike.units);
        sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (4, " +
            std::to_string(strike.type) + ", 1, 0, 1, 150, 1)");
        gd->setActionMemo(memoOf(++strikeMemo, 1009, "4"), 1045);
        EXPECT_EQ(value(strike.after), "150/100,100/0");
        EXPECT_EQ(value("SELECT Strike FROM Strike"), "0");
    }
    sql("DELETE FROM Strike; DELETE FROM BranchInfo WHERE Branch_ID = 2");

    // Dismissing striking factory workers: every line loses a fifth of its morale (50 -> 40), the
    // city's own lines lose their staff (morale 80), the factory's restore values fall to 80.
    sql("UPDATE CarManufactor SET Moral = 50, Current_Employees = 10");
    line(2, 0, 2, 2, 1, 0);
    sql("UPDATE CarManufactor SET Moral = 50, Current_Employees = 10 WHERE Index_ID = 2");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 95, 90)");
    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (5, 8, 0, 0, 1, 99, 1)");
    gd->setActionMemo(memoOf(5, 1009, "5"), 1046);
    EXPECT_EQ(column("SELECT Current_Employees || '/' || Moral FROM CarManufactor ORDER BY Index_ID"),
              (std::vector<std::string>{"0/80", "10/40"}));
    EXPECT_EQ(value("SELECT RestoreMoral || '/' || APMorale FROM FactoryInfo"), "80/80");
    // A factory already at 80 to restore still has its morale brought down to 80.
    sql("UPDATE FactoryInfo SET RestoreMoral = 80, APMorale = 90");
    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (6, 8, 0, 0, 1, 99, 1)");
    gd->setActionMemo(memoOf(53, 1009, "6"), 1046);
    EXPECT_EQ(value("SELECT RestoreMoral || '/' || APMorale FROM FactoryInfo"), "80/80");

    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 40, COST_LOBBYING = 900");
    gd->setActionMemo(memoOf(6, 9500, ""), 1650);  // stop lobbying: 40 x 1.05
    EXPECT_EQ(value("SELECT ROUND(IMAGE_GLOBAL_GENERAL, 4) || '/' || COST_LOBBYING FROM CompanyList WHERE ID = 0"),
              "42.0/0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionResults"), "17");  // one row per answered memo
    // Ending the factory workers' talks (the first division) closes theirs alone.
    sql("UPDATE BenefitsAgreement SET factoryStatus = 1, branchStatus = 1");
    gd->setActionMemo(memoOf(55, 1004, ""), 1032);
    EXPECT_EQ(value("SELECT factoryStatus || '/' || branchStatus FROM BenefitsAgreement"), "0/1");
}

// Dismissing strikers of any other kind: the striking unit (id 51, or the marketing office or the
// factory lines of city 1) loses its staff and is set to morale 80; every other unit of that kind
// keeps its staff at a fifth less morale (50 -> 40).
TEST_F(ActionMemos, DismissedStrikersLeaveTheirKindAFifthLessMorale) {
    struct Kind {
        int type;
        const char* insert;
        const char* units;
    } kinds[] = {
        {1, "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Moral) VALUES (51, 0, 1, 10, 50), "
            "(52, 0, 1, 10, 50)",
         "SELECT Employees || '/' || Employee_Moral FROM BranchInfo WHERE Branch_ID > 50 ORDER BY Branch_ID"},
        {2, "INSERT INTO CarInfo (Car_ID, Company_ID, Engineers, Moral) VALUES (51, 0, 10, 50), (52, 0, 10, 50)",
         "SELECT Engineers || '/' || Moral FROM CarInfo WHERE Car_ID > 50 ORDER BY Car_ID"},
        {3, "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Engineers, Moral) VALUES (51, 0, 10, 50), (52, 0, 10, 50)",
         "SELECT Engineers || '/' || Moral FROM ChassisInfo WHERE Chassis_ID > 50 ORDER BY Chassis_ID"},
        {4, "INSERT INTO EngineInfo (Engine_ID, Company_ID, Engineers, Moral) VALUES (51, 0, 10, 50), (52, 0, 10, 50)",
         "SELECT Engineers || '/' || Moral FROM EngineInfo WHERE Engine_ID > 50 ORDER BY Engine_ID"},
        {5, "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Engineers, Moral) VALUES (51, 0, 10, 50), (52, 0, 10, 50)",
         "SELECT Engineers || '/' || Moral FROM GearboxInfo WHERE Gearbox_ID > 50 ORDER BY Gearbox_ID"},
        {7, "INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Moral) VALUES (51, 0, 1, 10, 50), "
            "(52, 0, 2, 10, 50)",
         "SELECT Employees || '/' || Moral FROM Marketing WHERE IndexID > 50 ORDER BY IndexID"},
        {9, "INSERT INTO Researching (Type, CompanyID, Employees, Moral) VALUES (51, 0, 10, 50), (52, 0, 10, 50)",
         "SELECT Employees || '/' || Moral FROM Researching WHERE Type > 50 ORDER BY Type"},
        // Factory workers are found by the strike's company and city, not by its TypeID (51 here, no company).
        {8, "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Current_Employees, Moral, EngineContract, "
            "ChassisContract, GearboxContract) VALUES (51, 0, 1, 10, 50, 0, 0, 0), (52, 0, 2, 10, 50, 0, 0, 0)",
         "SELECT Current_Employees || '/' || Moral FROM CarManufactor WHERE Index_ID > 50 ORDER BY Index_ID"},
    };
    int id = 60;
    for (const Kind& k : kinds) {
        sql(k.insert);
        sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (" +
            std::to_string(id) + ", " + std::to_string(k.type) + ", 51, 0, 1, 99, 1)");
        ActionChoiceRecord memo;
        memo.IndexID = id;
        memo.Type = 1009;
        memo.DataOne = std::to_string(id);
        memo.TurnTicker = 1;
        gd->setActionMemo(memo, 1046);
        EXPECT_EQ(column(k.units), (std::vector<std::string>{"0/80", "10/40"})) << "kind " << k.type;
        ++id;
    }
    // The administration (type 6) is the one of the company named by TypeID, here the player's: its staff go and
    // its morale is 80; the rival's administration keeps its staff and morale.
    sql("UPDATE CompanyList SET ADMIN_EMPS = 10, ADMIN_MORAL = 50");
    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (" + std::to_string(id) +
        ", 6, 0, 0, 1, 99, 1)");
    ActionChoiceRecord memo;
    memo.IndexID = id;
    memo.Type = 1009;
    memo.DataOne = std::to_string(id);
    memo.TurnTicker = 1;
    gd->setActionMemo(memo, 1046);
    EXPECT_EQ(column("SELECT ADMIN_EMPS || '/' || ADMIN_MORAL FROM CompanyList ORDER BY ID"),
              (std::vector<std::string>{"0/80", "10/50"}));
}

TEST_F(ActionMemos, ALobbyingExposureCutsTheImageAndMayStartABoycott) {
    gd->currentYear = 1950;
    gd->currentTurn = 6;
    gd->playerBoycott = false;
    gd->newsItems.clear();
    services->words[13797] = "Boycott of {0}";
    services->words[13796] = "Buyers shun {0}";
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 50");
    sql("INSERT INTO ActionResults (IndexID, CompID, ParentType, TurnTimer, DataSix, DataSeven, ActionChoiceID, "
        "Active) VALUES (1, 0, 9500, 1, '0.8', '1', 1651, 1)");
    gd->processActionResults();
    EXPECT_EQ(value("SELECT ROUND(IMAGE_GLOBAL_GENERAL, 4) FROM CompanyList WHERE ID = 0"), "40.0");  // 50 x 0.8
    EXPECT_TRUE(gd->playerBoycott);
    // The boycott ends one to four months on: month index 1950 x 12 + 6 + 1 .. + 4.
    const int ends = std::stoi(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'PlayerBoycott'"));
    EXPECT_GE(ends, 1950 * 12 + 6 + 1);
    EXPECT_LE(ends, 1950 * 12 + 6 + 4);
    EXPECT_EQ(value("SELECT Active FROM ActionResults"), "0");
    // One important news item of the month about the player, without a picture.
    auto news = [&] {
        std::string all;
        for (const auto& n : gd->newsItems)
            all += std::to_string(n.turn) + "/" + std::to_string(n.year) + " " + std::to_string(n.type) + " " +
                   n.headline + "|" + n.body + "|" + n.image + ";";
        return all;
    };
    EXPECT_EQ(news(), "6/1950 1 Boycott of Player Motors|Buyers shun Player Motors|;");
    // A factor beyond any number (a crafted save) counts as none: the image is cut to 0, not made infinite.
    sql("INSERT INTO ActionResults (IndexID, CompID, ParentType, TurnTimer, DataSix, DataSeven, ActionChoiceID, "
        "Active) VALUES (2, 0, 9500, 1, '1e999', '0', 1651, 1)");
    gd->processActionResults();
    EXPECT_EQ(value("SELECT IMAGE_GLOBAL_GENERAL FROM CompanyList WHERE ID = 0"), "0.0");
    EXPECT_EQ(news(), "6/1950 1 Boycott of Player Motors|Buyers shun Player Motors|;") << "no boycott, no news";
    // The boycott ends r + 1 months on, r a draw of 0..3: in month 1950 x 12 + 6 + 1 = 23,407 for a draw of 0
    // and 23,410 for the top, 3, drawn by a seed where a draw of 0..4 would not give 3.
    const struct {
        std::function<bool(RandomGenerator&)> draw;
        const char* ends;
    } boycotts[] = {
        {[](RandomGenerator& g) { return g.nextIntUpTo(3) == 0; }, "23407"},
        {[](RandomGenerator& g) {
             RandomGenerator wider = g;
             return g.nextIntUpTo(3) == 3 && wider.nextIntUpTo(4) != 3;
         },
         "23410"},
    };
    int row = 3;
    for (const auto& b : boycotts) {
        SCOPED_TRACE(b.ends);
        sql("DELETE FROM GameInfo WHERE GameInfo_Varible = 'PlayerBoycott'");
        gd->run("INSERT INTO ActionResults (IndexID, CompID, ParentType, TurnTimer, DataSix, DataSeven, ActionChoiceID, "
                "Active) VALUES (?, 0, 9500, 1, '1', '1', 1651, 1)",
                {row++});
        gd->random().seed(seedWhere(b.draw));
        gd->processActionResults();
        EXPECT_EQ(value("SELECT GROUP_CONCAT(GameInfo_Data) FROM GameInfo WHERE GameInfo_Varible = 'PlayerBoycott'"),
                  b.ends);
    }
}

}  // namespace

namespace {

// The verdicts drawn when the player answers: with the lobbying effect far above or below
// the cost unit every draw falls one way, and with no money on hand the fine is the year's
// part alone (year factor 1: 10,000).
TEST_F(ActionMemos, CourtAndAntitrustVerdictsAreDrawnWhenThePlayerAnswers) {
    const double unit = gd->getLobbyingCost(0);
    auto lobbying = [&](double units) {
        gd->run("UPDATE CompanyList SET EFFECT_COST_LOBBYING = ?, COST_LOBBYING = ?, FUNDS_ONHAND = 0 WHERE ID = 0",
                {static_cast<std::int64_t>(units * unit), static_cast<std::int64_t>(units * unit)});
    };
    gd->yearFactor1_03 = 1.0f;
    struct Case {
        const char* what;
        int type, choice;
        double lobbyUnits;
        const char* dataThree;
        const char* result;  // DataThree|DataFour|DataSix|DataSeven of the result row
        const char* cost;    // MiscExpenditures CostType|Cost, or ""
    } cases[] = {
        {"suit of kind 0 won with lobbying", 9501, 1655, 10, "0", "0|100||1", ""},
        {"suit of kind 3 lost without it", 9501, 1655, -10, "3", "3|100||0", ""},
        {"suit of an unknown kind: no draw", 9501, 1655, -10, "9", "9|100||", ""},
        {"claim resisted with lobbying", 5010, 5012, 10, "", "|100|1|", ""},
        {"antitrust won in court", 9505, 1700, 10, "", "|100||1", ""},
        // m = -400: lost, and the first punishment draw is always above m + 30
        {"antitrust lost in court: split", 9505, 1700, -10, "", "Split|10000||0", ""},
        {"bribe paid, lost: split", 9505, 1702, -10, "", "Split|10000||0", "Bribe|2500"},
        {"cooperation lost: split", 9505, 1703, -10, "", "Split|10000||0", ""},
        // 50 e + 110 = -390: lost; the punishment stays as the memo had it
        {"break-up fought and lost", 9506, 1705, -10, "Split", "Split|10000||0", ""},
        // the second form's bribe: booked as the first's, lost as the break-up
        {"second form's bribe paid, lost", 9506, 1707, -10, "Split", "Split|10000||0", "Bribe|2500"},
        {"second form's bribe paid, won", 9506, 1707, 10, "Split", "Split|100||1", "Bribe|2500"},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM MiscExpenditures");
        lobbying(c.lobbyUnits);
        ActionChoiceRecord memo;
        memo.IndexID = ++id;
        memo.Type = c.type;
        memo.DataTwo = "2500";
        memo.DataThree = c.dataThree;
        memo.DataFour = "100";
        memo.TurnTicker = 12;
        gd->unmarkedExpenses = 0;
        // The claim is won on a draw of 26 to 75 whatever the lobbying (25 x a share of at most 1
        // added to it must pass 50): the generator is seeded for such a draw.
        if (c.choice == 5012) gd->random().seed(seedWhere([](RandomGenerator& g) { return g.nextIntUpTo(75) > 25; }));
        gd->setActionMemo(memo, c.choice);
        EXPECT_EQ(value("SELECT DataThree || '|' || DataFour || '|' || IFNULL(DataSix, '') || '|' || "
                        "IFNULL(DataSeven, '') FROM ActionResults WHERE IndexID = " + std::to_string(id)),
                  c.result);
        EXPECT_EQ(value("SELECT IFNULL(MAX(CostType || '|' || Cost), '') FROM MiscExpenditures"), c.cost);
        EXPECT_EQ(gd->unmarkedExpenses, 0);  // a bribe is no unmarked expense
    }
    // A save without the player's row has no money on hand and no lobbying (e = 0): the break-up fought and
    // lost (a draw above 50 x 0 + 110) is fined the year term alone, whatever share is drawn. The float
    // 1.0000999 is 1.0000998974, x 10,000 = 10,000.998974, truncated to 10,000.
    sql("DELETE FROM CompanyList WHERE ID = 0");
    gd->yearFactor1_03 = 1.0000999f;
    gd->random().seed(seedWhere([](RandomGenerator& g) { return g.nextIntUpTo(200) > 110; }));
    ActionChoiceRecord memo;
    memo.IndexID = ++id;
    memo.Type = 9506;
    memo.DataThree = "Split";
    memo.DataFour = "100";
    memo.TurnTicker = 12;
    gd->setActionMemo(memo, 1705);
    EXPECT_EQ(value("SELECT DataThree || '|' || DataFour || '|' || IFNULL(DataSeven, '') FROM ActionResults WHERE "
                    "IndexID = " + std::to_string(id)),
              "Split|10000|0");
}

TEST_F(ActionMemos, AntitrustVerdictsSitOnTheirThresholds) {
    // Lobbying a quarter of a unit (rounded up): e = 0.25, m = 40 x 0.25 = 10. Funds 100,000, year factor 2.
    const auto quarter = static_cast<std::int64_t>(std::ceil(gd->getLobbyingCost(0) / 4));
    gd->run("UPDATE CompanyList SET EFFECT_COST_LOBBYING = ?, COST_LOBBYING = ?, FUNDS_ONHAND = 100000 WHERE ID = 0",
            {quarter, quarter});
    gd->yearFactor1_03 = 2.0f;
    struct Range {
        std::uint32_t low, high;
    };
    const Range any{0, 200};
    struct Case {
        const char* what;
        int type, choice;
        std::uint32_t verdict;  // the draw from 0..200
        Range split, marque;    // the punishment draws from 0..100
        const char* punishment;  // "" when won
        bool lobbied = true;     // false: no lobbying, m = 0
    } cases[] = {
        // Court: lost above m + 80 = 90; split above m + 30 = 40; marque split above m + 10 = 20.
        {"court: 90 is won", 9505, 1700, 90, any, any, ""},
        {"court: 91 is lost, 41 splits", 9505, 1700, 91, {41, 41}, any, "Split"},
        {"court: 40 does not split", 9505, 1700, 91, {40, 40}, {21, 100}, "MarqueSplit"},
        {"court: 21 splits off the marques", 9505, 1700, 91, {0, 40}, {21, 21}, "MarqueSplit"},
        {"court: 20 is a fine", 9505, 1700, 91, {0, 40}, {20, 20}, "Fines"},
        // Bribe: lost above m + 100 = 110; split above m + 50 = 60; marques above m + 40 = 50.
        {"bribe: 110 is won", 9505, 1702, 110, any, any, ""},
        {"bribe: 111 is lost, 61 splits", 9505, 1702, 111, {61, 61}, any, "Split"},
        {"bribe: 60 does not split", 9505, 1702, 111, {60, 60}, {51, 100}, "MarqueSplit"},
        {"bribe: 51 splits off the marques", 9505, 1702, 111, {0, 60}, {51, 51}, "MarqueSplit"},
        {"bribe: 50 is a fine", 9505, 1702, 111, {0, 60}, {50, 50}, "Fines"},
        // Cooperation: lost above m + 40 = 50; split above m + 40 = 50; marques above m = 10.
        {"cooperation: 50 is won", 9505, 1703, 50, any, any, ""},
        {"cooperation: 51 is lost, 51 splits", 9505, 1703, 51, {51, 51}, any, "Split"},
        {"cooperation: 50 does not split", 9505, 1703, 51, {50, 50}, {11, 100}, "MarqueSplit"},
        {"cooperation: 11 splits off the marques", 9505, 1703, 51, {0, 50}, {11, 11}, "MarqueSplit"},
        {"cooperation: 10 is a fine", 9505, 1703, 51, {0, 50}, {10, 10}, "Fines"},
        // Fighting the break-up: lost above 50 x 0.25 + 110 = 122.5; the memo's punishment stays.
        {"break-up: 122 is won", 9506, 1705, 122, any, any, ""},
        {"break-up: 123 is lost", 9506, 1705, 123, any, any, "Split"},
        // The second form's bribe: lost above m + 100 = 110, fined as the break-up.
        {"second bribe: 110 is won", 9506, 1707, 110, any, any, ""},
        {"second bribe: 111 is lost", 9506, 1707, 111, any, any, "Split"},
        // Without lobbying the bounds are whole: court 80 is won, 81 lost.
        {"no lobbying, court: 80 is won", 9505, 1700, 80, any, any, "", false},
        {"no lobbying, court: 81 is lost, 31 splits", 9505, 1700, 81, {31, 31}, any, "Split", false},
    };
    int id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t spent = c.lobbied ? quarter : 0;
        gd->run("UPDATE CompanyList SET EFFECT_COST_LOBBYING = ?, COST_LOBBYING = ? WHERE ID = 0", {spent, spent});
        const bool lost = c.punishment[0] != '\0';
        const bool breakUp = c.choice == 1705 || c.choice == 1707;
        // A seed whose draws are the case's: the verdict, the fine's share, then the punishment.
        auto fits = [&](RandomGenerator& g) {
            if (g.nextIntUpTo(200) != c.verdict) return false;
            if (!lost || breakUp) return true;
            g.nextRealExclusive(0.5);
            const std::uint32_t split = g.nextIntUpTo(100);
            if (split < c.split.low || split > c.split.high) return false;
            if (std::string(c.punishment) == "Split") return true;  // no second draw after a split
            const std::uint32_t marque = g.nextIntUpTo(100);
            return marque >= c.marque.low && marque <= c.marque.high;
        };
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (fits(probe)) break;
        }
        RandomGenerator twin;
        twin.seed(seed);
        twin.nextIntUpTo(200);
        gd->random().seed(seed);
        ActionChoiceRecord memo;
        memo.IndexID = ++id;
        memo.Type = c.type;
        memo.DataTwo = "2500";
        memo.DataThree = breakUp ? "Split" : "";
        memo.DataFour = "100";
        memo.TurnTicker = 12;
        gd->setActionMemo(memo, c.choice);
        std::string expected = std::string(breakUp ? "Split" : "") + "|100||1";
        if (lost) {
            // The fine: (0.05 + u(0.5)) x 100,000 + 2 x 10,000, or (0.25 + u(0.35)) x ... when fighting the
            // break-up; x 1.4 when the punishment is the fine.
            const double share = breakUp ? 0.25 + twin.nextRealExclusive(0.35) : 0.05 + twin.nextRealExclusive(0.5);
            double fine = share * 100000 + 20000;
            if (std::string(c.punishment) == "Fines") fine *= 1.4;
            expected = std::string(c.punishment) + "|" + std::to_string(static_cast<std::int64_t>(fine)) + "||0";
        }
        EXPECT_EQ(value("SELECT DataThree || '|' || DataFour || '|' || IFNULL(DataSix, '') || '|' || "
                        "IFNULL(DataSeven, '') FROM ActionResults WHERE IndexID = " + std::to_string(id)),
                  expected);
    }
}

}  // namespace

namespace {

// The board's higher dividend: the raise is added to the dividend (two decimals) and the
// payout share is the dividend over this month's earnings per share (1 without earnings);
// the board is pleased either way.
TEST_F(ActionMemos, TheBoardsHigherDividendIsPaidAgainstThisMonthsEarnings) {
    const int year = gd->getCurrentYear(true), month = gd->getCurrentTurn(true);
    struct Case {
        const char* what;
        const char* eps;  // this month's earnings per share, or "" for no row
        const char* result;  // DIVIDEND_AMOUNT|DIVIDEND_PERCENTAGE|BOARD_MORAL
        int monthsBack = 0;  // of the earnings row
        const char* nextEps = nullptr;  // a row of the month after, written after this month's
    } cases[] = {
        {"earnings of 2.00 a share: 0.75 / 2", "2.0", "0.75|0.375|75.0"},
        {"no earnings row: counted as 1.00", "", "0.75|0.75|75.0"},
        {"a loss: the whole dividend is paid out", "-1.0", "0.75|1.0|75.0"},
        {"earnings of exactly 0: the whole dividend is paid out", "0.0", "0.75|1.0|75.0"},
        {"last month's earnings do not count: 1.00", "2.0", "0.75|0.75|75.0", 1},
        {"this month's row is read, not the next month's 4.00: 0.75 / 2", "2.0", "0.75|0.375|75.0", 0, "4.0"},
    };
    int id = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM StockHistory");
        sql("UPDATE CompanyList SET DIVIDEND_AMOUNT = 0.5, DIVIDEND_PERCENTAGE = 0, BOARD_MORAL = 50 WHERE ID = 0");
        const int m = year * 12 + month - c.monthsBack;
        if (*c.eps)
            gd->run("INSERT INTO StockHistory (CompanyID, Year, Turn, Eps) VALUES (0, ?, ?, ?)",
                    {(m - 1) / 12, (m - 1) % 12 + 1, std::stod(c.eps)});
        if (c.nextEps)
            gd->run("INSERT INTO StockHistory (CompanyID, Year, Turn, Eps) VALUES (0, ?, ?, ?)",
                    {m / 12, m % 12 + 1, std::stod(c.nextEps)});
        ActionChoiceRecord memo;
        memo.IndexID = ++id;
        memo.Type = 1002;
        memo.DataOne = "0.25";
        memo.TurnTicker = 1;
        gd->setActionMemo(memo, 500);
        EXPECT_EQ(value("SELECT DIVIDEND_AMOUNT || '|' || DIVIDEND_PERCENTAGE || '|' || BOARD_MORAL FROM CompanyList "
                        "WHERE ID = 0"),
                  c.result);
    }
    // A raise that is no number (a crafted save) changes nothing.
    ActionChoiceRecord crafted;
    crafted.IndexID = ++id;
    crafted.Type = 1002;
    crafted.DataOne = "DIVIDEND_AMOUNT * 100";
    gd->setActionMemo(crafted, 500);
    EXPECT_EQ(value("SELECT DIVIDEND_AMOUNT FROM CompanyList WHERE ID = 0"), "0.75");
}

TEST_F(ActionMemos, LawsuitVerdictsSitOnTheirThresholds) {
    // Fighting a lawsuit event is won when a draw of 0..175 is not above 75 e + 75 for kind 0 and
    // 75 e + 60 for kinds 1 to 4; resisting a claim when a draw of 0..75 plus 25 x the lobbying
    // share is above 50. Lobbying a quarter of a unit (rounded up): e = 0.25. The unit is the player's
    // own: with a factory of the player's (and none of the rival's) it is three times the rival's, and
    // a quarter of it is still e = 0.25. The unit in 1950 over the three cities of the map is
    // u x 25000 x 100 / 3 x 1.045^51, the power taken fast as 9.4039307: with no factory and no branch
    // (u = 1) 7,836,608.5, a quarter 1,959,153 rounded up; with the factory (u = 2 + 1 = 3) 23,509,826,
    // a quarter 5,877,457 rounded up, against which the rival's unit would give e = 0.75.
    struct Case {
        const char* what;
        int type, choice;
        const char* kind;
        int quarters;  // lobbying spent, in quarters of a unit
        std::uint32_t draw;
        const char* result;  // DataThree|DataFour|DataSix|DataSeven of the result row
        bool playersFactory = false;
    } cases[] = {
        {"kind 0: 75 is won", 9501, 1655, "0", 0, 75, "0|100||1"},
        {"kind 0: 76 is lost", 9501, 1655, "0", 0, 76, "0|100||0"},
        {"kind 1: 60 is won", 9501, 1655, "1", 0, 60, "1|100||1"},
        {"kind 1: 61 is lost", 9501, 1655, "1", 0, 61, "1|100||0"},
        {"kind 2: 60 is won", 9501, 1655, "2", 0, 60, "2|100||1"},
        {"kind 3: 61 is lost", 9501, 1655, "3", 0, 61, "3|100||0"},
        {"kind 4: 60 is won", 9501, 1655, "4", 0, 60, "4|100||1"},
        {"kind 4: 61 is lost", 9501, 1655, "4", 0, 61, "4|100||0"},
        {"kind 0 lobbied: 93 is won (93.75)", 9501, 1655, "0", 1, 93, "0|100||1"},
        {"kind 0 lobbied: 94 is lost", 9501, 1655, "0", 1, 94, "0|100||0"},
        {"kind 2 lobbied: 78 is won (78.75)", 9501, 1655, "2", 1, 78, "2|100||1"},
        {"kind 2 lobbied: 79 is lost", 9501, 1655, "2", 1, 79, "2|100||0"},
        {"claim: 51 is won", 5010, 5012, "", 0, 51, "|100|1|"},
        {"claim: 50 is lost", 5010, 5012, "", 0, 50, "|100|0|"},
        {"claim lobbied: 44 + 6.25 is won", 5010, 5012, "", 1, 44, "|100|1|"},
        {"claim lobbied: 43 + 6.25 is lost", 5010, 5012, "", 1, 43, "|100|0|"},
        {"claim lobbied twice its unit, counted once: 26 + 25 is won", 5010, 5012, "", 8, 26, "|100|1|"},
        {"claim lobbied twice its unit, counted once: 25 + 25 is lost", 5010, 5012, "", 8, 25, "|100|0|"},
        {"kind 0 lobbied with the player's factory: 93 is won", 9501, 1655, "0", 1, 93, "0|100||1", true},
        {"kind 0 lobbied with the player's factory: 94 is lost", 9501, 1655, "0", 1, 94, "0|100||0", true},
        {"claim lobbied with the player's factory: 44 + 6.25 is won", 5010, 5012, "", 1, 44, "|100|1|", true},
        {"claim lobbied with the player's factory: 43 + 6.25 is lost", 5010, 5012, "", 1, 43, "|100|0|", true},
    };
    int id = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM FactoryInfo");
        if (c.playersFactory) sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (1, 0, 1)");
        const std::int64_t quarter = c.playersFactory ? 5877457 : 1959153;
        const std::int64_t spent = c.quarters * quarter;
        gd->run("UPDATE CompanyList SET EFFECT_COST_LOBBYING = ?, COST_LOBBYING = ? WHERE ID = 0", {spent, spent});
        const std::uint32_t top = c.choice == 1655 ? 175 : 75;
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(top) == c.draw) break;
        }
        gd->random().seed(seed);
        ActionChoiceRecord memo;
        memo.IndexID = ++id;
        memo.Type = c.type;
        memo.DataTwo = "2500";
        memo.DataThree = c.kind;
        memo.DataFour = "100";
        memo.TurnTicker = 12;
        gd->setActionMemo(memo, c.choice);
        EXPECT_EQ(value("SELECT DataThree || '|' || DataFour || '|' || IFNULL(DataSix, '') || '|' || "
                        "IFNULL(DataSeven, '') FROM ActionResults WHERE IndexID = " + std::to_string(id)),
                  c.result);
    }
}

TEST_F(ActionMemos, LawsuitVerdictsDrawUpToTheirOwnTops) {
    // The draws run 0..175 (lawsuit events) and 0..75 (resisted claims): a raw value just past the
    // top is drawn again, the top itself stands. Each case's first raw value sits there, and the
    // second would give the other verdict. Kind 1 is won up to 60; a claim is won above 50.
    struct Case {
        const char* what;
        int type, choice;
        const char* kind;
        std::uint32_t mask, first, secondLow, secondHigh;
        const char* result;
    } cases[] = {
        {"kind 1: 176 is drawn again, to a win", 9501, 1655, "1", 255, 176, 0, 60, "1|100||1"},
        {"kind 1: 175 stands and is lost", 9501, 1655, "1", 255, 175, 0, 60, "1|100||0"},
        {"claim: 76 is drawn again, to a loss", 5010, 5012, "", 127, 76, 0, 50, "|100|0|"},
        {"claim: 75 stands and is won", 5010, 5012, "", 127, 75, 0, 50, "|100|1|"},
    };
    int id = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if ((probe.nextInt() & c.mask) != c.first) continue;
            const std::uint32_t second = probe.nextInt() & c.mask;
            if (second >= c.secondLow && second <= c.secondHigh) break;
        }
        gd->random().seed(seed);
        ActionChoiceRecord memo;
        memo.IndexID = ++id;
        memo.Type = c.type;
        memo.DataTwo = "2500";
        memo.DataThree = c.kind;
        memo.DataFour = "100";
        memo.TurnTicker = 12;
        gd->setActionMemo(memo, c.choice);
        EXPECT_EQ(value("SELECT DataThree || '|' || DataFour || '|' || IFNULL(DataSix, '') || '|' || "
                        "IFNULL(DataSeven, '') FROM ActionResults WHERE IndexID = " + std::to_string(id)),
                  c.result);
    }
}

// A save whose memo tables are gone: each operation logs its own head line; a failed
// follow-up request names its kind in the same line.
TEST_F(ActionMemos, EachOperationOfADamagedSaveLogsItsOwnLine) {
    sql("DROP TABLE ActionChoices; DROP TABLE ActionResults");
    const struct {
        std::function<void()> call;
        const char* line;
    } cases[] = {
        {[&] { gd->getNewActionMemos(); }, "Exception Occured getNewActionMemos.\nfile: "},
        {[&] { gd->setActionMemo(lawsuit(1, 0), 1006); }, "Exception Occured setActionMemo.\nfile: "},
        {[&] { gd->processActionResults(); }, "Exception Occured processActionResults.\nfile: "},
        {[&] { gd->generateSecondaryAction(5, ActionResultRecord{}); }, "\n toggle:5"},
    };
    for (const auto& c : cases) {
        log.clear();
        c.call();
        EXPECT_TRUE(logged(c.line)) << c.line;
    }
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(log.front().rfind("Exception Occured generateSecondaryAction.\nfile: ", 0), 0u) << log.front();
}

}  // namespace
