/*
 * Collects the game data's save preview, filled through output arguments, into one returned value.
 */
#include "screens/menu/SavePreview.h"

#include "data/core/GameData.h"

SavePreview previewSaveGame(GameData& data, const std::string& fileName) {
    SavePreview p;
    p.ok = data.previewSaveGame(fileName, p.companyName, p.lines, p.version, p.modName, p.language);
    return p;
}
