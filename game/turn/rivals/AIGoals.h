// The rival goals whose work is one decision of a few lines, and the base every goal
// class but the design goal shares: its log lines when paused or resumed.
#pragma once

#include <cstdint>
#include <string>

#include "turn/rivals/AIState.h"

class AIGoal : public AIState {
public:
    AIGoal(GameData& gd, int companyId, const char* className) : AIState(gd, companyId), className_(className) {}
    void exit() override {}
    void update() override {}
    bool pause() override;
    void resume() override;

private:
    const char* className_;
};

#define VT_SIMPLE_GOAL(Name)                                                    \
    class Name : public AIGoal {                                                \
    public:                                                                     \
        Name(GameData& gd, int companyId) : AIGoal(gd, companyId, #Name) {}     \
        void enter() override;                                                  \
    };

VT_SIMPLE_GOAL(AIGoalAdjustLobbying)
VT_SIMPLE_GOAL(AIGoalAdjustBanking)
VT_SIMPLE_GOAL(AIGoalBuyStock)
VT_SIMPLE_GOAL(AIGoalCloseBranch)
VT_SIMPLE_GOAL(AIGoalCloseFactory)
VT_SIMPLE_GOAL(AIGoalIncreasePrice)
VT_SIMPLE_GOAL(AIGoalKillCar)
VT_SIMPLE_GOAL(AIGoalKillComponent)
VT_SIMPLE_GOAL(AIGoalReducePrice)
VT_SIMPLE_GOAL(AIGoalSellDesign)
VT_SIMPLE_GOAL(AIGoalSellStock)
VT_SIMPLE_GOAL(AIGoalStockIPO)
VT_SIMPLE_GOAL(AIGoalTakeoverStock)

#undef VT_SIMPLE_GOAL

// Spends on marketing in up to five of the company's branch cities, one kind per run.
class AIGoalAdjustMarketing : public AIGoal {
public:
    AIGoalAdjustMarketing(GameData& gd, int companyId) : AIGoal(gd, companyId, "AIGoalAdjustMarketing") {}
    void enter() override;
    // The month's budget of a kind (0 Newspaper .. 8 Misc) for a city's population and capita.
    static std::int64_t cityBudget(int kind, std::int64_t population, double capita);

    int kind = 0;
    std::string city;
    std::int64_t budget = 0;
};
