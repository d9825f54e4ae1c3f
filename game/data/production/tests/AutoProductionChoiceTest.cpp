// The two design lists of the automatic production windows, and storing their limits on
// several factories at once.
#include <gtest/gtest.h>

#include "data/production/AutoProductionChoice.h"
#include "data/testing/DataFixture.h"

using production::AutoProductionChoice;

namespace {

CarInfoStruct design(int id) {
    CarInfoStruct c;
    c.Car_ID = id;
    c.Name = "M" + std::to_string(id);
    c.Trim = "Velt";
    c.YearBuilt = 1900 + id % 50;
    return c;
}
// Designs 1..n, every one listable.
std::vector<CarInfoStruct> designs(int n) {
    std::vector<CarInfoStruct> out;
    for (int i = 1; i <= n; ++i) out.push_back(design(i));
    return out;
}
std::vector<int> ids(const std::vector<CarInfoStruct>& cars) {
    std::vector<int> out;
    for (const CarInfoStruct& c : cars) out.push_back(c.Car_ID);
    return out;
}

}  // namespace

TEST(AutoProductionChoice, BoughtAndUnfinishedDesignsAreNeverListedButCountForThePages) {
    std::vector<CarInfoStruct> all = designs(40);
    all[0].isRebadge = true;
    all[1].RebadgeBuyFromCompID = 0;  // bought from company 0 is bought all the same
    all[2].isDesigning = true;
    all[3].Completion_Time = 3;
    AutoProductionChoice choice;
    choice.reset(all, {});
    EXPECT_EQ(choice.pageCount(), 2);  // 40 designs / 40 + 1
    EXPECT_EQ(choice.pageDesigns().size(), 36u);
    EXPECT_EQ(choice.pageDesigns().front().Car_ID, 5);
    EXPECT_EQ(AutoProductionChoice::rowText(all[4]), "1905 Velt M5");
    choice.turn(1);
    EXPECT_TRUE(choice.pageDesigns().empty());
}

TEST(AutoProductionChoice, PagesHoldFortyListableDesignsAndStayWithinTheCount) {
    struct Row {
        int designs, turns;
        int page, pages;
        size_t shown;
        int first;
    } rows[] = {
        {0, 0, 1, 1, 0, 0},      {39, 5, 1, 1, 39, 1},    {40, 0, 1, 2, 40, 1},  {40, 1, 2, 2, 0, 0},
        {41, 1, 2, 2, 1, 41},    {85, 2, 3, 3, 5, 81},   {85, 9, 3, 3, 5, 81},
        // A full page holds forty though more follow: the forty-first is the next page's first.
        {41, 0, 1, 2, 40, 1},    {85, 1, 2, 3, 40, 41},
    };
    for (const Row& r : rows) {
        AutoProductionChoice choice;
        choice.reset(designs(r.designs), {});
        for (int i = 0; i < r.turns; ++i) choice.turn(1);
        const auto shown = choice.pageDesigns();
        EXPECT_EQ(choice.page(), r.page) << r.designs << "/" << r.turns;
        EXPECT_EQ(choice.pageCount(), r.pages) << r.designs;
        EXPECT_EQ(shown.size(), r.shown) << r.designs << "/" << r.turns;
        if (!shown.empty()) {
            EXPECT_EQ(shown.front().Car_ID, r.first) << r.designs << "/" << r.turns;
        }
    }
    AutoProductionChoice back;
    back.reset(designs(85), {});
    back.turn(1);
    back.turn(-1);
    back.turn(-1);
    EXPECT_EQ(back.page(), 1);
}

TEST(AutoProductionChoice, AddAndRemoveMoveOneDesignAndKeepThePageWhereItStillExists) {
    AutoProductionChoice choice;
    // A stored limit that is also offered is only a limit.
    choice.reset(designs(42), {design(2)});
    EXPECT_EQ(ids(choice.limits()), (std::vector<int>{2}));
    EXPECT_EQ(choice.designs().size(), 41u);
    choice.turn(1);
    ASSERT_EQ(ids(choice.pageDesigns()), (std::vector<int>{42}));
    // The one design of page 2 added: 40 left, still two pages, page 2 stays and is empty.
    EXPECT_TRUE(choice.add(0));
    EXPECT_EQ(ids(choice.limits()), (std::vector<int>{2, 42}));
    EXPECT_EQ(choice.page(), 2);
    EXPECT_EQ(choice.pageCount(), 2);
    EXPECT_TRUE(choice.pageDesigns().empty());
    // A row past the page's designs, or none, moves nothing.
    EXPECT_FALSE(choice.add(0));
    EXPECT_FALSE(choice.add(-1));
    // Another added from page 1 leaves 39: one page, and the page follows.
    choice.turn(-1);
    EXPECT_TRUE(choice.add(2));  // the third row: design 4, as 2 is a limit
    EXPECT_EQ(ids(choice.limits()), (std::vector<int>{2, 42, 4}));
    choice.turn(1);
    EXPECT_EQ(choice.page(), 1);
    // Removed designs go back to the end of the offer, so they show on the last page.
    EXPECT_TRUE(choice.remove(0));
    EXPECT_TRUE(choice.remove(0));
    EXPECT_FALSE(choice.remove(1));  // only design 4 is left: no second row
    EXPECT_EQ(ids(choice.limits()), (std::vector<int>{4}));
    choice.turn(1);
    EXPECT_EQ(ids(choice.pageDesigns()), (std::vector<int>{42}));
    EXPECT_EQ(ids(choice.designs()).back(), 42);
    EXPECT_EQ(ids(choice.designs())[39], 2);
}

TEST(AutoProductionChoice, TheModelListNamesTheLimitsInOrderUnlessTheMarqueLimits) {
    AutoProductionChoice choice;
    choice.reset(designs(3), {});
    EXPECT_EQ(choice.modelList(false), "0");  // no model limit
    choice.add(2);
    choice.add(0);
    EXPECT_EQ(choice.modelList(false), "0,3,1");
    EXPECT_EQ(choice.modelList(true), "0");
    // Clear offers every design again with no limits, the page kept while it exists.
    choice.clear(designs(45));
    choice.turn(1);
    choice.clear(designs(5));
    EXPECT_TRUE(choice.limits().empty());
    EXPECT_EQ(choice.page(), 1);
    EXPECT_EQ(choice.pageDesigns().size(), 5u);
}

namespace {

class AutoProductionStore : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_TRUE(makeGame("Works", 1900, 0));
        ASSERT_TRUE(gd->insertNewFactory(0, "1", 1000, 0, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 20, 20, 20, 20, 1, 1000, 500, 1,
                                         1900, 5, "Second", 0.5f));
        first = std::stoi(value("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 2"));
        second = std::stoi(value("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 1"));
        gd->exec("UPDATE FactoryInfo SET APMarqueLimit = 0, APModelLimit = '0,7' WHERE Company_ID = 0");
    }
    std::string limits() {
        return value("SELECT GROUP_CONCAT(APMarqueLimit || ':' || APModelLimit, ' ') FROM (SELECT * FROM FactoryInfo "
                     "WHERE Company_ID = 0 ORDER BY City_ID)") +
               " region " + value("SELECT APRegionRestricted FROM CompanyList WHERE ID = 0");
    }
    int first = 0, second = 0;
};

}  // namespace

TEST_F(AutoProductionStore, EveryFactoryTakesTheLimitsOnItsOwn) {
    EXPECT_TRUE(production::storeAutoProductionLimits(*gd, {first, second}, 0, 1, "0,3,5"));
    EXPECT_EQ(limits(), "0:0,3,5 0:0,3,5 region 1");
    // The second factory refuses the write and keeps its old limits; the first takes the new
    // ones, and the refusal is told.
    gd->exec("CREATE TRIGGER refuse BEFORE UPDATE ON FactoryInfo WHEN NEW.Factory_ID = " + std::to_string(second) +
             " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(production::storeAutoProductionLimits(*gd, {first, second}, 1, 0, "0"));
    EXPECT_EQ(limits(), "0:0,3,5 1:0 region 0");
    EXPECT_FALSE(production::storeAutoProductionLimits(*gd, {}, 1, 0, "0"));
    EXPECT_TRUE(production::storeAutoProductionLimits(*gd, {first}, 1, 0, "0"));
    EXPECT_EQ(limits(), "0:0,3,5 1:0 region 0");
}
