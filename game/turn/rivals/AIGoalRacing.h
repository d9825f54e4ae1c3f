// The rival goal that enters, funds and leaves racing series.
#pragma once

#include "turn/rivals/AIState.h"

class AIGoalRacing : public AIState {
public:
    AIGoalRacing(GameData& gd, int companyId);
    void enter() override;
    void exit() override {}
    bool pause() override;
    void resume() override;
    void update() override {}
};
