// The vehicle detail pages of the month played: one section per vehicle of the player
// (a summary, its cities and two charts), gathered in 25 pages by vehicle id.
#include <cstdint>
#include <map>

#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"

namespace {

const int vehicleSectionTitleWord = 14485, fleetWord = 96, cityWord = 126, salesWord = 1289, producedWord = 14212,
          inventoryWord = 12404, missedWord = 11011, revenueWord = 1291, importTaxWord = 14467,
          productionCostWord = 37202, unitsChartWord = 29600, moneyChartWord = 29601;

}  // namespace

void GameData::generateHTMLVehicleDetailPages() {
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    const int n = year * 12 + month - 1;
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    auto count = [](std::int64_t v) { return reports::formatCount(v); };
    auto word = [&](int id) { return services_->getWord(id); };

    struct Vehicle {
        std::string label;
        std::int64_t sales = 0, revenue = 0, produced = 0, inventory = 0, cost = 0, missed = 0;
        std::string rows, labels, vSales, vProduced, vStock, vRevenue, vCost;
        std::size_t cities = 0;
    };
    std::map<int, Vehicle> vehicles;
    auto at = [&](int c) { return static_cast<std::int64_t>(statement_->GetColumnDouble(c)); };
    // The player's vehicles with their month: those out of production with nothing sold,
    // built or stocked are left out.
    statement_->Prepare(
        "SELECT c.Car_ID, c.YearBuilt, c.Trim, c.Name, c.Status, IFNULL(s.sales, 0), IFNULL(s.revenue, 0), "
        "IFNULL(s.missed, 0), IFNULL(p.built, 0), IFNULL(p.stock, 0), IFNULL(p.cost, 0) FROM CarInfo c "
        "LEFT JOIN (SELECT CarID, TOTAL(Sales) AS sales, TOTAL(Sales * UnitPrice) AS revenue, "
        "TOTAL(PossibleMissedSales) AS missed FROM HistoricalReportPlayerSales WHERE Turn = ? GROUP BY CarID) s "
        "ON s.CarID = c.Car_ID LEFT JOIN (SELECT CarID, TOTAL(Produced) AS built, TOTAL(Inventory) AS stock, "
        "TOTAL(Produced * UnitCost) AS cost FROM HistoricalReportPlayerProduction WHERE Turn = ? GROUP BY CarID) p "
        "ON p.CarID = c.Car_ID WHERE c.Company_ID = 0 ORDER BY c.Car_ID;");
    statement_->BindInt(1, n);
    statement_->BindInt(2, n);
    while (statement_->FetchRow()) {
        Vehicle v;
        v.label = statement_->GetColumnString(1) + " " + statement_->GetColumnString(2) + " " +
                  statement_->GetColumnString(3);
        v.sales = at(5);
        v.revenue = at(6);
        v.missed = at(7);
        v.produced = at(8);
        v.inventory = at(9);
        v.cost = at(10);
        if (statement_->GetColumnInt(4) == 0 && v.sales == 0 && v.produced == 0 && v.inventory == 0) continue;
        vehicles.emplace(statement_->GetColumnInt(0), std::move(v));
    }
    statement_->FreeQuery();
    if (vehicles.empty()) return;  // no section to write: the older pages stay

    const std::map<int, std::string> cityLabels = reportCityLabels();
    auto cityLabel = [&](int city) {
        if (city == 0) return word(fleetWord);
        auto it = cityLabels.find(city);
        return it == cityLabels.end() ? std::string() : it->second;
    };
    // A city's row of a vehicle: city 0 holds the fleet contract deliveries, shown unlinked
    // and without missed sales.
    auto addCity = [&](Vehicle& v, int city, std::int64_t sold, std::int64_t built, std::int64_t stock,
                       std::int64_t missed, std::int64_t revenue, std::int64_t tax, std::int64_t cost) {
        const std::string label = cityLabel(city);
        std::vector<std::string> cells = {city == 0 ? escapeHtmlText(label) : reports::cityLink(city, escapeHtmlText(label)),
                                          count(sold), count(built), count(stock), city == 0 ? "0" : count(missed),
                                          money(revenue)};
        if (importTax) cells.push_back(money(tax));
        cells.push_back(money(cost));
        v.rows += reports::bodyRow(cells);
        v.labels += reports::chartLabels({label});
        v.vSales += reports::chartValues({sold});
        v.vProduced += reports::chartValues({built});
        v.vStock += reports::chartValues({stock});
        v.vRevenue += reports::chartValues({revenue});
        v.vCost += reports::chartValues({cost});
        ++v.cities;
    };
    // The month's production by vehicle and city, matched to the sales rows in memory (the
    // history tables have no index to join on); cities that only built or stocked a vehicle
    // follow its cities with sales.
    struct Built {
        std::int64_t produced = 0, inventory = 0, cost = 0;
        bool sold = false;
    };
    std::map<std::pair<int, int>, Built> production;
    statement_->Prepare("SELECT CarID, CityID, TOTAL(Produced), TOTAL(Inventory), TOTAL(Produced * UnitCost) "
                        "FROM HistoricalReportPlayerProduction WHERE Turn = ? GROUP BY CarID, CityID;");
    statement_->BindInt(1, n);
    while (statement_->FetchRow())
        production[{statement_->GetColumnInt(0), statement_->GetColumnInt(1)}] = {at(2), at(3), at(4), false};
    statement_->FreeQuery();
    statement_->Prepare("SELECT CarID, CityID, IFNULL(Sales, 0), IFNULL(PossibleMissedSales, 0), "
                        "IFNULL(Sales * UnitPrice, 0), IFNULL(Costs_ImportTax, 0) FROM HistoricalReportPlayerSales "
                        "WHERE Turn = ? ORDER BY CarID, CityID;");
    statement_->BindInt(1, n);
    while (statement_->FetchRow()) {
        auto it = vehicles.find(statement_->GetColumnInt(0));
        if (it == vehicles.end()) continue;
        Built none;
        auto built = production.find({it->first, statement_->GetColumnInt(1)});
        Built& b = built == production.end() ? none : built->second;
        b.sold = true;
        addCity(it->second, statement_->GetColumnInt(1), at(2), b.produced, b.inventory, at(3), at(4), at(5), b.cost);
    }
    statement_->FreeQuery();
    for (const auto& [key, b] : production) {
        auto it = vehicles.find(key.first);
        if (b.sold || it == vehicles.end()) continue;
        addCity(it->second, key.second, 0, b.produced, b.inventory, 0, 0, 0, b.cost);
    }

    std::vector<std::string> headerTexts = {reportWord(cityWord),      reportWord(salesWord),   reportWord(producedWord),
                                            reportWord(inventoryWord), reportWord(missedWord), reportWord(revenueWord)};
    if (importTax) headerTexts.push_back(reportWord(importTaxWord));
    headerTexts.push_back(reportWord(productionCostWord));
    const std::string header = reports::headerCells(headerTexts);
    auto colon = [&](int id) { return reportWord(id) + ":"; };
    const std::string period = formatText(escapeHtmlText(word(vehicleSectionTitleWord)), month, year);
    reports::DetailPages details;
    for (const auto& [id, v] : vehicles) {
        const std::string anchor = "carReportID" + std::to_string(id);
        const std::string box =
            "<table class=\"summary\">" +
            reports::summaryRow({colon(salesWord), count(v.sales), colon(revenueWord), money(v.revenue)}) +
            reports::summaryRow({colon(producedWord), count(v.produced), colon(productionCostWord), money(v.cost)}) +
            reports::summaryRow({colon(inventoryWord), count(v.inventory), colon(missedWord), count(v.missed)}) +
            "</table>\n";
        const std::string table = "table_" + anchor, unitsCanvas = anchor + "vehicleSPIchart",
                          moneyCanvas = anchor + "vehicleREchart";
        std::string body = box + reports::detailTable(table, header, v.rows) + reports::detailChart(unitsCanvas, v.cities) +
                           reports::detailChart(moneyCanvas, v.cities);
        std::string scripts =
            reports::detailTableScript(table) +
            reports::detailChartScript(unitsCanvas, v.labels,
                                       {{word(salesWord), v.vSales}, {word(producedWord), v.vProduced},
                                        {word(inventoryWord), v.vStock}},
                                       word(unitsChartWord)) +
            reports::detailChartScript(moneyCanvas, v.labels,
                                       {{word(revenueWord), v.vRevenue}, {word(productionCostWord), v.vCost}},
                                       word(moneyChartWord));
        details.add(id, anchor, escapeHtmlText(v.label) + " " + period, body, scripts);
    }
    for (const auto& [page, text] : details.pages)
        if (!writeReportPage("generateHTMLVehicleDetailPages", "carReport" + std::to_string(page) + ".html",
                             "baseCarSalesReports.html", {reportHeaderLinks_, text.sections, text.scripts}))
            throw reports::PageNotWritten("a vehicle page could not be written");
}
