#pragma once
// The name a game screen gives the running save in its messages and requests.
#include <string>

class GameData;

namespace common {

// The opened save file's name without its ".db", "" with no game open. The file names the
// save, not the name stored inside it: a save renamed on disk keeps its old inside name, and
// a message or a deletion must reach the file that is being played.
std::string openedSaveName(const GameData& data);

// What a save-as under the typed name came to.
enum class SaveAsResult { Saved, Refused, Taken };

// Saves the game under the name typed in the save-as box ("" saves as "blank"). Another save's
// name is written over only when it is the name the player was last warned about (takenName:
// set here when the refusal is for a save that exists, cleared once a save is made). A name
// that is no plain file name, or a save that could not be written, is Refused; either refusal
// leaves its reason in *failure.
SaveAsResult saveUnderTypedName(GameData& data, const std::string& typed, std::string& takenName,
                                std::string* failure);

}  // namespace common
