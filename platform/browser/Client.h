#pragma once
// What a browser calls back into: the client and its render, load and
// JavaScript-dialog handlers. Every call arrives on the main thread while the game
// runs the library's message-loop work.
#include <string>

#include "RefCounted.h"

namespace browser {

class Browser;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class RenderHandler : public virtual RefCounted {
public:
    // The view's rectangle in pixels; asked at creation and after each resize notice.
    virtual Rect GetViewRect(Browser& browser) = 0;
    // A drawn frame: width x height pixels of 4 bytes each (blue, green, red, alpha),
    // rows stride bytes apart. The buffer is valid during the call only.
    virtual void OnPaint(Browser& browser, const void* buffer, int width, int height,
                         int stride) = 0;
};

class LoadHandler : public virtual RefCounted {
public:
    // Loading started (isLoading) or ended, for every page, link and history step.
    virtual void OnLoadingStateChange(Browser& browser, bool isLoading, bool canGoBack,
                                      bool canGoForward) {
        (void)browser, (void)isLoading, (void)canGoBack, (void)canGoForward;
    }
    // A page could not be loaded; the error text is the engine's.
    virtual void OnLoadError(Browser& browser, int errorCode, const std::string& errorText,
                             const std::string& failedUrl) {
        (void)browser, (void)errorCode, (void)errorText, (void)failedUrl;
    }
};

enum class JsDialogType { Alert, Confirm, Prompt, BeforeUnload };

struct JsDialog {
    std::string originUrl;
    JsDialogType type = JsDialogType::Alert;
    std::string message;
    std::string defaultPromptText;
    // Set by a handler that answers the dialog itself (returns true).
    bool accepted = false;
    std::string promptAnswer;
};

class JsDialogHandler : public virtual RefCounted {
public:
    // An alert, confirm or prompt of a page. Return true after filling the answer in
    // dialog; return false to leave it to the library, which has no window to show it
    // in: the dialog is then dismissed (and suppressMessage only tells whether to
    // stay silent about it).
    virtual bool OnJSDialog(Browser& browser, JsDialog& dialog, bool& suppressMessage) = 0;
};

class Client : public virtual RefCounted {
public:
    virtual RefPtr<RenderHandler> GetRenderHandler() { return nullptr; }
    virtual RefPtr<LoadHandler> GetLoadHandler() { return nullptr; }
    virtual RefPtr<JsDialogHandler> GetJSDialogHandler() { return nullptr; }
};

}  // namespace browser
