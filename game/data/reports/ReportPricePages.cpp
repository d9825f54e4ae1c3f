// What a vehicle type would sell at each price in a city or a set of cities, with the band of
// prices a vehicle at the typed price competes in; for one city also an estimate of the sales of
// that vehicle's type there, worked out step by step. Looking at these pages draws from the
// game's random generator and writes nothing to the save.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "base/FastPow.h"
#include "base/Log.h"
#include "base/PageEscaping.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/market/DemandCurve.h"
#include "data/reports/ReportPages.h"
#include "data/reports/SalesEstimate.h"
#include "data/reports/WorldMapCharts.h"
#include "data/world/CityLists.h"

namespace {

// A value that is not finite gives 0. The bound of 9.2e18 lies just under the largest 64-bit
// integer, about 9.223e18, so the cast stays in range however large the product was. The cast
// drops the fraction towards zero: 12.9 gives 12 and -12.9 gives -12.
std::int64_t truncated(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int64_t>(std::clamp(v, -9.2e18, 9.2e18));
}

// A type's popularity in a region (1 North America to 6 Australia).
float regionalPopularity(const CarTypeRecord& type, int region) {
    // A region outside 1 to 6 gives 0. Both callers lower the buyers to buyers x popularity when
    // that is less, so such a region ends with no buyers.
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
    // The step is slightly more than 0.1 so that rounding cannot add a point: 60 steps reach about
    // 6.00006 and the loop stops after 60 points. With a plain 0.1 the sum could end just under 6
    // and give a 61st. The points therefore lie a little above their round values, which matters
    // when a band edge falls on one.
    for (float x = 0; x < 6; x = static_cast<float>(x + 0.100001)) {
        const int amount = static_cast<int>(static_cast<float>(capita) * x);
        points.labels += "'" + escapeScriptString(formatMoney(moneyWord, addThousandsSeparators(intToString(amount)))) + "',";
        // The share falls as the price rises. With an exact power, x = 0 gives 1 / 0.75 / 3, about
        // 0.444 of the market. At x = 0.9 the base is 1, so the share is 1 / 0.95 / 3, about
        // 0.351. At x = 5.9 about 0.010 is left.
        const float y = fasterPow(static_cast<float>(static_cast<float>(x * 2) / 1.8), 2.7f);
        const double share = 1.0 / (y * 0.2 + 0.75) / 3.0;
        const std::int64_t value = truncated(static_cast<double>(market) * share);
        points.curve += longLongToString(value) + ",";
        // The band is tested on the same x as the curve, both edges included: from 0.75 to 1.05 it
        // takes the points near 0.8, 0.9 and 1.0. The total drops its fraction at each point, not
        // once at the end, so it agrees with the whole figures written to the band.
        if (low <= x && x <= high) {
            points.band += longLongToString(value) + ",";
            points.bandTotal = truncated(static_cast<double>(market) * share + static_cast<double>(points.bandTotal));
        } else {
            // A point outside the band still writes an entry. Labels, curve and band are matched
            // by position, so the three lists must keep the same length.
            points.band += "0, ";
        }
    }
    return points;
}

void GameData::addPricePages(const std::string& writer, const PricePoints& points, const std::string& priceText,
                             const std::string& below, std::vector<reports::PageText>& pages) {
    // The price as the player typed it, with separators ("12,500" is worked out as 12).
    const std::string heading = formatText(word(14207), addThousandsSeparators(longLongToString(points.bandTotal)),
                                           addThousandsSeparators(priceText));
    // The first page shows the second through its iframe, so the file name in the iframe must stay
    // the same as the one given to the chart page below.
    addChartsView(writer, "cityForSalePerCapita.html",
                  "<h2>" + heading + "</h2><br><i>" + reportWord(2310) +
                      "</i><br><br><iframe src=\"cityForSalePerCapitaChart.html\" width=\"100%\" height=\"100%\"></iframe>" +
                      below,
                  pages);
    auto js = [&](const std::string& text) { return escapeScriptString(text); };
    // The heading and the words pass through the script escaping here. The point lists go in as
    // they are, because pricePoints has already quoted and escaped each label, and a second pass
    // would spoil those quotes.
    pages.push_back({"cityForSalePerCapitaChart.html",
                     onDemandPage(writer, "cityForSalePerCapitaChart.html", "PricingPerCapita.html",
                                  {points.labels, points.band, points.curve, js(heading), js(word(14211)),
                                   js(word(14210)), js(word(2277)), js(word(14208))})});
}

void GameData::generateCityForSalePerCapitaPage(int city, const std::string& carType, const std::string& priceText,
                                                int vehicle, std::vector<reports::PageText>& pages) {
    const int year = getCurrentYear(true);
    // The index counts from 1899, so 1900 is 1. The fixed 121 is the index of 2020.
    const int yearIndex = fewMoreTurns ? 121 : year - 1899;
    const int price = reports::leadingNumber(priceText);
    const CarTypeRecord type = getCarTypeData(carType);
    const int wealth = type.WealthIndex;
    float buyRate = getBuyRate();
    // From 1949 the rate gets 0.2 before the difficulty is applied, so the difficulty factor
    // scales this addition too: a rate of 1.0 in 1960 at difficulty 1 becomes 1.2 x 1.06 = 1.272.
    if (year > 1948) buyRate += 0.2f;
    double wealthScale = 1.0;
    // By difficulty: the buy rate before and from 1970, the wealth scale before 1915.
    switch (getDifficulty()) {
        case 0: buyRate = static_cast<float>(buyRate * 1.12); break;
        case 1:
            // From 1970 the divisor grows by 0.01 a year: 1.0 in 1970, 1.2 in 1990. The fixed 1.5
            // under fewMoreTurns is the value this formula reaches in 2020, and 1.55 is the same
            // for difficulty 2. Before 1970 the flag has no effect here.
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
    // This multiplies what the difficulty has set, so it must come after the switch. In 1899 the
    // factor is 11 / 22 + 1 = 1.5, which with the 1.15 of difficulty 1 makes 1.725; from 1910 it
    // is gone.
    if (year < 1910) wealthScale = ((1910 - year) / 22.0 + 1) * wealthScale;
    float interest = 0, hqGrowth = 0;
    getInterestRates(interest, hqGrowth);

    // The chart's draw first, then the breakdown's, from the game's generator.
    RandomGenerator& draws = *random_;
    // These stay at zero when the city is not found. The page is still made then, with a curve of
    // zeros.
    std::int64_t buyers = 0, capita = 0;
    int region = 0;
    for (db::Query q = query("SELECT City_POPULATION, City_CAP, City_ECOGROWTH, City_GAS, City_INF, City_GOVERN, REGION, "
                             "City_BuyerRate FROM CitiesInfo WHERE City_ID = ?",
                             {city});
         q.next();) {
        const float growth = static_cast<float>(q.real(2));
        const double g = demandCurve(yearIndex) * growth * buyRate * interest;
        const int govern = q.integer(5);
        // A City_GOVERN of 1 or more counts half of the buyers, 0 a quarter, and a negative value
        // none.
        const double government = govern >= 1 ? 0.5 : govern == 0 ? 0.25 : 0.0;
        // The draw sits inside the row loop, so a city that is not found takes nothing from the
        // generator and the later draws move up by one.
        const double fluctuation =
            draws.nextRealExclusive(static_cast<float>(q.real(4)) / 400.0 * customerFluctuation) + 0.85;
        buyers = truncated(fluctuation * static_cast<float>(static_cast<double>(q.int64(0)) * g) *
                           static_cast<float>(q.real(7)) * government);
        capita = q.int64(1);
        region = q.integer(6);
    }
    const float popularity = regionalPopularity(type, region);
    // Popularity can only lower the figure: 10000 buyers at 0.5 become 5000, while at 1.4 they
    // stay 10000.
    if (static_cast<float>(buyers) > static_cast<float>(buyers) * popularity)
        buyers = truncated(static_cast<float>(buyers) * popularity);
    // This is the plain mean of the nine efficiencies of company 0, without the weights that the
    // district page and the breakdown use. It stays 0 when the company has no marketing row in the
    // city.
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
    // The wealth index raises the income that the price is measured against: with a capita of 1000
    // and a wealthScale of 1, an index of 25 gives 1000 x 1.5 = 1500. A larger result makes the
    // ratio smaller and moves the band towards the left of the chart.
    std::int64_t adjustedCapita = truncated(averageCapita * wealthScale * (wealth / 50.0 + 1));
    // The next line divides by this value plus one, so -1 is the one value that would make the
    // divisor zero. A value of 0 needs no change, as the divisor is then 1.
    if (adjustedCapita == -1) adjustedCapita = 1;
    float ratio = static_cast<float>(price) / static_cast<float>(adjustedCapita + 1);
    // After 1945 the position moves up by half of ratio / wealth, which is more for a low index: a
    // ratio of 1 becomes 1.5 at index 1 and 1.05 at index 10. An index of 0 is left out because it
    // would divide by zero.
    if (year > 1945 && wealth != 0) ratio = static_cast<float>(ratio / wealth * 0.5 + ratio);
    const float capped = std::min(marketing, 1.5f);
    // Without a wealth index the band has no lower edge.
    const float low = wealth == 0 ? 0.0f : std::max(0.0f, static_cast<float>(ratio - (3.0 / wealth * 0.2 + capped * 0.1)));
    // Take wealth 10, a ratio of 1 and marketing of 1. The lower edge is 1 - (0.06 + 0.1) = 0.84
    // and the upper 0.75 + 1 + 0.15 = 1.9. Marketing widens the band on both sides, more at the
    // top, and counts up to 1.5 here.
    const float high = static_cast<float>(wealth / 3.0 * 0.225 + ratio + capped * 0.15);
    // Marketing enters as its square and without the 1.5 limit of the band. With 10000 buyers,
    // marketing of 1 adds 2000 and marketing of 2 adds 8000, for a market of 18000.
    const std::int64_t market = truncated(buyers + marketing * marketing * (buyers * 0.2));
    const PricePoints points = pricePoints(word(114), capita, market, low, high);
    // The breakdown is built as an argument, after the chart's figures are finished, so its draws
    // follow the one made for the buyers. Calling it earlier would change both results for the
    // same generator state.
    addPricePages("generateWorldMapChart", points, priceText,
                  "\n<br><br><br>\n" + generateCitySalesBreakdown(city, carType, priceText, vehicle, draws), pages);
}

// The cities are treated as one market: their populations are added, while capita, growth,
// inflation, region and buyer rate are each the highest found among them. In place of a random
// draw it uses a fixed fluctuation, and it adds no breakdown below the chart.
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
    // Worked in double, kept as a float.
    switch (getDifficulty()) {
        case 0: br = static_cast<float>(br * 1.12); break;
        case 1:
            if (year < 1970) br = static_cast<float>(br * 1.06);
            else br = static_cast<float>(fewMoreTurns ? br / 1.5 : br / ((year - 1970) * 0.01 + 1.0));
            break;
        case 2:
            // Difficulty 2 changes the rate here from 1970 on only. The divisor is 1.05 in 1970
            // and 1.15 in 1980.
            if (year >= 1970) br = static_cast<float>(fewMoreTurns ? br / 1.55 : br / ((year - 1970) * 0.01 + 1.05));
            break;
        default: break;
    }
    // The early years are divided by 25 here, not by 22 as on the single city's page, and the
    // difficulty plays no part: 1900 gives 10 / 25 + 1 = 1.4.
    const float early = year < 1910 ? static_cast<float>((1910 - year) / 25.0 + 1) : 1.0f;
    float interest = 0, hqGrowth = 0;
    getInterestRates(interest, hqGrowth);
    float marketing = 0;
    // The weights add up to 24.9, so nine efficiencies of 1 give 24.9 / 9, about 2.77. The average
    // runs over the marketing rows found, so a city without a row does not pull it down. On this
    // page marketing moves the band but does not raise the curve.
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
        // A query of totals without grouping returns a row even when no city matches. The count
        // tells that case apart, and leaving the loop keeps demand and capita at zero.
        if (q.int64(6) == 0) break;
        const auto population = reports::wholeAmount(q.real(0));
        capita = q.integer(1);
        const float growth = static_cast<float>(q.real(2)), inflation = static_cast<float>(q.real(3));
        const int region = q.integer(4);
        const float buyerRate = static_cast<float>(q.real(5));
        const float rate = static_cast<float>(demandCurve(yearIndex) * growth * br * interest);
        // The fluctuation is a plain sum: City_INF of 4 and customerFluctuation of 1 give 1.02.
        // The 0.5 applies to all the cities counted, including those with a City_GOVERN of 0,
        // because the query has already left out the negative ones.
        demand = truncated((inflation / 200.0 + customerFluctuation) *
                           static_cast<float>(static_cast<float>(population) * rate) * 0.5 * buyerRate);
        // Here region 0 counts as North America too; any other region outside 1 to 6 has no buyers.
        const float popularity = regionalPopularity(type, region == 0 ? 1 : region);
        if (static_cast<float>(demand) > static_cast<float>(demand) * popularity)
            demand = truncated(static_cast<float>(demand) * popularity);
    }
    std::int64_t scale = 0;
    // This query has no City_GOVERN condition, so the income that places the band can come from a
    // city whose people and capita are left out of the curve and its labels.
    for (db::Query q = query("SELECT MAX(City_CAP) FROM CitiesInfo WHERE City_ID" + inCities); q.next();)
        scale = truncated((wealth / 50.0 + 1) * static_cast<float>(q.integer(0) * early));
    // As on the single city's page, -1 would make the divisor zero. Here it becomes 0, so the
    // divisor is 1.
    if (scale == -1) scale = 0;
    float position = static_cast<float>(price) / static_cast<float>(scale + 1);
    if (year > 1945 && wealth != 0) position = static_cast<float>((position / wealth) * 0.5 + position);
    const float m2 = std::min(marketing, 1.5f);
    const float low = wealth == 0 ? 0.0f : std::max(0.0f, static_cast<float>(position - (3.0 / wealth * 0.2 + m2 * 0.1)));
    const float high = static_cast<float>(wealth / 3.0 * 0.225 + position + m2 * 0.15);
    addPricePages("generateWorldMapChartDistricts", pricePoints(word(114), capita, demand, low, high), priceText, "",
                  pages);
}

// The tables the estimate needs are read into maps by id first. Then each offer of the type in the
// city is scored, the sales are shared among the scored offers, and the ranking is written. The
// order of these steps also fixes the order in which the generator is used.
std::string GameData::generateCitySalesBreakdown(int city, const std::string& carType, const std::string& priceText,
                                                 int vehicle, RandomGenerator& draws) {
    namespace est = reports::estimate;
    logMessage("You are here: " + priceText + " type is " + carType);
    std::string result = "<br><i>" + reportWord(52) + "</i><br><br>\n";

    est::GameValues game;
    game.year = getCurrentYear(true);
    game.years = game.year - 1899;
    game.difficulty = getDifficulty();
    double buyRate = getBuyRate();
    if (game.year > 1948) buyRate += 0.2;
    // The scale starts from moneyBooster, and the difficulty adds to it instead of replacing it.
    // The factor for the years before 1910 multiplies the sum afterwards: with moneyBooster 1,
    // difficulty 1 in 1899 gives 1.15 x 1.5 = 1.725.
    double wealthScale = moneyBooster;
    switch (game.difficulty) {
        case 0: buyRate *= 1.12; break;
        case 1:
            buyRate = game.year < 1970 ? buyRate * 1.06
                      : fewMoreTurns   ? buyRate / 1.5
                                       : buyRate / (1 + 0.01 * (game.year - 1970));
            if (game.year < 1915) wealthScale += 0.15;
            game.difficultyFactor = 1.15;
            break;
        case 2:
            buyRate = game.year < 1970 ? buyRate * 1.03
                      : fewMoreTurns   ? buyRate / 1.55
                                       : buyRate / (1.05 + 0.01 * (game.year - 1970));
            if (game.year < 1915) wealthScale += 0.3;
            game.difficultyFactor = 1.5;
            break;
        default: break;
    }
    if (game.year < 1910) wealthScale *= (1910 - game.year) / 22.0 + 1;
    game.buyRate = buyRate;
    game.wealthScale = wealthScale;
    float interest = 0, hqGrowth = 0;
    getInterestRates(interest, hqGrowth);
    game.interest = interest;
    game.gasRate = getGasRate();
    game.populationBooster = populationBooster;
    game.customerFluctuation = customerFluctuation;
    // The fraction is dropped: in 1950 years is 51, and 53.55 + 10 gives 63. The fixed 137 is what
    // the formula gives for 2020, 127.05 + 10.
    game.expectedSpeedBase = fewMoreTurns ? 137 : static_cast<int>(1.05 * game.years + 10);
    const MapInfo* map = services_ ? services_->selectedMap() : nullptr;
    // Without services or a selected map the factor is 1, and a map can raise it to 2 at most. It
    // must be set before the branches are read, since their dealers, resources and focus are
    // multiplied by it.
    game.branchFactor = std::min(2.0f, map ? map->BranchDealerAdjust : 1.0f);
    game.luxuryYear = yearFactor(1.01f);
    game.automaticYear = yearFactor(1.015f);
    game.playerBoycott = playerBoycott;

    // The weighted marketing of every active company, by city.
    std::map<int, std::vector<float>> marketing;
    // The one extra place lets a city id from 0 up to the number of cities serve directly as the
    // index. The lower limit of 0 keeps a negative count from becoming a huge size.
    const int cities = std::max(0, getTotalCities());
    for (db::Query q = query("SELECT ID FROM CompanyList WHERE ACTIVE = 1 ;"); q.next();)
        marketing.emplace(q.integer(0), std::vector<float>(static_cast<size_t>(cities) + 1, 0.0f));
    for (db::Query q = query("SELECT (NewspaperEfficency + BillboardsEfficency * 1.1 + MagsEfficency *1.3 + "
                             "SportsEfficency * 1.3 + EventsEfficency *1.2 + RadioEfficency * 2 + TVEfficency * 10 + "
                             "InternetEfficency * 5 + MiscEfficency * 2), City, CompanyID FROM Marketing ;");
         q.next();) {
        // Rows of companies that are not active find no entry and are dropped, as are city ids
        // outside the list. The sum is stored undivided; the division by 9 and the limit follow
        // when an offer is scored.
        auto owner = marketing.find(q.integer(2));
        const int at = q.integer(1);
        if (owner != marketing.end() && at >= 0 && at < static_cast<int>(owner->second.size()))
            owner->second[static_cast<size_t>(at)] = static_cast<float>(q.real(0));
    }
    std::map<std::string, int> automatic;
    for (db::Query q = query("SELECT Name, GearboxShift FROM GearboxComponents ;"); q.next();)
        automatic[q.text(0)] = q.text(1) == "Automatic" ? 1 : 0;
    est::CityValues place;
    for (db::Query q = query("SELECT City_ID,City_POPULATION,City_CAP,City_ECOGROWTH,  City_GAS, City_INF,  City_GOVERN, "
                             "REGION, City_BuyerRate FROM CitiesInfo WHERE City_ID = ?  ;",
                             {city});
         q.next();) {
        place.cityId = q.integer(0);
        place.population = q.int64(1);
        place.capita = q.int64(2);
        place.growth = static_cast<float>(q.real(3));
        place.gas = static_cast<float>(q.real(4));
        place.inflation = static_cast<float>(q.real(5));
        place.govern = q.integer(6);
        place.region = q.integer(7);
        place.buyerRate = static_cast<float>(q.real(8));
        // The base buyers come last because the call takes the whole place, so the fields above
        // must be filled first. It is also handed the generator, ahead of the scoring and the
        // sharing.
        place.baseBuyers = est::cityBaseBuyers(place, game, draws);
    }
    std::map<std::string, float> fuels;
    for (db::Query q = query("SELECT Name, PopularityValues FROM FuelComponents ;"); q.next();)
        fuels[q.text(0)] = static_cast<float>(q.real(1));
    struct Images {
        double general, quality, racing, work;
    };
    std::map<int, Images> images;
    // This takes in companies with an ACTIVE of 0, which the marketing map does not. Their
    // vehicles can still be scored, with the marketing that a new OfferInput starts with.
    for (db::Query q = query("SELECT ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK, DESIGN_LUX FROM "
                             "CompanyList WHERE ACTIVE > -1 ;");
         q.next();)
        images[q.integer(0)] = Images{q.real(1), q.real(2), q.real(3), q.real(4)};
    std::map<std::int64_t, est::BranchValues> branches;
    for (db::Query q = query("SELECT Branch_ID, Employees, Current_Max_Employees, Employee_Moral,  Current_Dealer, "
                             "Sales_Resources, Focus, City_ID FROM BranchInfo WHERE City_ID = ?  ;",
                             {city});
         q.next();) {
        est::BranchValues& b = branches[q.int64(0)];
        b.employees = q.integer(1);
        b.maxEmployees = q.integer(2);
        b.morale = static_cast<float>(q.real(3));
        // Dealers are whole, so the fraction is lost: 5 dealers at a factor of 1.5 count as 7.
        // Resources and focus keep theirs.
        b.dealers = static_cast<std::int32_t>(q.integer(4) * game.branchFactor);
        b.salesResources = static_cast<float>(q.real(5)) * game.branchFactor;
        b.focus = static_cast<float>(q.real(6)) * game.branchFactor;
        b.cityId = q.integer(7);
    }
    // The vehicle's own type, whatever type the page was opened with.
    std::string type;
    for (db::Query q = query("SELECT CarType FROM CarInfo WHERE Car_ID = ?  ;", {vehicle}); q.next();) type = q.text(0);
    result += "<h2><center>" + escapeHtmlText(getCarNameFromID(vehicle, true)) + "</center></h2><br><br>";

    std::map<std::string, CarTypeDemand> types;
    for (db::Query q = query("SELECT Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Fuel, "
                             "Rating_Power, Rating_Cargo, Rating_Dependability, WealthIndex, NApop, EUpop, SApop, AFpop, "
                             "ASpop, AUpop, CarType FROM CarTypes WHERE CarType = ?",
                             {type});
         q.next();) {
        CarTypeDemand t;
        // The pointers stand in the order of the selected columns: the weights are columns 0 to 7,
        // the index is 8, the popularities 9 to 14 and the name 15. A column added or moved in the
        // query must be followed here.
        float* w[] = {&t.wPerformance, &t.wDrivability, &t.wLuxury, &t.wSafety,
                      &t.wFuel,        &t.wPower,       &t.wCargo,  &t.wDependability};
        for (int i = 0; i < 8; ++i) *w[i] = static_cast<float>(q.real(i));
        t.wealthIndex = q.integer(8);
        float* p[] = {&t.popNA, &t.popEU, &t.popSA, &t.popAF, &t.popAS, &t.popAU};
        for (int i = 0; i < 6; ++i) *p[i] = static_cast<float>(q.real(9 + i));
        t.name = q.text(15);
        types[t.name] = t;
    }
    // The type's vehicles: the player's whatever their state, the others' on sale. Every id
    // read counts among the type's vehicles, also those the estimate leaves out.
    std::set<std::int64_t> typeVehicles;
    std::map<std::int64_t, CarSalesEntry> vehicles;
    std::map<int, float> smoothness;
    // The inner joins drop a vehicle whose engine, chassis or gearbox row is missing, so it gets
    // no offer below either. The columns are read by position up to 32; a new one belongs at the
    // end, or the numbers after it shift.
    for (db::Query q = query(
             "SELECT CarInfo.Car_ID, CarInfo.Rating_Performance, CarInfo.Rating_Drivability, CarInfo.Rating_Luxury, "
             "CarInfo.Rating_Safety, CarInfo.Rating_Fuel, CarInfo.Rating_Power, CarInfo.Rating_Cargo, "
             "CarInfo.Rating_Quality, CarInfo.Rating_Dependability, CarInfo.Rating_Overall, CarInfo.YearBuilt, "
             "CarInfo.unitcost, CarInfo.Spec_TopSpeed, CarInfo.VehicleImg, CarInfo.Engine_ID, CarInfo.Chassis_ID, "
             "CarInfo.Gearbox_ID, EngineInfo.yearbuilt, EngineInfo.Fueltype, EngineInfo.Rating_Smooth, "
             "ChassisInfo.YearBuilt, GearboxInfo.YearBuilt, "
             "ChassisInfo.SUS_Stability + ChassisInfo.SUS_Comfort + ChassisInfo.SUS_Performance + ChassisInfo.SUS_Braking, "
             "ChassisInfo.SUS_Durability + ChassisInfo.TECH_Materials + ChassisInfo.TECH_Tech, "
             "EngineInfo.slider_eco + EngineInfo.slider_materials + EngineInfo.slider_tech + "
             "EngineInfo.slider_compoenents, "
             "GearboxInfo.Tech_Material + GearboxInfo.Tech_Parts + GearboxInfo.Tech_Tech + GearboxInfo.Tech_Techniques, "
             "CarInfo.Scroll_InteriorStyle + CarInfo.Scroll_InteriorLux + CarInfo.Scroll_InteriorComf + "
             "CarInfo.Scroll_InteriorTech, "
             "CarInfo.Scroll_MatMatQual + CarInfo.Scroll_MatMatInterQual + CarInfo.Scroll_MatManuTech, "
             "CarInfo.Company_ID, CarInfo.CarType, GearboxInfo.GearboxType, CarInfo.Creator_ID "
             "FROM CarInfo INNER JOIN EngineInfo ON CarInfo.Engine_ID = EngineInfo.Engine_ID "
             "INNER JOIN ChassisInfo ON CarInfo.Chassis_ID = ChassisInfo.Chassis_ID "
             "INNER JOIN GearboxInfo ON CarInfo.Gearbox_ID = GearboxInfo.Gearbox_ID "
             "WHERE CarInfo.CarType = ? AND (CarInfo.Company_ID = 0 OR (CarInfo.Company_ID != 0 AND CarInfo.Status > 0))",
             {type});
         q.next();) {
        typeVehicles.insert(q.int64(0));
        CarSalesEntry car;
        car.carId = q.int64(0);
        std::int32_t* r[] = {&car.rPerformance, &car.rDrivability, &car.rLuxury, &car.rSafety, &car.rFuel,
                             &car.rPower,       &car.rCargo,       &car.rQuality, &car.rDependability, &car.rOverall};
        for (int i = 0; i < 10; ++i) *r[i] = q.integer(1 + i);
        // A vehicle built this year has an age of 4, and one built in 1950 has 7 in 1953. The age
        // penalty below is given this raised age, so it must be set first.
        car.age = game.year - q.integer(11) + 4;
        car.unitCost = q.integer(12);
        car.topSpeed = q.integer(13);
        car.vehicleImage = q.integer(14);
        car.engineId = q.integer(15);
        car.companyId = q.integer(29);
        const auto gearbox = automatic.find(q.text(31));
        car.automatic = gearbox == automatic.end() ? 0 : gearbox->second;
        // The image is that of the company in Creator_ID, while the marketing is later looked up
        // by Company_ID. The two can differ for one vehicle.
        const auto image = images.find(q.integer(32));
        if (image == images.end() || types.find(q.text(30)) == types.end()) continue;
        car.imageGeneral = image->second.general;
        car.imageQuality = image->second.quality;
        car.imageRacing = image->second.racing;
        car.imageWork = image->second.work;
        car.qualityFactor =
            est::qualityModifier({q.real(23), q.real(24), q.real(25), q.real(26), q.real(27), q.real(28)});
        smoothness[car.engineId] = static_cast<float>(q.real(20));
        car.agePenalty = est::agePenalty(game.year, car.age, q.integer(18), q.integer(21), q.integer(22));
        const auto fuel = fuels.find(q.text(19));
        if (fuel == fuels.end()) continue;
        car.fuelPopularity = fuel->second;
        // A car gets here after its image, type and fuel have all been found, so the scoring can
        // rely on these values being filled in.
        vehicles[car.carId] = car;
    }
    result += "<Table border=\"2px\"><tr><th>" + reportWord(2065) + "</th><th>" + reportWord(2066) + "</th><th>" +
              reportWord(2067) + "</th></tr>";

    // The city's offers of the type; the vehicle joins at the typed price through the player's
    // branch there when it is not offered yet. That offer is held in memory only: the save
    // never carries it.
    struct OfferRow {
        std::int64_t car, price, branch;
    };
    std::vector<OfferRow> offers;
    for (db::Query q = query("SELECT  Car_ID,   SellPrice,   Branch_ID ,  Index_ID  FROM CarDistro WHERE  City_ID = ?  ;",
                             {city});
         q.next();)
        if (typeVehicles.count(q.int64(0))) offers.push_back({q.int64(0), q.int64(1), q.int64(2)});
    // The typed price counts only when the vehicle has no offer in this city. If it has one, the
    // estimate uses the SellPrice stored there, although the chart above follows the typed price.
    if (readInt64("SELECT COUNT(*) FROM CarDistro WHERE  Car_ID = ? AND City_ID = ?  ;", {vehicle, city}, 0) == 0 &&
        typeVehicles.count(vehicle))
        offers.push_back({vehicle, reports::leadingNumber(priceText), getBranch(0, std::to_string(city))});

    est::Estimate estimate;
    est::Terms terms{result, [this](int id) { return reportWord(id); }};
    for (const OfferRow& o : offers) {
        const auto car = vehicles.find(o.car);
        const auto branch = branches.find(o.branch);
        // An offer is passed over when its car was left out above or its branch is not in this
        // city. This also applies to the offer just added: without a branch of the player here,
        // the vehicle does not appear in the ranking.
        if (car == vehicles.end() || branch == branches.end()) continue;
        // The result of find is not checked because a car enters vehicles only once its type was
        // found in types, and the query asked for this one type.
        CarTypeDemand& demand = types.find(type)->second;
        est::prepareType(demand, place, game);
        est::OfferInput input;
        input.sellPrice = o.price;
        const auto owner = marketing.find(car->second.companyId);
        // The stored sum is divided by 9 and limited to 4.5: a sum of 27 gives 3, and 45 gives 5,
        // cut to 4.5.
        if (owner != marketing.end() && city >= 0 && city < static_cast<int>(owner->second.size()))
            input.marketing = std::min(owner->second[static_cast<size_t>(city)] / 9, 4.5f);
        const auto smooth = smoothness.find(car->second.engineId);
        input.smoothness = smooth == smoothness.end() ? 1.0f : smooth->second;
        input.selected = o.car == vehicle;
        // The terms are passed for the chosen vehicle alone, so its rivals are scored without
        // adding their steps to the table.
        est::scoreOffer(input, car->second, demand, branch->second, place, game, draws, estimate,
                        input.selected ? &terms : nullptr);
    }
    // The sharing has to wait until every offer is scored, since it works on the whole estimate.
    // The loop below pairs sales[i] with row i, so neither list may be reordered before that.
    const std::vector<std::int64_t> sales = est::shareSales(estimate, game, vehicle, draws, &terms);

    // The ranking, the best sellers first; among equal sales the later offer first.
    struct Ranked {
        std::int64_t sales, car;
        std::int32_t score;
    };
    std::vector<Ranked> ranking;
    std::int64_t total = 0;
    for (size_t i = 0; i < estimate.rows.size(); ++i) {
        ranking.push_back({sales[i], estimate.rows[i].carId, estimate.rows[i].score});
        total += sales[i];
    }
    // The stable sort keeps equal entries in the order it finds them, so reversing first puts the
    // later one ahead. Offers A 50, B 50 and C 80 become C, B, A and stay so; without the reversal
    // they would end as C, A, B.
    std::reverse(ranking.begin(), ranking.end());
    std::stable_sort(ranking.begin(), ranking.end(), [](const Ranked& a, const Ranked& b) { return a.sales > b.sales; });
    result += "</table><br><br><br>\n<h2><center>" + reportWord(2097) + "</center></h2>\n";
    result += "<Table border=\"2px\"><tr><th>" + reportWord(117) + "</th><th>" + reportWord(2097) + "</th><th>" +
              reportWord(2067) + "</th></tr><tr><td style=\"word-wrap: break-word\">" + reportWord(11000) +
              "</td><td>" + addThousandsSeparators(longLongToString(total)) + "</td></tr>";
    for (const Ranked& r : ranking) {
        const std::string name = escapeHtmlText(getCarNameFromID(static_cast<int>(r.car), true));
        const bool selected = r.car == vehicle;
        result += "<tr><td style=\"word-wrap: break-word\">" + (selected ? "<b>" + name + "</b>" : name) + "</td><td>" +
                  addThousandsSeparators(longLongToString(r.sales)) + "</td><td>" +
                  addThousandsSeparators(intToString(r.score)) + "</td></tr>";
    }
    result += "</table><br><br><br>\n";
    return result;
}
