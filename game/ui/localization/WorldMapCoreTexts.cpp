// The world map core's rows: the wars and company map modes, the competition window and
// the branch's competition list, and the window tutorials' offer and step windows.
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
    text("Label_BS_BranchSelected_Competition", 30803),
    composed("Button_BranchSelected_Competition_PageLeft", {Lit("<")}),
    composed("Button_BranchSelected_Competition_PageRight", {Lit(">")}),
    text("Button_MainTutorial_Start_Yes", 67),
    text("Button_MainTutorial_Start_No", 68),
    text("Button_MainTutorial_Start_LeaveMeAlone", 8999),
    text("Button_TutorialStuff_TutorialNormalGo", 13),
    text("Button_TutorialStuff_TutorialNormal_PlayAudio", 9994),
    text("Label_TutorialStuff_TutorialNormal_AutoPlayAudio", 9995),
};

}  // namespace

TextRows worldMapCoreTextRows() {
    return {kWorldMapCoreTexts, sizeof kWorldMapCoreTexts / sizeof kWorldMapCoreTexts[0]};
}

}  // namespace ui
