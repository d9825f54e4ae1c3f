// The sell price rules the map's vehicle selectors and the Mega Manager share.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/market/SellPriceRules.h"

TEST(SellPriceRules, SuggestionStepsAndDistrictMeanTransport) {
    struct Suggestion {
        std::int64_t transport, fullCost, unitCost, price;
        bool capped;
    } suggestions[] = {
        {0, 3000, 1000, 2150, true},   // W = 4500 > 3000: 1000 x 2.15
        {0, 1900, 1000, 2850, false},  // W = 2850
        {0, 2000, 1000, 3000, false},  // W = 3000 is not above 3000
        {100, 1901, 1000, 2150, true}, // W = 3001.5 -> 3001
        {-1, 701, 500, 1050, false},   // no carriage anywhere: -1 counts, (700) x 1.5
        {15, 1000, 999, 1522, false},  // 1522.5 truncated
    };
    for (const Suggestion& s : suggestions) {
        const market::PriceSuggestion got = market::suggestedPrice(s.transport, s.fullCost, s.unitCost);
        EXPECT_EQ(got.price, s.price) << s.fullCost << "/" << s.unitCost;
        EXPECT_EQ(got.capped, s.capped) << s.fullCost << "/" << s.unitCost;
    }
    struct Step {
        const char* text;
        int step;
        const char* expected;
    } steps[] = {{"1200", 50, "1250"}, {"30", -50, "-20"}, {"", -50, "-50"},  {"", 50, "50"},
                 {"12abc", 50, "62"},  {"abc", 50, "50"},  {"-20", 50, "50"}, {"1,500", -50, "-49"},
                 {"9999999999999999999999", 50, "1000000000000000049"}};
    for (const Step& s : steps) EXPECT_EQ(market::steppedPrice(s.text, s.step), s.expected) << s.text;
    // The world map's boxes read a sign as well.
    const Step signedSteps[] = {{"30", -50, "-20"}, {"", -50, "-50"}, {"abc", 50, "50"}, {"-7", 50, "43"},
                                {"-7", -50, "-57"}, {"+12", 50, "62"}, {"-", 50, "50"}, {"4-5", 50, "54"}};
    for (const Step& s : signedSteps) EXPECT_EQ(market::steppedPrice(s.text, s.step, true), s.expected) << s.text;
    using LowHigh = std::vector<std::pair<std::int64_t, std::int64_t>>;
    struct Mean {
        LowHigh lowHigh;
        std::int64_t mean;
    } means[] = {
        {{{100, 301}, {-1, -1}, {50, 51}}, 125},  // 200 and 50; the city without carriage left out
        {{{0, 1}, {3, 4}}, 3},                    // 0.5 truncates to 0 and is left out
        {{{-1, -1}}, -1},                         // none counts
        {{}, -1},
        {{{10, 20}, {11, 20}, {12, 20}}, 15},     // 15 + 15 + 16 = 46 / 3
    };
    for (const Mean& m : means) EXPECT_EQ(market::meanTransport(m.lowHigh), m.mean);
}
