/*
 * Copies the entries of one map out of the mod's full lists, which stay untouched for the next
 * choice.
 */
#include "core/ModInfo.h"

void ModInfo::chooseMap(const std::string& mapName) {
    chosenMapAIFiles.clear();
    chosenMapCityFiles.clear();
    chosenMapHasAIFiles = chosenMapHasCityFiles = chosenMapHasTurnEvents = false;
    for (const auto& f : aiFiles) {
        if (f.Map != mapName) continue;
        // The number sorts as text, so "10 a" comes before "2 a".
        chosenMapAIFiles[std::to_string(f.AINumber) + " " + f.FileName] = f;
        chosenMapHasAIFiles = true;
    }
    for (const auto& f : cityFiles) {
        if (f.Map != mapName) continue;
        // A later entry for the same year replaces an earlier one.
        chosenMapCityFiles[f.Year] = f.FileName;
        chosenMapHasCityFiles = true;
    }
    for (const auto& f : turnEventsFiles) {
        if (f.Map != mapName) continue;
        chosenMapTurnEventsFile = f.FileName;
        chosenMapHasTurnEvents = true;
    }
}
