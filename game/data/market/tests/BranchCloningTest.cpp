// Copying a branch city's offers and marketing to another city, and the marketing locks.
#include "data/market/MarketingMedia.h"
#include "data/testing/DataFixture.h"

namespace {

// Checks how a city's offers and marketing are copied to another city, how marketing locks and
// budgets are set for one city or for all, and a few lookups on branches, bought designs and
// population. SetUp makes a game, empties the offer and marketing tables and gives the player
// branch 901 in city 1 and branch 902 in city 3. Each test adds the rows it needs, calls gd and
// reads the result from the tables or the call itself. The clone calls take the source city first
// and the target second.
class BranchCloning : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // A fatal failure here ends SetUp and keeps the test body from running, so no test works
        // on a game that was not made.
        ASSERT_TRUE(makeGame("Cloning", 1900, 0));
        gd->exec("DELETE FROM CarDistro");
        gd->exec("DELETE FROM Marketing");
        // Leaves cities 1 and 3 as the player's only branch cities, which the saving-to-all test
        // relies on, and frees the numbers 901 and 902 for the insert.
        gd->exec("DELETE FROM BranchInfo WHERE Company_ID = 0 OR Branch_ID IN (901, 902)");
        gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID) VALUES (901, 0, 1), (902, 0, 3)");
        // Source branch 901 sells cars 7 and 8; target 902 sells 8 (another price) and 9.
        gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, "
                 "SellPrice, MaxDistance, LockDistance, DistrictLock, DistrictName, DistrictCityList, Sold_This_Month) "
                 "VALUES (1, 0, 1, 901, 7, 'Arrow', 'Vel', 900, 300, 1, 1, 'North', '1,3', 12), "
                 "(2, 0, 1, 901, 8, 'Brook', 'Vel', 1200, 500, 0, 0, '', '', 4), "
                 "(3, 0, 3, 902, 8, 'Brook', 'Vel', 1500, 100, 1, 0, '', '', 6), "
                 "(4, 0, 3, 902, 9, 'Cedar', 'Vel', 800, 100, 0, 0, '', '', 2)");
        // Chosen for easy budgets: 1000000 div 4 = 250000, and 250000 x 2000 x 0.00001 = 5000.
        gd->exec("UPDATE CitiesInfo SET City_CAP = 2000, City_POPULATION = 1000000 WHERE City_ID = 3");
    }
    // One string per offer, ordered by car. IFNULL is needed because joining a NULL with || makes
    // the whole string NULL. An empty district name and city list leave three spaces in a row, as
    // in "0 0   3 6".
    std::vector<std::string> offers(int branch) {
        return column("SELECT Car_ID || ' ' || SellPrice || ' ' || MaxDistance || ' ' || LockDistance || ' ' || "
                      "DistrictLock || ' ' || IFNULL(DistrictName, '') || ' ' || IFNULL(DistrictCityList, '') || ' ' || "
                      "City_ID || ' ' || IFNULL(Sold_This_Month, 0) FROM CarDistro WHERE Branch_ID = " +
                      std::to_string(branch) + " ORDER BY Car_ID");
    }
};

TEST_F(BranchCloning, DistributionTakesTheSourcesOffersAddsItsOthersAndDropsTheTargetsOwn) {
    EXPECT_TRUE(gd->cloneDistro(1, 3));
    // Car 8 keeps its row (and sales) with the source's price and range; car 7 is new with no sales; car 9 is gone.
    EXPECT_EQ(offers(902), (std::vector<std::string>{"7 900 300 1 1 North 1,3 3 0", "8 1200 500 0 0   3 6"}));
    // The source keeps both its rows: offers are copied, not moved.
    EXPECT_EQ(offers(901).size(), 2u);
}

// The cities' offers are copied whatever their branches: a city onto itself changes nothing, a
// target without a branch takes the offers under branch 0, and a source without offers empties
// the target.
TEST_F(BranchCloning, DistributionFollowsTheSourceCityWhateverItsBranches) {
    EXPECT_TRUE(gd->cloneDistro(3, 3));
    EXPECT_EQ(offers(902), (std::vector<std::string>{"8 1500 100 1 0   3 6", "9 800 100 0 0   3 2"}));
    // SetUp removed any branch the player had in city 2, so the copies go under branch 0. Their
    // sales start at 0, not at the source's 12 and 4.
    EXPECT_TRUE(gd->cloneDistro(1, 2));
    EXPECT_EQ(offers(0), (std::vector<std::string>{"7 900 300 1 1 North 1,3 2 0", "8 1200 500 0 0   2 0"}));
    EXPECT_EQ(value("SELECT group_concat(Index_ID) FROM CarDistro WHERE City_ID = 2"), "5,6") << "after the largest";
    // City 4 has no offers, so city 3 loses its own and gets none in return, and the call still
    // reports success.
    EXPECT_TRUE(gd->cloneDistro(4, 3));
    EXPECT_TRUE(offers(902).empty());
}

TEST_F(BranchCloning, MarketingCopiesStaffSharesAndLockWithBudgetsOfTheTargetCity) {
    // The two rows differ in each field that is set, so the result shows where a value came from:
    // staff, wage and lock are the source's, while morale becomes 100 rather than 40 and the misc
    // budget 0 rather than 77 or 999.
    gd->exec("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, MaxEmployes, Wages, Moral, Lock, "
             "NewspaperBudget, NewspapersPercentage, BillboardsPercentage, MiscBudget) "
             "VALUES (1, 0, 1, 7, 9, 55, 40, 1, 123, 0.5, 0.25, 77), (2, 0, 3, 1, 1, 1, 1, 0, 999, 0, 0, 999)");
    // A capita of 2001 gives the full newspaper budget a fraction, 5012.5. Cutting it to 5012
    // before taking the share would give 2506 instead of 2506.25.
    gd->exec("UPDATE CitiesInfo SET City_CAP = 2001 WHERE City_ID = 3");
    EXPECT_TRUE(gd->cloneMarketing(1, 3));
    // Target city: capita 2001, population 1,000,000. Each full budget times the share, whole and fraction:
    // newspapers: 2001 x 0.00001 x (1000000 div 4) + 10 = 5012.5, budget 0.5 x 5012.5 = 2506.25;
    // billboards: 2001 x 0.0001 x (1000000 div 10) + 10 = 20020, budget 0.25 x 20020 = 5005.
    EXPECT_EQ(column("SELECT Employees || ' ' || MaxEmployes || ' ' || Wages || ' ' || Moral || ' ' || Lock || ' ' || "
                     "NewspaperBudget || ' ' || BillboardsBudget || ' ' || MiscBudget || ' ' || NewspaperEfficency "
                     "FROM Marketing WHERE City = 3"),
              (std::vector<std::string>{"7 9 55 100 1 2506.25 5005 0 1.0"}));
    // The new row takes the number after the largest there was, the target's old row included.
    EXPECT_EQ(value("SELECT IndexID FROM Marketing WHERE City = 3"), "3");
    // The source's own budget stays at 123, although its share of 0.5 would work out to another
    // figure.
    EXPECT_EQ(value("SELECT NewspaperBudget FROM Marketing WHERE City = 1"), "123");
}

TEST_F(BranchCloning, MarketingOntoItselfIsRefusedAndKeepsTheCitysRow) {
    gd->exec("INSERT INTO Marketing (IndexID, CompanyID, City, NewspaperBudget) VALUES (1, 0, 3, 444)");
    // Unlike the offers, which can be copied onto their own city, marketing returns false here,
    // and the row with its 444 has to survive the call.
    EXPECT_FALSE(gd->cloneMarketing(3, 3));
    EXPECT_EQ(value("SELECT NewspaperBudget FROM Marketing WHERE City = 3"), "444");
}

TEST_F(BranchCloning, KindMaximaFollowTheirFactorsAndDivisors) {
    // The expected values are whole-number products, free of floating-point rounding. The largest,
    // 2000 x 250000 x 2 = 1000000000, still fits an int. Medium 9 has no factor of its own here
    // and yields just the added 10.
    struct Case {
        int medium;
        std::uint64_t expected;
    } cases[] = {
        {0, 2000 * 250000 / 100000 + 10},          // 0.00001 x 2000 x 250000 = 5000
        {5, 2000 * 333333 / 2000 + 10},            // 0.0005 x 2000 x 333333 = 333333
        {6, 2000 * 250000 * 2 / 1000 + 10},        // 0.002 x 2000 x 250000 = 1000000
        {8, 2000 * 333333 / 2000 + 10},
        {9, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(marketingKindMaximum(c.medium, 2000, 1000000), c.expected) << c.medium;
    // The 10 is added even with no capita and no population, so the maximum does not drop to 0.
    EXPECT_EQ(marketingKindMaximum(0, 0, 0), 10u);
}

TEST_F(BranchCloning, LocksOneCityOrEveryCityWithTheStoredFlag) {
    gd->exec("INSERT INTO Marketing (IndexID, CompanyID, City, Lock) VALUES (1, 0, 1, 0), (2, 0, 3, 0), (3, 4, 3, 0)");
    // The arguments are the city, the flag to store and whether it goes to every city; with true
    // the tests pass 0 as the city.
    EXPECT_TRUE(gd->setMarketingLock(3, 1, false));
    EXPECT_TRUE(gd->getmarketinglock(3));
    EXPECT_FALSE(gd->getmarketinglock(1));
    // Company 4 also has a row in city 3, and the player's lock must not reach it.
    EXPECT_EQ(value("SELECT Lock FROM Marketing WHERE CompanyID = 4"), "0");
    EXPECT_TRUE(gd->setMarketingLock(0, 1, true));
    EXPECT_TRUE(gd->lockMarketing);
    EXPECT_TRUE(gd->getmarketinglock(2));  // no row, but every city is locked
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'LockMarketing'"), "1");
    // Unlocking every city also clears the lock that city 3 was given on its own at the start, so
    // it does not come back.
    EXPECT_TRUE(gd->setMarketingLock(0, 0, true));
    EXPECT_FALSE(gd->getmarketinglock(1));
    EXPECT_FALSE(gd->getmarketinglock(3));

    // The lock for every city holds, and is stored, even when the rows cannot follow.
    gd->exec("CREATE TRIGGER refuseLock BEFORE UPDATE ON Marketing BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The trigger refuses each row update, so the call returns false and logs, yet the flag is
    // already set in memory and in GameInfo. A false result therefore does not mean that nothing
    // changed.
    EXPECT_FALSE(gd->setMarketingLock(0, 1, true));
    EXPECT_TRUE(gd->lockMarketing);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'LockMarketing'"), "1");
    EXPECT_TRUE(logged("Exception Occured setMarketingLock.\n"));
}

TEST_F(BranchCloning, BranchSlidersOfThePlayersBranchOnly) {
    gd->exec("UPDATE BranchInfo SET Max_Dealer_Resources = 0.25, Max_Sales_Resources = 0.75, YearBuilt = 1898 "
             "WHERE Branch_ID = 901");
    // Puts another company's branch in city 2, where the player has none, to show that the lookup
    // goes by owner as well as city.
    gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Max_Dealer_Resources) VALUES (903, 4, 2, 0.5)");
    // The -1 values are marks: the call writes through these references only when it finds the
    // player's branch, so a caller has to set them beforehand.
    float dealer = -1, sales = -1;
    int year = -1;
    gd->getBranchSliders("1", dealer, sales, year);
    // 0.25 and 0.75 are exact in binary, so the floats can be compared for equality.
    EXPECT_EQ(std::vector<float>({dealer, sales}), std::vector<float>({0.25f, 0.75f}));
    EXPECT_EQ(year, 1898);
    // A rival's branch, a city without a branch of the player and a text that is not a plain city
    // id all leave the three values untouched.
    for (const char* city : {"2", "9", "1 OR 1=1"}) {
        dealer = sales = -1;
        year = -1;
        gd->getBranchSliders(city, dealer, sales, year);
        EXPECT_EQ(std::vector<float>({dealer, sales, static_cast<float>(year)}), std::vector<float>({-1, -1, -1}))
            << city;
    }
}

TEST_F(BranchCloning, SavingToAllGivesEveryBranchCityTheShareOfItsOwnMaximum) {
    gd->exec("UPDATE CitiesInfo SET City_CAP = 1000, City_POPULATION = 400000 WHERE City_ID = 1");
    // Budget 7 should be replaced, while 9, the lock and morale 40 should stay, which shows that
    // an existing row is updated rather than rebuilt.
    gd->exec("INSERT INTO Marketing (IndexID, CompanyID, City, NewspaperBudget, MiscBudget, Lock, Moral) VALUES (1, 0, 1, 7, 9, 1, 40)");
    EXPECT_TRUE(gd->saveAllCityMarketingInfomation(0, 0.5f));
    // City 1: 1000 x 0.00001 x (400000 div 4) + 10 = 1010, half 505; its misc budget stays.
    // City 3 (no row yet): 2000 x 0.00001 x (1000000 div 4) + 10 = 5010, half 2505, a new unlocked row.
    EXPECT_EQ(column("SELECT City || ' ' || NewspaperBudget || ' ' || NewspapersPercentage || ' ' || MiscBudget || ' ' || "
                     "Lock || ' ' || Moral FROM Marketing ORDER BY City"),
              (std::vector<std::string>{"1 505 0.5 9 1 40", "3 2505 0.5 0 0 100"}));
    // Medium 9 is refused here, although marketingKindMaximum answers 10 for it.
    EXPECT_FALSE(gd->saveAllCityMarketingInfomation(9, 0.5f));
}

TEST_F(BranchCloning, DesignsBoughtFromAnotherCompanyCountAsOutsourced) {
    // A seller of -1 means not bought, while 0 counts as a company: engine 9001 with seller 0 is
    // reported as outsourced.
    gd->exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, RebadgeBuyFromCompID) VALUES (9001, 0, 3), (9002, 0, -1)");
    gd->exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, RebadgeBuyFromCompID) VALUES (9001, 0, 0)");
    gd->exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, RebadgeBuyFromCompID) VALUES (9003, 0, 2)");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, RebadgeBuyFromCompID) VALUES (9004, 0, 1), (9005, 0, -1)");
    // The kind picks the table: 1 chassis, 2 engine, 3 gearbox, 4 car. Number 9001 exists as
    // chassis and engine but not as gearbox, so kind 3 gives false for it, as do an id without a
    // row and the kinds 0 and 5.
    struct Case {
        int kind, id;
        bool bought;
    } cases[] = {{1, 9001, true},  {1, 9002, false}, {1, 9999, false}, {2, 9001, true}, {3, 9001, false},
                 {3, 9003, true},  {4, 9004, true},  {4, 9005, false}, {5, 9004, false}, {0, 9001, false}};
    for (const Case& c : cases) EXPECT_EQ(gd->isOutsourcedComponentOrVehicle(c.kind, c.id), c.bought) << c.kind << " " << c.id;
}

TEST_F(BranchCloning, PopulationOfACityOrZero) {
    // The figure is the one SetUp stored for city 3; an id without a city gives 0 rather than an
    // error.
    EXPECT_EQ(gd->getCityPopulation(3), 1000000);
    EXPECT_EQ(gd->getCityPopulation(99999), 0);
}

}  // namespace
