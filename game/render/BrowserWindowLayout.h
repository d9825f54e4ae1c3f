#pragma once
// The four browser windows every screen with pages adds to its sheet: the widgets,
// in creation order, with their rectangles in unscaled pixels. OF::createBrowserWindows
// creates them through the GUI layer (GUI scale set to 1 meanwhile, each window hidden
// right after its image is made, the scale restored afterwards).
#include <string>
#include <vector>

struct BrowserWindowSizes {
    float guiScale = 1.0f;
    bool powerOfTwo = true;
    bool smallReports = false;  // power-of-two layout with 1024 x 512 report pages
    int reportWidth = 0, reportHeight = 0;
    int newsWidth = 0, newsHeight = 0;
    int chatWidth = 0, chatHeight = 0;
};

struct BrowserWidgetRect {
    std::string name;
    std::string parent;  // empty: a window on the sheet
    std::string kind;    // "Window", "Image", "Panel" or "Button"
    std::string skin;    // empty: the kind's default
    float x = 0, y = 0, width = 0, height = 0;
};

// The widgets in creation order: report window A (image, controls panel, Back and
// Forward buttons), report window B likewise, the news window and the chat window,
// each with its image.
std::vector<BrowserWidgetRect> browserWindowWidgets(const BrowserWindowSizes& sizes);
