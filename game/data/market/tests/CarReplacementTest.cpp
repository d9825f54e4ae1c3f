// A car's price across the branches, taking it off sale, and replacing it by another design
// in branches, production lines and model limits, directly and through a delayed refit.
#include <cmath>

#include "base/FastPow.h"
#include "data/testing/MarketWorld.h"

namespace {

class CarReplacement : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        car(1, 0, 50, 100);
        car(2, 0, 60, 120);
        sql("UPDATE CarInfo SET manureq = 0.5, Wages = 33 WHERE Car_ID = 2");
        branch(1, 0, 1);
        branch(2, 0, 3);
        offer(1, 0, 1, 1, 1, 5000);
        offer(2, 0, 2, 3, 1, 6000);
        offer(3, 0, 1, 1, 2, 7000);  // the new car's own earlier offer
        sql("UPDATE CarDistro SET Sold_This_Month = 9, Possible_Sales = 8, Transport_Cost = 7");
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, QualityVAL, SpeedVAL, EfficentcyVAL, ToolYears, "
            "APMarqueLimit, APModelLimit) VALUES (5, 0, 1, 50, 40, 30, 1939, 1, '0,1,15'), (6, 1, 2, 50, 40, 30, 1939, "
            "1, '0,15')");
        line(1, 0, 5, 1, 1, 3);
        sql("UPDATE CarManufactor SET Lines = 2, Speed = 1.0");
        gd->difficultyDivisor = 20;
        gd->autoWage = gd->autoHire = false;  // the new line keeps the figures it is given
    }
    std::string offers() {
        return value("SELECT group_concat(Index_ID || ':' || Car_ID || ':' || CAST(SellPrice AS INTEGER)) FROM (SELECT "
                     "* FROM CarDistro ORDER BY Index_ID)");
    }
};

TEST_F(CarReplacement, PricesChangeInTheChosenCitiesAndFreeOffersGo) {
    struct Case {
        int kind, amount;
        float factor;
        const char* cities;
        const char* offers;
    } cases[] = {
        {3, -5000, 0, "1", "2:1:6000,3:2:7000"},        // city 1's offer reaches 0 and goes
        {3, -4999, 0, "1", "1:1:1,2:1:6000,3:2:7000"},  // a price of 1 is above 0 and stays
        {4, 0, 0.0001f, "1", "1:1:0,2:1:6000,3:2:7000"},  // so does half a dollar (shown cut to 0)
        {3, 500, 0, "", "1:1:5500,2:1:6500,3:2:7000"},  // every city
        {4, 0, 1.5f, "3", "1:1:5000,2:1:9000,3:2:7000"},
        {4, 0, 0.0f, "", "3:2:7000"},
        {3, 500, 0, "-1,3", "1:1:5000,2:1:6500,3:2:7000"},          // a district's list, led by -1
        {3, 500, 0, "-1", "1:1:5000,2:1:6000,3:2:7000"},            // -1 alone names no city
        {3, -9000, 0, "1) OR (1=1", "1:1:5000,2:1:6000,3:2:7000"},  // not city ids: refused
        {7, 100, 0, "", "1:1:5000,2:1:6000,3:2:7000"},              // no such kind
    };
    for (const Case& c : cases) {
        sql("UPDATE CarDistro SET SellPrice = 5000 WHERE Index_ID = 1; UPDATE CarDistro SET SellPrice = 6000 WHERE "
            "Index_ID = 2");
        if (value("SELECT COUNT(*) FROM CarDistro") != "3") {
            sql("DELETE FROM CarDistro");
            offer(1, 0, 1, 1, 1, 5000);
            offer(2, 0, 2, 3, 1, 6000);
            offer(3, 0, 1, 1, 2, 7000);
        }
        gd->changeCarPriceEverywhere(0, c.amount, c.factor, c.kind, "1", "Model1", c.cities);
        EXPECT_EQ(offers(), c.offers) << c.kind << " " << c.cities;
    }
    // Taking a car in production off sale keeps its stock.
    gd->changeCarPriceEverywhere(0, 0, 0, 2, "1", "Model1", "");
    EXPECT_EQ(offers(), "3:2:7000");
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor"), "3");
}

// An offer left at price 0 (a company-wide price change by 0 keeps offers) goes with the next
// price change of any car, also one whose city list names no city; a stop-selling does not
// touch it.
TEST_F(CarReplacement, OffersAtNoPriceGoWithEveryPriceChangeEvenOfNoCity) {
    const struct {
        int kind;
        const char* cities;
        const char* offers;
    } rows[] = {{3, "-1", "1:1:5000,2:1:6000"}, {4, "-1", "1:1:5000,2:1:6000"}, {3, "", "1:1:5100,2:1:6100"}};
    for (const auto& row : rows) {
        sql("DELETE FROM CarDistro");
        offer(1, 0, 1, 1, 1, 5000);
        offer(2, 0, 2, 3, 1, 6000);
        offer(3, 0, 1, 1, 2, 0);
        gd->changeCarPriceEverywhere(0, 100, 1.0f, row.kind, "1", "Model1", row.cities);
        EXPECT_EQ(offers(), row.offers) << row.kind << " [" << row.cities << "]";
    }
    sql("DELETE FROM CarDistro");
    offer(3, 0, 1, 1, 2, 0);
    gd->changeCarPriceEverywhere(0, 0, 0, 2, "1", "Model1", "");
    EXPECT_EQ(offers(), "3:2:0");
}

TEST_F(CarReplacement, TheNewCarTakesTheOldOnesBranchesLinesAndModelLimits) {
    EXPECT_TRUE(gd->replaceCarEverywhere(0, 0, 0, 0, "1", "Model1", "2"));
    // Offers keep branch and price; the new car's own earlier offer is gone; the month's figures restart.
    EXPECT_EQ(offers(), "1:2:5000,2:2:6000");
    EXPECT_EQ(value("SELECT group_concat(Car_Name || ' ' || Sold_This_Month || ' ' || Possible_Sales || ' ' || "
                    "Transport_Cost) FROM CarDistro"),
              "Model2 0 0 0,Model2 0 0 0");
    EXPECT_EQ(value("SELECT group_concat(APModelLimit, '|') FROM (SELECT * FROM FactoryInfo ORDER BY Factory_ID)"),
              "0,2,15|0,15");
    // The line: quality 50 / manufacturing need 0.5 held at 1.67; tooling 1939: f = 5 - 10 x 10 x 0.0016
    // = 4.84; capacity ((1.01^40 x 1.67 x 25 x 4.84 + 1200 div 87 + 2 x 40) x 1.0 + 1) x 2 lines.
    const double capacity = ((fastPow(1.01f, 40) * 1.67f * 25 * 4.84 + 13 + 80) * 1.0 + 1) * 2;
    const double p = 82;  // 2021 - 1939
    const double staff = 15 * fasterPow(40.5f, -0.8f) * std::floor(std::floor(capacity) / 20) +
                         1.1 * 2 * (1.339 * p + 20 - 0.014 * p * p + 0.0000787 * 551368);
    ASSERT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "1");
    EXPECT_EQ(value("SELECT Car_ID || ' ' || Lines || ' ' || Wages || ' ' || Unit_Cost FROM CarManufactor"),
              "2 2 33 120");
    // The new line starts the month with nothing built and nothing in reserve, in the old line's
    // factory and city, with the new car's parts and its need of 0.5 cut to 0; its morale is the
    // factory's restore morale, which the old line's 90 brought down from 100; it is fully staffed.
    EXPECT_EQ(value("SELECT Index_ID || ' ' || Company_ID || ' ' || City_ID || ' ' || Factory_ID || ' ' || Chassis_ID || "
                    "' ' || Engine_ID || ' ' || Gearbox_ID || ' ' || Manu_Req || ' ' || CurrentMonth_Build || ' ' || "
                    "Last_YearBuild || ' ' || Last_MonthBuild || ' ' || Moral || ' ' || Reserve || ' ' || Speed || ' ' || "
                    "(Current_Employees = Max_Employees) FROM CarManufactor"),
              "1 0 1 5 1 1 1 0 0 0 0 90 0 1.0 1");
    EXPECT_NEAR(number("SELECT MaxMonth_Build FROM CarManufactor"), capacity, 1.0);
    EXPECT_NEAR(number("SELECT Max_Employees FROM CarManufactor"), staff, 1.0);
    // The old line's stock went to reserve storage.
    EXPECT_EQ(value("SELECT TOTAL(Amount) FROM ReserveStorage WHERE CarID = 1"), "3.0");
}

// Each part bought from another company adds a tenth to the outsourcing factor: the capacity's quality
// term and the staff grow with it.
TEST_F(CarReplacement, EachOutsourcedPartRaisesTheNewLinesCapacityAndStaff) {
    const struct {
        const char* parts;  // SQL that marks the bought parts
        double factor;
    } rows[] = {
        {"UPDATE ChassisInfo SET RebadgeBuyFromCompID = 1", 1.1},
        {"UPDATE EngineInfo SET RebadgeBuyFromCompID = 1", 1.1},
        {"UPDATE GearboxInfo SET RebadgeBuyFromCompID = 1", 1.1},
        {"UPDATE ChassisInfo SET RebadgeBuyFromCompID = 1; UPDATE EngineInfo SET RebadgeBuyFromCompID = 1; "
         "UPDATE GearboxInfo SET RebadgeBuyFromCompID = 1",
         1.3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.parts);
        sql("DELETE FROM CarManufactor");
        line(1, 0, 5, 1, 1, 3);
        sql("UPDATE CarManufactor SET Lines = 2, Speed = 1.0");
        sql("UPDATE ChassisInfo SET RebadgeBuyFromCompID = -1; UPDATE EngineInfo SET RebadgeBuyFromCompID = -1; "
            "UPDATE GearboxInfo SET RebadgeBuyFromCompID = -1");
        sql(row.parts);
        EXPECT_TRUE(gd->replaceCarEverywhere(0, 0, 0, 0, "1", "Model1", "2"));
        const double capacity = ((fastPow(1.01f, 40) * 1.67f * 25 * row.factor * 4.84 + 13 + 80) * 1.0 + 1) * 2;
        const double p = 82;
        const double staff = std::floor(15 * fasterPow(40.5f, -0.8f) * std::floor(std::floor(capacity) / 20) +
                                        1.1 * 2 * (1.339 * p + 20 - 0.014 * p * p + 0.0000787 * 551368)) *
                             row.factor;
        EXPECT_NEAR(number("SELECT MaxMonth_Build FROM CarManufactor"), capacity, 1.0);
        EXPECT_NEAR(number("SELECT Max_Employees FROM CarManufactor"), staff, 1.0);
    }
}

// The quality ratio J = quality / manufacturing need is held within 0.33 and 1.67 (a need of 0 counts
// as 0.1). Tooling 1980: f = 5; capacity ((1.01^81 x J x 25 x 5 + 1200 div 46 + 2 x 81) x 1.0 + 1) x 2.
TEST_F(CarReplacement, TheLinesQualityRatioIsHeldWithinItsBounds) {
    const struct {
        int quality;
        double need, ratio;
    } rows[] = {{32, 100, 0.33}, {34, 100, 0.34}, {166, 100, 1.66}, {168, 100, 1.67}, {1, 0, 1.67}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.quality) + " / " + std::to_string(row.need));
        std::int64_t capacity = 0, staff = 0;
        gd->lineCapacityAndStaff(row.quality, 40, 30, 1980, row.need, 2, 1.0, 1.0, capacity, staff);
        EXPECT_NEAR(capacity, ((fastPow(1.01f, 81) * static_cast<float>(row.ratio) * 25 * 5.0 + 26 + 162) + 1) * 2, 1.0);
    }
}

// The tooling factor f is 5 from a tooling year of 1950, else 5 - 0.0016 (T - 1949)^2, or while frozen
// 5 - 0.0016 x 71 (T - 1949); frozen years and a tooling year of 2026 take the frozen capacity and staff.
// Quality 50 / need 100 gives J = 0.5; speed 40 x efficiency 30 = 1200; 20 lines at speed 5, divisor 20.
TEST_F(CarReplacement, ToolingYearAndFrozenYearsInTheLinesCapacityAndStaff) {
    auto normal = [](int t, double f, double& staff) {
        const double c = std::floor(
            ((fastPow(1.01f, static_cast<float>(t - 1899)) * 0.5 * 25 * f + 1200 / (2026 - t) + 2 * (t - 1899)) * 5 + 1) *
            20);
        const double p = 2021 - t;
        staff = std::floor(15 * fasterPow(static_cast<float>(t - 1898.5), -0.8f) * std::floor(c / 20) +
                           5.1 * 20 * (1.339 * p + 20 - 0.014 * p * p + 0.0000787 * p * p * p));
        return c;
    };
    auto frozen = [](double f, double& staff) {
        const double c = std::floor(((fastPow(1.01f, 121) * 0.5 * 25 * f + 200 * 0.5 + 242) * 5 + 1) * 20);
        staff = std::floor(15 * fasterPow(121.5f, -0.8f) * std::floor(c / 20) + 5.1 * 20 * 21.3250787);
        return c;
    };
    double s1939 = 0, s1949 = 0, s1950 = 0, s2026 = 0, sFrozen = 0;
    const struct {
        const char* what;
        int tooling;
        bool extended;
        double capacity, staff;
    } rows[] = {
        {"1939: f = 4.84", 1939, false, normal(1939, 4.84, s1939), s1939},
        {"1949: f = 5", 1949, false, normal(1949, 5, s1949), s1949},
        {"1950: f = 5", 1950, false, normal(1950, 5, s1950), s1950},
        {"2026: the frozen formula, f = 5", 2026, false, frozen(5, s2026), s2026},
        {"frozen, 1939: f = 5 + 710 x 0.0016", 1939, true, frozen(6.136, sFrozen), sFrozen},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        gd->fewMoreTurns = row.extended;
        std::int64_t capacity = 0, staff = 0;
        gd->lineCapacityAndStaff(50, 40, 30, row.tooling, 100, 20, 5.0, 1.0, capacity, staff);
        EXPECT_NEAR(capacity, row.capacity, 1.0);
        EXPECT_NEAR(staff, row.staff, 1.0);
    }
}

// One line standing still (speed 0) in 2020: capacity (0 + 1) x 1 = 1, 1 div 20 = 0, so
// W = truncate(0.1 x 1 x (1.339 + 20 - 0.014 + 0.0000787)) = truncate(2.1325) = 2 and the staff is
// truncate(2 x u): u = 0.5 gives 1, kept; u = 0.45 gives 0.9, below 1, so 0; u = 1 gives 2.
TEST_F(CarReplacement, AStaffOfOneIsKeptAndLessIsNone) {
    const struct {
        double outsourcing;
        std::int64_t staff;
    } rows[] = {{0.5, 1}, {0.45, 0}, {1.0, 2}};
    for (const auto& row : rows) {
        std::int64_t capacity = 0, staff = -1;
        gd->lineCapacityAndStaff(50, 40, 30, 2020, 100, 1, 0.0, row.outsourcing, capacity, staff);
        EXPECT_EQ(capacity, 1) << row.outsourcing;
        EXPECT_EQ(staff, row.staff) << row.outsourcing;
    }
}

TEST_F(CarReplacement, WithAutomaticProductionTheOldLinesGoAndNoneIsMade) {
    gd->autoProduce = true;
    gd->replaceCarEverywhere(0, 0, 0, 0, "1", "Model1", "2");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0");
    EXPECT_FALSE(gd->replaceCarEverywhere(0, 0, 0, 0, "1", "Model1", "99"));  // no such new car: nothing changes
    EXPECT_EQ(offers(), "1:2:5000,2:2:6000");
}

TEST_F(CarReplacement, ARefusedOrFailedReplacementSaysSoAndChangesNothing) {
    services->words[317] = "None";
    const std::string before = offers();
    struct Case {
        const char* what;
        const char* oldCar;
        const char* label;
        const char* newCar;
    } cases[] = {
        {"the None entry", "1", "None", "2"},
        {"no new car id", "1", "Model1", ""},
        {"an id that is no number", "1 OR 1=1", "Model1", "2"},
        {"no such old car", "98", "Model98", "2"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(gd->replaceCarEverywhere(0, 0, 0, 0, c.oldCar, c.label, c.newCar)) << c.what;
        EXPECT_EQ(offers(), before) << c.what;
    }
    sql("CREATE TRIGGER failing BEFORE UPDATE ON FactoryInfo BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_FALSE(gd->replaceCarEverywhere(0, 0, 0, 0, "1", "Model1", "2")) << "a database error";
    EXPECT_EQ(offers(), before) << "rolled back";
}

TEST_F(CarReplacement, ADelayedRefitWaitsForTheNewDesign) {
    sql("UPDATE CarInfo SET Completion_Time = 2 WHERE Car_ID = 2");
    gd->run("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, Memo, CompanyID, OtherInfo) VALUES "
            "(1, 'RefitModel', 6, 1950, '1', 0, 0, '2'), (2, 'replaceKillScrap', 6, 1950, '1; DROP TABLE CarInfo', 0, 0, "
            "'2')",
            {});
    gd->delayedActions(6, 1950);
    EXPECT_EQ(value("SELECT Turn || ' ' || Year FROM DelayedActions WHERE IndexID = 1"), "7 1950");
    EXPECT_EQ(offers(), "1:1:5000,2:1:6000,3:2:7000");
    sql("UPDATE CarInfo SET Completion_Time = 0 WHERE Car_ID = 2");
    gd->delayedActions(7, 1950);
    EXPECT_EQ(offers(), "1:2:5000,2:2:6000");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo"), "2");
}

}  // namespace
