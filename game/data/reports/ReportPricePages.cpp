// What a vehicle type would sell at each price in a city or a set of cities, with the band of
// prices a vehicle at the typed price competes in; for one city also the month's sales of that
// vehicle's type worked out step by step. Looking at these pages draws from copies of the
// game's random generator, never from the generator itself, and writes nothing to the save.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/FastPow.h"
#include "base/Log.h"
#include "base/PageEscaping.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/market/DemandCurve.h"
#include "data/reports/ReportPages.h"
#include "data/reports/WorldMapCharts.h"
#include "data/world/CityLists.h"

namespace {

std::int64_t truncated(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int64_t>(std::clamp(v, -9.2e18, 9.2e18));
}

// A type's popularity in a region (1 North America to 6 Australia).
float regionalPopularity(const CarTypeRecord& type, int region) {
    switch (region) {
        case 1: return type.NApop;
        case 2: return type.EUpop;
        case 3: return type.SApop;
        case 4: return type.AFpop;
        case 5: return type.ASpop;
        case 6: return type.AUpop;
        default: return 0.0f;
    }
}

}  // namespace

// The points x = 0, 0.1, ... 5.9 of the price per head: the price's label (capita x x), the
// buyers at that price (market shared by the price curve), and in the band [low, high] the
// same figure, else 0.
static PricePoints pricePoints(const std::string& moneyWord, std::int64_t capita, std::int64_t market, float low,
                               float high) {
    PricePoints points;
    for (float x = 0; x < 6; x = static_cast<float>(x + 0.100001)) {
        const int amount = static_cast<int>(static_cast<float>(capita) * x);
        points.labels += "'" + escapeScriptString(formatMoney(moneyWord, addThousandsSeparators(intToString(amount)))) + "',";
        const float y = fasterPow(static_cast<float>(static_cast<float>(x * 2) / 1.8), 2.7f);
        const double share = 1.0 / (y * 0.2 + 0.75) / 3.0;
        const std::int64_t value = truncated(static_cast<double>(market) * share);
        points.curve += longLongToString(value) + ",";
        if (low <= x && x <= high) {
            points.band += longLongToString(value) + ",";
            points.bandTotal = truncated(static_cast<double>(market) * share + static_cast<double>(points.bandTotal));
        } else {
            points.band += "0, ";
        }
    }
    return points;
}

void GameData::addPricePages(const std::string& writer, const PricePoints& points, int price, const std::string& below,
                             std::vector<reports::PageText>& pages) {
    // The price as it was read from the typed text ("12,500" is read as 12): what was worked out.
    const std::string heading = formatText(word(14207), addThousandsSeparators(longLongToString(points.bandTotal)),
                                           addThousandsSeparators(intToString(price)));
    addChartsView(writer, "cityForSalePerCapita.html",
                  "<h2>" + escapeHtmlText(heading) + "</h2><br><i>" + reportWord(2310) +
                      "</i><br><br><iframe src=\"cityForSalePerCapitaChart.html\" width=\"100%\" height=\"100%\"></iframe>" +
                      below,
                  pages);
    auto js = [&](const std::string& text) { return escapeScriptString(text); };
    pages.push_back({"cityForSalePerCapitaChart.html",
                     onDemandPage(writer, "cityForSalePerCapitaChart.html", "PricingPerCapita.html",
                                  {points.labels, points.band, points.curve, js(heading), js(word(14211)),
                                   js(word(14210)), js(word(2277)), js(word(14208))})});
}

void GameData::generateCityForSalePerCapitaPage(int city, const std::string& carType, const std::string& priceText,
                                                int vehicle, std::vector<reports::PageText>& pages) {
    const int year = getCurrentYear(true);
    const int yearIndex = fewMoreTurns ? 121 : year - 1899;
    const int price = reports::leadingNumber(priceText);
    const CarTypeRecord type = getCarTypeData(carType);
    const int wealth = type.WealthIndex;
    float buyRate = getBuyRate();
    if (year > 1948) buyRate += 0.2f;
    double wealthScale = 1.0;
    // By difficulty: the buy rate before and from 1970, the wealth scale before 1915.
    switch (getDifficulty()) {
        case 0: buyRate = static_cast<float>(buyRate * 1.12); break;
        case 1:
            buyRate = static_cast<float>(year < 1970          ? buyRate * 1.06
                                         : fewMoreTurns ? buyRate / 1.5
                                                             : buyRate / (1 + 0.01 * (year - 1970)));
            if (year < 1915) wealthScale = 1.15;
            break;
        case 2:
            buyRate = static_cast<float>(year < 1970          ? buyRate * 1.03
                                         : fewMoreTurns ? buyRate / 1.55
                                                             : buyRate / (1.05 + 0.01 * (year - 1970)));
            if (year < 1915) wealthScale = 1.3;
            break;
        default: break;
    }
    if (year < 1910) wealthScale = ((1910 - year) / 22.0 + 1) * wealthScale;
    float interest = 0, hqGrowth = 0;
    getInterestRates(interest, hqGrowth);

    std::int64_t buyers = 0, capita = 0;
    int region = 0;
    for (db::Query q = query("SELECT City_POPULATION, City_CAP, City_ECOGROWTH, City_GAS, City_INF, City_GOVERN, REGION, "
                             "City_BuyerRate FROM CitiesInfo WHERE City_ID = ?",
                             {city});
         q.next();) {
        const float growth = static_cast<float>(q.real(2));
        const double g = demandCurve(yearIndex) * growth * buyRate * interest;
        const int govern = q.integer(5);
        const double government = govern >= 1 ? 0.5 : govern == 0 ? 0.25 : 0.0;
        // One draw from a copy of the game's generator: looking does not change what the game draws.
        RandomGenerator draws = *random_;
        const double fluctuation =
            draws.nextRealExclusive(static_cast<float>(q.real(4)) / 400.0 * customerFluctuation) + 0.85;
        buyers = truncated(fluctuation * static_cast<float>(static_cast<double>(q.int64(0)) * g) *
                           static_cast<float>(q.real(7)) * government);
        capita = q.int64(1);
        region = q.integer(6);
    }
    const float popularity = regionalPopularity(type, region);
    if (static_cast<float>(buyers) > static_cast<float>(buyers) * popularity)
        buyers = truncated(static_cast<float>(buyers) * popularity);
    float marketing = 0;
    for (db::Query q = query("SELECT NewspaperEfficency + BillboardsEfficency + MagsEfficency + SportsEfficency + "
                             "EventsEfficency + RadioEfficency + TVEfficency + InternetEfficency + MiscEfficency FROM "
                             "Marketing WHERE City = ? AND CompanyID = 0",
                             {city});
         q.next();)
        marketing = static_cast<float>(q.real(0) / 9.0);
    std::int64_t averageCapita = 0;
    for (db::Query q = query("SELECT AVG(City_CAP) FROM CitiesInfo WHERE City_ID = ?", {city}); q.next();)
        averageCapita = q.int64(0);
    std::int64_t adjustedCapita = truncated(averageCapita * wealthScale * (wealth / 50.0 + 1));
    if (adjustedCapita == -1) adjustedCapita = 1;
    float ratio = static_cast<float>(price) / static_cast<float>(adjustedCapita + 1);
    if (year > 1945 && wealth != 0) ratio = static_cast<float>(ratio / wealth * 0.5 + ratio);
    const float capped = std::min(marketing, 1.5f);
    // Without a wealth index the band has no lower edge.
    const float low = wealth == 0 ? 0.0f : std::max(0.0f, static_cast<float>(ratio - (3.0 / wealth * 0.2 + capped * 0.1)));
    const float high = static_cast<float>(wealth / 3.0 * 0.225 + ratio + capped * 0.15);
    const std::int64_t market = truncated(buyers + marketing * marketing * (buyers * 0.2));
    const PricePoints points = pricePoints(word(114), capita, market, low, high);
    addPricePages("generateWorldMapChart", points, price,
                  "\n<br><br><br>\n" + generateCitySalesBreakdown(city, carType, priceText, vehicle), pages);
}

void GameData::writeDistrictPricePages(const std::vector<int>& cityIds, const std::string& carType,
                                       const std::string& priceText, std::vector<reports::PageText>& pages) {
    const std::string inCities = " IN (" + joinCityList(cityIds) + ")";
    const int year = getCurrentYear(true);
    const int yearIndex = fewMoreTurns ? 121 : year - 1899;
    const int price = reports::leadingNumber(priceText);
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
                             "InternetEfficency * 5 + MiscEfficency * 2) FROM Marketing WHERE City" + inCities +
                             " AND CompanyID = 0");
         q.next();)
        marketing = static_cast<float>(q.real(0) / 9.0);
    marketing = std::min(marketing, 4.5f);
    std::int64_t demand = 0;
    int capita = 0;
    for (db::Query q = query("SELECT TOTAL(City_POPULATION), MAX(City_CAP), MAX(City_ECOGROWTH), MAX(City_INF), "
                             "MAX(REGION), MAX(City_BuyerRate), COUNT(*) FROM CitiesInfo WHERE City_ID" + inCities +
                             " AND City_GOVERN > -1");
         q.next();) {
        if (q.int64(6) == 0) break;
        const auto population = reports::wholeAmount(q.real(0));
        capita = q.integer(1);
        const float growth = static_cast<float>(q.real(2)), inflation = static_cast<float>(q.real(3));
        const int region = q.integer(4);
        const float buyerRate = static_cast<float>(q.real(5));
        const float rate = static_cast<float>(demandCurve(yearIndex) * growth * br * interest);
        demand = truncated((inflation / 200.0 + customerFluctuation) *
                           static_cast<float>(static_cast<float>(population) * rate) * 0.5 * buyerRate);
        // Here region 0 counts as North America too.
        const float popularity = regionalPopularity(type, std::max(region, 1));
        if (static_cast<float>(demand) > static_cast<float>(demand) * popularity)
            demand = truncated(static_cast<float>(demand) * popularity);
    }
    std::int64_t scale = 0;
    for (db::Query q = query("SELECT MAX(City_CAP) FROM CitiesInfo WHERE City_ID" + inCities); q.next();)
        scale = truncated((wealth / 50.0 + 1) * static_cast<float>(q.integer(0) * early));
    if (scale == -1) scale = 0;
    float position = static_cast<float>(price) / static_cast<float>(scale + 1);
    if (year > 1945 && wealth != 0) position = static_cast<float>((position / wealth) * 0.5 + position);
    const float m2 = std::min(marketing, 1.5f);
    const float low = wealth == 0 ? 0.0f : std::max(0.0f, static_cast<float>(position - (3.0 / wealth * 0.2 + m2 * 0.1)));
    const float high = static_cast<float>(wealth / 3.0 * 0.225 + position + m2 * 0.15);
    addPricePages("generateWorldMapChartDistricts", pricePoints(word(114), capita, demand, low, high), price, "",
                  pages);
}

std::string GameData::generateCitySalesBreakdown(int city, const std::string& carType, const std::string& priceText,
                                                 int vehicle) {
    logMessage("You are here: " + priceText + " type is " + carType);
    std::string type;
    for (db::Query q = query("SELECT CarType FROM CarInfo WHERE Car_ID = ?", {vehicle}); q.next();) type = q.text(0);
    // The month's market on a copy of the game's generator, with the vehicle offered in the
    // city at the typed price when it is not yet: the save and the game's draws stay as they were.
    MarketPreview preview;
    preview.cityId = city;
    preview.carId = vehicle;
    preview.price = reports::leadingNumber(priceText);
    MarketOutcome market;
    RandomGenerator draws = *random_;
    computeVehicleMarket(draws, market, &preview);

    std::string result = "<br><i>" + reportWord(52) + "</i><br><br>\n<h2><center>" +
                         escapeHtmlText(getCarNameFromID(vehicle, true)) + "</center></h2><br><br>";
    result += "<Table border=\"2px\"><tr><th>" + reportWord(2065) + "</th><th>" + reportWord(2066) + "</th><th>" +
              reportWord(2067) + "</th></tr>";
    for (const ScoreStep& step : preview.steps) {
        const auto formula = reports::fillTemplate(step.formula, step.figures);
        result += "<tr><td style=\"word-wrap: break-word\">" + reportWord(step.word) + "</td><td>" +
                  escapeHtmlText(formula ? *formula : step.formula) + "</td><td>" + escapeHtmlText(step.result) +
                  "</td></tr>";
    }
    result += "</table><br><br><br>\n";

    // The offers of the vehicle's type in the city, the best sellers first; among equal sales
    // the later offer first.
    struct Ranked {
        std::int64_t sales;
        std::int32_t car, score;
    };
    std::vector<Ranked> ranking;
    std::int64_t total = 0;
    for (size_t i = 0; i < market.offers.size(); ++i) {
        const SalesOfferEntry& o = market.offers[i];
        if (o.cityId != city || type.empty() || market.typeNames[static_cast<size_t>(o.typeIndex)] != type) continue;
        ranking.push_back({market.units[i], o.carId, o.score});
        total += market.units[i];
    }
    std::reverse(ranking.begin(), ranking.end());
    std::stable_sort(ranking.begin(), ranking.end(), [](const Ranked& a, const Ranked& b) { return a.sales > b.sales; });
    // The total heads the ranking, under the column names.
    result += "<h2><center>" + reportWord(2097) + "</center></h2>\n";
    result += "<Table border=\"2px\"><tr><th>" + reportWord(117) + "</th><th>" + reportWord(2097) + "</th><th>" +
              reportWord(2067) + "</th></tr><tr><td style=\"word-wrap: break-word\">" + reportWord(11000) +
              "</td><td>" + addThousandsSeparators(longLongToString(total)) + "</td></tr>";
    for (const Ranked& r : ranking) {
        const std::string name = escapeHtmlText(getCarNameFromID(r.car, true));
        const bool selected = r.car == vehicle;
        result += "<tr><td style=\"word-wrap: break-word\">" + (selected ? "<b>" + name + "</b>" : name) + "</td><td>" +
                  addThousandsSeparators(longLongToString(r.sales)) + "</td><td>" +
                  addThousandsSeparators(intToString(r.score)) + "</td></tr>";
    }
    result += "</table><br><br><br>\n";
    return result;
}
