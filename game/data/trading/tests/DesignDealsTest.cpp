// Design deals: offers, and components licensed or shared with the fee moved and the
// copy owned.
#include "data/testing/MarketWorld.h"

namespace {

class DesignDeals : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, FUNDS_ONHAND) VALUES (2, 'Third Co', 1, 2, 2, "
            "50000)");
    }
    std::string company(int id, const char* columns) {
        return value(std::string("SELECT ") + columns + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
};

TEST_F(DesignDeals, TheSellerSetsAndWithdrawsItsOffer) {
    struct Case {
        int kind;
        bool licence;
        int price;
        const char* sql;
        const char* stored;
        std::int64_t fee = 9000;
    } cases[] = {
        {5, false, 0, "SELECT RebadgeSellPrice FROM ChassisInfo WHERE Chassis_ID = 1", "-1"},
        {5, false, -1, "SELECT RebadgeSellPrice FROM ChassisInfo WHERE Chassis_ID = 1", "-1"},
        {5, false, 250, "SELECT RebadgeSellPrice FROM ChassisInfo WHERE Chassis_ID = 1", "250"},
        {6, true, 40, "SELECT sellcost || '|' || ForSaleFee FROM EngineInfo WHERE Engine_ID = 1", "40|9000"},
        // Kind 1 is the first kind; a licence of kind 5 is a licence of kind 1.
        {1, true, 30, "SELECT Unit_Sell_Price || '|' || ForSaleFee FROM ChassisInfo WHERE Chassis_ID = 1", "30|9000"},
        {5, true, 35, "SELECT Unit_Sell_Price || '|' || ForSaleFee FROM ChassisInfo WHERE Chassis_ID = 1", "35|9000"},
        {8, false, 70, "SELECT RebadgeSellPrice FROM CarInfo WHERE Car_ID = 1", "70"},
        // The gearbox (3, 7) and vehicle (4) licences set their own royalty columns.
        {3, true, 45, "SELECT Sell_Price || '|' || ForSaleFee FROM GearboxInfo WHERE Gearbox_ID = 1", "45|9000"},
        {4, true, 55, "SELECT sellprice || '|' || ForSaleFee FROM CarInfo WHERE Car_ID = 1", "55|9000"},
        {7, false, 60, "SELECT RebadgeSellPrice FROM GearboxInfo WHERE Gearbox_ID = 1", "60"},
        // A licence offer is withdrawn by a royalty of 0 and a fee of 0: a fee of 0 is a fee like any other.
        {1, true, 0, "SELECT Unit_Sell_Price || '|' || ForSaleFee FROM ChassisInfo WHERE Chassis_ID = 1", "0|0", 0},
    };
    car(1, 0, 50, 100);
    for (const auto& c : cases) {
        std::int64_t design = 1;
        EXPECT_TRUE(gd->contractImplement(false, design, c.kind, c.fee, c.price, 0, c.licence, false, 0, "", ""));
        EXPECT_EQ(value(c.sql), c.stored) << c.kind << "/" << c.price << "/" << c.fee;
    }
    std::int64_t design = 1;
    EXPECT_FALSE(gd->contractImplement(false, design, 0, 0, 0, 0, true, false, 0, "", ""));
    EXPECT_FALSE(gd->contractImplement(false, design, 9, 0, 0, 0, false, false, 0, "", ""));
    // A licence fee below 0 or above what a save keeps is refused with a message naming the range
    // an offer may ask, and the offer stands as it was: the chassis' royalty 0 and fee 0 from the
    // last case, the vehicle's 55 and 9,000 from its licence case (a vehicle's licence, kind 4, is
    // a licence offer like a component's).
    const struct {
        int kind;
        std::int64_t fee;
        const char* sql;
        const char* stands;
    } refusals[] = {
        {1, -1, "SELECT Unit_Sell_Price || '|' || ForSaleFee FROM ChassisInfo WHERE Chassis_ID = 1", "0|0"},
        {1, GameData::kLargestFee + 1, "SELECT Unit_Sell_Price || '|' || ForSaleFee FROM ChassisInfo WHERE Chassis_ID = 1",
         "0|0"},
        {4, -1, "SELECT sellprice || '|' || ForSaleFee FROM CarInfo WHERE Car_ID = 1", "55|9000"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(std::to_string(r.kind) + "/" + std::to_string(r.fee));
        log.clear();
        EXPECT_FALSE(gd->contractImplement(false, design, r.kind, r.fee, 99, 0, true, false, 0, "", ""));
        EXPECT_TRUE(logged("contractImplement: a licence fee of " + std::to_string(r.fee) +
                           " refused; an offer asks 0 to 2147483647"));
        EXPECT_EQ(value(r.sql), r.stands);
    }
}

TEST_F(DesignDeals, ALicenceOrAShareMakesTheBuyersCopyAndMovesTheFee) {
    // The seller's chassis: manufacturing cost 1,200, royalty 150, fee 10,000.
    struct Case {
        const char* name;
        int seller, buyer;
        bool share;
        const char* copy;       // Unit_Manu_Cost | RoyalityComp | RoyalityPayment | RoyalityModel | ShareSource
        const char* buyerBook;  // FUNDS_ONHAND | COST_TURN_RND
        const char* sellerBook; // FUNDS_ONHAND | INCOME_CHASSIS
        std::int64_t expense;
        int memos;
        const char* memo = "";  // Type | Headline | Body | CompanyID | Priority | Achievement of the player's memo
    } cases[] = {
        // 1,200 + 150 a unit; the rival buyer pays 10,000 at once and the seller is paid at once.
        {"a rival licenses a rival's chassis", 1, 2, false, "1350|1|150|7|-1", "90000|10000", "110000|10000", 0, 0},
        // The player's fee waits among the month's expenses; the seller is paid at once.
        {"the player licenses a rival's chassis", 1, 0, false, "1350|1|150|7|-1", "100000|0", "110000|10000", 10000, 0},
        // A licence of the player's design tells the player. Whole columns stay reals: 37.8 -> 37.0.
        {"a rival licenses the player's chassis", 0, 1, false, "1350|0|150|7|-1", "90000|10000", "110000|10000", 0, 1,
         "2|Rival Works licenses|Rival Works: O'Brien at 150 a unit (chassis)|0|1|0"},
        // Sharing: cost price, no royalty, no fee.
        {"a rival shares the player's chassis", 0, 1, true, "1200|-1|0|-1|7", "100000|0", "100000|0", 0, 1,
         "2|Rival Works shares|Rival Works shares O'Brien (frames)|0|1|0"},
    };
    services->words[1421] = "{0} licenses";
    services->words[1418] = "{0}: {1} at {2} a unit ({3})";
    services->words[660] = "chassis";
    services->words[13786] = "{0} shares";
    services->words[13782] = "{0} shares {1} ({2})";
    services->words[10844] = "frames";
    for (const auto& c : cases) {
        sql("DELETE FROM ChassisInfo WHERE Chassis_ID > 1; DELETE FROM Memos; DELETE FROM MiscExpenditures");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = 100000, COST_TURN_RND = 0, INCOME_CHASSIS = 0");
        gd->unmarkedExpenses = 0;
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, Unit_Sell_Price, ForSaleFee, Req_Manu, "
            "Finished_Turns, Overall, YearBuilt, Status, DesignPace) VALUES (7, " + std::to_string(c.seller) +
            ", 'Frame', 1200, 150, 10000, 37.8, 12.6, 55.5, 1948, 1, 0.7)");
        gd->currentTurn = 12;
        std::int64_t design = 7;
        ASSERT_TRUE(gd->contractImplement(true, design, 1, 0, 0, c.buyer, true, c.share, 0, "", "O'Brien")) << c.name;
        EXPECT_EQ(design, 8) << c.name << ": the caller reads the copy's id back";
        EXPECT_EQ(value("SELECT Unit_Manu_Cost || '|' || RoyalityComp || '|' || RoyalityPayment || '|' || RoyalityModel || "
                        "'|' || ShareSource FROM ChassisInfo WHERE Chassis_ID = 8"),
                  c.copy)
            << c.name;
        EXPECT_EQ(value("SELECT Company_ID || '|' || Name || '|' || Req_Manu || '|' || Org_Turns || '|' || Overall || '|' || "
                        "Unit_Sell_Price || '|' || ForSaleFee || '|' || Moral FROM ChassisInfo WHERE Chassis_ID = 8"),
                  std::to_string(c.buyer) + "|O'Brien|37.0|12|55.0|0|0|100")
            << c.name;
        EXPECT_EQ(company(c.buyer, "FUNDS_ONHAND || '|' || COST_TURN_RND"), c.buyerBook) << c.name;
        EXPECT_EQ(company(c.seller, "FUNDS_ONHAND || '|' || INCOME_CHASSIS"), c.sellerBook) << c.name;
        EXPECT_EQ(number("SELECT TOTAL(Cost) FROM MiscExpenditures WHERE CostType = 'Licensing Fee'"), c.expense) << c.name;
        if (c.expense)
            EXPECT_EQ(value("SELECT IndexID FROM MiscExpenditures WHERE CostType = 'Licensing Fee'"), "1")
                << c.name << ": the first expense row of an empty list is numbered 1";
        EXPECT_EQ(gd->unmarkedExpenses, c.expense) << c.name;
        EXPECT_EQ(number("SELECT COUNT(*) FROM Memos WHERE Turn = 1 AND Year = 1951"), c.memos) << c.name;
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Type || '|' || Headline || '|' || Body || '|' || CompanyID || '|' || "
                        "Priority || '|' || Achievement), '') FROM Memos"),
                  c.memo)
            << c.name;
    }
}

// A rival that shares a design of the player tells the player which kind it shares: the
// chassis, the engine or the gearbox word.
TEST_F(DesignDeals, ASharedDesignOfThePlayerIsNamedByItsKind) {
    services->words[13782] = "{0} shares {1} ({2})";
    for (int id : {10844, 10845, 10846}) services->words[id] = "w" + std::to_string(id);
    const struct {
        int kind;
        const char* design;  // the player's row, id 7
        const char* body;
    } cases[] = {
        {1,
         "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, Unit_Sell_Price, ForSaleFee, Status) "
         "VALUES (7, 0, 'Frame', 1200, 150, 10000, 1)",
         "Rival Works shares Copy (w10844)"},
        {2,
         "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, unitcost, sellcost, ForSaleFee, Status) VALUES (7, 0, "
         "'Six', 500, 60, 1000, 1)",
         "Rival Works shares Copy (w10845)"},
        {3,
         "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Manu_Cost, Sell_Price, ForSaleFee, Status) VALUES (7, 0, "
         "'Box', 500, 60, 1000, 1)",
         "Rival Works shares Copy (w10846)"},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM ChassisInfo WHERE Chassis_ID > 1; DELETE FROM EngineInfo WHERE Engine_ID > 1; "
            "DELETE FROM GearboxInfo WHERE Gearbox_ID > 1; DELETE FROM Memos");
        sql(c.design);
        std::int64_t design = 7;
        ASSERT_TRUE(gd->contractImplement(true, design, c.kind, 0, 0, 1, true, true, 0, "", "Copy")) << c.kind;
        EXPECT_EQ(value("SELECT Body FROM Memos"), c.body) << c.kind;
    }
}

// A rival that licenses a component of the player tells the player the royalty and the kind, pays
// the fee of 1,000 from its cash at once as design spending, and the player books it as the kind's
// own income: chassis, engines or gearboxes.
TEST_F(DesignDeals, ALicenceOfThePlayersComponentIsBookedByItsKind) {
    services->words[1421] = "{0} licenses";
    services->words[1418] = "{0}: {1} at {2} a unit ({3})";
    for (int id : {660, 661, 662}) services->words[id] = "w" + std::to_string(id);
    const struct {
        int kind;
        const char* design;  // the player's row, id 7: royalty 60, fee 1,000
        const char* body;
        const char* playerBook;  // FUNDS_ONHAND | INCOME_CHASSIS | INCOME_ENGINE | INCOME_GEARBOX
    } cases[] = {
        {1,
         "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, Unit_Sell_Price, ForSaleFee, Status) "
         "VALUES (7, 0, 'Frame', 500, 60, 1000, 1)",
         "Rival Works: Copy at 60 a unit (w660)", "101000|1000|0|0"},
        {2,
         "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, unitcost, sellcost, ForSaleFee, Status) VALUES (7, 0, "
         "'Six', 500, 60, 1000, 1)",
         "Rival Works: Copy at 60 a unit (w661)", "101000|0|1000|0"},
        {3,
         "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Manu_Cost, Sell_Price, ForSaleFee, Status) VALUES (7, 0, "
         "'Box', 500, 60, 1000, 1)",
         "Rival Works: Copy at 60 a unit (w662)", "101000|0|0|1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        sql("DELETE FROM ChassisInfo WHERE Chassis_ID > 1; DELETE FROM EngineInfo WHERE Engine_ID > 1; "
            "DELETE FROM GearboxInfo WHERE Gearbox_ID > 1; DELETE FROM Memos");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = 100000, COST_TURN_RND = 0, INCOME_CHASSIS = 0, INCOME_ENGINE = 0, "
            "INCOME_GEARBOX = 0");
        sql(c.design);
        std::int64_t design = 7;
        ASSERT_TRUE(gd->contractImplement(true, design, c.kind, 0, 0, 1, true, false, 0, "", "Copy"));
        EXPECT_EQ(value("SELECT Headline || '|' || Body FROM Memos"), std::string("Rival Works licenses|") + c.body);
        EXPECT_EQ(company(0, "FUNDS_ONHAND || '|' || INCOME_CHASSIS || '|' || INCOME_ENGINE || '|' || INCOME_GEARBOX"),
                  c.playerBook);
        EXPECT_EQ(company(1, "FUNDS_ONHAND || '|' || COST_TURN_RND"), "99000|1000");
    }
}

// The buyer's second codes 5, 6 and 7 buy units of a chassis, an engine and a gearbox: the copy
// lands in the kind's own table at the seller's unit price 700, a chassis and a gearbox keep
// their whole turns (12.6 and 9.4 -> 12 and 9), the whole-number figures are read as whole
// numbers (410.6 cm -> 410, 2.5 turns -> 2, morale 87.5 -> 87, rating 61.8 -> 61), an engine's
// transverse flag is written as a word.
TEST_F(DesignDeals, TheSecondCodesBuyUnitsOfTheSameKinds) {
    struct Case {
        int kind;
        const char* design;  // the seller's row
        const char* copy;    // the query of the copy, id 8
        const char* figures;
        // RequestType | ProjectName | CustomerName | UnitID | ProjectID | UnitPrice | UnitsNeeded | per month
        const char* contract;
    } cases[] = {
        {5,
         "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, Unit_Sell_Price, ForSaleFee, "
         "Finished_Turns, ChassisLengthCM, Status, RebadgeSellPrice, Design_Cost) VALUES (7, 1, 'Frame', 500, 60, 1000, "
         "12.6, 410.6, 1, 700, 90000)",
         // Values the seller's row leaves empty are copied as 0, or as an empty text in the text columns;
         // the seller's design cost is not the buyer's, whose copy starts at 0.
         "SELECT Company_ID || '|' || Unit_Manu_Cost || '|' || Org_Turns || '|' || ChassisLengthCM || '|' || Frame_Type || "
         "'|' || Req_Manu || '|' || Engineers || '|' || Design_Cost FROM ChassisInfo WHERE Chassis_ID = 8",
         "2|700|12|410||0.0|0|0", "8|chassis for Third Co: Frame|Third Co|7|-8|700|12|1"},
        {6,
         "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, unitcost, sellcost, ForSaleFee, EngineTransverse, finDate, "
         "Moral, Status, RebadgeSellPrice) VALUES (7, 1, 'Six', 500, 60, 1000, 1, 2.5, 87.5, 1, 700)",
         "SELECT Company_ID || '|' || unitcost || '|' || EngineTransverse || '|' || finDate || '|' || Moral || '|' || "
         "Cylinders || '|' || Valve || '|' || hp FROM EngineInfo WHERE Engine_ID = 8",
         "2|700|true|2.0|87|||0", "2|engine for Third Co: Six|Third Co|7|-8|700|12|1"},
        // An engine's design pace and cylinder count are copied as stored: a pace the seller never
        // had stays empty rather than becoming 0.
        {6,
         "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, unitcost, CylinderNumberForCalculations, Status, "
         "RebadgeSellPrice) VALUES (7, 1, 'Six', 500, 6, 1, 700)",
         "SELECT Company_ID || '|' || IFNULL(DesignPace, 'empty') || '|' || CylinderNumberForCalculations FROM EngineInfo "
         "WHERE Engine_ID = 8",
         "2|empty|6", "2|engine for Third Co: Six|Third Co|7|-8|700|12|1"},
        // The engine designer's own form of the flag.
        {6,
         "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, unitcost, EngineTransverse, Status, RebadgeSellPrice) VALUES "
         "(7, 1, 'Six', 500, 'true', 1, 700)",
         "SELECT Company_ID || '|' || EngineTransverse FROM EngineInfo WHERE Engine_ID = 8", "2|true",
         "2|engine for Third Co: Six|Third Co|7|-8|700|12|1"},
        {7,
         "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Manu_Cost, Sell_Price, ForSaleFee, Finish_Turns, "
         "StaticPowerRating, Status, RebadgeSellPrice) VALUES (7, 1, 'Box', 500, 60, 1000, 9.4, 61.8, 1, 700)",
         "SELECT Company_ID || '|' || Manu_Cost || '|' || Org_Turns || '|' || Finish_Turns || '|' || StaticPowerRating || "
         "'|' || GearboxType || '|' || Gears FROM GearboxInfo WHERE Gearbox_ID = 8",
         "2|700|9|9.0|61||0", "9|gearbox for Third Co: Box|Third Co|7|-8|700|12|1"},
        // A seller that never recorded its turns: the copy's turns and its organisation turns are 0.
        {5,
         "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, Status, RebadgeSellPrice) VALUES (7, 1, "
         "'Frame', 500, 1, 700)",
         "SELECT Company_ID || '|' || Org_Turns || '|' || Finished_Turns FROM ChassisInfo WHERE Chassis_ID = 8",
         "2|0|0.0", "8|chassis for Third Co: Frame|Third Co|7|-8|700|12|1"},
        {7,
         "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Manu_Cost, Status, RebadgeSellPrice) VALUES (7, 1, 'Box', "
         "500, 1, 700)",
         "SELECT Company_ID || '|' || Org_Turns || '|' || Finish_Turns FROM GearboxInfo WHERE Gearbox_ID = 8", "2|0|0.0",
         "9|gearbox for Third Co: Box|Third Co|7|-8|700|12|1"},
        // The seller's design spending, overruns, royalty, completion date, wages and changes are its own:
        // the gearbox copy starts each at 0 and its morale at 100; the engine copy has no royalty and no
        // design cost of its own.
        {7,
         "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Manu_Cost, Status, RebadgeSellPrice, Design_Cost, "
         "Current_Overrun, Total_Overrun, Sell_Price, Completion_Date, Wages, ModAmount, Moral) VALUES (7, 1, 'Box', 500, "
         "1, 700, 90000, 5, 6, 60, 3, 800, 2, 55)",
         "SELECT Design_Cost || '|' || Current_Overrun || '|' || Total_Overrun || '|' || Sell_Price || '|' || "
         "Completion_Date || '|' || Wages || '|' || ModAmount || '|' || Moral FROM GearboxInfo WHERE Gearbox_ID = 8",
         "0|0|0|0|0|0|0|100", "9|gearbox for Third Co: Box|Third Co|7|-8|700|12|1"},
        {6,
         "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, unitcost, sellcost, designcost, Status, RebadgeSellPrice) "
         "VALUES (7, 1, 'Six', 500, 60, 90000, 1, 700)",
         "SELECT sellcost || '|' || designcost FROM EngineInfo WHERE Engine_ID = 8", "0|0",
         "2|engine for Third Co: Six|Third Co|7|-8|700|12|1"},
    };
    services->words[10822] = "chassis for {0}: {1}";
    services->words[10821] = "engine for {0}: {1}";
    services->words[10820] = "gearbox for {0}: {1}";
    for (const auto& c : cases) {
        sql("DELETE FROM ChassisInfo WHERE Chassis_ID > 1; DELETE FROM EngineInfo WHERE Engine_ID > 1; "
            "DELETE FROM GearboxInfo WHERE Gearbox_ID > 1; DELETE FROM ContractsGranted");
        sql(c.design);
        std::int64_t design = 7;
        ASSERT_TRUE(gd->contractImplement(true, design, c.kind, 0, 0, 2, false, false, 12, "", "")) << c.kind;
        EXPECT_EQ(value(c.copy), c.figures) << c.kind;
        EXPECT_EQ(value("SELECT RequestType || '|' || ProjectName || '|' || CustomerName || '|' || UnitID || '|' || "
                        "ProjectID || '|' || UnitPrice || '|' || UnitsNeeded || '|' || UnitsNeededPerMonth FROM "
                        "ContractsGranted"),
                  c.contract)
            << c.kind;
    }
    // No other code buys: with the chassis on offer again, codes 0 and 9 are refused and make nothing.
    sql(cases[0].design);
    for (int kind : {0, 9}) {
        std::int64_t design = 7;
        EXPECT_FALSE(gd->contractImplement(true, design, kind, 0, 0, 2, false, false, 12, "", "")) << kind;
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Chassis_ID > 7"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted"), "1");
}

// A copy's real figures are written as six-decimal text of a single-precision value, the form
// every designer writes them in: 0.1234565 is 0.123457 (in double it would round down),
// 1234.56789 is 1234.567871, 3.1415926 is 3.141593; a bought-in chassis writes no design pace.
TEST_F(DesignDeals, ACopysFiguresAreWrittenWithSixDecimalsOfASinglePrecisionValue) {
    struct Case {
        int kind;
        bool licence;
        const char* design;
        const char* copy;
        const char* figures;
    } cases[] = {
        {1, true,
         "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, FD_Length, SUS_Comfort, DesignPace, Status) "
         "VALUES (7, 1, 'Frame', 500, 0.1234565, 2.25, 0.35, 1)",
         "SELECT FD_Length || '|' || SUS_Comfort || '|' || DesignPace FROM ChassisInfo WHERE Chassis_ID = 8",
         "0.123457|2.25|0.35"},
        {5, false,
         "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, FD_Length, DesignPace, Status, "
         "RebadgeSellPrice) VALUES (7, 1, 'Frame', 500, 0.1234565, 0.35, 1, 700)",
         "SELECT FD_Length || '|' || DesignPace FROM ChassisInfo WHERE Chassis_ID = 8", "0.123457|0.0"},
        {2, true,
         "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, unitcost, slider_rpm, bore, Status) VALUES (7, 1, 'Six', 500, "
         "1234.56789, 0.1234565, 1)",
         "SELECT slider_rpm || '|' || bore FROM EngineInfo WHERE Engine_ID = 8", "1234.567871|0.123457"},
        {3, true,
         "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Manu_Cost, LoRatio, GB_Costs, Status) VALUES (7, 1, 'Box', "
         "500, 3.1415926, 1234.56789, 1)",
         "SELECT LoRatio || '|' || GB_Costs FROM GearboxInfo WHERE Gearbox_ID = 8", "3.141593|1234.567871"},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM ChassisInfo WHERE Chassis_ID > 1; DELETE FROM EngineInfo WHERE Engine_ID > 1; "
            "DELETE FROM GearboxInfo WHERE Gearbox_ID > 1; DELETE FROM ContractsGranted");
        sql(c.design);
        std::int64_t design = 7;
        ASSERT_TRUE(gd->contractImplement(true, design, c.kind, 0, 0, 2, c.licence, false, 12, "", "")) << c.kind;
        EXPECT_EQ(value(c.copy), c.figures) << c.kind;
    }
}

TEST_F(DesignDeals, ACopyNeverExistsWithoutItsFee) {
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, Unit_Sell_Price, ForSaleFee, Status) VALUES "
        "(7, 1, 'Frame', 1200, 150, 10000, 1)");
    sql("DROP TABLE MiscExpenditures");
    std::int64_t design = 7;
    EXPECT_FALSE(gd->contractImplement(true, design, 1, 0, 0, 0, true, false, 0, "", ""));
    EXPECT_EQ(design, 7);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Chassis_ID = 8"), "0");
    EXPECT_EQ(company(1, "FUNDS_ONHAND"), "100000");
}

// A deal on a damaged table logs the error and then the kind it was made for, in either role.
TEST_F(DesignDeals, AFailedDealLogsItsKind) {
    sql("DROP TABLE EngineInfo");
    struct Case {
        bool buy, licence;
        int kind;
        const char* logged;
    } cases[] = {
        {false, true, 6, "type was: 2"},
        {false, false, 6, "type was: 6"},
        {true, true, 2, "type was: 2"},
    };
    for (const auto& c : cases) {
        log.clear();
        std::int64_t design = 1;
        EXPECT_FALSE(gd->contractImplement(c.buy, design, c.kind, 100, 10, 1, c.licence, false, 0, "", "")) << c.logged;
        EXPECT_TRUE(logged("\nException Occured in contractImplement.\nfile: ")) << c.logged;
        EXPECT_TRUE(logged(c.logged)) << c.buy << c.logged;
    }
}

TEST_F(DesignDeals, AUnitPurchaseOpensASupplyContractForTheBuyersCopy) {
    services->words[10822] = "{0} buys {1}";
    struct Case {
        const char* name;
        int seller, buyer, units;
        const char* contract;  // CompID | ProjectID | RequestType | UnitID | UnitPrice | monthly | UnitsNeeded | FailureFlags | FleetType
        int memos;
        const char* clear;     // ClearAutoProduction after the deal (automatic production on)
        const char* sellerLines;
        int month = 6;              // the month of the deal, in 1950
        const char* memoDate = "";  // Turn/Year/CompanyID of the seller's memo: the next month, to the player
    } cases[] = {
        {"the player buys from a rival", 1, 0, 24, "1|-8|8|7|2000|2|24|1200|2", 0, "0", "0"},
        {"a rival buys from the player", 0, 1, 11, "0|-8|8|7|2000|1|11|1200|2", 1, "1", "1", 6, "7/1950/0"},
        {"a rival buys from the player in December", 0, 1, 11, "0|-8|8|7|2000|1|11|1200|2", 1, "1", "1", 12,
         "1/1951/0"},
        {"one unit", 1, 2, 1, "1|-8|8|7|2000|1|1|1200|2", 0, "0", "0"},
        {"25 units", 1, 2, 25, "1|-8|8|7|2000|2|25|1200|2", 0, "0", "0"},
    };
    gd->autoProduce = true;
    for (const auto& c : cases) {
        sql("DELETE FROM ChassisInfo WHERE Chassis_ID > 1; DELETE FROM Memos; DELETE FROM ContractsGranted; "
            "DELETE FROM CarManufactor; DELETE FROM FactoryInfo WHERE Factory_ID = 901");
        gd->writeGameInfo("ClearAutoProduction", "0");
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, Unit_Sell_Price, ForSaleFee, "
            "RebadgeSellPrice, Status, DesignPace) VALUES (7, " + std::to_string(c.seller) +
            ", 'Frame', 1200, 150, 10000, 2000, 1, 0.7)");
        // The seller's own vehicle line in its factory: a rival seller's production is idled
        // (its manager plans it anew at the month end); the player's stays for automatic
        // production to plan again.
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction) VALUES (901, " +
            std::to_string(c.seller) + ", 1, 1)");
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines) VALUES (1, " +
            std::to_string(c.seller) + ", 1, 901, 3, 1)");
        gd->currentTurn = c.month;
        std::int64_t design = 7;
        ASSERT_TRUE(gd->contractImplement(true, design, 1, 0, 0, c.buyer, false, false, c.units, "", "")) << c.name;
        EXPECT_EQ(design, 7) << c.name << ": the caller keeps the seller's design";
        EXPECT_EQ(value("SELECT CompID || '|' || ProjectID || '|' || RequestType || '|' || UnitID || '|' || UnitPrice || "
                        "'|' || UnitsNeededPerMonth || '|' || UnitsNeeded || '|' || FailureFlags || '|' || FleetType FROM "
                        "ContractsGranted WHERE UnitsMovedMonth = UnitsNeededPerMonth AND Active = 1"),
                  c.contract)
            << c.name;
        // The copy: bought in at 2,000 a unit, linked to the contract, the table's design pace.
        EXPECT_EQ(value("SELECT Company_ID || '|' || Name || '|' || Unit_Manu_Cost || '|' || RebadgeBuyFromCompID || '|' || "
                        "RebadgeBuyPrice || '|' || RebadgeBuyerPartID || '|' || RoyalityModel || '|' || DesignPace || '|' "
                        "|| (RebadgeContractGrantedID = (SELECT IndexID FROM ContractsGranted)) FROM ChassisInfo WHERE "
                        "Chassis_ID = 8"),
                  std::to_string(c.buyer) + "|Frame|2000|" + std::to_string(c.seller) + "|2000|7|-1|0.0|1")
            << c.name;
        EXPECT_EQ(value("SELECT ProjectName FROM ContractsGranted"), company(c.buyer, "COMPANY_NAME") + " buys Frame")
            << c.name;
        EXPECT_EQ(value("SELECT IndexID FROM ContractsGranted"), "1") << c.name << ": the first contract of an empty list";
        EXPECT_EQ(number("SELECT COUNT(*) FROM Memos WHERE Priority = 3"), c.memos) << c.name;
        EXPECT_EQ(value("SELECT IFNULL(GROUP_CONCAT(Turn || '/' || Year || '/' || CompanyID), '') FROM Memos WHERE "
                        "Priority = 3"),
                  c.memoDate)
            << c.name;
        EXPECT_EQ(*gd->readGameInfo("ClearAutoProduction", false), c.clear) << c.name;
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), c.sellerLines) << c.name;
    }
    std::int64_t design = 7;
    EXPECT_FALSE(gd->contractImplement(true, design, 1, 0, 0, 0, false, false, 0, "", "")) << "no units, no contract";
    gd->autoProduce = false;
}

TEST_F(DesignDeals, AVehicleIsLicensedSharedOrBought) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (5, 'Player Marque', 1, 0, 2)");
    car(30, 1, 60, 3000);
    sql("UPDATE CarInfo SET sellprice = 400, ForSaleFee = 10000, RebadgeSellPrice = 5000, Spec_TopSpeed = 96.7 WHERE "
        "Car_ID = 30");
    struct Case {
        const char* name;
        bool licence, share;
        int units;
        const char* marque;
        std::int64_t designAfter;
        const char* copy;  // unitcost | Creator_ID | RoyalityComp | RoyalityPayment | RoyalityModel | ShareSource | RebadgeBuyerPartID
        std::int64_t expense;
        const char* asked;     // the copy's name as asked
        const char* copyName;  // and as stored
        int buyer = 0;
        const char* buyerBook = "";  // a rival buyer's FUNDS_ONHAND | COST_TURN_RND, from 50,000 and 0
    } cases[] = {
        {"licence", true, false, 0, "Player Marque", 31, "3400|5|1|400|30|-1|-1", 10000, "Copy", "Copy"},
        {"platform sharing", true, true, 0, "Nobody", 30, "3000|0|-1|0|-1|30|-1", 0, "Copy", "Copy"},
        // Without a name the copy takes a random model name: a first draw of 1 to 10 and a second of 0
        // take the name list's word, where a company name would be letters.
        {"licence without a name", true, false, 0, "Player Marque", 31, "3400|5|1|400|30|-1|-1", 10000, "", "Aurora"},
        // A rival pays the fee from its cash at once, booked as design spending; nothing waits.
        {"a rival's licence", true, false, 0, "Third Co", 31, "3400|2|1|400|30|-1|-1", 0, "Copy", "Copy", 2,
         "40000|10000"},
        {"unit purchase", false, false, 36, "Player Marque", 30, "5000|5|-1|0|-1|-1|30", 0, "Copy", "Copy"},
    };
    // With automatic selling on, the player's copy goes on sale in the player's branch (1, in city 1);
    // a rival's copy is not put on sale in the rival's branch (2, in city 3).
    gd->autoSell = true;
    branch(1, 0, 1);
    branch(2, 2, 3);
    services->words[10819] = "{0} rebadges {1}";
    services->nouns = {"Aurora"};
    const std::uint32_t nounFirst =
        seedWhere([](RandomGenerator& g) { return g.nextIntUpTo(10) != 0 && g.nextIntUpTo(4) == 0; });
    for (const auto& c : cases) {
        sql("DELETE FROM CarInfo WHERE Car_ID > 30; DELETE FROM MiscExpenditures; DELETE FROM ContractsGranted; "
            "DELETE FROM CarDistro");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = 50000, COST_TURN_RND = 0 WHERE ID = 2");
        gd->unmarkedExpenses = 0;
        gd->random().seed(nounFirst);
        std::int64_t design = 30;
        ASSERT_TRUE(gd->contractImplement(true, design, c.licence ? 4 : 8, 0, 0, c.buyer, c.licence, c.share, c.units, c.marque,
                                          c.asked))
            << c.name;
        EXPECT_EQ(design, c.designAfter) << c.name;
        EXPECT_EQ(value("SELECT unitcost || '|' || Creator_ID || '|' || RoyalityComp || '|' || RoyalityPayment || '|' || "
                        "RoyalityModel || '|' || ShareSource || '|' || RebadgeBuyerPartID FROM CarInfo WHERE Car_ID = 31"),
                  c.copy)
            << c.name;
        // The copy is built of the seller's components, whole top speed.
        EXPECT_EQ(value("SELECT Company_ID || '|' || Name || '|' || Chassis_ID || Engine_ID || Gearbox_ID || '|' || "
                        "Spec_TopSpeed FROM CarInfo WHERE Car_ID = 31"),
                  std::to_string(c.buyer) + "|" + c.copyName + "|111|96")
            << c.name;
        EXPECT_EQ(gd->unmarkedExpenses, c.expense) << c.name;
        // The player's fee waits as the first one-time cost of an empty list.
        EXPECT_EQ(value("SELECT IFNULL(group_concat(IndexID || '|' || CompanyID || '|' || CostType || '|' || Cost || '|' || "
                        "Active), '') FROM MiscExpenditures"),
                  c.expense ? "1|0|Licensing Fee|10000|1" : "")
            << c.name;
        if (c.buyer != 0) EXPECT_EQ(company(c.buyer, "FUNDS_ONHAND || '|' || COST_TURN_RND"), c.buyerBook) << c.name;
        EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo"), "1") << c.name << ": no component is copied";
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Company_ID || '|' || Branch_ID || '|' || City_ID || '|' || Car_ID || "
                        "'|' || Car_Name || '|' || Car_Trim), '') FROM CarDistro"),
                  c.buyer == 0 ? std::string("0|1|1|31|") + c.copyName + "|" + c.marque : std::string())
            << c.name;
    }
    gd->autoSell = false;
    // The purchase's contract: the seller delivers its car 30, 36 units at 3 a month, under the
    // vehicle's project text of the buyer and the copy.
    EXPECT_EQ(value("SELECT RequestType || '|' || ProjectID || '|' || UnitsNeededPerMonth || '|' || UnitPrice || '|' || "
                    "ProjectName || '|' || CustomerName || '|' || CompID || '|' || UnitID || '|' || UnitsNeeded || '|' || "
                    "UnitsMovedMonth || '|' || FailureFlags || '|' || FleetType FROM ContractsGranted"),
              "1|-31|3|5000|Player Motors rebadges Copy|Player Motors|1|30|36|3|1200|2");
    EXPECT_EQ(value("SELECT RebadgeContractGrantedID = (SELECT IndexID FROM ContractsGranted) FROM CarInfo WHERE Car_ID = 31"),
              "1");
}

TEST_F(DesignDeals, APurchaseNeverLeavesACopyWithoutItsContract) {
    car(30, 1, 60, 3000);
    sql("UPDATE CarInfo SET RebadgeSellPrice = 5000 WHERE Car_ID = 30");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, RebadgeSellPrice, Status) VALUES (7, 1, 'Frame', 2000, 1)");
    sql("DROP TABLE ContractsGranted");
    for (int kind : {5, 8}) {
        std::int64_t design = kind == 5 ? 7 : 30;
        EXPECT_FALSE(gd->contractImplement(true, design, kind, 0, 0, 0, false, false, 12, "", "Copy")) << kind;
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Chassis_ID = 8"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Car_ID > 30"), "0");
}

}  // namespace
