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

TEST(DistrictLineSpread, ABarSetToSomeLinesGivesThoseLinesBack) {
    struct Row {
        float share;
        int total, lines;
    } rows[] = {
        {13.0f / 22, 22, 13},  // in single precision 13 / 22 x 22 is a hair below 13
        {7.0f / 23, 23, 7},   {14.0f / 23, 23, 14}, {15.0f / 29, 29, 15},
        {0.5f, 3, 1},           // a bar between steps: truncated
        {0.99f, 5, 4},          {1, 5, 5},           {0, 5, 0},           {0.7f, 0, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(production::linesForShare(r.share, r.total), r.lines) << r.share << " " << r.total;
}
