#pragma once
// The "Language:" choices: after the built-in "English", each language of the game's
// language list whose word file is installed, named as the game's "Language" setting
// names it.
class QComboBox;
struct GameFolders;

void fillLanguageList(QComboBox* combo, const GameFolders& folders);
