// The studio's upper panel: its drop-down menus with their tutorial refusals, the
// licence menu's outsourcing tutorial offer, the tutorials drop-down with its pages,
// the reports button, and the side panel's pin.
#include <cctype>

#include "core/WordFormat.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/RadioButton.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"
#include "screens/common/SidePanel.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// An empty prefix matches nothing, so an empty base address never passes for the page already
// open. The size test keeps text[i] within bounds, and the unsigned char casts are needed because
// std::tolower is undefined for negative char values.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (prefix.empty() || text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

}  // namespace

// Returns true after it has already shown the refusal, so callers just return. The limit excludes
// 200: step 199 is refused, step 200 is not.
bool StudioScreen::refusedByTutorial() {
    if (!(tutorialRuns() && tutorialStep_ < 200)) return false;
    // Looked up before the error is shown, so a missing label throws before anything appears.
    gui::Widget& label = need(*sheet_, "Label_Win_Design_Error");
    showError(s_.getWord(10070), true);
    s_.fitTextToWidget(&label);
    return true;
}

// The refusal comes first, so during the main tutorial's studio steps a click neither opens nor
// closes the panel.
void StudioScreen::togglePanel(const std::string& panel) {
    if (refusedByTutorial()) return;
    gui::Widget& p = need(*sheet_, panel);
    if (p.getVisible()) {
        p.hide();
        return;
    }
    hideUpperPanelMenus(std::string());
    // Passing false keeps the panel at its place in the layout instead of centring it.
    showWindow(p, false);
    hideWindowGroup(7);
}

// Does not go through refusedByTutorial as togglePanel does, because the main tutorial itself
// sends the player into this menu. Opening it can move the tutorial on by one step.
void StudioScreen::toggleDesignPanel() {
    gui::Widget& panel = need(*sheet_, "DesignPanel");
    if (panel.getVisible()) {
        // The main tutorial waits for a choice in this menu: it stays open.
        if (tutorialRuns() && (tutorialStep_ == 102 || tutorialStep_ == 107 || tutorialStep_ == 111 ||
                               tutorialStep_ == 152)) {
            panel.show();
            s_.playSound("Error");
        } else {
            panel.hide();
        }
        return;
    }
    hideUpperPanelMenus(std::string());
    showWindow(panel, false);
    hideWindowGroup(7);
    const int system = s_.tutorialStep();
    // 75 is the step tutorialAfterVehicleBuild sets when the office takes over, so opening the
    // menu then must not advance the studio's steps.
    if (!s_.settings().tutorials || system == -1 || system == 75) return;
    // Opening at 101 shows page 101 and moves to 102, one of the steps at which a second click
    // refuses to close the menu.
    if (tutorialStep_ < 102) {
        s_.playTutorialVoice("MT_TA-101-8.ogg");
        s_.showTutorialStep(101, sheet_.get());
        ++tutorialStep_;
    } else if (tutorialStep_ == 106 || tutorialStep_ == 110) {
        // The page is shown before the step is raised: at 106 the player sees page 106 and the
        // step becomes 107, which holds the menu open. 110 leads to 111 in the same way.
        s_.showTutorialStep(tutorialStep_, sheet_.get());
        ++tutorialStep_;
    } else if (tutorialStep_ == 151) {
        // Step 151 only gets its highlights, with no page, and moves to 152, which also holds the
        // menu open.
        s_.highlightTutorialStep(151, sheet_.get());
        ++tutorialStep_;
    }
}

// Toggles the licence menu and, on opening, may offer the outsourcing chain. The source is the
// name of the button that asked for it.
void StudioScreen::openLicenseContracts(const std::string& source) {
    if (tutorialRuns() && tutorialStep_ <= 199) {
        // Called for the notice it shows; its result is not needed because the test above has
        // already decided to return.
        refusedByTutorial();
        return;
    }
    // rfind with position 0 is a starts-with test. Of the buttons sharing this prefix only the
    // Manage one goes on; names without the prefix all pass.
    if (source.rfind("Button_Contract_SwitchTo", 0) == 0 && source != "Button_Contract_SwitchToManage") return;
    gui::Sheet& sh = *sheet_;
    gui::Widget& panel = need(sh, "ContractPanel");
    if (panel.getVisible()) {
        panel.hide();
        // The outsourcing tutorial was offered but not started: its offer closes with the menu.
        if (chains_.outsourceRunning && tutorialStep_ == -1) {
            chains_.outsourceRunning = false;
            need(sh, "Window_MainTutorial_Start").hide();
        }
        return;
    }
    // The radio button and Win_Mod_Contract are optional here: a null from the lookup skips the
    // step, while a missing ContractPanel throws.
    if (auto* licence = dynamic_cast<gui::RadioButton*>(sh.findWidget("RadioButton_Radio_Contract_License", false)))
        licence->select();
    hideUpperPanelMenus(source);
    showWindow(panel, false);
    hideWindowGroup(7);
    // Must come before the offer below. Hiding this window can trigger activeTutorialWindowClose,
    // which hides the offer window whenever outsourceRunning is set.
    if (gui::Widget* contracts = sh.findWidget("Win_Mod_Contract", false)) contracts->hide();
    // The same four conditions offerTutorial tests, here for the outsourcing chain. Keep the two
    // in step when either changes.
    if (s_.settings().tutorials && s_.tutorialStep() == -1 && !data_.getFinishedTutorial("Outsource1") &&
        !chains_.outsourceOffered) {
        gui::Window& offer = need<gui::Window>(sh, "Window_MainTutorial_Start");
        gui::Widget& label = need(offer, "Label_MainTutorial_Start");
        setText(s_, label, s_.getWord(8982));
        s_.fitTextToWidget(&label);
        need(offer, "Button_MainTutorial_Start_LeaveMeAlone").show();
        showWindow(offer);
        chains_.outsourceRunning = chains_.outsourceOffered = true;
    }
}

// Picks the action by the widget's name; a name that matches no branch does nothing. TutorialPanel
// is needed by every call, so a sheet without it throws before any branch runs.
void StudioScreen::handleUpperPanelButton(const std::string& source) {
    gui::Sheet& sh = *sheet_;
    gui::Widget& tutorials = need(sh, "TutorialPanel");
    auto showPage = [&](const char* window, const std::string& title) {
        gui::Window& w = need<gui::Window>(sh, window);
        // A custom layout keeps the window where the player's layout puts it; otherwise it is
        // centred.
        showWindow(w, !customLayout());
        w.setTitleBarText(title, s_.getFontName(1, 14), gui::ColourValue::White);
    };
    if (source == "Button_UpperPannel_Tutorials") {
        if (tutorials.getVisible()) {
            tutorials.hide();
            return;
        }
        showWindow(tutorials, false);
        // Places the panel 300 scaled units from the right edge and keeps its height on screen.
        // With a sheet 1920 wide and a scale of 1.5, x is 1920 - 450 = 1470.
        tutorials.setPosition(sh.getWidth() - s_.guiScale() * 300, tutorials.getPosition().y);
    } else if (source == "Button_Tutorial_HotKeys") {
        showWindow(need(sh, "Window_HotKeys"), !customLayout());
        tutorials.hide();
    } else if (source == "Button_Tutorial_Exit") {
        tutorials.hide();
    } else if (source == "Button_MenuTutorials_StartTutorial") {
        s_.setTutorialsEnabled(true);
        s_.setTutorialSystemStep(-1);
        // Has to precede the call below. At -1 advanceTutorial hides the tutorial window, stops
        // the voice and leaves by its default case; with an old step still set it could announce
        // the next one.
        tutorialStep_ = -1;
        advanceTutorial();
        need(tutorials, "Button_MenuTutorials_StartTutorial").hide();
        need(tutorials, "Button_MenuTutorials_StopTutorial").show();
        tutorials.hide();
    } else if (source == "Button_MenuTutorials_StopTutorial") {
        s_.setTutorialsEnabled(false);
        // The same reset as on starting, but with tutorials switched off first and the highlight
        // frames hidden if the sheet has them.
        s_.setTutorialSystemStep(-1);
        if (gui::Widget* frames = sh.findWidget("transparentTutorial", false)) frames->hide();
        s_.stopTutorialVoice();
        tutorialStep_ = -1;
        advanceTutorial();
        need(tutorials, "Button_MenuTutorials_StartTutorial").show();
        need(tutorials, "Button_MenuTutorials_StopTutorial").hide();
        tutorials.hide();
    } else if (source == "Button_Tutorial_Video") {
        logMessage("Button_Tutorial_Video");
        if (s_.currentLanguage() == "Japanese") {
            // The browser is attached to its window before the page is loaded, and both calls must
            // use the same browser number.
            s_.attachBrowser(3, "Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB");
            s_.loadPage(3, s_.pageAddress("videoJapanese"));
        } else {
            s_.showSitePage(3, "Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB", "VideoTutorials.html", false);
        }
        showPage("Window_WebBrowser_ReportsB", s_.getWord(44) + " (" + s_.getWord(69) + ")");
        tutorials.hide();
    } else if (source == "Button_Tutorial_Manual") {
        s_.attachBrowser(3, "Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB");
        s_.loadPage(3, s_.pageAddress("wiki"));
        showPage("Window_WebBrowser_ReportsB", s_.getWord(2702));
        tutorials.hide();
    } else if (source == "Button_MenuTutorials_Chat") {
        s_.attachBrowser(1, "Window_WebBrowser_Chat", "Image_WebBrowser_Chat");
        // The chat already open on its site keeps its conversation.
        if (!startsWithNoCase(s_.browserAddress(1), s_.pageAddress("chatBase"))) s_.loadPage(1, s_.pageAddress("chat"));
        showPage("Window_WebBrowser_Chat", s_.getWord(9999));
        tutorials.hide();
    } else if (source == "Button_MenuTutorials_Localization") {
        s_.attachBrowser(3, "Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB");
        s_.loadPage(3, s_.pageAddress("translation"));
        showPage("Window_WebBrowser_ReportsB", s_.getWord(2706));
        tutorials.hide();
    } else if (source == "Button_UpperPanel_Reports") {
        // Reports open only when this check returns true; otherwise the player gets a notice and
        // the error sound.
        if (data_.checkReportsTurnLock()) {
            s_.showSitePage(2, "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA", "simplyMonthlyReport.html",
                            true);
            gui::Window& w = need<gui::Window>(sh, "Window_WebBrowser_ReportsA");
            // Done by hand and not through showWindow, because lowerReportWindow has to run after
            // the centring that would undo it. Under a custom layout both are skipped.
            w.show();
            if (!customLayout()) {
                w.center();
                common::lowerReportWindow(sh, w);
            }
            w.bringToFront();
            w.setTitleBarText(s_.getWord(1294), s_.getFontName(1, 14), gui::ColourValue::White);
        } else {
            gui::Window& notice = need<gui::Window>(sh, "Win_Design_Error");
            setText(s_, need(notice, "Label_Win_Design_Error"), s_.getWord(48));
            s_.fitTextToWidget(&notice);
            showWindow(notice);
            s_.playSound("Error");
        }
    } else if (source == "Window_WebBrowser_ReportsB") {
        // Here the source is the window itself, not a button. Once it is hidden, browser 3 is
        // given the video page again, replacing whichever page was last loaded.
        if (!need(sh, "Window_WebBrowser_ReportsB").getVisible())
            s_.showSitePage(3, "Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB", "VideoTutorials.html", false);
    }
}

void StudioScreen::toggleSidePanelPin() {
    // Without a side panel the pin does nothing.
    if (sidePanel_) sidePanel_->togglePin();
}

}  // namespace studio
