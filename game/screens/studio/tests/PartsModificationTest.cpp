// The parts modification window through the widget tree: the modify menu lists the
// company's parts in production, a part's page previews the three levels, a confirmed
// modification books its charge and raises the ratings, once in two years; renaming,
// ending production and restarting it.
#include <string>
#include <vector>

#include "StudioFixture.h"
#include "base/TextConversion.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/ScrollBar.h"
#include "gui/List.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "data/design/PartModification.h"
#include "screens/studio/PartsModification.h"
#include "screens/studio/PortfolioView.h"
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
    // The sheet hides the View button until a part is chosen.
    EXPECT_TRUE(w("Button_Gearbox_ModifyGearboxInfo_View").getVisible());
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

// The answer books the part the question was asked about, though another row was chosen
// while the question stood open.
TEST_F(PartsWindow, TheAnswerModifiesThePartAskedAboutWhereverTheSelectionMoved) {
    enterStudio();
    addGearbox("Box", 1);
    addGearbox("Rival", 1);
    click("Button_Mod_GearBox");
    ASSERT_EQ(w<gui::List>("List_LoadModableParts").getNumberOfItems(), 3u);
    const std::string asked = text("Label_ModHeader_SelectedAndModAmount");
    click("Button_ModParts_ModPart");
    selectRow(2);
    ASSERT_NE(text("Label_ModHeader_SelectedAndModAmount"), asked);
    click("Button_DeleteConfirm_ModComponent");
    const std::string name = asked.substr(asked.rfind(' ') + 1);
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Name || ' ' || ModAmount, '/') FROM (SELECT Name, ModAmount FROM GearboxInfo ORDER BY Name)"),
              name == "Box" ? "Box 1/Rival 0" : "Box 0/Rival 1");
}

// A level pressed while the heading row is chosen previews the empty record: no name, the
// ratings 0 -> 0, and the charge of a part never modified with no requirement.
TEST_F(PartsWindow, ALevelPressedOnTheHeadingRowPreviewsTheEmptyRecord) {
    enterStudio();
    addGearbox("Box", 1);
    click("Button_Mod_GearBox");
    selectRow(0);
    click("Button_Gearbox_ModifyGearboxInfo_ModPartHigh");
    EXPECT_EQ(parts().modLevel, 3);
    EXPECT_FLOAT_EQ(parts().modFactor, 0.75f);
    EXPECT_EQ(text("Label_ModHeader_SelectedAndModAmount"), "High -- ");
    EXPECT_EQ(text("Label_Design_GearBox_ModifyGearboxInfo_OverallRatingCenterPointer"), "0 -> 0");
    EXPECT_EQ(text("Label_Design_GearBox_ModifyGearboxInfo_UnitCostVALNew"), "$0");
    const std::int64_t cost = design::modificationCost(0, 0, 0.75f, gd->yearFactor(1.045f));
    EXPECT_NE(text("Label_ModAmount").find(addThousandsSeparators(std::to_string(cost))), std::string::npos)
        << text("Label_ModAmount") << " " << cost;
}

// Two years after its last modification a part may be modified again (1958 in 1960), one
// year after it may not (1959: again in 1961); the page quotes the charge at the gearbox's
// year factor of 1.045.
TEST_F(PartsWindow, APartModifiedTwoYearsAgoMayBeModifiedAgainAndOneYearAgoMayNot) {
    enterStudio();
    addGearbox("Box", 1);
    gd->run("UPDATE GearboxInfo SET ModYear = 1958", {});
    click("Button_Mod_GearBox");
    selectRow(1);  // again, now at the medium level's factor
    EXPECT_FALSE(w("Label_CanNotModify").getVisible());
    EXPECT_FLOAT_EQ(parts().modFactor, 0.625f);
    const std::int64_t cost = design::modificationCost(40, 0, 0.625f, gd->yearFactor(1.045f));
    EXPECT_NE(text("Label_ModAmount").find(addThousandsSeparators(std::to_string(cost))), std::string::npos)
        << text("Label_ModAmount") << " " << cost;

    gd->run("UPDATE GearboxInfo SET ModYear = 1959", {});
    click("Button_Mod_GearBox");
    EXPECT_TRUE(w("Label_CanNotModify").getVisible());
    EXPECT_EQ(text("Label_CanNotModify"), "Box can be modified again in 1961.");

    // A chassis's preview quotes its charge at the year factor of 1.05.
    addChassis("Frame", -1);
    click("Button_Mod_Chassis");
    selectRow(1);
    const std::int64_t chassisCost = design::modificationCost(40, 0, parts().modFactor, gd->yearFactor(1.05f));
    EXPECT_NE(text("Label_ModAmount").find(addThousandsSeparators(std::to_string(chassisCost))), std::string::npos)
        << text("Label_ModAmount") << " " << chassisCost;
}

// Renaming refuses a name another gearbox has, the part's own name among them; an empty
// name is kept while no other gearbox has one, and then refused for the next.
TEST_F(PartsWindow, RenamingRefusesTakenNamesAndKeepsAnEmptyOneOnce) {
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
    } refused[] = {{"Other", "Another gearbox design already has this name."},
                   {"Box", "Another gearbox design already has this name."}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        w<gui::TextBox>("TextBox_Design_Modify_RenameComponent_Rename").setText(r.name);
        click("Button_ModParts_Rename_Confirm");
        EXPECT_EQ(text("Label_Win_Design_Error"), r.error);
        EXPECT_TRUE(w("Panel_Design_Modify_RenameComponent").getVisible());
    }
    EXPECT_EQ(value("SELECT Name FROM GearboxInfo WHERE Status = 1"), "Box");
    w<gui::TextBox>("TextBox_Design_Modify_RenameComponent_Rename").setText("");
    click("Button_ModParts_Rename_Confirm");
    EXPECT_EQ(value("SELECT Name FROM GearboxInfo WHERE Status = 1"), "");
    EXPECT_FALSE(w("Panel_Design_Modify_RenameComponent").getVisible());
    click("Button_ModParts_Rename");
    click("Button_ModParts_Rename_Confirm");
    EXPECT_EQ(text("Label_Win_Design_Error"), "Another gearbox design already has this name.");
    EXPECT_TRUE(w("Panel_Design_Modify_RenameComponent").getVisible());
    w<gui::TextBox>("TextBox_Design_Modify_RenameComponent_Rename").setText("Quadrant");
    click("Button_ModParts_Rename_Confirm");
    EXPECT_EQ(value("SELECT Name FROM GearboxInfo WHERE Status = 1"), "Quadrant");
    EXPECT_FALSE(w("Panel_Design_Modify_RenameComponent").getVisible());
}

// A chassis is renamed in the chassis table and checked against the other chassis' names.
TEST_F(PartsWindow, AChassisIsRenamedInItsOwnTableAgainstItsOwnNames) {
    enterStudio();
    addChassis("Frame", -1);
    addChassis("Ladder", -1);
    click("Button_Mod_Chassis");
    click("Button_ModParts_Rename");
    ASSERT_TRUE(w("Panel_Design_Modify_RenameComponent").getVisible());
    const std::string before = w<gui::TextBox>("TextBox_Design_Modify_RenameComponent_Rename").getText();
    ASSERT_TRUE(before == "Frame" || before == "Ladder") << before;
    const std::string other = before == "Frame" ? "Ladder" : "Frame";
    w<gui::TextBox>("TextBox_Design_Modify_RenameComponent_Rename").setText(other);
    click("Button_ModParts_Rename_Confirm");
    EXPECT_TRUE(w("Panel_Design_Modify_RenameComponent").getVisible());
    EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Name = '" + other + "'"), "1");
    w<gui::TextBox>("TextBox_Design_Modify_RenameComponent_Rename").setText("Girder");
    click("Button_ModParts_Rename_Confirm");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Name, '/') FROM (SELECT Name FROM ChassisInfo ORDER BY Name)"),
              other < "Girder" ? other + "/Girder" : "Girder/" + other);
    EXPECT_FALSE(w("Panel_Design_Modify_RenameComponent").getVisible());
}

// Ending the only gearbox's production empties the list: the player is told and the
// restart panel lists it; restarting puts it back into the modification list.
TEST_F(PartsWindow, EndingAndRestartingProduction) {
    enterStudio();
    addGearbox("Box", 1);
    click("Button_Mod_GearBox");
    // With no row chosen the end is refused: the error window's sound and the closed question's.
    w<gui::List>("List_LoadModableParts").clearSelection();
    fake->sounds.clear();
    click("Button_ModParts_EndProduction");
    EXPECT_EQ(text("Label_Win_Design_Error"), fake->getWord(1788));
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Error", "Error"}));
    selectRow(1);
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

// A kind with nothing in production tells so in the error window, opens the ended parts
// and still presses the medium level, which with no part picked sounds the error again.
TEST_F(PartsWindow, AKindWithNothingInProductionSoundsTheErrorOfTheWindowAndOfTheLevel) {
    enterStudio();
    fake->sounds.clear();
    click("Button_Mod_Engine");
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_FALSE(w("Win_Mod_Parts").getVisible());
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Error", "Error"}));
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
        expectStudioPage(page.step, page.body, 0, page.voice);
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

// View opens the view-parts window on the part's page and line. The modify window lists
// the 45 gearboxes oldest first, the view window newest first: the oldest is the 45th
// entry there (page 2, line 5), the fifth oldest the 41st (page 2, line 1) and the sixth
// the 40th (page 1, line 40). Without a picked part View only sounds an error.
TEST_F(PartsWindow, ViewShowsThePartOnItsPageAndLineOfTheViewWindow) {
    enterStudio();
    for (int i = 0; i < 45; ++i)
        gd->run("INSERT INTO GearboxInfo (Company_ID, Name, Status, YearBuilt, Finish_Turns, Gears, GearboxType, "
                "ModAmount, ModYear, RebadgeBuyFromCompID, RoyalityComp) VALUES (0, ?, 1, ?, 0, 4, 'Manual', 0, 0, -1, "
                "-1)",
                {"G" + std::to_string(100 + i), 1900 + i});
    PortfolioView& view = *screen->studioWiring()->portfolio();
    const struct {
        int modifyLine, page, viewLine;
        const char* name;
    } cases[] = {{1, 2, 5, "G100"}, {5, 2, 1, "G104"}, {6, 1, 40, "G105"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click("Button_Mod_GearBox");
        w<gui::List>("List_LoadModableParts").selectItem(c.modifyLine);
        EXPECT_TRUE(w("Button_Gearbox_ModifyGearboxInfo_View").getVisible());
        click("Button_Gearbox_ModifyGearboxInfo_View");
        EXPECT_TRUE(w("Win_View_Parts").getVisible());
        EXPECT_EQ(view.viewPartsPage, c.page);
        const auto selected = w<gui::List>("List_ViewParts").getSelection();
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_EQ(selected.front()->getIndex(), c.viewLine);
        EXPECT_EQ(text("Label_Gearbox_NameVAL"), c.name);
    }
    w<gui::List>("List_LoadModableParts").clearSelection();
    fake->sounds.clear();
    click("Button_Gearbox_ModifyGearboxInfo_Redesign");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
}

// A page steps 40 parts but shows 41 below its header (positions 0 to 40): 45 gearboxes give page 1 of 2 with
// 41 rows and page 2 with positions 40 to 44.
TEST_F(PartsWindow, APageShowsFortyOnePartsAndStepsForty) {
    enterStudio();
    for (int i = 0; i < 45; ++i)
        gd->run("INSERT INTO GearboxInfo (Company_ID, Name, Status, YearBuilt, Finish_Turns, Gears, GearboxType, "
                "ModAmount, ModYear, RebadgeBuyFromCompID, RoyalityComp) VALUES (0, ?, 1, ?, 0, 4, 'Manual', 0, 0, -1, "
                "-1)",
                {"G" + std::to_string(100 + i), 1900 + i});
    click("Button_Mod_GearBox");
    EXPECT_EQ(w<gui::List>("List_LoadModableParts").getNumberOfItems(), 1u + 41u);
    click("Button_LoadModableParts_PageRight");
    EXPECT_EQ(w<gui::List>("List_LoadModableParts").getNumberOfItems(), 1u + 5u);
}

// Redesign opens the chassis designer with the stored chassis's choices and sliders under
// the next free name (Roadster2 is taken by an ended design), and closes the modify
// window; a second redesign with the designer open keeps it open. The combo boxes show
// their texts black in the normal font with the player's offset, the name box without it.
TEST_F(PartsWindow, RedesignLoadsTheStoredChassisUnderAFreshName) {
    fake->video.fontSizeOffset = 2;
    enterStudio();
    const char* columns[20] = {"FD_Length",     "FD_Width",        "FD_Height",      "FD_Weight",       "FD_ENG_Width",
                               "FD_ENG_Length", "SUS_Stability",   "SUS_Comfort",    "SUS_Performance", "SUS_Braking",
                               "SUS_Durability", "DE_Performance", "DE_Control",     "DE_Str",          "DE_Depend",
                               "DesignPace",    "TECH_Materials",  "TECH_Compoenents", "TECH_Techniques", "TECH_Tech"};
    const char* bars[20] = {"FD_Length",  "FD_Width",   "FD_Height",  "FD_Weight",  "FD_Eng_Width",
                            "FD_Eng_Length", "Sus_Stability", "Sus_Comfort", "Sus_Perf", "Sus_Breaking",
                            "Sus_Durability", "Design_Performance", "Design_Ride", "Design_Strength",
                            "Design_Dependability", "Design_Deadline", "Tech_Materials", "Tech_Components",
                            "Tech_Techniques", "Tech_Technology"};
    std::string names, values;
    for (int i = 0; i < 20; ++i) {
        names += std::string(", ") + columns[i];
        values += ", " + std::to_string(0.05 + 0.04 * i);
    }
    gd->run("INSERT INTO ChassisInfo (Company_ID, Name, Status, YearBuilt, Finished_Turns, Frame_Type, Drivetrain, "
            "Fr_Suspension, Rr_Suspension, ModAmount, ModYear, RebadgeBuyFromCompID, RoyalityComp" + names +
                ") VALUES (0, 'Roadster', 1, 1958, 0, 'Ladder', 'Rear', 'Leaf', 'Coil', 0, 0, -1, -1" + values + ")",
            {});
    gd->run("INSERT INTO ChassisInfo (Company_ID, Name, Status, YearBuilt, Finished_Turns, RebadgeBuyFromCompID) "
            "VALUES (0, 'Roadster2', 0, 1955, 0, -1)",
            {});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        click("Button_Mod_Chassis");
        ASSERT_TRUE(w("Button_Chassis_ModifyChassisInfo_Redesign").getVisible());
        click("Button_Chassis_ModifyChassisInfo_Redesign");
        EXPECT_FALSE(w("Win_Mod_Parts").getVisible());
        EXPECT_FALSE(w("Win_Design_Start_Chassis").getVisible());
        EXPECT_TRUE(w("Panel_Design_Chassis").getVisible());
        EXPECT_EQ(text("TextBox_Design_Chassis_ChassisName"), "Roadster3");
        const std::pair<const char*, const char*> combos[] = {{"Combo_Design_Chassis_Design_Frame", "Ladder"},
                                                              {"Combo_Design_Chassis_Design_Drivetrain", "Rear"},
                                                              {"Combo_Design_Chassis_Design_Front_Suspension", "Leaf"},
                                                              {"Combo_Design_Chassis_Design_Rear_Suspension", "Coil"}};
        for (const auto& [combo, shown] : combos) {
            EXPECT_EQ(text(combo), shown) << combo;
            EXPECT_EQ(w<gui::TextUser>(combo).getTextSegments().front().font, "Sans.14") << combo;
            EXPECT_TRUE(w<gui::TextUser>(combo).getTextSegments().front().colour == gui::ColourValue::Black) << combo;
        }
        EXPECT_EQ(w<gui::TextUser>("TextBox_Design_Chassis_ChassisName").getTextSegments().front().font,
                  "Sans.12");
        EXPECT_TRUE(w<gui::TextUser>("TextBox_Design_Chassis_ChassisName").getTextSegments().front().colour ==
                    gui::ColourValue::Black);
        for (int i = 0; i < 20; ++i)
            EXPECT_NEAR(w<gui::ScrollBar>(std::string("HScrollBar_Design_Chassis_") + bars[i]).getPercentage(),
                        0.05 + 0.04 * i, 1e-6)
                << bars[i];
    }
}

// A gearbox's redesign chooses its type, shows its gear count and ticks its options as
// stored; an engine's shows its layout and sub-components (no item of their lists chosen),
// sets its sliders and hides the displacement labels of an engine without a displacement.
// A kind's Redesign reads the row's part from that kind's list, whichever kind the window
// lists: the gearbox's, pressed while engines are listed, loads the gearbox of row 1.
TEST_F(PartsWindow, RedesignLoadsTheStoredGearboxAndEngine) {
    newGameData();
    ASSERT_TRUE(makeGame("Studio", 1960, 1));
    // The designer's type list, filled as the studio opens.
    gd->run("INSERT INTO GearboxComponents (Name, Year, Death, SkillReq, playerUnlocked, Gearbox_PossibleGears) "
            "VALUES ('Manual', 1900, 2100, 0, 1, '3/4/5')",
            {});
    screen = std::make_unique<StudioScreen>(*fake, *gd);
    ASSERT_TRUE(screen->enter());
    gd->run("INSERT INTO GearboxInfo (Company_ID, Name, Status, YearBuilt, Finish_Turns, Gears, GearboxType, Overdrive, "
            "Limited, Transaxle, Reverse, ModAmount, ModYear, RebadgeBuyFromCompID, RoyalityComp, Tech_Material, "
            "Tech_Parts, Tech_Tech, Tech_Techniques, de_performance, de_fuel, de_comfort, de_depend, DesignPace, "
            "LoRatio, HiRatio, TorqueInputRatio) VALUES (0, 'Quadrant9', 1, 1958, 0, 5, 'Manual', 1, 1, 0, 0, 0, 0, "
            "-1, -1, 0.11, 0.12, 0.13, 0.14, 0.21, 0.22, 0.23, 0.24, 0.3, 0.31, 0.32, 0.33)",
            {});
    click("Button_Mod_GearBox");
    // The gearbox and engine name boxes get the new name alone and keep their font.
    for (const char* box : {"TextBox_Design_GearBox_GearBoxName", "TextBox_Design_Engine_EngineName"})
        w<gui::TextUser>(box).setDefaultFont("Mono.9");
    click("Button_Gearbox_ModifyGearboxInfo_Redesign");
    EXPECT_TRUE(w("Panel_Design_GearBox").getVisible());
    EXPECT_EQ(text("TextBox_Design_GearBox_GearBoxName"), "Quadrant10");
    EXPECT_EQ(w<gui::TextUser>("TextBox_Design_GearBox_GearBoxName").getTextSegments().front().font, "Mono.9");
    EXPECT_EQ(text("Combo_Design_GearBox_Specs_Type"), "Manual");
    EXPECT_EQ(text("Combo_Design_GearBox_Specs_Gears"), "5");
    const std::pair<const char*, bool> boxes[] = {{"CheckBox_GearBox_Specs_Limited", true},
                                                  {"CheckBox_GearBox_Specs_Overdrive", true},
                                                  {"CheckBox_GearBox_Specs_Transaxle", false},
                                                  {"CheckBox_GearBox_Specs_Reserves", false}};
    for (const auto& [box, ticked] : boxes) EXPECT_EQ(w<gui::CheckBox>(box).getChecked(), ticked) << box;
    const std::pair<const char*, float> gearboxBars[] = {
        {"Tech_Materials", 0.11f},     {"Tech_Components", 0.12f},  {"Tech_Tech", 0.13f},
        {"Tech_ManuTech", 0.14f},      {"Design_Performance", 0.21f}, {"Design_Fuel", 0.22f},
        {"Design_Comfort", 0.23f},     {"Design_Dependability", 0.24f}, {"Design_DesignPace", 0.3f},
        {"Spec_LowRatio", 0.31f},      {"Spec_HighRatio", 0.32f},   {"Spec_TorqueInputRate", 0.33f}};
    for (const auto& [bar, v] : gearboxBars)
        EXPECT_FLOAT_EQ(w<gui::ScrollBar>(std::string("HScrollBar_Design_GearBox_") + bar).getPercentage(), v) << bar;

    gd->run("INSERT INTO EngineInfo (Company_ID, Name, Status, yearbuilt, finDate, Layout, Cylinders, Fueltype, "
            "Induction, Valve, UsesDisplacement, ModAmount, ModYear, RebadgeBuyFromCompID, RoyalityComp, "
            "slider_designperformance, slider_designfueleco, slider_designdependability, DesignPace, slider_displace, "
            "slider_length, slider_width, slider_weight, slider_rpm, slider_torq, slider_eco, slider_materials, "
            "slider_compoenents, slider_tech, slider_techniques, bore, stroke, EngineTransverse) VALUES (0, 'Turbine', "
            "1, 1958, 0, "
            "'Inline', '6', 'Petrol', 'Naturally aspirated', 'OHV', 0, 0, 0, -1, -1, 0.61, 0.62, 0.63, 0.64, 0.65, 0.41, "
            "0.42, 0.43, 0.44, 0.45, 0.46, 0.51, 0.52, 0.53, 0.54, 80, 70, 'true')",
            {});
    // The sub-components the layout allows, listed in the designer's combo boxes.
    gd->run("INSERT INTO LayoutComponents (Name, Engine_PossibleCyl, Engine_PossibleFuel, Engine_PossibleInduction, "
            "Engine_LayoutValveLimit) VALUES ('Inline', '4/6', 'Petrol', 'Naturally aspirated', 2)",
            {});
    gd->run("INSERT INTO CylinderComponents (Name, Year, Death, SkillReq) VALUES ('4', 1900, 2000, 0), "
            "('6', 1900, 2000, 0)",
            {});
    gd->run("INSERT INTO FuelComponents (Name, Year, Death, SkillReq) VALUES ('Petrol', 1900, 2000, 0)", {});
    gd->run("INSERT INTO InductionComponents (Name, Year, Death, SkillReq) VALUES ('Naturally aspirated', 1900, "
            "2000, 0)",
            {});
    gd->run("INSERT INTO ValveComponents (Name, Year, Death, SkillReq, Valve_Limit) VALUES ('Side', 1900, 2000, 0, "
            "2), ('OHV', 1900, 2000, 0, 2)",
            {});
    click("Button_Mod_Engine");
    click("Button_Engine_ModifyEngineInfo_Redesign");
    EXPECT_TRUE(w("Panel_Design_Engine").getVisible());
    EXPECT_FALSE(w("Panel_Design_GearBox").getVisible());
    EXPECT_EQ(text("TextBox_Design_Engine_EngineName"), "Turbine2");
    EXPECT_EQ(w<gui::TextUser>("TextBox_Design_Engine_EngineName").getTextSegments().front().font, "Mono.9");
    const std::pair<const char*, const char*> combos[] = {
        {"Combo_Design_Engine_Layout_Layout", "Inline"},
        {"Combo_Design_Engine_Layout_Cylinders", "6"},
        {"Combo_Design_Engine_Performance_FuelType", "Petrol"},
        {"Combo_Design_Engine_Performance_ForceIndu", "Naturally aspirated"},
        {"Combo_Design_Engine_Performance_Valve", "OHV"}};
    for (const auto& [combo, shown] : combos) EXPECT_EQ(text(combo), shown) << combo;
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Engine_Layout_Cylinders").getNumberOfItems(), 2u);
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Engine_Performance_Valve").getNumberOfItems(), 2u);
    for (std::size_t i = 1; i < std::size(combos); ++i)
        EXPECT_EQ(w<gui::ComboBox>(combos[i].first).getSelectedItem(), nullptr) << combos[i].first;
    const std::pair<const char*, float> engineBars[] = {
        {"Design_Performance", 0.61f}, {"Design_FuelEco", 0.62f},  {"Design_Dependability", 0.63f},
        {"Design_DesignPace", 0.64f},  {"Layout_Length", 0.41f},   {"Layout_Width", 0.42f},
        {"Layout_Weight", 0.43f},      {"Performance_Revolutions", 0.44f}, {"Performance_EngTorque", 0.45f},
        {"Performance_FuelEco", 0.46f}, {"Tech_Materials", 0.51f}, {"Tech_Components", 0.52f},
        {"Tech_Tech", 0.53f},          {"Tech_ManuTech", 0.54f}};
    for (const auto& [bar, v] : engineBars)
        EXPECT_FLOAT_EQ(w<gui::ScrollBar>(std::string("HScrollBar_Design_Engine_") + bar).getPercentage(), v) << bar;
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_Engine_Layout_Transverse").getChecked());
    EXPECT_FALSE(w("Label_Design_Engine_Layout_Displacement").getVisible());
    EXPECT_FALSE(w("Label_Design_Engine_Layout_Displacement_ValueLabelIncrease").getVisible());

    click("Button_Mod_Engine");
    w<gui::TextUser>("TextBox_Design_GearBox_GearBoxName").setText("");
    w<gui::ScrollBar>("HScrollBar_Design_GearBox_Spec_TorqueInputRate").setPercentage(0);
    w("Button_Gearbox_ModifyGearboxInfo_Redesign").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    EXPECT_TRUE(w("Panel_Design_GearBox").getVisible());
    EXPECT_EQ(text("TextBox_Design_GearBox_GearBoxName"), "Quadrant10");
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_Design_GearBox_Spec_TorqueInputRate").getPercentage(), 0.33f);
}
