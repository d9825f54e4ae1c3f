// The parts modification window through the widget tree: the modify menu lists the
// company's parts in production, a part's page previews the three levels, a confirmed
// modification books its charge and raises the ratings, once in two years; renaming,
// ending production and restarting it.
#include <string>
#include <vector>

#include "StudioFixture.h"
#include "gui/CheckBox.h"
#include "gui/List.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "data/design/PartModification.h"
#include "screens/studio/PartsModification.h"
#include "screens/studio/StudioWiring.h"

using namespace studio;

namespace {

class PartsWindow : public StudioFixture {
protected:
    PartsModification& parts() { return *screen->studioWiring()->partsModification(); }
    std::string text(const std::string& name) { return w<gui::TextUser>(name).getText(); }
    std::string value(const std::string& sql) {
        std::string out;
        for (db::Query q = gd->query(sql); q.next();) out = q.text(0);
        return out;
    }
    // A gearbox built this year (1960), never modified: t = 12 + 1 + 1 = 14 months.
    void addGearbox(const std::string& name, int status) {
        gd->run("INSERT INTO GearboxInfo (Company_ID, Name, Status, YearBuilt, Finish_Turns, OverallRating, PowerRating, "
                "FuelRating, PerformanceRating, ReliabiltyRating, ComfortRating, Manu_Req, Manu_Cost, Weight, "
                "MaxTorqueInput, Gears, GearboxType, ModAmount, ModYear, RebadgeBuyFromCompID, RoyalityComp) VALUES "
                "(0, ?, ?, 1960, 0, 50, 40, 40, 40, 40, 30, 40, 500, 100, 200, 4, 'Manual', 0, 0, -1, -1)",
                {name, status});
    }
    // A chassis finished in 1958, never modified; licensed from a rival when royalty is 1.
    void addChassis(const std::string& name, int royalty) {
        gd->run("INSERT INTO ChassisInfo (Company_ID, Name, Unit_Manu_Cost, ChassisWeightKG, Overall_Strength, "
                "Overall_Comfort, Overall_Performance, Overall_Dependabilty, Overall, Req_Manu, YearBuilt, Status, "
                "Finished_Turns, ModAmount, ModYear, RebadgeBuyFromCompID, RoyalityComp) VALUES "
                "(0, ?, 900, 700, 50, 50, 50, 50, 55, 40, 1958, 1, 0, 0, 0, -1, ?)",
                {name, royalty});
    }
    void selectRow(int row) { w<gui::List>("List_LoadModableParts").selectItem(row); }
};

}  // namespace

// The modify menu's gearbox button lists the gearbox and previews the medium level:
// f = 0.625, g = (0.6 x 7 + 7) x 0.625 = 7; the high level: f = 0.75, g = 8.4.
TEST_F(PartsWindow, TheLevelsPreviewTheirFiguresAndAConfirmedModificationIsBookedOnce) {
    enterStudio();
    addGearbox("Box", 1);
    click("Button_Mod_GearBox");
    EXPECT_TRUE(w("Win_Mod_Parts").getVisible());
    EXPECT_TRUE(w("Game_Design_Gearbox_ModifyGearboxInfo_Details").getVisible());
    EXPECT_FALSE(w("Game_Design_Chassis_ModifyChassisInfo_Details").getVisible());
    ASSERT_EQ(w<gui::List>("List_LoadModableParts").getNumberOfItems(), 2u);
    EXPECT_EQ(parts().modLevel, 2);
    EXPECT_FLOAT_EQ(parts().modFactor, 0.625f);
    EXPECT_EQ(text("Label_ModHeader_SelectedAndModAmount"), "Medium -- Box");
    EXPECT_EQ(text("Label_Design_GearBox_ModifyGearboxInfo_OverallRatingCenterPointer"), "50 -> 57");
    // 30 + 7 / 3; the unit cost x 1.05.
    EXPECT_EQ(text("Label_Design_GearBox_ModifyGearboxInfo_ComfortRatingCenterPointer"), "30 -> 32");
    EXPECT_EQ(text("Label_Design_GearBox_ModifyGearboxInfo_UnitCostVALNew"), "$525");

    click("Button_Gearbox_ModifyGearboxInfo_ModPartHigh");
    EXPECT_EQ(parts().modLevel, 3);
    EXPECT_EQ(text("Label_Design_GearBox_ModifyGearboxInfo_OverallRatingCenterPointer"), "50 -> 58");
    EXPECT_EQ(text("Label_Design_GearBox_ModifyGearboxInfo_MaxTorqueVALNew").substr(0, 3), "233");

    click("Button_ModParts_ModPart");
    EXPECT_TRUE(w("Window_DeleteConfirm").getVisible());
    EXPECT_TRUE(w("Button_DeleteConfirm_ModComponent").getVisible());
    EXPECT_FALSE(w("Button_DeleteConfirm_EndProduction").getVisible());
    click("Button_DeleteConfirm_ModComponent");
    // The gain is booked on the ratings; the high level's charge, once.
    EXPECT_EQ(value("SELECT CAST(OverallRating AS INTEGER) || ' ' || ModAmount || ' ' || ModYear FROM GearboxInfo"),
              "58 1 1960");
    EXPECT_EQ(value("SELECT Cost FROM MiscExpenditures WHERE CostType = 'Modify Component'"),
              std::to_string(design::modificationCost(40, 0, 0.75f, gd->yearFactor(1.045f))));
    EXPECT_EQ(fake->sounds.back(), "Success");
    // Modified this year: the page says when it may be modified again and offers no modification.
    EXPECT_TRUE(w("Win_Mod_Parts").getVisible());
    EXPECT_TRUE(w("Label_CanNotModify").getVisible());
    EXPECT_EQ(text("Label_CanNotModify"), "Box can be modified again in 1962.");
    EXPECT_FALSE(w("Button_ModParts_ModPart").getVisible());
}

// A confirmation answered after the part was modified elsewhere books nothing and says so.
TEST_F(PartsWindow, AModificationRefusedWithinAYearBooksNothing) {
    enterStudio();
    addGearbox("Box", 1);
    click("Button_Mod_GearBox");
    click("Button_ModParts_ModPart");
    gd->run("UPDATE GearboxInfo SET ModYear = 1960", {});
    fake->sounds.clear();
    click("Button_DeleteConfirm_ModComponent");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures"), "0");
    EXPECT_EQ(value("SELECT ModAmount FROM GearboxInfo"), "0");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
}

// Renaming refuses a blank name and a name another gearbox has; a new name is kept.
TEST_F(PartsWindow, RenamingRefusesBlankAndTakenNames) {
    enterStudio();
    addGearbox("Box", 1);
    addGearbox("Other", 0);
    click("Button_Mod_GearBox");
    click("Button_ModParts_Rename");
    EXPECT_TRUE(w("Panel_Design_Modify_RenameComponent").getVisible());
    EXPECT_EQ(w<gui::TextBox>("TextBox_Design_Modify_RenameComponent_Rename").getText(), "Box");
    const struct {
        const char* name;
        const char* error;
    } refused[] = {{"   ", "A design needs a name."}, {"Other", "Another gearbox design already has this name."}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        w<gui::TextBox>("TextBox_Design_Modify_RenameComponent_Rename").setText(r.name);
        click("Button_ModParts_Rename_Confirm");
        EXPECT_EQ(text("Label_Win_Design_Error"), r.error);
        EXPECT_TRUE(w("Panel_Design_Modify_RenameComponent").getVisible());
    }
    EXPECT_EQ(value("SELECT Name FROM GearboxInfo WHERE Status = 1"), "Box");
    w<gui::TextBox>("TextBox_Design_Modify_RenameComponent_Rename").setText("Quadrant");
    click("Button_ModParts_Rename_Confirm");
    EXPECT_EQ(value("SELECT Name FROM GearboxInfo WHERE Status = 1"), "Quadrant");
    EXPECT_FALSE(w("Panel_Design_Modify_RenameComponent").getVisible());
}

// Ending the only gearbox's production empties the list: the player is told and the
// restart panel lists it; restarting puts it back into the modification list.
TEST_F(PartsWindow, EndingAndRestartingProduction) {
    enterStudio();
    addGearbox("Box", 1);
    click("Button_Mod_GearBox");
    click("Button_ModParts_EndProduction");
    EXPECT_TRUE(w("Button_DeleteConfirm_EndProduction").getVisible());
    EXPECT_FALSE(w("Label_Notice").getVisible());
    click("Button_DeleteConfirm_EndProduction");
    EXPECT_EQ(value("SELECT Status FROM GearboxInfo"), "0");
    EXPECT_FALSE(w("Window_DeleteConfirm").getVisible());
    EXPECT_FALSE(w("Win_Mod_Parts").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), "Your company has no gearbox in production.");
    EXPECT_TRUE(w("Win_View_Parts").getVisible());
    EXPECT_TRUE(w("Panel_ViewParts_RestartProduction").getVisible());
    gui::List& ended = w<gui::List>("List_RestartProductionSelection");
    ASSERT_EQ(ended.getNumberOfItems(), 1u);
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(ended.getItems().front())->getText().substr(0, 9), "1960 Box ");

    ended.selectItem(0);
    EXPECT_EQ(w<gui::List>("List_ViewParts").getSelection().size(), 1u);
    click("Button_RestartProductionSelection");
    EXPECT_EQ(value("SELECT Status FROM GearboxInfo"), "1");
    EXPECT_TRUE(w("Win_Mod_Parts").getVisible());
    EXPECT_EQ(w<gui::List>("List_LoadModableParts").getNumberOfItems(), 2u);
}

// The modify menu's first parts list offers the modification tutorial once a visit; Go
// walks it from its first page to its last, each page over the widgets it talks about.
TEST_F(PartsWindow, TheModificationTutorialIsWalkedFromItsOfferToItsEnd) {
    fake->video.tutorials = true;
    enterStudio();
    showTutorialPages();
    addChassis("Frame", -1);
    click("Button_Mod_Chassis");
    ASSERT_TRUE(w("Window_MainTutorial_Start").getVisible());
    EXPECT_EQ(text("Label_MainTutorial_Start"), fake->getWord(8986));
    click("Button_MainTutorial_Start_Yes");
    expectStudioPage(13000, 8500, 0, "TA_ComponentMod-1.ogg");
    const struct {
        int step, body;
        const char* voice;
    } pages[] = {{13002, 8502, "TA_ComponentMod-3.ogg"},
                 {13003, 8503, "TA_ComponentMod-4.ogg"},
                 {13004, 8504, "TA_ComponentMod-5.ogg"},
                 {13005, 8505, "TA_ComponentMod-6.ogg"},
                 {13006, 8506, "TA_ComponentMod-7.ogg"}};
    for (const auto& page : pages) {
        pressGo();
        // The part page's View and Redesign buttons are not on view yet.
        expectStudioPage(page.step, page.body, 0, page.voice,
                         {"Button_Chassis_ModifyChassisInfo_View", "Button_Chassis_ModifyChassisInfo_Redesign"});
    }
    pressGo();
    EXPECT_EQ(screen->tutorialStep(), -1);
    EXPECT_FALSE(w("Window_TutorialNormal").getVisible());
    EXPECT_TRUE(gd->getFinishedTutorial("ComponentMod1"));
    // Opening the list again in this visit offers nothing.
    w("Win_Mod_Parts").hide();
    click("Button_Mod_Chassis");
    EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible());
}

// A part the company may not modify (licensed) turns the first pages to the
// cannot-modify page; a part it may modify turns that page to the levels' page.
TEST_F(PartsWindow, TheModificationTutorialFollowsThePartChosen) {
    fake->video.tutorials = true;
    enterStudio();
    showTutorialPages();
    addChassis("Frame", -1);
    addChassis("Licensed", 1);
    click("Button_Mod_Chassis");
    click("Button_MainTutorial_Start_Yes");
    selectRow(2);
    EXPECT_TRUE(w("Label_CanNotModify").getVisible());
    expectStudioPage(13001, 8501, 0, "TA_ComponentMod-2.ogg");
    selectRow(1);
    expectStudioPage(13002, 8502, 0, "TA_ComponentMod-3.ogg");
    pressGo();
    EXPECT_EQ(screen->tutorialStep(), 13003);
    // Past the explanations the choice of part leaves the page as it is.
    pressGo();
    pressGo();
    selectRow(2);
    EXPECT_EQ(screen->tutorialStep(), 13005);
    // Closing the window ends the tutorial, seen.
    w("Win_Mod_Parts").hide();
    EXPECT_EQ(screen->tutorialStep(), -1);
    EXPECT_TRUE(gd->getFinishedTutorial("ComponentMod1"));
}

// Without tutorials, or with the tutorial seen, the list offers nothing.
TEST_F(PartsWindow, TheModificationTutorialIsNotOfferedWhenOffOrSeen) {
    fake->video.tutorials = false;
    enterStudio();
    addChassis("Frame", -1);
    click("Button_Mod_Chassis");
    EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible());
    fake->video.tutorials = true;
    gd->setFinishedTutorial("ComponentMod1");
    w("Win_Mod_Parts").hide();
    click("Button_Mod_Chassis");
    EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible());
}
