/*
 * Wires the tutorials menu of a game screen, opens the monthly report in the first report browser
 * and centres a screen's windows on entry. Menu clicks go to runHelpMenuEvent with rules for game
 * screens, except the hot keys button, which is handled here. Report windows are lowered with
 * lowerReportWindow after centring, because it works from the place they hold.
 */
#include "screens/common/TutorialsMenu.h"

#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "gui/Window.h"
#include "screens/common/SheetLookup.h"
#include "screens/common/HelpMenu.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace common {

namespace {

const char* const kMenuButtons[] = {"Button_UpperPannel_Tutorials",       "Button_Tutorial_Exit",
                                    "Button_Tutorial_HotKeys",            "Button_MenuTutorials_StartTutorial",
                                    "Button_MenuTutorials_StopTutorial",  "Button_Tutorial_Manual",
                                    "Button_MenuTutorials_Chat",          "Button_Tutorial_Video",
                                    "Button_MenuTutorials_Localization"};

}  // namespace

// customLayout is a function, not a value, so each click asks for the setting as it is then. Every
// handler keeps its own copy of it but only references to the services and the sheet, which must
// outlive the bindings.
void bindTutorialsMenu(ScreenServices& s, gui::Sheet& sheet, std::function<bool()> customLayout) {
    for (const char* b : kMenuButtons)
        need(sheet, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [&s, &sheet, customLayout](const gui::EventArgs& a) {
            guiGuarded([&] {
                const std::string widget = a.widget ? a.widget->getName() : std::string();
                if (widget == "Button_Tutorial_HotKeys") {
                    auto& keys = need<gui::Window>(sheet, "Window_HotKeys");
                    keys.show();
                    if (!customLayout()) keys.center();
                    keys.bringToFront();
                    need(sheet, "TutorialPanel").hide();
                    return;
                }
                common::HelpMenuRules rules;
                rules.customLayout = customLayout();
                rules.mainMenu = false;
                // Switching tutorials on in a game screen offers nothing at once: each screen
                // offers its own tutorials when the player opens their windows.
                rules.offerTutorial = false;
                // A screen's running tutorial survives the switch being turned on or off.
                rules.resetsTutorialStep = false;
                rules.logsManual = false;
                // Local to this click, so nothing written to it lasts until the next one.
                int step = -1;
                common::runHelpMenuEvent(s, sheet, widget, rules, step);
            });
        });
}

void openMonthlyReport(ScreenServices& s, GameData& data, gui::Sheet& sheet, bool customLayout) {
    // The browser is tied to its window and image before anything is loaded into it, and this
    // happens even when the report is then refused.
    s.attachBrowser(2, &sheet, "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA", s.sitesPath());
    // The order matters: the turn lock is asked about only when the game data is open.
    if (!data.isOpen() || !data.checkReportsTurnLock()) {
        auto& warning = need<gui::Window>(sheet, "Window_Warning");
        warning.show();
        warning.center();
        warning.bringToFront();
        auto& label = need(sheet, "Label_WarningInfo");
        common::setText(s, label, s.getWord(48), 12);
        s.fitTextToWidget(&label);
        s.playSound("Error");
        return;
    }
    // A copy, as the trailing slashes are cut off it. "reports/Game1//" becomes "reports/Game1",
    // and the part after the last slash, "Game1", goes into the address. A folder without a slash
    // is used whole, because npos + 1 wraps to 0.
    std::string folder = data.reportFolder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    s.loadURL(2, s.sitesPath() + urlEncodePath(folder.substr(folder.find_last_of('/') + 1)) + "/simplyMonthlyReport.html");
    auto& w = need<gui::Window>(sheet, "Window_WebBrowser_ReportsA");
    w.show();
    // With a custom layout the window opens where the player left it, neither centred nor lowered.
    if (!customLayout) {
        w.center();
        common::lowerReportWindow(sheet, w);
    }
    w.bringToFront();
    common::setTitle(s, w, s.getWord(1294));
}

// Windows the sheet lacks are skipped, here and below, so a screen may name more than its sheet
// holds.
void centreWindowsOnEntry(gui::Sheet& sheet, const char* const* windows, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (gui::Window* window = sheet.getWindow(windows[i], false)) window->center();
    // These two are lowered whether or not they were in the names given. They end up just below
    // the centre only if the loop above centred them first.
    for (const char* w : {"Window_WebBrowser_ReportsA", "Window_WebBrowser_ReportsB"})
        if (gui::Window* window = sheet.getWindow(w, false))
            common::lowerReportWindow(sheet, *window);
}

}  // namespace common
