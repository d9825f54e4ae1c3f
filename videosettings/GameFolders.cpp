/*
 * Decides which folder is the game's by testing for its subfolders, in the program's own folder
 * and then in its parent. A complete game folder in either place wins over one that has only the
 * media.
 */
#include "GameFolders.h"

#include <QDir>
#include <QFileInfo>

bool GameFolders::isGameFolder() const { return holdsGameMedia() && QFileInfo(root + "Veltrano").isDir(); }

bool GameFolders::holdsGameMedia() const { return !root.isEmpty() && QFileInfo(root + "media").isDir(); }

GameFolders GameFolders::forProgramFolder(const QString& programFolder) {
    const QString own = QDir(programFolder).absolutePath() + "/";
    GameFolders here{own}, parent;
    QDir up(own);
    // With no parent to go to, its root stays empty, which holdsGameMedia turns down.
    if (up.cdUp()) parent.root = up.absolutePath() + "/";
    if (here.isGameFolder()) return here;
    if (parent.isGameFolder()) return parent;
    // Before the game's first start its player folder is not there yet.
    if (here.holdsGameMedia()) return here;
    if (parent.holdsGameMedia()) return parent;
    return here;
}
