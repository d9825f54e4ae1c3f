// A month end is one unit: a failing step rolls the whole month back (money, stock and
// calendar as they were, no autosave) and the program goes on. What a month end leaves on a
// save: the bankruptcy screen, and a production disruption over with its month.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/testing/DataFixture.h"
#include "os/Portability.h"
#include "turn/GameDataMonthEndServices.h"
#include "turn/MonthEnd.h"
#include "turn/tests/RecordingMonthServices.h"

namespace turn {
namespace {

TEST(MonthEndUnit, AFailingStepRollsTheMonthBackAndStopsTheRun) {
    struct Case {
        const char* failOn;
        const char* throwOn;
        int failingStep;
    };
    const Case cases[] = {
        {"makeExpenditures", "", 7},
        {"", "etVehicleSales", 5},
        {"processCreditRating", "", 12},
        {"advanceTurn", "", 13},
        {"autoSet(2)", "", 14},
        {"", "generatePreDesignedCarSliders", 1},
    };
    for (const Case& c : cases) {
        RecordingMonthServices s;
        s.year = 1950;
        s.turn = 9;  // closes September of a sixth year: the slider refresh runs after step 1
        s.failOn = c.failOn;
        s.throwOn = c.throwOn;
        s.monthsToRun = 5;
        MonthEnd m(s);
        EXPECT_EQ(m.runAll(), MonthEnd::Outcome::Failed) << c.failOn << c.throwOn;
        EXPECT_EQ(m.failure.rfind("step " + std::to_string(c.failingStep) + ":", 0), 0u) << m.failure;
        EXPECT_EQ(s.rollbacks, 1);
        EXPECT_EQ(s.commits, 0);
        EXPECT_EQ(s.count("autosaveIfDue"), 0);
        if (c.failingStep < 13) { EXPECT_EQ(s.count("generateHTMLReport"), 0); }
        EXPECT_EQ(s.turn, 9);
        EXPECT_EQ(s.monthsToRun, 0);
        EXPECT_FALSE(m.monthOpen());
    }
}

// The report pages are files with their own error pages; a database error while they are
// written does not undo the month, unless the write that failed made the database undo it (a
// full disk): then the month fails, and the player is told what to do in place of the error.
TEST(MonthEndUnit, AReportErrorKeepsTheMonthUnlessTheDatabaseUndidIt) {
    for (const bool undone : {false, true}) {
        SCOPED_TRACE(undone ? "the month undone" : "the month intact");
        RecordingMonthServices s;
        s.failOn = "generateHTMLReport";
        s.intact = !undone;
        s.advice = undone ? "Free space in /var/tmp." : "";
        MonthEnd m(s);
        EXPECT_EQ(m.runAll(), undone ? MonthEnd::Outcome::Failed : MonthEnd::Outcome::ToOffice);
        EXPECT_EQ(s.commits, undone ? 0 : 1);
        EXPECT_EQ(s.rollbacks, undone ? 1 : 0);
        EXPECT_EQ(m.failure, undone ? "step 13: Free space in /var/tmp." : "");
    }
}

// "Fin: " gives the processor milliseconds of the turn timer, counted from where the timer
// started (the month-end screen's making): a wait without work adds nothing to it.
TEST(MonthEndUnit, TheFinLineCountsProcessorTimeFromTheTurnTimersStart) {
    struct SlowPages : RecordingMonthServices {
        bool generateHTMLReportPart() override {
            RecordingMonthServices::generateHTMLReportPart();
            os::sleepMilliseconds(300);
            return true;
        }
    } s;
    std::vector<std::string> log;
    LogSink previous = setLogSink([&](const std::string& line) { log.push_back(line); });
    MonthEnd m(s);
    m.turnTimerStartMs = MonthEnd::processorMs() - 5000;
    EXPECT_EQ(m.runAll(), MonthEnd::Outcome::ToOffice);
    setLogSink(previous);
    long long fin = -1;
    for (const std::string& line : log) {
        if (line.rfind("Fin: ", 0) == 0) fin = std::stoll(line.substr(5));
    }
    EXPECT_GE(fin, 5000);
    EXPECT_LT(fin, 5250) << "the pages' wait is not processor time";
}

// A month end left half way (the screen closed mid-turn) keeps nothing.
TEST(MonthEndUnit, LeavingMidMonthRollsBack) {
    RecordingMonthServices s;
    {
        MonthEnd m(s);
        m.start();
        for (int i = 0; i < 8; ++i) m.runNextStep();
    }
    EXPECT_EQ(s.rollbacks, 1);
    EXPECT_EQ(s.commits, 0);
}

// On the real save database: a step that logs a database error late in the month.
class FailingCreditRating : public GameDataMonthEndServices {
public:
    using GameDataMonthEndServices::GameDataMonthEndServices;
    bool fail = true;
    std::string label = "processCreditRating";
    void processCreditRating() override {
        if (!fail) return GameDataMonthEndServices::processCreditRating();
        gd_.guarded(label, [&] { gd_.run("UPDATE NoSuchTable SET Rating = 1", {}); });
    }
};

class MonthEndOnSave : public DataFixture {
protected:
    // Every money and stock column that the month moves, as one text.
    std::string digest() {
        std::string d;
        for (const char* sql :
             {"SELECT group_concat(ID || ':' || FUNDS_ONHAND || ':' || INCOME_TURN || ':' || COST_TOTAL_TURN, ';') "
              "FROM (SELECT * FROM CompanyList ORDER BY ID)",
              "SELECT group_concat(Index_ID || ':' || Reserve || ':' || CurrentMonth_Build, ';') FROM "
              "(SELECT * FROM CarManufactor ORDER BY Index_ID)",
              "SELECT group_concat(Index_ID || ':' || Sold_This_Month, ';') FROM (SELECT * FROM CarDistro ORDER BY "
              "Index_ID)",
              "SELECT group_concat(GameInfo_Data, ';') FROM GameInfo WHERE GameInfo_Varible IN ('Current_Year', "
              "'Current_Turn')"})
            d += value(sql) + "|";
        return d;
    }
};

TEST_F(MonthEndOnSave, AFailedMonthLeavesMoneyStockAndCalendarAndMakesNoAutosave) {
    ASSERT_TRUE(makeGame("Unit", 1950, 1));
    ASSERT_TRUE(gd->officeTurnJumper("11", "1950"));  // the month end into December autosaves
    const std::string before = digest();
    const std::string autosave = user + "SaveGames/Autosave_Unit.db";
    std::remove(autosave.c_str());
    FailingCreditRating services(*gd);
    MonthEnd month(services);
    EXPECT_EQ(month.runAll(), MonthEnd::Outcome::Failed);
    EXPECT_EQ(digest(), before);
    EXPECT_EQ(gd->getCurrentTurn(true), 11);
    EXPECT_EQ(gd->getCurrentYear(true), 1950);
    EXPECT_FALSE(os::fileExists(autosave));
    EXPECT_TRUE(logged("The month end failed in step 12"));
    EXPECT_EQ(gd->monthsToRun, 0);

    // The same month without the fault goes through, moves the world and autosaves.
    services.fail = false;
    log.clear();
    EXPECT_EQ(month.runAll(), MonthEnd::Outcome::ToOffice) << month.failure;
    EXPECT_NE(digest(), before);
    EXPECT_EQ(gd->getCurrentTurn(true), 12);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'Current_Turn'"), "12");
    EXPECT_TRUE(os::fileExists(autosave));
    EXPECT_FALSE(logged("Exception Occured"));
}

// A month rolled back while the screen's part runs are half done leaves none of them pending:
// the next month's breakdown and report set start again from their first parts.
TEST_F(MonthEndOnSave, AMonthRolledBackPartWayLeavesNoPartRunPending) {
    ASSERT_TRUE(makeGame("Parts", 1950, 1));
    turn::GameDataMonthEndServices services(*gd);
    services.beginMonth();
    ASSERT_FALSE(gd->etMonthlyBreakdownPart(1950, 0));
    ASSERT_FALSE(gd->generateHTMLReportPart());
    services.rollbackMonth();
    int breakdownParts = 1;
    while (!gd->etMonthlyBreakdownPart(1950, 0)) ++breakdownParts;
    EXPECT_EQ(breakdownParts, 3);
    int reportParts = 1;
    while (!gd->generateHTMLReportPart()) ++reportParts;
    gd->abandonPartRuns();
    int wholeSet = 1;
    while (!gd->generateHTMLReportPart()) ++wholeSet;
    EXPECT_EQ(reportParts, wholeSet);
}

// An operation whose error line has a head of its own, not "Exception Occured", fails the
// month all the same.
TEST_F(MonthEndOnSave, AnErrorLoggedUnderAHeadOfItsOwnFailsTheMonth) {
    ASSERT_TRUE(makeGame("Unit", 1950, 1));
    FailingCreditRating services(*gd);
    services.label = "\nException Transporting Cars \n";
    MonthEnd month(services);
    EXPECT_EQ(month.runAll(), MonthEnd::Outcome::Failed);
    EXPECT_TRUE(logged("\nException Transporting Cars \nfile: "));
    EXPECT_FALSE(logged("Exception Occured Transporting")) << "the head is logged as given";
    EXPECT_EQ(gd->getCurrentTurn(true), 1);
}

// A player in deficit for the seventh month in a row ends the month on the bankruptcy screen.
TEST_F(MonthEndOnSave, TheSeventhMonthInDeficitEndsOnTheBankruptcyScreen) {
    ASSERT_TRUE(makeGame("Broke", 1950, 1));
    gd->run("UPDATE CompanyList SET FUNDS_ONHAND = -1000000000000, LOC_MAX = 0, LOC_BALANCE = 0, FLAGS = 6 WHERE ID = 0",
            {});
    gd->run("DELETE FROM StockOwnership WHERE CompanyID = 0", {});
    GameDataMonthEndServices services(*gd);
    MonthEnd month(services);
    EXPECT_EQ(month.runAll(), MonthEnd::Outcome::ToBankrupt) << month.failure;
    EXPECT_EQ(value("SELECT ACTIVE || ':' || FLAGS FROM CompanyList WHERE ID = 0"), "-1:7");
    EXPECT_FALSE(logged("Exception Occured"));
}

// A production disruption cuts the player's lines in its own month only: there a line builds
// its planned amount times (0.2 + 0.5 u), u the line's draw, and once the month end has run
// it builds the whole amount again.
TEST_F(MonthEndOnSave, AProductionDisruptionCutsOnlyTheBuildOfItsOwnMonth) {
    ASSERT_TRUE(makeGame("Cut", 1950, 1));
    // A bare line of the player's planned at 100 and built, kept out of the month end.
    auto build = [&] {
        gd->run("INSERT INTO CarManufactor (Index_ID, Company_ID, Lines) VALUES (900, 0, 1)", {});
        ProductionLineRecord line;
        line.indexId = 900;
        line.monthBuild = 100;
        gd->buildPlayerCarsForMonth(line);
        const double built = std::stod(value("SELECT CurrentMonth_Build FROM CarManufactor WHERE Index_ID = 900"));
        gd->run("DELETE FROM CarManufactor WHERE Index_ID = 900", {});
        return built;
    };
    gd->randomCompanyEvent(6, 1, 1950);
    // Seed 5 draws 953453411 first: u = 953453411.5 / 2^32 = 0.2219932, so 100 x 0.3109966.
    gd->random().seed(5);
    EXPECT_NEAR(build(), 31.0997, 1e-4);
    GameDataMonthEndServices services(*gd);
    MonthEnd month(services);
    ASSERT_EQ(month.runAll(), MonthEnd::Outcome::ToOffice) << month.failure;
    EXPECT_EQ(build(), 100);
}

// The month's one-shots end with the month: the takeover bid and the magazine are cleared and
// the acquisition cool-down is lowered by one while above 0, never below it.
TEST_F(MonthEndOnSave, TheAcquisitionCoolDownCountsDownToZeroAndStays) {
    ASSERT_TRUE(makeGame("Cool", 1950, 1));
    GameDataMonthEndServices services(*gd);
    const int rows[][2] = {{2, 1}, {1, 0}, {0, 0}};
    for (const auto& row : rows) {
        gd->acquisitionCoolDownTime = row[0];
        gd->takeOverBids = gd->magazineWrittenThisMonth = true;
        services.clearMonthOneShots();
        EXPECT_EQ(gd->acquisitionCoolDownTime, row[1]) << row[0];
        EXPECT_FALSE(gd->takeOverBids);
        EXPECT_FALSE(gd->magazineWrittenThisMonth);
    }
}

// The month's design and fleet contract income starts again from 0 for every company that has not
// ended (ACTIVE above -1); an ended company's figures stay as they were.
TEST_F(MonthEndOnSave, TheMonthsDesignAndContractIncomeStartsFromNothingForEveryCompanyNotEnded) {
    ASSERT_TRUE(makeGame("Income", 1950, 1));
    GameDataMonthEndServices services(*gd);
    const std::string columns =
        "INCOME_DESIGN || ' ' || INCOME_CHASSIS || ' ' || INCOME_ENGINE || ' ' || INCOME_GEARBOX || ' ' || "
        "INCOME_CIVCONTRACTS || ' ' || INCOME_MILCONTRACTS";
    const struct {
        int id, active;
        const char* after;
    } rows[] = {
        {0, 1, "0 0 0 0 0 0"},
        {1, 0, "0 0 0 0 0 0"},  // a marque owned by another company
        {2, -1, "11 12 13 14 15 16"},
        {3, -3, "11 12 13 14 15 16"},
    };
    for (const auto& r : rows) {
        ASSERT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ID = " + std::to_string(r.id)), "1") << r.id;
        gd->exec("UPDATE CompanyList SET ACTIVE = " + std::to_string(r.active) +
                 ", INCOME_DESIGN = 11, INCOME_CHASSIS = 12, INCOME_ENGINE = 13, INCOME_GEARBOX = 14, "
                 "INCOME_CIVCONTRACTS = 15, INCOME_MILCONTRACTS = 16 WHERE ID = " + std::to_string(r.id));
    }
    services.clearMonthDesignIncome();
    for (const auto& r : rows)
        EXPECT_EQ(value("SELECT " + columns + " FROM CompanyList WHERE ID = " + std::to_string(r.id)), r.after)
            << "company " << r.id << ", ACTIVE " << r.active;
}

// The month's turn events read from a file of the test's own.
class ScriptedTurnEvents : public GameDataMonthEndServices {
public:
    using GameDataMonthEndServices::GameDataMonthEndServices;
    std::string file;
    std::optional<std::string> readTurnEventsFile() override { return file; }
};

// A war the turn events bring to the player's city offers the player its war choice in that
// month end, a government turned restricted there sends the memo that the war is over, and
// peace tells nothing; each is told once, not again the next month, whose turn brings nothing.
TEST_F(MonthEndOnSave, AWarOrARestrictionInThePlayersCityIsToldOnce) {
    ASSERT_TRUE(makeGame("War", 1950, 1));
    gd->randomHistory = 0;
    services->words[1732] = "War over";
    const std::string hq = value("SELECT HQ_ID FROM CompanyList WHERE ID = 0");
    ASSERT_TRUE(gd->getBranch(0, hq) != 0 || gd->getFactory(hq) != 0);
    const struct {
        const char* government;
        const char* told;  // war choices offered, memos that the war is over
    } rows[] = {{"-1", "1 0"}, {"0", "0 1"}, {"1", "0 0"}};
    ScriptedTurnEvents turnEvents(*gd);
    MonthEnd month(turnEvents);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.government);
        gd->run("DELETE FROM ActionChoices", {});
        gd->run("DELETE FROM Memos", {});
        const int next = gd->getCurrentTurn(true) + 1;
        ASSERT_LT(next, 12) << "both months fall in this year";
        // The next month has a turn of its own, so that month end reads the notices again.
        turnEvents.file = "<Evts><year y=\"" + std::to_string(gd->getCurrentYear(true)) + "\"><turn t=\"" +
                          std::to_string(next) + "\"><WorldEvts><cityChange id=\"" + hq + "\" gov=\"" +
                          row.government + "\"/></WorldEvts></turn><turn t=\"" + std::to_string(next + 1) +
                          "\"/></year></Evts>";
        auto told = [&] {
            return value("SELECT COUNT(*) FROM ActionChoices WHERE Type = 1002 AND CompID = 0") + " " +
                   value("SELECT COUNT(*) FROM Memos WHERE Type = 8 AND CompanyID = 0 AND Headline = 'War over'");
        };
        ASSERT_EQ(month.runAll(), MonthEnd::Outcome::ToOffice) << month.failure;
        EXPECT_EQ(value("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID = " + hq), row.government);
        EXPECT_EQ(told(), row.told);
        // The player has seen the choice: a second war notice would offer another.
        gd->run("UPDATE ActionChoices SET New = 0", {});
        ASSERT_EQ(month.runAll(), MonthEnd::Outcome::ToOffice) << month.failure;
        EXPECT_EQ(told(), row.told) << "told once";
    }
}

// A game with random history starts with every city at peace: a war that the start month's
// turn events brought to the player's city is not offered at the first month end that has a
// turn. Without random history the city stays at war and the choice is offered there.
TEST_F(MonthEndOnSave, ARandomHistoryStartOffersNoWarChoiceForTheStartMonthsWar) {
    writeFile(media + "General/TurnEvents.xml",
              "<Evts><year y=\"1951\"><turn t=\"1\"><WorldEvts><cityChange id=\"2\" gov=\"-1\"/></WorldEvts>"
              "</turn><turn t=\"2\"/></year></Evts>");
    const struct {
        int randomHistory;
        const char* government;  // of the headquarters city once the company is founded
        const char* offered;     // war choices at the first month end
    } rows[] = {{0, "-1", "1"}, {1, "1", "0"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.randomHistory);
        NewGameOptions options;
        options.RandomHistory = row.randomHistory;
        ASSERT_TRUE(makeGame("Start" + std::to_string(row.randomHistory), 1951, 1, options));
        ASSERT_EQ(value("SELECT HQ_ID FROM CompanyList WHERE ID = 0"), "2");
        EXPECT_EQ(value("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID = 2"), row.government);
        // The month's random history draws no events of its own.
        gd->random().seed(seedWhere([](RandomGenerator& r) { return r.nextIntUpTo(5) != 0; }));
        GameDataMonthEndServices monthServices(*gd);
        MonthEnd month(monthServices);
        ASSERT_EQ(month.runAll(), MonthEnd::Outcome::ToOffice) << month.failure;
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices WHERE Type = 1002 AND CompID = 0"), row.offered);
    }
}

}  // namespace
}  // namespace turn
