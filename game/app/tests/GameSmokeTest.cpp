// Starts the game from its folder under the test display, waits for the main menu with
// its sheet and its news browser, waits until the news window shows its page
// (drawn by the browser into its texture), has the game write a screenshot (Print
// Screen), asks it to quit the way a desktop session does (SIGTERM) and checks the
// start-up and shutdown lines of the log.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Other tests open and close windows on the same display meanwhile; a window that goes
// while it is being looked at is no reason to end this test's process.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

bool waitFor(const std::function<bool()>& condition, int seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return condition();
}

Window findWindow(Display* d, Window w, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        bool match = title == name;
        XFree(name);
        if (match) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = findWindow(d, children[i], title);
        if (children) XFree(children);
    }
    return found;
}

// Whether a box around the window's centre, which the news window's page covers, holds
// both light and dark pixels: text on a page, not a blank or still empty texture.
bool centreShowsPageText(Display* d, Window w) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a) || a.width < 400 || a.height < 300) return false;
    XImage* image = XGetImage(d, w, a.width / 2 - 200, a.height / 2 - 80, 400, 160, AllPlanes, ZPixmap);
    if (!image) return false;
    bool light = false, dark = false;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 400; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            light |= r > 180 && g > 180 && b > 180;
            dark |= r < 80 && g < 80 && b < 80;
        }
    XDestroyImage(image);
    return light && dark;
}

void sendKey(Display* d, Window w, KeySym sym, bool press) {
    XKeyEvent e{};
    e.type = press ? KeyPress : KeyRelease;
    e.display = d;
    e.window = w;
    e.root = DefaultRootWindow(d);
    e.keycode = XKeysymToKeycode(d, sym);
    e.same_screen = True;
    XSendEvent(d, w, True, press ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
    XFlush(d);
}

}  // namespace

TEST(GameSmoke, StartsReachesTheMainMenuRendersAndQuitsOnRequest) {
    const char* binDir = std::getenv("VT_BIN_DIR");
    ASSERT_NE(binDir, nullptr);
    Display* display = XOpenDisplay(nullptr);
    if (!display) GTEST_SKIP() << "no X display (run under xvfb-run)";
    XSetErrorHandler(ignoreXErrors);

    const fs::path bin(binDir);
    const fs::path log = bin / "Veltrano" / "Logfile.log";
    const fs::path shots = bin / "Veltrano" / "Screenshots";
    fs::remove_all(shots);
    // The language was chosen on an earlier start, so the news window is the one in front.
    fs::create_directories(bin / "Veltrano" / "Settings");
    std::ofstream(bin / "Veltrano" / "Settings" / "localSelected") << "English";

    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(binDir) != 0) _exit(3);
        execl("./veltrano", "./veltrano", static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);

    bool menu = waitFor([&] { return readFile(log).find("Entering MenuState...") != std::string::npos; }, 90);
    Window window = 0;
    waitFor([&] { return (window = findWindow(display, DefaultRootWindow(display), "Veltrano")) != 0; }, 30);
    EXPECT_TRUE(menu) << readFile(log);
    EXPECT_NE(window, 0u);

    // The menu attaches the news browser to its news window once the intro has run.
    EXPECT_TRUE(waitFor([&] { return readFile(log).find("sg mWidth: 512 mHeight: 256") != std::string::npos; }, 20))
        << "the news browser was not attached";

    if (window) {
        // Without a network the news page is the local offline page, drawn by the browser.
        EXPECT_TRUE(waitFor([&] { return centreShowsPageText(display, window); }, 30)) << "no page in the news window";
        // The game's own screenshot reads back what it rendered.
        bool shot = waitFor(
            [&] {
                sendKey(display, window, XK_Print, true);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                sendKey(display, window, XK_Print, false);
                return fs::exists(shots) && !fs::is_empty(shots);
            },
            30);
        EXPECT_TRUE(shot);
        if (shot) {
            const fs::path file = fs::directory_iterator(shots)->path();
            EXPECT_EQ(file.extension(), ".png");
            EXPECT_GT(fs::file_size(file), 100u);
            fs::copy_file(file, fs::current_path() / "GameSmoke_screenshot.png", fs::copy_options::overwrite_existing);
        }
    }
    kill(pid, SIGTERM);

    int status = 0;
    bool exited = waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 30);
    if (!exited) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    XCloseDisplay(display);
    EXPECT_TRUE(exited);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const std::string text = readFile(log);
    for (const char* line : {"Veltrano Version v2.0.0.0 HF1 64-Bit", "Veltrano initialized!", "Entering MenuState...",
                             "Main loop quit", "Shutdown OGRE..."})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The menu leaves quietly after the loop, then the game data goes, then the engine.
    EXPECT_EQ(text.find("Leaving MenuState..."), std::string::npos);
    EXPECT_LT(text.find("Shutdown OGRE..."), text.find("Attempting to Shutdown database"));
    EXPECT_LT(text.find("Attempting to Shutdown database"), text.find("*-*-* OGRE Shutdown"));
}
