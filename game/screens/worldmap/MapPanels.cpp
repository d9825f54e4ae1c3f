// The world map's menus and panels: the help menu with its browser pages and hot keys,
// the notepad (the shared one), the clone choice of a new branch and the box dragged over
// the map while a custom district's cities are picked.
#include <algorithm>
#include <cstdlib>
#include <list>

#include "app/GuiTextFitting.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/HelpMenu.h"
#include "screens/common/Notepad.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/MapCore.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// The names serve twice: bindPanels looks each button up by its name, and the click handler passes
// that same name to handleTutorialMenu, which chooses its branch by comparing the text. A button
// added here without a branch of its own there falls through to the shared help menu.
const char* const kTutorialMenuButtons[] = {
    "Button_UpperPannel_Tutorials", "Button_Tutorial_HotKeys",       "Button_Tutorial_Exit",
    "Button_MenuTutorials_StartTutorial", "Button_MenuTutorials_StopTutorial", "Button_Tutorial_Video",
    "Button_Tutorial_Manual",       "Button_MenuTutorials_Chat",     "Button_MenuTutorials_Localization"};

// A null item gives an empty string, which cloneChosenBranch takes as no source chosen. The text
// is read from the widget found under the item's own name.
std::string itemText(gui::ListItem* item) {
    return item ? need<gui::TextUser>(*item, item->getName()).getText() : std::string();
}

}  // namespace

// Needs the sheet to exist already, as it is dereferenced without a test. The handlers capture
// this object, so it must outlive their use by the widgets.
void MapCore::bindPanels() {
    gui::Sheet& sh = *screen_.sheet();
    auto click = [&](const char* name, std::function<void(const std::string&)> f) {
        guiGuarded([&] {
            // The callback is captured by copy because the handler runs long after this function
            // and its locals are gone.
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                 [f](const gui::EventArgs& a) { f(a.widget->getName()); });
        });
    };
    for (const char* b : kTutorialMenuButtons) click(b, [this](const std::string& n) { handleTutorialMenu(n); });
    guiGuarded([&] {
        // Exactly one of the two switches shows, the one that changes the setting.
        const bool on = s_.settings().tutorials;
        need(sh, "Button_MenuTutorials_StartTutorial").setVisible(!on);
        need(sh, "Button_MenuTutorials_StopTutorial").setVisible(on);
        // A visibility change carries no button, so the window's own name is passed instead and
        // takes the last branch of handleTutorialMenu, on opening as well as on closing.
        need(sh, "Window_WebBrowser_ReportsB").addWidgetEventHandler(
            gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs&) { handleTutorialMenu("Window_WebBrowser_ReportsB"); });
    });

    guiGuarded([&] {
        // The notepad opens where the sheet puts it, raised over any open window.
        common::bindNotepad(s_, data_, sh, common::showInFront);
    });

    guiGuarded([&] {
        need(sh, "Combo_BuildBranch_CloneBranch").addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) {
            syncCloneBranchSelection();
        });
    });
}

void MapCore::handleTutorialMenu(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *screen_.sheet();
        const bool keepPlaces = s_.customLayouts().worldmap;
        if (widget == "Button_Tutorial_HotKeys") {
            common::showWindow(need<gui::Window>(sh, "Window_HotKeys"), !keepPlaces);
            need(sh, "TutorialPanel").hide();
        } else if (widget == "Button_MenuTutorials_StartTutorial") {
            s_.setTutorialsEnabled(true);
            // The step must be -1 before the voice call: no chapter's range holds -1, so the call
            // only stops a voice and hides the step window. Left at 2000, it would play the clip
            // of 2001 and move the tutorial on to that step.
            tutorialStep = -1;
            playWindowTutorialVoice();
            s_.setTutorialStep(-1);
            need(sh, "Button_MenuTutorials_StartTutorial").hide();
            need(sh, "Button_MenuTutorials_StopTutorial").show();
            need(sh, "TutorialPanel").hide();
        } else if (widget == "Button_MenuTutorials_StopTutorial") {
            s_.setTutorialsEnabled(false);
            s_.setTutorialStep(-1);
            tutorialStep = -1;
            need(sh, "transparentTutorial").hide();
            if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
            playWindowTutorialVoice();
            need(sh, "Button_MenuTutorials_StartTutorial").show();
            need(sh, "Button_MenuTutorials_StopTutorial").hide();
            need(sh, "TutorialPanel").hide();
        } else {
            // The panel, the browser pages and the reports window's event are the menus' own.
            common::HelpMenuRules rules;
            rules.customLayout = keepPlaces;
            rules.mainMenu = false;
            rules.logsManual = false;
            // A copy is handed over, so whatever the shared menu does with it leaves tutorialStep
            // unchanged.
            int step = tutorialStep;
            common::runHelpMenuEvent(s_, sh, widget, rules, step);
        }
    });
}

// Fills two lists in parallel: the visible one with names, the hidden one with city ids at the
// same index. With branches in cities 12 and 40, row 0 holds "-1", row 1 "12" and row 2 "40".
// Adding, skipping or sorting rows in just one list would clone the wrong branch.
void MapCore::fillCloneBranchList() {
    guiGuarded([&] {
        gui::Sheet& sh = *screen_.sheet();
        auto& shown = need<gui::ComboBox>(sh, "Combo_BuildBranch_CloneBranch");
        auto& ids = need<gui::ComboBox>(sh, "Combo_BuildBranch_CloneBranch_Hidden");
        const std::string mono = s_.getFontName(2, 12);
        shown.clearItems();
        ids.clearItems();
        shown.createTextItem(s_.getWord(585), mono, common::boxTextColour(shown));
        ids.createTextItem("-1", mono, common::boxTextColour(ids));
        std::list<std::string> branches;
        data_.fillListOfBranches(0, branches, false);
        for (const std::string& city : branches) {
            const int id = std::atoi(city.c_str());
            shown.createTextItem(data_.getCityNameFromID(id) + " , " + data_.getCityCountryFromID(id), mono,
                                 common::boxTextColour(shown));
            ids.createTextItem(city, mono, common::boxTextColour(ids));
            s_.pumpWindowMessage();
        }
        setComboScrollButtonSize(&shown, 7);
        // Row 0 means no cloning. Should the hidden list have nothing selected yet, the outcome is
        // the same, since cloneChosenBranch treats empty text like "-1".
        shown.selectItem(0);
        // Showing the box also arms the choice, as cloneChosenBranch ignores the hidden list while
        // the visible box is not shown.
        for (const char* w : {"Combo_BuildBranch_CloneBranch", "Label_BuildBranch_CloneBranch",
                              "Button_Branch_BuildBranch_CloneBranch_Help"})
            need(sh, w).show();
    });
}

// Carries the choice over by index, which relies on the row order kept by fillCloneBranchList;
// with nothing picked, -1 is passed on.
void MapCore::syncCloneBranchSelection() {
    guiGuarded([&] {
        gui::Sheet& sh = *screen_.sheet();
        auto& shown = need<gui::ComboBox>(sh, "Combo_BuildBranch_CloneBranch");
        auto& ids = need<gui::ComboBox>(sh, "Combo_BuildBranch_CloneBranch_Hidden");
        gui::ListItem* picked = shown.getSelectedItem();
        ids.selectItem(picked ? picked->getIndex() : -1);
    });
}

// Returns true also when there is nothing to clone; false means that one of the two copies
// returned false.
bool MapCore::cloneChosenBranch(int city) {
    std::string source;
    guiGuarded([&] {
        auto& ids = need<gui::ComboBox>(*screen_.sheet(), "Combo_BuildBranch_CloneBranch_Hidden");
        if (need(*screen_.sheet(), "Combo_BuildBranch_CloneBranch").getVisible()) source = itemText(ids.getSelectedItem());
    });
    const int from = std::atoi(source.c_str());
    // The "-1" of row 0 parses to -1 and stops here, while "40" goes on as city 40. With autoSell
    // set nothing is cloned, whatever was picked.
    if (source.empty() || from <= 0 || data_.autoSell) return true;
    // The marketing is copied only after the distribution copy has succeeded.
    return data_.cloneDistro(from, city) && data_.cloneMarketing(from, city);
}

// The corners may come in either order: a drag from (300, 200) back to (100, 50) gives the box
// 100, 50, 300, 200.
void MapCore::showDragBox(float x0, float y0, float x1, float y1) {
    dragBoxShown_ = true;
    if (places_) places_->showBox(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

// The flag is cleared even when places_ is null, just as showDragBox sets it without one.
void MapCore::hideDragBox() {
    dragBoxShown_ = false;
    if (places_) places_->hideBox();
}

}  // namespace worldmap
