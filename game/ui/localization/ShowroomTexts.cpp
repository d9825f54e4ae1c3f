// The showroom's rows: the upper panel and the side panels' close buttons, the tutorial
// windows, the history panel, the game menu and save-as window, the tutorials menu and the
// hot-key window, the comparison's and the catalogue's caption columns, the side panel with
// its notepad, and the vehicle information panel.
#include <iterator>

#include "localization/ScreenTexts.h"

namespace ui {

namespace {

const HotKeyLine kGameHotKeys[] = {{14000, 14050}, {14001, 14051}, {14002, 14052}, {14003, 14053}, {14004, 14054},
                                   {14005, 14055}, {14006, 14056}, {14007, 14057}, {14008, 14058}, {14009, 14059},
                                   {14035, 14049}, {14010, 14060}, {14011, 14061}};

// The magazine caption column; the comparison and the catalogue carry the same captions,
// the catalogue's named with "MarqCatalog_" after "Label_Mag_".
#define VT_MAG_CAPTIONS(P)                                                                                    \
    composed("Label_Mag_" P "PerformanceSide", {W(668), Lit(":")}),                                          \
        composed("Label_Mag_" P "DrivabilitySide", {W(669), Lit(":")}),                                      \
        composed("Label_Mag_" P "LuxurySide", {W(2422), Lit(":")}),                                          \
        composed("Label_Mag_" P "SafetySide", {W(619), Lit(" ")}), text("Label_Mag_" P "FuelSide", 620),     \
        composed("Label_Mag_" P "PowerSide", {W(673), Lit(":")}), text("Label_Mag_" P "CargoSide", 2032),    \
        text("Label_Mag_" P "QualitySide", 623), composed("Label_Mag_" P "DependabilitySide", {W(676), Lit(":")}), \
        composed("Label_Mag_" P "OverallSide", {W(667), Lit(":")}), text("Label_Mag_" P "HorsePowerSide", 2352), \
        composed("Label_Mag_" P "FuelMilageSide", {W(12562), Lit(":")}),                                     \
        composed("Label_Mag_" P "TopSpeedSide", {W(2940), Lit(":")}),                                        \
        text("Label_Mag_" P "Accelleration060Side", 2355), text("Label_Mag_" P "Accelleration0100Side", 2329), \
        composed("Label_Mag_" P "UnitCostSide", {W(12588), Lit(":")}), text("Label_Mag_" P "EngineSide", 598), \
        composed("Label_Mag_" P "DisplacementSide", {W(873), Lit(":")}),                                     \
        text("Label_Mag_" P "BoreStrokeSide", 2359), text("Label_Mag_" P "TorqueSide", 2360),                \
        text("Label_Mag_" P "TransmissionSide", 599), text("Label_Mag_" P "FrameSide", 1492),                \
        text("Label_Mag_" P "DrivetrainSide", 1493), composed("Label_Mag_" P "FrontSusSide", {W(1443), Lit(": ")}), \
        composed("Label_Mag_" P "RearSusSide", {W(1444), Lit(": ")}), text("Label_Mag_" P "SizeSide", 521),  \
        text("Label_Mag_" P "WeightHpRatioSide", 468), text("Label_Mag_" P "CargoVolSide", 2328),            \
        text("Label_Mag_" P "DeaccellerationSide", 607), composed("Label_Mag_" P "ModelSide", {W(337), Lit(": ")})

// The headings of the same panels.
#define VT_MAG_HEADERS(P)                                                                                     \
    text("Label_Mag_" P "EngineHeaderSide", 3563), text("Label_Mag_" P "ChassisAndGearboxHeadSide", 3564),     \
        text("Label_Mag_" P "WeightFuelCargoSpecsHeaderSide", 3565),                                         \
        text("Label_Mag_" P "PerformanceSpecHeaderSide", 3566), text("Label_Mag_" P "RatingsHeaderSide", 3567)

const TextRow kShowroomTexts[] = {
    // Upper panel, the side panels' close buttons, the history panel's two forms.
    text("Button_UpperPanel_ModelCompare", 10919),
    text("Button_UpperPanel_MarqueCatalog", 3572),
    text("Button_UpperPanel_Components", 14979),
    text("Button_UpperPanel_ListCars", 2238),
    text("Button_UpperPanel_ReturnOffice", 363),
    text("Button_UpperPanel_OpenMenu", 37),
    text("Button_Close_VehiclePanel", 2701, kFont14),
    text("Button_Close_ViewCarInfo", 2701, kFont14),
    text("Button_Close_HIstoryPanel", 2701, kFont14),
    text("Button_MonthlyHIstory", 2244, kFont14),
    text("Button_YearlyHIstory", 2245, kFont14),
    // Tutorial start and step windows.
    title("Window_MainTutorial_Start", 10028),
    text("Button_MainTutorial_Start_Yes", 67),
    text("Button_MainTutorial_Start_No", 68),
    text("Button_MainTutorial_Start_LeaveMeAlone", 8999),
    text("Button_TutorialStuff_TutorialNormalGo", 13),
    text("Button_TutorialStuff_TutorialNormal_PlayAudio", 9994),
    text("Label_TutorialStuff_TutorialNormal_AutoPlayAudio", 9995),
    // Timeline, the two panel switches, the hot-key title and the history captions.
    text("Button_UpperPanel_Timeline", 10909, kFont14),
    text("Label_View_Specs", 2239),
    text("Label_View_SalesHistory", 2240),
    title("Window_HotKeys", 13976),
    text("Label_History_Rank", 2251),
    text("Label_History_TotalSales", 2248),
    // Game menu and save-as.
    text("Button_GameMenu_Return", 40),
    text("Button_GameMenu_Save", 29),
    text("Button_GameMenu_Return_Menu", 82),
    text("Button_GameMenu_Exit", 41),
    title("Game_MenuPanel", 14055),
    text("Label_GameMenu_Header", 37, kFont20),
    text("Label_SaveGameAs", 2399),
    text("Button_GameMenu_SaveAs", 2398),
    title("Window_SaveGameAs", 2398),
    text("Button_SaveGameAs_Save", 29),
    // Tutorials menu and the hot-key window's headers.
    text("Button_UpperPannel_Tutorials", 2700),
    text("Button_Tutorial_Exit", 2701),
    text("Label_MenuTutorials_Manual", 2702),
    text("Button_Tutorial_HotKeys", 13976),
    text("Label_MenuTutorials1", 2717),
    text("Button_MenuTutorials_StartTutorial", 2703),
    text("Button_MenuTutorials_StopTutorial", 2704),
    text("Label_HotKeys_Header", 13999, kFont14),
    text("Label_HotKeys_LocalHeader", 13994, kFont14),
    composed("Button_Tutorial_Video", {W(44), Lit(" ("), W(69), Lit(")")}),
    text("Button_Tutorial_Manual", 2702),
    text("Button_MenuTutorials_Chat", 9999),
    text("Button_MenuTutorials_Localization", 2706),
    // The comparison's captions, the choosers and the catalogue's captions.
    VT_MAG_CAPTIONS(""),
    text("Label_Mag_UnitTypeSide", 646),
    VT_MAG_HEADERS(""),
    text("Label_SelectLeft", 10918),
    text("Label_SelectRight", 10917),
    text("Label_Catalog", 1311),
    text("Label_Mag_MarqCatalog_UnitTypeSide", 646),
    VT_MAG_CAPTIONS("MarqCatalog_"),
    VT_MAG_HEADERS("MarqCatalog_"),
    // Notepad.
    text("Button_SidePanel_Notepad", 353),
    text("Button_SidePanel_Notepad_Close", 2701),
    text("Button_SidePanel_Notepad_Delete", 174),
    text("Button_SidePanel_Notepad_Add", 29),
    text("Label_SidePanel_Notepad", 353),
    // Reports and the hot-key lists (the showroom has no keys of its own).
    text("Button_UpperPanel_Reports", 1294),
    hotKeys("Label_HotKeys", kGameHotKeys),
    noHotKeys("Label_HotKeys_Locals"),
    // Beyond the screen's own words: the bottom panel's finance strips and their back
    // buttons, which the sheet holds as well, and the notepad's title bar, which would
    // otherwise stand empty.
    VT_BOTTOM_PANEL_TEXTS,
    title("SidePanelNotes", 353),
    // Side panel.
    text("Button_SidePanel_Chat", 9999),
    text("Label_SidePanel_Research", 2140),
    text("Label_SidePanel_Contruction", 2141),
    text("Label_SidePanel_RecentActivity", 2142),
    // Vehicle information panel.
    text("Label_ViewCarInfo_Dimension", 591, kFont14),
    composed("Label_ViewCarInfo_Length", {W(876), Lit(":")}),
    composed("Label_ViewCarInfo_Width", {W(877), Lit(":")}),
    composed("Label_ViewCarInfo_Height", {W(2867), Lit(":")}),
    composed("Label_ViewCarInfo_Weight", {W(864), Lit(":")}),
    text("Label_ViewCarInfo_Cargo", 596),
    composed("Label_ViewCarInfo_Specs", {W(12551), Lit(":")}, kFont14),
    text("Label_ViewCarInfo_Engine", 598),
    text("Label_ViewCarInfo_Tranny", 599),
    composed("Label_ViewCarInfo_HP", {W(673), Lit(":")}),
    composed("Label_ViewCarInfo_Torque", {W(1265), Lit(":")}),
    composed("Label_ViewCarInfo_Fuel", {W(848), Lit(":")}),
    composed("Label_ViewCarInfo_Performance", {W(668), Lit(":")}, kFont14),
    composed("Label_ViewCarInfo_TopSpeed", {W(2940), Lit(":")}),
    composed("Label_ViewCarInfo_Accel", {W(12548), Lit(":")}),
    text("Label_ViewCarInfo_Tow", 606),
    text("Label_ViewCarInfo_Breaking", 607),
    text("Label_ViewCarInfo_Roadhold", 608),
    // Save-as warning.
    text("Label_SaveGameAs_NameExists", 17134),
};

#undef VT_MAG_CAPTIONS
#undef VT_MAG_HEADERS

}  // namespace

TextRows showroomTextRows() { return {kShowroomTexts, std::size(kShowroomTexts)}; }

void localizeShowroomState(const TextContext& context, gui::Sheet& sheet) {
    applyTextRows(context, sheet, showroomTextRows());
}

}  // namespace ui
