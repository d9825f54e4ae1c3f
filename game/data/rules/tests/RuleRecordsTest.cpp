// The rule services shared by the screens and the month end, on the small market world.
#include <gtest/gtest.h>

#include "data/testing/MarketWorld.h"

namespace {

// Exercises the rule methods on gd by writing rows straight into the game tables, calling a
// method, and comparing its result or the changed rows with values worked out by hand. GoogleTest
// builds a new fixture and runs SetUp for each test, while the steps inside one test share the
// same tables, so rows added early still count in later expectations. Company 0 is the player and
// the other company numbers are rivals, whose rows are there to show that they are left out or
// left alone.
class Rules : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        // The assignment replaces the whole word table, so it has to follow the base set-up. The
        // bars between the placeholders make a wrong or swapped field visible in the expected
        // strings.
        services->words = {{340, "{0} mo"}, {2138, "{0}|{1}|{2}"}, {660, "chassis"}, {661, "engine"},
                           {662, "gearbox"}, {2139, "{0}|{1}"}, {2144, "upgrade {0}"}, {2145, "resize {0}"},
                           {1730, "Shares on offer"}, {1731, "{0}"}};
    }
    // The kind picks the list: 1 is development, 2 construction and 3 recent actions. Kind 4 is
    // only checked for being empty.
    std::vector<std::string> rows(int kind) { return gd->getListForSidePanel(kind); }
};

// The apostrophe in the headline would end an SQL text literal early if it were pasted in
// unescaped, so saving, listing and loading all have to cope with it.
TEST_F(Rules, NotesKeepTheirTextAndOneNotePerHeadline) {
    EXPECT_TRUE(gd->getNotepadList().empty());
    gd->saveNotes("Dealer's plan", "Sell | \"quietly\"", true);
    gd->saveNotes("Second", "b", true);
    // Saving under a headline already in use replaces the body instead of adding a second note.
    gd->saveNotes("Dealer's plan", "new body", true);
    // With false as the last argument and an empty body nothing is stored. The same call on an
    // existing headline, further down, removes that note.
    gd->saveNotes("Nothing here", "", false);
    EXPECT_EQ(gd->getNotepadList(), (std::vector<std::string>{"Second", "Dealer's plan"}));
    std::string headline = "Dealer's plan", body;
    gd->loadNote(headline, body);
    EXPECT_EQ(body, "new body");
    std::string missing = "Missing", untouched = "as typed";
    // A headline that is not found leaves the caller's body as it was, so text being typed is not
    // wiped.
    gd->loadNote(missing, untouched);
    EXPECT_EQ(untouched, "as typed");
    gd->saveNotes("Second", "", false);
    EXPECT_EQ(gd->getNotepadList(), (std::vector<std::string>{"Dealer's plan"}));
}

TEST_F(Rules, ActionLogFeedsTheRecentActivityListNewestFirstAndAtMost25) {
    // Thirty actions run from January 1950 into June 1952, which forces both the year change and
    // the limit of 25.
    for (int i = 0; i < 30; ++i) {
        gd->currentTurn = 1 + i % 12;
        gd->currentYear = 1950 + i / 12;
        gd->insertPlayerAction(i % 2, i == 29 ? "" : "action " + std::to_string(i), "", "whiteCheck.png");
    }
    // Year and month are stored as one running number, year x 12 + month. Action 13 falls in month
    // 1 + 13 % 12 = 2 of 1950 + 13 / 12 = 1951, giving 23414.
    EXPECT_EQ(value("SELECT Turn FROM PlayerActions WHERE RecentReport = 'action 13'"), std::to_string(1951 * 12 + 2));
    auto recent = rows(3);
    ASSERT_EQ(recent.size(), 25u);
    EXPECT_EQ(recent.front(), "action 28");  // 29 has no recent line and uses up no place
    EXPECT_EQ(recent.back(), "action 4");
    // Logging an action does not raise a memo.
    EXPECT_EQ(gd->getNumberofMemos(), 0);
    // Each text goes to its own column.
    gd->insertPlayerAction(1, "recent", "history", "star.png");
    EXPECT_EQ(value("SELECT Important || '|' || RecentReport || '|' || HistoricalReport || '|' || Picture FROM "
                    "PlayerActions WHERE RecentReport = 'recent'"),
              "1|recent|history|star.png");
}

TEST_F(Rules, DevelopmentAndConstructionRowsCountPartMonthsAsWholeOnes) {
    // Only 'Long' and 'Short' qualify: they belong to company 0, have Status 1 and have time left.
    // Each of the other three rows breaks exactly one of these conditions.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, Finished_Turns) VALUES "
        "(2, 0, 'Long', 1, 2.3), (3, 0, 'Short', 1, 2), (4, 0, 'Done', 1, 0), (5, 1, 'Rival', 1, 4), "
        "(6, 0, 'Shelved', 0, 4)");
    car(7, 0, 50, 100);
    sql("UPDATE CarInfo SET Completion_Time = 0.5 WHERE Car_ID = 7");
    // 2.3 months round up to 3 and 0.5 to 1. 'Short' comes before 'Long' although it was inserted
    // later, yet the car with 1 month follows both, so the order by time left holds within a group
    // and not across the list.
    EXPECT_EQ(rows(1), (std::vector<std::string>{"2 mo|chassis|Short", "3 mo|chassis|Long", "1 mo|Sedan|1949 T Model7"}));
    // Engines and gearboxes alike: one month left is listed, none left (finished) is not.
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, finDate) VALUES (2, 0, 'Motor', 1, 1), "
        "(3, 0, 'Old motor', 1, 0)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Status, Finish_Turns) VALUES (2, 0, 'Box', 1, 1), "
        "(3, 0, 'Old box', 1, 0)");
    car(8, 0, 50, 100);  // a finished vehicle (0 months left) is not listed either
    EXPECT_EQ(rows(1), (std::vector<std::string>{"2 mo|chassis|Short", "3 mo|chassis|Long", "1 mo|engine|Motor",
                                                 "1 mo|gearbox|Box", "1 mo|Sedan|1949 T Model7"}));
    sql("DELETE FROM CarInfo WHERE Car_ID = 8");
    sql("DELETE FROM EngineInfo WHERE Engine_ID IN (2, 3); DELETE FROM GearboxInfo WHERE Gearbox_ID IN (2, 3)");

    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, FactoryName, Finish_Turns) VALUES "
        "(1, 0, 1, 'North Works', 3), (2, 1, 1, 'Rival Works', 3)");
    // June 1950 as a running month number, 23406.
    int now = 1950 * 12 + 6;
    // Splits a running month back into year and month with / and %. This holds for January to
    // November, since December would come out as month 0 of the next year; the months used here
    // are 6, 7 and 8.
    auto delayed = [&](const char* type, int due, const char* city) {
        sql(std::string("INSERT INTO DelayedActions (Type, Year, Turn, CompanyID, OtherInfo) VALUES ('") + type +
            "', " + std::to_string(due / 12) + ", " + std::to_string(due % 12) + ", 0, '" + city + "')");
    };
    delayed("UpgradeFactory", now, "1");       // due this month: not listed
    delayed("FactoryResize", now + 1, "2");    // next month: 1
    delayed("UpgradeFactory", now + 2, "99");  // no such city: empty name
    std::string city2 = value("SELECT City_NAME FROM CitiesInfo WHERE City_ID = 2");
    // The rival's factory is missing, and the player's factory comes ahead of the delayed actions
    // although it takes longer. The city name is read from the table, so the expectation does not
    // depend on the world's naming.
    EXPECT_EQ(rows(2), (std::vector<std::string>{"3 mo|North Works", "1 mo|resize " + city2, "2 mo|upgrade "}));
    EXPECT_TRUE(rows(4).empty());
}

// Each average is the sum of wages divided by the number of paid rows, in whole numbers with the
// fraction cut off.
TEST_F(Rules, AverageWagesOfEachStaffGroup) {
    line(1, 0, 1, 1, 1, 0);  // wage 10
    line(2, 0, 1, 1, 1, 0);
    sql("UPDATE CarManufactor SET Wages = 15 WHERE Index_ID = 2");
    line(3, 1, 2, 1, 1, 0);  // a rival's line never counts
    sql("UPDATE CarManufactor SET Wages = 1000 WHERE Index_ID = 3");
    branch(1, 0, 1);  // wage 10
    sql("INSERT INTO Marketing (CompanyID, Wages) VALUES (0, 30), (0, 41)");
    sql("UPDATE ChassisInfo SET Wages = 50");
    // A NULL wage adds nothing to the sum and is not counted either. Counting it would make the
    // divisor of group 4 seven instead of six.
    sql("UPDATE EngineInfo SET Wages = NULL");
    // Five rows adding up to 101, so the division leaves a remainder and the cut shows.
    sql("INSERT INTO Researching (Type, Wages) VALUES (1, 20), (2, 20), (3, 20), (4, 20), (5, 21)");
    struct Case {
        int group;
        int expected;
    };
    // Group 6 pools the sums and head counts of the other groups, 277 / 13 = 21, and is not an
    // average of their averages. Group 7 does not exist and gives 0.
    const Case cases[] = {
        {1, 12},                                                  // (10 + 15) / 2 = 12.5, cut to 12
        {2, 10},                                                  // one branch at 10
        {3, 27},                                                  // the world's office at 10: (10 + 30 + 41) / 3
        {4, (50 + 101) / (1 + 5)},                                // chassis 50, gearbox has no wage, research 101
        {5, 10},                                                  // ADMIN_WAGES
        {6, (25 + 10 + 81 + 50 + 101 + 10) / (2 + 1 + 3 + 1 + 5 + 1)},
        {7, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(gd->getAverageWages(c.group), c.expected) << "group " << c.group;
    // With the chassis gone only research is left in group 4: 101 / 5 = 20.
    sql("DELETE FROM ChassisInfo");
    EXPECT_EQ(gd->getAverageWages(4), 101 / 5);
}

TEST_F(Rules, LineMoraleAndTheSmallOldFactoryOfARival) {
    line(1, 0, 1, 1, 1, 0);
    sql("UPDATE CarManufactor SET Moral = 40, EngineContract = 1 WHERE Index_ID = 1");
    // A row with EngineContract set is passed over, so its 40 is not seen and the result is the
    // default of 100.
    EXPECT_EQ(gd->getFactoryOrLineMoral(1), 100);  // only a contract row
    line(2, 0, 1, 1, 1, 0);
    sql("UPDATE CarManufactor SET Moral = 70 WHERE Index_ID = 2");
    // Still 70 and not (40 + 70) / 2 = 55, because the contract row stays out of the average.
    EXPECT_EQ(gd->getFactoryOrLineMoral(1), 70);

    // 1901: fewer than 5 + 11 / 2 = 10 lines, built before 1896.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, BuildYear, MaxCarsInProduction) VALUES "
        "(1, 1, 1, 1895, 9), (2, 1, 2, 1895, 6), (3, 1, 3, 1896, 2), (4, 1, 3, 1890, 10), (5, 0, 3, 1890, 1)");
    // Factory 3 is the smallest but was built in 1896, which is too late, and factory 4 has 10
    // lines, which is not below the limit. Of the remaining two, 6 lines beat 9.
    EXPECT_EQ(gd->getSmallestAIFactory(1, 1901), 2);
    // Without a matching factory the result is -1.
    EXPECT_EQ(gd->getSmallestAIFactory(2, 1901), -1);
    // A factory of 10 lines is small from 1902 on (5 + 12 / 2 = 11), not in 1901.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, BuildYear, MaxCarsInProduction) VALUES "
        "(6, 3, 4, 1890, 10)");
    EXPECT_EQ(gd->getSmallestAIFactory(3, 1901), -1);
    // The result is the City_ID, not the Factory_ID: factory 6 stands in city 4.
    EXPECT_EQ(gd->getSmallestAIFactory(3, 1902), 4);
}

TEST_F(Rules, RacingBudgetsScaleInsideTheSeriesBand) {
    // In 1899 both year factors are 1: floor = 1 x 15000 + 5000, ceiling = 75000 + 25000 + floor.
    gd->currentYear = 1899;
    // The factors are derived from currentYear, so this call has to follow the change of year and
    // come before the band is read.
    gd->computeYearFactors();
    auto band = gd->racingFundingBand(1.0);
    EXPECT_EQ(band.floor, 20000);
    EXPECT_EQ(band.ceiling, 120000);
    sql("DELETE FROM Racing");
    // Series 1 runs through 1899, while series 2 ended in 1890 and must not be touched.
    sql("INSERT INTO Racing (IndexID, Funding, Year, Death) VALUES (1, 1.0, 1890, 1950), (2, 1.0, 1880, 1890)");
    // Refills the table before each case, because the call under test changes the rows in place. A
    // rival's row is added every time to show that it keeps its funding.
    auto budgets = [&](std::initializer_list<std::tuple<int, int, double>> rowsIn) {
        sql("DELETE FROM RacingBudget");
        for (auto [series, funding, slider] : rowsIn)
            sql("INSERT INTO RacingBudget (CompID, Series, Funding, FundingSlider) VALUES (0, " + std::to_string(series) +
                ", " + std::to_string(funding) + ", " + std::to_string(slider) + ")");
        sql("INSERT INTO RacingBudget (CompID, Series, Funding, FundingSlider) VALUES (1, 1, 50000, 0.3)");
    };
    struct Case {
        float factor;
        int funding;
        double slider;
        std::string expected;  // funding and slider of the player's row of series 1
    };
    // The slider is multiplied by the factor like the funding and is not worked out from the place
    // in the band: 100000 lies at 0.8 of the band, yet the slider becomes 0.3 x 2 = 0.6. Only
    // funding pushed past an edge sets it to 0 or 1.
    const Case cases[] = {
        {0.0f, 50000, 0.3, "20000 0.0"},    // to the floor, slider 0
        {2.0f, 50000, 0.3, "100000 0.6"},   // doubled, inside the band
        {2.0f, 70000, 0.4, "120000 1.0"},   // above the ceiling
        {1.0f, 10000, 0.1, "20000 0.0"},    // outside the band moves to its nearer edge
        {1.0f, 60000, 0.5, "60000 0.5"},    // inside stays
        {1.0f, 20000, 0.2, "20000 0.2"},    // on the floor: its slider stays
        {1.0f, 120000, 0.7, "120000 0.7"},  // on the ceiling
    };
    for (const Case& c : cases) {
        // Funding of 5 lies far below the floor, so series 2 would jump to 20000 if ended series
        // were handled.
        budgets({{1, c.funding, c.slider}, {2, 5, 0.5}});
        gd->megaMenuRacingChanges(0, c.factor);
        // ROUND returns a REAL in SQLite, so whole values print as 0.0 and 1.0, and tiny binary
        // fractions disappear.
        EXPECT_EQ(value("SELECT CAST(Funding AS INTEGER) || ' ' || ROUND(FundingSlider, 6) FROM RacingBudget "
                        "WHERE CompID = 0 AND Series = 1"),
                  c.expected)
            << "factor " << c.factor << " from " << c.funding;
        EXPECT_EQ(value("SELECT Funding FROM RacingBudget WHERE CompID = 0 AND Series = 2"), "5");  // ended series
        EXPECT_EQ(value("SELECT Funding FROM RacingBudget WHERE CompID = 1"), "50000");
    }
    // With 1 as the first argument the player's rows are deleted, that of the ended series
    // included, and the factor plays no part.
    gd->megaMenuRacingChanges(1, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget WHERE CompID = 0"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget WHERE CompID = 1"), "1");
}

TEST_F(Rules, StoredChoicesKeepOneRowEach) {
    EXPECT_FALSE(gd->getFinishedTutorial("Racing1"));
    gd->setFinishedTutorial("Racing1");
    // The second call finds the row and adds no other.
    gd->setFinishedTutorial("Racing1");
    EXPECT_TRUE(gd->getFinishedTutorial("Racing1"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible = 'Racing1'"), "1");
    sql("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('Showroom1', '0')");
    gd->setFinishedTutorial("Showroom1");  // a declined tutorial stays declined
    EXPECT_FALSE(gd->getFinishedTutorial("Showroom1"));

    gd->setFuelPopWarning(1);
    // Unlike the tutorial marks, this setting overwrites the stored value. The member on gd has to
    // follow the table, as checked below.
    gd->setFuelPopWarning(0);
    EXPECT_EQ(value("SELECT COUNT(*) || ' ' || GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'FuelPopWarning'"),
              "1 0");
    EXPECT_EQ(gd->fuelPopWarning, 0);

    // Removing the row forces the case without a stored choice, which gives -1 and writes that
    // value to the log.
    sql("DELETE FROM GameInfo WHERE GameInfo_Varible = 'LastMMFactory'");
    EXPECT_EQ(gd->lastSelectedMegaMenuFactory(), -1);
    EXPECT_TRUE(logged("selectedFactory: -1"));
}

TEST_F(Rules, PurgeKeepsTheRecentHistory) {
    gd->currentYear = 1950;
    gd->computeYearFactors();
    struct Case {
        const char* table;
        const char* column;
        int deleted, kept;
    };
    // Each pair sits on both sides of the limit: the deleted value is the newest one to go and the
    // kept value the oldest to stay. Tables with a Turn column count running months, so 120 months
    // match the ten years of the others.
    const Case cases[] = {
        {"MonthlyAutoBreakdown", "Year", 1940, 1941},
        {"MonthlyAutoBreakdownForCityCharts", "Turn", 23280, 23281},  // 1950 x 12 - 120
        {"MonthlyFiscalsBreakdown", "Year", 1940, 1941},
        {"StockHistory", "Year", 1940, 1941},
        {"HistoricalReportPlayerSales", "Turn", 23340, 23341},       // 1950 x 12 - 60
        {"HistoricalReportPlayerProduction", "Turn", 23340, 23341},
        {"HistoricalReportPlayerMarketing", "Year", 1945, 1946},
    };
    for (const Case& c : cases)
        sql(std::string("INSERT INTO ") + c.table + " (" + c.column + ") VALUES (" + std::to_string(c.deleted) +
            "), (" + std::to_string(c.kept) + ")");
    // Enough old rows that deleting them frees whole pages, which the purge then gives back.
    sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO StockHistory (Year) SELECT 1930 FROM n");
    // Taken after the filler rows are in and before the purge, as the size to compare with.
    const std::string pages = value("PRAGMA page_count");
    gd->purgeHistoricalData();
    // Joining the whole column shows that the kept value is the only one left, so the 20000 filler
    // rows must be gone too.
    for (const Case& c : cases)
        EXPECT_EQ(value(std::string("SELECT GROUP_CONCAT(") + c.column + ") FROM " + c.table), std::to_string(c.kept))
            << c.table;
    EXPECT_FALSE(logged("purgeHistoricalData"));
    // Deleted rows leave their pages on SQLite's free list and the database keeps its size until a
    // vacuum, so an empty list and a lower page count together show that the space was given back.
    EXPECT_EQ(value("PRAGMA freelist_count"), "0");
    EXPECT_LT(std::stoi(value("PRAGMA page_count")), std::stoi(pages));
}

TEST_F(Rules, SoldOutDiscontinuedCarsLeaveSaleAndWatchedShareOffersMakeOneMemo) {
    car(1, 0, 50, 100, 0);  // discontinued, one unit in storage
    car(2, 0, 50, 100, 0);  // discontinued, sold out
    car(3, 0, 50, 100, 1);  // in production, sold out
    branch(1, 0, 1);
    offer(1, 0, 1, 1, 1, 1000);
    offer(2, 0, 1, 1, 2, 1000);
    offer(3, 0, 1, 1, 3, 1000);
    storage(1, 0, 1, 1, 1);
    gd->removeSoldOutDiscontinuedCars();
    // Car 1 stays because a unit is still in storage, and car 3 because it is still being built.
    // Only car 2 meets both conditions and loses its offer.
    EXPECT_EQ(column("SELECT Car_ID FROM CarDistro ORDER BY Car_ID"), (std::vector<std::string>{"1", "3"}));

    // December, so that the memo, dated one month ahead, has to roll over into January 1951.
    gd->currentTurn = 12;
    sql("UPDATE CompanyList SET NOTIFY_PLAYER_OF_STOCK_AVALIBLE = 1, STOCKS_AVALIABLE = 0");
    gd->memoStockAvailability();
    // Watching companies that have no shares on offer produces no memo.
    EXPECT_EQ(gd->getNumberofMemos(), 0);
    sql("UPDATE CompanyList SET STOCKS_AVALIABLE = 12000 WHERE ID = 1");
    gd->memoStockAvailability();
    EXPECT_EQ(value("SELECT Type || ' ' || Turn || ' ' || Year || ' ' || Priority FROM Memos"), "8 1 1951 3");
    // The name is padded to 28 columns, here 11 letters and 17 spaces, and the number gets a
    // thousands separator.
    EXPECT_EQ(value("SELECT Body FROM Memos"), "Rival Works" + std::string(28 - 11, ' ') + " 12,000\n");
}

TEST_F(Rules, SingleValueQueries) {
    EXPECT_EQ(gd->getOwnerID(42), 42);
    EXPECT_EQ(gd->getOwnerID(1), 1);
    sql("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = 0");
    EXPECT_FALSE(gd->getPlayerIsActive());
    // Any value other than 0 tried here counts as active, not just 1.
    sql("UPDATE CompanyList SET ACTIVE = 3 WHERE ID = 0");
    EXPECT_TRUE(gd->getPlayerIsActive());
    // A negative timer is returned as the months' positive count, while a positive one gives 0.
    sql("UPDATE CompanyList SET STOCK_IPO_TIMER = -7 WHERE ID = 0");
    EXPECT_EQ(gd->getStockIPOTimer(), 7);
    sql("UPDATE CompanyList SET STOCK_IPO_TIMER = 2 WHERE ID = 0");
    EXPECT_EQ(gd->getStockIPOTimer(), 0);
    // The stock notice switch is set on the company named and on no other.
    sql("UPDATE CompanyList SET NOTIFY_PLAYER_OF_STOCK_AVALIBLE = 0");
    gd->setNotifyPlayerOfStockAvailable(1, true);
    EXPECT_EQ(value("SELECT group_concat(ID) FROM CompanyList WHERE NOTIFY_PLAYER_OF_STOCK_AVALIBLE = 1"), "1");
    gd->setNotifyPlayerOfStockAvailable(1, false);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE NOTIFY_PLAYER_OF_STOCK_AVALIBLE = 1"), "0");

    line(1, 0, 1, 1, 5, 10);
    line(2, 0, 2, 2, 5, 5);
    storage(1, 0, 1, 5, 20);
    // Adds the reserves of both lines and the storage across cities: 10 + 5 + 20 = 35.
    EXPECT_EQ(gd->getCarReserveTotal(5), 35);

    car(1, 0, 50, 100);
    car(2, 0, 50, 100);
    sql("UPDATE CarInfo SET Name = 'Comet', YearBuilt = 1950, VehicleImg = 70 WHERE Car_ID = 1");
    sql("UPDATE CarInfo SET Name = 'Comet', YearBuilt = 1930, VehicleImg = 40 WHERE Car_ID = 2");
    // Car 2 wins although its YearBuilt is earlier, so that column does not decide which vehicle
    // is the most recent. An unknown name gives -1.
    EXPECT_EQ(gd->getMostRecentVehicleImageFromName("T", "Comet"), 40);
    EXPECT_EQ(gd->getMostRecentVehicleImageFromName("T", "Nova"), -1);

    EXPECT_EQ(gd->getFuelPopularity("No such fuel"), 0.0);
    gd->renameComponent(2, 1, "O'Brien Six");  // 2 is an engine here...
    EXPECT_EQ(gd->getComponentNameByID(3, 1), "O'Brien Six");  // ...and 3 there
    // Codes 2 and 3 trade places between renaming and reading, so the same number must not be
    // passed to both methods. An unknown code reads as an empty name.
    gd->renameComponent(3, 1, "Ladder");
    EXPECT_EQ(gd->getComponentNameByID(2, 1), "Ladder");
    EXPECT_EQ(gd->getComponentNameByID(9, 1), "");
}

}  // namespace
