// A vehicle's lines handed out over a district's factories, one a factory a pass.
#include <gtest/gtest.h>

#include "data/production/LineSpread.h"

TEST(DistrictLineSpread, LinesGoOneAtATimeInPassesOverTheFactories) {
    struct Row {
        std::vector<int> available;
        int n;
        std::vector<int> given;
    } rows[] = {
        {{3, 1, 2}, 4, {2, 1, 1}},
        {{3, 1, 2}, 6, {3, 1, 2}},
        {{3, 1, 2}, 9, {3, 1, 2}},  // more than there are: every line, no more
        {{3, 10}, 5, {3, 2}},
        {{2, 0, 5}, 3, {2, 0, 1}},  // a full factory is passed over
        {{4, 4}, 0, {0, 0}},
        {{}, 3, {}},
    };
    for (const Row& r : rows) EXPECT_EQ(production::spreadLines(r.available, r.n), r.given) << r.n;
}
