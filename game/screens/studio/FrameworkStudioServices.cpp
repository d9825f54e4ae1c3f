/*
 * Answers the studio's calls by forwarding them to the shared framework object, and hands screen
 * changes and shutdown to the screen manager. Settings, layout flags, browsers and the tutorial
 * voice live in the framework object, so a change made here is seen by whatever else uses that
 * object. Calls that name a browser by number go through browser(), which turns a bad number into
 * null. The browser sheet and the scene manager arrive through setters after construction, and the
 * calls that need them do nothing until then.
 */
#include "screens/studio/FrameworkStudioServices.h"

#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include "app/AppState.h"
#include "core/CustomLayouts.h"
#include "core/ReportFolders.h"
#include "app/GuiBrowserSheet.h"
#include "app/OF.h"
#include "base/Log.h"
#include "gui/Sheet.h"
#include "os/Portability.h"
#include "render/BrowserWindow.h"
#include "sound/SoundManager.h"

// Looks the requested screen up by name and switches to it. An unknown name is logged and gives
// false, and the request is spent all the same, so it isn't tried again on the next frame.
bool FrameworkStudioServices::runStateRequest() {
    if (requested_.empty()) return false;
    std::string target;
    // The request is emptied before the change runs, so a changeState call made during the change
    // is kept for the next run instead of being wiped afterwards.
    target.swap(requested_);
    AppState* state = manager_.findByName(target);
    if (!state) {
        logMessage("No screen named " + target);
        return false;
    }
    manager_.changeAppState(state);
    return true;
}

std::string FrameworkStudioServices::getWord(int id) { return of_.getWord(id); }

std::string FrameworkStudioServices::getFontName(int type, int size, bool withoutOffset) {
    return of_.getFontName(type, size, withoutOffset);
}

void FrameworkStudioServices::fitTextToWidget(gui::Widget* widget) { of_.fitTextToWidget(widget); }

void FrameworkStudioServices::fitSheetTexts(gui::Sheet* sheet) { of_.fitSheetTexts(sheet); }
void FrameworkStudioServices::pumpWindowMessage() { os::pumpWindowMessage(); }
std::string FrameworkStudioServices::padTextToWidth(const std::string& text, int n, const std::string& font) {
    return of_.padTextToWidth(text, n, font);
}

// Returns the framework's own settings by reference, so what the caller changes takes effect there
// without being handed back.
VideoSettings& FrameworkStudioServices::settings() { return of_.settings; }

CustomLayoutFlags& FrameworkStudioServices::customLayouts() { return of_.customLayouts; }

std::string FrameworkStudioServices::userFolder() { return of_.userFolder; }

// Stores the choice in the shared flags and writes the file at once, together with the current
// window size. The path is joined without a separator, so userFolder has to end in one.
void FrameworkStudioServices::recordStudioLayout(bool kept) {
    of_.customLayouts.rnd = kept;
    writeCustomLayoutSettings(of_.userFolder + "Settings/CustomGUISize.xml", of_.customLayouts,
                              static_cast<unsigned>(of_.windowWidth), static_cast<unsigned>(of_.windowHeight));
}

void FrameworkStudioServices::playSound(const std::string& name) {
    // A name that yields no sound is passed over in silence.
    if (sound::Sound* s = of_.sound(name)) s->play();
}

void FrameworkStudioServices::createBrowserWindows(gui::Sheet* sheet) { of_.createBrowserWindows(sheet); }

// Gives the browser at a position, or null when the number is negative or past the end. With 4
// browsers, 0 to 3 are valid and 4 gives null. Callers test the result, so a browser that was
// never created makes their call do nothing.
BrowserWindow* FrameworkStudioServices::browser(int index) {
    // The negative test comes first, because a negative number cast to size_t would turn into a
    // huge index.
    return index >= 0 && index < static_cast<int>(of_.browsers.size()) ? of_.browsers[static_cast<size_t>(index)]
                                                                        : nullptr;
}

void FrameworkStudioServices::detachBrowser(int index) {
    if (BrowserWindow* b = browser(index)) b->detach();
}

// Maps the four report buttons to a browser and a direction: the ReportsA buttons drive browser 2,
// the ReportsB buttons browser 3. Other names match no row and do nothing.
void FrameworkStudioServices::navigateReportBrowser(const std::string& buttonName) {
    const std::pair<const char*, int> rows[] = {{"Button_WebBrowser_ReportsA_Back", 2},
                                                {"Button_WebBrowser_ReportsA_Forward", 2},
                                                {"Button_WebBrowser_ReportsB_Back", 3},
                                                {"Button_WebBrowser_ReportsB_Forward", 3}};
    for (const auto& [button, index] : rows) {
        if (buttonName != button) continue;
        // The direction is read from the name itself: "Button_WebBrowser_ReportsB_Back" contains
        // "_Back" and goes back, while the Forward buttons don't and go forward. A new button
        // needs a row above and has to follow this naming.
        if (BrowserWindow* b = browser(index)) buttonName.find("_Back") != std::string::npos ? b->goBack() : b->goForward();
    }
}

int FrameworkStudioServices::tutorialStep() { return of_.tutorialStep(); }

// The viewport sizes are the actual pixel sizes from OGRE, whereas renderWidth reports the
// framework's window width; the two come from different places.
float FrameworkStudioServices::viewportWidth() { return static_cast<float>(of_.viewport->getActualWidth()); }

float FrameworkStudioServices::viewportHeight() { return static_cast<float>(of_.viewport->getActualHeight()); }

float FrameworkStudioServices::renderWidth() { return static_cast<float>(of_.windowWidth); }

void FrameworkStudioServices::focusNextTextBox(gui::Sheet* sheet) { of_.focusNextTextBox(sheet); }

bool FrameworkStudioServices::sidePanelPinned() { return of_.sidePanelPinned; }
void FrameworkStudioServices::setSidePanelPinned(bool pinned) { of_.sidePanelPinned = pinned; }
void FrameworkStudioServices::pulseTutorialHighlights(gui::Sheet* sheet) {
    if (!sheet) return;
    // Looks the four highlight frames up again on each call, so no widget pointers are kept
    // between frames.
    auto frame = [&](const char* name) { return sheet->findWidget(name, false); };
    of_.pulseTutorialHighlights(frame("Image_Tutorial_HighlightYellow"), frame("Image_Tutorial_HighlightRed"),
                                frame("Image_Tutorial_HighlightGreen"), frame("Image_Tutorial_HighlightBlue"), false);
}
bool FrameworkStudioServices::hasTutorialVoice() { return of_.tutorialVoice != nullptr; }
// Without a voice this is false, so callers needn't ask hasTutorialVoice first.
bool FrameworkStudioServices::tutorialVoicePlaying() { return of_.tutorialVoice && of_.tutorialVoice->isPlaying(); }
// Plays the current voice whatever the autoplay flag says. Music that is playing is paused first
// so the two don't overlap, and nothing here resumes it.
void FrameworkStudioServices::playTutorialVoiceNow() {
    if (!of_.tutorialVoice) return;
    if (of_.currentMusic && of_.currentMusic->isPlaying()) of_.currentMusic->pause();
    of_.tutorialVoice->play();
}
bool FrameworkStudioServices::tutorialAutoPlay() { return of_.tutorialVoiceAutoPlay; }
void FrameworkStudioServices::setTutorialAutoPlay(bool on) { of_.tutorialVoiceAutoPlay = on; }
bool FrameworkStudioServices::sidePanelRefreshRequested() { return of_.sidePanelNeedsRefresh; }
void FrameworkStudioServices::setSidePanelRefreshRequested(bool requested) { of_.sidePanelNeedsRefresh = requested; }

// Needs both the tutorial and a sheet; with either absent the step is dropped without a message.
void FrameworkStudioServices::showTutorialStep(int step, gui::Sheet* sheet) {
    if (of_.tutorial && sheet) of_.tutorial->showRnDStep(step, *sheet);
}

void FrameworkStudioServices::highlightTutorialStep(int step, gui::Sheet* sheet) {
    if (of_.tutorial && sheet) of_.tutorial->highlightRnDStep(step, *sheet);
}

void FrameworkStudioServices::playTutorialVoice(const std::string& file) {
    // The shared autoplay flag travels with the file, so setTutorialAutoPlay has to come before
    // this call to affect the voice.
    of_.playTutorialVoice(file, of_.tutorialVoiceAutoPlay);
}

void FrameworkStudioServices::stopTutorialVoice() {
    if (of_.tutorialVoice) of_.tutorialVoice->stop();
}

void FrameworkStudioServices::pauseTutorialVoice() {
    // Pauses just a voice that is playing and not yet paused, so repeated calls don't pause it
    // again.
    if (of_.tutorialVoice && of_.tutorialVoice->isPlaying() && !of_.tutorialVoice->isPaused())
        of_.tutorialVoice->pause();
}

void FrameworkStudioServices::setTutorialSystemStep(int step) { of_.setTutorialStep(step); }

void FrameworkStudioServices::setTutorialsEnabled(bool on) { of_.setTutorialsEnabled(on); }

// Reports whether a tree was removed: false when no scene manager is set or the scene has no node
// of that name, so it can be called again for the same name.
bool FrameworkStudioServices::destroySceneNodeTree(const std::string& node) {
    if (!scene_ || !scene_->hasSceneNode(node)) return false;
    of_.destroySceneNodeTree(scene_, node);
    return true;
}

float FrameworkStudioServices::guiScale() { return of_.settings.guiScale; }

// Puts a browser on the sheet's window and image, then loads a page of the current save. Nothing
// is loaded unless both the browser and the sheet exist.
void FrameworkStudioServices::showSitePage(int index, const std::string& window, const std::string& image,
                                           const std::string& page, bool withSave) {
    BrowserWindow* b = browser(index);
    if (!b || !browserSheet_) return;
    // Attaching comes before loading, so the browser already has its place on the sheet when the
    // page is requested. The last argument is the sites folder as a file address ending in a
    // slash.
    b->attach(browserSheet_, window, image, "file://" + of_.getSitesPath(false) + "/");
    b->loadURL(sitePageAddress(of_.currentSaveName, withSave, page));
}

// Attaches just as showSitePage does but loads nothing; the page is chosen by a separate loadPage
// call.
void FrameworkStudioServices::attachBrowser(int index, const std::string& window, const std::string& image) {
    BrowserWindow* b = browser(index);
    if (b && browserSheet_) b->attach(browserSheet_, window, image, "file://" + of_.getSitesPath(false) + "/");
}

void FrameworkStudioServices::loadPage(int index, const std::string& address) {
    if (BrowserWindow* b = browser(index)) b->loadURL(address);
}

std::string FrameworkStudioServices::browserAddress(int index) {
    BrowserWindow* b = browser(index);
    // A browser that doesn't exist reads as an empty address.
    return b ? b->getURL() : std::string();
}

std::string FrameworkStudioServices::pageAddress(const std::string& key) {
    const WebPages& w = of_.webPages;
    // Pairs each key with a pointer to the framework's own address, so the text isn't copied until
    // a row matches. Keys are compared exactly, case included, and an unknown key gives an empty
    // string.
    const std::pair<const char*, const std::string*> rows[] = {{"wiki", &w.manualPage},
                                                                {"translation", &w.translationPage},
                                                                {"chat", &w.chatPage},
                                                                {"chatBase", &w.chatBase},
                                                                {"videoJapanese", &w.japaneseTutorialsPage}};
    for (const auto& [name, address] : rows)
        if (key == name) return *address;
    return std::string();
}

std::string FrameworkStudioServices::currentLanguage() { return of_.language; }

void FrameworkStudioServices::shutdown() { manager_.shutdown(); }

bool FrameworkStudioServices::shuttingDown() { return manager_.isShuttingDown(); }
