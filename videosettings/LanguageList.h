#pragma once
// The "Language:" choices: after the built-in "English", one entry per entry of the
// game's localization folder, named after it less its last four characters (the
// ".xml" of a word file), in the order the folder lists them.
class QComboBox;
struct GameFolders;

void fillLanguageList(QComboBox* combo, const GameFolders& folders);
