#pragma once
// The workshop synchroniser: at each start of the settings editor it installs the
// player's new or updated subscribed workshop items into the game's mods and maps
// folders, offers to delete items the player no longer subscribes to, and keeps the
// list of what it installed in WorkshopItems.xml. An item's folder is named after the
// mod or map its own description file names; names that are not a plain folder name,
// and names another item or the game already uses, are refused. Removal deletes only
// folders an item installed, directly under the mods or maps folder, never through links.
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

#include "GameFolders.h"
#include "workshop/Workshop.h"

namespace Ui {
class MainWindow;
}

struct InstalledWorkshopItem {
    quint32 time = 0;     // last installation, seconds since 1970-01-01 UTC
    QString path;         // the folder a single item went to, relative to the game's folder, ending in "/"
    int isBoth = 0;       // 1 for an item holding mods and maps as parts
    QStringList children; // the folders of a combined item's parts
    int installedThisRun = 0;
    QString name;         // the item's workshop title
};

class SteamWorkshopLoader {
public:
    struct Options {
        std::function<void(unsigned milliseconds)> sleep;  // the wait between polls
        std::function<qint64()> clock;                    // seconds since 1970
        int maxWaitCycles = 120;
    };

    // Runs the whole synchronisation when the workshop is available; does nothing
    // (and touches no file) when it is not.
    SteamWorkshopLoader(Ui::MainWindow* form, workshop::Workshop& shop, GameFolders folders, Options options);
    SteamWorkshopLoader(Ui::MainWindow* form, workshop::Workshop& shop, GameFolders folders);
    ~SteamWorkshopLoader();

    void synchroniseItems();
    void checkSubscribedItem(workshop::ItemId id);
    void onItemQueryCompleted(const workshop::ItemDetails& details);
    void offerRemoval(workshop::ItemId id, InstalledWorkshopItem entry);
    // Deletes a folder an item installed (given relative to the game's folder); true
    // when it is gone. Refuses anything but a folder directly under mods or maps.
    bool removeFolder(const QString& path);

    void readInstalledItems();
    bool writeInstalledItems();

    void installMapItem(const workshop::ItemDetails& details, bool asPart);
    void installModItem(const workshop::ItemDetails& details, bool asPart);
    void installBothItem(const workshop::ItemDetails& details);
    QString readMapName(const QString& filePath);
    QString readModName(const QString& filePath);

    std::map<workshop::ItemId, InstalledWorkshopItem> installedItems;

private:
    enum class Kind { Map, Mod };
    // Skipped: the description file names nothing usable (told by its own box, if any);
    // Refused: a name that cannot be used, or a copy that failed (told as not installed).
    enum class Outcome { Installed, Skipped, Refused };
    Outcome installItem(Kind kind, const workshop::ItemDetails& details, bool asPart);
    QString readName(Kind kind, const QString& filePath);
    QString itemsFile() const { return folders_.settings() + "WorkshopItems.xml"; }
    // The workshop item that installed the folder (relative path), or 0.
    bool ownedBy(const QString& relative, workshop::ItemId& owner) const;
    void refuse(const workshop::ItemDetails& details, const QString& why);

    Ui::MainWindow* form_ = nullptr;
    workshop::Workshop& shop_;
    GameFolders folders_;
    Options options_;
    std::shared_ptr<int> query_;  // the number of the query being waited for
    bool waitingForQuery = false;
    QString currentItemFolder;
    bool updateNoticeShown = false;
    InstalledWorkshopItem previous_;  // the item's entry before this installation
};
