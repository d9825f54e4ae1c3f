// The studio's later window groups through the widget tree: each group is set up by the
// handler that opens one of its windows; the assisted gearbox's add-on page; and the tutorial
// offers with their feature windows.
#include <list>
#include <set>

#include "StudioFixture.h"
#include "core/WordFormat.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Fonts.h"
#include "gui/List.h"
#include "gui/Root.h"
#include "gui/TextLayout.h"
#include "gui/TextUser.h"
#include "gui/Window.h"

using namespace studio;

namespace {

std::vector<std::string> rows(gui::List& list) {
    std::vector<std::string> texts;
    for (gui::ListItem* item : list.getItems()) texts.push_back(dynamic_cast<gui::TextUser*>(item)->getText());
    return texts;
}

}  // namespace

// A group is set up by the handler that opens one of its windows, not by the window
// being shown; its texts come with it.
TEST_F(StudioFixture, EachLaterGroupIsSetUpByTheHandlerThatOpensItsWindow) {
    struct Case {
        std::vector<unsigned> groups;
        const char* window;
        std::vector<const char*> buttons;  // the way there; the last is the handler's, clicked with the window shut
    };
    const char* const summary = "Button_Design_Engine_SliderSummery";
    const char* const vehicleStart[] = {"Button_Design_Auto", "Button_Design_Auto_DesignPicker_Advance"};
    const Case cases[] = {
        {{1}, "Win_View_Parts", {"Button_View_Chassis"}},
        {{2, 4}, "Win_Mod_Parts", {"Button_Mod_Chassis"}},
        {{3}, "Win_EngineSummery", {summary}},
        {{3}, "Win_ResearchTeams", {"Button_UpperPanel_ResearchTeams"}},
        {{7}, "Win_Design_Chassis_DesignPicker", {"Button_Design_Chassis"}},
        {{6}, "Win_Design_Engine_DesignPicker", {"Button_Design_Engine"}},
        {{5}, "Win_Design_Gearbox_DesignPicker", {"Button_Design_GearBox"}},
        {{4}, "Win_Design_Auto_DesignPicker", {"Button_Design_Auto"}},
        {{8}, "Win_Design_Chassis_FrameDim", {"Button_Design_Chassis_Frame"}},
        {{9}, "Win_Design_Engine_Tech", {"Button_Design_Engine_Technology"}},
        {{10}, "Win_Design_GearBox_Specs", {"Button_Design_GearBox_ADV_Specs"}},
        {{11}, "Win_Design_Car_Interior", {"Button_Design_Car_ADV_Interior"}},
        // The format lists with the parts window's words: the vehicle start window's chassis,
        // a designer's test vehicle, a summary's clone and the vehicle's clone list.
        {{12, 1}, "Panel_ViewParts_ChassisSelect", {vehicleStart[0], vehicleStart[1], "Button_Design_Start_Auto_Chassis"}},
        {{12, 1}, "Panel_ViewParts_GearboxSelect", {"Button_Design_Engine_EstimateVehicle_SelectGearbox"}},
        {{12, 1}, "Panel_ViewParts_EngineSelect", {summary, "Button_Design_Engine_Sum_Clone"}},
        {{12, 1}, "Panel_ViewParts_CarSelect", {"Button_Design_Car_SliderSummery", "Button_Design_Car_Sum_Clone"}},
        {{14}, "Win_BuildComponentMenu", {"Button_Design_Engine_EST_Build"}},
        {{15}, "Window_CancelConfirm", {"Button_Design_Engine_ADV_Cancel"}},
        {{15}, "Window_CancelConfirm", {"Button_Design_Car_ADV_Cancel"}},
        {{15}, "Panel_ViewParts_RestartProduction", {"Button_Mod_Chassis", "Button_ModParts_Restore"}},
    };
    enterStudio();
    addFinishedDesigns();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons.back());
        screen->exit();
        ASSERT_TRUE(screen->enter());
        w(c.window).show();
        for (unsigned g : c.groups) EXPECT_FALSE(screen->windowGroupReady(g)) << g;
        w(c.window).hide();
        for (std::size_t i = 0; i + 1 < c.buttons.size(); ++i) click(c.buttons[i]);
        for (unsigned g : c.groups) EXPECT_FALSE(screen->windowGroupReady(g)) << "before the last click: " << g;
        w(c.window).hide();
        click(c.buttons.back());
        EXPECT_TRUE(w(c.window).getVisible());
        for (unsigned g : c.groups) EXPECT_TRUE(screen->windowGroupReady(g)) << g;
    }
    // The groups' own texts (this visit has set up group 15 by the vehicle's cancel).
    screen->initWindowGroup(13);
    EXPECT_EQ(w<gui::TextUser>("Button_LoadCar").getText(), fake->words.at(2607));
    EXPECT_EQ(w<gui::Window>("Win_Design_Car_Body_MeshSelector").getTitleBarText(), fake->words.at(820));
    EXPECT_EQ(w<gui::TextUser>("Button_RestartProductionSelection").getText(), fake->words.at(3681));
    EXPECT_TRUE(guard->missingNames().empty());
}

// The add-on page: a box toggled shows its points, Select copies all four boxes. The
// gearbox group gives the page's button the picture of the add-on that word 13158 names
// ("button_" alone when the catalogue has no such add-on).
TEST_F(StudioFixture, GearboxAddonPageShowsPointsAndCopiesTheBoxes) {
    enterStudio();
    {
        auto& addons = w<gui::Button>("Button_Assisted_Gearbox_Addons_Button");
        screen->initWindowGroup(5);
        EXPECT_EQ(addons.getImageName(), "button_");
        EXPECT_EQ(addons.getText(), "");
        screen->exit();
        gd->run("INSERT INTO AddonsComponents (Name, Picture, Year, Death) VALUES ('" + fake->words.at(13158) +
                    "', 'addon_overdrive.dds', 1900, 3000)",
                {});
        ASSERT_TRUE(screen->enter());
        auto& pictured = w<gui::Button>("Button_Assisted_Gearbox_Addons_Button");
        screen->initWindowGroup(5);
        EXPECT_EQ(pictured.getImageName(), "button_addon_overdrive.dds");
        EXPECT_EQ(pictured.getText(), "");
    }
    click("Button_Assisted_Gearbox_Addons_Button");
    EXPECT_TRUE(w("Win_Design_Gearbox_Assisted_SubCompSelection").getVisible());
    EXPECT_TRUE(w("Panel_Design_Assisted_Gearbox_Addons").getVisible());
    EXPECT_FALSE(w("Panel_Design_Assisted_Gearbox_Type").getVisible());
    EXPECT_FALSE(w("Panel_Design_Assisted_Gearbox_Gears").getVisible());

    auto words = [&](std::initializer_list<int> ids) {
        std::vector<std::string> texts;
        for (int id : ids) texts.push_back(fake->words.at(id));
        return texts;
    };
    auto& pros = w<gui::List>("List_Assisted_Gearbox_AddonRatings_Info_Pros");
    auto& cons = w<gui::List>("List_Assisted_Gearbox_AddonRatings_Info_Cons");
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"CheckBox_Assisted_GearBox_Specs_Transaxle", words({12799, 12798})},
        {"CheckBox_Assisted_GearBox_Specs_Overdrive", words({12797})},
        {"CheckBox_Assisted_GearBox_Specs_Limited", words({12799, 12800})},
        {"CheckBox_Assisted_GearBox_Specs_Reserves", words({12796})},
    };
    for (const auto& [box, expected] : cases) {
        SCOPED_TRACE(box);
        auto& b = w<gui::CheckBox>(box);
        b.setChecked(!b.getChecked());  // on or off alike
        EXPECT_EQ(rows(pros), expected);
        EXPECT_EQ(rows(cons), words({12801, 12802, 12803, 12804}));
        EXPECT_EQ(pros.getItem(0)->getTextSegments().front().colour, gui::ColourValue::Green);
    }
    // Select copies every box as it stands, also those not touched since.
    const std::pair<const char*, bool> states[] = {{"Transaxle", true}, {"Overdrive", false},
                                                   {"Limited", true}, {"Reserves", false}};
    for (const auto& [addon, on] : states) {
        w<gui::CheckBox>(std::string("CheckBox_Assisted_GearBox_Specs_") + addon).setChecked(on);
        w<gui::CheckBox>(std::string("CheckBox_GearBox_Specs_") + addon).setChecked(!on);
    }
    click("Button_Assisted_Gearbox_Addon_Select");
    EXPECT_FALSE(w("Win_Design_Gearbox_Assisted_SubCompSelection").getVisible());
    for (const auto& [addon, on] : states)
        EXPECT_EQ(w<gui::CheckBox>(std::string("CheckBox_GearBox_Specs_") + addon).getChecked(), on) << addon;
    // The type page takes the window back from the add-on page.
    click("Button_Assisted_Gearbox_Addons_Button");
    click("Button_Assisted_Gearbox_Type_Button");
    EXPECT_FALSE(w("Panel_Design_Assisted_Gearbox_Addons").getVisible());
    EXPECT_TRUE(w("Panel_Design_Assisted_Gearbox_Type").getVisible());
}

// An add-on's points in rows 40 high (two lines of Sans.12, 19 px each) break across their
// 400-wide list, less its vertical bar and the row's margins: at 380 each takes two lines
// at most. Broken at 180 the weak points would still take two, but every strong point
// takes three or four (its word id below), at GUI scale 1 and at 2 (Sans.24 broken at 360
// in rows 80 high), and would run out of its row.
TEST_F(StudioFixture, GearboxAddonPointsBreakAcrossTheirList) {
    enterStudio();
    click("Button_Assisted_Gearbox_Addons_Button");
    for (const char* box : {"CheckBox_Assisted_GearBox_Specs_Transaxle", "CheckBox_Assisted_GearBox_Specs_Overdrive",
                            "CheckBox_Assisted_GearBox_Specs_Limited", "CheckBox_Assisted_GearBox_Specs_Reserves"}) {
        SCOPED_TRACE(box);
        w<gui::CheckBox>(box).setChecked(true);
        for (const char* name : {"List_Assisted_Gearbox_AddonRatings_Info_Pros",
                                 "List_Assisted_Gearbox_AddonRatings_Info_Cons"}) {
            gui::List& list = w<gui::List>(name);
            ASSERT_FLOAT_EQ(list.getWidth(), 400);
            for (gui::ListItem* row : list.getItems()) {
                SCOPED_TRACE(row->getText());
                EXPECT_FLOAT_EQ(row->getWrapWidth(), 380);
                EXPECT_FLOAT_EQ(row->getHeight(), 40);
                EXPECT_LE(row->getTextLayout().lines.size(), 2u);
                EXPECT_LE(row->getTextHeight(), row->getHeight());
                EXPECT_LE(row->getTextRect().x + row->getTextWidth(), list.getClientRect().width);
            }
        }
    }
    const std::pair<int, std::size_t> at180[] = {{12796, 4}, {12797, 4}, {12798, 4}, {12799, 3}, {12800, 3},
                                                 {12801, 2}, {12802, 2}, {12803, 2}, {12804, 2}};
    gui::Fonts& fonts = gui::Root::getSingleton().getFonts();
    for (const auto& [word, count] : at180)
        for (int scale : {1, 2}) {
            const std::string font = "Sans." + std::to_string(12 * scale);
            const gui::TextLayout layout =
                gui::layoutText({gui::TextSegment(font, gui::ColourValue::Green, fake->words.at(word))},
                                180.0f * scale, fonts);
            EXPECT_EQ(layout.lines.size(), count) << word << " at " << scale;
            EXPECT_EQ(layout.height > 40.0f * scale, count > 2) << word << " at " << scale;
        }
}

// The offer window's answers, for the first chain offered.
TEST_F(StudioFixture, TutorialOffersAreAnsweredInOrder) {
    enterStudio();
    auto& chains = screen->tutorialChains();
    auto offer = [&] { w("Window_MainTutorial_Start").show(); };

    // Yes starts the first chain offered: outsourcing before contracting.
    chains.outsourceRunning = chains.contractsRunning = true;
    offer();
    click("Button_MainTutorial_Start_Yes");
    EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible());
    EXPECT_EQ(screen->tutorialStep(), 17000);
    EXPECT_EQ(fake->step, 17000);
    EXPECT_EQ(fake->shownSteps.back(), 17000);
    EXPECT_EQ(fake->voices.back(), "TA_Outsourcing-1.ogg");
    EXPECT_TRUE(chains.outsourceRunning) << "the flag stays while the chain runs";
    chains = StudioScreen::TutorialChains();
    screen->setTutorialStep(-1);

    // Component and vehicle modification both offered: No answers the component's; the
    // third No to the vehicle's within the run refuses it for good.
    chains.componentModRunning = chains.vehicleModRunning = true;
    offer();
    click("Button_MainTutorial_Start_No");
    EXPECT_FALSE(chains.componentModRunning);
    EXPECT_TRUE(chains.vehicleModRunning);
    EXPECT_EQ(fake->declines["tutStarter_ComponentMod"], 1);
    for (int declines : {1, 2}) {
        chains.vehicleModRunning = true;
        offer();
        click("Button_MainTutorial_Start_No");
        EXPECT_EQ(fake->declines["tutStarter_CarMod"], declines);
        EXPECT_FALSE(gd->getFinishedTutorial("CarMod1"));
        EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible());
    }
    chains.vehicleModRunning = true;
    offer();
    click("Button_MainTutorial_Start_No");
    EXPECT_TRUE(gd->getFinishedTutorial("CarMod1"));
    EXPECT_FALSE(chains.vehicleModRunning);
    EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible());

    // Leave me alone records the chain at once; with no offer an answer does nothing.
    chains.componentRunning = true;
    offer();
    click("Button_MainTutorial_Start_LeaveMeAlone");
    EXPECT_TRUE(gd->getFinishedTutorial("ADComp1"));
    EXPECT_FALSE(chains.componentRunning);
    offer();
    fake->step = 5;
    click("Button_MainTutorial_Start_Yes");
    EXPECT_TRUE(w("Window_MainTutorial_Start").getVisible());
    EXPECT_EQ(fake->step, 5);
}

// Closing a feature window withdraws an unanswered offer, ends a chain early unrecorded,
// or late recorded, or moves it on.
TEST_F(StudioFixture, ClosingAFeatureWindowEndsOrMovesItsChain) {
    struct Case {
        const char* window;
        bool StudioScreen::TutorialChains::*flag;
        int step, stepAfter;
        const char* recorded;  // the chain recorded as finished, or null
        bool flagAfter;
    };
    using C = StudioScreen::TutorialChains;
    const Case cases[] = {
        {"Win_Mod_Parts", &C::componentModRunning, -1, -1, nullptr, false},  // offer withdrawn
        {"Win_Mod_Parts", &C::componentModRunning, 13003, -1, "ComponentMod1", false},
        {"Win_Design_Car_TestRatings", &C::componentRunning, 15011, 15012, nullptr, true},
        {"Win_Design_Car_TestRatings", &C::componentRunning, 15010, 15010, nullptr, true},
        {"Win_Design_Start_Chassis", &C::componentRunning, 15002, -1, nullptr, false},
        {"Win_Design_Start_Chassis", &C::componentRunning, 15004, 15004, nullptr, true},
        {"Win_Design_Start_Auto", &C::vehicleRunning, 16003, -1, nullptr, false},
        {"Win_BuildComponentMenu", &C::vehicleRunning, 16012, 16012, nullptr, true},
        {"Win_BuildComponentMenu", &C::vehicleRunning, 16013, -1, "ADCar1", false},
        {"Win_Mod_Contract", &C::outsourceRunning, 17001, 17001, nullptr, true},
        {"Win_Mod_Contract", &C::outsourceRunning, 17002, -1, "Outsource1", false},
        {"Win_ContractRequest", &C::contractsRunning, 18003, -1, "Contracts1", false},
    };
    enterStudio();
    // The cannot-modify branch leaves the component chain unrecorded.
    screen->tutorialChains().componentModRunning = screen->tutorialChains().componentModLocked = true;
    screen->setTutorialStep(13005);
    w("Win_Mod_Parts").show();
    w("Win_Mod_Parts").hide();
    EXPECT_EQ(screen->tutorialStep(), -1);
    EXPECT_FALSE(gd->getFinishedTutorial("ComponentMod1"));

    std::set<std::string> recorded;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.step));
        screen->tutorialChains() = C();
        screen->tutorialChains().*c.flag = true;
        screen->setTutorialStep(c.step);
        fake->voices.clear();
        w(c.window).show();
        w("Window_MainTutorial_Start").show();
        w(c.window).hide();
        EXPECT_EQ(screen->tutorialStep(), c.stepAfter);
        EXPECT_EQ(screen->tutorialChains().*c.flag, c.flagAfter);
        if (c.recorded) recorded.insert(c.recorded);
        for (const char* key : {"ComponentMod1", "ADComp1", "ADCar1", "Outsource1", "Contracts1"})
            EXPECT_EQ(gd->getFinishedTutorial(key), recorded.count(key) == 1) << key;
        if (c.stepAfter == 15012) { EXPECT_EQ(fake->voices, std::vector<std::string>{"TA_ADComp-13.ogg"}); }
    }
}

// Go at the component chain's first page branches on whether the component can be modified.
TEST_F(StudioFixture, ComponentChainBranchesOnTheCannotModifyNotice) {
    enterStudio();
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        w("Label_CanNotModify").setVisible(locked);
        screen->setTutorialStep(13000);
        screen->advanceTutorial();
        EXPECT_EQ(screen->tutorialStep(), locked ? 13001 : 13002);
        EXPECT_EQ(screen->tutorialChains().componentModLocked, locked);
        EXPECT_EQ(fake->voices.back(), locked ? "TA_ComponentMod-2.ogg" : "TA_ComponentMod-3.ogg");
    }
}

// The advanced chassis and vehicle start windows offer their chains once per visit, and
// the offer's Yes starts the chain at its first page.
TEST_F(StudioFixture, StartWindowsOfferTheirChains) {
    fake->video.tutorials = true;
    enterStudio();
    addFinishedDesigns();
    const struct {
        const char* design;
        const char* advance;
        int text, firstStep;
    } cases[] = {{"Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance", 8984, 15000},
                 {"Button_Design_Auto", "Button_Design_Auto_DesignPicker_Advance", 8983, 16000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.advance);
        click(c.design);
        click(c.advance);
        ASSERT_TRUE(w("Window_MainTutorial_Start").getVisible());
        EXPECT_EQ(w<gui::TextUser>("Label_MainTutorial_Start").getText(), fake->words.at(c.text));
        click("Button_MainTutorial_Start_Yes");
        EXPECT_EQ(screen->tutorialStep(), c.firstStep);
        EXPECT_EQ(fake->shownSteps.back(), c.firstStep);
        // A running tutorial is not offered another; nor is a chain offered twice a visit.
        click(c.design);
        click(c.advance);
        EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible());
        fake->step = -1;
        screen->setTutorialStep(-1);
        click(c.design);
        click(c.advance);
        EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible());
    }
}

// Opening the assisted chassis fills its choices: the frames anew each time (keeping the
// frame shown), the suspensions and drivetrains once a visit, in the catalogue's order.
TEST_F(StudioFixture, AssistedChassisFillsItsChoiceLists) {
    enterStudio();
    // Two frames, two suspensions and a drivetrain open to the player.
    const std::string alive = "Year, Death, SkillReq, playerUnlocked) VALUES ('";
    for (const char* frame : {"Perimeter", "Ladder"})
        column("INSERT INTO ChassisFrameComponents (Name, " + alive + frame + "', 1900, 2100, 0, 1)");
    for (const char* suspension : {"Coil", "Leaf"})
        column("INSERT INTO SuspensionComponents (Name, " + alive + suspension + "', 1900, 2100, 0, 1)");
    column("INSERT INTO DrivetrainComponents (Name, " + alive + "Rear Drive', 1900, 2100, 0, 1)");
    const StudioSnapshot& at = screen->snapshot();
    std::list<std::string> frames, suspensions, drivetrains;
    gd->fillFrameList(at.currentYear, frames, at.skillChassis);
    gd->fillSuspensionList(at.currentYear, suspensions, at.skillChassis);
    gd->fillDrivetrainList(at.currentYear, drivetrains, at.skillChassis);
    ASSERT_GE(frames.size(), 2u);
    ASSERT_FALSE(suspensions.empty());
    auto items = [&](const char* combo) {
        std::vector<std::string> texts;
        for (gui::ListItem* item : w<gui::ComboBox>(combo).getItemList())
            texts.push_back(dynamic_cast<gui::TextUser*>(item)->getText());
        return texts;
    };
    auto open = [&] {
        click("Button_Design_Chassis");
        click("Button_Design_Chassis_DesignPicker_Assisted");
    };
    open();
    const std::vector<std::string> frameNames(frames.begin(), frames.end());
    for (const char* combo : {"Combo_Design_Start_Chassis_Frame", "Combo_Design_Chassis_Design_Frame"})
        EXPECT_EQ(items(combo), frameNames) << combo;
    EXPECT_EQ(w<gui::List>("List_Design_Start_Chassis_Assisted_Selectors_Frame").getNumberOfItems(), frames.size());
    const std::vector<std::string> suspensionNames(suspensions.begin(), suspensions.end());
    for (const char* combo : {"Combo_Design_Start_Chassis_Front_Suspension", "Combo_Design_Chassis_Design_Rear_Suspension"})
        EXPECT_EQ(items(combo), suspensionNames) << combo;
    for (const char* list : {"List_Design_Start_Chassis_Assisted_Selectors_FrontSuspension",
                             "List_Design_Start_Chassis_Assisted_Selectors_RearSuspension"})
        EXPECT_EQ(w<gui::List>(list).getNumberOfItems(), suspensions.size()) << list;
    EXPECT_EQ(items("Combo_Design_Chassis_Design_Drivetrain"),
              std::vector<std::string>(drivetrains.begin(), drivetrains.end()));
    EXPECT_TRUE(w<gui::ComboBox>("Combo_Design_Chassis_Design_Frame").getItemList().front()->hasWidgetEventHandlers(
        gui::WIDGET_EVENT_MOUSE_WHEEL));

    // Again: the frame shown stays; nothing is listed twice; a suspension list the pickers
    // already hold is not rebuilt.
    gui::ListItem* firstSuspension = w<gui::List>("List_Design_Start_Chassis_Assisted_Selectors_FrontSuspension").getItem(0);
    w<gui::TextUser>("Combo_Design_Chassis_Design_Frame").setText(frameNames[1], "Sans.12", gui::ColourValue::White);
    open();
    EXPECT_EQ(w<gui::TextUser>("Combo_Design_Chassis_Design_Frame").getText(), frameNames[1]);
    EXPECT_EQ(w<gui::TextUser>("Combo_Design_Start_Chassis_Frame").getText(), frameNames[1]);
    EXPECT_EQ(items("Combo_Design_Chassis_Design_Frame"), frameNames);
    EXPECT_EQ(w<gui::List>("List_Design_Start_Chassis_Assisted_Selectors_FrontSuspension").getItem(0), firstSuspension);
    EXPECT_EQ(items("Combo_Design_Chassis_Design_Front_Suspension"), suspensionNames);

    // A picture picked on the frame page moves the start window's frame combo and names
    // the rated frame; the designer's frame changes only on Select.
    w<gui::List>("List_Design_Start_Chassis_Assisted_Selectors_Frame").selectItem(0);
    EXPECT_EQ(w<gui::TextUser>("Combo_Design_Start_Chassis_Frame").getText(), frameNames[0]);
    EXPECT_EQ(w<gui::TextUser>("Combo_Design_Chassis_Design_Frame").getText(), frameNames[1]);
    EXPECT_EQ(w<gui::TextUser>("Label_Assisted_Chassis_Frame_NameOfGearsHeader").getText(),
              formatPattern(fake->words.at(12617), 12617, frameNames[0]));
}
