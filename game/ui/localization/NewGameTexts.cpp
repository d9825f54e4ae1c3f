// The new-game screen's rows: top panel, game menu, city window, company creator,
// help menu, tutorial windows, zoom controls and map modes.
#include "localization/ScreenTexts.h"

namespace ui {

namespace {

// Rows are walked from top to bottom and looked up by exact target name, so a name must match the
// sheet letter for letter or its row is skipped. A composed row holds at most four pieces, and
// Button_Tutorial_Video uses all four: with word 44 reading A and word 69 reading B it shows A
// (B). Some words serve several rows, such as 37 on the menu button and on the menu's header, so
// rewording one changes each place that uses it.
const TextRow kNewGameTexts[] = {
    text("Label_TopPanel_Label", 36, kFont14),
    text("Button_Open_Game_MenuPanel", 37),
    text("Button_Return_Back", 38),
    title("Game_MenuPanel", 14055),
    text("Label_GameMenu_Header", 37, kFont20),
    text("Button_GameMenu_Return", 40),
    text("Button_GameMenu_Exit", 41),
    layoutChoice("Button_GameMenu_SaveGUI", 13950, 13951),
    text("Button_CityInfo_Select", 1208),
    title("Window_CityInfo", 428),
    title("Window_MainTutorial_Start", 10028),
    composed("Label_CityInfo_Population", {W(2275), Lit(":")}),
    composed("Label_CityInfo_PerCapita", {W(2277), Lit(":")}),
    text("Label_CityInfo_Growth", 431),
    composed("Label_CityInfo_Infrastructure", {W(14862), Lit(":")}),
    text("Label_CityInfo_Manufacturing", 433),
    composed("Label_CityInfo_ManufacturingGrowth", {W(2276), Lit(":")}),
    text("Label_CityInfo_Resources", 435),
    text("Label_CityInfo_Fuel", 436),
    text("Label_CityInfo_Labor_Skill", 437),
    text("Label_CityInfo_Labor_Wage", 438),
    text("Label_CityInfo_Government", 53),
    text("Label_CityInfo_Tax", 440),
    text("Label_PC_Header", 58, kFont16),
    text("Label_PC_PlayerName", 59),
    text("Label_PC_CompanysName", 60),
    text("Label_PC_LogoSelecter", 61),
    text("Label_PC_LogoImage", 62),
    text("Button_PCCreator_Starts", 13),
    text("Button_PCCreator_Back", 64),
    text("Label_Design_PC_AI_Label", 1402),
    text("Label_Design_PC_AI_About", 1403, kFontFixed),
    text("Button_UpperPannel_Tutorials", 2700, kFont14),
    text("Button_Tutorial_Exit", 2701),
    composed("Button_Tutorial_Video", {W(44), Lit(" ("), W(69), Lit(")")}),
    text("Label_MenuTutorials_Manual", 2702),
    text("Button_Tutorial_Manual", 2702),
    text("Button_MenuTutorials_Chat", 9999),
    text("Button_MenuTutorials_Localization", 2706),
    text("Label_MenuTutorials1", 2718),
    text("Button_MenuTutorials_StartTutorial", 2703),
    text("Button_MenuTutorials_StopTutorial", 2704),
    text("Button_TutorialStuff_TutorialNormalGo", 13),
    text("Button_TutorialStuff_TutorialNormal_PlayAudio", 9994),
    text("Label_TutorialStuff_TutorialNormal_AutoPlayAudio", 9995),
    text("Label_MainTutorial_Start", 10027),
    text("Button_MainTutorial_Start_Yes", 67),
    text("Button_MainTutorial_Start_No", 68),
    text("Label_ZoomMap_Header", 15),
    text("Label_ZoomCities_Header", 16),
    composed("Button_ZoomOut", {Lit("-")}),
    composed("Button_ZoomIn", {Lit("+")}),
    text("Button_MapPopulation", 2275),
    text("Button_MapManufacturingGrowth", 2276),
    text("Button_MapEconomics", 2277),
    text("Button_MapEconomicsGrowth", 2278),
    text("Button_MapManufacturing", 2284),
    text("Button_MapPopulationGrowth", 2279),
    text("Button_MapInfrastructure", 14862),
    text("Button_MapNormal", 502),
};

}  // namespace

// The division gives the row count only because kNewGameTexts is a true array here; on a pointer
// it would give a wrong number. The returned view owns nothing and stays valid because the table
// has static storage.
TextRows newGameTextRows() { return {kNewGameTexts, sizeof kNewGameTexts / sizeof kNewGameTexts[0]}; }

// The context must hold word and fontName, and also customLayout, because the
// Button_GameMenu_SaveGUI row calls it unchecked to choose between 13950 and 13951; an empty
// std::function would throw std::bad_function_call in mid-walk.
void localizeNewGameState(const TextContext& context, gui::Sheet& sheet) {
    applyTextRows(context, sheet, newGameTextRows());
}

}  // namespace ui
