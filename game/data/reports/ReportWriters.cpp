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
const int vehicleWord = 31860, unitsSoldWord = 31874, revenueWord = 14209, averagePriceWord = 31861,
          shareWord = 31862, producedWord = 14212, missedSalesWord = 31863, incomeWord = 1370,
          expensesWord = 1321, netResultWord = 12992, fundsWord = 31864, expenseKindWord = 31865,
          amountWord = 31866, salesReportWord = 14178, expensesReportWord = 14183;
// Expense lines of the expenses page: word and the month's column of CompanyList.
struct ExpenseLine {
    int word;
    const char* column;
};
const ExpenseLine expenseLines[] = {
    {31867, "COST_TURN_MANFACTORING"}, {31868, "COST_LASTTURN_TRANSPORT"}, {31869, "COST_TURN_MARKETING"},
    {31870, "COST_TURN_RACING"},       {31871, "COST_TURN_RND"},           {31872, "COST_TURN_ADMIN"},
    {31873, "TAX_PAYMENT"},
};

std::string frame(const std::string& chartFile) {
    return "<iframe src=\"" + urlEncodePath(chartFile) + "\" width=\"100%\" height=\"100%\"></iframe>";
}

}  // namespace

std::string GameData::reportWord(int id) { return escapeHtmlText(services_ ? services_->getWord(id) : std::string()); }

std::string GameData::reportMoney(std::int64_t amount) {
    return escapeHtmlText(formatText(word(moneyWord), reports::formatCount(amount)));
}

std::map<int, std::string> GameData::reportCityLabels() {
    std::map<int, std::string> labels;
    statement_->Prepare("SELECT City_ID, City_NAME, City_COUNTRY FROM CitiesInfo;");
    while (statement_->FetchRow())
        labels[statement_->GetColumnInt(0)] = statement_->GetColumnString(1) + ", " + statement_->GetColumnString(2);
    statement_->FreeQuery();
    return labels;
}

void GameData::generateHTMLSimpleReport() {
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    const int t = year * 12 + month;
    const int p = t - 1;  // the month just played, as the history tables name it
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    auto w = [&](int id) { return reportWord(id); };
    auto colon = [&](int id) { return reportWord(id) + ":"; };
    const std::string indent = "&emsp;";

    // Income: the month's total and its parts.
    std::int64_t in[14] = {};
    statement_->Prepare(
        "SELECT INCOME_TURN + INCOME_INTEREST + INCOME_LTSTOCKSALES, INCOME_MILCONTRACTS, INCOME_CIVCONTRACTS, "
        "INCOME_CHASSIS, INCOME_ENGINE, INCOME_GEARBOX, INCOME_DESIGN, INCOME_LASTSOLDASS, INCOME_INTEREST, "
        "INCOME_LTSTOCKSALES, INCOME_DIVIDENDS, MonthlyPartsIncome, INCOME_MERCHANDISE, INCOME_RACING "
        "FROM CompanyList WHERE ID = 0;");
    if (statement_->FetchRow())
        for (int i = 0; i < 14; ++i) in[i] = statement_->GetColumnInt64(i);
    statement_->FreeQuery();
    std::int64_t vehicleRevenue = 0;
    statement_->Prepare("SELECT TOTAL(Sales * UnitPrice) FROM HistoricalReportPlayerSales WHERE Turn = ? AND CityID != 0;");
    statement_->BindInt(1, p);
    if (statement_->FetchRow()) vehicleRevenue = static_cast<std::int64_t>(statement_->GetColumnDouble(0));
    statement_->FreeQuery();
    // Expenses, c0 to c33.
    std::int64_t c[34] = {};
    statement_->Prepare(
        "SELECT COST_TOTAL_TURN, COST_LASTTURN_TRANSPORT, COST_TURN_MARKETING, COST_MARKETING_EMPLOYEE, "
        "COST_TURN_RACING, COST_TURN_RND, COST_ENGINEER_EMPLOYEE, LOANMTHPAYMENT, COST_MANU_EMPLOYEE, "
        "COST_TURN_MANFACTORING + COST_MANU_EMPLOYEE, COST_TURN_ADMIN, COST_BRANCH_EMPLOYEE, COST_LASTTURN_MANAGEMENT, "
        "COST_ADMIN_EMPLOYEE, COST_LASTTURN_LOBBYING, COST_CONSTRUCTION_LASTTURN, TAX_PAYMENT, MonthlyWarrantyExpenses, "
        "PENSION_UNFUNDED, BONDPAYMENT, LOC_PAYMENT, INCOME_TURN + INCOME_INTEREST + INCOME_LTSTOCKSALES, INCOME_YTD, "
        "COST_TOTAL_YTD, INCOME_LASTYEAR, COST_TOTAL_LASTYEAR, COST_STORAGE, COST_DIVIDEND_PAYOUT, "
        "COST_OUTSOURCEDUNITS, IMPORT_TAX, COST_TURN_COMPONENT_MANUFACTURING, COST_FURLOUGHED_EMPLOYEE, "
        "COST_PURCHASED_ASSETS, COST_MANUFACTURING_LINES_FOR_REPORTS FROM CompanyList WHERE ID = 0;");
    if (statement_->FetchRow())
        for (int i = 0; i < 34; ++i) c[i] = statement_->GetColumnInt64(i);
    statement_->FreeQuery();
    // Taxes are paid every third month; a refund (negative payment) is left out of the
    // expenses but still counts in the result.
    std::int64_t expenses, taxes, net;
    if (t % 3 == 0) {
        expenses = c[16] >= 0 ? c[0] + c[32] + c[16] : c[0] + c[32];
        taxes = c[16] + c[29];
        net = c[21] - c[32] - c[16] - c[0];
    } else {
        expenses = c[0] + c[32];
        taxes = c[29];
        net = c[21] - c[32] - c[0];
    }
    const std::int64_t marketing = c[2] + c[3], research = c[5] + c[6], admin = c[10] + c[11] + c[1],
                       management = c[12] + c[13];
    std::int64_t manufacturing = c[30], other = 0, projects = 0;
    statement_->Prepare("SELECT TOTAL(CurrentMonth_Build * Unit_Cost) FROM CarManufactor WHERE Company_ID = 0 "
                        "AND EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0;");
    if (statement_->FetchRow()) manufacturing += static_cast<std::int64_t>(statement_->GetColumnDouble(0));
    statement_->FreeQuery();
    statement_->Prepare("SELECT TOTAL(Cost) FROM MiscExpenditures WHERE Active = -1 AND CompanyID = 0;");
    if (statement_->FetchRow()) other = static_cast<std::int64_t>(statement_->GetColumnDouble(0));
    statement_->FreeQuery();
    statement_->Prepare("SELECT TOTAL(Amount / 12) FROM Researching;");
    if (statement_->FetchRow()) projects = static_cast<std::int64_t>(statement_->GetColumnDouble(0));
    statement_->FreeQuery();

    // Three columns of label and value: income, expenses, results and details.
    struct Cell {
        std::string label, value;
    };
    auto row = [](const Cell& a, const Cell& b, const Cell& d) {
        auto cell = [](const std::string& text) { return text.empty() ? std::string("&nbsp;") : text; };
        return "<tr><td class=\"label\"><b>" + cell(a.label) + "</b></td><td class=\"amount\"><i>" + cell(a.value) +
               "</i></td><td class=\"gap\"></td><td class=\"label\"><b>" + cell(b.label) +
               "</b></td><td class=\"amount\"><i>" + cell(b.value) +
               "</i></td><td class=\"gap\"></td><td class=\"label\"><b>" + cell(d.label) +
               "</b></td><td class=\"amount\"><i>" + cell(d.value) + "</i></td></tr>\n";
    };
    const Cell none;
    auto spacer = [&] { return row(none, none, none); };
    std::string summary = "<table class=\"statement\">";
    summary += row({w(1369), ""}, {w(1320), ""}, none) + spacer();
    summary += row({w(1370), money(in[0])}, {w(1321), money(expenses)}, {colon(12992), money(net)}) + spacer();
    summary += row({w(1371), money(vehicleRevenue)}, {w(1322), money(manufacturing)}, {w(1332), money(c[9])});
    summary += row({w(13938), money(in[2])}, {w(1325), money(c[4])}, {indent + w(1330), indent + money(c[33])});
    summary += row({w(13937), money(in[1])}, {w(2387), money(c[31])}, {indent + colon(1348), indent + money(c[8])});
    summary += row({w(13936), money(in[13])}, none, {colon(2972), money(c[28])}) + spacer();
    summary += row({w(1374), money(in[3])}, {w(1328), money(research)}, {w(1335), money(admin)});
    summary += row({w(1379), money(in[4])}, {indent + w(1326), money(c[5] - projects)},
                   {indent + colon(14283), indent + money(c[10])});
    summary += row({w(1375), money(in[5])}, {indent + w(1327), money(c[6])}, {indent + w(1334), indent + money(c[11])});
    summary += row({w(1380), money(in[6])}, {w(14448), money(projects)}, {indent + w(1323), indent + money(c[1])});
    summary += spacer();
    summary += row({w(1373), money(in[7])}, {w(2388), money(c[32])}, {w(2379), money(management)});
    summary += row({w(1381), money(in[11])}, {w(2382), money(c[14])}, {indent + w(2377), indent + money(c[12])});
    summary += row({w(14358), money(in[12])}, {w(13918), money(c[17])}, {indent + w(2378), indent + money(c[13])});
    summary += row({w(1376), money(in[8])}, {w(2384), money(c[15])}, none);
    summary += row({w(1378), money(in[9])}, {w(1329), money(c[7])}, {w(1324), indent + money(marketing)});
    summary += row({colon(14293), money(in[10])}, {colon(14670), money(c[20])}, {w(2380), money(c[2])});
    summary += row(none, {w(13933), money(c[19])}, {colon(1349), money(c[3])});
    summary += row(none, {w(11018), money(c[18])}, none);
    summary += row(none, {w(10934), money(c[26])}, {w(2383), money(other)});
    summary += row(none, {w(11036), money(c[27])}, {w(13931), money(taxes)});
    summary += "</table>\n";

    // The vehicles of the month: sold (with missed sales), built and in stock.
    struct Line {
        int yearBuilt = 0;
        std::string label, type;
        std::int64_t sales = 0, produced = 0, inventory = 0, missed = 0;
    };
    std::map<int, Line> lines;
    statement_->Prepare("SELECT CarID, TOTAL(Sales), TOTAL(PossibleMissedSales) FROM HistoricalReportPlayerSales "
                        "WHERE Turn = ? GROUP BY CarID;");
    statement_->BindInt(1, p);
    while (statement_->FetchRow()) {
        Line& l = lines[statement_->GetColumnInt(0)];
        l.sales = static_cast<std::int64_t>(statement_->GetColumnDouble(1));
        l.missed = static_cast<std::int64_t>(statement_->GetColumnDouble(2));
    }
    statement_->FreeQuery();
    statement_->Prepare("SELECT CarID, TOTAL(Produced), TOTAL(Inventory) FROM HistoricalReportPlayerProduction "
                        "WHERE Turn = ? GROUP BY CarID;");
    statement_->BindInt(1, p);
    while (statement_->FetchRow()) {
        Line& l = lines[statement_->GetColumnInt(0)];
        l.produced = static_cast<std::int64_t>(statement_->GetColumnDouble(1));
        l.inventory = static_cast<std::int64_t>(statement_->GetColumnDouble(2));
    }
    statement_->FreeQuery();
    statement_->Prepare("SELECT Car_ID, YearBuilt, Trim, Name, CarType FROM CarInfo WHERE Company_ID = 0;");
    while (statement_->FetchRow()) {
        auto it = lines.find(statement_->GetColumnInt(0));
        if (it == lines.end()) continue;
        it->second.yearBuilt = statement_->GetColumnInt(1);
        it->second.label = statement_->GetColumnString(2) + " " + statement_->GetColumnString(3);
        it->second.type = statement_->GetColumnString(4);
    }
    statement_->FreeQuery();
    std::string rows;
    for (const auto& [id, l] : lines)
        rows += reports::bodyRow({reports::vehicleLink(id, std::to_string(l.yearBuilt) + " " + escapeHtmlText(l.label)),
                                  escapeHtmlText(l.type), reports::formatCount(l.sales), reports::formatCount(l.produced),
                                  reports::formatCount(l.inventory), reports::formatCount(l.missed)},
                                 2);
    const std::string header = reports::headerCells({w(761), w(14269), w(1289), w(14212), w(12404), w(11011)});
    std::string company;
    statement_->Prepare("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 0;");
    if (statement_->FetchRow()) company = statement_->GetColumnString(0);
    statement_->FreeQuery();
    const std::string title =
        escapeHtmlText(company) + " &ndash; " + formatText(escapeHtmlText(word(13926)), month, year);
    const std::string older = "simplyMonthlyReport-" + std::to_string(t - 2) + ".html";
    reports::keepOlderCopy(reportFolder, "simplyMonthlyReport", t - 2);
    writeReportPage("generateHTMLSimpleReport", "simplyMonthlyReport.html", "baseReports.html",
                    {reportHeaderLinks_, title, header, header, rows, urlEncodePath(older), w(previousMonthWord), summary,
                     "", "2, 3, 4, 5", ""});
}

void GameData::generateHTMLSalesReports() {
    // Row 1 is the settings window's vehicle sales box; its header link opens the city page.
    if (reportPageEnabled_[1] == 0) return;
    const int n = getCurrentYear(true) * 12 + getCurrentTurn(true) - 1;
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    auto money = [&](std::int64_t v) { return escapeHtmlText(formatText(services_->getWord(moneyWord), reports::formatCount(v))); };

    struct Line {
        int id = 0;
        std::string label;
        std::int64_t units = 0, revenue = 0;
    };
    std::vector<Line> lines;
    std::int64_t totalUnits = 0;
    statement_->Prepare("SELECT c.Name, c.Trim, TOTAL(h.Sales), TOTAL(h.Sales * h.UnitPrice), h.CarID "
                        "FROM HistoricalReportPlayerSales h JOIN CarInfo c ON c.Car_ID = h.CarID "
                        "WHERE h.Turn = ? AND h.CityID != 0 GROUP BY h.CarID ORDER BY 3 DESC, h.CarID;");
    statement_->BindInt(1, n);
    while (statement_->FetchRow()) {
        Line l;
        l.label = statement_->GetColumnString(0) + " " + statement_->GetColumnString(1);
        l.units = static_cast<std::int64_t>(statement_->GetColumnDouble(2));
        l.revenue = static_cast<std::int64_t>(statement_->GetColumnDouble(3));
        l.id = statement_->GetColumnInt(4);
        totalUnits += l.units;
        lines.push_back(l);
    }
    statement_->FreeQuery();

    std::string rows;
    std::vector<std::string> labels;
    std::vector<std::int64_t> units;
    for (const Line& l : lines) {
        rows += reports::bodyRow({reports::vehicleLink(l.id, escapeHtmlText(l.label)), reports::formatCount(l.units),
                                  money(l.revenue),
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
    generateHTMLVehicleDetailPages();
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
