// The figures of modifying a part: the level's factor, the months and gain of improvement,
// the charge, and the previewed values, worked by hand.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/design/PartModification.h"
#include "data/testing/DataFixture.h"

using namespace design;

TEST(PartModification, FactorMonthsAndGainFollowTheLevelAndThePastModifications) {
    const struct {
        int level, modAmount;
        float factor;
    } factors[] = {{3, 0, 0.75f}, {2, 0, 0.625f}, {1, 0, 0.5f}, {3, 2, 0.55f}, {1, 5, 0.0f}, {3, 8, 0.0f}, {7, 0, 0.5f}};
    for (const auto& f : factors) EXPECT_NEAR(modificationFactor(f.level, f.modAmount), f.factor, 1e-6) << f.level;
    // 12 / (A + 1) + current year div year built + 1.
    EXPECT_EQ(modificationMonths(0, 1950, 1955), 14);
    EXPECT_EQ(modificationMonths(2, 1950, 1955), 6);
    EXPECT_EQ(modificationMonths(-1, 1950, 1955), 0);
    EXPECT_EQ(modificationMonths(0, 0, 1955), 0);
    // ((100 - R) / 100 x t / 2 + t / 2) x f.
    EXPECT_FLOAT_EQ(modificationGain(50, 14, 0.75f), 7.875f);
    EXPECT_FLOAT_EQ(modificationGain(50, 14, 0.625f), 6.5625f);
    EXPECT_FLOAT_EQ(modificationGain(50, 6, 0.55f), 2.475f);
    EXPECT_FLOAT_EQ(modificationGain(50, 0, 0.75f), 0.0f);
}

TEST(PartModification, ChargeGrowsWithRequirementYearAndPastModifications) {
    // The charges are defined by the coarse power, whose 3^0 is 0.97132:
    // (0.97132 + 1) x (50 / 100 x 25000 + 20000) x 1 x (0 + 0.75) = 1.97132 x 32500 x 0.75.
    EXPECT_EQ(modificationCost(50, 0, 0.75f, 1.0f), 48051);
    // 1.97132 x 20000 x 2 x 0.5.
    EXPECT_EQ(modificationCost(0, 0, 0.5f, 2.0f), 39426);
    // A = 1: (3 + 1) x 20000 x 1 x (0.15 + 0.5).
    EXPECT_EQ(modificationCost(0, 1, 0.5f, 1.0f), 52000);
}

TEST(PartModification, PreviewsRaiseRatingsCappedAtAHundredAndLightenTheWeight) {
    EngineRecord e;
    e.overallRating = 50, e.engineReliability = 60, e.Rating_Smooth = 40, e.manureq = 50, e.weight = 300, e.hp = 100,
    e.torque = 150, e.fuelmilage = 20, e.unitcost = 1000, e.enginePower = 20;
    const EnginePreview high = previewEngine(e, 3, 7.875f, 6, 1.0f);
    EXPECT_EQ(high.overall, 57);
    EXPECT_EQ(high.reliability, 67);
    EXPECT_EQ(high.smooth, 42);
    EXPECT_EQ(high.manuReq, 57);
    EXPECT_EQ(high.weight, 292);
    EXPECT_EQ(high.hp, 107);
    EXPECT_EQ(high.torque, 168);
    EXPECT_NEAR(high.mpg, 21.05f, 1e-4);
    EXPECT_EQ(high.fuelEco, 17);
    EXPECT_EQ(high.unitCost, 1100);
    // q = 168 / (100 x 6 / 2.2) = 0.616: 30; 168 / 2000 x 50 + 30 = 34, above the old 20.
    EXPECT_EQ(high.power, 34);
    e.enginePower = 40;
    EXPECT_EQ(previewEngine(e, 3, 7.875f, 6, 1.0f).power, 40);
    EXPECT_EQ(previewEngine(e, 2, 6.5625f, 6, 1.0f).unitCost, 1050);
    e.ModAmount = 2;
    const EnginePreview again = previewEngine(e, 3, 2.475f, 6, 1.0f);
    EXPECT_EQ(again.overall, 52);
    EXPECT_EQ(again.unitCost, 1300);

    GearboxRecord g;
    g.OverallRating = 60, g.ComfortRating = 30, g.Manu_Req = 98, g.Weight = 100, g.MaxTorqueInput = 200,
    g.Manu_Cost = 500;
    const GearboxPreview box = previewGearbox(g, 1, 10.0f);
    EXPECT_EQ(box.overall, 70);
    EXPECT_EQ(box.comfort, 33);
    EXPECT_EQ(box.manuReq, 100);
    EXPECT_EQ(box.weight, 96);
    EXPECT_EQ(box.maxTorque, 240);
    EXPECT_EQ(box.unitCost, 515);

    ChassisRecord c;
    c.Overall = 95, c.Overall_Strength = 50, c.ChassisWeightKG = 1000, c.Unit_Manu_Cost = 2000, c.ModAmount = 1;
    const ChassisPreview frame = previewChassis(c, 2, 7.5f);
    EXPECT_EQ(frame.overall, 100);
    EXPECT_EQ(frame.strength, 57);
    EXPECT_EQ(frame.weightKG, 975);
    EXPECT_EQ(frame.unitCost, 2300);
}

// The previewed power rating at its cap: with no gain the torque gains its 2, six cylinders at
// a year factor of 1 give q = T / 272.7 above 1, so the boost is 50; int(T / 2000 x 50) + 50 is
// held at 100 (the engine's own 20 lies below every row).
TEST(PartModification, ThePreviewedPowerStopsAtAHundred) {
    const struct {
        int torque, power;
    } rows[] = {{1958, 99}, {1998, 100}, {2038, 100}};  // 1960: 49 + 50; 2000: 100; 2040: 101, held
    EngineRecord e;
    e.enginePower = 20;
    for (const auto& row : rows) {
        e.torque = row.torque;
        EXPECT_EQ(previewEngine(e, 1, 0.0f, 6, 1.0f).power, row.power) << row.torque;
    }
}

// A modification within a year of the last one is refused and reported as not applied.
TEST_F(DataFixture, AModificationTellsWhetherItWasApplied) {
    newGameData();
    ASSERT_TRUE(makeGame("Modify", 1960, 1));
    gd->run("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, ModAmount, ModYear, OverallRating, Manu_Cost) "
            "VALUES (7, 0, 1, 0, 1955, 50, 500)",
            {});
    EXPECT_TRUE(applyModification(*gd, 7, 2, "3", 1000, 1));
    EXPECT_FALSE(applyModification(*gd, 7, 2, "3", 1000, 1));
    EXPECT_FALSE(applyModification(*gd, 99, 2, "3", 1000, 1));
    EXPECT_EQ(gd->unmarkedExpenses, 1000);
    // The last kind, a chassis, is applied as well; a kind past it is refused.
    gd->run("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, ModAmount, ModYear) VALUES (8, 0, 1, 0, 1955)", {});
    EXPECT_TRUE(applyModification(*gd, 8, 4, "3", 1000, 1));
    EXPECT_FALSE(applyModification(*gd, 8, 5, "3", 1000, 1));
    // A vehicle knows no year's wait: each modification raises its ten ratings by the gain and counts
    // once more. Kind 0 names no table and is refused.
    gd->run("INSERT INTO CarInfo (Car_ID, Company_ID, Status, ModAmount, Rating_Performance, Rating_Drivability, "
            "Rating_Luxury, Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Quality, "
            "Rating_Dependability, Rating_Overall) VALUES (6, 0, 1, 0, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55)",
            {});
    EXPECT_TRUE(applyModification(*gd, 6, 1, "3", 1000, 1));
    EXPECT_TRUE(applyModification(*gd, 6, 1, "3", 1000, 1));
    EXPECT_FALSE(applyModification(*gd, 6, 0, "3", 1000, 1));
    EXPECT_EQ(value("SELECT ModAmount || ':' || Rating_Performance || ' ' || Rating_Drivability || ' ' || "
                    "Rating_Luxury || ' ' || Rating_Safety || ' ' || Rating_Fuel || ' ' || Rating_Power || ' ' || "
                    "Rating_Cargo || ' ' || Rating_Quality || ' ' || Rating_Dependability || ' ' || Rating_Overall "
                    "FROM CarInfo WHERE Car_ID = 6"),
              "2:16 21 26 31 36 41 46 51 56 61");
    EXPECT_EQ(gd->unmarkedExpenses, 4000);
}

// A redesign's name counts on from the number ending the stored name, past every taken
// name however many there are.
TEST(PartModification, ARedesignIsNamedWithTheNextFreeNumber) {
    const std::set<std::string> names = {"Roadster", "Roadster2", "Roadster4", "Roadster10", "Roadster19",
                                         "Roadster05", "Coupe", "Coupe2", "Coupe3", "9", "19"};
    auto taken = [&](const std::string& n) { return names.count(n) > 0; };
    const struct {
        const char* stored;
        const char* offered;
    } cases[] = {{"Roadster", "Roadster3"},    {"Roadster4", "Roadster5"},   {"Roadster10", "Roadster11"},
                 {"Roadster19", "Roadster20"}, {"Roadster05", "Roadster06"}, {"Coupe", "Coupe4"},
                 {"Sprint", "Sprint2"},        {"9", "10"},                  {"19", "20"},   // a name of two digits alone
                 {"V8a", "V8a2"}};  // a digit before the last character is no number
    for (const auto& c : cases) EXPECT_EQ(nextFreeDesignName(c.stored, taken), c.offered) << c.stored;
    // Roadster2 to Roadster1500 all taken.
    auto longRun = [](const std::string& n) {
        return n.rfind("Roadster", 0) == 0 && std::stoi(n.substr(8)) <= 1500;
    };
    EXPECT_EQ(nextFreeDesignName("Roadster", longRun), "Roadster1501");
}

// Smoothness and comfort gain a third of the gain, economy is mpg / 120 x 100; all three held at 100.
TEST(PartModification, ThirdGainsAndEconomyStopAtAHundred) {
    const struct {
        int rating;
        float gain;
        int expected;
    } rows[] = {{40, 9, 43}, {40, 8.97f, 42}, {97, 9, 100}, {98, 9, 100}};  // 42.99; 101 held
    for (const auto& row : rows) {
        EngineRecord e;
        e.Rating_Smooth = row.rating;
        EXPECT_EQ(previewEngine(e, 1, row.gain, 4, 1.0f).smooth, row.expected) << row.rating << " " << row.gain;
        GearboxRecord g;
        g.ComfortRating = row.rating;
        EXPECT_EQ(previewGearbox(g, 1, row.gain).comfort, row.expected) << row.rating << " " << row.gain;
    }
    const struct {
        float mpg;
        int fuelEco;
    } economy[] = {{119.9f, 99}, {120, 100}, {121.2f, 100}};  // 99.9; 101 held
    for (const auto& row : economy) {
        EngineRecord e;
        e.fuelmilage = row.mpg;
        EXPECT_EQ(previewEngine(e, 1, 0, 4, 1.0f).fuelEco, row.fuelEco) << row.mpg;
    }
}
