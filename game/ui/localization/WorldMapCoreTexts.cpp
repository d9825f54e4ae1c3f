// The world map core's rows: the wars and company map modes, the competition window and
// the branch's competition list, the window tutorials' offer and step windows, the help
// menu, the notepad, the bottom panel's strips and the clone choice of a new branch.
#include "localization/ScreenTexts.h"

namespace ui {

namespace {

const TextRow kWorldMapCoreTexts[] = {
    text("Button_UpperPanel_Reports", 1294),
    text("Button_MapWars", 2274),
    text("Button_MapAI", 30800),
    title("Window_ViewComp", 2270),
    text("Label_ViewComp_VehicleTypes", 2268),
    composed("Button_ViewComp_VehicleList_PageLeft", {Lit("<")}),
    composed("Button_ViewComp_VehicleList_PageRight", {Lit(">")}),
    title("Window_ViewComp_District", 2270),
    composed("Button_ViewComp_VehicleList_District_PageLeft", {Lit("<")}),
    composed("Button_ViewComp_VehicleList_District_PageRight", {Lit(">")}),
    text("Button_DistrictSelection_Competition", 27170),
    text("Label_BS_BranchSelected_CompetitionHeader", 30803),
    composed("Button_BranchSelected_Competition_PageLeft", {Lit("<")}),
    composed("Button_BranchSelected_Competition_PageRight", {Lit(">")}),
    text("Label_BS_BranchSelected_CompetitionHeader_District", 32600),
    composed("Button_BranchSelected_Competition_District_PageLeft", {Lit("<")}),
    composed("Button_BranchSelected_Competition_District_PageRight", {Lit(">")}),
    text("Button_MainTutorial_Start_Yes", 67),
    text("Button_MainTutorial_Start_No", 68),
    text("Button_MainTutorial_Start_LeaveMeAlone", 8999),
    text("Button_TutorialStuff_TutorialNormalGo", 13),
    text("Button_TutorialStuff_TutorialNormal_PlayAudio", 9994),
    text("Label_TutorialStuff_TutorialNormal_AutoPlayAudio", 9995),
    // The help menu and its hot keys.
    text("Button_UpperPannel_Tutorials", 2700),
    text("Label_MenuTutorials1", 2705),
    text("Button_MenuTutorials_StartTutorial", 2703),
    text("Button_MenuTutorials_StopTutorial", 2704),
    // The menu is too narrow for the office's "(opens in the browser window)".
    text("Button_Tutorial_Video", 44),
    text("Label_MenuTutorials_Manual", 2702),
    text("Button_Tutorial_Manual", 2702),
    text("Button_Tutorial_HotKeys", 13976),
    text("Button_MenuTutorials_Chat", 9999),
    text("Button_MenuTutorials_Localization", 2706),
    text("Button_Tutorial_Exit", 2701),
    title("Window_HotKeys", 13976),
    text("Label_HotKeys_Header", 13999, kFont14),
    text("Label_HotKeys_LocalHeader", 31318, kFont14),
    // Notepad.
    text("Button_SidePanel_Notepad", 353),
    title("SidePanelNotes", 353),
    text("Label_SidePanel_Notepad", 353),
    text("Button_SidePanel_Notepad_Add", 29),
    text("Button_SidePanel_Notepad_Delete", 174),
    text("Button_SidePanel_Notepad_Close", 2701),
    // The bottom panel's detail strips.
    text("Button_BottomPanel_Cash", 16999),
    text("Button_BottomPanel_Stocks", 17303),
    text("Button_BottomPanel_Debt", 17304),
    text("Button_BottomPanel_Bill", 17305),
    text("Button_BottomPanel_Money_Warning", 17306),
    text("Button_BottomPannel_Back_Cash", 2701),
    text("Button_BottomPannel_Back_Stock", 2701),
    text("Button_BottomPannel_Back_Debt", 2701),
    text("Button_BottomPannel_Back_Expense", 2701),
    // The clone choice of a new branch.
    text("Label_BuildBranch_CloneBranch", 31321),
};

}  // namespace

TextRows worldMapCoreTextRows() {
    return {kWorldMapCoreTexts, sizeof kWorldMapCoreTexts / sizeof kWorldMapCoreTexts[0]};
}

}  // namespace ui
