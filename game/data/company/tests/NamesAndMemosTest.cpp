// Reviews, invented names, company lookups, rival queries and the month-end memos.
#include <cstdio>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "data/testing/CatalogueFixture.h"

namespace {

class NamesAndMemos : public CatalogueFixture {};

}  // namespace

TEST_F(NamesAndMemos, ReviewsAreChosenByValueBandAndVehicleType) {
    services->words = {{40000, "Localised praise"}, {20, "Truck"}};
    content("Reviews.xml",
            "<ReviewText><Performance><review minVal=\"0\" maxVal=\"100\" localization=\"1\">40000</review>"
            "</Performance><Power>"
            "<review minVal=\"0\" maxVal=\"40\" localization=\"0\">Weak</review>"
            "<review minVal=\"30\" maxVal=\"100\" localization=\"0\">Strong</review>"
            "<review minVal=\"0\" maxVal=\"100\" localization=\"0\" localizeType=\"1\" vehicleType=\"20\">Hauls</review>"
            "<review minVal=\"0\" maxVal=\"100\" localization=\"0\" vehicleType=\"Coupe\">Anywhere</review>"
            "</Power></ReviewText>");
    ASSERT_TRUE(gd->parseReviews());
    EXPECT_EQ(column("SELECT IndexID || ' ' || Type || ' ' || Review || ' ' || VehicleType FROM Reviews ORDER BY IndexID"),
              (std::vector<std::string>{"0 Performance Localised praise -1", "1 Power Weak -1", "2 Power Strong -1",
                                        "3 Power Hauls Truck", "4 Power Anywhere -1"}));
    struct Case {
        int value;
        const char* vehicleType;
        std::set<std::string> possible;
    } cases[] = {
        {35, "Sedan", {"Weak", "Strong", "Anywhere"}},
        {41, "Sedan", {"Strong", "Anywhere"}},
        {40, "Truck", {"Weak", "Strong", "Hauls", "Anywhere"}},
        {101, "Sedan", {"error"}},  // nothing fits
    };
    for (const auto& c : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) seen.insert(gd->getReviewQuote(c.value, "Power", c.vehicleType));
        EXPECT_EQ(seen, c.possible) << c.value << " " << c.vehicleType;
    }
    // A review without a bound, or with one no rating can be compared with, refuses the file.
    for (const char* bounds : {"maxVal=\"1\"", "minVal=\"0\" maxVal=\"4294967296\"", "minVal=\"low\" maxVal=\"9\""}) {
        log.clear();
        content("Reviews.xml", std::string("<ReviewText><Power><review ") + bounds +
                                   " localization=\"0\">x</review></Power></ReviewText>");
        EXPECT_FALSE(gd->parseReviews()) << bounds;
        EXPECT_TRUE(logged("gd parsereviews")) << bounds;
    }
}

TEST_F(NamesAndMemos, InventedNamesNeverRepeatATakenName) {
    services->nouns = {"Aurora", "Beacon", "A-name-longer-than-seventeen"};
    services->words = {{4999, "{0} Motors"}, {4998, "{0} & Sons"}, {337, "Type"}, {14846, "Mark"}};
    for (const char* taken : {"Aurora", "Beacon", "Aurora Motors", "Beacon Motors", "Aurora & Sons", "Beacon & Sons"})
        company(static_cast<int>(column("SELECT ID FROM CompanyList").size()) + 1, taken, 1);
    for (int i = 0; i < 200; ++i) {
        std::string name = gd->generateRandomName(1);
        EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE COMPANY_NAME = '" + name + "'"), "0") << name;
        std::string model = gd->generateRandomName(0);
        EXPECT_LE(model.size(), 17u);
    }
    services->nouns.clear();  // an empty name list falls back to letters and numbers
    EXPECT_FALSE(gd->generateRandomName(0).empty());

    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name) VALUES (1, 4, 'x'), (2, 4, 'y')");
    std::set<std::string> names;
    for (int i = 0; i < 150; ++i) {
        std::string name = gd->generateComponentDesignName(1, 4, "");
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_NE(name.front(), ' ');
        gd->statement().Prepare("INSERT INTO ChassisInfo (Company_ID, Name) VALUES (9, ?)");
        gd->statement().BindString(1, name);
        gd->statement().ExecuteAndFree();
    }
    EXPECT_TRUE(gd->duplicateNameChecker(*names.begin() + " ", 1, 4, "", "", ""));
}

// A design name whose letter-and-number forms are all taken: 1,001 retries of the first name plus a
// letter and a number 0..99999, then the text of (a 32-bit draw + 0.5) x 2^-32 x 99999999999 with six
// decimals. The draws are replayed on a twin with a seed where pattern 4 gives "C-" + letter + count,
// a number bound of 100000 would have named another retry and a pattern bound of 5 another name, so
// both bounds are seen to count.
TEST_F(NamesAndMemos, ADesignNameTurnsToANumberAfterAThousandAndOneTakenForms) {
    struct Replay {
        std::string first;
        std::vector<std::string> retries;
        RandomGenerator after;
    };
    auto replay = [](std::uint32_t seed, std::uint32_t numberBound, std::uint32_t patternBound = 4) {
        Replay r;
        RandomGenerator& g = r.after;
        g.seed(seed);
        auto letter = [&] { return std::string(1, static_cast<char>('A' + g.nextIntUpTo(25))); };
        const std::string l = letter();
        if (g.nextIntUpTo(patternBound) < 4 || g.nextIntUpTo(1) == 0) return r;  // 4 and above: the bare form
        r.first = "C-" + l + "1";  // no chassis of company 4 yet: its count + 1
        for (int i = 0; i <= 1000; ++i) {
            const std::uint32_t n = g.nextIntUpTo(numberBound);
            r.retries.push_back(r.first + letter() + std::to_string(n));
        }
        return r;
    };
    std::uint32_t seed = 0;
    Replay expected;
    do {
        expected = replay(++seed, 99999);
    } while (expected.first.empty() || replay(seed, 100000).retries == expected.retries ||
             replay(seed, 99999, 5).retries == expected.retries);

    exec("BEGIN");
    gd->statement().Prepare("INSERT INTO ChassisInfo (Company_ID, Name) VALUES (9, ?)");
    gd->statement().BindString(1, expected.first);
    gd->statement().ExecuteAndFree();
    for (const std::string& taken : expected.retries) {
        gd->statement().Prepare("INSERT INTO ChassisInfo (Company_ID, Name) VALUES (9, ?)");
        gd->statement().BindString(1, taken);
        gd->statement().ExecuteAndFree();
    }
    exec("COMMIT");
    char number[64];
    std::snprintf(number, sizeof number, "%.6f",
                  (static_cast<double>(expected.after.nextInt()) + 0.5) / 4294967296.0 * 99999999999.0);
    gd->random().seed(seed);
    EXPECT_EQ(gd->generateComponentDesignName(1, 4, ""), number);
}

// A city's name, country and wage; without its row, and on a database error (logged), the empty text
// and a wage of 0.
TEST_F(NamesAndMemos, CityLookupsGiveNothingWithoutTheirRow) {
    city(1, "Zeta", 100);
    const struct {
        const char* what;
        int city;
        const char* expected;  // name|country|wage
    } rows[] = {{"a city", 1, "Zeta|Land|100"}, {"no such city", 9, "||0"}, {"no table", 1, "||0"}};
    for (const auto& row : rows) {
        if (std::string(row.what) == "no table") exec("ALTER TABLE CitiesInfo RENAME TO CitiesGone");
        EXPECT_EQ(gd->getCityNameFromID(row.city) + "|" + gd->getCityCountryFromID(row.city) + "|" +
                      std::to_string(gd->getCityWage(row.city)),
                  row.expected)
            << row.what;
    }
    EXPECT_TRUE(logged("getCityWage"));
    exec("ALTER TABLE CitiesGone RENAME TO CitiesInfo");
}

TEST_F(NamesAndMemos, LookupsReturnNamesAsStoredAndMemosStoreThemOnce) {
    city(1, "Zeta", 100);
    city(2, "Alpha", 100);
    company(0, "Coach 'n' Cart", 2);
    EXPECT_EQ(gd->getCompanyNameByID(0), "Coach 'n' Cart");
    EXPECT_EQ(gd->getCompanyNameByID(7), "");
    EXPECT_EQ(gd->getCompanyIDByName("Coach 'n' Cart"), 0);
    EXPECT_EQ(gd->getCompanyIDByName("Nobody"), -1);
    gd->insertMemo(5, gd->getCompanyNameByID(0), "body", 1, 1950, 0, "", 0, 0, true, 1);
    EXPECT_EQ(value("SELECT Headline FROM Memos"), "Coach 'n' Cart");
    EXPECT_TRUE(gd->newMemoFlag);

    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID) VALUES (3, 6)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID) VALUES (3, 7)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID) VALUES (3, 8)");
    exec("INSERT INTO CarInfo (Car_ID, Company_ID) VALUES (3, 5)");
    // 1 chassis, 2 engine, 3 gearbox, 4 vehicle; 5 to 8 the same.
    const std::pair<int, int> kinds[] = {{1, 7}, {2, 6}, {3, 8}, {4, 5}, {5, 7}, {6, 6}, {8, 5}, {0, -1}, {9, -1}};
    for (const auto& [kind, owner] : kinds) EXPECT_EQ(gd->getCompanyIDFromPartID(3, kind), owner) << kind;
    // A design id with no row of its kind has no owner, whichever table is read.
    for (int kind : {1, 2, 3, 4, 6}) EXPECT_EQ(gd->getCompanyIDFromPartID(4, kind), -1) << "no design 4 of kind " << kind;
    EXPECT_FALSE(logged("getCompanyIDFromPartID")) << "a kind outside 1 to 8 runs no query";

    exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID) VALUES (1, 0, 1), (2, 0, 2), (3, 0, 9)");
    std::list<std::string> ordered, all, picked;
    gd->fillListOfBranches(0, ordered, false);
    gd->fillListOfBranches(0, all, true);
    gd->aiFillListRandomMarketingList(0, picked);
    EXPECT_EQ(ordered, (std::list<std::string>{"2", "1"}));  // a city without a row is left out
    EXPECT_EQ(all, (std::list<std::string>{"1", "2", "9"}));
    EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()), (std::set<std::string>{"1", "2", "9"}));

    // At most five distinct branch cities: four branches give four, five five, six and eight five.
    const std::pair<int, std::size_t> counts[] = {{4, 4}, {5, 5}, {6, 5}, {8, 5}};
    for (const auto& [branches, expected] : counts) {
        exec("DELETE FROM BranchInfo WHERE Company_ID = 1");
        for (int b = 1; b <= branches; ++b)
            exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID) VALUES (" + std::to_string(100 + b) +
                 ", 1, " + std::to_string(100 + b) + ")");
        std::list<std::string> drawn;
        gd->random().seed(3);
        gd->aiFillListRandomMarketingList(1, drawn);
        EXPECT_EQ(drawn.size(), expected) << branches << " branches";
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), expected) << branches << " branches";
        RandomGenerator untouched;
        untouched.seed(3);
        EXPECT_EQ(gd->random().nextInt(), untouched.nextInt()) << "the game's generator draws nothing for the pick";
    }
    // Of eight branches, the database's seed decides which five.
    std::set<std::set<std::string>> picks;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        gd->database().SeedRandom(seed);
        std::list<std::string> drawn;
        gd->aiFillListRandomMarketingList(1, drawn);
        picks.insert(std::set<std::string>(drawn.begin(), drawn.end()));
        gd->database().SeedRandom(seed);
        std::list<std::string> again;
        gd->aiFillListRandomMarketingList(1, again);
        EXPECT_EQ(again, drawn) << "seed " << seed << " draws the same cities again";
    }
    EXPECT_GT(picks.size(), 1u);
}

// A part bought from a company (its seller's id, 0 the player, in RebadgeBuyFromCompID) reads as
// rebadged; -1 is the maker's own.
TEST_F(NamesAndMemos, PartsBoughtFromAnyCompanyReadAsRebadged) {
    for (int seller : {-1, 0, 4}) {
        SCOPED_TRACE(seller);
        const std::string s = std::to_string(seller);
        for (const char* table : {"ChassisInfo", "EngineInfo", "GearboxInfo"}) exec(std::string("DELETE FROM ") + table);
        exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, RebadgeBuyFromCompID) VALUES (1, 2, " + s + ")");
        exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, RebadgeBuyFromCompID) VALUES (1, 2, " + s + ")");
        exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, RebadgeBuyFromCompID) VALUES (1, 2, " + s + ")");
        ChassisListItem c;
        EngineListItem e;
        GearboxListItem g;
        gd->getAllSelectedChassisInfoByID(1, c);
        gd->getAllSelectedEngineInfoByID(1, e);
        gd->getAllSelectedGearInfoByID(1, g);
        EXPECT_EQ(c.rebadged, seller >= 0);
        EXPECT_EQ(e.rebadged, seller >= 0);
        EXPECT_EQ(g.rebadged, seller >= 0);
        EXPECT_EQ(c.rebadgeSource, seller);
    }
}

// A gearbox's three flags read as set where their column is not 0, each on its own.
TEST_F(NamesAndMemos, AGearboxsReverseLimitedAndTransaxleFlagsReadEachFromItsColumn) {
    const struct {
        int reverse, limited, transaxle;
    } rows[] = {{1, 0, 1}, {0, 1, 0}, {0, 0, 1}};
    for (const auto& r : rows) {
        exec("DELETE FROM GearboxInfo");
        exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Reverse, Limited, Transaxle) VALUES (1, 2, " +
             std::to_string(r.reverse) + ", " + std::to_string(r.limited) + ", " + std::to_string(r.transaxle) + ")");
        GearboxListItem g;
        gd->getAllSelectedGearInfoByID(1, g);
        EXPECT_EQ(std::vector<bool>({g.reverse, g.limited, g.transaxle}),
                  std::vector<bool>({r.reverse != 0, r.limited != 0, r.transaxle != 0}))
            << r.reverse << r.limited << r.transaxle;
    }
}

TEST_F(NamesAndMemos, RivalQueries) {
    company(0, "Player", 1);
    company(1, "Rival", 1);
    company(2, "Gone", 1);
    exec("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = 2");
    std::vector<int> rivals;
    gd->populateAIList(rivals);
    EXPECT_EQ(rivals, (std::vector<int>{1}));
    exec("INSERT INTO FactoryInfo (Company_ID, CarsInProduction, MaxCarsInProduction) VALUES (1, 900, 1000)");
    EXPECT_EQ(gd->getFreeFactoryCapacity(1), 100);
    exec("INSERT INTO CarInfo (Company_ID, Status, isRaceCar, YearBuilt, sold_this_month) VALUES (1, 1, 0, 1948, 5), "
         "(1, 1, 0, 1950, 0)");
    bool room = false;
    EXPECT_FLOAT_EQ(gd->aiDesignCarAVGAge(1, room), 2.0f);  // ages 3 and 1; utilisation 0.9 keeps it
    EXPECT_TRUE(room);
    // Factories used below 0.7 make the age 0; full ones do not say there is room.
    const struct {
        int inProduction;
        float age;
        bool room;
    } uses[] = {{699, 0.0f, true}, {700, 2.0f, true}, {999, 2.0f, true}, {1000, 2.0f, false}};
    for (const auto& u : uses) {
        exec("UPDATE FactoryInfo SET CarsInProduction = " + std::to_string(u.inProduction));
        room = false;
        EXPECT_FLOAT_EQ(gd->aiDesignCarAVGAge(1, room), u.age) << u.inProduction;
        EXPECT_EQ(room, u.room) << u.inProduction;
    }
    exec("UPDATE FactoryInfo SET CarsInProduction = 900");
    exec("UPDATE CarInfo SET sold_this_month = 0");
    EXPECT_FLOAT_EQ(gd->aiDesignCarAVGAge(1, room), -1.0f);
    // No design on sale at all is not a design that sells nothing: the age is 0.
    exec("DELETE FROM CarInfo");
    EXPECT_FLOAT_EQ(gd->aiDesignCarAVGAge(1, room), 0.0f);
    exec("DROP TABLE FactoryInfo");
    EXPECT_THROW(gd->getFreeFactoryCapacity(1), db::SQLiteException);  // passed on to the rivals' planner
}

TEST_F(NamesAndMemos, MonthEndMemos) {
    services->words = {{231, "Sales"}, {232, "In {0} we sold {1}:\n{2}"}, {8039, "Morale"}, {8040, "Low in:{0}"},
                       {2296, "Shares"}, {2299, "Holdings"}, {114, "${0}"}, {2298, "down"}, {2297, "up"},
                       {220, "{0} ({1}) lacks engineers"}, {10844, "chassis"}, {10845, "engine"},
                       {10846, "gearbox"}, {10842, "vehicle"}, {228, "Engineers"}, {212, "Staff"},
                       {213, "Short in:{0}"}, {215, "Idle"}, {216, "No staff at:{0}"}};
    city(1, "Oakton", 100);
    company(0, "Player", 1);
    company(3, "Other", 1);
    gd->currentYear = 1951;
    gd->currentTurn = 1;
    exec("INSERT INTO CarInfo (Company_ID, BaseName, Name, Trim, sold_last_year, RebadgeBuyerPartID, RoyalityModel) "
         "VALUES (0, 'Alpha', 'Alpha', 'GT', 1234567, -1, -1), (0, 'Beta', 'Beta', 'S', 0, -1, -1)");
    // A vehicle in development without engineers is listed; a finished one or one with engineers is not.
    exec("INSERT INTO CarInfo (Company_ID, BaseName, Name, Trim, sold_last_year, RebadgeBuyerPartID, RoyalityModel, "
         "Engineers, MaxEngineers, Completion_Time) VALUES (0, 'Gamma', 'Gamma', 'L', 0, -1, -1, 0, 4, 1), "
         "(0, 'Delta', 'Delta', 'L', 0, -1, -1, 0, 4, 0), (0, 'Eta', 'Eta', 'L', 0, -1, -1, 1, 4, 2)");
    exec("INSERT INTO FactoryInfo (Company_ID, City_ID, APMorale) VALUES (0, 1, 79), (0, 1, 80)");
    // A branch below its present limit is short of staff; a full one is not.
    exec("INSERT INTO BranchInfo (Company_ID, City_ID, Employees, Current_Max_Employees) VALUES (0, 1, 4, 5), "
         "(0, 1, 5, 5)");
    // Understaffed designs with months left are listed; a finished or a fully staffed one is not.
    exec("INSERT INTO ChassisInfo (Company_ID, Name, Engineers, MaxEngineers, Finished_Turns) VALUES (0, 'Frame', 9, 10, 2), "
         "(0, 'Done', 5, 10, 0), (0, 'Full', 10, 10, 3)");
    exec("INSERT INTO EngineInfo (Company_ID, Name, Engineers, MaxEngineers, finDate) VALUES (0, 'V8', 1, 2, 1), "
         "(0, 'Old', 1, 2, 0)");
    exec("INSERT INTO GearboxInfo (Company_ID, Name, Engineers, MaxEngineers, Finish_Turns) VALUES (0, 'Box', 0, 3, 1), "
         "(0, 'Shelf', 2, 3, 0)");
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares) VALUES (0, 3)");
    // A vehicle line without staff is listed; a staffed one, the rival's and the lines that build an engine,
    // a chassis or a gearbox under contract are not.
    const struct {
        const char* design;
        const char* figures;  // company, staff, engine, chassis and gearbox contract
    } lines[] = {{"Alpha", "0, 0, 0, 0, 0"}, {"Beta", "0, 5, 0, 0, 0"}, {"Beta", "3, 0, 0, 0, 0"},
                 {"Gamma", "0, 0, 1, 0, 0"}, {"Delta", "0, 0, 0, 1, 0"}, {"Eta", "0, 0, 0, 0, 1"}};
    for (const auto& l : lines)
        exec(std::string("INSERT INTO CarManufactor (City_ID, Car_ID, Company_ID, Current_Employees, EngineContract, "
                         "ChassisContract, GearboxContract) SELECT 1, Car_ID, ") +
             l.figures + " FROM CarInfo WHERE Name = '" + l.design + "'");
    gd->newMemoFlag = false;
    gd->memoMakerAchievements();
    EXPECT_TRUE(gd->newMemoFlag);  // it pops up
    gd->memoMakerDiscrepancies();
    gd->memoStocksNews();
    EXPECT_EQ(value("SELECT Body FROM Memos WHERE Type = 8"), "In 1950 we sold 1,234,567:\nGT Alpha:" +
                                                                   std::string(21, ' ') + " 1,234,567\n");
    // The player's achievement memo, dated the coming month, at priority 2.
    EXPECT_EQ(value("SELECT Headline || '|' || Turn || '.' || Year || '|' || Achievement || '|' || "
                    "AchievementText || '|' || CompanyID || '|' || Priority FROM Memos WHERE Type = 8"),
              "Sales|2.1951|1||0|2");
    EXPECT_EQ(value("SELECT Body FROM Memos WHERE Headline = 'Morale'"), "Low in:\n\nOakton, Land");
    EXPECT_EQ(value("SELECT Body FROM Memos WHERE Headline = 'Staff'"), "Short in:\n\nOakton");
    EXPECT_EQ(value("SELECT Body || '|' || Priority || '|' || Turn || '.' || Year FROM Memos WHERE Headline = 'Idle'"),
              "No staff at:\n\nAlpha - Oakton|1|2.1951");
    // The four problem memos in their order, each the player's, of type 7, dated the coming month, no achievement,
    // at priority 1, 1, 2 and 2.
    EXPECT_EQ(value("SELECT group_concat(Headline || ':' || Type || ':' || Turn || '.' || Year || ':' || Achievement || "
                    "':' || CompanyID || ':' || Priority, ' ') FROM (SELECT * FROM Memos WHERE Type NOT IN (4, 8) "
                    "ORDER BY indexID)"),
              "Staff:7:2.1951:0:0:1 Idle:7:2.1951:0:0:1 Morale:7:2.1951:0:0:2 Engineers:7:2.1951:0:0:2");
    EXPECT_EQ(value("SELECT Body FROM Memos WHERE Headline = 'Engineers'"),
              "\n\nGamma (vehicle) lacks engineers\nFrame (chassis) lacks engineers\nV8 (engine) lacks engineers\n"
              "Box (gearbox) lacks engineers");
    EXPECT_EQ(value("SELECT Turn || '.' || Year FROM Memos WHERE Type = 4"), "2.1951");
    EXPECT_NE(value("SELECT Body FROM Memos WHERE Type = 4").find("0.000% down"), std::string::npos);
    gd->currentTurn = 2;
    gd->memoMakerAchievements();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Type = 8"), "1");
    // The share memo is dated the coming month: November's in December, December's in January.
    for (const auto& [turn, date] : {std::pair{11, "12.1951"}, {12, "1.1952"}}) {
        SCOPED_TRACE(turn);
        exec("DELETE FROM Memos");
        gd->currentTurn = turn;
        gd->memoStocksNews();
        EXPECT_EQ(value("SELECT Turn || '.' || Year FROM Memos WHERE Type = 4"), date);
    }
}

TEST_F(NamesAndMemos, TheYearsCatalogueNewsWeighsEachRequirementAgainstTheSkill) {
    services->words = {{2648, "New type"}, {2649, "Meet the {0}"}, {2650, "{0} {1}: {2}"}, {2652, "beyond us"},
                       {2653, "within reach"}, {2654, "New parts"}, {1442, "Frame"}, {2666, "Bodies"},
                       {872, "Cylinders"}, {10846, "Gearbox"}, {764, "Springs"}, {1445, "Axles"},
                       {871, "Layouts"}, {3447, "Fuels"}, {1446, "Valves"}, {1447, "Intakes"}, {855, "Gears"}};
    company(0, "Player", 1);
    // Each kind weighs its own skill: chassis 40.5, engine 20, transmission 30.
    exec("UPDATE CompanyList SET DESIGN_CHASSIS = 40.5, DESIGN_ENGINE = 20, DESIGN_TRANSMISSION = 30 WHERE ID = 0");
    exec("INSERT INTO CylinderComponents (Name, SkillReq, Year) VALUES ('V4', 20, 1951), ('V12', 20.25, 1951)");
    exec("INSERT INTO GearboxComponents (Name, SkillReq, Year) VALUES ('Auto', 30, 1951), ('Twin', 30.25, 1951)");
    gd->currentYear = 1951;
    gd->currentTurn = 2;
    exec("INSERT INTO CarTypes (CarType, Year) VALUES ('Roadster', 1951), ('Coupe', 1950), ('Van', 1951)");
    // Equal to the skill is within reach; a quarter point above it is not.
    exec("INSERT INTO ChassisFrameComponents (Name, SkillReq, Year) VALUES ('Ladder', 40.5, 1951), "
         "('Tube', 40.75, 1951), ('Old', 1, 1950)");
    exec("INSERT INTO AddonsComponents (Name, Type, Year) VALUES ('Overdrive', 'Add-on', 1951)");
    // One part of every other table, each between its own skill and another's: a chassis part of 35 is within
    // the chassis skill only, an engine part of 25 beyond the engine skill only, gears of 30 within the
    // transmission skill but beyond the engine's.
    for (const char* chassisTable : {"SuspensionComponents", "DrivetrainComponents"})
        exec(std::string("INSERT INTO ") + chassisTable + " (Name, SkillReq, Year) VALUES ('C35', 35, 1951)");
    for (const char* engineTable : {"LayoutComponents", "FuelComponents", "ValveComponents", "InductionComponents"})
        exec(std::string("INSERT INTO ") + engineTable + " (Name, SkillReq, Year) VALUES ('E25', 25, 1951)");
    exec("INSERT INTO GearsComponents (Name, SkillReq, Year) VALUES ('G30', 30, 1951)");
    gd->memoMakerAdvice();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");  // only the first month of a year

    gd->currentTurn = 1;
    gd->memoMakerAdvice();
    EXPECT_EQ(value("SELECT group_concat(Body, '|') FROM Memos WHERE Headline = 'New type'"),
              "Meet the Roadster|Meet the Van");
    EXPECT_EQ(value("SELECT Body FROM Memos WHERE Headline = 'New parts'"),
              "Frame Ladder: within reach\n\nFrame Tube: beyond us\n\nSprings C35: within reach\n\nAxles C35: within "
              "reach\n\nLayouts E25: beyond us\n\nCylinders V4: within reach\n\nCylinders V12: beyond us\n\nFuels E25: "
              "beyond us\n\nValves E25: beyond us\n\nIntakes E25: beyond us\n\nGearbox Auto: within reach\n\nGearbox "
              "Twin: beyond us\n\nGears G30: within reach\n\nAdd-on Overdrive: within reach\n\n");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Headline = 'Bodies'"), "0");  // no new body style
}
