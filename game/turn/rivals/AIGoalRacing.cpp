#include "turn/rivals/AIGoalRacing.h"

#include "base/Log.h"

AIGoalRacing::AIGoalRacing(GameData& gd, int companyId) : AIState(gd, companyId) {}

// least form: races nothing until the racing goal is built.
void AIGoalRacing::enter() {}

bool AIGoalRacing::pause() {
    logMessage("Pausing AIGoalRacing...");
    return true;
}

void AIGoalRacing::resume() { logMessage("Resuming AIGoalRacing..."); }
