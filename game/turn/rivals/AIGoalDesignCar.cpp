#include "turn/rivals/AIGoalDesignCar.h"

#include "base/Log.h"

AIGoalDesignCar::AIGoalDesignCar(GameData& gd, int companyId) : AIState(gd, companyId) {}

// least form: designs nothing until the rival designers are built.
void AIGoalDesignCar::enter() { spent_ = 0; }
