// The month's production of each line, worked out by hand, and the cities' marketing
// saturation budgets.
#include <gtest/gtest.h>

#include "turn/MonthEnd.h"
#include "turn/tests/RecordingMonthServices.h"

namespace turn {
namespace {

ProductionLineRecord line(int carId, int city, int workers, int maxWorkers, int capacity, int morale, int value,
                          int maxValue) {
    ProductionLineRecord r;
    r.indexId = carId * 10;
    r.factoryId = carId;
    r.carId = carId;
    r.cityId = city;
    r.currentEmployees = workers;
    r.maxEmployees = maxWorkers;
    r.maxMonthBuild = capacity;
    r.morale = morale;
    r.factoryValue = value;
    r.maxFactoryValue = maxValue;
    r.chassisId = 100 + carId;
    r.engineId = 200 + carId;
    r.gearboxId = 300 + carId;
    return r;
}

TEST(MonthProduction, PlayerLinesBuildByWorkforceMoraleConditionAndWar) {
    struct Case {
        const char* name;
        ProductionLineRecord l;
        std::function<void(RecordingMonthServices&)> world;
        int build;
    };
    auto military = [](ProductionLineRecord r) {
        r.militaryDesign = 1;
        return r;
    };
    const Case cases[] = {
        // 50 / 100 x 200 x 0.6 x (40 / 100) = 24.
        {"half staffed, low morale, worn", line(1, 3, 50, 100, 200, 60, 40, 100), nullptr, 24},
        // Full staff, morale 80 and above counts fully, condition above 0.75 counts fully.
        {"full staff and sound", line(1, 3, 120, 100, 200, 85, 80, 100), nullptr, 200},
        // Morale below 80 counts as a share: 200 x 0.79 = 158; at 80 in full.
        {"morale 79", line(1, 3, 100, 100, 200, 79, 100, 100), nullptr, 158},
        {"morale 80", line(1, 3, 100, 100, 200, 80, 100, 100), nullptr, 200},
        // Condition 0.75 is not above 0.75: 200 x 0.75 = 150; 0.76 counts fully; 0.27 as itself: 54.
        {"condition 0.75", line(1, 3, 100, 100, 200, 90, 75, 100), nullptr, 150},
        {"condition 0.76", line(1, 3, 100, 100, 200, 90, 76, 100), nullptr, 200},
        {"condition 0.27", line(1, 3, 100, 100, 200, 90, 27, 100), nullptr, 54},
        // Condition below a quarter counts as a quarter: 200 x 0.25 = 50.
        {"ruined factory", line(1, 3, 100, 100, 200, 90, 10, 100), nullptr, 50},
        // No maximum value: a quarter; a maximum of 1 is a value: 1 of 1 counts fully.
        {"factory without a value", line(1, 3, 100, 100, 200, 90, 0, 0), nullptr, 50},
        {"factory of value 1 of 1", line(1, 3, 100, 100, 200, 90, 1, 1), nullptr, 200},
        // No workers at all (maximum raised to 1): nothing.
        {"no workers", line(1, 3, 0, 0, 200, 90, 100, 100), nullptr, 0},
        // Government 0: half rate, 200 x 0.5 = 100.
        {"restricted city", line(1, 3, 100, 100, 200, 90, 100, 100),
         [](RecordingMonthServices& s) { s.restricted = {{3, 0}}; }, 100},
        {"war, civil vehicle", line(1, 3, 100, 100, 200, 90, 100, 100),
         [](RecordingMonthServices& s) { s.restricted = {{3, -1}}; }, 0},
        {"war, military vehicle of a munitions factory", military(line(1, 3, 100, 100, 200, 90, 100, 100)),
         [](RecordingMonthServices& s) {
             s.restricted = {{3, -1}};
             s.munitionsFactories = {{1, 1}};
             s.warContract = true;
         },
         0},
        {"war, military vehicle under contract", military(line(1, 3, 100, 100, 200, 90, 100, 100)),
         [](RecordingMonthServices& s) {
             s.restricted = {{3, -2}};
             s.warContract = true;
         },
         200},
        {"war, military vehicle without contract", military(line(1, 3, 100, 100, 200, 90, 100, 100)),
         [](RecordingMonthServices& s) { s.restricted = {{3, -2}}; }, 0},
    };
    for (const Case& c : cases) {
        RecordingMonthServices s;
        if (c.world) c.world(s);
        MonthEnd m(s);
        m.playerProductionLines = {c.l};
        m.producePlayerVehicles();
        EXPECT_EQ(s.count("buildPlayerCarsForMonth(1:" + std::to_string(c.build) + ")"), 1) << c.name;
        EXPECT_EQ(s.count("insertMemo(2,"), 0) << c.name;
    }
}

TEST(MonthProduction, WornFactoriesAreListedInOneMemoOfTheClosingMonth) {
    RecordingMonthServices s;
    s.words[2829] = "Worn:{0}";
    s.year = 1950;
    s.turn = 3;
    MonthEnd m(s);
    m.start();
    m.month = 4;
    m.playerProductionLines = {line(1, 3, 50, 100, 200, 60, 40, 100), line(2, 5, 10, 10, 10, 90, 90, 100),
                               line(3, 3, 10, 10, 10, 90, 50, 100)};
    m.producePlayerVehicles();
    EXPECT_EQ(s.count("insertMemo(7,#2833,Worn:\nCity3, Land3\nCity3, Land3,3,1950,0,2)"), 1);
}

// Bought-in stock is shared by the run's lines; a stock used up (even exactly) is reported.
TEST(MonthProduction, BoughtInComponentsLimitTheBuildAndRunOut) {
    RecordingMonthServices s;
    s.words[2984] = "{0}";
    s.words[14877] = "{0}: {1}";
    ProductionLineRecord a = line(1, 3, 20, 20, 20, 90, 100, 100), b = line(2, 3, 20, 20, 20, 90, 100, 100);
    b.engineId = a.engineId;
    s.playerEngines = {{a.engineId, 30}};
    s.playerChassis = {{b.chassisId, 10}};
    MonthEnd m(s);
    m.start();
    m.playerProductionLines = {a, b};
    m.producePlayerVehicles();
    EXPECT_EQ(s.count("buildPlayerCarsForMonth(1:20)"), 1);
    // The chassis stock (10) limits the second line first, then the engine has 10 left.
    EXPECT_EQ(s.count("buildPlayerCarsForMonth(2:10)"), 1);
    EXPECT_EQ(s.count("etUpdateAIComponentInventories(20,101,201,301,0,1,0)"), 1);
    EXPECT_EQ(s.count("etUpdateAIComponentInventories(10,102,201,302,1,1,0)"), 1);
    // Both the chassis and the engine ran out on the second line (engine 10 of 10 exactly).
    EXPECT_EQ(s.count("insertMemo(2,#2983,Car2\n\n#661: Part3-201\n#660: Part2-102,"), 1);
    EXPECT_EQ(s.count("insertMemo(2,"), 1);
    // A pop-up of priority 3.
    const int at = s.indexOf("insertMemo(2,");
    ASSERT_GE(at, 0);
    const std::string& memo = s.calls[at];
    EXPECT_EQ(memo.substr(memo.size() - 5), ",1,3)") << memo;

    // The rivals' lines share the rivals' stock the same way, without a memo: a gearbox stock of 15
    // limits the first line to 15 and leaves the second none.
    RecordingMonthServices r;
    ProductionLineRecord c = line(3, 3, 20, 20, 20, 90, 100, 100), d = line(4, 3, 20, 20, 20, 90, 100, 100);
    d.gearboxId = c.gearboxId;
    r.rivalGearboxes = {{c.gearboxId, 15}};
    MonthEnd rivals(r);
    rivals.rivalProductionLines = {c, d};
    rivals.produceRivalVehicles();
    EXPECT_EQ(r.count("buildAICarsForMonth(15,30)"), 1);
    EXPECT_EQ(r.count("buildAICarsForMonth(0,40)"), 1);
    EXPECT_EQ(r.count("etUpdateAIComponentInventories(15,103,203,303,0,0,1)"), 1);
    EXPECT_EQ(r.count("etUpdateAIComponentInventories(0,104,204,303,0,0,1)"), 1);
    EXPECT_EQ(r.count("insertMemo("), 0);
}

TEST(MonthProduction, RivalLinesBuildByWorkforceOnly) {
    struct Case {
        ProductionLineRecord l;
        int government;  // 1 for none
        int build;
    };
    const Case cases[] = {
        {line(1, 3, 150, 100, 100, 10, 0, 0), 1, 150},  // more workers than capacity: more vehicles
        {line(1, 3, 50, 100, 100, 10, 0, 0), 0, 25},   // half staffed, restricted city: 0.5 x 100 x 0.5
        {line(1, 3, 50, 100, 100, 10, 0, 0), -1, 0},   // war
    };
    for (const Case& c : cases) {
        RecordingMonthServices s;
        if (c.government < 1) s.restricted = {{3, c.government}};
        MonthEnd m(s);
        m.rivalProductionLines = {c.l};
        m.produceRivalVehicles();
        EXPECT_EQ(s.count("buildAICarsForMonth(" + std::to_string(c.build) + ",10)"), 1) << c.government;
        EXPECT_EQ(s.count("etAIrenewContract"), 1);
    }
}

// A line whose row already holds the month's build is not written again; any other is.
TEST(MonthProduction, RivalLinesWriteOnlyABuildTheRowDoesNotHold) {
    struct Case {
        std::optional<std::int32_t> held;
        int writes;
    };
    const Case cases[] = {{100, 0}, {99, 1}, {0, 1}, {std::nullopt, 1}};
    for (const Case& c : cases) {
        RecordingMonthServices s;
        MonthEnd m(s);
        ProductionLineRecord l = line(1, 3, 100, 100, 100, 10, 0, 0);  // builds 100
        l.storedMonthBuild = c.held;
        m.rivalProductionLines = {l};
        m.produceRivalVehicles();
        EXPECT_EQ(s.count("buildAICarsForMonth(100,10)"), c.writes) << c.held.value_or(-1);
    }
}

// A city of 1,000,000 people at capita 100: newspapers 100 x 0.00001 x 250000 + 10 = 260;
// billboards 100000 x 0.01 + 10 = 1010; magazines 100 x 0.000021 x 250000 + 10 = 535;
// sports 200000 x 0.021 + 10 = 4210; events 166666 x 0.012 + 10 = 2009.99 -> 2009;
// radio 333333 x 0.05 + 10 = 16676.65 -> 16676; TV 100 x 0.002 x 250000 / 1.05 + 10 =
// 47629.05 -> 47629; internet 125000 x 0.002 + 10 = 260; miscellaneous as radio.
// A city of 1,000,003 at capita 150,000 shows the whole-number divisions of the people:
// newspapers 1.5 x 250000 + 10 = 375010; billboards 100000 x 15 + 10; magazines 3.15 x
// 250000 + 10 = 787510; sports 200000 x 31.5 + 10; events 166667 x 18 + 10 = 3000016; radio
// 333334 x 75 + 10 = 25000060; TV 300 x 250000 / 1.05 + 10 = 71428581.43; internet 125000 x 3 + 10.
TEST(MonthProduction, MarketingSaturationOfACity) {
    RecordingMonthServices s;
    s.marketCities = {{12, 1000000, 100}, {13, 1000003, 150000}};
    MonthEnd m(s);
    m.monthEndMarketingEfficiency();
    EXPECT_EQ(s.count("setMarketingEfficency(12,260,1010,535,4210,2009,16676,47629,260,16676)"), 1);
    EXPECT_EQ(s.count("setMarketingEfficency(13,375010,1500010,787510,6300010,3000016,25000060,71428581,375010,"
                      "25000060)"), 1);
    RecordingMonthServices off;
    off.opts.noMarketing = true;
    off.marketCities = s.marketCities;
    MonthEnd(off).monthEndMarketingEfficiency();
    EXPECT_EQ(off.count("setMarketingEfficency"), 0);
}

// The gas price of the closing year: float((1950 - 1900) x 0.0165 + 0.15) x rate 2 = 1.95.
TEST(MonthProduction, GasPriceFollowsTheClosingYear) {
    RecordingMonthServices s;
    s.year = 1950;
    s.gasRate = 2.0f;
    MonthEnd m(s);
    m.monthEndGasAndSharePrices();
    EXPECT_EQ(s.count("setGasPrice(1.95)"), 1);
    EXPECT_EQ(s.indexOf("setGasPrice"), s.indexOf("valueStockPrice") - 1);
}

}  // namespace
}  // namespace turn
