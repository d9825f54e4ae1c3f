// The assisted engine designed for an engine supply request: the notice, then a search
// that moves the engine designer's sliders and tries other cylinder counts and layouts
// until the estimate meets the request's limits, or says that nothing can.
#include <gtest/gtest.h>

#include "StudioFixture.h"
#include "gui/ComboBox.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/AssistedDesigns.h"
#include "screens/studio/ContractEngineSearch.h"
#include "screens/studio/DesignerPanels.h"

namespace {

class ContractEngine : public StudioFixture {
protected:
    // extraLayouts: copies of the one layout under other names, for a long search.
    studio::ContractEngineSearch& studioWithEngineWindow(int extraLayouts = 0) {
        newGameData();
        EXPECT_TRUE(makeGame("Studio", 1960, 1));
        catalogue();
        const std::string copied = "Year, Death, SkillReq, playerUnlocked, Cost, Engine_DesignCost, Design, Manu, "
                                   "Engine_Reliability, Weight, Engine_Finish, Engine_Width, Engine_Length, "
                                   "Engine_LayoutSmooth, Engine_LayoutValveLimit, DisplacementUseage, "
                                   "CylinderLengthArrangment, Engine_LayoutFuel, Engine_LayoutPower, Turbine, "
                                   "Engine_PossibleCyl, Engine_PossibleFuel, Engine_PossibleInduction";
        for (int i = 0; i < extraLayouts; ++i)
            column("INSERT INTO LayoutComponents (Name, " + copied + ") SELECT 'Inline" + std::to_string(10 + i) +
                   "', " + copied + " FROM LayoutComponents WHERE Name = 'Inline'");
        screen = std::make_unique<studio::StudioScreen>(*fake, *gd);
        EXPECT_TRUE(screen->enter());
        for (float& s : screen->designerPanels()->estimateSpread) s = 0;
        click("Button_Design_Engine");
        click("Button_Design_Engine_DesignPicker_Assisted");
        return *screen->contractEngineSearch();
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
    }
    // A request without any limit or requirement.
    static ContractListItem open() {
        ContractListItem r;
        r.RequestType = 2;
        r.HP = r.Torque = r.EngineLength = r.EngineWidth = r.EngineWeight = -1;
        r.EngineMPG = -1;
        r.LayoutLimit = r.FuelLimits = r.CylinderLimit = "0";
        r.InductionLimit = "-1";
        return r;
    }
    std::string text(const std::string& name) { return w<gui::TextUser>(name).getText(); }
    // The notice frame, then the search frame.
    void runSearch(studio::ContractEngineSearch& search, const ContractListItem& request) {
        search.setTarget(request);
        EXPECT_EQ(search.state(), 1);
        screen->update();
        EXPECT_EQ(search.state(), 2);
        EXPECT_TRUE(w("Win_Design_Error").getVisible());
        EXPECT_EQ(text("Label_Win_Design_Error"), fake->getWord(19974));
        fake->sounds.clear();
        screen->update();
        EXPECT_EQ(search.state(), 0);
    }
};

// Nothing to meet: the first pass succeeds, the notice goes, the layout's choices are
// listed again.
TEST_F(ContractEngine, ARequestWithoutLimitsIsMetAtOnce) {
    studio::ContractEngineSearch& search = studioWithEngineWindow();
    runSearch(search, open());
    EXPECT_EQ(search.passes(), 0);
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    // The search designs at the middle pace and dependability.
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_Design_Engine_Design_DesignPace").getPercentage(), 0.5f);
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_Design_Engine_Design_Dependability").getPercentage(), 0.5f);
    EXPECT_FALSE(w("Win_Design_Error").getVisible());
    // Inline allows Four and Six: both cylinder combos list them; one valve train each.
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Engine_Layout_Cylinders").getNumberOfItems(), 2u);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Start_Engine_Cylinders").getNumberOfItems(), 2u);
    EXPECT_EQ(text("Combo_Design_Engine_Layout_Layout"), "Inline");
}

// A power out of reach: parts change at pass 0 and then every twenty passes; the parts
// the request fixes are never changed, and when nothing is left to change the failure is
// told with the Error sound. A required fuel also keeps the cylinder count.
TEST_F(ContractEngine, PartsThatCannotReachThePowerFail) {
    struct Case {
        const char* what;
        const char* layout;
        const char* cylinders;
        const char* fuel;
        int passes;  // when the change step finds nothing left
    };
    const Case cases[] = {
        // Nothing may change: the change due at pass 0 already fails.
        {"layout and cylinders fixed", "Inline", "Four", "0", 0},
        // The one layout is tried again at pass 0, and at pass 20 none is left.
        {"fuel fixed", "0", "0", "Petrol", 20},
    };
    studio::ContractEngineSearch& search = studioWithEngineWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContractListItem r = open();
        r.HP = 100000;
        r.LayoutLimit = c.layout;
        r.CylinderLimit = c.cylinders;
        r.FuelLimits = c.fuel;
        const std::string cylindersBefore = text("Combo_Design_Engine_Layout_Cylinders");
        runSearch(search, r);
        EXPECT_EQ(search.passes(), c.passes);
        EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
        EXPECT_TRUE(w("Win_Design_Error").getVisible());
        EXPECT_EQ(text("Label_Win_Design_Error"), fake->getWord(19975));
        EXPECT_EQ(text("Combo_Design_Engine_Layout_Layout"), "Inline");
        if (std::string(c.cylinders) != "0") { EXPECT_EQ(text("Combo_Design_Engine_Layout_Cylinders"), c.cylinders); }
        if (std::string(c.fuel) != "0") {
            EXPECT_EQ(text("Combo_Design_Engine_Performance_FuelType"), c.fuel);
            EXPECT_EQ(text("Combo_Design_Engine_Layout_Cylinders"), cylindersBefore);
        }
        w("Win_Design_Error").hide();
    }
}

// Every limit out of reach: power and economy climb 0.04 a pass from 0.5 and length, width and weight fall as
// fast, so all five reach their ends on the thirteenth pass after a start (0.5 + 13 x 0.04 = 1.02, held at 1;
// 0.5 - 13 x 0.04 below 0, held at 0). Pass 0 changes parts and starts the levels again, so the ends come at
// pass 13, where parts change again. With the cylinders fixed pass 0 takes the one layout (Inline) and pass
// 13 finds nothing left. With them free: 0 Four, 13 Six, 20 Inline again (its counts from the first), 33
// Four, 40 Six, and at 53 nothing is left. The ends are those of the five levels, economy among them: with
// no economy asked for, its level stays at 0.5 (the engine's own economy is well above 0.99), so the other
// four at their ends at pass 13 change nothing and the next change is the twentieth pass's, which finds
// nothing left.
TEST_F(ContractEngine, LevelsAllAtTheirEndsChangePartsBeforeTheTwentiethPass) {
    studio::ContractEngineSearch& search = studioWithEngineWindow();
    const struct {
        const char* cylinders;
        float mpg;
        int passes;
        float power, weight;  // the levels the last pass was tried with
    } rows[] = {{"Four", 100000, 13, 0.98f, 0.02f}, {"0", 100000, 53, 0.98f, 0.02f}, {"Four", -1, 20, 1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.cylinders) + (row.mpg < 0 ? ", no economy asked" : ""));
        ContractListItem r = open();
        r.CylinderLimit = row.cylinders;
        r.HP = 100000;
        r.EngineMPG = row.mpg;
        r.EngineLength = r.EngineWidth = r.EngineWeight = 1;
        runSearch(search, r);
        EXPECT_EQ(search.passes(), row.passes);
        EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
        // The bars keep the levels that pass was tried with: twelve steps on, 0.98 and 0.02; at the
        // twentieth, held at their ends.
        EXPECT_NEAR(w<gui::ScrollBar>("HScrollBar_Design_Engine_Design_Performance").getPercentage(), row.power, 1e-6);
        EXPECT_NEAR(w<gui::ScrollBar>("HScrollBar_Design_Engine_Layout_Weight").getPercentage(), row.weight, 1e-6);
        w("Win_Design_Error").hide();
    }
}

// A power just above what the start levels give: the search raises the power level
// until the estimate meets it, and the designer keeps the engine that does.
TEST_F(ContractEngine, ThePowerLevelRisesUntilTheEstimateMeetsTheRequest) {
    studio::ContractEngineSearch& search = studioWithEngineWindow();
    ContractListItem r = open();
    r.CylinderLimit = "Six";
    runSearch(search, r);  // the start levels' engine
    const int start = screen->designerPanels()->lastEngineEstimate().hp;
    r.HP = start + 1;
    runSearch(search, r);
    EXPECT_GT(search.passes(), 0);
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_GE(screen->designerPanels()->lastEngineEstimate().hp, r.HP);
}

// One limit just past the start levels' engine: each pass moves its level by 0.04 (power
// and torque raise the power level; length, width and weight lower theirs) until the
// estimate meets it: one step to 0.54 or 0.46; the width of this engine needs five steps,
// 0.5 - 5 x 0.04 = 0.3. Pass 0 fails and takes the one layout again, which starts the
// levels at 0.5 once more: the steps are passes 1 to n, the match pass n + 1.
TEST_F(ContractEngine, OneLimitJustPastTheStartMovesItsLevelOneStep) {
    studio::ContractEngineSearch& search = studioWithEngineWindow();
    ContractListItem base = open();
    base.CylinderLimit = "Six";
    runSearch(search, base);
    const EngineEstimate start = screen->designerPanels()->lastEngineEstimate();
    struct Row {
        const char* what;
        int ContractListItem::*limit;
        int value;
        int passes;
        const char* bar;
        float level;
    };
    const Row rows[] = {
        {"power", &ContractListItem::HP, start.hp + 1, 2, "Design_Performance", 0.54f},
        {"torque", &ContractListItem::Torque, start.torque + 1, 2, "Design_Performance", 0.54f},
        {"length", &ContractListItem::EngineLength, start.length - 1, 2, "Layout_Length", 0.46f},
        {"width", &ContractListItem::EngineWidth, start.width - 1, 6, "Layout_Width", 0.3f},
        {"weight", &ContractListItem::EngineWeight, start.weight - 1, 2, "Layout_Weight", 0.46f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ContractListItem request = base;
        request.*r.limit = r.value;
        runSearch(search, request);
        EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
        EXPECT_EQ(search.passes(), r.passes);
        EXPECT_FLOAT_EQ(w<gui::ScrollBar>(std::string("HScrollBar_Design_Engine_") + r.bar).getPercentage(), r.level);
    }
    // An economy a hundredth past the start's: the economy level rises by 0.04 a pass, to 0.54 in one.
    ContractListItem request = base;
    request.EngineMPG = start.mpg + 0.01f;
    runSearch(search, request);
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_EQ(search.passes(), 2);
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_Design_Engine_Design_FuelEco").getPercentage(), 0.54f);
}

// The passes only compute: no estimate label is written until the finish's one full,
// shown estimate, and the figures the checks read still follow every pass (the width
// row above: six passes, the match in the last).
TEST_F(ContractEngine, ThePassesComputeWithoutDrawingAndTheFinishShowsTheEngine) {
    studio::ContractEngineSearch& search = studioWithEngineWindow();
    ContractListItem r = open();
    r.CylinderLimit = "Six";
    runSearch(search, r);
    r.EngineWidth = screen->designerPanels()->lastEngineEstimate().width - 1;
    fake->fits.clear();
    runSearch(search, r);
    EXPECT_EQ(search.passes(), 6);
    EXPECT_LE(screen->designerPanels()->lastEngineEstimate().width, r.EngineWidth);
    // Twelve estimates ran (bore and stroke of six passes); one was shown.
    for (const char* label : {"Label_Engine_Specs_WidthVal", "Label_Design_Engine_EST_UnitCostVAL",
                              "Label_Design_Engine_ETS_OverallRating"})
        EXPECT_EQ(fake->fits[label], 1) << label;
}

// A request the levels never meet and whose parts never run out (seventeen layouts of two
// cylinder counts each give 2 + 17 x 3 changes, more than the 51 that passes 0 to 1000
// make): all 1001 passes run, and the end is told as a failure, not left showing the
// notice that the search runs.
TEST_F(ContractEngine, PassesRunningOutEndWithTheFailureNotice) {
    studio::ContractEngineSearch& search = studioWithEngineWindow(16);
    ContractListItem r = open();
    r.HP = 100000;
    runSearch(search, r);
    EXPECT_EQ(search.passes(), 1001);
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), fake->getWord(19975));
}

// A layout that runs on two fuels and a request for the second: the search's pick among the
// fuels goes to the start window only, so the designer, which the engine is built from,
// keeps the customer's fuel whichever the pick is. The pick is an even draw between the
// two that cannot be seeded, so the search is run sixteen times: a pick written into the
// designer shows in all but one run in 65,536, and a correct search passes every time, as the
// test holds of the draw only what it may pick from, never what it picked.
TEST_F(ContractEngine, ARequiredFuelStaysInTheDesignerBesideTheOtherAllowedFuel) {
    studio::ContractEngineSearch& search = studioWithEngineWindow();
    column("INSERT INTO FuelComponents (Name, Year, Death, SkillReq, playerUnlocked) VALUES ('Diesel', 1900, 2100, 0, 1)");
    column("UPDATE FuelComponents SET Fuel_RPM = 1, Fuel_Fuel = 6, PopularityValues = 0.8");
    column("UPDATE LayoutComponents SET Engine_PossibleFuel = 'Petrol/Diesel'");
    ContractListItem r = open();
    r.FuelLimits = "Diesel";
    const std::vector<std::string> allowed = {"Petrol", "Diesel"};
    auto items = [this](const char* combo) {
        std::vector<std::string> names;
        for (gui::ListItem* i : w<gui::ComboBox>(combo).getItemList()) names.push_back(i->getText());
        return names;
    };
    for (int run = 0; run < 16; ++run) {
        SCOPED_TRACE(run);
        runSearch(search, r);
        EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
        EXPECT_EQ(text("Combo_Design_Engine_Performance_FuelType"), "Diesel");
        // Both fuels are offered in both boxes, and the start window shows one of them.
        EXPECT_EQ(items("Combo_Design_Engine_Performance_FuelType"), allowed);
        EXPECT_EQ(items("Combo_Design_Start_Engine_Fuel"), allowed);
        const std::string pick = text("Combo_Design_Start_Engine_Fuel");
        EXPECT_TRUE(pick == "Petrol" || pick == "Diesel") << pick;
    }
}

// The parts the assisted design and the search write into the designer's and the start
// window's part boxes stand out on those light boxes: black in the font with the player's
// offset (the start window's cylinders as plain text, in the box's own colour), and so are
// the rows the search lists. Rows: the assisted design as the window opens, a search that
// picks every part, and one whose request names every part.
TEST_F(ContractEngine, PartsAreWrittenDarkOnTheLightPartBoxes) {
    fake->video.fontSizeOffset = 2;
    studio::ContractEngineSearch& search = studioWithEngineWindow();
    const std::string font = fake->getFontName(1, 12, false);
    const char* const designer[] = {"Combo_Design_Engine_Layout_Layout", "Combo_Design_Engine_Layout_Cylinders",
                                    "Combo_Design_Engine_Performance_FuelType",
                                    "Combo_Design_Engine_Performance_ForceIndu", "Combo_Design_Engine_Performance_Valve"};
    const char* const start[] = {"Combo_Design_Start_Engine_Layout", "Combo_Design_Start_Engine_Cylinders",
                                 "Combo_Design_Start_Engine_Fuel", "Combo_Design_Start_Engine_Induction",
                                 "Combo_Design_Start_Engine_Valve"};
    auto as = [](const gui::TextSegment& t) {
        return t.text + " in " + t.font + (t.colour == gui::ColourValue::Black ? "" : ", not black") + "\n";
    };
    auto wrongIn = [&](bool searched) {
        std::string wrong;
        for (const char* const* names : {designer, start})
            for (int i = 0; i < 5; ++i) {
                const std::string name = names[i];
                gui::ComboBox& box = w<gui::ComboBox>(name);
                if (!(common::boxTextColour(box) == gui::ColourValue::Black)) wrong += name + " is not a light box\n";
                const bool plain = name == "Combo_Design_Start_Engine_Cylinders";
                // The assisted design leaves the start window's texts to the start window.
                const bool written = names == designer || searched;
                if (written && box.getText().empty()) wrong += name + " shows nothing\n";
                for (const gui::TextSegment& t : box.getTextSegments())
                    if (written && !t.text.empty() &&
                        (!(t.colour == gui::ColourValue::Black) || (!plain && t.font != font)))
                        wrong += name + " shows " + as(t);
                for (gui::ListItem* item : box.getItemList())
                    for (const gui::TextSegment& t : item->getTextSegments())
                        if (!(t.colour == gui::ColourValue::Black) || t.font != font)
                            wrong += name + " lists " + as(t);
            }
        return wrong;
    };
    EXPECT_EQ(wrongIn(false), "") << "the assisted design";
    ContractListItem r = open();
    runSearch(search, r);
    EXPECT_EQ(wrongIn(true), "") << "a search that picks the parts";
    r.LayoutLimit = "Inline";
    r.CylinderLimit = "Six";
    r.FuelLimits = "Petrol";
    r.InductionLimit = "Natural";
    runSearch(search, r);
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_EQ(text("Combo_Design_Engine_Layout_Cylinders"), "Six");
    EXPECT_EQ(wrongIn(true), "") << "a search of the parts the request names";
}

}  // namespace
