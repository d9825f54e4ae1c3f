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
    } cases[] = {
        {5, false, 0, "SELECT RebadgeSellPrice FROM ChassisInfo WHERE Chassis_ID = 1", "-1"},
        {5, false, -1, "SELECT RebadgeSellPrice FROM ChassisInfo WHERE Chassis_ID = 1", "-1"},
        {5, false, 250, "SELECT RebadgeSellPrice FROM ChassisInfo WHERE Chassis_ID = 1", "250"},
        {6, true, 40, "SELECT sellcost || '|' || ForSaleFee FROM EngineInfo WHERE Engine_ID = 1", "40|9000"},
    };
    for (const auto& c : cases) {
        std::int64_t design = 1;
        EXPECT_TRUE(gd->contractImplement(false, design, c.kind, 9000, c.price, 0, c.licence, false, 0, "", ""));
        EXPECT_EQ(value(c.sql), c.stored) << c.kind << "/" << c.price;
    }
    std::int64_t design = 1;
    EXPECT_FALSE(gd->contractImplement(false, design, 0, 0, 0, 0, true, false, 0, "", ""));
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
    } cases[] = {
        // 1,200 + 150 a unit; the rival buyer pays 10,000 at once and the seller is paid at once.
        {"a rival licenses a rival's chassis", 1, 2, false, "1350|1|150|7|-1", "90000|10000", "110000|10000", 0, 0},
        // The player's fee waits among the month's expenses; the seller is paid at once.
        {"the player licenses a rival's chassis", 1, 0, false, "1350|1|150|7|-1", "100000|0", "110000|10000", 10000, 0},
        // A licence of the player's design tells the player. Whole columns stay reals: 37.8 -> 37.0.
        {"a rival licenses the player's chassis", 0, 1, false, "1350|0|150|7|-1", "90000|10000", "110000|10000", 0, 1},
        // Sharing: cost price, no royalty, no fee.
        {"a rival shares the player's chassis", 0, 1, true, "1200|-1|0|-1|7", "100000|0", "100000|0", 0, 1},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM ChassisInfo WHERE Chassis_ID > 1; DELETE FROM Memos; DELETE FROM MiscExpenditures");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = 100000, COST_TURN_RND = 0, INCOME_CHASSIS = 0");
        gd->unMarkedExpenses = 0;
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
        EXPECT_EQ(gd->unMarkedExpenses, c.expense) << c.name;
        EXPECT_EQ(number("SELECT COUNT(*) FROM Memos WHERE Turn = 1 AND Year = 1951"), c.memos) << c.name;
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

}  // namespace
