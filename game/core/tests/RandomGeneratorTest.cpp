#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "core/RandomGenerator.h"

TEST(RandomGenerator, SingleSeedMatchesReferenceSequenceAcrossRegenerations) {
    for (std::uint32_t seed : {5489u, 0u, 42u, 0xFFFFFFFFu}) {
        RandomGenerator g;
        g.seed(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(g.nextInt(), reference()) << "seed " << seed << " draw " << i;
    }
    RandomGenerator g;
    g.seed(5489u);
    EXPECT_EQ(g.nextInt(), 3499211612u);
}

TEST(RandomGenerator, ArraySeedMatchesReferenceInitByArray) {
    // Reference values from the published init_by_array with the key 1, 2, ..., 624.
    std::uint32_t key[624];
    for (int j = 0; j < 624; ++j) key[j] = static_cast<std::uint32_t>(j + 1);
    RandomGenerator g;
    g.seedArray(key);
    EXPECT_EQ(g.nextInt(), 2034933134u);
    EXPECT_EQ(g.nextInt(), 977307382u);
    EXPECT_EQ(g.nextInt(), 457540278u);
    for (int i = 3; i < 999; ++i) g.nextInt();
    EXPECT_EQ(g.nextInt(), 1307504400u);
}

TEST(RandomGenerator, DrawsStayInTheirRanges) {
    RandomGenerator g;
    g.seed(7);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        std::uint32_t v = g.nextIntUpTo(4);
        ASSERT_LE(v, 4u);
        seen.insert(v);
        ASSERT_EQ(g.nextIntUpTo(0), 0u);
        double below = g.nextRealBelow(3.0);
        ASSERT_GE(below, 0.0);
        ASSERT_LT(below, 3.0);
        double exclusive = g.nextRealExclusive(3.0);
        ASSERT_GT(exclusive, 0.0);
        ASSERT_LT(exclusive, 3.0);
        double inclusive = g.nextRealInclusive(3.0);
        ASSERT_GE(inclusive, 0.0);
        ASSERT_LE(inclusive, 3.0);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(g.nextNormal(12.5, 0.0), 12.5);
}

// Seed 5489 draws 3499211612, then 581869302. The reals of the first draw at x = 3: (n + 0.5) / 2^32 x 3,
// n / 2^32 x 3 and n / (2^32 - 1) x 3. The normal of mean 10 and deviation 2 from the first pair:
// a = 2 n / (2^32 - 1) - 1 = 0.62944, b = -0.72904, r = a^2 + b^2 = 0.92771 inside the circle,
// 10 + a sqrt(-2 ln r / r) x 2; seed 1's first pair lies just outside (r = 1.0163) and its second is taken.
TEST(RandomGenerator, RealsAndNormalsAreWorkedFromTheDrawnIntegers) {
    struct Case {
        double (*draw)(RandomGenerator&);
        std::uint32_t seed;
        double expected;
    } cases[] = {
        {[](RandomGenerator& g) { return g.nextRealExclusive(3.0); }, 5489, 2.44417107605841},
        {[](RandomGenerator& g) { return g.nextRealBelow(3.0); }, 5489, 2.444171075709164},
        {[](RandomGenerator& g) { return g.nextRealInclusive(3.0); }, 5489, 2.444171076278242},
        {[](RandomGenerator& g) { return g.nextNormal(10.0, 2.0); }, 5489, 10.506321636713432},
        {[](RandomGenerator& g) { return g.nextNormal(10.0, 2.0); }, 1, 10.312131159967723},
    };
    int row = 0;
    for (const Case& c : cases) {
        RandomGenerator g;
        g.seed(c.seed);
        EXPECT_NEAR(c.draw(g), c.expected, 1e-12) << "row " << row++;
    }
}

TEST(RandomGenerator, SystemSeedingGivesDifferentStreams) {
    RandomGenerator a, b;
    a.seedFromSystem();
    b.seedFromSystem();
    EXPECT_NE(std::make_pair(a.nextInt(), a.nextInt()), std::make_pair(b.nextInt(), b.nextInt()));
}

// A generator given another's state text goes on with its draws, at any read position
// (fresh, mid-block, at the end of a block); a text it did not write changes nothing.
TEST(RandomGenerator, StateTextCarriesTheDrawsOnAndRefusesOtherTexts) {
    for (int drawn : {0, 1, 623, 624, 1000}) {
        RandomGenerator a;
        a.seed(99);
        for (int i = 0; i < drawn; ++i) a.nextInt();
        RandomGenerator b;
        b.seed(1);
        ASSERT_TRUE(b.setStateText(a.stateText())) << drawn;
        for (int i = 0; i < 1300; ++i) ASSERT_EQ(b.nextInt(), a.nextInt()) << "after " << drawn << ", draw " << i;
    }
    RandomGenerator source;
    source.seed(5);
    const std::string good = source.stateText();
    const std::string zeros = "0:" + std::string(8 * 624, '0');
    // Only the low bits of the first word set: after the first block every draw is 0.
    const std::string lowFirst = "0:7fffffff" + std::string(8 * 623, '0');
    const std::string lowFirstRead = "624:00000001" + std::string(8 * 623, '0');
    const std::string cases[] = {"", "12", good.substr(0, good.size() - 1), good + "0", "625" + good.substr(1),
                                 "x" + good.substr(1), good.substr(0, 10) + "G" + good.substr(11), zeros,
                                 lowFirst, lowFirstRead};
    for (const std::string& text : cases) {
        RandomGenerator g;
        g.seed(5489u);
        EXPECT_FALSE(g.setStateText(text)) << text.substr(0, 20);
        EXPECT_EQ(g.nextInt(), 3499211612u) << "the state stays as it was";
    }
    // The top bit of the first word alone is a state that goes on drawing (the reference
    // array seeding sets it so).
    RandomGenerator top;
    ASSERT_TRUE(top.setStateText("624:80000000" + std::string(8 * 623, '0')));
    std::uint32_t drawn = 0;
    for (int i = 0; i < 624; ++i) drawn |= top.nextInt();
    EXPECT_NE(drawn, 0u);
}
