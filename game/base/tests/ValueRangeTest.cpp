// Values read from editable files are kept within range, with a log line when changed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Log.h"
#include "base/ValueRange.h"

TEST(ValueRange, ClampsOrFallsBackAndSaysSo) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in, out;
        bool logged;
    } cases[] = {
        {0.5, 0.5, false}, {0.0, 0.0, false}, {1.0, 1.0, false},  // the ends are inside
        {-0.1, 0.0, true}, {1.5, 1.0, true},   {1e308, 1.0, true},
        {-inf, 0.0, true}, {inf, 1.0, true},   {std::nan(""), 0.3, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        LogSink old = setLogSink([&](const std::string& line) { lines.push_back(line); });
        EXPECT_EQ(withinRange(c.in, 0.0, 1.0, 0.3, "Volume"), c.out) << c.in;
        setLogSink(old);
        EXPECT_EQ(lines.size(), c.logged ? 1u : 0u) << c.in;
        if (!lines.empty()) { EXPECT_EQ(lines[0].rfind("Volume ", 0), 0u) << lines[0]; }
    }
}
