// The month's inflation of unit costs: every part, vehicle and line cost and the rivals' prices
// move by the global interest rate, held between 0.99 and 1.01.
#include "data/testing/MarketWorld.h"

namespace {

class UnitCosts : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        car(1, 0, 60, 1000);
        car(2, 1, 60, 1000);
        branch(1, 0, 2);
        branch(2, 1, 2);
        offer(1, 0, 1, 2, 1, 3000);
        offer(2, 1, 2, 2, 2, 3000);
        line(1, 0, 1, 2, 1, 0);
    }
};

TEST_F(UnitCosts, EveryCostAndTheRivalsPricesFollowTheRateWithinOnePerCent) {
    // Vehicle, line, chassis, engine and gearbox costs from 1000; the player's price and the rival's
    // from 3000: the player's own price stays.
    const std::pair<const char*, const char*> rows[] = {
        {"1.2", "1010 1010 1010 1010 1010 3000 3030"},   {"1.011", "1010 1010 1010 1010 1010 3000 3030"},
        {"1.01", "1010 1010 1010 1010 1010 3000 3030"},  {"1.009", "1009 1009 1009 1009 1009 3000 3027"},
        {"1.0", "1000 1000 1000 1000 1000 3000 3000"},   {"0.991", "991 991 991 991 991 3000 2973"},
        {"0.99", "990 990 990 990 990 3000 2970"},       {"0.989", "990 990 990 990 990 3000 2970"},
        {"0.5", "990 990 990 990 990 3000 2970"},
    };
    for (const auto& [rate, expected] : rows) {
        sql("UPDATE CarInfo SET unitcost = 1000; UPDATE CarManufactor SET Unit_Cost = 1000; UPDATE ChassisInfo SET "
            "Unit_Manu_Cost = 1000; UPDATE EngineInfo SET unitcost = 1000; UPDATE GearboxInfo SET Manu_Cost = 1000; "
            "UPDATE CarDistro SET SellPrice = 3000");
        gd->writeGameInfo("Current_GlobalInterestRate", rate);
        gd->inflateUnitCosts();
        EXPECT_EQ(value("SELECT printf('%g %g %g %g %g', (SELECT unitcost FROM CarInfo WHERE Car_ID = 2), (SELECT "
                        "Unit_Cost FROM CarManufactor), (SELECT Unit_Manu_Cost FROM ChassisInfo), (SELECT unitcost FROM "
                        "EngineInfo), (SELECT Manu_Cost FROM GearboxInfo)) || ' ' || (SELECT group_concat(printf('%g', "
                        "SellPrice), ' ') FROM (SELECT SellPrice FROM CarDistro ORDER BY Index_ID))"),
                  expected)
            << rate;
    }
}

}  // namespace
