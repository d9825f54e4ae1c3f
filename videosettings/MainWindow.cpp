/*
 * Ties the form's controls to their actions and keeps those that depend on each other in step. The
 * constructor fills the lists, shows the defaults and starts a timer; when it fires, workshop
 * items are brought in, the stored settings are read and saving is switched on. From then on the
 * form's controls hold the state, and saving or clearing hands the form to a helper. The size list
 * and the two size boxes update each other, so their signals are chosen or blocked to avoid loops.
 */
#include "MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIntValidator>
#include <QScreen>

#include "CacheCleaner.h"
#include "DisplayModes.h"
#include "LanguageList.h"
#include "MainWindowForm.h"
#include "Messages.h"
#include "ModInfoReader.h"
#include "SettingsFileHandler.h"
#include "workshop/Workshop.h"

MainWindow::MainWindow(GameFolders folders, workshop::Workshop* workshop, QSize availableArea, QWidget* parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), folders_(std::move(folders)), workshop_(workshop) {
    ui->setupUi(this);
    setWindowIcon(QIcon(folders_.root + "icon1.ico"));

    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::aboutProgram);
    connect(ui->actionExit, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(ui->actionReset, &QAction::triggered, this, &MainWindow::resetToDefault);
    connect(ui->actionSave, &QAction::triggered, this, &MainWindow::saveVideoSettings);
    connect(ui->MainSave_Button, &QPushButton::clicked, this, &MainWindow::saveVideoSettings);
    connect(ui->MainCancel_Button, &QPushButton::clicked, this, &MainWindow::exitProgram);
    connect(ui->MainResetToDefault_Button, &QPushButton::clicked, this, &MainWindow::resetToDefault);
    connect(ui->Render_ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MainWindow::rendererChanged);

    ui->VideoResHeight_TextBox->setValidator(new QIntValidator(this));
    ui->VideoResWidth_TextBox->setValidator(new QIntValidator(this));
    // A caller's area wins over the screen's. It sets both the sizes on offer and the upper limits
    // of the two size boxes.
    if (availableArea.isEmpty() && QGuiApplication::primaryScreen())
        availableArea = QGuiApplication::primaryScreen()->availableGeometry().size();
    availableWidth = availableArea.width();
    availableHeight = availableArea.height();
    // Filled before the signal is connected: the first item added to an empty combo changes its
    // index, which would already run resolutionChanged.
    fillResolutionList(availableWidth, availableHeight, ui->VideoRes_ComboBox);
    connect(ui->VideoRes_ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::resolutionChanged);
    // textEdited reports typing only, not setText, so the slots can write to these boxes without
    // calling each other again.
    connect(ui->VideoResWidth_TextBox, &QLineEdit::textEdited, this, &MainWindow::resolutionTextBoxesChanged);
    connect(ui->VideoResHeight_TextBox, &QLineEdit::textEdited, this, &MainWindow::resolutionTextBoxesChanged);

    fillLanguageList(ui->Language_ComboBox, folders_);
    setDefaultSettings(ui);
    ui->label_FullScreenWarning->hide();
    ui->ProgressBar->hide();
    ui->progressBarReports->hide();

    // Nothing may be saved until the stored settings are on the form.
    setSavingEnabled(false);
    connect(&startTimer, &QTimer::timeout, this, &MainWindow::checkSteamAndSetSettings);
    // A timer repeats by default, so checkSteamAndSetSettings has to stop it. The delay lets the
    // window appear before the workshop run begins.
    startTimer.start(100);
}

// Frees only the object that holds the pointers; the widgets belong to the window and go with it.
MainWindow::~MainWindow() { delete ui; }

void MainWindow::setSavingEnabled(bool on) {
    // Saving would write the defaults over the player's settings, and clearing would write the
    // mod choice of a mods list not filled yet; resetting only shows the defaults until the
    // stored settings replace them.
    ui->actionSave->setEnabled(on);
    // The menu's save action and these two buttons are separate objects, so each must be switched.
    for (QPushButton* b : {ui->MainSave_Button, ui->Main_ClearCache}) b->setEnabled(on);
}

void MainWindow::checkSteamAndSetSettings() {
    startTimer.stop();
    // The workshop items come in first, so the mods list read with the settings holds
    // a mod that this run installed.
    if (workshop_) {
        ui->ProgressBar->setValue(0);
        ui->ProgressBar->show();
        // The run happens inside the constructor; the object is not used afterwards.
        SteamWorkshopLoader loader(ui, *workshop_, folders_, workshopOptions_);
        ui->ProgressBar->hide();
    }
    SettingsFileHandler().loadSettings(ui, folders_.settings(), folders_.mods());
    setSavingEnabled(true);
}

void MainWindow::saveVideoSettings() {
    // The slot is public and can be called directly, so a disabled button alone would not hold
    // back an early save.
    if (!ui->MainSave_Button->isEnabled()) return;
    // Before the game's first start its settings folder is missing: made here as the game
    // makes it, so the settings can be saved first.
    if (folders_.holdsGameMedia()) QDir().mkpath(folders_.settings());
    SettingsFileHandler().saveSettings(ui, folders_.settings());
}

void MainWindow::exitProgram() { QApplication::quit(); }

void MainWindow::resetToDefault() { setDefaultSettings(ui); }

void MainWindow::rendererChanged() {
    // Index 0 is "DirectX", the first choice setupUi adds; reordering that list would break this
    // test.
    const bool borderless = ui->Render_ComboBox->currentIndex() == 0;
    ui->BorderWindow_Label->setVisible(borderless);
    ui->BorderlessWindow_CheckBox->setVisible(borderless);
}

void MainWindow::aboutProgram() {
    QMessageBox::about(this, "About Veltrano Video Settings Editor",
                       "Veltrano Video Settings Editor\n\nEdits the game's display, interface, unit and sound "
                       "settings, chooses the mod the game loads, brings in workshop items and clears the "
                       "game's caches.\nRun it while the game is closed.");
}

void MainWindow::resolutionChanged() {
    int width = 0, height = 0;
    if (!splitResolution(ui->VideoRes_ComboBox->currentText(), width, height)) {
        // The boxes keep their last numbers when the text does not split.
        messages::show(messages::Kind::Critical, this, "Error", "Split failed to produce 2 resolution sizes!");
        return;
    }
    ui->VideoResWidth_TextBox->setText(QString::number(width));
    ui->VideoResHeight_TextBox->setText(QString::number(height));
}

// Lowers a number above the screen's size to that size, then shows the pair in the combo. On a
// 1920 wide screen, 2500 becomes 1920. An empty box reads as 0 and is left as it is.
void MainWindow::resolutionTextBoxesChanged() {
    if (ui->VideoResWidth_TextBox->text().toInt() > availableWidth)
        ui->VideoResWidth_TextBox->setText(QString::number(availableWidth));
    if (ui->VideoResHeight_TextBox->text().toInt() > availableHeight)
        ui->VideoResHeight_TextBox->setText(QString::number(availableHeight));
    // A combo has a line edit only while it is editable, so this comes before the two lines that
    // write to it. Read-only then leaves the boxes as the one place to type a free size.
    ui->VideoRes_ComboBox->setEditable(true);
    ui->VideoRes_ComboBox->setEditText(ui->VideoResWidth_TextBox->text() + " x " + ui->VideoResHeight_TextBox->text());
    ui->VideoRes_ComboBox->lineEdit()->setReadOnly(true);
}

void MainWindow::on_comboBox_Mod_AvaliableMods_currentIndexChanged(const QString&) {
    const int index = ui->comboBox_Mod_AvaliableMods->currentIndex();
    // The first entry stands for no mod and has no folder to read.
    if (index == 0) {
        showDefaultModInfo(ui);
        return;
    }
    // Built for its effect: the constructor gets the form and the mod's folder, and the temporary
    // ends with this line.
    ModInfoReader(ui, folders_.mods() + ui->comboBox_Mod_AvaliableMods->currentText());
}

// Connected by its name through connectSlotsByName, so renaming the slot or the check box cuts the
// link. clicked comes from the user's click, not from setChecked.
void MainWindow::on_FullScreen_CheckBox_clicked() {
    const bool full = ui->FullScreen_CheckBox->isChecked();
    if (full) {
        // Blocked so that the index change does not run resolutionChanged here; it is called once
        // at the end.
        const bool blocked = ui->VideoRes_ComboBox->blockSignals(true);
        ui->VideoRes_ComboBox->setCurrentIndex(0);
        // If index 0 was already current, setCurrentIndex changes nothing and a typed size would
        // stay in the edit line.
        ui->VideoRes_ComboBox->setEditText(ui->VideoRes_ComboBox->itemText(0));
        ui->VideoRes_ComboBox->blockSignals(blocked);
    }
    ui->VideoRes_ComboBox->setEnabled(!full);
    ui->VideoResHeight_TextBox->setEnabled(!full);
    ui->VideoResWidth_TextBox->setEnabled(!full);
    ui->label_FullScreenWarning->setVisible(full);
    if (full) resolutionChanged();
}

void MainWindow::on_Main_ClearCache_clicked() {
    // Clearing also saves the form, so it waits for the stored settings just as saving does.
    if (!ui->Main_ClearCache->isEnabled()) return;
    auto answer = messages::show(
        messages::Kind::Question, this, "Are you sure?",
        "This will delete all save games,  clear all cached files, and reset all settings files. You should do this "
        "if you are having problems or have reinstalled the game.\n\n Are you sure you want to do this?",
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    CacheCleaner cleaner(ui, folders_);
    // The result is not needed: clearAll shows its own box for failure and for success.
    cleaner.clearAll();
    // The cleaner's constructor showed the bar.
    ui->ProgressBar->hide();
}
