/*
 * Derives the running save's name from its file path and saves under a typed name, asking for the
 * same name twice before overwriting.
 */
#include "screens/common/OpenedSave.h"

#include <filesystem>

#include "data/core/GameData.h"
#include "os/Portability.h"

namespace common {

std::string openedSaveName(const GameData& data) {
    if (!data.isOpen()) return std::string();
    return GameData::saveStemOf(std::filesystem::path(data.savePath).filename().string());
}

SaveAsResult saveUnderTypedName(GameData& data, const std::string& typed, std::string& takenName,
                                std::string* failure) {
    const std::string name = typed.empty() ? "blank" : typed;
    // If "A" exists, the first try returns Taken and remembers "A"; typing "A" again then
    // overwrites, while typing "B" does not.
    const bool overwrite = !takenName.empty() && name == takenName;
    if (data.saveGameAs(typed, failure, overwrite)) {
        takenName.clear();
        return SaveAsResult::Saved;
    }
    // Only a usable name whose file exists counts as Taken; any other failure is Refused and
    // leaves takenName unchanged.
    if (!GameData::isUsableSaveName(name) || !os::fileExists(data.saveFolder() + name + ".db"))
        return SaveAsResult::Refused;
    takenName = name;
    return SaveAsResult::Taken;
}

}  // namespace common
