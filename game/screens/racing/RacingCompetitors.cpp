// The racing screen's competitors window: the teams of the chosen series, and a team's
// wins, titles, funding and experience with the engine and vehicle it races.
#include "app/GuiTextFitting.h"
#include "data/core/GameData.h"
#include "data/design/EngineLayoutText.h"
#include "gui/List.h"
#include "gui/TextUser.h"
#include "gui/Utf8.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/racing/RacingScreen.h"

namespace racing {

using common::need;

namespace {

const char* const kEngineGroup[] = {
    "Label_ViewRaceTeam_EngineHeader",   "Label_ViewRaceTeam_EngineName",       "Label_ViewRaceTeam_EngineSizePower",
    "Label_ViewRaceTeam_EngineHP",       "Label_ViewRaceTeam_EngineWeight",     "Label_ViewRaceTeam_EngineName_Val",
    "Label_ViewRaceTeam_EngineSize_Val", "Label_ViewRaceTeam_EngineHP_Val",     "Label_ViewRaceTeam_EngineWeight_Val"};
const char* const kVehicleGroup[] = {
    "Label_ViewRaceTeam_VehicleHeader",       "Label_ViewRaceTeam_VehicleName",
    "Label_ViewRaceTeam_VehicleType",         "Label_ViewRaceTeam_VehicleTopSpeed",
    "Label_ViewRaceTeam_VehicleAccell",       "Label_ViewRaceTeam_VehicleWeight",
    "Label_ViewRaceTeam_VehicleName_Val",     "Label_ViewRaceTeam_VehicleType_Val",
    "Label_ViewRaceTeam_VehicleTopSpeed_Val", "Label_ViewRaceTeam_VehicleAccell_Val",
    "Label_ViewRaceTeam_VehicleWeight_Val"};

// The word of a share in five bands, first match from the top; 0 when none.
int bandWord(double share, const int (&words)[5]) {
    const double limits[5] = {0.8, 0.6, 0.4, 0.2, 0.0};
    for (int i = 0; i < 5; ++i)
        if (share > limits[i]) return words[i];
    return 0;
}

}  // namespace

void RacingScreen::showCompetitors(const std::string& widget) {
    gui::Sheet& sh = *sheet_;
    const RacingSeriesRecord& s = setupSeries_;
    auto& list = need<gui::List>(sh, "List_RaceTeamsInSeries");
    if (widget == "Button_Racing_View_Competitors") {
        place("Win_View_Competition");
        list.clearSelection();
        list.clearItems();
        const auto teams = data_.getRacingTeamsForSeries(s.id);
        s_.pumpWindowMessage();
        for (const RacingTeamRecord& t : teams)
            list.createTextItem(t.teamName, s_.getFontName(2, 12), gui::ColourValue::White)
                ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
        s_.pumpWindowMessage();
        fitListScrollBars(&list, 15);
        if (list.getNumberOfItems() > 0) list.selectItem(0);
        setLabel("Label_RaceTeams_Header", s.name, 16, true);
        return;
    }
    if (widget != "List_RaceTeamsInSeries") return;
    const std::string row = common::selectedText(list);
    if (row.empty()) return;
    const auto teams = data_.getRacingTeamsForSeries(s.id);
    const RacingTeamRecord* team = nullptr;
    for (const RacingTeamRecord& t : teams)
        if (t.marque == row || t.teamName == row) {
            team = &t;
            break;
        }
    if (team) {
        const RacingTeamRecord& t = *team;
        setLabel("Label_ViewRaceTeam_Name", t.teamName, 14);
        // The team's funding against the top of the series' budget range.
        const float top = s.funding * 15000 * data_.yearFactor1_06 + data_.yearFactor1_03 * 5000 +
                          (s.funding * 75000 * data_.yearFactor1_06 + data_.yearFactor1_03 * 25000);
        const float d = top <= 0 ? 1.0f : static_cast<float>(t.teamFunding) / top;
        const int races = t.seasons * s.tracks;
        setLabel("Label_ViewRaceTeam_Wins_Val",
                 std::to_string(t.totalWins) +
                     (races > 0 ? " (" + fmt::format("{0:.1f}", static_cast<double>(t.totalWins) / races * 100) + "%)"
                                : std::string(" (100%)")));
        setLabel("Label_ViewRaceTeam_Year_Val", s_.formatWord(1800, t.seasons));
        if (const int word = bandWord(d, {1861, 501, 1768, 503, 1867})) setLabel("Label_ViewRaceTeam_Funding_Val", s_.getWord(word));
        if (const int word = bandWord(t.teamXp, {2904, 2782, 1768, 2431, 2900}))
            setLabel("Label_ViewRaceTeam_XP_Val",
                     s_.formatWord(12464, s_.getWord(word), static_cast<int>(t.teamXp * 100)));
        auto& units = s_.gameServices();
        auto showEngine = [&](int engineId, bool inVehicle) {
            EngineListItem e;
            data_.getAllSelectedEngineInfoByID(engineId, e);
            setLabel("Label_ViewRaceTeam_EngineName_Val", e.name);
            setLabel("Label_ViewRaceTeam_EngineSize_Val",
                     e.usesDisplacement < 1 ? e.layout
                                            : units.convertUnits(7, "cc", static_cast<float>(e.sizeCC)) +
                                                  (inVehicle ? "  " : " ") + layoutWithCylinders(e.layout, e.cylinders));
            setLabel("Label_ViewRaceTeam_EngineHP_Val", units.convertUnits(2, "hp", static_cast<float>(e.hp)) + " @ " +
                                                            std::to_string(static_cast<int>(e.rpm * 0.8)) +
                                                            (inVehicle ? "RPM" : " RPM"));
            setLabel("Label_ViewRaceTeam_EngineWeight_Val", units.convertUnits(4, "lbs", static_cast<float>(e.weight)));
        };
        if (s.supply >= 1 && s.supply <= 3) {
            for (const char* label : kEngineGroup) need(sh, label).setVisible(s.supply != 3);
            for (const char* label : kVehicleGroup) need(sh, label).setVisible(s.supply == 1);
        }
        if (s.supply == 1) {
            CarInfoStruct car;
            data_.reteiveEntireCarData(static_cast<int>(t.carId), car);
            showEngine(car.Engine_ID, true);
            const std::string name = std::to_string(car.YearBuilt) + " " + car.Trim + " " + car.Name;
            setLabel("Label_ViewRaceTeam_VehicleName_Val", name, gui::decodeUtf8(name).size() <= 32 ? 12 : 10, false, true);
            setLabel("Label_ViewRaceTeam_VehicleType_Val", car.CarType);
            setLabel("Label_ViewRaceTeam_VehicleTopSpeed_Val",
                     units.convertUnits(8, "km/h", static_cast<float>(car.Spec_TopSpeed)));
            // The conversion picks the 0-60 mph time itself when the player counts in miles.
            setLabel("Label_ViewRaceTeam_VehicleAccell_Val",
                     car.Spec_AccellerationSix <= 0
                         ? s_.getWord(2361)
                         : units.convertUnits(9, "", car.Spec_AccellerationHund, car.Spec_AccellerationSix));
            setLabel("Label_ViewRaceTeam_VehicleWeight_Val", units.convertUnits(4, "kg", static_cast<float>(car.Spec_Weight)));
        } else if (s.supply == 2) {
            showEngine(static_cast<int>(t.engineId), false);
        }
    }
    s_.fitTextToWidget(&need(sh, "Win_View_Competition"));
}

}  // namespace racing
