// The framework's browsers: the browser library's start, the four browser windows and
// the library's shutdown.
#include <OgreRenderWindow.h>

#include "render/BrowserApp.h"
#include "base/Log.h"
#include "app/OF.h"
#include "core/WebPages.h"
#include "browser/BrowserLibrary.h"
#include "os/Portability.h"
#include "render/BrowserWindow.h"
#include "render/OgreBrowserTexture.h"

namespace {
// The words of the page shown in place of a report page that is not there.
constexpr int kMissingPageWord = 38740;
}  // namespace

void OF::startBrowserLibrary() {
    browser::RefPtr<browserApp> app = browser::makeRef<browserApp>();
    browser::executeProcess({}, app);
    browser::Settings settings;
    settings.browserSubprocessPath = os::programFolder() + "Veltrano Helper";
    settings.windowlessRenderingEnabled = true;
    settings.noSandbox = true;
    // Local pages may reach the report folders only; the offline page stands in for
    // remote pages that cannot be reached.
    const std::string sites = os::currentFolder() + "/Veltrano/Sites";
    settings.localFilesRoot = sites;
    settings.offlinePage = sites + "/offline.html";
    browser::initialize({}, settings, app);
}

void OF::setBrowserMissingPage() { browser::setMissingPage(missingPageHtml(getWord(kMissingPageWord))); }

void OF::createBrowsers() {
    struct Row {
        const char* name;
        int width, height;
    };
    const Row rows[] = {
        {"WebBrowserNews", browserSizes.newsWidth, browserSizes.newsHeight},
        {"WebBrowserChat", browserSizes.chatWidth, browserSizes.chatHeight},
        {"WebBrowserReportsA", browserSizes.reportWidth, browserSizes.reportHeight},
        {"WebBrowserReportsB", browserSizes.reportWidth, browserSizes.reportHeight},
    };
    for (const Row& row : rows)
        browsers.push_back(new BrowserWindow(row.name, row.width, row.height, settings.guiScale,
                                             std::make_unique<OgreBrowserTexture>(), webPages.startPage));
}

void OF::shutdownBrowsers() {
    // Each window closes its page first, so no frame arrives for a texture that is gone.
    for (BrowserWindow* b : browsers) delete b;
    browsers.clear();
    browser::shutdown();
}
