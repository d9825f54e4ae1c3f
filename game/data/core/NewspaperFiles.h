#pragma once
// Copying the map's newspaper files into a save's report folder, for a new game and a load.
#include <string>

class GameServices;

// Writes every file of the "Newspaper" group into reportFolder (each whole or not at all).
// logTargets names each target path in the log, as loading a save does; a new game does not.
void copyNewspaperFilesTo(GameServices& services, const std::string& reportFolder, bool logTargets);
