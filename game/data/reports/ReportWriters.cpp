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

// Text id of the pattern that reportMoney fills with a formatted amount.
const int moneyWord = 114;
// Text id of the link to the kept page of the month before, shared by the summary and the expenses
// page.
const int previousMonthWord = 14484;

// The player's month as the statement and the expenses page read it: costs, taxes, income
// and the year's totals, c0 to c33 (zeros without a company row). True with a row. The
// managers' cost (c12) is the month's, as the month's total holds it: the last-month copy
// is made before the month's is worked out, so it would show the month before and leave
// the rows short of their total.
bool playerMonthColumns(GameData& gd, std::int64_t (&c)[34]) {
    // The order of this list is a contract: column i lands in c[i], and both page writers use the
    // bare indexes. The 34 columns must agree with the array and the loop below. A new column
    // belongs at the end, since one put in the middle would move the later figures into the wrong
    // rows of both pages.
    for (db::Query q = gd.query(
             "SELECT COST_TOTAL_TURN, COST_LASTTURN_TRANSPORT, COST_TURN_MARKETING, COST_MARKETING_EMPLOYEE, "
             "COST_TURN_RACING, COST_TURN_RND, COST_ENGINEER_EMPLOYEE, LOANMTHPAYMENT, COST_MANU_EMPLOYEE, "
             "COST_TURN_MANFACTORING + COST_MANU_EMPLOYEE, COST_TURN_ADMIN, COST_BRANCH_EMPLOYEE, "
             "COST_MANAGEMENT, COST_ADMIN_EMPLOYEE, COST_LASTTURN_LOBBYING, COST_CONSTRUCTION_LASTTURN, "
             "TAX_PAYMENT, MonthlyWarrantyExpenses, PENSION_UNFUNDED, BONDPAYMENT, LOC_PAYMENT, "
             "INCOME_TURN + INCOME_INTEREST + INCOME_LTSTOCKSALES, INCOME_YTD, COST_TOTAL_YTD, INCOME_LASTYEAR, "
             "COST_TOTAL_LASTYEAR, COST_STORAGE, COST_DIVIDEND_PAYOUT, COST_OUTSOURCEDUNITS, IMPORT_TAX, "
             "COST_TURN_COMPONENT_MANUFACTURING, COST_FURLOUGHED_EMPLOYEE, COST_PURCHASED_ASSETS, "
             "COST_MANUFACTURING_LINES_FOR_REPORTS FROM CompanyList WHERE ID = 0");
         q.next();) {
        for (int i = 0; i < 34; ++i) c[i] = q.int64(i);
        return true;
    }
    // The array stays as the caller passed it, which is why the callers set it to zeros first.
    return false;
}

}  // namespace

// The word comes back escaped and ready for a page, so callers may add markup around it but must
// not escape it again. Chart labels take word() instead, because they go into script strings that
// have an escape of their own. Without services_ the text is empty.
std::string GameData::reportWord(int id) { return escapeHtmlText(services_ ? services_->getWord(id) : std::string()); }

// Pattern and number are joined first and escaped together, so the result can go straight into a
// table cell.
std::string GameData::reportMoney(std::int64_t amount) {
    return escapeHtmlText(formatText(word(moneyWord), reports::formatCount(amount)));
}

// Named because generateHTMLSalesReports also stores this text in reportQueryNote_.
const char* const kCityLabelQuery = "SELECT City_ID, City_NAME, City_COUNTRY FROM CitiesInfo;";

// Gives "name, country" by city id, unescaped, so a page that shows a label has to escape it. It
// runs on the shared statement_; calling it while a caller is still fetching from statement_ would
// replace that caller's query.
std::map<int, std::string> GameData::reportCityLabels() {
    std::map<int, std::string> labels;
    statement_->Prepare(kCityLabelQuery);
    while (statement_->FetchRow())
        labels[statement_->GetColumnInt(0)] = statement_->GetColumnString(1) + ", " + statement_->GetColumnString(2);
    statement_->FreeQuery();
    return labels;
}

// Reads its figures through the shared statement_, so each query is fetched and freed before the
// next one is prepared. Summary and vehicle rows are put together as strings, and the report files
// are touched by the last two calls alone.
void GameData::generateHTMLSimpleReport() {
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    // Months as one running number, so that one month back from January lands in December: with
    // months 1 to 12, December 1950 is 23412 and January 1951 is 23413. As year * 12 divides by 3,
    // t % 3 depends on the month alone and is 0 in months 3, 6, 9 and 12.
    const int t = year * 12 + month;
    const int p = t - 1;  // the month just played, as the history tables name it
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    auto w = [&](int id) { return reportWord(id); };
    auto colon = [&](int id) { return reportWord(id) + ":"; };
    const std::string indent = "&emsp;";

    // Income: the month's total and its parts.
    std::int64_t in[14] = {};
    // The position in this list is the index in in[]. The first column is the month's total, which
    // adds interest and stock sales to INCOME_TURN; the same two are read again as in[8] and in[9]
    // for rows of their own.
    statement_->Prepare(
        "SELECT INCOME_TURN + INCOME_INTEREST + INCOME_LTSTOCKSALES, INCOME_MILCONTRACTS, INCOME_CIVCONTRACTS, "
        "INCOME_CHASSIS, INCOME_ENGINE, INCOME_GEARBOX, INCOME_DESIGN, INCOME_LASTSOLDASS, INCOME_INTEREST, "
        "INCOME_LTSTOCKSALES, INCOME_DIVIDENDS, MonthlyPartsIncome, INCOME_MERCHANDISE, INCOME_RACING "
        "FROM CompanyList WHERE ID = 0;");
    if (statement_->FetchRow())
        for (int i = 0; i < 14; ++i) in[i] = statement_->GetColumnInt64(i);
    statement_->FreeQuery();
    std::int64_t vehicleRevenue = 0;
    // TOTAL gives 0.0 when no row matches, where SUM would give null, and it gives a floating
    // value, hence wholeAmount. Rows with CityID 0 are left out of this revenue, while the unit
    // counts per vehicle further down include them.
    statement_->Prepare("SELECT TOTAL(Sales * UnitPrice) FROM HistoricalReportPlayerSales WHERE Turn = ? AND CityID != 0;");
    statement_->BindInt(1, p);
    if (statement_->FetchRow()) vehicleRevenue = reports::wholeAmount(statement_->GetColumnDouble(0));
    statement_->FreeQuery();
    // Expenses, c0 to c33.
    std::int64_t c[34] = {};
    // The result can be ignored here: without a company row the zeros stand and the page shows
    // zero amounts.
    playerMonthColumns(*this, c);
    // Taxes are paid every third month; a refund (negative payment) is left out of the
    // expenses but still counts in the result.
    using reports::moneySum;
    std::int64_t expenses, taxes, net;
    if (t % 3 == 0) {
        // With costs of 1000, purchased assets of 200 and a refund of -300, expenses read 1200. At
        // an income of 2000 the result is 2000 - 200 + 300 - 1000 = 1100, so the refund raises it
        // without lowering the expenses.
        expenses = c[16] >= 0 ? moneySum({c[0], c[32], c[16]}) : moneySum({c[0], c[32]});
        taxes = moneySum({c[16], c[29]});
        net = moneySum({c[21]}, {c[32], c[16], c[0]});
    } else {
        expenses = moneySum({c[0], c[32]});
        // Outside a tax month c[16] is left out of the row and of both sums, and the taxes row
        // shows the import tax alone.
        taxes = c[29];
        net = moneySum({c[21]}, {c[32], c[0]});
    }
    // Subtotals for the rows whose parts are listed beneath them on the statement.
    const std::int64_t marketing = moneySum({c[2], c[3]}), research = moneySum({c[5], c[6]}),
                       admin = moneySum({c[10], c[11], c[1]}), management = moneySum({c[12], c[13]});
    std::int64_t manufacturing = c[30], other = 0, projects = 0;
    // Only cars with all three contract flags at 0 count. Their building cost is added to the
    // component manufacturing cost that manufacturing starts with.
    statement_->Prepare("SELECT TOTAL(CurrentMonth_Build * Unit_Cost) FROM CarManufactor WHERE Company_ID = 0 "
                        "AND EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0;");
    if (statement_->FetchRow()) manufacturing = moneySum({manufacturing, reports::wholeAmount(statement_->GetColumnDouble(0))});
    statement_->FreeQuery();
    statement_->Prepare("SELECT TOTAL(Cost) FROM MiscExpenditures WHERE Active = -1 AND CompanyID = 0;");
    if (statement_->FetchRow()) other = reports::wholeAmount(statement_->GetColumnDouble(0));
    statement_->FreeQuery();
    // SQLite divides whole numbers without a remainder, and it does so per row before the sum: if
    // Amount is stored as an integer, two rows of 30 give 2 + 2 = 4 and not 5. The expenses page
    // uses the same expression, which keeps both pages on the same figure.
    statement_->Prepare("SELECT TOTAL(Amount / 12) FROM Researching;");
    if (statement_->FetchRow()) projects = reports::wholeAmount(statement_->GetColumnDouble(0));
    statement_->FreeQuery();

    // Three columns of label and value: income, expenses, results and details.
    struct Cell {
        std::string label, value;
    };
    // The statement's own row format: three label and value pairs, right-aligned, apart.
    auto row = [](const Cell& a, const Cell& b, const Cell& d) {
        // An empty text becomes a hard blank, so that a spacer row, which is made of empty cells,
        // still takes up a line.
        auto cell = [](const std::string& text) { return text.empty() ? std::string("&nbsp;") : text; };
        const std::string gap = "<td>&emsp;&emsp;&emsp;&emsp;&emsp;</td>";
        auto pair = [&](const Cell& c) {
            return "<td style=\"text-align:right\"><b>" + cell(c.label) + "</b></td><td style=\"text-align:right\"><i>" +
                   cell(c.value) + "</i></td>";
        };
        // The row has no end tag; an HTML parser closes it at the next row or at the end of the
        // table.
        return "<tr>" + pair(a) + gap + pair(b) + gap + pair(d) + "\n";
    };
    const Cell none;
    auto spacer = [&] { return row(none, none, none); };
    std::string summary = "<table class=\"statement\">";
    // The columns are three separate lists laid side by side, so the cells of one row need not
    // belong together. A list with nothing to show on a line passes none, which keeps the other
    // two in their columns.
    summary += row({w(1369), ""}, {w(1320), ""}, none) + spacer();
    summary += row({w(1370), money(in[0])}, {w(1321), money(expenses)}, {colon(12992), money(net)}) + spacer();
    summary += row({w(1371), money(vehicleRevenue)}, {w(1322), money(manufacturing)}, {w(1332), money(c[9])});
    // The indented entries are parts of the figure above them: c[9] already contains the staff
    // cost c[8].
    summary += row({w(13938), money(in[2])}, {w(1325), money(c[4])}, {indent + w(1330), indent + money(c[33])});
    summary += row({w(13937), money(in[1])}, {w(2387), money(c[31])}, {indent + colon(1348), indent + money(c[8])});
    summary += row({w(13936), money(in[13])}, none, {colon(2972), money(c[28])}) + spacer();
    summary += row({w(1374), money(in[3])}, {w(1328), money(research)}, {w(1335), money(admin)});
    summary += row({w(1379), money(in[4])}, {indent + w(1326), money(moneySum({c[5]}, {projects}))},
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
        std::string label, type;  // label: " " + trim + " " + name; none for another's vehicle
        std::int64_t sales = 0, produced = 0, inventory = 0, missed = 0;
    };
    // Keyed by car id, which also sets the order of the rows on the page.
    std::map<int, Line> lines;
    statement_->Prepare("SELECT CarID, TOTAL(Sales), TOTAL(PossibleMissedSales) FROM HistoricalReportPlayerSales "
                        "WHERE Turn = ? GROUP BY CarID;");
    statement_->BindInt(1, p);
    while (statement_->FetchRow()) {
        Line& l = lines[statement_->GetColumnInt(0)];
        l.sales = reports::wholeAmount(statement_->GetColumnDouble(1));
        l.missed = reports::wholeAmount(statement_->GetColumnDouble(2));
    }
    statement_->FreeQuery();
    statement_->Prepare("SELECT CarID, TOTAL(Produced), TOTAL(Inventory) FROM HistoricalReportPlayerProduction "
                        "WHERE Turn = ? GROUP BY CarID;");
    statement_->BindInt(1, p);
    while (statement_->FetchRow()) {
        // Indexing adds the vehicle if the sales query did not have it, so one that was built but
        // not sold gets a line too.
        Line& l = lines[statement_->GetColumnInt(0)];
        l.produced = reports::wholeAmount(statement_->GetColumnDouble(1));
        l.inventory = reports::wholeAmount(statement_->GetColumnDouble(2));
    }
    statement_->FreeQuery();
    statement_->Prepare("SELECT Car_ID, YearBuilt, Trim, Name, CarType FROM CarInfo WHERE Company_ID = 0;");
    while (statement_->FetchRow()) {
        // A lookup and not an index, so that the player's cars without sales or production this
        // month do not appear as empty lines.
        auto it = lines.find(statement_->GetColumnInt(0));
        if (it == lines.end()) continue;
        it->second.yearBuilt = statement_->GetColumnInt(1);
        it->second.label = " " + statement_->GetColumnString(2) + " " + statement_->GetColumnString(3);
        it->second.type = statement_->GetColumnString(4);
    }
    statement_->FreeQuery();
    std::string rows;
    // The label begins with a blank, so year 1950 and " Sport Comet" join to "1950 Sport Comet". A
    // vehicle that CarInfo does not list for company 0 keeps year 0 and no label, and its link
    // reads "0".
    for (const auto& [id, l] : lines) {
        // The statement's own vehicle rows: no row end, like its summary rows.
        rows += "<tr><td>" + reports::vehicleLink(id, std::to_string(l.yearBuilt) + escapeHtmlText(l.label)) +
                "</td><td>" + escapeHtmlText(l.type);
        // This order has to follow the header words below: after name and type come sales,
        // produced, inventory and missed sales.
        for (std::int64_t v : {l.sales, l.produced, l.inventory, l.missed})
            rows += "</td><td align=\"right\">" + reports::formatCount(v);
        rows += "</td>";
    }
    const std::string header = "<th><b>" + w(761) + "</b></th>\n" +
                               reports::headerCells({w(14269), w(1289), w(448), w(125), w(11011)});
    const std::string title = formatText(escapeHtmlText(word(13926)), month, year);
    // The page about to be replaced was written a month ago and covers the month before that. When
    // t is 23413 the new page covers 23412 and the kept copy is named 23411.
    const std::string older = "simplyMonthlyReport-" + std::to_string(t - 2) + ".html";
    // Must come before the write, which replaces simplyMonthlyReport.html; afterwards the copy
    // would hold the new month.
    reports::keepOlderCopy(reportFolder, "simplyMonthlyReport", t - 2);
    // The values are matched to the template by position, so unused places are passed as empty
    // texts and not left out.
    writeReportPage("generateHTMLSimpleReport", "simplyMonthlyReport.html", "baseReports.html",
                    {reportHeaderLinks_, title, header, header, rows, urlEncodePath(older), w(previousMonthWord), summary,
                     "", "", ""});
}

// The query note is set before the switch is tested, so it changes even when the page is turned
// off.
void GameData::generateHTMLSalesReports() {
    reportQueryNote_ = kCityLabelQuery;
    // Row 1 is the settings window's vehicle sales box; its header link opens the city page.
    if (reportPageEnabled_[1] == 0) return;
    generateHTMLVehicleDetailPages();
}

void GameData::generateHTMLExpenseReports() {
    if (reportPageEnabled_[9] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    const int k = year * 12 + month - 2;  // the expense pages are numbered one below the sales pages
    // Adding 2 restores year * 12 + month, so this is the same tax month test as in the summary.
    const bool quarter = (k + 2) % 3 == 0;
    auto w = [&](int id) { return reportWord(id); };
    auto colon = [&](int id) { return reportWord(id) + ":"; };

    // Every cell reads "0" until its row is read; each filled cell with a chart entry adds it.
    std::map<std::string, std::string> cell;
    // A name that was not filled reads "0", and so does a misspelled one; the names used in the
    // sections must match those given to fill.
    auto value = [&](const char* name) {
        auto it = cell.find(name);
        return it == cell.end() ? std::string("0") : it->second;
    };
    // Labels and amounts grow together, so entry i of one belongs to entry i of the other.
    std::vector<std::string> labels;
    std::vector<std::int64_t> amounts;
    int taxesEntry = -1;
    // Stores the cell and, if a chart word is given, adds a chart entry in the order of the calls.
    // Word 0 means a cell without a chart entry. A negative chartAmount means that the chart shows
    // the cell's own amount.
    auto fill = [&](const char* name, std::int64_t amount, int chartWord = 0, bool colonLabel = false,
                    std::int64_t chartAmount = -1) {
        cell[name] = reportMoney(amount);
        if (chartWord == 0) return;
        // Taken before the amount is added, when the size is still the index the taxes are about
        // to get.
        if (std::string(name) == "taxes") taxesEntry = static_cast<int>(amounts.size());
        labels.push_back(word(chartWord) + (colonLabel ? ":" : ""));
        amounts.push_back(chartAmount >= 0 ? chartAmount : amount);
    };
    using reports::moneySum;
    std::int64_t c[34] = {};
    // Without a company row these cells read "0", and the charts hold just the entries of the
    // three queries that follow.
    if (playerMonthColumns(*this, c)) {
        fill("total", quarter && c[16] >= 0 ? moneySum({c[16], c[32], c[0]}) : moneySum({c[0], c[32]}));
        fill("income", c[21]);
        fill("profit", quarter ? moneySum({c[21]}, {c[32], c[16], c[0]}) : moneySum({c[21]}, {c[32], c[0]}));
        fill("taxes", quarter ? moneySum({c[16], c[29]}) : c[29], 2828);
        fill("transport", c[1], 1323);
        fill("marketingBudgets", c[2], 2380);
        fill("marketingStaff", c[3], 1349, true);
        // Totals get no chart word, because their parts are charted already and would count twice.
        fill("marketingTotal", moneySum({c[2], c[3]}));
        fill("racing", c[4], 1325);
        fill("engineers", c[6], 1327);
        fill("researchTotal", moneySum({c[5], c[6]}));
        fill("loans", c[7], 1329);
        fill("factoryStaff", c[8], 1348, true);
        fill("manufacturingTotal", c[9]);
        fill("adminCost", c[10], 14283);
        fill("branchStaff", c[11], 1334);
        fill("branchTotal", moneySum({c[11], c[1], c[10]}));
        fill("management", c[12], 2377);
        fill("adminStaff", c[13], 2378);
        fill("managementTotal", moneySum({c[12], c[13]}));
        fill("furloughed", c[31], 2387);
        fill("lobbying", c[14], 2382);
        fill("construction", c[15], 488);
        fill("warranty", c[17], 14548);
        fill("pensions", c[18]);
        fill("bonds", c[19], 14447);
        fill("creditLine", c[20], 14446);
        fill("incomeYear", c[22]);
        fill("costsYear", c[23]);
        fill("profitYear", moneySum({c[22]}, {c[23]}));
        fill("incomeLastYear", c[24]);
        fill("costsLastYear", c[25]);
        fill("profitLastYear", moneySum({c[24]}, {c[25]}));
        fill("storage", c[26], 10934);
        fill("dividends", c[27], 11036);
        // Outsourced units and purchased assets are charted but have no row of their own.
        fill("outsourced", c[28], 2972);
        fill("purchased", c[32], 2388);
        fill("factoryLines", c[33], 14394, true);
    }
    // An aggregate without GROUP BY returns one row even when no car matches, so the production
    // cell is filled in any case. It needs c[30], so the company row has to be read first.
    for (db::Query q = query("SELECT TOTAL(CurrentMonth_Build * Unit_Cost) FROM CarManufactor WHERE Company_ID = 0 "
                             "AND EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0");
         q.next();) {
        const std::int64_t built = reports::wholeAmount(q.real(0));
        // Cell and chart differ here: with components at 400 and cars at 1000 the cell reads 1400
        // and the chart entry 1000.
        fill("production", moneySum({c[30], built}), 1322, false, built);
    }
    for (db::Query q = query("SELECT TOTAL(Cost) FROM MiscExpenditures WHERE Active = -1 AND CompanyID = 0"); q.next();)
        fill("miscellaneous", reports::wholeAmount(q.real(0)), 2383);
    for (db::Query q = query("SELECT TOTAL(Amount / 12) FROM Researching"); q.next();) {
        const std::int64_t projects = reports::wholeAmount(q.real(0));
        fill("projects", projects, 14448);
        fill("research", moneySum({c[5]}, {projects}));
    }

    // Four sections of three label and amount columns each, from the header and row
    // templates (a missing one gives empty rows, as a missing template gives an empty page).
    auto fromTemplate = [&](const char* name, const std::vector<std::string>& values) {
        auto text = filledReportPage("generateHTMLExpenseReports", "expensesReport.html", name, values);
        return text ? *text : std::string();
    };
    auto header = [&](const std::string& a, const std::string& b, const std::string& c3) {
        return fromTemplate("expenseSummaryHeaders.html", {a, b, c3});
    };
    // Makes one row of three label and amount pairs. A null name leaves the amount empty, which
    // the last row of a section uses when it runs out of entries.
    auto line = [&](const std::string& l1, const char* v1, const std::string& l2, const char* v2,
                    const std::string& l3, const char* v3) {
        // A name is a cell, or a text shown as it is ("&nbsp;").
        auto amount = [&](const char* name) {
            if (name == nullptr) return std::string();
            // Searching backwards from position 0 tests just the start of the text, so a leading
            // "&" marks literal text.
            return std::string(name).rfind("&", 0) == 0 ? std::string(name) : value(name);
        };
        return fromTemplate("expenseSummaryTableRows.html", {l1, amount(v1), l2, amount(v2), l3, amount(v3)});
    };
    const std::string spacer = "<tr><td>&nbsp;</td></tr>";
    // Each column is read downwards: adminCost, branchStaff and transport, for example, lead to
    // branchTotal, which is their sum.
    const std::string section1 =
        line(colon(14394), "factoryLines", colon(14283), "adminCost", w(2377), "management") +
        line(colon(1348), "factoryStaff", w(1334), "branchStaff", w(2378), "adminStaff") +
        line(w(1322), "production", w(1323), "transport", w(2379), "managementTotal") +
        line(w(14454), "manufacturingTotal", w(1335), "branchTotal", w(2387), "furloughed");
    const std::string section2 =
        line(w(14449), "research", w(2380), "marketingBudgets", w(1329), "loans") +
        line(w(14448), "projects", colon(1349), "marketingStaff", w(14447), "bonds") +
        line(w(1327), "engineers", w(1324), "marketingTotal", w(14446), "creditLine") +
        line(w(14445), "researchTotal", "&nbsp;", "&nbsp;", w(11018), "pensions");
    const std::string section3 = line(w(1325), "racing", w(2382), "lobbying", w(488), "construction") +
                                 line(w(14548), "warranty", w(2383), "miscellaneous", w(2828), "taxes") +
                                 line(w(10934), "storage", w(11036), "dividends", "", nullptr);
    // The columns are the month, the year so far and last year; the rows are income, costs and
    // profit.
    const std::string section4 = line(w(14442), "income", w(14441), "incomeYear", w(14440), "incomeLastYear") +
                                 line(w(14439), "total", w(14438), "costsYear", w(14437), "costsLastYear") +
                                 line(w(14436), "profit", w(14435), "profitYear", w(14434), "profitLastYear");

    // Asked for only after the last fill, so that there is a colour for each chart entry.
    const std::string colours = reports::chartColours(amounts.size());
    // This page's series separate their entries with " , "; outside a quarter month the
    // taxes entry opens with a space.
    std::string chartValues, chartLabels;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // The separator also follows the last entry: amounts 5 and 7 give "5 , 7 , ". taxesEntry
        // stays -1 when no company row was read, and the signed comparison then matches nothing.
        chartValues += (static_cast<int>(i) == taxesEntry && !quarter ? " " : "") + std::to_string(amounts[i]) + " , ";
        chartLabels += "\"" + escapeScriptString(labels[i]) + "\" , ";
    }
    // The month's number in the names lets the kept page of last month go on showing its own
    // charts.
    const std::string polar = "ExpensePolar_chart-" + std::to_string(k) + ".html",
                      pie = "ExpensePie_chart-" + std::to_string(k) + ".html";
    // The charts are written before the page that frames them. If one fails, the exception leaves
    // expensesReport.html and its older copy as they were.
    if (!writeReportPage("generateHTMLExpenseReports", polar, "RevenuesPolar.html",
                         {chartValues, colours, reports::quotedTitle(word(14300)), chartLabels, "Expenses Polar Chart",
                          ""}) ||
        !writeReportPage("generateHTMLExpenseReports", pie, "RevenuesPie.html", {chartValues, colours, chartLabels, ""}))
        throw reports::PageNotWritten("an expense chart page could not be written");
    // The page still in place was written last month, when k was one lower, so it is kept under k
    // - 1 before the new one replaces it.
    reports::keepOlderCopy(reportFolder, "expensesReport", k - 1);
    writeReportPage("generateHTMLExpenseReports", "expensesReport.html", "expenseSummaryReports.html",
                    {reportHeaderLinks_, formatText(escapeHtmlText(word(14433)), month, year),
                     header(w(448), w(518), w(14457)), section1, spacer + header(w(14452), w(102), w(14450)), section2,
                     spacer + header(w(14355), "", ""), section3, spacer + header(w(14443), "", ""), section4,
                     urlEncodePath("expensesReport-" + std::to_string(k - 1) + ".html"), w(previousMonthWord),
                     reports::chartFrames({polar, pie})});
}
