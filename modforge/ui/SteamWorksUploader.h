#pragma once
// The workshop uploader: creates a workshop item or opens the manifest of one, describes
// it (title, description, language, visibility, tags, type, content folder, preview,
// change note) and uploads it, saving the manifest with the item's id first. The
// workshop is the one set in the tools' settings; answers are polled once a second.
#include <QTimer>
#include <QWidget>

#include <memory>

#include "model/WorkshopManifest.h"
#include "ui/EditorPages.h"
#include "workshop/Workshop.h"

class SteamWorksUploader : public QWidget {
    Q_OBJECT
public:
    SteamWorksUploader(const EditorPages& pages, QWidget* parent);
    ~SteamWorksUploader() override;

    // Replaces the workshop the page talks to (otherwise the settings' one, opened on
    // first use).
    void useWorkshop(std::unique_ptr<workshop::Workshop> shop);
    workshop::ItemId publishedFileId() const { return itemId; }

    void resetItemForm();
    bool saveWorkshopManifest();
    bool openWorkshopManifest();
    WorkshopManifest manifest() const;

private slots:
    void on_button_SteamWorkshop_ReturnToMain_clicked();
    void on_button_CreateANewWorkShopItem_clicked();
    void on_button_UpdateWorkShopItem_clicked();

public slots:
    // Delivers the workshop's waiting answers (the timer does so once a second).
    void updateSteam();

private slots:
    void on_button_WorkshopItem_ContentFolder_clicked();
    void on_button_WorkshopItem_PreviewImage_clicked();
    void on_textbox_WorkshopItemDescription_textChanged();
    void on_button_SubmitWorkshopItem_clicked();
    void updateProgressBar();

private:
    template <class T>
    T* w(const char* name) const {
        return findChild<T*>(QLatin1String(name));
    }
    workshop::Workshop* shop();
    bool workshopReady();
    void onCreateItemResult(const workshop::CreateResult& result);
    // The workshop's terms: Agree gives true, Disagree false, Read Terms opens them and asks again.
    bool askWorkshopLegalAgreement();
    void onSubmitItemUpdateResult(int result);
    // Why the content folder can not be installed by players, or an empty text.
    QString contentProblem(const QString& metadata) const;
    void setFolder(const QString& path);
    void setImage(const QString& path);

    EditorPages pages;
    std::unique_ptr<workshop::Workshop> workshop_;
    workshop::ItemId itemId = 0;
    QTimer callbacksTimer, progressTimer;
    QString contentFolderPath, previewImagePath;
    int createCall = 0;  // only the latest creation is answered
    int submitCall = 0;  // and only the latest upload
};
