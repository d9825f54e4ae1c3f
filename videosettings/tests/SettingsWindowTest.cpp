#include <QHeaderView>
#include <gtest/gtest.h>

#include <memory>

#include <QComboBox>
#include <QTest>

#include "DisplayModes.h"
#include "LanguageList.h"
#include "MainWindow.h"
#include "MainWindowForm.h"
#include "QtTestSupport.h"

namespace {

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
    int w = -1, h = -1;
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
    const Case cases[] = {
        {{}, {}, {}},
        {{"German.xml", "French.xml"}, {}, {"French", "German"}},
        {{"English.xml", "a.b"}, {"old"}, {"", "", "English"}},
    };
    for (const Case& c : cases) {
        GameFolderFixture game;
        QDir(game.folders.localization()).removeRecursively();
        QDir().mkpath(game.folders.localization());
        for (const QString& f : c.files) writeText(game.folders.localization() + f, "<Words/>");
        for (const QString& d : c.folders) QDir().mkpath(game.folders.localization() + d);
        QComboBox combo;
        combo.addItem("English");
        fillLanguageList(&combo, game.folders);
        QStringList added = entries(&combo).mid(1);
        added.sort();
        EXPECT_EQ(combo.itemText(0), "English");
        EXPECT_EQ(added, c.added) << c.files.join(",").toStdString();
    }
    GameFolderFixture none;
    QDir(none.folders.localization()).removeRecursively();
    QComboBox combo;
    combo.addItem("English");
    fillLanguageList(&combo, none.folders);
    EXPECT_EQ(entries(&combo), QStringList{"English"});
}

class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeText(game.folders.settings() + "VideoConfig.xml",
                  "<Video><RenderSystem>D3D9 RenderSystem</RenderSystem><Shadows>2</Shadows><Mod>Rally</Mod>"
                  "<Language>German</Language><Units_Fuel>km/l</Units_Fuel></Video>");
        writeText(game.folders.settings() + "Volume.xml", "<Sound><Volume>0.4</Volume></Sound>");
        writeText(game.folders.settings() + "LanguageList.xml",
                  "<Lang><language name=\"English\" percent=\"100\">English</language>"
                  "<language name=\"Deutsch\" percent=\"80\">German</language>"
                  "<language name=\"Francais\" percent=\"50\">French</language></Lang>");
        writeText(game.folders.localization() + "German.xml", "<Words/>");
        writeText(game.folders.mods() + "Rally/ModFile.xml",
                  "<ModFile><ModName>Rally</ModName><Author>Ada</Author><Comments>Fast cars</Comments>"
                  "<SupportedMaps><Map>VeltranoWorld</Map><Map>Islands</Map></SupportedMaps>"
                  "<NameList Override=\"1\"/><Reviews Override=\" 1\"/><Components Override=\"1\"/>"
                  "<AIModFiles><AI Map=\"VeltranoWorld\"/><CityFile Map=\"x\"/><AI/></AIModFiles>"
                  "<TurnEventsModFiles><TurnFile Map=\"Islands\"/></TurnEventsModFiles></ModFile>");
        QDir().mkpath(game.folders.mods() + "aardvark");
        QDir().mkpath(game.folders.mods() + ".hidden");
    }
    GameFolderFixture game;
    BoxRecorder boxes;
};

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
    EXPECT_EQ(languages.takeFirst(), "English");
    languages.sort();
    EXPECT_EQ(languages, (QStringList{"English", "German"}));
    // Until the stored settings are read nothing can be saved.
    EXPECT_FALSE(f->MainSave_Button->isEnabled());
    EXPECT_FALSE(f->actionSave->isEnabled());
    EXPECT_EQ(f->Shadow_ComboBox->currentIndex(), 0);

    QTRY_VERIFY(f->MainSave_Button->isEnabled());
    EXPECT_EQ(f->Shadow_ComboBox->currentIndex(), 2);
    EXPECT_EQ(f->Language_ComboBox->currentText(), "German");
    EXPECT_TRUE(f->rb_units_fuel_kml->isChecked());
    EXPECT_DOUBLE_EQ(f->MusicVolume_SpinBox->value(), 0.4);
    EXPECT_DOUBLE_EQ(f->SoundEffects_SpinBox->value(), 0.35);
    EXPECT_EQ(entries(f->comboBox_Mod_AvaliableMods), (QStringList{"Default", "aardvark", "Rally"}));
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
    EXPECT_EQ(f->VideoResWidth_TextBox->text(), "1600");
    EXPECT_EQ(f->VideoResHeight_TextBox->text(), "900");
    EXPECT_FALSE(f->VideoRes_ComboBox->isEnabled());
    EXPECT_TRUE(f->label_FullScreenWarning->isVisible());
    QTest::mouseClick(f->FullScreen_CheckBox, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(f->VideoRes_ComboBox->isEnabled());
    EXPECT_EQ(f->VideoResWidth_TextBox->text(), "1600");

    // A typed width is held to the screen's.
    f->VideoResWidth_TextBox->clear();
    QTest::keyClicks(f->VideoResWidth_TextBox, "5000");
    EXPECT_EQ(f->VideoResWidth_TextBox->text(), "1920");
    EXPECT_EQ(f->VideoRes_ComboBox->currentText(), "1920 x 900");
}

TEST_F(SettingsWindowTest, OpenedAChoiceSavedAndClosedAsAPlayerUsesIt) {
    auto window = std::make_unique<MainWindow>(game.folders, nullptr, QSize(1920, 1040));
    Ui::MainWindow* f = window->form();
    window->show();
    QTRY_VERIFY(f->MainSave_Button->isEnabled());
    f->Shadow_ComboBox->setCurrentIndex(1);
    QTest::mouseClick(f->MainSave_Button, Qt::LeftButton);
    EXPECT_TRUE(readText(game.folders.settings() + "VideoConfig.xml").contains("<Shadows>1</Shadows>"));
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    // Opened again, the window shows what was saved.
    window = std::make_unique<MainWindow>(game.folders, nullptr, QSize(1920, 1040));
    window->show();
    QTRY_VERIFY(window->form()->MainSave_Button->isEnabled());
    EXPECT_EQ(window->form()->Shadow_ComboBox->currentIndex(), 1);
}

TEST_F(SettingsWindowTest, ModsTabShowsWhatTheChosenModHolds) {
    MainWindow window(game.folders, nullptr, QSize(1920, 1040));
    Ui::MainWindow* f = window.form();
    QTRY_VERIFY(f->MainSave_Button->isEnabled());
    EXPECT_EQ(f->comboBox_Mod_AvaliableMods->currentText(), "Rally");
    EXPECT_EQ(f->label_Mod_Author->text(), "Ada");
    EXPECT_EQ(f->textBrowser_Mod_Description->toPlainText(), "Fast cars");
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
    EXPECT_EQ(boxes.boxes[0].text, "File: " + game.folders.mods() + "aardvark/ModFile.xml not found!");
    EXPECT_EQ(f->label_Mod_Author->text(), "Ada");

    // A file broken off after the author: its box, then what was read before the fault.
    boxes.boxes.clear();
    writeText(game.folders.mods() + "aardvark/ModFile.xml", "<ModFile><Author>Bea</Author><Comments>cut");
    f->comboBox_Mod_AvaliableMods->setCurrentIndex(0);
    f->comboBox_Mod_AvaliableMods->setCurrentText("aardvark");
    EXPECT_EQ(boxes.titles(), QStringList{"Error Mod File"});
    EXPECT_EQ(f->label_Mod_Author->text(), "Bea");
    EXPECT_EQ(f->listWidget_Mod_Maps->count(), 0);

    // No entry chosen (a stored mod that is gone): the mods folder itself is looked in.
    boxes.boxes.clear();
    f->comboBox_Mod_AvaliableMods->setCurrentIndex(-1);
    ASSERT_EQ(boxes.titles(), QStringList{"File Not Found"});
    EXPECT_EQ(boxes.boxes[0].text, "File: " + game.folders.mods() + "/ModFile.xml not found!");
    EXPECT_EQ(f->label_Mod_Author->text(), "Bea");

    f->comboBox_Mod_AvaliableMods->setCurrentIndex(0);
    EXPECT_EQ(f->textBrowser_Mod_Description->toPlainText(), "Default Game Files for Veltrano");
    EXPECT_EQ(f->listWidget_Mod_Maps->count(), 1);
    EXPECT_EQ(f->tableWidget_Mod_Features->rowCount(), 0);
}

}  // namespace
