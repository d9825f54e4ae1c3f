/*
 * Turns factory figures into line counts, staff and speed by plain arithmetic, keeping no state
 * between calls. For a vehicle, the quality ratio and bought-parts factor feed the line rate,
 * which picks the lines; their capacity then sets the staff and, where it exceeds the target, the
 * speed. Component contracts use a separate output formula and line count.
 */
#include "data/rivals/LineSizing.h"

#include <algorithm>

#include "base/FastPow.h"

namespace linesizing {

int componentLineOutput(int quality, int manuReq, int toolYear, int speed, int efficiency) {
    const int q = quality == 0 ? 1 : quality;
    int v = static_cast<int>((static_cast<float>(q) / static_cast<float>(manuReq + 1)) *
                             static_cast<float>(10 * ((toolYear - 1899) + speed + efficiency)));
    if (v < 0) v = 0;
    // Since v is at least 0 here, the caller's loop, which subtracts lines times output from its
    // need, advances on each pass.
    return v + 50;
}

int componentLines(std::int64_t need, int output, int freeLines) {
    // Starts at one line even when freeLines is 0, so callers find a free line first. Need 120 at
    // output 50 leaves 70, 20, then -30: three lines.
    int lines = 1;
    need -= output;
    while (need > 0 && lines < freeLines) {
        ++lines;
        need -= output;
    }
    return lines;
}

float boughtPartsFactor(int bought) {
    // A tenth added per part, one addition at a time (three give 1.30000007, not 1.29999995).
    float c = 1.0f;
    for (int i = 0; i < bought; ++i) c += 0.1f;
    return c;
}

float toolingFactor(int toolYear) {
    if (toolYear > 1949) return 5.0f;
    const int gap = toolYear - 1949;
    // Squaring drops the gap's minus sign: 1899 gives 5 - 0.0016 * 2500 = 1.
    return 5.0f - 0.0016f * static_cast<float>(gap * gap);
}

float qualityRatio(int quality, int manuReq) {
    // A requirement of 0 ends at the lower bound, 0.33.
    float d = manuReq != 0 ? static_cast<float>(quality) / static_cast<float>(manuReq) : 0.0f;
    return std::clamp(d, 0.33f, 1.67f);
}

float lineRate(int toolYear, int speed, int efficiency, float quality, float boughtParts, bool frozen) {
    const float z = quality * 25.0f * boughtParts * toolingFactor(toolYear);
    const int p = speed * efficiency;
    // Tooling of 2026 on (a game loaded past 2025, flag clear) takes the frozen variant,
    // as the normal one divides by zero there.
    if (frozen || toolYear >= 2026) return fastPow(1.01f, 121.0f) * z + static_cast<float>(p / 6) * quality + 242.0f;
    // For 2020 the year terms are 121, 6 and 242, the frozen form's constants.
    return fastPow(1.01f, static_cast<float>(toolYear - 1899)) * z + static_cast<float>(p / (2026 - toolYear)) +
           static_cast<float>(2 * (toolYear - 1899));
}

int lineCapacity(float rate, int lines, double morale) {
    int capacity = static_cast<int>((rate + 1.0f) * static_cast<float>(lines));
    if (morale < 0.8) capacity = static_cast<int>(capacity * morale);
    return capacity;
}

int chooseLines(float rate, int available, std::int64_t target, double morale) {
    int k = available;
    if (lineCapacity(rate, available, morale) <= target) return k;
    // At rate 99 with five lines and target 250, capacities 400 and 300 still exceed it but 200
    // does not, so three lines stay.
    while (k > 1) {
        const int below = lineCapacity(rate, k - 1, morale);
        if (below > target) {
            --k;
        } else {
            if (below == target) --k;
            break;
        }
    }
    return k;
}

int lineEmployees(int capacity, int lines, int toolYear, int divisor, float boughtParts, bool frozen) {
    const int perStaff = capacity / (divisor > 0 ? divisor : 1);
    int n0;
    if (frozen) {
        // These are the other branch's values for 2020: 2020 - 1898.5 = 121.5, and u = 1 gives
        // 1.339 + 20 - 0.014 + 0.0000787.
        n0 = static_cast<int>(static_cast<double>(static_cast<float>(perStaff) * 15.0f * fasterPow(121.5f, -0.8f)) +
                              1.1 * lines * 21.3250787);
    } else {
        const int u = 2021 - toolYear;
        const int u2 = u * u, u3 = u2 * u;
        n0 = static_cast<int>(
            static_cast<double>(15.0f * fasterPow(static_cast<float>(toolYear - 1898.5), -0.8f) * static_cast<float>(perStaff)) +
            (1.339 * u + 20 - 0.014 * u2 + 0.0000787 * u3) * (1.1 * lines));
    }
    const int n = static_cast<int>(static_cast<float>(n0) * boughtParts);
    return n < 1 ? 0 : n;
}

double lineSpeed(float rate, int lines, std::int64_t target, double morale) {
    for (int i = 4; i <= 10; ++i) {
        const double s = i * 0.1;
        // Must round and apply morale as lineCapacity does, or speed and capacity would disagree.
        int build = static_cast<int>((rate * s + 1) * lines);
        if (morale < 0.8) build = static_cast<int>(build * morale);
        if (build > target) return s;
    }
    return 1.0;
}

}  // namespace linesizing
