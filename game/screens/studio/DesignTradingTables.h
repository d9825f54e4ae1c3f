#pragma once
// The design trading window's fixed tables: its widgets by role, the filter columns and
// sort choices of each design kind, the paired unit boxes, the captions, and the two
// number readings the window uses.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/Colour.h"

namespace studio::trading {

inline const char* const kWindow = "Win_Mod_Contract";

inline const char* const kMenuButtons[4] = {"Button_Contract_Chassis", "Button_Contract_Engine",
                                            "Button_Contract_GearBox", "Button_Contract_Auto"};
inline const char* const kSwitchButtons[4] = {"Button_Contract_SwitchToChassis", "Button_Contract_SwitchToEngine",
                                              "Button_Contract_SwitchToGearbox", "Button_Contract_SwitchToVehicle"};
inline const char* const kWindowButtons[] = {
    "Button_Contract_Chassis",         "Button_Contract_Engine",         "Button_Contract_GearBox",
    "Button_Contract_Auto",            "Button_Contract_Manage",         "Button_Contract_SwitchToChassis",
    "Button_Contract_SwitchToEngine",  "Button_Contract_SwitchToGearbox", "Button_Contract_SwitchToVehicle",
    "Button_Contract_SwitchToManage"};
inline const char* const kRadios[] = {"RadioButton_Radio_Contract_License", "RadioButton_Radio_Contract_Purchase",
                                      "RadioButton_Radio_Contract_PlatformSharing"};
// Every combo whose change lists the offers again.
inline const char* const kListingCombos[] = {
    "Combo_Contract_Chassis_Drivetrain", "Combo_Contract_Chassis_SortBy", "Combo_Contract_Engine_Layout",
    "Combo_Contract_Engine_Cylinders",   "Combo_Contract_Engine_SortBy",  "Combo_Contract_GearBoxType",
    "Combo_Contract_GearBoxGears",       "Combo_Contract_GearBox_SortBy", "Combo_Contract_VehicleType",
    "Combo_Contract_Vehicle_SortBy",     "Combo_Contract_Company"};
inline const char* const kDealMarqueCombos[] = {"Combo_Contract_Buy_Marque_Assign",
                                                "Combo_Contract_Buy_Marque_Assign_Purchase"};
inline const char* const kDealButtons[] = {"Button_Contract_Buy",  "Button_Contract_Buy_Purchase",
                                           "Button_Contract_Sell", "Button_Contract_Remove",
                                           "Button_Contract_Sell_Purchase", "Button_Contract_Sell_Purchase_Remove"};
inline const char* const kDealPanels[] = {"Panel_Contract_Buy", "Panel_Contract_Sell", "Panel_Contract_PurchaseBuy",
                                          "Panel_Contract_Sell_Purchase"};

struct ComboFilter {
    const char* combo;
    const char* column;
};
struct BoxFilter {
    const char* box;
    const char* column;
    const char* comparison;
};
struct SortChoice {
    const char* column;
    const char* suffix;
    bool ascending;
};
// One design kind of the window.
struct Family {
    const char* filterPanel;
    const char* detailsPanel;
    const char* finance[2];  // signing fee box, royalty (or unit price) box
    const char* apply;
    std::vector<ComboFilter> combos;
    std::vector<BoxFilter> boxes;
    const char* sort;
    std::vector<SortChoice> sorts;  // the sort combo's choices from its fourth entry
    const char* royalty;
    const char* manuCost;
    const char* yearColumn;
    int nameFamily;  // the name check's design family
    const char* financeHelp[2];              // the signing fee's and the royalty's help buttons
    std::vector<const char*> financeNotes;  // the finance heading and its note (none for engines)
};
inline const Family kFamilies[4] = {
    {"Panel_Contract_Filer_Chassis",
     "Panel_Contract_Specs_ChassisDetails",
     {"TextBox_Contract_Filer_Chassis_FinancesSigning", "TextBox_Contract_Filer_Chassis_FinancesRoyal"},
     "Button_Contract_Chassis_FilterApply",
     {{"Combo_Contract_Chassis_Drivetrain", "Drivetrain"}},
     {{"TextBox_Contract_Filer_Chassis_EngineLengthIN", "ChassisMaxEngineLength", ">="},
      {"TextBox_Contract_Filer_Chassis_EngineWidthIN", "ChassisMaxEngineWidth", ">="}},
     "Combo_Contract_Chassis_SortBy",
     {{"Overall_Strength", "", false},
      {"Overall_Comfort", "", false},
      {"Overall_Dependabilty", "", false},
      {"Overall_Performance", "", false},
      {"Overall", "", false}},
     "Unit_Sell_Price",
     "Unit_Manu_Cost",
     "YearBuilt",
     1,
     {"Button_Contract_Filer_Chassis_FinancesSigning_Help", "Button_Contract_Filer_Chassis_FinancesRoyal_Help"},
     {"Label_Contract_Filer_Chassis_Finances", "Label_Contract_Filer_Chassis_FinancesInfo"}},
    {"Panel_Contract_Filer_Engine",
     "Panel_Contract_Specs_EngineDetails",
     {"TextBox_Contract_Filer_Engine_FinancesSigning", "TextBox_Contract_Filer_Engine_FinancesRoyal"},
     "Button_Contract_Engine_FilterApply",
     {{"Combo_Contract_Engine_Layout", "Layout"}, {"Combo_Contract_Engine_Cylinders", "Cylinders"}},
     {{"TextBox_Contract_Filer_Engine_EngineLengthIN", "length", "<="},
      {"TextBox_Contract_Filer_Engine_EngineWidthIN", "width", "<="},
      {"TextBox_Contract_Filer_Engine_EngineDisplacementCC", "size_cc", "<="},
      {"TextBox_Contract_Filer_Engine_SpecsHPHP", "hp", ">="},
      {"TextBox_Contract_Filer_Engine_SpecsFuelMPG", "fuelmilage", ">="}},
     "Combo_Contract_Engine_SortBy",
     {{"enginePower", "", false},
      {"engineFuelEco", "", false},
      {"engineReliability", "", false},
      {"size_cc", " (cc) ", false},
      {"hp", " (hp)", false},
      {"torque", " (ft-lbs) ", false},
      {"fuelmilage", " (mpg) ", false},
      {"overallRating", "", false}},
     "sellcost",
     "unitcost",
     "yearbuilt",
     2,
     {"Button_Contract_Filer_Engine_FinancesSigning_Help", "Button_Contract_Filer_Engine_FinancesRoyal_Help"},
     {}},
    {"Panel_Contract_Filer_GearBox",
     "Panel_Contract_Specs_GearboxDetails",
     {"TextBox_Contract_Filer_GearBox_FinancesSigning", "TextBox_Contract_Filer_GearBox_FinancesRoyal"},
     "Button_Contract_GearBox_FilterApply",
     {{"Combo_Contract_GearBoxType", "GearboxType"}, {"Combo_Contract_GearBoxGears", "Gears"}},
     {{"TextBox_Contract_Filer_GearBox_GearBoxTorqueLBS", "MaxTorqueInput", ">="}},
     "Combo_Contract_GearBox_SortBy",
     {{"MaxTorqueInput", "", false},
      {"PerformanceRating", "", false},
      {"FuelRating", "", false},
      {"ReliabiltyRating", "", false},
      {"PowerRating", "", false},
      {"ComfortRating", "", false},
      {"OverallRating", "", false}},
     "Sell_Price",
     "Manu_Cost",
     "YearBuilt",
     3,
     {"Button_Contract_Filer_GearBox_FinancesSigning_Help", "Button_Contract_Filer_GearBox_FinancesRoyal_Help"},
     {"Label_Contract_Filer_GearBox_Finances", "Label_Contract_Filer_GearBox_FinancesInfo"}},
    {"Panel_Contract_Filer_Vehicle",
     "Panel_Contract_Specs_VehicleDetails",
     {"TextBox_Contract_Filer_Vehicle_FinancesSigning", "TextBox_Contract_Filer_Vehicle_FinancesRoyal"},
     "Button_Contract_Vehicle_FilterApply",
     {{"Combo_Contract_VehicleType", "CarType"}},
     {{"TextBox_Contract_Filer_Vehicle_PowerHP", "Spec_HP", ">="},
      {"TextBox_Contract_Filer_Vehicle_FuelMPG", "Spec_Fuel", ">="}},
     "Combo_Contract_Vehicle_SortBy",
     {{"Spec_HP", " (hp)", false},
      {"Spec_Torque", " (ft-lbs)", false},
      {"Spec_Fuel", " (mpg)", false},
      {"Spec_TopSpeed", " (kmh)", false},
      {"Spec_AccellerationHund", " (s)", true},
      {"Spec_Cargo", "", false},
      {"Rating_Performance", "", false},
      {"Rating_Drivability", "", false},
      {"Rating_Luxury", "", false},
      {"Rating_Safety", "", false},
      {"Rating_Fuel", "", false},
      {"Rating_Power", "", false},
      {"Rating_Cargo", "", false},
      {"Rating_Quality", "", false},
      {"Rating_Dependability", "", false},
      {"CarTypeRating", "", false},
      {"Rating_Overall", "", false}},
     "sellprice",
     "unitcost",
     "YearBuilt",
     0,
     {"Button_Contract_Filer_Vehicle_Finances_Help", "Button_Contract_Filer_Vehicle_FinancesRoyal_Help"},
     {"Label_Contract_Filer_Vehicle_Finances", "Label_Contract_Filer_Vehicle_FinancesInfo"}},
};

// A filter box in the stored unit and its partner in the other unit.
struct UnitPair {
    const char* stored;
    const char* other;
    double toStored;  // other unit to stored unit
    double toOther;
    bool halfUp;     // rounded half up, else cut
    bool clearZero;  // a partner of 0 (or an emptied box) leaves the partner empty
};
inline const UnitPair kUnitPairs[] = {
    {"TextBox_Contract_Filer_Chassis_EngineLengthIN", "TextBox_Contract_Filer_Chassis_EngineLengthMM", 0.03937, 25.4, true,
     true},
    {"TextBox_Contract_Filer_Chassis_EngineWidthIN", "TextBox_Contract_Filer_Chassis_EngineWidthMM", 0.03937, 25.4, true,
     true},
    {"TextBox_Contract_Filer_Engine_EngineLengthIN", "TextBox_Contract_Filer_Engine_EngineLengthMM", 0.03937, 25.4, true,
     true},
    {"TextBox_Contract_Filer_Engine_EngineWidthIN", "TextBox_Contract_Filer_Engine_EngineWidthMM", 0.03937, 25.4, true,
     true},
    {"TextBox_Contract_Filer_Engine_EngineDisplacementCC", "TextBox_Contract_Filer_Engine_EngineDisplacementCI", 16.38706,
     0.061024, false, true},
    {"TextBox_Contract_Filer_Engine_SpecsHPHP", "TextBox_Contract_Filer_Engine_SpecsHPPS", 1.341022, 0.7457, true, false},
    {"TextBox_Contract_Filer_Engine_SpecsFuelMPG", "TextBox_Contract_Filer_Engine_SpecsFuelKML", 2.3521458, 0.43, true,
     false},
    {"TextBox_Contract_Filer_GearBox_GearBoxTorqueLBS", "TextBox_Contract_Filer_GearBox_GearBoxTorqueNM", 0.73756214837,
     1.35581795, true, false},
    {"TextBox_Contract_Filer_Vehicle_PowerHP", "TextBox_Contract_Filer_Vehicle_PowerkW", 1.341022, 0.7457, true, false},
    {"TextBox_Contract_Filer_Vehicle_FuelMPG", "TextBox_Contract_Filer_Vehicle_FuelKML", 2.3521458, 0.43, true, false},
};

// Every widget of the window the code looks up, for the studio's sheet check.
extern const std::vector<const char*> kAllWindowWidgets;

inline const gui::ColourValue kPaleRed(0.95f, 0.75f, 0.75f, 1.0f);
inline const gui::ColourValue kListedRed(1.0f, 0.7f, 0.7f, 1.0f);
// The largest amount a typed number may give.
constexpr std::int64_t kLargestAmount = 2147483647;
// A deal the database refused.
constexpr int kDealFailedWord = 33601;

// A filter value: digits with at most one point. False for "1,500", "1.2.3" or a lone point.
bool parseFilterNumber(const std::string& text, double& value);
// The leading digits of a text as a whole number (0 for none), at most kLargestAmount.
std::int64_t leadingWholeNumber(const std::string& text);
// The same after an optional sign ("-5" is -5, "+5" is 5), as the contract boxes read
// their amounts and ids.
std::int64_t leadingSignedWholeNumber(const std::string& text);

}  // namespace studio::trading
