// The settings editor: edits the game's settings files, chooses the active mod, brings
// in the player's workshop items and clears caches, save games and reports.
#include <QApplication>

#include "GameFolders.h"
#include "MainWindow.h"
#include "workshop/Workshop.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Veltrano");
    // The game's folders are found from this program's own folder.
    GameFolders folders = GameFolders::forProgramFolder(QCoreApplication::applicationDirPath());
    std::unique_ptr<workshop::Workshop> shop = workshop::openWorkshop(workshop::workshopFolderSetting());
    MainWindow window(folders, shop.get());
    window.show();
    return app.exec();
}
