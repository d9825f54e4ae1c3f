// What the branch windows show of a vehicle in a city, a district and their lists.
#include "data/testing/MarketWorld.h"

namespace {

// Checks the vehicle records and lists that the branch windows read, and the calls that put a
// vehicle on sale across a district or take it off. SetUp adds three designs of the player, one of
// a rival and two branches to the market world; a test then adds offers through districtOffer,
// asks gd for records and compares them with figures chosen to show which row they came from.
// Within a test the steps share the same tables, so later checks rest on the changes made before
// them.
class BranchCarRecords : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        // These texts stand for no filter: the list tests pass them as type, name and marque,
        // where an empty string does the same.
        services->words.insert({{2916, "All types"}, {2917, "All names"}, {14497, "All marques"}});
        car(1, 0, 60, 900);
        car(2, 0, 70, 800);
        car(3, 0, 50, 700);
        car(4, 1, 50, 700);
        // Year and sales follow the car's number, so a figure shows its source: car 2 has 1942 and
        // 22 sales, while an offer's row says 3. The years also give the designs their
        // newest-first order.
        sql("UPDATE CarInfo SET YearBuilt = 1940 + Car_ID, BaseName = 'Base' || Car_ID, sold_this_month = 11 * Car_ID");
        sql("UPDATE CarInfo SET Name = 'Roadster', Trim = 'Zed', CarType = 'Coupe' WHERE Car_ID = 3");
        branch(1, 0, 2, 3000);
        branch(2, 0, 3, 0);
        // The last figures are the amounts behind car 1's stock of 15: 5 and 6 from the two
        // production rows and 4 from storage.
        line(1, 0, 1, 1, 1, 5);
        line(2, 0, 2, 2, 1, 6);
        // A record showing 450 took its unit cost from this row and not from the design's 900.
        sql("UPDATE CarManufactor SET Unit_Cost = 450 WHERE Index_ID = 2");
        storage(1, 0, 3, 1, 4);
    }
    // An offer with its sales and district settings.
    void districtOffer(int index, int branch, int city, int car, int price, int maxDistance, const std::string& name,
                       const std::string& cities) {
        // The row has to exist before the UPDATE below can fill in its sales and district columns.
        offer(index, 0, branch, city, car, price, maxDistance);
        sql("UPDATE CarDistro SET Car_Name = 'Model" + std::to_string(car) + "', Car_Trim = 'T', Possible_Sales = 10, "
            "Sold_This_Month = 3, sold_location_lastmonth = 2, DistrictLock = 1, DistrictName = '" + name +
            "', DistrictCityList = '" + cities + "' WHERE Index_ID = " + std::to_string(index));
    }
    // Writes position:carId with a space after each entry, the last included, so expected strings
    // end in a space.
    static std::string ids(const std::vector<BranchCarStruct>& list) {
        std::string s;
        for (const auto& r : list) s += std::to_string(r.position) + ":" + std::to_string(r.carId) + " ";
        return s;
    }
};

TEST_F(BranchCarRecords, CityRecordIsTheOfferOrTheDesignWithTheBranchDistance) {
    districtOffer(1, 1, 2, 1, 5000, 800, "North", "2,3");
    BranchCarStruct r = gd->getBranchCarStructData("2", 1);
    EXPECT_EQ(r.sellPrice, 5000);
    EXPECT_EQ(r.maxDistance, 800);
    EXPECT_EQ(r.districtName, "North");
    EXPECT_EQ(r.districtCities, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(r.stock, 15) << "every production row and storage of the car";
    EXPECT_EQ(r.unitCost, 450) << "the last production row's unit cost";
    EXPECT_EQ(r.baseName, "Base1");
    EXPECT_EQ(r.yearBuilt, 1941);

    // Car 2 has no offer in the city, so the record is built from the design, with price 0 and 11
    // x 2 = 22 sales.
    BranchCarStruct design = gd->getBranchCarStructData("2", 2);
    EXPECT_EQ(design.carId, 2);
    EXPECT_EQ(design.sellPrice, 0);
    EXPECT_EQ(design.soldThisMonth, 22) << "the design's own sales";
    EXPECT_EQ(design.maxDistance, 3000) << "the branch's shipping distance";
    EXPECT_EQ(design.unitCost, 800);
    // A city without a branch gives 0, unlike a branch whose own distance is 0, which reads as
    // 5001.
    EXPECT_EQ(gd->getBranchCarStructData("1", 2).maxDistance, 0) << "no branch in the city";

    // A row with price 0 still exists but no longer supplies the district's name, lock or
    // distance: the branch's 3000 replaces the row's 800.
    sql("UPDATE CarDistro SET SellPrice = 0");
    BranchCarStruct unpriced = gd->getBranchCarStructData("2", 1);
    EXPECT_EQ(unpriced.districtName, "");
    EXPECT_EQ(unpriced.districtLock, 0);
    EXPECT_EQ(unpriced.districtCities.size(), 2u) << "the offer's district cities stay";
    EXPECT_EQ(unpriced.maxDistance, 3000);
}

TEST_F(BranchCarRecords, DistrictRecordAveragesOffersAndKeepsAgreeingSettings) {
    districtOffer(1, 1, 2, 1, 5000, 800, "North", "2,3");
    districtOffer(2, 2, 3, 1, 6000, 400, "North", "2,3");
    // Each pair is a branch and its city, as SetUp placed them.
    District both = {{1, 2}, {2, 3}};
    // Price and distance are averaged, (5000 + 6000) / 2 = 5500 and (800 + 400) / 2 = 600, while
    // sales are summed, 10 + 10 = 20 and 2 + 2 = 4.
    BranchCarStruct r = gd->getBranchCarStructDataForBranch(both, 1);
    EXPECT_EQ(r.sellPrice, 5500);
    EXPECT_EQ(r.maxDistance, 600);
    EXPECT_EQ(r.possibleSales, 20);
    EXPECT_EQ(r.soldLastMonth, 4);
    // Name, lock and differs flag are joined: North10 is North, locked, no difference. Once one
    // offer is renamed South the string is 01: no name, lock 0, difference 1.
    EXPECT_EQ(r.districtName + std::to_string(r.districtLock) + std::to_string(r.districtDiffers), "North10");
    EXPECT_EQ(r.name, "Model1");

    sql("UPDATE CarDistro SET DistrictName = 'South', MaxDistance = 0 WHERE Index_ID = 2");
    // With no distance on either offer the branches' figure steps in. Branch 2's 0 does not lower
    // that average, so it is 3000, and dividing by the two offers gives 1500.
    sql("UPDATE CarDistro SET MaxDistance = 0");
    r = gd->getBranchCarStructDataForBranch(both, 1);
    EXPECT_EQ(r.districtName + std::to_string(r.districtLock) + std::to_string(r.districtDiffers), "01");
    EXPECT_TRUE(r.districtCities.empty());
    EXPECT_EQ(r.maxDistance, 1500) << "the branches' average distance, divided by the offers";

    sql("UPDATE BranchInfo SET MaxDistance = 0");
    EXPECT_EQ(gd->getBranchCarStructDataForBranch({{2, 3}}, 2).maxDistance, 5001) << "no offer, no distance";
}

TEST_F(BranchCarRecords, CityListShowsOffersDearestFirstThenOfferableDesigns) {
    districtOffer(1, 1, 2, 1, 5000, 800, "", "");
    districtOffer(2, 1, 2, 3, 7000, 800, "", "");
    // districtOffer wrote Model3 and T, so the row gets the design's own name, trim and type for
    // the filters to match.
    sql("UPDATE CarDistro SET Car_Name = 'Roadster', Car_Trim = 'Zed', CarType = 'Coupe' WHERE Index_ID = 2");
    // The marque is compared with the trim: T drops car 3, whose trim is Zed, and leaves the offer
    // of car 1 ahead of the design of car 2. Car 4 is a rival's and not offered, so no case lists
    // it.
    struct Case {
        const char *type, *base, *marque;
        bool offeredOnly;
        const char* expected;
    } cases[] = {{"All types", "All names", "All marques", false, "1:3 2:1 3:2 "},
                 {"", "", "", true, "1:3 2:1 "},
                 {"Coupe", "", "", false, "1:3 "},
                 {"", "Road", "", false, "1:3 "},  // offers match by name prefix, designs need the exact base name
                 {"", "Base2", "", false, "1:2 "},
                 {"", "", "T", false, "1:1 2:2 "}};
    for (const auto& c : cases) {
        std::vector<BranchCarStruct> list;
        gd->retreiveSelectedCarsBranch(list, 0, "2", c.type, c.base, c.marque, c.offeredOnly);
        EXPECT_EQ(ids(list), c.expected) << c.type << "|" << c.base << "|" << c.marque;
    }
    std::vector<BranchCarStruct> list;
    // City 3 has a branch but no offers, so the list holds the player's designs alone, car 3 of
    // 1943 at its head.
    gd->retreiveSelectedCarsBranch(list, 0, "3", "", "", "", false);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].maxDistance, 5001) << "a branch without distance ships anywhere";
    EXPECT_EQ(list[0].carId, 3) << "designs newest first";
}

TEST_F(BranchCarRecords, DistrictListAddsThePlayersOtherOffersAndSumsThem) {
    car(5, 1, 50, 700);  // a rival's design offered by the player (bought in)
    districtOffer(1, 1, 2, 5, 5000, 800, "North", "2");
    districtOffer(2, 2, 3, 1, 3000, 200, "North", "2");
    std::vector<BranchCarStruct> list;
    gd->retreiveDistrictSelectedCarsBranch(list, {{1, 2}, {2, 3}}, 0, "All types", "All names", "All marques");
    // The player's designs come first, offered or not; car 5 follows because the player sells it
    // though company 1 owns the design. Car 4 is company 1's too but has no offer, so it is
    // absent.
    EXPECT_EQ(ids(list), "1:3 2:2 3:1 4:5 ");
    EXPECT_EQ(list[2].sellPrice, 3000);
    EXPECT_EQ(list[2].maxDistance, 200);
    EXPECT_EQ(list[2].soldThisMonth, 3) << "the offers' sales, not the design's";
    EXPECT_EQ(list[1].maxDistance, 3000) << "no offer: the branches' average distance";
    EXPECT_EQ(list[3].districtName, "North");
}

TEST_F(BranchCarRecords, DistrictOfferReachesEveryBranchOrNone) {
    // Branch 1 (city 2) already sells car 1 at 5,000; branch 2 (city 3) does not sell it.
    districtOffer(1, 1, 2, 1, 5000, 800, "", "");
    const District both = {{1, 2}, {2, 3}};
    // Reads car 1's rows as branch:price/distance/lock distance/, then district lock and name run
    // together, then the cities in brackets. IFNULL turns the NULL that group_concat gives for no
    // rows into an empty string, which here means sold nowhere.
    auto offers = [&] {
        return value("SELECT IFNULL(group_concat(o, ' '), '') FROM (SELECT Branch_ID || ':' || SellPrice || '/' || "
                     "MaxDistance || '/' || LockDistance || '/' || DistrictLock || DistrictName || '[' || "
                     "DistrictCityList || ']' AS o FROM CarDistro WHERE Car_ID = 1 ORDER BY Branch_ID)");
    };
    // Starting from branch 1's offer carries its name and trim along, so the new row at branch 2
    // reads Model1 T.
    BranchCarStruct offer = gd->getBranchCarStructData("2", 1);
    offer.sellPrice = 6200;
    // One call changes branch 1's row and adds one for branch 2. The city list keeps its order but
    // loses its space: "3, 2" is stored as 3,2.
    ASSERT_TRUE(gd->offerCarAtBranches(both, offer, 1200, 1, "West", "3, 2"));
    EXPECT_EQ(offers(), "1:6200/1200/0/1West[3,2] 2:6200/1200/0/1West[3,2]");
    EXPECT_EQ(value("SELECT Car_Name || ' ' || Car_Trim FROM CarDistro WHERE Branch_ID = 2"), "Model1 T");

    const std::string before = offers();
    struct Refused {
        std::int64_t price;
        const char* cities;
        const char* why;
    } refused[] = {
        {7000, "2) OR (1=1", "a district list that is not city ids"},
    };
    // Price, distance and district name all differ from the stored ones, so anything left behind
    // by a refused call would show in the string.
    for (const Refused& r : refused) {
        offer.sellPrice = r.price;
        EXPECT_FALSE(gd->offerCarAtBranches(both, offer, 900, 1, "East", r.cities)) << r.why;
        EXPECT_EQ(offers(), before) << r.why;
    }

    // A branch whose row cannot be written takes back the other branch's new price.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON CarDistro WHEN NEW.Branch_ID = 2 BEGIN SELECT RAISE(ABORT, 'x'); END");
    // Branch 2 has had a row since the first call, so its write is an UPDATE and meets the
    // trigger.
    offer.sellPrice = 7000;
    EXPECT_FALSE(gd->offerCarAtBranches(both, offer, 900, 0, "", ""));
    EXPECT_EQ(offers(), before);
    // The next trigger has the same name and could not be created while this one exists.
    sql("DROP TRIGGER refuse");

    sql("CREATE TRIGGER refuse BEFORE DELETE ON CarDistro WHEN OLD.Branch_ID = 2 BEGIN SELECT RAISE(ABORT, 'x'); END");
    EXPECT_FALSE(gd->withdrawCarFromBranches(both, 1));
    EXPECT_EQ(offers(), before);
    sql("DROP TRIGGER refuse");

    // A price of 0 takes the vehicle off every branch of the district, or off none.
    sql("CREATE TRIGGER refuse BEFORE DELETE ON CarDistro WHEN OLD.Branch_ID = 2 BEGIN SELECT RAISE(ABORT, 'x'); END");
    // Price 0 turns the offer into a withdrawal, so the delete trigger stops this call as well.
    offer.sellPrice = 0;
    EXPECT_FALSE(gd->offerCarAtBranches(both, offer, 900, 0, "", ""));
    EXPECT_EQ(offers(), before);
    sql("DROP TRIGGER refuse");
    ASSERT_TRUE(gd->offerCarAtBranches(both, offer, 900, 0, "", ""));
    EXPECT_EQ(offers(), "");
    // Withdrawing a vehicle that is on sale at neither branch still succeeds.
    ASSERT_TRUE(gd->withdrawCarFromBranches(both, 1));
    EXPECT_EQ(offers(), "");

    // A price of 1 is the lowest that puts the vehicle on sale.
    offer.sellPrice = 1;
    // Both rows are gone by now, so this call inserts them anew with its own distance and
    // district.
    ASSERT_TRUE(gd->offerCarAtBranches(both, offer, 1200, 1, "West", "3, 2"));
    EXPECT_EQ(offers(), "1:1/1200/0/1West[3,2] 2:1/1200/0/1West[3,2]");
}

}  // namespace
