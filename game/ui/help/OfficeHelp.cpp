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
    {"Button_Lobbyist_Confirm_Help", 31144},
    {"Button_HR_Select_Job_Type_Help", 31145},
    {"Button_Calc_Fill_Help", 16168},
    {"Button_Calc_Wage_Help", 16169},
    {"Button_HR_EmployeeBenefits_Help", 31146},
    {"Button_HR_Emp_Help", 31147},
    // End of the month and memos.
    {"Button_EndTurn_Help", 16172},
    {"Button_EndTurn_ViewDYK_Help", 16173},
    {"Button_Memos_Help", 16174},
    // Mega Manager.
    {"Button_MM_MegaMenu_Help", 31148},
    {"Button_MM_District_Help", 31149},
    {"Button_MM_BaseCombos_Help", 31150},
    {"Button_MM_CarSelector_Filters_Help", 31151},
    {"Button_MM_CarSelector_SelectedVehicle_Help", 31152},
    {"Button_MM_CarSelector_Lines_Help", 31153},
    {"Button_MM_LinesHeader_Help", 31154},
    {"Button_MM_ProductionSpeedHeader_Help", 31155},
    {"Button_MM_Production_Amount_Help", 31156},
    {"Button_MM_FactorySelectedVehicle_Header_Help", 31157},
    {"Button_MM_BranchSelecterVehicle_AvailableHeader_Help", 31157},
    {"Button_MM_Buttons_Help", -16180},
    {"Button_MM_BranchSelected_VehicleName_Help", -16085},
    {"Button_MM_BranchSelected_OnlyUnitVal_Help", 31170},
    {"Button_MM_BranchSelected_TotalCost_Help", 31171},
    {"Button_BranchSelectedVehicle_Profit_Help", 31172},
    {"Button_MM_SellFor_SellPrice_Help", 31173},
    {"Button_MM_BranchSelected_CompetitionHeader_Help", -16074},
    {"Button_MM_ShippingDistance_Help", 31175},
    {"Button_MM_MarketingHeader_Help", 31176},
    {"Button_MM_MarketingValues_Help", 31177},
    {"Button_MM_Combo_Marketing_Help", 31178},
    {"Button_MM_Budget_Marketing_Help", 31179},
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
    {"Button_MM_Calc_IdleRacing_Help", 31180},
    {"Button_MM_Calc_AdjustRacing_Help", 31181},
    {"Button_MM_Calc_ReplaceModel_Help", 31182},
    {"Button_MM_Calc_CarPrice_Help", 31183},
    {"Button_MM_Calc_StopSelling_Help", 31184},
    {"Button_MM_Calc_IdleBranches_Help", 31185},
    {"Button_MM_Calc_IdleFactories_Help", 31186},
    {"Button_MM_Calc_ReconditionEverything_Help", 31187},
    {"Button_MM_Calc_EndProduction_Help", 31188},
    {"Button_MM_Calc_AutoWageMargin_Help", 31189},
    {"Button_MM_Calc_WageAll_Help", 31190},
    {"Button_MM_Calc_Autos_Help", 16198},
    // Contracts.
    {"Button_MM_Contracts_AssingOverview_Help", 31191},
    {"Button_MM_Assign_CloneDistro_Help", 31192},
    {"Button_ContractRequest_CatigoryCombos_Help", 31193},
    {"Button_ContractRequest_ChangeSelected_Help", 31194},
    {"Button_ContractRequest_SubmitBid_Help", 31195},
    {"Button_MM_BranchSelected_Transport_Help", 31196},
    {"Button_Contract_Manage_OrderMore_Help", 31197},
    // Benefit negotiations and automatic production.
    {"Button_BenefitNegotiations_Header_Help", 31198},
    {"Button_BenefitNegotiations_Selected_Help", 31199},
    {"Button_BenefitNegotiations_PensionSelected_Help", 31700},
    {"Button_BenefitNegotiations_Agreement_Help", 31701},
    {"Button_BenefitNegotiations_SubmitFunds_Help", 31702},
    {"Button_FactoryAutoProduction_Header_Help", 31703},
    {"Button_FactoryAutoProduction_MarqueRestricted_Help", 31704},
    {"Button_FactoryAutoProduction_ModelRestriction_Help", 31705},
    // Game menu.
    {"Button_GameMenu_Apply_Help", 31706},
    {"Button_GameMenu_AutoSaveGUI_Help", 31707},
    {"Button_GameMenu_DisableHotkeys_Help", 31708},
    {"Button_GameMenu_ExitSave_Help", 31709},
    {"Button_GameMenu_LockOfficeToSpring_Help", 31710},
    {"Button_GameMenu_PurgeFiveYearOldReports_Help", 31711},
    {"Button_GameMenu_MusicPlayerSFXVolume_Help", 31712},
    {"Button_GameMenu_MusicPlayerVolume_Help", 31713},
    {"Button_GameMenu_PurgeData_Help", 16222},
    {"Button_GameMenu_AutoSave_Help", 16221},
    {"Button_GameMenu_Exit_Help", 31714},
    {"Button_GameMenu_Return_Menu_Help", 31715},
    {"Button_GameMenu_SaveGUI_Help", 16218},
    {"Button_GameMenu_SaveAs_Help", 31716},
    {"Button_GameMenu_Save_Help", 31717},
    {"Button_GameMenu_Return_Help", 31718},
};

const std::vector<CompositeText> kCompositeTexts = {
    {-16085, 31162, {31163, 31164, 31165, 31166, 31167, 31168, 31169}},
    {-16180, 31158, {31159, 31160, 31161}},
    {-16074, 31174, {20028, 20029, 20030, 20031}},
    {-16043, 16043, {20036, 20037}},
    {-16042, 16042, {20038}},
};

}  // namespace

const std::vector<HelpButtonEntry>& officeHelpTable() {
    static const std::vector<HelpButtonEntry> table(std::begin(kOfficeHelpRows), std::end(kOfficeHelpRows));
    return table;
}

OfficeHelp::OfficeHelp(HelpServices services)
    : CompositeHelp(std::move(services), officeHelpTable(), kCompositeTexts, false) {}

}  // namespace ui
