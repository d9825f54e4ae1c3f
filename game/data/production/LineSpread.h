#pragma once
// Handing a vehicle's production lines out over several factories, as the district
// production windows of the world map and the office do it.
#include <vector>

namespace production {

// Gives n lines out one at a time, in passes over the factories in order, each taking one
// while it has available lines left: available 3, 1 and 2 with n = 4 give 2, 1 and 1.
std::vector<int> spreadLines(const std::vector<int>& available, int n);

// The lines a lines bar at share (0 to 1) gives out of total: share x total, truncated. A bar
// set to k / total gives k lines back, though single precision may land a hair below k.
int linesForShare(float share, int total);

}  // namespace production
