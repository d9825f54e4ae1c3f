/*
 * Holds the tables of ready-made choices for skills, image, behaviour, aggression and finances,
 * and turns a finance choice and a founding year into funds, loans and credit. quickFinances takes
 * a row by its index, grows the base amount by the yearly rate through powInt, and brings the
 * result to a whole 64-bit number. The loans are then a share of those funds. The tables are
 * constant and the functions keep no state, so calls may come in any order.
 */
#include "model/AIPresets.h"

#include <cmath>
#include <limits>

// Raises by repeated squaring: for n = 5 (binary 101) it multiplies x and x^4 into the result and
// passes over x^2. An exponent of 0 gives 1.
double powInt(double x, int n) {
    // Negating as unsigned also works for the smallest int, whose positive counterpart does not
    // fit in an int.
    unsigned b = n < 0 ? 0u - unsigned(n) : unsigned(n);
    double result = 1.0, square = x;
    for (;;) {
        if (b & 1u) result *= square;
        if (b < 2) break;
        b >>= 1;
        square *= square;
    }
    return n < 0 ? 1.0 / result : result;
}

const QuickChoice kQuickSkills[8] = {{"Superior", 90}, {"Extremely Advanced", 75}, {"Advanced", 60},
                                     {"Average", 45},  {"Slightly Behind", 35},    {"Talentless", 20},
                                     {"Startup", 10},  {"Bored 12 Year Old Kids...", 1}};
const QuickChoice kQuickDesignSkills[9] = {{"Superior", 90},        {"Extremely Advanced", 75},
                                           {"Advanced", 60},        {"Average", 45},
                                           {"Below Average", 30},   {"Slightly Behind", 20},
                                           {"Behind", 10},          {"Qarn GUI Designer's Skills", 5},
                                           {"Gloomcrest Skills", 1}};
const QuickChoice kQuickImage[7] = {{"Adored", 90},  {"Loved", 75}, {"Pleased", 50},          {"Neutral", 40},
                                    {"Unknown/Disliked", 25}, {"Hated", 10}, {"Scum of the Earth", 1}};

const QuickBehaviour kQuickBehaviours[13] = {
    {"Generic Manufacturer", true, {0.35, 0.35, 0.35, 0.35, 0.35, 0.35, 0.35, 0.35}},
    {"Upper Class Generic", true, {0.5, 0.5, 0.8, 0.8, 0.2, 0.7, 0.6, 0.7}},
    {"Lower Class Generic", true, {0.1, 0.1, 0.1, 0.3, 0.7, 0.2, 0.3, 0.4}},
    {"Performance Generic", true, {0.8, 0.6, 0.3, 0.3, 0.2, 0.8, 0.3, 0.3}},
    {"Truck Company", false, {0.5, 0.1, 0.1, 0.2, 0.2, 1.0, 1.0, 0.7}},
    {"Performance Company", false, {0.7, 0.7, 0.3, 0.3, 0.2, 0.6, 0.3, 0.5}},
    {"Ultra Rich High Performance", false, {1.0, 0.8, 0.3, 0.1, 0.1, 1.0, 0.1, 0.1}},
    {"Fun Handling", false, {0.5, 1.0, 0.1, 0.1, 0.3, 0.3, 0.1, 0.2}},
    {"Luxury Company", false, {0.4, 0.4, 1.0, 0.8, 0.3, 0.6, 0.7, 0.7}},
    {"Economic Company", false, {0.3, 0.3, 0.1, 0.4, 0.8, 0.3, 0.4, 0.3}},
    {"Micro Car Company", false, {0.05, 0.1, 0.05, 0.05, 0.8, 0.05, 0.05, 0.5}},
    {"Safety First", false, {0.2, 0.6, 0.4, 1.0, 0.3, 0.3, 0.6, 0.8}},
    {"Green", false, {0.1, 0.4, 0.4, 0.6, 1.0, 0.1, 0.5, 0.5}},
};

const QuickAggression kQuickAggressions[8] = {
    {"Passive", {0.2, 0.25, 0.2, 0.2, 0.4, 0.4, 0.2, 0.2, 0.5, 0.5, 0.5}},
    {"Average", {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.4, 0.5, 0.5}},
    {"Aggressive", {0.8, 0.8, 0.8, 0.8, 0.3, 0.3, 0.8, 0.8, 0.3, 0.2, 0.8}},
    {"Aggressive Expansion", {0.4, 0.6, 0.8, 0.4, 0.3, 0.3, 0.3, 1.0, 0.1, 0.3, 0.3}},
    {"Aggressive Costs", {0.2, 0.4, 0.3, 0.4, 0.9, 0.3, 0.6, 0.3, 0.5, 0.7, 0.1}},
    {"Best Quality", {0.6, 0.3, 0.3, 0.3, 0.1, 0.9, 0.6, 0.3, 0.3, 0.4, 0.05}},
    {"Look for Profits", {0.4, 0.7, 0.3, 0.6, 0.5, 0.4, 0.8, 0.4, 0.05, 0.8, 0.3}},
    {"Close to Home.", {0.4, 0.4, 0.6, 0.3, 0.4, 0.3, 0.4, 0.7, 0.9, 0.4, 0.4}},
};

// quickFinances picks rows by position, so reordering them changes what a choice number means.
const QuickFinance kQuickFinances[9] = {
    {"Giant", 500000, 1.05, 0, 9},          {"Huge", 400000, 1.05, 0, 9},
    {"Large", 300000, 1.05, 0, 9},          {"Medium", 200000, 1.045, 0, 8},
    {"Small", 100000, 1.045, 0, 7},         {"Tiny", 100000, 1.04, 0, 7},
    {"Huge In Debt", 400000, 1.05, 0.8, 7}, {"Medium In Debt", 200000, 1.045, 0.7, 6},
    {"Tiny In Debt", 100000, 1.04, 0.6, 5},
};

namespace {
// Truncated toward zero; beyond the 64-bit range the nearest bound, never undefined.
qint64 whole(double v) {
    // The test is negated so that NaN, which fails every comparison, also ends here and gives the
    // upper bound.
    if (!(v < 9.2233720368547748e18)) return std::numeric_limits<qint64>::max();
    if (!(v > -9.2233720368547748e18)) return std::numeric_limits<qint64>::min();
    return qint64(v);
}
}  // namespace

// The choice must be 0 to 8, as it is not checked. Years before 1850 give a negative exponent and
// so less than the base amount.
Finances quickFinances(int choice, int foundingYear) {
    const QuickFinance& q = kQuickFinances[choice];
    Finances f;
    f.funds = whole(powInt(q.rate, foundingYear - 1850) * q.base);
    // Taken from the truncated funds: "Huge In Debt" founded in 1851 has 400000 x 1.05 = 420000 in
    // funds and 420000 x 0.8 = 336000 in loans.
    f.loans = q.loansFactor > 0 ? whole(double(f.funds) * q.loansFactor) : 0;
    f.credit = q.credit;
    return f;
}
