#pragma once
// A folder that plays the workshop on this machine. Its layout:
//   Subscriptions.xml           <Subscriptions><Item>id</Item>...</Subscriptions>
//   Items/<id>/WorkshopItem.xml the item's manifest: title, description, metadata,
//                               tags, language, visibility, change note, update moment
//   Items/<id>/Content/         the item's files, as the author's content folder held them
//   Items/<id>/Preview.<ext>    the preview picture, when one was given
// Uploading copies the author's folder in whole; a subscribed item whose content is
// there counts as installed, with Content/ as its install folder. No online service
// is reached.
#include <QString>

#include <deque>
#include <functional>

#include "workshop/Workshop.h"

namespace workshop {

class FolderWorkshop : public Workshop {
public:
    explicit FolderWorkshop(QString folder);

    bool available() const override;
    QVector<ItemId> subscribedItems() const override;
    unsigned itemState(ItemId id) const override;
    bool installInfo(ItemId id, InstallInfo& info) const override;
    void requestDetails(ItemId id, std::function<void(const ItemDetails&)> done) override;
    void createItem(std::function<void(const CreateResult&)> done) override;
    void submitItemUpdate(ItemId id, const ItemUpdate& update, std::function<void(int result)> done) override;
    UpdateProgress updateProgress() const override { return progress_; }
    void runCallbacks() override;

    // The same work done at once, for callers that need no polling.
    ItemDetails details(ItemId id) const;
    CreateResult create();
    // Copies the update's content folder (replacing the item's earlier content whole)
    // and writes the item's manifest. Returns a result code; error says why it failed.
    int publish(ItemId id, const ItemUpdate& update, QString* error = nullptr);

    // Adds or drops a subscription; false when the list cannot be written (or the
    // item does not exist, for subscribe).
    bool subscribe(ItemId id);
    bool unsubscribe(ItemId id);

    // The clock that stamps uploads, in seconds since 1970; replaced by tests.
    void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

    QString folder() const { return folder_; }
    QString itemFolder(ItemId id) const;

private:
    bool writeSubscriptions(const QVector<ItemId>& ids) const;

    QString folder_;
    std::function<qint64()> clock_;
    std::deque<std::function<void()>> pending_;
    UpdateProgress progress_;
};

// Copies the files and sub-folders of from into to (created when missing). Links are
// never followed nor copied; hidden sub-folders are skipped when skipHiddenFolders.
// An existing file is replaced only when replace is set. Returns false when anything
// could not be copied; failures gets the paths.
bool copyFolderTree(const QString& from, const QString& to, bool skipHiddenFolders, bool replace,
                    QStringList* failures = nullptr);

}  // namespace workshop
