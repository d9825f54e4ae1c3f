/*
 * Sets up one finance screen per test and drives it through its widgets, reading results back as
 * label text or SQL values. enterFinance comes first, because the widget helpers dereference the
 * screen it creates. Input changes widgets at once, while saves and screen switches wait for later
 * frames.
 */
#include "FinanceFixture.h"

#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"

void FinanceFixture::TearDown() {
    // Null when a test never entered the screen; otherwise it goes before the base teardown,
    // having been built on *fake and *gd.
    if (screen) screen->exit();
    screen.reset();
    ScreenFixture::TearDown();
}

finance::FinanceScreen& FinanceFixture::enterFinance(int year) {
    EXPECT_TRUE(makeGame("Finance", year, 1));
    // The month's offers are the test's: none unless a test makes one.
    gd->loanOfferMade = gd->bondOfferMade = gd->creditLineOfferMade = true;
    gd->loanOffer = LoanRecord{};
    gd->bondOffer = BondRecord{};
    gd->creditLineOffer = CreditLineOffer{};
    // A limit of 0 or less shows as no offer.
    gd->creditLineOffer.limit = -1;
    screen = std::make_unique<finance::FinanceScreen>(*fake, *gd);
    screen->setTutorialPages([this](int step, gui::Sheet& sheet) { fake->tutorial.showFinancialStep(step, sheet); },
                             [this](int step, gui::Sheet& sheet) { fake->tutorial.highlightFinancialStep(step, sheet); });
    screen->enter();
    return *screen;
}

void FinanceFixture::press(const std::string& name) {
    // Fired directly at the widget, so a button in an unopened window responds too.
    gui::Widget& widget = w(name);
    gui::EventArgs args;
    args.widget = &widget;
    widget.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
}

void FinanceFixture::type(const std::string& box, const std::string& text) {
    auto& tb = w<gui::TextBox>(box);
    tb.setText("");
    // Typing passes the box's character filter, which setText bypasses: "../x" leaves "x".
    for (char c : text) tb.typeCharacter(static_cast<unsigned char>(c));
}

void FinanceFixture::select(const std::string& list, int row) { w<gui::List>(list).selectItem(row); }

void FinanceFixture::slide(const std::string& bar, float position) { w<gui::ScrollBar>(bar).setPercentage(position); }

std::string FinanceFixture::textOf(const std::string& name) { return w<gui::TextUser>(name).getText(); }

std::int64_t FinanceFixture::company(const std::string& column, int id) {
    // The cast drops any fraction, so 12.9 reads as 12.
    return number("SELECT CAST(" + column + " AS INTEGER) FROM CompanyList WHERE ID = " + std::to_string(id));
}

std::int64_t FinanceFixture::number(const std::string& sql) { return std::stoll(value(sql)); }

void FinanceFixture::frames(int count) {
    for (int i = 0; i < count; ++i) screen->update();
}

std::string FinanceFixture::lastAction() {
    return value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1");
}
