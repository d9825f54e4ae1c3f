/*
 * Owns the program's shared engine, sound, input and text objects, and hands work on settings,
 * words, content and reports to free functions and helper classes. The instance is reachable
 * through getSingletonPtr from the start of its constructor's body to the end of its destructor's.
 * Content loaders get a ContentContext made at the moment of the call. A language change runs in a
 * fixed order, since later steps use what earlier ones loaded.
 */
#include "app/OF.h"

#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreOverlaySystem.h>
#include <OgreRoot.h>
#include <OgreTimer.h>
#include <OgreWindowEventUtilities.h>
#include <OISException.h>
#include <OISInputManager.h>

#include "app/EngineResourceSource.h"
#include "base/Log.h"
#include "core/ReportFolders.h"
#include "gui/Root.h"
#include "os/Portability.h"
#include "render/ShaderExReflectionMap.h"
#include "sound/SoundManager.h"

namespace {

OF* gInstance = nullptr;

const char* const kTutorialStarters[] = {
    "tutStarter_Banking", "tutStarter_IPO", "tutStarter_StockBroker", "tutStarter_Dividends",
    "tutStarter_PlayerMarque", "tutStarter_MegaMenu", "tutStarter_ContractProduction",
    "tutStarter_AutoProduction", "tutStarter_Benefits", "tutStarter_Racing", "tutStarter_ComponentMod",
    "tutStarter_CarMod", "tutStarter_ADComponents", "tutStarter_ADCar", "tutStarter_Outsourcing",
    "tutStarter_Contracting", "tutStarter_Showroom", "tutStarter_BranchDetails", "tutStarter_FactoryDetails",
    "tutStarter_MarketingDetails", "tutStarter_Districting"};

// Lives as long as the program, so reportTemplate can return a reference to it and getFontName can
// bind one when there is no match.
const std::string kEmpty;

}  // namespace

OF::OF() : resources_(std::make_unique<EngineResourceSource>()) {
    gInstance = this;
    for (const char* key : kTutorialStarters) tutorialStarters.emplace(key, 0);
    ownRandom_.seedFromSystem();
    // The callback asks getFontName each time it runs, so it follows later changes of words, font
    // offset and GUI scale. It holds this, so it must not be called once the object is gone.
    textFit.normalFont = [this](int size) { return getFontName(1, size); };
}

OF::~OF() {
    if (inputManager) {
        // Keyboard and mouse go back to the input system that made them before that system is
        // destroyed.
        if (keyboard) inputManager->destroyInputObject(keyboard);
        if (mouse) inputManager->destroyInputObject(mouse);
        OIS::InputManager::destroyInputSystem(inputManager);
    }
    // The list of shrunk texts is kept only for runs that had to shrink one.
    if (!userFolder.empty()) {
        const std::string path = userFolder + "FontResizeList.txt";
        if (textFit.fontResizeList.empty()) {
            // A run without shrunk texts removes the file an earlier run may have left, so its
            // entries are not taken for this run's.
            os::deleteFile(path);
        } else {
            std::string all;
            for (const std::string& entry : textFit.fontResizeList) all += entry;
            writeWholeFile(path, all);
        }
    }
    shutdownBrowsers();
    tutorial.reset();
    delete timer;
    // Cleared before the sounds go, so neither is left pointing at a sound that is gone.
    currentMusic = tutorialVoice = nullptr;
    sounds_.clear();
    soundManager_.reset();
    if (root) {
        // The message pump keeps a list of windows; a window left on it after the root is
        // gone would be pumped again by the next frame loop of this process.
        if (renderWindow) OgreBites::WindowEventUtilities::_removeRenderWindow(renderWindow);
        delete overlaySystem;
        delete root;
    }
    // The root still writes to the log while it is destroyed, so the log manager has to outlast
    // it.
    delete logManager_;
    reflectionFactory_.reset();
    gInstance = nullptr;
}

OF* OF::getSingletonPtr() { return gInstance; }

bool OF::getoptions(VideoOptions& options, int& error) {
    bool openGL = videoConfig_->read(settings, options, error);
    language = options.language;
    return openGL;
}

void OF::writeOptions(bool useOpenGL, const VideoOptions& options, const VideoSettings& values) {
    VideoSettings out = values;
    // These come from the framework, not from the settings window.
    out.disableAutoScale = settings.disableAutoScale;
    out.frameRateLimit = settings.frameRateLimit;
    out.monitorIndex = settings.monitorIndex;
    out.modName = settings.modName;
    out.units = settings.units;
    videoConfig_->write(useOpenGL, options, out);
}

void OF::writeGameOptions(const GameMenuOptions& options) { videoConfig_->writeGameOptions(settings, options); }

void OF::setTutorialsEnabled(bool on) { videoConfig_->setTutorialsEnabled(settings, on); }

std::string OF::getFontName(int type, int size, bool withoutOffset) {
    // Type 1 is the normal font and type 2 the monospaced one; any other type gives an empty name.
    const std::string& base = type == 1 ? words.fontName : type == 2 ? words.monoFontName : kEmpty;
    if (base.empty()) return {};
    // With an offset of 2, size 14 becomes 16, or stays 14 when withoutOffset is set.
    int n = withoutOffset ? size : size + settings.fontSizeOffset;
    return fontNameFor(base, n, settings.guiScale,
                       [](const std::string& name) { return gui::Root::getSingleton().getFonts().exists(name); });
}

void OF::setLanguage(const std::string& newLanguage) {
    // The old texts are emptied first so that none of them stay. The new language must be stored
    // before the tips and articles load, because the content context passes it to them, and the
    // main words come before the tutorial update, which takes over their fonts and texts.
    words.clear();
    content.tips.clear();
    content.newsArticles.clear();
    language = newLanguage;
    words.loadMain(resources(), language);
    words.loadReviews(resources(), language);
    loaddyk();
    fillrandomnewsarticles();
    updateTutorialLocalization();
    setBrowserMissingPage();
}

void OF::updateTutorialLocalization() {
    if (tutorial)
        tutorial->setLocalization(words.all(), words.fontName, words.monoFontName, settings.fontSizeOffset,
                                  settings.guiScale);
}

std::string OF::convertUnits(int category, const std::string& sourceUnit, float value, float secondValue,
                             bool upperBound) {
    return ::convertUnits(settings.units, [this](int id) { return getWord(id); }, category, sourceUnit, value,
                          secondValue, upperBound);
}

ContentContext OF::contentContext() {
    return ContentContext{resources(), mod, settings.modActive, language,
                          [this](int id) { return getWord(id); }, "./media"};
}

void OF::loadMapList() {
    selectedMap = nullptr;
    mapsFolder = "./media/Maps";
    ::loadMapList(mapsFolder, [this](int id) { return getWord(id); }, maps);
}

void OF::loadPredesignedCars(const std::string& fileName) {
    ContentContext c = contentContext();
    ::loadPredesignedCars(c, fileName, content);
}

void OF::loaddyk() {
    ContentContext c = contentContext();
    loadTips(c, content);
}

void OF::loadNounList() {
    ContentContext c = contentContext();
    loadNameList(c, content);
}

void OF::fillrandomnewsarticles() {
    ContentContext c = contentContext();
    loadNewsArticles(c, content);
}

void OF::loadplayerlogos() {
    ContentContext c = contentContext();
    loadPlayerLogos(c, content);
}

std::string OF::getRandomNewsArticle(int year) { return ::getRandomNewsArticle(content, year, gameRandom()); }

void OF::loadcustomgui() {
    loadCustomLayoutSettings(resources(), userFolder + "Settings/CustomGUISize.xml", customLayouts,
                             static_cast<unsigned>(windowWidth), static_cast<unsigned>(windowHeight));
}

void OF::writeCustomGUISettings() {
    writeCustomLayoutSettings(userFolder + "Settings/CustomGUISize.xml", CustomLayoutFlags{},
                              static_cast<unsigned>(windowWidth), static_cast<unsigned>(windowHeight));
}

void OF::loadReportTemplates() { reportTemplates = ::loadReportTemplates(userFolder + "Sites/"); }

const std::string& OF::reportTemplate(const std::string& fileName) const {
    // The reference returned points into reportTemplates and ends with the next
    // loadReportTemplates, which replaces the map. A file name not found gives the empty string.
    auto it = reportTemplates.find(fileName);
    return it == reportTemplates.end() ? kEmpty : it->second;
}

std::string OF::getSitesPath(bool withSave) const { return sitesPath(currentSaveName, withSave); }

// Year and month become one running month number, so neighbouring months differ by 1 across a
// year's end: December 1965 is 23592 and January 1966 is 23593. The result is true whatever was
// deleted.
bool OF::deleteOldReportPages(int currentYear, int currentMonth) {
    ::deleteOldReportPages(getSitesPath(true) + "/", currentYear * 12 + currentMonth);
    return true;
}

void OF::deleteDirectory(const std::string& folder, bool removeSelf) { ::deleteDirectory(folder, removeSelf); }
