// The showroom's pages, written on demand: one vehicle's sales by year or by month as a line
// chart, and the company's history timeline of its important actions; and the racing and
// award counts of a vehicle its information panel shows. Each set of pages is written whole
// or not at all; texts from the save are escaped for the page.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/Log.h"
#include "core/MapInfo.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"
#include "data/reports/ShowroomPages.h"
#include "os/Portability.h"

namespace {

// Timeline pages: at most five, each with at least this many items.
constexpr int kTimelinePages = 5;
constexpr std::size_t kTimelineLeastPageSize = 500;

// The first page has no number, so the timeline always opens under one fixed name; the second is
// "showroomHistoryTimeLine2.html". File names and the links between pages both come from here.
std::string timelineFile(int page) {
    return page == 1 ? std::string("showroomHistoryTimeLine.html") : "showroomHistoryTimeLine" + std::to_string(page) + ".html";
}

// Builds a set of pages and writes it whole: false, with nothing written, when a query
// failed or a page could not be built or written. With makeFolder a missing report folder is
// made first.
template <class Build>
bool writeWholeSet(GameData& gd, const char* writer, Build build, const char* errorLabel = nullptr,
                   bool makeFolder = true) {
    // The pages are collected in memory first, so a failure during building leaves the files on
    // disk as they were.
    std::vector<reports::PageText> pages;
    bool built = false;
    try {
        // The flag is set as the last step inside the guarded call. If guarded returns after a
        // failure, the flag is still false, which tells an incomplete build from one that properly
        // produced its pages.
        gd.guarded(errorLabel ? errorLabel : writer, [&] {
            build(pages);
            built = true;
        });
    } catch (const reports::PageNotWritten&) {
        return false;
    }
    if (!built) return false;
    // The folder is made only after a successful build, so a failed one creates nothing on disk.
    if (makeFolder) os::createFolders(gd.reportFolder);
    if (!reports::writePageSet(gd.reportFolder, pages)) {
        logMessage(std::string(writer) + ": the pages could not be written into " + gd.reportFolder);
        return false;
    }
    return true;
}

}  // namespace

namespace reports {

// The results go straight into the caller's variables. If a query fails part of the way, the later
// ones keep what the caller had put there, so the caller should set them beforehand.
void getRacingAndAwardsHistoryForVehicle(GameData& gd, int carId, int& wins, int& championships, int& regional,
                                         int& global, int& bestOf) {
    // The log line names the operation with no period after it.
    gd.guarded("\nException Occured getRacingAndAwardsHistoryForVehicle\n", [&] {
        // TOTAL gives one row even for a vehicle that never raced, so both counts are then set to
        // 0 and not left as they were.
        for (db::Query q = gd.query("SELECT TOTAL(Wins), TOTAL(ManuChamp) FROM RacingChamps WHERE CarID = ?", {carId}); q.next();) {
            wins = static_cast<int>(q.real(0));
            championships = static_cast<int>(q.real(1));
        }
        // The groups overlap. An award with Location 0 and Priority 0 counts as global and also as
        // best of, so the three numbers must not be added together.
        const std::pair<const char*, int*> awards[] = {{" AND Location > 0", &regional},
                                                       {" AND Location = 0", &global},
                                                       {" AND Priority = 0", &bestOf}};
        for (const auto& [condition, count] : awards)
            *count = static_cast<int>(
                gd.readInt64(std::string("SELECT COUNT(*) FROM YearAwards WHERE CarID = ?") + condition, {carId}, *count));
    });
}

bool makeRacingAndAwardsHistoryForVehicleReport(GameData& gd, int carId) {
    const char* writer = "makeRacingAndAwardsHistoryForVehicleReport";
    // The report folder is the one the save's creation, load or save-as made; this page
    // makes none.
    return writeWholeSet(gd, writer, [&](std::vector<PageText>& pages) {
        auto text = [&](int id) { return escapeHtmlText(gd.word(id)); };
        auto cell = [](const std::string& head) { return "<th><b>" + head + "</b></th>"; };
        // The series names are loaded once and looked up by id for each racing row. A result whose
        // series is not in the table keeps its row and shows an empty name.
        std::map<int, std::string> series;
        for (db::Query q = gd.query("SELECT IndexID, Name FROM Racing"); q.next();) series[q.integer(0)] = q.text(1);
        // The headings are in the order of the row cells below: year, series, marque, wins, and
        // whether the manufacturer's title was won. The awards table further down has its own,
        // shorter heading row.
        const std::string racingHead =
            cell(text(10915)) + "\n" + cell(text(2389)) + cell(text(2538)) + cell(text(2193)) + cell(text(2541));
        std::string racingRows;
        for (db::Query q = gd.query("SELECT Year, Series, Marque, Wins, ManuChamp FROM RacingChamps WHERE CarID = ? "
                                    "ORDER BY Series, Year, Marque, ManuChamp DESC, Wins DESC",
                                    {carId});
             q.next();) {
            const auto name = series.find(q.integer(1));
            racingRows += "<tr><td>" + escapeHtmlText(q.text(0)) + "</td><td>" +
                          escapeHtmlText(name == series.end() ? std::string() : name->second) + "</td><td>" +
                          escapeHtmlText(q.text(2)) + "</td><td align=\"right\">" + escapeHtmlText(q.text(3)) + "</td>" +
                          (q.integer(4) == 1 ? "<td>" + text(1474) + "</td>" : std::string("<td>---</td>")) + "</tr>\n";
        }
        const std::string awardsHead = cell(text(10915)) + "\n" + cell(text(5033)) + cell(text(5034));
        // A region beyond the map's names shows no name.
        const MapInfo* map = gd.services() ? gd.services()->selectedMap() : nullptr;
        // Region 0 means an award for the whole world and takes the word that the district reports
        // use for their world entry.
        auto location = [&](int region) {
            if (region == 0) return gd.word(110);
            return regionNameOf(map, region);
        };
        std::string awardRows;
        for (db::Query q = gd.query("SELECT Year, Location, Catagory FROM YearAwards WHERE CarID = ? "
                                    "ORDER BY Year, Location, Priority",
                                    {carId});
             q.next();) {
            // Colons are removed from the stored category before it is escaped, so "Best Car:" is
            // shown as "Best Car".
            std::string category = q.text(2);
            category.erase(std::remove(category.begin(), category.end(), ':'), category.end());
            awardRows += "<tr><td><center>" + escapeHtmlText(q.text(0)) + "</center></td><td><center>" +
                         escapeHtmlText(location(q.integer(1))) + "</center></td><td><center>" +
                         escapeHtmlText(category) + "</center></td></tr>\n";
        }
        const std::string awards = formatText(
            "<center><h2>{3}</h2></center><br><br><table id=\"example2\" class=\"display\" cellspacing=\"0\" "
            "width=\"100%\">\n<thead>\n<tr>\n{0}\n</tr>\n</thead>\n<tfoot>\n<tr>\n{1}\n</tr>\n</tfoot>\n<tbody>\n{2}\n"
            "</tbody>\n</table>",
            awardsHead, awardsHead, awardRows, text(10928));
        const std::string title = formatText(gd.word(5035), escapeHtmlText(gd.getCarNameFromID(carId, true)));
        const char* page = "racingAndAwardsOnDemand.html";
        // The awards table goes into the slot where the city sales page puts its chart frames, so
        // one template shows both tables on a single page.
        pages.push_back({page, gd.onDemandPage(writer, page, "baseReports.html",
                                               {gd.reportHeaderLinksText(), title, racingHead, racingHead, racingRows, "",
                                                "", "", awards, "1, 2, 3, 4, 5, 6 ", " 1 "})});
    }, "\nException Occured makeRacingAndAwardsHistoryForVehicleReport\n", false);
}

// Kind 1 charts the sales by year and kind 2 by month; any other value returns false before
// anything is queried. It writes two pages, a frame page with a fixed name and the chart it
// embeds.
bool generateShowroomSalesCharts(GameData& gd, int carId, int kind) {
    if (kind != 1 && kind != 2) return false;
    const char* writer = "generateShowroomSalesCharts";
    return writeWholeSet(gd, writer, [&](std::vector<PageText>& pages) {
        // Each period " \"label\"," and its sales " n,", the columns as they are stored.
        std::string labels, values;
        // Rows are taken in ROWID order, not sorted by date, so the chart shows them in the order
        // of the table. Both queries put Sales in column 0 and Year in column 1; only the monthly
        // one has a column 2.
        db::Query q = kind == 1
                          ? gd.query("SELECT Sales, Year FROM YearlyAutoBreakdown WHERE CarID = ? ORDER BY ROWID", {carId})
                          : gd.query("SELECT Sales, Year, Month FROM MonthlyAutoBreakdown WHERE CarID = ? ORDER BY ROWID",
                                  {carId});
        while (q.next()) {
            // For March 1950 with 1200 sold, the monthly chart gets the label "3/1950" and the
            // value 1200. Labels and values grow together, one of each per row, so they stay
            // matched by position.
            labels += " \"" + escapeScriptString(kind == 1 ? q.text(1) : q.text(2) + "/" + q.text(1)) + "\",";
            values += " " + escapeScriptString(q.text(0)) + ",";
        }
        const std::string vehicle = gd.getCarNameFromID(carId, true);
        const std::string chart = kind == 1 ? "showroomYearlyChart.html" : "showroomMonthlyChart.html";
        auto js = [&](const std::string& text) { return escapeScriptString(text); };
        // The title is put together from the unescaped name and escaped once, when it is handed to
        // the chart template. Escaping the name here as well would do it twice.
        const std::string title = formatText(gd.word(kind == 1 ? 10913 : 10910), vehicle);
        pages.push_back({"showroomChart.html", gd.onDemandPage(writer, "showroomChart.html", "JustChartsPage.html",
                                                            {gd.reportHeaderLinksText(), reports::chartFrames({chart}), "", ""})});
        // The inner call fills the data set template first, and its text then becomes one argument
        // of the chart page. If either cannot be built, the whole set is dropped, the frame page
        // included.
        pages.push_back({chart, gd.onDemandPage(writer, chart, "GenericLineChart.html",
                                             {labels,
                                              gd.onDemandPage(writer, chart, "LineGraphDataSet",
                                                              {js(vehicle), values, "false", ""}) +
                                                  ", ",
                                              js(gd.word(kind == 1 ? 10915 : 2246)), js(gd.word(10914)), js(title), "", ""})});
    });
}

bool generateShowroomHistoryTimeLine(GameData& gd) {
    const char* writer = "generateShowroomHistoryTimeLine";
    return writeWholeSet(gd, writer, [&](std::vector<PageText>& pages) {
        std::vector<std::string> items;
        for (db::Query q = gd.query("SELECT RecentReport, HistoricalReport, Turn, Picture FROM PlayerActions "
                                 "WHERE Important = 1 ORDER BY ROWID");
             q.next();) {
            // A month index divisible by twelve is December of the year before.
            const std::int64_t turn = q.int64(2);
            // Index 23401 gives 1/1950. Index 23400 has remainder 0 and quotient 1950, so it is
            // corrected to 12/1949; without that step it would read as month 0.
            std::int64_t month = turn % 12, year = turn / 12;
            if (month == 0) month = 12, --year;
            items.push_back(gd.onDemandPage(writer, "TimeLineArticle.html", "TimeLineArticle.html",
                                         {"../" + urlEncodePath(q.text(3)), escapeHtmlText(q.text(0)),
                                          escapeHtmlText(q.text(1)), fmt::format("{0}/{1}", month, year)}));
        }
        // With 1200 items a fifth is 240, so the minimum of 500 applies and the pages hold 500,
        // 500 and 200. The minimum also keeps the size above zero, which the division below needs
        // when there are few items.
        const std::size_t size = std::max(items.size() / 5, kTimelineLeastPageSize);
        std::vector<std::string> pageItems(kTimelinePages);
        // Integer division can leave a remainder past the fifth page. With 4003 items the size is
        // 800, and items 4000 to 4002 would fall on a sixth page; the limit adds them to the
        // fifth, which then holds 803.
        for (std::size_t i = 0; i < items.size(); ++i)
            pageItems[std::min<std::size_t>(i / size, kTimelinePages - 1)] += items[i];
        const std::string company = escapeHtmlText(gd.getCompanyNameByID(0));
        auto link = [](int page, const char* arrows) {
            return "<br><br><a href=\"" + timelineFile(page) + "\" style=\"color:black\">" + arrows + "</a>";
        };
        for (int page = 1; page <= kTimelinePages; ++page) {
            // Page 1 is written even when there are no items, so the timeline can always be
            // opened. Pages fill in order, so the first empty one means that all later ones are
            // empty too.
            if (page > 1 && pageItems[static_cast<std::size_t>(page - 1)].empty()) break;
            std::string links;
            if (page > 1) links += link(page - 1, "&lt; &lt; &lt;");
            // pageItems counts from zero, so index page is the page after this one. The test
            // against kTimelinePages has to come first, as it keeps the last page from reading
            // past the end of the vector.
            if (page < kTimelinePages && !pageItems[static_cast<std::size_t>(page)].empty())
                links += link(page + 1, "&gt; &gt; &gt;");
            pages.push_back({timelineFile(page), gd.onDemandPage(writer, timelineFile(page), "HistoryTimeLine.html",
                                                              {company, pageItems[static_cast<std::size_t>(page - 1)],
                                                               links})});
        }
    });
}

// Tallies are gathered for all parts first, from vehicles, contracts and copies, and the table is
// written from them at the end. The queries build on each other: the search for copies needs the
// complete id lists.
bool generateShowroomComponentsChart(GameData& gd) {
    const char* writer = "generateShowroomComponentsChart";
    return writeWholeSet(gd, writer, [&](std::vector<PageText>& pages) {
        // What was built with each of the player's parts: by its vehicles, under its supply
        // contracts, and by licensed copies; rebadged copies are listed but not counted.
        struct Tally {
            // The two id lists start with -1 so that they can stand in an IN list before any copy
            // is found. An engine with the copies 12 and 15 ends up with "-1,12,15".
            std::int64_t units = 0, licensed = 0;
            std::string vehicles, royalties = "-1", rebadges = "-1";
        };
        struct Kind {
            const char* table;
            const char* id;
            const char* year;
            int word;
            std::map<int, Tally> tallies;
            std::string ids = "-1";
        };
        // The order chassis, engine, gearbox is relied on twice below: the vehicle query returns
        // its part ids in this order, and the contract types are mapped to these positions.
        Kind kinds[3] = {{"ChassisInfo", "Chassis_ID", "YearBuilt", 660, {}},
                         {"EngineInfo", "Engine_ID", "yearbuilt", 661, {}},
                         {"GearboxInfo", "Gearbox_ID", "YearBuilt", 662, {}}};
        // Parts must be added through this function. It puts the id into the text list the first
        // time it is seen, so the list and the map hold the same parts and no id is repeated.
        auto tally = [&](Kind& k, int id) -> Tally& {
            if (!k.tallies.count(id)) k.ids += ", " + std::to_string(id);
            return k.tallies[id];
        };
        auto small = [](const std::string& label) { return "<small>" + escapeHtmlText(label) + "</small>"; };
        // Each part the company owns gets a tally here, even if no vehicle or contract uses it, so
        // that its row can show zeros.
        for (Kind& k : kinds)
            for (db::Query q = gd.query(std::string("SELECT ") + k.id + " FROM " + k.table + " WHERE Company_ID = 0"); q.next();)
                tally(k, q.integer(0));
        for (db::Query q = gd.query("SELECT Chassis_ID, Engine_ID, Gearbox_ID, sold_all_time, YearBuilt || ' ' || Trim || ' ' "
                                    "|| Name FROM CarInfo WHERE Company_ID = 0");
             q.next();)
            for (int part = 0; part < 3; ++part) {
                // A vehicle counts in full for each of its three parts: 1000 sold adds 1000 to its
                // chassis, its engine and its gearbox. A part made by another company also gets a
                // tally, but the final table does not list it.
                Tally& t = tally(kinds[part], q.integer(part));
                t.units += q.int64(3);
                t.vehicles += (t.vehicles.empty() ? "" : "<br>") + small(q.text(4));
            }
        for (db::Query q = gd.query("SELECT UnitsMovedTotal, UnitID, RequestType FROM ContractsGranted WHERE CompID = 0 AND "
                                    "RequestType <= 9 AND RequestType >= 2");
             q.next();) {
            const int type = q.integer(2);
            // Request types 2 to 5 are for engines, 6 and 8 for chassis, 7 and 9 for gearboxes.
            // The query lets only 2 to 9 through, so the last case catches nothing else.
            Kind& k = kinds[type <= 5 ? 1 : (type == 6 || type == 8) ? 0 : 2];
            tally(k, q.integer(1)).units += q.int64(0);
        }
        for (Kind& k : kinds) {
            // The id lists hold whole numbers read from the save only.
            const std::string ids = k.ids;
            // Two passes run the same search, one for licensed copies and one for rebadged ones.
            // Column 0 is the id of the copy and column 1 the part it was taken from, so the
            // copy's id is added to the tally of the original.
            for (const auto& [column, member] : {std::pair{"RoyalityModel", &Tally::royalties},
                                                 std::pair{"RebadgeBuyerPartID", &Tally::rebadges}})
                for (db::Query q = gd.query(std::string("SELECT ") + k.id + ", " + column + " FROM " + k.table + " WHERE " +
                                            column + " IN (" + ids + ")");
                     q.next();)
                    if (auto t = k.tallies.find(q.integer(1)); t != k.tallies.end())
                        t->second.*member += "," + q.text(0);
            for (auto& [id, t] : k.tallies) {
                const std::string built = std::string("SELECT sold_all_time, YearBuilt || ' ' || Trim || ' ' || Name FROM "
                                                      "CarInfo WHERE ") + k.id + " IN (";
                // Vehicles that use a licensed copy add their sales to the licensed count, kept
                // apart from the company's own units, and their names to the list. The loop for
                // rebadged copies adds names alone.
                for (db::Query q = gd.query(built + t.royalties + ")"); q.next();) {
                    t.licensed += q.int64(0);
                    t.vehicles += "<br>" + small(q.text(1));
                }
                for (db::Query q = gd.query(built + t.rebadges + ")"); q.next();) t.vehicles += "<br>" + small(q.text(1));
            }
        }
        auto w = [&](int id) { return escapeHtmlText(gd.word(id)); };
        // The first four headings each end their line.
        std::string head;
        for (int id : {12406, 1558, 12534, 131}) head += "<th><b>" + w(id) + "</b></th>\n";
        head += headerCells({w(1902), w(1738), w(12398)});
        std::string rows;
        for (Kind& k : kinds)
            for (db::Query q = gd.query(std::string("SELECT Name, ") + k.id + ", Status, " + k.year + " FROM " + k.table +
                                        " WHERE Company_ID = 0");
                 q.next();) {
                // The rows come from the same filter that created the tallies at the start, so the
                // entry is already there and the lookup does not add an empty one.
                const Tally& t = k.tallies[q.integer(1)];
                rows += "<tr><td>" + escapeHtmlText(q.text(0)) + "</td><td align=\"right\">" + q.text(3) + "</td><td>" +
                        t.vehicles + "</td><td>" + w(k.word) + "</td><td align=\"right\">" + formatCount(t.units) +
                        "</td><td align=\"right\">" + formatCount(t.licensed) + "</td>\n<td>" +
                        w(q.integer(2) == 1 ? 12398 : 12397) + "</td></tr>\n";
            }
        pages.push_back({"LifetimeComponentProduction.html",
                         gd.onDemandPage(writer, "LifetimeComponentProduction.html", "baseReportsOrdered.html",
                                         {gd.reportHeaderLinksText(), w(12400), head, head, rows, "", "", "", "",
                                          "0, \"asc\"", ""})});
    }, "generateShowroomComponentsChart..");
}

}  // namespace reports
