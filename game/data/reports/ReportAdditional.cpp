// The additional analysis pages of the month end, each behind its report index flag:
// body style demand, the three rating pages with their polar charts and the employees
// by city; and the grading texts their cells show.
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"

namespace {

// The eight grade words, lowest first.
const int gradeWords[8] = {2434, 2433, 2432, 2431, 1768, 2429, 2428, 2427};

// The arrows are ready HTML entities, so they are appended after the text beside them has been
// escaped. Passing them through escapeHtmlText would show their letters instead of the sign.
const char* const upArrow = " &#9650;";
const char* const downArrow = " &#9660;";

// Returns finished markup with the file name encoded as a URL path, so callers put it into a page
// without escaping it again. The name must be the same one the chart page is written under, which
// is why the callers keep it in one constant for both uses.
std::string frame(const std::string& file) {
    return "<iframe src=\"" + urlEncodePath(file) + "\" width=\"100%\" height=\"100%\"></iframe>";
}

}  // namespace

// The share is a fraction, tested from the highest band down, and the first match wins: 0.05 fails
// 0.09 and 0.07, passes 0.04 and gives word 1863. The float is widened before the test, so a
// stored value can fall on either side of a decimal bound: 0.09f is slightly above 0.09 and gets
// the top word, while 0.04f is slightly below 0.04 and gets the band under it.
std::string GameData::popularityShareText(float share) {
    const double s = share;
    if (std::isnan(s)) return "Hummm, something broke I think...";  // the text for a share that is no number
    const int id = s > 0.09 ? 1861 : s > 0.07 ? 501 : s > 0.04 ? 1863 : s > 0.02 ? 1768 : s > 0.01 ? 2431
                 : s >= 0.005 ? 503 : 1867;
    return services_->getWord(id);
}

// The ratio chooses the word and the shown number is only printed, so the two may tell different
// things: ratio 0.57 with shown 45 gives "(45) " and the word of grade 5. A ratio that is no
// number, as 0 divided by 0 in reportPrestigeImage, gives an empty text. Without that test each
// comparison would be false and it would get the top grade.
std::string GameData::gradeRatioText(float ratio, int shown) {
    if (std::isnan(ratio)) return std::string();
    const double r = ratio;
    int grade;
    // A ratio on a bound belongs to the grade above it: 0.1f, widened, is slightly more than 0.1
    // and so gets grade 1. The bounds 0.5 and 0.75 are exact in binary, so comparing them as float
    // gives the same result as comparing them as double.
    if (r < 0.1) grade = 0;
    else if (r < 0.2) grade = 1;
    else if (r < 0.3) grade = 2;
    else if (r < 0.4) grade = 3;
    else if (ratio < 0.5f) grade = 4;
    else if (r < 0.6) grade = 5;
    else if (ratio < 0.75f) grade = 6;
    else grade = 7;
    return "(" + std::to_string(shown) + ") " + services_->getWord(gradeWords[grade]);
}

// Grades a whole score by the bands of gradeRatioText times a hundred, with the lower bound
// included: 59 is grade 5, 60 is grade 6 and 75 is grade 7. A negative score falls into grade 0,
// so the index stays within gradeWords whatever the input.
std::string GameData::gradeScoreText(int score) {
    const int grade = score < 10 ? 0 : score < 20 ? 1 : score < 30 ? 2 : score < 40 ? 3 : score < 50 ? 4
                    : score < 60 ? 5 : score < 75 ? 6 : 7;
    return "(" + std::to_string(score) + ") " + services_->getWord(gradeWords[grade]);
}

// Takes a whole percentage and has its own, lower bands than gradeScoreText. Here a bound belongs
// to the grade below it: 70 gives grade 6 and 71 gives grade 7, where a score of 70 would give 6
// and 75 would be needed for 7.
std::string GameData::gradeEfficiencyText(int efficiency) {
    const int e = efficiency;
    const int grade = e > 70 ? 7 : e > 55 ? 6 : e > 40 ? 5 : e > 25 ? 4 : e > 15 ? 3 : e > 8 ? 2 : e > 3 ? 1 : 0;
    return "(" + std::to_string(efficiency) + ") " + services_->getWord(gradeWords[grade]);
}

// Reads the shared lookups, then runs the pages one after another. The pages and the lookups use
// the one member statement_, so each must free its query before the next prepares its own, and the
// pages cannot be run side by side as they stand.
void GameData::additionalReports() {
    const int year = getCurrentYear(true), month = getCurrentTurn(true);
    // The lookups several pages share; without them no page is written this month.
    std::map<int, std::string> cityLabels, companyNames;
    try {
        cityLabels = reportCityLabels();
        // Companies with ACTIVE of -1 or less get no entry, so a page given this map must expect
        // an id without a name.
        statement_->Prepare("SELECT COMPANY_NAME, ID FROM CompanyList WHERE ACTIVE > -1;");
        while (statement_->FetchRow()) companyNames[statement_->GetColumnInt(1)] = statement_->GetColumnString(0);
        statement_->FreeQuery();
    } catch (const db::SQLiteException& e) {
        statement_->FreeQuery();
        logDatabaseError("additionalReports ", e, false);
        return;
    }
    // A database error ends the run: the pages before it are written, the later ones keep
    // last month's files. A page whose template fails keeps its file and the run goes on.
    bool stopped = false;
    // Runs one page behind its gate and decides what a failure means for the rest. Handlers are
    // tried in order, so the two specific ones stand before std::exception, which would otherwise
    // take those derived from it. The stopped flag is captured by reference, so a database error
    // in one call closes the gate for the later calls.
    auto run = [&](bool gate, const char* name, const std::function<void()>& page) {
        if (!gate || stopped) return;
        try {
            page();
        } catch (const db::SQLiteException& e) {
            // The page may have thrown between Prepare and FreeQuery. The statement is shared, so
            // it is released here before anything else uses it; the other handlers do the same.
            statement_->FreeQuery();
            logDatabaseError("additionalReports ", e, false);
            stopped = true;
        } catch (const reports::PageNotWritten&) {
            statement_->FreeQuery();
        } catch (const std::exception& e) {
            statement_->FreeQuery();
            logMessage(std::string("\nException Occured additionalReports ") + name + " \n" + e.what() + "\n");
        }
    };
    auto on = [&](int flag) { return reportPageEnabled_[flag] != 0; };
    // The yearly pages change in January.
    auto yearly = [&](int flag) { return on(flag) && month == 1; };
    run(on(22), "bodyStyleDemand", [&] { reportBodyStyleDemand(year, month); });
    run(on(14), "marketingEfficiency", [&] { reportMarketingEfficiency(year, month, cityLabels); });
    run(on(23), "laborSkills", [&] { reportLabourSkills(year, month); });
    run(on(24), "PrestigeImageRatings", [&] { reportPrestigeImage(year, month); });
    run(on(15), "EmployeeBreakdownByCity", [&] { reportEmployeesByCity(cityLabels); });
    run(yearly(25), "vechileClassMarketShare",
        [&] { reportClassMarketShare(year, companyNames); });
    run(yearly(26), "companyDirectory", [&] { reportCompanyDirectory(year); });
    // The vehicle directory is read every month, whatever the gates.
    VehicleDirectory vehicles;
    // The gate is open, but an earlier database error still skips this page. If the page fails in
    // another way, vehicles keeps its default value and the rankings below still run with it.
    run(true, "vehicleDirectory", [&] { vehicles = reportVehicleDirectory(); });
    // One call serves both rankings, as they share the same directory. It runs when either is
    // wanted and is told which: in a month other than January allTime is false and only flag 28
    // counts.
    const bool allTime = yearly(27);
    run(allTime || on(28), "vehicleSalesRankings",
        [&] { reportSalesRankings(year, month, allTime, on(28), vehicles); });
    run(on(17), "WarrantyAndParts", [&] { reportWarrantyAndParts(year, month); });
    run(on(18), "CostOfDeliveryByModel", [&] { reportCostOfDelivery(year, month); });
    run(on(7), "StockHoldings", [&] { reportStockHoldings(year, month, companyNames); });
    // The pension schedule follows the benefit year, which closes in March.
    run(on(16) && month == 3, "PensionPaymentSchdule", [&] { reportPensionSchedule(year); });
    run(on(19), "OutsourcedComponents", [&] { reportOutsourcedComponents(companyNames); });
}

// Builds two tables for one page: the body types by region, then the fuels, whose table is made
// whole here and passed as a single value. The projection is fetched first because each row of the
// body types is compared with it.
void GameData::reportBodyStyleDemand(int year, int month) {
    // This helper escapes the word itself, unlike the word helpers of the later pages, which
    // return raw text. Its results go straight into markup and must not be escaped a second time.
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    std::unordered_map<int, CarTypeRecord> projection;
    projectedBodyDemand(projection);

    std::string head = "<th><b>" + word(14269) + "</b></th>\n";
    const MapInfo* map = services_->selectedMap();
    // Regions count from 1 for the name lookup. Their order must match the six popularity columns
    // of the query below and the projected array, since the three are paired by position alone.
    for (int r = 1; r <= 6; ++r) {
        head += "<th><b>" + escapeHtmlText(regionNameOf(map, r)) + "</b></th>";
    }
    // A type's popularity in each region with its word, and whether the coming years raise it.
    std::string rows;
    // Both ends of a type's life are included: one with Year 1920 and Death 1930 is listed from
    // 1920 up to and including 1930.
    statement_->Prepare("SELECT CarType, NApop, EUpop, SApop, AFpop, ASpop, AUpop, SelectedableIndex FROM CarTypes "
                        "WHERE Year <= ? AND Death >= ?;");
    statement_->BindInt(1, year);
    statement_->BindInt(2, year);
    while (statement_->FetchRow()) {
        // The projection is keyed by SelectedableIndex, the last column selected. A type without a
        // projection is left out of the table, since there would be nothing to draw its arrows
        // from.
        auto it = projection.find(statement_->GetColumnInt(7));
        if (it == projection.end()) continue;
        const CarTypeRecord& q = it->second;
        const float projected[6] = {q.NApop, q.EUpop, q.SApop, q.AFpop, q.ASpop, q.AUpop};
        rows += "<tr><td>" + escapeHtmlText(statement_->GetColumnString(0)) + "</td>";
        for (int r = 0; r < 6; ++r) {
            const double p = statement_->GetColumnDouble(1 + r);
            // The percentage keeps one decimal, so 0.053 is written as "5.3% ". There are only two
            // arrows, so a projection equal to the present value shows the down arrow.
            rows += "<td>" + fmt::format("{:.1f}", p * 100) + "% " +
                    escapeHtmlText(popularityShareText(static_cast<float>(p))) +
                    // Compared in the projection's own precision, so an unchanged type never shows a rise.
                    (projected[r] > static_cast<float>(p) ? upArrow : downArrow) + "</td>";
        }
        rows += "</tr>\n";
    }
    statement_->FreeQuery();

    // Fuels: popularity with its trend, and the share of last year's sales of vehicles whose
    // engine burns the fuel.
    std::map<std::string, std::int64_t> fuelSales;
    double allSales = 0;
    std::vector<std::string> names;
    // DISTINCT matters because the loop below adds each name's units to allSales: a fuel with two
    // rows would otherwise be counted twice and every share would shrink.
    statement_->Prepare("SELECT DISTINCT Name FROM FuelComponents;");
    while (statement_->FetchRow()) names.push_back(statement_->GetColumnString(0));
    statement_->FreeQuery();
    // A fuel's units: last year's of the vehicles whose engine burns it, summed as SQL sums
    // them by the engine index (the fuel's engines by id, each engine's vehicles in row
    // order), from one read of the engines and one of the vehicles for every fuel.
    std::unordered_map<std::string, double> fuelUnits;
    if (!names.empty()) {
        std::unordered_map<std::int64_t, std::string> fuelOf;  // an engine whose fuel is a text
        // An engine whose fuel is not stored as text gets no entry here, so its vehicles count
        // towards no fuel and are missing from the total as well.
        statement_->Prepare("SELECT Engine_ID, Fueltype FROM EngineInfo WHERE typeof(Fueltype) = 'text';");
        while (statement_->FetchRow()) fuelOf[statement_->GetColumnInt64(0)] = statement_->GetColumnString(1);
        statement_->FreeQuery();
        // Only an integer engine id names an engine (the engine ids are integer keys).
        statement_->Prepare("SELECT Engine_ID, sold_last_year FROM CarInfo WHERE typeof(Engine_ID) = 'integer' AND "
                            "sold_last_year IS NOT NULL ORDER BY Engine_ID, rowid;");
        while (statement_->FetchRow()) {
            auto it = fuelOf.find(statement_->GetColumnInt64(0));
            if (it != fuelOf.end()) fuelUnits[it->second] += statement_->GetColumnDouble(1);
        }
        statement_->FreeQuery();
    }
    for (const std::string& name : names) {
        auto it = fuelUnits.find(name);
        // A fuel without sales has no entry in fuelUnits and counts as 0. Each fuel's sum is made
        // whole before it is added, so allSales is exactly the sum of the numbers the shares are
        // taken from.
        const std::int64_t sold = reports::wholeAmount(it == fuelUnits.end() ? 0.0 : it->second);
        fuelSales[name] += sold;
        allSales += double(sold);
    }
    const std::string fuelHead = "<th><b>" + word(3447) + "</b></th>\n<th><b>" + word(3448) + "</b></th>\n<th><b>" +
                                 word(612) + "</b></th>";
    std::string fuelRows;
    // Unlike the list of names above, this query keeps only the fuels alive this year. The shares
    // still divide by the sales of all named fuels: with 300 and 100 units the first shows 75.00%,
    // even when the second is no longer listed.
    statement_->Prepare("SELECT Name, PopularityValues, popindexChange FROM FuelComponents WHERE Year <= ? AND Death >= ?;");
    statement_->BindInt(1, year);
    statement_->BindInt(2, year);
    while (statement_->FetchRow()) {
        const std::string name = statement_->GetColumnString(0);
        const double popularity = statement_->GetColumnDouble(1);
        // No sales at all last year (a game's first year) gives no share: a dash.
        const std::string share =
            allSales > 0 ? fmt::format("{:.2f}", double(fuelSales[name]) / allSales * 100) + "% " : std::string("-");
        // The arrow follows the sign of popindexChange, not a projection as in the body table; no
        // change shows the down arrow.
        fuelRows += "<tr><td>" + escapeHtmlText(name) + "</td><td>(" + fmt::format("{:.2f}", popularity * 100) + "%) " +
                    escapeHtmlText(popularityShareText(static_cast<float>(popularity))) +
                    (statement_->GetColumnDouble(2) > 0 ? upArrow : downArrow) + "</td><td>" + share + "</td></tr>\n";
    }
    statement_->FreeQuery();
    // The gas price in the general form, as a float given without a format is written.
    const std::string fuelTitle = word(3449) + "<br><h3>" + formatText(word(1868), fmt::format("{:g}", getGasRate())) +
                                  "</h3>";
    const std::string fuelTable =
        "<center><h2>" + fuelTitle + "</h2></center><br><br><table id=\"example2\" class=\"display\" cellspacing=\"0\" "
        "width=\"100%\">\n<thead>\n<tr>\n" + fuelHead + "\n</tr>\n</thead>\n<tfoot>\n<tr>\n" + fuelHead +
        "\n</tr>\n</tfoot>\n<tbody>\n" + fuelRows + "\n</tbody>\n</table>";
    const std::string title = formatText(word(14262), month, year);
    // The values are matched to the template by position, so the empty strings hold places and
    // must stay. The head is passed twice, and the fuel table takes the ninth place, where the
    // other pages put their chart frame.
    writeReportPage("additionalReports", "bodyStyleDemand.html", "baseReports.html",
                    {reportHeaderLinks_, title, head, head, rows, "", "", "", fuelTable, "1, 2, 3, 4, 5, 6 ", " 1 "});
}

// Writes a table of cities, a summary of the averages and a polar chart, all from the Marketing
// rows of company 0. The averages are computed by a second query and feed both the summary and the
// chart.
void GameData::reportMarketingEfficiency(int year, int month, const std::map<int, std::string>& cityLabels) {
    // Returns raw text, because the words go both into HTML and into the chart's script, and each
    // needs its own escaping at the place of use.
    auto word = [&](int id) { return services_->getWord(id); };
    // The nine media: word, and whether the table head, the summary and the chart add a colon.
    struct Medium {
        int word;
        bool headColon, summaryColon, chartColon;
    };
    // The order of the media is that of the columns in both queries below and of average[]. A
    // medium moved or added in one place must be changed in the others too, or values will stand
    // under the wrong name.
    const Medium media[9] = {{14417, true, true, true},  {2438, true, true, true},  {2439, true, true, false},
                             {14404, false, false, false}, {2441, false, true, false}, {2442, true, true, true},
                             {2443, true, true, true},   {2444, true, true, true},  {14355, true, true, true}};
    auto label = [&](const Medium& m, bool colon) { return word(m.word) + (colon ? ":" : ""); };
    std::vector<std::string> headTexts = {escapeHtmlText(word(126))};
    for (const Medium& m : media) headTexts.push_back(escapeHtmlText(label(m, m.headColon)));
    const std::string head = reports::headerCells(headTexts);

    std::string rows;
    statement_->Prepare("SELECT City, NewspaperEfficency, BillboardsEfficency, MagsEfficency, SportsEfficency, "
                        "EventsEfficency, RadioEfficency, TVEfficency, InternetEfficency, MiscEfficency FROM Marketing "
                        "WHERE CompanyID = 0;");
    while (statement_->FetchRow()) {
        // A city without a label keeps its row, with an empty name.
        auto it = cityLabels.find(statement_->GetColumnInt(0));
        const std::string city = it == cityLabels.end() ? std::string() : it->second;
        rows += "<tr><td>" + escapeHtmlText(city) + "</td>";
        // Efficiencies are stored as fractions and cut to whole percent before grading: 0.255
        // becomes 25, which is not above 25, so the cell reads "(25) " with the word of grade 3.
        for (int i = 0; i < 9; ++i)
            rows += "<td>" + escapeHtmlText(gradeEfficiencyText(static_cast<int>(statement_->GetColumnDouble(1 + i) * 100))) +
                    "</td>";
        rows += "</tr>\n";
    }
    statement_->FreeQuery();

    // The averages: three rows of three media, and the polar chart of the nine.
    int average[9] = {};
    // The average is taken over the uncut percentages and cut only afterwards, so it can differ
    // from what the cells suggest: 0.259 and 0.269 show as 25 and 26, and their average of 26.4
    // shows as 26.
    statement_->Prepare("SELECT AVG(NewspaperEfficency * 100), AVG(BillboardsEfficency * 100), AVG(MagsEfficency * 100), "
                        "AVG(SportsEfficency * 100), AVG(EventsEfficency * 100), AVG(RadioEfficency * 100), "
                        "AVG(TVEfficency * 100), AVG(InternetEfficency * 100), AVG(MiscEfficency * 100) FROM Marketing "
                        "WHERE CompanyID = 0;");
    if (statement_->FetchRow())
        for (int i = 0; i < 9; ++i) average[i] = static_cast<int>(statement_->GetColumnDouble(i));
    statement_->FreeQuery();
    // Three rows of three items, each a label and its grade in the summary item template.
    std::string averages = "<table class=\"summary\">";
    std::vector<std::string> chartLabels;
    std::vector<std::int64_t> chartValues;
    for (int i = 0; i < 9; i += 3) {
        averages += "<tr>\n";
        for (int k = i; k < i + 3; ++k) {
            // An item that could not be filled leaves an empty place in the summary, and the rest
            // of the page is still written.
            auto item = filledReportPage("additionalReports", "marketingEfficiency.html", "baseCitySummaryReports.html",
                                         {escapeHtmlText(label(media[k], media[k].summaryColon)),
                                          escapeHtmlText(gradeEfficiencyText(average[k]))});
            averages += (k > i ? "\n" : "") + (item ? *item : std::string());
        }
        averages += "\n</tr>";
    }
    averages += "</table>\n";
    for (int i = 0; i < 9; ++i) {
        chartLabels.push_back(label(media[i], media[i].chartColon));
        chartValues.push_back(average[i]);
    }
    const std::string chart = "marketingEfficiencyPolar_chart.html";
    // The page goes out before its chart. If the chart then fails, the exception thrown below ends
    // in the run helper of additionalReports, which goes on to the next page, and this page is
    // already written.
    writeReportPage("additionalReports", "marketingEfficiency.html", "baseReports.html",
                    {reportHeaderLinks_, formatText(escapeHtmlText(word(14261)), month, year), head, head, rows, "", "",
                     averages, frame(chart), " 1, 2, 3 , 4, 5, 6, 7, 8, 9", ""});
    if (!writeReportPage("additionalReports", chart, "RevenuesPolar.html",
                         {reports::chartValues(chartValues), reports::chartColours(9), reports::quotedTitle(word(14258)),
                          reports::chartLabels(chartLabels), escapeScriptString(word(14259)), ""}))
        throw reports::PageNotWritten("the chart page " + chart + " could not be written");
}

// Lists the companies with OWNER_ID 0 with their eleven skills and plots the averages of the same
// companies. The skill order is kept in three places that must agree: skillWords, the skills text
// and the AVG query.
void GameData::reportLabourSkills(int year, int month) {
    auto word = [&](int id) { return services_->getWord(id); };
    const int skillWords[11] = {2448, 2449, 2450, 2451, 2452, 2453, 2454, 2455, 2456, 2457, 2458};
    std::vector<std::string> headTexts = {escapeHtmlText(word(1556))};
    for (int id : skillWords) headTexts.push_back(escapeHtmlText(word(id)));
    const std::string head = reports::headerCells(headTexts);
    const std::string skills =
        "SKILL_MANUFACTORING, SKILL_RND, SKILL_ADMIN, SKILL_MARKETING, SKILL_DEALER, DESIGN_ENGINE, DESIGN_CHASSIS, "
        "DESIGN_TRANSMISSION, DESIGN_BODY, DESIGN_LUX, DESIGN_SAFETY";
    // The companies the player's company owns, and the averages the chart plots.
    std::string rows;
    // The company name comes after the eleven skills, so that skill i is column i and the name is
    // column 11. A further skill would move the name's index and the loop's limit.
    statement_->Prepare("SELECT " + skills + ", COMPANY_NAME FROM CompanyList WHERE OWNER_ID = 0;");
    while (statement_->FetchRow()) {
        rows += "<tr><td>" + escapeHtmlText(statement_->GetColumnString(11)) + "</td>";
        for (int i = 0; i < 11; ++i) rows += "<td>" + escapeHtmlText(gradeScoreText(statement_->GetColumnInt(i))) + "</td>";
        rows += "</tr>\n";
    }
    statement_->FreeQuery();
    // The chart plots the averages of the stored skills (reals), each cut to a whole number;
    // with no company owned they are 0.
    std::vector<std::int64_t> values;
    std::vector<std::string> labels;
    statement_->Prepare("SELECT AVG(SKILL_MANUFACTORING), AVG(SKILL_RND), AVG(SKILL_ADMIN), AVG(SKILL_MARKETING), "
                        "AVG(SKILL_DEALER), AVG(DESIGN_ENGINE), AVG(DESIGN_CHASSIS), AVG(DESIGN_TRANSMISSION), "
                        "AVG(DESIGN_BODY), AVG(DESIGN_LUX), AVG(DESIGN_SAFETY) FROM CompanyList WHERE OWNER_ID = 0;");
    // An aggregate without GROUP BY gives one row even when no company matches, so the chart gets
    // its eleven values and labels in that case too.
    if (statement_->FetchRow())
        for (int i = 0; i < 11; ++i) {
            values.push_back(statement_->GetColumnInt(i));
            labels.push_back(word(skillWords[i]));
        }
    statement_->FreeQuery();
    const std::string chart = "laborSkillPolar_chart.html";
    writeReportPage("additionalReports", "laborSkills.html", "baseReports.html",
                    {reportHeaderLinks_, formatText(escapeHtmlText(word(14260)), month, year), head, head, rows, "", "",
                     "", frame(chart), " 1, 2, 3, 4, 5, 6, 7, 8, 9, 10", ""});
    if (!writeReportPage("additionalReports", chart, "RevenuesPolar.html",
                         {reports::chartValues(values), reports::chartColours(values.size()), reports::quotedTitle(word(29602)),
                          reports::chartLabels(labels), escapeScriptString(word(14257)), ""}))
        throw reports::PageNotWritten("the chart page " + chart + " could not be written");
}

// Grades each company against the best one, so the words show standing and not absolute value. The
// company with the highest value has a ratio of about 1 and gets the top word, however low that
// value is; when the best is 0, a value of 0 gets an empty cell.
void GameData::reportPrestigeImage(int year, int month) {
    auto word = [&](int id) { return services_->getWord(id); };
    const int imageWords[4] = {1295, 2422, 2423, 534};
    // The same four expressions stand inside the MAX query below. They must be changed together,
    // or companies would be graded against the maximum of something else.
    const std::string images =
        "IMAGE_GLOBAL_GENERAL, (IMAGE_QUALITY + DESIGN_LUX) / 2, IMAGE_RACING, (IMAGE_QUALITY + IMAGE_WORK) / 2";
    // The best company's four values, each company graded against them.
    double best[4] = {};
    // The filter on ACTIVE is the same as in the query for the rows, so no listed company is
    // measured against a maximum that leaves it out.
    statement_->Prepare("SELECT MAX(IMAGE_GLOBAL_GENERAL), MAX((IMAGE_QUALITY + DESIGN_LUX) / 2), MAX(IMAGE_RACING), "
                        "MAX((IMAGE_QUALITY + IMAGE_WORK) / 2) FROM CompanyList WHERE ACTIVE > -1;");
    if (statement_->FetchRow())
        for (int k = 0; k < 4; ++k) best[k] = static_cast<float>(statement_->GetColumnDouble(k));
    statement_->FreeQuery();
    std::vector<std::string> headTexts = {escapeHtmlText(word(1556))};
    for (int id : imageWords) headTexts.push_back(escapeHtmlText(word(id)));
    const std::string head = reports::headerCells(headTexts);
    std::string rows;
    std::vector<std::int64_t> values;
    std::vector<std::string> labels;
    statement_->Prepare("SELECT COMPANY_NAME, ID, " + images + " FROM CompanyList WHERE ACTIVE > -1;");
    while (statement_->FetchRow()) {
        rows += "<tr><td>" + escapeHtmlText(statement_->GetColumnString(0)) + "</td>";
        // Only the row with ID 0 feeds the chart. If that company is not among the rows read, the
        // values and labels stay empty and the chart is written without any.
        const bool player = statement_->GetColumnInt(1) == 0;
        for (int k = 0; k < 4; ++k) {
            const double value = statement_->GetColumnDouble(2 + k);
            // The number is cut for display only; the ratio uses the full value. With a best of
            // 80, a value of 45.6 shows as 45 and is graded by 0.57.
            const int shown = static_cast<int>(value);
            rows += "<td>" + escapeHtmlText(gradeRatioText(static_cast<float>(value / best[k]), shown)) + "</td>";
            if (player) {
                values.push_back(shown);
                labels.push_back(word(imageWords[k]));
            }
        }
        rows += "</tr>\n";
    }
    statement_->FreeQuery();
    const std::string chart = "PrestigeImageRatingsPolar_chart.html";
    writeReportPage("additionalReports", "PrestigeImageRatings.html", "baseReports.html",
                    {reportHeaderLinks_, formatText(escapeHtmlText(word(14255)), month, year), head, head, rows, "", "",
                     "", frame(chart), "1,2,3,4", ""});
    if (!writeReportPage("additionalReports", chart, "RevenuesPolar.html",
                         {reports::chartValues(values), reports::chartColours(values.size()), reports::quotedTitle(word(2419)),
                          reports::chartLabels(labels), escapeScriptString(word(14254)), ""}))
        throw reports::PageNotWritten("the chart page " + chart + " could not be written");
}

// Each kind of work fills its own column in the cities map and adds to its own totals. The map
// becomes the table and the totals become the two pies, so both must be complete before any text
// is built.
void GameData::reportEmployeesByCity(const std::map<int, std::string>& cityLabels) {
    auto word = [&](int id) { return services_->getWord(id); };
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    // Kinds of work in the table's order: branches, factories, marketing, engineering, administration.
    enum { branches, factories, marketing, engineering, administration, kinds };
    // Cells start as empty strings, so a kind with no staff in a city stays blank, and a city gets
    // a row only once some kind has staff there. The map's ordering lists the cities by id.
    std::map<int, std::array<std::string, kinds>> cities;
    std::int64_t staff[kinds] = {}, wages[kinds] = {};
    auto cell = [&](std::int64_t people, std::int64_t averageWage) {
        return reports::formatCount(people) + "/" + money(averageWage);
    };
    // The query must give the city, the staff and the total wages, in that order. The average is
    // weighted by staff and divided in whole numbers: 100 people at 10 and 50 at 16 make 1800 over
    // 150, shown as 12. A city with no staff is skipped, which also avoids dividing by zero.
    auto byCity = [&](int kind, const std::string& sql) {
        statement_->Prepare(sql);
        while (statement_->FetchRow()) {
            const std::int64_t n = reports::wholeAmount(statement_->GetColumnDouble(1));
            const std::int64_t w = reports::wholeAmount(statement_->GetColumnDouble(2));
            if (n != 0) cities[statement_->GetColumnInt(0)][kind] = cell(n, w / n);
            staff[kind] += n;
            wages[kind] += w;
        }
        statement_->FreeQuery();
    };
    // TOTAL gives 0.0 where SUM would give null, and it adds as a real, so large wage sums cannot
    // overflow an integer in the query.
    byCity(factories, "SELECT City_ID, TOTAL(Current_Employees), TOTAL(Current_Employees * Wages) FROM CarManufactor "
                      "WHERE Company_ID = 0 GROUP BY City_ID;");
    byCity(branches, "SELECT City_ID, TOTAL(Employees), TOTAL(Employees * Employee_Wage) FROM BranchInfo "
                     "WHERE Company_ID = 0 GROUP BY City_ID;");
    byCity(marketing, "SELECT City, TOTAL(Employees), TOTAL(Employees * Wages) FROM Marketing WHERE CompanyID = 0 "
                      "GROUP BY City;");
    // Administration sits at the headquarters, with its wage per head.
    int headquarters = 0;
    statement_->Prepare("SELECT HQ_ID, CAST(ADMIN_EMPS AS INTEGER), CAST(ADMIN_WAGES AS INTEGER) FROM CompanyList "
                        "WHERE ID = 0;");
    if (statement_->FetchRow()) {
        // ADMIN_WAGES is a wage per head, so the cell takes it as it is while the total needs it
        // multiplied: 20 people at 15 add 300. The other kinds work the opposite way, from a total
        // to an average.
        const std::int64_t n = statement_->GetColumnInt64(1), wage = statement_->GetColumnInt64(2);
        if (n != 0) {
            headquarters = statement_->GetColumnInt(0);
            cities[headquarters][administration] = cell(n, wage);
            staff[administration] += n;
            wages[administration] += n * wage;
        }
    }
    statement_->FreeQuery();
    // Engineers on designs in progress and researchers; shown at the headquarters when it has a row.
    for (const char* sql :
         {"SELECT TOTAL(Engineers), TOTAL(Engineers * Wages) FROM CarInfo WHERE Company_ID = 0 AND Completion_Time > 0 "
          "AND Status = 1;",
          "SELECT TOTAL(Engineers), TOTAL(Engineers * Wages) FROM EngineInfo WHERE Company_ID = 0 AND finDate > 0 "
          "AND Status = 1;",
          "SELECT TOTAL(Engineers), TOTAL(Engineers * Wages) FROM ChassisInfo WHERE Company_ID = 0 AND "
          "Finished_Turns > 0 AND Status = 1;",
          "SELECT TOTAL(Engineers), TOTAL(Engineers * Wages) FROM GearboxInfo WHERE Company_ID = 0 AND Finish_Turns > 0 "
          "AND Status = 1;",
          "SELECT TOTAL(Employees), TOTAL(Employees * Wages) FROM Researching WHERE CompanyID = 0;"}) {
        statement_->Prepare(sql);
        if (statement_->FetchRow()) {
            // The five queries have no city, so the engineers are first gathered into one total,
            // and their single cell can be made only after the loop.
            staff[engineering] += reports::wholeAmount(statement_->GetColumnDouble(0));
            wages[engineering] += reports::wholeAmount(statement_->GetColumnDouble(1));
        }
        statement_->FreeQuery();
    }
    // Uses find and not the index operator, so that no row is created just for the engineers.
    // Without a row they have no cell, but they still count in the pies. The test for staff comes
    // before the division by it.
    auto hq = cities.find(headquarters);
    if (staff[engineering] != 0 && hq != cities.end())
        hq->second[engineering] = cell(staff[engineering], wages[engineering] / staff[engineering]);

    const std::string head =
        reports::headerCells({escapeHtmlText(word(126)), escapeHtmlText(word(14247)), escapeHtmlText(word(14246)),
                              escapeHtmlText(word(14245)), escapeHtmlText(word(14243)), escapeHtmlText(word(14244))});
    std::string rows;
    for (const auto& [id, texts] : cities) {
        auto it = cityLabels.find(id);
        std::vector<std::string> cells = {
            reports::cityLink(id, escapeHtmlText(it == cityLabels.end() ? std::string() : it->second))};
        for (int k = 0; k < kinds; ++k) cells.push_back(texts[k]);
        rows += reports::bodyRow(cells);
    }
    // The pies' lists: labels joined by " ," (none after the last), each colour and each value
    // followed by its separator.
    std::string labels, colours, staffValues, wageValues;
    // These words are paired with staff and wages by the order of the kinds enum, as are the
    // table's columns, so a new kind needs a word here and a head cell above.
    const int labelWords[kinds] = {442, 2158, 102, 101, 103};
    for (int k = 0; k < kinds; ++k) {
        labels += std::string(k > 0 ? " ," : "") + "\"" + escapeScriptString(word(labelWords[k])) + "\"";
        colours += "randomColor(0.5),";
        // The pies get plain digits without the grouping or currency of the cells, since these
        // lists are numbers for the chart's script.
        staffValues += std::to_string(staff[k]) + " , ";
        wageValues += std::to_string(wages[k]) + " , ";
    }
    const std::string staffChart = "EmployeeBreakDownNumberofEmps_chart.html",
                      wageChart = "EmployeeBreakDownTotalWages_chart.html";
    const std::string charts = "<h2>" + escapeHtmlText(word(14236)) + "</h2><br>" + frame(staffChart) +
                               "\n<br><br>\n<h2>" + escapeHtmlText(word(14235)) + "</h2><br>" + frame(wageChart);
    writeReportPage("additionalReports", "EmployeeBreakdownByCity.html", "baseReports.html",
                    {reportHeaderLinks_, escapeHtmlText(word(14242)), head, head, rows, "", "", "", charts,
                     "1,2,3,4,5", ""});
    // The two charts share colours and labels and differ only in their values. If the first cannot
    // be written the second is not tried, and the page written above stays in place.
    if (!writeReportPage("additionalReports", staffChart, "RevenuesPie.html", {staffValues, colours, labels, ""}) ||
        !writeReportPage("additionalReports", wageChart, "RevenuesPie.html", {wageValues, colours, labels, ""}))
        throw reports::PageNotWritten("an employee chart page could not be written");
}
