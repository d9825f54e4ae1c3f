// Closing branches, selling factories, keeping a line's stock in reserve and scrapping:
// the credits are a tenth of what was built or stored, booked as sold assets, never as cash.
#include "data/testing/MarketWorld.h"

namespace {

class AssetSales : public MarketWorld {
protected:
    void factory(int id, int company, int city, std::int64_t builtCost) {
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Built_Cost, CarsInProduction, "
            "MaxCarsInProduction) VALUES (" + std::to_string(id) + ", " + std::to_string(company) + ", " +
            std::to_string(city) + ", " + std::to_string(builtCost) + ", 1, 5)");
    }
    std::int64_t soldAssets(int company) {
        return number("SELECT CAST(INCOME_SOLDASS AS INTEGER) FROM CompanyList WHERE ID = " + std::to_string(company));
    }
    std::int64_t funds(int company) {
        return number("SELECT CAST(FUNDS_ONHAND AS INTEGER) FROM CompanyList WHERE ID = " + std::to_string(company));
    }
    std::string storageRows() {
        std::string out;
        for (const std::string& r : column("SELECT CompanyID || ':' || CarID || '@' || CityID || '=' || Amount FROM "
                                           "ReserveStorage ORDER BY indexID"))
            out += r + " ";
        return out;
    }
};

TEST_F(AssetSales, SellingAFactoryCreditsATenthOfItsCostAndScrapsItsStockThere) {
    factory(10, 0, 1, 1234567);
    factory(11, 0, 3, 500000);
    line(100, 0, 10, 1, 5, 40);  // own line: staff furloughed, its 40 cars stored then scrapped
    line(101, 0, 10, 1, 6, 7);   // a contract line: its stock goes with the factory
    sql("UPDATE CarManufactor SET EngineContract = 1 WHERE Index_ID = 101");
    line(102, 0, 11, 3, 5, 3);   // the other factory is untouched
    storage(1, 0, 1, 8, 12);     // older stock stored in the city is scrapped too
    storage(2, 1, 1, 8, 4);      // a rival's stock there stays
    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
        "(1, 8, 10, 0, 1, 50, 0), (2, 8, 11, 0, 3, 50, 0), (3, 1, 4, 0, 1, 50, 0)");
    sql("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, CompanyID, OtherInfo) VALUES "
        "(1, 'FactoryResize', 7, 1950, '10', 0, '1'), (2, 'UpgradeFactory', 7, 1950, '10', 0, '1'), "
        "(3, 'FactoryResize', 7, 1950, '11', 0, '3')");
    sql("UPDATE CompanyList SET FurloughedEmployees = 0, INCOME_SOLDASS = 0");

    ASSERT_TRUE(gd->sellFactory(0, "1"));
    // 1,234,567 x 0.1 = 123,456.7; the stock is valued at unit cost 0 once its lines are gone.
    EXPECT_EQ(soldAssets(0), 123456);
    EXPECT_EQ(funds(0), 100000) << "the month's revenue moves sold assets into cash, not the sale";
    EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), "10");
    EXPECT_EQ(column("SELECT Factory_ID FROM FactoryInfo"), std::vector<std::string>{"11"});
    EXPECT_EQ(column("SELECT Index_ID FROM CarManufactor"), std::vector<std::string>{"102"});
    EXPECT_EQ(storageRows(), "1:8@1=4 ");
    EXPECT_EQ(column("SELECT IndexID FROM Strike ORDER BY IndexID"), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(column("SELECT IndexID FROM DelayedActions"), std::vector<std::string>{"3"});

    EXPECT_FALSE(gd->sellFactory(0, "1")) << "nothing left to sell";
    EXPECT_EQ(soldAssets(0), 123456);
}

TEST_F(AssetSales, HostileCityTextsChangeNothing) {
    factory(10, 0, 1, 1000);
    branch(5, 0, 1);
    for (const char* city : {"1 OR 1=1", "1; DELETE FROM FactoryInfo", "", "1,2", "-1"}) {
        EXPECT_FALSE(gd->sellFactory(0, city)) << city;
        EXPECT_FALSE(gd->closeBranch(0, city)) << city;
        EXPECT_FALSE(gd->scrapCarStockInCity(5, city, 0)) << city;
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM BranchInfo"), "1");
}

TEST_F(AssetSales, ClosingABranchTakesItsOffersMarketingAndBranchStrikes) {
    branch(5, 0, 1);
    branch(6, 1, 1);
    offer(1, 0, 5, 1, 7, 1000);
    offer(2, 1, 6, 1, 7, 1000);
    // The player's office in city 2 is the world's (1).
    sql("INSERT INTO Marketing (IndexID, CompanyID, City) VALUES (2, 0, 1), (3, 1, 1)");
    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
        "(1, 1, 5, 0, 1, 50, 0), (2, 7, 1, 0, 1, 50, 1), (3, 8, 9, 0, 1, 50, 0), (4, 1, 6, 1, 1, 50, 0)");
    ASSERT_TRUE(gd->closeBranch(0, "1"));
    EXPECT_EQ(column("SELECT Branch_ID FROM BranchInfo"), std::vector<std::string>{"6"});
    EXPECT_EQ(column("SELECT Index_ID FROM CarDistro"), std::vector<std::string>{"2"});
    EXPECT_EQ(column("SELECT IndexID FROM Marketing ORDER BY IndexID"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(column("SELECT IndexID FROM Strike ORDER BY IndexID"), (std::vector<std::string>{"3", "4"}));
    // Without a branch left, what the city still holds of the company goes all the same.
    offer(3, 0, 5, 1, 8, 1000);
    sql("INSERT INTO Marketing (IndexID, CompanyID, City) VALUES (4, 0, 1)");
    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (5, 7, 1, 0, 1, 50, 0)");
    EXPECT_TRUE(gd->closeBranch(0, "1"));
    EXPECT_EQ(column("SELECT Index_ID FROM CarDistro"), std::vector<std::string>{"2"});
    EXPECT_EQ(column("SELECT IndexID FROM Marketing ORDER BY IndexID"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(column("SELECT IndexID FROM Strike ORDER BY IndexID"), (std::vector<std::string>{"3", "4"}));
}

TEST_F(AssetSales, ALinesStockGoesToAnotherLineOrToStorage) {
    struct Case {
        const char* what;
        const char* setup;
        const char* reserves;  // Index_ID=Reserve of the remaining lines
        const char* storage;
        const char* storageIds;
    } cases[] = {
        {"another line of the car in the city takes the cars",
         "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Reserve) VALUES (2, 0, 1, 12, 5, 3)",
         "2=28 ", "", ""},
        {"a stored row of the car and city grows", "INSERT INTO ReserveStorage VALUES (4, 0, 5, 1, 6)", "", "0:5@1=31 ",
         "4 "},
        {"otherwise a new row after the largest id", "INSERT INTO ReserveStorage VALUES (9, 0, 5, 2, 6)", "",
         "0:5@2=6 0:5@1=25 ", "9 10 "},
        {"an empty storage numbers its first row 1", "", "", "0:5@1=25 ", "1 "},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM CarManufactor; DELETE FROM ReserveStorage; UPDATE CompanyList SET FurloughedEmployees = 0");
        line(1, 0, 11, 1, 5, 25);
        sql(c.setup);
        gd->moveProductionToReserve(1);
        std::string reserves;
        for (const std::string& r : column("SELECT Index_ID || '=' || Reserve FROM CarManufactor ORDER BY Index_ID"))
            reserves += r + " ";
        EXPECT_EQ(reserves, c.reserves) << c.what;
        EXPECT_EQ(storageRows(), c.storage) << c.what;
        std::string ids;
        for (const std::string& r : column("SELECT indexID FROM ReserveStorage ORDER BY indexID")) ids += r + " ";
        EXPECT_EQ(ids, c.storageIds) << c.what;
        EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), "10") << c.what;
    }
    log.clear();
    gd->moveProductionToReserve(77);
    EXPECT_TRUE(logged("Couldn't find index_id for car manufactor... This is what we know: 77"));
    EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), "10");
}

// The line's factory counts the lines left; every factory whose count is negative, that one
// or another, then counts none, and the others keep theirs.
TEST_F(AssetSales, ALineGoneRecountsItsFactoryAndNoFactoryCountsBelowNone) {
    factory(11, 0, 1, 1000);
    factory(12, 1, 2, 1000);
    factory(13, 1, 3, 1000);
    factory(14, 1, 4, 1000);
    line(1, 0, 11, 1, 5, 25);
    line(2, 0, 11, 1, 6, 0);
    line(3, 1, 14, 4, 7, 0);
    sql("UPDATE CarManufactor SET Lines = CASE Index_ID WHEN 1 THEN 2 WHEN 2 THEN 3 ELSE -2 END");
    sql("UPDATE FactoryInfo SET CarsInProduction = CASE Factory_ID WHEN 12 THEN -3 WHEN 13 THEN 4 ELSE 5 END");
    gd->moveProductionToReserve(1);
    EXPECT_EQ(column("SELECT Factory_ID || '=' || CarsInProduction FROM FactoryInfo ORDER BY Factory_ID"),
              (std::vector<std::string>{"11=3", "12=0", "13=4", "14=5"}));
    // A recount that comes out negative is set to none as well.
    sql("UPDATE CarManufactor SET Lines = -4 WHERE Index_ID = 2");
    line(4, 0, 11, 1, 8, 0);
    gd->moveProductionToReserve(4);
    EXPECT_EQ(value("SELECT CarsInProduction FROM FactoryInfo WHERE Factory_ID = 11"), "0");
}

// Removing a line: the factory ends with the total of the lines left, a negative total
// included (it is counted again after the move set it to none); a move that fails is undone
// and the line is still deleted, its factory counted without it.
TEST_F(AssetSales, ARemovedLineLeavesItsFactoryTheTotalOfTheOthers) {
    struct Case {
        const char* what;
        int otherLines;
        bool storageGone;
        const char* count;
    } cases[] = {
        {"lines left", 3, false, "3"},
        {"a negative total", -4, false, "-4"},
        {"none left", 0, false, "0"},
        {"a move that fails", 3, true, "3"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM FactoryInfo; DELETE FROM CarManufactor");
        factory(11, 0, 1, 1000);
        line(1, 0, 11, 1, 5, 25);
        line(2, 0, 11, 1, 6, 0);
        sql("UPDATE CarManufactor SET Lines = CASE Index_ID WHEN 1 THEN 2 ELSE " + std::to_string(c.otherLines) + " END");
        sql("UPDATE FactoryInfo SET CarsInProduction = 2 + " + std::to_string(c.otherLines));
        if (c.storageGone) sql("ALTER TABLE ReserveStorage RENAME TO ReserveStorageAway");
        gd->removeCarFactoryManufactor(0, 11, 1);
        if (c.storageGone) sql("ALTER TABLE ReserveStorageAway RENAME TO ReserveStorage");
        EXPECT_EQ(column("SELECT Index_ID FROM CarManufactor"), std::vector<std::string>{"2"}) << c.what;
        EXPECT_EQ(value("SELECT CarsInProduction FROM FactoryInfo WHERE Factory_ID = 11"), c.count) << c.what;
    }
}

TEST_F(AssetSales, ScrappingFetchesATenthOfTheUnitCost) {
    // City 1: lines with 10 and 5 cars (unit cost 500, the last line's) and 5 stored: 20 x 500 x 0.1.
    line(1, 0, 11, 1, 5, 10);
    line(2, 0, 11, 1, 5, 5);
    storage(1, 0, 1, 5, 5);
    line(3, 0, 12, 2, 5, 8);
    sql("UPDATE CompanyList SET INCOME_SOLDASS = 0");
    ASSERT_TRUE(gd->scrapCarStockInCity(5, "1", 0));
    EXPECT_EQ(soldAssets(0), 1000);
    EXPECT_EQ(value("SELECT TOTAL(Reserve) FROM CarManufactor WHERE City_ID = 1"), "0.0");
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 3"), "8");
    EXPECT_EQ(storageRows(), "");
    ASSERT_TRUE(gd->scrapCarStockInCity(5, "3", 0));
    EXPECT_EQ(soldAssets(0), 1000) << "no stock in city 3";

    // Everywhere: 10 at factories and 5 stored at unit cost 2000: 15 x 2000 x 0.1 = 3000.
    sql("DELETE FROM CarManufactor; UPDATE CompanyList SET INCOME_SOLDASS = 0");
    line(4, 0, 11, 1, 6, 4);
    line(5, 0, 12, 2, 6, 6);
    sql("UPDATE CarManufactor SET Unit_Cost = 2000");
    storage(2, 0, 3, 6, 5);
    gd->scrapAllCarStock(6, 0);
    EXPECT_EQ(soldAssets(0), 3000);
    EXPECT_EQ(value("SELECT TOTAL(Reserve) FROM CarManufactor"), "0.0");
    EXPECT_EQ(storageRows(), "");
}

}  // namespace
