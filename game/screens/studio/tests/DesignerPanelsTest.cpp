// The component designers over the studio's widget tree: slider moves show the data
// layer's figures, builds store what was designed (or nothing, with the error shown),
// saved slider sets round trip, and the refit window lists the vehicles to refit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <unistd.h>

#include <fmt/format.h>

#include "StudioFixture.h"
#include "core/TextFitting.h"
#include "core/WordFormat.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "base/TextConversion.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/RadioButton.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/RatingStars.h"
#include "screens/studio/StartWindows.h"

namespace fs = std::filesystem;

namespace {

// Drives the engine, chassis and gearbox designers through their named widgets and checks labels,
// star pictures, slider files and database rows against figures worked out separately. Most tests
// call designers(), which creates a game, writes a small component catalogue, enters the studio
// and opens the start windows; a start then loads a design, a slider move or button click changes
// it, and text(), at() or a query reads the result. The order matters, because the combos are
// filled from the catalogue rows and an estimate reads the combos. The screen and game data are
// shared fixture state, so the references that designers() hands out are valid while that screen
// lives.
class Designers : public StudioFixture {
protected:
    // The studio of a 1960 game whose catalogue offers a few sub-components of each kind.
    studio::DesignerPanels& designers() {
        newGameData();
        // EXPECT rather than ASSERT here and below: gtest's fatal assertions leave the function
        // with a plain return, which cannot compile in one that returns a reference. A failed
        // setup is therefore recorded and the code runs on.
        EXPECT_TRUE(makeGame("Studio", 1960, 1));
        // The component rows have to be in the tables before the start windows open, since the
        // combos take their items from them. A row a test inserts later must be added to a combo
        // by hand or set as its text.
        catalogue();
        screen = std::make_unique<studio::StudioScreen>(*fake, *gd);
        EXPECT_TRUE(screen->enter());
        setUpWindowGroups();
        // The panels belong to the screen. A test that replaces the screen, or leaves and enters
        // it again, has to fetch this reference afresh instead of using the one returned here.
        studio::DesignerPanels& p = *screen->designerPanels();
        openStartWindows();
        // Exact figures: no estimate error in these tests.
        for (float& s : p.estimateSpread) s = 0;
        // The spread turns a shown rating into a range, the offset shifts the value its stars are
        // picked by. The later tests use index 0 for the chassis and 2 for the gearbox, and put
        // back just the entry they are about.
        for (float& o : p.estimateOffset) o = 0;
        return p;
    }
    // As before every design: the start windows fill the designers' sub-component combos.
    void openStartWindows() {
        studio::StartWindows& start = *screen->startWindows();
        start.openEngineStart();
        start.openChassisStart();
        start.openGearboxStart();
    }
    // Writes the smallest set of rows with which a start of each kind finds a part for its combos.
    // Several tests rest on these exact figures, above all the hand-worked chassis estimate, so
    // changing a value here means working those numbers again.
    void catalogue() {
        // These four columns decide whether a component is on offer. The values of the next line
        // span 1900 to 2100, ask for no skill and mark the row unlocked, so a 1960 game offers
        // each row that uses them.
        const std::string alive = "Year, Death, SkillReq, playerUnlocked";
        const std::string now = "1900, 2100, 0, 1";
        // The Engine_Possible columns hold part names parted by slashes, and a name has to match a
        // row of its own table: 'Four/Six' opens both cylinder rows below. DisplacementUseage 1
        // and Turbine 0 leave the bore and stroke sliders free, and the width 0.8, length 1.2 and
        // arrangement 1 set the millimetres they stand for.
        column("INSERT INTO LayoutComponents (Name, " + alive + ", Cost, Engine_DesignCost, Design, Manu, "
               "Engine_Reliability, Weight, Engine_Finish, Engine_Width, Engine_Length, Engine_LayoutSmooth, "
               "Engine_LayoutValveLimit, DisplacementUseage, CylinderLengthArrangment, Engine_LayoutFuel, "
               "Engine_LayoutPower, Turbine, Engine_PossibleCyl, Engine_PossibleFuel, Engine_PossibleInduction) "
               "VALUES ('Inline', " + now + ", 0.2, 0.2, 0.5, 0.5, 0.6, 0.5, 1, 0.8, 1.2, 0.5, 1, 1, 1, 0.5, 1, 0, "
               "'Four/Six', 'Petrol', 'Natural')");
        // Two cylinder rows in this order, so that a start can ask for row 0 (Four) or row 1 (Six)
        // and a test can tell the first row from a chosen one.
        for (const auto& [name, count] : {std::pair<const char*, int>{"Four", 4}, {"Six", 6}})
            column("INSERT INTO CylinderComponents (Name, " + alive + ", Cyl_Cost, Cyl_DesignCost, Design, Manu, "
                   "Cyl_Power, CylFuel, CylReliability, Cyl_Weight, Cyl_Finish, Cyl_NumberOf, Cyl_Smooth) VALUES ('" +
                   name + "', " + now + ", 0.2, 0.2, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 1, " + std::to_string(count) +
                   ", 0.5)");
        column("INSERT INTO InductionComponents (Name, " + alive + ", Indu_Cost, Indu_DesignCost, Design, Manu, "
               "Indu_Power, Indu_Fuel, Indu_Reliability, Indu_Weight, Indu_Finish) VALUES ('Natural', " + now +
               ", 0.1, 0.1, 0.2, 0.2, 0, 1, 0.5, 0.2, 0.5)");
        // Two valves, again to tell a chosen row from the first. Valve_Power is 1 because an
        // engine whose valves give 0 has no power and its build is refused, as the failing build
        // test shows.
        for (const char* valve : {"OHV", "SOHC"})
            column(std::string("INSERT INTO ValveComponents (Name, ") + alive + ", Valve_Limit, Valve_Cost, "
                   "Valve_DesignCost, Design, Manu, Valve_Fuel, Valve_Reliability, Valve_Weight, Valve_Finish, "
                   "Valve_RPM, Valve_Smooth, Valve_Size, Valve_Power) VALUES ('" + valve + "', " + now +
                   ", 1, 0.2, 0.2, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1, 0.5, 1, 1)");
        // The fuels are not inserted here: this changes the rows the game data already has, all of
        // them, as there is no WHERE. A popularity of 0.8 lets an engine be built without the
        // unpopular-fuel question; the tests that want the question lower it to 0.05.
        column("UPDATE FuelComponents SET Fuel_RPM = 1, Fuel_Fuel = 6, PopularityValues = 0.8");
        // The frame's strength 0.7, safety and durability 0.6 and the other 0.5s go straight into
        // the hand-worked numbers of the assisted chassis test.
        column("INSERT INTO ChassisFrameComponents (Name, " + alive + ", Frame_STR, Frame_Safety, Durability, "
               "Weight, Design, Manu, Cost, Frame_Performance) VALUES ('Perimeter', " + now +
               ", 0.7, 0.6, 0.6, 0.5, 0.5, 0.5, 0.5, 0.5)");
        // Both suspensions carry the same figures and differ in name alone, so the front and rear
        // choice does not change an estimate.
        for (const char* s : {"Coil", "Leaf"})
            column(std::string("INSERT INTO SuspensionComponents (Name, ") + alive + ", Suspension_Steering, "
                   "Suspension_Braking, Suspension_Comfort, Suspension_Performance, Durability, Manu, Design, Cost) "
                   "VALUES ('" + s + "', " + now + ", 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5)");
        column("INSERT INTO DrivetrainComponents (Name, " + alive + ", Drivetrain_RidePerformance, "
               "Drivetrain_RideSteering, Durability, Weight, Drivetrain_CarPerformance, Manu, Design, Cost, "
               "EngineWidthMod, EngineLengthMod) VALUES ('Rear Drive', " + now +
               ", 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1)");
        // Gearbox_PossibleGears works like the layout's lists: its two names must match the
        // GearsComponents rows added next, or the gears combo stays empty and shows its prompt.
        column("INSERT INTO GearboxComponents (Name, " + alive + ", GB_Weight, GB_Complexity, GB_Smoothness, "
               "GB_Comfort, GB_Fuel, GB_Performance, GB_Costs, GB_DesignCosts, Gearbox_PossibleGears) VALUES "
               "('Manual', " + now + ", 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, '3 Speed/4 Speed')");
        for (const auto& [name, gears] : {std::pair<const char*, int>{"3 Speed", 3}, {"4 Speed", 4}})
            column("INSERT INTO GearsComponents (Name, " + alive + ", Gears) VALUES ('" + std::string(name) + "', " +
                   now + ", " + std::to_string(gears) + ")");
    }
    // Labels, text boxes and combos are all read through their common text base, so the tests need
    // one reader for a caption, a typed value and a chosen component.
    std::string text(const std::string& name) { return w<gui::TextUser>(name).getText(); }
    // Positions run from 0 to 1, so 0.8 is 80 percent. Setting one raises the bar's change event,
    // and the designer's handler runs the estimate at once unless programmaticSliderUpdate is set.
    void move(const std::string& bar, float v) { w<gui::ScrollBar>(bar).setPercentage(v); }
    float at(const std::string& bar) { return w<gui::ScrollBar>(bar).getPercentage(); }
    // atof gives 0 for text that holds no number, so a missing row could pass for a stored 0. The
    // build tests therefore check the row count before they compare figures.
    double number(const std::string& sql) { return std::atof(value(sql).c_str()); }
    std::string word(int id) { return fake->words[id]; }
    // Builds a rating label's text: the word, an optional separator, then the value in brackets.
    // With 30 and ":" it gives the word followed by ": (30)", with the default just " (30)". Which
    // labels carry the colon differs from label to label, so the callers pass it.
    std::string rating(int id, int v, const char* sep = "") { return word(id) + sep + " (" + std::to_string(v) + ")"; }
};

// ---- estimates ----

struct EngineCase {
    const char* bar;
    // A pointer to member lets one loop set whichever field belongs to the bar, in a record the
    // test fills itself. A pair that named the wrong field would show as a difference in the
    // estimate.
    float EngineSliders::*field;
};

// Moves one slider at a time from the start positions to 0.8 and works out the same design in a
// second record. Both records go through the same estimate function with the same skills and
// world, so the figures have to be equal exactly, with no tolerance.
TEST_F(Designers, EngineSliderMovesShowTheDataLayersEstimate) {
    studio::DesignerPanels& p = designers();
    // The numbers are row positions in the start lists, 0 being the first row. The second picks
    // the cylinders and the fifth the valve, as the test that starts "Straight Six" shows.
    p.startEngine({"Alpha", 0, 0, 0, 0, 0});
    const EngineCase cases[] = {
        {"HScrollBar_Design_Engine_Layout_Length", &EngineSliders::slider_length},
        {"HScrollBar_Design_Engine_Layout_Width", &EngineSliders::slider_width},
        {"HScrollBar_Design_Engine_Layout_Weight", &EngineSliders::slider_weight},
        {"HScrollBar_Design_Engine_Performance_Revolutions", &EngineSliders::slider_rpm},
        {"HScrollBar_Design_Engine_Performance_EngTorque", &EngineSliders::slider_torq},
        {"HScrollBar_Design_Engine_Performance_FuelEco", &EngineSliders::slider_eco},
        {"HScrollBar_Design_Engine_Tech_Materials", &EngineSliders::slider_materials},
        {"HScrollBar_Design_Engine_Tech_Components", &EngineSliders::slider_compoenents},
        {"HScrollBar_Design_Engine_Tech_ManuTech", &EngineSliders::slider_techniques},
        {"HScrollBar_Design_Engine_Tech_Tech", &EngineSliders::slider_tech},
        {"HScrollBar_Design_Engine_Design_Performance", &EngineSliders::slider_designperformance},
        {"HScrollBar_Design_Engine_Design_FuelEco", &EngineSliders::slider_designfueleco},
        {"HScrollBar_Design_Engine_Design_Dependability", &EngineSliders::slider_designdependability},
        {"HScrollBar_Design_Engine_Design_DesignPace", &EngineSliders::DesignPace},
        {"HScrollBar_Design_Engine_Layout_Bore", &EngineSliders::bore},
        {"HScrollBar_Design_Engine_Layout_Stroke", &EngineSliders::stroke},
    };
    // The record the widgets stand for, built here from the defaults and the combos.
    auto expected = [&](float EngineSliders::*moved) {
        EngineSliders e;
        // The design pace is left out of this list because it starts at 0.5, not at 0.4; it is set
        // on its own below.
        for (float EngineSliders::*f :
             {&EngineSliders::slider_length, &EngineSliders::slider_width, &EngineSliders::slider_weight,
              &EngineSliders::slider_rpm, &EngineSliders::slider_torq, &EngineSliders::slider_eco,
              &EngineSliders::slider_materials, &EngineSliders::slider_compoenents, &EngineSliders::slider_techniques,
              &EngineSliders::slider_tech, &EngineSliders::slider_designperformance,
              &EngineSliders::slider_designfueleco, &EngineSliders::slider_designdependability,
              &EngineSliders::bore, &EngineSliders::stroke})
            e.*f = 0.4f;
        e.DesignPace = 0.5f;
        // A null pointer means that nothing was moved and gives the baseline. The move comes after
        // the defaults, which would otherwise overwrite it.
        if (moved) e.*moved = 0.8f;
        // Displacement has no case of its own: its slider follows the mean of bore and stroke.
        // With the bore moved it is (0.8 + 0.4) x 0.5 = 0.6, so this has to come after the move.
        e.slider_displace = (e.bore + e.stroke) * 0.5f;
        // The component names are read from the combos on each call, so the expected record holds
        // the parts the designer has at that moment.
        e.Layout = text("Combo_Design_Engine_Layout_Layout");
        e.Cylinders = text("Combo_Design_Engine_Layout_Cylinders");
        e.Fueltype = text("Combo_Design_Engine_Performance_FuelType");
        e.Induction = text("Combo_Design_Engine_Performance_ForceIndu");
        e.Valve = text("Combo_Design_Engine_Performance_Valve");
        // Takes the components' figures from the game data by the names set above; called earlier,
        // it would have no names to look up.
        fillEngineFigures(*gd, e);
        return estimateEngine(e, p.skills, p.world);
    };
    // With empty combos both sides would estimate a design without parts and agree with each
    // other, and the comparison would prove nothing.
    ASSERT_FALSE(text("Combo_Design_Engine_Layout_Layout").empty());
    // Taken before any move. The last check of the loop needs it to see that a slider changed
    // something.
    const EngineEstimate base = expected(nullptr);
    EXPECT_EQ(p.lastEngineEstimate().designCost, base.designCost);
    for (const EngineCase& c : cases) {
        SCOPED_TRACE(c.bar);
        // Puts back the slider the previous case moved, so that each round differs from the
        // baseline in one position.
        p.resetEngineSliders();
        move(c.bar, 0.8f);
        const EngineEstimate x = expected(c.field);
        // No estimate is asked for here: the move itself must have run it. If the bar's handler
        // were not connected, this would still be the estimate of the reset positions.
        const EngineEstimate& shown = p.lastEngineEstimate();
        EXPECT_EQ(shown.unitCost, x.unitCost);
        EXPECT_EQ(shown.designCost, x.designCost);
        EXPECT_EQ(shown.months, x.months);
        EXPECT_EQ(shown.hp, x.hp);
        EXPECT_EQ(shown.weight, x.weight);
        EXPECT_EQ(text("Label_Design_Engine_EST_UnitCostVAL"), "$" + addThousandsSeparators(std::to_string(x.unitCost)));
        EXPECT_EQ(text("Label_Design_Engine_ETS_OverallRating"), rating(667, x.overallRating));
        EXPECT_EQ(text("Label_Design_Engine_ETS_ReliabityRating"), rating(868, x.dependabilityRating));
        EXPECT_EQ(text("Label_Design_Engine_EST_DesignReq"), rating(770, x.designReq));
        // Stars: the requirements' (100 - requirement) / 100, the ratings' rating / 100 (no offset here).
        const std::pair<const char*, float> stars[] = {
            {"Image_Design_Engine_EST_DesignReq", (100 - x.designReq) / 100.0f},
            {"Image_Design_Engine_EST_ManuReq", (100 - x.manuReq) / 100.0f},
            {"Image_Design_Engine_EST_PowerRating", x.powerRating / 100.0f},
            {"Image_Design_Engine_EST_FuelRating", x.fuelRating / 100.0f},
            {"Image_Design_Engine_EST_ReliabityRating", x.dependabilityRating / 100.0f},
            {"Image_Design_Engine_EST_SmoothRating", x.smoothnessRating / 100.0f},
            {"Image_Design_Engine_EST_OverallRating", x.overallRating / 100.0f}};
        // The assisted window's twins show the same stars.
        for (const auto& [image, value] : stars)
            for (const std::string& name : {std::string(image), std::string(image) + "_Assisted"})
                EXPECT_EQ(w<gui::Image>(name).getImageName(), studio::ratingStarPicture(studio::StarSet::B, value))
                    << name;
        // Power is quoted at four fifths of the revolutions, torque at two fifths.
        const std::string hp = text("Label_Engine_Specs_HPVal"), torque = text("Label_Engine_Specs_PferVal");
        // Keeps the two quoted speeds clearly apart and above zero. An engine of 5000 revolutions
        // would show its power at 4000 and its torque at 2000.
        ASSERT_GT(x.rpm, 100);
        // The search starts at the " @", so a number that merely ends in the same digits does not
        // match. The cast cuts the fraction off: 4999 x 0.8 = 3999.2 is quoted as 3999. The power
        // text has no blank before RPM, the torque text has one.
        EXPECT_NE(hp.find(" @" + std::to_string(static_cast<int>(x.rpm * 0.8)) + "RPM"), std::string::npos) << hp;
        EXPECT_NE(torque.find(" @" + std::to_string(static_cast<int>(x.rpm * 0.4)) + " RPM"), std::string::npos) << torque;
        // Each slider moves some figure: the case is not read from the wrong widget.
        EXPECT_TRUE(x.designCost != base.designCost || x.unitCost != base.unitCost || x.hp != base.hp ||
                    x.mpg != base.mpg || x.weight != base.weight || x.months != base.months ||
                    x.overallRating != base.overallRating || x.length != base.length || x.width != base.width);
    }
}

struct ChassisCase {
    const char* bar;
    // As for the engine, the field the bar stands for, so that the table below serves both for the
    // moves and for the expected record.
    float ChassisSliders::*field;
};

// The chassis counterpart of the engine test: reset, move one bar to 0.8, then compare the
// estimate the panels ran with one built from a separate record.
TEST_F(Designers, ChassisSliderMovesShowTheDataLayersEstimate) {
    studio::DesignerPanels& p = designers();
    p.startChassis({"Frame One", 0, 0, 0, 0});
    const ChassisCase cases[] = {
        {"HScrollBar_Design_Chassis_FD_Length", &ChassisSliders::FD_Length},
        {"HScrollBar_Design_Chassis_FD_Width", &ChassisSliders::FD_Width},
        {"HScrollBar_Design_Chassis_FD_Height", &ChassisSliders::FD_Height},
        {"HScrollBar_Design_Chassis_FD_Weight", &ChassisSliders::FD_Weight},
        {"HScrollBar_Design_Chassis_FD_Eng_Width", &ChassisSliders::FD_ENG_Width},
        {"HScrollBar_Design_Chassis_FD_Eng_Length", &ChassisSliders::FD_ENG_Length},
        {"HScrollBar_Design_Chassis_Sus_Stability", &ChassisSliders::SUS_Stability},
        {"HScrollBar_Design_Chassis_Sus_Comfort", &ChassisSliders::SUS_Comfort},
        {"HScrollBar_Design_Chassis_Sus_Perf", &ChassisSliders::SUS_Performance},
        {"HScrollBar_Design_Chassis_Sus_Breaking", &ChassisSliders::SUS_Braking},
        {"HScrollBar_Design_Chassis_Sus_Durability", &ChassisSliders::SUS_Durability},
        {"HScrollBar_Design_Chassis_Design_Performance", &ChassisSliders::DE_Performance},
        {"HScrollBar_Design_Chassis_Design_Ride", &ChassisSliders::DE_Control},
        {"HScrollBar_Design_Chassis_Design_Strength", &ChassisSliders::DE_Str},
        {"HScrollBar_Design_Chassis_Design_Dependability", &ChassisSliders::DE_Depend},
        {"HScrollBar_Design_Chassis_Tech_Materials", &ChassisSliders::TECH_Materials},
        {"HScrollBar_Design_Chassis_Tech_Components", &ChassisSliders::TECH_Compoenents},
        {"HScrollBar_Design_Chassis_Tech_Techniques", &ChassisSliders::TECH_Techniques},
        {"HScrollBar_Design_Chassis_Tech_Technology", &ChassisSliders::TECH_Tech},
        {"HScrollBar_Design_Chassis_Design_Deadline", &ChassisSliders::DesignPace},
    };
    auto expected = [&](float ChassisSliders::*moved) {
        ChassisSliders c;
        // The defaults are set through the case table itself, so a slider added to the table gets
        // its start position too. The pace is in the table as well and receives 0.4 here, which is
        // why the next line corrects it.
        for (const ChassisCase& k : cases) c.*(k.field) = 0.4f;
        c.DesignPace = 0.5f;
        // There is no baseline call in this test, so the pointer is used without a null check. It
        // follows the pace's default so that the pace's own case ends at 0.8.
        c.*moved = 0.8f;
        c.Frame_Type = text("Combo_Design_Chassis_Design_Frame");
        c.Fr_Suspension = text("Combo_Design_Chassis_Design_Front_Suspension");
        c.Rr_Suspension = text("Combo_Design_Chassis_Design_Rear_Suspension");
        c.Drivetrain = text("Combo_Design_Chassis_Design_Drivetrain");
        fillChassisFigures(*gd, c);
        return estimateChassis(c, p.skills, p.world);
    };
    ASSERT_FALSE(text("Combo_Design_Chassis_Design_Frame").empty());
    for (const ChassisCase& c : cases) {
        SCOPED_TRACE(c.bar);
        // Without this the earlier moves would pile up, and the record, which has one field at
        // 0.8, would stop matching from the second case on.
        p.resetChassisSliders();
        move(c.bar, 0.8f);
        const ChassisEstimate x = expected(c.field);
        const ChassisEstimate& shown = p.lastChassisEstimate();
        EXPECT_EQ(shown.unitCost, x.unitCost);
        EXPECT_EQ(shown.designCost, x.designCost);
        EXPECT_EQ(shown.weight, x.weight);
        EXPECT_EQ(shown.overall, x.overall);
        EXPECT_EQ(text("Label_Design_Chassis_ETS_StrengthRating"), rating(900, x.strengthRating, ":"));
        // The requirement label shows the requirement, its stars the freedom left.
        EXPECT_EQ(text("Label_Design_Chassis_EST_DesignReq"), rating(770, 100 - x.designReqShown));
        // Just the currency sign is looked at here; the test of the assisted window checks a full
        // design cost text, "$5,775".
        EXPECT_EQ(text("Label_Design_Chassis_EST_DesigntCostVAL").substr(0, 1), "$");
    }
}

struct GearboxCase {
    const char* bar;
    float GearboxSliders::*field;
};

// Follows the engine and chassis tests and adds what the assisted gearbox window repeats: the
// finish date and the ratios' fuel focus.
TEST_F(Designers, GearboxSliderMovesShowTheDataLayersEstimate) {
    studio::DesignerPanels& p = designers();
    // After the name come the rows of type and gears, then four flags. The first is the transaxle,
    // the second and third are overdrive and reverse, both on here.
    p.startGearbox({"Box One", 0, 0, false, true, true, false});
    const GearboxCase cases[] = {
        {"HScrollBar_Design_GearBox_Tech_Materials", &GearboxSliders::Tech_Material},
        {"HScrollBar_Design_GearBox_Tech_Components", &GearboxSliders::Tech_Parts},
        {"HScrollBar_Design_GearBox_Tech_ManuTech", &GearboxSliders::Tech_Techniques},
        {"HScrollBar_Design_GearBox_Tech_Tech", &GearboxSliders::Tech_Tech},
        {"HScrollBar_Design_GearBox_Design_Performance", &GearboxSliders::de_performance},
        {"HScrollBar_Design_GearBox_Design_Fuel", &GearboxSliders::de_fuel},
        {"HScrollBar_Design_GearBox_Design_Dependability", &GearboxSliders::de_depend},
        {"HScrollBar_Design_GearBox_Design_Comfort", &GearboxSliders::de_comfort},
        {"HScrollBar_Design_GearBox_Spec_LowRatio", &GearboxSliders::LoRatio},
        {"HScrollBar_Design_GearBox_Spec_HighRatio", &GearboxSliders::HiRatio},
        {"HScrollBar_Design_GearBox_Spec_TorqueInputRate", &GearboxSliders::TorqueInputRatio},
        {"HScrollBar_Design_GearBox_Design_DesignPace", &GearboxSliders::DesignPace},
    };
    auto expected = [&](float GearboxSliders::*moved) {
        GearboxSliders g;
        for (const GearboxCase& k : cases) g.*(k.field) = 0.4f;
        g.DesignPace = 0.5f;
        g.*moved = 0.8f;
        g.GearboxType = text("Combo_Design_GearBox_Specs_Type");
        g.GearsName = text("Combo_Design_GearBox_Specs_Gears");
        // Must agree with the flags given to the start above. These two come from check boxes, not
        // sliders, so no case changes them and they would otherwise differ from the designer's own
        // record.
        g.Overdrive = g.Reverse = 1;
        fillGearboxFigures(*gd, g);
        return estimateGearbox(g, p.skills, p.world);
    };
    ASSERT_FALSE(text("Combo_Design_GearBox_Specs_Type").empty());
    // Checks that the start's flag reached the check box before the estimates that depend on it
    // are compared.
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_GearBox_Specs_Overdrive").getChecked());
    for (const GearboxCase& c : cases) {
        SCOPED_TRACE(c.bar);
        p.resetGearboxSliders();
        move(c.bar, 0.8f);
        const GearboxEstimate x = expected(c.field);
        const GearboxEstimate& shown = p.lastGearboxEstimate();
        EXPECT_EQ(shown.unitCost, x.unitCost);
        EXPECT_EQ(shown.designCost, x.designCost);
        EXPECT_EQ(shown.maxTorque, x.maxTorque);
        EXPECT_EQ(shown.weight, x.weight);
        EXPECT_EQ(text("Label_Design_GearBox_ETS_OverallRating"), rating(667, x.overall, ":"));
        EXPECT_EQ(text("Label_Design_GearBox_ETS_ReliabilityRating"), rating(868, x.reliability));
        // Each rating's stars are the rating / 100 (no offset here), of the estimate rows' set.
        const std::pair<const char*, int> stars[] = {{"Image_Design_GearBox_EST_PowerRating", x.power},
                                                     {"Image_Design_GearBox_EST_FuelRating", x.fuel},
                                                     {"Image_Design_GearBox_EST_ComfortRating", x.comfort},
                                                     {"Image_Design_GearBox_EST_PerformanceRating", x.performance},
                                                     {"Image_Design_GearBox_EST_OverallRating", x.overall}};
        for (const auto& [image, value] : stars)
            EXPECT_EQ(w<gui::Image>(image).getImageName(), studio::ratingStarPicture(studio::StarSet::B, value / 100.0f))
                << image;
        // The assisted window shows the finish date as the designer does, under its caption
        // and beside its help.
        const std::string date = fmt::format(fmt::runtime(word(340)), x.months) + " " +
                                 std::to_string(x.finishMonth) + "/" + std::to_string(x.finishYear);
        // Both windows must show the same string, made of the worded number of months followed by
        // the month and year. They are separate widgets, so writing one does not fill the other.
        EXPECT_EQ(text("Label_Design_GearBox_ETS_FinishDate_VAL"), date);
        EXPECT_EQ(text("Label_Design_GearBox_ETS_FinishDate_VAL_Assisted"), date);
        // The ratios' fuel focus, the mean of the two positions: (0.4 + 0.4) / 2, or 0.8 with 0.4.
        const bool ratio = c.field == &GearboxSliders::LoRatio || c.field == &GearboxSliders::HiRatio;
        // The percentage depends on the two ratio sliders alone. With one of them at 0.8 it is
        // (0.8 + 0.4) / 2 = 60 percent; the other ten cases leave both at 0.4 and so show 40.
        EXPECT_EQ(text("Label_Design_GearBox_ETS_FuelFocusVal_Assisted"), ratio ? "60%" : "40%");
    }
    for (const char* shown : {"Label_Design_GearBox_ETS_FinishDate_Assisted",
                              "Label_Design_GearBox_ETS_FinishDate_VAL_Assisted",
                              "Button_AssistedGearbox_GearBox_ETS_FinishDate_Assisted_Help"})
        EXPECT_TRUE(w(shown).getVisible()) << shown;
}

// Each estimate label carries its own word; a unit cost stands without separators, a
// design cost with them; with nothing picked for the fit tests both fit rows say so.
TEST_F(Designers, TheEstimateColumnsWordsCostsAndFitRows) {
    studio::DesignerPanels& p = designers();
    // Has to come before the starts: the estimate a start runs reads the rate, and a later change
    // would not reach figures already shown.
    p.world.carPriceRate = 40;  // unit costs in the thousands
    p.startEngine({"Alpha", 0, 0, 0, 0, 0});
    // Copies, not references, so that the figures stay as they were when this kind was started,
    // whatever is estimated afterwards.
    const EngineEstimate e = p.lastEngineEstimate();
    p.startChassis({"Frame", 0, 0, 0, 0});
    const ChassisEstimate c = p.lastChassisEstimate();
    p.startGearbox({"Box", 0, 0, false, false, true, false});
    const GearboxEstimate g = p.lastGearboxEstimate();
    // A separator first appears at four digits. With a cost of 999 or less the texts with and
    // without separators would be the same and the rows below could not tell them apart.
    ASSERT_GT(e.unitCost, 999);
    ASSERT_GT(c.unitCost, 999);
    ASSERT_GT(g.unitCost, 999);
    // The labels are read after all three starts, so this also shows that starting one kind leaves
    // the other kinds' estimate columns in place. The chassis dependability is cut to a whole
    // number, the others are whole already.
    const std::pair<const char*, std::string> rows[] = {
        {"Label_Design_Engine_ETS_PowerRating", rating(673, e.powerRating)},
        {"Label_Design_Engine_ETS_SmoothRating", rating(3441, e.smoothnessRating)},
        {"Label_Design_Chassis_ETS_ComfortRating", rating(776, c.comfortRating)},
        {"Label_Design_Chassis_EST_Depend", rating(676, static_cast<int>(c.dependability))},
        {"Label_Design_GearBox_ETS_PowerRating", rating(673, g.power, ":")},
        {"Label_Design_GearBox_ETS_ComfortRating", rating(3441, g.comfort, ":")},
        {"Label_Design_Engine_EST_UnitCostVAL", "$" + std::to_string(e.unitCost)},
        {"Label_Design_Chassis_EST_UnitCostVAL", "$" + std::to_string(c.unitCost)},
        {"Label_Design_GearBox_EST_UnitCostVAL", "$" + std::to_string(g.unitCost)},
        {"Label_Design_GearBox_EST_DesigntCostVAL", "$" + addThousandsSeparators(std::to_string(g.designCost))},
        {"Label_Design_Chassis_EngineFit_Name", word(585)},
        {"Label_Design_Engine_ChassisFit_Name", word(585)},
        {"Label_Design_Chassis_EngineFit_Length", ""},
        {"Label_Design_Engine_ChassisFit_Width", ""},
    };
    for (const auto& [label, shown] : rows) EXPECT_EQ(text(label), shown) << label;
}

// A picked design fits when its size is at most the room for it: equal fits, one inch more
// does not, from either designer.
TEST_F(Designers, TheFitRowsTakeASizeEqualToTheRoomAndRefuseOneInchMore) {
    studio::DesignerPanels& p = designers();
    p.startChassis({"Frame", 0, 0, 0, 0});
    const ChassisEstimate c = p.lastChassisEstimate();
    // A pick of 0 or more means that a design was chosen for the fit test; -1 is the state after a
    // cancel. The number names no stored engine: name, width and length are given directly below.
    p.pickIds[3] = 7;
    // Slot 0 holds the engine that is tried in this chassis; slot 1, used further down, holds the
    // chassis whose room is tried with the engine being designed.
    p.fitName[0] = "Six";
    p.fitWidth[0] = c.maxEngineWidth;
    // The width stays exactly at the limit while the length goes one inch over in the second
    // round. Comparing two truth values checks both rounds with one line: the "fits" word must
    // show for 0 and must not show for 1.
    for (int more : {0, 1}) {
        p.fitLength[0] = c.maxEngineLength + more;
        // The counts are cleared just before the estimate, so a 1 below means that one estimate
        // wrote and fitted the row once.
        fake->fits.clear();
        p.estimateChassisDesign();
        EXPECT_EQ(text("Label_Design_Chassis_EngineFit_Length") == word(12736), more == 0) << more;
        EXPECT_EQ(text("Label_Design_Chassis_EngineFit_Width"), word(12736));
        // Each fit row is fitted to its label, as every figure the estimate writes.
        for (const char* n : {"Label_Design_Chassis_EngineFit_Name", "Label_Design_Chassis_EngineFit_Length",
                              "Label_Design_Chassis_EngineFit_Width"})
            EXPECT_EQ(fake->fits[n], 1) << n;
    }
    p.startEngine({"Alpha", 0, 0, 0, 0, 0});
    const EngineEstimate e = p.lastEngineEstimate();
    p.pickIds[4] = 7;
    p.fitName[1] = "Frame";
    p.fitWidth[1] = e.width;
    for (int more : {0, 1}) {
        // Seen from the engine, the limit is the chassis's room, so the inch is taken off the room
        // instead of added to the engine. The engine's own size stays as estimated.
        p.fitLength[1] = e.length - more;
        p.estimateEngineDesign();
        EXPECT_EQ(text("Label_Design_Engine_ChassisFit_Length") == word(12736), more == 0) << more;
        EXPECT_EQ(text("Label_Design_Engine_ChassisFit_Width"), word(12736));
    }
}

TEST_F(Designers, TheGearboxIsCheckedAgainstThePickedEnginesTorque) {
    studio::DesignerPanels& p = designers();
    p.startGearbox({"Box", 0, 0, false, false, true, false});
    // The limit is taken from the estimate just run, so the test keeps working when the
    // catalogue's torque figures change.
    const int limit = p.lastGearboxEstimate().maxTorque;
    // A pick marks an engine as chosen; its name and torque are set on the panels directly, so no
    // engine has to be stored for this check.
    p.pickIds[1] = 12;
    p.estimateEngineName = "Big Six";
    // The boundary from both sides: a torque equal to the gearbox's maximum is accepted, one unit
    // more gets the other message.
    const std::pair<int, int> cases[] = {{limit + 1, 12619}, {limit, 12620}, {limit - 1, 12620}};
    for (const auto& [torque, verdict] : cases) {
        p.estimateEngineTorque = torque;
        // Changing the torque field alone updates nothing; the verdict is written when the gearbox
        // is estimated again.
        p.estimateGearboxDesign();
        EXPECT_EQ(text("Label_GearBox_TorqueChecker_SelectedSelection"),
                  fmt::format(fmt::runtime(word(verdict)), "Big Six"))
            << torque;
    }
}

// The dependability label is built from the dependability as worked out, not as held in single
// precision. Every slider 0, a drivetrain of durability 1.4 and parts that name no row:
// 1.5 x 1.4 = 2.0999999 (single precision) x 10 = 20.999999, which shows 20 (21 from a float);
// with a spread of 2 the range is trunc(18.999999) to trunc(22.999999), 18-22. The range's ends are
// sums in double: the performance 5 (1 - stability, x 0.5 x 10) with a spread of 0.99999994 reaches
// 5.99999994, 4-5, where a float sum rounds to 6; the dependability's range is then 19-21.
TEST_F(Designers, TheDependabilityLabelReadsTheValueAsWorkedOut) {
    studio::DesignerPanels& p = designers();
    column("INSERT INTO DrivetrainComponents (Name, Year, Death, SkillReq, playerUnlocked, "
           "Drivetrain_RidePerformance, Drivetrain_RideSteering, Durability, Weight, Drivetrain_CarPerformance, "
           "Manu, Design, Cost, EngineWidthMod, EngineLengthMod) VALUES ('Sturdy', 1900, 2100, 0, 1, 0, 0, 1.4, 0, 0, "
           "0, 0, 0, 1, 1)");
    p.startChassis({"Frame", 0, 0, 0, 0});
    // While this is set the slider handlers run no estimate. The twenty moves pass quietly and the
    // calls below estimate the finished state, instead of twenty half-set designs.
    p.programmaticSliderUpdate = true;
    for (const char* bar : {"FD_Length", "FD_Width", "FD_Height", "FD_Weight", "FD_Eng_Width", "FD_Eng_Length",
                            "Sus_Stability", "Sus_Comfort", "Sus_Perf", "Sus_Breaking", "Sus_Durability",
                            "Design_Performance", "Design_Ride", "Design_Strength", "Design_Dependability",
                            "Design_Deadline", "Tech_Materials", "Tech_Components", "Tech_Techniques",
                            "Tech_Technology"})
        move(std::string("HScrollBar_Design_Chassis_") + bar, 0);
    p.programmaticSliderUpdate = false;
    // The text is set directly, without choosing an item. "None" matches no component row, so the
    // frame and both suspensions add nothing and the drivetrain's durability is what is left.
    for (const char* combo : {"Frame", "Front_Suspension", "Rear_Suspension"})
        w<gui::TextUser>(std::string("Combo_Design_Chassis_Design_") + combo).setText("None");
    w<gui::TextUser>("Combo_Design_Chassis_Design_Drivetrain").setText("Sturdy");
    // Traced for the last row: 20.999999 - 0.99999994 is just under 20 and is cut to 19, and the
    // sum is just under 22 and gives 21. The performance goes from just above 4 to just under 6,
    // so 4-5. With a spread of 2 it is 5 - 2 = 3 to 5 + 2 = 7.
    const struct {
        float spread;
        std::string dependability, performance;
    } rows[] = {{0, " (20)", ": (5)"}, {2, " (18-22)", ": (3-7)"}, {0.99999994f, " (19-21)", ": (4-5)"}};
    for (const auto& row : rows) {
        // Index 0 is the chassis's spread. The design itself does not change between the rows; the
        // estimate is run again to write the labels with the new range.
        p.estimateSpread[0] = row.spread;
        p.estimateChassisDesign();
        // Pins the two figures the ranges are built around. If a changed catalogue moved them, the
        // test stops here rather than at texts that are harder to read.
        ASSERT_EQ(p.lastChassisEstimate().dependabilityRating, 20);
        ASSERT_EQ(p.lastChassisEstimate().performanceRating, 5);
        EXPECT_EQ(text("Label_Design_Chassis_EST_Depend"), word(676) + row.dependability) << row.spread;
        EXPECT_EQ(text("Label_Assisted_Chassis_ETS_DependableRating"), word(676) + row.dependability) << row.spread;
        EXPECT_EQ(text("Label_Design_Chassis_ETS_PerformanceRating"), word(668) + row.performance) << row.spread;
    }
}

TEST_F(Designers, AnEstimateErrorShowsRangesNeverBelowZero) {
    studio::DesignerPanels& p = designers();
    p.startGearbox({"Box", 0, 0, false, false, true, false});
    // Index 2 is the gearbox's spread. Being wider than the rating, it would take the lower end
    // below zero, where the label must stop at 0.
    p.estimateSpread[2] = 500;  // wider than any rating
    p.estimateGearboxDesign();
    const int overall = p.lastGearboxEstimate().overall;
    // The upper end is not held back: an overall rating of 30 would show as "(0-530)".
    EXPECT_EQ(text("Label_Design_GearBox_ETS_OverallRating"),
              word(667) + ": (0-" + std::to_string(static_cast<int>(overall + 500.0f)) + ")");
}

// The assisted chassis window shows the chassis estimate in widgets of its own, each the
// twin of a designer widget: the same text and the same stars. Worked by hand for the
// first year (every year factor 1), the catalogue's Perimeter frame, Coil suspensions and
// Rear Drive, every slider at 0 but the components technology at 1, skill 50, a star
// offset of 0.02 and no spread.
TEST_F(Designers, TheAssistedChassisWindowShowsTheEstimateWithItsStars) {
    studio::DesignerPanels& p = designers();
    // Set before the start, so the texts written from there on use it. The base size 12 becomes
    // Sans.14, which is how the rows below tell a text that follows the player's offset from one
    // that leaves it out.
    fake->video.fontSizeOffset = 2;
    p.startChassis({"Frame", 0, 0, 0, 0});
    // The world's values are replaced after the start because the worked numbers need their own
    // year, rates and sizes. The estimate the start ran with the 1960 figures is overwritten by
    // the single call after the slider moves.
    p.world.year = 1899;
    p.world.month = 6;
    p.world.carPriceRate = p.world.qualityFactor = 1;
    p.world.globalLengths = 200;
    p.world.globalWidth = 80;
    p.world.globalWeight = 1000;
    p.world.chassisResearch = 0;
    p.skills.DESIGN_CHASSIS = 50;
    // Shifts the stars without touching the numbers in the labels: a strength of 31 still reads
    // 31, while its stars are picked for 0.33.
    p.estimateOffset[0] = 0.02f;
    // The sizes in the player's units, inches and pounds.
    for (int unit : {12497, 12504}) services->words[unit] = word(unit);
    // Holds the estimates back while the bars are set one after another, as the design in between
    // is of no interest.
    p.programmaticSliderUpdate = true;
    for (const char* bar : {"FD_Length", "FD_Width", "FD_Height", "FD_Weight", "FD_Eng_Width", "FD_Eng_Length",
                            "Sus_Stability", "Sus_Comfort", "Sus_Perf", "Sus_Breaking", "Sus_Durability",
                            "Design_Performance", "Design_Ride", "Design_Strength", "Design_Dependability",
                            "Design_Deadline", "Tech_Materials", "Tech_Techniques", "Tech_Technology"})
        move(std::string("HScrollBar_Design_Chassis_") + bar, 0);
    // The one slider not at 0. It is left out of the list above, so the order of the two steps
    // makes no difference.
    move("HScrollBar_Design_Chassis_Tech_Components", 1);
    p.programmaticSliderUpdate = false;
    // Needed because the moves above ran no estimate; the labels still show the design as it was
    // started.
    p.estimateChassisDesign();
    // Design X = 0.25 (1 - weight) + 4 x 0.5 (designs) = 2.25, trunc(77.5) = 77, shown as 100 - 77;
    // build d = 0.5 x 0.5 + 1 + 4 x 0.5 (manus) = 3.25, trunc(67.5) = 67.
    // Unit cost: frame (15 + 6.25 + 1) + 0.25 + 7.5 + 7.5 = 37.5, suspension 16 + 15 = 31,
    // technology (15 + 34.5 + 1) + 1.38 = 51.88; base trunc(120.38) = 120, Z = 0; 120 - 12 x 0.5 = 114.
    // Design cost: 12000 x 0.25 + 2500 x 0.25 + 12000 / 16 + (9500 + 15000) = 28875, paced 0: 28875 div 5.
    // Time: trunc(0.8 / 4.95 + 4 + 1.15 x 2/19) = 4, pace trunc(59/15 x (0.5/0.05 - 0.45)) = 37: 41 months,
    // from 6/1899 to 11/1902, at size 12 without the offset (both above 9).
    // Strength (0.25 + 2.1/6 + 5.6 + 1) / 2.3 x 10 = 31.3; comfort (1 + 0.5 + 1 + 1 + 0.5) / 2.6 x 10 = 15.38;
    // performance (1 + 0.5 + 1 + 0.5 + 1 + 1) x 5 = 25; dependability (0.75 + 0.9 + 0.5 + 1) x 10 = 31.5;
    // overall trunc((25 + 15.38 + 31.3 + 31.5 + 50) / 5) = 30.
    // Size: 145 - 20 = 125 cm (49.2 in) by 100 cm (39.4 in); weight trunc(881 / 2) = 440 kg (970.03 lbs;
    // raw 50 + 100 + 6.6 + 5 + 520 + 160 + 40); the bay trunc(0.25 x 18.75 + 0.1 x 18.75 + 8) = 14 in by
    // trunc(3 + 1.3 + 8) = 12 in.
    struct Row {
        // One row pairs the designer's label with its twin in the assisted window, the text both
        // must show and the font of the assisted one.
        const char* designer;
        const char* assisted;
        std::string text;
        std::string font;
    };
    const Row rows[] = {
        {"Label_Design_Chassis_EST_DesignReq", "Label_Assisted_Chassis_EST_DesignReq", word(770) + " (23)", "Sans.14"},
        {"Label_Design_Chassis_EST_ManuReq", "Label_Assisted_Chassis_EST_ManuReq", word(771) + " (33)", "Sans.14"},
        {"Label_Design_Chassis_EST_UnitCostVAL", "Label_Assisted_Chassis_EST_UnitCostVAL", "$114", "Sans.14"},
        {"Label_Design_Chassis_EST_DesigntCostVAL", "Label_Assisted_Chassis_EST_DesigntCostVAL", "$5,775", "Sans.14"},
        {"Label_Design_Chassis_ETS_FinishDate_VAL", "Label_Assisted_Chassis_ETS_FinishDate_VAL",
         fmt::format(fmt::runtime(word(340)), 41) + " 11/1902", "Sans.12"},
        {"Label_Design_Chassis_ETS_StrengthRating", "Label_Assisted_Chassis_ETS_StrengthRating", word(900) + ": (31)",
         "Sans.14"},
        {"Label_Design_Chassis_ETS_ComfortRating", "Label_Assisted_Chassis_ETS_ComfortRating", word(776) + " (15)",
         "Sans.14"},
        {"Label_Design_Chassis_ETS_PerformanceRating", "Label_Assisted_Chassis_ETS_PerformanceRating",
         word(668) + ": (25)", "Sans.14"},
        {"Label_Design_Chassis_EST_Depend", "Label_Assisted_Chassis_ETS_DependableRating", word(676) + " (31)",
         "Sans.14"},
        {"Label_Design_Chassis_ETS_OverallRating", "Label_Assisted_Chassis_ETS_OverallRating", word(667) + ": (30)",
         "Sans.14"},
        {"Label_ESTChassisView_LengthVal", "Label_Chassis_Specs_LengthVal_Assisted", "49 in", "Sans.14"},
        {"Label_ESTChassisView_WidthVal", "Label_Chassis_Specs_WidthVal_Assisted", "39 in", "Sans.14"},
        {"Label_ESTChassisView_WeightVAL", "Label_Chassis_Specs_WeightVal_Assisted", "970 lbs", "Sans.14"},
        {"Label_ESTChassis_EngineLengthVAL", "Label_Chassis_Specs_EngDemLengthVal_Assisted", "14 in", "Sans.14"},
        {"Label_ESTChassis_EngineWidthVAL", "Label_Chassis_Specs_EngDemVal_Assisted", "12 in", "Sans.14"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(text(r.designer), r.text) << r.designer;
        EXPECT_EQ(text(r.assisted), r.text) << r.assisted;
        // The finish date is the exception in this column: with a two-digit month it drops the
        // offset and stays at Sans.12, while the other rows show 12 + 2.
        EXPECT_EQ(w<gui::TextUser>(r.assisted).getTextSegments().front().font, r.font) << r.assisted;
        EXPECT_EQ(w<gui::TextUser>(r.assisted).getTextSegments().front().colour, gui::ColourValue::White) << r.assisted;
    }
    // Stars are the rating / 100 plus the offset: the estimate rows' set, but the panels' set
    // for the uncapped dependability (0.315 + 0.02 = 0.335, half a star more than the rows' set gives).
    const std::pair<const char*, std::string> stars[] = {
        {"EST_DesignReq", "4stars.dds"},          // 0.79
        {"EST_ManuReq", "3hstars.dds"},           // 0.69
        {"EST_StrengthRating", "2stars.dds"},     // 0.33
        {"EST_ComfortRating", "1hstars.dds"},     // 0.17
        {"EST_PerformanceRating", "2stars.dds"},  // 0.27
        {"EST_OverallRating", "2stars.dds"},      // 0.32
    };
    for (const auto& [image, picture] : stars) {
        EXPECT_EQ(w<gui::Image>(std::string("Image_Design_Chassis_") + image).getImageName(), picture) << image;
        EXPECT_EQ(w<gui::Image>(std::string("Image_Assisted_Chassis_") + image).getImageName(), picture) << image;
    }
    // Checked apart from the list above because this picture comes from the other star set, and
    // because its name in the assisted window differs from the designer's.
    EXPECT_EQ(w<gui::Image>("Image_Design_Chassis_EST_Depend").getImageName(), "1hstars.dds");
    EXPECT_EQ(w<gui::Image>("Image_Assisted_Chassis_EST_DependableRating").getImageName(), "1hstars.dds");
    // The same 41 months from May end in October, still above 9; from April they end in
    // September, which keeps the offset.
    struct Finish {
        // The finish is the start month plus 41: 5 + 41 = 46 is three years and month 10, and 4 +
        // 41 = 45 is three years and month 9. The pair sits on either side of the step from one to
        // two digits.
        int month;
        const char* date;
        const char* font;
    } finishes[] = {{5, " 10/1902", "Sans.12"}, {4, " 9/1902", "Sans.14"}};
    for (const Finish& f : finishes) {
        p.world.month = f.month;
        p.estimateChassisDesign();
        const char* label = "Label_Assisted_Chassis_ETS_FinishDate_VAL";
        EXPECT_EQ(text(label), fmt::format(fmt::runtime(word(340)), 41) + f.date) << f.month;
        EXPECT_EQ(w<gui::TextUser>(label).getTextSegments().front().font, f.font) << f.month;
    }
}

// ---- panels ----

TEST_F(Designers, OneDesignerPanelAtATimeAndResetsToTheStartPositions) {
    // Walks through one long visit, so the blocks depend on each other: windows opened in one are
    // still open in the next. A step moved or removed changes what the later checks find.
    studio::DesignerPanels& p = designers();
    p.openEngineDesigner("Button_Design_Engine");
    EXPECT_TRUE(w("Panel_Design_Engine").getVisible());
    // Nothing has been picked for the estimate vehicle yet, and the label says so with the same
    // word a cancelled pick shows further down.
    EXPECT_EQ(text("Label_Design_Engine_EstimateVehicle_SelectChassisName"), word(12729));
    // Opening one designer closes the other's main panel and also the panel at its left, which is
    // a window of its own.
    p.openChassisDesigner("Button_Design_Chassis");
    EXPECT_FALSE(w("Panel_Design_Engine").getVisible());
    EXPECT_FALSE(w("Panel_VehicleAndComponentsDesignLeft_Engine").getVisible());
    EXPECT_TRUE(w("Panel_Design_Chassis").getVisible());
    p.openChassisDesigner("Button_Design_Chassis");  // a second press closes it
    EXPECT_FALSE(w("Panel_Design_Chassis").getVisible());

    // Resets: every slider at 0.4 but the design pace at 0.5; other kinds untouched.
    move("HScrollBar_Design_GearBox_Tech_Tech", 0.9f);
    // This bar and the gearbox's are both moved away from their start positions, so the engine's
    // reset can be seen to reach one and leave the other at 0.9.
    move("HScrollBar_Design_Engine_Tech_Tech", 0.9f);
    p.resetEngineSliders();
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Engine_Tech_Tech"), 0.4f);
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Engine_Design_DesignPace"), 0.5f);
    // The displacement slider is not set by the player here; after the reset it stands at the mean
    // of bore and stroke, (0.4 + 0.4) / 2.
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Engine_Layout_Displacement"), 0.4f);
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_GearBox_Tech_Tech"), 0.9f);
    p.resetChassisSliders();
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Chassis_Design_Deadline"), 0.5f);
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Chassis_FD_Length"), 0.4f);

    // Tabs: the engine's toggle, OpenALLWindows opens the closed ones. They are laid out
    // by the studio's one cascade cursor.
    p.openEngineDesigner("Button_Design_Engine");
    click("Button_Design_Engine_Layout");
    click("Button_Design_Engine_Performance");
    {
        // The sizes are read from the windows instead of being written down, so the expected
        // places follow the layout.
        const int wl = static_cast<int>(w("Win_Design_Engine_Layout").getWidth());
        const int hl = static_cast<int>(w("Win_Design_Engine_Layout").getHeight());
        const int wp = static_cast<int>(w("Win_Design_Engine_Performance").getWidth());
        // The cascade starts at 205, 75 and leaves 5 between windows. A window that would reach
        // the width of 1024 goes to a new row, so the checks below hold only when the two do not
        // fit side by side.
        ASSERT_GE(205 + wl + 5 + wp + 5, 1024) << "the second window needs a row of its own";
        EXPECT_EQ(w("Win_Design_Engine_Layout").getPosition().x, 205);
        EXPECT_EQ(w("Win_Design_Engine_Layout").getPosition().y, 75);
        EXPECT_EQ(w("Win_Design_Engine_Performance").getPosition().x, 205);
        EXPECT_EQ(w("Win_Design_Engine_Performance").getPosition().y, 75 + hl + 5);
        // The cursor stands to the right of the window placed last, which is where the next one
        // would go.
        EXPECT_EQ(screen->cascade().x, 205 + wp + 5);
    }
    // The button acts on the tabs as they stand: the Layout window opened above closes, while the
    // closed Tech and Design windows open.
    click("Button_Design_Design_Engine_ADV_OpenALLWindows");
    EXPECT_FALSE(w("Win_Design_Engine_Layout").getVisible());
    EXPECT_TRUE(w("Win_Design_Engine_Tech").getVisible());
    EXPECT_TRUE(w("Win_Design_Engine_Design").getVisible());

    // Cancelling the estimate vehicle's engine resets both engine-name labels.
    p.pickIds[1] = 7;
    // A second pick, set to see that the cancel clears the engine's entry and leaves the others
    // alone.
    p.pickIds[0] = 5;
    click("Button_Design_Gearbox_EstimateVehicle_SelectEngine_Cancel");
    EXPECT_EQ(p.pickIds[1], -1);
    EXPECT_EQ(p.pickIds[0], 5);
    // The cancel was pressed in the gearbox designer, yet the chassis designer's label is reset
    // too, because both show the same picked engine.
    EXPECT_EQ(text("Label_Design_Chassis_EstimateVehicle_SelectEngineName"), word(12729));

    // Cancel asks first; delete discards and closes.
    click("Button_Design_Engine_ADV_Cancel");
    EXPECT_TRUE(w("Window_CancelConfirm").getVisible());
    // One confirmation window serves the designers, and its delete buttons are shown by kind. A
    // wrong one left visible would discard another design than the one being cancelled.
    EXPECT_TRUE(w("Button_CancelConfirm_DeleteEngine").getVisible());
    EXPECT_FALSE(w("Button_CancelConfirm_DeleteChassis").getVisible());
    click("Button_CancelConfirm_DeleteEngine");
    EXPECT_FALSE(w("Panel_Design_Engine").getVisible());
    EXPECT_FALSE(w("Window_CancelConfirm").getVisible());
    EXPECT_FALSE(w("Win_Design_Engine_Tech").getVisible());

    // Another designer opening closes the panels, not the tab windows.
    p.openEngineDesigner("Button_Design_Engine");
    click("Button_Design_Engine_Layout");
    p.openChassisDesigner("Button_Design_Chassis");
    EXPECT_FALSE(w("Panel_Design_Engine").getVisible());
    EXPECT_TRUE(w("Win_Design_Engine_Layout").getVisible());
}

// Under the player's own layout the tab windows still go to the cascade, and the cancel
// confirmation opens where the layout put it.
TEST_F(Designers, UnderThePlayersLayoutTabsCascadeAndTheConfirmationStaysPut) {
    // Set before the studio is created, so that the player's layout is in force from the moment
    // the screen is entered.
    fake->layouts.rnd = true;
    studio::DesignerPanels& p = designers();
    p.openEngineDesigner("Button_Design_Engine");
    // Put far from the cascade's first place, so that the 205, 75 found after the click can only
    // come from the cascade.
    w("Win_Design_Engine_Layout").setPosition(600, 500);
    click("Button_Design_Engine_Layout");
    EXPECT_EQ(w("Win_Design_Engine_Layout").getPosition().x, 205);
    EXPECT_EQ(w("Win_Design_Engine_Layout").getPosition().y, 75);
    w("Window_CancelConfirm").setPosition(3, 4);
    click("Button_Design_Engine_ADV_Cancel");
    EXPECT_TRUE(w("Window_CancelConfirm").getVisible());
    EXPECT_EQ(w("Window_CancelConfirm").getPosition().x, 3);
    EXPECT_EQ(w("Window_CancelConfirm").getPosition().y, 4);
}

// A layout kept during the visit (F11) holds from then on: the windows the designers'
// commands open stay where it put them.
TEST_F(Designers, ALayoutKeptDuringTheVisitKeepsTheWindowsTheCommandsOpenInPlace) {
    // Starts without a kept layout and switches to one with the key, where the test before has it
    // from the beginning. The windows must look at the setting when they open, not remember it
    // from the time the screen was entered.
    studio::DesignerPanels& p = designers();
    ASSERT_FALSE(fake->layouts.rnd);
    screen->keyReleased(studio::kKeyF11, false);
    ASSERT_TRUE(fake->layouts.rnd);
    const char* windows[] = {"Win_Mod_Refit", "Win_EngineSummery", "Win_BuildComponentMenu",
                             "Window_UnpopularFuelType", "Window_CancelConfirm"};
    for (const char* n : windows) w(n).setPosition(3, 4);
    // The refit window lists vehicles that use the given gearbox, so one with gearbox 77 is stored
    // for it.
    column("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, Gearbox_ID, Status, Completion_Time, YearBuilt, "
           "MilContract, NewGenerationCreated) VALUES (9001, 0, 'Zephyr', 'B', 77, 1, 0, 1958, 0, 0)");
    p.openRefitWindow(2, 77, "Crash Box");
    p.startEngine({"Smoky", 0, 0, 0, 0, 0});
    // Lowered after the start and before the build clicks: the popularity is looked at when the
    // engine is built, and the low value is what brings up the fuel window this test needs.
    column("UPDATE FuelComponents SET PopularityValues = 0.05");
    click("Button_Design_Engine_SliderSummery");
    // The clicks have to come in this order: the first build button opens the build window, the
    // second one, inside it, raises the fuel question, and the cancel opens its confirmation last.
    click("Button_Design_Engine_EST_Build");
    click("Button_Design_Engine_GDC_Build");
    click("Button_Design_Engine_ADV_Cancel");
    for (const char* n : windows) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(w(n).getVisible());
        EXPECT_EQ(w(n).getPosition().x, 3);
        EXPECT_EQ(w(n).getPosition().y, 4);
    }
}

// Checks that what was picked in a start window arrives in the designer: the rows, the name, the
// check boxes, the start positions of the sliders and an estimate that matches them.
TEST_F(Designers, AStartSelectsItsRowsAndOpensTheDesignerAtTheStartPositions) {
    studio::DesignerPanels& p = designers();
    // Moves a slider before the start; finding 0.4 afterwards shows that a start resets what an
    // earlier design left behind.
    move("HScrollBar_Design_Engine_Tech_Tech", 0.9f);
    fake->video.fontSizeOffset = 2;
    p.startEngine({"Straight Six", 0, 1, 0, 0, 1});
    // The engine's name keeps the player's font offset (the chassis's leaves it out).
    EXPECT_EQ(w<gui::TextUser>("TextBox_Design_Engine_EngineName").getTextSegments().front().font, "Sans.14");
    fake->video.fontSizeOffset = 0;
    EXPECT_EQ(text("Combo_Design_Engine_Layout_Cylinders"), "Six");
    EXPECT_EQ(text("Combo_Design_Engine_Performance_Valve"), "SOHC");
    EXPECT_EQ(text("TextBox_Design_Engine_EngineName"), "Straight Six");
    EXPECT_TRUE(w("Panel_Design_Engine").getVisible());
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Engine_Tech_Tech"), 0.4f);
    // Gathering the design from the widgets and estimating it again must give the figure the
    // panels hold, so the start's last estimate was made after its rows and sliders were in place.
    EXPECT_EQ(p.lastEngineEstimate().designCost,
              estimateEngine(p.gatherEngineDesign(), p.skills, p.world).designCost);
    // The next start comes with the designer closed, as every way to the start window
    // closes it; a row the list lacks is skipped.
    screen->hideWindowGroup(5);
    // Row 7 lies past the two cylinder rows. The combo then shows its first row, not the "Six" of
    // the start before.
    p.startEngine({"Next", 0, 7, 0, 0, 0});
    EXPECT_TRUE(w("Panel_Design_Engine").getVisible());
    EXPECT_EQ(text("Combo_Design_Engine_Layout_Cylinders"), "Four");
    p.startGearbox({"Box", 0, 1, true, false, false, false});
    EXPECT_EQ(text("Combo_Design_GearBox_Specs_Gears"), "4 Speed");
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_GearBox_Specs_Transaxle").getChecked());
    EXPECT_FALSE(w<gui::CheckBox>("CheckBox_GearBox_Specs_Reserves").getChecked());
    // The gearbox's start opened its own designer, which closed the engine's.
    EXPECT_FALSE(w("Panel_Design_Engine").getVisible());
    EXPECT_EQ(p.lastGearboxEstimate().weight, estimateGearbox(p.gatherGearboxDesign(), p.skills, p.world).weight);
}

// Another layout in the designer refills its four child combos with what that layout
// allows, first rows chosen, each row answering the wheel and each drop list sized for
// seven rows; the bore and stroke boxes then show the new layout's millimetres. Each first
// row chosen runs the estimate by its own change, as do the bore and stroke set again,
// before the layout's own estimate: 4 + 2 + 1, and one fewer for a combo left empty.
TEST_F(Designers, ALayoutPickedInTheDesignerRefillsItsChildrenAndMillimetres) {
    studio::DesignerPanels& p = designers();
    p.startEngine({"Alpha", 0, 0, 0, 0, 0});
    // The new layout is copied from 'Inline' and differs in four things: width 1.6, length 1.0,
    // arrangement 2 and 'Six' as its one cylinder choice. A change seen after picking it comes
    // from these.
    column("INSERT INTO LayoutComponents (Name, Year, Death, SkillReq, playerUnlocked, Cost, Engine_DesignCost, "
           "Design, Manu, Engine_Reliability, Weight, Engine_Finish, Engine_Width, Engine_Length, "
           "Engine_LayoutSmooth, Engine_LayoutValveLimit, DisplacementUseage, CylinderLengthArrangment, "
           "Engine_LayoutFuel, Engine_LayoutPower, Turbine, Engine_PossibleCyl, Engine_PossibleFuel, "
           "Engine_PossibleInduction) SELECT 'Vee', Year, Death, SkillReq, playerUnlocked, Cost, Engine_DesignCost, "
           "Design, Manu, Engine_Reliability, Weight, Engine_Finish, 1.6, 1.0, Engine_LayoutSmooth, "
           "Engine_LayoutValveLimit, DisplacementUseage, 2, Engine_LayoutFuel, Engine_LayoutPower, Turbine, 'Six', "
           "Engine_PossibleFuel, Engine_PossibleInduction FROM LayoutComponents WHERE Name = 'Inline'");
    auto& layouts = w<gui::ComboBox>("Combo_Design_Engine_Layout_Layout");
    // The combo was filled before the row existed, so the item is added by hand. Its text is the
    // name by which the layout's row is found.
    layouts.createTextItem("Vee", "Sans.12", gui::ColourValue::White);
    const std::string bore = text("TextBox_Design_Engine_Layout_BoreVal");
    // Every engine estimate writes and fits the unit cost once.
    int& estimates = fake->fits["Label_Design_Engine_EST_UnitCostVAL"];
    // A reference to the counter itself, so it shows the new count after each selection. It must
    // not be used past a clear of the fits table.
    estimates = 0;
    layouts.selectItem(static_cast<int>(layouts.getNumberOfItems()) - 1);
    // Four first rows chosen for cylinders, fuel, induction and valve, two for bore and stroke,
    // and one for the layout itself make 7. Another number means that a handler runs twice or not
    // at all.
    EXPECT_EQ(estimates, 7);
    auto& cylinders = w<gui::ComboBox>("Combo_Design_Engine_Layout_Cylinders");
    ASSERT_EQ(cylinders.getNumberOfItems(), 1u);
    EXPECT_EQ(text("Combo_Design_Engine_Layout_Cylinders"), "Six");
    for (const char* c : {"Combo_Design_Engine_Layout_Cylinders", "Combo_Design_Engine_Performance_FuelType",
                          "Combo_Design_Engine_Performance_ForceIndu", "Combo_Design_Engine_Performance_Valve"}) {
        auto& combo = w<gui::ComboBox>(c);
        for (gui::ListItem* item : combo.getItemList())
            EXPECT_TRUE(item->hasWidgetEventHandlers(gui::WIDGET_EVENT_MOUSE_WHEEL)) << c;
        // The drop list's scroll button is sized by the share of rows in view. The share must also
        // be marked as kept, so that the list does not replace it with one of its own.
        const gui::VScrollBar* bar = combo.getDropDownList()->getVScrollBar();
        EXPECT_TRUE(bar->buttonShareKept()) << c;
        EXPECT_FLOAT_EQ(bar->getButtonShare(), scrollButtonShare(7, static_cast<float>(combo.getNumberOfItems())));
    }
    // (1.6 + 1.0) / 2 per cylinder row instead of (0.8 + 1.2) / 1: the same bore position is narrower.
    const EngineSliders e = p.gatherEngineDesign();
    EXPECT_EQ(text("TextBox_Design_Engine_Layout_BoreVal"), fmt::format("{:3.2f}", boreMillimetres(e, p.world)));
    // By the note above, the size factor falls from (0.8 + 1.2) / 1 = 2.0 to (1.6 + 1.0) / 2 =
    // 1.3, so an unchanged text would mean that the box was not rewritten.
    EXPECT_NE(text("TextBox_Design_Engine_Layout_BoreVal"), bore);
    // A layout that allows no induction leaves that combo without items and without the
    // last layout's induction: the design does not go on with a part its layout refuses.
    ASSERT_FALSE(e.Induction.empty());
    column("INSERT INTO LayoutComponents (Name, Year, Death, SkillReq, playerUnlocked, Cost, Engine_DesignCost, "
           "Design, Manu, Engine_Reliability, Weight, Engine_Finish, Engine_Width, Engine_Length, "
           "Engine_LayoutSmooth, Engine_LayoutValveLimit, DisplacementUseage, CylinderLengthArrangment, "
           "Engine_LayoutFuel, Engine_LayoutPower, Turbine, Engine_PossibleCyl, Engine_PossibleFuel, "
           "Engine_PossibleInduction) SELECT 'Bare', Year, Death, SkillReq, playerUnlocked, Cost, Engine_DesignCost, "
           "Design, Manu, Engine_Reliability, Weight, Engine_Finish, Engine_Width, Engine_Length, Engine_LayoutSmooth, "
           "Engine_LayoutValveLimit, DisplacementUseage, CylinderLengthArrangment, Engine_LayoutFuel, "
           "Engine_LayoutPower, Turbine, Engine_PossibleCyl, Engine_PossibleFuel, '' FROM LayoutComponents "
           "WHERE Name = 'Inline'");
    layouts.createTextItem("Bare", "Sans.12", gui::ColourValue::White);
    estimates = 0;
    layouts.selectItem(static_cast<int>(layouts.getNumberOfItems()) - 1);
    // One fewer than before: the induction combo has no first row to choose, so its change handler
    // does not run.
    EXPECT_EQ(estimates, 6);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Engine_Performance_ForceIndu").getNumberOfItems(), 0u);
    EXPECT_EQ(text("Combo_Design_Engine_Performance_ForceIndu"), "");
    EXPECT_EQ(p.gatherEngineDesign().Induction, "");
}

// A gearbox type chosen in the designer lists its gear sets with a seven-row drop list and
// chooses the first; a type without gear sets leaves the gears prompt showing.
TEST_F(Designers, AGearboxTypeInTheDesignerListsItsGearSetsOrLeavesThePrompt) {
    // Covers both outcomes of the type's gear list: names that match gear rows fill the combo, a
    // name that matches none leaves it empty.
    studio::DesignerPanels& p = designers();
    fake->video.fontSizeOffset = 2;
    p.startGearbox({"Box", 0, 1, false, false, true, false});
    // The name keeps the player's font offset.
    EXPECT_EQ(w<gui::TextUser>("TextBox_Design_GearBox_GearBoxName").getTextSegments().front().font, "Sans.14");
    fake->video.fontSizeOffset = 0;
    auto& gears = w<gui::ComboBox>("Combo_Design_GearBox_Specs_Gears");
    EXPECT_EQ(gears.getNumberOfItems(), 2u);
    const gui::VScrollBar* bar = gears.getDropDownList()->getVScrollBar();
    EXPECT_TRUE(bar->buttonShareKept());
    EXPECT_FLOAT_EQ(bar->getButtonShare(), scrollButtonShare(7, 2));
    // 'None' matches no row of the gears table. The type itself stays valid, so the start goes
    // through and only the gears are missing.
    column("UPDATE GearboxComponents SET Gearbox_PossibleGears = 'None' WHERE Name = 'Manual'");
    p.startGearbox({"Box", 0, 0, false, false, true, false});
    EXPECT_EQ(gears.getNumberOfItems(), 0u);
    // An empty combo has to show the prompt, not the gear set chosen by the start before it.
    EXPECT_EQ(text("Combo_Design_GearBox_Specs_Gears"), word(855));
}

// The two boxes hold typed values, so moving one slider must not rewrite the other box and lose
// what was entered there.
TEST_F(Designers, TheBoreSliderWritesOnlyTheBoreBox) {
    studio::DesignerPanels& p = designers();
    p.startEngine({"Alpha", 0, 0, 0, 0, 0});
    const std::string stroke = text("TextBox_Design_Engine_Layout_StrokeVal");
    move("HScrollBar_Design_Engine_Layout_Bore", 0.9f);
    EngineSliders e = p.gatherEngineDesign();
    EXPECT_EQ(text("TextBox_Design_Engine_Layout_BoreVal"), fmt::format("{:3.2f}", boreMillimetres(e, p.world)));
    EXPECT_EQ(text("TextBox_Design_Engine_Layout_StrokeVal"), stroke);
    // The displacement slider follows the mean of bore and stroke.
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Engine_Layout_Displacement"), (0.9f + 0.4f) * 0.5f);
    // The assisted size target rewrites both boxes.
    w<gui::TextUser>("TextBox_Design_Engine_Layout_StrokeVal").setText("");
    // Both boxes are emptied first, so a correct text afterwards can only have been written by the
    // call that follows.
    w<gui::TextUser>("TextBox_Design_Engine_Layout_BoreVal").setText("");
    // The bar's name decides which boxes are rewritten. The sliders have not moved since the
    // design was gathered, so that record still gives the right millimetres.
    p.onBoreStrokeSlider("HScrollBar_Assisted_Engine_Size");
    EXPECT_EQ(text("TextBox_Design_Engine_Layout_BoreVal"), fmt::format("{:3.2f}", boreMillimetres(e, p.world)));
    EXPECT_EQ(text("TextBox_Design_Engine_Layout_StrokeVal"), fmt::format("{:3.2f}", strokeMillimetres(e, p.world)));
}

// The engine's length and width sliders show themselves in the summary even while code
// moves sliders and the estimate stays idle.
TEST_F(Designers, TheEngineSizeSlidersShowInTheSummaryWhileCodeMovesThem) {
    studio::DesignerPanels& p = designers();
    p.startEngine({"Alpha", 0, 0, 0, 0, 0});
    // With this set the estimate does not run, so the summary boxes must be written by the
    // sliders' own handler. They show percent with one decimal: 0.9 becomes "90.0".
    p.programmaticSliderUpdate = true;
    move("HScrollBar_Design_Engine_Layout_Length", 0.9f);
    move("HScrollBar_Design_Engine_Layout_Width", 0.25f);
    p.programmaticSliderUpdate = false;
    EXPECT_EQ(text("TextBox_Design_Engine_Layout_Length_Sum"), "90.0");
    EXPECT_EQ(text("TextBox_Design_Engine_Layout_Width_Sum"), "25.0");
}

TEST_F(Designers, ALayoutWithoutDisplacementHidesBoreAndStroke) {
    studio::DesignerPanels& p = designers();
    p.startEngine({"Alpha", 0, 0, 0, 0, 0});
    const std::string layout = text("Combo_Design_Engine_Layout_Layout");
    // The row is changed after the start and the layout is not picked again: gathering the design
    // reads the layout's row afresh.
    column("UPDATE LayoutComponents SET DisplacementUseage = 0 WHERE Name = '" + layout + "'");
    // Gathering does more than read: for a layout without displacement it puts bore and stroke at
    // 0.65 and also hides their widgets. No estimate or selection is run between the change and
    // the checks below.
    const EngineSliders e = p.gatherEngineDesign();
    EXPECT_FLOAT_EQ(e.bore, 0.65f);
    EXPECT_FLOAT_EQ(e.stroke, 0.65f);
    EXPECT_FLOAT_EQ(e.slider_displace, 0.65f);
    for (const char* hidden : {"HScrollBar_Design_Engine_Layout_Bore", "HScrollBar_Design_Engine_Layout_Stroke",
                               "TextBox_Design_Engine_Layout_BoreVal", "Combo_Design_Engine_Layout_Cylinders",
                               "Button_Design_Engine_Layout_Bore_Sum_Help", "Label_Engine_Specs_Displace_Assisted",
                               "Button_AssistedEngine_Specs_Displace_Help"})
        EXPECT_FALSE(w(hidden).getVisible()) << hidden;
}

// A layout without displacement keeps its middle bore and stroke, and a turbine its middle
// stroke, also while the contract search estimates: the search judges the engine by the
// figures it is shown and built with, not by the hidden sliders' positions.
TEST_F(Designers, TheContractSearchRatesAFixedStrokeLayoutAsItIsBuilt) {
    studio::DesignerPanels& p = designers();
    p.startEngine({"Alpha", 0, 0, 0, 0, 0});
    const std::string layout = text("Combo_Design_Engine_Layout_Layout");
    // The first layout has no displacement, the second is a turbine that has one. In both cases
    // the stroke is held at 0.65 whatever its slider says.
    const char* const layouts[] = {"DisplacementUseage = 0, Turbine = 0", "DisplacementUseage = 1, Turbine = 1"};
    for (const char* set : layouts) {
        SCOPED_TRACE(set);
        column(std::string("UPDATE LayoutComponents SET ") + set + " WHERE Name = '" + layout + "'");
        // The hidden sliders are set well away from 0.65, so an estimate that read their positions
        // would give other figures.
        move("HScrollBar_Design_Engine_Layout_Bore", 0.2f);
        move("HScrollBar_Design_Engine_Layout_Stroke", 0.2f);
        // Stands for the contract search being under way. The design gathered now must follow the
        // same fixed values as one gathered outside the search.
        p.refreshingEngineCombos = true;
        const EngineSliders searched = p.gatherEngineDesign();
        EXPECT_FLOAT_EQ(searched.stroke, 0.65f);
        p.estimateEngineDesign();
        // A copy, because the next estimate overwrites the one the panels hold.
        const EngineEstimate during = p.lastEngineEstimate();
        p.refreshingEngineCombos = false;
        p.estimateEngineDesign();
        const EngineEstimate& shown = p.lastEngineEstimate();
        EXPECT_EQ(during.torque, shown.torque);
        EXPECT_EQ(during.rpm, shown.rpm);
        EXPECT_EQ(during.weight, shown.weight);
        EXPECT_EQ(during.displacement, shown.displacement);
    }
}

// A typed length has to be turned back into a slider position. The test goes the other way first,
// from a position to millimetres, types that number and expects the position again.
TEST_F(Designers, ATypedStrokeMovesItsSlider) {
    studio::DesignerPanels& p = designers();
    p.startEngine({"Alpha", 0, 0, 0, 0, 0});
    EngineSliders e = p.gatherEngineDesign();
    ASSERT_EQ(e.DisplacementUseage, 1);
    e.stroke = 0.7f;
    const float target = strokeMillimetres(e, p.world);
    w<gui::TextUser>("TextBox_Design_Engine_Layout_StrokeVal").setText(std::to_string(target));
    // The argument 1 selects the stroke. The box is read when this is called; setting its text
    // alone moves nothing.
    p.applyTypedBoreOrStroke(1);
    EXPECT_NEAR(at("HScrollBar_Design_Engine_Layout_Stroke"), 0.7f, 1e-3);
    // The estimate, and the engine built from it, carry the millimetres typed (to the
    // hundredth shown), whichever value of the range: a slider left a step off would not.
    {
        // The range's two ends, taken at positions 0 and 1. The typed values below are shares of
        // the way between them, so they stay in range whatever the layout's figures are.
        e.stroke = 0;
        const float low = strokeMillimetres(e, p.world);
        e.stroke = 1;
        const float high = strokeMillimetres(e, p.world);
        for (const double share : {0.13, 0.5, 0.91}) {
            const std::string typed = fmt::format("{:3.2f}", low + share * (high - low));
            SCOPED_TRACE(typed);
            w<gui::TextUser>("TextBox_Design_Engine_Layout_StrokeVal").setText(typed);
            p.applyTypedBoreOrStroke(1);
            EXPECT_EQ(text("Label_Design_Engine_Layout_StrokeVal"), typed + "mm");
            // 0.005 is half of the last digit shown, so the estimate has to match the typed text
            // to its hundredth. Going by the slider's position alone could miss that.
            EXPECT_NEAR(p.lastEngineEstimate().stroke, std::atof(typed.c_str()), 0.005);
        }
        // A stroke cleared in the summary and applied puts its slider at the lowest position;
        // the estimate then takes that position's millimetres, not the stroke typed before.
        w<gui::TextUser>("TextBox_Design_Engine_Layout_Stroke_Sum").setText("");
        click("Button_Design_Engine_Sum_Apply");
        EXPECT_FLOAT_EQ(at("HScrollBar_Design_Engine_Layout_Stroke"), 0.0f);
        EXPECT_FLOAT_EQ(p.lastEngineEstimate().stroke, low);
    }
    // A typed value above the range goes back to the largest stroke.
    e.stroke = 1;
    // Far above the range, so the slider stops at 1 and the box is rewritten with the largest
    // stroke instead of keeping the number typed.
    w<gui::TextUser>("TextBox_Design_Engine_Layout_StrokeVal").setText("99999");
    p.applyTypedBoreOrStroke(1);
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Engine_Layout_Stroke"), 1.0f);
    EXPECT_EQ(text("TextBox_Design_Engine_Layout_StrokeVal"), fmt::format("{:3.2f}", strokeMillimetres(e, p.world)));
}

// ---- builds ----

TEST_F(Designers, EachKindIsBuiltFromTheStudioWithTheFiguresShown) {
    studio::DesignerPanels& p = designers();
    // A finished design is credited to the company, so its figures use the company's own design
    // skills. They are read here, apart from the skills the panels estimate with.
    const DesignSkills credited = companyDesignSkills(*gd, 0);
    // Counted beforehand because the new game may already have news; the end of the test looks at
    // the difference.
    const double news = number("SELECT COUNT(*) FROM AINews");

    p.startEngine({"Studio Six", 0, 0, 0, 0, 0});
    move("HScrollBar_Design_Engine_Performance_Revolutions", 0.7f);
    // Gathered before the clicks, since a successful build closes the designer. The estimate below
    // is made for the build stage, whose figures are the ones stored.
    const EngineSliders e = p.gatherEngineDesign();
    const EngineEstimate ex = estimateEngine(e, credited, p.world, DesignStage::Build);
    // Building takes two clicks: this one opens the build window for the kind, the GDC button
    // inside it stores the design.
    click("Button_Design_Engine_EST_Build");
    EXPECT_TRUE(w("Win_BuildComponentMenu").getVisible());
    EXPECT_TRUE(w("Panel_Game_Design_Engine_BuiltIt").getVisible());
    EXPECT_FALSE(w("Panel_Game_Design_Chassis_BuiltIt").getVisible());
    EXPECT_EQ(text("Label_Design_Ready_To_Build_Component"), fmt::format(fmt::runtime(word(12692)), word(10845)));
    click("Button_Design_Engine_GDC_Build");
    // Checked first and fatally, as the figures below would otherwise be read from a row that is
    // not there.
    ASSERT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Name = 'Studio Six'"), "1");
    const std::string engine = "FROM EngineInfo WHERE Name = 'Studio Six'";
    EXPECT_EQ(number("SELECT hp " + engine), ex.hp);
    EXPECT_EQ(number("SELECT unitcost " + engine), ex.unitCost);
    EXPECT_EQ(number("SELECT overallRating " + engine), ex.overallRating);
    // The slider's 0.7 is held in single precision and comes back as about 0.69999999, so it is
    // compared with a small tolerance, unlike the whole-number figures.
    EXPECT_NEAR(number("SELECT slider_rpm " + engine), 0.7, 1e-6);
    EXPECT_EQ(value("SELECT Layout " + engine), e.Layout);
    EXPECT_FALSE(w("Panel_Design_Engine").getVisible());
    EXPECT_FALSE(w("Win_BuildComponentMenu").getVisible());

    p.startChassis({"Studio Frame", 0, 0, 0, 0});
    const ChassisSliders c = p.gatherChassisDesign();
    const ChassisEstimate cx = estimateChassis(c, credited, p.world, DesignStage::Build);
    click("Button_Design_Chassis_EST_Build");
    click("Button_Design_Chassis_GDC_Build");
    const std::string chassis = "FROM ChassisInfo WHERE Name = 'Studio Frame'";
    ASSERT_EQ(value("SELECT COUNT(*) " + chassis), "1");
    EXPECT_EQ(number("SELECT Overall " + chassis), cx.overall);
    EXPECT_EQ(number("SELECT Unit_Manu_Cost " + chassis), cx.unitCost);
    // The stored requirement is the complement of the shown one.
    EXPECT_EQ(number("SELECT Req_Design " + chassis), cx.designReqStored);
    EXPECT_FALSE(w("Panel_Design_Chassis").getVisible());

    p.startGearbox({"Studio Box", 0, 0, false, true, true, false});
    const GearboxSliders g = p.gatherGearboxDesign();
    const GearboxEstimate gx = estimateGearbox(g, credited, p.world, DesignStage::Build);
    click("Button_Design_GearBox_EST_Build");
    // This button's name is spelled Gearbox where the one before has GearBox. The names are looked
    // up as written, so the difference has to stay.
    click("Button_Design_Gearbox_GDC_Build");
    const std::string gearbox = "FROM GearboxInfo WHERE Name = 'Studio Box'";
    ASSERT_EQ(value("SELECT COUNT(*) " + gearbox), "1");
    EXPECT_EQ(number("SELECT OverallRating " + gearbox), gx.overall);
    EXPECT_EQ(number("SELECT MaxTorqueInput " + gearbox), gx.maxTorque);
    EXPECT_EQ(number("SELECT Overdrive " + gearbox), 1);
    EXPECT_FALSE(w("Panel_Design_GearBox").getVisible());

    // One news item and one success sound for each of the three builds: neither may be missing and
    // neither may come twice.
    EXPECT_EQ(number("SELECT COUNT(*) FROM AINews"), news + 3);
    EXPECT_EQ(std::count(fake->sounds.begin(), fake->sounds.end(), "Success"), 3);
}

// The four kinds' name boxes, random-name buttons and name captions share one place in the
// build window: whichever kind opened it last, the player sees and types into that kind's
// box alone (another box drawn over it would hide the name being typed).
TEST_F(Designers, TheBuildWindowShowsOnlyItsKindsNameBox) {
    designers();
    struct Kind {
        const char* openBuild;
        const char* box;
        const char* random;
        const char* caption;
    };
    // The engine stands in the list twice, the second time after the gearbox, so that each kind is
    // opened after another one. The build window is not closed in between, which is when a box of
    // the previous kind could stay on top.
    const Kind kinds[] = {
        {"Button_Design_Car_EST_Build", "TextBox_Design_Car_CarName", "Button_Design_Car_RandomName",
         "Label_Design_Car_CarName"},
        {"Button_Design_Engine_EST_Build", "TextBox_Design_Engine_EngineName", "Button_Design_Engine_RandomName",
         "Label_Design_Engine_EngineName"},
        {"Button_Design_Chassis_EST_Build", "TextBox_Design_Chassis_ChassisName", "Button_Design_Chassis_RandomName",
         "Label_Design_Chassis_ChassisName"},
        {"Button_Design_GearBox_EST_Build", "TextBox_Design_GearBox_GearBoxName", "Button_Design_GearBox_RandomName",
         "Label_Design_GearBox_GearBoxName"},
        {"Button_Design_Engine_EST_Build", "TextBox_Design_Engine_EngineName", "Button_Design_Engine_RandomName",
         "Label_Design_Engine_EngineName"},
    };
    for (const Kind& opened : kinds) {
        SCOPED_TRACE(opened.openBuild);
        click(opened.openBuild);
        ASSERT_TRUE(w("Win_BuildComponentMenu").getVisible());
        // A widget must be visible exactly when its row is of the kind just opened. The box names
        // are compared as text, so both engine rows count as the same kind.
        for (const Kind& k : kinds)
            for (const char* name : {k.box, k.random, k.caption})
                EXPECT_EQ(w(name).getVisible(), k.box == std::string(opened.box)) << name;
    }
}

// Goes through the reasons for a refusal in turn. The error window is hidden before each new
// attempt; left open from the one before, it would make the next visibility check pass by itself.
TEST_F(Designers, AFailingBuildShowsItsErrorAndStoresNothing) {
    studio::DesignerPanels& p = designers();
    p.startEngine({"Twin", 0, 0, 0, 0, 0});
    click("Button_Design_Engine_EST_Build");
    click("Button_Design_Engine_GDC_Build");
    ASSERT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Name = 'Twin'"), "1");
    // Taken after the one build that succeeds. The same count at the end shows that none of the
    // refused builds sent out news.
    const double news = number("SELECT COUNT(*) FROM AINews");

    // The name is taken: the kind's word in the message, nothing stored.
    p.startEngine({"Twin", 0, 0, 0, 0, 0});
    click("Button_Design_Engine_EST_Build");
    click("Button_Design_Engine_GDC_Build");
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), fmt::format(fmt::runtime(word(14863)), word(10845)));
    // After a refusal the designer stays open, so the player can change the name and try again.
    EXPECT_TRUE(w("Panel_Design_Engine").getVisible());

    // An assisted engine the tutorial will not take is still told its name is taken first.
    p.tutorialAllowsAssistedEngine = [](int, int) { return false; };
    // With the tutorial hook refusing, two reasons apply at once. The message expected below is
    // the one for the taken name, so that check has to come before the tutorial's.
    w("Win_Design_Error").hide();
    p.runBuildCommand("Button_Assisted_Engine_Build_It");
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), fmt::format(fmt::runtime(word(14863)), word(10845)));
    // Takes the hook away again, so that it has no say in the builds that follow.
    p.tutorialAllowsAssistedEngine = nullptr;

    // An engine without power: its own title and message.
    w("Win_Design_Error").hide();
    // No valve gives power any more, so the next engine comes out with none. It has a fresh name,
    // which keeps the name check from answering first.
    column("UPDATE ValveComponents SET Valve_Power = 0");
    p.startEngine({"Weak", 0, 0, 0, 0, 0});
    click("Button_Design_Engine_EST_Build");
    click("Button_Design_Engine_GDC_Build");
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(w<gui::Window>("Win_Design_Error").getTitleBarText(), word(12515));
    EXPECT_EQ(text("Label_Win_Design_Error"), word(12514));
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Name = 'Weak'"), "0");

    // The database refuses the row: the error, no row, no news.
    w("Win_Design_Error").hide();
    // The trigger makes SQLite abort each insert into this table. This tests what happens when the
    // design itself is fine but its row cannot be stored.
    column("CREATE TRIGGER refuse BEFORE INSERT ON GearboxInfo BEGIN SELECT RAISE(ABORT, 'full'); END");
    p.startGearbox({"Refused", 0, 0, false, false, true, false});
    click("Button_Design_GearBox_EST_Build");
    click("Button_Design_Gearbox_GDC_Build");
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), word(28458));
    EXPECT_EQ(value("SELECT COUNT(*) FROM GearboxInfo WHERE Name = 'Refused'"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Name = 'Twin'"), "1");
    // No news about a gearbox that was not stored: the news may be written only once the insert
    // has gone through.
    EXPECT_EQ(number("SELECT COUNT(*) FROM AINews"), news);
}

// The build window offers the company's name and its marques; a design is credited to
// the one shown when it is built, the company's name being the default.
TEST_F(Designers, ADesignIsCreditedToTheMarqueChosenInTheBuildWindow) {
    designers();
    // Atlas belongs to the player's company (owner 0), the second one to company 1. Just the first
    // may be offered.
    column("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) VALUES (901, 'Atlas', 1, 0)");
    column("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) VALUES (902, 'Rival Marque', 1, 1)");
    // The studio was entered before these companies existed, so it is left and entered again to
    // have the marque lists read anew; the start windows then fill the combos once more.
    screen->exit();
    ASSERT_TRUE(screen->enter());
    openStartWindows();
    studio::DesignerPanels& p = *screen->designerPanels();
    const std::string company = gd->getCompanyNameByID(0);
    struct Kind {
        const char* name;
        // Each kind's start takes other arguments, so it is wrapped in a function of the name
        // alone. The wrappers hold the panels by reference and must not be used after the screen
        // is gone.
        std::function<void(const std::string&)> start;
        const char* openBuild;
        const char* combo;
        const char* build;
        const char* table;
    };
    const Kind kinds[] = {
        {"engine", [&](const std::string& n) { p.startEngine({n, 0, 0, 0, 0, 0}); }, "Button_Design_Engine_EST_Build",
         "Combo_Design_Engine_CarMarquee", "Button_Design_Engine_GDC_Build", "EngineInfo"},
        {"chassis", [&](const std::string& n) { p.startChassis({n, 0, 0, 0, 0}); }, "Button_Design_Chassis_EST_Build",
         "Combo_Design_Chassis_CarMarquee", "Button_Design_Chassis_GDC_Build", "ChassisInfo"},
        {"gearbox", [&](const std::string& n) { p.startGearbox({n, 0, 0, false, true, true, false}); },
         "Button_Design_GearBox_EST_Build", "Combo_Design_GearBox_CarMarquee", "Button_Design_Gearbox_GDC_Build",
         "GearboxInfo"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const std::string own = std::string("Own ") + k.name, marqued = std::string("Atlas ") + k.name;
        k.start(own);
        click(k.openBuild);
        auto& combo = w<gui::ComboBox>(k.combo);
        std::vector<std::string> offered;
        for (gui::ListItem* item : combo.getItemList()) offered.push_back(item->getText());
        // Compared as a whole list: the company's own name first, then its marque, and no entry
        // for the rival's.
        EXPECT_EQ(offered, (std::vector<std::string>{company, "Atlas"}));
        EXPECT_EQ(combo.getText(), company);
        click(k.build);
        // Nothing was chosen in the combo, so the design goes to company 0.
        EXPECT_EQ(value(std::string("SELECT Creator_ID FROM ") + k.table + " WHERE Name = '" + own + "'"), "0");

        k.start(marqued);
        click(k.openBuild);
        // Item 1 is Atlas, whose company number 901 has to arrive in the stored row. The choice is
        // made after the build window opened and before the build button, as a player would do it.
        combo.selectItem(1);
        click(k.build);
        EXPECT_EQ(value(std::string("SELECT Creator_ID FROM ") + k.table + " WHERE Name = '" + marqued + "'"), "901");
    }
    // An assisted build credits the assisted window's marque, the company's own name,
    // whatever the build window last showed.
    p.startGearbox({"Left Over", 0, 0, false, true, true, false});
    // Leaves the marque selected in the normal build window. The assisted build below must not
    // pick it up, and so is expected to store 0.
    w<gui::ComboBox>("Combo_Design_GearBox_CarMarquee").selectItem(1);
    w<gui::TextUser>("TextBox_Design_GearBox_GearBoxName_Assisted").setText("Assisted Box");
    screen->initWindowGroup(5);  // the assisted window's buttons, as opening it sets them up
    click("Button_Assisted_Gearbox_Build_It");
    EXPECT_EQ(value("SELECT Creator_ID FROM GearboxInfo WHERE Name = 'Assisted Box'"), "0");
}

TEST_F(Designers, AnUnpopularFuelAsksBeforeTheEngineIsBuilt) {
    studio::DesignerPanels& p = designers();
    p.startEngine({"Smoky", 0, 0, 0, 0, 0});
    // Done after the start: the designer already holds the fuel, and the build has to look up its
    // popularity itself.
    column("UPDATE FuelComponents SET PopularityValues = 0.05 WHERE Name = '" +
           text("Combo_Design_Engine_Performance_FuelType") + "'");
    click("Button_Design_Engine_EST_Build");
    click("Button_Design_Engine_GDC_Build");
    EXPECT_TRUE(w("Window_UnpopularFuelType").getVisible());
    // The question holds the build up; nothing may be stored until it is answered.
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Name = 'Smoky'"), "0");
    click("Button_UnpopularFuelType_Yes");
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Name = 'Smoky'"), "1");
    EXPECT_FALSE(w("Window_UnpopularFuelType").getVisible());
    // Switched off, the next build skips the question.
    w<gui::CheckBox>("CheckBox_UnpopularFuelType_Shutup").setChecked(true);
    // A 1 here means that the question is switched off. The setting sits in the game data, not in
    // the window, so it also holds for the next engine.
    EXPECT_EQ(gd->fuelPopWarning, 1);
    p.startEngine({"Smoky Two", 0, 0, 0, 0, 0});
    click("Button_Design_Engine_EST_Build");
    click("Button_Design_Engine_GDC_Build");
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Name = 'Smoky Two'"), "1");
}

// ---- summaries and saved slider sets ----

TEST_F(Designers, SavedSliderSetsRoundTrip) {
    // Follows one set through saving, a repeated name, a refused character, a failed write and
    // loading. The files made on the way are removed again, because the load list at the end must
    // hold just the first set.
    studio::DesignerPanels& p = designers();
    p.startChassis({"Frame", 0, 0, 0, 0});
    move("HScrollBar_Design_Chassis_FD_Length", 0.75f);
    move("HScrollBar_Design_Chassis_Tech_Technology", 0.2f);
    click("Button_Design_Chassis_Sum_SaveDesign");
    EXPECT_TRUE(w("Button_SaveSlidersChassis").getVisible());
    EXPECT_FALSE(w("Button_SaveSlidersEngine").getVisible());
    w<gui::TextUser>("TextBox_SaveSliders").setText("Sport 2");
    click("Button_SaveSlidersChassis");
    // A set's file is the kind's prefix followed by the typed name, so the kinds can share one
    // folder.
    const std::string file = p.sliderFolder() + "Chassis_Sport 2.xml";
    ASSERT_TRUE(fs::exists(file));
    // The set is written to a ".tmp" file first, as the blocked case below relies on; none may be
    // left over once the save is done.
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    EXPECT_FALSE(w("Win_Design_Save_Sliders").getVisible());

    // The same name again is refused and the first file kept.
    const std::string first = readFile(file);
    click("Button_Design_Chassis_Sum_SaveDesign");
    w<gui::TextUser>("TextBox_SaveSliders").setText("Sport 2");
    click("Button_SaveSlidersChassis");
    EXPECT_TRUE(w("Label_SaveSliders_Warning").getVisible());
    EXPECT_EQ(readFile(file), first);
    // The box takes only a name's own characters: typed path signs never reach the file name.
    auto& box = w<gui::TextBox>("TextBox_SaveSliders");
    box.setText("");
    // The characters are typed one by one because the filter works on typing. The dots and slashes
    // of "../../escape" are dropped and the letters stay.
    for (char c : std::string("../../escape")) box.typeCharacter(static_cast<char32_t>(c));
    EXPECT_EQ(box.getText(), "escape");
    click("Button_SaveSlidersChassis");
    EXPECT_TRUE(fs::exists(p.sliderFolder() + "Chassis_escape.xml"));
    // Removed so that the list further down still has a single entry.
    fs::remove(p.sliderFolder() + "Chassis_escape.xml");
    click("Button_Design_Chassis_Sum_SaveDesign");
    // A set that cannot be written is told, with its sound, and the window stays for another name.
    fs::create_directories(p.sliderFolder() + "Chassis_Blocked.xml.tmp");
    // A folder now stands where the temporary file would go, so it cannot be opened for writing
    // and the save fails whoever runs the test.
    w<gui::TextUser>("TextBox_SaveSliders").setText("Blocked");
    click("Button_SaveSlidersChassis");
    EXPECT_FALSE(fs::exists(p.sliderFolder() + "Chassis_Blocked.xml"));
    EXPECT_EQ(text("Label_SaveSliders_Warning"), formatPattern(word(28455), 28455, "Blocked"));
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(w("Win_Design_Save_Sliders").getVisible());
    fs::remove_all(p.sliderFolder() + "Chassis_Blocked.xml.tmp");
    w("Win_Design_Save_Sliders").hide();

    // Moves both sliders back to 0.4 first; finding 0.75 and 0.2 afterwards shows that they came
    // from the file.
    p.resetChassisSliders();
    click("Button_Design_Chassis_Sum_LoadDesign");
    auto& list = w<gui::List>("List_Load_SliderLoader");
    ASSERT_EQ(list.getNumberOfItems(), 1u);
    list.selectItem(0);
    click("Button_SliderLoader_LoadSliders");
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Chassis_FD_Length"), 0.75f);
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Chassis_Tech_Technology"), 0.2f);
    // The pace was not moved before the save, so it must come back as its start value of 0.5.
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Chassis_Design_Deadline"), 0.5f);
    EXPECT_EQ(p.lastChassisEstimate().designCost, estimateChassis(p.gatherChassisDesign(), p.skills, p.world).designCost);
}

TEST_F(Designers, EngineAndGearboxSetsKeepTheirOptionsAndNamesAreEscaped) {
    studio::DesignerPanels& p = designers();
    p.startGearbox({"Box", 0, 0, false, false, true, false});
    w<gui::CheckBox>("CheckBox_GearBox_Specs_Limited").setChecked(true);
    move("HScrollBar_Design_GearBox_Spec_TorqueInputRate", 0.9f);
    // A component name from a mod may hold XML's own characters.
    w<gui::TextUser>("Combo_Design_GearBox_Specs_Type").setText("Dog & <Crash>");
    // The type's text with "&" and angle brackets is part of what is saved. Written unescaped it
    // would break the file; the read below has to give the same text back.
    click("Button_Design_GearBox_Sum_SaveSliders");
    w<gui::TextUser>("TextBox_SaveSliders").setText("Race");
    click("Button_SaveSlidersGearbox");
    const auto sets = studio::readSliderFile(p.sliderFolder() + "Gearbox_Race.xml", studio::SliderKind::Gearbox);
    ASSERT_TRUE(sets && sets->size() == 1);
    EXPECT_EQ(studio::sliderValue(sets->front(), "GearboxType"), "Dog & <Crash>");

    // The check box and the sliders are changed after the save, so that the load has something to
    // restore.
    w<gui::CheckBox>("CheckBox_GearBox_Specs_Limited").setChecked(false);
    p.resetGearboxSliders();
    click("Button_Design_GearBox_Sum_LoadSliders");
    // The list holds sets of the kind that opened it, so the single gearbox set is at row 0. The
    // same holds for the engine's list below, although both files lie in one folder.
    w<gui::List>("List_Load_SliderLoader").selectItem(0);
    click("Button_SliderLoader_LoadSliders");
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_GearBox_Specs_Limited").getChecked());
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_GearBox_Spec_TorqueInputRate"), 0.9f);

    p.startEngine({"Alpha", 0, 0, 0, 0, 0});
    move("HScrollBar_Design_Engine_Tech_Tech", 0.65f);
    w<gui::CheckBox>("CheckBox_Engine_Layout_Transverse").setChecked(true);
    click("Button_Design_Engine_Sum_SaveSliders");
    w<gui::TextUser>("TextBox_SaveSliders").setText("Race");  // another kind: no clash
    click("Button_SaveSlidersEngine");
    ASSERT_TRUE(fs::exists(p.sliderFolder() + "Engine_Race.xml"));
    w<gui::CheckBox>("CheckBox_Engine_Layout_Transverse").setChecked(false);
    p.resetEngineSliders();
    click("Button_Design_Engine_Sum_LoadSliders");
    w<gui::List>("List_Load_SliderLoader").selectItem(0);
    click("Button_SliderLoader_LoadSliders");
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Engine_Tech_Tech"), 0.65f);
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_Engine_Layout_Transverse").getChecked());
}

// Puts files of several shapes in the folder by hand and checks which are listed, what loading
// each does and which file a delete removes.
TEST_F(Designers, AMalformedSetIsSkippedAndDeletesReachTheListedFile) {
    studio::DesignerPanels& p = designers();
    p.startChassis({"Frame", 0, 0, 0, 0});
    fs::create_directories(p.sliderFolder());
    // Cut off in the middle of a closing tag. It is still listed, because the list goes by file
    // names; the damage is found when it is loaded.
    writeFile(p.sliderFolder() + "Chassis_Broken.xml", "\t<Chassis>\n\t\t<FD_Length>90</FD_Len");
    writeFile(p.sliderFolder() + "Chassis_Chassis_X.xml", "\t<Chassis>\n\t\t<FD_Length>90</FD_Length>\n\t</Chassis>\n");
    // The prefix is matched with its capital letter, so this file and the text file below are left
    // out and two entries remain.
    writeFile(p.sliderFolder() + "chassis_lower.xml", "");
    // Only sets are listed: with the file's own name kept, Delete would remove this one.
    writeFile(p.sliderFolder() + "Chassis_notes.txt", "kept");
    click("Button_Design_Chassis_Sum_LoadDesign");
    auto& list = w<gui::List>("List_Load_SliderLoader");
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    int broken = -1, doubled = -1;
    // The rows are found by name, so the test does not depend on the order in which the files are
    // listed.
    for (int i = 0; i < 2; ++i) {
        const std::string name = list.getItem(i)->getText();
        if (name == "Broken") broken = i;
        if (name == "X") doubled = i;  // every prefix leaves the shown name
    }
    ASSERT_GE(broken, 0);
    ASSERT_GE(doubled, 0);
    list.selectItem(broken);
    click("Button_SliderLoader_LoadSliders");
    // A set that cannot be read changes no slider: the length stays at the start value instead of
    // taking the 90 that could still be made out.
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Chassis_FD_Length"), 0.4f);
    EXPECT_TRUE(logged("Chassis_Broken.xml"));
    // Loading a value above 100 keeps the slider within its range.
    list.selectItem(doubled);
    click("Button_SliderLoader_LoadSliders");
    // The file holds percentages, so 90 becomes position 0.9.
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_Chassis_FD_Length"), 0.9f);
    // Delete removes the very file listed at once.
    click("Button_SliderLoader_DeleteSliders");
    // The entry reads "X", but the file to remove is the one with the doubled prefix. The list
    // therefore has to keep the file's real name beside the shown one.
    EXPECT_FALSE(fs::exists(p.sliderFolder() + "Chassis_Chassis_X.xml"));
    EXPECT_TRUE(fs::exists(p.sliderFolder() + "Chassis_Broken.xml"));
    EXPECT_TRUE(fs::exists(p.sliderFolder() + "Chassis_notes.txt"));
    EXPECT_EQ(list.getNumberOfItems(), 1u);
    EXPECT_EQ(fake->sounds.back(), "Success");
    // A listed file gone meanwhile: loading it only logs; deleting it counts as done.
    fs::remove(p.sliderFolder() + "Chassis_Broken.xml");
    // The list was not refreshed after the file was removed, so its last entry now points to
    // nothing.
    list.selectItem(0);
    fake->sounds.clear();
    click("Button_SliderLoader_LoadSliders");
    EXPECT_TRUE(fake->sounds.empty());
    EXPECT_TRUE(logged("No Slider Design By This Name:" + p.sliderFolder() + "Chassis_Broken.xml"));
    click("Button_SliderLoader_DeleteSliders");
    // The aim of a delete is that the file is gone, and it is; so the success sound plays and the
    // entry leaves the list.
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_EQ(list.getNumberOfItems(), 0u);
}

// A listed set that cannot be removed is told as a failure, not as done: the file stays,
// the log names it and the sound is "Error" (the file is made undeletable for the test:
// immutable where the test runs as root, a read-only folder otherwise).
TEST_F(Designers, ASetThatCannotBeDeletedIsNotToldAsDeleted) {
    studio::DesignerPanels& p = designers();
    p.startChassis({"Frame", 0, 0, 0, 0});
    const std::string folder = p.sliderFolder(), file = folder + "Chassis_Kept.xml";
    fs::create_directories(folder);
    writeFile(file, "\t<Chassis>\n\t\t<FD_Length>90</FD_Length>\n\t</Chassis>\n");
    click("Button_Design_Chassis_Sum_LoadDesign");
    auto& list = w<gui::List>("List_Load_SliderLoader");
    ASSERT_EQ(list.getNumberOfItems(), 1u);
    list.selectItem(0);
    // Root is not bound by a folder's permission bits, so the two cases need different means to
    // make the file undeletable.
    const bool root = geteuid() == 0;
    if (root) {
        // Not every file system supports the immutable flag. Without it the file could be deleted
        // after all, so the test is skipped rather than failed.
        if (std::system(("chattr +i '" + file + "' 2>/dev/null").c_str()) != 0)
            GTEST_SKIP() << "no immutable files on this file system";
    } else {
        // Reading and entering the folder stay possible, so the file can still be found. Removing
        // a file needs write permission on its folder, and that is what is taken away.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    fake->sounds.clear();
    click("Button_SliderLoader_DeleteSliders");
    // Looked up before the protection is lifted, and the protection is lifted before the checks,
    // so the folder can be cleaned up however they turn out.
    const bool kept = fs::exists(file);
    if (root)
        std::system(("chattr -i '" + file + "'").c_str());
    else
        fs::permissions(folder, fs::perms::owner_all);
    EXPECT_TRUE(kept);
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_TRUE(logged("The slider set " + file + " could not be deleted"));
}

TEST_F(Designers, SummaryApplySetsEverySliderWithinItsRange) {
    studio::DesignerPanels& p = designers();
    p.startGearbox({"Box", 0, 0, false, false, true, false});
    // The typed values cover the ways a number is read: 55.9 is cut to 55, 150 is held at 100,
    // text without a number counts as 0, and a leading blank and sign are accepted.
    w<gui::TextUser>("TextBox_Design_GearBox_Tech_Tech_Sum").setText("55.9");
    w<gui::TextUser>("TextBox_Design_GearBox_Spec_MaxTorque_Sum").setText("150");
    w<gui::TextUser>("TextBox_Design_GearBox_Design_Fuel_Sum").setText("abc");
    w<gui::TextUser>("TextBox_Design_GearBox_Design_Comfort_Sum").setText(" +45");
    click("Button_Design_GearBox_Sum_Apply");
    // A typed percentage counts as its whole number.
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_GearBox_Tech_Tech"), 0.55f);
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_GearBox_Spec_TorqueInputRate"), 1.0f);
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_GearBox_Design_Fuel"), 0.0f);
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_GearBox_Design_Comfort"), 0.45f) << "blanks, then a sign";
    // The pace's box was not edited, so Apply writes back the same 50 percent.
    EXPECT_FLOAT_EQ(at("HScrollBar_Design_GearBox_Design_DesignPace"), 0.5f);
    // The estimate caught up once the last slider was set.
    EXPECT_EQ(p.lastGearboxEstimate().designCost,
              estimateGearbox(p.gatherGearboxDesign(), p.skills, p.world).designCost);
}

// Apply moves each kind's sliders in the summary's order, the one that brings the designer
// up to date last (the engine's typed stroke and bore follow its sliders).
TEST_F(Designers, SummaryApplyMovesTheSlidersInTheSummarysOrder) {
    studio::DesignerPanels& p = designers();
    const std::string e = "HScrollBar_Design_Engine_", c = "HScrollBar_Design_Chassis_", g = "HScrollBar_Design_GearBox_";
    const struct {
        const char* apply;
        std::vector<std::string> bars;
    } kinds[] = {
        {"Button_Design_Engine_Sum_Apply",
         {e + "Design_Performance", e + "Design_FuelEco", e + "Design_Dependability", e + "Design_DesignPace",
          e + "Layout_Length", e + "Layout_Width", e + "Layout_Weight", e + "Performance_Revolutions",
          e + "Performance_EngTorque", e + "Performance_FuelEco", e + "Tech_Materials", e + "Tech_Components",
          e + "Tech_Tech", e + "Tech_ManuTech"}},
        {"Button_Design_Chassis_Sum_Apply",
         {c + "FD_Length", c + "FD_Width", c + "FD_Height", c + "FD_Weight", c + "FD_Eng_Width", c + "FD_Eng_Length",
          c + "Sus_Stability", c + "Sus_Comfort", c + "Sus_Perf", c + "Sus_Breaking", c + "Sus_Durability",
          c + "Design_Performance", c + "Design_Ride", c + "Design_Strength", c + "Design_Dependability",
          c + "Design_Deadline", c + "Tech_Materials", c + "Tech_Components", c + "Tech_Techniques",
          c + "Tech_Technology"}},
        {"Button_Design_GearBox_Sum_Apply",
         {g + "Tech_Materials", g + "Tech_Components", g + "Tech_Tech", g + "Tech_ManuTech", g + "Design_Performance",
          g + "Design_Fuel", g + "Design_Comfort", g + "Spec_LowRatio", g + "Spec_HighRatio",
          g + "Spec_TorqueInputRate", g + "Design_DesignPace", g + "Design_Dependability"}},
    };
    // All three kinds are started before the handlers are added, so the slider moves of the starts
    // are not recorded.
    p.startEngine({"Alpha", 0, 0, 0, 0, 0});
    p.startChassis({"Frame", 0, 0, 0, 0});
    p.startGearbox({"Box", 0, 0, false, false, true, false});
    // The handlers below write to this list by reference, so it has to stay in scope while the
    // bars can still move.
    std::vector<std::string> moved;
    // The handler sits on the listed bars alone. The engine's bore and stroke, which move after
    // its sliders, are not in the list and do not appear in the record.
    for (const auto& kind : kinds)
        for (const std::string& bar : kind.bars)
            w(bar).addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                       [&moved](const gui::EventArgs& a) { moved.push_back(a.widget->getName()); });
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.apply);
        moved.clear();
        click(kind.apply);
        // Compares order and count together: a bar moved twice, left out or moved too early makes
        // the lists differ.
        EXPECT_EQ(moved, kind.bars);
    }
    moved.clear();
}

// ---- refit ----

TEST_F(Designers, RefitListsThePlayersVehiclesInProductionUsingTheComponent) {
    studio::DesignerPanels& p = designers();
    const std::string cols = "INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, Gearbox_ID, Status, Completion_Time, "
                             "YearBuilt, MilContract, NewGenerationCreated) VALUES ";
    // Five vehicles, two of which qualify. 9003 is still being designed (completion time 4), 9004
    // is out of production (status 0) and 9005 uses gearbox 78. 9001 and 9002 have status 1, no
    // time left and gearbox 77.
    column(cols + "(9001, 0, 'Zephyr', 'B', 77, 1, 0, 1958, 0, 0)");
    column(cols + "(9002, 0, 'Arrow', 'A', 77, 1, 0, 1957, 0, 9009)");
    column(cols + "(9003, 0, 'Still Drawn', 'A', 77, 1, 4, 1960, 0, 0)");
    column(cols + "(9004, 0, 'Retired', 'A', 77, 0, 0, 1950, 0, 0)");
    column(cols + "(9005, 0, 'Other Box', 'A', 78, 1, 0, 1950, 0, 0)");
    // The kind 2 stands for the gearbox: it makes the list look at Gearbox_ID and selects the
    // gearbox's hidden radio button.
    p.openRefitWindow(2, 77, "Crash Box");
    auto& list = w<gui::List>("List_Refit_Vehicles");
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    // Arrow comes first although it was stored second, so the list is sorted and not in the order
    // of the rows.
    EXPECT_NE(list.getItem(0)->getText().find("Arrow"), std::string::npos);
    EXPECT_NE(list.getItem(1)->getText().find("Zephyr"), std::string::npos);
    // Yellow marks the vehicle that already has a newer generation: 9002 has 9009 in that column,
    // 9001 has 0.
    EXPECT_EQ(list.getItem(0)->getTextSegments().front().colour, gui::ColourValue(1, 1, 0, 1));
    EXPECT_EQ(list.getItem(1)->getTextSegments().front().colour, gui::ColourValue::White);
    EXPECT_TRUE(w("Win_Mod_Refit").getVisible());
    // The hidden button and the hidden label keep the component's kind and number in the window
    // itself.
    EXPECT_TRUE(w<gui::RadioButton>("RadioButton_Refit_Gearbox_Hidden").getSelected());
    EXPECT_EQ(text("Label_Refit_SelectedUnitID_Hidden"), "77");
    const std::string trim = text("TextBox_Refit_NewTrimNameReplace");
    // Any single capital letter will do; the test does not ask for a certain one.
    ASSERT_EQ(trim.size(), 1u);
    EXPECT_TRUE(trim[0] >= 'A' && trim[0] <= 'Z');
    // After the refits the refresh leaves the window open with an empty list.
    column("UPDATE CarInfo SET Gearbox_ID = 79 WHERE Gearbox_ID = 77");
    p.openRefitWindow(2, 77, "Crash Box");
    EXPECT_EQ(list.getNumberOfItems(), 0u);
    EXPECT_TRUE(w("Win_Mod_Refit").getVisible());
    // The vehicle kind leaves the window alone.
    w("Win_Mod_Refit").hide();
    p.openRefitWindow(1, 77, "Crash Box");
    EXPECT_FALSE(w("Win_Mod_Refit").getVisible());
}

}  // namespace

TEST_F(Designers, TheDesignTimesCreditIsTheHeadquartersFactorysCondition) {
    // This test does not use designers(), because the factory's value has to be changed before the
    // studio is created and entered.
    newGameData();
    ASSERT_TRUE(makeGame("Studio", 1960, 1));
    const std::string hq = std::to_string(gd->getHQIDFromCompanyID(0));
    const auto factories = column("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = " + hq);
    // There must be exactly one such factory; with several, the update below would change them all
    // and it would be unclear which one was read.
    ASSERT_EQ(factories.front(), "1") << "the fixture's company builds in its headquarters city";
    // Both ends of the scale and a fraction between them: 37.5 has to arrive with its decimal, not
    // as 37.
    for (const auto& [overall, credit] : {std::pair<const char*, float>{"0", 0}, {"100", 100}, {"37.5", 37.5f}}) {
        SCOPED_TRACE(overall);
        column(std::string("UPDATE FactoryInfo SET OverallVAL = ") + overall + " WHERE Company_ID = 0 AND City_ID = " +
               hq);
        // A new studio for each value, since the figure is read when the screen is entered and an
        // open one would keep the old value.
        screen = std::make_unique<studio::StudioScreen>(*fake, *gd);
        ASSERT_TRUE(screen->enter());
        // Design times take this credit off (a gearbox 2 x OverallVAL / 100 months).
        EXPECT_FLOAT_EQ(screen->designerPanels()->world.overallVAL, credit);
    }
}

// The studio of 1960 (1.04^61 = 10.8968506 by the fast power): each research line's level is
// its budget over the year factor times 800,000 (chassis, gearbox) or 1,000,000 (engine).
TEST_F(Designers, ResearchLevelsAreTheBudgetsOverTheYearsUnitCost) {
    newGameData();
    ASSERT_TRUE(makeGame("Studio", 1960, 1));
    // The new game's own research lines are removed first, so the three inserted ones are all that
    // the levels can come from.
    column("DELETE FROM Researching WHERE CompanyID = 0");
    column("INSERT INTO Researching (CompanyID, Type, Amount, Lock) VALUES (0, 1, 1000000, 0), (0, 2, 1000000, 0), "
           "(0, 3, 2000000, 0)");
    // Created after the rows are in place, as the levels are worked out on entering. The start
    // windows are not needed here, because no design is started.
    screen = std::make_unique<studio::StudioScreen>(*fake, *gd);
    ASSERT_TRUE(screen->enter());
    const studio::DesignerPanels& p = *screen->designerPanels();
    // The year factor's exponent 61 counts the years from 1899 to 1960. The chassis and the engine
    // have the same budget, so the difference between their levels comes from the 800,000 against
    // 1,000,000 alone; the gearbox, with twice the chassis's budget, gets twice its level.
    EXPECT_FLOAT_EQ(p.world.chassisResearch, 0.114712052f);  // 1,000,000 / (10.8968506 x 800,000)
    EXPECT_FLOAT_EQ(p.world.engineResearch, 0.0917696282f);  // 1,000,000 / (10.8968506 x 1,000,000)
    EXPECT_FLOAT_EQ(p.world.gearboxResearch, 0.229424104f);  // 2,000,000 / (10.8968506 x 800,000)
}
