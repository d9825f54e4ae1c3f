// The rival goal that opens sales branches: sites each, sizes it to the city and scales
// it down until the company can afford it.
#pragma once

#include <cstdint>

#include "turn/rivals/AIGoals.h"

class AIGoalBuildBranch : public AIGoal {
public:
    AIGoalBuildBranch(GameData& gd, int companyId) : AIGoal(gd, companyId, "AIGoalBuildBranch") {}
    void enter() override;
    // What the last run's branches cost to build, refunded by the rivals' establishment.
    std::int64_t spentTotal() const { return spent_; }

    // One branch's figures for a city, as the goal sizes them before it checks the money.
    struct Sizing {
        float levels[4] = {};
        float dealerAssociation = 0, salesEfficiency = 0;
        std::int64_t cost = 0, monthly = 0;
        int passes = 0;
        bool affordable = true;
    };
    Sizing size(float populationRatio, float capitaRatio, std::int64_t population, std::int64_t capita, double infrastructure,
                double skill, std::int64_t profit, std::int64_t cash, float dealerAdjust) const;

private:
    std::int64_t spent_ = 0;
};
