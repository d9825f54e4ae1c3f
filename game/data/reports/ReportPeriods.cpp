// The quarterly and annual pages: the company's last quarter or year against the same
// period a year before, in millions, with the vehicles of the period.
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"

namespace {

// Each figure is held in single precision, in millions; differences are taken in it too.
struct Figures {
    float income = 0, sales = 0, administration = 0, labour = 0, marketing = 0, racing = 0, expenses = 0, taxes = 0;
};

std::string millions(double v) { return fmt::format("{:.3f}", v); }

// The change in per cent. The small term keeps an earlier figure of zero from dividing by
// zero; the profit row adds it before taking the size, the others after.
std::string change(float current, float earlier, bool termInside = false) {
    const double divisor = termInside ? std::fabs(double(earlier) + 0.00001) : std::fabs(double(earlier)) + 0.00001;
    return fmt::format("{:.3f}", (double(current) / divisor - 1.0) * 100.0);
}

}  // namespace

void GameData::generateHTMLQuarterReport() {
    if (reportPageEnabled_[20] != 0) writePeriodReport(false);
}

void GameData::generateHTMLannualReport() {
    if (reportPageEnabled_[21] != 0) writePeriodReport(true);
}

void GameData::writePeriodReport(bool annual) {
    const int m = getCurrentTurn(true), y = getCurrentYear(true);
    const int t = y * 12 + m;
    // The breakdown rows of the month entered hold the month just played, so the last
    // quarter is the rows stamped after t - 3, the year before's those of t - 14 to t - 12;
    // an annual page covers the rows stamped in that year.
    const std::string current = annual ? "Year = ?1" : "Year * 12 + Month > ?1";
    const int currentFrom = annual ? y - 1 : t - 3;
    auto period = [&](const std::string& when, int from, std::optional<int> to) {
        Figures f;
        statement_->Prepare("SELECT TOTAL(Income), TOTAL(CostOfSales), TOTAL(CostAdministration), TOTAL(CostOfLabor), "
                            "TOTAL(CostOfMarketing), TOTAL(CostOfRacing), TOTAL(Expenses), TOTAL(Taxes_Paid / 3) FROM "
                            "MonthlyFiscalsBreakdown WHERE CompanyID = 0 AND " + when + ";");
        statement_->BindInt(1, from);
        if (to) statement_->BindInt(2, *to);
        if (statement_->FetchRow()) {
            float* out[8] = {&f.income, &f.sales, &f.administration, &f.labour, &f.marketing, &f.racing, &f.expenses, &f.taxes};
            for (int i = 0; i < 8; ++i) *out[i] = static_cast<float>(statement_->GetColumnDouble(i)) / 1000000.0f;
        }
        statement_->FreeQuery();
        if (f.taxes < 0) f.taxes = 0;
        return f;
    };
    const Figures now = period(current, currentFrom, std::nullopt);
    const Figures before = annual ? period("Year = ?1", y - 2, std::nullopt)
                                  : period("Year * 12 + Month > ?1 AND Year * 12 + Month <= ?2", t - 15, t - 12);
    const std::string nowLabel = annual ? std::to_string(y - 1) : std::to_string(m) + "/" + std::to_string(y);
    const std::string beforeLabel = annual ? std::to_string(y - 2) : std::to_string(m) + "/" + std::to_string(y - 1);
    // A summary row from its template (empty when the template is missing); the built-in row
    // when the template is broken.
    const std::string& rowTemplate = reportTemplate("QuarterlySummaryTableRows.html");
    auto rowOf = [&](const std::vector<std::string>& cells) {
        if (auto filled = reports::fillTemplate(rowTemplate, cells)) return *filled;
        std::string out = "<tr>";
        for (const std::string& c : cells) out += "<td>" + c + "</td>";
        return out + "</tr>\n";
    };
    auto figureRow = [&](const std::string& label, float a, float b, bool termInside = false) {
        return rowOf({label, millions(a), millions(b), millions(a - b), change(a, b, termInside)});
    };
    const std::string gap = "&nbsp;";
    std::string summary = rowOf({gap, nowLabel, beforeLabel, reportWord(1317) + " $", reportWord(1317) + " %"});
    summary += rowOf({reportWord(1291) + ":", gap, gap, gap, gap});
    summary += figureRow(reportWord(1289) + ":", now.income, before.income);
    summary += rowOf({reportWord(1889), gap, gap, gap, gap});
    summary += figureRow(reportWord(1890), now.sales, before.sales);
    summary += figureRow(reportWord(1891), now.administration, before.administration);
    summary += figureRow(reportWord(1892), now.labour, before.labour);
    summary += figureRow(reportWord(1893), now.marketing, before.marketing);
    summary += figureRow(reportWord(1894), now.racing, before.racing);
    summary += figureRow(reportWord(1897), now.expenses, before.expenses);
    summary += figureRow(reportWord(1896), now.income - now.expenses, before.income - before.expenses, true);
    summary += figureRow(reportWord(1898), now.taxes, before.taxes);
    summary += figureRow(reportWord(1899), now.income - now.expenses - now.taxes,
                         before.income - before.expenses - before.taxes);

    std::map<int, std::string> names;
    statement_->Prepare("SELECT Car_ID, YearBuilt, Trim, Name FROM CarInfo WHERE Company_ID = 0;");
    while (statement_->FetchRow())
        names[statement_->GetColumnInt(0)] = statement_->GetColumnString(1) + " " + statement_->GetColumnString(2) + " " +
                                             statement_->GetColumnString(3);
    statement_->FreeQuery();
    std::string rows;
    statement_->Prepare("SELECT CarID, TOTAL(Produced), TOTAL(Sales), TOTAL(Income), TOTAL(Inventory) FROM "
                        "MonthlyAutoBreakdown WHERE CompanyID = 0 AND " + current + " GROUP BY CarID ORDER BY CarID;");
    statement_->BindInt(1, currentFrom);
    while (statement_->FetchRow()) {
        auto it = names.find(statement_->GetColumnInt(0));
        if (it == names.end()) continue;  // no longer one of the player's vehicles
        std::vector<std::string> cells = {escapeHtmlText(it->second)};
        for (int c = 1; c <= 4; ++c)
            cells.push_back(reports::formatCount(reports::wholeAmount(statement_->GetColumnDouble(c))));
        rows += reports::bodyRow(cells);
    }
    statement_->FreeQuery();
    // The model's cell ends its own line, the figures' cells follow on the next.
    const std::string header = reports::headerCells(
        {reportWord(117), reportWord(1902), reportWord(719), reportWord(1166), reportWord(12404)}, true);
    const std::string title = annual ? formatText(escapeHtmlText(word(1905)), y - 1, y - 2)
                                     : formatText(escapeHtmlText(word(1881)), m, y, m, y - 1);
    const std::string page = annual ? "annualReport" : "quarterlyReport";
    const int older = annual ? y - 1 : t - 3;
    reports::keepOlderCopy(reportFolder, page, older);
    writeReportPage(annual ? "generateHTMLannualReport" : "generateHTMLQuarterReport", page + ".html",
                    "quarterlyReports.html",
                    {reportHeaderLinks_, reportWord(1882), title, summary, header, header, rows,
                     urlEncodePath(page + "-" + std::to_string(older) + ".html"), reportWord(14484)});
}
