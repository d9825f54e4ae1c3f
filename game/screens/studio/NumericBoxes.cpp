// The studio's numeric text boxes: each takes digits and the point only (reading the
// number is the business of the box's handler).
#include <string>
#include <vector>

#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/NameFilters.h"

namespace studio {

namespace {

// The engine designer's two value boxes take the filter as the designer binds them; the
// trading, summary and research boxes take it when their window group is set up.
const char* const kNumericBoxes[] = {
    "TextBox_Contract_Filer_Chassis_EngineLengthMM", "TextBox_Contract_Filer_Chassis_EngineLengthIN",
    "TextBox_Contract_Filer_Chassis_EngineWidthMM", "TextBox_Contract_Filer_Chassis_EngineWidthIN",
    "TextBox_Contract_Filer_Chassis_FinancesSigning", "TextBox_Contract_Filer_Chassis_FinancesRoyal",
    "TextBox_Contract_Filer_Engine_EngineLengthMM", "TextBox_Contract_Filer_Engine_EngineLengthIN",
    "TextBox_Contract_Filer_Engine_EngineWidthMM", "TextBox_Contract_Filer_Engine_EngineWidthIN",
    "TextBox_Contract_Filer_Engine_EngineDisplacementCC", "TextBox_Contract_Filer_Engine_EngineDisplacementCI",
    "TextBox_Contract_Filer_Engine_SpecsHPPS", "TextBox_Contract_Filer_Engine_SpecsHPHP",
    "TextBox_Contract_Filer_Engine_SpecsFuelKML", "TextBox_Contract_Filer_Engine_SpecsFuelMPG",
    "TextBox_Contract_Filer_Engine_FinancesSigning", "TextBox_Contract_Filer_Engine_FinancesRoyal",
    "TextBox_Contract_Filer_GearBox_GearBoxTorqueNM", "TextBox_Contract_Filer_GearBox_GearBoxTorqueLBS",
    "TextBox_Contract_Filer_GearBox_FinancesSigning", "TextBox_Contract_Filer_GearBox_FinancesRoyal",
    "TextBox_Contract_Filer_Vehicle_PowerkW", "TextBox_Contract_Filer_Vehicle_PowerHP",
    "TextBox_Contract_Filer_Vehicle_FuelKML", "TextBox_Contract_Filer_Vehicle_FuelMPG",
    "TextBox_Contract_Filer_Vehicle_FinancesSigning", "TextBox_Contract_Filer_Vehicle_FinancesRoyal",
    "TextBox_Contract_Manage_OrderMore", "TextBox_Contract_Buy_Amount_Puchase_HowMany",
    "TextBox_Contracting_SigningFee", "TextBox_Contracting_Sell", "TextBox_Contracting_Sell_Purchase",
    "TextBox_Design_Chassis_FD_Length_Sum", "TextBox_Design_Chassis_FD_Width_Sum",
    "TextBox_Design_Chassis_FD_Height_Sum", "TextBox_Design_Chassis_FD_Weight_Sum",
    "TextBox_Design_Chassis_FD_Eng_Width_Sum", "TextBox_Design_Chassis_FD_Eng_Length_Sum",
    "TextBox_Design_Chassis_Stability_Sum", "TextBox_Design_Chassis_Sus_Comfort_Sum",
    "TextBox_Design_Chassis_Sus_Perf_Sum", "TextBox_Design_Chassis_Sus_Breaking_Sum",
    "TextBox_Design_Chassis_Sus_Durability_Sum", "TextBox_Design_Chassis_Design_Performance_Sum",
    "TextBox_Design_Chassis_Design_Ride_Sum", "TextBox_Design_Chassis_Design_Strength_Sum",
    "TextBox_Design_Chassis_Design_Dependability_Sum", "TextBox_Design_Chassis_Tech_Materials_Sum",
    "TextBox_Design_Tech_Components_Sum", "TextBox_Design_Chassis_Tech_Technology_Sum",
    "TextBox_Design_Chassis_Tech_Techniques_Sum", "TextBox_Design_Chassis_DesignPace_Sum",
    "TextBox_Design_Engine_Layout_Stroke_Sum", "TextBox_Design_Engine_Layout_Bore_Sum",
    "TextBox_Design_Engine_Layout_Length_Sum", "TextBox_Design_Engine_Layout_Width_Sum",
    "TextBox_Design_Engine_Layout_Weight_Sum", "TextBox_Design_Engine_Performance_Revolutions_Sum",
    "TextBox_Design_Engine_Performance_EngTorque_Sum", "TextBox_Design_Engine_Performance_FuelEco_Sum",
    "TextBox_Design_Engine_Tech_Materials_Sum", "TextBox_Design_Engine_Tech_Components_Sum",
    "TextBox_Design_Engine_Tech_Tech_Sum", "TextBox_Design_Engine_Tech_ManuTech_Sum",
    "TextBox_Design_Engine_Design_Performance_Sum", "TextBox_Design_Engine_Design_FuelEco_Sum",
    "TextBox_Design_Engine_Design_Dependability_Sum", "TextBox_Design_Engine_Design_DesignPace_Sum",
    "TextBox_Design_GearBox_Tech_Materials_Sum", "TextBox_Design_GearBox_Tech_Components_Sum",
    "TextBox_Design_GearBox_Tech_Tech_Sum", "TextBox_Design_GearBox_Tech_ManuTech_Sum",
    "TextBox_Design_GearBox_Design_Performance_Sum", "TextBox_Design_GearBox_Design_Fuel_Sum",
    "TextBox_Design_GearBox_Design_Comfort_Sum", "TextBox_Design_GearBox_Design_Dependability_Sum",
    "TextBox_Design_GearBox_Spec_Ratio_Sum", "TextBox_Design_GearBox_Spec_HighRatio_Sum",
    "TextBox_Design_GearBox_Spec_MaxTorque_Sum", "TextBox_Design_GearBox_DesignPace_Sum",
    "TextBox_Design_Car_Inter_Style_Sum", "TextBox_Design_Car_Inter_Innovation_Sum",
    "TextBox_Design_Car_Inter_Lux_Sum", "TextBox_Design_Car_Inter_Comf_Sum", "TextBox_Design_Car_Inter_Safe_Sum",
    "TextBox_Design_Car_Inter_Tech_Sum", "TextBox_Design_Car_Materials_MatQual_Sum",
    "TextBox_Design_Car_Matieral_InterQual_Sum", "TextBox_Design_Car_Matieral_PaintQual_Sum",
    "TextBox_Design_Car_Matieral_ManuTech_Sum", "TextBox_Design_Car_Design_Style_Sum",
    "TextBox_Design_Car_Design_Lux_Sum", "TextBox_Design_Car_Design_Safety_Sum",
    "TextBox_Design_Car_Design_Cargo_Sum", "TextBox_Design_Car_Design_Dependability_Sum",
    "TextBox_Design_Car_Test_Pace_Sum", "TextBox_Design_Car_Test_Demo_Sum", "TextBox_Design_Car_Test_Performance_Sum",
    "TextBox_Design_Car_Test_FuelEcon_Sum", "TextBox_Design_Car_Test_Comfort_Sum",
    "TextBox_Design_Car_Test_Ulitity_Sum", "TextBox_Design_Car_Test_Reliablity_Sum",
    "TextBox_ResearchTeam_Chassis", "TextBox_ResearchTeam_Engine", "TextBox_ResearchTeam_GearBox",
    "TextBox_ResearchTeam_Car",
};

}  // namespace

// Picks from the fixed table the boxes whose names begin with the prefix and end with the suffix.
// Names are matched by spelling alone, not by their place in the table. For example
// "TextBox_Design_GearBox_" with "_Sum" gives the twelve gearbox sliders' boxes, and
// "TextBox_Contract_Filer_Vehicle_" with "HP" gives just "TextBox_Contract_Filer_Vehicle_PowerHP".
// The names have to be kept exactly as written, odd spellings included, because callers select by
// them: "TextBox_Design_Car_Matieral_" and "TextBox_Design_Car_Materials_" find different boxes.
std::vector<std::string> numericBoxes(const std::string& prefix, const std::string& suffix) {
    // Starts empty, so a prefix or suffix that fits nothing yields an empty list rather than an
    // error.
    std::vector<std::string> found;
    // Each table entry becomes a std::string so that its start and end can be compared. The search
    // with rfind from position 0 can match at the very start only, which makes it a prefix test.
    // The size test must come before the compare: with a suffix longer than the name, the unsigned
    // subtraction would wrap round and compare would throw. In
    // "TextBox_Contract_Filer_Vehicle_PowerHP", 38 characters long, the suffix "HP" is compared
    // from position 38 - 2 = 36. A prefix should end in its underscore, since "TextBox_Contract"
    // also takes in the "TextBox_Contracting_" boxes.
    for (const std::string name : kNumericBoxes)
        if (name.rfind(prefix, 0) == 0 && name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(name);
    // The names come out in table order, and the strings are copies that the caller may keep or
    // change. A box added to the table is returned from here on to every caller whose prefix and
    // suffix fit it, so a new name must belong to a box that is meant to take numbers.
    return found;
}

}  // namespace studio
