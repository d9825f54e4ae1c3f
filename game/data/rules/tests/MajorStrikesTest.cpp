// Major strikes from their start to the settled wage demands.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class MajorStrikes : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        services->words = {{99, "factory workers"}, {103, "administration"}, {100, "branch staff"},
                           {14676, "{0} want {1}%"}, {14694, "{0} settled at {1}%"}};
    }
    // A seed whose first draw of four lands on `wanted`, where a draw of five would not.
    static std::uint32_t seedDrawing(std::uint32_t wanted) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator g, wider;
            g.seed(seed);
            wider.seed(seed);
            if (g.nextIntUpTo(3) == wanted && wider.nextIntUpTo(4) != wanted) return seed;
        }
    }
};

// A strike ends the month + 3 + a draw of 0..3 ahead: with a draw of 3, June's strike ends in December,
// July's in January of the next year.
TEST_F(MajorStrikes, AStrikesEndPastDecemberFallsInTheNextYear) {
    const struct {
        int month;
        const char* end;  // Turn|Year
    } rows[] = {{6, "12|1950"}, {7, "1|1951"}};
    for (const auto& row : rows) {
        sql("DELETE FROM DelayedActions; DELETE FROM Strike");
        gd->currentYear = 1950;
        gd->currentTurn = row.month;
        gd->random().seed(seedDrawing(3));
        gd->startMajorStrike(8, 0);
        EXPECT_EQ(value("SELECT Turn || '|' || Year FROM DelayedActions WHERE Type = 'MajorStrike'"), row.end)
            << row.month;
    }
}

TEST_F(MajorStrikes, FactoryStrikeHalvesMoraleAndIsQueuedToItsEnd) {
    line(1, 0, 1, 1, 1, 0);  // morale 90, wage 10
    line(2, 1, 2, 2, 1, 0);  // a rival's line
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 80, 60)");
    gd->currentTurn = 10;
    std::uint32_t seed = seedDrawing(3);
    gd->random().seed(seed);
    RandomGenerator same;
    same.seed(seed);
    same.nextIntUpTo(3);
    // No effective lobbying: the factor spans the whole 1.1 to 1.3.
    float factor = static_cast<float>(same.nextRealExclusive(0.2) + 1.1);
    int rise = static_cast<int>((factor - 1.0) * 100);
    gd->startMajorStrike(8, 0);

    // The first strike and the first delayed action of a save are numbered 1.
    EXPECT_EQ(value("SELECT IndexID || ' ' || Type || ' ' || TypeID || ' ' || CityID || ' ' || Strike FROM Strike"),
              "1 8 -1 -1 1");
    EXPECT_EQ(column("SELECT Moral FROM CarManufactor ORDER BY Index_ID"), (std::vector<std::string>{"45", "90"}));
    EXPECT_EQ(value("SELECT RestoreMoral || ' ' || APMorale FROM FactoryInfo"), "40 30");
    // October + 3 + 3 = month 16: April of the next year.
    EXPECT_EQ(value("SELECT IndexID || '|' || Type || '|' || Turn || '|' || Year || '|' || Action || '|' || MemoBody || "
                    "'|' || CompanyID FROM DelayedActions"),
              "1|MajorStrike|4|1951|8|factory workers want " + std::to_string(rise) + "%|0");
    char kept[32];
    std::snprintf(kept, sizeof kept, "%.6f", factor);
    EXPECT_EQ(value("SELECT OtherInfo FROM DelayedActions"), kept) << "the wage factor the strike ends with";
    ASSERT_FALSE(gd->newsItems.empty());
    EXPECT_EQ(gd->newsItems.back().image, "Striking.jpg");

    gd->clearMajorStrike(0, 8, factor);
    EXPECT_EQ(column("SELECT Type || ' ' || TypeID || ' ' || CityID || ' ' || ReqWage || ' ' || Strike FROM Strike"),
              (std::vector<std::string>{"8 1 1 " + std::to_string(static_cast<int>(10 * factor)) + " 0"}));
    EXPECT_EQ(column("SELECT Moral FROM CarManufactor ORDER BY Index_ID"), (std::vector<std::string>{"100", "90"}));
    EXPECT_EQ(value("SELECT ActionDesc || '|' || ChoiceOne || '|' || TurnTicker FROM ActionChoices WHERE ChoiceOne = 987988"),
              "factory workers settled at " + std::to_string(rise) + "%|987988|1");
}

// Each kind halves the morale of the striking company's own staff of that kind, no one else's.
TEST_F(MajorStrikes, EachKindHalvesTheMoraleOfItsOwnStaff) {
    const struct {
        int kind;
        const char *table, *company, *morale;
    } kinds[] = {
        {1, "BranchInfo", "Company_ID", "Employee_Moral"}, {2, "CarInfo", "Company_ID", "Moral"},
        {3, "ChassisInfo", "Company_ID", "Moral"},         {4, "EngineInfo", "Company_ID", "Moral"},
        {5, "GearboxInfo", "Company_ID", "Moral"},         {6, "CompanyList", "ID", "ADMIN_MORAL"},
        {7, "Marketing", "CompanyID", "Moral"},            {9, "Researching", "CompanyID", "Moral"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.table);
        const std::string t = k.table, c = k.company, m = k.morale;
        if (k.kind == 6)
            sql("UPDATE CompanyList SET ADMIN_MORAL = 90");
        else
            sql("DELETE FROM " + t + "; INSERT INTO " + t + " (" + c + ", " + m + ") VALUES (1, 90), (0, 90)");
        gd->startMajorStrike(k.kind, 1);
        EXPECT_EQ(number("SELECT " + m + " FROM " + t + " WHERE " + c + " = 1"), 45);
        EXPECT_EQ(number("SELECT " + m + " FROM " + t + " WHERE " + c + " = 0"), 90);
    }
}

TEST_F(MajorStrikes, EndsOfAdministrationAndOfAKindWithoutUnits) {
    gd->clearMajorStrike(1, 6, 1.2f);  // one unit: the company, its head office, its admin wage 10
    EXPECT_EQ(value("SELECT Type || ' ' || TypeID || ' ' || CityID || ' ' || ReqWage FROM Strike"), "6 1 2 12");
    EXPECT_EQ(value("SELECT ADMIN_MORAL FROM CompanyList WHERE ID = 1"), "100");

    sql("DELETE FROM ActionChoices");
    gd->clearMajorStrike(1, 1, 1.2f);  // the rival has no branches: no demand, the memo all the same
    EXPECT_EQ(value("SELECT COUNT(*) FROM Strike WHERE Type = 1"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "1");

    // A company lobbying its whole unit gets exactly 1.1.
    sql("UPDATE CompanyList SET EFFECT_COST_LOBBYING = 1000000000 WHERE ID = 1");
    gd->startMajorStrike(3, 1);
    EXPECT_EQ(value("SELECT OtherInfo FROM DelayedActions"), "1.100000");
}

}  // namespace
