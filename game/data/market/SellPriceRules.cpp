/*
 * Works out prices and transport means from the arguments alone, and gathers one vehicle's figures
 * at a branch city by putting a row of questions to GameData. The three arithmetic functions keep
 * no state and can be called in any order; branchCarFigures needs a loaded GameData.
 */
#include "data/market/SellPriceRules.h"

#include "data/core/GameData.h"

namespace market {

PriceSuggestion suggestedPrice(std::int64_t transport, std::int64_t fullCost, std::int64_t unitCost) {
    // Transport 100 and full cost 1000 give 1650; against a unit cost of 500 that is above 1500,
    // so the result is 1075 and capped.
    const std::int64_t w = static_cast<std::int64_t>(static_cast<double>(transport + fullCost) * 1.5);
    if (w > 3 * unitCost) return {static_cast<std::int64_t>(static_cast<double>(unitCost) * 2.15), true};
    return {w, false};
}

std::string steppedPrice(const std::string& text, int step, bool sign) {
    size_t i = 0;
    bool negative = false;
    if (sign && !text.empty() && (text[0] == '-' || text[0] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    // Eighteen digits at most, so that a pasted run of digits cannot overflow.
    for (size_t digits = 0; i < text.size() && digits < 18 && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
        value = value * 10 + (text[i] - '0');
    return std::to_string((negative ? -value : value) + step);
}

std::int64_t meanTransport(const std::vector<std::pair<std::int64_t, std::int64_t>>& lowHigh) {
    std::int64_t sum = 0, used = 0;
    for (const auto& [low, high] : lowHigh) {
        // The pair (-1, -1) of a city without a source averages to -1 and is left out of the
        // divisor too.
        const std::int64_t t = static_cast<std::int64_t>(static_cast<double>(low + high) * 0.5);
        if (t <= 0) continue;
        sum += t;
        ++used;
    }
    return used ? sum / used : -1;
}

BranchCarFigures branchCarFigures(GameData& d, int cityId, int carId, int maxDistance) {
    BranchCarFigures b;
    b.profit = d.getSelectedProjectProfits(carId);
    b.transportLow = d.estimatedTransportForVehicle(carId, cityId, false, "");
    b.transportHigh = d.estimatedTransportForVehicle(carId, cityId, true, "");
    b.onlyUnit = d.estimatedOnlyUnit(carId);
    b.totalCost = d.estimatedTotalCostOfSpecificUnit(carId);
    int sold = 0;
    // Returns the lost sales and hands the normal sales back through sold.
    b.lostSales = d.getEstimatedLostSalesAndNormalSales(carId, cityId, sold);
    b.sales = sold;
    b.inRange = d.estimateProductionAndReserveInRange(carId, std::to_string(cityId), maxDistance);
    b.followsDistrict = d.getBranchInheritShipping(d.getBranch(0, std::to_string(cityId)));
    return b;
}

}  // namespace market
