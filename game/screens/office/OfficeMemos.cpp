// The memos window, the action memo window and the benefit and pension negotiations.
#include <cstdio>

#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/TextUser.h"
#include "gui/Utf8.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/OfficePeople.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeTutorials.h"

namespace office {

using common::guiGuarded;
using common::need;

namespace {

// The memo type filters in type order (types 1 to 10).
const char* const kMemoFilters[] = {"CheckBox_Memos_Government", "CheckBox_Memo_Contracts", "CheckBox_Memo_Boards",
                                    "CheckBox_Memo_Finances",    "CheckBox_Memo_Labor",     "CheckBox_Memo_Research",
                                    "CheckBox_Memo_Discrepancies", "CheckBox_Memo_Achievements", "CheckBox_Memo_Advice",
                                    "CheckBox_Memo_Other"};

// Priorities 0 to 3 run from green through yellow and orange to red. Any other value gives white,
// so a memo with a priority outside that range can still be drawn.
gui::ColourValue priorityColour(int priority) {
    switch (priority) {
        case 0: return {0.3f, 1.0f, 0.3f, 1.0f};
        case 1: return {1.0f, 1.0f, 0.5f, 1.0f};
        case 2: return {1.0f, 0.55f, 0.3f, 1.0f};
        case 3: return {1.0f, 0.3f, 0.3f, 1.0f};
        default: return gui::ColourValue::White;
    }
}

// The staff kinds of the negotiations window: button, union memo type (reset code = index + 1).
const char* const kKindButtons[] = {"Button_BenefitNegotiations_Factory", "Button_BenefitNegotiations_Branch",
                                    "Button_BenefitNegotiations_RnD", "Button_BenefitNegotiations_Marketing",
                                    "Button_BenefitNegotiations_Admin"};
// The board's spin-off demand shares Type 1004 with the factory union's memo; its second
// choice (506) is the board's refusal, answered like any other choice, never a negotiation.
bool unionMemo(const ActionChoiceRecord& memo) {
    // The accepted types line up with kKindButtons through Type - 1004: type 1006 gives index 2,
    // the RnD button. Code that indexes the buttons with a memo's type tests this function first,
    // so the range here and the size of that array have to change together.
    return memo.Type >= 1004 && memo.Type <= 1008 && !(memo.Type == 1004 && memo.ChoiceTwo == 506);
}

// Captions that follow the staff kind (factory, branch, R&D, marketing, admin).
struct KindCaption {
    // One row per label of the negotiations window. showKind walks the whole table, and need()
    // looks each widget up by this name.
    const char* widget;
    // Word ids indexed by staff kind, 0 to 4, in the same order as kKindButtons.
    int words[5];
    // Despite its name it only picks the font in showKind: true takes size 12, false takes size 14
    // with the extra font flag set.
    bool withOffset;
};
// Some rows run in steps of one and others in steps of two, and the first id of the
// PensionSelected row stands apart from the rest, so the ids are listed and cannot be computed
// from the kind.
const KindCaption kKindCaptions[] = {
    {"Label_BenefitNegotiations_Selected", {14737, 14736, 14735, 14734, 14733}, false},
    {"Label_BenefitNegotiations_SpecDirect", {14753, 14752, 14751, 14750, 14749}, false},
    {"Label_BenefitNegotiations_BenfitRateDirect", {14748, 14747, 14746, 14745, 14744}, false},
    {"Label_BenefitNegotiations_PensionPercent", {14727, 14725, 14723, 14721, 14719}, false},
    {"Label_BenefitNegotiations_FeesPercent", {14726, 14724, 14722, 14720, 14718}, false},
    {"Label_BenefitNegotiations_PensionSelected", {14730, 14715, 14714, 14713, 14712}, true},
    {"Label_BenefitNegotiations_SetPensionRate", {14711, 14710, 14709, 14708, 14707}, true},
    {"Label_BenefitNegotiations_SetFeeRate", {14706, 14705, 14704, 14703, 14702}, true}};

// Keeps both decimals even when they are zero, so 7.5 becomes "7.50" and percentages keep the same
// form while a slider moves.
std::string twoDecimals(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Drops trailing zeros, unlike twoDecimals: 7.5 stays "7.5" and 10 becomes "10". %g keeps six
// significant digits, so it suits small figures such as a percentage and would turn 1234567 into
// 1.23457e+06.
std::string general(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

// ---- memos ----

void OfficePeople::memoPopupLine() {
    // The count is asked for afresh on each call, so this has to run again after anything that can
    // change it, such as marking a memo read. A count of zero writes an empty text, since
    // otherwise the previous count would stay on screen.
    const int count = d_.memoPopupCount();
    if (count < 1) return label("Label_Memos_Popup", "", 12, false);
    common::setText(s_, need(sheet(), "Label_Memos_Popup"), s_.formatWord(1734, count), 12,
                  gui::ColourValue(1.0f, 1.0f, 0.0f, 1.0f));
    s_.fitTextToWidget(&need(sheet(), "Label_Memos_Popup"));
}

void OfficePeople::openMemos() {
    // Opening the window counts as having noticed the new memos, whether or not any of them is
    // then read.
    data_.newMemoFlag = false;
    // The memo shown last may be gone by now (deleted with the others, or purged): none shows.
    guiGuarded([&] {
        label("Label_SelectedMemo", "", 12, false);
        common::growToText(need(sheet(), "Label_SelectedMemo"), need(sheet(), "Panel_SelectedMemo").getHeight());
    });
    fillMemoList();
    guiGuarded([&] { place(need<gui::Window>(sheet(), "Window_Memos")); });
}

// Rebuilds the list from the game data. memoList_ keeps every memo, including those the filters
// hide, while shownMemoIds_ gets one id per visible row. With three memos and the second filtered
// out, rows 0 and 1 map to the ids of the first and third memo, so a row index must be looked up
// in shownMemoIds_ and never in memoList_.
void OfficePeople::fillMemoList() {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        memoPopupLine();
        // Both containers are emptied together with the list widget below, so that no row index
        // can lead to an id from the previous fill.
        memoList_.clear();
        shownMemoIds_.clear();
        need<gui::ComboBox>(sh, "Combo_Memo_Priority").selectItem(d_.memoPopupPriority());
        auto& list = need<gui::List>(sh, "List_Memos");
        list.clearItems();
        bool shown[10];
        // Check box t governs memo type t + 1. The state goes to the local array for this fill and
        // also to data_, which makes the game data follow the boxes each time the list is built.
        for (int t = 0; t < 10; ++t) shown[t] = data_.memoTypeFilters[t] = need<gui::CheckBox>(sh, kMemoFilters[t]).getChecked();
        memoList_ = d_.memos();
        s_.pumpWindowMessage();
        const std::string mono = s_.getFontName(2, 12);
        for (const MemoRecord& m : memoList_) {
            // A type outside 1 to 10 has no check box and is therefore listed regardless of the
            // filters. The range test also keeps the index inside shown.
            if (m.type >= 1 && m.type <= 10 && !shown[m.type - 1]) continue;
            // The date is padded using the same font it is normally drawn in, so that headlines
            // start in one column.
            const std::string text = s_.padTextToWidth(s_.formatWord(14831, m.turn, m.year), 10, mono) + m.headline;
            // The length counts bytes and includes the padded date. From 39 bytes on, the row
            // takes the other variant of the font.
            const std::string font = text.size() >= 39 ? s_.getFontName(2, 12, true) : mono;
            auto* item = list.createTextItem({gui::TextSegment(font, priorityColour(m.priority), text)});
            // A row that could not be created must not add an id, or every later row would point
            // at the wrong memo.
            if (!item) continue;
            shownMemoIds_.push_back(m.id);
            item->setWidth(500 * s_.guiScale());
            common::forwardListItemWheel(*item);
            // A click on a row goes through the same method as the buttons, with an empty name and
            // memoEntry set. The handler keeps this object's pointer, so the object has to live as
            // long as the rows do.
            item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                        [this](const gui::EventArgs&) { memoButtonClicked("", true); });
        }
        s_.pumpWindowMessage();
        fitListScrollBars(&list, 17, static_cast<float>(memoList_.size()));
    });
}

// Serves the window's buttons and, with memoEntry set, clicks on rows. Deleting all and marking as
// read need no selection and are dealt with first; the remaining actions turn the selected row
// into a memo id and do nothing if there is none.
void OfficePeople::memoButtonClicked(const std::string& widget, bool memoEntry) {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        auto& list = need<gui::List>(sh, "List_Memos");
        if (widget == "Button_Memo_DeleteAll") {
            d_.deleteAllMemos();
            fillMemoList();
            need(sh, "Window_Memos").hide();
            return;
        }
        if (widget == "Button_Memo_MarkAsRead") {
            // Only the memos listed at the moment are marked. Those hidden by the type filters
            // stay unread. The list is rebuilt after the loop, not inside it, because the rebuild
            // clears the ids being walked.
            for (long long id : shownMemoIds_) d_.markMemoRead(id);
            fillMemoList();
            return;
        }
        auto sel = list.getSelection();
        if (sel.empty() || memoList_.empty() || shownMemoIds_.empty()) return;
        const int i = sel.front()->getIndex();
        // The row comes from the widget and the ids from the last fill, so the index is checked
        // before use.
        if (i < 0 || static_cast<size_t>(i) >= shownMemoIds_.size()) return;
        // The id is copied out because fillMemoList, called after a deletion, clears the vector it
        // comes from.
        const long long id = shownMemoIds_[static_cast<size_t>(i)];
        if (widget == "Button_Memo_Delete") {
            d_.deleteMemo(id);
            fillMemoList();
            // After the refill the following memo has moved up into row i. Deleting row 2 of five
            // selects what was row 3; deleting the last row, 4, leaves four rows and selects
            // nothing.
            if (static_cast<size_t>(i) < list.getNumberOfItems()) {
                list.selectItem(i);
                common::showRowsBelow(list, i);
            }
        } else if (memoEntry) {
            // The row is turned white in place, keeping its text and fonts. Refilling the list
            // instead would destroy the very row that was clicked, along with its selection.
            auto& entry = need<gui::TextUser>(*sel.front(), sel.front()->getName());
            std::vector<gui::TextSegment> segments = entry.getTextSegments();
            for (gui::TextSegment& seg : segments) seg.colour = gui::ColourValue::White;
            entry.setText(segments);
            // The body is searched for by id, since the position in memoList_ differs from the row
            // as soon as a filter hides something.
            for (const MemoRecord& m : memoList_)
                if (m.id == id) {
                    auto& body = need(sh, "Label_SelectedMemo");
                    const std::string text = m.headline + "\n" + std::to_string(m.turn) + "/" + std::to_string(m.year) +
                                             "\n\n\n" + m.body;
                    body.setHeight(5);
                    common::setText(s_, body, text, 12, gui::ColourValue::White, 2);
                    // Fourteen pixels for every fifteen characters: a long memo scrolls in its panel.
                    const size_t characters = gui::decodeUtf8(text).size();
                    // The division is done in whole numbers: 460 characters give 30 full fifteens,
                    // so 30 * 14 + 100 = 520 pixels before scaling. Characters are counted after
                    // decoding, because accented letters take several bytes and would make the
                    // label too tall.
                    body.setHeight(static_cast<float>(characters / 15 * 14 + 100) * s_.guiScale());
                    s_.fitTextToWidget(&body);
                }
            // Reading the memo can lower the count, so the pop-up line is refreshed after the mark
            // is set.
            d_.markMemoRead(id);
            memoPopupLine();
        }
    });
}

// The row number of the combo is itself the stored priority, and fillMemoList selects the row by
// that same number, so the order of the combo's entries matters. With nothing selected the stored
// priority stays as it was.
void OfficePeople::memoPriorityChanged() {
    guiGuarded([&] {
        auto& combo = need<gui::ComboBox>(sheet(), "Combo_Memo_Priority");
        if (gui::ListItem* item = combo.getSelectedItem()) d_.setMemoPopupPriority(item->getIndex());
    });
}

// ---- action memos ----

void OfficePeople::enterOffice() {
    // Postponement lasts for one visit only: emptying the list lets a memo put off earlier come up
    // again now.
    postponedActionMemos_.clear();
    currentMemo_ = d_.newActionMemo();
    hasUnassignedContracts_ = d_.unassignedContracts();
    // Memos that call for the pop-up open the memo window; each reason to look stops a run of months.
    if (d_.memoPopupCount() > 0) {
        data_.monthsToRun = 1;
        data_.newMemoFlag = false;
        fillMemoList();
        guiGuarded([&] { place(need<gui::Window>(sheet(), "Window_Memos")); });
    }
    // With automatic production on, unassigned contracts neither open the window nor stop the run,
    // though hasUnassignedContracts_ still records them.
    if (hasUnassignedContracts_ && !data_.autoProduce) {
        data_.monthsToRun = 1;
        showContractsNotAssigned();
    }
    // An IndexID of -1 stands for no memo at all, here and wherever currentMemo_ is tested.
    if (currentMemo_.IndexID != -1) {
        data_.monthsToRun = 1;
        showActionMemo();
    }
    enterRenewals();
}

// Lays out whatever currentMemo_ holds, so the caller has to set it, and check its IndexID,
// beforehand. Panels and buttons are set visible or hidden on every call, because the window still
// carries the state of the memo shown before.
void OfficePeople::showActionMemo() {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        place(need<gui::Window>(sh, "Window_ActionMemo"), true);
        const float scale = s_.guiScale();
        common::setText(s_, need(sh, "Label_ActionMemo_Header"), s_.getWord(7996), 24, gui::ColourValue::Black);
        s_.fitTextToWidget(&need(sh, "Label_ActionMemo_Header"));
        auto& problem = need(sh, "Label_ActionMemo_Problem");
        common::setText(s_, problem, currentMemo_.ActionDesc, 16, gui::ColourValue::Black);
        // A starting height from the byte count, in whole hundreds: 250 bytes give 2 * 12 + 200 =
        // 224 pixels before scaling.
        problem.setHeight(static_cast<float>(currentMemo_.ActionDesc.size() / 100 * 12 + 200) * scale);
        // Never shorter than its lines: the panel round it scrolls a long text.
        common::growToText(problem, problem.getHeight());
        // The texts are references into currentMemo_, which is sound only because the array is
        // used up within this call and the memo is not replaced meanwhile.
        struct Choice {
            int id;
            const std::string& head;
            const std::string& desc;
            const char* suffix;
        };
        const Choice choices[] = {{currentMemo_.ChoiceOne, currentMemo_.ChoiceOneHead, currentMemo_.ChoiceOneDesc, "One"},
                                  {currentMemo_.ChoiceTwo, currentMemo_.ChoiceTwoHead, currentMemo_.ChoiceTwoDesc, "Two"},
                                  {currentMemo_.ChoiceThree, currentMemo_.ChoiceThreeHead, currentMemo_.ChoiceThreeDesc,
                                   "Three"},
                                  {currentMemo_.ChoiceFour, currentMemo_.ChoiceFourHead, currentMemo_.ChoiceFourDesc, "Four"}};
        for (const Choice& c : choices) {
            const std::string suffix = c.suffix;
            auto& panel = need(sh, "Panel_ActionMemo_Choice" + suffix);
            // An id of -1 marks a choice the memo does not offer. Its panel is hidden and its old
            // texts are left alone, as nobody sees them.
            if (c.id == -1) {
                panel.hide();
                continue;
            }
            panel.show();
            auto& desc = need(sh, "Label_ActionMemo_Choice" + suffix);
            common::setText(s_, desc, c.desc, 12, gui::ColourValue::Black);
            // Here the division keeps its fraction, unlike the one for the problem text: 200 bytes
            // give 2.5 * 16 + 25 = 65 pixels before scaling.
            desc.setHeight(static_cast<float>(static_cast<double>(c.desc.size()) / 80 * 16 + 25) * scale);
            common::growToText(desc, desc.getHeight());
            std::string button = "Button_ActionMemo_Choice" + suffix;
            if (suffix == "Two") {
                // The second panel holds two buttons of which exactly one shows. A union's memo
                // gets the negotiations button, so a click opens the benefit window and does not
                // record choice two. The caption then goes to whichever button is visible.
                const bool isUnion = unionMemo(currentMemo_);
                need(sh, "Button_ActionMemo_UnionNegotiations").setVisible(isUnion);
                need(sh, "Button_ActionMemo_ChoiceTwo").setVisible(!isUnion);
                if (isUnion) button = "Button_ActionMemo_UnionNegotiations";
            }
            auto& b = need(sh, button);
            common::setText(s_, b, c.head, 14);
            s_.fitTextToWidget(&b);
        }
        // With only choices one and two offered, the first image shows and the second is hidden; a
        // third choice brings up both.
        need(sh, "Image_ActionMemo_HB_3").setVisible(currentMemo_.ChoiceTwo != -1 || currentMemo_.ChoiceThree != -1);
        need(sh, "Image_ActionMemo_HB_4").setVisible(currentMemo_.ChoiceThree != -1 || currentMemo_.ChoiceFour != -1);
    });
}

// Translates the clicked button into the memo's choice id, closes the window and marks the memo
// read. After that it either opens the negotiations, or records the answer and moves on to the
// next memo.
void OfficePeople::actionMemoChoiceClicked(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        // The ids are copied before anything else happens, as currentMemo_ is replaced further
        // down.
        const std::pair<const char*, int> buttons[] = {{"Button_ActionMemo_ChoiceOne", currentMemo_.ChoiceOne},
                                                       {"Button_ActionMemo_ChoiceTwo", currentMemo_.ChoiceTwo},
                                                       {"Button_ActionMemo_ChoiceThree", currentMemo_.ChoiceThree},
                                                       {"Button_ActionMemo_ChoiceFour", currentMemo_.ChoiceFour}};
        const bool negotiate = widget == "Button_ActionMemo_UnionNegotiations";
        int choice = 0;
        bool third = false, known = negotiate;
        for (const auto& [name, id] : buttons)
            if (widget == name) known = true, choice = id, third = widget == "Button_ActionMemo_ChoiceThree";
        // A widget that is not one of these buttons, or a click with no current memo, leaves the
        // window and the game data untouched.
        if (!known || currentMemo_.IndexID < 0) return;
        need(sh, "Window_ActionMemo").hide();
        d_.setActionMemoRead(currentMemo_.IndexID);
        // No choice is recorded on this path. currentMemo_ stays in place so that a successful
        // submit in benefitNegotiationsChanged can still tell which union's demand to reset.
        if (negotiate) {
            place(need<gui::Window>(sh, "Win_BenefitNegotiations"));
            if (unionMemo(currentMemo_)) {
                // Firing the click on the kind's own button fills the window the same way as a
                // click by the player. Type 1007 gives index 3, the marketing button.
                gui::Widget& kind = need(sh, kKindButtons[currentMemo_.Type - 1004]);
                gui::EventArgs args;
                args.widget = &kind;
                kind.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
            }
            screen_.updateBottomPanel();
            return;
        }
        d_.setActionMemo(currentMemo_, choice);
        screen_.updateBottomPanel();
        // Both tests are needed: the id alone does not postpone a memo unless it came from the
        // third button. The answer has already been passed to setActionMemo by then.
        if (third && (choice == 516 || choice == 550)) {
            // The memo stays the current one; this visit shows it no more.
            postponedActionMemos_.push_back(currentMemo_.IndexID);
            return;
        }
        currentMemo_ = d_.newActionMemo();
        // If the next memo is one put off during this visit, its IndexID becomes -1 and it is
        // treated as no memo. Without this the player would get the postponed memo back at once.
        for (int id : postponedActionMemos_)
            if (id == currentMemo_.IndexID) currentMemo_.IndexID = -1;
        if (currentMemo_.IndexID != -1) {
            data_.monthsToRun = 1;
            showActionMemo();
        }
    });
}

// ---- benefit negotiations ----

void OfficePeople::openBenefitNegotiations(const std::string& widget) {
    // Two ways in meet here. The pension button opens the window and fires a click on the button
    // of the kind chosen in the combo; a click on a kind button calls showKind. The combo's rows
    // have to be in the order of kKindButtons for this to pick the right kind.
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        if (widget == "Button_HR_Pension_Negotiate") {
            place(need<gui::Window>(sh, "Win_BenefitNegotiations"));
            auto* item = need<gui::ComboBox>(sh, "Combo_HR_Select_Job_Type").getSelectedItem();
            const int k = item ? item->getIndex() : -1;
            // Without a selected job type k is -1: the window opens, but no kind is filled in.
            if (k >= 0 && k <= 4) {
                gui::Widget& kind = need(sh, kKindButtons[k]);
                gui::EventArgs args;
                args.widget = &kind;
                kind.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
            }
            // The tutorial is told last, when the window is already open and filled. There may be
            // no tutorial object, hence the test.
            if (OfficeTutorials* t = screen_.tutorials()) t->benefitNegotiationsOpened();
            return;
        }
        for (int k = 0; k < 5; ++k)
            if (widget == kKindButtons[k]) showKind(k);
    });
}

// Fills the negotiations window with the stored figures of kind k, which has to be 0 to 4 because
// it indexes the caption words. Calling it again discards slider positions that were not
// submitted, since the sliders go back to the stored rates.
void OfficePeople::showKind(int k) {
    gui::Sheet& sh = sheet();
    // The combo is where benefitNegotiationsChanged later reads the kind from, so it must follow
    // the kind on display.
    need<gui::ComboBox>(sh, "Combo_HR_Select_Job_Type").selectItem(k);
    const KindBenefits b = d_.kindBenefits(k);
    for (const KindCaption& c : kKindCaptions) {
        need<gui::TextUser>(sh, c.widget)
            .setText(s_.getWord(c.words[k]), c.withOffset ? s_.getFontName(1, 12) : s_.getFontName(1, 14, true),
                     gui::ColourValue::White);
    }
    const bool admin = k == 4;
    const std::string big = s_.getFontName(1, 14, true);
    auto value = [&](const char* name, const std::string& text) {
        need<gui::TextUser>(sh, name).setText(text, big, gui::ColourValue::White);
    };
    value("Label_BenefitNegotiations_TotalDirectVAL", money(b.totalCost, admin));
    value("Label_BenefitNegotiations_SpecDirectVAL", money(b.kindCost, admin));
    value("Label_BenefitNegotiations_BenfitRateDirectVAL", s_.formatWord(14740, general(b.benefitPercent)));
    value("Label_BenefitNegotiations_PensionLiabilitiesVAL", money(b.liabilities, true));
    value("Label_BenefitNegotiations_PensionFundsVAL", money(b.funds, true));
    value("Label_BenefitNegotiations_MonthlyPayoutVAL", money(b.payout, true));
    value("Label_BenefitNegotiations_FeesCollectedVAL", money(b.fees, true));
    value("Label_BenefitNegotiations_PensionPercentVAL", s_.formatWord(14740, twoDecimals(b.pensionPercent)));
    value("Label_BenefitNegotiations_FeesPercentVAL", s_.formatWord(14740, twoDecimals(b.feePercent)));
    // Moving a slider from code can raise the same change event as a drag. The flag makes
    // benefitNegotiationsChanged return early, so the stored rates are not treated as new
    // proposals.
    placingSliders_ = true;
    // A slider's 0 to 1 covers 0 to 200 percent. A stored 50 percent is placed at 50 / 200 = 0.25,
    // and reading it back as 2 * 0.25 gives 0.5, the rate as a fraction. Whoever changes the
    // divisor has to change each doubling in this file too.
    need<gui::ScrollBar>(sh, "HScrollBar_BenefitNegotiations_BenfitSetRate").setPercentage(b.benefitPercent / 200);
    need<gui::ScrollBar>(sh, "HScrollBar_BenefitNegotiations_SetPensionRate").setPercentage(b.pensionPercent / 200);
    need<gui::ScrollBar>(sh, "HScrollBar_BenefitNegotiations_SetFeeRate").setPercentage(b.feePercent / 200);
    placingSliders_ = false;
    s_.fitTextToWidget(&need(sh, "Win_BenefitNegotiations"));
}

// Asks whether the union of kind k would accept the rates now on the sliders and shows the answer.
// Nothing is stored.
void OfficePeople::unionVerdict(int k) {
    gui::Sheet& sh = sheet();
    const float b = need<gui::ScrollBar>(sh, "HScrollBar_BenefitNegotiations_BenfitSetRate").getPercentage();
    const float s = need<gui::ScrollBar>(sh, "HScrollBar_BenefitNegotiations_SetPensionRate").getPercentage();
    const float f = need<gui::ScrollBar>(sh, "HScrollBar_BenefitNegotiations_SetFeeRate").getPercentage();
    float dc = 0, db = 0;
    // The doubled positions are rates as fractions, 1.0 being 100 percent. dc and db are filled by
    // the call and are fractions as well, so 0.075 is shown below as "7.50".
    const bool ok = d_.unionAppeased(k, 2 * b, 2 * s, 2 * f, dc, db);
    const std::string big = s_.getFontName(1, 14, true);
    need<gui::TextUser>(sh, "Label_UnionsNegotiatingAgreement")
        .setText(s_.getWord(ok ? 8044 : 8045), big, ok ? gui::ColourValue::Green : gui::ColourValue(1.0f, 0.7f, 0.7f, 1.0f));
    need<gui::TextUser>(sh, "Label_UnionsNegotiatingAgreementWants")
        .setText(s_.formatWord(8046, twoDecimals(dc * 100.0), twoDecimals(db * 100.0)), big, gui::ColourValue::White);
}

// Handles every control of the negotiations window by widget name. Moving a rate slider only
// previews figures and the union's answer; rates are stored by the submit button and money moves
// with the apply button alone.
void OfficePeople::benefitNegotiationsChanged(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        auto* item = need<gui::ComboBox>(sh, "Combo_HR_Select_Job_Type").getSelectedItem();
        // With no kind selected the factory, kind 0, is assumed.
        const int k = item ? item->getIndex() : 0;
        auto bar = [&](const char* name) { return need<gui::ScrollBar>(sh, name).getPercentage(); };
        const std::string big = s_.getFontName(1, 14, true);
        auto value = [&](const char* name, const std::string& text) {
            need<gui::TextUser>(sh, name).setText(text, big, gui::ColourValue::White);
        };
        auto separated = [](std::int64_t v) { return addThousandsSeparators(longLongToString(v)); };
        const bool benefit = widget == "HScrollBar_BenefitNegotiations_BenfitSetRate";
        const bool pension = widget == "HScrollBar_BenefitNegotiations_SetPensionRate";
        const bool fee = widget == "HScrollBar_BenefitNegotiations_SetFeeRate";
        if (benefit || pension || fee) {
            if (placingSliders_) return;
            const float p = bar(widget.c_str());
            if (benefit) {
                // The estimate is the new rate times the direct costs: a slider at 0.25 with costs
                // of 100000 gives 2 * 0.25 * 100000 = 50000.
                const float w = static_cast<float>(d_.estimatedDirectCosts(k));
                value("Label_BenefitNegotiations_NewBenfitSetRateVAL", s_.formatWord(14740, twoDecimals(2.0 * p * 100)));
                value("Label_BenefitNegotiations_EstimatedPayoutVAL", money(static_cast<std::int64_t>(2 * p * w), true));
            } else {
                // Pension and fee share one calculation and differ only in the labels and words
                // they fill.
                const std::int64_t a = d_.pensionAmountAt(k, 2 * p);
                value(pension ? "Label_BenefitNegotiations_NewPensionPercent" : "Label_BenefitNegotiations_NewFeePercent",
                      s_.formatWord(pension ? 14717 : 14701, twoDecimals(2.0 * p * 100)));
                value(pension ? "Label_BenefitNegotiations_NewPensionAmount" : "Label_BenefitNegotiations_NewFeeAmount",
                      s_.formatWord(pension ? 14716 : 14700, separated(a)));
            }
            need(sh, "Panel_BenefitNegotiations_SubmitFunds").hide();
            // The union weighs all three rates together, so the verdict is worked out anew
            // whichever slider moved.
            unionVerdict(k);
            s_.fitTextToWidget(&need(sh, "Win_BenefitNegotiations"));
        } else if (widget == "HScrollBar_BenefitNegotiations_SubmitFundsAmount") {
            // The share of the cash in single precision, as the transfer works it out.
            const std::int64_t cash = d_.companyCash();
            const std::int64_t amount = static_cast<std::int64_t>(
                bar("HScrollBar_BenefitNegotiations_SubmitFundsAmount") * static_cast<float>(cash));
            label("Label_BenefitNegotiations_SubmitFundsAmountVAL", money(amount, true));
        } else if (widget == "Button_BenefitNegotiations_DCSubmit") {
            const float b = bar("HScrollBar_BenefitNegotiations_BenfitSetRate");
            const float s = bar("HScrollBar_BenefitNegotiations_SetPensionRate");
            const float f = bar("HScrollBar_BenefitNegotiations_SetFeeRate");
            float dc = 0, db = 0;
            // The rates are tested again at the moment of submitting, whatever the verdict label
            // says. A union that is not satisfied ends it here, before anything is stored; the
            // next line handles a failure to store with a message of its own.
            if (!d_.unionAppeased(k, 2 * b, 2 * s, 2 * f, dc, db)) return refuse(14686, 14685);
            if (!d_.setEmployeeBenefits(k, 2 * b, 2 * s, 2 * f)) return refuse(28802, 28806);
            d_.logPlayerAction(s_.getWord(17058));
            s_.playSound("Success");
            screen_.showMessage(s_.getWord(14684), s_.getWord(14683));
            // With no action memo pending the window stays open and is refilled from the stored
            // figures. Otherwise the negotiation has answered the memo, and the windows close.
            if (currentMemo_.IndexID < 0) return showKind(k);
            need(sh, "Win_BenefitNegotiations").hide();
            need(sh, "Win_Design_Error").hide();
            // The reset code counts from 1, unlike the button index: type 1004 gives 1 and type
            // 1008 gives 5. The fee rate is not passed.
            if (unionMemo(currentMemo_)) d_.resetUnionDemands(currentMemo_.Type - 1003, 2 * b, 2 * s);
            currentMemo_ = d_.newActionMemo();
            // The same check as after an ordinary answer: a memo postponed in this visit is not
            // raised again.
            for (int id : postponedActionMemos_)
                if (id == currentMemo_.IndexID) currentMemo_.IndexID = -1;
            if (currentMemo_.IndexID != -1) {
                data_.monthsToRun = 1;
                showActionMemo();
            }
        } else if (widget == "Button_BenefitNegotiations_SubmitFunds" || widget == "Button_BenefitNegotiations_CancelFunds") {
            auto& panel = need(sh, "Panel_BenefitNegotiations_SubmitFunds");
            // Both buttons act as a toggle: an open panel closes and nothing else happens, a
            // closed one opens with the cash figure read afresh.
            if (panel.getVisible()) return panel.hide();
            panel.show();
            label("Label_BenefitNegotiations_CashOnHandVAL", money(d_.companyCash(), true));
            need<gui::ScrollBar>(sh, "HScrollBar_BenefitNegotiations_SubmitFundsAmount").setPercentage(0.2f);
        } else if (widget == "Button_BenefitNegotiations_ApplyFunds") {
            // In single precision: all of a cash figure that rounds upward is more than the cash,
            // and that transfer is refused.
            const std::int64_t cash = d_.companyCash();
            // The same formula as the preview, so the sum moved matches the one shown as long as
            // the cash has not changed. Single precision cannot hold every whole number above
            // 16777216: cash of 16777219 becomes 16777220, one more than there is.
            const std::int64_t amount = static_cast<std::int64_t>(
                bar("HScrollBar_BenefitNegotiations_SubmitFundsAmount") * static_cast<float>(cash));
            // A refused transfer (too little cash) moves nothing and makes no sound.
            if (amount >= 0 && d_.setPensionFunds(amount)) {
                d_.logPlayerAction(s_.getWord(17059));
                s_.playSound("Success");
            }
            screen_.updateBottomPanel();
            // The window is refreshed whether or not the transfer went through.
            showKind(k);
        }
    });
}

}  // namespace office
