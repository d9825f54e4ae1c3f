// Binding the people and memo windows to the office sheet, with their fixed captions.
#include <functional>
#include <utility>
#include <vector>

#include "data/core/GameData.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/contracts/ContractRules.h"
#include "screens/office/OfficePeople.h"

namespace office {

using contracts::kContractCategoryWords;
using contracts::kContractFleetWords;
using common::need;

namespace {

// Connects the people, memo, contract and benefit widgets of the office sheet to the methods of
// OfficePeople. The tables pair widget names with word numbers, and bind looks the words up and
// writes them once. Handlers receive the name of the widget that fired, so one method can serve
// several buttons or sliders. Whether the game has employee benefits is read during bind and
// decides if the benefit widgets are captioned or hidden. The contracts-held windows are bound
// last, through bindRenewals.
struct Caption {
    const char* widget;
    // Number passed to getWord at bind time; the table itself holds no text.
    int word;
    int size;
    bool fixedSize;  // drawn without the player's font size offset
};
// Set in every game, with or without benefits. Each widget named here has to be a TextUser,
// because the caption helper asks for it as one.
const Caption kCaptions[] = {
    {"Label_HR_Emp_NumbersHeader", 120, 12, false},
    {"Button_HR_Emp_Info", 13, 12, false},
    {"Button_Lobby_Close", 64, 12, false},
};
// The benefit and pension captions, set only in a game with employee benefits.
const Caption kBenefitCaptions[] = {
    // HR window.
    {"Label_HR_EmployeeBenefits", 14774, 12, false},
    {"Label_HR_EmployeeBenefitsPercent", 14775, 12, false},
    {"Label_HR_DefinedBenefitFunding", 14773, 12, false},
    {"Label_HR_DefinedBenefitLiabilities", 14772, 12, false},
    {"Label_HR_PensionFees", 14771, 12, false},
    {"Label_HR_PensionBenefits", 14770, 12, false},
    {"Button_HR_Pension_Negotiate", 14769, 12, false},
    // Benefit negotiations.
    {"Label_BenefitNegotiations_Header", 14766, 14, false},
    {"Label_BenefitNegotiations_PleaseSelect", 14765, 12, false},
    {"Button_BenefitNegotiations_Factory", 2158, 12, false},
    {"Button_BenefitNegotiations_Branch", 442, 12, false},
    {"Button_BenefitNegotiations_RnD", 14757, 12, false},
    {"Button_BenefitNegotiations_Marketing", 102, 12, false},
    {"Button_BenefitNegotiations_Admin", 103, 12, false},
    {"Label_BenefitNegotiations_TotalDirect", 14754, 14, true},
    {"Label_BenefitNegotiations_BenfitSetRate", 14743, 12, false},
    {"Label_BenefitNegotiations_NewBenfitSetRate", 14742, 14, true},
    {"Label_BenefitNegotiations_EstimatedPayout", 14741, 14, true},
    {"Button_BenefitNegotiations_DCSubmit", 14739, 12, false},
    {"Label_BenefitNegotiations_UnionWarning", 14738, 12, false},
    {"Label_BenefitNegotiations_PensionLiabilities", 14732, 14, true},
    {"Label_BenefitNegotiations_PensionFunds", 11017, 14, true},
    {"Label_BenefitNegotiations_MonthlyPayout", 14729, 14, true},
    {"Label_BenefitNegotiations_FeesCollected", 14728, 14, true},
    {"Label_BenefitNegotiations_SubmitFundsBanner", 14699, 12, true},
    {"Label_BenefitNegotiations_CashOnHand", 14698, 14, true},
    {"Label_BenefitNegotiations_SubmitFundsAmount", 14697, 14, true},
    {"Button_BenefitNegotiations_SubmitFunds", 14696, 12, false},
    {"Button_BenefitNegotiations_ApplyFunds", 588, 12, false},
    {"Button_BenefitNegotiations_CancelFunds", 64, 12, false},
};
// What a game without benefits hides besides the captioned widgets above.
const char* const kBenefitWidgets[] = {
    "Button_HR_EmployeeBenefits_Help", "Label_HR_EmployeeBenefitsVAL", "Label_HR_EmployeeBenefitsPercentVAL",
    "Label_HR_DefinedBenefitFundingVAL", "Label_HR_DefinedBenefitLiabilitiesVAL", "Label_HR_PensionFeesVAL",
    "Label_HR_PensionBenefitsVAL", "HScrollBar_BenefitNegotiations_BenfitSetRate",
    "HScrollBar_BenefitNegotiations_SetPensionRate", "HScrollBar_BenefitNegotiations_SetFeeRate",
    "HScrollBar_BenefitNegotiations_SubmitFundsAmount"};

// Window titles are kept apart from the captions because they are written with setTitle on a
// Window rather than setText on a TextUser.
const std::pair<const char*, int> kTitles[] = {
    {"Window_ActionMemo", 7996}};

}  // namespace

// Has to run before the handlers can work, since it stores the sheet they use later. The handlers
// capture this object, so it has to outlive their use by the sheet's widgets.
void OfficePeople::bind(gui::Sheet& sh) {
    sheet_ = &sh;
    // The callback is copied into the handler because the parameter is gone by the time a click
    // arrives. It gets the clicked widget's name, or an empty string when the event carries no
    // widget.
    auto click = [&](const std::string& name, std::function<void(const std::string&)> f) {
        need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                             [f](const gui::EventArgs& a) { f(a.widget ? a.widget->getName() : ""); });
    };
    // The same wrapping for changed events, which the lists, combos, scroll bars and check boxes
    // below use in place of clicks.
    auto changed = [&](const std::string& name, std::function<void(const std::string&)> f) {
        need(sh, name).addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                           [f](const gui::EventArgs& a) { f(a.widget ? a.widget->getName() : ""); });
    };
    // A fixedSize caption takes the exact table size: the total labels at 14 keep it whatever font
    // offset the player has set.
    auto caption = [&](const Caption& c) {
        need<gui::TextUser>(sh, c.widget).setText(s_.getWord(c.word), s_.getFontName(1, c.size, c.fixedSize),
                                                  gui::ColourValue::White);
    };
    for (const Caption& c : kCaptions) caption(c);
    for (const auto& [window, word] : kTitles) common::setTitle(s_, need<gui::Window>(sh, window), s_.getWord(word));

    // HR window.
    for (const char* list : {"List_HR_Available_Cities", "List_HR_Selecable_Lines"})
        need<gui::List>(sh, list).setUnselectable(true);
    // Staff numbers and wages are typed as whole numbers, so both boxes take digits only.
    for (const char* box : {"TextBox_HR_Emp_Numbers", "TextBox_HR_Emp_Wages"}) {
        auto& tb = need<gui::TextBox>(sh, box);
        tb.setDefaultFont(s_.getFontName(1, 12));
        tb.setTextInputValidator(common::acceptDigit);
    }
    changed("Combo_HR_Select_Job_Type", [this](const std::string&) { selectHRJobType(); });
    changed("List_HR_Available_Cities", [this](const std::string&) { selectHRCity(); });
    changed("List_HR_Selecable_Lines", [this](const std::string&) { selectHRLine(); });
    changed("HScrollBar_HR_Emp_Numbers", [this](const std::string&) { scrollHREmployees(); });
    click("Button_HR_Emp_SaveChanges", [this](const std::string&) { saveHRChanges(); });
    // The button belongs to the information window and does no more than close it.
    click("Button_HR_Emp_Info", [this](const std::string&) { need(*sheet_, "Window_HR_Emp_Info").hide(); });
    need(sh, "Window_HR_Emp_Info").hide();
    // Lobbying.
    changed("HScrollBar_Lobbyist_Budget", [this](const std::string& n) { lobbyingWindowEvent(n); });
    for (const char* b : {"Button_Lobbyist_Confirm", "Button_Lobby_Close"})
        click(b, [this](const std::string& n) { lobbyingWindowEvent(n); });
    // Memos: the filters as kept for the run, then their handlers.
    for (int t = 0; t < 10; ++t) {
        // The order of the names is the index into memoTypeFilters: box 4, the labor one, shows
        // filter 4. A new type has to be added at the same position in both, and the loop's count
        // of 10 raised with it.
        static const char* const boxes[] = {"CheckBox_Memos_Government", "CheckBox_Memo_Contracts", "CheckBox_Memo_Boards",
                                            "CheckBox_Memo_Finances", "CheckBox_Memo_Labor", "CheckBox_Memo_Research",
                                            "CheckBox_Memo_Discrepancies", "CheckBox_Memo_Achievements",
                                            "CheckBox_Memo_Advice", "CheckBox_Memo_Other"};
        // The kept filter is set before the handler is attached, so restoring it cannot trigger
        // fillMemoList while the sheet is still being bound.
        need<gui::CheckBox>(sh, boxes[t]).setChecked(data_.memoTypeFilters[t]);
        changed(boxes[t], [this](const std::string&) { fillMemoList(); });
    }
    // The priority entries are the sheet's own, with their words from the office's texts.
    for (gui::ListItem* item : need<gui::ComboBox>(sh, "Combo_Memo_Priority").getItemList())
        common::forwardListItemWheel(*item);
    // Priority has a handler of its own, while the type boxes above refill the list directly.
    changed("Combo_Memo_Priority", [this](const std::string&) { memoPriorityChanged(); });
    // The false marks these clicks as coming from a button and not from an entry of the memo list.
    for (const char* b : {"Button_Memo_Delete", "Button_Memo_DeleteAll", "Button_Memo_MarkAsRead"})
        click(b, [this](const std::string& n) { memoButtonClicked(n, false); });
    // Action memo.
    for (const char* b : {"Button_ActionMemo_ChoiceOne", "Button_ActionMemo_ChoiceTwo", "Button_ActionMemo_ChoiceThree",
                          "Button_ActionMemo_ChoiceFour", "Button_ActionMemo_UnionNegotiations"})
        click(b, [this](const std::string& n) { actionMemoChoiceClicked(n); });
    // Contract requests.
    common::setTitle(s_, need<gui::Window>(sh, "Win_ContractRequest"), s_.getWord(3557));
    // The entries are created in the order of the word tables, so an entry's index in the combo is
    // its index in the table. Reordering a table changes what a selected index means.
    const std::pair<const char*, std::vector<int>> combos[] = {
        {"Combo_ContractRequest_Type", {std::begin(kContractFleetWords), std::end(kContractFleetWords)}},
        {"Combo_ContractRequest_Cats", {std::begin(kContractCategoryWords), std::end(kContractCategoryWords)}}};
    for (const auto& [name, words] : combos) {
        auto& combo = need<gui::ComboBox>(sh, name);
        // Cleared first, so binding again does not list the words twice.
        combo.clearItems();
        for (int word : words)
            if (auto* item = combo.createTextItem({gui::TextSegment(s_.getFontName(1, 12), common::boxTextColour(combo),
                                                                    s_.getWord(word))}))
                common::forwardListItemWheel(*item);
        // Attached after the combo is filled, so creating its entries cannot start a refill of the
        // requests.
        changed(name, [this](const std::string&) { fillContractRequests(); });
    }
    need<gui::List>(sh, "List_ContractRequest_Requests").setUnselectable(true);
    changed("List_ContractRequest_Requests", [this](const std::string&) { contractRequestSelected(); });
    need<gui::List>(sh, "List_ContractRequest_Part").setUnselectable(true);
    changed("List_ContractRequest_Part", [this](const std::string&) { contractPartSelected(); });
    for (const char* b : {"Button_ContractRequest_SubmitBid", "Button_ContractRequest_CancelBid"})
        click(b, [this](const std::string& n) { contractBidButtonClicked(n); });
    // Both page buttons share one handler, which tells left from right by the name.
    for (const char* b : {"Button_List_ContractRequest_Part_PageLeft", "Button_List_ContractRequest_Part_PageRight"})
        click(b, [this](const std::string& n) { contractPartPageButton(n); });
    auto& bid = need<gui::TextBox>(sh, "TextBox_ContractRequest_Bid");
    bid.setDefaultFont(s_.getFontName(1, 12));
    // A bid is digits only, so a sign, a decimal point or a separator cannot be typed.
    bid.setTextInputValidator(common::acceptDigit);
    need(sh, "Win_ContractRequest").hide();
    // Benefit negotiations. A game without benefits hides them behind one notice; their
    // handlers stay bound, so the window works wherever it is opened from.
    for (const char* b : {"Button_HR_Pension_Negotiate", "Button_BenefitNegotiations_Factory",
                          "Button_BenefitNegotiations_Branch", "Button_BenefitNegotiations_RnD",
                          "Button_BenefitNegotiations_Marketing", "Button_BenefitNegotiations_Admin"})
        click(b, [this](const std::string& n) { openBenefitNegotiations(n); });
    // The four sliders and the submit, apply and cancel buttons all lead to
    // benefitNegotiationsChanged, which has just the widget name to tell them apart.
    for (const char* bar : {"HScrollBar_BenefitNegotiations_BenfitSetRate", "HScrollBar_BenefitNegotiations_SetPensionRate",
                            "HScrollBar_BenefitNegotiations_SetFeeRate", "HScrollBar_BenefitNegotiations_SubmitFundsAmount"})
        changed(bar, [this](const std::string& n) { benefitNegotiationsChanged(n); });
    for (const char* b : {"Button_BenefitNegotiations_DCSubmit", "Button_BenefitNegotiations_SubmitFunds",
                          "Button_BenefitNegotiations_CancelFunds", "Button_BenefitNegotiations_ApplyFunds"})
        click(b, [this](const std::string& n) { benefitNegotiationsChanged(n); });
    // Looked up in both cases: the notice is hidden in a game with benefits and shown with its
    // text in one without.
    auto& disabled = need(sh, "Label_HR_BenefitsDisabled");
    // The flag is read only here, so a change to it after binding does not switch these widgets
    // until bind runs again.
    if (data_.benefits) {
        for (const Caption& c : kBenefitCaptions) caption(c);
        disabled.hide();
    } else {
        // The caption table doubles as the hide list. A new captioned benefit widget added there
        // is covered in both cases; one without a caption has to go into kBenefitWidgets or it
        // stays visible in a game without benefits.
        for (const Caption& c : kBenefitCaptions) need(sh, c.widget).hide();
        for (const char* w : kBenefitWidgets) need(sh, w).hide();
        common::setText(s_, disabled, s_.getWord(12987));
        disabled.show();
    }
    // Mass wage adjustment: the labels follow the sliders (the office binds the buttons).
    for (const char* bar : {"HScrollBar_HR_MassAdjust", "HScrollBar_Calc_WageAll_MassAdjust"})
        changed(bar, [this](const std::string& n) { massWageAdjustChanged(n, 0); });
    for (const char* w : {"Window_ActionMemo", "Win_BenefitNegotiations", "Panel_BenefitNegotiations_SubmitFunds"})
        need(sh, w).hide();
    // Takes the sheet as a parameter and sets up its own handlers and hidden windows, so nothing
    // about the contracts-held windows needs repeating here.
    bindRenewals(sh);
}

}  // namespace office
