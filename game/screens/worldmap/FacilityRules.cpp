/*
 * Computes the figures shown and charged for factories, branches and production: cost, time,
 * output, staff and star images. estimateFactory and estimateBranch each turn one set of inputs
 * into a full estimate, and FactoryEstimateTotals adds up factory estimates for several cities.
 * The production functions share innerTerm, so capacity, the search for a wanted amount and the
 * staff count follow the same rule. Nothing is kept between calls. Many steps cut to whole numbers
 * on the way, so the order of the arithmetic is part of the result.
 */
#include "screens/worldmap/FacilityRules.h"

#include <algorithm>
#include <cmath>

#include "base/FastPow.h"

namespace worldmap {

// Compound growth counted from 1899, so 1900 gives the base itself. Frozen games use the exponent
// 121, which is what the year 2020 gives.
float factoryYearFactor(float base, int year, bool frozen) {
    return fastPow(base, static_cast<float>(frozen ? 121 : year - 1899));
}

// Each block feeds the next: quality sets the rating, the rating the months, the lines the units
// and the cost, and the cost less subsidy the monthly cost. Moving a block up would make it read
// values not yet worked out.
FactoryEstimate estimateFactory(const FactoryInputs& in) {
    FactoryEstimate e;
    const float p = in.p, t = in.t, K = in.sizeAdjust, inf = in.infrastructure, res = in.resources;
    auto yf = [&](float base) { return factoryYearFactor(base, in.year, in.frozen); };
    const float monthlyCostYF = yf(1.002f), skillLinesYF = yf(1.005f), buildTimeYF = yf(1.01f),
                linesYF = yf(1.015f), siteCostYF = yf(1.018f), outputYF = yf(1.019f), lineCostYF = yf(1.03f),
                baseCostYF = yf(1.04f);

    // Quality and overall rating.
    float q = 1;
    // A city without resources keeps quality 1. Otherwise, with resources at their maximum,
    // manufacturing 500, infrastructure 50 and t 0.5, it is (500 + 250 + 950) / 2500 * 100 = 68,
    // capped at 100.
    if (res != 0) q = std::min(100.0f, (res / in.maxResources * in.manufacturing + (inf * 5 + t * 1900)) / 2500 * 100);
    e.quality = q;
    // With quality 68 and p 0.5 this is (204 + 100) / 5 + 1 = 61.8, which factoryRatingImage shows
    // as three stars. Quality 100 and p 1 reach 101.
    e.rating = static_cast<float>((3 * q + 200 * p) / 5.0 + 1.0);
    const float S = e.rating;

    // Lines.
    const double sum = (static_cast<double>(p * 100 * 17 / 100) + 3.0 * K) * linesYF + 3.0 * skillLinesYF * in.skill;
    // The value is cut to a whole number at each of the three steps. A sum of 23.7 with K 1 and p
    // 0.5 becomes 23, 23 and then 12.5, so 12 lines; the added 1 gives even the smallest factory a
    // line.
    const int a = static_cast<int>(sum);
    const int b = static_cast<int>(static_cast<float>(a) * K);
    e.lines = static_cast<int>(static_cast<float>(b) * p + 1);
    // The same sum at p = 1 without the cuts. The ratio below measures the lines against it and
    // lengthens the building time accordingly.
    e.fullLines = ((3 * K + 17) * linesYF + 3 * skillLinesYF * in.skill) * K;
    const float r = e.fullLines != 0 ? static_cast<float>(e.lines) / e.fullLines : 0;
    const int L = e.lines;

    // Months and finish date.
    const float power = fastPow(5, static_cast<float>(t / 1.3 + 1));
    if (inf == 0 && !in.district) {
        e.months = static_cast<int>((power * (5000.0 * S / 100 + res) + buildTimeYF * 12 * r) * in.timeFactor);
    } else {
        // A district without infrastructure counts as infrastructure 1 here, giving 50. The single
        // city above uses 5000, a hundred times that, so the same zero takes far longer to build
        // on.
        const float A = inf == 0 ? 50.0f : 50 / inf;
        e.months = static_cast<int>((power * (A * S / 100 + res) + buildTimeYF * 12 * r) * in.timeFactor);
    }
    e.finishYear = in.year + e.months / 12;
    e.finishMonth = in.month + e.months % 12;
    // Twelve months at most are carried here, as whole years were added above. October 2020 plus
    // 27 months gives 2022 and month 13, which becomes month 1 of 2023.
    if (e.finishMonth > 12) {
        e.finishMonth -= 12;
        ++e.finishYear;
    }

    // Units per month.
    float y = static_cast<float>(q / 30.0);
    // Quality below about 10 or above about 50 no longer changes this factor, though it still
    // counts through the squared term in the units.
    y = std::clamp(y, 0.33f, 1.67f);
    const float c = 25 * y * in.outsourcing * outputYF;
    // The frozen form is the dated one with 2020 put in: the divisor is 1 and 2 * 2020 - 3798 is
    // 242.
    if (!in.frozen)
        e.units = static_cast<std::int64_t>(
            ((q * q) / static_cast<float>(2021 - in.year) + c + static_cast<float>(2 * in.year - 3798)) * L + 1);
    else
        e.units = static_cast<std::int64_t>((c + q * q + 242) * L + 1);

    // Build cost.
    const float w = in.frozen ? 5.0416665f : static_cast<float>((in.year - 1899) / 24.0);
    // The base is 2 at infrastructure 29 and 1 at 59, so better cities get cheaper as the exponent
    // rises with the years. Zero and negative infrastructure both give 60.
    const float F = fastPow(inf >= 0 ? static_cast<float>(60.0 / (inf + 1)) : 60.0f, w) *
                    (siteCostYF * 1000);
    const float P = fastPow(0.985f, static_cast<float>(L)) * 50000 + (lineCostYF * 40000 + baseCostYF * 175000);
    // Land: with no infrastructure the quotient by inf / 30 has no value; such a city is
    // priced as one of the lowest infrastructure (the form of a negative value), whose land
    // term is worked out in double. The sum is single precision in both forms.
    float X;
    if (inf > 0) {
        const float D = static_cast<float>(in.capita) / (inf / 30) * res * static_cast<float>(in.capita / 10);
        X = F + P + D;
    } else {
        const double D = static_cast<double>(in.capita) / 0.03 * res * static_cast<double>(in.capita / 10);
        X = F + P + static_cast<float>(D);
    }
    // With X 100000 and 12 lines this is 1500000; t 0.5 then adds a quarter, making 1875000.
    const auto C1 = static_cast<std::uint64_t>(static_cast<double>(X) * (L * 1.25));
    const auto C2 = static_cast<std::uint64_t>(static_cast<double>(C1) * 0.5 * t + static_cast<double>(C1));
    std::uint64_t C = C2;
    // Both difficulty cases start from C2, so at most one applies, and other difficulties keep the
    // plain cost. 1875000 becomes 1388889 at difficulty 0 and 2062501 at difficulty 2.
    if (in.difficulty == 0) C = static_cast<std::uint64_t>(static_cast<double>(C2) / 1.35 + 1);
    if (in.difficulty == 2) C = static_cast<std::uint64_t>(static_cast<double>(C2) * 1.1 + 1);
    e.cost = C;

    // Subsidy.
    const double E = static_cast<double>(static_cast<float>(in.lobbyFunds)), H = in.lobbyCost;
    // At most a tenth of the cost is refunded, and zero lobby cost means none, which also avoids
    // the division. Funds of 50 against a lobby cost of 200 give a quarter of that tenth, so 46875
    // of 1875000.
    if (H == 0) e.subsidy = 0;
    else if (E > H) e.subsidy = static_cast<std::int64_t>(static_cast<double>(C) * 0.1);
    else e.subsidy = static_cast<std::int64_t>(E / H * 0.1 * static_cast<double>(C));
    e.net = static_cast<std::int64_t>(C) - e.subsidy;

    // Monthly cost and the shown cost.
    const auto M0 = static_cast<std::int64_t>(static_cast<double>(fastPow(t + 1, 1.01f)) *
                                              (static_cast<double>(e.net) * 0.01 * monthlyCostYF));
    e.monthly = M0;
    // The net cost already carries the difficulty, so it acts on the monthly cost a second time
    // here.
    if (in.difficulty == 0) e.monthly = static_cast<std::int64_t>(static_cast<double>(M0) / 1.25 + 1);
    if (in.difficulty == 2) e.monthly = static_cast<std::int64_t>(static_cast<double>(M0) * 1.1 + 1);
    // The cost factor touches only the displayed amount; net and monthly cost are left without it.
    e.shown = static_cast<std::int64_t>(static_cast<float>(e.net) * in.costFactor);
    return e;
}

// Amounts add up, but the finish date is the latest of all, since the whole order is done when its
// last factory is. Year and month are compared as one count of months, so January 2023 (24277) is
// later than December 2022 (24276).
void FactoryEstimateTotals::add(const FactoryEstimate& e) {
    shown += e.shown;
    monthly += e.monthly;
    subsidy += e.subsidy;
    units += e.units;
    lines += e.lines;
    if (e.finishYear * 12 + e.finishMonth > finishYear * 12 + finishMonth) {
        finishYear = e.finishYear;
        finishMonth = e.finishMonth;
    }
}

// A tenth is always due and the rest follows n. Monthly cost 1000 with L 8 and n 3 gives 100 + 900
// * 6 / 10 = 640.
std::int64_t factoryBuildIdleCost(std::int64_t monthly, int L, int n) {
    const auto M = static_cast<double>(monthly);
    return static_cast<std::int64_t>(M * 0.1 + (M - M * 0.1) * (2.0 * n) / (L + 2));
}

// Unlike the build cost this has no fixed part, so n 0 costs nothing. The same 1000, 8 and 3 give
// 0.6 * 1180 = 708.
std::int64_t factoryResizeIdleCost(std::int64_t monthly, int L, int n) {
    const auto M = static_cast<double>(monthly);
    return static_cast<std::int64_t>(2.0 * n / (L + 2) * (M + M * 0.18));
}

// The upper limits are exclusive and those from 45 down to 25 inclusive: exactly 65 is still three
// stars, while exactly 45 is already two and a half.
std::string factoryRatingImage(float S) {
    if (S > 95) return "5stars.dds";
    if (S > 85) return "4hstars.dds";
    if (S > 75) return "4stars.dds";
    if (S > 65) return "3hstars.dds";
    if (S > 55) return "3stars.dds";
    if (S >= 45) return "2hstars.dds";
    if (S >= 35) return "2stars.dds";
    if (S >= 25) return "1hstars.dds";
    if (S > 5) return "1stars.dds";
    return "hstars.dds";
}

// Works on a scale of 0 to 1 and has no one-star step, so 0.2 shows half a star where a factory
// rating of 20 shows one.
std::string branchRatingImage(float r) {
    if (r > 0.95f) return "5stars.dds";
    if (r > 0.85f) return "4hstars.dds";
    if (r > 0.75f) return "4stars.dds";
    if (r > 0.65f) return "3hstars.dds";
    if (r > 0.55f) return "3stars.dds";
    if (r >= 0.45f) return "2hstars.dds";
    if (r >= 0.35f) return "2stars.dds";
    if (r >= 0.25f) return "1hstars.dds";
    return "hstars.dds";
}

// Makes one scroll step one line: 1 to 21 lines gives 1 / 20. The tiny addition keeps rounding
// from leaving the last step just short of the end. Equal limits and spans over 99 use a fixed
// step.
float linesScrollStep(int minLines, int maxLines) {
    const int d = maxLines - minLines;
    if (d == 0 || d > 99) return 0.05f;
    return static_cast<float>(1.0 / static_cast<float>(d) + 0.0000005);
}

float usableDealerAdjust(float adjust) { return adjust > 0 ? adjust : 1.0f; }

BranchEstimate estimateBranch(const BranchInputs& in) {
    BranchEstimate e;
    const float pD = in.pD, pS = in.pS, INF = in.infrastructure, SKILL = in.skill;
    const float ADJ = usableDealerAdjust(in.adjust);
    const int n = in.frozen ? 121 : in.year - 1899;
    // The rates are powers of two per year, so 0.0702827 doubles a cost about every 14 years.
    auto Y = [&](float rate) { return fastPow2(rate * static_cast<float>(n)); };
    // Two mirrored weightings: pS 0.9 and pD 0.3 give a focus of 0.7 and a personnel value of 0.5.
    e.focus = static_cast<float>((2 * pS + pD) / 3.0);
    e.personnel = static_cast<float>((2 * pD + pS) / 3.0);
    e.dealerRating = (INF * SKILL + 30000 * pD) / 40000;
    e.salesRating = (100 * e.personnel + 200 * pS + SKILL) / 400;
    const float K = INF == 0 ? 50.0f : 50 / INF;
    // Widened before multiplying, so that the product is formed in 64 bits.
    const std::int64_t landTerm = static_cast<std::int64_t>(n) * 50 * in.capita;
    std::int64_t C0 = static_cast<std::int64_t>((Y(0.0702827f) * 15000 * K + static_cast<float>(landTerm)) / 11);
    std::int64_t M0 = static_cast<std::int64_t>(Y(0.042565107f) * 2500 * e.salesRating +
                                                Y(0.05648899f) * 3000 * e.dealerRating +
                                                Y(0.049547434f) * 10000 * e.personnel +
                                                ((100 - INF) / 100) * (Y(0.035557628f) * 5000));
    if (in.dynamicCosts) {
        // Population scales the cost but never below nine tenths. With a growth factor of 2, a
        // million people give 0.5 + 0.9 = 1.4 here, while the five times larger reference below
        // gives 1.0 for the monthly cost.
        C0 = static_cast<std::int64_t>((in.population / (Y(0.01717329f) * 1000000.0) + 0.9) * static_cast<double>(C0));
        M0 = static_cast<std::int64_t>((in.population / (Y(0.014325619f) * 5000000.0) + 0.9) * static_cast<double>(M0));
    }
    e.constructionCost = static_cast<std::int64_t>(static_cast<float>(C0) * ADJ);
    e.monthlyCost = static_cast<std::int64_t>(static_cast<float>(M0) * ADJ);
    const float nf = static_cast<float>(n);
    const int B = static_cast<int>(3 * nf * pD + static_cast<float>(n / 2 + 5) + 2 * nf * pS);
    e.employees = static_cast<int>(static_cast<float>(B) * ADJ) + static_cast<int>(e.monthlyCost / 5000);
    const int Bb = static_cast<int>(3.0 * n * pD + (n / 1.2 + 5) + 2.0 * n * pS);
    e.buildEmployees = static_cast<int>(static_cast<float>(Bb) * ADJ) + static_cast<int>(e.monthlyCost / 5000);
    // The population part is divided by ADJ and the result multiplied by it below, so a higher ADJ
    // mainly raises the fixed 10. The multiplier stops at 3.
    const int D0 = static_cast<int>(in.population /
                                        (static_cast<double>(fasterPow(1.004f, static_cast<float>(in.year - 1899))) *
                                         1000000.0 * ADJ) *
                                        (INF / 3.5 + 22) +
                                    10);
    e.dealers = ADJ > 3 ? 3 * D0 : static_cast<int>(static_cast<float>(D0) * ADJ);
    return e;
}

namespace {

struct Inner {
    float I;
    bool fixed;
};

Inner innerTerm(const ProductionInputs& in) {
    const int T = in.toolingYear;
    // Keeps the division below defined. With so small a requirement, ordinary quality values end
    // at the upper limit of 1.67.
    float R = in.requirement == 0 ? 0.1f : in.requirement;
    float q = static_cast<float>(in.qualityValue) / R;
    if (q < 0.33f) q = 0.33f;
    else if (q > 1.67f) q = 1.67f;
    // Tooling from before 1950 yields less: 4 for 1924 and 5 from 1949 on, so there is no jump at
    // the boundary.
    const float m = T >= 1950 ? 5.0f : 5 - 0.0016f * static_cast<float>((T - 1949) * (T - 1949));
    const float u = in.outsourcing;
    // 2026 takes the fixed form as well, because the dated one divides by 2026 - T. The constants
    // 121, 6 and 242 are what T = 2020 would give.
    const bool fixed = in.frozen || T == 2026;
    if (fixed) {
        const float g = fastPow(1.01f, 121);
        return {g * (q * 25 * u * m) + static_cast<float>(in.speedValue * in.efficiencyValue / 6) + 242, true};
    }
    const float g = fastPow(1.01f, static_cast<float>(T - 1899));
    return {g * (q * 25 * u * m) + static_cast<float>(in.speedValue * in.efficiencyValue / (2026 - T)) +
                static_cast<float>(2 * (T - 1899)),
            false};
}

}  // namespace

float productionOutput(const ProductionInputs& in, float p, int n) {
    const Inner inner = innerTerm(in);
    // The added 1 lets each line make one unit even at speed 0.
    return (p * inner.I + 1) * static_cast<float>(n);
}

int productionCapacity(const ProductionInputs& in, float p, int n) { return static_cast<int>(productionOutput(in, p, n)); }

namespace {

// One step of the search towards the wanted amount: coarse while far off (for amounts of 11
// and more), then finer.
float stepSpeed(float speed, std::int64_t e, std::int64_t wanted) {
    double d = 0;
    // The fivefold test has to precede the twofold one, which it implies. For 1000 wanted, 150
    // steps up by 0.01, 400 by 0.001 and 900 by 0.0001; amounts above the target mirror this
    // downwards.
    if (5 * e < wanted && e >= 11) d = 0.01;
    else if (2 * e < wanted && e >= 11) d = 0.001;
    else if (e < wanted) d = 0.0001;
    else if (e > 5 * wanted && e >= 11) d = -0.01;
    else if (e > 2 * wanted && e >= 11) d = -0.001;
    else if (e > wanted) d = -0.0001;
    return static_cast<float>(static_cast<double>(speed) + d);
}

}  // namespace

// Setting the requirement to the quality gives innerTerm a ratio of 1 instead of the 1.67 a zero
// requirement usually leads to. Quality 0 is raised to 1 first so that the requirement does not
// stay zero. The caller's inputs are not changed.
ProductionInputs atOwnQualityWithoutRequirement(const ProductionInputs& given) {
    ProductionInputs in = given;
    if (in.requirement == 0) {
        if (in.qualityValue == 0) in.qualityValue = 1;
        in.requirement = static_cast<float>(in.qualityValue);
    }
    return in;
}

ProductionFit fitProductionAmount(const ProductionInputs& given, int t, float share, float speed, std::int64_t wanted) {
    ProductionFit fit;
    // Here a vehicle without a requirement is made at the factory's own quality (a ratio of 1).
    const ProductionInputs in = atOwnQualityWithoutRequirement(given);
    const Inner inner = innerTerm(in);
    // The capacity with all t lines at full speed, the upper bound for any wanted amount.
    fit.most = static_cast<int>((inner.I + 1) * static_cast<float>(t));
    if (wanted <= 0) {
        fit.moved = true;
        return fit;
    }
    if (wanted > fit.most) {
        fit.moved = fit.capped = true;
        fit.share = fit.speed = 1;
        return fit;
    }
    const int n = static_cast<int>(share * static_cast<float>(t));
    // The present settings already give exactly this amount, so they are left alone and the result
    // is not marked as moved.
    if (t == 0 || productionCapacity(in, speed, n) == wanted) return fit;
    constexpr int kSteps = 20000;
    fit.moved = true;
    fit.share = share;
    // The speed on the present lines, while it stays in the band a line runs well in.
    float p = speed;
    std::int64_t e = -1;
    for (int i = 0; i < kSteps; ++i) {
        e = productionCapacity(in, p, n);
        if (e == wanted) break;
        p = stepSpeed(p, e, wanted);
        // Tested after the step, so a speed that leaves the band of 0.3 to 0.75 goes on to the
        // search by lines, with e still holding a miss.
        if (p > 0.75f || p < 0.3f) break;
    }
    if (e == wanted) {
        fit.speed = p;
        return fit;
    }
    // Otherwise line by line from one, taking another line whenever the speed runs high.
    const float tf = static_cast<float>(t);
    float s = 1 / tf;
    p = 0;
    for (int i = 0; i < kSteps; ++i) {
        // Turns the share back into a line count: with 8 lines in all, a share of 0.375 is 3
        // lines.
        const int k = static_cast<int>(std::ceil(tf * s));
        e = productionCapacity(in, p, k);
        if (e == wanted) break;
        p = stepSpeed(p, e, wanted);
        // Once all the lines are in use the speed may climb past 0.75, which large amounts need.
        if (p > 0.75f && k + 1 <= t) s = static_cast<float>(k + 1) / tf;
    }
    // If the steps run out without an exact hit, the last share and speed reached are returned.
    fit.share = s;
    fit.speed = p;
    return fit;
}

int productionStaff(const ProductionInputs& in, float p, int n, int amount) {
    const Inner inner = innerTerm(in);
    const int T = in.toolingYear;
    double P;
    float f;
    if (inner.fixed) {
        // Matches the dated form for T = 2020: a is 1, so the cubic gives 21.3250787, and 2020 -
        // 1898.5 is 121.5.
        P = 21.3250787;
        f = fasterPow(121.5f, -0.8f);
    } else {
        const double a = 2021 - T;
        P = 20 + 1.339 * a - 0.014 * a * a + 0.0000787 * a * a * a;
        f = fasterPow(static_cast<float>(T - 1898.5), -0.8f);
    }
    const int share = in.difficultyDivisor != 0 ? amount / in.difficultyDivisor : amount;
    // The 0.1 keeps a crew on the lines even at speed 0; the second part grows with the amount
    // made.
    const auto W = static_cast<int>((p + 0.1) * n * P + static_cast<double>(f) * 15 * share);
    const auto staff = static_cast<int>(static_cast<float>(W) * in.outsourcing);
    return staff < 1 ? 0 : staff;
}

// Accepts digits with at most one point and drops the fraction, so "12.75" gives 12 and ".5" gives
// 0. Signs, blanks and commas are refused, as is text without a digit; "out" is written only on
// success.
bool parseAmount(const std::string& text, std::int64_t& out) {
    std::int64_t v = 0;
    int digits = 0, points = 0;
    bool fraction = false;
    for (char c : text) {
        if (c == '.') {
            if (++points > 1) return false;
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        ++digits;
        if (fraction) continue;
        // Fifteen digits stay well inside 64 bits. Leading zeros count towards the limit, digits
        // after the point are not refused by it.
        if (digits > 15) return false;
        v = v * 10 + (c - '0');
    }
    if (digits == 0) return false;
    out = v;
    return true;
}

}  // namespace worldmap
