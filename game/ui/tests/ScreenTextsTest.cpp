// The screen-text walks over the shipped sheets: what each kind of row gives its widget,
// that every shown word follows the language, and how a walk meets a sheet that lacks a
// widget or a word that is no valid pattern.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>

#include "UiFixture.h"
#include "base/Log.h"
#include "gui/Log.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "gui/testing/SheetLookupGuard.h"

using namespace uitest;

namespace {

struct Expected {
    const char* sheet;
    const char* widget;  // "title:<window>" for a title bar
    std::string text;
    std::string font;
    gui::ColourValue colour;
};

const gui::ColourValue kWhite = gui::ColourValue::White, kBlack = gui::ColourValue::Black;

void check(const gui::Sheet& sheet, const Expected& e) {
    std::string name = e.widget;
    if (name.rfind("title:", 0) == 0) {
        auto* window = sheet.getWindow(name.substr(6));
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->getTitleBarText(), e.text) << name;
        return;
    }
    auto* t = dynamic_cast<gui::TextUser*>(sheet.findWidget(name));
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->getText(), e.text) << name;
    ASSERT_FALSE(t->getTextSegments().empty()) << name;
    EXPECT_EQ(t->getTextSegments().front().font, e.font) << name;
    EXPECT_EQ(t->getTextSegments().front().colour, e.colour) << name;
}

}  // namespace

// One row of each kind and of each font and colour the two tables use.
TEST(ScreenTexts, EachKindOfRowGivesItsWidgetTextFontAndColour) {
    gui::testing::SheetLookupGuard guard;
    auto menu = loadSheet("MainMenu.sheet"), newGame = loadSheet("NGWorldMap.sheet");
    FixtureServices f;
    f.fontSizeOffset = -3;  // the font-size label shows the offset halved toward zero: -1
    ui::localizeMenuState(f.context(), *menu);
    ui::localizeNewGameState(f.context(), *newGame);
    const Expected cases[] = {
        {"menu", "Button_NewGame", "\xC2\xAB" "1\xC2\xBB", "N12", kWhite},
        {"menu", "Button_StandAlone", "\xC2\xAB" "2590\xC2\xBB", "N12", kWhite},
        {"menu", "Button_UpperPannel_Tutorials", "\xC2\xAB" "2700\xC2\xBB", "N14", kWhite},
        {"menu", "Label_Settings_Language_FontNote", "\xC2\xAB" "39\xC2\xBB", "N16", kWhite},
        {"menu", "List_Shadow_VeryLow", "\xC2\xAB" "1867\xC2\xBB", "N12", kBlack},
        {"menu", "Label_VideoTutorialPopup", "\xC2\xAB" "71\xC2\xBB", "N14", kBlack},
        {"menu", "Label_Advance_AIProduction_More", "\xC2\xAB" "3386\xC2\xBB", "N12", kWhite},
        {"menu", "title:Window_NewGame", "\xC2\xAB" "6\xC2\xBB", "", kWhite},
        {"menu", "Button_Tutorial_Video", "\xC2\xAB" "44\xC2\xBB (\xC2\xAB" "69\xC2\xBB)", "N12", kWhite},
        {"menu", "Label_Version", "7.1.2 -- Mod: Default", "N12", kWhite},
        {"menu", "Label_Settings_FontSize", "\xC2\xAB" "3409\xC2\xBB -1", "N12", kWhite},
        {"menu", "Label_YearCustom", "2020", "N12", kWhite},
        {"menu", "List_OpenGL", "OpenGL", "N12", kBlack},  // restyled: the sheet's text stays
        {"newGame", "Label_Design_PC_AI_About", "\xC2\xAB" "1403\xC2\xBB", "N12 fixed", kWhite},
        {"newGame", "Label_GameMenu_Header", "\xC2\xAB" "37\xC2\xBB", "N20", kWhite},
        {"newGame", "Label_CityInfo_Population", "\xC2\xAB" "2275\xC2\xBB:", "N12", kWhite},
        {"newGame", "Button_ZoomOut", "-", "N12", kWhite},
        {"newGame", "Button_GameMenu_SaveGUI", "\xC2\xAB" "13950\xC2\xBB", "N12", kWhite},
        {"newGame", "title:Window_CityInfo", "\xC2\xAB" "428\xC2\xBB", "", kWhite},
    };
    for (const Expected& e : cases) check(std::string(e.sheet) == "menu" ? *menu : *newGame, e);

    // The layout choice follows the screen's own flag at the moment of the walk.
    f.customLayout = true;
    ui::localizeNewGameState(f.context(), *newGame);
    check(*newGame, {"newGame", "Button_GameMenu_SaveGUI", "\xC2\xAB" "13951\xC2\xBB", "N12", kWhite});
    // Offsets of 5 and 0 give 2 and 0.
    for (auto [offset, shown] : {std::pair{5, "2"}, std::pair{0, "0"}}) {
        f.fontSizeOffset = offset;
        ui::localizeMenuState(f.context(), *menu);
        check(*menu, {"menu", "Label_Settings_FontSize", "\xC2\xAB" "3409\xC2\xBB " + std::string(shown), "N12", kWhite});
    }
    EXPECT_TRUE(guard.missingNames().empty());
}

// The finance and racing rows whose texts are put together, and the racing rows that read
// the game: last year's number and the player's power unit (compared as written).
TEST(ScreenTexts, FinanceAndRacingComposedRows) {
    gui::testing::SheetLookupGuard guard;
    auto finance = loadSheet("FinanceState.sheet"), racing = loadSheet("Racing.sheet");
    FixtureServices f;
    f.words = [](int id) {
        switch (id) {
        case 341: return std::string("No loan: {0}");
        case 14861: return std::string("bad credit");
        case 1831: return std::string("Profit in {0}:");
        case 12592: return std::string("Sort by ");
        case 12579: return std::string("{0} hp");
        case 12581: return std::string("{0} kW");
        }
        return fixtureWord(id);
    };
    f.currentYear = 1900;
    ui::localizeFinancialState(f.context(), *finance);
    ui::localizeRacingState(f.context(), *racing);
    const Expected cases[] = {
        {"finance", "Label_Banking_Loans_NoOffer", "No loan: bad credit", "N12", kWhite},
        {"finance", "Label_BuyShares_MarketCap", "\xC2\xAB" "13889\xC2\xBB ", "N12", kWhite},
        {"finance", "Label_BuyShares_Price", "\xC2\xAB" "648\xC2\xBB:", "N12", kWhite},
        {"finance", "Label_Banking_Bonds_Offer", "\xC2\xAB" "14637\xC2\xBB", "N12 fixed", kWhite},
        {"finance", "Label_newMarque_Header", "\xC2\xAB" "14615\xC2\xBB", "N16", kWhite},
        {"racing", "Label_OurIncome", "Profit in 1899:", "N12", kWhite},
        {"racing", "Label_Car_Selected_HP_Sort", "Sort by : hp", "N12", kWhite},
        {"racing", "Label_Engine_Selected_HP_Sort", "Sort by : hp", "N12", kWhite},
        {"racing", "Label_EngineView_DesignCost", "\xC2\xAB" "1704\xC2\xBB ", "N12", kWhite},
        {"racing", "Label_VehicleView_Rating_DesignCost", "\xC2\xAB" "1704\xC2\xBB", "N12", kWhite},
        {"racing", "Label_VehicleView_GearFormat", "\xC2\xAB" "816\xC2\xBB:", "N12", kWhite},
        {"racing", "Label_EngineView_FuelEco", "\xC2\xAB" "848\xC2\xBB: ", "N12 fixed", kWhite},
        {"racing", "Label_AdjustRacingFunding_ValueLabelSmall", "\xC2\xAB" "585\xC2\xBB", "N12", kWhite},
        {"racing", "Label_AdjustRacingCars_Numbers_More", "\xC2\xAB" "3386\xC2\xBB", "N10", kWhite},
        {"racing", "Label_ResultsForYear_NoChampions", "\xC2\xAB" "3374\xC2\xBB", "N14", kWhite},
        {"racing", "title:Win_View_Competition", "\xC2\xAB" "2270\xC2\xBB", "", kWhite},
        {"racing", "title:Window_SaveGameAs", "\xC2\xAB" "2398\xC2\xBB", "", kWhite},
        {"finance", "title:SidePanelNotes", "\xC2\xAB" "353\xC2\xBB", "", kWhite},
        {"racing", "title:SidePanelNotes", "\xC2\xAB" "353\xC2\xBB", "", kWhite},
        // Captions the sheets leave empty and the screens word nowhere else: the charts, the
        // bottom panel, the screen selector (whose entries the switching compares with the
        // words) and the stock notice's check box.
        {"finance", "Button_Existing_Bonds_Graph", "\xC2\xAB" "32950\xC2\xBB", "N12", kWhite},
        {"finance", "Button_BottomPanel_Cash", "\xC2\xAB" "16999\xC2\xBB", "N12", kWhite},
        {"finance", "Button_BottomPannel_Back_Cash", "\xC2\xAB" "2701\xC2\xBB", "N12", kWhite},
        {"finance", "ListText_StateSelector_Studio", "\xC2\xAB" "72\xC2\xBB", "N12", kWhite},
        {"finance", "ListText_StateSelector_WorldMap", "\xC2\xAB" "73\xC2\xBB", "N12", kWhite},
        {"finance", "ListText_StateSelector_Office", "\xC2\xAB" "363\xC2\xBB", "N12", kWhite},
        {"finance", "ListText_StateSelector_Showroom", "\xC2\xAB" "90\xC2\xBB", "N12", kWhite},
        {"finance", "Combo_UpperPannel_StateSelector", "\xC2\xAB" "11053\xC2\xBB", "N12", kWhite},
        {"finance", "Label_Stock_Outstanding_Notify", "\xC2\xAB" "14559\xC2\xBB", "N12", kWhite},
        {"racing", "Button_Results_SelectSeries_Graph", "\xC2\xAB" "33208\xC2\xBB", "N12", kWhite},
        {"racing", "Button_CurrentResults_Graph", "\xC2\xAB" "33208\xC2\xBB", "N12", kWhite},
        {"racing", "Button_Setuo_SelectSeries_Graph", "\xC2\xAB" "33209\xC2\xBB", "N12", kWhite},
        {"racing", "Button_BottomPanel_Debt", "\xC2\xAB" "17304\xC2\xBB", "N12", kWhite},
    };
    for (const Expected& e : cases) check(std::string(e.sheet) == "finance" ? *finance : *racing, e);
    // Keys 14015 to 14021 and 14031 of the finance screen's own list share one description (the
    // fixture's keys are wider than the field, so no blanks follow them).
    auto lines = dynamic_cast<gui::TextUser*>(finance->findWidget("Label_HotKeys_Locals"))->getText();
    for (int key : {14015, 14021, 14031})
        EXPECT_NE(lines.find(fixtureWord(key) + fixtureWord(14145) + "\n"), std::string::npos) << key;

    // Another year and unit; a unit in capitals matches none and leaves both labels empty.
    for (auto [year, unit, shown] : {std::tuple{1934, "kw", "Sort by : kW"}, std::tuple{1934, "HP", ""}}) {
        f.currentYear = year;
        f.powerUnit = unit;
        ui::localizeRacingState(f.context(), *racing);
        check(*racing, {"racing", "Label_OurIncome", "Profit in 1933:", "N12", kWhite});
        for (const char* label : {"Label_Car_Selected_HP_Sort", "Label_Engine_Selected_HP_Sort"})
            EXPECT_EQ(dynamic_cast<gui::TextUser*>(racing->findWidget(label))->getText(), shown) << unit;
    }
    EXPECT_TRUE(guard.missingNames().empty());
}

// Rows of the stand-alone designer, the showroom and the month screens: dark words in the
// paper boxes, the comparison's type caption, the showroom's empty list of its own keys,
// the month end's green note and the bankruptcy heading.
TEST(ScreenTexts, DesignerShowroomAndMonthScreenRows) {
    gui::testing::SheetLookupGuard guard;
    auto designer = loadSheet("StandAloneDesignerState.sheet"), showroom = loadSheet("ShowroomState.sheet"),
         endTurn = loadSheet("EndTurn.sheet"), bankrupt = loadSheet("Bankrupt.sheet");
    FixtureServices f;
    ui::localizeStandAloneDesignerState(f.context(), *designer);
    ui::localizeShowroomState(f.context(), *showroom);
    ui::localizeEndTurnState(f.context(), *endTurn);
    ui::localizeBankruptState(f.context(), *bankrupt);
    const std::pair<gui::Sheet*, Expected> cases[] = {
        {designer.get(), {"", "ListPaintingItem0", "\xC2\xAB" "1715\xC2\xBB", "N12", kBlack}},
        {designer.get(), {"", "Combo_DesignBody_Type", "\xC2\xAB" "2591\xC2\xBB", "N12", kBlack}},
        {showroom.get(), {"", "Label_Mag_UnitTypeSide", "\xC2\xAB" "646\xC2\xBB", "N12", kWhite}},
        {showroom.get(), {"", "title:SidePanelNotes", "\xC2\xAB" "353\xC2\xBB", "", kWhite}},
        {showroom.get(), {"", "Button_BottomPanel_Money_Warning", "\xC2\xAB" "17306\xC2\xBB", "N12", kWhite}},
        {showroom.get(), {"", "Button_BottomPannel_Back_Expense", "\xC2\xAB" "2701\xC2\xBB", "N12", kWhite}},
        {endTurn.get(), {"", "Label_EndTurnStopSimulations", "\xC2\xAB" "14814\xC2\xBB", "N16", gui::ColourValue::Green}},
        {endTurn.get(), {"", "Label_EndTurnLoadingCouldTakeAWhile", "\xC2\xAB" "14834\xC2\xBB", "N10", kWhite}},
        {bankrupt.get(), {"", "Label_Bankrupt", "\xC2\xAB" "2628\xC2\xBB", "N20", kWhite}},
    };
    for (const auto& [sheet, e] : cases) check(*sheet, e);
    auto* own = dynamic_cast<gui::TextUser*>(showroom->findWidget("Label_HotKeys_Locals"));
    ASSERT_EQ(own->getTextSegments().size(), 1u);
    EXPECT_EQ(own->getText(), "");
    EXPECT_EQ(own->getTextSegments().front().font, "M12");
    EXPECT_TRUE(guard.missingNames().empty());
}

// The game menu's window comes with an empty title bar on every sheet that has one; each
// screen's walk names it.
TEST(ScreenTexts, TheGameMenuIsTitledOnEveryScreenThatHasOne) {
    gui::testing::SheetLookupGuard guard;
    FixtureServices f;
    const std::pair<const char*, void (*)(const ui::TextContext&, gui::Sheet&)> screens[] = {
        {"FinanceState.sheet", ui::localizeFinancialState},
        {"NGWorldMap.sheet", ui::localizeNewGameState},
        {"ShowroomState.sheet", ui::localizeShowroomState},
        {"Racing.sheet", ui::localizeRacingState},
        {"StandAloneDesignerState.sheet", ui::localizeStandAloneDesignerState},
    };
    for (const auto& [file, walk] : screens) {
        auto sheet = loadSheet(file);
        auto* menu = sheet->getWindow("Game_MenuPanel");
        ASSERT_NE(menu, nullptr) << file;
        EXPECT_EQ(menu->getTitleBarText(), "") << file;
        walk(f.context(), *sheet);
        EXPECT_EQ(menu->getTitleBarText(), "\xC2\xAB" "14055\xC2\xBB") << file;
    }
    EXPECT_TRUE(guard.missingNames().empty());
}

// A hot-key list pads each key to eight blanks' width (a key as wide or wider keeps its
// width), ends every line with a line break and is one white monospace segment; a pump
// row lets one window message through and words nothing; a formatted piece fills the
// word's placeholder with its fixed argument, or appends one first.
TEST(ScreenTexts, HotKeyListsPumpsAndFormattedPieces) {
    const std::string path = ::testing::TempDir() + "hotkeys.sheet";
    std::ofstream(path) << "<Sheet name=\"Keys\" width=\"1024\" height=\"768\">\n"
                           "  <Label name=\"Label_Keys\" x=\"0\" y=\"0\" w=\"400\" h=\"100\"/>\n"
                           "  <Window name=\"Win\" x=\"0\" y=\"100\" w=\"400\" h=\"100\">\n"
                           "    <Label name=\"Lines\" x=\"0\" y=\"0\" w=\"200\" h=\"24\"/>\n"
                           "  </Window>\n"
                           "  <Label name=\"Cost\" x=\"0\" y=\"220\" w=\"200\" h=\"24\"/>\n"
                           "</Sheet>\n";
    auto sheet = gui::Sheet::loadFromFile(path);
    FixtureServices f;
    f.words = [](int id) {
        switch (id) {
        case 1: return std::string("F1");
        case 2: return std::string("Office");
        case 3: return std::string("Ctrl+Shift+F");
        case 4: return std::string("Finance");
        case 5: return std::string("Lines: ");
        case 6: return std::string("Bid {0}a unit");
        }
        return std::string();
    };
    static const ui::HotKeyLine lines[] = {{1, 2}, {3, 4}};
    const ui::TextRow rows[] = {ui::hotKeys("Label_Keys", lines), ui::pump(),
                                ui::composedIn("Win", "Lines", {ui::Formatted(5, "0", true)}),
                                ui::composed("Cost", {ui::Formatted(6, "")})};
    ui::applyTextRows(f.context(), *sheet, {rows, 4});
    auto* keys = dynamic_cast<gui::TextUser*>(sheet->findWidget("Label_Keys"));
    EXPECT_EQ(keys->getText(), "F1      Office\nCtrl+Shift+FFinance\n");
    ASSERT_EQ(keys->getTextSegments().size(), 1u);
    EXPECT_EQ(keys->getTextSegments().front().font, fixtureFont(2, 12, false));
    EXPECT_EQ(keys->getTextSegments().front().colour, kWhite);
    EXPECT_EQ(f.pumps, 1);
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(sheet->findWidget("Lines"))->getText(), "Lines: 0");
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(sheet->findWidget("Cost"))->getText(), "Bid a unit");
}

// Walked in the fixture language after English, the sheets show no English word:
// every text is the fixture's, or a sign or unit symbol that no language changes.
TEST(ScreenTexts, TheFixtureLanguageChangesEveryVisibleText) {
    gui::testing::SheetLookupGuard guard;
    const std::set<std::string> signs = {"?", "+", "-", "2020", "OpenGL", "DirectX 9", "No", "Yes", "0", "2", "4",
                                         "32", "mpg", "km/l", "l/100km", "hp", "PS", "kW", "ft-lbs", "Nm", "lbs",
                                         "kg", "in", "mm", "cu-ft", "L", "ci", "cc", "mph", "km/h"};
    struct Screen {
        const char* sheet;
        void (*walk)(const ui::TextContext&, gui::Sheet&);
        ui::TextRows (*rows)();
    };
    const Screen screens[] = {{"MainMenu.sheet", ui::localizeMenuState, ui::menuTextRows},
                              {"NGWorldMap.sheet", ui::localizeNewGameState, ui::newGameTextRows},
                              {"StandAloneDesignerState.sheet", ui::localizeStandAloneDesignerState,
                               ui::standAloneTextRows},
                              {"FinanceState.sheet", ui::localizeFinancialState, ui::financeTextRows},
                              {"Racing.sheet", ui::localizeRacingState, ui::racingTextRows},
                              {"ShowroomState.sheet", ui::localizeShowroomState, ui::showroomTextRows},
                              {"EndTurn.sheet", ui::localizeEndTurnState, ui::endTurnTextRows},
                              {"Bankrupt.sheet", ui::localizeBankruptState, ui::bankruptTextRows}};
    for (const Screen& screen : screens) {
        const char* name = screen.sheet;
        auto sheet = loadSheet(name);
        FixtureServices english;
        english.words = [](int id) {
            auto it = englishWords().find(id);
            return it == englishWords().end() ? std::string() : it->second;
        };
        auto walk = [&](FixtureServices& f) { screen.walk(f.context(), *sheet); };
        walk(english);
        for (int id : english.asked) EXPECT_TRUE(englishWords().count(id)) << "word " << id << " has no English text";
        const auto inEnglish = shownTexts(*sheet);
        FixtureServices fixture;
        walk(fixture);
        // Every row's widget shows the row's text in the row's font and colour.
        const ui::TextContext c = fixture.context();
        for (const ui::TextRow& row : screen.rows()) {
            if (row.kind == ui::RowKind::Title) {
                const gui::Window* window = sheet->getWindow(row.target);
                ASSERT_NE(window, nullptr) << name << " lacks the window " << row.target;
                EXPECT_EQ(window->getTitleBarText(), ui::rowText(c, row)) << row.target;
                continue;
            }
            auto* t = dynamic_cast<gui::TextUser*>(sheet->findWidget(row.target));
            if (row.kind == ui::RowKind::DefaultFont || row.kind == ui::RowKind::Pump) continue;
            ASSERT_NE(t, nullptr) << row.target << " shows no text";
            if (row.kind != ui::RowKind::Restyle) { EXPECT_EQ(t->getText(), ui::rowText(c, row)) << row.target; }
            EXPECT_EQ(t->getTextSegments().front().font, fixtureFont(row.font.type, row.font.size, row.font.withoutOffset))
                << row.target;
            EXPECT_EQ(t->getTextSegments().front().colour, ui::colourOf(row.colour)) << row.target;
        }
        for (const auto& [widget, text] : shownTexts(*sheet)) {
            // Signs, and the version label, which shows values: the version and the mod.
            if (signs.count(text) || widget == "Label_Version") continue;
            EXPECT_NE(text.find("\xC2\xAB"), std::string::npos) << name << ": " << widget << " still shows '" << text << "'";
            auto before = inEnglish.find(widget);
            if (before != inEnglish.end()) { EXPECT_NE(before->second, text) << widget; }
        }
    }
    EXPECT_TRUE(guard.missingNames().empty());
}

// An older custom layout may lack widgets: each missing one is logged and the walk goes
// on with the rows after it. A word that is no valid pattern shows as itself.
TEST(ScreenTexts, AMissingWidgetIsLoggedAndABadPatternShowsAsItself) {
    const std::string path = ::testing::TempDir() + "old_layout.sheet";
    std::ofstream(path) << "<Sheet name=\"Old\" width=\"1024\" height=\"768\">\n"
                           "  <Label name=\"Label_Settings_FontSize\" x=\"0\" y=\"0\" w=\"200\" h=\"24\"/>\n"
                           "  <Button name=\"Button_Exit\" x=\"0\" y=\"30\" w=\"200\" h=\"24\"/>\n"
                           "</Sheet>\n";
    auto sheet = gui::Sheet::loadFromFile(path);
    std::vector<std::string> log;
    LogSink previous = setLogSink([&](const std::string& m) { log.push_back(m); });
    gui::LogSink previousGui = gui::setLogSink([&](const std::string& m) { log.push_back(m); });
    FixtureServices f;
    f.words = [](int id) { return id == 3409 ? std::string("Size {0") : fixtureWord(id); };
    EXPECT_NO_THROW(ui::localizeMenuState(f.context(), *sheet));
    setLogSink(previous);
    gui::setLogSink(previousGui);
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(sheet->findWidget("Label_Settings_FontSize"))->getText(), "Size {0");
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(sheet->findWidget("Button_Exit"))->getText(), fixtureWord(5));
    auto logged = [&](const std::string& part) {
        for (const std::string& m : log)
            if (m.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("'Button_NewGame'"));
    EXPECT_TRUE(logged("'Window_Settings'"));
    EXPECT_TRUE(logged("Bad word pattern, id: 3409"));
}
