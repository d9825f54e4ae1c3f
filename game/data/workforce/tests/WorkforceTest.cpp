// Month-end workforce rules over several months: wage demands, stoppages, union notices,
// morale and branch sizes, with the memos they write.
#include "data/testing/CatalogueFixture.h"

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

// Every staff kind under a settled demand of 150 in Pine (government 0) whose wage fell to 140
// loses 10 morale a month, from 50 to 40.
TEST_F(Workforce, EveryStaffKindBelowItsAgreedWageLosesTenMorale) {
    struct Kind {
        int type, typeId;
        const char* setUp;
        const char* morale;
    } kinds[] = {
        {2, 1, "INSERT INTO CarInfo (Car_ID, Company_ID, Name, Wages, Moral) VALUES (1, 0, 'Car', 140, 50)",
         "SELECT Moral FROM CarInfo"},
        {3, 1, "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Wages, Moral) VALUES (1, 0, 'Frame', 140, 50)",
         "SELECT Moral FROM ChassisInfo"},
        {4, 1, "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Wages, Moral) VALUES (1, 0, 'Motor', 140, 50)",
         "SELECT Moral FROM EngineInfo"},
        {5, 1, "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Wages, Moral) VALUES (1, 0, 'Box', 140, 50)",
         "SELECT Moral FROM GearboxInfo"},
        {6, 0, "UPDATE CompanyList SET ADMIN_WAGES = 140, ADMIN_MORAL = 50 WHERE ID = 0",
         "SELECT ADMIN_MORAL FROM CompanyList WHERE ID = 0"},
        {7, 1, "INSERT INTO Marketing (IndexID, CompanyID, City, Wages, Moral) VALUES (1, 0, 2, 140, 50)",
         "SELECT Moral FROM Marketing"},
        {8, 4, "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Wages, Moral) VALUES "
               "(1, 0, 2, 4, 140, 50)",
         "SELECT m.Moral || '|' || f.RestoreMoral || '|' || f.APMorale FROM CarManufactor m, FactoryInfo f"},
        {9, 1, "INSERT INTO Researching (Type, CompanyID, Wages, Moral) VALUES (1, 0, 140, 50)",
         "SELECT Moral FROM Researching"},
    };
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (4, 0, 2, 50, 50)");
    for (const Kind& k : kinds) {
        exec(k.setUp);
        exec("DELETE FROM Strike");
        exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
             "(1, " + std::to_string(k.type) + ", " + std::to_string(k.typeId) + ", 0, 2, 150, 0)");
        gd->strikeTimer();
        EXPECT_EQ(value(k.morale), k.type == 8 ? "40|40|40" : "40") << "kind " << k.type;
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
    EXPECT_EQ(before.nextInt(), gd->random().nextInt());
    // A notice in November is dated December of the same year.
    exec("DELETE FROM Memos");
    gd->currentTurn = 11;
    gd->strikeChecker();
    EXPECT_EQ(column("SELECT DISTINCT Turn || '.' || Year FROM Memos"), (std::vector<std::string>{"12.1950"}));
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
    record.numbers[2] = 2;
    gd->generateSecondaryAction(10, record);
    EXPECT_EQ(column("SELECT Employee_Wage FROM BranchInfo ORDER BY Branch_ID"),
              (std::vector<std::string>{"100", "100"}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'BranchInfo'"), "1");
    EXPECT_FALSE(logged("Exception"));
}
