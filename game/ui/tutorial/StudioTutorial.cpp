// The design studio's tutorial pages: the main tutorial's assisted designs (steps 100 to
// 166) and the six optional chapters (component and vehicle modification, the advanced
// chassis designer, the vehicle designer, design contracts and contract requests). The
// studio decides which step comes; each step is one row here, carried out by one routine.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/WordFormat.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "tutorial/TutorialSystem.h"

namespace {

// Carries out a studio tutorial step from two tables keyed by step number: kPages gives the title,
// body, placement and scrolling, and framesByStep gives the coloured frames. showRnDStep writes
// the texts, shows and places the window named here, then calls highlightRnDStep, which gets the
// frames from framesOf, measures each target and lays its frame there. Step 15002 takes its frames
// from kRatingPages, by the rating panel in view. The order of scrolling, framing and raising
// varies with the row's flags. studioStepWidgets and studioFrameTargets report widget names from
// the same tables.
const char* const kWindow = "Window_TutorialNormal";

// Where the tutorial window goes: centred; beside a window; left of an assisted window
// (centred first, or kept where it is); beside the body designer's panel; or nowhere
// (a step that only lays frames).
enum class Place { Centred, Beside, Left, LeftKept, Body, None };
// After the frames: the chassis estimate scrolled to its spacer (before the frames for
// a step that lays none), or the vehicle estimate's bar moved to its end.
enum class Scroll { None, ChassisEstimate, VehicleEstimate };

// One row holds what showRnDStep needs for a step except its frames, which are found by the same
// step number. Rows are matched by step alone, so each step must appear once; with two, pageOf
// would use the first.
struct StudioPage {
    int step;
    // A word number whose text is a pattern taking the page label; the rows of a chapter share it,
    // as 18013 does for 13000 to 13006. It is 0 on the rows that only lay frames.
    int title;
    // Text and not a number, because labels such as "23 B" occur. It is null only with
    // Place::None, and showRnDStep returns for those rows before it builds a string from it.
    const char* page;
    int body;
    int bodyArg;  // a word put into the body's {0}; 0 none
    Place place;
    // Needed by Beside, Left, LeftKept and Body, null for Centred and None. Left and LeftKept take
    // the horizontal position from it even when another window is tested, as on step 102.
    const char* anchor;
    const char* test;  // the left placement's test window (the anchor when null)
    // Not read when raiseFirst is set or place is None, since those paths call highlightRnDStep
    // regardless. Elsewhere true needs an entry in framesByStep, or the 15002 case in framesOf,
    // for a frame to appear.
    bool frames;       // the step lays frames
    bool raiseFirst;   // the window is raised before the frames (the frames end in front)
    // Affects the order of work as well as what is scrolled. A row with raiseFirst returns before
    // the vehicle scroll and before the chassis scroll that follows the frames, so a row combining
    // them would not scroll.
    Scroll scroll;
};

// Labels and word numbers are written out on each row because they do not simply follow the step:
// 15011 and 15012 share the label "12" but have bodies 8561 and 8562, and step 165 is page "23 A"
// while step 154 is "23 B".
const StudioPage kPages[] = {
    // Main tutorial: the assisted chassis, engine and gearbox.
    {100, 18000, "7", 10050, 0, Place::Centred, nullptr, nullptr, true, true, Scroll::None},
    {101, 18000, "8", 10052, 0, Place::Centred, nullptr, nullptr, true, true, Scroll::None},
    {102, 18000, "9", 10053, 0, Place::Left, "Win_Design_Chassis_DesignPicker", "Win_Design_Chassis_Assisted", true,
     false, Scroll::None},
    {103, 18000, "10", 10054, 0, Place::Left, "Win_Design_Chassis_Assisted", nullptr, true, false, Scroll::None},
    {104, 18000, "11", 10055, 0, Place::LeftKept, "Win_Design_Chassis_Assisted", nullptr, true, false, Scroll::None},
    {105, 18000, "12", 10058, 0, Place::Centred, nullptr, nullptr, true, true, Scroll::None},
    {106, 0, nullptr, 0, 0, Place::None, nullptr, nullptr, true, false, Scroll::None},
    {107, 0, nullptr, 0, 0, Place::None, nullptr, nullptr, true, false, Scroll::None},
    {108, 18000, "13", 10059, 0, Place::Left, "Win_Design_Engine_Assisted", nullptr, true, true, Scroll::None},
    {109, 18000, "14", 10067, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {110, 0, nullptr, 0, 0, Place::None, nullptr, nullptr, true, false, Scroll::None},
    {111, 0, nullptr, 0, 0, Place::None, nullptr, nullptr, true, false, Scroll::None},
    {112, 18000, "15", 10068, 0, Place::Left, "Win_Design_Gearbox_Assisted", nullptr, true, false, Scroll::None},
    {113, 18000, "16", 10072, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    // Main tutorial: the assisted vehicle and its body.
    {150, 18000, "21", 10089, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {153, 18000, "22", 10092, 0, Place::Left, "Win_Design_Auto_Assisted", nullptr, true, false, Scroll::None},
    {154, 18000, "23 B", 10095, 0, Place::Body, "Win_Design_Car_Body_MeshSelector", nullptr, true, false, Scroll::None},
    {155, 18000, "24 B", 10098, 0, Place::Body, "Panel_BodyDesignLeft", nullptr, true, false, Scroll::None},
    {156, 18000, "25 B", 10106, 0, Place::Body, "Panel_BodyDesignLeft", nullptr, true, false, Scroll::None},
    {157, 18000, "26 B", 10109, 0, Place::Body, "Panel_BodyDesignLeft", nullptr, true, false, Scroll::None},
    {158, 18000, "27 B", 10114, 0, Place::Body, "Panel_BodyDesignLeft", nullptr, true, false, Scroll::None},
    {159, 18000, "28", 10128, 0, Place::Left, "Win_Design_Auto_Assisted", nullptr, true, false, Scroll::None},
    {160, 18000, "29", 10131, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {165, 18000, "23 A", 10093, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {166, 18000, "24 A", 10094, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    // Component modification.
    {13000, 18013, "1", 8500, 0, Place::Beside, "Win_Mod_Parts", nullptr, false, false, Scroll::None},
    {13001, 18013, "2 B", 8501, 0, Place::Beside, "Win_Mod_Parts", nullptr, false, false, Scroll::None},
    {13002, 18013, "2 A", 8502, 0, Place::Beside, "Win_Mod_Parts", nullptr, true, false, Scroll::None},
    {13003, 18013, "3", 8503, 0, Place::Beside, "Win_Mod_Parts", nullptr, true, false, Scroll::None},
    {13004, 18013, "4", 8504, 0, Place::Beside, "Win_Mod_Parts", nullptr, true, false, Scroll::None},
    {13005, 18013, "5", 8505, 0, Place::Beside, "Win_Mod_Parts", nullptr, true, false, Scroll::None},
    {13006, 18013, "6", 8506, 0, Place::Beside, "Win_Mod_Parts", nullptr, true, false, Scroll::None},
    // Vehicle modification: the later pages name the kind of change (a new model year or trim).
    {14000, 18014, "1", 8520, 0, Place::Beside, "Win_Mod_Vehicles", nullptr, true, false, Scroll::None},
    {14001, 18014, "2", 8521, 0, Place::Beside, "Win_Mod_Vehicles", nullptr, true, false, Scroll::None},
    {14002, 18014, "3", 8522, 8526, Place::Beside, "Win_Mod_Vehicles", nullptr, true, false, Scroll::None},
    {14003, 18014, "4", 8523, 8527, Place::Beside, "Win_Mod_Vehicles", nullptr, true, false, Scroll::None},
    {14004, 18014, "5", 8524, 8526, Place::Beside, "Win_Mod_Vehicles", nullptr, true, false, Scroll::None},
    {14005, 18014, "6", 8525, 8527, Place::Beside, "Win_Mod_Vehicles", nullptr, true, false, Scroll::None},
    // The advanced chassis designer.
    {15000, 18015, "1", 8550, 0, Place::Beside, "Win_Design_Start_Chassis", nullptr, true, false, Scroll::None},
    {15001, 18015, "2", 8551, 0, Place::Beside, "Win_Design_Start_Chassis", nullptr, true, false, Scroll::None},
    {15002, 18015, "3", 8552, 0, Place::Beside, "Win_Design_Start_Chassis", nullptr, true, false, Scroll::None},
    {15003, 18015, "4", 8553, 0, Place::Beside, "Win_Design_Start_Chassis", nullptr, true, false, Scroll::None},
    {15004, 18015, "5", 8554, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {15005, 18015, "6", 8555, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {15006, 18015, "7", 8556, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {15007, 18015, "8", 8557, 0, Place::Beside, "Win_Design_Start_Chassis", nullptr, true, false, Scroll::None},
    {15008, 18015, "9", 8558, 0, Place::Beside, "Win_Design_Start_Chassis", nullptr, true, false, Scroll::None},
    {15009, 18015, "10", 8559, 0, Place::Beside, "Win_Design_Start_Chassis", nullptr, false, false,
     Scroll::ChassisEstimate},
    {15010, 18015, "11", 8560, 0, Place::Beside, "Win_Design_Start_Chassis", nullptr, true, false,
     Scroll::ChassisEstimate},
    {15011, 18015, "12", 8561, 0, Place::Beside, "Win_Design_Car_TestRatings", nullptr, true, false,
     Scroll::ChassisEstimate},
    {15012, 18015, "12", 8562, 0, Place::Beside, "Win_Design_Start_Chassis", nullptr, true, false,
     Scroll::ChassisEstimate},
    {15013, 18015, "13", 8563, 0, Place::Beside, "Win_Design_Start_Chassis", nullptr, true, false, Scroll::None},
    {15014, 18015, "14", 8564, 0, Place::Beside, "Win_BuildComponentMenu", nullptr, true, false, Scroll::None},
    // The vehicle designer.
    {16000, 18016, "1", 8600, 0, Place::Beside, "Win_Design_Start_Auto", nullptr, false, false, Scroll::None},
    {16001, 18016, "2", 8601, 0, Place::Beside, "Win_Design_Start_Auto", nullptr, true, false, Scroll::None},
    {16002, 18016, "3", 8602, 0, Place::Beside, "Win_Design_Start_Auto", nullptr, true, false, Scroll::None},
    {16003, 18016, "4", 8603, 0, Place::Beside, "Win_Design_Start_Auto", nullptr, true, false, Scroll::None},
    {16004, 18016, "5", 8604, 0, Place::Beside, "Win_Design_CarBody_DesignPicker", nullptr, true, false, Scroll::None},
    {16005, 18016, "6", 8605, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {16006, 18016, "7", 8606, 0, Place::Centred, nullptr, nullptr, false, false, Scroll::None},
    {16007, 18016, "8", 8607, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {16008, 18016, "9", 8608, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {16009, 18016, "10", 8609, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {16010, 18016, "11", 8610, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {16011, 18016, "12", 8611, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::VehicleEstimate},
    {16012, 18016, "13", 8612, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {16013, 18016, "14", 8613, 0, Place::Beside, "Win_BuildComponentMenu", nullptr, true, false, Scroll::None},
    {16014, 18016, "15", 8614, 0, Place::Beside, "Win_BuildComponentMenu", nullptr, true, false, Scroll::None},
    // Design contracts.
    {17000, 18017, "1", 8630, 0, Place::Centred, nullptr, nullptr, true, false, Scroll::None},
    {17001, 18017, "2", 8631, 0, Place::Beside, "Win_Mod_Contract", nullptr, true, false, Scroll::None},
    {17002, 18017, "2", 8632, 0, Place::Beside, "Win_Mod_Contract", nullptr, true, false, Scroll::None},
    {17003, 18017, "3", 8633, 0, Place::Beside, "Win_Mod_Contract", nullptr, false, false, Scroll::None},
    {17004, 18017, "4", 8634, 0, Place::Beside, "Win_Mod_Contract", nullptr, true, false, Scroll::None},
    {17005, 18017, "5", 8635, 0, Place::Beside, "Win_Mod_Contract", nullptr, false, false, Scroll::None},
    {17006, 18017, "6", 8636, 0, Place::Beside, "Win_Mod_Contract", nullptr, true, false, Scroll::None},
    {17007, 18017, "7", 8637, 0, Place::Beside, "Win_Mod_Contract", nullptr, true, false, Scroll::None},
    {17008, 18017, "8", 8638, 0, Place::Beside, "Win_Mod_Contract", nullptr, true, false, Scroll::None},
    {17009, 18017, "9", 8639, 0, Place::Beside, "Win_Mod_Contract", nullptr, false, false, Scroll::None},
    {17010, 18017, "10", 8640, 0, Place::Beside, "Win_Mod_Contract", nullptr, true, false, Scroll::None},
    // Contract requests.
    {18000, 18018, "1", 8660, 0, Place::Beside, "Win_ContractRequest", nullptr, false, false, Scroll::None},
    {18001, 18018, "2", 8661, 0, Place::Beside, "Win_ContractRequest", nullptr, true, false, Scroll::None},
    {18002, 18018, "3", 8662, 0, Place::Beside, "Win_ContractRequest", nullptr, true, false, Scroll::None},
    {18003, 18018, "4", 8663, 0, Place::Beside, "Win_ContractRequest", nullptr, true, false, Scroll::None},
    {18004, 18018, "5", 8664, 0, Place::Beside, "Win_ContractRequest", nullptr, true, false, Scroll::None},
    {18005, 18018, "6", 8665, 0, Place::Beside, "Win_ContractRequest", nullptr, false, false, Scroll::None},
};

// A frame of a step: its colour, its target, and a shape of its own (0: the target's).
enum Shape {
    // Whatever its shape, a frame starts at its target's screen position; the shape changes the
    // size alone. A shape that spans several widgets therefore names the one it starts from as its
    // target, as PageButtons does with the left page button.
    Plain,
    ChassisTargets,      // 103 yellow: the vehicle type combo down to the price label
    ChassisPickButtons,  // 103 blue: the frame button across to the rear suspension's
    ChassisHelpColumn,   // 104 green: the finish-date help down to the manufacturing help
    WeightColumn,        // 13003 red: 250 x 270
    NewWeightColumn,     // 13003 yellow: 150 x 270
    RefitBox,            // 13004: check box and its label, less 20
    DiscontinuedBox,     // 14000 red: check box and its label
    PageButtons,         // 14000 yellow: both page buttons and the page label
    ReplaceBox,          // 14003 red: check box and its label, the label's height
    ChassisLeftPanel,    // 15004 red: down the chassis designer's left panel
    LuxuryRating,        // 15011 red: label and star picture
    LuxuryRecommended,   // 15011 yellow
    SquareOfWidth,       // 15014 red: a square as wide as the button
    TypeRatingColumn,    // 16001 green
    PopularityColumn,    // 16001 blue
    WarningPanel,        // 16011 red: the label's corner, the warning panel's size
    LicenceChoice,       // 17004: radio button and its label
    PurchaseChoice,
    SharingChoice,
    ShortFilterPanel,    // 17007 green: 85% of the filter panel's height
    SwitchButtons,       // 17010 red: the four switch buttons stacked
    FrameRatingsBox,     // 15002 yellow on the frame page: 180 x 220 at the GUI scale
    RatingsBox,          // 15002 yellow on the other pages: 160 x 265
};

struct Frame {
    // Each colour stands for one widget name, so a step can use a colour once; a second row of the
    // same colour would move the first frame instead of adding another. That also limits a step to
    // four frames.
    char colour;  // 'R', 'Y', 'G', 'B'
    const char* target;
    Shape shape;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for callers. The map is const and shared, and framesOf hands out copies of its vectors.
const std::map<int, std::vector<Frame>>& framesByStep() {
    static const std::map<int, std::vector<Frame>> frames = {
        {100, {{'R', "Button_UpperPanel_Design", Plain}}},
        {101, {{'R', "Button_Design_Chassis", Plain}}},
        {102, {{'R', "Button_Design_Chassis_DesignPicker_Assisted", Plain}}},
        {103,
         {{'Y', "Combo_Assisted_Design_Chassis_VehicleType", ChassisTargets},
          {'B', "Button_Assisted_Chassis_Frame_Button", ChassisPickButtons}}},
        {104,
         {{'Y', "Panel_Chassis_ViewPort_Specs_Assisted", Plain},
          {'G', "Button_AssistedChassis_Chassis_ETS_FinishDate_Help", ChassisHelpColumn},
          {'R', "Button_Assisted_Build_It", Plain}}},
        {105, {{'R', "Button_UpperPanel_Design", Plain}}},
        {106, {{'R', "Button_Design_Engine", Plain}}},
        {107, {{'R', "Button_Design_Engine_DesignPicker_Assisted", Plain}}},
        {108, {{'Y', "Button_Assisted_Engine_DesignToSelected", Plain}, {'R', "Button_Assisted_Engine_Build_It", Plain}}},
        {109, {{'R', "Button_UpperPanel_Design", Plain}}},
        {110, {{'R', "Button_Design_GearBox", Plain}}},
        {111, {{'R', "Button_Design_Gearbox_DesignPicker_Assisted", Plain}}},
        {112,
         {{'Y', "Button_Assisted_Gearbox_DesignToSelected", Plain}, {'R', "Button_Assisted_Gearbox_Build_It", Plain}}},
        {113, {{'R', "Button_UpperPanel_ReturnOffice", Plain}}},
        {150, {{'R', "Button_UpperPanel_Design", Plain}}},
        {151, {{'R', "Button_Design_Auto", Plain}}},
        {152, {{'R', "Button_Design_Auto_DesignPicker_Assisted", Plain}}},
        {153, {{'R', "Button_Assisted_Auto_DesignBody", Plain}, {'Y', "Combo_Assisted_Design_Auto_VehicleType", Plain}}},
        {154, {{'R', "Button_Car_DesignBody_MeshSelector_Select", Plain}}},
        {155, {{'R', "Button_BodyDesign_Paint", Plain}}},
        {156, {{'R', "Button_BodyDesign_DesignBody", Plain}}},
        {157, {{'R', "Button_BodyDesign_Accessories", Plain}, {'Y', "Combo_BodyDesignBottom_Section", Plain}}},
        {158, {{'R', "Button_BodyDesign_Finished_Assisted", Plain}, {'Y', "Combo_Accessories_Section", Plain}}},
        {159, {{'R', "Button_Assisted_Auto_BuildIt", Plain}}},
        {160, {{'R', "Button_UpperPanel_ReturnOffice", Plain}}},
        {165, {{'R', "Button_Design_CarBody_DesignPicker_Predesign", Plain}}},
        {166, {{'R', "Button_Car_DesignBody_Predesigns_Select", Plain}, {'Y', "List_DesignBody_Predesigns", Plain}}},
        {13002,
         {{'R', "Button_Chassis_ModifyChassisInfo_ModPartLow", Plain},
          {'Y', "Button_Chassis_ModifyChassisInfo_ModPartMed", Plain},
          {'G', "Button_Chassis_ModifyChassisInfo_ModPartHigh", Plain}}},
        {13003,
         {{'R', "Label_ModifyChassisInfoChassisView_Weight", WeightColumn},
          {'Y', "Label_ModifyChassisInfoChassisView_WeightVALNew", NewWeightColumn},
          {'G', "Label_ModAmount", Plain},
          {'B', "Button_ModParts_ModPart", Plain}}},
        {13004, {{'R', "CheckBox_Mod_Refit", RefitBox}}},
        {13005,
         {{'R', "Button_Chassis_ModifyChassisInfo_View", Plain},
          {'Y', "Button_Chassis_ModifyChassisInfo_Redesign", Plain},
          {'G', "Button_ModParts_EndProduction", Plain},
          {'B', "Button_ModParts_Rename", Plain}}},
        {13006, {{'R', "Button_ModParts_Restore", Plain}}},
        {14000,
         {{'R', "CheckBox_VehicleMod_ShowDiscontinued", DiscontinuedBox},
          {'Y', "Button_VehicleMod_PageLeft", PageButtons},
          {'G', "Combo_VehicleMod_OrderBy", Plain}}},
        {14001,
         {{'R', "Button_ModVehicle_ViewVehicle", Plain},
          {'Y', "Button_ModVehicle_NewModelYear", Plain},
          {'G', "Button_ModVehicle_NewTrim", Plain},
          {'B', "Button_ModVehicle_EndProduction", Plain}}},
        {14002,
         {{'R', "Button_ModVehicle_Chassis", Plain},
          {'Y', "Button_ModVehicle_Engine", Plain},
          {'G', "Button_ModVehicle_Gearbox", Plain},
          {'B', "Label_ModVehicle_ChangeAmount", Plain}}},
        {14003,
         {{'R', "CheckBox_ModVehicle_NewGen_Replace", ReplaceBox},
          {'Y', "Button_ModVehicle_QuickTrim", Plain},
          {'G', "Button_ModVehicle_Ok", Plain}}},
        {14004,
         {{'R', "Button_ModVehicle_Chassis", Plain},
          {'Y', "Button_ModVehicle_Engine", Plain},
          {'G', "Button_ModVehicle_Gearbox", Plain},
          {'B', "Label_ModVehicle_ChangeAmount", Plain}}},
        {14005,
         {{'R', "TextBox_ModVehicle_CarSubName", Plain},
          {'Y', "Button_ModVehicle_QuickTrim", Plain},
          {'G', "Button_ModVehicle_Ok", Plain}}},
        {15000,
         {{'R', "Button_Start_Chassis_Frame_Button", Plain},
          {'Y', "Button_Start_Chassis_Drivetrain_Button", Plain},
          {'G', "Button_Start_Chassis_FrontSuspension_Button", Plain},
          {'B', "Button_Start_Chassis_RearSuspension_Button", Plain}}},
        {15001,
         {{'R', "Button_Design_Design_Start_Chassis_Switch_To_Combos", Plain},
          {'Y', "List_Design_Start_Chassis_Selectors_Frame", Plain}}},
        // 15002 follows the rating panel in view: framesOf.
        {15003, {{'R', "Button_Design_Start_Chassis_View", Plain}, {'Y', "Button_Design_Start_Chassis_OK", Plain}}},
        {15004, {{'R', "Button_Design_Chassis_Frame", ChassisLeftPanel}, {'Y', "Panel_Design_Chassis", Plain}}},
        {15005,
         {{'R', "Button_Design_Chassis_Frame", Plain},
          {'Y', "Button_Design_Chassis_Suspension", Plain},
          {'G', "Button_Design_Chassis_Design", Plain},
          {'B', "Button_Design_Chassis_Components", Plain}}},
        {15006,
         {{'R', "Button_Design_Chassis_SliderSummery", Plain},
          {'Y', "Button_Design_Chassis_EST_Build", Plain},
          {'G', "Button_Design_Chassis_ADV_Cancel", Plain},
          {'B', "Button_Design_Design_Chassis_ADV_OpenALLWindows", Plain}}},
        {15007,
         {{'R', "Button_Design_Chassis_FD_Length_Help", Plain},
          {'Y', "Label_Design_Chassis_FD_Length", Plain},
          {'G', "HScrollBar_Design_Chassis_FD_Length", Plain}}},
        {15008,
         {{'R', "Button_ESTChassis_Strength_Help", Plain},
          {'Y', "Label_Design_Chassis_ETS_StrengthRating", Plain},
          {'G', "Image_Design_Chassis_EST_StrengthRating", Plain}}},
        {15010,
         {{'R', "Combo_Design_Chassis_EstimateVehicleTypeSelect", Plain},
          {'Y', "Button_Design_Chassis_EstimateVehicle_SelectEngine", Plain},
          {'G', "Button_Design_Chassis_EstimateVehicle_SelectGearbox", Plain},
          {'B', "Button_Design_Chassis_EstimateVehicle_ESTIMATE", Plain}}},
        {15011,
         {{'R', "Label_Design_CarTestRatings_LuxuryRating", LuxuryRating},
          {'Y', "Label_Design_CarTestRatings_LuxuryRating_Recommended", LuxuryRecommended},
          {'G', "Button_Design_Car_TestRating_Refresh", Plain}}},
        {15012, {{'R', "Button_Design_Chassis_EngineFit_SelectEngine", Plain}}},
        {15013, {{'R', "Button_Design_Chassis_EST_Build", Plain}}},
        {15014,
         {{'R', "Button_Design_Chassis_RandomName", SquareOfWidth},
          {'Y', "TextBox_Design_Chassis_ChassisName", Plain},
          {'G', "Combo_Design_Chassis_CarMarquee", Plain},
          {'B', "Button_Design_Chassis_GDC_Build", Plain}}},
        {16001,
         {{'R', "List_Design_Start_Auto_Selectors_Type", Plain},
          {'Y', "Panel_Design_Start_Auto_About", Plain},
          {'G', "Label_Start_Auto_TypeRatings_Info_Year", TypeRatingColumn},
          {'B', "Label_Start_Auto_TypeRatings_Pop_NA", PopularityColumn}}},
        {16002,
         {{'R', "Button_Design_Start_Auto_Chassis", Plain},
          {'Y', "Button_Design_Start_Auto_Engine", Plain},
          {'G', "Button_Design_Start_Auto_Gearbox", Plain}}},
        {16003, {{'R', "Button_Design_Start_Auto_View", Plain}, {'Y', "Button_Design_Start_Auto_OK", Plain}}},
        {16004, {{'R', "Button_Design_CarBody_DesignPicker_Predesign", Plain}}},
        {16005, {{'R', "List_DesignBody_Predesigns", Plain}, {'Y', "Button_Car_DesignBody_Predesigns_Select", Plain}}},
        {16007,
         {{'R', "Button_Design_Car_ADV_DesignBody", Plain},
          {'Y', "Button_Design_Car_ADV_Materials", Plain},
          {'G', "Button_Design_Car_ADV_Interior", Plain},
          {'B', "Button_Design_Car_ADV_DesignFocus", Plain}}},
        {16008,
         {{'R', "Button_Design_Car_ADV_Test", Plain},
          {'Y', "Button_Design_Car_SliderSummery", Plain},
          {'G', "Button_Design_Car_EST_Build", Plain},
          {'B', "Button_Design_Car_ADV_Cancel", Plain}}},
        {16009,
         {{'R', "Button_Design_Car_EST_LuxuryRating_Help", Plain},
          {'Y', "Label_Design_Car_ETS_LuxuryRating", Plain},
          {'G', "Image_Design_Car_EST_LuxuryRating", Plain}}},
        {16010, {{'R', "Label_Design_Car_ETS_LuxuryRating_Recommended", Plain}}},
        {16011,
         {{'R', "Label_Design_Vehicle_WarningOne", WarningPanel},
          {'Y', "Button_Design_Car_ADV_Ratings", Plain},
          {'G', "Button_Design_Car_ADV_Format", Plain}}},
        {16012, {{'R', "Button_Design_Car_EST_Build", Plain}}},
        {16013,
         {{'R', "Label_Design_Ready_To_Build_CompleteDate", Plain},
          {'Y', "Button_Design_Car_RandomName", Plain},
          {'G', "TextBox_Design_Car_CarName", Plain},
          {'B', "TextBox_Design_Car_CarSubName", Plain}}},
        {17000, {{'R', "Button_Contract_Chassis", Plain}}},
        {17001, {{'R', "Panel_Contract_Specs_NoComponents", Plain}}},
        {17002,
         {{'R', "List_Contract_Models", Plain},
          {'Y', "TextBox_Contracting_SigningFee", Plain},
          {'G', "TextBox_Contracting_Sell", Plain},
          {'B', "Button_Contract_Sell", Plain}}},
        {17004,
         {{'R', "RadioButton_Radio_Contract_License", LicenceChoice},
          {'Y', "RadioButton_Radio_Contract_Purchase", PurchaseChoice},
          {'G', "RadioButton_Radio_Contract_PlatformSharing", SharingChoice}}},
        {17006, {{'R', "Combo_Contract_Company", Plain}}},
        {17007,
         {{'R', "List_Contract_Models", Plain},
          {'Y', "Panel_Contract_Specs_ChassisDetails", Plain},
          {'G', "Panel_Contract_Filer_Chassis", ShortFilterPanel},
          {'B', "Button_Contract_Chassis_FilterApply", Plain}}},
        {17008,
         {{'R', "TextBox_Contract_Buy_Amount_Puchase_HowMany", Plain},
          {'Y', "Combo_Contract_Buy_Marque_Assign_Purchase", Plain},
          {'G', "TextBox_Contract_Purchase_NameModel", Plain},
          {'B', "Button_Contract_Buy_Purchase", Plain}}},
        {17010,
         {{'R', "Button_Contract_SwitchToChassis", SwitchButtons}, {'Y', "Button_Contract_SwitchToManage", Plain}}},
        {18001, {{'R', "Combo_ContractRequest_Type", Plain}}},
        {18002, {{'R', "Combo_ContractRequest_Cats", Plain}, {'Y', "List_ContractRequest_Requests", Plain}}},
        {18003,
         {{'R', "Panel_ContractRequest_Requirements", Plain},
          {'Y', "List_ContractRequest_Part", Plain},
          {'G', "TextBox_ContractRequest_Bid", Plain},
          {'B', "Button_ContractRequest_SubmitBid", Plain}}},
        {18004,
         {{'R', "Label_ContractRequest_Warning", Plain},
          {'Y', "Label_ContractRequest_Cat1", Plain},
          {'G', "Label_ContractRequest_ReqVal1", Plain},
          {'B', "Label_ContractRequest_YourVal1", Plain}}},
    };
    return frames;
}

// The letters in the tables become widget names here. An unknown letter gives blue, so a mistyped
// colour shows up as a blue frame and not as an error.
const char* frameName(char colour) {
    switch (colour) {
    case 'R': return "Image_Tutorial_HighlightRed";
    case 'Y': return "Image_Tutorial_HighlightYellow";
    case 'G': return "Image_Tutorial_HighlightGreen";
    default: return "Image_Tutorial_HighlightBlue";
    }
}

// Searches the table from the start and returns the first match, or null for a step without a row.
// The pointer leads into the static table, so it needs no release and stays valid.
const StudioPage* pageOf(int step) {
    for (const StudioPage& p : kPages)
        if (p.step == step) return &p;
    return nullptr;
}

// Widgets the shapes measure; a missing one (an older custom layout) measures nothing.
struct Measure {
    // Held by reference, so a Measure must not outlive the sheet. Nothing is cached: each
    // measurement looks the widget up again and gives its size or position at that moment.
    gui::Sheet& sheet;
    // Null when the sheet has no such widget. Code that uses this directly has to check for that;
    // the four measuring methods turn it into 0.
    gui::Widget* at(const char* name) const { return sheet.findWidget(name); }
    float width(const char* name) const {
        gui::Widget* w = at(name);
        return w ? w->getWidth() : 0.0f;
    }
    float height(const char* name) const {
        gui::Widget* w = at(name);
        return w ? w->getHeight() : 0.0f;
    }
    // Screen coordinates let widgets under different parents be subtracted from each other, which
    // relative positions would not.
    float screenY(const char* name) const {
        gui::Widget* w = at(name);
        return w ? w->getScreenPosition().y : 0.0f;
    }
    float screenX(const char* name) const {
        gui::Widget* w = at(name);
        return w ? w->getScreenPosition().x : 0.0f;
    }
};

// The size a shape gives a frame laid at its target.
gui::Size shapedSize(Shape shape, gui::Widget& target, const Measure& m, float guiScale) {
    switch (shape) {
    // Runs from the target's top to 20 below the price label's top: a target at y 200 and a label
    // at y 380 give a height of 380 - 200 + 20 = 200.
    case ChassisTargets:
        return {target.getWidth(), m.screenY("Label_Assisted_Chassis_Price_ValueLabelConcerned") -
                                       target.getScreenPosition().y + 20.0f};
    // The 128 reaches past the left edge of the rear suspension button: with that button at x 600
    // and the target at x 200 the width is 600 - 200 + 128 = 528.
    case ChassisPickButtons:
        return {m.screenX("Button_Assisted_Chassis_RearSuspension_Button") - target.getScreenPosition().x + 128.0f,
                target.getHeight()};
    // Width and height are read from two different help buttons, neither of them the target. With
    // the target's top at y 300 and the lower button's at y 420 the height is 420 - 300 + 20 =
    // 140.
    case ChassisHelpColumn:
        return {m.width("Button_AssistedChassis_Chassis_ETS_DesignReq_Help"),
                m.screenY("Button_AssistedChassis_Chassis_ETS_ManuReq_Help") - target.getScreenPosition().y + 20.0f};
    case WeightColumn: return {250.0f, 270.0f};
    case NewWeightColumn: return {150.0f, 270.0f};
    // A label 180 wide and a check box 30 wide give 180 + 30 - 20 = 190, so the frame ends 20
    // short of the two widths together.
    case RefitBox: return {m.width("Label_Mod_Refit") + target.getWidth() - 20.0f, target.getHeight()};
    case DiscontinuedBox: return {m.width("Label_VehicleMod_ShowDiscontinued") + target.getWidth(), target.getHeight()};
    // Adds up the label, the left button, a gap of 10 and the right button, for example 60 + 32 +
    // 10 + 32 = 134. The height is the left button's alone.
    case PageButtons:
        return {m.width("Label_VehicleMod_Page") + target.getWidth() + 10.0f + m.width("Button_VehicleMod_PageRight"),
                target.getHeight()};
    case ReplaceBox:
        return {m.width("Label_ModVehicle_NewGen_Replace") + target.getWidth(),
                m.height("Label_ModVehicle_NewGen_Replace")};
    case ChassisLeftPanel:
        // The cancel button's screen y itself, not its distance from the frame's top.
        return {m.width("Panel_VehicleAndComponentsDesignLeft_Chassis"), m.screenY("Button_Design_Chassis_ADV_Cancel")};
    case LuxuryRating:
        return {m.width("Image_Design_CarTestRatings_LuxuryRating") + target.getWidth(), target.getHeight()};
    case LuxuryRecommended:
        return {m.width("Image_Design_CarTestRatings_LuxuryRating_Recommended") + target.getWidth(),
                target.getHeight()};
    case SquareOfWidth: return gui::Size(target.getWidth());
    // The width is the performance label plus its image; the height runs from the target's top to
    // the bottom of the dependability label. With the target at y 300 and that label at y 500 and
    // 25 high, it is 500 + 25 - 300 = 225.
    case TypeRatingColumn:
        return {m.width("Label_Start_Auto_TypeRatings_Info_PerformanceRating") +
                    m.width("Image_Start_Auto_TypeRatings_Info_PerformanceRating"),
                m.screenY("Label_Start_Auto_TypeRatings_Info_DependabilityRating") +
                    m.height("Label_Start_Auto_TypeRatings_Info_DependabilityRating") - target.getScreenPosition().y};
    case PopularityColumn:
        return {m.width("Image_Start_Auto_TypeRatings_Info_NARating") + target.getWidth(),
                m.screenY("Label_Start_Auto_TypeRatings_Pop_SA") + m.height("Label_Start_Auto_TypeRatings_Pop_SA") -
                    target.getScreenPosition().y};
    case WarningPanel: return {m.width("Panel_Design_Vehicle_Warning"), m.height("Panel_Design_Vehicle_Warning")};
    // The three contract choices share one rule: the widths of radio button and label added, and
    // the label's height alone. They differ only in the name of the label measured.
    case LicenceChoice:
        return {m.width("Label_Radio_Contract_License") + target.getWidth(), m.height("Label_Radio_Contract_License")};
    case PurchaseChoice:
        return {m.width("Label_Radio_Contract_Purchase") + target.getWidth(), m.height("Label_Radio_Contract_Purchase")};
    case SharingChoice:
        return {m.width("Label_Radio_Contract_PlatformSharing") + target.getWidth(),
                m.height("Label_Radio_Contract_PlatformSharing")};
    case ShortFilterPanel:
        // A panel 400 high gets a frame 340 high, while the width stays whole.
        return {target.getWidth(), static_cast<float>(static_cast<double>(target.getHeight()) * 0.85)};
    case SwitchButtons:
        // Three gaps of 1 lie between the four buttons: at 40 high each the frame is 4 * 40 + 3 =
        // 163. The first button's width stands for all four.
        return {target.getWidth(), target.getHeight() + 1.0f + m.height("Button_Contract_SwitchToEngine") + 1.0f +
                                       m.height("Button_Contract_SwitchToGearbox") + 1.0f +
                                       m.height("Button_Contract_SwitchToVehicle")};
    // Follows the GUI scale, so 1.5 gives 270 by 330, while RatingsBox below keeps 160 by 265 at
    // any scale.
    case FrameRatingsBox: return {180.0f * guiScale, 220.0f * guiScale};
    case RatingsBox: return {160.0f, 265.0f};
    case Plain: break;
    }
    // Reached by Plain, and by any new shape that is given no case above.
    return target.getSize();
}

// Lays one frame at a target's screen position with a size.
void layFrame(gui::Sheet& sheet, char colour, gui::Widget& target, const gui::Size& size) {
    // Without the colour's widget this frame is left out and the rest of the step goes on.
    gui::Widget* frame = sheet.findWidget(frameName(colour));
    if (!frame) return;
    frame->show();
    // The frame sits in its own window: place it so its screen position is the target's.
    const gui::Point at = target.getScreenPosition(), now = frame->getScreenPosition(), rel = frame->getPosition();
    // Adds the distance still missing on screen to the relative position, whatever the parent's
    // own offset. A frame at relative x 40 and screen x 140, sent to a target at screen x 500,
    // gets 40 + 500 - 140 = 400, and 400 plus the parent's 100 is 500.
    frame->setPosition(rel.x + at.x - now.x, rel.y + at.y - now.y);
    frame->setSize(size);
}

// The widgets the shapes, the chassis page's rating panels and the scrolls measure.
const char* const kMeasuredWidgets[] = {
    "Label_Assisted_Chassis_Price_ValueLabelConcerned", "Button_Assisted_Chassis_RearSuspension_Button",
    "Button_AssistedChassis_Chassis_ETS_DesignReq_Help", "Button_AssistedChassis_Chassis_ETS_ManuReq_Help",
    "Label_Mod_Refit", "Label_VehicleMod_ShowDiscontinued", "Label_VehicleMod_Page", "Button_VehicleMod_PageRight",
    "Label_ModVehicle_NewGen_Replace", "Panel_VehicleAndComponentsDesignLeft_Chassis", "Button_Design_Chassis_ADV_Cancel",
    "Image_Design_CarTestRatings_LuxuryRating", "Image_Design_CarTestRatings_LuxuryRating_Recommended",
    "Label_Start_Auto_TypeRatings_Info_PerformanceRating", "Image_Start_Auto_TypeRatings_Info_PerformanceRating",
    "Label_Start_Auto_TypeRatings_Info_DependabilityRating", "Image_Start_Auto_TypeRatings_Info_NARating",
    "Label_Start_Auto_TypeRatings_Pop_SA", "Panel_Design_Vehicle_Warning", "Label_Radio_Contract_License",
    "Label_Radio_Contract_Purchase", "Label_Radio_Contract_PlatformSharing", "Button_Contract_SwitchToEngine",
    "Button_Contract_SwitchToGearbox", "Button_Contract_SwitchToVehicle", "Game_Design_Chassis_Est_Details",
    "Label_Design_Chassis_EstimateVehicle_BlankSpacer", "Game_Design_Car_Est_Details",
    "Panel_Design_Start_Chassis_About", "Panel_Design_Start_Chassis_Frames", "Panel_Design_Start_Chassis_DriveTrain",
    "Label_Start_Chassis_FrameRatings_Info_Year", "List_Start_Chassis_FrameRatings_Info_RecommendedText",
    "List_Start_Chassis_FrameRatings_Info_Pros", "Label_Start_Chassis_DTRatings_Info_Ratings",
    "List_Start_Chassis_DTRatings_Info_Pros", "List_Start_Chassis_DTRatings_Info_RecommendedText",
    "Label_Start_Chassis_FSRatings_Info_Ratings", "List_Start_Chassis_FSRatings_Info_Pros",
    "List_Start_Chassis_FSRatings_Info_RecommendedText"};

// The chassis start's ratings page: the frames of the first rating panel in view (the
// last row whatever is in view).
struct RatingPage {
    // Null marks the row that fits in every case. It has to stay last, because framesOf takes the
    // first row that fits and would never get to a row after it.
    const char* panel;
    // Red is left out because it is the same for every panel; framesOf puts it in front of these
    // three.
    Frame yellow, green, blue;
};
const RatingPage kRatingPages[] = {
    {"Panel_Design_Start_Chassis_Frames",
     {'Y', "Label_Start_Chassis_FrameRatings_Info_Year", FrameRatingsBox},
     {'G', "List_Start_Chassis_FrameRatings_Info_RecommendedText", Plain},
     {'B', "List_Start_Chassis_FrameRatings_Info_Pros", Plain}},
    {"Panel_Design_Start_Chassis_DriveTrain",
     {'Y', "Label_Start_Chassis_DTRatings_Info_Ratings", RatingsBox},
     {'G', "List_Start_Chassis_DTRatings_Info_Pros", Plain},
     {'B', "List_Start_Chassis_DTRatings_Info_RecommendedText", Plain}},
    {nullptr,
     {'Y', "Label_Start_Chassis_FSRatings_Info_Ratings", RatingsBox},
     {'G', "List_Start_Chassis_FSRatings_Info_Pros", Plain},
     {'B', "List_Start_Chassis_FSRatings_Info_RecommendedText", Plain}},
};

// The frames a step lays on the sheet as it stands: the table's, or on the ratings page
// those of the rating panel in view.
std::vector<Frame> framesOf(int step, const Measure& m) {
    // The frames of 15002 depend on the sheet, so they are chosen anew on each call. The null row
    // catches what the others miss, so the loop always returns and the lookup below is not reached
    // for this step.
    if (step == 15002)
        for (const RatingPage& page : kRatingPages) {
            gui::Widget* panel = page.panel ? m.at(page.panel) : nullptr;
            // With the frames panel hidden and the drivetrain panel visible, the second row is
            // taken; with both visible, the first, since table order decides. A named panel
            // missing from the sheet counts as out of view.
            if (!page.panel || (panel && panel->getVisible()))
                return {{'R', "Panel_Design_Start_Chassis_About", Plain}, page.yellow, page.green, page.blue};
        }
    const auto& all = framesByStep();
    const auto found = all.find(step);
    // Gives an empty vector for a step without an entry, which highlightRnDStep takes as nothing
    // to lay. The result is a copy, so a caller may change it without touching the shared map.
    return found == all.end() ? std::vector<Frame>() : found->second;
}

// Asks the details widget to bring the spacer into view; with either of them missing, nothing
// moves. showRnDStep calls it at one of two points, depending on whether the row lays frames.
void scrollChassisEstimate(gui::Sheet& sheet) {
    gui::Widget* details = sheet.findWidget("Game_Design_Chassis_Est_Details");
    gui::Widget* spacer = sheet.findWidget("Label_Design_Chassis_EstimateVehicle_BlankSpacer");
    if (details && spacer) details->scrollChildIntoView(spacer);
}

}  // namespace

// Collects the widget names the studio steps depend on: measured widgets, placement windows and
// frame targets. It reads only the tables and no sheet, so the answer is the same at any moment
// and says nothing about which widgets exist.
std::vector<std::string> TutorialSystem::studioStepWidgets() {
    // The set drops repeated names, such as Button_UpperPanel_Design, and sorts the rest.
    // kMeasuredWidgets has to list the widgets that shapedSize and kRatingPages name, because
    // neither is walked here and the loops below would miss them.
    std::set<std::string> names(std::begin(kMeasuredWidgets), std::end(kMeasuredWidgets));
    for (const StudioPage& p : kPages)
        for (const char* n : {p.anchor, p.test})
            if (n) names.insert(n);
    for (const auto& [step, frames] : framesByStep())
        for (const Frame& f : frames) names.insert(f.target);
    return {names.begin(), names.end()};
}

// Names come back whether or not their widgets are on the sheet. For 15002 the answer can change
// between calls, as the visible rating panel picks the row.
std::vector<std::string> TutorialSystem::studioFrameTargets(int step, gui::Sheet& sheet) {
    std::vector<std::string> names;
    for (const Frame& f : framesOf(step, Measure{sheet})) names.push_back(f.target);
    return names;
}

// Gets the frames from framesOf, sizes each with shapedSize and places it with layFrame. It sets
// no text and does not place the tutorial window, so showRnDStep can use it alone for steps that
// only lay frames.
void TutorialSystem::highlightRnDStep(int step, gui::Sheet& sheet) {
    const Measure m{sheet};
    const std::vector<Frame> frames = framesOf(step, m);
    // Returns before showFramesWindow, so a step without frames does not bring up the frames
    // window.
    if (frames.empty()) return;
    for (const Frame& f : frames) {
        gui::Widget* target = m.at(f.target);
        // shapedSize and layFrame take the target by reference, so null has to stop here. A
        // missing target costs its own frame alone; the other colours are still laid.
        if (!target) continue;
        layFrame(sheet, f.colour, *target, shapedSize(f.shape, *target, m, guiScale_));
    }
    showFramesWindow(sheet);
}

// Works through a step's row: texts first, then the window's place, then scrolling, frames and
// raising in the order the row asks for. A missing tutorial window does not end the step; the
// texts are still set and the frames still laid.
void TutorialSystem::showRnDStep(int step, gui::Sheet& sheet) {
    prologue(sheet);
    const StudioPage* page = pageOf(step);
    // prologue has already run at this point, so a step without a row still has that effect on the
    // sheet and nothing more.
    if (!page) return;
    // Leaves before the title, body and label are read. These rows, such as 106 and 107, hold 0
    // and null there, and building a std::string from the null label would be undefined behaviour.
    if (page->place == Place::None) {
        highlightRnDStep(step, sheet);
        return;
    }
    gui::Window* window = sheet.getWindow(kWindow);
    // A row with a bodyArg has a second word put into this one: step 14002 gets word 8526 in the
    // {0} of word 8522, and 14003 gets 8527 in 8523. With 0 the word is used as it is.
    std::string body = getWord(page->body);
    // Texts come from language files that players edit: a bad pattern shows as itself.
    if (page->bodyArg) body = formatPattern(body, page->body, getWord(page->bodyArg));
    // The main tutorial's page numbers fill the title as numbers, its lettered pages ("23 B")
    // and every page of the studio's own chapters as texts.
    const std::string label = page->page;
    // "7" at step 100 is all digits and becomes the number 7; "23 B" has a space after its digits
    // and stays text; "1" at step 13000 stays text because the step is not below 1000. Without the
    // digit test stoi would cut "23 B" to 23. A main tutorial label must not be empty, as stoi
    // throws on an empty string.
    if (step < 1000 && label.find_first_not_of("0123456789") == std::string::npos)
        setTitle(sheet, formatPattern(getWord(page->title), page->title, std::stoi(label)));
    else
        setTitle(sheet, formatPattern(getWord(page->title), page->title, label));
    setTutorialText(body, sheet);
    if (window) window->show();
    if (window) switch (page->place) {
        case Place::Centred: window->center(); break;
        case Place::Beside: placeBesideWindow(sheet, page->anchor); break;
        case Place::Left:
        case Place::LeftKept: {
            // Left takes the centred height, since setPosition below keeps the y the window has by
            // then. LeftKept skips this and keeps the height it had.
            if (page->place == Place::Left) window->center();
            gui::Widget* test = sheet.findWidget(page->test ? page->test : page->anchor);
            gui::Widget* anchor = sheet.findWidget(page->anchor);
            // Both limits are strict. With one window as test and anchor at x 700 on a sheet 1600
            // wide, the tutorial goes to x 300; on a sheet 1270 wide, or with the tested window at
            // x 400, it is centred instead.
            if (test && anchor && sheet.getWidth() > 1270.0f && test->getScreenPosition().x > 400.0f)
                window->setPosition(anchor->getScreenPosition().x - 400.0f, window->getPosition().y);
            else
                window->center();
            break;
        }
        case Place::Body:
            // An anchor at screen x 20 gives x 270, with y fixed at 50. Without the anchor the
            // window stays where it was, unlike the left placement, which falls back to the
            // centre.
            if (gui::Widget* anchor = sheet.findWidget(page->anchor))
                window->setPosition(anchor->getScreenPosition().x + 250.0f, 50.0f);
            break;
        case Place::None: break;
        }
    // Step 15009 is the row that comes this way: it lays no frames, so its scroll has none to
    // follow and happens before the window is raised.
    if (page->scroll == Scroll::ChassisEstimate && !page->frames) scrollChassisEstimate(sheet);
    // For steps 100, 101, 105 and 108. The window is raised before highlightRnDStep shows the
    // frames window, and the return keeps the bringToFront at the end from lifting it over the
    // frames.
    if (page->raiseFirst) {
        if (window) window->bringToFront();
        highlightRnDStep(step, sheet);
        return;
    }
    // Moves the bar before highlightRnDStep runs, so step 16011 measures its targets with the
    // estimate list already at its end.
    if (page->scroll == Scroll::VehicleEstimate)
        if (auto* details = dynamic_cast<gui::List*>(sheet.findWidget("Game_Design_Car_Est_Details", false)))
            if (gui::HScrollBar* bar = details->getHScrollBar()) bar->setPercentage(100.0f);
    if (page->frames) highlightRnDStep(step, sheet);
    // Steps 15010, 15011 and 15012 scroll here, once their frames are laid; 15009 has scrolled
    // above, so no row scrolls twice.
    if (page->scroll == Scroll::ChassisEstimate && page->frames) scrollChassisEstimate(sheet);
    // Comes last, so the tutorial window is raised after the frames window that highlightRnDStep
    // has shown.
    if (window) window->bringToFront();
}
