// Follow-up action memos of the workforce rules: union demands (memo, duplicate check,
// automatic grant), strikes (memo texts with their wages, automatic grant) and the major
// strike notice, each stored with every text as composed.
#include <cmath>

#include "core/RandomGenerator.h"
#include "base/FastPow.h"
#include "data/testing/MarketWorld.h"

namespace {

class SecondaryActions : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM ActionChoices");
        sql("DELETE FROM BenefitsAgreement");
        gd->autoBenefits = false;
        for (int id : {154, 2284, 99})
            services->words[id] = id == 154 ? "Production workers" : id == 2284 ? "Line workers" : "Factory workers";
        services->words[8029] = "Meet it";
        services->words[8030] = "Grant {0}% and {1}% to our {2}";
        services->words[8035] = "In force {0}% and {1}%";
        services->words[14678] = "{0} in {1} want {2}, paid {3}, local {4}";
        services->words[14681] = "Pay {0} in {1} {2}";
        services->words[14687] = "Major strike of {0}";
    }
    void request(int kind, int unit = 0) {
        ActionResultRecord record;
        record.UnitID = unit;
        gd->generateSecondaryAction(kind, record);
    }
    std::string memos() { return value("SELECT COUNT(*) FROM ActionChoices"); }
};

TEST_F(SecondaryActions, AUnionDemandIsAskedOnceWhileUnreadAndGrantedAtOnceWhenAutomatic) {
    line(1, 0, 1, 1, 1, 0);
    sql("UPDATE CarManufactor SET Current_Employees = 10, Moral = 40");
    sql("INSERT INTO BenefitsAgreement (CompanyID, factoryDC, factoryDB, factoryStatus) VALUES (0, 0.05, 0.0375, 1)");
    sql("UPDATE CompanyList SET FactoryBenefitsPercent = 0.02, FactoryPENSIONAmount = 0.01 WHERE ID = 0");
    request(5);
    EXPECT_EQ(value("SELECT IndexID || '|' || CompID || '|' || Type || '|' || ChoiceOne || '|' || ChoiceOneDesc || '|' "
                    "|| ChoiceTwo || '|' || ChoiceFour || '|' || ChoiceFourHead || '|' || ActionDesc || '|' || New || "
                    "'|' || TurnTicker || '|' || UnitID FROM ActionChoices"),
              "1|0|1004|1030|Grant 5.00% and 3.75% to our Production workers|1031|-1||In force 2.00% and 1.00%|1|1|");
    request(5);
    EXPECT_EQ(memos(), "1") << "the first is still unread";
    sql("UPDATE ActionChoices SET New = 0");
    request(5);
    EXPECT_EQ(memos(), "2");

    sql("UPDATE ActionChoices SET New = 0");
    gd->autoBenefits = true;
    request(5);
    EXPECT_EQ(memos(), "2") << "granted, not asked";
    EXPECT_EQ(value("SELECT FactoryBenefitsPercent || '/' || FactoryPENSIONAmount FROM CompanyList WHERE ID = 0"),
              "0.05/0.0375");
    EXPECT_EQ(value("SELECT factoryStatus FROM BenefitsAgreement"), "0");
    EXPECT_EQ(value("SELECT Moral FROM CarManufactor"), "100");

    // No engineers anywhere: no engineering demand; unknown kinds do nothing.
    gd->autoBenefits = false;
    for (int kind : {7, 0, 13, -1}) request(kind);
    EXPECT_EQ(memos(), "2");
}

// With automatic benefits and no agreement row, a division's demand is granted as levels of 0 and 0: its
// levels in force (2% and 1% before) become 0 and 0, its staff's morale 100 (the factory's restore values
// and the administration's morale too), and no memo is written. The other divisions keep theirs.
TEST_F(SecondaryActions, AnAutomaticGrantWithoutAnAgreementSetsNoLevelsAndFullMorale) {
    gd->autoBenefits = true;
    const char* levels[] = {"Factory", "Branch", "Engineering", "Marketing", "Admin"};
    line(1, 0, 1, 1, 1, 0);
    sql("UPDATE CarManufactor SET Moral = 35");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 35, 35)");
    branch(1, 0, 1);
    sql("UPDATE BranchInfo SET Employee_Moral = 35");
    sql("INSERT INTO Researching (Type, CompanyID, Employees, Moral) VALUES (1, 0, 1, 35)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Moral) VALUES (1, 0, 35)");
    sql("UPDATE Marketing SET Employees = 1, Moral = 35");
    sql("UPDATE CompanyList SET ADMIN_EMPS = 1, ADMIN_MORAL = 35 WHERE ID = 0");
    const struct {
        int kind;
        const char* morale;  // the division's morale columns after the grant
        const char* after;
    } rows[] = {
        {5, "(SELECT Moral FROM CarManufactor) || '/' || (SELECT RestoreMoral || '/' || APMorale FROM FactoryInfo)",
         "100/100/100"},
        {6, "(SELECT Employee_Moral FROM BranchInfo)", "100"},
        {7, "(SELECT Moral FROM Researching) || '/' || (SELECT Moral FROM GearboxInfo) || '/' || (SELECT Moral FROM "
            "ChassisInfo) || '/' || (SELECT Moral FROM EngineInfo) || '/' || (SELECT Moral FROM CarInfo)",
         "100/100/100/100/100"},
        {8, "(SELECT Moral FROM Marketing)", "100"},
        {9, "ADMIN_MORAL", "100"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        sql("UPDATE GearboxInfo SET Moral = 35; UPDATE ChassisInfo SET Moral = 35; UPDATE EngineInfo SET Moral = 35; "
            "UPDATE CarInfo SET Moral = 35");
        std::string reset = "UPDATE CompanyList SET ";
        for (const char* l : levels)
            reset += std::string(l == levels[0] ? "" : ", ") + l + "BenefitsPercent = 0.02, " + l + "PENSIONAmount = 0.01";
        sql(reset + " WHERE ID = 0");
        request(row.kind);
        EXPECT_EQ(memos(), "0");
        const std::string own = levels[row.kind - 5];
        EXPECT_EQ(value("SELECT " + own + "BenefitsPercent || '/' || " + own + "PENSIONAmount || '/' || " + row.morale +
                        " FROM CompanyList WHERE ID = 0"),
                  std::string("0.0/0.0/") + row.after);
        // Every other division keeps its 2% and 1%.
        std::string others;
        for (const char* l : levels)
            if (l != own) others += value(std::string("SELECT ") + l + "BenefitsPercent || '/' || " + l +
                                          "PENSIONAmount FROM CompanyList WHERE ID = 0") + " ";
        EXPECT_EQ(others, "0.02/0.01 0.02/0.01 0.02/0.01 0.02/0.01 ");
    }
}

// A division's demand needs at least one of its staff at work: one gives the memo, none gives nothing. The
// engineers count only on a design still in development (1 month left, not 0) and in research.
TEST_F(SecondaryActions, ADivisionDemandNeedsOneOfItsStaffAtWork) {
    services->words[147] = "Branch staff";
    services->words[101] = "Engineers";
    services->words[102] = "Marketers";
    services->words[103] = "Administrators";
    services->words[8037] = "Branches {0}% and {1}%";
    services->words[8038] = "Engineering {0}% and {1}%";
    services->words[8041] = "Marketing {0}% and {1}%";
    services->words[8043] = "Administration {0}% and {1}%";
    sql("UPDATE CompanyList SET FactoryBenefitsPercent = 0, FactoryPENSIONAmount = 0, BranchBenefitsPercent = 0, "
        "BranchPENSIONAmount = 0, EngineeringBenefitsPercent = 0, EngineeringPENSIONAmount = 0, "
        "MarketingBenefitsPercent = 0, MarketingPENSIONAmount = 0, AdminBenefitsPercent = 0, AdminPENSIONAmount = 0 "
        "WHERE ID = 0");
    const struct {
        int kind;
        const char* staff;
        bool memo;
    } rows[] = {
        {5, "UPDATE CarManufactor SET Current_Employees = 1", true},
        {5, "UPDATE CarManufactor SET Current_Employees = 0", false},
        {6, "UPDATE BranchInfo SET Employees = 1", true},
        {6, "UPDATE BranchInfo SET Employees = 0", false},
        {7, "UPDATE CarInfo SET Engineers = 1, Completion_Time = 1", true},
        {7, "UPDATE CarInfo SET Engineers = 0, Completion_Time = 1", false},
        {7, "UPDATE CarInfo SET Engineers = 1, Completion_Time = 0", false},
        {7, "INSERT INTO Researching (Type, CompanyID, Employees) VALUES (1, 0, 1)", true},
        {7, "INSERT INTO Researching (Type, CompanyID, Employees) VALUES (1, 0, 0)", false},
        {7, "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Engineers, Finished_Turns) VALUES (5, 0, 1, 1)", true},
        {7, "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Engineers, Finished_Turns) VALUES (5, 0, 0, 1)", false},
        {7, "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Engineers, Finished_Turns) VALUES (5, 0, 1, 0)", false},
        {7, "INSERT INTO EngineInfo (Engine_ID, Company_ID, Engineers, finDate) VALUES (5, 0, 1, 1)", true},
        {7, "INSERT INTO EngineInfo (Engine_ID, Company_ID, Engineers, finDate) VALUES (5, 0, 0, 1)", false},
        {7, "INSERT INTO EngineInfo (Engine_ID, Company_ID, Engineers, finDate) VALUES (5, 0, 1, 0)", false},
        {7, "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Engineers, Finish_Turns) VALUES (5, 0, 1, 1)", true},
        {7, "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Engineers, Finish_Turns) VALUES (5, 0, 0, 1)", false},
        {7, "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Engineers, Finish_Turns) VALUES (5, 0, 1, 0)", false},
        {8, "INSERT INTO Marketing (IndexID, CompanyID, City, Employees) VALUES (1, 0, 1, 1)", true},
        {8, "INSERT INTO Marketing (IndexID, CompanyID, City, Employees) VALUES (1, 0, 1, 0)", false},
        {9, "UPDATE CompanyList SET ADMIN_EMPS = 1 WHERE ID = 0", true},
        {9, "UPDATE CompanyList SET ADMIN_EMPS = 0 WHERE ID = 0", false},
    };
    for (const auto& row : rows) {
        sql("DELETE FROM ActionChoices; DELETE FROM CarManufactor; DELETE FROM BranchInfo; DELETE FROM CarInfo");
        sql("DELETE FROM Researching; DELETE FROM ChassisInfo; DELETE FROM EngineInfo; DELETE FROM GearboxInfo");
        sql("DELETE FROM Marketing; UPDATE CompanyList SET ADMIN_EMPS = 0");
        line(1, 0, 1, 1, 1, 0);
        branch(1, 0, 1);
        car(1, 0, 50, 100);
        sql("UPDATE CarManufactor SET Current_Employees = 0; UPDATE BranchInfo SET Employees = 0");
        sql("UPDATE CarInfo SET Engineers = 0");
        sql(row.staff);
        request(row.kind);
        EXPECT_EQ(memos(), row.memo ? "1" : "0") << row.kind << ": " << row.staff;
        if (!row.memo) continue;
        // Each division's memo type, its three choices and its own staff word and text (no agreement yet: 0%).
        const struct {
            const char *staff, *text;
        } words[] = {{"Production workers", "In force"},
                     {"Branch staff", "Branches"},
                     {"Engineers", "Engineering"},
                     {"Marketers", "Marketing"},
                     {"Administrators", "Administration"}};
        const int k = row.kind - 5;
        EXPECT_EQ(value("SELECT Type || '|' || ChoiceOne || '|' || ChoiceTwo || '|' || ChoiceThree || '|' || "
                        "ChoiceOneDesc || '|' || ActionDesc FROM ActionChoices"),
                  std::to_string(1004 + k) + "|" + std::to_string(1030 + 3 * k) + "|" + std::to_string(1031 + 3 * k) +
                      "|" + std::to_string(1032 + 3 * k) + "|Grant 0% and 0% to our " + words[k].staff + "|" +
                      words[k].text + " 0.00% and 0.00%")
            << row.kind;
    }
}

TEST_F(SecondaryActions, AFactoryStrikeShowsItsWagesAndIsSettledForEveryLineOfTheCity) {
    line(1, 0, 1, 1, 1, 0);
    line(2, 0, 1, 1, 1, 0);
    sql("UPDATE CarManufactor SET Wages = 90 WHERE Index_ID = 1");
    sql("UPDATE CarManufactor SET Wages = 80 WHERE Index_ID = 2");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 5, 5)");
    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (4, 8, 0, 0, 1, 150, 1)");
    request(10, 4);
    // City 1 is N'Djamena with City_WAGE 20; the local wage is 20 x the factory era rate, truncated.
    const auto local = static_cast<long long>(20.0f * gd->getEconomicRateByType(2));
    EXPECT_EQ(value("SELECT Type || '|' || DataOne || '|' || ChoiceOne || '|' || ChoiceOneDesc || '|' || ChoiceTwo || "
                    "'|' || ChoiceThree || '|' || ActionDesc FROM ActionChoices"),
              "1009|4|1045|Pay Line workers in N'Djamena 150|7777|1046|Line workers in N'Djamena want 150, paid 80, "
              "local " + std::to_string(local));
    request(10, 99);
    EXPECT_EQ(memos(), "1") << "no such strike";

    gd->autoBenefits = true;
    request(10, 4);
    EXPECT_EQ(memos(), "1");
    EXPECT_EQ(column("SELECT Wages || '/' || Moral FROM CarManufactor ORDER BY Index_ID"),
              (std::vector<std::string>{"150/100", "150/100"}));
    EXPECT_EQ(value("SELECT RestoreMoral || '/' || APMorale FROM FactoryInfo"), "100/100");
    EXPECT_EQ(value("SELECT Strike FROM Strike"), "0");
}

TEST_F(SecondaryActions, AMajorStrikeNoticeNamesTheDivisionOrNothing) {
    request(12, 8);
    request(12, 0);
    EXPECT_EQ(column("SELECT Type || '|' || ChoiceOne || '|' || ChoiceTwo || '|' || ActionDesc FROM ActionChoices "
                     "ORDER BY IndexID"),
              (std::vector<std::string>{"0|987987|-1|Major strike of Factory workers", "0|987987|-1|Major strike of "}));
    // With the text ids shown, every slot of the notice: the word of the type's own number (100 for
    // branch staff, 101 for research) and none at all for a type outside 1 to 9, on either side.
    services->textIds = true;
    const struct {
        int type;
        const char* word;
    } rows[] = {{0, ""}, {1, "100 "}, {9, "101 "}, {10, ""}};
    for (const auto& row : rows) {
        sql("DELETE FROM ActionChoices");
        request(12, row.type);
        EXPECT_EQ(value("SELECT Type || '|' || UnitID || '|' || Location || '|' || DataOne || DataTwo || DataThree || "
                        "DataFour || DataFive || '|' || ChoiceOne || '|' || ChoiceOneHead || '|' || ChoiceOneDesc || '|' "
                        "|| ChoiceTwo || '|' || ChoiceTwoHead || ChoiceTwoDesc || '|' || ChoiceThree || '|' || "
                        "ChoiceThreeHead || ChoiceThreeDesc || '|' || ChoiceFour || '|' || ChoiceFourHead || "
                        "ChoiceFourDesc || '|' || ActionDesc || '|' || New || '|' || TurnTicker FROM ActionChoices"),
                  std::string("0||0||987987|291 |14688 |-1||-1||-1||14687 Major strike of ") + row.word + "|1|1")
            << row.type;
    }
}

// Each strike type names its unit with its own word and weighs the local wage (City_WAGE 20 in city 1) by its
// own era rate kind; the current wage (80) is read from the striking unit (TypeID 5; the player for type 6).
// The major strike notice names each type by its own word too.
TEST_F(SecondaryActions, EachStrikeTypeHasItsWordsAndItsEraRate) {
    services->words[442] = "Branch staff";
    services->words[101] = "Designers";
    services->words[14457] = "Administrators";
    services->words[102] = "Marketers";
    services->words[100] = "Dealers";
    services->words[103] = "Managers";
    const struct {
        int type, rateKind;
        const char *unit, *word, *notice;
    } rows[] = {
        {1, 1, "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employee_Wage) VALUES (5, 0, 1, 80)",
         "Branch staff", "Dealers"},
        {2, 4, "INSERT INTO CarInfo (Car_ID, Company_ID, Wages) VALUES (5, 0, 80)", "Designers", "Designers"},
        {3, 4, "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Wages) VALUES (5, 0, 80)", "Designers", "Designers"},
        {4, 4, "INSERT INTO EngineInfo (Engine_ID, Company_ID, Wages) VALUES (5, 0, 80)", "Designers", "Designers"},
        {5, 4, "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Wages) VALUES (5, 0, 80)", "Designers", "Designers"},
        {6, 5, "UPDATE CompanyList SET ADMIN_WAGES = 80 WHERE ID = 0", "Administrators", "Managers"},
        {7, 3, "INSERT INTO Marketing (IndexID, CompanyID, City, Wages) VALUES (5, 0, 1, 80)", "Marketers",
         "Marketers"},
        {9, 4, "INSERT INTO Researching (Type, CompanyID, Wages) VALUES (5, 0, 80)", "Designers", "Designers"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        sql("DELETE FROM ActionChoices; DELETE FROM Strike; DELETE FROM BranchInfo; DELETE FROM CarInfo");
        sql("DELETE FROM ChassisInfo; DELETE FROM EngineInfo; DELETE FROM GearboxInfo; DELETE FROM Marketing");
        sql("DELETE FROM Researching");
        sql(row.unit);
        sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (4, " +
            std::to_string(row.type) + ", " + (row.type == 6 ? "0" : "5") + ", 0, 1, 150, 1)");
        request(10, 4);
        const auto local = static_cast<long long>(20.0f * gd->getEconomicRateByType(row.rateKind));
        EXPECT_EQ(value("SELECT ActionDesc FROM ActionChoices"),
                  std::string(row.word) + " in N'Djamena want 150, paid 80, local " + std::to_string(local));
        sql("DELETE FROM ActionChoices");
        request(12, row.type);
        EXPECT_EQ(value("SELECT ActionDesc FROM ActionChoices"), std::string("Major strike of ") + row.notice);
    }
    // The era rates of the kinds differ, so each row shows its own kind.
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b)
            EXPECT_NE(static_cast<long long>(20.0f * gd->getEconomicRateByType(a)),
                      static_cast<long long>(20.0f * gd->getEconomicRateByType(b)))
                << a << " and " << b;
}

// A strike whose unit cannot be read shows a current wage of 0: a branch strike whose branch is gone, a factory
// strike in a city without a line of its company (no lowest wage), and a type outside 1 to 9, which has no word
// and shows the city's wage of 20 unscaled.
TEST_F(SecondaryActions, AStrikeWithoutItsUnitShowsNoCurrentWage) {
    services->words[442] = "Branch staff";
    // With fixed wages the branch staff's local wage is 20 x 1.25 = 25, and the line workers' is 20 x (their
    // wage drift + 0.5211): a game begun in 1950 at the easiest level drifts (1950 - 1899) x 0.005 = 0.255,
    // so 20 x 0.7761 = 15.522, cut to 15.
    line(1, 0, 1, 2, 1, 0);  // a line of the player's in city 2, not in the strike's city 1
    const struct {
        int type;
        std::string memo;  // ActionDesc|ChoiceOneDesc
    } rows[] = {
        {1, "Branch staff in N'Djamena want 150, paid 0, local 25|Pay Branch staff in N'Djamena 150"},
        {8, "Line workers in N'Djamena want 150, paid 0, local 15|Pay Line workers in N'Djamena 150"},
        {10, " in N'Djamena want 150, paid 0, local 20|Pay  in N'Djamena 150"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        sql("DELETE FROM ActionChoices; DELETE FROM Strike");
        sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (4, " +
            std::to_string(row.type) + ", 5, 0, 1, 150, 1)");
        request(10, 4);
        EXPECT_EQ(value("SELECT ActionDesc || '|' || ChoiceOneDesc FROM ActionChoices"), row.memo);
    }
}

TEST_F(SecondaryActions, ADefectLawsuitCarriesItsAmountsAndOdds) {
    services->words[8006] = "Settle {0} for {1}";
    services->words[8007] = "Fight {0} at {1}% for {2}";
    services->words[8008] = "Sued over {0}";
    services->words[5030] = "Settle";
    services->words[5028] = "Fight";
    sql("DELETE FROM CarInfo");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, unitcost, sold_all_time, YearBuilt) VALUES "
        "(5, 0, 'Zephyr', 'O''Brien', 1000, 200, 1948)");
    gd->random().seed(3);
    RandomGenerator copy = gd->random();
    request(1, 5);
    const std::uint32_t g = copy.nextInt(), h = copy.nextInt();
    const double r1 = copy.nextRealExclusive(0.05), r2 = copy.nextRealExclusive(0.25),
                 r3 = copy.nextRealExclusive(0.125), r4 = copy.nextRealExclusive(0.325),
                 r5 = copy.nextRealExclusive(0.025), r6 = copy.nextRealExclusive(0.025);
    // A = (r2 + 0.125) x S x ((r1 + 0.025) x C) + 1, D and F alike, S = 200 sold, C = 1000.
    const auto A = static_cast<long long>((r2 + 0.125) * 200 * ((r1 + 0.025) * 1000) + 1);
    const auto D = static_cast<long long>((r4 + 0.175) * 200 * ((r3 + 0.075) * 1000) + 1);
    const auto F = static_cast<long long>((r6 + 0.025) * 200 * ((r5 + 0.005) * 1000) + 1);
    const float image = static_cast<float>(0.8 + 0.15 * (g + 0.5) / 4294967296.0);
    const float odds = static_cast<float>(0.25 + 0.5 * (h + 0.5) / 4294967296.0);
    EXPECT_EQ(column("SELECT Type || '|' || UnitID || '|' || TurnTicker || '|' || DataOne || '|' || DataTwo || '|' || "
                     "DataFive || '|' || ChoiceOneDesc || '|' || ChoiceTwoDesc || '|' || ActionDesc FROM ActionChoices"),
              (std::vector<std::string>{"1000|5|6|" + std::to_string(A) + "|" + std::to_string(D) + "|" +
                                        std::to_string(F) + "|Settle 1948 O'Brien Zephyr for " + std::to_string(A) +
                                        "|Fight 1948 O'Brien Zephyr at " +
                                        std::to_string(static_cast<int>(odds * 100.0f)) + "% for " +
                                        std::to_string(F) + "|Sued over 1948 O'Brien Zephyr"}));
    EXPECT_NEAR(std::stod(value("SELECT DataThree FROM ActionChoices")), image, 1e-6);
    EXPECT_NEAR(std::stod(value("SELECT DataFour FROM ActionChoices")), odds, 1e-6);
    // Two choices: settle (1006) under text 5030 and fight (1007) under text 5028; no third.
    EXPECT_EQ(value("SELECT ChoiceOne || '|' || ChoiceOneHead || '|' || ChoiceTwo || '|' || ChoiceTwoHead || '|' || "
                    "ChoiceThree FROM ActionChoices"),
              "1006|Settle|1007|Fight|-1");
    // A vehicle the player does not own: label "0  ", every amount 1.
    request(1, 77);
    EXPECT_EQ(value("SELECT DataOne || '|' || DataTwo || '|' || DataFive || '|' || ActionDesc FROM ActionChoices "
                    "WHERE IndexID = 2"),
              "1|1|1|Sued over 0  ");
}

TEST_F(SecondaryActions, InsolvencyWarnsAtTheOddMonthsInTheRed) {
    services->words[8010] = "{0} months left";
    services->words[7984] = "Borrow";
    services->words[8009] = "take a loan";
    services->words[7974] = "Sell";
    services->words[8011] = "sell assets";
    services->words[7973] = "Wait";
    services->words[8012] = "do nothing";
    const std::pair<int, const char*> cases[] = {{0, nullptr}, {1, "6 months left"}, {2, nullptr}, {3, "4 months left"},
                                                 {4, nullptr}, {5, "2 months left"}, {6, nullptr}, {-1, nullptr}};
    for (const auto& [flags, text] : cases) {
        sql("DELETE FROM ActionChoices");
        sql("UPDATE CompanyList SET FLAGS = " + std::to_string(flags) + " WHERE ID = 0");
        request(2);
        EXPECT_EQ(value("SELECT IFNULL(MAX(ActionDesc || '|' || ChoiceOne || '|' || ChoiceThree || '|' || ChoiceFour || "
                        "'|' || Type), 'none') FROM ActionChoices"),
                  text ? std::string(text) + "|1009|1012|-1|1001" : "none")
            << flags;
        // Every slot of the warning: three choices with their heads and texts, no fourth, no unit, place or data.
        if (text)
            EXPECT_EQ(value("SELECT ChoiceOne || '|' || ChoiceOneHead || '|' || ChoiceOneDesc || '|' || ChoiceTwo || "
                            "'|' || ChoiceTwoHead || '|' || ChoiceTwoDesc || '|' || ChoiceThree || '|' || "
                            "ChoiceThreeHead || '|' || ChoiceThreeDesc || '|' || ChoiceFour || '|' || ChoiceFourHead || "
                            "'|' || ChoiceFourDesc || '|' || UnitID || '|' || Location || '|' || DataOne || DataTwo || "
                            "DataThree || DataFour || DataFive || '|' || TurnTicker FROM ActionChoices"),
                      "1009|Borrow|take a loan|1011|Sell|sell assets|1012|Wait|do nothing|-1||||0||1")
                << flags;
    }
    // Without the player's row the count is 0: no warning.
    sql("DELETE FROM ActionChoices");
    sql("DELETE FROM CompanyList WHERE ID = 0");
    request(2);
    EXPECT_EQ(memos(), "0");
}

TEST_F(SecondaryActions, WarProductionAndHostileCitiesOfferTheirChoices) {
    services->words[7961] = "all {0}";
    services->words[7962] = "abroad {0}";
    services->words[7963] = "home {0}";
    services->words[8015] = "{0} branches";
    services->words[8016] = "{0} factories";
    services->words[7960] = "War production?";
    services->words[7964] = "as before";
    services->words[7965] = "All";
    services->words[7966] = "Abroad";
    services->words[7967] = "Home";
    services->words[7968] = "None";
    // Every slot of the memo: the four choices' ids, heads and texts, then its text, unit, place, data and timer.
    auto warMemo = [&] {
        return value("SELECT ChoiceOne || '|' || ChoiceOneHead || '|' || ChoiceOneDesc || '|' || ChoiceTwo || '|' || "
                     "ChoiceTwoHead || '|' || ChoiceTwoDesc || '|' || ChoiceThree || '|' || ChoiceThreeHead || '|' || "
                     "ChoiceThreeDesc || '|' || ChoiceFour || '|' || ChoiceFourHead || '|' || ChoiceFourDesc || '|' || "
                     "ActionDesc || '|' || UnitID || '|' || Location || '|' || DataOne || DataTwo || DataThree || "
                     "DataFour || DataFive || '|' || TurnTicker FROM ActionChoices WHERE Type = 3011");
    };
    sql("DELETE FROM FactoryInfo");
    gd->currentYear = 1930;
    // The rival's headquarters lies abroad (city 1), so only the player's own one names the home country.
    sql("UPDATE CompanyList SET HQ_ID = 1 WHERE ID = 1");
    // The player's headquarters is city 2; a peaceful home and no hostile factory: no memo.
    request(11);
    EXPECT_EQ(memos(), "0");
    // A home of government 0 is not at war either.
    sql("UPDATE CitiesInfo SET City_GOVERN = 0 WHERE City_COUNTRY = (SELECT City_COUNTRY FROM CitiesInfo WHERE "
        "City_ID = 2)");
    request(11);
    EXPECT_EQ(memos(), "0") << "home of government 0";
    // Hostile home country in 1930 without finished factories: N = 30 div 20 = 1, M = 30 div 10 = 3.
    sql("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_COUNTRY = (SELECT City_COUNTRY FROM CitiesInfo WHERE "
        "City_ID = 2)");
    request(11);
    EXPECT_EQ(value("SELECT ChoiceOne || '|' || ChoiceTwoDesc || '|' || ChoiceThreeDesc || '|' || ChoiceFourDesc "
                    "FROM ActionChoices WHERE Type = 3011"),
              "3012|home 3|abroad 1|all 4");
    EXPECT_EQ(warMemo(), "3012|None|as before|3013|Home|home 3|3014|Abroad|abroad 1|3015|All|all 4|War production?||0||1");
    request(11);
    EXPECT_EQ(memos(), "1") << "unread war production memo";
    // A hostile foreign city with a finished factory, home at peace: while it has no lines there is no memo;
    // with one line, two choices, N = 3 x 2000 + 30 div 20 = 6,001.
    sql("DELETE FROM ActionChoices");
    sql("UPDATE CitiesInfo SET City_GOVERN = 1");
    sql("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = 1");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, MaxCarsInProduction, Monthly_Cost, Finish_Turns) "
        "VALUES (1, 0, 1, 0, 2000, 0)");
    request(11);
    EXPECT_EQ(memos(), "0") << "no capacity abroad";
    sql("UPDATE FactoryInfo SET MaxCarsInProduction = 1");
    request(11);
    EXPECT_EQ(value("SELECT ChoiceTwo || '|' || ChoiceTwoDesc || '|' || ChoiceThree FROM ActionChoices"),
              "3014|abroad 6,001|-1");
    EXPECT_EQ(warMemo(), "3012|None|as before|3014|Abroad|abroad 6,001|-1|||-1|||War production?||0||1");
    // A foreign city of government 0 is not hostile: its factory asks nothing.
    sql("DELETE FROM ActionChoices");
    sql("UPDATE CitiesInfo SET City_GOVERN = 0 WHERE City_ID = 1");
    request(11);
    EXPECT_EQ(memos(), "0") << "abroad of government 0";
    sql("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = 1");
    sql("DELETE FROM ActionChoices");
    request(11);
    // The year terms step at whole twenties and tens: 1939 adds 39 div 20 = 1, 1940 adds 40 div 20 = 2. With the
    // home country hostile too and a home factory costing 300: M = 5 x 300 + 39 div 10 = 1,503 in 1939 and
    // 1,504 in 1940; a home factory still building adds nothing.
    sql("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_COUNTRY = (SELECT City_COUNTRY FROM CitiesInfo WHERE "
        "City_ID = 2)");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, MaxCarsInProduction, Monthly_Cost, Finish_Turns) "
        "VALUES (2, 0, 2, 1, 300, 0), (3, 0, 2, 1, 7000, 1)");
    for (const auto& [year, texts] : std::vector<std::pair<int, std::string>>{
             {1939, "home 1,503|abroad 6,001|all 7,504"}, {1940, "home 1,504|abroad 6,002|all 7,506"}}) {
        sql("DELETE FROM ActionChoices");
        gd->currentYear = year;
        request(11);
        EXPECT_EQ(value("SELECT ChoiceTwoDesc || '|' || ChoiceThreeDesc || '|' || ChoiceFourDesc FROM ActionChoices"),
                  texts)
            << year;
    }
    sql("DELETE FROM FactoryInfo WHERE Factory_ID > 1");
    sql("UPDATE CitiesInfo SET City_GOVERN = 1");
    sql("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = 1");
    sql("DELETE FROM ActionChoices");
    gd->currentYear = 1930;
    request(11);
    // Kind 3 counts the player's facilities in hostile cities.
    branch(1, 0, 1);
    request(3);
    EXPECT_EQ(value("SELECT ChoiceTwoDesc || '|' || ChoiceThreeDesc || '|' || ChoiceFour FROM ActionChoices "
                    "WHERE Type = 1002"),
              "1 branches|1 factories|1017");
    // A city of government 0 is not hostile: a branch and a factory there are not counted.
    branch(2, 0, 3);
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Finish_Turns) VALUES (5, 0, 3, 0)");
    sql("UPDATE CitiesInfo SET City_GOVERN = 0 WHERE City_ID = 3");
    sql("DELETE FROM ActionChoices");
    request(3);
    EXPECT_EQ(value("SELECT ChoiceTwoDesc || '|' || ChoiceThreeDesc FROM ActionChoices WHERE Type = 1002"),
              "1 branches|1 factories");
}

TEST_F(SecondaryActions, WornFactoriesAndRunDownBranchesGiveOneMemoEach) {
    services->words[8021] = "worn {0}";
    services->words[8024] = "worn in {0}";
    services->words[8025] = "several cities";
    services->words[8026] = "rundown {0}";
    services->words[8028] = "rundown in {0}";
    services->words[12611] = "Leave it";
    services->words[8019] = "nothing done";
    services->words[8020] = "Restore these";
    services->words[8022] = "Restore all";
    services->words[8023] = "all factories {0}";
    services->words[8027] = "all branches {0}";
    gd->currentYear = 1950;
    gd->computeYearFactors();
    sql("DELETE FROM FactoryInfo");
    request(4);
    EXPECT_EQ(memos(), "0");
    // A worn factory at its maxima (q = 0) costs the year term alone: 1.012^51 x 15000, with the fast power
    // 1.8350067 (not the exact 1.8374103) x 15000 = 27,525.1016 in single precision, 27,525 truncated.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, EquipWearVAL, OverallVAL, Max_OverallVAL, "
        "BuildYear) VALUES (1, 0, 1, 0.5, 50, 50, 1940)");
    // Two run-down branches below a quarter of their dealers: q = 100 - 100 x (4 + 1) / (20 + 1) = 76
    // (truncated), x (1950 - 1945 + 21) x 5 = 9880 each.
    for (int city : {2, 3})
        sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Dealer_Resources, Max_Dealer_Resources, "
            "YearBuilt) VALUES (" + std::to_string(city) + ", 0, " + std::to_string(city) + ", 4, 20, 1945)");
    // A third with none of its 2 dealers: q = 100 - 100 x (0 + 1) / (2 + 1) = 66 (66.7 truncated), x 26 x 5 = 8580.
    sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Dealer_Resources, Max_Dealer_Resources, YearBuilt) "
        "VALUES (5, 0, 5, 0, 2, 1945)");
    // At exactly a quarter of its dealers a branch is not run down, nor a factory at a wear of 0.93 worn.
    sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Dealer_Resources, Max_Dealer_Resources, YearBuilt) "
        "VALUES (4, 0, 1, 5, 20, 1945)");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, EquipWearVAL, OverallVAL, Max_OverallVAL, "
        "BuildYear) VALUES (2, 0, 2, 0.93, 50, 50, 1940)");
    request(4);
    EXPECT_EQ(column("SELECT Type || '|' || Location || '|' || ActionDesc || '|' || ChoiceTwo || '|' || ChoiceTwoDesc "
                     "FROM ActionChoices ORDER BY IndexID"),
              (std::vector<std::string>{"1003|1|worn in N'Djamena|1018|worn 27,525",
                                        "1003|-1|rundown in several cities|1021|rundown 28,340"}));
    // Each memo's three answers: leave it, repair the ones named, repair every one.
    EXPECT_EQ(column("SELECT ChoiceOne || '|' || ChoiceTwo || '|' || ChoiceThree FROM ActionChoices ORDER BY IndexID"),
              (std::vector<std::string>{"1017|1018|1019", "1020|1021|1022"}));
    // Their heads and texts, and the totals of every facility: both factories at their maxima, twice the year
    // term, each sum truncated: 27,525 + 27,525.1016 = 55,050; the run-down branches' 28,340 and the one at a
    // quarter, q = 100 - 100 x (5 + 1) / (20 + 1) = 71 (71.4 truncated), x 26 x 5 = 9,230: 37,570. No fourth
    // choice and no data.
    EXPECT_EQ(column("SELECT ChoiceOneHead || '|' || ChoiceOneDesc || '|' || ChoiceTwoHead || '|' || ChoiceThreeHead || "
                     "'|' || ChoiceThreeDesc || '|' || ChoiceFour || '|' || ChoiceFourHead || '|' || ChoiceFourDesc || "
                     "'|' || DataOne || DataTwo || DataThree || DataFour || DataFive FROM ActionChoices ORDER BY IndexID"),
              (std::vector<std::string>{
                  "Leave it|nothing done|Restore these|Restore all|all factories 55,050|-1|||",
                  "Leave it|nothing done|Restore these|Restore all|all branches 37,570|-1|||"}));
    // Each takes the next memo id, the dealers' one after the factories': ids 1 and 2 of an empty table, both
    // the player's, unread, with no unit, due in a month.
    EXPECT_EQ(column("SELECT IndexID || '|' || CompID || '|' || New || '|' || UnitID || '|' || TurnTicker FROM "
                     "ActionChoices ORDER BY IndexID"),
              (std::vector<std::string>{"1|0|1||1", "2|0|1||1"}));
}

// The two upkeep memos are written one by one: when the dealers cannot be read, the worn
// factories' memo stands and the failure names its kind.
TEST_F(SecondaryActions, AFailedDealerMemoLeavesTheWornFactoryMemo) {
    sql("DELETE FROM FactoryInfo");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, EquipWearVAL, OverallVAL, Max_OverallVAL, "
        "BuildYear) VALUES (1, 0, 1, 0.5, 50, 50, 1940)");
    sql("DROP TABLE BranchInfo");
    request(4);
    EXPECT_EQ(column("SELECT Type || '|' || ChoiceOne || '|' || ChoiceTwo FROM ActionChoices"),
              (std::vector<std::string>{"1003|1017|1018"}));
    EXPECT_TRUE(logged("\n toggle:4"));
}

// A kind outside 1 to 12 writes nothing, yet like every request it reads the next memo id
// first: with the memos unreadable each one logs its failure with its kind.
TEST_F(SecondaryActions, AKindOutsideTheTwelveWritesNothingButReadsTheNextMemoId) {
    for (int kind : {0, 13, -1}) {
        request(kind);
        EXPECT_EQ(memos(), "0") << kind;
    }
    sql("DROP TABLE ActionChoices");
    for (int kind : {0, 13, -1}) {
        log.clear();
        request(kind);
        EXPECT_TRUE(logged("Exception Occured generateSecondaryAction.\n")) << kind;
        EXPECT_TRUE(logged("\n toggle:" + std::to_string(kind))) << kind;
    }
}

}  // namespace
