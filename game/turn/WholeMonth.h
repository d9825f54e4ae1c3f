#pragma once
// The month end without a screen: for tests, benchmarks and a headless run.
#include "turn/MonthEnd.h"

class GameData;

namespace turn {

// Runs one whole month end (steps 0 to 14) on the running game; the outcome of step 14,
// or Failed when the month was rolled back.
MonthEnd::Outcome runWholeMonth(GameData& gd);

}  // namespace turn
