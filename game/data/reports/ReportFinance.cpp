// The finance screen's pages, written on demand just before the screen shows them: the
// player's bonds as a bubble chart, and the stock report of one listed company (its share
// price chart, key figures, facilities, branches, vehicles of the month and yearly chart).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"

namespace {

const char* writer = "generateFinanceCharts";
const int moneyWord = 114;
const int bondTitleWord = 13912, bondYearWord = 13910, bondAmountWord = 13909;
const int priceChartTitleWord = 13896, earningsWord = 13895, sharePriceWord = 13894, chartMonthWord = 2246,
          perShareWord = 13893;
const int reportTitleWord = 13882, factoriesWord = 99, branchesWord = 100, modelsWord = 2405;
const int yearlyMonthWord = 12668, yearlyAmountWord = 14277, yearlyTitleWord = 14275, revenuesWord = 1291,
          expensesWord = 14300;

// A single-precision quotient in the general notation; empty when it divides by zero.
std::string ratio(double dividend, double divisor) {
    if (divisor == 0) return {};
    const float q = static_cast<float>(dividend) / static_cast<float>(divisor);
    return std::isfinite(q) ? fmt::format("{:g}", q) : std::string();
}

// (now / before - 1) in percent, worked in the sums' own precision; a change from a loss to a
// profit counts as growth.
template <typename T>
std::string growth(T now, T before) {
    if (before == 0) return {};
    T change = (now / before - 1) * 100;
    if (before < 0 && now > 0) change = -change;
    return fmt::format("{:.2f}%", change);
}

// A chart figure as the database gives its text; one that is not finite is charted as 0, which
// the chart's script still reads.
std::string chartFigure(db::Query& q, int column) {
    return std::isfinite(q.real(column)) ? q.text(column) : std::string("0");
}

std::string keyFigureRow(const std::string (&cells)[8]) {
    std::string row = "<tr>";
    for (int pair = 0; pair < 4; ++pair) {
        if (pair > 0) row += "<td>&emsp;&emsp;&emsp;</td>";
        row += "<td><b>" + cells[2 * pair] + "</b>&ensp;</td><td>" + cells[2 * pair + 1] + "</td><td></td>";
    }
    return row + "</tr>";
}

}  // namespace

void GameData::generateFinanceCharts(int kind, int companyId) {
    try {
        if (kind == 1)
            writeBondChart();
        else if (kind == 2)
            writeStockReport(companyId);
    } catch (const db::SQLiteException& e) {
        logDatabaseError(std::string(writer) + " ", e, false);  // "\nException Occured generateFinanceCharts \n"
    } catch (const reports::PageNotWritten&) {
        // already logged; the screen shows the page written last time
    }
}

void GameData::writeBondChart() {
    auto js = [&](int id) { return escapeScriptString(word(id)); };
    // One point per bond of the player: the year it is repaid, the amount in millions and
    // the coupon in percent.
    std::string points;
    for (db::Query q = query("SELECT BONDS, MATURITY, COUPONRATE FROM Bonds WHERE CompID = 0;");
         q.next();)
        points += fmt::format("{{\nx: {0},\ny: {1:g},\nr: {2:g}\n }},\n", q.int64(1), q.int64(0) / 1000000.0,
                              q.real(2) * 100);
    if (!writeReportPage(writer, "bondBubbleChartsData.html", "bubbleChart.html",
                         {js(bondTitleWord), points, js(bondYearWord), js(bondAmountWord),
                          std::to_string(getCurrentYear(true))}))
        throw reports::PageNotWritten("the bond chart could not be written");
    writeReportPage(writer, "bondBubbleCharts.html", "JustChartsPage.html",
                    {reportHeaderLinks_,
                     "<h2>" + reportWord(bondTitleWord) + "</h2>" + reports::chartFrames({"bondBubbleChartsData.html"}),
                     "", ""});
}

void GameData::writeStockReport(int c) {
    const int year = getCurrentYear(true), month = getCurrentTurn(true);
    const int t = year * 12 + month;
    const int playedMonth = month == 1 ? 12 : month - 1, playedYear = month == 1 ? year - 1 : year;
    auto js = [&](int id) { return escapeScriptString(word(id)); };
    auto moneyText = [&](const std::string& amount) { return escapeHtmlText(formatText(word(moneyWord), amount)); };
    auto count = [](std::int64_t v) { return reports::formatCount(v); };

    // The share price and earnings of the last thirteen months; earnings are booked in the
    // last month of each quarter.
    std::string labels, earnings, prices;
    float earningsSum = 0;
    std::int64_t revenueSum = 0, costSum = 0;
    for (db::Query q = query("SELECT SharePrice, Turn, Year, Eps, Turn + Year * 12, Revenues, Revenues - Profits "
                             "FROM StockHistory WHERE CompanyID = ? AND Turn + Year * 12 >= ?;",
                             {c, t - 12});
         q.next();) {
        labels += "'" + std::to_string(q.integer(1)) + "/" + std::to_string(q.integer(2)) + "',";
        prices += chartFigure(q, 0) + ", ";
        if (q.int64(4) % 3 == 0) {
            earnings += chartFigure(q, 3) + ", ";
            earningsSum += static_cast<float>(q.real(3));
        } else {
            earnings += "0, ";
        }
        revenueSum += q.int64(5);
        costSum += q.int64(6);
    }
    if (!writeReportPage(writer, "stockPriceChart.html", "StockPriceChart.html",
                         {labels, earnings, prices, js(priceChartTitleWord), js(earningsWord), js(sharePriceWord),
                          js(chartMonthWord), js(perShareWord)}))
        throw reports::PageNotWritten("the share price chart could not be written");

    // Key figures of the month just played.
    std::string price, pe, eps, shares, marketValue, priceToSales, priceToBook, change, margin, dividend;
    double p = 0;
    std::int64_t n = 0, book = 0;
    for (db::Query q = query("SELECT printf('%.2f', SharePrice), printf('%.2f', Eps), TotalShares, Revenues, Profits, "
                             "printf('%.2f', PERatio), printf('%.2f', Divdend), StockEval, "
                             "printf('%.2f', (Change - 1) * 100) FROM StockHistory "
                             "WHERE CompanyID = ? AND Turn + Year * 12 = ?;",
                             {c, t - 1});
         q.next();) {
        // The price as the page shows it, to the cent.
        p = std::strtod(q.text(0).c_str(), nullptr);
        price = moneyText(q.text(0));
        pe = q.text(5);
        eps = q.text(1);
        n = q.int64(2);
        shares = count(n);
        marketValue = reportMoney(static_cast<std::int64_t>(static_cast<float>(n) * static_cast<float>(p)));
        if (n != 0 && revenueSum != 0) priceToSales = fmt::format("{:.2f}", p / (double(revenueSum) / double(n)));
        book = q.int64(7);
        if (n != 0 && book != 0) priceToBook = fmt::format("{:.2f}", p / (double(book) / double(n)));
        change = q.text(8) + "%";
        const std::int64_t revenues = q.int64(3), costs = q.int64(3) - q.int64(4);
        if (costs != 0) margin = fmt::format("{:.2f}%", (double(revenues) / double(costs) - 1) * 100);
        dividend = q.text(6);
    }
    // Growth against the same twelve months four years back.
    float oldEarnings = 0;
    std::int64_t oldRevenue = 0;
    for (db::Query q = query("SELECT Eps, Revenues, Turn FROM StockHistory WHERE CompanyID = ? AND "
                             "Turn + Year * 12 >= ? AND Turn + Year * 12 < ?;",
                             {c, t - 60, t - 48});
         q.next();) {
        if (q.integer(2) % 3 == 0) oldEarnings += static_cast<float>(q.real(0));
        oldRevenue += q.int64(1);
    }
    const std::string earningsGrowth = growth<float>(earningsSum, oldEarnings);
    const std::string revenueGrowth = growth<double>(double(revenueSum), double(oldRevenue));
    std::string high = moneyText("0.00"), low = moneyText("0.00");
    for (db::Query q = query("SELECT printf('%.2f', MAX(SharePrice)), printf('%.2f', MIN(SharePrice)) FROM StockHistory "
                             "WHERE CompanyID = ? AND Turn + Year * 12 >= ?;",
                             {c, t - 12});
         q.next();) {
        high = moneyText(q.text(0));
        low = moneyText(q.text(1));
    }
    // The month's vehicle income (all income but the named other kinds) over its
    // manufacturing costs, rounded by the database. Without manufacturing costs there is no
    // margin: the division's NULL would print as 0.00.
    std::int64_t debts = 0, bonds = 0, cash = 0;
    std::string manufacturingMargin;
    for (db::Query q = query("SELECT LOC_BALANCE + LOANS + BONDAMOUNT, BONDAMOUNT, printf('%.2f', (((INCOME_TURN - "
                             "(INCOME_INTEREST + INCOME_SOLDASS + INCOME_CHASSIS + INCOME_ENGINE + INCOME_GEARBOX + "
                             "INCOME_DESIGN + INCOME_STOCKSALES + INCOME_MILCONTRACTS + INCOME_CIVCONTRACTS + "
                             "INCOME_MERCHANDISE + INCOME_RACING + INCOME_DIVIDENDS)) / (1.0 * COST_TURN_MANFACTORING + "
                             "COST_MANU_EMPLOYEE)) - 1) * 100), FUNDS_ONHAND, COST_TURN_MANFACTORING + COST_MANU_EMPLOYEE "
                             "FROM CompanyList WHERE ID = ?;",
                             {c});
         q.next();) {
        debts = q.int64(0);
        bonds = q.int64(1);
        if (q.int64(4) != 0) manufacturingMargin = q.text(2) + "%";
        cash = q.int64(3);
    }
    auto w = [&](int id) { return reportWord(id); };
    std::string keyFigures;
    for (const auto& cells : std::vector<std::array<std::string, 8>>{
             {w(13891), w(13890), w(13883), pe, w(13895) + ":", eps, w(13867), shares},
             {w(13889), marketValue, w(13881), priceToSales, w(13875), earningsGrowth, w(13864), high},
             {w(13888), reportMoney(revenueSum), w(13880), priceToBook, w(13874), revenueGrowth, w(13863), low},
             {w(13887), reportMoney(costSum), w(13879), reportMoney(book), w(13872), ratio(double(revenueSum), double(book)),
              w(13866), price},
             {w(13886), ratio(double(book), double(n)), w(13878), ratio(double(debts), double(book)), w(13870),
              manufacturingMargin, w(13865), change},
             {w(13885), ratio(double(cash), double(n)), w(13877), ratio(double(bonds), double(book)), w(13869), margin,
              w(14308) + ":", dividend}}) {
        std::string row[8];
        std::copy(cells.begin(), cells.end(), row);
        keyFigures += keyFigureRow(row);
    }

    // The company's factories, branches and vehicles of the month.
    const std::map<int, std::string> cities = reportCityLabels();
    // Ids up to the number of cities name a city or nothing; an id past them shows "-".
    const int lastCityId = static_cast<int>(cities.size());
    auto city = [&](int id) {
        auto it = cities.find(id);
        if (it != cities.end()) return escapeHtmlText(it->second);
        return id >= 0 && id <= lastCityId ? std::string() : std::string("-");
    };
    std::string factoryRows;
    for (db::Query q = query("SELECT City_ID, BuildYear, MaxCarsInProduction, CarsInProduction, OverallVAL, Value "
                             "FROM FactoryInfo WHERE Company_ID = ?;",
                             {c});
         q.next();) {
        const std::int64_t capacity = q.int64(2);
        // Multiplied before dividing: 29 of 100 is 29 %, where 0.29 x 100 falls a hair below 29.
        const std::string used =
            std::to_string(capacity > 0 ? static_cast<std::int64_t>(q.int64(3) * 100.0 / capacity) : 0) + "%";
        factoryRows += reports::bodyRow({city(q.integer(0)), std::to_string(q.integer(1)),
                                         std::to_string(capacity) + "&emsp;(" + used + ")",
                                         std::to_string(reports::wholeAmount(q.real(4))), reportMoney(q.int64(5))});
    }
    std::string branchRows;
    for (db::Query q = query("SELECT City_ID, Current_Dealer FROM BranchInfo WHERE Company_ID = ?;", {c});
         q.next();) {
        const int id = q.integer(0);
        std::int64_t units = 0, revenue = 0, budget = 0;
        for (db::Query s = query("SELECT TOTAL(Sold_This_Month), TOTAL(Sold_This_Month * SellPrice) FROM CarDistro "
                                 "WHERE Company_ID = ? AND City_ID = ?;",
                                 {c, id});
             s.next();)
            units = reports::wholeAmount(s.real(0)), revenue = reports::wholeAmount(s.real(1));
        // A company keeps one marketing row per city.
        for (db::Query m = query("SELECT NewspaperBudget + BillboardsBudget + MagsBudget + SportsBudget + EventsBudget + "
                                 "RadioBudget + TVBudget + InternetBudget + MiscBudget FROM Marketing "
                                 "WHERE CompanyID = ? AND City = ?;",
                                 {c, id});
             m.next();)
            budget = m.int64(0);
        branchRows += reports::bodyRow({city(id), count(units), reportMoney(revenue), count(q.int64(1)),
                                        reportMoney(budget)});
    }
    std::string modelRows;
    for (db::Query q = query("SELECT b.CarID, b.Sales, b.Produced, b.Inventory, b.Income, c.Car_ID, c.YearBuilt, c.Trim, "
                             "c.Name, c.CarType FROM MonthlyAutoBreakdown b LEFT JOIN CarInfo c ON c.Car_ID = b.CarID "
                             "WHERE b.CompanyID = ? AND b.Year * 12 + b.Month = ?;",
                             {c, t});
         q.next();) {
        const bool known = !q.isNull(5);
        // A breakdown row whose design is gone reads as the page has always named it.
        const std::string name = known ? escapeHtmlText(q.text(6) + " " + q.text(7) + " " + q.text(8))
                                       : std::string("Something Broke");
        modelRows += reports::bodyRow({name, known ? escapeHtmlText(q.text(9)) : std::string("Yup, it's Broke"),
                                       count(q.int64(1)),
                                       count(q.int64(2)), count(q.int64(3)), reportMoney(q.int64(4))});
    }
    const std::string title = formatText(reportWord(reportTitleWord), escapeHtmlText(getCompanyNameByID(c)), playedMonth,
                                         playedYear);
    if (!writeReportPage(writer, "stockReport.html", "stockReports.html",
                         {title, keyFigures, reports::headerCells({w(2169), w(859), w(13871), w(647), w(10997)}),
                          factoryRows, reports::headerCells({w(2169), w(1343), w(1291), w(127), w(2380)}), branchRows,
                          reports::headerCells({w(337), w(131), w(1289), w(448), w(12404), w(1166)}), modelRows,
                          w(factoriesWord), w(branchesWord), w(modelsWord)}))
        throw reports::PageNotWritten("the stock report could not be written");

    // The company's income and expenses by year.
    std::vector<std::string> years;
    std::vector<std::int64_t> income, expenses;
    for (db::Query q = query("SELECT Income, Expenses, Year FROM YearlyFiscalsBreakdown WHERE CompanyID = ?;",
                             {c});
         q.next();) {
        income.push_back(q.int64(0));
        expenses.push_back(q.int64(1));
        years.push_back(std::to_string(q.integer(2)));
    }
    // The money chart's two lines from the data set template (as the month-end money charts),
    // each amount followed by " , ".
    auto series = [](const std::vector<std::int64_t>& values) {
        std::string out;
        for (std::int64_t v : values) out += std::to_string(v) + " , ";
        return out;
    };
    auto set = [&](int label, const std::string& values, const char* colour) {
        auto text = filledReportPage(writer, "stockYearlyProfitsExpenses.html", "LineGraphDataSet",
                                     {escapeScriptString(word(label)), values, "true",
                                      std::string("backgroundColor: \"") + colour + "\""});
        return (text ? *text : std::string()) + " ";
    };
    const std::string sets = set(revenuesWord, series(income), "rgba(0,200,0,0.5)") + " , " +
                             set(expensesWord, series(expenses), "rgba(200,0,0,0.5)");
    writeReportPage(writer, "stockYearlyProfitsExpenses.html", "RevenuesExpenseLineChartWithFill.html",
                    {reports::chartLabels(years), sets, js(yearlyMonthWord), js(yearlyAmountWord), js(yearlyTitleWord), ""});
}
