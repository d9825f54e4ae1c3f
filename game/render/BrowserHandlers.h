#pragma once
// The handlers a browser window gives its browser: frames into the texture, the zoom
// rule after each load, and JavaScript dialogs answered without a window.
#include "browser/Client.h"
#include "render/BrowserTexture.h"

class BrowserRenderHandler : public browser::RenderHandler {
public:
    BrowserRenderHandler(BrowserTexture& texture, int width, int height)
        : texture_(texture), width_(width), height_(height) {}
    // The view rectangle (0, 0, width, height).
    browser::Rect GetViewRect(browser::Browser& browser) override;
    // Copies the frame into the texture.
    void OnPaint(browser::Browser& browser, const void* buffer, int width, int height,
                 int stride) override;
    // The view size after a resize of the image widget.
    void setSize(int width, int height) { width_ = width, height_ = height; }
    // Frames copied into the texture so far.
    unsigned long frames() const { return frames_; }

private:
    BrowserTexture& texture_;
    int width_;
    int height_;
    unsigned long frames_ = 0;
};

class BrowserLoadHandler : public browser::LoadHandler {
public:
    // Keeps the view width given at construction: the wide-page rule looks at it,
    // not at later sizes.
    BrowserLoadHandler(float guiScale, int width) : guiScale_(guiScale), width_(width) {}
    // After every finished load, sets the zoom by the wide-page and GUI-scale rule.
    void OnLoadingStateChange(browser::Browser& browser, bool isLoading, bool canGoBack,
                              bool canGoForward) override;

private:
    float guiScale_;
    int width_;
};

class BrowserDialogHandler : public browser::JsDialogHandler {
public:
    // Logs "JSDialoged!" and suppresses the dialog: the page goes on as if dismissed.
    bool OnJSDialog(browser::Browser& browser, browser::JsDialog& dialog,
                    bool& suppressMessage) override;
};

class BrowserClient : public browser::Client {
public:
    BrowserClient(browser::RefPtr<BrowserRenderHandler> render,
                  browser::RefPtr<BrowserLoadHandler> load,
                  browser::RefPtr<BrowserDialogHandler> dialog)
        : render_(render), load_(load), dialog_(dialog) {}
    browser::RefPtr<browser::RenderHandler> GetRenderHandler() override { return render_; }
    browser::RefPtr<browser::LoadHandler> GetLoadHandler() override { return load_; }
    browser::RefPtr<browser::JsDialogHandler> GetJSDialogHandler() override { return dialog_; }

private:
    browser::RefPtr<BrowserRenderHandler> render_;
    browser::RefPtr<BrowserLoadHandler> load_;
    browser::RefPtr<BrowserDialogHandler> dialog_;
};
