// The branch and factory detail windows' figures on the market world (the month is June 1950).
#include "data/testing/MarketWorld.h"

namespace {

class DetailLists : public MarketWorld {};

TEST_F(DetailLists, ABranchsMonthFromStaffToProfit) {
    // The last argument is the unit cost, 500 and 800, by which the units sold are multiplied to
    // get the cost of goods.
    car(17, 0, 60, 500);
    car(18, 0, 60, 800);
    branch(5, 0, 1);  // 10 employees at wage 10, running cost 100
    // Owner 0 and creator 3 differ, so the builder read back cannot be mistaken for the owner.
    sql("UPDATE BranchInfo SET Creator_ID = 3 WHERE Branch_ID = 5");
    offer(1, 0, 5, 1, 17, 1000);
    offer(2, 0, 5, 1, 18, 2000);
    offer(3, 1, 9, 1, 17, 1000);  // a rival's offer in the city
    // Offer 3 is for the same vehicle in the same city, yet its 50 sales must stay out: counted,
    // they would make the units 55 instead of 5.
    sql("UPDATE CarDistro SET Sold_This_Month = 3, Transport_LASTTURN_Cost = 40 WHERE Index_ID = 1; "
        "UPDATE CarDistro SET Sold_This_Month = 2, Transport_LASTTURN_Cost = 60 WHERE Index_ID = 2; "
        "UPDATE CarDistro SET Sold_This_Month = 50 WHERE Index_ID = 3");
    // Marketing must be picked by company as well as city. With the rival's row the budget would
    // be 10,499 instead of 500 and the marketing staff 100 + 9 x 99 = 991 instead of 100.
    sql("INSERT INTO Marketing (IndexID, CompanyID, City, NewspaperBudget, TVBudget, Employees, Wages) VALUES "
        "(2, 0, 1, 300, 200, 4, 25), (3, 1, 1, 9999, 0, 9, 99)");
    int dealers = -1, employees = -1, builder = -1;
    std::int64_t staff = -1, units = 0, goods = 0, transport = 0, running = -1, budget = 0, marketingStaff = -1,
                 revenue = 0, total = -1, profit = -1;
    gd->getBranchDetails("1", dealers, employees, staff, units, goods, transport, running, budget, marketingStaff,
                         revenue, total, profit, builder);
    EXPECT_EQ(std::vector<int>({dealers, employees, builder}), std::vector<int>({5, 10, 3}));
    EXPECT_EQ(staff, 100);           // 10 x 10
    EXPECT_EQ(units, 5);             // 3 + 2
    EXPECT_EQ(goods, 3100);          // 3 x 500 + 2 x 800
    EXPECT_EQ(transport, 100);       // 40 + 60
    EXPECT_EQ(running, 100);
    EXPECT_EQ(budget, 500);          // 300 + 200
    EXPECT_EQ(marketingStaff, 100);  // 4 x 25
    EXPECT_EQ(revenue, 7000);        // 3 x 1000 + 2 x 2000
    // Marketing budget, marketing staff, transport, goods, running cost and branch staff add up to
    // 4000, which leaves a profit of 3000.
    EXPECT_EQ(total, 500 + 100 + 100 + 3100 + 100 + 100);
    EXPECT_EQ(profit, 7000 - 4000);

    // No branch of the player there: its own figures keep their values; a city selling nothing
    // costs only its marketing.
    dealers = -1, staff = -1, units = goods = transport = budget = revenue = 0;
    // marketingStaff still holds 100 from the first call, so the 0 expected below shows that it is
    // written even where there is no marketing. The branch's own figures are not written, so a
    // caller has to give them starting values.
    gd->getBranchDetails("3", dealers, employees, staff, units, goods, transport, running, budget, marketingStaff,
                         revenue, total, profit, builder);
    EXPECT_EQ(dealers, -1);
    EXPECT_EQ(staff, -1);
    EXPECT_EQ(revenue, 0);
    EXPECT_EQ(marketingStaff, 0);
}

TEST_F(DetailLists, AFactoryCitysVehiclesWithTheirStock) {
    car(17, 0, 60, 500);
    car(18, 0, 60, 800);
    car(19, 0, 60, 900);
    // After the index come company, factory, city and vehicle, then the stock at the line and,
    // where given, the month's build: here 5 in stock and 7 built.
    line(1, 0, 20, 1, 17, 5, 7);
    line(2, 0, 20, 1, 19, 4, 1);  // stock only at a contract line: not listed by itself
    sql("UPDATE CarManufactor SET EngineContract = 1 WHERE Index_ID = 2");
    // Vehicle 18 has its stock spread out: 0 at this line, 6 at the gearbox contract line and 10
    // in storage, which must come together as 16.
    line(3, 0, 20, 1, 18, 0, 2);
    line(4, 0, 20, 1, 18, 6, 0);
    sql("UPDATE CarManufactor SET GearboxContract = 1 WHERE Index_ID = 4");  // counted for a listed car
    storage(1, 0, 1, 18, 10);
    storage(2, 0, 1, 17, 3);
    storage(3, 1, 1, 19, 8);  // a rival's
    // Counted by mistake, these 9 would raise vehicle 17's reserve from 8 to 17.
    line(5, 0, 21, 2, 17, 9);  // another city
    car(16, 0, 60, 700);
    line(6, 0, 20, 1, 16, 0, 3);  // built this month, nothing in stock: not listed
    std::vector<FactoryLineItem> list;
    gd->getFactoryCarList(list, "1");
    // This has to stop the test on failure, because the lines below index the first two entries.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].carId, 17);
    EXPECT_EQ(list[0].reserve, 5 + 3);
    EXPECT_EQ(list[0].currentMonthBuild, 7);
    EXPECT_EQ(list[0].name, "Model17");
    EXPECT_EQ(list[0].unitCost, 500);
    EXPECT_EQ(list[1].carId, 18);
    EXPECT_EQ(list[1].reserve, 0 + 6 + 10);
    EXPECT_EQ(list[1].currentMonthBuild, 2);
}

TEST_F(DetailLists, AFactorysLastMonthOrItsEstimate) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Monthly_Cost, CarsInProduction, MaxCarsInProduction, "
        "EquipWearVAL, Built_Cost, DifferentComponentsUsed, Creator_ID, OverallVAL) VALUES "
        "(20, 0, 1, 1000, 2, 6, 0.755, 500000, 3, 0, 71.9)");
    // The furloughed staff are kept with the company, not with the factory, so this figure has its
    // own source.
    sql("UPDATE CompanyList SET FurloughedEmployees = 12 WHERE ID = 0");
    std::int64_t month = 0, labour = 0, material = 0, lines = 0, staff = 0, furloughed = -1, building = -1;
    int used = -1, capacity = -1, wear = -1, builder = -1, overall = -1;
    // No history: (1000 - 100) x (2 + 2) / (6 + 2) + 100 + 3 x 20 = 450 + 100 + 60.
    gd->getFactoryDetails(month, labour, material, lines, staff, furloughed, used, capacity, wear, building, "1", builder,
                          overall);
    EXPECT_EQ(month, 610);
    EXPECT_EQ(furloughed, 12);
    // Fractions are cut, not rounded: wear 0.755 gives 75 hundredths and so 100 - 75 = 25, and the
    // overall 71.9 reads as 71.
    EXPECT_EQ(std::vector<int>({used, capacity, wear, builder, overall}), std::vector<int>({2, 6, 25, 0, 71}));
    EXPECT_EQ(building, 500000);
    // Wear is 100 less the truncated hundredths of the stored fraction, read as written.
    for (auto [stored, shown] : {std::pair{0.57, 43}, {0.875, 13}, {1.0, 0}, {0.999, 1}}) {
        // 0.57 is the delicate row: in double precision 0.57 x 100 falls just below 57, and plain
        // truncation would show a wear of 44 instead of 43.
        sql("UPDATE FactoryInfo SET EquipWearVAL = " + std::to_string(stored) + " WHERE Factory_ID = 20");
        gd->getFactoryDetails(month, labour, material, lines, staff, furloughed, used, capacity, wear, building, "1",
                              builder, overall);
        EXPECT_EQ(wear, shown) << stored;
    }

    // Last month's history (May 1950, key 1950 x 12 + 5); in January, December of the year before.
    sql("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, UnitCost, Cost_Labor, "
        "Cost_FactoryLines, Employees) VALUES (23405, 1, 17, 10, 300, 700, 200, 15), (23405, 1, 18, 2, 100, 50, 20, 5), "
        "(23405, 2, 17, 99, 99, 99, 99, 99), (23400, 1, 17, 1, 1, 1, 1, 1)");
    // With the sums back at 0, the figures checked next can only come from this call.
    month = labour = material = lines = staff = 0;
    gd->getFactoryDetails(month, labour, material, lines, staff, furloughed, used, capacity, wear, building, "1", builder,
                          overall);
    // Each row counts produced x unit cost, then its lines and its labour: 3900 + 270 = 4170. The
    // Employees column is a head count, 15 + 5 = 20, and is no part of the sum. The rows of city 2
    // and of key 23400 stay out.
    EXPECT_EQ(month, (3000 + 200 + 700) + (200 + 20 + 50));
    EXPECT_EQ(std::vector<std::int64_t>({labour, material, lines, staff}), std::vector<std::int64_t>({750, 3200, 220, 20}));
    // The month before turn 1 of 1950 has the key 1950 x 12 + 1 - 1 = 23400, which equals 1949 x
    // 12 + 12. Its row of ones gives 1 x 1 + 1 + 1 = 3.
    gd->currentTurn = 1;
    gd->currentYear = 1950;
    month = labour = material = lines = staff = 0;
    gd->getFactoryDetails(month, labour, material, lines, staff, furloughed, used, capacity, wear, building, "1", builder,
                          overall);
    EXPECT_EQ(month, 3) << "December 1949";
    // In February, January of the same year (key 23401): 2 x 2 + 2 + 2.
    sql("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, UnitCost, Cost_Labor, "
        "Cost_FactoryLines, Employees) VALUES (23401, 1, 17, 2, 2, 2, 2, 2)");
    gd->currentTurn = 2;
    month = labour = material = lines = staff = 0;
    gd->getFactoryDetails(month, labour, material, lines, staff, furloughed, used, capacity, wear, building, "1", builder,
                          overall);
    EXPECT_EQ(month, 8) << "January 1950";
    // 50,000 units at 50,000 cost 2,500,000,000, past what 32 bits hold.
    sql("UPDATE HistoricalReportPlayerProduction SET Produced = 50000, UnitCost = 50000 WHERE Turn = 23401");
    month = labour = material = lines = staff = 0;
    gd->getFactoryDetails(month, labour, material, lines, staff, furloughed, used, capacity, wear, building, "1", builder,
                          overall);
    EXPECT_EQ(material, 2500000000);
    // The material plus the row's 2 for lines and 2 for labour, so the sum needs 64 bits as well.
    EXPECT_EQ(month, 2500000004);
}

}  // namespace
