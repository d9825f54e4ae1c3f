#include "BrowserLibrary.h"

#include <cstdio>

#include <unistd.h>

#include <glib/gstdio.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>

#include "Browser.h"
#include "Engine.h"
#include "LocalFileRules.h"

namespace browser {

namespace {

// Applies the switches the engine has a setting for; the others concern another
// engine's processes and are kept on the command line only.
void applySwitches(const CommandLine& line, WebKitSettings* settings) {
    if (line.hasSwitch("allow-file-access-from-files"))
        webkit_settings_set_allow_file_access_from_file_urls(settings, TRUE);
    if (line.hasSwitch("disable-smooth-scrolling"))
        webkit_settings_set_enable_smooth_scrolling(settings, FALSE);
}

struct FilterCompile {
    bool done = false;
    WebKitUserContentFilter* filter = nullptr;
    std::string error;
};

void onFilterSaved(GObject* store, GAsyncResult* result, gpointer data) {
    auto* compile = static_cast<FilterCompile*>(data);
    GError* error = nullptr;
    compile->filter = webkit_user_content_filter_store_save_finish(
        WEBKIT_USER_CONTENT_FILTER_STORE(store), result, &error);
    if (error) {
        compile->error = error->message;
        g_error_free(error);
    }
    compile->done = true;
}

// Compiles the local-file rules and installs them for every page. The engine compiles
// content rules asynchronously into a folder, so this waits on the main loop.
bool installLocalFileRules(Engine& e) {
    gchar* folder = g_dir_make_tmp("veltrano-browser-XXXXXX", nullptr);
    if (!folder) return false;
    e.filterStorePath = folder;
    g_free(folder);
    e.filterStore = webkit_user_content_filter_store_new(e.filterStorePath.c_str());
    std::string rules = localFileRules(e.settings.localFilesRoot);
    GBytes* source = g_bytes_new(rules.data(), rules.size());
    FilterCompile compile;
    webkit_user_content_filter_store_save(e.filterStore, "local-files", source, nullptr,
                                          onFilterSaved, &compile);
    g_bytes_unref(source);
    while (!compile.done) g_main_context_iteration(nullptr, TRUE);
    if (!compile.filter) {
        std::fprintf(stderr, "browser: local file rules not compiled: %s\n", compile.error.c_str());
        return false;
    }
    webkit_user_content_manager_add_filter(e.contentManager, compile.filter);
    webkit_user_content_filter_unref(compile.filter);
    return true;
}

// The folder of the web-process module that decides every local request (see
// extension/): beside the program, or where the build put it.
std::string extensionFolder() {
    const std::string module = "/libvt_browser_local_files.so";
    char exe[4096];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        std::string folder(exe, std::size_t(n));
        folder = folder.substr(0, folder.rfind('/')) + "/browser-extensions";
        if (g_file_test((folder + module).c_str(), G_FILE_TEST_IS_REGULAR)) return folder;
    }
#ifdef VT_BROWSER_EXTENSIONS_DIR
    if (g_file_test((std::string(VT_BROWSER_EXTENSIONS_DIR) + module).c_str(), G_FILE_TEST_IS_REGULAR))
        return VT_BROWSER_EXTENSIONS_DIR;
#endif
    return "";
}

// Every request of every page passes the module in the web process; the content rules
// only stop the plain cases early. Without the module no local file is reachable.
void installLocalFileCheck(Engine& e) {
    std::string folder = extensionFolder();
    std::string root = resolvedFolder(e.settings.localFilesRoot);
    if (folder.empty()) {
        if (!e.settings.localFilesRoot.empty())
            std::fprintf(stderr, "browser: the local file module is missing; no local file is reachable\n");
        e.settings.localFilesRoot.clear();
        return;
    }
    e.settings.localFilesRoot = root;
    webkit_web_context_set_web_extensions_directory(e.context, folder.c_str());
    webkit_web_context_set_web_extensions_initialization_user_data(e.context, g_variant_new_string(root.c_str()));
}

void removeFolderTree(const std::string& path);

// Drops what initialize made; used by shutdown and by a start that failed half-way.
void releaseEngine(Engine& e) {
    g_clear_object(&e.contentManager);
    g_clear_object(&e.filterStore);
    g_clear_object(&e.webSettings);
    g_clear_object(&e.context);
    removeFolderTree(e.filterStorePath);
    e.filterStorePath.clear();
    e.firstView = nullptr;
    e.initialized = false;
}

void removeFolderTree(const std::string& path) {
    if (path.empty()) return;
    if (GDir* dir = g_dir_open(path.c_str(), 0, nullptr)) {
        while (const gchar* name = g_dir_read_name(dir)) {
            gchar* child = g_build_filename(path.c_str(), name, nullptr);
            if (g_file_test(child, G_FILE_TEST_IS_DIR) && !g_file_test(child, G_FILE_TEST_IS_SYMLINK))
                removeFolderTree(child);
            else
                g_remove(child);
            g_free(child);
        }
        g_dir_close(dir);
    }
    g_rmdir(path.c_str());
}

}  // namespace

Engine& engine() {
    static Engine instance;
    return instance;
}

int executeProcess(const MainArgs& args, RefPtr<App> app) {
    RefPtr<CommandLine> line = CommandLine::fromArguments(args.argc, args.argv);
    std::string type = line->processType();
    if (type.empty()) return -1;
    if (app) app->OnBeforeCommandLineProcessing(type, line);
    return 0;
}

bool initialize(const MainArgs& args, const Settings& settings, RefPtr<App> app) {
    Engine& e = engine();
    if (e.initialized) return true;
    e.settings = settings;
    e.commandLine = CommandLine::fromArguments(args.argc, args.argv);
    if (app) {
        app->OnBeforeCommandLineProcessing("", e.commandLine);
        app->OnRegisterCustomSchemes();
    }
    if (!wpe_loader_init("libWPEBackend-fdo-1.0.so.1") || !wpe_fdo_initialize_shm()) {
        std::fprintf(stderr, "browser: the off-screen backend could not be started\n");
        return false;
    }
    e.context = webkit_web_context_new_ephemeral();
    webkit_web_context_set_cache_model(e.context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    e.webSettings = webkit_settings_new();
    applySwitches(*e.commandLine, e.webSettings);
    e.contentManager = webkit_user_content_manager_new();
    installLocalFileCheck(e);
    if (!installLocalFileRules(e)) {
        releaseEngine(e);
        return false;
    }
    e.initialized = true;
    return true;
}

bool isInitialized() { return engine().initialized; }

void setMissingPage(const std::string& html) { engine().settings.missingPage = html; }

const std::string& localFilesRoot() { return engine().settings.localFilesRoot; }

void doMessageLoopWork() {
    Engine& e = engine();
    if (!e.initialized) return;
    for (Browser* browser : std::vector<Browser*>(e.browsers)) completeFrame(*browser);
    // Bounded, so a page that keeps the loop busy cannot stall the game's frame.
    for (int i = 0; i < 200 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

void shutdown() {
    Engine& e = engine();
    if (!e.initialized) return;
    while (!e.browsers.empty()) e.browsers.back()->CloseBrowser();
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    releaseEngine(e);
}

RefPtr<CommandLine> processCommandLine() { return engine().commandLine; }

}  // namespace browser
