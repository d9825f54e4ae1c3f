/*
 * Tests the settings window in three layers: the helpers that fill the size and language lists,
 * the bare form as it is built, and the whole window working on a temporary game folder. The
 * window first shows defaults and reads the stored settings only while events are processed, so
 * the tests wait until Save is enabled before they rely on stored values or use the controls. The
 * screen size is passed to the window's constructor, which makes the offered sizes independent of
 * the machine. Recorded boxes and the files on disk show what a click led to.
 */
#include <QHeaderView>
#include <gtest/gtest.h>

#include <memory>

#include <QComboBox>
#include <QAbstractButton>
#include <QToolBar>
#include <QTableWidget>
#include <QSpinBox>
#include <QScrollBar>
#include <QPushButton>
#include <QProgressBar>
#include <QMenu>
#include <QLabel>
#include <QGridLayout>
#include <QFormLayout>
#include <QDoubleSpinBox>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

#include "DisplayModes.h"
#include "LanguageList.h"
#include "MainWindow.h"
#include "MainWindowForm.h"
#include "QtTestSupport.h"

namespace {

// Keeps the list's order and its duplicates, since some tests compare exactly those.
QStringList entries(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

TEST(DisplayModesTest, OnlySizesThatFitTheScreenAreListed) {
    ensureApplication();
    struct Case {
        int width, height;
        QStringList sizes;
    };
    // Both sides must fit: on 1366 by 728 the entry 1366 x 768 is left out for its height. 1024 x
    // 768 is the exception and is listed even on an 800 by 600 screen, so the list is never empty
    // in these cases.
    const Case cases[] = {
        {800, 600, {"1024 x 768"}},
        {1366, 728, {"1280 x 720", "1024 x 768"}},
        {1920, 1040, {"1600 x 900", "1440 x 900", "1366 x 768", "1360 x 768", "1280 x 720", "1280 x 768", "1280 x 800",
                      "1280 x 1024", "1152 x 864", "1024 x 768"}},
    };
    for (const Case& c : cases) {
        QComboBox combo;
        fillResolutionList(c.width, c.height, &combo);
        EXPECT_EQ(entries(&combo), c.sizes) << c.width << "x" << c.height;
    }
    // Starting at -1 shows that the split really wrote both numbers, the zero included.
    int w = -1, h = -1;
    // The expected result for a zero width is 768 and 0, and the split still counts as successful.
    // The spaces around the x are required, so "1280x720" is refused.
    EXPECT_TRUE(splitResolution("0 x 768", w, h));
    EXPECT_EQ(w, 768);
    EXPECT_EQ(h, 0);
    EXPECT_FALSE(splitResolution("1280x720", w, h));
}

TEST(LanguageListTest, EveryEntryOfTheFolderLessItsLastFourCharacters) {
    ensureApplication();
    struct Case {
        QStringList files, folders;
        QStringList added;  // after "English", in any order: the folder's listing decides
    };
    // The last four characters are cut whatever they are. In the third case "a.b" and the folder
    // "old" have only three, so both become empty entries, and English.xml adds a second "English"
    // beside the built-in one.
    const Case cases[] = {
        {{}, {}, {}},
        {{"German.xml", "French.xml"}, {}, {"French", "German"}},
        {{"English.xml", "a.b"}, {"old"}, {"", "", "English"}},
    };
    for (const Case& c : cases) {
        GameFolderFixture game;
        // The fixture puts an English.xml here, which would show up in each case's result, so the
        // folder is emptied first.
        QDir(game.folders.localization()).removeRecursively();
        QDir().mkpath(game.folders.localization());
        for (const QString& f : c.files) writeText(game.folders.localization() + f, "<Words/>");
        for (const QString& d : c.folders) QDir().mkpath(game.folders.localization() + d);
        QComboBox combo;
        combo.addItem("English");
        fillLanguageList(&combo, game.folders);
        QStringList added = entries(&combo).mid(1);
        // The expected lists are written in sorted order, because a folder may list its files in
        // another order on another system.
        added.sort();
        EXPECT_EQ(combo.itemText(0), "English");
        EXPECT_EQ(added, c.added) << c.files.join(",").toStdString();
    }
    GameFolderFixture none;
    // With no folder to list, the combo box must keep just the entry it had.
    QDir(none.folders.localization()).removeRecursively();
    QComboBox combo;
    combo.addItem("English");
    fillLanguageList(&combo, none.folders);
    EXPECT_EQ(entries(&combo), QStringList{"English"});
}

class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These values differ from the defaults, so a test can tell the moment the stored settings
        // arrive: Shadows goes from 0 to 2, for example. The file holds no size, so that stays at
        // its default.
        writeText(game.folders.settings() + "VideoConfig.xml",
                  "<Video><RenderSystem>D3D9 RenderSystem</RenderSystem><Shadows>2</Shadows><Mod>Rally</Mod>"
                  "<Language>German</Language><Units_Fuel>km/l</Units_Fuel></Video>");
        // SoundFX is left out on purpose of the check that an absent element leaves its control at
        // the default, 0.35.
        writeText(game.folders.settings() + "Volume.xml", "<Sound><Volume>0.4</Volume></Sound>");
        // French is named here but has no word file in the localization folder, and the language
        // list is expected without it.
        writeText(game.folders.settings() + "LanguageList.xml",
                  "<Lang><language name=\"English\" percent=\"100\">English</language>"
                  "<language name=\"Deutsch\" percent=\"80\">German</language>"
                  "<language name=\"Francais\" percent=\"50\">French</language></Lang>");
        writeText(game.folders.localization() + "German.xml", "<Words/>");
        // The near misses matter as much as the valid entries: an Override of " 1" with a leading
        // space, a CityFile among the AI files, and an AI element without a Map. The mods tab test
        // below states what becomes of them.
        writeText(game.folders.mods() + "Rally/ModFile.xml",
                  "<ModFile><ModName>Rally</ModName><Author>Ada</Author><Comments>Fast cars</Comments>"
                  "<SupportedMaps><Map>VeltranoWorld</Map><Map>Islands</Map></SupportedMaps>"
                  "<NameList Override=\"1\"/><Reviews Override=\" 1\"/><Components Override=\"1\"/>"
                  "<AIModFiles><AI Map=\"VeltranoWorld\"/><CityFile Map=\"x\"/><AI/></AIModFiles>"
                  "<TurnEventsModFiles><TurnFile Map=\"Islands\"/></TurnEventsModFiles></ModFile>");
        // The lower-case name tests the order of the mod list: aardvark comes before Rally only
        // when case is ignored. The folder starting with a dot must not be listed.
        QDir().mkpath(game.folders.mods() + "aardvark");
        QDir().mkpath(game.folders.mods() + ".hidden");
    }
    GameFolderFixture game;
    BoxRecorder boxes;
};

// Marks every caption with its translation context, so the table below sees where each
// text was looked up.
class ContextMark : public QTranslator {
public:
    // Answers a look-up with its context and source text joined by a bar, so "Save" looked up
    // under "MainWindow" comes back as "MainWindow|Save". A caption set without translation lacks
    // the mark and fails its comparison.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        return QStringLiteral("%1|%2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
    // A translator with no file loaded counts as empty by default, but this one does give texts.
    bool isEmpty() const override { return false; }
};

QString marked(const char* text) { return QStringLiteral("MainWindow|") + QString::fromUtf8(text); }

bool holds(QLayoutItem* item, QWidget* w) {
    // Goes down through nested layouts, so a control that shares its cell with others is still
    // found. It does not enter the layout inside a widget; the caller covers that by starting
    // again from each parent.
    if (item->widget() == w) return true;
    if (QLayout* inner = item->layout())
        for (int i = 0; i < inner->count(); ++i)
            if (holds(inner->itemAt(i), w)) return true;
    return false;
}

// The label in front of a control: the label cell of its grid or form row.
QLabel* labelBefore(QWidget* control) {
    // Climbs from the nearest parent outwards, so the closest labelled row wins over one further
    // out. A control inside a small container of its own is found once the search reaches the
    // page.
    for (QWidget* page = control->parentWidget(); page; page = page->parentWidget()) {
        for (QGridLayout* grid : page->findChildren<QGridLayout*>())
            for (int i = 0; i < grid->count(); ++i) {
                int row, column, rowSpan, columnSpan;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                // Controls stand in column 1 and their label in column 0 of the same row. The cast
                // passes over a row whose first cell holds something other than a label.
                if (column == 1 && holds(grid->itemAt(i), control))
                    if (auto* l = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())) return l;
            }
        for (QFormLayout* form : page->findChildren<QFormLayout*>())
            for (int row = 0; row < form->rowCount(); ++row) {
                QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
                QLayoutItem* head = form->itemAt(row, QFormLayout::LabelRole);
                // A form row may have only one of its two parts, so both are checked before use.
                if (field && head && holds(field, control))
                    if (auto* l = qobject_cast<QLabel*>(head->widget())) return l;
            }
    }
    return nullptr;
}

QString captionBefore(QWidget* control) {
    QLabel* l = labelBefore(control);
    // A text that no caption can equal, so a control without a label fails its comparison and the
    // remaining rows are still checked.
    return l ? l->text() : QStringLiteral("<no label>");
}

// The window's pages as the form gives them: each control under its label, in its page,
// with its choices or range; every caption looked up under "MainWindow".
TEST(SettingsFormTest, EveryControlStandsUnderItsCaptionWithItsChoices) {
    ensureApplication();
    ContextMark mark;
    // The translator is needed only while the form is built. It is removed straight after, and the
    // captions keep their marks for the checks below.
    QCoreApplication::installTranslator(&mark);
    QMainWindow window;
    Ui::MainWindow f;
    f.setupUi(&window);
    QCoreApplication::removeTranslator(&mark);

    EXPECT_EQ(window.objectName(), "MainWindow");
    EXPECT_EQ(window.windowTitle(), marked("Veltrano Video Settings"));
    EXPECT_EQ(window.minimumSize(), QSize(600, 600));
    EXPECT_EQ(window.font().pointSize(), 10);
    const struct {
        const char *page, *tab;
    } pages[] = {{"EngineSettingsTab", "Engine Settings"}, {"tab_2", "Engine Settings 2"},
                 {"InGameSettingsTab", "In Game Settings"}, {"Units", "Units"}, {"tab", "Modifications"}};
    ASSERT_EQ(f.SettingsTabs->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.SettingsTabs->widget(i)->objectName(), pages[i].page);
        EXPECT_EQ(f.SettingsTabs->tabText(i), marked(pages[i].tab));
    }
    EXPECT_EQ(f.SettingsTabs->currentIndex(), 0);

    // One row for each control checked. A null caption means the control has no text of its own to
    // compare, while an empty choice list on a combo box means that it must be empty: sizes and
    // mods are filled in later, outside the form.
    const struct {
        const char *page, *label, *object, *caption;
        QStringList choices;  // combo entries, or {minimum, maximum} of a number box
    } rows[] = {
        {"EngineSettingsTab", "Rendering Engine:", "Render_ComboBox", nullptr, {"DirectX", "OpenGL"}},
        {"EngineSettingsTab", "ColorDepth:", "ColorDepth_ComboBox", nullptr, {"32", "16"}},
        {"EngineSettingsTab", "FSAA:", "FSAA_ComboBox", nullptr, {"0", "2", "4", "8"}},
        {"EngineSettingsTab", "Fullscreen:", "FullScreen_CheckBox", "Enable", {}},
        {"EngineSettingsTab", "Fullscreen:", "label_FullScreenWarning",
         "Please use the in-game settings to set fullscreen resolution.", {}},
        {"EngineSettingsTab", "Borderless Window:", "BorderlessWindow_CheckBox", "Enable", {}},
        {"EngineSettingsTab", "Monitor Index:", "MonitorIndex_SpinBox", nullptr, {"0", "99"}},
        {"EngineSettingsTab", "Video Resolution:", "VideoRes_ComboBox", nullptr, {}},
        {"EngineSettingsTab", "Video Resolution:", "VideoResWidth_TextBox", nullptr, {}},
        {"EngineSettingsTab", "Video Resolution:", "VideoResHeight_TextBox", nullptr, {}},
        {"EngineSettingsTab", "Shadows:", "Shadow_ComboBox", nullptr, {"None", "Lowest", "Low", "Medium", "High"}},
        {"EngineSettingsTab", "Low Definition Textures:", "LowDefTexture_CheckBox", "Enable", {}},
        {"EngineSettingsTab", "Shaders:", "Shaders_CheckBox", "Enable", {}},
        {"EngineSettingsTab", "Compositors:", "Compositors_CheckBox", "Enable", {}},
        {"EngineSettingsTab", "Hardware Mouse:", "HardwareMouse_CheckBox", "Enable", {}},
        {"EngineSettingsTab", "VSYNC:", "VSYNC_CheckBox", "Enable", {}},
        {"EngineSettingsTab", "Frame Limiter (FPS):", "fpsLimiter_spinnerBox", nullptr, {"15", "1200"}},
        {"tab_2", "Language:", "Language_ComboBox", nullptr, {"English"}},
        {"tab_2", "Dynamic Reports Size:", "dynamicReports_CheckBox", "Enable", {}},
        {"tab_2", "Scale GUI:", "ScaleGUI_horizontalScrollBar", nullptr, {"0", "100"}},
        {"tab_2", "Font Size:", "FontSize_SpinBox", nullptr, {"-1", "1"}},
        {"InGameSettingsTab", "Mouse Sensitivity:", "MouseSensitivity_SpinBox", nullptr, {"0", "1"}},
        {"InGameSettingsTab", "Map Sensitivity:", "MapSensitivity_SpinBox", nullptr, {"0", "1"}},
        {"InGameSettingsTab", "Enable Tutorials:", "Tutorials_Checkbox", "Enable", {}},
        {"InGameSettingsTab", "Save On Exit:", "SaveOnExit_CheckBox", "Enable", {}},
        {"InGameSettingsTab", "Auto Save Intervels:", "AutoSave_ComboBox", nullptr,
         {"Never", "Every 3 Months", "Every 6 Months", "Every Year"}},
        {"InGameSettingsTab", "Delete Old Reports:", "DeleteOldReports_CheckBox", "Enable", {}},
        {"InGameSettingsTab", "Lock Office Seasons:", "LockSeasons_CheckBox", "Enable", {}},
        {"InGameSettingsTab", "Music Volume:", "MusicVolume_SpinBox", nullptr, {"0", "1"}},
        {"InGameSettingsTab", "Sound Effects Volume:", "SoundEffects_SpinBox", nullptr, {"0", "1"}},
        {"InGameSettingsTab", "Disable Hotkeys:", "DisableHotkeys_Checkbox", "Disable", {}},
        {"InGameSettingsTab", "Auto Save GUI Positions:", "AutoGUI_Checkbox", "Enable", {}},
        {"Units", "Fuel", "rb_units_fuel_mpg", "MPG", {}},
        {"Units", "Fuel", "rb_units_fuel_kml", "KM/L", {}},
        {"Units", "Fuel", "rb_units_fuel_lkm", "L/100KM", {}},
        {"Units", "Power", "rb_units_power_hp", "HP", {}},
        {"Units", "Power", "rb_units_power_PS", "PS", {}},
        {"Units", "Power", "rb_units_power_kw", "kW", {}},
        {"Units", "Force", "rb_units_force_ftlbs", "ft-lbs", {}},
        {"Units", "Force", "rb_units_force_nm", "Nm", {}},
        {"Units", "Weight", "rb_units_weight_lbs", "lbs", {}},
        {"Units", "Weight", "rb_units_weight_kg", "kg", {}},
        {"Units", "Length", "rb_units_length_inches", "in", {}},
        {"Units", "Length", "rb_units_length_mm", "mm", {}},
        {"Units", "Large Volume", "rb_units_vol_cuft", "cu-ft", {}},
        {"Units", "Large Volume", "rb_units_vol_L", "L", {}},
        {"Units", "Displacement", "rb_units_displacement_ci", "ci", {}},
        {"Units", "Displacement", "rb_units_displacement_cc", "cc", {}},
        {"Units", "Speed", "rb_units_speed_mph", "mph", {}},
        {"Units", "Speed", "rb_units_speed_kmh", "km/h", {}},
        {"tab", "Selected Mod Files:", "comboBox_Mod_AvaliableMods", nullptr, {}},
        {"tab", "Author:", "label_Mod_Author", "TextLabel", {}},
        {"tab", "Description:", "textBrowser_Mod_Description", nullptr, {}},
        {"tab", "Supported Maps:", "listWidget_Mod_Maps", nullptr, {}},
        {"tab", "Supported Features:", "tableWidget_Mod_Features", nullptr, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.object);
        auto* w = window.findChild<QWidget*>(QLatin1String(r.object));
        // Ends the test at once, as the checks below use the pointer.
        ASSERT_NE(w, nullptr);
        // Climbs to the page with the expected name; a control on another page runs out of parents
        // and ends at null.
        QWidget* page = w;
        while (page && page->objectName() != r.page) page = page->parentWidget();
        EXPECT_NE(page, nullptr) << "not on " << r.page;
        EXPECT_EQ(captionBefore(w), marked(r.label));
        // Captions stand right and centred beside their controls, but for the three the form sets left.
        const bool left = QStringList{"Frame Limiter (FPS):", "Dynamic Reports Size:", "Scale GUI:"}.contains(r.label);
        // A missing label has already failed the caption check, so it is only passed over here.
        if (QLabel* l = labelBefore(w)) {
            EXPECT_EQ(l->alignment(), (left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter) << r.label;
        }
        if (r.caption) {
            if (auto* b = qobject_cast<QAbstractButton*>(w)) { EXPECT_EQ(b->text(), marked(r.caption)); }
            if (auto* l = qobject_cast<QLabel*>(w)) { EXPECT_EQ(l->text(), marked(r.caption)); }
        }
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            QStringList expected;
            // Combo entries are translated like captions, so "None" is expected as
            // "MainWindow|None".
            for (const QString& choice : r.choices) expected << marked(choice.toUtf8().constData());
            EXPECT_EQ(entries(c), expected);
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            EXPECT_EQ(QStringList({QString::number(s->minimum()), QString::number(s->maximum())}), r.choices);
        } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
            // QString::number gives "0" and "1" without decimals, so these ranges can be written
            // in the table like those of whole numbers.
            EXPECT_EQ(QStringList({QString::number(d->minimum()), QString::number(d->maximum())}), r.choices);
            EXPECT_DOUBLE_EQ(d->singleStep(), 0.05);
        } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
            EXPECT_EQ(QStringList({QString::number(bar->minimum()), QString::number(bar->maximum())}), r.choices);
        }
    }
    EXPECT_EQ(f.fpsLimiter_spinnerBox->value(), 60);
    EXPECT_EQ(f.BorderWindow_Label->objectName(), "BorderWindow_Label");
    // Pins the place and size of this fixed container in the form.
    EXPECT_EQ(f.formLayoutWidget->geometry(), QRect(9, 9, 581, 431));
    // The scroll bar's end labels and the resolution's size labels keep the plain right alignment.
    for (QLabel* l : window.findChildren<QLabel*>())
        if (QStringList{marked("+0%"), marked("+100%"), marked("Width:"), marked("Height:")}.contains(l->text())) {
            EXPECT_EQ(l->alignment(), Qt::AlignRight | Qt::AlignVCenter) << l->text().toStdString();
        }
    // One exclusive group per units row, none of its buttons on.
    for (QButtonGroup* g : {f.bg_Units_Fuel, f.bg_Units_power, f.bg_Units_Force, f.bg_Units_weight, f.bg_Units_length,
                            f.bg_Units_vol, f.bg_Units_displacement, f.bg_Units_speed}) {
        // Exclusive groups let the player pick one unit per row. None is picked at first: a unit
        // is chosen only when settings are loaded, and the window as parent makes it delete the
        // groups.
        EXPECT_TRUE(g->exclusive());
        EXPECT_EQ(g->checkedButton(), nullptr) << g->objectName().toStdString();
        EXPECT_EQ(g->parent(), &window);
    }
    EXPECT_EQ(f.tableWidget_Mod_Features->columnCount(), 2);
    EXPECT_EQ(f.tableWidget_Mod_Features->horizontalHeaderItem(0)->text(), marked("Feature"));
    EXPECT_EQ(f.tableWidget_Mod_Features->horizontalHeaderItem(1)->text(), marked("Map"));

    // The buttons under the tabs, the bars above them, the menus and the empty bars.
    const std::pair<QPushButton*, const char*> buttons[] = {{f.MainSave_Button, "Save"},
                                                            {f.MainResetToDefault_Button, "Reset To Default"},
                                                            {f.Main_ClearCache, "Clear Cache/Savegames"},
                                                            {f.MainCancel_Button, "Exit"}};
    for (const auto& [b, text] : buttons) {
        EXPECT_EQ(b->text(), marked(text));
        EXPECT_GE(b->minimumHeight(), 40);
    }
    // Both bars are built at 24, a value that code using them has to replace before it counts.
    EXPECT_EQ(f.ProgressBar->value(), 24);
    EXPECT_EQ(f.progressBarReports->value(), 24);
    EXPECT_EQ(f.menuVeltrano_Video_Settings->title(), marked("File"));
    QStringList file;
    // A separator has no text, so it is shown as "-" to keep its place in the compared list.
    for (QAction* a : f.menuVeltrano_Video_Settings->actions()) file << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(file, (QStringList{marked("Save"), marked("Reset To Default"), "-", marked("Exit")}));
    EXPECT_EQ(f.menuHelp->title(), marked("Help"));
    ASSERT_EQ(f.menuHelp->actions().size(), 1);
    EXPECT_EQ(f.menuHelp->actions()[0]->text(), marked("About"));
    EXPECT_TRUE(f.mainToolBar->actions().isEmpty());
}

// With the window's 10-point font the five tab captions are wider than a 620-pixel window
// leaves them: the window opens wide enough that each tab shows whole, without scroll arrows.
TEST(SettingsFormTest, EveryTabShowsWholeWhenTheWindowOpens) {
    ensureApplication();
    QMainWindow window;
    Ui::MainWindow f;
    f.setupUi(&window);
    window.show();
    // The layout gets its real sizes only when the window is shown, so measuring the tabs earlier
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.height(), 650);
    // The height is fixed at 650, but the width is only a lower bound, as it depends on how wide
    // the captions come out in the font at hand.
    EXPECT_GE(window.width(), 620);
    QTabBar* bar = f.SettingsTabs->tabBar();
    // The bar must be at least as wide as it asks to be, and then each tab must lie inside it.
    // Together these rule out scroll arrows.
    EXPECT_LE(bar->sizeHint().width(), bar->width());
    for (int i = 0; i < bar->count(); ++i) EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << i;
}

TEST_F(SettingsWindowTest, StartsAtTheDefaultsThenShowsTheStoredSettings) {
    MainWindow window(game.folders, nullptr, QSize(1920, 1040));
    Ui::MainWindow* f = window.form();
    window.show();
    EXPECT_EQ(f->SettingsTabs->currentIndex(), 0);
    EXPECT_FALSE(f->label_FullScreenWarning->isVisible());
    EXPECT_FALSE(f->ProgressBar->isVisible());
    EXPECT_FALSE(f->progressBarReports->isVisible());
    // The built-in English, then the folder's word files: the game's own English and German.
    QStringList languages = entries(f->Language_ComboBox);
    // The built-in entry must be first, so it is taken off before sorting; the rest come in the
    // folder's own order.
    EXPECT_EQ(languages.takeFirst(), "English");
    languages.sort();
    EXPECT_EQ(languages, (QStringList{"English", "German"}));
    // Until the stored settings are read nothing can be saved or cleared; a reset only
    // shows the defaults the form shows already.
    EXPECT_FALSE(f->MainSave_Button->isEnabled());
    EXPECT_FALSE(f->actionSave->isEnabled());
    EXPECT_FALSE(f->Main_ClearCache->isEnabled());
    EXPECT_TRUE(f->MainResetToDefault_Button->isEnabled());
    EXPECT_TRUE(f->actionReset->isEnabled());
    // Still the default, though the file holds 2. The checks above this point must stay ahead of
    // the wait below, which processes events and so lets the stored settings in.
    EXPECT_EQ(f->Shadow_ComboBox->currentIndex(), 0);

    QTRY_VERIFY(f->MainSave_Button->isEnabled());
    EXPECT_EQ(f->Shadow_ComboBox->currentIndex(), 2);
    EXPECT_EQ(f->Language_ComboBox->currentText(), "German");
    EXPECT_TRUE(f->rb_units_fuel_kml->isChecked());
    EXPECT_DOUBLE_EQ(f->MusicVolume_SpinBox->value(), 0.4);
    EXPECT_DOUBLE_EQ(f->SoundEffects_SpinBox->value(), 0.35);
    // "Default" is no folder but the fixed first entry. The two mods follow in order without
    // regard to case, and .hidden is left out.
    EXPECT_EQ(entries(f->comboBox_Mod_AvaliableMods), (QStringList{"Default", "aardvark", "Rally"}));
    // Reading the settings and the description of the stored mod must not raise a box when the
    // files are in order.
    EXPECT_TRUE(boxes.boxes.empty());

    for (int tab = 0; tab < f->SettingsTabs->count(); ++tab) {
        f->SettingsTabs->setCurrentIndex(tab);
        saveScreenshot(&window, QString("videosettings-tab%1").arg(tab));
    }
}

TEST_F(SettingsWindowTest, DisplayControlsKeepOneAnother) {
    MainWindow window(game.folders, nullptr, QSize(1920, 1040));
    Ui::MainWindow* f = window.form();
    window.show();
    QTRY_VERIFY(f->MainSave_Button->isEnabled());

    // Direct3D shows the borderless row, OpenGL hides it.
    EXPECT_FALSE(f->BorderlessWindow_CheckBox->isHidden());
    f->Render_ComboBox->setCurrentIndex(1);
    EXPECT_TRUE(f->BorderlessWindow_CheckBox->isHidden());
    EXPECT_TRUE(f->BorderWindow_Label->isHidden());

    // Full screen takes the largest size and locks the size controls.
    QTest::mouseClick(f->FullScreen_CheckBox, Qt::LeftButton, {}, QPoint(5, 5));
    // The largest listed size for a 1920 by 1040 screen is 1600 x 900, as the list test above
    // shows, not the screen's own size.
    EXPECT_EQ(f->VideoResWidth_TextBox->text(), "1600");
    EXPECT_EQ(f->VideoResHeight_TextBox->text(), "900");
    EXPECT_FALSE(f->VideoRes_ComboBox->isEnabled());
    EXPECT_TRUE(f->label_FullScreenWarning->isVisible());
    // The warning is wider than its cell: it wraps and shows whole.
    QLabel* warning = f->label_FullScreenWarning;
    const auto showsWhole = [warning] {
        // A wrapped label needs more height the narrower it is, so its height is worked out for
        // the width it actually has. A label that does not wrap just uses its preferred height.
        const int height = warning->hasHeightForWidth() ? warning->heightForWidth(warning->width())
                                                        : warning->sizeHint().height();
        return warning->minimumSizeHint().width() <= warning->width() && height <= warning->height();
    };
    // Showing the warning changes the layout, which is redone in the event loop; measuring at once
    // would use the old sizes.
    QTest::qWait(100);
    EXPECT_TRUE(showsWhole()) << warning->minimumSizeHint().width() << " in " << warning->width();
    // The click is aimed at the box near the left edge, since the middle of a wide check box can
    // lie beyond the part that reacts.
    QTest::mouseClick(f->FullScreen_CheckBox, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(f->VideoRes_ComboBox->isEnabled());
    // Leaving full screen unlocks the size controls but does not bring back the size from before.
    EXPECT_EQ(f->VideoResWidth_TextBox->text(), "1600");

    // A typed width is held to the screen's.
    f->VideoResWidth_TextBox->clear();
    // The keys arrive one by one: 5, 50 and 500 are within 1920, and only the last zero takes the
    // number over the limit.
    QTest::keyClicks(f->VideoResWidth_TextBox, "5000");
    EXPECT_EQ(f->VideoResWidth_TextBox->text(), "1920");
    // The list's text follows the boxes even to a size it has no entry for.
    EXPECT_EQ(f->VideoRes_ComboBox->currentText(), "1920 x 900");
}

// Once the settings are read, the size list stands on the stored size (on no entry when it
// lists no such size), so choosing the top entry puts its size in the boxes and the save
// writes the size the list shows.
TEST_F(SettingsWindowTest, TheSizeListStandsOnTheStoredSize) {
    const struct {
        QByteArray stored;
        QString current;  // empty for no entry
    } cases[] = {{"1024 x 768", "1024 x 768"}, {"1920 x 1080", "1920 x 1080"}, {"1000 x 700", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // Written before the window is made, because the window reads it soon after its start.
        writeText(game.folders.settings() + "VideoConfig.xml",
                  "<Video><VideoRes>" + c.stored + " @ 32-bit colour</VideoRes></Video>");
        // Large enough for 1920 x 1080 to be listed, with 2560 x 1440 as the top entry.
        MainWindow window(game.folders, nullptr, QSize(2560, 1440));
        Ui::MainWindow* f = window.form();
        QTRY_VERIFY(f->MainSave_Button->isEnabled());
        QComboBox* list = f->VideoRes_ComboBox;
        EXPECT_EQ(list->currentIndex() < 0 ? QString() : list->itemText(list->currentIndex()), c.current);
        // For 1000 x 700 the index is -1, yet the list still shows the stored size as text, so
        // both are checked.
        EXPECT_EQ(list->currentText(), QString(c.stored));
        // Qt signals a change only if the index really changes. Were the list already on entry 0
        // while another size is stored, this choice would do nothing and the old size would be
        // saved.
        list->setCurrentIndex(0);  // the player's choice of the top entry
        EXPECT_EQ(f->VideoResWidth_TextBox->text() + " x " + f->VideoResHeight_TextBox->text(), "2560 x 1440");
        QTest::mouseClick(f->MainSave_Button, Qt::LeftButton);
        EXPECT_TRUE(readText(game.folders.settings() + "VideoConfig.xml")
                        .contains("<VideoRes>2560 x 1440 @ 32-bit colour</VideoRes>"));
    }
}

// Before the game's first start there is no player folder: the editor says the settings
// file is not found and shows the defaults, and its save makes the settings folder as the
// game would, where the game looks for it.
TEST_F(SettingsWindowTest, BeforeTheGamesFirstStartTheSaveMakesTheSettingsFolder) {
    // Takes away the settings folder together with the files the fixture wrote, leaving media and
    // localization in place.
    ASSERT_TRUE(QDir(game.path("Veltrano")).removeRecursively());
    QDir().mkpath(game.path("tools"));
    // The folders are looked up from a tools folder inside the game, so this also proves that the
    // game is still found when it has no player folder yet.
    const GameFolders folders = GameFolders::forProgramFolder(game.path("tools"));
    EXPECT_EQ(folders.root, QDir(game.folders.root).absolutePath() + "/");
    MainWindow window(folders, nullptr, QSize(1920, 1040));
    QTRY_VERIFY(window.form()->MainSave_Button->isEnabled());
    // One box for the missing video settings and none for the missing sound file, and Save is
    // enabled all the same.
    EXPECT_EQ(boxes.titles(), QStringList{"File Not Found"});
    boxes.boxes.clear();
    QTest::mouseClick(window.form()->MainSave_Button, Qt::LeftButton);
    EXPECT_EQ(boxes.titles(), QStringList{"Save Complete"});
    for (const char* file : {"VideoConfig.xml", "Volume.xml"})
        EXPECT_TRUE(QFileInfo::exists(folders.settings() + file)) << file;
}

TEST_F(SettingsWindowTest, OpenedAChoiceSavedAndClosedAsAPlayerUsesIt) {
    // Held by pointer so that the same variable can take a second window later in the test.
    auto window = std::make_unique<MainWindow>(game.folders, nullptr, QSize(1920, 1040));
    Ui::MainWindow* f = window->form();
    window->show();
    QTRY_VERIFY(f->MainSave_Button->isEnabled());
    f->Shadow_ComboBox->setCurrentIndex(1);
    QTest::mouseClick(f->MainSave_Button, Qt::LeftButton);
    EXPECT_TRUE(readText(game.folders.settings() + "VideoConfig.xml").contains("<Shadows>1</Shadows>"));
    // close returns true only if the window accepted it, so nothing may hold the player back after
    // a save.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    // Opened again, the window shows what was saved.
    window = std::make_unique<MainWindow>(game.folders, nullptr, QSize(1920, 1040));
    window->show();
    QTRY_VERIFY(window->form()->MainSave_Button->isEnabled());
    // The form is asked for again, since the old pointer belonged to the first window, deleted
    // when the second took its place. The stored value was 2 before the save, so 1 can only come
    // from the saved file.
    EXPECT_EQ(window->form()->Shadow_ComboBox->currentIndex(), 1);
}

TEST_F(SettingsWindowTest, ModsTabShowsWhatTheChosenModHolds) {
    MainWindow window(game.folders, nullptr, QSize(1920, 1040));
    Ui::MainWindow* f = window.form();
    QTRY_VERIFY(f->MainSave_Button->isEnabled());
    EXPECT_EQ(f->comboBox_Mod_AvaliableMods->currentText(), "Rally");
    EXPECT_EQ(f->label_Mod_Author->text(), "Ada");
    EXPECT_EQ(f->textBrowser_Mod_Description->toPlainText(), "Fast cars");
    // The count is asserted first, as the next check reads the second item.
    ASSERT_EQ(f->listWidget_Mod_Maps->count(), 2);
    EXPECT_EQ(f->listWidget_Mod_Maps->item(1)->text(), "Islands");
    QStringList rows;
    for (int r = 0; r < f->tableWidget_Mod_Features->rowCount(); ++r)
        rows << f->tableWidget_Mod_Features->item(r, 0)->text() + "/" + f->tableWidget_Mod_Features->item(r, 1)->text();
    // " 1" is not "1"; a CityFile inside AIModFiles is no AI row; a missing Map is empty.
    EXPECT_EQ(rows, (QStringList{"Names/All", "Components/All", "AI/VeltranoWorld", "AI/", "TurnFile/Islands"}));
    // The features table keeps a table's own settings: row numbers shown, cells that take typing.
    EXPECT_FALSE(f->tableWidget_Mod_Features->verticalHeader()->isHidden());
    EXPECT_NE(f->tableWidget_Mod_Features->editTriggers(), QAbstractItemView::NoEditTriggers);
    f->SettingsTabs->setCurrentIndex(4);
    window.show();
    saveScreenshot(&window, "videosettings-mods");

    // A folder without ModFile.xml: its box, and the tab keeps what it showed.
    f->comboBox_Mod_AvaliableMods->setCurrentText("aardvark");
    ASSERT_EQ(boxes.titles(), QStringList{"File Not Found"});
    // The path shows that the list's text is used directly as the folder name under mods.
    EXPECT_EQ(boxes.boxes[0].text, "File: " + game.folders.mods() + "aardvark/ModFile.xml not found!");
    // Nothing is cleared before the file is known to exist, so Rally's details stay.
    EXPECT_EQ(f->label_Mod_Author->text(), "Ada");

    // A file broken off after the author: its box, then what was read before the fault.
    boxes.boxes.clear();
    writeText(game.folders.mods() + "aardvark/ModFile.xml", "<ModFile><Author>Bea</Author><Comments>cut");
    // Choosing the entry that is already current signals nothing, so the test goes to Default and
    // back to have the changed file read.
    f->comboBox_Mod_AvaliableMods->setCurrentIndex(0);
    f->comboBox_Mod_AvaliableMods->setCurrentText("aardvark");
    EXPECT_EQ(boxes.titles(), QStringList{"Error Mod File"});
    EXPECT_EQ(f->label_Mod_Author->text(), "Bea");
    // Rally's two maps are gone: once the file is opened, old details are cleared, and the break
    // comes before a new map could be read.
    EXPECT_EQ(f->listWidget_Mod_Maps->count(), 0);

    // A description is shown as its author wrote it, a text in angle brackets included.
    writeText(game.folders.mods() + "aardvark/ModFile.xml",
              "<ModFile><Author>Bea</Author><Comments>Fast &lt;b&gt;cars&lt;/b&gt;</Comments></ModFile>");
    f->comboBox_Mod_AvaliableMods->setCurrentIndex(0);
    f->comboBox_Mod_AvaliableMods->setCurrentText("aardvark");
    // The file holds escaped brackets, which XML turns into a literal <b>. Shown as rich text, the
    // tags would vanish from the plain text compared here.
    EXPECT_EQ(f->textBrowser_Mod_Description->toPlainText(), "Fast <b>cars</b>");

    // No entry chosen (a stored mod that is gone): the mods folder itself is looked in.
    boxes.boxes.clear();
    f->comboBox_Mod_AvaliableMods->setCurrentIndex(-1);
    ASSERT_EQ(boxes.titles(), QStringList{"File Not Found"});
    // The double slash is expected: the mods path ends in one, the mod's name is empty, and the
    // file name is added with its own.
    EXPECT_EQ(boxes.boxes[0].text, "File: " + game.folders.mods() + "/ModFile.xml not found!");
    EXPECT_EQ(f->label_Mod_Author->text(), "Bea");

    f->comboBox_Mod_AvaliableMods->setCurrentIndex(0);
    // Default has no folder in the fixture, and its description, single map and empty features
    // table appear all the same, replacing what the last mod left.
    EXPECT_EQ(f->textBrowser_Mod_Description->toPlainText(), "Default Game Files for Veltrano");
    EXPECT_EQ(f->listWidget_Mod_Maps->count(), 1);
    EXPECT_EQ(f->tableWidget_Mod_Features->rowCount(), 0);
}

}  // namespace
