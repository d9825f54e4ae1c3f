#pragma once
// Starting, running and stopping the embedded browser engine. The engine renders
// pages off-screen and delivers frames and callbacks on the main thread while the
// game calls doMessageLoopWork once per frame.
#include <string>

#include "CommandLine.h"

namespace browser {

struct MainArgs {
    int argc = 0;
    const char* const* argv = nullptr;
};

struct Settings {
    // Program the library would start for its sub-processes. The engine here starts
    // its own processes, so the path is kept for the record only.
    std::string browserSubprocessPath;
    bool windowlessRenderingEnabled = true;
    bool noSandbox = true;
    // Folder whose files pages opened from local files may reach; local addresses
    // outside it are blocked for every page. Empty: no local file is reachable.
    std::string localFilesRoot;
    // Local page shown in place of a remote page that cannot be reached.
    std::string offlinePage;
    // Page (its HTML text) shown in place of a local page that cannot be shown: one that
    // was never written or that lies outside the local files' folder.
    std::string missingPage;
    // A remote page that has not started arriving after this long counts as unreachable.
    int remoteLoadTimeoutMs = 8000;
};

// Sub-process entry. The engine starts its own helper processes, so there is never a
// sub-process to run here: for a process started with a "type" switch the
// application object sees its command line and 0 is returned; in the browser process
// (no "type" switch) -1 is returned at once and the caller goes on to initialize.
int executeProcess(const MainArgs& args, RefPtr<App> app);

// Starts the engine in the browser process. The application object appends its
// switches to the command line first; those the engine knows are applied
// ("allow-file-access-from-files", "disable-smooth-scrolling"). Returns false when the
// engine could not be started; browsers then cannot be created.
bool initialize(const MainArgs& args, const Settings& settings, RefPtr<App> app);

bool isInitialized();

// Replaces the missing page's HTML (the words come after the engine has started).
void setMissingPage(const std::string& html);

// The folder local pages are kept to, resolved when the engine started; empty when it did
// not exist then, and every local page is refused.
const std::string& localFilesRoot();

// One slice of the engine's work: lets every browser draw its next frame, then runs
// what is waiting on the main loop (frames, callbacks, script results) and returns.
void doMessageLoopWork();

// Closes every browser still open and stops the engine.
void shutdown();

// The browser process's command line after the application object appended to it.
RefPtr<CommandLine> processCommandLine();

}  // namespace browser
