// The main menu's help buttons on the shipped sheet: what a click shows and how.
#include <cctype>
#include <gtest/gtest.h>


#include "UiFixture.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Events.h"
#include "gui/List.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "gui/testing/SheetLookupGuard.h"
#include "help/HelpButtons.h"
#include "help/FinanceHelp.h"
#include "help/OfficeHelp.h"
#include "help/StudioHelp.h"

using namespace uitest;

namespace {

struct HelpFixture {
    std::unique_ptr<gui::Sheet> sheet = loadSheet("MainMenu.sheet");
    std::function<std::string(int)> words = fixtureWord;
    float scale = 1.0f;
    ui::MainMenuHelp help{ui::HelpServices{[this](int id) { return words(id); }, fixtureFont, [this] { return scale; }}};

    void click(const std::string& button) {
        sheet->findWidget(button)->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    }
    gui::TextUser& label() {
        return *dynamic_cast<gui::TextUser*>(sheet->findWidget("Label_TutorialStuff_TutorialNormalText"));
    }
    float labelHeight() { return sheet->findWidget("Label_TutorialStuff_TutorialNormalText")->getHeight(); }
};

}  // namespace

// Every button of the table is on the sheet, and a click shows its word.
TEST(MainMenuHelp, AClickShowsTheButtonsWordInTheTutorialWindow) {
    gui::testing::SheetLookupGuard guard;
    HelpFixture f;
    f.help.setupHelpButtons(*f.sheet);
    EXPECT_EQ(f.help.helpButtons().size(), 73u);
    const std::pair<const char*, int> cases[] = {
        {"Button_NG_StartingYear_Help", 15800},
        {"Button_NG_Advance_DynamicWages_Help", 15869},  // between the rows of 15828 and 15829
        {"Button_NG_Advance_DisableStaticVehiclePop_Help", 15829},
        {"Button_Settings_OGL_Resolution_Help", 15850},
        {"Button_Settings_DX_Resolution_Help", 15850},
        {"Button_Settings_DX_AA_Help", 15851},
        {"Button_Settings_DynamicReportSize_Help", 15868},
    };
    for (auto [button, word] : cases) {
        f.click(button);
        EXPECT_EQ(f.label().getText(), fixtureWord(word)) << button;
        EXPECT_EQ(f.label().getTextSegments().front().font, "N12");
        EXPECT_EQ(f.label().getTextSegments().front().colour, gui::ColourValue::White);
    }
    auto* window = f.sheet->getWindow("Window_TutorialNormal");
    EXPECT_TRUE(window->getVisible());
    EXPECT_EQ(window->getTitleBarText(), fixtureWord(2700)) << "titled as help, not as a tour page";
    EXPECT_EQ(f.sheet->getWindowsInZOrder().back(), window);
    EXPECT_FLOAT_EQ(window->getPosition().x, (1024 - window->getWidth()) / 2);
    for (const char* hidden : {"Button_TutorialStuff_TutorialNormal_PlayAudio",
                               "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio",
                               "Label_TutorialStuff_TutorialNormal_AutoPlayAudio"})
        EXPECT_FALSE(f.sheet->findWidget(hidden)->getVisible()) << hidden;
    EXPECT_TRUE(guard.missingNames().empty());
}

// Height: L x s / 20 x 15 + 50, L in UTF-16 units of the shown text, at the click's scale.
TEST(MainMenuHelp, TheLabelHeightFollowsTheTextAndTheScale) {
    HelpFixture f;
    f.help.setupHelpButtons(*f.sheet);
    f.words = [](int) { return std::string(200, 'a'); };
    f.click("Button_NG_Difficulty_Help");
    EXPECT_FLOAT_EQ(f.labelHeight(), 200.0f * 1.0f / 20 * 15 + 50);  // 200
    f.scale = 1.25f;
    f.words = [](int) { return std::string(300, 'a'); };
    f.click("Button_NG_Difficulty_Help");
    EXPECT_FLOAT_EQ(f.labelHeight(), 300.0f * 1.25f / 20 * 15 + 50);  // 331.25
    f.scale = 1.0f;
    f.words = [](int) { return std::string("\xC3\xA9t\xC3\xA9"); };  // 3 units in 5 bytes
    f.click("Button_NG_Difficulty_Help");
    EXPECT_FLOAT_EQ(f.labelHeight(), 3.0f / 20 * 15 + 50);
    // A button without a row shows "failed" and keeps the height.
    const float before = f.labelHeight();
    f.help.onHelpButtonClicked("Button_Unknown_Help");
    EXPECT_EQ(f.label().getText(), "failed");
    EXPECT_FLOAT_EQ(f.labelHeight(), before);
}

// The office's table on its sheet: every row's button exists, the rows the office shares,
// and the texts put together from pieces.
TEST(OfficeHelp, RowsAndTextsPutTogetherFromPieces) {
    gui::testing::SheetLookupGuard guard;
    auto sheet = loadSheet("Office.sheet");
    std::map<int, std::string> words = {{16085, "Vehicle: {0}|{1}|{2}|{3}|{4}|{5}|{6}"},
                                        {16042, "People. {0}"},
                                        {20038, "Big"}};
    for (int id = 20003; id <= 20009; ++id) words[id] = "w" + std::to_string(id - 20003);
    ui::OfficeHelp help{ui::HelpServices{[&](int id) { return words.count(id) ? words[id] : fixtureWord(id); },
                                         fixtureFont, [] { return 1.0f; }}};
    help.setupHelpButtons(*sheet);
    EXPECT_TRUE(guard.missingNames().empty());
    // A button nested in a combo box or list is drawn inside it and clipped away.
    for (const ui::HelpButtonEntry& row : help.helpButtons())
        if (gui::Widget* button = sheet->findWidget(row.buttonName, false)) {
            EXPECT_TRUE(!dynamic_cast<gui::ComboBox*>(button->getParent()) && !dynamic_cast<gui::List*>(button->getParent()))
                << row.buttonName;
        }
    auto idOf = [&](const std::string& button) {
        for (const ui::HelpButtonEntry& row : help.helpButtons())
            if (row.buttonName == button) return row.textId;
        return 0;
    };
    // The two vehicle headers share a text; the company-wide actions' button has no "_Help".
    EXPECT_EQ(idOf("Button_MM_BranchSelecterVehicle_AvailableHeader_Help"),
              idOf("Button_MM_FactorySelectedVehicle_Header_Help"));
    EXPECT_EQ(idOf("Button_MM_AC_Buttons"), 16186);
    // The city information shares the world map's words.
    EXPECT_EQ(idOf("Button_CityInfo_Tax_Help"), 16053);
    // The office's own words and those it shares with the world map and the studio; the
    // game menu's words fall along its rows.
    const std::pair<const char*, int> ids[] = {{"Button_Lobbyist_Confirm_Help", 16166},
                                               {"Button_HR_Emp_Help", 16171},
                                               {"Button_MM_CarSelector_SelectedVehicle_Help", 16036},
                                               {"Button_MM_BranchSelected_Transport_Help", 15574},
                                               {"Button_ContractRequest_SubmitBid_Help", 15463},
                                               {"Button_MM_Calc_WageAll_Help", 16197},
                                               {"Button_GameMenu_Apply_Help", 16230},
                                               {"Button_GameMenu_Return_Help", 16215}};
    for (auto [button, id] : ids) EXPECT_EQ(idOf(button), id) << button;
    for (const ui::HelpButtonEntry& row : help.helpButtons())
        if (row.textId > 0) { EXPECT_TRUE(englishWords().count(row.textId)) << row.buttonName << " has no English word"; }

    EXPECT_EQ(help.getCompositeHelpText(-16085), "Vehicle: w0|w1|w2|w3|w4|w5|w6");
    words[16180] = "Buttons: {0} {1} {2}";
    words[20000] = "price";
    words[20001] = "shipping";
    words[20002] = "add";
    EXPECT_EQ(help.getCompositeHelpText(-16180), "Buttons: price shipping add");
    // The lines header's word is a pattern: its placeholder goes, as on the world map.
    EXPECT_EQ(idOf("Button_MM_LinesHeader_Help"), -16038);
    words[16038] = "Lines.{0}";
    EXPECT_EQ(help.getCompositeHelpText(-16038), "Lines.");
    EXPECT_EQ(help.getCompositeHelpText(-16042), "People. Big");
    EXPECT_EQ(help.getCompositeHelpText(-16026), "Failed");  // the world map's, not the office's
    // A pattern that does not format shows as itself.
    words[16042] = "People {1";
    EXPECT_EQ(help.getCompositeHelpText(-16042), "People {1");

    sheet->findWidget("Button_MM_BranchSelected_VehicleName_Help")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(sheet->findWidget("Label_TutorialStuff_TutorialNormalText"))->getText(),
              "Vehicle: w0|w1|w2|w3|w4|w5|w6");
    EXPECT_TRUE(sheet->getWindow("Window_TutorialNormal")->getVisible());
}

// The studio's help over its live sheet: every help button the sheet holds has its row,
// sits in the window its row names, and a click shows a word of the catalogue; the texts
// put together from a pattern and kind words.
TEST(RnDHelp, ButtonsOnTheStudioSheetShowTheirWordsAndPiecesFillPatterns) {
    auto sheet = loadSheet("RnDState.sheet");
    std::map<int, std::string> words = {{15009, "{1}: the {0}'s overall rating"}, {10844, "chassis"},
                                        {660, "Chassis"}, {15019, "How the {0} fits the {1}"}, {10845, "engine"},
                                        {15568, "Refit.{0}"}, {20042, "Replaces the old model."}};
    std::vector<int> asked;
    ui::RnDHelp help{ui::HelpServices{[&](int id) {
                                          asked.push_back(id);
                                          return words.count(id) ? words[id] : englishWords().at(id);
                                      },
                                      fixtureFont, [] { return 1.0f; }}};
    help.setupHelpButtons(*sheet);
    // One entry for every button the set-up binds, and no more.
    EXPECT_EQ(help.helpButtons().size(), 609u);

    std::map<std::string, const ui::StudioHelpRow*> rows;
    for (const ui::StudioHelpRow& row : ui::rndHelpRows())
        EXPECT_TRUE(rows.emplace(row.entry.buttonName, &row).second) << "twice: " << row.entry.buttonName;
    int walked = 0;
    std::function<void(gui::Widget&, const std::string&)> walk = [&](gui::Widget& w, const std::string& window) {
        const std::string& name = w.getName();
        const std::string inside = dynamic_cast<gui::Window*>(&w) ? name : window;
        const bool helpButton = name.rfind("Button_", 0) == 0 &&
                                (name.size() > 5 && name.compare(name.size() - 5, 5, "_Help") == 0);
        auto row = rows.find(name);
        // The trading window's purchase has a help button but no row: a click shows nothing.
        if (helpButton) {
            EXPECT_EQ(row == rows.end(), name == "Button_Contract_Buy_Purchase_Help") << "help row for " << name;
        }
        if (row != rows.end()) {
            ++walked;
            if (!row->second->window.empty()) { EXPECT_EQ(inside, row->second->window) << name; }
            w.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
            const int id = row->second->entry.textId;
            const std::string shown =
                dynamic_cast<gui::TextUser*>(sheet->findWidget("Label_TutorialStuff_TutorialNormalText"))->getText();
            EXPECT_EQ(shown, id < 0 ? help.getCompositeHelpText(id) : englishWords().at(id)) << name;
            EXPECT_FALSE(shown.empty()) << name;
            EXPECT_TRUE(sheet->getWindow("Window_TutorialNormal")->getVisible()) << name;
        }
        for (gui::Widget* child : w.getChildren()) walk(*child, inside);
    };
    walk(*sheet, "");
    // Every row's button is on the sheet, save those of a window the sheet does not hold.
    int onSheet = 0;
    for (const ui::StudioHelpRow& row : ui::rndHelpRows()) {
        if (!row.window.empty() && !sheet->findWidget(row.window, false)) continue;
        EXPECT_NE(sheet->findWidget(row.entry.buttonName, false), nullptr) << "not on the sheet: " << row.entry.buttonName;
        ++onSheet;
    }
    EXPECT_EQ(walked, onSheet);

    // One pattern, the kind words in the order the id gives; the refit texts with one
    // empty piece read alike; an id without a composite entry fails.
    EXPECT_EQ(help.getCompositeHelpText(-15009), "Chassis: the chassis's overall rating");
    EXPECT_EQ(help.getCompositeHelpText(-15019), "How the engine fits the chassis");
    asked.clear();
    EXPECT_EQ(help.getCompositeHelpText(-15038), "How the chassis fits the engine");
    EXPECT_EQ(asked, (std::vector<int>{15019, 10844, 10845})) << "the pattern word first, then its pieces";
    EXPECT_EQ(help.getCompositeHelpText(-15567), "Refit.");
    EXPECT_EQ(help.getCompositeHelpText(-15569), "Refit.");
    EXPECT_EQ(help.getCompositeHelpText(-15568), "Refit.Replaces the old model.");
    EXPECT_EQ(help.getCompositeHelpText(-16085), "Failed");
    EXPECT_EQ(help.getCompositeHelpText(15009), "Failed");
}

// The finance screen's table on its sheet: the buttons that share a word, and the loan,
// credit and bond texts filled with the shared piece.
TEST(FinanceHelp, SharedWordsAndPiecesOnTheFinanceSheet) {
    gui::testing::SheetLookupGuard guard;
    auto sheet = loadSheet("FinanceState.sheet");
    std::map<int, std::string> words = {{16511, "Take {0}, repay {0}."}, {20035, "a loan"},
                                        {16507, "Credit: {0}"}, {20033, "the bank"}};
    ui::FinanceHelp help{ui::HelpServices{[&](int id) { return words.count(id) ? words[id] : fixtureWord(id); },
                                          fixtureFont, [] { return 1.0f; }}};
    help.setupHelpButtons(*sheet);
    EXPECT_TRUE(guard.missingNames().empty());
    EXPECT_EQ(help.helpButtons().size(), 89u);
    const std::pair<const char*, const char*> shown[] = {
        {"Button_Banking_Stock_AI_Buy_Help", "16523"},
        {"Button_Banking_Stock_PB_Stock_Buy_Help", "16523"},
        {"Button_SellShares_Own_Help", "16560"},
        {"Button_Banking_Stock_Details_EPS_Help", "16542"},
        {"Button_Banking_Stock_Details_DividendEPS_Help", "16542"},
        {"Button_Banking_Stock_Details_RevenuesMade_Help", "16533"},
        {"Button_Merger_Assets_Help", "16538"},
        {"Button_Banking_PensionButton_Help", "16156"},
        {"Button_Stock_Outstanding_Notify_Help", "16574"},
        {"Button_Banking_Loan_TakeoutAmount_Help", "Take a loan, repay a loan."},
        {"Button_Banking_LOC_LineOfCredit_Overview_Help", "Credit: the bank"},
    };
    auto& label = *dynamic_cast<gui::TextUser*>(sheet->findWidget("Label_TutorialStuff_TutorialNormalText"));
    for (auto [button, text] : shown) {
        sheet->findWidget(button)->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        const std::string id = text;
        EXPECT_EQ(label.getText(), std::isdigit(static_cast<unsigned char>(id[0])) ? fixtureWord(std::stoi(id)) : id)
            << button;
    }
    EXPECT_EQ(help.getCompositeHelpText(-16514), "Failed");
}

// The studio's click raises the window before it fills the text, reads a name without a
// row as word 0, and finds a windowed row's button only inside the window its row names.
TEST(RnDHelp, TheWindowComesFirstAndAnUnknownNameReadsAsWordZero) {
    auto sheet = loadSheet("RnDState.sheet");
    std::map<int, std::string> words = {{0, "zero"}, {15092, std::string(40, 'o')}};
    ui::RnDHelp help{ui::HelpServices{[&](int id) { return words.count(id) ? words[id] : fixtureWord(id); },
                                      fixtureFont, [] { return 1.0f; }}};
    // A windowed row's button moved out of its window is not bound there.
    auto& window = *sheet->getWindow("Win_View_Parts");
    gui::Widget* inside = window.findWidget("Button_ViewParts_UsedIn_Header_Help");
    inside->getParent()->destroyChild(inside);
    gui::Widget* outside = sheet->addChild(std::make_unique<gui::Button>("Button_ViewParts_UsedIn_Header_Help"));
    help.setupHelpButtons(*sheet);

    auto& label = *dynamic_cast<gui::TextUser*>(sheet->findWidget("Label_TutorialStuff_TutorialNormalText"));
    auto* tutorial = sheet->getWindow("Window_TutorialNormal");
    tutorial->hide();
    std::string shownAtRaise = "-";
    tutorial->addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED,
                                    [&](const gui::EventArgs&) { shownAtRaise = label.getText(); });
    label.setText("before");
    window.findWidget("Button_ViewParts_OrderBy_Header_Help")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    EXPECT_EQ(shownAtRaise, "before") << "the window is raised before the text changes";
    EXPECT_EQ(label.getText(), words[15092]);
    EXPECT_FLOAT_EQ(label.getHeight(), 40.0f * 0.0625f * 16 + 100);  // 140

    help.onHelpButtonClicked("Button_NotInTheTable_Help");
    EXPECT_EQ(label.getText(), "zero");
    EXPECT_EQ(label.getTextSegments().front().font, "N12");
    EXPECT_FLOAT_EQ(label.getHeight(), 4.0f * 0.0625f * 16 + 100);  // 104

    outside->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    EXPECT_EQ(label.getText(), "zero") << "the stray button outside its window has no click";
}

// The finance screen's and the studio's help labels grow faster and start taller than the
// other screens': 200 units at scale 1 give 325 and 300, 300 units at 1.25 give 521.875 and
// 475, an empty text 100 in both.
TEST(HelpLabelHeight, FinanceAndStudioLabelsFollowTheirOwnMeasure) {
    std::string text;
    float scale = 1.0f;
    ui::HelpServices services{[&](int) { return text; }, fixtureFont, [&] { return scale; }};
    auto finance = loadSheet("FinanceState.sheet"), studio = loadSheet("RnDState.sheet");
    ui::FinanceHelp financeHelp{services};
    ui::RnDHelp studioHelp{services};
    financeHelp.setupHelpButtons(*finance);
    studioHelp.setupHelpButtons(*studio);
    const std::string studioButton = ui::rndHelpRows().front().entry.buttonName;
    struct Case {
        std::size_t units;
        float scale, finance, studio;
    };
    for (const Case& c : {Case{200, 1.0f, 325.0f, 300.0f}, Case{300, 1.25f, 521.875f, 475.0f}, Case{0, 1.0f, 100.0f, 100.0f}}) {
        text = std::string(c.units, 'a');
        scale = c.scale;
        finance->findWidget("Button_Banking_Cash_Help")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        studio->findWidget(studioButton)->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        EXPECT_FLOAT_EQ(finance->findWidget("Label_TutorialStuff_TutorialNormalText")->getHeight(), c.finance) << c.units;
        EXPECT_FLOAT_EQ(studio->findWidget("Label_TutorialStuff_TutorialNormalText")->getHeight(), c.studio) << c.units;
    }
}
