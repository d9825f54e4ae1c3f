// The design record and the model lists of the player's designs on the market world.
#include "data/testing/MarketWorld.h"

namespace {

class CarModelLists : public MarketWorld {
protected:
    static std::vector<int> ids(const std::vector<std::pair<int, std::string>>& list) {
        std::vector<int> out;
        for (const auto& p : list) out.push_back(p.first);
        return out;
    }
};

TEST_F(CarModelLists, TheDesignRecordWithItsPartsAndRebadgePrices) {
    car(17, 0, 60, 5000);
    sql("UPDATE CarInfo SET SubName = 'GT', BaseName = 'Model', profit = 123456789012, RebadgeBuyPrice = -1 "
        "WHERE Car_ID = 17");
    sql("UPDATE EngineInfo SET RebadgeBuyPrice = 0, size_cc = 2400, Cylinders = 'I6' WHERE Engine_ID = 1; "
        "UPDATE ChassisInfo SET RebadgeBuyPrice = 300, Frame_Type = 'Ladder' WHERE Chassis_ID = 1; "
        "UPDATE GearboxInfo SET RebadgeBuyPrice = -1 WHERE Gearbox_ID = 1");
    CarInfoStruct c = gd->getCarInfo(17);
    EXPECT_EQ(c.found, 1);
    EXPECT_EQ(c.Car_ID, 17);
    EXPECT_EQ(c.Name, "Model17");
    EXPECT_EQ(c.trimText, "T");
    EXPECT_EQ(c.SubName, "GT");
    EXPECT_EQ(c.profit, 123456789012);
    EXPECT_EQ(c.unitcost, 5000);
    EXPECT_EQ(c.Rating_Overall, 60);
    EXPECT_EQ(c.engineName, "Six");
    EXPECT_EQ(c.engineSize_cc, 2400);
    EXPECT_EQ(c.chassisTexts[0], "Ladder");
    EXPECT_EQ(c.gearboxName, "Box");
    EXPECT_EQ(c.rebadgeBuyPriceTotal, 0 + 300) << "-1 is no price, 0 is one";
    EXPECT_FALSE(c.isRebadge);

    // The status flags from months left and status; the months are kept as trunc(months + 0.5),
    // so a negative count comes one step nearer 0.
    struct Case {
        int months;
        int status;
        bool designing, halted, retired;
        float kept;
    } cases[] = {{5, 1, true, false, false, 5},    {5, -1, false, true, false, 5}, {0, 0, false, false, true, 0},
                 {0, -1, false, false, true, 0},   {5, 0, false, false, false, 5}, {0, 1, false, false, false, 0},
                 {-2, 0, false, false, true, -1}, {-1, 1, false, false, false, 0},
                 // one month left is still unfinished
                 {1, 1, true, false, false, 1},    {1, -1, false, true, false, 1}, {1, 0, false, false, false, 1}};
    for (const Case& k : cases) {
        sql("UPDATE CarInfo SET Completion_Time = " + std::to_string(k.months) + ", Status = " + std::to_string(k.status));
        c = gd->getCarInfo(17);
        EXPECT_EQ(std::vector<bool>({c.isDesigning, c.isDesignHalted, c.isRetired}),
                  std::vector<bool>({k.designing, k.halted, k.retired}))
            << k.months << "/" << k.status;
        EXPECT_EQ(c.Completion_Time, k.kept) << k.months;
    }
    c = gd->getCarInfo(99);
    EXPECT_EQ(c.found, 0);
    EXPECT_TRUE(c.Name.empty());
}

TEST_F(CarModelLists, ModelListsOfThePlayersDesigns) {
    car(17, 0, 60, 5000);          // active, finished
    car(18, 0, 60, 5000, 0);       // discontinued, still offered
    car(19, 0, 60, 5000, 0);       // discontinued, only stored
    car(20, 0, 60, 5000, 1);       // still in development
    car(21, 1, 60, 5000);          // a rival's design offered by the player
    sql("UPDATE CarInfo SET Completion_Time = 4 WHERE Car_ID = 20; UPDATE CarInfo SET YearBuilt = 1948 WHERE Car_ID = 18");
    branch(5, 0, 1);
    offer(1, 0, 5, 1, 18, 1000);
    offer(2, 0, 5, 1, 21, 1000);
    storage(1, 0, 1, 19, 3);
    const auto all = gd->getAllCarModels();
    EXPECT_EQ(ids(all), (std::vector<int>{18, 17}));
    EXPECT_EQ(all[0].second, "1948 T Model18");
    EXPECT_EQ(ids(gd->getAllCarModelsFromDistro()), (std::vector<int>{18, 19}));
    EXPECT_EQ(ids(gd->getActiveCarModelsMap()), (std::vector<int>{17, 20}));
    const auto showroom = gd->getEveryCarMadeByComp();
    ASSERT_EQ(showroom.size(), 3u);
    EXPECT_EQ(showroom[2].found, 2) << "each record holds its place";
    sql("DELETE FROM CarDistro");
    EXPECT_EQ(ids(gd->getAllCarModels()), std::vector<int>{17});
}

}  // namespace
