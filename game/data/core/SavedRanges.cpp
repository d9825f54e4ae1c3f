#include "data/core/SavedRanges.h"

#include <cmath>

namespace data {

bool SavedRange::holds(double value) const { return std::isfinite(value) && value >= low && value <= high; }

const std::vector<SavedRange>& savedRanges() {
    static const std::vector<SavedRange> ranges = {
        // The calendar, as the office's year jumper allows it.
        {"Current_Year", 1800, 2200},
        {"Current_Turn", 1, 12},
        // The world rates: the turn events editor writes 0 to 99.99, the random history 0.01 to 2.
        {"Current_GlobalInterestRate", 0, 100},
        {"Current_GlobalCarPriceRate", 0, 100},
        {"Current_GlobalBuyRate", 0, 100},
        {"Current_GlobalStockRate", 0, 100},
        {"Current_PensionGrowthRate", 0, 100},
        {"Current_GlobalGasRate", 0, 100},
        // The year's fuel price: its base in the years 1800 to 2200 times a gas rate of 0 to 100.
        {"Current_GlobalGasPrice", -1000, 1000},
        // The world's vehicle figures, which no rule changes.
        {"Current_GlobalLengths", 0, 1000000},
        {"Current_GlobalWidth", 0, 1000000},
        {"Current_GlobalWeight", 0, 1000000},
        {"Current_GlobalTow", 0, 1000000},
        {"Current_GlobalEngineCCs", 0, 1000000},
        // The new game's sliders, a little beyond their ends for the six decimals they are kept in.
        {"MoneyBooster", 0.8 - 1e-6, 2.3 + 1e-6},
        {"PopulationBooster", 1.0 - 1e-6, 3.05 + 1e-6},
        {"AIDesignVehicleAmount", 0.5 - 1e-6, 1.5 + 1e-6},
        {"CustomerFluctuation", -0.25 - 1e-6, 0.25 + 1e-6},
        {"RnDEstimationGap", -1e-6, 0.25 + 1e-6},
        {"ContractUnitPriceMod", 0.8 - 1e-6, 1.8 + 1e-6},
        // The factory wage drift: (year - 1899) x 0.005 plus at most 0.25 when a game starts,
        // 0.005 more a year played; -0.5 to 1.8 over the calendar's years, with room beyond.
        {"FactoryWageDrift", -1, 3},
    };
    return ranges;
}

const SavedRange* savedRange(const std::string& key) {
    for (const SavedRange& r : savedRanges())
        if (key == r.key) return &r;
    return nullptr;
}

}  // namespace data
