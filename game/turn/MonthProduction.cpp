// The month-end operations that belong to the month itself: the cities' marketing
// saturation, the month's vehicle production of the player and of the rivals (wars,
// factory condition, workforce, morale and bought-in components), branch shipping and the
// gas and share prices.
#include <cmath>
#include <map>

#include "data/core/LocalText.h"
#include "turn/MonthEnd.h"

namespace turn {

namespace {

// Takes a line's units from a bought-in stock shared by all lines of the run: the build
// shrinks to what is left. True when the stock is used up.
bool takeBoughtIn(std::map<int, int>& stock, int componentId, std::int32_t& build, bool& used) {
    // A component missing from the map is not limited by bought-in stock: the build stays as it
    // is, used stays false, and the caller sends no inventory update for it.
    auto it = stock.find(componentId);
    if (it == stock.end()) return false;
    used = true;
    // With 50 in stock and a build of 30, 20 remain and the answer is false. With 30 in stock and
    // a build of 50, the build drops to 30, the stock to 0 and the answer is true.
    if (it->second >= build) {
        it->second -= build;
    } else {
        build = it->second;
        it->second = 0;
    }
    // Also true when the stock covered the build exactly, or was already at 0 before this line, so
    // true does not mean that the build was cut.
    return it->second == 0;
}

}  // namespace

// Works out nine saturation figures per city from population and capita. The array is positional,
// so its order must stay as setMarketingEfficency expects it.
void MonthEnd::monthEndMarketingEfficiency() {
    if (s_.options().noMarketing) return;
    for (const MarketCity& c : s_.getMarketCityInfo()) {
        const std::int64_t p = c.population;
        const double cap = c.capita;
        auto t = [](double v) { return static_cast<std::int64_t>(v); };
        // The population is divided as an integer before the scaling, and the result is truncated.
        // A population of 1,000,000 with a capita of 1,000 gives 333,333 * 0.5 + 10, stored as
        // 166,676. The added 10 keeps a city with no population at 10.
        const std::int64_t radio = t(static_cast<double>(p / 3) * (cap * 0.0005) + 10);
        const std::array<std::int64_t, 9> saturation{
            t(cap * 0.00001 * static_cast<double>(p / 4) + 10),          // newspapers
            t(static_cast<double>(p / 10) * (cap * 0.0001) + 10),        // billboards
            t(cap * 0.000021 * static_cast<double>(p / 4) + 10),         // magazines
            t(static_cast<double>(p / 5) * (cap * 0.00021) + 10),        // sports
            t(static_cast<double>(p / 6) * (cap * 0.00012) + 10),        // events
            radio,                                                       // radio
            t(cap * 0.002 * static_cast<double>(p / 4) / 1.05 + 10),     // TV
            t(static_cast<double>(p / 8) * (cap * 0.00002) + 10),        // internet
            radio,                                                       // miscellaneous
        };
        s_.setMarketingEfficency(c.cityId, saturation);
    }
}

// Sets each line's monthBuild from war, workforce, morale, factory condition and bought-in stock,
// in that order. The stock maps are filled once and drawn down line by line, so earlier lines in
// playerProductionLines are served first and reordering them changes who runs short.
void MonthEnd::producePlayerVehicles() {
    std::map<int, int> chassis, engines, gearboxes, munitions, restricted;
    s_.getComponentInventoriesForProduction(chassis, engines, gearboxes, true);
    s_.getPlayerMunitionsFactories(munitions);
    s_.getRestrictedCityGovernments(restricted);
    std::vector<int> worn;
    for (ProductionLineRecord& line : playerProductionLines) {
        line.monthBuild = 0;
        bool usedChassis = false, usedEngine = false, usedGearbox = false;
        bool outChassis = false, outEngine = false, outGearbox = false;
        float war = 1.0f;
        bool builds = true;
        if (auto r = restricted.find(line.cityId); r != restricted.end()) {
            // A negative value stops the line unless the exception below applies, 0 halves its
            // output, and a positive value or no entry leaves it at full rate.
            if (r->second < 0) {
                auto m = munitions.find(line.factoryId);
                const bool makesMunitions = m != munitions.end() && m->second != 0;
                // In such a city only a line with militaryDesign 1, in a factory not making
                // munitions, can still build, and then only with a war contract for the home
                // country. It keeps the full war factor of 1.
                if (makesMunitions || line.militaryDesign != 1) {
                    builds = false;
                } else {
                    const std::string home = s_.getCityCountryFromID(s_.getHQIDFromCompanyID(0));
                    builds = s_.companyHasWarContractInCity(line.carId, home);
                }
            } else if (r->second == 0) {
                war = 0.5f;
            }
        }
        if (builds) {
            // Morale has no effect from 80 upward; below that it counts as a percentage, so 79
            // gives 0.79.
            const float morale = line.morale < 80 ? static_cast<float>(line.morale * 0.01) : 1.0f;
            float condition;
            // Guards the division below: a factory without a maximum value works at a quarter
            // rate.
            if (line.maxFactoryValue < 1) {
                condition = 0.25f;
            } else {
                condition = static_cast<float>(line.factoryValue) / static_cast<float>(line.maxFactoryValue);
                // A ratio above 0.75 counts as full condition, and one below 0.25 is raised to
                // 0.25. Exactly 0.75 stays 0.75, so that line still goes into the worn memo.
                if (condition > 0.75f)
                    condition = 1.0f;
                else if (condition < 0.25f)
                    condition = 0.25f;
            }
            if (condition != 1.0f) worn.push_back(line.cityId);
            // Keeps the workforce ratio from dividing by zero.
            if (line.maxEmployees < 1) line.maxEmployees = 1;
            // Single precision, multiplied left to right and truncated toward zero.
            const float workforce = line.currentEmployees < line.maxEmployees
                                        ? static_cast<float>(line.currentEmployees) /
                                              static_cast<float>(line.maxEmployees) *
                                              static_cast<float>(line.maxMonthBuild)
                                        : static_cast<float>(line.maxMonthBuild);
            // With 50 of 100 employees, a maximum of 200, morale 75, condition 0.5 and war 0.5,
            // this is 100 * 0.75 * 0.5 * 0.5 = 18.75, so 18 units.
            line.monthBuild = static_cast<std::int32_t>(workforce * morale * condition * war);
            outChassis = takeBoughtIn(chassis, line.chassisId, line.monthBuild, usedChassis);
            outEngine = takeBoughtIn(engines, line.engineId, line.monthBuild, usedEngine);
            outGearbox = takeBoughtIn(gearboxes, line.gearboxId, line.monthBuild, usedGearbox);
        }
        // Called for stopped lines too, with a monthBuild of 0.
        s_.buildPlayerCarsForMonth(line);
        if (usedChassis || usedEngine || usedGearbox)
            s_.etUpdateAIComponentInventories(line.monthBuild, line.chassisId, line.engineId, line.gearboxId,
                                              usedChassis, usedEngine, usedGearbox);
        if (outChassis || outEngine || outGearbox) {
            std::string shortages;
            auto shortage = [&](int label, int kind, int id) {
                shortages += "\n" + formatText(s_.word(14877), s_.word(label), s_.getComponentNameByID(kind, id));
            };
            if (outGearbox) shortage(662, 1, line.gearboxId);
            if (outEngine) shortage(661, 3, line.engineId);
            if (outChassis) shortage(660, 2, line.chassisId);
            s_.insertMemo(2, s_.word(2983), formatText(s_.word(2984), s_.getCarNameFromID(line.carId)) + "\n" + shortages,
                          month, year, true, 3);
        }
    }
    s_.renewPlayerComponentContract();
    if (!worn.empty()) {
        std::string cities;
        for (int id : worn) cities += "\n" + s_.getCityNameFromID(id) + ", " + s_.getCityCountryFromID(id);
        s_.insertMemo(7, s_.word(2833), formatText(s_.word(2829), cities), s_.currentTurn(), s_.currentYear(), false,
                      2);
    }
}

// Simpler than the player's run: morale and factory condition play no part, a negative city value
// stops every line with no military exception, and takeBoughtIn's answers are dropped because no
// shortage memo is made.
void MonthEnd::produceRivalVehicles() {
    std::map<int, int> chassis, engines, gearboxes, restricted;
    s_.getComponentInventoriesForProduction(chassis, engines, gearboxes, false);
    s_.getRestrictedCityGovernments(restricted);
    for (ProductionLineRecord& line : rivalProductionLines) {
        line.monthBuild = 0;
        bool usedChassis = false, usedEngine = false, usedGearbox = false;
        float war = 1.0f;
        auto r = restricted.find(line.cityId);
        const bool atWar = r != restricted.end() && r->second < 0;
        if (r != restricted.end() && r->second == 0) war = 0.5f;
        if (!atWar) {
            if (line.maxEmployees < 1) line.maxEmployees = 1;
            // With 30 of 40 employees, a maximum of 100 and the war factor at 0.5, this gives
            // 37.5, truncated to 37.
            line.monthBuild = static_cast<std::int32_t>(static_cast<float>(line.currentEmployees) /
                                                        static_cast<float>(line.maxEmployees) *
                                                        static_cast<float>(line.maxMonthBuild) * war);
            takeBoughtIn(chassis, line.chassisId, line.monthBuild, usedChassis);
            takeBoughtIn(engines, line.engineId, line.monthBuild, usedEngine);
            takeBoughtIn(gearboxes, line.gearboxId, line.monthBuild, usedGearbox);
        }
        // Most lines build what they built last month: the row already holds it.
        if (line.storedMonthBuild != line.monthBuild) s_.buildAICarsForMonth(line.monthBuild, line.indexId);
        if (usedChassis || usedEngine || usedGearbox)
            s_.etUpdateAIComponentInventories(line.monthBuild, line.chassisId, line.engineId, line.gearboxId,
                                              usedChassis, usedEngine, usedGearbox);
    }
    s_.etAIrenewContract();
}

void MonthEnd::monthEndBranchShipping() {
    std::vector<CarDistroItem> list;
    s_.getCarsToBeShipped(list);
    s_.shipCarsToBranches(list);
    s_.clearNegativeTransportCosts();
}

void MonthEnd::monthEndGasAndSharePrices() {
    // The calendar is written only in step 13, so this is still the year being closed, even in
    // December when the year member has already moved on.
    const int closing = s_.currentYear();
    // The base price rises in a straight line from 0.15 in 1900; 1950 gives 50 * 0.0165 + 0.15 =
    // 0.975, before the gas rate scales it.
    const float base = static_cast<float>((closing - 1900) * 0.0165 + 0.15);
    s_.setGasPrice(base * s_.getGasRate());
    s_.valueStockPrice();
}

}  // namespace turn
