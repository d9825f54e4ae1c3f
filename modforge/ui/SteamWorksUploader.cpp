/*
 * Builds the form for publishing a Steam Workshop item and takes it from creation or reopening to
 * upload. The id lands in itemId, either from the workshop's answer to a create or from a manifest
 * file, and the submit uses it from there. Submitting checks the form and the content folder, has
 * the user save a manifest and only then hands over the update. Requests are numbered so that an
 * outdated answer is dropped; one timer runs the workshop's callbacks, another polls progress.
 * Widgets are reached by object name, so those names must match the slots and lookups.
 */
#include "ui/SteamWorksUploader.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTextCursor>
#include <QToolButton>
#include <QUrl>

#include "model/ComponentsModel.h"
#include "ui/Dialogs.h"
#include "workshop/ItemFolders.h"

namespace {

// Counted in QString units (UTF-16), so a character outside the basic plane, such as an emoji,
// uses two.
constexpr int kDescriptionLimit = 8000;

// The texts of the form are looked up under the page's own context.
QString uploaderText(const char* text) { return QCoreApplication::translate("SteamWorksUploader", text); }

// The object name is what ties the button to its on_..._clicked slot, so renaming one without the
// other leaves the button without effect.
QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(uploaderText(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(50);
    return b;
}

QRadioButton* radio(QWidget* parent, const char* name, const char* caption) {
    auto* r = new QRadioButton(uploaderText(caption), parent);
    r->setObjectName(QLatin1String(name));
    return r;
}

// The caller passes the label's text already translated; only the button's caption is translated
// here. The widgets belong to the parent, while the bare layout gets its owner when addRow takes
// it.
QHBoxLayout* pickRow(QWidget* parent, const char* buttonName, const char* labelName, const QString& text) {
    auto* h = new QHBoxLayout;
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(buttonName));
    b->setText(uploaderText("..."));
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(labelName));
    h->addWidget(b);
    h->addWidget(l, 1);
    return h;
}

}  // namespace

// Creates every widget first, then hides the form and wires the timers and slots. No radio button
// is checked yet; resetItemForm sets those defaults before the form is used.
SteamWorksUploader::SteamWorksUploader(const EditorPages& pages_, QWidget* parent) : QWidget(parent), pages(pages_) {
    setObjectName(QStringLiteral("SteamWorksUploader"));
    setWindowTitle(tr("Form"));
    resize(1280, 720);
    auto* grid = new QGridLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(button(this, "button_CreateANewWorkShopItem", "New Workshop Item"));
    top->addWidget(button(this, "button_UpdateWorkShopItem", "Update Existing Workshop Item"));
    top->addWidget(button(this, "button_SteamWorkshop_ReturnToMain", "Return To Main Menu"));
    grid->addLayout(top, 0, 0);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_UpdateWorkshopItems"));
    auto* form = new QFormLayout(frame);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* title = new QLineEdit(frame);
    title->setObjectName(QStringLiteral("line_WorkshopItemTitle"));
    // QLineEdit applies the limit to setText too, so a longer title read from a manifest is cut to
    // 128 characters.
    title->setMaxLength(128);
    form->addRow(tr("Item Title:"), title);
    auto* description = new QPlainTextEdit(frame);
    description->setObjectName(QStringLiteral("textbox_WorkshopItemDescription"));
    form->addRow(tr("Item Description:"), description);
    auto* language = new QComboBox(frame);
    language->setObjectName(QStringLiteral("combo_WorkshopItem_Language"));
    // The manifest stores the position in this list, not the language's name, so a change of order
    // would change what saved manifests mean.
    language->addItems(workshopLanguages());
    form->addRow(tr("Language:"), language);
    // Radio buttons exclude each other within one parent. The separate group boxes for visibility
    // and type are what let one button be checked in each.
    auto* visibility = new QGroupBox(tr("Visibility:"), frame);
    auto* vis = new QHBoxLayout(visibility);
    vis->addWidget(radio(visibility, "radio_WorkshopItem_Visibility_Everyone", "Everyone"));
    vis->addWidget(radio(visibility, "radio_WorkshopItem_Visibility_Friends", "Friends Only"));
    vis->addWidget(radio(visibility, "radio_WorkshopItem_Visibility_You", "Just You"));
    form->addRow(visibility);
    auto* tags = new QLineEdit(frame);
    tags->setObjectName(QStringLiteral("line_WorkshopItemTags"));
    tags->setMaxLength(255);
    form->addRow(tr("Steam Tags:"), tags);
    auto* type = new QGroupBox(tr("Item Type:"), frame);
    auto* ty = new QHBoxLayout(type);
    ty->addWidget(radio(type, "radio_WorkshopItem_Type_Map", "Map"));
    ty->addWidget(radio(type, "radio_WorkshopItem_Type_Mod", "Mod"));
    ty->addWidget(radio(type, "radio_WorkshopItem_Type_Both", "Both"));
    form->addRow(type);
    form->addRow(tr("Item Content:"),
                 pickRow(frame, "button_WorkshopItem_ContentFolder", "label_WorkshopItem_SelectedFolder", tr("No Folder Selected.")));
    form->addRow(tr("Item Image:"),
                 pickRow(frame, "button_WorkshopItem_PreviewImage", "label_WorkshopItem_SelectedImage", tr("No Images Selected.")));
    auto* changes = new QPlainTextEdit(frame);
    changes->setObjectName(QStringLiteral("textbox_SteamWorkshop_ChangeLog"));
    form->addRow(tr("Change Log:"), changes);
    form->addRow(button(frame, "button_SubmitWorkshopItem", "Submit Workshop Item"));
    auto* bar = new QProgressBar(frame);
    bar->setObjectName(QStringLiteral("progressBar_WorkshopUpload"));
    bar->setValue(0);
    form->addRow(bar);
    auto* status = new QLabel(frame);
    status->setObjectName(QStringLiteral("label_Steamworkshop_UploadStatus"));
    form->addRow(status);
    grid->addWidget(frame, 1, 0);
    // Takes the spare height below the form, so the top buttons stay at the top while the frame is
    // hidden.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    // The frame stays hidden until an item has been created or a manifest read, and the bar and
    // status until a submit.
    frame->hide();
    bar->hide();
    status->hide();
    // Both tick once a second, but neither is started here: callbacksTimer waits for the first
    // create or submit, progressTimer for a submit.
    callbacksTimer.setInterval(1000);
    progressTimer.setInterval(1000);
    connect(&callbacksTimer, &QTimer::timeout, this, &SteamWorksUploader::updateSteam);
    connect(&progressTimer, &QTimer::timeout, this, &SteamWorksUploader::updateProgressBar);
    // Has to come after the widgets exist and are named, because it connects on_<name>_<signal>
    // slots only to children it finds at this moment.
    QMetaObject::connectSlotsByName(this);
}

SteamWorksUploader::~SteamWorksUploader() = default;

// Takes ownership and destroys the workshop held before. Called ahead of the first use, it keeps
// shop() from opening one; given null, it makes the next shop() open one from the setting.
void SteamWorksUploader::useWorkshop(std::unique_ptr<workshop::Workshop> shop) { workshop_ = std::move(shop); }

// Opens the workshop on first use and returns the same one afterwards. The pointer stays owned by
// workshop_, so it must not be kept across a useWorkshop call.
workshop::Workshop* SteamWorksUploader::shop() {
    if (!workshop_) workshop_ = workshop::openWorkshop(workshop::workshopFolderSetting());
    return workshop_.get();
}

// Asked by both buttons that lead to the form, before a create request or a manifest dialog. The
// user has already been told when it returns false, so callers just return.
bool SteamWorksUploader::workshopReady() {
    if (shop()->available()) return true;
    Dialogs::current().critical(this, QStringLiteral("You Did Not Initalize!"),
                                QStringLiteral("SteamAPI_Init failed!\nAre you logged into Steam?"));
    return false;
}

// Tests workshop_ itself and does not go through shop(), so a timer tick never opens a workshop.
void SteamWorksUploader::updateSteam() {
    if (workshop_) workshop_->runCallbacks();
}

// Keeps the stored path and the label in step. An empty path, from a dialog or a manifest,
// replaces the earlier choice and blanks the label.
void SteamWorksUploader::setFolder(const QString& path) {
    contentFolderPath = path;
    w<QLabel>("label_WorkshopItem_SelectedFolder")->setText(path);
}

void SteamWorksUploader::setImage(const QString& path) {
    previewImagePath = path;
    w<QLabel>("label_WorkshopItem_SelectedImage")->setText(path);
}

// Brings the form to its defaults before a new item or a manifest fills it. itemId is left alone:
// onCreateItemResult has already set it when it calls this.
void SteamWorksUploader::resetItemForm() {
    setFolder(QString());
    setImage(QString());
    // setFolder and setImage have just blanked the labels along with the paths, so the hints must
    // be written after them.
    w<QLabel>("label_WorkshopItem_SelectedFolder")->setText(tr("No Folder Selected."));
    w<QLabel>("label_WorkshopItem_SelectedImage")->setText(tr("No Images Selected."));
    w<QPlainTextEdit>("textbox_WorkshopItemDescription")->clear();
    w<QLineEdit>("line_WorkshopItemTags")->clear();
    w<QLineEdit>("line_WorkshopItemTitle")->clear();
    w<QProgressBar>("progressBar_WorkshopUpload")->hide();
    w<QLabel>("label_Steamworkshop_UploadStatus")->hide();
    // A zero-based position in workshopLanguages(); reordering that list would change the default
    // language.
    w<QComboBox>("combo_WorkshopItem_Language")->setCurrentIndex(7);
    // Checking one button unchecks the others in its group, so after a reset manifest() gives "2"
    // for both type and visibility.
    w<QRadioButton>("radio_WorkshopItem_Type_Mod")->setChecked(true);
    w<QRadioButton>("radio_WorkshopItem_Visibility_You")->setChecked(true);
}

void SteamWorksUploader::on_button_SteamWorkshop_ReturnToMain_clicked() {
    // Lowering the page uncovers the one beneath it, the main menu that raised it.
    if (pages.steamworks) pages.steamworks->lower();
}

void SteamWorksUploader::on_button_CreateANewWorkShopItem_clicked() {
    if (!workshopReady()) return;
    // Each request captures its own number. After two quick clicks the first holds 1 and the
    // second 2; createCall is then 2, so the answer to the first is dropped. The callback also
    // captures this, so the page must still exist when it runs.
    const int call = ++createCall;
    shop()->createItem([this, call](const workshop::CreateResult& r) {
        if (call == createCall) onCreateItemResult(r);
    });
    // Calling start() on a running timer would begin its interval anew, hence the test.
    if (!callbacksTimer.isActive()) callbacksTimer.start();
}

// Shows the form only when the workshop gave an id and the user accepted the terms if asked. The
// transport failure is tested first, before the result code is looked at.
void SteamWorksUploader::onCreateItemResult(const workshop::CreateResult& r) {
    if (r.ioFailure) {
        Dialogs::current().warning(this, QStringLiteral("Error"), QStringLiteral("Something broke."));
        return;
    }
    // Only these codes stop the creation, each with its own text, and they leave the previous
    // itemId in place.
    const std::pair<int, const char*> refusals[] = {
        {workshop::kResultInsufficientPrivilege, "Insufficient privileges. (Have you been banned?)"},
        {workshop::kResultTimeout, "Connection timed out."},
        {workshop::kResultNotLoggedOn, "You're not logged into Steam..."}};
    for (const auto& [code, text] : refusals)
        if (r.result == code) {
            Dialogs::current().warning(this, QStringLiteral("Error"), QString::fromLatin1(text));
            return;
        }
    // Every other answer, success or not, gives the id the workshop returned.
    itemId = r.id;
    // The question is put only when the workshop asks for the agreement; otherwise the second
    // operand is not evaluated.
    if (r.needsLegalAgreement && !askWorkshopLegalAgreement()) {
        Dialogs::current().warning(this, QStringLiteral("Error"), QStringLiteral("Can't Upload if you don't agree."));
        return;
    }
    w<QFrame>("frame_UpdateWorkshopItems")->show();
    resetItemForm();
}

// Reading the terms opens them and asks again, so the loop ends only on another answer. Anything
// but Agree then counts as a refusal.
bool SteamWorksUploader::askWorkshopLegalAgreement() {
    for (;;) {
        const Agreement answer = Dialogs::current().agreement(
            QStringLiteral("By submitting this item, you agree to the workshop terms of service"));
        if (answer != Agreement::ReadTerms) return answer == Agreement::Agree;
        Dialogs::current().openUrl(QUrl(workshop::workshopLegalAgreementUrlSetting()));
    }
}

// The form is reset before the file is read because openWorkshopManifest fills just the fields the
// file holds; the rest keep their defaults and not an earlier item's values. A cancelled or failed
// open hides the form.
void SteamWorksUploader::on_button_UpdateWorkShopItem_clicked() {
    resetItemForm();
    if (!workshopReady()) return;
    w<QFrame>("frame_UpdateWorkshopItems")->setVisible(openWorkshopManifest());
}

void SteamWorksUploader::on_button_WorkshopItem_ContentFolder_clicked() {
    setFolder(Dialogs::current().folder(this, QStringLiteral("Select Workshop Item Folder")));
}

void SteamWorksUploader::on_button_WorkshopItem_PreviewImage_clicked() {
    setImage(Dialogs::current().openFile(
        this, QStringLiteral("Select Workshop Item Preview Image"),
        QStringLiteral("Pictures (*.jpg *.jpeg *.png *.gif);;JPEG (*.jpg *.jpeg);;PNG (*.png);;GIF (*.gif)")));
}

// Also runs for the change it makes itself: removing the text emits textChanged again, and that
// nested call finds no excess and returns.
void SteamWorksUploader::on_textbox_WorkshopItemDescription_textChanged() {
    auto* box = w<QPlainTextEdit>("textbox_WorkshopItemDescription");
    const int excess = box->toPlainText().size() - kDescriptionLimit;
    if (excess <= 0) return;
    // What went over the limit is taken away from just before the cursor.
    QTextCursor cursor = box->textCursor();
    // With 8003 characters the excess is 3, so the cursor selects the three before it and they go.
    // Where the cursor already has a selection, that selection is removed instead.
    if (!cursor.hasSelection()) cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
    cursor.removeSelectedText();
}

// Snapshot of the form, used for saving, submitting and as the starting value when a file is read.
// The change log is not part of it; the submit reads that from its box.
WorkshopManifest SteamWorksUploader::manifest() const {
    WorkshopManifest m;
    m.title = w<QLineEdit>("line_WorkshopItemTitle")->text();
    m.description = w<QPlainTextEdit>("textbox_WorkshopItemDescription")->toPlainText();
    // The codes are "0" both, "1" map and "2" mod, empty when none is checked. The button array in
    // openWorkshopManifest and the metadata choice in the submit rely on the same numbers.
    m.type = w<QRadioButton>("radio_WorkshopItem_Type_Both")->isChecked()  ? QStringLiteral("0")
             : w<QRadioButton>("radio_WorkshopItem_Type_Map")->isChecked() ? QStringLiteral("1")
             : w<QRadioButton>("radio_WorkshopItem_Type_Mod")->isChecked() ? QStringLiteral("2")
                                                                           : QString();
    m.itemPath = contentFolderPath;
    m.itemImage = previewImagePath;
    m.tags = w<QLineEdit>("line_WorkshopItemTags")->text();
    m.language = w<QComboBox>("combo_WorkshopItem_Language")->currentIndex();
    m.visibility = w<QRadioButton>("radio_WorkshopItem_Visibility_Everyone")->isChecked()  ? QStringLiteral("0")
                   : w<QRadioButton>("radio_WorkshopItem_Visibility_Friends")->isChecked() ? QStringLiteral("1")
                   : w<QRadioButton>("radio_WorkshopItem_Visibility_You")->isChecked()     ? QStringLiteral("2")
                                                                                           : QString();
    // Comes from the create answer or the opened manifest, never from a field the user can edit.
    // It is what lets a later session update the same item.
    m.publishId = itemId;
    return m;
}

// Returns true only once the file is written, which the submit demands before uploading. A write
// failure is told here, and the caller adds its own warning.
bool SteamWorksUploader::saveWorkshopManifest() {
    QString name = Dialogs::current().saveFile(this, QStringLiteral("Save  Workshop Item Manifest"),
                                               QStringLiteral("XML Files (*.xml)"));
    if (name.isEmpty()) return false;
    // The comparison is case-sensitive: "item" becomes "item.xml", and "item.XML" becomes
    // "item.XML.xml".
    if (!name.endsWith(QLatin1String(".xml"))) name += QStringLiteral(".xml");
    QString error;
    if (!saveWholeFile(name, writeWorkshopManifest(manifest()), &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("Can not write to %1\n%2").arg(name, error));
        return false;
    }
    Dialogs::current().information(this, QStringLiteral("Save Complete"),
                                   QStringLiteral("The Manifest has been saved! Starting upload process!"));
    return true;
}

// Fills the form from a manifest and returns whether it can be used for an update. Fields that are
// present are filled in even when the result is false; the caller then hides the form.
bool SteamWorksUploader::openWorkshopManifest() {
    const QString name = Dialogs::current().openFile(this, QStringLiteral("Open Workshop Item Manifest"),
                                                     QStringLiteral("XML Files (*.xml)"));
    if (name.isEmpty()) return false;
    WorkshopManifest m = manifest();
    ManifestPresence present;
    FileProblem problem;
    // A file that could not be opened, parsed or was no manifest gives nothing present;
    // one without an id still gives what it holds.
    const bool read = readWorkshopManifest(name, m, present, problem);
    if (present.title) w<QLineEdit>("line_WorkshopItemTitle")->setText(m.title);
    if (present.description) w<QPlainTextEdit>("textbox_WorkshopItemDescription")->setPlainText(m.description);
    // The array position is the stored code, so "1" checks the Map button. Any other text matches
    // nothing and leaves the current choice, Mod after a reset.
    if (present.type) {
        const char* const types[] = {"radio_WorkshopItem_Type_Both", "radio_WorkshopItem_Type_Map",
                                     "radio_WorkshopItem_Type_Mod"};
        for (int i = 0; i < 3; ++i)
            if (m.type == QString::number(i)) w<QRadioButton>(types[i])->setChecked(true);
    }
    if (present.itemPath) setFolder(m.itemPath);
    if (present.itemImage) setImage(m.itemImage);
    if (present.tags) w<QLineEdit>("line_WorkshopItemTags")->setText(m.tags);
    // Positions 0 to 26 are accepted; anything else, such as 30, becomes -1, which leaves the
    // combo box without a selection.
    if (present.language) w<QComboBox>("combo_WorkshopItem_Language")->setCurrentIndex(m.language < 0 || m.language > 26 ? -1 : m.language);
    if (present.visibility) {
        const char* const visibilities[] = {"radio_WorkshopItem_Visibility_Everyone",
                                            "radio_WorkshopItem_Visibility_Friends",
                                            "radio_WorkshopItem_Visibility_You"};
        for (int i = 0; i < 3; ++i)
            if (m.visibility == QString::number(i)) w<QRadioButton>(visibilities[i])->setChecked(true);
    }
    if (!read) {
        Dialogs::current().critical(this, problem.title, problem.text);
        return false;
    }
    // Set only after a complete read, so a manifest that fails leaves the previous id.
    itemId = m.publishId;
    return true;
}

// Returns the message for the first problem found, or an empty string. Empty metadata, from a form
// with no type checked, matches no branch and is not checked.
QString SteamWorksUploader::contentProblem(const QString& metadata) const {
    using workshop::ContentKind;
    using Status = workshop::Description::Status;
    // Players get each map or mod in a folder named after what its description file names,
    // refused by the rules the install applies; one that names nothing is never installed,
    // so only a name given is checked. A file the install cannot read as a description shows
    // every player an error at each start, and is refused too. A combined item is checked part
    // by part, as it is installed; two parts of one kind named alike would need one folder.
    struct Named {
        ContentKind kind;
        QString name, file;
    };
    // Names accepted so far in this call, kept with their file so that a clash can point at the
    // earlier one.
    QVector<Named> named;
    // The folder is where the file is read from; shownFolder is only the prefix used in messages,
    // empty for a single item and the part's folder for a combined one.
    auto check = [&](ContentKind kind, const QString& folder, const QString& shownFolder) -> QString {
        const bool map = kind == ContentKind::Map;
        const QString fileName = workshop::descriptionFileName(kind);
        const QString file = shownFolder + fileName;
        const workshop::Description d = workshop::readDescription(kind, folder + QLatin1Char('/') + fileName);
        // All values go into one arg() call, so a percent marker inside a folder name or the
        // parser's text is not replaced in turn.
        if (d.status == Status::NotWellFormed)
            return QStringLiteral("The item's %1 must be well-formed XML.\nError Message: %2\nLine: %3\nColumn: %4")
                .arg(file, d.error, QString::number(d.line), QString::number(d.column));
        if (d.status == Status::WrongRoot)
            return QStringLiteral("The item's %1 must have <%2> as its root element; it has <%3>.")
                .arg(file, workshop::descriptionRoot(kind), d.root);
        // Returns before the name is recorded, so two parts that name nothing do not clash with
        // each other.
        if (d.name.isEmpty()) return {};
        if (!workshop::isInstallableName(kind, d.name))
            return QStringLiteral("The item's %1 must name the %2 with a plain folder name (no slashes, \"..\" or the "
                                  "characters : * ? \" < > |); it names \"%3\".")
                .arg(file, QLatin1String(map ? "map" : "mod"), d.name);
        // Some players' systems take names that differ only in case for one folder.
        for (const Named& earlier : named)
            if (earlier.kind == kind && earlier.name.compare(d.name, Qt::CaseInsensitive) == 0)
                return QStringLiteral("The item's %1 must name the %2 differently from its %3; both name \"%4\".")
                    .arg(file, QLatin1String(map ? "map" : "mod"), earlier.file, d.name);
        // Reached only by a name that passed every test. A map "City" recorded here refuses a
        // later map "city", but not a mod "City", since the kinds differ.
        named.push_back({kind, d.name, file});
        return {};
    };
    if (metadata == QLatin1String("mod")) return check(ContentKind::Mod, contentFolderPath, QString());
    if (metadata == QLatin1String("map")) return check(ContentKind::Map, contentFolderPath, QString());
    // The parts share the list of names, which is how clashes between them are found. A part in
    // ".../roads" is shown as "roads/" before its file name.
    if (metadata == QLatin1String("both"))
        for (const workshop::ItemPart& part : workshop::combinedItemParts(contentFolderPath)) {
            const QString problem = check(part.kind, part.folder, QFileInfo(part.folder).fileName() + QLatin1Char('/'));
            if (!problem.isEmpty()) return problem;
        }
    return {};
}

// Each stage can end the submit: required fields, content, then saving the manifest. Nothing is
// sent to the workshop until all three have passed.
void SteamWorksUploader::on_button_SubmitWorkshopItem_clicked() {
    const WorkshopManifest m = manifest();
    // Tested in this order, with only the first failure told. Tags, language and change log may be
    // left empty.
    const std::pair<bool, const char*> checks[] = {
        {m.title.isEmpty(), "Item Title is Empty"},
        {m.description.isEmpty(), "Item Description is Empty"},
        {contentFolderPath.isEmpty(), "No Items Folder Selected"},
        {previewImagePath.isEmpty(), "No Item Preview Image Selected"}};
    for (const auto& [failed, text] : checks)
        if (failed) {
            Dialogs::current().critical(this, QStringLiteral("Error"), QString::fromLatin1(text));
            return;
        }
    workshop::ItemUpdate up;
    up.metadata = m.type == QLatin1String("0")   ? QStringLiteral("both")
                  : m.type == QLatin1String("1") ? QStringLiteral("map")
                  : m.type == QLatin1String("2") ? QStringLiteral("mod")
                                                 : QString();
    // Checked before the manifest is asked for, so the user does not have to save a file for
    // content that will be refused.
    const QString problem = contentProblem(up.metadata);
    if (!problem.isEmpty()) {
        Dialogs::current().critical(this, QStringLiteral("Error"), problem);
        return;
    }
    Dialogs::current().information(
        this, QStringLiteral("Workshop Manifest!"),
        QStringLiteral("You must save the Workshop Item Manifest.\n\nDo not save this in the same folder as your map "
                       "or mods.\n\nKeep this file in a safe location as it contains your publisher ID number, and it "
                       "is what you will use to update your workshop item."));
    if (!saveWorkshopManifest()) {
        Dialogs::current().warning(
            this, QStringLiteral("Error"),
            QStringLiteral("You must save the Manifest to upload. Otherwise you will lose the publisher ID."));
        return;
    }
    up.title = m.title;
    up.description = m.description;
    up.contentFolder = contentFolderPath;
    up.previewFile = previewImagePath;
    // Only the comma separates, and spaces stay in the tag: "road,car" gives "road" and "car",
    // while "road, car" gives "road" and " car".
    up.tags = m.tags.split(QLatin1Char(','));
    up.language = w<QComboBox>("combo_WorkshopItem_Language")->currentText();
    // An empty text must be caught before toInt(), which would turn it into 0, the code for
    // Everyone; an item with no choice made goes out private.
    up.visibility = m.visibility.isEmpty() ? workshop::kVisibilityPrivate : m.visibility.toInt();
    up.changeNote = w<QPlainTextEdit>("textbox_SteamWorkshop_ChangeLog")->toPlainText();
    // A second submit while the first is still unanswered replaces it: only its answer is told.
    const int call = ++submitCall;
    shop()->submitItemUpdate(itemId, up, [this, call](int result) {
        if (call == submitCall) onSubmitItemUpdateResult(result);
    });
    w<QProgressBar>("progressBar_WorkshopUpload")->show();
    w<QLabel>("label_Steamworkshop_UploadStatus")->show();
    // The callbacks timer may still be running from a create, while the progress timer runs only
    // until the upload is answered.
    if (!callbacksTimer.isActive()) callbacksTimer.start();
    if (!progressTimer.isActive()) progressTimer.start();
}

// Polling stops and the bar goes before any box opens, so no stale progress stands behind it. The
// form stays shown and filled, ready for another submit.
void SteamWorksUploader::onSubmitItemUpdateResult(int result) {
    progressTimer.stop();
    w<QProgressBar>("progressBar_WorkshopUpload")->hide();
    w<QLabel>("label_Steamworkshop_UploadStatus")->hide();
    Dialogs& d = Dialogs::current();
    const QString error = QStringLiteral("Error");
    switch (result) {
    case workshop::kResultOk:
        d.information(this, QStringLiteral("Success!"), QStringLiteral("You have successfully uploaded the files."));
        return;
    case workshop::kResultFail: d.critical(this, error, QStringLiteral("Upload Failed")); return;
    case workshop::kResultInvalidParam:
        d.warning(this, error, QStringLiteral("Developer Broke Something (Invalid Param)..."));
        return;
    case workshop::kResultFileNotFound:
        d.warning(this, error,
                  QStringLiteral("k_EResultFileNotFound \n Failed to get the workshop info for the item or failed to "
                                 "read the preview file."));
        return;
    case workshop::kResultAccessDenied:
        d.warning(this, error,
                  QStringLiteral("k_EResultAccessDenied\n The user doesn't own a license for the provided app ID."));
        return;
    case workshop::kResultLockingFailed:
        d.warning(this, error, QStringLiteral("k_EResultLockingFailed \n  Failed to aquire UGC Lock."));
        return;
    default: break;  // an answer the table does not name ends the upload without a box
    }
}

// Runs on each progressTimer tick, from a submit until its answer arrives.
void SteamWorksUploader::updateProgressBar() {
    const workshop::UpdateProgress p = shop()->updateProgress();
    auto* bar = w<QProgressBar>("progressBar_WorkshopUpload");
    // Kilobytes keep large uploads within int: 3 GiB is 3221225472 bytes, too many for it, but
    // 3145728 here. The maximum goes first because setValue ignores a value above the current one.
    // A total under 1024 bytes gives 0, which QProgressBar shows as a busy bar.
    bar->setMaximum(int(double(p.bytesTotal) / 1024));
    bar->setValue(int(double(p.bytesProcessed) / 1024));
    static const char* const kStatus[] = {"Something Probably Broke...",
                                          "The item update is processing configuration data.",
                                          "The item update is reading and processing content files.",
                                          "The item update is uploading content changes to Steam.",
                                          "The item update is uploading new preview file image.",
                                          "The item update is committing all changes."};
    // The status is used as an index into the table, so a value outside 0 to 5 leaves the previous
    // text standing.
    if (p.status >= 0 && p.status <= 5)
        w<QLabel>("label_Steamworkshop_UploadStatus")->setText(QString::fromLatin1(kStatus[p.status]));
}
