// The captions of the studio's later window groups: each group's table walked on the live
// studio sheet when the group is first needed, its fixed sizes, separators and colours.
#include <gtest/gtest.h>

#include "StudioFixture.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "localization/StudioDesignerTexts.h"
#include "screens/studio/StudioSheet.h"

namespace {

class StudioDesignerTexts : public StudioFixture {
protected:
    // The font the fake framework names for a size, with the player's offset of +2 unless fixed.
    static std::string font(int size) { return "Sans." + std::to_string(size); }

    void expectCaption(const std::string& name, const std::string& text, const std::string& fontName,
                       gui::ColourValue colour = gui::ColourValue::White) {
        auto* t = dynamic_cast<gui::TextUser*>(screen->sheet()->findWidget(name, false));
        ASSERT_NE(t, nullptr) << name << " is not on the sheet";
        EXPECT_EQ(t->getText(), text) << name;
        ASSERT_FALSE(t->getTextSegments().empty()) << name;
        EXPECT_EQ(t->getTextSegments().front().font, fontName) << name;
        EXPECT_EQ(t->getTextSegments().front().colour, colour) << name;
    }
    std::string title(const std::string& window) { return w<gui::Window>(window).getTitleBarText(); }
};

}  // namespace

// Every row of every group's table finds its widget on the studio's sheet once the group
// is set up, and shows the row's word, font and colour.
TEST_F(StudioDesignerTexts, EveryRowOfEachGroupsTableIsOnTheSheetWithItsWordFontAndColour) {
    fake->video.fontSizeOffset = 2;
    enterStudio();
    const std::pair<unsigned, ui::TextRows (*)()> groups[] = {
        {9, ui::engineDesignTextRows},  {10, ui::gearboxDesignTextRows},       {11, ui::carDesignTextRows},
        {12, ui::carRatingTextRows},    {13, ui::bodyDesignTextRows},          {14, ui::contractRequestTextRows},
        {15, ui::assistedSubComponentTextRows},
    };
    const ui::TextContext c = studio::studioTextContext(*fake);
    for (const auto& [group, rows] : groups) {
        screen->initWindowGroup(group);
        for (const ui::TextRow& row : rows()) {
            if (row.kind == ui::RowKind::Pump) continue;
            const std::string fontName = c.fontName(row.font.type, row.font.size, row.font.withoutOffset);
            if (row.kind == ui::RowKind::Title) {
                EXPECT_EQ(title(row.target), ui::rowText(c, row)) << row.target;
                continue;
            }
            auto* t = dynamic_cast<gui::TextUser*>(screen->sheet()->findWidget(row.target, false));
            ASSERT_NE(t, nullptr) << row.target << " (group " << group << ") is not on the sheet";
            if (row.kind == ui::RowKind::DefaultFont) {
                EXPECT_EQ(t->getDefaultFont(), fontName) << row.target;
                continue;
            }
            if (row.kind == ui::RowKind::Cleared) {
                EXPECT_EQ(t->getText(), "") << row.target;
                continue;
            }
            // Button_DeleteConfirm_SavedCar is captioned by groups 13 and 14 alike: 14 came last.
            if (group == 13 && std::string(row.target) == "Button_DeleteConfirm_SavedCar") continue;
            EXPECT_EQ(t->getText(), ui::rowText(c, row)) << row.target;
            ASSERT_FALSE(t->getTextSegments().empty()) << row.target;
            EXPECT_EQ(t->getTextSegments().front().font, fontName) << row.target;
            EXPECT_EQ(t->getTextSegments().front().colour, ui::colourOf(row.colour)) << row.target;
        }
    }
}

// In English, with the player's font-size offset at +2: the separators follow the word
// (one space after safety and cargo, no double colon), fixed rows keep their size, and
// the test vehicle's warning is green.
TEST_F(StudioDesignerTexts, SeparatorsFixedSizesAndColoursInEnglish) {
    fake->video.fontSizeOffset = 2;
    enterStudio();
    // Opening one window of a group captions the whole group.
    for (unsigned group : {9u, 10u, 11u, 12u, 14u, 15u}) screen->initWindowGroup(group);
    const struct {
        const char* widget;
        const char* text;
        int size;
    } cases[] = {
        // Engine: a caption with ":", the design pace's ends (longer at the reducing end).
        {"Label_Design_Engine_Layout_Length", "Length:", 14},
        {"Label_Design_Engine_Layout_Length_ValueLabelReduce", "Lower", 12},
        {"Label_Design_Engine_Design_DesignPace_ValueLabelReduce", "Longer", 12},
        // Gearbox: one word with and without ":".
        {"Label_Design_GearBox_Design_Fuel", "Fuel economy:", 14},
        {"Label_Design_GearBox_Spec_Ratio_ValueLabelLowFuel", "Fuel economy", 12},
        // Vehicle: fixed first ends, the safety caption's space, the deadline's ends.
        {"Label_Design_Car_Inter_Style_ValueLabelConser", "Conservative", 10},
        {"Label_Design_Car_Inter_Style_ValueLabelStyle", "Stylish", 12},
        {"Label_Design_Car_Inter_Safe", "Safety: ", 14},
        {"Label_Design_Car_Inter_Lux", "Luxury:", 14},
        {"Label_Design_Car_Design_Deadline_ValueLabelShorter", "Shorter", 12},
        // Ratings: acceleration is fixed only among the test's captions, drag only in the window.
        {"Label_Car_Rating_Accel", "Acceleration:", 14},
        {"Label_Car_TestRating_Accel", "Acceleration:", 12},
        {"Label_Car_Rating_Aerodrag", "Drag coefficient:", 12},
        {"Label_Car_TestRating_Aerodrag", "Drag coefficient:", 14},
        {"Label_Design_CarTestRatings_UnitCost", "Unit cost:", 12},
        {"Label_Design_CarTestRatings_SafetyRate", "Safety: ", 14},
        {"Label_Design_CarTestRatings_CargoRating", "Cargo: ", 14},
        {"Label_Design_CarTestRatings_OverallRating", "Overall:", 14},
        {"Button_Car_Design_Format_Chassis_Select", "Select", 14},
        {"Label_Car_Design_Format_Gearbox_Selector", "Choose a gearbox", 18},
        // Contract request and build dialog: the bid pattern with nothing put in.
        {"Label_ContractRequest_CurrentSelectedUnitCosts", "Your bid: $ a unit", 14},
        {"Label_Design_Car_CarSubName", "Trim name:", 14},
        {"Label_Design_Vehicle_GDC_DesignTrims", "Design further trims after this one", 12},
        {"Button_Design_Gearbox_GDC_Build", "Build", 14},
        // The cancel confirmation: its question and each designer's confirm button.
        {"Label_CancelConfirm", "Cancel this design? The work done on it so far is lost.", 16},
        {"Button_CancelConfirm_DeleteEngine", "Cancel", 14},
        // Assisted pickers: the frame's safety with a space, fixed year and manufacturing.
        {"Label_Start_Chassis_Assisted_FrameRatings_Info_SafetyRating", "Safety: ", 14},
        {"Label_Assisted_Engine_FuelRatings_Info_Year", "Introduced:", 12},
        {"Label_Assisted_Engine_FuelRatings_Info_ManuRating", "Manufacturing:", 12},
        {"Label_Assisted_Gearbox_AddonRatings_Info_Pros", "Advantages", 14},
        {"Label_Assisted_Gearbox_TypeRatings_Info_Pros", "Pros and cons:", 14},
        {"Label_Assisted_Gearbox_Gears_SelectorHeader", "Gear sets:", 14},
    };
    for (const auto& c : cases) expectCaption(c.widget, c.text, font(c.size));
    expectCaption("Label_Design_CarTestRatings_UserWarning", "Check the figures before you build", font(14),
                  gui::ColourValue::Green);
    EXPECT_EQ(w<gui::TextUser>("TextBox_Design_Car_CarName").getDefaultFont(), font(12));
    EXPECT_EQ(title("Win_Design_Engine_Layout"), "Engine layout");
    EXPECT_EQ(title("Win_Design_Chassis_Assisted_SubCompSelection"), "Your choice");
    EXPECT_EQ(title("Win_Design_Gearbox_Assisted_SubCompSelection"), "Your choice");
}

// The saved body's delete button is captioned by the body group (size 14) and the
// contract request group (size 12): the group set up later in a visit decides.
TEST_F(StudioDesignerTexts, TheLaterGroupDecidesTheSavedBodyDeleteButtonsSize) {
    enterStudio();
    screen->initWindowGroup(13);
    screen->initWindowGroup(14);
    expectCaption("Button_DeleteConfirm_SavedCar", "Delete", font(12));
    screen->exit();
    ASSERT_TRUE(screen->enter());
    screen->initWindowGroup(14);
    screen->initWindowGroup(13);
    expectCaption("Button_DeleteConfirm_SavedCar", "Delete", font(14));
}
