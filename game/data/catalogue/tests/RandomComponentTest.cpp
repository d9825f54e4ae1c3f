// The weighted random choice of sub-components and the random vehicle type picks.
#include <map>
#include <utility>

#include "core/RandomGenerator.h"
#include "data/testing/CatalogueFixture.h"

namespace {

using Rule = GameData::ComponentSkillRule;

class RandomComponent : public CatalogueFixture {
protected:
    void frame(const std::string& name, double str, double skill = 1, int year = 1900, int death = 2000,
               int unlocked = 0) {
        exec("INSERT INTO ChassisFrameComponents (Name, Year, Death, SkillReq, playerUnlocked, Frame_STR, "
             "Frame_Performance, Durability) VALUES ('" + name + "', " + std::to_string(year) + ", " +
             std::to_string(death) + ", " + std::to_string(skill) + ", " + std::to_string(unlocked) + ", " +
             std::to_string(str) + ", 0, 0)");
    }
    CarTypeRecord powerOnly() {
        CarTypeRecord t;
        t.Rating_Power = 1;
        t.WealthIndex = 3;
        return t;
    }
    std::string frameFor(const std::string& skill, Rule rule = Rule::SkillOnly, bool addTen = false) {
        return gd->returnRandomComponent(1, powerOnly(), skill, rule, addTen, "", true);
    }
};

}  // namespace

TEST_F(RandomComponent, NoKindNoQueryNoLog) {
    frame("Only", 1);
    for (int kind : {0, 10, 11, 13, -1}) EXPECT_EQ(gd->returnRandomComponent(kind, powerOnly(), "50", Rule::SkillOnly, false, "", false), "") << kind;
    EXPECT_FALSE(logged("returnRandomComponent"));
}

// Scores (5+j2)*1.0*Pow against (5+j2)*1.1*Pow: the weaker frame wins only when it draws 6
// and the stronger 5 (6 > 5.5), one draw pair in four; 5.5 < 5 and 6 < 6.6 never.
TEST_F(RandomComponent, NoiseGivesTheWeakerFrameAQuarterOfTheDraws) {
    frame("Weak", 1.0);
    frame("Strong", 1.1);
    std::map<std::string, int> counts;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) ++counts[frameFor("50")];
    EXPECT_EQ(counts["Weak"] + counts["Strong"], draws);
    EXPECT_NEAR(counts["Weak"] / double(draws), 0.25, 0.035);
}

// The weighted choice draws its noise inside SQLite, which no second generator replays. Its
// weights are held instead by duels between two frames whose scores cannot overlap under the
// right weights: the expected frame wins every one of forty picks, while a weight one step off
// lets the other frame win about half of them (or, for a bar, every one).
class FrameDuels : public RandomComponent {
protected:
    struct Frame {
        double strength = 0, fuel = 0, performance = 0, luxury = 0, costs = 0, popindex = 0;
        double framePerformance = 0, durability = 0;
    };
    void add(const std::string& name, const Frame& f) {
        exec("INSERT INTO ChassisFrameComponents (Name, Year, Death, SkillReq, Frame_STR, Frame_Performance, "
             "Durability, aiPopFuel, aiPopPerformance, aiPopLuxury, aiPopCosts, popindex) VALUES ('" + name +
             "', 1900, 2000, 1, " + std::to_string(f.strength) + ", " + std::to_string(f.framePerformance) + ", " +
             std::to_string(f.durability) + ", " + std::to_string(f.fuel) + ", " +
             std::to_string(f.performance) + ", " + std::to_string(f.luxury) + ", " + std::to_string(f.costs) + ", " +
             std::to_string(f.popindex) + ")");
    }
    // Forty picks with preferences between the two frames.
    std::map<std::string, int> duel(const CarTypeRecord& type, const Frame& a, const Frame& b) {
        exec("DELETE FROM ChassisFrameComponents");
        add("A", a);
        add("B", b);
        std::map<std::string, int> wins;
        for (int i = 0; i < 40; ++i) ++wins[gd->returnRandomComponent(1, type, "50", Rule::SkillOnly, false, "", false)];
        return wins;
    }
};

// Power 1 and nothing else: a frame's strength s scores (5 or 6) x s + (0 to 2); popindex p
// scores 10 x p + (0 to 2). Every aiPopFuel of 0 fails the first two queries (0 is not above
// fuel 0 squared), so the third ranks both frames.
TEST_F(FrameDuels, StrengthAgainstPopularityByTheirWeights) {
    CarTypeRecord type;
    type.Rating_Power = 1;
    type.WealthIndex = 8;  // cost weight (8 - 8) / 10 = 0
    Frame popular;
    popular.popindex = 10;  // 100 to 102
    struct Row {
        const char* what;
        double strength;
        const char* winner;
    } rows[] = {
        // 110 or 132 (+ 0 to 2) always beats 100 to 102; at 4 x 22 = 88 or at 11 x 10 = 110 it would not.
        {"strength 22: 110 to 134", 22, "A"},
        // 80 or 96 (+ 0 to 2) always loses to 100 to 102; at 6 x 16 + 6 or at 9 x 10 = 90 it would not.
        {"strength 16: 80 to 98", 16, "B"},
    };
    for (const Row& row : rows) {
        Frame strong;
        strong.strength = row.strength;
        EXPECT_EQ(duel(type, strong, popular)[row.winner], 40) << row.what;
    }
}

// A frame's performance and durability count like its strength, (5 or 6) x the column x the
// type's weight 1: 22 gives 110 to 134 against popularity 10 (100 to 102) and wins (a factor of
// 4 would not); 16 gives 80 to 98 and loses (a factor of 6 would win some).
TEST_F(FrameDuels, PerformanceAndDurabilityCountByTheirWeights) {
    struct Row {
        const char* what;
        double Frame::*column;
        float CarTypeRecord::*weight;
        double value;
        const char* winner;
    } rows[] = {
        {"performance 22", &Frame::framePerformance, &CarTypeRecord::Rating_Performance, 22, "A"},
        {"performance 16", &Frame::framePerformance, &CarTypeRecord::Rating_Performance, 16, "B"},
        {"durability 22", &Frame::durability, &CarTypeRecord::Rating_Dependability, 22, "A"},
        {"durability 16", &Frame::durability, &CarTypeRecord::Rating_Dependability, 16, "B"},
    };
    Frame popular;
    popular.popindex = 10;
    for (const Row& row : rows) {
        CarTypeRecord type;
        type.*row.weight = 1;
        type.WealthIndex = 8;
        Frame rated;
        rated.*row.column = row.value;
        EXPECT_EQ(duel(type, rated, popular)[row.winner], 40) << row.what;
    }
}

// A preference counts (10 or 11) x its column x its weight: costs 40 at the cost weight
// (8 - 3) / 10 = 0.5 score 200 or 220 (+ 0 to 2), against popularity 18 (180 to 182) and 23
// (230 to 232); a factor of 9 or a weight of 0.4 would lose the first, 12 or 0.6 win the second.
TEST_F(FrameDuels, APreferenceCountsByItsFactorAndTheTypesWeight) {
    CarTypeRecord type;
    type.WealthIndex = 3;
    Frame costly;
    costly.costs = 40;
    for (auto [popindex, winner] : {std::pair{18.0, "A"}, {23.0, "B"}}) {
        Frame popular;
        popular.popindex = popindex;
        EXPECT_EQ(duel(type, costly, popular)[winner], 40) << popindex;
    }
}

// The first query takes only frames above every full bar, the second above every half bar:
// fuel 0.5 x 0.5 = 0.25 (half 0.125), performance 0.5 x 0.8 = 0.4 (0.2), luxury 0.6 x 0.6 = 0.36
// (0.18), cost (8 - 3) / 10 = 0.5 (0.25). A frame on a bar fails it however popular it is.
TEST_F(FrameDuels, EachPreferenceBarIsPassedOnlyAboveIt) {
    CarTypeRecord type;
    type.Rating_Fuel = 0.5f;
    type.Rating_Performance = 0.5f;
    type.Rating_Power = 0.8f;
    type.Rating_Luxury = 0.6f;
    type.WealthIndex = 3;
    const Frame full{0, 0.26, 0.41, 0.37, 0.51, 0};  // scores under 11
    const Frame half{0, 0.13, 0.21, 0.19, 0.26, 0};
    struct Bar {
        const char* what;
        double Frame::*column;
        double full, half;
    } bars[] = {
        {"fuel", &Frame::fuel, 0.25, 0.125},
        {"performance", &Frame::performance, 0.4, 0.2},
        {"luxury", &Frame::luxury, 0.36, 0.18},
        {"costs", &Frame::costs, 0.5, 0.25},
    };
    for (const Bar& bar : bars) {
        SCOPED_TRACE(bar.what);
        // On the full bar and very popular: only the second query takes it, after the first took A.
        Frame onFull = full;
        onFull.*bar.column = bar.full;
        onFull.popindex = 10;
        EXPECT_EQ(duel(type, full, onFull)["A"], 40);
        // On the half bar: only the third query would take it, after the second took A.
        Frame onHalf = half;
        onHalf.*bar.column = bar.half;
        onHalf.popindex = 10;
        Frame aboveHalf = onFull;
        aboveHalf.popindex = 0;
        EXPECT_EQ(duel(type, aboveHalf, onHalf)["A"], 40);
        // Just above every half bar: the second query takes it before the popular one.
        EXPECT_EQ(duel(type, half, onHalf)["A"], 40);
    }
}

// The other kinds by the same method: two rows whose scores cannot overlap under the right
// weights (each factor a + jn is a to a + n - 1), so the expected row wins all forty picks,
// while a weight or factor one step off, or a bar moved onto a row, lets the other win some.
// The layouts' and cylinders' first two queries pass a gate drawn per row, so only their
// ungated queries can be duelled: the cylinders' last bar, and the layouts' fallback ranking
// with every popindex 0. A fuel system's factor is 0, 1 or 2 (no ABS), so any row can score 0
// and forty unseeded picks hold only its bars; its factor is held on seeded draws further down.
TEST_F(RandomComponent, EachKindsWeightsAndBarsDecideDuels) {
    const char* kValveBars = "Valve_RPM, Valve_Fuel, Valve_Smooth, popindex, aiPopFuel, aiPopPerformance, aiPopLuxury, "
                             "aiPopCosts";
    const char* kValves = "Valve_RPM, Valve_Fuel, Valve_Smooth, popindex";
    const char* kGearboxBars =
        "GB_Performance, GB_Fuel, GB_Comfort, GB_Smoothness, aiPopPerformance, aiPopLuxury, aiPopCosts";
    struct Duel {
        const char* what;
        int kind;
        const char* table;
        float performance, power, fuel, luxury;
        int wealth;  // 8: no cost weight; 3: 0.5
        const char* columns;
        const char* a;
        const char* b;
        const char* winner;
    } duels[] = {
        // Suspension: (5 or 6) x performance x 1 against 13 x popindex, each + (0 to 2).
        {"suspension 22: 110 to 134 beats 104 to 106 (14 x 8 = 112 would not)", 2, "SuspensionComponents", 1, 0, 0, 0,
         8, "Suspension_Performance, Suspension_Steering, Suspension_Braking, Suspension_Comfort, popindex",
         "22, 0, 0, 0, 0", "0, 0, 0, 0, 8", "A"},
        {"suspension 19: 95 to 116 loses to 117 to 119 (12 x 9 = 108 would not)", 2, "SuspensionComponents", 1, 0, 0,
         0, 8, "Suspension_Performance, Suspension_Steering, Suspension_Braking, Suspension_Comfort, popindex",
         "19, 0, 0, 0, 0", "0, 0, 0, 0, 9", "B"},
        // Drivetrain: (5 or 6) x ride performance x 1 against 10 x popindex; no car performance, no bonus.
        {"drivetrain 22: 110 to 134 beats 100 to 102", 3, "DrivetrainComponents", 1, 0, 0, 0, 8,
         "Drivetrain_RidePerformance, Drivetrain_RideSteering, Drivetrain_CarPerformance, popindex", "22, 0, 0, 0",
         "0, 0, 0, 10", "A"},
        {"drivetrain 16: 80 to 98 loses to 100 to 102 (9 x 10 = 90 would not)", 3, "DrivetrainComponents", 1, 0, 0,
         0, 8, "Drivetrain_RidePerformance, Drivetrain_RideSteering, Drivetrain_CarPerformance, popindex",
         "16, 0, 0, 0", "0, 0, 0, 10", "B"},
        // Layout with no popularity, ranked by (5 or 6) x power x 0.8 squared against fuel x 0.5 squared:
        // 10 x 0.64 = 32 to 38.4 loses to 32 x 0.25 = 40 to 48 (at power 0.8 unsquared, 40 to 48 would
        // tie) and beats 20 x 0.25 = 25 to 30 (at fuel 0.5 unsquared 50 to 60; with a factor 6 or 7, 30 to 35).
        {"layout power 10 against fuel 32", 4, "LayoutComponents", 0, 0.8f, 0.5f, 0, 8,
         "Engine_LayoutPower, Engine_LayoutFuel, popindex", "10, 0, 0", "0, 32, 0", "B"},
        {"layout power 10 against fuel 20", 4, "LayoutComponents", 0, 0.8f, 0.5f, 0, 8,
         "Engine_LayoutPower, Engine_LayoutFuel, popindex", "10, 0, 0", "0, 20, 0", "A"},
        // Cylinders: only popindex above 0.01 reaches the third query; B, on the bar, would score
        // (6 to 9) x 10 x 0.5 there.
        {"cylinders on the 0.01 bar", 5, "CylinderComponents", 0, 0, 0, 0, 3, "aiPopCosts, popindex", "0.01, 0.02",
         "10, 0.01", "A"},
        // Just above it A is the third query's only row; else the last query would draw either.
        {"cylinders just above the 0.01 bar", 5, "CylinderComponents", 0, 0, 0, 0, 3, "aiPopCosts, popindex",
         "0.01, 0.011", "10, 0.01", "A"},
        // Fuel systems: a row on a popularity bar never reaches its query, however popular.
        {"fuel on the 0.15 bar", 6, "FuelComponents", 0, 0, 0, 0, 8, "popindex, PopularityValues", "1, 0.16",
         "10, 0.15", "A"},
        {"fuel on the 0.1 bar", 6, "FuelComponents", 0, 0, 0, 0, 8, "popindex, PopularityValues", "1, 0.11",
         "10, 0.1", "A"},
        // Induction: the first query takes popindex above 0.05 only; its score counts (5 to 7) x
        // (popindex + 2 x popularity) + (0 to 2): 50 to 72 loses to 0.06 + 2 x 7.5 = 75.3 to 105.4
        // (with 1.5 x popularity, 56.5 to 79).
        {"induction on the 0.05 bar", 7, "InductionComponents", 0, 0, 0, 0, 8,
         "Indu_Power, popindex, PopularityValues", "0, 0.06, 0", "0, 0.05, 10", "A"},
        {"induction popularity counts twice", 7, "InductionComponents", 0, 0, 0, 0, 8,
         "Indu_Power, popindex, PopularityValues", "0, 10, 0", "0, 0.06, 7.5", "B"},
        // Gearboxes: (6 or 7) x performance x 0.5 squared = 15 to 17.5 against (6 or 7) x comfort x
        // smoothness x 0.5 = 18 to 21 (luxury squared: 9 to 10.5; performance unsquared: 30 to 35).
        {"gearbox performance against comfort", 8, "GearboxComponents", 0.5f, 0, 0, 0.5f, 8,
         "GB_Performance, GB_Fuel, GB_Comfort, GB_Smoothness", "10, 0, 0, 0", "0, 0, 1, 6", "B"},
        // The comfort term's factor is 6 or 7: comfort 1 x smoothness 6 x 0.5 x (6 or 7) = 18 or 21 against
        // performance 15 x 0.25 x (6 or 7) = 22.5 or 26.25 (with a factor of 7 or 8, 24 beats 22.5).
        {"gearbox comfort against performance 15", 8, "GearboxComponents", 0.5f, 0, 0, 0.5f, 8,
         "GB_Performance, GB_Fuel, GB_Comfort, GB_Smoothness", "15, 0, 0, 0", "0, 0, 1, 6", "A"},
        // A gearbox preference counts (6 or 7) x column x weight: costs 20 at the cost weight 0.5
        // give 60 or 70 against performance 12 x 1 x (6 or 7) = 72 or 84, plus B's costs 0.51 x 0.5
        // x (6 or 7); both pass the first query's bars (performance and luxury 0, cost 0.5). With a
        // preference factor of 6 to 8, 80 beats 72 + 1.785.
        {"gearbox costs preference loses to performance 12", 8, "GearboxComponents", 1, 0, 0, 0, 3,
         "GB_Performance, GB_Fuel, GB_Comfort, GB_Smoothness, aiPopCosts", "0, 0, 0, 0, 20", "12, 0, 0, 0, 0.51", "B"},
        // The gearboxes' first query needs every preference but fuel above its bar: performance
        // 1 x 0.5 = 0.5, luxury 0.6 x 0.6 = 0.36, cost (8 - 3) / 10 = 0.5. B, just above each,
        // scores under 5; A, on one bar, would score (6 or 7) x 10 more and win the second query.
        {"gearbox on the performance bar", 8, "GearboxComponents", 1, 0.5f, 0, 0.6f, 3, kGearboxBars,
         "10, 0, 0, 0, 0.5, 0.37, 0.51", "0, 0, 0, 0, 0.51, 0.37, 0.51", "B"},
        {"gearbox on the luxury bar", 8, "GearboxComponents", 1, 0.5f, 0, 0.6f, 3, kGearboxBars,
         "10, 0, 0, 0, 0.51, 0.36, 0.51", "0, 0, 0, 0, 0.51, 0.37, 0.51", "B"},
        {"gearbox on the cost bar", 8, "GearboxComponents", 1, 0.5f, 0, 0.6f, 3, kGearboxBars,
         "10, 0, 0, 0, 0.51, 0.37, 0.5", "0, 0, 0, 0, 0.51, 0.37, 0.51", "B"},
        // Valves at popindex 0.02 (third query): (6 or 7) x rpm x 0.64 = 38.4 to 44.8 (+ 0 to 2.2)
        // against (6 or 7) x smoothness 34 x 0.25 = 51 to 59.5 (power unsquared: 48 to 56).
        {"valve rpm against smoothness", 12, "ValveComponents", 0, 0.8f, 0, 0.5f, 8, kValves,
         "10, 0, 0, 0.02", "0, 0, 34, 0.02", "B"},
        // Valves at popindex 0.02: (6 or 7) x fuel 15 x 0.8 squared = 57.6 to 67.2 (+ 0 to 2.14) against
        // (6 or 7) x rpm 12 = 72 to 84 (a fuel factor up to 8: 76.8; fuel unsquared: 72 to 84).
        {"valve fuel against rpm", 12, "ValveComponents", 0, 1, 0.8f, 0, 8, kValves,
         "0, 15, 0, 0.02", "12, 0, 0, 0.02", "B"},
        // The third query's popularity counts (5 to 7) x popindex: 10 gives 50 to 72 (noise
        // included) against rpm 12 at 72.1 to 86.14 and rpm 6.5 at 39.1 to 47.64.
        {"valve popularity loses to rpm 12", 12, "ValveComponents", 0, 1, 0, 0, 8, kValves,
         "0, 0, 0, 10", "12, 0, 0, 0.02", "B"},
        {"valve popularity beats rpm 6.5", 12, "ValveComponents", 0, 1, 0, 0, 8, kValves,
         "0, 0, 0, 10", "6.5, 0, 0, 0.02", "A"},
        // Valve bars with no type weights (every bar 0): the first query needs all four
        // preferences, a smoothness and popindex above 0.15; the second performance, luxury and
        // costs, a smoothness and popindex above 0.1; the third popindex above 0.01. B, very popular
        // but without a fuel preference, wins the second query (10 x 10 against at most 12 x 0.151
        // + 2) whenever A misses the first, and without a smoothness wins the third whenever A
        // misses the second.
        {"valve just over the first query's 0.15", 12, "ValveComponents", 0, 0, 0, 0, 8, kValveBars,
         "0, 0, 1, 0.151, 1, 1, 1, 1", "0, 0, 1, 10, 0, 1, 1, 1", "A"},
        {"valve on the first query's 0.15", 12, "ValveComponents", 0, 0, 0, 0, 8, kValveBars,
         "0, 0, 1, 0.15, 1, 1, 1, 1", "0, 0, 1, 10, 0, 1, 1, 1", "B"},
        {"valve just over the second query's 0.1", 12, "ValveComponents", 0, 0, 0, 0, 8, kValveBars,
         "0, 0, 1, 0.101, 0, 1, 1, 1", "0, 0, 0, 10, 0, 1, 1, 1", "A"},
        {"valve on the second query's 0.1", 12, "ValveComponents", 0, 0, 0, 0, 8, kValveBars,
         "0, 0, 1, 0.1, 0, 1, 1, 1", "0, 0, 0, 10, 0, 1, 1, 1", "B"},
        {"valve with the least smoothness reaches the second query", 12, "ValveComponents", 0, 0, 0, 0, 8, kValveBars,
         "0, 0, 0.001, 0.101, 0, 1, 1, 1", "0, 0, 0, 10, 0, 1, 1, 1", "A"},
        // Third-query valves with power 0.8 and luxury 0.5: (6 or 7) x rpm 20 x 0.64 = 76.8 to 89.6
        // beats (6 or 7) x smoothness 40 x 0.25 = 60 to 72.2 (noise included; with 7 or 8, up to 82).
        {"valve rpm beats smoothness 40", 12, "ValveComponents", 0, 0.8f, 0, 0.5f, 8, kValves, "20, 0, 0, 0.02",
         "0, 0, 40, 0.02", "A"},
        // A preference counts (6 to 9) x column x weight in the third query: costs 20 at the cost
        // weight 0.5 give 60 to 92.2 (noise included) against rpm 16 at 96.1 to 114.2 (with 7 to 10,
        // up to 102).
        {"valve costs preference loses to rpm 16", 12, "ValveComponents", 0, 1, 0, 0, 3,
         "Valve_RPM, Valve_Fuel, Valve_Smooth, popindex, aiPopCosts", "0, 0, 0, 0.02, 20", "16, 0, 0, 0.02, 0.01",
         "B"},
        // The valves' first query (no type bars but power 1: every default preference of 0.01 is
        // above them) counts (10 to 12) x popindex: 10 gives 100 to 122 against rpm 20.1 at 122.2 to
        // 144.6 (with 11 to 13, up to 132) and rpm 13.5 at 81 to 98.4 (with 9 to 11, from 90).
        {"valve first query: popularity loses to rpm 20.1", 12, "ValveComponents", 0, 1, 0, 0, 8, kValves,
         "0, 0, 1, 10", "20.1, 0, 1, 0.16", "B"},
        {"valve first query: popularity beats rpm 13.5", 12, "ValveComponents", 0, 1, 0, 0, 8, kValves,
         "0, 0, 1, 10", "13.5, 0, 1, 0.16", "A"},
        // Layouts without a fuel preference reach only the third query, where a preference counts
        // (10 to 12) x column x weight: costs 20 at the cost weight 0.5 give 100 to 122.2 (popindex
        // 0.02 and noise included) against popularity 12.3 at 123.05 to 125.06 (with 10 to 13, up
        // to 130).
        // Layouts' third query takes popindex above 0.01 only; B, on the bar, would lead the
        // fallback ranking with (5 or 6) x power 10.
        {"layout just above the third query's 0.01", 4, "LayoutComponents", 0, 1, 0, 0, 8,
         "Engine_LayoutPower, Engine_LayoutFuel, aiPopFuel, popindex", "0, 0, 0, 0.011", "10, 0, 0, 0.01", "A"},
        {"layout costs preference loses to popularity 12.3", 4, "LayoutComponents", 0, 0, 0, 0, 3,
         "Engine_LayoutPower, Engine_LayoutFuel, aiPopFuel, aiPopCosts, popindex", "0, 0, 0, 20, 0.02",
         "0, 0, 0, 0.01, 12.3", "B"},
        // The second query's performance bar with performance and power 1: half of 1 x 1 = 0.5. A,
        // too little known for the first query (popindex 0.12), is taken only above the bar; else
        // the third query ranks B's rpm (60 to 70) over A's nothing.
        {"valve on the second query's performance bar", 12, "ValveComponents", 1, 1, 0, 0, 8, kValveBars,
         "0, 0, 1, 0.12, 0, 0.5, 1, 1", "10, 0, 0, 0.02, 0, 1, 1, 1", "B"},
        {"valve just above the second query's performance bar", 12, "ValveComponents", 1, 1, 0, 0, 8, kValveBars,
         "0, 0, 1, 0.12, 0, 0.51, 1, 1", "10, 0, 0, 0.02, 0, 1, 1, 1", "A"},
        // Third query (no smoothness closes the first two): A just over 0.01 is taken; B on it
        // never, whatever its rpm.
        {"valve on and just over the third query's 0.01", 12, "ValveComponents", 0, 1, 0, 0, 8, kValves,
         "0, 0, 0, 0.011", "100, 0, 0, 0.01", "A"},
    };
    for (const Duel& d : duels) {
        SCOPED_TRACE(d.what);
        exec(std::string("DELETE FROM ") + d.table);
        for (auto [name, values] : {std::pair{"A", d.a}, std::pair{"B", d.b}})
            exec(std::string("INSERT INTO ") + d.table + " (Name, Year, Death, SkillReq, " + d.columns + ") VALUES ('" +
                 name + "', 1900, 2000, 1, " + values + ")");
        CarTypeRecord type;
        type.Rating_Performance = d.performance;
        type.Rating_Power = d.power;
        type.Rating_Fuel = d.fuel;
        type.Rating_Luxury = d.luxury;
        type.WealthIndex = d.wealth;
        int wins = 0;
        for (int i = 0; i < 40; ++i)
            wins += gd->returnRandomComponent(d.kind, type, "50", Rule::SkillOnly, false, "", false) == d.winner;
        EXPECT_EQ(wins, 40);
    }
}

// A fuel system's factor is 0, 1 or 2, one row in four, two in four and one in four, as the
// remainder of a negative odd draw is -1. Both rows pass the first query (popularity 0.2), where
// A scores (0 to 2) x 1 x 0.04 and B (0 to 2) x 3.5 x 0.04: A's 0.08 at the most never reaches
// B's 0.14, so A is taken only when B draws 0 and A does not, 1/4 x 3/4 = 3/16 of the picks, or
// when both draw 0 (another 1/16 at the most). Were the factor never 0, A would never be taken.
TEST_F(RandomComponent, AFuelSystemCanDrawAFactorOfNought) {
    exec("DELETE FROM FuelComponents");
    for (auto [name, popindex] : {std::pair{"A", "1"}, std::pair{"B", "3.5"}})
        exec(std::string("INSERT INTO FuelComponents (Name, Year, Death, SkillReq, popindex, PopularityValues) VALUES ('") +
             name + "', 1900, 2000, 1, " + popindex + ", 0.2)");
    CarTypeRecord type;
    type.WealthIndex = 8;
    std::map<std::string, int> counts;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) ++counts[gd->returnRandomComponent(6, type, "50", Rule::SkillOnly, false, "", false)];
    EXPECT_EQ(counts["A"] + counts["B"], draws);
    EXPECT_GT(counts["A"] / double(draws), 0.15);
    EXPECT_LT(counts["A"] / double(draws), 0.29);
}

// The same factor on seeded draws, the database's first for A and its second for B: an even draw
// gives 1, a positive odd one 2 and a negative odd one 0. A row scores factor x popindex x 0.2 x
// 0.2; every row's winner turns over were the factor one more (1 to 3).
TEST_F(RandomComponent, AFuelSystemsFactorFollowsTheDatabasesDraws) {
    enum Draw { NegativeOdd, Even, PositiveOdd };
    auto drawOf = [](std::int64_t v) { return v % 2 == 0 ? Even : v > 0 ? PositiveOdd : NegativeOdd; };
    const struct {
        const char* what;
        const char* popA;
        const char* popB;
        Draw a, b;
        const char* winner;
    } rows[] = {
        // 1 x 1 x 0.04 = 0.04 over 0 x 3.5 x 0.04; one more: 2 x 0.04 = 0.08 under 1 x 3.5 x 0.04 = 0.14.
        {"B draws 0", "1", "3.5", Even, NegativeOdd, "A"},
        // 0 x 3.5 x 0.04 under 1 x 1 x 0.04 = 0.04; one more: 0.14 over 0.08.
        {"A draws 0", "3.5", "1", NegativeOdd, Even, "B"},
        // 2 x 1 x 0.04 = 0.08 over 1 x 1.8 x 0.04 = 0.072; one more: 3 x 0.04 = 0.12 under 2 x 0.072 = 0.144.
        {"A draws 2, B 1", "1", "1.8", PositiveOdd, Even, "A"},
        // 1 x 1.8 x 0.04 = 0.072 under 2 x 1 x 0.04 = 0.08; one more: 0.144 over 0.12.
        {"A draws 1, B 2", "1.8", "1", Even, PositiveOdd, "B"},
    };
    CarTypeRecord type;
    type.WealthIndex = 8;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::uint64_t seed = 1;
        for (;; ++seed) {
            db::SqlRandom probe(seed);
            const std::int64_t a = probe.next(), b = probe.next();
            if (drawOf(a) == row.a && drawOf(b) == row.b) break;
        }
        exec("DELETE FROM FuelComponents");
        for (auto [name, popindex] : {std::pair{"A", row.popA}, std::pair{"B", row.popB}})
            exec(std::string("INSERT INTO FuelComponents (Name, Year, Death, SkillReq, popindex, PopularityValues) "
                             "VALUES ('") + name + "', 1900, 2000, 1, " + popindex + ", 0.2)");
        gd->database().SeedRandom(seed);
        EXPECT_EQ(gd->returnRandomComponent(6, type, "50", Rule::SkillOnly, false, "", false), row.winner) << seed;
    }
}

// The per-row noise of the ranking queries is 0, 1 or 2. Two rows whose fixed popularity terms
// differ by 2.5 (10 x 0.25, or the suspensions' 13 x 0.2 = 2.6) never swap; with noise up to 3
// the weaker would win about one pick in sixteen, so two hundred picks show it. Cylinders draw
// their popindex factor too, 10 to 12, so their pair sits low: 0.27 x 10 - 0.02 x 12 = 2.46 at
// the least, which noise up to 2 never bridges and noise up to 3 does about one pick in
// twenty-four (a 3 against a 0 while the higher row's factor is 10 or 11).
TEST_F(RandomComponent, TheRankingNoiseNeverBridgesTwoAndAHalf) {
    const struct {
        const char* what;
        int kind;
        const char* table;
        const char* columns;  // every score column 0, then popindex
        const char* zeros;
        double step;
        double low = 1.0;  // the lower row's popindex
    } kinds[] = {
        {"frames", 1, "ChassisFrameComponents", "Frame_STR, Frame_Performance, Durability", "0, 0, 0", 0.25},
        {"suspensions", 2, "SuspensionComponents",
         "Suspension_Performance, Suspension_Steering, Suspension_Braking, Suspension_Comfort", "0, 0, 0, 0", 0.2},
        {"drivetrains", 3, "DrivetrainComponents",
         "Drivetrain_RidePerformance, Drivetrain_RideSteering, Drivetrain_CarPerformance", "0, 0, 0", 0.25},
        // No fuel preference: the layouts' two gated queries are closed, the third ranks.
        {"layouts", 4, "LayoutComponents", "Engine_LayoutPower, Engine_LayoutFuel, aiPopFuel", "0, 0, 0", 0.25},
        // No fuel preference closes the cylinders' two gated queries as well; 0.02 passes the third's bar.
        {"cylinders", 5, "CylinderComponents", "aiPopFuel", "0", 0.25, 0.02},
    };
    for (const auto& k : kinds) {
        exec(std::string("DELETE FROM ") + k.table);
        for (auto [name, popindex] : {std::pair{"Low", k.low}, std::pair{"High", k.low + k.step}})
            exec(std::string("INSERT INTO ") + k.table + " (Name, Year, Death, SkillReq, " + k.columns +
                 ", popindex) VALUES ('" + name + "', 1900, 2000, 1, " + k.zeros + ", " + std::to_string(popindex) +
                 ")");
        CarTypeRecord type;
        type.WealthIndex = 8;
        int high = 0;
        for (int i = 0; i < 200; ++i)
            high += gd->returnRandomComponent(k.kind, type, "50", Rule::SkillOnly, false, "", false) == "High";
        EXPECT_EQ(high, 200) << k.what;
    }
}

// The layouts' first query, past its gate (nine rows in ten), ranks by (3 or 4) x layout power x
// R5 + (3 or 4) x layout fuel x R4 + (3 to 5) x each preference x its R + 5 x popindex + (0 to 19),
// where each R is (0.8 + a draw below 0.4) x the type's weight. A alone has the one column, and
// two rows B of popindex 101 (505 to 524) or 124.2 (621 to 640) stand against it:
// - layout fuel 1000 with fuel 0.1 gives 240 to 480, below 500 with all the rest;
// - a performance preference of 100 with performance 1 gives 240 to 600, below 620.
// So A is taken only when both B miss the gate, about six picks in 600; with a factor one step
// higher (4 or 5, 4 to 6) A would beat both B some one pick in ten.
TEST_F(RandomComponent, TheLayoutsFirstQueryWeighsLayoutFuelAndPreferencesByTheirFactors) {
    const struct {
        const char* what;
        float performance, fuel;
        const char* column;  // A's
        double value, popularity;
    } rows[] = {
        {"layout fuel", 0, 0.1f, "Engine_LayoutFuel", 1000, 101},
        {"performance preference", 1, 0, "aiPopPerformance", 100, 124.2},
    };
    for (const auto& row : rows) {
        exec("DELETE FROM LayoutComponents");
        // Every row passes the full bars: fuel 0.1 asks an aiPopFuel above 0.01.
        for (auto [name, popindex] : {std::pair{"A", 0.16}, {"B1", row.popularity}, {"B2", row.popularity}})
            exec(std::string("INSERT INTO LayoutComponents (Name, Year, Death, SkillReq, Engine_LayoutPower, "
                             "Engine_LayoutFuel, aiPopFuel, popindex) VALUES ('") +
                 name + "', 1900, 2000, 1, 0, 0, 0.02, " + std::to_string(popindex) + ")");
        exec(std::string("UPDATE LayoutComponents SET ") + row.column + " = " + std::to_string(row.value) +
             " WHERE Name = 'A'");
        CarTypeRecord type;
        type.Rating_Performance = row.performance;
        type.Rating_Fuel = row.fuel;
        type.WealthIndex = 8;
        int a = 0;
        for (int i = 0; i < 600; ++i)
            a += gd->returnRandomComponent(4, type, "50", Rule::SkillOnly, false, "", false) == "A";
        EXPECT_LE(a, 20) << row.what;
    }
}

// Without preferences a drivetrain ranks by (5 or 6) x ride performance x performance squared +
// (5 or 6) x ride steering x drivability squared + 1 when (5 or 6) x car performance reaches 1.2 x
// performance, with no noise. Performance 1: car performance 0.25 earns the point at either factor
// (5 x 0.25 = 1.25; at a bar of 1.38 only a 6 would), 0.18 at neither (6 x 0.18 = 1.08; a factor
// of 7 would reach it), and ride performance 0.21 (1.05 to 1.26) outweighs the point.
TEST_F(RandomComponent, ADrivetrainEarnsOnePointForCarPerformanceOnItsBar) {
    const struct {
        const char* what;
        double carPerformance, rivalRide;  // A's car performance, B's ride performance
        const char* winner;
    } rows[] = {
        {"car performance 0.25 earns the point against 0.5 to 0.6", 0.25, 0.1, "A"},
        {"car performance 0.18 earns nothing against 0.05 to 0.06", 0.18, 0.01, "B"},
        {"the point is one: ride performance 1.05 to 1.26 outweighs it", 0.25, 0.21, "B"},
    };
    CarTypeRecord type;
    type.Rating_Performance = 1;
    type.WealthIndex = 8;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        exec("DELETE FROM DrivetrainComponents");
        exec("INSERT INTO DrivetrainComponents (Name, Year, Death, SkillReq, Drivetrain_RidePerformance, "
             "Drivetrain_RideSteering, Drivetrain_CarPerformance) VALUES ('A', 1900, 2000, 1, 0, 0, " +
             std::to_string(row.carPerformance) + "), ('B', 1900, 2000, 1, " + std::to_string(row.rivalRide) +
             ", 0, 0)");
        int wins = 0;
        for (int i = 0; i < 40; ++i)
            wins += gd->returnRandomComponent(3, type, "50", Rule::SkillOnly, false, "", true) == row.winner;
        EXPECT_EQ(wins, 40);
    }
}

// The inductions' first query counts (10 or 11) x power x power weight squared. With power 1,
// A's power 10 and popindex 0.051 score 100.26 to 112.36 (noise included) against B's (5 to 7) x
// (0.06 + 2 x popularity) + (0 to 2): at 22.5 B starts at 112.5 and A never wins (with a factor
// of 12, about one pick in nine); at 14 B ends at 100 and A always wins (a factor of 9 would not).
TEST_F(RandomComponent, TheInductionsPowerFactorIsTenOrEleven) {
    const struct {
        double popularity;  // B's
        int least, most;    // A's picks of 200
    } rows[] = {{11.22, 0, 0}, {6.97, 200, 200}};
    CarTypeRecord type;
    type.Rating_Power = 1;
    type.WealthIndex = 8;
    for (const auto& row : rows) {
        exec("DELETE FROM InductionComponents");
        exec("INSERT INTO InductionComponents (Name, Year, Death, SkillReq, Indu_Power, popindex, PopularityValues) "
             "VALUES ('A', 1900, 2000, 1, 10, 0.051, 0), ('B', 1900, 2000, 1, 0, 0.06, " +
             std::to_string(row.popularity) + ")");
        int a = 0;
        for (int i = 0; i < 200; ++i)
            a += gd->returnRandomComponent(7, type, "50", Rule::SkillOnly, false, "", false) == "A";
        EXPECT_GE(a, row.least) << row.popularity;
        EXPECT_LE(a, row.most) << row.popularity;
    }
}

// The layouts' and cylinders' first two queries pass a row only when a draw of its own lets it
// (nine times in ten), so their popularity bars are held by counts over two hundred picks: a row
// just above a bar is taken about nine picks in ten, but not every time; one on the first bar
// only when B's own draw shuts B out of the second query (about one in ten); one on the second
// bar never. Fuel 0.5 sets the fuel bars at 0.25 (first query) and 0.125 (second); A's aiPopFuel
// 0.26 passes both, 0.13 only the second. B, without the fuel preference A has, is far more
// popular and takes what A leaves.
TEST_F(RandomComponent, GatedQueriesTakeARowJustAboveTheirPopularityBar) {
    const struct {
        const char* what;
        double aFuel, aPopindex, bFuel;
        int least, most;  // A's picks of 200
    } rows[] = {
        {"just above the first query's 0.15", 0.26, 0.151, 0.13, 150, 199},
        {"on the first query's 0.15", 0.26, 0.15, 0.13, 1, 50},
        {"just above the second query's 0.05", 0.13, 0.051, 0, 150, 199},
        {"on the second query's 0.05", 0.13, 0.05, 0, 0, 0},
    };
    CarTypeRecord type;
    type.Rating_Fuel = 0.5f;
    type.WealthIndex = 8;
    for (const auto& [kind, table, zeros] :
         {std::tuple{4, "LayoutComponents", "Engine_LayoutPower, Engine_LayoutFuel"},
          std::tuple{5, "CylinderComponents", ""}}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(table) + ": " + row.what);
            exec(std::string("DELETE FROM ") + table);
            const std::string columns = std::string(zeros) + (*zeros ? ", " : "");
            const std::string values = *zeros ? "0, 0, " : "";
            for (auto [name, fuel, popindex] :
                 {std::tuple{"A", row.aFuel, row.aPopindex}, std::tuple{"B", row.bFuel, 10.0}})
                exec(std::string("INSERT INTO ") + table + " (Name, Year, Death, SkillReq, " + columns +
                     "aiPopFuel, popindex) VALUES ('" + name + "', 1900, 2000, 1, " + values + std::to_string(fuel) +
                     ", " + std::to_string(popindex) + ")");
            int a = 0;
            for (int i = 0; i < 200; ++i)
                a += gd->returnRandomComponent(kind, type, "50", Rule::SkillOnly, false, "", false) == "A";
            EXPECT_GE(a, row.least);
            EXPECT_LE(a, row.most);
        }
    }
}

TEST_F(RandomComponent, SkillAndYearDecideEligibility) {
    struct Case {
        const char* what;
        double skillReq;
        int year, death, unlocked;
        const char* skill;
        Rule rule;
        bool addTen;
        const char* expected;
    } cases[] = {
        {"within skill", 20, 1900, 2000, 0, "20", Rule::SkillOnly, false, "F"},
        {"above skill", 21, 1900, 2000, 0, "20", Rule::SkillOnly, false, ""},
        {"12.7 + 10 = 22 admits 21", 21, 1900, 2000, 0, "12.7", Rule::SkillOnly, true, "F"},
        {"12.7 + 10 = 22 refuses 23", 23, 1900, 2000, 0, "12.7", Rule::SkillOnly, true, ""},
        {"unlocked above skill", 80, 1900, 2000, 1, "20", Rule::OrPlayerUnlocked, false, "F"},
        {"at skill, where unlocking also counts", 20, 1900, 2000, 0, "20", Rule::OrPlayerUnlocked, false, "F"},
        {"above skill and locked", 20.5, 1900, 2000, 0, "20", Rule::OrPlayerUnlocked, false, ""},
        {"unlocked counts only when asked", 80, 1900, 2000, 1, "20", Rule::SkillOnly, false, ""},
        {"born this year", 1, 1950, 2000, 0, "20", Rule::SkillOnly, false, "F"},
        {"dies this year", 1, 1900, 1950, 0, "20", Rule::SkillOnly, false, "F"},
        {"not yet born", 1, 1951, 2000, 0, "20", Rule::SkillOnly, false, ""},
        {"dead", 1, 1900, 1949, 0, "20", Rule::SkillOnly, false, ""},
        {"no number with ten added counts as 0 + 10", 10, 1900, 2000, 0, "abc", Rule::SkillOnly, true, "F"},
    };
    for (const auto& c : cases) {
        exec("DELETE FROM ChassisFrameComponents");
        frame("F", 1, c.skillReq, c.year, c.death, c.unlocked);
        EXPECT_EQ(frameFor(c.skill, c.rule, c.addTen), c.expected) << c.what;
    }
    EXPECT_FALSE(logged("returnRandomComponent"));
}

// A skill text is a number, never SQL: a hostile one finds nothing and is logged.
TEST_F(RandomComponent, HostileSkillTextIsRefused) {
    frame("Hard", 1, 90);
    for (const char* skill : {"1 OR 1=1", "1) OR (1=1", "", "5; DROP TABLE CarTypes"}) {
        log.clear();
        EXPECT_EQ(frameFor(skill), "") << skill;
        EXPECT_TRUE(logged("Exception Occured  returnRandomComponent.")) << skill;
        EXPECT_TRUE(logged("Type: 1")) << skill;
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'CarTypes'"), "1");
    // White space after the number is no part of it, as SQL reads it.
    frame("Easy", 1, 10);
    for (const char* skill : {"20\n", "20\t", "20 \r\n", "20\f"}) EXPECT_EQ(frameFor(skill), "Easy") << skill;
    // A database error is one line: the head, the database's details, then the kind.
    exec("DROP TABLE ChassisFrameComponents");
    log.clear();
    EXPECT_EQ(frameFor("50"), "");
    const std::string tail = "\n\n Type: 1\n\n";
    bool oneLine = false;
    for (const std::string& m : log)
        oneLine |= m.rfind("\nException Occured  returnRandomComponent.\nfile: ", 0) == 0 && m.size() > tail.size() &&
                   m.compare(m.size() - tail.size(), tail.size(), tail) == 0;
    EXPECT_TRUE(oneLine);
}

TEST_F(RandomComponent, AllowedNamesKeepToTheListForEngineParts) {
    exec("INSERT INTO CylinderComponents (Name, Year, Death, SkillReq) VALUES ('I4', 1900, 2000, 1), "
         "('O''Brien', 1900, 2000, 1), ('V8', 1900, 2000, 1)");
    std::vector<std::string> allowed{"O'Brien"};
    std::vector<std::string> none{"Nothing"};
    std::map<std::string, int> seen;
    for (int i = 0; i < 200; ++i) {
        ++seen[gd->returnRandomComponent(5, powerOnly(), "20", Rule::SkillOnly, false, "", false, &allowed)];
        EXPECT_EQ(gd->returnRandomComponent(5, powerOnly(), "20", Rule::SkillOnly, false, "", true, &none), "");
    }
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen["O'Brien"], 200);
    // With no list every eligible cylinder comes up; a list means nothing for frames.
    seen.clear();
    std::vector<std::string> empty;
    for (int i = 0; i < 200; ++i)
        ++seen[gd->returnRandomComponent(5, powerOnly(), "20", Rule::SkillOnly, false, "", true, &empty)];
    EXPECT_EQ(seen.size(), 3u);
    frame("Frame", 1);
    EXPECT_EQ(gd->returnRandomComponent(1, powerOnly(), "20", Rule::SkillOnly, false, "", true, &none), "Frame");
    // A "|" is a character of the name like any other (not an apostrophe), and a component
    // named -1 is admitted by every list.
    exec("INSERT INTO CylinderComponents (Name, Year, Death, SkillReq) VALUES ('V|6', 1900, 2000, 1), "
         "('V''6', 1900, 2000, 1), ('-1', 1900, 2000, 1)");
    std::vector<std::string> bar{"V|6"};
    seen.clear();
    for (int i = 0; i < 200; ++i) {
        ++seen[gd->returnRandomComponent(5, powerOnly(), "20", Rule::SkillOnly, false, "", false, &bar)];
        EXPECT_EQ(gd->returnRandomComponent(5, powerOnly(), "20", Rule::SkillOnly, false, "", true, &none), "-1");
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen["V|6"], 0);
    EXPECT_GT(seen["-1"], 0);
}

TEST_F(RandomComponent, GearSetsFollowTheGearboxType) {
    exec("INSERT INTO GearboxComponents (Name, Year, Death, SkillReq, Gearbox_PossibleGears) VALUES "
         "('Manual', 1900, 2000, 1, '3-speed//4-speed')");
    exec("INSERT INTO GearsComponents (Name, Year, Death, SkillReq, Gears) VALUES ('3-speed', 1900, 2000, 1, 3), "
         "('4-speed', 1900, 2000, 1, 4), ('6-speed', 1900, 2000, 1, 6)");
    CarTypeRecord fast;
    fast.Rating_Performance = fast.Rating_Power = 0.95f;
    struct Case {
        int wealth, year;
        const char* expected;
    } cases[] = {
        {7, 1950, "4-speed"},  // the allowed set with the most gears
        {7, 1900, "3-speed"},  // gearbox rows need Year < now: none, so the fewest gears of all
        {7, 2000, "3-speed"},  // and Death > now
    };
    for (const auto& c : cases) {
        fast.WealthIndex = c.wealth;
        gd->currentYear = c.year;
        EXPECT_EQ(gd->returnRandomComponent(9, fast, "20", Rule::SkillOnly, false, "Manual", false), c.expected)
            << c.year;
    }
    gd->currentYear = 1950;
    fast.WealthIndex = 6;  // not rich enough: random among the allowed sets
    std::map<std::string, int> seen;
    for (int i = 0; i < 200; ++i) ++seen[gd->returnRandomComponent(9, fast, "20", Rule::SkillOnly, false, "Manual", true)];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen["6-speed"], 0);

    // A type name that lives nowhere takes the gear list of the last type within the skill, and
    // a type the player unlocked is within it when the skill rule admits unlocked ones.
    exec("INSERT INTO GearboxComponents (Name, Year, Death, SkillReq, playerUnlocked, Gearbox_PossibleGears) VALUES "
         "('Racing', 1900, 2000, 90, 1, '6-speed')");
    fast.WealthIndex = 7;
    EXPECT_EQ(gd->returnRandomComponent(9, fast, "20", Rule::SkillOnly, false, "None", false), "4-speed");
    EXPECT_EQ(gd->returnRandomComponent(9, fast, "20", Rule::OrPlayerUnlocked, false, "None", false), "6-speed");
}

// Only a type above 0.9 in performance and power and above wealth 6 takes the most gears; any
// other ranks the allowed sets by (6 or 7) x preference x weight + (5 to 7) x popindex + (0 to 2):
// the 3-speed's popularity 8 gives 40 to 58.04; the 4-speed's costs 20 at the cost weight
// (8 - W) / 10 give 12 to 16 at wealth 7, 24 to 30 at 6 and 60 to 72 at 3.
TEST_F(RandomComponent, GearSetsOfFastRichTypesHaveTheMostGearsOthersArePreferred) {
    exec("INSERT INTO GearboxComponents (Name, Year, Death, SkillReq, Gearbox_PossibleGears) VALUES "
         "('Manual', 1900, 2000, 1, '3-speed//4-speed')");
    exec("INSERT INTO GearsComponents (Name, Year, Death, SkillReq, Gears, aiPopCosts, popindex) VALUES "
         "('3-speed', 1900, 2000, 1, 3, 0.01, 8), ('4-speed', 1900, 2000, 1, 4, 20, 0)");
    const struct {
        float performance, power;
        int wealth;
        const char* expected;
    } cases[] = {
        {0.91f, 0.91f, 7, "4-speed"},  // the most gears
        {0.9f, 0.91f, 7, "3-speed"},   // preferred: 40 to 58.04 against 12 to 16
        {0.91f, 0.9f, 7, "3-speed"},
        {0.91f, 0.91f, 6, "3-speed"},  // against 24 to 30
        {0, 0, 3, "4-speed"},          // 60 to 72 against at most 58.04
    };
    for (const auto& c : cases) {
        CarTypeRecord type;
        type.Rating_Performance = c.performance;
        type.Rating_Power = c.power;
        type.WealthIndex = c.wealth;
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(gd->returnRandomComponent(9, type, "20", Rule::SkillOnly, false, "Manual", false), c.expected)
                << c.performance << " " << c.power << " " << c.wealth;
    }
}

// A suspension's steering, braking and comfort count (5 or 6) x the column x the type's weight
// squared, 0.8 x 0.8 = 0.64: 25 gives 80 to 98 (noise included) and loses to popularity 7.7 at
// 13 x 7.7 = 100.1 to 102.1 (at 0.8 unsquared or a factor of 6 it would win some); 34.4 gives
// 110.08 to 134.1 and beats popularity 8 at 104 to 106 (a factor of 4 would not).
TEST_F(RandomComponent, EachSuspensionRatingCountsByItsWeightSquared) {
    const struct {
        const char* column;
        float CarTypeRecord::*weight;
    } columns[] = {
        {"Suspension_Steering", &CarTypeRecord::Rating_Drivability},
        {"Suspension_Braking", &CarTypeRecord::Rating_Safety},
        {"Suspension_Comfort", &CarTypeRecord::Rating_Luxury},
    };
    for (const auto& col : columns) {
        for (auto [rating, popindex, winner] : {std::tuple{25.0, 7.7, "B"}, std::tuple{34.4, 8.0, "A"}}) {
            exec("DELETE FROM SuspensionComponents");
            exec(std::string("INSERT INTO SuspensionComponents (Name, Year, Death, SkillReq, Suspension_Performance, "
                             "Suspension_Steering, Suspension_Braking, Suspension_Comfort, popindex) VALUES "
                             "('A', 1900, 2000, 1, 0, 0, 0, 0, 0), ('B', 1900, 2000, 1, 0, 0, 0, 0, ") +
                 std::to_string(popindex) + ")");
            exec(std::string("UPDATE SuspensionComponents SET ") + col.column + " = " + std::to_string(rating) +
                 " WHERE Name = 'A'");
            CarTypeRecord type;
            type.*col.weight = 0.8f;
            type.WealthIndex = 8;
            int wins = 0;
            for (int i = 0; i < 40; ++i)
                wins += gd->returnRandomComponent(2, type, "50", Rule::SkillOnly, false, "", false) == winner;
            EXPECT_EQ(wins, 40) << col.column << " " << rating;
        }
    }
}

// The five draws are made whether a row is found or the skill text is refused.
TEST_F(RandomComponent, LayoutWithPreferencesDrawsFiveNumbers) {
    exec("INSERT INTO LayoutComponents (Name, Year, Death, SkillReq, Engine_LayoutPower, Engine_LayoutFuel) VALUES "
         "('Inline', 1900, 2000, 1, 1, 1)");
    for (auto [skill, expected] : {std::pair{"20", "Inline"}, std::pair{"1 OR 1=1", ""}}) {
        gd->random().seed(5);
        EXPECT_EQ(gd->returnRandomComponent(4, powerOnly(), skill, Rule::SkillOnly, false, "", false), expected);
        auto after = gd->random().nextInt();
        gd->random().seed(5);
        for (int i = 0; i < 5; ++i) gd->random().nextRealExclusive(0.4);
        EXPECT_EQ(after, gd->random().nextInt()) << skill;
    }
}

TEST_F(RandomComponent, VehicleTypePicks) {
    exec("INSERT INTO CarTypes (CarType, Year, Death, PopularityValue, Rating_Performance, WealthIndex, "
         "MilitaryFleet) VALUES ('Rock''s Coupe', 1940, 1960, 0.5, 0.8, 4, 2.9), ('Later', 1951, 1990, 0.5, 0.8, 4, 0), "
         "('Dead', 1900, 1950, 0.5, 0.8, 4, 0), ('Rare', 1900, 1990, 0.001, 0.1, 4, 0)");
    CarTypeRecord record;
    record.Year = 1234;
    EXPECT_EQ(gd->generateRandomCarType("Rock's Coupe", record, false), "Rock's Coupe");
    EXPECT_FLOAT_EQ(record.Rating_Performance, 0.8f);
    EXPECT_EQ(record.MilitaryFleet, 2);  // cut toward zero
    EXPECT_EQ(record.Year, 1234);        // not read
    CarTypeRecord untouched;
    EXPECT_EQ(gd->generateRandomCarType("Later", untouched, false), "none");
    EXPECT_EQ(untouched.CarType, "");
    EXPECT_EQ(gd->generateRandomCarType("Dead", untouched, false), "none");  // dies this year
    for (int i = 0; i < 20; ++i) {
        CarTypeRecord r;
        EXPECT_EQ(gd->generateRandomCarType("", r, true), "Rock's Coupe");  // the one popular and alive
        EXPECT_EQ(gd->getRandomPerformanceCarType(), "Rock's Coupe");
    }
    gd->currentYear = 1995;
    EXPECT_EQ(gd->getRandomPerformanceCarType(), "none");
    // A random type needs a popularity above 0.007: one on it is never drawn, one just over (born
    // this year, dying the next) always.
    exec("INSERT INTO CarTypes (CarType, Year, Death, PopularityValue, Rating_Performance, WealthIndex) VALUES "
         "('On the bar', 1990, 2000, 0.007, 0.1, 4), ('Just popular', 1995, 1996, 0.0071, 0.1, 4)");
    for (int i = 0; i < 20; ++i) {
        CarTypeRecord r;
        EXPECT_EQ(gd->generateRandomCarType("", r, true), "Just popular");
    }
    CarTypeRecord named;
    EXPECT_EQ(gd->generateRandomCarType("Just popular", named, false), "Just popular");  // born this year
    exec("DELETE FROM CarTypes WHERE CarType = 'Just popular'");
    CarTypeRecord none;
    EXPECT_EQ(gd->generateRandomCarType("", none, true), "none");
    // A performance type needs a performance weight above 0.6.
    exec("INSERT INTO CarTypes (CarType, Year, Death, PopularityValue, Rating_Performance, WealthIndex) VALUES "
         "('At', 1990, 2000, 0.5, 0.6, 4), ('Just over', 1990, 2000, 0.5, 0.61, 4)");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(gd->getRandomPerformanceCarType(), "Just over");
}

namespace {

class ChassisPicks : public CatalogueFixture {
protected:
    struct Chassis {
        int id = 1, company = 2, finished = 0, status = 1;
        double overall = 50;
        int built = 1948;
        double perf = 21, comfort = 21, dep = 21, strength = 29;
        int length = 400;
        long long cost = 100;
    };
    void add(const Chassis& c) {
        exec("INSERT INTO ChassisInfo (Chassis_ID, Name, Company_ID, Finished_Turns, Status, Overall, YearBuilt, "
             "Overall_Performance, Overall_Comfort, Overall_Dependabilty, Overall_Strength, ChassisLengthCM, "
             "Unit_Manu_Cost) VALUES (" + std::to_string(c.id) + ", 'C" + std::to_string(c.id) + "', " +
             std::to_string(c.company) + ", " + std::to_string(c.finished) + ", " + std::to_string(c.status) + ", " +
             std::to_string(c.overall) + ", " + std::to_string(c.built) + ", " + std::to_string(c.perf) + ", " +
             std::to_string(c.comfort) + ", " + std::to_string(c.dep) + ", " + std::to_string(c.strength) + ", " +
             std::to_string(c.length) + ", " + std::to_string(c.cost) + ")");
    }
};

}  // namespace

TEST_F(ChassisPicks, AChassisForATypeMustPassEveryFloor) {
    gd->computeYearFactors();  // the cost limits in the money of the year, not of 1899
    ASSERT_GT(gd->yearFactor(1.035f), 1.0f);
    CarTypeRecord type;
    type.Rating_Performance = type.Rating_Luxury = type.Rating_Dependability = type.Rating_Power = 0.5f;
    type.Rating_Safety = 0.7f;  // strength floors 40 * 0.5 = 20 and 40 * 0.7 = 28
    type.WealthIndex = 3;
    const long long limit3 = static_cast<long long>(gd->yearFactor(1.0225f) * 400.0f * 3.0f);
    const long long limit6 = static_cast<long long>(gd->yearFactor(1.035f) * 2500.0f);
    struct Case {
        const char* what;
        void (*change)(Chassis&);
        int wealth;
        bool found;
    } cases[] = {
        {"sound, recent, in range", [](Chassis&) {}, 3, true},
        {"strength 28 fails the safety floor", [](Chassis& c) { c.strength = 28; }, 3, false},
        {"performance 20 is not above 20", [](Chassis& c) { c.perf = 20; }, 3, false},
        {"comfort 20 is not above 20", [](Chassis& c) { c.comfort = 20; }, 3, false},
        {"dependability 20 is not above 20", [](Chassis& c) { c.dep = 20; }, 3, false},
        {"shortest length qualifies", [](Chassis& c) { c.length = 350; }, 3, true},
        {"shorter than the range", [](Chassis& c) { c.length = 349; }, 3, false},
        {"longer than the range", [](Chassis& c) { c.length = 401; }, 3, false},
        {"built y - 6", [](Chassis& c) { c.built = 1944; }, 3, false},
        {"built y - 5", [](Chassis& c) { c.built = 1945; }, 3, true},
        {"overall 40", [](Chassis& c) { c.overall = 40; }, 3, false},
        {"overall 41", [](Chassis& c) { c.overall = 41; }, 3, true},
        {"another company's", [](Chassis& c) { c.company = 3; }, 3, false},
        {"still in design", [](Chassis& c) { c.finished = 1; }, 3, false},
        {"retired", [](Chassis& c) { c.status = 0; }, 3, false},
        {"cost at the limit", [](Chassis&) {}, -3, false},
        {"cost below the rich limit", [](Chassis&) {}, 6, true},
        {"cost at the rich limit", [](Chassis&) {}, -6, false},
    };
    for (const auto& c : cases) {
        exec("DELETE FROM ChassisInfo");
        Chassis chassis;
        c.change(chassis);
        const int wealth = c.wealth < 0 ? -c.wealth : c.wealth;
        const long long limit = wealth == 6 ? limit6 : limit3;
        chassis.cost = c.wealth < 0 ? limit : limit - 1;
        add(chassis);
        type.WealthIndex = wealth;
        ChassisRecord record;
        EXPECT_EQ(gd->selectAIChassisCarDesign(record, 400, 350, type, 2), c.found) << c.what;
        EXPECT_EQ(record.Chassis_ID, c.found ? 1 : -1) << c.what;
    }
    // The power floor on its own: power 0.8 asks a strength above 40 x 0.8 = 32 (safety 0.5: 20).
    type.Rating_Power = 0.8f;
    type.Rating_Safety = 0.5f;
    type.WealthIndex = 3;
    for (auto [strength, found] : {std::pair{32.0, false}, {33.0, true}}) {
        exec("DELETE FROM ChassisInfo");
        Chassis chassis;
        chassis.strength = strength;
        add(chassis);
        ChassisRecord record;
        EXPECT_EQ(gd->selectAIChassisCarDesign(record, 400, 350, type, 2), found) << strength;
    }
    // A floor enters with six decimals: 40 x 0.33 is 13.2000008 in float, written 13.200001,
    // which a performance of 13.2000008 does not pass. The row found carries its modification year.
    type.Rating_Power = 0.5f;
    type.Rating_Performance = 0.33f;
    for (auto [performance, found] : {std::pair{"13.2000008", false}, {"13.2000011", true}}) {
        exec("DELETE FROM ChassisInfo");
        add(Chassis{});
        exec(std::string("UPDATE ChassisInfo SET ModYear = 1947, Overall_Performance = ") + performance);
        ChassisRecord record;
        EXPECT_EQ(gd->selectAIChassisCarDesign(record, 400, 350, type, 2), found) << performance;
        EXPECT_EQ(record.ModYear, found ? 1947 : 0) << performance;
    }
    std::vector<ChassisRecord> listed;
    ASSERT_TRUE(gd->retrieveChassisForCompanies(listed, 2, type, false));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().ModYear, 1947);
}

// The value term is V / cost x 5: wealth 3 gives V = (16 x 0.15 - 0.1) x 100 = 230, so a cost of 23
// is worth 50. Against a free chassis of 1960 (no value term), one built in 1900 scores 1950 and never
// leads over a noise of 0 to 9; one built in 1920 scores 1970 and always leads.
TEST_F(ChassisPicks, TheValueForCostTermIsFiveTimesTheRatio) {
    ASSERT_FLOAT_EQ(gd->yearFactor(1.02f), 1.0f);
    CarTypeRecord type;
    type.WealthIndex = 3;
    for (const auto& [built, first] : {std::pair{1900, 2LL}, std::pair{1920, 1LL}}) {
        exec("DELETE FROM ChassisInfo");
        Chassis valued;
        valued.built = built;
        valued.cost = 23;
        valued.overall = 5;
        Chassis free;
        free.id = 2;
        free.built = 1960;
        free.cost = 0;
        free.overall = 5;
        add(valued);
        add(free);
        for (int i = 0; i < 20; ++i) {
            std::vector<ChassisRecord> list;
            ASSERT_TRUE(gd->retrieveChassisForCompanies(list, 2, type, false));
            ASSERT_EQ(list.size(), 2u);
            EXPECT_EQ(list.front().Chassis_ID, first) << built;
        }
    }
}

// The recent list keeps chassis built after 1950 - 8 - the spread drawn for the call: one built
// in the year itself is left out, one a year later is kept, whatever the draw.
TEST_F(ChassisPicks, TheRecentListStartsAfterEightYearsAndTheDrawnSpread) {
    CarTypeRecord type;
    type.WealthIndex = 3;
    for (std::uint32_t seed : {3u, 9u, 21u, 40u}) {
        gd->random().seed(seed);
        RandomGenerator replay = gd->random();
        const int first = 1950 - 8 - static_cast<int>(replay.nextIntUpTo(5));
        exec("DELETE FROM ChassisInfo");
        Chassis out, in;
        out.built = first;
        in.id = 2;
        in.built = first + 1;
        add(out);
        add(in);
        std::vector<ChassisRecord> list;
        ASSERT_TRUE(gd->retrieveChassisForCompanies(list, 2, type, true));
        ASSERT_EQ(list.size(), 1u) << seed;
        EXPECT_EQ(list.front().Chassis_ID, 2) << seed;
    }
}

// A tenth of the overall rating counts in the order: a chassis of 1859 rated 1002.01 scores
// 1859 + 100.201 = 1959.201 and always leads one of 1950 rated 2 (1950.2) over a noise of 0 to 9;
// with an eleventh (1950.09) it would lead only about half the time.
TEST_F(ChassisPicks, ATenthOfTheOverallRatingCountsInTheOrder) {
    CarTypeRecord type;  // no rating weights; both cost the same, so the value terms cancel
    type.WealthIndex = 3;
    Chassis old, recent;
    old.built = 1859;
    old.overall = 1002.01;
    recent.id = 2;
    recent.built = 1950;
    recent.overall = 2;
    add(old);
    add(recent);
    for (int i = 0; i < 20; ++i) {
        std::vector<ChassisRecord> list;
        ASSERT_TRUE(gd->retrieveChassisForCompanies(list, 2, type, false));
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list.front().Chassis_ID, 1);
    }
}

TEST_F(ChassisPicks, CompanyChassisAreListedBestFirst) {
    CarTypeRecord type;  // no rating weights: age, a tenth of Overall, value for cost and noise decide
    type.WealthIndex = 3;
    auto chassis = [](int id, int built, long long cost) {
        Chassis c;
        c.id = id;
        c.built = built;
        c.cost = cost;
        c.overall = 5;
        return c;
    };
    add(chassis(1, 1930, 0));  // free: no value term, not an error
    add(chassis(2, 1945, 0));
    add(chassis(3, 1850, 1));  // so cheap the value term is capped at 100: 1950 + noise
    Chassis other = chassis(4, 1949, 0);
    other.company = 3;
    add(other);
    for (bool recent : {false, true}) {
        gd->random().seed(9);
        std::vector<ChassisRecord> list;
        ASSERT_TRUE(gd->retrieveChassisForCompanies(list, 2, type, recent));
        std::vector<long long> ids;
        for (const auto& r : list) ids.push_back(r.Chassis_ID);
        // Recent means built after y - 8 - (0..5): 1945 always is, 1930 and 1850 never are.
        const std::vector<long long> expected = recent ? std::vector<long long>{2} : std::vector<long long>{3, 2, 1};
        EXPECT_EQ(ids, expected) << recent;
        EXPECT_EQ(list.front().listIndex, 1);
        EXPECT_EQ(list.back().listIndex, static_cast<int>(list.size()));
        const auto after = gd->random().nextInt();
        gd->random().seed(9);
        gd->random().nextIntUpTo(5);
        EXPECT_EQ(after, gd->random().nextInt()) << "one draw whatever the flag";
    }
}
