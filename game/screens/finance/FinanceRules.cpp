/*
 * Turns sliders, offers, share counts and years into the figures, scene names and pictures a
 * finance screen shows. The functions keep no state between calls, so results depend on the
 * arguments alone and no call order is enforced. Money is mostly worked out in floating point and
 * then cast to 64-bit integers, which drops the fraction, so changing a type or the order of a
 * product can shift an amount.
 */
#include "screens/finance/FinanceRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/TextConversion.h"

namespace finance {

std::string safeRoomSceneFor(int year, bool lowDetail) {
    struct Band {
        int from;
        const char* file;
    };
    // Newest first, because the loop stops at the first start year not after the given one: 1975
    // passes 1980 and takes safe1968.scene. A new band must keep this descending order.
    static const Band kBands[] = {{2010, "safe2010.scene"}, {2002, "safe2002.scene"}, {1995, "safe1995.scene"},
                                  {1987, "safe1987.scene"}, {1980, "safe1980.scene"}, {1968, "safe1968.scene"},
                                  {1960, "safe1960.scene"}, {1950, "safe1950.scene"}, {1940, "safe1940.scene"},
                                  {1930, "safe1930.scene"}, {1922, "safe1922.scene"}, {1915, "safe1915.scene"},
                                  {1910, "safe1910.scene"}};
    // Stays in place for years before 1910, which match no band.
    std::string file = "1900safe.scene";
    for (const Band& b : kBands)
        if (year >= b.from) {
            file = b.file;
            break;
        }
    return (lowDetail ? "ld_" : "") + file;
}

bool acceptNumbersOnly(char32_t c) { return c >= U'0' && c <= U'9'; }

std::int64_t parseAmount(const std::string& text) { return leadingDigits(text); }

std::string grouped(std::int64_t value) { return addThousandsSeparators(longLongToString(value)); }

PointerPlace scalePointer(int x, int y, double mouseSpeed, float width, float height) {
    const float f = static_cast<float>(1.0 + 1.25 * mouseSpeed);
    PointerPlace p;
    const float sx = static_cast<float>(x) * f, sy = static_cast<float>(y) * f;
    p.x = static_cast<int>(sx);
    p.y = static_cast<int>(sy);
    // At the edge the kept place is set back in unscaled units, so the next move starts just
    // inside the screen. With width 1024 and a factor of 2, x 511 scales to 1022, past 1021, and
    // 509 is kept. The injected place itself is not clamped.
    p.keptX = sx >= width - 3 ? static_cast<int>(width / f - 3) : x;
    p.keptY = sy >= height - 3 ? static_cast<int>(height / f - 3) : y;
    return p;
}

ShapedLoan shapeLoan(const LoanRecord& offer, float a, float t) {
    ShapedLoan loan;
    // Single precision, as the labels and the booking share it: the amount shown is the amount lent.
    loan.amount = static_cast<std::int64_t>(static_cast<float>(offer.amount) * a);
    // The slider runs from 6 months to the offered term: 60 months at 0.5 gives 54 * 0.5 + 6 = 33.
    // The minimum of 1 also keeps the payment's division below from dividing by zero.
    loan.term = std::max(1, static_cast<int>(static_cast<float>(offer.term - 6) * t + 6.0f));
    const double f = static_cast<double>(offer.interest);
    // Both sliders raise the factor: an offer of 1.2 runs from 1.164 with both at 0 to about 1.325
    // with both at 1.
    loan.interest = static_cast<float>(f * 0.052 * a + f * 0.97 + f * 0.082 * t);
    if (loan.interest < 1.01f) loan.interest = 1.01f;
    loan.monthlyPayment = static_cast<std::int64_t>(static_cast<float>(loan.amount) * loan.interest /
                                                     static_cast<float>(loan.term));
    return loan;
}

BondTerms bondTerms(const BondRecord& offer, float f, float m) {
    BondTerms b;
    // Whole thousandths of the slider times whole thousands of the offer: 0.5 of 2,500,000 is 500
    // * 2500 = 1,250,000. An offer under 1,000 gives 0, as does a slider under a thousandth, and
    // the next line lifts it to 1,000.
    b.amount = static_cast<std::int64_t>(static_cast<int>(f * 1000.0f)) * (offer.amount / 1000);
    if (b.amount == 0) b.amount = 1000;
    b.years = static_cast<int>(static_cast<float>(offer.maturity - 1) * m + 1.0f);
    const float m2 = m * m, f2 = f * f;
    // Maturity weighs twice as much as funds, both squared; at full sliders they add 0.1 to the
    // rate, at half only 0.025.
    b.couponRate = offer.couponRate + static_cast<float>((2.0 * m2 + f2) / 30.0);
    // Single precision, as the label and the booking share it: the payout shown is the payout booked.
    b.couponPayout = static_cast<std::int64_t>(static_cast<float>(b.amount) * b.couponRate);
    return b;
}

double cashInterestFraction(float globalRate) { return static_cast<double>(globalRate) / 20.0 / 18.0 / 100.0; }

float priceAfterBuying(float price, std::int64_t shares, std::int64_t total) {
    // Taking at least 1 as the total avoids a division by zero. Buying 500 of 1,000 shares at 30
    // gives 30 + 0.5 * 10 = 35.
    const float share = static_cast<float>(shares) / static_cast<float>(std::max<std::int64_t>(1, total));
    return static_cast<float>(price + static_cast<double>(share) * (static_cast<double>(price) / 3.0));
}

float priceAfterSelling(float price, float position, std::int64_t held, std::int64_t total) {
    const float share = position * static_cast<float>(held) / static_cast<float>(std::max<std::int64_t>(1, total));
    return static_cast<float>(price - static_cast<double>(share) * (static_cast<double>(price) / 3.0));
}

std::int64_t tradeTotal(std::int64_t shares, float price) {
    // As the game data charges a trade: the product in single precision.
    return static_cast<std::int64_t>(static_cast<float>(shares) * price);
}

float dividendPerShare(float eps, float position) {
    const double p = position;
    // Zero or negative earnings take the fixed 0.05 branch, so a payout is still possible.
    return static_cast<float>(eps > 0 ? p * (static_cast<double>(eps) * 0.75) : p * 0.05);
}

float roundedDividend(float dividend) {
    // As the player reads it: the two-decimal text taken back as the number.
    return std::stof(fmt::format("{0:.2f}", dividend));
}

std::int64_t dividendPayout(std::int64_t paidShares, float dividend) {
    return static_cast<std::int64_t>(static_cast<float>(paidShares) * dividend);
}

// The float 0.6f widens to slightly more than the double 0.6, so that position already warns.
bool dividendNeedsWarning(bool locked, float position) { return !locked || static_cast<double>(position) > 0.6; }

int takeoverCoolDownMonths(std::int64_t cost, int year) {
    const double y = year - 1899;
    // The divisor grows with the year, so the same cost weighs less later: 500 million in 1909
    // gives 500 / 50 + 6 = 16 months. The year must be after 1899 for a positive divisor.
    const int months = static_cast<int>(static_cast<double>(cost) / ((y * 0.1 + 1.0) * 2500000.0 * y) + 6.0);
    return std::min(60, months);
}

int boardMoraleWord(int morale) {
    // Bounds are exclusive: a morale of exactly 80 falls to the next word.
    if (morale > 80) return 2428;
    if (morale > 60) return 2429;
    if (morale > 40) return 14544;
    if (morale > 20) return 2432;
    return 14542;
}

std::string priceMoveImage(float change) {
    // Must come first: comparisons with NaN are false, so it would otherwise end as the equal
    // picture. The change is a ratio, with 1 meaning no move.
    if (std::isnan(change)) return std::string();
    if (change > 1.0f) return "greenuparrow.dds";
    if (change < 1.0f) return "reddownarrow.dds";
    return "blueequal.dds";
}

std::int64_t newMarqueCost(float yearFactor, std::int64_t rows) {
    return static_cast<std::int64_t>(yearFactor * 1000000.0f * static_cast<float>(rows));
}

std::int64_t spinoffFunds(float position, std::int64_t cash, std::int64_t value) {
    return static_cast<std::int64_t>(position * (static_cast<double>(cash) * 0.5) + static_cast<double>(value));
}

std::int64_t restructuringCost(int year, float yearFactor, bool rename, bool newLogo, bool move, float moveFactor) {
    const float years = static_cast<float>(year - 1899);
    std::int64_t cost = 0;
    // Each step adds in single precision and is cut to whole money, as the cost has always been.
    auto add = [&](float step) { cost = static_cast<std::int64_t>(step + static_cast<float>(cost)); };
    if (rename) add(yearFactor * 5000.0f * years);
    if (newLogo) add(yearFactor * 5000.0f * years);
    if (move) add(moveFactor * 5000.0f * yearFactor * years);
    return cost;
}

}  // namespace finance
