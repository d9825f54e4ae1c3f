// Scripted companies founded in their year, the player's restructuring, a merger of a rival
// into the player's company (and one that fails half-way), and the profiles the finance
// screen shows.
#include <algorithm>
#include <tuple>

#include "core/RandomGenerator.h"
#include "base/FastPow.h"
#include "data/core/LocalText.h"
#include "data/testing/MarketWorld.h"

namespace {

class Structure : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->unmarkedExpenses = 0;
    }
    std::string row(int id, const std::string& columns) {
        return value("SELECT " + columns + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
};

TEST_F(Structure, CompaniesFoundedInTheirYearGetAFactoryABranchAndOneMemo) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, FOUNDED) VALUES "
        "(5, 'Nova', -3, 5, 1, 1950), (6, 'Orbit', -3, 6, 3, 1950), (7, 'Gone', -1, 7, 2, 1950), (8, 'Later', -3, 8, 2, 1951)");
    gd->currentTurn = 12;
    services->words = {{1755, "Founded:{0}"}};
    gd->foundCompany(1949);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0") << "nobody's year: nothing written";
    // Nova lobbies: its factory is built by the factory operation, which draws for a subsidy.
    sql("UPDATE CompanyList SET EFFECT_COST_LOBBYING = 1000000000, ADMIN_MORAL = 90 WHERE ID = 5");
    gd->random().seed(9);
    RandomGenerator twin;
    twin.seed(9);
    gd->foundCompany(1950);
    EXPECT_NE(gd->random().nextInt(), twin.nextInt()) << "the subsidy draw was made";
    EXPECT_EQ(value("SELECT group_concat(ID || ':' || ACTIVE) FROM CompanyList WHERE ID > 4"), "5:1,6:1,7:-1,8:-3");
    // A 1950 company: branch Max_Employees 1950 - 1894, Current_Max 1950 - 1893; 15 lines on a plain map.
    EXPECT_EQ(value("SELECT group_concat(Company_ID || '/' || Creator_ID || '@' || City_ID || ':' || Value || ':' || "
                    "MaxCarsInProduction || ':' || FactoryName) FROM FactoryInfo"),
              "5/5@1:3100000:15:HQ Facility,6/6@3:3100000:15:HQ Facility");
    // Owned, no lease or sale price, every slider 0.4, overall 40, the other ratings 30, no wear or building
    // cost, 10,000 a month, built in month 1 of 1950 with its tools, empty and ready.
    EXPECT_EQ(value("SELECT Owned || '|' || Lease_Amount || '|' || SellPrice || '|' || SliderQuality || '|' || "
                    "SliderCapacity || '|' || SliderEfficent || '|' || SliderOptimization || '|' || SliderTech || '|' || "
                    "OverallVAL || '|' || Max_OverallVAL || '|' || EfficentcyVAL || '|' || Max_EfficentcyVAL || '|' || "
                    "QualityVAL || '|' || Max_QualityVAL || '|' || SpeedVAL || '|' || Max_SpeedVAL || '|' || EquipWearVAL "
                    "|| '|' || Built_Cost || '|' || MonthlyConstructCosts || '|' || Monthly_Cost || '|' || BuildTurn || "
                    "'|' || BuildYear || '|' || ToolYears || '|' || CarsInProduction || '|' || Finish_Turns FROM "
                    "FactoryInfo WHERE Company_ID = 5"),
              "1|0|0|0.4|0.4|0.4|0.4|0.4|40.0|40.0|30.0|30.0|30.0|30.0|30.0|30.0|0.0|0|0|10000|1|1950|1950|0|0.0");
    EXPECT_EQ(value("SELECT group_concat(Company_ID || '@' || City_ID || ':' || Max_Employees || ':' || "
                    "Current_Max_Employees || ':' || Current_Dealer) FROM BranchInfo"),
              "5@1:56:57:1,6@3:56:57:1");
    // Every resource, its ceiling, the association and the efficiency start at half; the branch cost
    // 1,000,000 and costs 10,000 a month.
    EXPECT_EQ(value("SELECT group_concat(Focus || ' ' || Dealer_Resources || ' ' || Max_Dealer_Resources || ' ' || "
                    "Sales_Resources || ' ' || Max_Sales_Resources || ' ' || Personnal || ' ' || Max_Personnal || ' ' || "
                    "Dealer_Association || ' ' || Sales_Efficiency || ' ' || Max_Sales_Efficiency || ' ' || "
                    "Construction_Cost || ' ' || Monthly_Cost, ',') FROM BranchInfo WHERE Company_ID = 5"),
              "0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 1000000 10000");
    EXPECT_EQ(value("SELECT Turn || '/' || Year || '|' || Type FROM Memos"), "1/1951|10");
    const std::string body = value("SELECT Body FROM Memos");
    EXPECT_EQ(body, "Founded:\n\nNova - N'Djamena, Chad\nOrbit - Pine, Westland");
    // Founded in November, the memo is for December of the same year.
    sql("DELETE FROM Memos");
    gd->currentTurn = 11;
    gd->foundCompany(1951);
    EXPECT_EQ(value("SELECT Turn || '/' || Year FROM Memos"), "12/1950");
}

TEST_F(Structure, RestructuringRenamesMovesAndBooksTheCost) {
    // Home city 2; every city taxes 0.1 with City_CAP 4,000 in this world.
    sql("UPDATE CitiesInfo SET City_TAX = 0.3, City_CAP = 2000 WHERE City_ID = 1");
    sql("UPDATE CitiesInfo SET City_CAP = 0 WHERE City_ID = 3");
    struct Case {
        int city;
        float factor;
    } cases[] = {{2, 1.0f * 2.5f + 1.0f},              // same city: no tax difference, capital ratio 1
                 {1, 4000.0f / 2000.0f * 2.5f + 1.0f},  // 0.1 - 0.3 = -0.2 gives -0.4 below 0: the tax part is 1
                 {3, 4000.0f * 2.5f + 1.0f}};          // no capital: the ratio is the home city's own
    for (const Case& c : cases) EXPECT_FLOAT_EQ(gd->hqMoveTaxDifference(c.city), c.factor) << c.city;
    // The tax part turns to 1 below 0, that is once the new city taxes more than 1/7 above home.
    const struct {
        const char* tax;
        double taxPart;
    } taxes[] = {{"0.08", (0.1 - 0.08) * 7 + 1}, {"0.24", -0.14 * 7 + 1}, {"0.25", 1}};
    // Exactly 1/7 above home the tax part is 0, not yet below it.
    sql("UPDATE CitiesInfo SET City_TAX = 0 WHERE City_ID = 2; UPDATE CitiesInfo SET City_TAX = 0.14285714285714285 "
        "WHERE City_ID = 1");
    EXPECT_FLOAT_EQ(gd->hqMoveTaxDifference(1), static_cast<float>(4000.0 / 2000.0 * 2.5 + 0));
    sql("UPDATE CitiesInfo SET City_TAX = 0.1 WHERE City_ID = 2");
    for (const auto& t : taxes) {
        sql(std::string("UPDATE CitiesInfo SET City_TAX = ") + t.tax + " WHERE City_ID = 1");
        EXPECT_FLOAT_EQ(gd->hqMoveTaxDifference(1), static_cast<float>(4000.0 / 2000.0 * 2.5 + t.taxPart)) << t.tax;
    }
    sql("UPDATE CitiesInfo SET City_TAX = 0.08 WHERE City_ID = 1");

    car(1, 0, 50, 100);
    car(2, 1, 50, 100);
    sql("UPDATE CarInfo SET Trim = 'Player Motors' WHERE Car_ID = 1");
    sql("UPDATE CarInfo SET Trim = 'Other' WHERE Car_ID = 2");
    ASSERT_TRUE(gd->restructureCompany(true, true, true, "O'Neil & Sons", "new.dds", "3", 5000));
    EXPECT_EQ(row(0, "COMPANY_NAME || '|' || LOGO || '|' || HQ_ID"), "O'Neil & Sons|new.dds|3");
    EXPECT_EQ(value("SELECT group_concat(Trim, ';') FROM CarInfo"), "O'Neil & Sons;Other");
    EXPECT_EQ(value("SELECT Player_Data FROM PlayerInfo WHERE Player_Varible = 'Company_Name'"), "O'Neil & Sons");
    EXPECT_EQ(value("SELECT CostType || '|' || Cost FROM MiscExpenditures"), "RestructuringCosts|5000");
    EXPECT_EQ(gd->unmarkedExpenses, 5000);
    EXPECT_EQ(gd->getCompanyLogo(), "new.dds");
    // The city is the panel's pick: restructuring moves to it as handed over.
    EXPECT_TRUE(gd->restructureCompany(false, true, true, "", "other.dds", "2", 0));
    EXPECT_EQ(row(0, "LOGO || '|' || HQ_ID"), "other.dds|2");
    // A cost of 1 is booked; 0 books nothing.
    for (const auto& [cost, rows, unmarked] : {std::tuple{1, "2", 5001}, {0, "2", 5001}}) {
        ASSERT_TRUE(gd->restructureCompany(false, true, false, "", "new.dds", "", cost)) << cost;
        EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures"), rows) << cost;
        EXPECT_EQ(gd->unmarkedExpenses, unmarked) << cost;
    }
    EXPECT_EQ(value("SELECT Cost FROM MiscExpenditures ORDER BY IndexID DESC LIMIT 1"), "1");
}

class Merger : public Structure {
protected:
    void SetUp() override {
        Structure::SetUp();
        sql("UPDATE CompanyList SET EQUITY = 50000, DESIGN_ENGINE = 40, DESIGN_CHASSIS = 60, DESIGN_BODY = 50, LOGO = "
            "'old.dds' WHERE ID = 0");
        sql("UPDATE CompanyList SET STOCKS_ISSUED = 1000, STOCKS_PRICE = 20, STOCKS_AVALIABLE = 200, STOCKS_SELFOWNED = "
            "100, STOCK_INSTITUTIONAL_SHARES = 200, DESIGN_ENGINE = 60, DESIGN_CHASSIS = 40, DESIGN_BODY = 50 WHERE ID = 1");
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (2, 'Rival Marque', 0, 1, 1), "
            "(3, 'Holder', 1, 3, 1)");
        sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES "
            "(1, 0, 1, 400, 9), (2, 3, 1, 100, 18)");
        sql("INSERT INTO Loans (IndexID, CompID, LOANS, LOANTERM, LOANMTHPAYMENT) VALUES (1, 1, 5000, 10, 500)");
        branch(1, 0, 2);
        branch(2, 1, 2);
        branch(3, 1, 3);
        car(1, 1, 60, 1000);
    }
    std::string snapshot() {
        std::string out;
        for (const char* q : {"SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID || ':' || FUNDS_ONHAND || ':' || "
                              "COMPANY_NAME || ':' || STOCKS_ISSUED || ':' || DESIGN_ENGINE, ' ') FROM CompanyList",
                              "SELECT group_concat(CompanyID || '>' || CompanyShares || ':' || Shares, ' ') FROM StockOwnership",
                              "SELECT group_concat(Branch_ID || '@' || Company_ID) FROM BranchInfo",
                              "SELECT CompID FROM Loans", "SELECT Company_ID FROM CarInfo",
                              "SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'ConsolidationYear'"})
            out += value(q) + " | ";
        return out;
    }
};

TEST_F(Merger, ARivalMergesIntoTheUnlistedPlayer) {
    ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
    EXPECT_EQ(row(0, "COMPANY_NAME || '|' || FUNDS_ONHAND || '|' || LOANS || '|' || LOANMTHPAYMENT"),
              "Merged Co|200000|5000|500");
    // Unlisted, the player counts as 1,000 own shares worth its equity: price (20,000 + 50,000) / 2,000.
    // Own: 1,000 + the 400 it held of the rival; outside: 100; institutional 200; free float the rest.
    EXPECT_EQ(row(0, "STOCKS_ISSUED || '|' || STOCKS_SELFOWNED || '|' || STOCK_INSTITUTIONAL_SHARES || '|' || "
                     "STOCKS_AVALIABLE || '|' || STOCKS_PRICE"),
              "2000|1400|200|300|35");
    EXPECT_EQ(value("SELECT group_concat(CompanyID || '>' || CompanyShares || ':' || Shares, ' ') FROM StockOwnership"),
              "3>0:100");
    // Skills: 40 against 60 gives 50, 60 against 40 gives 57, 50 against 50 gives 47.
    EXPECT_EQ(row(0, "DESIGN_ENGINE || '|' || DESIGN_CHASSIS || '|' || DESIGN_BODY"), "50.0|57.0|47.0");
    EXPECT_EQ(row(1, "ACTIVE || '|' || OWNER_ID") + " " + row(2, "ACTIVE || '|' || OWNER_ID"), "0|0 0|0");
    EXPECT_EQ(value("SELECT group_concat(Branch_ID || '@' || Company_ID) FROM (SELECT * FROM BranchInfo ORDER BY "
                    "Branch_ID)"),
              "1@0,3@0") << "the rival's branch where the player has one is closed";
    EXPECT_EQ(value("SELECT Company_ID FROM CarInfo"), "0");
    EXPECT_EQ(value("SELECT ACTIVE || '|' || OWNER_ID || '|' || LOGO FROM CompanyList WHERE COMPANY_NAME = 'Player "
                    "Motors'"),
              "0|0|old.dds") << "the old identity stays as a marque";
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'ConsolidationYear'"), "1950");
}

// The rival's money and pension fund and debts come on top of the player's; a fund or debt never
// set on either side counts as none.
TEST_F(Merger, TheRivalsMoneyAndPensionsComeOnTopOfThePlayers) {
    const struct {
        const char* what;
        const char* player;  // PENSION_FUNDS, PENSION_LIABILITIES
        const char* rival;
        const char* merged;  // FUNDS_ONHAND | PENSION_FUNDS | PENSION_LIABILITIES
    } rows[] = {
        {"both set", "50, 5", "300, 40", "200000|350|45"},
        {"the player's unset", "NULL, NULL", "300, 40", "200000|300|40"},
        {"the rival's unset", "50, 5", "NULL, NULL", "200000|50|5"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("SAVEPOINT merge");
        sql(std::string("UPDATE CompanyList SET (PENSION_FUNDS, PENSION_LIABILITIES) = (") + r.player + ") WHERE ID = 0");
        sql(std::string("UPDATE CompanyList SET (PENSION_FUNDS, PENSION_LIABILITIES) = (") + r.rival + ") WHERE ID = 1");
        ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
        EXPECT_EQ(row(0, "FUNDS_ONHAND || '|' || PENSION_FUNDS || '|' || PENSION_LIABILITIES"), r.merged);
        sql("ROLLBACK TO merge; RELEASE merge");
    }
}

// Royalties the rival was paid are now paid to the merged company, which pays none to itself:
// the player's chassis licensed from the rival and the rival's vehicle licensed from the player
// pay none (-1); a third company's gearbox licensed from the rival pays the merged company (0);
// the player's engine licensed from that third company still pays it.
TEST_F(Merger, RoyaltiesToTheRivalPassAndNoneArePaidToItself) {
    sql("UPDATE ChassisInfo SET RoyalityComp = 1 WHERE Chassis_ID = 1");
    sql("UPDATE EngineInfo SET RoyalityComp = 3 WHERE Engine_ID = 1");
    sql("UPDATE CarInfo SET RoyalityComp = 0 WHERE Car_ID = 1");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Creator_ID, Name, RoyalityComp) VALUES (5, 3, 3, 'Licensed', 1)");
    ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
    EXPECT_EQ(value("SELECT (SELECT RoyalityComp FROM ChassisInfo WHERE Chassis_ID = 1) || ' ' || (SELECT RoyalityComp "
                    "FROM EngineInfo WHERE Engine_ID = 1) || ' ' || (SELECT RoyalityComp FROM CarInfo WHERE Car_ID = 1) || "
                    "' ' || (SELECT group_concat(Gearbox_ID || ':' || RoyalityComp) FROM (SELECT * FROM GearboxInfo ORDER "
                    "BY Gearbox_ID))"),
              "-1 3 -1 1:-1,5:0");
}

// A save from before merger years were kept has no such key: the merger writes it once.
TEST_F(Merger, AMergerInASaveWithoutAMergerYearWritesIt) {
    sql("DELETE FROM GameInfo WHERE GameInfo_Varible = 'ConsolidationYear'");
    ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
    EXPECT_EQ(column("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'ConsolidationYear'"),
              std::vector<std::string>{"1950"});
}

// An outside holder of both companies holds their shares together in the merged company at a
// price it paid for one of them, written with six decimals as every share price of the save.
TEST_F(Merger, AnOutsideHoldersPriceIsWrittenWithSixDecimals) {
    sql("UPDATE StockOwnership SET SharePrice = 18.1234567891 WHERE indexID = 2");
    ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
    EXPECT_EQ(value("SELECT Shares || '@' || SharePrice FROM StockOwnership WHERE CompanyID = 3 AND CompanyShares = 0"),
              "100@18.123457");
}

// The rival's own holding of the player's shares becomes the player's own: its first row by
// index only, on top of the unlisted player's 1,000 and the 400 it held of the rival.
TEST_F(Merger, TheRivalsFirstHoldingOfThePlayerBecomesOwnShares) {
    const struct {
        const char* what;
        const char* holdings;  // rows (indexID, shares) of the rival holding the player's shares
        const char* selfOwned;
    } rows[] = {
        {"none", "", "1400"},
        {"one row of 30", "(5, 1, 0, 30, 4)", "1430"},
        {"rows 5 of 30 and 6 of 20: the first only", "(6, 1, 0, 20, 4), (5, 1, 0, 30, 4)", "1430"},
        {"rows 6 of 30 and 5 of 20: the first only", "(6, 1, 0, 30, 4), (5, 1, 0, 20, 4)", "1420"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("SAVEPOINT merge");
        if (*r.holdings)
            sql(std::string("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES ") +
                r.holdings);
        ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
        EXPECT_EQ(row(0, "STOCKS_ISSUED || '|' || STOCKS_SELFOWNED"), std::string("2000|") + r.selfOwned);
        EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyShares = 0 AND CompanyID = 1"), "0");
        sql("ROLLBACK TO merge; RELEASE merge");
    }
}

// With automatic selling on, every branch the player holds after the merger offers every finished road
// vehicle at unitcost x (1.9 + wealth / 12) below wealth 6 and x (2.35 + wealth / 12) from 6 on.
TEST_F(Merger, AutomaticSellingPricesTheVehiclesByTheirTypesWealth) {
    sql("INSERT INTO CarTypes (IndexID, CarType, WealthIndex) VALUES (2, 'Coupe', 5), (3, 'Tourer', 6)");
    car(5, 1, 60, 1200);
    car(6, 0, 60, 1200);
    sql("UPDATE CarInfo SET CarType = 'Coupe' WHERE Car_ID = 5; UPDATE CarInfo SET CarType = 'Tourer' WHERE Car_ID = 6");
    gd->autoSell = true;
    ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
    // Sedan wealth 3: 1,000 x (1.9 + 0.25) = 2,150; Coupe 5: 1,200 x (1.9 + 5/12) = 2,780;
    // Tourer 6: 1,200 x (2.35 + 0.5) = 3,420. Branches 1 and 3 are the player's after the merger.
    EXPECT_EQ(value("SELECT group_concat(Branch_ID || ':' || Car_ID || '=' || printf('%.2f', SellPrice) || '/' || "
                    "MaxDistance, ' ') FROM (SELECT * FROM CarDistro WHERE Company_ID = 0 ORDER BY Branch_ID, Car_ID)"),
              "1:1=2150.00/20004 1:5=2780.00/20004 1:6=3420.00/20004 3:1=2150.00/20004 3:5=2780.00/20004 "
              "3:6=3420.00/20004");
}

// The player's sites where the rival has none stay as they are; the merged price is the two market
// values over the two share counts, 1 when neither has shares and 0.01 below 0.
TEST_F(Merger, ThePlayersOwnSitesStayAndThePriceHasItsFloors) {
    branch(4, 0, 1);
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID) VALUES (9, 0, 0, 4)");
    const struct {
        const char* what;
        int issued;       // the rival's shares at a price of 20
        int equity;       // the unlisted player's
        const char* price;
    } rows[] = {
        {"no shares on either side", 0, 50000, "1.00"},
        {"(20,000 - 20,000) / 2,000 = 0", 1000, -20000, "0.00"},
        {"(20,000 - 20,002) / 2,000 is below 0", 1000, -20002, "0.01"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("SAVEPOINT merge");
        sql("UPDATE CompanyList SET STOCKS_ISSUED = " + std::to_string(r.issued) + " WHERE ID = 1");
        sql("UPDATE CompanyList SET EQUITY = " + std::to_string(r.equity) + " WHERE ID = 0");
        ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
        EXPECT_EQ(row(0, "printf('%.2f', STOCKS_PRICE)"), r.price);
        EXPECT_EQ(value("SELECT group_concat(Branch_ID || '@' || Company_ID) FROM (SELECT * FROM BranchInfo ORDER BY "
                        "Branch_ID)"),
                  "1@0,3@0,4@0");
        EXPECT_EQ(value("SELECT Company_ID || '@' || City_ID FROM FactoryInfo WHERE Factory_ID = 9"), "0@4");
        sql("ROLLBACK TO merge; RELEASE merge");
    }
}

// The rival's fleet contracts (project above 0) end with the merger and the supply contracts it
// delivers (project below 0) pass to the player; a deal contract (project 0) is neither, and another
// company's fleet contract stays.
TEST_F(Merger, FleetContractsEndAndSupplyContractsPass) {
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, RequestType, UnitID, Active) VALUES "
        "(1, 1, 1, 50, 0, 1), (2, 1, 0, 50, 0, 1), (3, 1, -1, 50, 0, 1), (4, 3, 1, 50, 0, 1)");
    // A stopped vehicle names a supply contract (ended) and a deal contract (kept active); an engine
    // supply of type 2 and gearbox supplies of types 7 and 9 from the player's engine and gearbox 1 to
    // themselves end.
    car(7, 3, 60, 1000, 0);
    car(8, 3, 60, 1000, 0);
    sql("UPDATE CarInfo SET RebadgeContractGrantedID = Car_ID - 2 WHERE Car_ID IN (7, 8)");
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, RequestType, UnitID, Active) VALUES "
        "(5, 3, -2, 50, 0, 1), (6, 3, 0, 50, 0, 1), (9, 1, -1, 2, 1, 1), (10, 1, -1, 7, 1, 1), (12, 1, -1, 9, 1, 1), "
        // The list of own designs also holds 0: an engine supply of project 0 to engine 1 ends too.
        "(11, 1, 0, 2, 1, 1), "
        // The rival's engine 5, no chassis: its supply to itself of the last engine type (5) ends; one of a
        // chassis type (6) names no chassis and passes.
        "(13, 1, -5, 5, 5, 1), (14, 1, -5, 6, 5, 1)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, Name, Status) VALUES (5, 1, 1, 'Five', 1)");
    ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
    EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || CompID || ':' || Active) FROM (SELECT * FROM "
                    "ContractsGranted ORDER BY IndexID)"),
              "2:1:1,3:0:1,4:3:1,5:3:0,6:3:1,14:0:1");
}

// After the merger no design of the player's company buys from the company itself: the player's
// vehicle bought from the rival and the rival's vehicle bought from the player drop all their
// supply columns (-1, and 0 moved this month); one bought from a third company keeps them.
TEST_F(Merger, DesignsThatWouldBuyFromTheMergedCompanyItselfAreNoLongerBoughtIn) {
    car(4, 0, 60, 1000);
    car(5, 0, 60, 1000);
    sql("UPDATE CarInfo SET RebadgeBuyFromCompID = 1, RebadgeBuyPrice = 700, RebadgeBuyInventory = 20, "
        "RebadgeContractGrantedID = 9, RebadgeBuyerPartID = 3, RebadgeMovedThisMonth = 5 WHERE Car_ID = 4");
    sql("UPDATE CarInfo SET RebadgeBuyFromCompID = 3, RebadgeBuyPrice = 800, RebadgeBuyInventory = 30, "
        "RebadgeContractGrantedID = 12, RebadgeBuyerPartID = 6, RebadgeMovedThisMonth = 7 WHERE Car_ID = 5");
    sql("UPDATE CarInfo SET RebadgeBuyFromCompID = 0, RebadgeBuyPrice = 900, RebadgeBuyInventory = 40, "
        "RebadgeContractGrantedID = 13, RebadgeBuyerPartID = 8, RebadgeMovedThisMonth = 2 WHERE Car_ID = 1");
    ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
    EXPECT_EQ(value("SELECT group_concat(Car_ID || ':' || Company_ID || ':' || RebadgeBuyFromCompID || ':' || "
                    "RebadgeBuyPrice || ':' || RebadgeBuyInventory || ':' || RebadgeContractGrantedID || ':' || "
                    "RebadgeBuyerPartID || ':' || RebadgeMovedThisMonth, ' ') FROM (SELECT * FROM CarInfo ORDER BY "
                    "Car_ID)"),
              "1:0:-1:-1:-1:-1:-1:0 4:0:-1:-1:-1:-1:-1:0 5:0:3:800:30:12:6:7");
}

// The rival's factories pass with the HQ's monthly cost worked again, 200,000 x 0.01 x (15 / 5) x
// (0.5 + 1) = 9,000, morale to restore raised to 75 where it is 75 or less, full morale and no wear.
TEST_F(Merger, TheRivalsFactoriesComeWithTheHQCostWorkedAgain) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, FactoryName, Value, "
        "MaxCarsInProduction, SliderTech, Monthly_Cost, RestoreMoral, APMorale, EquipWearVAL) VALUES "
        "(71, 1, 1, 4, 'HQ Facility', 200000, 15, 0.5, 777, 74, 40, 0.5), "
        "(72, 1, 1, 5, 'Works', 200000, 15, 0.5, 777, 76, 40, 0.5)");
    ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || ':' || Company_ID || ':' || CAST(Monthly_Cost AS INTEGER) || "
                    "':' || RestoreMoral || ':' || APMorale || ':' || EquipWearVAL, ' ') FROM (SELECT * FROM "
                    "FactoryInfo WHERE Factory_ID > 70 ORDER BY Factory_ID)"),
              "71:0:9000:75:100:1.0 72:0:777:76:100:1.0");
}

// The rival's race car lines end with its racing programme: the factories it brings count only
// the lines left (the month's factory costs are worked from that count before the month end
// counts again).
TEST_F(Merger, TheRivalsFactoriesCountOnlyTheLinesLeftAfterItsRaceCarsEnd) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, MaxCarsInProduction, CarsInProduction) "
        "VALUES (71, 1, 1, 4, 15, 3)");
    car(9, 1, 60, 1000);
    sql("UPDATE CarInfo SET isRaceCar = 1 WHERE Car_ID = 9");
    line(1, 1, 71, 4, 1, 0);
    line(2, 1, 71, 4, 9, 0);
    sql("UPDATE CarManufactor SET Lines = 2 WHERE Index_ID = 2");
    // Engine 5 serves two running race cars and stays in service; engine 6 serves one and stops.
    for (int id : {12, 13, 14}) car(id, 1, 60, 1000);
    sql("UPDATE CarInfo SET isRaceCar = 1, Engine_ID = CASE WHEN Car_ID = 14 THEN 6 ELSE 5 END WHERE Car_ID > 11");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, Name, Status) VALUES (5, 1, 1, 'Shared', 1), "
        "(6, 1, 1, 'Own', 1)");
    ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
    EXPECT_EQ(value("SELECT group_concat(Index_ID) FROM CarManufactor"), "1");
    EXPECT_EQ(value("SELECT Company_ID || ':' || CarsInProduction FROM FactoryInfo WHERE Factory_ID = 71"), "0:1");
    EXPECT_EQ(value("SELECT group_concat(Engine_ID || ':' || Status) FROM (SELECT * FROM EngineInfo WHERE Engine_ID IN "
                    "(5, 6) ORDER BY Engine_ID)"),
              "5:1,6:0");
    // Every race car of the rival is ended; its road vehicle passes running.
    EXPECT_EQ(value("SELECT group_concat(Car_ID || ':' || Company_ID || ':' || Status, ' ') FROM (SELECT * FROM CarInfo "
                    "ORDER BY Car_ID)"),
              "1:0:1 9:0:0 12:0:0 13:0:0 14:0:0");
}

// In every city where the player has a branch the rival's branch is closed, and with it the
// rival's offers there, also where the rival keeps offers without a branch; elsewhere its offers
// pass to the player (automatic selling off).
TEST_F(Merger, TheRivalsOffersInThePlayersBranchCitiesGoWithOrWithoutABranch) {
    branch(4, 0, 1);
    offer(1, 1, 9, 1, 1, 5000);  // city 1: the player's branch, none of the rival's
    offer(2, 1, 2, 2, 1, 5000);  // city 2: both have a branch
    offer(3, 1, 3, 3, 1, 5000);  // city 3: the rival's branch alone
    ASSERT_TRUE(gd->consolidateCompanies(1, "Merged Co"));
    EXPECT_EQ(value("SELECT group_concat(Index_ID || ':' || Company_ID || '@' || City_ID) FROM CarDistro"), "3:0@3");
}

TEST_F(Merger, RefusalsAndAFailureHalfWayChangeNothing) {
    const std::string before = snapshot();
    EXPECT_FALSE(gd->consolidateCompanies(0, "X"));
    EXPECT_FALSE(gd->consolidateCompanies(42, "X"));
    EXPECT_FALSE(gd->consolidateCompanies(2, "X")) << "a marque is not a company";
    EXPECT_EQ(snapshot(), before);
    sql("DROP TABLE BenefitsAgreement");
    EXPECT_FALSE(gd->consolidateCompanies(1, "Merged Co"));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Merger, OfferNamesAStrugglingOlderSmallerRival) {
    sql("UPDATE CompanyList SET EQUITY = 20000, FOUNDED = 1930 WHERE ID = 1");
    sql("UPDATE CompanyList SET COMPANY_NAME = 'Acme' WHERE ID = 0");
    services->words = {{14499, "{0} as {1}: {2} % of {3}"}, {1397, "Merge"}, {12392, "Decline"},
                       {14502, "{0} into {1} at {2} %"}, {14500, "{0} stays apart"}};
    // Recent earnings -2 against an earlier average of -1: worse, so the offer is made.
    sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, Eps) VALUES (1, 1, 1950, 1, -2), (2, 1, 1948, 6, -1)");
    gd->random().seed(4);
    RandomGenerator twin;
    twin.seed(4);
    gd->generateRandomConsolidationOfferForPlayer();
    // The candidate is the database's draw and the name needs none: the game's generator is untouched.
    EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
    // Unlisted player: d = 1,000 and issued taken as 1,000; (400 + 1,000) / 2,000 = 70 %.
    EXPECT_EQ(value("SELECT Type || '|' || DataOne || '|' || DataTwo || '|' || ChoiceOne || '|' || ChoiceTwo FROM "
                    "ActionChoices"),
              "1046|1|Acme Rival Works|512|513");
    EXPECT_EQ(value("SELECT ActionDesc FROM ActionChoices"), "Rival Works as Acme Rival Works: 70.00 % of 70,000");
    // The rest of the offer: the first id, dated now, for the player's company and no unit or place,
    // the merger preselected, its share with one decimal, two choices only, unread.
    EXPECT_EQ(value("SELECT IndexID || '|' || Year || '|' || Turn || '|' || CompID || '|' || UnitID || '|' || Location || "
                    "'|' || DataThree || '|' || DataFour || '|' || DataFive || '|' || ChosenChoice || '|' || ChoiceOneHead "
                    "|| '|' || ChoiceOneDesc || '|' || ChoiceTwoHead || '|' || ChoiceTwoDesc || '|' || ChoiceThree || '|' "
                    "|| ChoiceThreeHead || '|' || ChoiceThreeDesc || '|' || ChoiceFour || '|' || ChoiceFourHead || '|' || "
                    "ChoiceFourDesc || '|' || New || '|' || TurnTicker FROM ActionChoices"),
              "1|1950|6|0|0|0||||1|Merge|Rival Works into Acme Rival Works at 70.0 %|Decline|Rival Works stays apart|-1|||-1|"
              "||1|1");
    // With no shares on either side the share is 1 %.
    sql("DELETE FROM ActionChoices; UPDATE CompanyList SET STOCKS_ISSUED = 0 WHERE ID = 1");
    gd->generateRandomConsolidationOfferForPlayer();
    EXPECT_EQ(value("SELECT ActionDesc FROM ActionChoices"), "Rival Works as Acme Rival Works: 1.00 % of 70,000");
    sql("UPDATE CompanyList SET STOCKS_ISSUED = 1000 WHERE ID = 1");
    // Holding none of the rival's shares: (0 + 1,000) / 2,000 = 50 %.
    sql("DELETE FROM ActionChoices; DELETE FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = 1");
    gd->generateRandomConsolidationOfferForPlayer();
    EXPECT_EQ(value("SELECT ActionDesc FROM ActionChoices"), "Rival Works as Acme Rival Works: 50.00 % of 70,000");
    // Older means founded before 1950 - 10 = 1940: 1939 is, 1940 (exactly ten years ago) is not.
    for (const auto& [founded, offers] : {std::pair<int, const char*>{1940, "0"}, {1939, "1"}}) {
        sql("DELETE FROM ActionChoices; UPDATE CompanyList SET FOUNDED = " + std::to_string(founded) + " WHERE ID = 1");
        gd->generateRandomConsolidationOfferForPlayer();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), offers) << "founded " << founded;
    }
    // Smaller is below half the player's equity of 50,000.
    sql("UPDATE CompanyList SET FOUNDED = 1930 WHERE ID = 1");
    for (const auto& [equity, offers] : {std::pair<int, const char*>{24999, "1"}, {25000, "0"}}) {
        sql("DELETE FROM ActionChoices; UPDATE CompanyList SET EQUITY = " + std::to_string(equity) + " WHERE ID = 1");
        gd->generateRandomConsolidationOfferForPlayer();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), offers) << equity;
    }
    // Recent losses no worse than the earlier average are no struggle: -1 against -2, or against -1.
    for (const char* earlier : {"-2", "-1"}) {
        sql(std::string("DELETE FROM ActionChoices; UPDATE CompanyList SET EQUITY = 24999 WHERE ID = 1; UPDATE "
                        "StockHistory SET Eps = -1 WHERE indexID = 1; UPDATE StockHistory SET Eps = ") +
            earlier + " WHERE indexID = 2");
        gd->generateRandomConsolidationOfferForPlayer();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0") << "earlier " << earlier;
    }
    sql("UPDATE StockHistory SET Eps = CASE indexID WHEN 1 THEN -2 ELSE -1 END WHERE indexID IN (1, 2)");
    // Earlier earnings of exactly 0 on average are no struggle, however bad the recent ones: no offer.
    sql("DELETE FROM ActionChoices; UPDATE CompanyList SET EQUITY = 24999 WHERE ID = 1; UPDATE StockHistory SET Eps = 0 "
        "WHERE indexID = 2");
    gd->generateRandomConsolidationOfferForPlayer();
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0");
    // Only the recent losses are averaged: -2 and a month of exactly 0 give -2, worse than the earlier
    // -2 and -1 (-1.5), so the offer is made; counting the 0 (-1) would make it no struggle.
    sql("DELETE FROM ActionChoices; UPDATE StockHistory SET Eps = -2 WHERE indexID = 2; INSERT INTO StockHistory "
        "(indexID, CompanyID, Year, Turn, Eps) VALUES (4, 1, 1950, 2, 0), (5, 1, 1947, 6, -1)");
    gd->generateRandomConsolidationOfferForPlayer();
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "1") << "a recent month of no earnings";
    sql("DELETE FROM ActionChoices; DELETE FROM StockHistory WHERE indexID IN (4, 5); UPDATE StockHistory SET Eps = 0 "
        "WHERE indexID = 2");
    // Losses of June 1949, twelve months back, are no longer recent: without later ones, no offer.
    sql("DELETE FROM StockHistory WHERE indexID = 1; INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, Eps) "
        "VALUES (3, 1, 1949, 6, -2)");
    gd->generateRandomConsolidationOfferForPlayer();
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0") << "twelve months back";
    // Struggling as before, the rival is offered only while it is in play: not once wound up or
    // taken over by another company.
    sql("UPDATE StockHistory SET Year = 1950, Turn = 1 WHERE indexID = 3; UPDATE StockHistory SET Eps = -1 WHERE "
        "indexID = 2");
    for (const auto& [state, offers] : {std::pair<const char*, const char*>{"ACTIVE = 1", "1"},
                                        {"ACTIVE = -1", "0"}, {"ACTIVE = 0, OWNER_ID = 3", "0"}}) {
        sql(std::string("DELETE FROM ActionChoices; UPDATE CompanyList SET ") + state + " WHERE ID = 1");
        gd->generateRandomConsolidationOfferForPlayer();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), offers) << state;
    }
    // The player's own company, struggling the same way with an equity below half its own (below
    // 0), is never offered to itself.
    sql("DELETE FROM ActionChoices; UPDATE CompanyList SET ACTIVE = 1, OWNER_ID = 1 WHERE ID = 1; UPDATE StockHistory "
        "SET CompanyID = 0; UPDATE CompanyList SET EQUITY = -1000, FOUNDED = 1930 WHERE ID = 0");
    gd->generateRandomConsolidationOfferForPlayer();
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0") << "the player's own company";
}

// Without a row of the player's company its equity counts as none, so a rival qualifies only with
// an equity below 0 x 0.5 = 0: at 0 it does not, at -1 it does.
TEST_F(Merger, WithoutThePlayersRowOnlyARivalBelowNoEquityIsOffered) {
    sql("UPDATE CompanyList SET FOUNDED = 1930 WHERE ID = 1; DELETE FROM CompanyList WHERE ID = 0");
    sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, Eps) VALUES (1, 1, 1950, 1, -2), (2, 1, 1948, 6, -1)");
    const struct {
        int equity;  // the rival's
        const char* offers;
    } rows[] = {{0, "0"}, {-1, "1"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.equity);
        sql("SAVEPOINT offer");
        sql("UPDATE CompanyList SET EQUITY = " + std::to_string(r.equity) + " WHERE ID = 1");
        gd->generateRandomConsolidationOfferForPlayer();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices WHERE Type = 1046 AND DataOne = '1'"), r.offers);
        sql("ROLLBACK TO offer; RELEASE offer");
    }
}

// The earlier earnings run from 60 to 12 months back (June 1945 to June 1949 from June 1950). Recent
// losses of -2 against an earlier -1 are worse: an offer. A further -5 in the earlier window makes its
// average -3, and -2 is no worse: no offer; one 61 months back is not read.
TEST_F(Merger, TheEarlierEarningsRunFromSixtyToTwelveMonthsBack) {
    sql("UPDATE CompanyList SET EQUITY = 20000, FOUNDED = 1930 WHERE ID = 1");
    sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, Eps) VALUES (1, 1, 1950, 1, -2), (2, 1, 1948, 6, -1)");
    const struct {
        const char* what;
        int year, month;  // of the further -5; 0: none
        const char* offers;
    } rows[] = {
        {"none further", 0, 0, "1"},
        {"60 months back", 1945, 6, "0"},
        {"61 months back", 1945, 5, "1"},
        {"12 months back", 1949, 6, "0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("SAVEPOINT offer");
        if (r.year)
            sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, Eps) VALUES (3, 1, " + std::to_string(r.year) +
                ", " + std::to_string(r.month) + ", -5)");
        gd->generateRandomConsolidationOfferForPlayer();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), r.offers);
        sql("ROLLBACK TO offer; RELEASE offer");
    }
}

TEST_F(Structure, ProfilesCountAssetsAndRankTheImage) {
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 10, IMAGE_QUALITY = 20, IMAGE_RACING = 30, IMAGE_WORK = 40, "
        "DESIGN_LUX = 0 WHERE ID = 0");
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, "
        "IMAGE_RACING, IMAGE_WORK, DESIGN_LUX, FOUNDED) VALUES (2, 'Zed', 0, 0, 1, 5, 5, 60, 5, 5, 1931)");
    car(5, 0, 50, 300);
    sql("UPDATE CarInfo SET Creator_ID = 2, Trim = 'Zed', designcost = 1000 WHERE Car_ID = 5");
    line(1, 0, 9, 2, 5, 4);
    sql("UPDATE CarManufactor SET Unit_Cost = 300 WHERE Index_ID = 1");
    storage(1, 0, 2, 5, 10);
    offer(1, 0, 1, 2, 5, 1234567);
    sql("UPDATE CarDistro SET Sold_This_Month = 1");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID) VALUES (9, 0, 2, 2)");
    // Components of the rival that pay the marque royalties: a chassis of 300, an engine of 20 and a
    // gearbox of 1.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Creator_ID, Design_Cost, RoyalityComp) VALUES (90, 1, 1, 300, 2)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, designcost, RoyalityComp) VALUES (90, 1, 1, 20, 2)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Creator_ID, Design_Cost, RoyalityComp) VALUES (90, 1, 1, 1, 2)");
    // Designs 1,000 + 4 x 300 / 3 in production + 10 x 100 in storage + royalty designs 321 = 2,721;
    // image score of the marque 60 + 5 + 5 + 3 x 5 = 85; in 1950 the powers run over 50 years.
    // A seed whose draw up to 15,000 differs from one up to 15,001, so the bound shows.
    const std::uint32_t seed = seedWhere([](RandomGenerator& g) {
        RandomGenerator wider = g;
        return g.nextIntUpTo(15000) != wider.nextIntUpTo(15001);
    });
    gd->random().seed(seed);
    RandomGenerator same;
    same.seed(seed);
    const auto r = static_cast<float>(same.nextIntUpTo(15000));
    std::string name, flag, hq, founded, images, assets;
    std::int64_t value = 0;
    int state = 9;
    gd->getMarqueInfo(name, flag, hq, value, 2, founded, images, assets, 0, state);
    EXPECT_EQ(name + "|" + flag + "|" + hq + "|" + founded + "|" + std::to_string(state), "Zed|f1.png|N'Djamena, Chad|1931|0");
    EXPECT_EQ(value, static_cast<std::int64_t>((15000.0f + r) * fastPow(1.02f, 50) +
                                               0.5f * 15000.0f * 85.0f * fastPow(1.03f, 50) + 2721.0f));
    EXPECT_EQ(assets, "1\n0\n1\n0\n" + formatText(gd->word(113), "1,234,567"))
        << "factory, branch, vehicle and components under the marque, then the month's sales";
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 4);

    // Ranks among three current rows, the player second in each (2/3: from 0.6 to below 0.75):
    // quality-work (20 + 40) / 2 after the rival's 50, racing 30 after 60, quality-lux 10 after
    // the rival's, general 10 after 50. An ended company above everyone in each is not ranked. Each
    // rank word is told apart, and the rival's luxury is 0 rather than missing (which would rank it last).
    sql("UPDATE CompanyList SET DESIGN_LUX = 0 WHERE ID = 1");
    for (int id : {2427, 2428, 2429, 1768, 2431, 2432, 2433, 2434}) services->words[id] = "rank" + std::to_string(id);
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, "
        "IMAGE_RACING, IMAGE_WORK, DESIGN_LUX) VALUES (7, 'Ended', -1, 7, 1, 900, 900, 900, 900, 900)");
    std::string ranks;
    gd->getCompanyProfileInfo(flag, hq, value, 0, founded, ranks, assets);
    EXPECT_EQ(ranks, "(40) " + gd->word(2432) + "\n(30) " + gd->word(2432) + "\n(20) " + gd->word(2432) + "\n(10) " +
                         gd->word(2432));
    EXPECT_EQ(assets, "1\n0\n1\n3\n2") << "factory, branch, vehicle, components, rows of the group";

    // In the few more turns after the game's end the powers run over 120 years, whatever the year.
    gd->fewMoreTurns = true;
    gd->random().seed(seed);
    gd->getMarqueInfo(name, flag, hq, value, 2, founded, images, assets, 0, state);
    EXPECT_EQ(value, static_cast<std::int64_t>((15000.0f + r) * fastPow(1.02f, 120) +
                                               0.5f * 15000.0f * 85.0f * fastPow(1.03f, 120) + 2721.0f));
}

// A marque's image lines grade each image against the best of every current row: quality and
// luxury (30 + 20) / 2 = 25 of 80 (0.3125), quality and work (30 + 50) / 2 = 40 of 80 (0.5, not
// below it), racing 20 of 100 (0.2), general 40 of 100 (0.4).
TEST_F(Structure, AMarquesImageLinesGradeEachAgainstTheBest) {
    const int words[] = {2434, 2433, 2432, 2431, 1768, 2429, 2428, 2427};
    for (int i = 0; i < 8; ++i) services->words[words[i]] = "grade " + std::to_string(i);
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 10, IMAGE_QUALITY = 10, IMAGE_RACING = 10, IMAGE_WORK = 10, "
        "DESIGN_LUX = 10");
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 100, IMAGE_QUALITY = 80, IMAGE_RACING = 100, IMAGE_WORK = 80, "
        "DESIGN_LUX = 80 WHERE ID = 1");
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, "
        "IMAGE_RACING, IMAGE_WORK, DESIGN_LUX) VALUES (2, 'Zed', 0, 0, 1, 40, 30, 20, 50, 20), "
        "(3, 'Gone', -1, 0, 1, 500, 500, 500, 500, 500)");
    std::string name, flag, hq, founded, images, assets;
    std::int64_t value = 0;
    int state = 9;
    gd->getMarqueInfo(name, flag, hq, value, 2, founded, images, assets, 0, state);
    EXPECT_EQ(images, "(25) grade 3\n(40) grade 5\n(20) grade 2\n(40) grade 4\n") << "an ended row is no best";
}

// The image ranks are the player's place among the listed companies as a fraction of their
// number: below 0.2, 0.3, 0.4, 0.5, 0.6, 0.75 and 0.9 a word each, from 0.9 on the last. Among
// twenty companies each place is a twentieth, so every bound falls on a place: the place on it
// takes the next word, the place before it this one. Only the general image is read here.
TEST_F(Structure, ImageRanksChangeWordAtEachBound) {
    const int words[] = {2427, 2428, 2429, 1768, 2431, 2432, 2433, 2434};
    for (int i = 0; i < 8; ++i) services->words[words[i]] = "rank " + std::to_string(i);
    for (int i = 2; i <= 19; ++i)
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (" + std::to_string(i + 10) +
            ", 'Other', 1, " + std::to_string(i + 10) + ", 1)");
    // Everyone else at 190, 180, ..., 10 (company 1 at 190); the player just above the one at 200 - 10 x place.
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 10 * (30 - ID) WHERE ID > 10");
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 190 WHERE ID = 1");
    ASSERT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ACTIVE > -1"), "20");
    const struct {
        int place, word;
    } rows[] = {{3, 0}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 3}, {9, 3}, {10, 4},
                {11, 4}, {12, 5}, {14, 5}, {15, 6}, {17, 6}, {18, 7}, {20, 7}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.place);
        const int image = 200 - 10 * r.place + 5;
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = " + std::to_string(image) + " WHERE ID = 0");
        std::string flag, hq, founded, ranks, assets;
        std::int64_t worth = 0;
        gd->getCompanyProfileInfo(flag, hq, worth, 0, founded, ranks, assets);
        EXPECT_EQ(ranks.substr(ranks.rfind('\n') + 1), "(" + std::to_string(image) + ") rank " + std::to_string(r.word));
    }
}

// The buyer of a bankrupt takes its factories: the HQ's monthly cost is worked again from its
// value, lines and technology, morale to restore is raised to 75 where it is 75 or less, and
// every factory starts at full morale with no wear. The takeover is the month's business news.
TEST_F(Structure, ABuyerTakesTheBankruptsFactoriesWithTheHQCostWorkedAgain) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (2, 'Buyer', 1, 2, 3)");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, FactoryName, Value, "
        "MaxCarsInProduction, SliderTech, Monthly_Cost, RestoreMoral, APMorale, EquipWearVAL) VALUES "
        "(1, 1, 1, 1, 'HQ Facility', 200000, 15, 0.5, 777, 74, 40, 0.5), "
        "(2, 1, 1, 2, 'Works', 200000, 15, 0.5, 777, 75, 40, 0.5), "
        "(3, 1, 1, 4, 'Works', 300000, 11, 0.2, 555, 76, 40, 0.5)");
    // The bankrupt's vehicle offers pass to the buyer with its branches; the player's stays.
    sql("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID) VALUES (40, 1, 1, 0, 9), "
        "(41, 0, 2, 0, 8)");
    services->words[1909] = "{1} buys {0}";
    services->words[1910] = "{0} now belongs to {1}";
    // The picture is one of Office0 to Office17: a seed whose draw up to 17 is 17 and whose draw up to 18
    // would have been 18.
    gd->random().seed(seedWhere([](RandomGenerator& g) {
        RandomGenerator wider = g;
        return g.nextIntUpTo(17) == 17 && wider.nextIntUpTo(18) == 18;
    }));
    gd->newsItems.clear();
    ASSERT_TRUE(gd->bankruptBuyout("1", "2"));
    // A business item of this month.
    ASSERT_EQ(gd->newsItems.size(), 1u);
    const NewsItem& news = gd->newsItems.front();
    EXPECT_EQ(std::make_tuple(news.type, news.turn, news.year, news.headline, news.body, news.image),
              std::make_tuple(1, gd->getCurrentTurn(true), gd->getCurrentYear(true), std::string("Buyer buys Rival Works"),
                              std::string("Rival Works now belongs to Buyer"), std::string("Office17.jpg")));
    // HQ: 200,000 x 0.01 x (15 / 5) x (0.5 + 1) = 9,000; the others keep their cost.
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || ':' || Company_ID || ':' || CAST(Monthly_Cost AS INTEGER) || "
                    "':' || RestoreMoral || ':' || APMorale || ':' || EquipWearVAL, ' ') FROM (SELECT * FROM "
                    "FactoryInfo ORDER BY Factory_ID)"),
              "1:2:9000:75:100:1.0 2:2:777:75:100:1.0 3:2:555:76:100:1.0");
    EXPECT_EQ(value("SELECT group_concat(Index_ID || ':' || Company_ID, ' ') FROM (SELECT * FROM CarDistro ORDER BY "
                    "Index_ID)"),
              "40:2 41:0");
}

// A player who held shares in a company that falls hears of it next month by a pop-up of
// priority 3; one who held none hears nothing, nor does the player who buys it.
TEST_F(Structure, AFallenCompanysShareholderHearsOfItNextMonth) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (2, 'Buyer', 1, 2, 3)");
    const struct {
        const char* what;
        const char* buyer;  // "-1": wound up
        bool held;
        int month;
        const char* memo;  // Turn/Year|Type|Priority|CompanyID|Achievement|AchievementText|Headline|Body
    } rows[] = {
        {"wound up, shares held", "-1", true, 6, "7/1950|2|3|0|0||Fallen|Rival Works is wound up"},
        {"wound up, none held", "-1", false, 6, ""},
        {"bought, shares held, December", "2", true, 12, "1/1951|2|3|0|0||Fallen|Rival Works went to Buyer"},
        {"bought, shares held, November", "2", true, 11, "12/1950|2|3|0|0||Fallen|Rival Works went to Buyer"},
        {"bought, none held", "2", false, 6, ""},
        {"bought by the player", "0", true, 6, ""},
    };
    services->words[14263] = "Fallen";
    services->words[14264] = "{0} went to {1}";
    services->words[14267] = "{0} is wound up";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("SAVEPOINT fall");
        if (r.held)
            sql("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 7, 5)");
        gd->currentTurn = r.month;
        ASSERT_TRUE(std::string(r.buyer) == "-1" ? gd->fullBankruptCompany("1") : gd->bankruptBuyout("1", r.buyer));
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Turn || '/' || Year || '|' || Type || '|' || Priority || '|' || "
                        "CompanyID || '|' || Achievement || '|' || AchievementText || '|' || Headline || '|' || Body), "
                        "'') FROM Memos"),
                  r.memo);
        sql("ROLLBACK TO fall; RELEASE fall");
    }
}

// A liquidation deletes the company's fleet contracts (project 1 and above) and its bids, and ends
// its deal (project 0) and supply (below 0) contracts without renewal; another company's stay as
// they were, and so does everything of the player's company (0), which the guards keep.
TEST_F(Structure, ALiquidationEndsTheCompanysContractsAndBids) {
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, UnitID, RequestType, Active) VALUES "
        "(1, 1, 1, 10, 50, 1), (2, 1, 0, 10, 50, 1), (3, 1, -1, 10, 50, 1), (4, 0, 1, 10, 50, 1), (5, 2, 1, 10, 50, 1)");
    sql("INSERT INTO ContractBids (CompID, ProjectID, UnitID) VALUES (0, 1, 1), (1, 1, 2), (2, 1, 3)");
    const struct {
        const char* company;
        const char* contracts;  // IndexID:CompID:Active:NoRenewl
        const char* bids;
    } rows[] = {
        {"1", "2:1:0:1 3:1:0:1 4:0:1:0 5:2:1:0", "0,2"},
        {"0", "1:1:1:0 2:1:1:0 3:1:1:0 4:0:1:0 5:2:1:0", "0,1,2"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.company);
        sql("SAVEPOINT liquidation");
        ASSERT_TRUE(gd->fullBankruptCompany(r.company));
        EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || CompID || ':' || Active || ':' || NoRenewl, ' ') FROM "
                        "(SELECT * FROM ContractsGranted ORDER BY IndexID)"),
                  r.contracts);
        EXPECT_EQ(value("SELECT group_concat(CompID) FROM (SELECT CompID FROM ContractBids ORDER BY CompID)"), r.bids);
        sql("ROLLBACK TO liquidation; RELEASE liquidation");
    }
}

// A liquidated company's marque survives on its own on a draw of 0..100 below 40 (40 chances in 101,
// 39 the last that survives): bought out by itself with factories and branches, it pays its price of
// 10,000 (a marque with a row, an image of 0 and no assets priced) from its own funds and takes its
// vehicle; otherwise it stays a marque of the ended company, whose vehicle is ended with its other
// designs.
TEST_F(Structure, ALiquidatedCompanysMarqueSurvivesOnADrawBelow40) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, FUNDS_ONHAND, IMAGE_GLOBAL_GENERAL, "
        "IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK) VALUES (3, 'Survivor', 0, 1, 1, 900000, 0, 0, 0, 0)");
    car(10, 1, 60, 1000);
    sql("UPDATE CarInfo SET Creator_ID = 3 WHERE Car_ID = 10");
    const struct {
        const char* what;
        std::uint32_t seed;
        const char* marque;  // ACTIVE:OWNER_ID:FUNDS_ONHAND of the marque
        const char* vehicle;  // Company_ID:Status of its vehicle
    } rows[] = {
        {"a draw of 39", seedWhere([](RandomGenerator& g) { return g.nextIntUpTo(100) == 39; }), "1:3:890000", "3:0"},
        {"a draw of 40", seedWhere([](RandomGenerator& g) { return g.nextIntUpTo(100) == 40; }), "0:1:900000", "1:0"},
        // The first word masks to 101, beyond the bound, so the draw is made again and falls below 40.
        {"a word of 101 drawn again", seedWhere([](RandomGenerator& g) {
             RandomGenerator wider = g;
             return wider.nextIntUpTo(101) == 101 && g.nextIntUpTo(100) < 40;
         }),
         "1:3:890000", "3:0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("SAVEPOINT survival");
        gd->random().seed(r.seed);
        ASSERT_TRUE(gd->fullBankruptCompany("1"));
        EXPECT_EQ(row(3, "ACTIVE || ':' || OWNER_ID || ':' || FUNDS_ONHAND"), r.marque);
        EXPECT_EQ(value("SELECT Company_ID || ':' || Status FROM CarInfo WHERE Car_ID = 10"), r.vehicle);
        EXPECT_EQ(row(1, "ACTIVE"), "-1");
        sql("ROLLBACK TO survival; RELEASE survival");
    }
}

// Royalties the bankrupt was paid are paid to its buyer, which pays none to itself: the player's
// gearbox licensed from the bankrupt now pays the buyer (2); the buyer's chassis licensed from the
// bankrupt pays none (-1).
TEST_F(Structure, ABuyoutPassesTheBankruptsRoyaltiesToTheBuyer) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (2, 'Buyer', 1, 2, 3)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Creator_ID, Name, RoyalityComp) VALUES (5, 0, 0, 'Licensed', 1)");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Creator_ID, Name, RoyalityComp) VALUES (6, 2, 2, 'Own', 1)");
    ASSERT_TRUE(gd->bankruptBuyout("1", "2"));
    EXPECT_EQ(value("SELECT (SELECT RoyalityComp FROM GearboxInfo WHERE Gearbox_ID = 5) || ' ' || (SELECT RoyalityComp "
                    "FROM ChassisInfo WHERE Chassis_ID = 6)"),
              "2 -1");
}

// The buyout takes every bid of the bankrupt company away, whichever company it is; the buyer's
// and the others' bids stay.
TEST_F(Structure, ABuyoutEndsEveryBidOfTheBankruptCompany) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (2, 'Buyer', 1, 2, 3)");
    for (const char* bankrupt : {"1", "0"}) {
        SCOPED_TRACE(bankrupt);
        sql("SAVEPOINT bids");
        sql("DELETE FROM ContractBids");
        sql("INSERT INTO ContractBids (CompID, ProjectID, UnitID) VALUES (0, 1, 1), (1, 1, 2), (2, 1, 3)");
        ASSERT_TRUE(gd->bankruptBuyout(bankrupt, "2"));
        EXPECT_EQ(value("SELECT group_concat(CompID) FROM (SELECT CompID FROM ContractBids ORDER BY CompID)"),
                  std::string(bankrupt) == "1" ? "0,2" : "1,2");
        sql("ROLLBACK TO bids; RELEASE bids");
    }
}

// A buyout by a rival and by the player, with automatic selling on: who owns which company row,
// where the staff benefits, designs, lines and supply contracts go, which contracts end or are
// void because the buyer would supply itself, how the race programme ends and which offers the
// player has afterwards.
TEST_F(Structure, ABuyoutHandsOverWhatTheBuyerKeepsAndEndsTheRest) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (2, 'Buyer', 1, 2, 3), "
        "(3, 'Marque Of One', 0, 1, 1)");
    // The bankrupt's pensions are added to a buyer that has none written (NULL counts 0).
    sql("UPDATE CompanyList SET PENSION_FUNDS = CASE ID WHEN 1 THEN 40 END, PENSION_LIABILITIES = CASE ID WHEN 1 "
        "THEN 4 END");
    gd->autoSell = true;
    sql("INSERT INTO EmployeeBenefitsMonthly (Turn, CompID) VALUES (1, 1), (2, 2), (3, 0)");
    sql("INSERT INTO EmployeeBenefitsYear (Turn, CompID) VALUES (1, 1), (2, 2), (3, 0)");
    // The bankrupt's running car 20, stopped car 21 and race car 22 on an engine of its own (8), its
    // chassis 31 and gearbox 33; the buyer's car 11, chassis 41, engine 42 and gearbox 43.
    car(20, 1, 60, 1000);
    car(21, 1, 60, 1000, 0);
    car(22, 1, 60, 1000);
    car(11, 2, 60, 1000);
    car(10, 0, 60, 1000);
    sql("UPDATE CarInfo SET isRaceCar = 1, Engine_ID = 8 WHERE Car_ID = 22");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Creator_ID, Name, Status) VALUES (31, 1, 1, 'F1', 1), "
        "(41, 2, 2, 'F2', 1)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, Name, Status) VALUES (8, 1, 1, 'Race', 1), "
        "(42, 2, 2, 'E2', 1)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Creator_ID, Name, Status) VALUES (33, 1, 1, 'G1', 1), "
        "(43, 2, 2, 'G2', 1)");
    line(1, 1, 71, 4, 22, 0);
    line(2, 1, 71, 4, 20, 0);
    // The player's car 10 and the buyer's car 11 are bought in from the bankrupt.
    sql("UPDATE CarInfo SET RebadgeBuyFromCompID = 1, RebadgeBuyPrice = 500, RebadgeBuyInventory = 3, "
        "RebadgeContractGrantedID = 60, RebadgeBuyerPartID = 20, RebadgeMovedThisMonth = 1 WHERE Car_ID IN (10, 11)");
    // The stopped car 21 is supplied under contract 1 (the first id) by the bankrupt; the race car 22
    // under contract 18 by the bankrupt's marque 3, which ends when the race programme stops the car.
    sql("UPDATE CarInfo SET RebadgeContractGrantedID = 1 WHERE Car_ID = 21");
    sql("UPDATE CarInfo SET RebadgeContractGrantedID = 18 WHERE Car_ID = 22");
    // Contracts the bankrupt supplies: 1 to another company's copy 77; 10 to 16 to the buyer's own designs
    // or under a deal (project 0), each kind at both ends of its request types (chassis 6 and 8, engines 2
    // and 5, gearboxes 7 and 9, vehicles 1); 17 a chassis to another company's copy; 19 a fleet contract.
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, RequestType, UnitID, Active) VALUES "
        "(1, 1, -77, 1, 20, 1), (10, 1, -41, 6, 31, 1), (11, 1, 0, 8, 31, 1), (12, 1, -42, 2, 8, 1), "
        "(13, 1, -42, 5, 8, 1), (14, 1, -43, 7, 33, 1), (15, 1, -43, 9, 33, 1), (16, 1, -11, 1, 20, 1), "
        "(17, 1, -77, 6, 31, 1), (18, 3, -22, 1, 77, 1), (19, 1, 3, 50, 10, 1)");
    // The player's branch in city 1 offers car 10 at 999; the bankrupt's in city 3 car 20 at 1,500.
    branch(1, 0, 1);
    branch(2, 1, 3);
    offer(5, 0, 1, 1, 10, 999);
    offer(6, 1, 2, 3, 20, 1500);
    // The bankrupt's loan and bond pass only to the player as buyer.
    sql("INSERT INTO Loans (IndexID, CompID, LOANS, LOANTERM, LOANMTHPAYMENT) VALUES (1, 1, 5000, 10, 500)");
    sql("INSERT INTO Bonds (IndexID, CompID, BONDS, ISSUED, MATURITY, COUPONPAYOUT) VALUES (1, 1, 10000, 1949, 1960, 300)");
    const struct {
        const char* what;
        const char* buyer;
        const char* companies;  // ID:ACTIVE:OWNER_ID
        const char* benefits;   // CompID of the monthly and of the yearly rows of turns 1, 2, 3
        const char* contracts;  // IndexID:CompID:Active
        const char* vehicles;   // Car_ID:Company_ID:Status of 20, 21, 22 | engine 8 | lines
        const char* rebadge;    // Car_ID:RebadgeBuyFromCompID:Price:Inventory:Grant:BuyerPart:Moved
        const char* offers;     // Company_ID:City_ID:Branch_ID:Car_ID:SellPrice
        const char* debts;      // CompID of the loan | of the bond
    } rows[] = {
        {"a rival buys", "2", "0:1:0 1:0:2 2:1:2 3:0:2", "2,2,0|2,2,0", "1:2:0 17:2:1 18:3:0",
         "20:2:1 21:2:0 22:2:0|8:2:0|2:2", "10:2:500:3:60:20:1 11:-1:-1:-1:-1:-1:0",
         "0:1:1:10:999.00 2:3:2:20:1500.00", "1|1"},
        // The player's offers are made afresh at every branch, the bankrupt's one included, for its
        // own and the bankrupt's running finished road vehicles: 1,000 x (1.9 + 3 / 12) = 2,150.
        // Only the contract of a deal between two designs now the player's (11) is void.
        {"the player buys", "0", "0:1:0 1:0:0 2:1:2 3:0:0", "0,2,0|0,2,0",
         "1:0:0 10:0:1 12:0:1 13:0:1 14:0:1 15:0:1 16:0:1 17:0:1 18:3:0", "20:0:1 21:0:0 22:0:0|8:0:0|2:0",
         "10:-1:-1:-1:-1:-1:0 11:0:500:3:60:20:1",
         "0:1:1:10:2150.00 0:1:1:20:2150.00 0:3:2:10:2150.00 0:3:2:20:2150.00", "0|0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("SAVEPOINT buyout");
        ASSERT_TRUE(gd->bankruptBuyout("1", r.buyer));
        EXPECT_EQ(value("SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID, ' ') FROM (SELECT * FROM "
                        "CompanyList ORDER BY ID)"),
                  r.companies);
        EXPECT_EQ(value(std::string("SELECT PENSION_FUNDS || ':' || PENSION_LIABILITIES FROM CompanyList WHERE ID = ") +
                        r.buyer),
                  "40:4");
        EXPECT_EQ(value("SELECT (SELECT group_concat(CompID) FROM (SELECT CompID FROM EmployeeBenefitsMonthly ORDER BY "
                        "Turn)) || '|' || (SELECT group_concat(CompID) FROM (SELECT CompID FROM EmployeeBenefitsYear "
                        "ORDER BY Turn))"),
                  r.benefits);
        EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || CompID || ':' || Active, ' ') FROM (SELECT * FROM "
                        "ContractsGranted ORDER BY IndexID)"),
                  r.contracts);
        EXPECT_EQ(value("SELECT (SELECT group_concat(Car_ID || ':' || Company_ID || ':' || Status, ' ') FROM (SELECT * "
                        "FROM CarInfo WHERE Car_ID BETWEEN 20 AND 22 ORDER BY Car_ID)) || '|' || (SELECT Engine_ID || "
                        "':' || Company_ID || ':' || Status FROM EngineInfo WHERE Engine_ID = 8) || '|' || (SELECT "
                        "group_concat(Index_ID || ':' || Company_ID) FROM CarManufactor)"),
                  r.vehicles);
        EXPECT_EQ(value("SELECT group_concat(Car_ID || ':' || RebadgeBuyFromCompID || ':' || RebadgeBuyPrice || ':' || "
                        "RebadgeBuyInventory || ':' || RebadgeContractGrantedID || ':' || RebadgeBuyerPartID || ':' || "
                        "RebadgeMovedThisMonth, ' ') FROM (SELECT * FROM CarInfo WHERE Car_ID IN (10, 11) ORDER BY "
                        "Car_ID)"),
                  r.rebadge);
        EXPECT_EQ(value("SELECT group_concat(Company_ID || ':' || City_ID || ':' || Branch_ID || ':' || Car_ID || ':' || "
                        "printf('%.2f', SellPrice), ' ') FROM (SELECT * FROM CarDistro ORDER BY City_ID, Car_ID)"),
                  r.offers);
        EXPECT_EQ(value("SELECT (SELECT CompID FROM Loans) || '|' || (SELECT CompID FROM Bonds)"), r.debts);
        sql("ROLLBACK TO buyout; RELEASE buyout");
    }
    // An id beyond 32 bits is no company: refused before anything changes, as any text that is no number.
    const std::string companies = value("SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID) FROM CompanyList");
    const std::size_t news = gd->newsItems.size();
    EXPECT_FALSE(gd->bankruptBuyout("9999999999", "2"));
    EXPECT_FALSE(gd->bankruptBuyout("1", "9999999999"));
    EXPECT_FALSE(gd->fullBankruptCompany("9999999999"));
    EXPECT_EQ(value("SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID) FROM CompanyList"), companies);
    EXPECT_EQ(gd->newsItems.size(), news);
}

// Unanswered offers are settled one at a time in the order they were written: the second offer's
// buyer takes over the first's, with the marque that one has just bought. An offer without a rival
// buyer ("-1") winds the company up.
TEST_F(Structure, UnansweredOffersAreSettledInTheOrderWritten) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (2, 'Two', 1, 2, 1), "
        "(3, 'Three', 1, 3, 1), (4, 'Four', 1, 4, 1)");
    sql("INSERT INTO ActionChoices (IndexID, Type, DataOne, DataFive, New) VALUES (1, 1020, '2', '3', 1), "
        "(2, 1020, '3', '4', 1), (3, 1020, '1', '-1', 1)");
    gd->processBankruptcyBuyoutChoices();
    EXPECT_EQ(value("SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID, ' ') FROM (SELECT * FROM CompanyList "
                    "WHERE ID > 1 ORDER BY ID)"),
              "2:0:4 3:0:4 4:1:4");
    EXPECT_EQ(row(1, "ACTIVE || ':' || OWNER_ID"), "-1:1");
    EXPECT_EQ(value("SELECT group_concat(New) FROM ActionChoices"), "0,0,0");
}

// Company ids arrive as decimal texts, with a sign, of at most 9 characters with the sign: so
// from -99999999 to 999999999, and no longer text is read even where it would fit 32 bits.
TEST_F(Structure, CompanyIdsAreReadAsDecimalTexts) {
    const struct {
        const char* text;
        bool read;
        int id;  // as read; 99 where the text is refused and the id stays
    } rows[] = {{"7", true, 7},
                {"0", true, 0},
                {"-7", true, -7},
                {"-12", true, -12},
                {"999999999", true, 999999999},
                {"-99999999", true, -99999999},
                {"9999999999", false, 99},
                {"1000000000", false, 99},
                {"-999999999", false, 99},
                {"", false, 99},
                {"-", false, 99},
                {"7a", false, 99},
                {" 7", false, 99},
                {"+7", false, 99},
                {"1 OR 1=1", false, 99}};
    for (const auto& r : rows) {
        int id = 99;
        EXPECT_EQ(GameData::parseCompanyId(r.text, id), r.read) << '"' << r.text << '"';
        EXPECT_EQ(id, r.id) << '"' << r.text << '"';
    }
}

// A save whose tables are gone: each operation logs its own head line.
TEST_F(Structure, EachOperationOfADamagedSaveLogsItsOwnLine) {
    sql("UPDATE CompanyList SET STOCKS_PRICE = 10 WHERE ID = 0");
    sql("DROP TABLE StockHistory; DROP TABLE StockOwnership; DROP TABLE BranchInfo; DROP TABLE FactoryInfo");
    std::string years, severance;
    expectLogHeads({
        {[&] { gd->processPlayerBoardMoral(); }, "\nException Occured processPlayerBoardMoral. \n"},
        {[&] { gd->consolidateCompanies(1, "Merged"); }, "\nException Occured Processing consolidateCompanies \n"},
        {[&] { gd->bankruptBuyout("1", "0"); }, "\nException Occured bankruptBuyout. \n"},
        {[&] { gd->fullBankruptCompany("1"); }, "\nException Occured fullBankruptCompany. \n"},
        {[&] {
             sql("DROP TABLE CompanyList");
             gd->yourFiredMemo(years, severance);
         },
         "\nException Occured yourFiredMemo. \n"},
        {[&] { gd->getCompanyLogo(); }, "\nException Occured Processing getCompanyLogo \n"},
        {[&] { gd->restructureCompany(true, false, false, "New", "", "", 0); },
         "\nException Occured Processing restructureCompany \n"},
    });
}

}  // namespace
