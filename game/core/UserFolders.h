#pragma once
// The player's folders below "./Veltrano/": created when missing and probed for write
// access once at start-up (the main menu warns when they are not writable).
#include <string>
#include <vector>

// The user folders, each with a trailing "/", in probe order.
std::vector<std::string> userFolders(const std::string& userFolder);

// Creates any missing user folder.
void createUserFolders(const std::string& userFolder);

// Writes and deletes a new probe file in each user folder; false at the first failure. What
// already stands under the probe's name is left as it is, and nothing blocks the probe.
bool checkUserFoldersWritable(const std::string& userFolder);

// Copies each file of the shipped player folder (its lists of settings, the report page
// templates and what the pages load) that the player's folder lacks, never over a file that
// is there. The two settings files the game answers itself when missing (VideoConfig.xml:
// the defaults; Volume.xml: written with the defaults) are left to it. Returns the files laid
// down, relative to the folders; one that cannot be copied is passed over.
std::vector<std::string> layDownShippedFiles(const std::string& shippedFolder, const std::string& userFolder);
