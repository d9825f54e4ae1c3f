// The framework start-up: everything the screens need, in a fixed order.
#include <OgreConfigFile.h>
#include <OgreLogManager.h>
#include <OgreOverlaySystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <OgreTimer.h>
#include <OgreViewport.h>
#include <OgreWorkQueue.h>
#include <OISException.h>
#include <OISInputManager.h>

#include <fmt/format.h>

#include "app/EngineResourceSource.h"
#include "base/Log.h"
#include "app/OF.h"
#include "core/ReportFolders.h"
#include "core/UserFolders.h"
#include "os/Portability.h"
#include "render/CarMaterials.h"
#include "sound/SoundManager.h"

namespace {

// Must match, letter for letter, the name the loaded render system reports, because
// setupRenderSystem compares the two to know when to stop searching.
const char* const kOpenGLName = "OpenGL Rendering Subsystem";
// The player's folder as the program ships it, beside the other content.
const char* const kShippedPlayerFolder = "./media/PlayerFolder/";

// Forwards the engine's log lines into the program log.
class LogForward : public Ogre::LogListener {
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&,
                       bool& skip) override {
        // A line that another listener has already marked to be skipped is kept out of the program
        // log too.
        if (!skip) logMessage(message);
    }
};

// The plug-in folder named in plugins.cfg, with a trailing "/".
std::string pluginFolder(const std::string& pluginsFile) {
    Ogre::ConfigFile cfg;
    try {
        cfg.load(pluginsFile);
    } catch (const Ogre::Exception&) {
        // A plugins.cfg that cannot be read gives an empty folder, so setupRenderSystem asks for
        // the plug-in by its bare name.
        return {};
    }
    std::string folder = cfg.getSetting("PluginFolder");
    // "lib" becomes "lib/" and "lib/" stays as it is. An empty setting stays empty, since adding
    // the slash would turn it into the root of the file system.
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

}  // namespace

std::pair<int, int> requestedWindowSize(const std::string& videoMode) {
    // The first piece before an "x" is the width; every later piece sets the height.
    int width = 0, height = 0;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const std::size_t x = videoMode.find('x', start);
        // atoi skips leading blanks and stops at the first character that is not a digit, so the
        // blanks around the "x" do no harm. "1280 x 720" is cut into "1280 " and " 720", giving
        // 1280 and 720. A piece without a number gives 0.
        const int value = std::atoi(videoMode.substr(start, x == std::string::npos ? x : x - start).c_str());
        (first ? width : height) = value;
        if (x == std::string::npos) break;
        start = x + 1;
    }
    return {width, height};
}

// Chooses between the requested size and the largest listed mode. Only a plain window ("No"
// without borderless) or full screen ("Yes") is fitted; a borderless window, or any other value of
// fullscreen, gets its request back unchanged.
std::pair<int, int> fitWindowToModes(int width, int height, const std::vector<std::string>& modes,
                                     const std::string& fullscreen, bool borderless) {
    if (!((fullscreen == "No" && !borderless) || fullscreen == "Yes")) return {width, height};
    int largestW = 0, largestH = 0;
    bool wider = false, taller = false, sameW = false, sameH = false;
    for (std::string mode : modes) {
        // A refresh rate after "@" is cut off first, so that only the width and height are read.
        const std::size_t at = mode.find('@');
        if (at != std::string::npos) mode = mode.substr(0, at);
        const std::size_t x = mode.find('x');
        const int mw = std::atoi(mode.substr(0, x).c_str());
        // The height is read two characters after the "x", which steps over the blank that follows
        // it: in "1920 x 1080" the "x" is at 5 and the number begins at 7. A mode without an "x",
        // or one that ends right after it, counts as height 0.
        const int mh = x != std::string::npos && x + 2 <= mode.size() ? std::atoi(mode.c_str() + x + 2) : 0;
        // Both sides must grow for a mode to become the largest, so the result is a listed pair
        // and not a width from one mode joined to a height from another.
        if (mw > largestW && mh > largestH) largestW = mw, largestH = mh;
        wider |= mw > width;
        taller |= mh > height;
        sameW |= mw == width;
        sameH |= mh == height;
    }
    // A display that lists no readable mode leaves the request as it is: a window of 0 by 0
    // cannot be made.
    if (largestW <= 0 || largestH <= 0) return {width, height};
    // A request stands only when some mode is wider and some mode is taller. With 1920 x 1080 as
    // the largest mode, a 1280 x 720 window is kept, while a 1920 x 1080 request becomes the
    // largest mode, which is the same size. Full screen also needs its width and its height to
    // occur in the list, so 1300 x 720 becomes 1920 x 1080 when no mode is 1300 wide.
    if (!(wider && taller) || (fullscreen == "Yes" && !(sameW && sameH))) return {largestW, largestH};
    return {width, height};
}

// Derives the browser texture sizes from the viewport (w, h) and the requested window. For 1920 x
// 1080 in both, without powerOfTwo, news is 512 x 512, chat is 1080 x 540 and reports are 1024 x
// 1024. With powerOfTwo, news stays 512 x 256 and chat 512 x 512.
BrowserSizes chooseBrowserSizes(int w, int h, int requestedWidth, int requestedHeight, bool powerOfTwo,
                                bool smallReports) {
    BrowserSizes b;
    b.smallReports = smallReports;
    b.newsWidth = 512;
    b.newsHeight = 256;
    if (!powerOfTwo && h > 1024) {
        b.newsHeight = 512;
        if (h > 1324) b.newsWidth = 1024;
    }
    b.chatWidth = b.chatHeight = 512;
    if (!powerOfTwo && h / 2 > 512) {
        b.chatHeight = static_cast<int>(h * 0.5);
        // The chat page becomes twice as wide as it is high only if the requested window is wider
        // than that; otherwise it keeps its width of 512.
        if (requestedWidth > 2 * b.chatHeight) b.chatWidth = 2 * b.chatHeight;
    }
    if (!powerOfTwo) {
        struct Row {
            bool match;
            int width, height;
        };
        // The first matching row wins, so the order matters: a viewport of 2560 x 2100 meets the
        // later conditions as well, and moving a later row up would give it smaller pages.
        const Row rows[] = {
            {h > 2048 && w > 2050, 2048, 2048}, {h - 150 > 1200 && w > 1200, 1200, 1200},
            {h > 1075 && w > 1200, 1024, 1024}, {h > 1000 && w > 1500, 1024, 880},
            {h > 950 && w > 1292, 1280, 760},
        };
        // These sizes hold when no row matches, as at 1366 x 768. In that case smallReports keeps
        // the value the caller passed in; a matching row clears it.
        b.reportWidth = 992;
        b.reportHeight = 602;
        for (const Row& r : rows)
            if (r.match) {
                b.reportWidth = r.width;
                b.reportHeight = r.height;
                b.smallReports = false;
                break;
            }
    } else {
        b.reportWidth = 1024;
        bool big = requestedHeight > 1049 && h > 1049 && w > 1185;
        b.reportHeight = big ? 1024 : 512;
        // Here the caller's smallReports is overwritten either way: it is false for pages 1024
        // high and true for pages 512 high.
        b.smallReports = !big;
    }
    return b;
}

// Runs once the object exists and before any screen is entered. Later steps use what earlier ones
// set up: options before the render system, that before the window, and the window before input,
// textures and browser sizes.
void OF::startUp(const std::string& appName) {
    // First the player's folders: the browser library keeps local pages to the Sites folder
    // and refuses every one while that folder does not exist.
    userFolder = "./Veltrano/";
    createUserFolders(userFolder);
    startBrowserLibrary();

    userFoldersWritable = checkUserFoldersWritable(userFolder);
    workingFolder = os::currentFolder();
    settings.renderSystem = 1;

    // Opened before the engine's log exists, so that the first lines forwarded from the engine
    // have a file to go to.
    LogFile::open(userFolder);
    // The log manager is made before the Root, which then uses it instead of creating its own. The
    // last argument of createLog suppresses the engine's own log file; its lines reach the program
    // log through the listener.
    logManager_ = new Ogre::LogManager();
    Ogre::Log* engineLog = logManager_->createLog("Ogre.log", true, false, true);
    // The engine's log keeps only a plain pointer to the listener, so this member must live as
    // long as that log does.
    logForward_ = std::make_unique<LogForward>();
    engineLog->addListener(logForward_.get());
    logMessage(fmt::format("Veltrano Version {0} {1} ", getVersionString(), os::systemVersionText()));
    // A player's folder made anew (or emptied) gets the lists and page templates it ships with.
    for (const std::string& file : layDownShippedFiles(kShippedPlayerFolder, userFolder))
        logMessage("Laid down the shipped " + file);

    root = new Ogre::Root("./configure/plugins.cfg", "ogre.cfg", "");
    // No background loading is used; without worker threads the root cannot hang
    // joining an idle worker when it shuts down.
    if (auto* queue = dynamic_cast<Ogre::DefaultWorkQueueBase*>(root->getWorkQueue())) queue->setWorkerThreadCount(0);
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(userFolder + "Settings", "FileSystem", "General");
    groups.addResourceLocation("./localization", "FileSystem", "General");

    videoConfig_ = std::make_unique<VideoConfig>(resources(), userFolder + "Settings/VideoConfig.xml");
    VideoOptions options;
    int error = 0;
    getoptions(options, error);
    // When the options cannot be read, options and settings both fall back to defaults together,
    // and the language follows the default options, since the word files below are chosen by it.
    if (error > 0) {
        applyDefaultOptions(options);
        applyDefaultSettings(settings);
        language = options.language;
    }
    readWebPages(resources(), webPages);
    setupRenderSystem(options);
    createWindow(appName, options);

    words.loadMain(resources(), language);
    words.loadLanguageList(resources());
    setBrowserMissingPage();
    setupInput();

    // Applies to textures created from here on, so it comes before the resources are set up. It
    // also needs the window, because the texture manager exists only once the render system has
    // one.
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(0);
    addConfiguredResources();
    // The mod comes after the program's own resources. loadModFile may itself switch modActive
    // off, so later code must read the setting again.
    if (settings.modActive) loadModFile();
    else mod.modName = "Default";

    timer = new Ogre::Timer();
    timer->reset();
    highlightPulseTime = timer->getMilliseconds();
    highlightPulseCounter = 0;
    startGUI();

    // The material lists are fetched after addConfiguredResources, which has the engine parse the
    // material scripts.
    paintMaterials = getPaintMaterials();
    glassMaterials = getGlassMaterials();
    interiorMaterials = getInteriorMaterials();
    metalMaterials = getMetalMaterials();
    if (settings.shaders) setupShaderGenerator();
    // The tutorial system takes its copy of the words before the supplements are read.
    if (!tutorial) tutorial = std::make_unique<TutorialSystem>();
    updateTutorialLocalization();

    words.loadReviews(resources(), language);
    words.loadMapNews(resources(), language);
    loaddyk();
    if (settings.guiScale == 1.0f) loadcustomgui();
    fillrandomnewsarticles();
    loadNounList();
    getvolume();
    loadsounds();
    currentTrack = 1;
    loadPredesignedCars("PreDesignedCars.xml");
    loadplayerlogos();

    chooseBrowserWindows();
    loadReportTemplates();
    loadMapList();
}

void OF::setupRenderSystem(const VideoOptions& o) {
    if (settings.renderSystem != 1)
        logMessage("The Direct3D 9 render system is not available here; using OpenGL instead");
    settings.renderSystem = 1;
    root->loadPlugin(pluginFolder("./configure/plugins.cfg") + "RenderSystem_GL");
    for (Ogre::RenderSystem* rs : root->getAvailableRenderers()) {
        logMessage(rs->getName());
        // Each renderer is taken in turn until OpenGL is found. If none has that name, the last
        // one listed stays chosen; only when there is none at all does the start-up throw.
        renderSystem = rs;
        if (rs->getName() == kOpenGLName) break;
    }
    if (!renderSystem) throw std::runtime_error("No render system is available");
    root->setRenderSystem(renderSystem);
    // Each option is set on its own, so one that the driver or platform refuses is logged and the
    // others still apply.
    auto set = [this](const char* key, const std::string& value) {
        try {
            renderSystem->setConfigOption(key, value);
        } catch (const Ogre::Exception& e) {
            logMessage(std::string("Render option ") + key + " refused: " + e.getDescription());
        }
    };
    set("Colour Depth", o.colourDepth);
    set("FSAA", o.fsaa);
    set("Full Screen", o.fullscreen);
    set("RTT Preferred Mode", "FBO");
    set("VSync", o.vsync);
    set("Video Mode", o.videoMode);
    renderSystem->validateConfigOptions();
}

void OF::createWindow(const std::string& appName, const VideoOptions& o) {
    std::tie(windowWidth, windowHeight) = requestedWindowSize(o.videoMode);
    const bool fullscreen = o.fullscreen == "Yes";
    // Fit the request into the display's modes.
    const auto& opts = renderSystem->getConfigOptions();
    auto modes = opts.find("Video Mode");
    std::tie(windowWidth, windowHeight) =
        fitWindowToModes(windowWidth, windowHeight,
                         modes != opts.end() ? modes->second.possibleValues : std::vector<std::string>(),
                         o.fullscreen, settings.borderless);
    // The overlay system registers its script loaders when it is made, so it must exist after the
    // Root but before addConfiguredResources initialises the resource groups.
    overlaySystem = new Ogre::OverlaySystem();
    // The false stops the engine from opening a window of its own; the next call makes it with the
    // fitted size.
    root->initialise(false, appName);
    Ogre::NameValuePairList params;
    params["monitorIndex"] = "0";
    renderWindow = root->createRenderWindow(appName, static_cast<unsigned>(windowWidth),
                                            static_cast<unsigned>(windowHeight), fullscreen, &params);
    // The viewport fills the window and starts without a camera. A screen puts its own camera here
    // when it enters and takes it away when it exits.
    viewport = renderWindow->addViewport(nullptr, 0, 0, 0, 1, 1);
    viewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
}

void OF::setupInput() {
    std::size_t handle = 0;
    // The engine writes the native window handle into this integer, and the input library expects
    // it as decimal text.
    renderWindow->getCustomAttribute("WINDOW", &handle);
    OIS::ParamList params;
    params.insert({"WINDOW", std::to_string(handle)});
    // Input never grabs the pointer or keyboard: the player may leave the window.
    params.insert({"x11_mouse_grab", "false"});
    params.insert({"x11_keyboard_grab", "false"});
    // The input library hides the system pointer by default; with the hardware cursor on, that
    // pointer is the one the player sees.
    if (settings.hardMouse) params.insert({"x11_mouse_hide", "false"});
    try {
        inputManager = OIS::InputManager::createInputSystem(params);
        // The true asks for buffered input, without which the event callbacks set below would not
        // be called.
        keyboard = static_cast<OIS::Keyboard*>(inputManager->createInputObject(OIS::OISKeyboard, true));
        mouse = static_cast<OIS::Mouse*>(inputManager->createInputObject(OIS::OISMouse, true));
        const OIS::MouseState& ms = mouse->getMouseState();
        // The mouse state's width and height limit the absolute pointer position, so they must
        // equal the window's size or the pointer could not reach all of it.
        ms.width = static_cast<int>(renderWindow->getWidth());
        ms.height = static_cast<int>(renderWindow->getHeight());
        keyboard->setEventCallback(this);
        mouse->setEventCallback(this);
    } catch (const OIS::Exception& e) {
        // An input failure is logged and the start-up goes on.
        logMessage(std::string("Error: ") + e.eText);
    }
}

void OF::addConfiguredResources() {
    Ogre::ConfigFile cfg;
    // Each section of the file is a resource group, each key a location type and each value a
    // folder or archive under ./media/. "FileSystem=models" in section "Cars" adds ./media/models
    // to the group Cars.
    cfg.load("./configure/resources.cfg", "\t:=", true);
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const auto& [section, entries] : cfg.getSettingsBySection())
        for (const auto& [type, location] : entries)
            groups.addResourceLocation("./media/" + location, type, section);
    groups.initialiseAllResourceGroups();
}

void OF::chooseBrowserWindows() {
    renderWindow->setActive(true);
    // Sizes are measured from the viewport, since the window system may have given a window other
    // than the one requested; the requested size is passed along separately.
    const int h = viewport->getActualHeight();
    const int w = viewport->getActualWidth();
    browserSizes = chooseBrowserSizes(w, h, windowWidth, windowHeight, settings.powerOfTwo, browserSizes.smallReports);
    logMessage("resY: " + std::to_string(windowHeight) + " Viewport Height: " + std::to_string(h));
    if (!settings.powerOfTwo)
        logMessage("browserSize_Height: " + std::to_string(browserSizes.reportHeight) +
                   " browserSize_Width: " + std::to_string(browserSizes.reportWidth));
    createBrowsers();
}

void OF::loadModFile() {
    // The leading "::" selects the free function; without it the name would mean this method.
    ModFileResult result = ::loadModFile(settings.modFolder, mod);
    if (!result.active) {
        settings.modActive = false;
        settings.modName = "Default";
        return;
    }
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    try {
        for (const auto& [path, type] : result.locations) groups.addResourceLocation(path, type, "Mod");
        // The other groups were initialised in addConfiguredResources, before these locations
        // existed, so the Mod group needs its own call to have its scripts parsed.
        groups.initialiseResourceGroup("Mod");
    } catch (const Ogre::Exception& e) {
        logMessage("Mod resources could not be added, mod switched off: " + e.getDescription());
        settings.modActive = false;
        settings.modName = mod.modName = "Default";
    }
}
