// The vehicle sales page of the month played, one row per vehicle of the player with its
// two chart pages, and the vehicle detail pages: one section per vehicle (a summary, its
// cities and two charts), gathered in 25 pages by vehicle id.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"

namespace {

// Ids of words, not counts or amounts: they are passed to getWord or reportWord, and the text
// comes back from there. The text of vehicleSectionTitleWord is also a format that takes the month
// and then the year.
const int vehicleSectionTitleWord = 14485, fleetWord = 96, cityWord = 126, vehicleWord = 761, salesWord = 1289,
          producedWord = 448, inventoryWord = 125, missedWord = 11011, revenueWord = 1291, importTaxWord = 14467,
          productionCostWord = 12588, stockSeriesWord = 12404, costsSeriesWord = 14300, unitsChartWord = 14306,
          moneyChartWord = 14302, previousMonthWord = 14484;
// The three summary lines of a vehicle's section.
const int totalSalesWord = 11000, totalIncomeWord = 11001, totalProducedWord = 11002, totalCostWord = 11003,
          totalStockWord = 11004;

}  // namespace

void GameData::generateHTMLVehicleDetailPages() {
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    // The Turn value that the three queries below are bound to. Month 3 of 1905 gives 1905 * 12 +
    // 3 - 1 = 22862, and month 12 of one year is followed directly by month 1 of the next (22871,
    // 22872), so n - 1 is the previous month even across a new year.
    const int n = year * 12 + month - 1;
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    auto count = [](std::int64_t v) { return reports::formatCount(v); };
    auto word = [&](int id) { return services_->getWord(id); };

    // The numbers come from the totals query and feed the summary and the sales page. The strings
    // are pieces of the vehicle's own section, grown by addCity one city at a time, and cities
    // counts those calls to size the charts.
    struct Vehicle {
        std::string label;
        std::int64_t sales = 0, revenue = 0, produced = 0, inventory = 0, cost = 0, missed = 0;
        std::string rows, labels, vSales, vProduced, vStock, vRevenue, vCost;
        std::size_t cities = 0;
    };
    // Ordered by vehicle id, so the sections and the sales page rows come out in ascending id
    // order whatever order the query returns.
    std::map<int, Vehicle> vehicles;
    // Reads from the row fetched last, so it must be called before the next FetchRow. The column
    // is read as a double because TOTAL yields a floating-point value in SQLite.
    auto at = [&](int c) { return reports::wholeAmount(statement_->GetColumnDouble(c)); };
    // The player's vehicles with their month: those out of production with nothing sold,
    // built or stocked are left out.
    statement_->Prepare(
        "SELECT c.Car_ID, c.YearBuilt, c.Trim, c.Name, c.Status, IFNULL(s.sales, 0), IFNULL(s.revenue, 0), "
        "IFNULL(s.missed, 0), IFNULL(p.built, 0), IFNULL(p.stock, 0), IFNULL(p.cost, 0) FROM CarInfo c "
        "LEFT JOIN (SELECT CarID, TOTAL(Sales) AS sales, TOTAL(Sales * UnitPrice) AS revenue, "
        "TOTAL(PossibleMissedSales) AS missed FROM HistoricalReportPlayerSales WHERE Turn = ? GROUP BY CarID) s "
        "ON s.CarID = c.Car_ID LEFT JOIN (SELECT CarID, TOTAL(Produced) AS built, TOTAL(Inventory) AS stock, "
        "TOTAL(Produced * UnitCost) AS cost FROM HistoricalReportPlayerProduction WHERE Turn = ? GROUP BY CarID) p "
        "ON p.CarID = c.Car_ID WHERE c.Company_ID = 0;");
    // Both placeholders take the same month, one for each subquery. Each subquery sums by vehicle
    // before the join; joining the raw rows instead would pair 3 sales rows with 2 production rows
    // and count every sale twice.
    statement_->BindInt(1, n);
    statement_->BindInt(2, n);
    while (statement_->FetchRow()) {
        Vehicle v;
        // Kept unescaped, because it goes to two kinds of output: the HTML uses below pass it
        // through escapeHtmlText, while chartLabels gets the plain text.
        v.label = statement_->GetColumnString(1) + " " + statement_->GetColumnString(2) + " " +
                  statement_->GetColumnString(3);
        v.sales = at(5);
        v.revenue = at(6);
        v.missed = at(7);
        v.produced = at(8);
        v.inventory = at(9);
        v.cost = at(10);
        // Missed sales alone do not keep a vehicle: status 0 with 4 in stock stays, status 0 with
        // nothing but 10 missed sales goes. A vehicle with another status stays even when all its
        // numbers are zero. Those dropped here also lose their city rows, since the loops below
        // look vehicles up in this map.
        if (statement_->GetColumnInt(4) == 0 && v.sales == 0 && v.produced == 0 && v.inventory == 0) continue;
        vehicles.emplace(statement_->GetColumnInt(0), std::move(v));
    }
    // The same statement_ runs all three queries in turn, so each one is freed before the next
    // Prepare.
    statement_->FreeQuery();

    const std::map<int, std::string> cityLabels = reportCityLabels();
    // A city id without a known name gives an empty label instead of an error, so its row and
    // chart values are still added.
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
        // This optional cell must stand between revenue and cost, under the same condition as in
        // headerTexts below. Rows and header then agree at 8 columns with the tax and 7 without.
        if (importTax) cells.push_back(money(tax));
        cells.push_back(money(cost));
        v.rows += reports::bodyRow(cells);
        // One label and one value per series are added in each call, zeros included. The charts
        // match them by position, so skipping a value for one city would shift the later values of
        // that series onto the wrong labels.
        v.labels += reports::chartLabels({label});
        v.vSales += reports::chartValues({sold});
        v.vProduced += reports::chartValues({built});
        v.vStock += reports::chartValues({stock});
        v.vRevenue += reports::chartValues({revenue});
        v.vCost += reports::chartValues({cost});
        ++v.cities;
    };
    // The month's production by vehicle and city, matched to the sales rows in memory; a city
    // with two production rows of a vehicle shows them as one. Cities that only built or stocked
    // a vehicle follow its cities with sales, both in the order the history holds them.
    struct Built {
        // The sums for one vehicle in one city. The sold flag is set once a sales row has shown
        // them, which keeps the last loop from listing the city again.
        std::int64_t produced = 0, inventory = 0, cost = 0;
        bool sold = false;
    };
    std::map<std::pair<int, int>, Built> production;
    // The map sorts by vehicle and city, so the order in which the keys first appeared is kept
    // here separately.
    std::vector<std::pair<int, int>> productionOrder;
    statement_->Prepare("SELECT CarID, CityID, Produced, Inventory, Produced * UnitCost "
                        "FROM HistoricalReportPlayerProduction WHERE Turn = ?;");
    statement_->BindInt(1, n);
    while (statement_->FetchRow()) {
        const std::pair<int, int> key{statement_->GetColumnInt(0), statement_->GetColumnInt(1)};
        // The first row of a key creates a zeroed entry and lists the key; later rows only add to
        // it. Two rows of vehicle 7 in city 3 with 10 and 5 produced become one entry of 15,
        // listed once.
        auto [it, added] = production.try_emplace(key);
        if (added) productionOrder.push_back(key);
        it->second.produced += at(2);
        it->second.inventory += at(3);
        it->second.cost += at(4);
    }
    statement_->FreeQuery();
    statement_->Prepare("SELECT CarID, CityID, IFNULL(Sales, 0), IFNULL(PossibleMissedSales, 0), "
                        "IFNULL(Sales * UnitPrice, 0), IFNULL(Costs_ImportTax, 0) FROM HistoricalReportPlayerSales "
                        "WHERE Turn = ?;");
    statement_->BindInt(1, n);
    while (statement_->FetchRow()) {
        auto it = vehicles.find(statement_->GetColumnInt(0));
        if (it == vehicles.end()) continue;
        // Stands in with zeros for a city that sold the vehicle but has no production row.
        Built none;
        auto built = production.find({it->first, statement_->GetColumnInt(1)});
        // This has to be a reference: setting sold on a copy would leave the map entry unmarked,
        // and the city would get a second row from the loop below.
        Built& b = built == production.end() ? none : built->second;
        b.sold = true;
        addCity(it->second, statement_->GetColumnInt(1), at(2), b.produced, b.inventory, at(3), at(4), at(5), b.cost);
    }
    statement_->FreeQuery();
    for (const std::pair<int, int>& key : productionOrder) {
        // Every listed key was put into the map together with its place in the list, so this
        // lookup finds an entry and does not add one.
        const Built& b = production[key];
        auto it = vehicles.find(key.first);
        if (b.sold || it == vehicles.end()) continue;
        addCity(it->second, key.second, 0, b.produced, b.inventory, 0, 0, 0, b.cost);
    }

    std::vector<std::string> headerTexts = {reportWord(cityWord),      reportWord(salesWord),   reportWord(producedWord),
                                            reportWord(inventoryWord), reportWord(missedWord), reportWord(revenueWord)};
    if (importTax) headerTexts.push_back(reportWord(importTaxWord));
    headerTexts.push_back(reportWord(productionCostWord));
    const std::string header = reports::headerCells(headerTexts);
    // The word is escaped before the month and year are filled in. The result is ready for HTML
    // and serves both as the end of each section title and as the title of the sales page, so it
    // must not be escaped again.
    const std::string period = formatText(escapeHtmlText(word(vehicleSectionTitleWord)), month, year);
    reports::DetailPages details;
    auto js = [&](int id) { return escapeScriptString(word(id)); };
    // A template that can't be filled gives an empty script here, so the section is still built
    // without that piece. A page that can't be written, by contrast, throws further down.
    auto chartScript = [&](const char* name, const std::vector<std::string>& args) {
        auto text = filledReportPage("generateHTMLSalesReports", "carReport.html", name, args);
        return text ? *text : std::string();
    };
    // The section's summary: label and value pairs, two to a line.
    auto summaryLine = [](const std::string& a, const std::string& av, const std::string& b, const std::string& bv) {
        return "<tr><td><b>" + a + "</b>&ensp;</td><td>" + av + "</td><td></td><td>&emsp;&emsp;&emsp;</td><td><b>" + b +
               "</b>&ensp;</td><td>" + bv + "</td></tr>";
    };
    for (const auto& [id, v] : vehicles) {
        // Many sections share a page, so every element id is built from the vehicle id: vehicle 42
        // gets table_carReportID42 and carReportID42vehicleSPIchart. The canvas, its chart script
        // and its load script must all be given the same id.
        const std::string anchor = "carReportID" + std::to_string(id);
        const std::string box = summaryLine(reportWord(totalSalesWord), count(v.sales), reportWord(totalIncomeWord),
                                            money(v.revenue)) +
                                summaryLine(reportWord(totalProducedWord), count(v.produced), reportWord(totalCostWord),
                                            money(v.cost)) +
                                summaryLine(reportWord(totalStockWord), count(v.inventory), "", "");
        const std::string table = "table_" + anchor, unitsCanvas = anchor + "vehicleSPIchart",
                          moneyCanvas = anchor + "vehicleREchart";
        const std::string height = reports::chartHeight(v.cities);
        const std::string canvases =
            "<br><br><br>" + reports::detailCanvas(height, unitsCanvas, "divpartCarReportID" + std::to_string(id) + "vehicleSPIchart") +
            "<br><br><br>" + reports::detailCanvas(height, moneyCanvas, "divpartCarReportID" + std::to_string(id) + "vehicleREchart");
        const std::string body = "<table>" + box + "</table>\n<br><br>\n" + reports::detailTable(table, header, v.rows) + canvases;
        const std::string scripts =
            reports::detailTableScript(table) + "\n" +
            chartScript("dynamicFormat_ModelSales.html", {v.labels, js(salesWord), v.vSales, js(producedWord), v.vProduced,
                                                          js(stockSeriesWord), v.vStock, unitsCanvas}) +
            "\n" +
            chartScript("dynamicFormat_ModelRE.html",
                        {v.labels, js(revenueWord), v.vRevenue, js(costsSeriesWord), v.vCost, moneyCanvas});
        const std::string onLoad =
            "\n\n" + chartScript("dynamicFormat_ModelSalesOnLoad.html", {js(unitsChartWord), unitsCanvas}) + "\n\n" +
            chartScript("dynamicFormat_ModelSalesOnLoad.html", {js(moneyChartWord), moneyCanvas});
        details.add(id, anchor, escapeHtmlText(v.label) + " " + period, body, scripts, onLoad);
    }
    // The sales page: a row and a chart entry per vehicle.
    std::string rows, labels, sold, built, stocked, revenues, costs;
    for (const auto& [id, v] : vehicles) {
        // These are the totals of the first query, not sums over the city rows. The seven cells
        // must keep the order of mainHeader, which has no import tax column.
        rows += reports::bodyRow({reports::vehicleLink(id, escapeHtmlText(v.label)), count(v.sales), count(v.produced),
                                  count(v.inventory), count(v.missed), money(v.revenue), money(v.cost)});
        labels += reports::chartLabels({v.label});
        sold += reports::chartValues({v.sales});
        built += reports::chartValues({v.produced});
        stocked += reports::chartValues({v.inventory});
        revenues += reports::chartValues({v.revenue});
        costs += reports::chartValues({v.cost});
    }
    const std::string height = reports::chartHeight(vehicles.size());
    // The month number in the names keeps a later month from overwriting these charts, so an older
    // sales page still frames its own.
    const std::string unitsChart = "vehicleSPI_chart-" + std::to_string(n) + ".html",
                      moneyChart = "vehicleRE_chart-" + std::to_string(n) + ".html";
    // The charts are written before the sales page that frames them. If one fails, the throw
    // leaves the existing sales page as it was.
    if (!writeReportPage("generateHTMLSalesReports", unitsChart, "ModelSales.html",
                         {labels, js(salesWord), sold, js(producedWord), built, js(stockSeriesWord), stocked,
                          js(unitsChartWord), height}) ||
        !writeReportPage("generateHTMLSalesReports", moneyChart, "ModelChartRevAndExpense.html",
                         {labels, js(revenueWord), revenues, js(costsSeriesWord), costs, js(moneyChartWord), height}))
        throw reports::PageNotWritten("a vehicle sales chart page could not be written");
    // The vehicle cell stands on a line of its own.
    const std::string mainHeader =
        reports::headerCells({reportWord(vehicleWord), reportWord(salesWord), reportWord(producedWord),
                              reportWord(inventoryWord), reportWord(missedWord), reportWord(revenueWord),
                              reportWord(productionCostWord)},
                             true);

    // A page without sections this month keeps its earlier text.
    for (const auto& [page, text] : details.pages)
        if (!writeReportPage("generateHTMLSalesReports", "carReport" + std::to_string(page) + ".html",
                             "baseCarSalesReports.html", {reportHeaderLinks_, text.sections, text.scripts, text.onLoad}))
            throw reports::PageNotWritten("a vehicle page could not be written");
    // Must come before the write below, which replaces salesReport.html. The link to the previous
    // month uses the same number: with n = 22862 it names salesReport-22861.html.
    reports::keepOlderCopy(reportFolder, "salesReport", n - 1);
    writeReportPage("generateHTMLSalesReports", "salesReport.html", "baseReports.html",
                    {reportHeaderLinks_, period, mainHeader, mainHeader, rows,
                     urlEncodePath("salesReport-" + std::to_string(n - 1) + ".html"), reportWord(previousMonthWord), "",
                     reports::chartFrames({unitsChart, moneyChart}), "", ""});
}
