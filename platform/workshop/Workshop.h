#pragma once
// The workshop as the tools see it: items that authors publish (a map, a mod or both,
// told apart by the item's metadata), the player's subscriptions, and each installed
// item's folder and last-update moment. Answers to queries and uploads arrive as call
// results delivered by runCallbacks(), so the tools poll from the GUI thread as they
// would for an online service. The one backend here is a folder (FolderWorkshop); with
// none set the tools get a workshop that is not running and skip their workshop work.
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>
#include <memory>

namespace workshop {

using ItemId = std::uint64_t;

// Item state flags, as the synchroniser tests them.
enum ItemState : unsigned {
    kStateNone = 0,
    kStateSubscribed = 1,
    kStateLegacy = 2,
    kStateInstalled = 4,
    kStateNeedsUpdate = 8,
    kStateDownloading = 16,
    kStateDownloadPending = 32,
};

// Result codes of creating and submitting items.
enum Result : int {
    kResultOk = 1,
    kResultFail = 2,
    kResultInvalidParam = 8,
    kResultFileNotFound = 9,
    kResultAccessDenied = 15,
    kResultTimeout = 16,
    kResultNotLoggedOn = 21,
    kResultInsufficientPrivilege = 24,
    kResultLockingFailed = 33,
};

// Visibility of a published item.
enum Visibility : int { kVisibilityPublic = 0, kVisibilityFriends = 1, kVisibilityPrivate = 2 };

struct InstallInfo {
    QString folder;           // absolute folder holding the item's files
    std::uint64_t sizeOnDisk = 0;
    std::uint32_t timeStamp = 0;  // last update, seconds since 1970-01-01 UTC
};

struct ItemDetails {
    bool found = false;  // the item exists and its details were returned
    ItemId id = 0;
    QString title;
    QString description;
    bool hasMetadata = false;
    QString metadata;  // "map", "mod" or "both" for items of this game
    QStringList tags;
};

// What an upload sets on an item; empty texts leave the stored value.
struct ItemUpdate {
    QString title;
    QString description;
    QString metadata;
    QString contentFolder;  // the folder whose files make up the item
    QString previewFile;
    QStringList tags;
    QString language;
    int visibility = kVisibilityPublic;
    QString changeNote;
};

struct CreateResult {
    int result = kResultFail;
    ItemId id = 0;
    bool needsLegalAgreement = false;
    bool ioFailure = false;  // the answer was lost on its way: nothing in it holds
};

struct UpdateProgress {
    // 0 idle or invalid, 1 preparing the configuration, 2 reading the content, 3 uploading
    // the content, 4 uploading the preview, 5 committing (where a finished update stays)
    int status = 0;
    std::uint64_t bytesProcessed = 0;
    std::uint64_t bytesTotal = 0;
};

class Workshop {
public:
    virtual ~Workshop() = default;

    // True when the workshop can be used; false means the tools skip their workshop work.
    virtual bool available() const = 0;

    // The player's subscriptions, in subscription order.
    virtual QVector<ItemId> subscribedItems() const = 0;
    // kState flags of the item; 0 when it is neither subscribed nor installed.
    virtual unsigned itemState(ItemId id) const = 0;
    // Folder, size and stamp of an installed item; false when it is not installed.
    virtual bool installInfo(ItemId id, InstallInfo& info) const = 0;
    // Asks for the item's details with its metadata; the answer is handed to done
    // from a later runCallbacks().
    virtual void requestDetails(ItemId id, std::function<void(const ItemDetails&)> done) = 0;

    // Creates a new, empty item; the answer comes through runCallbacks().
    virtual void createItem(std::function<void(const CreateResult&)> done) = 0;
    // Uploads an update of the item; the answer comes through runCallbacks().
    virtual void submitItemUpdate(ItemId id, const ItemUpdate& update, std::function<void(int result)> done) = 0;
    // Progress of the last submitted update.
    virtual UpdateProgress updateProgress() const = 0;

    // Delivers the answers that are ready, on the calling thread.
    virtual void runCallbacks() = 0;
};

// A workshop that is not running: unavailable, no items, every request fails.
class OfflineWorkshop : public Workshop {
public:
    bool available() const override { return false; }
    QVector<ItemId> subscribedItems() const override { return {}; }
    unsigned itemState(ItemId) const override { return kStateNone; }
    bool installInfo(ItemId, InstallInfo&) const override { return false; }
    void requestDetails(ItemId, std::function<void(const ItemDetails&)>) override {}
    void createItem(std::function<void(const CreateResult&)>) override {}
    void submitItemUpdate(ItemId, const ItemUpdate&, std::function<void(int)>) override {}
    UpdateProgress updateProgress() const override { return {}; }
    void runCallbacks() override {}
};

// The workshop folder chosen in the tools' settings ("Workshop/Folder" in the
// "Veltrano" "Tools" settings); empty when none is set.
QString workshopFolderSetting();
void setWorkshopFolderSetting(const QString& folder);
// The address of the workshop's terms ("Workshop/LegalAgreementUrl"); empty when none is set.
QString workshopLegalAgreementUrlSetting();

// The workshop the tools use: the folder backend over folder, or the offline one when
// folder is empty.
std::unique_ptr<Workshop> openWorkshop(const QString& folder);

}  // namespace workshop
