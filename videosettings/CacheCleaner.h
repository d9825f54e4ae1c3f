#pragma once
// "Clear Cache/Savegames": resets the settings controls, deletes the game's cache
// files, save games, report folders, custom GUI layouts and settings files, then
// writes fresh settings files. Every folder comes from the game's folder as found
// from the program's own folder; nothing is deleted unless that folder holds the game.
#include <QString>

#include "GameFolders.h"

namespace Ui {
class MainWindow;
}

class CacheCleaner {
public:
    CacheCleaner(Ui::MainWindow* form, GameFolders folders);

    // Runs every step and the closing box; false when the game's folder was not
    // found and nothing was touched.
    bool clearAll();

    void clearCacheFolder(QString folder);
    void clearSaveGames(QString folder);
    void clearFolderFiles(QString folder);
    void clearCustomGuiSheets(QString folder);
    void clearReports(QString folder);

private:
    void deleteMatching(const QString& folder, const QString& pattern);
    void advance();

    Ui::MainWindow* form_;
    GameFolders folders_;
};
