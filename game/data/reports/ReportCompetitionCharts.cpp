// Who sells in a city or a set of cities, month by month over the last twelve months: units
// by company, by vehicle type, of one company's vehicles and of one type's vehicles, one line
// each, 17 lines a page. Types and names are bound; a type's sales are those of the ids of
// its vehicles.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"
#include "data/reports/WorldMapCharts.h"
#include "data/world/CityLists.h"

namespace {

// Per kind 1 to 4: the page names and the height of the view page's frame.
const struct {
    const char* view;
    const char* prefix;
    const char* cityHeight;
    const char* districtHeight;
} kCompetitionPages[5] = {
    {"", "", "", ""},
    {"branchCompanyCompetitionView.html", "branchCompanyCompetitionViewChart-", "100%", "100%"},
    {"branchCarTypeCompetitionView.html", "branchCarTypeCompetitionViewChart-", "105%", "105%"},
    {"branchCompetitionListCompanyView.html", "branchCompetitionListCompanyViewChart-", "105%", "105%"},
    {"branchCarTypeListCompetitionView.html", "branchCarTypeListCompetitionViewChart-", "105%", "100%"},
};

// One charted item: its name, its twelve months (slot 0 the newest) and whether a row gave it any.
struct Line {
    std::string name;
    bool named = false, counted = false;
    std::array<std::int64_t, 12> slots{};
};

}  // namespace

void GameData::generateBranchCompanyCompetitionView(int city, int monthIndex, std::vector<reports::PageText>& pages) {
    writeCompetitionCharts(1, {city}, "", monthIndex, false, pages);
}

void GameData::generateBranchCarTypeCompetitionView(int city, int monthIndex, std::vector<reports::PageText>& pages) {
    writeCompetitionCharts(2, {city}, "", monthIndex, false, pages);
}

void GameData::generateBranchCompetitionListCompanyView(int city, int company, int monthIndex,
                                                        std::vector<reports::PageText>& pages) {
    writeCompetitionCharts(3, {city}, std::to_string(company), monthIndex, false, pages);
}

void GameData::generateBranchCarTypeListCompetitionView(int city, const std::string& carType, int monthIndex,
                                                        std::vector<reports::PageText>& pages) {
    writeCompetitionCharts(4, {city}, carType, monthIndex, false, pages);
}

void GameData::writeCompetitionCharts(int kind, const std::vector<int>& cityIds, const std::string& second,
                                      int monthIndex, bool district, std::vector<reports::PageText>& pages) {
    const std::string writer = district ? "generateWorldMapChartDistricts" : "generateWorldMapChart";
    const std::string cities = joinCityList(cityIds);
    const int company = reports::leadingNumber(second);
    const db::Value key = kind == 3 ? db::Value(static_cast<long long>(company)) : db::Value(second);
    std::map<std::string, Line> lines;
    std::vector<std::string> order;
    // A row of month index turn holds the month before it: slot 0 the newest of the twelve.
    auto count = [&](const std::string& item, std::int64_t turn, double units) {
        Line& line = lines[item];
        line.counted = true;
        const std::int64_t slot = monthIndex - turn;
        if (slot >= 0 && slot < 12) line.slots[static_cast<size_t>(slot)] = static_cast<std::int64_t>(units);
    };
    auto name = [&](const std::string& item, const std::string& text) {
        lines[item].name = text;
        lines[item].named = true;
    };
    const std::string inCities = " IN (" + cities + ")";
    if (kind == 1) {
        for (db::Query q = query("SELECT ID, COMPANY_NAME FROM CompanyList WHERE FOUNDED <= ?", {getCurrentYear(true)});
             q.next();)
            name(q.text(0), q.text(1));
        for (db::Query q = query("SELECT CompanyID, TOTAL(Units) AS T_Sales FROM MonthlyAutoBreakdownForCityCharts WHERE "
                                 "CityID" + inCities + " GROUP BY CompanyID ORDER BY T_Sales DESC");
             q.next();)
            order.push_back(q.text(0));
        for (db::Query q = query("SELECT CompanyID, TOTAL(Units), Turn FROM MonthlyAutoBreakdownForCityCharts WHERE "
                                 "CityID" + inCities + " GROUP BY Turn, CompanyID");
             q.next();)
            count(q.text(0), q.int64(2), q.real(1));
    } else if (kind == 2) {
        // Each vehicle type with the ids of its vehicles, of every company and any status.
        std::map<std::string, std::string> idsByType;
        for (db::Query q = query("SELECT Car_ID, CarType FROM CarInfo"); q.next();)
            idsByType[q.text(1)] += std::to_string(q.int64(0)) + ",";
        std::vector<std::pair<double, std::string>> byTotal;
        for (auto& [type, ids] : idsByType) {
            ids.pop_back();
            // A type's total counts all its months on record, the order's key.
            double total = 0;
            bool sold = false;
            for (db::Query q = query("SELECT TOTAL(Units), Turn FROM MonthlyAutoBreakdownForCityCharts WHERE CityID" +
                                     inCities + " AND CarID IN (" + ids + ") GROUP BY Turn");
                 q.next();) {
                count(type, q.int64(1), q.real(0));
                total += q.real(0);
                sold = true;
            }
            if (!sold) continue;
            name(type, type);
            byTotal.emplace_back(total, type);
        }
        // The largest total first; equal totals by name.
        std::stable_sort(byTotal.begin(), byTotal.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& entry : byTotal) order.push_back(entry.second);
    } else {
        // Kind 3: a company's vehicles, named with a trailing comma; kind 4: one type's vehicles.
        const bool byCompany = kind == 3;
        std::string typeIds;  // kind 4: the type's vehicles, an empty list when it has none
        for (db::Query q = query(std::string("SELECT Car_ID, Name, Trim, YearBuilt FROM CarInfo WHERE ") +
                                     (byCompany ? "Company_ID = ?" : "CarType = ?"),
                                 {key});
             q.next();) {
            name(q.text(0), q.text(3) + " " + q.text(2) + " " + q.text(1) + (byCompany ? "," : ""));
            if (!byCompany) typeIds += (typeIds.empty() ? "" : ", ") + std::to_string(q.int64(0));
        }
        if (byCompany) {
            // A city's page counts every vehicle sold there and orders the company's by their
            // units; a district's counts the company's rows and keeps the vehicles' id order.
            const std::string own = " AND CompanyID = ?";
            for (db::Query q = district ? query("SELECT TOTAL(Units), Turn, CarID FROM MonthlyAutoBreakdownForCityCharts "
                                                "WHERE CityID" + inCities + own + " GROUP BY Turn, CarID",
                                                {key})
                                        : query("SELECT TOTAL(Units), Turn, CarID FROM MonthlyAutoBreakdownForCityCharts "
                                                "WHERE CityID" + inCities + " GROUP BY Turn, CarID");
                 q.next();)
                count(q.text(2), q.int64(1), q.real(0));
            for (db::Query q = query("SELECT CarID, TOTAL(Units) AS T_Sales FROM MonthlyAutoBreakdownForCityCharts "
                                     "WHERE CityID" + inCities + own + " GROUP BY CarID" +
                                         (district ? "" : " ORDER BY T_Sales DESC"),
                                     {key});
                 q.next();)
                order.push_back(q.text(0));
        } else {
            const std::string ofType = " FROM MonthlyAutoBreakdownForCityCharts WHERE CityID" + inCities +
                                       " AND CarID IN (" + typeIds + ")";
            std::vector<std::pair<double, std::int64_t>> byTotal;
            for (db::Query q = query("SELECT TOTAL(Units), CarID" + ofType + " GROUP BY CarID"); q.next();)
                byTotal.emplace_back(q.real(0), q.int64(1));
            // The largest total first; among equal totals the higher vehicle id.
            std::sort(byTotal.begin(), byTotal.end(), [](const auto& a, const auto& b) {
                return a.first != b.first ? a.first > b.first : a.second > b.second;
            });
            for (const auto& entry : byTotal) order.push_back(std::to_string(entry.second));
            for (db::Query q = query("SELECT TOTAL(Units), Turn, CarID" + ofType + " GROUP BY Turn, CarID"); q.next();)
                count(std::to_string(q.int64(2)), q.int64(1), q.real(0));
        }
    }
    std::vector<std::string> items;
    for (const std::string& item : order) {
        auto line = lines.find(item);
        if (line == lines.end() || !line->second.counted || !line->second.named) continue;
        items.push_back(chartLineDataSet(writer, line->second.name, line->second.slots));
    }

    LineChartFamily family;
    family.writer = writer;
    family.prefix = kCompetitionPages[kind].prefix;
    family.monthIndex = monthIndex;
    family.xCaption = word(12668);
    family.yCaption = word(1343);
    if (district) {
        // The title of a company's vehicles says on its last page that it is the last.
        family.title = kind == 2 ? word(14218) : formatText(word(14219), "");
        family.lastTitle = kind == 3 ? formatText(word(14219), word(14222)) : family.title;
    } else {
        const std::string cityName = getCityNameFromID(cityIds.front());
        if (kind == 1) family.title = formatText(word(14223), cityName);
        else if (kind == 2) family.title = formatText(word(14221), cityName);
        else family.title = formatText(word(14220), kind == 3 ? getCompanyNameByID(company) : second, cityName);
        family.lastTitle = family.title;
    }
    addLineChartPages(family, items, pages);
    addChartsView(writer, kCompetitionPages[kind].view,
                  std::string("<iframe src=\"") + family.prefix + "1.html\" width=\"100%\" height=\"" +
                      (district ? kCompetitionPages[kind].districtHeight : kCompetitionPages[kind].cityHeight) +
                      "\"></iframe>",
                  pages);
}
