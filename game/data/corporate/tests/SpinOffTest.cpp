// A marque's value and its holder's outside shareholders' say, and the spin-off into a
// company of its own in both share modes, with the refusals and a failure half-way that
// leave every company as it was.
#include <cmath>

#include "base/FastPow.h"
#include "data/testing/MarketWorld.h"

namespace {

class SpinOff : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->unmarkedExpenses = 0;
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 0, IMAGE_QUALITY = 0, IMAGE_RACING = 0, IMAGE_WORK = 0, "
            "DESIGN_ENGINE = 40, DESIGN_CHASSIS = 60, DESIGN_TRANSMISSION = 20, DESIGN_BODY = 20, DESIGN_LUX = 20, "
            "DESIGN_SAFETY = 20");
        sql("UPDATE CompanyList SET STOCKS_ISSUED = 1000, STOCKS_SELFOWNED = 99, STOCKS_AVALIABLE = 400, "
            "STOCK_INSTITUTIONAL_SHARES = 101, STOCKS_PRICE = 20 WHERE ID = 1");
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, FUNDS_ONHAND, IMAGE_GLOBAL_GENERAL, "
            "IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK) VALUES (2, 'Zephyr', 0, 1, 3, 777, 0, 0, 0, 0), "
            "(3, 'Holder', 1, 3, 1, 500, 0, 0, 0, 0)");
        sql("INSERT OR REPLACE INTO AIData (CompID, GenericDesigner, StateI) VALUES (2, 0, 'Keep')");
        sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES "
            "(1, 0, 1, 300, 15), (2, 3, 1, 100, 18)");
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, Built_Cost, RestoreMoral, APMorale) "
            "VALUES (10, 1, 2, 3, 1000000, 50, 40), (11, 1, 1, 1, 500000, 100, 100)");
        branch(20, 1, 3);
        sql("UPDATE BranchInfo SET Creator_ID = 2, Monthly_Cost = 10000 WHERE Branch_ID = 20");
        car(30, 1, 60, 1000);
        sql("UPDATE CarInfo SET Creator_ID = 2, designcost = 40000 WHERE Car_ID = 30");
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Creator_ID, Name, Design_Cost, Status) VALUES "
            "(31, 1, 2, 'Frame Z', 20000, 1)");
        sql("INSERT INTO Marketing (CompanyID, City) VALUES (1, 3), (1, 1)");
        line(40, 1, 10, 3, 30, 5);
        sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, RequestType, UnitID, Active) VALUES "
            "(1, 1, 5, 1, 30, 1)");
        sql("INSERT INTO RacingBudget (IndexID, CompID, CarID) VALUES (1, 1, 30)");
    }
    std::string row(int id, const std::string& columns) {
        return value("SELECT " + columns + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
    std::string snapshot() {
        std::string out;
        for (const char* q : {"SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID || ':' || FUNDS_ONHAND || ':' || "
                              "DESIGN_ENGINE, ' ') FROM CompanyList",
                              "SELECT group_concat(CompanyID || '>' || CompanyShares || ':' || Shares, ' ') FROM StockOwnership",
                              "SELECT group_concat(Factory_ID || '@' || Company_ID || '/' || Creator_ID) FROM FactoryInfo",
                              "SELECT group_concat(Company_ID || '/' || Creator_ID) FROM BranchInfo",
                              "SELECT group_concat(Company_ID) FROM CarInfo", "SELECT COUNT(*) FROM Marketing",
                              "SELECT COUNT(*) FROM CarManufactor", "SELECT CompID FROM ContractsGranted",
                              "SELECT COUNT(*) FROM MiscExpenditures", "SELECT COUNT(*) FROM StockHistory"})
            out += value(q) + " | ";
        return out;
    }
};

TEST_F(SpinOff, ValueCountsDesignsAlwaysAndFacilitiesAsAsked) {
    // Factory 1,000,000 x 0.5, branch 10,000 x 6, car 40,000 x 0.25, chassis 20,000 x 0.25,
    // plus 50,000 for a marque with a row (image 0, no premium).
    struct Case {
        int marque;
        bool factories, branches;
        std::int64_t value;
    } cases[] = {{2, true, true, 500000 + 60000 + 10000 + 5000 + 50000},
                 {2, true, false, 500000 + 10000 + 5000 + 50000},
                 {2, false, false, 10000 + 5000 + 50000},
                 {9, true, true, 0}};
    for (const Case& c : cases) {
        float fraction = 1.0f;
        EXPECT_EQ(gd->getMarqueSpinoffCostAndPercentage(1, c.marque, c.factories, c.branches, fraction, false), c.value)
            << c.marque << c.factories << c.branches;
        EXPECT_FLOAT_EQ(fraction, 100.0f / 1001.0f) << "(self-owned + 1) / (issued + 1)";
    }
    // An image of (8 + 8 + 0 + 0) / 8 = 2 adds the year factor x 250,000 x 2: the game's kept factor of
    // 1950, the fast power of 1.035 to 51 years, not the exact power.
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 8, IMAGE_QUALITY = 8 WHERE ID = 2");
    float fraction = 1.0f;
    gd->computeYearFactors();
    const float premium = fastPow(1.035f, 51) * 250000.0f * 2;
    ASSERT_NE(static_cast<std::int64_t>(premium), static_cast<std::int64_t>(std::exp2(0.049547434f * 51) * 250000.0f * 2));
    EXPECT_EQ(gd->getMarqueSpinoffCostAndPercentage(1, 2, false, false, fraction, false),
              static_cast<std::int64_t>(premium + 50000.0f + 15000.0f));
}

TEST_F(SpinOff, SaleTestWeighsTheOutsideShareholders) {
    // Holder 1 has 1,000 shares out. Against = (yield^0.6 + 0.6) x the shares the player lacks;
    // when revenue fell (r1 < r0) against = r1 / r0 x (against x 0.2) + against x 0.8; more
    // than issued becomes issued - held. Refused when issued + held - against <= against.
    struct Case {
        std::int64_t playerHolds;
        double yield;
        int r1, r0;
        bool refused;
    } cases[] = {
        {500, 1.0, 0, 0, false},  // a majority holder is never refused
        {0, 0.0, 0, 0, true},     // against 0.6 x 1,000 = 600: 1,000 - 600 = 400 <= 600
        {200, 0.0, 0, 0, false},  // against 0.6 x 800 = 480: 1,200 - 480 = 720 > 480
        {0, 0.0, 0, 300, false},  // against 0 + 480 = 480: 1,000 - 480 = 520 > 480
        {0, 0.0, 100, 300, true}, // against 100/300 x 120 + 480 = 520: 480 <= 520
        {0, 0.0, 50, 300, true},  // against 50/300 x 120 + 480 = 500: 500 <= 500
        {0, 0.0, 49, 300, false}, // against 49/300 x 120 + 480 = 499.6, 499: 501 > 499
        {0, 1.0, 0, 0, true},     // against 1.6 x 1,000 > 1,000, so 1,000: 0 <= 1,000
        {375, 1.0, 0, 0, true},   // against 1.6 x 625 = 1,000, not above 1,000: 375 <= 1,000
        {374, 1.0, 0, 0, false},  // against 1.6 x 626 = 1,001 > 1,000, so 626: 748 > 626
        // A negative yield counts as -(-yield)^0.6: -0.02 gives 0.6 - 0.0956 = 0.5044, against 504:
        // 496 <= 504; -0.03 gives 0.6 - 0.1220 = 0.4780, against 478: 522 > 478.
        {0, -0.02, 0, 0, true},
        {0, -0.03, 0, 0, false},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM StockOwnership; DELETE FROM StockHistory");
        if (c.playerHolds)
            sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 1, " +
                std::to_string(c.playerHolds) + ", 1)");
        // Month 1949/12 counts in the last 14 months, 1948/12 in the year before.
        sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, SharePrice, Eps, Revenues) VALUES (1, 1, 1949, 12, "
            "10, " + std::to_string(c.yield * 10) + ", " + std::to_string(c.r1) + ")");
        if (c.r0)
            sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, SharePrice, Eps, Revenues) VALUES (2, 1, 1948, "
                "12, 10, 0, " + std::to_string(c.r0) + ")");
        float fraction = 1.0f;
        EXPECT_EQ(gd->getMarqueSpinoffCostAndPercentage(1, 2, false, false, fraction, true), c.refused ? -1 : 65000)
            << c.playerHolds << " " << c.yield << " " << c.r1 << "/" << c.r0;
    }
    // The yield counts over the years after 1947 (1950 - 3): a 1948 yield of 1 refuses, one of 1947 is not read.
    for (const auto& [year, expected] : {std::pair{1948, -1}, {1947, 65000}}) {
        sql("DELETE FROM StockOwnership; DELETE FROM StockHistory");
        sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, SharePrice, Eps, Revenues) VALUES (1, 1, " +
            std::to_string(year) + ", 1, 10, 10, 0)");
        float fraction = 1.0f;
        EXPECT_EQ(gd->getMarqueSpinoffCostAndPercentage(1, 2, false, false, fraction, true), expected) << year;
    }
    // Revenue of 1949/4, 14 months back, counts in the year before, not in the last 14 months: 0 of
    // the last months against 300 makes against 480 below the 520 for.
    sql("DELETE FROM StockOwnership; DELETE FROM StockHistory");
    sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, SharePrice, Eps, Revenues) VALUES "
        "(1, 1, 1949, 12, 10, 0, 0), (2, 1, 1949, 4, 10, 0, 300)");
    float fraction = 1.0f;
    EXPECT_EQ(gd->getMarqueSpinoffCostAndPercentage(1, 2, false, false, fraction, true), 65000);
    // No stock history: no opposition; no shares issued at all: always refused.
    sql("DELETE FROM StockOwnership; DELETE FROM StockHistory");
    EXPECT_EQ(gd->getMarqueSpinoffCostAndPercentage(1, 2, false, false, fraction, true), 65000);
    // Without history the opposition is 0 however few shares are out: one share gives 1 + 0 - 0 = 1
    // above 0, two give 2; the fraction is (99 + 1) / (issued + 1).
    for (const auto& [issued, share] : {std::pair{1, 100.0f / 2}, {2, 100.0f / 3}}) {
        sql("UPDATE CompanyList SET STOCKS_ISSUED = " + std::to_string(issued) + " WHERE ID = 1");
        fraction = 1.0f;
        EXPECT_EQ(gd->getMarqueSpinoffCostAndPercentage(1, 2, false, false, fraction, true), 65000) << issued;
        EXPECT_FLOAT_EQ(fraction, share) << issued;
    }
    sql("UPDATE CompanyList SET STOCKS_ISSUED = 0 WHERE ID = 1");
    EXPECT_EQ(gd->getMarqueSpinoffCostAndPercentage(1, 2, false, false, fraction, true), -1);
    // An engine of 8,000 and a gearbox of 4,000 add a quarter each: 2,000 + 1,000.
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, Name, designcost) VALUES (32, 1, 2, 'E', 8000)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Creator_ID, Name, Design_Cost) VALUES (33, 1, 2, 'G', 4000)");
    EXPECT_EQ(gd->getMarqueSpinoffCostAndPercentage(1, 2, false, false, fraction, false),
              10000 + 5000 + 2000 + 1000 + 50000);
    // A quarter of the engines' costs beyond what 32 bits hold still counts whole: 3,000,016,000,
    // then the 50,000 in single precision (steps of 256 there): 3,000,015,872 + 50,000 gives
    // 3,000,065,792.
    sql("UPDATE EngineInfo SET designcost = 12000000000 WHERE Engine_ID = 32");
    EXPECT_EQ(gd->getMarqueSpinoffCostAndPercentage(1, 2, false, false, fraction, false), INT64_C(3000065792));
}

TEST_F(SpinOff, PublicSpinOffTakesTheMarquesAssetsAndMirrorsTheShareholders) {
    // The marque's row starts with debts, a credit line, own shares and a bankruptcy action to clear.
    sql("UPDATE CompanyList SET LOC_BALANCE = 5, BONDAMOUNT = 6, BONDPAYMENT = 7, LOANS = 8, LOANMTHPAYMENT = 9, "
        "BankruptingAction = 1, STOCKS_SELFOWNED = 11 WHERE ID = 2");
    // The holder's pending resize and upgrade of the factory that leaves end; its work in the city
    // where its own factory stays, and another company's in the same city, go on.
    sql("INSERT INTO DelayedActions (CompanyID, Type, OtherInfo) VALUES (1, 'FactoryResize', '3'), "
        "(1, 'UpgradeFactory', '3'), (1, 'FactoryResize', '1'), (3, 'UpgradeFactory', '3')");
    ASSERT_TRUE(gd->spinOffCompany(1, 2, true, true, true, 0.5f, 3));
    // Funds: half the holder's 100,000 x 0.5 + the value 625,000; 1,000 shares as the holder has.
    const std::int64_t funds = 25000 + 625000;
    EXPECT_EQ(row(2, "ACTIVE || '|' || OWNER_ID || '|' || FUNDS_ONHAND || '|' || EQUITY || '|' || STOCKS_ISSUED || '|' || "
                     "STOCKS_AVALIABLE || '|' || STOCK_INSTITUTIONAL_SHARES"),
              "1|2|" + std::to_string(funds) + "|" + std::to_string(funds) + "|1000|400|101");
    EXPECT_EQ(row(2, "LOC_BALANCE || '|' || BONDAMOUNT || '|' || BONDPAYMENT || '|' || LOANS || '|' || LOANMTHPAYMENT || "
                     "'|' || BankruptingAction || '|' || STOCKS_SELFOWNED"),
              "0|0|0|0|0|0|0");
    EXPECT_EQ(value("SELECT group_concat(CompanyID || ':' || Type || ':' || OtherInfo, ' ') FROM (SELECT * FROM "
                    "DelayedActions ORDER BY CompanyID, Type)"),
              "1:FactoryResize:1 3:UpgradeFactory:3");
    EXPECT_DOUBLE_EQ(std::stod(row(2, "STOCKS_PRICE")), static_cast<double>(650000.0f / 1000.0f));
    // Every holder of the holder's shares gets as many; the holder its fraction 100/1001 of 1,000.
    EXPECT_EQ(value("SELECT group_concat(CompanyID || ':' || Shares, ' ') FROM (SELECT * FROM StockOwnership WHERE "
                    "CompanyShares = 2 ORDER BY indexID)"),
              "0:300 3:100 1:99");
    EXPECT_EQ(number("SELECT SUM(Shares) FROM StockOwnership WHERE CompanyShares = 2") + 400 + 101, 1000);
    // The new holdings are numbered on from the holder's two (3, 4, 5), each at the price 650,000 / 1,000.
    EXPECT_EQ(value("SELECT group_concat(indexID || '>' || CompanyID || ':' || Shares || '@' || SharePrice, ' ') FROM "
                    "(SELECT * FROM StockOwnership WHERE CompanyShares = 2 ORDER BY indexID)"),
              "3>0:300@650 4>3:100@650 5>1:99@650");
    EXPECT_EQ(value("SELECT SharePrice || '|' || Change || '|' || TotalShares || '|' || StockEval || '|' || Turn || "
                    "'|' || Year FROM StockHistory WHERE CompanyID = 2"),
              "10|1|1000|" + std::to_string(2 * funds) + "|5|1950")
        << "the first price is unchanged";
    EXPECT_EQ(value("SELECT Company_ID || '|' || RestoreMoral || '|' || APMorale FROM FactoryInfo WHERE Factory_ID = 10"),
              "2|75|100");
    EXPECT_EQ(value("SELECT Company_ID FROM FactoryInfo WHERE Factory_ID = 11"), "1");
    EXPECT_EQ(value("SELECT Company_ID FROM BranchInfo WHERE Branch_ID = 20"), "2");
    EXPECT_EQ(value("SELECT Company_ID FROM CarInfo WHERE Car_ID = 30"), "2");
    EXPECT_EQ(value("SELECT Company_ID FROM ChassisInfo WHERE Chassis_ID = 31"), "2");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0");
    EXPECT_EQ(value("SELECT group_concat(CompanyID || '@' || City) FROM Marketing"), "0@2,1@1")
        << "the holder's marketing where the branch went; the player's own stays";
    EXPECT_EQ(value("SELECT CompID FROM ContractsGranted"), "2");
    EXPECT_EQ(value("SELECT CompID FROM RacingBudget"), "2");
    EXPECT_EQ(value("SELECT CostType || '|' || Cost || '|' || CompanyID FROM MiscExpenditures"),
              "MarqueSpinoff|" + std::to_string(funds) + "|1");
    EXPECT_EQ(value("SELECT IndexID || '|' || Active FROM MiscExpenditures"), "1|1") << "the first expense is number 1";
    EXPECT_EQ(row(1, "DESIGN_ENGINE"), "38.0");
    EXPECT_EQ(row(1, "DESIGN_CHASSIS || '|' || DESIGN_TRANSMISSION || '|' || DESIGN_BODY || '|' || DESIGN_LUX || '|' || "
                     "DESIGN_SAFETY"),
              "57.0|19.0|19.0|19.0|19.0");
    EXPECT_EQ(gd->unmarkedExpenses, 0) << "a rival's spin-off is not the player's expense";
    EXPECT_EQ(value("SELECT GenericDesigner || '|' || Rating_Performance || '|' || StateI FROM AIData WHERE CompID = 2"),
              "0|1|Empty");
}

// Contracts and bids go with the marque's designs by the kind their request type names: 1 or less a
// vehicle, 2 to 5 an engine, 6 or 8 a chassis, 7 or 9 a gearbox. A contract whose kind names another
// table, or the holder's own design, stays with the holder.
TEST_F(SpinOff, ContractsAndBidsGoWithTheMarquesDesignsByTheirKind) {
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, Status) VALUES (32, 1, 2, 1), (34, 1, 1, 1)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Creator_ID, Status) VALUES (33, 1, 2, 1)");
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, RequestType, UnitID, Active) VALUES "
        "(2, 1, 5, 2, 32, 1), (3, 1, 5, 5, 32, 1), (4, 1, 5, 6, 31, 1), (5, 1, 5, 8, 31, 1), (6, 1, 5, 7, 33, 1), "
        "(7, 1, 5, 9, 33, 1), (8, 1, 5, 2, 34, 1), (9, 1, 5, 2, 30, 1), (10, 1, 5, 6, 32, 1), (11, 1, 5, 0, 30, 1)");
    sql("INSERT INTO ContractRequests (IndexID, RequestType) VALUES (50, 2), (51, 6), (52, 1)");
    sql("INSERT INTO ContractBids (IndexID, CompID, ProjectID, UnitID) VALUES (1, 1, 50, 32), (2, 1, 51, 31), "
        "(3, 1, 52, 30), (4, 1, 51, 32), (5, 1, 50, 34)");
    // Racing entries go by the marque's vehicle or engine: the holder's entry with engine 32 goes, its entry
    // with its own engine 34 and another company's entry with engine 32 stay.
    sql("INSERT INTO RacingBudget (IndexID, CompID, CarID, EngineID) VALUES (2, 1, '', 32), (3, 1, '', 34), "
        "(4, 3, '', 32)");
    ASSERT_TRUE(gd->spinOffCompany(1, 2, true, true, true, 0.5f, 3));
    EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || CompID, ' ') FROM (SELECT * FROM ContractsGranted ORDER BY "
                    "IndexID)"),
              "1:2 2:2 3:2 4:2 5:2 6:2 7:2 8:1 9:1 10:1 11:2");
    EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || CompID, ' ') FROM (SELECT * FROM ContractBids ORDER BY "
                    "IndexID)"),
              "1:2 2:2 3:2 4:1 5:1");
    EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || CompID, ' ') FROM (SELECT * FROM RacingBudget ORDER BY "
                    "IndexID)"),
              "1:2 2:2 3:1 4:3");
}

// Each behaviour preset overwrites the new company's rival settings with its own row, states cleared.
TEST_F(SpinOff, EachBehaviourPresetSetsItsOwnRivalSettings) {
    const char* presets[] = {
        "1|0.4|0.5|0.4|0.5|0.6|0.4|0.4|0.6|0.3|0.3|0.4|0.4|0.6|0.4|0.5|0.6|0.5|0.5|0.5",
        "0|0.6|0.5|0.9|0.6|0.3|0.7|0.8|0.7|0.4|0.2|0.2|0.6|0.3|0.9|0.3|0.3|0.5|0.1|0.7",
        "0|0.8|0.8|0.3|0.4|0.3|0.7|0.3|0.5|0.5|0.5|0.5|0.7|0.5|0.6|0.5|0.4|0.5|0.4|0.8",
        "0|1|1|0.05|0.05|0.05|0.9|0.05|0.1|0.7|0.6|0.2|0.05|0.1|0.05|0.05|0.05|0.5|0.1|0.5",
        "1|0.3|0.3|0.2|0.5|0.8|0.3|0.5|0.65|0.5|0.5|0.5|0.7|0.9|0.6|0.8|0.5|0.5|0.8|0.7",
        "0|0.05|0.05|0.05|0.1|1|0.05|0.05|0.8|0.25|0.5|0.5|0.5|1.0|0.3|1.0|0.5|0.5|0.8|0.8",
        "0|0.5|0.3|0.3|0.5|0.3|1|1|0.8|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.5|0.65|0.35",
    };
    for (int behaviour = 0; behaviour < 7; ++behaviour) {
        SCOPED_TRACE(behaviour);
        sql("SAVEPOINT preset");
        ASSERT_TRUE(gd->spinOffCompany(1, 2, true, true, true, 0.5f, behaviour));
        EXPECT_EQ(value("SELECT GenericDesigner || '|' || Rating_Performance || '|' || Rating_Drivability || '|' || "
                        "Rating_Luxury || '|' || Rating_Safety || '|' || Rating_Fuel || '|' || Rating_Power || '|' || "
                        "Rating_Cargo || '|' || Rating_Dependability || '|' || DesignAggression || '|' || "
                        "SellAggression || '|' || BuildAggression || '|' || MarketingAggression || '|' || "
                        "CostAggression || '|' || QualityAggression || '|' || PriceAggression || '|' || "
                        "ExpansionAggression || '|' || ClusterSpace || '|' || ExportDesigns || '|' || ImportDesigns "
                        "FROM AIData WHERE CompID = 2"),
                  presets[behaviour]);
        EXPECT_EQ(value("SELECT StateI || StateII || sIPosition || sIIPosition || siVariableData || siiVariableData "
                        "FROM AIData WHERE CompID = 2"),
                  "EmptyEmpty-1-1");
        sql("ROLLBACK TO preset; RELEASE preset");
    }
}

TEST_F(SpinOff, WhollyOwnedSubsidiaryOfAnUnlistedHolderKeepsFacilitiesBehind) {
    sql("UPDATE CompanyList SET STOCKS_ISSUED = 0 WHERE ID = 1");
    sql("UPDATE CompanyList SET LOC_BALANCE = 5, BONDAMOUNT = 6, BONDPAYMENT = 7, LOANS = 8, LOANMTHPAYMENT = 9, "
        "BankruptingAction = 1, STOCKS_SELFOWNED = 11, STOCKS_AVALIABLE = 12, STOCK_INSTITUTIONAL_SHARES = 13 WHERE ID = 2");
    gd->currentTurn = 1;
    ASSERT_TRUE(gd->spinOffCompany(1, 2, false, false, false, 0.0f, 7));
    // Funds are the value alone (designs and the 50,000): 65,000; shares 65,000 / 10 at 10.
    EXPECT_EQ(row(2, "FUNDS_ONHAND || '|' || STOCKS_ISSUED || '|' || STOCKS_PRICE || '|' || DIVIDEND_PERCENTAGE || '|' || "
                     "DIVIDEND_LOCK"),
              "65000|6500|10|0.5|1");
    EXPECT_EQ(row(2, "LOC_BALANCE || '|' || BONDAMOUNT || '|' || BONDPAYMENT || '|' || LOANS || '|' || LOANMTHPAYMENT || "
                     "'|' || BankruptingAction || '|' || STOCKS_SELFOWNED || '|' || STOCKS_AVALIABLE || '|' || "
                     "STOCK_INSTITUTIONAL_SHARES"),
              "0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(value("SELECT CompanyID || ':' || Shares FROM StockOwnership WHERE CompanyShares = 2"), "1:6500");
    EXPECT_EQ(value("SELECT SharePrice || '|' || Turn || '|' || Year FROM StockHistory WHERE CompanyID = 2"), "10|12|1949")
        << "a January spin-off records December of the year before";
    EXPECT_EQ(value("SELECT Company_ID || '/' || Creator_ID FROM FactoryInfo WHERE Factory_ID = 10"), "1/1");
    EXPECT_EQ(value("SELECT Company_ID || '/' || Creator_ID FROM BranchInfo WHERE Branch_ID = 20"), "1/1");
    EXPECT_EQ(value("SELECT Company_ID FROM CarInfo WHERE Car_ID = 30"), "2") << "designs always leave";
    EXPECT_EQ(value("SELECT CostType FROM MiscExpenditures"), "CreatingWhollySubidiy");
    EXPECT_EQ(value("SELECT StateI FROM AIData WHERE CompID = 2"), "Keep") << "behaviour 7 keeps the marque's own";
}

// A public spin-off takes the holder's count, free float and institutions from two shares; one share
// counts as none: 650,000 / 10 shares at 10, nothing free. A count stored as 1.5 passes the bar and
// is read as the whole 1: 650,000 / 1 = 650,000 a share.
TEST_F(SpinOff, APublicSpinOffTakesItsHoldersCountsFromTwoShares) {
    for (const auto& [issued, expected] : {std::pair<const char*, const char*>{"1", "65000|10|0|0"},
                                           {"2", "2|325000|400|101"}, {"1.5", "1|650000|400|101"}}) {
        sql("SAVEPOINT holder");
        sql(std::string("UPDATE CompanyList SET STOCKS_ISSUED = ") + issued + " WHERE ID = 1");
        ASSERT_TRUE(gd->spinOffCompany(1, 2, true, true, true, 0.5f, 3));
        EXPECT_EQ(row(2, "STOCKS_ISSUED || '|' || STOCKS_PRICE || '|' || STOCKS_AVALIABLE || '|' || "
                         "STOCK_INSTITUTIONAL_SHARES"),
                  expected)
            << issued;
        sql("ROLLBACK TO holder; RELEASE holder");
    }
}

// A holder of more than one share passes its count and the funds spread over them; one share counts
// as none: 65,000 / 10 shares at 10.
TEST_F(SpinOff, ASubsidiaryTakesItsHoldersShareCountFromTwoShares) {
    for (const auto& [issued, expected] : {std::pair{1, "6500|10"}, {2, "2|32500"}}) {
        sql("SAVEPOINT holder");
        sql("UPDATE CompanyList SET STOCKS_ISSUED = " + std::to_string(issued) + " WHERE ID = 1");
        ASSERT_TRUE(gd->spinOffCompany(1, 2, false, false, false, 0.0f, 7));
        EXPECT_EQ(row(2, "STOCKS_ISSUED || '|' || STOCKS_PRICE"), expected) << issued;
        sql("ROLLBACK TO holder; RELEASE holder");
    }
}

// Two spin-offs worth 50,000 (no costs, image 0), 5,000 shares at 10. A holder without a row of its own
// keeps the share fraction 1: it has no cash, so all of the public company's shares are its own and it
// books the cost itself. A rival merged into the player stays the player's marque under its id 1 and is
// spun off like any other, with no share of the player's cash; the player's cost goes unmarked.
TEST_F(SpinOff, AHolderWithoutARowAndAMarqueWithTheIdOneAreSpunOffLikeAnyOther) {
    struct Case {
        const char* name;
        const char* setup;
        int holder, marque;
        bool publicCompany;
        float fundsFraction;
        const char* columns;
        const char* company;
        const char* holdings;  // nullptr: not read
        const char* expense;   // nullptr: not read
        std::int64_t unmarked;
    } cases[] = {
        {"holder without a row",
         "INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, "
         "IMAGE_RACING, IMAGE_WORK) VALUES (7, 'Orphan', 0, 42, 1, 0, 0, 0, 0)",
         42, 7, true, 0.5f,
         "ACTIVE || '|' || OWNER_ID || '|' || FUNDS_ONHAND || '|' || STOCKS_ISSUED || '|' || STOCKS_PRICE || '|' || "
         "STOCKS_AVALIABLE || '|' || STOCK_INSTITUTIONAL_SHARES",
         "1|7|50000|5000|10|0|0", "42:5000@10", "MarqueSpinoff|50000|42", 0},
        {"marque 1 of the player", "UPDATE CompanyList SET OWNER_ID = 0, ACTIVE = 0 WHERE ID = 1", 0, 1, false, 0.0f,
         "ACTIVE || '|' || OWNER_ID || '|' || FUNDS_ONHAND || '|' || STOCKS_ISSUED || '|' || STOCKS_PRICE",
         "1|1|50000|5000|10", nullptr, nullptr, 50000},
    };
    for (const Case& c : cases) {
        sql("SAVEPOINT spin");
        gd->unmarkedExpenses = 0;
        sql(c.setup);
        ASSERT_TRUE(gd->spinOffCompany(c.holder, c.marque, c.publicCompany, c.publicCompany, c.publicCompany,
                                       c.fundsFraction, 7))
            << c.name;
        EXPECT_EQ(row(c.marque, c.columns), c.company) << c.name;
        if (c.holdings)
            EXPECT_EQ(value("SELECT group_concat(CompanyID || ':' || Shares || '@' || SharePrice, ' ') FROM "
                            "StockOwnership WHERE CompanyShares = " + std::to_string(c.marque)),
                      c.holdings)
                << c.name;
        if (c.expense)
            EXPECT_EQ(value("SELECT CostType || '|' || Cost || '|' || CompanyID FROM MiscExpenditures"), c.expense)
                << c.name;
        EXPECT_EQ(gd->unmarkedExpenses, c.unmarked) << c.name;
        sql("ROLLBACK TO spin; RELEASE spin");
    }
}

TEST_F(SpinOff, ASubsidiarysPriceGoesInWithSixDecimals) {
    // The value alone, 65,000, over the holder's 30,000 shares: 2.1666667 as a float, 2.166667
    // wherever it is stored; its first month shows no change.
    sql("UPDATE CompanyList SET STOCKS_ISSUED = 30000 WHERE ID = 1");
    ASSERT_TRUE(gd->spinOffCompany(1, 2, false, false, false, 0.0f, 7));
    EXPECT_EQ(row(2, "STOCKS_PRICE") + " " +
                  value("SELECT SharePrice FROM StockOwnership WHERE CompanyShares = 2") + " " +
                  value("SELECT SharePrice || ' ' || Change FROM StockHistory WHERE CompanyID = 2"),
              "2.166667 2.166667 2.166667 1");
}

TEST_F(SpinOff, TheBoardsDemandAgreedSpinsTheMarqueOff) {
    sql("UPDATE CompanyList SET BOARD_MORAL = 20 WHERE ID = 0");
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, "
        "IMAGE_RACING, IMAGE_WORK) VALUES (6, 'Sixth', 0, 0, 2, 0, 0, 0, 0)");
    ActionChoiceRecord memo;
    memo.IndexID = 1;
    memo.Type = 1004;
    memo.CompID = 0;
    memo.DataThree = "6";
    gd->setActionMemo(memo, 505);
    // Funds: half the player's 100,000 x 0.15 + the value 50,000 (a row, no costs).
    EXPECT_EQ(row(6, "ACTIVE || '|' || OWNER_ID || '|' || FUNDS_ONHAND"), "1|6|" + std::to_string(7500 + 50000));
    EXPECT_EQ(row(0, "BOARD_MORAL"), "55.0");
    EXPECT_EQ(gd->unmarkedExpenses, 57500) << "the player pays for the new company";
}

// Agreed after the marque changed hands: nothing is spun off, so the board is not pleased either.
TEST_F(SpinOff, TheBoardsDemandForAMarqueNoLongerHeldChangesNothing) {
    sql("UPDATE CompanyList SET BOARD_MORAL = 20 WHERE ID = 0");
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, "
        "IMAGE_RACING, IMAGE_WORK) VALUES (6, 'Sixth', 0, 1, 2, 0, 0, 0, 0)");
    ActionChoiceRecord memo;
    memo.IndexID = 1;
    memo.Type = 1004;
    memo.DataThree = "6";
    gd->setActionMemo(memo, 505);
    EXPECT_EQ(row(6, "ACTIVE || '|' || OWNER_ID"), "0|1");
    EXPECT_EQ(row(0, "BOARD_MORAL"), "20.0");
    EXPECT_EQ(value("SELECT ActionChoiceID FROM ActionResults WHERE IndexID = 1"), "505");
}

TEST_F(SpinOff, RefusalsAndAFailureHalfWayChangeNothing) {
    const std::string before = snapshot();
    EXPECT_FALSE(gd->spinOffCompany(1, 0, true, true, true, 0.5f, 0));
    EXPECT_FALSE(gd->spinOffCompany(0, 2, true, true, true, 0.5f, 0)) << "not the player's marque";
    EXPECT_EQ(snapshot(), before);
    // The behaviour preset is the last step: without its table the whole spin-off rolls back.
    sql("DROP TABLE AIData");
    EXPECT_FALSE(gd->spinOffCompany(1, 2, true, true, true, 0.5f, 0));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(gd->unmarkedExpenses, 0);
}

}  // namespace
