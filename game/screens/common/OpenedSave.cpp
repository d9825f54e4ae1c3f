#include "screens/common/OpenedSave.h"

#include <filesystem>

#include "data/core/GameData.h"

namespace common {

std::string openedSaveName(const GameData& data) {
    if (!data.isOpen()) return std::string();
    return GameData::saveStemOf(std::filesystem::path(data.savePath).filename().string());
}

}  // namespace common
