#pragma once
// The game's folders as the settings editor reaches them. They are found from the
// program's own folder (never the working folder), so a start from elsewhere cannot
// point the editor, and its deletions, at some other tree.
#include <QString>

struct GameFolders {
    QString root;  // the game's folder, with a trailing "/"

    QString settings() const { return root + "Veltrano/Settings/"; }
    QString cache() const { return root + "Veltrano/Cache/"; }
    QString saveGames() const { return root + "Veltrano/SaveGames/"; }
    QString sites() const { return root + "Veltrano/Sites/"; }
    QString guiSheets() const { return root + "media/GuiSheets/"; }
    QString mods() const { return root + "media/Mods/"; }
    QString maps() const { return root + "media/Maps/"; }
    QString localization() const { return root + "localization/"; }

    // True when root holds the game's "media" and "Veltrano" folders.
    bool isGameFolder() const;
    // True when root holds the game's "media" folder: the game's folder, whose player
    // folder "Veltrano" the game makes on its first start.
    bool holdsGameMedia() const;

    // The game's folder for a program in programFolder: that folder when it holds the
    // game, else its parent when that does (the editor may sit one level below); before
    // the game has ever run, the nearer of the two that holds its media; else
    // programFolder itself.
    static GameFolders forProgramFolder(const QString& programFolder);
};
