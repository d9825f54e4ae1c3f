// The research teams window: the four research lines' monthly budgets, each as a text
// box and a scroll bar kept in step, their locks, and Apply, which stores them.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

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
// own thousands separators skipped; empty or no digits is 0. Capped so that twelve
// months of it stay within the stored range.
std::int64_t typedBudget(std::string text) {
    std::string digits;
    for (char c : text) {
        if (c == ',') continue;
        if (c < '0' || c > '9') break;
        digits += c;
        if (digits.size() > 15) break;
    }
    return digits.empty() ? 0 : std::atoll(digits.c_str());
}

}  // namespace

void StudioScreen::computeResearchMaxima() {
    for (int i = 0; i < 4; ++i) researchBudgetMax_[i] = kLines[i].yearlyMaximum * data_.yearFactor1_04 / 12.0f;
}

bool StudioScreen::researchBlockedByTutorial() {
    const int step = s_.tutorialStep();
    if (!s_.settings().tutorials || step == -1 || static_cast<unsigned>(step) > 199u) return false;
    showNotice(1221, s_.getWord(10070));
    s_.playSound("Error");
    return true;
}

void StudioScreen::onResearchTeams(const std::string& widget) {
    if (researchBlockedByTutorial()) return;
    gui::Sheet& sh = *sheet_;
    gui::Window& window = need<gui::Window>(sh, "Win_ResearchTeams");
    if (widget == "Button_ResearchTeam_Apply") {
        std::int64_t amounts[4];
        int locks[4];
        float percents[4];
        for (int i = 0; i < 4; ++i) {
            // 64-bit arithmetic: large typed budgets must not wrap into negative ones.
            amounts[i] = typedBudget(need<gui::TextBox>(window, kLines[i].box).getText()) * 12;
            locks[i] = need<gui::CheckBox>(window, kLines[i].lock).getChecked() ? 1 : 0;
            percents[i] = need<gui::HScrollBar>(window, kLines[i].bar).getPercentage();
        }
        if (!data_.setResearchTeamAmounts(amounts, locks, percents)) {
            s_.playSound("Error");
            return;
        }
        data_.insertPlayerAction(0, s_.getWord(17083), std::string(), "whiteCheck.png");
        window.hide();
        researchReopening_ = true;
        onResearchTeams("Button_UpperPanel_ResearchTeams");
        researchReopening_ = false;
        s_.playSound("Success");
        return;
    }
    for (const Line& l : kLines)
        if (!need(window, l.bar).getEnabled()) return;
    std::int64_t amounts[4];
    int locks[4];
    data_.getResearchTeamAmounts(amounts, locks);
    if (widget == "Button_UpperPanel_ResearchTeams") {
        for (const auto& menu : {"DesignPanel", "ModPanel", "ContractPanel", "FleetContractPanel", "SellPanel",
                                 "ViewPanel"})
            need(sh, menu).hide();
        if (window.getVisible()) {
            window.hide();
            return;
        }
        for (int i = 0; i < 4; ++i) need<gui::CheckBox>(window, kLines[i].lock).setChecked(locks[i] != 0);
        gui::Widget& firstBar = need(window, kLines[0].bar);
        firstBar.setEnabled(false);
        for (int i = 0; i < 4; ++i) {
            if (researchBudgetMax_[i] < 1) researchBudgetMax_[i] = 1;
            need<gui::HScrollBar>(window, kLines[i].bar)
                .setPercentage(static_cast<float>(static_cast<double>(amounts[i] / 12) / researchBudgetMax_[i]));
        }
        firstBar.setEnabled(true);
        for (int i = 0; i < 4; ++i) {
            gui::TextBox& box = need<gui::TextBox>(window, kLines[i].box);
            box.setEnabled(false);
            setText(s_, box, addThousandsSeparators(std::to_string(amounts[i] / 12)), 12);
            box.setEnabled(true);
        }
        for (const char* picker : {"Win_Design_Chassis_DesignPicker", "Win_Design_Engine_DesignPicker",
                                   "Win_Design_Gearbox_DesignPicker", "Win_Design_Auto_DesignPicker"})
            need(sh, picker).hide();
        window.show();
        if (!(researchReopening_ && customLayout())) window.center();
        window.bringToFront();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (widget != kLines[i].bar) continue;
        gui::TextBox& box = need<gui::TextBox>(window, kLines[i].box);
        box.setEnabled(false);
        const float monthly = need<gui::HScrollBar>(window, kLines[i].bar).getPercentage() * researchBudgetMax_[i];
        setText(s_, box, addThousandsSeparators(std::to_string(static_cast<std::int64_t>(monthly))), 12);
        box.setEnabled(true);
    }
}

void StudioScreen::onResearchTeamTextChanged(const std::string& widget) {
    gui::Window& window = need<gui::Window>(*sheet_, "Win_ResearchTeams");
    for (const Line& l : kLines)
        if (!need(window, l.box).getEnabled()) return;
    for (int i = 0; i < 4; ++i) {
        if (widget != kLines[i].box) continue;
        gui::HScrollBar& bar = need<gui::HScrollBar>(window, kLines[i].bar);
        bar.setEnabled(false);
        if (researchBudgetMax_[i] < 1) researchBudgetMax_[i] = 1;
        bar.setPercentage(static_cast<float>(typedBudget(need<gui::TextBox>(window, kLines[i].box).getText())) /
                          researchBudgetMax_[i]);
        bar.setEnabled(true);
    }
}

void StudioScreen::bindResearchTeams() {
    gui::Window& window = need<gui::Window>(*sheet_, "Win_ResearchTeams");
    for (const Line& l : kLines) {
        need(window, l.bar).addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs& a) {
            guiGuarded([&] { onResearchTeams(a.widget->getName()); });
        });
        gui::TextBox& box = need<gui::TextBox>(window, l.box);
        box.setTextInputValidator([](char32_t c) { return (c >= '0' && c <= '9') || c == '.'; });
        box.addWidgetEventHandler(gui::WIDGET_EVENT_TEXT_TYPED, [this](const gui::EventArgs& a) {
            guiGuarded([&] { onResearchTeamTextChanged(a.widget->getName()); });
        });
    }
    need(window, "Button_ResearchTeam_Apply")
        .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                               [this](const gui::EventArgs&) { guiGuarded([&] { onResearchTeams("Button_ResearchTeam_Apply"); }); });
}

}  // namespace studio
