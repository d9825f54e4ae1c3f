// The rivals' racing decisions: the goal score, entering series of each supply kind (a
// series without a displacement limit admits any size), leaving, and the racing-grade tests.
#include <algorithm>

#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class RivalRacing : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->currentYear = 1950;
        gd->currentTurn = 2;
        gd->computeYearFactors();
        sql("DELETE FROM Racing; DELETE FROM EngineInfo");
        // Rival engines: 2,000 cc and 250 hp; 3,000 cc and 260 hp; 1,200 cc and 300 hp (the floor is 200 hp).
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, size_cc, hp, Status, slider_torq, slider_rpm, "
            "slider_eco, yearbuilt, Cylinders, Fueltype, Induction) VALUES "
            "(1, 1, 'Two', 2000, 250, 1, 0.9, 0.9, 0.1, 1948, 'V8', 'Petrol', 'Natural'), "
            "(2, 1, 'Three', 3000, 260, 1, 0.9, 0.9, 0.1, 1948, 'V12', 'Petrol', 'Natural'), "
            "(3, 1, 'Small', 1200, 300, 1, 0.9, 0.9, 0.1, 1948, 'I4', 'Petrol', 'Natural')");
        car(10, 1, 60, 100);
        car(11, 1, 60, 100);
        car(12, 1, 60, 100);
        sql("UPDATE CarInfo SET Engine_ID = Car_ID - 9, Spec_HP = 100 * (Car_ID - 9), Rating_Performance = 50, "
            "isRaceCar = 1, Scroll_TestPerform = 0.8, YearBuilt = 1948, Status = 1");
    }
    RacingSeriesRecord series(int id, int supply, int limit, const std::string& cylinders = "-1") {
        RacingSeriesRecord s;
        s.id = id;
        s.supply = supply;
        s.cartype = "-1";
        s.ccrestrict = limit;
        s.funding = 1.0f;
        s.start = 3;
        s.end = 10;
        s.cylinderRestriction = cylinders;
        s.fuelRestriction = "-1";
        s.inductionRestriction = "-1";
        return s;
    }
    // Seeds the game's generator so that an entry's go-on draw (right after the slider's draw: the
    // marque is the database's draw) passes.
    void seedEntry() {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            probe.nextInt();
            if (probe.nextIntUpTo(100) < 50) {
                gd->random().seed(seed);
                return;
            }
        }
    }
    // Vehicle 1 of the rival as a race car with engine 2 (3,000 cc, under a 3,500 cc limit), rated 40.
    void raceCarOne() {
        car(1, 1, 60, 100);
        sql("UPDATE CarInfo SET Engine_ID = 2, Spec_HP = 300, Rating_Performance = 40, isRaceCar = 1, "
            "Scroll_TestPerform = 0.8, YearBuilt = 1948, Status = 1 WHERE Car_ID = 1");
    }
    // Last year's income and costs, the cash, and an entry in series 7 at slider 0.5 with 1,000 of funding.
    void updateEntry(long long income, long long expenses, long long funds) {
        sql("DELETE FROM YearlyFiscalsBreakdown; INSERT INTO YearlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) "
            "VALUES (1, 1949, " + std::to_string(income) + ", " + std::to_string(expenses) + ")");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(funds) + " WHERE ID = 1");
        sql("DELETE FROM RacingBudget; INSERT INTO RacingBudget (IndexID, Series, CompID, FundingSlider, Funding, "
            "CarID, EngineID) VALUES (1, 7, 1, 0.5, 1000, 0, 0)");
    }
    // Seeds so that the first money draw of a call gives below (or not below) the bound.
    void seedDraw(bool below, std::uint32_t bound) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if ((probe.nextIntUpTo(100) < bound) == below) {
                gd->random().seed(seed);
                return;
            }
        }
    }
};

TEST_F(RivalRacing, TheGoalScoreFollowsTheCompanysMoney) {
    struct Case {
        long long funds, c0, i0, c1, i1;
        bool races;
        float score;
    } cases[] = {
        {100, 100, 120, 100, 120, false, 3.5f},  // growing and not racing
        {100, 100, 120, 100, 120, true, 0.0f},   // the same while racing
        {100, 100, 131, 100, 131, true, 3.5f},   // thriving, racing or not
        {100, 100, 90, 100, 90, true, 3.5f},     // losing while racing
        {100, 100, 90, 100, 90, false, 0.0f},
        {0, 100, 131, 100, 131, false, 0.0f},    // no money on hand
        // Each bound on costs of 1,000, the year's and the month's income each at it while the other is past it.
        {100, 1000, 1151, 1000, 1151, false, 3.5f},  // growing: above 1.15 x 1,000 in both
        {100, 1000, 1150, 1000, 1151, false, 0.0f},
        {100, 1000, 1151, 1000, 1150, false, 0.0f},
        {100, 1000, 1301, 1000, 1301, true, 3.5f},   // thriving: above 1.3 x 1,000 in both
        {100, 1000, 1300, 1000, 1301, true, 0.0f},
        {100, 1000, 1301, 1000, 1300, true, 0.0f},
        {100, 1000, 919, 1000, 919, true, 3.5f},     // losing: below 0.92 x 1,000 in both
        {100, 1000, 920, 1000, 919, true, 0.0f},
        {100, 1000, 919, 1000, 920, true, 0.0f},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM RacingBudget");
        if (c.races) sql("INSERT INTO RacingBudget (IndexID, Series, CompID) VALUES (1, 9, 1)");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(c.funds) + ", COST_TOTAL_LASTYEAR = " +
            std::to_string(c.c0) + ", INCOME_LASTYEAR = " + std::to_string(c.i0) + ", COST_TOTAL_LASTTURN = " +
            std::to_string(c.c1) + ", INCOME_LASTTURN = " + std::to_string(c.i1) + " WHERE ID = 1");
        EXPECT_EQ(gd->aiRacingGoalData(1), c.score) << c.i0 << " " << c.i1 << " " << c.races;
    }
}

TEST_F(RivalRacing, ARivalEntersWithItsBestFitDesign) {
    gd->establishingRivals = true;  // the new game's set-up passes the money test
    const float ceiling = static_cast<float>(gd->racingBudgetRange(1.0f).second);
    auto typed = [&](const char* type) {
        RacingSeriesRecord s = series(1, 1, 2500);
        s.cartype = type;
        return s;
    };
    struct Case {
        RacingSeriesRecord s;
        const char* design;  // CarID | EngineID
    } cases[] = {
        // Vehicles with an engine of 1,250 to 2,500 cc: vehicle 10 (2,000 cc).
        {series(1, 1, 2500), "10|"},
        // Engines of 2,550 to 3,000 cc: engine 2.
        {series(2, 2, 3000), "|2"},
        // No limit: the strongest engine whatever its size; a limit of 0 cc is a limit no engine meets.
        {series(3, 2, -1), "|3"},
        {series(4, 1, 0), nullptr},
        // A cylinder restriction nobody meets: no entry; an empty one admits only an empty text.
        {series(5, 2, -1, "W16"), nullptr},
        {series(5, 2, -1, ""), nullptr},
        {series(5, 2, 3000, "V12"), "|2"},
        {series(6, 3, 2500), "|"},
        // The vehicle type: the fixture's vehicles are 'Sedan'; an empty type admits only an empty type.
        {typed("Sedan"), "10|"},
        {typed("Coupe"), nullptr},
        {typed(""), nullptr},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM RacingBudget");
        std::int64_t total = 1000;
        seedEntry();
        gd->aiStartFundRacing(1, c.s, 0.0f, total, 0);
        if (!c.design) {
            EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), "0");
            EXPECT_EQ(total, 1000);
            continue;
        }
        // An aggression of 0 gives the slider 0.05; the funding is the ceiling x 0.05, added to the total.
        // The table was empty, so the entry is row 1.
        const float funding = ceiling * 0.05f;
        EXPECT_EQ(value("SELECT IndexID || '|' || CarID || '|' || EngineID || '|' || FundingSlider || '|' || Marque || "
                        "'|' || TeamName || '|' || StartMonth || '|' || DeathMonth FROM RacingBudget"),
                  "1|" + std::string(c.design) + "|0.05|Rival Works|Rival Works|3|10")
            << c.s.id;
        EXPECT_NEAR(std::stod(value("SELECT Funding FROM RacingBudget")), funding, 1e-3) << c.s.id;
        EXPECT_EQ(total, static_cast<std::int64_t>(1000.0f + funding)) << c.s.id;
    }
    // A prepared design of id 1, the first id there is, is entered as it is, outside any window.
    car(1, 1, 60, 100);
    for (const auto& [s, design] : {std::pair{series(7, 1, 2500), "1|"}, {series(8, 2, 3000), "|1"}}) {
        sql("DELETE FROM RacingBudget");
        std::int64_t total = 1000;
        seedEntry();
        gd->aiStartFundRacing(1, s, 0.0f, total, 1);
        EXPECT_EQ(value("SELECT CarID || '|' || EngineID FROM RacingBudget"), design) << s.id;
    }
    // An entered engine must pass 2 x 1950 - 3700 = 200 hp: at 201 it does, at 200 not, for an engine
    // series (engine 2) as for the engine of a vehicle (vehicle 10 with engine 1).
    const struct {
        RacingSeriesRecord s;
        int engine, hp;
        const char* design;  // "" for no entry
    } floors[] = {{series(2, 2, 3000), 2, 201, "|2"}, {series(2, 2, 3000), 2, 200, ""},
                  {series(1, 1, 2500), 1, 201, "10|"}, {series(1, 1, 2500), 1, 200, ""}};
    // An engine series takes engines from 0.85 of its limit: 2,550 cc of 3,000 is in, 2,549 not.
    for (const auto& [size, design] : {std::pair{2550, "|2"}, {2549, ""}}) {
        sql("DELETE FROM RacingBudget; UPDATE EngineInfo SET size_cc = " + std::to_string(size) + " WHERE Engine_ID = 2");
        std::int64_t total = 1000;
        seedEntry();
        gd->aiStartFundRacing(1, series(2, 2, 3000), 0.0f, total, 0);
        EXPECT_EQ(value("SELECT IFNULL(MAX(CarID || '|' || EngineID), '') FROM RacingBudget"), design) << size;
    }
    sql("UPDATE EngineInfo SET size_cc = 3000 WHERE Engine_ID = 2");
    // A vehicle series takes engines from half its limit: 1,250 cc of 2,500 is in, 1,249 not.
    for (const auto& [size, design] : {std::pair{1250, "10|"}, {1249, ""}}) {
        sql("DELETE FROM RacingBudget; UPDATE EngineInfo SET size_cc = " + std::to_string(size) + " WHERE Engine_ID = 1");
        sql("UPDATE CarInfo SET Status = 0 WHERE Car_ID = 1");
        std::int64_t total = 1000;
        seedEntry();
        gd->aiStartFundRacing(1, series(1, 1, 2500), 0.0f, total, 0);
        EXPECT_EQ(value("SELECT IFNULL(MAX(CarID || '|' || EngineID), '') FROM RacingBudget"), design) << size;
    }
    sql("UPDATE EngineInfo SET size_cc = 2000 WHERE Engine_ID = 1; UPDATE CarInfo SET Status = 1 WHERE Car_ID = 1");
    for (const auto& f : floors) {
        sql("DELETE FROM RacingBudget; UPDATE EngineInfo SET hp = CASE Engine_ID WHEN 1 THEN 250 WHEN 2 THEN 260 ELSE "
            "300 END");
        sql("UPDATE EngineInfo SET hp = " + std::to_string(f.hp) + " WHERE Engine_ID = " + std::to_string(f.engine));
        std::int64_t total = 1000;
        seedEntry();
        gd->aiStartFundRacing(1, f.s, 0.0f, total, 0);
        EXPECT_EQ(value("SELECT IFNULL(MAX(CarID || '|' || EngineID), '') FROM RacingBudget"), f.design)
            << f.engine << " " << f.hp;
    }
    sql("UPDATE EngineInfo SET hp = CASE Engine_ID WHEN 1 THEN 250 WHEN 2 THEN 260 ELSE 300 END");
    // Stopped vehicles (state 0) are not entered: here the two in the window, 1 and 10.
    sql("DELETE FROM RacingBudget; UPDATE CarInfo SET Status = 0 WHERE Car_ID IN (1, 10)");
    std::int64_t stopped = 1000;
    seedEntry();
    gd->aiStartFundRacing(1, series(1, 1, 2500), 0.0f, stopped, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), "0");
    sql("UPDATE CarInfo SET Status = 1 WHERE Car_ID IN (1, 10)");
    // Without the set-up and with no fiscal record the money test fails: nothing is entered.
    gd->establishingRivals = false;
    sql("DELETE FROM RacingBudget");
    std::int64_t total = 0;
    seedEntry();
    gd->aiStartFundRacing(1, series(6, 3, 2500), 1.0f, total, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), "0");
    // Last year's income must exceed 1.1 x its costs with the running total counted among them, and the
    // funds 1.1 x the income: 1,101 > 1,100 and 1,212 > 1,211.1.
    const struct {
        long long income, expenses, running, funds;
        const char* entered;
    } money[] = {{1101, 1000, 0, 1212, "1"}, {1100, 1000, 0, 1212, "0"}, {1101, 900, 100, 1212, "1"},
                 {1101, 901, 100, 1212, "0"}, {1101, 1000, 0, 1211, "0"}};
    for (const auto& m : money) {
        sql("DELETE FROM RacingBudget; DELETE FROM YearlyFiscalsBreakdown; INSERT INTO YearlyFiscalsBreakdown "
            "(CompanyID, Year, Income, Expenses) VALUES (1, 1949, " + std::to_string(m.income) + ", " +
            std::to_string(m.expenses) + ")");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(m.funds) + " WHERE ID = 1");
        std::int64_t running = m.running;
        seedEntry();
        gd->aiStartFundRacing(1, series(6, 3, 2500), 0.0f, running, 0);
        EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), m.entered)
            << m.income << " " << m.expenses << " " << m.running << " " << m.funds;
    }
    // Without last year's figures the income and the costs are 0: a running total of -100 passes the
    // costs (0 > 1.1 x -100), and then the funds must lie above 1.1 x 0. Company 9 has no company row,
    // so its funds are 0 as well.
    const struct {
        int company;
        long long funds;
        const char* entered;
    } bare[] = {{1, 1, "1"}, {1, 0, "0"}, {9, 1, "0"}};
    for (const auto& b : bare) {
        sql("DELETE FROM RacingBudget; DELETE FROM YearlyFiscalsBreakdown");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(b.funds) + " WHERE ID = 1");
        std::int64_t running = -100;
        seedEntry();
        gd->aiStartFundRacing(b.company, series(6, 3, 2500), 0.0f, running, 0);
        EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), b.entered) << b.company << " " << b.funds;
    }
}

// A new entry's whole row, in a funding-only series where the player already races (entry 4): the next
// index, the slider drawn from an aggression of 0.5 plus 0.05, its funding, no design, a win focus drawn
// up to 1 after the go-on draw, the company's one marque and the series' months and funding.
TEST_F(RivalRacing, ANewEntrysRowHoldsItsDrawsAndTheSeries) {
    gd->establishingRivals = true;
    const float ceiling = static_cast<float>(gd->racingBudgetRange(1.0f).second);
    sql("DELETE FROM RacingBudget; INSERT INTO RacingBudget (IndexID, Series, CompID) VALUES (4, 6, 0)");
    seedEntry();
    RandomGenerator twin = gd->random();
    const auto slider = static_cast<float>(std::min(1.0, twin.nextRealExclusive(0.5) + 0.05));
    ASSERT_LT(twin.nextIntUpTo(100), 50u);
    const auto winFocus = static_cast<float>(twin.nextRealExclusive(1.0));
    std::int64_t total = 1000;
    gd->aiStartFundRacing(1, series(6, 3, 2500), 0.5f, total, 0);
    EXPECT_EQ(value("SELECT IndexID || '|' || Series || '|' || CompID || '|' || CarID || '|' || EngineID || '|' || Marque "
                    "|| '|' || TeamName || '|' || StartMonth || '|' || DeathMonth || '|' || SeriesFundMod FROM RacingBudget "
                    "WHERE CompID = 1"),
              "5|6|1|||Rival Works|Rival Works|3|10|1.0");
    EXPECT_NEAR(std::stod(value("SELECT FundingSlider FROM RacingBudget WHERE CompID = 1")), slider, 1e-6);
    EXPECT_NEAR(std::stod(value("SELECT Funding FROM RacingBudget WHERE CompID = 1")), ceiling * slider, 1e-3);
    EXPECT_NEAR(std::stod(value("SELECT WinFocus FROM RacingBudget WHERE CompID = 1")), winFocus, 1e-6);
    EXPECT_EQ(total, static_cast<std::int64_t>(1000.0f + ceiling * slider));
}

// The go-on draw up to 100 enters on 0 to 49 of its 101 outcomes: 49 enters, exactly 50 does not.
TEST_F(RivalRacing, AnEntryGoesOnOnlyBelowFiftyOfItsDraw) {
    gd->establishingRivals = true;
    for (const auto& [draw, entered] : {std::pair{49u, "1"}, {50u, "0"}}) {
        sql("DELETE FROM RacingBudget");
        gd->random().seed(seedWhere([d = draw](RandomGenerator& g) {
            g.nextInt();  // the slider's draw
            return g.nextIntUpTo(100) == d;
        }));
        std::int64_t total = 0;
        gd->aiStartFundRacing(1, series(6, 3, 2500), 0.0f, total, 0);
        EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), entered) << draw;
    }
}

// An entry that fails on a damaged save (no RacingBudget to number the row from) logs the
// selection it built, then its error, and leaves the running total as it was. A prepared design,
// id 1 included, and a funding-only series build no selection: the line logged first is empty.
TEST_F(RivalRacing, AFailedEntryLogsTheSelectionItBuilt) {
    gd->establishingRivals = true;
    sql("DROP TABLE RacingBudget");
    const struct {
        int supply, prepared;
        const char* built;  // the start of the first line logged
    } rows[] = {
        {1, 0, "SELECT c.Car_ID FROM CarInfo c JOIN EngineInfo e ON e.Engine_ID = c.Engine_ID WHERE "},
        {1, 1, ""},
        {2, 0, "SELECT e.Engine_ID FROM EngineInfo e WHERE "},
        {2, 1, ""},
        {3, 0, ""},
    };
    car(1, 1, 60, 100);
    for (const auto& r : rows) {
        const std::string what = std::to_string(r.supply) + " " + std::to_string(r.prepared);
        seedEntry();
        log.clear();
        std::int64_t total = 5;
        gd->aiStartFundRacing(1, series(1, r.supply, 3000), 0.0f, total, r.prepared);
        EXPECT_EQ(total, 5) << what;
        ASSERT_EQ(log.size(), 2u) << what;
        if (*r.built) EXPECT_EQ(log[0].rfind(r.built, 0), 0u) << what << ": " << log[0];
        else EXPECT_EQ(log[0], "") << what;
        EXPECT_EQ(log[1].rfind("\nException Occured getting aiStartFundRacing...\nfile: ", 0), 0u)
            << what << ": " << log[1];
    }
}

// In January the reference year is the one before, 1949: the money is that of 1948 and the horsepower
// floor 2 x 1949 - 3700 = 198; in February it is 1950, with the money of 1949 and a floor of 200. Engine 2
// (3,000 cc) in a 3,000 cc engine series, with healthy figures of the years given.
TEST_F(RivalRacing, InJanuaryAnEntryWeighsTheYearBefore) {
    const struct {
        int month;
        const char* years;  // of the fiscal rows
        int hp;
        const char* design;  // "" for no entry
    } rows[] = {
        {1, "1948", 199, "|2"},        // 199 above the floor of 198
        {1, "1949", 199, ""},          // last year's figures are not January's
        {1, "1947, 1948", 198, ""},    // on the floor
        {2, "1949", 199, ""},          // below February's floor of 200
        {2, "1949", 201, "|2"},
    };
    for (const auto& r : rows) {
        gd->currentTurn = r.month;
        sql("DELETE FROM RacingBudget; DELETE FROM YearlyFiscalsBreakdown; INSERT INTO YearlyFiscalsBreakdown "
            "(CompanyID, Year, Income, Expenses) SELECT 1, value, 100000, 1000 FROM json_each('[" + std::string(r.years) +
            "]')");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = 1000000 WHERE ID = 1; UPDATE EngineInfo SET hp = " +
            std::to_string(r.hp) + " WHERE Engine_ID = 2");
        std::int64_t total = 0;
        seedEntry();
        gd->aiStartFundRacing(1, series(2, 2, 3000), 0.0f, total, 0);
        EXPECT_EQ(value("SELECT IFNULL(MAX(CarID || '|' || EngineID), '') FROM RacingBudget"), r.design)
            << r.month << " " << r.years << " " << r.hp;
    }
}

TEST_F(RivalRacing, LeavingASeriesTakesBackEveryEntrysFunding) {
    sql("INSERT INTO RacingBudget (IndexID, Series, CompID, Funding) VALUES (1, 4, 1, 300), (2, 4, 1, 200), "
        "(3, 4, 0, 999), (4, 5, 1, 50)");
    std::int64_t total = 1000;
    gd->aiStopFundRacing(1, series(4, 3, -1), total);
    EXPECT_EQ(total, 500);
    EXPECT_EQ(value("SELECT group_concat(IndexID) FROM RacingBudget"), "3,4");
}

// The entries cannot be deleted: they still run, so their funding stays in the running total
// (freeing it would let the run's later entries spend money the kept ones still take).
TEST_F(RivalRacing, LeavingASeriesThatFailsKeepsItsFundingInTheRunningTotal) {
    sql("INSERT INTO RacingBudget (IndexID, Series, CompID, Funding) VALUES (1, 4, 1, 300), (2, 4, 1, 200)");
    sql("CREATE TRIGGER refuse BEFORE DELETE ON RacingBudget BEGIN SELECT RAISE(ABORT, 'busy'); END");
    log.clear();
    std::int64_t total = 1000;
    gd->aiStopFundRacing(1, series(4, 3, -1), total);
    EXPECT_TRUE(logged("\nException aiStopFundRacing.\n"));
    EXPECT_EQ(total, 1000);
    EXPECT_EQ(value("SELECT group_concat(IndexID) FROM RacingBudget"), "1,2");
}

TEST_F(RivalRacing, RacingGradeTestsHoldTheirBounds) {
    struct Case {
        const char* change;
        int limit;
        bool engine, car;
    } cases[] = {
        // Engine 2 (3,000 cc) in a 3,000 cc series: a good engine; vehicle 11 finds it, but the vehicle
        // rule wants strictly less than the limit.
        {"", 3000, true, false},
        {"", 3500, true, true},  // 3,000 >= 0.85 x 3,500 = 2,975
        {"UPDATE EngineInfo SET slider_torq = 0.8 WHERE Engine_ID = 2", 3500, false, true},
        {"UPDATE EngineInfo SET slider_torq = 0.75 WHERE Engine_ID = 2", 3500, false, false},
        {"UPDATE EngineInfo SET hp = 200 WHERE Engine_ID = 2", 3500, false, false},  // 2 x 1950 - 3700
        {"UPDATE EngineInfo SET yearbuilt = 1944 WHERE Engine_ID = 2", 3500, false, false},
        {"UPDATE CarInfo SET Scroll_TestPerform = 0.75 WHERE Car_ID = 11", 3500, true, false},
        {"UPDATE CarInfo SET isRaceCar = 0 WHERE Car_ID = 11", 3500, true, false},
        {"UPDATE CarInfo SET Status = 2 WHERE Car_ID = 11", 3500, true, false},  // only state 1 counts
        // The vehicle itself must be built less than six years before 1950 as well.
        {"UPDATE CarInfo SET YearBuilt = 1944 WHERE Car_ID = 11", 3500, true, false},
        {"UPDATE CarInfo SET YearBuilt = 1945 WHERE Car_ID = 11", 3500, true, true},
        // The vehicle's engine from half the limit: 3,000 cc is 0.5 x 6,000 but below 0.5 x 6,001.
        {"", 6000, false, true},
        {"", 6001, false, false},
        // The first values on each side of the other bounds: revolutions 0.8 and 0.75 as the torque, economy
        // 0.25 fails and 0.24 passes, 201 hp pass the floor of 200, built 1945 is within six years of 1950,
        // and 3,000 cc lie above 0.85 x 3,529 = 2,999.65 but below 0.85 x 3,530 = 3,000.5.
        {"UPDATE EngineInfo SET slider_rpm = 0.8 WHERE Engine_ID = 2", 3500, false, true},
        {"UPDATE EngineInfo SET slider_rpm = 0.75 WHERE Engine_ID = 2", 3500, false, false},
        {"UPDATE EngineInfo SET slider_eco = 0.25 WHERE Engine_ID = 2", 3500, false, false},
        {"UPDATE EngineInfo SET slider_eco = 0.24 WHERE Engine_ID = 2", 3500, true, true},
        {"UPDATE EngineInfo SET hp = 201 WHERE Engine_ID = 2", 3500, true, true},
        {"UPDATE EngineInfo SET yearbuilt = 1945 WHERE Engine_ID = 2", 3500, true, true},
        {"", 3529, true, true},
        {"", 3530, false, true},
        // A race vehicle's engine bought from another company is judged like its own; it is no good
        // engine of the company itself.
        {"UPDATE EngineInfo SET Company_ID = 5 WHERE Engine_ID = 2", 3500, false, true},
        // A limit of 0 cc is a limit, not none: no engine lies within it; -1 is none, any size passes.
        {"", 0, false, false},
        {"", -1, true, true},
        // Vehicle 10 in vehicle 11's place, with engine 1 (2,000 cc: from half of 3,500 and under it): an
        // engine of id 1 is judged like any other, so the vehicle is good; engine 2 still passes alone.
        {"UPDATE CarInfo SET Status = 1 - Status WHERE Car_ID IN (10, 11); "
         "UPDATE EngineInfo SET Status = 1 WHERE Engine_ID = 1", 3500, true, true},
    };
    for (const Case& c : cases) {
        sql("UPDATE EngineInfo SET slider_torq = 0.9, slider_rpm = 0.9, slider_eco = 0.1, hp = 250 + Engine_ID, "
            "yearbuilt = 1948, Company_ID = 1");
        sql("UPDATE CarInfo SET Scroll_TestPerform = 0.8, isRaceCar = 1, Status = 1, YearBuilt = 1948");
        // Only vehicle 11 and engine 2 are in the window of these limits.
        sql("UPDATE CarInfo SET Status = 0 WHERE Car_ID <> 11");
        sql("UPDATE EngineInfo SET Status = 0 WHERE Engine_ID <> 2");
        if (*c.change) sql(c.change);
        EXPECT_EQ(gd->aiRacingHasGoodEngine(1, series(1, 2, c.limit), 1950), c.engine) << c.change << c.limit;
        EXPECT_EQ(gd->aiRacingHasGoodCar(1, series(1, 1, c.limit), 1950), c.car) << c.change << c.limit;
    }
    // The vehicle type and the restriction texts: "-1" admits anything, any other text (the empty
    // one too) only itself. Vehicle 11 is a 'Sedan' with engine 2, a natural V12 on petrol.
    sql("UPDATE EngineInfo SET slider_torq = 0.9, slider_rpm = 0.9, slider_eco = 0.1, hp = 250 + Engine_ID, "
        "yearbuilt = 1948, Company_ID = 1");
    sql("UPDATE CarInfo SET Scroll_TestPerform = 0.8, isRaceCar = 1, Status = 1");
    sql("UPDATE CarInfo SET Status = 0 WHERE Car_ID <> 11");
    sql("UPDATE EngineInfo SET Status = 0 WHERE Engine_ID <> 2");
    const struct {
        const char *type, *cylinders, *fuel, *induction;
        bool engine, car;
    } texts[] = {
        {"Sedan", "-1", "-1", "-1", true, true},  {"Coupe", "-1", "-1", "-1", true, false},
        {"", "-1", "-1", "-1", true, false},      {"-1", "V12", "Petrol", "Natural", true, true},
        {"-1", "V8", "-1", "-1", false, false},   {"-1", "", "-1", "-1", false, false},
        {"-1", "-1", "", "-1", false, false},     {"-1", "-1", "-1", "", false, false},
    };
    for (const auto& t : texts) {
        RacingSeriesRecord s = series(1, 1, 3500, t.cylinders);
        s.cartype = t.type;
        s.fuelRestriction = t.fuel;
        s.inductionRestriction = t.induction;
        const std::string what = std::string(t.type) + "|" + t.cylinders + "|" + t.fuel + "|" + t.induction;
        EXPECT_EQ(gd->aiRacingHasGoodEngine(1, s, 1950), t.engine) << what;
        EXPECT_EQ(gd->aiRacingHasGoodCar(1, s, 1950), t.car) << what;
    }
}

TEST_F(RivalRacing, AnEntryIsRaisedStoppedOrCut) {
    const float ceiling = static_cast<float>(gd->racingBudgetRange(1.0f).second);
    auto fiscals = [&](long long income, long long expenses, long long funds) {
        sql("DELETE FROM YearlyFiscalsBreakdown; INSERT INTO YearlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) "
            "VALUES (1, 1949, " + std::to_string(income) + ", " + std::to_string(expenses) + ")");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(funds) + " WHERE ID = 1");
    };
    auto entry = [&](int supply, float slider) {
        sql("DELETE FROM RacingBudget; INSERT INTO RacingBudget (IndexID, Series, CompID, FundingSlider, Funding, "
            "CarID, EngineID) VALUES (1, 7, 1, " + std::to_string(slider) + ", 1000, 0, 0)");
        return series(7, supply, 3500);
    };

    // Raise: income well above costs and funds above income; 0.99 x 1.02 is capped at 1.0, and the
    // engine series takes the strongest engine of 0.65 to 1.0 x 3,500 cc (engine 2, 3,000 cc).
    fiscals(100000000, 1000000, 200000000);
    std::int64_t total = 0;
    seedDraw(true, 70);
    gd->aiUpdateFunding(1, entry(2, 0.99f), total, 0);
    EXPECT_EQ(value("SELECT FundingSlider || '|' || EngineID FROM RacingBudget"), "1.0|2");
    EXPECT_EQ(total, static_cast<std::int64_t>(ceiling));
    // The window starts at 0.65 x 3,500 = 2,275 cc: engine 1 at 280 hp is taken there before engine 2's
    // 260 hp, and not at 2,274 cc.
    for (const auto& [size, engine] : {std::pair{2275, "1"}, {2274, "2"}}) {
        sql("UPDATE EngineInfo SET size_cc = " + std::to_string(size) + ", hp = 280 WHERE Engine_ID = 1");
        seedDraw(true, 70);
        gd->aiUpdateFunding(1, entry(2, 0.5f), total, 0);
        EXPECT_EQ(value("SELECT EngineID FROM RacingBudget"), engine) << size;
    }
    sql("UPDATE EngineInfo SET size_cc = 2000, hp = 250 WHERE Engine_ID = 1");

    // The raise to the ceiling (0.99 x 1.02 capped at 1.0) is written only for a profit above it: a profit of
    // exactly the ceiling leaves the slider, one more raises it.
    for (const auto& [profit, slider] : {std::pair{0LL, "0.99"}, {1LL, "1.0"}}) {
        fiscals(1000 + static_cast<long long>(ceiling) + profit, 1000, 100000000);
        total = 0;
        seedDraw(true, 70);
        gd->aiUpdateFunding(1, entry(3, 0.99f), total, 0);
        EXPECT_EQ(value("SELECT FundingSlider FROM RacingBudget"), slider) << profit;
    }

    // An engine series with no engine in the window loses its entry in the raise.
    sql("UPDATE EngineInfo SET Status = 0 WHERE Engine_ID = 2");
    seedDraw(true, 70);
    gd->aiUpdateFunding(1, entry(2, 0.5f), total, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), "0");

    // Tight money, the stop draw not taken: the cut makes 0.06 x 0.75 = 0.045, writes it, subtracts its
    // funding, and ends the entry below 0.05, subtracting the written funding once more.
    fiscals(100, 100, 50);
    total = 0;
    seedDraw(false, 50);
    gd->aiUpdateFunding(1, entry(3, 0.06f), total, 0);
    const float cut = ceiling * (0.06f * 0.75f);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), "0");
    const auto afterCut = static_cast<std::int64_t>(0.0f - cut);
    EXPECT_EQ(total, afterCut - static_cast<std::int64_t>(std::stod(std::to_string(cut))));
    // The same with the stop draw taken: the entry ends at once, its stored funding taken back.
    total = 0;
    seedDraw(true, 50);
    gd->aiUpdateFunding(1, entry(3, 0.06f), total, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), "0");
    EXPECT_EQ(total, -1000);
}

// The update's money checks next to their bounds, on a funding series entered at slider 0.5 with 1,000 of
// funding: a healthy company raises the slider by 2 %; with costs of 1.25 x income or more (no raise,
// no raise draw) it leaves when its funds lie below 5 x income, else money is tight (income below
// 1.15 x costs, funds below 8 x income) and the slider is cut to three quarters.
TEST_F(RivalRacing, AnUpdateRaisesLeavesOrCutsByItsMoneyBounds) {
    const float ceiling = static_cast<float>(gd->racingBudgetRange(1.0f).second);
    const struct {
        const char* what;
        long long income, expenses, funds;
        const char* slider;  // after the update, "" when the entry is gone
        std::int64_t total;
    } rows[] = {
        {"raised", 100000000, 1000000, 200000000, "0.51", static_cast<std::int64_t>(ceiling * (0.5f * 1.02f))},
        {"funds 499 below 5 x 100: leaves", 100, 125, 499, "", -1000},
        {"funds 500: cut", 100, 125, 500, "0.375", static_cast<std::int64_t>(0.0f - ceiling * 0.375f)},
        {"funds 799 below 8 x 100: cut", 100, 125, 799, "0.375", static_cast<std::int64_t>(0.0f - ceiling * 0.375f)},
        {"funds 800: kept", 100, 125, 800, "0.5", 0},
        // Raised (too little profit to write the raise), then cut while income lies below 1.15 x costs.
        {"income 114 below 1.15 x 100: cut", 114, 100, 600, "0.375", static_cast<std::int64_t>(0.0f - ceiling * 0.375f)},
        {"income 115: kept", 115, 100, 600, "0.5", 0},
        // 1.15 x 1,000 is exactly 1,150 in doubles (1.15 x 100 is not 115), so this row meets the bound
        // itself: equal is not below. Funds of 6,000 lie under 8 x income but not under 5 x, so it does
        // not leave.
        {"income 1,150 at 1.15 x 1,000: kept", 1150, 1000, 6000, "0.5", 0},
        {"income 1,149: cut", 1149, 1000, 6000, "0.375", static_cast<std::int64_t>(0.0f - ceiling * 0.375f)},
    };
    for (const auto& row : rows) {
        sql("DELETE FROM YearlyFiscalsBreakdown; INSERT INTO YearlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) "
            "VALUES (1, 1949, " + std::to_string(row.income) + ", " + std::to_string(row.expenses) + ")");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(row.funds) + " WHERE ID = 1");
        sql("DELETE FROM RacingBudget; INSERT INTO RacingBudget (IndexID, Series, CompID, FundingSlider, Funding) "
            "VALUES (1, 7, 1, 0.5, 1000)");
        seedDraw(true, 50);  // the first draw of the call (raise or leave) is taken
        std::int64_t total = 0;
        gd->aiUpdateFunding(1, series(7, 3, 3500), total, 0);
        EXPECT_EQ(value("SELECT IFNULL(MAX(FundingSlider), '') FROM RacingBudget"), row.slider) << row.what;
        EXPECT_EQ(total, row.total) << row.what;
    }
    // The cut in an engine series takes a prepared engine of id 1 as it is, though only engine 2 lies
    // within 0.85 to 1.0 x 3,500 cc.
    sql("DELETE FROM YearlyFiscalsBreakdown; INSERT INTO YearlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) "
        "VALUES (1, 1949, 100, 125)");
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 799 WHERE ID = 1");
    sql("DELETE FROM RacingBudget; INSERT INTO RacingBudget (IndexID, Series, CompID, FundingSlider, Funding, EngineID) "
        "VALUES (1, 7, 1, 0.5, 1000, 3)");
    seedDraw(true, 50);
    std::int64_t total = 0;
    gd->aiUpdateFunding(1, series(7, 2, 3500), total, 1);
    EXPECT_EQ(value("SELECT EngineID || '|' || FundingSlider FROM RacingBudget"), "1|0.375");
    // Without a prepared engine the cut takes the strongest of 0.85 to 1.0 x 3,500 cc: engine 2 (3,000 cc).
    sql("DELETE FROM RacingBudget; INSERT INTO RacingBudget (IndexID, Series, CompID, FundingSlider, Funding, EngineID) "
        "VALUES (1, 7, 1, 0.5, 1000, 0)");
    seedDraw(true, 50);
    total = 0;
    gd->aiUpdateFunding(1, series(7, 2, 3500), total, 0);
    EXPECT_EQ(value("SELECT EngineID || '|' || FundingSlider FROM RacingBudget"), "2|0.375");
    // Under a 2,000 cc limit only engine 1 lies within 0.85 to 1.0 of it: the cut takes it like any other
    // id, with the funding of the cut slider.
    sql("DELETE FROM RacingBudget; INSERT INTO RacingBudget (IndexID, Series, CompID, FundingSlider, Funding, EngineID) "
        "VALUES (1, 7, 1, 0.5, 1000, 0)");
    seedDraw(true, 50);
    total = 0;
    gd->aiUpdateFunding(1, series(7, 2, 2000), total, 0);
    EXPECT_EQ(value("SELECT EngineID || '|' || FundingSlider FROM RacingBudget"), "1|0.375");
    EXPECT_NEAR(std::stod(value("SELECT IFNULL(MAX(Funding), -1) FROM RacingBudget")), ceiling * 0.375f, 1e-3);
    EXPECT_EQ(total, static_cast<std::int64_t>(0.0f - ceiling * 0.375f));
}

// The raise takes the vehicle of the largest performance x 2 + power, the cut the one of the largest
// performance alone: vehicle 10 (performance 50, 210 hp: 310) against vehicle 11 (performance 10,
// 320 hp: 340), each with an engine of racing grade under 3,500 cc.
TEST_F(RivalRacing, TheRaiseAndTheCutEachTakeTheirOwnBestVehicle) {
    const float ceiling = static_cast<float>(gd->racingBudgetRange(1.0f).second);
    sql("UPDATE CarInfo SET Status = 0 WHERE Car_ID = 12; UPDATE CarInfo SET Rating_Performance = 50, Spec_HP = 210 "
        "WHERE Car_ID = 10; UPDATE CarInfo SET Rating_Performance = 10, Spec_HP = 320 WHERE Car_ID = 11");
    const struct {
        const char* what;
        long long income, expenses, funds;
        const char* kept;  // CarID | FundingSlider
        std::int64_t total;
    } rows[] = {
        {"raised", 100000000, 1000000, 200000000, "11|0.51", static_cast<std::int64_t>(ceiling * (0.5f * 1.02f))},
        {"cut", 100, 125, 799, "10|0.375", static_cast<std::int64_t>(0.0f - ceiling * 0.375f)},
    };
    for (const auto& row : rows) {
        updateEntry(row.income, row.expenses, row.funds);
        seedDraw(true, 70);  // the raise draw, where there is one, is taken
        std::int64_t total = 0;
        gd->aiUpdateFunding(1, series(7, 1, 3500), total, 0);
        EXPECT_EQ(value("SELECT IFNULL(MAX(CarID || '|' || FundingSlider), '') FROM RacingBudget"), row.kept) << row.what;
        EXPECT_EQ(total, row.total) << row.what;
    }
}

// Vehicle 1, the first id there is, in an update: found as the best vehicle, or prepared while vehicles
// 10 to 12 rate higher (50 against 40). A healthy company raises its slider by 2 % (0.5 -> 0.51) with it,
// a tight one cuts it to 0.375; either keeps the entry with vehicle 1.
TEST_F(RivalRacing, AnUpdateKeepsAVehicleOfIdOne) {
    raceCarOne();  // its engine 2 passes the racing grade
    const struct {
        const char* what;
        long long income, expenses, funds;
        int prepared;
        const char* kept;  // CarID | FundingSlider
    } rows[] = {
        {"raised", 100000000, 1000000, 200000000, 0, "1|0.51"},
        {"cut: income 100 below 1.15 x 125, funds 799 below 8 x 100", 100, 125, 799, 0, "1|0.375"},
        {"raised with vehicle 1 prepared", 100000000, 1000000, 200000000, 1, "1|0.51"},
        {"cut with vehicle 1 prepared", 100, 125, 799, 1, "1|0.375"},
    };
    for (const auto& row : rows) {
        sql("UPDATE CarInfo SET Status = " + std::string(row.prepared ? "1" : "0") + " WHERE Car_ID <> 1");
        updateEntry(row.income, row.expenses, row.funds);
        seedDraw(true, 70);  // the raise draw, where there is one, is taken
        std::int64_t total = 0;
        gd->aiUpdateFunding(1, series(7, 1, 3500), total, row.prepared);
        EXPECT_EQ(value("SELECT IFNULL(MAX(CarID || '|' || FundingSlider), '') FROM RacingBudget"), row.kept) << row.what;
    }
}

// The update's racing grade of the prepared vehicle 1's engine 2, each bound on both sides: torque and
// revs above 0.75, economy below 0.25, built less than six years before 1950, under 3,500 cc.
TEST_F(RivalRacing, TheUpdatesRacingGradeAtEachBound) {
    raceCarOne();
    const struct {
        const char* change;
        bool kept;
    } rows[] = {{"slider_torq = 0.75", false}, {"slider_torq = 0.76", true}, {"slider_rpm = 0.75", false},
                {"slider_rpm = 0.76", true},   {"slider_eco = 0.25", false}, {"slider_eco = 0.24", true},
                {"yearbuilt = 1944", false},   {"yearbuilt = 1945", true},   {"size_cc = 3500", false},
                {"size_cc = 3499", true}};
    for (const auto& r : rows) {
        sql("UPDATE EngineInfo SET size_cc = 3000, slider_torq = 0.9, slider_rpm = 0.9, slider_eco = 0.1, yearbuilt = "
            "1948 WHERE Engine_ID = 2");
        sql(std::string("UPDATE EngineInfo SET ") + r.change + " WHERE Engine_ID = 2");
        updateEntry(100000000, 1000000, 200000000);
        seedDraw(true, 70);
        std::int64_t total = 0;
        gd->aiUpdateFunding(1, series(7, 1, 3500), total, 1);
        EXPECT_EQ(value("SELECT IFNULL(MAX(CarID || '|' || FundingSlider), '') FROM RacingBudget"), r.kept ? "1|0.51" : "")
            << r.change;
    }
    // A prepared vehicle that names no engine has none to pass the test: the entry goes, with nothing
    // added to the total, though engine 1 of the company would pass.
    sql("UPDATE EngineInfo SET size_cc = 3000, slider_torq = 0.9, slider_rpm = 0.9, slider_eco = 0.1, yearbuilt = 1948 "
        "WHERE Engine_ID = 2; UPDATE CarInfo SET Engine_ID = NULL WHERE Car_ID = 1");
    updateEntry(100000000, 1000000, 200000000);
    seedDraw(true, 70);
    std::int64_t total = 0;
    gd->aiUpdateFunding(1, series(7, 1, 3500), total, 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), "0");
    EXPECT_EQ(total, 0);
}

// The raise picks a design only above the floor of 2 x 1950 - 3700 = 200 hp: in a vehicle series the
// vehicle's own power (vehicle 11 alone, with engine 2 of racing grade), in an engine series the engine's
// (engine 2 alone within 0.65 to 1.0 x 3,500 cc). At 200 hp a vehicle series has no vehicle and the call
// ends with the entry as it was; an engine series loses its entry. At 201 hp each raises 0.5 to 0.51.
TEST_F(RivalRacing, TheRaiseTakesOnlyDesignsAboveTheHorsepowerFloor) {
    const float ceiling = static_cast<float>(gd->racingBudgetRange(1.0f).second);
    sql("UPDATE CarInfo SET Status = 0 WHERE Car_ID <> 11");
    const struct {
        int supply;
        const char* change;
        const char* kept;  // CarID | EngineID | FundingSlider, "" when the entry is gone
        std::int64_t total;
    } rows[] = {
        {1, "UPDATE CarInfo SET Spec_HP = 200 WHERE Car_ID = 11", "0|0|0.5", 0},
        {1, "UPDATE CarInfo SET Spec_HP = 201 WHERE Car_ID = 11", "11|0|0.51",
         static_cast<std::int64_t>(ceiling * (0.5f * 1.02f))},
        {2, "UPDATE EngineInfo SET hp = 200 WHERE Engine_ID = 2", "", 0},
        {2, "UPDATE EngineInfo SET hp = 201 WHERE Engine_ID = 2", "0|2|0.51",
         static_cast<std::int64_t>(ceiling * (0.5f * 1.02f))},
    };
    for (const auto& r : rows) {
        sql("UPDATE CarInfo SET Spec_HP = 200 WHERE Car_ID = 11; UPDATE EngineInfo SET hp = 260 WHERE Engine_ID = 2");
        sql(r.change);
        updateEntry(100000000, 1000000, 200000000);
        seedDraw(true, 70);
        std::int64_t total = 0;
        gd->aiUpdateFunding(1, series(7, r.supply, 3500), total, 0);
        EXPECT_EQ(value("SELECT IFNULL(MAX(CarID || '|' || EngineID || '|' || FundingSlider), '') FROM RacingBudget"),
                  r.kept)
            << r.change;
        EXPECT_EQ(total, r.total) << r.change;
    }
}

// An update that fails on a damaged save logs its error, then the engine selection it built last.
TEST_F(RivalRacing, AFailedUpdateLogsTheEngineSelectionItBuiltLast) {
    updateEntry(1000000, 100000, 2000000);  // raised: income x 1.25 above costs, funds above 1.1 x income
    sql("DROP TABLE RacingBudget");
    seedDraw(true, 70);
    log.clear();
    std::int64_t total = 5;
    gd->aiUpdateFunding(1, series(7, 2, 3500), total, 0);
    EXPECT_EQ(total, 5);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("\nException Occured getting aiUpdateFunding...\nfile: ", 0), 0u) << log[0];
    EXPECT_EQ(log[1].rfind("SELECT e.Engine_ID FROM EngineInfo e WHERE e.Company_ID = ?1 AND e.Status = 1 AND "
                           "e.size_cc >= ", 0),
              0u)
        << log[1];
}

// Raised, then cut in the same call (income 110 M against costs of 100 M: above 1.25 and below
// 1.15 of them; funds of 600 M, at least 5 x income, so it does not leave), where the cut cannot be
// written: the raise stays written, and so does its funding in the running total.
TEST_F(RivalRacing, AnUpdateThatFailsAfterItsRaiseKeepsTheRaiseInTheRunningTotal) {
    const float ceiling = static_cast<float>(gd->racingBudgetRange(1.0f).second);
    sql("DELETE FROM YearlyFiscalsBreakdown; INSERT INTO YearlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) "
        "VALUES (1, 1949, 110000000, 100000000)");
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 600000000 WHERE ID = 1");
    sql("DELETE FROM RacingBudget; INSERT INTO RacingBudget (IndexID, Series, CompID, FundingSlider, Funding) "
        "VALUES (1, 7, 1, 0.5, 1000)");
    sql("CREATE TRIGGER refuse BEFORE UPDATE OF FundingSlider ON RacingBudget WHEN NEW.FundingSlider < "
        "OLD.FundingSlider BEGIN SELECT RAISE(ABORT, 'busy'); END");
    seedDraw(true, 70);  // the raise's draw is taken
    log.clear();
    std::int64_t total = 5;
    gd->aiUpdateFunding(1, series(7, 3, 3500), total, 0);
    EXPECT_TRUE(logged("\nException Occured getting aiUpdateFunding...\n"));
    EXPECT_EQ(value("SELECT FundingSlider FROM RacingBudget"), "0.51");
    EXPECT_EQ(total, static_cast<std::int64_t>(5.0f + ceiling * (0.5f * 1.02f)));
}

// A save whose racing tables are gone: each operation logs its own head line.
TEST_F(RivalRacing, EachOperationOfADamagedSaveLogsItsOwnLine) {
    sql("DROP TABLE RacingBudget; DROP TABLE RacingChamps; DROP TABLE RacingHistory; DROP TABLE Racing");
    std::string funding, design, marque, team;
    int lock = 0, designId = 0;
    float f = 0;
    std::int64_t total = 0;
    expectLogHeads({
        {[&] { gd->getPlayerRacingInfo(1, 1, funding, design, lock, f, f, f, f, f, designId, marque, team); },
         "\nException Occured getPlayerRacingInfo...\n"},
        {[&] { gd->getRacingTeamsForSeries(1); }, "\nException Occured getting getRacingTeamsForSeries...\n"},
        {[&] { gd->getRacingChampsForSeries(1, 1949); }, "\nException Occured getting getRacingChampsForSeries...\n"},
        {[&] { gd->getRacingResultsForSeries(1, 1949); }, "\nException Occured getting getRacingResultsForSeries...\n"},
        {[&] { gd->processRaceChamps(); }, "\nException Occured getting processRaceChamps...\n"},
        {[&] { gd->etRacingResultGenerator(); }, "\nException Occured getting etRacingResultGenerator...\n"},
        {[&] { gd->aiStopFundRacing(1, series(1, 1, -1), total); }, "\nException aiStopFundRacing.\n"},
        {[&] {
             sql("DROP TABLE CarInfo; DROP TABLE EngineInfo");
             gd->racingEngineSelections(-1, "-1", "-1", "-1", false);
         },
         "\nException Occured racingEngineSelections.\n"},
        {[&] { gd->racingCarSelections("-1", -1, "-1", "-1", "-1", false, true); },
         "\nException Occured racingCarSelections...\n"},
    });
}

}  // namespace
