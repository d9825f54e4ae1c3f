// The world map's help buttons: the legend, shipping distance, district information and
// selection, map modes, the city window, the factory, branch, marketing, vehicle and
// competition windows of a city and of a district, and contract assignment. A few texts
// are put together from shared pieces (a negative id in the table names such a text).
#include "help/WorldMapHelp.h"

#include <initializer_list>
#include <set>
#include <utility>

#include "base/Log.h"
#include "gui/Sheet.h"

namespace ui {

namespace {

// Most groups of buttons take rising words in the order they are listed; the ids named
// as composite take the negative value (a put-together text).
void rising(std::vector<HelpButtonEntry>& rows, int first, std::initializer_list<const char*> names,
            std::initializer_list<int> composite = {}) {
    // The composite ids are given as positive numbers and matched against the running id, not
    // against a position in the list. One that lies outside the run matches nothing and has no
    // effect.
    const std::set<int> put(composite);
    // The first name takes this id itself, so a run of n names covers first to first + n - 1.
    int id = first;
    // The order of the names decides their words: inserting or removing a name in the middle moves
    // each later button of that run to a different word.
    for (const char* name : names) {
        // Negating the id turns the row into a put-together text. With first 16026 and composite
        // ids 16026 and 16031, the first map mode gets -16026, the second 16027, and the sixth,
        // Button_MapPopulation_Help, gets -16031.
        rows.push_back({name, put.count(id) ? -id : id});
        // The count moves on after a composite row too, so a put-together text uses up its number
        // like a plain one: after -16031 comes 16032.
        ++id;
    }
}

// Adds rows whose ids are written out by hand, sign included. It serves groups whose ids jump
// about or repeat, such as the district windows that borrow a city's words, where a rising run
// would not fit.
void listed(std::vector<HelpButtonEntry>& rows, std::initializer_list<HelpButtonEntry> entries) {
    // Appends at the end, so the rows keep the order in which the groups are added below.
    rows.insert(rows.end(), entries.begin(), entries.end());
}

// Builds the whole table group by group, mixing rising runs with hand-written rows. Different
// buttons may share an id, as the resize and build windows of a factory do with 16065, so an id
// does not identify a button; the name does. Each negative id that comes out of here has its
// recipe in kCompositeTexts, and a new one needs a recipe as well.
std::vector<HelpButtonEntry> buildTable() {
    // Stays local and changeable while it is filled, because one row is corrected after its run
    // has been added.
    std::vector<HelpButtonEntry> t;
    listed(t, {{"Button_Map_Legend_Help", 16000}});
    // Shipping distance panel.
    rising(t, 16001,
           {"Button_SetDistancePanelInfo_ShippingArea_Help", "Button_SetDistancePanelInfo_Sales_Help",
            "Button_SetDistancePanelInfo_LostSales_Help", "Button_SDP_ShipDist_Help", "Button_SDP_Lock_Help"},
           {16004});
    // District information.
    rising(t, 16006,
           {"Button_DistrictInfo_Cities_Help", "Button_DistrictInfo_Branches_Help", "Button_DistrictInfo_Factory_Help",
            "Button_DistrictInfo_Population_Help", "Button_DistrictInfo_PerCapita_Help",
            "Button_DistrictInfo_Growth_Help", "Button_DistrictInfo_Infrastructure_Help",
            "Button_DistrictInfo_Manufacturing_Help", "Button_DistrictInfo_ManufacturingGrowth_Help",
            "Button_DistrictInfo_Resources_Help", "Button_DistrictInfo_Fuel_Help",
            "Button_DistrictInfo_Labor_Skill_Help", "Button_DistrictInfo_Labor_Wage_Help"},
           {16010});
    // District selection.
    rising(t, 16019,
           {"Button_DistrictSelection_Country_Help", "Button_DistrictSelection_District_Help",
            "Button_DistrictSelection_CreateDistrict_Help", "Button_DistrictSelection_Factory_Help",
            "Button_DistrictSelection_Branch_Help", "Button_DistrictSelection_Marketing_Help",
            "Button_DistrictSelection_Competition_Help"});
    // Map modes.
    rising(t, 16026,
           {"Button_MapEconomics_Help", "Button_MapEconomicsGrowth_Help", "Button_MapInfrastructure_Help",
            "Button_MapManufacturing_Help", "Button_MapManufacturingGrowth_Help", "Button_MapPopulation_Help",
            "Button_MapPopulationGrowth_Help", "Button_MapWars_Help", "Button_MapAI_Help"},
           {16026, 16031});
    // Factory production window.
    rising(t, 16035,
           {"Button_FactoryMod_CarSelector_Filters_Help", "Button_FactoryMod_CarSelector_SelectedVehicle_Help",
            "Button_FactoryMod_CarSelector_Lines_Help", "Button_FactoryMod_LinesHeader_Help",
            "Button_FactoryMod_ProductionSpeedHeader_Help", "Button_FactoryMod_Production_Amount_Help",
            "Button_MM_FactorySelectedVehicle_Header_Help"},
           {16038});
    // City information.
    rising(t, 16042,
           {"Button_CityInfo_Population_Help", "Button_CityInfo_PerCapita_Help", "Button_CityInfo_Growth_Help",
            "Button_CityInfo_Infrastructure_Help", "Button_CityInfo_Manufacturing_Help",
            "Button_CityInfo_ManufacturingGrowth_Help", "Button_CityInfo_Resources_Help",
            "Button_CityInfo_Fuel_Help", "Button_CityInfo_Labor_Skill_Help", "Button_CityInfo_Labor_Wage_Help",
            "Button_CityInfo_Government_Help", "Button_CityInfo_Tax_Help"},
           {16042, 16043});
    // Kept out of the run above because its word lies elsewhere. That run ends with
    // Button_CityInfo_Tax_Help at 16053, so as a thirteenth name the import tax would have taken
    // 16054, the word of Button_Factory_ViewDetails_Help.
    listed(t, {{"Button_CityInfo_ImportTax_Help", 15827}});
    // A city's factory buttons, then the factory view and upgrade.
    rising(t, 16054,
           {"Button_Factory_ViewDetails_Help", "Button_Factory_Retool_Help", "Button_Factory_Upgrade_Help",
            "Button_Factory_Expand_Help", "Button_Factory_Sell_Help", "Button_Factory_Produce_Help"},
           {16056});
    // The run before it ends at 16059 and this one starts at 16060, so the two touch. Adding a
    // seventh name to the earlier run would give that button 16060 as well, not move these four.
    rising(t, 16060,
           {"Button_FactoryView_Header_Help", "Button_FactoryView_Scrap_Help",
            "Button_FactoryUpgrade_UpperHeader_Help", "Button_FactoryUpgrade_Lower_Help"},
           {16060});
    // Resizing and building a factory share their words.
    listed(t, {{"Button_ResizeFactory_ResizeHeader_Help", -16064},
               {"Button_ResizeFactory_FactoryLines_Help", 16065},
               {"Button_ResizeFactory_Tech_Help", 16066},
               {"Button_ResizeFactory_MonthlyCost_Help", 16067},
               {"Button_ResizeFactory_IdleCost_Help", 16203},
               {"Button_ResizeFactory_EstHeader_Help", -16068},
               {"Button_FactoryBuild_BuildHeader_Help", -16069},
               {"Button_BuildFactory_ProductionCapacity_Help", 16065},
               {"Button_BuildFactory_Tech_Help", 16066},
               {"Button_BuildFactory_MonthlyCost_Help", 16067},
               {"Button_BuildFactory_EstHeader_Help", -16068},
               {"Button_BuildFactory_IdleCost_Help", 16203}});
    // A city branch's vehicles, prices and competition.
    listed(t, {{"Button_BranchMod_CarSelector_AvailableHeader_Help", -16070},
               {"Button_BranchMod_CarSelector_CarTypes_Help", 16071},
               {"Button_ModBranch_SellFor_SellPrice_Help", 16072},
               {"Button_BranchMod_Buttons_Help", -16073},
               {"Button_BranchSelected_CompetitionHeader_Help", -16074},
               {"Button_BranchSelectedVehicle_Bottom_Help", -16085},
               {"Button_BS_BranchSelected_OnlyUnitVal_Help", 16076},
               {"Button_BS_BranchSelected_TotalCost_Help", 16077}});
    // The same for a district.
    listed(t, {{"Button_BranchMod_CarSelector_AvailableHeader_District_Help", -16078},
               {"Button_BranchMod_CarSelector_CarTypes_District_Help", 16071},
               {"Button_ModBranch_SellFor_SellPrice_District_Help", 16072},
               {"Button_ModBranch_SellFor_Check_District_Help", -16081},
               {"Button_ModBranch_SetShippingDistrict_Help", 16082},
               {"Button_ModBranch_SetShippingDistrict_District_Help", -16004},
               {"Button_BS_BranchSelected_CompetitionHeader_District_Help", -16074},
               {"Button_BS_BranchSelected_VehicleName_District_Help", -16085},
               {"Button_BS_BranchSelected_OnlyUnit_District_Help", 16076},
               {"Button_BS_BranchSelected_TotalCost_District_Help", 16077}});
    // A city's branch buttons and windows; the dealers take the district's word.
    rising(t, 16088,
           {"Button_Branch_View_Help", "Button_Branch_Resize_Help", "Button_Branch_Retool_Help",
            "Button_Branch_Close_Help", "Button_Branch_SetShipping_Help", "Button_Branch_DistributeSelector_Help",
            "Button_Branch_QD_HeaderBranch_Help", "Button_Branch_BuildBranch_Header_Help",
            "Button_Branch_BuildBranch_DealerResources_Help", "Button_Branch_BuildBranch_SalesResources_Help",
            "Button_Branch_BuildBranch_EstHeader_Help"},
           {16092, 16094, 16098});
    // The run above gives the dealers' button 16096, its ninth number, and this replaces it with
    // 16108, the word its district twin is given below. The name has to stay in the run all the
    // same: without it the sales button would drop from 16097 to 16096, and the estimate header
    // from 16098 to 16097, which is not listed as composite and so would lose its minus sign. The
    // loop must follow the run, since it can only change rows already added.
    for (HelpButtonEntry& row : t)
        if (row.buttonName == "Button_Branch_BuildBranch_DealerResources_Help") row.textId = 16108;
    // A district's branch buttons and windows.
    listed(t, {{"Button_Branch_View_District_Help", 16099},
               {"Button_Branch_Resize_District_Help", 16101},
               {"Button_Branch_Build_District_Help", 16100},
               {"Button_Branch_Retool_District_Help", 16090},
               {"Button_Branch_Close_District_Help", 16103},
               {"Button_Branch_SetShipping_District_Help", -16104},
               {"Button_Branch_DistributeSelector_District_Help", 16105},
               {"Button_Branch_QD_HeaderBranch_District_Help", -16106},
               {"Button_Branch_BuildBranch_Header_District_Help", 16107},
               {"Button_Branch_BuildBranch_DealerResources_District_Help", 16108},
               {"Button_Branch_BuildBranch_SalesResources_District_Help", 16097},
               {"Button_Branch_BuildBranch_EstHeader_District_Help", -16098}});
    // Shipping, marketing, vehicle information and competition.
    listed(t, {{"Button_BranchShipping_SetShippingDistrict_Help", -16004},
               {"Button_BranchShipping_SetShippingDistance_Help", 16112},
               {"Button_MarketingAreaStatsHeader_District_Help", 16116},
               {"Button_Market_Budget_District_Help", 16115},
               {"Button_MarketingAreaStatsHeader_Help", 16116},
               {"Button_Market_Budget_Help", 16115},
               {"Button_ViewCarInfo_Header_Help", 16117},
               {"Button_ViewComp_Companies_Help", 16118},
               {"Button_ViewComp_VehicleTypes_Help", 16119},
               {"Button_ViewComp_VehicleLists_Help", -16120},
               {"Button_ViewComp_Companies_District_Help", 16118},
               {"Button_ViewComp_VehicleTypes_District_Help", 16119},
               {"Button_ViewComp_VehicleLists_District_Help", -16120}});
    // A district's factory buttons and windows; most share the city's words.
    listed(t, {{"Button_District_Factory_ViewDetails_Help", 16124},
               {"Button_District_Factory_Build_Help", 16125},
               {"Button_District_Factory_Retool_Help", 16055},
               {"Button_District_Factory_Upgrade_Help", -16127},
               {"Button_District_Factory_Expand_Help", 16057},
               {"Button_District_Factory_Sell_Help", 16129},
               {"Button_District_Factory_Produce_Help", 16130},
               {"Button_District_FactoryView_Header_Help", -16131},
               {"Button_District_FactoryView_Scrap_Help", 16061},
               {"Button_District_FactoryBuild_BuildHeader_Help", -16133},
               {"Button_District_BuildFactory_ProductionCapacity_Help", 16065},
               {"Button_District_BuildFactory_Tech_Help", 16066},
               {"Button_District_BuildFactory_MonthlyCost_Help", 16141},
               {"Button_District_BuildFactory_EstHeader_Help", -16068},
               {"Button_BuildFactory_IdleCost_District_Help", 16204},
               {"Button_District_ResizeFactory_ResizeHeader_Help", -16138},
               {"Button_District_ResizeFactory_FactoryLines_Help", 16065},
               {"Button_District_ResizeFactory_Tech_Help", 16066},
               {"Button_District_ResizeFactory_MonthlyCost_Help", 16141},
               {"Button_District_ResizeFactory_EstHeader_Help", -16068},
               {"Button_ResizeFactory_IdleCost_District_Help", 16204},
               {"Button_District_FactoryUpgrade_UpperHeader_Help", 16062},
               {"Button_District_FactoryUpgrade_Lower_Help", 16063},
               {"Button_District_FactoryMod_CarSelector_Filters_Help", 16035},
               {"Button_District_FactoryMod_CarSelector_Lines_Help", 16037},
               {"Button_District_FactoryMod_LinesHeader_Help", -16147},
               {"Button_District_FactoryMod_ProductionSpeedHeader_Help", 16039},
               {"Button_District_FactoryMod_Production_Amount_Help", 16040},
               {"Button_District_MM_FactorySelectedVehicle_Header_Help", 16041}});
    // Contract assignment and the remaining branch buttons.
    listed(t, {{"Button_Contracts_AssingOverview_Header_Help", 16151},
               {"Button_Contracts_AssingOverview_Vehicles_Help", 16152},
               {"Button_BranchSelectedVehicle_Profit_Help", 16154},
               {"Button_BranchSelectedVehicle_Profit_District_Help", 16154},
               {"Button_BranchShipping_Inherit_Help", 16155},
               {"Button_BranchShipping_Inherit_Help_District", 16155},
               {"Button_Branch_BuildBranch_CloneBranch_Help", 16202},
               {"Button_BS_BranchSelected_Transport_Help", 15574},
               {"Button_Branch_QD_Dealers_Add_VAL_Help", 16250},
               {"Button_Branch_QD_Dealers_Add_VAL_District_Help", 16250}});
    // Handed back by value without a deep copy, as the local is either built in place or moved
    // out.
    return t;
}

// The put-together texts: format word (0: the four pieces apart by blank lines) and the
// words that fill it, in order; no words: formatted with one empty piece.
const std::vector<CompositeText> kCompositeTexts = {
    {-16004, 16004, {20034}},
    {-16010, 16010, {20036, 20037}},
    {-16026, 16026, {20036, 20037}},
    {-16031, 16031, {20038}},
    {-16038, 16038, {}},
    {-16042, 16042, {20038}},
    {-16043, 16043, {20036, 20037}},
    {-16056, 16056, {20041}},
    {-16060, 16060, {20021, 20022, 20023, 20024, 20025, 20026}},
    {-16064, 16064, {20010, 20011, 20012}},
    {-16068, 16068, {20020}},
    {-16069, 16069, {20012, 20027}},
    {-16070, 16070, {}},
    {-16073, 16073, {20039, 20000, 20001, 20002, 20032}},
    {-16074, 16074, {20028, 20029, 20030, 20031}},
    {-16078, 16070, {20045}},
    {-16081, 0, {20039, 20000, 20002, 20032}},
    {-16085, 16085, {20003, 20004, 20005, 20006, 20007, 20008, 20009}},
    {-16092, 16092, {20044, 20034}},
    {-16094, 16094, {20013}},
    {-16098, 16098, {20020}},
    {-16104, 16104, {20044, 20034}},
    {-16106, 16106, {20013}},
    {-16120, 16120, {20028, 20029, 20030, 20031}},
    {-16127, 16127, {20041}},
    {-16131, 16131, {20021, 20022, 20023, 20024, 20025, 20026}},
    {-16133, 16133, {20012, 20027}},
    {-16138, 16138, {20010, 20011, 20012}},
    {-16147, 16038, {20046}},
};

}  // namespace

// The one source of the map's rows: the constructor passes them to the base class and
// setupHelpButtons counts over them, so both work from the same list.
const std::vector<HelpButtonEntry>& worldMapHelpTable() {
    // Filled on the first call, which runs buildTable once; later calls find it ready. Being
    // local, it does not depend on the order in which files are initialised at start-up.
    static const std::vector<HelpButtonEntry> table = buildTable();
    // A reference to that single table, which lasts until the program's static objects are
    // destroyed and cannot be changed through it.
    return table;
}

// Looks the id up as it stands in the rows, with its minus sign: -16092 gives 16092, 20044, 20034,
// while 16092 gives nothing.
std::vector<int> worldMapCompositeWords(int id) {
    // A plain search from the top in which the first match wins, so a second recipe with the same
    // id would not be reached here.
    for (const CompositeText& c : kCompositeTexts)
        if (c.id == id) {
            // Works on a copy, because the recipe is constant and the format word may still have
            // to go in front.
            std::vector<int> words(c.args);
            // The format word can differ from the id: -16078 is laid out by word 16070, so the
            // result is 16070, 20045. For -16081 the format is 0, which is no word, and the four
            // pieces come back alone: 20039, 20000, 20002, 20032.
            if (c.format != 0) words.insert(words.begin(), c.format);
            // Not empty for a recipe in the table: one without pieces still has its format word,
            // so -16038 gives just 16038.
            return words;
        }
    // An empty list therefore means that the id has no recipe, which is also the answer for a
    // plain positive id.
    return {};
}

// Hands the base class the map's rows and recipes, with true as the last argument where the office
// passes false. The services are moved on, so the parameter is not to be used here afterwards.
WorldMapHelp::WorldMapHelp(HelpServices services)
    : CompositeHelp(std::move(services), worldMapHelpTable(), kCompositeTexts, true) {}

// Counts the absent buttons itself and then lets the base class do the set-up. The second
// parameter is left unnamed because it is ignored: passing true does not change what is logged
// here.
void WorldMapHelp::setupHelpButtons(gui::Sheet& sheet, bool) {
    // The table also names buttons of windows that a kept layout or this sheet may not
    // hold; their rows stay (a click by name still finds them) and one line says how many.
    int missing = 0;
    // This pass only looks and counts. A name counts as missing when findWidget returns a null
    // result for it, and the table is left as it was.
    for (const HelpButtonEntry& row : worldMapHelpTable())
        if (!sheet.findWidget(row.buttonName, false)) ++missing;
    // Nothing is written when the sheet holds all the buttons. The count is not remembered, so
    // setting up another sheet, or the same one again, counts afresh and may log again.
    if (missing > 0) logMessage("WorldMapHelp: " + std::to_string(missing) + " help buttons are not on the sheet");
    // Has to run whatever the count was, since the loop above sets nothing up. The false is fixed,
    // so the base class is not asked for a report of its own on top of the line above.
    CompositeHelp::setupHelpButtons(sheet, false);
}

}  // namespace ui
