// The racing screen's rows: the typed-in boxes' fonts, the game menu, the tutorials menu and
// tutorial windows, the notepad, the hot-key lists, the upper panel, the three set-up panels
// with the series' facts and the filters, the side panel, the series lists' headings and the
// window titles, the budget locks; then the transparent tutorial window and the side panel's
// place.
#include <iterator>

#include "localization/ScreenTexts.h"

namespace ui {

namespace {

// Fixed refers to the size, not to the letter width: this is the normal font, type 1, at size 12
// with the font-size offset left out. The three rating headers of the set-up panels use it, so
// they ask for the same size whatever offset the player has set. The other size 12 rows differ
// from it only in that flag; the monospace font is type 2, which the hotKeys rows request
// themselves.
constexpr FontRequest kFixed = kFontFixed;

// Each pair is a key's word and its description's word, and the list shows the pairs in the order
// written here. The two numbers have no constant distance, 14000 goes with 14050 but 14034 with
// 14048, so a description can't be computed from its key. The pairs and their order equal
// kEveryScreenHotKeys in ScreenTexts.h, but this is a separate array: a change to one does not
// reach the other. The row made by hotKeys keeps only a pointer to the array and its length, so
// the array must outlive the row, which its static storage ensures.
const HotKeyLine kHotKeys[] = {{14000, 14050}, {14001, 14051}, {14002, 14052}, {14003, 14053}, {14004, 14054},
                               {14005, 14055}, {14006, 14056}, {14007, 14057}, {14008, 14058}, {14009, 14059},
                               {14034, 14048}, {14035, 14049}, {14010, 14060}, {14011, 14061}};
// The racing screen's own keys; 14021 is not one of them.
const HotKeyLine kRacingHotKeys[] = {{14012, 14121}, {14013, 14122}, {14014, 14123}, {14015, 14124}, {14016, 14125},
                                     {14017, 14126}, {14018, 14127}, {14019, 14128}, {14020, 14129}, {14022, 14130},
                                     {14023, 14131}, {14024, 14132}, {14025, 14133}, {14026, 14134}, {14027, 14135},
                                     {14028, 14136}, {14029, 14137}, {14030, 14138}};

// Targets are lookup names, so spellings such as Setuo and Pannel have to stay as the sheet has
// them; respelled only here, their rows would find no widget and be skipped. Words are shared
// widely: 1832 and 1833 label the budgets of all three set-up panels, and 2784 to 2786 serve both
// the team and the series focus, so rewording one shows in each place. The last nine rows hold the
// same targets and words as VT_BOTTOM_PANEL_TEXTS, written out, so a change to that macro does not
// reach this table.
const TextRow kRacingTexts[] = {
    defaultFont("TextBox_SaveGameAs", kFont14),
    defaultFont("TextBox_SidePanel_NotepadHead", kFontNormal),
    defaultFont("TextArea_SidePanel_NotepadBody", kFontNormal),
    defaultFont("TextBox_Setup_Funding_RaceTeamName_Name", kFontNormal),
    defaultFont("TextBox_Setup_Engine_RaceTeamName_Name", kFontNormal),
    defaultFont("TextBox_Setup_Cars_RaceTeamName_Name", kFontNormal),
    // Game menu.
    text("Button_GameMenu_Return", 40),
    text("Button_GameMenu_Save", 29),
    text("Button_GameMenu_Return_Menu", 82),
    text("Button_GameMenu_Exit", 41),
    layoutChoice("Button_GameMenu_SaveGUI", 13950, 13951),
    // Tutorials menu, tutorial windows, the hot-key headers and the reports button.
    text("Button_UpperPannel_Tutorials", 2700, kFont14),
    text("Button_Tutorial_Exit", 2701),
    text("Label_MenuTutorials_Manual", 2702),
    text("Button_Tutorial_Manual", 2702),
    text("Button_MenuTutorials_Chat", 9999),
    text("Button_MenuTutorials_Localization", 2706),
    composed("Button_Tutorial_Video", {W(44), Lit(" ("), W(69), Lit(")")}),
    text("Label_MenuTutorials1", 2717),
    text("Button_MenuTutorials_StartTutorial", 2703),
    text("Button_MenuTutorials_StopTutorial", 2704),
    text("Button_Tutorial_HotKeys", 13976),
    text("Button_UpperPanel_Reports", 1294),
    title("Window_MainTutorial_Start", 10028),
    text("Button_MainTutorial_Start_Yes", 67),
    text("Button_MainTutorial_Start_No", 68),
    text("Button_MainTutorial_Start_LeaveMeAlone", 8999),
    text("Button_TutorialStuff_TutorialNormalGo", 291, kFont14),
    text("Button_TutorialStuff_TutorialNormal_PlayAudio", 9994),
    text("Label_TutorialStuff_TutorialNormal_AutoPlayAudio", 9995),
    text("Label_HotKeys_Header", 13999, kFont14),
    text("Label_HotKeys_LocalHeader", 13993, kFont14),
    // Notepad.
    text("Button_SidePanel_Notepad", 353),
    text("Button_SidePanel_Notepad_Close", 2701),
    text("Button_SidePanel_Notepad_Delete", 174),
    text("Button_SidePanel_Notepad_Add", 29),
    text("Label_SidePanel_Notepad", 353),
    // Funding and engine supply.
    text("Button_Setup_Funding_Setup", 1774, kFont14),
    text("Button_Setup_Funding_Stop", 1775, kFont14),
    title("Win_Racing_Engine", 1209),
    text("Button_Racing_Engine_Selected", 33210),
    hotKeys("Label_HotKeys", kHotKeys),
    hotKeys("Label_HotKeys_Locals", kRacingHotKeys),
    // Upper panel.
    text("Button_UpperPanel_OpenMenu", 37),
    text("Button_UpperPanel_OpenOffice", 363),
    text("Button_UpperPanel_Setup", 1761),
    text("Button_UpperPanel_Results", 1762),
    text("Button_UpperPanel_View", 1763),
    text("Label_GameMenu_Header", 37, kFont20),
    // Set-up of engines, vehicles and funding, with the series' facts and the filters.
    text("Button_Setup_Engine_Setup", 1815, kFont14),
    text("Button_Setup_Engine_Stop", 1816, kFont14),
    text("Button_Setup_Cars_Setup", 1815, kFont14),
    text("Button_Setup_Cars_Stop", 1816, kFont14),
    text("Button_Racing_Car_Selected", 1311),
    composed("Label_Location", {W(2169), Lit(":")}),
    text("Label_RacingType", 1823),
    text("Label_ManuSupply", 1824),
    text("Label_CarType", 1825),
    text("Label_CCLimit", 1826),
    composed("Label_Pop", {W(3448), Lit(":")}),
    composed("Label_Fund", {W(1766), Lit(":")}),
    text("Label_Tracks", 1829),
    text("Label_AdjustRacingFunding_Numbers_Budget", 1832),
    text("Label_AdjustRacingFunding_Numbers_CurrentBudget", 1833),
    text("Label_AdjustRacingEngine_Numbers_Budget", 1832),
    text("Label_AdjustRacingEngine_Numbers_CurrentBudget", 1833),
    text("Button_Setup_Engine_SelectEngine", 1209),
    text("Label_Setup_Engine_EngineRatingHeader", 1839, kFixed),
    text("Label_AdjustRacingCars_Numbers_Budget", 1832),
    text("Label_AdjustRacingCars_Numbers_CurrentBudget", 1833),
    text("Button_Setup_Cars_SelectCar", 1311),
    composed("Label_Setup_Cars_SelectedCarHeader", {Formatted(1844, "")}),
    text("Label_Setup_Cars_CarRatingHeader", 1839, kFixed),
    text("Label_Setup_Funding_FundRatingHeader", 1839, kFixed),
    composed("Label_Setup_Engine_SelectedEngineHeader", {Formatted(1838, "")}),
    text("Label_Setup_Engine_RaceTeamName", 300),
    text("Label_Setup_Cars_RaceTeamName", 300),
    text("Label_Setup_Funding_RaceTeamName", 300),
    composed("Label_Setup_Filter_Location", {W(2169), Lit(":")}),
    text("Label_Setup_Filter_Funding", 1824),
    text("Label_Setup_Supply", 14819),
    text("Label_Setup_Involvement", 14818),
    composed("Label_Review_Filter_Location", {W(2169), Lit(":")}),
    text("Label_Review_Filter_Funding", 1824),
    text("Label_Review_Supply", 14819),
    text("Label_Review_Involvement", 14818),
    // Side panel.
    text("Button_SidePanel_Chat", 9999),
    text("Label_SidePanel_Research", 2140),
    text("Label_SidePanel_Contruction", 2141),
    text("Label_SidePanel_RecentActivity", 2142),
    // Series lists, window titles and save-as.
    text("Label_Results_SelectSeries", 1846),
    text("Label_Setuo_SelectSeries", 1846),
    text("Label_Review_SelectSeries", 1846),
    title("Window_HotKeys", 13976),
    title("Win_Racing_Car", 2665),
    text("Label_SaveGameAs", 2399),
    text("Button_SaveGameAs_Save", 29),
    text("Button_GameMenu_SaveAs", 2398),
    title("Window_SaveGameAs", 2398),
    title("Racing_Results", 2322),
    title("Win_CurrentRaces", 2323),
    title("Racing_Setup", 2324),
    // Team and series focus.
    text("Button_AdjustRacingEngine_TeamOverview", 2798, kFont14),
    text("Button_AdjustRacingCar_TeamOverview", 2798, kFont14),
    text("Button_AdjustRacingFunding_TeamOverview", 2798, kFont14),
    text("Button_AdjustRacingEngine_SeriesOverview", 2778, kFont14),
    text("Button_AdjustRacingCar_SeriesOverview", 2778, kFont14),
    text("Button_AdjustRacingFunding_SeriesOverview", 2778, kFont14),
    text("Label_TeamFocus_DriverQual", 2780, kFont14),
    text("Label_TeamFocus_DriverQual_ValueLabelSmall", 2781),
    text("Label_TeamFocus_DriverQual_ValueLabelLarge", 2782),
    text("Label_TeamFocus_TeamQual", 2783, kFont14),
    text("Label_TeamFocus_TeamQual_ValueLabelSmall", 2781),
    text("Label_TeamFocus_TeamQual_ValueLabelLarge", 2782),
    text("Label_TeamFocus_FocusQual", 2784, kFont14),
    text("Label_TeamFocus_FocusQual_ValueLabelSmall", 2785),
    text("Label_TeamFocus_FocusQual_ValueLabelLarge", 2786),
    text("Button_TeamFocus_Back", 38),
    text("Button_SeriesFocus_Back", 38),
    text("Label_SeriesFocus_TeamGrowFocus", 2796, kFont14),
    text("Label_SeriesFocus_TeamGrowFocus_ValueLabelSmall", 2792),
    text("Label_SeriesFocus_TeamGrowFocus_ValueLabelLarge", 2793),
    text("Label_SeriesFocus_TeamSizeFocus", 2776, kFont14),
    text("Label_SeriesFocus_TeamSizeFocus_ValueLabelSmall", 2794),
    text("Label_SeriesFocus_TeamSizeFocus_ValueLabelLarge", 2795),
    text("Label_SeriesFocus_FocusQual", 2784, kFont14),
    text("Label_SeriesFocus_FocusQual_ValueLabelSmall", 2785),
    text("Label_SeriesFocus_FocusQual_ValueLabelLarge", 2786),
    // The competitors window.
    title("Win_View_Competition", 2270),
    text("Label_ViewRaceTeam_Years", 2180),
    composed("Label_ViewRaceTeam_Wins", {W(2193), Lit(":")}),
    composed("Label_ViewRaceTeam_Funding", {W(1766), Lit(":")}),
    text("Label_ViewRaceTeam_XP", 2181),
    text("Label_ViewRaceTeam_EngineHeader", 2905, kFont14),
    composed("Label_ViewRaceTeam_EngineName", {W(337), Lit(":")}),
    composed("Label_ViewRaceTeam_EngineSizePower", {W(2473), Lit(":")}),
    composed("Label_ViewRaceTeam_EngineHP", {W(668), Lit(":")}),
    composed("Label_ViewRaceTeam_EngineWeight", {W(864), Lit(":")}),
    text("Label_ViewRaceTeam_VehicleHeader", 2910, kFont14),
    composed("Label_ViewRaceTeam_VehicleName", {W(337), Lit(":")}),
    text("Label_ViewRaceTeam_VehicleType", 2912),
    composed("Label_ViewRaceTeam_VehicleTopSpeed", {W(2940), Lit(":")}),
    composed("Label_ViewRaceTeam_VehicleAccell", {W(12548), Lit(":")}),
    composed("Label_ViewRaceTeam_VehicleWeight", {W(864), Lit(":")}),
    // Budget locks, the competitors and results buttons, the bottom panel.
    text("Label_AdjustRacingFundingLock", 2325),
    text("Label_AdjustRacingCarFundingLock", 2325),
    text("Label_AdjustRacingEngineFundingLock", 2325),
    text("Button_Racing_View_Competitors", 2270),
    text("Button_Racing_View_Results", 1763),
    text("Button_Racing_View_Champs", 1762),
    text("Label_ResultsForYear_NoChampions", 33205),
    text("Button_Results_SelectSeries_Graph", 33208),
    text("Button_CurrentResults_Graph", 33208),
    text("Button_Setuo_SelectSeries_Graph", 33209),
    text("Button_BottomPanel_Cash", 16999),
    text("Button_BottomPanel_Stocks", 17303),
    text("Button_BottomPanel_Debt", 17304),
    text("Button_BottomPanel_Bill", 17305),
    text("Button_BottomPanel_Money_Warning", 17306),
    text("Button_BottomPannel_Back_Cash", 2701),
    text("Button_BottomPannel_Back_Stock", 2701),
    text("Button_BottomPannel_Back_Debt", 2701),
    text("Button_BottomPannel_Back_Expense", 2701),
};

}  // namespace

// std::size takes the row count from the array type, so a row added to or removed from the table
// needs no other edit, and the call would not compile if the table became a bare pointer. The
// caller gets a view of pointer and count, not a copy; it may be kept and walked again at any
// time, since the table is constant and lives as long as the program.
TextRows racingTextRows() { return {kRacingTexts, std::size(kRacingTexts)}; }

// The rows decide which callbacks the context must hold. Here word and fontName are needed
// throughout, customLayout for Button_GameMenu_SaveGUI and padToWidth for the two hot-key lists;
// these are called without a check, so an empty one throws std::bad_function_call and leaves the
// remaining rows untreated. The table has no import tax or pump row and no piece for a region, a
// year, a power unit, the version or the mod's name, so those callbacks may stay empty until such
// a row is added.
void localizeRacingState(const TextContext& context, gui::Sheet& sheet) {
    // No state is kept between calls, so a second walk asks for the words and fonts again and sets
    // them anew. As an example, Label_Location is found in the sheet, gets word 2169 followed by a
    // colon, and is set in font type 1, size 12, in white. The text boxes at the head of the table
    // receive a default font only, so a walk does not overwrite what has been typed into them.
    applyTextRows(context, sheet, racingTextRows());
}

}  // namespace ui
