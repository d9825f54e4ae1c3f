// Report and rival preference services that a new game and a loaded save call.
// Minimal forms until the report pages and the rival AI land: they keep the save
// consistent and write nothing the player would see.
#include "base/Log.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

// Minimal form until the report pages land: the report folder exists.
void GameData::setReportHeaderButtons() {}

// Minimal form until the report pages land: no report switches yet.
void GameData::fillReportsAutoGen() {}

// Minimal form until the report pages land: the report folder is made, no pages yet.
void GameData::generateInitialHTMLReports() {
    if (!reportFolder.empty()) os::createFolders(reportFolder);
}

// Minimal form until the rival AI lands: rivals keep the components file's preferences.
void GameData::fillAIComponentSelectionData() {}
void GameData::interpolateAIComponentSelectionData(int) {}
void GameData::updateAIComponentSelectionValues() {}
