// A browser window with a real page: frames reach its texture, GUI input reaches the
// page only while the pointer is over the image, and the zoom and address rules hold.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <unistd.h>
#include <vector>

#include "base/Log.h"
#include "render/BrowserApp.h"
#include "browser/BrowserLibrary.h"
#include "browser/LocalFileRules.h"
#include "render/BrowserInputRules.h"
#include "render/BrowserWindow.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the engine's texture and keeps the last frame in memory, four bytes to a pixel and
// rows without padding, so tests can look at what the page painted.
class MemoryTexture : public BrowserTexture {
public:
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0, frames = 0;
    std::string material, texture;
    void create(const std::string& m, const std::string& t, int w, int h, bool) override {
        material = m, texture = t;
        resize(w, h);
    }
    void resize(int w, int h) override {
        width = w, height = h;
        // Resizing clears the old picture, so pixels found later come from a frame written after
        // the resize.
        pixels.assign(std::size_t(w) * h * 4, 0);
    }
    // Rows are copied one at a time because the source rows are stride bytes apart while the rows
    // here are width * 4 bytes apart. Width and height are cut to the smaller of frame and
    // texture, so a frame of another size stays inside the buffer.
    void writeFrame(const void* data, int w, int h, int stride) override {
        for (int row = 0; row < std::min(h, height); ++row)
            std::copy_n(static_cast<const std::uint8_t*>(data) + std::size_t(row) * stride,
                        std::size_t(std::min(w, width)) * 4, pixels.data() + std::size_t(row) * width * 4);
        ++frames;
    }
    // Counts pure red pixels, with x1 and y1 excluded. The bytes are in the order blue, green,
    // red, so red is p[2]; the fourth byte is ignored. The rectangle must lie inside the texture,
    // as it is not checked.
    int countRed(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = pixels.data() + (std::size_t(y) * width + x) * 4;
                n += p[2] == 255 && p[1] == 0 && p[0] == 0;
            }
        return n;
    }
};

class FakeImage : public BrowserImage {
public:
    std::string texture;
    bool visible = true;
    int redraws = 0;
    float w = 800, h = 600;
    void setTexture(const std::string& name) override { texture = name; }
    bool isVisible() const override { return visible; }
    void redraw() override { ++redraws; }
    float width() const override { return w; }
    float height() const override { return h; }
    // Together with the texture position this puts image pixel 0,0 at screen position 110,70. The
    // fixture's at() adds the same offset, so the two must change together.
    GuiPoint windowScreenPosition() const override { return {100, 50}; }
    GuiPoint texturePosition() const override { return {10, 20}; }
};

// Knows a single image; for any other name findImage returns null, which is how a test gets a
// failed attach. Bindings are recorded as "window/image".
class FakeSheet : public BrowserSheet {
public:
    FakeImage image;
    std::vector<std::string> bound;
    BrowserImage* findImage(const std::string& name) override {
        return name == "Image_WebBrowser_ReportsA" ? &image : nullptr;
    }
    void bindBrowserEvents(const std::string& window, const std::string& img, BrowserWindow&) override {
        bound.push_back(window + "/" + img);
    }
};

// The browser's work is driven from this thread, so waiting means running its message loop. The
// condition is tested after each round of work, and false means the time ran out. A condition that
// is never true simply runs the loop for the given time.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        browser::doMessageLoopWork();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Turns the callback's answer into a return value by running the loop until it arrives; a script
// that fails gives "error". Inside a pumpUntil condition this starts a loop of its own, so the
// outer time limit is only looked at after it returns.
std::string evaluate(browser::Browser& page, const std::string& code) {
    bool finished = false;
    std::string value;
    page.EvaluateJavaScript(code, [&](bool ok, const std::string& result) {
        value = ok ? result : "error";
        finished = true;
    });
    pumpUntil([&] { return finished; });
    return value;
}

class BrowserWindowTest : public ::testing::Test {
protected:
    fs::path sites;
    std::vector<std::string> log;
    MemoryTexture* texture = nullptr;
    FakeSheet sheet;
    std::unique_ptr<BrowserWindow> window;

    void SetUp() override {
        // The process id in the folder name keeps test programs running at the same time out of
        // each other's files.
        sites = fs::temp_directory_path() / ("vt-window-" + std::to_string(::getpid()));
        fs::create_directories(sites);
        fs::copy(fs::path(std::getenv("VT_BIN_DIR")) / "Veltrano/Sites/js", sites / "js",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // One page is stored under three names because the zoom rules look at the address, not the
        // content: "magazine.html" falls under the wide-page rule, the other two do not.
        for (const char* name : {"report.html", "magazine.html", "other.html"})
            fs::copy_file(fs::path(VT_BROWSER_FIXTURES) / "report.html", sites / name,
                          fs::copy_options::overwrite_existing);
        // Set before the browser starts, so messages from its start and from making the window are
        // caught too.
        setLogSink([this](const std::string& line) { log.push_back(line); });
        browser::Settings settings;
        settings.localFilesRoot = sites.string();
        ASSERT_TRUE(browser::initialize({}, settings, browser::makeRef<browserApp>()));
    }
    void TearDown() override {
        // The window goes first because it holds a page of the browser library. The log sink
        // writes into this fixture, so it stays until the shutdown is over and is removed before
        // the fixture dies.
        window.reset();
        browser::shutdown();
        setLogSink(nullptr);
        fs::remove_all(sites);
    }
    void make(int width, float scale, const std::string& page) {
        auto memory = std::make_unique<MemoryTexture>();
        // Taken before ownership moves to the window. The pointer is valid only while that window
        // exists.
        texture = memory.get();
        window = std::make_unique<BrowserWindow>("WebBrowserReportsA", width, 600, scale,
                                                 std::move(memory), address(page));
        ASSERT_TRUE(window->page());
        // The page sets window.ready itself, so the tests start only once its scripts have run.
        ASSERT_TRUE(pumpUntil([&] { return evaluate(*window->page(), "String(window.ready === true)") == "true"; }));
    }
    std::string address(const std::string& name) { return browser::folderAddress(sites.string()) + name; }
    // Screen position of an image pixel (window at 100,50; image at 10,20 inside it).
    BrowserMouseArgs at(float x, float y, float wheel = 0) { return {x + 110, y + 70, wheel}; }
};

TEST_F(BrowserWindowTest, PageReachesTheTextureAndGuiInputReachesThePage) {
    make(800, 1.0f, "report.html");
    EXPECT_EQ(texture->texture, "WebBrowserReportsA_texture");
    EXPECT_EQ(texture->material, "WebBrowserReportsA");
    // Painting happens some time after loading, so this waits until more than 2000 of the region's
    // 80000 pixels are pure red.
    ASSERT_TRUE(pumpUntil([&] { return texture->countRed(0, 0, 400, 200) > 2000; })) << "chart not in texture";
    EXPECT_NE(std::find(log.begin(), log.end(), "JSDialoged!"), log.end());

    window->attach(&sheet, "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA", "file:///s/Game/");
    EXPECT_EQ(sheet.image.texture, "WebBrowserReportsA_texture");
    EXPECT_EQ(sheet.bound, std::vector<std::string>{"Window_WebBrowser_ReportsA/Image_WebBrowser_ReportsA"});
    // The error page is the folder given to attach with "error.html" added.
    EXPECT_EQ(window->errorPage(), "file:///s/Game/error.html");

    // Before the pointer enters, nothing reaches the page.
    window->mouseDown(at(100, 310));
    window->mouseUp(at(100, 310));
    window->keyDown({29, 0});
    // The ignored key must not even change the window's own Ctrl state, or a later key would be
    // taken for a shortcut.
    EXPECT_FALSE(window->isControlHeld());

    window->focusGained();
    window->mouseMove(at(100, 310));
    window->mouseDown(at(100, 310));
    window->mouseUp(at(100, 310));
    EXPECT_GT(sheet.image.redraws, 0);
    // At scale 1 page pixels equal image pixels, so the click arrives as 100,310. That it is the
    // only entry also shows that the click made before the pointer entered was dropped.
    ASSERT_TRUE(pumpUntil([&] { return evaluate(*window->page(), "window.clicks.join(';')") == "100,310"; }));
    for (unsigned c : {'o', 'k', 'x'}) {
        window->keyDown({30, c});
        window->keyUp({30, c});
    }
    // This is Backspace, which removes the "x" again and leaves "ok". It goes to the page as a raw
    // key, not as a character.
    window->keyDown({14, 8});
    window->keyUp({14, 8});
    ASSERT_TRUE(pumpUntil([&] { return evaluate(*window->page(), "$('#typed').val()") == "ok"; }));
    // The change of -240 is halved to -120, and a negative value scrolls down.
    window->mouseWheel(at(300, 300, -240));
    ASSERT_TRUE(pumpUntil([&] { return evaluate(*window->page(), "String(window.scrollY > 0)") == "true"; }));

    window->focusLost();
    window->mouseDown(at(50, 50));
    // Runs the loop for 200 ms so that a click wrongly sent after focus was lost would have time
    // to arrive before the check.
    pumpUntil([] { return false; }, 200);
    EXPECT_EQ(evaluate(*window->page(), "window.clicks.join(';')"), "100,310");
}

TEST_F(BrowserWindowTest, ZoomRulesAndTheRememberedAddress) {
    make(1024, 2.0f, "report.html");
    const double scaleLevel = zoomLevelForGuiScale(2.0f);
    EXPECT_DOUBLE_EQ(window->page()->GetZoomLevel(), scaleLevel);

    window->loadURL(address("magazine.html"));
    // The view is 1024 wide, below 1600, so this page is set to exactly 0.0. The rule is applied
    // after the load, hence the wait.
    ASSERT_TRUE(pumpUntil([&] { return window->page()->GetZoomLevel() == 0.0; }));
    window->focusGained();
    window->keyDown({29, 0});
    // With Ctrl held, "=" brings the zoom back to the GUI scale's level, even on a page that the
    // load rule had put at 0.
    window->keyDown({13, '='});
    EXPECT_DOUBLE_EQ(window->page()->GetZoomLevel(), scaleLevel);
    // Ctrl with "-" does not take the zoom below the GUI scale's level.
    window->keyDown({12, '-'});
    EXPECT_DOUBLE_EQ(window->page()->GetZoomLevel(), scaleLevel);

    // A page reached by a link does not change the remembered address.
    window->page()->ExecuteJavaScript("location.href = 'other.html';");
    ASSERT_TRUE(pumpUntil([&] { return window->page()->GetURL() == address("other.html"); }));
    EXPECT_EQ(window->getURL(), address("magazine.html"));
    // Argument 1 asks for a page to go back to and 2 for one to go forward to. Forward becomes
    // possible only after goBack has left an entry ahead.
    EXPECT_TRUE(window->canNavigate(1));
    EXPECT_FALSE(window->canNavigate(2));
    window->goBack();
    ASSERT_TRUE(pumpUntil([&] { return window->canNavigate(2); }));
}

TEST_F(BrowserWindowTest, ResizeFollowsTheImageButTheWidePageRuleKeepsTheFirstWidth) {
    make(1024, 2.0f, "report.html");
    window->attach(&sheet, "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA", "");
    // The fractions are dropped, not rounded: 1700.7 becomes 1700 and 640.2 becomes 640.
    sheet.image.w = 1700.7f;
    sheet.image.h = 640.2f;
    window->resizeToWidget();
    EXPECT_EQ(window->width(), 1700);
    EXPECT_EQ(texture->width, 1700);
    EXPECT_EQ(texture->height, 640);
    // The page lays out at the new width (in page pixels, magnified by the zoom).
    const std::string viewWidth = "String(Math.round(window.innerWidth * Math.pow(1.2, " +
                                  std::to_string(zoomLevelForGuiScale(2.0f)) + ")))";
    ASSERT_TRUE(pumpUntil([&] { return evaluate(*window->page(), viewWidth) == "1700"; }));
    // The window is now 1700 wide, which would earn the GUI scale's level. The zoom still drops to
    // 0 because the rule uses the 1024 the window was made with.
    window->loadURL(address("magazine.html"));
    ASSERT_TRUE(pumpUntil([&] { return window->page()->GetZoomLevel() == 0.0; }));
    // After detach a redraw no longer reaches the sheet's image, so its counter must stand still.
    window->detach();
    window->redraw();
    int redraws = sheet.image.redraws;
    window->redraw();
    EXPECT_EQ(sheet.image.redraws, redraws);
}

TEST_F(BrowserWindowTest, APageThatCannotBeLoadedShowsTheErrorPageOfTheFolderGivenAtAttach) {
    // The unnamed stream closes at the end of this statement, so the file is complete before any
    // page is loaded.
    std::ofstream(sites / "error.html") << "<html><body><p id=\"errorpage\">Not available</p></body></html>";
    make(800, 1.0f, "report.html");
    window->attach(&sheet, "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA",
                   browser::folderAddress(sites.string()));
    const std::string showsErrorPage = "String(document.getElementById('errorpage') !== null)";
    // The first page is missing from a folder that exists; for the second the folder itself is
    // missing as well.
    for (const char* page : {"neverWritten.html", "Reports/salesReport.html"}) {
        SCOPED_TRACE(page);
        window->loadURL(address(page));
        EXPECT_TRUE(pumpUntil([&] { return evaluate(*window->page(), showsErrorPage) == "true"; }));
        // The window still names the page asked for.
        EXPECT_EQ(window->getURL(), address(page));
        // Loading a good page in between makes sure the next round cannot pass on the error page
        // left by this one.
        window->loadURL(address("report.html"));
        ASSERT_TRUE(pumpUntil([&] { return evaluate(*window->page(), "String(window.ready === true)") == "true"; }));
    }
}

TEST_F(BrowserWindowTest, AttachingToAMissingImageIsLoggedAndLeavesItDetached) {
    make(800, 1.0f, "report.html");
    window->attach(&sheet, "Window_WebBrowser_News", "Image_WebBrowser_News", "");
    // The sheet does not know this image, so attach gives up before binding events or setting an
    // error page.
    EXPECT_TRUE(sheet.bound.empty());
    EXPECT_TRUE(window->errorPage().empty());
    window->focusGained();
    window->mouseDown(at(1, 1));  // no image: no position, nothing sent, no crash
}

// When the browser library did not start, the game still starts: the window makes no browser, says
// so, and every operation the screens call on it does nothing.
TEST_F(BrowserWindowTest, AWindowWhoseBrowserWasNeverMadeIsLoggedAndDoesNothing) {
    // SetUp has already started the library, so it is stopped here to make browser creation fail.
    // TearDown calls shutdown once more, which therefore has to accept a second call.
    browser::shutdown();
    // Built by hand because make() insists on a page. The fixture's texture pointer stays null in
    // this test.
    window = std::make_unique<BrowserWindow>("WebBrowserReportsA", 800, 600, 1.0f, std::make_unique<MemoryTexture>(),
                                             address("report.html"));
    EXPECT_EQ(window->page(), nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "Browser WebBrowserReportsA could not be created"), log.end());
    window->attach(&sheet, "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA",
                   browser::folderAddress(sites.string()));
    // Attaching depends on the sheet and its image, not on a page, so the events are bound all the
    // same.
    EXPECT_EQ(sheet.bound, std::vector<std::string>{"Window_WebBrowser_ReportsA/Image_WebBrowser_ReportsA"});
    window->setZoomFromGuiScale();
    window->resizeToWidget();
    window->focusGained();
    window->loadURL(address("other.html"));
    // The address is remembered by the window itself, so it is known even with no page to ask.
    EXPECT_EQ(window->getURL(), address("other.html"));
    EXPECT_FALSE(window->canNavigate(1));
    EXPECT_FALSE(window->canNavigate(2));
    window->goBack();
    window->goForward();
    window->mouseMove(at(5, 5));
    window->mouseDown(at(5, 5));
    window->mouseUp(at(5, 5));
    window->mouseWheel(at(5, 5, 1));
    window->keyDown({30, 'a'});
    window->keyUp({30, 'a'});
    window->focusLost();
    window->redraw();
    // Destroying the window inside the test covers the destructor without a page; the reset in
    // TearDown then finds nothing to do.
    window.reset();
}

}  // namespace
