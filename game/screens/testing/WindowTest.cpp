/*
 * Sets up a run folder, starts the framework in it and feeds pointer and key events to whichever
 * screen is listening. The folder step changes the working directory, so it comes before the start
 * and before relative paths are used. Input goes two ways: straight to the host's listener as OIS
 * events, or through the X display and one capture. Teardown undoes the start in reverse and may
 * be called repeatedly.
 */
#include "screens/testing/WindowTest.h"

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "base/Log.h"
#include "core/MapInfo.h"
#include "gui/Sheet.h"
#include "gui/Widget.h"

// Last: its macros (None, Status) clash with names in the headers above.
#include <X11/Xlib.h>

namespace fs = std::filesystem;

namespace scripted {

const MapInfo* chooseDefaultWorld(FrameworkGameServices& services) {
    // A missing world returns before either selection, so the services and the mod are left as
    // they were.
    const MapInfo* map = services.findMap("VeltranoWorld");
    if (!map) return nullptr;
    services.selectMap(map);
    services.mod().chooseMap("VeltranoWorld");
    return map;
}

::testing::AssertionResult foundCompany(FrameworkGameServices& services, GameData& data, Founding founding) {
    const MapInfo* map = chooseDefaultWorld(services);
    if (!map) return ::testing::AssertionFailure() << "the default world is missing";
    if (!data.createDB(founding.save, founding.year, 1, founding.options, true))
        return ::testing::AssertionFailure() << "the save " << founding.save << " was not made";
    const long long hq = data.readInt64(founding.hqQuery, {}, 1);
    // The first key of the starting options is passed, or an empty string when there are none,
    // since begin() of an empty map may not be dereferenced.
    if (!data.playercreation(founding.player, founding.company, founding.logo, static_cast<int>(hq),
                             map->AIStartingOptions.empty() ? std::string() : map->AIStartingOptions.begin()->first))
        return ::testing::AssertionFailure() << founding.company << " was not founded";
    data.newGameSetup = false;
    return ::testing::AssertionSuccess();
}

bool enterRunFolder(const fs::path& testFolder, const std::string& name) {
    const fs::path run = testFolder / name;
    // A rerun under the same name starts empty. Links left by the last run are removed themselves;
    // the folders they point to stay.
    fs::remove_all(run);
    fs::create_directories(run);
    for (const char* shared : {"configure", "localization", "media"})
        fs::create_directory_symlink(fs::path(VT_BIN_DIR_PATH) / shared, run / shared);
    // Copied rather than linked, because the settings below it are written for each run and must
    // not reach the source folder.
    fs::copy(fs::path(VT_SOURCE_DIR_PATH) / "content" / "Veltrano", run / "Veltrano", fs::copy_options::recursive);
    // The pages the build places there: the one for remote pages without a network, the help
    // menu's video page, the page scripts and the report charts.
    const fs::path sites = fs::path(VT_BIN_DIR_PATH) / "Veltrano" / "Sites";
    fs::create_directories(run / "Veltrano" / "Sites");
    for (const char* page : {"offline.html", "VideoTutorials.html", "js", "_charts"})
        if (fs::exists(sites / page)) fs::copy(sites / page, run / "Veltrano" / "Sites" / page, fs::copy_options::recursive);
    // From here relative paths resolve inside the run folder, which the settings paths below and
    // in the sized overload rely on.
    if (chdir(run.c_str()) != 0) return false;
    // The language was chosen on an earlier start.
    std::ofstream(fs::path("Veltrano") / "Settings" / "localSelected") << "English";
    return true;
}

bool isMissingLayoutsLine(const std::string& line) {
    return line.find("Exception Occured Could Find CustomGUISize.xml") != std::string::npos;
}

void expectPictures(const fs::path& folder, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const fs::path p = folder / file;
        // A missing file counts as 0 bytes, so it fails the expectation under its name, where
        // file_size alone would throw.
        EXPECT_GT(fs::exists(p) ? fs::file_size(p) : 0u, 1000u) << file;
    }
}

// Runs the teardown even when a failed assertion ended the test body early.
WindowTest::~WindowTest() { stopFramework(); }

bool enterRunFolder(const fs::path& testFolder, const std::string& name, int width, int height) {
    if (!enterRunFolder(testFolder, name)) return false;
    const fs::path config = fs::path("Veltrano") / "Settings" / "VideoConfig.xml";
    std::stringstream text;
    text << std::ifstream(config).rdbuf();
    const std::string mode = std::to_string(width) + " x " + std::to_string(height) + " @ 32-bit colour";
    // The whole file is in the text stream before this opens and truncates it. 1280 and 720 give
    // "1280 x 720 @ 32-bit colour"; without a VideoRes element the text goes back unchanged.
    std::ofstream(config) << std::regex_replace(text.str(), std::regex("<VideoRes>[^<]*</VideoRes>"),
                                                "<VideoRes>" + mode + "</VideoRes>");
    return true;
}

void WindowTest::startFramework(const std::string& title, const std::function<void()>& beforeStart) {
    of = new OF();
    services = std::make_unique<FrameworkGameServices>(*of);
    data = new GameData(services.get());
    if (beforeStart) beforeStart();
    // The framework gets a pointer to the generator inside the game data, so the data must exist
    // before the start-up.
    of->setGameRandom(&data->random());
    of->startUp(title);
}

void WindowTest::stopScreens() {
    if (!manager) return;
    manager->exitAll();
    manager.reset();
}

void WindowTest::stopFramework() {
    stopScreens();
    if (!of) return;
    of->shutdownGUI();
    // The data goes before the framework object, because it was built on services that refer to
    // that object. The null pointer set afterwards makes a second call return early.
    delete data;
    data = nullptr;
    delete of;
    of = nullptr;
    LogFile::close();
}

void WindowTest::moveTo(float x, float y) {
    // The event only refers to its state: the state must outlive it.
    const OIS::MouseState state = pointerAt(x, y);
    OIS::MouseEvent e(nullptr, state);
    host->listener->mouseMoved(e);
}

void WindowTest::clickAt(float x, float y, OIS::MouseButtonID button) {
    // The event only refers to its state: the state must outlive it.
    const OIS::MouseState state = pointerAt(x, y);
    OIS::MouseEvent e(nullptr, state);
    // The listener is looked up again for each event: if the press brings another screen on top,
    // the release goes to that one.
    host->listener->mouseMoved(e);
    host->listener->mousePressed(e, button);
    host->listener->mouseReleased(e, button);
}

bool WindowTest::click(gui::Sheet* sheet, const std::string& name) {
    float x = 0, y = 0;
    if (!widgetCentre(sheet, name, x, y, reportMissing)) return false;
    clickAt(x, y);
    return true;
}

void WindowTest::pointerOnDisplay(float x, float y, bool press, bool release) {
    Display* display = nullptr;
    ::Window window = 0;
    of->renderWindow->getCustomAttribute("XDISPLAY", &display);
    of->renderWindow->getCustomAttribute("WINDOW", &window);
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    // The target is the render window, so the point counts from its top left corner, not the
    // display's.
    XWarpPointer(display, 0, window, 0, 0, 0, 0, px, py);
    auto button = [&](int type) {
        XEvent e{};
        e.xbutton.type = type;
        e.xbutton.display = display;
        e.xbutton.window = window;
        e.xbutton.root = DefaultRootWindow(display);
        e.xbutton.x = px;
        e.xbutton.y = py;
        e.xbutton.button = Button1;
        // X reports the buttons held just before the event: none for a press, the left one for its
        // release.
        e.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        e.xbutton.same_screen = True;
        XSendEvent(display, window, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
    };
    if (press) button(ButtonPress);
    if (release) button(ButtonRelease);
    // Waits until the server has handled the warp and the sent events, so that the capture below
    // can find them.
    XSync(display, False);
    // The qualified name calls the base class's capture directly, past any override in the host's
    // own class.
    host->EngineFrameHost::captureInput();
}

bool WindowTest::pressOnDisplay(gui::Sheet* sheet, const std::string& name) {
    float x = 0, y = 0;
    if (!widgetCentre(sheet, name, x, y, reportMissing)) return false;
    pointerOnDisplay(x, y, true, true);
    return true;
}

void WindowTest::pressKey(OIS::KeyCode key) {
    // The event carries the key code with character 0, so it suits control keys; text goes through
    // type().
    OIS::KeyEvent e(nullptr, key, 0);
    host->listener->keyPressed(e);
    host->listener->keyReleased(e);
}

bool WindowTest::visible(gui::Sheet* sheet, const std::string& name) const {
    gui::Widget* w = sheet ? sheet->findWidget(name, reportMissing) : nullptr;
    return w && (lookInTree ? w->isVisibleInTree() : w->getVisible());
}

// Tries the scene nodes named "1" to "400" in ascending order and returns the first that fits.
// With an empty result, x and y may still hold the point of the last city tried.
std::string WindowTest::cityInView(const char* sceneName, float& x, float& y,
                                   const std::function<bool(const std::string&)>& ok) {
    Ogre::SceneManager* scene = Ogre::Root::getSingleton().getSceneManager(sceneName);
    Ogre::Camera* camera = scene->getCamera("Camera");
    const float w = static_cast<float>(OF::getSingletonPtr()->viewport->getActualWidth());
    const float h = static_cast<float>(OF::getSingletonPtr()->viewport->getActualHeight());
    for (int city = 1; city <= 400; ++city) {
        const std::string name = std::to_string(city);
        if (!scene->hasSceneNode(name) || (ok && !ok(name))) continue;
        // Ogre divides by w when a Matrix4 multiplies a Vector3, so p is in the range -1 to 1 for
        // points on the screen.
        Ogre::Vector3 p = camera->getProjectionMatrix() *
                          (camera->getViewMatrix(true) * scene->getSceneNode(name)->_getDerivedPosition());
        x = (p.x + 1) / 2 * w;
        // Screen y grows downwards, hence the flipped sign. In a 1280 by 720 viewport p (0, 0.5)
        // becomes (640, 180) and is accepted, while p (0.5, 0) becomes (960, 360) and is too far
        // right.
        y = (1 - p.y) / 2 * h;
        // These bounds are fixed pixels and do not scale with the viewport, so another window size
        // shifts which part of the map counts.
        if (x > 400 && x < 880 && y > 120 && y < 540) return name;
    }
    return std::string();
}

}  // namespace scripted
