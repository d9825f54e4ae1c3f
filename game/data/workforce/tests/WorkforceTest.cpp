// Month-end workforce rules over several months: wage demands, stoppages, union notices,
// morale and branch sizes, with the memos they write.
#include "data/testing/CatalogueFixture.h"
#include "data/testing/DesignTeams.h"

namespace {

class Workforce : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        services->words = {{182, "{0} on strike"}, {183, "{0} stopped in {1}"}, {147, "Branch staff"},
                           {151, "Engineers"},     {145, "Major strike of {0}"}, {186, "Wage cut"},
                           {187, "Wages cut in {0}"}};
        city(1, "Oakton", 100);
        city(2, "Pine", 100, 0);
        city(3, "Riot", 100, -1);
        company(0, "Player", 1);
        company(5, "Rival", 1);
        gd->currentYear = 1950;
        gd->currentTurn = 3;
    }
    void branch(int id, int company, int city, int wage, int morale, int employees = 10) {
        exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES (" +
             std::to_string(id) + ", " + std::to_string(company) + ", " + std::to_string(city) + ", " +
             std::to_string(employees) + ", " + std::to_string(wage) + ", " + std::to_string(morale) + ")");
    }
    // One month end's strike step; false when the condition never held within two years.
    template <class Done>
    bool monthsUntil(Done done) {
        for (int month = 0; month < 24; ++month) {
            gd->strikeTimer();
            gd->strikeChecker();
            if (done()) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(Workforce, ADemandStopsTheBranchUntilItsWageIsMet) {
    branch(1, 0, 1, 100, 10);
    ASSERT_TRUE(monthsUntil([&] { return value("SELECT COUNT(*) FROM Strike") == "1"; }));
    // Reference 100 x 1.25: the demand lies between 1.05 and 1.18 times it, plus 10.
    int demand = std::stoi(value("SELECT ReqWage FROM Strike"));
    EXPECT_GE(demand, 141);
    EXPECT_LE(demand, 157);
    EXPECT_EQ(value("SELECT Type || ' ' || TypeID || ' ' || CompanyID || ' ' || CityID || ' ' || Strike FROM Strike"),
              "1 1 0 1 1");
    EXPECT_EQ(value("SELECT Type || ' ' || DataOne FROM ActionChoices"), "1009 " + value("SELECT IndexID FROM Strike"));

    gd->strikeTimer();
    EXPECT_EQ(value("SELECT Employee_Moral FROM BranchInfo"), "0");
    EXPECT_EQ(value("SELECT Headline || ' / ' || Body || ' / ' || Type || ' ' || Turn FROM Memos"),
              "Branch staff on strike / Branch staff stopped in Oakton / 5 4");
    // A stoppage in December is noticed in January of the next year.
    exec("DELETE FROM Memos");
    const int month = gd->currentTurn, year = gd->currentYear;
    gd->currentTurn = 12;
    gd->strikeTimer();
    EXPECT_EQ(value("SELECT Turn || ' ' || Year FROM Memos"), "1 " + std::to_string(year + 1));
    gd->currentTurn = 11;
    exec("DELETE FROM Memos");
    gd->strikeTimer();
    EXPECT_EQ(value("SELECT Turn || ' ' || Year FROM Memos"), "12 " + std::to_string(year));
    gd->currentTurn = month;

    exec("UPDATE BranchInfo SET Employee_Wage = " + std::to_string(demand));  // met at exactly the demand
    ASSERT_TRUE(monthsUntil([&] { return value("SELECT Strike FROM Strike") == "0"; }));
    EXPECT_EQ(value("SELECT Employee_Moral FROM BranchInfo"), "100");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Strike"), "1");  // kept as the agreed wage
}

TEST_F(Workforce, SettledDemandsAndGovernmentsInTheStoppageStep) {
    branch(1, 0, 2, 140, 50);   // the player's wage fell below the agreed 150
    branch(2, 5, 2, 150, 30);   // the rival's is back at the agreed level
    branch(3, 0, 3, 100, 60);   // an open demand where the government forbids stoppages
    exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
         "(1, 1, 1, 0, 2, 150, 0), (2, 1, 2, 5, 2, 150, 0), (3, 1, 3, 0, 3, 150, 1)");
    gd->strikeTimer();
    EXPECT_EQ(column("SELECT Employee_Moral FROM BranchInfo ORDER BY Branch_ID"),
              (std::vector<std::string>{"40", "100", "60"}));
    EXPECT_EQ(column("SELECT Headline || ' / ' || Body FROM Memos"), (std::vector<std::string>{"Wage cut / Wages cut in Pine"}));
    gd->strikeTimer();
    gd->strikeTimer();
    EXPECT_EQ(value("SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 1"), "20");
}

// An open demand stops its branch (morale 0) under a government of 1 (Oakton) or 0 (Pine); only
// one below 0 (Riot) suppresses the stoppage. The player's major strike of branch staff (no
// workplace, no city) is not a demand here: it gives no stoppage notice.
TEST_F(Workforce, AnOpenDemandStopsItsWorkplaceUnlessTheGovernmentIsBelowNothing) {
    for (int city : {1, 2, 3}) {
        branch(city, 0, city, 100, 60);
        exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (" +
             std::to_string(city) + ", 1, " + std::to_string(city) + ", 0, " + std::to_string(city) + ", 150, 1)");
    }
    exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (9, 1, -1, 0, -1, -1, 1)");
    gd->strikeTimer();
    EXPECT_EQ(column("SELECT Employee_Moral FROM BranchInfo ORDER BY Branch_ID"),
              (std::vector<std::string>{"0", "0", "60"}));
    EXPECT_EQ(column("SELECT Headline || ' / ' || Body FROM Memos ORDER BY rowid"),
              (std::vector<std::string>{"Branch staff on strike / Branch staff stopped in Oakton",
                                        "Branch staff on strike / Branch staff stopped in Pine"}));
    // Line workers (8) stop every line of the company's factories in the city but a contract line, and
    // the factories' morale; a rival's line and factory in the same city work on.
    exec("DELETE FROM Strike");
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (4, 0, 1, 60, 60), "
         "(5, 5, 1, 60, 60)");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Moral, EngineContract) VALUES "
         "(1, 0, 1, 4, 60, 0), (2, 0, 1, 4, 60, 1), (3, 5, 1, 5, 60, 0)");
    exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (4, 8, 4, 0, 1, 150, 1)");
    gd->strikeTimer();
    EXPECT_EQ(column("SELECT Moral FROM CarManufactor ORDER BY Index_ID"), (std::vector<std::string>{"0", "60", "60"}));
    EXPECT_EQ(column("SELECT RestoreMoral || '|' || APMorale FROM FactoryInfo ORDER BY Factory_ID"),
              (std::vector<std::string>{"0|0", "60|60"}));
}

// The player's open demand of each staff kind in Oakton stops its own workplace (morale 0; the lines'
// factory too) and sends one stoppage notice named by the kind's own label (type 5, priority 3,
// dated next month). Research programme 5 has a label of its own.
TEST_F(Workforce, EachStaffKindsOpenDemandStopsItsWorkplaceUnderItsOwnLabel) {
    for (const auto& [id, word] : std::initializer_list<std::pair<int, const char*>>{
             {148, "Car designers"}, {149, "Chassis designers"}, {150, "Engine designers"}, {152, "Administration"},
             {137, "Marketing"}, {154, "Line workers"}, {184, "Key researchers"}, {185, "Researchers"}})
        services->words[id] = word;
    const struct {
        int type, typeId;
        const char* setUp;  // the workplace at morale 60 in Oakton
        const char* morale;
        const char* label;
    } kinds[] = {
        {1, 1, "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
               "(1, 0, 1, 10, 100, 60)",
         "SELECT Employee_Moral FROM BranchInfo", "Branch staff"},
        {2, 1, "INSERT INTO CarInfo (Car_ID, Company_ID, Wages, Moral) VALUES (1, 0, 100, 60)", "SELECT Moral FROM CarInfo",
         "Car designers"},
        {3, 1, "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Wages, Moral) VALUES (1, 0, 100, 60)",
         "SELECT Moral FROM ChassisInfo", "Chassis designers"},
        {4, 1, "INSERT INTO EngineInfo (Engine_ID, Company_ID, Wages, Moral) VALUES (1, 0, 100, 60)",
         "SELECT Moral FROM EngineInfo", "Engine designers"},
        {5, 1, "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Wages, Moral) VALUES (1, 0, 100, 60)",
         "SELECT Moral FROM GearboxInfo", "Engineers"},
        {6, 0, "UPDATE CompanyList SET ADMIN_MORAL = 60 WHERE ID = 0", "SELECT ADMIN_MORAL FROM CompanyList WHERE ID = 0",
         "Administration"},
        {7, 1, "INSERT INTO Marketing (IndexID, CompanyID, City, Wages, Moral) VALUES (1, 0, 1, 100, 60)",
         "SELECT Moral FROM Marketing", "Marketing"},
        {8, 4, "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Wages, Moral) VALUES "
               "(1, 0, 1, 4, 100, 60)",
         "SELECT m.Moral || '|' || f.RestoreMoral || '|' || f.APMorale FROM CarManufactor m, FactoryInfo f",
         "Line workers"},
        {9, 5, "INSERT INTO Researching (Type, CompanyID, Wages, Moral) VALUES (5, 0, 100, 60)",
         "SELECT Moral FROM Researching", "Key researchers"},
        {9, 2, "INSERT INTO Researching (Type, CompanyID, Wages, Moral) VALUES (2, 0, 100, 60)",
         "SELECT Moral FROM Researching", "Researchers"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE("kind " + std::to_string(k.type) + " of " + std::to_string(k.typeId));
        for (const char* table : {"BranchInfo", "CarInfo", "EngineInfo", "ChassisInfo", "GearboxInfo", "Researching",
                                  "CarManufactor", "Marketing", "FactoryInfo", "Strike", "Memos"})
            exec(std::string("DELETE FROM ") + table);
        exec("UPDATE CompanyList SET ADMIN_MORAL = 70");
        exec(k.setUp);
        if (k.type == 8)
            exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (4, 0, 1, 60, 60)");
        exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (1, " +
             std::to_string(k.type) + ", " + std::to_string(k.typeId) + ", 0, 1, 150, 1)");
        gd->strikeTimer();
        EXPECT_EQ(value(k.morale), k.type == 8 ? "0|0|0" : "0");
        EXPECT_EQ(column("SELECT Headline || ' / ' || Body || ' | ' || Type || ' ' || Priority || ' ' || Turn || '.' || "
                         "Year FROM Memos"),
                  (std::vector<std::string>{std::string(k.label) + " on strike / " + k.label +
                                            " stopped in Oakton | 5 3 4.1950"}));
        // The player's own notice, without an achievement.
        EXPECT_EQ(value("SELECT CompanyID || '|' || Achievement || '|' || IFNULL(AchievementText, '') FROM Memos"),
                  "0|0|");
    }
}

// Every staff kind under a settled demand of 150 in Pine (government 0) whose wage fell to 140
// loses 10 morale a month, from 50 to 40, and the player is told by the kind's own notice (type
// 5, priority 2, dated next month); from 5 it ends the month at 0, not below.
TEST_F(Workforce, EveryStaffKindBelowItsAgreedWageLosesTenMorale) {
    struct Kind {
        int type, typeId;
        const char* setUp;
        const char* morale;
        const char* lower;  // its morale down to 5 (the line's factory follows below)
        const char* notice;  // the player's memo: headline / body
    } kinds[] = {
        {1, 1, "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
               "(1, 0, 2, 10, 140, 50)",
         "SELECT Employee_Moral FROM BranchInfo", "UPDATE BranchInfo SET Employee_Moral = 5",
         "Wage cut / Wages cut in Pine"},
        {2, 1, "INSERT INTO CarInfo (Car_ID, Company_ID, Name, Wages, Moral) VALUES (1, 0, 'Car', 140, 50)",
         "SELECT Moral FROM CarInfo", "UPDATE CarInfo SET Moral = 5", "Car team cut / Car team of Car cut"},
        {3, 1, "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Wages, Moral) VALUES (1, 0, 'Frame', 140, 50)",
         "SELECT Moral FROM ChassisInfo", "UPDATE ChassisInfo SET Moral = 5", "Chassis team cut / Chassis team of Frame cut"},
        {4, 1, "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Wages, Moral) VALUES (1, 0, 'Motor', 140, 50)",
         "SELECT Moral FROM EngineInfo", "UPDATE EngineInfo SET Moral = 5", "Engine team cut / Engine team of Motor cut"},
        {5, 1, "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Wages, Moral) VALUES (1, 0, 'Box', 140, 50)",
         "SELECT Moral FROM GearboxInfo", "UPDATE GearboxInfo SET Moral = 5", "Gearbox team cut / Gearbox team of Box cut"},
        {6, 0, "UPDATE CompanyList SET ADMIN_WAGES = 140, ADMIN_MORAL = 50 WHERE ID = 0",
         "SELECT ADMIN_MORAL FROM CompanyList WHERE ID = 0", "UPDATE CompanyList SET ADMIN_MORAL = 5 WHERE ID = 0",
         "Office cut / Office wages cut"},
        {7, 1, "INSERT INTO Marketing (IndexID, CompanyID, City, Wages, Moral) VALUES (1, 0, 2, 140, 50)",
         "SELECT Moral FROM Marketing", "UPDATE Marketing SET Moral = 5", "Marketing cut / Marketing cut in Pine"},
        {8, 4, "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Wages, Moral) VALUES "
               "(1, 0, 2, 4, 140, 50)",
         "SELECT m.Moral || '|' || f.RestoreMoral || '|' || f.APMorale FROM CarManufactor m, FactoryInfo f",
         "UPDATE CarManufactor SET Moral = 5", "Lines cut / Lines cut in Pine"},
        {9, 1, "INSERT INTO Researching (Type, CompanyID, Wages, Moral) VALUES (1, 0, 140, 50)",
         "SELECT Moral FROM Researching", "UPDATE Researching SET Moral = 5", "Research cut / Lines cut in Oakton"},
    };
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (4, 0, 2, 50, 50)");
    // Each kind's wage-cut notice (research shares the lines' body, named after the head office's city).
    for (const auto& [id, word] : std::initializer_list<std::pair<int, const char*>>{
             {188, "Car team cut"}, {189, "Car team of {0} cut"}, {190, "Chassis team cut"},
             {191, "Chassis team of {0} cut"}, {192, "Engine team cut"}, {193, "Engine team of {0} cut"},
             {194, "Gearbox team cut"}, {195, "Gearbox team of {0} cut"}, {196, "Office cut"},
             {197, "Office wages cut"}, {198, "Marketing cut"}, {199, "Marketing cut in {0}"}, {200, "Lines cut"},
             {201, "Lines cut in {0}"}, {207, "Research cut"}})
        services->words[id] = word;
    auto strikeOf = [&](const Kind& k) {
        exec("DELETE FROM Strike");
        exec("DELETE FROM Memos");
        exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
             "(1, " + std::to_string(k.type) + ", " + std::to_string(k.typeId) + ", 0, 2, 150, 0)");
    };
    for (const Kind& k : kinds) {
        exec(k.setUp);
        strikeOf(k);
        gd->strikeTimer();
        EXPECT_EQ(value(k.morale), k.type == 8 ? "40|40|40" : "40") << "kind " << k.type;
        EXPECT_EQ(value("SELECT Headline || ' / ' || Body || ' | ' || Type || ' ' || Priority || ' ' || Turn || '.' || "
                        "Year FROM Memos"),
                  std::string(k.notice) + " | 5 2 4.1950")
            << "kind " << k.type;
        EXPECT_EQ(value("SELECT CompanyID || '|' || Achievement || '|' || IFNULL(AchievementText, '') FROM Memos"),
                  "0|0|")
            << "kind " << k.type;
    }
    for (const Kind& k : kinds) {
        exec(k.lower);
        if (k.type == 8) exec("UPDATE FactoryInfo SET RestoreMoral = 5, APMorale = 5");
        strikeOf(k);
        gd->strikeTimer();
        EXPECT_EQ(value(k.morale), k.type == 8 ? "0|0|0" : "0") << "kind " << k.type << " from 5";
    }
}

// After a month with a settled demand, every morale below 0 is lifted to 0 and one of 0.5 is left as
// it is; the factories' two morale columns are held each on its own. A month without a settled demand
// lifts nothing. The settled demand here names a branch that no longer exists, so it moves nothing.
TEST_F(Workforce, TheStoppageStepLiftsOnlyMoraleBelowNothing) {
    const struct {
        const char* setUp;  // {A}: the first workplace's morale, {B}: the second's
        const char* morale;
    } rows[] = {
        {"INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
         "(1, 0, 1, 10, 100, {A}), (2, 0, 1, 10, 100, {B})",
         "SELECT group_concat(Employee_Moral, ' ') FROM (SELECT Employee_Moral FROM BranchInfo ORDER BY Branch_ID)"},
        {"INSERT INTO CarInfo (Car_ID, Company_ID, Wages, Moral) VALUES (1, 0, 100, {A}), (2, 0, 100, {B})",
         "SELECT group_concat(Moral, ' ') FROM (SELECT Moral FROM CarInfo ORDER BY Car_ID)"},
        {"INSERT INTO EngineInfo (Engine_ID, Company_ID, Wages, Moral) VALUES (1, 0, 100, {A}), (2, 0, 100, {B})",
         "SELECT group_concat(Moral, ' ') FROM (SELECT Moral FROM EngineInfo ORDER BY Engine_ID)"},
        {"INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Wages, Moral) VALUES (1, 0, 100, {A}), (2, 0, 100, {B})",
         "SELECT group_concat(Moral, ' ') FROM (SELECT Moral FROM ChassisInfo ORDER BY Chassis_ID)"},
        {"INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Wages, Moral) VALUES (1, 0, 100, {A}), (2, 0, 100, {B})",
         "SELECT group_concat(Moral, ' ') FROM (SELECT Moral FROM GearboxInfo ORDER BY Gearbox_ID)"},
        {"INSERT INTO Researching (Type, CompanyID, Wages, Moral) VALUES (1, 0, 100, {A}), (2, 0, 100, {B})",
         "SELECT group_concat(Moral, ' ') FROM (SELECT Moral FROM Researching ORDER BY Type)"},
        {"UPDATE CompanyList SET ADMIN_MORAL = (CASE ID WHEN 0 THEN {A} ELSE {B} END)",
         "SELECT group_concat(ADMIN_MORAL, ' ') FROM (SELECT ADMIN_MORAL FROM CompanyList ORDER BY ID)"},
        {"INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Wages, Moral) VALUES "
         "(1, 0, 1, 4, 100, {A}), (2, 0, 1, 4, 100, {B})",
         "SELECT group_concat(Moral, ' ') FROM (SELECT Moral FROM CarManufactor ORDER BY Index_ID)"},
        {"INSERT INTO Marketing (IndexID, CompanyID, City, Wages, Moral) VALUES (1, 0, 1, 100, {A}), (2, 0, 1, 100, {B})",
         "SELECT group_concat(Moral, ' ') FROM (SELECT Moral FROM Marketing ORDER BY IndexID)"},
        {"INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (4, 0, 1, {A}, {B}), "
         "(5, 0, 1, {B}, {A})",
         "SELECT group_concat(RestoreMoral || ' ' || APMorale, ', ') FROM (SELECT * FROM FactoryInfo ORDER BY "
         "Factory_ID)"},
    };
    auto fill = [](std::string sql, const char* a, const char* b) {
        for (auto [key, v] : {std::pair{"{A}", a}, std::pair{"{B}", b}})
            for (size_t at = sql.find(key); at != std::string::npos; at = sql.find(key)) sql.replace(at, 3, v);
        return sql;
    };
    for (bool settled : {true, false}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(settled ? "with" : "without") + " a settled demand: " + r.setUp);
            for (const char* table : {"BranchInfo", "CarInfo", "EngineInfo", "ChassisInfo", "GearboxInfo", "Researching",
                                      "CarManufactor", "Marketing", "FactoryInfo", "Strike", "Memos"})
                exec(std::string("DELETE FROM ") + table);
            exec("UPDATE CompanyList SET ADMIN_MORAL = 70");
            if (settled)
                exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
                     "(1, 1, 99, 0, 2, 150, 0)");
            exec(fill(r.setUp, "-0.5", "0.5"));
            gd->strikeTimer();
            const bool factory = std::string(r.setUp).find("FactoryInfo") != std::string::npos;
            EXPECT_EQ(value(r.morale), settled ? (factory ? "0 0.5, 0.5 0" : "0 0.5")
                                               : (factory ? "-0.5 0.5, 0.5 -0.5" : "-0.5 0.5"));
            EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
        }
    }
}

// A rival's workplace under a settled demand of 150 in Pine (government 0) that pays the agreed
// wage again, or reports a wage of 0, is back at morale 100, without a notice: a branch, each
// design team, the administration, the offices of that city (not the rival's office elsewhere)
// and the own lines of that city with their factory (not a supply-contract line; every other kind
// leaves the factory as it is). Research
// programmes have no such step and keep their morale. The player's branch paid 150 is left as it is.
TEST_F(Workforce, ARivalsWorkplaceBackAtItsAgreedWageReturnsToFullMorale) {
    struct Row {
        int type, company, typeId;
        const char* setUp;
        const char* morale;
        const char* after;
    } rows[] = {
        {1, 5, 1, "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) "
                  "VALUES (1, 5, 2, 10, 150, 50)",
         "SELECT Employee_Moral FROM BranchInfo", "100"},
        {1, 5, 1, "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) "
                  "VALUES (1, 5, 2, 10, 0, 50)",
         "SELECT Employee_Moral FROM BranchInfo", "100"},
        {1, 0, 1, "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) "
                  "VALUES (1, 0, 2, 10, 150, 50)",
         "SELECT Employee_Moral FROM BranchInfo", "50"},
        {2, 5, 1, "INSERT INTO CarInfo (Car_ID, Company_ID, Name, Wages, Moral) VALUES (1, 5, 'Car', 150, 50)",
         "SELECT Moral FROM CarInfo", "100"},
        {3, 5, 1, "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Wages, Moral) VALUES (1, 5, 'Frame', 150, 50)",
         "SELECT Moral FROM ChassisInfo", "100"},
        {4, 5, 1, "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Wages, Moral) VALUES (1, 5, 'Motor', 150, 50)",
         "SELECT Moral FROM EngineInfo", "100"},
        {5, 5, 1, "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Wages, Moral) VALUES (1, 5, 'Box', 150, 50)",
         "SELECT Moral FROM GearboxInfo", "100"},
        {6, 5, 5, "UPDATE CompanyList SET ADMIN_WAGES = 150, ADMIN_MORAL = 50 WHERE ID = 5",
         "SELECT ADMIN_MORAL FROM CompanyList WHERE ID = 5", "100"},
        {7, 5, 1, "INSERT INTO Marketing (IndexID, CompanyID, City, Wages, Moral) VALUES (1, 5, 2, 150, 50), "
                  "(2, 5, 1, 150, 50)",
         "SELECT group_concat(Moral, ' ') FROM (SELECT Moral FROM Marketing ORDER BY IndexID)", "100 50"},
        {8, 5, 4, "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Wages, Moral, EngineContract) "
                  "VALUES (1, 5, 2, 4, 150, 50, 0), (2, 5, 2, 4, 150, 50, 1)",
         "SELECT group_concat(Moral, ' ') || ' | ' || (SELECT RestoreMoral || ' ' || APMorale FROM FactoryInfo) FROM "
         "(SELECT Moral FROM CarManufactor ORDER BY Index_ID)",
         "100 50 | 100 100"},
        {9, 5, 1, "INSERT INTO Researching (Type, CompanyID, Wages, Moral) VALUES (1, 5, 150, 50)",
         "SELECT Moral FROM Researching", "50"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("kind " + std::to_string(r.type) + " of company " + std::to_string(r.company) + ": " + r.setUp);
        for (const char* table : {"BranchInfo", "CarInfo", "ChassisInfo", "EngineInfo", "GearboxInfo", "Marketing",
                                  "CarManufactor", "FactoryInfo", "Researching", "Strike", "Memos"})
            exec(std::string("DELETE FROM ") + table);
        exec("UPDATE CompanyList SET ADMIN_WAGES = 250, ADMIN_MORAL = 70");
        exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (4, 5, 2, 50, 50)");
        exec(r.setUp);
        exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (1, " +
             std::to_string(r.type) + ", " + std::to_string(r.typeId) + ", " + std::to_string(r.company) +
             ", 2, 150, 0)");
        gd->strikeTimer();
        EXPECT_EQ(value(r.morale), r.after);
        EXPECT_EQ(value("SELECT Strike FROM Strike"), "0");
        EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
        if (r.type != 6) {
            EXPECT_EQ(column("SELECT ADMIN_MORAL FROM CompanyList ORDER BY ID"), (std::vector<std::string>{"70", "70"}));
        }
        if (r.type != 8) { EXPECT_EQ(value("SELECT RestoreMoral || ' ' || APMorale FROM FactoryInfo"), "50 50"); }
    }
}

// A company-wide strike of engineers (type 2 to 5 or 9, no workplace) keeps every design of the
// company out of the engineers' strike draws; one of branch staff (type 1) does not. Sixty
// designs in development at morale 10 make some strike certain on this seed without it.
TEST_F(Workforce, ACompanyWideEngineersStrikeKeepsItsDesignsOutOfTheDraw) {
    for (int type : {0, 1, 3, 5, 9}) {
        SCOPED_TRACE("company-wide strike of type " + std::to_string(type));
        exec("DELETE FROM Strike");
        exec("DELETE FROM CarInfo");
        for (int id = 1; id <= 60; ++id)
            exec("INSERT INTO CarInfo (Car_ID, Company_ID, Engineers, Completion_Time, Moral, Wages) VALUES (" +
                 std::to_string(id) + ", 0, 5, 3, 10, 10)");
        if (type)
            exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (900, " +
                 std::to_string(type) + ", -1, 0, 0, 0, 1)");
        gd->random().seed(3);
        gd->strikeChecker();
        const std::string struck = value("SELECT COUNT(*) FROM Strike WHERE Type = 2");
        if (type >= 2) EXPECT_EQ(struck, "0");
        else EXPECT_NE(struck, "0");
    }
}

// An open marketing demand of the player's left unmet while a marketing union agreement stands
// stops nothing more: the closing steps give the marketing strike notice. Without the agreement
// the demand is met by a stoppage instead, and no such notice is given.
TEST_F(Workforce, AnUnmetMarketingDemandUnderAUnionAgreementIsNoticed) {
    services->words[137] = "Marketing";
    const struct {
        const char* what;
        int agreement;  // marketingStatus of the player's agreement
        bool noticed;
    } rows[] = {{"a marketing agreement stands", 1, true}, {"no marketing agreement", 0, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        for (const char* table : {"Marketing", "Strike", "BenefitsAgreement", "Memos", "ActionChoices"})
            exec(std::string("DELETE FROM ") + table);
        // Wages of 100 against the 150 asked; morale 50 makes the office a candidate in half the draws.
        exec("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 5, 100, 50)");
        exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (1, 7, 1, 0, 1, 150, 1)");
        exec("INSERT INTO BenefitsAgreement (CompanyID, marketingStatus) VALUES (0, " + std::to_string(r.agreement) + ")");
        gd->random().seed(7);
        EXPECT_EQ(monthsUntil([&] {
                      return value("SELECT COUNT(*) FROM Memos WHERE Body = 'Major strike of Marketing'") != "0";
                  }),
                  r.noticed);
        if (r.noticed) {
            EXPECT_EQ(value("SELECT Headline FROM Memos WHERE Body = 'Major strike of Marketing'"), "Marketing on strike");
        }
    }
}

// With benefits on, a month of a quarter's end (April here) may bring the player a union demand:
// a draw of 0 of 0 to 11 (and nothing else drawn first: every workplace is content and well paid),
// then the staff kind 1 + a draw of 0 to 4 (branch, engineering, administration, marketing,
// factory). In 1950 the benefits gate asks a draw below 6 of 0 to 99, the pension gate one below
// 60: the seed is the first whose draws fail the first and pass the second, so the kind's
// agreement is opened for its pension. In May, or with benefits off, nothing is asked.
TEST_F(Workforce, AQuartersEndMayBringTheUnionsDemandOfADrawnStaffKind) {
    exec("UPDATE CompanyList SET ADMIN_MORAL = 100, ADMIN_WAGES = 100000");
    exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
         "(1, 0, 1, 10, 100000, 100)");
    exec("INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (1, 0, 5, 100000, 100)");
    exec("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 5, 100000, 100)");
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 100, 100)");
    const char* const agreements[] = {"branch", "research", "admin", "marketing", "factory"};
    std::uint32_t seed = 0, kind = 0;
    for (std::uint32_t s = 1; s < 100000 && seed == 0; ++s) {
        RandomGenerator twin;
        twin.seed(s);
        if (twin.nextIntUpTo(11) != 0) continue;
        const std::uint32_t k = twin.nextIntUpTo(4) + 1;
        if (twin.nextIntUpTo(99) >= 6 && twin.nextIntUpTo(99) < 60) seed = s, kind = k;
    }
    ASSERT_NE(seed, 0u);
    const std::string status = std::string(agreements[kind - 1]) + "Status";
    const struct {
        const char* what;
        int month;
        bool benefits;
        const char* asked;  // the drawn kind's agreement status, or none
    } rows[] = {{"April", 4, true, "1"}, {"May", 5, true, ""}, {"April, benefits off", 4, false, ""}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        exec("DELETE FROM BenefitsAgreement");
        gd->currentTurn = r.month;
        gd->benefits = r.benefits;
        gd->random().seed(seed);
        gd->strikeChecker();
        EXPECT_EQ(value("SELECT IFNULL(group_concat(" + status + "), '') FROM BenefitsAgreement WHERE CompanyID = 0"),
                  r.asked)
            << status;
        EXPECT_EQ(value("SELECT COUNT(*) FROM BenefitsAgreement"), r.asked[0] ? "1" : "0");
    }
    gd->benefits = false;
}

TEST_F(Workforce, ARivalBranchAcceptsADemandAtOnce) {
    branch(1, 5, 1, 100, 10);
    ASSERT_TRUE(monthsUntil([&] { return value("SELECT Employee_Wage FROM BranchInfo") != "100"; }));
    EXPECT_EQ(value("SELECT Employee_Moral FROM BranchInfo"), "100");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Strike"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
}

TEST_F(Workforce, MajorStrikeNoticesOncePerStaffGroupAndNoUnionDrawWithoutBenefits) {
    gd->currentTurn = 12;
    const int now = 12 + 12 * 1950;
    auto delayed = [&](int company, int kind, int due) {
        exec("INSERT INTO DelayedActions (Type, CompanyID, Action, Turn, Year) VALUES ('MajorStrike', " +
             std::to_string(company) + ", " + std::to_string(kind) + ", " + std::to_string(due % 12) + ", " +
             std::to_string(due / 12) + ")");
    };
    delayed(0, 2, now + 3);
    delayed(0, 9, now + 5);
    delayed(5, 1, now + 5);  // a rival's: no notice
    delayed(0, 1, now);      // ends this month: no notice
    RandomGenerator before = gd->random();
    gd->strikeChecker();
    EXPECT_EQ(column("SELECT Headline || ' / ' || Body || ' / ' || Turn || '.' || Year FROM Memos"),
              (std::vector<std::string>{"Engineers on strike / Major strike of Engineers / 1.1951"}));
    // A type 5 memo of the player's at priority 2, without an achievement.
    EXPECT_EQ(value("SELECT Type || '|' || Priority || '|' || CompanyID || '|' || Achievement || '|' || "
                    "IFNULL(AchievementText, '') FROM Memos"),
              "5|2|0|0|");
    // Administration (6), marketing (7) and the production lines (8) each have their own notice, in
    // the order branch, engineering, administration, marketing, production.
    services->words[152] = "Administration", services->words[137] = "Marketing", services->words[154] = "Line workers";
    exec("DELETE FROM Memos");
    delayed(0, 8, now + 2);
    delayed(0, 6, now + 2);
    delayed(0, 7, now + 2);
    gd->strikeChecker();
    EXPECT_EQ(column("SELECT Headline FROM Memos ORDER BY rowid"),
              (std::vector<std::string>{"Engineers on strike", "Administration on strike", "Marketing on strike",
                                        "Line workers on strike"}));
    exec("DELETE FROM DelayedActions WHERE Action IN (6, 7, 8)");
    EXPECT_EQ(before.nextInt(), gd->random().nextInt());
    // A notice in November is dated December of the same year.
    exec("DELETE FROM Memos");
    gd->currentTurn = 11;
    gd->strikeChecker();
    EXPECT_EQ(column("SELECT DISTINCT Turn || '.' || Year FROM Memos"), (std::vector<std::string>{"12.1950"}));
    // Each running major strike alone: every design kind (2 to 5) and research (9) bring the
    // engineers' notice, the branch staff (1) theirs; a kind past the nine and kind 0 none.
    const struct {
        int kind;
        std::vector<std::string> notices;
    } alone[] = {{2, {"Engineers on strike"}}, {3, {"Engineers on strike"}}, {4, {"Engineers on strike"}},
                 {5, {"Engineers on strike"}}, {9, {"Engineers on strike"}}, {1, {"Branch staff on strike"}},
                 {10, {}},                     {0, {}}};
    for (const auto& a : alone) {
        exec("DELETE FROM Memos");
        exec("DELETE FROM DelayedActions");
        delayed(0, a.kind, now + 2);
        gd->strikeChecker();
        EXPECT_EQ(column("SELECT Headline FROM Memos"), a.notices) << "kind " << a.kind;
    }
}

TEST_F(Workforce, MoraleFollowsWagesAgainstTheReferenceWage) {
    branch(1, 0, 1, 0, 50);
    branch(2, 0, 1, 300, 50);
    branch(3, 0, 1, 125, 50);  // at the reference wage: unchanged
    branch(4, 0, 1, 0, 50, 0);  // no staff: unchanged
    exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
         "(1, 1, 1, 0, 1, 120, 0), (2, 1, 1, 0, 1, 120, 1), (3, 1, 2, 0, 1, 130, 0)");
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 99, 0), "
         "(2, 0, 1, 100, 0)");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral) VALUES "
         "(1, 0, 1, 1, 10, 52, 50)");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral, "
         "EngineContract) VALUES (2, 0, 1, 2, 10, 52, 50, 1)");
    exec("UPDATE CompanyList SET FurloughedEmployees = 9 WHERE ID = 0");
    gd->MoralProcessor();
    EXPECT_NEAR(number("SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 1"), 45, 1e-9);
    EXPECT_NEAR(number("SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 2"), 50 + 2 * (1 - 126.0 / 301), 1e-9);
    EXPECT_EQ(column("SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID > 2 ORDER BY Branch_ID"),
              (std::vector<std::string>{"50", "50"}));
    EXPECT_EQ(column("SELECT IndexID FROM Strike ORDER BY IndexID"), (std::vector<std::string>{"2", "3"}));
    // Nine furloughed among twenty line workers: 0.075 x 0.45 + 0.1 x 0.045 points; the pool keeps trunc(0.9) = 0 less.
    EXPECT_NEAR(number("SELECT Moral FROM CarManufactor WHERE Index_ID = 2"), 50 - (0.075 * 0.45 + 0.1 * 0.045), 1e-9);
    EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), "9");
    // A factory takes its own line's morale plus 3; one with only contract lines ends at 100.
    // RestoreMoral recovers by 3 and is brought back to 100 the month after.
    EXPECT_NEAR(number("SELECT APMorale FROM FactoryInfo WHERE Factory_ID = 1"), 53 - (0.075 * 0.45 + 0.1 * 0.045), 1e-9);
    EXPECT_EQ(column("SELECT RestoreMoral FROM FactoryInfo ORDER BY Factory_ID"), (std::vector<std::string>{"102", "100"}));
    EXPECT_EQ(value("SELECT APMorale FROM FactoryInfo WHERE Factory_ID = 2"), "100");
}

// Each workforce answers to its own city's reference wages: with Pine's wage twice Oakton's,
// the same wage leaves a row of Oakton as it is and takes Pine's row halfway down to 47.5
// (5 x (1 - 1/2) off), whatever order the rows lie in; a row whose city is not on the map
// keeps its morale. Settled demands go by their own city's reference as well.
TEST_F(Workforce, EachCityAppliesItsOwnReferenceWages) {
    exec("UPDATE CitiesInfo SET City_WAGE = 200 WHERE City_ID = 2");
    const int lines = static_cast<int>(100 * gd->getEconomicRateByType(2));
    const int linesInPine = static_cast<int>(200 * gd->getEconomicRateByType(2));
    // Branch staff: references 125 and 250; 250 in Oakton rises by 2 x (1 - 126/251).
    branch(1, 0, 2, 125, 50);
    branch(2, 0, 1, 125, 50);
    branch(3, 5, 1, 250, 50);
    branch(4, 0, 7, 0, 50);
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral) VALUES "
         "(1, 0, 2, 1, 10, " + std::to_string(lines) + ", 50), (2, 5, 1, 2, 10, " + std::to_string(lines) +
         ", 50), (3, 0, 7, 3, 10, 0, 50)");
    // Marketing: references 130 and 260.
    exec("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 2, 3, 130, 50), "
         "(2, 5, 1, 3, 130, 50), (3, 0, 7, 3, 0, 50)");
    // Administration: references 250 and 500, by the company's head office.
    exec("UPDATE CompanyList SET ADMIN_WAGES = 250, ADMIN_MORAL = 50, HQ_ID = CASE ID WHEN 5 THEN 2 ELSE 1 END");
    exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
         "(1, 1, 1, 0, 2, 200, 0), (2, 1, 2, 0, 1, 200, 0), (3, 6, 1, 0, 2, 400, 0), (4, 6, 1, 0, 1, 400, 0), "
         "(5, 1, 4, 0, 7, 0, 0), (6, 1, 1, 0, 2, 0, 1)");
    gd->MoralProcessor();
    EXPECT_EQ(value("SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 1"), "47.5");
    EXPECT_EQ(value("SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 2"), "50");
    EXPECT_NEAR(number("SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 3"), 50 + 2 * (1 - 126.0 / 251), 1e-9);
    EXPECT_EQ(value("SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 4"), "50");
    EXPECT_NEAR(number("SELECT Moral FROM CarManufactor WHERE Index_ID = 1"),
                50 - 5 * (1 - static_cast<double>(lines) / linesInPine), 1e-9);
    EXPECT_EQ(column("SELECT Moral FROM CarManufactor WHERE Index_ID > 1 ORDER BY Index_ID"),
              (std::vector<std::string>{"50", "50"}));
    EXPECT_EQ(column("SELECT Moral FROM Marketing ORDER BY IndexID"), (std::vector<std::string>{"47.5", "50", "50"}));
    EXPECT_EQ(column("SELECT ADMIN_MORAL FROM CompanyList ORDER BY ID"), (std::vector<std::string>{"50", "47.5"}));
    EXPECT_EQ(column("SELECT IndexID FROM Strike ORDER BY IndexID"), (std::vector<std::string>{"2", "4", "5", "6"}));
}

// A wage rule that takes morale past 100 or below 0 ends within the bounds; where a later
// write of the month moves it first (the benefits, the furlough of the lines) the bound comes
// after that write. Oakton's references: branch 125, lines L = 100 x the lines' rate,
// marketing 130, administration 250.
TEST_F(Workforce, AWageRulePastTheBoundsEndsWithinThemAfterTheMonthsOtherWrites) {
    const int lines = static_cast<int>(100 * gd->getEconomicRateByType(2));
    const double up = 2 * (1 - 126.0 / 252);  // a wage of 251 against 125: one point up
    // Ten furloughed among twenty line workers: 0.075 x 0.5 + 0.1 x 0.05 off; a line wage of 2L + 1 is one point up.
    const double away = 0.075 * 0.5 + 0.1 * 0.05;
    struct Row {
        bool benefits;
        int furloughed;
        double branch, line, marketing;
    } rows[] = {
        {false, 0, 100, 100, 100},
        {false, 10, 100, 99.02 + 1 - away, 100},
        // One furloughed takes 0.075 x 0.05 + 0.1 x 0.005 off the line's 100.02: still past 100, held there.
        {false, 1, 100, 100, 100},
        // A branch fee of 1 against none in the industry: -1.5, at most -1 off the branch staff.
        {true, 0, 99.5 + up - 1, 100, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.benefits) + " " + std::to_string(row.furloughed));
        for (const char* table : {"BranchInfo", "CarManufactor", "Marketing"}) exec(std::string("DELETE FROM ") + table);
        gd->benefits = row.benefits;
        branch(1, 0, 1, 251, 0);
        branch(2, 0, 1, 0, 3);
        branch(3, 0, 1, 0, 101, 0);  // no staff, past the bound already
        exec("UPDATE BranchInfo SET Employee_Moral = 99.5 WHERE Branch_ID = 1");
        exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral) "
             "VALUES (1, 0, 1, 1, 10, " + std::to_string(2 * lines + 1) + ", 99.02), (2, 0, 1, 1, 10, 0, 2)");
        exec("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 3, 261, 99.5), "
             "(2, 0, 1, 3, 0, 4)");
        exec("UPDATE CompanyList SET ADMIN_WAGES = 0, ADMIN_MORAL = 1, FurloughedEmployees = " +
             std::to_string(row.furloughed) + ", BranchPENSIONFees = " + (row.benefits ? "1" : "0"));
        gd->MoralProcessor();
        EXPECT_NEAR(number("SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 1"), row.branch, 1e-9);
        EXPECT_EQ(column("SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID > 1 ORDER BY Branch_ID"),
                  (std::vector<std::string>{"0", "100"}));
        EXPECT_NEAR(number("SELECT Moral FROM CarManufactor WHERE Index_ID = 1"), row.line, 1e-9);
        EXPECT_EQ(value("SELECT Moral FROM CarManufactor WHERE Index_ID = 2"), "0");
        EXPECT_NEAR(number("SELECT Moral FROM Marketing WHERE IndexID = 1"), row.marketing, 1e-9);
        EXPECT_EQ(value("SELECT Moral FROM Marketing WHERE IndexID = 2"), "0");
        EXPECT_EQ(column("SELECT ADMIN_MORAL FROM CompanyList ORDER BY ID"), (std::vector<std::string>{"0", "0"}));
    }
}

// Staff at a bound stay there only while the rule pushes past it: Oakton's branch reference is
// 125, so a wage of 251 is one point up ((1 - 126/252) x 2) and 100 is one down (5 x (1 - 100/125)).
TEST_F(Workforce, MoraleAtABoundMovesOnlyWhenTheWageTurnsIt) {
    const double up = 2 * (1 - 126.0 / 252);
    const struct {
        int wage, morale;
        const char* after;  // as stored; empty: the figure below
        double figure;
    } rows[] = {
        {251, 100, "100", 0},  // pushed past 100: held there, a whole number still
        {100, 100, "99", 0},   // pulled down from it
        {125, 100, "100", 0},  // at the reference: no rule
        {0, 0, "0", 0},        // pushed below 0: held there
        {251, 0, "", up},      // lifted from it
    };
    int id = 1;
    for (const auto& r : rows) branch(id++, 0, 1, r.wage, r.morale);
    gd->MoralProcessor();
    id = 1;
    for (const auto& r : rows) {
        const std::string where = " FROM BranchInfo WHERE Branch_ID = " + std::to_string(id++);
        SCOPED_TRACE(std::to_string(r.wage) + " at " + std::to_string(r.morale));
        if (*r.after) {
            EXPECT_EQ(value("SELECT Employee_Moral" + where), r.after);
            EXPECT_EQ(value("SELECT typeof(Employee_Moral)" + where), "integer");
        } else {
            EXPECT_NEAR(number("SELECT Employee_Moral" + where), r.figure, 1e-9);
        }
    }
}

// Furloughed staff F among the player's T line workers take 0.075 f + 0.1 g off every line's
// morale, f = min(1, F / T) and g = min(1, 0.1 F / T) (both 0 without workers), and a tenth of
// them, truncated, go back to work. The line makes engines under contract, so only this rule
// moves its morale of 50.
TEST_F(Workforce, FurloughedStaffWeighOnTheLinesAndATenthReturn) {
    struct Row {
        int workers, furloughed;
        double drop;
        int left;
    } rows[] = {
        {20, 1, 0.075 * 0.05 + 0.1 * 0.005, 1},   // a single one weighs too; trunc(0.1) = 0 return
        {20, 9, 0.075 * 0.45 + 0.1 * 0.045, 9},   // trunc(0.9) = 0 return
        {20, 19, 0.075 * 0.95 + 0.1 * 0.095, 18},  // just under the whole line; trunc(1.9) = 1
        {20, 21, 0.075 + 0.1 * 0.105, 19},         // just over it: f held at 1; trunc(2.1) = 2
        {20, 199, 0.075 + 0.1 * 0.995, 180},       // g just under 1; trunc(19.9) = 19
        {20, 201, 0.075 + 0.1, 181},               // g held at 1; trunc(20.1) = 20
        {0, 30, 0, 27},                            // no workers: no weight, still 3 return
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.workers) + " workers, " + std::to_string(r.furloughed) + " furloughed");
        exec("DELETE FROM CarManufactor");
        exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral, "
             "EngineContract) VALUES (1, 0, 1, 1, " + std::to_string(r.workers) + ", 52, 50, 1)");
        exec("UPDATE CompanyList SET FurloughedEmployees = " + std::to_string(r.furloughed) + " WHERE ID = 0");
        gd->MoralProcessor();
        EXPECT_NEAR(number("SELECT Moral FROM CarManufactor"), 50 - r.drop, 1e-9);
        EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), std::to_string(r.left));
    }
}

// Only staffed workforces (and designs in development, with engineers, of the player) follow
// their wage: each staffed row at wage 0 loses exactly 5 points, whatever its reference wage.
// With benefits on, every company's v is 2 here (each division's settings 0.1 everywhere, no
// fees: 0.1 / 0.0901 twice, the factory pension average 0.1 cut to 0), added to all lines and
// branches of a company, to its staffed designs in development and marketing offices, and to
// every staffed research programme through the player's pass.
TEST_F(Workforce, OnlyStaffedWorkforcesInDevelopmentMoveTheirMorale) {
    for (const char* d : {"Factory", "Branch", "Engineering", "Marketing", "Admin"})
        exec(std::string("UPDATE CompanyList SET ") + d + "BenefitsPercent = 0.1, " + d + "PENSIONAmount = 0.1, " + d +
             "PENSIONFees = 0");
    exec("UPDATE CompanyList SET ADMIN_WAGES = 250, ADMIN_MORAL = 50");  // at 100 x 2.5: no wage move
    struct Row {
        const char* what;
        const char* insert;
        const char* morale;  // the query of its morale
        double off, on;      // after the month, benefits off and on
    } rows[] = {
        {"staffed branch", "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, "
                           "Employee_Moral) VALUES (10, 0, 1, 1, 0, 50)",
         "SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 10", 45, 47},
        {"empty branch", "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, "
                         "Employee_Moral) VALUES (11, 0, 1, 0, 0, 50)",
         "SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 11", 50, 52},
        {"staffed line", "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, "
                         "Wages, Moral) VALUES (10, 0, 1, 1, 1, 0, 50)",
         "SELECT Moral FROM CarManufactor WHERE Index_ID = 10", 45, 47},
        {"empty line", "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, "
                       "Moral) VALUES (11, 0, 1, 1, 0, 0, 50)",
         "SELECT Moral FROM CarManufactor WHERE Index_ID = 11", 50, 52},
        {"staffed marketing", "INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES "
                              "(10, 0, 1, 1, 0, 50)",
         "SELECT Moral FROM Marketing WHERE IndexID = 10", 45, 47},
        {"empty marketing", "INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES "
                            "(11, 0, 1, 0, 0, 50)",
         "SELECT Moral FROM Marketing WHERE IndexID = 11", 50, 50},
        {"staffed research", "INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (10, 0, 1, 0, 50)",
         "SELECT Moral FROM Researching WHERE Type = 10", 45, 47},
        {"empty research", "INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (11, 0, 0, 0, 50)",
         "SELECT Moral FROM Researching WHERE Type = 11", 50, 50},
        {"rival research", "INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (12, 5, 1, 0, 50)",
         "SELECT Moral FROM Researching WHERE Type = 12", 50, 52},
    };
    // Each design table: one in development with engineers (1 and 1), one without engineers, one
    // finished (progress 0), one not in work (Status 0) and a rival's; morale after, off and on.
    const DesignTeam teams[] = {{"in development", 0, 1, 1, 1}, {"without engineers", 0, 1, 1, 0},
                                {"finished", 0, 1, 0, 1},       {"not in work", 0, 0, 1, 1},
                                {"a rival's", 5, 1, 1, 1}};
    const double off[] = {45, 50, 50, 50, 50}, on[] = {47, 50, 50, 50, 52};
    for (bool benefits : {false, true}) {
        for (const char* t : {"BranchInfo", "CarManufactor", "Marketing", "Researching", "CarInfo", "ChassisInfo",
                              "EngineInfo", "GearboxInfo", "Strike"})
            exec(std::string("DELETE FROM ") + t);
        exec("UPDATE CompanyList SET ADMIN_MORAL = 50");
        for (const Row& r : rows) exec(r.insert);
        for (const DesignTable& d : kDesignTables)
            for (int i = 0; i < 5; ++i) exec(designTeamInsert(d, 10 + i, teams[i], 50));
        gd->benefits = benefits;
        gd->MoralProcessor();
        for (const Row& r : rows)
            EXPECT_NEAR(number(r.morale), benefits ? r.on : r.off, 1e-9) << r.what << (benefits ? ", benefits" : "");
        for (const DesignTable& d : kDesignTables)
            for (int i = 0; i < 5; ++i)
                EXPECT_NEAR(number(designTeamMorale(d, 10 + i)), benefits ? on[i] : off[i], 1e-9)
                    << d.table << " " << teams[i].what << (benefits ? ", benefits" : "");
        EXPECT_NEAR(number("SELECT ADMIN_MORAL FROM CompanyList WHERE ID = 0"), benefits ? 52 : 50, 1e-9);
    }
}

// A settled demand goes once its agreed wage is below the reference wage of its kind: branch
// staff trunc(100 x 1.25) = 125, lines trunc(100 x R2), marketing trunc(100 x 1.3) = 130,
// administration trunc(100 x 2.5) = 250, and the engineering kinds (in any city) L x 2 with
// L = trunc(100 x rnd). One wage below each stays no more; at the reference it stays.
TEST_F(Workforce, SettledDemandsGoBelowTheReferenceWageOfTheirKind) {
    gd->random().seed(4);
    RandomGenerator twin;
    twin.seed(4);
    const int L = static_cast<int>(100 * static_cast<float>(0.99 + 0.03 * ((twin.nextInt() + 0.5) / 4294967296.0)));
    const int lines = static_cast<int>(100 * gd->getEconomicRateByType(2));
    struct Demand {
        int type, city, reference;
    } demands[] = {{1, 1, 125}, {8, 1, lines}, {7, 1, 130}, {6, 1, 250}, {2, 1, 2 * L},
                   {9, 1, 2 * L}, {3, 2, 2 * L}, {4, 3, 2 * L}, {5, 1, 2 * L}};
    int id = 1;
    std::vector<std::string> kept;
    for (const Demand& d : demands)
        for (int wage : {d.reference - 1, d.reference}) {
            exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (" +
                 std::to_string(id) + ", " + std::to_string(d.type) + ", 1, 0, " + std::to_string(d.city) + ", " +
                 std::to_string(wage) + ", 0)");
            if (wage == d.reference) kept.push_back(std::to_string(d.type) + " " + std::to_string(wage));
            ++id;
        }
    gd->MoralProcessor();
    EXPECT_EQ(column("SELECT Type || ' ' || ReqWage FROM Strike ORDER BY IndexID"), kept);
}

// At the month's end every morale is held within 0..100: 100.5 becomes 100 and -0.5 becomes 0
// in each table, 99.5 stays. RestoreMoral and the APMorale of a factory without lines above
// 100 become 100, otherwise they grow by 3 (97 to 100, 99.5 to 102.5); 100 stays.
TEST_F(Workforce, EveryMoraleIsHeldWithinNoneAndAHundred) {
    exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Employee_Moral) VALUES "
         "(1, 0, 1, 0, 0, 100.5), (2, 0, 1, 0, 0, -0.5), (3, 0, 1, 0, 0, 99.5)");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral) VALUES "
         "(1, 0, 1, 9, 0, 0, 100.5), (2, 0, 1, 9, 0, 0, -0.5), (3, 0, 1, 9, 0, 0, 99.5)");
    exec("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 0, 0, 100.5), "
         "(2, 0, 1, 0, 0, -0.5), (3, 0, 1, 0, 0, 99.5)");
    exec("INSERT INTO Researching (Type, CompanyID, Employees, Wages, Moral) VALUES (1, 0, 0, 0, 100.5), "
         "(2, 0, 0, 0, -0.5), (3, 0, 0, 0, 99.5)");
    for (const auto& [table, id] : {std::pair{"CarInfo", "Car_ID"}, std::pair{"ChassisInfo", "Chassis_ID"},
                                    std::pair{"EngineInfo", "Engine_ID"}, std::pair{"GearboxInfo", "Gearbox_ID"}})
        exec(std::string("INSERT INTO ") + table + " (" + id + ", Company_ID, Status, Engineers, Wages, Moral) VALUES "
             "(1, 0, 1, 0, 0, 100.5), (2, 0, 1, 0, 0, -0.5), (3, 0, 1, 0, 0, 99.5)");
    exec("UPDATE CompanyList SET ADMIN_WAGES = 250, ADMIN_MORAL = 100.5 WHERE ID = 0");
    exec("UPDATE CompanyList SET ADMIN_WAGES = 250, ADMIN_MORAL = -0.5 WHERE ID = 5");
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 101, 101), "
         "(2, 0, 1, 97, 97), (3, 0, 1, 99.5, 99.5), (4, 0, 1, 100, 100)");
    gd->MoralProcessor();
    const std::vector<std::string> held{"100", "0", "99.5"};
    for (const auto& [table, morale, id] :
         {std::tuple{"BranchInfo", "Employee_Moral", "Branch_ID"}, std::tuple{"CarManufactor", "Moral", "Index_ID"},
          std::tuple{"Marketing", "Moral", "IndexID"}, std::tuple{"Researching", "Moral", "Type"},
          std::tuple{"CarInfo", "Moral", "Car_ID"}, std::tuple{"ChassisInfo", "Moral", "Chassis_ID"},
          std::tuple{"EngineInfo", "Moral", "Engine_ID"}, std::tuple{"GearboxInfo", "Moral", "Gearbox_ID"}})
        EXPECT_EQ(column(std::string("SELECT ") + morale + " FROM " + table + " ORDER BY " + id), held) << table;
    EXPECT_EQ(column("SELECT ADMIN_MORAL FROM CompanyList ORDER BY ID"), (std::vector<std::string>{"100", "0"}));
    EXPECT_EQ(column("SELECT RestoreMoral || ' ' || APMorale FROM FactoryInfo ORDER BY Factory_ID"),
              (std::vector<std::string>{"100 100", "100 100", "102.5 102.5", "100 100"}));
}

// A factory's APMorale takes its first own line's morale by line id (100 with contract lines
// only) and recovers by 3 from there, not past 100 from above 100; RestoreMoral recovers alike
// on its own. The lines have no staff, so no wage rule moves them.
TEST_F(Workforce, AFactoryTakesItsFirstOwnLinesMoraleAndRecoversByThree) {
    const struct {
        int factory;
        const char *restore, *ap;
        int lineMorale;  // -1: no line; -2: a contract line only
        const char* expected;
    } rows[] = {
        {1, "100", "100", 50, "100 53"}, {2, "97", "40", 100, "100 100"}, {3, "99.5", "70", -2, "102.5 100"},
        {4, "101", "99.5", -1, "100 102.5"}, {5, "100", "100", -1, "100 100"}, {6, "100", "101", -1, "100 100"},
        {7, "100", "100", 98, "100 101"},
        // RestoreMoral alone past 100, with no line to read: still brought back to 100.
        {8, "101", "100", -1, "100 100"},
    };
    int line = 10;
    for (const auto& row : rows) {
        exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (" +
             std::to_string(row.factory) + ", 0, 1, " + row.restore + ", " + row.ap + ")");
        if (row.lineMorale == -1) continue;
        const std::string contract = row.lineMorale == -2 ? "1" : "0";
        const std::string morale = row.lineMorale == -2 ? "50" : std::to_string(row.lineMorale);
        exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral, "
             "EngineContract) VALUES (" + std::to_string(line--) + ", 0, 1, " + std::to_string(row.factory) + ", 0, 0, " +
             morale + ", " + contract + ")");
    }
    // A second own line of factory 1 with a higher id does not count.
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Current_Employees, Wages, Moral) VALUES "
         "(20, 0, 1, 1, 0, 0, 20)");
    gd->MoralProcessor();
    std::vector<std::string> expected;
    for (const auto& row : rows) expected.push_back(row.expected);
    EXPECT_EQ(column("SELECT RestoreMoral || ' ' || APMorale FROM FactoryInfo ORDER BY Factory_ID"), expected);
}

// A database error ends the run: the head line, then the statement in progress (a wage rule
// of the cities, one of the player's engineers, or the letter of a closing statement); what
// ran before it stays (the city's branch rule, here 5 points off a branch at wage 0).
TEST_F(Workforce, AFailedMoraleRunLogsTheStatementInProgress) {
    branch(1, 0, 1, 0, 50);
    exec("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, Moral) VALUES (1, 0, 1, 5, 0, 50)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Engineers, Finished_Turns, Wages, Moral) VALUES "
         "(1, 0, 1, 3, 5, 0, 50)");
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 90, 90)");
    const struct {
        const char *table, *statement;
    } rows[] = {{"Marketing", "UPDATE Marketing SET Moral = "},
                {"ChassisInfo", "UPDATE ChassisInfo SET Moral = CASE WHEN Wages < :W"},
                {"FactoryInfo", "j"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.table);
        exec("UPDATE BranchInfo SET Employee_Moral = 50");
        exec(std::string("CREATE TRIGGER Locked BEFORE UPDATE ON ") + row.table +
             " BEGIN SELECT RAISE(ABORT, 'locked'); END");
        log.clear();
        gd->MoralProcessor();
        exec("DROP TRIGGER Locked");
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2].rfind("\nException Occured in MoralProcessor...\n", 0), 0u) << log[log.size() - 2];
        EXPECT_EQ(log.back().rfind(row.statement, 0), 0u) << log.back();
        if (std::string(row.statement) == "j") { EXPECT_EQ(log.back(), "j"); }
        EXPECT_EQ(value("SELECT Employee_Moral FROM BranchInfo"), "45");
    }
}

TEST_F(Workforce, BranchStaffLimitsAndDealers) {
    exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Dealer_Resources, Sales_Resources, Monthly_Cost, "
         "Max_Employees, Employees, Current_Dealer, MAX_Dealers) VALUES (1, 0, 1, 0.5, 0.5, 10000, 7, 3, 3, 0), "
         "(2, 5, 1, 0, 0, 0, 7, 3, 3, 10)");
    exec("INSERT INTO CarDistro (Branch_ID, Sold_This_Month) VALUES (1, 24), (1, 24), (1, 30)");
    gd->dynamicBranchCosts = true;
    gd->autoHire = false;
    gd->carsShippedBranchEmployees(12, 1950);
    // (5 + 52/2 + 3 x 52 x 0.5 + 2 x 52 x 0.5) + 10000/5000 = 163, plus 30/25 = 1 for the month's sales;
    // a branch without sales keeps its previous limit as the current one.
    EXPECT_EQ(column("SELECT CAST(Max_Employees AS INTEGER) || ' ' || CAST(Current_Max_Employees AS INTEGER) || ' ' || "
                     "Employees FROM BranchInfo ORDER BY Branch_ID"),
              (std::vector<std::string>{"164 164 3", "31 7 7"}));
    for (int quarter = 0; quarter < 4; ++quarter) gd->dearshipMaxChanger();
    EXPECT_EQ(value("SELECT Current_Dealer FROM BranchInfo WHERE Branch_ID = 1"), "1");  // no ceiling
    EXPECT_EQ(value("SELECT MAX_Dealers FROM BranchInfo WHERE Branch_ID = 2"), "10");   // no resources, no new ceiling

    // A database error is logged with the staff limits' own line: the details, then " \n\n".
    exec("CREATE TRIGGER NoStaff BEFORE UPDATE ON BranchInfo BEGIN SELECT RAISE(ABORT, 'locked'); END");
    log.clear();
    gd->carsShippedBranchEmployees(4, 1951);
    ASSERT_FALSE(log.empty());
    const std::string& line = log.back();
    EXPECT_EQ(line.rfind("Exception Occured carsShippedBranchEmployees.\nfile: ", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 3), " \n\n") << line;
}

// A branch without dealer resources grows its dealers when 0.1 > u1 x (q + 1.2), q = dealers / ceiling;
// otherwise, above half its ceiling, it sheds 3 q + 1 of them when q + 0.1 > 5 u2. A branch at
// exactly half draws no second number; one at 21 of 40 does. Draws replayed: u1 never grows here.
TEST_F(Workforce, DealersShrinkOnlyAboveHalfTheirCeiling) {
    std::uint32_t seed = 1;
    for (;; ++seed) {  // u1 too large to grow (at least 0.1 / 1.2) and u2 small enough to shed
        RandomGenerator probe;
        probe.seed(seed);
        if (probe.nextRealExclusive(1.0) >= 0.1 / 1.2 && probe.nextRealExclusive(1.0) < 0.12) break;
    }
    const struct {
        int dealers;
        const char* after;
    } rows[] = {{20, "20"}, {21, "18"}};  // 21 - (3 x 0.525 + 1) = 18.4
    for (const auto& r : rows) {
        exec("DELETE FROM BranchInfo");
        exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Dealer_Resources, Current_Dealer, MAX_Dealers) "
             "VALUES (1, 0, 1, 0, " + std::to_string(r.dealers) + ", 40)");
        gd->random().seed(seed);
        gd->dearshipMaxChanger();
        EXPECT_EQ(value("SELECT Current_Dealer FROM BranchInfo"), r.after) << r.dealers;
    }
}

// Ids and wages read back from a save are values, never SQL: a workplace id written as
// SQL text in a demand row stops nothing else and drops nothing.
TEST_F(Workforce, HostileIdsInDemandRowsAreOnlyValues) {
    branch(1, 0, 1, 100, 70);
    branch(2, 0, 1, 100, 70);
    gd->autoBenefits = true;
    exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
         "(1, 1, '0 OR 1 = 1', 0, 1, 150, 1), (2, 6, '0; DROP TABLE BranchInfo', 0, 1, '1 OR 1 = 1', 0)");
    gd->strikeTimer();
    EXPECT_EQ(column("SELECT Employee_Moral FROM BranchInfo ORDER BY Branch_ID"),
              (std::vector<std::string>{"70", "70"}));
    ActionResultRecord record;
    record.UnitID = 2;
    gd->generateSecondaryAction(10, record);
    EXPECT_EQ(column("SELECT Employee_Wage FROM BranchInfo ORDER BY Branch_ID"),
              (std::vector<std::string>{"100", "100"}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'BranchInfo'"), "1");
    EXPECT_FALSE(logged("Exception"));
}
