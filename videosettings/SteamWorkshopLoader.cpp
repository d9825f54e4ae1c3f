/*
 * Brings the game's mods and maps folders into line with the player's workshop subscriptions.
 * Constructing a loader runs the whole pass: the list file is read, subscribed items that are new
 * or changed are fetched and installed one after another, removal is offered for listed items that
 * are no longer subscribed, and the list is written back. Details arrive through a callback, so
 * the pass waits for each answer before it goes on to the next item. The install methods rely on
 * state set before they run: currentItemFolder names the source, previous_ holds the item's
 * earlier entry, and installedItems is the list being updated.
 */
#include "SteamWorkshopLoader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QXmlStreamWriter>

#include "MainWindowForm.h"
#include "Messages.h"
#include "os/Portability.h"
#include "workshop/FolderWorkshop.h"
#include "workshop/ItemFolders.h"

using workshop::ItemDetails;
using workshop::ItemId;
using workshop::isSafeFolderName;

namespace {

// Serves twice: it shows the progress and is the widget handed to messages::show.
QProgressBar* bar(Ui::MainWindow* form) { return form->ProgressBar; }

// The list file names folders from the program's working folder, one level below the
// game's ("../media/Mods/Rally/"); the loader keeps them from the game's folder.
QString listedPath(const QString& path) { return path.isEmpty() ? path : "../" + path; }
// Undoes listedPath: "../media/Mods/Rally/" becomes "media/Mods/Rally/". A path without the
// prefix, an empty one included, comes back unchanged.
QString gamePath(const QString& listed) { return listed.startsWith("../") ? listed.mid(3) : listed; }

}  // namespace

SteamWorkshopLoader::SteamWorkshopLoader(Ui::MainWindow* form, workshop::Workshop& shop, GameFolders folders)
    : SteamWorkshopLoader(form, shop, std::move(folders), Options{}) {}

SteamWorkshopLoader::SteamWorkshopLoader(Ui::MainWindow* form, workshop::Workshop& shop, GameFolders folders, Options options)
    : shop_(shop), folders_(std::move(folders)), options_(std::move(options)), query_(std::make_shared<int>(0)) {
    // Both functions must be filled in before synchroniseItems runs, since it calls them. A caller
    // that sets its own controls the waiting and the recorded times.
    if (!options_.sleep) options_.sleep = [](unsigned ms) { QThread::msleep(ms); };
    if (!options_.clock) options_.clock = [] { return QDateTime::currentSecsSinceEpoch(); };
    // With no workshop to ask, nothing is read, offered for removal or written, so the list file
    // and the folders stay as they are.
    if (!shop_.available()) return;
    form_ = form;
    synchroniseItems();
}

SteamWorkshopLoader::~SteamWorkshopLoader() {
    // An answer still on its way finds no query to deliver to.
    *query_ = -1;
}

// The order matters: the list has to be read before subscriptions are compared with it, and
// written last so that it records both installs and removals.
void SteamWorkshopLoader::synchroniseItems() {
    readInstalledItems();
    const QVector<ItemId> subscribed = shop_.subscribedItems();
    // The list's size is taken before installs add to it: 2 subscriptions and 3 listed entries
    // give a maximum of 5.
    bar(form_)->setMaximum(subscribed.size() + static_cast<int>(installedItems.size()));
    for (ItemId id : subscribed) {
        // Raised before the request goes out, because an answer may arrive while requestDetails is
        // still running and lowers it again.
        waitingForQuery = true;
        checkSubscribedItem(id);
        bar(form_)->setValue(bar(form_)->value() + 1);
    }
    for (auto it = installedItems.begin(); it != installedItems.end();) {
        const ItemId id = it->first;
        InstalledWorkshopItem entry = it->second;
        ++it;  // offerRemoval may drop the entry being visited
        // Entries installed in this run were subscribed a moment ago, so only the others are
        // candidates for removal.
        if (entry.installedThisRun == 0) {
            offerRemoval(id, entry);
            bar(form_)->setValue(bar(form_)->value() + 1);
        }
    }
    // The list is written even when nothing was installed, as entries may have been removed. The
    // closing message needs both a successful write and an earlier update notice.
    if (writeInstalledItems() && updateNoticeShown)
        messages::show(messages::Kind::Information, bar(form_), "Item Installation Complete",
                       "Item Installation Complete! Be sure to select the mod you want to play in the Mods tab.");
}

// Fetches and installs one item if its content is newer than the listed entry, and returns only
// when the answer has been handled or the wait is given up.
void SteamWorkshopLoader::checkSubscribedItem(ItemId id) {
    const unsigned state = shop_.itemState(id);
    const unsigned ready = workshop::kStateSubscribed | workshop::kStateInstalled;
    // The state is a set of bits compared as a whole, so an item with any further bit set is
    // passed over in this run.
    if (state != ready && state != workshop::kStateInstalled) return;
    workshop::InstallInfo info;
    if (!shop_.installInfo(id, info)) return;
    auto known = installedItems.find(id);
    // The listed time is when the item was installed, not the stamp of its content. An entry from
    // 1000 is current for content stamped 900 or 1000; content stamped 1100 is fetched again.
    if (known != installedItems.end() && known->second.time >= info.timeStamp) return;
    if (!updateNoticeShown) {
        messages::show(messages::Kind::Critical, bar(form_), "Steamworkshop Items Update",
                       "We've noticed that you have new or updated Steam Workshop Items. We will now process these and "
                       "add them to the game. Don't forget to set the mod you wish to play in the Modifications tab!");
        updateNoticeShown = true;
    }
    currentItemFolder = info.folder;
    const int number = ++*query_;
    // The callback holds the counter weakly, so it can tell that the loader is gone without
    // keeping anything of it alive.
    std::weak_ptr<int> query = query_;
    shop_.requestDetails(id, [this, query, number](const ItemDetails& details) {
        // Answers to a query given up on, or for a loader gone, are dropped.
        auto current = query.lock();
        if (current && *current == number) onItemQueryCompleted(details);
    });
    // The answer is delivered on this thread from runCallbacks, so the loop has to keep calling
    // it. The wait lasts at most maxWaitCycles sleeps of 1000 ms, and is skipped if the answer has
    // already come.
    for (int cycle = 0; waitingForQuery && cycle < options_.maxWaitCycles; ++cycle) {
        QCoreApplication::processEvents();
        shop_.runCallbacks();
        options_.sleep(1000);
    }
    if (waitingForQuery) {
        // Moves the counter on so a late answer no longer matches. If the request had number 1,
        // the counter is now 2 and the next request gets 3.
        ++*query_;
        waitingForQuery = false;
        messages::show(messages::Kind::Critical, bar(form_), "Error", "Connection to Steam Timed Out");
    }
}

// The metadata text decides the kind of install. Any text other than the three known ones installs
// nothing and shows no message.
void SteamWorkshopLoader::onItemQueryCompleted(const ItemDetails& details) {
    if (details.found) {
        if (details.hasMetadata) {
            if (details.metadata == "both")
                installBothItem(details);
            else if (details.metadata == "map")
                installMapItem(details, false);
            else if (details.metadata == "mod")
                installModItem(details, false);
        } else {
            messages::show(messages::Kind::Critical, bar(form_), "Error", details.title + " is missing Metadata!");
        }
    }
    // Lowered whatever the outcome, or the loop in checkSubscribedItem would run to its end and
    // report a timeout.
    waitingForQuery = false;
}

// Asks about an entry only when the workshop reports no state at all for it; one bit still set
// keeps it without a question.
void SteamWorkshopLoader::offerRemoval(ItemId id, InstalledWorkshopItem entry) {
    if (shop_.itemState(id) != workshop::kStateNone) return;
    auto answer = messages::show(messages::Kind::Question, bar(form_), "Should We Delete This Item?",
                                 "It appears that you are no longer subscribed to the workshop Item " + entry.name +
                                     ".\n\nWould you like to delete this item from the game?",
                                 QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    // A single item has its one folder in path; a combined item has the folders of its parts in
    // children.
    if (entry.isBoth == 0)
        removeFolder(entry.path);
    else
        for (const QString& child : entry.children) removeFolder(child);
    installedItems.erase(id);
}

// Takes a path relative to the game's folder. True means the folder is gone, including when it was
// not there to begin with.
bool SteamWorkshopLoader::removeFolder(const QString& path) {
    if (path.isEmpty()) return false;
    // Cleaning drops the closing "/", without which fileName() below would be empty, and resolves
    // any ".." before the parent is checked.
    const QString absolute = QDir::cleanPath(folders_.root + path);
    QFileInfo info(absolute);
    // exists() follows links, so a link whose target is missing needs the second test to be seen
    // and removed.
    if (!info.exists() && !info.isSymLink()) return true;
    // Only a folder directly under the mods or maps folder, named plainly.
    const QString name = info.fileName();
    // Canonical paths are compared so that a mods or maps folder reached through a link still
    // matches. "media/Mods/Rally/Sub" fails, as its parent is Rally.
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    const bool underRoot = parent == QFileInfo(folders_.mods()).canonicalFilePath() ||
                           parent == QFileInfo(folders_.maps()).canonicalFilePath();
    if (!underRoot || !isSafeFolderName(name)) return false;
    // Only the link itself goes; the folder it points to keeps its content.
    if (info.isSymLink()) return QFile::remove(absolute);
    return os::removeFolderTree(absolute.toStdString(), true).empty();
}

// Rebuilds installedItems from the list file. A file that cannot be opened, as before the first
// install, gives an empty list without a message.
void SteamWorkshopLoader::readInstalledItems() {
    installedItems.clear();
    QFile file(itemsFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(&file, &message, &line, &column)) {
        messages::show(messages::Kind::Critical, bar(form_), "Error", messages::parseErrorText(message, line, column));
        return;
    }
    QDomElement root = doc.firstChildElement("WorkshopItems");
    if (root.isNull()) {
        messages::show(messages::Kind::Critical, bar(form_), "Error", "Workshop Item List is malformed.");
        return;
    }
    auto common = [](const QDomElement& e) {
        InstalledWorkshopItem item;
        // A missing or unreadable time becomes 0, which makes the item count as out of date.
        item.time = e.attribute("time").toUInt();
        item.path = gamePath(e.attribute("path"));
        item.name = e.attribute("name");
        return item;
    };
    for (QDomElement e = root.firstChildElement("Item"); !e.isNull(); e = e.nextSiblingElement("Item"))
        installedItems[e.text().toULongLong()] = common(e);
    // The id of a combined item is in an attribute, since its element text is made up of the Child
    // paths. An id that occurs twice keeps the entry read last.
    for (QDomElement e = root.firstChildElement("Both"); !e.isNull(); e = e.nextSiblingElement("Both")) {
        InstalledWorkshopItem item = common(e);
        item.isBoth = 1;
        for (QDomElement c = e.firstChildElement("Child"); !c.isNull(); c = c.nextSiblingElement("Child"))
            item.children.append(gamePath(c.text()));
        installedItems[e.attribute("item").toULongLong()] = item;
    }
}

// Must write the same layout that readInstalledItems reads. installedThisRun is not written, as it
// matters only within one run.
bool SteamWorkshopLoader::writeInstalledItems() {
    const QString path = itemsFile();
    // The new list goes to a temporary file until commit, so a return before that leaves the old
    // one in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        messages::show(messages::Kind::Critical, bar(form_), "Error",
                       QString("Can not write to %1\n%2").arg(path, file.errorString()));
        return false;
    }
    QXmlStreamWriter w(&file);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    w.writeStartElement("WorkshopItems");
    for (const auto& [id, item] : installedItems) {
        if (item.isBoth == 0) {
            w.writeStartElement("Item");
            w.writeAttribute("time", QString::number(item.time));
            w.writeAttribute("path", listedPath(item.path));
            w.writeAttribute("name", item.name);
            w.writeCharacters(QString::number(id));
            w.writeEndElement();
        } else {
            w.writeStartElement("Both");
            w.writeAttribute("time", QString::number(item.time));
            w.writeAttribute("path", listedPath(item.path));
            w.writeAttribute("name", item.name);
            w.writeAttribute("item", QString::number(id));
            for (const QString& child : item.children) w.writeTextElement("Child", listedPath(child));
            w.writeEndElement();
        }
    }
    w.writeEndElement();
    w.writeEndDocument();
    // The flush shows a disk that filled up; a commit after it failed would put the cut-short
    // list in place of the old one.
    if (w.hasError() || !file.flush() || !file.commit()) {
        messages::show(messages::Kind::Critical, bar(form_), "Error",
                       QString("Can not write to %1\n%2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

// Returns an empty name when the description gives none, which installItem takes as Skipped. An
// unreadable file is passed over silently; the other two failures show a message.
QString SteamWorkshopLoader::readName(Kind kind, const QString& filePath) {
    const workshop::Description d =
        workshop::readDescription(kind == Kind::Map ? workshop::ContentKind::Map : workshop::ContentKind::Mod, filePath);
    switch (d.status) {
        case workshop::Description::Status::Unreadable: return {};
        case workshop::Description::Status::NotWellFormed:
            messages::show(messages::Kind::Critical, bar(form_), "Error", messages::parseErrorText(d.error, d.line, d.column));
            return {};
        case workshop::Description::Status::WrongRoot:
            messages::show(messages::Kind::Critical, bar(form_), "Error",
                           kind == Kind::Map ? "MapFile is malformed." : "ModFile is malformed.");
            return {};
        case workshop::Description::Status::Read: break;
    }
    return d.name;
}

QString SteamWorkshopLoader::readMapName(const QString& filePath) { return readName(Kind::Map, filePath); }
QString SteamWorkshopLoader::readModName(const QString& filePath) { return readName(Kind::Mod, filePath); }

// Compares paths as text, so relative must have the stored form with its closing "/", such as
// "media/Mods/Rally/". The owner is set only when the result is true.
bool SteamWorkshopLoader::ownedBy(const QString& relative, ItemId& owner) const {
    for (const auto& [id, item] : installedItems)
        if (item.path == relative || item.children.contains(relative)) {
            owner = id;
            return true;
        }
    return false;
}

void SteamWorkshopLoader::refuse(const ItemDetails& details, const QString& why) {
    messages::show(messages::Kind::Critical, bar(form_), "Error", details.title + " was not installed: " + why);
}

void SteamWorkshopLoader::installMapItem(const ItemDetails& details, bool asPart) { installItem(Kind::Map, details, asPart); }
void SteamWorkshopLoader::installModItem(const ItemDetails& details, bool asPart) { installItem(Kind::Mod, details, asPart); }

// Installs one mod or map from currentItemFolder. Skipped means its description gave no name,
// Refused that a check or a file operation failed. As a part, it needs previous_ and the item's
// entry prepared by installBothItem.
SteamWorkshopLoader::Outcome SteamWorkshopLoader::installItem(Kind kind, const ItemDetails& details, bool asPart) {
    const QString what = kind == Kind::Map ? "map" : "mod";
    // For a part the entry has already been emptied, so reading it here would lose the earlier
    // version's folders.
    if (!asPart) {
        auto old = installedItems.find(details.id);
        previous_ = old != installedItems.end() ? old->second : InstalledWorkshopItem{};
    }
    const QString name =
        readName(kind, currentItemFolder + (kind == Kind::Map ? "/MapFileForGame.xml" : "/ModFile.xml"));
    if (name.isEmpty()) return Outcome::Skipped;
    const auto content = kind == Kind::Map ? workshop::ContentKind::Map : workshop::ContentKind::Mod;
    if (!workshop::isInstallableName(content, name)) {
        refuse(details, QString("the %1 name \"%2\" cannot be used as a folder name.").arg(what, name));
        return Outcome::Refused;
    }
    const QString rootRelative = kind == Kind::Map ? "media/Maps/" : "media/Mods/";
    const QString relative = rootRelative + name + "/";
    const QString rootFolder = folders_.root + rootRelative;
    const QString target = folders_.root + relative;
    if (!os::isInsideFolder(target.toStdString(), rootFolder.toStdString())) {
        refuse(details, QString("the %1 name \"%2\" leads outside the game's %1s folder.").arg(what, name));
        return Outcome::Refused;
    }

    // A folder that is there already may be replaced only by the item that put it there.
    const bool exists = QFileInfo(target).exists() || QFileInfo(folders_.root + rootRelative + name).isSymLink();
    const bool ownEarlier = previous_.path == relative || previous_.children.contains(relative);
    ItemId owner = 0;
    const bool ownedNow = ownedBy(relative, owner);
    if (exists || ownedNow) {
        // The last condition catches two parts of one item with the same name: the first "Rally"
        // is in children by the time the second arrives, and must not be overwritten by it.
        if (!ownEarlier || (ownedNow && owner != details.id) ||
            (asPart && installedItems[details.id].children.contains(relative))) {
            refuse(details, QString("a %1 named \"%2\" is already installed.").arg(what, name));
            return Outcome::Refused;
        }
    }

    // The item is copied beside the target and swapped in whole, so an update leaves
    // no files of the earlier version and a failed copy leaves the earlier one intact.
    const QString staging = rootFolder + ".installing-" + QString::number(details.id);
    QDir(staging).removeRecursively();
    QStringList failures;
    if (!workshop::copyFolderTree(currentItemFolder, staging, true, true, &failures)) {
        QDir(staging).removeRecursively();
        refuse(details, "these files could not be copied: " + failures.join(", "));
        return Outcome::Refused;
    }
    // The rename below needs the name free, so the earlier folder goes first, but only once the
    // copy is complete.
    if (exists && !removeFolder(relative)) {
        QDir(staging).removeRecursively();
        refuse(details, QString("the earlier version in \"%1\" could not be removed.").arg(relative));
        return Outcome::Refused;
    }
    if (!QDir().rename(staging, folders_.root + rootRelative + name)) {
        QDir(staging).removeRecursively();
        refuse(details, QString("the folder \"%1\" could not be made.").arg(relative));
        return Outcome::Refused;
    }
    waitingForQuery = false;
    // A part only adds its folder. Time and old folders are left to installBothItem, which knows
    // how all the parts turned out.
    if (asPart) {
        installedItems[details.id].children.append(relative);
        return Outcome::Installed;
    }
    // An update that renamed the mod or map leaves no folder of the old name behind.
    if (!previous_.path.isEmpty() && previous_.path != relative) removeFolder(previous_.path);
    // The earlier version may have been a combined item. Its folders go too, except the one that
    // has just been filled again.
    for (const QString& child : previous_.children)
        if (child != relative) removeFolder(child);
    InstalledWorkshopItem& entry = installedItems[details.id];
    entry = InstalledWorkshopItem{};
    entry.time = static_cast<quint32>(options_.clock());
    entry.path = relative;
    // Keeps synchroniseItems from considering this entry for removal later in the same run.
    entry.installedThisRun = 1;
    entry.name = details.title;
    previous_ = InstalledWorkshopItem{};
    return Outcome::Installed;
}

// Installs each part of a combined item under one shared entry, then settles what happens to the
// folders of the earlier version.
void SteamWorkshopLoader::installBothItem(const ItemDetails& details) {
    const QString itemRoot = currentItemFolder;
    auto old = installedItems.find(details.id);
    previous_ = old != installedItems.end() ? old->second : InstalledWorkshopItem{};
    InstalledWorkshopItem& entry = installedItems[details.id];
    // Emptied so that children gathers only this version's folders; installItem appends to this
    // same entry through the map.
    entry = InstalledWorkshopItem{};
    entry.time = static_cast<quint32>(options_.clock());
    entry.isBoth = 1;
    entry.installedThisRun = 1;
    entry.name = details.title;
    bool skipped = false;
    bool refused = false;
    for (const workshop::ItemPart& part : workshop::combinedItemParts(itemRoot)) {
        // installItem reads its source from this member, so it is pointed at each part in turn and
        // set back to the item's root at the end.
        currentItemFolder = part.folder;
        const Outcome outcome =
            installItem(part.kind == workshop::ContentKind::Mod ? Kind::Mod : Kind::Map, details, true);
        skipped = skipped || outcome == Outcome::Skipped;
        refused = refused || outcome == Outcome::Refused;
    }
    // The earlier version's folders (its parts, or its own folder when it was a single item)
    // that this one no longer has go, rather than staying behind unlisted. When a part was
    // not installed nothing goes: that part may be the one that held such a folder, and its
    // folders stay listed. A part refused or cut short keeps the earlier time too, so the next
    // run tries again; a part whose own description file names nothing usable would fail the
    // same way at every start, so the item is recorded as installed now.
    QStringList earlier = previous_.children;
    if (!previous_.path.isEmpty()) earlier.append(previous_.path);
    // Suppose the earlier version had Rally and Dunes and only Rally was installed now. Dunes is
    // removed if every part succeeded, and stays listed if one was skipped or refused.
    for (const QString& folder : earlier) {
        if (entry.children.contains(folder)) continue;
        if (skipped || refused)
            entry.children.append(folder);
        else
            removeFolder(folder);
    }
    // For an item listed before, the earlier time is older than the content's stamp, so the
    // comparison in checkSubscribedItem lets it through again.
    if (refused) entry.time = previous_.time;
    previous_ = InstalledWorkshopItem{};
    currentItemFolder = itemRoot;
    waitingForQuery = false;
}
