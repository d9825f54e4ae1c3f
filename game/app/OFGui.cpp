// The framework's GUI: the GUI library's start, custom layouts, text fitting, list
// scrolling, Tab focus, the tutorial highlights and the browser windows on a sheet.
#include <array>

#include <OgreTimer.h>

#include "app/CustomLayoutSheet.h"
#include "app/GuiBrowserSheet.h"
#include "app/GuiInputRules.h"
#include "app/GuiTextFitting.h"
#include "app/HighlightPulse.h"
#include "base/Log.h"
#include "app/OF.h"
#include "gui/Log.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "render/BrowserWindow.h"

namespace {
const char* const kGuiSheetFolder = "media/GuiSheets/";
const char* const kFontList = "media/fonts/Fonts.xml";
}  // namespace

void OF::startGUI() {
    gui::setLogSink([](const std::string& message) { logMessage(message); });
    gui::Root& root = gui::Root::getSingleton();
    // The font files are read once per process; a later start-up (benchmarks) reuses them.
    static const bool fontsLoaded = root.getFonts().loadCatalogue(kFontList, gui::Fonts::systemFontFolders()) > 0;
    if (!fontsLoaded) logMessage(std::string("No GUI font could be read from ") + kFontList);
    root.getDescManager().resetDefaultDescs();
    root.setDefaultFont(getFontName(1, static_cast<int>(12 * settings.guiScale), true));
    root.getFonts().setFallbackFont(root.getDefaultFont());
    root.setGUIScale(settings.guiScale);
}

void OF::shutdownGUI() {
    guiManager = nullptr;
    gui::Root::getSingleton().getDescManager().resetDefaultDescs();
    gui::setLogSink({});
}

void OF::saveCustomGUILayout(int screen, gui::Sheet* liveSheet, bool reset) {
    if (!reset && settings.guiScale > 1) return;
    if (const CustomLayoutScreen* s = customLayoutScreen(screen)) {
        if (reset) {
            customLayouts.*(s->flag) = false;
        } else if (liveSheet) {
            const std::string folder = kGuiSheetFolder;
            // The player's layout goes to the player's folder; the program's folder may be
            // read-only and is shared by every player. A sheet that could not be written still
            // sets the flag: the screen then finds no layout and takes its shipped sheet.
            saveCustomLayoutSheet(folder + s->sheet, userFolder + "Settings/Custom_" + s->sheet, *liveSheet);
            customLayouts.*(s->flag) = true;
        }
    }
    writeCustomLayoutSettings(userFolder + "Settings/CustomGUISize.xml", customLayouts,
                              static_cast<unsigned>(windowWidth), static_cast<unsigned>(windowHeight));
}

void OF::focusNextTextBox(gui::Sheet* sheet) { ::focusNextTextBox(sheet); }

void OF::pulseTutorialHighlights(gui::Widget* yellow, gui::Widget* red, gui::Widget* green, gui::Widget* blue,
                                 bool force) {
    if (!timer) return;
    HighlightPulse pulse{highlightPulseTime, highlightPulseCounter, comboBoxPressed};
    pulse.pulse({yellow, red, green, blue}, force, timer->getMilliseconds());
    highlightPulseTime = pulse.time;
    highlightPulseCounter = pulse.counter;
}

void OF::fitTextToWidget(gui::Widget* widget, int step) {
    if (!widget) return;
    GuiFitWidget view(*widget);
    ::fitTextToWidget(textFit, &view, step);
}

void OF::fitSheetTexts(gui::Sheet* sheet) {
    if (!sheet || language == "English") return;
    for (gui::Window* window : sheet->getWindows())
        for (gui::Widget* child : window->getChildren()) fitTextToWidget(child, 0);
}

std::string OF::padTextToWidth(const std::string& text, int n, const std::string& font) {
    int spaces = paddingSpaces(text, n, [&](const std::string& t) { return gui::Text::getTextWidth(t, font); });
    return text + std::string(static_cast<std::size_t>(spaces), ' ');
}

void OF::setScrollButtonSize(gui::VScrollBar* bar, int visibleRows, float itemCount) {
    ::setScrollButtonSize(bar, visibleRows, itemCount);
}

void OF::updateListHorizontalScroll(gui::List* list) { ::updateListHorizontalScroll(list); }

void OF::showListHorizontalScrollIfNeeded(gui::List* list) { ::showListHorizontalScrollIfNeeded(list); }

void OF::scrollListByWheel(const gui::EventArgs& args) { ::scrollListByWheel(args); }

void OF::createBrowserWindows(gui::Sheet* sheet) {
    if (!sheet) return;
    BrowserWindowSizes sizes;
    sizes.guiScale = settings.guiScale;
    sizes.powerOfTwo = settings.powerOfTwo;
    sizes.smallReports = browserSizes.smallReports;
    sizes.reportWidth = browserSizes.reportWidth;
    sizes.reportHeight = browserSizes.reportHeight;
    sizes.newsWidth = browserSizes.newsWidth;
    sizes.newsHeight = browserSizes.newsHeight;
    sizes.chatWidth = browserSizes.chatWidth;
    sizes.chatHeight = browserSizes.chatHeight;
    addBrowserWindows(*sheet, sizes);
}

BrowserWindow* OF::browser(const std::string& name) const {
    for (BrowserWindow* b : browsers)
        if (b->name() == name) return b;
    return nullptr;
}
