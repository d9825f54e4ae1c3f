// The contract revenue page of the month played (contracts and munitions factories with
// their pie and bar charts) and the all-time market share chart written each January.
#include <cstdint>
#include <map>
#include <set>

#include <fmt/format.h>

#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"

// Two report writers read the database through the shared statement_, gather table rows and chart
// lists together, and fill page templates with them. As there is just that one statement, a query
// is freed before the next is prepared. The chart files are written first, then the earlier page
// is kept under a numbered name, and last the new page takes the fixed name. A chart that can't be
// written throws before the copy is made, so the earlier page stays where it was. Both writers
// return at once when their entry in reportPageEnabled_ is 0.
void GameData::generateHTMLContractReport() {
    if (reportPageEnabled_[6] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    // Months run in one unbroken count, so n - 1 is the month before even across a year's end:
    // January 1950 gives 1950 * 12 + 1 - 1 = 23400 and December 1949 gives 23399.
    const int n = year * 12 + month - 1;
    auto word = [&](int id) { return services_->getWord(id); };
    auto text = [&](int id) { return escapeHtmlText(word(id)); };
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    auto count = [](std::int64_t v) { return reports::formatCount(v); };

    // Contract rows: running contracts and those that delivered this month.
    std::int64_t militaryCount = 0, civilianCount = 0, military = 0, civilian = 0;
    // Counts contract rows alone, not the munitions factories added later; it decides the bar
    // chart's height.
    std::size_t shown = 0;
    std::string rows;
    // The bar lists: labels followed by " ,", values by ", ".
    std::string barLabels, barValues;
    // Adds to both lists in one call, because the chart pairs a label with a value by position.
    // The contract loop and the factory loop both use it.
    auto bar = [&](const std::string& label, std::int64_t value) {
        barLabels += "\"" + escapeScriptString(label) + "\" ,";
        barValues += std::to_string(value) + ", ";
    };
    // UnitID is an id in a different table depending on RequestType, so each join tests the type
    // as well; the same number could otherwise match a car and an engine at once. The progress
    // column multiplies by 1.0 to avoid whole-number division: 50 moved of 200 needed gives 25.
    // Zero units needed makes the division NULL, which IFNULL turns into 0.
    statement_->Prepare(
        "SELECT cg.ProjectName, cg.UnitPrice, cg.UnitsSoldThisMonth, cg.UnitsNeededPerMonth, "
        "cg.UnitsNeeded - cg.UnitsMovedTotal, cg.UnitID, cg.RequestType, cg.FleetType, cg.Active, "
        "IFNULL(c.YearBuilt || ' ' || c.Trim || ' ' || c.Name, 0), IFNULL(e.yearbuilt || ' ' || e.Name, 0), "
        "IFNULL(ch.YearBuilt || ' ' || ch.Name, 0), IFNULL(g.YearBuilt || ' ' || g.Name, 0), "
        "IFNULL(CAST(cg.UnitsMovedTotal / (cg.UnitsNeeded * 1.0) * 100.0 AS INTEGER), 0), cg.CustomerName "
        "FROM ContractsGranted cg "
        "LEFT JOIN CarInfo c ON cg.RequestType <= 1 AND c.Company_ID = cg.CompID AND c.Car_ID = cg.UnitID "
        "LEFT JOIN EngineInfo e ON cg.RequestType BETWEEN 2 AND 5 AND e.Company_ID = cg.CompID AND e.Engine_ID = cg.UnitID "
        "LEFT JOIN ChassisInfo ch ON cg.RequestType IN (6, 8) AND ch.Company_ID = cg.CompID AND ch.Chassis_ID = cg.UnitID "
        "LEFT JOIN GearboxInfo g ON cg.RequestType IN (7, 9) AND g.Company_ID = cg.CompID AND g.Gearbox_ID = cg.UnitID "
        "WHERE cg.CompID = 0;");
    while (statement_->FetchRow()) {
        const std::int64_t price = statement_->GetColumnInt64(1), units = statement_->GetColumnInt64(2);
        // An inactive contract is still listed if it delivered this month, since its income
        // belongs to this month's revenue.
        if (statement_->GetColumnInt(8) == 0 && units <= 0) continue;
        ++shown;
        const int request = statement_->GetColumnInt(6), fleet = statement_->GetColumnInt(7);
        const std::string project = statement_->GetColumnString(0);
        // The kind cell, the unit's name and the side the contract counts on (1 military, 2 civilian).
        int kind = 0, nameColumn = 9, side = 0;
        // The chain picks the name column that the matching join filled. For requests 1 to 5 the
        // side is the fleet type, so request 3 with fleet 2 reads column 10, shows word 14327 and
        // counts as civilian. Requests 6 to 9 count as civilian whatever the fleet type is.
        if (request == 1) nameColumn = 9, kind = fleet == 1 ? 14330 : fleet == 2 ? 14328 : 0, side = fleet;
        else if (request >= 2 && request <= 5) nameColumn = 10, kind = fleet == 1 ? 14329 : fleet == 2 ? 14327 : 0, side = fleet;
        else if (request == 6 || request == 8) nameColumn = 11, kind = request == 6 ? 13955 : 13956, side = 2;
        else if (request == 7 || request == 9) nameColumn = 12, kind = request == 7 ? 13957 : 13958, side = 2;
        // A fleet type other than 1 or 2 leaves the row in the table and the bar chart but outside
        // both totals.
        if (side != 1 && side != 2) side = 0;
        // Outside 1 to 9 no branch above chose a name column, so the customer and unit cells stay
        // empty instead of showing the default column 9.
        const bool supplied = request >= 1 && request <= 9;
        const std::int64_t income = price * units;
        if (side == 1) ++militaryCount, military += income;
        if (side == 2) ++civilianCount, civilian += income;
        // Nine cells, in the order of the header built below; a new column has to be added here,
        // in the factory rows and in the header.
        std::vector<std::string> cells = {escapeHtmlText(project), kind ? text(kind) : std::string(),
                                          supplied ? escapeHtmlText(statement_->GetColumnString(14)) : std::string(),
                                          supplied ? escapeHtmlText(statement_->GetColumnString(nameColumn)) : std::string(),
                                          money(price), count(units), count(statement_->GetColumnInt64(3)),
                                          count(statement_->GetColumnInt64(4)) + " (" +
                                              escapeHtmlText(formatText(word(14740), statement_->GetColumnInt(13))) + ")",
                                          money(income)};
        // The price stands left with the names; the figures after it stand right.
        rows += reports::bodyRow(cells, 5);
        bar(project, income);
    }
    statement_->FreeQuery();

    // Munitions factories earn more at home (the headquarters' country) than abroad.
    std::set<int> home;
    // Company 0 is the player here, as in the queries that filter on it; the country of its
    // headquarters decides which factories count as home.
    const std::string country = getCityCountryFromID(getHQIDFromCompanyID(0));
    statement_->Prepare("SELECT City_ID FROM CitiesInfo WHERE City_COUNTRY = ?;");
    statement_->BindString(1, country);
    while (statement_->FetchRow()) home.insert(statement_->GetColumnInt(0));
    statement_->FreeQuery();
    statement_->Prepare("SELECT City_ID, FactoryName, CAST(Monthly_Cost AS INTEGER) FROM FactoryInfo WHERE Company_ID = 0 "
                        "AND MunitionsProduction = 1;");
    while (statement_->FetchRow()) {
        const std::int64_t cost = statement_->GetColumnInt64(2);
        // The year part is a whole-number division. With a cost of 1000 in 1950, a home factory
        // earns 5000 + 50 / 10 = 5005 and one abroad 3000 + 50 / 20 = 3002.
        const std::int64_t income = home.count(statement_->GetColumnInt(0)) ? cost * 5 + (year - 1900) / 10
                                                                             : cost * 3 + (year - 1900) / 20;
        const std::string label = formatText(word(8062), statement_->GetColumnString(1));
        // Only the income stands right; the cell after the ammunition word holds a blank.
        rows += reports::bodyRow({escapeHtmlText(label), text(8063), text(5032), " ", text(1813), text(1813), text(1813),
                                  text(1813), money(income)},
                                 8);
        // Factories join the military count and sum, so this loop has to finish before the totals
        // table and the pie are built.
        ++militaryCount;
        military += income;
        bar(label, income);
    }
    statement_->FreeQuery();

    // Six cells fill one row of the template. If the template can't be filled the row becomes
    // empty text and the rest of the page is still built.
    auto totalsRow = [&](const std::vector<std::string>& cells) {
        auto row = filledReportPage("generateHTMLContractReport", "contractRevenuesReport.html",
                                    "expenseSummaryTableRows.html", cells);
        return row ? *row : std::string();
    };
    const std::string totals =
        "<table class=\"summary\">" +
        totalsRow({text(13937), count(militaryCount), text(14314), money(military), "", ""}) +
        totalsRow({text(13938), count(civilianCount), text(14313), money(civilian), "", ""}) +
        totalsRow({text(14315), count(militaryCount + civilianCount), text(11001), money(military + civilian), "", ""}) +
        "</table>\n";
    // The first two header cells each end their line and the third is followed by a blank.
    const std::string head = reports::headerCells({text(14325)}, true) + reports::headerCells({text(131)}, true) +
                             reports::headerCells({text(29614)}) + " " +
                             reports::headerCells({text(337), text(14322), text(14321), text(14320), text(14319),
                                                   text(1291)});
    // The month number in the names keeps one month's charts from overwriting another's, so an
    // older page copy goes on framing its own charts.
    const std::string pie = "ContractRevenuesPie_chart-" + std::to_string(n) + ".html";
    const std::string bars = "ContractRevenuesHbar_chart-" + std::to_string(n) + ".html";
    auto js = [&](int id) { return escapeScriptString(word(id)); };
    // This page always sets a height: 5 px a contract row above 40 of them, else the frame's.
    const std::string height = shown > 40 ? "height=\"" + std::to_string(shown * 5) + "px\"" : "height=\"100%\"";
    // The labels follow the order of the values passed below, military first and then civilian.
    const std::string pieLabels = "\"" + js(13937) + "\" ,\"" + js(13938) + "\" ,";
    if (!writeReportPage("generateHTMLContractReport", pie, "RevenuesPie.html",
                         {std::to_string(military) + ", " + std::to_string(civilian) + ", ",
                          " randomColor(0.5) , randomColor(0.5) ,", pieLabels, ""}) ||
        !writeReportPage("generateHTMLContractReport", bars, "SingleHBarChart.html",
                         {barLabels, js(14180), barValues, js(14180), height}))
        throw reports::PageNotWritten("a contract chart page could not be written");
    const std::string older = "contractRevenuesReport-" + std::to_string(n - 1) + ".html";
    // Has to come before the write below, which reuses the fixed name. The copy gets n - 1, the
    // same number as the link in older.
    reports::keepOlderCopy(reportFolder, "contractRevenuesReport", n - 1);
    writeReportPage("generateHTMLContractReport", "contractRevenuesReport.html", "baseReports.html",
                    {reportHeaderLinks_, formatText(text(14326), month, year), head, head, rows, urlEncodePath(older),
                     text(14484), totals, reports::chartFrames({pie, bars}), "", ""});
}

void GameData::generateHTMLAllTimeMarketShareChart() {
    if (reportPageEnabled_[29] == 0) return;
    const int year = getCurrentYear(true), start = getStartingYear();
    // The chart covers start up to year - 1. In the starting year itself the loops over the years
    // run zero times and the lists stay empty.
    if (year < start) return;
    auto word = [&](int id) { return services_->getWord(id); };
    auto js = [&](int id) { return escapeScriptString(word(id)); };
    // Sales of all companies per year, the divisor for the shares below.
    std::map<int, double> yearTotals;
    statement_->Prepare("SELECT TOTAL(Sales), Year FROM YearlyAutoBreakdown GROUP BY Year;");
    while (statement_->FetchRow()) yearTotals[statement_->GetColumnInt(1)] = statement_->GetColumnDouble(0);
    statement_->FreeQuery();
    // Last year's twenty best-selling rivals and the player; the rest are the others.
    std::set<int> chosen = {0};
    statement_->Prepare("SELECT CompanyID, TOTAL(Sales) AS sumSales FROM YearlyAutoBreakdown WHERE Year = ? AND "
                        "CompanyID != 0 GROUP BY CompanyID ORDER BY sumSales DESC LIMIT 20;");
    statement_->BindInt(1, year - 1);
    while (statement_->FetchRow()) chosen.insert(statement_->GetColumnInt(0));
    statement_->FreeQuery();
    std::map<int, std::map<int, float>> shares;  // company -> year -> share
    // Gives each chosen company an entry for each year. Values are matched to year labels by
    // position, so a company without sales in some year would otherwise have its later values
    // shifted to the left.
    for (int c : chosen)
        for (int y = start; y < year; ++y) shares[c][y] = 0;
    std::string ids;
    for (int c : chosen) ids += (ids.empty() ? "" : ", ") + std::to_string(c);
    statement_->Prepare("SELECT TOTAL(Sales), Year, CompanyID FROM YearlyAutoBreakdown WHERE CompanyID IN (" + ids +
                        ") GROUP BY Year, CompanyID;");
    while (statement_->FetchRow()) {
        const int y = statement_->GetColumnInt(1);
        auto total = yearTotals.find(y);
        // A year outside the range would add an extra entry to one company's line and break the
        // match with the labels.
        if (y < start || y >= year || total == yearTotals.end()) continue;
        // Shares are kept as fractions and a year with zero total sales gives 0 instead of
        // dividing by it. Sales of 250 out of 1000 are stored as 0.25 and printed further down as
        // 25.0.
        shares[statement_->GetColumnInt(2)][y] =
            total->second == 0 ? 0.0f : static_cast<float>(statement_->GetColumnDouble(0)) / static_cast<float>(total->second);
    }
    statement_->FreeQuery();
    std::string labels, sets;
    for (int y = start; y < year; ++y) labels += " \"" + std::to_string(y) + "\",";
    // One line of the chart from the data set template (the name made safe for the script).
    auto dataSet = [&](const std::string& label, const std::string& values) {
        auto set = filledReportPage("generateHTMLAllTimeMarketShareChart", "AllTimeSalesChart.html", "LineGraphDataSet",
                                    {escapeScriptString(label), values, "false", ""});
        return set ? *set : std::string();
    };
    // Sum of the chosen companies' shares per year, filled while their lines are built, so the
    // line of the others has to come after that loop.
    std::map<int, float> chosenSum;
    for (int c : chosen) {
        std::string values;
        // The inner map is ordered by year, which puts the values in the same order as the labels.
        for (const auto& [y, share] : shares[c]) {
            values += fmt::format("{:.1f}", share * 100) + ", ";
            chosenSum[y] += share;
        }
        sets += dataSet(getCompanyNameByID(c), values) + ", ";
    }
    std::string others;
    // The others get what is left of the whole: chosen shares of 0.25 and 0.5 leave 1 - 0.75,
    // printed as 25.0.
    for (int y = start; y < year; ++y) others += fmt::format("{:.1f}", (1 - chosenSum[y]) * 100) + ", ";
    sets += dataSet(word(172), others) + " ";
    const std::string chart = "AllTimeMarketshareChart-" + std::to_string(year) + ".html";
    if (!writeReportPage("generateHTMLAllTimeMarketShareChart", chart, "GenericLineChart.html",
                         {labels, sets, js(29615), js(14280), js(14279), " height=\"175\"", ""}))
        throw reports::PageNotWritten("the chart page " + chart + " could not be written");
    // Copies go by year here, not by month, and year - 1 matches the link handed to the page
    // below.
    reports::keepOlderCopy(reportFolder, "AllTimeSalesChart", year - 1);
    writeReportPage("generateHTMLAllTimeMarketShareChart", "AllTimeSalesChart.html", "JustChartsPage.html",
                    {reportHeaderLinks_,
                     "<iframe src=\"" + urlEncodePath(chart) + "\" width=\"100%\" height=\"115%\"></iframe>",
                     urlEncodePath("AllTimeSalesChart-" + std::to_string(year - 1) + ".html"),
                     escapeHtmlText(word(14281))});
}
