// Rival preference services that a new game and a loaded save call. Minimal forms until
// the rival AI lands: they keep the save consistent and write nothing the player would
// see. The report pages are in ReportIndex.cpp and ReportWriters.cpp.
#include "base/Log.h"
#include "data/core/GameData.h"
#include "os/Portability.h"


// Minimal form until the rival AI lands: rivals keep the components file's preferences.
void GameData::fillAIComponentSelectionData() {}
void GameData::interpolateAIComponentSelectionData(int) {}
void GameData::updateAIComponentSelectionValues() {}
