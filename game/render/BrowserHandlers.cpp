/*
 * Connects browser callbacks to the window's texture and zoom rule: the view size reported here
 * sets what the browser paints, painted frames go straight into the texture, and a finished load
 * may change the zoom.
 */
#include "render/BrowserHandlers.h"

#include "base/Log.h"
#include "browser/Browser.h"
#include "render/BrowserInputRules.h"

browser::Rect BrowserRenderHandler::GetViewRect(browser::Browser&) {
    return browser::Rect{0, 0, width_, height_};
}

void BrowserRenderHandler::OnPaint(browser::Browser&, const void* buffer, int width,
                                   int height, int stride) {
    texture_.writeFrame(buffer, width, height, stride);
    ++frames_;
}

void BrowserLoadHandler::OnLoadingStateChange(browser::Browser& browser, bool isLoading, bool,
                                              bool) {
    // The callback reports both the start and the end of loading; the zoom is decided only at the
    // end.
    if (isLoading) return;
    // An empty result means the current level stays, so SetZoomLevel is not called at all.
    if (std::optional<double> level =
            zoomAfterLoad(browser.GetURL(), width_, guiScale_, browser.GetZoomLevel()))
        browser.SetZoomLevel(*level);
}

bool BrowserDialogHandler::OnJSDialog(browser::Browser&, browser::JsDialog&,
                                      bool& suppressMessage) {
    logMessage("JSDialoged!");
    suppressMessage = true;
    return false;
}
