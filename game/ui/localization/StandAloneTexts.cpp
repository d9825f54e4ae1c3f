// The stand-alone body designer's rows: the game menu, the accessories panel, the
// designer's main buttons, placing and mirroring, the window titles, the body mesh
// selector, the light and accessory controls, the paint types, the save and load
// windows, the zoom, the help menu and the vehicle type box.
#include "localization/ScreenTexts.h"

namespace ui {

namespace {

// The paint kinds and the vehicle type box are drawn on the light paper skin.
constexpr TextColour kDropDown = TextColour::Black;

const TextRow kStandAloneTexts[] = {
    // Game menu.
    text("Button_GameMenu_Return", 40),
    text("Button_GameMenu_Save", 29),
    text("Button_GameMenu_Return_Menu", 82),
    text("Button_GameMenu_Exit", 41),
    title("Game_MenuPanel", 14055),
    text("Label_GameMenu_Header", 37, kFont20),
    // Accessories panel.
    text("Label_Accessories_Header", 737),
    text("Label_Accessories_Mod_Header", 738),
    text("Button_Accessories_Finish", 739),
    text("Button_Accessories_Delete", 174),
    text("Button_Accessories_Clone", 741),
    text("Button_Accessories_Mirror", 1429),
    // The designer's main buttons.
    text("Button_BodyDesign_DesignBody", 743, kFont14),
    text("Button_BodyDesign_Accessories", 744, kFont14),
    text("Button_BodyDesign_Paint", 745, kFont14),
    text("Button_BodyDesign_Save", 29, kFont14),
    text("Button_BodyDesign_Load", 2607, kFont14),
    text("Button_BodyDesign_New", 2595, kFont14),
    // Placing accessories and mirroring them.
    text("Label_DragSelection_Header", 2861),
    text("Label_Radio_DragSelection_Drag", 2862),
    text("Label_Radio_DragSelection_Click", 2863),
    text("Label_CheckBox_AutoMirror", 2886),
    // Window titles.
    title("Win_Design_Car_Body", 914),
    title("Window_DeleteConfirm", 14784),
    title("Win_Design_Car_Body_MeshSelector", 820),
    // Body mesh selector and the way back to the main menu.
    text("Label_DesignBody_MeshSelector", 1216),
    text("Button_Car_DesignBody_MeshSelector_Select", 1208),
    text("Button_Car_DesignBody_MeshSelector_Modify", 1219),
    text("Button_Car_DesignBody_MeshSelector_Return", 2592),
    text("Button_BodyDesign_ReturnToMainMenu", 2592),
    // Light and accessory controls.
    text("Label_LightControls_Follow", 1423),
    text("Label_LightControls_Header", 1424),
    text("Label_AccessoryControls_Header", 1425),
    text("Label_AccessoryControls_LockZ", 1426),
    text("Label_AccessoryControls_LockX", 1427),
    text("Label_AccessoryControls_LockY", 1428),
    // Paint types.
    text("ListPaintingItem0", 1715, kFontNormal, kDropDown),
    text("ListPaintingItem1", 1716, kFontNormal, kDropDown),
    text("ListPaintingItem2", 1717, kFontNormal, kDropDown),
    text("ListPaintingItem3", 1718, kFontNormal, kDropDown),
    // Save and load windows, and the selector's load button.
    text("Label_SaveCar", 2613, kFontFixed),
    text("Label_DesignBody_SaveHeader", 2602, kFont16),
    text("Label_SaveCar_Warning", 2603),
    text("Label_DesignBody_LoadHeader", 2606, kFont16),
    text("Button_SaveCar", 29, kFont14),
    title("Win_Design_Car_Body_SaveCar", 2605),
    title("Win_Design_Car_Body_LoadCar", 2606),
    text("Button_LoadCar", 2607, kFont14),
    text("Button_DeleteCar", 174, kFont14),
    text("Button_DeleteConfirm_SavedCar", 174, kFont14),
    text("Button_CloseLoader", 2709, kFont14),
    text("Button_Car_DesignBody_MeshSelector_Load", 2606),
    // Zoom.
    text("Label_Zoom_Header", 12517),
    // Help menu.
    text("Button_UpperPannel_Tutorials", 2700, kFont14),
    text("Button_Tutorial_Exit", 2701),
    text("Label_MenuTutorials_Manual", 2702),
    text("Button_Tutorial_Manual", 2702),
    composed("Button_Tutorial_Video", {W(44), Lit(" ("), W(69), Lit(")")}),
    text("Button_MenuTutorials_Chat", 9999),
    text("Button_MenuTutorials_Localization", 2706),
    text("Label_MenuTutorials1", 2718),
    text("Button_MenuTutorials_StartTutorial", 2703),
    text("Button_MenuTutorials_StopTutorial", 2704),
    // Vehicle type box.
    text("Combo_DesignBody_Type", 2591, kFontNormal, kDropDown),
};

}  // namespace

TextRows standAloneTextRows() { return {kStandAloneTexts, sizeof kStandAloneTexts / sizeof kStandAloneTexts[0]}; }

void localizeStandAloneDesignerState(const TextContext& context, gui::Sheet& sheet) {
    applyTextRows(context, sheet, standAloneTextRows());
}

}  // namespace ui
