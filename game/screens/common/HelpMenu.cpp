/*
 * Handles a click or window event of the help menu by comparing the widget's name with a chain of
 * known names, so at most one branch runs per event. Branches that open a page attach a browser to
 * its window, load the address if needed, then show the window and hide the menu panel. The rules
 * choose the differences between screens, while tutorial state goes to the services and, when
 * tutorials are stopped, also to the caller's step variable.
 */
#include "screens/common/HelpMenu.h"

#include <algorithm>
#include <cctype>

#include "base/Log.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace common {

namespace {

// The length test must come first, because std::equal reads as many characters from text as prefix
// holds. An empty prefix matches every text.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
}

// Shows a browser window with its title.
void openBrowserWindow(ScreenServices& s, gui::Sheet& sheet, const char* window, const std::string& title,
                       bool centre) {
    auto& w = need<gui::Window>(sheet, window);
    showWindow(w, centre);
    setTitle(s, w, title);
}

}  // namespace

bool runHelpMenuEvent(ScreenServices& s, gui::Sheet& sheet, const std::string& widget, const HelpMenuRules& rules,
                      int& screenStep) {
    auto& panel = need(sheet, "TutorialPanel");
    // Built before the branches because two of them use it: the video button and the closing of
    // report window B.
    const std::string localVideo = s.sitesPath() + "/VideoTutorials.html";
    bool centre = !rules.customLayout;
    if (widget == "Button_UpperPannel_Tutorials") {
        if (panel.getVisible()) {
            panel.hide();
        } else {
            panel.show();
            // The panel is looked up as a plain widget, and bringing to front is done through
            // gui::Window, hence the checked cast.
            if (auto* w = dynamic_cast<gui::Window*>(&panel)) w->bringToFront();
            // Places the left edge 300 scaled pixels from the sheet's right edge and keeps the
            // height. On a sheet 1920 wide at scale 1.5, x is 1920 - 450 = 1470.
            panel.setPosition(sheet.getWidth() - 300 * s.guiScale(), panel.getPosition().y);
            // The "new here?" note points at this button; once the menu is open it would only
            // sit under the panel.
            if (auto* note = optional(sheet, "Window_VideoTutorialPopup")) note->hide();
        }
    } else if (widget == "Button_Tutorial_Exit") {
        panel.hide();
    } else if (widget == "Button_MenuTutorials_StartTutorial") {
        s.setTutorialsEnabled(true);
        if (rules.resetsTutorialStep) s.setTutorialStep(-1);
        if (rules.offerTutorial) showWindow(need<gui::Window>(sheet, "Window_MainTutorial_Start"));
        // The start and stop buttons are swapped here and swapped back in the stop branch, so the
        // menu offers only the action that applies.
        need(sheet, "Button_MenuTutorials_StartTutorial").hide();
        need(sheet, "Button_MenuTutorials_StopTutorial").show();
        panel.hide();
    } else if (widget == "Button_MenuTutorials_StopTutorial") {
        s.setTutorialsEnabled(false);
        if (rules.resetsTutorialStep) {
            // The step exists twice, in the caller's variable and in the services, and both must
            // go to -1 or they would disagree.
            screenStep = -1;
            s.setTutorialStep(-1);
        }
        need(sheet, "transparentTutorial").hide();
        if (s.tutorialVoicePlaying()) s.stopTutorialVoice();
        need(sheet, "Button_MenuTutorials_StartTutorial").show();
        need(sheet, "Button_MenuTutorials_StopTutorial").hide();
        panel.hide();
        return rules.mainMenu;
    } else if (widget == "Button_MenuTutorials_Chat") {
        s.attachBrowser(1, &sheet, "Window_WebBrowser_Chat", "Image_WebBrowser_Chat", s.sitesPath());
        // Loads the chat page only when the browser is not already somewhere under the chat's base
        // address, so reopening the window keeps the page the player was on.
        if (!startsWithNoCase(s.getURL(1), s.pageAddress("chatBase"))) s.loadURL(1, s.pageAddress("chat"));
        openBrowserWindow(s, sheet, "Window_WebBrowser_Chat", s.getWord(9999), centre);
        panel.hide();
    } else if (widget == "Button_Tutorial_Video") {
        logMessage("Button_Tutorial_Video");
        s.attachBrowser(3, &sheet, "Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB", s.sitesPath());
        // Japanese gets its own page; every other language gets the page stored in the sites
        // folder.
        s.loadURL(3, s.currentLanguage() == "Japanese" ? s.pageAddress("videoJapanese") : localVideo);
        openBrowserWindow(s, sheet, "Window_WebBrowser_ReportsB", s.getWord(44) + " (" + s.getWord(69) + ")", centre);
        panel.hide();
    } else if (widget == "Button_Tutorial_Manual") {
        if (rules.logsManual) logMessage("Button_Tutorial_Manual");
        // Shares browser 3 and its window with the video button, so opening the manual replaces a
        // video page shown there.
        s.attachBrowser(3, &sheet, "Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB", s.sitesPath());
        s.loadURL(3, s.pageAddress("wiki"));
        openBrowserWindow(s, sheet, "Window_WebBrowser_ReportsB", s.getWord(2702), centre);
        panel.hide();
    } else if (widget == "Button_MenuTutorials_Localization") {
        // Browser number, window and image must be chosen together: 2 goes with window A, 3 with
        // window B.
        int browser = rules.mainMenu ? 2 : 3;
        const char* window = rules.mainMenu ? "Window_WebBrowser_ReportsA" : "Window_WebBrowser_ReportsB";
        const char* image = rules.mainMenu ? "Image_WebBrowser_ReportsA" : "Image_WebBrowser_ReportsB";
        s.attachBrowser(browser, &sheet, window, image, s.sitesPath());
        s.loadURL(browser, s.pageAddress("translation"));
        auto& w = need<gui::Window>(sheet, window);
        w.show();
        // Centring comes before lowering because it sets the position afresh and would undo the
        // move down.
        if (centre) {
            w.center();
            if (rules.mainMenu) common::lowerReportWindow(sheet, w);
        }
        w.bringToFront();
        setTitle(s, w, s.getWord(2706));
        panel.hide();
    } else if (widget == "Window_WebBrowser_ReportsB") {
        // Closing the window stops any video and leaves no remote page loaded.
        if (!need(sheet, widget).getVisible()) s.loadURL(3, localVideo);
    }
    // Reached by unknown names and by every branch except the one that stops tutorials.
    return false;
}

}  // namespace common
