// Looking ahead in the scripted content: vehicle-type popularity over the coming year
// entries, and the yearly buyer-rate step toward the next city script.
#include <gtest/gtest.h>

#include "data/testing/MarketWorld.h"

namespace {

class ProjectedDemand : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("UPDATE CarTypes SET SelectedableIndex = 1, NApop = 0.5, EUpop = 0.25");
        // Each year entry multiplies type 1's EUpop by its own factor, so the product tells
        // which entries counted: 1948 x3, 1951 x2, 1952 x0.5, 1960 x2, 1961 x2, 1970 x2, 1975 x7.
        std::string years;
        for (auto [year, factor] : {std::pair<int, const char*>{1948, "3"}, {1951, "2"}, {1952, "0.5"}, {1960, "2"},
                                    {1961, "2"}, {1970, "2"}, {1975, "7"}})
            years += "<year y=\"" + std::to_string(year) + "\"><turn t=\"3\"><GameEvts>" + pop(1, "1", factor) +
                     "</GameEvts></turn></year>";
        writeFile(media + "General/TurnEvents.xml",
                  "<Evts>" + years.substr(0, years.find("<year y=\"1952\"")) +
                      // in 1952 also: an unknown type, an event lacking popR3 and a second turn on type 1
                      "<year y=\"1952\"><turn t=\"1\"><GameEvts>" + pop(9, "4", "4") +
                      "<vehiclepop selectedIndex=\"1\" popR1=\"9\" popR2=\"9\" popR4=\"9\" popR5=\"9\" popR6=\"9\"/>"
                      "</GameEvts></turn><turn t=\"2\"/><turn t=\"5\"><GameEvts>" + pop(1, "1.5", "0.5") +
                      "</GameEvts></turn></year>" + years.substr(years.find("<year y=\"1960\"")) + "</Evts>");
    }
    static std::string pop(int index, const char* r1, const char* r2) {
        return "<vehiclepop selectedIndex=\"" + std::to_string(index) + "\" pop=\"1\" popR1=\"" + r1 + "\" popR2=\"" +
               r2 + "\" popR3=\"1\" popR4=\"1\" popR5=\"1\" popR6=\"1\"/>";
    }
};

TEST_F(ProjectedDemand, TheFirstFiveYearEntriesFromThisYearOnMultiplyIn) {
    std::unordered_map<int, CarTypeRecord> out;
    gd->projectedBodyDemand(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].CarType, "Sedan");
    // 1951 to 1970: EUpop 0.25 x 2 x 0.5 x 2 x 2 x 2 = 2; NApop 0.5 x 1.5 (1952's second turn) = 0.75
    EXPECT_FLOAT_EQ(out[1].EUpop, 0.25f * 2 * 0.5f * 2 * 2 * 2);
    EXPECT_FLOAT_EQ(out[1].NApop, 0.5f * 1.5f);
    EXPECT_FLOAT_EQ(out[1].SApop, 0.3f);
    // An unknown type gets an entry with no name and zero popularities.
    EXPECT_EQ(out[9].CarType, "");
    EXPECT_EQ(out[9].EUpop, 0.0f);
    EXPECT_TRUE(logged("vehiclepop element lacking"));
}

// The entry of the current year itself is the first of the five: in 1951 the entries 1951 to 1970 give
// EUpop 0.25 x 2 x 0.5 x 2 x 2 x 2 = 2; in 1952 those of 1952 to 1975, 0.25 x 0.5 x 2 x 2 x 2 x 7 = 7.
TEST_F(ProjectedDemand, TheCurrentYearsEntryIsTheFirstTaken) {
    for (auto [year, eu] : {std::pair<int, float>{1951, 2.0f}, {1952, 7.0f}}) {
        gd->currentYear = year;
        std::unordered_map<int, CarTypeRecord> out;
        gd->projectedBodyDemand(out);
        EXPECT_FLOAT_EQ(out[1].EUpop, eu) << year;
    }
}

TEST_F(ProjectedDemand, OptionsThatTurnStaticEventsOffLeaveTodaysPopularity) {
    for (int which = 0; which < 2; ++which) {
        gd->randomVehiclePop = which == 0;
        gd->disableStaticVehiclePop = which == 1;
        std::unordered_map<int, CarTypeRecord> out;
        gd->projectedBodyDemand(out);
        EXPECT_EQ(out.size(), 1u) << which;
        EXPECT_FLOAT_EQ(out[1].EUpop, 0.25f) << which;
    }
}

TEST_F(ProjectedDemand, AMalformedFileKeepsTheTypesAsTheyAre) {
    writeFile(media + "General/TurnEvents.xml", "<Evts><year y=\"1951\"><turn>");
    std::unordered_map<int, CarTypeRecord> out;
    gd->projectedBodyDemand(out);
    EXPECT_FLOAT_EQ(out[1].EUpop, 0.25f);
    EXPECT_TRUE(logged("RapidXML Error, gd projectedBodyDemand"));
}

// The vehicle types cannot be read: the error goes to the report writer, which leaves its page.
TEST_F(ProjectedDemand, AnUnreadableTypeTablePassesItsErrorToTheCaller) {
    sql("DROP TABLE CarTypes");
    std::unordered_map<int, CarTypeRecord> out;
    EXPECT_THROW(gd->projectedBodyDemand(out), db::SQLiteException);
}

TEST_F(ProjectedDemand, BuyerRatesGrowOnlyFromAScheduledYearTowardTheNextScript) {
    // Scripts of the tiny map: 1900, and 1950 with buyer rates 2.0, 2.5 and 1 for cities 1 to 3.
    struct Case {
        int year;
        const char* growth;  // cities 1 to 3
    };
    const Case cases[] = {
        {1900, "0.02 0.03 0.0"},  // (2.0 - 1) / 50, (2.5 - 1) / 50, (1 - 1) / 50
        {1910, "0.0 0.0 0.0"},    // no script that year
        {1950, "0.0 0.0 0.0"},    // the last script
    };
    for (const Case& c : cases) {
        sql("UPDATE CitiesInfo SET City_BuyerRate = 1, City_BuyerRate_Growth = 9");
        gd->setCityBuyerRateGrowth(c.year);
        EXPECT_EQ(value("SELECT GROUP_CONCAT(ROUND(City_BuyerRate_Growth, 4), ' ') FROM (SELECT * FROM CitiesInfo "
                        "ORDER BY City_ID)"),
                  c.growth)
            << c.year;
    }
}

}  // namespace
