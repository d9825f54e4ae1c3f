// The month's sales by district and by city: the district overview with a page per
// district, and the city sales page with its two chart pages and the city detail pages.
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <stdexcept>

#include "base/Log.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"
#include "data/world/CityLists.h"

namespace {

// These are text ids, not amounts: word() and reportWord() turn them into the headings, titles and
// chart captions below.
const int previousMonthWord = 14484, worldWord = 110, vehicleWord = 761, vehicleTypeWord = 14269,
          salesWord = 1289, producedWord = 448, inventoryWord = 12404, stockWord = 125, missedWord = 11011,
          revenueWord = 1291, productionCostWord = 12588, importTaxWord = 14467, cityWord = 126, transportWord = 649,
          cityCostsWord = 14468, profitWord = 2167, costsWord = 14300;
const int districtWord = 11006, districtOverviewTitleWord = 11010, districtTitleWord = 11012,
          districtSalesWord = 11007, districtProducedWord = 11008, districtInventoryWord = 11009,
          districtMissedWord = 11013;
const int citySalesTitleWord = 14483, citySectionTitleWord = 14485, citySalesChartWord = 14299,
          cityMoneyChartWord = 14297, vehicleUnitsChartWord = 14306, vehicleMoneyChartWord = 14302;
const int boxSalesWord = 10914, boxProducedWord = 14480, boxInventoryWord = 14481, boxDealersWord = 14482,
          boxEmployeesWord = 14475, boxLabourWord = 14395, boxMarketingWord = 2380, boxBuildingWord = 14283,
          boxProductionWord = 14394;

// A district's name as a file-name-safe code: each UTF-8 byte as a signed decimal. A very
// long name keeps a prefix and a checksum so the file name stays within the system's limit.
std::string districtCode(const std::string& name) {
    // The cast through signed char gives the same digits whether the platform's plain char is
    // signed or not. "AB" becomes "6566", and the two UTF-8 bytes of "é" become "-61-87".
    std::string code;
    for (char c : name) code += std::to_string(static_cast<int>(static_cast<signed char>(c)));
    // A byte yields at most four characters ("-128"), so a name of up to 40 bytes always keeps its
    // full code.
    if (code.size() <= 160) return code;
    std::uint32_t hash = 2166136261u;
    // The checksum runs over the whole name, not just the kept prefix, so long names that begin
    // alike still get different endings, barring a collision. The unsigned arithmetic wraps by
    // definition, and the result is at most 140 + 1 + 10 = 151 characters.
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return code.substr(0, 140) + "h" + std::to_string(hash);
}

// "-1" then the ids: an id list that matches no city when empty. The ids are integers,
// so the text can stand in an IN list.
std::string idList(const std::vector<int>& ids) {
    // Starting with -1 means each id can bring its own comma: {3, 7} gives "-1,3,7".
    std::string out = "-1";
    for (int id : ids) out += "," + std::to_string(id);
    return out;
}

}  // namespace

// Returns the six map regions first, then the player's custom districts, then the whole world, and
// both district reports follow that order. A city can be in its region, in several custom
// districts and in the world entry at once, so the rows of the overview are not parts of one sum.
std::vector<GameData::ReportDistrict> GameData::reportDistricts() {
    std::vector<ReportDistrict> districts;
    // Without services the map is null, and regionNameOf is then called with no map. The third
    // argument is the name for a region left unnamed, the district word and its number.
    const MapInfo* map = services_ ? services_->selectedMap() : nullptr;
    for (int r = 1; r <= 6; ++r) {
        ReportDistrict d;
        // A region the map leaves unnamed still gets a page of its own.
        d.name = regionNameOf(map, r, word(districtWord) + " " + std::to_string(r));
        // Each query is read to its end and freed before the next one is prepared, because they
        // all share statement_. A city whose REGION lies outside 1 to 6 appears in no region
        // entry, but still counts in the world entry.
        statement_->Prepare("SELECT City_ID FROM CitiesInfo WHERE REGION = ?;");
        statement_->BindInt(1, r);
        while (statement_->FetchRow()) d.cities.push_back(statement_->GetColumnInt(0));
        statement_->FreeQuery();
        districts.push_back(d);
    }
    statement_->Prepare("SELECT Cities, Name FROM CustomDistricts WHERE CompID = 0;");
    while (statement_->FetchRow()) {
        ReportDistrict d;
        // The name is read first because the log line for an unreadable list uses it. Such a
        // district stays in the result with no cities, so it still gets its row and page, with
        // zero totals.
        d.name = statement_->GetColumnString(1);
        // The list comes from the save: only a list of integers is used, anything else
        // counts as no city.
        if (auto ids = parseCityList(statement_->GetColumnString(0))) d.cities = *ids;
        else logMessage("\nDistrict " + d.name + " has an unreadable city list; shown without cities\n");
        districts.push_back(d);
    }
    statement_->FreeQuery();
    // The world entry takes each row of CitiesInfo whatever its region and is added last, which
    // makes it the bottom row of the overview.
    ReportDistrict world;
    world.name = word(worldWord);
    statement_->Prepare("SELECT City_ID FROM CitiesInfo;");
    while (statement_->FetchRow()) world.cities.push_back(statement_->GetColumnInt(0));
    statement_->FreeQuery();
    districts.push_back(world);
    return districts;
}

namespace {

// The month index is part of the name, so a new month does not overwrite the old page, and passing
// n - 1 gives the name of last month's page. The overview's links and the page writer both build
// the name here and must pass the same n, or the links would miss.
std::string districtPage(const std::string& name, int n) {
    return "districtName-" + districtCode(name) + "-" + std::to_string(n) + ".html";
}

// The overview's first cell stands on a line of its own; the district pages' does not.
std::string districtHeader(GameData& gd, int first, bool breakAfterFirst) {
    // The five headings after the first must keep the order of the cells in both callers' rows:
    // sales, produced, inventory, missed, revenue. Just the first heading differs, a district in
    // the overview and a vehicle on the district pages.
    return reports::headerCells({gd.reportWord(first), gd.reportWord(districtSalesWord),
                                 gd.reportWord(districtProducedWord), gd.reportWord(districtInventoryWord),
                                 gd.reportWord(districtMissedWord), gd.reportWord(revenueWord)},
                                breakAfterFirst);
}

}  // namespace

// Writes the overview alone; generateHTMLDistrictPages writes the pages its rows link to. Both
// look at the same switch and work out the same month index, so the two stay in step when they run
// in the same turn.
void GameData::generateHTMLDistrictReports() {
    if (reportPageEnabled_[3] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    // Months are counted in one running number: year 1950 and month 3 give 1950 * 12 + 3 - 1 =
    // 23402. Neighbouring months differ by one even across a new year, so n - 1 needs no special
    // case for January.
    const int n = year * 12 + month - 1;
    // The overview is written before the district pages, so an error among those leaves it.
    // Its last page moves aside once the district list is read; a failed total then leaves
    // the error page in its place.
    const std::vector<ReportDistrict> districts = reportDistricts();
    reports::keepOlderCopy(reportFolder, "DistrictOverView", n - 1);
    // The destructor also runs when an exception unwinds this method, and that is how a failed
    // total leads to the error page. It must be declared after the old page has been moved aside
    // and before the first total is queried.
    struct StandIn {
        GameData& gd;
        bool written = false;
        ~StandIn() {
            if (!written) gd.writeReportErrorPage("DistrictOverView.html");
        }
    } standIn{*this};
    std::string overviewRows;
    for (const ReportDistrict& d : districts) {
        const std::string list = idList(d.cities);
        // These stay zero if a query gives no row. TOTAL without GROUP BY returns one row even
        // when nothing matches, with 0.0 in it, so a district without cities ends up as a row of
        // zeros.
        std::int64_t sales = 0, missed = 0, revenue = 0, produced = 0, stock = 0;
        // The month stands in the text, so that a failed query is logged as it ran.
        reportQueryNote_ = "SELECT TOTAL(Sales), TOTAL(PossibleMissedSales), TOTAL(Sales * UnitPrice) FROM "
                           "HistoricalReportPlayerSales WHERE Turn = " + std::to_string(n) + " AND CityID IN (" + list +
                           ");";
        statement_->Prepare(reportQueryNote_);
        // SQLite's TOTAL yields a floating-point number, so the columns are read as doubles and
        // wholeAmount turns them into integers for the formatting below.
        if (statement_->FetchRow()) {
            sales = reports::wholeAmount(statement_->GetColumnDouble(0));
            missed = reports::wholeAmount(statement_->GetColumnDouble(1));
            revenue = reports::wholeAmount(statement_->GetColumnDouble(2));
        }
        // statement_ must be released before the production totals are prepared on it, and again
        // before the next district takes its turn.
        statement_->FreeQuery();
        reportQueryNote_ = "SELECT TOTAL(Produced), TOTAL(Inventory) FROM HistoricalReportPlayerProduction "
                           "WHERE Turn = " + std::to_string(n) + " AND CityID IN (" + list + ");";
        statement_->Prepare(reportQueryNote_);
        if (statement_->FetchRow()) {
            produced = reports::wholeAmount(statement_->GetColumnDouble(0));
            stock = reports::wholeAmount(statement_->GetColumnDouble(1));
        }
        statement_->FreeQuery();
        // The name is treated twice for two places: inside the link it becomes a file name encoded
        // for a URL, and as the visible text it is escaped for HTML. The cell itself is markup, so
        // the escaping has to happen here on its parts.
        overviewRows += reports::bodyRow(
            {"<a href=\"" + urlEncodePath(districtPage(d.name, n)) + "\">" + escapeHtmlText(d.name) + "</a>",
             reports::formatCount(sales), reports::formatCount(produced), reports::formatCount(stock),
             reports::formatCount(missed), reportMoney(revenue)});
    }
    const std::string h = districtHeader(*this, districtWord, true);
    const std::string title = formatText(escapeHtmlText(word(districtOverviewTitleWord)), month, year);
    // This is the link to last month's overview. It has to name the copy that keepOlderCopy was
    // asked to make above, which is why both use n - 1.
    const std::string older = "DistrictOverView-" + std::to_string(n - 1) + ".html";
    // The flag is set before the write, not after it. From here on the outcome belongs to
    // writeReportPage, and the destructor no longer puts an error page over the file.
    standIn.written = true;
    writeReportPage("generateHTMLSalesReports", "DistrictOverView.html", "baseReports.html",
                    {reportHeaderLinks_, title, h, h, overviewRows, urlEncodePath(older), reportWord(previousMonthWord),
                     "", "", "", ""});
}

// Writes one page for each entry of reportDistricts, listing the company's vehicles with their
// figures for that district's cities. Unlike the overview, it stops at the first page that cannot
// be written.
void GameData::generateHTMLDistrictPages() {
    if (reportPageEnabled_[3] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    const int n = year * 12 + month - 1;
    const std::string h = districtHeader(*this, vehicleWord, false);
    // reportDistricts uses statement_ itself. It has returned its complete list before the loop
    // body prepares anything, so the two do not disturb each other.
    for (const ReportDistrict& d : reportDistricts()) {
        const std::string list = idList(d.cities);
        std::string rows;
        // Sales and production are summed per vehicle before they are joined. Joined raw, a
        // vehicle sold in three cities and built in two would give six rows and inflate both sums.
        // The LEFT JOINs keep vehicles with no activity, and IFNULL turns their missing sums into
        // 0.
        statement_->Prepare(
            "SELECT ci.Car_ID, ci.YearBuilt, ci.Trim, ci.Name, IFNULL(s.sales, 0), IFNULL(p.built, 0), "
            "IFNULL(p.stock, 0), IFNULL(s.missed, 0), IFNULL(s.revenue, 0), ci.Status FROM CarInfo ci "
            "LEFT JOIN (SELECT CarID, TOTAL(Sales) AS sales, TOTAL(Sales * UnitPrice) AS revenue, "
            "TOTAL(PossibleMissedSales) AS missed FROM HistoricalReportPlayerSales WHERE Turn = ? AND CityID IN (" +
            list + ") GROUP BY CarID) s ON s.CarID = ci.Car_ID "
            "LEFT JOIN (SELECT CarID, TOTAL(Produced) AS built, TOTAL(Inventory) AS stock FROM "
            "HistoricalReportPlayerProduction WHERE Turn = ? AND CityID IN (" + list + ") GROUP BY CarID) p "
            "ON p.CarID = ci.Car_ID WHERE ci.Company_ID = 0;");
        // Both subqueries filter on the month, so the index is bound twice. The city list cannot
        // be bound as one value and is part of the query text.
        statement_->BindInt(1, n);
        statement_->BindInt(2, n);
        while (statement_->FetchRow()) {
            auto vs = reports::wholeAmount(statement_->GetColumnDouble(4));
            auto vp = reports::wholeAmount(statement_->GetColumnDouble(5));
            auto vi = reports::wholeAmount(statement_->GetColumnDouble(6));
            // A vehicle with Status 0 is listed only if it has sales, production or stock here;
            // missed sales alone do not bring it in. With any other Status it is listed even when
            // all its figures are zero.
            if (statement_->GetColumnInt(9) == 0 && vs == 0 && vp == 0 && vi == 0) continue;
            const int id = statement_->GetColumnInt(0);
            std::string label = statement_->GetColumnString(1) + " " + statement_->GetColumnString(2) + " " +
                                statement_->GetColumnString(3);
            rows += reports::bodyRow({reports::vehicleLink(id, escapeHtmlText(label)), reports::formatCount(vs),
                                      reports::formatCount(vp), reports::formatCount(vi),
                                      reports::formatCount(reports::wholeAmount(statement_->GetColumnDouble(7))),
                                      reportMoney(reports::wholeAmount(statement_->GetColumnDouble(8)))});
        }
        statement_->FreeQuery();
        const std::string title =
            formatText(escapeHtmlText(word(districtTitleWord)), escapeHtmlText(d.name), month, year);
        const std::string file = districtPage(d.name, n);
        const std::string older = districtPage(d.name, n - 1);
        // The exception leaves the loop, so later districts get no page in this run, while the
        // pages already written stay on disk.
        if (!writeReportPage("generateHTMLSalesReports", file, "baseReports.html",
                             {reportHeaderLinks_, title, h, h, rows, urlEncodePath(older), reportWord(previousMonthWord),
                              "", "", "", ""}))
            throw reports::PageNotWritten("the district page " + file + " could not be written");
    }
}

// One query gathers the totals per city, from which the summary page and its two charts are
// written. Two more queries then add vehicles to the same city entries, and the detail pages are
// built from those. The order matters because a vehicle can only be added to a city that the first
// query has kept.
void GameData::generateHTMLCitySalesReports() {
    // Row 2 is the settings window's city sales box; its header link opens the vehicle page.
    if (reportPageEnabled_[2] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    const int n = year * 12 + month - 1;
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    auto count = [](std::int64_t v) { return reports::formatCount(v); };

    // The numbers come from the first query; the strings are filled later by addVehicle. Those
    // strings hold finished table rows and chart series, and the same position in each series
    // belongs to the same vehicle.
    struct CityEntry {
        int id = 0;
        std::string label;
        std::int64_t sales = 0, production = 0, revenue = 0, costs = 0, transport = 0, marketing = 0, inventory = 0,
                     productionCost = 0, dealers = 0, employees = 0, labour = 0, building = 0, importTax = 0,
                     missed = 0;
        std::string vehicleRows, labels, vSales, vProduced, vStock, vRevenue, vCost;
        std::size_t vehicles = 0;
    };
    // The active cities by id; the summary rows, every chart series and the city sections
    // follow the map's own order, the same for all of them.
    std::unordered_map<int, CityEntry> cities;
    // The player keeps one branch in a city (a second build is refused, and a merger closes
    // the absorbed company's branch there first), so the branch row stands ungrouped, and the
    // branch's wages and cost, which every vehicle row of the city repeats, are one row's.
    statement_->Prepare(
        "SELECT ci.City_ID, ci.City_NAME, ci.City_COUNTRY, IFNULL(s.sales, 0), IFNULL(s.revenue, 0), "
        "IFNULL(s.transport, 0), IFNULL(s.branch, 0), IFNULL(p.built, 0), IFNULL(p.stock, 0), IFNULL(p.cost, 0), "
        "IFNULL(p.staff, 0), IFNULL(p.lines, 0), IFNULL(p.labour, 0), IFNULL(m.expenses, 0), IFNULL(m.budgets, 0), "
        "IFNULL(b.expenses, 0), IFNULL(b.dealers, 0), IFNULL(b.staff + mi.staff, 0), IFNULL(b.wages, 0), "
        "IFNULL(b.building, 0), IFNULL(s.importTax, 0), IFNULL(s.missed, 0) FROM CitiesInfo ci "
        "LEFT JOIN (SELECT CityID, TOTAL(Sales) AS sales, TOTAL(Sales * UnitPrice) AS revenue, "
        "TOTAL(Cost_Transport) AS transport, Cost_Labor + Cost_Branch AS branch, "
        "TOTAL(Costs_ImportTax) AS importTax, TOTAL(PossibleMissedSales) AS missed "
        "FROM HistoricalReportPlayerSales WHERE Turn = ? GROUP BY CityID) s ON s.CityID = ci.City_ID "
        "LEFT JOIN (SELECT CityID, TOTAL(Produced) AS built, TOTAL(Inventory) AS stock, "
        "TOTAL(Produced * UnitCost) AS cost, TOTAL(Employees) AS staff, TOTAL(Cost_FactoryLines) AS lines, "
        "TOTAL(Cost_Labor) AS labour FROM HistoricalReportPlayerProduction WHERE Turn = ? GROUP BY CityID) p "
        "ON p.CityID = ci.City_ID "
        "LEFT JOIN (SELECT CityID, TOTAL(Newspaper + Billboards + Magazines + Sporting + Events + Radio + TV + "
        "Internet + Misc + Cost_Labor) AS expenses, TOTAL(Newspaper + Billboards + Magazines + Sporting + Events + "
        "Radio + TV + Internet + Misc) AS budgets FROM HistoricalReportPlayerMarketing WHERE Year * 12 + Month = ? "
        "GROUP BY CityID) m ON m.CityID = ci.City_ID "
        "LEFT JOIN (SELECT City_ID, Employees * Employee_Wage + Monthly_Cost AS expenses, "
        "Current_Dealer AS dealers, Employees AS staff, Employees * Employee_Wage AS wages, "
        "Monthly_Cost AS building FROM BranchInfo WHERE Company_ID = 0) b "
        "ON b.City_ID = ci.City_ID "
        "LEFT JOIN (SELECT City, TOTAL(Employees) AS staff FROM Marketing WHERE CompanyID = 0 GROUP BY City) mi "
        "ON mi.City = ci.City_ID;");
    // The three placeholders are the month of the sales, production and marketing subqueries. The
    // branch and marketing staff subqueries have no month filter: they give the state at the
    // moment the report is written.
    statement_->BindInt(1, n);
    statement_->BindInt(2, n);
    statement_->BindInt(3, n);
    // Reads a column of whichever query is current, so it is valid only after a successful
    // FetchRow and before FreeQuery. It serves three queries here, and the same column number
    // means something different in each.
    auto at = [&](int c) { return reports::wholeAmount(statement_->GetColumnDouble(c)); };
    while (statement_->FetchRow()) {
        CityEntry e;
        e.id = statement_->GetColumnInt(0);
        e.label = statement_->GetColumnString(1) + ", " + statement_->GetColumnString(2);
        e.sales = at(3);
        e.revenue = at(4);
        e.transport = at(5);
        // Transport is summed over the city's vehicles, while the branch part is taken once for
        // the city. With transport of 300 and a branch part of 500 the costs are 800, however many
        // vehicles were sold.
        e.costs = at(5) + at(6);
        if (e.costs < 1) e.costs = at(15);  // no sales rows: the branch's current expenses
        e.production = at(7);
        e.inventory = at(8);
        // Production cost is units built times unit cost, plus the factory line costs. The labour
        // of production is not in it; that goes into the labour figure.
        e.productionCost = at(9) + at(11);
        e.employees = at(17) + at(10);
        e.marketing = at(13);
        e.labour = at(14) + at(12) + at(18);
        e.dealers = at(16);
        e.building = at(19);
        e.importTax = at(20);
        e.missed = at(21);
        // This decides which cities appear at all. A city with nothing but a branch qualifies
        // through its costs, but stock or missed sales alone are not enough. The vehicle loops
        // below drop rows of cities left out here.
        if (e.sales > 0 || e.production > 0 || e.productionCost > 0 || e.marketing > 0 || e.costs > 0) {
            const int id = e.id;
            cities[id] = std::move(e);
        }
    }
    statement_->FreeQuery();

    // Summary page and its two charts.
    std::vector<std::string> headerTexts = {reportWord(salesWord), reportWord(producedWord), reportWord(missedWord),
                                            reportWord(transportWord)};
    // The bare importTax decides whether the column exists; e.importTax is a city's amount. The
    // heading and the cells must test the same condition in the same position, or the figures
    // would shift under the wrong headings. The vehicle tables follow the same rule.
    if (importTax) headerTexts.push_back(reportWord(importTaxWord));
    for (int w : {cityCostsWord, revenueWord, profitWord}) headerTexts.push_back(reportWord(w));
    const std::string header = "<th><b>" + reportWord(cityWord) + "</b></th>\n" + reports::headerCells(headerTexts);
    std::string rows;
    std::vector<std::string> labels;
    std::vector<std::int64_t> sSales, sProduced, sRevenue, sCosts, sProfit;
    // An unordered map has no defined order, but the order stays the same as long as nothing is
    // inserted. The map is not added to after the first query, so this loop and the one for the
    // detail pages visit the cities alike.
    for (const auto& entry : cities) {
        const CityEntry& e = entry.second;
        std::vector<std::string> cells = {reports::cityLink(e.id, escapeHtmlText(e.label)), count(e.sales),
                                          count(e.production), count(e.missed), money(e.transport)};
        if (importTax) cells.push_back(money(e.importTax));
        // The order has to match the headings: costs, revenue, profit. Profit subtracts only the
        // costs figure, so production cost, marketing and import tax do not enter it. Revenue of
        // 1000 against costs of 1200 gives -200.
        for (std::int64_t v : {e.costs, e.revenue, e.revenue - e.costs}) cells.push_back(money(v));
        rows += reports::bodyRow(cells);
        labels.push_back(e.label);
        sSales.push_back(e.sales);
        sProduced.push_back(e.production);
        sRevenue.push_back(e.revenue);
        sCosts.push_back(e.costs);
        sProfit.push_back(e.revenue - e.costs);
    }
    // The height depends on the number of cities kept, and is used again for the vehicle charts of
    // the detail pages.
    const std::string height = reports::chartHeight(cities.size());
    // The chart names carry the month index while the summary page keeps one fixed name. The
    // summary page embeds the charts by these names, so the same strings must be used when the
    // charts are written below.
    const std::string unitsChart = "CitiesSP_chart-" + std::to_string(n) + ".html";
    const std::string moneyChart = "CitiesREP_chart-" + std::to_string(n) + ".html";
    // Chart templates place the words inside script strings, which need a different escaping from
    // HTML text, so chart captions go through js() and table headings through reportWord().
    auto js = [&](int id) { return escapeScriptString(word(id)); };
    const std::string chartLabels = reports::chartLabels(labels);
    std::string title = formatText(escapeHtmlText(word(citySalesTitleWord)), month, year);
    writeReportPage("generateHTMLCitySalesReports", "citySalesReport.html", "baseReports.html",
                    {reportHeaderLinks_, title, header, header, rows, "", "", "",
                     reports::chartFrames({unitsChart, moneyChart}), "", ""});
    // A chart page that cannot be written shows the error page in its own place.
    writeReportPage("generateHTMLCitySalesReports", unitsChart, "ModelChartRevAndExpense.html",
                    {chartLabels, js(salesWord), reports::chartValues(sSales), js(producedWord),
                     reports::chartValues(sProduced), js(citySalesChartWord), height});
    writeReportPage("generateHTMLCitySalesReports", moneyChart, "ModelSales.html",
                    {chartLabels, js(revenueWord), reports::chartValues(sRevenue), js(costsWord),
                     reports::chartValues(sCosts), js(profitWord), reports::chartValues(sProfit),
                     js(cityMoneyChartWord), height});

    // The city pages come after the summary page: a database error from here on ends the
    // operation with the summary page written and last month's city pages in place.
    try {
        // The vehicles of each active city: sold there (with the city's production of the same
        // vehicle), then produced or stocked there without a sales row.
        auto addVehicle = [&](CityEntry& e, int carId, const std::string& label, const std::string& type,
                              std::int64_t sold, std::int64_t built, std::int64_t stock, std::int64_t missed,
                              std::int64_t revenue, std::int64_t tax, std::int64_t cost) {
            // The cells must stay in the order of vehicleHeader further down: vehicle, type, sold,
            // built, stock, missed, revenue, the optional tax, cost.
            std::vector<std::string> cells = {reports::vehicleLink(carId, escapeHtmlText(label)), escapeHtmlText(type),
                                              count(sold), count(built), count(stock), count(missed), money(revenue)};
            if (importTax) cells.push_back(money(tax));
            cells.push_back(money(cost));
            e.vehicleRows += reports::bodyRow(cells);
            // Each call appends exactly one element to the labels and to all five series, zeros
            // included. Leaving one out for a vehicle would shift each later value to the wrong
            // label.
            e.labels += reports::chartLabels({label});
            e.vSales += reports::chartValues({sold});
            e.vProduced += reports::chartValues({built});
            e.vStock += reports::chartValues({stock});
            e.vRevenue += reports::chartValues({revenue});
            e.vCost += reports::chartValues({cost});
            ++e.vehicles;
        };
        statement_->Prepare(
            "SELECT s.CityID, s.CarID, IFNULL(c.YearBuilt, '') || ' ' || IFNULL(c.Trim, '') || ' ' || IFNULL(c.Name, ''), IFNULL(c.CarType, ''), "
            "IFNULL(s.Sales, 0), IFNULL(p.Produced, 0), IFNULL(p.Inventory, 0), IFNULL(s.PossibleMissedSales, 0), "
            "IFNULL(s.Sales * s.UnitPrice, 0), IFNULL(s.Costs_ImportTax, 0), IFNULL(p.Produced, 0) * IFNULL(p.UnitCost, 0) "
            "FROM HistoricalReportPlayerSales s LEFT JOIN CarInfo c ON c.Car_ID = s.CarID "
            "LEFT JOIN HistoricalReportPlayerProduction p ON p.Turn = s.Turn AND p.CityID = s.CityID AND p.CarID = s.CarID "
            "WHERE s.Turn = ?;");
        statement_->BindInt(1, n);
        // The city and vehicle pairs sold this month, so the production rows below are matched
        // in memory: the history tables have no index on all three columns, and a correlated
        // look-up per production row scanned every month of the vehicle's sales.
        std::set<std::pair<int, int>> sold;
        while (statement_->FetchRow()) {
            // The pair is noted before the city is looked up, and a row with zero sales counts
            // too. What matters is that a sales row exists, since this loop has then already dealt
            // with the vehicle.
            sold.emplace(statement_->GetColumnInt(0), statement_->GetColumnInt(1));
            auto it = cities.find(statement_->GetColumnInt(0));
            if (it == cities.end()) continue;
            addVehicle(it->second, statement_->GetColumnInt(1), statement_->GetColumnString(2),
                       statement_->GetColumnString(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10));
        }
        statement_->FreeQuery();
        statement_->Prepare(
            "SELECT p.CityID, p.CarID, IFNULL(c.YearBuilt, '') || ' ' || IFNULL(c.Trim, '') || ' ' || IFNULL(c.Name, ''), IFNULL(c.CarType, ''), "
            "IFNULL(p.Produced, 0), IFNULL(p.Inventory, 0), IFNULL(p.Produced, 0) * IFNULL(p.UnitCost, 0) "
            "FROM HistoricalReportPlayerProduction p LEFT JOIN CarInfo c ON c.Car_ID = p.CarID WHERE p.Turn = ?;");
        statement_->BindInt(1, n);
        while (statement_->FetchRow()) {
            // A vehicle with 30 sold and 50 built in a city was listed by the first loop with both
            // figures. Without this check its production row would list it a second time.
            if (sold.count({statement_->GetColumnInt(0), statement_->GetColumnInt(1)})) continue;
            auto it = cities.find(statement_->GetColumnInt(0));
            if (it == cities.end()) continue;
            // The zeros stand for sold, missed, revenue and tax, as there is no sales row to take
            // them from. The columns differ from the first loop: here 4 is produced, 5 is stock
            // and 6 is the cost.
            addVehicle(it->second, statement_->GetColumnInt(1), statement_->GetColumnString(2),
                       statement_->GetColumnString(3), 0, at(4), at(5), 0, 0, 0, at(6));
        }
        statement_->FreeQuery();

        // City detail pages: a summary box, the city's vehicles and two charts per city.
        std::vector<std::string> vehicleHeader = {reportWord(vehicleWord), reportWord(vehicleTypeWord),
                                                  reportWord(salesWord),   reportWord(producedWord),
                                                  reportWord(stockWord), reportWord(missedWord),
                                                  reportWord(revenueWord)};
        if (importTax) vehicleHeader.push_back(reportWord(importTaxWord));
        vehicleHeader.push_back(reportWord(productionCostWord));
        const std::string vehicleHeaderCells = reports::headerCells(vehicleHeader);
        auto colon = [&](int id) { return reportWord(id) + ":"; };
        reports::DetailPages details;
        for (const auto& entry : cities) {
            const CityEntry& e = entry.second;
            const std::string id = std::to_string(e.id);
            // Four rows of three cells, each a label and a value in the box's cell template.
            auto boxRow = [&](const std::vector<std::string>& pairs) {
                std::string row = "<tr>\n";
                // The texts come as label and value pairs, so the loop moves in steps of two. The
                // test on i + 1 keeps it from reading past the end if a label came without a
                // value.
                for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
                    auto cell = filledReportPage("generateHTMLCitySalesReports", "cityReport.html",
                                                 "baseCitySummaryReports.html", {pairs[i], pairs[i + 1]});
                    // A cell whose template cannot be filled is left empty, and the rest of the
                    // box is still built.
                    row += (i > 0 ? "\n" : "") + (cell ? *cell : std::string());
                }
                return row + "\n</tr>";
            };
            std::string box = "<table>" +
                              boxRow({colon(revenueWord), money(e.revenue), colon(costsWord), money(e.costs),
                                      colon(profitWord), money(e.revenue - e.costs)}) +
                              boxRow({colon(boxSalesWord), count(e.sales), reportWord(boxProducedWord),
                                      count(e.production), reportWord(boxInventoryWord), count(e.inventory)}) +
                              boxRow({reportWord(boxDealersWord), count(e.dealers), reportWord(boxEmployeesWord),
                                      count(e.employees), colon(boxLabourWord), money(e.labour)}) +
                              boxRow({reportWord(boxMarketingWord), money(e.marketing), colon(boxBuildingWord),
                                      money(e.building), colon(boxProductionWord), money(e.productionCost)}) +
                              "</table>\n<br><br>\n";
            // These element ids include the city id because several cities can share one page. The
            // body creates the elements and the scripts refer to them, so both must use the same
            // strings.
            const std::string table = "table_cityReportID" + id;
            const std::string unitsCanvas = "cityReportID" + id + "vehicleSPIchart";
            const std::string moneyCanvas = "cityReportID" + id + "vehicleREchart";
            auto chartScript = [&](const char* name, const std::vector<std::string>& args) {
                auto text = filledReportPage("generateHTMLCitySalesReports", "cityReport.html", name, args);
                return text ? *text : std::string();
            };
            // Every vehicle chart of the city pages takes the summary charts' height.
            const std::string charts =
                "<br><br><br>" + reports::detailCanvas(height, unitsCanvas, "divpartCityReportID" + id + "vehicleSPIchart") +
                "<br><br><br>" + reports::detailCanvas(height, moneyCanvas, "divpartCityReportID" + id + "vehicleREchart");
            const std::string body = box + reports::detailTable(table, vehicleHeaderCells, e.vehicleRows) + charts;
            const std::string scripts =
                reports::detailTableScript(table) +
                chartScript("dynamicFormat_ModelSales.html", {e.labels, js(salesWord), e.vSales, js(producedWord),
                                                              e.vProduced, js(inventoryWord), e.vStock, unitsCanvas}) +
                "\n" +
                chartScript("dynamicFormat_ModelRE.html",
                            {e.labels, js(revenueWord), e.vRevenue, js(costsWord), e.vCost, moneyCanvas}) +
                "\n";
            const std::string onLoad =
                "\n\n" + chartScript("dynamicFormat_ModelSalesOnLoad.html", {js(vehicleUnitsChartWord), unitsCanvas}) +
                "\n\n" + chartScript("dynamicFormat_ModelSalesOnLoad.html", {js(vehicleMoneyChartWord), moneyCanvas});
            std::string title = escapeHtmlText(e.label) + " " +
                                formatText(escapeHtmlText(word(citySectionTitleWord)), month, year);
            details.add(e.id, "cityReportID" + id, title, body, scripts, onLoad);
        }
        // Pages are written only after all cities have been added, so each file is written once
        // with all its sections. The results are not checked, and one page that fails does not
        // hold back the others.
        for (const auto& [page, text] : details.pages)
            writeReportPage("generateHTMLCitySalesReports", "cityReport" + std::to_string(page) + ".html",
                            "baseCarSalesReports.html", {reportHeaderLinks_, text.sections, text.scripts, text.onLoad});
    } catch (const db::SQLiteException& e) {
        // The error may come in the middle of reading rows, so the shared statement is released
        // before anything else uses it. Only database errors of the vehicle part end here; one
        // from the city totals query is outside this try block and goes to the caller.
        statement_->FreeQuery();
        logDatabaseError("generateHTMLSalesReports ", e, false);
    }
}
