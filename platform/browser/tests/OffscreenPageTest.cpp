// Pages drawn off-screen: a report page with a table, a chart and an alert, input
// reaching the page, local files kept to their folder, and remote pages offline.
#include <gtest/gtest.h>
#include <iostream>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "browser/Browser.h"
#include "browser/BrowserLibrary.h"
#include "browser/LocalFileRules.h"

namespace fs = std::filesystem;
using namespace browser;

namespace {

// Plays the client and all three handlers in one object and records what it is told, so that tests
// can poll its fields between message-loop steps. RefCounted is a virtual base, so the four
// interfaces share one count and the getters can hand out this as an ordinary reference.
class RecordingClient : public Client, public RenderHandler, public LoadHandler,
                        public JsDialogHandler {
public:
    int width = 800;
    int height = 600;
    // The last frame without row padding, 4 bytes a pixel in the order blue, green, red, alpha.
    std::vector<std::uint8_t> frame;
    int frameWidth = 0, frameHeight = 0, frames = 0;
    // Only grows, and open waits for it to leave 0, so each call of open needs a client of its
    // own.
    int finishedLoads = 0;
    std::vector<std::string> dialogs;
    std::vector<std::string> loadErrors;

    RefPtr<RenderHandler> GetRenderHandler() override { return this; }
    RefPtr<LoadHandler> GetLoadHandler() override { return this; }
    RefPtr<JsDialogHandler> GetJSDialogHandler() override { return this; }

    Rect GetViewRect(Browser&) override { return {0, 0, width, height}; }
    void OnPaint(Browser&, const void* buffer, int w, int h, int stride) override {
        // The buffer ends with this call, so the pixels are copied. Source rows may be padded and
        // start at row * stride; the copy's rows start at row * w * 4, which is byte 3200 for row
        // 1 at width 800.
        frame.resize(std::size_t(w) * h * 4);
        for (int row = 0; row < h; ++row)
            std::copy_n(static_cast<const std::uint8_t*>(buffer) + std::size_t(row) * stride,
                        std::size_t(w) * 4, frame.data() + std::size_t(row) * w * 4);
        frameWidth = w;
        frameHeight = h;
        ++frames;
    }
    void OnLoadingStateChange(Browser&, bool isLoading, bool, bool) override {
        if (!isLoading) ++finishedLoads;
    }
    void OnLoadError(Browser&, int, const std::string&, const std::string& url) override {
        loadErrors.push_back(url);
    }
    bool OnJSDialog(Browser&, JsDialog& dialog, bool& suppress) override {
        dialogs.push_back(dialog.message);
        // Declining the dialog while suppressing its message has the library dismiss it silently,
        // and the page's script, which alert() holds up, can go on.
        suppress = true;
        return false;
    }

    // Pixel (blue, green, red) at x, y of the last frame.
    std::uint32_t rgb(int x, int y) const {
        // Puts the bytes in the order 0xRRGGBB: blue 10, green 20 and red 30 give 0x1E140A. x and
        // y must lie inside the last frame.
        const std::uint8_t* p = frame.data() + (std::size_t(y) * frameWidth + x) * 4;
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }
    // x1 and y1 are exclusive, and each pixel that passes the test adds 1. The rectangle must lie
    // inside the last frame.
    int countPixels(int x0, int y0, int x1, int y1, std::function<bool(std::uint32_t)> test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(rgb(x, y));
        return n;
    }
};

// Lets local pages read local files, as the game's application object does.
class FileAccessApp : public App {
public:
    void OnBeforeCommandLineProcessing(const std::string&, RefPtr<CommandLine> line) override {
        line->appendSwitch("allow-file-access-from-files");
    }
};

// Runs the library's message loop until done holds or the time is up; the callbacks a test waits
// for arrive in here. done may pump as well, as it does through evaluate, and the outer limit is
// then looked at again only after the inner wait returns.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        // Work comes before the check, so done sees the effect of at least one step.
        doMessageLoopWork();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Makes the asynchronous script call a blocking one by pumping until the callback sets finished. A
// failing script returns its message after "error: ", so a comparison shows the reason; a callback
// that does not come in time fails the test and leaves the value empty.
std::string evaluate(Browser& browser, const std::string& code) {
    bool finished = false;
    std::string value;
    browser.EvaluateJavaScript(code, [&](bool ok, const std::string& result) {
        value = ok ? result : "error: " + result;
        finished = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return finished; })) << code;
    return value;
}

// Gives each test a Sites folder, a started library and a recording client. A test adds its own
// files to sites and then calls open, which creates the browser.
class PageTest : public ::testing::Test {
protected:
    fs::path sites;
    RefPtr<RecordingClient> client;
    RefPtr<Browser> browser;

    void SetUp() override {
        sites = fs::temp_directory_path() / ("vt-sites-" + std::to_string(::getpid()));
        fs::create_directories(sites);
        // The scripts come from the program's folder and the page from the test fixtures, so
        // report.html runs with the js files the program uses. VT_BIN_DIR must be set in the
        // environment, since the path is built straight from it.
        fs::copy(fs::path(std::getenv("VT_BIN_DIR")) / "Veltrano/Sites/js", sites / "js",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(VT_BROWSER_FIXTURES) / "report.html", sites / "report.html",
                      fs::copy_options::overwrite_existing);
        Settings settings;
        settings.localFilesRoot = sites.string();
        settings.offlinePage = (fs::path(std::getenv("VT_BIN_DIR")) / "Veltrano/Sites/offline.html").string();
        // Far shorter than the 15 seconds of pumpUntil, so a remote page that never answers gives
        // way while the test is still waiting.
        settings.remoteLoadTimeoutMs = 1500;
        ASSERT_TRUE(initialize({}, settings, makeRef<FileAccessApp>()));
        client = makeRef<RecordingClient>();
    }
    void TearDown() override {
        // The fixture's browser reference goes before the library is shut down, and the folder is
        // removed last.
        browser = nullptr;
        shutdown();
        fs::remove_all(sites);
    }
    void waitForReady() {
        // A finished load does not mean the page's own script is done. Before ready is set the
        // comparison gives "false", so asking early just leads to another try.
        ASSERT_TRUE(pumpUntil([&] { return evaluate(*browser, "String(window.ready === true)") == "true"; }));
    }
    bool showsOfflinePage() {
        // Looks for the element itself, because a finished load does not tell which page is being
        // shown.
        return pumpUntil([&] {
            return evaluate(*browser, "String(document.getElementById('offline') !== null)") == "true";
        });
    }
    // folderAddress escapes the folder only; name is added as it stands and must already be in
    // address form.
    std::string address(const std::string& name) { return folderAddress(sites.string()) + name; }
    // A failed ASSERT in here leaves this helper, not the test that called it; the test is marked
    // as failed but runs on.
    void open(const std::string& url) {
        browser = Browser::CreateBrowserSync(client, url);
        ASSERT_TRUE(browser);
        ASSERT_TRUE(pumpUntil([&] { return client->finishedLoads > 0; }));
    }
};

// These take the 0xRRGGBB values of rgb. Red and blue must match exactly, so blended edge pixels
// do not count, while isDark accepts every channel below 96 and so takes in some of the softened
// edges of text.
bool isRed(std::uint32_t c) { return c == 0xFF0000; }
bool isBlue(std::uint32_t c) { return c == 0x0000FF; }
bool isDark(std::uint32_t c) { return ((c >> 16) & 0xFF) < 96 && ((c >> 8) & 0xFF) < 96 && (c & 0xFF) < 96; }

TEST_F(PageTest, ReportPageDrawsTableAndChartAndItsAlertIsHandled) {
    open(address("report.html"));
    waitForReady();
    // The alert was answered without a window and the page went on.
    ASSERT_EQ(client->dialogs, std::vector<std::string>{"report ready"});
    EXPECT_EQ(evaluate(*browser, "String(window.alertReturned)"), "true");
    // Natural order: 9 before 10 before 100.
    EXPECT_EQ(evaluate(*browser, "$('#models tbody td:first-child').map(function(){return $(this).text();}).get().join('|')"),
              "Model 9|Model 10|Model 100");

    // Chart colours from the templates' randomColor: two different translucent colours.
    EXPECT_EQ(evaluate(*browser, "String(/^rgba\\(\\d+, \\d+, \\d+, 0.5\\)$/.test(colours[0]) && colours[0] != colours[1])"), "true");

    // Frames arrive in their own time, so the drawing is polled. The width is checked first, which
    // keeps countPixels from reading before a frame has come.
    ASSERT_TRUE(pumpUntil([&] {
        return client->frameWidth == 800 && client->countPixels(0, 0, 400, 200, isRed) > 2000;
    })) << "chart bars never drawn";
    // The rectangle holds 400 x 390 = 156000 pixels, so about a third of it has to be pure blue,
    // which leaves room for other content.
    EXPECT_GT(client->countPixels(400, 210, 800, 600, isBlue), 50000) << "page background";
    EXPECT_GT(client->countPixels(420, 0, 780, 150, isDark), 100) << "table text";
}

TEST_F(PageTest, ClickWheelAndKeysReachThePage) {
    open(address("report.html"));
    waitForReady();

    // The page has not been scrolled yet, so view pixels and page positions agree and the click is
    // expected back as "100,310".
    MouseEvent at{100, 310, 0};
    browser->SendMouseMoveEvent(at, false);
    // The press (false) has to come before the release (true); the page gets its click from the
    // pair.
    browser->SendMouseClickEvent(at, MouseButton::Left, false, 1);
    browser->SendMouseClickEvent(at, MouseButton::Left, true, 1);
    ASSERT_TRUE(pumpUntil([&] { return evaluate(*browser, "window.clicks.join(';')") == "100,310"; }));

    browser->SetFocus(true);
    for (char c : std::string("Ab1")) {
        // The typed event carries the character, the release only the code. keySymbolFor falls
        // back to the code when the character is 0, so both name the same key: for 'b' it reads 98
        // either way.
        KeyEvent key;
        key.type = KeyEventType::Char;
        key.windowsKeyCode = c;
        key.character = key.unmodifiedCharacter = static_cast<char16_t>(c);
        browser->SendKeyEvent(key);
        key.type = KeyEventType::KeyUp;
        key.character = key.unmodifiedCharacter = 0;
        browser->SendKeyEvent(key);
    }
    // Code 8 is Backspace, which takes the last character off "Ab1" and leaves "Ab".
    KeyEvent backspace;
    backspace.type = KeyEventType::RawKeyDown;
    backspace.windowsKeyCode = 8;
    browser->SendKeyEvent(backspace);
    ASSERT_TRUE(pumpUntil([&] { return evaluate(*browser, "$('#typed').val()") == "Ab"; }));

    // Towards the player: down the page. On a loaded machine a wheel that comes while the page
    // is still laying itself out can be lost, so it is sent again each second until the page moves.
    auto lastWheel = std::chrono::steady_clock::time_point{};
    ASSERT_TRUE(pumpUntil(
        [&] {
            const auto now = std::chrono::steady_clock::now();
            if (now - lastWheel >= std::chrono::seconds(1)) {
                browser->SendMouseWheelEvent(at, 0, -120);
                lastWheel = now;
            }
            return evaluate(*browser, "String(window.scrollY > 0)") == "true";
        },
        30000));
}

// Tries each way out by synchronous request, by fetch and by script element, from a page at the
// top of the folder and from one a level below. The targets are real files, so a missing file
// cannot account for a refusal.
TEST_F(PageTest, LocalPagesReachOnlyFilesInsideTheSitesFolder) {
    // Outside the Sites folder: a page, and a script that marks the page when it runs.
    fs::path outside = sites.parent_path() / ("vt-outside-" + std::to_string(::getpid()));
    fs::create_directories(outside);
    { std::ofstream(outside / "secret.html") << "<html><body>secret</body></html>"; }
    { std::ofstream(outside / "leak.js") << "window.leaked = true;"; }
    // A link inside Sites that points outside, and a news page copied into a save's report folder.
    fs::create_symlink(outside, sites / "link");
    fs::create_directories(sites / "Save");
    { std::ofstream(sites / "Save" / "front.html") << "<html><body>news</body></html>"; }

    // The outside folder as the page would write it: every "/" and "." of ".." percent-encoded.
    std::string up, upDots, outsidePath;
    // Steps above the top of the file tree stay at the top, so twelve serve both pages as long as
    // the temporary folder lies no deeper than that.
    for (int i = 0; i < 12; ++i) up += "..%2f", upDots += "%2e%2e%2f";
    // The leading "/" is cut because up and upDots already end in an encoded one: /tmp/x becomes
    // tmp%2fx.
    for (char c : outside.string().substr(1)) outsidePath += c == '/' ? std::string("%2f") : std::string(1, c);
    struct Probe {
        const char* what;
        std::string path;  // relative to the page
    };
    // File names are added straight after each path, so every path has to end in "/" or "%2f".
    const Probe probes[] = {
        {"plain dots", "../../../../../../../.." + outside.string() + "/"},
        {"encoded slash", up + outsidePath + "%2f"},
        {"encoded dots", upDots + outsidePath + "%2f"},
        {"encoded dots and slash in one segment", "%2e%2e%2f" + std::string("..%2f..%2f..%2f..%2f..%2f") + outsidePath + "%2f"},
        {"link inside Sites", "LINK/"},
        {"absolute address", folderAddress(outside.string())},
    };
    for (const char* pageName : {"report.html", "Save/front.html"}) {
        SCOPED_TRACE(pageName);
        const bool news = std::string(pageName) != "report.html";
        open(address(pageName));
        // front.html has no script that sets window.ready, so waiting for it there would run into
        // the time limit.
        if (!news) waitForReady();
        for (const Probe& p : probes) {
            SCOPED_TRACE(p.what);
            std::string base = p.path;
            // The link's relative address depends on the page: link/ from report.html, ../link/
            // from Save/front.html.
            if (base == "LINK/") base = news ? "../link/" : "link/";
            // A synchronous request gives its outcome as the script's value; an exception counts
            // as refused, just like a reply without the text.
            std::string xhr = "(function(){try{var r=new XMLHttpRequest();r.open('GET','" + base +
                              "secret.html',false);r.send();return r.responseText.indexOf('secret')>=0?'read':'refused';}"
                              "catch(e){return 'refused';}})()";
            EXPECT_EQ(evaluate(*browser, xhr), "refused");
            // fetch finishes later, so this script only starts it. Setting "pending" first keeps
            // the previous probe's result from being taken for this one.
            evaluate(*browser, "window.fetched='pending';fetch('" + base +
                                   "secret.html').then(function(r){return r.text();}).then(function(t){"
                                   "window.fetched=t.indexOf('secret')>=0?'read':'refused';},function(){window.fetched='refused';});"
                                   "'started'");
            ASSERT_TRUE(pumpUntil([&] { return evaluate(*browser, "window.fetched") != "pending"; }));
            EXPECT_EQ(evaluate(*browser, "window.fetched"), "refused");
            // A page can run a script whose text it may not read, so the proof is the mark that
            // leak.js leaves. onload and onerror both set scriptDone, so a refused script ends the
            // wait too.
            evaluate(*browser, "window.leaked=false;window.scriptDone=false;var s=document.createElement('script');s.src='" +
                                   base + "leak.js';s.onload=s.onerror=function(){window.scriptDone=true;};"
                                   "document.head.appendChild(s);'started'");
            ASSERT_TRUE(pumpUntil([&] { return evaluate(*browser, "String(window.scriptDone)") == "true"; }));
            EXPECT_EQ(evaluate(*browser, "String(window.leaked)"), "false");
        }
        // Files inside the folder are still reached.
        std::string inside = std::string("(function(){var r=new XMLHttpRequest();r.open('GET','") +
                             (news ? "../" : "") + "js/dataTables.natural.js',false);r.send();return String(r.responseText.length>0);})()";
        // Without this check, rules that refused every local file would pass the probes as well.
        EXPECT_EQ(evaluate(*browser, inside), "true");
        browser = nullptr;
        client = makeRef<RecordingClient>();
    }
    fs::remove_all(outside);
}

TEST_F(PageTest, LocalPageThatCannotBeShownShowsTheMissingPage) {
    setMissingPage("<html><body><p id=\"missing\">Not written this month.</p></body></html>");
    auto showsMissingPage = [&] {
        return pumpUntil([&] { return evaluate(*browser, "String(document.getElementById('missing') !== null)") == "true"; });
    };
    // A page never written, and one outside the folder the pages may reach.
    fs::path outside = sites.parent_path() / ("vt-elsewhere-" + std::to_string(::getpid()) + ".html");
    { std::ofstream(outside) << "<html><body>elsewhere</body></html>"; }
    for (const std::string& url : {address("neverWritten.html"), folderAddress(sites.parent_path().string()) +
                                                                     outside.filename().string()}) {
        SCOPED_TRACE(url);
        open(url);
        EXPECT_TRUE(showsMissingPage());
        // The index is -1 when the text is absent, so the outside file's content is not on the
        // page.
        EXPECT_EQ(evaluate(*browser, "document.body.innerText.indexOf('elsewhere')"), "-1");
        browser = nullptr;
        client = makeRef<RecordingClient>();
    }
    fs::remove(outside);
}

TEST_F(PageTest, APageThatCannotBeLoadedShowsTheErrorPageGivenIt) {
    setMissingPage("<html><body><p id=\"missing\">Not written this month.</p></body></html>");
    fs::path outside = sites.parent_path() / ("vt-elsewhere-" + std::to_string(::getpid()) + ".html");
    { std::ofstream(outside) << "<html><body>elsewhere</body></html>"; }
    const std::string outsideAddress = folderAddress(sites.parent_path().string()) + outside.filename().string();
    struct Case {
        const char* what;
        std::string url;
        bool errorPageWritten;
        const char* shownId;  // the element that tells which page stands in
    };
    const Case cases[] = {
        {"never written", address("neverWritten.html"), true, "errorpage"},
        {"outside the folder", outsideAddress, true, "errorpage"},
        {"unreachable remote page", "http://veltrano-offline-test.invalid/news", true, "errorpage"},
        // An error page that cannot be loaded either gives way to the library's own pages.
        {"never written, no error page", address("neverWritten.html"), false, "missing"},
        {"remote, no error page", "http://veltrano-offline-test.invalid/news", false, "offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one Sites folder, so the file is written or removed each time; otherwise
        // error.html would remain from the cases before.
        if (c.errorPageWritten) std::ofstream(sites / "error.html") << "<html><body><p id=\"errorpage\">Not available</p></body></html>";
        else fs::remove(sites / "error.html");
        open(address("report.html"));
        // The error page is set before LoadURL, so it is in place when that load fails.
        browser->SetErrorPage(address("error.html"));
        browser->LoadURL(c.url);
        const std::string probe = std::string("String(document.getElementById('") + c.shownId + "') !== null)";
        // finishedLoads already counted report.html, so the second load is awaited by what the
        // page shows.
        EXPECT_TRUE(pumpUntil([&] { return evaluate(*browser, probe) == "true"; }));
        EXPECT_EQ(evaluate(*browser, "document.body.innerText.indexOf('elsewhere')"), "-1");
        browser = nullptr;
        client = makeRef<RecordingClient>();
    }
    fs::remove(outside);
}

TEST_F(PageTest, UnreachableRemotePageShowsTheOfflinePage) {
    // A reserved name that never resolves, so no network is needed either way.
    open("http://veltrano-offline-test.invalid/news");
    ASSERT_TRUE(showsOfflinePage());
    // The browser keeps the address that was asked for, and showing the offline page adds no
    // second load error.
    EXPECT_EQ(browser->GetURL(), "http://veltrano-offline-test.invalid/news");
    EXPECT_EQ(client->loadErrors.size(), 1u);
}

TEST_F(PageTest, RemotePageThatNeverAnswersShowsTheOfflinePageInsteadOfHanging) {
    // A local server that takes the connection and never replies.
    int server = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port lets the system pick a free one. getsockname then reports it in network byte
    // order, hence ntohs below.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Listening is enough: the system completes the connection by itself, so the browser connects
    // and sends its request although accept is never called.
    ASSERT_EQ(::listen(server, 4), 0);
    socklen_t len = sizeof addr;
    ::getsockname(server, reinterpret_cast<sockaddr*>(&addr), &len);
    std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/chat";

    // open returns after a load has ended. The server never ends one, so the 1500 ms limit from
    // SetUp has to.
    open(url);
    EXPECT_TRUE(showsOfflinePage());
    EXPECT_EQ(browser->GetURL(), url);
    ::close(server);
}

}  // namespace
