// Delayed actions: factory rebuilds and upgrades queued and carried out in their month, and
// entries from a save that are malformed or hostile refused one by one.
#include <functional>

#include "data/testing/DataFixture.h"

namespace {

class DelayedActions : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_TRUE(makeGame("Delays", 1900, 0));
        gd->currentTurn = 1;
        gd->currentYear = 1900;
        // The player's headquarters factory stands in city 2.
        ASSERT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 2"), "1");
        gd->exec("UPDATE FactoryInfo SET CarsInProduction = 0, MaxCarsInProduction = 10, Built_Cost = 1000, "
                 "Monthly_Cost = 50, Upgrading = 0, UpgradingAmount = 2 WHERE Company_ID = 0 AND City_ID = 2");
    }
    std::string factory(const std::string& column) {
        return value("SELECT " + column + " FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 2");
    }
    std::string memos(const std::string& headline) {
        return value("SELECT COUNT(*) FROM Memos WHERE Headline = '" + headline + "'");
    }
};

TEST_F(DelayedActions, ResizeWaitsForItsMonthThenTakesTheNewFiguresAndNameExactly) {
    const std::string name = "O'Neil Works'; DROP TABLE FactoryInfo; --";
    const int sidePanelChanges = services->sidePanelChanges;
    gd->resizeFactory("2", 90000, 45000, 0.5f, 0.25f, 0.75f, 0.125f, 0.5f, 61, 62, 63, 64, 1.0f, 120000, 700, 4,
                      1900, 40, name, 0.5f);
    EXPECT_EQ(services->sidePanelChanges, sidePanelChanges + 1) << "the side panel lists the pending resize";
    EXPECT_EQ(value("SELECT IndexID || ' ' || Turn || ' ' || Year || ' ' || OtherInfo || ' ' || Costs || ' ' || "
                    "MonthlyCosts FROM DelayedActions WHERE Type = 'FactoryResize'"),
              "1 4 1900 2 120000 120000");  // under a month counts as one: the whole cost that month

    gd->delayedActions(3, 1900);
    EXPECT_EQ(factory("MaxCarsInProduction"), "10");

    gd->delayedActions(4, 1900);
    EXPECT_EQ(factory("FactoryName"), name);
    EXPECT_EQ(factory("Value || ' ' || SellPrice || ' ' || Built_Cost || ' ' || Monthly_Cost || ' ' || "
                      "MaxCarsInProduction || ' ' || BuildTurn || ' ' || BuildYear || ' ' || ToolYears"),
              "90000 45000 120000 700 40 4 1900 1900");
    EXPECT_EQ(factory("SliderQuality || ' ' || SliderOptimization || ' ' || OverallVAL || ' ' || Max_SpeedVAL"),
              "0.5 0.125 61.0 64.0");
    EXPECT_EQ(factory("Finish_Turns || ' ' || UpgradingAmount || ' ' || Lease_Amount"), "0.0 0 0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Type = 7 AND Turn = 4"), "1");  // the not-overloaded notice
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Type = 1 AND Turn = 4 AND Priority = 1"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions"), "1");  // a run entry stays
}

// A resize that leaves more lines in use than the factory now holds tells the player the next
// month: November gives December of the same year, December January of the next. The factory's
// own vehicle lines go; its supply-contract lines and another factory's lines stay. With automatic
// production on no memo is posted; the automatic production is asked to be reworked ('1') instead.
// A factory left with exactly as many cars in production as it now holds is not overloaded: the
// plain notice of the entry's month at priority 1, and every line stays.
TEST_F(DelayedActions, AnOverloadedResizeIsToldNextMonthAcrossTheYear) {
    const std::string works = factory("Factory_ID");
    const struct {
        int turn;
        bool autoProduce;
        const char* date;
        const char* clear;  // ClearAutoProduction after the month
        int cars = 50;      // in production, against the 40 the resize leaves
        const char* lines = "502,503,504,505";
    } rows[] = {{11, false, "12/1900 3", "0"}, {12, false, "1/1901 3", "0"}, {11, true, "", "1"},  // at priority 3
                {11, false, "4/1900 1", "0", 40, "501,502,503,504,505"}};
    for (const auto& row : rows) {
        gd->autoProduce = row.autoProduce;
        gd->writeGameInfo("ClearAutoProduction", "0");
        gd->exec("DELETE FROM DelayedActions");
        gd->exec("DELETE FROM Memos");
        gd->exec("DELETE FROM CarManufactor");
        gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, EngineContract, "
                 "ChassisContract, GearboxContract) VALUES (501, 0, 2, " + works + ", 0, 0, 0), (502, 0, 2, " + works +
                 ", 1, 0, 0), (503, 0, 2, " + works + ", 0, 1, 0), (504, 0, 2, " + works + ", 0, 0, 1), (505, 0, 2, " +
                 works + " + 1000, 0, 0, 0)");
        gd->exec("UPDATE FactoryInfo SET CarsInProduction = " + std::to_string(row.cars) +
                 " WHERE Company_ID = 0 AND City_ID = 2");
        gd->resizeFactory("2", 90000, 45000, 0.5f, 0.25f, 0.75f, 0.125f, 0.5f, 61, 62, 63, 64, 1.0f, 120000, 700, 4,
                          1900, 40, "Works", 0.5f);
        gd->currentTurn = row.turn;
        gd->delayedActions(4, 1900);
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Turn || '/' || Year || ' ' || Priority), '') FROM Memos WHERE "
                        "Type = 7"),
                  row.date)
            << row.turn << " " << row.autoProduce;
        EXPECT_EQ(value("SELECT group_concat(Index_ID) FROM (SELECT Index_ID FROM CarManufactor ORDER BY Index_ID)"),
                  row.lines)
            << row.turn << " " << row.autoProduce;
        EXPECT_EQ(*gd->readGameInfo("ClearAutoProduction", false), row.clear) << row.turn << " " << row.autoProduce;
    }
}

TEST_F(DelayedActions, UpgradeIsMarkedAtOnceAndRaisesCapacityInItsMonth) {
    const int sidePanelChanges = services->sidePanelChanges;
    gd->upgradeFactory("2", 4, 1900, 15, 9001, 80);
    EXPECT_EQ(services->sidePanelChanges, sidePanelChanges + 1) << "the side panel lists the pending upgrade";
    EXPECT_EQ(factory("Upgrading || ' ' || UpgradingAmount"), "1 3");
    // Three months away: 9001 / 3 = 3000 a month, truncated.
    EXPECT_EQ(value("SELECT MonthlyCosts FROM DelayedActions WHERE Type = 'UpgradeFactory'"), "3000");
    int count = -1, left = -1;
    EXPECT_TRUE(gd->getUpgradeFactory("2", count, left));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(left, 3);

    gd->delayedActions(4, 1900);
    EXPECT_EQ(factory("Upgrading || ' ' || MaxCarsInProduction || ' ' || Built_Cost || ' ' || Monthly_Cost"),
              "0 25 10001 80");
    EXPECT_FALSE(gd->getUpgradeFactory("2", count, left));

    // Cancelling a pending upgrade leaves the mark; months left reads 0 once nothing is pending.
    gd->upgradeFactory("2", 1, 1900, 5, 10, 10);  // the current month counts as one
    EXPECT_EQ(value("SELECT MonthlyCosts FROM DelayedActions WHERE Turn = 1"), "10");
    gd->cancelFactoryBuilding("2", 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions"), "0");
    EXPECT_TRUE(gd->getUpgradeFactory("2", count, left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(factory("COUNT(*)"), "1");
}

// A finished upgrade of the player's factory asks the automatic production to be reworked
// ('1') while it is on; a rival's upgrade, or the player's with it off, leaves the request alone.
TEST_F(DelayedActions, AnUpgradeOfThePlayersFactoryAsksForTheAutomaticProductionToBeReworked) {
    const struct {
        int company;
        bool autoProduce;
        const char* clear;  // ClearAutoProduction after the month
    } rows[] = {{0, true, "1"}, {0, false, "0"}, {1, true, "0"}};
    for (const auto& r : rows) {
        SCOPED_TRACE("company " + std::to_string(r.company) + (r.autoProduce ? ", automatic" : ", by hand"));
        gd->autoProduce = r.autoProduce;
        gd->writeGameInfo("ClearAutoProduction", "0");
        gd->exec("DELETE FROM DelayedActions");
        gd->run("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, Memo, News, CompanyID, OtherInfo) "
                "VALUES (1, 'UpgradeFactory', 4, 1900, 'CapacityIncrease=5;CostIncrease=1;Monthly_Cost=3', 0, 0, ?, "
                "'2')",
                {r.company});
        gd->delayedActions(4, 1900);
        EXPECT_EQ(*gd->readGameInfo("ClearAutoProduction", false), r.clear);
    }
}

// Cancelling in modes 0 and 1 removes a factory still being built, never a finished one;
// mode 2 only the pending entries; any other mode nothing.
TEST_F(DelayedActions, CancellingRemovesOnlyAFactoryStillBeingBuilt) {
    const struct {
        int finishTurns, mode;
        const char* factories;  // the player's factories in city 2, then the pending entries
    } rows[] = {
        {1, 0, "0 0"}, {1, 1, "0 0"}, {0, 0, "1 0"}, {0, 1, "1 0"}, {1, 2, "1 0"}, {1, 3, "1 2"}, {1, -1, "1 2"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.finishTurns) + " in mode " + std::to_string(r.mode));
        if (factory("COUNT(*)") == "0")
            gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (77, 0, 2)");
        gd->exec("UPDATE FactoryInfo SET Finish_Turns = " + std::to_string(r.finishTurns) +
                 " WHERE Company_ID = 0 AND City_ID = 2");
        gd->exec("DELETE FROM DelayedActions");
        gd->exec("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, CompanyID, OtherInfo) VALUES "
                 "(1, 'FactoryResize', 5, 1900, 0, '2'), (2, 'UpgradeFactory', 6, 1900, 0, '2')");
        gd->cancelFactoryBuilding("2", r.mode);
        EXPECT_EQ(factory("COUNT(*)") + " " + value("SELECT COUNT(*) FROM DelayedActions"), r.factories);
    }
}

// A failed step leaves the steps before it done: the upgrade's mark without its entry, and
// the deletions a cancel made before the one that failed.
TEST_F(DelayedActions, AFailedUpgradeOrCancelKeepsWhatWasAlreadyDone) {
    gd->exec("CREATE TRIGGER refuseEntry BEFORE INSERT ON DelayedActions BEGIN SELECT RAISE(ABORT, 'refused'); END");
    gd->upgradeFactory("2", 4, 1900, 15, 9001, 80);
    EXPECT_EQ(factory("Upgrading || ' ' || UpgradingAmount"), "1 3");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions"), "0");
    EXPECT_TRUE(logged("Exception Occured upgradeFactory."));
    gd->exec("DROP TRIGGER refuseEntry");

    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 2 WHERE Company_ID = 0 AND City_ID = 2");
    gd->exec("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, CompanyID, OtherInfo) VALUES "
             "(1, 'FactoryResize', 5, 1900, 0, '2'), (2, 'UpgradeFactory', 6, 1900, 0, '2')");
    gd->exec("CREATE TRIGGER refuseCancel BEFORE DELETE ON DelayedActions WHEN OLD.Type = 'UpgradeFactory' "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    gd->cancelFactoryBuilding("2", 0);
    EXPECT_EQ(factory("COUNT(*)"), "0");
    EXPECT_EQ(value("SELECT group_concat(Type) FROM DelayedActions"), "UpgradeFactory");
}

// A queued rebuild and a queued upgrade are stored as the player's, each with its memo for the
// month the work is done (type 1, popping up: 1 and 10) and no news, under the number after the
// largest one there (7, then 8).
TEST_F(DelayedActions, AQueuedRebuildOrUpgradeIsStoredWithItsMemoAndNoNews) {
    services->words[2415] = "Rebuilt";
    services->words[2416] = "The works in {0} are rebuilt";
    services->words[14958] = "Upgraded";
    services->words[14957] = "The works in {0} are upgraded";
    const std::string city = gd->getCityNameFromID(2);
    ASSERT_FALSE(city.empty());
    gd->exec("INSERT INTO DelayedActions (IndexID, Type, Turn, Year) VALUES (7, 'LOCOneTime', 12, 1899)");
    const struct {
        const char* what;
        std::function<void()> queue;
        std::string entry;  // number type month memo|header|body type popup news|header|body|flag|image company city costs
    } rows[] = {
        {"a rebuild over 2.5 months: 120000 / 2 a month",
         [this] {
             gd->resizeFactory("2", 90000, 45000, 0.5f, 0.25f, 0.75f, 0.125f, 0.5f, 61, 62, 63, 64, 1.0f, 120000, 700,
                               4, 1900, 40, "Works", 2.5f);
         },
         "8 FactoryResize 4/1900 1|Rebuilt|The works in " + city + " are rebuilt 1 10 0|||0| 0 2 120000 60000"},
        {"an upgrade in three months: 9001 / 3 a month", [this] { gd->upgradeFactory("2", 4, 1900, 15, 9001, 80); },
         "9 UpgradeFactory 4/1900 1|Upgraded|The works in " + city + " are upgraded 1 10 0|||0| 0 2 9001 3000"},
    };
    for (const auto& r : rows) {
        r.queue();
        EXPECT_EQ(value("SELECT IndexID || ' ' || Type || ' ' || Turn || '/' || Year || ' ' || Memo || '|' || "
                        "MemoHeader || '|' || MemoBody || ' ' || MemoImportant || ' ' || MemoType || ' ' || News || "
                        "'|' || NewsHeader || '|' || NewsBody || '|' || NewsImportant || '|' || NewsImage || ' ' || "
                        "CompanyID || ' ' || OtherInfo || ' ' || Costs || ' ' || MonthlyCosts FROM DelayedActions "
                        "WHERE IndexID = (SELECT MAX(IndexID) FROM DelayedActions)"),
                  r.entry)
            << r.what;
    }
}

// An upgrade finishing in the next year counts twelve months a year: from 1/1900 to 2/1901 is
// 13 months, 1300 / 13 = 100 a month, and 13 months are left.
TEST_F(DelayedActions, AnUpgradeIntoTheNextYearCountsTwelveMonthsAYear) {
    gd->upgradeFactory("2", 2, 1901, 5, 1300, 80);
    EXPECT_EQ(value("SELECT MonthlyCosts FROM DelayedActions WHERE Type = 'UpgradeFactory'"), "100");
    int count = -1, left = -1;
    EXPECT_TRUE(gd->getUpgradeFactory("2", count, left));
    EXPECT_EQ(left, 13);
}

// A refit whose new design is still in development waits for the month after the current
// one; after December comes January of the next year. A finished design (no time left) is
// refitted in the entry's own month, which leaves the entry where it was and retires the old
// vehicle (7) as a vehicle; a refit that waits leaves the old vehicle running.
TEST_F(DelayedActions, ARefitOfAnUnfinishedDesignWaitsAMonth) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Completion_Time) VALUES (9, 3)");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Status, Completion_Time, Name) VALUES (7, 0, 1, 0, 'Old')");
    const struct {
        double left;  // the new design's Completion_Time
        int turn, year;
        const char* after;  // Turn/Year of the entry afterwards
        const char* old;    // Status|Name of the old vehicle afterwards
        int currentTurn = 0, currentYear = 0;  // the game's month when not the entry's
    } rows[] = {{3, 11, 1901, "12/1901", "1|Old"},
                {3, 12, 1901, "1/1902", "1|Old"},
                {0.5, 11, 1901, "12/1901", "1|Old"},
                {0, 11, 1901, "11/1901", "0|Old"},
                {3, 11, 1901, "6/1902", "1|Old", 5, 1902}};
    for (const auto& r : rows) {
        gd->currentTurn = r.currentTurn ? r.currentTurn : r.turn;
        gd->currentYear = r.currentYear ? r.currentYear : r.year;
        gd->exec("UPDATE CarInfo SET Status = 1 WHERE Car_ID = 7");
        gd->run("UPDATE CarInfo SET Completion_Time = ? WHERE Car_ID = 9", {r.left});
        gd->exec("DELETE FROM DelayedActions");
        gd->run("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, OtherInfo, Memo, News, CompanyID) "
                "VALUES (1, 'RefitModel', ?, ?, '7', '9', 0, 0, 0)",
                {r.turn, r.year});
        gd->delayedActions(r.turn, r.year);
        EXPECT_EQ(value("SELECT Turn || '/' || Year FROM DelayedActions WHERE IndexID = 1"), r.after) << r.turn;
        EXPECT_EQ(value("SELECT Status || '|' || Name FROM CarInfo WHERE Car_ID = 7"), r.old) << r.turn << "/" << r.left;
    }
}

TEST_F(DelayedActions, EachEntryOfASaveRunsOrIsRefusedOnItsOwn) {
    gd->exec("UPDATE CompanyList SET LOC_BALANCE = 1000 WHERE ID = 0");
    struct Case {
        const char* type;
        const char* action;
        const char* otherInfo;
        bool runs;
        int balanceDrop;
        int costs = 0;  // the Costs column
    } cases[] = {
        // Statements stored by a save are never run, whatever they say.
        {"FactoryResize", "UPDATE FactoryInfo SET MaxCarsInProduction = 999", "2", false, 0},
        {"LOCOneTime", "DELETE FROM CompanyList", "", false, 0},
        {"LOCOneTime", "UPDATE CompanyList SET LOC_BALANCE = LOC_BALANCE - 1; DROP TABLE Memos", "", false, 0},
        {"UpgradeFactory", "CapacityIncrease=5;CostIncrease=1 OR 1=1;Monthly_Cost=3", "2", false, 0},
        {"UpgradeFactory", "CapacityIncrease=5;CostIncrease=1;Monthly_Cost=3", "2 OR 1=1", false, 0},
        {"UpgradeFactory", "CapacityIncrease=5;CostIncrease=1", "2", false, 0},
        {"UpgradeFactory", "CapacityIncrease=5;CostIncrease=1;Monthly_Cost=3;Lease_Amount=9", "2", false, 0},
        {"UpgradeFactory", "", "2", false, 0},
        {"MajorStrike", "6 OR 1=1", "1.2", false, 0},
        // An older save's empty statement counts only with an amount above 0 in Costs.
        {"LOCOneTime", "", "", false, 0, 0},
        // The older statement's amount is digits alone: a sign makes it no amount.
        {"LOCOneTime", "UPDATE CompanyList SET LOC_BALANCE = LOC_BALANCE - -5 WHERE ID = 0", "", false, 0},
        // Good entries after the refused ones still run.
        {"LOCOneTime", "250", "", true, 250},
        {"LOCOneTime", "UPDATE CompanyList SET LOC_BALANCE = LOC_BALANCE - 100  WHERE ID = 0 ", "", true, 100},
        // A single digit is an amount too.
        {"LOCOneTime", "UPDATE CompanyList SET LOC_BALANCE = LOC_BALANCE - 7 WHERE ID = 0", "", true, 7},
        {"LOCOneTime", "", "", true, 1, 1},
        {"UpgradeFactory", "CapacityIncrease=5;CostIncrease=1;Monthly_Cost=3", "2", true, 0},
        {"MajorStrike", "6", "1.200000", true, 0},  // the administration's strike ends
        {"SomethingElse", "x", "y", true, 0},  // an unknown kind only posts its memo
    };
    int id = 0;
    for (const auto& c : cases) {
        ++id;
        gd->run("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, Memo, MemoHeader, MemoBody, "
                "MemoImportant, MemoType, News, NewsHeader, NewsBody, NewsImportant, NewsImage, CompanyID, "
                "OtherInfo, Costs) VALUES (?, ?, 6, 1901, ?, 1, ?, 'body', 1, 0, 1, ?, 'news', 0, 'press.png', 0, ?, "
                "?)",
                {id, c.type, c.action, "entry " + std::to_string(id), "news " + std::to_string(id), c.otherInfo,
                 c.costs});
    }
    gd->newsItems.clear();
    gd->delayedActions(6, 1901);

    int balance = 1000;
    id = 0;
    for (const auto& c : cases) {
        ++id;
        EXPECT_EQ(memos("entry " + std::to_string(id)), c.runs ? "1" : "0") << c.type << " " << c.action;
        bool news = false;
        for (const auto& n : gd->newsItems) news |= n.headline == "news " + std::to_string(id);
        EXPECT_EQ(news, c.runs) << c.type << " " << c.action;
        balance -= c.balanceDrop;
    }
    // Each entry's news item is of type 0, dated the month of the call, with the entry's text and picture.
    for (const auto& n : gd->newsItems)
        if (n.headline.rfind("news ", 0) == 0)
            EXPECT_EQ(std::to_string(n.type) + " " + std::to_string(n.turn) + "/" + std::to_string(n.year) + " " +
                          n.body + " " + n.image,
                      "0 6/1901 news press.png")
                << n.headline;
    // 1000 - 250 - 100 - 7 - 1
    EXPECT_EQ(value("SELECT LOC_BALANCE FROM CompanyList WHERE ID = 0"), std::to_string(balance));
    EXPECT_EQ(factory("MaxCarsInProduction || ' ' || Built_Cost || ' ' || Monthly_Cost"), "15 1001 3");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ID = 0"), "1");
    EXPECT_EQ(value("SELECT ADMIN_MORAL FROM CompanyList WHERE ID = 0"), "100");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Strike WHERE Type = 6 AND CompanyID = 0 AND Strike = 0"), "1");
    EXPECT_TRUE(logged("refused"));
}

TEST_F(DelayedActions, TheEndOfAWarGivesEachMunitionsFactoryStillAtWarOneFreshLine) {
    const std::string home = value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 2");
    const std::string abroad = value("SELECT City_ID FROM CitiesInfo WHERE City_COUNTRY <> '" + home + "' LIMIT 1");
    ASSERT_FALSE(abroad.empty());
    const std::string ownFactory = factory("Factory_ID");
    // The home country's cities: one at war, one under a government of 1.5 (a save may hold a
    // fraction there). Only a government below 1 is restored to 1; 1.5 stays.
    const std::string neighbour =
        value("SELECT City_ID FROM CitiesInfo WHERE City_COUNTRY = '" + home + "' AND City_ID <> 2 LIMIT 1");
    ASSERT_FALSE(neighbour.empty());
    const struct {
        std::string city;
        const char* government;
        const char* after;
    } cities[] = {{"2", "-1", "1"}, {neighbour, "1.5", "1.5"}};
    for (const auto& c : cities)
        gd->exec("UPDATE CitiesInfo SET City_GOVERN = " + std::string(c.government) + " WHERE City_ID = " + c.city);
    gd->exec("UPDATE FactoryInfo SET MunitionsProduction = 1 WHERE Factory_ID = " + ownFactory);
    gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, MunitionsProduction) VALUES (900, 1, " +
             abroad + ", 1)");
    // A worn munitions line in each factory and a car line abroad.
    gd->exec("INSERT INTO CarManufactor (Company_ID, City_ID, Factory_ID, Car_ID, Chassis_ID, Engine_ID, Gearbox_ID, "
             "Current_Employees, Max_Employees, Moral, Lines) VALUES (0, 2, " + ownFactory +
             ", -1, -1, -1, -1, 50, 60, 20, 0), (1, " + abroad + ", 900, -1, -1, -1, -1, 70, 80, 30, 0), (1, " +
             abroad + ", 900, 5, 1, 2, 3, 90, 90, 80, 2)");
    gd->run("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, Memo, News, CompanyID) VALUES "
            "(1, 'EndRandomWar', 6, 1901, ?, 0, 0, -1)",
            {home});
    gd->newspaperGlow = false;
    gd->delayedActions(6, 1901);

    for (const auto& c : cities)
        EXPECT_EQ(value("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID = " + c.city), c.after) << c.government;
    EXPECT_EQ(factory("MunitionsProduction"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Factory_ID = " + ownFactory), "0");
    EXPECT_EQ(value("SELECT group_concat(Company_ID || ' ' || City_ID || ' ' || Car_ID || ' ' || Chassis_ID || ' ' || "
                    "Engine_ID || ' ' || Gearbox_ID || ' ' || Manu_Req || ' ' || Current_Employees || ' ' || "
                    "Max_Employees || ' ' || CurrentMonth_Build || ' ' || MaxMonth_Build || ' ' || Last_YearBuild || "
                    "' ' || Last_MonthBuild || ' ' || Unit_Cost || ' ' || Wages || ' ' || Moral || ' ' || Reserve || "
                    "' ' || Lines || ' ' || Speed) FROM CarManufactor WHERE Factory_ID = 900"),
              "1 " + abroad + " -1 -1 -1 -1 -1 200 200 -1 -1 0 0 -1 0 100 0 0 0.0");
    EXPECT_TRUE(gd->newspaperGlow);
}

TEST_F(DelayedActions, ARefitIsPendingOnlyWhileItsEntryLiesAfterTheCurrentMonth) {
    gd->currentTurn = 6;
    gd->currentYear = 1901;
    struct Case {
        const char* what;
        const char* type;
        int turn, year;
        const char* car;
        bool pending;
    } cases[] = {
        {"a refit next month", "RefitModel", 7, 1901, "7", true},
        {"a replacement next year", "replaceKillScrap", 1, 1902, "7", true},
        {"a refit this month", "RefitModel", 6, 1901, "7", false},
        {"a refit last year", "RefitModel", 12, 1900, "7", false},
        {"another kind of entry", "FactoryResize", 7, 1901, "7", false},
        {"another car's refit", "RefitModel", 7, 1901, "8", false},
    };
    for (const Case& c : cases) {
        gd->exec("DELETE FROM DelayedActions");
        gd->run("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, OtherInfo) VALUES (1, ?, ?, ?, ?, '9')",
                {c.type, c.turn, c.year, c.car});
        EXPECT_EQ(gd->checkRefitDelay("7"), c.pending) << c.what;
    }
    gd->exec("DROP TABLE DelayedActions");
    EXPECT_FALSE(gd->checkRefitDelay("7")) << "a database error";
}

}  // namespace
