// Runs inside the engine's web process and sees every request a page makes (the page
// itself, frames, scripts, images, style sheets, XHR and fetch, and each redirect).
// A request for a local file outside the root folder is cancelled: the decision is
// made on the decoded path with links resolved, so neither an encoded "/" or "..",
// nor a link inside the folder, leads out of it.
#include <cstdio>
#include <string>

#include <wpe/webkit-web-extension.h>

#include "browser/LocalFileRules.h"

namespace {

// The resolved root handed over by the browser process; empty refuses every local file.
std::string root;

gboolean onSendRequest(WebKitWebPage*, WebKitURIRequest* request, WebKitURIResponse*, gpointer) {
    const gchar* uri = webkit_uri_request_get_uri(request);
    if (browser::localAddressAllowed(uri ? uri : "", root)) return FALSE;
    std::fprintf(stderr, "browser: local file outside the allowed folder refused: %s\n", uri ? uri : "");
    return TRUE;  // cancels the request
}

void onPageCreated(WebKitWebExtension*, WebKitWebPage* page, gpointer) {
    g_signal_connect(page, "send-request", G_CALLBACK(onSendRequest), nullptr);
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize_with_user_data(WebKitWebExtension* extension,
                                                                                 const GVariant* data) {
    if (data && g_variant_is_of_type(const_cast<GVariant*>(data), G_VARIANT_TYPE_STRING))
        root = g_variant_get_string(const_cast<GVariant*>(data), nullptr);
    g_signal_connect(extension, "page-created", G_CALLBACK(onPageCreated), nullptr);
}
