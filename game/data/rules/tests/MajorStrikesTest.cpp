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
}

// The wage factor is 1.1 + 0.2 x (1 - q) x u, q the share of a lobbying unit the company spent.
// A company without a CompanyList row has lobbied nothing: its factor spans the whole 1.1 to 1.3.
// The map's last city is numbered 1000, so its cost unit sits at the floor of 25,000 and a single
// lobbied unit would already narrow the range to 0.2 x (1 - 1/25000). Seed 1 draws 1791095845
// (& 3 = 1: June + 3 + 1 = October), then 4282876139: u = 4282876139.5 / 2^32 = 0.997184808,
// r = 1.1 + 0.2 u = 1.29943696 (1.29942898 with that one unit), a rise of 29%. A company lobbying
// its whole unit gets exactly 1.1 whatever the draw, a rise of 10%.
TEST_F(MajorStrikes, TheWageFactorNarrowsWithTheShareOfALobbyingUnitSpent) {
    services->words[14675] = "Strike";
    services->words[101] = "engineers";
    sql("INSERT INTO CitiesInfo (City_ID) VALUES (1000)");
    const struct {
        const char* what;
        int kind;
        int company;
        const char* lobbying;  // the company's EFFECT_COST_LOBBYING; nullptr for no change
        const char* strike;    // Turn|Year|MemoBody|CompanyID|OtherInfo
    } rows[] = {
        {"no row: nothing lobbied", 8, 99, nullptr, "10|1950|factory workers want 29%|99|1.299437"},
        {"the whole unit lobbied", 3, 1, "1000000000", "10|1950|engineers want 10%|1|1.100000"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("DELETE FROM DelayedActions");
        if (r.lobbying)
            sql(std::string("UPDATE CompanyList SET EFFECT_COST_LOBBYING = ") + r.lobbying + " WHERE ID = " +
                std::to_string(r.company));
        gd->random().seed(1);
        gd->startMajorStrike(r.kind, r.company);
        EXPECT_EQ(value("SELECT Turn || '|' || Year || '|' || MemoBody || '|' || CompanyID || '|' || OtherInfo FROM "
                        "DelayedActions"),
                  r.strike);
    }
}

// Each kind from its start to its end, on the rival's staff of that kind beside the player's:
// a company lobbying its whole unit rises by exactly 10%, and the end settles at a factor of
// 1.25, so wages of 10 and 30 are demanded as 12 and 37 (12.5 and 37.5 truncated).
TEST_F(MajorStrikes, EachKindIsQueuedAndSettledOnItsOwnStaff) {
    services->words[101] = "engineers";
    services->words[102] = "marketers";
    services->words[14675] = "Strike";
    services->words[14687] = "Walk-out of {0}";
    services->words[14692] = "{0} on strike";
    services->words[14691] = "The staff of {0} walk out";
    services->words[291] = "Settled";
    services->words[14693] = "Back at work";
    const std::string branches = "SELECT group_concat(Branch_ID || ':' || Employee_Moral, ' ') FROM (SELECT * FROM BranchInfo ORDER BY Branch_ID)";
    auto designs = [](const std::string& table, const std::string& id) {
        return "DELETE FROM " + table + "; INSERT INTO " + table + " (" + id + ", Company_ID, Wages, Moral) VALUES "
               "(3, 1, 10, 90), (4, 1, 30, 90), (5, 0, 10, 90)";
    };
    auto designMorale = [](const std::string& table, const std::string& id) {
        return "SELECT group_concat(" + id + " || ':' || Moral, ' ') FROM (SELECT * FROM " + table + " ORDER BY " + id + ")";
    };
    const struct {
        int kind;
        std::string setup, morale, text, halved, restored;
        std::vector<std::string> demands;  // IndexID Type TypeID CityID ReqWage Strike
    } rows[] = {
        {1,
         "DELETE FROM BranchInfo; INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employee_Wage, Employee_Moral) "
         "VALUES (3, 1, 3, 10, 90), (4, 1, 1, 30, 90), (5, 0, 1, 10, 90)",
         branches, "branch staff", "3:45 4:45 5:90", "3:100 4:100 5:90", {"1 1 3 3 12 0", "2 1 4 1 37 0"}},
        // Design teams sit at the headquarters, city 2.
        {2, designs("CarInfo", "Car_ID"), designMorale("CarInfo", "Car_ID"), "engineers", "3:45 4:45 5:90",
         "3:100 4:100 5:90", {"1 2 3 2 12 0", "2 2 4 2 37 0"}},
        {3, designs("ChassisInfo", "Chassis_ID"), designMorale("ChassisInfo", "Chassis_ID"), "engineers",
         "3:45 4:45 5:90", "3:100 4:100 5:90", {"1 3 3 2 12 0", "2 3 4 2 37 0"}},
        {4, designs("EngineInfo", "Engine_ID"), designMorale("EngineInfo", "Engine_ID"), "engineers", "3:45 4:45 5:90",
         "3:100 4:100 5:90", {"1 4 3 2 12 0", "2 4 4 2 37 0"}},
        {5, designs("GearboxInfo", "Gearbox_ID"), designMorale("GearboxInfo", "Gearbox_ID"), "engineers",
         "3:45 4:45 5:90", "3:100 4:100 5:90", {"1 5 3 2 12 0", "2 5 4 2 37 0"}},
        // The administration is one unit: the company itself.
        {6, "UPDATE CompanyList SET ADMIN_MORAL = 90, ADMIN_WAGES = 30",
         "SELECT group_concat(ID || ':' || ADMIN_MORAL, ' ') FROM (SELECT * FROM CompanyList ORDER BY ID)",
         "administration", "0:90 1:45", "0:90 1:100", {"1 6 1 2 37 0"}},
        {7,
         "DELETE FROM Marketing; INSERT INTO Marketing (IndexID, CompanyID, City, Wages, Moral) VALUES (3, 1, 3, 10, 90), "
         "(4, 1, 1, 30, 90), (5, 0, 1, 10, 90)",
         "SELECT group_concat(IndexID || ':' || Moral, ' ') FROM (SELECT * FROM Marketing ORDER BY IndexID)",
         "marketers", "3:45 4:45 5:90", "3:100 4:100 5:90", {"1 7 3 3 12 0", "2 7 4 1 37 0"}},
        // Two lines of factory 5 at one wage are one unit; factory 6 pays 30.
        {8,
         "DELETE FROM CarManufactor; DELETE FROM FactoryInfo; INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, "
         "Factory_ID, Car_ID, Wages, Moral) VALUES (3, 1, 3, 5, 1, 10, 90), (4, 1, 3, 5, 2, 10, 90), "
         "(5, 1, 1, 6, 1, 30, 90), (6, 0, 1, 7, 1, 10, 90); INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, "
         "RestoreMoral, APMorale) VALUES (5, 1, 3, 80, 60), (6, 1, 1, 80, 60), (7, 0, 1, 80, 60)",
         "SELECT (SELECT group_concat(Index_ID || ':' || Moral, ' ') FROM (SELECT * FROM CarManufactor ORDER BY "
         "Index_ID)) || ' | ' || (SELECT group_concat(Factory_ID || ':' || RestoreMoral || ':' || APMorale, ' ') FROM "
         "(SELECT * FROM FactoryInfo ORDER BY Factory_ID))",
         "factory workers", "3:45 4:45 5:45 6:90 | 5:40:30 6:40:30 7:80:60",
         "3:100 4:100 5:100 6:90 | 5:100:100 6:100:100 7:80:60", {"1 8 5 3 12 0", "2 8 6 1 37 0"}},
        // Research teams are named by their type.
        {9,
         "DELETE FROM Researching; INSERT INTO Researching (CompanyID, Type, Wages, Moral) VALUES (1, 2, 10, 90), "
         "(1, 4, 30, 90), (0, 2, 10, 90)",
         "SELECT group_concat(CompanyID || '/' || Type || ':' || Moral, ' ') FROM (SELECT * FROM Researching ORDER BY "
         "CompanyID, Type)",
         "engineers", "0/2:90 1/2:45 1/4:45", "0/2:90 1/2:100 1/4:100", {"1 9 2 2 12 0", "2 9 4 2 37 0"}},
    };
    sql("UPDATE CompanyList SET EFFECT_COST_LOBBYING = 1000000000 WHERE ID = 1");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        sql("DELETE FROM Strike; DELETE FROM DelayedActions; DELETE FROM ActionChoices; UPDATE CompanyList SET "
            "ADMIN_MORAL = 90");
        sql(row.setup);
        gd->newsItems.clear();
        gd->random().seed(seedDrawing(3));
        gd->startMajorStrike(row.kind, 1);
        EXPECT_EQ(column("SELECT IndexID || ' ' || Type || ' ' || TypeID || ' ' || CompanyID || ' ' || CityID || ' ' || "
                         "ReqWage || ' ' || Strike FROM Strike"),
                  std::vector<std::string>{"1 " + std::to_string(row.kind) + " -1 1 -1 -1 1"});
        EXPECT_EQ(value(row.morale), row.halved);
        // June + 3 + 3: due in December.
        EXPECT_EQ(value("SELECT IndexID || '|' || Type || '|' || Turn || '|' || Year || '|' || Action || '|' || Memo || "
                        "'|' || MemoHeader || '|' || MemoBody || '|' || MemoImportant || '|' || MemoType || '|' || News "
                        "|| '|' || NewsHeader || '|' || NewsBody || '|' || NewsImportant || '|' || NewsImage || '|' || "
                        "CompanyID || '|' || OtherInfo || '|' || Costs || '|' || MonthlyCosts FROM DelayedActions"),
                  "1|MajorStrike|12|1950|" + std::to_string(row.kind) + "|1|Strike|" + row.text +
                      " want 10%|3|0|0|||0||1|1.100000|0|0");
        EXPECT_EQ(value("SELECT ActionDesc FROM ActionChoices WHERE ChoiceOne = 987987"), "Walk-out of " + row.text)
            << "the follow-up memo";
        ASSERT_EQ(gd->newsItems.size(), 1u);
        const NewsItem& news = gd->newsItems.back();
        EXPECT_EQ(std::to_string(news.type) + "|" + std::to_string(news.turn) + "|" + std::to_string(news.year) + "|" +
                      news.headline + "|" + news.body + "|" + news.image,
                  "1|12|1950|Rival Works on strike|The staff of Rival Works walk out|Striking.jpg");

        sql("DELETE FROM ActionChoices");
        gd->clearMajorStrike(1, row.kind, 1.25f);
        EXPECT_EQ(column("SELECT IndexID || ' ' || Type || ' ' || TypeID || ' ' || CityID || ' ' || ReqWage || ' ' || "
                         "Strike FROM Strike ORDER BY IndexID"),
                  row.demands);
        EXPECT_EQ(value("SELECT group_concat(CompanyID) FROM Strike"), row.demands.size() == 1 ? "1" : "1,1");
        EXPECT_EQ(value(row.morale), row.restored);
        EXPECT_EQ(value("SELECT IndexID || '|' || Year || '|' || Turn || '|' || CompID || '|' || UnitID || '|' || "
                        "Location || '|' || Type || '|' || DataOne || DataTwo || DataThree || DataFour || DataFive || "
                        "'|' || ChosenChoice || '|' || ChoiceOne || '|' || ChoiceOneHead || '|' || ChoiceOneDesc || '|' "
                        "|| ChoiceTwo || ChoiceTwoHead || ChoiceTwoDesc || '|' || ChoiceThree || ChoiceThreeHead || "
                        "ChoiceThreeDesc || '|' || ChoiceFour || ChoiceFourHead || ChoiceFourDesc || '|' || ActionDesc "
                        "|| '|' || New || '|' || TurnTicker FROM ActionChoices"),
                  "1|1950|6|1||0|0||1|987988|Settled|Back at work|-1|-1|-1|" + row.text + " settled at 25%|1|1");
    }
}

}  // namespace
