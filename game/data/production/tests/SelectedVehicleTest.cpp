// The warning under a factory's production controls and the quality change as shown.
#include <gtest/gtest.h>

#include "data/production/SelectedVehicle.h"

TEST(FactoryWarning, ConditionGovernmentWarContractAndMoraleEachNameTheirWordAndAmount) {
    // Amount = truncate(most a month x condition factor x government factor).
    struct Row {
        const char* name;
        int overall, maxOverall, government;
        bool war;
        int morale, word;
        std::int64_t amount;
    } rows[] = {
        // 50/100 = 0.5 worn, government 1: 1000 x 0.5 x 1.
        {"worn, ordinary government", 50, 100, 1, false, 100, 14953, 500},
        // 10/100 = 0.1 counts as 0.25: 1000 x 0.25.
        {"badly worn", 10, 100, 1, false, 100, 14953, 250},
        // 90/100 above 0.75 counts as 1, government 0 halves: 1000 x 1 x 0.5.
        {"unfriendly government", 90, 100, 0, false, 100, 14952, 500},
        {"hostile government", 90, 100, -1, false, 100, 14952, 0},  // x 0
        // A war fleet contract there lifts the government's limit; morale is what is left.
        {"war contract, good morale", 90, 100, 0, true, 100, 0, 500},
        {"war contract, low morale", 90, 100, 0, true, 74, 10995, 500},
        // 60/100 worn under government 0: 1000 x 0.6 x 0.5, war contract or not.
        {"worn and unfriendly", 60, 100, 0, true, 100, 14951, 300},
        {"low morale", 90, 100, 1, false, 74, 10995, 1000},
        {"morale 75 is enough", 90, 100, 1, false, 75, 0, 1000},
        // Exactly 0.75 is neither worn nor sound: only morale is looked at; 1000 x 0.75 x 0.5.
        {"three quarters", 75, 100, 0, false, 100, 0, 375},
        // On each side of 0.75 and of 0.25.
        {"just worn", 74, 100, 1, false, 100, 14953, 740},
        {"just sound", 76, 100, 1, false, 100, 0, 1000},
        {"just badly worn", 24, 100, 1, false, 100, 14953, 250},
        {"just not badly worn", 26, 100, 1, false, 100, 14953, 260},
        // No maximum: the condition reads 0, counted as 0.25.
        {"no maximum", 0, 0, 1, false, 100, 14953, 250},
    };
    for (const Row& r : rows) {
        const production::FactoryWarning w =
            production::factoryWarning(1000, r.overall, r.maxOverall, r.government, r.war, r.morale);
        EXPECT_EQ(w.word, r.word) << r.name;
        EXPECT_EQ(w.amount, r.amount) << r.name;
    }
}

TEST(FactoryWarning, QualityChangeCarriesItsSignAndAFallReadsAsOneHoweverSmall) {
    EXPECT_EQ(production::qualityChangeText(0.02f), "+0.02");
    EXPECT_EQ(production::qualityChangeText(0), "+0.00");
    // A zero with a minus sign is no fall.
    EXPECT_EQ(production::qualityChangeText(-0.0f), "+0.00");
    EXPECT_EQ(production::qualityChangeText(-0.004f), "-0.00");
    EXPECT_EQ(production::qualityChangeText(-0.25f), "-0.25");
}

TEST(ContractDemand, AContractComponentIsAskedByItsOwnDesign) {
    FactoryModCarItem row;
    row.carId = 7, row.engineId = 11, row.chassisId = 12, row.gearboxId = 13;
    EXPECT_EQ(production::contractKind(row), 0);
    EXPECT_EQ(production::contractDesign(row), 7);
    row.chassisContract = true;
    EXPECT_EQ(production::contractKind(row), 2);
    EXPECT_EQ(production::contractDesign(row), 12);
    row.chassisContract = false, row.gearboxContract = true;
    EXPECT_EQ(production::contractKind(row), 3);
    EXPECT_EQ(production::contractDesign(row), 13);
    row.gearboxContract = false, row.engineContract = true;
    EXPECT_EQ(production::contractKind(row), 1);
    EXPECT_EQ(production::contractDesign(row), 11);
}
