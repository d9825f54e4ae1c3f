// The rival goal that gives a company new vehicle models.
#pragma once

#include <cstdint>
#include <string>

#include "turn/rivals/AIState.h"

class AIGoalDesignCar : public AIState {
public:
    AIGoalDesignCar(GameData& gd, int companyId);
    void enter() override;
    void exit() override {}
    bool pause() override { return true; }
    void update() override {}

    // What the last run spent, refunded by the rivals' establishment.
    int64_t spentTotal() const { return spent_; }

private:
    int64_t spent_ = 0;
};
