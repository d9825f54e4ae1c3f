#pragma once
// The showroom's pages, written on demand into the save's report folder, and the racing
// and award counts of a vehicle that its information panel shows.
class GameData;

namespace reports {

// One vehicle's sales as a line chart: kind 1 by year ("showroomYearlyChart.html"), 2 by
// month ("showroomMonthlyChart.html"), with the frame page "showroomChart.html". False,
// with nothing written, for another kind, a database error or a page not written.
bool generateShowroomSalesCharts(GameData& gd, int carId, int kind);
// The company's history timeline of its important actions: "showroomHistoryTimeLine.html"
// and, as they fill, up to four further pages. False, with nothing written, on an error.
bool generateShowroomHistoryTimeLine(GameData& gd);
// "LifetimeComponentProduction.html": every chassis, engine and gearbox the player designed,
// with the vehicles built on it, the units built by the player (vehicles and supply
// contracts) and by licensees, and whether it is still made. False, with nothing written,
// on an error.
bool generateShowroomComponentsChart(GameData& gd);
// "racingAndAwardsOnDemand.html": a vehicle's racing results by series, year and marque, and
// its awards by year, region and category. False, with the earlier page kept, on an error.
bool makeRacingAndAwardsHistoryForVehicleReport(GameData& gd, int carId);
// A vehicle's race wins and championships, and its regional, global and best-of awards;
// each count is written only when its query answers, so callers start them at 0.
void getRacingAndAwardsHistoryForVehicle(GameData& gd, int carId, int& wins, int& championships, int& regional,
                                         int& global, int& bestOf);

}  // namespace reports
