// The chart pages the map and the Mega Manager open about one city or a set of cities. The
// city list is outside input: it is parsed into ids before any query sees it. Each request
// is built whole in memory and written as one set, so a failed query or write leaves the
// pages of the last request whole and is answered false.
#include <algorithm>
#include <cctype>

#include "base/Log.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"
#include "data/reports/WorldMapCharts.h"
#include "data/world/CityLists.h"
#include "os/Portability.h"

namespace reports {

// Gives twelve labels, oldest first, for the months before monthIndex and not that month itself.
// For 22863 (1905 * 12 + 3) they run from 3/1904 to 2/1905.
std::string monthLabels(int monthIndex) {
    std::string out;
    for (int n = 12; n >= 1; --n) {
        const int d = monthIndex - n;
        // Months count from 1, so a remainder of 0 is month 12 of the year before: 22860 is 1905 *
        // 12 + 0 and becomes 12/1904.
        const int m = d % 12, y = d / 12;
        out += " \"" + std::to_string(m == 0 ? 12 : m) + "/" + std::to_string(m == 0 ? y - 1 : y) + " \",";
    }
    return out;
}

// Reads a number from the start of outside text without failing: "12abc" gives 12, and text with
// no leading digits gives 0.
int leadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t n = 0;
    // Stops once n reaches the int limit, so a long run of digits can't overflow: the largest n
    // that is still multiplied is 2147483646, which fits easily in 64 bits. The clamp below then
    // brings the result back into int range, on the negative side down to -2147483647.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && n < 2147483647; ++i)
        n = n * 10 + (text[i] - '0');
    n = std::min<std::int64_t>(n, 2147483647);
    return static_cast<int>(negative ? -n : n);
}

// Slot 0 is the newest month and slot 11 the oldest. Writing them backwards lines the values up
// with monthLabels, where slot k belongs to monthIndex - 1 - k.
std::string monthValues(const std::array<std::int64_t, 12>& slots) {
    std::string out;
    for (int k = 11; k >= 0; --k) out += std::to_string(slots[static_cast<size_t>(k)]) + ", ";
    return out;
}

}  // namespace reports

std::string GameData::chartLineDataSet(const std::string& writer, const std::string& label,
                                  const std::array<std::int64_t, 12>& slots) {
    // The label is a name from the save: escaped for the script string it stands in.
    return onDemandPage(writer, "LineGraphDataSet", "LineGraphDataSet",
                        {escapeScriptString(label), reports::monthValues(slots), "false", ""}) +
           ", ";
}

// Turns a template that can't be filled into an exception, so the nested page builders need no
// checks of their own. writeWorldMapCharts catches it before anything is written.
std::string GameData::onDemandPage(const std::string& writer, const std::string& page, const std::string& templateName,
                                   const std::vector<std::string>& args) {
    std::optional<std::string> text = filledReportPage(writer, page, templateName, args);
    if (!text) throw reports::PageNotWritten(page);
    return *text;
}

void GameData::addLineChartPages(const LineChartFamily& family, const std::vector<std::string>& items,
                                 std::vector<reports::PageText>& pages) {
    // Rounds up, so family.perPage must not be 0: 23 items at 10 per page give (23 + 9) / 10 = 3
    // pages. With no items the result would be 0, and the max still yields one page with an empty
    // chart.
    const size_t count = std::max<size_t>(1, (items.size() + family.perPage - 1) / family.perPage);
    for (size_t p = 0; p < count; ++p) {
        std::string sets;
        for (size_t i = p * family.perPage; i < std::min(items.size(), (p + 1) * family.perPage); ++i) sets += items[i];
        const int number = static_cast<int>(p) + 1;
        // Only pages that this request writes are linked: the last one has no Next.
        std::string links;
        if (p + 1 < count)
            links += "<a href=\"" + family.prefix + std::to_string(number + 1) + ".html\">Next</a>" +
                     (p > 0 ? "<br>" : "");
        if (p > 0)
            links += "<a href=\"" + family.prefix + std::to_string(number - 1) + ".html\">Previous</a><br>";
        const std::string name = family.prefix + std::to_string(number) + ".html";
        // The page is only collected here; the caller writes the whole set later. A single page
        // counts as the last one and takes lastTitle.
        pages.push_back({name, onDemandPage(family.writer, name, "GenericLineChart.html",
                                            {reports::monthLabels(family.monthIndex), sets,
                                             escapeScriptString(family.xCaption), escapeScriptString(family.yCaption),
                                             escapeScriptString(p + 1 == count ? family.lastTitle : family.title), "",
                                             links})});
    }
}

void GameData::addChartsView(const std::string& writer, const std::string& page, const std::string& body,
                             std::vector<reports::PageText>& pages) {
    pages.push_back({page, onDemandPage(writer, page, "JustChartsPage.html", {reportHeaderLinks_, body, "", ""})});
}

bool GameData::generateWorldMapChart(int kind, const std::string& a, const std::string& b, const std::string& c,
                                     const std::string& d) {
    return writeWorldMapCharts(kind, a, b, c, d, false);
}

bool GameData::generateWorldMapChartDistricts(int kind, const std::string& cities, const std::string& second,
                                              const std::string& third) {
    // The marketing chart has no district form.
    if (kind == 6) return false;
    // The empty fourth text is never read: only the price page about one city uses it.
    return writeWorldMapCharts(kind, cities, second, third, "", true);
}

bool GameData::writeWorldMapCharts(int kind, const std::string& cityText, const std::string& second,
                                   const std::string& third, const std::string& fourth, bool district) {
    const std::string writer = district ? "generateWorldMapChartDistricts" : "generateWorldMapChart";
    if (kind < 1 || kind > 7) return false;
    // Comes back empty for text that isn't a city list. Both that and a list without ids are
    // refused here, which makes the front() below valid.
    const auto ids = parseCityList(cityText);
    if (!ids || ids->empty()) {
        logMessage(writer + ": refused a city list that is not city ids: " + cityText);
        return false;
    }
    // A city's page is about one city; only its marketing chart sums several.
    if (!district && ids->size() > 1 && kind != 6) {
        logMessage(writer + ": a page about one city was asked for " + cityText);
        return false;
    }
    const int city = ids->front();
    // One more than the Turn that generateHTMLVehicleDetailPages reads for the same month: month 3
    // of 1905 is 22863 here and 22862 there.
    const int t = getCurrentYear(true) * 12 + getCurrentTurn(true);
    std::vector<reports::PageText> pages;
    bool built = false;
    try {
        // The label's closing blank makes the log line "Exception Occured <writer> " as it stands.
        built = guarded(writer + " ", [&] {
            // Kind 6 was refused by generateWorldMapChartDistricts and the range was checked
            // above, so the last branch is reached by kind 7 alone.
            if (district) {
                if (kind <= 4) writeCompetitionCharts(kind, *ids, second, t, true, pages);
                else if (kind == 5) writeDistrictFactoryCharts(*ids, t, pages);
                else writeDistrictPricePages(*ids, second, third, pages);
                return;
            }
            // The default is kind 7. Kinds 3 and 7 turn one text into a number with leadingNumber,
            // so text that isn't a number arrives as 0; kind 4 passes its text on unchanged.
            switch (kind) {
                case 1: generateBranchCompanyCompetitionView(city, t, pages); break;
                case 2: generateBranchCarTypeCompetitionView(city, t, pages); break;
                case 3: generateBranchCompetitionListCompanyView(city, reports::leadingNumber(second), t, pages); break;
                case 4: generateBranchCarTypeListCompetitionView(city, second, t, pages); break;
                case 5: generateSelectedFactoryChartsPage(city, t, pages); break;
                case 6: generateSelectedCityMarketingChartPage(*ids, pages); break;
                default:
                    generateCityForSalePerCapitaPage(city, second, third, reports::leadingNumber(fourth), pages);
                    break;
            }
        });
    } catch (const reports::PageNotWritten&) {
        built = false;
    }
    // Returns before the folder or any file is touched, so pages collected up to a failure are
    // simply dropped.
    if (!built) return false;
    os::createFolders(reportFolder);
    if (!reports::writePageSet(reportFolder, pages)) {
        logMessage("\n" + writer + ": the pages could not be written into " + reportFolder + "\n");
        return false;
    }
    return true;
}
