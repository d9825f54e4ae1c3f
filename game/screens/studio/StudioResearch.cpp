// The research teams window: the four research lines' monthly budgets, each as a text
// box and a scroll bar kept in step, their locks, and Apply, which stores them.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/WordFormat.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/Image.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/BottomPanel.h"
#include "screens/studio/NameFilters.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// Ties one research line's three widgets to its budget ceiling. A row's place in kLines is also
// its index in researchBudgetMax_ and in the amounts, locks and percents exchanged with data_, so
// rows cannot be reordered by themselves.
struct Line {
    const char* bar;
    const char* box;
    const char* lock;
    float yearlyMaximum;  // the monthly maximum is this x the year factor / 12
};
const Line kLines[4] = {
    {"HScrollBar_ResearchTeam_Chassis", "TextBox_ResearchTeam_Chassis", "CheckBox_ResearchTeam_ChassisLock", 800000},
    {"HScrollBar_ResearchTeam_Engine", "TextBox_ResearchTeam_Engine", "CheckBox_ResearchTeam_EngineLock", 1000000},
    {"HScrollBar_ResearchTeam_GearBox", "TextBox_ResearchTeam_GearBox", "CheckBox_ResearchTeam_GearBoxLock", 800000},
    {"HScrollBar_ResearchTeam_Car", "TextBox_ResearchTeam_Car", "CheckBox_ResearchTeam_CarLock", 1200000},
};

// The monthly budget a box shows: digits up to the first other character, the window's
// own thousands separators skipped; empty or no digits is 0. A minus (a negative budget
// left in a save) ends the digits too, so no negative budget is stored again. Capped so
// that twelve months of it stay within the stored range.
std::int64_t typedBudget(std::string text) {
    // Traced: "12,500 a" gives 12500, "1,200.75" stops at the point and gives 1200, and "-500"
    // stops at once and gives 0.
    std::string digits;
    for (char c : text) {
        if (c == ',') continue;
        if (c < '0' || c > '9') break;
        digits += c;
        // The loop ends once 16 digits are held. The largest result, 9,999,999,999,999,999, times
        // 12 is about 1.2e17, well inside a 64-bit integer, so the yearly sum in onResearchTeams
        // cannot overflow.
        if (digits.size() > 15) break;
    }
    return digits.empty() ? 0 : std::atoll(digits.c_str());
}

}  // namespace

// Worked out once per visit, from enter(). With a year factor of 1 the chassis line gets 800000 /
// 12, about 66666.67 a month. The bars' percentages are fractions of these figures.
void StudioScreen::computeResearchMaxima() {
    for (int i = 0; i < 4; ++i) researchBudgetMax_[i] = kLines[i].yearlyMaximum * data_.yearFactor1_04 / 12.0f;
}

bool StudioScreen::researchBlockedByTutorial() {
    // The cast turns a step of -1 into a huge unsigned number, so steps 0 to 199 block the window
    // and -1 does not. A blocked call also shows the notice and plays the sound, so ask once per
    // player action.
    if (!tutorialRuns() || static_cast<unsigned>(tutorialStep_) > 199u) return false;
    showNotice(1221, s_.getWord(10070));
    s_.playSound("Error");
    return true;
}

// Serves three sources, told apart by the widget's name: Apply stores, the upper-panel button
// opens or closes the window, and a bar's name means that bar moved and its box must follow. Any
// other name falls through without effect.
void StudioScreen::onResearchTeams(const std::string& widget) {
    if (researchBlockedByTutorial()) return;
    gui::Sheet& sh = *sheet_;
    gui::Window& window = need<gui::Window>(sh, "Win_ResearchTeams");
    if (widget == "Button_ResearchTeam_Apply") {
        // data_ keeps yearly sums while the window shows monthly ones, hence the times 12 here and
        // the divisions by 12 further down. The sum comes from the box; the bar's position is
        // handed over beside it.
        std::int64_t amounts[4];
        int locks[4];
        float percents[4];
        for (int i = 0; i < 4; ++i) {
            // 64-bit arithmetic: large typed budgets must not wrap into negative ones.
            amounts[i] = typedBudget(need<gui::TextBox>(window, kLines[i].box).getText()) * 12;
            locks[i] = need<gui::CheckBox>(window, kLines[i].lock).getChecked() ? 1 : 0;
            percents[i] = need<gui::HScrollBar>(window, kLines[i].bar).getPercentage();
        }
        // When the amounts are refused the window stays open with what was typed, and no action is
        // recorded.
        if (!data_.setResearchTeamAmounts(amounts, locks, percents)) {
            s_.playSound("Error");
            return;
        }
        data_.insertPlayerAction(0, s_.getWord(17083), std::string(), "whiteCheck.png");
        // Must come before the click below: the upper-panel button is a toggle, so with the window
        // still visible the click would close it and show nothing.
        window.hide();
        // The upper-panel button's own click re-reads what was stored and shows it.
        researchReopening_ = true;
        // The click comes back into this method through openResearchTeams, under the button's
        // name. While researchReopening_ is set, a window in the player's own layout is not
        // centred again.
        gui::Widget& button = need(sh, "Button_UpperPanel_ResearchTeams");
        gui::EventArgs args;
        args.widget = &button;
        button.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
        researchReopening_ = false;
        s_.playSound("Success");
        if (bottomPanel_) bottomPanel_->update();
        return;
    }
    // A disabled bar marks a value being set by code. The change event this raises ends here, so
    // it cannot write a rounded figure back into the box. Apply is handled above and does not
    // depend on it.
    for (const Line& l : kLines)
        if (!need(window, l.bar).getEnabled()) return;
    std::int64_t amounts[4] = {0, 0, 0, 0};
    int locks[4] = {0, 0, 0, 0};
    data_.getResearchTeamAmounts(amounts, locks);
    if (widget == "Button_UpperPanel_ResearchTeams") {
        hideUpperPanelMenus(widget);
        if (window.getVisible()) {
            window.hide();
            return;
        }
        for (int i = 0; i < 4; ++i) need<gui::CheckBox>(window, kLines[i].lock).setChecked(locks[i] != 0);
        // Disabling this one bar is enough to silence all four while they are filled, since the
        // test above gives up when any bar is disabled.
        gui::Widget& firstBar = need(window, kLines[0].bar);
        firstBar.setEnabled(false);
        for (int i = 0; i < 4; ++i) {
            // Keeps the division below from dividing by zero or by a tiny fraction.
            if (researchBudgetMax_[i] < 1) researchBudgetMax_[i] = 1;
            // A stored 400000 a year is 33333 a month after integer division; against a maximum of
            // 66666.67 the bar goes to about 0.5.
            need<gui::HScrollBar>(window, kLines[i].bar)
                .setPercentage(static_cast<float>(static_cast<double>(amounts[i] / 12) / researchBudgetMax_[i]));
        }
        firstBar.setEnabled(true);
        for (int i = 0; i < 4; ++i) {
            gui::TextBox& box = need<gui::TextBox>(window, kLines[i].box);
            // Disabled while it is written, so that onResearchTeamTextChanged ignores this text
            // and does not move the bar in answer.
            box.setEnabled(false);
            setText(s_, box, addThousandsSeparators(std::to_string(amounts[i] / 12)), 12);
            box.setEnabled(true);
        }
        hideWindowGroup(7);
        initWindowGroup(3);
        window.show();
        if (!(researchReopening_ && customLayout())) window.center();
        window.bringToFront();
        fillResearchTree();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (widget != kLines[i].bar) continue;
        gui::TextBox& box = need<gui::TextBox>(window, kLines[i].box);
        box.setEnabled(false);
        // The cast below drops the fraction: a bar at 0.5 with a maximum of 66666.67 writes
        // 33,333.
        const float monthly = need<gui::HScrollBar>(window, kLines[i].bar).getPercentage() * researchBudgetMax_[i];
        setText(s_, box, addThousandsSeparators(std::to_string(static_cast<std::int32_t>(monthly))), 12);
        box.setEnabled(true);
    }
}

// The other half of the pair: text typed in a box moves its bar. It gives up while any box is
// disabled, which is how the code that fills the boxes avoids an echo.
void StudioScreen::onResearchTeamTextChanged(const std::string& widget) {
    if (researchBlockedByTutorial()) return;
    gui::Window& window = need<gui::Window>(*sheet_, "Win_ResearchTeams");
    for (const Line& l : kLines)
        if (!need(window, l.box).getEnabled()) return;
    for (int i = 0; i < 4; ++i) {
        if (widget != kLines[i].box) continue;
        gui::HScrollBar& bar = need<gui::HScrollBar>(window, kLines[i].bar);
        // Without this the bar's change event would reach onResearchTeams, which would rewrite the
        // box the player is still typing in.
        bar.setEnabled(false);
        if (researchBudgetMax_[i] < 1) researchBudgetMax_[i] = 1;
        bar.setPercentage(static_cast<float>(typedBudget(need<gui::TextBox>(window, kLines[i].box).getText())) /
                          researchBudgetMax_[i]);
        bar.setEnabled(true);
    }
}

// Fills three trees of four slots from the skills and year in snapshot_, which are read on
// entering the studio. Data kinds count from 1, so k + 1 is passed. The fourth budget line, the
// car, has no tree.
void StudioScreen::fillResearchTree() {
    static const gui::ColourValue kWarning(1.0f, 0.7f, 0.7f, 1.0f);
    static const char* const kKinds[3] = {"Chassis", "Engine", "Gearbox"};
    static const char* const kSlots[4] = {"Current", "Next", "NextTwo", "NextThree"};
    const float skills[3] = {snapshot_.skillChassis, snapshot_.skillEngine, snapshot_.skillTransmission};
    gui::Window& window = need<gui::Window>(*sheet_, "Win_ResearchTeams");
    const int year = snapshot_.currentYear;
    auto write = [&](const std::string& name, const std::string& text, int size, const gui::ColourValue& colour) {
        need<gui::TextUser>(window, name).setText(text, s_.getFontName(1, size), colour);
    };
    for (int k = 0; k < 3; ++k) {
        // Widget names are put together from parts: k = 0 and slot = 2 give
        // "Image_ResearchTreeChassis_NextTwo" and "Label_ResearchTreeChassis_NextTwoDesignReq".
        // The sheet must hold every combination.
        const std::string prefix = std::string("ResearchTree") + kKinds[k] + "_";
        const std::vector<GameData::ResearchTreeEntry> list = data_.getResearchTreeData(k + 1, year, skills[k]);
        write("Label_" + prefix + "OurDesignSkills", formatPattern(s_.getWord(12525), 12525, skills[k]), 16,
              gui::ColourValue::White);
        const float change = data_.getResearchEstimate(k + 1, year);
        write("Label_" + prefix + "OurDesignSkillsChange", formatPattern(s_.getWord(12524), 12524, change), 16,
              change >= 0 ? gui::ColourValue::Green : kWarning);
        for (int slot = 0; slot < 4; ++slot) {
            const std::string slotName = prefix + kSlots[slot];
            need<gui::Image>(window, "Image_" + slotName).setImage("button_Blank.dds");
            // Slots past the list's end are blanked so no earlier visit's entry lingers.
            if (static_cast<std::size_t>(slot) >= list.size()) {
                write("Label_" + slotName + "DesignReq", std::string(), 12, gui::ColourValue::White);
                write("Label_" + slotName + "YearReq", std::string(), 12, gui::ColourValue::White);
                continue;
            }
            const GameData::ResearchTreeEntry& e = list[static_cast<std::size_t>(slot)];
            need<gui::Image>(window, "Image_" + slotName).setImage("button_" + e.picture);
            // A need equal to the present skill counts as met and is green; the year below is
            // judged in the same way.
            write("Label_" + slotName + "DesignReq", formatPattern(s_.getWord(12527), 12527, e.skillReq), 12,
                  e.skillReq > skills[k] ? kWarning : gui::ColourValue::Green);
            // The year need is its word with ": {0}" after it; the word itself takes no value.
            const std::string yearPattern = s_.getWord(10915) + ": {0}";
            write("Label_" + slotName + "YearReq", formatPattern(yearPattern, 10915, e.year), 12,
                  e.year > year ? kWarning : gui::ColourValue::Green);
        }
    }
}

// Runs for each new sheet, as the handlers go with its widgets. The button that opens the window
// is bound in bindSharedPanels.
void StudioScreen::bindResearchTeams() {
    gui::Window& window = need<gui::Window>(*sheet_, "Win_ResearchTeams");
    for (const Line& l : kLines) {
        need(window, l.bar).addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs& a) {
            guiGuarded([&] { onResearchTeams(a.widget->getName()); });
        });
        need(window, l.box).addWidgetEventHandler(gui::WIDGET_EVENT_TEXT_TYPED, [this](const gui::EventArgs& a) {
            guiGuarded([&] { onResearchTeamTextChanged(a.widget->getName()); });
        });
    }
    need(window, "Button_ResearchTeam_Apply")
        .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                               [this](const gui::EventArgs&) { guiGuarded([&] { onResearchTeams("Button_ResearchTeam_Apply"); }); });
}

}  // namespace studio
