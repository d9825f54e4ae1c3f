// The yearly market pages of the additional reports (class market share, company
// directory) and the vehicle sales rankings of every company.
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"

namespace {

// The link to a yearly page's previous copy.
const int previousYearWord = 14281;

// "-1" then the ids: a list for an IN clause that is never empty.
std::string idList(const std::vector<int>& ids) {
    // The leading -1 keeps the SQL valid when there are no ids: an empty vector gives "-1", and
    // the ids 4 and 7 give "-1, 4, 7".
    std::string out = "-1";
    for (int id : ids) out += ", " + std::to_string(id);
    return out;
}

}  // namespace

// Builds two tables for one page: every class with last year's sales against its leader and the
// player, then the player's own classes this month. `year` is the current year, so the title
// carries year - 1. companyNames decides which leaders may appear and must hold id 0 for the
// player's name to show.
void GameData::reportClassMarketShare(int year, const std::map<int, std::string>& companyNames) {
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    auto count = [](std::int64_t v) { return reports::formatCount(v); };
    auto name = [&](int id) {
        auto it = companyNames.find(id);
        // An id that is not in the map gives an empty cell instead of an exception.
        return it == companyNames.end() ? std::string() : escapeHtmlText(it->second);
    };
    // Last year's units by class, of every company and of the player.
    std::map<std::string, std::int64_t> classTotals, playerTotals;
    // Only rows with sales are summed, so a class nobody bought from last year is absent from
    // classTotals and the shares below are not divided by its zero.
    statement_->Prepare("SELECT CarType, TOTAL(sold_last_year) FROM CarInfo WHERE sold_last_year > 0 GROUP BY CarType;");
    while (statement_->FetchRow()) {
        classTotals[statement_->GetColumnString(0)] = reports::wholeAmount(statement_->GetColumnDouble(1));
        // Each class starts at zero for the player. The next query overwrites only the classes in
        // which the player sold something, so the others show 0.0%.
        playerTotals[statement_->GetColumnString(0)] = 0;
    }
    statement_->FreeQuery();
    statement_->Prepare("SELECT CarType, TOTAL(sold_last_year) FROM CarInfo WHERE sold_last_year > 0 AND Company_ID = 0 "
                        "GROUP BY CarType;");
    while (statement_->FetchRow())
        playerTotals[statement_->GetColumnString(0)] = reports::wholeAmount(statement_->GetColumnDouble(1));
    statement_->FreeQuery();
    const std::string head =
        reports::headerCells({word(2197), word(14233), word(14234), word(14141), word(14232), word(2198)});
    std::string rows;
    for (const auto& [type, total] : classTotals) {
        // The class's leader: the company with the most units; one that has ended gets no row.
        statement_->Prepare("SELECT Company_ID, TOTAL(sold_last_year) AS amountsum FROM CarInfo WHERE CarType = ? AND "
                            "sold_last_year > 0 GROUP BY Company_ID ORDER BY amountsum DESC LIMIT 1;");
        // The class name is bound rather than joined into the text, so a quote in it cannot break
        // the query.
        statement_->BindString(1, type);
        bool found = statement_->FetchRow();
        const int leader = found ? statement_->GetColumnInt(0) : -1;
        const double leaderUnits = found ? statement_->GetColumnDouble(1) : 0;
        // The leader's id and units are copied out first, because the row cannot be read once the
        // query is freed.
        statement_->FreeQuery();
        // When the leader is not in companyNames the whole class is skipped; the runner-up is not
        // tried in its place.
        if (!found || !companyNames.count(leader)) continue;
        // The player's share in single precision, the leader's against the total as a float.
        const float playerShare = static_cast<float>(playerTotals[type]) / static_cast<float>(total) * 100.0f;
        // With 2,000 units in the class, 500 of the leader and 300 of the player, the row shows
        // 25.0% and 15.0%. The float conversion rounds totals above 16,777,216: 16,777,217 becomes
        // 16,777,216.
        const double leaderShare = leaderUnits / static_cast<double>(static_cast<float>(total)) * 100.0;
        rows += "<tr><td>" + escapeHtmlText(type) + "</td><td>" + count(total) + "</td><td>" + name(leader) + "</td><td>" +
                fmt::format("{:.1f}%", leaderShare) + "</td><td>" + name(0) + "</td><td>" +
                fmt::format("{:.1f}%", playerShare) + "</td></tr>\n";
    }

    // The player's classes this month: sold, built and in reserve.
    std::map<std::string, std::int64_t> soldThisMonth;
    // Unlike last year's query this one has no filter on sales, so each class in which the player
    // has a design gets a row, even with nothing sold this month.
    statement_->Prepare("SELECT CarType, TOTAL(sold_this_month) FROM CarInfo WHERE Company_ID = 0 GROUP BY CarType;");
    while (statement_->FetchRow())
        soldThisMonth[statement_->GetColumnString(0)] = reports::wholeAmount(statement_->GetColumnDouble(1));
    statement_->FreeQuery();
    std::string playerRows;
    // The classes were read into a map beforehand because the loop body runs three more queries on
    // the same statement_.
    for (const auto& [type, sold] : soldThisMonth) {
        std::vector<int> ids;
        // The ids are collected once and used for two tables that name the column differently,
        // Car_ID in CarManufactor and CarID in ReserveStorage.
        statement_->Prepare("SELECT Car_ID FROM CarInfo WHERE Company_ID = 0 AND CarType = ?;");
        statement_->BindString(1, type);
        while (statement_->FetchRow()) ids.push_back(statement_->GetColumnInt(0));
        statement_->FreeQuery();
        std::int64_t built = 0, reserve = 0;
        // TOTAL gives 0.0 rather than NULL when no row matches, so a class that was never put into
        // production still reads as zero built and zero in reserve.
        statement_->Prepare("SELECT TOTAL(CurrentMonth_Build), TOTAL(Reserve) FROM CarManufactor WHERE Car_ID IN (" +
                            idList(ids) + ");");
        if (statement_->FetchRow()) {
            built = reports::wholeAmount(statement_->GetColumnDouble(0));
            reserve = reports::wholeAmount(statement_->GetColumnDouble(1));
        }
        statement_->FreeQuery();
        statement_->Prepare("SELECT TOTAL(Amount) FROM ReserveStorage WHERE CarID IN (" + idList(ids) + ");");
        // Reserve units lie in two tables, so this sum is added to the one from CarManufactor.
        // Assigning it would lose the first part.
        if (statement_->FetchRow()) reserve += reports::wholeAmount(statement_->GetColumnDouble(0));
        statement_->FreeQuery();
        playerRows += "<tr><td>" + escapeHtmlText(type) + "</td><td align=\"right\">" + count(sold) +
                      "</td> <td align=\"right\">" + count(built) + "</td> <td align=\"right\">" + count(reserve) +
                      "</td> </tr>\n";
    }
    const std::string playerHead = reports::headerCells({word(131), word(1289), word(448), word(12404)});
    const std::string playerTable =
        "<center><h2>" + word(3424) + "</h2></center><br><br><table id=\"example2\" class=\"display\" cellspacing=\"0\" "
        "width=\"100%\">\n<thead>\n<tr>\n" + playerHead + "\n</tr>\n</thead>\n<tfoot>\n<tr>\n" + playerHead +
        "\n</tr>\n</tfoot>\n<tbody>\n" + playerRows + "\n</tbody>\n</table>";
    const std::string older = "vechileClassMarketShare-" + std::to_string(year - 2) + ".html";
    // The new page reuses the plain file name, so the older copy has to be taken before
    // writeReportPage. In 1951 the new page covers 1950, and the copy it links to is named for
    // 1949.
    reports::keepOlderCopy(reportFolder, "vechileClassMarketShare", year - 2);
    writeReportPage("additionalReports", "vechileClassMarketShare.html", "baseReports.html",
                    {reportHeaderLinks_, word(14202) + " " + std::to_string(year - 1), head, head, rows, urlEncodePath(older),
                     word(previousYearWord), "", playerTable, "3, 5", ""});
}

// Loads last year's unit sales and the inactive companies' names into maps keyed by company id,
// then makes one pass over the active companies and joins the maps in by id. This avoids a nested
// query on statement_ while the company rows are still being read.
void GameData::reportCompanyDirectory(int year) {
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    std::map<int, std::int64_t> sales;
    std::map<int, std::string> marques;
    statement_->Prepare("SELECT TOTAL(Sales), CompanyID FROM YearlyAutoBreakdown WHERE Year = ? GROUP BY CompanyID;");
    statement_->BindInt(1, year - 1);
    while (statement_->FetchRow())
        sales[statement_->GetColumnInt(1)] = reports::wholeAmount(statement_->GetColumnDouble(0));
    statement_->FreeQuery();
    statement_->Prepare("SELECT OWNER_ID, COMPANY_NAME FROM CompanyList WHERE ACTIVE = 0;");
    // Inactive companies are listed beneath the company that owns them. The += gathers several
    // names under one owner, and each name is escaped here because the finished text already holds
    // markup.
    while (statement_->FetchRow())
        marques[statement_->GetColumnInt(0)] +=
            "<br>&emsp;&emsp;<small>-<i>" + escapeHtmlText(statement_->GetColumnString(1)) + "</i></small>";
    statement_->FreeQuery();
    const std::string head =
        reports::headerCells({word(1319), word(1289), word(1291), word(14300), word(2167), "Cash"});
    std::string rows;
    // The casts cut fractions off toward zero, so costs, income and funds can be read as 64-bit
    // integers.
    statement_->Prepare("SELECT ID, COMPANY_NAME, CAST(COST_TOTAL_LASTYEAR AS INTEGER), CAST(INCOME_LASTYEAR AS INTEGER), "
                        "CAST(FUNDS_ONHAND AS INTEGER) FROM CompanyList WHERE ACTIVE = 1;");
    while (statement_->FetchRow()) {
        const int id = statement_->GetColumnInt(0);
        const std::int64_t costs = statement_->GetColumnInt64(2), income = statement_->GetColumnInt64(3);
        // Looking up marques and sales with [] gives an empty text and a zero for a company
        // without entries. Only the company's own name is escaped, since the marque text was
        // escaped when it was built. Income of 900 against costs of 1,000 shows a result of -100.
        rows += reports::bodyRow({escapeHtmlText(statement_->GetColumnString(1)) + marques[id],
                                  reports::formatCount(sales[id]), money(income), money(costs), money(income - costs),
                                  money(statement_->GetColumnInt64(4))});
    }
    statement_->FreeQuery();
    const std::string older = "companyDirectory-" + std::to_string(year - 2) + ".html";
    reports::keepOlderCopy(reportFolder, "companyDirectory", year - 2);
    writeReportPage("additionalReports", "companyDirectory.html", "baseReports.html",
                    {reportHeaderLinks_, formatText(word(14231), year - 1), head, head, rows, urlEncodePath(older),
                     word(previousYearWord), "", "", "", ""});
}

// Maps every vehicle id to a pair of its full name (year, trim, name) and its class. The texts are
// left unescaped, so whoever prints them has to escape them, as rankingRow does.
GameData::VehicleDirectory GameData::reportVehicleDirectory() {
    VehicleDirectory vehicles;
    statement_->Prepare("SELECT Car_ID, Trim, Name, YearBuilt, CarType FROM CarInfo;");
    while (statement_->FetchRow())
        vehicles[statement_->GetColumnInt(0)] = {statement_->GetColumnString(3) + " " + statement_->GetColumnString(1) +
                                                     " " + statement_->GetColumnString(2),
                                                 statement_->GetColumnString(4)};
    statement_->FreeQuery();
    return vehicles;
}

// Writes the ranking pages for either or both flags. allTime gives one page per vehicle class and
// one for all companies, all with the same link table; lastTwelve gives a single page. `vehicles`
// should come from reportVehicleDirectory, because an id missing from it loses its row.
void GameData::reportSalesRankings(int year, int month, bool allTime, bool lastTwelve, const VehicleDirectory& vehicles) {
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    auto rankingRow = [&](int id, std::int64_t units) {
        auto it = vehicles.find(id);
        if (it == vehicles.end()) return std::string();  // a design no longer kept
        return reports::bodyRow({escapeHtmlText(it->second.first), escapeHtmlText(it->second.second),
                                 reports::formatCount(units)},
                                2);
    };
    const std::string head = reports::headerCells({word(337), word(131), word(1289)});
    // The ordering refers to column 2 counted from zero, which is the units column after the
    // vehicle and its class. It must follow any change to the columns in head.
    const std::string order = "2, \"desc\"";
    // The fifty best-selling vehicles of the rows `where` picks from a breakdown table: most
    // units first, then the lower id. The units are summed in one pass over the table in its
    // own order (by `sum`, false once a vehicle id is not a plain integer), which is the order
    // SQL sums a vehicle's rows in by the vehicle index; vehicle ids that are not plain
    // integers are grouped by SQL itself.
    auto topFifty = [&](const std::string& table, const std::string& where, int bound,
                        const std::function<bool(std::map<int, double>&)>& sum) {
        // A negative bound means the query has no placeholder, so nothing may be bound.
        auto run = [&](const std::string& sql) {
            statement_->Prepare(sql);
            if (bound >= 0) statement_->BindInt(1, bound);
        };
        std::map<int, double> units;
        // When sum returns false the map may be only partly filled. It is then ignored, and the
        // SQL branch counts everything afresh.
        const bool plain = sum(units);
        std::vector<std::pair<int, double>> ranked;
        if (plain) {
            ranked.assign(units.begin(), units.end());
            // The map hands the vehicles over by rising id and a stable sort keeps that order
            // among equals: ids 3 and 8 with 200 units each stay 3 before 8. This matches the
            // ORDER BY of the SQL branch.
            std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
            if (ranked.size() > 50) ranked.resize(50);
        } else {
            run("SELECT CarID, TOTAL(Sales) AS T_Sales FROM " + table + where +
                " GROUP BY CarID ORDER BY T_Sales DESC, CarID LIMIT 50;");
            while (statement_->FetchRow()) ranked.emplace_back(statement_->GetColumnInt(0), statement_->GetColumnDouble(1));
            statement_->FreeQuery();
        }
        std::string rows;
        // The cut to fifty comes before the directory lookup, so a ranked vehicle that is no
        // longer kept shortens the list and the fifty-first does not move up.
        for (const auto& [id, sold] : ranked) rows += rankingRow(id, reports::wholeAmount(sold));
        return rows;
    };

    if (allTime) {
        // The classes, six links a row, then the ranking of all companies.
        std::vector<std::pair<std::string, int>> classes;
        // The classes are read completely before any page is built, because each class page runs
        // its own query on statement_.
        statement_->Prepare("SELECT CarType, IndexID FROM CarTypes;");
        while (statement_->FetchRow()) classes.emplace_back(statement_->GetColumnString(0), statement_->GetColumnInt(1));
        statement_->FreeQuery();
        // Rows of six links; the all-companies link closes a row left open, or takes a row of
        // its own. The rows stand in a table of their own (rows outside a table are dropped).
        std::string links;
        // With eight classes, i = 0 opens a row, i = 5 closes it, i = 6 opens the next and the
        // loop ends with that row open. As 8 % 6 is 2, the code below closes it before adding the
        // last link. With twelve classes the remainder is 0 and nothing is left open.
        for (std::size_t i = 0; i < classes.size(); ++i) {
            if (i % 6 == 0) links += "<tr>";
            links += "<td><a href=\"" + std::to_string(classes[i].second) + "AllTime.html\">" +
                     escapeHtmlText(classes[i].first) + "</a></td><td>&emsp;&emsp;</td>";
            if (i % 6 == 5) links += "</tr>\n";
        }
        // This text brings its own closing row tag but no opening one; both branches of the next
        // statement supply it.
        const std::string allCompanies = "<a href=\"AllTimeVehcileSalesForAllCompanies.html\">" + word(10905) + "</a></tr>";
        links += classes.size() % 6 != 0 ? "</tr><tr>" + allCompanies : "<tr> " + allCompanies;
        const std::string linkTable = "<table class=\"class-links\">" + links + "</table>\n";
        for (const auto& [type, index] : classes) {
            std::string rows;
            // Taking off this month's units leaves the count as it stood before the current month.
            statement_->Prepare("SELECT Car_ID, sold_all_time - sold_this_month FROM CarInfo WHERE CarType = ?;");
            statement_->BindString(1, type);
            std::vector<std::pair<int, std::int64_t>> sold;
            while (statement_->FetchRow()) sold.emplace_back(statement_->GetColumnInt(0), statement_->GetColumnInt64(1));
            statement_->FreeQuery();
            // Class pages list every vehicle without the limit of fifty and in the order the query
            // gave; the sorting is left to the order text passed to the page.
            for (const auto& [id, units] : sold) rows += rankingRow(id, units);
            writeReportPage("additionalReports", std::to_string(index) + "AllTime.html", "baseReportsOrdered.html",
                            {reportHeaderLinks_, formatText(word(10906), escapeHtmlText(type), year - 1), head, head, rows,
                             "", "", linkTable, "", order, ""});
        }
        // The empty where text and the bound of -1 belong together: the whole table is read and
        // there is nothing to bind.
        const std::string rows = topFifty("YearlyAutoBreakdown", "", -1, [&](std::map<int, double>& units) {
            bool plain = true;
            statement_->Prepare("SELECT CarID, Sales, typeof(CarID) = 'integer' FROM YearlyAutoBreakdown;");
            while (plain && statement_->FetchRow()) {
                // The first id that is not an integer ends the loop. Its row is still added below,
                // which does no harm because topFifty drops the map when it gets false.
                plain = statement_->GetColumnInt(2) != 0;
                // The entry is created before the NULL test, so a vehicle whose sales are all NULL
                // still ranks with 0, just as TOTAL would report it.
                double& sum = units[statement_->GetColumnInt(0)];
                if (!statement_->IsColumnNull(1)) sum += statement_->GetColumnDouble(1);
            }
            // The query must be released here, since topFifty may prepare its own on the same
            // statement right after this returns.
            statement_->FreeQuery();
            return plain;
        });
        writeReportPage("additionalReports", "AllTimeVehcileSalesForAllCompanies.html", "baseReportsOrdered.html",
                        {reportHeaderLinks_, formatText(word(14226), "1/" + std::to_string(year)), head, head, rows, "",
                         "", linkTable, "", order, ""});
    }
    // In month 3 of 1950 the bound is 1950 * 12 + 3 - 12 = 23391. The first stamp above it is
    // 23392, month 4 of 1949, and the current month's stamp is 23403, which makes twelve months.
    if (lastTwelve) {
        // The twelve months up to the one just entered.
        const std::string rows = topFifty("MonthlyAutoBreakdown", " WHERE Year * 12 + Month > ?", year * 12 + month - 12,
                                          [&](std::map<int, double>& units) {
                                              // The lastTwelve flag of these rows and the WHERE
                                              // text with its bound must describe the same window,
                                              // because either of them may supply the ranking.
                                              for (const RecentBreakdownRow& row : recentBreakdownRows(year, month)) {
                                                  if (!row.lastTwelve) continue;
                                                  double& sum = units[row.car];
                                                  if (!row.salesNull) sum += row.sales;
                                                  // Returning false sends topFifty to its SQL branch,
                                                  // so the partial sums gathered so far are not used.
                                                  if (!row.carPlain) return false;
                                              }
                                              return true;
                                          });
        writeReportPage("additionalReports", "Last12AllVehicleSales.html", "baseReportsOrdered.html",
                        {reportHeaderLinks_, word(14225), head, head, rows, "", "", "", "", order, ""});
    }
}
