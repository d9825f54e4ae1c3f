// A rival's search for another company's component: the offers it may take, its own copy
// found again, the buyer's own engines left out, and platform sharing within its group.
#include <cmath>
#include <functional>

#include "data/testing/CatalogueFixture.h"

namespace {

class RivalDesignPurchases : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        company(1, "Buyer", 1), company(2, "Seller", 1), company(3, "Parent", 1);
        exec("UPDATE CompanyList SET ACTIVE = 1, STOCKS_ISSUED = 1000");
        // Offers priced far below the market average, so the drawn limit lets them through.
        gd->averageComponentPrices[0] = gd->averageComponentPrices[3] = gd->averageComponentPrices[6] = 100000;
        gd->averageComponentPrices[1] = gd->averageComponentPrices[4] = gd->averageComponentPrices[7] = 100000;
        gd->averageComponentPrices[2] = gd->averageComponentPrices[5] = gd->averageComponentPrices[8] = 100000;
        gd->computeYearFactors();
    }
    void engine(int id, int company, int overall, int sellcost, int year = 1948) {
        exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, overallRating, yearbuilt, sellcost, ForSaleFee, "
             "length, width, hp, unitcost, finDate, engineFuelEco, enginePower, engineReliability, Rating_Smooth) VALUES (" +
             std::to_string(id) + ", " + std::to_string(company) + ", 1, " + std::to_string(overall) + ", " +
             std::to_string(year) + ", " + std::to_string(sellcost) + ", 10, 50, 50, 100, 10, 0, 50, 50, 50, 50)");
    }
    CarTypeRecord type() {
        CarTypeRecord t;
        t.Rating_Power = 0.1f, t.WealthIndex = 6;
        return t;
    }
};

}  // namespace

TEST_F(RivalDesignPurchases, EngineLicenceTakesTheBestOfferOfAnotherCompany) {
    engine(1, 1, 90, 50);   // the buyer's own: never taken
    engine(2, 2, 60, 50);   // another company's offer
    engine(3, 2, 20, 50);   // rated too low
    engine(4, 2, 90, 0);    // not offered
    engine(5, 2, 90, 50, 1940);  // too old (seven-year window)
    EngineRecord e = gd->AIBuyEngineDesign(100, 100, type(), 1, true, false);
    EXPECT_EQ(e.Engine_ID, 2);
    EXPECT_EQ(e.yearbuilt, 1948);
    // Once the buyer holds a licensed copy, that copy comes back with its year negated.
    engine(6, 1, 60, 0);
    exec("UPDATE EngineInfo SET RoyalityModel = 2 WHERE Engine_ID = 6");
    e = gd->AIBuyEngineDesign(100, 100, type(), 1, true, false);
    EXPECT_EQ(e.Engine_ID, 6);
    EXPECT_EQ(e.yearbuilt, -1948);
    // A copy no longer in use (Status 0) is not held: the offer itself comes back.
    exec("UPDATE EngineInfo SET Status = 0 WHERE Engine_ID = 6");
    e = gd->AIBuyEngineDesign(100, 100, type(), 1, true, false);
    EXPECT_EQ(e.Engine_ID, 2);
    EXPECT_EQ(e.yearbuilt, 1948);
    // A bay too small for every offer finds nothing.
    EXPECT_EQ(gd->AIBuyEngineDesign(40, 100, type(), 1, true, false).Engine_ID, -1);
}

TEST_F(RivalDesignPurchases, PlatformSharingStaysWithinTheGroup) {
    engine(2, 2, 60, 0);
    engine(3, 3, 60, 0);
    EXPECT_EQ(gd->AIBuyEngineDesign(100, 100, type(), 1, false, true).Engine_ID, -1);  // no linked company
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares) VALUES (3, 1, 600)");
    EXPECT_EQ(gd->AIBuyEngineDesign(100, 100, type(), 1, false, true).Engine_ID, 3);
}

TEST_F(RivalDesignPurchases, EachKindKeepsToItsYearWindow) {
    // In 1950 a bought design must be newer than 1950 - 10 (chassis), 1950 - 7 (engine) or 1950 - 5
    // (gearbox); platform sharing takes designs newer than 1950 - 5. A better design just too old
    // stands beside a worse one just young enough (ratings 30 apart beat the random term of 14 or 19).
    gd->currentYear = 1950;
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Overall, YearBuilt, RebadgeSellPrice, ChassisLengthCM) "
         "VALUES (1, 2, 1, 90, 1940, 10, 120), (2, 2, 1, 60, 1941, 10, 120)");
    EXPECT_EQ(gd->AIBuyChassisDesign(CarTypeRecord{}, 1, false, false).Chassis_ID, 2);
    engine(1, 2, 90, 50, 1943);
    engine(2, 2, 60, 50, 1944);
    EXPECT_EQ(gd->AIBuyEngineDesign(100, 100, type(), 1, true, false).Engine_ID, 2);
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, OverallRating, YearBuilt, RebadgeSellPrice) VALUES "
         "(1, 2, 1, 90, 1945, 10), (2, 2, 1, 60, 1946, 10)");
    EXPECT_EQ(gd->AIBuyGearboxDesign(CarTypeRecord{}, 1, false, false).Gearbox_ID, 2);
    // Platform sharing takes the lowest rating: 40 of 1945 is too old, 80 of 1946 is taken.
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares) VALUES (3, 1, 600)");
    engine(3, 3, 40, 0, 1945);
    engine(4, 3, 80, 0, 1946);
    EXPECT_EQ(gd->AIBuyEngineDesign(100, 100, type(), 1, false, true).Engine_ID, 4);
}

// A purchase needs a unit price above 0: a gearbox rated 90 at 0 is not for sale, one rated 60 at 1 is.
TEST_F(RivalDesignPurchases, APurchaseNeedsAUnitPriceAboveNothing) {
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, OverallRating, YearBuilt, RebadgeSellPrice) VALUES "
         "(1, 2, 1, 90, 1948, 0), (2, 2, 1, 60, 1948, 1)");
    EXPECT_EQ(gd->AIBuyGearboxDesign(CarTypeRecord{}, 1, false, false).Gearbox_ID, 2);
}

TEST_F(RivalDesignPurchases, ChassisPurchaseKeepsToTheLengthWindow) {
    // A type with every weight 0: the window is 0 to 150, both ends excluded.
    for (int len : {150, 120})
        exec("INSERT INTO ChassisInfo (Company_ID, Status, Overall, YearBuilt, RebadgeSellPrice, ChassisLengthCM) "
             "VALUES (2, 1, 50, 1948, 10, " + std::to_string(len) + ")");
    const ChassisRecord c = gd->AIBuyChassisDesign(CarTypeRecord{}, 1, false, false);
    EXPECT_EQ(c.ChassisLengthCM, 120);
}

// An offer's rating decides give or take a random term of -14 to 14: a chassis, engine or gearbox
// rated 29 above another is always taken before it, however the terms fall (with a wider term it
// would lose about once in a thousand searches). The price limit is drawn alike for every search.
TEST_F(RivalDesignPurchases, AnOfferRated29AboveAnotherIsAlwaysTakenFirst) {
    for (const char* values : {"5, 2, 1, 51, 1948, 50, 10, 100", "4, 2, 1, 80, 1948, 50, 10, 100"})
        exec(std::string("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Overall, YearBuilt, Unit_Sell_Price, "
                         "ForSaleFee, ChassisLengthCM) VALUES (") + values + ")");
    engine(5, 2, 51, 50);
    engine(4, 2, 80, 50);
    for (const char* values : {"5, 2, 1, 51, 1948, 50, 10", "4, 2, 1, 80, 1948, 50, 10"})
        exec(std::string("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, OverallRating, YearBuilt, Sell_Price, "
                         "ForSaleFee) VALUES (") + values + ")");
    RandomGenerator twin;
    twin.seed(11);
    ASSERT_GT(static_cast<float>(twin.nextNormal(100000, 0.35 * 100000)), 50.0f) << "both offers are within the limit";
    const struct {
        const char* kind;
        std::function<std::int64_t()> search;
    } kinds[] = {
        {"chassis", [&] { return std::int64_t(gd->AIBuyChassisDesign(CarTypeRecord{}, 1, true, false).Chassis_ID); }},
        {"engine", [&] { return std::int64_t(gd->AIBuyEngineDesign(100, 100, type(), 1, true, false).Engine_ID); }},
        {"gearbox", [&] { return std::int64_t(gd->AIBuyGearboxDesign(CarTypeRecord{}, 1, true, false).Gearbox_ID); }},
    };
    const int searches = 40000;
    for (const auto& k : kinds) {
        int higher = 0;
        for (int i = 0; i < searches; ++i) {
            gd->random().seed(11);
            higher += k.search() == 4;
        }
        EXPECT_EQ(higher, searches) << k.kind;
    }
}

// Sharing within the group takes the lowest rating give or take a random term of -19 to 19: a
// chassis, engine or gearbox rated 39 below another of the group is always shared first. With a
// term of -20 to 20 it would lose on 3 of the 41 x 41 pairs of terms, about once in 560 searches:
// 40 above, or a tie at 39 above, which goes to the other design's lower id.
TEST_F(RivalDesignPurchases, GroupSharingTakesADesignRated39BelowAnotherFirst) {
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares) VALUES (3, 1, 600)");
    for (const char* values : {"4, 3, 1, 75", "5, 3, 1, 36"})
        exec(std::string("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Overall, YearBuilt, ChassisLengthCM, "
                         "Overall_Performance, Overall_Comfort, Overall_Dependabilty, StaticOverallStrength, "
                         "Finished_Turns) VALUES (") + values + ", 1948, 100, 1, 1, 1, 1, 0)");
    engine(4, 3, 65, 0);
    engine(5, 3, 26, 0);
    for (const char* values : {"4, 3, 1, 75", "5, 3, 1, 36"})
        exec(std::string("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, OverallRating, YearBuilt, "
                         "PerformanceRating, PowerRating, ReliabiltyRating, ComfortRating, Completion_Date) VALUES (") +
             values + ", 1948, 1, 1, 1, 1, 0)");
    const struct {
        const char* kind;
        std::function<std::int64_t()> search;
    } kinds[] = {
        {"chassis", [&] { return std::int64_t(gd->AIBuyChassisDesign(CarTypeRecord{}, 1, false, true).Chassis_ID); }},
        {"engine", [&] { return std::int64_t(gd->AIBuyEngineDesign(100, 100, type(), 1, false, true).Engine_ID); }},
        {"gearbox", [&] { return std::int64_t(gd->AIBuyGearboxDesign(CarTypeRecord{}, 1, false, true).Gearbox_ID); }},
    };
    const int searches = 40000;
    for (const auto& k : kinds) {
        int lower = 0;
        for (int i = 0; i < searches; ++i) lower += k.search() == 5;
        EXPECT_EQ(lower, searches) << k.kind;
    }
}

TEST_F(RivalDesignPurchases, ChassisPurchaseLengthWindowFollowsTheTypesWeights) {
    // Performance 0.5, cargo 0.25, power 0.125, safety 0.5: the window runs from 200 x 0.5 + 250 x
    // 0.25 + 200 x 0.125 + 125 x 0.5 = 250 to 400 x 0.5 + 500 x 0.25 + 400 x 0.125 +
    // 250 x 0.5 + 150 = 650, both ends excluded. Every weight 1, so that each factor counts whole:
    // 200 + 250 + 200 + 125 = 775 to 400 + 500 + 400 + 250 + 150 = 1,700.
    const struct {
        float performance, cargo, power, safety;
        int length;
        bool found;
    } rows[] = {{0.5f, 0.25f, 0.125f, 0.5f, 250, false}, {0.5f, 0.25f, 0.125f, 0.5f, 251, true},
                {0.5f, 0.25f, 0.125f, 0.5f, 649, true},  {0.5f, 0.25f, 0.125f, 0.5f, 650, false},
                {1.0f, 1.0f, 1.0f, 1.0f, 775, false},     {1.0f, 1.0f, 1.0f, 1.0f, 776, true},
                {1.0f, 1.0f, 1.0f, 1.0f, 1699, true},     {1.0f, 1.0f, 1.0f, 1.0f, 1700, false}};
    for (const auto& r : rows) {
        CarTypeRecord t;
        t.Rating_Performance = r.performance, t.Cargo = r.cargo, t.Rating_Power = r.power, t.Rating_Safety = r.safety;
        exec("DELETE FROM ChassisInfo");
        exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Overall, YearBuilt, RebadgeSellPrice, "
             "ChassisLengthCM) VALUES (4, 2, 1, 50, 1948, 10, " + std::to_string(r.length) + ")");
        EXPECT_EQ(gd->AIBuyChassisDesign(t, 1, false, false).Chassis_ID, r.found ? 4 : -1)
            << "weights " << r.performance << " " << r.cargo << " " << r.power << " " << r.safety << ", length "
            << r.length;
    }
}

// Sharing within the group asks each rating above its share of the type's: performance 0.5,
// luxury 0.25, dependability 0.75, power 0.125, fuel 0.375 (cargo 0.25, safety 0.5: the chassis
// is shorter than 650). Chassis: performance, comfort, dependability and strength above 50 x
// 0.5 = 25, 12.5, 37.5 and 6.25; gearbox: performance, power, reliability and comfort above 60 x
// 0.5 = 30, 7.5, 45 and 15; engine: fuel economy, power, reliability and smoothness above
// 60 x 0.375 = 22.5, 7.5, 45 and 15, and horsepower above 0.125 / 0.4 x (1950 - 1895) = 17.1875.
// A design a little above every bar is shared; one at any bar, built five years ago, still in
// development (1 turn to go) or not in work (Status 0) is not.
TEST_F(RivalDesignPurchases, GroupSharingAsksEachRatingAboveItsShareOfTheType) {
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares) VALUES (3, 1, 600)");
    CarTypeRecord t;
    t.Rating_Performance = 0.5f, t.Rating_Luxury = 0.25f, t.Rating_Dependability = 0.75f, t.Rating_Power = 0.125f;
    t.Rating_Fuel = 0.375f, t.Cargo = 0.25f, t.Rating_Safety = 0.5f, t.WealthIndex = 6;
    const struct {
        const char* at;  // the column put on its bar, or none
        bool shared;
    } chassisRows[] = {{"", true}, {"Overall_Performance = 25", false}, {"Overall_Comfort = 12.5", false},
                       {"Overall_Dependabilty = 37.5", false}, {"StaticOverallStrength = 6.25", false},
                       {"ChassisLengthCM = 650", false}, {"YearBuilt = 1945", false}, {"Overall = 35", false},
                       {"Overall = 36", true}, {"Finished_Turns = 1", false}, {"Status = 0", false}},
      gearboxRows[] = {{"", true}, {"PerformanceRating = 30", false}, {"PowerRating = 7.5", false},
                       {"ReliabiltyRating = 45", false}, {"ComfortRating = 15", false}, {"YearBuilt = 1945", false},
                       {"OverallRating = 35", false}, {"OverallRating = 36", true}, {"Completion_Date = 1", false},
                       {"Status = 0", false}},
      engineRows[] = {{"", true}, {"engineFuelEco = 22.5", false}, {"enginePower = 7.5", false},
                      {"engineReliability = 45", false}, {"Rating_Smooth = 15", false}, {"hp = 17.1875", false},
                      {"yearbuilt = 1945", false}, {"overallRating = 25", false}, {"overallRating = 26", true},
                      {"finDate = 1", false}, {"Status = 0", false}};
    for (const auto& row : chassisRows) {
        exec("DELETE FROM ChassisInfo");
        exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Overall, YearBuilt, ChassisLengthCM, "
             "Overall_Performance, Overall_Comfort, Overall_Dependabilty, StaticOverallStrength, Finished_Turns) VALUES "
             "(4, 3, 1, 50, 1948, 649, 25.5, 13, 38, 6.5, 0)");
        if (*row.at) exec(std::string("UPDATE ChassisInfo SET ") + row.at);
        EXPECT_EQ(gd->AIBuyChassisDesign(t, 1, false, true).Chassis_ID, row.shared ? 4 : -1) << "chassis " << row.at;
    }
    for (const auto& row : gearboxRows) {
        exec("DELETE FROM GearboxInfo");
        exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, OverallRating, YearBuilt, PerformanceRating, "
             "PowerRating, ReliabiltyRating, ComfortRating, Completion_Date) VALUES (5, 3, 1, 50, 1948, 30.5, 8, 45.5, "
             "15.5, 0)");
        if (*row.at) exec(std::string("UPDATE GearboxInfo SET ") + row.at);
        EXPECT_EQ(gd->AIBuyGearboxDesign(t, 1, false, true).Gearbox_ID, row.shared ? 5 : -1) << "gearbox " << row.at;
    }
    for (const auto& row : engineRows) {
        exec("DELETE FROM EngineInfo");
        exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, overallRating, yearbuilt, length, width, hp, "
             "unitcost, finDate, engineFuelEco, enginePower, engineReliability, Rating_Smooth) VALUES (6, 3, 1, 50, 1948, "
             "50, 50, 17.5, 10, 0, 23, 8, 45.5, 15.5)");
        if (*row.at) exec(std::string("UPDATE EngineInfo SET ") + row.at);
        EXPECT_EQ(gd->AIBuyEngineDesign(100, 100, t, 1, false, true).Engine_ID, row.shared ? 6 : -1) << "engine " << row.at;
    }
}

TEST_F(RivalDesignPurchases, EngineSearchKeepsToTheCostCapAndHorsepowerFloor) {
    // 1950 with the year factors pinned: base 1.035 at 2, base 1.0225 at 1.5. Cost cap: wealth 6 or
    // more 2500 x 2 = 5000; below 6, 500 x 1.5 x wealth (5: 3750). Horsepower floor at a power
    // weight of 0.5: 0.5 / 0.4 x (1950 - 1896) = 67.5 for a licence or purchase, and
    // x (1950 - 1895) = 68.75 for platform sharing. One offer per row, taken or not.
    gd->yearFactor1_035 = 2.0f, gd->yearFactor1_0225 = 1.5f;
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares) VALUES (2, 1, 600)");
    struct Row {
        bool group;
        int wealth, hp, unitcost;
        bool taken;
    };
    const Row rows[] = {
        {false, 6, 100, 4999, true}, {false, 6, 100, 5000, false}, {false, 5, 100, 3749, true},
        {false, 5, 100, 3750, false}, {false, 4, 100, 2999, true}, {false, 4, 100, 3000, false},
        {false, 6, 68, 10, true},     {false, 6, 67, 10, false},   {true, 6, 69, 4999, true},
        {true, 6, 68, 10, false},     {true, 5, 100, 3750, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.group) + " wealth " + std::to_string(r.wealth) + " hp " + std::to_string(r.hp) +
                     " unit cost " + std::to_string(r.unitcost));
        exec("DELETE FROM EngineInfo");
        engine(2, 2, 60, 50);
        exec("UPDATE EngineInfo SET hp = " + std::to_string(r.hp) + ", unitcost = " + std::to_string(r.unitcost));
        CarTypeRecord t;
        t.Rating_Power = 0.5f, t.WealthIndex = r.wealth;
        EXPECT_EQ(gd->AIBuyEngineDesign(100, 100, t, 1, true, r.group).Engine_ID, r.taken ? 2 : -1);
    }
}

// An engine bought, licensed or shared must be shorter and narrower than the bay (50 by 60 here):
// 49 by 59 fits, 50 long or 60 wide does not.
TEST_F(RivalDesignPurchases, AnEngineMustBeShorterAndNarrowerThanTheBay) {
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares) VALUES (2, 1, 600)");
    struct Row {
        bool group;
        int length, width;
        bool taken;
    } rows[] = {{false, 49, 59, true}, {false, 50, 59, false}, {false, 49, 60, false},
                {true, 49, 59, true},  {true, 50, 59, false},  {true, 49, 60, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.group) + " " + std::to_string(r.length) + " x " + std::to_string(r.width));
        exec("DELETE FROM EngineInfo");
        engine(2, 2, 60, 50);
        exec("UPDATE EngineInfo SET length = " + std::to_string(r.length) + ", width = " + std::to_string(r.width));
        EXPECT_EQ(gd->AIBuyEngineDesign(50, 60, type(), 1, true, r.group).Engine_ID, r.taken ? 2 : -1);
    }
}

TEST_F(RivalDesignPurchases, OffersSplitAtTheDrawnPriceLimitAndThreeTimesTheAverageFee) {
    // The limit is drawn around the kind's average with a spread of 0.35 of it: replayed from a twin
    // generator, an offer a unit below it is taken and one a unit above is not. A licence's fee must
    // stay below 3 x the average fee (3 x 20000 = 60000).
    gd->averageComponentPrices[3] = 40000;  // engine royalty
    gd->averageComponentPrices[4] = 20000;  // engine fee
    gd->averageComponentPrices[8] = 70000;  // gearbox unit price
    auto limit = [](double average) {
        RandomGenerator twin;
        twin.seed(11);
        return static_cast<float>(twin.nextNormal(average, 0.35 * average));
    };
    const float royaltyLimit = limit(40000), unitLimit = limit(70000);
    ASSERT_NE(royaltyLimit, std::floor(royaltyLimit));
    ASSERT_NE(unitLimit, std::floor(unitLimit));
    struct Row {
        int royalty, fee;
        bool taken;
    };
    const Row rows[] = {{int(std::floor(royaltyLimit)), 59999, true},
                        {int(std::floor(royaltyLimit)) + 1, 59999, false},
                        {int(std::floor(royaltyLimit)), 60000, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE("royalty " + std::to_string(r.royalty) + " fee " + std::to_string(r.fee));
        exec("DELETE FROM EngineInfo");
        engine(2, 2, 60, r.royalty);
        exec("UPDATE EngineInfo SET ForSaleFee = " + std::to_string(r.fee));
        gd->random().seed(11);
        EXPECT_EQ(gd->AIBuyEngineDesign(100, 100, type(), 1, true, false).Engine_ID, r.taken ? 2 : -1);
    }
    // Offers need a rating above 25 and a design in production (status above 0).
    struct Offer {
        int rating, status;
        bool taken;
    };
    for (const Offer& o : {Offer{25, 1, false}, Offer{26, 1, true}, Offer{26, 0, false}}) {
        exec("DELETE FROM EngineInfo");
        engine(2, 2, o.rating, int(std::floor(royaltyLimit)));
        exec("UPDATE EngineInfo SET Status = " + std::to_string(o.status));
        gd->random().seed(11);
        EXPECT_EQ(gd->AIBuyEngineDesign(100, 100, type(), 1, true, false).Engine_ID, o.taken ? 2 : -1)
            << o.rating << " status " << o.status;
    }
    // Around an average of 40,000,000 every single-precision limit is a whole number (above 2^24): an
    // offer at the limit itself is not below it and stays, one a unit under it is taken.
    const float wholeLimit = limit(40000000);
    ASSERT_GT(wholeLimit, 16777216.0f);
    ASSERT_EQ(wholeLimit, std::floor(wholeLimit));
    const struct {
        int average;
        std::int64_t price;
        bool taken;
    } unitRows[] = {{70000, std::int64_t(std::floor(unitLimit)), true},
                    {70000, std::int64_t(std::floor(unitLimit)) + 1, false},
                    {40000000, std::int64_t(wholeLimit) - 1, true},
                    {40000000, std::int64_t(wholeLimit), false}};
    for (const auto& r : unitRows) {
        SCOPED_TRACE("average " + std::to_string(r.average) + " price " + std::to_string(r.price));
        gd->averageComponentPrices[8] = r.average;
        exec("DELETE FROM GearboxInfo");
        exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, OverallRating, YearBuilt, RebadgeSellPrice) "
             "VALUES (5, 2, 1, 60, 1948, " + std::to_string(r.price) + ")");
        gd->random().seed(11);
        EXPECT_EQ(gd->AIBuyGearboxDesign(CarTypeRecord{}, 1, false, false).Gearbox_ID, r.taken ? 5 : -1);
    }
}

namespace {

class RivalVehicleLicence : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        company(1, "Buyer's Motors", 1), company(2, "Seller", 1);
        exec("UPDATE CompanyList SET ACTIVE = 1, OWNER_ID = ID, FUNDS_ONHAND = 100000, COST_TURN_RND = 0, "
             "INCOME_DESIGN = 0");
        exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, BaseName, Trim, CarType, Status, Completion_Time, "
             "CarTypeRating, unitcost, sellprice, ForSaleFee, RebadgeSellPrice, Rating_Overall) VALUES "
             "(57, 2, 'Arrow', 'Arrow', 'Seller', 'Sedan', 1, 0, 50, 4000, 600, 20000, 9000, 61)");
        gd->averageVehiclePrices["Sedan"] = {100000, 100000, 100000};
    }
    std::string row(const std::string& columns, const std::string& where) {
        return value("SELECT " + columns + " FROM " + where);
    }
};

}  // namespace

TEST_F(RivalVehicleLicence, LicenceMovesTheFeeAndMakesARoyaltyCopy) {
    const std::int64_t id = gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, true, 0, false);
    ASSERT_GT(id, 0);
    const std::string copy = std::to_string(id);
    EXPECT_EQ(row("Company_ID || '/' || unitcost || '/' || RoyalityComp || '/' || RoyalityPayment || '/' || "
                  "RoyalityModel || '/' || Rating_Overall || '/' || Trim",
                  "CarInfo WHERE Car_ID = " + copy),
              "1/4600/2/600/57/61/Buyer's Motors");
    EXPECT_EQ(row("FUNDS_ONHAND || '/' || COST_TURN_RND", "CompanyList WHERE ID = 1"), "80000/20000");
    EXPECT_EQ(row("FUNDS_ONHAND || '/' || INCOME_DESIGN", "CompanyList WHERE ID = 2"), "120000/20000");
    // Design 57 is never taken again, by any mode.
    EXPECT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, true, 0, false), -1);
    EXPECT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, false, 30, false), -1);
}

TEST_F(RivalVehicleLicence, ACopyThatCannotBeMadeTakesNoFee) {
    exec("CREATE TRIGGER refuse BEFORE INSERT ON CarInfo BEGIN SELECT RAISE(ABORT, 'no room'); END");
    EXPECT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, true, 0, false), -1);
    EXPECT_EQ(row("FUNDS_ONHAND || '/' || COST_TURN_RND", "CompanyList WHERE ID = 1"), "100000/0");
    EXPECT_EQ(row("FUNDS_ONHAND || '/' || INCOME_DESIGN", "CompanyList WHERE ID = 2"), "100000/0");
    EXPECT_EQ(row("COUNT(*)", "CarInfo"), "1");
}

// A deal that fails after the copy is made is undone whole: a licence whose copy cannot be marked,
// a purchase whose supply contract cannot be written. No copy, no fee, no contract; the failure is
// logged and nothing is returned.
TEST_F(RivalVehicleLicence, ADealThatFailsAfterTheCopyLeavesNothing) {
    const struct {
        const char* what;
        bool licence;
        const char* damage;
    } rows[] = {
        {"a licence whose copy cannot be marked", true,
         "CREATE TRIGGER refuseMark BEFORE UPDATE OF RoyalityModel ON CarInfo BEGIN SELECT RAISE(ABORT, 'locked'); END"},
        {"a purchase whose contract cannot be written", false,
         "CREATE TRIGGER refuseContract BEFORE INSERT ON ContractsGranted BEGIN SELECT RAISE(ABORT, 'locked'); END"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        log.clear();
        exec(r.damage);
        EXPECT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, r.licence, 24, false), -1);
        EXPECT_EQ(row("COUNT(*)", "CarInfo"), "1");
        EXPECT_EQ(row("COUNT(*)", "ContractsGranted"), "0");
        EXPECT_EQ(row("group_concat(FUNDS_ONHAND || '/' || COST_TURN_RND || '/' || INCOME_DESIGN)", "CompanyList"),
                  "100000/0/0,100000/0/0");
        EXPECT_TRUE(logged("Exception Occured aiLicenseCar."));
        exec("DROP TRIGGER IF EXISTS refuseMark");
        exec("DROP TRIGGER IF EXISTS refuseContract");
    }
}

TEST_F(RivalVehicleLicence, UnitPurchaseOpensASupplyContract) {
    // The seller's vehicle line: its production is idled, to be planned anew with the contract.
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction) VALUES (902, 2, 1, 1)");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines) VALUES (90, 2, 1, 902, "
         "57, 1)");
    const std::int64_t id = gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, false, 30, false);
    ASSERT_GT(id, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Company_ID = 2"), "0");
    const std::string copy = std::to_string(id);
    EXPECT_EQ(row("CompID || '/' || ProjectID || '/' || UnitID || '/' || UnitPrice || '/' || UnitsNeeded || '/' || "
                  "UnitsMovedMonth || '/' || UnitsNeededPerMonth || '/' || FailureFlags || '/' || CustomerName",
                  "ContractsGranted"),
              "2/-" + copy + "/57/9000/30/2/2/3/Buyer's Motors");
    EXPECT_EQ(row("unitcost || '/' || RebadgeBuyPrice || '/' || RebadgeBuyerPartID || '/' || RebadgeBuyFromCompID",
                  "CarInfo WHERE Car_ID = " + copy),
              "9000/9000/57/2");
    EXPECT_EQ(row("FUNDS_ONHAND", "CompanyList WHERE ID = 1"), "100000");  // no fee on a purchase
    // Design 57, held now as a bought-in copy, is never taken again, by any mode.
    EXPECT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, false, 30, false), -1);
    EXPECT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, true, 0, false), -1);
    EXPECT_EQ(row("COUNT(*)", "ContractsGranted"), "1");
}

// A rival buying units of the player's vehicle tells the player by a pop-up memo of priority 2
// dated the next month (December's in January of the next year), leaves the player's own lines
// in place, and with automatic production on has the player's production planned afresh.
TEST_F(RivalVehicleLicence, APurchaseFromThePlayerTellsThePlayerAndReplansItsProduction) {
    services->words[10819] = "{0} rebadges {1}";
    services->words[3480] = "{0} buys {1}";
    services->words[3481] = "{0} orders {1} {2} of {3}";
    services->words[761] = "vehicles";
    exec("UPDATE CarInfo SET Company_ID = 0 WHERE Car_ID = 57");
    exec("DELETE FROM GameInfo WHERE GameInfo_Varible = 'ClearAutoProduction'");
    exec("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('ClearAutoProduction', '0')");
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction) VALUES (901, 0, 1, 1)");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines) VALUES (91, 0, 1, 901, "
         "57, 1)");
    const struct {
        int month;
        bool autoProduce;
        const char* memo;   // Type | Headline | Body | Turn | Year | CompanyID | Priority | Achievement
        const char* clear;  // ClearAutoProduction afterwards, from "0"
    } rows[] = {
        {6, true, "2|Buyer's Motors buys vehicles|Buyer's Motors orders 1,200 vehicles of Arrow|7|1950|0|2|0", "1"},
        {12, false, "2|Buyer's Motors buys vehicles|Buyer's Motors orders 1,200 vehicles of Arrow|1|1951|0|2|0", "0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("month " + std::to_string(r.month) + (r.autoProduce ? ", automatic production" : ""));
        exec("DELETE FROM CarInfo WHERE Car_ID != 57");
        exec("DELETE FROM ContractsGranted");
        exec("DELETE FROM Memos");
        gd->writeGameInfo("ClearAutoProduction", "0");
        gd->autoProduce = r.autoProduce;
        gd->currentTurn = r.month;
        gd->newMemoFlag = false;
        ASSERT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, false, 1200, false), 58);
        EXPECT_EQ(row("CompID || '/' || ProjectID || '/' || ProjectName || '/' || CustomerName || '/' || UnitID || '/' || "
                      "RequestType || '/' || UnitPrice || '/' || UnitsNeeded || '/' || UnitsNeededPerMonth || '/' || "
                      "FailureFlags || '/' || FleetType",
                      "ContractsGranted"),
                  "0/-58/Buyer's Motors rebadges Arrow/Buyer's Motors/57/1/9000/1200/100/3/2");
        EXPECT_EQ(row("group_concat(Type || '|' || Headline || '|' || Body || '|' || Turn || '|' || Year || '|' || "
                      "CompanyID || '|' || Priority || '|' || Achievement)",
                      "Memos"),
                  r.memo);
        EXPECT_TRUE(gd->newMemoFlag) << "the memo pops up";
        EXPECT_EQ(row("GameInfo_Data", "GameInfo WHERE GameInfo_Varible = 'ClearAutoProduction'"), r.clear);
        EXPECT_EQ(row("COUNT(*)", "CarManufactor WHERE Company_ID = 0"), "1") << "the player's line stays";
    }
    gd->autoProduce = false;
}

// A purchase is delivered over a year: a twelfth of the units a month, at least one.
TEST_F(RivalVehicleLicence, APurchasesMonthlyShareIsATwelfthOfItsUnits) {
    for (auto [units, monthly] : {std::pair{24, 2}, {23, 1}, {36, 3}, {35, 2}, {11, 1}}) {
        exec("DELETE FROM CarInfo WHERE Car_ID != 57");
        exec("DELETE FROM ContractsGranted");
        ASSERT_GT(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, false, units, false), 0) << units;
        EXPECT_EQ(row("UnitsNeeded || '/' || UnitsMovedMonth || '/' || UnitsNeededPerMonth", "ContractsGranted"),
                  std::to_string(units) + "/" + std::to_string(monthly) + "/" + std::to_string(monthly))
            << units;
    }
}

// Platform sharing takes a design of a company the buyer holds a majority of (600 of 1,000 shares):
// one rated above 35, developed, that is not itself a copy, with or without averages for its type. The fee moves
// as for a licence and the copy costs unitcost + sellprice (4,000 + 600), but it carries no royalty,
// only its source.
TEST_F(RivalVehicleLicence, PlatformSharingTakesALinkedCompanysOwnDesign) {
    exec("UPDATE CompanyList SET STOCKS_ISSUED = 1000 WHERE ID = 2");
    exec("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 1, 2, 600, 1)");
    const struct {
        const char* what;
        const char* source;  // the change to design 57
        bool taken;
        const char* type = "Sedan";
        int held = 600;  // of the seller's 1,000 shares
    } rows[] = {
        {"rated 36", "CarTypeRating = 36", true},
        {"rated 35", "CarTypeRating = 35", false},
        {"no averages for its type", "CarType = 'Truck'", true, "Truck"},
        {"itself shared", "ShareSource = 5", false},
        {"itself bought in", "RebadgeBuyFromCompID = 3", false},
        {"itself licensed", "RoyalityComp = 3", false},
        {"a month still to develop", "Completion_Time = 1", false},
        {"developed", "Completion_Time = -1", true},
        {"a company held at 500 of 1,000", "CarTypeRating = 50", false, "Sedan", 500},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        exec("DELETE FROM CarInfo WHERE Car_ID != 57");
        exec("UPDATE CarInfo SET CarType = 'Sedan', CarTypeRating = 50, ShareSource = -1, RebadgeBuyFromCompID = -1, "
             "RoyalityComp = -1, Completion_Time = 0 WHERE Car_ID = 57");
        exec(std::string("UPDATE CarInfo SET ") + r.source + " WHERE Car_ID = 57");
        exec("UPDATE CompanyList SET FUNDS_ONHAND = 100000, COST_TURN_RND = 0, INCOME_DESIGN = 0");
        exec("UPDATE StockOwnership SET Shares = " + std::to_string(r.held));
        const std::int64_t id = gd->aiLicenseCar(1, r.type, CarTypeRecord{}, true, 0, true);
        if (!r.taken) {
            EXPECT_EQ(id, -1);
            EXPECT_EQ(row("FUNDS_ONHAND", "CompanyList WHERE ID = 1"), "100000");
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_EQ(row("Company_ID || '/' || unitcost || '/' || RoyalityComp || '/' || RoyalityPayment || '/' || "
                      "RoyalityModel || '/' || ShareSource",
                      "CarInfo WHERE Car_ID = " + std::to_string(id)),
                  "1/4600/-1/-1/-1/57");
        EXPECT_EQ(row("FUNDS_ONHAND || '/' || COST_TURN_RND", "CompanyList WHERE ID = 1"), "80000/20000");
        EXPECT_EQ(row("FUNDS_ONHAND || '/' || INCOME_DESIGN", "CompanyList WHERE ID = 2"), "120000/20000");
    }
}

// A rival that shares or licenses the player's vehicle tells the player by a pop-up memo of
// priority 2 dated the next month: the share names the design and the shared-platform word, the
// licence the design and its royalty with thousands separators.
TEST_F(RivalVehicleLicence, AShareOrALicenceOfThePlayersVehicleTellsThePlayer) {
    services->words[13786] = "{0} shares";
    services->words[13782] = "{0} shares {1} ({2})";
    services->words[10842] = "a platform";
    services->words[13788] = "{0} licenses";
    services->words[13787] = "{0} licenses {1} for {2}";
    company(0, "Player Motors", 1);
    exec("UPDATE CompanyList SET ACTIVE = 1, OWNER_ID = 0, STOCKS_ISSUED = 1000 WHERE ID = 0");
    // The buyer holds 600 of the player's 1,000 shares: the two are linked for platform sharing.
    exec("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 1, 0, 600, 1)");
    exec("UPDATE CarInfo SET Company_ID = 0, sellprice = 1600, ShareSource = -1, RebadgeBuyFromCompID = -1, "
         "RoyalityComp = -1 WHERE Car_ID = 57");
    const struct {
        const char* what;
        bool share;
        int month;
        const char* copy;  // unitcost / RoyalityComp / RoyalityPayment / RoyalityModel / ShareSource
        const char* memo;  // Type | Headline | Body | Turn | Year | CompanyID | Priority | Achievement
    } rows[] = {
        {"a share in June", true, 6, "5600/-1/-1/-1/57",
         "2|Buyer's Motors shares|Buyer's Motors shares Arrow (a platform)|7|1950|0|2|0"},
        {"a licence in December", false, 12, "5600/0/1600/57/-1",
         "2|Buyer's Motors licenses|Buyer's Motors licenses Arrow for 1,600|1|1951|0|2|0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        exec("DELETE FROM CarInfo WHERE Car_ID != 57");
        exec("DELETE FROM Memos");
        gd->currentTurn = r.month;
        gd->newMemoFlag = false;
        ASSERT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, true, 0, r.share), 58);
        EXPECT_EQ(row("unitcost || '/' || RoyalityComp || '/' || RoyalityPayment || '/' || RoyalityModel || '/' || "
                      "ShareSource",
                      "CarInfo WHERE Car_ID = 58"),
                  r.copy);
        EXPECT_EQ(row("group_concat(Type || '|' || Headline || '|' || Body || '|' || Turn || '|' || Year || '|' || "
                      "CompanyID || '|' || Priority || '|' || Achievement)",
                      "Memos"),
                  r.memo);
        EXPECT_TRUE(gd->newMemoFlag) << "the memo pops up";
    }
}

TEST_F(RivalVehicleLicence, NothingWithoutAMarqueOrPricesForTheType) {
    EXPECT_EQ(gd->aiLicenseCar(1, "Truck", CarTypeRecord{}, true, 0, false), -1);
    exec("UPDATE CompanyList SET ACTIVE = -1 WHERE ID = 1");
    EXPECT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, true, 0, false), -1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo"), "1");
    EXPECT_EQ(row("FUNDS_ONHAND", "CompanyList WHERE ID = 2"), "100000");
}

// A design's id is a number like any other, save the -1 that marks no design. A source stored as 0
// is licensed: its copy is stored as the largest id plus 1 = 1, costs 4,000 + 600 = 4,600 with the
// royalty of 600 to the seller, and the fee of 20,000 moves. The only offer stored as -1 (beside
// design 57, asking no royalty and so not on offer) is never taken: no copy, no fee.
TEST_F(RivalVehicleLicence, ASourceStoredAs0IsLicensedAndAnOfferStoredAsMinus1NeverIs) {
    const struct {
        const char* what;
        const char* designs;  // Car_ID, Company_ID, ..., sellprice, ForSaleFee, RebadgeSellPrice, Rating_Overall
        std::int64_t result;
        const char* cars;   // every CarInfo row afterwards: Car_ID / Company_ID / unitcost / RoyalityComp /
                            // RoyalityPayment / RoyalityModel
        const char* buyer;  // FUNDS_ONHAND / COST_TURN_RND
    } rows[] = {
        {"a source stored as 0", "(0, 2, 'Arrow', 'Arrow', 'Seller', 'Sedan', 1, 0, 50, 4000, 600, 20000, 9000, 61)", 1,
         "0/2/4000/-1/0/-1,1/1/4600/2/600/0", "80000/20000"},
        {"the only offer stored as -1",
         "(-1, 2, 'Arrow', 'Arrow', 'Seller', 'Sedan', 1, 0, 50, 4000, 600, 20000, 9000, 61), "
         "(57, 2, 'Arrow', 'Arrow', 'Seller', 'Sedan', 1, 0, 50, 4000, 0, 20000, 9000, 61)",
         -1, "-1/2/4000/-1/0/-1,57/2/4000/-1/0/-1", "100000/0"},
    };
    RandomGenerator twin;
    twin.seed(11);
    ASSERT_GT(static_cast<float>(twin.nextNormal(100000, 0.35 * 100000)), 600.0f) << "the royalty is within the limit";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        exec("DELETE FROM CarInfo");
        exec(std::string("INSERT INTO CarInfo (Car_ID, Company_ID, Name, BaseName, Trim, CarType, Status, "
                         "Completion_Time, CarTypeRating, unitcost, sellprice, ForSaleFee, RebadgeSellPrice, "
                         "Rating_Overall) VALUES ") + r.designs);
        exec("UPDATE CompanyList SET FUNDS_ONHAND = 100000, COST_TURN_RND = 0, INCOME_DESIGN = 0");
        gd->random().seed(11);
        EXPECT_EQ(gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, true, 0, false), r.result);
        EXPECT_EQ(row("group_concat(Car_ID || '/' || Company_ID || '/' || unitcost || '/' || RoyalityComp || '/' || "
                      "RoyalityPayment || '/' || RoyalityModel)",
                      "(SELECT * FROM CarInfo ORDER BY Car_ID)"),
                  r.cars);
        EXPECT_EQ(row("FUNDS_ONHAND || '/' || COST_TURN_RND", "CompanyList WHERE ID = 1"), r.buyer);
    }
}

TEST_F(RivalVehicleLicence, SourcesSplitAtTheDrawnPriceLimitAndThreeTimesTheAverageFee) {
    // Averages per type: royalty 1000, unit price 10000, fee 8000; the fee must stay below
    // 3 x 8000 = 24000, the price below a limit drawn around the average with a spread of 0.35 of it.
    gd->averageVehiclePrices["Sedan"] = {1000, 10000, 8000};
    auto limit = [](double average) {
        RandomGenerator twin;
        twin.seed(23);
        return static_cast<float>(twin.nextNormal(average, 0.35 * average));
    };
    const float royaltyLimit = limit(1000), unitLimit = limit(10000);
    ASSERT_NE(royaltyLimit, std::floor(royaltyLimit));
    ASSERT_NE(unitLimit, std::floor(unitLimit));
    const int royalty = int(std::floor(royaltyLimit)), unit = int(std::floor(unitLimit));
    struct Row {
        bool licence;
        int price, fee;
        bool taken;
    };
    const Row rows[] = {{true, royalty + 1, 23999, false}, {true, royalty, 24000, false},
                        {false, unit + 1, 0, false},       {false, unit, 0, true},
                        {true, royalty, 23999, true},      {true, 0, 23999, false},  // no royalty asked: not on offer
                        {false, 0, 0, false}};                                      // no unit price: not for sale
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.licence ? "licence" : "purchase") + " at " + std::to_string(r.price));
        exec(std::string("UPDATE CarInfo SET ") + (r.licence ? "sellprice" : "RebadgeSellPrice") + " = " +
             std::to_string(r.price) + ", ForSaleFee = " + std::to_string(r.fee) + " WHERE Car_ID = 57");
        gd->random().seed(23);
        const std::int64_t id = gd->aiLicenseCar(1, "Sedan", CarTypeRecord{}, r.licence, 12, false);
        EXPECT_EQ(id > 0, r.taken);
        exec("DELETE FROM CarInfo WHERE Car_ID != 57");
    }
}
