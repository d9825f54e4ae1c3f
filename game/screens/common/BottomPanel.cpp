/*
 * Fills and drives the bottom strip of one sheet by widget name. setUp binds the buttons to
 * clicked and ends in update, which asks the game data for the texts and writes them into the
 * labels; after that, clicks swap the strip with a detail view, and update may be called again at
 * will. The name tables at the top serve both the binding and the dispatch, so a button added
 * there needs no other code.
 */
#include "screens/common/BottomPanel.h"

#include "data/core/GameData.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/PanelServices.h"
#include "screens/common/SheetLookup.h"

namespace common {

namespace {

// The detail views and the buttons that open them.
struct DetailView {
    const char* button;
    const char* panel;
};
// The names in a pair don't follow from each other: Button_BottomPanel_Bill opens
// BottomPanel_Expenses, so both are spelled out.
const DetailView kViews[] = {{"Button_BottomPanel_Cash", "BottomPanel_Cash"},
                             {"Button_BottomPanel_Stocks", "BottomPanel_Stock"},
                             {"Button_BottomPanel_Debt", "BottomPanel_Debt"},
                             {"Button_BottomPanel_Bill", "BottomPanel_Expenses"}};
// These spellings are matched letter by letter, on the sheet when binding and in clicked when
// comparing, so sheet and table must change together.
const char* const kBackButtons[] = {"Button_BottomPannel_Back_Cash", "Button_BottomPannel_Back_Stock",
                                    "Button_BottomPannel_Back_Debt", "Button_BottomPannel_Back_Expense"};
const char* const kCalendarLabels[] = {"Label_BottomPannel_Year", "Label_BottomPannel_Year_Stock",
                                       "Label_BottomPannel_Year_Cash", "Label_BottomPannel_Year_Debt",
                                       "Label_BottomPannel_Year_Expense"};
// The money warning's text on every screen.
constexpr int kWarningText = 12367;

}  // namespace

BottomPanel::BottomPanel(PanelServices& services, GameData& data, gui::Sheet& sheet, int warningTitle)
    : s_(services), data_(data), sheet_(sheet), warningTitle_(warningTitle) {}

void BottomPanel::setUp() {
    guiGuarded([&] {
        need(sheet_, "BottomPanel").show();
        // The handler keeps a bare pointer to this panel, so the panel must live as long as the
        // sheet can send it clicks. It runs long after setUp has returned and therefore needs a
        // guard of its own.
        auto bind = [this](const char* name) {
            need(sheet_, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
                // An event without a widget becomes an empty name, which matches no button in
                // clicked.
                guiGuarded([&] { clicked(a.widget ? a.widget->getName() : std::string()); });
            });
        };
        for (const DetailView& v : kViews) {
            need(sheet_, v.panel).hide();
            bind(v.button);
        }
        for (const char* b : kBackButtons) bind(b);
        bind("Button_BottomPanel_Money_Warning");
    });
    // With no save open this returns at once, and the labels keep what they held.
    update();
}

void BottomPanel::update() {
    // The game data's queries run on the open save's statement; with none they would crash.
    if (!data_.isOpen()) return;
    std::string calendar, company, money, cash, stock, debt, expenses;
    const bool warning = data_.officeBottomPanelInfo(calendar, company, money, cash, stock, debt, expenses);
    guiGuarded([&] {
        need(sheet_, "Button_BottomPanel_Money_Warning").setVisible(warning);
        const std::string font = s_.getFontName(1, 12);
        auto set = [&](const char* label, const std::string& text) {
            need<gui::TextUser>(sheet_, label).setText(text, font, gui::ColourValue::White);
        };
        for (const char* label : kCalendarLabels) set(label, calendar);
        set("Label_BottomPanel_CompanyName", company);
        set("Label_BottomPanel_Money", money);
        set("Label_BottomPanel_Cash_Data", cash);
        set("Label_BottomPanel_Stock_Data", stock);
        set("Label_BottomPanel_Debt_Data", debt);
        set("Label_BottomPanel_Expense_Data", expenses);
        // Fitting follows the last setText so that it works on the new texts. Hidden views are
        // fitted too, as opening one in clicked does no fitting.
        s_.fitTextToWidget(&need(sheet_, "BottomPanel"));
        for (const DetailView& v : kViews) s_.fitTextToWidget(&need(sheet_, v.panel));
    });
}

void BottomPanel::clicked(const std::string& widget) {
    for (const char* back : kBackButtons)
        if (widget == back) {
            // All four views are hidden, so there is no need to remember which one was open.
            need(sheet_, "BottomPanel").show();
            for (const DetailView& v : kViews) need(sheet_, v.panel).hide();
            return;
        }
    if (widget == "Button_BottomPanel_Money_Warning") {
        // Title and text are written at each click, replacing whatever the window said before.
        auto& window = need<gui::Window>(sheet_, "Win_Design_Error");
        window.setTitleBarText(s_.getWord(warningTitle_), s_.getFontName(1, 14), gui::ColourValue::White);
        auto& label = need<gui::TextUser>(sheet_, "Label_Win_Design_Error");
        label.setText(s_.getWord(kWarningText), s_.getFontName(1, 12), gui::ColourValue::White);
        s_.fitTextToWidget(&label);
        window.show();
        window.bringToFront();
        window.center();
        return;
    }
    // Button_BottomPanel_Debt, for example, hides the strip and shows BottomPanel_Debt with the
    // texts of the last update. An unknown name changes nothing.
    for (const DetailView& v : kViews)
        if (widget == v.button) {
            need(sheet_, "BottomPanel").hide();
            need(sheet_, v.panel).show();
        }
}

}  // namespace common
