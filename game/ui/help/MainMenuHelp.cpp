/*
 * Holds the main menu's help table and the click handling that other screens reuse with their own
 * tables. Setup remembers the sheet, binds a click handler to each button it finds and records the
 * rows. A click searches those recorded rows, writes the word into the tutorial window's label,
 * sizes the label from the text's length, and raises the window with its voice controls hidden.
 * Setup therefore has to run before a click can do anything, and both the sheet and the help
 * object must still exist when one arrives.
 */
#include "help/HelpButtons.h"

#include "gui/Events.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "gui/Window.h"

namespace ui {

namespace {

// Plain pointers and ints let the compiler lay the rows out as constants, so they are ready before
// any code runs; the strings are made only when mainMenuHelpTable() is first called.
struct HelpRow {
    const char* button;
    int word;
};

// Rows in the order of the set-up; the first row of a name is the one a click finds.
const HelpRow kMainMenuHelpTexts[] = {
    // New-game window.
    {"Button_NG_StartingYear_Help", 15800},
    {"Button_NG_Difficulty_Help", 15801},
    {"Button_NG_Continue_Help", 15802},
    {"Button_NG_AdvanceSettingsHeader_Help", 15803},
    {"Button_NG_MapSelector_Header_Help", 15804},
    // Advanced new-game options.
    {"Button_NG_Advance_NoFactories_Help", 15805},
    {"Button_NG_Advance_NoWar_Help", 15806},
    {"Button_NG_Advance_NoEcon_Help", 15807},
    {"Button_NG_Advance_Loan_Help", 15808},
    {"Button_NG_Advance_CanBeFired_Help", 15809},
    {"Button_NG_Advance_Benefits_Help", 15810},
    {"Button_NG_Advance_StartingMoney_Help", 15811},
    {"Button_NG_Advance_DisablePlayerRacingContract_Help", 15812},
    {"Button_NG_Advance_EnableMonopolyLawsuits_Help", 15813},
    {"Button_NG_Advance_EnableeBranchLimit_Help", 15814},
    {"Button_NG_Advance_EnableDynamicBranchCosts_Help", 15815},
    {"Button_NG_Advance_PurchasingPopulation_Help", 15816},
    {"Button_NG_Advance_PopMoney_Help", 15817},
    {"Button_NG_Advance_AIProduction_Help", 15818},
    {"Button_NG_Advance_AIStartingFunds_Help", 15819},
    {"Button_NG_Advance_DisableMarketing_Help", 15820},
    {"Button_NG_Advance_DisableTechYears_Help", 15821},
    {"Button_NG_Advance_EnableAllVehicleModels_Help", 15822},
    {"Button_NG_Advance_CantLose_Help", 15823},
    {"Button_NG_Advance_ComponentsInflation_Help", 15824},
    {"Button_NG_Advance_EstablishAI_Help", 15825},
    {"Button_NG_Advance_RandomHistory_Help", 15826},
    {"Button_NG_Advance_ImportTax_Help", 15827},
    {"Button_NG_Advance_RandomVehiclePop_Help", 15828},
    {"Button_NG_Advance_DynamicWages_Help", 15869},
    {"Button_NG_Advance_AcquisitionCoolDown_Help", 15870},
    {"Button_NG_Advance_DisableStaticVehiclePop_Help", 15829},
    {"Button_NG_Advance_CustomerFluctuation_Help", 15830},
    {"Button_NG_Advance_ResearchGap_Help", 15831},
    {"Button_NG_Advance_ContractUnitsRevenues_Help", 15871},
    // Starting skills and images.
    {"Button_NG_Advance_Skills_SKILL_MANUFACTORING_Help", 15832},
    {"Button_NG_Advance_Skills_SKILL_RND_Help", 15833},
    {"Button_NG_Advance_Skills_SKILL_ADMIN_Help", 15834},
    {"Button_NG_Advance_Skills_SKILL_MARKETING_Help", 15835},
    {"Button_NG_Advance_Skills_SKILL_DEALER_Help", 15836},
    {"Button_NG_Advance_Skills_SKILL_DESIGN_ENGINE_Help", 15837},
    {"Button_NG_Advance_Skills_SKILL_DESIGN_CHASSIS_Help", 15838},
    {"Button_NG_Advance_Skills_SKILL_DESIGN_TRANSMISSION_Help", 15839},
    {"Button_NG_Advance_Skills_SKILL_DESIGN_BODY_Help", 15840},
    {"Button_NG_Advance_Skills_SKILL_DESIGN_LUX_Help", 15841},
    {"Button_NG_Advance_Skills_SKILL_DESIGN_SAFETY_Help", 15842},
    {"Button_NG_Advance_Skills_IMAGE_GLOBAL_GENERAL_Help", 15843},
    {"Button_NG_Advance_Skills_IMAGE_QUALITY_Help", 15844},
    {"Button_NG_Advance_Skills_IMAGE_RACING_Help", 15845},
    {"Button_NG_Advance_Skills_IMAGE_WORK_Help", 15846},
    {"Button_NG_Advance_Skills_ALL_SKILLS_Help", 15847},
    // Settings window; the two renderers' resolution and anti-aliasing share their words.
    {"Button_Settings_Renderer_Help", 15848},
    {"Button_Settings_OGL_Resolution_Help", 15850},
    {"Button_Settings_OGL_AA_Help", 15851},
    {"Button_Settings_OGL_FS_Help", 15852},
    {"Button_Settings_DX_Resolution_Help", 15850},
    {"Button_Settings_DX_AA_Help", 15851},
    {"Button_Settings_DX_Borderless_Help", 15853},
    {"Button_Settings_Units_Help", 15854},
    {"Button_Settings_Language_Help", 15855},
    {"Button_Settings_FontSize_Help", 15856},
    {"Button_Settings_MouseSenitivity_Help", 15857},
    {"Button_Settings_MapSenitivity_Help", 15858},
    {"Button_Settings_MusicVol_Help", 15859},
    {"Button_Settings_SFX_Help", 15860},
    {"Button_Settings_Shadow_Help", 15861},
    {"Button_Settings_HardwareMouse_Help", 15862},
    {"Button_Settings_Shader_Help", 15863},
    {"Button_Settings_Compositor_Help", 15864},
    {"Button_Settings_LDTextures_Help", 15865},
    {"Button_Settings_AutoSaveGUI_Help", 15866},
    {"Button_Settings_ScaleGUI_Help", 15867},
    {"Button_Settings_DynamicReportSize_Help", 15868},
};

// Hidden again on every help click, because the window is shared with the tutorial, which uses
// these controls.
const char* const kHiddenOnHelp[] = {"Button_TutorialStuff_TutorialNormal_PlayAudio",
                                     "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio",
                                     "Label_TutorialStuff_TutorialNormal_AutoPlayAudio"};

}  // namespace

float helpLabelHeight(HelpLabelHeight kind, float units, float scale) {
    // Single precision, multiplied from left to right.
    switch (kind) {
        // For 400 units at scale 1: 400 * 0.0625 = 25, times 18 is 450, plus 100 gives 550. The
        // studio's formula gives 500 for the same text.
        case HelpLabelHeight::Finance: return units * scale * 0.0625f * 18.0f + 100.0f;
        case HelpLabelHeight::Studio: return units * scale * 0.0625f * 16.0f + 100.0f;
        case HelpLabelHeight::Short: break;
    }
    // Short leaves the switch and ends here: 400 units at scale 1 give 400 / 20 * 15 + 50 = 350.
    // An empty text still gets the fixed 50.
    return units * scale / 20.0f * 15.0f + 50.0f;
}

const std::vector<HelpButtonEntry>& mainMenuHelpTable() {
    // Built once and kept for the whole run, since MainMenuHelp stores only the table's address.
    static const std::vector<HelpButtonEntry> table = [] {
        std::vector<HelpButtonEntry> rows;
        for (const HelpRow& row : kMainMenuHelpTexts) rows.push_back({row.button, row.word});
        return rows;
    }();
    return table;
}

void MainMenuHelp::setupHelpButtons(gui::Sheet& sheet, bool reportMissing) {
    sheet_ = &sheet;
    for (std::size_t i = 0; i < table_->size(); ++i) {
        const HelpButtonEntry& row = (*table_)[i];
        // The finder gets the row's index, not its name, so a screen that sets one must keep to
        // the table's order. It has to be set before this call to have an effect.
        gui::Widget* button = finder_ ? finder_(sheet, i) : sheet.findWidget(row.buttonName, reportMissing);
        if (button) {
            const std::string name = row.buttonName;
            // The handler holds this object's address, so the object must not be destroyed while
            // the sheet can still deliver clicks. The name is captured by value and belongs to the
            // handler.
            button->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                          [this, name](const gui::EventArgs&) { onHelpButtonClicked(name); });
        }
        // Recorded even when no button was found, so helpButtons_ mirrors the table row for row.
        // Rows are appended without clearing, so setup is meant to run once per object.
        helpButtons_.push_back(row);
    }
}

void MainMenuHelp::onHelpButtonClicked(const std::string& buttonName) {
    // No sheet is known until setup has run; a click before that does nothing.
    if (!sheet_) return;
    gui::Sheet& sheet = *sheet_;
    const bool studio = height_ == HelpLabelHeight::Studio;
    auto raiseWindow = [&] {
        if (gui::Window* window = sheet.getWindow("Window_TutorialNormal")) {
            window->show();
            window->bringToFront();
            window->center();
            // The window is the tutorial's too: a tour page's title must not head a help text.
            window->setTitleBarText(services_.word(2700), services_.fontName(1, 14, false), gui::ColourValue::White);
        }
    };
    if (studio) raiseWindow();
    const HelpButtonEntry* found = nullptr;
    for (const HelpButtonEntry& row : helpButtons_)
        if (row.buttonName == buttonName) {
            found = &row;
            break;
        }
    // The cast gives null both for a missing widget and for one that is not a TextUser; text and
    // height are then skipped, but the window is still raised.
    auto* label = dynamic_cast<gui::TextUser*>(sheet.findWidget("Label_TutorialStuff_TutorialNormalText"));
    if (label) {
        if (!found && !studio) {
            label->setText("failed");
        } else {
            // The studio's table is a map: a name it does not hold reads as id 0.
            const int id = found ? found->textId : 0;
            // The id may be negative here: CompositeHelp's word function turns it into the
            // composed text.
            label->setText(services_.word(id), services_.fontName(1, 12, false), gui::ColourValue::White);
            // Height from the shown text's length in UTF-16 units, in single precision.
            const std::string shown = label->getText();
            float units = 0;
            for (std::size_t i = 0; i < shown.size();) {
                unsigned char c = static_cast<unsigned char>(shown[i]);
                // The lead byte tells how many bytes the character takes. A four-byte character
                // counts as two units, a surrogate pair in UTF-16; shorter ones count as one. So
                // "é" is two bytes but one unit.
                std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                units += n == 4 ? 2 : 1;
                i += n;
            }
            label->setHeight(helpLabelHeight(height_, units, services_.guiScale()));
        }
    }
    if (!studio) raiseWindow();
    for (const char* name : kHiddenOnHelp)
        if (gui::Widget* w = sheet.findWidget(name)) w->hide();
    // Comes last, after the label has its new height, so that the text is shown from its top.
    if (gui::Window* window = sheet.getWindow("Window_TutorialNormal")) window->scrollPointIntoView({0, 0});
}

}  // namespace ui
