/*
 * Deals whole production lines out over factories in rounds, stopping when the count is used up or
 * a full round finds no line left to give, and turns a bar's share into such a count.
 */
#include "data/production/LineSpread.h"

#include <cstddef>

namespace production {

std::vector<int> spreadLines(const std::vector<int>& available, int n) {
    std::vector<int> taken(available.size(), 0);
    bool gave = true;
    while (n > 0 && gave) {
        gave = false;
        for (std::size_t i = 0; i < available.size() && n > 0; ++i)
            if (taken[i] < available[i]) {
                ++taken[i];
                --n;
                gave = true;
            }
    }
    return taken;
}

int linesForShare(float share, int total) {
    return static_cast<int>(static_cast<double>(share) * total + 1e-4);
}

}  // namespace production
