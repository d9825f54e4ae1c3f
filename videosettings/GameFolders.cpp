#include "GameFolders.h"

#include <QDir>
#include <QFileInfo>

bool GameFolders::isGameFolder() const {
    return !root.isEmpty() && QFileInfo(root + "media").isDir() && QFileInfo(root + "Veltrano").isDir();
}

GameFolders GameFolders::forProgramFolder(const QString& programFolder) {
    const QString own = QDir(programFolder).absolutePath() + "/";
    GameFolders here{own};
    if (here.isGameFolder()) return here;
    QDir up(own);
    if (up.cdUp()) {
        GameFolders parent{up.absolutePath() + "/"};
        if (parent.isGameFolder()) return parent;
    }
    return here;
}
