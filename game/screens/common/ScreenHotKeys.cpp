/*
 * Turns a released key's code into one action, with defaults that a screen replaces by filling the
 * callbacks in its ScreenHotKeys. releaseHotKey tests in a fixed order: Tab, the settings and
 * tutorial gate, whether the game is open, and then the keys themselves. Return takes a separate
 * path through pressDefaultButton, which compares the focused window's name with lists such as
 * those of tutorialGoButtons and browserWindows.
 */
#include "screens/common/ScreenHotKeys.h"

#include "data/core/GameData.h"
#include "gui/Window.h"
#include "screens/common/OpenedSave.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetLookup.h"

namespace common {

namespace {

// The screens F1 to F6 lead to, in key order.
const char* const kKeyScreens[] = {"OfficeState",    "RnDState",    "WorldMapState",
                                   "FinancialState", "RacingState", "ShowroomState"};

}  // namespace

bool releaseHotKey(ScreenServices& s, GameData& data, gui::Sheet& sheet, int key, bool typingInTextBox,
                   const ScreenHotKeys& keys) {
    // Tab is answered ahead of the gate below, so it still moves between text boxes with hot keys
    // disabled or during a tutorial step.
    if (key == kHotKeyTab) {
        s.focusNextTextBox(&sheet);
        return true;
    }
    if (s.settings().disableHotkeys || s.tutorialStep() != -1) return false;
    // In the frames between the save that closed the game and the switch to the menu no key
    // leads anywhere: every screen and the month end read the game, and the menu switch stands.
    if (!data.isOpen()) return true;
    // F1 to F6 have consecutive codes, so the distance from F1 indexes kKeyScreens: F3 gives 0x3D
    // - 0x3B = 2, WorldMapState. The table's order must follow the keys.
    if (key >= kHotKeyF1 && key <= kHotKeyF6) {
        // switchTo, notice, quickSave and gameMenu are called without a test, so a screen has to
        // fill them: calling an empty std::function throws std::bad_function_call.
        if (key == keys.ownKey) keys.notice(s.getWord(keys.ownWord));
        else keys.switchTo(kKeyScreens[key - kHotKeyF1]);
        return true;
    }
    switch (key) {
        case kHotKeyF7:
            keys.quickSave();
            if (keys.savingNotice) keys.savingNotice();
            else keys.notice(s.formatWord(45, openedSaveName(data)));
            return true;
        case kHotKeyF8:
            if (keys.saveAs) keys.saveAs();
            else pressButton(sheet, "Button_GameMenu_SaveAs");
            return true;
        case kHotKeyF9:
            if (keys.keyList) {
                keys.keyList();
            } else {
                auto& w = need<gui::Window>(sheet, "Window_HotKeys");
                w.show();
                if (!keys.customLayout) w.center();
                w.bringToFront();
            }
            return true;
        case kHotKeyF10: keys.gameMenu(); return true;
        case kHotKeyF11:
            if (keys.keepLayout) keys.keepLayout();
            else s.saveCustomGUILayout(keys.layoutSlot, &sheet, false);
            return true;
        case kHotKeyEnd:
            // End typed into a name or a figure moves the caret; it ends no month.
            if (typingInTextBox) s.playSound("Error");
            else keys.switchTo(keys.monthEnd ? keys.monthEnd() : monthEndScreen(data));
            return true;
        default: return false;
    }
}

std::string monthEndScreen(GameData& data) {
    // 1905 still leads to EndTurnState, 1906 already to OfficeState.
    return data.getCurrentYear(true) < 1906 ? "EndTurnState" : "OfficeState";
}

const std::vector<DefaultButton>& tutorialGoButtons() {
    static const std::vector<DefaultButton> buttons = {
        {"Window_TutorialNormal", "Button_TutorialStuff_TutorialNormalGo"},
        {"Window_DownLeft", "Button_TutorialStuff_DownLeftGo"},
        {"Window_DownRight", "Button_TutorialStuff_DownRightGo"},
        {"Window_UpRight", "Button_TutorialStuff_UpRightGo"},
        {"Window_UpLeft", "Button_TutorialStuff_UpLeftGo"},
        {"Window_TopRight", "Button_TutorialStuff_TopRightGo"},
        {"Window_TopLeft", "Button_TutorialStuff_TopLeftGo"},
        {"Window_BottomRight", "Button_TutorialStuff_BottomRightGo"},
        {"Window_BottomLeft", "Button_TutorialStuff_BottomLeftGo"}};
    return buttons;
}

const std::vector<const char*>& browserWindows() {
    static const std::vector<const char*> windows = {"Window_WebBrowser_ReportsB", "Window_WebBrowser_ReportsA",
                                                     "Window_WebBrowser_Chat", "Window_WebBrowser_News"};
    return windows;
}

bool pressDefaultButton(gui::Sheet& sheet, const std::vector<DefaultButton>& buttons,
                        const std::vector<const char*>& browsers) {
    gui::Window* w = sheet.getWindowInFocus();
    if (!w || !w->getVisible()) return false;
    // Browsers are tested before the buttons, so a window in both lists presses nothing.
    for (const char* browser : browsers)
        if (w->getName() == browser) return false;
    // The loop goes on after a match, so a window's name belongs in the list once; a second entry
    // would press its button too.
    for (const DefaultButton& d : buttons)
        if (w->getName() == d.window) pressButton(sheet, d.button);
    return true;
}

}  // namespace common
