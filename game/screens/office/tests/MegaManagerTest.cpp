// The Mega Manager over a small world of three cities: walking them, the factory's production
// controls, the branch's prices and shipping, marketing budgets and locks, copying another
// city's settings, and the production and city-rating figures worked out by hand.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <functional>
#include <map>

#include "core/TextFitting.h"
#include "screens/common/SheetAccess.h"
#include "FakeMegaData.h"
#include "OfficeFixture.h"
#include "screens/office/MegaManager.h"
#include "screens/office/MegaManagerRules.h"

namespace {

using office::BuildPlace;
using office::LineSetUp;

class MegaOfficeData : public RecordingOfficeData {
public:
    FakeMegaData mm;
    office::MegaManagerData* megaManagerData() override { return &mm; }
};

FactoryModCarItem car(int id, const std::string& name, int year = 1929) {
    FactoryModCarItem c;
    c.carId = id;
    c.name = name;
    c.trim = "Velt";
    c.yearBuilt = year;
    c.manufacturingRequirement = 40;
    c.unitCost = 500;
    return c;
}

class MegaManagerFixture : public OfficeFixture {
protected:
    void enterMega() {
        ASSERT_TRUE(makeGame("Mega", 1900, 1));
        screen = std::make_unique<office::OfficeScreen>(*fake, *gd, data);
        screen->enter();
        for (gui::Window* window : screen->sheet()->getWindows())
            if (window->getName() != "SidePanel") window->hide();
        screen->megaMenu();
        fake->sounds.clear();
    }
    FakeMegaData& mm() { return data.mm; }
    std::vector<std::string> calls() {
        auto c = mm().calls;
        mm().calls.clear();
        return c;
    }
    std::string rowText(const std::string& list, int row) {
        return w<gui::List>(list).getItem(row)->getText();
    }
    void setBox(const std::string& box, const std::string& text) { w<gui::TextBox>(box).setText(text); }
    std::string errorShown() { return shown("Win_Design_Error") ? textOf("Label_Win_Design_Error") : ""; }
    MegaOfficeData data;
};

}  // namespace

// A layout the player saved with amounts typed in still opens the price and budget boxes
// empty, and the vehicle lists let a chosen row go at a second click.
TEST_F(MegaManagerFixture, SavedLayoutsOpenTheBoxesEmptyAndTheVehicleListsLetARowGo) {
    fake->layouts.office = true;
    std::string sheet = DataFixture::readFile(std::string(VT_CONTENT_DIR) + "/media/GuiSheets/Office.sheet");
    for (const std::string box : {"TextBox_MM_SellFor_SellPrice", "TextBox_Market_Numbers"}) {
        const std::string tag = "<TextBox name=\"" + box + "\"";
        ASSERT_NE(sheet.find(tag), std::string::npos) << box;
        sheet.replace(sheet.find(tag), tag.size(), tag + " text=\"4500\"");
    }
    DataFixture::writeFile(user + "Settings/Custom_Office.sheet", sheet);
    enterMega();
    EXPECT_EQ(w<gui::TextBox>("TextBox_MM_SellFor_SellPrice").getText(), "");
    EXPECT_EQ(w<gui::TextBox>("TextBox_Market_Numbers").getText(), "");
    for (const char* list : {"List_MM_CarSelection", "List_MM_CarSelection_BranchCarSelection"})
        EXPECT_TRUE(w<gui::List>(list).getUnselectable()) << list;
}

TEST_F(MegaManagerFixture, ArrowsWalkTheCitiesByIdAndTheCombosJumpAndRemember) {
    mm().factoryCars = {car(7, "Arrow")};
    enterMega();
    // LastMMFactory names Ashford (30): it opens there, on the factory page.
    EXPECT_EQ(textOf("Label_MM_City"), "Ashford, Norland");
    EXPECT_TRUE(shown("Panel_MM_ModFactory"));
    struct Step {
        const char* action;
        const char* city;
        const char* factoryCombo;
        const char* branchCombo;
    } steps[] = {
        // The factory page walks the factory cities in the combo's order and remembers each.
        {"Button_MM_RightArrow", "Brenton, Norland", "Brenton, Norland", "Brenton, Norland"},
        {"Button_MM_RightArrow", "Ashford, Norland", "Ashford, Norland", "None"},
        // The quick page walks every city by City_ID (10, 20, 30), not in the combos' order.
        {"Button_MM_Quick", "Ashford, Norland", "Ashford, Norland", "None"},
        {"Button_MM_RightArrow", "Brenton, Norland", "Brenton, Norland", "Brenton, Norland"},
        {"Button_MM_RightArrow", "Coldwater, Suden", "None", "Coldwater, Suden"},
        {"Button_MM_RightArrow", "Ashford, Norland", "Ashford, Norland", "None"},
        // The branch page walks the branch cities; a city without a branch steps to the first.
        {"Button_MM_MODBranches", "Ashford, Norland", "Ashford, Norland", "None"},
        {"Button_MM_LeftArrow", "Brenton, Norland", "Brenton, Norland", "Brenton, Norland"},
        {"Button_MM_LeftArrow", "Coldwater, Suden", "None", "Coldwater, Suden"},
    };
    for (const Step& s : steps) {
        press(s.action);
        EXPECT_EQ(textOf("Label_MM_City"), s.city) << s.action;
        EXPECT_EQ(textOf("Combo_MM_SelectFactory"), s.factoryCombo) << s.city;
        EXPECT_EQ(textOf("Combo_MM_SelectBranch"), s.branchCombo) << s.city;
    }
    EXPECT_EQ(calls(), (std::vector<std::string>{"setLastFactoryCity(10)", "setLastFactoryCity(30)"}));
    w<gui::ComboBox>("Combo_MM_SelectFactory").selectItem(1);
    EXPECT_EQ(textOf("Label_MM_City"), "Brenton, Norland");
    EXPECT_EQ(calls(), (std::vector<std::string>{"setLastFactoryCity(10)"}));
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(1);
    EXPECT_EQ(textOf("Label_MM_City"), "Coldwater, Suden");
    EXPECT_TRUE(calls().empty());  // a branch pick is not remembered
    // The city and district drop-downs are light boxes with dark rows, the placeholder too.
    for (const char* name : {"Combo_MM_SelectFactory", "Combo_MM_SelectBranch", "Combo_MM_SelectCountry",
                             "Combo_MM_SelectDistrict"}) {
        auto& combo = w<gui::ComboBox>(name);
        EXPECT_EQ(combo.getSkinTypeName(), "Paper") << name;
        ASSERT_GT(combo.getNumberOfItems(), 0u) << name;
        for (gui::ListItem* item : combo.getItemList())
            EXPECT_EQ(item->getTextSegments().front().colour, common::paperTextColour()) << name;
    }
    EXPECT_EQ(textOf("Combo_MM_SelectFactory"), "None");
    EXPECT_EQ(w<gui::ComboBox>("Combo_MM_SelectFactory").getTextSegments().front().colour, common::paperTextColour());
}

// A city without a branch shows the picture in place of the marketing figures, and its own
// figures beside it, not those of the city shown before.
TEST_F(MegaManagerFixture, ACityWithoutABranchShowsItsOwnFiguresBesideTheMarketingPicture) {
    mm().ashfordFigures = true;
    enterMega();
    press("Button_MM_RightArrow");  // Brenton
    press("Button_MM_MODMarketing");
    EXPECT_EQ(textOf("Label_CityInfo_Name"), "Brenton, Norland");
    w<gui::ComboBox>("Combo_MM_SelectFactory").selectItem(0);  // Ashford, without a branch
    EXPECT_EQ(textOf("Label_MM_City"), "Ashford, Norland");
    EXPECT_TRUE(shown("Image_MM_DistroMarketing"));
    EXPECT_EQ(textOf("Label_CityInfo_Name"), "Ashford, Norland");
    EXPECT_EQ(textOf("Label_CityInfo_Population_Value"), "50,000");
}

// Two cities of one name and country are told apart by their place in the combo, not by
// their text: the second Brenton is the city picked and remembered.
TEST_F(MegaManagerFixture, ACityOfTheSameNameAsAnotherIsTheOnePicked) {
    mm().namesake = true;
    enterMega();
    calls();
    w<gui::ComboBox>("Combo_MM_SelectFactory").selectItem(2);
    EXPECT_EQ(calls(), (std::vector<std::string>{"setLastFactoryCity(40)"}));
}

// A company of branches alone opens on the branch combo's first city, whatever was remembered.
TEST_F(MegaManagerFixture, BranchesAloneOpenOnTheFirstBranchCity) {
    mm().noFactoryCities = true;
    mm().last = 20;
    enterMega();
    EXPECT_EQ(textOf("Label_MM_City"), "Brenton, Norland");
    EXPECT_EQ(textOf("Combo_MM_SelectBranch"), "Brenton, Norland");
}

// Without a factory or a branch the window opens on the quick panel alone; the arrows stay and
// walk nothing.
TEST_F(MegaManagerFixture, ACompanyWithoutCitiesOpensOnTheQuickPanel) {
    mm().noCities = true;
    enterMega();
    EXPECT_TRUE(shown("Panel_MM_QuickComputer"));
    for (const char* hidden : {"Button_MM_MODFactory", "Button_MM_MODBranches", "Button_MM_MODMarketing",
                               "Button_MM_AssignContracting", "Button_MM_Quick", "Label_MM_City", "Panel_MM_ModFactory"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("Button_MM_LeftArrow"));
    EXPECT_TRUE(shown("Button_MM_RightArrow"));
    // Opening lets a window message through after each combo it fills, after reading the
    // districts and after resetting them: six.
    fake->pumps = 0;
    screen->megaMenu();
    EXPECT_EQ(fake->pumps, 6);
    calls();
    press("Button_MM_RightArrow");
    EXPECT_TRUE(shown("Panel_MM_QuickComputer"));
    EXPECT_TRUE(calls().empty());
    // A chart asked for with no city goes to the writer as city -1, which refuses it: the
    // refusal is shown and nothing opens.
    mm().writesCharts = false;
    fake->loaded.clear();
    press("Button_MM_MarketingHeader_Graph");
    EXPECT_EQ(calls(), std::vector<std::string>{"writeChart(6,-1,city,,,)"});
    EXPECT_TRUE(fake->loaded.empty());
    EXPECT_EQ(errorShown(), "This chart could not be written.");
}

TEST_F(MegaManagerFixture, FactoryPageShowsBuildTimeOrTheListAndPagesByForty) {
    for (int i = 1; i <= 45; ++i) mm().factoryCars.push_back(car(i, "Model" + std::to_string(i)));
    enterMega();
    // Ashford's factory is still being built.
    EXPECT_TRUE(shown("Panel_MM_ProductionBuildTime"));
    EXPECT_FALSE(shown("Panel_MM_FactoryCars"));
    press("Button_MM_RightArrow");
    EXPECT_FALSE(shown("Panel_MM_ProductionBuildTime"));
    auto& list = w<gui::List>("List_MM_CarSelection");
    EXPECT_EQ(list.getNumberOfItems(), 41u);  // header and 40 vehicles
    // Abroad under a hostile government the war notice stands alone, also over a build time.
    mm().warCity = 30;
    press("Button_MM_LeftArrow");
    ASSERT_EQ(textOf("Label_MM_City"), "Ashford, Norland");
    EXPECT_TRUE(shown("Panel_MM_ProductionAtWar"));
    EXPECT_FALSE(shown("Panel_MM_ProductionBuildTime"));
    EXPECT_FALSE(w("Image_MM_Production").getVisible());
    mm().warCity = 0;
    press("Button_MM_RightArrow");
    EXPECT_EQ(textOf("Label_MMFactory_Page"), "Page 1 of 2");
    press("Button_MMFactory_PageLeft");  // stops at 1
    EXPECT_EQ(textOf("Label_MMFactory_Page"), "Page 1 of 2");
    press("Button_MMFactory_PageRight");
    EXPECT_EQ(list.getNumberOfItems(), 6u);
    EXPECT_NE(rowText("List_MM_CarSelection", 1).find("Model41"), std::string::npos);
    // At the page count it stops, yet shows the page again and picks no row.
    list.selectItem(2);
    press("Button_MMFactory_PageRight");
    EXPECT_EQ(textOf("Label_MMFactory_Page"), "Page 2 of 2");
    EXPECT_TRUE(list.getSelection().empty());
    EXPECT_EQ(rowText("List_MM_CarSelection", 0), "Lines    Model  ");
    EXPECT_EQ(rowText("List_MM_CarSelection", 1), "0        1929 Velt Model41");
    EXPECT_FLOAT_EQ(list.getVScrollBar()->getButtonShare(), 0.15f);
    // A hostile government abroad, or munitions, stop the production controls.
    struct War {
        int warCity, munitionsFactory;
        const char* text;
    } wars[] = {{10, 0, "The government here is hostile to your company: the factory cannot build vehicles."},
                {0, 5, "This factory is building munitions for the war."},
                {10, 5, "This factory is building munitions for the war."}};
    for (const War& war : wars) {
        mm().warCity = war.warCity, mm().munitionsFactory = war.munitionsFactory;
        press("Button_MM_MODFactory");
        EXPECT_TRUE(shown("Panel_MM_ProductionAtWar")) << war.text;
        EXPECT_EQ(textOf("Label_MM_CarSelector_ProductionAtWar"), war.text);
        EXPECT_FALSE(shown("Panel_MM_Production")) << war.text;
        EXPECT_FALSE(shown("Button_MM_MakeChanges")) << war.text;
    }
    mm().warCity = mm().munitionsFactory = 0;
    press("Button_MM_MODFactory");
    EXPECT_FALSE(shown("Panel_MM_ProductionAtWar"));
    EXPECT_TRUE(shown("Panel_MM_Production"));
    EXPECT_FALSE(w("Image_MM_Production").getVisible());
    // Coldwater has a branch but no factory: the two pictures stand in for the controls.
    press("Button_MM_Quick");
    press("Button_MM_RightArrow");
    ASSERT_EQ(textOf("Label_MM_City"), "Coldwater, Suden");
    press("Button_MM_MODFactory");
    EXPECT_EQ(textOf("Combo_MM_SelectFactory"), "None");
    EXPECT_TRUE(w("Image_MM_Production").getVisible());
    EXPECT_TRUE(w("Image_MM_AutoProduction").getVisible());
    EXPECT_FALSE(shown("Button_MM_MakeChanges"));
    // Brenton picked in the branch combo while the factory page shows: all 45 vehicles on one
    // page under the header, the first picked.
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(0);
    ASSERT_EQ(textOf("Label_MM_City"), "Brenton, Norland");
    EXPECT_EQ(list.getNumberOfItems(), 46u);
    EXPECT_NE(rowText("List_MM_CarSelection", 45).find("Model45"), std::string::npos);
    ASSERT_FALSE(list.getSelection().empty());
    EXPECT_EQ(list.getSelection().front()->getIndex(), 1);
    EXPECT_FLOAT_EQ(list.getVScrollBar()->getButtonShare(), 6.0f / 45.0f);
}

TEST_F(MegaManagerFixture, APickedVehicleShowsTheLinesItHas) {
    // 13 of 22 lines: the bar at 13 / 22 must read back as 13, not a line short.
    mm().factoryCars = {car(7, "Arrow")};
    mm().use[7] = {13, 9, 0.5f, 600};
    enterMega();
    press("Button_MM_RightArrow");
    EXPECT_EQ(textOf("Label_MM_LinesHeader"), "Lines: 13");
    EXPECT_EQ(textOf("Label_MM_CarSelector_Lines"), "Free lines: 9");
    // One line a step of the lines bar; the vehicle's name in the labels' size 12.
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_MM_AssignLines").getButtonShare(), 1.0f / 22.0f);
    EXPECT_EQ(dynamic_cast<gui::TextUser&>(w("Label_MM_CarSelector_SelectedVehicle")).getTextSegments().front().font,
              fake->getFontName(1, 12));
}

// A supply contract's engine is listed by its name alone; a contracted chassis or gearbox,
// like a vehicle, by its year, marque and name.
TEST_F(MegaManagerFixture, FactoryRowsNameAContractedEngineAloneAndOtherEntriesInFull) {
    FactoryModCarItem engine = car(0, "Straight six", 1931), chassis = car(0, "Ladder frame", 1932);
    engine.engineContract = true, engine.trim = "", engine.lines = 2;
    chassis.chassisContract = true, chassis.trim = "", chassis.lines = 1;
    mm().factoryCars = {car(7, "Arrow"), engine, chassis};
    enterMega();
    press("Button_MM_RightArrow");  // Brenton, factory 5
    EXPECT_EQ(rowText("List_MM_CarSelection", 1), "0        1929 Velt Arrow");
    EXPECT_EQ(rowText("List_MM_CarSelection", 2), "2        Straight six");
    EXPECT_EQ(rowText("List_MM_CarSelection", 3), "1        1932  Ladder frame");
}

// The header row picks nothing: the vehicle on show stays the one the controls apply to.
TEST_F(MegaManagerFixture, PickingTheHeaderRowKeepsThePickedVehicle) {
    mm().factoryCars = {car(7, "Arrow"), car(8, "Brook")};
    mm().use[7] = {3, 5, 0.5f, 600};
    mm().use[8] = {1, 7, 0.25f, 100};
    enterMega();
    press("Button_MM_RightArrow");  // Brenton, factory 5; row 1 (Arrow) picked
    select("List_MM_CarSelection", 0);
    EXPECT_EQ(textOf("Label_MM_CarSelector_SelectedVehicle"), "1929 Velt Arrow");
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "600");
    calls();
    fake->sounds.clear();
    setBox("TextBox_MM_Production_Amount", "600");
    press("Button_MM_MakeChanges");
    const std::vector<std::string> written = calls();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].rfind("setProduction(10,5,7,", 0), 0u) << written[0];
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
}

// With no vehicle picked the bars preview from the empty entry: its free lines alone, and at
// speed 0 as many vehicles as lines; the apply still refuses.
TEST_F(MegaManagerFixture, WithoutAPickedVehicleTheBarsPreviewFromTheEmptyEntry) {
    enterMega();
    press("Button_MM_RightArrow");  // Brenton, factory 5, nothing to list
    w<gui::ScrollBar>("HScrollBar_MM_ProductionSpeed").setPercentage(0);
    w<gui::ScrollBar>("HScrollBar_MM_AssignLines").setPercentage(0.8f);  // 0.8 x 5 free lines
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "4");
    EXPECT_EQ(textOf("Label_MM_LinesHeader"), "Lines: 4");
    EXPECT_EQ(textOf("Label_MM_CarSelector_Lines"), "Free lines: 1");
    calls();
    fake->sounds.clear();
    press("Button_MM_MakeChanges");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
}

TEST_F(MegaManagerFixture, ProductionControlsReachTheFactoryWithTheFiguresOfTheSetUp) {
    mm().factoryCars = {car(7, "Arrow"), car(8, "Brook")};
    mm().use[7] = {3, 5, 0.5f, 600};
    enterMega();
    press("Button_MM_RightArrow");  // Brenton, factory 5; row 1 selected
    EXPECT_EQ(calls(), (std::vector<std::string>{"setLastFactoryCity(10)"}));  // the factory arrows remember
    EXPECT_TRUE(shown("Panel_MM_Production"));
    // Own 3 of 8 lines, the stored monthly build in the box.
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_MM_AssignLines").getPercentage(), 3.0f / 8.0f);
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "600");
    // Tooling 1950, QualityVAL 60 over manureq 40 (R 1.5), SpeedVAL 30, EfficentcyVAL 20, speed 0.5:
    // half the lines (4) preview 844 and the apply computes 643 with 195 staff.
    w<gui::ScrollBar>("HScrollBar_MM_AssignLines").setPercentage(0.5f);
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "844");
    EXPECT_EQ(textOf("Label_MM_LinesHeader"), "Lines: 4");
    EXPECT_EQ(textOf("Label_MM_CarSelector_Lines"), "Free lines: 4");
    struct Case {
        const char* typed;
        std::vector<std::string> calls;
        bool refused;
    } cases[] = {
        // Within 0.3 % of the 643 the apply computes: written as typed, staff from the formula.
        {"643", {"setProduction(10,5,7,195,643,4,0.5)"}, false},
        {"644", {"setProduction(10,5,7,195,644,4,0.5)"}, false},
        // Further off: the sliders are fitted (844 is what they already give) and their amount written.
        {"844", {"setProduction(10,5,7,195,844,4,0.5)"}, false},
        // Nothing typed counts as 0: the sliders go to 0 and the vehicle's line stops.
        {"", {"setProduction(10,5,7,0,0,0,0)"}, false},
    };
    for (const Case& c : cases) {
        w("Win_Design_Error").hide();
        fake->sounds.clear();
        w<gui::ScrollBar>("HScrollBar_MM_ProductionSpeed").setPercentage(0.5f);
        w<gui::ScrollBar>("HScrollBar_MM_AssignLines").setPercentage(0.5f);
        setBox("TextBox_MM_Production_Amount", c.typed);
        press("Button_MM_MakeChanges");
        EXPECT_EQ(calls(), c.calls) << c.typed;
        EXPECT_EQ(shown("Win_Design_Error"), c.refused) << c.typed;
        EXPECT_EQ(fake->sounds, std::vector<std::string>{c.refused ? "Error" : "Success"}) << c.typed;
    }
    // 600 on four lines: the speed slider comes down until the preview gives 600, which is
    // written; the apply logs nothing.
    w<gui::ScrollBar>("HScrollBar_MM_ProductionSpeed").setPercentage(0.5f);
    w<gui::ScrollBar>("HScrollBar_MM_AssignLines").setPercentage(0.5f);
    setBox("TextBox_MM_Production_Amount", "600");
    press("Button_MM_MakeChanges");
    const std::vector<std::string> fitted = calls();
    ASSERT_EQ(fitted.size(), 1u);
    EXPECT_NE(fitted[0].find(",600,4,0.35"), std::string::npos) << fitted[0];
    // Too much for every line at full speed: both sliders go to their right end.
    screen->sheet()->setKeyboardListener(nullptr);
    setBox("TextBox_MM_Production_Amount", "999999");
    press("Button_MM_Production_AmountApply");
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_MM_AssignLines").getPercentage(), 1.0f);
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_MM_ProductionSpeed").getPercentage(), 1.0f);
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "3368");
    EXPECT_TRUE(calls().empty());
    // The box takes the keys again once the bars moved for it, and keeps them unmoved.
    EXPECT_EQ(screen->sheet()->getKeyboardListener(), &w("TextBox_MM_Production_Amount"));
    screen->sheet()->setKeyboardListener(nullptr);
    press("Button_MM_Production_AmountApply");
    EXPECT_EQ(screen->sheet()->getKeyboardListener(), nullptr);
    // A page button picks no row, but the vehicle stays under the controls: an amount beyond
    // every line at full speed is still fitted to the bars before it is written.
    w<gui::ScrollBar>("HScrollBar_MM_ProductionSpeed").setPercentage(0.5f);
    w<gui::ScrollBar>("HScrollBar_MM_AssignLines").setPercentage(0.5f);
    press("Button_MMFactory_PageRight");
    ASSERT_TRUE(w<gui::List>("List_MM_CarSelection").getSelection().empty());
    setBox("TextBox_MM_Production_Amount", "999999");
    calls();
    press("Button_MM_MakeChanges");
    EXPECT_EQ(calls(), std::vector<std::string>{"setProduction(10,5,7,724,3368,8,1)"});
    w<gui::List>("List_MM_CarSelection").selectItem(1);
    // A write the factory did not take is reported, not played as a success.
    mm().failWrites = true;
    w("Win_Design_Error").hide();
    fake->sounds.clear();
    setBox("TextBox_MM_Production_Amount", "100");
    press("Button_MM_MakeChanges");
    EXPECT_EQ(errorShown(), "The change could not be saved; nothing was changed.");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_EQ(calls().size(), 1u);  // the write only, no log
    // A branch city picked on the factory page picks its working factory's first row, and an
    // amount beyond every line at full speed is fitted to the bars before it is written.
    mm().failWrites = false;
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(1);  // Coldwater, no factory
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(0);
    ASSERT_EQ(textOf("Label_MM_City"), "Brenton, Norland");
    auto picked = w<gui::List>("List_MM_CarSelection").getSelection();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked.front()->getIndex(), 1);
    setBox("TextBox_MM_Production_Amount", "999999");
    calls();
    press("Button_MM_MakeChanges");
    EXPECT_EQ(calls(), std::vector<std::string>{"setProduction(10,5,7,724,3368,8,1)"});
}

// Fitting the bars to a typed amount takes a manufacturing requirement below 1 as 1, and the
// write keeps it: QualityVAL 1 over 1 gives the quality ratio 1, where the 0.1 that a 0 counts
// as would give 1.67 (and a negative one 1 for the speed but 0.33 for the lines). Tooling 1950,
// SpeedVAL 30, EfficentcyVAL 20, nothing bought in, four lines: at half speed the bars and the
// apply agree on 636 with 194 staff, at full speed on 1269 with 361.
TEST_F(MegaManagerFixture, AFittedAmountTakesARequirementBelowOneAsOne) {
    FactoryModCarItem none = car(7, "Arrow"), negative = car(8, "Brook");
    none.manufacturingRequirement = 0;
    negative.manufacturingRequirement = -5;
    mm().factoryCars = {none, negative};
    mm().figures = {1, 30, 20, 1950};
    mm().use[7] = mm().use[8] = {4, 0, 0.5f, 600};
    enterMega();
    press("Button_MM_RightArrow");  // Brenton
    struct Case {
        int row;
        const char* typed;
        const char* written;
    } cases[] = {
        {1, "999999", "setProduction(10,5,7,361,1269,4,1)"},  // more than the lines give: full speed
        {1, "636", "setProduction(10,5,7,194,636,4,0.5)"},    // what the bars give at ratio 1: unmoved
        {2, "999999", "setProduction(10,5,8,361,1269,4,1)"},
    };
    auto& list = w<gui::List>("List_MM_CarSelection");
    for (const Case& c : cases) {
        list.selectItem(3 - c.row);
        list.selectItem(c.row);  // the stored requirement again
        ASSERT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_MM_AssignLines").getPercentage(), 1.0f);
        ASSERT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_MM_ProductionSpeed").getPercentage(), 0.5f);
        setBox("TextBox_MM_Production_Amount", c.typed);
        calls();
        mm().manuReqs.clear();
        press("Button_MM_MakeChanges");
        EXPECT_EQ(calls(), std::vector<std::string>{c.written}) << c.row << " " << c.typed;
        EXPECT_EQ(mm().manuReqs, std::vector<int>{1}) << c.row << " " << c.typed;
    }
}

// A city whose factory builds a contracted component: the component counts in the branch
// list's pages but is never shown, so 39 vehicles and an engine make two pages of one.
TEST_F(MegaManagerFixture, TheBranchPagesCountTheFactorysComponentsThoughNoneIsShown) {
    for (int i = 1; i <= 39; ++i) mm().branchCars.push_back(car(i, "Model" + std::to_string(i)));
    FactoryModCarItem engine = car(0, "Straight six");
    engine.engineContract = true;
    mm().branchCars.push_back(engine);
    enterMega();
    press("Button_MM_RightArrow");  // Brenton
    press("Button_MM_MODBranches");
    EXPECT_EQ(textOf("Label_MMBranch_Page"), "Page 1 of 2");
    EXPECT_EQ(w<gui::List>("List_MM_CarSelection_BranchCarSelection").getNumberOfItems(), 40u);
    press("Button_MMBranch_PageRight");
    EXPECT_EQ(textOf("Label_MMBranch_Page"), "Page 2 of 2");
    EXPECT_EQ(w<gui::List>("List_MM_CarSelection_BranchCarSelection").getNumberOfItems(), 1u);
}

TEST_F(MegaManagerFixture, BranchPricesAndShippingReachTheBranch) {
    mm().branchCars = {car(7, "Arrow"), car(8, "Brook")};
    BranchCarStruct offered;
    offered.carId = 7, offered.sellPrice = 1500, offered.maxDistance = 10002, offered.lockDistance = 1;
    mm().offers[7] = offered;
    enterMega();
    press("Button_MM_MODBranches");  // Ashford has no branch
    EXPECT_TRUE(shown("Image_MM_Distro"));
    EXPECT_FALSE(shown("Panel_MM_BranchOffer"));
    press("Button_MM_RightArrow");   // Brenton
    EXPECT_FALSE(shown("Image_MM_Distro"));
    // The price column as wide as its heading and two more (at least 8), the price in plain
    // digits; a car not offered here yet shows a price of 0.
    EXPECT_EQ(rowText("List_MM_CarSelection_BranchCarSelection", 0), "Price     Model  ");
    EXPECT_EQ(rowText("List_MM_CarSelection_BranchCarSelection", 1), "$1500     1929 Velt Arrow");
    EXPECT_EQ(rowText("List_MM_CarSelection_BranchCarSelection", 2), "$0        1929 Velt Brook");
    EXPECT_FLOAT_EQ(w<gui::List>("List_MM_CarSelection_BranchCarSelection").getVScrollBar()->getButtonShare(),
                    5.0f / 40.0f);
    // Row 1: the offered car's price, range and lock.
    EXPECT_EQ(textOf("TextBox_MM_SellFor_SellPrice"), "1500");
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_MM_CarSelection_ShippingDistance").getPercentage(), 0.5f);
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_MM_CarSelection_ShippingDistanceLock").getChecked());
    // Row 2: not offered, a price suggested from its full cost and cheapest carriage:
    // (100 + 700) x 1.5 = 1200, not above three times the unit cost of 500.
    mm().branchFigures[8].transportLow = 100, mm().branchFigures[8].totalCost = 700;
    select("List_MM_CarSelection_BranchCarSelection", 2);
    EXPECT_EQ(textOf("TextBox_MM_SellFor_SellPrice"), "1200");
    struct Case {
        const char* typed;
        float slider;
        std::vector<std::string> calls;
        const char* error;
    } cases[] = {
        // Left end 1 km, right end 20005 km.
        {"1200", 0.0f, {"offerCar(10,101,8,1200,1,0)"}, ""},
        {"99", 1.0f, {"offerCar(10,101,8,99,20005,0)"}, ""},
        {"", 0.0f, {}, "Type a sell price first."},
        // The number the text starts with; 0 or less takes the vehicle out of the branch.
        {"12abc", 0.0f, {"offerCar(10,101,8,12,1,0)"}, ""},
        {"0", 0.0f, {"offerCar(10,101,8,0,1,0)"}, ""},
        {" -5", 0.0f, {"offerCar(10,101,8,-5,1,0)"}, ""},
        // Blanks alone are typed but start no number: a price of 0.
        {"  ", 0.0f, {"offerCar(10,101,8,0,1,0)"}, ""},
        // A price past 32 bits is held to the largest one rather than wrapped.
        {"99999999999", 0.0f, {"offerCar(10,101,8,2147483647,1,0)"}, ""},
    };
    for (const Case& c : cases) {
        w("Win_Design_Error").hide();
        select("List_MM_CarSelection_BranchCarSelection", 2);
        w<gui::CheckBox>("CheckBox_MM_CarSelection_ShippingDistanceLock").setChecked(false);
        w<gui::ScrollBar>("HScrollBar_MM_CarSelection_ShippingDistance").setPercentage(c.slider);
        setBox("TextBox_MM_SellFor_SellPrice", c.typed);
        press("Button_MM_CarSelection_AddCar");
        EXPECT_EQ(calls(), c.calls) << c.typed;
        EXPECT_EQ(errorShown(), c.error) << c.typed;
    }
    select("List_MM_CarSelection_BranchCarSelection", 1);
    press("Button_MM_CarSelection_RemoveCar");
    EXPECT_EQ(calls(), (std::vector<std::string>{"withdrawCar(10,7)", "log(Vehicle taken off sale)"}));
    // An offer or a withdrawal the branch did not take is reported, not played as a success.
    mm().failWrites = true;
    for (const char* button : {"Button_MM_CarSelection_AddCar", "Button_MM_CarSelection_RemoveCar"}) {
        SCOPED_TRACE(button);
        w("Win_Design_Error").hide();
        fake->sounds.clear();
        select("List_MM_CarSelection_BranchCarSelection", 1);
        setBox("TextBox_MM_SellFor_SellPrice", "1200");
        press(button);
        EXPECT_EQ(errorShown(), "The change could not be saved; nothing was changed.");
        EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
        EXPECT_EQ(calls().size(), 1u);  // the write only, no log
    }
    mm().failWrites = false;
}

TEST_F(MegaManagerFixture, MarketingBudgetsAreCheckedAgainstTheCityMaximumAndSaved) {
    mm().budgets[10] = {100, 0, 0, 0, 0, 0, 0, 0, 50};
    enterMega();
    press("Button_MM_RightArrow");  // Brenton
    press("Button_MM_MODMarketing");
    calls();
    EXPECT_TRUE(shown("Panel_MM_MarketingFigures"));
    EXPECT_EQ(textOf("Label_Panel_Marketing_Total_Val"), "$150");
    EXPECT_EQ(textOf("Label_CityInfo_Tax_Value"), "12.5%");
    EXPECT_EQ(textOf("Label_CityInfo_Government_Value"), "Unstable");
    EXPECT_EQ(w<gui::Image>("Image_CityInfo_Infrastructure_Value").getImageName(), "5stars.dds");
    EXPECT_EQ(w<gui::Image>("Image_CityInfo_Fuel_Value").getImageName(), "5stars.dds");
    // The city's name in the labels' size 12, its picture beside it.
    EXPECT_EQ(dynamic_cast<gui::TextUser&>(w("Label_CityInfo_Name")).getTextSegments().front().font, fake->getFontName(1, 12));
    EXPECT_EQ(w<gui::Image>("Image_CityInfo_City").getImageName(), "city.png");
    EXPECT_EQ(w<gui::Image>("Image_CityInfo_Flag").getImageName(), "flag.png");
    // A city that names no flag shows none, not the one shown before.
    mm().flag = "";
    press("Button_MM_MODMarketing");
    EXPECT_EQ(w<gui::Image>("Image_CityInfo_Flag").getImageName(), "");
    calls();
    auto& kinds = w<gui::ComboBox>("Combo_Marketing");
    // Newspapers: maximum 2000 x 0.00001 x (1000000 div 4) + 10 = 5010.
    kinds.selectItem(0);
    EXPECT_EQ(textOf("TextBox_Market_Numbers"), "100");
    w<gui::ScrollBar>("HScrollBar_Market_Numbers").setPercentage(0.5f);
    EXPECT_EQ(textOf("TextBox_Market_Numbers"), "2505");
    struct Case {
        const char* typed;
        std::vector<std::string> calls;
        const char* error;
    } cases[] = {
        {"2505", {"saveMarketing(10,0,2505,0.5)", "log(Marketing budget changed)"}, ""},
        {"", {"saveMarketing(10,0,0,0)", "log(Marketing budget changed)"}, ""},
        // Above the maximum the share passes 1; the leading digits are the amount.
        {"5011", {"saveMarketing(10,0,5011,1.0002)", "log(Marketing budget changed)"}, ""},
        {"1,000", {"saveMarketing(10,0,1,0.000199601)", "log(Marketing budget changed)"}, ""},
    };
    // The same share for every branch city: a quarter of Brenton's 5010.
    setBox("TextBox_Market_Numbers", "1252");
    press("Button_Market_Numbers_SaveToAll");
    EXPECT_EQ(calls(), (std::vector<std::string>{"saveMarketingEverywhere(0,0.2499)", "log(Marketing budget set for every city)"}));
    for (const Case& c : cases) {
        w("Win_Design_Error").hide();
        setBox("TextBox_Market_Numbers", c.typed);
        press("Button_Market_Numbers_Save");
        EXPECT_EQ(calls(), c.calls) << c.typed;
        EXPECT_EQ(errorShown(), c.error) << c.typed;
    }
    // A budget the save does not take is reported: nothing logged, no "Success".
    mm().failWrites = true;
    w("Win_Design_Error").hide();
    fake->sounds.clear();
    setBox("TextBox_Market_Numbers", "100");
    press("Button_Market_Numbers_Save");
    EXPECT_EQ(calls(), std::vector<std::string>{"saveMarketing(10,0,100,0.0199601)"});
    EXPECT_EQ(errorShown(), "The change could not be saved; nothing was changed.");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    mm().failWrites = false;
    // Radio before 1920 is refused at the choice and at the save.
    mm().year_ = 1915;
    w("Win_Design_Error").hide();
    fake->sounds.clear();
    kinds.selectItem(5);
    EXPECT_EQ(errorShown(), "Radio advertising starts in 1920.");
    // The choice is told under the notice's title and without a sound; the save is refused with one.
    EXPECT_EQ(w<gui::Window>("Win_Design_Error").getTitleBarText(), fake->getWord(1221));
    EXPECT_TRUE(fake->sounds.empty());
    w("Win_Design_Error").hide();
    setBox("TextBox_Market_Numbers", "10");
    press("Button_Market_Numbers_Save");
    EXPECT_EQ(errorShown(), "Radio advertising starts in 1920.");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_TRUE(calls().empty());
    // Locks reach the data and refill nothing: the city box shows the lock of all cities once
    // the city is shown again.
    mm().lockAll = true;
    w<gui::CheckBox>("CheckBox_Marketing_LockCity_All").setChecked(true);
    EXPECT_EQ(calls(), std::vector<std::string>{"setMarketingLock(10,1,1)"});
    EXPECT_FALSE(w<gui::CheckBox>("CheckBox_Marketing_LockCity").getChecked());
    press("Button_MM_RightArrow");
    press("Button_MM_LeftArrow");
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_Marketing_LockCity").getChecked());
    w<gui::CheckBox>("CheckBox_Marketing_LockCity").setChecked(false);
    EXPECT_EQ(calls().back(), "setMarketingLock(10,0,0)");
    // A lock the save does not take is told, not left to look set.
    mm().lockAll = false;
    mm().failWrites = true;
    w("Win_Design_Error").hide();
    fake->sounds.clear();
    w<gui::CheckBox>("CheckBox_Marketing_LockCity").setChecked(true);
    EXPECT_EQ(calls(), std::vector<std::string>{"setMarketingLock(10,1,0)"});
    EXPECT_EQ(errorShown(), "The change could not be saved; nothing was changed.");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    mm().failWrites = false;
    // The city's total in 1915: each medium offered by then takes its share of its own maximum
    // in whole money units. A quarter gives newspapers 5010 / 4 = 1252 (not 1252.5); radio,
    // television and the internet, not yet offered, are left out.
    kinds.selectItem(9);
    w("Win_Design_Error").hide();
    w<gui::ScrollBar>("HScrollBar_Market_Numbers").setPercentage(0.25f);
    calls();
    press("Button_Market_Numbers_Save");
    const std::vector<std::string> parts = calls();
    ASSERT_EQ(parts.size(), 7u);
    EXPECT_EQ(parts[0].rfind("saveMarketing(10,0,1252,", 0), 0u) << parts[0];
    std::string kindsWritten;
    for (size_t i = 0; i + 1 < parts.size(); ++i) kindsWritten += parts[i].substr(17, 1);
    EXPECT_EQ(kindsWritten, "012348");
    EXPECT_EQ(parts.back(), "log(Marketing budget changed)");
}

TEST_F(MegaManagerFixture, CopyingOffersOnlyOtherBranchCitiesAndCopiesIntoTheCurrentOne) {
    mm().branchCars = {car(7, "Arrow")};
    BranchCarStruct offered;
    offered.carId = 7, offered.sellPrice = 1500;
    mm().offers[7] = offered;
    mm().budgets[20] = {1000, 0, 0, 0, 0, 0, 0, 0, 0};
    enterMega();
    press("Button_MM_MODBranches");
    press("Button_MM_RightArrow");
    press("Button_MM_RightArrow");  // Coldwater (20)
    press("Button_MM_CarSelection_CloneDistrobution");
    EXPECT_TRUE(shown("Window_CloneDistro"));
    EXPECT_EQ(w<gui::Window>("Window_CloneDistro").getTitleBarText(), fake->getWord(10840));
    auto& combo = w<gui::ComboBox>("Combo_CloneDistro");
    // Every branch city, Coldwater itself too: its distribution copied onto itself changes nothing.
    ASSERT_EQ(combo.getNumberOfItems(), 2u);
    EXPECT_EQ(textOf("Combo_CloneDistro"), "Choose the branch city to copy from");
    EXPECT_EQ(calls(), std::vector<std::string>{"log(Distribution copied from another branch)"});
    press("Button_CloneDistro");  // nothing chosen
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    combo.selectItem(0);
    // Each column as wide as its widest text and two more (the price at least 8), the rows
    // set in by two blanks.
    EXPECT_EQ(rowText("List_BranchMod_CloneDistroCars", 0), "Price     Model              ");
    EXPECT_EQ(rowText("List_BranchMod_CloneDistroCars", 1), "  $1500     1929 Velt Arrow  ");
    press("Button_CloneDistro");
    EXPECT_EQ(calls(), (std::vector<std::string>{"cloneDistribution(10,20)", "log(Distribution copied from another branch)"}));
    EXPECT_FALSE(shown("Window_CloneDistro"));
    // Marketing of Coldwater copied into Brenton.
    press("Button_MM_LeftArrow");
    press("Button_MM_MODMarketing");
    press("Button_Market_Numbers_CloneMarketing");
    auto& marketing = w<gui::ComboBox>("Combo_CloneDistroMarketing");
    ASSERT_EQ(marketing.getNumberOfItems(), 1u);
    marketing.selectItem(0);
    EXPECT_EQ(rowText("List_BranchMod_CloneDistroCars", 0), "Newspapers:         $1,000");
    press("Button_CloneMarketingSelected");
    // Opening either copy is logged, and the copy made again.
    EXPECT_EQ(calls(), (std::vector<std::string>{"log(Opened the copy of another city's marketing)",
                                                 "cloneMarketing(20,10)", "log(Changes saved)"}));
    // A copy the save did not take is reported: the window stays, nothing is logged.
    mm().failWrites = true;
    press("Button_MM_MODBranches");
    press("Button_MM_CarSelection_CloneDistrobution");
    calls();
    w<gui::ComboBox>("Combo_CloneDistro").selectItem(1);
    fake->sounds.clear();
    press("Button_CloneDistro");
    EXPECT_EQ(calls(), std::vector<std::string>{"cloneDistribution(20,10)"});
    EXPECT_EQ(errorShown(), "The change could not be saved; nothing was changed.");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_TRUE(shown("Window_CloneDistro"));
    mm().failWrites = false;
}

TEST_F(MegaManagerFixture, TheCopyPreviewListsTheDearestFirstInColumnsOfDrawnWidth) {
    // Arrow is listed first but costs less; the long name is drawn in wide glyphs (two units
    // each), so its column is wider than its count of characters.
    const std::string wide = "\u6771\u98a8\u6771\u98a8\u6771\u98a8\u6771\u98a8";
    mm().branchCars = {car(7, "Arrow"), car(8, wide, 1931)};
    for (const auto& [id, price] : {std::pair<int, std::int64_t>{7, 1500}, {8, 25000}}) {
        BranchCarStruct offered;
        offered.carId = id, offered.sellPrice = price;
        mm().offers[id] = offered;
    }
    enterMega();
    press("Button_MM_MODBranches");
    press("Button_MM_RightArrow");
    press("Button_MM_RightArrow");  // Coldwater (20)
    press("Button_MM_CarSelection_CloneDistrobution");
    w<gui::ComboBox>("Combo_CloneDistro").selectItem(0);
    // Price: "$25000" is 6 wide, so 8; model: "1931 Velt " and 16 units of glyphs, 26 + 2.
    EXPECT_EQ(rowText("List_BranchMod_CloneDistroCars", 0), "Price     Model" + std::string(23, ' ') + "  ");
    EXPECT_EQ(rowText("List_BranchMod_CloneDistroCars", 1), "  $25000    1931 Velt " + wide);
    EXPECT_EQ(rowText("List_BranchMod_CloneDistroCars", 2), "  $1500     1929 Velt Arrow" + std::string(13, ' '));
}

namespace {

// The worked set-up: tooling 1950, SpeedVAL 30, EfficentcyVAL 20, manureq 40, 4 of 8 lines
// (3 own, 5 free) at speed 0.5; QualityVAL as given.
LineSetUp workedSetUp(int quality) {
    LineSetUp s;
    s.ownLines = 3, s.freeLines = 5, s.linesPosition = 0.5f, s.speed = 0.5f;
    s.quality = quality, s.speedValue = 30, s.efficiency = 20, s.toolYear = 1950, s.manureq = 40;
    return s;
}

}  // namespace

TEST(MegaManagerFigures, MonthlyBuildAndStaffNeedOfTheWorkedSetUps) {
    // Tooling 1950, QualityVAL 60, manureq 40 (R = 1.5), SpeedVAL 30, EfficentcyVAL 20, nothing bought in,
    // 4 of 8 lines at speed 0.5. P = 1.01^51, N = 600 div 76 = 7, K = 2 x 1950 - 3798 = 102, T = 5.
    const LineSetUp base = workedSetUp(60);
    struct Case {
        const char* what;
        std::function<void(LineSetUp&)> change;
        std::int64_t lines, speed, apply;
        int staff;
    } cases[] = {
        {"worked example", [](LineSetUp&) {}, 844, 844, 643, 195},
        {"divisor 30", [](LineSetUp& s) { s.staffingDivisor = 30; }, 844, 844, 643, 188},
        {"divisor 10", [](LineSetUp& s) { s.staffingDivisor = 10; }, 844, 844, 643, 216},
        {"R = 1", [](LineSetUp& s) { s.quality = 40; }, 636, 636, 636, 194},
        {"all bought in",
         [](LineSetUp& s) {
             s.quality = 40;
             s.chassisBoughtIn = s.engineBoughtIn = s.gearboxBoughtIn = true;
         },
         761, 761, 761, 258},
        {"tooling 1930 (T = 4.4224)",
         [](LineSetUp& s) {
             s.quality = 40;
             s.toolYear = 1930;
         },
         440, 440, 440, 224},
        {"full speed",
         [](LineSetUp& s) {
             s.quality = 40;
             s.speed = 1;
         },
         1269, 1269, 1269, 361},
        {"frozen, tooling 1990",
         [](LineSetUp& s) {
             s.frozen = true;
             s.toolYear = 1990;
         },
         2034, 1934, 1619, 77},
        // A game loaded past 2025 has the flag clear: tooling of 2026 on takes the frozen
        // variant, where the year's form would divide by zero.
        {"tooling 2026", [](LineSetUp& s) { s.toolYear = 2026; }, 2034, 1934, 1619, 77},
        {"tooling 2030", [](LineSetUp& s) { s.toolYear = 2030; }, 2034, 1934, 1619, 77},
        // Speed 0: the build is the number of lines; no lines build nothing and need no staff.
        {"speed 0", [](LineSetUp& s) { s.speed = 0; }, 4, 4, 4, -1},
        {"no lines", [](LineSetUp& s) { s.linesPosition = 0; }, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        LineSetUp s = base;
        c.change(s);
        EXPECT_EQ(office::monthlyBuild(s, BuildPlace::LinesSlider), c.lines) << c.what;
        EXPECT_EQ(office::monthlyBuild(s, BuildPlace::SpeedSlider), c.speed) << c.what;
        const std::int64_t b = office::monthlyBuild(s, BuildPlace::Apply);
        EXPECT_EQ(b, c.apply) << c.what;
        if (c.staff >= 0) {
            EXPECT_EQ(office::staffNeed(s, b), c.staff) << c.what;
        }
    }
    // A district's factory takes the tooling age's powers whole: 19 lines of the worked factory
    // at full speed build 8001 and need (1 + 0.1) x 19 x (71 x 1.339 + 20 - 5041 x 0.014 +
    // 357911 x 0.0000787) + 400 x 0.66063 (the coarse power of 51.5) = 1782.9, where the
    // fast powers of one factory's panel give 1783.
    LineSetUp factory = base;
    factory.ownLines = 19, factory.freeLines = 0;
    const office::DistrictProduction d = office::districtProduction({factory}, 1, 1);
    ASSERT_EQ(d.build.size(), 1u);
    EXPECT_EQ(d.build[0], 8001);
    EXPECT_EQ(d.staff[0], 1782);
    factory.linesPosition = 1, factory.speed = 1;
    EXPECT_EQ(office::staffNeed(factory, 8001), 1783);
    // Lines: 0.5 of 8 is 4, 0.99 of 8 is 7 (7.92 truncated), all of 8 is 8.
    for (auto [p, n] : {std::pair<float, int>{0.5f, 4}, {0.99f, 7}, {1.0f, 8}}) {
        LineSetUp s = base;
        s.linesPosition = p;
        EXPECT_EQ(office::assignedLines(s), n) << p;
    }
}

// A typed amount in one factory: the speed alone when 0.3..0.75 reaches it at the lines set;
// otherwise from one line at speed 0 upwards, each step past 0.75 taking one more line (the
// speed is not reset, so a large amount ends on every line at a lower speed).
TEST(MegaManagerFigures, ATypedAmountMovesTheSpeedFirstThenTheLines) {
    // The worked set-up with R = 1: 4 of 8 lines at speed 0.5 build 636.
    const LineSetUp s = workedSetUp(40);
    struct Row {
        std::int64_t wanted;
        bool linesMoved;
        int lines;
    } rows[] = {{400, false, 4}, {200, true, 1}, {1000, true, 8}};
    for (const Row& r : rows) {
        const office::FactoryBars bars = office::factoryAmountSearch(s, r.wanted);
        EXPECT_EQ(bars.linesMoved, r.linesMoved) << r.wanted;
        LineSetUp t = s;
        t.linesPosition = bars.linesPosition, t.speed = bars.speed;
        EXPECT_EQ(office::assignedLines(t), r.lines) << r.wanted;
        EXPECT_EQ(office::monthlyBuild(t, BuildPlace::SpeedSlider), r.wanted) << r.wanted;
        if (!r.linesMoved) {
            EXPECT_GE(bars.speed, 0.3f) << r.wanted;
            EXPECT_LE(bars.speed, 0.75f) << r.wanted;
        }
    }
}

// The line search's path from far below. Tooling 1899 (P = 1.01^0 = 1, T = 5 - 50^2 x 0.0016 = 1,
// K = 0), R = 1 and N = 4953 div 127 = 39: k lines at speed g build trunc((64 g + 1) k). One line
// of eight at 0.3 cannot reach either amount (49 at 0.75), so the lines search from speed 0: 1563
// steps of 0.0001 to g = 0.1563 (c = 11), then 0.01 while 5c < V, which holds up to 0.75 on one
// line (c at most 49), so 60 of them to 0.7563, two lines and c = 98; 2 x 98 < V: 0.001 to 0.7573,
// three lines and 148; then 0.0001 a step, one more line each: 0.7574 with four (197), 0.7575 with
// five (247). 247 is met there; 245 is passed, and the speed falls back by 0.0001 a step, taking the
// last lines while above 0.75, until eight lines make 245: 8 (64 g + 1) below 246 from 0.4648.
TEST(MegaManagerFigures, ATypedAmountFarAboveTheStartTakesTheCoarseStepsFirst) {
    LineSetUp s;
    s.ownLines = 1, s.freeLines = 7, s.linesPosition = 0.125f, s.speed = 0.3f;
    s.quality = 40, s.manureq = 40, s.speedValue = 39, s.efficiency = 127, s.toolYear = 1899;
    struct Row {
        std::int64_t wanted;
        int lines;
        float speed;
    } rows[] = {{247, 5, 0.7575f}, {245, 8, 0.4648f}};
    for (const Row& r : rows) {
        const office::FactoryBars bars = office::factoryAmountSearch(s, r.wanted);
        LineSetUp t = s;
        t.linesPosition = bars.linesPosition, t.speed = bars.speed;
        EXPECT_EQ(office::assignedLines(t), r.lines) << r.wanted;
        EXPECT_NEAR(bars.speed, r.speed, 0.00005) << r.wanted << ": within half a fine step";
        EXPECT_EQ(office::monthlyBuild(t, BuildPlace::SpeedSlider), r.wanted) << r.wanted;
    }
}

// Small amounts on one line of a 2025 tooling, where the first fine step up from speed 0 already
// builds 10 or 11: rate = 1.01^126 x 125 + VE + 252, so at 0.0001 a rate of 104689.96 builds
// trunc(10.47 + 1) = 11 and one of 94689.96 builds 10. The amount is never met and the search
// runs its 20000 steps. 11 over five times 2: down by 0.01 and back up by 0.0001, a cycle of 101
// steps; 11 over twice 3 (not five times): down by 0.001, a cycle of 11; 10 takes no coarse step
// (ten is not above ten): back by 0.0001, a cycle of 2. Step 19999 is a step down in each
// (1 + 101 x 198, 1 + 11 x 1818, odd).
TEST(MegaManagerFigures, OnlyAmountsAboveTenTakeTheCoarseStepsDown) {
    const struct {
        int efficiency;  // VE = 400 x efficiency
        std::int64_t wanted;
        float speed;
    } rows[] = {{260, 2, -0.0099f}, {260, 3, -0.0009f}, {235, 2, 0.0f}};
    for (const auto& r : rows) {
        LineSetUp s;
        s.ownLines = 1, s.linesPosition = 1, s.speed = 0.4f;
        s.quality = 40, s.manureq = 40, s.speedValue = 400, s.efficiency = r.efficiency, s.toolYear = 2025;
        const office::FactoryBars bars = office::factoryAmountSearch(s, r.wanted);
        EXPECT_TRUE(bars.linesMoved) << r.efficiency << " " << r.wanted;
        EXPECT_EQ(bars.linesPosition, 1) << r.efficiency << " " << r.wanted;
        EXPECT_NEAR(bars.speed, r.speed, 1e-5) << r.efficiency << " " << r.wanted << ": within a tenth of a fine step";
    }
}

// One line of a 2025 tooling with VE = 20000: rate = 1.01^126 x 125 + 20000 + 252 = 20689.96, so
// j steps of 0.0001 from speed 0 build trunc(2.069 j + 1): 11 at j = 5, 21 at 10, 23 at 11. For
// 22 wanted, twice 11 is not below 22, so the steps stay fine; 22 is never built and the speed
// swings between j = 10 (below) and j = 11 (above), at j = 10 on every even step: step 19999 is
// taken at j = 11, back down to 0.0010.
TEST(MegaManagerFigures, TheMiddleStepUpNeedsTwiceTheAmountBelowTheWanted) {
    LineSetUp s;
    s.ownLines = 1, s.linesPosition = 1, s.speed = 0.4f;
    s.quality = 40, s.manureq = 40, s.speedValue = 400, s.efficiency = 50, s.toolYear = 2025;
    const office::FactoryBars bars = office::factoryAmountSearch(s, 22);
    EXPECT_TRUE(bars.linesMoved);
    EXPECT_NEAR(bars.speed, 0.0010f, 1e-5) << "within a tenth of a fine step";
}

// The speed search on the present lines goes on at exactly 0.3 and 0.75 and stops only beyond
// them: one fine step from 0.3001 down or from 0.7499 up lands on the bound itself (the nearest
// float), where the lines build the amount, so the lines stay. One line of 20689.96 a unit of
// speed: 0.0001 of speed is two units.
TEST(MegaManagerFigures, TheSpeedSearchStillRunsAtItsBounds) {
    for (float bound : {0.3f, 0.75f}) {
        LineSetUp s;
        s.ownLines = 1, s.linesPosition = 1;
        s.quality = 40, s.manureq = 40, s.speedValue = 400, s.efficiency = 50, s.toolYear = 2025;
        s.speed = bound;
        const std::int64_t wanted = office::monthlyBuild(s, BuildPlace::SpeedSlider);
        s.speed = bound == 0.3f ? 0.3001f : 0.7499f;
        ASSERT_NE(office::monthlyBuild(s, BuildPlace::SpeedSlider), wanted);
        const office::FactoryBars bars = office::factoryAmountSearch(s, wanted);
        EXPECT_FALSE(bars.linesMoved) << bound;
        EXPECT_EQ(bars.speed, bound) << bound;
    }
}

// Without lines only the build's share counts: 51.5's coarse power 0.66063 a twentieth. 40 a
// month need trunc(1.32) = 1, the least staff kept; 20 need trunc(0.66) = 0.
TEST(MegaManagerFigures, TheLeastStaffIsOne) {
    LineSetUp s = workedSetUp(40);
    s.linesPosition = 0;
    EXPECT_EQ(office::staffNeed(s, 40), 1);
    EXPECT_EQ(office::staffNeed(s, 20), 0);
}

// One line of a 2025 tooling with VE = 4160: rate = 1.01^126 x 125 + 4160 + 252 = 4849.96, so j
// steps of 0.0001 from speed 0 build trunc(0.485 j + 1), 11 first at j = 21. For 55 wanted five
// times 11 is not below 55: the steps are 0.001 while twice the amount is below 55 (j = 31, 41, 51,
// 61), then 0.0001 up to the first that builds 55, j = 112 (54.32 + 1); a step of 0.01 would have
// passed it and come back down to j = 113.
TEST(MegaManagerFigures, TheCoarseStepUpNeedsFiveTimesTheAmountBelowTheWanted) {
    LineSetUp s;
    s.ownLines = 1, s.linesPosition = 1, s.speed = 0.4f;
    s.quality = 40, s.manureq = 40, s.speedValue = 416, s.efficiency = 10, s.toolYear = 2025;
    const office::FactoryBars bars = office::factoryAmountSearch(s, 55);
    EXPECT_NEAR(bars.speed, 0.0112f, 0.00002) << "within a fifth of a fine step";
    LineSetUp t = s;
    t.speed = bars.speed;
    EXPECT_EQ(office::monthlyBuild(t, BuildPlace::SpeedSlider), 55);
}

// The district search over k lines building trunc(k x (slope x speed + base)): from speed 0 in
// steps of 0.1, a tenth of the step after each overshoot, a line more once the speed passes 0.75
// while one is left. With slope 100 and base 1: 51 on one line is 0.5 after five steps; 150 on two:
// one line reaches 81 at 0.8, the second line starts again from 0 and overshoots at 0.8 (162), then
// 0.71 .. 0.74 build 150. 76 on two lines: 0.8 overshoots (81), back to 0.7, and the steps of 0.01 land
// on 0.75 itself (0.70000005 + 5 x 0.01 in single precision), where one line builds 100 x 0.75 + 1 = 76:
// 0.75 is not past 0.75, so the second line is not taken.
// Slope 20000 and base 0.5, 4002 wanted (speeds 0.200075 to 0.200125): 0.3 overshoots from 0.2
// (4000), then 0.21 (step 0.001) and 0.201; every overshoot after that takes 0.0001 off the step
// while it is above 0.0002, so 0.2009, 0.2008 .. 0.2002 (4004) overshoot. The step left after
// 0.2003, 0.0002 summed in single precision, lies a hair above 0.0002 and takes 0.0001 off once
// more: 0.2001 builds 4002 (a step of 0.000199 would overshoot again).
TEST(MegaManagerFigures, TheDistrictSearchStepsByTenthsAndTakesTheLastLine) {
    const struct {
        float slope, base;
        std::int64_t wanted;
        int capacity, lines;
        float speed, within;
    } rows[] = {{100, 1, 51, 1, 1, 0.5f, 0.002f},
                {100, 1, 150, 2, 2, 0.74f, 0.002f},
                {100, 1, 76, 2, 1, 0.75f, 0.000001f},
                {20000, 0.5f, 4002, 1, 1, 0.2001f, 0.000005f}};
    for (const auto& r : rows) {
        const auto amountAt = [&r](int k, float speed) {
            return static_cast<std::int64_t>(static_cast<float>(k) * (r.slope * speed + r.base));
        };
        const office::DistrictBars bars = office::districtAmountSearch(r.wanted, r.capacity, amountAt);
        EXPECT_EQ(bars.lines, r.lines) << r.wanted;
        EXPECT_NEAR(bars.speed, r.speed, r.within) << r.wanted;
        EXPECT_EQ(amountAt(bars.lines, bars.speed), r.wanted) << r.wanted;
    }
}

// The frozen staff takes G = 21.339 - 0.014 + 0.0000787 (an age of 1). With no build, 448 lines at
// full speed need trunc(1.1 x 448 x 21.3250787) = trunc(10508.9988) = 10508.
TEST(MegaManagerFigures, AFrozenFactorysStaffCountsTheAgeOfOne) {
    LineSetUp s;
    s.ownLines = 448, s.linesPosition = 1, s.speed = 1;
    s.quality = 40, s.manureq = 40, s.speedValue = 30, s.efficiency = 20, s.toolYear = 1990, s.frozen = true;
    EXPECT_EQ(office::staffNeed(s, 0), 10508);
}

TEST(MegaManagerFigures, CityRatingsTaxAndTypedAmounts) {
    struct Stars {
        const char* what;
        std::string got, expected;
    } stars[] = {
        {"growth 1.01 + 1.09", office::growthStars(1.01, 1.09), "4hstars.dds"},
        {"growth 2.1001", office::growthStars(1.0, 1.1001), "5stars.dds"},
        {"growth 2.01", office::growthStars(1.0, 1.01), "hstars.dds"},
        {"growth 2.015", office::growthStars(1.0, 1.015), "1hstars.dds"},
        {"growth 2.03", office::growthStars(1.0, 1.03), "1hstars.dds"},
        {"growth 2.045", office::growthStars(1.0, 1.045), "2hstars.dds"},
        {"infrastructure 80", office::levelStars(80), "4hstars.dds"},
        {"infrastructure 80.5", office::levelStars(80.5f), "5stars.dds"},
        {"infrastructure 30", office::levelStars(30), "2hstars.dds"},
        {"infrastructure 5", office::levelStars(5), "hstars.dds"},
        {"manufacturing growth 1.0", office::manuGrowthStars(1.0f), "hstars.dds"},
        {"manufacturing growth 1.001", office::manuGrowthStars(1.001f), "1stars.dds"},
        {"manufacturing growth 1.0015", office::manuGrowthStars(1.0015f), "1hstars.dds"},
        {"manufacturing growth 1.004", office::manuGrowthStars(1.004f), "1hstars.dds"},
        {"manufacturing growth 1.011", office::manuGrowthStars(1.011f), "3stars.dds"},
        {"fuel 0.5", office::resourceStars(0.5f, true), "5stars.dds"},
        {"fuel 1.8", office::resourceStars(1.8f, true), "hstars.dds"},
        {"resources 0.9", office::resourceStars(0.9f, false), "2stars.dds"},
        {"resources 1.1", office::resourceStars(1.1f, false), "3stars.dds"},
        {"resources 1.65", office::resourceStars(1.65f, false), "4stars.dds"},
    };
    for (const Stars& s : stars) EXPECT_EQ(s.got, s.expected) << s.what;
    EXPECT_EQ(office::taxText(1.125f), "12.5%");
    EXPECT_EQ(office::taxText(1.0f), "0.0%");
    EXPECT_EQ(office::taxText(1.05f), "5.0%");
    for (auto [n, pages] : {std::pair<std::size_t, int>{0, 1}, {39, 1}, {40, 2}, {80, 3}})
        EXPECT_EQ(office::pageCount(n), pages) << n;
    struct Typed {
        const char* text;
        bool ok;
        std::int64_t value;
    } typed[] = {{"1500", true, 1500}, {"0", true, 0},   {"1,500", false, 0}, {"12abc", false, 0},
                 {"-5", false, 0},     {"", false, 0},   {"2001", false, 0},  {"99999999999999999999", false, 0},
                 // The most itself; the digits' edges and their neighbours '/' and ':'; 18 characters
                 // at most.
                 {"2000", true, 2000}, {"9", true, 9},   {"/", false, 0},     {":", false, 0},
                 {"000000000000001500", true, 1500},      {"0000000000000001500", false, 0}};
    for (const Typed& t : typed) {
        std::int64_t v = -1;
        EXPECT_EQ(office::parseTypedAmount(t.text, 2000, v), t.ok) << t.text;
        if (t.ok) {
            EXPECT_EQ(v, t.value) << t.text;
        }
    }
    // A typed monthly build is its leading digits, 0 without any, and stops at 999,999,999.
    for (auto [text, build] : {std::pair<const char*, std::int64_t>{"1500", 1500}, {"", 0}, {"x12", 0}, {"12abc", 12},
                               {"1,500", 1}, {"999999999", 999999999}, {"99999999999999999999", 999999999}})
        EXPECT_EQ(office::typedBuild(text), build) << text;
    // A typed marketing budget likewise, stopping at 10^18 - 1: twenty nines would pass the
    // 64-bit limit and come out negative or wrapped.
    for (auto [text, budget] : {std::pair<const char*, std::int64_t>{"2505", 2505}, {"", 0}, {"1,000", 1},
                                {"999999999999999999", 999999999999999999},
                                {"99999999999999999999", 999999999999999999}})
        EXPECT_EQ(office::typedBudget(text), budget) << text;
}

TEST(MegaManagerFigures, DistrictRatingsListsRingAndSpendingPerInhabitant) {
    using R = office::DistrictRating;
    struct Stars {
        const char* what;
        R rating;
        double value;
        const char* picture;
    } stars[] = {
        {"growth sum 2.01", R::Growth, 2.01, "hstars.dds"},
        {"growth sum 2.045", R::Growth, 2.045, "2hstars.dds"},
        {"infrastructure 45", R::Level, 45, "2hstars.dds"},
        {"infrastructure 95", R::Level, 95, "4hstars.dds"},
        // 1.015 rounds to slightly below 1.015.
        {"manufacturing growth 1.015", R::ManufacturingGrowth, 1.015, "1stars.dds"},
        {"manufacturing growth 1.035", R::ManufacturingGrowth, 1.035, "2stars.dds"},
        {"manufacturing growth 1.0", R::ManufacturingGrowth, 1.0, "hstars.dds"},
        // 0.55 rounds to slightly above 0.55, 1.1 slightly above 1.1, 0.7 slightly below 0.7.
        {"resources 0.55", R::Resources, 0.55, "1stars.dds"},
        {"resources 1.1", R::Resources, 1.1, "3stars.dds"},
        {"resources 0.7", R::Resources, 0.7, "1stars.dds"},
        {"resources 0.5", R::Resources, 0.5, "hstars.dds"},
        {"fuel 0.55", R::Fuel, 0.55, "4hstars.dds"},
        {"fuel 0.5", R::Fuel, 0.5, "5stars.dds"},
        {"fuel 1.8", R::Fuel, 1.8, "hstars.dds"},
        {"no number", R::Level, std::nan(""), ""},
    };
    for (const Stars& s : stars) EXPECT_EQ(office::districtStars(s.rating, s.value), s.picture) << s.what;
    // Quotes and empty pieces of a list text are dropped.
    EXPECT_EQ(office::districtCities("\"10\",,20"), (std::vector<int>{10, 20}));
    EXPECT_EQ(office::districtCities(""), std::vector<int>{});
    // The ring 1..3 of four entries never reaches the placeholder.
    for (auto [k, step, next] : {std::tuple<int, int, int>{2, 1, 3}, {3, 1, 1}, {1, -1, 3}, {2, -1, 1}})
        EXPECT_EQ(office::districtStep(k, 4, step), next) << k << " by " << step;
}

TEST_F(MegaManagerFixture, DistrictsAreWalkedAndTheMarketingPageSumsTheirBranchCities) {
    mm().budgets[10] = {1000000, 2000000, 0, 0, 0, 0, 0, 0, 0};
    mm().budgets[20] = {0, 0, 0, 0, 0, 0, 0, 0, 500};
    auto& d = mm().district;
    d.population = 1500000, d.popGrowth = 1.0, d.ecoGrowth = 1.045, d.infrastructure = 45, d.skill = 95;
    d.manufacturing = 96, d.manuGrowth = 1.0, d.resources = 0.55, d.fuel = 0.55, d.capita = 2500, d.wage = 310;
    enterMega();
    press("Button_MM_MODMarketing");
    calls();
    auto& country = w<gui::ComboBox>("Combo_MM_SelectCountry");
    EXPECT_EQ(country.getNumberOfItems(), 4u);
    // Norland: Ashford (no branch) and Brenton (branch 101).
    country.selectItem(2);
    EXPECT_EQ(mm().districtsAsked.back(), (std::vector<int>{30, 10}));
    EXPECT_EQ(textOf("Label_MM_City"), "Norland");
    EXPECT_EQ(textOf("Combo_MM_SelectFactory"), "None");
    EXPECT_EQ(textOf("Label_CityInfo_Population_Value"), "1,500,000");
    EXPECT_EQ(textOf("Label_CityInfo_PerCapita_Value"), "2500");
    EXPECT_EQ(textOf("Label_CityInfo_Labor_Wage_Value"), "310");
    // A district has no one government: the city's shown before does not stay.
    EXPECT_EQ(textOf("Label_CityInfo_Government_Value"), "");
    EXPECT_EQ(w<gui::Image>("Image_CityInfo_Growth_Value").getImageName(), "2hstars.dds");
    EXPECT_EQ(w<gui::Image>("Image_CityInfo_Labor_Skill_Value").getImageName(), "4hstars.dds");
    EXPECT_EQ(w<gui::Image>("Image_CityInfo_Fuel_Value").getImageName(), "4hstars.dds");
    EXPECT_EQ(textOf("Label_Panel_Marketing_Billboard_Val"), "$2,000,000");
    EXPECT_EQ(textOf("Label_Panel_Marketing_Total_Val"), "$3,000,000");
    // 3,000,000 over 1,500,000 people in each of the two cities.
    EXPECT_EQ(textOf("Label_Panel_Marketing_PerPerson_Val"), "$1.00");
    // A district's page sets its budgets but copies into no city and locks no single one.
    EXPECT_TRUE(shown("Button_Market_Numbers_Save"));
    EXPECT_FALSE(shown("Button_Market_Numbers_CloneMarketing"));
    EXPECT_FALSE(shown("CheckBox_Marketing_LockCity"));
    // The arrows walk the countries and skip the placeholder: Suden, then all cities.
    press("Button_MM_RightArrow");
    EXPECT_EQ(textOf("Label_MM_City"), "Suden");
    EXPECT_EQ(textOf("Label_Panel_Marketing_Misc_Val"), "$500");
    // 500 over 1,500,000 people is above a hundredth of a cent: shown to the cent.
    EXPECT_EQ(textOf("Label_Panel_Marketing_PerPerson_Val"), "$0.00");
    press("Button_MM_RightArrow");
    EXPECT_EQ(textOf("Label_MM_City"), "All Cities");
    press("Button_MM_LeftArrow");
    EXPECT_EQ(textOf("Label_MM_City"), "Suden");
    // One of the player's districts takes over from the country combo.
    w<gui::ComboBox>("Combo_MM_SelectDistrict").selectItem(1);
    EXPECT_EQ(mm().districtsAsked.back(), (std::vector<int>{10, 20}));
    EXPECT_EQ(textOf("Combo_MM_SelectCountry"), "None");
    EXPECT_EQ(textOf("Label_Panel_Marketing_Total_Val"), "$3,000,500");
    EXPECT_EQ(textOf("TextBox_Market_Numbers"), "3000500");
    // One medium over the district: its budget is the branch cities' sum, its maximum the sum of
    // their maxima (5010 each), and a saved amount is split by each city's own maximum.
    w<gui::ComboBox>("Combo_Marketing").selectItem(0);
    EXPECT_EQ(textOf("TextBox_Market_Numbers"), "1000000");
    calls();
    setBox("TextBox_Market_Numbers", "5010");
    press("Button_Market_Numbers_Save");
    EXPECT_EQ(calls(), (std::vector<std::string>{"saveMarketing(10,0,2505,0.5)", "saveMarketing(20,0,2505,0.5)",
                                                 "log(Marketing budget changed)"}));
    EXPECT_EQ(textOf("TextBox_Market_Numbers"), "5010");
    // A district without a finished factory of the player's has nothing to list: the list stays
    // empty and disabled.
    press("Button_MM_MODFactory");
    EXPECT_TRUE(shown("Panel_MM_ModFactory"));
    EXPECT_TRUE(shown("Panel_MM_FactoryCars"));
    EXPECT_FALSE(w("List_MM_CarSelection").getEnabled());
    EXPECT_EQ(w<gui::List>("List_MM_CarSelection").getNumberOfItems(), 0u);
    EXPECT_FALSE(shown("Label_MM_NoVehiclesAvaliable"));
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(mm().districtFactoriesAsked.empty());
    // The placeholder brings a city's own factory page back: the first factory city is picked,
    // then the first branch city, which stays.
    w<gui::ComboBox>("Combo_MM_SelectDistrict").selectItem(0);
    EXPECT_EQ(textOf("Label_MM_City"), "Brenton, Norland");
    EXPECT_EQ(calls(), (std::vector<std::string>{"setLastFactoryCity(30)"}));
    EXPECT_TRUE(shown("Panel_MM_ModFactory"));
    // Brenton's factory lists nothing: the city's own notice.
    EXPECT_EQ(textOf("Label_MM_NoVehiclesAvaliable"), fake->getWord(3370));
    EXPECT_TRUE(w("List_MM_CarSelection").getEnabled());
    w<gui::ComboBox>("Combo_MM_SelectDistrict").selectItem(1);
    EXPECT_FALSE(shown("Label_MM_NoVehiclesAvaliable"));
    EXPECT_FALSE(w("List_MM_CarSelection").getEnabled());
    // Picking a city leaves district mode.
    w<gui::ComboBox>("Combo_MM_SelectFactory").selectItem(1);
    EXPECT_EQ(textOf("Label_MM_City"), "Brenton, Norland");
    EXPECT_EQ(textOf("Combo_MM_SelectDistrict"), "None");
    EXPECT_TRUE(shown("Panel_MM_ModFactory"));
    press("Button_MM_MODMarketing");
    EXPECT_TRUE(shown("Button_Market_Numbers_Save"));
}

// A merged row offers every trim of its model year: the typed price for the row's car, the
// others in proportion to their unit cost, logged once and without a sound; withdrawing takes
// every trim off sale. A single car offered goes unlogged.
TEST_F(MegaManagerFixture, AMergedRowOffersAndWithdrawsEveryTrimOfItsModelYear) {
    FactoryModCarItem a = car(1, "Arrow Sport"), b = car(2, "Arrow Family"), c = car(3, "Arrow Van"), d = car(4, "Bolt");
    a.baseName = b.baseName = c.baseName = "Arrow", d.baseName = "Bolt";
    a.unitCost = 5000, b.unitCost = 6000, c.unitCost = 4000;
    mm().branchCars = {a, b, c, d};
    enterMega();
    press("Button_MM_MODBranches");
    press("Button_MM_LeftArrow");  // Brenton, with its branch
    w<gui::CheckBox>("CheckBox_BranchMod_CarSelector_MergeTrims").setChecked(true);
    select("List_MM_CarSelection_BranchCarSelection", 1);
    w<gui::ScrollBar>("HScrollBar_MM_CarSelection_ShippingDistance").setPercentage(0.0f);
    w<gui::CheckBox>("CheckBox_MM_CarSelection_ShippingDistanceLock").setChecked(false);
    setBox("TextBox_MM_SellFor_SellPrice", "10000");
    calls();
    fake->sounds.clear();
    press("Button_MM_CarSelection_AddCar");
    // 10000 x 6000 / 5000 = 12000 and 10000 x 4000 / 5000 = 8000.
    EXPECT_EQ(calls(), (std::vector<std::string>{"log(Offered every trim of the model)", "offerCar(10,101,1,10000,1,0)",
                                                 "offerCar(10,101,2,12000,1,0)", "offerCar(10,101,3,8000,1,0)"}));
    EXPECT_TRUE(fake->sounds.empty());
    select("List_MM_CarSelection_BranchCarSelection", 1);
    press("Button_MM_CarSelection_RemoveCar");
    EXPECT_EQ(calls(), (std::vector<std::string>{"log(Vehicle taken off sale)", "withdrawCar(10,1)", "withdrawCar(10,2)",
                                                 "withdrawCar(10,3)"}));
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Success", "Success", "Success"}));
    // Unmerged, the Bolt alone: offered without a log line, withdrawn with one.
    w<gui::CheckBox>("CheckBox_BranchMod_CarSelector_MergeTrims").setChecked(false);
    select("List_MM_CarSelection_BranchCarSelection", 4);
    setBox("TextBox_MM_SellFor_SellPrice", "700");
    calls();
    press("Button_MM_CarSelection_AddCar");
    EXPECT_EQ(calls(), std::vector<std::string>{"offerCar(10,101,4,700,1,0)"});
    EXPECT_EQ(w<gui::List>("List_MM_CarSelection_BranchCarSelection").getSelection().front()->getIndex(), 4);
}

TEST_F(MegaManagerFixture, FiltersNarrowTheListsAndMergedTrimsFoldAModelsVariants) {
    // Two variants of the 1929 Arrow (one of the Zephyr marque), a 1930 Arrow and a Bolt.
    FactoryModCarItem a = car(1, "Arrow Sport"), b = car(2, "Arrow Family"), c = car(3, "Arrow", 1930), d = car(4, "Bolt");
    a.baseName = b.baseName = c.baseName = "Arrow", d.baseName = "Bolt";
    b.trim = "Zephyr";
    mm().branchCars = mm().factoryCars = {a, b, c, d};
    mm().offers[2] = BranchCarStruct();
    mm().offers[2].sellPrice = 900;
    enterMega();
    press("Button_MM_MODBranches");
    press("Button_MM_LeftArrow");  // Brenton, with its branch
    ASSERT_EQ(textOf("Label_MM_City"), "Brenton, Norland");
    auto& list = w<gui::List>("List_MM_CarSelection_BranchCarSelection");
    EXPECT_EQ(list.getNumberOfItems(), 5u);
    // The marque filter reaches the data as its text; "every marque" as no filter.
    auto& marque = w<gui::ComboBox>("Combo_BranchMod_CarSelector_MarqueFilter");
    EXPECT_EQ(marque.getNumberOfItems(), 3u);
    // The typed amounts take the normal font and digits only.
    for (const char* box : {"TextBox_MM_Production_Amount", "TextBox_Market_Numbers", "TextBox_MM_SellFor_SellPrice"})
        EXPECT_EQ(w<gui::TextBox>(box).getDefaultFont(), fake->getFontName(1, 12)) << box;
    // Each filter's drop-down scrolls as seven rows of its entries, in the monospace font.
    for (const char* name : office::kFilterCombos) {
        auto& combo = w<gui::ComboBox>(name);
        for (gui::ListItem* item : combo.getItemList())
            EXPECT_EQ(dynamic_cast<gui::TextUser&>(*item).getTextSegments().front().font, fake->getFontName(2, 12)) << name;
        gui::VScrollBar* bar = combo.getDropDownList()->getVScrollBar();
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_FLOAT_EQ(bar->getButtonShare(), scrollButtonShare(7, static_cast<float>(combo.getNumberOfItems()))) << name;
        // The "every one" entry keeps clear of the drop button in the box's text place.
        const auto& first = dynamic_cast<gui::TextUser&>(*combo.getItem(0));
        EXPECT_LE(gui::Text::getTextWidth(first.getText(), first.getTextSegments().front().font), combo.getTextRect().width)
            << name << ": " << first.getText();
    }
    marque.selectItem(2);
    EXPECT_EQ(mm().filters.back().marque, "Zephyr");
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    EXPECT_EQ(textOf("Label_MM_BranchSelected_VehicleName"), "1929 Zephyr Arrow Family");
    // A filter matching nothing keeps the list and its filters on show.
    w<gui::ComboBox>("Combo_BranchMod_CarSelector_CarBase").selectItem(2);
    EXPECT_EQ(list.getNumberOfItems(), 1u);
    EXPECT_TRUE(shown("Combo_BranchMod_CarSelector_CarBase"));
    w<gui::ComboBox>("Combo_BranchMod_CarSelector_CarBase").selectItem(0);
    marque.selectItem(0);
    EXPECT_EQ(mm().filters.back().marque, "");
    // Merged: one row for the two 1929 Arrows (the first in list order), the 1930 Arrow and the Bolt.
    w<gui::CheckBox>("CheckBox_BranchMod_CarSelector_MergeTrims").setChecked(true);
    ASSERT_EQ(list.getNumberOfItems(), 4u);
    EXPECT_NE(rowText("List_MM_CarSelection_BranchCarSelection", 1).find("1929 Velt Arrow Sport"), std::string::npos);
    EXPECT_NE(rowText("List_MM_CarSelection_BranchCarSelection", 2).find("1930 Velt Arrow"), std::string::npos);
    // The rows pick the vehicles they show.
    list.selectItem(3);
    EXPECT_EQ(textOf("Label_MM_BranchSelected_VehicleName"), "1929 Velt Bolt");
    // The factory list's filters are its own.
    press("Button_MM_MODFactory");
    // Merged trims fold the branch list only: a branch city picked on the factory page lists
    // every vehicle a row each, and each row picks the vehicle it shows.
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(0);
    ASSERT_EQ(textOf("Label_MM_City"), "Brenton, Norland");
    ASSERT_EQ(w<gui::List>("List_MM_CarSelection").getNumberOfItems(), 5u);
    const char* shownCars[] = {"1929 Velt Arrow Sport", "1929 Zephyr Arrow Family", "1930 Velt Arrow", "1929 Velt Bolt"};
    for (int row = 1; row <= 4; ++row) {
        w<gui::List>("List_MM_CarSelection").selectItem(row);
        EXPECT_NE(rowText("List_MM_CarSelection", row).find(shownCars[row - 1]), std::string::npos) << row;
        EXPECT_EQ(textOf("Label_MM_CarSelector_SelectedVehicle"), shownCars[row - 1]) << row;
    }
    // Make changes on the Bolt's row writes the Bolt's production.
    calls();
    press("Button_MM_MakeChanges");
    const std::vector<std::string> written = calls();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].rfind("setProduction(10,5,4,", 0), 0u) << written[0];
    w<gui::List>("List_MM_CarSelection").selectItem(2);
    EXPECT_EQ(textOf("Label_MM_CarSelector_SelectedVehicle"), "1929 Zephyr Arrow Family");
    w<gui::ComboBox>("Combo_FactoryMod_CarSelection_CarBase").selectItem(2);
    EXPECT_EQ(mm().filters.back().base, "Bolt");
    EXPECT_EQ(w<gui::List>("List_MM_CarSelection").getNumberOfItems(), 2u);
    // No Zephyr Bolt: the factory list, too, keeps its filters on show to be changed back.
    w<gui::ComboBox>("Combo_FactoryMod_CarSelection_MarqueFilter").selectItem(2);
    EXPECT_EQ(w<gui::List>("List_MM_CarSelection").getNumberOfItems(), 1u);
    EXPECT_TRUE(shown("Combo_FactoryMod_CarSelection_CarBase"));
    EXPECT_FALSE(shown("Label_MM_NoVehiclesAvaliable"));
    w<gui::ComboBox>("Combo_FactoryMod_CarSelection_CarBase").selectItem(0);
    EXPECT_EQ(w<gui::List>("List_MM_CarSelection").getNumberOfItems(), 2u);  // header and the Zephyr Arrow
}

TEST_F(MegaManagerFixture, ChartButtonsWriteTheirPageForTheCityOrDistrictAndOpenItEncoded) {
    FactoryModCarItem van = car(7, "Hauler");
    van.carType = "Van";
    mm().factoryCars = mm().branchCars = {van};
    enterMega();
    press("Button_MM_MODBranches");
    press("Button_MM_LeftArrow");  // Brenton (10), its van picked
    ASSERT_EQ(textOf("Label_MM_City"), "Brenton, Norland");
    calls();
    struct Case {
        const char* button;
        const char* price;
        std::string call;  // empty: refused, nothing written
        const char* page;
    };
    const std::vector<Case> cases = {
        {"Button_MM_CarSelector_Header_Graph", "", "writeChart(5,10,city,,,)", "selectedFactoryChartsView.html"},
        {"Button_MM_BranchSelecterVehicle_Header_Graph", "", "writeChart(3,10,city,0,,)",
         "branchCompetitionListCompanyView.html"},
        {"Button_MM_BranchSelected_CompetitionHeader_Graph", "", "writeChart(4,10,city,Van,,)",
         "branchCarTypeListCompetitionView.html"},
        {"Button_MM_SellFor_SellPrice_Graph", "1500", "writeChart(7,10,city,Van,1500,7)", "cityForSalePerCapita.html"},
        // The price box's text goes to the page as it stands; the page reads its leading digits.
        {"Button_MM_SellFor_SellPrice_Graph", "1,500", "writeChart(7,10,city,Van,1,500,7)", "cityForSalePerCapita.html"},
        {"Button_MM_SellFor_SellPrice_Graph", "", "writeChart(7,10,city,Van,,7)", "cityForSalePerCapita.html"},
        {"Button_MM_MarketingHeader_Graph", "", "writeChart(6,10,city,,,)", "selectedMarketingChartsView.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.price);
        setBox("TextBox_MM_SellFor_SellPrice", c.price);
        w("Win_Design_Error").hide();
        fake->loaded.clear();
        press(c.button);
        const auto written = calls();
        if (c.call.empty()) {
            EXPECT_TRUE(written.empty());
            EXPECT_TRUE(fake->loaded.empty());
            EXPECT_TRUE(shown("Win_Design_Error"));
            continue;
        }
        EXPECT_EQ(written, std::vector<std::string>{c.call});
        ASSERT_EQ(fake->loaded.size(), 1u);
        EXPECT_EQ(fake->loaded[0].first, 3);
        // The save's folder "My #1 Save" is percent-encoded in the address.
        const std::string url = fake->loaded[0].second;
        EXPECT_EQ(url.rfind("file://", 0), 0u);
        EXPECT_EQ(url.substr(url.find("/Sites/")), std::string("/Sites/My%20%231%20Save/") + c.page);
        EXPECT_TRUE(shown("Window_WebBrowser_ReportsB"));
    }
    // Norland (Ashford 30 and Brenton 10): the marketing chart of a district goes to the city
    // writer with the list; the sell-price chart covers the branch cities only.
    w<gui::ComboBox>("Combo_MM_SelectCountry").selectItem(2);
    calls();
    press("Button_MM_MarketingHeader_Graph");
    setBox("TextBox_MM_SellFor_SellPrice", "1500");
    press("Button_MM_SellFor_SellPrice_Graph");
    press("Button_MM_CarSelector_Header_Graph");
    EXPECT_EQ(calls(), (std::vector<std::string>{"writeChart(6,30,10,city,,,)", "writeChart(7,10,district,Van,1500,)",
                                                 "writeChart(5,30,10,district,,,)"}));
    // A page that could not be written is not opened.
    mm().writesCharts = false;
    fake->loaded.clear();
    press("Button_MM_MarketingHeader_Graph");
    EXPECT_TRUE(fake->loaded.empty());
    EXPECT_EQ(errorShown(), "This chart could not be written.");
}

TEST_F(MegaManagerFixture, TheCompetitionListShowsTheTypesOffersWithTheOwnInYellowAndPages) {
    FactoryModCarItem van = car(7, "Hauler");
    van.carType = "Van";
    mm().branchCars = {van};
    auto offer = [](int id, const std::string& name, std::int64_t price, std::int64_t sold, int year) {
        BranchCarStruct b;
        b.carId = id, b.name = name, b.trim = "Acme", b.sellPrice = price, b.soldThisMonth = sold, b.yearBuilt = year;
        b.carTypeRating = 61, b.overallRating = 55, b.carType = "Van";
        return b;
    };
    mm().rivals = {offer(7, "Hauler", 1500, 30, 1929), offer(8, "Long Wheelbase Carrier", 1400, 12, 1928)};
    BranchCarStruct used = offer(-1, "Used vehicles", 0, 4, 0);
    mm().rivals.push_back(used);
    enterMega();
    press("Button_MM_MODBranches");
    press("Button_MM_LeftArrow");  // Brenton, the van picked
    EXPECT_EQ(mm().competitionAsked.back(), "Van@10");
    auto& list = w<gui::List>("List_MM_CarSelection_Competition");
    ASSERT_EQ(list.getNumberOfItems(), 4u);
    // Each column as wide as its widest text and two more, then two blanks: the name column
    // 32 ("1928 Acme Long Wheelbase Carrier") + 2; prices in plain digits.
    EXPECT_EQ(rowText("List_MM_CarSelection_Competition", 1),
              "1929 Acme Hauler                    $1500    30      61             55        Van     ");
    EXPECT_EQ(rowText("List_MM_CarSelection_Competition", 3),
              "---- Used vehicles                  N/A      4       N/A            N/A       Van     ");
    EXPECT_FLOAT_EQ(list.getVScrollBar()->getButtonShare(), 6.0f / 40.0f);
    auto colour = [&](int row) { return dynamic_cast<gui::TextUser&>(*list.getItem(row)).getTextSegments().front().colour; };
    EXPECT_EQ(colour(1), gui::ColourValue(1, 1, 0, 1));
    EXPECT_EQ(colour(2), gui::ColourValue::White);
    EXPECT_EQ(colour(3), gui::ColourValue::White);
    EXPECT_EQ(textOf("Label_MMBranch_Competition_Page"), "Page 1 of 1");
    // 45 entries: two pages; the right button stops at the last.
    mm().rivals.assign(45, offer(8, "Carrier", 1400, 12, 1928));
    press("Button_MMBranch_Competition_PageRight");
    press("Button_MMBranch_Competition_PageRight");
    EXPECT_EQ(textOf("Label_MMBranch_Competition_Page"), "Page 2 of 2");
    EXPECT_EQ(list.getNumberOfItems(), 6u);
}

namespace {

// The colour of a label's first text segment with the given text in it.
gui::ColourValue colourOf(gui::Widget& widget, const std::string& piece) {
    for (const gui::TextSegment& s : dynamic_cast<gui::TextUser&>(widget).getTextSegments())
        if (s.text.find(piece) != std::string::npos) return s.colour;
    return gui::ColourValue::ZERO;
}
const gui::ColourValue kLightRed(1.0f, 0.7f, 0.7f, 1.0f);
const gui::ColourValue kYellow(0.9f, 0.9f, 0, 1.0f);

}  // namespace

TEST_F(MegaManagerFixture, FactoryPageShowsBoughtInStockAndTheWarningThatApplies) {
    mm().factoryCars = {car(7, "Arrow")};
    mm().use[7] = {3, 5, 0.5f, 600};  // three lines at half speed preview 633 a month
    enterMega();
    struct Case {
        const char* name;
        int chassis, engine, gearbox;
        int overall, government, morale;
        bool warContract;
        std::int64_t maxMonthBuild;
        const char* lines[3];
        const char* warning;  // empty: hidden
        gui::ColourValue colour;
    } cases[] = {
        {"nothing bought in", -1, -1, -1, 100, 1, 100, false, 5000, {"", "", ""}, "", gui::ColourValue::White},
        {"engine and gearbox bought in", -1, 1500, 250, 100, 1, 100, false, 5000,
         {"Bought-in engines in stock: 1,500", "Bought-in gearboxes in stock: 250", ""},
         "Bought-in stock low: 250 left (Gearbox).", kYellow},
        {"all three empty: the chassis is named", 0, 0, 0, 100, 1, 100, false, 5000,
         {"Bought-in chassis in stock: 0", "Bought-in engines in stock: 0", "Bought-in gearboxes in stock: 0"},
         "Bought-in stock low: 0 left (Chassis).", kYellow},
        // The factory's condition, government and morale win over the stock: 1000 x 0.4 x 1.
        {"worn", -1, 1500, -1, 40, 1, 100, false, 1000, {"Bought-in engines in stock: 1,500", "", ""},
         "Worn factory: about 400 a month until reconditioned.", kLightRed},
        // 1000 x 1 x 0.5.
        {"unfriendly government", -1, -1, -1, 100, 0, 100, false, 1000, {"", "", ""},
         "The government limits it to about 500 a month.", kLightRed},
        // A condition below a quarter counts as a quarter: 1000 x 0.25 x 0.5.
        {"worn and unfriendly", -1, -1, -1, 20, 0, 100, false, 1000, {"", "", ""},
         "Worn and limited by the government: about 125 a month.", kLightRed},
        // A war contract lifts the government's limit; low morale is left.
        {"hostile with a war contract, low morale", -1, -1, -1, 100, -1, 60, true, 1000, {"", "", ""},
         "Low morale: the workers may strike.", kLightRed},
        // Exactly three quarters is neither worn nor sound: nothing but morale can warn.
        {"three quarters", -1, -1, -1, 75, 1, 100, false, 1000, {"", "", ""}, "", gui::ColourValue::White},
        // The previewed 633 a month is more than the factory can make.
        {"beyond the factory", -1, -1, -1, 100, 1, 100, false, 600, {"", "", ""},
         "More than this factory can make a month.", kLightRed},
    };
    for (const Case& c : cases) {
        office::FactoryCarFigures f;
        f.chassisStock = c.chassis, f.engineStock = c.engine, f.gearboxStock = c.gearbox;
        f.overall = c.overall, f.maxOverall = 100, f.government = c.government, f.morale = c.morale;
        f.warContract = c.warContract, f.maxMonthBuild = c.maxMonthBuild;
        mm().carFigures[7] = f;
        press("Button_MM_MODFactory");
        if (std::string(c.name) == "nothing bought in") {
            press("Button_MM_RightArrow");  // Brenton's factory
            EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "600");
        }
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(textOf("Label_MM_FactorySelected_OutsourcedInv" + std::to_string(n + 1)), c.lines[n]) << c.name;
        EXPECT_EQ(shown("Label_MM_CarSelector_WearWarning"), *c.warning != 0) << c.name;
        if (*c.warning == 0) continue;
        EXPECT_EQ(textOf("Label_MM_CarSelector_WearWarning"), c.warning) << c.name;
        EXPECT_EQ(colourOf(w("Label_MM_CarSelector_WearWarning"), c.warning), c.colour) << c.name;
    }
    // Sliding the lines of a sound factory says nothing new: the line keeps what it said.
    w<gui::ScrollBar>("HScrollBar_MM_AssignLines").setPercentage(2.0f / 8.0f);
    EXPECT_TRUE(shown("Label_MM_CarSelector_WearWarning")) << textOf("TextBox_MM_Production_Amount");
    EXPECT_EQ(textOf("Label_MM_CarSelector_WearWarning"), "More than this factory can make a month.");
}

// While the bars move, a worn or restricted factory's warning names what the bars would make
// there: the factory's rate of 420.1 a line (quality 60 over 40, tooling 1950: 1.01^51 x 187.5
// + 600 div 76 + 102) at half speed over 3 lines makes 633.2, of which the condition and the
// government leave their share.
TEST_F(MegaManagerFixture, MovingTheBarsWarnsWithWhatTheyWouldMake) {
    mm().factoryCars = {car(7, "Arrow")};
    mm().use[7] = {3, 5, 0.5f, 600};
    enterMega();
    press("Button_MM_RightArrow");  // Brenton's factory
    struct Case {
        const char* name;
        int overall, government, morale;
        const char* warning;  // empty: hidden
    } cases[] = {
        // 633.2 x 0.4.
        {"worn", 40, 1, 100, "Worn factory: about 253 a month until reconditioned."},
        // 633.2 x 0.5.
        {"unfriendly government", 100, 0, 100, "The government limits it to about 316 a month."},
        // Exactly three quarters with an unfriendly government: 633.2 x 0.75 x 0.5.
        {"three quarters, unfriendly", 75, 0, 100, "Worn and limited by the government: about 237 a month."},
        // A sound factory warns of its morale at 74 or less.
        {"sound, morale 74", 100, 1, 74, "Low morale: the workers may strike."},
        {"sound, morale 75", 100, 1, 75, ""},
    };
    for (const Case& c : cases) {
        office::FactoryCarFigures f;
        f.overall = c.overall, f.maxOverall = 100, f.government = c.government, f.morale = c.morale;
        f.maxMonthBuild = 5000;
        mm().carFigures[7] = f;
        press("Button_MM_MODFactory");
        auto& lines = w<gui::ScrollBar>("HScrollBar_MM_AssignLines");
        lines.setPercentage(2.0f / 8.0f);
        lines.setPercentage(3.0f / 8.0f);
        EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "633") << c.name;
        EXPECT_EQ(shown("Label_MM_CarSelector_WearWarning"), *c.warning != 0) << c.name;
        if (*c.warning == 0) continue;
        EXPECT_EQ(textOf("Label_MM_CarSelector_WearWarning"), c.warning) << c.name;
        EXPECT_EQ(colourOf(w("Label_MM_CarSelector_WearWarning"), c.warning), kLightRed) << c.name;
    }
}

TEST_F(MegaManagerFixture, FactoryPageShowsThePickedEntrysStockCostDemandAndQuality) {
    FactoryModCarItem arrow = car(7, "Arrow");
    arrow.carType = "Sedan", arrow.localStock = 40, arrow.totalStock = 310, arrow.unitCost = 1250;
    arrow.demandEstimate = 900, arrow.localBuilding = 120, arrow.buildingThisMonth = 480;
    FactoryModCarItem longName = car(8, "Grand Touring Limousine Extra");  // 4 + 29 = 33 characters
    FactoryModCarItem engine;
    engine.name = "V8 Marine", engine.engineContract = true, engine.engineId = 44, engine.carType = "Engine";
    mm().factoryCars = {arrow, longName, engine};
    office::FactoryCarFigures f;
    f.localDemand = 75, f.unfilledDemand = 12, f.contractDemand = "300 a month", f.quality = 61.5f,
    f.qualityChange = 0.25f, f.maxMonthBuild = 5000;
    mm().carFigures[7] = f;
    f.qualityChange = -0.0f;  // a falling trend that rounds to nothing; shown as no change
    mm().carFigures[8] = f;
    enterMega();
    press("Button_MM_RightArrow");  // Brenton, row 1
    EXPECT_TRUE(shown("Panel_MM_FactorySelectedVehicle"));
    const std::pair<const char*, const char*> shownFigures[] = {
        {"Label_MM_FactorySelected_VehicleNameVal", "1929 Velt Arrow"},
        {"Label_MM_FactorySelected_VehicleTypeVal", "Sedan"},
        {"Label_MM_FactorySelected_LocalInvVal", "40"},
        {"Label_MM_FactorySelected_GlobalInvVal", "310"},
        {"Label_MM_FactorySelected_UnitCostVal", "$1250"},
        {"Label_MM_FactorySelected_LocalDemandVal", "75"},
        {"Label_MM_FactorySelected_UnfilledDemandVal", "12"},
        {"Label_MM_FactorySelected_ContractDemandVal", "300 a month"},
        {"Label_MM_FactorySelected_GlobalDemandVal", "900"},
        {"Label_MM_FactorySelected_LocalProductionVal", "120"},
        {"Label_MM_FactorySelected_GlobalProductionVal", "480"},
        {"Label_MM_FactorySelected_QualityChangeVal", "61.50 +0.25"},
    };
    for (const auto& [label, text] : shownFigures) EXPECT_EQ(textOf(label), text) << label;
    EXPECT_EQ(colourOf(w("Label_MM_FactorySelected_QualityChangeVal"), "+0.25"), gui::ColourValue::Green);
    // More than 25 characters of marque and name lose the font offset; no change is light red.
    select("List_MM_CarSelection", 2);
    EXPECT_EQ(textOf("Label_MM_FactorySelected_VehicleNameVal"), "1929 Velt Grand Touring Limousine Extra");
    EXPECT_EQ(textOf("Label_MM_FactorySelected_QualityChangeVal"), "61.50 0.00");
    EXPECT_EQ(colourOf(w("Label_MM_FactorySelected_QualityChangeVal"), "0.00"), kLightRed);
    // A component built for a supply contract: its own panel instead of the production controls,
    // its figures without a quality trend.
    select("List_MM_CarSelection", 3);
    EXPECT_FALSE(shown("Panel_MM_Production"));
    EXPECT_TRUE(shown("Panel_MM_ContractedComponent"));
    EXPECT_EQ(textOf("Label_MM_OverView"),
              "This line builds a part for a supply contract. Its lines are set in the contracts overview.");
    EXPECT_EQ(textOf("Label_MM_FactorySelected_VehicleTypeVal"), "Engine");
    EXPECT_EQ(textOf("Label_MM_FactorySelected_QualityChangeVal"), "");
}

TEST_F(MegaManagerFixture, BranchPageShowsThePickedVehiclesCostsSalesAndShipping) {
    FactoryModCarItem arrow = car(7, "Arrow"), brook = car(8, "Brook");
    arrow.carType = "Sedan", arrow.totalStock = 4321, arrow.unitCost = 800;
    mm().branchCars = {arrow, brook};
    BranchCarStruct offered;
    offered.carId = 7, offered.sellPrice = 1500, offered.maxDistance = 2000, offered.lockDistance = 1;
    offered.districtName = "Northern Coast Towns";  // longer than 15 characters
    mm().offers[7] = offered;
    office::BranchCarFigures figures;
    figures.profit = -1500, figures.transportLow = 120, figures.transportHigh = 1480, figures.onlyUnit = 900,
    figures.totalCost = 1300, figures.sales = 14, figures.lostSales = 6, figures.inRange = 250;
    mm().branchFigures[7] = figures;
    // Nothing can supply the city: no transport, and the costs are shown without any.
    figures = office::BranchCarFigures();
    figures.profit = 0, figures.onlyUnit = 900, figures.totalCost = 1300, figures.followsDistrict = true;
    mm().branchFigures[8] = figures;
    enterMega();
    press("Button_MM_MODBranches");
    press("Button_MM_RightArrow");  // Brenton, row 1
    struct Row {
        const char* label;
        const char* arrow;
        const char* brook;
    } rows[] = {
        {"Label_MM_BS_BranchSelected_ProfitVal", "-$1,500", "$0"},
        {"Label_MM_BranchSelected_VehicleTypeVal", "Sedan", ""},
        {"Label_MM_BranchSelected_UnitCosVal", "$800", "$500"},
        // Only the profit is grouped; the costs are written digit for digit.
        {"Label_MM_BranchSelected_TransportVal", "$120 / $1480", "none / none"},
        {"Label_MM_BranchSelected_OnlyUnitVal", "$1020", "$900"},
        {"Label_MM_BranchSelected_TotalVal", "$1420", "$1300"},
        {"Label_MM_BranchSelected_SaleVal", "14", "0"},
        {"Label_MM_BranchSelected_LostSalesVal", "6", "0"},
        {"Label_MM_BranchSelected_GlobalReservesVal", "4321", "0"},
        {"Label_MM_BranchSelected_ShippingDistancetVal", "2000 km", "0 km"},
        {"Label_MM_BranchSelected_ShippingLockedVal", "Locked", "Set by district"},
        {"Label_MM_BranchSelected_ShippingAreaVal", "250 units", "0 units"},
        {"Label_MM_BranchSelected_DistrictLockedVal", "Northern Coast Towns", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(textOf(r.label), r.arrow) << r.label;
    EXPECT_EQ(colourOf(w("Label_MM_BS_BranchSelected_ProfitVal"), "1,500"), kLightRed);
    EXPECT_EQ(mm().distancesAsked.back(), 2000);  // the stock in reach of the offer's own distance
    select("List_MM_CarSelection_BranchCarSelection", 2);
    for (const Row& r : rows) EXPECT_EQ(textOf(r.label), r.brook) << r.label;
    EXPECT_EQ(colourOf(w("Label_MM_BS_BranchSelected_ProfitVal"), "$0"), gui::ColourValue::Green);
    // Marque and name of up to 25 characters keep size 12, more take size 10, and more than 30
    // leave the marque out; from 19 on the size no longer follows the player's font offset.
    struct Name {
        const char* name;
        const char* shown;
        const char* font;
    } names[] = {{"Arrow Coupe Ex", "1929 Velt Arrow Coupe Ex", "Sans.12"},
                 {"Arrow Coupe Ext", "1929 Velt Arrow Coupe Ext", "Sans.12 fixed"},
                 {"Arrow Coupe Extended X", "1929 Velt Arrow Coupe Extended X", "Sans.10 fixed"},
                 {"Arrow Coupe Extended Tourer", "1929 Arrow Coupe Extended Tourer", "Sans.10 fixed"}};
    for (const Name& n : names) {
        mm().branchCars[1].name = n.name;
        press("Button_MM_MODBranches");
        select("List_MM_CarSelection_BranchCarSelection", 2);
        EXPECT_EQ(textOf("Label_MM_BranchSelected_VehicleName"), n.shown);
        EXPECT_EQ(dynamic_cast<gui::TextUser&>(w("Label_MM_BranchSelected_VehicleName")).getTextSegments().at(0).font,
                  n.font)
            << n.name;
    }
    mm().branchCars[1].name = "Brook";
    // A district name of more than 15 letters takes size 10; letters of two bytes count once.
    const std::pair<const char*, const char*> districts[] = {
        {"Northern Coast Towns", "Sans.10 fixed"},
        {"Coast Towns Nor", "Sans.12 fixed"},
        {"Coast Towns Nort", "Sans.10 fixed"},
        {"C\xC3\xB4te Fl\xC3\xBBte Nord", "Sans.12 fixed"},  // 15 letters in 17 bytes
    };
    for (const auto& [district, font] : districts) {
        mm().offers[7].districtName = district;
        press("Button_MM_MODBranches");
        select("List_MM_CarSelection_BranchCarSelection", 1);
        EXPECT_EQ(textOf("Label_MM_BranchSelected_DistrictLockedVal"), district);
        EXPECT_EQ(dynamic_cast<gui::TextUser&>(w("Label_MM_BranchSelected_DistrictLockedVal")).getTextSegments().at(0).font,
                  font)
            << district;
    }
    press("Button_MM_MODBranches");
    select("List_MM_CarSelection_BranchCarSelection", 2);
    // The same price at every branch of the company, each keeping its own offer otherwise.
    setBox("TextBox_MM_SellFor_SellPrice", "1800");
    calls();
    press("Button_MM_SoldAt_ModiAll");
    EXPECT_EQ(calls(), (std::vector<std::string>{"offerCar(10,101,8,1800,1,0)",
                                                 "offerCar(20,102,8,1800,1,0)"}));
    EXPECT_EQ(fake->sounds.back(), "Success");
}

TEST_F(MegaManagerFixture, EveryCaptionAndHeaderOfTheWindowShowsItsEnglishText) {
    enterMega();
    const std::pair<const char*, const char*> captions[] = {
        {"Button_MM_SoldAt_ModiAll", "Sell everywhere"},
        {"Label_MM_BS_BranchSelected_Profit", "Project profit:"},
        {"Label_MM_BranchSelected_CompetitionHeader", "Competition in this city"},
        {"Label_MM_BranchSelected_GlobalReserves", "Stock everywhere:"},
        {"Label_MM_BranchSelected_LostSales", "Lost sales:"},
        {"Label_MM_BranchSelected_OnlyUnit", "Production cost a unit:"},
        {"Label_MM_BranchSelected_Sales", "Sold this month:"},
        {"Label_MM_BranchSelected_ShippingArea", "Stock within reach:"},
        {"Label_MM_BranchSelected_TotalCost", "Total cost:"},
        {"Label_MM_BranchSelected_Transport", "Transport, low / high:"},
        {"Label_MM_BranchSelected_UnitCost", "Production cost:"},
        {"Label_MM_BranchSelected_VehicleType", "Class:"},
        {"Label_MM_BranchSelected_ShippingDistance", "Shipping distance:"},
        {"Label_MM_BranchSelected_ShippingLocked", "Distance lock:"},
        {"Label_MM_BranchSelected_DistrictLocked", "District:"},
        {"Label_MM_BranchSelecterVehicle_Header", "Vehicles at this branch"},
        {"Label_MM_CarSelector_Header", "Vehicles this factory can build"},
        {"Label_MM_CityInfoHeader", "City information"},
        {"Label_MM_FactoryHeader", "Production"},
        {"Label_MM_FactorySelectedVehicle_Header", "Selected vehicle"},
        {"Label_MM_FactorySelected_ContractDemand", "Contract demand:"},
        {"Label_MM_FactorySelected_GlobalDemand", "Demand everywhere:"},
        {"Label_MM_FactorySelected_GlobalInv", "Stock everywhere:"},
        {"Label_MM_FactorySelected_GlobalProduction", "Built everywhere a month:"},
        {"Label_MM_FactorySelected_LocalDemand", "Demand within reach:"},
        {"Label_MM_FactorySelected_LocalInv", "Stock here:"},
        {"Label_MM_FactorySelected_LocalProduction", "Built here a month:"},
        {"Label_MM_FactorySelected_QualityChange", "Quality, monthly change:"},
        {"Label_MM_FactorySelected_UnfilledDemand", "Unmet demand:"},
        {"Label_MM_FactorySelected_UnitCost", "Production cost:"},
        {"Label_MM_FactorySelected_VehicleName", "Name:"},
        {"Label_MM_FactorySelected_VehicleType", "Class:"},
        {"Label_MM_MarketingHeader", "Marketing budget"},
        {"Label_MM_OverView", "This line builds a part for a supply contract. Its lines are set in the contracts overview."},
        {"Label_MM_ProductionSpeedHeader", "Line speed"},
        {"Label_MM_ProductionSpeed_Qal", "Quality"},
        {"Label_MM_ProductionSpeed_Quan", "Quantity"},
        {"Label_Market_Budget", "Monthly budget:"},
        {"Label_Market_Numbers_Max_Header", "Budget, from none to the most this city takes:"},
        {"Label_Market_Numbers_ValueLabelLarge", "Most"},
        {"Label_Market_Numbers_ValueLabelSmall", "None"},
        {"Label_Panel_Marketing_Billboard_Header", "Billboards: "},
        {"Label_Panel_Marketing_Events_Header", "Events: "},
        {"Label_Panel_Marketing_Internet_Header", "Internet: "},
        {"Label_Panel_Marketing_Magazines_Header", "Magazines: "},
        {"Label_Panel_Marketing_Misc_Header", "Other media"},
        {"Label_Panel_Marketing_Newspaper_Header", "Newspapers: "},
        {"Label_Panel_Marketing_PerPerson_Header", "Per head: "},
        {"Label_Panel_Marketing_Radio_Header", "Radio: "},
        {"Label_Panel_Marketing_Sports_Header", "Sports"},
        {"Label_Panel_Marketing_TV_Header", "Television: "},
        {"Label_Panel_Marketing_Total_Header", "Total"},
        {"Label_MM_Contracts_AssingOverview_VehiclesNote",
         "A fleet contract's vehicles are drawn from the stock of the factory chosen below."},
    };
    for (const auto& [widget, text] : captions) EXPECT_EQ(textOf(widget), text) << widget;
}

// The game data's side of the picked entry's figures, on a founded game: a van with a bought-in
// engine in the headquarters' factory, and the engine under a supply contract of its own.
TEST_F(OfficeFixture, ThePickedEntrysFiguresComeFromTheSave) {
    enterOffice(false);
    auto run = [&](const std::string& sql) { gd->run(sql, {}); };
    office::GameMegaManagerData mega(*gd);
    const int city = gd->getHQIDFromCompanyID(0);
    const int factory = mega.factoryId(city);
    ASSERT_GT(factory, 0);
    run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, RebadgeBuyFromCompID, RebadgeBuyInventory) "
        "VALUES (811, 0, 'Vee', 1, 3, 250)");
    run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType, Status, Completion_Time, Chassis_ID, "
        "Engine_ID, Gearbox_ID, unitcost) VALUES (611, 0, 'Cab', 'Base', 1902, 'Van', 1, 0, 0, 811, 0, 1000)");
    run("INSERT INTO CarManufactor (Company_ID, City_ID, Car_ID, Lines, MaxMonth_Build) VALUES (0, " +
        std::to_string(city) + ", 611, 2, 340)");
    run("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, UnitsNeeded, UnitsNeededPerMonth, "
        "UnitsMovedTotal, Active) VALUES (921, 0, 811, 2, 240, 20, 0, 1)");
    FactoryModCarItem cab;
    cab.carId = 611, cab.engineId = 811;
    const office::FactoryCarFigures f = mega.factoryCarFigures(cab, city, factory);
    EXPECT_EQ(f.chassisStock, -1);
    EXPECT_EQ(f.engineStock, 250);
    EXPECT_EQ(f.gearboxStock, -1);
    EXPECT_EQ(f.maxMonthBuild, 340);
    EXPECT_EQ(f.government, 1);
    EXPECT_GT(f.maxOverall, 0);
    // The van has no contract; the engine's own contract is asked by its engine id.
    FactoryModCarItem engine;
    engine.engineContract = true, engine.engineId = 811;
    const std::string engineDemand = mega.factoryCarFigures(engine, city, factory).contractDemand;
    EXPECT_EQ(engineDemand, gd->unfilledContractDemand(1, 811, 0));
    EXPECT_NE(engineDemand, f.contractDemand);
}

TEST_F(MegaManagerFixture, UnofferedVehiclesGetASuggestedPriceAndTheStepButtonsMoveItByFifty) {
    FactoryModCarItem dear = car(7, "Arrow"), plain = car(8, "Brook");
    dear.unitCost = 1000, plain.unitCost = 1000;
    mm().branchCars = {dear, plain};
    office::BranchCarFigures f;
    f.transportLow = 0, f.transportHigh = 40, f.totalCost = 3000;
    mm().branchFigures[7] = f;
    f.totalCost = 1900;
    mm().branchFigures[8] = f;
    enterMega();
    press("Button_MM_MODBranches");
    press("Button_MM_RightArrow");  // Brenton, row 1
    // (0 + 3000) x 1.5 = 4500 is above three times the unit cost: 2150, in black.
    EXPECT_EQ(textOf("TextBox_MM_SellFor_SellPrice"), "2150");
    EXPECT_EQ(colourOf(w("TextBox_MM_SellFor_SellPrice"), "2150"), gui::ColourValue::Black);
    select("List_MM_CarSelection_BranchCarSelection", 2);
    EXPECT_EQ(textOf("TextBox_MM_SellFor_SellPrice"), "2850");
    EXPECT_EQ(textOf("Button_MM_SellFor_SellPriceIncrease"), "+");
    EXPECT_EQ(textOf("Button_MM_SellFor_SellPriceDecrease"), "-");
    struct Press {
        const char* before;
        const char* button;
        const char* after;
    } presses[] = {{"2850", "Button_MM_SellFor_SellPriceIncrease", "2900"},
                   {"30", "Button_MM_SellFor_SellPriceDecrease", "-20"},
                   {"", "Button_MM_SellFor_SellPriceDecrease", "-50"},
                   {"12abc", "Button_MM_SellFor_SellPriceIncrease", "62"}};
    calls();
    for (const Press& p : presses) {
        setBox("TextBox_MM_SellFor_SellPrice", p.before);
        press(p.button);
        EXPECT_EQ(textOf("TextBox_MM_SellFor_SellPrice"), p.after) << p.before;
    }
    EXPECT_TRUE(calls().empty());  // stepping stores nothing
}

TEST_F(MegaManagerFixture, TheBranchPageInADistrictShowsTheVehicleOverItsBranches) {
    FactoryModCarItem arrow = car(7, "Arrow"), brook = car(8, "Brook");
    mm().branchCars = {arrow, brook};
    mm().districtCarList = {arrow, brook};
    BranchCarStruct offered;
    offered.sellPrice = 1600, offered.maxDistance = 5001, offered.districtName = "Coast", offered.unitCost = 800;
    offered.carType = "Sedan", offered.name = "Arrow", offered.trim = "Velt", offered.yearBuilt = 1929;
    mm().districtOffers[7] = offered;
    BranchCarStruct unoffered;
    unoffered.unitCost = 1000, unoffered.districtDiffers = 1, unoffered.carType = "Van", unoffered.name = "Brook",
    unoffered.trim = "Velt", unoffered.yearBuilt = 1929;
    mm().districtOffers[8] = unoffered;
    office::BranchCarFigures f;
    f.profit = 2500, f.onlyUnit = 900, f.totalCost = 1300, f.transportLow = 100, f.transportHigh = 301, f.sales = 14,
    f.lostSales = 6;
    mm().cityCarFigures[{10, 7}] = f;
    f.transportLow = f.transportHigh = -1, f.sales = 3, f.lostSales = 2;  // Coldwater: no carriage, left out
    mm().cityCarFigures[{20, 7}] = f;
    f = office::BranchCarFigures();
    f.totalCost = 3000, f.transportLow = 0, f.transportHigh = 0;  // a mean of 0 is left out as well
    mm().cityCarFigures[{10, 8}] = f;
    mm().cityCarFigures[{20, 8}] = f;
    mm().branchDistances = {{101, 3000}, {102, 0}};
    enterMega();
    press("Button_MM_MODBranches");
    w<gui::ComboBox>("Combo_MM_SelectDistrict").selectItem(1);  // Coast: Brenton and Coldwater
    EXPECT_TRUE(shown("Panel_MM_BranchOffer"));
    EXPECT_FALSE(shown("Label_MM_NoVehiclesAvaliable"));
    EXPECT_FALSE(shown("Button_MM_CarSelection_CloneDistrobution"));
    EXPECT_EQ(mm().districtBranchesAsked.back(), "101,102");
    EXPECT_NE(rowText("List_MM_CarSelection_BranchCarSelection", 1).find("$1600"), std::string::npos);
    struct Row {
        const char* label;
        const char* arrow;
        const char* brook;
    } rows[] = {
        {"Label_MM_BS_BranchSelected_ProfitVal", "$2,500", "$0"},
        {"Label_MM_BranchSelected_VehicleName", "1929 Velt Arrow", "1929 Velt Brook"},
        {"Label_MM_BranchSelected_VehicleTypeVal", "Sedan", "Van"},
        {"Label_MM_BranchSelected_UnitCosVal", "$800", "$1000"},
        {"Label_MM_BranchSelected_Transport", "Mean transport:", "Mean transport:"},
        {"Label_MM_BranchSelected_TransportVal", "$200", "none"},  // (100 + 301) x 0.5 = 200
        {"Label_MM_BranchSelected_OnlyUnitVal", "$1100", "$0"},
        {"Label_MM_BranchSelected_TotalVal", "$1500", "$3000"},
        {"Label_MM_BranchSelected_SaleVal", "17", "0"},
        {"Label_MM_BranchSelected_LostSalesVal", "8", "0"},
        {"Label_MM_BranchSelected_ShippingDistancetVal", "5001 km", "0 km"},
        {"Label_MM_BranchSelected_ShippingLockedVal", "", ""},
        {"Label_MM_BranchSelected_ShippingAreaVal", "", ""},
        {"Label_MM_BranchSelected_DistrictLockedVal", "Coast", "Varies by branch"},
    };
    for (const Row& r : rows) EXPECT_EQ(textOf(r.label), r.arrow) << r.label;
    EXPECT_EQ(textOf("TextBox_MM_SellFor_SellPrice"), "1600");
    EXPECT_EQ(textOf("Label_MM_SellFor_SellPrice"), "Price");
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_MM_CarSelection_ShippingDistance").getPercentage(), 5001 / 20004.0f);
    EXPECT_EQ(mm().competitionAsked.back(), "Sedan@10,20");
    select("List_MM_CarSelection_BranchCarSelection", 2);
    for (const Row& r : rows) EXPECT_EQ(textOf(r.label), r.brook) << r.label;
    // No mean transport: (0 + 3000) x 1.5 = 4500 > 3000, so 1000 x 2.15; the slider takes the
    // mean of the branches' own distances that are set (3000 of Brenton's only).
    EXPECT_EQ(textOf("TextBox_MM_SellFor_SellPrice"), "2150");
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_MM_CarSelection_ShippingDistance").getPercentage(), 3000 / 20004.0f);
    // No branch distance set: the slider stays where the player left it.
    mm().branchDistances.clear();
    mm().followsDistrictShipping = true;
    select("List_MM_CarSelection_BranchCarSelection", 1);
    w<gui::ScrollBar>("HScrollBar_MM_CarSelection_ShippingDistance").setPercentage(0.75f);
    select("List_MM_CarSelection_BranchCarSelection", 2);
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_MM_CarSelection_ShippingDistance").getPercentage(), 0.75f);
    EXPECT_EQ(textOf("Label_MM_BranchSelected_ShippingLockedVal"), "Set by district");
    // The price goes to every branch of the district, not to the city shown before.
    setBox("TextBox_MM_SellFor_SellPrice", "1900");
    w<gui::ScrollBar>("HScrollBar_MM_CarSelection_ShippingDistance").setPercentage(0.0f);
    calls();
    press("Button_MM_CarSelection_AddCar");
    EXPECT_EQ(calls(), (std::vector<std::string>{"offerCar(10,101,8,1900,1,0)",
                                                 "offerCar(20,102,8,1900,1,0)"}));
    // Another district returns to the vehicle picked last while it is listed there.
    w<gui::ComboBox>("Combo_MM_SelectCountry").selectItem(3);  // Suden: Coldwater
    EXPECT_EQ(w<gui::List>("List_MM_CarSelection_BranchCarSelection").getSelection().front()->getIndex(), 2);
    // Back to a city: its own captions return.
    w<gui::ComboBox>("Combo_MM_SelectBranch").selectItem(0);
    EXPECT_EQ(textOf("Label_MM_SellFor_SellPrice"), "Price");
    EXPECT_EQ(textOf("Label_MM_BranchSelected_Transport"), "Transport, low / high:");
    EXPECT_TRUE(shown("Button_MM_CarSelection_CloneDistrobution"));
}

TEST_F(OfficeFixture, ADistrictsVehiclesAndOffersComeFromItsBranchesInTheSave) {
    enterOffice(false);
    auto run = [&](const std::string& sql) { gd->run(sql, {}); };
    office::GameMegaManagerData mega(*gd);
    const int city = gd->getHQIDFromCompanyID(0);
    const std::int64_t branch = mega.branchId(city);
    ASSERT_GT(branch, 0);
    // An active van, a withdrawn one still on sale here and a withdrawn one on sale nowhere.
    run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, BaseName, YearBuilt, CarType, Status, Completion_Time, "
        "unitcost) VALUES (621, 0, 'Cab', 'Base', 'Cab', 1902, 'Van', 1, 0, 1000), (622, 0, 'Old', 'Base', 'Old', 1899, "
        "'Van', 0, 0, 900), (623, 0, 'Gone', 'Base', 'Gone', 1898, 'Van', 0, 0, 800)");
    run("INSERT INTO CarDistro (Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, SellPrice, "
        "MaxDistance) VALUES (0, " + std::to_string(city) + ", " + std::to_string(branch) +
        ", 622, 'Old', 'Base', 'Van', 1800, 4000)");
    const District branches{{static_cast<std::int32_t>(branch), city}};
    std::vector<int> listed;
    for (const FactoryModCarItem& c : mega.districtCars(branches, {})) listed.push_back(c.carId);
    EXPECT_NE(std::find(listed.begin(), listed.end(), 621), listed.end());
    EXPECT_NE(std::find(listed.begin(), listed.end(), 622), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), 623), listed.end());
    EXPECT_TRUE(mega.districtCars({}, {}).empty());
    const BranchCarStruct old = mega.districtOffer(branches, 622);
    EXPECT_EQ(old.sellPrice, 1800);
    EXPECT_EQ(old.maxDistance, 4000);
    EXPECT_EQ(old.unitCost, 900);
    EXPECT_EQ(old.name, "Old");
    EXPECT_EQ(mega.districtOffer(branches, 621).sellPrice, 0);
    ASSERT_TRUE(gd->setBranchShippingDistance(branch, 2500));
    EXPECT_EQ(mega.branchShippingDistance(branch), 2500);
    EXPECT_FALSE(mega.districtFollowsShipping({}));
    // An offer at a price of 0 takes the vehicle off sale, and that is the change made.
    BranchCarStruct none = old;
    none.sellPrice = 0;
    EXPECT_TRUE(mega.offerCar(city, branch, none, 4000, 0));
    EXPECT_FALSE(gd->isCarInBranch(static_cast<std::uint64_t>(branch), 622));
}

namespace {

office::LineUse lineUse(int own, int free, float speed, int target, int engineStock = -1) {
    office::LineUse u{own, free, speed, target};
    u.engineStock = engineStock;
    return u;
}

// Norland's three factories with 2, 0 and 5 lines open to the Arrow: Brenton's (5) two free,
// Ashford's (6) none, and factory 7 in city 40 one of its own and four free. Every factory
// has QualityVAL 60, SpeedVAL 30, EfficentcyVAL 20 and tooling 1950.
void districtOfThree(FakeMegaData& mm) {
    mm.factoryCars = {car(7, "Arrow")};
    mm.district.factories = {{5, 10}, {6, 30}, {7, 40}};
    mm.cityUse[{7, 10}] = lineUse(0, 2, 0, 0);
    mm.cityUse[{7, 30}] = lineUse(0, 0, 0, 0);
    mm.cityUse[{7, 40}] = lineUse(1, 4, 0.5f, 211);
}

}  // namespace

TEST_F(MegaManagerFixture, TheFactoryPageInADistrictSumsItsFactoriesSkippingMunitionsAndHostileOnesAbroad) {
    FactoryModCarItem arrow = car(7, "Arrow"), brook = car(8, "Brook");
    arrow.baseName = "Arrow", brook.baseName = "Brook";
    mm().factoryCars = {arrow, brook};
    // Factories 5 (Brenton, 10) and 6 (Ashford, 30) build; 8 (city 50) makes munitions and
    // city 60 lies abroad under a hostile government.
    mm().district.factories = {{5, 10}, {8, 50}, {6, 30}, {9, 60}};
    mm().munitionsFactory = 8;
    mm().warCity = 60;
    mm().governments[60] = -1;
    mm().cityUse[{7, 10}] = lineUse(3, 5, 0.5f, 600, 1500);
    mm().cityUse[{7, 50}] = lineUse(7, 1, 1.0f, 9000, 10);
    mm().cityUse[{7, 30}] = lineUse(2, 4, 0.7f, 300, 250);
    mm().cityUse[{7, 60}] = lineUse(2, 2, 0.9f, 5000, 5);
    office::FactoryCarFigures demand;
    demand.localDemand = 420, demand.unfilledDemand = 35;
    mm().districtFigures[7] = demand;
    enterMega();
    calls();
    auto& country = w<gui::ComboBox>("Combo_MM_SelectCountry");
    auto& list = w<gui::List>("List_MM_CarSelection");
    // The Arrow is picked in the first city's list, where it has no line; the district's list
    // picks it again and shows the district's figures, not that city's.
    EXPECT_EQ(textOf("Label_MM_LinesHeader"), "Lines: 0");
    country.selectItem(2);  // Norland
    EXPECT_EQ(mm().districtFactoriesAsked.back(), "5,8,6,9");
    EXPECT_TRUE(shown("Panel_MM_FactoryCars"));
    EXPECT_TRUE(shown("Panel_MM_Production"));
    EXPECT_EQ(textOf("Label_MMFactory_Page"), "Page 1 of 1");
    // Row 1, the Arrow: lines 3 + 2, free 5 + 4, built 600 + 300 a month, speed (0.5 + 0.7) / 2.
    EXPECT_EQ(textOf("Label_MM_CarSelector_SelectedVehicle"), "1929 Velt Arrow");
    EXPECT_EQ(textOf("Label_MM_LinesHeader"), "Lines: 5");
    EXPECT_EQ(textOf("Label_MM_CarSelector_Lines"), "Free lines: 9");
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "900");
    auto& lines = w<gui::ScrollBar>("HScrollBar_MM_AssignLines");
    auto& speed = w<gui::ScrollBar>("HScrollBar_MM_ProductionSpeed");
    EXPECT_FLOAT_EQ(lines.getPercentage(), 5.0f / 14.0f);
    EXPECT_FLOAT_EQ(lines.getButtonShare(), 1.0f / 14.0f);
    EXPECT_FLOAT_EQ(speed.getPercentage(), 0.6f);
    EXPECT_EQ(textOf("Label_MM_FactorySelected_LocalDemandVal"), "420");
    EXPECT_EQ(textOf("Label_MM_FactorySelected_UnfilledDemandVal"), "35");
    // The stock of the last factory read, Ashford's; the hostile city's government is not counted.
    EXPECT_EQ(textOf("Label_MM_FactorySelected_OutsourcedInv1"), "Bought-in engines in stock: 250");
    EXPECT_EQ(textOf("Label_MM_CarSelector_WearWarning"), "Bought-in stock low: 250 left (Engine).");
    EXPECT_EQ(colourOf(w("Label_MM_CarSelector_WearWarning"), "250"), kYellow);
    // An unfriendly government in one of the building factories' cities warns for the district.
    mm().governments[30] = 0;
    list.selectItem(1);
    EXPECT_TRUE(shown("Label_MM_CarSelector_WearWarning"));
    EXPECT_EQ(textOf("Label_MM_CarSelector_WearWarning"), "The government of one of these cities limits or stops its factory.");
    EXPECT_EQ(colourOf(w("Label_MM_CarSelector_WearWarning"), "government"), kLightRed);
    // Another district returns to the vehicle picked last; a filter that drops it goes to row 1.
    list.selectItem(2);
    country.selectItem(1);
    EXPECT_EQ(list.getSelection().front()->getIndex(), 2);
    EXPECT_EQ(textOf("Label_MM_CarSelector_SelectedVehicle"), "1929 Velt Brook");
    const size_t asked = mm().districtFactoriesAsked.size();
    w<gui::ComboBox>("Combo_FactoryMod_CarSelection_CarBase").selectItem(1);  // Arrow
    EXPECT_EQ(mm().districtFactoriesAsked.size(), asked + 1);
    EXPECT_EQ(mm().filters.back().base, "Arrow");
    EXPECT_EQ(list.getNumberOfItems(), 2u);
    EXPECT_EQ(textOf("Label_MM_CarSelector_SelectedVehicle"), "1929 Velt Arrow");
    // Every factory skipped: nothing built, no lines, the stock lines empty, no warning.
    mm().district.factories = {{8, 50}, {9, 60}};
    country.selectItem(2);
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "0");
    EXPECT_EQ(textOf("Label_MM_LinesHeader"), "Lines: 0");
    EXPECT_EQ(textOf("Label_MM_CarSelector_Lines"), "Free lines: 0");
    EXPECT_FLOAT_EQ(lines.getPercentage(), 0);
    EXPECT_FLOAT_EQ(lines.getButtonShare(), 0.05f);
    EXPECT_FLOAT_EQ(speed.getPercentage(), 0);
    EXPECT_EQ(textOf("Label_MM_FactorySelected_OutsourcedInv1"), "");
    EXPECT_FALSE(shown("Label_MM_CarSelector_WearWarning"));
    // Make changes then writes nothing but still refills the page.
    const size_t before = mm().districtFactoriesAsked.size();
    press("Button_MM_MakeChanges");
    EXPECT_EQ(mm().districtFactoriesAsked.size(), before + 1);
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "0");
    EXPECT_TRUE(calls().empty());
}

TEST_F(MegaManagerFixture, MakeChangesSpreadsTheLinesOverTheDistrictAndWritesEachFactoryOnItsOwn) {
    districtOfThree(mm());
    enterMega();
    calls();
    w<gui::ComboBox>("Combo_MM_SelectCountry").selectItem(2);  // Norland
    w<gui::ScrollBar>("HScrollBar_MM_ProductionSpeed").setPercentage(0.5f);
    w<gui::ScrollBar>("HScrollBar_MM_AssignLines").setPercentage(3.0f / 7.0f);
    // Three of the 7 lines go 2, 0 and 1, one a factory a pass. A line builds
    // 1.01^51 x 1.5 x 25 x 5 + 600 div 76 + 102 = 420.116 at full speed: at half speed
    // (0.5 x 420.116 + 1) x 2 = 422 and x 1 = 211.
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "633");
    EXPECT_EQ(textOf("Label_MM_LinesHeader"), "Lines: 3");
    EXPECT_EQ(textOf("Label_MM_CarSelector_Lines"), "Free lines: 4");
    EXPECT_TRUE(calls().empty());  // moving the bars writes nothing
    const size_t refills = mm().districtFactoriesAsked.size();
    fake->sounds.clear();
    press("Button_MM_MakeChanges");
    // Staff: (0.5 + 0.1) x lines x 72.66 (the year's term for 1950) plus 0.66 for each 20
    // built: 87.19 + 21 x 0.66 = 101 and 43.60 + 10 x 0.66 = 50. Ashford, given no line,
    // stops building the Arrow.
    const char* logged = "log(Production set at one of the district's factories)";
    EXPECT_EQ(calls(), (std::vector<std::string>{"setProduction(10,5,7,101,422,2,0.5)", logged,
                                                 "setProduction(30,6,7,0,0,0,0.5)", logged,
                                                 "setProduction(40,7,7,50,211,1,0.5)", logged}));
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Success", "Success", "Success"}));
    EXPECT_EQ(mm().districtFactoriesAsked.size(), refills + 1);  // the page is refilled
    // Ashford's factory refuses its share: the other two are written and logged, the refusal
    // is told and the page shows what was stored.
    mm().refusingFactories = {6};
    w<gui::ScrollBar>("HScrollBar_MM_ProductionSpeed").setPercentage(0.5f);
    w<gui::ScrollBar>("HScrollBar_MM_AssignLines").setPercentage(3.0f / 7.0f);
    fake->sounds.clear();
    press("Button_MM_MakeChanges");
    EXPECT_EQ(calls(), (std::vector<std::string>{"setProduction(10,5,7,101,422,2,0.5)", logged,
                                                 "setProduction(30,6,7,0,0,0,0.5)",
                                                 "setProduction(40,7,7,50,211,1,0.5)", logged}));
    EXPECT_EQ(errorShown(), "The production could not be stored for every factory.");
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Success", "Success", "Error"}));
    EXPECT_EQ(mm().districtFactoriesAsked.size(), refills + 2);
}

TEST_F(MegaManagerFixture, ATypedAmountMovesTheDistrictsBarsUntilItIsBuilt) {
    districtOfThree(mm());
    enterMega();
    calls();
    w<gui::ComboBox>("Combo_MM_SelectCountry").selectItem(2);
    auto& lines = w<gui::ScrollBar>("HScrollBar_MM_AssignLines");
    auto& speed = w<gui::ScrollBar>("HScrollBar_MM_ProductionSpeed");
    auto apply = [&](const char* typed) {
        w("Win_Design_Error").hide();
        setBox("TextBox_MM_Production_Amount", typed);
        press("Button_MM_Production_AmountApply");
    };
    // 633 is three lines at half speed (422 + 211): two lines make at most 2 x 316 = 632.
    apply("633");
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "633");
    EXPECT_EQ(textOf("Label_MM_LinesHeader"), "Lines: 3");
    EXPECT_NEAR(speed.getPercentage(), 0.5f, 0.0001f);
    EXPECT_EQ(screen->sheet()->getKeyboardListener(), &w("TextBox_MM_Production_Amount"));
    // Above the most: every line at full speed, (420.116 + 1) x 2 + (420.116 + 1) x 5 = 842 + 2105.
    apply("999999");
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "2947");
    EXPECT_EQ(textOf("Label_MM_LinesHeader"), "Lines: 7");
    EXPECT_FLOAT_EQ(lines.getPercentage(), 1);
    EXPECT_FLOAT_EQ(speed.getPercentage(), 1);
    // Nothing typed is nothing built.
    apply("");
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "0");
    EXPECT_FLOAT_EQ(lines.getPercentage(), 0);
    EXPECT_FLOAT_EQ(speed.getPercentage(), 0);
    // The leading digits are the amount.
    apply("633 a month");
    EXPECT_EQ(textOf("TextBox_MM_Production_Amount"), "633");
    EXPECT_EQ(errorShown(), "");
    EXPECT_TRUE(calls().empty());  // fitting the bars writes nothing
}

// The save's side of the district's factory page: its factories' vehicles, and each
// factory's share written on its own, a refusing factory's told as not stored.
TEST_F(OfficeFixture, ADistrictsProductionIsWrittenFactoryByFactory) {
    enterOffice(false);
    office::GameMegaManagerData mega(*gd);
    const int city = gd->getHQIDFromCompanyID(0);
    const int factory = mega.factoryId(city);
    ASSERT_GT(factory, 0);
    const int other = static_cast<int>(gd->readInt64("SELECT MIN(City_ID) FROM CitiesInfo WHERE City_ID != " +
                                                     std::to_string(city)));
    gd->run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType, Status, Completion_Time, "
            "Chassis_ID, Engine_ID, Gearbox_ID, unitcost, manureq, RebadgeBuyFromCompID) VALUES (631, 0, 'Cab', "
            "'Base', 1902, 'Van', 1, 0, 0, 0, 0, 1000, 40, -1)",
            {});
    std::vector<int> listed;
    for (const FactoryModCarItem& c : mega.districtFactoryCars({{factory, city}}, {})) listed.push_back(c.carId);
    EXPECT_NE(std::find(listed.begin(), listed.end(), 631), listed.end());
    EXPECT_TRUE(mega.districtFactoryCars({}, {}).empty());
    // A factory whose rows the save refuses.
    gd->run("CREATE TEMP TRIGGER refuse BEFORE INSERT ON CarManufactor WHEN NEW.Factory_ID = 4242 BEGIN "
            "SELECT RAISE(ABORT, 'refused'); END",
            {});
    FactoryModCarItem cab;
    cab.carId = 631, cab.unitCost = 1000, cab.manufacturingRequirement = 40;
    auto rows = [&] { return gd->readInt64("SELECT COUNT(*) FROM CarManufactor WHERE Car_ID = 631"); };
    EXPECT_FALSE(mega.setProduction(other, 4242, cab, 20, 150, 1, 0.5f));
    EXPECT_EQ(rows(), 0);
    // The new line as the window writes it: the player's, with the entry's parts and requirement,
    // no staff yet, nothing built this month, no wages, and the factory's restoring morale (the
    // automatic wages, which would set a wage at once, are off).
    cab.chassisId = 5, cab.engineId = 6, cab.gearboxId = 7;
    gd->autoWage = false;
    gd->run("UPDATE FactoryInfo SET RestoreMoral = 85 WHERE Factory_ID = " + std::to_string(factory), {});
    ASSERT_TRUE(mega.setProduction(city, factory, cab, 40, 300, 1, 0.5f));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(value("SELECT Company_ID || '/' || City_ID || '/' || Factory_ID || '/' || Car_ID || '/' || Chassis_ID || '/' "
                    "|| Engine_ID || '/' || Gearbox_ID || '/' || Manu_Req || '/' || Current_Employees || '/' || "
                    "Max_Employees || '/' || CurrentMonth_Build || '/' || MaxMonth_Build || '/' || Last_YearBuild || '/' "
                    "|| Last_MonthBuild || '/' || Unit_Cost || '/' || Wages || '/' || Moral || '/' || Reserve || '/' || "
                    "Lines || '/' || Speed FROM CarManufactor WHERE Car_ID = 631"),
              "0/" + std::to_string(city) + "/" + std::to_string(factory) + "/631/5/6/7/40/0/40/0/300/0/0/1000/0/85/0/1/0.5");
    const office::LineUse use = mega.lineUse(631, city);
    EXPECT_EQ(use.own, 1);
    EXPECT_EQ(use.target, 300);
    // A share without lines takes the vehicle out of the factory.
    ASSERT_TRUE(mega.setProduction(city, factory, cab, 0, 0, 0, 0.5f));
    EXPECT_EQ(rows(), 0);
}

// Bought-in parts on the save: a chassis, engine or gearbox bought from another company (kinds
// 1 to 3) is bought in, an own one is not; a vehicle (kind 4) or any other kind is never asked.
// The marketing lock of one city and of all: clearing the lock of all clears every city's.
TEST_F(OfficeFixture, BoughtInPartsAndTheMarketingLocksOnTheSave) {
    enterOffice(false);
    auto run = [&](const std::string& sql) { gd->run(sql, {}); };
    office::GameMegaManagerData mega(*gd);
    run("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, RebadgeBuyFromCompID) VALUES (851, 0, 'Bought', 3), "
        "(852, 0, 'Own', -1)");
    run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, RebadgeBuyFromCompID) VALUES (851, 0, 'Bought', 3), "
        "(852, 0, 'Own', -1)");
    run("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, RebadgeBuyFromCompID) VALUES (851, 0, 'Bought', 3), "
        "(852, 0, 'Own', -1)");
    run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, RebadgeBuyFromCompID) VALUES (851, 0, 'Bought', 3)");
    const struct {
        int kind, id;
        bool boughtIn;
    } parts[] = {{1, 851, true}, {1, 852, false}, {2, 851, true}, {2, 852, false}, {3, 851, true},
                 {3, 852, false},
                 // The adapter's own guard, not the data layer's answer for a vehicle: the manager asks only
                 // about kinds 1 to 3, so a bought-in vehicle (kind 4) is never reported as bought in here.
                 {4, 851, false}, {0, 851, false}};
    for (const auto& p : parts) EXPECT_EQ(mega.boughtIn(p.kind, p.id), p.boughtIn) << p.kind << " " << p.id;

    run("DELETE FROM Marketing");
    run("INSERT INTO Marketing (IndexID, CompanyID, City, Lock) VALUES (1, 0, 1, 0), (2, 0, 2, 0), (3, 3, 1, 0)");
    const struct {
        int city;
        bool lock, all;
        const char* locks;  // the player's cities 1 and 2, the rival's city 1, the lock of all and its GameInfo key
    } steps[] = {
        {1, true, false, "1 0 0 0 0"},
        {1, false, false, "0 0 0 0 0"},
        {2, true, false, "0 1 0 0 0"},
        {1, true, true, "1 1 0 1 1"},
        {1, false, true, "0 0 0 0 0"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.city) + " " + std::to_string(s.lock) + " " + std::to_string(s.all));
        EXPECT_TRUE(mega.setMarketingLock(s.city, s.lock, s.all));
        EXPECT_EQ(value("SELECT GROUP_CONCAT(Lock, ' ') FROM (SELECT Lock FROM Marketing ORDER BY IndexID)") + " " +
                      (mega.lockAllMarketing() ? "1" : "0") + " " +
                      value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'LockMarketing'"),
                  s.locks);
        EXPECT_EQ(mega.marketingLock(1), s.locks[0] == '1');
    }
}

// The manager's city lists on the save are the player's factories and branches alone, by country
// and then name, whatever a rival has; its log line is an action of the plain kind, not one the
// history timeline shows.
TEST_F(OfficeFixture, TheManagersCitiesAreThePlayersAndItsLogLinesArePlainActions) {
    enterOffice(false);
    auto run = [&](const std::string& sql) { gd->run(sql, {}); };
    office::GameMegaManagerData mega(*gd);
    // The player: factories in Oakton (its head office) and N'Djamena, branches in Oakton and Pine.
    // Rival 1: a factory in Pine and a branch in N'Djamena.
    run("DELETE FROM FactoryInfo");
    run("DELETE FROM BranchInfo");
    run("INSERT INTO FactoryInfo (Company_ID, City_ID, FactoryName) VALUES (0, 2, 'HQ'), (0, 1, 'South'), (1, 3, 'Rival')");
    run("INSERT INTO BranchInfo (Company_ID, City_ID) VALUES (0, 2), (0, 3), (1, 1)");
    auto listed = [](const std::vector<office::MegaCity>& cities) {
        std::string s;
        for (const office::MegaCity& c : cities)
            s += (s.empty() ? "" : ", ") + std::to_string(c.id) + " " + c.name + " " + c.country;
        return s;
    };
    EXPECT_EQ(listed(mega.factoryCities()), "1 N'Djamena Chad, 2 Oakton Westland");
    EXPECT_EQ(listed(mega.branchCities()), "2 Oakton Westland, 3 Pine Westland");
    mega.logAction("Lines set");
    EXPECT_EQ(value("SELECT Important || '|' || RecentReport || '|' || HistoricalReport || '|' || Picture FROM "
                    "PlayerActions ORDER BY rowid DESC LIMIT 1"),
              "0|Lines set||whiteCheck.png");
}

// A district's list that has shrunk below the page shown, its picked vehicle gone, shows
// its last page again, never a page past its count with no rows.
TEST_F(MegaManagerFixture, AShrunkDistrictListStaysWithinItsPages) {
    for (int i = 1; i <= 45; ++i) mm().factoryCars.push_back(car(i, "Model" + std::to_string(i)));
    mm().district.factories = {{5, 10}};
    enterMega();
    press("Button_MM_RightArrow");  // Brenton's list
    w<gui::ComboBox>("Combo_MM_SelectCountry").selectItem(2);
    press("Button_MMFactory_PageRight");
    ASSERT_EQ(textOf("Label_MMFactory_Page"), "Page 2 of 2");
    select("List_MM_CarSelection", 1);  // Model41
    mm().factoryCars.resize(10);
    press("Button_MM_MODFactory");
    EXPECT_EQ(textOf("Label_MMFactory_Page"), "Page 1 of 1");
    EXPECT_EQ(w<gui::List>("List_MM_CarSelection").getNumberOfItems(), 11u);
}

TEST_F(MegaManagerFixture, TheDistrictListReturnsToTheVehiclePickedLastOnItsPage) {
    for (int i = 1; i <= 45; ++i) mm().factoryCars.push_back(car(i, "Model" + std::to_string(i)));
    mm().district.factories = {{5, 10}};
    enterMega();
    press("Button_MM_RightArrow");  // Brenton's list
    auto& list = w<gui::List>("List_MM_CarSelection");
    auto& country = w<gui::ComboBox>("Combo_MM_SelectCountry");
    struct Case {
        int page, row;  // picked in the city's list
        const char* districtPage;
        int districtRow;
        const char* vehicle;
    } cases[] = {
        {1, 40, "Page 1 of 2", 40, "1929 Velt Model40"},  // position 39
        {2, 1, "Page 2 of 2", 1, "1929 Velt Model41"},    // position 40
    };
    for (const Case& c : cases) {
        country.selectItem(0);  // back to Brenton, page 1
        if (c.page == 2) press("Button_MMFactory_PageRight");
        list.selectItem(c.row);
        country.selectItem(2);
        EXPECT_EQ(textOf("Label_MMFactory_Page"), c.districtPage) << c.vehicle;
        EXPECT_EQ(list.getSelection().front()->getIndex(), c.districtRow) << c.vehicle;
        EXPECT_EQ(textOf("Label_MM_CarSelector_SelectedVehicle"), c.vehicle);
        // Scrolled so that the pick shows.
        const float top = list.getItem(c.districtRow)->getPosition().y - list.getScrollOffset().y;
        EXPECT_GE(top, 0) << c.vehicle;
        EXPECT_LE(top + list.getItem(c.districtRow)->getHeight(), list.getClientRect().height + 0.01f) << c.vehicle;
    }
}

// A factory city picked while its list shows nothing leaves no vehicle to apply: the one picked
// in the district before a marque filter emptied the list is not written into this factory
// with the bars the district left.
TEST_F(MegaManagerFixture, AFactoryPickedWithNothingListedWritesNoVehicleOfThePlaceBefore) {
    mm().factoryCars = {car(7, "Arrow")};  // marque Velt
    mm().district.factories = {{5, 10}};
    mm().cityUse[{7, 10}] = lineUse(3, 5, 0.5f, 600);
    enterMega();
    w<gui::ComboBox>("Combo_MM_SelectCountry").selectItem(2);  // Norland: the Arrow picked
    ASSERT_EQ(textOf("Label_MM_CarSelector_SelectedVehicle"), "1929 Velt Arrow");
    w<gui::ComboBox>("Combo_FactoryMod_CarSelection_MarqueFilter").selectItem(2);  // Zephyr: nothing
    w<gui::ComboBox>("Combo_MM_SelectFactory").selectItem(1);  // Brenton, a working factory
    ASSERT_EQ(textOf("Label_MM_City"), "Brenton, Norland");
    EXPECT_EQ(w<gui::List>("List_MM_CarSelection").getNumberOfItems(), 1u);  // the header alone
    EXPECT_FALSE(shown("Panel_MM_Production"));
    calls();
    fake->sounds.clear();
    press("Button_MM_MakeChanges");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
}

// The quality ratio R = QualityVAL / manureq is held within 0.33..1.67: the worked set-up
// (P = 1.01^51 = 1.6592865 by the fast power, N = 7, K = 102, T = 5, 4 lines at 0.5) builds
// 250 R P + 222 at the lines bar and 250 P + 14 R + 208 on applying.
TEST(MegaManagerFigures, TheQualityRatioIsHeldWithinItsRange) {
    const struct {
        int quality;
        std::int64_t lines, apply;
    } rows[] = {
        {68, 914, 646},  // 1.7 is held at 1.67: 692.75 + 222; 414.82 + 23.38 + 208
        {66, 906, 645},  // 1.65 itself: 684.46 + 222; 414.82 + 23.1 + 208
        {14, 367, 627},  // 0.35 itself: 145.19 + 222; 414.82 + 4.9 + 208
        {13, 358, 627},  // 0.325 is raised to 0.33: 136.89 + 222; 414.82 + 4.62 + 208
        {12, 358, 627},  // 0.3 is raised to 0.33
    };
    for (const auto& r : rows) {
        const LineSetUp s = workedSetUp(r.quality);
        EXPECT_EQ(office::monthlyBuild(s, BuildPlace::LinesSlider), r.lines) << r.quality;
        EXPECT_EQ(office::monthlyBuild(s, BuildPlace::Apply), r.apply) << r.quality;
    }
    // A negative requirement: the lines bar divides all the same (60 / -40 = -1.5, raised to 0.33:
    // 136.89 + 222), while applying takes R = 1 (414.82 + 14 + 208).
    LineSetUp negative = workedSetUp(60);
    negative.manureq = -40;
    EXPECT_EQ(office::monthlyBuild(negative, BuildPlace::LinesSlider), 358);
    EXPECT_EQ(office::monthlyBuild(negative, BuildPlace::Apply), 636);
}

// The warning while the bars move: the worked set-up with R = 1 makes (0.5 x 316.41 + 1) x 4 =
// 636.82 a month on four lines, times the wear factor w (1 above a ratio of 0.75, at least
// 0.25) and the government's factor (1 at 1 or more, 0.5 at 0, 0 below).
TEST(MegaManagerFigures, TheWearWarningWeighsConditionAndGovernment) {
    const LineSetUp base = workedSetUp(40);
    const struct {
        const char* what;
        int lines, overall, maxOverall, government;
        bool war;
        int morale, word;
        std::int64_t amount;
        float speed = 0.5f;
    } rows[] = {
        {"ratio 0.76, government 1, morale 75", 4, 76, 100, 1, false, 75, 0, 636},
        {"ratio 0.75 is its own factor; morale 74", 4, 75, 100, 1, false, 74, 10995, 477},
        {"ratio 0.74 under a government", 4, 74, 100, 1, false, 80, 14953, 471},
        {"ratio 0.76 without a government", 4, 76, 100, 0, false, 80, 14952, 318},
        {"ratio 0.76 without a government, war contract", 4, 76, 100, 0, true, 80, 0, 318},
        {"ratio 0.75 without a government", 4, 75, 100, 0, false, 80, 14951, 238},
        {"ratio 0.26 is its own factor", 4, 26, 100, 1, false, 80, 14953, 165},
        {"ratio 0.24 counts 0.25", 4, 24, 100, 1, false, 80, 14953, 159},
        {"no maximum counts 0.25", 4, 50, 0, 1, false, 80, 14953, 159},
        {"a hostile government makes nothing", 4, 76, 100, -1, false, 60, 0, 0},
        {"no lines", 0, 76, 100, 1, false, 60, 0, 0},
        // One line: 159.205 a month, 0.74 of it 117.81.
        {"one line, ratio 0.74 under a government", 1, 74, 100, 1, false, 80, 14953, 117},
        // At speed 0 each line makes one vehicle: an estimate of 1 still warns.
        {"speed 0 on one line, morale 74", 1, 76, 100, 1, false, 74, 10995, 1, 0.0f},
    };
    for (const auto& r : rows) {
        LineSetUp s = base;
        s.speed = r.speed;
        const office::WearEstimate e = office::wearEstimate(s, r.lines, r.overall, r.maxOverall, r.government, r.war, r.morale);
        EXPECT_EQ(e.amount, r.amount) << r.what;
        EXPECT_EQ(e.word, r.word) << r.what;
    }
}

// Each bound of the city ratings at the first value the window can hold on each side of it
// (single precision; the bounds of the growths, the manufacturing growth and the resources that
// single precision cannot hold lie just below or above them).
TEST(MegaManagerFigures, EveryCityRatingBoundAtItsFirstValueOnEachSide) {
    auto up = [](float v) { return std::nextafter(v, 1000.0f); };
    auto down = [](float v) { return std::nextafter(v, 0.0f); };
    // The growth sum is passed as two growths: v - 1 and 1 (both exact).
    auto growth = [](float v) { return office::growthStars(static_cast<double>(v) - 1.0, 1.0); };
    const struct {
        std::string got;
        const char* picture;
    } rows[] = {
        {growth(2.1f), "4hstars.dds"},       {growth(up(2.1f)), "5stars.dds"},
        {growth(2.09f), "4stars.dds"},       {growth(up(2.09f)), "4hstars.dds"},
        {growth(2.08f), "3hstars.dds"},      {growth(up(2.08f)), "4stars.dds"},
        {growth(2.07f), "3stars.dds"},       {growth(up(2.07f)), "3hstars.dds"},
        {growth(2.06f), "2hstars.dds"},      {growth(up(2.06f)), "3stars.dds"},
        {growth(2.045f), "2hstars.dds"},     {growth(down(2.045f)), "2stars.dds"},
        {growth(2.03f), "1hstars.dds"},      {growth(up(2.03f)), "2stars.dds"},
        {growth(2.015f), "1hstars.dds"},     {growth(down(2.015f)), "1stars.dds"},
        {growth(2.01f), "hstars.dds"},       {growth(up(2.01f)), "1stars.dds"},
        {office::levelStars(up(80)), "5stars.dds"},    {office::levelStars(70), "4stars.dds"},
        {office::levelStars(up(70)), "4hstars.dds"},   {office::levelStars(60), "3hstars.dds"},
        {office::levelStars(up(60)), "4stars.dds"},    {office::levelStars(50), "3stars.dds"},
        {office::levelStars(up(50)), "3hstars.dds"},   {office::levelStars(40), "2hstars.dds"},
        {office::levelStars(up(40)), "3stars.dds"},    {office::levelStars(down(30)), "2stars.dds"},
        {office::levelStars(20), "2stars.dds"},        {office::levelStars(down(20)), "1hstars.dds"},
        {office::levelStars(10), "1hstars.dds"},       {office::levelStars(down(10)), "1stars.dds"},
        {office::levelStars(up(5)), "1stars.dds"},
        {office::manuGrowthStars(1.04f), "4hstars.dds"},     {office::manuGrowthStars(up(1.04f)), "5stars.dds"},
        {office::manuGrowthStars(1.03f), "4stars.dds"},      {office::manuGrowthStars(up(1.03f)), "4hstars.dds"},
        {office::manuGrowthStars(1.02f), "3hstars.dds"},     {office::manuGrowthStars(up(1.02f)), "4stars.dds"},
        {office::manuGrowthStars(1.015f), "3stars.dds"},     {office::manuGrowthStars(up(1.015f)), "3hstars.dds"},
        {office::manuGrowthStars(down(1.011f)), "2hstars.dds"},
        {office::manuGrowthStars(1.007f), "2stars.dds"},     {office::manuGrowthStars(up(1.007f)), "2hstars.dds"},
        {office::manuGrowthStars(up(1.004f)), "2stars.dds"},
        {office::manuGrowthStars(down(1.0015f)), "1stars.dds"},
        {office::resourceStars(1.75f, false), "4hstars.dds"}, {office::resourceStars(up(1.75f), false), "5stars.dds"},
        {office::resourceStars(up(1.65f), false), "4hstars.dds"},
        {office::resourceStars(1.5f, false), "3hstars.dds"},  {office::resourceStars(up(1.5f), false), "4stars.dds"},
        {office::resourceStars(1.25f, false), "3stars.dds"},  {office::resourceStars(up(1.25f), false), "3hstars.dds"},
        {office::resourceStars(down(1.1f), false), "2hstars.dds"},
        {office::resourceStars(up(0.9f), false), "2hstars.dds"},
        {office::resourceStars(0.8f, false), "2stars.dds"},   {office::resourceStars(down(0.8f), false), "1hstars.dds"},
        {office::resourceStars(0.7f, false), "1stars.dds"},   {office::resourceStars(up(0.7f), false), "1hstars.dds"},
        {office::resourceStars(0.55f, false), "1stars.dds"},  {office::resourceStars(down(0.55f), false), "hstars.dds"},
        // Fuel the other way round: cheaper fuel, more stars.
        {office::resourceStars(1.5f, true), "2stars.dds"},    {office::resourceStars(up(1.5f), true), "1hstars.dds"},
    };
    for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rows[i].got, rows[i].picture) << "row " << i;
}
