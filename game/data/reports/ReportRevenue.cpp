// Where the month's money came from (the revenue summary with its two charts) and the
// chart pages of the sixth header section written so far: the world market share of the
// month and of the year to date, the monthly and yearly money charts and the net worth.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"

namespace {

// Turns the player's books, kept under company id 0, and the market's sales into report and chart
// pages. Each page generator checks its reportPageEnabled_ entry, reads its figures through the
// shared statement_ and builds the text lists that the chart templates take. Charts are written
// before the page that frames them, except for the net worth, and a chart that cannot be written
// raises PageNotWritten. Where older copies are kept, the copy is made just before the main page
// is written anew. generateHTMLSpecialCharts runs its chart families in a fixed order through
// runReportWriter and stops at the first failure.
const int previousMonthWord = 14484, othersWord = 172;
// The link to a chart page's previous copy, monthly or yearly.
const int previousCopyWord = 14281;

// A money series of a chart: each amount followed by " , ".
std::string moneyList(const std::vector<std::int64_t>& values) {
    // The amounts 5 and 7 give "5 , 7 , ", with the separator kept after the last one; an empty
    // vector gives an empty text.
    std::string out;
    for (std::int64_t v : values) out += std::to_string(v) + " , ";
    return out;
}

// A share in percent with one decimal, or nothing when the total is zero.
std::string percent(double part, double whole) {
    // A part of 1 in a whole of 8 gives "12.5". The zero test prevents a division that would print
    // "nan" or "inf" into the chart's list.
    if (whole == 0.0) return std::string();
    return fmt::format("{:.1f}", 100.0 * part / whole);
}

}  // namespace

// Reads the income columns into one array and feeds both the charts and the table from it, so the
// two cannot disagree. The vehicle sales come from a second query and stand beside the array as a
// separate source.
void GameData::generateHTMLRevenueReports() {
    if (reportPageEnabled_[4] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    // The stamp of the month before the current one. Month 3 of 1950 gives 23402, and month 1
    // gives 23400, which equals 1949 * 12 + 12, so January needs no special case.
    const int n = year * 12 + month - 1;
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    auto w = [&](int id) { return reportWord(id); };

    // Total income, its thirteen sources and the total costs.
    std::int64_t c[15] = {};
    // Tells a missing company row from a row of zeros. Without the row the charts carry only the
    // vehicle sales, and the cells show a bare "0".
    bool company = false;
    statement_->Prepare(
        "SELECT INCOME_TURN + INCOME_INTEREST + INCOME_LTSTOCKSALES, INCOME_MILCONTRACTS, INCOME_CIVCONTRACTS, "
        "INCOME_CHASSIS, INCOME_ENGINE, INCOME_GEARBOX, INCOME_DESIGN, INCOME_LASTSOLDASS, INCOME_INTEREST, "
        "INCOME_LTSTOCKSALES, INCOME_DIVIDENDS, MonthlyPartsIncome, INCOME_MERCHANDISE, INCOME_RACING, "
        "CAST(COST_TOTAL_TURN AS INTEGER) FROM CompanyList WHERE ID = 0;");
    if (statement_->FetchRow()) {
        company = true;
        // The index follows the SELECT: c[0] is the total income, c[1] to c[13] the sources, c[14]
        // the costs. The chart labels and the table cells below use these positions, so a column
        // that moves in the query must move there too.
        for (int i = 0; i < 15; ++i) c[i] = statement_->GetColumnInt64(i);
    }
    statement_->FreeQuery();
    std::int64_t vehicles = 0;
    // Sales rows whose CityID is 0 are left out of the sum, and TOTAL gives 0.0 when the month has
    // no rows.
    statement_->Prepare("SELECT TOTAL(Sales * UnitPrice) FROM HistoricalReportPlayerSales WHERE Turn = ? AND CityID != 0;");
    statement_->BindInt(1, n);
    if (statement_->FetchRow()) vehicles = reports::wholeAmount(statement_->GetColumnDouble(0));
    statement_->FreeQuery();

    // chartWords[i - 1] is the label of c[i]; the array starts with the first source because the
    // total in c[0] is not charted.
    const int chartWords[13] = {13937, 13938, 1374, 14348, 14349, 14350, 1373, 1376, 1378, 14308, 1381, 14358, 1819};
    // The charts' lists: each source followed by " , " (racing by ",  "), the vehicle sales
    // last with two blanks and no comma.
    std::string values, colours, labels;
    if (company)
        for (int i = 1; i <= 13; ++i) {
            values += std::to_string(c[i]) + (i == 13 ? ",  " : " , ");
            colours += "randomColor(0.5) , ";
            labels += "\"" + escapeScriptString(word(chartWords[i - 1]) + (i == 13 ? ":" : "")) + "\" , ";
        }
    // The vehicle sales are added outside the company test. They close the three lists, which
    // therefore hold at least one entry and end without a comma.
    values += std::to_string(vehicles) + "  ";
    colours += "randomColor(0.5)  ";
    labels += "\"" + escapeScriptString(word(14343)) + "\"  ";

    auto cell = [&](int i) { return company ? money(c[i]) : std::string("0"); };
    // A template that cannot be filled leaves an empty text, so the rest of the report is still
    // written without that section.
    auto fromTemplate = [&](const char* name, const std::vector<std::string>& values) {
        auto text = filledReportPage("generateHTMLRevenueReports", "revenuesReport.html", name, values);
        return text ? *text : std::string();
    };
    auto header = [&](const std::string& title) {
        return fromTemplate("expenseSummaryHeaders.html", {title, "&nbsp;", "&nbsp;"});
    };
    const std::string blank = header("&nbsp;");
    auto pairs = [&](const std::vector<std::string>& cells) {
        std::vector<std::string> six = cells;
        // Three pairs of label and value make a row. resize would also cut off a seventh cell, so
        // longer groups are split over two calls, as for the design income below.
        six.resize(6, "&nbsp;");  // a single pair is padded with blanks
        return fromTemplate("expenseSummaryTableRows.html", six);
    };
    // The positions are the slots of expenseSummaryReports.html and must keep their order. Slot 12
    // stays empty here and receives the chart frames once the chart names are known.
    std::vector<std::string> args = {
        reportHeaderLinks_,
        formatText(escapeHtmlText(word(14363)), month, year),
        header(w(14342)),
        pairs({w(14343), money(vehicles), w(13937), cell(1), w(13938), cell(2)}),
        blank + header(w(14179)),
        pairs({w(1374), cell(3), w(14348), cell(4), w(14349), cell(5)}) + pairs({w(14350), cell(6)}),
        blank + header(w(14351)),
        pairs({w(1376), cell(8), w(1378), cell(9), w(14308) + ":", cell(10)}),
        blank + header(w(14355)),
        pairs({w(1373), cell(7), w(1381), cell(11), w(14358), cell(12)}) + pairs({w(1819) + ":", cell(13)}) + blank +
            pairs({w(11001), cell(0), w(2684) + ":", cell(14), w(12992) + ":",
                   company ? money(c[0] - c[14]) : std::string("0")}),
        urlEncodePath("revenuesReport-" + std::to_string(n - 1) + ".html"),
        w(previousMonthWord),
        "",
        ""};
    // The chart names carry the month's stamp, so a new month does not overwrite the charts that
    // the older copy of the report still frames.
    const std::string bars = "RevenuesPolar_chart-" + std::to_string(n) + ".html";
    const std::string pie = "RevenuesPie_chart-" + std::to_string(n) + ".html";
    args[12] = reports::chartFrames({bars, pie});
    // If the first chart fails the second is not attempted. The exception leaves before
    // keepOlderCopy, so the existing revenuesReport.html is neither copied nor replaced.
    if (!writeReportPage("generateHTMLRevenueReports", bars, "RevenuesPolar.html",
                         {values, colours, reports::quotedTitle(word(1291)), labels, escapeScriptString(word(14278)), ""}) ||
        !writeReportPage("generateHTMLRevenueReports", pie, "RevenuesPie.html", {values, colours, labels, ""}))
        throw reports::PageNotWritten("a revenue chart page could not be written");
    // This must come before the next call, which writes to the plain name the older copy is taken
    // from.
    reports::keepOlderCopy(reportFolder, "revenuesReport", n - 1);
    writeReportPage("generateHTMLRevenueReports", "revenuesReport.html", "expenseSummaryReports.html", args);
}

// Runs one query shape over four design tables and feeds three outputs from the rows: a table row
// and a bar for each design, and one pie slice and one totals row for each kind.
void GameData::generateHTMLLicensingReport() {
    if (reportPageEnabled_[5] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    const int n = year * 12 + month - 1;
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    // The designs that earn from other companies: offered for sale or built for others this
    // month, the player's own or paying their royalty to the player.
    struct Kind {
        // Word id of the kind's name. The value 761 also marks the vehicle row further down, so
        // changing it here means changing that comparison too.
        int typeWord;
        const char* table;
        const char* name;
        // Name of the table's price column. It is joined into both the column list and the filter
        // of the query, so it must be a column name and not a value.
        const char* price;
        // Labels for the units and the income in the kind's totals row.
        int unitsWord, incomeWord;
    };
    const Kind kinds[4] = {
        {660, "ChassisInfo", "Name", "Unit_Sell_Price", 14339, 14338},
        {661, "EngineInfo", "Name", "sellcost", 14337, 14336},
        {662, "GearboxInfo", "Name", "Sell_Price", 14335, 14334},
        {761, "CarInfo", "YearBuilt, Trim, Name", "sellprice", 14333, 14332},
    };
    std::string rows, totals = "<table class=\"summary\">";
    // The lists as this page writes them: labels followed by " ,", values by ", ", each pie
    // colour " randomColor(0.5) ,".
    std::string barLabels, barValues, pieLabels, pieValues, pieColours;
    // Counts the designs of all four kinds, because they share one bar chart whose height depends
    // on the number of bars.
    std::size_t listed = 0;
    for (const Kind& k : kinds) {
        std::int64_t units = 0, income = 0;
        // A vehicle's name cell is its year, trim and name, joined here so that a missing trim
        // leaves the year and the name.
        const bool vehicle = k.typeWord == 761;
        // The vehicle columns come last, so positions 0 to 4 mean the same for every table. A
        // design needs a price or units built for others, and Status 1 unless such units exist:
        // one with another status and 5 units is listed, one with only a price is not.
        statement_->Prepare(std::string("SELECT Name, OutSourced_Units, ForSaleFee, OutSourced_Income, ") + k.price +
                            (vehicle ? ", YearBuilt, Trim" : "") + " FROM " + k.table + " WHERE (" + k.price +
                            " > 0 OR OutSourced_Units > 0) AND (Company_ID = 0 OR RoyalityComp = 0) AND "
                            "(Status = 1 OR OutSourced_Units > 0);");
        while (statement_->FetchRow()) {
            const std::int64_t u = statement_->GetColumnInt64(1), in = statement_->GetColumnInt64(3);
            const std::string name = statement_->GetColumnString(0);
            // Columns 5 and 6 exist only in the vehicle query, so they may be read only in that
            // branch.
            const std::string cell =
                vehicle ? statement_->GetColumnString(5) + " " + statement_->GetColumnString(6) + " " + name : name;
            rows += reports::bodyRow({reportWord(k.typeWord), escapeHtmlText(cell), reports::formatCount(u),
                                      money(statement_->GetColumnInt64(4)), money(statement_->GetColumnInt64(2)),
                                      money(in)},
                                     2);
            // The bar carries the bare name, while the table cell of a vehicle also shows its year
            // and trim.
            barLabels += "\"" + escapeScriptString(name) + "\" ,";
            barValues += std::to_string(in) + ", ";
            ++listed;
            units += u;
            income += in;
        }
        statement_->FreeQuery();
        // Written for each kind, even one without designs, which shows zero units and zero income.
        // The template takes six cells; the last two are left empty.
        auto totalsRow = filledReportPage("generateHTMLLicensingReport", "licensingRevenuesReport.html",
                                          "expenseSummaryTableRows.html",
                                          {reportWord(k.unitsWord), reports::formatCount(units),
                                           reportWord(k.incomeWord), money(income), "", ""});
        if (totalsRow) totals += *totalsRow;
        // The pie lists grow once per kind and outside the row loop, so label, colour and value
        // stay aligned over four entries even where the income is 0.
        pieLabels += "\"" + escapeScriptString(word(k.typeWord)) + "\" ,";
        pieColours += " randomColor(0.5) ,";
        pieValues += std::to_string(income) + ", ";
    }
    totals += "</table>\n";
    const std::string pie = "LicenseRevenuesPie_chart-" + std::to_string(n) + ".html";
    const std::string bars = "LicenseRevenuesHbar_chart-" + std::to_string(n) + ".html";
    const std::string caption = escapeScriptString(word(14295));
    // Both charts must exist before the report is touched. A failure throws here and leaves last
    // month's report in place.
    if (!writeReportPage("generateHTMLLicensingReport", pie, "RevenuesPie.html",
                         {pieValues, pieColours, pieLabels, ""}) ||
        !writeReportPage("generateHTMLLicensingReport", bars, "SingleHBarChart.html",
                         {barLabels, caption, barValues, caption, reports::chartHeight(listed)}))
        throw reports::PageNotWritten("a licensing chart page could not be written");
    // The first header cell stands on a line of its own.
    const std::string header = reports::headerCells(
        {reportWord(131), reportWord(337), reportWord(124), reportWord(14367), reportWord(14340), reportWord(1291)},
        true);
    reports::keepOlderCopy(reportFolder, "licensingRevenuesReport", n - 1);
    writeReportPage("generateHTMLLicensingReport", "licensingRevenuesReport.html", "baseReports.html",
                    {reportHeaderLinks_, formatText(escapeHtmlText(word(14341)), month, year), header, header, rows,
                     urlEncodePath("licensingRevenuesReport-" + std::to_string(n - 1) + ".html"),
                     reportWord(previousMonthWord), totals, reports::chartFrames({pie, bars}), "", ""});
}

// Writes two families of line chart pages, one for recent months and one for past years, and then
// the page that frames the first page of each. Vehicles are picked and ordered first, their values
// filled into fixed slots next, and the pages cut last.
void GameData::generateHTMLVehicleSalesCharts() {
    if (reportPageEnabled_[33] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true), start = getStartingYear();
    // Here t stamps the current month itself, one more than the n used in the revenue, licensing
    // and dividend reports.
    const int t = year * 12 + month;
    auto js = [&](int id) { return escapeScriptString(word(id)); };
    // A vehicle's line from the data set template; it starts shown while the vehicle is in
    // production.
    auto dataSet = [&](int carId, const std::string& values) {
        // A vehicle that is not found keeps status 0, so its line starts hidden.
        int status = 0;
        // This runs on the shared statement_, so dataSet may be called only when the caller's own
        // query has been read out and freed. The loops below therefore work from collected id
        // lists.
        statement_->Prepare("SELECT Status FROM CarInfo WHERE Car_ID = ?;");
        statement_->BindInt(1, carId);
        if (statement_->FetchRow()) status = statement_->GetColumnInt(0);
        statement_->FreeQuery();
        auto set = filledReportPage("generateHTMLVehicleSalesCharts", "AllTimeAndLastMonthsSales.html", "LineGraphDataSet",
                                    {escapeScriptString(getCarNameFromID(carId, true)), values, "false",
                                     status == 1 ? "hidden: false" : "hidden: true"});
        return (set ? *set : std::string()) + ", ";
    };
    // One page of a family, with its Next and Previous links (a full page links on, a final
    // one back; the family's first page links back to nothing).
    auto writePage = [&](const std::string& prefix, int number, int first, bool full, const std::string& labels,
                         const std::string& sets, int xWord, int titleWord) {
        auto link = [&](int to, int word) {
            return "<a href=\"" + prefix + std::to_string(to) + ".html\">" + reportWord(word) + "</a>";
        };
        // A full page 2 in a family that starts at 1 gets the link to page 3, a line break, then
        // the link to page 1. A final page that is also the first gets no links at all.
        std::string links;
        if (full) links = link(number + 1, 14346);
        if (full && number > first) links += "<br>";
        if (number > first) links += link(number - 1, 14347) + "<br>";
        if (!writeReportPage("generateHTMLVehicleSalesCharts", prefix + std::to_string(number) + ".html",
                             "GenericLineChart.html", {labels, sets, js(xWord), js(10914), js(titleWord), "", links}))
            throw reports::PageNotWritten("a vehicle sales chart page could not be written");
    };

    // The last thirteen months: the breakdown rows stamped t - 12 to t hold the months
    // t - 13 to t - 1. Labels are followed by ",".
    std::string labels;
    // A multiple of 12 belongs to December of the year before: 23400 is labelled "12/1949" and
    // 23401 is labelled "1/1950".
    for (int k = t - 13; k <= t - 1; ++k)
        labels += "\"" + (k % 12 == 0 ? "12/" + std::to_string(k / 12 - 1) : std::to_string(k % 12) + "/" + std::to_string(k / 12)) +
                  "\",";
    std::vector<int> order;
    // Only vehicles with a row stamped t get a line, best sellers first. One whose rows end
    // earlier is left out, even if it sold during the window.
    statement_->Prepare("SELECT CarID FROM MonthlyAutoBreakdown WHERE Year * 12 + Month = ? AND CompanyID = 0 "
                        "ORDER BY Sales DESC;");
    statement_->BindInt(1, t);
    // Each month in its own slot: a month without a row is a 0 in its place (padding only in
    // front would chart a vehicle with a gap against the wrong months).
    std::map<int, std::vector<std::int64_t>> values;
    std::map<int, int> firstMonth;  // the first slot with a row, so the zeros before it read "0,"
    while (statement_->FetchRow()) {
        const int id = statement_->GetColumnInt(0);
        // emplace succeeds only for an id not seen before, so a vehicle with several rows this
        // month enters order once and keeps its best rank.
        if (values.emplace(id, std::vector<std::int64_t>(13, 0)).second) order.push_back(id);
    }
    statement_->FreeQuery();
    statement_->Prepare("SELECT CarID, Sales, Year * 12 + Month FROM MonthlyAutoBreakdown WHERE Year * 12 + Month >= ? "
                        "AND Year * 12 + Month <= ? AND CompanyID = 0;");
    statement_->BindInt(1, t - 12);
    statement_->BindInt(2, t);
    while (statement_->FetchRow()) {
        auto it = values.find(statement_->GetColumnInt(0));
        if (it == values.end()) continue;
        // Stamp t - 12 goes to slot 0 and t to slot 12. The slot is not checked against the
        // vector's size; the two bounds of the query are what keep it within 0 to 12.
        const int slot = statement_->GetColumnInt(2) - (t - 12);
        // Rows of the same vehicle and month add up instead of replacing one another.
        it->second[slot] += statement_->GetColumnInt64(1);
        auto f = firstMonth.find(it->first);
        // The query sets no order, so the earliest slot has to be found by comparison and not
        // taken from the first row read.
        if (f == firstMonth.end() || slot < f->second) firstMonth[it->first] = slot;
    }
    statement_->FreeQuery();
    std::string sets;
    int count = 0, page = 1;
    for (int id : order) {
        std::string texts;
        // For a vehicle first seen in slot 10 with 5, 0 and 7 units, ten times "0," is followed by
        // "5 , 0 , 7 , ". That makes thirteen values, one for each month label.
        for (int slot = 0; slot < 13; ++slot)
            texts += slot < firstMonth[id] ? std::string("0,") : std::to_string(values[id][slot]) + " , ";
        sets += dataSet(id, texts);
        if (++count == 17) {
            writePage("LastTwelveMonthsVehcileSales-", page, 1, true, labels, sets, 12668, 14273);
            sets.clear();
            count = 0;
            ++page;
        }
    }
    // With no vehicle to show, the test on page 1 still writes an empty first page, because the
    // framing page below refers to that file by name.
    if (count > 0 || page == 1) writePage("LastTwelveMonthsVehcileSales-", page, 1, false, labels, sets, 12668, 14273);

    // Every past year, in January after the first: page 0 holds 17 lines, every later page 16,
    // and a final page (empty when the last line filled a page) closes the family.
    if (month == 1 && year != start) {
        std::string years;
        // There is one label per completed year: a start in 1900 and a current year of 1903 give
        // 1900, 1901 and 1902. The vectors below have the same length, year - start.
        for (int y = start; y < year; ++y) years += "\"" + std::to_string(y) + "\",";
        std::vector<int> byTotal;
        statement_->Prepare("SELECT CarID FROM YearlyAutoBreakdown WHERE CompanyID = 0 GROUP BY CarID "
                            "ORDER BY TOTAL(Sales) DESC;");
        while (statement_->FetchRow()) byTotal.push_back(statement_->GetColumnInt(0));
        statement_->FreeQuery();
        std::map<int, std::vector<std::string>> perYear;
        // Each vehicle starts with "0" for every year, so a year without a row keeps its place on
        // the axis.
        for (int id : byTotal) perYear[id].assign(static_cast<std::size_t>(year - start), "0");
        // The year limits are needed for more than selection: they keep Year - start inside the
        // vectors filled above.
        statement_->Prepare("SELECT CarID, Sales, Year FROM YearlyAutoBreakdown WHERE CompanyID = 0 AND Year >= ? "
                            "AND Year < ?;");
        statement_->BindInt(1, start);
        statement_->BindInt(2, year);
        while (statement_->FetchRow()) {
            auto it = perYear.find(statement_->GetColumnInt(0));
            // The text is assigned, so a further row for the same vehicle and year replaces the
            // earlier one.
            if (it != perYear.end()) it->second[statement_->GetColumnInt(2) - start] = std::to_string(statement_->GetColumnInt64(1));
        }
        statement_->FreeQuery();
        std::string yearSets;
        int counter = 0, yearPage = 0;
        for (int id : byTotal) {
            std::string texts;
            for (const std::string& v : perYear[id]) texts += v + " ,";
            yearSets += dataSet(id, texts);
            // The test comes before the increment. The first page is written when its 17th line
            // finds counter at 16; counter then goes from 0 to 1, so each later page is complete
            // after 16 lines.
            if (counter == 16) {
                writePage("AllTimeVehcileSales-", yearPage, 0, true, years, yearSets, 1906, 14272);
                yearSets.clear();
                counter = 0;
                ++yearPage;
            }
            ++counter;
        }
        // After a page fills up counter stands at 1, so this also writes the page its Next link
        // leads to: 17 vehicles give a full page 0 and an empty page 1. Without any vehicles an
        // empty page 0 is written for the frame below.
        if (counter > 0 || byTotal.empty())
            writePage("AllTimeVehcileSales-", yearPage, 0, false, years, yearSets, 1906, 14272);
    }
    reports::keepOlderCopy(reportFolder, "AllTimeAndLastMonthsSales", t - 1);
    // The framing page names page 0 of the yearly family in every month, although that family is
    // written only in January. In other months it relies on the file left from before.
    writeReportPage("generateHTMLVehicleSalesCharts", "AllTimeAndLastMonthsSales.html", "JustChartsPage.html",
                    {reportHeaderLinks_,
                     reports::chartFrames({"LastTwelveMonthsVehcileSales-1.html"}) + "<br><br>" +
                         reports::chartFrames({"AllTimeVehcileSales-0.html"}),
                     "", ""});
}

// Lists the shares held by company 0 with one row and one bar per holding, both filled in the same
// loop so that they keep the same order.
void GameData::generateHTMLDividendReport() {
    if (reportPageEnabled_[8] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    const int n = year * 12 + month - 1;
    std::string rows, barValues;
    std::vector<std::string> labels;
    // The left join keeps a holding whose company has no row in CompanyList. IFNULL then gives it
    // an empty name and a dividend of 0 per share.
    statement_->Prepare("SELECT IFNULL(cl.COMPANY_NAME, ''), so.Shares, CAST(so.DividendIncome AS INTEGER), "
                        "IFNULL(cl.DIVIDEND_AMOUNT, 0) FROM StockOwnership so LEFT JOIN CompanyList cl "
                        "ON cl.ID = so.CompanyShares WHERE so.CompanyID = 0;");
    while (statement_->FetchRow()) {
        const std::string name = statement_->GetColumnString(0);
        const std::int64_t income = statement_->GetColumnInt64(2);
        // The dividend per share is formatted with three decimals, since reportMoney takes whole
        // amounts and would lose a value such as 0.125.
        rows += reports::bodyRow({escapeHtmlText(name), reports::formatCount(statement_->GetColumnInt64(1)),
                                  escapeHtmlText(formatMoney(word(114), fmt::format("{:.3f}", statement_->GetColumnDouble(3)))),
                                  reportMoney(income)});
        // One label is added for each value, so the label count also gives the number of bars for
        // the chart's height.
        labels.push_back(name);
        barValues += std::to_string(income) + ", ";  // this chart's values are followed by ", "
    }
    statement_->FreeQuery();
    const std::string chart = "DivdendRevenuesHbar_chart-" + std::to_string(n) + ".html";
    const std::string caption = escapeScriptString(word(14293));
    // The chart name carries the month's stamp, so the older copy of the report goes on framing
    // its own chart.
    if (!writeReportPage("generateHTMLDividendReport", chart, "SingleHBarChart.html",
                         {reports::chartLabels(labels), caption, barValues, caption, reports::chartHeight(labels.size())}))
        throw reports::PageNotWritten("the dividend chart page could not be written");
    const std::string header =
        reports::headerCells({reportWord(1319), reportWord(14309), reportWord(14308), reportWord(1291)}, true);
    reports::keepOlderCopy(reportFolder, "dividendRevenuesReport", n - 1);
    writeReportPage("generateHTMLDividendReport", "dividendRevenuesReport.html", "baseReports.html",
                    {reportHeaderLinks_, formatText(escapeHtmlText(word(14311)), month, year), header, header, rows,
                     urlEncodePath("dividendRevenuesReport-" + std::to_string(n - 1) + ".html"),
                     reportWord(previousMonthWord), "", reports::chartFrames({chart}) + "\n<br><br>\n", "", ""});
}

// Runs each family through runReportWriter and leaves as soon as one returns false. The January
// families are tested together with the month, so in other months they are skipped without
// counting as a failure.
void GameData::generateHTMLSpecialCharts() {
    const int t = getCurrentYear(true) * 12 + getCurrentTurn(true);
    const char* const operation = "generateHTMLSpecialCharts";
    // One operation: after a database error the later families keep last month's pages.
    // The all-time and yearly charts change in January.
    if (getCurrentTurn(true) == 1 &&
        !runReportWriter(operation, "AllTimeSalesChart", getCurrentYear(true) - 1,
                         &GameData::generateHTMLAllTimeMarketShareChart))
        return;
    // The || keeps the order and the dependence: the money charts are tried only after the market
    // share charts have succeeded.
    if (!runReportWriter(operation, "RecentWorldMarketShare", t - 1, &GameData::generateHTMLMarketShareCharts) ||
        !runReportWriter(operation, "MonthlyRevenueExpenser", t - 1, &GameData::generateHTMLMoneyCharts))
        return;
    // The yearly profit and net worth pages keep no older copies: after any failure the files
    // they had already written stay, and no error page takes their place.
    if (getCurrentTurn(true) == 1 &&
        !runReportWriter(operation, "", t - 1, &GameData::generateHTMLYearlyProfitChart))
        return;
    // The net worth comes last and depends on the vehicle charts having succeeded. Its own result
    // is not tested, because nothing follows it.
    if (runReportWriter(operation, "AllTimeAndLastMonthsSales", t - 1, &GameData::generateHTMLVehicleSalesCharts))
        runReportWriter(operation, "", t - 1, &GameData::generateHTMLNetWorthChart);
}

namespace {

// The revenue and the expense lines of the money charts, from the data set template: each
// followed by a blank, joined by " , ".
std::string revenueExpenseSets(GameData& gd, const std::string& revenues, const std::string& expenses) {
    // Fills one line of the chart with its label, values and background colour. If the template
    // cannot be filled, only the blank remains.
    auto set = [&](int label, const std::string& values, const char* colour) {
        auto text = gd.filledReportPage("generateHTMLSpecialCharts", "MonthlyRevenueExpenser.html", "LineGraphDataSet",
                                        {escapeScriptString(gd.word(label)), values, "true",
                                         std::string("backgroundColor: \"") + colour + "\""});
        return (text ? *text : std::string()) + " ";
    };
    // Green stands for the revenues and red for the expenses. The monthly and the yearly chart
    // both take their lines from here, so a change shows in both.
    return set(1291, revenues, "rgba(0,200,0,0.5)") + " , " + set(14300, expenses, "rgba(200,0,0,0.5)");
}

}  // namespace

// Reads the player's monthly rows into parallel lists and shows them twice, as bars for revenues,
// expenses, taxes and profits and as two filled lines for revenues and expenses.
void GameData::generateHTMLMoneyCharts() {
    if (reportPageEnabled_[31] == 0) return;
    const int t = getCurrentYear(true) * 12 + getCurrentTurn(true);
    // Thirteen months of breakdown rows; a row stamped month m holds the month before it,
    // and the rows of months 1, 4, 7 and 10 carry the quarter's taxes.
    std::vector<std::string> labels;
    // These four vectors and labels gain one entry per row, so the same index means the same month
    // in all of them.
    std::vector<std::int64_t> revenues, expenses, taxes, profits;
    statement_->Prepare("SELECT Income + Interest_Income, Expenses, Month - 1, Year, Taxes_Paid FROM "
                        "MonthlyFiscalsBreakdown WHERE Year * 12 + Month >= ? AND CompanyID = 0;");
    statement_->BindInt(1, t - 12);
    while (statement_->FetchRow()) {
        // The query has already taken one off the month. A row stamped month 1 of 1950 gives
        // played 0 and the label "12/1949", and one stamped month 4 gives "3/1950".
        const int played = statement_->GetColumnInt(2), year = statement_->GetColumnInt(3);
        labels.push_back(played == 0 ? "12/" + std::to_string(year - 1)
                                     : std::to_string(played) + "/" + std::to_string(year));
        const std::int64_t in = statement_->GetColumnInt64(0), out = statement_->GetColumnInt64(1);
        // played is 0, 3, 6 or 9 for the rows that carry taxes. Other rows count as 0, whatever
        // their Taxes_Paid column holds.
        const std::int64_t tax = played % 3 == 0 ? statement_->GetColumnInt64(4) : 0;
        revenues.push_back(in);
        expenses.push_back(out);
        taxes.push_back(tax);
        // Income of 1,000, expenses of 700 and taxes of 50 give a profit of 250; a month with a
        // loss gives a negative value.
        profits.push_back(in - out - tax);
    }
    statement_->FreeQuery();
    auto js = [&](int id) { return escapeScriptString(word(id)); };
    // The stamp in the name is that of the current month, so a new month writes new chart files
    // and last month's copy of the framing page keeps its own.
    const std::string bars = "MonthlyRevenuesExpensesAndProfits-" + std::to_string(t) + ".html";
    const std::string lines = "MonthlyRevenuesFillLinesChart-" + std::to_string(t) + ".html";
    // The month labels followed by ","; every value by " , ".
    std::string monthLabels;
    for (const std::string& l : labels) monthLabels += "\"" + l + "\",";
    const std::string sets = revenueExpenseSets(*this, moneyList(revenues), moneyList(expenses));
    // The bar template takes four pairs of series name and value list, in the order revenues,
    // expenses, taxes, profits. A name and its list must stay next to each other.
    if (!writeReportPage("generateHTMLMoneyCharts", bars, "MonthsRevenueExpenseProfits2.html",
                         {monthLabels, js(1291), moneyList(revenues), js(14300), moneyList(expenses), js(1898),
                          moneyList(taxes), js(12992), moneyList(profits), js(14191)}) ||
        !writeReportPage("generateHTMLMoneyCharts", lines, "RevenuesExpenseLineChartWithFill.html",
                         {monthLabels, sets, js(12668), js(14277), js(14276), ""}))
        throw reports::PageNotWritten("a monthly money chart page could not be written");
    // The older copy is named for t - 1, the same name the link passed below is built from. The
    // two have to change together.
    reports::keepOlderCopy(reportFolder, "MonthlyRevenueExpenser", t - 1);
    writeReportPage("generateHTMLMoneyCharts", "MonthlyRevenueExpenser.html", "JustChartsPage.html",
                    {reportHeaderLinks_,
                     reports::chartFrames({bars}) + "<br><br>" + reports::chartFrames({lines}),
                     urlEncodePath("MonthlyRevenueExpenser-" + std::to_string(t - 1) + ".html"),
                     reportWord(previousCopyWord)});
}

// Charts every year stored for the player, without taxes and without a limit on the years. The
// file names carry no date, so each run replaces the chart before.
void GameData::generateHTMLYearlyProfitChart() {
    if (reportPageEnabled_[32] == 0) return;
    std::vector<std::string> labels;
    std::vector<std::int64_t> income, expenses;
    statement_->Prepare("SELECT Income, Expenses, Year FROM YearlyFiscalsBreakdown WHERE CompanyID = 0;");
    while (statement_->FetchRow()) {
        income.push_back(statement_->GetColumnInt64(0));
        expenses.push_back(statement_->GetColumnInt64(1));
        labels.push_back(std::to_string(statement_->GetColumnInt(2)));
    }
    statement_->FreeQuery();
    auto js = [&](int id) { return escapeScriptString(word(id)); };
    const std::string sets = revenueExpenseSets(*this, moneyList(income), moneyList(expenses));
    if (!writeReportPage("generateHTMLYearlyProfitChart", "YearlyRevenuesFillLinesChart.html",
                         "RevenuesExpenseLineChartWithFill.html",
                         {reports::chartLabels(labels), sets, js(12668), js(14277), js(14275), ""}))
        throw reports::PageNotWritten("the yearly profit chart page could not be written");
    // Written only once the chart has succeeded, since a failure above throws before this line.
    writeReportPage("generateHTMLYearlyProfitChart", "AllYearProfitsChart.html", "JustChartsPage.html",
                    {reportHeaderLinks_, reports::chartFrames({"YearlyRevenuesFillLinesChart.html"}), "", ""});
}

// Adds up the player's cash, factories, branches, vehicles in reserve, shares and debts, one query
// each. The list of parts supplies the bars and its sum the heading, so a new part needs only one
// more call of part.
void GameData::generateHTMLNetWorthChart() {
    if (reportPageEnabled_[34] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    // In month 1 of 1950 this gives month 12 of 1949. The share prices below are looked up under
    // that pair.
    const int playedMonth = month == 1 ? 12 : month - 1, playedYear = month == 1 ? year - 1 : year;
    std::vector<std::string> labels;
    std::vector<std::int64_t> values;
    // Appends a value and its label together, and only if the query returned a row, so the lists
    // stay aligned. The TOTAL queries give a row even when nothing matches; the two plain
    // CompanyList queries may give none. With bindMonth the SQL must hold two placeholders, the
    // year before the month.
    auto part = [&](int label, const std::string& sql, bool bindMonth) {
        statement_->Prepare(sql);
        if (bindMonth) {
            statement_->BindInt(1, playedYear);
            statement_->BindInt(2, playedMonth);
        }
        if (statement_->FetchRow()) {
            values.push_back(reports::wholeAmount(statement_->GetColumnDouble(0)));
            labels.push_back(word(label));
        }
        statement_->FreeQuery();
    };
    part(16999, "SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0;", false);
    // Factories with turns left until they are finished do not count towards the worth yet.
    part(99, "SELECT TOTAL(Built_Cost) FROM FactoryInfo WHERE Company_ID = 0 AND Finish_Turns <= 0;", false);
    part(100, "SELECT TOTAL(Construction_Cost) FROM BranchInfo WHERE Company_ID = 0;", false);
    part(12404, "SELECT TOTAL(Unit_Cost * Reserve) FROM CarManufactor WHERE Company_ID = 0;", false);
    // Holdings at the share prices the month end stored for the month just played.
    part(16994, "SELECT TOTAL(so.Shares * sh.SharePrice) FROM StockOwnership so LEFT JOIN StockHistory sh "
                "ON sh.CompanyID = so.CompanyShares AND sh.Year = ? AND sh.Turn = ? WHERE so.CompanyID = 0;",
         true);
    // The debts are negated, so the plain sum below subtracts them: 500 in cash, 300 in property
    // and 200 owed give 600.
    part(14450, "SELECT -1 * (LOC_BALANCE + BONDAMOUNT + LOANS) FROM CompanyList WHERE ID = 0;", false);
    std::int64_t worth = 0;
    for (std::int64_t v : values) worth += v;
    const std::string heading = formatText(escapeHtmlText(word(10998)), month, year, reports::formatCount(worth));
    // Here the framing page comes before its chart. A chart that fails afterwards raises the
    // exception when this page has already been written.
    writeReportPage("generateHTMLNetWorthChart", "MyNetWorth.html", "JustChartsPage.html",
                    {reportHeaderLinks_, "<h2>" + heading + "</h2>" + reports::chartFrames({"NetworthChart.html"}), "",
                     ""});
    std::string valueList;  // each value followed by ", "
    for (std::int64_t v : values) valueList += std::to_string(v) + ", ";
    if (!writeReportPage("generateHTMLNetWorthChart", "NetworthChart.html", "SingleHBarChart.html",
                         {reports::chartLabels(labels), escapeScriptString(word(10997)), valueList,
                          escapeScriptString(word(10996)), ""}))
        throw reports::PageNotWritten("the net worth chart page could not be written");
}

// Goes once over the recent breakdown rows and sums them for both pies at the same time, then
// writes one pie for the month and one for the year to date. Each pie shows the active companies
// among its top sellers and puts the rest into one last slice.
void GameData::generateHTMLMarketShareCharts() {
    if (reportPageEnabled_[30] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    const int t = year * 12 + month;
    // Serves both as the source of the slice names and as the test for which companies get a slice
    // of their own.
    std::map<int, std::string> active;
    statement_->Prepare("SELECT ID, COMPANY_NAME FROM CompanyList WHERE ACTIVE = 1;");
    while (statement_->FetchRow()) active[statement_->GetColumnInt(0)] = statement_->GetColumnString(1);
    statement_->FreeQuery();

    // One pie: the twenty best-selling rivals and the player, the rest as others. The
    // breakdown rows stamped t hold the month just played. Both pies' sums come from one
    // pass over the table's rows in its own order, the order SQL sums each of them in (the
    // rivals by the company index, whose rows of a company follow the table's order).
    struct PieSums {
        double total = 0, player = 0;
        // Counts the player's rows apart from the sales, so that a player with rows but no units
        // gets a slice of 0, and one without rows gets none.
        std::int64_t playerRows = 0;
        std::map<int, double> rivals;
    };
    PieSums sums[2];  // the month's, the year's
    // One flag serves both pies: a single company id that is not a plain integer, in either
    // period, sends both to SQL for their groups.
    bool plainCompanies = true;
    for (const RecentBreakdownRow& row : recentBreakdownRows(year, month)) {
        if (!row.thisMonth && !row.thisYear) continue;
        if (!row.companyPlain) plainCompanies = false;
        const bool company = !row.companyNull, sold = !row.salesNull;
        const double sales = row.sales;
        // A row of the month just played may also belong to the year, so it is tested against each
        // pie separately and can count in both.
        for (int pie = 0; pie < 2; ++pie) {
            if (!(pie == 0 ? row.thisMonth : row.thisYear)) continue;
            PieSums& p = sums[pie];
            // Rows without a company still count in the total. They belong to no listed company,
            // so their sales end up in the slice of the others.
            if (sold) p.total += sales;
            if (!company) continue;
            const int id = row.company;
            if (id == 0) {
                ++p.playerRows;
                if (sold) p.player += sales;
            } else if (sold) {
                p.rivals[id] += sales;
            } else {
                // A rival whose sales are all NULL still gets an entry with 0, as it would from
                // GROUP BY with TOTAL. Sales already summed are left alone.
                p.rivals.try_emplace(id, 0.0);
            }
        }
    }
    // Builds and writes one of the two pies. The text in `when` and the value in `stamp` are
    // chosen by the same flag, since the placeholder stands for a year in one case and for a month
    // stamp in the other.
    auto pie = [&](bool yearToDate, const std::string& file) {
        const std::string when = yearToDate ? "Year = ?" : "Year * 12 + Month = ?";
        const int stamp = yearToDate ? year : t;
        const PieSums& p = sums[yearToDate ? 1 : 0];
        double total = p.total;
        std::vector<std::pair<int, double>> rows;
        if (plainCompanies) {
            rows.assign(p.rivals.begin(), p.rivals.end());
            // The map supplies the rivals by rising id and the stable sort keeps that order among
            // equals, which agrees with the ORDER BY of the SQL branch.
            std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
            if (rows.size() > 20) rows.resize(20);
            // The player is added after the cut, so the player's slice appears whatever the rank
            // and the list can hold 21 companies.
            if (p.playerRows > 0) rows.push_back({0, p.player});
        } else {
            // Company ids that are not plain integers group as SQL groups them.
            statement_->Prepare("SELECT CompanyID, TOTAL(Sales) AS sold FROM MonthlyAutoBreakdown WHERE " + when +
                                " AND CompanyID != 0 GROUP BY CompanyID ORDER BY sold DESC, CompanyID LIMIT 20;");
            statement_->BindInt(1, stamp);
            while (statement_->FetchRow()) rows.push_back({statement_->GetColumnInt(0), statement_->GetColumnDouble(1)});
            statement_->FreeQuery();
            // TOTAL gives a row even when none matches, so COUNT is needed to see whether the
            // player has any rows at all.
            statement_->Prepare("SELECT TOTAL(Sales), COUNT(*) FROM MonthlyAutoBreakdown WHERE " + when +
                                " AND CompanyID = 0;");
            statement_->BindInt(1, stamp);
            if (statement_->FetchRow() && statement_->GetColumnInt(1) > 0) rows.push_back({0, statement_->GetColumnDouble(0)});
            statement_->FreeQuery();
        }
        // The pie's lists: shares followed by " , ", names by ", ", colours "randomColor(0.5) ,".
        std::string values, labels, colours;
        double covered = 0;
        for (const auto& [company, sold] : rows) {
            auto it = active.find(company);
            if (it == active.end()) continue;  // an inactive company counts among the others
            // Without sales in the period the values stay empty while names and colours are still
            // listed. The test also prevents a lone separator, because percent returns an empty
            // text for a total of 0.
            if (total != 0) values += percent(sold, total) + " , ";
            labels += "\"" + escapeScriptString(it->second) + "\", ";
            colours += "randomColor(0.5) ,";
            // Only companies with a slice of their own are counted, so a skipped inactive company
            // stays in the remainder.
            covered += sold;
        }
        // With 1,000 units sold and 850 covered by the slices above, the others get "15.0". Each
        // share is rounded by itself, so the printed shares need not add up to exactly 100.
        if (total != 0)
            values += fmt::format("{:.1f}", static_cast<float>(total - covered) / static_cast<float>(total) * 100.0f) + " , ";
        labels += "\"" + escapeScriptString(word(othersWord)) + "\", ";
        colours += "randomColor(0.5) ,";
        return writeReportPage("generateHTMLSpecialCharts", file, "RevenuesPie.html", {values, colours, labels, ""});
    };
    const std::string monthPie = "MonthlyMarketSharePie_chart-" + std::to_string(t) + ".html";
    const std::string yearPie = "MonthlyMarketShareYTDPie_chart-" + std::to_string(t) + ".html";
    // Both pies must be written before the framing page is touched. If the month's pie fails, the
    // one for the year is not attempted.
    if (!pie(false, monthPie) || !pie(true, yearPie))
        throw reports::PageNotWritten("a market share chart page could not be written");
    const std::string body = "<center><h2>" + reportWord(14271) + "</h2></center><br>" + reports::chartFrames({monthPie}) +
                             "<br><br><center><h2>" + reportWord(14270) + "</h2></center><br>" +
                             reports::chartFrames({yearPie});
    // Taken before the page of the same name is written again; its two pies have stamped names, so
    // the copy does not lose them to this month's files.
    reports::keepOlderCopy(reportFolder, "RecentWorldMarketShare", t - 1);
    writeReportPage("generateHTMLSpecialCharts", "RecentWorldMarketShare.html", "JustChartsPage.html",
                    {reportHeaderLinks_, body, urlEncodePath("RecentWorldMarketShare-" + std::to_string(t - 1) + ".html"),
                     reportWord(previousCopyWord)});
}
