// The assisted engine and gearbox windows over the studio's widget tree: the targets
// drive the advanced designer's sliders, the size search fits the engine to a chassis,
// a vehicle type's weights drive the sliders through the seeded generator, and the
// build stores what the designer's widgets hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "StudioFixture.h"
#include "core/RandomGenerator.h"
#include "core/TextFitting.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/MenuPanel.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "screens/studio/AssistedDesigns.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/VehicleDesigner.h"

namespace {

using studio::AssistedEngineFigures;
using studio::EngineSizeFit;
using studio::fitEngineSize;

// ---- the size search, worked by hand ----

struct FitCase {
    const char* what;
    float arrangement;
    int displacementUse, maxLength, maxWidth;
    bool fits;
    float size, boreAndStroke;
    int length, width;
};

// One valve of size 1, engine width and length 1, four cylinders, year factors 1, size 0.5.
// g(x) = ((2x / 2.2) * 109 + 80) x + 54, so at 0.5 the bore b = stroke = 118.7727 mm and
// cc = trunc(11.877^2 * 0.7854 * 11.877 * 4) = 5263; width w = trunc(b/115*6 + 5 + (5263/359.3 + 6))
// = trunc(6.197 + 5 + 20.648) = 31, D = trunc(31 * 0.08 + 31) = 33.
// Shrinking: pass i multiplies by (1 - i * 0.00005); the first pass by exactly 1.
float shrunk(float from, int passes) {
    float v = from;
    for (int i = 0; i < passes; ++i) v = static_cast<float>(v * ((100 - i * 0.005) / 100));
    return v;
}

TEST(AssistedEngineSize, TheSearchStopsAtTheFirstSizeThatFits) {
    const FitCase cases[] = {
        // a = 1: c = trunc((5263/324.3 + 3) + 4b/130 + (5b/130 + 4 + 2)) = trunc(19.229 + 3.654 + 10.568) = 33,
        // E = trunc(33 * 0.08 + 33) = 35.
        {"in-line", 1, 1, 1000, 1000, true, 0.5f, 0.5f, 35, 33},
        // a = -1: E = trunc(0.039 * 2b + 3 + 5 * 0.5) = trunc(9.264 + 5.5) = 14.
        {"opposed", -1, 1, 1000, 1000, true, 0.5f, 0.5f, 14, 33},
        // a = 0 gives k = 0.5: c = trunc((5263/324.3 + 4) + 2b/130 + (4 + 5b/130 + 2)) = trunc(20.229 + 1.827
        // + 10.568) = 32, E = trunc(32 * 1.08) = 34.
        {"k of a zero arrangement", 0, 1, 1000, 1000, true, 0.5f, 0.5f, 34, 33},
        // a = -2 is no special rule and takes k = 0.5 as well.
        {"k of a negative arrangement", -2, 1, 1000, 1000, true, 0.5f, 0.5f, 34, 33},
        // a = 4, k = 0.25: c = trunc((5263 * 0.5/324.3 + 4) + b/130 + (2 + 5b/130 + 2)) = trunc(12.114 + 0.914
        // + 8.568) = 21, E = trunc(21 * 1.08) = 22.
        {"k of four", 4, 1, 1000, 1000, true, 0.5f, 0.5f, 22, 33},
        // No displacement use: bore and stroke at 0.65, b = ((1.3/2.2)*109 + 80) * 0.65 + 54 = 147.866,
        // cc = 10156; c = trunc((10156/324.3 + 3) + 4b/130 + (5b/130 + 6)) = trunc(34.317 + 4.550 + 11.687) = 50,
        // E = trunc(50 * 1.08) = 54; w = trunc(7.715 + 5 + 34.266) = 46, D = trunc(46 * 1.08) = 49.
        {"no displacement use", 1, 0, 1000, 1000, true, 0.5f, 0.65f, 54, 49},
        // A bay of exactly 35: 35 is not shorter, and the second test repeats the first. The
        // length first drops to 34 after 22 passes.
        {"strictly shorter", 1, 1, 35, 1000, true, shrunk(0.5f, 22), shrunk(0.5f, 22), 34, 33},
        // A bay of 35 by 33: the width drops to 32 after 31 passes.
        {"strictly narrower", 1, 1, 35, 33, true, shrunk(0.5f, 31), shrunk(0.5f, 31), 34, 32},
        // Nothing fits in 201 tests: the sizes are shrunk after every one of them.
        {"never fits", 1, 1, 1, 1, false, shrunk(0.5f, 201), shrunk(0.5f, 201), 17, 18},
    };
    for (const FitCase& c : cases) {
        AssistedEngineFigures f;
        f.valveSize = 1;
        f.width = 1;
        f.length = 1;
        f.arrangement = c.arrangement;
        f.displacementUse = c.displacementUse;
        f.cylinders = 4;
        const EngineSizeFit r = fitEngineSize(0.5f, f, 1, 1, c.maxLength, c.maxWidth);
        EXPECT_EQ(r.fits, c.fits) << c.what;
        EXPECT_NEAR(r.size, c.size, 1e-6) << c.what;
        EXPECT_NEAR(r.bore, c.boreAndStroke, 1e-6) << c.what;
        EXPECT_NEAR(r.stroke, c.boreAndStroke, 1e-6) << c.what;
        EXPECT_EQ(r.length, c.length) << c.what;
        EXPECT_EQ(r.width, c.width) << c.what;
    }
}

// At full size the frame share of the length counts whole: arrangement 0 (k = 0.5), size 1:
// b = stroke = g(1) = 233.0909, cc = trunc(23.30909^3 x 0.7854 x 4) = 39785; c = trunc((39785 / 324.3
// + 4) + 2 x 1.79301 + (4 + 8.96504 + 2)) = trunc(145.23) = 145, E = trunc(145 x 0.16 + 145) = 168;
// w = trunc(12.161 + 5 + (39785 / 359.3 + 6)) = trunc(133.89) = 133, D = trunc(133 x 1.16) = 154.
TEST(AssistedEngineSize, AFullSizeEngineOfAnyOtherArrangement) {
    AssistedEngineFigures f;
    f.valveSize = 1;
    f.width = 1;
    f.length = 1;
    f.arrangement = 0;
    f.displacementUse = 1;
    f.cylinders = 4;
    const EngineSizeFit r = fitEngineSize(1.0f, f, 1, 1, 1000, 1000);
    EXPECT_TRUE(r.fits);
    EXPECT_EQ(r.length, 168);
    EXPECT_EQ(r.width, 154);
}

TEST(AssistedEngineSize, TypeDrivenValuesReplayOnASeededGenerator) {
    RandomGenerator random, replay;
    random.seed(2024);
    replay.seed(2024);
    for (float w : {0.0f, 0.2f, 0.5f, 1.0f}) {
        // r(w) = (draw + 0.5) * 2^-32 * (w * 0.25) + w * 0.75, between 0.75 w and w.
        const double expected = (replay.nextInt() + 0.5) * 0x1p-32 * (w * 0.25) + w * 0.75;
        const float v = studio::typeDrivenValue(w, random);
        EXPECT_FLOAT_EQ(v, static_cast<float>(expected)) << w;
        EXPECT_GE(v, 0.75f * w);
        EXPECT_LE(v, w);
    }
}

// ---- the engine bay, worked by hand ----

// Frame length, width and engine sliders at 0.3, world length unit 24 so g = 24 * 2.25 / 24 = 2.25:
// bay length = trunc((0.4 * 2.5 * 2.25 + 0.4 * 2.25 + 8) * 1) = trunc(11.15) = 11,
// bay width = trunc((0.4 * 30 + (0.3 * 1.25 + 0.1) * 13 + 8) * 1) = trunc(26.175) = 26.
struct BayCase {
    const char* what;
    int engineLength, engineWidth;
    float mods;
    float length, engineLength_, width, engineWidth_;
    int bayLength, bayWidth;
    int lengthPasses, widthPasses;  // each moves its two sliders
};

TEST(AssistedChassisBay, TheBayGrowsUntilTheEngineFits) {
    const BayCase cases[] = {
        // Strict tests: a bay exactly as big as the engine is left alone.
        {"fits already", 11, 26, 1, 0.3f, 0.3f, 0.3f, 0.3f, 11, 26, 0, 0},
        // Length 13: pass i sets the frame to 0.3 + 0.05 i and the engine share to i/10 + 0.3 + 0.02;
        // pass 3 gives trunc(0.55 * 5.625 + 0.72 * 2.25 + 8) = 12, pass 4 trunc(0.6 * 5.625 + 0.82 * 2.25 + 8) = 13.
        {"lengthened", 13, 26, 1, 0.5f, 0.72f, 0.3f, 0.3f, 13, 26, 4, 0},
        // Width 100 is out of reach: nine passes, the frame 0.3 + 0.45; the engine share
        // 0.9 + 0.32 = 1.22 is held at the slider's end, 1 (from pass 7, 1.02, on);
        // bay width trunc(0.85 * 30 + (1 * 1.25 + 0.1) * 13 + 8) = trunc(25.5 + 17.55 + 8) = 51.
        {"widened nine times", 11, 100, 1, 0.3f, 0.3f, 0.75f, 1.0f, 11, 51, 0, 9},
        // A drivetrain without a row: factors 0, the bay stays 0 and both grow the full nine passes.
        {"no drivetrain factors", 25, 25, 0, 0.75f, 1.0f, 0.75f, 1.0f, 0, 0, 9, 9},
    };
    for (const BayCase& c : cases) {
        studio::EngineBay bay;
        bay.length = bay.width = bay.engineLength = bay.engineWidth = 0.3f;
        int lengthPasses = 0, widthPasses = 0;
        studio::growEngineBay(bay, 0.3f, c.engineLength, c.engineWidth, c.mods, c.mods, 24,
                              [&](const studio::EngineBay&, bool lengthening) {
                                  ++(lengthening ? lengthPasses : widthPasses);
                              });
        EXPECT_EQ(lengthPasses, c.lengthPasses) << c.what;
        EXPECT_EQ(widthPasses, c.widthPasses) << c.what;
        EXPECT_NEAR(bay.length, c.length, 1e-5) << c.what;
        EXPECT_NEAR(bay.engineLength, c.engineLength_, 1e-5) << c.what;
        EXPECT_NEAR(bay.width, c.width, 1e-5) << c.what;
        EXPECT_NEAR(bay.engineWidth, c.engineWidth_, 1e-5) << c.what;
        EXPECT_EQ(bay.bayLength, c.bayLength) << c.what;
        EXPECT_EQ(bay.bayWidth, c.bayWidth) << c.what;
    }
}

// ---- through the studio ----

class Assisted : public StudioFixture {
protected:
    // A game of 1960; another year is the calendar's year the screen reads on entering.
    studio::AssistedDesigns& studio(int year = 1960) {
        newGameData();
        EXPECT_TRUE(makeGame(year == 1960 ? "Studio" : "Studio " + std::to_string(year), 1960, 1));
        gd->currentYear = year;
        catalogue();
        screen = std::make_unique<studio::StudioScreen>(*fake, *gd);
        EXPECT_TRUE(screen->enter());
        for (float& s : screen->designerPanels()->estimateSpread) s = 0;
        setUpWindowGroups();
        return *screen->assistedDesigns();
    }
    void catalogue() {
        const std::string alive = "Year, Death, SkillReq, playerUnlocked";
        const std::string now = "1900, 2100, 0, 1";
        column("INSERT INTO LayoutComponents (Name, " + alive + ", Cost, Engine_DesignCost, Design, Manu, "
               "Engine_Reliability, Weight, Engine_Finish, Engine_Width, Engine_Length, Engine_LayoutSmooth, "
               "Engine_LayoutValveLimit, DisplacementUseage, CylinderLengthArrangment, Engine_LayoutFuel, "
               "Engine_LayoutPower, Turbine, Engine_PossibleCyl, Engine_PossibleFuel, Engine_PossibleInduction) "
               "VALUES ('Inline', " + now + ", 0.2, 0.2, 0.5, 0.5, 0.6, 0.5, 1, 0.8, 1.2, 0.5, 1, 1, 1, 0.5, 1, 0, "
               "'Four/Six', 'Petrol', 'Natural')");
        for (const auto& [name, count] : {std::pair<const char*, int>{"Four", 4}, {"Six", 6}})
            column("INSERT INTO CylinderComponents (Name, " + alive + ", Cyl_Cost, Cyl_DesignCost, Design, Manu, "
                   "Cyl_Power, CylFuel, CylReliability, Cyl_Weight, Cyl_Finish, Cyl_NumberOf, Cyl_Smooth) VALUES ('" +
                   name + "', " + now + ", 0.2, 0.2, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 1, " + std::to_string(count) +
                   ", 0.5)");
        column("INSERT INTO InductionComponents (Name, " + alive + ", Indu_Cost, Indu_DesignCost, Design, Manu, "
               "Indu_Power, Indu_Fuel, Indu_Reliability, Indu_Weight, Indu_Finish) VALUES ('Natural', " + now +
               ", 0.1, 0.1, 0.2, 0.2, 0, 1, 0.5, 0.2, 0.5)");
        for (const char* valve : {"OHV", "SOHC"})
            column(std::string("INSERT INTO ValveComponents (Name, ") + alive + ", Valve_Limit, Valve_Cost, "
                   "Valve_DesignCost, Design, Manu, Valve_Fuel, Valve_Reliability, Valve_Weight, Valve_Finish, "
                   "Valve_RPM, Valve_Smooth, Valve_Size, Valve_Power) VALUES ('" + valve + "', " + now +
                   ", 1, 0.2, 0.2, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1, 0.5, 1, 1)");
        column("UPDATE FuelComponents SET Fuel_RPM = 1, Fuel_Fuel = 6, PopularityValues = 0.8");
        column("INSERT INTO ChassisFrameComponents (Name, " + alive + ", Frame_STR, Frame_Safety, Durability, "
               "Weight, Design, Manu, Cost, Frame_Performance) VALUES ('Perimeter', " + now +
               ", 0.7, 0.6, 0.6, 0.5, 0.5, 0.5, 0.5, 0.5)");
        for (const char* s : {"Coil", "Leaf"})
            column(std::string("INSERT INTO SuspensionComponents (Name, ") + alive + ", Suspension_Steering, "
                   "Suspension_Braking, Suspension_Comfort, Suspension_Performance, Durability, Manu, Design, Cost) "
                   "VALUES ('" + s + "', " + now + ", 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5)");
        column("INSERT INTO DrivetrainComponents (Name, " + alive + ", Drivetrain_RidePerformance, "
               "Drivetrain_RideSteering, Durability, Weight, Drivetrain_CarPerformance, Manu, Design, Cost, "
               "EngineWidthMod, EngineLengthMod) VALUES ('Rear Drive', " + now +
               ", 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1)");
        column("DELETE FROM EngineInfo");
        column("INSERT INTO GearboxComponents (Name, " + alive + ", GB_Weight, GB_Complexity, GB_Smoothness, "
               "GB_Comfort, GB_Fuel, GB_Performance, GB_Costs, GB_DesignCosts, Gearbox_PossibleGears) VALUES "
               "('Manual', " + now + ", 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, '3 Speed/4 Speed')");
        for (const auto& [name, gears] : {std::pair<const char*, int>{"3 Speed", 3}, {"4 Speed", 4}})
            column("INSERT INTO GearsComponents (Name, " + alive + ", Gears) VALUES ('" + std::string(name) + "', " +
                   now + ", " + std::to_string(gears) + ")");
        // Two vehicle types of the year, and no chassis of the company's own yet.
        column("DELETE FROM CarTypes");
        column("DELETE FROM ChassisInfo");
        for (const char* row : {"(1, 'Roadster', 0.9, 0.5, 0.6, 0.4, 0.2, 0.8, 0.1, 0.4, 4)",
                                "(2, 'Utility', 0.2, 0.5, 0.1, 0.6, 0.8, 0.3, 0.9, 0.9, 2)"})
            column(std::string("INSERT INTO CarTypes (IndexID, CarType, Rating_Performance, Rating_Drivability, "
                               "Rating_Luxury, Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, "
                               "Rating_Dependability, WealthIndex) VALUES ") + row);
        column("UPDATE CarTypes SET Year = 1900, Death = 2100, PopularityValue = 0.3");
    }
    void chassis(int id, int yearBuilt, int maxLength, int maxWidth) {
        column("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, YearBuilt, Status, ChassisMaxEngineLength, "
               "ChassisMaxEngineWidth) VALUES (" + std::to_string(id) + ", 0, 'Frame " + std::to_string(id) + "', " +
               std::to_string(yearBuilt) + ", 1, " + std::to_string(maxLength) + ", " + std::to_string(maxWidth) + ")");
    }
    void openEngine() {
        click("Button_Design_Engine");
        click("Button_Design_Engine_DesignPicker_Assisted");
    }
    std::string text(const std::string& name) { return w<gui::TextUser>(name).getText(); }
    void move(const std::string& bar, float v) { w<gui::ScrollBar>(bar).setPercentage(v); }
    float at(const std::string& bar) { return w<gui::ScrollBar>(bar).getPercentage(); }
    float eng(const std::string& n) { return at("HScrollBar_Design_Engine_" + n); }
    float gbx(const std::string& n) { return at("HScrollBar_Design_GearBox_" + n); }
    float chs(const std::string& n) { return at("HScrollBar_Design_Chassis_" + n); }
    int selected(const std::string& combo) {
        gui::ListItem* item = w<gui::ComboBox>(combo).getSelectedItem();
        return item ? item->getIndex() : -1;
    }
    std::string word(int id) { return fake->words[id]; }
    double number(const std::string& sql) { return std::atof(value(sql).c_str()); }
    // The designer follows the three targets' mappings.
    void expectEngineFollowsTargets(float S, float P, float C) {
        for (const char* n : {"Tech_Materials", "Tech_Components", "Tech_Tech", "Tech_ManuTech", "Design_Dependability"})
            EXPECT_NEAR(eng(n), C, 1e-6) << n;
        EXPECT_NEAR(eng("Design_Performance"), (C + P) * 0.5f, 1e-6);
        EXPECT_NEAR(eng("Design_FuelEco"), ((1 - P) + C) * 0.5f, 1e-6);
        for (const char* n : {"Performance_Revolutions", "Performance_EngTorque"}) EXPECT_NEAR(eng(n), P, 1e-6) << n;
        EXPECT_NEAR(eng("Performance_FuelEco"), 1 - P, 1e-6);
        for (const char* n : {"Layout_Displacement", "Layout_Length", "Layout_Width", "Layout_Stroke", "Layout_Bore"})
            EXPECT_NEAR(eng(n), S, 1e-6) << n;
    }
};

TEST_F(Assisted, OpeningTheEngineWindowDesignsForTheFirstVehicleType) {
    studio::AssistedDesigns& a = studio();
    // A drop list sized by an earlier design.
    gui::VScrollBar* inductionBar =
        w<gui::ComboBox>("Combo_Design_Engine_Performance_ForceIndu").getDropDownList()->getVScrollBar();
    ASSERT_NE(inductionBar, nullptr);
    inductionBar->setButtonShare(0.2f);
    openEngine();
    EXPECT_TRUE(w("Win_Design_Engine_Assisted").getVisible());
    EXPECT_FALSE(w("Win_Design_Engine_DesignPicker").getVisible());
    const std::string name = text("TextBox_Design_Engine_EngineName_Assisted");
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(text("TextBox_Design_Engine_EngineName"), name);
    EXPECT_EQ(screen->sheet()->getKeyboardListener(), &w("TextBox_Design_Engine_EngineName_Assisted"));

    // No particular type first, then the year's types by name; the first type chosen.
    auto& types = w<gui::ComboBox>("Combo_Assisted_Design_Engine_VehicleType");
    ASSERT_EQ(types.getNumberOfItems(), 3u);
    EXPECT_EQ(types.getItem(0)->getText(), word(12729));
    EXPECT_TRUE(types.getItem(0)->hasWidgetEventHandlers(gui::WIDGET_EVENT_MOUSE_WHEEL));
    EXPECT_EQ(types.getItem(1)->getText(), "Roadster");
    EXPECT_EQ(selected("Combo_Assisted_Design_Engine_VehicleType"), 1);

    // The sub-components come from the catalogue; the layout's children fill both combos.
    EXPECT_EQ(text("Combo_Design_Engine_Layout_Layout"), "Inline");
    EXPECT_EQ(text("Combo_Design_Start_Engine_Layout"), "Inline");
    const std::string cylinders = text("Combo_Design_Engine_Layout_Cylinders");
    EXPECT_TRUE(cylinders == "Four" || cylinders == "Six") << cylinders;
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Engine_Layout_Cylinders").getNumberOfItems(), 2u);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Start_Engine_Cylinders").getNumberOfItems(), 2u);
    // One induction allowed: shown, with nothing to choose between.
    EXPECT_EQ(text("Combo_Design_Engine_Performance_ForceIndu"), "Natural");
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Engine_Performance_ForceIndu").getNumberOfItems(), 0u);
    // Its drop list is sized for its 7 rows all the same (for no items).
    EXPECT_FLOAT_EQ(inductionBar->getButtonShare(), scrollButtonShare(7, 0));
    EXPECT_EQ(a.figures.cylinders, cylinders == "Four" ? 4 : 6);
    EXPECT_NEAR(a.figures.width, 0.8, 1e-6);
    EXPECT_NEAR(a.figures.length, 1.2, 1e-6);

    // The targets are the means of the type-driven sliders, and then drive them.
    const float S = at("HScrollBar_Assisted_Engine_Size"), P = at("HScrollBar_Assisted_Engine_DesignPower"),
                C = at("HScrollBar_Assisted_Engine_Price");
    expectEngineFollowsTargets(S, P, C);
    EXPECT_NEAR(eng("Design_DesignPace"), 0.5, 1e-6);
    // The weight slider keeps its type-driven value: the Roadster's fuel weight is 0.2.
    EXPECT_GE(eng("Layout_Weight"), 0.75f * 0.2f);
    EXPECT_LE(eng("Layout_Weight"), 0.2f);
    // The designer's estimate shows in the assisted window.
    EXPECT_FALSE(text("Label_Engine_Specs_HPVal_Assisted").empty());
    EXPECT_EQ(text("Label_Engine_Specs_HPVal_Assisted"), text("Label_Engine_Specs_HPVal"));
}

TEST_F(Assisted, TargetMovesDriveTheDesignersSliders) {
    studio();
    openEngine();
    // Power 0.8: performance, revolutions and torque 0.8, both economies 1 - 0.8 = 0.2.
    move("HScrollBar_Assisted_Engine_DesignPower", 0.8f);
    EXPECT_NEAR(eng("Design_Performance"), 0.8, 1e-6);
    EXPECT_NEAR(eng("Design_FuelEco"), 0.2, 1e-6);
    EXPECT_NEAR(eng("Performance_Revolutions"), 0.8, 1e-6);
    EXPECT_NEAR(eng("Performance_EngTorque"), 0.8, 1e-6);
    EXPECT_NEAR(eng("Performance_FuelEco"), 0.2, 1e-6);
    // Price 0.2 with power 0.8: the four Tech sliders and dependability 0.2, performance
    // (0.2 + 0.8) / 2 = 0.5, economy ((1 - 0.8) + 0.2) / 2 = 0.2.
    move("HScrollBar_Assisted_Engine_Price", 0.2f);
    for (const char* n : {"Tech_Materials", "Tech_Components", "Tech_Tech", "Tech_ManuTech", "Design_Dependability"})
        EXPECT_NEAR(eng(n), 0.2, 1e-6) << n;
    EXPECT_NEAR(eng("Design_Performance"), 0.5, 1e-6);
    EXPECT_NEAR(eng("Design_FuelEco"), 0.2, 1e-6);
    // Size 0.6 with no chassis to fit: the five size sliders follow it.
    move("HScrollBar_Assisted_Engine_Size", 0.6f);
    for (const char* n : {"Layout_Displacement", "Layout_Length", "Layout_Width", "Layout_Stroke", "Layout_Bore"})
        EXPECT_NEAR(eng(n), 0.6, 1e-6) << n;
    EXPECT_EQ(text("Label_Assisted_Engine_DesignToSelectedSelection"), word(3426));
}

TEST_F(Assisted, TheSizeFitsTheBiggestBayOfTheCompanysChassis) {
    studio::AssistedDesigns& a = studio();
    // Equal sums: the newer one wins; the smaller bay never.
    chassis(1, 1950, 30, 30);
    chassis(2, 1958, 34, 26);
    chassis(3, 1959, 20, 20);
    openEngine();
    EXPECT_EQ(a.maxEngineLength, 34);
    EXPECT_EQ(a.maxEngineWidth, 26);
    move("HScrollBar_Assisted_Engine_Size", 0.9f);
    const studio::DesignerPanels& d = *screen->designerPanels();
    const EngineSizeFit fit = fitEngineSize(0.9f, a.figures, d.world.F(1.0033f), d.world.F(1.0035f), 34, 26);
    ASSERT_TRUE(fit.fits);
    EXPECT_NEAR(eng("Layout_Length"), fit.size, 1e-6);
    EXPECT_NEAR(eng("Layout_Bore"), fit.bore, 1e-6);
    EXPECT_NEAR(eng("Layout_Stroke"), fit.stroke, 1e-6);
    EXPECT_LT(screen->designerPanels()->lastEngineEstimate().length, 34);
    EXPECT_LT(screen->designerPanels()->lastEngineEstimate().width, 26);
    // No chassis chosen: a fit clears the message.
    EXPECT_EQ(text("Label_Assisted_Engine_DesignToSelectedSelection"), "");

    // A chosen chassis too small for any size: the sliders stay and the message names it.
    a.vehicleChassis.Chassis_ID = 9;
    a.vehicleChassis.Name = "Tiny";
    a.vehicleChassis.ChassisMaxEngineLength = a.vehicleChassis.ChassisMaxEngineWidth = 2;
    const float before = eng("Layout_Length");
    move("HScrollBar_Assisted_Engine_Size", 0.7f);
    EXPECT_NEAR(eng("Layout_Length"), before, 1e-6);
    EXPECT_EQ(text("Label_Assisted_Engine_DesignToSelectedSelection"),
              fmt::format(fmt::runtime(word(12633)), "Tiny"));
}

// Design to selected: the chassis picked in the list becomes the vehicle's chassis, the
// engine is fitted to its bay (not the company's biggest) and the window names it.
TEST_F(Assisted, ThePickedChassisIsTheOneTheEngineFitsAndTheWindowNamesIt) {
    studio::AssistedDesigns& a = studio();
    chassis(1, 1950, 60, 50);
    chassis(2, 1958, 34, 26);
    openEngine();
    click("Button_Assisted_Engine_DesignToSelected");
    ASSERT_TRUE(w("Win_View_Parts").getVisible());
    // Row 1 is the newest chassis.
    w<gui::List>("List_Car_Design_Format_Chassis").selectItem(1);
    click("Button_Car_Design_Format_Chassis_Select");
    EXPECT_EQ(screen->vehicleDesigner()->vehicleChassis.Name, "Frame 2");
    EXPECT_EQ(a.maxEngineLength, 34);
    EXPECT_EQ(a.maxEngineWidth, 26);
    EXPECT_LT(screen->designerPanels()->lastEngineEstimate().length, 34);
    EXPECT_EQ(text("Label_Assisted_Engine_DesignToSelectedSelection"),
              fmt::format(fmt::runtime(word(12641)), "Frame 2"));
    // Opening the window again forgets the vehicle's parts.
    openEngine();
    EXPECT_EQ(screen->vehicleDesigner()->vehicleChassis.Chassis_ID, -1);
}

TEST_F(Assisted, NoParticularTypeSetsTheStartPositionsUnlessAContractTargetIsSet) {
    studio::AssistedDesigns& a = studio();
    openEngine();
    const float S = at("HScrollBar_Assisted_Engine_Size");
    a.contractEngineTargetState = 1;
    const float weight = eng("Layout_Weight");
    w<gui::ComboBox>("Combo_Assisted_Design_Engine_VehicleType").selectItem(0);
    EXPECT_NEAR(eng("Layout_Weight"), weight, 1e-6);

    a.contractEngineTargetState = 0;
    w<gui::ComboBox>("Combo_Assisted_Design_Engine_VehicleType").selectItem(2);
    w<gui::ComboBox>("Combo_Assisted_Design_Engine_VehicleType").selectItem(0);
    for (const char* n : {"Design_Performance", "Design_FuelEco", "Design_Dependability", "Layout_Displacement",
                          "Layout_Length", "Layout_Width", "Layout_Weight", "Performance_Revolutions",
                          "Performance_EngTorque", "Performance_FuelEco", "Tech_Materials", "Tech_Components",
                          "Tech_Tech", "Tech_ManuTech", "Layout_Stroke", "Layout_Bore"})
        EXPECT_NEAR(eng(n), 0.35, 1e-6) << n;
    EXPECT_NEAR(eng("Design_DesignPace"), 0.5, 1e-6);
    // The targets keep the positions the named type left them at.
    EXPECT_NE(at("HScrollBar_Assisted_Engine_Size"), 0.35f);
    (void)S;
}

TEST_F(Assisted, TheSameSeedMakesTheSameEngine) {
    studio();
    auto design = [&] {
        gd->random().seed(77);
        openEngine();
        return std::vector<std::string>{text("Combo_Design_Engine_Layout_Cylinders"),
                                        text("Combo_Design_Engine_Performance_Valve"),
                                        std::to_string(eng("Layout_Weight")), std::to_string(eng("Tech_Tech")),
                                        std::to_string(at("HScrollBar_Assisted_Engine_Size"))};
    };
    const auto first = design();
    EXPECT_EQ(design(), first);
}

TEST_F(Assisted, AnAssistedEngineIsBuiltFittingItsChassis) {
    studio::AssistedDesigns& a = studio();
    chassis(1, 1959, 40, 30);
    openEngine();
    move("HScrollBar_Assisted_Engine_Size", 1.0f);
    w<gui::TextBox>("TextBox_Design_Engine_EngineName_Assisted").setText("Roadster Four");
    click("Button_Assisted_Engine_Build_It");
    const std::string row = "FROM EngineInfo WHERE Name = 'Roadster Four'";
    ASSERT_EQ(value("SELECT COUNT(*) " + row), "1");
    EXPECT_LT(number("SELECT length " + row), a.maxEngineLength);
    EXPECT_LT(number("SELECT width " + row), a.maxEngineWidth);
    EXPECT_EQ(value("SELECT Layout " + row), "Inline");
    EXPECT_NEAR(number("SELECT slider_tech " + row), at("HScrollBar_Assisted_Engine_Price"), 1e-5);
    EXPECT_FALSE(w("Win_Design_Engine_Assisted").getVisible());
}

// Each assisted build hands its name to the build window's box: the engine's and the
// gearbox's with the player's font offset (the engine's fitted), the chassis's without.
TEST_F(Assisted, EachAssistedBuildCopiesItsNameInItsOwnFont) {
    studio();
    for (unsigned group : {5u, 6u, 7u}) screen->initWindowGroup(group);  // as opening the windows does
    fake->video.fontSizeOffset = 2;
    const struct {
        const char* button;
        const char* from;
        const char* to;
        const char* font;
        int fits;
    } rows[] = {
        {"Button_Assisted_Engine_Build_It", "TextBox_Design_Engine_EngineName_Assisted",
         "TextBox_Design_Engine_EngineName", "Sans.14", 1},
        {"Button_Assisted_Gearbox_Build_It", "TextBox_Design_GearBox_GearBoxName_Assisted",
         "TextBox_Design_GearBox_GearBoxName", "Sans.14", 0},
        {"Button_Assisted_Build_It", "TextBox_Assisted_Chassis_ChassisName", "TextBox_Design_Chassis_ChassisName",
         "Sans.12", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        w<gui::TextBox>(r.from).setText("Copied Name");
        fake->fits.clear();
        click(r.button);
        auto& box = w<gui::TextUser>(r.to);
        EXPECT_EQ(box.getText(), "Copied Name");
        EXPECT_EQ(box.getTextSegments().at(0).font, r.font);
        EXPECT_EQ(fake->fits[r.to], r.fits);
    }
}

TEST_F(Assisted, AnAssistedGearboxFollowsItsTargetsAndIsBuilt) {
    studio();
    fake->video.fontSizeOffset = 2;
    click("Button_Design_GearBox");
    click("Button_Design_Gearbox_DesignPicker_Assisted");
    EXPECT_TRUE(w("Win_Design_Gearbox_Assisted").getVisible());
    EXPECT_EQ(selected("Combo_Assisted_Design_Gearbox_VehicleType"), 1);
    EXPECT_EQ(text("Combo_Design_GearBox_Specs_Type"), "Manual");
    // The chosen type changes only the combo's text, which keeps the combo's own font.
    auto& type = w<gui::TextUser>("Combo_Design_GearBox_Specs_Type");
    EXPECT_EQ(type.getTextSegments().at(0).font, type.getDefaultFont());
    const std::string gears = text("Combo_Design_GearBox_Specs_Gears");
    EXPECT_TRUE(gears == "3 Speed" || gears == "4 Speed") << gears;
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_GearBox_Specs_Gears").getNumberOfItems(), 2u);
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_GearBox_Specs_Reserves").getChecked());
    EXPECT_FALSE(w<gui::CheckBox>("CheckBox_GearBox_Specs_Overdrive").getChecked());
    // The targets are the means, and the sliders then follow the targets' mappings.
    const float T = at("HScrollBar_Assisted_Gearbox_Torque"), X = at("HScrollBar_Assisted_Gearbox_Complex"),
                P = at("HScrollBar_Assisted_Gearbox_Price");
    for (const char* n : {"Tech_Materials", "Tech_Components", "Tech_Tech", "Tech_ManuTech"})
        EXPECT_NEAR(gbx(n), P, 1e-6) << n;
    for (const char* n : {"Design_Performance", "Design_Fuel", "Design_Comfort", "Design_Dependability"})
        EXPECT_NEAR(gbx(n), X, 1e-6) << n;
    EXPECT_NEAR(gbx("Spec_HighRatio"), 1 - T, 1e-6);
    EXPECT_NEAR(gbx("Spec_LowRatio"), 1 - T, 1e-6);
    EXPECT_NEAR(gbx("Spec_TorqueInputRate"), T, 1e-6);
    // The Roadster's dependability weight 0.4: the price target lies within its draws' range.
    EXPECT_GE(P, 0.75f * 0.4f - 1e-6f);
    EXPECT_LE(P, 0.4f + 1e-6f);

    move("HScrollBar_Assisted_Gearbox_Torque", 0.3f);
    EXPECT_NEAR(gbx("Spec_HighRatio"), 0.7, 1e-6);
    EXPECT_NEAR(gbx("Spec_LowRatio"), 0.7, 1e-6);
    // The add-on page's boxes reach the designer when the page's choice is confirmed.
    click("Button_Assisted_Gearbox_Addons_Button");
    w<gui::CheckBox>("CheckBox_Assisted_GearBox_Specs_Overdrive").setChecked(true);
    EXPECT_FALSE(w<gui::CheckBox>("CheckBox_GearBox_Specs_Overdrive").getChecked());
    click("Button_Assisted_Gearbox_Addon_Select");
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_GearBox_Specs_Overdrive").getChecked());

    w<gui::TextBox>("TextBox_Design_GearBox_GearBoxName_Assisted").setText("Roadster Box");
    click("Button_Assisted_Gearbox_Build_It");
    const std::string row = "FROM GearboxInfo WHERE Name = 'Roadster Box'";
    ASSERT_EQ(value("SELECT COUNT(*) " + row), "1");
    EXPECT_EQ(number("SELECT Overdrive " + row), 1);
    EXPECT_FALSE(w("Win_Design_Gearbox_Assisted").getVisible());
}

// An engine picked for the torque check before the design menu is forgotten by the design
// start: the assisted gearbox names no engine the player has not chosen for it.
TEST_F(Assisted, TheAssistedGearboxForgetsAnEnginePickedBefore) {
    studio();
    studio::DesignerPanels& designers = *screen->designerPanels();
    designers.pickIds[1] = 12;
    designers.estimateEngineName = "Big Six";
    designers.estimateEngineTorque = 1;
    click("Button_Design_GearBox");
    click("Button_Design_Gearbox_DesignPicker_Assisted");
    ASSERT_TRUE(w("Win_Design_Gearbox_Assisted").getVisible());
    EXPECT_EQ(designers.pickIds[1], -1);
    for (const char* label : {"Label_GearBox_TorqueChecker_SelectedSelection",
                              "Label_Assisted_Gearbox_DesignToSelectedSelection"})
        EXPECT_EQ(text(label).find("Big Six"), std::string::npos) << label;
}

// Each draw of a weight w lies in [0.75 w, w), so each target, a mean of its draws, does too:
// the price the mean of four dependability draws (0.4), the complexity the mean of the
// performance, fuel, luxury and dependability draws (0.9, 0.2, 0.6, 0.4: a mean weight of
// 0.525), the torque the mean of three power draws (0.8). Several seeds, so that a mean that
// is not a mean leaves the range on some of them.
TEST_F(Assisted, TheGearboxTargetsAreTheMeansOfTheTypesDraws) {
    studio();
    click("Button_Design_GearBox");
    click("Button_Design_Gearbox_DesignPicker_Assisted");
    auto& type = w<gui::ComboBox>("Combo_Assisted_Design_Gearbox_VehicleType");
    const struct {
        const char* bar;
        float weight;
    } targets[] = {{"HScrollBar_Assisted_Gearbox_Price", 0.4f},
                   {"HScrollBar_Assisted_Gearbox_Complex", 0.525f},
                   {"HScrollBar_Assisted_Gearbox_Torque", 0.8f}};
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        type.selectItem(0);
        gd->random().seed(seed);
        type.selectItem(1);
        for (const auto& t : targets) {
            EXPECT_GE(at(t.bar), 0.75f * t.weight - 1e-6f) << t.bar << " seed " << seed;
            EXPECT_LT(at(t.bar), t.weight + 1e-6f) << t.bar << " seed " << seed;
        }
    }
}

// The gearbox add-ons by year: overdrive from 1932, limited slip from 1955. The estimate
// the window opens on is that of the boxes it shows, not of the last design's.
TEST_F(Assisted, TheGearboxAddOnsComeWithTheirYears) {
    // Which windows' boxes the last design left ticked (all but the reserve gears). With only
    // the designer's stale (as a loaded gearbox leaves them) no start box changes, so no start
    // box's click copies the reset onto the designer's: they must be reset themselves.
    const std::vector<std::string> everyWindow = {"Start_", "Assisted_", ""}, designerOnly = {""};
    const struct {
        int year;
        bool overdrive, limited;
        const std::vector<std::string>& stale;
    } rows[] = {{1931, false, false, everyWindow}, {1932, true, false, everyWindow}, {1954, true, false, everyWindow},
                {1955, true, true, everyWindow},   {1930, false, false, designerOnly}, {1960, true, true, designerOnly}};
    // The same gate in the designer, the start window and the assisted window; and every
    // window's add-on boxes start again with only the reserve gears ticked.
    const char* const windows[] = {"", "Start_", "Assisted_"};
    for (const auto& r : rows) {
        SCOPED_TRACE(fmt::format("{}, stale: {} window(s)", r.year, r.stale.size()));
        studio(r.year);
        for (const char* kind : {"Start_", "Assisted_", ""}) {
            const bool stale = std::find(r.stale.begin(), r.stale.end(), kind) != r.stale.end();
            for (const char* addon : {"Limited", "Overdrive", "Transaxle", "Reserves"})
                w<gui::CheckBox>(std::string("CheckBox_") + kind + "GearBox_Specs_" + addon)
                    .setChecked((std::string(addon) == "Reserves") != stale);
        }
        click("Button_Design_GearBox");
        click("Button_Design_Gearbox_DesignPicker_Assisted");
        for (const char* kind : windows) {
            for (const char* n : {"CheckBox_", "Label_"}) {
                const std::string prefix = std::string(n) + kind + "GearBox_Specs_";
                EXPECT_EQ(w(prefix + "Overdrive").getVisible(), r.overdrive) << prefix << " " << r.year;
                EXPECT_EQ(w(prefix + "Limited").getVisible(), r.limited) << prefix << " " << r.year;
            }
            for (const char* addon : {"Limited", "Overdrive", "Transaxle", "Reserves"})
                EXPECT_EQ(w<gui::CheckBox>(std::string("CheckBox_") + kind + "GearBox_Specs_" + addon).getChecked(),
                          std::string(addon) == "Reserves")
                    << kind << addon;
        }
        studio::DesignerPanels& p = *screen->designerPanels();
        const GearboxEstimate shown = p.lastGearboxEstimate();
        const GearboxEstimate built = estimateGearbox(p.gatherGearboxDesign(), p.skills, p.world);
        EXPECT_EQ(std::vector<double>({double(shown.unitCost), double(shown.designCost), double(shown.weight),
                                       double(shown.maxTorque)}),
                  std::vector<double>({double(built.unitCost), double(built.designCost), double(built.weight),
                                       double(built.maxTorque)}))
            << r.year;
    }
}

// A chosen vehicle type draws the chassis sliders from its weights, one number of the generator
// each, in table order: length, width and height a cargo draw (0.1) each; the weight the mean of a
// performance (0.9) and a fuel draw (0.2); the engine's width and length each the mean of a power
// (0.8) and a performance draw; stability (0.5), comfort (0.6), performance and braking (0.9) and
// durability (0.4); the four design sliders; then the Tech sliders, each the mean of two draws
// (safety 0.4 and drivability, drivability and performance, dependability and drivability,
// drivability and performance). The size target is the mean of the six frame sliders and the
// complexity target the mean of the five suspension and four Tech sliders. The component picks
// before the draws take numbers of their own: the size target finds where the draws start.
// Without a type every slider is 0.35.
TEST_F(Assisted, AChassisTypeDrawsItsSlidersInTableOrder) {
    studio();
    click("Button_Design_Chassis");
    click("Button_Design_Chassis_DesignPicker_Assisted");
    auto& type = w<gui::ComboBox>("Combo_Assisted_Design_Chassis_VehicleType");
    type.selectItem(0);
    EXPECT_NEAR(at("HScrollBar_Assisted_Chassis_Size"), 0.35, 1e-6);
    EXPECT_NEAR(at("HScrollBar_Assisted_Chassis_DesignComplex"), 0.35, 1e-6);
    gd->random().seed(31);
    type.selectItem(1);
    struct Targets {
        float size, complexity;
    };
    auto replay = [](int skip) {
        RandomGenerator g;
        g.seed(31);
        for (int i = 0; i < skip; ++i) g.nextInt();
        auto r = [&](float w) { return (g.nextInt() + 0.5) * 0x1p-32 * (w * 0.25) + w * 0.75; };
        auto half = [&](float a, float b) {
            const double x = r(a);
            return static_cast<float>(0.5 * x + 0.5 * r(b));
        };
        const float length = static_cast<float>(r(0.1f)), width = static_cast<float>(r(0.1f)),
                    height = static_cast<float>(r(0.1f));
        const float weight = half(0.9f, 0.2f), engineWidth = half(0.8f, 0.9f), engineLength = half(0.8f, 0.9f);
        const float stability = static_cast<float>(r(0.5f)), comfort = static_cast<float>(r(0.6f)),
                    perf = static_cast<float>(r(0.9f)), braking = static_cast<float>(r(0.9f)),
                    durability = static_cast<float>(r(0.4f));
        for (float w : {0.9f, 0.6f, 0.8f, 0.4f}) r(w);
        const float materials = half(0.4f, 0.5f), components = half(0.5f, 0.9f), techniques = half(0.4f, 0.5f),
                    technology = half(0.5f, 0.9f);
        const float size = width + length + height + weight + engineWidth + engineLength;
        const float complexity =
            comfort + stability + perf + braking + durability + materials + components + techniques + technology;
        return Targets{size / 6, complexity / 9};
    };
    const float size = at("HScrollBar_Assisted_Chassis_Size");
    int start = -1;
    for (int m = 0; m < 500 && start < 0; ++m)
        if (replay(m).size == size) start = m;
    ASSERT_GE(start, 0) << "no run of draws gives the size target " << size;
    EXPECT_FLOAT_EQ(at("HScrollBar_Assisted_Chassis_DesignComplex"), replay(start).complexity);
}

TEST_F(Assisted, AnAssistedChassisFollowsItsTargetsAndIsBuilt) {
    studio::AssistedDesigns& a = studio();
    w<gui::TextBox>("TextBox_Design_Chassis_ChassisName").setText("Earlier");
    // The chassis window group captions the window's rating and effort labels; opening the
    // window then runs its estimate, which writes over each caption its word with its figures
    // before the window is drawn.
    const std::pair<const char*, std::string> ratings[] = {
        {"Label_Assisted_Chassis_EST_DesignReq", word(770) + " ("},
        {"Label_Assisted_Chassis_EST_ManuReq", word(771) + " ("},
        {"Label_Assisted_Chassis_ETS_OverallRating", word(667) + ": ("},
        {"Label_Assisted_Chassis_ETS_StrengthRating", word(900) + ": ("},
        {"Label_Assisted_Chassis_ETS_ComfortRating", word(776) + " ("},
        {"Label_Assisted_Chassis_ETS_PerformanceRating", word(668) + ": ("},
        {"Label_Assisted_Chassis_ETS_DependableRating", word(676) + " ("},
    };
    for (const auto& [label, start] : ratings) w<gui::TextUser>(label).setText("before");
    click("Button_Design_Chassis");
    click("Button_Design_Chassis_DesignPicker_Assisted");
    EXPECT_TRUE(w("Win_Design_Chassis_Assisted").getVisible());
    for (const auto& [label, start] : ratings) EXPECT_EQ(text(label).rfind(start, 0), 0u) << label << ": " << text(label);
    // The new name stays in the assisted box until the build or the switch copies it.
    EXPECT_FALSE(text("TextBox_Assisted_Chassis_ChassisName").empty());
    EXPECT_EQ(text("TextBox_Design_Chassis_ChassisName"), "Earlier");
    EXPECT_EQ(selected("Combo_Assisted_Design_Chassis_VehicleType"), 1);
    EXPECT_EQ(text("Combo_Design_Chassis_Design_Frame"), "Perimeter");
    EXPECT_EQ(text("Combo_Design_Chassis_Design_Drivetrain"), "Rear Drive");
    for (const char* n : {"Combo_Design_Chassis_Design_Front_Suspension", "Combo_Design_Chassis_Design_Rear_Suspension"})
        EXPECT_TRUE(text(n) == "Coil" || text(n) == "Leaf") << n;
    // The company has no engines: no bay to grow, so every mapping shows as it is:
    // the frame sliders the size, suspension the complexity, design the price, and the Tech
    // sliders the mean of price and complexity.
    const float S = at("HScrollBar_Assisted_Chassis_Size"), X = at("HScrollBar_Assisted_Chassis_DesignComplex"),
                C = at("HScrollBar_Assisted_Chassis_Price");
    for (const char* n : {"FD_Length", "FD_Width", "FD_Height", "FD_Weight", "FD_Eng_Width", "FD_Eng_Length"})
        EXPECT_NEAR(chs(n), S, 1e-6) << n;
    for (const char* n : {"Sus_Stability", "Sus_Comfort", "Sus_Perf", "Sus_Breaking", "Sus_Durability"})
        EXPECT_NEAR(chs(n), X, 1e-6) << n;
    for (const char* n : {"Design_Performance", "Design_Ride", "Design_Strength", "Design_Dependability"})
        EXPECT_NEAR(chs(n), C, 1e-6) << n;
    for (const char* n : {"Tech_Materials", "Tech_Components", "Tech_Techniques", "Tech_Technology"})
        EXPECT_NEAR(chs(n), (C + X) * 0.5f, 1e-6) << n;
    EXPECT_NEAR(chs("Design_Deadline"), 0.5, 1e-6);

    // An engine chosen for the vehicle that no bay can take: the message names it.
    a.vehicleEngine.Engine_ID = 4;
    a.vehicleEngine.Name = "Big Twelve";
    a.vehicleEngine.length = a.vehicleEngine.width = 500;
    move("HScrollBar_Assisted_Chassis_Size", 0.4f);
    EXPECT_EQ(text("Label_Assisted_Chassis_DesignToSelectedSelection"),
              fmt::format(fmt::runtime(word(12642)), "Big Twelve"));
    // Nine passes ask for 0.9 + 0.4 + 0.02 = 1.32; the slider stops at its end.
    EXPECT_NEAR(chs("FD_Eng_Length"), 1.0, 1e-6);
    EXPECT_NEAR(chs("FD_Length"), 0.4 + 9 * 0.05, 1e-5);
    a.vehicleEngine.length = a.vehicleEngine.width = 1;
    move("HScrollBar_Assisted_Chassis_Size", 0.4f);
    EXPECT_EQ(text("Label_Assisted_Chassis_DesignToSelectedSelection"), fmt::format(fmt::runtime(word(12641)), "Big Twelve"));
    // A bay exactly as wide as the engine takes it: at 0.4 the bay is trunc(0.5 x 30 + (0.4 x 1.25 + 0.1)
    // x 13 + 8) = trunc(30.8) = 30 wide.
    a.vehicleEngine.width = 30;
    move("HScrollBar_Assisted_Chassis_Size", 0.4f);
    EXPECT_NEAR(chs("FD_Width"), 0.4, 1e-6) << "no growth";
    EXPECT_EQ(text("Label_Assisted_Chassis_DesignToSelectedSelection"), fmt::format(fmt::runtime(word(12641)), "Big Twelve"));

    w<gui::TextBox>("TextBox_Assisted_Chassis_ChassisName").setText("Roadster Frame");
    click("Button_Assisted_Build_It");
    ASSERT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Name = 'Roadster Frame'"), "1");
    EXPECT_EQ(value("SELECT Frame_Type FROM ChassisInfo WHERE Name = 'Roadster Frame'"), "Perimeter");
    EXPECT_FALSE(w("Win_Design_Chassis_Assisted").getVisible());
}

TEST_F(Assisted, ThePickerListsWhatTheLayoutAllowsAndConfirmsARow) {
    studio::AssistedDesigns& a = studio();
    openEngine();
    const std::string before = text("Combo_Design_Engine_Layout_Cylinders");
    click("Button_Assisted_Engine_Cylinder_Button");
    EXPECT_TRUE(w("Win_Design_Engine_Assisted_SubCompSelection").getVisible());
    EXPECT_TRUE(w("Panel_Design_Assisted_Engine_Cylinders").getVisible());
    EXPECT_FALSE(w("Panel_Design_Assisted_Engine_Layout").getVisible());
    auto& list = w<gui::List>("List_Design_Assisted_Engine_Selectors_Cylinders");
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Engine_Layout_Cylinders").getNumberOfItems(), 2u);
    // The previous choice stays shown with its row selected (rows in name order: Four, Six).
    EXPECT_EQ(text("Combo_Design_Engine_Layout_Cylinders"), before);
    ASSERT_EQ(list.getSelection().size(), 1u);
    EXPECT_EQ(list.getSelection().front()->getIndex(), before == "Four" ? 0 : 1);

    // No row: the select button does nothing.
    list.clearSelection();
    click("Button_Assisted_Engine_Clyinder_Select");
    EXPECT_TRUE(w("Win_Design_Engine_Assisted_SubCompSelection").getVisible());

    list.selectItem(1);
    click("Button_Assisted_Engine_Clyinder_Select");
    EXPECT_FALSE(w("Win_Design_Engine_Assisted_SubCompSelection").getVisible());
    EXPECT_EQ(text("Combo_Design_Engine_Layout_Cylinders"), "Six");
    EXPECT_EQ(a.figures.cylinders, 6);
    EXPECT_EQ(screen->designerPanels()->gatherEngineDesign().Cyl_NumberOf, 6);

    // A confirmed layout picks the rest among what it allows.
    click("Button_Assisted_Engine_Layout_Button");
    w<gui::List>("List_Design_Assisted_Engine_Selectors_Layout").selectItem(0);
    click("Button_Assisted_Engine_Layout_Select");
    EXPECT_EQ(text("Combo_Design_Engine_Layout_Layout"), "Inline");
    const std::string cylinders = text("Combo_Design_Engine_Layout_Cylinders");
    EXPECT_TRUE(cylinders == "Four" || cylinders == "Six") << cylinders;
    EXPECT_EQ(text("Combo_Design_Engine_Performance_ForceIndu"), "Natural");
    const std::string valves = text("Combo_Design_Engine_Performance_Valve");
    EXPECT_TRUE(valves == "OHV" || valves == "SOHC") << valves;
    EXPECT_EQ(a.figures.cylinders, cylinders == "Four" ? 4 : 6);
    EXPECT_FALSE(w("Win_Design_Engine_Assisted_SubCompSelection").getVisible());
}

// A layout that lists no cylinder type leaves nothing for the uniform picks after the
// five weighted ones: the confirmation ends there with the fifth pick shown, the window
// closed and the rest chosen as usual, where drawing on would never end.
TEST_F(Assisted, ALayoutWithoutCylinderTypesKeepsItsFifthWeightedPick) {
    studio::AssistedDesigns& a = studio();
    openEngine();
    column("UPDATE LayoutComponents SET Engine_PossibleCyl = '' WHERE Name = 'Inline'");
    std::vector<std::string> cylinders, fuels, inductions, valves;
    gd->fillEngineChildLists("Inline", cylinders, fuels, inductions, valves, 100);
    ASSERT_TRUE(cylinders.empty());
    click("Button_Assisted_Engine_Layout_Button");
    w<gui::List>("List_Design_Assisted_Engine_Selectors_Layout").selectItem(0);
    click("Button_Assisted_Engine_Layout_Select");
    EXPECT_FALSE(w("Win_Design_Engine_Assisted_SubCompSelection").getVisible());
    const std::string shown = text("Combo_Design_Engine_Layout_Cylinders");
    EXPECT_TRUE(shown == "Four" || shown == "Six") << shown;
    EXPECT_EQ(a.figures.cylinders, shown == "Four" ? 4 : 6);
    EXPECT_EQ(text("Combo_Design_Engine_Performance_ForceIndu"), "Natural");
}

// A confirmed layout draws once for the fuel and once for the induction although the
// layout allows only one of each, then once for its two valve trains: whatever the seed,
// the valves come from the third draw. Those picks change only the combos' texts.
TEST_F(Assisted, ALayoutDrawsForFuelAndInductionEvenWithOneAllowed) {
    studio();
    fake->video.fontSizeOffset = 2;
    openEngine();
    std::vector<std::string> cylinders, fuels, inductions, valves;
    gd->fillEngineChildLists("Inline", cylinders, fuels, inductions, valves, 100);
    ASSERT_EQ(fuels.size(), 1u);
    ASSERT_EQ(inductions.size(), 1u);
    ASSERT_EQ(valves.size(), 2u);
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        click("Button_Assisted_Engine_Layout_Button");
        w<gui::List>("List_Design_Assisted_Engine_Selectors_Layout").selectItem(0);
        gd->random().seed(seed);
        RandomGenerator replay;
        replay.seed(seed);
        replay.nextIntUpTo(0);
        replay.nextIntUpTo(0);
        const std::string expected = valves[replay.nextIntUpTo(1)];
        click("Button_Assisted_Engine_Layout_Select");
        EXPECT_EQ(text("Combo_Design_Engine_Performance_FuelType"), fuels[0]);
        EXPECT_EQ(text("Combo_Design_Engine_Performance_Valve"), expected);
        auto& fuel = w<gui::TextUser>("Combo_Design_Engine_Performance_FuelType");
        EXPECT_EQ(fuel.getTextSegments().at(0).font, fuel.getDefaultFont());
    }
}

TEST_F(Assisted, SwitchingToTheAdvancedDesignerKeepsTheDesignAndItsName) {
    studio();
    openEngine();
    w<gui::TextBox>("TextBox_Design_Engine_EngineName_Assisted").setText("Typed Name");
    const float tech = eng("Tech_Tech");
    const int hp = screen->designerPanels()->lastEngineEstimate().hp;

    // During the studio tutorial's early steps the switch is refused with a notice.
    fake->video.tutorials = true;
    fake->step = 120;
    screen->setTutorialStep(120);  // as entering the studio at that step leaves it
    click("Button_Assisted_Engine_SwitchToAdvance");
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), word(10070));
    EXPECT_FALSE(w("Panel_Design_Engine").getVisible());

    fake->step = -1;
    screen->setTutorialStep(-1);
    w("Win_Design_Error").hide();
    click("Button_Assisted_Engine_SwitchToAdvance");
    EXPECT_TRUE(w("Panel_Design_Engine").getVisible());
    EXPECT_FALSE(w("Win_Design_Engine_Assisted").getVisible());
    EXPECT_EQ(text("TextBox_Design_Engine_EngineName"), "Typed Name");
    EXPECT_EQ(text("TextBox_Design_Start_Engine_Name"), "Typed Name");
    EXPECT_NEAR(eng("Tech_Tech"), tech, 1e-6);
    EXPECT_EQ(screen->designerPanels()->lastEngineEstimate().hp, hp);
}

TEST_F(Assisted, TheGearboxPickerConfirmsATypeAndAGearCount) {
    studio();
    // Each gear count and the type with a picture of its own.
    column("UPDATE GearsComponents SET Picture = 'gears' || Gears || '.dds'");
    column("UPDATE GearboxComponents SET Picture = 'manual.dds'");
    click("Button_Design_GearBox");
    click("Button_Design_Gearbox_DesignPicker_Assisted");
    // Only the type page enables the start window's gear combo.
    w("Combo_Design_Start_Gearbox_Gears").setEnabled(false);
    click("Button_Assisted_Gearbox_Gears_Button");
    EXPECT_FALSE(w("Combo_Design_Start_Gearbox_Gears").getEnabled());
    EXPECT_TRUE(w("Panel_Design_Assisted_Gearbox_Gears").getVisible());
    auto& gears = w<gui::List>("List_Design_Assisted_Gearbox_Selectors_Gears");
    ASSERT_EQ(gears.getNumberOfItems(), 2u);
    // The gear counts' own pictures, in the type's order.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dynamic_cast<gui::ListImageItem&>(*gears.getItem(i)).getImageName(),
                  std::string("gears") + (i == 0 ? "3" : "4") + ".dds");
    const std::string before = text("Combo_Design_GearBox_Specs_Gears");
    ASSERT_EQ(gears.getSelection().size(), 1u);
    const int other = gears.getSelection().front()->getIndex() == 0 ? 1 : 0;
    gears.selectItem(other);
    // The start window's combo shows the row under selection.
    EXPECT_EQ(text("Combo_Design_Start_Gearbox_Gears"), other == 0 ? "3 Speed" : "4 Speed");
    click("Button_Assisted_Gearbox_Gears_Select");
    EXPECT_FALSE(w("Win_Design_Gearbox_Assisted_SubCompSelection").getVisible());
    EXPECT_NE(text("Combo_Design_GearBox_Specs_Gears"), before);
    EXPECT_EQ(screen->designerPanels()->gatherGearboxDesign().Gears, other == 0 ? 3 : 4);
    EXPECT_EQ(w<gui::Button>("Button_Assisted_Gearbox_Gears_Button").getImageName(),
              std::string("button_gears") + (other == 0 ? "3" : "4") + ".dds");

    click("Button_Assisted_Gearbox_Type_Button");
    EXPECT_TRUE(w("Panel_Design_Assisted_Gearbox_Type").getVisible());
    auto& types = w<gui::List>("List_Design_Assisted_Gearbox_Selectors_Type");
    ASSERT_EQ(types.getNumberOfItems(), 1u);
    EXPECT_EQ(types.getSelection().size(), 1u);
    EXPECT_EQ(text("Combo_Design_Start_Gearbox_Type"), "Manual");
    EXPECT_TRUE(w("Combo_Design_Start_Gearbox_Gears").getEnabled());
    // The type page refills the gear combos but leaves the gear page's pictures alone.
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_GearBox_Specs_Gears").getNumberOfItems(), 2u);
    ASSERT_EQ(gears.getSelection().size(), 1u);
    EXPECT_EQ(gears.getSelection().front()->getIndex(), other);
    click("Button_Assisted_Gearbox_Type_Select");
    EXPECT_EQ(text("Combo_Design_GearBox_Specs_Type"), "Manual");
    const std::string drawn = text("Combo_Design_GearBox_Specs_Gears");
    EXPECT_TRUE(drawn == "3 Speed" || drawn == "4 Speed") << drawn;
    // Both buttons show what the confirmed type and the drawn gear count are.
    EXPECT_EQ(w<gui::Button>("Button_Assisted_Gearbox_Type_Button").getImageName(), "button_manual.dds");
    EXPECT_EQ(w<gui::Button>("Button_Assisted_Gearbox_Gears_Button").getImageName(),
              std::string("button_gears") + drawn.substr(0, 1) + ".dds");
}

TEST_F(Assisted, TheChassisPickerOpensOnTheDesignersComponentAndSelectsAnother) {
    studio();
    click("Button_Design_Chassis");
    click("Button_Design_Chassis_DesignPicker_Assisted");
    const std::string before = text("Combo_Design_Chassis_Design_Front_Suspension");
    click("Button_Assisted_Chassis_FrontSuspension_Button");
    EXPECT_TRUE(w("Win_Design_Chassis_Assisted_SubCompSelection").getVisible());
    EXPECT_TRUE(w("Panel_Design_Start_Chassis_Assisted_FrontSuspension").getVisible());
    EXPECT_FALSE(w("Panel_Design_Start_Chassis_Assisted_Frames").getVisible());
    auto& list = w<gui::List>("List_Design_Start_Chassis_Assisted_Selectors_FrontSuspension");
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    // Rows in name order (Coil, Leaf); the designer's suspension is preselected.
    ASSERT_EQ(list.getSelection().size(), 1u);
    EXPECT_EQ(list.getSelection().front()->getIndex(), before == "Coil" ? 0 : 1);

    list.clearSelection();
    click("Button_Assisted_Chassis_FrontSuspension_Select");
    EXPECT_TRUE(w("Win_Design_Chassis_Assisted_SubCompSelection").getVisible());

    list.selectItem(before == "Coil" ? 1 : 0);
    click("Button_Assisted_Chassis_FrontSuspension_Select");
    EXPECT_FALSE(w("Win_Design_Chassis_Assisted_SubCompSelection").getVisible());
    EXPECT_EQ(text("Combo_Design_Chassis_Design_Front_Suspension"), before == "Coil" ? "Leaf" : "Coil");
    EXPECT_EQ(screen->designerPanels()->gatherChassisDesign().Fr_Suspension, before == "Coil" ? "Leaf" : "Coil");
}

}  // namespace

// ---- the main tutorial's studio chapter ----

// The tutorial system's step as the office reads it when the player comes back: each
// assisted build announces its page and moves the step on, so the office continues at 114.
TEST_F(Assisted, TheMainTutorialMovesOnWithEachAssistedBuild) {
    fake->step = 100;
    studio();
    auto stepsAfter = [&](const char* button) {
        click(button);
        return std::vector<int>{screen->tutorialStep(), fake->step};
    };
    const std::vector<int> inChapter = {101, 100};
    EXPECT_EQ(std::vector<int>({screen->tutorialStep(), fake->step}), inChapter);
    EXPECT_EQ(stepsAfter("Button_UpperPanel_Design"), (std::vector<int>{102, 100}));
    EXPECT_EQ(stepsAfter("Button_Design_Chassis"), (std::vector<int>{103, 100}));
    EXPECT_EQ(stepsAfter("Button_Design_Chassis_DesignPicker_Assisted"), (std::vector<int>{104, 100}));
    EXPECT_EQ(stepsAfter("Button_TutorialStuff_TutorialNormalGo"), (std::vector<int>{105, 100}));
    w<gui::TextBox>("TextBox_Assisted_Chassis_ChassisName").setText("Tutor Frame");
    EXPECT_EQ(stepsAfter("Button_Assisted_Build_It"), (std::vector<int>{106, 106}));
    EXPECT_EQ(fake->voices.back(), "MT_TA-105-12.ogg");
    EXPECT_EQ(fake->shownSteps.back(), 105);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Name = 'Tutor Frame'"), "1");

    EXPECT_EQ(stepsAfter("Button_UpperPanel_Design"), (std::vector<int>{107, 106}));
    EXPECT_EQ(stepsAfter("Button_Design_Engine"), (std::vector<int>{108, 106}));
    EXPECT_EQ(stepsAfter("Button_Design_Engine_DesignPicker_Assisted"), (std::vector<int>{109, 106}));
    // An engine too big for the assisted window's bay is refused while the tutorial teaches it.
    studio::AssistedDesigns& a = *screen->assistedDesigns();
    const int bayLength = a.maxEngineLength;
    ASSERT_GT(bayLength, 0) << "the tutor's chassis gives the bay";
    // A name already taken is told as such, not as an engine too big for the bay.
    column("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status) VALUES (900, 0, 'Taken Four', 1)");
    w<gui::TextBox>("TextBox_Design_Engine_EngineName_Assisted").setText("Taken Four");
    EXPECT_EQ(stepsAfter("Button_Assisted_Engine_Build_It"), (std::vector<int>{109, 106}));
    EXPECT_EQ(text("Label_Win_Design_Error"), fmt::format(fmt::runtime(word(14863)), word(10845)));
    a.maxEngineLength = 1;
    w<gui::TextBox>("TextBox_Design_Engine_EngineName_Assisted").setText("Tutor Four");
    EXPECT_EQ(stepsAfter("Button_Assisted_Engine_Build_It"), (std::vector<int>{109, 106}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Name = 'Tutor Four'"), "0");
    EXPECT_EQ(text("Label_Win_Design_Error"), word(10071));
    EXPECT_EQ(fake->sounds.back(), "Error");
    a.maxEngineLength = bayLength;
    EXPECT_EQ(stepsAfter("Button_Assisted_Engine_Build_It"), (std::vector<int>{110, 110}));
    EXPECT_EQ(fake->voices.back(), "MT_TA-109-14.ogg");
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Name = 'Tutor Four'"), "1");

    EXPECT_EQ(stepsAfter("Button_UpperPanel_Design"), (std::vector<int>{111, 110}));
    EXPECT_EQ(stepsAfter("Button_Design_GearBox"), (std::vector<int>{112, 110}));
    EXPECT_EQ(stepsAfter("Button_Design_Gearbox_DesignPicker_Assisted"), (std::vector<int>{113, 110}));
    w<gui::TextBox>("TextBox_Design_GearBox_GearBoxName_Assisted").setText("Tutor Box");
    EXPECT_EQ(stepsAfter("Button_Assisted_Gearbox_Build_It"), (std::vector<int>{114, 114}));
    EXPECT_EQ(fake->voices.back(), "MT_TA-113-16.ogg");
    EXPECT_EQ(fake->shownSteps.back(), 113);
}

// While the fuel warning is open the player is answering it: pressing the assisted build
// again with the engine still too big for the bay stores nothing and says nothing over it.
TEST_F(Assisted, AnEngineTooBigForTheBayIsNotToldOverTheFuelWarning) {
    fake->step = 109;
    studio::AssistedDesigns& a = studio();
    openEngine();
    screen->setTutorialStep(109);
    a.maxEngineLength = 1;
    column("UPDATE FuelComponents SET PopularityValues = 0.05");
    w<gui::TextBox>("TextBox_Design_Engine_EngineName_Assisted").setText("Smoky Four");
    click("Button_Assisted_Engine_Build_It");
    ASSERT_TRUE(w("Window_UnpopularFuelType").getVisible());
    ASSERT_FALSE(w("Win_Design_Error").getVisible());
    fake->sounds.clear();
    click("Button_Assisted_Engine_Build_It");
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Name = 'Smoky Four'"), "0");
    EXPECT_FALSE(w("Win_Design_Error").getVisible());
    EXPECT_TRUE(fake->sounds.empty());
    EXPECT_EQ(std::vector<int>({screen->tutorialStep(), fake->step}), (std::vector<int>{109, 109}));
}

// The gearbox page waits until a chassis, an engine and a gearbox are all under design,
// and says which is missing; a visit at an office step is not pulled back into the
// studio's chapter by a build.
TEST_F(Assisted, TutorialBuildsOutsideTheirPageLeaveTheStepAlone) {
    fake->step = 113;
    studio();
    column("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, YearBuilt, Status, Finished_Turns, "
           "ChassisMaxEngineLength, ChassisMaxEngineWidth) VALUES (1, 0, 'Waiting Frame', 1960, 1, 4, 40, 30)");
    // The assisted window readies the designer; closed early it rewinds, so the advanced
    // build button is pressed at 113.
    click("Button_Design_GearBox");
    click("Button_Design_Gearbox_DesignPicker_Assisted");
    w("Win_Design_Gearbox_Assisted").hide();
    screen->setTutorialStep(113);
    w<gui::TextBox>("TextBox_Design_GearBox_GearBoxName").setText("Lone Box");
    fake->fits.clear();
    click("Button_Design_Gearbox_GDC_Build");
    EXPECT_EQ(value("SELECT COUNT(*) FROM GearboxInfo WHERE Name = 'Lone Box'"), "1");
    EXPECT_EQ(text("Label_Win_Design_Error"), word(10061)) << "no engine under design";
    // The window's texts are fitted, its title with the reason.
    EXPECT_EQ(fake->fits["Win_Design_Error"], 1);
    EXPECT_EQ(std::vector<int>({screen->tutorialStep(), fake->step}), (std::vector<int>{113, 113}));

    // The office waits at 75 for the first vehicle: a chassis built meanwhile keeps it there.
    fake->step = 75;
    screen->setTutorialStep(75);
    click("Button_Design_Chassis");
    click("Button_Design_Chassis_DesignPicker_Assisted");
    w<gui::TextBox>("TextBox_Assisted_Chassis_ChassisName").setText("Later Frame");
    click("Button_Assisted_Build_It");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Name = 'Later Frame'"), "1");
    EXPECT_EQ(std::vector<int>({screen->tutorialStep(), fake->step}), (std::vector<int>{75, 75}));
}
