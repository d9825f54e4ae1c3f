/*
 * Turns a production line set-up into monthly figures, and searches for the bar positions that
 * give a wanted amount. termsOf derives the factors of the build formula from a LineSetUp;
 * monthlyBuild, staffNeed and wearEstimate combine them with lines and speed. The two amount
 * searches run the other way: they try positions, compare the resulting build with the wanted one
 * and step on. The remaining functions grade values into star pictures and read or format numbers.
 * No state is kept between calls.
 */
#include "screens/office/MegaManagerRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/FastPow.h"
#include "data/production/LineSpread.h"

namespace office {

namespace {

struct Terms {
    float R, T, O, P, N, K;
    bool frozen;
};

// R is quality over requirement, held to 0.33..1.67: quality 60 over 50 gives 1.2, and 100 over 50
// is cut to 1.67. The comparisons run in double while R stays a float, so results at the borders
// depend on the casts.
Terms termsOf(const LineSetUp& s, BuildPlace place) {
    Terms t{};
    const float manureq = s.manureq == 0 ? 0.1f : s.manureq;
    t.R = static_cast<float>(s.quality) / manureq;
    // A negative requirement makes the ratio zero or negative, which the next line would raise to
    // 0.33. Outside the lines slider it counts as an even 1 instead, so this must come before the
    // clamps.
    if (manureq < 0 && place != BuildPlace::LinesSlider) t.R = 1;
    if (static_cast<double>(t.R) < 0.33) t.R = 0.33f;
    if (static_cast<double>(t.R) > 1.67) t.R = 1.67f;
    const int Y = s.toolYear;
    if (Y <= 1949) {
        // The loss grows with the square of the years before 1949: 1939 gives 5 - 100 * 0.0016 =
        // 4.84, and 1900 gives about 1.16.
        const int d = (Y - 1949) * (Y - 1949);
        t.T = static_cast<float>(5 - d * 0.0016);
    } else {
        t.T = 5;
    }
    double o = s.chassisBoughtIn ? 1.1 : 1.0;
    if (s.engineBoughtIn) o = static_cast<float>(o) + 0.1;
    if (s.gearboxBoughtIn) o = static_cast<float>(o) + 0.1;
    t.O = static_cast<float>(o);
    // A game loaded past 2025 plays with the flag clear until the player plays on again:
    // tooling of 2026 on takes the frozen variant, as the normal one divides by zero there.
    t.frozen = s.frozen || Y >= 2026;
    // Both N divisions are whole-number ones and drop the rest: 50 * 60 = 3000 with tooling of
    // 2000 gives 3000 / 26 = 115.
    const int VE = s.speedValue * s.efficiency;
    if (t.frozen) {
        // The frozen constants equal the normal formulas at tooling year 2020: 2020 - 1899 = 121,
        // 2026 - 2020 = 6 and 2 * 2020 - 3798 = 242. A change to one branch needs the same change
        // in the other.
        t.P = fastPow(1.01f, 121.0f);
        t.N = static_cast<float>(VE / 6);
        t.K = 242;
    } else {
        t.P = fastPow(1.01f, static_cast<float>(Y - 1899));
        t.N = static_cast<float>(VE / (2026 - Y));
        t.K = static_cast<float>(2 * Y - 3798);
    }
    return t;
}

}  // namespace

int assignedLines(const LineSetUp& s) {
    return production::linesForShare(s.linesPosition, s.ownLines + s.freeLines);
}

std::int64_t monthlyBuild(const LineSetUp& s, BuildPlace place) {
    const Terms t = termsOf(s, place);
    const float L = static_cast<float>(assignedLines(s));
    float first = 0, middle = 0;
    switch (place) {
        case BuildPlace::LinesSlider:
            first = t.P * (((t.R * 25) * t.O) * t.T);
            middle = t.frozen ? t.N * t.R : t.N;
            break;
        case BuildPlace::SpeedSlider:
            first = t.P * (((t.R * 25) * t.O) * t.T);
            middle = t.N;
            break;
        case BuildPlace::Apply:
            // Here the quality ratio R weighs the N term, while the sliders weigh the first term
            // with it. The same set-up can therefore give another build when applied than while a
            // bar moves.
            first = t.P * ((t.O * 25) * t.T);
            middle = t.N * t.R;
            break;
    }
    // The 1 is added per line before the multiplication, so three lines at speed 0 still build 3 a
    // month, and no lines build 0.
    return static_cast<std::int64_t>((s.speed * (first + middle + t.K) + 1) * L);
}

int staffNeed(const LineSetUp& s, std::int64_t build, bool wholePowers) {
    const Terms t = termsOf(s, BuildPlace::Apply);
    // The added 0.1 keeps a staff need for assigned lines that stand at speed 0.
    const double W = (static_cast<double>(s.speed) + 0.1) * assignedLines(s);
    // The frozen age of 1 is again tooling year 2020, as are the 21.339 (1.339 + 20) and the 121.5
    // (2020 - 1898.5) below.
    const int age = t.frozen ? 1 : 2021 - s.toolYear;
    const double square = wholePowers ? static_cast<double>(age * age) : static_cast<double>(fastPow(static_cast<float>(age), 2));
    const double cube =
        wholePowers ? static_cast<double>(age * age * age) : static_cast<double>(fastPow(static_cast<float>(age), 3));
    const double G = t.frozen ? (21.339 - square * 0.014) + cube * 0.0000787
                              : ((age * 1.339 + 20) - square * 0.014) + cube * 0.0000787;
    const float H = t.frozen ? fasterPow(121.5f, -0.8f) * 15 : fasterPow(static_cast<float>(s.toolYear - 1898.5), -0.8f) * 15;
    // A divisor of 0 leaves the build undivided. Otherwise whole groups count: a build of 119 with
    // divisor 20 gives 5.
    const std::int64_t share = s.staffingDivisor != 0 ? build / s.staffingDivisor : build;
    const float buildShare = static_cast<float>(share) * H;
    const auto total = static_cast<std::int64_t>(W * G + static_cast<double>(buildShare));
    const auto m = static_cast<int>(static_cast<float>(total) * t.O);
    return m < 1 ? 0 : m;
}

WearEstimate wearEstimate(const LineSetUp& s, int lines, int overall, int maxOverall, int government, bool warContract,
                          int morale) {
    WearEstimate e;
    if (lines == 0) return e;
    const double ratio = maxOverall > 0 ? static_cast<double>(overall) / maxOverall : 0;
    const double w = maxOverall <= 0 ? 0.25 : ratio > 0.75 ? 1 : ratio < 0.25 ? 0.25 : ratio;
    // A government value below 0 gives weight 0, so the amount is 0 and no word follows. The tests
    // for government < 1 further down are thus reached with 0 alone.
    const double v = government == 0 ? 0.5 : government >= 1 ? 1 : 0;
    const Terms t = termsOf(s, BuildPlace::SpeedSlider);
    const float rate = t.P * (((t.R * 25) * t.O) * t.T) + t.N + t.K;
    // The lines come from the caller, not from the set-up's slider, and the fraction is kept until
    // both weights are applied.
    const float made = (s.speed * rate + 1) * static_cast<float>(lines);
    e.amount = static_cast<std::int64_t>(static_cast<double>(made) * w * v);
    if (e.amount == 0) return e;
    // The first match wins. Good condition without government backing but under a war contract
    // falls through to the morale test, as does a weight of exactly 0.75 with government at 1 or
    // more. With morale above 74 the word then stays 0 although an amount is set.
    if (w < 0.75 && government >= 1) e.word = 14953;
    else if (w > 0.75 && government < 1 && !warContract) e.word = 14952;
    else if (w <= 0.75 && government < 1) e.word = 14951;
    else if (morale <= 74) e.word = 10995;
    return e;
}

namespace {

// Index k stands for (k + 1) / 2 stars, so the rating functions must yield 0..9.
const char* const kStars[10] = {"hstars.dds",  "1stars.dds", "1hstars.dds", "2stars.dds", "2hstars.dds",
                                "3stars.dds",  "3hstars.dds", "4stars.dds", "4hstars.dds", "5stars.dds"};

}  // namespace

std::string growthStars(double popGrowth, double ecoGrowth) {
    const float v = static_cast<float>(popGrowth + ecoGrowth);
    // Every comparison with a NaN is false, so without this test it would be graded as half a
    // star.
    if (std::isnan(v)) return "";
    const double d = v;
    // Two growth factors near 1 are summed, hence limits just above 2: 1.02 + 1.03 = 2.05 gives
    // index 4, two and a half stars.
    int k = d > 2.1 ? 9 : d > 2.09 ? 8 : d > 2.08 ? 7 : d > 2.07 ? 6 : d > 2.06 ? 5 : d >= 2.045 ? 4 : d >= 2.03 ? 3
          : d >= 2.015 ? 2 : d > 2.01 ? 1 : 0;
    return kStars[k];
}

std::string levelStars(float v) {
    if (std::isnan(v)) return "";
    int k = v > 80 ? 9 : v > 70 ? 8 : v > 60 ? 7 : v > 50 ? 6 : v > 40 ? 5 : v >= 30 ? 4 : v >= 20 ? 3 : v >= 10 ? 2
          : v > 5 ? 1 : 0;
    return kStars[k];
}

std::string manuGrowthStars(float v) {
    if (std::isnan(v)) return "";
    const double d = v;
    int k = d > 1.04 ? 9 : d > 1.03 ? 8 : d > 1.02 ? 7 : d > 1.015 ? 6 : d > 1.011 ? 5 : d >= 1.007 ? 4
          : d >= 1.004 ? 3 : d >= 1.0015 ? 2 : v > 1 ? 1 : 0;
    return kStars[k];
}

std::string resourceStars(float v, bool fuel) {
    if (std::isnan(v)) return "";
    const double d = v;
    int k = v > 1.75f ? 9 : d > 1.65 ? 8 : v > 1.5f ? 7 : v > 1.25f ? 6 : d > 1.1 ? 5 : d >= 0.9 ? 4 : d >= 0.8 ? 3
          : d >= 0.7 ? 2 : d > 0.55 ? 1 : 0;
    // Fuel reads the scale backwards: 1.8 is index 9 and five stars for other resources, but index
    // 0 and half a star for fuel.
    return kStars[fuel ? 9 - k : k];
}

std::string taxText(float tax) {
    const float t = tax * 100 - 100;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(t));
    return buffer;
}

int pageCount(std::size_t entries) { return static_cast<int>(entries / kRowsPerPage + 1); }

bool parseTypedAmount(const std::string& text, std::int64_t max, std::int64_t& out) {
    // Eighteen digits fit a 64-bit integer, so the sum below cannot overflow. Leading zeros count
    // towards the limit, and out is left untouched on every refusal.
    if (text.empty() || text.size() > 18) return false;
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > max) return false;
    out = v;
    return true;
}

std::int64_t leadingSignedWhole(const std::string& text, std::int64_t cap) {
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    const std::int64_t v = leadingWhole(text.substr(i), cap);
    return negative ? -v : v;
}

std::int64_t leadingWhole(const std::string& text, std::int64_t cap) {
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // With cap 100, "1234" runs 1, 12, 100, 100.
        v = std::min<std::int64_t>(v * 10 + (c - '0'), cap);
    }
    return v;
}

int shippingDistance(float position) { return static_cast<int>(position * 20004 + 1); }

DistrictProduction districtProduction(const std::vector<LineSetUp>& factories, float linesPosition, float speed) {
    DistrictProduction d;
    std::vector<int> open;
    for (const LineSetUp& f : factories) {
        open.push_back(f.ownLines);
        d.capacity += f.ownLines;
    }
    d.lines = production::linesForShare(linesPosition, d.capacity);
    d.given = production::spreadLines(open, d.lines);
    for (size_t i = 0; i < factories.size(); ++i) {
        LineSetUp s = factories[i];
        // The factory's handed-out lines replace its open ones and the slider goes to full, so
        // monthlyBuild and staffNeed work with exactly that share.
        s.ownLines = d.given[i];
        s.freeLines = 0;
        s.linesPosition = 1;
        s.speed = speed;
        const std::int64_t build = monthlyBuild(s, BuildPlace::SpeedSlider);
        d.build.push_back(build);
        d.staff.push_back(staffNeed(s, build, true));
        d.total += build;
    }
    return d;
}

namespace {

// The trial speed's step towards the wanted amount: large while far below or above it.
double speedStep(std::int64_t c, std::int64_t wanted) {
    // For 1000 wanted, 150 steps by 0.01, 400 by 0.001 and 600 by 0.0001. Amounts up to 10 take
    // the finest step, as one vehicle more or less changes their ratio too much.
    if (c > 10 && 5 * c < wanted) return 0.01;
    if (c > 10 && 2 * c < wanted) return 0.001;
    if (c < wanted) return 0.0001;
    if (c > 10 && c > 5 * wanted) return -0.01;
    if (c > 10 && c > 2 * wanted) return -0.001;
    if (c > wanted) return -0.0001;
    return 0;
}

}  // namespace

FactoryBars factoryAmountSearch(const LineSetUp& setUp, std::int64_t wanted) {
    constexpr int kSteps = 20000;
    const int total = setUp.ownLines + setUp.freeLines;
    FactoryBars bars{setUp.linesPosition, setUp.speed, false};
    // Without any line the first share below would divide by zero, so the bars return as they
    // stand.
    if (total < 1) return bars;
    auto amount = [&](float linesPosition, float speed) {
        LineSetUp t = setUp;
        t.linesPosition = linesPosition, t.speed = speed;
        return monthlyBuild(t, BuildPlace::SpeedSlider);
    };
    float g = setUp.speed;
    for (int i = 0; i < kSteps; ++i) {
        const std::int64_t c = amount(setUp.linesPosition, g);
        if (c == wanted) return bars.speed = g, bars;
        g = static_cast<float>(static_cast<double>(g) + speedStep(c, wanted));
        if (g > 0.75f || g < 0.3f) break;
    }
    g = 0;
    float p = 1.0f / static_cast<float>(total);
    for (int i = 0; i < kSteps; ++i) {
        // The share is turned back into a whole line count: 0.5 of 4 lines is 2.
        const int k = static_cast<int>(std::ceil(static_cast<float>(total) * p));
        const std::int64_t c = amount(static_cast<float>(k) / static_cast<float>(total), g);
        if (c == wanted) break;
        g = static_cast<float>(static_cast<double>(g) + speedStep(c, wanted));
        // The speed is not reset when a line is added; the next step corrects it from where it is.
        // With all lines taken, the speed moves alone.
        if (g > 0.75f && k + 1 <= total) p = static_cast<float>(k + 1) / static_cast<float>(total);
    }
    bars.linesPosition = p, bars.speed = g, bars.linesMoved = true;
    return bars;
}

DistrictBars districtAmountSearch(std::int64_t wanted, int capacity,
                                  const std::function<std::int64_t(int, float)>& amountAt) {
    DistrictBars bars;
    if (capacity < 1) return bars;
    int k = 1;
    float x = 0, q = 0.1f;
    // The speed bar holds its position within 0..1.
    auto at = [&](float speed) { return amountAt(k, std::clamp(speed, 0.0f, 1.0f)); };
    std::int64_t a = at(x);
    for (int i = 0; i < 350 && a != wanted; ++i) {
        if (a < wanted) x += q;
        a = at(x);
        if (a > wanted) {
            x -= q;
            // Each overshoot takes a finer step; once the step is spent no step overshoots again.
            q = q > 0.005f ? q * 0.1f : q > 0.0002f ? q - 0.0001f : q - 0.000001f;
        }
        if (x > 0.75f) {
            x = std::min(x, 1.0f);
            if (k + 1 <= capacity) {
                ++k;
                x = 0;
                q = 0.1f;
            }
        }
        // The amount is taken again after a step back or a new line, so the loop test judges the
        // position that is kept.
        a = at(x);
    }
    bars.lines = k;
    // If one line at speed 0 already makes more than wanted, x runs below 0; the bar then gets 0.
    bars.speed = std::clamp(x, 0.0f, 1.0f);
    return bars;
}

}  // namespace office
