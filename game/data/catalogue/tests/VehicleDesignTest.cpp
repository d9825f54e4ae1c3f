// New vehicle designs, the choice of engines and gearboxes for a vehicle type, the
// designer's lists and the design skills.
#include <set>

#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class VehicleDesign : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        services->words.insert({{1474, "Yes"}, {1475, "No"}});
        gd->writeGameInfo("HyperLuxuryAchievement", "1");
        gd->writeGameInfo("TessmarkAchievement", "1");
    }
    NewCarDesign design(int company, const std::string& name, const std::string& trim) {
        NewCarDesign d;
        d.companyId = company;
        d.name = name;
        d.trim = trim;
        d.chassisId = d.engineId = d.gearboxId = 1;
        for (int i = 0; i < 10; ++i) d.ratings[i] = 60;
        d.developmentTurns = 9;
        d.carType = "Sedan";
        d.subName = "GT's";
        return d;
    }
    std::string achievements() {
        return value("SELECT GROUP_CONCAT(GameInfo_Data, '/') FROM (SELECT GameInfo_Data FROM GameInfo WHERE "
                     "GameInfo_Varible IN ('HyperLuxuryAchievement', 'TessmarkAchievement') ORDER BY GameInfo_Varible)");
    }
    // A finished, active engine of a company with the limits' columns.
    void engine(int id, int company, int hp, int length, int yearBuilt, int unitCost, int rating = 60) {
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, hp, length, width, yearbuilt, unitcost, finDate, "
            "Status, overallRating, engineFuelEco, enginePower, engineReliability, Rating_Smooth, torque) VALUES (" +
            std::to_string(id) + ", " + std::to_string(company) + ", 'E" + std::to_string(id) + "', " +
            std::to_string(hp) + ", " + std::to_string(length) + ", 50, " + std::to_string(yearBuilt) + ", " +
            std::to_string(unitCost) + ", 0, 1, " + std::to_string(rating) + ", " + std::to_string(rating) + ", " +
            std::to_string(rating) + ", " + std::to_string(rating) + ", " + std::to_string(rating) + ", 100)");
    }
    void gearbox(int id, int company, int maxTorque, int yearBuilt, int cost) {
        sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, MaxTorqueInput, YearBuilt, Manu_Cost, "
            "Finish_Turns, Status, OverallRating, PerformanceRating, PowerRating, ReliabiltyRating, ComfortRating, "
            "FuelRating, Reverse, Overdrive, Limited, Transaxle) VALUES (" + std::to_string(id) + ", " +
            std::to_string(company) + ", 'G" + std::to_string(id) + "', " + std::to_string(maxTorque) + ", " +
            std::to_string(yearBuilt) + ", " + std::to_string(cost) + ", 0, 1, 60, 60, 60, 60, 60, 60, 1, 0, 1, 0)");
    }
    CarTypeRecord type(int wealth, float performance = 0.5f, float power = 0.5f) {
        CarTypeRecord t;
        t.WealthIndex = wealth;
        t.Rating_Performance = performance;
        t.Rating_Power = power;
        t.Rating_Fuel = t.Rating_Dependability = t.Rating_Luxury = 0.5f;
        return t;
    }
};

TEST_F(VehicleDesign, NewDesignGetsTheNextIdItsCreatorAndFixedStartColumns) {
    sql("DELETE FROM CarInfo");
    NewCarDesign d = design(1, "O'Brien  ", "Player Motors");
    EXPECT_EQ(gd->createNewCar(d), 1) << "an empty table gives id 1";
    EXPECT_EQ(value("SELECT Company_ID || '|' || Creator_ID || '|' || Name || '|' || Trim || '|' || SubName FROM CarInfo"),
              "1|0|O'Brien|Player Motors|GT's");
    EXPECT_EQ(value("SELECT sellprice || '/' || Status || '/' || Engineers || '/' || sold_this_month || '/' || Moral || "
                    "'/' || Completion_Time || '/' || Org_Turns FROM CarInfo"),
              "0/1/0/0/100/9/9");

    struct Case {
        const char* trim;
        int creator;
        const char* storedTrim;
    } cases[] = {{"Rival Works", 1, "Rival Works"}, {"Rival Works ", 0, "Rival Works"}, {"Nobody", 0, "Nobody"}};
    for (const auto& c : cases) {
        std::int64_t id = gd->createNewCar(design(0, "Sprite", c.trim));
        EXPECT_EQ(value("SELECT Creator_ID || '|' || Trim FROM CarInfo WHERE Car_ID = " + std::to_string(id)),
                  std::to_string(c.creator) + "|" + c.storedTrim)
            << c.trim;
    }
    // A design whose row cannot be written has no id, and the achievements stay.
    gd->writeGameInfo("HyperLuxuryAchievement", "1");
    sql("CREATE TRIGGER NoDesign BEFORE INSERT ON CarInfo BEGIN SELECT RAISE(ABORT, 'full'); END");
    NewCarDesign weak = design(0, "Dud", "T");
    weak.ratings[2] = 10;
    EXPECT_EQ(gd->createNewCar(weak), 0);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'HyperLuxuryAchievement'"), "1");
}

TEST_F(VehicleDesign, WeakPlayerDesignsRuleOutTheAchievements) {
    struct Case {
        int company, luxury, quality, dependability;
        const char* achievements;  // HyperLuxury/Tessmark
    } cases[] = {{0, 40, 50, 50, "1/1"}, {0, 39, 50, 50, "0/1"}, {0, 60, 49, 50, "1/0"},
                 {0, 60, 50, 49, "1/0"}, {1, 10, 10, 10, "1/1"}};
    for (const auto& c : cases) {
        gd->writeGameInfo("HyperLuxuryAchievement", "1");
        gd->writeGameInfo("TessmarkAchievement", "1");
        NewCarDesign d = design(c.company, "Lux", "T");
        d.ratings[2] = c.luxury;
        d.ratings[7] = c.quality;
        d.ratings[8] = c.dependability;
        gd->createNewCar(d);
        EXPECT_EQ(achievements(), c.achievements) << c.company << " " << c.luxury << " " << c.quality;
    }
}

// In 1955 both horsepower floors are whole: 200 + 20 x 5.6 = 312 for a top performance type of
// wealth 7, 2 + 1 x 5 = 7 for wealth 3 to 6. An engine on its floor qualifies, one below does not.
TEST_F(VehicleDesign, AnEngineOnItsHorsepowerFloorQualifies) {
    gd->currentYear = 1955;
    engine(20, 1, 311, 80, 1953, 100);
    engine(21, 1, 312, 80, 1953, 100);
    engine(22, 1, 6, 80, 1953, 100);
    engine(23, 1, 7, 80, 1953, 100);
    const struct {
        CarTypeRecord t;
        std::set<std::int64_t> allowed;
    } cases[] = {{type(7, 0.99f, 0.99f), {21}}, {type(3), {20, 21, 23}}};
    for (const auto& c : cases) {
        std::set<std::int64_t> seen;
        for (int draw = 0; draw < 60; ++draw) {
            EngineRecord e;
            if (gd->selectAIEngineCarDesign(e, 100, 100, c.t, 1)) seen.insert(e.Engine_ID);
        }
        EXPECT_EQ(seen, c.allowed) << c.t.WealthIndex;
    }
}

// The recent engine and gearbox lists keep designs built after 1950 - 8 - the spread drawn for the
// call: one built in that year is left out, one a year later kept, whatever the draw.
TEST_F(VehicleDesign, TheRecentEngineAndGearboxListsStartAfterEightYearsAndTheDrawnSpread) {
    for (std::uint32_t seed : {3u, 9u, 21u, 40u}) {
        gd->random().seed(seed);
        RandomGenerator replay = gd->random();
        const int first = 1950 - 8 - static_cast<int>(replay.nextIntUpTo(5));
        sql("DELETE FROM EngineInfo; DELETE FROM GearboxInfo");
        engine(1, 1, 100, 80, first, 100);
        engine(2, 1, 100, 80, first + 1, 100);
        engine(3, 1, 100, 80, first + 1, 100, 0);  // rated 0: never listed
        std::vector<EngineRecord> engines;
        ASSERT_TRUE(gd->retrieveEnginesForCompanies(engines, type(3), 1, true));
        ASSERT_EQ(engines.size(), 1u) << seed;
        EXPECT_EQ(engines.front().Engine_ID, 2) << seed;
        gd->random().seed(seed);
        gearbox(1, 1, 300, first, 100);
        gearbox(2, 1, 300, first + 1, 100);
        gearbox(3, 1, 300, first + 1, 100);
        sql("UPDATE GearboxInfo SET OverallRating = 1 WHERE Gearbox_ID = 3");  // rated 1: never listed
        std::vector<GearboxRecord> gearboxes;
        gd->retrieveGearboxesForCompanies(gearboxes, type(3), 1, true);
        ASSERT_EQ(gearboxes.size(), 1u) << seed;
        EXPECT_EQ(gearboxes.front().Gearbox_ID, 2) << seed;
    }
}

// In the engine list an engine's power term is its power rating x the power weight, at most 50 x
// the weight, times hp in power units of the year, at most 2.25: 50 x 2.25 = 112.5 for 10000 hp,
// far above the cap. With overall 8 (1 each) and the same cost, 113.5 + noise (0 to 24) never
// reaches an engine of reliability 100 and economy 37 at 138; with a cap of 2.5875 (130.4) it would.
TEST_F(VehicleDesign, TheEnginesPowerTermStopsAtTwoAndAQuarterUnits) {
    CarTypeRecord t = type(3, 0.5f, 1);
    t.Rating_Fuel = t.Rating_Dependability = 1;
    sql("DELETE FROM EngineInfo");
    engine(1, 1, 10000, 80, 1948, 100);
    engine(2, 1, 100, 80, 1948, 100);
    sql("UPDATE EngineInfo SET enginePower = 50, engineFuelEco = 0, engineReliability = 0, overallRating = 8 WHERE "
        "Engine_ID = 1");
    sql("UPDATE EngineInfo SET enginePower = 0, engineFuelEco = 37, engineReliability = 100, overallRating = 8 WHERE "
        "Engine_ID = 2");
    auto alwaysFirst = [&](std::int64_t id) {
        for (int i = 0; i < 30; ++i) {
            std::vector<EngineRecord> engines;
            ASSERT_TRUE(gd->retrieveEnginesForCompanies(engines, t, 1, false));
            ASSERT_EQ(engines.size(), 2u);
            EXPECT_EQ(engines.front().Engine_ID, id);
        }
    };
    alwaysFirst(2);
    // Reliability stops at 100 x the weight too: 200 counts 100 (101 with overall), never reaching
    // economy 100 and reliability 25.5 (126.5) over the noise; at 115 it would.
    sql("UPDATE EngineInfo SET enginePower = 0, engineFuelEco = 0, engineReliability = 200 WHERE Engine_ID = 1");
    sql("UPDATE EngineInfo SET engineFuelEco = 100, engineReliability = 25.5 WHERE Engine_ID = 2");
    alwaysFirst(2);
}

// A rival's engine must cost less than the type's budget: 400 x the wealth in the money of the
// year below wealth 6, 2500 in the money of the year (at its own rate) from 6. One at the budget
// is refused, one a unit under it taken.
TEST_F(VehicleDesign, AnEngineAtTheBudgetIsRefused) {
    const struct {
        int wealth;
        int budget;
    } rows[] = {
        {3, static_cast<int>(gd->yearFactor(1.0225f) * 400.0f * 3.0f)},
        {5, static_cast<int>(gd->yearFactor(1.0225f) * 400.0f * 5.0f)},
        {6, static_cast<int>(gd->yearFactor(1.035f) * 2500.0f)},
        {7, static_cast<int>(gd->yearFactor(1.035f) * 2500.0f)},
    };
    for (const auto& row : rows) {
        for (auto [cost, found] : {std::pair{row.budget, false}, {row.budget - 1, true}}) {
            sql("DELETE FROM EngineInfo");
            engine(30, 1, 100, 80, 1948, cost);
            EngineRecord e;
            EXPECT_EQ(gd->selectAIEngineCarDesign(e, 100, 100, type(row.wealth), 1), found)
                << "wealth " << row.wealth << ", cost " << cost;
        }
    }
}

TEST_F(VehicleDesign, EngineChoiceHonoursTheTypesLimits) {
    // 1950: the horsepower floor is 302 for a top performance type of wealth 7, 6.5 for
    // wealth 3 to 6, none below.
    engine(10, 1, 301, 80, 1948, 100);
    engine(11, 1, 302, 80, 1948, 100);
    engine(12, 1, 6, 80, 1948, 100);
    engine(13, 1, 7, 80, 1944, 100);   // built 6 years ago
    engine(14, 1, 7, 100, 1948, 100);  // as long as the bay
    engine(15, 1, 7, 80, 1948, 100, 30);  // rated 35 or below
    struct Case {
        CarTypeRecord t;
        int maxLength;
        std::set<std::int64_t> allowed;
    } cases[] = {{type(7, 0.98f, 0.99f), 100, {11}},
                 {type(7, 0.99f, 0.97f), 100, {10, 11}},  // power not above 0.98: the lower floor
                 {type(3), 100, {10, 11}},
                 {type(2), 100, {10, 11, 12}},
                 {type(3), 302, {10, 11, 14}}};
    for (const auto& c : cases) {
        std::set<std::int64_t> seen;
        for (int draw = 0; draw < 40; ++draw) {
            EngineRecord e;
            if (gd->selectAIEngineCarDesign(e, c.maxLength, 100, c.t, 1)) seen.insert(e.Engine_ID);
        }
        EXPECT_EQ(seen, c.allowed) << c.t.WealthIndex << " " << c.maxLength;
    }
    // Wealth 6 is not above 6: the lower floor, even for a top performance type.
    {
        std::set<std::int64_t> seen;
        for (int draw = 0; draw < 40; ++draw) {
            EngineRecord e;
            if (gd->selectAIEngineCarDesign(e, 100, 100, type(6, 0.99f, 0.99f), 1)) seen.insert(e.Engine_ID);
        }
        EXPECT_EQ(seen, (std::set<std::int64_t>{10, 11}));
    }
    // Each rating must exceed its weight x 60: with every weight 1, a rating of 61 passes, 60 does not.
    engine(16, 2, 100, 80, 1948, 100, 61);
    engine(17, 2, 100, 80, 1948, 100, 60);
    // One rating on its bar is enough: each of these has 61 but for one 60.
    const char* const ratings[] = {"engineFuelEco", "enginePower", "engineReliability", "Rating_Smooth"};
    for (int k = 0; k < 4; ++k) {
        engine(40 + k, 2, 100, 80, 1948, 100, 61);
        sql(std::string("UPDATE EngineInfo SET ") + ratings[k] + " = 60 WHERE Engine_ID = " + std::to_string(40 + k));
    }
    CarTypeRecord demanding = type(3);
    demanding.Rating_Fuel = demanding.Rating_Power = demanding.Rating_Dependability = demanding.Rating_Luxury = 1;
    for (int draw = 0; draw < 40; ++draw) {
        EngineRecord e;
        ASSERT_TRUE(gd->selectAIEngineCarDesign(e, 100, 100, demanding, 2));
        EXPECT_EQ(e.Engine_ID, 16);
    }
    // The overall rating must exceed 35 (the other ratings here clear their 30): 35 is refused, 36 is not.
    engine(18, 3, 100, 80, 1948, 100, 35);
    engine(19, 3, 100, 80, 1948, 100, 36);
    for (int draw = 0; draw < 20; ++draw) {
        EngineRecord e;
        ASSERT_TRUE(gd->selectAIEngineCarDesign(e, 100, 100, type(3), 3));
        EXPECT_EQ(e.Engine_ID, 19);
    }
    EngineRecord kept;
    kept.Engine_ID = 99;
    kept.Name = "mine";
    EXPECT_TRUE(gd->selectAIEngineCarDesign(kept, 100, 100, type(3), 0)) << "nothing qualifies: the record stays";
    EXPECT_EQ(kept.Name, "mine");
}

TEST_F(VehicleDesign, GearboxChoiceRefusesTorqueAtItsLimitAndOverBudget) {
    gearbox(10, 1, 120, 1948, 7000);  // 132 of torque input
    GearboxRecord g;
    g.Gearbox_ID = -1;
    EXPECT_FALSE(gd->selectAIGearboxCarDesign(g, 132, type(6), 1));
    EXPECT_FALSE(gd->selectAIGearboxCarDesign(g, 131, type(5), 1)) << "wealth 5 allows about 6200";
    EXPECT_TRUE(gd->selectAIGearboxCarDesign(g, 131, type(6), 1)) << "wealth 6 allows about 14400";
    EXPECT_EQ(g.Gearbox_ID, 10);
    EXPECT_EQ(g.Reverse + "/" + g.Overdrive + "/" + g.Limited + "/" + g.Transaxle, "Yes/No/Yes/No");
    // From wealth 6 the budget is 2500 x F(1.035), no longer 400 x wealth x F(1.0225) (about 7400 at 6).
    gearbox(11, 2, 120, 1948, 10000);
    GearboxRecord dear;
    dear.Gearbox_ID = -1;
    EXPECT_FALSE(gd->selectAIGearboxCarDesign(dear, 131, type(5), 2));
    EXPECT_TRUE(gd->selectAIGearboxCarDesign(dear, 131, type(6), 2));
    EXPECT_EQ(dear.Gearbox_ID, 11);
    // Built six years ago is too old, five years ago is not (1950).
    gearbox(12, 3, 120, 1944, 100);
    dear.Gearbox_ID = -1;
    EXPECT_FALSE(gd->selectAIGearboxCarDesign(dear, 131, type(3), 3));
    sql("UPDATE GearboxInfo SET YearBuilt = 1945 WHERE Gearbox_ID = 12");
    EXPECT_TRUE(gd->selectAIGearboxCarDesign(dear, 131, type(3), 3));
    // The overall rating must exceed 35 (the other ratings here clear their 20).
    for (const auto& [overall, chosen] : {std::pair{35, false}, std::pair{36, true}}) {
        sql("UPDATE GearboxInfo SET OverallRating = " + std::to_string(overall) + " WHERE Gearbox_ID = 12");
        dear.Gearbox_ID = -1;
        EXPECT_EQ(gd->selectAIGearboxCarDesign(dear, 131, type(3), 3), chosen) << overall;
    }
    // Each rating must exceed its weight x 40: 60 passes a weight of 1.45 (58), not one of 1.5 (60),
    // whichever of the four weights it is.
    float CarTypeRecord::*const weights[] = {&CarTypeRecord::Rating_Performance, &CarTypeRecord::Rating_Power,
                                             &CarTypeRecord::Rating_Dependability, &CarTypeRecord::Rating_Luxury};
    for (std::size_t k = 0; k < std::size(weights); ++k) {
        CarTypeRecord demanding = type(6, 1.45f, 1.45f);
        demanding.Rating_Dependability = demanding.Rating_Luxury = 1.45f;
        dear.Gearbox_ID = -1;
        EXPECT_TRUE(gd->selectAIGearboxCarDesign(dear, 131, demanding, 2)) << "weight " << k;
        demanding.*weights[k] = 1.5f;
        dear.Gearbox_ID = -1;
        EXPECT_FALSE(gd->selectAIGearboxCarDesign(dear, 131, demanding, 2)) << "weight " << k;
    }
}

TEST_F(VehicleDesign, ScoredListsRankByWeightedRatingsAndPrice) {
    sql("DELETE FROM EngineInfo; DELETE FROM GearboxInfo");
    engine(10, 0, 20, 80, 1948, 100, 10);
    engine(11, 0, 200, 80, 1948, 100, 90);
    engine(12, 0, 200, 80, 1948, 100, 90);
    sql("UPDATE EngineInfo SET finDate = 3 WHERE Engine_ID = 12");  // still in development
    std::vector<EngineRecord> engines(1);
    EXPECT_TRUE(gd->retrieveEnginesForCompanies(engines, type(3), 0, false));
    ASSERT_EQ(engines.size(), 3u);
    EXPECT_EQ(engines[1].Engine_ID, 11);
    EXPECT_EQ(engines[1].listIndex, 0);
    EXPECT_EQ(engines[2].Engine_ID, 10);
    EXPECT_EQ(engines[2].listIndex, 1);

    gearbox(10, 0, 100, 1948, 100);
    gearbox(11, 0, 100, 1948, 0);  // no price: a null score, sorted last
    gearbox(12, 0, 100, 1930, 100);
    sql("UPDATE GearboxInfo SET PowerRating = 90 WHERE Gearbox_ID = 12");
    std::vector<GearboxRecord> gearboxes;
    gd->retrieveGearboxesForCompanies(gearboxes, type(3), 0, false);
    ASSERT_EQ(gearboxes.size(), 3u);
    EXPECT_EQ(gearboxes[0].Gearbox_ID, 12);
    EXPECT_EQ(gearboxes[2].Gearbox_ID, 11);
    gearboxes.clear();
    gd->retrieveGearboxesForCompanies(gearboxes, type(3), 0, true);
    EXPECT_EQ(gearboxes.size(), 2u) << "recent only: built within the last 8 to 13 years";
    std::vector<EngineRecord> none;
    EXPECT_TRUE(gd->retrieveEnginesForCompanies(none, type(3), 1, false));
    EXPECT_TRUE(none.empty());
}

// The gearbox list's random part is 0 to 9. Type 3 weighs every rating 0.5, so gearbox 10 (all
// 60) scores 4 x 30 + 60 / 10 = 126 and one with power 41 (or 43) 116.5 (or 117.5), both with the
// same price part: a lead of 9.5 is never overturned (a random part up to 10 would, about one list
// in 121), one of 8.5 is, about one list in 100 (never with a random part up to 8).
TEST_F(VehicleDesign, TheGearboxListsRandomPartOverturnsALeadOfEightAndAHalfNotNineAndAHalf) {
    const struct {
        int power;
        bool overturned;
    } rows[] = {{41, false}, {43, true}};
    for (const auto& row : rows) {
        sql("DELETE FROM GearboxInfo");
        gearbox(10, 0, 100, 1948, 100);
        gearbox(11, 0, 100, 1948, 100);
        sql("UPDATE GearboxInfo SET PowerRating = " + std::to_string(row.power) + " WHERE Gearbox_ID = 11");
        int overturned = 0;
        for (int draw = 0; draw < 3000; ++draw) {
            std::vector<GearboxRecord> gearboxes;
            gd->retrieveGearboxesForCompanies(gearboxes, type(3), 0, false);
            ASSERT_EQ(gearboxes.size(), 2u);
            if (gearboxes[0].Gearbox_ID == 11) ++overturned;
        }
        EXPECT_EQ(overturned > 0, row.overturned) << row.power << ": " << overturned << " of 3000";
    }
}

// For wealth 1 the price part of an engine's score is capped at 100 x (8 - 1) x 0.125 = 87.5: a
// cheap engine (rated 8: fuel and reliability 4 each) gets all of it, one without a price none.
// The other engine makes up the gap with its fuel economy and reliability (half of each), so the
// cheap one leads by 95.5 - v. The random part (0 to 24 each) overturns a lead of 14.5, never
// one of 24.5.
TEST_F(VehicleDesign, TheEnginesPriceTermStopsAtItsCapAndTheRandomPartOverturnsOnlyCloseLeads) {
    sql("DELETE FROM EngineInfo");
    engine(10, 0, 20, 80, 1948, 100, 8);
    engine(11, 0, 20, 80, 1948, 0, 8);
    const struct {
        int v;
        bool overturned;
    } rows[] = {{71, false}, {81, true}};
    for (const auto& row : rows) {
        sql("UPDATE EngineInfo SET engineFuelEco = " + std::to_string(row.v) + ", engineReliability = " +
            std::to_string(row.v) + " WHERE Engine_ID = 11");
        int overturned = 0;
        for (int draw = 0; draw < 300; ++draw) {
            std::vector<EngineRecord> engines;
            ASSERT_TRUE(gd->retrieveEnginesForCompanies(engines, type(1), 0, false));
            ASSERT_EQ(engines.size(), 2u);
            if (engines[0].Engine_ID == 11) ++overturned;
        }
        EXPECT_EQ(overturned > 0, row.overturned) << row.v << ": " << overturned << " of 300";
    }
}

// Below its cap the price part C / unitcost x 25 counts whole. With Y1.02 = 1.25 the price scale is
// 125, so C = (36 x 0.15 - 0.1) x 125 = 662.5 for wealth 1 (cap 87.5) and (0.15 - 0.1) x 125 = 6.25
// for wealth 6 (cap 25); H = 12. Engine A (rated 8, 20 hp, unit cost u) scores 4 x 1 + a + 1 +
// C / u x 25 with a its fuel economy and reliability, B (rated 8, no price) 4 + v + 1. Wealth 1 at
// u = 250 gives 66.25, wealth 6 at u = 10 gives 15.625. Each row leads by 24.25 to 24.75: the random
// parts (0 to 24 each) never overturn it, but a price part some 9 points off would.
TEST_F(VehicleDesign, TheEnginesUncappedPriceTermDecidesACloseOrder) {
    gd->yearFactor1_02 = 1.25f, gd->yearFactor1_08 = 1.0f;
    struct Row {
        int wealth, unitCost, a, v;
        std::int64_t first;
    } rows[] = {
        {1, 250, 8, 99, 11},  // A 79.25, B 104: B by 24.75
        {1, 250, 8, 50, 10},  // A 79.25, B 55: A by 24.25
        {6, 10, 17, 8, 10},   // A 37.625, B 13: A by 24.625
        {6, 10, 8, 48, 11},   // A 28.625, B 53: B by 24.375
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("wealth " + std::to_string(row.wealth) + " v " + std::to_string(row.v));
        sql("DELETE FROM EngineInfo");
        engine(10, 0, 20, 80, 1948, row.unitCost, 8);
        engine(11, 0, 20, 80, 1948, 0, 8);
        sql("UPDATE EngineInfo SET engineFuelEco = " + std::to_string(row.a) + ", engineReliability = " +
            std::to_string(row.a) + " WHERE Engine_ID = 10");
        sql("UPDATE EngineInfo SET engineFuelEco = " + std::to_string(row.v) + ", engineReliability = " +
            std::to_string(row.v) + " WHERE Engine_ID = 11");
        int other = 0;
        for (int draw = 0; draw < 300; ++draw) {
            std::vector<EngineRecord> engines;
            ASSERT_TRUE(gd->retrieveEnginesForCompanies(engines, type(row.wealth), 0, false));
            ASSERT_EQ(engines.size(), 2u);
            if (engines[0].Engine_ID != row.first) ++other;
        }
        EXPECT_EQ(other, 0) << "of 300 draws";
    }
}

// The power part counts horsepower in units of H = trunc(Y1.08 x 12), capped at 2.25 units: with
// Y1.08 = 2 a unit is 24 hp. A power weight of 1 caps the power rating's part at 50, so an engine of
// 54 hp (2.25 units) leads one of 30 hp (at most 1.25 units) by at least 50, which the random parts
// (0 to 24 each) never overturn; two engines of 54 hp tie and the draws decide.
TEST_F(VehicleDesign, TheEnginesHorsepowerCountsInUnitsOfItsYearFactor) {
    gd->yearFactor1_08 = 2.0f;
    const struct {
        int otherHp;
        bool overturned;
    } rows[] = {{30, false}, {54, true}};
    for (const auto& row : rows) {
        sql("DELETE FROM EngineInfo");
        engine(10, 0, 54, 80, 1948, 0);
        engine(11, 0, row.otherHp, 80, 1948, 0);
        int overturned = 0;
        for (int draw = 0; draw < 300; ++draw) {
            std::vector<EngineRecord> engines;
            ASSERT_TRUE(gd->retrieveEnginesForCompanies(engines, type(3, 0.5f, 1.0f), 0, false));
            ASSERT_EQ(engines.size(), 2u);
            if (engines[0].Engine_ID == 11) ++overturned;
        }
        EXPECT_EQ(overturned > 0, row.overturned) << row.otherHp << " hp: " << overturned << " of 300";
    }
}

// With a power weight of 1 the power rating counts up to 50, times 2 units of horsepower (48 hp with a
// unit of 24): fuel economy and reliability count half each, the overall rating 60 / 8 = 7.5. Engine A
// at 60 is held to 50 and scores 100 + 60 + 7.5 = 167.5 either way; B at 50 with fuel and reliability
// 84.5 scores 192, B at 40 with 55.5 scores 80 + 55.5 + 7.5 = 143. Each lead of 24.5 outlasts the
// random parts (0 to 24 each); a cap a little higher or lower would shorten one of them.
TEST_F(VehicleDesign, TheEnginesPowerRatingCountsUpToFifty) {
    gd->yearFactor1_08 = 2.0f;
    const struct {
        int powerA, powerB;
        double otherB;
        std::int64_t first;
    } rows[] = {{60, 50, 84.5, 11}, {50, 40, 55.5, 10}};
    for (const auto& row : rows) {
        sql("DELETE FROM EngineInfo");
        engine(10, 0, 48, 80, 1948, 0);
        engine(11, 0, 48, 80, 1948, 0);
        sql("UPDATE EngineInfo SET enginePower = " + std::to_string(row.powerA) + " WHERE Engine_ID = 10");
        sql("UPDATE EngineInfo SET enginePower = " + std::to_string(row.powerB) + ", engineFuelEco = " +
            std::to_string(row.otherB) + ", engineReliability = " + std::to_string(row.otherB) +
            " WHERE Engine_ID = 11");
        int other = 0;
        for (int draw = 0; draw < 300; ++draw) {
            std::vector<EngineRecord> engines;
            ASSERT_TRUE(gd->retrieveEnginesForCompanies(engines, type(3, 0.5f, 1.0f), 0, false));
            ASSERT_EQ(engines.size(), 2u);
            if (engines[0].Engine_ID != row.first) ++other;
        }
        EXPECT_EQ(other, 0) << row.powerA << "/" << row.powerB << ": of 300 draws";
    }
}

TEST_F(VehicleDesign, DesignListsReadThePlayersActiveDesigns) {
    sql("UPDATE ChassisInfo SET Fr_Suspension = 'Leaf', Rr_Suspension = 'Coil', ChassisLengthCM = 400, Finished_Turns = 0");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, Finished_Turns, RoyalityComp) VALUES "
        "(2, 0, 'Licensed', 1, 4, 1), (3, 1, 'Rival', 1, 0, -1), (4, 0, 'Old', 0, 0, -1)");
    std::vector<ChassisRecord> chassis;
    EXPECT_TRUE(gd->retrieveChassisForMod(chassis, "Chassis_ID"));
    ASSERT_EQ(chassis.size(), 2u);
    EXPECT_EQ(chassis[0].listIndex, 1);
    EXPECT_EQ(chassis[0].suspension, "Leaf|Coil");
    EXPECT_EQ(chassis[0].ChassisLengthCM, 400);
    EXPECT_FALSE(chassis[0].boughtOrLicensed);
    EXPECT_EQ(chassis[1].suspension, "|");
    EXPECT_TRUE(chassis[1].boughtOrLicensed);
    EXPECT_TRUE(gd->retrieveChassisForMod(chassis, "Chassis_ID"));
    EXPECT_EQ(chassis.size(), 4u) << "lists are appended to";
    chassis.clear();
    gd->retrieveCarFormatChassisID(chassis, "Chassis_ID", true);
    EXPECT_EQ(chassis.size(), 1u) << "finished only";

    sql("UPDATE EngineInfo SET length = 90, width = 60, Creator_ID = 1");
    std::vector<EngineRecord> engines;
    EXPECT_TRUE(gd->retrieveCarFormatEngineID(engines, "hp DESC, yearbuilt DESC, Name", 90, 60, false));
    ASSERT_EQ(engines.size(), 1u) << "limits inclusive";
    EXPECT_EQ(engines[0].listIndex, 0);
    EXPECT_EQ(engines[0].Creator_ID, 1);
    engines.clear();
    EXPECT_TRUE(gd->retrieveCarFormatEngineID(engines, "Name", 89, 60, false));
    EXPECT_TRUE(engines.empty());
    EXPECT_FALSE(gd->retrieveEngineForMod(engines, "NoSuchColumn")) << "a database error is reported";
    // The modification list: the player's active engines only, numbered from 1.
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status) VALUES (5, 0, 'Old', 0), (6, 1, 'Rival', 1)");
    EXPECT_TRUE(gd->retrieveEngineForMod(engines, "Engine_ID"));
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_EQ(engines[0].listIndex, 1);
    EXPECT_EQ(engines[0].Engine_ID, 1);
    engines.clear();

    sql("UPDATE GearboxInfo SET RebadgeBuyFromCompID = 0");  // bought from company 0 counts
    std::vector<GearboxRecord> gearboxes;
    gd->retrieveGearboxForMod(gearboxes, "Name");
    ASSERT_EQ(gearboxes.size(), 1u);
    EXPECT_EQ(gearboxes[0].listIndex, 1);
    EXPECT_EQ(gearboxes[0].Reverse, "No");
    EXPECT_TRUE(gearboxes[0].boughtOrLicensed);
}

TEST_F(VehicleDesign, DesignSkillsByKind) {
    sql("UPDATE CompanyList SET SKILL_RND = 31.9, DESIGN_ENGINE = 40, DESIGN_SAFETY = 55 WHERE ID = 1");
    struct Case {
        int company, kind, skill;
    } cases[] = {{1, 0, 31}, {1, 1, 40}, {1, 6, 55}, {1, 7, 10}, {1, -1, 10}, {9, 1, 10}};
    for (const auto& c : cases) EXPECT_EQ(gd->getCompanyDesignSkill(c.company, c.kind), c.skill) << c.kind;
}

}  // namespace
