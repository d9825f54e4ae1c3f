/*
 * Reloads the default sheet from its file, edits that private copy and writes it under the custom
 * name, so the live sheet is consulted for positions but not altered. Windows are matched between
 * the two sheets by name.
 */
#include "app/CustomLayoutSheet.h"

#include "base/Log.h"
#include "gui/Exception.h"
#include "gui/Sheet.h"
#include "gui/Window.h"

namespace {
const char* const kBrowserWindows[] = {"Window_WebBrowser_ReportsA", "Window_WebBrowser_ReportsB",
                                       "Window_WebBrowser_News", "Window_WebBrowser_Chat"};

bool isBrowserWindow(const std::string& name) {
    for (const char* browser : kBrowserWindows)
        if (name == browser) return true;
    return false;
}
}  // namespace

bool saveCustomLayoutSheet(const std::string& defaultSheet, const std::string& customSheet,
                           const gui::Sheet& liveSheet) {
    std::unique_ptr<gui::Sheet> layout;
    try {
        layout = gui::Sheet::loadFromFile(defaultSheet);
    } catch (const gui::Exception& e) {
        logMessage("Custom layout not saved: " + defaultSheet + ": " + e.getFullDescription());
        return false;
    }
    // A window with no namesake on the live sheet keeps its default rectangle. Browser windows are
    // tested first, so they are dropped even when the live sheet has them.
    for (gui::Window* window : layout->getWindows()) {
        if (isBrowserWindow(window->getName())) {
            layout->destroyChild(window);
        } else if (gui::Window* live = liveSheet.getWindow(window->getName(), false)) {
            window->setRect(live->getRect());
        }
    }
    layout->collectGarbage();
    return layout->saveToFile(customSheet);
}
