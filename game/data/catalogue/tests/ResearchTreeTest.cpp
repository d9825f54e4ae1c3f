// The research window's figures: the expected change of a design skill, one row per
// branch, and the tree's add-ons, which wait for their year alone.
#include "base/FastPow.h"
#include "data/testing/CatalogueFixture.h"

namespace {

class ResearchEstimate : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        company(0, "Acme Motors", 1);
        // The chassis line: a yearly budget of 1,200,000, 10 of 20 researchers, morale 80.
        exec("INSERT INTO Researching (CompanyID, Type, Amount, Employees, MaxEmployees, Moral, Lock) VALUES "
             "(0, 1, 1200000, 10, 20, 80, 0), (0, 2, 0, 0, 0, 100, 0), (0, 3, 0, 0, 0, 100, 0), "
             "(0, 4, 0, 0, 0, 100, 0)");
    }
    void skillAndRecentDesign(double skill, int overall) {
        exec("UPDATE CompanyList SET DESIGN_CHASSIS = " + std::to_string(skill) + " WHERE ID = 0");
        exec("INSERT INTO ChassisInfo (Company_ID, Status, RebadgeBuyFromCompID, RoyalityComp, YearBuilt, Overall) "
             "VALUES (0, 1, -1, -1, 1955, " + std::to_string(overall) + ")");  // 1960 - 5: the oldest recent
    }
    // The chassis base of 1960: 800000 grown by 1.04 over 1960 - 1897 = 63 years.
    double q(int years = 63) const {
        const double base =
            static_cast<double>(static_cast<std::int64_t>(fastPow(1.04f, static_cast<float>(years)) * 800000));
        return static_cast<float>(1200000) / static_cast<float>(base);
    }
};

}  // namespace

// Recent designs better than the skill (60 > 1.02 x 50) with room to grow: q x 0.65 x f + 0.25,
// f = morale 80 / 100 while hiring is automatic.
TEST_F(ResearchEstimate, RecentDesignsAboveTheSkill) {
    skillAndRecentDesign(50, 60);
    EXPECT_FLOAT_EQ(gd->getResearchEstimate(1, 1960), static_cast<float>(q() * 0.65 * 0.8f + 0.25));
}

// No recent designs (A = 0 < 1): q x 0.4 x f - 0.1; without automatic hiring f is the
// staffing factor 10 / 20 x 80 / 100 = 0.4.
TEST_F(ResearchEstimate, NoRecentDesigns) {
    exec("UPDATE CompanyList SET DESIGN_CHASSIS = 50 WHERE ID = 0");
    EXPECT_FLOAT_EQ(gd->getResearchEstimate(1, 1960), static_cast<float>(q() * 0.4 * 0.8f - 0.1));
    gd->autoHire = false;
    EXPECT_FLOAT_EQ(gd->getResearchEstimate(1, 1960), static_cast<float>(q() * 0.4 * 0.4f - 0.1));
    // A team with no room for researchers leaves the factor at 0, whatever the budget: q x 0.4 x 0 - 0.1.
    exec("UPDATE Researching SET MaxEmployees = 0 WHERE Type = 1");
    EXPECT_FLOAT_EQ(gd->getResearchEstimate(1, 1960), -0.1f);
}

// Recent designs at the skill (50 is not above 51): q x 0.85 x f - 0.25.
TEST_F(ResearchEstimate, RecentDesignsAtTheSkill) {
    skillAndRecentDesign(50, 50);
    EXPECT_FLOAT_EQ(gd->getResearchEstimate(1, 1960), static_cast<float>(q() * 0.85 * 0.8f - 0.25));
}

// A failed read estimates nothing, whatever was read before it.
TEST_F(ResearchEstimate, AFailedReadEstimatesNothing) {
    exec("DROP TABLE CompanyList");
    EXPECT_EQ(gd->getResearchEstimate(1, 1960), 0.0f);
    EXPECT_TRUE(logged("Exception Occured getResearchEstimate."));
}

// A skill of 99.5 with designs as good: none of the branches, no change; other lines give 0.
TEST_F(ResearchEstimate, MasteredSkillAndUnknownLines) {
    skillAndRecentDesign(99.5, 99);
    EXPECT_EQ(gd->getResearchEstimate(1, 1960), 0.0f);
    EXPECT_EQ(gd->getResearchEstimate(4, 1960), 0.0f);
    EXPECT_EQ(gd->getResearchEstimate(0, 1960), 0.0f);
}

// Each branch's bounds: recent designs above 1.02 x the skill while the skill is below 95.5;
// none (an average below 1); otherwise a skill above 1 and below 99.
TEST_F(ResearchEstimate, EachBranchOnBothSidesOfItsBounds) {
    const double upper = q() * 0.65 * 0.8f + 0.25, middle = q() * 0.85 * 0.8f - 0.25, none = q() * 0.4 * 0.8f - 0.1;
    const struct {
        double skill;
        int overall;
        double expected;
    } rows[] = {
        {95.4, 99, upper}, {95.5, 99, middle},  // 99 lies above 1.02 x the skill in both
        {50, 52, upper},   {50, 51, middle},    // 1.02 x 50 = 51
        {98.9, 99, middle}, {99, 99, 0},        // 99 is not above 1.02 x 98.9
        {1.1, 1, middle},  {1.0, 1, 0},         // an average of 1 is no longer none
        {50, 0, none},
    };
    for (const auto& r : rows) {
        exec("DELETE FROM ChassisInfo");
        skillAndRecentDesign(r.skill, r.overall);
        EXPECT_FLOAT_EQ(gd->getResearchEstimate(1, 1960), static_cast<float>(r.expected)) << r.skill << " " << r.overall;
    }
}

// A design older than five years no longer counts as recent.
TEST_F(ResearchEstimate, OnlyTheLastFiveYearsCount) {
    exec("UPDATE CompanyList SET DESIGN_CHASSIS = 50 WHERE ID = 0");
    exec("INSERT INTO ChassisInfo (Company_ID, Status, RebadgeBuyFromCompID, RoyalityComp, YearBuilt, Overall) "
         "VALUES (0, 1, -1, -1, 1954, 90)");
    EXPECT_FLOAT_EQ(gd->getResearchEstimate(1, 1960), static_cast<float>(q() * 0.4 * 0.8f - 0.1));
}

// The engine and gearbox lines each read their own budget, team, skill and designs: engine
// 1,500,000 over its base of 1,000,000 grown by 1.04 over 63 years, 5 of 20 researchers at morale
// 60 (f = 0.15), an engine of 1955 (still recent) rated 60 above 1.02 x skill 50: q x 0.65 x f + 0.25; gearbox
// 900,000 over the 800,000 base, 8 of 10 at morale 50 (f = 0.4), a recent gearbox at its skill 50:
// q x 0.85 x f - 0.25.
TEST_F(ResearchEstimate, TheEngineAndGearboxLinesReadTheirOwnFigures) {
    gd->autoHire = false;
    exec("UPDATE Researching SET Amount = 1500000, Employees = 5, MaxEmployees = 20, Moral = 60 WHERE Type = 2");
    exec("UPDATE Researching SET Amount = 900000, Employees = 8, MaxEmployees = 10, Moral = 50 WHERE Type = 3");
    exec("UPDATE CompanyList SET DESIGN_CHASSIS = 10, DESIGN_ENGINE = 50, DESIGN_TRANSMISSION = 50 WHERE ID = 0");
    exec("INSERT INTO EngineInfo (Company_ID, Status, RebadgeBuyFromCompID, RoyalityComp, yearbuilt, overallRating) "
         "VALUES (0, 1, -1, -1, 1955, 60)");
    exec("INSERT INTO GearboxInfo (Company_ID, Status, RebadgeBuyFromCompID, RoyalityComp, YearBuilt, OverallRating) "
         "VALUES (0, 1, -1, -1, 1955, 50)");  // 1960 - 5: still recent
    const float growth = fastPow(1.04f, 63.0f);
    const double engineBase = static_cast<double>(static_cast<std::int64_t>(growth * 1000000));
    const double gearboxBase = static_cast<double>(static_cast<std::int64_t>(growth * 800000));
    const double engineQ = static_cast<float>(1500000) / static_cast<float>(engineBase);
    const double gearboxQ = static_cast<float>(900000) / static_cast<float>(gearboxBase);
    EXPECT_FLOAT_EQ(gd->getResearchEstimate(2, 1960), static_cast<float>(engineQ * 0.65 * 0.15f + 0.25));
    EXPECT_FLOAT_EQ(gd->getResearchEstimate(3, 1960), static_cast<float>(gearboxQ * 0.85 * 0.4f - 0.25));
}

// Frozen year factors count 123 years whatever the year, as 2020 does unfrozen (2020 - 1897).
TEST_F(ResearchEstimate, FrozenYearsCountTheYearsOf2020) {
    exec("UPDATE CompanyList SET DESIGN_CHASSIS = 50 WHERE ID = 0");
    const struct {
        bool frozen;
        int year, years;
    } rows[] = {{false, 1960, 63}, {true, 1960, 123}, {false, 2020, 123}, {false, 2021, 124}, {true, 2030, 123}};
    for (const auto& r : rows) {
        gd->fewMoreTurns = r.frozen;
        EXPECT_FLOAT_EQ(gd->getResearchEstimate(1, r.year), static_cast<float>(q(r.years) * 0.4 * 0.8f - 0.1))
            << r.frozen << " " << r.year;
    }
}

// The tree lists what is still locked and ahead of the player: born after the year, or needing more
// than the skill. A frame of this year at exactly the skill is within reach already.
TEST_F(ResearchEstimate, TheTreeListsComponentsAheadInYearOrSkill) {
    exec("INSERT INTO ChassisFrameComponents (Picture, Year, SkillReq, playerUnlocked) VALUES "
         "('year.dds', 1961, 5, 0), ('now.dds', 1960, 10, 0), ('skill.dds', 1955, 10.5, 0), ('open.dds', 1970, 50, 1)");
    const auto list = gd->getResearchTreeData(1, 1960, 10);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].picture, "skill.dds");
    EXPECT_EQ(list[1].picture, "year.dds");
    // The skill enters with six decimals: 10.000001 in float is 10.00000095, written 10.000001,
    // which a requirement of 10.00000099 does not pass.
    exec("DELETE FROM ChassisFrameComponents");
    exec("INSERT INTO ChassisFrameComponents (Picture, Year, SkillReq, playerUnlocked) VALUES "
         "('close.dds', 1950, 10.00000099, 0), ('past.dds', 1951, 10.0000011, 0)");
    const auto near = gd->getResearchTreeData(1, 1960, 10.000001f);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0].picture, "past.dds");
}

// Gearbox add-ons wait for their year only and need no skill; a year met first by a
// gearbox type keeps that type.
TEST_F(ResearchEstimate, TreeAddOnsWaitForTheirYear) {
    exec("INSERT INTO GearboxComponents (Picture, Year, SkillReq, playerUnlocked) VALUES ('auto.dds', 1965, 30, 0)");
    exec("INSERT INTO AddonsComponents (Picture, Year) VALUES ('od.dds', 1965), ('ls.dds', 1968), ('old.dds', 1950), "
         "('now.dds', 1960)");
    const auto list = gd->getResearchTreeData(3, 1960, 10);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].picture, "auto.dds");
    EXPECT_EQ(list[1].picture, "ls.dds");
    EXPECT_EQ(list[1].year, 1968);
    EXPECT_EQ(list[1].skillReq, 0.0f);
    EXPECT_TRUE(gd->getResearchTreeData(7, 1960, 10).empty());
}
