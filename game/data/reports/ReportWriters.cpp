// The page writers of the month end: the monthly summary, the vehicle sales page with
// its chart and the expenses page with its chart. Each builds its whole page in memory
// and replaces the old one only when the page is complete.
#include <map>
#include <stdexcept>

#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"

namespace {

const int moneyWord = 114;
const int previousMonthWord = 14484;
const int monthlySummaryWord = 621;
const int vehicleWord = 14207, unitsSoldWord = 14208, revenueWord = 14209, averagePriceWord = 14210,
          shareWord = 14211, producedWord = 14212, missedSalesWord = 14213, incomeWord = 1370,
          expensesWord = 1321, netResultWord = 12992, fundsWord = 14214, expenseKindWord = 14215,
          amountWord = 14216, salesReportWord = 14178, expensesReportWord = 14183;
// Expense lines of the expenses page: word and the month's column of CompanyList.
struct ExpenseLine {
    int word;
    const char* column;
};
const ExpenseLine expenseLines[] = {
    {14217, "COST_TURN_MANFACTORING"}, {14218, "COST_LASTTURN_TRANSPORT"}, {14219, "COST_TURN_MARKETING"},
    {14220, "COST_TURN_RACING"},       {14221, "COST_TURN_RND"},           {14222, "COST_TURN_ADMIN"},
    {14223, "TAX_PAYMENT"},
};

std::string frame(const std::string& chartFile) {
    return "<iframe src=\"" + urlEncodePath(chartFile) + "\" width=\"100%\" height=\"100%\"></iframe>";
}

}  // namespace

void GameData::generateHTMLSimpleReport() {
    const int t = getCurrentYear(true) * 12 + getCurrentTurn(true);
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    auto money = [&](std::int64_t v) { return escapeHtmlText(formatText(services_->getWord(moneyWord), reports::formatCount(v))); };

    std::string company;
    std::int64_t income = 0, expenses = 0, funds = 0;
    statement_->Prepare("SELECT COMPANY_NAME, INCOME_TURN, COST_TOTAL_TURN, FUNDS_ONHAND FROM CompanyList WHERE ID = 0;");
    if (statement_->FetchRow()) {
        company = statement_->GetColumnString(0);
        income = statement_->GetColumnInt64(1);
        expenses = statement_->GetColumnInt64(2);
        funds = statement_->GetColumnInt64(3);
    }
    statement_->FreeQuery();

    // One line per vehicle of the player: sold and missed in the month just played, built this month.
    struct Line {
        std::string label;
        std::int64_t sold = 0, missed = 0, built = 0;
    };
    std::map<int, Line> lines;
    statement_->Prepare("SELECT Car_ID, Trim, Name FROM CarInfo WHERE Company_ID = 0 ORDER BY Car_ID;");
    while (statement_->FetchRow())
        lines[statement_->GetColumnInt(0)].label = statement_->GetColumnString(2) + " " + statement_->GetColumnString(1);
    statement_->FreeQuery();
    statement_->Prepare("SELECT CarID, TOTAL(Sales), TOTAL(PossibleMissedSales) FROM HistoricalReportPlayerSales "
                        "WHERE Turn = ? AND CityID != 0 GROUP BY CarID;");
    statement_->BindInt(1, t - 1);
    while (statement_->FetchRow()) {
        auto it = lines.find(statement_->GetColumnInt(0));
        if (it == lines.end()) continue;
        it->second.sold = static_cast<std::int64_t>(statement_->GetColumnDouble(1));
        it->second.missed = static_cast<std::int64_t>(statement_->GetColumnDouble(2));
    }
    statement_->FreeQuery();
    statement_->Prepare("SELECT Car_ID, TOTAL(CurrentMonth_Build) FROM CarManufactor WHERE Company_ID = 0 GROUP BY Car_ID;");
    while (statement_->FetchRow()) {
        auto it = lines.find(statement_->GetColumnInt(0));
        if (it != lines.end()) it->second.built = static_cast<std::int64_t>(statement_->GetColumnDouble(1));
    }
    statement_->FreeQuery();

    std::string rows;
    for (const auto& [id, line] : lines)
        rows += reports::bodyRow({escapeHtmlText(line.label), reports::formatCount(line.sold),
                                  reports::formatCount(line.built), reports::formatCount(line.missed)});
    std::string header = reports::headerCells({word(vehicleWord), word(unitsSoldWord), word(producedWord), word(missedSalesWord)});
    std::string summary =
        "<table class=\"summary\">" +
        reports::bodyRow({word(incomeWord), money(income)}) + reports::bodyRow({word(expensesWord), money(expenses)}) +
        reports::bodyRow({word(netResultWord), money(income - expenses)}) + reports::bodyRow({word(fundsWord), money(funds)}) +
        "</table>\n";
    std::string title = escapeHtmlText(company) + " &ndash; " + word(monthlySummaryWord);
    const std::string older = "simplyMonthlyReport-" + std::to_string(t - 2) + ".html";
    std::vector<std::string> args = {reportHeaderLinks_, title, header, header, rows, urlEncodePath(older),
                                     word(previousMonthWord), summary, "", "1, 2, 3", ""};
    reports::keepOlderCopy(reportFolder, "simplyMonthlyReport", t - 2);
    writeReportPage("generateHTMLSimpleReport", "simplyMonthlyReport.html", "baseReports.html", args);
}

void GameData::generateHTMLSalesReports() {
    if (reportPageEnabled_[2] == 0) return;  // the row whose link opens this page
    const int n = getCurrentYear(true) * 12 + getCurrentTurn(true) - 1;
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    auto money = [&](std::int64_t v) { return escapeHtmlText(formatText(services_->getWord(moneyWord), reports::formatCount(v))); };

    struct Line {
        std::string label;
        std::int64_t units = 0, revenue = 0;
    };
    std::vector<Line> lines;
    std::int64_t totalUnits = 0;
    statement_->Prepare("SELECT c.Name, c.Trim, TOTAL(h.Sales), TOTAL(h.Sales * h.UnitPrice) "
                        "FROM HistoricalReportPlayerSales h JOIN CarInfo c ON c.Car_ID = h.CarID "
                        "WHERE h.Turn = ? AND h.CityID != 0 GROUP BY h.CarID ORDER BY 3 DESC, h.CarID;");
    statement_->BindInt(1, n);
    while (statement_->FetchRow()) {
        Line l;
        l.label = statement_->GetColumnString(0) + " " + statement_->GetColumnString(1);
        l.units = static_cast<std::int64_t>(statement_->GetColumnDouble(2));
        l.revenue = static_cast<std::int64_t>(statement_->GetColumnDouble(3));
        totalUnits += l.units;
        lines.push_back(l);
    }
    statement_->FreeQuery();

    std::string rows;
    std::vector<std::string> labels;
    std::vector<std::int64_t> units;
    for (const Line& l : lines) {
        rows += reports::bodyRow({escapeHtmlText(l.label), reports::formatCount(l.units), money(l.revenue),
                                  l.units == 0 ? std::string("-") : money(l.revenue / l.units),
                                  reports::formatShare(double(l.units), double(totalUnits))});
        labels.push_back(l.label);
        units.push_back(l.units);
    }
    const std::string chartFile = "vehicleSPI_chart-" + std::to_string(n) + ".html";
    std::string chartTitle = escapeScriptString(services_->getWord(unitsSoldWord));
    if (!writeReportPage("generateHTMLSalesReports", chartFile, "SingleHBarChart.html",
                         {reports::chartLabels(labels), reports::chartValues(units), chartTitle, chartTitle,
                          reports::chartHeight(labels.size())}))
        throw reports::PageNotWritten("the chart page " + chartFile + " could not be written");
    std::string header = reports::headerCells(
        {word(vehicleWord), word(unitsSoldWord), word(revenueWord), word(averagePriceWord), word(shareWord)});
    const std::string older = "salesReport-" + std::to_string(n - 1) + ".html";
    reports::keepOlderCopy(reportFolder, "salesReport", n - 1);
    writeReportPage("generateHTMLSalesReports", "salesReport.html", "baseReports.html",
                    {reportHeaderLinks_, word(salesReportWord), header, header, rows, urlEncodePath(older),
                     word(previousMonthWord), "", frame(chartFile), "1, 2, 3, 4", ", order: [[1, 'desc']]"});
}

void GameData::generateHTMLExpenseReports() {
    if (reportPageEnabled_[9] == 0) return;
    const int n = getCurrentYear(true) * 12 + getCurrentTurn(true) - 1;
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    auto money = [&](std::int64_t v) { return escapeHtmlText(formatText(services_->getWord(moneyWord), reports::formatCount(v))); };

    std::string columns;
    for (const ExpenseLine& e : expenseLines) columns += std::string(columns.empty() ? "" : ", ") + e.column;
    std::vector<std::int64_t> amounts;
    statement_->Prepare("SELECT " + columns + " FROM CompanyList WHERE ID = 0;");
    if (statement_->FetchRow())
        for (std::size_t i = 0; i < std::size(expenseLines); ++i) amounts.push_back(statement_->GetColumnInt64(int(i)));
    statement_->FreeQuery();
    amounts.resize(std::size(expenseLines), 0);
    std::int64_t total = 0;
    for (std::int64_t a : amounts) total += a;

    std::string rows;
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        std::string label = services_->getWord(expenseLines[i].word);
        rows += reports::bodyRow({escapeHtmlText(label), money(amounts[i]), reports::formatShare(double(amounts[i]), double(total))});
        labels.push_back(label);
    }
    const std::string chartFile = "ExpensePolar_chart-" + std::to_string(n) + ".html";
    if (!writeReportPage("generateHTMLExpenseReports", chartFile, "RevenuesPie.html",
                         {reports::chartLabels(labels), reports::chartValues(amounts),
                          escapeScriptString(services_->getWord(expensesReportWord))}))
        throw reports::PageNotWritten("the chart page " + chartFile + " could not be written");
    std::string header = reports::headerCells({word(expenseKindWord), word(amountWord), word(shareWord)});
    std::string totals = "<table class=\"summary\">" + reports::bodyRow({word(expensesWord), money(total)}) + "</table>\n";
    const std::string older = "expensesReport-" + std::to_string(n - 1) + ".html";
    reports::keepOlderCopy(reportFolder, "expensesReport", n - 1);
    writeReportPage("generateHTMLExpenseReports", "expensesReport.html", "baseReports.html",
                    {reportHeaderLinks_, word(expensesReportWord), header, header, rows, urlEncodePath(older),
                     word(previousMonthWord), totals, frame(chartFile), "1, 2", ""});
}
