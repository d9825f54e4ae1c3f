// The player's own chart pages of the map: what its factories in a city or a set of cities
// built (and kept in stock) month by month, eight vehicles a page, the split of their lines
// with the free ones, and its marketing budgets by medium.
#include <algorithm>
#include <map>
#include <vector>

#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"
#include "data/reports/WorldMapCharts.h"
#include "data/world/CityLists.h"

namespace {

const char* const kFactoryView = "selectedFactoryChartsView.html";
const char* const kFactoryChartPrefix = "FactoryHistoricalProductionAndInventoryChart-";
const char* const kLinesPie = "FactoryProductionLinesChart.html";
const std::string kHistoryFrame =
    "<iframe src=\"FactoryHistoricalProductionAndInventoryChart-1.html\" width=\"100%\" height=\"105%\"></iframe><br><br>";
const std::string kLinesFrame = "<iframe src=\"FactoryProductionLinesChart.html\" width=\"100%\" height=\"100%\"></iframe>";

// The slices of the marketing pie: the budget column, its word and what follows the word.
const struct {
    const char* column;
    int word;
    const char* after;
} kMedia[9] = {{"NewspaperBudget", 14417, ": "}, {"BillboardsBudget", 2438, ": "}, {"MagsBudget", 2439, ": "},
               {"SportsBudget", 576, ""},        {"EventsBudget", 2441, ": "},     {"RadioBudget", 2442, ": "},
               {"TVBudget", 2443, ": "},         {"InternetBudget", 2444, ": "},   {"MiscBudget", 14355, ":"}};

// The production (and stock) of one vehicle over the twelve months, slot 0 the newest.
struct Production {
    std::array<std::int64_t, 12> built{}, stock{};
};

}  // namespace

std::map<std::int64_t, std::string> GameData::playerVehicleNames() {
    std::map<std::int64_t, std::string> names;
    for (db::Query q = query("SELECT Car_ID, Name, Trim, YearBuilt FROM CarInfo WHERE Company_ID = 0"); q.next();)
        names[q.int64(0)] = q.text(3) + " " + q.text(2) + " " + q.text(1);
    return names;
}

std::string GameData::linesPiePage(const std::string& writer, const std::vector<std::string>& labels,
                                   const std::vector<std::int64_t>& lines, bool endsWithFreeLines) {
    // Every slice is followed by a comma but the free lines' slice, which closes the lists.
    std::string values, colours, names;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool closing = endsWithFreeLines && i + 1 == lines.size();
        values += std::to_string(lines[i]) + (closing ? "" : ",");
        colours += closing ? " randomColor(0.5)" : " randomColor(0.5) ,";
        // Names come from the save: escaped for the script string they stand in.
        names += "'" + escapeScriptString(labels[i]) + (closing ? "'" : "',");
    }
    return onDemandPage(writer, kLinesPie, "RevenuesPie.html", {values, colours, names, ""});
}

void GameData::generateSelectedFactoryChartsPage(int city, int monthIndex, std::vector<reports::PageText>& pages) {
    const std::string writer = "generateWorldMapChart";
    const auto names = playerVehicleNames();
    auto nameOf = [&](std::int64_t car) {
        auto it = names.find(car);
        return it == names.end() ? std::string() : it->second;
    };
    // The lines of each production row, then the free lines of each factory.
    std::vector<std::string> labels;
    std::vector<std::int64_t> lines;
    for (db::Query q = query("SELECT Lines, Car_ID FROM CarManufactor WHERE Company_ID = 0 AND City_ID = ?", {city});
         q.next();) {
        lines.push_back(q.int64(0));
        labels.push_back(nameOf(q.int64(1)));
    }
    bool freeLines = false;
    for (db::Query q = query("SELECT MaxCarsInProduction - CarsInProduction FROM FactoryInfo WHERE Company_ID = 0 AND "
                             "City_ID = ?",
                             {city});
         q.next();) {
        lines.push_back(q.int64(0));
        labels.push_back(word(14217));
        freeLines = true;
    }
    // What each vehicle built in the twelve months; a row's month is its own.
    std::map<std::int64_t, Production> built;
    for (db::Query q = query("SELECT CarID, Turn, Produced FROM HistoricalReportPlayerProduction WHERE CityID = ? AND "
                             "Turn BETWEEN ? AND ? AND Produced > 0",
                             {city, monthIndex - 12, monthIndex - 1});
         q.next();)
        built[q.int64(0)].built[static_cast<size_t>(monthIndex - 1 - q.int64(1))] = q.int64(2);
    std::vector<std::string> items;
    // The vehicles that built last month, the most first.
    for (db::Query q = query("SELECT CarID, TOTAL(Produced) AS t_Produced FROM HistoricalReportPlayerProduction WHERE "
                             "CityID = ? AND Turn = ? AND Produced > 0 GROUP BY CarID ORDER BY t_Produced DESC",
                             {city, monthIndex - 1});
         q.next();) {
        auto history = built.find(q.int64(0));
        auto name = names.find(q.int64(0));
        if (history == built.end() || name == names.end()) continue;
        items.push_back(chartLineDataSet(writer, name->second, history->second.built));
    }
    LineChartFamily family{writer, kFactoryChartPrefix, 8, monthIndex, word(12668), word(14213),
                           formatText(word(14214), getCityNameFromID(city)), ""};
    family.lastTitle = family.title;
    addLineChartPages(family, items, pages);
    addChartsView(writer, kFactoryView, kHistoryFrame + kLinesFrame, pages);
    pages.push_back({kLinesPie, linesPiePage(writer, labels, lines, freeLines)});
}

void GameData::writeDistrictFactoryCharts(const std::vector<int>& cityIds, int monthIndex,
                                          std::vector<reports::PageText>& pages) {
    const std::string writer = "generateWorldMapChartDistricts";
    const std::string inCities = " IN (" + joinCityList(cityIds) + ")";
    const auto names = playerVehicleNames();
    std::vector<std::string> labels;
    std::vector<std::int64_t> lines;
    size_t slices = 0;
    bool freeLines = false;
    for (db::Query q = query("SELECT TOTAL(Lines), Car_ID FROM CarManufactor WHERE Company_ID = 0 AND City_ID" +
                             inCities + " GROUP BY Car_ID");
         q.next();) {
        ++slices;
        auto name = names.find(q.int64(1));
        if (name == names.end()) continue;
        lines.push_back(reports::wholeAmount(q.real(0)));
        labels.push_back(name->second);
    }
    for (db::Query q = query("SELECT TOTAL(MaxCarsInProduction - CarsInProduction) FROM FactoryInfo WHERE Company_ID = 0 "
                             "AND City_ID" + inCities);
         q.next();) {
        ++slices;
        lines.push_back(reports::wholeAmount(q.real(0)));
        labels.push_back(word(14217));
        freeLines = true;
    }
    // A row holds its own month: one month on, it lines up with the sales charts' rows.
    std::map<std::int64_t, Production> history;
    for (db::Query q = query("SELECT CarID, Turn + 1 AS TURN, TOTAL(Produced), TOTAL(Inventory) FROM "
                             "HistoricalReportPlayerProduction WHERE CityID" + inCities +
                                 " AND Turn > ? GROUP BY CarID, TURN",
                             {monthIndex - 12});
         q.next();) {
        const std::int64_t slot = monthIndex - q.int64(1);
        if (slot < 0 || slot > 11) continue;
        Production& p = history[q.int64(0)];
        p.built[static_cast<size_t>(slot)] = reports::wholeAmount(q.real(2));
        p.stock[static_cast<size_t>(slot)] = reports::wholeAmount(q.real(3));
    }
    std::vector<std::string> items;
    for (db::Query q = query("SELECT CarID, TOTAL(Produced) AS t_Produced FROM HistoricalReportPlayerProduction WHERE "
                             "CityID" + inCities + " AND Turn > ? GROUP BY CarID ORDER BY t_Produced DESC",
                             {monthIndex - 12});
         q.next();) {
        auto p = history.find(q.int64(0));
        auto name = names.find(q.int64(0));
        if (p == history.end() || name == names.end()) continue;
        items.push_back(chartLineDataSet(writer, formatText(word(14216), name->second), p->second.built) +
                        chartLineDataSet(writer, formatText(word(14215), name->second), p->second.stock));
    }
    LineChartFamily family{writer, kFactoryChartPrefix, 8, monthIndex, word(12668), word(14213), word(14212), ""};
    family.lastTitle = family.title;
    addLineChartPages(family, items, pages);
    // Past fifteen slices the pie is unreadable: the view shows the monthly chart alone then.
    addChartsView(writer, kFactoryView, kHistoryFrame + (slices > 15 ? "" : kLinesFrame), pages);
    pages.push_back({kLinesPie, linesPiePage(writer, labels, lines, freeLines)});
}

void GameData::generateSelectedCityMarketingChartPage(const std::vector<int>& cityIds,
                                                      std::vector<reports::PageText>& pages) {
    const std::string writer = "generateWorldMapChart";
    // The player's budgets in the city; over several cities (a district) their sums.
    std::string columns;
    for (const auto& medium : kMedia) columns += std::string(columns.empty() ? "" : ", ") + "TOTAL(" + medium.column + ")";
    // Nine slices joined by commas, none after the last; the colours begin with a blank.
    std::string values, colours, labels;
    for (db::Query q = query("SELECT " + columns + ", COUNT(*) FROM Marketing WHERE CompanyID = 0 AND City IN (" +
                             joinCityList(cityIds) + ")");
         q.next();) {
        if (q.int64(9) == 0) break;  // no row of the player's there: an empty pie
        colours = " ";
        for (int k = 0; k < 9; ++k) {
            const std::string comma = k ? "," : "";
            values += comma + std::to_string(reports::wholeAmount(q.real(k)));
            colours += comma + "randomColor(0.5) ";
            labels += comma + "'" + escapeScriptString(word(kMedia[k].word) + kMedia[k].after) + "'";
        }
    }
    addChartsView(writer, "selectedMarketingChartsView.html",
                  "<iframe src=\"SelectedCityMarketingPieChart.html\" width=\"100%\" height=\"100%\"></iframe>", pages);
    pages.push_back({"SelectedCityMarketingPieChart.html",
                     onDemandPage(writer, "SelectedCityMarketingPieChart.html", "RevenuesPie.html",
                                  {values, colours, labels, ""})});
}
