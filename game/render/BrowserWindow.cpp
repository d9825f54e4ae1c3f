/*
 * Ties one browser to one texture and, while attached, to one GUI image. Frames flow from the
 * browser through the render handler into the texture; input flows from the GUI through the focus
 * check and the input rules to the browser. The browser may be missing after a failed creation and
 * the image is null while detached, so the methods test for them before use. The window owns the
 * texture but not the sheet or image, which must outlive the attachment.
 */
#include "render/BrowserWindow.h"

#include "base/Log.h"
#include "render/BrowserInputRules.h"

BrowserWindow::BrowserWindow(const std::string& name, int width, int height, float guiScale,
                             std::unique_ptr<BrowserTexture> texture,
                             const std::string& startPage)
    : textureName_(name + "_texture"),
      materialName_(name),
      texture_(std::move(texture)),
      width_(width),
      height_(height),
      guiScale_(guiScale) {
    // The texture must exist before the browser does, since frames can be painted into it from
    // then on. It is used unchecked, so the caller must pass a non-null one. Called from a
    // constructor, this runs the version in this class even for a derived object.
    createTexture(name, name + "_texture", false);
    renderHandler_ = browser::makeRef<BrowserRenderHandler>(*texture_, width, height);
    dialogHandler_ = browser::makeRef<BrowserDialogHandler>();
    loadHandler_ = browser::makeRef<BrowserLoadHandler>(guiScale, width);
    browser_ = browser::Browser::CreateBrowserSync(
        browser::makeRef<BrowserClient>(renderHandler_, loadHandler_, dialogHandler_), startPage);
    // A failed creation is only logged; the window stays usable as an object, with its page
    // operations doing nothing.
    if (!browser_) logMessage("Browser " + name + " could not be created");
}

BrowserWindow::~BrowserWindow() {
    if (browser_) browser_->CloseBrowser();
}

void BrowserWindow::redraw() {
    if (isShown()) image_->redraw();
}

void BrowserWindow::attach(BrowserSheet* sheet, const std::string& windowName,
                           const std::string& imageName, const std::string& errorPagePrefix) {
    BrowserImage* image = sheet ? sheet->findImage(imageName) : nullptr;
    // This return comes before any member changes, so a failed attach leaves an earlier attachment
    // as it was.
    if (!image) {
        logMessage("Browser " + materialName_ + ": no image " + imageName + " to attach to");
        return;
    }
    sheet_ = sheet;
    windowName_ = windowName;
    imageName_ = imageName;
    image_ = image;
    image_->setTexture(textureName_);
    logMessage("sg mWidth: " + std::to_string(width_) + " mHeight: " + std::to_string(height_));
    // Attaching does not take over the image's size; the view keeps width_ and height_ until
    // resizeToWidget runs.
    if (browser_) browser_->WasResized();
    sheet_->bindBrowserEvents(windowName, imageName, *this);
    // The prefix is joined as it stands, so it must bring its own separator: "pages/" gives
    // "pages/error.html".
    errorPage_ = errorPagePrefix + "error.html";
    if (browser_) browser_->SetErrorPage(errorPage_);
}

void BrowserWindow::detach() {
    // The widget bindings outlive this call, so events can still arrive; with image_ null, mouse
    // input and resizing are then dropped. The focus, Ctrl state and error page are kept.
    if (!image_) return;
    sheet_ = nullptr;
    windowName_.clear();
    imageName_.clear();
    image_ = nullptr;
}

void BrowserWindow::keyDown(const BrowserKeyArgs& key) {
    if (!focused_) return;
    // The Ctrl state is updated even when there is no browser to receive the key.
    KeyDownAction action = keyDownAction(key, controlHeld_);
    if (action.ctrlMinus) onCtrlMinus();
    if (action.resetZoom) setZoomFromGuiScale();
    if (action.event && browser_) browser_->SendKeyEvent(*action.event);
}

void BrowserWindow::keyUp(const BrowserKeyArgs& key) {
    if (!focused_) return;
    browser::KeyEvent event = keyUpEvent(key, controlHeld_);
    if (browser_) browser_->SendKeyEvent(event);
}

void BrowserWindow::goBack() {
    if (browser_) browser_->GoBack();
}

void BrowserWindow::goForward() {
    if (browser_) browser_->GoForward();
}

bool BrowserWindow::canNavigate(int direction) {
    if (!browser_) return false;
    // 1 asks about going back; 0, -1 or 2 all ask about going forward.
    return direction == 1 ? browser_->CanGoBack() : browser_->CanGoForward();
}

void BrowserWindow::loadURL(const std::string& url) {
    // Stored before the browser check, so getURL returns it even when nothing could be loaded. The
    // start page is not recorded: getURL is empty until the first loadURL.
    currentURL_ = url;
    if (!browser_) return;
    browser_->LoadURL(url);
    // This focuses the page only; focused_ is unchanged, so keys are still ignored here until
    // focusGained.
    browser_->SetFocus(true);
}

std::string BrowserWindow::getURL() { return currentURL_; }

void BrowserWindow::setZoomFromGuiScale() {
    // Unlike the rule after a load, this sets the level unconditionally, so it can lower the zoom
    // and also applies to the wide pages.
    if (browser_) browser_->SetZoomLevel(zoomLevelForGuiScale(guiScale_));
}

void BrowserWindow::onCtrlMinus() {}

void BrowserWindow::resizeToWidget() {
    logMessage("resized");
    if (!image_) return;
    // Fractions are cut off: a widget 799.6 wide gives a view of 799.
    width_ = static_cast<int>(image_->width());
    height_ = static_cast<int>(image_->height());
    // The texture and the handler's size change before WasResized, because the browser responds by
    // asking for the view rectangle and painting at that size.
    texture_->resize(width_, height_);
    renderHandler_->setSize(width_, height_);
    if (browser_) browser_->WasResized();
}

void BrowserWindow::focusGained() {
    if (browser_) browser_->SetFocus(true);
    focused_ = true;
}

void BrowserWindow::focusLost() {
    if (browser_) browser_->SetFocus(false);
    focused_ = false;
}

// Gate for the mouse methods. True also guarantees a browser, which is why they use browser_
// without a check; on false, the event position is left untouched.
bool BrowserWindow::mouseTarget(const BrowserMouseArgs& args, browser::MouseEvent& at) const {
    if (!focused_ || !image_ || !browser_) return false;
    at = imagePixel(args, image_->windowScreenPosition(), image_->texturePosition());
    return true;
}

void BrowserWindow::mouseWheel(const BrowserMouseArgs& args) {
    browser::MouseEvent at;
    if (!mouseTarget(args, at)) return;
    // The first delta is horizontal and always 0: the wheel scrolls pages only vertically.
    browser_->SendMouseWheelEvent(at, 0, pageWheelDelta(args.wheelChange));
    redraw();
}

void BrowserWindow::mouseMove(const BrowserMouseArgs& args) {
    browser::MouseEvent at;
    if (!mouseTarget(args, at)) return;
    browser_->SendMouseMoveEvent(at, false);
    redraw();
}

void BrowserWindow::mouseDown(const BrowserMouseArgs& args) {
    browser::MouseEvent at;
    if (!mouseTarget(args, at)) return;
    // The GUI arguments name no button, so each press is sent as a single left click; false marks
    // the press, and mouseUp passes true for the release.
    browser_->SendMouseClickEvent(at, browser::MouseButton::Left, false, 1);
    redraw();
}

void BrowserWindow::mouseUp(const BrowserMouseArgs& args) {
    browser::MouseEvent at;
    if (!mouseTarget(args, at)) return;
    browser_->SendMouseClickEvent(at, browser::MouseButton::Left, true, 1);
    redraw();
}

void BrowserWindow::createTexture(const std::string& materialName, const std::string& textureName,
                                  bool recreate) {
    materialName_ = materialName;
    textureName_ = textureName;
    // Uses the current size, which may differ from the one at construction. An attached image gets
    // a changed texture name only at the next attach.
    texture_->create(materialName, textureName, width_, height_, recreate);
}
