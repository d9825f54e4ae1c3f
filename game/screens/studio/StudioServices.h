#pragma once
// What the design studio needs of the framework, as one interface: the studio's logic
// reaches words, fonts, settings, sounds, browsers and screen changes only through
// here, so it runs in tests without an engine. The program implements it over the
// framework object (FrameworkStudioServices), tests over plain members.
#include <map>
#include <string>

#include "core/CustomLayouts.h"
#include "core/VideoConfig.h"

namespace gui {
class Sheet;
class Widget;
}  // namespace gui

class StudioServices {
public:
    virtual ~StudioServices() = default;

    // ---- words and fonts ----
    // The localised text of an id ("" when missing).
    virtual std::string getWord(int id) = 0;
    // Font of type 1 (normal) or 2 (mono) at a size, with the player's offset unless withoutOffset.
    virtual std::string getFontName(int type, int size, bool withoutOffset = false) = 0;
    virtual void fitTextToWidget(gui::Widget* widget) = 0;
    virtual void fitSheetTexts(gui::Sheet* sheet) = 0;
    // Appends blanks to text so it is as wide as n blanks in font (list columns).
    virtual std::string padTextToWidth(const std::string& text, int /*n*/, const std::string& /*font*/) { return text; }
    // Lets one waiting window message through during a long set-up.
    virtual void pumpWindowMessage() {}

    // ---- settings and layouts ----
    virtual VideoSettings& settings() = 0;
    virtual CustomLayoutFlags& customLayouts() = 0;
    // The folder of the shipped sheets ("media/GuiSheets/") and the player's folder,
    // each with a trailing "/". Custom layouts live under the player's folder.
    virtual std::string sheetFolder() = 0;
    virtual std::string userFolder() = 0;
    // Records whether the studio keeps the player's layout (flag "rnd") and writes the
    // layout settings file.
    virtual void recordStudioLayout(bool kept) = 0;

    // ---- sound, browsers, tutorials ----
    virtual void playSound(const std::string& name) = 0;
    virtual void createBrowserWindows(gui::Sheet* sheet) = 0;
    virtual void detachBrowser(int browser) = 0;
    virtual void navigateReportBrowser(const std::string& buttonName) = 0;
    // The running tutorial's step; -1 when none runs.
    virtual int tutorialStep() = 0;

    // ---- screens and window ----
    virtual void changeState(const std::string& name) = 0;
    virtual float viewportWidth() = 0;
    virtual float viewportHeight() = 0;
    // The render window's width in pixels (the side panel's layout depends on it).
    virtual float renderWidth() = 0;
    virtual bool sidePanelPinned() = 0;
    virtual void focusNextTextBox(gui::Sheet* sheet) = 0;

    // ---- the studio's shell: tutorial steps, scene, program ----
    // Shows the text window of a studio tutorial step (-1: none) or only places the
    // highlight frames of a step.
    virtual void showTutorialStep(int /*step*/, gui::Sheet* /*sheet*/) {}
    virtual void highlightTutorialStep(int /*step*/, gui::Sheet* /*sheet*/) {}
    // Lets the tutorial's highlight frames pulse (one step of the shared pulse per frame).
    virtual void pulseTutorialHighlights(gui::Sheet* /*sheet*/) {}
    // The tutorial voice: a clip played at once when the player's auto-play box is ticked.
    virtual void playTutorialVoice(const std::string& /*file*/) {}
    virtual void stopTutorialVoice() {}
    virtual void pauseTutorialVoice() {}
    // The loaded voice: whether there is one, whether it speaks, and playing it again.
    virtual bool hasTutorialVoice() { return false; }
    virtual bool tutorialVoicePlaying() { return false; }
    virtual void playTutorialVoiceNow() {}
    // The player's auto-play choice for the tutorial voice, kept for the program's run.
    virtual bool tutorialAutoPlay() { return autoPlay_; }
    virtual void setTutorialAutoPlay(bool on) { autoPlay_ = on; }
    // The player's No answers to each tutorial offer, by its key, for this run of the
    // program (never saved).
    virtual std::map<std::string, int>& tutorialOfferDeclines() {
        static std::map<std::string, int> declines;
        return declines;
    }
    // Sets the tutorial system's step (-1 ends the running tutorial).
    virtual void setTutorialSystemStep(int /*step*/) {}
    // Turns the tutorials setting on or off and writes it.
    virtual void setTutorialsEnabled(bool on) { settings().tutorials = on; }
    // Removes a node of the design room with everything attached to it; false when absent.
    virtual bool destroySceneNodeTree(const std::string& /*node*/) { return false; }
    virtual void setSidePanelPinned(bool /*pinned*/) {}
    // The request to refill a pinned side panel, set by game-data operations that add
    // entries it lists; shared with every screen.
    virtual bool sidePanelRefreshRequested() { return false; }
    virtual void setSidePanelRefreshRequested(bool /*requested*/) {}
    virtual float guiScale() { return 1; }
    // Shows a page of the report site (withSave: the current save's report folder) in a
    // browser window: browser 1 chat, 2 reports A, 3 reports B.
    virtual void showSitePage(int /*browser*/, const std::string& /*window*/, const std::string& /*image*/,
                              const std::string& /*page*/, bool /*withSave*/) {}
    // A browser attached to a window and its image (its error pages from the report site)
    // without loading anything, a page loaded into it, and the address it shows now.
    virtual void attachBrowser(int /*browser*/, const std::string& /*window*/, const std::string& /*image*/) {}
    virtual void loadPage(int /*browser*/, const std::string& /*address*/) {}
    virtual std::string browserAddress(int /*browser*/) { return std::string(); }
    // An address of the web pages setting by its key ("wiki", "translation", "chat",
    // "chatBase", "videoJapanese"); "" when unknown.
    virtual std::string pageAddress(const std::string& /*key*/) { return std::string(); }
    // The game's language, as the language list names it ("English", "Japanese", ...).
    virtual std::string currentLanguage() { return "English"; }
    // Ends the program after the current frame.
    virtual void shutdown() {}
    // Whether the program is ending (the screen is left for good, not for another screen).
    virtual bool shuttingDown() { return false; }

private:
    bool autoPlay_ = true;
};
