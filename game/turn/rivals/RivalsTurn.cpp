#include "turn/rivals/RivalsTurn.h"

#include "data/core/GameData.h"

namespace rivals {

// least form: the rivals do not plan until the planner is built.
void runRivalsTurn(GameData&) {}

// least form: no establishment until the goals are built.
void establishAICompanies(GameData&, std::map<int, int>) {}

}  // namespace rivals
