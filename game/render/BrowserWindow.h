#pragma once
// One off-screen browser drawn into a texture that a GUI image widget shows. It
// forwards the GUI's mouse and key input to the page while the pointer is over the
// image, zooms pages to the GUI scale, answers page dialogs and navigates.
#include <memory>
#include <string>

#include "browser/Browser.h"
#include "render/BrowserGui.h"
#include "render/BrowserHandlers.h"
#include "render/BrowserTexture.h"

class BrowserWindow {
public:
    // Makes the texture name + "_texture" and the material name, and a browser of
    // width x height opening startPage. The browser library must be initialised.
    BrowserWindow(const std::string& name, int width, int height, float guiScale,
                  std::unique_ptr<BrowserTexture> texture, const std::string& startPage);
    // Closes the browser, so no frame arrives for a texture that is gone.
    virtual ~BrowserWindow();

    // Asks the image widget to redraw when it is set and visible; every frame.
    virtual void redraw();
    // Shows the texture in the sheet's image imageName, binds its events and makes
    // errorPagePrefix + "error.html" the page shown where a page cannot be loaded. A
    // missing image is logged and leaves the window detached.
    virtual void attach(BrowserSheet* sheet, const std::string& windowName,
                        const std::string& imageName, const std::string& errorPagePrefix);
    // Forgets the sheet, the names and the image; the widgets keep their bindings.
    virtual void detach();
    // Key input; nothing happens unless the pointer is over the image.
    virtual void keyDown(const BrowserKeyArgs& key);
    virtual void keyUp(const BrowserKeyArgs& key);
    virtual void goBack();
    virtual void goForward();
    // Direction 1: whether the page can go back; any other value: forward.
    virtual bool canNavigate(int direction);
    // Remembers the address, loads it and gives the page the keyboard focus.
    virtual void loadURL(const std::string& url);
    // The address last given to loadURL (not one reached by links).
    virtual std::string getURL();
    virtual void setZoomFromGuiScale();
    virtual void onCtrlMinus();
    // Takes the image widget's size as the view and texture size.
    virtual void resizeToWidget();
    // Pointer entered / left the image.
    virtual void focusGained();
    virtual void focusLost();
    virtual void mouseWheel(const BrowserMouseArgs& args);
    virtual void mouseMove(const BrowserMouseArgs& args);
    virtual void mouseDown(const BrowserMouseArgs& args);
    virtual void mouseUp(const BrowserMouseArgs& args);
    virtual void createTexture(const std::string& materialName, const std::string& textureName,
                               bool recreate);

    const std::string& name() const { return materialName_; }
    const std::string& textureName() const { return textureName_; }
    const std::string& errorPage() const { return errorPage_; }
    bool isFocused() const { return focused_; }
    // The sheet the window is attached to, null while detached.
    BrowserSheet* attachedSheet() const { return sheet_; }
    bool isControlHeld() const { return controlHeld_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Frames of the page copied into the texture so far.
    unsigned long paintedFrames() const { return renderHandler_ ? renderHandler_->frames() : 0; }
    // Whether the texture shows on a sheet now (attached, its image visible).
    bool isShown() const { return image_ && image_->isVisible(); }
    // The browser itself, for the few callers (and tests) that need more than the above.
    browser::Browser* page() const { return browser_.get(); }

private:
    bool mouseTarget(const BrowserMouseArgs& args, browser::MouseEvent& at) const;

    std::string textureName_;
    std::string materialName_;
    std::unique_ptr<BrowserTexture> texture_;
    std::string currentURL_;
    int width_;
    int height_;
    browser::RefPtr<BrowserRenderHandler> renderHandler_;
    browser::RefPtr<BrowserDialogHandler> dialogHandler_;
    browser::RefPtr<BrowserLoadHandler> loadHandler_;
    std::string windowName_;
    std::string imageName_;
    float guiScale_;
    BrowserSheet* sheet_ = nullptr;
    BrowserImage* image_ = nullptr;
    bool focused_ = false;
    std::string errorPage_;
    bool controlHeld_ = false;
    browser::RefPtr<browser::Browser> browser_;
};
