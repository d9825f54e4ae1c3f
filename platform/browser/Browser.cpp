/*
 * Runs one WPE WebKit page off-screen per Browser, handing its frames to the client's render
 * handler and its load and dialog events to the other handlers. CreateBrowserSync builds the view
 * and connects the static callbacks of Impl, which get the Impl pointer as their data. Input,
 * navigation and script calls go the other way, into the view or its backend, and do nothing once
 * closed is set. Failed loads meet in showFailurePage, which picks the error page or a built-in
 * one. The engine object shares its settings, the list of open browsers and the view that later
 * views are related to.
 */
#include "Browser.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>

#include "Engine.h"
#include "KeyMapping.h"
#include "LocalFileRules.h"

namespace browser {

namespace {

// Monotonic microseconds cut down to 32-bit milliseconds for the input events. The value wraps
// after 2^32 ms, about 49.7 days, so only differences between nearby events mean anything.
std::uint32_t nowMs() { return static_cast<std::uint32_t>(g_get_monotonic_time() / 1000); }

// The two sets of flags are mapped bit by bit, and a flag with no line here is dropped. Held mouse
// buttons are not part of this; dispatchPointer adds them.
std::uint32_t engineModifiers(std::uint32_t modifiers) {
    std::uint32_t out = 0;
    if (modifiers & ModifierShift) out |= wpe_input_keyboard_modifier_shift;
    if (modifiers & ModifierControl) out |= wpe_input_keyboard_modifier_control;
    if (modifiers & ModifierAlt) out |= wpe_input_keyboard_modifier_alt;
    return out;
}

// Whatever lacks one of these two prefixes, a null address included, counts as local to the
// callers and is then measured against the folder rules.
bool isRemoteAddress(const char* uri) {
    return uri && (g_str_has_prefix(uri, "http://") || g_str_has_prefix(uri, "https://"));
}

}  // namespace

// All state of one browser. The signal handlers, the timer and the frame export hold a bare
// pointer to it, so CloseBrowser has to detach them before it can be freed.
struct Browser::Impl {
    // Back pointer without a reference: the Browser owns this object, and a counted pointer would
    // keep both alive for good.
    Browser* self = nullptr;
    // This and the handlers below are dropped in CloseBrowser, which also breaks the cycle when a
    // client holds its browser.
    RefPtr<Client> client;
    RefPtr<RenderHandler> renderHandler;
    RefPtr<LoadHandler> loadHandler;
    RefPtr<JsDialogHandler> dialogHandler;
    // Destroyed together with the view's backend, not by this class directly. Null once closed, so
    // backend() may only be called while the browser is open.
    wpe_view_backend_exportable_fdo* exportable = nullptr;
    // Holds the one reference taken at creation, given back in CloseBrowser; null from then on.
    WebKitWebView* view = nullptr;
    int width = 0;
    int height = 0;
    double zoomLevel = 0.0;
    // Set when a frame was exported, cleared by completeFrame when the page is told it may draw
    // the next.
    bool frameCompletePending = false;
    // Engine modifier bits of the buttons now held, kept between events because a motion event has
    // to report them too.
    std::uint32_t pointerButtons = 0;
    bool closed = false;
    // A remote load waiting for its first bytes, and the timer that gives up on it.
    guint remoteTimer = 0;
    // Set by onRemoteTimeout so that onLoadFailed can tell its own stop from a stop the caller
    // asked for.
    bool showOfflineAfterStop = false;
    std::string errorPage;
    // Set while the error page stands in for a failed load, so that an error page that
    // fails too gives way to the library's pages instead of being tried again.
    bool errorPageTried = false;
    // Address and kind of the load that failed first, kept while the error page loads. If that
    // fails too, the built-in page is chosen for this load and not for the error page.
    std::string standInFor;
    bool standInRemote = false;

    static void exportShmBuffer(void* data, wpe_fdo_shm_exported_buffer* exported);
    static gboolean onScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer data);
    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data);
    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error,
                                 gpointer data);
    static gboolean onRemoteTimeout(gpointer data);

    // The id is zeroed because GLib complains about removing a source that is gone, and several
    // load events may call this in a row.
    void cancelRemoteTimer() {
        if (remoteTimer) g_source_remove(remoteTimer);
        remoteTimer = 0;
    }
    // The error page in place of a page that failed, or else the offline or missing page.
    void showFailurePage(const std::string& failedUri, bool remote);
    void showOfflinePage(const std::string& failedUri);
    // In place of a local page that cannot be shown: the engine's own notice speaks of
    // blockers and addresses, not of the game.
    void showMissingPage(const std::string& failedUri);
    void dispatchPointer(wpe_input_pointer_event_type type, const MouseEvent& event,
                         std::uint32_t button, std::uint32_t state);
    wpe_view_backend* backend() const {
        return wpe_view_backend_exportable_fdo_get_view_backend(exportable);
    }
};

// Called by the backend for each finished frame. The buffer is released on every path, painted or
// not, so the page gets it back for later drawing.
void Browser::Impl::exportShmBuffer(void* data, wpe_fdo_shm_exported_buffer* exported) {
    auto* impl = static_cast<Impl*>(data);
    wl_shm_buffer* buffer = wpe_fdo_shm_exported_buffer_get_shm_buffer(exported);
    if (!impl->closed && buffer && impl->renderHandler) {
        // The pixels belong to another process; libwayland guards reads between begin and end
        // against its memory shrinking. The pointer given to OnPaint is good only during that
        // call, so a handler that needs the frame later must copy it.
        wl_shm_buffer_begin_access(buffer);
        impl->renderHandler->OnPaint(*impl->self, wl_shm_buffer_get_data(buffer),
                                     wl_shm_buffer_get_width(buffer),
                                     wl_shm_buffer_get_height(buffer),
                                     wl_shm_buffer_get_stride(buffer));
        wl_shm_buffer_end_access(buffer);
    }
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(impl->exportable, exported);
    // The next frame is allowed at the game's next message-loop slice, not at once,
    // so an animated page draws at the game's pace.
    impl->frameCompletePending = true;
}

// Runs while the page's script waits for the answer, so OnJSDialog must settle it before
// returning. With no dialog handler a confirm gives the script false and a prompt gives it null.
gboolean Browser::Impl::onScriptDialog(WebKitWebView*, WebKitScriptDialog* scriptDialog,
                                       gpointer data) {
    auto* impl = static_cast<Impl*>(data);
    JsDialog dialog;
    dialog.originUrl = impl->self->GetURL();
    switch (webkit_script_dialog_get_dialog_type(scriptDialog)) {
    case WEBKIT_SCRIPT_DIALOG_ALERT: dialog.type = JsDialogType::Alert; break;
    case WEBKIT_SCRIPT_DIALOG_CONFIRM: dialog.type = JsDialogType::Confirm; break;
    case WEBKIT_SCRIPT_DIALOG_PROMPT: dialog.type = JsDialogType::Prompt; break;
    default: dialog.type = JsDialogType::BeforeUnload; break;
    }
    if (const gchar* message = webkit_script_dialog_get_message(scriptDialog)) dialog.message = message;
    if (dialog.type == JsDialogType::Prompt) {
        if (const gchar* text = webkit_script_dialog_prompt_get_default_text(scriptDialog))
            dialog.defaultPromptText = text;
    }
    // Required by the OnJSDialog signature; its value is not read afterwards.
    bool suppress = false;
    bool answered = impl->dialogHandler &&
                    impl->dialogHandler->OnJSDialog(*impl->self, dialog, suppress);
    // Unanswered dialogs are dismissed: there is no window to show them in.
    bool accept = answered && dialog.accepted;
    // WebKit takes a yes or no only for these two kinds and a text only for a prompt, where a null
    // text means cancelled. An alert needs no answer. Returning TRUE then keeps WebKit from
    // handling the dialog itself.
    if (dialog.type == JsDialogType::Confirm || dialog.type == JsDialogType::BeforeUnload)
        webkit_script_dialog_confirm_set_confirmed(scriptDialog, accept);
    else if (dialog.type == JsDialogType::Prompt)
        webkit_script_dialog_prompt_set_text(scriptDialog,
                                             accept ? dialog.promptAnswer.c_str() : nullptr);
    return TRUE;
}

// Guards a remote load with a timer from its start until its first bytes are committed, and tells
// the load handler of the start and the finish only.
void Browser::Impl::onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* impl = static_cast<Impl*>(data);
    if (event == WEBKIT_LOAD_STARTED) {
        // A new load may start while the last one is still waiting; without this its timer would
        // be lost from remoteTimer and later stop the wrong page.
        impl->cancelRemoteTimer();
        if (isRemoteAddress(webkit_web_view_get_uri(view)) && engine().settings.remoteLoadTimeoutMs > 0)
            impl->remoteTimer =
                g_timeout_add(engine().settings.remoteLoadTimeoutMs, onRemoteTimeout, impl);
    } else if (event == WEBKIT_LOAD_COMMITTED) {
        impl->cancelRemoteTimer();
        // A page arrived: a later failure may show the error page again.
        impl->errorPageTried = false;
    }
    if (event != WEBKIT_LOAD_STARTED && event != WEBKIT_LOAD_FINISHED) return;
    // Covers a load that finishes without having been committed.
    if (event == WEBKIT_LOAD_FINISHED) impl->cancelRemoteTimer();
    if (impl->loadHandler && !impl->closed)
        impl->loadHandler->OnLoadingStateChange(*impl->self, event == WEBKIT_LOAD_STARTED,
                                                webkit_web_view_can_go_back(view),
                                                webkit_web_view_can_go_forward(view));
}

// Sorts real failures from ordinary cancels, reports them and puts a page in place. FALSE leaves
// the event to WebKit; TRUE says it is dealt with, so WebKit does not load its own error page over
// ours.
gboolean Browser::Impl::onLoadFailed(WebKitWebView* view, WebKitLoadEvent, gchar* uri,
                                     GError* error, gpointer data) {
    auto* impl = static_cast<Impl*>(data);
    impl->cancelRemoteTimer();
    std::string failed = uri ? uri : "";
    const bool remote = isRemoteAddress(uri);
    // A local page the folder rules refuse (never written, or outside the folder) ends as a
    // cancelled or blocked load; any other cancel is a stop or a load made in its place.
    const bool refused = !remote && !localAddressAllowed(failed, engine().settings.localFilesRoot);
    bool cancelled = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
    // A plain stop ends here without a callback. After a timeout the same cancelled error arrives
    // with the flag set: with a limit of 8000 ms, onRemoteTimeout fires, stops the load, and the
    // failure goes on to OnLoadError and the failure page.
    if (cancelled && !impl->showOfflineAfterStop && !refused) return FALSE;
    if (impl->loadHandler && !impl->closed)
        impl->loadHandler->OnLoadError(*impl->self, error ? error->code : 0,
                                       error ? error->message : "", failed);
    // Cleared so that one timeout accounts for one failure; a later stop by the caller is again
    // just a stop.
    impl->showOfflineAfterStop = false;
    // Checked after the callback because OnLoadError may have closed the browser, which leaves
    // view null.
    if (impl->closed) return FALSE;
    (void)view;
    // A local page replaced by another load, or handed on as a download, is no failure.
    if (!remote && !refused &&
        g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
        return FALSE;
    impl->showFailurePage(failed, remote);
    return TRUE;
}

// With an error page E set, a failed remote page A loads E and remembers A. If E fails before it
// is committed, the second call finds errorPageTried set and shows the offline page under A's
// address, so the two cannot loop.
void Browser::Impl::showFailurePage(const std::string& failedUri, bool remote) {
    if (errorPageTried) {
        // The error page failed too: the library's page for the load that failed first.
        if (standInRemote) showOfflinePage(standInFor);
        else showMissingPage(standInFor);
        return;
    }
    // A local error page the folder rules refuse (not written yet) would end blank, not failed.
    const bool errorPageReachable =
        !errorPage.empty() && (isRemoteAddress(errorPage.c_str()) ||
                               localAddressAllowed(errorPage, engine().settings.localFilesRoot));
    if (errorPageReachable) {
        // Set before the load starts, since the failure of that load is judged by these three
        // fields.
        errorPageTried = true;
        standInFor = failedUri;
        standInRemote = remote;
        webkit_web_view_load_uri(view, errorPage.c_str());
        return;
    }
    if (remote) showOfflinePage(failedUri);
    else showMissingPage(failedUri);
}

gboolean Browser::Impl::onRemoteTimeout(gpointer data) {
    auto* impl = static_cast<Impl*>(data);
    // The source ends with this call, so its id must be forgotten before the stop leads to
    // cancelRemoteTimer.
    impl->remoteTimer = 0;
    // Must come before the stop: onLoadFailed reads it to treat the cancel as a failure.
    impl->showOfflineAfterStop = true;
    webkit_web_view_stop_loading(impl->view);
    return G_SOURCE_REMOVE;
}

// The offline page is a file path, read afresh each time; an empty path or a failed read falls
// back to the built-in text.
void Browser::Impl::showOfflinePage(const std::string& failedUri) {
    gchar* contents = nullptr;
    std::string html;
    const std::string& page = engine().settings.offlinePage;
    if (!page.empty() && g_file_get_contents(page.c_str(), &contents, nullptr, nullptr)) {
        html = contents;
        g_free(contents);
    } else {
        html = "<html><body><p>This page cannot be reached.</p></body></html>";
    }
    // The failed address stays the page's address, so reloading tries it again.
    webkit_web_view_load_alternate_html(view, html.c_str(), failedUri.c_str(), nullptr);
}

// Unlike the offline page, the setting holds the HTML itself. It is read at each call, so a text
// set after the start is used from the next failure on.
void Browser::Impl::showMissingPage(const std::string& failedUri) {
    const std::string& page = engine().settings.missingPage;
    const std::string html = page.empty() ? "<html><body><p>This page cannot be shown.</p></body></html>" : page;
    webkit_web_view_load_alternate_html(view, html.c_str(), failedUri.c_str(), nullptr);
}

// Shared by motion and button events. Coordinates are passed on unscaled, in view pixels, and the
// held buttons are joined to the keyboard modifiers.
void Browser::Impl::dispatchPointer(wpe_input_pointer_event_type type, const MouseEvent& event,
                                    std::uint32_t button, std::uint32_t state) {
    wpe_input_pointer_event pointer{};
    pointer.type = type;
    pointer.time = nowMs();
    pointer.x = event.x;
    pointer.y = event.y;
    pointer.button = button;
    pointer.state = state;
    pointer.modifiers = engineModifiers(event.modifiers) | pointerButtons;
    wpe_view_backend_dispatch_pointer_event(backend(), &pointer);
}

Browser::Browser() : impl_(std::make_unique<Impl>()) { impl_->self = this; }

// Closing twice is harmless, so an owner may call CloseBrowser first or just drop the last
// reference.
Browser::~Browser() { CloseBrowser(); }

// Builds in a fixed order: handlers, size, backend, view, signals, list entry, first load. A
// missing render handler is refused here, which is why WasResized can use it unchecked.
RefPtr<Browser> Browser::CreateBrowserSync(RefPtr<Client> client, const std::string& url) {
    Engine& e = engine();
    if (!e.initialized || !client) return nullptr;
    RefPtr<RenderHandler> render = client->GetRenderHandler();
    if (!render) return nullptr;

    RefPtr<Browser> browser(new Browser());
    Impl& impl = *browser->impl_;
    impl.client = client;
    impl.renderHandler = render;
    impl.loadHandler = client->GetLoadHandler();
    impl.dialogHandler = client->GetJSDialogHandler();
    // The render handler is asked before the view exists, so it should only answer with its size
    // here. An empty rectangle becomes 1 x 1, as the backend needs a real size.
    Rect rect = render->GetViewRect(*browser);
    impl.width = std::max(1, rect.width);
    impl.height = std::max(1, rect.height);

    // Only the shared-memory slot is filled, so frames arrive as plain pixels. It is static
    // because the backend keeps the pointer for as long as it lives.
    static const wpe_view_backend_exportable_fdo_client exportClient = {
        nullptr, nullptr, &Impl::exportShmBuffer, nullptr, nullptr};
    impl.exportable = wpe_view_backend_exportable_fdo_create(&exportClient, &impl, impl.width,
                                                              impl.height);
    wpe_view_backend* backend = impl.backend();
    WebKitWebViewBackend* viewBackend = webkit_web_view_backend_new(
        backend,
        [](gpointer data) {
            // Runs when WebKit frees the backend, which ties the exportable's life to the view.
            wpe_view_backend_exportable_fdo_destroy(static_cast<wpe_view_backend_exportable_fdo*>(data));
        },
        impl.exportable);
    // Every browser after the first shares its web process: each costs hundreds of
    // megabytes.
    if (e.firstView) {
        // A related view takes over the web context of the view it is tied to, so the context is
        // named only for the first one below.
        impl.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", viewBackend,
                                                 "related-view", e.firstView, "settings",
                                                 e.webSettings, "user-content-manager",
                                                 e.contentManager, nullptr));
    } else {
        impl.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", viewBackend,
                                                 "web-context", e.context, "settings",
                                                 e.webSettings, "user-content-manager",
                                                 e.contentManager, nullptr));
        // A bare pointer; CloseBrowser has to move it to another open view before this one is
        // released.
        e.firstView = impl.view;
    }
    // WebKit holds back drawing for a page it believes hidden, and there is no window to report
    // otherwise. Focus is left out and comes through SetFocus.
    wpe_view_backend_add_activity_state(backend, wpe_view_activity_state_visible |
                                                     wpe_view_activity_state_in_window);
    // Connected before the first LoadURL, so that no event of that load is missed.
    g_signal_connect(impl.view, "script-dialog", G_CALLBACK(&Impl::onScriptDialog), &impl);
    g_signal_connect(impl.view, "load-changed", G_CALLBACK(&Impl::onLoadChanged), &impl);
    g_signal_connect(impl.view, "load-failed", G_CALLBACK(&Impl::onLoadFailed), &impl);
    // The list holds no reference. CloseBrowser, also run by the destructor, takes the entry out
    // again.
    e.browsers.push_back(browser.get());
    if (!url.empty()) browser->LoadURL(url);
    return browser;
}

// Called at the start of each message-loop slice. A page is let go on once per exported frame, so
// it draws at most one frame for each call.
void completeFrame(Browser& browser) {
    Browser::Impl& impl = *browser.impl_;
    if (!impl.frameCompletePending || impl.closed) return;
    // Cleared before the dispatch, so a frame exported in answer to it can set the flag again.
    impl.frameCompletePending = false;
    wpe_view_backend_exportable_fdo_dispatch_frame_complete(impl.exportable);
}

void Browser::LoadURL(const std::string& url) {
    if (impl_->closed) return;
    // The folder rules would refuse the page in silence, leaving the last page standing.
    impl_->errorPageTried = false;
    // A refused local address goes straight to the failure page: no load begins for it, so
    // OnLoadError is not called.
    if (!isRemoteAddress(url.c_str()) && !localAddressAllowed(url, engine().settings.localFilesRoot)) {
        impl_->showFailurePage(url, false);
        return;
    }
    webkit_web_view_load_uri(impl_->view, url.c_str());
}

// Only stored; it is used at the next failure and loads nothing now.
void Browser::SetErrorPage(const std::string& url) { impl_->errorPage = url; }

// Empty after closing or before a first load. While a built-in page is shown this is still the
// address that failed, because that page was loaded under it.
std::string Browser::GetURL() const {
    if (impl_->closed) return "";
    const gchar* uri = webkit_web_view_get_uri(impl_->view);
    return uri ? uri : "";
}

// Here and in the calls below the closed test comes first, since the view is null after closing.
bool Browser::CanGoBack() const { return !impl_->closed && webkit_web_view_can_go_back(impl_->view); }
bool Browser::CanGoForward() const {
    return !impl_->closed && webkit_web_view_can_go_forward(impl_->view);
}
void Browser::GoBack() { if (!impl_->closed) webkit_web_view_go_back(impl_->view); }
void Browser::GoForward() { if (!impl_->closed) webkit_web_view_go_forward(impl_->view); }
void Browser::Reload() { if (!impl_->closed) webkit_web_view_reload(impl_->view); }
void Browser::StopLoad() { if (!impl_->closed) webkit_web_view_stop_loading(impl_->view); }
bool Browser::IsLoading() const { return !impl_->closed && webkit_web_view_is_loading(impl_->view); }

double Browser::GetZoomLevel() const { return impl_->zoomLevel; }

// Turns the level into WebKit's factor: level 0 gives 1.0, 1 gives 1.2, 2 gives 1.44 and -1 about
// 0.83. The level itself is kept for GetZoomLevel, so no rounding creeps in.
void Browser::SetZoomLevel(double level) {
    if (impl_->closed) return;
    impl_->zoomLevel = level;
    webkit_web_view_set_zoom_level(impl_->view, std::pow(1.2, level));
}

// The caller reports that the size changed, not what it is; the handler is asked again, with the
// same lower bound of 1 as at creation.
void Browser::WasResized() {
    if (impl_->closed) return;
    Rect rect = impl_->renderHandler->GetViewRect(*this);
    impl_->width = std::max(1, rect.width);
    impl_->height = std::max(1, rect.height);
    wpe_view_backend_dispatch_set_size(impl_->backend(), impl_->width, impl_->height);
}

void Browser::SetFocus(bool focus) {
    if (impl_->closed) return;
    if (focus)
        wpe_view_backend_add_activity_state(impl_->backend(), wpe_view_activity_state_focused);
    else
        wpe_view_backend_remove_activity_state(impl_->backend(), wpe_view_activity_state_focused);
}

void Browser::SendMouseMoveEvent(const MouseEvent& event, bool mouseLeave) {
    if (impl_->closed) return;
    // A pointer leaving the view moves it off the page, so hover effects end.
    MouseEvent at = event;
    // Changed on a copy, as the caller's event is const. Held buttons are still reported, so a
    // drag out of the view stays a drag.
    if (mouseLeave) at.x = at.y = -1;
    impl_->dispatchPointer(wpe_input_pointer_event_type_motion, at, 0, 0);
}

void Browser::SendMouseClickEvent(const MouseEvent& event, MouseButton button, bool mouseUp,
                                  int clickCount) {
    if (impl_->closed) return;
    // Any button that is neither left nor middle is sent as number 3.
    std::uint32_t number = button == MouseButton::Left ? 1 : button == MouseButton::Middle ? 2 : 3;
    std::uint32_t mask = button == MouseButton::Left     ? wpe_input_pointer_modifier_button1
                         : button == MouseButton::Middle ? wpe_input_pointer_modifier_button2
                                                         : wpe_input_pointer_modifier_button3;
    (void)clickCount;  // the engine counts clicks itself from their timing
    // Updated before the event goes out: a left press is sent with button1 already among its
    // modifiers, motions carry it while it is held, and the release is sent without it.
    if (mouseUp)
        impl_->pointerButtons &= ~mask;
    else
        impl_->pointerButtons |= mask;
    impl_->dispatchPointer(wpe_input_pointer_event_type_button, event, number, mouseUp ? 0 : 1);
}

void Browser::SendMouseWheelEvent(const MouseEvent& event, int deltaX, int deltaY) {
    if (impl_->closed) return;
    wpe_input_axis_2d_event axis{};
    // The mask bit tells the engine that the base event it receives is the front of a two-axis
    // event; without it the two deltas would not be read.
    axis.base.type = static_cast<wpe_input_axis_event_type>(wpe_input_axis_event_type_mask_2d |
                                                            wpe_input_axis_event_type_motion_smooth);
    axis.base.time = nowMs();
    axis.base.x = event.x;
    axis.base.y = event.y;
    axis.base.modifiers = engineModifiers(event.modifiers);
    axis.x_axis = deltaX;
    axis.y_axis = deltaY;
    wpe_view_backend_dispatch_axis_event(impl_->backend(), &axis.base);
}

void Browser::SendKeyEvent(const KeyEvent& event) {
    if (impl_->closed) return;
    std::uint32_t symbol = keySymbolFor(event);
    // A key without a symbol is dropped, as the engine would have nothing to type or match.
    if (!symbol) return;
    wpe_input_keyboard_event key{};
    key.time = nowMs();
    // The engine reads the symbol here, not a position on the keyboard; the platform's own code
    // goes in the field below.
    key.key_code = symbol;
    key.hardware_key_code = static_cast<std::uint32_t>(event.nativeKeyCode);
    key.pressed = event.type != KeyEventType::KeyUp;
    key.modifiers = engineModifiers(event.modifiers);
    wpe_view_backend_dispatch_keyboard_event(impl_->backend(), &key);
}

void Browser::ExecuteJavaScript(const std::string& code) {
    // An empty callback is allowed; onScriptFinished tests for it.
    EvaluateJavaScript(code, nullptr);
}

namespace {

// Carries one script call to its end. The reference keeps the browser alive until then, even if
// the caller has let go of it.
struct ScriptCall {
    RefPtr<Browser> browser;
    std::function<void(bool, const std::string&)> done;
};

// Turns the result into text: "1 + 1" gives (true, "2"), a script ending in undefined or null
// gives (true, ""), and one that throws gives (false, error message).
void onScriptFinished(GObject* view, GAsyncResult* result, gpointer data) {
    // Takes over the object made in EvaluateJavaScript, so it is freed however this function ends.
    std::unique_ptr<ScriptCall> call(static_cast<ScriptCall*>(data));
    GError* error = nullptr;
    WebKitJavascriptResult* js =
        webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
    bool ok = js != nullptr;
    std::string text;
    if (js) {
        JSCValue* value = webkit_javascript_result_get_js_value(js);
        if (!jsc_value_is_undefined(value) && !jsc_value_is_null(value)) {
            gchar* str = jsc_value_to_string(value);
            text = str ? str : "";
            g_free(str);
        }
        webkit_javascript_result_unref(js);
    } else if (error) {
        text = error->message;
    }
    if (error) g_error_free(error);
    // A browser closed while the script ran gets no callback, so code waiting on done must not
    // count on it.
    if (call->done && !call->browser->IsClosed()) call->done(ok, text);
}

}  // namespace

// Returns at once; the answer comes later from the main loop. On a closed browser the callback is
// dropped without being called.
void Browser::EvaluateJavaScript(const std::string& code,
                                 std::function<void(bool, const std::string&)> done) {
    if (impl_->closed) return;
    auto* call = new ScriptCall{RefPtr<Browser>(this), std::move(done)};
    webkit_web_view_run_javascript(impl_->view, code.c_str(), nullptr, onScriptFinished, call);
}

// Takes the browser apart while the object itself lives on, so later calls still find impl_ and
// return early.
void Browser::CloseBrowser() {
    Impl& impl = *impl_;
    if (impl.closed) return;
    // Set first, so that anything called back during the steps below sees a closed browser.
    impl.closed = true;
    // The timer holds the Impl pointer and would otherwise fire on a null or freed object.
    impl.cancelRemoteTimer();
    Engine& e = engine();
    // Must come before the firstView step, which takes the front of the list and would otherwise
    // pick this very browser.
    e.browsers.erase(std::remove(e.browsers.begin(), e.browsers.end(), this), e.browsers.end());
    // Done before the view is released: a pending script may keep the view alive longer than the
    // Impl its handlers point to.
    g_signal_handlers_disconnect_by_data(impl.view, &impl);
    // With browsers A and B open, closing A hands the role to B's view. When none is left it
    // becomes null, and the next browser is created from the context again.
    if (e.firstView == impl.view)
        e.firstView = e.browsers.empty() ? nullptr : e.browsers.front()->impl_->view;
    // The view owns the backend, which destroys the exportable with it.
    g_object_unref(impl.view);
    impl.view = nullptr;
    impl.exportable = nullptr;
    impl.client = nullptr;
    impl.renderHandler = nullptr;
    impl.loadHandler = nullptr;
    impl.dialogHandler = nullptr;
}

bool Browser::IsClosed() const { return impl_->closed; }

// Null after closing, as CloseBrowser drops the client.
RefPtr<Client> Browser::GetClient() const { return impl_->client; }

}  // namespace browser
