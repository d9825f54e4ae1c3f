/*
 * Keeps workshop items as plain folders and XML files, and answers the workshop interface from
 * them. Queries read the disk afresh on every call, so no list of items or subscriptions is held
 * in memory. An item's life runs from create, which makes an empty numbered folder, through
 * publish, which fills in content and manifest, to subscribe, which requires that manifest. The
 * callback-style calls share one queue, and their answers arrive only when runCallbacks is called.
 * Publishing itself runs to its end inside the call, moving the shared progress record along as it
 * goes.
 */
#include "workshop/FolderWorkshop.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace workshop {

namespace {

const char* const kSubscriptions = "Subscriptions.xml";
const char* const kManifest = "WorkshopItem.xml";
const char* const kContent = "Content";
// Ids handed out by this folder start here, so they look like the ids authors know.
const ItemId kFirstId = 1000000001ULL;

bool readDocument(const QString& path, QDomDocument& doc) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return doc.setContent(&file);
}

// A missing child, or a null parent, yields an empty string, so callers can read from an absent
// manifest without checking first.
QString childText(const QDomElement& parent, const QString& name) {
    return parent.firstChildElement(name).text();
}

// Sums the sizes of the plain files below folder, links not followed.
std::uint64_t folderSize(const QString& folder) {
    std::uint64_t size = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        size += static_cast<std::uint64_t>(it.fileInfo().size());
    }
    return size;
}

}  // namespace

bool copyFolderTree(const QString& from, const QString& to, bool skipHiddenFolders, bool replace,
                    QStringList* failures) {
    bool ok = true;
    auto fail = [&](const QString& path) {
        ok = false;
        if (failures) failures->append(path);
    };
    QDir source(from);
    // Without a source or a target folder nothing below can work, so this level gives up at once;
    // failures found later are collected while the copying goes on.
    if (!source.exists() || !QDir().mkpath(to)) {
        fail(to);
        return false;
    }
    QDir::Filters dirs = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    if (!skipHiddenFolders) dirs |= QDir::Hidden;
    for (const QFileInfo& d : source.entryInfoList(dirs, QDir::Name)) {
        if (d.isSymLink()) continue;
        // The nested call has already added its own paths to failures, so only the result is
        // lowered here.
        if (!copyFolderTree(d.filePath(), to + "/" + d.fileName(), skipHiddenFolders, replace, failures)) ok = false;
    }
    for (const QFileInfo& f : source.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (f.isSymLink()) continue;  // a link could reach files outside the item
        const QString target = to + "/" + f.fileName();
        // exists follows links and reports false for one whose target is gone, hence the separate
        // link check. QFile::copy does not overwrite, so whatever stands at the target must be
        // removed first. A folder there is never removed and counts as a failure, while a file
        // kept because replace is off does not.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            if (!replace) continue;
            if (QFileInfo(target).isDir() || !QFile::remove(target)) {
                fail(target);
                continue;
            }
        }
        if (!QFile::copy(f.filePath(), target)) fail(target);
    }
    return ok;
}

FolderWorkshop::FolderWorkshop(QString folder)
    : folder_(std::move(folder)), clock_([] { return QDateTime::currentSecsSinceEpoch(); }) {}

bool FolderWorkshop::available() const { return !folder_.isEmpty() && QFileInfo(folder_).isDir(); }

QString FolderWorkshop::itemFolder(ItemId id) const {
    return folder_ + "/Items/" + QString::number(id);
}

QVector<ItemId> FolderWorkshop::subscribedItems() const {
    QVector<ItemId> ids;
    QDomDocument doc;
    if (!readDocument(folder_ + "/" + kSubscriptions, doc)) return ids;
    QDomElement root = doc.firstChildElement("Subscriptions");
    // Entries that are not numbers and repeated ids are dropped, keeping the first of each: 7, x,
    // 7, 9 gives 7, 9. A missing or unreadable list gives no subscriptions.
    for (QDomElement e = root.firstChildElement("Item"); !e.isNull(); e = e.nextSiblingElement("Item")) {
        bool ok = false;
        ItemId id = e.text().trimmed().toULongLong(&ok);
        if (ok && !ids.contains(id)) ids.append(id);
    }
    return ids;
}

unsigned FolderWorkshop::itemState(ItemId id) const {
    if (!subscribedItems().contains(id)) return kStateNone;
    // Like a client, the folder keeps items on disk only for its subscribers.
    unsigned state = kStateSubscribed;
    if (QFileInfo(itemFolder(id) + "/" + kContent).isDir()) state |= kStateInstalled;
    return state;
}

// Only a subscribed item with a content folder has install info. On failure info is left
// untouched, since it is filled only after the manifest has been read.
bool FolderWorkshop::installInfo(ItemId id, InstallInfo& info) const {
    if (!(itemState(id) & kStateInstalled)) return false;
    QDomDocument doc;
    if (!readDocument(itemFolder(id) + "/" + kManifest, doc)) return false;
    QDomElement root = doc.firstChildElement("WorkshopItem");
    info.folder = QFileInfo(itemFolder(id) + "/" + kContent).absoluteFilePath();
    info.sizeOnDisk = folderSize(info.folder);
    info.timeStamp = static_cast<std::uint32_t>(childText(root, "Updated").toULongLong());
    return true;
}

ItemDetails FolderWorkshop::details(ItemId id) const {
    ItemDetails d;
    QDomDocument doc;
    if (!readDocument(itemFolder(id) + "/" + kManifest, doc)) return d;
    QDomElement root = doc.firstChildElement("WorkshopItem");
    if (root.isNull()) return d;
    d.found = true;
    d.id = id;
    d.title = childText(root, "Title");
    d.description = childText(root, "Description");
    QDomElement meta = root.firstChildElement("Metadata");
    // Keeps an absent Metadata element apart from an empty one, as both give an empty text.
    d.hasMetadata = !meta.isNull();
    d.metadata = meta.text();
    QDomElement tags = root.firstChildElement("Tags");
    for (QDomElement t = tags.firstChildElement("Tag"); !t.isNull(); t = t.nextSiblingElement("Tag"))
        d.tags.append(t.text());
    return d;
}

void FolderWorkshop::requestDetails(ItemId id, std::function<void(const ItemDetails&)> done) {
    // The manifest is read when the answer is delivered, not now, so a publish made in between
    // shows in the details. The queued call uses this object, which must still exist by then.
    pending_.push_back([this, id, done] { done(details(id)); });
}

CreateResult FolderWorkshop::create() {
    CreateResult r;
    if (!available()) return r;
    ItemId next = kFirstId;
    // Takes one more than the highest id in use, without filling gaps: folders 1000000001 and
    // 1000000005 lead to 1000000006. Names that are not numbers, or are lower than the first id,
    // have no influence.
    for (const QString& name : QDir(folder_ + "/Items").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        ItemId id = name.toULongLong(&ok);
        if (ok && id >= next) next = id + 1;
    }
    if (!QDir().mkpath(itemFolder(next))) {
        r.result = kResultAccessDenied;
        return r;
    }
    r.result = kResultOk;
    r.id = next;
    return r;
}

void FolderWorkshop::createItem(std::function<void(const CreateResult&)> done) {
    // The folder is made right away and only the answer waits for runCallbacks, so a second
    // createItem before then already gets a different id.
    CreateResult r = create();
    pending_.push_back([r, done] { done(r); });
}

// Works in a fixed order: check the arguments, read the earlier manifest, swap in the content,
// copy the preview, then write the new manifest. The item folder must already exist, which create
// sees to. An empty content folder or preview path in the update means that this part stays as it
// is.
int FolderWorkshop::publish(ItemId id, const ItemUpdate& update, QString* error) {
    auto failed = [error](int code, const QString& why) {
        if (error) *error = why;
        return code;
    };
    const QString item = itemFolder(id);
    // These checks come before the first change on disk, so a wrong id or content folder leaves
    // the item untouched.
    if (!available() || !QFileInfo(item).isDir()) return failed(kResultFileNotFound, "no item " + QString::number(id));
    if (!update.contentFolder.isEmpty() && !QFileInfo(update.contentFolder).isDir())
        return failed(kResultInvalidParam, "no content folder " + update.contentFolder);

    // The earlier manifest gives the values the update leaves alone.
    ItemDetails old = details(id);
    // Read a second time because details does not carry the language, preview and update moment.
    // On a first publish there is no manifest yet, and the lookups below then give empty texts.
    QDomDocument oldDoc;
    readDocument(item + "/" + kManifest, oldDoc);
    QDomElement oldRoot = oldDoc.firstChildElement("WorkshopItem");

    progress_ = {2, 0, 0};
    if (!update.contentFolder.isEmpty()) {
        // The new content is copied beside the old one and swapped in whole, so a
        // failed copy leaves the earlier version as it was.
        const QString fresh = item + "/Content.new";
        // A leftover from an interrupted upload would otherwise mix its files into the new
        // content.
        QDir(fresh).removeRecursively();
        QStringList failures;
        if (!copyFolderTree(update.contentFolder, fresh, false, true, &failures)) {
            QDir(fresh).removeRecursively();
            progress_ = {};
            return failed(kResultFail, "could not copy " + failures.join(", "));
        }
        const QString content = item + "/" + kContent;
        const QString old = item + "/Content.old";
        // The rename below cannot land on an existing folder, so an earlier Content.old has to go
        // first.
        QDir(old).removeRecursively();
        // On a first publish there is no content to set aside, and the rename is skipped.
        if (QFileInfo(content).isDir() && !QDir().rename(content, old)) {
            QDir(fresh).removeRecursively();
            progress_ = {};
            return failed(kResultAccessDenied, "could not replace " + content);
        }
        // If the new folder cannot take its place, the one set aside is moved back under its old
        // name. It is deleted only after this rename has worked.
        if (!QDir().rename(fresh, content)) {
            QDir().rename(old, content);
            progress_ = {};
            return failed(kResultAccessDenied, "could not replace " + content);
        }
        QDir(old).removeRecursively();
        progress_.status = 3;
        progress_.bytesTotal = progress_.bytesProcessed = folderSize(content);
    }
    QString preview = childText(oldRoot, "Preview");
    if (!update.previewFile.isEmpty()) {
        progress_.status = 4;
        QFileInfo source(update.previewFile);
        if (!source.isFile()) return failed(kResultFileNotFound, "no preview " + update.previewFile);
        // Only the suffix of the author's file survives: shot.png is stored as Preview.png. A
        // preview of that name is removed first, because QFile::copy refuses to overwrite.
        preview = "Preview." + source.suffix();
        QFile::remove(item + "/" + preview);
        if (!QFile::copy(update.previewFile, item + "/" + preview)) return failed(kResultFail, "could not copy the preview");
    }

    progress_.status = 5;
    // With a stored stamp of 500 and a clock at 500 or behind it, the new stamp is 501; with the
    // clock at 900 it is 900. A missing stamp reads as 0.
    const qint64 previous = childText(oldRoot, "Updated").toLongLong();
    // Every upload moves the stamp on, so subscribers see it as an update.
    const qint64 stamp = std::max(clock_(), previous + 1);
    // An empty text in the update means "keep the stored one", so a title, description, metadata
    // or language cannot be cleared this way. Empty tags work alike, but visibility and change
    // note are taken from the update as given.
    auto pick = [](const QString& fresh, const QString& stored) { return fresh.isEmpty() ? stored : fresh; };

    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure before
    // that leaves the earlier manifest whole.
    QSaveFile file(item + "/" + kManifest);
    if (!file.open(QIODevice::WriteOnly)) return failed(kResultAccessDenied, file.errorString());
    QXmlStreamWriter w(&file);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    w.writeStartElement("WorkshopItem");
    w.writeAttribute("id", QString::number(id));
    w.writeTextElement("Title", pick(update.title, old.title));
    w.writeTextElement("Description", pick(update.description, old.description));
    w.writeTextElement("Metadata", pick(update.metadata, old.metadata));
    w.writeStartElement("Tags");
    for (const QString& t : update.tags.isEmpty() ? old.tags : update.tags) w.writeTextElement("Tag", t);
    w.writeEndElement();
    w.writeTextElement("Language", pick(update.language, childText(oldRoot, "Language")));
    w.writeTextElement("Visibility", QString::number(update.visibility));
    w.writeTextElement("ChangeNote", update.changeNote);
    w.writeTextElement("Preview", preview);
    w.writeTextElement("Updated", QString::number(stamp));
    w.writeEndElement();
    w.writeEndDocument();
    if (w.hasError() || !file.commit()) return failed(kResultFail, file.errorString());
    return kResultOk;
}

void FolderWorkshop::submitItemUpdate(ItemId id, const ItemUpdate& update, std::function<void(int)> done) {
    // The whole upload happens here and only its result code is queued; the error text that
    // publish can give is not asked for.
    int result = publish(id, update);
    pending_.push_back([result, done] { done(result); });
}

void FolderWorkshop::runCallbacks() {
    // Answers queued while delivering wait for the next call, as with a client.
    std::deque<std::function<void()>> ready;
    ready.swap(pending_);
    for (auto& call : ready) call();
}

bool FolderWorkshop::writeSubscriptions(const QVector<ItemId>& ids) const {
    QSaveFile file(folder_ + "/" + kSubscriptions);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QXmlStreamWriter w(&file);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    w.writeStartElement("Subscriptions");
    for (ItemId id : ids) w.writeTextElement("Item", QString::number(id));
    w.writeEndElement();
    w.writeEndDocument();
    return !w.hasError() && file.commit();
}

bool FolderWorkshop::subscribe(ItemId id) {
    // An item that was created but never published has no manifest and cannot be subscribed to.
    if (!QFileInfo(itemFolder(id) + "/" + kManifest).isFile()) return false;
    QVector<ItemId> ids = subscribedItems();
    if (ids.contains(id)) return true;
    ids.append(id);
    return writeSubscriptions(ids);
}

// Removing an id that is not listed still rewrites the list and succeeds. The item's own folder
// stays on disk.
bool FolderWorkshop::unsubscribe(ItemId id) {
    QVector<ItemId> ids = subscribedItems();
    ids.removeAll(id);
    return writeSubscriptions(ids);
}

}  // namespace workshop
