// The world map's widgets that the main walk leaves out and no window words when it opens,
// worded after it: the automatic production windows, the branch window's close note and
// price buttons, the marketing media buttons, the graph buttons, the district windows'
// titles, the competition lists' page buttons, the notepad's window and the bottom panel's
// detail strips.
#include "localization/ScreenTexts.h"

namespace ui {

namespace {

// The rows name widgets by string and pair each with a word id, so a renamed widget on the sheet
// has to be renamed here too. A widget and its district twin are separate rows with the same word:
// Button_FactoryAutoProduction_Add and Button_FactoryAutoProduction_Add_District both carry 31011,
// so a change of word has to be made in both. The page buttons are composed from a literal "<" or
// ">" alone and therefore need no word id. VT_BOTTOM_PANEL_TEXTS stands in the list like a row and
// brings in the rows shared with the showroom's table, so an edit to that macro reaches both
// screens.
const TextRow kWorldMapCoreTexts[] = {
    title("Win_FactoryAutoProduction", 27050),
    title("Win_FactoryAutoProduction_District", 27050),
    text("Button_FactoryAutoProduction_Add", 31011),
    text("Button_FactoryAutoProduction_Remove", 31012),
    composed("Button_FactoryAutoProduction_Avalable_PageLeft", {Lit("<")}),
    composed("Button_FactoryAutoProduction_Avalable_PageRight", {Lit(">")}),
    text("Button_FactoryAutoProduction_Add_District", 31011),
    text("Button_FactoryAutoProduction_Remove_District", 31012),
    composed("Button_FactoryAutoProduction_Avalable_District_PageLeft", {Lit("<")}),
    composed("Button_FactoryAutoProduction_Avalable_District_PageRight", {Lit(">")}),
    text("Label_BranchClose_Info", 27074),
    text("Button_ModBranch_SellFor_SellPriceIncrease", 32400),
    text("Button_ModBranch_SellFor_SellPriceDecrease", 32401),
    text("Button_ModBranch_SellFor_SellPriceDistrictIncrease", 32400),
    text("Button_ModBranch_SellFor_SellPriceDistrictDecrease", 32401),
    text("Button_Newspapers", 14417),
    text("Button_Billboards", 2438),
    text("Button_Mags", 2439),
    text("Button_Sports", 576),
    text("Button_Events", 2441),
    text("Button_Radio", 2442),
    text("Button_TV", 2443),
    text("Button_Internet", 2444),
    text("Button_Misc", 581),
    text("Button_Label_Market_Chosen_Graph", 27160),
    text("Button_BranchMod_CarSelector_AvailableHeader_Graph", 27160),
    text("Button_FactoryMod_CarSelector_AvailableHeader_Graph", 27160),
    text("Button_ViewComp_Companies_Graph", 27160),
    text("Button_ViewComp_VehicleTypes_Graph", 27160),
    text("Button_ViewComp_VehicleLists_Graph", 27160),
    text("Button_ViewComp_Companies_Graph_District", 27160),
    text("Button_ViewComp_VehicleTypes_Graph_District", 27160),
    text("Button_ViewComp_VehicleLists_Graph_District", 27160),
    text("Button_ModBranch_SellFor_SellPrice_Graph", 27160),
    text("Button_ModBranch_SellFor_SellPrice_Graph_District", 27160),
    text("Button_BS_BranchSelected_CompetitionHeader_Graph", 27160),
    text("Button_BS_BranchSelected_CompetitionHeader_Graph_District", 27160),
    text("Button_FactoryMod_CarSelector_AvailableHeader_Graph_District", 27160),
    text("Button_Label_Market_Chosen_Graph_District", 27160),
    text("Button_BranchMod_CarSelector_AvailableHeader_Graph_District", 27160),
    title("Win_DistrictSelection", 27130),
    title("Window_Manage_Custom_Districts", 27136),
    title("Window_Create_Custom_Districts", 32665),
    text("Label_Create_Custom_Districts_Name", 27146),
    title("Window_DistrictInfo", 32102),
    title("Window_DistrictInfo_BranchFactoryList", 32103),
    composed("Button_ViewComp_VehicleList_PageLeft", {Lit("<")}),
    composed("Button_ViewComp_VehicleList_PageRight", {Lit(">")}),
    composed("Button_ViewComp_VehicleList_District_PageLeft", {Lit("<")}),
    composed("Button_ViewComp_VehicleList_District_PageRight", {Lit(">")}),
    composed("Button_BranchSelected_Competition_PageLeft", {Lit("<")}),
    composed("Button_BranchSelected_Competition_PageRight", {Lit(">")}),
    composed("Button_BranchSelected_Competition_District_PageLeft", {Lit("<")}),
    composed("Button_BranchSelected_Competition_District_PageRight", {Lit(">")}),
    title("SidePanelNotes", 353),
    // The bottom panel's detail strips.
    VT_BOTTOM_PANEL_TEXTS,
};

}  // namespace

// Hands out the rows without wording anything itself: no sheet or text context comes in here. The
// words reach the widgets only when a caller walks the result over a sheet, as
// localizeShowroomState does with its own rows through applyTextRows.
TextRows worldMapCoreTextRows() {
    // The row count is the table's size in bytes divided by that of one row, so it follows when
    // rows are added or removed, those from the macro included; a table of 120 bytes with 40-byte
    // rows would give 3. This holds only while the name denotes the array itself, since sizeof on
    // a pointer would measure the pointer. The table has static storage, so its rows outlive the
    // call.
    return {kWorldMapCoreTexts, sizeof kWorldMapCoreTexts / sizeof kWorldMapCoreTexts[0]};
}

}  // namespace ui
