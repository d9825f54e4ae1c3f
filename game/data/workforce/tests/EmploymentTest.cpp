// The HR window's lists and the staff changes with the furlough pool.
#include "data/testing/MarketWorld.h"

namespace {

// Fixture for company 0: the base world plus three factories, one in city 1 and two in city 2.
// Tests add production lines through staffedLine, call gd, then read the tables back as text, so
// an expected value is one string that covers several rows or columns.
class Employment : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->moraleBoostLimit = 2;  // keeps the boost out of the way; its own tests cover it
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (1, 0, 1), (2, 0, 2), (3, 0, 2)");
    }
    // A production line with staff, capacity, wage and morale.
    void staffedLine(int index, int factory, int city, int staff, int capacity, int wage, double morale,
                     bool contract = false) {
        // The build count is fixed at 5 for each line, so a sum over two lines shows 10. The
        // morale goes in as a decimal, which lets a test store 79.5.
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID, Factory_ID, City_ID, Car_ID, Current_Employees, "
            "Max_Employees, Wages, Moral, CurrentMonth_Build, EngineContract) VALUES (" + std::to_string(index) +
            ", 0, " + std::to_string(factory) + ", " + std::to_string(city) + ", 1, " + std::to_string(staff) + ", " +
            std::to_string(capacity) + ", " + std::to_string(wage) + ", " + std::to_string(morale) + ", 5, " +
            (contract ? "1" : "0") + ")");
    }
    // The inner query sorts before GROUP_CONCAT joins the rows; without it the order of the joined
    // values would not be guaranteed.
    std::string staff(const std::string& table, const std::string& column, const std::string& order) {
        return value("SELECT GROUP_CONCAT(" + column + ", ' ') FROM (SELECT " + column + " FROM " + table +
                     " ORDER BY " + order + ")");
    }
    std::string pool() { return value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"); }
};

TEST_F(Employment, CityListsShowTheLowestMoraleAndWarnBelowEighty) {
    staffedLine(1, 1, 1, 10, 10, 20, 50, true);  // a contract line alone says nothing
    staffedLine(2, 2, 2, 10, 10, 20, 90);
    staffedLine(3, 3, 2, 10, 10, 20, 79.5);
    std::vector<EmploymentCityItem> cities(1);  // an entry already there gets the morale pass too
    cities[0].cityId = 1;
    // The 3 must be overwritten: city 1 has only a contract line, so the entry ends at 100 like a
    // city without any line.
    cities[0].morale = 3;
    gd->getEmployeeFactoryCities(cities);
    ASSERT_EQ(cities.size(), 4u);
    std::string shown;
    for (const auto& c : cities)
        shown += std::to_string(c.index) + ":" + c.cityName + ":" + std::to_string(c.morale) + (c.lowMorale ? "!" : "") + " ";
    // The lowest morale is taken over the city, not the factory: factory 2 has a single line at 90
    // but shows 79 because of factory 3 in the same city. The stored 79.5 loses its fraction.
    EXPECT_EQ(shown, "0::100 0:N'Djamena:100 1:Oakton:79! 2:Oakton:79! ") << "a city per factory, by country then name";

    branch(1, 0, 2);
    branch(2, 0, 3);
    sql("UPDATE BranchInfo SET Employee_Moral = 40");
    sql("UPDATE BranchInfo SET Employees = 0 WHERE Branch_ID = 2");
    sql("DELETE FROM Marketing");  // the two offices below in place of the world's
    // The unstaffed office still shows its stored 50 but without a warning, whereas an unstaffed
    // branch shows 100. Pine is entered first and comes back second, so the list doesn't follow
    // IndexID.
    sql("INSERT INTO Marketing (IndexID, CompanyID, City, Moral, Employees) VALUES (1, 0, 3, 50, 0), (2, 0, 2, 70, 2)");
    std::vector<EmploymentCityItem> branches, marketing;
    gd->getEmployeeBranchCities(branches);
    gd->getEmployeeMarketingCities(marketing);
    ASSERT_EQ(branches.size(), 2u);
    EXPECT_EQ(branches[0].morale, 40);
    EXPECT_TRUE(branches[0].lowMorale);
    EXPECT_EQ(branches[1].morale, 100) << "a branch without staff says nothing";
    EXPECT_FALSE(branches[1].lowMorale);
    ASSERT_EQ(marketing.size(), 2u);
    EXPECT_EQ(marketing[0].cityName + std::to_string(marketing[0].morale) + (marketing[0].lowMorale ? "!" : ""), "Oakton70!");
    EXPECT_EQ(marketing[1].cityName + std::to_string(marketing[1].morale) + (marketing[1].lowMorale ? "!" : ""), "Pine50");

    // At 80 a staffed branch, office or factory line warns no more; at 79 it does.
    for (auto [morale, low] : {std::pair{80, false}, {79, true}}) {
        const std::string m = std::to_string(morale);
        // This also staffs branch 2, which was emptied above; left at 0 it would show 100 and fail
        // the 79 round.
        sql("UPDATE BranchInfo SET Employees = 3, Employee_Moral = " + m);
        sql("UPDATE Marketing SET Employees = 2, Moral = " + m);
        sql("UPDATE CarManufactor SET Moral = " + m + " WHERE Index_ID IN (2, 3)");
        std::vector<EmploymentCityItem> lists[3];
        gd->getEmployeeBranchCities(lists[0]);
        gd->getEmployeeMarketingCities(lists[1]);
        gd->getEmployeeFactoryCities(lists[2]);
        for (const auto& list : lists)
            for (const auto& c : list)
                if (c.cityId != 1) { EXPECT_EQ(c.lowMorale, low) << c.cityName << " at " << morale; }
    }
}

TEST_F(Employment, FactoryAndBranchLinesOfACity) {
    staffedLine(1, 2, 2, 10, 12, 20, 90);
    staffedLine(2, 2, 2, 4, 12, 25, 60);
    // Its figures are extreme on purpose: if the contract line were counted, staff would read
    // 64/74, the top wage 99 and the lowest morale 1.
    staffedLine(3, 2, 2, 50, 50, 99, 1, true);
    staffedLine(4, 3, 2, 1, 1, 5, 70);
    staffedLine(5, 1, 1, 1, 1, 5, 70);
    std::vector<FactoryEmploymentLine> lines;
    gd->getFactoryProductionSumEmploymentList(2, lines);
    ASSERT_EQ(lines.size(), 2u);
    const auto& f = lines[0];
    EXPECT_EQ(std::to_string(f.factoryId) + " " + std::to_string(f.monthBuilds) + " " + std::to_string(f.currentEmployees) +
                  "/" + std::to_string(f.maxEmployees) + " " + std::to_string(f.lowestWage) + "-" +
                  std::to_string(f.maxWage) + " " + std::to_string(f.lowestMorale),
              "2 10 14/24 20-25 60");
    // The index is the position in the list, counted from 0, not a factory or line ID.
    EXPECT_EQ(lines[1].index, 1);
    // Emptied first, so that the check below shows that a city without factories adds nothing.
    lines.clear();
    gd->getFactoryProductionSumEmploymentList(3, lines);
    EXPECT_TRUE(lines.empty());

    branch(4, 0, 2);
    std::vector<BranchEmploymentItem> branches;
    gd->getBranchEmploymentList(2, branches);
    ASSERT_EQ(branches.size(), 1u);
    EXPECT_EQ(branches[0].branchId, 4);
    EXPECT_EQ(branches[0].dealers, 5);
    branches[0].employees = 3;
    branches[0].wage = 17;
    gd->setBranchEmploymentValues(branches[0]);
    EXPECT_EQ(value("SELECT Employees || '/' || Employee_Wage || '/' || Current_Max_Employees FROM BranchInfo"), "3/17/10");
}

TEST_F(Employment, FactoryStaffFillsLinesInOrderAndKeepsThePoolInStep) {
    staffedLine(1, 2, 2, 60, 70, 20, 90);
    staffedLine(2, 2, 2, 60, 0, 20, 90);  // no capacity: never staffed
    // A contract line is left out of the employment list's sums, yet here it takes staff like any
    // other line.
    staffedLine(3, 2, 2, 0, 70, 20, 90, true);
    staffedLine(4, 3, 2, 7, 70, 20, 90);  // another factory
    sql("UPDATE CompanyList SET FurloughedEmployees = 30 WHERE ID = 0");
    // The cases run in sequence on the same rows, each starting from the staff and pool the one
    // before left; reordering them changes the expected pools.
    struct Case {
        int wanted;
        const char* rows;
        const char* pool;
    } cases[] = {{120, "70 0 50", "30"},   // unchanged total: refilled from the first line on
                 {100, "70 0 30", "50"},   // a cut joins the pool
                 {160, "70 0 70", "0"},    // beyond capacity: the excess is lost, the pool drawn down to 0
                 {0, "0 0 0", "140"}};
    // Traced from 120 staff and a pool of 30: 120 changes nothing; 100 sends 20 to the pool,
    // making 50; 160 places only 140 and empties the pool; 0 returns the 140 actually placed, not
    // the 160 asked for.
    for (const auto& c : cases) {
        FactoryEmploymentLine line;
        line.factoryId = 2;
        line.currentEmployees = c.wanted;
        line.maxWage = 33;
        gd->setFactoryEmploymentValues(line);
        EXPECT_EQ(value("SELECT GROUP_CONCAT(Current_Employees, ' ') FROM CarManufactor WHERE Factory_ID = 2"), c.rows)
            << c.wanted;
        EXPECT_EQ(pool(), c.pool) << c.wanted;
    }
    // The wage reaches each line of the factory, even the one without capacity and the contract
    // one; the other factory keeps 20.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Wages, ' ') FROM CarManufactor"), "33 33 33 20");
}

TEST_F(Employment, GrowthFromThePoolLiftsMorale) {
    // Undoes the fixture's limit of 2, under which the boost stays away and the morale would
    // remain 60.
    gd->moraleBoostLimit = 0;
    staffedLine(1, 2, 2, 10, 50, 20, 60);
    sql("UPDATE CompanyList SET FurloughedEmployees = 40 WHERE ID = 0");
    FactoryEmploymentLine line;
    line.factoryId = 2;
    line.currentEmployees = 30;
    gd->setFactoryEmploymentValues(line);
    EXPECT_EQ(pool(), "20");
    EXPECT_EQ(value("SELECT Moral FROM CarManufactor"), "60.25") << "20 hired of a pool of 40";
}

TEST_F(Employment, ResearchStaffFlowsFromChassisToProgrammes) {
    // Turns left above 0 mark a design as still in work, so it can take engineers.
    sql("UPDATE ChassisInfo SET Finished_Turns = 2, Engineers = 5, MaxEngineers = 10");
    sql("UPDATE EngineInfo SET finDate = 2, Engineers = 5, MaxEngineers = 10");
    // Inserted after the update above, which has no WHERE and would otherwise overwrite these two
    // rows as well.
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, finDate, Engineers, MaxEngineers) VALUES "
        "(2, 0, 1, 0, 9, 10), (3, 1, 1, 5, 9, 10)");  // finished, and a rival's
    sql("UPDATE GearboxInfo SET Finish_Turns = 2, Engineers = 0, MaxEngineers = 10");
    car(1, 0, 60, 100);
    sql("UPDATE CarInfo SET Completion_Time = 3, Engineers = 0, MaxEngineers = 10");
    sql("INSERT INTO Researching (Type, CompanyID, Employees, MaxEmployees, Wages) VALUES (1, 0, 10, 20, 5), "
        "(2, 0, 0, 20, 5)");
    sql("UPDATE CompanyList SET FurloughedEmployees = 100 WHERE ID = 0");
    EmploymentLineInfo info;
    // The 20 are 5 on the chassis, 5 on the engine and 10 in the first programme; the finished
    // engine's 9 don't count.
    info.staff = 45;  // from 20
    info.wage = 40;
    gd->setResearchEmploymentValues(info);
    std::string shown = value("SELECT Engineers FROM ChassisInfo") + " " +
                        staff("EngineInfo", "Engineers", "Engine_ID") + " " + value("SELECT Engineers FROM GearboxInfo") +
                        " " + value("SELECT Engineers FROM CarInfo") + " " + staff("Researching", "Employees", "Type");
    // The 45 fill chassis, engine, gearbox and car with 10 each, and the last 5 go to the first
    // programme. Both 9s stay untouched.
    EXPECT_EQ(shown, "10 10 9 9 10 10 5 0");
    // Growth from 20 to 45 takes 25 out of the pool of 100.
    EXPECT_EQ(pool(), "75");
    // The car's 40 is joined directly to the programmes' "40,40", hence the odd-looking 4040.
    EXPECT_EQ(value("SELECT Wages FROM CarInfo") + value("SELECT GROUP_CONCAT(Wages) FROM Researching"), "4040,40");

    // A cut refills from the chassis on rather than trimming each place: the chassis takes all 4
    // and the rest drop to 0.
    info.staff = 4;
    gd->setResearchEmploymentValues(info);
    shown = value("SELECT Engineers FROM ChassisInfo") + " " + staff("EngineInfo", "Engineers", "Engine_ID") + " " +
            value("SELECT Engineers FROM GearboxInfo") + " " + value("SELECT Engineers FROM CarInfo") + " " +
            staff("Researching", "Employees", "Type");
    EXPECT_EQ(shown, "4 0 9 9 0 0 0 0");
    // The 41 released, 45 less 4, join the 75 already in the pool.
    EXPECT_EQ(pool(), "116");
}

}  // namespace
