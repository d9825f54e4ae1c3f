// The common start of a rival's high-performance engine (its sports models and its race
// engines): sliders drawn close to full performance, and the race car type weighted for speed.
#pragma once

#include <functional>

#include "data/catalogue/AIDesignInputs.h"
#include "data/catalogue/CatalogueRecords.h"

class GameData;

namespace rivals {

// Draws the sliders of in with uniform (eight draws, one unused) and fills type.
void startHighPerformanceEngine(GameData& gd, const std::function<double()>& uniform, AIEngineDesignInput& in,
                                CarTypeRecord& type);

}  // namespace rivals
