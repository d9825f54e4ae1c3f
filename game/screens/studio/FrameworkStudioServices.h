/*
 * Declares the adapter through which the studio reaches the rest of the game by way of the
 * StudioServices interface. The owner constructs it, hands over the browser sheet and the scene
 * manager once they exist, and calls runStateRequest to carry out what changeState stored.
 */
#pragma once
// StudioServices over the framework object and the screen manager. Screen changes are
// requested here and run by runStateRequest at the end of the studio's frame, so the
// studio never changes screen in the middle of its own handlers.
#include <string>

#include "screens/studio/StudioServices.h"

// Declarations are enough here, since the class holds just references and pointers to these types.
class OF;
namespace Ogre {
class SceneManager;
}
class AppStateListener;
class BrowserWindow;
class GuiBrowserSheet;

// Owns none of the objects it refers to; its one piece of data of its own is the name of the
// requested screen.
class FrameworkStudioServices : public StudioServices {
public:
    // Both references are kept for the life of the object, so the framework and the manager must
    // outlive it.
    FrameworkStudioServices(OF& of, AppStateListener& manager) : of_(of), manager_(manager) {}

    // Has to be set before showSitePage or attachBrowser can have any effect; null turns them off
    // again.
    void setBrowserSheet(GuiBrowserSheet* sheet) { browserSheet_ = sheet; }
    // Runs a requested screen change; true when one ran.
    bool runStateRequest();

    std::string getWord(int id) override;
    std::string getFontName(int type, int size, bool withoutOffset = false) override;
    void fitTextToWidget(gui::Widget* widget) override;
    void fitSheetTexts(gui::Sheet* sheet) override;
    void pumpWindowMessage() override;
    std::string padTextToWidth(const std::string& text, int n, const std::string& font) override;
    VideoSettings& settings() override;
    CustomLayoutFlags& customLayouts() override;
    // Ends in a slash, so a file name can be appended directly.
    std::string sheetFolder() override { return "media/GuiSheets/"; }
    std::string userFolder() override;
    void recordStudioLayout(bool kept) override;
    void playSound(const std::string& name) override;
    void createBrowserWindows(gui::Sheet* sheet) override;
    void detachBrowser(int browser) override;
    void navigateReportBrowser(const std::string& buttonName) override;
    int tutorialStep() override;
    // Stores the name and nothing more. A later request replaces an earlier one: asking for "A"
    // and then "B" in the same frame runs "B" alone.
    void changeState(const std::string& name) override { requested_ = name; }
    float viewportWidth() override;
    float viewportHeight() override;
    float renderWidth() override;
    bool sidePanelPinned() override;
    void setSidePanelPinned(bool pinned) override;
    void pulseTutorialHighlights(gui::Sheet* sheet) override;
    bool hasTutorialVoice() override;
    bool tutorialVoicePlaying() override;
    void playTutorialVoiceNow() override;
    bool tutorialAutoPlay() override;
    void setTutorialAutoPlay(bool on) override;
    bool sidePanelRefreshRequested() override;
    void setSidePanelRefreshRequested(bool requested) override;
    void focusNextTextBox(gui::Sheet* sheet) override;

    // Set again whenever the scene manager is replaced or destroyed, since destroySceneNodeTree
    // uses the stored pointer.
    void setSceneManager(Ogre::SceneManager* scene) { scene_ = scene; }
    void showTutorialStep(int step, gui::Sheet* sheet) override;
    void highlightTutorialStep(int step, gui::Sheet* sheet) override;
    void playTutorialVoice(const std::string& file) override;
    void stopTutorialVoice() override;
    void pauseTutorialVoice() override;
    void setTutorialSystemStep(int step) override;
    void setTutorialsEnabled(bool on) override;
    bool destroySceneNodeTree(const std::string& node) override;
    float guiScale() override;
    void showSitePage(int browser, const std::string& window, const std::string& image, const std::string& page,
                      bool withSave) override;
    void attachBrowser(int browser, const std::string& window, const std::string& image) override;
    void loadPage(int browser, const std::string& address) override;
    std::string browserAddress(int browser) override;
    std::string pageAddress(const std::string& key) override;
    std::string currentLanguage() override;
    void shutdown() override;
    bool shuttingDown() override;

private:
    // The range check shared by the calls that take a browser number; null when there is no such
    // browser.
    BrowserWindow* browser(int index);

    OF& of_;
    AppStateListener& manager_;
    GuiBrowserSheet* browserSheet_ = nullptr;
    // Name of the screen to change to; empty means that no change is waiting.
    std::string requested_;
    Ogre::SceneManager* scene_ = nullptr;
};
