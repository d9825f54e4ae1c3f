// The world map's help buttons: the map legend and mode buttons, the city window, the
// district selection and the competition window. A few texts are put together from
// shared pieces (a negative id in the table names such a composite text).
#include "help/WorldMapHelp.h"

#include <cstdlib>
#include <fmt/args.h>
#include <fmt/format.h>

#include "base/Log.h"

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

// A composite text: its format word and the words that fill it, in order.
struct Composite {
    int id;
    int format;
    int args[4];
};

const Composite kCompositeTexts[] = {
    {-16026, 16026, {20036, 20037, 0, 0}},
    {-16031, 16031, {20038, 0, 0, 0}},
    {-16042, 16042, {20038, 0, 0, 0}},
    {-16043, 16043, {20036, 20037, 0, 0}},
    {-16120, 16120, {20028, 20029, 20030, 20031}},
};

}  // namespace

const std::vector<HelpButtonEntry>& worldMapHelpTable() {
    static const std::vector<HelpButtonEntry> table(std::begin(kWorldMapHelpRows), std::end(kWorldMapHelpRows));
    return table;
}

WorldMapHelp::WorldMapHelp(HelpServices services) : word_(services.word) {
    // The shared click shows a word; a composite id gets its put-together text instead.
    services.word = [this](int id) { return id < 0 ? getCompositeHelpText(id) : word_(id); };
    help_ = std::make_unique<MainMenuHelp>(std::move(services), worldMapHelpTable());
}

WorldMapHelp::~WorldMapHelp() = default;

void WorldMapHelp::setupHelpButtons(gui::Sheet& sheet) { help_->setupHelpButtons(sheet); }

void WorldMapHelp::onHelpButtonClicked(const std::string& buttonName) { help_->onHelpButtonClicked(buttonName); }

const std::vector<HelpButtonEntry>& WorldMapHelp::helpButtons() const { return help_->helpButtons(); }

std::string WorldMapHelp::getCompositeHelpText(int id) {
    logMessage("id: " + std::to_string(std::abs(id)));
    for (const Composite& c : kCompositeTexts) {
        if (c.id != id) continue;
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        for (int a : c.args)
            if (a != 0) args.push_back(word_(a));
        const std::string pattern = word_(c.format);
        // Words come from language files that players edit: a bad pattern shows as itself.
        try {
            return fmt::vformat(pattern, args);
        } catch (const fmt::format_error& e) {
            logMessage("Bad word pattern, id: " + std::to_string(c.format) + " (" + e.what() + "): " + pattern);
            return pattern;
        }
    }
    return "Failed";
}

}  // namespace ui
