// The expense pages beside the expenses overview: racing, marketing, factories and
// branches, each with its chart pages. Each page is built whole before the earlier page
// becomes its numbered copy, so a failing query leaves last month's page in place.
#include <algorithm>
#include <cstdint>
#include <map>

#include "base/Log.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"

namespace {

// Four page writers take the same path: return if the page is switched off, query through the
// shared statement_, gather table rows and chart lists side by side, write the chart files, keep
// the earlier page as a numbered copy and write the new page under its fixed name. A chart that
// fails throws PageNotWritten before the copy is made. Texts are looked up by word id, such as the
// constants here; raw words are escaped for HTML or for script, depending on where they go.
const int previousMonthWord = 14484, cityWord = 126, salesWord = 1289, profitWord = 2167, revenueWord = 1291,
          costsWord = 14300, importTaxWord = 14467, staffCostWord = 167, employeesWord = 120, labourWord = 14395,
          buildingWord = 14283, wearWord = 2815, wearTextWord = 14740, costPerVehicleWord = 14393,
          totalCostWord = 2684, transportWord = 2694, producedWord = 448, inventoryWord = 12404,
          upkeepWord = 14394, productionCostWord = 12588;

std::string frame(const std::vector<std::string>& files) { return reports::chartFrames(files); }

// Wear of a branch in percent from its resources against their maxima; 100 without maxima.
int branchWear(double current, double maximum) {
    // Guards the division below for a branch whose maxima add up to zero.
    if (maximum == 0.0) return 100;
    // Resources of 300 against maxima of 400 give 100 - 75 = 25. The cast drops the fraction.
    return static_cast<int>(100.0 - current / maximum * 100.0);
}

}  // namespace

void GameData::generateHTMLRacingExpenseReport() {
    if (reportPageEnabled_[12] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    const int n = year * 12 + month - 1;
    const int k = n - 1;  // the expense pages are numbered one below the month they show
    // The month before the current one as 1 to 12, so January gives 12. It is compared with a
    // budget's start and end months, which are plain months and not running numbers.
    const int played = month == 1 ? 12 : month - 1;
    auto money = [&](std::int64_t v) { return reportMoney(v); };

    std::string rows;
    std::vector<std::string> labels;
    std::vector<std::int64_t> income, funding, profit, wins;
    // The funding is spread over DeathMonth - StartMonth months, and the CASE avoids dividing by
    // zero when both are equal. Funding of 1200 from month 3 to 9 gives 200 a month. The left
    // joins keep budgets that have no vehicle, engine or history row, with empty names and zero
    // wins.
    statement_->Prepare(
        "SELECT CASE WHEN rb.DeathMonth = rb.StartMonth THEN 0 ELSE rb.Funding / (rb.DeathMonth - rb.StartMonth) END, "
        "rb.CarID, rb.EngineID, rb.Income, rb.StartMonth, rb.DeathMonth - 1, "
        "IFNULL(ei.yearbuilt || ' ' || ei.Name, ''), IFNULL(ci.YearBuilt || ' ' || ci.Trim || ' ' || ci.Name, ''), "
        "IFNULL(rh.PlayerWins, 0), IFNULL(r.Name, '') FROM RacingBudget rb "
        "LEFT JOIN EngineInfo ei ON ei.Engine_ID = rb.EngineID LEFT JOIN CarInfo ci ON ci.Car_ID = rb.CarID "
        "LEFT JOIN RacingHistory rh ON rh.Series = rb.Series AND rh.CompID = 0 AND rh.Year * 12 + rh.Turn = ? "
        "LEFT JOIN Racing r ON r.IndexID = rb.Series WHERE rb.CompID = 0;");
    // The history is matched on Year * 12 + Turn, so n stands for the month before the current
    // one. In January 1950 n is 23400, which is also 1949 * 12 + 12, the December before.
    statement_->BindInt(1, n);
    while (statement_->FetchRow()) {
        const std::int64_t monthly = statement_->GetColumnInt64(0), paid = statement_->GetColumnInt64(3);
        // An engine id wins over a car id; a budget with neither shows word 1766.
        std::string with = statement_->GetColumnInt(2) != 0   ? statement_->GetColumnString(6)
                           : statement_->GetColumnInt(1) != 0 ? statement_->GetColumnString(7)
                                                              : word(1766);
        // Both ends count, because column 5 is already DeathMonth - 1. A budget with start 3 and
        // death 9 is active when played is 3 to 8.
        const bool active = played >= statement_->GetColumnInt(4) && played <= statement_->GetColumnInt(5);
        const std::string series = statement_->GetColumnString(9);
        const std::int64_t won = statement_->GetColumnInt64(8);
        // An inactive budget still shows its monthly funding and its income, but its profit is 0
        // because no funding is charged against it.
        rows += reports::bodyRow({escapeHtmlText(series), escapeHtmlText(with), reportWord(active ? 12398 : 13827),
                                  money(monthly), money(paid), money(active ? paid - monthly : 0),
                                  reports::formatCount(won)},
                                 3);
        // The five lists grow together, one entry a budget, since the charts match them by
        // position. The series name goes in without HTML escaping, as it is meant for a script and
        // not for a table cell.
        labels.push_back(series);
        income.push_back(paid);
        funding.push_back(active ? monthly : 0);
        profit.push_back(active ? paid - monthly : 0);
        wins.push_back(won);
    }
    statement_->FreeQuery();

    auto js = [&](int id) { return escapeScriptString(word(id)); };
    // Both charts have one bar group a budget and so share this height.
    const std::string height = reports::chartHeight(labels.size());
    const std::string moneyChart = "RacingExpense_chart-" + std::to_string(k) + ".html";
    const std::string winsChart = "RacingWins_chart-" + std::to_string(k) + ".html";
    if (!writeReportPage("generateHTMLRacingExpenseReport", moneyChart, "ModelSales.html",
                         {reports::chartLabels(labels), js(revenueWord), reports::chartValues(income), js(costsWord),
                          reports::chartValues(funding), js(profitWord), reports::chartValues(profit), js(14289),
                          height}) ||
        !writeReportPage("generateHTMLRacingExpenseReport", winsChart, "SingleHBarChart.html",
                         {reports::chartLabels(labels), js(2193), reports::chartValues(wins), js(14287), height}))
        throw reports::PageNotWritten("a racing chart page could not be written");
    // The series cell stands on a line of its own.
    const std::string header = reports::headerCells(
        {reportWord(2389), reportWord(14427), reportWord(13829), reportWord(14431), reportWord(1166),
         reportWord(profitWord), reportWord(2193)},
        true);
    // The text is escaped before the numbers are put in, so only the wording passes through the
    // escaping.
    const std::string title = formatText(escapeHtmlText(word(14425)), month, year);
    // Copies are numbered one below k: in March 1950 n is 23402, the charts carry 23401 and the
    // earlier page is kept as 23400. The link below must use the same number.
    reports::keepOlderCopy(reportFolder, "racingExpenseReport", k - 1);
    writeReportPage("generateHTMLRacingExpenseReport", "racingExpenseReport.html", "baseReports.html",
                    {reportHeaderLinks_, title, header, header, rows,
                     urlEncodePath("racingExpenseReport-" + std::to_string(k - 1) + ".html"),
                     reportWord(previousMonthWord), "", frame({moneyChart, winsChart}), "", ""});
}

void GameData::generateHTMLMarketingExpenseReport() {
    if (reportPageEnabled_[13] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    const int n = year * 12 + month - 1;
    const int k = n - 1;  // the expense pages are numbered one below the month they show
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    const std::map<int, std::string> cityLabels = reportCityLabels();

    // Columns: budget total, the nine media, staff cost. The sports column is headed by its
    // own word: the id the page once used names the race car type.
    const int mediaWords[9] = {14417, 2438, 2439, 14404, 2441, 2442, 2443, 2444, 14355};
    // The nine media in the order of mediaWords, then the staff cost. Entry i belongs to totals[i
    // + 1] and to entry i of both colon tables, so a new medium has to be added to all of them and
    // to the query.
    const int pieWords[10] = {14417, 2438, 2439, 14404, 2441, 2442, 2443, 2444, 14355, staffCostWord};
    // Which labels carry a colon, in the pie and in the summary.
    const bool pieColon[10] = {true, true, true, false, false, true, true, true, true, true};
    const bool summaryColon[10] = {true, true, true, false, true, true, true, true, true, true};
    // Slot 0 sums the budget totals, slots 1 to 9 the media and slot 10 the staff cost.
    std::int64_t totals[11] = {};
    std::string rows;
    std::vector<std::string> barLabels;
    std::vector<std::int64_t> barValues;
    // Column 1 is the sum of the nine budgets without the staff cost; columns 2 to 10 repeat them
    // one by one in the order of the headings, and column 11 is the staff cost.
    statement_->Prepare(
        "SELECT City, NewspaperBudget + BillboardsBudget + MagsBudget + SportsBudget + EventsBudget + RadioBudget + "
        "TVBudget + InternetBudget + MiscBudget, NewspaperBudget, BillboardsBudget, MagsBudget, SportsBudget, "
        "EventsBudget, RadioBudget, TVBudget, InternetBudget, MiscBudget, Wages * Employees FROM Marketing "
        "WHERE CompanyID = 0;");
    while (statement_->FetchRow()) {
        const int city = statement_->GetColumnInt(0);
        auto label = cityLabels.find(city);
        // A city id the city list does not hold has an empty label, as ids without a city row do.
        const std::string name = label == cityLabels.end() ? std::string() : label->second;
        std::vector<std::string> cells = {reports::cityLink(city, escapeHtmlText(name))};
        // Column c feeds totals[c - 1], as column 0 holds the city.
        for (int c = 1; c <= 11; ++c) {
            std::int64_t v = statement_->GetColumnInt64(c);
            totals[c - 1] += v;
            cells.push_back(money(v));
        }
        rows += reports::bodyRow(cells);
        barLabels.push_back(name);
        // Charts the budget total alone, so a bar is shorter than the city's full spending by its
        // staff cost.
        barValues.push_back(statement_->GetColumnInt64(1));
    }
    statement_->FreeQuery();

    // City, budget total, nine media and staff cost make twelve headings, the same number as the
    // cells of a row.
    std::vector<std::string> headerTexts = {reportWord(cityWord), reportWord(2160)};
    for (int w : mediaWords) headerTexts.push_back(reportWord(w));
    headerTexts.push_back(reportWord(staffCostWord));
    // The city cell stands on a line of its own.
    const std::string header = reports::headerCells(headerTexts, true);
    // The pie's lists are joined by ", " and end in one space; its labels are still made safe
    // for the script (a word with a quote would end the chart's script).
    std::string pieValues, pieColours, pieLabels;
    std::vector<std::string> pairs;
    // One pass fills the pie lists and the summary pairs from the same totals. It starts at
    // totals[1], because slot 0 is a sum of the media and would count them twice in the pie.
    for (int i = 0; i < 10; ++i) {
        const std::string sep = i == 0 ? "" : ", ";
        pieValues += sep + std::to_string(totals[i + 1]);
        pieColours += std::string(i == 0 ? " " : " , ") + "randomColor(0.5)";
        pieLabels += sep + "\"" + escapeScriptString(word(pieWords[i]) + (pieColon[i] ? ":" : "")) + "\"";
        pairs.push_back(reportWord(pieWords[i]) + (summaryColon[i] ? ":" : ""));
        pairs.push_back(money(totals[i + 1]));
    }
    pieValues += " ";
    pieColours += " ";
    pieLabels += " ";
    // Three label and value pairs a row, the staff cost's row closed by two empty pairs; the
    // grand total of the budgets below them, bold.
    pairs.insert(pairs.end(), 4, std::string());
    std::string summary = "<table class=\"summary\">";
    // Ten pairs give 20 texts and the four empty ones make 24, so the loop fills four rows of six.
    // The bound i + 6 keeps the end iterator inside the vector.
    for (std::size_t i = 0; i + 6 <= pairs.size(); i += 6) {
        auto row = filledReportPage("generateHTMLMarketingExpenseReport", "marketingExpenseReport.html",
                                    "expenseSummaryTableRows.html",
                                    std::vector<std::string>(pairs.begin() + i, pairs.begin() + i + 6));
        if (row) summary += *row;
    }
    summary += reports::summaryRow({"<b>" + reportWord(1324) + "</b>", "<b>" + money(totals[0]) + "</b>"}) +
               "</table>\n";

    const std::string pieChart = "MarketingExpensePie_chart-" + std::to_string(k) + ".html";
    const std::string barChart = "MarketingExpenseHbar_chart-" + std::to_string(k) + ".html";
    const std::string barTitle = escapeScriptString(word(2380));
    std::string barLabelList;  // each city between quotes, followed by " , "
    // The labels end in a quote, a blank and a comma, while the values come from chartValues; both
    // keep the order in which the cities were read.
    for (const std::string& l : barLabels) barLabelList += "\"" + escapeScriptString(l) + "\" , ";
    if (!writeReportPage("generateHTMLMarketingExpenseReport", pieChart, "RevenuesPie.html",
                         {pieValues, pieColours, pieLabels, ""}) ||
        !writeReportPage("generateHTMLMarketingExpenseReport", barChart, "SingleHBarChart.html",
                         {barLabelList, barTitle, reports::chartValues(barValues), barTitle,
                          reports::chartHeight(barLabels.size())}))
        throw reports::PageNotWritten("a marketing chart page could not be written");
    const std::string title = formatText(escapeHtmlText(word(14412)), month, year);
    reports::keepOlderCopy(reportFolder, "marketingExpenseReport", k - 1);
    writeReportPage("generateHTMLMarketingExpenseReport", "marketingExpenseReport.html", "baseReports.html",
                    {reportHeaderLinks_, title, header, header, rows,
                     urlEncodePath("marketingExpenseReport-" + std::to_string(k - 1) + ".html"),
                     reportWord(previousMonthWord), summary, frame({pieChart, barChart}), "", ""});
}

void GameData::generateHTMLFactoryExpenseReport() {
    if (reportPageEnabled_[10] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    const int n = year * 12 + month - 1;
    const int k = n - 1;  // the expense pages are numbered one below the month they show
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    auto count = [](std::int64_t v) { return reports::formatCount(v); };
    const std::map<int, std::string> cityLabels = reportCityLabels();

    // Company-wide utilisation of finished vehicle factories and speed of the lines, in
    // percent, capped at 100 for the summary.
    int utilisation = 100, speed = 100;
    // Without any capacity the division gives NULL, which IFNULL turns into 0. With 300 vehicles
    // in production of 400 possible the result is 75.
    statement_->Prepare("SELECT IFNULL(TOTAL(CarsInProduction) / TOTAL(1.0 * MaxCarsInProduction), 0) * 100, "
                        "TOTAL(CarsInProduction), TOTAL(MaxCarsInProduction) "
                        "FROM FactoryInfo WHERE Company_ID = 0 AND MunitionsProduction = 0 AND Finish_Turns <= 0;");
    if (statement_->FetchRow()) {
        utilisation = std::min(100, static_cast<int>(statement_->GetColumnDouble(0)));
        logMessage("CarsInProduction: " + std::to_string(reports::wholeAmount(statement_->GetColumnDouble(1))));
        logMessage("MaxCarsInProduction: " + std::to_string(reports::wholeAmount(statement_->GetColumnDouble(2))));
    }
    statement_->FreeQuery();
    // Speed is stored as a fraction, so an average of 0.8 becomes 80. A company without lines has
    // no average and gets 0.
    statement_->Prepare("SELECT IFNULL(AVG(Speed), 0) * 100, AVG(Speed) FROM CarManufactor WHERE Company_ID = 0;");
    if (statement_->FetchRow()) {
        speed = std::min(100, static_cast<int>(statement_->GetColumnDouble(0)));
        logMessage("Speed: " + std::to_string(static_cast<int>(statement_->GetColumnDouble(1))));
    }
    statement_->FreeQuery();
    // Combines both percentages: utilisation 75 and speed 80 give 0.75 * 80 = 60.
    const int productionIndex = static_cast<int>(utilisation / 100.0 * speed);
    std::string storage = "0";  // without a company row
    // Starts from the company's own figure and grows by the cost of munitions factories in the
    // city loop, so the summary that prints it has to be built after that loop.
    std::int64_t linesCost = 0;
    statement_->Prepare("SELECT COST_STORAGE, COST_MANUFACTURING_LINES_FOR_REPORTS FROM CompanyList WHERE ID = 0;");
    if (statement_->FetchRow()) {
        storage = money(statement_->GetColumnInt64(0));
        linesCost = statement_->GetColumnInt64(1);
    }
    statement_->FreeQuery();
    std::int64_t built = 0, stock = 0, labour = 0;
    statement_->Prepare("SELECT TOTAL(Produced), TOTAL(Inventory), TOTAL(Cost_Labor) FROM "
                        "HistoricalReportPlayerProduction WHERE Turn = ?;");
    // The production history uses the running month number n, not the page number k.
    statement_->BindInt(1, n);
    if (statement_->FetchRow()) {
        built = reports::wholeAmount(statement_->GetColumnDouble(0));
        stock = reports::wholeAmount(statement_->GetColumnDouble(1));
        labour = reports::wholeAmount(statement_->GetColumnDouble(2));
    }
    statement_->FreeQuery();
    // Average line speed per city in percent, read beforehand because statement_ is busy with the
    // factory query during the loop that needs it.
    std::map<int, int> citySpeed;
    statement_->Prepare("SELECT City_ID, IFNULL(AVG(Speed), 0) * 100 FROM CarManufactor WHERE Company_ID = 0 "
                        "GROUP BY City_ID;");
    while (statement_->FetchRow())
        citySpeed[statement_->GetColumnInt(0)] = static_cast<int>(statement_->GetColumnDouble(1));
    statement_->FreeQuery();

    // Escaped once here and filled in again for each city and for the summary.
    const std::string ratio = escapeHtmlText(word(14466));
    std::string rows;
    std::vector<std::string> labels;
    std::vector<std::int64_t> chartBuilt, chartStock;
    std::int64_t productionCost = 0;
    // The running cost has a fixed tenth, a part that follows the load, and 2% for each different
    // component. The 2.0 on both sides of the load keeps an empty factory from dividing by zero. A
    // monthly cost of 1000 with 8 of 18 vehicles and 2 components gives 900 * 10 / 20 + 100 + 40 =
    // 590. The left join keeps factories without history this month.
    statement_->Prepare(
        // The history rows are summed per city; the factory's own figures are one row's
        // value, not multiplied by the vehicles the city built.
        "SELECT fi.City_ID, TOTAL(h.Produced), TOTAL(h.Inventory), TOTAL(h.Employees), TOTAL(h.Cost_Labor), "
        "TOTAL(h.Produced * h.UnitCost), IFNULL(fi.EquipWearVAL, 0), "
        "IFNULL(fi.CarsInProduction * 1.0 / (fi.MaxCarsInProduction * 1.0) * 100.0, 0), "
        "IFNULL((fi.Monthly_Cost - fi.Monthly_Cost * 0.1) * IFNULL((fi.CarsInProduction + 2.0) / "
        "(fi.MaxCarsInProduction + 2.0), 0) + fi.Monthly_Cost * 0.1 + fi.DifferentComponentsUsed * "
        "(fi.Monthly_Cost * 0.02), 0), IFNULL(fi.MunitionsProduction, 0), IFNULL(fi.Monthly_Cost, 0), "
        "IFNULL(fi.Finish_Turns, 0) FROM FactoryInfo fi LEFT JOIN HistoricalReportPlayerProduction h "
        "ON h.CityID = fi.City_ID AND h.Turn = ? WHERE fi.Company_ID = 0 GROUP BY fi.City_ID ORDER BY fi.City_ID;");
    statement_->BindInt(1, n);
    // Reads from whatever row statement_ stands on, so it is valid only between a FetchRow that
    // succeeded and the next one.
    auto at = [&](int c) { return reports::wholeAmount(statement_->GetColumnDouble(c)); };
    while (statement_->FetchRow()) {
        const int city = statement_->GetColumnInt(0);
        auto label = cityLabels.find(city);
        // A city id the city list does not hold has an empty label, as ids without a city row do.
        const std::string name = label == cityLabels.end() ? std::string() : label->second;
        // A factory with turns left until it is finished is shown in italics behind three
        // asterisks.
        std::string cell = statement_->GetColumnDouble(11) > 0
                               ? reports::cityLink(city, "<i>***" + escapeHtmlText(name) + "</i>")
                               : reports::cityLink(city, escapeHtmlText(name));
        const int cityUtilisation = static_cast<int>(statement_->GetColumnDouble(7));
        auto s = citySpeed.find(city);
        // A city without manufacturing lines gets index 0. Utilisation 50 at speed 80 gives 0.5 *
        // 80 = 40.
        const int cityIndex = s == citySpeed.end() ? 0 : static_cast<int>(cityUtilisation / 100.0 * s->second);
        std::int64_t upkeep = at(8);
        // The whole monthly cost comes on top of the running cost of column 8, and also goes into
        // the company's line cost for the summary.
        if (statement_->GetColumnInt(9) == 1) {  // a munitions factory: its whole cost
            upkeep += at(10);
            linesCost += at(10);
        }
        // Upkeep and labour shared among the vehicles built, in whole numbers: (5000 + 1000) / 4 =
        // 1500. With nothing built the undivided sum is shown.
        const std::int64_t perVehicle = at(1) != 0 ? (upkeep + at(4)) / at(1) : upkeep + at(4);
        // The stored value is what remains of the equipment, so 0.75 shows as 25 percent wear and
        // a missing value, read as 0, shows as 100.
        const int wear = static_cast<int>((1.0 - statement_->GetColumnDouble(6)) * 100.0);
        // The wear and utilisation texts stand left, the figures right.
        rows += reports::bodyRow({cell, count(at(1)), count(at(2)), formatText(escapeHtmlText(word(wearTextWord)), wear),
                                  formatText(ratio, cityUtilisation, cityIndex), count(at(3)), money(at(4)),
                                  money(upkeep), money(perVehicle), money(at(5))},
                                 std::vector<std::size_t>{0, 3, 4});
        productionCost += at(5);
        // Filled on each pass of the loop, so the three lists have equal length and one index
        // reads them together below.
        labels.push_back(name);
        chartBuilt.push_back(at(1));
        chartStock.push_back(at(2));
    }
    statement_->FreeQuery();

    auto summaryRow = [&](const std::vector<std::string>& pairs) {
        auto row = filledReportPage("generateHTMLFactoryExpenseReport", "factoryExpenseReport.html",
                                    "expenseSummaryTableRows.html", pairs);
        return row ? *row : std::string();
    };
    // Mixes company-wide queries with sums from the city loop: built, stock and labour come from
    // the history total, while linesCost and productionCost are complete only now.
    std::string summary =
        "<table class=\"summary\">" +
        summaryRow({reportWord(producedWord) + ":", count(built), reportWord(14390), count(stock),
                    reportWord(482) + ":", formatText(ratio, utilisation, productionIndex)}) +
        summaryRow({reportWord(upkeepWord) + ":", money(linesCost), reportWord(10934), storage,
                    reportWord(labourWord) + ":", money(labour)}) +
        summaryRow({reportWord(3420), money(productionCost), "&nbsp;", "&nbsp;", "&nbsp;", "&nbsp;"}) + "</table>\n";
    const std::string chart = "FactoryPI_chart-" + std::to_string(k) + ".html";
    auto js = [&](int id) { return escapeScriptString(word(id)); };
    // This chart's lists follow each entry with " , ".
    std::string chartLabels, builtValues, stockValues;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        chartLabels += "\"" + escapeScriptString(labels[i]) + "\" , ";
        builtValues += std::to_string(chartBuilt[i]) + " , ";
        stockValues += std::to_string(chartStock[i]) + " , ";
    }
    if (!writeReportPage("generateHTMLFactoryExpenseReport", chart, "ModelChartRevAndExpense.html",
                         {chartLabels, js(producedWord), builtValues, js(inventoryWord), stockValues, js(14285),
                          reports::chartHeight(labels.size())}))
        throw reports::PageNotWritten("the factory chart page could not be written");
    const std::string header = reports::headerCells(
        {reportWord(cityWord), reportWord(producedWord), reportWord(inventoryWord), reportWord(wearWord),
         reportWord(14397), reportWord(employeesWord), reportWord(labourWord), reportWord(upkeepWord),
         reportWord(costPerVehicleWord), reportWord(productionCostWord)},
        true);
    const std::string title = formatText(escapeHtmlText(word(14392)), month, year);
    reports::keepOlderCopy(reportFolder, "factoryExpenseReport", k - 1);
    writeReportPage("generateHTMLFactoryExpenseReport", "factoryExpenseReport.html", "baseReports.html",
                    {reportHeaderLinks_, title, header, header, rows,
                     urlEncodePath("factoryExpenseReport-" + std::to_string(k - 1) + ".html"),
                     reportWord(previousMonthWord), summary, frame({chart}) + "\n<br><br>\n", "4", ""});
}

void GameData::generateHTMLBranchExpenseReport() {
    if (reportPageEnabled_[11] == 0) return;
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    const int n = year * 12 + month - 1;
    const int k = n - 1;  // the expense pages are numbered one below the month they show
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    auto count = [](std::int64_t v) { return reports::formatCount(v); };
    const std::map<int, std::string> cityLabels = reportCityLabels();

    std::map<int, int> wear;  // city -> wear of the player's branch there
    // The maxima come first and the current resources second, so the call below passes column 2
    // before column 1.
    statement_->Prepare("SELECT City_ID, Max_Dealer_Resources + Max_Sales_Resources + Max_Personnal + "
                        "Max_Sales_Efficiency, Dealer_Resources + Sales_Resources + Personnal + Sales_Efficiency "
                        "FROM BranchInfo WHERE Company_ID = 0;");
    // Besides the wear, the keys serve as the list of the player's present branches; the sales
    // loop tests against them.
    while (statement_->FetchRow())
        wear[statement_->GetColumnInt(0)] = branchWear(statement_->GetColumnDouble(2), statement_->GetColumnDouble(1));
    statement_->FreeQuery();

    const std::string wearText = escapeHtmlText(word(wearTextWord));
    std::string rows;
    std::int64_t sold = 0, employees = 0, labour = 0, transport = 0, branch = 0, tax = 0;
    // Lays out one table row for both loops below. The cost per vehicle is passed in because a
    // branch without sales has nothing to divide by. The import tax cell appears only when
    // importTax is set, and the header must follow the same condition or the columns shift.
    auto row = [&](int city, std::int64_t s, std::int64_t lab, std::int64_t trans, std::int64_t cost,
                   std::int64_t imp, std::int64_t perVehicle) {
        auto label = cityLabels.find(city);
        // A city id the city list does not hold has an empty label, as ids without a city row do.
        const std::string name = label == cityLabels.end() ? std::string() : label->second;
        std::vector<std::string> cells = {reports::cityLink(city, escapeHtmlText(name)), count(s),
                                          formatText(wearText, wear[city]), money(lab), money(trans), money(cost)};
        if (importTax) cells.push_back(money(imp));
        cells.push_back(money(lab + trans + cost));
        cells.push_back(money(perVehicle));
        rows += reports::bodyRow(cells, std::vector<std::size_t>{0, 2});  // the wear text stands left
    };
    // Branches with sales rows this month; the branch-wide figures repeat on each row.
    std::vector<int> reported;
    // Amounts that belong to a single row are added up, while staff, labour and building cost are
    // the same on each row of a city and are taken once with MAX. Adding them would charge a
    // branch with three rows three times.
    statement_->Prepare("SELECT CityID, TOTAL(Sales), MAX(Employees), MAX(Cost_Labor), TOTAL(Cost_Transport), "
                        "MAX(Cost_Branch), TOTAL(Costs_ImportTax) FROM HistoricalReportPlayerSales "
                        "WHERE Turn = ? AND CityID != 0 GROUP BY CityID ORDER BY CityID;");
    statement_->BindInt(1, n);
    auto at = [&](int c) { return reports::wholeAmount(statement_->GetColumnDouble(c)); };
    while (statement_->FetchRow()) {
        const int city = statement_->GetColumnInt(0);
        // Remembers the city so that the second loop doesn't give it another row.
        reported.push_back(city);
        // Such a city gets no row and adds nothing to the totals below.
        if (!wear.count(city)) continue;  // the branch has closed since
        const std::int64_t whole = at(3) + at(4) + at(5) + at(6);
        // Fewer than one vehicle sold shows the whole cost undivided; a cost of 1000 with 4 sold
        // shows 250.
        row(city, at(1), at(3), at(4), at(5), at(6), at(1) < 1 ? whole : whole / at(1));
        sold += at(1);
        employees += at(2);
        labour += at(3);
        transport += at(4);
        branch += at(5);
        tax += at(6);
    }
    statement_->FreeQuery();
    // Branches that offered nothing this month: their current staff and building costs.
    statement_->Prepare("SELECT City_ID, Employees * Employee_Wage, Monthly_Cost FROM BranchInfo WHERE Company_ID = 0;");
    while (statement_->FetchRow()) {
        const int city = statement_->GetColumnInt(0);
        // The sales rows above already cover this branch.
        if (std::find(reported.begin(), reported.end(), city) != reported.end()) continue;
        // Column 1 is staff times wage and column 2 the monthly cost. There are no sales,
        // transport or tax, so the cost per vehicle is simply the sum of the two.
        row(city, 0, at(1), 0, at(2), 0, at(1) + at(2));
    }
    statement_->FreeQuery();

    // The city cell stands on a line of its own, and a blank comes before the building cell.
    std::vector<std::string> costTexts = {reportWord(buildingWord)};
    // Same condition as in the row lambda, and the same place between building cost and total.
    if (importTax) costTexts.push_back(reportWord(importTaxWord));
    costTexts.push_back(reportWord(totalCostWord));
    costTexts.push_back(reportWord(costPerVehicleWord));
    const std::string header = reports::headerCells({reportWord(cityWord), reportWord(salesWord), reportWord(wearWord),
                                                     reportWord(labourWord), reportWord(transportWord)},
                                                    true) +
                               " " + reports::headerCells(costTexts);
    // Cost of all reported branches including import tax, shared among the vehicles sold in the
    // summary's cost per vehicle.
    const std::int64_t whole = transport + tax + branch + labour;
    // A row whose template can't be filled is left out as empty text instead of stopping the page.
    auto summaryRow = [&](const std::vector<std::string>& pairs) {
        auto row = filledReportPage("generateHTMLBranchExpenseReport", "branchExpenseReport.html",
                                    "expenseSummaryTableRows.html", pairs);
        return row ? *row : std::string();
    };
    std::string summary =
        "<table class=\"summary\">" +
        summaryRow({reportWord(14380), count(sold), reportWord(14379), money(transport), reportWord(importTaxWord),
                    money(tax)}) +
        summaryRow({reportWord(employeesWord) + ":", count(employees), reportWord(labourWord) + ":", money(labour), "",
                    ""}) +
        summaryRow({reportWord(costPerVehicleWord) + ":", money(sold > 0 ? whole / sold : whole), reportWord(14375),
                    money(branch), "", ""}) +
        summaryRow({reportWord(totalCostWord) + ":", money(transport + branch + labour), "", "", "", ""}) +
        "</table>\n";
    const std::string pie = "BranchExpensePie_chart-" + std::to_string(k) + ".html";
    // The pie's lists as the page has always written them: labels joined by ", " (the
    // transport label keeps a space inside its quotes), still made safe for the script.
    auto js = [&](int id) { return escapeScriptString(word(id)); };
    // Labour, building, transport and tax, in the same order as pieLabels below; the two lists are
    // matched by position.
    const std::string pieValues = std::to_string(labour) + ", " + std::to_string(branch) + ", " +
                                  std::to_string(transport) + ", " + std::to_string(tax);
    const std::string pieColours = " randomColor(0.5) , randomColor(0.5) , randomColor(0.5) , randomColor(0.5)";
    const std::string pieLabels = "\"" + js(staffCostWord) + "\", \"" + js(buildingWord) + "\", \"" + js(transportWord) +
                                  " \", \"" + js(importTaxWord) + "\" ";
    if (!writeReportPage("generateHTMLBranchExpenseReport", pie, "RevenuesPie.html",
                         {pieValues, pieColours, pieLabels, ""}))
        throw reports::PageNotWritten("the branch chart page could not be written");
    const std::string title = formatText(escapeHtmlText(word(14384)), month, year);
    reports::keepOlderCopy(reportFolder, "branchExpenseReport", k - 1);
    // Frames two charts with different numbers: the pie written above carries k, the cities chart
    // carries n. This method doesn't write the cities chart but refers to it by name.
    writeReportPage("generateHTMLBranchExpenseReport", "branchExpenseReport.html", "baseReports.html",
                    {reportHeaderLinks_, title, header, header, rows,
                     urlEncodePath("branchExpenseReport-" + std::to_string(k - 1) + ".html"),
                     reportWord(previousMonthWord), summary,
                     frame({pie, "CitiesSP_chart-" + std::to_string(n) + ".html"}),
                     "", ""});
}
