#pragma once
// The name a game screen gives the running save in its messages and requests.
#include <string>

class GameData;

namespace common {

// The opened save file's name without its ".db", "" with no game open. The file names the
// save, not the name stored inside it: a save renamed on disk keeps its old inside name, and
// a message or a deletion must reach the file that is being played.
std::string openedSaveName(const GameData& data);

}  // namespace common
