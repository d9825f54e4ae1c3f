/*
 * Implements the interface through which screens reach words, settings, sound, tutorials, browsers
 * and save requests, working over three objects it refers to but does not own. A screen change
 * passes through one shared string: changeState or popState writes it and returns at once, and a
 * later runStateRequest call acts on it. The browser calls depend on a sheet pointer that is set
 * separately from construction, so it is null until setBrowserSheet has been called.
 */
#pragma once
// The screens' services over the running framework, the game data and the screen
// manager.
// Screen changes are only recorded: the state carries them out at the end of its
// update, so no screen is torn down while one of its handlers still runs.
#include <string>

#include "screens/common/ScreenServices.h"

// Forward declarations are enough here because the class holds these types only by reference or
// pointer; code that calls into them needs their full headers.
class AppStateListener;
class GameData;
class GuiBrowserSheet;
class OF;

class FrameworkScreenServices : public ScreenServices {
public:
    // Stores references only, so the framework, the game data and the manager must all outlive
    // this object.
    FrameworkScreenServices(OF& framework, GameData& data, AppStateListener& manager)
        : of_(framework), data_(data), manager_(manager) {}

    // The sheet the browsers attach to while the screen's GUI lives (null after it).
    void setBrowserSheet(GuiBrowserSheet* sheet) { browserSheet_ = sheet; }
    // Carries out a screen change or pop asked for since the last call; true when one ran
    // (the calling screen has then exited).
    bool runStateRequest();

    std::string getWord(int id) override;
    // A default argument is chosen by the static type of the call, not by the override that runs,
    // so this default has to stay equal to the one in the base class.
    std::string getFontName(int type, int size, bool withoutOffset = false) override;
    void fitTextToWidget(gui::Widget* widget) override;
    void fitSheetTexts(gui::Sheet* sheet) override;
    std::string padTextToWidth(const std::string& text, int n, const std::string& font) override;
    int textWidth(const std::string& text, const std::string& font) override;
    const std::map<std::string, LanguageEntry>& languages() override;
    std::string currentLanguage() override;
    void setLanguage(const std::string& language) override;

    // Returns a reference, so a caller changes the settings in place; customLayouts below works
    // the same way.
    VideoSettings& settings() override;
    CustomLayoutFlags& customLayouts() override;
    float guiScale() override;
    void setGuiScale(float scale) override;
    // The results come back through both parameters as well as the return value, so the caller
    // must supply variables for the options and the error.
    bool getoptions(VideoOptions& options, int& error) override;
    void writeOptions(bool useOpenGL, const VideoOptions& options, const VideoSettings& values) override;
    void writeCustomGUISettings() override;
    void saveVolume(float music, float effects) override;
    float musicVolume() override;
    float effectsVolume() override;
    void setTutorialsEnabled(bool on) override;
    std::vector<std::string> videoModes() override;
    int gpuVendor() override;
    std::string driverVersion() override;
    int driverMajorVersion() override;
    void saveCustomGUILayout(int screen, gui::Sheet* sheet, bool reset) override;

    void playSound(const std::string& name) override;
    void stopMusic() override;
    void playMusic() override;
    bool musicPaused() override;
    bool musicPlaying() override;
    void pauseMusic() override;
    void playNextMusicTrack(int year) override;
    bool musicContinues() override;
    void startLoop(const std::string& name) override;
    void stopLoop(const std::string& name) override;
    bool hasTutorialVoice() override;
    bool tutorialVoicePlaying() override;
    void playTutorialVoiceNow() override;
    void stopTutorialVoice() override;
    void pauseTutorialVoice() override;
    void playTutorialVoice(const std::string& file, bool play) override;
    bool tutorialAutoPlay() override;
    void setTutorialAutoPlay(bool on) override;

    // The help menu sets this step to -1 when tutorials are switched on or off, provided its rules
    // reset the step.
    int tutorialStep() override;
    void setTutorialStep(int step) override;
    void showMenuTutorialStep(int step, gui::Sheet* sheet) override;
    void highlightMenuTutorialStep(int step, gui::Sheet* sheet) override;
    void showNewGameTutorialStep(int step, gui::Sheet* sheet) override;
    void showOfficeTutorialStep(int step, gui::Sheet* sheet, int textValue = 0) override;
    void highlightOfficeTutorialStep(int step, gui::Sheet* sheet) override;
    void highlightNewGameTutorialStep(gui::Sheet* sheet) override;
    void showWorldMapTutorialStep(int step, gui::Sheet* sheet) override;
    void highlightWorldMapTutorialStep(int step, gui::Sheet* sheet) override;
    // The reference lets the caller update the count for the key directly, so the storage behind
    // it must outlast the call.
    int& tutorialDeclines(const std::string& key) override;
    void pulseTutorialHighlights(gui::Sheet* sheet) override;
    void pulseTutorialHighlightsForced(gui::Sheet* sheet) override;
    void clearTutorialStarters() override;

    void createBrowserWindows(gui::Sheet* sheet) override;
    void attachBrowser(int browser, gui::Sheet* sheet, const std::string& window, const std::string& image,
                       const std::string& errorPrefix) override;
    // The browser number is the one given to attachBrowser. The help menu uses 1 for the chat
    // window, 2 for report window A and 3 for report window B, and it attaches a browser before
    // loading a page into it.
    void detachBrowser(int browser) override;
    void loadURL(int browser, const std::string& url) override;
    std::string getURL(int browser) override;
    void navigateReportBrowser(const std::string& buttonName) override;
    bool canNavigate(int browser, int direction) override;
    // Takes a short key, not an address; the help menu passes "chat", "chatBase", "wiki",
    // "translation" and "videoJapanese".
    std::string pageAddress(const std::string& page) override;
    std::string sitesPath() override;

    GameServices& gameServices() override;
    std::vector<std::string> mapNames() override;
    const std::map<std::string, std::string>& playerLogos() override;
    std::string userFolder() override;
    bool userFoldersWritable() override;
    bool checkUserFoldersWritable() override;
    bool pendingSaveDeletion(std::string& name) override;
    void clearPendingSaveDeletion() override;
    void requestSaveDeletion(const std::string& name) override;
    void setTextIdDisplay(bool on) override;
    void setTextFitMarking(bool on) override;
    void previewMapFolder(const std::string& mapName) override;

    // The path is relative to the working directory and ends in a slash, so a file name can be
    // appended directly.
    std::string sheetFolder() override { return "media/GuiSheets/"; }
    // There is one slot and no queue: changeState("A") followed by changeState("B") before the
    // request is run leaves only "B".
    void changeState(const std::string& name) override { requested_ = name; }
    // Uses the same slot as changeState, so whichever of the two is called last wins.
    void popState() override { requested_ = kPop; }
    void requestShutdown() override;
    void pumpWindowMessage() override;
    float viewportWidth() override;
    float viewportHeight() override;
    void focusNextTextBox(gui::Sheet* sheet) override;
    int renderWindowWidth() override;
    bool sidePanelPinned() override;
    void setSidePanelPinned(bool pinned) override;
    bool sidePanelRefreshRequested() override;
    void setSidePanelRefreshRequested(bool requested) override;

private:
    // The leading control character keeps the pop request distinct from a screen that is simply
    // named "pop". The hex escape ends before the "p" because that is not a hex digit; a word
    // starting with a to f would be swallowed into the escape.
    static constexpr const char* kPop = "\x01pop";
    // The class keyword in the return type also declares BrowserWindow, so this header needs no
    // include for it.
    class BrowserWindow* browser(int index);

    OF& of_;
    GameData& data_;
    AppStateListener& manager_;
    GuiBrowserSheet* browserSheet_ = nullptr;
    // Holds a screen name or kPop, and starts out empty.
    std::string requested_;
};
