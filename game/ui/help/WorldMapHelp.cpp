// The world map's help buttons: the map legend and mode buttons, the city window, the
// district selection and the competition window. A few texts are put together from
// shared pieces (a negative id in the table names such a composite text).
#include "help/WorldMapHelp.h"

namespace ui {

namespace {

const HelpButtonEntry kWorldMapHelpRows[] = {
    {"Button_Map_Legend_Help", 16000},
    {"Button_DistrictSelection_Country_Help", 16019},
    {"Button_DistrictSelection_District_Help", 16020},
    {"Button_MapEconomics_Help", -16026},
    {"Button_MapEconomicsGrowth_Help", 16027},
    {"Button_MapInfrastructure_Help", 16028},
    {"Button_MapManufacturing_Help", 16029},
    {"Button_MapManufacturingGrowth_Help", 16030},
    {"Button_MapPopulation_Help", -16031},
    {"Button_MapPopulationGrowth_Help", 16032},
    {"Button_MapWars_Help", 16033},
    {"Button_MapAI_Help", 16034},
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
    {"Button_ViewComp_Companies_Help", 16118},
    {"Button_ViewComp_VehicleTypes_Help", 16119},
    {"Button_ViewComp_VehicleLists_Help", -16120},
};

const std::vector<CompositeText> kCompositeTexts = {
    {-16026, 16026, {20036, 20037}},
    {-16031, 16031, {20038}},
    {-16042, 16042, {20038}},
    {-16043, 16043, {20036, 20037}},
    {-16120, 16120, {20028, 20029, 20030, 20031}},
};

}  // namespace

const std::vector<HelpButtonEntry>& worldMapHelpTable() {
    static const std::vector<HelpButtonEntry> table(std::begin(kWorldMapHelpRows), std::end(kWorldMapHelpRows));
    return table;
}

WorldMapHelp::WorldMapHelp(HelpServices services)
    : CompositeHelp(std::move(services), worldMapHelpTable(), kCompositeTexts, true) {}

}  // namespace ui
