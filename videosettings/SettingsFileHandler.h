#pragma once
// VideoConfig.xml and Volume.xml as the settings editor reads and writes them. The
// form's controls are the settings: reading puts the files' values into them, saving
// writes them back. A save keeps every element of the files the editor does not know
// (the game's own settings) and replaces each file whole only once both are written.
#include <QString>
#include <QStringList>

namespace Ui {
class MainWindow;
}

class SettingsFileHandler {
public:
    // Fills the mods list from modsFolder and reads both files of settingsFolder (a
    // folder given with its closing "/").
    void loadSettings(Ui::MainWindow* form, QString settingsFolder, QString modsFolder);
    // Reads both files into the form; with reset, the defaults are set when a file is
    // missing or VideoConfig.xml is not well-formed.
    void readSettings(Ui::MainWindow* form, QString videoPath, QString volumePath, bool reset);
    // Writes both files of settingsFolder from the form; true when both were written.
    bool saveSettings(Ui::MainWindow* form, QString settingsFolder);
    bool writeSettings(Ui::MainWindow* form, QString videoPath, QString volumePath);
};

// Puts the settings controls to their defaults (the mod choice, the unit buttons and
// the hotkey and layout switches keep theirs). Writes nothing.
void setDefaultSettings(Ui::MainWindow* form);

// The sub-folders of modsFolder a player can choose, after "Default": not hidden,
// sorted by name without regard to case.
QStringList availableMods(const QString& modsFolder);
