#pragma once
// The framework object: one per process, reached through OF::getSingletonPtr() from
// every screen, report writer and data operation. It owns the engine, the window,
// input, sound, every setting, the word table, the content lists and the report
// templates. The file-format work lives in the engine-free readers it calls.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <OISKeyboard.h>
#include <OISMouse.h>

#include "core/ContentLists.h"
#include "core/CustomLayouts.h"
#include "core/MapList.h"
#include "core/RandomGenerator.h"
#include "core/SoundSettings.h"
#include "core/TextFitting.h"
#include "core/Units.h"
#include "core/VideoConfig.h"
#include "core/WebPages.h"
#include "core/WordTable.h"
#include "tutorial/TutorialSystem.h"

namespace Ogre {
class Root;
class RenderSystem;
class RenderWindow;
class Viewport;
class Timer;
class OverlaySystem;
class SceneManager;
class SceneNode;
class LogListener;
class LogManager;
namespace RTShader {
class ShaderGenerator;
}
}  // namespace Ogre
namespace OIS {
class InputManager;
}
namespace sound {
class SoundManager;
class Sound;
}  // namespace sound
class EngineResourceSource;
class ShaderExReflectionMapFactory;
class ShaderExReflectionMap;
class BrowserWindow;
namespace gui {
class GUIManager;
class List;
class Sheet;
class VScrollBar;
class Widget;
struct EventArgs;
}  // namespace gui

// The four browser textures' sizes chosen at start-up from the viewport.
struct BrowserSizes {
    int newsWidth = 0, newsHeight = 0;
    int chatWidth = 0, chatHeight = 0;
    int reportWidth = 0, reportHeight = 0;
    bool smallReports = true;
};
// The window size a video-mode text such as "1024 x 768" asks for.
std::pair<int, int> requestedWindowSize(const std::string& videoMode);
// The requested window size checked against the display's modes ("1920 x 1080", an "@" part
// cut off) for a framed window (full screen "No", not borderless) or full screen ("Yes"):
// the largest mode when no mode is both wider and taller, and in full screen also when no
// mode is exactly as wide and none exactly as tall.
std::pair<int, int> fitWindowToModes(int width, int height, const std::vector<std::string>& modes,
                                     const std::string& fullscreen, bool borderless);
// The browser sizes for a viewport, the requested window width and the texture setting.
BrowserSizes chooseBrowserSizes(int viewportWidth, int viewportHeight, int requestedWidth,
                                int requestedHeight, bool powerOfTwo, bool smallReports);

class OF : public OIS::KeyListener, public OIS::MouseListener {
public:
    OF();
    ~OF() override;
    OF(const OF&) = delete;
    OF& operator=(const OF&) = delete;

    // The one instance; null before construction and after destruction.
    static OF* getSingletonPtr();

    // Brings the whole framework up once: folders, log, engine, window, input,
    // resources, sound, words and content lists.
    void startUp(const std::string& appName);

    // --- settings (VideoConfig.xml) ---
    // Reads the settings file into the framework; true for OpenGL and on failure.
    bool getoptions(VideoOptions& options, int& error);
    // Writes the whole settings file.
    void writeOptions(bool useOpenGL, const VideoOptions& options, const VideoSettings& values);
    // Rewrites the settings file with new game-menu options.
    void writeGameOptions(const GameMenuOptions& options);
    // Rewrites the settings file with the tutorials switch and sets it.
    void setTutorialsEnabled(bool on);

    // --- words, fonts, units ---
    // The localised text of id; see WordTable::getWord.
    std::string getWord(int id, bool escapeApostrophes = false) { return words.getWord(id, escapeApostrophes); }
    // The word used as a positional pattern; a bad pattern shows as its plain text.
    template <typename... Args>
    std::string formatWord(int id, const Args&... args) {
        return words.formatWord(id, args...);
    }
    // The font resource for type 1 (normal) or 2 (mono) at size, scaled and offset.
    std::string getFontName(int type, int size, bool withoutOffset = false);
    // Switches the language: words, tips and articles are read again.
    void setLanguage(const std::string& language);
    // Hands the tutorial the current words, fonts, font-size offset and GUI scale.
    void updateTutorialLocalization();
    // A value in the player's units as localised text.
    std::string convertUnits(int category, const std::string& sourceUnit, float value, float secondValue = 0,
                             bool upperBound = false);

    // --- sound ---
    void getvolume();
    void loadsounds();
    // Stores and writes the volumes and applies them at once.
    void saveVolume(float music, float effects);
    // Plays the next playlist track for the game year.
    void playNextMusicTrack(int year);
    // Replaces the tutorial voice by a clip in the current language and plays it.
    void playTutorialVoice(const std::string& file, bool play);
    // A named effect ("Button", "Error", ...) or loop ("LoungeLoop", "GameOver"); null if none.
    sound::Sound* sound(const std::string& name);

    // --- maps, mods, content ---
    void loadMapList();
    void loadModFile();
    void loadPredesignedCars(const std::string& fileName);
    void loaddyk();
    void loadNounList();
    void fillrandomnewsarticles();
    void loadplayerlogos();
    // A newspaper article for the year drawn with the game's generator.
    std::string getRandomNewsArticle(int year);

    // --- custom layouts (flags; the sheets belong to the GUI layer) ---
    void loadcustomgui();
    void writeCustomGUISettings();
    // Saves (or with reset, drops) screen 1..8's window layout as its "Custom_" sheet and
    // rewrites the flags file. Saving is refused above GUI scale 1; the flag is set only
    // when the custom sheet was written.
    void saveCustomGUILayout(int screen, gui::Sheet* liveSheet, bool reset);

    // --- GUI ---
    // Ends the GUI of the run: no screen's GUI manager is active any more.
    void shutdownGUI();
    // Tab: moves the keyboard focus to the next text box of the focused one's window.
    void focusNextTextBox(gui::Sheet* sheet);
    // Steps the four tutorial highlights' fade (every 100 ms at most) and keeps their
    // window in front; the screens call it every frame while tutorials are on.
    void pulseTutorialHighlights(gui::Widget* yellow, gui::Widget* red, gui::Widget* green, gui::Widget* blue,
                                 bool force);
    // Shrinks a widget's text (12, 10, then 8 with the text-fit switch) until it fits.
    void fitTextToWidget(gui::Widget* widget, int step = 0);
    // Fits every window child's text of the sheet, unless the language is English.
    void fitSheetTexts(gui::Sheet* sheet);
    // The text with spaces added to fill a column of n spaces in font.
    std::string padTextToWidth(const std::string& text, int n, const std::string& font);
    // List and drop-down scrolling every screen uses after filling a list.
    void setScrollButtonSize(gui::VScrollBar* bar, int visibleRows, float itemCount);
    void updateListHorizontalScroll(gui::List* list);
    void showListHorizontalScrollIfNeeded(gui::List* list);
    void scrollListByWheel(const gui::EventArgs& args);

    // --- browsers ---
    // Adds the four browser windows, sized for the browsers made at start-up, to a
    // freshly loaded sheet, hidden.
    void createBrowserWindows(gui::Sheet* sheet);
    // The browser of that name ("WebBrowserNews", ...), null when there is none.
    BrowserWindow* browser(const std::string& name) const;

    // --- report templates and folders ---
    void loadReportTemplates();
    std::string getSitesPath(bool withSave) const;
    // Deletes history pages older than 18 months of the current save's folder.
    bool deleteOldReportPages(int currentYear, int currentMonth);
    // Deletes a folder tree (dot-files stay); throws std::runtime_error on failure.
    void deleteDirectory(const std::string& folder, bool removeSelf);
    const std::string& reportTemplate(const std::string& fileName) const;

    // --- shader generator and scene clean-up ---
    void setupShaderGenerator();
    void destroyAttachedObjects(Ogre::SceneNode* node);
    void destroySceneNodeTree(Ogre::SceneManager* manager, const std::string& nodeName);

    // --- input of last resort ---
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    // The system pointer's position in the window, clamped into it; false without a
    // window. The input library's own absolute position starts a few pixels off it.
    bool pointerInWindow(int& x, int& y) const;
    // Writes the window's contents to Screenshots/screenshot_<local time>.png.
    std::string writeScreenshot();

    // The game's random generator (owned by the game data once it exists).
    RandomGenerator& gameRandom() { return gameRandom_ ? *gameRandom_ : ownRandom_; }
    void setGameRandom(RandomGenerator* generator) { gameRandom_ = generator; }

    // Engine objects, filled by startUp.
    Ogre::Root* root = nullptr;
    Ogre::RenderSystem* renderSystem = nullptr;
    Ogre::RenderWindow* renderWindow = nullptr;
    Ogre::Viewport* viewport = nullptr;
    Ogre::Timer* timer = nullptr;
    Ogre::OverlaySystem* overlaySystem = nullptr;
    OIS::InputManager* inputManager = nullptr;
    OIS::Keyboard* keyboard = nullptr;
    OIS::Mouse* mouse = nullptr;
    int windowWidth = 0, windowHeight = 0;
    std::string userFolder;
    std::string workingFolder;
    bool userFoldersWritable = true;

    // Settings and texts.
    VideoSettings settings;
    std::string language;
    WordTable words;
    CustomLayoutFlags customLayouts;
    TextFitState textFit;
    std::map<std::string, int> tutorialStarters;
    bool tutorialVoiceAutoPlay = true;
    // The side panel's pin, shared by every screen that carries the panel, and the request
    // to refill a pinned panel (the game data asks for it when it adds an entry the panel lists).
    bool sidePanelPinned = false, sidePanelNeedsRefresh = false;
    // A save the player abandoned (the finance screen's quit dialog): the main menu deletes it
    // a short time after it is entered.
    bool deleteSaveOnMenu = false;
    std::string saveNameToDelete;
    bool resignation = false;
    std::uint64_t highlightPulseTime = 0;
    int highlightPulseCounter = 0;
    // The last press during a tutorial was on a combo box or inside one.
    bool comboBoxPressed = false;
    // The GUI manager of the active screen: each screen sets it on entry, clears it on exit.
    gui::GUIManager* guiManager = nullptr;
    // The tutorial engine: created once the GUI runs, with its own copy of the words
    // (renewed at every language change), deleted after the browsers shut down.
    std::unique_ptr<TutorialSystem> tutorial;
    // The running tutorial's step, -1 when none runs (the save stores it).
    int tutorialStep() const { return tutorial ? tutorial->currentStep : -1; }
    void setTutorialStep(int step) {
        if (tutorial) tutorial->currentStep = step;
    }

    // Sound.
    VolumeSettings volume;
    std::map<int, MusicTrack> musicTracks;
    int currentTrack = 0;
    sound::Sound* currentMusic = nullptr;
    sound::Sound* tutorialVoice = nullptr;

    // Browsers: News, Chat, ReportsA, ReportsB after start-up.
    std::vector<BrowserWindow*> browsers;
    BrowserSizes browserSizes;
    // Remote pages (start, news, manual, chat, translation), from WebPages.xml.
    WebPages webPages;

    // Maps, mod and content.
    ModInfo mod;
    std::string mapsFolder;
    std::map<std::string, MapInfo> maps;
    MapInfo* selectedMap = nullptr;
    ContentLists content;
    std::string currentSaveName;
    std::map<std::string, std::string> reportTemplates;
    std::vector<std::string> paintMaterials, glassMaterials, interiorMaterials, metalMaterials;

    // Shader generator objects.
    Ogre::RTShader::ShaderGenerator* shaderGenerator = nullptr;
    ShaderExReflectionMap* lastReflection = nullptr;
    std::string shaderCachePath;

    // Resources by group, for the readers.
    EngineResourceSource& resources() { return *resources_; }

private:
    ContentContext contentContext();
    void setupRenderSystem(const VideoOptions& options);
    void createWindow(const std::string& appName, const VideoOptions& options);
    void setupInput();
    void addConfiguredResources();
    void chooseBrowserWindows();
    void startBrowserLibrary();
    // The browsers' page in place of a local page they cannot show, in the current words.
    void setBrowserMissingPage();
    void createBrowsers();
    void shutdownBrowsers();
    void startGUI();

    std::unique_ptr<EngineResourceSource> resources_;
    std::unique_ptr<VideoConfig> videoConfig_;
    std::unique_ptr<sound::SoundManager> soundManager_;
    std::unique_ptr<Ogre::LogListener> logForward_;
    Ogre::LogManager* logManager_ = nullptr;
    std::unique_ptr<ShaderExReflectionMapFactory> reflectionFactory_;
    std::map<std::string, sound::Sound*> sounds_;
    RandomGenerator ownRandom_;
    RandomGenerator* gameRandom_ = nullptr;
};
