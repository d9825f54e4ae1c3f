// The weighted random choice of sub-components and the random vehicle type picks.
#include <map>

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
}

TEST_F(RandomComponent, LayoutWithPreferencesDrawsFiveNumbers) {
    exec("INSERT INTO LayoutComponents (Name, Year, Death, SkillReq, Engine_LayoutPower, Engine_LayoutFuel) VALUES "
         "('Inline', 1900, 2000, 1, 1, 1)");
    gd->random().seed(5);
    EXPECT_EQ(gd->returnRandomComponent(4, powerOnly(), "20", Rule::SkillOnly, false, "", false), "Inline");
    auto after = gd->random().nextInt();
    gd->random().seed(5);
    for (int i = 0; i < 5; ++i) gd->random().nextRealExclusive(0.4);
    EXPECT_EQ(after, gd->random().nextInt());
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
    for (int i = 0; i < 20; ++i) {
        CarTypeRecord r;
        EXPECT_EQ(gd->generateRandomCarType("", r, true), "Rock's Coupe");  // the one popular and alive
        EXPECT_EQ(gd->getRandomPerformanceCarType(), "Rock's Coupe");
    }
    gd->currentYear = 1995;
    EXPECT_EQ(gd->getRandomPerformanceCarType(), "none");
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
        {"shortest length qualifies", [](Chassis& c) { c.length = 350; }, 3, true},
        {"longer than the range", [](Chassis& c) { c.length = 401; }, 3, false},
        {"built y - 6", [](Chassis& c) { c.built = 1944; }, 3, false},
        {"built y - 5", [](Chassis& c) { c.built = 1945; }, 3, true},
        {"overall 40", [](Chassis& c) { c.overall = 40; }, 3, false},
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
