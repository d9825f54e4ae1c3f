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
