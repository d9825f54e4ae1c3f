// The finance screen's figures, worked by hand from the rules on small cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "screens/finance/FinanceRules.h"

using namespace finance;

TEST(FinanceRulesTest, SafeRoomSceneFollowsTheYearBands) {
    const std::pair<int, const char*> cases[] = {{1899, "1900safe.scene"}, {1909, "1900safe.scene"},
                                                 {1910, "safe1910.scene"}, {1921, "safe1915.scene"},
                                                 {1922, "safe1922.scene"}, {1967, "safe1960.scene"},
                                                 {1968, "safe1968.scene"}, {2001, "safe1995.scene"},
                                                 {2009, "safe2002.scene"}, {2010, "safe2010.scene"},
                                                 {2045, "safe2010.scene"},
                                                 // Every band's first year and the year before it.
                                                 {1914, "safe1910.scene"}, {1915, "safe1915.scene"},
                                                 {1929, "safe1922.scene"}, {1930, "safe1930.scene"},
                                                 {1939, "safe1930.scene"}, {1940, "safe1940.scene"},
                                                 {1949, "safe1940.scene"}, {1950, "safe1950.scene"},
                                                 {1959, "safe1950.scene"}, {1960, "safe1960.scene"},
                                                 {1979, "safe1968.scene"}, {1980, "safe1980.scene"},
                                                 {1986, "safe1980.scene"}, {1987, "safe1987.scene"},
                                                 {1994, "safe1987.scene"}, {1995, "safe1995.scene"},
                                                 {2002, "safe2002.scene"}};
    for (const auto& [year, file] : cases) EXPECT_EQ(safeRoomSceneFor(year, false), file) << year;
    EXPECT_EQ(safeRoomSceneFor(2010, true), "ld_safe2010.scene");
}

TEST(FinanceRulesTest, TextBoxesTakeTheirCharactersOnly) {
    for (char32_t c : {U'0', U'9'}) EXPECT_TRUE(acceptNumbersOnly(c));
    for (char32_t c : {U'-', U'.', U',', U'a', U' '}) EXPECT_FALSE(acceptNumbersOnly(c)) << static_cast<int>(c);
    for (char32_t c : {U' ', U'-', U'0', U'9', U'A', U'z', char32_t(193), char32_t(0x4E2D)})
        EXPECT_TRUE(acceptNameCharacters(c)) << static_cast<int>(c);
    for (char32_t c : {char32_t(31), U'_', U'.', U'\'', U'/', U'\\', U':', U'{', U'~', char32_t(127), char32_t(192)})
        EXPECT_FALSE(acceptNameCharacters(c)) << static_cast<int>(c);
}

TEST(FinanceRulesTest, TypedAmountsAreWholeNumbers) {
    EXPECT_EQ(parseAmount(""), 0);
    EXPECT_EQ(parseAmount("25000"), 25000);
    EXPECT_EQ(parseAmount("16777217"), 16777217);
    EXPECT_EQ(parseAmount("12ab"), 12);
    EXPECT_EQ(parseAmount("99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(grouped(-1234567), "-1,234,567");
}

TEST(FinanceRulesTest, PointerScalingKeepsTheDeviceInsideTheViewport) {
    // Mouse 0.5: f = 1.625; 1000 becomes 1625, past the 1600 wide viewport, so the device is
    // kept at 1600 / 1.625 - 3 = 981.6, truncated.
    const PointerPlace p = scalePointer(1000, 100, 0.5, 1600, 900);
    EXPECT_EQ(p.x, 1625);
    EXPECT_EQ(p.keptX, 981);
    EXPECT_EQ(p.y, 162);
    EXPECT_EQ(p.keptY, 100);
    // Mouse 0.8: f = 2. The kept place changes from the first scaled place at width - 3 (or
    // height - 3) on: 799 x 2 = 1598 on a 1601 wide viewport keeps trunc(800.5 - 3) = 797;
    // 798 x 2 = 1596 keeps 798. On a 900 high one 449 x 2 = 898 keeps trunc(450 - 3) = 447,
    // 448 x 2 = 896 keeps 448.
    const struct {
        int x, y;
        float width, height;
        int keptX, keptY;
    } edges[] = {{799, 449, 1601, 900, 797, 447}, {798, 448, 1601, 900, 798, 448},
                 // 1596 is one below 1600 - 3 and 896 one below 900 - 3: both keep their places.
                 {798, 448, 1600, 900, 798, 448}};
    for (const auto& e : edges) {
        const PointerPlace q = scalePointer(e.x, e.y, 0.8, e.width, e.height);
        EXPECT_EQ(q.x, 2 * e.x);
        EXPECT_EQ(q.y, 2 * e.y);
        EXPECT_EQ(q.keptX, e.keptX) << e.x;
        EXPECT_EQ(q.keptY, e.keptY) << e.y;
    }
}

TEST(FinanceRulesTest, LoanShapedBySliders) {
    LoanRecord offer;
    offer.amount = 1000000;
    offer.term = 60;
    offer.interest = 1.10f;
    // Both sliders at 0: 1.10 x 0.97 = 1.067; 6 months; nothing lent.
    ShapedLoan none = shapeLoan(offer, 0, 0);
    EXPECT_EQ(none.amount, 0);
    EXPECT_EQ(none.term, 6);
    EXPECT_NEAR(none.interest, 1.067f, 1e-6);
    EXPECT_EQ(none.monthlyPayment, 0);
    // Both at 1: 1.10 x (0.052 + 0.97 + 0.082) = 1.2144; 60 months; 1,214,400 over 60 = 20,240.
    ShapedLoan all = shapeLoan(offer, 1, 1);
    EXPECT_EQ(all.amount, 1000000);
    EXPECT_EQ(all.term, 60);
    EXPECT_NEAR(all.interest, 1.2144f, 1e-6);
    EXPECT_EQ(all.monthlyPayment, 20240);
    // A quarter of the amount over a quarter of the term: 54 x 0.25 + 6 = 19.5, cut to 19 months;
    // 1.10 x (0.052 x 0.25 + 0.97 + 0.082 x 0.25) = 1.10385; 275,962.5 over 19 = 14,524.34.
    ShapedLoan part = shapeLoan(offer, 0.25f, 0.25f);
    EXPECT_EQ(part.amount, 250000);
    EXPECT_EQ(part.term, 19);
    EXPECT_NEAR(part.interest, 1.10385f, 1e-6);
    EXPECT_EQ(part.monthlyPayment, 14524);
    // An offer of no term at t = 1 runs (0 - 6) x 1 + 6 = 0 months, raised to 1.
    LoanRecord instant = offer;
    instant.term = 0;
    EXPECT_EQ(shapeLoan(instant, 1, 1).term, 1);
    // A low offered factor never goes below 1.01.
    offer.interest = 1.0f;
    EXPECT_FLOAT_EQ(shapeLoan(offer, 0, 0).interest, 1.01f);
    // Either side of that floor at both bars 0: 1.0412 x 0.97 = 1.009964 is raised to 1.01;
    // 1.0413 x 0.97 = 1.010061 stays.
    offer.interest = 1.0412f;
    EXPECT_FLOAT_EQ(shapeLoan(offer, 0, 0).interest, 1.01f);
    offer.interest = 1.0413f;
    EXPECT_NEAR(shapeLoan(offer, 0, 0).interest, 1.010061f, 1e-6);
    // The amount is taken in single precision: 16,777,217 is 16,777,216, which the labels and the
    // booking share.
    offer.amount = 16777217;
    EXPECT_EQ(shapeLoan(offer, 1, 1).amount, 16777216);
}

TEST(FinanceRulesTest, BondTermsFromTheTwoBars) {
    BondRecord offer;
    offer.amount = 3000000;
    offer.couponRate = 0.05f;
    offer.maturity = 15;
    struct Case {
        float funds, maturity;
        std::int64_t amount;
        int years;
        float rate;
        std::int64_t payout;
    };
    // amount: trunc(f x 1000) x 3,000; years: trunc(14 m + 1); rate: 0.05 + (2 m^2 + f^2) / 30.
    const Case cases[] = {{0, 0, 1000, 1, 0.05f, 50},
                          {1, 1, 3000000, 15, 0.15f, 450000},
                          {0.5f, 0.5f, 1500000, 8, 0.075f, 112500},
                          // 14 x 0.49 + 1 = 7.86, cut to 7; 0.05 + (0.4802 + 0.25) / 30 = 0.07434.
                          {0.5f, 0.49f, 1500000, 7, 0.07434f, 111510},
                          // The least step above 0: trunc(0.001 x 1000) = 1 step of 3,000, no floor.
                          {0.001f, 0, 3000, 1, 0.05f, 150}};
    for (const Case& c : cases) {
        const BondTerms t = bondTerms(offer, c.funds, c.maturity);
        EXPECT_EQ(t.amount, c.amount) << c.funds;
        EXPECT_EQ(t.years, c.years) << c.maturity;
        EXPECT_NEAR(t.couponRate, c.rate, 1e-6);
        EXPECT_NEAR(static_cast<double>(t.couponPayout), static_cast<double>(c.payout), 1.0);
    }
    offer.amount = 999;
    EXPECT_EQ(bondTerms(offer, 0.7f, 0).amount, 1000) << "below 1,000 an offer raises 1,000";
    // The payout is the product in single precision: 3,000,000,000 at 0.05 + 1 / 30 = 0.08333334
    // is 250,000,007.4, and floats that large lie 16 apart, so 250,000,000.
    offer.amount = 3000000000LL;
    const BondTerms large = bondTerms(offer, 1, 0);
    EXPECT_EQ(large.amount, 3000000000LL);
    EXPECT_EQ(large.couponPayout, 250000000);
}

TEST(FinanceRulesTest, SharePricesMoveWithTrades) {
    // Buying all shares raises the price by a third; selling all held of all lowers it by one.
    EXPECT_FLOAT_EQ(priceAfterBuying(9.0f, 1000, 1000), 12.0f);
    EXPECT_FLOAT_EQ(priceAfterBuying(9.0f, 100, 1000), 9.3f);
    EXPECT_FLOAT_EQ(priceAfterSelling(9.0f, 1.0f, 1000, 1000), 6.0f);
    EXPECT_FLOAT_EQ(priceAfterSelling(9.0f, 0.5f, 200, 1000), 8.7f);
    // A company of one share: that share is all of it, a third either way.
    EXPECT_FLOAT_EQ(priceAfterBuying(9.0f, 1, 1), 12.0f);
    EXPECT_FLOAT_EQ(priceAfterSelling(9.0f, 1.0f, 1, 1), 6.0f);
    // No share count: counted as one share, never a division by nothing.
    EXPECT_FLOAT_EQ(priceAfterSelling(9.0f, 0.5f, 0, 0), 9.0f);
    EXPECT_EQ(tradeTotal(3, 9.3f), 27);
}

TEST(FinanceRulesTest, DividendFromTheBar) {
    // Without earnings the bar's end pays 0.05, its middle 0.025, shown 0.03.
    EXPECT_FLOAT_EQ(dividendPerShare(0, 1), 0.05f);
    EXPECT_FLOAT_EQ(roundedDividend(dividendPerShare(-1, 0.5f)), 0.03f);
    // Earnings 2.00 at the middle: 2 x 0.75 x 0.5 = 0.75; on 1,000 paid shares 750.
    EXPECT_FLOAT_EQ(dividendPerShare(2.0f, 0.5f), 0.75f);
    EXPECT_EQ(dividendPayout(1000, 0.75f), 750);
    EXPECT_TRUE(dividendNeedsWarning(false, 0.1f));
    EXPECT_FALSE(dividendNeedsWarning(true, 0.5f));
    EXPECT_TRUE(dividendNeedsWarning(true, 0.6f)) << "the float nearest 0.6 lies above it";
    EXPECT_FALSE(dividendNeedsWarning(true, std::nextafter(0.6f, 0.0f))) << "the float below it is at most 0.6";
}

TEST(FinanceRulesTest, RestructuringCostsYearsTimesTheYearFactorForEachChange) {
    // 1909: ten years since 1899, at a year factor of 1.5: a new name or logo costs 1.5 x 5,000 x 10;
    // a move d x 5,000 x 1.5 x 10.
    const struct {
        bool rename, logo, move;
        float d;
        std::int64_t cost;
    } rows[] = {
        {false, false, false, 3.5f, 0},
        {true, false, false, 0, 75000},
        {false, true, false, 0, 75000},
        {false, false, true, 3.5f, 262500},   // the same city: d = 1 x 2.5 + 1
        {false, false, true, 6.0f, 450000},
        {true, true, true, 3.5f, 412500},
        {false, false, true, 0, 0},           // a failed tax lookup makes the move free
    };
    for (const auto& r : rows)
        EXPECT_EQ(restructuringCost(1909, 1.5f, r.rename, r.logo, r.move, r.d), r.cost)
            << r.rename << r.logo << r.move << " " << r.d;
    // Each step is cut to whole money: in 1901 at 1.00005 each of the three costs 10,000.5, so 30,000 in all.
    EXPECT_EQ(restructuringCost(1901, 1.00005f, true, true, true, 1.0f), 30000);
}

TEST(FinanceRulesTest, TakeoverWaitGrowsWithTheCost) {
    // 1920: 100,000,000 / (3.1 x 2,500,000 x 21) + 6 = 6.6; 1900: / 2,750,000 + 6 = 42.4.
    EXPECT_EQ(takeoverCoolDownMonths(100000000, 1920), 6);
    EXPECT_EQ(takeoverCoolDownMonths(100000000, 1900), 42);
    EXPECT_EQ(takeoverCoolDownMonths(200000000, 1900), 60) << "78 months are capped";
    // Either side of the cap in 1900: 53, 54 and 55 times 2,750,000 wait 59, 60 and (61 capped) 60.
    EXPECT_EQ(takeoverCoolDownMonths(145750000, 1900), 59);
    EXPECT_EQ(takeoverCoolDownMonths(148500000, 1900), 60);
    EXPECT_EQ(takeoverCoolDownMonths(151250000, 1900), 60);
}

TEST(FinanceRulesTest, WordsAndPicturesOfFigures) {
    const std::pair<int, int> morale[] = {{81, 2428}, {80, 2429}, {61, 2429},  {60, 14544}, {41, 14544},
                                          {40, 2432}, {21, 2432}, {20, 14542}, {0, 14542}};
    for (const auto& [m, word] : morale) EXPECT_EQ(boardMoraleWord(m), word) << m;
    EXPECT_EQ(priceMoveImage(1.01f), "greenuparrow.dds");
    EXPECT_EQ(priceMoveImage(1.0f), "blueequal.dds");
    EXPECT_EQ(priceMoveImage(0.9f), "reddownarrow.dds");
    EXPECT_EQ(priceMoveImage(std::nanf("")), "");
    EXPECT_NEAR(cashInterestFraction(1.05f) * 100, 0.0029166, 1e-6);
}

TEST(FinanceArt, CommittedSafeRoomsMatchTheirGeneratorAndEachHoldsTheFourObjects) {
    if (std::system("python3 --version > /dev/null 2>&1") == 0) {
        const std::string command = std::string("python3 -B \"") + VT_SOURCE_DIR_PATH + "/tools/gen_finance_art.py\" --check";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (int year : {1900, 1910, 1915, 1922, 1930, 1940, 1950, 1960, 1968, 1980, 1987, 1995, 2002, 2010}) {
        std::ifstream in(std::string(VT_CONTENT_DIR) + "/media/Scenes/" + safeRoomSceneFor(year, false));
        std::stringstream scene;
        scene << in.rdbuf();
        ASSERT_FALSE(scene.str().empty()) << year;
        for (const char* object : {"Finance_Money", "Finance_Stocks", "Teddy", "Finance_Gun"})
            EXPECT_NE(scene.str().find(std::string("<node name=\"") + object + "\">"), std::string::npos) << year << object;
    }
}
