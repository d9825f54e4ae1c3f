/*
 * Supplies the data behind the office's help and leaves the behaviour to CompositeHelp. Each row
 * ties a button's name to a text id: a positive id is a single word, while a negative id points to
 * a recipe that joins a format word with pieces. The constructor hands both tables to the base
 * class, so a new button needs only a row, plus a recipe when its id is negative. The rows and
 * recipes stay constant after they are built.
 */
#include "help/OfficeHelp.h"

namespace ui {

namespace {

// Rows in the order of the set-up, grouped by the part of the office they explain. The
// Mega Manager's vehicle and city rows share their words with the world map's.
const HelpButtonEntry kOfficeHelpRows[] = {
    // Door and phone menus, the lobbyist, personnel.
    {"Button_DoorMenu_Research_Help", 16160},
    {"Button_DoorMenu_RaceTrack_Help", 16161},
    {"Button_DoorMenu_Showroom_Help", 16162},
    {"Button_PhoneMenu_HR_Help", 16163},
    {"Button_PhoneMenu_Government_Help", 16164},
    {"Button_PhoneMenu_Contracts_Help", 16165},
    {"Button_Lobbyist_Confirm_Help", 16166},
    {"Button_HR_Select_Job_Type_Help", 16167},
    {"Button_Calc_Fill_Help", 16168},
    {"Button_Calc_Wage_Help", 16169},
    {"Button_HR_EmployeeBenefits_Help", 16170},
    {"Button_HR_Emp_Help", 16171},
    // End of the month and memos.
    {"Button_EndTurn_Help", 16172},
    {"Button_EndTurn_ViewDYK_Help", 16173},
    {"Button_Memos_Help", 16174},
    // Mega Manager.
    {"Button_MM_MegaMenu_Help", 16175},
    {"Button_MM_District_Help", 16176},
    {"Button_MM_BaseCombos_Help", 16177},
    {"Button_MM_CarSelector_Filters_Help", 16178},
    {"Button_MM_CarSelector_SelectedVehicle_Help", 16036},
    {"Button_MM_CarSelector_Lines_Help", 16037},
    // Word 16038 is the world map's pattern with a placeholder; shown plain it would read
    // "{0}", so it is formatted with nothing as there.
    {"Button_MM_LinesHeader_Help", -16038},
    {"Button_MM_ProductionSpeedHeader_Help", 16039},
    {"Button_MM_Production_Amount_Help", 16040},
    {"Button_MM_FactorySelectedVehicle_Header_Help", 16041},
    {"Button_MM_BranchSelecterVehicle_AvailableHeader_Help", 16041},
    {"Button_MM_Buttons_Help", -16180},
    {"Button_MM_BranchSelected_VehicleName_Help", -16085},
    {"Button_MM_BranchSelected_OnlyUnitVal_Help", 16076},
    {"Button_MM_BranchSelected_TotalCost_Help", 16077},
    {"Button_BranchSelectedVehicle_Profit_Help", 16154},
    {"Button_MM_SellFor_SellPrice_Help", 16072},
    {"Button_MM_BranchSelected_CompetitionHeader_Help", -16074},
    {"Button_MM_ShippingDistance_Help", 16181},
    {"Button_MM_MarketingHeader_Help", 16182},
    {"Button_MM_MarketingValues_Help", 16183},
    {"Button_MM_Combo_Marketing_Help", 16184},
    {"Button_MM_Budget_Marketing_Help", 16185},
    // The Mega Manager's city information.
    {"Button_CityInfo_Population_Help", -16042},
    {"Button_CityInfo_PerCapita_Help", -16043},
    {"Button_CityInfo_Growth_Help", 16044},
    {"Button_CityInfo_Infrastructure_Help", 16045},
    {"Button_CityInfo_Manufacturing_Help", 16046},
    {"Button_CityInfo_ManufacturingGrowth_Help", 16047},
    {"Button_CityInfo_Resources_Help", 16048},
    {"Button_CityInfo_Fuel_Help", 16049},
    {"Button_CityInfo_Labor_Skill_Help", 16050},
    {"Button_CityInfo_Labor_Wage_Help", 16051},
    {"Button_CityInfo_Government_Help", 16052},
    {"Button_CityInfo_Tax_Help", 16053},
    // Company-wide actions; the first button's name has no "_Help".
    {"Button_MM_AC_Buttons", 16186},
    {"Button_MM_Calc_IdleRacing_Help", 16187},
    {"Button_MM_Calc_AdjustRacing_Help", 16188},
    {"Button_MM_Calc_ReplaceModel_Help", 16189},
    {"Button_MM_Calc_CarPrice_Help", 16190},
    {"Button_MM_Calc_StopSelling_Help", 16191},
    {"Button_MM_Calc_IdleBranches_Help", 16192},
    {"Button_MM_Calc_IdleFactories_Help", 16193},
    {"Button_MM_Calc_ReconditionEverything_Help", 16194},
    {"Button_MM_Calc_EndProduction_Help", 16195},
    {"Button_MM_Calc_AutoWageMargin_Help", 16196},
    {"Button_MM_Calc_WageAll_Help", 16197},
    {"Button_MM_Calc_Autos_Help", 16198},
    // Contracts.
    {"Button_MM_Contracts_AssingOverview_Help", 16199},
    {"Button_MM_Assign_CloneDistro_Help", 16201},
    {"Button_ContractRequest_CatigoryCombos_Help", 15461},
    {"Button_ContractRequest_ChangeSelected_Help", 15462},
    {"Button_ContractRequest_SubmitBid_Help", 15463},
    {"Button_MM_BranchSelected_Transport_Help", 15574},
    {"Button_Contract_Manage_OrderMore_Help", 16205},
    // Benefit negotiations and automatic production.
    {"Button_BenefitNegotiations_Header_Help", 16207},
    {"Button_BenefitNegotiations_Selected_Help", 16208},
    {"Button_BenefitNegotiations_PensionSelected_Help", 16209},
    {"Button_BenefitNegotiations_Agreement_Help", 16210},
    {"Button_BenefitNegotiations_SubmitFunds_Help", 16211},
    {"Button_FactoryAutoProduction_Header_Help", 16212},
    {"Button_FactoryAutoProduction_MarqueRestricted_Help", 16213},
    {"Button_FactoryAutoProduction_ModelRestriction_Help", 16214},
    // Game menu.
    {"Button_GameMenu_Apply_Help", 16230},
    {"Button_GameMenu_AutoSaveGUI_Help", 16229},
    {"Button_GameMenu_DisableHotkeys_Help", 16228},
    {"Button_GameMenu_ExitSave_Help", 16227},
    {"Button_GameMenu_LockOfficeToSpring_Help", 16226},
    {"Button_GameMenu_PurgeFiveYearOldReports_Help", 16225},
    {"Button_GameMenu_MusicPlayerSFXVolume_Help", 16224},
    {"Button_GameMenu_MusicPlayerVolume_Help", 16223},
    {"Button_GameMenu_PurgeData_Help", 16222},
    {"Button_GameMenu_AutoSave_Help", 16221},
    {"Button_GameMenu_Exit_Help", 16220},
    {"Button_GameMenu_Return_Menu_Help", 16219},
    {"Button_GameMenu_SaveGUI_Help", 16218},
    {"Button_GameMenu_SaveAs_Help", 16217},
    {"Button_GameMenu_Save_Help", 16216},
    {"Button_GameMenu_Return_Help", 16215},
};

// Each recipe gives the negative id used in the rows, the format word, and the pieces that fill it
// in order. For example, -16043 formats word 16043 with 20036 first and 20037 second, so swapping
// the pieces changes the sentence. The six ids here are exactly the negative ids in the rows
// above; adding another negative row calls for another recipe. Five of the recipes also stand in
// the world map's own table with the same pieces, and only -16180 belongs to the office alone, so
// a change to a shared text has to be made in both files.
const std::vector<CompositeText> kCompositeTexts = {
    {-16085, 16085, {20003, 20004, 20005, 20006, 20007, 20008, 20009}},
    {-16180, 16180, {20000, 20001, 20002}},
    {-16074, 16074, {20028, 20029, 20030, 20031}},
    {-16043, 16043, {20036, 20037}},
    {-16042, 16042, {20038}},
    {-16038, 16038, {}},
};

}  // namespace

// Gives the rows as a vector, the form the base class is handed, while the source stays a plain
// array that is easy to edit. The reference stays valid until the program's static objects are
// destroyed, so a caller may hold on to it.
const std::vector<HelpButtonEntry>& officeHelpTable() {
    // Built on the first call and not again. Taking both ends from the array means that a row
    // added above is picked up without a count to update.
    static const std::vector<HelpButtonEntry> table(std::begin(kOfficeHelpRows), std::end(kOfficeHelpRows));
    // Returns the shared vector itself, so asking for the table again copies nothing.
    return table;
}

// The services are taken by value and moved on into the base, so the parameter must not be read in
// this constructor afterwards. The final argument is false, where the world map's help passes
// true. The recipes are a namespace-level vector filled during start-up, so an OfficeHelp should
// be created after that, not from another file's static initialiser.
OfficeHelp::OfficeHelp(HelpServices services)
    : CompositeHelp(std::move(services), officeHelpTable(), kCompositeTexts, false) {}

}  // namespace ui
