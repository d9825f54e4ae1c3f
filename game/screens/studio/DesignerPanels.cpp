/*
 * Runs the chassis, engine and gearbox designers: it opens and closes their panels, routes widget
 * events to handlers, refills combos that depend on another choice, and asks for a new estimate
 * when something changes. The constructor gathers the world figures, skills and estimate errors,
 * bind() then sets captions and handlers, and the start calls carry a start window's choices into
 * a designer. Handlers receive the name of the widget that fired, so one handler serves many
 * buttons and picks its branch by comparing names. The code shares programmaticSliderUpdate, which
 * marks widget changes made by code, and pickIds, where -1 means nothing is picked. The part
 * kind's number (chassis 0, engine 1, gearbox 2) subscripts the parallel tables, so their order
 * must agree.
 */
#include "screens/studio/DesignerPanels.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "app/GuiTextFitting.h"
#include "core/WordFormat.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "os/Portability.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/NameFilters.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// A caption of the designers' windows: widget, word, separator, size, whether the
// player's font offset is left out, and whether it is a window's title bar.
struct WindowTextRow {
    // The lookup key for the widget. A row with title set must name a gui::Window, because
    // applyWindowTexts looks it up as that type to reach its title bar.
    const char* name;
    // The id given to getWord; the separator is appended directly behind the text that comes back.
    int word;
    const char* separator;
    // The font size, handed to setText for an ordinary caption and to getFontName for a title bar.
    int size;
    bool fixed;
    // Chooses the route in applyWindowTexts: true writes a white title bar through
    // setTitleBarText, false writes the widget's own text through setText.
    bool title;
};
// There is one row for each widget, not for each word: the three open-all buttons share word 28408
// but still need a row apiece, since applyWindowTexts looks up one name per row. A further caption
// of this sort needs a row here and no new code.
const WindowTextRow kWindowRows[] = {
    {"Label_Design_Engine_Layout_Cylinders", 28400, "", 12, false, false},
    {"Label_Design_GearBox_Specs_Gears", 28401, "", 12, false, false},
    {"Button_Design_Design_Engine_ADV_OpenALLWindows", 28408, "", 12, false, false},
    {"Button_Design_Design_Chassis_ADV_OpenALLWindows", 28408, "", 12, false, false},
    {"Button_Design_Design_GearBox_ADV_OpenALLWindows", 28408, "", 12, false, false},
};

// The names are lookup keys and have to be kept letter for letter, odd spellings included.
// Button_Design_Engine_SliderSummery, for instance, is bound under that same spelling in
// bindHandlers, so tidying the word here alone would leave the two strings naming different
// widgets. The mix of "GearBox" and "Gearbox" matters for the same reason.
const char* const kDesignerWidgets[] = {
    "Win_Design_Engine_Layout", "Label_Design_Engine_Layout_Layout", "Combo_Design_Engine_Layout_Layout",
    "Label_Design_Engine_Layout_Cylinders", "Combo_Design_Engine_Layout_Cylinders",
    "Label_Design_Engine_Layout_Displacement", "Label_Design_Engine_Layout_Displacement_ValueLabelReduce",
    "HScrollBar_Design_Engine_Layout_Displacement", "Label_Design_Engine_Layout_Displacement_ValueLabelIncrease",
    "Label_Design_Engine_Layout_Stroke", "Label_Design_Engine_Layout_Stroke_ValueLabelReduce",
    "HScrollBar_Design_Engine_Layout_Stroke", "Label_Design_Engine_Layout_Stroke_ValueLabelIncrease",
    "Label_Design_Engine_Layout_StrokeVal", "TextBox_Design_Engine_Layout_StrokeVal",
    "Button_Design_Engine_Layout_Stroke_Help", "Label_Design_Engine_Layout_Bore",
    "Label_Design_Engine_Layout_Bore_ValueLabelReduce", "HScrollBar_Design_Engine_Layout_Bore",
    "Label_Design_Engine_Layout_Bore_ValueLabelIncrease", "Label_Design_Engine_Layout_BoreVal",
    "TextBox_Design_Engine_Layout_BoreVal", "Button_Design_Engine_Layout_Bore_Help",
    "Label_Design_Engine_Layout_Length", "Label_Design_Engine_Layout_Length_ValueLabelReduce",
    "HScrollBar_Design_Engine_Layout_Length", "Label_Design_Engine_Layout_Length_ValueLabelIncrease",
    "Label_Design_Engine_Layout_Width", "Label_Design_Engine_Layout_Width_ValueLabelReduce",
    "HScrollBar_Design_Engine_Layout_Width", "Label_Design_Engine_Layout_Width_ValueLabelIncrease",
    "Label_Engine_Size_Transverse", "CheckBox_Engine_Layout_Transverse", "Label_Design_Engine_Layout_Weight",
    "Label_Design_Engine_Layout_Weight_ValueLabelReduce", "HScrollBar_Design_Engine_Layout_Weight",
    "Label_Design_Engine_Layout_Weight_ValueLabelIncrease", "Win_Design_Engine_Performance",
    "Label_Design_Engine_Performance_Revolutions", "Label_Design_Engine_Performance_Revolutions_ValueLabelReduce",
    "HScrollBar_Design_Engine_Performance_Revolutions",
    "Label_Design_Engine_Performance_Revolutions_ValueLabelIncrease", "Label_Design_Engine_Performance_EngTorque",
    "Label_Design_Engine_Performance_EngTorque_ValueLabelReduce", "HScrollBar_Design_Engine_Performance_EngTorque",
    "Label_Design_Engine_Performance_EngTorque_ValueLabelIncrease", "Label_Design_Engine_Performance_FuelEco",
    "Label_Design_Engine_Performance_FuelEco_ValueLabelReduce", "HScrollBar_Design_Engine_Performance_FuelEco",
    "Label_Design_Engine_Performance_FuelEco_ValueLabelIncrease", "Label_Design_Engine_Performance_FuelType",
    "Combo_Design_Engine_Performance_FuelType", "Label_Design_Engine_Performance_ForceIndu",
    "Combo_Design_Engine_Performance_ForceIndu", "Label_Design_Engine_Performance_Valve",
    "Combo_Design_Engine_Performance_Valve", "Win_Design_Engine_Tech", "Label_Design_Engine_Tech_Materials",
    "Label_Design_Engine_Tech_Materials_ValueLabelReduce", "HScrollBar_Design_Engine_Tech_Materials",
    "Label_Design_Engine_Tech_Materials_ValueLabelIncrease", "Label_Design_Engine_Tech_Components",
    "Label_Design_Engine_Tech_Components_ValueLabelReduce", "HScrollBar_Design_Engine_Tech_Components",
    "Label_Design_Engine_Tech_Components_ValueLabelIncrease", "Label_Design_Engine_Tech_Tech",
    "Label_Design_Engine_Tech_Tech_ValueLabelReduce", "HScrollBar_Design_Engine_Tech_Tech",
    "Label_Design_Engine_Tech_Tech_ValueLabelIncrease", "Label_Design_Engine_Tech_ManuTech",
    "Label_Design_Engine_Tech_ManuTech_ValueLabelReduce", "HScrollBar_Design_Engine_Tech_ManuTech",
    "Label_Design_Engine_Tech_ManuTech_ValueLabelIncrease", "Win_Design_Engine_Design",
    "Label_Design_Engine_Design_Performance", "Label_Design_Engine_Design_Performance_ValueLabelReduce",
    "HScrollBar_Design_Engine_Design_Performance", "Label_Design_Engine_Design_Performance_ValueLabelIncrease",
    "Label_Design_Engine_Design_FuelEco", "Label_Design_Engine_Design_FuelEco_ValueLabelReduce",
    "HScrollBar_Design_Engine_Design_FuelEco", "Label_Design_Engine_Design_FuelEco_ValueLabelIncrease",
    "Label_Design_Engine_Design_Dependability", "Label_Design_Engine_Design_Dependability_ValueLabelReduce",
    "HScrollBar_Design_Engine_Design_Dependability", "Label_Design_Engine_Design_Dependability_ValueLabelIncrease",
    "Label_Design_Engine_Design_DesignPace", "Label_Design_Engine_Design_DesignPace_ValueLabelReduce",
    "HScrollBar_Design_Engine_Design_DesignPace", "Label_Design_Engine_Design_DesignPace_ValueLabelIncrease",
    "Win_Design_Chassis_FrameDim", "Label_Design_Chassis_FD_Length",
    "Label_Design_Chassis_FD_Length_ValueLabelShorter", "HScrollBar_Design_Chassis_FD_Length",
    "Label_Design_Chassis_FD_Length_ValueLabelLonger", "Label_Design_Chassis_FD_Width",
    "Label_Design_Chassis_FD_Width_ValueLabelNarrower", "HScrollBar_Design_Chassis_FD_Width",
    "Label_Design_Chassis_FD_Width_ValueLabelWider", "Label_Design_Chassis_FD_Height",
    "Label_Design_Chassis_FD_Height_Shorter", "HScrollBar_Design_Chassis_FD_Height",
    "Label_Design_Chassis_FD_Height_ValueLabelTaller", "Label_Design_Chassis_FD_Weight",
    "Label_Design_Chassis_FD_Weight_ValueLabelLeaner", "HScrollBar_Design_Chassis_FD_Weight",
    "Label_Design_Chassis_FD_Weight_ValueLabelStouter", "Label_Design_Chassis_FD_Eng_Width",
    "Label_Design_Chassis_FD_Eng_Width_ValueLabelNarrower", "HScrollBar_Design_Chassis_FD_Eng_Width",
    "Label_Design_Chassis_FD_Eng_Width_ValueLabelWider", "Label_Design_Chassis_FD_Eng_Length",
    "Label_Design_Chassis_FD_Eng_Length_ValueLabelNarrower", "HScrollBar_Design_Chassis_FD_Eng_Length",
    "Label_Design_Chassis_FD_Eng_Length_ValueLabelWider", "Win_Design_Chassis_Suspension",
    "Label_Design_Chassis_Stability", "Label_Design_Chassis_Sus_Stability_ValueLabelFree",
    "HScrollBar_Design_Chassis_Sus_Stability", "Label_Design_Chassis_Sus_Stability_ValueLabelSteady",
    "Label_Design_Chassis_Sus_Comfort", "Label_Design_Chassis_Sus_Comfort_ValueLabelUnconcerned",
    "HScrollBar_Design_Chassis_Sus_Comfort", "Label_Design_Chassis_Sus_Comfort_ValueLabelConcerned",
    "Label_Design_Chassis_Sus_Perf", "Label_Design_Chassis_Sus_Perf_ValueLabelUnconcerned",
    "HScrollBar_Design_Chassis_Sus_Perf", "Label_Design_Chassis_Sus_Perf_ValueLabelConcerned",
    "Label_Design_Chassis_Sus_Breaking", "Label_Design_Chassis_Sus_Breaking_ValueLabelUnconcerned",
    "HScrollBar_Design_Chassis_Sus_Breaking", "Label_Design_Chassis_Sus_Breaking_ValueLabelConcerned",
    "Label_Design_Chassis_Sus_Durability", "Label_Design_Chassis_Sus_Durability_ValueLabelUnconcerned",
    "HScrollBar_Design_Chassis_Sus_Durability", "Label_Design_Chassis_Sus_Durability_ValueLabelConcerned",
    "Win_Design_Chassis_Design", "Label_Design_Chassis_Design_Performance",
    "Label_Design_Chassis_Design_Performance_ValueLabelUnconcerned", "HScrollBar_Design_Chassis_Design_Performance",
    "Label_Design_Chassis_Design_Performance_ValueLabelConcerned", "Label_Design_Chassis_Design_Ride",
    "Label_Design_Chassis_Design_Ride_ValueLabelUnconcerned", "HScrollBar_Design_Chassis_Design_Ride",
    "Label_Design_Chassis_Design_Ride_ValueLabelConcerned", "Label_Design_Chassis_Design_Strength",
    "Label_Design_Chassis_Design_Strength_ValueLabelUnconcerned", "HScrollBar_Design_Chassis_Design_Strength",
    "Label_Design_Chassis_Design_Strength_ValueLabelConcerned", "Label_Design_Chassis_Design_Dependability",
    "Label_Design_Chassis_Design_Dependability_ValueLabelUnconcerned",
    "HScrollBar_Design_Chassis_Design_Dependability",
    "Label_Design_Chassis_Design_Dependability_ValueLabelConcerned", "Label_Design_Chassis_Design_Deadline",
    "Label_Design_Chassis_Design_Deadline_ValueLabelLonger", "HScrollBar_Design_Chassis_Design_Deadline",
    "Label_Design_Chassis_Design_Deadline_ValueLabelShorter", "Label_Design_Chassis_Design_Frame",
    "Combo_Design_Chassis_Design_Frame", "Label_Design_Chassis_Design_Drivetrain",
    "Combo_Design_Chassis_Design_Drivetrain", "Label_Design_Chassis_Design_Front_Suspension",
    "Combo_Design_Chassis_Design_Front_Suspension", "Label_Design_Chassis_Design_Rear_Suspension",
    "Combo_Design_Chassis_Design_Rear_Suspension", "Win_Design_Chassis_Tech", "Label_Design_Chassis_Tech_Materials",
    "Label_Design_Chassis_Tech_Materials_ValueLabelUnconcerend", "HScrollBar_Design_Chassis_Tech_Materials",
    "Label_Design_Chassis_Tech_Materials_ValueLabelConcerned", "Label_Design_Tech_Components",
    "Label_Design_Chassis_Tech_Components_ValueLabelUnconcerned", "HScrollBar_Design_Chassis_Tech_Components",
    "Label_Design_Chassis_Tech_Components_ValueLabelConcerned", "Label_Design_Chassis_Tech_Technology",
    "Label_Design_Chassis_Tech_Technology_ValueLabelBasic", "HScrollBar_Design_Chassis_Tech_Technology",
    "Label_Design_Chassis_Tech_Technology_ValueLabelCutting", "Label_Design_Chassis_Tech_Techniques",
    "Label_Design_Chassis_Tech_Techniques_ValueLabelBasic", "HScrollBar_Design_Chassis_Tech_Techniques",
    "Label_Design_Chassis_Tech_Techniques_ValueLabelInno", "Win_Design_GearBox_Specs",
    "Label_Design_GearBox_Spec_LowRatio", "Label_Design_GearBox_Spec_Ratio_ValueLabelLowTorque",
    "HScrollBar_Design_GearBox_Spec_LowRatio", "Label_Design_GearBox_Spec_Ratio_ValueLabelLowFuel",
    "Label_Design_GearBox_Spec_HighRatio", "Label_Design_GearBox_Spec_Ratio_ValueLabelHighTopSpeed",
    "HScrollBar_Design_GearBox_Spec_HighRatio", "Label_Design_GearBox_Spec_Ratio_ValueLabelHighTorque",
    "Label_Design_GearBox_Spec_TorqueInputRate", "Label_Design_GearBox_Spec_Ratio_ValueLabelTorqueInputRateLess",
    "HScrollBar_Design_GearBox_Spec_TorqueInputRate",
    "Label_Design_GearBox_Spec_Ratio_ValueLabelTorqueInputRateHigh", "Label_Design_GearBox_Specs_Type",
    "Combo_Design_GearBox_Specs_Type", "Label_Design_GearBox_Specs_Gears", "Combo_Design_GearBox_Specs_Gears",
    "CheckBox_GearBox_Specs_Transaxle", "Label_GearBox_Simple_Transaxle", "CheckBox_GearBox_Specs_Overdrive",
    "Label_GearBox_Specs_Overdrive", "CheckBox_GearBox_Specs_Limited", "Label_GearBox_Specs_Limited",
    "CheckBox_GearBox_Specs_Reserves", "Label_GearBox_Simple_Reverse", "Win_Design_GearBox_Tech",
    "Label_Design_GearBox_Tech_Materials", "Label_Design_GearBox_Tech_Materials_ValueLabelReduce",
    "HScrollBar_Design_GearBox_Tech_Materials", "Label_Design_GearBox_Tech_Materials_ValueLabelIncrease",
    "Label_Design_GearBox_Tech_Components", "Label_Design_GearBox_Tech_Components_ValueLabelReduce",
    "HScrollBar_Design_GearBox_Tech_Components", "Label_Design_GearBox_Tech_Components_ValueLabelIncrease",
    "Label_Design_GearBox_Tech_Tech", "Label_Design_GearBox_Tech_Tech_ValueLabelReduce",
    "HScrollBar_Design_GearBox_Tech_Tech", "Label_Design_GearBox_Tech_Tech_ValueLabelIncrease",
    "Label_Design_GearBox_Tech_ManuTech", "Label_Design_GearBox_Tech_ManuTech_ValueLabelReduce",
    "HScrollBar_Design_GearBox_Tech_ManuTech", "Label_Design_GearBox_Tech_ManuTech_ValueLabelIncrease",
    "Win_Design_GearBox_Design", "Label_Design_GearBox_Design_Performance",
    "Label_Design_GearBox_Design_Performance_ValueLabelReduce", "HScrollBar_Design_GearBox_Design_Performance",
    "Label_Design_GearBox_Design_Performance_ValueLabelIncrease", "Label_Design_GearBox_Design_Fuel",
    "Label_Design_GearBox_Design_Fuel_ValueLabelReduce", "HScrollBar_Design_GearBox_Design_Fuel",
    "Label_Design_GearBox_Design_Fuel_ValueLabelIncrease", "Label_Design_GearBox_Design_Comfort",
    "Label_Design_GearBox_Design_Comfort_ValueLabelReduce", "HScrollBar_Design_GearBox_Design_Comfort",
    "Label_Design_GearBox_Design_Comfort_ValueLabelIncrease", "Label_Design_GearBox_Design_Dependability",
    "Label_Design_GearBox_Design_Dependability_ValueLabelReduce", "HScrollBar_Design_GearBox_Design_Dependability",
    "Label_Design_GearBox_Design_Dependability_ValueLabelIncrease", "Label_Design_GearBox_Design_DesignPace",
    "Label_Design_GearBox_Design_DesignPace_ValueLabelReduce", "HScrollBar_Design_GearBox_Design_DesignPace",
    "Label_Design_GearBox_Design_DesignPace_ValueLabelIncrease", "Panel_Design_Engine",
    "Button_Design_Engine_Layout", "Button_Design_Engine_Performance", "Button_Design_Engine_Technology",
    "Button_Design_Engine_Design", "Button_Design_Design_Engine_ADV_OpenALLWindows",
    "Button_Design_Engine_SliderSummery", "Label_Design_Engine_Header", "Label_Design_Engine_EST_UnitCost",
    "Label_Design_Engine_EST_UnitCostVAL", "Label_Design_Engine_EST_DesignCost",
    "Label_Design_Engine_EST_DesigntCostVAL", "Label_Design_Engine_ETS_FinishDate",
    "Label_Design_Engine_ETS_FinishDate_VAL", "Label_Engine_Specs_Displace", "Label_Engine_Specs_DisplaceVal",
    "Button_ESTEngine_Displace_Help", "Label_Engine_Specs_HP", "Label_Engine_Specs_HPVal",
    "Label_Engine_Specs_Pfer", "Label_Engine_Specs_PferVal", "Label_Engine_Specs_Length",
    "Label_Engine_Specs_LengthVal", "Label_Engine_Specs_Width", "Label_Engine_Specs_WidthVal",
    "Label_Engine_Specs_Weight", "Label_Engine_Specs_WeightVal", "Label_Engine_Specs_FuelEco",
    "Label_Engine_Specs_FuelEcoVal", "Label_Design_Engine_EST_DesignReq", "Image_Design_Engine_EST_DesignReq",
    "Label_Design_Engine_EST_ManuReq", "Image_Design_Engine_EST_ManuReq", "Label_Design_Engine_ETS_PowerRating",
    "Image_Design_Engine_EST_PowerRating", "Label_Design_Engine_ETS_FuelRating",
    "Image_Design_Engine_EST_FuelRating", "Label_Design_Engine_ETS_ReliabityRating",
    "Image_Design_Engine_EST_ReliabityRating", "Label_Design_Engine_ETS_SmoothRating",
    "Image_Design_Engine_EST_SmoothRating", "Label_Design_Engine_ETS_OverallRating",
    "Image_Design_Engine_EST_OverallRating", "Button_ESTEngine_SmoothRating_Warning",
    "Label_Design_Engine_ChassisFit", "Label_Design_Engine_ChassisFit_Name",
    "Label_Design_Engine_ChassisFit_Length", "Label_Design_Engine_ChassisFit_Width",
    "Button_Design_Engine_EST_Build", "Button_Design_Engine_ADV_Cancel", "Panel_Design_Chassis",
    "Button_Design_Chassis_Frame", "Button_Design_Chassis_Suspension", "Button_Design_Chassis_Design",
    "Button_Design_Chassis_Components", "Button_Design_Design_Chassis_ADV_OpenALLWindows",
    "Button_Design_Chassis_SliderSummery", "Label_Design_Chassis_Header", "Label_Design_Chassis_EST_UnitCost",
    "Label_Design_Chassis_EST_UnitCostVAL", "Label_Design_Chassis_EST_DesignCost",
    "Label_Design_Chassis_EST_DesigntCostVAL", "Label_Design_Chassis_ETS_FinishDate",
    "Label_Design_Chassis_ETS_FinishDate_VAL", "Label_ESTChassisView_Length", "Label_ESTChassisView_LengthVal",
    "Label_ESTChassisView_Width", "Label_ESTChassisView_WidthVal", "Label_ESTChassisView_Weight",
    "Label_ESTChassisView_WeightVAL", "Label_ESTChassis_EngineLength", "Label_ESTChassis_EngineLengthVAL",
    "Label_ESTChassis_EngineWidth", "Label_ESTChassis_EngineWidthVAL", "Label_ESTChassis_FrameType",
    "Label_ESTChassis_FrameType_Val", "Label_ESTChassis_DriveTrain", "Label_ESTChassis_DrivetrainVAL",
    "Label_ESTChassis_FRS", "Label_ESTChassis_FRSVAL", "Label_ESTChassis_RRS", "Label_ESTChassis_RRSVAL",
    "Label_Design_Chassis_EST_DesignReq", "Image_Design_Chassis_EST_DesignReq", "Label_Design_Chassis_EST_ManuReq",
    "Image_Design_Chassis_EST_ManuReq", "Label_Design_Chassis_ETS_StrengthRating",
    "Image_Design_Chassis_EST_StrengthRating", "Label_Design_Chassis_ETS_ComfortRating",
    "Image_Design_Chassis_EST_ComfortRating", "Label_Design_Chassis_ETS_PerformanceRating",
    "Image_Design_Chassis_EST_PerformanceRating", "Label_Design_Chassis_EST_Depend",
    "Image_Design_Chassis_EST_Depend", "Label_Design_Chassis_ETS_OverallRating",
    "Image_Design_Chassis_EST_OverallRating", "Label_Design_Chassis_EngineFit",
    "Label_Design_Chassis_EngineFit_Name", "Label_Design_Chassis_EngineFit_Length",
    "Label_Design_Chassis_EngineFit_Width", "Button_Design_Chassis_EST_Build", "Button_Design_Chassis_ADV_Cancel",
    "Panel_Design_GearBox", "Button_Design_GearBox_ADV_Specs", "Button_Design_GearBox_ADV_Tech",
    "Button_Design_GearBox_ADV_Design", "Button_Design_Design_GearBox_ADV_OpenALLWindows",
    "Button_Design_GearBox_SliderSummery", "Label_Design_GearBox_Header", "Label_Design_GearBox_EST_UnitCost",
    "Label_Design_GearBox_EST_UnitCostVAL", "Label_Design_GearBox_EST_DesignCost",
    "Label_Design_GearBox_EST_DesigntCostVAL", "Label_Design_GearBox_ETS_FinishDate",
    "Label_Design_GearBox_ETS_FinishDate_VAL", "Label_Design_GearBox_ETS_Weight",
    "Label_Design_GearBox_ETS_Weight_VAL", "Label_Design_GearBox_ETS_MaxTorque",
    "Label_Design_GearBox_ETS_MaxTorque_VAL", "Label_Design_GearBox_EST_DesignReq",
    "Image_Design_GearBox_EST_DesignReq", "Label_Design_GearBox_EST_ManuReq", "Image_Design_GearBox_EST_ManuReq",
    "Label_Design_GearBox_ETS_PowerRating", "Image_Design_GearBox_EST_PowerRating",
    "Label_Design_GearBox_ETS_FuelRating", "Image_Design_GearBox_EST_FuelRating",
    "Label_Design_GearBox_ETS_ComfortRating", "Image_Design_GearBox_EST_ComfortRating",
    "Label_Design_GearBox_ETS_PerformanceRating", "Image_Design_GearBox_EST_PerformanceRating",
    "Label_Design_GearBox_ETS_ReliabilityRating", "Image_Design_GearBox_EST_ReliabilityRating",
    "Label_Design_GearBox_ETS_OverallRating", "Image_Design_GearBox_EST_OverallRating",
    "Label_GearBox_TorqueChecker_SelectedSelection", "Button_Design_GearBox_EST_Build",
    "Button_Design_GearBox_ADV_Cancel", "Panel_VehicleAndComponentsDesignLeft",
    "Panel_VehicleAndComponentsDesignLeft_Engine", "Label_Design_Engine_EstimateVehicle",
    "Combo_Design_Engine_EstimateVehicleTypeSelect", "Button_Design_Engine_EstimateVehicle_SelectChassis",
    "Label_Design_Engine_EstimateVehicle_SelectChassisName",
    "Button_Design_Engine_EstimateVehicle_SelectChassis_Cancel",
    "Button_Design_Engine_EstimateVehicle_SelectGearbox", "Label_Design_Engine_EstimateVehicle_SelectGearboxName",
    "Button_Design_Engine_EstimateVehicle_SelectGearbox_Cancel", "Panel_VehicleAndComponentsDesignLeft_Chassis",
    "Label_Design_Chassis_EstimateVehicle", "Combo_Design_Chassis_EstimateVehicleTypeSelect",
    "Button_Design_Chassis_EstimateVehicle_SelectEngine", "Label_Design_Chassis_EstimateVehicle_SelectEngineName",
    "Button_Design_Chassis_EstimateVehicle_SelectEngine_Cancel",
    "Button_Design_Chassis_EstimateVehicle_SelectGearbox", "Label_Design_Chassis_EstimateVehicle_SelectGearboxName",
    "Button_Design_Chassis_EstimateVehicle_SelectGearbox_Cancel", "Panel_VehicleAndComponentsDesignLeft_Gearbox",
    "Label_Design_Gearbox_EstimateVehicle", "Combo_Design_Gearbox_EstimateVehicleTypeSelect",
    "Button_Design_Gearbox_EstimateVehicle_SelectChassis", "Label_Design_Gearbox_EstimateVehicle_SelectChassisName",
    "Button_Design_Gearbox_EstimateVehicle_SelectChassis_Cancel",
    "Button_Design_Gearbox_EstimateVehicle_SelectEngine", "Label_Design_Gearbox_EstimateVehicle_SelectEngineName",
    "Button_Design_Gearbox_EstimateVehicle_SelectEngine_Cancel", "Win_EngineSummery",
    "Label_Design_Engine_Layout_Length_Sum", "TextBox_Design_Engine_Layout_Length_Sum",
    "Label_Design_Engine_Layout_Width_Sum", "TextBox_Design_Engine_Layout_Width_Sum",
    "Label_Design_Engine_Layout_Weight_Sum", "TextBox_Design_Engine_Layout_Weight_Sum",
    "Label_Design_Engine_Performance_Revolutions_Sum", "TextBox_Design_Engine_Performance_Revolutions_Sum",
    "Label_Design_Engine_Performance_EngTorque_Sum", "TextBox_Design_Engine_Performance_EngTorque_Sum",
    "Label_Design_Engine_Performance_FuelEco_Sum", "TextBox_Design_Engine_Performance_FuelEco_Sum",
    "Label_Design_Engine_Tech_Materials_Sum", "TextBox_Design_Engine_Tech_Materials_Sum",
    "Label_Design_Engine_Tech_Components_Sum", "TextBox_Design_Engine_Tech_Components_Sum",
    "Label_Design_Engine_Tech_Tech_Sum", "TextBox_Design_Engine_Tech_Tech_Sum",
    "Label_Design_Engine_Tech_ManuTech_Sum", "TextBox_Design_Engine_Tech_ManuTech_Sum",
    "Label_Design_Engine_Design_Performance_Sum", "TextBox_Design_Engine_Design_Performance_Sum",
    "Label_Design_Engine_Design_FuelEco_Sum", "TextBox_Design_Engine_Design_FuelEco_Sum",
    "Label_Design_Engine_Design_Dependability_Sum", "TextBox_Design_Engine_Design_Dependability_Sum",
    "Label_Design_Engine_Design_DesignPace_Sum", "TextBox_Design_Engine_Design_DesignPace_Sum",
    "Label_Design_Engine_Layout_Stroke_Sum", "TextBox_Design_Engine_Layout_Stroke_Sum",
    "Label_Design_Engine_Layout_Stroke_SumInfo", "Label_Design_Engine_Layout_Bore_Sum",
    "TextBox_Design_Engine_Layout_Bore_Sum", "Label_Design_Engine_Layout_Bore_SumInfo",
    "Button_Design_Engine_Sum_Apply", "Button_Design_Engine_Sum_Clone", "Button_Design_Engine_Sum_SaveSliders",
    "Button_Design_Engine_Sum_LoadSliders", "Win_ChassisSummery", "Label_Design_Chassis_FD_Length_Sum",
    "TextBox_Design_Chassis_FD_Length_Sum", "Label_Design_Chassis_FD_Width_Sum",
    "TextBox_Design_Chassis_FD_Width_Sum", "Label_Design_Chassis_FD_Height_Sum",
    "TextBox_Design_Chassis_FD_Height_Sum", "Label_Design_Chassis_FD_Weight_Sum",
    "TextBox_Design_Chassis_FD_Weight_Sum", "Label_Design_Chassis_FD_Eng_Width_Sum",
    "TextBox_Design_Chassis_FD_Eng_Width_Sum", "Label_Design_Chassis_FD_Eng_Length_Sum",
    "TextBox_Design_Chassis_FD_Eng_Length_Sum", "Label_Design_Chassis_Stability_Sum",
    "TextBox_Design_Chassis_Stability_Sum", "Label_Design_Chassis_Sus_Comfort_Sum",
    "TextBox_Design_Chassis_Sus_Comfort_Sum", "Label_Design_Chassis_Sus_Perf_Sum",
    "TextBox_Design_Chassis_Sus_Perf_Sum", "Label_Design_Chassis_Sus_Breaking_Sum",
    "TextBox_Design_Chassis_Sus_Breaking_Sum", "Label_Design_Chassis_Sus_Durability_Sum",
    "TextBox_Design_Chassis_Sus_Durability_Sum", "Label_Design_Chassis_Design_Performance_Sum",
    "TextBox_Design_Chassis_Design_Performance_Sum", "Label_Design_Chassis_Design_Ride_Sum",
    "TextBox_Design_Chassis_Design_Ride_Sum", "Label_Design_Chassis_Design_Strength_Sum",
    "TextBox_Design_Chassis_Design_Strength_Sum", "Label_Design_Chassis_Design_Dependability_Sum",
    "TextBox_Design_Chassis_Design_Dependability_Sum", "Label_Design_Chassis_Tech_Materials_Sum",
    "TextBox_Design_Chassis_Tech_Materials_Sum", "Label_Design_Tech_Components_Sum",
    "TextBox_Design_Tech_Components_Sum", "Label_Design_Chassis_Tech_Techniques_Sum",
    "TextBox_Design_Chassis_Tech_Techniques_Sum", "Label_Design_Chassis_Tech_Technology_Sum",
    "TextBox_Design_Chassis_Tech_Technology_Sum", "Label_Design_Chassis_DesignPace_Sum",
    "TextBox_Design_Chassis_DesignPace_Sum", "Button_Design_Chassis_Sum_Apply", "Button_Design_Chassis_Sum_Clone",
    "Button_Design_Chassis_Sum_SaveDesign", "Button_Design_Chassis_Sum_LoadDesign", "Win_GearBoxSummery",
    "Label_Design_GearBox_Tech_Materials_Sum", "TextBox_Design_GearBox_Tech_Materials_Sum",
    "Label_Design_GearBox_Tech_Components_Sum", "TextBox_Design_GearBox_Tech_Components_Sum",
    "Label_Design_GearBox_Tech_Tech_Sum", "TextBox_Design_GearBox_Tech_Tech_Sum",
    "Label_Design_GearBox_Tech_ManuTech_Sum", "TextBox_Design_GearBox_Tech_ManuTech_Sum",
    "Label_Design_GearBox_Design_Performance_Sum", "TextBox_Design_GearBox_Design_Performance_Sum",
    "Label_Design_GearBox_Design_Fuel_Sum", "TextBox_Design_GearBox_Design_Fuel_Sum",
    "Label_Design_GearBox_Design_Comfort_Sum", "TextBox_Design_GearBox_Design_Comfort_Sum",
    "Label_Design_GearBox_Spec_Ratio_Sum", "TextBox_Design_GearBox_Spec_Ratio_Sum",
    "Label_Design_GearBox_Spec_HighRatio_Sum", "TextBox_Design_GearBox_Spec_HighRatio_Sum",
    "Label_Design_GearBox_Spec_MaxTorque_Sum", "TextBox_Design_GearBox_Spec_MaxTorque_Sum",
    "Label_Design_GearBox_DesignPace_Sum", "TextBox_Design_GearBox_DesignPace_Sum",
    "Label_Design_GearBox_Design_Dependability_Sum", "TextBox_Design_GearBox_Design_Dependability_Sum",
    "Button_Design_GearBox_Sum_Apply", "Button_Design_GearBox_Sum_Clone", "Button_Design_GearBox_Sum_SaveSliders",
    "Button_Design_GearBox_Sum_LoadSliders", "Win_Design_Save_Sliders", "Label_SaveSlidersHeader",
    "Label_SaveSliders", "TextBox_SaveSliders", "Label_SaveSliders_Warning", "Button_SaveSlidersChassis",
    "Button_SaveSlidersEngine", "Button_SaveSlidersGearbox", "Button_SaveSlidersCar", "Win_Design_SliderLoader",
    "Label_SliderLoader_Header", "List_Load_SliderLoader", "Button_SliderLoader_LoadSliders",
    "Button_SliderLoader_DeleteSliders", "Window_CancelConfirm", "Label_CancelConfirm",
    "Button_CancelConfirm_DeleteChassis", "Button_CancelConfirm_DeleteEngine", "Button_CancelConfirm_DeleteGearbox",
    "Button_CancelConfirm_DeleteVehicle", "Window_UnpopularFuelType", "Label_UnpopularFuelType",
    "CheckBox_UnpopularFuelType_Shutup", "Label_UnpopularFuelType_Shutup", "Button_UnpopularFuelType_Yes",
    "Button_UnpopularFuelType_Yes_Auto", "Button_UnpopularFuelType_No", "Win_Mod_Refit",
    "Label_Refit_VehicleHeader", "List_Refit_Vehicles", "Label_Refit_NewTrimNameReplace",
    "TextBox_Refit_NewTrimNameReplace", "Label_Refit_SelectedUnitID_Hidden", "RadioButton_Refit_Chassis_Hidden",
    "RadioButton_Refit_Engine_Hidden", "RadioButton_Refit_Gearbox_Hidden", "Label_Design_Ready_To_Build_Component",
    "Label_Design_Ready_To_Build_CompleteDate", "Panel_Game_Design_Chassis_BuiltIt",
    "Combo_Design_Chassis_CarMarquee", "Button_Design_Chassis_GDC_Build", "Panel_Game_Design_Engine_BuiltIt",
    "Combo_Design_Engine_CarMarquee", "Button_Design_Engine_GDC_Build", "Panel_Game_Design_Gearbox_BuiltIt",
    "Combo_Design_GearBox_CarMarquee", "Button_Design_Gearbox_GDC_Build", "Panel_Game_Design_Vehicle_BuiltIt",
};

// The tab windows of each kind in the order of its tab buttons.
const char* const kEngineTabs[][2] = {
    {"Button_Design_Engine_Layout", "Win_Design_Engine_Layout"},
    {"Button_Design_Engine_Performance", "Win_Design_Engine_Performance"},
    {"Button_Design_Engine_Technology", "Win_Design_Engine_Tech"},
    {"Button_Design_Engine_Design", "Win_Design_Engine_Design"}};
// The frame's row has to stay first. onChassisButton recognises it by comparing the row's address
// with that of kChassisTabs[0], and moves the tutorial on when it matches; another row put in
// front would take over that step.
const char* const kChassisTabs[][2] = {
    {"Button_Design_Chassis_Frame", "Win_Design_Chassis_FrameDim"},
    {"Button_Design_Chassis_Suspension", "Win_Design_Chassis_Suspension"},
    {"Button_Design_Chassis_Design", "Win_Design_Chassis_Design"},
    {"Button_Design_Chassis_Components", "Win_Design_Chassis_Tech"}};
// The open-all button walks these rows from top to bottom and raises each window it shows, so with
// all three closed the Specs window is raised last.
const char* const kGearboxTabs[][2] = {
    {"Button_Design_GearBox_ADV_Design", "Win_Design_GearBox_Design"},
    {"Button_Design_GearBox_ADV_Tech", "Win_Design_GearBox_Tech"},
    {"Button_Design_GearBox_ADV_Specs", "Win_Design_GearBox_Specs"}};

// The first three entries follow the part kind's number. The fourth belongs to the vehicle,
// matches none of the three component kinds, and is listed so that openBuildMenu hides it along
// with the panels of the other kinds.
const char* const kBuiltItPanels[] = {"Panel_Game_Design_Chassis_BuiltIt", "Panel_Game_Design_Engine_BuiltIt",
                                      "Panel_Game_Design_Gearbox_BuiltIt", "Panel_Game_Design_Vehicle_BuiltIt"};
// Same order as kBuiltItPanels: openCancelConfirm compares the position with the kind's number, so
// engine, number 1, leaves Button_CancelConfirm_DeleteEngine visible and hides the other three.
const char* const kDeleteButtons[] = {"Button_CancelConfirm_DeleteChassis", "Button_CancelConfirm_DeleteEngine",
                                      "Button_CancelConfirm_DeleteGearbox", "Button_CancelConfirm_DeleteVehicle"};
const char* const kPanels[] = {"Panel_Design_Chassis", "Panel_Design_Engine", "Panel_Design_GearBox"};
const char* const kLeftPanels[] = {"Panel_VehicleAndComponentsDesignLeft_Chassis",
                                   "Panel_VehicleAndComponentsDesignLeft_Engine",
                                   "Panel_VehicleAndComponentsDesignLeft_Gearbox"};
// The kind words of the ready text and the name message: chassis, engine, gearbox.
const int kKindWords[] = {10844, 10845, 10846};

// Turns a kind into a table subscript. The tables here are laid out as chassis, engine, gearbox,
// so a change to the order of the enum's values would silently pair a kind with another kind's
// widgets.
int index(PartKind k) { return static_cast<int>(k); }

}  // namespace

// Adds to the caller's list without clearing it, so names collected earlier stay in front. The
// first field of each entry is left empty and the second carries the widget's name.
void appendDesignerWidgets(std::vector<StudioWidget>& widgets) {
    for (const char* name : kDesignerWidgets) widgets.push_back({"", name});
}

// Asked afresh on each call instead of being remembered, so a change of the setting takes effect
// the next time a window opens. openBuildMenu and openCancelConfirm pass its opposite to
// showWindow.
bool DesignerPanels::customLayout() const { return s_.customLayouts().rnd; }

// Collects up front what the estimates need, so they can run on every slider move without asking
// for it again: date and rates, the headquarters' condition, research levels, skills, and last the
// error of the estimates. What is read here is a picture of the moment of construction; a later
// change in the game data does not reach these fields by itself.
DesignerPanels::DesignerPanels(StudioServices& services, GameData& data, gui::Sheet& sheet,
                               const StudioSnapshot& snapshot)
    : s_(services), data_(data), sheet_(sheet), snapshot_(snapshot) {
    // The date, rates and dimension figures are put into world before world.F is called further
    // down. F is a member of the same object, so keep the call behind these assignments.
    world.year = snapshot.currentYear;
    world.month = snapshot.currentMonth;
    world.frozen = data.fewMoreTurns;
    world.carPriceRate = data.getCarPriceRate();
    world.qualityFactor = data.qualityVariance;
    // These two exist because getCurrentGlobals fills them along with the interest rate and the
    // global dimensions; their values are dropped when the constructor ends.
    int tow = 0, engineCCs = 0;
    data.getCurrentGlobals(world.interestRate, world.globalLengths, world.globalWidth, world.globalWeight, tow,
                           engineCCs);
    // The headquarters factory's condition shortens design times (0 without one there).
    float overall = 0, efficiency = 0, quality = 0, speed = 0;
    // Company 0 is the player's own, as in the skill query further down. The headquarters id is
    // handed over as text, and of the four figures filled in here overall alone is kept.
    data.getPlayerFactoryValuesInCity(overall, efficiency, quality, speed,
                                      std::to_string(data.getHQIDFromCompanyID(0)));
    // The local starts at 0 and is copied after the query, so a query that fills in nothing leaves
    // the condition at 0.
    world.overallVAL = overall;
    // The query fills four slots. The first three are read below as the chassis, engine and
    // gearbox lines, while the fourth and the locks are taken in but not used here.
    std::int64_t amounts[4] = {0, 0, 0, 0};
    int locks[4] = {0, 0, 0, 0};
    data.getResearchTeamAmounts(amounts, locks);
    const float f = world.F(1.04f);
    // Expresses a line's research money as a share of a reference sum scaled by f. Both sides are
    // divided by 12, which cancels out, so the result is amount / (f * base). With an amount of
    // 1,200,000, a base of 1,000,000 and f at 1.5 that is 100,000 / 125,000 = 0.8. Dividing by
    // 12.0 and not 12 keeps the fraction of the integer amount.
    auto level = [&](int line, double base) {
        return static_cast<float>((amounts[line] / 12.0) / (f * base / 12.0));
    };
    // The reference sums differ by kind: the engine's 1,000,000 is a quarter above the 800,000 of
    // the other two, so equal spending gives the engine a lower level. At f = 1, an amount of
    // 400,000 yields 0.5 for the chassis and 0.4 for the engine.
    world.chassisResearch = level(0, 800000);
    world.engineResearch = level(1, 1000000);
    world.gearboxResearch = level(2, 800000);
    // The skills come from the snapshot, whereas the error of the estimates below asks the game
    // data for company 0's design skills. A change to one source does not carry over to the other.
    skills.SKILL_RND = snapshot.skillRnD;
    skills.DESIGN_ENGINE = snapshot.skillEngine;
    skills.DESIGN_CHASSIS = snapshot.skillChassis;
    skills.DESIGN_TRANSMISSION = snapshot.skillTransmission;
    skills.DESIGN_BODY = snapshot.skillBody;
    skills.DESIGN_LUX = snapshot.skillLux;
    skills.DESIGN_SAFETY = snapshot.skillSafety;
    // The estimate error of this visit: the less skilled the company, the wider.
    const float gap = data.rndEstimationGap;
    // With a gap of 0.01 or less the offsets and spreads keep the values they were initialised
    // with, and no random number is drawn.
    if (gap > 0.01f) {
        // Translates from the order used for parts here to the numbers getCompanyDesignSkill
        // expects, where engine is 1 and chassis is 2. Passing the part's own index would fetch
        // another part's skill.
        const int kinds[3] = {2, 1, 3};  // chassis, engine, gearbox skills
        // Engine first, then chassis, then gearbox. Each pass may take one number from the shared
        // generator, so another order would hand the same draws to different parts and change the
        // results for a given generator state.
        for (int order : {1, 0, 2}) {
            const int skill = data.getCompanyDesignSkill(0, kinds[order]);
            // A skill above 75 leaves the part's offset and spread untouched and takes no draw,
            // which also shifts the draws of the parts after it. At exactly 75 the part still goes
            // on, with a = 0 and b equal to the gap.
            if (skill > 75) continue;
            // The lack of skill widens the range. For skill 25 and a gap of 0.2, a is (75 - 25) /
            // 100 = 0.5 and b is 0.7; for skill 65 they are 0.1 and 0.3.
            const double a = (75 - skill) / 100.0, b = gap + a;
            // Maps a 32-bit draw to a fraction by dividing by 2 to the power 32. For an unsigned
            // draw the added half keeps the result strictly between 0 and 1, so neither end is
            // reached.
            const double u = (static_cast<double>(data.random().nextInt()) + 0.5) * (1.0 / 4294967296.0);
            // The subtracted term is half of b, so the offset is centred on zero. With a = 0.5 and
            // a gap of 0.2, b is 0.7 and u * 0.7 - 0.35 runs from -0.35 to 0.35 as u goes from 0
            // to 1; the factor 0.1 brings that to -0.035 up to 0.035.
            estimateOffset[order] = static_cast<float>((u * b - (0.5 * a + 0.5 * gap)) * 0.1);
            // The spread uses the same b but no random part: b = 0.7 gives 3.5. Two parts of equal
            // skill therefore share a spread while their offsets differ.
            estimateSpread[order] = static_cast<float>(5 * b);
        }
    }
}

// For widgets a sheet may lack. The result can be null and has to be tested before use, as twin
// does; code that counts on the widget being there uses w() instead.
gui::Widget* DesignerPanels::optional(const std::string& name) { return sheet_.findWidget(name, false); }

std::string DesignerPanels::word(int id) { return s_.getWord(id); }

// The game's services do the conversion when they are there. Without them the category is ignored,
// the figure is cut to a whole number and the given unit is put behind it, so 12.9 with "cm" reads
// "12 cm" and -0.5 reads as 0.
std::string DesignerPanels::units(int category, const std::string& unit, float value) {
    if (GameServices* g = data_.services()) return g->convertUnits(category, unit, value);
    return std::to_string(static_cast<long long>(value)) + " " + unit;
}

// Sets the text first and fits it second, because the fit has to work on the new text and font.
// The name may belong to any kind of widget: fillGearboxGears uses this to put a prompt on a
// combo.
void DesignerPanels::label(const std::string& name, const std::string& text, int size, bool withoutOffset) {
    gui::Widget& l = w(name);
    setText(s_, l, text, size, false, withoutOffset);
    s_.fitTextToWidget(&l);
}

// The assisted designers show the same figures in twins named with "_Assisted"; they
// are filled when the sheet has them.
void DesignerPanels::twin(const std::string& name, const std::string& text, bool withoutOffset) {
    // A sheet without the twin is an ordinary case, so a null result just skips the update. The
    // size is fixed at 12 here, while label lets its caller choose.
    if (gui::Widget* t = optional(name)) {
        setText(s_, *t, text, 12, false, withoutOffset);
        s_.fitTextToWidget(t);
    }
}

// Captions come before handlers, and the tick box is set last. Any non-zero fuelPopWarning shows
// as a tick, so the box carries less than the stored number does.
void DesignerPanels::bind() {
    applyWindowTexts();
    bindHandlers();
    // The sub-component combos stay empty here: the start and assisted windows fill them
    // for the design they begin.
    w<gui::CheckBox>("CheckBox_UnpopularFuelType_Shutup").setChecked(data_.fuelPopWarning != 0);
}

// Walks the caption table once. The word and its separator are joined before the route is chosen,
// so both routes show the same text and differ only in where it lands and how the font is given.
void DesignerPanels::applyWindowTexts() {
    for (const WindowTextRow& row : kWindowRows) {
        const std::string text = s_.getWord(row.word) + row.separator;
        if (row.title) {
            w<gui::Window>(row.name).setTitleBarText(text, s_.getFontName(1, row.size, row.fixed),
                                                     gui::ColourValue::White);
        } else {
            setText(s_, w(row.name), text, row.size, false, row.fixed);
        }
    }
    // These boxes hold what the player types, so they receive a font and no text. The final true
    // leaves the player's font offset out, as the fixed flag does for the captions.
    for (const char* box : {"TextBox_Design_Engine_Layout_StrokeVal", "TextBox_Design_Engine_Layout_BoreVal",
                            "TextBox_Refit_NewTrimNameReplace"})
        w<gui::TextBox>(box).setDefaultFont(s_.getFontName(1, 12, true));
}

// Ties the widgets to the class's methods. The string in a binding is also what the handler
// receives and compares, so renaming a button means changing the list here, the branch in its
// handler and the widget list together.
void DesignerPanels::bindHandlers() {
    // The common way to attach a handler. The kind flag selects the register: true for events
    // belonging to a type of widget, such as a changed value, false for events common to widgets,
    // such as a click.
    auto on = [this](const std::string& name, int event, bool kind, std::function<void(const std::string&)> f) {
        // The callback is captured by value because the stored handler is called long after this
        // function and its parameter are gone. The work runs inside guiGuarded, and an event
        // without a widget hands on an empty name instead of reading through a null pointer.
        gui::EventHandler h = [f](const gui::EventArgs& a) {
            guiGuarded([&] { f(a.widget ? a.widget->getName() : std::string()); });
        };
        if (kind)
            w(name).addKindEventHandler(event, h);
        else
            w(name).addWidgetEventHandler(event, h);
    };
    // The small helpers capture one another by reference, which holds because they are used solely
    // while bindHandlers runs; what gets stored is the handler built in on, with its own copy of
    // the callback.
    auto click = [&](const std::string& name, std::function<void(const std::string&)> f) {
        on(name, gui::WIDGET_EVENT_MOUSE_CLICK, false, std::move(f));
    };
    // Used for bars and tick boxes, whose value can be altered by code as well as by the player.
    // Handlers attached this way therefore have to cope with changes made during a load or a
    // reset.
    auto changed = [&](const std::string& name, std::function<void(const std::string&)> f) {
        on(name, gui::KIND_EVENT_CHANGED, true, std::move(f));
    };
    // The panels' buttons.
    for (const char* b : {"Button_Design_Chassis_Frame", "Button_Design_Chassis_Suspension",
                          "Button_Design_Chassis_Design", "Button_Design_Chassis_Components",
                          "Button_Design_Chassis_EST_Build", "Button_Design_Chassis_ADV_Cancel",
                          "Button_Design_Design_Chassis_ADV_OpenALLWindows", "Button_Design_Chassis_GDC_Build",
                          "Button_CancelConfirm_DeleteChassis"})
        click(b, [this](const std::string& n) { onChassisButton(n); });
    // One handler takes all of these and sorts them out by name in onEngineButton. A button put in
    // this list without a branch there would be bound and then do nothing.
    for (const char* b : {"Button_Design_Engine_ADV_Cancel", "Button_Design_Engine_Design",
                          "Button_Design_Engine_Technology", "Button_Design_Engine_Performance",
                          "Button_Design_Engine_EST_Build", "Button_Design_Engine_Layout",
                          "Button_Design_Design_Engine_ADV_OpenALLWindows", "Button_Design_Engine_GDC_Build",
                          "Button_CancelConfirm_DeleteEngine"})
        click(b, [this](const std::string& n) { onEngineButton(n); });
    // The build button is written "Gearbox" while its neighbours are written "GearBox".
    // onGearboxButton compares with the same mixed spelling, and the comparison is case-sensitive.
    for (const char* b : {"Button_Design_GearBox_ADV_Cancel", "Button_Design_GearBox_ADV_Design",
                          "Button_Design_GearBox_ADV_Tech", "Button_Design_GearBox_ADV_Specs",
                          "Button_Design_GearBox_EST_Build", "Button_Design_Design_GearBox_ADV_OpenALLWindows",
                          "Button_Design_Gearbox_GDC_Build", "Button_CancelConfirm_DeleteGearbox"})
        click(b, [this](const std::string& n) { onGearboxButton(n); });

    // The sliders: chassis, engine, gearbox.
    for (const char* bar :
         {"HScrollBar_Design_Chassis_FD_Length", "HScrollBar_Design_Chassis_FD_Width",
          "HScrollBar_Design_Chassis_FD_Height", "HScrollBar_Design_Chassis_FD_Weight",
          "HScrollBar_Design_Chassis_FD_Eng_Width", "HScrollBar_Design_Chassis_FD_Eng_Length",
          "HScrollBar_Design_Chassis_Sus_Stability", "HScrollBar_Design_Chassis_Sus_Comfort",
          "HScrollBar_Design_Chassis_Sus_Perf", "HScrollBar_Design_Chassis_Sus_Breaking",
          "HScrollBar_Design_Chassis_Sus_Durability", "HScrollBar_Design_Chassis_Design_Performance",
          "HScrollBar_Design_Chassis_Design_Ride", "HScrollBar_Design_Chassis_Design_Strength",
          "HScrollBar_Design_Chassis_Design_Dependability", "HScrollBar_Design_Chassis_Tech_Materials",
          "HScrollBar_Design_Chassis_Tech_Components", "HScrollBar_Design_Chassis_Tech_Techniques",
          "HScrollBar_Design_Chassis_Tech_Technology", "HScrollBar_Design_Chassis_Design_Deadline"})
        changed(bar, [this](const std::string&) { estimateChassisDesign(); });
    // Bore and stroke go to a handler of their own and not straight to the estimate, because their
    // positions stand for millimetres that depend on the layout. The handler is given the name, so
    // it can tell which of the two moved.
    for (const char* bar : {"HScrollBar_Design_Engine_Layout_Bore", "HScrollBar_Design_Engine_Layout_Stroke"})
        changed(bar, [this](const std::string& n) { onBoreStrokeSlider(n); });
    // Length and width differ from the other engine bars in that gatherEngineDesign runs first.
    // The bars bound in the next loop call the estimate alone.
    for (const char* bar : {"HScrollBar_Design_Engine_Layout_Length", "HScrollBar_Design_Engine_Layout_Width"})
        changed(bar, [this](const std::string&) {
            // While a slider set is being loaded, neither the gathering nor the estimate runs for
            // these two bars. The test comes first because gatherEngineDesign would otherwise work
            // on a half-loaded design.
            if (slidersLoading) return;
            // Shown again even while code moves the sliders, when the estimate stays idle.
            gatherEngineDesign();
            // Comes after the gathering, so an estimate that turns back early still leaves the
            // shown figures up to date.
            estimateEngineDesign();
        });
    // The estimate takes no argument and so does not depend on which bar moved; the name is
    // ignored. A new engine bar with no special treatment can simply join this list.
    for (const char* bar :
         {"HScrollBar_Design_Engine_Layout_Weight", "HScrollBar_Design_Engine_Performance_Revolutions",
          "HScrollBar_Design_Engine_Performance_EngTorque", "HScrollBar_Design_Engine_Performance_FuelEco",
          "HScrollBar_Design_Engine_Tech_Materials", "HScrollBar_Design_Engine_Tech_Components",
          "HScrollBar_Design_Engine_Tech_Tech", "HScrollBar_Design_Engine_Tech_ManuTech",
          "HScrollBar_Design_Engine_Design_Performance", "HScrollBar_Design_Engine_Design_FuelEco",
          "HScrollBar_Design_Engine_Design_Dependability", "HScrollBar_Design_Engine_Design_DesignPace"})
        changed(bar, [this](const std::string&) { estimateEngineDesign(); });
    // As with the plain engine bars, every change asks for the whole gearbox estimate. Code that
    // moves many of these bars in a row triggers this handler for each one, unless it holds the
    // suppressing flag where the estimate respects it.
    for (const char* bar :
         {"HScrollBar_Design_GearBox_Tech_Materials", "HScrollBar_Design_GearBox_Tech_Components",
          "HScrollBar_Design_GearBox_Tech_ManuTech", "HScrollBar_Design_GearBox_Tech_Tech",
          "HScrollBar_Design_GearBox_Design_Performance", "HScrollBar_Design_GearBox_Design_Fuel",
          "HScrollBar_Design_GearBox_Design_Dependability", "HScrollBar_Design_GearBox_Design_Comfort",
          "HScrollBar_Design_GearBox_Spec_LowRatio", "HScrollBar_Design_GearBox_Spec_HighRatio",
          "HScrollBar_Design_GearBox_Spec_TorqueInputRate", "HScrollBar_Design_GearBox_Design_DesignPace"})
        changed(bar, [this](const std::string&) { estimateGearboxDesign(); });
    // The typed bore and stroke: each box takes digits and the point, then listens.
    for (const char* box : {"TextBox_Design_Engine_Layout_StrokeVal", "TextBox_Design_Engine_Layout_BoreVal"}) {
        w<gui::TextBox>(box).setTextInputValidator(isNumberChar);
        // Listens for finished text and not for each change, as the bars do. A half-typed figure,
        // such as the 8 on the way to 86.5, is thus not applied as a bore or stroke.
        on(box, gui::WIDGET_EVENT_TEXT_DONE, false, [this](const std::string& n) {
            logMessage(n);
            // The number tells the two boxes apart: 1 for the stroke box and 2 for the bore box.
            applyTypedBoreOrStroke(n == "TextBox_Design_Engine_Layout_StrokeVal" ? 1 : 2);
        });
    }

    // Slider summaries, saved sets and their windows.
    for (const char* b :
         {"Button_Design_Engine_SliderSummery", "Button_Design_Chassis_SliderSummery",
          "Button_Design_GearBox_SliderSummery", "Button_Design_Engine_Sum_Apply", "Button_Design_Chassis_Sum_Apply",
          "Button_Design_GearBox_Sum_Apply", "Button_Design_Engine_Sum_SaveSliders",
          "Button_Design_Chassis_Sum_SaveDesign", "Button_Design_GearBox_Sum_SaveSliders",
          "Button_Design_Engine_Sum_LoadSliders", "Button_Design_Chassis_Sum_LoadDesign",
          "Button_Design_GearBox_Sum_LoadSliders"})
        click(b, [this](const std::string& n) { onSummaryButton(n); });
    // Each save button passes a fixed kind and not its name, since the four buttons do the same
    // job for different slider sets. The summary and loader buttons around them pass the name,
    // because there the action itself differs.
    click("Button_SaveSlidersChassis", [this](const std::string&) { saveSliders(SliderKind::Chassis); });
    click("Button_SaveSlidersEngine", [this](const std::string&) { saveSliders(SliderKind::Engine); });
    click("Button_SaveSlidersGearbox", [this](const std::string&) { saveSliders(SliderKind::Gearbox); });
    // The vehicle's sliders are saved by the same method, although the panels managed here belong
    // to the three components. saveSliders therefore has to handle a fourth kind.
    click("Button_SaveSlidersCar", [this](const std::string&) { saveSliders(SliderKind::Vehicle); });
    // Loading and deleting share one handler, which learns from the name which of the two was
    // asked for. Keep the names apart: a mix-up here would delete a set instead of loading it.
    for (const char* b : {"Button_SliderLoader_LoadSliders", "Button_SliderLoader_DeleteSliders"})
        click(b, [this](const std::string& n) { loadOrDeleteSliderFile(n); });
    // This tick box is wired directly to the estimate, unlike the gearbox's add-on boxes, which
    // are answered through the start windows' handlers.
    changed("CheckBox_Engine_Layout_Transverse", [this](const std::string&) { estimateEngineDesign(); });
    // Last, the unpopular-fuel warning.
    for (const char* b : {"Button_UnpopularFuelType_No", "Button_UnpopularFuelType_Yes",
                          "Button_UnpopularFuelType_Yes_Auto"})
        click(b, [this](const std::string& n) { onUnpopularFuelWarning(n); });
    // The tick box answers to a change and the three buttons above to a click, yet they end in the
    // same method, which has to tell them apart by name.
    changed("CheckBox_UnpopularFuelType_Shutup", [this](const std::string& n) { onUnpopularFuelWarning(n); });
}

// Refills first, refreshes bore and stroke second and estimates last, so the estimate rests on
// parts and measures that belong to the new layout.
void DesignerPanels::engineDesignerLayoutPicked() {
    // Nothing below runs while code is setting the widgets. Code that changes the layout under
    // this flag has to refill the dependent combos itself, or they keep the rows of the former
    // layout.
    if (programmaticSliderUpdate) return;
    // Another layout allows other cylinders, fuels, inductions and valve trains, and
    // other millimetres for the same bore and stroke positions.
    fillEngineChildren();
    // Each bar is given back the position it already has. The position stays the same; what counts
    // is the change handler, which works out the millimetres again for the new layout. This relies
    // on setPercentage raising its event for an equal value too, so a test that skips equal values
    // would leave stale figures behind.
    for (const char* bar : {"HScrollBar_Design_Engine_Layout_Bore", "HScrollBar_Design_Engine_Layout_Stroke"}) {
        auto& b = w<gui::ScrollBar>(bar);
        b.setPercentage(b.getPercentage());
    }
    // The selections and bars above may have run estimates already, on a design still being
    // changed. This closing call works from the finished state, and it also covers a layout whose
    // lists are empty, where no row is chosen.
    estimateEngineDesign();
}

// Unlike the engine's counterpart this has no test of the flag, so the gear sets are refilled even
// when code picks the type. fillGearboxGears chooses its row with events suppressed, which is why
// the estimate is asked for here.
void DesignerPanels::gearboxDesignerTypePicked() {
    fillGearboxGears();
    estimateGearboxDesign();
}

// ---- lists ----

namespace {

// Empties the combo before filling it, so calling it twice does not double the rows. Rows keep the
// order of the vector, which the start windows' row numbers depend on; sorting here would make a
// number mean another part. Nothing is selected: that is left to the caller, as is the case of an
// empty vector.
void fillCombo(StudioServices& s, gui::ComboBox& combo, const std::vector<std::string>& items) {
    combo.clearItems();
    for (const std::string& item : items)
        combo.createTextItem(item, s.getFontName(1, 12), common::boxTextColour(combo))
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
}

// The gear query fills a std::list while fillCombo takes a vector, so the items are copied across
// in their order.
std::vector<std::string> toVector(const std::list<std::string>& l) { return {l.begin(), l.end()}; }

}  // namespace

// Rebuilds the four engine combos that depend on the layout, then chooses the first row of each.
// What the player had chosen in them is not kept, which is why startEngine selects its rows after
// the layout.
void DesignerPanels::fillEngineChildren() {
    std::vector<std::string> lists[4];
    // The query goes by the text the layout combo shows, not by its row, so the layout has to be
    // selected before this is called. The engine skill is passed along with it.
    data_.fillEngineChildLists(w<gui::TextUser>("Combo_Design_Engine_Layout_Layout").getText(), lists[0], lists[1],
                               lists[2], lists[3], snapshot_.skillEngine);
    // Runs parallel to the lists filled above: cylinders, fuel, induction, valves. Swapping two
    // names here alone would put, say, fuels into the valve combo without any error.
    const char* combos[4] = {"Combo_Design_Engine_Layout_Cylinders", "Combo_Design_Engine_Performance_FuelType",
                             "Combo_Design_Engine_Performance_ForceIndu", "Combo_Design_Engine_Performance_Valve"};
    // Cylinders, fuels, inductions, valves: a breath before each list and after the last.
    for (int i = 0; i < 4; ++i) {
        // Lets waiting window messages through between fills, so the window does not appear frozen
        // while many items are created.
        os::pumpWindowMessage();
        fillCombo(s_, w<gui::ComboBox>(combos[i]), lists[i]);
    }
    os::pumpWindowMessage();
    for (const char* name : combos) setComboScrollButtonSize(&w<gui::ComboBox>(name), 7);
    // Each first row chosen runs the estimate by its own change, unless code is setting
    // the design (a stored engine loading).
    for (int i = 0; i < 4; ++i) {
        // Choosing waits until all four combos have been filled. The first selectItem can already
        // run an estimate, and with the fills still under way that estimate would read parts of
        // the former layout from the remaining combos.
        auto& combo = w<gui::ComboBox>(combos[i]);
        // An empty list has no row 0 to select. Clearing the text instead keeps the combo from
        // going on showing a part that the new layout does not offer.
        if (lists[i].empty())
            combo.clearText();
        else
            combo.selectItem(0);
    }
}

// Rebuilds the gear combo for the type now shown, using the year and the transmission skill. It
// asks for no estimate itself; gearboxDesignerTypePicked does so afterwards.
void DesignerPanels::fillGearboxGears() {
    std::list<std::string> gears;
    data_.fillTransmissionList(world.year, gears, 2, w<gui::TextUser>("Combo_Design_GearBox_Specs_Type").getText(),
                               snapshot_.skillTransmission);
    // The earlier state is remembered and put back at the end, not simply set to false. If a
    // caller already holds the flag, it is still held after this returns; clearing it would let
    // events through in the middle of the caller's own work.
    const bool was = programmaticSliderUpdate;
    // Covers the clearing, the prompt, the fill and the selection below, all of which touch the
    // combo the player normally works. It has to be set before the first of them.
    programmaticSliderUpdate = true;
    auto& combo = w<gui::ComboBox>("Combo_Design_GearBox_Specs_Gears");
    combo.clearItems();
    // A type without gear sets leaves the prompt showing.
    label("Combo_Design_GearBox_Specs_Gears", word(855));
    os::pumpWindowMessage();
    fillCombo(s_, combo, toVector(gears));
    os::pumpWindowMessage();
    setComboScrollButtonSize(&combo, 7);
    combo.selectItem(0);
    programmaticSliderUpdate = was;
}

// Serves the left panel of all three designers, each passing its own combo. The list depends on
// the year, so the combo is rebuilt each time a designer opens.
void DesignerPanels::fillVehicleTypes(const std::string& comboName) {
    auto& combo = w<gui::ComboBox>(comboName);
    combo.clearItems();
    std::list<std::string> types;
    data_.fillCarTypeList(types, world.year);
    os::pumpWindowMessage();
    // The wheel over an item scrolls the drop list.
    for (const std::string& t : types)
        combo.createTextItem(t, s_.getFontName(1, 12), common::boxTextColour(combo))
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    os::pumpWindowMessage();
    setComboScrollButtonSize(&combo, 7);
    // Every opening goes back to the first type, so a type chosen during an earlier visit is not
    // carried over. No suppressing flag is held here, unlike in fillGearboxGears.
    combo.selectItem(0);
}

// ---- panels and navigation ----

void DesignerPanels::clearPicks(bool keepEngineFitChassis) {
    // Slots 0, 1 and 2 hold the picked chassis, engine and gearbox, as cancelEstimateVehiclePick
    // uses them, and slot 4 can be spared on request. With ids 7, 3, 5, 2, 9 and the argument
    // true, the result is -1, -1, -1, -1, 9; with false the 9 goes too.
    for (int i = 0; i < 5; ++i)
        if (!(keepEngineFitChassis && i == 4)) pickIds[i] = -1;
    // Tells the owner after the ids are gone, so a callback that reads them finds the cleared
    // state. It receives the same flag and can spare the same pick. The hook may be unset.
    if (onPicksCleared) onPicksCleared(keepEngineFitChassis);
}

void DesignerPanels::setSlider(const std::string& name, float position) {
    w<gui::ScrollBar>(name).setPercentage(position);
}

// With toggle set, a window already on screen is closed and nothing else happens; without it, the
// window is raised again. Because the open-all buttons call this for each tab, an engine designer
// with the layout window open and three closed ends with the layout closed and the other three
// open.
void DesignerPanels::showTab(const std::string& name, bool toggle, unsigned group) {
    auto& window = w<gui::Window>(name);
    if (toggle && window.getVisible()) {
        window.hide();
        return;
    }
    // Called on each opening and not just the first, before the window is shown, so that the
    // group's widgets are prepared by the time the player sees them. The hook may be unset, as may
    // the one for placing the window.
    if (initWindowGroup) initWindowGroup(group);
    window.show();
    window.bringToFront();
    // Placing comes last, after the window is visible and in front. A window that was just toggled
    // shut has already returned and is not moved.
    if (placeWindowCascaded) placeWindowCascaded(window);
}

void DesignerPanels::hideKindWindows(PartKind kind) {
    // The studio's window groups 1, 2 and 3: the chassis, engine and gearbox windows.
    if (hideWindowGroup) hideWindowGroup(index(kind) + 1);
}

void DesignerPanels::hideDesignerPanels() {
    // Window group 5: the designer panels with their left panels, the pickers, start and
    // assisted windows, the build menu and the confirmations; the tab windows stay (the
    // design menu hides those itself).
    if (hideWindowGroup) hideWindowGroup(5);
}

// Works as a toggle: if the panel is showing, the call closes it, otherwise it opens. A caller
// that wants it open therefore has to know that it is closed. The name passed in is not used, and
// the closing branch leaves the tab windows alone, so the delete button hides those first.
void DesignerPanels::openEngineDesigner(const std::string&) {
    // Done before the toggle is looked at, so these menus disappear whether the designer opens or
    // closes.
    for (const char* menu : {"DesignPanel", "ModPanel", "ContractPanel", "FleetContractPanel", "SellPanel", "ViewPanel"})
        w(menu).hide();
    gui::Widget& panel = w("Panel_Design_Engine");
    if (panel.getVisible()) {
        panel.hide();
        w("Panel_VehicleAndComponentsDesignLeft").hide();
        w("Panel_VehicleAndComponentsDesignLeft_Engine").hide();
        clearPicks();
        w("Window_CancelConfirm").hide();
        return;
    }
    // Has to come before the show calls: the group it hides includes the designer panels
    // themselves, so calling it later would hide the panel just opened.
    hideDesignerPanels();
    panel.show();
    w("Panel_VehicleAndComponentsDesignLeft").show();
    w("Panel_VehicleAndComponentsDesignLeft_Engine").show();
    // Puts the captions back to the wording used when a pick is cancelled. The ids behind them are
    // reset just below; the two have to change together or a caption would name a pick that no
    // longer exists.
    for (const char* l : {"Label_Design_Engine_EstimateVehicle_SelectChassisName",
                          "Label_Design_Engine_EstimateVehicle_SelectGearboxName"})
        label(l, word(12729));
    // Picks go before the vehicle types are filled and the estimate runs, so a chassis or gearbox
    // picked on an earlier visit is out of the way by then.
    clearPicks();
    fillVehicleTypes("Combo_Design_Engine_EstimateVehicleTypeSelect");
    estimateEngineDesign();
}

void DesignerPanels::openChassisDesigner(const std::string&) {
    // The same toggle as the engine's, with two differences: the design and other menus are not
    // hidden here, and the closing branch hides the chassis tab windows itself.
    gui::Widget& panel = w("Panel_Design_Chassis");
    if (panel.getVisible()) {
        panel.hide();
        w("Window_CancelConfirm").hide();
        w("Panel_VehicleAndComponentsDesignLeft").hide();
        w("Panel_VehicleAndComponentsDesignLeft_Chassis").hide();
        clearPicks();
        // Because the tabs are closed here, the delete branch of onChassisButton can call this
        // method without hiding them first, as the engine's branch has to.
        hideKindWindows(PartKind::Chassis);
        return;
    }
    // Sits on the opening path only, after the early return, so closing the designer does not turn
    // the tutorial's page.
    if (moveTutorialOn) moveTutorialOn(15003, 15004);
    hideDesignerPanels();
    panel.show();
    w("Panel_VehicleAndComponentsDesignLeft").show();
    w("Panel_VehicleAndComponentsDesignLeft_Chassis").show();
    for (const char* l : {"Label_Design_Chassis_EstimateVehicle_SelectEngineName",
                          "Label_Design_Chassis_EstimateVehicle_SelectGearboxName"})
        label(l, word(12729));
    clearPicks();
    fillVehicleTypes("Combo_Design_Chassis_EstimateVehicleTypeSelect");
    estimateChassisDesign();
}

// The one opener of the three that looks at the name it is given. When the panel is showing, the
// name makes no difference and the call closes the designer together with its tab windows.
void DesignerPanels::openGearboxDesigner(const std::string& button) {
    for (const char* menu : {"DesignPanel", "ModPanel", "ContractPanel", "FleetContractPanel", "SellPanel", "ViewPanel"})
        w(menu).hide();
    gui::Widget& panel = w("Panel_Design_GearBox");
    if (panel.getVisible()) {
        hideKindWindows(PartKind::Gearbox);
        panel.hide();
        w("Window_CancelConfirm").hide();
        w("Panel_VehicleAndComponentsDesignLeft").hide();
        w("Panel_VehicleAndComponentsDesignLeft_Gearbox").hide();
        clearPicks();
        return;
    }
    hideDesignerPanels();
    // Coming from the assisted window's build button, the call ends once the designer windows are
    // hidden: the panel is not shown, the picks are kept and no estimate runs. The test has to
    // stay behind the hiding and ahead of the reset of the picks.
    if (button == "Button_Assisted_Gearbox_Build_It") return;
    panel.show();
    w("Panel_VehicleAndComponentsDesignLeft").show();
    w("Panel_VehicleAndComponentsDesignLeft_Gearbox").show();
    clearPicks();
    fillVehicleTypes("Combo_Design_Gearbox_EstimateVehicleTypeSelect");
    estimateGearboxDesign();
}

// Prepares one build window that the three components share: estimate, show, focus the name box,
// then leave visible just the widgets of this kind. The kind has to be one of the three
// components, since the tables of boxes and marques have three entries.
void DesignerPanels::openBuildMenu(PartKind kind) {
    // The build buttons and the name boxes' filters come with the build menu's group.
    if (initWindowGroup) initWindowGroup(14);
    // The estimate is run again on the way in, so the figures behind the build belong to the
    // widgets as they stand now and not to some earlier change.
    if (kind == PartKind::Engine) estimateEngineDesign();
    if (kind == PartKind::Chassis) estimateChassisDesign();
    if (kind == PartKind::Gearbox) estimateGearboxDesign();
    auto& menu = w<gui::Window>("Win_BuildComponentMenu");
    showWindow(menu, !customLayout());
    // The order follows the part kind's number, as it does for the marque, random-button and label
    // tables below. An entry added to one of them needs its partner in the others.
    const char* boxes[3] = {"TextBox_Design_Chassis_ChassisName", "TextBox_Design_Engine_EngineName",
                            "TextBox_Design_GearBox_GearBoxName"};
    auto& nameBox = w<gui::TextBox>(boxes[index(kind)]);
    // Sends the keyboard to the name box, so the player can type without clicking into it first.
    sheet_.setKeyboardListener(&nameBox);
    // Puts the caret behind the name that is already there: a name of six characters gives index
    // 6. Typing then extends the name and does not push into its front.
    nameBox.setCursorIndex(nameBox.getText().size());
    const char* marques[3] = {"Combo_Design_Chassis_CarMarquee", "Combo_Design_Engine_CarMarquee",
                              "Combo_Design_GearBox_CarMarquee"};
    // The first marque is chosen each time the menu opens, so a choice made before the menu was
    // closed is not remembered.
    w<gui::ComboBox>(marques[index(kind)]).selectItem(0);
    // Runs over all four panels, so the vehicle's is hidden whichever component is being built,
    // even if an earlier use of the menu left it showing.
    for (int i = 0; i < 4; ++i) w(kBuiltItPanels[i]).setVisible(i == index(kind));
    // The name boxes share one place: only the kind's own shows, under the kind's name label.
    const char* randomButtons[3] = {"Button_Design_Chassis_RandomName", "Button_Design_Engine_RandomName",
                                    "Button_Design_GearBox_RandomName"};
    for (int i = 0; i < 3; ++i) {
        w(boxes[i]).setVisible(i == index(kind));
        w(randomButtons[i]).setVisible(i == index(kind));
    }
    // The vehicle's box and button have no entry in the three-part tables above, so the loop does
    // not reach them and they are hidden here.
    w("TextBox_Design_Car_CarName").hide();
    w("Button_Design_Car_RandomName").hide();
    // Each kind's name caption sits in the one place; the vehicle's is the fourth.
    const char* nameLabels[4] = {"Label_Design_Chassis_ChassisName", "Label_Design_Engine_EngineName",
                                 "Label_Design_GearBox_GearBoxName", "Label_Design_Car_CarName"};
    for (int i = 0; i < 4; ++i) w(nameLabels[i]).setVisible(i == index(kind));
    // Inserts the kind's own word into the sentence of word 12692. A gearbox has number 2 and so
    // takes word 10846.
    label("Label_Design_Ready_To_Build_Component",
          formatPattern(word(12692), 12692, word(kKindWords[index(kind)])));
    // The tutorial follows the chassis alone, so building an engine or gearbox leaves its page as
    // it is. The callback is tested because it may be unset.
    if (kind == PartKind::Chassis && moveTutorialOn) moveTutorialOn(15013, 15014);
}

// One window asks for all kinds, and the visible delete button decides what a confirmation does.
// Nothing is discarded here; that happens in the branch of the kind's button handler that answers
// the delete button.
void DesignerPanels::openCancelConfirm(PartKind kind) {
    if (initWindowGroup) initWindowGroup(15);
    showWindow(w("Window_CancelConfirm"), !customLayout());
    for (int i = 0; i < 4; ++i) w(kDeleteButtons[i]).setVisible(i == index(kind));
}

// Sorts out all the engine panel's buttons by name. Tabs are tried first, then the open-all
// button, the build and cancel buttons, and the confirmation; a name that matches none falls
// through without effect.
void DesignerPanels::onEngineButton(const std::string& b) {
    // A tab button acts on its own row and leaves, while the open-all button matches every row and
    // goes through them all. For Button_Design_Engine_Technology the first two rows are passed
    // over and the third shows Win_Design_Engine_Tech.
    for (const auto& tab : kEngineTabs)
        if (b == tab[0] || b == "Button_Design_Design_Engine_ADV_OpenALLWindows") {
            showTab(tab[1], true, 9);
            if (b == tab[0]) return;
        }
    // After the open-all button the loop has done the work; this return keeps it from being
    // compared with the names that follow.
    if (b == "Button_Design_Design_Engine_ADV_OpenALLWindows") return;
    if (b == "Button_Design_Engine_EST_Build") return openBuildMenu(PartKind::Engine);
    if (b == "Button_Design_Engine_ADV_Cancel") return openCancelConfirm(PartKind::Engine);
    if (b == "Button_Design_Engine_GDC_Build") {
        runBuildCommand(b);
        return;
    }
    // Confirmed cancelling closes the designer by way of its toggle, which counts on the panel
    // still being visible. The tab windows are hidden first, because the engine's toggle does not
    // do that.
    if (b == "Button_CancelConfirm_DeleteEngine") {
        hideKindWindows(PartKind::Engine);
        openEngineDesigner(b);
        w("Window_CancelConfirm").hide();
        // The build menu may still be open when the design is dropped, and left there it would
        // offer to build a design whose designer has closed.
        w("Win_BuildComponentMenu").hide();
    }
}

// Follows the engine's handler, with the tutorial's steps added. The order of the tests is the
// same: tabs, open-all, build, cancel, build command, confirmation.
void DesignerPanels::onChassisButton(const std::string& b) {
    for (const auto& tab : kChassisTabs)
        if (b == tab[0] || b == "Button_Design_Design_Chassis_ADV_OpenALLWindows") {
            // The false makes a second press raise the window and not close it. Open-all therefore
            // opens or raises all chassis windows, where the engine's and gearbox's buttons swap
            // open for closed.
            showTab(tab[1], false, 8);
            // The frame's window (alone or with all the others) turns the tutorial to the sliders' page.
            if (&tab == &kChassisTabs[0] && moveTutorialOn) moveTutorialOn(15006, 15007);
            if (b == tab[0]) return;
        }
    if (b == "Button_Design_Design_Chassis_ADV_OpenALLWindows") return;
    if (b == "Button_Design_Chassis_EST_Build") return openBuildMenu(PartKind::Chassis);
    if (b == "Button_Design_Chassis_ADV_Cancel") {
        // The component tutorial ends as soon as cancel is pressed, before the player has
        // confirmed, so going back to the design does not bring it back.
        if (endComponentTutorial) endComponentTutorial();
        return openCancelConfirm(PartKind::Chassis);
    }
    if (b == "Button_Design_Chassis_GDC_Build") {
        runBuildCommand(b);
        return;
    }
    if (b == "Button_CancelConfirm_DeleteChassis") {
        // The toggle closes the panel and the chassis tab windows in one go; the two windows
        // hidden afterwards are the question itself and a build menu that may still be open.
        openChassisDesigner(b);
        w("Window_CancelConfirm").hide();
        w("Win_BuildComponentMenu").hide();
    }
}

// The same pattern with the gearbox's names and tab group 10. Its tabs toggle as the engine's do,
// so pressing a tab button twice closes that window again.
void DesignerPanels::onGearboxButton(const std::string& b) {
    for (const auto& tab : kGearboxTabs)
        if (b == tab[0] || b == "Button_Design_Design_GearBox_ADV_OpenALLWindows") {
            showTab(tab[1], true, 10);
            if (b == tab[0]) return;
        }
    if (b == "Button_Design_Design_GearBox_ADV_OpenALLWindows") return;
    if (b == "Button_Design_GearBox_EST_Build") return openBuildMenu(PartKind::Gearbox);
    if (b == "Button_Design_GearBox_ADV_Cancel") return openCancelConfirm(PartKind::Gearbox);
    if (b == "Button_Design_Gearbox_GDC_Build") {
        runBuildCommand(b);
        return;
    }
    if (b == "Button_CancelConfirm_DeleteGearbox") {
        hideKindWindows(PartKind::Gearbox);
        openGearboxDesigner(b);
        w("Window_CancelConfirm").hide();
        w("Win_BuildComponentMenu").hide();
    }
}

// Undoes one of the extra parts chosen for the vehicle estimate. Names outside the table change
// nothing, and no estimate is asked for here, so a caller that wants new figures has to run it.
void DesignerPanels::cancelEstimateVehiclePick(const std::string& b) {
    // Ties the two cancel buttons of one kind of part to the slot in pickIds and to the captions
    // showing its name. There are two of each because a part can be picked from both of the other
    // designers: a chassis, for instance, from the engine's and the gearbox's.
    struct PickRow {
        const char* buttons[2];
        int pick;
        const char* labels[2];
    };
    static const PickRow rows[] = {
        {{"Button_Design_Engine_EstimateVehicle_SelectChassis_Cancel",
          "Button_Design_Gearbox_EstimateVehicle_SelectChassis_Cancel"},
         0,
         {"Label_Design_Engine_EstimateVehicle_SelectChassisName",
          "Label_Design_Gearbox_EstimateVehicle_SelectChassisName"}},
        {{"Button_Design_Gearbox_EstimateVehicle_SelectEngine_Cancel",
          "Button_Design_Chassis_EstimateVehicle_SelectEngine_Cancel"},
         1,
         {"Label_Design_Gearbox_EstimateVehicle_SelectEngineName",
          "Label_Design_Chassis_EstimateVehicle_SelectEngineName"}},
        {{"Button_Design_Chassis_EstimateVehicle_SelectGearbox_Cancel",
          "Button_Design_Engine_EstimateVehicle_SelectGearbox_Cancel"},
         2,
         {"Label_Design_Chassis_EstimateVehicle_SelectGearboxName",
          "Label_Design_Engine_EstimateVehicle_SelectGearboxName"}}};
    for (const PickRow& row : rows) {
        // For Button_Design_Engine_EstimateVehicle_SelectGearbox_Cancel the first two rows are
        // skipped and the third matches on its second button, so pickIds[2] becomes -1.
        if (b != row.buttons[0] && b != row.buttons[1]) continue;
        pickIds[row.pick] = -1;
        // Both captions are reset, not just the one next to the button, because the two designers
        // share the slot. Otherwise the other designer would still show the name of a part that is
        // no longer picked.
        for (const char* l : row.labels) label(l, word(12729));
        return;
    }
}

// ---- the start windows' way in ----

namespace {

// Ignores a row the combo does not have. The start structures use -1 for a list without a choice,
// so that leaves the combo as it is. In a combo of four items the rows 0 to 3 are selected, while
// -1 and 4 do nothing.
void selectRow(gui::ComboBox& combo, int row) {
    if (row >= 0 && row < static_cast<int>(combo.getNumberOfItems())) combo.selectItem(row);
}

}  // namespace

void DesignerPanels::startEngine(const EngineStart& start) {
    guiGuarded([&] {
        setBoxText(w("TextBox_Design_Engine_EngineName"), start.name, s_.getFontName(1, 12));
        // The layout goes first: its own change refills the four other combos (and the bore
        // and stroke millimetres) for it, so the start window's indexes then name the same parts.
        selectRow(w<gui::ComboBox>("Combo_Design_Engine_Layout_Layout"), start.layout);
        // The refill caused by the layout has already chosen the first row in these four combos. A
        // start value of -1 therefore leaves that first row in place, and a real row replaces it.
        selectRow(w<gui::ComboBox>("Combo_Design_Engine_Layout_Cylinders"), start.cylinders);
        selectRow(w<gui::ComboBox>("Combo_Design_Engine_Performance_FuelType"), start.fuel);
        selectRow(w<gui::ComboBox>("Combo_Design_Engine_Performance_ForceIndu"), start.induction);
        selectRow(w<gui::ComboBox>("Combo_Design_Engine_Performance_Valve"), start.valves);
        // The start window is reached only with the designer closed (the design buttons
        // close it, and opening the designer closes the start window), so this opens it.
        openEngineDesigner("Button_Design_Start_Engine_OK");
        // Follows the opening, which has already run an estimate with the sliders of the last
        // design. The reset moves them, and the closing estimate replaces those figures with ones
        // for the new design.
        resetEngineSliders();
        estimateEngineDesign();
    });
}

// Takes the same path as the engine's start. The four combos are selected with no refill between
// them, so none of these calls has to wait for another, unlike the engine's layout.
void DesignerPanels::startChassis(const ChassisStart& start) {
    guiGuarded([&] {
        setBoxText(w("TextBox_Design_Chassis_ChassisName"), start.name, s_.getFontName(1, 12, true));
        selectRow(w<gui::ComboBox>("Combo_Design_Chassis_Design_Frame"), start.frame);
        selectRow(w<gui::ComboBox>("Combo_Design_Chassis_Design_Drivetrain"), start.drivetrain);
        selectRow(w<gui::ComboBox>("Combo_Design_Chassis_Design_Front_Suspension"), start.frontSuspension);
        selectRow(w<gui::ComboBox>("Combo_Design_Chassis_Design_Rear_Suspension"), start.rearSuspension);
        // The start window is reached only with the designer closed (the design buttons
        // close it), so this opens it.
        openChassisDesigner("Button_Design_Start_Chassis_OK");
        // Opening runs an estimate on the old slider positions, so the reset and a last estimate
        // have to follow it for the figures shown to match the fresh design.
        resetChassisSliders();
        estimateChassisDesign();
    });
}

void DesignerPanels::startGearbox(const GearboxStart& start) {
    guiGuarded([&] {
        setBoxText(w("TextBox_Design_GearBox_GearBoxName"), start.name, s_.getFontName(1, 12));
        // The type's own change refills the gear sets for it, so the gears index names the
        // start window's gear set.
        selectRow(w<gui::ComboBox>("Combo_Design_GearBox_Specs_Type"), start.type);
        // The refill ends with the first gear set selected, so a start value of -1 keeps that one.
        // Moved ahead of the type, this choice would be made in the old list and then lost in the
        // refill.
        selectRow(w<gui::ComboBox>("Combo_Design_GearBox_Specs_Gears"), start.gears);
        // The designer's add-ons may still hold the last design's; the start window's count,
        // clicked or not. One estimate follows below.
        programmaticSliderUpdate = true;
        // All four boxes are written, including those to be unticked, since an add-on left over
        // from the last design would otherwise go into this one.
        w<gui::CheckBox>("CheckBox_GearBox_Specs_Transaxle").setChecked(start.transaxle);
        w<gui::CheckBox>("CheckBox_GearBox_Specs_Overdrive").setChecked(start.overdrive);
        w<gui::CheckBox>("CheckBox_GearBox_Specs_Reserves").setChecked(start.reserves);
        w<gui::CheckBox>("CheckBox_GearBox_Specs_Limited").setChecked(start.limitedSlip);
        // Lowered before the designer opens, because the opening, the slider reset and the final
        // estimate are meant to work as they would for the player.
        programmaticSliderUpdate = false;
        // Opening toggles: a designer already shown (a redesign can leave the start window
        // open beside it) stays shown.
        if (!w("Panel_Design_GearBox").getVisible()) openGearboxDesigner("Button_Design_Start_Gearbox_OK");
        // Runs whether or not the panel had to be opened, so a designer that was already showing
        // also starts the new gearbox from reset sliders.
        resetGearboxSliders();
        estimateGearboxDesign();
    });
}

}  // namespace studio
