#pragma once
// The sell price a branch proposes for a vehicle it does not sell yet, the price box's step
// buttons, a district's mean transport, and the figures of one vehicle at one branch city.
// The world map's vehicle selectors and the Mega Manager both show these.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class GameData;

namespace market {

// The price suggested for a vehicle not yet offered: W = (transport + full unit cost) x 1.5,
// truncated; when W is above three times the unit cost, the unit cost x 2.15 (truncated)
// instead, which is then shown in black.
struct PriceSuggestion {
    std::int64_t price = 0;
    bool capped = false;
};
PriceSuggestion suggestedPrice(std::int64_t transport, std::int64_t fullCost, std::int64_t unitCost);

// The price box stepped by the plus and minus buttons: its leading digits (0 when there are
// none) plus step, without bounds; with sign, a leading "-" or "+" is read as well.
std::string steppedPrice(const std::string& text, int step, bool sign = false);

// A district's mean transport of a vehicle: each branch city's (lowest + highest) x 0.5,
// truncated, counts when above 0; the mean of those (integer division), -1 when none counts.
std::int64_t meanTransport(const std::vector<std::pair<std::int64_t, std::int64_t>>& lowHigh);

// What one vehicle costs and sells at one branch city: its project's profit, the transport
// from its cheapest and dearest source (-1 without a source), the cost per unit without and
// with overheads, the month's sales and lost sales, the stock within maxDistance km, and
// whether the branch follows its district's shipping.
struct BranchCarFigures {
    std::int64_t profit = 0, transportLow = -1, transportHigh = -1, onlyUnit = 0, totalCost = 0;
    std::int64_t sales = 0, lostSales = 0, inRange = 0;
    bool followsDistrict = false;
};
BranchCarFigures branchCarFigures(GameData& data, int cityId, int carId, int maxDistance);

}  // namespace market
