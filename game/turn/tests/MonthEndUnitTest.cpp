// A month end is one unit: a failing step rolls the whole month back (money, stock and
// calendar as they were, no autosave) and the program goes on. What a month end leaves on a
// save: the bankruptcy screen, and a production disruption over with its month.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/testing/DataFixture.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteStatement.h"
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
    // The city charts' table row by row, rowids included.
    std::vector<std::string> charts() {
        return column("SELECT rowid || '/' || CompanyID || '/' || CarID || '/' || quote(CityID) || '/' || quote(Sales) || "
                      "'/' || quote(Units) || '/' || Turn FROM MonthlyAutoBreakdownForCityCharts ORDER BY rowid;");
    }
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
    // The fiscals, the vehicles, the city charts' plan and their new rows (a new game has no
    // rows of a year back to rewrite).
    int breakdownParts = 1;
    while (!gd->etMonthlyBreakdownPart(1950, 0)) ++breakdownParts;
    EXPECT_EQ(breakdownParts, 4);
    int reportParts = 1;
    while (!gd->generateHTMLReportPart()) ++reportParts;
    gd->abandonPartRuns();
    int wholeSet = 1;
    while (!gd->generateHTMLReportPart()) ++wholeSet;
    EXPECT_EQ(reportParts, wholeSet);
}

// The city charts' month copied part by part writes the very rows of the copy in one go,
// rowids included, when its rewrites take several parts; one left part way through them with
// the month rolled back is dropped, and the copy after it starts from its first part.
TEST_F(MonthEndOnSave, ACityChartCopyInPartsIsTheWholeCopy) {
    ASSERT_TRUE(makeGame("ChartParts", 1950, 1));
    gd->exec("DELETE FROM CarDistro;");
    gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts;");
    // 3000 offers. Of the key twelve back: a row of each of the first 2800 offers' keys, every
    // fifth of another vehicle (its company and city alike), with gaps between their rowids
    // that end runs; and two rows of a city of text, which go. The last 200 offers are new rows.
    gd->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
             "INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, SellPrice, Sold_This_Month) "
             "SELECT i, i % 7, i % 50, i, 900 + i % 40, 100 + i, i % 9 FROM n;");
    gd->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2800) "
             "INSERT INTO MonthlyAutoBreakdownForCityCharts (rowid, CompanyID, CarID, CityID, Sales, Units, Turn) "
             "SELECT 3 * i + 1000 * (i / 700), i % 7, 900 + i % 40 + CASE WHEN i % 5 = 0 THEN 100 ELSE 0 END, i % 50, "
             "1, 1, 23401 FROM n;");
    gd->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (rowid, CompanyID, CarID, CityID, Sales, Units, Turn) VALUES "
             "(20000, 1, 901, 'x', 1, 1, 23401), (20001, 2, 902, 'y', 1, 1, 23401);");
    std::vector<std::string> whole;
    {
        db::Savepoint undone(gd->statement(), "whole");
        gd->etMonthlyBreakdown(1951, 0);
        whole = charts();
        // The month's rows are the offers' copy: the old rows of whole-number keys rewritten in
        // place, the 200 new ones after the largest rowid, the two of a city of text gone.
        EXPECT_EQ(column("SELECT CompanyID || '/' || CarID || '/' || CityID || '/' || Sales || '/' || Units FROM "
                         "MonthlyAutoBreakdownForCityCharts WHERE Turn = 23413 ORDER BY 1;"),
                  column("SELECT Company_ID || '/' || Car_ID || '/' || City_ID || '/' || (Sold_This_Month * SellPrice) || '/' || "
                         "Sold_This_Month FROM CarDistro ORDER BY 1;"));
        std::vector<std::string> rowids;
        for (int i = 1; i <= 2800; ++i) rowids.push_back(std::to_string(3 * i + 1000 * (i / 700)));
        for (int i = 20002; i <= 20201; ++i) rowids.push_back(std::to_string(i));
        EXPECT_EQ(column("SELECT rowid FROM MonthlyAutoBreakdownForCityCharts ORDER BY rowid;"), rowids);
    }
    ASSERT_EQ(whole.size(), 3000u);
    const std::string month = "SELECT COUNT(*) FROM MonthlyAutoBreakdownForCityCharts WHERE Turn = 23413;";
    {
        turn::GameDataMonthEndServices services(*gd);
        services.beginMonth();
        // The fiscals, the vehicles, the plan and the first rewrites.
        for (int i = 0; i < 4; ++i) ASSERT_FALSE(gd->etMonthlyBreakdownPart(1951, 0));
        const int rewritten = std::stoi(value(month));
        EXPECT_GT(rewritten, 0);
        EXPECT_LT(rewritten, 2800);
        services.rollbackMonth();
    }
    ASSERT_EQ(value(month), "0");
    // The fiscals and the vehicles; then the charts, each row written once: 2800 rewritten, 200
    // new and 2 gone (a part that went over rows again would write more).
    ASSERT_FALSE(gd->etMonthlyBreakdownPart(1951, 0));
    ASSERT_FALSE(gd->etMonthlyBreakdownPart(1951, 0));
    const long long before = std::stoll(value("SELECT total_changes();"));
    int parts = 3;
    while (!gd->etMonthlyBreakdownPart(1951, 0)) ++parts;
    EXPECT_EQ(std::stoll(value("SELECT total_changes();")) - before, 3002);
    // The rewrites took more than one part.
    EXPECT_GT(parts, 5);
    EXPECT_EQ(charts(), whole);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MonthlyFiscalsBreakdown WHERE Year = 1951 AND Month = 1;"),
              value("SELECT COUNT(*) FROM CompanyList WHERE ACTIVE > 0;"));
}

// A chart copy whose read back of the month twelve back fails (a month the copy does not hold
// every row of, so it reads those rows from the table) leaves nothing trusted of where rows lie:
// with the month rolled back, the copy run again finds those rows and writes the table the copy
// that never failed writes, the old month's rows rewritten or gone and none left behind.
TEST_F(MonthEndOnSave, AChartCopyWhoseReadBackFailedWritesTheWholeCopyWhenRunAgain) {
    ASSERT_TRUE(makeGame("ChartReadBack", 1950, 1));
    gd->exec("DELETE FROM CarDistro;");
    gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts;");
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, SellPrice, Sold_This_Month) VALUES "
             "(1, 1, 10, 1, 901, 100, 2), (2, 2, 11, 2, 902, 200, 3), (3, 3, 12, 3, 903, 300, 1), "
             "(4, 1, 12, 4, 904, 400, 5);");
    // Twelve back from January 1951 (23401) a row of the first offer's key. Twelve back from
    // February (23402) rows of the first two offers' keys, one of the third's company and city
    // with another vehicle, and one of a city of text: that month's rows the copy does not hold,
    // so it reads them back. A row of a later month stays.
    gd->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (rowid, CompanyID, CarID, CityID, Sales, Units, Turn) VALUES "
             "(1, 1, 901, 10, 1, 1, 23401), (10, 1, 901, 10, 1, 1, 23402), (11, 2, 902, 11, 1, 1, 23402), "
             "(12, 5, 950, 'x', 1, 1, 23402), (13, 3, 999, 12, 1, 1, 23402), (20, 4, 905, 13, 1, 1, 23405);");
    std::vector<std::string> whole;
    {
        db::Savepoint undone(gd->statement(), "whole");
        gd->etMonthlyBreakdown(1951, 0);
        gd->etMonthlyBreakdown(1951, 1);
        whole = charts();
    }
    // February's copy: rows 10 and 11 rewritten in place, 13 taken by the third offer, 12 gone
    // and the fourth offer a new row after January's three new rows (21 to 23).
    ASSERT_EQ(whole, (std::vector<std::string>{"1/1/901/10/200/2/23413", "10/1/901/10/200/2/23414",
                                               "11/2/902/11/600/3/23414", "13/3/903/12/300/1/23414",
                                               "20/4/905/13/1/1/23405", "21/2/902/11/600/3/23413",
                                               "22/3/903/12/300/1/23413", "23/1/904/12/2000/5/23413",
                                               "24/1/904/12/2000/5/23414"}));
    gd->etMonthlyBreakdown(1951, 0);
    {
        sqlite3* connection = gd->database().GetDatabaseHandle();
        // Refuses once the statement that reads the table's company column; the connection's
        // own guard goes back on however the block is left.
        struct Refusal {
            sqlite3* connection;
            int left = 1;
            ~Refusal() { db::SQLiteDatabase::GuardConnection(connection); }
            static int authorize(void* arg, int action, const char* table, const char* column, const char*, const char*) {
                auto* r = static_cast<Refusal*>(arg);
                if (action == SQLITE_READ && r->left > 0 && table && column &&
                    sqlite3_stricmp(table, "MonthlyAutoBreakdownForCityCharts") == 0 && sqlite3_stricmp(column, "CompanyID") == 0) {
                    --r->left;
                    return SQLITE_DENY;
                }
                return SQLITE_OK;
            }
        } refusal{connection};
        turn::GameDataMonthEndServices services(*gd);
        services.beginMonth();
        // The fiscals and the vehicles; then the charts' plan, whose read back is refused.
        ASSERT_FALSE(gd->etMonthlyBreakdownPart(1951, 1));
        ASSERT_FALSE(gd->etMonthlyBreakdownPart(1951, 1));
        ASSERT_EQ(sqlite3_set_authorizer(connection, &Refusal::authorize, &refusal), SQLITE_OK);
        EXPECT_TRUE(gd->etMonthlyBreakdownPart(1951, 1)) << "a failed part ends the copy";
        EXPECT_EQ(refusal.left, 0);
        EXPECT_TRUE(logged("Exception Occured etMonthlyBreakdown"));
        services.rollbackMonth();
    }
    ASSERT_EQ(value("SELECT COUNT(*) FROM MonthlyAutoBreakdownForCityCharts WHERE Turn = 23414;"), "0");
    gd->etMonthlyBreakdown(1951, 1);
    EXPECT_EQ(charts(), whole);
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
