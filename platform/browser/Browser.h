#pragma once
// One off-screen browser: a page drawn into frames handed to the client's render
// handler, with navigation, zoom, input and scripting.
#include <functional>
#include <memory>
#include <string>

#include "Client.h"
#include "InputEvents.h"

namespace browser {

class Browser : public RefCounted {
public:
    // Creates a browser of the render handler's view size showing url. Returns null
    // when the engine is not initialised or the client has no render handler.
    static RefPtr<Browser> CreateBrowserSync(RefPtr<Client> client, const std::string& url);

    // Navigation of the main frame.
    void LoadURL(const std::string& url);
    // The address of the page shown in place of one that cannot be loaded (local or
    // remote). Empty, or when that page cannot be loaded either: the library's own pages.
    void SetErrorPage(const std::string& url);
    // Address of the page shown (after links and history steps).
    std::string GetURL() const;
    bool CanGoBack() const;
    bool CanGoForward() const;
    void GoBack();
    void GoForward();
    void Reload();
    void StopLoad();
    bool IsLoading() const;

    // Zoom as a level: the page is magnified by 1.2 to the power of the level.
    double GetZoomLevel() const;
    void SetZoomLevel(double level);

    // Asks the render handler for the view rectangle again and redraws at that size.
    void WasResized();
    // Gives or takes the keyboard focus.
    void SetFocus(bool focus);

    void SendMouseMoveEvent(const MouseEvent& event, bool mouseLeave);
    void SendMouseClickEvent(const MouseEvent& event, MouseButton button, bool mouseUp,
                             int clickCount);
    // Positive deltas scroll up and left, as a wheel turned away from the player.
    void SendMouseWheelEvent(const MouseEvent& event, int deltaX, int deltaY);
    // The engine has no separate character event: Char and KeyDown press the key that
    // types the character, RawKeyDown presses the key named by its code.
    void SendKeyEvent(const KeyEvent& event);

    // Runs a script in the main frame and forgets its result.
    void ExecuteJavaScript(const std::string& code);
    // Runs a script in the main frame; done gets (true, result as text) or
    // (false, error text) during a later message-loop slice.
    void EvaluateJavaScript(const std::string& code,
                            std::function<void(bool ok, const std::string& result)> done);

    // Closes the page; the browser draws and calls back no more.
    void CloseBrowser();
    bool IsClosed() const;

    RefPtr<Client> GetClient() const;

    struct Impl;
    ~Browser() override;

private:
    Browser();
    std::unique_ptr<Impl> impl_;
    friend struct Impl;
    friend void completeFrame(Browser& browser);
};

}  // namespace browser
