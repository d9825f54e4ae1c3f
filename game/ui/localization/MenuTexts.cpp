// The main menu's rows: main buttons, the new-game window with its options and
// sliders, the settings window, the about, load, delete, warning and settings-changed
// windows, the help menu and the tutorial windows.
#include "localization/ScreenTexts.h"

namespace ui {

namespace {

// A short name for the colour, used by the rows below that ask for black: the shadow items, the
// language selector, the video tutorial popup and the restyled list items. In a text row the
// colour comes after the font, so a row that wants black has to name a font too, even if it is
// kFontNormal. A restyle row carries no text id and takes the colour straight after the widget's
// name. Rows that leave the colour out rely on the default of the helper that makes them, so
// changing this constant does not touch them.
constexpr TextColour kBlack = TextColour::Black;

// One row for each widget, found by name, so a name here must match the sheet's spelling exactly,
// odd spellings such as Label_Settings_MapSenitivity included. Text ids may repeat: 2 serves the
// main load button, the load window's title and the button inside that window, so rewording it
// changes all three. In the same way 3385 and 3386 label the two ends of each slider that has such
// labels. A composed row lists its parts in order, as the version label does with the version, "
// -- Mod: " and the mod's name; the spaces belong to the literal and have to be kept there.
const TextRow kMenuTexts[] = {
    // Custom start year.
    composed("Label_YearCustom", {Lit("2020")}),
    // Advanced new-game options: labels and headers.
    text("Label_ReportsMakeAReport_Advance_DisablePlayerRacingContract", 13826),
    text("Label_ReportsMakeAReport_Advance_StartingMoney", 3364),
    text("Label_ReportsMakeAReport_Advance_Loan", 3365),
    text("Label_ReportsMakeAReport_Advance_NoEcon", 3366),
    text("Label_ReportsMakeAReport_Advance_NoWar", 3367),
    text("Label_ReportsMakeAReport_Advance_NoFactories", 3368),
    text("Label_ReportsMakeAReport_Advance_CanBeFired", 2222),
    text("Label_ReportsMakeAReport_Advance_Benefits", 3305),
    text("Label_ReportsMakeAReport_Advance_DisableMarketing", 3306),
    text("Label_ReportsMakeAReport_Advance_DisableTechYears", 3307),
    text("Label_ReportsMakeAReport_Advance_EnableAllVehicleModels", 3308),
    text("Label_ReportsMakeAReport_Advance_EnableMonopolyLawsuits", 3380),
    text("Label_ReportsMakeAReport_Advance_EnableBranchLimit", 3309),
    text("Label_ReportsMakeAReport_Advance_EnableDynamicBranchCosts", 3382),
    text("Label_Difficulty_Win_AboutHeader", 224),
    text("Label_SaveName_AdvanceSettingsHeader", 225),
    text("Label_ReportsMakeAReport_Advance_CantLose", 3304),
    text("Label_ReportsMakeAReport_Advance_ComponentsInflation", 3373),
    text("Label_ReportsMakeAReport_Advance_EstablishAI", 3387),
    text("Label_ReportsMakeAReport_Advance_RandomHistory", 3388),
    text("Label_ReportsMakeAReport_Advance_ImportTax", 3391),
    text("Label_ReportsMakeAReport_Advance_DisableStaticVehiclePop", 3300),
    text("Label_ReportsMakeAReport_Advance_RandomVehiclePop", 3301),
    text("Label_ReportsMakeAReport_Advance_DynamicWages", 3302),
    text("Label_ReportsMakeAReport_Advance_AcquisitionCoolDown", 3303),
    // Advanced new-game sliders.
    text("Label_Advance_PurchasingPopulation", 3369),
    text("Label_Advance_PurchasingPopulation_Less", 3385),
    text("Label_Advance_PurchasingPopulation_More", 3386),
    text("Label_Advance_CustomerFluctuation_Less", 3385),
    text("Label_Advance_CustomerFluctuation_More", 3386),
    text("Label_Advance_ResearchGap_Less", 3385),
    text("Label_Advance_ResearchGap_More", 3386),
    text("Label_Advance_Skills_ALL_SKILLS", 10868),
    text("Label_Advance_ContractUnitsRevenues", 3372),
    text("Label_Advance_ContractUnitsRevenues_Less", 3385),
    text("Label_Advance_ContractUnitsRevenues_More", 3386),
    text("Label_Advance_PopMoney", 3389),
    text("Label_Advance_PopMoney_Less", 3385),
    text("Label_Advance_PopMoney_More", 3386),
    text("Label_Advance_AIProduction", 3390),
    text("Label_Advance_AIProduction_Less", 3385),
    text("Label_Advance_AIProduction_More", 3386),
    text("Label_Advance_AIStartingFunds", 3446),
    text("Label_Advance_AIStartingFunds_Less", 3385),
    text("Label_Advance_AIStartingFunds_More", 3386),
    // Settings window: unit headings.
    text("Label_Settings_Units_Fuel", 681),
    text("Label_Settings_Units_Power", 674),
    text("Label_Settings_Units_Force", 675),
    text("Label_Settings_Units_Weight", 682),
    text("Label_Settings_Units_Distance", 677),
    text("Label_Settings_Units_BigVolume", 678),
    text("Label_Settings_Units_SmallVolume", 679),
    text("Label_Settings_Units_Speed", 680),
    // Settings window: shadow quality items.
    text("List_Shadow_None", 585, kFontNormal, kBlack),
    text("List_Shadow_VeryLow", 1867, kFontNormal, kBlack),
    text("List_Shadow_Low", 503, kFontNormal, kBlack),
    text("List_Shadow_Medium", 14842, kFontNormal, kBlack),
    text("List_Shadow_High", 501, kFontNormal, kBlack),
    // Version.
    composed("Label_Version", {VersionText(), Lit(" -- Mod: "), ActiveModName()}),
    // Help menu.
    text("Button_UpperPannel_Tutorials", 2700, kFont14),
    text("Button_Tutorial_Exit", 2701),
    text("Label_MenuTutorials_Manual", 2702),
    composed("Button_Tutorial_Video", {W(44), Lit(" ("), W(69), Lit(")")}),
    text("Button_Tutorial_Manual", 2702),
    text("Button_MenuTutorials_Chat", 9999),
    text("Button_MenuTutorials_Localization", 2706),
    text("Label_MenuTutorials1", 2705),
    text("Button_MenuTutorials_StartTutorial", 2703),
    text("Button_MenuTutorials_StopTutorial", 2704),
    text("Label_VideoTutorialPopup", 71, kFont14, kBlack),
    // Settings window: font size.
    composed("Label_Settings_FontSize", {HalfFontOffsetIn(3409)}),
    // Tutorial window controls.
    text("Button_TutorialStuff_TutorialNormalGo", 13),
    text("Button_TutorialStuff_TutorialNormal_PlayAudio", 9994),
    text("Label_TutorialStuff_TutorialNormal_AutoPlayAudio", 9995),
    // Tutorial offer.
    text("Label_MainTutorial_Start", 10027),
    text("Button_MainTutorial_Start_Yes", 67),
    text("Button_MainTutorial_Start_No", 68),
    // Language window at first start.
    text("Button_First_Language_Save", 29),
    // Main buttons.
    text("Button_NewGame", 1),
    text("Button_LoadGame", 2),
    text("Button_StandAlone", 2590),
    text("Button_Settings", 3),
    text("Button_About", 4),
    text("Button_Exit", 5),
    // Window titles.
    title("Window_MainTutorial_Start", 10028),
    title("Window_DeleteConfirm", 374),
    title("Window_Warning", 373),
    title("Window_NewGame", 6),
    // New-game window.
    text("Label_SaveName_Win_NewGame", 7),
    text("Label_Year_Win_NewGame", 8),
    text("Label_Difficulty_Win_NewGame", 9),
    text("Label_History_Difficulty_Easy_NewGame", 10),
    text("Label_Difficulty_Normal_Win_NewGame", 11),
    text("Label_Difficulty_Hard_Win_NewGame", 12),
    text("Label_Difficulty_Nightmare_Win_NewGame", 290),
    text("Button_Next_NewGame", 13, kFont14),
    text("Button_NewGameMaps", 222),
    text("Button_NewGameAdvance", 223),
    text("Button_NewGameAdvanceTwo", 226),
    text("Button_NewGameAdvanceSkills", 239),
    text("Label_MapSelector_Header", 10884),
    // Settings window: video.
    title("Window_Settings", 24),
    text("Label_RenderSelectorLabel", 25),
    text("Label_Resolution", 26),
    text("Label_DX_Resolution", 26),
    text("Label_Anti_Aliasing", 27),
    text("Label_DX_Anti_Aliasing", 27),
    text("Label_Full_Screen", 28),
    text("Label_DX_Full_Screen", 28),
    text("Label_Settings_DX_Borderless", 14817),
    text("Button_Save_VideoSettings", 29),
    text("Label_Full_ScreenOSX", 141),
    text("Label_RequiresRestartWarning", 34),
    text("Label_Settings_Language_FontNote", 39, kFont16),
    // Settings-changed window.
    title("Window_SettingsChanged", 30),
    text("Label_Window_SettingsChanged", 31),
    // About window.
    title("Window_About", 4),
    text("Label_Window_About_About", 33),
    // Load-game window and delete confirmation.
    title("Window_LoadGame", 2),
    text("Button_LoadGame_LoadGameButton", 2),
    text("Button_LoadGame_DeleteGameButton", 174),
    text("Button_DeleteConfirm_Delete", 174),
    // Settings window: render-system and full-screen items keep their sheet texts.
    restyle("List_OpenGL", kBlack),
    restyle("List_DX9", kBlack),
    restyle("List_FS_Yes", kBlack),
    restyle("List_FS_No", kBlack),
    restyle("List_DX_FS_Yes", kBlack),
    restyle("List_DX_FS_No", kBlack),
    // Settings window: sound, language, graphics and input.
    text("Label_Settings_MusicPlayer_Volume", 334),
    text("Label_Settings_MusicPlayer_SFXVolume", 10908),
    text("Label_Settings_MusicPlayer_Language", 1390),
    text("Combo_Language_Selector", 1390, kFontNormal, kBlack),
    text("Label_Settings_Shadow", 443),
    text("Label_Settings_Shaders", 452),
    text("Label_Settings_Compositor", 453),
    text("Label_Settings_LDTextures", 455),
    text("Label_Settings_AutoSaveGUI", 32),
    text("Label_Settings_DynamicReportSize", 458),
    text("Label_Settings_MapSenitivity", 459),
    text("Label_Settings_MouseSenitivity", 460),
    text("Label_Settings_HardwareMouse", 451),
};

}  // namespace

// Pairs the table with its number of rows, the size of the whole array divided by the size of one
// row, so rows can be added or removed without a count to maintain. This works only because
// kMenuTexts is a real array visible here; with a pointer in its place the division would still
// compile and give a wrong count. The table has static storage, so the result may be kept after
// the call, and making it again is cheap. It is also the way for code outside this file to reach
// the rows, as the table itself is hidden in the unnamed namespace.
TextRows menuTextRows() { return {kMenuTexts, sizeof kMenuTexts / sizeof kMenuTexts[0]}; }

// Writes the menu's rows onto the given sheet by passing them to the shared applyTextRows, with
// the context as the source for what depends on it. It takes its rows from menuTextRows, so what
// is applied here and what other callers are given cannot drift apart. Nothing is remembered
// between calls: the sheet and the context come in as arguments, and a second call goes through
// the full table again. A new menu text therefore needs just a row in the table and no change
// here, whereas a text set on one of these widgets by other code may be replaced by a later call.
void localizeMenuState(const TextContext& context, gui::Sheet& sheet) { applyTextRows(context, sheet, menuTextRows()); }

}  // namespace ui
