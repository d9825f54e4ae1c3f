/*
 * Checks the way of the settings between the two XML files and the form's controls, without the
 * main window. The fixture writes both files into a temporary game folder; a test then loads them
 * into a bare form, changes controls, saves, and reads the result back, either as XML text or
 * through the game's own readers. The boxes shown on the way are recorded and compared, since they
 * are how a failed load or save is told. The form outlives a load, so a test that loads more than
 * once has to reset or mark the controls in between.
 */
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QMainWindow>

#include <functional>

#include "MainWindowForm.h"
#include "QtTestSupport.h"
#include "os/testing/FileSizeLimit.h"
#include "SettingsFileHandler.h"
#include "core/SoundSettings.h"
#include "core/VideoConfig.h"

namespace {

// The form on a bare window, at its defaults.
struct FormHost {
    // The form itself offers only English as a language, so German is added here for the tests to
    // choose. The defaults come last, once the controls exist.
    FormHost() {
        ui.setupUi(&window);
        ui.Language_ComboBox->addItem("German");
        setDefaultSettings(&ui);
    }
    QMainWindow window;
    Ui::MainWindow ui;
};

// A VideoConfig.xml as the game writes it, with two elements the editor does not know.
const char* const kGameVideoConfig = R"(<Video>
	<RenderSystem>D3D9 RenderSystem</RenderSystem>
	<ColorDepth>32</ColorDepth>
	<FSAA>2</FSAA>
	<FPM></FPM>
	<Fullscreen>No</Fullscreen>
	<VSYNC>Yes</VSYNC>
	<VideoRes>1024 x 768</VideoRes>
	<Language>English</Language>
	<Shadows>1</Shadows>
	<Shaders>true</Shaders>
	<Map>0.500000</Map>
	<Mouse>0.500000</Mouse>
	<DisableAutoScale>1</DisableAutoScale>
	<Mod>Rally</Mod>
	<Units_Fuel>mpg</Units_Fuel>
	<Extra kind="later">kept &amp; sound</Extra>
</Video>)";

const char* const kGameVolume = "<Sound><Volume>0.5</Volume>\n<SoundFX>0.3</SoundFX>\n<Random>1</Random>\n"
                                "<YearLimit>0</YearLimit>\n<ContinuePlay>1</ContinuePlay>\n</Sound>";

class SettingsFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The mod's folder must exist before the load: the mod list is filled from the mods
        // folder, and a stored mod without an entry there leaves the list on no entry, as the
        // "Gone" case below shows.
        QDir().mkpath(game.folders.mods() + "Rally");
        writeText(game.folders.settings() + "VideoConfig.xml", kGameVideoConfig);
        writeText(game.folders.settings() + "Volume.xml", kGameVolume);
    }
    void load() { SettingsFileHandler().loadSettings(&host.ui, game.folders.settings(), game.folders.mods()); }
    // Reads a VideoConfig.xml that holds only the given elements (and a sound file).
    void readOnly(const QByteArray& elements) {
        writeText(game.folders.settings() + "VideoConfig.xml", "<Video>" + elements + "</Video>");
        load();
    }
    // Saves the form as it stands and returns one direct child of the root from the new file.
    // "<absent>" tells an element that was not written from one written empty, such as Mod when no
    // mod is chosen. The save also adds its own box to the record.
    QString written(const char* element) {
        SettingsFileHandler().saveSettings(&host.ui, game.folders.settings());
        QDomDocument doc;
        doc.setContent(readText(game.folders.settings() + "VideoConfig.xml"));
        QDomElement e = doc.documentElement().firstChildElement(element);
        return e.isNull() ? "<absent>" : e.text();
    }

    // The order of these members matters: the game folder's constructor makes the QApplication,
    // which must exist before the host builds its window.
    GameFolderFixture game;
    FormHost host;
    BoxRecorder boxes;
};

TEST_F(SettingsFilesTest, EditedSettingsAreReadBackByTheGameWithItsOwnElementsKept) {
    load();
    Ui::MainWindow& f = host.ui;
    EXPECT_EQ(f.comboBox_Mod_AvaliableMods->currentText(), "Rally");
    // The list holds 0, 2, 4 and 8, so the stored 2 is entry 1.
    EXPECT_EQ(f.FSAA_ComboBox->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(f.MusicVolume_SpinBox->value(), 0.5);

    f.Render_ComboBox->setCurrentIndex(1);
    // Entry 2 is the value 4, which the game's reader must find below.
    f.FSAA_ComboBox->setCurrentIndex(2);
    f.FullScreen_CheckBox->setChecked(true);
    f.VideoResWidth_TextBox->setText("1280");
    f.VideoResHeight_TextBox->setText("720");
    f.Language_ComboBox->setCurrentText("German");
    f.Shadow_ComboBox->setCurrentIndex(3);
    f.MapSensitivity_SpinBox->setValue(0.75);
    // The bar counts percent above normal size: 25 is written as 1 + 25 / 100 = 1.25.
    f.ScaleGUI_horizontalScrollBar->setValue(25);
    f.fpsLimiter_spinnerBox->setValue(144);
    f.rb_units_weight_kg->setChecked(true);
    f.MusicVolume_SpinBox->setValue(0.6);
    f.SoundEffects_SpinBox->setValue(0.05);
    ASSERT_TRUE(SettingsFileHandler().saveSettings(&f, game.folders.settings()));
    EXPECT_EQ(boxes.titles(), QStringList{"Save Complete"});

    // The game's own readers take the files as the editor wrote them.
    FolderResourceSource source;
    source.addFolder("General", game.folders.settings().toStdString());
    VideoConfig config(source, "");
    VideoSettings s;
    VideoOptions o;
    int error = 0;
    EXPECT_TRUE(config.read(s, o, error));  // OpenGL
    EXPECT_EQ(error, 0);
    EXPECT_EQ(o.fsaa, "4");
    EXPECT_EQ(o.fullscreen, "Yes");
    // The mode is put together from three controls: the two size boxes and the colour depth, which
    // stays at 32.
    EXPECT_EQ(o.videoMode, "1280 x 720 @ 32-bit colour");
    EXPECT_EQ(o.language, "German");
    EXPECT_EQ(s.shadows, 3);
    EXPECT_FLOAT_EQ(s.mapSensitivity, 0.75f);
    EXPECT_FLOAT_EQ(s.guiScale, 1.25f);
    EXPECT_EQ(s.frameRateLimit, 144);
    EXPECT_EQ(s.disableAutoScale, 1);  // the game's element, kept
    EXPECT_EQ(s.modName, "Rally");
    EXPECT_EQ(s.units.weight, "kg");
    EXPECT_EQ(s.units.fuel, "mpg");
    VolumeSettings v;
    ASSERT_TRUE(readVolume(source, v));
    EXPECT_FLOAT_EQ(v.music, 0.6f);
    EXPECT_FLOAT_EQ(v.effects, 0.05f);
    EXPECT_TRUE(v.random);          // kept
    EXPECT_FALSE(v.yearLimit);      // kept
    EXPECT_TRUE(v.continuePlay);    // kept

    // The raw text is checked too, because the readers would not notice a change of layout. The
    // game's tabs become four spaces, the ampersand stays escaped, and the empty FPM keeps its
    // separate closing tag instead of becoming a self-closed element.
    const QByteArray text = readText(game.folders.settings() + "VideoConfig.xml");
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Video>\n    <RenderSystem>"));
    EXPECT_TRUE(text.contains("\n    <Extra kind=\"later\">kept &amp; sound</Extra>\n"));
    EXPECT_TRUE(text.contains("\n    <FPM></FPM>\n"));
    EXPECT_TRUE(text.endsWith("</Video>\n"));
}

// Element text -> what the form shows, and what the next save writes back.
TEST_F(SettingsFilesTest, StoredValuesReachTheControlsAsTheGameWroteThem) {
    struct Case {
        QByteArray elements;
        std::function<QString(Ui::MainWindow&)> shown;
        QString expected;
        const char* element;  // then written as
        QString writtenAs;
    };
    auto width = [](Ui::MainWindow& f) { return f.VideoResWidth_TextBox->text() + "," + f.VideoResHeight_TextBox->text(); };
    // Takes a pointer to a member rather than a combo box, so the table can name a control of
    // whichever form is passed in later.
    auto index = [](QComboBox* Ui::MainWindow::*c) {
        return [c](Ui::MainWindow& f) { return QString::number((f.*c)->currentIndex()); };
    };
    // What is shown and what is written can differ. A size without spaces around the x is not
    // split, so the default 1024 x 768 stays. FontSize 3 is held to the box's top value 1, which
    // is written as 2. FrameRateLimit 10 is raised to 15 in the box but saved as 20. PowerOfTwo is
    // the reverse of its check box: false ticks it.
    const Case cases[] = {
        {"<VideoRes>1920 x 1080 @ 32-bit colour</VideoRes>", width, "1920,1080", "VideoRes", "1920 x 1080 @ 32-bit colour"},
        {"<VideoRes>1280x720</VideoRes>", width, "1024,768", "VideoRes", "1024 x 768 @ 32-bit colour"},
        {"<VideoRes>0 x 768</VideoRes>", width, "768,0", "VideoRes", "768 x 0 @ 32-bit colour"},
        {"<FSAA>6</FSAA>", index(&Ui::MainWindow::FSAA_ComboBox), "3", "FSAA", "8"},
        {"<FSAA>16</FSAA>", index(&Ui::MainWindow::FSAA_ComboBox), "0", "FSAA", "0"},  // unchanged from the default
        // (1.2 - 1) * 100 is just below 20 in doubles.
        {"<ScaleGUI>1.2</ScaleGUI>", [](Ui::MainWindow& f) { return QString::number(f.ScaleGUI_horizontalScrollBar->value()); }, "19", "ScaleGUI", "1.19"},
        {"<FontSize>3</FontSize>", [](Ui::MainWindow& f) { return QString::number(f.FontSize_SpinBox->value()); }, "1", "FontSize", "2"},
        {"<FrameRateLimit>10</FrameRateLimit>", [](Ui::MainWindow& f) { return QString::number(f.fpsLimiter_spinnerBox->value()); }, "15", "FrameRateLimit", "20"},
        {"<PowerOfTwo>false</PowerOfTwo>", [](Ui::MainWindow& f) { return QString::number(f.dynamicReports_CheckBox->isChecked()); }, "1", "PowerOfTwo", "false"},
        {"<Shaders>TRUE</Shaders>", [](Ui::MainWindow& f) { return QString::number(f.Shaders_CheckBox->isChecked()); }, "0", "Shaders", "false"},
        {"<Fullscreen>yes</Fullscreen>", [](Ui::MainWindow& f) { return QString::number(f.FullScreen_CheckBox->isChecked()); }, "0", "Fullscreen", "No"},
        {"", [](Ui::MainWindow& f) { return QString::number(f.rb_units_displacement_cc->isChecked()); }, "1", "Units_SmallVol", "cc"},
        {"<Mod>Gone</Mod>", index(&Ui::MainWindow::comboBox_Mod_AvaliableMods), "-1", "Mod", ""},
        {"<Language>Klingon</Language>", index(&Ui::MainWindow::Language_ComboBox), "0", "Language", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elements.toStdString());
        // Without this reset a case would inherit the one before it: FSAA 16 changes nothing, so
        // it would show entry 3, left by FSAA 6, instead of the default 0.
        setDefaultSettings(&host.ui);
        readOnly(c.elements);
        EXPECT_EQ(c.shown(host.ui), c.expected);
        EXPECT_EQ(written(c.element), c.writtenAs);
    }
}

TEST_F(SettingsFilesTest, UnreadableFilesGiveTheirBoxAndTheDefaults) {
    // Missing VideoConfig.xml: one box naming it, the defaults, no unit chosen.
    QFile::remove(game.folders.settings() + "VideoConfig.xml");
    // Set away from the default, so that the 0 expected after the load proves the defaults were
    // applied.
    host.ui.Shadow_ComboBox->setCurrentIndex(4);
    load();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "File Not Found");
    EXPECT_EQ(boxes.boxes[0].text, "File: " + game.folders.settings() + "VideoConfig.xml not found!");
    EXPECT_EQ(host.ui.Shadow_ComboBox->currentIndex(), 0);
    // This save writes VideoConfig.xml anew and adds a box, which is why the record is cleared and
    // the file replaced before the next part.
    EXPECT_EQ(written("Units_Fuel"), "<absent>");

    // Another root: the malformed box, the controls as they were, the volumes unread.
    boxes.boxes.clear();
    writeText(game.folders.settings() + "VideoConfig.xml", "<Sound><Shadows>3</Shadows></Sound>");
    // A value neither the defaults nor the file would give: if it survives the load, the volumes
    // were not touched. Shadows likewise must stay 0 and not take the 3 under the wrong root.
    host.ui.MusicVolume_SpinBox->setValue(0.9);
    load();
    ASSERT_EQ(boxes.titles(), QStringList{"Error"});
    EXPECT_EQ(boxes.boxes[0].text, "Settings file is malformed");
    EXPECT_EQ(host.ui.Shadow_ComboBox->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(host.ui.MusicVolume_SpinBox->value(), 0.9);

    // Not well-formed: its box with the parser's place, then the defaults.
    boxes.boxes.clear();
    // An empty file has no root element, so the parser itself rejects it, unlike the file above,
    // which parses but has the wrong root.
    writeText(game.folders.settings() + "VideoConfig.xml", "");
    load();
    ASSERT_EQ(boxes.titles(), QStringList{"Error Base Video"});
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("Error Message: "));
    EXPECT_DOUBLE_EQ(host.ui.MusicVolume_SpinBox->value(), 0.15);
}

TEST_F(SettingsFilesTest, AFailedSaveLeavesBothFilesAsTheyWere) {
    load();
    // The form now differs from the stored Shadows value of 1, so a VideoConfig.xml written by
    // mistake would not match the original bytes.
    host.ui.Shadow_ComboBox->setCurrentIndex(4);
    // Volume.xml cannot be replaced: VideoConfig.xml must not change either.
    QFile::remove(game.folders.settings() + "Volume.xml");
    // A folder of the same name stands where the file should go, which makes the replacement fail
    // whatever rights the tests run with.
    QDir().mkpath(game.folders.settings() + "Volume.xml");
    EXPECT_FALSE(SettingsFileHandler().saveSettings(&host.ui, game.folders.settings()));
    EXPECT_EQ(readText(game.folders.settings() + "VideoConfig.xml"), QByteArray(kGameVideoConfig));
    ASSERT_EQ(boxes.titles(), QStringList{"Error"});
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("Can not write to " + game.folders.settings() + "Volume.xml\n"));

    // A disk that fills up while the pair is written: both files stay as they were.
    QDir(game.folders.settings() + "Volume.xml").removeRecursively();
    QFile volume(game.folders.settings() + "Volume.xml");
    ASSERT_TRUE(volume.open(QIODevice::WriteOnly));
    volume.write("<Volume/>");
    volume.close();
    boxes.boxes.clear();
    // Declared outside the block so that the result is checked after the limit object is gone.
    bool saved = true;
    {
        // The nine bytes of the old Volume.xml were written before the limit was set. The new
        // files cannot fit in 16, as the XML declaration alone is longer.
        FileSizeLimit full(16);
        saved = SettingsFileHandler().saveSettings(&host.ui, game.folders.settings());
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readText(game.folders.settings() + "VideoConfig.xml"), QByteArray(kGameVideoConfig));
    EXPECT_EQ(readText(game.folders.settings() + "Volume.xml"), QByteArray("<Volume/>"));
    EXPECT_EQ(boxes.titles(), QStringList{"Error"});

    // No settings folder: nothing is created.
    boxes.boxes.clear();
    EXPECT_FALSE(SettingsFileHandler().saveSettings(&host.ui, game.path("Missing/")));
    EXPECT_FALSE(QFileInfo::exists(game.path("Missing")));
    EXPECT_EQ(boxes.titles(), QStringList{"Error"});
}

TEST_F(SettingsFilesTest, ResetChangesOnlyTheControlsItOwns) {
    load();
    host.ui.rb_units_speed_kmh->setChecked(true);
    host.ui.DisableHotkeys_Checkbox->setChecked(true);
    host.ui.Shadow_ComboBox->setCurrentIndex(4);
    // Taken after the controls were changed and compared at the end: a reset changes the form
    // only, and the files wait for a save.
    const QByteArray before = readText(game.folders.settings() + "VideoConfig.xml");
    setDefaultSettings(&host.ui);
    EXPECT_EQ(host.ui.Shadow_ComboBox->currentIndex(), 0);
    // The unit buttons, the hotkeys box and the chosen mod are outside the reset, so they keep
    // what the player set or the load gave, while Shadows goes back to 0.
    EXPECT_TRUE(host.ui.rb_units_speed_kmh->isChecked());
    EXPECT_TRUE(host.ui.DisableHotkeys_Checkbox->isChecked());
    EXPECT_EQ(host.ui.comboBox_Mod_AvaliableMods->currentText(), "Rally");
    EXPECT_EQ(host.ui.VideoRes_ComboBox->currentText(), "1024 x 768");
    EXPECT_EQ(readText(game.folders.settings() + "VideoConfig.xml"), before);
}

}  // namespace
