/*
 * Builds a small, fixed racing world in a fresh game, runs a real RacingScreen on it and drives
 * that screen through its own widgets. enterRacing() comes first: it creates the screen that the
 * widget helpers look names up in. press, type, choose and slide then act on widgets, textOf and
 * rows read back what is displayed, and entry and lastAction query the save, so a test can compare
 * the screen with the stored data.
 */
#include "RacingFixture.h"

#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"

// The screen was built on fake and gd, so it is left and destroyed before the base fixture's
// teardown. A test that never entered has no screen to leave.
void RacingFixture::TearDown() {
    if (screen) screen->exit();
    screen.reset();
    ScreenFixture::TearDown();
}

racing::RacingScreen& RacingFixture::enterRacing(int year) {
    // A failed expectation marks the test but does not stop it, so the setup below still runs.
    EXPECT_TRUE(makeGame("Racing", year, 1));
    gd->yearFactor1_06 = gd->yearFactor1_03 = 1.0f;
    // The racing rules read the filters' words from the same catalogue as the screen.
    for (int word : {1814, 2238, 661, 1766, 14825, 12462}) services->words[word] = fake->getWord(word);
    gd->disablePlayerRacingContracts = false;
    gd->autoProduce = false;
    // Emptied so that the fixed ids below meet no existing row and the tests know every series,
    // entry and contract.
    for (const char* table : {"Racing", "RacingBudget", "RacingHistory", "RacingChamps", "ContractRequests",
                              "ContractsGranted"})
        gd->run(std::string("DELETE FROM ") + table, {});
    gd->run("DELETE FROM EngineInfo WHERE Company_ID = 0", {});
    gd->run("DELETE FROM CarInfo WHERE Company_ID = 0", {});
    // Series: id, name, supply, vehicle type, displacement limit, funding and popularity levels,
    // country, first year, involvement, cylinder and fuel rules.
    const char* const series =
        "INSERT INTO Racing (IndexID, Name, Type, Supply, CarType, CCLimit, Funding, Popularity, Country, StartTurn, "
        "EndTurn, Year, Death, Tracks, Teams, Image, ManuInvolvement, CylinderRestrictions, FuelRestrictions, "
        "InductionRestrictions) VALUES "
        "(1, 'Alpine Cup', 'Hill climb', 3, '-1', -1, 1, 1.5, 'France', 3, 10, 1900, 1950, 8, 10, '', 1, '-1', '-1', '-1'),"
        "(2, 'Engine Trophy', 'Circuit', 2, '-1', 2000, 1, 0.5, 'Italy', 3, 10, 1899, 1950, 8, 10, '', 2, 'V8', '-1', '-1'),"
        "(3, 'Sedan Derby', 'Rally', 1, 'Sedan', -1, 1, 2, 'France', 3, 10, 1900, 1950, 8, 10, '', 3, '-1', '-1', '-1'),"
        "(4, 'Future GP', 'Circuit', 3, '-1', -1, 2, 1, 'Spain', 3, 10, 1901, 1950, 8, 10, '', 1, '-1', '-1', '-1'),"
        "(5, 'Diesel Cup', 'Circuit', 2, '-1', -1, 0.5, 1, 'Italy', 3, 10, 1900, 1950, 8, 10, '', 1, '-1', 'Diesel', '-1')";
    gd->run(series, {});
    // The player's engines: a V8 the trophy admits, a four it does not, a V8 too big for it.
    // The first has a shipped layout name, which ends in its dash.
    const char* const engines =
        "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, size_cc, hp, Cylinders, Layout, Fueltype, Induction, "
        "Status, finDate, UsesDisplacement, overallRating) VALUES "
        "(901, 0, 'Vesta V8', 1800, 120, 'V8', 'V-', 'Petrol', 'Natural', 1, 0, 1, 60),"
        "(902, 0, 'Nova Four', 1500, 80, 'I4', 'Inline', 'Petrol', 'Natural', 1, 0, 1, 50),"
        "(903, 0, 'Titan V8', 3000, 200, 'V8', 'V', 'Petrol', 'Natural', 1, 0, 1, 70)";
    gd->run(engines, {});
    // Each vehicle uses an engine inserted above. Only 921 is the 'Sedan' that series 3 asks for;
    // 922 is a 'Coupe'.
    const char* const cars =
        "INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, CarType, Engine_ID, YearBuilt, Status, Completion_Time, "
        "Spec_HP, Rating_Overall) VALUES (921, 0, 'Comet', 'GT', 'Sedan', 901, 1900, 1, 0, 120, 55),"
        "(922, 0, 'Breeze', 'S', 'Coupe', 902, 1900, 1, 0, 80, 45)";
    gd->run(cars, {});
    screen = std::make_unique<racing::RacingScreen>(*fake, *gd);
    screen->enter();
    return *screen;
}

// Fires the click directly, without checking here that the widget is visible. The widget goes into
// the arguments because handlers may read its name, as the tutorial offer's answers do.
void RacingFixture::press(const std::string& name) {
    gui::Widget& widget = w(name);
    gui::EventArgs args;
    args.widget = &widget;
    widget.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
}

void RacingFixture::type(const std::string& box, const std::string& text) {
    auto& tb = w<gui::TextBox>(box);
    tb.setText("");
    // One call per byte: the cast keeps bytes above 127 from turning negative, but a multi-byte
    // letter would arrive in pieces.
    for (char c : text) tb.typeCharacter(static_cast<unsigned char>(c));
}

// The whole text must match, and the first of several equal rows wins.
void RacingFixture::choose(const std::string& widget, const std::string& text) {
    if (auto* list = dynamic_cast<gui::List*>(&w(widget))) {
        const auto items = list->getItems();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->getText() == text) return list->selectItem(static_cast<int>(i));
    } else {
        auto& combo = w<gui::ComboBox>(widget);
        const auto items = combo.getItemList();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->getText() == text) return combo.selectItem(static_cast<int>(i));
    }
    // Throwing ends the test here instead of letting it go on with the previous selection.
    throw std::runtime_error("no row " + text + " in " + widget);
}

void RacingFixture::slide(const std::string& bar, float position) { w<gui::ScrollBar>(bar).setPercentage(position); }

std::string RacingFixture::textOf(const std::string& name) { return w<gui::TextUser>(name).getText(); }

std::string RacingFixture::rows(const std::string& list) {
    std::string out;
    for (gui::ListItem* item : w<gui::List>(list).getItems()) out += item->getText() + "|";
    return out;
}

// The column is pasted into the query as it stands: entry("Funding", 3) selects Funding where
// CompID is 0 and Series is 3.
std::string RacingFixture::entry(const std::string& column, int series) {
    return value("SELECT " + column + " FROM RacingBudget WHERE CompID = 0 AND Series = " + std::to_string(series));
}

// The highest rowid counts as the latest, so only the last of several recorded actions is
// returned.
std::string RacingFixture::lastAction() {
    return value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1");
}
