// The month's merchandise and dividend income in exact figures, worked out from the
// revenue rules; the merchandise draw is that of a second generator seeded like the game's.
#include "data/testing/MarketWorld.h"

namespace {

class RevenueFigures : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        branch(1, 0, 1);
        branch(2, 0, 2);
        // The rival has no branch: it never earns merchandise and draws nothing.
        sql("UPDATE CompanyList SET SKILL_MARKETING = 20 WHERE ID = 0");  // marketing weight 20 + 5
        sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice, DividendIncome) VALUES "
            "(1, 0, 1, 10, 5, 300), (2, 0, 1, 10, 5, 45), (3, 1, 0, 10, 5, 1000)");
    }
    std::int64_t company(int id, const std::string& column) {
        return number("SELECT " + column + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
};

TEST_F(RevenueFigures, MerchandiseByYearImagesAndBranchesInPeacefulCities) {
    struct Row {
        const char* what;
        int year, image, racing, governCity2;
        int branches;  // the player's branches in cities whose government is 1 or more; -1: none earned
        bool extended = false;  // the years are frozen: t = 96
    } rows[] = {
        {"1950, image 50", 1950, 50, 10, 1, 2},
        {"1926, the first year", 1926, 50, 10, 1, 2},
        {"1925 and before: none", 1925, 50, 10, 1, -1},
        {"images 49 and 49: none", 1950, 49, 49, 1, -1},
        {"image 49, racing image 50", 1950, 49, 50, 1, 2},
        {"a branch in a city with government 0 does not count", 1950, 60, 30, 0, 1},
        {"2000 in the frozen years: t = 96", 2000, 50, 10, 1, 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        gd->currentYear = row.year;
        gd->fewMoreTurns = row.extended;
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = " + std::to_string(row.image) + ", IMAGE_RACING = " +
            std::to_string(row.racing) + " WHERE ID = 0");
        sql("UPDATE CitiesInfo SET City_GOVERN = " + std::to_string(row.governCity2) + " WHERE City_ID = 2");
        gd->random().seed(31);
        gd->breakDownRevenue();
        std::int64_t expected = 0;
        if (row.branches > 0) {
            RandomGenerator twin;
            twin.seed(31);
            const double t = row.extended ? 96 : row.year - 1924;
            const double X = row.image / 1.75 * t;
            const double W = (static_cast<float>(row.branches) / 3.0f) * ((20 + 5) / 50.0 * 100);  // 3 cities
            const double income = static_cast<std::int64_t>(W * (X * 1.35 * row.racing + 100));
            expected = static_cast<std::int64_t>((0.95 + twin.nextRealExclusive(0.1)) * income);
        }
        EXPECT_EQ(company(0, "INCOME_MERCHANDISE"), expected);
        EXPECT_EQ(company(1, "INCOME_MERCHANDISE"), 0);
    }
}

TEST_F(RevenueFigures, DividendsReceivedInMonthsTwoFiveEightAndEleven) {
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 0, IMAGE_RACING = 0");
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        gd->currentTurn = month;
        gd->breakDownRevenue();
        const bool paid = month == 2 || month == 5 || month == 8 || month == 11;
        EXPECT_EQ(company(0, "INCOME_DIVIDENDS"), paid ? 300 + 45 : 0);
        EXPECT_EQ(company(1, "INCOME_DIVIDENDS"), paid ? 1000 : 0);
    }
}

// A munitions factory earns (year - 1900) / 10, in whole decades, plus its monthly cost x 5 in the player's
// home country (that of the headquarters' city 2, Eastland) and x 3 elsewhere (city 3 in Westland, 1 in Chad),
// whoever owns it, and wherever the owner's own headquarters are (the rival's in city 1, Chad).
TEST_F(RevenueFigures, MunitionsFactoriesEarnByDecadeAndCountry) {
    const struct {
        int year, city;
        std::int64_t income;
        int rivalHq = 2;
    } rows[] = {
        {1955, 2, 5 + 1000 * 5}, {1955, 3, 5 + 1000 * 3}, {1959, 1, 5 + 1000 * 3}, {1960, 1, 6 + 1000 * 3},
        {1955, 2, 5 + 1000 * 5, 1}, {1955, 1, 5 + 1000 * 3, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + " in city " + std::to_string(row.city) +
                     ", the rival's headquarters in " + std::to_string(row.rivalHq));
        gd->currentYear = row.year;
        sql("UPDATE CompanyList SET HQ_ID = " + std::to_string(row.rivalHq) + " WHERE ID = 1");
        sql("DELETE FROM FactoryInfo; UPDATE CompanyList SET INCOME_MILCONTRACTS = 0, IMAGE_GLOBAL_GENERAL = 0, "
            "IMAGE_RACING = 0");
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Monthly_Cost, MunitionsProduction) VALUES "
            "(1, 1, " + std::to_string(row.city) + ", 1000, 1), (2, 1, 1, 7000, 0)");
        gd->breakDownRevenue();
        EXPECT_EQ(company(1, "INCOME_MILCONTRACTS"), row.income);
        EXPECT_EQ(company(1, "INCOME_TURN"), row.income);
        EXPECT_EQ(company(0, "INCOME_MILCONTRACTS"), 0);
    }
}

// Contract deliveries: a vehicle contract (request type 1) is vehicle sales, its units the
// vehicle's; a component contract (type 2 and up) is other contract income; fleet 1 counts as
// military and fleet 2 as civil. Type 0 and a contract without deliveries earn nothing here.
TEST_F(RevenueFigures, ContractDeliveriesEarnByRequestTypeAndFleet) {
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 0, IMAGE_RACING = 0, INCOME_MILCONTRACTS = 0, "
        "INCOME_CIVCONTRACTS = 0");
    car(20, 1, 60, 1000);
    car(21, 1, 60, 1000);
    car(22, 1, 60, 1000);
    sql("UPDATE CarInfo SET sold_this_month = 9");
    sql("INSERT INTO ContractsGranted (CompID, UnitID, RequestType, UnitsSoldThisMonth, UnitPrice, FleetType, Active) "
        "VALUES (1, 20, 1, 4, 100, 1, 1), (1, 21, 0, 5, 1000, 2, 1), (1, 7, 2, 3, 50, 2, 1), (1, 8, 9, 2, 10, 0, 1), "
        "(1, 9, 3, 0, 999, 1, 1), (1, 22, 1, 0, 100, 1, 1)");
    gd->breakDownRevenue();
    EXPECT_EQ(company(1, "INCOME_MILCONTRACTS"), 400);          // 4 x 100
    EXPECT_EQ(company(1, "INCOME_CIVCONTRACTS"), 150);          // 3 x 50
    EXPECT_EQ(company(1, "INCOME_TURN"), 400 + 150 + 20);       // sales, and other contracts 150 + 2 x 10
    // Car 22's contract delivered nothing this month: its count is not touched.
    EXPECT_EQ(value("SELECT group_concat(sold_this_month) FROM (SELECT * FROM CarInfo WHERE Car_ID IN (20, 21, 22) "
                    "ORDER BY Car_ID)"),
              "4,9,9");
    EXPECT_EQ(company(0, "INCOME_MILCONTRACTS") + company(0, "INCOME_CIVCONTRACTS"), 0);
}

// The offers' sales by design and company: a design's units are those of its last company's
// offers (the companies in turn), each company earns its offers' units x price, the takings
// added as reals in the order of the offers' ids (1 + 1e16 - 1e16 + 3 is 3 that way; 4 in
// the order the offers were made or by size, 5 backwards). A design id that is not a whole
// number is a group of its own, read as its whole part. A design's offer after another
// design's adds to its own group after that group's earlier offers (3 + 7 = 10; 11 had it
// come first).
TEST_F(RevenueFigures, OfferSalesAddUpByDesignAndCompanyInTheOffersOrder) {
    const struct {
        const char* what;
        bool oddDesign, lateDesign;
        std::int64_t car20Units, playerIncome;
    } rows[] = {
        {"whole-number ids", false, false, 4, 3 + 2 * 100},
        {"an offer of design 20.5 (units 5 at 10)", true, false, 5, 3 + 2 * 100 + 50},
        {"an offer of design 20 after design 21's (units 1 at 7)", false, true, 5, 10 + 2 * 100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM CarDistro; DELETE FROM CarInfo");
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 0, IMAGE_RACING = 0, FUNDS_ONHAND = 0");
        car(20, 0, 60, 1000);
        car(21, 0, 60, 1000);
        for (int index : {5, 3, 9, 4}) offer(index, 0, 1, 1, 20, 1);
        sql("UPDATE CarDistro SET SellPrice = CASE Index_ID WHEN 3 THEN 1 WHEN 4 THEN 10000000000000000 WHEN 5 THEN "
            "-10000000000000000 ELSE 3 END, Sold_This_Month = 1");
        // Design 21 is sold by the player and by the rival: its units are the rival's.
        offer(11, 1, 2, 2, 21, 1000);
        offer(10, 0, 1, 1, 21, 100);
        sql("UPDATE CarDistro SET Sold_This_Month = CASE Company_ID WHEN 0 THEN 2 ELSE 3 END WHERE Car_ID = 21");
        // A year-to-date figure stored empty (an edited save) counts from 0 rather than staying empty.
        sql("UPDATE CarInfo SET year_to_date = NULL WHERE Car_ID = 21");
        if (row.oddDesign) {
            offer(12, 0, 1, 1, 20, 10);
            sql("UPDATE CarDistro SET Car_ID = 20.5, Sold_This_Month = 5 WHERE Index_ID = 12");
        }
        if (row.lateDesign) {
            offer(13, 0, 1, 1, 20, 7);
            sql("UPDATE CarDistro SET Sold_This_Month = 1 WHERE Index_ID = 13");
        }
        gd->breakDownRevenue();
        EXPECT_EQ(number("SELECT sold_this_month FROM CarInfo WHERE Car_ID = 20"), row.car20Units);
        EXPECT_EQ(number("SELECT sold_this_month FROM CarInfo WHERE Car_ID = 21"), 3);
        EXPECT_EQ(value("SELECT quote(year_to_date) FROM CarInfo WHERE Car_ID = 21"), "3");
        EXPECT_EQ(company(0, "INCOME_TURN"), row.playerIncome);
        EXPECT_EQ(company(1, "INCOME_TURN"), 3 * 1000);
    }
}

// A licensed engine's royalties go to its licensor by the model licensed: each line's build
// x the engine's payment, summed over the lines of every engine of that model. The sums are
// a real's, added in the order of the lines' ids: 2.5e15 + 0.5 + 0.25 is 2.5e15 + 1 that
// way, 2.5e15 in the order of the engines' ids, and 1e16 - 1e16 + 1 is 1 against 0; whole
// numbers well within a real's exact range add alike either way.
TEST_F(RevenueFigures, EngineRoyaltiesGoToTheLicensorByModelInTheLinesOrder) {
    const struct {
        const char* what;
        const char* payments[3];  // engines 11, 12, 13
        std::int64_t builds[3];   // lines 1 (engine 11), 2 (engine 13), 3 (engine 12)
        std::int64_t royalty;
    } rows[] = {
        {"whole numbers: 10 x 3 + 20 x 2 + 30 x 5", {"3", "5", "2"}, {10, 20, 30}, 220},
        {"reals", {"2.5", "0.25", "0.5"}, {1000000000000000, 1, 1}, 2500000000000001},
        {"whole numbers beyond a real's exact range", {"10", "1", "-10"}, {1000000000000000, 1000000000000000, 1}, 1},
    };
    const int engineOfLine[] = {11, 13, 12};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM EngineInfo WHERE Engine_ID > 1; DELETE FROM CarManufactor");
        sql("UPDATE CompanyList SET INCOME_ENGINE = 0");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, RoyalityComp) VALUES (7, 1, 'Licensed', 1, -1)");
        for (int i = 0; i < 3; ++i)
            sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, RoyalityPayment, RoyalityModel, RoyalityComp) "
                "VALUES (" + std::to_string(11 + i) + ", 0, 'Built', 1, " + row.payments[i] + ", 7, 1)");
        for (int i = 0; i < 3; ++i) {
            line(i + 1, 0, 1, 1, 1, 0, 0);
            sql("UPDATE CarManufactor SET Engine_ID = " + std::to_string(engineOfLine[i]) + ", CurrentMonth_Build = " +
                std::to_string(row.builds[i]) + " WHERE Index_ID = " + std::to_string(i + 1));
        }
        gd->breakDownRevenue();
        EXPECT_EQ(company(1, "INCOME_ENGINE"), row.royalty);
        EXPECT_EQ(company(0, "INCOME_ENGINE"), 0);
        EXPECT_EQ(number("SELECT OutSourced_Income FROM EngineInfo WHERE Engine_ID = 7"), row.royalty);
    }
    // The last month's counts start again from 0: 10 + 20 + 30 units.
    sql("UPDATE CarManufactor SET CurrentMonth_Build = Index_ID * 10");
    gd->breakDownRevenue();
    EXPECT_EQ(number("SELECT OutSourced_Units FROM EngineInfo WHERE Engine_ID = 7"), 60);
}

// Interest on cash: funds x rate / 20 / 18 / 100, the rate written with six decimals (1 gives 0.000028,
// 5 gives 0.000139), cut to whole dollars and added to the funds; negative funds pay it.
TEST_F(RevenueFigures, InterestOnCashAtTheRateWrittenWithSixDecimals) {
    const struct {
        const char* rate;
        std::int64_t funds, interest;
    } rows[] = {
        {"1.0", 10000000, 280}, {"5", 10000000, 1390}, {"5", 12345, 1}, {"5", -1000000, -139}, {"0", 10000000, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.rate) + " on " + std::to_string(row.funds));
        gd->writeGameInfo("Current_GlobalInterestRate", row.rate);
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(row.funds));
        gd->breakDownRevenue();
        EXPECT_EQ(company(1, "INCOME_INTEREST"), row.interest);
        EXPECT_EQ(company(1, "FUNDS_ONHAND"), row.funds + row.interest);
    }
    // A company that is no longer active keeps its funds and its year's income as they were.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, FUNDS_ONHAND, INCOME_INTEREST, INCOME_TURN, INCOME_YTD, "
        "INCOME_LTSTOCKSALES, INCOME_LASTSOLDASS, IncomeSoldAssetsAndStocksYTD) VALUES "
        "(5, 'Closed', 0, 5000, 70, 300, 900, 11, 13, 17)");
    gd->breakDownRevenue();
    EXPECT_EQ(value("SELECT FUNDS_ONHAND || ' ' || INCOME_YTD || ' ' || IncomeSoldAssetsAndStocksYTD FROM CompanyList "
                    "WHERE ID = 5"),
              "5000 900 17");
    // Nor is its month booked: its income columns keep what they held.
    EXPECT_EQ(value("SELECT INCOME_TURN || ' ' || INCOME_INTEREST || ' ' || INCOME_LTSTOCKSALES || ' ' || "
                    "INCOME_LASTSOLDASS FROM CompanyList WHERE ID = 5"),
              "300 70 11 13");
}

// One company's month in every income column, worked out by hand: sales 3 x 1000; the design,
// part and contract income booked since the month began (no royalty this month); the parts
// income 80; racing 25; the share sales 500 and asset sales 70 of the month move to last
// month's columns and start again at 0; interest on 1,000,000 at 0.000028 (a rate of 1 written
// with six decimals) is 28. In February the dividends of 1000 are booked and counted too.
TEST_F(RevenueFigures, EveryIncomeColumnOfAMonthInExactFigures) {
    const struct {
        const char* what;
        int month;
        std::int64_t dividends;
    } rows[] = {{"June", 6, 0}, {"February, a dividend month", 2, 1000}};
    branch(3, 1, 3);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM CarDistro; DELETE FROM CarInfo; DELETE FROM RacingBudget");
        car(20, 1, 60, 1000);
        offer(1, 1, 3, 3, 20, 1000);
        sql("UPDATE CarDistro SET Sold_This_Month = 3");
        sql("INSERT INTO RacingBudget (IndexID, Series, CompID, Income) VALUES (1, 1, 1, 25)");
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 0, IMAGE_RACING = 0, INCOME_STOCKSALES = 500, "
            "INCOME_SOLDASS = 70, INCOME_TURN = 900, INCOME_LASTTURN = 800, INCOME_LTSTOCKSALES = 9, "
            "INCOME_LASTSOLDASS = 8, INCOME_CHASSIS = 11, INCOME_ENGINE = 12, INCOME_GEARBOX = 13, INCOME_DESIGN = 40, "
            "INCOME_CIVCONTRACTS = 5, INCOME_MILCONTRACTS = 6, INCOME_MERCHANDISE = 77, INCOME_RACING = 66, "
            "INCOME_DIVIDENDS = 55, MonthlyPartsIncome = 80, INCOME_INTEREST = 44, INCOME_YTD = 10000, "
            "IncomeSoldAssetsAndStocksYTD = 2000, FUNDS_ONHAND = 1000000 WHERE ID = 1");
        gd->currentTurn = row.month;
        gd->breakDownRevenue();
        // 3000 + 11 + 12 + 13 + 40 + 70 + 80 + 25, and the dividends.
        const std::int64_t turn = 3251 + row.dividends;
        EXPECT_EQ(value("SELECT INCOME_LTSTOCKSALES || ' ' || INCOME_STOCKSALES || ' ' || INCOME_LASTSOLDASS || ' ' || "
                        "INCOME_SOLDASS || ' ' || INCOME_LASTTURN || ' ' || INCOME_TURN FROM CompanyList WHERE ID = 1"),
                  "500 0 70 0 900 " + std::to_string(turn));
        EXPECT_EQ(value("SELECT INCOME_CHASSIS || ' ' || INCOME_ENGINE || ' ' || INCOME_GEARBOX || ' ' || INCOME_DESIGN "
                        "|| ' ' || INCOME_CIVCONTRACTS || ' ' || INCOME_MILCONTRACTS || ' ' || INCOME_MERCHANDISE || ' ' "
                        "|| INCOME_RACING || ' ' || INCOME_DIVIDENDS FROM CompanyList WHERE ID = 1"),
                  "11 12 13 40 5 6 0 25 " + std::to_string(row.dividends));
        EXPECT_EQ(value("SELECT INCOME_INTEREST || ' ' || FUNDS_ONHAND || ' ' || INCOME_YTD || ' ' || "
                        "IncomeSoldAssetsAndStocksYTD FROM CompanyList WHERE ID = 1"),
                  "28 1000028 " + std::to_string(10000 + turn + 500) + " " + std::to_string(2000 + 500 + 70));
    }
}

// The takings of a design summed beyond a whole number's range are held at its ends, as SQL
// reads a real as an integer: 2^33 units at 2^30 make 2^63, itself one past the largest whole
// number, so held at 2^63 - 1, and the other design's -2^63 is the smallest; the player's
// sales are then -1. Twice that is held the same way; sums within the range are kept whole.
TEST_F(RevenueFigures, TakingsBeyondTheWholeNumbersAreHeldAtTheirEnds) {
    const struct {
        const char* what;
        const char* prices[2];
        const char* sales;
    } rows[] = {
        {"2^63 and -2^63", {"1073741824", "-1073741824"}, "-1"},
        {"2^64 and -2^64", {"2147483648", "-2147483648"}, "-1"},
        {"2^33 x 1000 and 2^33 x -999", {"1000", "-999"}, "8589934592"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM CarDistro; DELETE FROM CarInfo");
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 0, IMAGE_RACING = 0, INCOME_YTD = 0");
        car(20, 0, 60, 1000);
        car(21, 0, 60, 1000);
        offer(1, 0, 1, 1, 20, 0);
        offer(2, 0, 1, 1, 21, 0);
        sql(std::string("UPDATE CarDistro SET Sold_This_Month = 8589934592, SellPrice = CASE Car_ID WHEN 20 THEN ") +
            row.prices[0] + " ELSE " + row.prices[1] + " END");
        gd->breakDownRevenue();
        EXPECT_EQ(value("SELECT INCOME_TURN || ' ' || INCOME_YTD FROM CompanyList WHERE ID = 0"),
                  std::string(row.sales) + " " + row.sales);
        EXPECT_EQ(value("SELECT group_concat(sold_this_month) FROM CarInfo"), "8589934592,8589934592");
    }
}

}  // namespace
