// The advanced start windows through the widget tree: each window lists what the
// company may use this year, refuses an incomplete choice naming the component, hands
// the picked rows and the name to its designer, and rates a pick against its table.
#include <algorithm>
#include <cmath>
#include <functional>

#include "StudioFixture.h"
#include "os/Portability.h"
#include "core/TextFitting.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/GUIManager.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/Window.h"
#include "screens/studio/DesignerHandOff.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/StartWindows.h"

using namespace studio;

namespace {

class FakeDesigners : public ComponentDesigners {
public:
    std::vector<EngineStart> engines;
    std::vector<ChassisStart> chassis;
    std::vector<GearboxStart> gearboxes;
    void startEngine(const EngineStart& s) override { engines.push_back(s); }
    void startChassis(const ChassisStart& s) override { chassis.push_back(s); }
    void startGearbox(const GearboxStart& s) override { gearboxes.push_back(s); }
    int chassisEstimates = 0, engineEstimates = 0, gearboxEstimates = 0, engineLayouts = 0, gearboxTypes = 0;
    void estimateChassisDesign() override { ++chassisEstimates; }
    void estimateEngineDesign() override { ++engineEstimates; }
    void estimateGearboxDesign() override { ++gearboxEstimates; }
    void engineDesignerLayoutPicked() override { ++engineLayouts; }
    void gearboxDesignerTypePicked() override { ++gearboxTypes; }
    bool suppressed = false;
    bool designEventsSuppressed() const override { return suppressed; }
};

std::vector<std::string> texts(const std::vector<gui::ListItem*>& items) {
    std::vector<std::string> out;
    for (gui::ListItem* i : items) out.push_back(i->getText());
    return out;
}

}  // namespace

class StartWindowsTest : public StudioFixture {
protected:
    // A catalogue of a few rows per table, some out of production in 1960, above the
    // company's skill or unlocked by the player; then the studio in that year. A second
    // game of the same year needs a name of its own.
    void enterWithCatalogue(int year = 1960, const std::string& game = "Start") {
        screen.reset();
        ASSERT_TRUE(makeGame(game + std::to_string(year), year, 1));
        for (const char* t : {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents", "LayoutComponents",
                              "CylinderComponents", "FuelComponents", "ValveComponents", "InductionComponents",
                              "GearboxComponents", "GearsComponents", "CarTypes"})
            column(std::string("DELETE FROM ") + t);
        const std::string frame = "INSERT INTO ChassisFrameComponents (Name, Year, Death, SkillReq, playerUnlocked, "
                                  "Picture, About, Frame_STR, Frame_Performance, Frame_Safety, Durability, Weight, "
                                  "Design, Manu, Cost) VALUES ";
        column(frame + "('Light Frame', 1950, 1990, 0, 0, 'light.dds', 'Light.', 0.2, 0.5, 0.875, 1.0, 1.0, 1.0, 1.0, 0.5)");
        column(frame + "('Mid Frame', 1955, 1990, 0, 0, 'mid.dds', 'Middle.', 1.0, 0.75, 0.875, 1.125, 2.75, 1.5, 1.25, 0.5)");
        column(frame + "('Heavy Frame', 1900, 1950, 0, 0, 'heavy.dds', 'Old.', 0.6, 1.5, 0.875, 2.0, 3.0, 2.0, 2.0, 1.5)");
        column(frame + "('Secret Frame', 1950, 1990, 1000, 1, 's.dds', 'Unlocked.', 0.6, 1.0, 0.875, 1.5, 2.0, 1.5, 1.5, 1.0)");
        column(frame + "('Locked Frame', 1950, 1990, 1000, 0, 'l.dds', 'Locked.', 0.6, 1.0, 0.875, 1.5, 2.0, 1.5, 1.5, 1.0)");
        const std::string suspension =
            "INSERT INTO SuspensionComponents (Name, Year, Death, SkillReq, playerUnlocked, Picture, About) VALUES ";
        column(suspension + "('Leaf Spring', 1900, 1990, 0, 0, 'leaf.dds', 'Leaves.')");
        column(suspension + "('Coil Spring', 1950, 1990, 0, 0, 'coil.dds', 'Coils.')");
        column(suspension + "('Air Spring', 1970, 1990, 0, 0, 'air.dds', 'Air.')");
        const std::string drive =
            "INSERT INTO DrivetrainComponents (Name, Year, Death, SkillReq, playerUnlocked, Picture, About) VALUES ";
        column(drive + "('Rear Engine', 1930, 1990, 0, 0, 're.dds', 'Rear.')");
        column(drive + "('Front Engine Rear Drive', 1900, 1990, 0, 0, 'fr.dds', 'Front.')");
        const std::string layout =
            "INSERT INTO LayoutComponents (Name, Year, Death, SkillReq, playerUnlocked, Picture, About, Cost, "
            "Engine_DesignCost, Design, Engine_Finish, Manu, Engine_Reliability, Weight, Engine_Width, Engine_Length, "
            "Engine_LayoutSmooth, Engine_PossibleCyl, Engine_PossibleFuel, Engine_PossibleInduction, "
            "Engine_LayoutValveLimit) VALUES ";
        column(layout + "('Inline', 1900, 1990, 0, 0, 'inline.dds', 'In a row.', 0.5, 0.5, 1, 1, 4.0, 0.5, 1.0, 1.0, "
                        "1.0, 0, 'I4/I6', 'Petrol', 'Natural', 1)");
        column(layout + "('Vee', 1955, 1990, 0, 0, 'vee.dds', 'Two banks.', 1.0, 1.0, 0.25, 0.25, 1.0, 2.0, 0.5, "
                        "0.125, 1.0, 0, 'V8/V6/I4', 'Petrol/Diesel', 'Natural/Turbo', 2)");
        column(layout + "('Rotary', 1970, 1990, 0, 0, 'rot.dds', 'Later.', 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 'I4', "
                        "'Petrol', 'Natural', 1)");
        auto child = [this](const char* table, const char* name, int year, int skill, const char* extra = "") {
            column(std::string("INSERT INTO ") + table + " (Name, Year, Death, SkillReq, playerUnlocked, Picture, About" +
                   (*extra ? ", Valve_Limit" : "") + ") VALUES ('" + name + "', " + std::to_string(year) + ", 1990, " +
                   std::to_string(skill) + ", 0, 'p.dds', 'About " + name + "'" + (*extra ? std::string(", ") + extra : "") +
                   ")");
        };
        for (const char* c : {"I4", "I6", "V6"}) child("CylinderComponents", c, 1900, 0);
        child("CylinderComponents", "V8", 1900, 1000);
        child("FuelComponents", "Petrol", 1900, 0);
        child("FuelComponents", "Diesel", 1920, 0);
        child("InductionComponents", "Natural", 1900, 0);
        child("InductionComponents", "Turbo", 1970, 0);
        child("ValveComponents", "Side Valve", 1900, 0, "1");
        child("ValveComponents", "OHV", 1900, 0, "2");
        child("ValveComponents", "OHC", 1930, 0, "2");
        const std::string gearbox = "INSERT INTO GearboxComponents (Name, Year, Death, SkillReq, playerUnlocked, "
                                    "Picture, About, Gearbox_PossibleGears, GB_Weight, GB_Complexity, GB_Smoothness, "
                                    "GB_Comfort, GB_Fuel, GB_Performance, GB_Costs, GB_DesignCosts) VALUES ";
        column(gearbox + "('Manual', 1900, 1990, 0, 0, 'man.dds', 'By hand.', '3 Speed/4 Speed', 1.0, 1.0, 0.5, 0.5, "
                         "1.0, 1.0, 1.0, 1.0)");
        column(gearbox + "('Automatic', 1940, 1990, 0, 0, 'auto.dds', 'By itself.', '4 Speed', 2.0, 2.0, 1.0, 1.0, "
                         "0.5, 0.5, 3.0, 1.0)");
        column(gearbox + "('Preselector', 1980, 1990, 0, 0, 'pre.dds', 'Later.', '4 Speed', 1.5, 1.5, 0.75, 0.75, "
                         "0.75, 0.75, 2.0, 2.0)");
        for (const char* g : {"3 Speed", "4 Speed"})
            column(std::string("INSERT INTO GearsComponents (Name, Year, Death, SkillReq, playerUnlocked, Picture, "
                               "About) VALUES ('") + g + "', 1900, 1990, 0, 0, 'g.dds', 'Gears.')");
        const std::string type = "INSERT INTO CarTypes (CarType, Rating_Dependability, Rating_Safety, Rating_Fuel, "
                                 "PopularityValue, Year, Death) VALUES ";
        column(type + "('Coupe', 0.9, 0.7, 0.65, 0.5, 1900, 2000)");
        column(type + "('Wagon', 0.8, 0.95, 0.9, 0.5, 1900, 2000)");
        column(type + "('Roadster', 0.2, 0.1, 0.8, 0.5, 1900, 2000)");
        screen = std::make_unique<StudioScreen>(*fake, *gd);
        ASSERT_TRUE(screen->enter());
        screen->setComponentDesigners(&designers);
    }
    void open(const std::string& designButton, const std::string& advance) {
        click("Button_UpperPanel_Design");
        click(designButton);
        click(advance);
    }
    void pickRow(const std::string& list, int index) { w<gui::List>(list).selectItem(index); }
    std::string errorText() { return w<gui::TextUser>("Label_Win_Design_Error").getText(); }

    FakeDesigners designers;
};

// The designers' combos are filled only by a start window. Each kind's combo, picture list
// and designer combo then hold the same names: those on sale in the year and within the
// company's skill or unlocked, by name; the combo shows its prompt, and both combos' drop
// lists are sized for eleven rows in view.
TEST_F(StartWindowsTest, ListsHoldWhatTheCompanyMayUseThisYear) {
    struct Row {
        const char* design;
        const char* advance;
        const char* combo;
        const char* list;
        const char* designerCombo;
        const char* prompt;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {"Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance", "Combo_Design_Start_Chassis_Frame",
         "List_Design_Start_Chassis_Selectors_Frame", "Combo_Design_Chassis_Design_Frame", "Frame",
         {"Light Frame", "Mid Frame", "Secret Frame"}},
        {"Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance", "Combo_Design_Start_Chassis_Drivetrain",
         "List_Design_Start_Chassis_Selectors_DriveTrain", "Combo_Design_Chassis_Design_Drivetrain", "Drivetrain",
         {"Front Engine Rear Drive", "Rear Engine"}},
        {"Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance",
         "Combo_Design_Start_Chassis_Front_Suspension", "List_Design_Start_Chassis_Selectors_FrontSuspension",
         "Combo_Design_Chassis_Design_Front_Suspension", "Front suspension", {"Coil Spring", "Leaf Spring"}},
        {"Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance",
         "Combo_Design_Start_Chassis_Rear_Suspension", "List_Design_Start_Chassis_Selectors_RearSuspension",
         "Combo_Design_Chassis_Design_Rear_Suspension", "Rear suspension", {"Coil Spring", "Leaf Spring"}},
        {"Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance", "Combo_Design_Start_Engine_Layout",
         "List_Design_Start_Engine_Selectors_Layout", "Combo_Design_Engine_Layout_Layout", "Layout", {"Inline", "Vee"}},
        {"Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance", "Combo_Design_Start_Gearbox_Type",
         "List_Design_Start_Gearbox_Selectors_Type", "Combo_Design_GearBox_Specs_Type", "Pick a type",
         {"Automatic", "Manual"}},
    };
    enterWithCatalogue();
    // Until a design starts, the designers' combos hold no rows and show their captions.
    for (const char* c : {"Combo_Design_Chassis_Design_Frame", "Combo_Design_Chassis_Design_Drivetrain",
                          "Combo_Design_Chassis_Design_Front_Suspension", "Combo_Design_Chassis_Design_Rear_Suspension",
                          "Combo_Design_Engine_Layout_Layout", "Combo_Design_Engine_Layout_Cylinders",
                          "Combo_Design_Engine_Performance_FuelType", "Combo_Design_Engine_Performance_ForceIndu",
                          "Combo_Design_Engine_Performance_Valve", "Combo_Design_GearBox_Specs_Type",
                          "Combo_Design_GearBox_Specs_Gears"})
        EXPECT_EQ(w<gui::ComboBox>(c).getNumberOfItems(), 0u) << c;
    for (const auto& [combo, caption] : {std::pair<const char*, int>{"Combo_Design_Chassis_Design_Frame", 942},
                                         {"Combo_Design_Chassis_Design_Rear_Suspension", 948},
                                         {"Combo_Design_Engine_Layout_Layout", 871}})
        EXPECT_EQ(w<gui::TextUser>(combo).getText(), fake->words[caption]) << combo;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.combo);
        open(r.design, r.advance);
        auto& combo = w<gui::ComboBox>(r.combo);
        EXPECT_EQ(texts(combo.getItemList()), r.names);
        EXPECT_EQ(combo.getText(), r.prompt);
        EXPECT_EQ(combo.getSelectedItem(), nullptr);
        EXPECT_EQ(w<gui::List>(r.list).getNumberOfItems(), r.names.size());
        auto& designer = w<gui::ComboBox>(r.designerCombo);
        EXPECT_EQ(texts(designer.getItemList()), r.names);
        for (gui::ComboBox* c : {&combo, &designer}) {
            const gui::VScrollBar* bar = c->getDropDownList()->getVScrollBar();
            EXPECT_TRUE(bar->buttonShareKept()) << c->getName();
            EXPECT_FLOAT_EQ(bar->getButtonShare(), scrollButtonShare(11, static_cast<float>(r.names.size())));
        }
    }
    // The gears' drop list is sized with the types' count before it has rows.
    EXPECT_FLOAT_EQ(
        w<gui::ComboBox>("Combo_Design_Start_Gearbox_Gears").getDropDownList()->getVScrollBar()->getButtonShare(),
        scrollButtonShare(11, 2));
    // The engine's children stay locked until a layout is chosen.
    open("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance");
    EXPECT_FALSE(w("Button_Start_Engine_Cylinder_Button").getEnabled());
    EXPECT_FALSE(w("Combo_Design_Start_Engine_Cylinders").getEnabled());
    EXPECT_EQ(w<gui::Button>("Button_Start_Engine_Fuel_Button").getImageName(), "LockedButton.dds");
    EXPECT_FALSE(w("Win_Design_Engine_DesignPicker").getVisible());
    EXPECT_TRUE(w("Win_Design_Start_Engine").getVisible());
    EXPECT_FALSE(w<gui::TextUser>("TextBox_Design_Start_Engine_Name").getText().empty());
}

// Every choice in the chassis start window ends with the chassis designer's estimate: a
// combo choice once; a list pick twice (the combo choice it makes, then its own); a
// selector button once, and with a choice made it picks the row again: three.
TEST_F(StartWindowsTest, EveryChassisStartChoiceRunsTheDesignersEstimate) {
    enterWithCatalogue();
    const struct {
        const char* what;
        std::function<void()> act;
        int estimates;
    } rows[] = {
        {"selector button, nothing chosen", [&] { click("Button_Start_Chassis_Drivetrain_Button"); }, 1},
        {"combo choice", [&] { w<gui::ComboBox>("Combo_Design_Start_Chassis_Drivetrain").selectItem(1); }, 1},
        {"list pick", [&] { pickRow("List_Design_Start_Chassis_Selectors_Frame", 0); }, 2},
        {"selector button after a choice", [&] { click("Button_Start_Chassis_Frame_Button"); }, 3},
    };
    open("Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        designers.chassisEstimates = 0;
        r.act();
        EXPECT_EQ(designers.chassisEstimates, r.estimates);
    }
}

// A choice in a designer's own combo or add-on box reaches its family's handler and does
// the designer's part only: the chassis and the engine's child combos re-run the estimate,
// the engine layout and the gearbox type refill what hangs on them, the gearbox's gears and
// add-ons re-run its estimate; the start window keeps its choices and texts. While code sets
// the designs, the engine designer's combos do nothing.
TEST_F(StartWindowsTest, ADesignerChoiceLeavesTheStartWindowAsItWas) {
    enterWithCatalogue();
    open("Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance");
    pickRow("List_Design_Start_Chassis_Selectors_Frame", 0);
    open("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance");
    pickRow("List_Design_Start_Engine_Selectors_Layout", 1);
    pickRow("List_Design_Start_Engine_Selectors_Cylinders", 1);
    open("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance");
    pickRow("List_Design_Start_Gearbox_Selectors_Type", 1);
    // What the start windows show, and the designers' combos given rows to choose.
    const char* const startWidgets[] = {
        "Combo_Design_Start_Chassis_Frame", "Combo_Design_Start_Chassis_Drivetrain",
        "Label_Design_Start_Chassis_About", "Label_Start_Chassis_About_SelectorHeader",
        "Combo_Design_Start_Engine_Layout", "Combo_Design_Start_Engine_Cylinders", "Label_Design_Start_Engine_About",
        "Label_Start_Engine_About_SelectorHeader", "Combo_Design_Start_Gearbox_Type",
        "Combo_Design_Start_Gearbox_Gears", "Label_Design_Start_Gearbox_About"};
    auto shown = [&] {
        std::vector<std::string> out;
        for (const char* n : startWidgets) out.push_back(w<gui::TextUser>(n).getText());
        return out;
    };
    for (const char* c : {"Combo_Design_Engine_Performance_FuelType", "Combo_Design_GearBox_Specs_Gears"}) {
        w<gui::ComboBox>(c).clearItems();
        for (const char* item : {"A", "B"}) w<gui::ComboBox>(c).createTextItem(item, "Normal.12", gui::ColourValue::Black);
    }
    const std::vector<std::string> before = shown();
    ASSERT_FALSE(before[0].empty());
    struct Row {
        const char* widget;
        int FakeDesigners::*count;
    };
    const Row rows[] = {
        {"Combo_Design_Chassis_Design_Frame", &FakeDesigners::chassisEstimates},
        {"Combo_Design_Chassis_Design_Rear_Suspension", &FakeDesigners::chassisEstimates},
        {"Combo_Design_Engine_Layout_Layout", &FakeDesigners::engineLayouts},
        {"Combo_Design_Engine_Performance_FuelType", &FakeDesigners::engineEstimates},
        {"Combo_Design_GearBox_Specs_Type", &FakeDesigners::gearboxTypes},
        {"Combo_Design_GearBox_Specs_Gears", &FakeDesigners::gearboxEstimates},
        {"CheckBox_GearBox_Specs_Overdrive", &FakeDesigners::gearboxEstimates},
    };
    for (bool suppressed : {false, true}) {
        designers.suppressed = suppressed;
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.widget) + (suppressed ? " while code sets the designs" : ""));
            designers.chassisEstimates = designers.engineEstimates = designers.gearboxEstimates = 0;
            designers.engineLayouts = designers.gearboxTypes = 0;
            if (auto* box = dynamic_cast<gui::CheckBox*>(&w(r.widget)))
                box->setChecked(!box->getChecked());
            else
                w<gui::ComboBox>(r.widget).selectItem(w<gui::ComboBox>(r.widget).getSelectedItem() &&
                                                              w<gui::ComboBox>(r.widget).getSelectedItem()->getIndex() == 1
                                                          ? 0
                                                          : 1);
            const bool engine = std::string(r.widget).find("_Engine_") != std::string::npos;
            EXPECT_EQ(designers.*r.count, suppressed && engine ? 0 : 1);
            const int all = designers.chassisEstimates + designers.engineEstimates + designers.gearboxEstimates +
                            designers.engineLayouts + designers.gearboxTypes;
            EXPECT_EQ(all, designers.*r.count) << "nothing else runs";
            EXPECT_EQ(shown(), before);
        }
    }
}

// A pick fits its panel's ratings label; the drivetrain's and the suspensions' year
// labels are fitted with it, the frame's with its whole window.
TEST_F(StartWindowsTest, TheChassisPanelsFitTheirRatingsAndYearLabels) {
    enterWithCatalogue();
    open("Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance");
    const struct {
        const char* button;
        const char* list;
        const char* panel;
        int yearFits;
    } rows[] = {
        {"Button_Start_Chassis_Frame_Button", "List_Design_Start_Chassis_Selectors_Frame", "FrameRatings", 0},
        {"Button_Start_Chassis_Drivetrain_Button", "List_Design_Start_Chassis_Selectors_DriveTrain", "DTRatings", 1},
        {"Button_Start_Chassis_FrontSuspension_Button", "List_Design_Start_Chassis_Selectors_FrontSuspension",
         "FSRatings", 1},
        {"Button_Start_Chassis_RearSuspension_Button", "List_Design_Start_Chassis_Selectors_RearSuspension",
         "RSRatings", 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.panel);
        click(r.button);
        fake->fits.clear();
        pickRow(r.list, 0);
        const std::string info = std::string("Label_Start_Chassis_") + r.panel + "_Info_";
        EXPECT_EQ(fake->fits[info + "Ratings"], 1);
        EXPECT_EQ(fake->fits[info + "YearVAL"], r.yearFits);
    }
}

// While code sets the designers' widgets the engine start window ignores its events: a
// layout picked then unlocks nothing and fills no child.
TEST_F(StartWindowsTest, TheEngineStartWindowIgnoresEventsWhileDesignsAreSetByCode) {
    enterWithCatalogue();
    open("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance");
    designers.suppressed = true;
    pickRow("List_Design_Start_Engine_Selectors_Layout", 0);
    EXPECT_TRUE(w("Image_Design_Start_Engine_Component").getVisible());
    EXPECT_FALSE(w("Button_Start_Engine_Cylinder_Button").getEnabled());
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Start_Engine_Cylinders").getNumberOfItems(), 0u);
    designers.suppressed = false;
    click("Button_Start_Engine_Layout_Button");
    pickRow("List_Design_Start_Engine_Selectors_Layout", 1);
    pickRow("List_Design_Start_Engine_Selectors_Layout", 0);
    EXPECT_FALSE(w("Image_Design_Start_Engine_Component").getVisible());
    EXPECT_TRUE(w("Button_Start_Engine_Cylinder_Button").getEnabled());
}

// The engine panels: each pick fits its ratings label, and the year label of the
// cylinders, the fuel and the induction; the layout's year is not fitted, the valves have
// none. A layout pick fits the whole window.
TEST_F(StartWindowsTest, TheEnginePanelsFitTheirRatingsAndYearLabels) {
    enterWithCatalogue();
    open("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance");
    fake->fits.clear();
    pickRow("List_Design_Start_Engine_Selectors_Layout", 0);
    EXPECT_EQ(fake->fits["Label_Start_Engine_LayoutRatings_Info_Ratings"], 1);
    EXPECT_EQ(fake->fits["Label_Start_Engine_LayoutRatings_Info_YearVAL"], 0);
    EXPECT_GE(fake->fits["Win_Design_Start_Engine"], 1);
    const struct {
        const char* button;
        const char* list;
        const char* panel;
        int yearFits;
    } rows[] = {
        {"Button_Start_Engine_Cylinder_Button", "List_Design_Start_Engine_Selectors_Cylinders", "CylinderRatings", 1},
        {"Button_Start_Engine_Fuel_Button", "List_Design_Start_Engine_Selectors_Fuel", "FuelRatings", 1},
        {"Button_Start_Engine_Valves_Button", "List_Design_Start_Engine_Selectors_Valve", "ValveRatings", 0},
        {"Button_Start_Engine_Induction_Button", "List_Design_Start_Engine_Selectors_Induction", "InductionRatings",
         1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.panel);
        click(r.button);
        ASSERT_GT(w<gui::List>(r.list).getNumberOfItems(), 0u);
        fake->fits.clear();
        pickRow(r.list, 0);
        const std::string info = std::string("Label_Start_Engine_") + r.panel + "_Info_";
        EXPECT_EQ(fake->fits[info + "Ratings"], 1);
        EXPECT_EQ(fake->fits[info + "YearVAL"], r.yearFits);
    }
}

// A layout picked from its list fills the children with what it allows (out of
// production or above the skill left out); a second layout clears every child choice.
TEST_F(StartWindowsTest, LayoutDecidesTheEngineChildren) {
    enterWithCatalogue();
    open("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance");
    pickRow("List_Design_Start_Engine_Selectors_Layout", 1);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Start_Engine_Layout").getText(), "Vee");
    EXPECT_EQ(texts(w<gui::ComboBox>("Combo_Design_Start_Engine_Cylinders").getItemList()),
              (std::vector<std::string>{"V6", "I4"}));
    EXPECT_EQ(texts(w<gui::ComboBox>("Combo_Design_Start_Engine_Fuel").getItemList()),
              (std::vector<std::string>{"Petrol", "Diesel"}));
    EXPECT_EQ(texts(w<gui::ComboBox>("Combo_Design_Start_Engine_Induction").getItemList()),
              (std::vector<std::string>{"Natural"}));
    EXPECT_EQ(texts(w<gui::ComboBox>("Combo_Design_Start_Engine_Valve").getItemList()),
              (std::vector<std::string>{"OHC", "OHV"}));
    EXPECT_EQ(w<gui::List>("List_Design_Start_Engine_Selectors_Valve").getNumberOfItems(), 2u);
    EXPECT_TRUE(w("Button_Start_Engine_Valves_Button").getEnabled());
    EXPECT_EQ(w<gui::TextUser>("Button_Start_Engine_Valves_Button").getText(), "Valve train");
    EXPECT_EQ(w<gui::Button>("Button_Start_Engine_Layout_Button").getImageName(), "button_vee.dds");
    EXPECT_EQ(w<gui::TextUser>("Label_Start_Engine_About_SelectorHeader").getText(), "About Vee");

    pickRow("List_Design_Start_Engine_Selectors_Cylinders", 0);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Start_Engine_Cylinders").getText(), "V6");
    EXPECT_EQ(w<gui::TextUser>("Label_Design_Start_Engine_About").getText(), "About V6");
    pickRow("List_Design_Start_Engine_Selectors_Layout", 0);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Start_Engine_Cylinders").getText(), "Cylinders");
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Start_Engine_Cylinders").getSelectedItem(), nullptr);
}

// An incomplete choice is refused with the kind's word and hands nothing on.
TEST_F(StartWindowsTest, IncompleteChoiceIsRefusedNamingTheComponent) {
    struct Row {
        const char* design;
        const char* advance;
        std::vector<std::pair<const char*, int>> picks;  // list rows picked before OK
        const char* ok;
        const char* window;
        const char* kind;
    };
    const Row rows[] = {
        {"Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance",
         {{"List_Design_Start_Chassis_Selectors_Frame", 0},
          {"List_Design_Start_Chassis_Selectors_DriveTrain", 0},
          {"List_Design_Start_Chassis_Selectors_FrontSuspension", 0}},
         "Button_Design_Start_Chassis_OK", "Win_Design_Start_Chassis", "chassis"},
        {"Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance",
         {{"List_Design_Start_Engine_Selectors_Layout", 0},
          {"List_Design_Start_Engine_Selectors_Cylinders", 0},
          {"List_Design_Start_Engine_Selectors_Fuel", 0},
          {"List_Design_Start_Engine_Selectors_Induction", 0}},
         "Button_Design_Start_Engine_OK", "Win_Design_Start_Engine", "engine"},
        {"Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance",
         {{"List_Design_Start_Gearbox_Selectors_Type", 1}},
         "Button_Design_Start_Gearbox_OK", "Win_Design_Start_Gearbox", "gearbox"},
    };
    enterWithCatalogue();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        open(r.design, r.advance);
        for (const auto& [list, index] : r.picks) pickRow(list, index);
        w("Win_Design_Error").hide();
        click(r.ok);
        EXPECT_TRUE(w("Win_Design_Error").getVisible());
        EXPECT_EQ(errorText(), std::string("Choose every part of the ") + r.kind + " before starting its design.");
        EXPECT_TRUE(w(r.window).getVisible());
    }
    EXPECT_TRUE(designers.chassis.empty() && designers.engines.empty() && designers.gearboxes.empty());
}

// The choice is complete by its chosen rows, not by the combos' texts: a gear set that a
// mod's catalogue names like the gears prompt ("Gears") still starts its gearbox.
TEST_F(StartWindowsTest, AGearSetNamedLikeThePromptCompletesTheChoice) {
    enterWithCatalogue();
    const std::string prompt = fake->getWord(855);
    ASSERT_FALSE(prompt.empty());
    column("UPDATE GearboxComponents SET Gearbox_PossibleGears = '3 Speed/" + prompt + "' WHERE Name = 'Manual'");
    column("INSERT INTO GearsComponents (Name, Year, Death, SkillReq, playerUnlocked, Picture, About) VALUES ('" +
           prompt + "', 1900, 1990, 0, 0, 'g.dds', 'Named like the prompt.')");
    open("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance");
    pickRow("List_Design_Start_Gearbox_Selectors_Type", 1);  // Manual
    pickRow("List_Design_Start_Gearbox_Selectors_Gears", 1);
    ASSERT_EQ(w<gui::ComboBox>("Combo_Design_Start_Gearbox_Gears").getText(), prompt);
    w("Win_Design_Error").hide();
    click("Button_Design_Start_Gearbox_OK");
    EXPECT_FALSE(w("Win_Design_Error").getVisible());
    ASSERT_EQ(designers.gearboxes.size(), 1u);
    EXPECT_EQ(std::vector<int>({designers.gearboxes[0].type, designers.gearboxes[0].gears}),
              (std::vector<int>{1, 1}));
    EXPECT_FALSE(w("Win_Design_Start_Gearbox").getVisible());
}

// The same for the engine: a layout whose every part a mod's catalogue names like the
// combo's prompt ("Layout", "Cylinders", "Fuel", "Valve train", "Induction") still starts
// its engine, each part handed on by its row.
TEST_F(StartWindowsTest, AnEngineOfPartsNamedLikeThePromptsCompletesTheChoice) {
    enterWithCatalogue();
    const std::string layout = fake->getWord(930), cylinders = fake->getWord(932), fuel = fake->getWord(934),
                      valve = fake->getWord(1749), induction = fake->getWord(936);
    column("INSERT INTO LayoutComponents (Name, Year, Death, SkillReq, playerUnlocked, Picture, About, Cost, "
           "Engine_DesignCost, Design, Engine_Finish, Manu, Engine_Reliability, Weight, Engine_Width, Engine_Length, "
           "Engine_LayoutSmooth, Engine_PossibleCyl, Engine_PossibleFuel, Engine_PossibleInduction, "
           "Engine_LayoutValveLimit) SELECT '" + layout + "', Year, Death, SkillReq, playerUnlocked, Picture, About, "
           "Cost, Engine_DesignCost, Design, Engine_Finish, Manu, Engine_Reliability, Weight, Engine_Width, "
           "Engine_Length, Engine_LayoutSmooth, '" + cylinders + "', '" + fuel + "', '" + induction +
           "', Engine_LayoutValveLimit FROM LayoutComponents WHERE Name = 'Inline'");
    const std::string child = " (Name, Year, Death, SkillReq, playerUnlocked, Picture, About) VALUES ('";
    column("INSERT INTO CylinderComponents" + child + cylinders + "', 1900, 1990, 0, 0, 'p.dds', 'A')");
    column("INSERT INTO FuelComponents" + child + fuel + "', 1900, 1990, 0, 0, 'p.dds', 'A')");
    column("INSERT INTO InductionComponents" + child + induction + "', 1900, 1990, 0, 0, 'p.dds', 'A')");
    column("INSERT INTO ValveComponents (Name, Year, Death, SkillReq, playerUnlocked, Picture, About, Valve_Limit) "
           "VALUES ('" + valve + "', 1900, 1990, 0, 0, 'p.dds', 'A', 1)");
    open("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance");
    // Each part picked on its picture list, at the row its combo lists it.
    auto pick = [&](const char* list, const char* combo, const std::string& name) {
        const std::vector<std::string> names = texts(w<gui::ComboBox>(combo).getItemList());
        const auto at = std::find(names.begin(), names.end(), name);
        EXPECT_NE(at, names.end()) << name;
        const int row = static_cast<int>(at - names.begin());
        pickRow(list, row);
        EXPECT_EQ(w<gui::ComboBox>(combo).getText(), name);
        return row;
    };
    EngineStart expected;
    expected.layout = pick("List_Design_Start_Engine_Selectors_Layout", "Combo_Design_Start_Engine_Layout", layout);
    expected.cylinders =
        pick("List_Design_Start_Engine_Selectors_Cylinders", "Combo_Design_Start_Engine_Cylinders", cylinders);
    expected.fuel = pick("List_Design_Start_Engine_Selectors_Fuel", "Combo_Design_Start_Engine_Fuel", fuel);
    expected.valves = pick("List_Design_Start_Engine_Selectors_Valve", "Combo_Design_Start_Engine_Valve", valve);
    expected.induction =
        pick("List_Design_Start_Engine_Selectors_Induction", "Combo_Design_Start_Engine_Induction", induction);
    w("Win_Design_Error").hide();
    click("Button_Design_Start_Engine_OK");
    EXPECT_FALSE(w("Win_Design_Error").getVisible());
    ASSERT_EQ(designers.engines.size(), 1u);
    const EngineStart& e = designers.engines[0];
    EXPECT_EQ(std::vector<int>({e.layout, e.cylinders, e.fuel, e.valves, e.induction}),
              std::vector<int>({expected.layout, expected.cylinders, expected.fuel, expected.valves,
                                expected.induction}));
    EXPECT_FALSE(w("Win_Design_Start_Engine").getVisible());
}

// A complete choice hands the picked rows (by index) and the typed name to the designer
// and closes the window; without designers OK only closes it.
TEST_F(StartWindowsTest, CompleteChoiceHandsRowsAndNameToTheDesigner) {
    enterWithCatalogue();
    open("Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance");
    pickRow("List_Design_Start_Chassis_Selectors_Frame", 2);
    pickRow("List_Design_Start_Chassis_Selectors_DriveTrain", 1);
    pickRow("List_Design_Start_Chassis_Selectors_FrontSuspension", 0);
    // The rear suspension chosen in its combo (the combo view) counts the same.
    w<gui::ComboBox>("Combo_Design_Start_Chassis_Rear_Suspension").selectItem(1);
    w<gui::TextUser>("TextBox_Design_Start_Chassis_Name").setText("Backbone One");
    click("Button_Design_Start_Chassis_OK");
    ASSERT_EQ(designers.chassis.size(), 1u);
    const ChassisStart& c = designers.chassis[0];
    EXPECT_EQ(c.name, "Backbone One");
    EXPECT_EQ(std::vector<int>({c.frame, c.drivetrain, c.frontSuspension, c.rearSuspension}),
              (std::vector<int>{2, 1, 0, 1}));
    EXPECT_FALSE(w("Win_Design_Start_Chassis").getVisible());

    open("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance");
    const std::pair<const char*, int> enginePicks[] = {
        {"List_Design_Start_Engine_Selectors_Layout", 1}, {"List_Design_Start_Engine_Selectors_Cylinders", 1},
        {"List_Design_Start_Engine_Selectors_Fuel", 1},   {"List_Design_Start_Engine_Selectors_Valve", 0},
        {"List_Design_Start_Engine_Selectors_Induction", 0}};
    for (const auto& [list, index] : enginePicks) pickRow(list, index);
    const std::string engineName = w<gui::TextUser>("TextBox_Design_Start_Engine_Name").getText();
    click("Button_Design_Start_Engine_OK");
    ASSERT_EQ(designers.engines.size(), 1u);
    const EngineStart& e = designers.engines[0];
    EXPECT_EQ(e.name, engineName);
    EXPECT_EQ(std::vector<int>({e.layout, e.cylinders, e.fuel, e.induction, e.valves}),
              (std::vector<int>{1, 1, 1, 0, 0}));

    open("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance");
    pickRow("List_Design_Start_Gearbox_Selectors_Type", 1);  // Manual: 3 and 4 speeds
    EXPECT_EQ(texts(w<gui::ComboBox>("Combo_Design_Start_Gearbox_Gears").getItemList()),
              (std::vector<std::string>{"3 Speed", "4 Speed"}));
    pickRow("List_Design_Start_Gearbox_Selectors_Gears", 1);
    w<gui::CheckBox>("CheckBox_Start_GearBox_Specs_Overdrive").setChecked(true);
    w<gui::CheckBox>("CheckBox_Start_GearBox_Specs_Reserves").setChecked(false);
    click("Button_Design_Start_Gearbox_OK");
    ASSERT_EQ(designers.gearboxes.size(), 1u);
    const GearboxStart& g = designers.gearboxes[0];
    EXPECT_EQ(std::vector<int>({g.type, g.gears}), (std::vector<int>{1, 1}));
    EXPECT_EQ(std::vector<bool>({g.transaxle, g.overdrive, g.reserves, g.limitedSlip}),
              (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(w("Win_Design_Start_Gearbox").getVisible());

    screen->setComponentDesigners(nullptr);
    open("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance");
    pickRow("List_Design_Start_Gearbox_Selectors_Type", 0);
    pickRow("List_Design_Start_Gearbox_Selectors_Gears", 0);
    click("Button_Design_Start_Gearbox_OK");
    EXPECT_FALSE(w("Win_Design_Start_Gearbox").getVisible());
    EXPECT_EQ(designers.gearboxes.size(), 1u);
}

// The designer's add-on boxes keep what the last gearbox designed with them; a gearbox
// started from the start window gets the start window's boxes, ticked or not, though the
// player never clicked them (reserves ticked, the others not, as the window opens).
TEST_F(StartWindowsTest, AStartedGearboxTakesTheStartWindowsAddOnsOverTheLastDesigns) {
    enterWithCatalogue();
    screen->setComponentDesigners(screen->designerPanels());
    const std::pair<const char*, bool> last[] = {{"CheckBox_GearBox_Specs_Transaxle", true},
                                                 {"CheckBox_GearBox_Specs_Overdrive", true},
                                                 {"CheckBox_GearBox_Specs_Limited", true},
                                                 {"CheckBox_GearBox_Specs_Reserves", false}};
    for (const auto& [box, ticked] : last) w<gui::CheckBox>(box).setChecked(ticked);
    open("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance");
    pickRow("List_Design_Start_Gearbox_Selectors_Type", 1);
    pickRow("List_Design_Start_Gearbox_Selectors_Gears", 1);
    click("Button_Design_Start_Gearbox_OK");
    ASSERT_TRUE(w("Panel_Design_GearBox").getVisible());
    for (const auto& [box, ticked] : last) EXPECT_EQ(w<gui::CheckBox>(box).getChecked(), !ticked) << box;
}

// The engine and gearbox OK write the name, pick each designer combo so that its own
// change runs (the layout or type refilling the combos below it) and show the designer;
// the gearbox's also when it was showing already (its redesign leaves the start window
// open beside it), while the engine's start window is reached only with the designer
// closed. The designer then holds the start window's parts and the estimate a player's own
// picks of them give: Vee allows V6 and I4 (V8 is above the skill) and Petrol and Diesel;
// Manual allows 3 and 4 Speed.
TEST_F(StartWindowsTest, EngineAndGearboxOKPickTheDesignersCombosAndShowIt) {
    enterWithCatalogue();
    DesignerPanels& panels = *screen->designerPanels();
    screen->setComponentDesigners(&panels);
    auto items = [this](const std::string& combo) { return texts(w<gui::ComboBox>(combo).getItemList()); };
    const std::pair<const char*, const char*> engineCombos[] = {
        {"Combo_Design_Start_Engine_Layout", "Combo_Design_Engine_Layout_Layout"},
        {"Combo_Design_Start_Engine_Cylinders", "Combo_Design_Engine_Layout_Cylinders"},
        {"Combo_Design_Start_Engine_Fuel", "Combo_Design_Engine_Performance_FuelType"},
        {"Combo_Design_Start_Engine_Valve", "Combo_Design_Engine_Performance_Valve"},
        {"Combo_Design_Start_Engine_Induction", "Combo_Design_Engine_Performance_ForceIndu"}};
    const std::pair<const char*, const char*> gearboxCombos[] = {
        {"Combo_Design_Start_Gearbox_Type", "Combo_Design_GearBox_Specs_Type"},
        {"Combo_Design_Start_Gearbox_Gears", "Combo_Design_GearBox_Specs_Gears"}};
    open("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance");
    const std::pair<const char*, int> enginePicks[] = {
        {"List_Design_Start_Engine_Selectors_Layout", 1}, {"List_Design_Start_Engine_Selectors_Cylinders", 1},
        {"List_Design_Start_Engine_Selectors_Fuel", 1},   {"List_Design_Start_Engine_Selectors_Valve", 0},
        {"List_Design_Start_Engine_Selectors_Induction", 0}};
    for (const auto& [list, index] : enginePicks) pickRow(list, index);
    w<gui::TextUser>("TextBox_Design_Start_Engine_Name").setText("Vee Twin");
    ASSERT_FALSE(w("Panel_Design_Engine").getVisible());
    click("Button_Design_Start_Engine_OK");
    EXPECT_TRUE(w("Panel_Design_Engine").getVisible());
    EXPECT_FALSE(w("Win_Design_Start_Engine").getVisible());
    EXPECT_EQ(w<gui::TextUser>("TextBox_Design_Engine_EngineName").getText(), "Vee Twin");
    EXPECT_EQ(items("Combo_Design_Engine_Layout_Cylinders"), (std::vector<std::string>{"V6", "I4"}));
    EXPECT_EQ(items("Combo_Design_Engine_Performance_FuelType"), (std::vector<std::string>{"Petrol", "Diesel"}));
    for (const auto& [start, designer] : engineCombos) {
        EXPECT_EQ(items(designer), items(start)) << designer;
        EXPECT_EQ(w<gui::TextUser>(designer).getText(), w<gui::TextUser>(start).getText()) << designer;
    }
    EXPECT_EQ(w<gui::TextUser>("Combo_Design_Engine_Layout_Cylinders").getText(), "I4");
    const EngineEstimate handed = panels.lastEngineEstimate();
    // A player's picks of the same parts in the designer, on default sliders.
    w<gui::ComboBox>("Combo_Design_Engine_Layout_Layout").selectItem(1);
    w<gui::ComboBox>("Combo_Design_Engine_Layout_Cylinders").selectItem(1);
    w<gui::ComboBox>("Combo_Design_Engine_Performance_FuelType").selectItem(1);
    panels.resetEngineSliders();
    panels.estimateEngineDesign();
    const EngineEstimate& own = panels.lastEngineEstimate();
    EXPECT_EQ(std::vector<double>({double(handed.unitCost), double(handed.designCost), double(handed.hp),
                                   double(handed.weight), handed.bore, handed.stroke}),
              std::vector<double>({double(own.unitCost), double(own.designCost), double(own.hp),
                                   double(own.weight), own.bore, own.stroke}));

    for (bool shownBefore : {false, true}) {
        SCOPED_TRACE(shownBefore ? "designer shown before" : "designer closed before");
        open("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance");
        pickRow("List_Design_Start_Gearbox_Selectors_Type", 1);  // Manual
        pickRow("List_Design_Start_Gearbox_Selectors_Gears", 1);
        w<gui::TextUser>("TextBox_Design_Start_Gearbox_Name").setText("Four Box");
        if (shownBefore) panels.openGearboxDesigner("Button_Design_GearBox");
        ASSERT_EQ(w("Panel_Design_GearBox").getVisible(), shownBefore);
        click("Button_Design_Start_Gearbox_OK");
        EXPECT_TRUE(w("Panel_Design_GearBox").getVisible());
        EXPECT_FALSE(w("Win_Design_Start_Gearbox").getVisible());
        EXPECT_EQ(w<gui::TextUser>("TextBox_Design_GearBox_GearBoxName").getText(), "Four Box");
        EXPECT_EQ(items("Combo_Design_GearBox_Specs_Gears"), (std::vector<std::string>{"3 Speed", "4 Speed"}));
        for (const auto& [start, designer] : gearboxCombos) {
            EXPECT_EQ(items(designer), items(start)) << designer;
            EXPECT_EQ(w<gui::TextUser>(designer).getText(), w<gui::TextUser>(start).getText()) << designer;
        }
        EXPECT_EQ(w<gui::TextUser>("Combo_Design_GearBox_Specs_Gears").getText(), "4 Speed");
        const GearboxEstimate box = panels.lastGearboxEstimate();
        w<gui::ComboBox>("Combo_Design_GearBox_Specs_Type").selectItem(1);
        w<gui::ComboBox>("Combo_Design_GearBox_Specs_Gears").selectItem(1);
        panels.resetGearboxSliders();
        panels.estimateGearboxDesign();
        const GearboxEstimate& ownBox = panels.lastGearboxEstimate();
        EXPECT_EQ(std::vector<double>({double(box.unitCost), double(box.designCost), double(box.maxTorque),
                                       double(box.weight)}),
                  std::vector<double>({double(ownBox.unitCost), double(ownBox.designCost), double(ownBox.maxTorque),
                                       double(ownBox.weight)}));
    }
}

// Overdrive shows from 1932 and limited slip from 1955, in the start window, the designer
// and the assisted window alike; a game that ignores the years shows both in any year.
// Reserves start ticked.
TEST_F(StartWindowsTest, GearboxAddOnsFollowTheYear) {
    struct Row {
        int year;
        bool anyYear;
        bool overdrive, limited;
    };
    for (const Row& r : {Row{1931, false, false, false}, Row{1932, false, true, false}, Row{1955, false, true, true},
                         Row{1931, true, true, true}}) {
        SCOPED_TRACE(std::to_string(r.year) + (r.anyYear ? " ignoring the years" : ""));
        enterWithCatalogue(r.year, r.anyYear ? "AnyYear" : "Start");
        gd->disableTechYears = r.anyYear;
        open("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance");
        EXPECT_EQ(w("CheckBox_Start_GearBox_Specs_Overdrive").getVisible(), r.overdrive);
        EXPECT_EQ(w("Label_Start_GearBox_Specs_Overdrive").getVisible(), r.overdrive);
        EXPECT_EQ(w("CheckBox_Start_GearBox_Specs_Limited").getVisible(), r.limited);
        EXPECT_EQ(w("CheckBox_GearBox_Specs_Overdrive").getVisible(), r.overdrive);
        EXPECT_EQ(w("Label_Assisted_GearBox_Specs_Limited").getVisible(), r.limited);
        EXPECT_TRUE(w<gui::CheckBox>("CheckBox_Start_GearBox_Specs_Reserves").getChecked());
        EXPECT_FALSE(w<gui::CheckBox>("CheckBox_Start_GearBox_Specs_Transaxle").getChecked());
    }
}

// Resetting the add-on boxes raises the click of each box that changes, and the reserve gears
// come last. In 1955 the player ticks limited slip and unticks the reserve gears; a later
// opening shows the reserve gears' point, whether the start window resets its boxes itself
// or the assisted window resets them first (finding them reset, the start window then raises
// nothing). The assisted window's own boxes end on the same point.
TEST_F(StartWindowsTest, AddOnResetEndsOnTheReserveGearsPoints) {
    struct Row {
        const char* name;
        const char* boxes;  // the window whose boxes the player changed
        bool throughAssisted;
        const char* list;
    };
    const Row rows[] = {
        {"start window reopened", "Start_", false, "List_Start_Gearbox_AddonRatings_Info_Pros"},
        {"assisted window, then start window", "Start_", true, "List_Start_Gearbox_AddonRatings_Info_Pros"},
        {"assisted window's own boxes", "Assisted_", true, "List_Assisted_Gearbox_AddonRatings_Info_Pros"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        enterWithCatalogue(1955, "Reset" + std::to_string(&r - rows));
        if (!r.throughAssisted) open("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance");
        const std::string box = std::string("CheckBox_") + r.boxes + "GearBox_Specs_";
        w<gui::CheckBox>(box + "Limited").setChecked(true);
        w<gui::CheckBox>(box + "Reserves").setChecked(false);
        if (r.throughAssisted) open("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Assisted");
        if (std::string(r.boxes) == "Start_") {
            open("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance");
            pickRow("List_Design_Start_Gearbox_Selectors_Type", 0);
            click("Button_Start_Gearbox_Addons_Button");
            ASSERT_TRUE(w("Panel_Design_Start_Gearbox_Addons").getVisible());
        }
        EXPECT_EQ(texts(w<gui::List>(r.list).getItems()), std::vector<std::string>{fake->getWord(12796)});
    }
}

// The frame panel places the pick between each column's minimum and maximum over the
// whole table (rows out of production included). Mid Frame against the fixture:
//   strength    (1.0 - 0.2) / (1.0 - 0.2)      = 1.0   > 0.75 "Very strong", Dependability
//   performance (0.75 - 0.5) / (1.5 - 0.5)     = 0.25  no line (strict)
//   safety      every row 0.875: raw value     = 0.875 > 0.75 "Safe", Safety
//   durability  (1.125 - 1.0) / (2.0 - 1.0)    = 0.125 < 0.25 "Wears quickly"
//   weight      (3.0 - 2.75) / (3.0 - 1.0)     = 0.125 < 0.25 "Heavy", Fuel
//   design      (2.0 - 1.5) / (2.0 - 1.0)      = 0.5   no line
//   manufacture (2.0 - 1.25) / (2.0 - 1.0)     = 0.75  no line (strict)
//   cost        (1.5 - 0.5) / (1.5 - 0.5)      = 1.0   > 0.75 "Cheap to build", Fuel
// Recommended: Dependability -> Coupe 0.9; Safety -> Wagon 0.95; Fuel -> Wagon listed,
// Roadster 0.8; Fuel again -> only Coupe 0.65 is left, which is listed: nothing.
TEST_F(StartWindowsTest, FramePanelRatesAgainstTheTableRange) {
    enterWithCatalogue();
    open("Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance");
    pickRow("List_Design_Start_Chassis_Selectors_Frame", 1);
    const std::string p = "Start_Chassis_FrameRatings_Info_";
    const std::pair<const char*, const char*> stars[] = {
        {"Strength", "5stars.dds"},  {"Performance", "1stars.dds"}, {"Safety", "4hstars.dds"},
        {"Durability", "hstars.dds"}, {"Weight", "hstars.dds"},     {"Design", "2hstars.dds"},
        {"Manu", "4stars.dds"},      {"Cost", "5stars.dds"}};
    for (const auto& [row, picture] : stars)
        EXPECT_EQ(w<gui::Image>("Image_" + p + row + "Rating").getImageName(), picture) << row;
    EXPECT_EQ(texts(w<gui::List>("List_" + p + "Pros").getItems()),
              (std::vector<std::string>{"Very strong", "Safe", "Wears quickly", "Heavy", "Cheap to build"}));
    EXPECT_EQ(w<gui::List>("List_" + p + "Pros").getItem(2)->getTextSegments().at(0).colour, kConsColour);
    EXPECT_EQ(texts(w<gui::List>("List_" + p + "RecommendedText").getItems()),
              (std::vector<std::string>{"Coupe", "Wagon", "Roadster"}));
    EXPECT_EQ(w<gui::TextUser>("Label_" + p + "YearVAL").getText(), "1955");
    EXPECT_EQ(w<gui::TextUser>("Label_" + p + "Ratings").getText(), "Mid Frame compared with the rest");
    EXPECT_FALSE(w("Image_Design_Start_Chassis_Component").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Button_Start_Chassis_Frame_Button").getText(), "");
    EXPECT_EQ(w<gui::Button>("Button_Start_Chassis_Frame_Button").getImageName(), "button_mid.dds");

    // The frame button rebuilds the list and takes over the combo's choice again.
    click("Button_Start_Chassis_Drivetrain_Button");
    EXPECT_TRUE(w("Image_Design_Start_Chassis_Component").getVisible());
    click("Button_Start_Chassis_Frame_Button");
    auto& list = w<gui::List>("List_Design_Start_Chassis_Selectors_Frame");
    ASSERT_EQ(list.getSelection().size(), 1u);
    EXPECT_EQ(list.getSelection()[0]->getIndex(), 1);
    EXPECT_FALSE(w("Image_Design_Start_Chassis_Component").getVisible());
    EXPECT_TRUE(w("Panel_Design_Start_Chassis_Frames").getVisible());
    EXPECT_FALSE(w("Panel_Design_Start_Chassis_DriveTrain").getVisible());
}

// The layout panel divides by the column's table maximum, capped, and inverts the
// cost-like ratings. Vee against the fixture (Inline is the other row):
//   cost        mean(1.0, 1.0) / mean(max 1.0, max 1.0) = 1, inverted  = 0     "Expensive to build", Fuel
//   design      0.25 / 1, inverted                                      = 0.75  no line
//   manufacture 1.0 / min(4.0, cap 1.5), inverted = 1 - 0.667            = 0.333 no line
//   weight      0.5 / 1.0, inverted                                     = 0.5   no line
//   width       0.125 / 1.0, inverted                                   = 0.875 "Narrow"
//   reliability 2.0 / min(2.0, cap 1.5)                                 = 1.333 "Reliable", Dependability
//   length      1.0 / 1.0, inverted                                     = 0     "Long"
//   smoothness  0 with a zero maximum: left undivided                   = 0     "Rough"
// Recommended: Fuel -> Wagon 0.9, Dependability -> Coupe 0.9.
TEST_F(StartWindowsTest, LayoutPanelRatesAgainstTheCappedMaximum) {
    enterWithCatalogue();
    open("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance");
    pickRow("List_Design_Start_Engine_Selectors_Layout", 1);
    const std::string p = "Start_Engine_LayoutRatings_Info_";
    const std::pair<const char*, const char*> stars[] = {
        {"Cost", "hstars.dds"},   {"Design", "4stars.dds"},     {"Manu", "1hstars.dds"}, {"Weight", "2hstars.dds"},
        {"Width", "4hstars.dds"}, {"Reliability", "5stars.dds"}, {"Length", "hstars.dds"}, {"Smooth", "hstars.dds"}};
    for (const auto& [row, picture] : stars)
        EXPECT_EQ(w<gui::Image>("Image_" + p + row + "Rating").getImageName(), picture) << row;
    EXPECT_EQ(texts(w<gui::List>("List_" + p + "Pros").getItems()),
              (std::vector<std::string>{"Expensive to build", "Narrow", "Reliable", "Long", "Rough"}));
    EXPECT_EQ(texts(w<gui::List>("List_" + p + "RecommendedText").getItems()),
              (std::vector<std::string>{"Wagon", "Coupe"}));
}

// The gearbox type panel uses the table's range like the chassis; its cost is the mean
// of unit and design cost, and its complexity gives two stars and two lines.
// Automatic against Manual and Preselector (the latter not on sale in 1960):
//   cost        mean(3, 1) = 2 in [1, 2], inverted (2 - 2) / 1 = 0  "Expensive to build"
//   complexity  2 in [1, 2], inverted                        = 0  "Hard to manufacture", "Slow to design"
//   weight      2 in [1, 2], inverted                        = 0  "Heavy"
//   fuel        0.5 in [0.5, 1]                              = 0  "Wastes fuel"
//   comfort     1 in [0.5, 1]                                = 1  "Comfortable to drive", Luxury, Safety
//   performance 0.5 in [0.5, 1]                              = 0  "Holds back acceleration", Fuel
//   smoothness  1 in [0.5, 1]                                = 1  "Smooth gear changes", Luxury, Safety
// Recommended: Luxury -> none above 0.6; Safety -> Wagon; Fuel -> Roadster (Wagon
// listed); Luxury -> none; Safety -> Coupe 0.7 (Wagon listed).
TEST_F(StartWindowsTest, GearboxTypePanelAndAddOnLines) {
    enterWithCatalogue();
    open("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance");
    pickRow("List_Design_Start_Gearbox_Selectors_Type", 0);
    const std::string p = "Start_Gearbox_TypeRatings_Info_";
    EXPECT_EQ(texts(w<gui::List>("List_" + p + "Pros").getItems()),
              (std::vector<std::string>{"Expensive to build", "Hard to manufacture", "Slow to design", "Heavy",
                                        "Wastes fuel", "Comfortable to drive", "Holds back acceleration",
                                        "Smooth gear changes"}));
    EXPECT_EQ(texts(w<gui::List>("List_" + p + "RecommendedText").getItems()),
              (std::vector<std::string>{"Wagon", "Roadster", "Coupe"}));
    EXPECT_EQ(w<gui::Image>("Image_" + p + "ComfortRating").getImageName(), "5stars.dds");
    EXPECT_EQ(w<gui::Image>("Image_" + p + "ManuRating").getImageName(), "hstars.dds");
    EXPECT_EQ(w<gui::Image>("Image_" + p + "DesignRating").getImageName(), "hstars.dds");
    EXPECT_EQ(w<gui::TextUser>("Label_" + p + "YearVAL").getText(), "1940");
    EXPECT_TRUE(w("Button_Start_Gearbox_Gears_Button").getEnabled());

    // Ticking and unticking an add-on shows the same lines.
    for (bool ticked : {true, false}) {
        w<gui::CheckBox>("CheckBox_Start_GearBox_Specs_Transaxle").setChecked(ticked);
        EXPECT_EQ(texts(w<gui::List>("List_Start_Gearbox_AddonRatings_Info_Pros").getItems()),
                  (std::vector<std::string>{"Better grip when accelerating out of corners.",
                                            "Mounting the gearbox at the rear axle balances the vehicle's weight."}));
        EXPECT_EQ(w<gui::List>("List_Start_Gearbox_AddonRatings_Info_Cons").getNumberOfItems(), 4u);
        // The designer's box follows the click.
        EXPECT_EQ(w<gui::CheckBox>("CheckBox_GearBox_Specs_Transaxle").getChecked(), ticked);
    }
}

// A main-tutorial visit of the studio, entered with the tutorial system at the step the
// previous chapter left: the design menu and the kind's button move the studio's own step
// to the picker's step, where Advance refuses (bringing the picker back where the player
// left it, behind the message) and Assisted announces the step. The gearbox's refusal moves
// its step past it, so Advance then opens.
TEST_F(StartWindowsTest, MainTutorialRefusesTheAdvancedWayAtItsStep) {
    struct Row {
        int systemStep;
        const char* kind;
        int pickerStep, afterRefusal;
        std::vector<std::string> assistedVoices;
        int afterAssisted;
    };
    const Row rows[] = {
        {101, "Chassis", 103, 103, {"MT_TA-103-10.ogg"}, 104},
        {106, "Engine", 108, 108, {"MT_TA-108-13.ogg"}, 109},
        {110, "Gearbox", 112, 113, {}, 113},
        {150, "Auto", 153, 153, {"MT_TA-153-22.ogg"}, 154},
    };
    fake->video.tutorials = true;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        const std::string kind = r.kind;
        const std::string design = kind == "Gearbox" ? "Button_Design_GearBox" : "Button_Design_" + kind;
        const std::string picker = "Win_Design_" + kind + "_DesignPicker";
        const std::string start = "Win_Design_Start_" + kind;
        fake->step = r.systemStep;
        fake->voices.clear();
        enterWithCatalogue(1960 + static_cast<int>(&r - rows));
        if (kind == "Auto") addFinishedDesigns();
        if (kind == "Auto") {
            EXPECT_EQ(fake->voices, std::vector<std::string>{"MT_TA-150-21.ogg"}) << "entering begins the chapter";
            EXPECT_EQ(screen->tutorialStep(), 151);
        }
        click("Button_UpperPanel_Design");
        click(design);
        ASSERT_EQ(screen->tutorialStep(), r.pickerStep);
        ASSERT_TRUE(w(picker).getVisible());

        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            const bool refused = attempt == 0 || kind != "Gearbox";
            fake->sounds.clear();
            w("Win_Design_Error").hide();
            // The player has moved the picker aside.
            w(picker).setPosition(7, 9);
            click("Button_Design_" + kind + "_DesignPicker_Advance");
            EXPECT_EQ(w(start).getVisible(), !refused);
            EXPECT_EQ(w(picker).getVisible(), refused);
            EXPECT_EQ(w("Win_Design_Error").getVisible(), refused);
            if (refused) {
                EXPECT_EQ(errorText(), fake->getWord(10070));
                EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
                EXPECT_EQ(w(picker).getPosition().x, 7);
                EXPECT_EQ(w(picker).getPosition().y, 9);
                const auto& order = screen->sheet()->getWindowsInZOrder();
                const auto at = [&](const std::string& name) {
                    return std::find(order.begin(), order.end(), &w<gui::Window>(name)) - order.begin();
                };
                EXPECT_GT(at("Win_Design_Error"), at(picker)) << "the message stays in front of the picker";
            }
            EXPECT_EQ(screen->tutorialStep(), r.afterRefusal);
        }
        fake->voices.clear();
        if (!w(picker).getVisible()) click(design);
        click("Button_Design_" + kind + "_DesignPicker_Assisted");
        EXPECT_TRUE(w("Win_Design_" + kind + "_Assisted").getVisible());
        EXPECT_EQ(fake->voices, r.assistedVoices);
        EXPECT_EQ(screen->tutorialStep(), r.afterAssisted);
        EXPECT_EQ(fake->step, r.systemStep) << "the tutorial system keeps its step through the visit";
    }
}

// The main tutorial's page of the assisted engine and of the assisted vehicle speaks of the
// window as it opens: the step is announced once the window shows and before the window is
// filled (the engine's filling lets window messages through, each finding the step moved
// on), and the page stays in front of the window when the filling is done.
TEST_F(StartWindowsTest, TheAssistedEngineAndVehicleAnnounceTheirStepBeforeFilling) {
    struct Row {
        int systemStep;
        const char* kind;
        int pickerStep, page;
        const char* voice;
        bool pumpsWhileFilling;
    };
    const Row rows[] = {{106, "Engine", 108, 10059, "MT_TA-108-13.ogg", true},
                        {150, "Auto", 153, 10092, "MT_TA-153-22.ogg", false}};
    fake->video.tutorials = true;
    struct PumpReset {
        ~PumpReset() { os::setWindowMessagePump(nullptr); }
    } reset;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        const std::string kind = r.kind;
        fake->step = r.systemStep;
        enterWithCatalogue(1960 + static_cast<int>(&r - rows));
        showTutorialPages();
        if (kind == "Auto") addFinishedDesigns();
        click("Button_UpperPanel_Design");
        click("Button_Design_" + kind);
        ASSERT_EQ(screen->tutorialStep(), r.pickerStep);
        gui::Widget& window = w("Win_Design_" + kind + "_Assisted");
        std::vector<int> stepsWhileShown;
        auto record = [&] {
            if (window.getVisible()) stepsWhileShown.push_back(screen->tutorialStep());
        };
        os::setWindowMessagePump(record);
        fake->onPump = record;
        click("Button_Design_" + kind + "_DesignPicker_Assisted");
        os::setWindowMessagePump(nullptr);
        fake->onPump = nullptr;
        EXPECT_TRUE(window.getVisible());
        EXPECT_EQ(stepsWhileShown.empty(), !r.pumpsWhileFilling);
        EXPECT_EQ(stepsWhileShown, std::vector<int>(stepsWhileShown.size(), r.pickerStep + 1));
        EXPECT_EQ(screen->tutorialStep(), r.pickerStep + 1);
        ASSERT_FALSE(fake->voices.empty());
        EXPECT_EQ(fake->voices.back(), r.voice);
        EXPECT_TRUE(w("Window_TutorialNormal").getVisible());
        EXPECT_EQ(w<gui::TextUser>("Label_TutorialStuff_TutorialNormalText").getText(), fake->getWord(r.page));
        const auto& order = screen->sheet()->getWindowsInZOrder();
        const auto at = [&](const std::string& name) {
            return std::find(order.begin(), order.end(), &w<gui::Window>(name)) - order.begin();
        };
        EXPECT_GT(at("Window_TutorialNormal"), at("Win_Design_" + kind + "_Assisted"))
            << "the page stands in front of the window it speaks of";
    }
}

// The thresholds of the strength and weakness lines, at and just past their bounds (the
// stars' bounds are the rating stars' own).
TEST(StartRatings, LinesAtTheirBounds) {
    const std::vector<RatingRow> rows = {{"A", 1, 2, {"Rating_Fuel"}, {"Rating_Power"}},
                                         {"B", 3, 0, {"Rating_Luxury"}, {"Rating_Safety"}}};
    RatingLines at = ratingLines(rows, {0.75f, 0.25f});
    EXPECT_TRUE(at.lines.empty() && at.columns.empty());
    RatingLines past = ratingLines(rows, {0.7501f, 0.2499f});
    EXPECT_EQ(past.lines, (std::vector<std::pair<int, bool>>{{1, true}}));  // row B has no cons text
    EXPECT_EQ(std::vector<std::string>(past.columns.begin(), past.columns.end()),
              (std::vector<std::string>{"Rating_Fuel", "Rating_Safety"}));
}

// ---- the assisted pickers' information panels ----
// They rate like the start windows' panels (same catalogue, same figures) but sit in
// the assisted pickers beside the picture lists and follow the list's selection.
class PickerInfoTest : public StartWindowsTest {
protected:
    void openAssisted(const std::string& designButton, const std::string& assisted) {
        click("Button_UpperPanel_Design");
        click(designButton);
        click(assisted);
    }
    // Selects the row of the list whose component the combo names at the same index.
    void pickByName(const std::string& list, const std::string& combo, const std::string& name) {
        const std::vector<gui::ListItem*> items = w<gui::ComboBox>(combo).getItemList();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->getText() == name) return pickRow(list, static_cast<int>(i));
        FAIL() << name << " is not listed in " << combo;
    }
    std::string text(const std::string& name) { return w<gui::TextUser>(name).getText(); }
    std::string about(const std::string& name) { return "About the " + name; }
};

// Every page: a picked row shows its panel with the component's name; emptying the
// list's selection hides the panel and asks for a pick.
TEST_F(PickerInfoTest, APickedRowShowsItsPanelAndAnEmptySelectionHidesIt) {
    struct Page {
        const char* design;
        const char* assisted;
        const char* pageButton;
        const char* list;
        const char* combo;
        const char* name;
        const char* panel;
        const char* header;
        const char* ratingsLabel;  // "" for the gear count, which has no ratings
    };
    const Page pages[] = {
        {"Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Assisted", "Button_Assisted_Chassis_Frame_Button",
         "List_Design_Start_Chassis_Assisted_Selectors_Frame", "Combo_Design_Chassis_Design_Frame", "Light Frame",
         "Panel_Design_Start_Chassis_Assisted_FrameRatings_Info", "Label_Assisted_Chassis_Frame_NameOfGearsHeader",
         "Label_Start_Chassis_Assisted_FrameRatings_Info_Ratings"},
        {"Button_Design_Engine", "Button_Design_Engine_DesignPicker_Assisted", "Button_Assisted_Engine_Layout_Button",
         "List_Design_Assisted_Engine_Selectors_Layout", "Combo_Design_Start_Engine_Layout", "Inline",
         "Panel_Design_Assisted_Engine_LayoutRatings_Info", "Label_Assisted_Engine_Layout_NameOfGearsHeader",
         "Label_Assisted_Engine_LayoutRatings_Info_Ratings"},
        {"Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Assisted", "Button_Assisted_Gearbox_Type_Button",
         "List_Design_Assisted_Gearbox_Selectors_Type", "Combo_Design_Start_Gearbox_Type", "Manual",
         "Panel_Design_Assisted_Gearbox_TypeRatings_Info", "Label_Assisted_Gearbox_Type_NameOfGearsHeader",
         "Label_Assisted_Gearbox_TypeRatings_Info_Ratings"},
        {"Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Assisted", "Button_Assisted_Gearbox_Gears_Button",
         "List_Design_Assisted_Gearbox_Selectors_Gears", "Combo_Design_Start_Gearbox_Gears", "4 Speed",
         "Panel_Design_Assisted_Gearbox_GearsRatings_Info", "Label_Assisted_Gearbox_Gears_NameOfGearsHeader", ""},
    };
    enterWithCatalogue();
    fake->video.fontSizeOffset = 2;
    for (const Page& p : pages) {
        SCOPED_TRACE(p.pageButton);
        openAssisted(p.design, p.assisted);
        click(p.pageButton);
        pickByName(p.list, p.combo, p.name);
        EXPECT_TRUE(w(p.panel).getVisible());
        EXPECT_EQ(text(p.header), about(p.name));
        // The start window's combo follows the picked row: its item is chosen, not only shown.
        if (std::string(p.combo).rfind("Combo_Design_Start_", 0) == 0) {
            gui::ListItem* chosen = w<gui::ComboBox>(p.combo).getSelectedItem();
            EXPECT_TRUE(chosen && chosen->getText() == p.name);
        }
        if (*p.ratingsLabel) { EXPECT_EQ(text(p.ratingsLabel), std::string(p.name) + " compared with the rest"); }

        // A list whose selection empties (rebuilt under the panel) reports the change.
        auto& list = w<gui::List>(p.list);
        list.clearSelection();
        gui::EventArgs changed;
        changed.widget = &list;
        list.fireKindEvent(gui::KIND_EVENT_CHANGED, changed);
        EXPECT_FALSE(w(p.panel).getVisible());
        EXPECT_EQ(text(p.header), fake->getWord(12618));
        // The prompt keeps the heading's own font.
        auto& header = w<gui::TextUser>(p.header);
        EXPECT_EQ(header.getTextSegments().at(0).font, header.getDefaultFont());
    }
    // The gear count's three descriptions name it.
    pickByName("List_Design_Assisted_Gearbox_Selectors_Gears", "Combo_Design_Start_Gearbox_Gears", "3 Speed");
    EXPECT_EQ(text("Label_Assisted_Gearbox_GearsRatings_Info"),
              "The 3 Speed gear set decides how many ratios the gearbox offers.");
    EXPECT_EQ(text("Label_Assisted_Gearbox_GearsRatings_Pros"),
              "3 Speed: more gears keep the engine in its best speed range.");
    EXPECT_EQ(w<gui::TextUser>("Label_Assisted_Gearbox_GearsRatings_Cons").getTextSegments().at(0).colour, kConsColour);
}

// The frame page places Mid Frame within the whole frame table (all five rows, also
// those not offered), each column from its minimum to its maximum:
//   strength    1.0 in [0.2, 1.0]                 = 1      5 stars  "Very strong", Dependability
//   performance 0.75 in [0.5, 1.5]                = 0.25   1 star   no line (0.25 is no weak point)
//   safety      0.875 in every row: the raw value = 0.875  4.5      "Safe", Safety
//   durability  1.125 in [1.0, 2.0]               = 0.125  0.5      "Wears quickly"
//   weight      2.75 in [1.0, 3.0], inverted      = 0.125  0.5      "Heavy", Fuel
//   design      1.5 in [1.0, 2.0], inverted       = 0.5    2.5      no line
//   manufacture 1.25 in [1.0, 2.0], inverted      = 0.75   4        no line (0.75 is no strength)
//   cost        0.5 in [0.5, 1.5], inverted       = 1      5        "Cheap to build", Fuel
// Suits: Dependability -> Coupe 0.9; Safety -> Wagon 0.95; Fuel -> Wagon is listed, so
// Roadster 0.8; Fuel again -> Coupe 0.65 is listed and nothing else is above 0.6.
TEST_F(PickerInfoTest, TheFramePagePlacesTheFrameWithinItsTable) {
    enterWithCatalogue();
    openAssisted("Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Assisted");
    click("Button_Assisted_Chassis_Frame_Button");
    pickByName("List_Design_Start_Chassis_Assisted_Selectors_Frame", "Combo_Design_Chassis_Design_Frame", "Mid Frame");
    const std::string p = "Start_Chassis_Assisted_FrameRatings_Info_";
    const std::pair<const char*, const char*> stars[] = {
        {"Strength", "5stars.dds"},  {"Performance", "1stars.dds"}, {"Safety", "4hstars.dds"},
        {"Durability", "hstars.dds"}, {"Weight", "hstars.dds"},     {"Design", "2hstars.dds"},
        {"Manu", "4stars.dds"},      {"Cost", "5stars.dds"}};
    for (const auto& [row, picture] : stars)
        EXPECT_EQ(w<gui::Image>("Image_" + p + row + "Rating").getImageName(), picture) << row;
    auto& lines = w<gui::List>("List_" + p + "Pros");
    EXPECT_EQ(texts(lines.getItems()),
              (std::vector<std::string>{"Very strong", "Safe", "Wears quickly", "Heavy", "Cheap to build"}));
    EXPECT_EQ(lines.getItem(0)->getTextSegments().at(0).colour, gui::ColourValue::Green);
    EXPECT_EQ(lines.getItem(3)->getTextSegments().at(0).colour, kConsColour);
    EXPECT_EQ(texts(w<gui::List>("List_" + p + "RecommendedText").getItems()),
              (std::vector<std::string>{"Coupe", "Wagon", "Roadster"}));
    EXPECT_EQ(text("Label_" + p + "YearVAL"), "1955");
    // Picking only reads: the designer keeps its frame until Select.
    EXPECT_NE(w<gui::ComboBox>("Combo_Design_Chassis_Design_Frame").getText(), "Mid Frame");
}

// The layout page divides by the column's maximum, capped, like the start window. Vee:
//   cost 0 "Expensive to build" (Fuel), design 0.75, manufacture 1 - 1/1.5 = 0.333,
//   weight 0.5, width 1 - 0.125 = 0.875 "Narrow", reliability 2/1.5 = 1.333 "Reliable"
//   (Dependability), length 0 "Long", smoothness 0 "Rough".
// Suits: Fuel -> Wagon 0.9, Dependability -> Coupe 0.9.
TEST_F(PickerInfoTest, TheLayoutPageRatesAgainstTheCappedMaximum) {
    enterWithCatalogue();
    fake->video.fontSizeOffset = 2;
    openAssisted("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Assisted");
    click("Button_Assisted_Engine_Layout_Button");
    fake->fits.clear();
    pickByName("List_Design_Assisted_Engine_Selectors_Layout", "Combo_Design_Start_Engine_Layout", "Vee");
    const std::string p = "Assisted_Engine_LayoutRatings_Info_";
    const std::pair<const char*, const char*> stars[] = {
        {"Cost", "hstars.dds"},   {"Design", "4stars.dds"},     {"Manu", "1hstars.dds"}, {"Weight", "2hstars.dds"},
        {"Width", "4hstars.dds"}, {"Reliability", "5stars.dds"}, {"Length", "hstars.dds"}, {"Smooth", "hstars.dds"}};
    for (const auto& [row, picture] : stars)
        EXPECT_EQ(w<gui::Image>("Image_" + p + row + "Rating").getImageName(), picture) << row;
    EXPECT_EQ(texts(w<gui::List>("List_" + p + "Pros").getItems()),
              (std::vector<std::string>{"Expensive to build", "Narrow", "Reliable", "Long", "Rough"}));
    EXPECT_EQ(texts(w<gui::List>("List_" + p + "RecommendedText").getItems()),
              (std::vector<std::string>{"Wagon", "Coupe"}));
    // The year keeps the label's own font, and is fitted.
    auto& year = w<gui::TextUser>("Label_" + p + "YearVAL");
    EXPECT_EQ(year.getText(), "1955");
    EXPECT_EQ(year.getTextSegments().at(0).font, year.getDefaultFont());
    EXPECT_EQ(fake->fits["Label_" + p + "YearVAL"], 1);
}

// The induction page says "Light" of a light induction as every other page does:
// Natural weighs 0.2 against Turbo's 1.0, so its weight rates 1 - 0.2 = 0.8; every other
// column is 1 in both rows (cost, design and manufacture rate 0, the rest 1).
TEST_F(PickerInfoTest, TheInductionPageCallsALightInductionLight) {
    enterWithCatalogue();
    column("UPDATE InductionComponents SET Indu_Cost = 1, Indu_DesignCost = 1, Design = 1, Indu_Finish = 1, "
           "Manu = 1, Indu_Power = 1, Indu_Fuel = 1, Indu_Reliability = 1, Indu_Weight = 1");
    column("UPDATE InductionComponents SET Indu_Weight = 0.2 WHERE Name = 'Natural'");
    openAssisted("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Assisted");
    click("Button_Assisted_Engine_Induction_Button");
    pickByName("List_Design_Assisted_Engine_Selectors_Induction", "Combo_Design_Start_Engine_Induction", "Natural");
    auto& lines = w<gui::List>("List_Assisted_Engine_InductionRatings_Info_Pros");
    std::vector<std::string> expected;
    for (int id : {12904, 12908, 12887, 12889, 12903, 12947, 12899}) expected.push_back(fake->getWord(id));
    EXPECT_EQ(texts(lines.getItems()), expected);
    EXPECT_EQ(lines.getItem(0)->getTextSegments().at(0).colour, gui::ColourValue::Green);
}

// The gearbox type page: Automatic against Manual and Preselector, from each column's
// minimum to its maximum; cost is the mean of unit and design cost:
//   cost 2 in [1, 2] inverted = 0, complexity 2 in [1, 2] inverted = 0 (two lines),
//   weight 0, fuel 0.5 in [0.5, 1] = 0, comfort 1 (Luxury, Safety), performance 0 (Fuel),
//   smoothness 1 (Luxury, Safety).
// Suits: Luxury -> none above 0.6; Safety -> Wagon; Fuel -> Roadster; Safety -> Coupe.
TEST_F(PickerInfoTest, TheGearboxTypePageShowsComplexityTwice) {
    enterWithCatalogue();
    openAssisted("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Assisted");
    click("Button_Assisted_Gearbox_Type_Button");
    fake->fits.clear();
    pickByName("List_Design_Assisted_Gearbox_Selectors_Type", "Combo_Design_Start_Gearbox_Type", "Automatic");
    const std::string p = "Assisted_Gearbox_TypeRatings_Info_";
    EXPECT_EQ(texts(w<gui::List>("List_" + p + "Pros").getItems()),
              (std::vector<std::string>{"Expensive to build", "Hard to manufacture", "Slow to design", "Heavy",
                                        "Wastes fuel", "Comfortable to drive", "Holds back acceleration",
                                        "Smooth gear changes"}));
    EXPECT_EQ(texts(w<gui::List>("List_" + p + "RecommendedText").getItems()),
              (std::vector<std::string>{"Wagon", "Roadster", "Coupe"}));
    for (const char* star : {"ManuRating", "DesignRating", "CostRating"})
        EXPECT_EQ(w<gui::Image>("Image_" + p + star).getImageName(), "hstars.dds") << star;
    EXPECT_EQ(w<gui::Image>("Image_" + p + "ComfortRating").getImageName(), "5stars.dds");
    EXPECT_EQ(text("Label_" + p + "YearVAL"), "1940");
    EXPECT_EQ(fake->fits["Label_" + p + "YearVAL"], 1);
}

// The Automatic type's lines, asked 180 wide, in the assisted picker's 148-wide list and
// the start window's 184-wide one: rows are as wide as their unbroken texts and neither
// list has a horizontal bar for them, so the texts break within what the list shows
// beside its vertical bar (148 - 20 = 128, 184 - 20 = 164). "Holds back acceleration",
// "Smooth gear changes" and "Hard to manufacture" (191, 176 and 169 px in Sans.12) take
// two lines in both, "Heavy" one. Every line stays inside the list and every row's lines
// inside its 80 px. The suited vehicle types break at 130, which their names never reach.
TEST_F(PickerInfoTest, TheLinesBreakWithinTheListsThatShowThem) {
    struct Page {
        const char* opener;
        const char* pageButton;  // "" for the start window
        const char* list;
        const char* combo;
        const char* prefix;
        float wrap;
    };
    const Page pages[] = {
        {"Button_Design_Gearbox_DesignPicker_Assisted", "Button_Assisted_Gearbox_Type_Button",
         "List_Design_Assisted_Gearbox_Selectors_Type", "Combo_Design_Start_Gearbox_Type",
         "Assisted_Gearbox_TypeRatings_Info_", 128},
        {"Button_Design_Gearbox_DesignPicker_Advance", "", "List_Design_Start_Gearbox_Selectors_Type",
         "Combo_Design_Start_Gearbox_Type", "Start_Gearbox_TypeRatings_Info_", 164},
    };
    const std::pair<const char*, std::size_t> broken[] = {
        {"Holds back acceleration", 2u}, {"Smooth gear changes", 2u}, {"Hard to manufacture", 2u}, {"Heavy", 1u}};
    enterWithCatalogue();
    for (const Page& p : pages) {
        SCOPED_TRACE(p.list);
        openAssisted("Button_Design_GearBox", p.opener);
        if (*p.pageButton) click(p.pageButton);
        pickByName(p.list, p.combo, "Automatic");
        gui::List& lines = w<gui::List>(std::string("List_") + p.prefix + "Pros");
        ASSERT_TRUE(lines.getVScrollBar()->getVisible());
        ASSERT_FALSE(lines.getHScrollBar()->getVisible());
        const float shown = lines.getClientRect().width;
        for (gui::ListItem* row : lines.getItems()) {
            SCOPED_TRACE(row->getText());
            EXPECT_FLOAT_EQ(row->getWrapWidth(), p.wrap);
            EXPECT_LE(row->getTextRect().x + row->getTextWidth(), shown);
            EXPECT_LE(row->getTextHeight(), row->getHeight());
        }
        for (const auto& [text, count] : broken) {
            bool found = false;
            for (gui::ListItem* row : lines.getItems())
                if (row->getText() == text) {
                    found = true;
                    EXPECT_EQ(row->getTextLayout().lines.size(), count) << text;
                }
            EXPECT_TRUE(found) << text;
        }
        gui::List& types = w<gui::List>(std::string("List_") + p.prefix + "RecommendedText");
        ASSERT_FALSE(types.getItems().empty());
        for (gui::ListItem* row : types.getItems()) {
            EXPECT_FLOAT_EQ(row->getWrapWidth(), 130);
            EXPECT_EQ(row->getTextLayout().lines.size(), 1u) << row->getText();
        }
        EXPECT_FALSE(types.getHScrollBar()->getVisible());
    }
}

// Under a GUI scale of 2 the fonts of the lines double, and so do their rows: a strength
// or weakness row of a panel whose rows are 80 high is 2 x 80 = 160 high (the engine start
// window's layout rows, 100 high, 200), a suited vehicle type's row 2 x 20 = 40, and a
// line of the gearbox start window's add-on lists 2 x 82 = 164.
TEST_F(PickerInfoTest, RatingRowsGrowWithTheGuiScale) {
    struct Page {
        const char* design;
        const char* opener;  // the picker's Assisted button, or the start window's Advance
        const char* pageButton;  // "" for the start window
        const char* list;
        const char* combo;
        const char* name;
        const char* prefix;
        float linesHigh;
        float typesHigh;
    };
    const Page pages[] = {
        {"Button_Design_Engine", "Button_Design_Engine_DesignPicker_Assisted", "Button_Assisted_Engine_Layout_Button",
         "List_Design_Assisted_Engine_Selectors_Layout", "Combo_Design_Start_Engine_Layout", "Vee",
         "Assisted_Engine_LayoutRatings_Info_", 160, 40},
        {"Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Assisted", "Button_Assisted_Gearbox_Type_Button",
         "List_Design_Assisted_Gearbox_Selectors_Type", "Combo_Design_Start_Gearbox_Type", "Automatic",
         "Assisted_Gearbox_TypeRatings_Info_", 160, 40},
        {"Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance", "",
         "List_Design_Start_Engine_Selectors_Layout", "Combo_Design_Start_Engine_Layout", "Vee",
         "Start_Engine_LayoutRatings_Info_", 200, 40},
    };
    enterWithCatalogue();
    fake->scale = 2;
    for (const Page& p : pages) {
        SCOPED_TRACE(p.list);
        openAssisted(p.design, p.opener);
        if (*p.pageButton) click(p.pageButton);
        pickByName(p.list, p.combo, p.name);
        const std::string lines = std::string("List_") + p.prefix + "Pros";
        const std::string types = std::string("List_") + p.prefix + "RecommendedText";
        ASSERT_FALSE(w<gui::List>(lines).getItems().empty());
        ASSERT_FALSE(w<gui::List>(types).getItems().empty());
        for (gui::ListItem* row : w<gui::List>(lines).getItems()) EXPECT_FLOAT_EQ(row->getHeight(), p.linesHigh);
        for (gui::ListItem* row : w<gui::List>(types).getItems()) EXPECT_FLOAT_EQ(row->getHeight(), p.typesHigh);
    }
    // The gearbox start window's add-on pros and cons, 82 high: 2 x 82 = 164.
    open("Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance");
    pickRow("List_Design_Start_Gearbox_Selectors_Type", 0);
    click("Button_Start_Gearbox_Addons_Button");
    w<gui::CheckBox>("CheckBox_Start_GearBox_Specs_Transaxle").setChecked(true);
    for (const char* list : {"List_Start_Gearbox_AddonRatings_Info_Pros", "List_Start_Gearbox_AddonRatings_Info_Cons"}) {
        SCOPED_TRACE(list);
        ASSERT_FALSE(w<gui::List>(list).getItems().empty());
        for (gui::ListItem* row : w<gui::List>(list).getItems()) EXPECT_FLOAT_EQ(row->getHeight(), 164);
    }
}

// The player picks a picture by clicking it, in the start windows and in the pickers.
TEST_F(PickerInfoTest, ClickingAPictureRowPicksIt) {
    enterWithCatalogue();
    gui::GUIManagerDesc desc;
    desc.name = "studio";
    gui::GUIManager manager(desc);
    manager.setActiveSheet(screen->sheet());
    auto clickRow = [&](const std::string& list, int row) {
        const gui::Rect r = w<gui::List>(list).getItem(row)->getScreenRect();
        manager.injectMousePosition(r.x + r.width / 2, r.y + r.height / 2);
        manager.injectMouseButtonDown(gui::MB_Left);
        manager.injectMouseButtonUp(gui::MB_Left);
    };
    open("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance");
    clickRow("List_Design_Start_Engine_Selectors_Layout", 0);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Start_Engine_Layout").getText(), "Inline");

    // The picker opens on the designer's layout: a click on that picture lets it go (the
    // lists are unselectable), the next picks it again.
    openAssisted("Button_Design_Engine", "Button_Design_Engine_DesignPicker_Assisted");
    click("Button_Assisted_Engine_Layout_Button");
    const std::string opened = text("Label_Assisted_Engine_Layout_NameOfGearsHeader");
    clickRow("List_Design_Assisted_Engine_Selectors_Layout", 0);
    EXPECT_TRUE(w<gui::List>("List_Design_Assisted_Engine_Selectors_Layout").getSelection().empty());
    EXPECT_NE(text("Label_Assisted_Engine_Layout_NameOfGearsHeader"), opened);
    clickRow("List_Design_Assisted_Engine_Selectors_Layout", 0);
    EXPECT_EQ(text("Label_Assisted_Engine_Layout_NameOfGearsHeader"), about("Inline"));
}

// The advanced chassis tutorial from its offer at the start window to its end at the
// build menu: Go turns the pages that only explain; the player's choice, the designer's
// opening, the frame's window, the test and its closing, and the build menu turn the
// others. Each page is shown over the widgets it talks about.
TEST_F(StartWindowsTest, TheChassisDesignerTutorialIsWalkedFromItsOfferToItsEnd) {
    enterWithCatalogue();
    screen->setComponentDesigners(screen->designerPanels());
    fake->video.tutorials = true;
    showTutorialPages();
    open("Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance");
    ASSERT_TRUE(w("Window_MainTutorial_Start").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_MainTutorial_Start").getText(), fake->getWord(8984));
    click("Button_MainTutorial_Start_Yes");
    auto page = [&](int step) { return "TA_ADComp-" + std::to_string(step - 15000 + 1) + ".ogg"; };
    expectStudioPage(15000, 8550, 0, page(15000));
    // Each action (empty: Go) and the page it leads to.
    const std::pair<std::function<void()>, int> walk[] = {
        {[&] { pressGo(); }, 15001},
        {[&] { pickRow("List_Design_Start_Chassis_Selectors_Frame", 0); }, 15002},
        {[&] { pressGo(); }, 15003},
        {[&] {
             pickRow("List_Design_Start_Chassis_Selectors_DriveTrain", 0);
             pickRow("List_Design_Start_Chassis_Selectors_FrontSuspension", 0);
             pickRow("List_Design_Start_Chassis_Selectors_RearSuspension", 0);
             click("Button_Design_Start_Chassis_OK");
         },
         15004},
        {[&] { pressGo(); }, 15005},
        {[&] { pressGo(); }, 15006},
        {[&] { click("Button_Design_Chassis_Frame"); }, 15007},
        {[&] { pressGo(); }, 15008},
        {[&] { pressGo(); }, 15009},
        {[&] { pressGo(); }, 15010},
        {[&] { click("Button_Design_Chassis_EstimateVehicle_ESTIMATE"); }, 15011},
        {[&] { w("Win_Design_Car_TestRatings").hide(); }, 15012},
        {[&] { pressGo(); }, 15013},
        {[&] { click("Button_Design_Chassis_EST_Build"); }, 15014},
    };
    for (const auto& [act, step] : walk) {
        act();
        expectStudioPage(step, 8550 + step - 15000, 0, page(step));
        if (HasFatalFailure() || screen->tutorialStep() != step) return;
    }
    pressGo();
    EXPECT_EQ(screen->tutorialStep(), -1);
    EXPECT_FALSE(w("Window_TutorialNormal").getVisible());
    EXPECT_TRUE(gd->getFinishedTutorial("ADComp1"));
}

// Go at a page that waits for the player only closes the page; the chassis designer's
// cancel ends the tutorial as seen, whether or not the delete is confirmed.
TEST_F(StartWindowsTest, TheChassisDesignerTutorialWaitsForThePlayerAndEndsOnCancel) {
    enterWithCatalogue();
    screen->setComponentDesigners(screen->designerPanels());
    fake->video.tutorials = true;
    open("Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance");
    click("Button_MainTutorial_Start_Yes");
    pressGo();
    ASSERT_EQ(screen->tutorialStep(), 15001);
    pressGo();
    EXPECT_EQ(screen->tutorialStep(), 15001);
    EXPECT_FALSE(w("Window_TutorialNormal").getVisible());
    for (const char* list : {"List_Design_Start_Chassis_Selectors_Frame", "List_Design_Start_Chassis_Selectors_DriveTrain",
                             "List_Design_Start_Chassis_Selectors_FrontSuspension",
                             "List_Design_Start_Chassis_Selectors_RearSuspension"})
        pickRow(list, 0);
    // The first choice turned the page; later ones leave it.
    EXPECT_EQ(fake->shownSteps.back(), 15002);
    pressGo();
    click("Button_Design_Start_Chassis_OK");
    ASSERT_EQ(screen->tutorialStep(), 15004);
    // The frame's window at a page before its own leaves the page.
    click("Button_Design_Chassis_Frame");
    EXPECT_EQ(screen->tutorialStep(), 15004);
    click("Button_Design_Chassis_ADV_Cancel");
    EXPECT_EQ(screen->tutorialStep(), -1);
    EXPECT_EQ(fake->step, -1);
    EXPECT_TRUE(gd->getFinishedTutorial("ADComp1"));
    EXPECT_TRUE(w("Window_CancelConfirm").getVisible());
}
