/*
 * Gives the screens one interface to the framework object, the state manager and the game data,
 * mostly by passing calls straight on. The lasting state, such as volumes, tutorial counts,
 * browsers and panel flags, sits in the framework object, so what one screen sets another reads.
 * Objects that may be absent, such as the current music, the tutorial voice, the render system or
 * a browser, are tested first, and the call then does nothing or returns a fallback. Screen
 * changes work differently: a name waits in requested_ until runStateRequest carries it out.
 */
#include "screens/common/FrameworkScreenServices.h"

#include <OgreConfigOptionMap.h>
#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreResourceGroupManager.h>
#include <OgreViewport.h>

#include "app/AppState.h"
#include "app/GuiBrowserSheet.h"
#include "base/Log.h"
#include "app/OF.h"
#include "core/UserFolders.h"
#include "data/core/GameData.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "os/Portability.h"
#include "render/BrowserWindow.h"
#include "sound/SoundManager.h"

// Carries out the one waiting screen change. True means a state was popped or changed; false means
// nothing was waiting or the name is unknown, and the current screen stays.
bool FrameworkScreenServices::runStateRequest() {
    if (requested_.empty()) return false;
    std::string target;
    // The swap empties requested_ before the manager acts. A request made while the states change
    // is thus kept for the next call, and an unknown name is logged once instead of on every call.
    target.swap(requested_);
    // kPop shares the field with real screen names, so no screen may be registered under it.
    if (target == kPop) {
        manager_.popAppState();
        return true;
    }
    AppState* state = manager_.findByName(target);
    if (!state) {
        logMessage("No screen named " + target);
        return false;
    }
    manager_.changeAppState(state);
    return true;
}

void FrameworkScreenServices::requestShutdown() { manager_.shutdown(); }

std::string FrameworkScreenServices::getWord(int id) { return of_.getWord(id); }

std::string FrameworkScreenServices::getFontName(int type, int size, bool withoutOffset) {
    return of_.getFontName(type, size, withoutOffset);
}

void FrameworkScreenServices::fitTextToWidget(gui::Widget* widget) { of_.fitTextToWidget(widget); }

void FrameworkScreenServices::fitSheetTexts(gui::Sheet* sheet) { of_.fitSheetTexts(sheet); }

std::string FrameworkScreenServices::padTextToWidth(const std::string& text, int n, const std::string& font) {
    return of_.padTextToWidth(text, n, font);
}

int FrameworkScreenServices::textWidth(const std::string& text, const std::string& font) {
    // The cast drops any fraction: a width of 57.9 would come back as 57.
    return static_cast<int>(gui::Text::getTextWidth(text, font));
}

const std::map<std::string, LanguageEntry>& FrameworkScreenServices::languages() { return of_.words.languages; }

std::string FrameworkScreenServices::currentLanguage() { return of_.language; }

void FrameworkScreenServices::setLanguage(const std::string& language) { of_.setLanguage(language); }

// Hands out the framework's own settings, so a screen that writes through the reference changes
// them at once for every reader. Writing them to disk is a separate step.
VideoSettings& FrameworkScreenServices::settings() { return of_.settings; }

CustomLayoutFlags& FrameworkScreenServices::customLayouts() { return of_.customLayouts; }

float FrameworkScreenServices::guiScale() { return of_.settings.guiScale; }

void FrameworkScreenServices::setGuiScale(float scale) {
    // Both places must be set: guiScale reads the stored value, while the GUI root applies its
    // own. With only one set, the two would disagree.
    of_.settings.guiScale = scale;
    gui::Root::getSingleton().setGUIScale(scale);
}

bool FrameworkScreenServices::getoptions(VideoOptions& options, int& error) { return of_.getoptions(options, error); }

void FrameworkScreenServices::writeOptions(bool useOpenGL, const VideoOptions& options, const VideoSettings& values) {
    of_.writeOptions(useOpenGL, options, values);
}

void FrameworkScreenServices::writeCustomGUISettings() { of_.writeCustomGUISettings(); }

void FrameworkScreenServices::saveVolume(float music, float effects) { of_.saveVolume(music, effects); }

float FrameworkScreenServices::musicVolume() { return of_.volume.music; }

float FrameworkScreenServices::effectsVolume() { return of_.volume.effects; }

void FrameworkScreenServices::setTutorialsEnabled(bool on) { of_.setTutorialsEnabled(on); }

// Lists the modes in the render system's own order. The list is empty when there is no render
// system yet or it has no option by this name, so a caller must not count on a first entry.
std::vector<std::string> FrameworkScreenServices::videoModes() {
    std::vector<std::string> modes;
    if (!of_.renderSystem) return modes;
    const Ogre::ConfigOptionMap& options = of_.renderSystem->getConfigOptions();
    auto it = options.find("Video Mode");
    if (it != options.end()) modes.assign(it->second.possibleValues.begin(), it->second.possibleValues.end());
    return modes;
}

int FrameworkScreenServices::gpuVendor() {
    const Ogre::RenderSystemCapabilities* caps = of_.renderSystem ? of_.renderSystem->getCapabilities() : nullptr;
    // The number is Ogre's GPUVendor value. Its 0 stands for an unknown vendor, so missing
    // capabilities read the same way.
    return caps ? static_cast<int>(caps->getVendor()) : 0;
}

std::string FrameworkScreenServices::driverVersion() {
    const Ogre::RenderSystemCapabilities* caps = of_.renderSystem ? of_.renderSystem->getCapabilities() : nullptr;
    return caps ? caps->getDriverVersion().toString() : std::string();
}

int FrameworkScreenServices::driverMajorVersion() {
    const Ogre::RenderSystemCapabilities* caps = of_.renderSystem ? of_.renderSystem->getCapabilities() : nullptr;
    // A driver 531.18 gives 531. With no capabilities the answer is 0, so a test for a minimum
    // version fails in that case.
    return caps ? caps->getDriverVersion().major : 0;
}

void FrameworkScreenServices::saveCustomGUILayout(int screen, gui::Sheet* sheet, bool reset) {
    of_.saveCustomGUILayout(screen, sheet, reset);
}

void FrameworkScreenServices::playSound(const std::string& name) {
    // A name that yields no sound is passed over silently.
    if (sound::Sound* s = of_.sound(name)) s->play();
}

void FrameworkScreenServices::stopMusic() {
    if (of_.currentMusic) of_.currentMusic->stop();
}

void FrameworkScreenServices::playMusic() {
    if (of_.currentMusic) of_.currentMusic->play();
}

bool FrameworkScreenServices::musicPaused() { return of_.currentMusic && of_.currentMusic->isPaused(); }

// Having no current track counts as playing, so a caller waiting for a track to end sees no end
// where there was no track. musicPaused answers false in the same case.
bool FrameworkScreenServices::musicPlaying() { return !of_.currentMusic || !of_.currentMusic->isStopped(); }

void FrameworkScreenServices::pauseMusic() {
    if (of_.currentMusic) of_.currentMusic->pause();
}

void FrameworkScreenServices::playNextMusicTrack(int year) { of_.playNextMusicTrack(year); }

bool FrameworkScreenServices::musicContinues() { return of_.volume.continuePlay; }

void FrameworkScreenServices::startLoop(const std::string& name) {
    if (sound::Sound* loop = of_.sound(name)) {
        // A loop follows the music volume, not the effects volume, and takes the value it has at
        // this moment.
        loop->setVolume(of_.volume.music);
        // Its position is measured from the listener, so moving the camera doesn't make the loop
        // fade or shift.
        loop->setRelativeToListener(true);
        loop->play();
    }
}

void FrameworkScreenServices::stopLoop(const std::string& name) {
    if (sound::Sound* loop = of_.sound(name)) loop->stop();
}

bool FrameworkScreenServices::hasTutorialVoice() { return of_.tutorialVoice != nullptr; }

bool FrameworkScreenServices::tutorialVoicePlaying() { return of_.tutorialVoice && of_.tutorialVoice->isPlaying(); }

// Starts the voice the framework already holds; playTutorialVoice is the call that names a file.
void FrameworkScreenServices::playTutorialVoiceNow() {
    if (of_.tutorialVoice) of_.tutorialVoice->play();
}

void FrameworkScreenServices::stopTutorialVoice() {
    if (of_.tutorialVoice) of_.tutorialVoice->stop();
}

void FrameworkScreenServices::pauseTutorialVoice() {
    if (of_.tutorialVoice && !of_.tutorialVoice->isPaused()) of_.tutorialVoice->pause();
}

void FrameworkScreenServices::playTutorialVoice(const std::string& file, bool play) {
    of_.playTutorialVoice(file, play);
}

bool FrameworkScreenServices::tutorialAutoPlay() { return of_.tutorialVoiceAutoPlay; }

void FrameworkScreenServices::setTutorialAutoPlay(bool on) { of_.tutorialVoiceAutoPlay = on; }

int FrameworkScreenServices::tutorialStep() { return of_.tutorialStep(); }

void FrameworkScreenServices::setTutorialStep(int step) { of_.setTutorialStep(step); }

void FrameworkScreenServices::showMenuTutorialStep(int step, gui::Sheet* sheet) {
    // The tutorial takes the sheet by reference, so a null sheet must be stopped here. The other
    // show and highlight calls keep the same rule: without a tutorial or a sheet, nothing happens.
    if (of_.tutorial && sheet) of_.tutorial->showMenuStep(step, *sheet);
}

void FrameworkScreenServices::highlightMenuTutorialStep(int step, gui::Sheet* sheet) {
    if (of_.tutorial && sheet) of_.tutorial->highlightMenuStep(step, *sheet);
}

void FrameworkScreenServices::showNewGameTutorialStep(int step, gui::Sheet* sheet) {
    if (of_.tutorial && sheet) of_.tutorial->showNewGameStep(step, *sheet);
}

void FrameworkScreenServices::showOfficeTutorialStep(int step, gui::Sheet* sheet, int textValue) {
    if (of_.tutorial && sheet) of_.tutorial->showOfficeStep(step, *sheet, textValue);
}

void FrameworkScreenServices::highlightOfficeTutorialStep(int step, gui::Sheet* sheet) {
    if (of_.tutorial && sheet) of_.tutorial->highlightOfficeStep(step, *sheet);
}

void FrameworkScreenServices::highlightNewGameTutorialStep(gui::Sheet* sheet) {
    if (of_.tutorial && sheet) of_.tutorial->highlightNewGameStep(*sheet);
}

namespace {

// Shared by the plain and the forced pulse, which differ only in the last argument. The four
// frames are looked up by name on each call, so no widget pointer is kept from one sheet to the
// next.
void pulseFrames(OF& of, gui::Sheet* sheet, bool force) {
    if (!sheet) return;
    auto image = [&](const char* name) { return sheet->findWidget(name); };
    of.pulseTutorialHighlights(image("Image_Tutorial_HighlightYellow"), image("Image_Tutorial_HighlightRed"),
                               image("Image_Tutorial_HighlightGreen"), image("Image_Tutorial_HighlightBlue"), force);
}

}  // namespace

void FrameworkScreenServices::pulseTutorialHighlights(gui::Sheet* sheet) { pulseFrames(of_, sheet, false); }

void FrameworkScreenServices::pulseTutorialHighlightsForced(gui::Sheet* sheet) { pulseFrames(of_, sheet, true); }

void FrameworkScreenServices::showWorldMapTutorialStep(int step, gui::Sheet* sheet) {
    if (of_.tutorial && sheet) of_.tutorial->showWorldMapStep(step, *sheet);
}

void FrameworkScreenServices::highlightWorldMapTutorialStep(int step, gui::Sheet* sheet) {
    if (of_.tutorial && sheet) of_.tutorial->highlightWorldMapStep(step, *sheet);
}

// The counts are the framework's, shared with the offers of the other screens.
int& FrameworkScreenServices::tutorialDeclines(const std::string& key) { return of_.tutorialStarters[key]; }

void FrameworkScreenServices::clearTutorialStarters() {
    // The counts are set to 0 and the entries stay. Clearing the container instead would leave
    // references handed out by tutorialDeclines dangling.
    for (auto& starter : of_.tutorialStarters) starter.second = 0;
}

void FrameworkScreenServices::createBrowserWindows(gui::Sheet* sheet) { of_.createBrowserWindows(sheet); }

// The one place where a browser index is checked; the methods below rely on its null result. With
// four browsers, 0 to 3 give a window, while -1 and 4 give null.
BrowserWindow* FrameworkScreenServices::browser(int index) {
    return index >= 0 && index < static_cast<int>(of_.browsers.size()) ? of_.browsers[static_cast<size_t>(index)]
                                                                        : nullptr;
}

void FrameworkScreenServices::attachBrowser(int index, gui::Sheet*, const std::string& window,
                                            const std::string& image, const std::string& errorPrefix) {
    // The sheet passed in is not used: the window is attached to browserSheet_, and until that is
    // set the call does nothing.
    if (BrowserWindow* b = browser(index); b && browserSheet_) b->attach(browserSheet_, window, image, errorPrefix);
}

void FrameworkScreenServices::detachBrowser(int index) {
    if (BrowserWindow* b = browser(index)) b->detach();
}

void FrameworkScreenServices::loadURL(int index, const std::string& url) {
    if (BrowserWindow* b = browser(index)) b->loadURL(url);
}

std::string FrameworkScreenServices::getURL(int index) {
    BrowserWindow* b = browser(index);
    return b ? b->getURL() : std::string();
}

bool FrameworkScreenServices::canNavigate(int index, int direction) {
    BrowserWindow* b = browser(index);
    return b && b->canNavigate(direction);
}

void FrameworkScreenServices::navigateReportBrowser(const std::string& buttonName) {
    struct Row {
        const char* button;
        int browser;
        bool back;
    };
    // The numbers are positions in the framework's browser list, so they depend on the order in
    // which that list is filled. Button_WebBrowser_ReportsB_Back, for example, sends browser 3 one
    // page back.
    static const Row rows[] = {{"Button_WebBrowser_ReportsA_Back", 2, true},
                               {"Button_WebBrowser_ReportsA_Forward", 2, false},
                               {"Button_WebBrowser_ReportsB_Back", 3, true},
                               {"Button_WebBrowser_ReportsB_Forward", 3, false}};
    for (const Row& row : rows) {
        if (buttonName != row.button) continue;
        // A missing browser is passed over. The button names differ, so at most one row acts on a
        // click, and an unknown name does nothing.
        if (BrowserWindow* b = browser(row.browser)) row.back ? b->goBack() : b->goForward();
    }
}

std::string FrameworkScreenServices::pageAddress(const std::string& page) {
    const WebPages& w = of_.webPages;
    // The rows hold pointers to the framework's strings, so only the address asked for is copied,
    // and each call reads the present values.
    const std::pair<const char*, const std::string*> rows[] = {
        {"news", &w.newsPage},       {"wiki", &w.manualPage},  {"translation", &w.translationPage},
        {"chat", &w.chatPage},       {"chatBase", &w.chatBase}, {"videoJapanese", &w.japaneseTutorialsPage},
        {"start", &w.startPage}};
    for (const auto& [name, address] : rows)
        if (page == name) return *address;
    // An unknown key gives an empty address, the same as a page whose address is empty.
    return std::string();
}

std::string FrameworkScreenServices::sitesPath() { return "file://" + of_.getSitesPath(false); }

// Call this only once the game data holds its services: a reference has no way to say that there
// are none.
GameServices& FrameworkScreenServices::gameServices() { return *data_.services(); }

std::vector<std::string> FrameworkScreenServices::mapNames() {
    std::vector<std::string> names;
    for (const auto& map : of_.maps) names.push_back(map.first);
    return names;
}

const std::map<std::string, std::string>& FrameworkScreenServices::playerLogos() { return of_.content.playerLogos; }

std::string FrameworkScreenServices::userFolder() { return of_.userFolder; }

bool FrameworkScreenServices::userFoldersWritable() { return of_.userFoldersWritable; }

// The leading :: picks the free function; without it the name would mean this member, which takes
// no argument. The result is only returned, and the flag behind userFoldersWritable is not set
// here.
bool FrameworkScreenServices::checkUserFoldersWritable() { return ::checkUserFoldersWritable(of_.userFolder); }

void FrameworkScreenServices::setTextIdDisplay(bool on) { of_.words.showIds = on; }

void FrameworkScreenServices::setTextFitMarking(bool on) { of_.textFit.textFitSwitch = on; }

// Makes one map's folder the whole content of the MenuMapView resource group, so the menu can load
// its preview from there.
void FrameworkScreenServices::previewMapFolder(const std::string& mapName) {
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    // The old group has to go first, because Ogre throws when a group is created under a name in
    // use. Dropping it also removes the previous map's files, whose names could otherwise clash
    // with the new ones.
    if (groups.resourceGroupExists("MenuMapView")) groups.destroyResourceGroup("MenuMapView");
    groups.createResourceGroup("MenuMapView");
    try {
        groups.addResourceLocation("./media/Maps/" + mapName, "FileSystem", "MenuMapView");
        groups.initialiseResourceGroup("MenuMapView");
    } catch (const Ogre::Exception& e) {
        // A folder that can't be read costs only the preview. The group itself remains, and the
        // next call replaces it.
        logMessage("Map preview left out: " + e.getDescription());
    }
}

void FrameworkScreenServices::pumpWindowMessage() { os::pumpWindowMessage(); }

// Without a viewport, width and height fall back to 1024 by 768, so layout sums never meet a zero
// size for lack of one.
float FrameworkScreenServices::viewportWidth() {
    return of_.viewport ? static_cast<float>(of_.viewport->getActualWidth()) : 1024.0f;
}

float FrameworkScreenServices::viewportHeight() {
    return of_.viewport ? static_cast<float>(of_.viewport->getActualHeight()) : 768.0f;
}

void FrameworkScreenServices::focusNextTextBox(gui::Sheet* sheet) { of_.focusNextTextBox(sheet); }

int FrameworkScreenServices::renderWindowWidth() { return of_.windowWidth; }

// The return value says whether a deletion is waiting; name is overwritten either way, so it means
// something only when the result is true. The request stays until clearPendingSaveDeletion is
// called.
bool FrameworkScreenServices::pendingSaveDeletion(std::string& name) {
    name = of_.saveNameToDelete;
    return of_.deleteSaveOnMenu;
}
void FrameworkScreenServices::clearPendingSaveDeletion() {
    of_.deleteSaveOnMenu = false;
    of_.saveNameToDelete.clear();
}
// There is room for one save name: a second request before the first is cleared replaces it.
void FrameworkScreenServices::requestSaveDeletion(const std::string& name) {
    of_.deleteSaveOnMenu = true;
    of_.saveNameToDelete = name;
}
bool FrameworkScreenServices::sidePanelPinned() { return of_.sidePanelPinned; }
void FrameworkScreenServices::setSidePanelPinned(bool pinned) { of_.sidePanelPinned = pinned; }
// Reading the request doesn't clear it; whoever refreshes the panel has to set it back to false.
bool FrameworkScreenServices::sidePanelRefreshRequested() { return of_.sidePanelNeedsRefresh; }
void FrameworkScreenServices::setSidePanelRefreshRequested(bool requested) { of_.sidePanelNeedsRefresh = requested; }
