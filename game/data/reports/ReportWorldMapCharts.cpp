// The chart pages the map and the Mega Manager open about one city or a set of cities:
// monthly unit sales by company, by vehicle type, of a company's vehicles or of one type's
// vehicles, the player's production and inventory with the split of its factory lines, the
// player's marketing budgets, and the estimated sales of a vehicle type at each price. The
// city list is outside input: it is parsed into ids before any query sees it, and names
// and types are bound, never pasted.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <vector>

#include "base/FastPow.h"
#include "base/Log.h"
#include "base/PageEscaping.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"
#include "data/world/CityLists.h"
#include "os/Portability.h"

namespace {

const char* const kViewPages[8] = {"",
                                   "branchCompanyCompetitionView.html",
                                   "branchCarTypeCompetitionView.html",
                                   "branchCompetitionListCompanyView.html",
                                   "branchCarTypeListCompetitionView.html",
                                   "selectedFactoryChartsView.html",
                                   "selectedMarketingChartsView.html",
                                   "cityForSalePerCapita.html"};
const char* const kChartPrefixes[6] = {"",
                                       "branchCompanyCompetitionViewChart-",
                                       "branchCarTypeCompetitionViewChart-",
                                       "branchCompetitionListCompanyViewChart-",
                                       "branchCarTypeListCompetitionViewChart-",
                                       "FactoryHistoricalProductionAndInventoryChart-"};
// Chart titles by kind 1 to 5.
const int kTitles[6] = {0, 31020, 31021, 31022, 31022, 31023};
// The nine marketing media, in the order of the budget columns.
const int kMediaWords[9] = {14417, 2438, 2439, 576, 2441, 2442, 2443, 2444, 581};

// One charted item: its label and twelve months of one or two figures (slot 0 the newest).
struct Series {
    std::string label;
    std::array<std::int64_t, 12> first{}, second{};
    std::int64_t total = 0;
};

std::string values(const std::array<std::int64_t, 12>& slots) {
    std::string out;
    for (int k = 11; k >= 0; --k) out += std::to_string(slots[static_cast<size_t>(k)]) + ", ";
    return out;
}

std::string dataSet(const std::string& label, const std::array<std::int64_t, 12>& slots) {
    return "{ label: \"" + escapeScriptString(label) + "\", data: [" + values(slots) + "], fill: false }, ";
}

std::string vehicleLabel(const db::Query& q, int name, int trim, int year) {
    return q.text(year) + " " + q.text(trim) + " " + q.text(name);
}

// Reads a whole number from the start of a typed text ("12,500" is 12; no digits is 0).
int leadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t n = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && n < 2147483647; ++i)
        n = n * 10 + (text[i] - '0');
    n = std::min<std::int64_t>(n, 2147483647);
    return static_cast<int>(negative ? -n : n);
}

}  // namespace

namespace reports {

std::string monthLabels(int monthIndex) {
    std::string out;
    for (int n = 12; n >= 1; --n) {
        const int d = monthIndex - n;
        const int m = d % 12, y = d / 12;
        out += " \"" + std::to_string(m == 0 ? 12 : m) + "/" + std::to_string(m == 0 ? y - 1 : y) + "\" ,";
    }
    return out;
}

}  // namespace reports

bool GameData::generateWorldMapChart(int kind, const std::string& cities, const std::string& b, const std::string& c,
                                     const std::string& d) {
    (void)d;  // the vehicle of a price chart: the estimate is the type's
    if (kind < 1 || kind > 7) return false;
    return writeWorldMapCharts(kind, cities, b, c, "generateWorldMapChart");
}

bool GameData::generateWorldMapChartDistricts(int kind, const std::string& cities, const std::string& second,
                                              const std::string& third) {
    if (kind < 1 || kind > 7 || kind == 6) return false;
    return writeWorldMapCharts(kind, cities, second, third, "generateWorldMapChartDistricts");
}

bool GameData::writeWorldMapCharts(int kind, const std::string& cityText, const std::string& second,
                                   const std::string& third, const std::string& writer) {
    const auto ids = parseCityList(cityText);
    if (!ids || ids->empty()) {
        logMessage(writer + ": refused a city list that is not city ids: " + cityText);
        return false;
    }
    const std::string cities = joinCityList(*ids);
    const int year = getCurrentYear(true);
    const int t = year * 12 + getCurrentTurn(true);
    auto js = [&](int id) { return escapeScriptString(word(id)); };
    os::createFolders(reportFolder);
    bool written = true;
    // Line chart pages of up to perPage items, linked by Next and Previous.
    auto linePages = [&](const std::vector<Series>& items, size_t perPage, int title) {
        const std::string prefix = kChartPrefixes[kind];
        const size_t pages = std::max<size_t>(1, (items.size() + perPage - 1) / perPage);
        for (size_t p = 0; p < pages; ++p) {
            std::string sets;
            for (size_t i = p * perPage; i < std::min(items.size(), (p + 1) * perPage); ++i) {
                if (kind == 5) {
                    sets += dataSet(formatText(word(31025), items[i].label), items[i].first);
                    sets += dataSet(formatText(word(31026), items[i].label), items[i].second);
                } else {
                    sets += dataSet(items[i].label, items[i].first);
                }
            }
            const int number = static_cast<int>(p) + 1;
            std::string links;
            if (p + 1 < pages)
                links += "<a href=\"" + prefix + std::to_string(number + 1) + ".html\">" + reportWord(14346) + "</a><br>";
            if (p > 0)
                links += "<a href=\"" + prefix + std::to_string(number - 1) + ".html\">" + reportWord(14347) + "</a><br>";
            written = writeReportPage(writer, prefix + std::to_string(number) + ".html", "GenericLineChart.html",
                                      {reports::monthLabels(t), sets, js(12668), js(kind == 5 ? 31024 : 1343), js(title),
                                       "", links}) &&
                      written;
        }
    };
    auto viewPage = [&](const std::string& body) {
        written = writeReportPage(writer, kViewPages[kind], "JustChartsPage.html", {reportHeaderLinks_, body, "", "", ""}) &&
                  written;
    };
    // A row of month index turn goes to slot t - turn (0 the newest); others fall outside.
    auto slotOf = [&](std::int64_t turn) { return t - turn; };

    const bool read = guarded(writer, [&] {
        std::vector<Series> items;
        if (kind >= 1 && kind <= 4) {
            std::map<std::string, Series> byKey;
            if (kind == 1) {
                std::map<std::string, std::string> names;
                for (db::Query q = query("SELECT ID, COMPANY_NAME FROM CompanyList WHERE FOUNDED <= ?", {year}); q.next();)
                    names[q.text(0)] = q.text(1);
                for (db::Query q = query("SELECT CompanyID, TOTAL(Units), Turn FROM MonthlyAutoBreakdownForCityCharts "
                                         "WHERE CityID IN (" + cities + ") GROUP BY Turn, CompanyID");
                     q.next();) {
                    auto name = names.find(q.text(0));
                    if (name == names.end()) continue;
                    Series& s = byKey[q.text(0)];
                    s.label = name->second;
                    const std::int64_t slot = slotOf(q.int64(2));
                    if (slot >= 0 && slot < 12) s.first[static_cast<size_t>(slot)] = static_cast<std::int64_t>(q.real(1));
                    s.total += static_cast<std::int64_t>(q.real(1));
                }
            } else if (kind == 2) {
                for (db::Query q = query("SELECT ci.CarType, TOTAL(m.Units), m.Turn FROM MonthlyAutoBreakdownForCityCharts m "
                                         "JOIN CarInfo ci ON ci.Car_ID = m.CarID WHERE m.CityID IN (" + cities +
                                         ") GROUP BY ci.CarType, m.Turn");
                     q.next();) {
                    Series& s = byKey[q.text(0)];
                    s.label = q.text(0);
                    const std::int64_t slot = slotOf(q.int64(2));
                    if (slot >= 0 && slot < 12) s.first[static_cast<size_t>(slot)] = static_cast<std::int64_t>(q.real(1));
                    s.total += static_cast<std::int64_t>(q.real(1));
                }
            } else {
                // A company's vehicles (kind 3) or one vehicle type's (kind 4).
                const bool byCompany = kind == 3;
                const std::string sql = "SELECT m.CarID, TOTAL(m.Units), m.Turn, ci.Name, ci.Trim, ci.YearBuilt FROM "
                                        "MonthlyAutoBreakdownForCityCharts m JOIN CarInfo ci ON ci.Car_ID = m.CarID "
                                        "WHERE m.CityID IN (" + cities + ") AND " +
                                        (byCompany ? "m.CompanyID = ?" : "ci.CarType = ?") + " GROUP BY m.Turn, m.CarID";
                for (db::Query q = byCompany ? query(sql, {static_cast<long long>(leadingNumber(second))})
                                             : query(sql, {second});
                     q.next();) {
                    Series& s = byKey[q.text(0)];
                    s.label = vehicleLabel(q, 3, 4, 5);
                    const std::int64_t slot = slotOf(q.int64(2));
                    if (slot >= 0 && slot < 12) s.first[static_cast<size_t>(slot)] = static_cast<std::int64_t>(q.real(1));
                    s.total += static_cast<std::int64_t>(q.real(1));
                }
            }
            for (auto& [key, s] : byKey) items.push_back(s);
            // Most units first; ties keep a fixed order by label.
            std::stable_sort(items.begin(), items.end(), [](const Series& a, const Series& b) {
                return a.total != b.total ? a.total > b.total : a.label < b.label;
            });
            linePages(items, 17, kTitles[kind]);
            const std::string first = std::string(kChartPrefixes[kind]) + "1.html";
            viewPage("<iframe src=\"" + first + "\" width=\"100%\" height=\"100%\"></iframe>");
        } else if (kind == 5) {
            std::map<std::int64_t, Series> byCar;
            for (db::Query q = query("SELECT h.CarID, h.Turn + 1, TOTAL(h.Produced), TOTAL(h.Inventory), ci.Name, ci.Trim, "
                                     "ci.YearBuilt FROM HistoricalReportPlayerProduction h JOIN CarInfo ci ON ci.Car_ID = "
                                     "h.CarID AND ci.Company_ID = 0 WHERE h.CityID IN (" + cities + ") AND h.Turn > ? "
                                     "GROUP BY h.CarID, h.Turn",
                                     {t - 12});
                 q.next();) {
                Series& s = byCar[q.int64(0)];
                s.label = vehicleLabel(q, 4, 5, 6);
                const std::int64_t slot = slotOf(q.int64(1));
                if (slot >= 0 && slot < 12) {
                    s.first[static_cast<size_t>(slot)] = static_cast<std::int64_t>(q.real(2));
                    s.second[static_cast<size_t>(slot)] = static_cast<std::int64_t>(q.real(3));
                }
                s.total += static_cast<std::int64_t>(q.real(2));
            }
            for (auto& [car, s] : byCar) items.push_back(s);
            std::stable_sort(items.begin(), items.end(), [](const Series& a, const Series& b) { return a.total > b.total; });
            linePages(items, 8, kTitles[5]);
            // The split of the factories' lines, with the free ones.
            std::vector<std::string> labels;
            std::string lines;
            for (db::Query q = query("SELECT TOTAL(m.Lines), ci.Name, ci.Trim, ci.YearBuilt FROM CarManufactor m JOIN "
                                     "CarInfo ci ON ci.Car_ID = m.Car_ID WHERE m.Company_ID = 0 AND m.City_ID IN (" +
                                     cities + ") GROUP BY m.Car_ID");
                 q.next();) {
                labels.push_back(vehicleLabel(q, 1, 2, 3));
                lines += std::to_string(static_cast<std::int64_t>(q.real(0))) + " ,";
            }
            for (db::Query q = query("SELECT TOTAL(MaxCarsInProduction - CarsInProduction) FROM FactoryInfo WHERE "
                                     "Company_ID = 0 AND City_ID IN (" + cities + ")");
                 q.next();) {
                labels.push_back(word(31027));
                lines += std::to_string(static_cast<std::int64_t>(q.real(0))) + " ,";
            }
            // Past fifteen slices the pie is unreadable: only the monthly chart is shown then.
            const bool crowded = labels.size() > 15;
            viewPage("<iframe src=\"FactoryHistoricalProductionAndInventoryChart-1.html\" width=\"100%\" height=\"105%\">"
                     "</iframe><br><br>" +
                     std::string(crowded ? "" : "<iframe src=\"FactoryProductionLinesChart.html\" width=\"100%\" "
                                                "height=\"100%\"></iframe>"));
            written = writeReportPage(writer, "FactoryProductionLinesChart.html", "RevenuesPie.html",
                                      {reports::chartLabels(labels), lines, js(31028)}) &&
                      written;
        } else if (kind == 6) {
            std::array<std::int64_t, 9> budgets{};
            for (db::Query q = query("SELECT TOTAL(NewspaperBudget), TOTAL(BillboardsBudget), TOTAL(MagsBudget), "
                                     "TOTAL(SportsBudget), TOTAL(EventsBudget), TOTAL(RadioBudget), TOTAL(TVBudget), "
                                     "TOTAL(InternetBudget), TOTAL(MiscBudget) FROM Marketing WHERE CompanyID = 0 AND City "
                                     "IN (" + cities + ")");
                 q.next();)
                for (int k = 0; k < 9; ++k) budgets[static_cast<size_t>(k)] = static_cast<std::int64_t>(q.real(k));
            std::vector<std::string> labels;
            std::string amounts;
            for (int k = 0; k < 9; ++k) {
                labels.push_back(word(kMediaWords[k]));
                amounts += std::to_string(budgets[static_cast<size_t>(k)]) + " ,";
            }
            viewPage("<iframe src=\"SelectedCityMarketingPieChart.html\" width=\"100%\" height=\"100%\"></iframe>");
            written = writeReportPage(writer, "SelectedCityMarketingPieChart.html", "RevenuesPie.html",
                                      {reports::chartLabels(labels), amounts, js(31029)}) &&
                      written;
        } else {
            writePricePotential(cities, second, third, writer, written);
        }
    });
    return read && written;
}

// The demand for a vehicle type in the cities at sixty price points, with the band of
// points a vehicle at the typed price reaches.
void GameData::writePricePotential(const std::string& cities, const std::string& carType, const std::string& priceText,
                                   const std::string& writer, bool& written) {
    const int year = getCurrentYear(true);
    const int yi = fewMoreTurns ? 121 : year - 1899;
    const int price = leadingNumber(priceText);
    const CarTypeRecord type = getCarTypeData(carType);
    const int wealth = type.WealthIndex;
    float br = getBuyRate();
    if (year > 1948) br += 0.2f;
    switch (getDifficulty()) {
        case 0: br *= 1.12f; break;
        case 1:
            if (year < 1970) br *= 1.06f;
            else br = fewMoreTurns ? br / 1.5f : static_cast<float>(br / ((year - 1970) * 0.01 + 1.0));
            break;
        case 2:
            if (year >= 1970) br = fewMoreTurns ? br / 1.55f : static_cast<float>(br / ((year - 1970) * 0.01 + 1.05));
            break;
        default: break;
    }
    const float early = year < 1910 ? static_cast<float>((1910 - year) / 25.0 + 1) : 1.0f;
    float interest = 0, hqGrowth = 0;
    getInterestRates(interest, hqGrowth);
    float marketing = 0;
    for (db::Query q = query("SELECT AVG(NewspaperEfficency + BillboardsEfficency * 1.1 + MagsEfficency * 1.3 + "
                             "SportsEfficency * 1.3 + EventsEfficency * 1.2 + RadioEfficency * 2 + TVEfficency * 10 + "
                             "InternetEfficency * 5 + MiscEfficency * 2) FROM Marketing WHERE City IN (" + cities +
                             ") AND CompanyID = 0");
         q.next();)
        marketing = static_cast<float>(q.real(0) / 9.0);
    marketing = std::min(marketing, 4.5f);
    std::int64_t demand = 0;
    int capita = 0;
    for (db::Query q = query("SELECT TOTAL(City_POPULATION), MAX(City_CAP), MAX(City_ECOGROWTH), MAX(City_INF), "
                             "MAX(REGION), MAX(City_BuyerRate), COUNT(*) FROM CitiesInfo WHERE City_ID IN (" + cities +
                             ") AND City_GOVERN > -1");
         q.next();) {
        if (q.int64(6) == 0) break;
        const auto population = static_cast<std::int64_t>(q.real(0));
        capita = q.integer(1);
        const float growth = static_cast<float>(q.real(2)), inflation = static_cast<float>(q.real(3));
        const int region = q.integer(4);
        const float buyers = static_cast<float>(q.real(5));
        const double coefficient = yi <= 25    ? yi * 0.00155 + 0.003
                                   : yi <= 105 ? yi * 0.00025 + 0.035
                                   : yi <= 130 ? yi * -0.002 + 0.27125
                                               : 0.011;
        const float rate = static_cast<float>(coefficient * growth * br * interest);
        demand = static_cast<std::int64_t>((inflation / 200.0 + customerFluctuation) *
                                           static_cast<float>(static_cast<float>(population) * rate) * 0.5 * buyers);
        const float popularity = region <= 1   ? type.NApop
                                 : region == 2 ? type.EUpop
                                 : region == 3 ? type.SApop
                                 : region == 4 ? type.AFpop
                                 : region == 5 ? type.ASpop
                                 : region == 6 ? type.AUpop
                                               : 0.0f;
        if (static_cast<float>(demand) > static_cast<float>(demand) * popularity)
            demand = static_cast<std::int64_t>(static_cast<float>(demand) * popularity);
    }
    std::int64_t scale = 0;
    for (db::Query q = query("SELECT MAX(City_CAP) FROM CitiesInfo WHERE City_ID IN (" + cities + ")"); q.next();)
        scale = static_cast<std::int64_t>((wealth / 50 + 1) * static_cast<float>(q.integer(0) * early));
    if (scale == -1) scale = 0;
    float position = static_cast<float>(price) / static_cast<float>(scale + 1);
    if (year > 1945 && wealth != 0) position = static_cast<float>((position / wealth) * 0.5 + position);
    const float m2 = std::min(marketing, 1.5f);
    const float low = wealth == 0 ? 0.0f : std::max(0.0f, static_cast<float>(position - (3.0 / wealth * 0.2 + m2 * 0.1)));
    const float high = static_cast<float>(wealth / 3.0 * 0.225 + position + m2 * 0.15);
    std::string labels, band, all;
    std::int64_t bandTotal = 0;
    for (float x = 0; x < 6; x = static_cast<float>(x + 0.100001)) {
        const int amount = static_cast<int>(static_cast<float>(capita) * x);
        labels += "'" + escapeScriptString(formatText(word(114), addThousandsSeparators(std::to_string(amount)))) + "',";
        const float y = fasterPow(static_cast<float>(static_cast<float>(x * 2) / 1.8), 2.7f);
        const double share = 1.0 / (y * 0.2 + 0.75) / 3.0;
        const auto value = static_cast<std::int64_t>(static_cast<double>(demand) * share);
        all += std::to_string(value) + ",";
        if (low <= x && x <= high) {
            band += std::to_string(value) + ",";
            bandTotal = static_cast<std::int64_t>(static_cast<double>(demand) * share + static_cast<double>(bandTotal));
        } else {
            band += "0, ";
        }
    }
    const std::string heading =
        formatText(word(31030), addThousandsSeparators(std::to_string(bandTotal)), addThousandsSeparators(std::to_string(price)));
    written = writeReportPage(writer, "cityForSalePerCapita.html", "JustChartsPage.html",
                              {reportHeaderLinks_,
                               "<h2>" + escapeHtmlText(heading) + "</h2><br><i>" + reportWord(31031) +
                                   "</i><br><br><iframe src=\"cityForSalePerCapitaChart.html\" width=\"100%\" "
                                   "height=\"100%\"></iframe>",
                               "", "", ""}) &&
              written;
    const std::string sets = "{ label: \"" + escapeScriptString(word(31032)) + "\", data: [" + band +
                             "], fill: true }, { label: \"" + escapeScriptString(word(31033)) + "\", data: [" + all +
                             "], fill: false }, ";
    written = writeReportPage(writer, "cityForSalePerCapitaChart.html", "GenericLineChart.html",
                              {labels, sets, escapeScriptString(word(31034)), escapeScriptString(word(31035)),
                               escapeScriptString(heading), "", ""}) &&
              written;
}
