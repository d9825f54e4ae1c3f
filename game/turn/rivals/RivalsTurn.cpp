/*
 * Drives the rivals' goals in two ways: through planners in a regular turn, and by calling the
 * goals directly when a new game's rivals are aged. The aging is reached through a callback stored
 * in the game data and takes its run counts from each rival's age. It handles one rival completely
 * before the next, then values the stock and fills reserves, and only then lets the older rivals
 * issue shares.
 */
#include "turn/rivals/RivalsTurn.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/core/GameData.h"
#include "turn/rivals/AIGoalBuildBranch.h"
#include "turn/rivals/AIGoalBuildFactories.h"
#include "turn/rivals/AIGoalDesignCar.h"
#include "turn/rivals/AIGoalRacing.h"
#include "turn/rivals/AIGoals.h"
#include "turn/rivals/AIPlanner.h"
#include "os/Portability.h"

namespace rivals {

void runRivalsTurn(GameData& gd) {
    gd.updateAverageMarketPrices();
    std::vector<int> ids;
    gd.populateAIList(ids);
    // Every planner (with its manager) exists before the first one runs.
    std::vector<std::unique_ptr<AIPlanner>> planners;
    for (int id : ids) planners.push_back(std::make_unique<AIPlanner>(gd, id));
    for (auto& planner : planners) {
        planner->runCompanyTurn();
        planner.reset();  // its manager first, then its goals
    }
}

// The callback holds a reference to the game data it is stored in, not a copy.
void installEstablishment(GameData& gd) {
    gd.rivalEstablishment = [&gd](const std::map<int, int>& ages) { establishAICompanies(gd, ages); };
}

// Integer division makes the counts rise in steps: age 24 gives 6 factory, 3 branch and 3 design
// runs. Branch runs stop growing at age 30 and design runs at 24, while factory runs have no cap.
// Shares start at age 6.
EstablishmentRuns establishmentRuns(int age) {
    return {age / 5 + 2, std::min(age / 10 + 1, 4), std::min(age / 12 + 1, 3), age > 5};
}

void establishAICompanies(GameData& gd, std::map<int, int> ages) {
    // Nothing established changes a city's population or capita: every site search measures
    // against the means the first one reads.
    struct HeldCityMeans {
        GameData& gd;
        explicit HeldCityMeans(GameData& g) : gd(g) { gd.holdCityMeans(true); }
        // Releasing in the destructor ends the hold however the function is left.
        ~HeldCityMeans() { gd.holdCityMeans(false); }
    } heldCityMeans(gd);
    for (const auto& [id, age] : ages) {
        const EstablishmentRuns runs = establishmentRuns(age);
        auto factories = std::make_unique<AIGoalBuildFactories>(gd, id);
        for (int i = 0; i < runs.buildFactories; ++i) {
            factories->enter();
            // The total covers the latest run only, so the refund has to follow each run; a single
            // one after the loop would miss the earlier spending.
            gd.reemberseEstablishedAINodes(factories->spentTotal(), id);
            os::pumpWindowMessage();
        }
        auto branches = std::make_unique<AIGoalBuildBranch>(gd, id);
        for (int i = 0; i < runs.buildBranch; ++i) {
            branches->enter();
            gd.reemberseEstablishedAINodes(branches->spentTotal(), id);
            os::pumpWindowMessage();
        }
        auto design = std::make_unique<AIGoalDesignCar>(gd, id);
        for (int i = 0; i < runs.designCar; ++i) {
            design->enter();
            gd.reemberseEstablishedAINodes(design->spentTotal(), id);
            os::pumpWindowMessage();
        }
        os::pumpWindowMessage();
        auto sell = std::make_unique<AIGoalSellDesign>(gd, id);
        sell->enter();
        os::pumpWindowMessage();
        auto racing = std::make_unique<AIGoalRacing>(gd, id);
        racing->enter();
        os::pumpWindowMessage();
        racing.reset();
        sell.reset();
        design.reset();
        factories.reset();
        branches.reset();
        os::pumpWindowMessage();
    }
    gd.valueStockPrice();
    gd.establishAIFillReserves();
    for (const auto& [id, age] : ages) {
        // A second pass, because the stock valuation above needs all rivals built first.
        if (!establishmentRuns(age).shareIssue) continue;
        AIGoalStockIPO(gd, id).enter();
        os::pumpWindowMessage();
    }
    ages.clear();
}

}  // namespace rivals
