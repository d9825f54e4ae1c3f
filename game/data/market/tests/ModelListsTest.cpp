// The factory, branch and district model lists and the studio's trim lists.
#include "data/testing/MarketWorld.h"

namespace {

// Seeds one player company (0) with two factories and designs that differ in one respect each, so
// a wrong filter shows up as an extra or missing id. The player's own designs in production are 1,
// 2, 6, 7 and 8; 3 is bought, 4 discontinued and 5 the rival's. Every test compares against these
// ids, so a design added here changes most of the expected lists.
class ModelLists : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        services->words.insert({{2916, "All types"}, {2917, "All names"}, {14497, "All marques"}, {660, "Chassis"},
                                {661, "Engine"}, {662, "Gearbox"}});
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (1, 0, 1), (2, 0, 2)");
        for (int id : {1, 2, 6, 7, 8}) car(id, 0, 60, 1000);
        car(3, 0, 60, 1000);  // bought from the rival
        sql("UPDATE CarInfo SET RebadgeBuyFromCompID = 1 WHERE Car_ID = 3");
        car(4, 0, 60, 1000, 0);  // discontinued
        car(5, 1, 60, 1000);     // the rival's
        sql("UPDATE CarInfo SET CarType = 'Truck' WHERE Car_ID = 6");
        // The fractions tell truncation from rounding: the list must show 80 and 21, not 81 and
        // 22.
        sql("UPDATE CarInfo SET Spec_HP = 80.7, Spec_Fuel = 21.9 WHERE Car_ID = 2");
        line(1, 0, 1, 1, 1, 5);
        line(2, 0, 1, 1, 2, 5, 4);
        storage(1, 0, 1, 2, 3);
        line(3, 0, 1, 1, 6, 5);
        line(4, 0, 2, 2, 6, 10);
        // Must run before the contract rows go in: it reaches every row of factory 1, and those
        // rows have to keep their single line. Car 6's row at factory 2 is not touched.
        sql("UPDATE CarManufactor SET Lines = 2 WHERE Factory_ID = 1");
        // Each row carries one component under contract and its own Manu_Req (7, 8, 9), so a
        // requirement read from the wrong row or column cannot pass.
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Lines, Engine_ID, Chassis_ID, "
            "Gearbox_ID, Manu_Req, EngineContract, ChassisContract, GearboxContract) VALUES "
            "(10, 0, 1, 1, 1, 1, 0, 0, 7, 1, 0, 0), (11, 0, 1, 1, 1, 0, 1, 0, 8, 0, 1, 0), "
            "(12, 0, 1, 1, 1, 0, 0, 1, 9, 0, 0, 1)");
        sql("UPDATE EngineInfo SET hp = 95, fuelmilage = 17.8, overallRating = 44, manureq = 12");
    }
    std::vector<FactoryModCarItem> factoryList(const std::string& type, bool production = true, int city = 0,
                                               bool district = false, const District& pairs = {}) {
        std::vector<FactoryModCarItem> list(3);  // emptied by the call
        // A factory id is passed only for a single factory's production list; the district and
        // offer modes pass -1 and select by the pairs or the city instead.
        gd->retrievefactorymodcars(list, production && !district ? 1 : -1, production, type, "All names", "All marques",
                                   district, pairs, city);
        return list;
    }
    // Contract rows have a carId of 0, so they appear by carType, such as "Engine", among the
    // vehicle ids.
    static std::string order(const std::vector<FactoryModCarItem>& list) {
        std::string s;
        for (const auto& item : list) s += (s.empty() ? "" : " ") + (item.carId ? std::to_string(item.carId) : item.carType);
        return s;
    }
};

TEST_F(ModelLists, FactoryListsItsVehiclesByLinesAndStockThenItsContractLines) {
    auto list = factoryList("All types");
    // The line counts run 2, then 1 for the contract rows, then 0 for cars 7 and 8. Car 2 leads on
    // its local stock of 8, although car 6 has the larger total, 15 against 8.
    EXPECT_EQ(order(list), "2 6 1 Engine Chassis Gearbox 7 8");
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].index, static_cast<int>(i));

    const FactoryModCarItem& two = list[0];
    EXPECT_EQ(two.chassisName + "/" + two.engineName + "/" + two.gearboxName, "Frame/Six/Box");
    EXPECT_EQ(two.horsepower, 80);
    EXPECT_EQ(two.fuelEconomy, 21);
    EXPECT_EQ(two.localStock, 8) << "reserve at the factory plus storage in its city";
    EXPECT_EQ(two.localBuilding, 4);
    EXPECT_EQ(two.engineRequirement, -1);
    // Car 6 has 5 at this factory and 10 at factory 2; the local figure below counts only the 5.
    EXPECT_EQ(list[1].totalStock, 15);
    EXPECT_EQ(list[1].localStock, 5);
    EXPECT_EQ(list[6].lines, 0) << "a car without a row at the factory";
    EXPECT_EQ(list[6].localStock, 0);

    const FactoryModCarItem& engine = list[3];
    EXPECT_TRUE(engine.engineContract);
    EXPECT_FALSE(engine.chassisContract);
    EXPECT_EQ(engine.lineId, 10);
    EXPECT_EQ(engine.engineRequirement, 7);
    EXPECT_EQ(engine.chassisRequirement, -1);
    EXPECT_EQ(engine.name, "Six");
    EXPECT_EQ(engine.horsepower, 95);
    EXPECT_EQ(engine.fuelEconomy, 17);
    EXPECT_EQ(engine.overallRating, 44);
    EXPECT_EQ(engine.manufacturingRequirement, 12.0f);
    EXPECT_EQ(list[4].chassisRequirement, 8);
    EXPECT_EQ(list[5].gearboxRequirement, 9);

    EXPECT_EQ(order(factoryList("Sedan")), "2 1 7 8") << "a chosen car type lists no contract line";
    EXPECT_EQ(order(factoryList("")), order(list)) << "an empty filter is no filter";
}

TEST_F(ModelLists, ListsWithoutTheFrameworkFilterByTheirTextsAndNameContractLinesPlainly) {
    // Without services there is no word table to supply the "All ..." texts, so the empty strings
    // below stand for no filter.
    gd->setServices(nullptr);
    std::vector<FactoryModCarItem> list;
    gd->retrievefactorymodcars(list, 1, true, "", "", "", false, {}, 0);
    // Only the vehicles at the head are compared by text; the contract rows are covered by the
    // count that follows.
    EXPECT_EQ(order(list).substr(0, 6), "2 6 1 ");
    EXPECT_EQ(list.size(), 8u) << "five vehicles and the three contract lines";
    gd->retrievefactorymodcars(list, 1, true, "Truck", "", "", false, {}, 0);
    EXPECT_EQ(order(list), "6");
}

TEST_F(ModelLists, FilterChoicesAreTheTypesAndBaseNamesOfFinishedDesignsInProduction) {
    sql("UPDATE CarInfo SET BaseName = 'Runabout'");
    sql("UPDATE CarInfo SET BaseName = 'Hauler' WHERE Car_ID = 6");
    sql("UPDATE CarInfo SET CarType = 'Coupe', BaseName = 'Gone' WHERE Car_ID = 4");  // discontinued
    sql("UPDATE CarInfo SET CarType = 'Van', BaseName = 'Rival' WHERE Car_ID = 5");   // the rival's
    car(9, 0, 60, 1000);
    sql("UPDATE CarInfo SET CarType = 'Bus', BaseName = 'Draft', Completion_Time = 3 WHERE Car_ID = 9");
    auto joined = [&](int kind) {
        std::string s;
        for (const std::string& v : gd->filterForBranchAndFactories(kind)) s += v + ",";
        return s;
    };
    EXPECT_EQ(joined(0), "Sedan,Truck,");
    // Six designs give two names, without duplicates and in alphabetical order: Hauler comes first
    // although it belongs to car 6.
    EXPECT_EQ(joined(1), "Hauler,Runabout,");
    EXPECT_EQ(joined(2), "");
}

TEST_F(ModelLists, OfferListsKeepBoughtDesignsAndDiscontinuedOnesStillOffered) {
    branch(1, 0, 2);
    branch(2, 0, 3);
    // Discontinued car 4 is offered by branch 1 in city 2 only, so it must appear for that city or
    // pair and drop out for city 3.
    offer(1, 0, 1, 2, 4, 9000);
    sql("UPDATE CarDistro SET Possible_Sales = 100, Sold_This_Month = 20");
    gd->adminAccuracyFactor = 0.5f;
    auto city = factoryList("All types", false, 2);
    EXPECT_EQ(order(city), "1 2 3 4 6 7 8") << "offer mode keeps year-and-name order";
    // 100 possible sales x 0.5 accuracy + 20 already sold = 70; a factor of 0.5 keeps the
    // comparison exact.
    EXPECT_EQ(city[3].demandEstimate, 100 * 0.5 + 20);
    EXPECT_EQ(city[3].soldThisMonth, 20);
    EXPECT_EQ(order(factoryList("All types", false, 3)), "1 2 3 6 7 8");
    // In offer mode a pair is a branch and its city; in production mode, as below, it is a factory
    // and its city.
    EXPECT_EQ(order(factoryList("All types", false, 0, true, {{1, 2}})), "1 2 3 4 6 7 8");
    EXPECT_EQ(order(factoryList("All types", false, 0, true, {{2, 3}})), "1 2 3 6 7 8");

    auto district = factoryList("Truck", true, 0, true, {{1, 1}, {2, 2}});
    ASSERT_EQ(order(district), "6");
    // Car 6 is merged into one row across both factories: 2 + 1 lines, and 5 + 10 in stock.
    EXPECT_EQ(district[0].lines, 3);
    EXPECT_EQ(district[0].localStock, 15);
}

TEST_F(ModelLists, DistrictListsEachContractComponentOnceWithTheLinesOfAllItsFactories) {
    // The second factory builds the same engine on two lines under contract.
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Lines, Engine_ID, Chassis_ID, Gearbox_ID, "
        "Manu_Req, EngineContract, ChassisContract, GearboxContract) VALUES (13, 0, 2, 2, 2, 1, 0, 0, 7, 1, 0, 0)");
    const auto district = factoryList("All types", true, 0, true, {{1, 1}, {2, 2}});
    std::string components;
    for (const FactoryModCarItem& row : district)
        if (row.engineContract || row.chassisContract || row.gearboxContract)
            components += row.carType + ":" + std::to_string(row.lines) + " ";
    // The engine's 1 line at factory 1 and 2 at factory 2 add up in one row, where separate rows
    // would print "Engine:1" and "Engine:2".
    EXPECT_EQ(components, "Engine:3 Chassis:1 Gearbox:1 ");
    EXPECT_EQ(order(factoryList("Sedan", true, 0, true, {{1, 1}, {2, 2}})).find("Engine"), std::string::npos);
}

TEST_F(ModelLists, TrimListsNumberFromOneInTheChosenOrder) {
    // Costs rise with the id, so descending cost is simply descending id.
    sql("UPDATE CarInfo SET unitcost = Car_ID * 100");
    std::vector<TrimListItem> list;
    gd->retreiveTrimLists(list, false, TrimOrder::UnitCostDesc);
    std::string ids;
    for (const auto& t : list) ids += std::to_string(t.index) + ":" + std::to_string(t.carId) + " ";
    EXPECT_EQ(ids, "1:8 2:7 3:6 4:3 5:2 6:1 ");
    // Emptied by hand, so the size below counts this call's rows alone whether or not the call
    // clears the list.
    list.clear();
    gd->retreiveTrimLists(list, true, TrimOrder::UnitCostDesc);
    EXPECT_EQ(list.size(), 7u) << "with the discontinued design";
    // Car 4 costs 400 and falls between car 6 at 600 and car 3 at 300, so it is sorted in with the
    // others rather than appended.
    EXPECT_EQ(list[3].carId, 4);
}

}  // namespace
