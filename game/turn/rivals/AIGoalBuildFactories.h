// The rival goal that builds a factory: sites it, budgets from recent results and cash,
// and lowers its ambitions pass by pass until the company can afford it.
#pragma once

#include <cstdint>

#include "turn/rivals/AIGoals.h"

class AIGoalBuildFactories : public AIGoal {
public:
    AIGoalBuildFactories(GameData& gd, int companyId) : AIGoal(gd, companyId, "AIGoalBuildFactories") {}
    void enter() override;
    // What the last run's factory cost to build, refunded by the rivals' establishment.
    std::int64_t spentTotal() const { return spent_; }

private:
    std::int64_t spent_ = 0;
};
