// The player's factory and branch figures in a city and the cost of reconditioning them all.
#include "base/FastPow.h"
#include "data/testing/MarketWorld.h"

namespace {

class FacilityValues : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->yearFactor1_012 = 1.25f;
        // Factory in city 1 built 1940 at 40 of 60 in every figure; branch in city 2 built 1940 at 0.8 of 1.0.
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, BuildYear, Finish_Turns, OverallVAL, "
            "EfficentcyVAL, QualityVAL, SpeedVAL, Max_OverallVAL, Max_EfficentcyVAL, Max_QualityVAL, Max_SpeedVAL) "
            "VALUES (20, 0, 1, 1940, 0.75, 40, 40, 40, 40, 60, 60, 60, 60), "
            "(21, 1, 3, 1900, 0, 1, 1, 1, 1, 90, 90, 90, 90)");
        branch(5, 0, 2);
        sql("UPDATE BranchInfo SET YearBuilt = 1940, Dealer_Resources = 0.8, Sales_Resources = 0.8, Personnal = 0.8, "
            "Sales_Efficiency = 0.8, Max_Dealer_Resources = 1, Max_Sales_Resources = 1, Max_Personnal = 1, "
            "Max_Sales_Efficiency = 1 WHERE Branch_ID = 5");
    }
};

TEST_F(FacilityValues, FiguresOfThePlayersFacilitiesInACity) {
    float a = -1, b = -1, c = -1, d = -1;
    int year = -1, finish = -1;
    gd->getPlayerFactoryMaxValuesInCity(a, b, c, d, year, "1", finish);
    EXPECT_EQ(std::vector<float>({a, b, c, d}), std::vector<float>({60, 60, 60, 60}));
    EXPECT_EQ(year, 1940);
    EXPECT_EQ(finish, 0) << "0.75 months left reads as 0";
    gd->getPlayerFactoryValuesInCity(a, b, c, d, "1");
    EXPECT_EQ(std::vector<float>({a, b, c, d}), std::vector<float>({40, 40, 40, 40}));
    c = d = -1;
    gd->getPlayerFactoryValuesInCity(a, b, c, d, "3");
    EXPECT_EQ(std::vector<float>({a, b, c, d}), std::vector<float>({0, 0, -1, -1})) << "a rival's factory";

    gd->getPlayerBranchMaxValuesInCity(a, b, c, d, year, "2");
    EXPECT_EQ(std::vector<float>({a, b, c, d}), std::vector<float>({100, 100, 100, 100}));
    gd->getPlayerBranchValuesInCity(a, b, c, d, "2");
    EXPECT_EQ(std::vector<float>({a, b, c, d}), std::vector<float>({80, 80, 80, 80}));
    a = b = c = d = -1;
    gd->getPlayerBranchValuesInCity(a, b, c, d, "1");
    EXPECT_EQ(std::vector<float>({a, b, c, d}), std::vector<float>({-1, -1, -1, -1}));
}

TEST_F(FacilityValues, ReconditioningEverythingCosts) {
    gd->currentYear = 1950;
    // Factories: D = 4 x 60 + 1 = 241, N = 4 x 40 + 1 = 161, a = |trunc(100 - 161 / 241 x 100)| = 33;
    // 1.05^(1950 - 1940 + 1) x 5000 x 33 + 0 + 1.25 x 15000.
    const auto factories = static_cast<std::int64_t>(fastPow(1.05f, 11.0f) * 5000.0f * 33.0f + 0.0f + 1.25f * 15000.0f);
    EXPECT_EQ(gd->retoolTotalCost(true), factories);
    // Values above their maxima count by how far they are off: N = 4 x 80 + 1 = 321, p = trunc(100 - 133.2) = -33.
    sql("UPDATE FactoryInfo SET OverallVAL = 80, EfficentcyVAL = 80, QualityVAL = 80, SpeedVAL = 80 WHERE Factory_ID = 20");
    EXPECT_EQ(gd->retoolTotalCost(true), factories);
    // Branches: D = 401, N = 321, a = trunc(100 - 80.05) = 19; 19 x (1950 - 1940 + 21) x 5 = 2945.
    EXPECT_EQ(gd->retoolTotalCost(false), 2945);
    // At the maxima nothing is added.
    sql("UPDATE FactoryInfo SET OverallVAL = 60, EfficentcyVAL = 60, QualityVAL = 60, SpeedVAL = 60; "
        "UPDATE BranchInfo SET Dealer_Resources = 1, Sales_Resources = 1, Personnal = 1, Sales_Efficiency = 1");
    EXPECT_EQ(gd->retoolTotalCost(true), 0);
    EXPECT_EQ(gd->retoolTotalCost(false), 0);
    // Maxima summing to -1 make D = 0, which counts as 100 percent behind:
    // 1.05^11 x 5000 x 100 + 15000 for the factory, 100 x 31 x 5 = 15500 for the branch.
    sql("UPDATE FactoryInfo SET Max_OverallVAL = -0.25, Max_EfficentcyVAL = -0.25, Max_QualityVAL = -0.25, "
        "Max_SpeedVAL = -0.25 WHERE Factory_ID = 20; UPDATE BranchInfo SET Max_Dealer_Resources = -0.0025, "
        "Max_Sales_Resources = -0.0025, Max_Personnal = -0.0025, Max_Sales_Efficiency = -0.0025");
    EXPECT_EQ(gd->retoolTotalCost(true),
              static_cast<std::int64_t>(fastPow(1.05f, 11.0f) * 5000.0f * 100.0f + 1.25f * 15000.0f));
    EXPECT_EQ(gd->retoolTotalCost(false), 15500);
    sql("DELETE FROM FactoryInfo WHERE Company_ID = 0");
    EXPECT_EQ(gd->retoolTotalCost(true), 0);
}

}  // namespace
