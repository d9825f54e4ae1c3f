#pragma once
// Engine state shared by the library functions and the browsers (not for callers).
#include <vector>

#include <wpe/webkit.h>

#include "BrowserLibrary.h"

namespace browser {

class Browser;

struct Engine {
    bool initialized = false;
    Settings settings;
    RefPtr<CommandLine> commandLine;
    WebKitWebContext* context = nullptr;
    WebKitSettings* webSettings = nullptr;
    WebKitUserContentManager* contentManager = nullptr;
    WebKitUserContentFilterStore* filterStore = nullptr;
    std::string filterStorePath;
    // The first browser; later ones share its web process.
    WebKitWebView* firstView = nullptr;
    // Open browsers, so each frame's acknowledgement can be given at the game's pace.
    std::vector<Browser*> browsers;
};

Engine& engine();

// Lets a browser draw its next frame (called from doMessageLoopWork).
void completeFrame(Browser& browser);

}  // namespace browser
