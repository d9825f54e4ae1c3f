/*
 * Sizes the office's browser windows around their images and captions the report controls.
 * buildBrowserWindows runs the layout first, which also creates missing control buttons, and then
 * looks those buttons up by name to set their texts. Widgets are found through names put together
 * from a prefix and the window's name, and a window that lacks one of its parts is skipped.
 */
#include "screens/office/OfficeBrowserWindows.h"

#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/WidgetDesc.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace office {

namespace {

// The widget of that name, made as a button of the panel when the sheet has none.
gui::Widget* button(gui::Sheet& sheet, gui::Widget& panel, const std::string& name) {
    // A button that exists is reused, so laying out again moves the buttons instead of adding
    // second ones.
    if (gui::Widget* found = sheet.findWidget(name, false)) return found;
    gui::WidgetDesc desc = gui::Root::getSingleton().getDescManager().getDefaultDesc("Button");
    desc.className = "Button";
    desc.name = name;
    return panel.createChild(desc);
}

void layOutReportWindow(gui::Sheet& sheet, const std::string& report, float s, float viewportHeight) {
    gui::Widget* window = sheet.findWidget("Window_WebBrowser_" + report, false);
    gui::Widget* image = sheet.findWidget("Image_WebBrowser_" + report, false);
    gui::Widget* panel = sheet.findWidget("Panel_WebBrowser_" + report + "_Controls", false);
    if (!window || !image || !panel) return;
    const bool a = report == "ReportsA";
    const float rw = image->getWidth(), rh = image->getHeight();
    const bool below = viewportHeight > rh + 120;
    // An 800 x 600 page at scale 1 needs a viewport above 720 for the bar below it; window A is
    // then 815 x 750. In a lower viewport the controls go to the right and the window is 980 x
    // 670.
    window->setRect(below ? gui::Rect(0, 0, rw + (a ? 15 : 30), rh + 120 + 30 * s)
                          : gui::Rect(0, 0, rw + 180, rh + 40 + 30 * s));
    image->setRect(gui::Rect(0, 0, rw, rh));
    panel->setRect(below ? gui::Rect(0, rh + 2, rw, 80) : gui::Rect(rw + 2, 0, 170, rh));
    // Window A's bar grows with the GUI scale; window B's keeps its pixels.
    const float u = below && a ? s : 1;
    const struct {
        const char* ending;
        gui::Rect bar, column;
    } buttons[] = {
        {"_Back", gui::Rect(10 * u, 0, 75 * u, 40), gui::Rect(0, 5, 150, 40)},
        {"_OpenNewWindow", gui::Rect(90 * u, 0, 150 * u, 40), gui::Rect(0, 50, 150, 40)},
        {"_Forward", gui::Rect(245 * u, 0, 75 * u, 40), gui::Rect(0, 95, 150, 40)},
        {"_Settings", gui::Rect(rw - 170 * u, 0, 115 * u, 40), gui::Rect(0, 140, 150, 40)},
    };
    for (const auto& b : buttons) {
        // Window B's bar has no Settings button, so none may be created for it here.
        if (!a && std::string(b.ending) == "_Settings") continue;
        if (gui::Widget* w = button(sheet, *panel, "Button_WebBrowser_" + report + b.ending))
            w->setRect(below ? b.bar : b.column);
    }
}

void layOutPageWindow(gui::Sheet& sheet, const std::string& name, float s) {
    gui::Widget* window = sheet.findWidget("Window_WebBrowser_" + name, false);
    gui::Widget* image = sheet.findWidget("Image_WebBrowser_" + name, false);
    if (!window || !image) return;
    // The extra 50 pixels are fixed, while the 30 on top follow the GUI scale.
    window->setRect(gui::Rect(0, 0, image->getWidth() + 30, image->getHeight() + 50 + 30 * s));
}

}  // namespace

void layOutBrowserWindows(gui::Sheet& sheet, float guiScale, float viewportHeight) {
    for (const char* report : {"ReportsA", "ReportsB"}) layOutReportWindow(sheet, report, guiScale, viewportHeight);
    for (const char* page : {"News", "Chat"}) layOutPageWindow(sheet, page, guiScale);
}

void buildBrowserWindows(ScreenServices& s, gui::Sheet& sheet) {
    // The layout must come before the captions, because it creates the buttons they are written
    // on.
    layOutBrowserWindows(sheet, gui::Root::getSingleton().getGUIScale(), s.viewportHeight());
    const std::pair<const char*, int> captions[] = {{"_Back", 38}, {"_OpenNewWindow", 65}, {"_Forward", 66}, {"_Settings", 3}};
    // Window B has no Settings button from the layout; the lookup's null result skips that
    // caption.
    for (const char* report : {"ReportsA", "ReportsB"})
        for (const auto& [ending, word] : captions)
            if (gui::Widget* b = sheet.findWidget(std::string("Button_WebBrowser_") + report + ending, false))
                common::setText(s, *b, s.getWord(word));
}

}  // namespace office
