#pragma once
// The player's folders below "./Veltrano/": created when missing and probed for write
// access once at start-up (the main menu warns when they are not writable).
#include <string>
#include <vector>

// The user folders, each with a trailing "/", in probe order.
std::vector<std::string> userFolders(const std::string& userFolder);

// Creates any missing user folder.
void createUserFolders(const std::string& userFolder);

// Writes and deletes a probe file in each user folder; false at the first failure.
bool checkUserFoldersWritable(const std::string& userFolder);
