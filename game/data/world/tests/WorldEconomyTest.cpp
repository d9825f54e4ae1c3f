// The world economy's yearly movements: year factors over the calendar, scripted and
// drawn city growth rates, the December market shift and the scripted popularity events.
#include <cmath>

#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class WorldEconomy : public MarketWorld {
protected:
    double real(const std::string& query) { return std::stod(value(query)); }
};

// ---- Year factors ----

struct YearFactorCase {
    int year;
    bool frozen;
    int yearsSince1899;
    float GameData::*member;
    float expected;  // the coarse power, not the exact one
};

TEST_F(WorldEconomy, YearFactorsFollowTheCalendarAndFreezeAfterTheEnd) {
    const YearFactorCase cases[] = {
        {1900, false, 1, &GameData::yearFactor1_1, 1.0998383f},             // 1.1^1 approximated
        {1900, false, 1, &GameData::yearFactorFrom1900_1_008, 1.0f},        // 1.008^0
        {1900, false, 1, &GameData::yearFactorFrom1900_1_052, 1.0f},        // 1.052^0
        {1900, false, 1, &GameData::yearFactorTo2050_0_99, 0.2207537f},     // 0.99^150
        {1949, false, 50, &GameData::yearFactor1_015, 2.1018372f},          // 1.015^50
        {2020, false, 121, &GameData::yearFactor1_03, 35.51318f},           // exact 35.752
        {2020, false, 121, &GameData::yearFactor1_045, 203.82227f},         // exact 205.62274
        {2020, false, 121, &GameData::yearFactorTo2050_0_99, 0.7392387f},   // 0.99^30
        {2050, false, 151, &GameData::yearFactorTo2050_0_99, 1.0f},         // 0.99^0
        {2050, false, 151, &GameData::yearFactorTo2050_0_996, 1.0f},        // 0.996^0
        {2055, false, 156, &GameData::yearFactorTo2050_0_99, 1.0515976f},   // 0.99^-5
        {2035, true, 121, &GameData::yearFactorTo2050_0_99, 0.7467232f},    // frozen: 0.99^29
        {1950, true, 121, &GameData::yearFactor1_03, 35.51318f},            // frozen: 1.03^121
    };
    for (const YearFactorCase& c : cases) {
        gd->currentYear = c.year;
        gd->fewMoreTurns = c.frozen;
        gd->computeYearFactors();
        EXPECT_EQ(gd->yearsSince1899, c.yearsSince1899) << c.year;
        EXPECT_NEAR((*gd).*c.member, c.expected, c.expected * 2e-7) << c.year << (c.frozen ? " frozen" : "");
    }
}

// Frozen factors stand where 2020 puts them: 121 years since 1899, 120 since 1900 and 30 to 2050
// less one (29, as 2021 has it); so each frozen factor equals its unfrozen value of that year.
TEST_F(WorldEconomy, FrozenFactorsStandAtTheirLastYears) {
    const struct {
        float GameData::*member;
        int year;  // the unfrozen year with the same exponent
    } rows[] = {{&GameData::yearFactorFrom1900_1_008, 2020}, {&GameData::yearFactorFrom1900_1_052, 2020},
                {&GameData::yearFactor1_03, 2020},           {&GameData::yearFactorTo2050_0_99, 2021}};
    for (const auto& row : rows) {
        gd->fewMoreTurns = false;
        gd->currentYear = row.year;
        gd->computeYearFactors();
        const float unfrozen = (*gd).*row.member;
        gd->fewMoreTurns = true;
        gd->currentYear = 1950;
        gd->computeYearFactors();
        EXPECT_EQ((*gd).*row.member, unfrozen) << row.year;
        // A year earlier the factor is another.
        gd->fewMoreTurns = false;
        gd->currentYear = row.year - 1;
        gd->computeYearFactors();
        EXPECT_NE((*gd).*row.member, unfrozen) << row.year - 1;
    }
}

TEST_F(WorldEconomy, EveryFactorOf1900IsItsBaseAndTheBaseReaderReturnsTheStoredMember) {
    gd->fewMoreTurns = false;
    gd->currentYear = 1900;
    gd->computeYearFactors();
    for (float base : {0.9962f, 0.99f, 1.002f, 1.0225f, 1.035f, 1.08f, 1.1f})
        EXPECT_NEAR(gd->yearFactor(base), base, 0.0003f) << base;
    gd->currentYear = 2000;
    gd->computeYearFactors();
    EXPECT_EQ(gd->yearFactor(1.035f), gd->yearFactor1_035);
    EXPECT_EQ(gd->yearFactor(1.004f), gd->yearFactor1_004);
    EXPECT_EQ(gd->yearFactor(1.234f), 1.0f) << "a base without a member";
    // Over the whole century each growing factor rises year by year.
    float last = 0;
    for (int year = 1900; year <= 2020; ++year) {
        gd->currentYear = year;
        gd->computeYearFactors();
        EXPECT_GT(gd->yearFactor1_02, last) << year;
        last = gd->yearFactor1_02;
    }
}

// Each of the fifty factors is its base one year into its exponent: 1900 for the years since 1899,
// 1901 for those since 1900 and 2049 for those to 2050.
TEST_F(WorldEconomy, EachFactorIsItsOwnBaseOneYearIn) {
    gd->fewMoreTurns = false;
    const struct {
        float GameData::*member;
        float base;
        int year;
    } rows[] = {
        {&GameData::yearFactor0_9962, 0.9962f, 1900},
        {&GameData::yearFactor0_99, 0.99f, 1900},
        {&GameData::yearFactorTo2050_0_99, 0.99f, 2049},
        {&GameData::yearFactor0_995, 0.995f, 1900},
        {&GameData::yearFactorTo2050_0_996, 0.996f, 2049},
        {&GameData::yearFactor1_002, 1.002f, 1900},
        {&GameData::yearFactor1_0023, 1.0023f, 1900},
        {&GameData::yearFactor1_0024, 1.0024f, 1900},
        {&GameData::yearFactor1_0025, 1.0025f, 1900},
        {&GameData::yearFactor1_003, 1.003f, 1900},
        {&GameData::yearFactor1_0033, 1.0033f, 1900},
        {&GameData::yearFactor1_0035, 1.0035f, 1900},
        {&GameData::yearFactor1_004, 1.004f, 1900},
        {&GameData::yearFactor1_005, 1.005f, 1900},
        {&GameData::yearFactor1_0051, 1.0051f, 1900},
        {&GameData::yearFactor1_006, 1.006f, 1900},
        {&GameData::yearFactor1_007, 1.007f, 1900},
        {&GameData::yearFactor1_008, 1.008f, 1900},
        {&GameData::yearFactorFrom1900_1_008, 1.008f, 1901},
        {&GameData::yearFactor1_009, 1.009f, 1900},
        {&GameData::yearFactor1_01, 1.01f, 1900},
        {&GameData::yearFactor1_0105, 1.0105f, 1900},
        {&GameData::yearFactor1_012, 1.012f, 1900},
        {&GameData::yearFactor1_014, 1.014f, 1900},
        {&GameData::yearFactor1_015, 1.015f, 1900},
        {&GameData::yearFactor1_017, 1.017f, 1900},
        {&GameData::yearFactor1_018, 1.018f, 1900},
        {&GameData::yearFactor1_019, 1.019f, 1900},
        {&GameData::yearFactor1_02, 1.02f, 1900},
        {&GameData::yearFactor1_022, 1.022f, 1900},
        {&GameData::yearFactor1_0225, 1.0225f, 1900},
        {&GameData::yearFactor1_024, 1.024f, 1900},
        {&GameData::yearFactor1_025, 1.025f, 1900},
        {&GameData::yearFactor1_027, 1.027f, 1900},
        {&GameData::yearFactor1_028, 1.028f, 1900},
        {&GameData::yearFactorFrom1900_1_028, 1.028f, 1901},
        {&GameData::yearFactor1_03, 1.03f, 1900},
        {&GameData::yearFactor1_032, 1.032f, 1900},
        {&GameData::yearFactor1_033, 1.033f, 1900},
        {&GameData::yearFactor1_035, 1.035f, 1900},
        {&GameData::yearFactor1_038, 1.038f, 1900},
        {&GameData::yearFactor1_039, 1.039f, 1900},
        {&GameData::yearFactor1_04, 1.04f, 1900},
        {&GameData::yearFactor1_045, 1.045f, 1900},
        {&GameData::yearFactor1_048, 1.048f, 1900},
        {&GameData::yearFactor1_05, 1.05f, 1900},
        {&GameData::yearFactorFrom1900_1_052, 1.052f, 1901},
        {&GameData::yearFactor1_06, 1.06f, 1900},
        {&GameData::yearFactor1_08, 1.08f, 1900},
        {&GameData::yearFactor1_1, 1.1f, 1900},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.base);
        gd->currentYear = row.year;
        gd->computeYearFactors();
        EXPECT_NEAR((*gd).*row.member, row.base, 0.0003f);
    }
}

// ---- City growth rates ----

// A script's rates are taken whole: the later of two cities of one id wins and an id of no
// city changes nothing; a script with a city that lacks a rate, holds one beyond what the
// monthly growth carries, or an element that is no City changes no city at all.
TEST_F(WorldEconomy, ScriptedRatesAreTakenWholeOrNotAtAll) {
    services->addGroupFolder("MapFiles", media + "Maps/Tiny/Scripts");
    const std::string good =
        "<City><ID id=\"1\"/><POPGROWTH pg=\"1.05\"/><MANUGROWTH manug=\"1.03\"/><ECOGROWTH ecog=\"1.04\"/></City>"
        "<City><ID id=\"99\"/><POPGROWTH pg=\"1.2\"/><MANUGROWTH manug=\"1.2\"/><ECOGROWTH ecog=\"1.2\"/></City>"
        "<City><ID id=\"1\"/><POPGROWTH pg=\"1.06\"/><MANUGROWTH manug=\"1.01\"/><ECOGROWTH ecog=\"0.99\"/></City>";
    writeFile(media + "Maps/Tiny/Scripts/Growth.xml", "<CreateCityDB>" + good + "</CreateCityDB>");
    sql("UPDATE CitiesInfo SET City_POPGROWTH = 1.0, City_ECOGROWTH = 1.0, City_MNFGROWTH = 1.0");
    gd->updateCityData("Growth.xml");
    EXPECT_EQ(value("SELECT City_POPGROWTH || '/' || City_ECOGROWTH || '/' || City_MNFGROWTH FROM CitiesInfo "
                    "WHERE City_ID = 1"), "1.06/0.99/1.01");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CitiesInfo WHERE City_ID <> 1 AND City_POPGROWTH = 1.0 AND "
                    "City_ECOGROWTH = 1.0 AND City_MNFGROWTH = 1.0"), "2");
    EXPECT_TRUE(logged("Parsing City DB"));

    struct Case {
        const char* bad;  // a city after the good ones
        const char* logged;
    } cases[] = {
        {"<City><ID id=\"2\"/><POPGROWTH pg=\"1.2\"/><MANUGROWTH manug=\"1.2\"/></City>",
         "City 4 lacks \"ecog\" of <ECOGROWTH>"},
        {"<City><ID id=\"2\"/><POPGROWTH pg=\"4294967296\"/><MANUGROWTH manug=\"1\"/><ECOGROWTH ecog=\"1\"/></City>",
         "City 4: \"pg\" of <POPGROWTH> is \"4294967296\", not a number from 0 to 2"},
        {"<City><ID id=\"2\"/><POPGROWTH pg=\"1\"/><MANUGROWTH manug=\"1e308\"/><ECOGROWTH ecog=\"1\"/></City>",
         "\"manug\" of <MANUGROWTH> is \"1e308\""},
        {"<City><ID id=\"2.5\"/><POPGROWTH pg=\"1\"/><MANUGROWTH manug=\"1\"/><ECOGROWTH ecog=\"1\"/></City>",
         "City 4: \"id\" of <ID> is not a whole number: \"2.5\""},
        {"<Cit&#x110000;y><ID id=\"2\"/></Cit&#x110000;y>", "element 4 <Cit&#x110000;y> is no <City>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        sql("UPDATE CitiesInfo SET City_POPGROWTH = 1.0, City_ECOGROWTH = 1.0, City_MNFGROWTH = 1.0");
        writeFile(media + "Maps/Tiny/Scripts/Growth.xml", "<CreateCityDB>" + good + c.bad + "</CreateCityDB>");
        log.clear();
        gd->updateCityData("Growth.xml");
        EXPECT_EQ(value("SELECT COUNT(*) FROM CitiesInfo WHERE City_POPGROWTH = 1.0 AND City_ECOGROWTH = 1.0 AND "
                        "City_MNFGROWTH = 1.0"), "3");
        EXPECT_TRUE(logged("Growth.xml is refused, no city changed: "));
        EXPECT_TRUE(logged(c.logged));
    }

    writeFile(media + "Maps/Tiny/Scripts/NoRoot.xml", "<Other><City><ID id=\"1\"/></City></Other>");
    gd->updateCityData("NoRoot.xml");
    EXPECT_EQ(value("SELECT City_POPGROWTH FROM CitiesInfo WHERE City_ID = 1"), "1.0");
    EXPECT_TRUE(logged("NoRoot.xml has no CreateCityDB root"));
}

TEST_F(WorldEconomy, DrawnRatesShareTheNormalsAndAddEachRowsOwnWholeThousandths) {
    sql("UPDATE CitiesInfo SET City_POPULATION = 2000000, City_CAP = 4000");
    sql("UPDATE CitiesInfo SET City_POPULATION = 500000000 WHERE City_ID = 3");
    gd->random().seed(7);
    RandomGenerator copy = gd->random();
    auto six = [](double v) { return std::round(v * 1e6) / 1e6; };
    // Many draws in three years: every whole-thousandth term stays within its own range only when the
    // fixed parts around it are right. d = (year - 1880) / 20: 1 in 1900, 3.5 in 1950, 5 in 1980.
    const std::pair<int, double> years[] = {{1900, 1.0}, {1950, 3.5}, {1980, 5.0}};
    double highest[3] = {};  // the largest whole-thousandth term seen of each rate
    for (int round = 0; round < 60; ++round) {
        const auto [year, d] = years[round % 3];
        gd->currentYear = year;
        const double m = copy.nextNormal(0.015, 0.005), e = copy.nextNormal(1.04, 0.005),
                     p = copy.nextNormal(1.0125, 0.0025);
        gd->updateCityDataRandom();
        for (int city = 1; city <= 3; ++city) {
            const std::string where = " FROM CitiesInfo WHERE City_ID = " + std::to_string(city);
            const double population = city == 3 ? 1.0 : 2000000.0 / 500000000.0;  // 0.004 for the small cities
            const double terms[3][2] = {
                {real("SELECT City_POPGROWTH" + where) - (six(p) - population), 25},
                {real("SELECT City_ECOGROWTH" + where) - (-0.01 + six(e) - 4000.0 / (100000.0 * d)), 30},
                {real("SELECT City_MNFGROWTH" + where) - (1.0 + 0.99 * six(m)), 50},
            };
            for (int t = 0; t < 3; ++t) {
                const auto& [term, bound] = terms[t];
                const double thousandths = term * 1000.0;
                ASSERT_NEAR(thousandths, std::round(thousandths), 1e-6) << "city " << city << " in " << year;
                ASSERT_GE(std::round(thousandths), 0) << "city " << city << " in " << year;
                ASSERT_LT(std::round(thousandths), bound) << "city " << city << " in " << year;
                highest[t] = std::max(highest[t], std::round(thousandths));
            }
        }
    }
    // 180 draws of each spread reach its top ten (all below would happen about once in 10^18 runs).
    EXPECT_GE(highest[0], 25 - 10);
    EXPECT_GE(highest[1], 30 - 10);
    EXPECT_GE(highest[2], 50 - 10);
}

// ---- Market and popularity shifts ----

class MarketShift : public WorldEconomy {
protected:
    void SetUp() override {
        WorldEconomy::SetUp();
        gd->currentYear = 1950;
        gd->randomVehiclePop = false;
        sql("DELETE FROM CarTypes");
        sql("DELETE FROM CarDistro");
        // Cities: 1 in region 2 (EUpop), 2 in region 1 (NApop), 3 in region 3 (SApop).
        for (int i = 1; i <= 8; ++i) type(i, i == 8 ? 0.2 : 0.05, 1900, 3000);
    }
    void type(int id, double pop, int year, int death, int wealth = 3) {
        gd->statement().Prepare("INSERT INTO CarTypes (IndexID, CarType, WealthIndex, Year, Death, PopularityValue, "
                                "NApop, EUpop, SApop, AFpop, ASpop, AUpop) VALUES (?1, ?2, ?6, ?3, ?4, 0, ?5, ?5, ?5, "
                                "?5, ?5, ?5)");
        gd->statement().BindInt(6, wealth);
        gd->statement().BindInt(1, id);
        gd->statement().BindString(2, "T" + std::to_string(id));
        gd->statement().BindInt(3, year);
        gd->statement().BindInt(4, death);
        gd->statement().BindDouble(5, pop);
        gd->statement().ExecuteAndFree();
    }
    std::string pops(const std::string& type) {
        return value("SELECT ROUND(NApop, 6) || '/' || ROUND(EUpop, 6) || '/' || ROUND(SApop, 6) || '/' || "
                     "ROUND(AFpop, 6) || '/' || ROUND(AUpop, 6) || '/' || ROUND(PopularityValue, 6) FROM CarTypes "
                     "WHERE CarType = '" + type + "'");
    }
};

TEST_F(MarketShift, RegionalPopularityFollowsTheShareOfSales) {
    type(9, 0.05, 1900, 1940);  // out of production: no regional change
    sql("INSERT INTO CarDistro (Index_ID, City_ID, CarType, Sold_This_Month) VALUES (1, 2, 'T1', 99)");
    sql("INSERT INTO CarDistro (Index_ID, City_ID, CarType, Sold_This_Month) VALUES (2, 1, 'T1', 99)");
    gd->dynamicMarket();
    // T1: share 99 / (99 + 1) = 0.99 in regions 1 and 2: 0.05 < 0.99 x 0.85, so 0.05 x 0.998 = 0.0499;
    // share 0 elsewhere: 0.05 > 0 x 1.15 and below 0.10, so 0.05 x 1.002 = 0.0501.
    // Overall: (2 x 0.0499 + 4 x 0.0501) / 6 = 0.3002 / 6 = 0.050033.
    EXPECT_EQ(pops("T1"), "0.0499/0.0499/0.0501/0.0501/0.0501/0.050033");
    EXPECT_EQ(pops("T2"), "0.0501/0.0501/0.0501/0.0501/0.0501/0.0501") << "no sales anywhere";
    EXPECT_EQ(pops("T8"), "0.2/0.2/0.2/0.2/0.2/0.2") << "0.2 is not below 0.10";
    EXPECT_EQ(pops("T9"), "0.05/0.05/0.05/0.05/0.05/0.05") << "not current: only the overall mean";
}

// The lowering bar is strict: with one sale of the type in region 1 its share there is 1 / (1 + 1)
// = 0.5, so a popularity of exactly 0.5 x 0.85 = 0.425 holds and 0.4249 drops to 0.4249 x 0.998.
// Nothing at 0.01 or below is lowered: 0.011 drops to 0.011 x 0.998 = 0.010978, 0.01 holds.
TEST_F(MarketShift, APopularityExactlyAtTheLoweringBarHolds) {
    const struct {
        double pop;
        const char* after;
    } rows[] = {{0.425, "0.425"}, {0.4249, "0.42405"}, {0.011, "0.010978"}, {0.01, "0.01"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pop);
        sql("DELETE FROM CarTypes WHERE IndexID = 11; DELETE FROM CarDistro");
        type(11, row.pop, 1900, 3000);
        sql("INSERT INTO CarDistro (Index_ID, City_ID, CarType, Sold_This_Month) VALUES (1, 2, 'T11', 1)");
        gd->dynamicMarket();
        EXPECT_EQ(value("SELECT ROUND(NApop, 6) FROM CarTypes WHERE CarType = 'T11'"), row.after);
    }
}

// Region 1's sales of T1 against all its sales, T1 at popularity 0.05 there: 1 of 21 (0.048)
// holds, 1.5 of 21 (0.071, above 0.05 / 0.85) lowers it. Every sale of the region counts in the
// whole (any type, none, or a blob that reads "T1"), only text "T1" counts as T1, a sale with no
// figure or in a city off the map or of another region counts nowhere, and a part sale counts
// as its fraction.
TEST_F(MarketShift, ATypesShareIsItsSalesOverAllTheRegionsSales) {
    const struct {
        const char* rows;  // (Index_ID, City_ID, CarType, Sold_This_Month) values
        const char* naPop;
    } cases[] = {
        {"(1, 2, 'T1', 1), (2, 2, 'T2', 19)", "0.05"},
        {"(1, 2, 'T1', 1), (2, 2, NULL, 19)", "0.05"},
        {"(1, 2, 'T1', 1), (2, 2, X'5431', 19)", "0.05"},
        {"(1, 2, 'T1', 1), (2, 2, 'T2', 19), (3, 2, 'T1', NULL)", "0.05"},
        {"(1, 2, 'T1', 1), (2, 2, 'T2', 19), (3, 99, 'T1', 1000), (4, 1, 'T1', 1000)", "0.05"},
        {"(1, 2, 'T1', 1), (2, 2, 'T2', 22)", "0.0501"},  // 1 of 24 is below 0.05 / 1.15
        {"(1, 2, 'T1', 1.5), (2, 2, 'T2', 18.5)", "0.0499"},
        {"(1, 2, 'T2', 18.5), (2, 2, 'T1', 1.5)", "0.0499"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        sql("DELETE FROM CarTypes WHERE IndexID = 1; DELETE FROM CarDistro");
        type(1, 0.05, 1900, 3000);
        sql(std::string("INSERT INTO CarDistro (Index_ID, City_ID, CarType, Sold_This_Month) VALUES ") + c.rows);
        gd->dynamicMarket();
        EXPECT_EQ(value("SELECT ROUND(NApop, 6) FROM CarTypes WHERE CarType = 'T1'"), c.naPop);
    }
    // Sales past 2^53 count as the database's TOTAL adds them, in row order. A database that adds in
    // doubles reads 2^53 + 1 as 2^53 and loses the 1 after it, so the region sold
    // 2^53 - (2^53 - 21) = 21: T1's share 1 / 22 = 0.045455 holds it (x 1.15 = 0.052273). One that adds
    // whole numbers exactly has 23: 1 / 24 = 0.041667, x 1.15 = 0.047917 is below 0.05, so it rises.
    sql("DELETE FROM CarTypes WHERE IndexID = 1; DELETE FROM CarDistro");
    type(1, 0.05, 1900, 3000);
    sql("INSERT INTO CarDistro (Index_ID, City_ID, CarType, Sold_This_Month) VALUES (1, 2, 'T2', 9007199254740993), "
        "(2, 2, 'T1', 1), (3, 2, 'T2', -9007199254740971)");
    const std::string total = value("SELECT TOTAL(Sold_This_Month) FROM CarDistro WHERE City_ID IN "
                                    "(SELECT City_ID FROM CitiesInfo WHERE REGION = 1)");
    ASSERT_TRUE(total == "21.0" || total == "23.0") << total;
    gd->dynamicMarket();
    EXPECT_EQ(value("SELECT ROUND(NApop, 6) FROM CarTypes WHERE CarType = 'T1'"), total == "21.0" ? "0.05" : "0.0501")
        << "the region's TOTAL is " << total;
}

// A type is current in 1950 below wealth 6, from its first year and up to its last: a current type
// without sales rises to 0.05 x 1.002 in every region, any other keeps 0.05.
TEST_F(MarketShift, OnlyCurrentTypesBelowWealthSixShift) {
    const struct {
        int id;
        int year, death, wealth;
        bool current;
    } rows[] = {
        {9, 1900, 3000, 5, true},   {10, 1900, 3000, 6, false}, {11, 1950, 3000, 3, true},
        {12, 1951, 3000, 3, false}, {13, 1900, 1950, 3, true},  {14, 1900, 1949, 3, false},
    };
    for (const auto& r : rows) type(r.id, 0.05, r.year, r.death, r.wealth);
    gd->dynamicMarket();
    for (const auto& r : rows)
        EXPECT_EQ(pops("T" + std::to_string(r.id)), r.current ? "0.0501/0.0501/0.0501/0.0501/0.0501/0.0501"
                                                             : "0.05/0.05/0.05/0.05/0.05/0.05")
            << "wealth " << r.wealth << ", " << r.year << " to " << r.death;
}

TEST_F(MarketShift, RegionalPopularityMovesOnlyPastItsBounds) {
    // Region 1 (city 2) sells 999 vehicles: shares are sales / 1,000. Popularity 0.05 falls when below
    // 0.85 x share, rises when above 1.15 x share and below 0.10.
    sql("UPDATE CarTypes SET NApop = 0.0999 WHERE CarType = 'T5'");
    sql("UPDATE CarTypes SET NApop = 0.1 WHERE CarType = 'T6'");
    const std::pair<const char*, int> sales[] = {{"T1", 59}, {"T2", 58}, {"T3", 43}, {"T4", 44}, {"T8", 795}};
    int index = 1;
    for (const auto& [type, sold] : sales)
        sql("INSERT INTO CarDistro (Index_ID, City_ID, CarType, Sold_This_Month) VALUES (" + std::to_string(index++) +
            ", 2, '" + type + "', " + std::to_string(sold) + ")");
    for (bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn factors" : "fixed factors");
        sql("SAVEPOINT shift");
        gd->randomVehiclePop = drawn;
        gd->random().seed(3);
        RandomGenerator twin;
        twin.seed(3);
        gd->dynamicMarket();
        // Region 1 is adjusted first, its types in name order, two draws each (down, then up).
        double down[9] = {}, up[9] = {};
        for (int t = 1; t <= 8; ++t) {
            down[t] = drawn ? 0.999 - std::round(twin.nextRealExclusive(0.002) * 1e6) / 1e6 : 0.998;
            up[t] = drawn ? 1.001 + std::round(twin.nextRealExclusive(0.002) * 1e6) / 1e6 : 1.002;
        }
        const std::pair<const char*, double> expected[] = {
            {"T1", 0.05 * down[1]},    // 0.05 < 0.85 x 0.059 = 0.05015
            {"T2", 0.05},              // 0.85 x 0.058 = 0.0493 and 1.15 x 0.058 = 0.0667: neither
            {"T3", 0.05 * up[3]},      // 0.05 > 1.15 x 0.043 = 0.04945
            {"T4", 0.05},              // 1.15 x 0.044 = 0.0506
            {"T5", 0.0999 * up[5]},    // share 0, still below 0.10
            {"T6", 0.1},               // not below 0.10
            {"T8", 0.2 * down[8]},     // 0.2 < 0.85 x 0.795
        };
        for (const auto& [type, pop] : expected)
            EXPECT_NEAR(std::stod(value("SELECT NApop FROM CarTypes WHERE CarType = '" + std::string(type) + "'")), pop,
                        1e-9)
                << type;
        sql("ROLLBACK TO shift; RELEASE shift");
    }
}

TEST_F(MarketShift, SevenCurrentTypesMoveNoRegionButTheOverallIsStillTheMean) {
    sql("UPDATE CarTypes SET Death = 1940 WHERE CarType = 'T8'");
    sql("UPDATE CarTypes SET AUpop = 0.11 WHERE CarType = 'T2'");
    gd->dynamicMarket();
    // (5 x 0.05 + 0.11) / 6 = 0.36 / 6 = 0.06.
    EXPECT_EQ(pops("T2"), "0.05/0.05/0.05/0.05/0.11/0.06");
}

TEST_F(MarketShift, FuelsDriftTowardTheirShareAndLinkedFuelsTakeTheCurrentMaximum) {
    sql("DELETE FROM FuelComponents");
    struct Fuel { int id; const char* name; double pop; int link; int death; int year = 1900; };
    for (const Fuel& f : {Fuel{1, "Petrol", 0.20, -1, 2100}, Fuel{2, "Diesel", 0.40, -1, 2100},
                          Fuel{3, "Gas", 0.099, -1, 2100}, Fuel{4, "Coal", 0.5, -1, 2100},
                          Fuel{5, "Alpha", 0.3, 5, 2100}, Fuel{6, "Beta", 0.6, 5, 1940},
                          Fuel{7, "Kerosene", 0.1, -1, 2100}, Fuel{8, "Gamma", 0.7, 8, 1950},
                          Fuel{9, "Delta", 0.2, 8, 2100}, Fuel{10, "Epsilon", 0.8, 10, 2100, 1950},
                          Fuel{11, "Zeta", 0.3, 10, 2100}, Fuel{12, "Eta", 0.9, 10, 2100, 1951}}) {
        gd->statement().Prepare("INSERT INTO FuelComponents (IndexID, Name, Year, Death, PopularityValues, PopLink, "
                                "SelectableIndex) VALUES (?, ?, ?, ?, ?, ?, 0)");
        gd->statement().BindInt(1, f.id);
        gd->statement().BindString(2, f.name);
        gd->statement().BindInt(3, f.year);
        gd->statement().BindInt(4, f.death);
        gd->statement().BindDouble(5, f.pop);
        gd->statement().BindInt(6, f.link);
        gd->statement().ExecuteAndFree();
    }
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Fueltype) VALUES (2, 0, 'Oil', 'Diesel')");
    sql("DELETE FROM CarInfo");
    sql("INSERT INTO CarInfo (Car_ID, Engine_ID, sold_last_year) VALUES (1, 1, 50)");
    sql("INSERT INTO CarInfo (Car_ID, Engine_ID, sold_last_year) VALUES (2, 2, 50)");
    gd->dynamicMarket();
    const std::pair<const char*, const char*> expected[] = {
        {"Petrol", "0.255"},  // S = 50 / 101 = 0.495: 0.20 + 0.05 (below 0.35) + 0.005
        {"Diesel", "0.405"},  // 0.40 is not below 0.35: + 0.005 only
        {"Gas", "0.099"},     // S = 0, but 0.099 is never lowered
        {"Kerosene", "0.095"},  // S = 0, and 0.1 is above 0.099: 0.1 - 0.005
        {"Coal", "0.495"},    // S = 0: 0.5 - 0.005
        {"Alpha", "0.295"},   // 0.3 - 0.005, the current group's maximum
        {"Beta", "0.295"},    // 0.6 - 0.005, then set to the current member's 0.295
        {"Gamma", "0.695"},   // 0.7 - 0.005 in its last year, still current: the group's maximum
        {"Delta", "0.695"},   // 0.2 - 0.005, then set to Gamma's 0.695
        {"Epsilon", "0.795"},  // 0.8 - 0.005 in its first year, already current: the group's maximum
        {"Zeta", "0.795"},     // 0.3 - 0.005, then set to Epsilon's 0.795
        {"Eta", "0.795"},      // 0.9 - 0.005, but not current until next year: set to Epsilon's 0.795
    };
    for (const auto& [name, pop] : expected)
        EXPECT_EQ(value("SELECT ROUND(PopularityValues, 6) FROM FuelComponents WHERE Name = '" +
                        std::string(name) + "'"), pop) << name;
}

TEST_F(MarketShift, AFuelJumpsOnlyAboveItsShareBarAndBelowItsPopularityBar) {
    // One fuel, Petrol, sold x of 199 (share x / 200); the jump of 0.05 needs a share above 0.35 and a
    // popularity below 0.35 (and must stay below the share), then the 0.005 step follows.
    struct Case {
        double pop;
        int sold;
        const char* after;
    } cases[] = {
        {0.30, 72, "0.355"},    // 0.36: 0.30 + 0.05, then + 0.005
        {0.29, 69, "0.295"},    // 0.345 is not above 0.35: + 0.005 only
        {0.29, 70, "0.295"},    // 0.35 itself is not above the bar
        {0.29, 71, "0.345"},    // 0.355: 0.29 + 0.05, then + 0.005
        {0.349, 100, "0.404"},  // 0.5: 0.349 is below 0.35: + 0.05 + 0.005
        {0.35, 100, "0.355"},   // 0.35 is not: + 0.005 only
        // The 0.005 steps at share 0.21: up while 0.005 above stays below the share, down while 0.005
        // below stays above it, and never down from 0.099 or less.
        {0.2049, 42, "0.2099"},  // 0.2099 < 0.21: raised
        {0.2051, 42, "0.2051"},  // 0.2101 is not below 0.21, and 0.2001 not above it
        {0.2151, 42, "0.2101"},  // 0.2101 > 0.21: lowered
        {0.2149, 42, "0.2149"},  // 0.2099 is not above 0.21
        {0.0991, 0, "0.0941"},   // share 0: 0.0991 is above 0.099, lowered
    };
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Fueltype) VALUES (2, 0, 'Steam', 'None')");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pop) + " " + std::to_string(c.sold));
        sql("DELETE FROM FuelComponents");
        sql("INSERT INTO FuelComponents (IndexID, Name, Year, Death, PopularityValues, PopLink, SelectableIndex) VALUES "
            "(1, 'Petrol', 1900, 2100, " + std::to_string(c.pop) + ", -1, 0)");
        sql("DELETE FROM CarInfo");
        sql("INSERT INTO CarInfo (Car_ID, Engine_ID, sold_last_year) VALUES (1, 1, " + std::to_string(c.sold) +
            "), (2, 2, " + std::to_string(199 - c.sold) + ")");
        gd->dynamicMarket();
        EXPECT_EQ(value("SELECT ROUND(PopularityValues, 6) FROM FuelComponents"), c.after);
    }
}

TEST_F(MarketShift, ComponentEventsBoundFuelsOnlyAndTypeEventsRejectNonNumbers) {
    sql("UPDATE ChassisFrameComponents SET PopularityValues = 0.8, SelectableIndex = 3");
    sql("DELETE FROM FuelComponents");
    sql("INSERT INTO FuelComponents (IndexID, Name, Year, Death, PopularityValues, PopLink, SelectableIndex) "
        "VALUES (1, 'High', 1900, 2100, 0.7, -1, 3)");
    sql("INSERT INTO FuelComponents (IndexID, Name, Year, Death, PopularityValues, PopLink, SelectableIndex) "
        "VALUES (2, 'Low', 1900, 2100, 0.3, -1, 3)");
    sql("INSERT INTO FuelComponents (IndexID, Name, Year, Death, PopularityValues, PopLink, SelectableIndex) "
        "VALUES (3, 'Other', 1900, 2100, 0.001, -1, 4)");
    gd->componentPopChange("3", "0.5");
    EXPECT_EQ(value("SELECT ROUND(PopularityValues, 6) FROM ChassisFrameComponents LIMIT 1"), "1.3") << "no bounds";
    EXPECT_EQ(value("SELECT ROUND(PopularityValues, 6) FROM FuelComponents WHERE Name = 'High'"), "0.7")
        << "0.7 + 0.5 = 1.2 is out of range";
    EXPECT_EQ(value("SELECT ROUND(PopularityValues, 6) FROM FuelComponents WHERE Name = 'Low'"), "0.8");
    EXPECT_EQ(value("SELECT ROUND(PopularityValues, 6) FROM FuelComponents WHERE Name = 'Other'"), "0.005")
        << "the floor lifts every fuel";
    // A fuel's change applies from 0.005 up: 0.5 - 0.494 = 0.006 does, 0.4989 - 0.494 = 0.0049 does not.
    sql("INSERT INTO FuelComponents (IndexID, Name, Year, Death, PopularityValues, PopLink, SelectableIndex) "
        "VALUES (4, 'Edge', 1900, 2100, 0.5, -1, 5), (5, 'Under', 1900, 2100, 0.4989, -1, 5)");
    gd->componentPopChange("5", "-0.494");
    EXPECT_EQ(value("SELECT group_concat(ROUND(PopularityValues, 6), ' ') FROM (SELECT PopularityValues FROM "
                    "FuelComponents WHERE SelectableIndex = 5 ORDER BY IndexID)"),
              "0.006 0.4989");
    // And up to 1 itself: 0.5 + 0.5 = 1 does, 0.51 + 0.5 = 1.01 does not.
    sql("INSERT INTO FuelComponents (IndexID, Name, Year, Death, PopularityValues, PopLink, SelectableIndex) "
        "VALUES (6, 'Top', 1900, 2100, 0.5, -1, 6), (7, 'Over', 1900, 2100, 0.51, -1, 6)");
    gd->componentPopChange("6", "0.5");
    EXPECT_EQ(value("SELECT group_concat(ROUND(PopularityValues, 6), ' ') FROM (SELECT PopularityValues FROM "
                    "FuelComponents WHERE SelectableIndex = 6 ORDER BY IndexID)"),
              "1.0 0.51");

    type(10, 0.1, 1900, 3000);
    sql("UPDATE CarTypes SET SelectedableIndex = 4 WHERE CarType = 'T10'");
    gd->carTypePopChange("4", "2", "1.5", "1", "1", "1", "1", "0.5");
    EXPECT_EQ(value("SELECT ROUND(NApop, 6) || '/' || ROUND(AUpop, 6) FROM CarTypes WHERE CarType = 'T10'"),
              "0.15/0.05");
    gd->carTypePopChange("4", "2", "1; DROP TABLE CarTypes", "1", "1", "1", "1", "1");
    EXPECT_EQ(value("SELECT ROUND(NApop, 6) FROM CarTypes WHERE CarType = 'T10'"), "0.15");
    // A factor that is no number at all, read as a number, would be 0 and wipe the region's popularity.
    gd->carTypePopChange("4", "2", "high", "1", "1", "1", "1", "1");
    EXPECT_EQ(value("SELECT ROUND(NApop, 6) FROM CarTypes WHERE CarType = 'T10'"), "0.15");
    EXPECT_TRUE(logged("carTypePopChange: the event's value is not a number"));
}

// With the tables of each index held (the set-up's replay), a run of component events leaves
// every table as the same events leave it unheld: an index held by a table after the fuels is
// written, an index no table holds writes nothing, and the fuels are floored and evened again
// after a group of no popularity was evened to 0, until they stand.
TEST_F(MarketShift, HeldComponentIndexesLeaveTheTablesAsUnheldEventsDo) {
    const char* const tables[] = {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents",
                                  "LayoutComponents",       "CylinderComponents",   "FuelComponents",
                                  "ValveComponents",        "InductionComponents",  "GearboxComponents",
                                  "GearsComponents",        "AddonsComponents"};
    auto everyPopularity = [&] {
        std::string all;
        for (const char* table : tables)
            all += std::string(table) + ": " +
                   value(std::string("SELECT IFNULL(group_concat(p, ' '), '') FROM (SELECT IFNULL(ROUND("
                                     "PopularityValues, 6), 'null') AS p FROM ") + table + " ORDER BY rowid)") + "\n";
        return all;
    };
    auto setUpTables = [&] {
        for (const char* table : tables)
            sql(std::string("UPDATE ") + table + " SET SelectableIndex = 100, PopularityValues = 0.5");
        sql("UPDATE ChassisFrameComponents SET PopularityValues = 0.8, SelectableIndex = 3");
        sql("DELETE FROM AddonsComponents");
        sql("INSERT INTO AddonsComponents (IndexID, Name, PopularityValues, SelectableIndex) VALUES (1, 'Held', 0.4, 3), "
            "(2, 'Other', 0.5, 100)");
        sql("DELETE FROM FuelComponents");
        sql("INSERT INTO FuelComponents (IndexID, Name, Year, Death, PopularityValues, PopLink, SelectableIndex) VALUES "
            "(1, 'A', 1900, 2100, 0.3, 1, 3), (2, 'B', 1900, 2100, 0.6, 1, 9), (3, 'C', 1900, 2100, NULL, 2, 4)");
    };
    auto play = [&](bool held) {
        setUpTables();
        gd->holdComponentIndexes(held);
        for (const auto& [index, change] : {std::pair{"3", "0.1"}, {"7", "0.2"}, {"4", "0.1"}, {"7", "0.2"}})
            gd->componentPopChange(index, change);
        gd->holdComponentIndexes(false);
        return everyPopularity();
    };
    const std::string unheld = play(false);
    EXPECT_EQ(play(true), unheld);
    // 3: the chassis 0.8 + 0.1, the add-on 0.4 + 0.1, fuel A 0.3 + 0.1, evened with B to 0.6, and
    // C's group of no popularity evened to 0; 7: C floored to 0.005; 4: C 0.005 + 0.1 = 0.105.
    EXPECT_EQ(value("SELECT group_concat(ROUND(PopularityValues, 6), ' ') FROM (SELECT PopularityValues FROM "
                    "FuelComponents ORDER BY IndexID)"),
              "0.6 0.6 0.105");
    EXPECT_EQ(value("SELECT ROUND(MIN(PopularityValues), 6) || ' ' || ROUND(MAX(PopularityValues), 6) FROM "
                    "ChassisFrameComponents"),
              "0.9 0.9");
    EXPECT_EQ(value("SELECT ROUND(PopularityValues, 6) FROM AddonsComponents WHERE SelectableIndex = 3"), "0.5");
    EXPECT_EQ(value("SELECT COUNT(*) FROM GearsComponents WHERE PopularityValues <> 0.5"), "0");
}

// A script that is no XML, and a save whose tables are gone: each logs its own line.
TEST_F(WorldEconomy, EachOperationOfADamagedSaveLogsItsOwnLine) {
    writeFile(media + "Maps/Tiny/Scripts/Broken.xml", "<CreateCityDB><City>");
    gd->updateCityData("Broken.xml");
    EXPECT_TRUE(logged("RapidXML Error, gd updatecitydata Exception ERROR: "));
    writeFile(media + "Maps/Tiny/Scripts/Growth.xml",
              "<CreateCityDB><City><ID id=\"1\"/><POPGROWTH pg=\"1.05\"/><MANUGROWTH manug=\"1.03\"/>"
              "<ECOGROWTH ecog=\"1.04\"/></City></CreateCityDB>");
    sql("DROP TABLE CitiesInfo; DROP TABLE CarTypes; DROP TABLE FuelComponents");
    expectLogHeads({
        {[&] { gd->updateCityData("Growth.xml"); }, "\nException Occured updateCityData.\n"},
        {[&] { gd->updateCityDataRandom(); }, "\nException Occured getting updateCityDataRandom...\n"},
        {[&] { gd->dynamicMarket(); }, "\nException Occured getting dynamicMarket...\n"},
        {[&] { gd->componentPopChange("1", "0.1"); }, "Exception Occured componentPopChange.\n"},
        {[&] { gd->carTypePopChange("1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"); },
         "Exception Occured carTypePopChange.\n"},
    });
}

}  // namespace
