#pragma once
// What the screens need of the framework, as one interface.
// The framework implements it over its engine (FrameworkScreenServices), tests over plain
// members. Screens never reach the engine, the sound device or the browsers except through here.
#include <map>
#include <string>
#include <vector>

#include "core/CustomLayouts.h"
#include "core/VideoConfig.h"
#include "core/WordFormat.h"
#include "core/WordTable.h"
#include "data/core/GameServices.h"
#include "screens/common/PanelServices.h"

namespace gui {
class Sheet;
class Widget;
}  // namespace gui

class ScreenServices : public common::PanelServices {
public:

    // ---- words and fonts ----
    // Words, fonts, fitting, the GUI scale, sounds and the window pump: PanelServices.
    // The word used as a positional pattern; a bad pattern shows as its plain text.
    template <typename... Args>
    std::string formatWord(int id, const Args&... args) {
        return formatPattern(getWord(id), id, args...);
    }
    // The word followed directly by one value: the word is the start of a pattern that
    // ends in "{0}" (braces in the word itself fill in too).
    template <typename Arg>
    std::string wordFollowedBy(int id, const Arg& value) {
        const std::string pattern = getWord(id) + "{0}";
        return formatPattern(pattern, id, value);
    }
    // Shrinks every text of a sheet that does not fit.
    virtual void fitSheetTexts(gui::Sheet* sheet) = 0;
    // Appends blanks to text so it is as wide as n blanks in font.
    virtual std::string padTextToWidth(const std::string& text, int n, const std::string& font) = 0;
    // The drawn width of text in font, in pixels.
    virtual int textWidth(const std::string& text, const std::string& font) = 0;
    // The language list and the current language's file name.
    virtual const std::map<std::string, LanguageEntry>& languages() = 0;
    virtual std::string currentLanguage() = 0;
    // Switches the language of every text.
    virtual void setLanguage(const std::string& language) = 0;

    // ---- settings ----
    virtual VideoSettings& settings() = 0;
    virtual CustomLayoutFlags& customLayouts() = 0;
    virtual void setGuiScale(float scale) = 0;
    // Reads VideoConfig.xml's texts; true for OpenGL and on failure (error set to 1).
    virtual bool getoptions(VideoOptions& options, int& error) = 0;
    // Writes VideoConfig.xml from the options and the values.
    virtual void writeOptions(bool useOpenGL, const VideoOptions& options, const VideoSettings& values) = 0;
    // Rewrites CustomGUISize.xml with every flag off (the flags in memory stay).
    virtual void writeCustomGUISettings() = 0;
    // Writes Volume.xml and applies both volumes at once.
    virtual void saveVolume(float music, float effects) = 0;
    virtual float musicVolume() = 0;
    virtual float effectsVolume() = 0;
    // Switches tutorials on or off and rewrites VideoConfig.xml.
    virtual void setTutorialsEnabled(bool on) = 0;
    // The render system's video modes ("1280 x 720 @ 32-bit colour").
    virtual std::vector<std::string> videoModes() = 0;
    // GPU vendor code (Intel = 3) and the driver version as text and major number.
    virtual int gpuVendor() = 0;
    virtual std::string driverVersion() = 0;
    virtual int driverMajorVersion() = 0;
    // Saves (or with reset, drops) the custom layout of screen 1 (menu) or 2 (new game).
    virtual void saveCustomGUILayout(int screen, gui::Sheet* sheet, bool reset) = 0;

    // ---- sound ----
    virtual void stopMusic() = 0;
    virtual void playMusic() = 0;
    virtual bool musicPaused() = 0;
    // Whether the current track still plays (true while there is none).
    virtual bool musicPlaying() = 0;
    virtual void pauseMusic() = 0;
    virtual void playNextMusicTrack(int year) = 0;
    // Volume.xml's switch that keeps the music list playing on every screen.
    virtual bool musicContinues() = 0;
    // A named loop ("LoungeLoop") at the music volume, heard wherever the camera stands;
    // nothing when the sound manager lacks it.
    virtual void startLoop(const std::string& name) = 0;
    virtual void stopLoop(const std::string& name) = 0;
    virtual bool hasTutorialVoice() = 0;
    virtual bool tutorialVoicePlaying() = 0;
    virtual void playTutorialVoiceNow() = 0;
    virtual void stopTutorialVoice() = 0;
    // Pauses the voice where it is (a later play goes on from there); a stand-in without a
    // pause stops it.
    virtual void pauseTutorialVoice() { stopTutorialVoice(); }
    // Replaces the tutorial voice by a clip of the current language, played when play.
    virtual void playTutorialVoice(const std::string& file, bool play) = 0;
    virtual bool tutorialAutoPlay() = 0;
    virtual void setTutorialAutoPlay(bool on) = 0;

    // ---- tutorial system ----
    virtual int tutorialStep() = 0;
    virtual void setTutorialStep(int step) = 0;
    virtual void showMenuTutorialStep(int step, gui::Sheet* sheet) = 0;
    virtual void highlightMenuTutorialStep(int step, gui::Sheet* sheet) = 0;
    virtual void showNewGameTutorialStep(int step, gui::Sheet* sheet) = 0;
    virtual void highlightNewGameTutorialStep(gui::Sheet* sheet) = 0;
    // A step of the office's tutorial (textValue fills the waiting pages), and its frames
    // laid again; the screens without an office keep these no-ops.
    virtual void showOfficeTutorialStep(int, gui::Sheet*, int /*textValue*/ = 0) {}
    virtual void highlightOfficeTutorialStep(int, gui::Sheet*) {}
    virtual void pulseTutorialHighlights(gui::Sheet* sheet) = 0;
    // The same fade stepped even while no highlight frame shows, for a room object that fades
    // with it; a stand-in without one steps the plain fade.
    virtual void pulseTutorialHighlightsForced(gui::Sheet* sheet) { pulseTutorialHighlights(sheet); }
    // Clears the flag of every tutorial starter ("tutStarter_Banking", ...).
    virtual void clearTutorialStarters() = 0;
    // World map: its tutorial pages and frames, and how often each tutorial offer was
    // declined while the program runs ("tutStarter_FactoryDetails", ...).
    virtual void showWorldMapTutorialStep(int, gui::Sheet*) {}
    virtual void highlightWorldMapTutorialStep(int, gui::Sheet*) {}
    virtual int& tutorialDeclines(const std::string& key) { return declines_[key]; }

    // ---- browsers (0 News, 1 Chat, 2 ReportsA, 3 ReportsB) ----
    // Makes the four browser windows with their images and buttons on a sheet.
    virtual void createBrowserWindows(gui::Sheet* sheet) = 0;
    virtual void attachBrowser(int browser, gui::Sheet* sheet, const std::string& window,
                               const std::string& image, const std::string& errorPrefix) = 0;
    virtual void detachBrowser(int browser) = 0;
    virtual void loadURL(int browser, const std::string& url) = 0;
    virtual std::string getURL(int browser) = 0;
    // Back or forward in the report browser named by a button.
    virtual void navigateReportBrowser(const std::string& buttonName) = 0;
    // Whether a browser can go back (direction 1) or forward (2) in its history.
    virtual bool canNavigate(int browser, int direction) = 0;
    // The addresses the system is configured with.
    virtual std::string pageAddress(const std::string& page) = 0;
    // "file://" + the reports folder (without the save's folder).
    virtual std::string sitesPath() = 0;

    // ---- maps, mods, logos, game data ----
    virtual GameServices& gameServices() = 0;
    // The installed maps' names in name order.
    virtual std::vector<std::string> mapNames() = 0;
    // The player logos: display name -> image file.
    virtual const std::map<std::string, std::string>& playerLogos() = 0;
    // The user-data folder ("./Veltrano/") with a trailing "/".
    virtual std::string userFolder() = 0;
    // The start-up result of the write probe, and the probe run again.
    virtual bool userFoldersWritable() = 0;
    virtual bool checkUserFoldersWritable() = 0;
    // A save deletion asked for by a screen that abandoned its game.
    virtual bool pendingSaveDeletion(std::string& name) = 0;
    virtual void clearPendingSaveDeletion() = 0;
    // Asks the main menu to delete a save once it is entered (the game it held was abandoned).
    virtual void requestSaveDeletion(const std::string& name) = 0;
    // Text-id display and text-fit marking (Alt+T, Alt+S).
    virtual void setTextIdDisplay(bool on) = 0;
    virtual void setTextFitMarking(bool on) = 0;
    // Makes the chosen map's folder the preview resource group.
    virtual void previewMapFolder(const std::string& mapName) = 0;

    // ---- screens and window ----
    // The folder of the GUI sheets ("media/GuiSheets/"), with a trailing "/".
    virtual std::string sheetFolder() = 0;
    // Changes to the screen registered under name (the current one exits first).
    virtual void changeState(const std::string& name) = 0;
    // Pops the current screen (the program ends when none remains).
    virtual void popState() = 0;
    // Ends the program after this frame.
    virtual void requestShutdown() = 0;
    virtual float viewportWidth() = 0;
    virtual float viewportHeight() = 0;
    // Without a window of its own, the viewport stands for the render window.
    int renderWindowWidth() override { return static_cast<int>(viewportWidth()); }
    // Makes the next text box of the sheet the keyboard listener.
    virtual void focusNextTextBox(gui::Sheet* sheet) = 0;

private:
    std::map<std::string, int> declines_;
};
