// The racing screen's focus panels beside the set-up panel (how a team divides its effort),
// their descriptions, and the set-up rating of the chosen vehicle, engine or funding level.
#include <cmath>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/racing/RacingScreen.h"

namespace racing {

using common::need;

namespace {

bool oneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

}  // namespace

void RacingScreen::onFocusPanels(const std::string& widget) {
    gui::Sheet& sh = *sheet_;
    auto bar = [&](const char* name) { return need<gui::ScrollBar>(sh, name).getPercentage(); };
    const float d = bar("HScrollBar_TeamFocus_DriverQual"), t = bar("HScrollBar_TeamFocus_TeamQual");
    const float g = bar("HScrollBar_SeriesFocus_TeamGrowFocus"), sz = bar("HScrollBar_SeriesFocus_TeamSizeFocus");
    // The funds text: a third of the two focuses that cost money, as a percentage.
    auto funds = [&](const char* label, float a, float b) {
        const float x = static_cast<float>(static_cast<double>(a + b) / 3 * 100);
        setLabel(label, s_.formatWord(2787, fmt::format("{0:.3f}", x)), 12, true);
    };
    auto open = [&](const char* shown, const char* header, int word) {
        for (const char* panel : {"Panel_Setup_Info", "Panel_Setup_TeamFocus", "Panel_Setup_SeriesFocus"})
            need(sh, panel).setVisible(std::string(panel) == shown);
        setLabel(header, s_.formatWord(word, setupSeries_.name), 18, true);
    };
    if (oneOf(widget, {"Button_AdjustRacingEngine_TeamOverview", "Button_AdjustRacingCar_TeamOverview",
                       "Button_AdjustRacingFunding_TeamOverview"})) {
        open("Panel_Setup_TeamFocus", "Label_TeamFocus_Header", 2779);
        funds("Label_TeamFocus_FundsAmount", d, t);
    } else if (oneOf(widget, {"HScrollBar_TeamFocus_DriverQual", "HScrollBar_TeamFocus_TeamQual"})) {
        funds("Label_TeamFocus_FundsAmount", d, t);
    } else if (widget == "HScrollBar_SeriesFocus_FocusQual") {
        need<gui::ScrollBar>(sh, "HScrollBar_TeamFocus_FocusQual").setPercentage(bar("HScrollBar_SeriesFocus_FocusQual"));
    }
    if (oneOf(widget, {"Button_AdjustRacingEngine_SeriesOverview", "Button_AdjustRacingCar_SeriesOverview",
                       "Button_AdjustRacingFunding_SeriesOverview"})) {
        open("Panel_Setup_SeriesFocus", "Label_SeriesFocus_Header", 2777);
        funds("Label_SeriesFocus_FundsAmount", g, sz);
    } else if (oneOf(widget, {"HScrollBar_SeriesFocus_TeamGrowFocus", "HScrollBar_SeriesFocus_TeamSizeFocus"})) {
        funds("Label_SeriesFocus_FundsAmount", g, sz);
    }
}

void RacingScreen::closeFocusPanels() {
    need(*sheet_, "Panel_Setup_SeriesFocus").hide();
    need(*sheet_, "Panel_Setup_TeamFocus").hide();
    need(*sheet_, "Panel_Setup_Info").show();
}

void RacingScreen::showFocusHint(const std::string& widget) {
    struct Hint {
        const char *bar, *label, *about;
        int word;
    };
    const Hint hints[] = {{"HScrollBar_TeamFocus_DriverQual", "Label_TeamFocus_DriverQual", "Label_TeamFocus_About", 2789},
                          {"HScrollBar_TeamFocus_TeamQual", "Label_TeamFocus_TeamQual", "Label_TeamFocus_About", 2790},
                          {"HScrollBar_SeriesFocus_TeamGrowFocus", "Label_SeriesFocus_TeamGrowFocus",
                           "Label_SeriesFocus_About", 2775},
                          {"HScrollBar_SeriesFocus_TeamSizeFocus", "Label_SeriesFocus_TeamSizeFocus",
                           "Label_SeriesFocus_About", 2774}};
    for (const Hint& h : hints)
        if (widget == h.bar || widget == h.label) setLabel(h.about, s_.getWord(h.word), 12, false, true);
    if (oneOf(widget, {"HScrollBar_TeamFocus_FocusQual", "Label_TeamFocus_FocusQual", "HScrollBar_SeriesFocus_FocusQual",
                       "Label_SeriesFocus_FocusQual"}))
        for (const char* about : {"Label_TeamFocus_About", "Label_SeriesFocus_About"})
            setLabel(about, s_.getWord(2791), 12, false, true);
    for (const char* about : {"Label_TeamFocus_About", "Label_SeriesFocus_About"}) s_.fitTextToWidget(&need(*sheet_, about));
}

void RacingScreen::showSetupRating(int kind) {
    if (kind < 1 || kind > 3) return;
    gui::Sheet& sh = *sheet_;
    auto bar = [&](const char* name) { return need<gui::ScrollBar>(sh, name).getPercentage(); };
    const float d = bar("HScrollBar_TeamFocus_DriverQual"), t = bar("HScrollBar_TeamFocus_TeamQual");
    const float g = bar("HScrollBar_SeriesFocus_TeamGrowFocus"), sz = bar("HScrollBar_SeriesFocus_TeamSizeFocus");
    const char* const bars[3] = {"HScrollBar_AdjustRacingCars_Numbers", "HScrollBar_AdjustRacingEngine_Numbers",
                                 "HScrollBar_AdjustRacingFunding_Numbers"};
    const char* const labels[3][2] = {{"Label_Setup_Cars_CarRatingHeader", "Label_Setup_Cars_CarRating"},
                                      {"Label_Setup_Engine_EngineRatingHeader", "Label_Setup_Engine_EngineRating"},
                                      {"Label_Setup_Funding_FundRatingHeader", "Label_Setup_Funding_FundRating"}};
    const float twiceN = 2 * bar(bars[kind - 1]);
    // The focus load and gain, then the budget term.
    const float load = static_cast<float>(static_cast<double>(2 * d + t + g) + 1.5 * static_cast<double>(sz)) / 5.75f;
    const double gain = (3.5 * d + t + g + 1.5 * sz) / 5 * 230;
    const auto budget = static_cast<std::int64_t>((twiceN - load) * 230);
    double unit = static_cast<double>(budget);
    if (kind == 1) {
        CarInfoStruct car = selectedVehicle_;
        if (entryDesignId_ != -1) data_.reteiveEntireCarData(entryDesignId_, car);
        const double h = car.Spec_HP, w = car.Spec_Weight, rd = car.Rating_Drivability, rp = car.Rating_Performance,
                     v = car.Spec_TopSpeed;
        double a = car.Spec_AccellerationSix;
        if (a < 0 || a > 26) a = 26;
        if (w > 0) {
            const auto u1 = static_cast<std::int64_t>(static_cast<float>(h) / static_cast<float>(w) * 375 * 7 +
                                                      static_cast<float>(budget));
            const auto u2 = static_cast<std::int64_t>(u1 + (25 - a) / 25 * 3);
            const auto u3 = static_cast<std::int64_t>(u2 + rd / 100 * 2);
            const auto u4 = static_cast<std::int64_t>(u3 + rp / 100);
            unit = static_cast<double>(static_cast<std::int64_t>(u4 + v / 250));
        } else {
            unit = std::trunc(((25 - a) / 25 * 3 + 7 * h + rd / 100 * 2 + rp / 100 + v / 250 / 14) * 375 + budget);
        }
    } else if (kind == 2) {
        EngineRecord engine = selectedEngine_;
        if (entryDesignId_ != -1) data_.retrieveEngineInfoByID(entryDesignId_, engine);
        const float h = static_cast<float>(engine.hp), w = static_cast<float>(engine.weight);
        const float r = static_cast<float>(engine.engineReliability);
        const float e = w > 0 ? h / w * 10 + r / 100 * 2 : 10 * h + r / 100 * 2;
        unit = std::trunc((e + engine.fuelmilage / 300) * 230 + static_cast<float>(budget));
    }
    const auto rating = static_cast<std::int64_t>(gain * twiceN / 1.5 + unit);
    setLabel(labels[kind - 1][1], intToString(static_cast<int>(rating)), 12, true);
    need(sh, labels[kind - 1][0]).show();
    need(sh, labels[kind - 1][1]).show();
}

}  // namespace racing
