// Design names taken and invented, next generations and project profits after shared design costs.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/RandomGenerator.h"
#include "data/testing/CatalogueFixture.h"

namespace {

class DesignUsage : public CatalogueFixture {
protected:
    void car(int id, int company, const std::string& name, const std::string& sub, const std::string& base,
             int year = 1950, const std::string& trim = "Std", int royalty = -1) {
        exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, SubName, BaseName, YearBuilt, Trim, RoyalityModel, "
             "RebadgeBuyFromCompID, ShareSource) VALUES (" + std::to_string(id) + ", " + std::to_string(company) +
             ", '" + name + "', '" + sub + "', '" + base + "', " + std::to_string(year) + ", '" + trim + "', " +
             std::to_string(royalty) + ", -1, -1)");
    }
};

}  // namespace

TEST_F(DesignUsage, VehicleNamesClashOnlyWhereTheModelDoes) {
    car(1, 0, "Arrow", "", "Arrow");
    car(2, 0, "Bolt GT", "GT", "Bolt");
    car(3, 2, "Comet", "", "Comet");             // a rival's own design
    car(4, 2, "Dart", "", "Dart", 1950, "Std", 7);  // a rival's licensed design
    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name) VALUES (1, 3, 'Flathead'), (2, 3, 'Sidevalve ')");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name) VALUES (1, 3, 'Ladder')");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name) VALUES (1, 3, 'Crash')");
    struct Case {
        const char* name;
        int kind, company;
        const char *year, *trim, *sub;
        bool taken;
    } cases[] = {
        {"Arrow", 0, 0, "", "", "", true},
        {"Arrow ", 0, 0, "", "", "", true},    // one trailing blank is dropped
        {"Arrow  ", 0, 0, "", "", "", false},  // the second stays
        {"Arrow", 0, 0, "1951", "", "", false},
        {"Arrow", 0, 0, "1950", "Std", "", true},
        {"Arrow", 0, 0, "", "Lux", "", false},
        {"Bolt", 0, 0, "", "", "GT", true},    // "Bolt" + " " + "GT" with the same sub-name
        {"Bolt", 0, 0, "", "", "RS", false},
        {"Bolt", 0, 0, "1950", "Std", "GT", true},  // the year and trim bind the sub-named model too
        {"Bolt", 0, 0, "1951", "", "GT", false},
        {"Bolt", 0, 0, "", "Lux", "GT", false},
        {"Comet", 0, 0, "", "", "", true},     // by name alone
        {"Dart", 4, 0, "", "", "", true},      // base names of any company
        {"Zephyr", 4, 0, "", "", "", false},   // a base name no vehicle has
        {"Flathead", 2, 0, "", "", "", true},  // a rival's engine name is taken too
        {"Flathead", 1, 0, "", "", "", false},
        {"Sidevalve ", 2, 0, "", "", "", true},  // a stored name ending in a blank is taken, with or without it
        {"Sidevalve", 2, 0, "", "", "", true},
        {"Ladder", 1, 0, "", "", "", true},    // chassis, engine and gearbox names each in their own table
        {"Ladder", 3, 0, "", "", "", false},
        {"Crash", 3, 0, "", "", "", true},
        {"Arrow' OR '1'='1", 0, 0, "", "", "", false},
        {"Arrow", 7, 0, "", "", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gd->duplicateNameChecker(c.name, c.kind, c.company, c.year, c.trim, c.sub), c.taken)
            << c.name << " kind " << c.kind;
    EXPECT_TRUE(logged("SELECT COUNT(*) FROM CarInfo WHERE BaseName = 'Dart'"));  // the base-name query is logged
    // Base names: another company's own design counts, a licensed one or our own does not.
    exec("UPDATE CarInfo SET Name = 'Renamed' WHERE Car_ID IN (3, 4)");
    EXPECT_TRUE(gd->duplicateNameChecker("Comet", 0, 0, "", "", ""));
    EXPECT_FALSE(gd->duplicateNameChecker("Comet", 0, 2, "", "", ""));
    EXPECT_FALSE(gd->duplicateNameChecker("Dart", 0, 0, "", "", ""));
    EXPECT_TRUE(gd->duplicateNameChecker("Comet", 0, -1, "", "", ""));
}

namespace {

// The draws of an invented name, replayed on a twin generator: U(n) is a draw from 0 to n. The
// bounds are arguments so that each row below can show that its seed would give another name
// under a bound one step off.
struct NameBounds {
    std::uint32_t letterUnless = 0;  // one letter when the first of the two coin draws is not this
    std::uint32_t number = 10000;    // the number of a letters-and-digits name
    std::uint32_t letters = 4;       // a company name of U(letters) + 1 letters
    std::uint32_t cut = 17;          // a noun longer than this is cut to 17
    std::uint32_t plain = 1;         // the coin of pattern 4's bare form
};

std::string inventedName(RandomGenerator& g, int mode, const std::vector<std::string>& nouns, const NameBounds& b) {
    auto letter = [&] { return std::string(1, static_cast<char>('A' + g.nextIntUpTo(25))); };
    std::string name;
    if (g.nextIntUpTo(10) == 0 && mode != 1) {
        if (g.nextIntUpTo(1) != b.letterUnless) {
            name = letter();
        } else if (g.nextIntUpTo(1) != 0) {
            const std::uint32_t n = g.nextIntUpTo(b.number);
            name = letter() + std::to_string(n);
        } else {
            name = std::to_string(g.nextIntUpTo(b.number));
        }
    } else if (g.nextIntUpTo(4) == 0 && mode == 1) {
        const std::uint32_t count = g.nextIntUpTo(b.letters) + 1;
        for (std::uint32_t i = 0; i < count; ++i) name += letter();
    } else {
        name = nouns[g.nextIntUpTo(static_cast<std::uint32_t>(nouns.size() - 1))];
        if (name.size() > b.cut) name.resize(17);
    }
    if (mode != 1) return name;
    const std::uint32_t p = g.nextIntUpTo(9);
    if (p == 1) return name + " Motors";
    if (p == 2) return name + " & Sons";
    return name;
}

// A chassis name of company 4, which has two chassis: N = 3.
std::string chassisName(RandomGenerator& g, const std::string& text, const std::vector<std::string>& nouns,
                        const NameBounds& b) {
    auto letter = [&] { return std::string(1, static_cast<char>('A' + g.nextIntUpTo(25))); };
    auto standing = [&] { return std::string(g.nextIntUpTo(1) != 0 ? "Type" : "Mark"); };
    const std::string L = letter();
    std::string name;
    switch (g.nextIntUpTo(4)) {
        case 0: name = L + "-3 " + text; break;
        case 1: name = text + " " + standing() + " C-" + L + "3"; break;
        case 2: name = standing() + " C-3"; break;
        case 3: name = "C-" + L + "3 " + text + inventedName(g, 0, nouns, b); break;
        default:
            if (g.nextIntUpTo(b.plain) != 0) name = "C-" + L + "3";
            else name = "C-" + L + (g.nextIntUpTo(1) != 0 ? "-" : " ") + "3";
    }
    if (name[0] == ' ') name.erase(0, 1);
    return name;
}

class InventedNames : public DesignUsage {
protected:
    void SetUp() override {
        DesignUsage::SetUp();
        services->nouns = nouns;
        services->words = {{4999, "{0} Motors"}, {4998, "{0} & Sons"}, {337, "Type"}, {14846, "Mark"}};
    }
    // Every noun has 18 characters, one more than a name keeps.
    const std::vector<std::string> nouns{"Eighteen-character", "Ultramarine-Cruise", "Silverline-Express"};
};

}  // namespace

// Each form of an invented name, by a seed that draws it: the name is the whole result, and the
// generator has made exactly the draws of its form. A twin with the bound one step off names
// another, so each bound is seen to count.
TEST_F(InventedNames, EachFormOfAnInventedNameFromItsDraws) {
    const struct {
        const char* what;
        int mode;
        std::uint32_t seed;
        NameBounds off;
        const char* name;
    } rows[] = {
        {"one letter when the coin is not 0", 0, 41, {1}, "M"},
        {"a letter and a number up to 10000", 0, 676036, {0, 10001}, "A6412"},
        {"a number up to 10000 alone", 0, 954467, {0, 10001}, "8774"},
        {"a noun of 18 characters cut to 17", 0, 1, {0, 10000, 4, 18}, "Eighteen-characte"},
        {"a company name of one to five letters", 1, 55, {0, 10000, 5}, "BWQD"},
        {"a company name of letters in pattern 4998", 1, 49, {0, 10000, 5}, "SMFFR & Sons"},
        {"a company name from a noun in pattern 4999", 1, 10, {0, 10000, 4, 18}, "Eighteen-characte Motors"},
        {"a company name from a noun in pattern 4998", 1, 29, {0, 10000, 4, 18}, "Eighteen-characte & Sons"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        RandomGenerator twin, off;
        twin.seed(row.seed);
        off.seed(row.seed);
        ASSERT_EQ(inventedName(twin, row.mode, nouns, NameBounds{}), row.name);
        ASSERT_NE(inventedName(off, row.mode, nouns, row.off), row.name);
        gd->random().seed(row.seed);
        EXPECT_EQ(gd->generateRandomName(row.mode), row.name);
        EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
    }
}

// A unique model name is drawn as a model name (mode 0) again while a vehicle has it as its name
// or another company's own design as its base name: seed 41 draws M, Ultramarine-Cruis twice, then
// Eighteen-characte (as company names its first would be Eighteen-characte & Sons).
TEST_F(InventedNames, AUniqueModelNameIsDrawnAgainWhileAVehicleHasIt) {
    const struct {
        bool taken;  // M a vehicle's name, Ultramarine-Cruis a rival design's base name
        const char* name;
    } rows[] = {{false, "M"}, {true, "Eighteen-characte"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        exec("DELETE FROM CarInfo");
        if (row.taken) {
            car(1, 0, "M", "", "M");
            car(2, 2, "Other", "", "Ultramarine-Cruis");
        }
        RandomGenerator twin;
        twin.seed(41);
        std::string drawn;
        do {
            drawn = inventedName(twin, 0, nouns, NameBounds{});
        } while (row.taken && (drawn == "M" || drawn == "Ultramarine-Cruis"));
        ASSERT_EQ(drawn, row.name);
        gd->random().seed(41);
        EXPECT_EQ(gd->generateUniqueRandomName(), row.name);
        EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
    }
}

// Each pattern of a default chassis name for company 4 (two chassis already: count 3), with the
// text "90hp" or none. Pattern 1 without a text loses its leading blank; pattern 0 without one
// keeps its trailing blank; pattern 3 ends in a model name cut to 17 characters.
TEST_F(InventedNames, EachPatternOfADefaultDesignName) {
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name) VALUES (1, 4, 'x'), (2, 4, 'y')");
    const struct {
        std::uint32_t seed;
        const char* text;
        bool plainCounts;  // a pattern 4 seed whose name changes when its coin is U(2)
        const char* name;
    } rows[] = {
        {2, "90hp", false, "I-3 90hp"},
        {2, "", false, "I-3 "},
        {6, "90hp", false, "90hp Type C-K3"},
        {4, "90hp", false, "90hp Mark C-O3"},
        {4, "", false, "Mark C-O3"},
        {20, "90hp", false, "Type C-3"},
        {19, "90hp", false, "Mark C-3"},
        {1, "90hp", false, "C-F3 90hpUltramarine-Cruis"},
        {10, "90hp", true, "C-J3"},
        {80, "90hp", true, "C-P-3"},
        {68, "90hp", true, "C-S 3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.seed) + " '" + row.text + "'");
        RandomGenerator twin, off;
        twin.seed(row.seed);
        off.seed(row.seed);
        ASSERT_EQ(chassisName(twin, row.text, nouns, NameBounds{}), row.name);
        NameBounds plain;
        plain.plain = 2;
        if (row.plainCounts) ASSERT_NE(chassisName(off, row.text, nouns, plain), row.name);
        gd->random().seed(row.seed);
        EXPECT_EQ(gd->generateComponentDesignName(1, 4, row.text), row.name);
        EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
    }
}

// A company name that a company already has is drawn again, as a company name: seed 10 draws
// Eighteen-characte Motors; with one company of that name the draws go on to the next free name.
TEST_F(InventedNames, ACompanyNameIsDrawnAgainWhileACompanyHasIt) {
    const struct {
        bool taken;  // one company already has the first name drawn
        const char* name;
    } rows[] = {{false, "Eighteen-characte Motors"}, {true, "IJ"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        exec("DELETE FROM CompanyList");
        if (row.taken) company(7, "Eighteen-characte Motors", 1);
        RandomGenerator twin;
        twin.seed(10);
        std::string drawn = inventedName(twin, 1, nouns, NameBounds{});
        ASSERT_EQ(drawn, "Eighteen-characte Motors");
        if (row.taken) drawn = inventedName(twin, 1, nouns, NameBounds{});
        ASSERT_EQ(drawn, row.name);
        gd->random().seed(10);
        EXPECT_EQ(gd->generateRandomName(1), row.name);
        EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
    }
}

// A default design name keeps the letter-and-number form for its redraws 0 to 1,000 (U(99999),
// then a letter, after the base) and takes the number form from redraw 1,001 on: (nextInt + 0.5)
// x 2^-32 x 99,999,999,999 written with six decimals. Seed 10 builds C-J3 for company 4; another
// company's chassis hold the base and the first redraws, so the name is the first free redraw.
TEST_F(InventedNames, ADesignNameTurnsToANumberAfterAThousandAndOneRedraws) {
    const struct {
        int takenRedraws;  // redraws 0 to takenRedraws - 1 are taken as well as the base
        bool number;       // the name returned is the number form
        const char* name;
    } rows[] = {{1000, false, "C-J3Y60221"}, {1001, true, "97765113354.148575"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.takenRedraws);
        exec("DELETE FROM ChassisInfo");
        exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name) VALUES (1, 4, 'x'), (2, 4, 'y')");
        RandomGenerator twin;
        twin.seed(10);
        const std::string base = chassisName(twin, "90hp", nouns, NameBounds{});
        ASSERT_EQ(base, "C-J3");
        auto redraw = [&] {
            const std::uint32_t n = twin.nextIntUpTo(99999);
            return base + static_cast<char>('A' + twin.nextIntUpTo(25)) + std::to_string(n);
        };
        std::string insert = "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name) VALUES (3, 9, '" + base + "')";
        for (int i = 0; i < row.takenRedraws; ++i)
            insert += ", (" + std::to_string(4 + i) + ", 9, '" + redraw() + "')";
        exec(insert);
        std::string expected;
        if (row.number) {
            char text[32];
            std::snprintf(text, sizeof text, "%.6f", (twin.nextInt() + 0.5) / 4294967296.0 * 99999999999.0);
            expected = text;
        } else {
            expected = redraw();
        }
        ASSERT_EQ(expected, row.name);
        gd->random().seed(10);
        EXPECT_EQ(gd->generateComponentDesignName(1, 4, "90hp"), row.name);
        EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
    }
}

TEST_F(DesignUsage, NextGenerationAndProjectProfit) {
    exec("INSERT INTO CarInfo (Car_ID, designcost, Chassis_ID, Engine_ID, Gearbox_ID, HistoricalReportsProjectProfits) "
         "VALUES (1, 500, 10, 20, 30, 2000), (2, 100, 10, 21, 31, 0), (3, 100, 10, 21, 31, 0)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Design_Cost) VALUES (10, 1000)");
    exec("INSERT INTO EngineInfo (Engine_ID, designcost) VALUES (20, 90)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Design_Cost) VALUES (30, 7), (31, 5000)");
    // 2000 - (500 + 1000 / 3 + 90 / 1 + 7 / 1)
    EXPECT_EQ(gd->getSelectedProjectProfits(1), 2000 - (500 + 333 + 90 + 7));
    // Engine 21 has no row: nothing added. 0 - (100 + 333 + 5000 / 2)
    EXPECT_EQ(gd->getSelectedProjectProfits(2), 0 - (100 + 333 + 2500));
    EXPECT_EQ(gd->getSelectedProjectProfits(99), 0);
    // A vehicle without a design cost shares nothing: its chassis has no user to divide by.
    exec("INSERT INTO CarInfo (Car_ID, designcost, Chassis_ID, Engine_ID, Gearbox_ID, HistoricalReportsProjectProfits) "
         "VALUES (4, NULL, 40, 41, 41, 300)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Design_Cost) VALUES (40, 800)");
    EXPECT_EQ(gd->getSelectedProjectProfits(4), 300);

    EXPECT_EQ(gd->hasNewGen("1"), 0);
    gd->setNewGenerationModelID("1", "3");
    EXPECT_EQ(gd->hasNewGen("1"), 3);
    EXPECT_EQ(gd->hasNewGen("99"), 0);
}

// A sort order is a list of the table's columns: anything else lists nothing and runs no SQL.
TEST_F(DesignUsage, DesignListsTakeOnlyColumnsAsSortOrder) {
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, Finished_Turns) VALUES "
         "(1, 0, 'B', 1, 0), (2, 0, 'A', 1, 0)");
    struct Case {
        const char* order;
        bool listed;
        long long first;
    } cases[] = {
        {"Name", true, 2},
        {" name desc , Chassis_ID ", true, 1},
        {"Chassis_ID DESC", true, 2},
        {"Name; DELETE FROM ChassisInfo", false, 0},
        {"(SELECT 1)", false, 0},
        {"NoSuchColumn", false, 0},
        {"Name SIDEWAYS", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        std::vector<ChassisRecord> list;
        log.clear();
        gd->retrieveChassisForMod(list, c.order);
        EXPECT_EQ(list.size(), c.listed ? 2u : 0u) << c.order;
        EXPECT_EQ(list.empty() ? 0 : list.front().Chassis_ID, c.first) << c.order;
        EXPECT_EQ(logged("is not a list of ChassisInfo columns"), !c.listed) << c.order;
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo"), "2");
}

TEST_F(DesignUsage, SalesHistoryCarriesTheRank) {
    exec("INSERT INTO YearlyAutoBreakdown (CarID, Sales, Year) VALUES (1, 50, 1948), (1, 70, 1949), (2, 200, 1949), "
         "(3, 10, 1949)");
    exec("INSERT INTO MonthlyAutoBreakdown (CarID, Sales, Year, Month) VALUES (1, 6, 1949, 11), (4, 9, 1949, 12)");
    struct Case {
        int car;
        bool yearly;
        std::size_t entries;
        std::int64_t rank;
    } cases[] = {
        {2, true, 1, 1}, {1, true, 2, 2}, {3, true, 1, 3},
        {1, false, 1, 2},
        {4, false, 1, 0},  // monthly sales only: unranked
        {9, true, 0, 0},
    };
    for (const auto& c : cases) {
        auto list = gd->getHistoricSalesList(c.car, c.yearly);
        ASSERT_EQ(list.size(), c.entries) << c.car;
        for (const auto& e : list) {
            EXPECT_EQ(e.salesRank, c.rank) << c.car;
            EXPECT_EQ(e.rankedCount, 3) << c.car;
            if (c.yearly) {
                EXPECT_EQ(e.month, 1);
            }
        }
    }
    auto months = gd->getHistoricSalesList(1, false);
    EXPECT_EQ(months.front().sales, 6);
    EXPECT_EQ(months.front().month, 11);
    EXPECT_EQ(months.front().year, 1949);
}
