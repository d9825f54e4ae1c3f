// The month's vehicle market: every branch offer of every company is scored against
// the buyers of its city, each city's demand per car type is shared among the offers
// and the used vehicles of that type and price range, and the potential units are
// left in the three sales maps for production and shipping. One read per table, then
// one in-memory pass over the offers.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <type_traits>
#include <unordered_map>

#include <fmt/format.h>

#include "base/Log.h"
#include "db/EachRow.h"
#include "data/core/GameData.h"
#include "data/market/DemandCurve.h"
#include "data/market/WholeNumbers.h"
#include "base/FastPow.h"
#include "base/TextConversion.h"

namespace {

using market::toInt32;
using market::toInt64;

// One city's row with the two figures derived from it, demandFactor and buyers. An entry left at
// its defaults also stands for a city that is not in the table: its government of 0 keeps the
// offers there scored, but it has no buyers.
struct CityMarketEntry {
    std::int32_t cityId = 0;
    std::int64_t population = 0;
    std::int64_t capita = 0;
    double growth = 0, gas = 0, inflation = 0, buyerRate = 0;
    std::int32_t government = 0;
    std::int32_t region = 0;
    double demandFactor = 0;
    std::int64_t buyers = 0;
};

struct BranchSalesEntry {
    std::int64_t employees = 0, maxEmployees = 0;
    std::int32_t dealers = 0;
    double morale = 0, salesResources = 0, focus = 0;
    std::int32_t cityId = 0;
    // The branch's terms of its offers' scores, worked out once for all of them.
    std::int32_t staffing = 0, moraleTerm = 0, dealersTerm = 0, salesTerm = 0, focusTerm = 0;
    double focusPrice = 0;  // taken off the sell price for the wealth ratio
};

struct Images {
    double general = 0, quality = 0, racing = 0, work = 0;
};

// One used vehicle on the lists. The weight is on the scale of the offers' scores, because the
// allocation adds it to a city's score total to see how much of the demand goes to used vehicles.
struct UsedSupply {
    std::int32_t unitCost = 0;
    double weight = 0;
};

// A type's used vehicles in the order read, dearest first, and whether their whole-number
// costs still fall along the list (a cost kept as text sorts apart from the numbers).
struct UsedList {
    std::vector<UsedSupply> supply;
    bool falling = true;
};

// The weight of the used vehicles priced from price / 1.5 to price x 1.65, ends included,
// added in the list's order. Along falling costs those vehicles are one run, found by
// halving instead of a test of every vehicle for every offer.
double usedWeightNear(const UsedList& list, std::int32_t price) {
    // For a price of 10000 the costs kept run from about 6667 to 16500. In a falling list of
    // 20000, 15000, 8000, 5000 the first halving steps past 20000 and the second stops before
    // 5000, leaving the two in the middle.
    auto first = list.supply.begin(), last = list.supply.end();
    if (list.falling) {
        first = std::partition_point(first, last, [&](const UsedSupply& u) { return u.unitCost > price * 1.65; });
        last = std::partition_point(first, last, [&](const UsedSupply& u) { return price / 1.5 <= u.unitCost; });
    }
    double used = 0;
    // The range is tested again here because a list that does not fall is walked from end to end.
    // In a falling list the vehicles left all pass.
    for (auto u = first; u != last; ++u)
        if (price / 1.5 <= u->unitCost && u->unitCost <= price * 1.65) used += u->weight;
    return used;
}

// The scores of one car type's offers in one city: the sum divides the demand among them, the
// maximum tells how near an offer is to the leader.
struct CityTypeTotals {
    double sum = 0, max = 0;
};

// The score totals of the month's offers by city and car type. The keys of the cities read
// (every offer's, in a sound save) index a table; any other key is kept in a map.
class CityTypeTotalsTable {
public:
    // Must run before the month's first add, with a key count that matches how the offers' keys
    // are built. A count of 0 or less leaves the table empty and sends each key to the map.
    void reset(std::int64_t keys) {
        dense_.assign(static_cast<std::size_t>(std::max<std::int64_t>(keys, 0)), Slot{});
        others_.clear();
    }
    void add(std::int64_t key, double score) {
        Slot& slot = inTable(key) ? dense_[static_cast<std::size_t>(key)] : others_[key];
        // The first score sets both figures outright. The seen mark also tells a total of 0 from a
        // key that no offer touched, which find reports as null.
        if (!slot.seen) {
            slot = Slot{CityTypeTotals{score, score}, true};
            return;
        }
        slot.totals.sum += score;
        slot.totals.max = std::max(slot.totals.max, score);
    }
    // Null for a key no offer added to.
    const CityTypeTotals* find(std::int64_t key) const {
        // A key inside the table's range is settled by the table alone, since add would not have
        // put it in the map.
        if (inTable(key)) {
            const Slot& slot = dense_[static_cast<std::size_t>(key)];
            return slot.seen ? &slot.totals : nullptr;
        }
        auto it = others_.find(key);
        return it == others_.end() ? nullptr : &it->second.totals;
    }

private:
    struct Slot {
        CityTypeTotals totals;
        bool seen = false;
    };
    bool inTable(std::int64_t key) const { return key >= 0 && key < static_cast<std::int64_t>(dense_.size()); }
    std::vector<Slot> dense_;
    std::unordered_map<std::int64_t, Slot> others_;
};

// The month's constants of the market.
struct MarketConstants {
    // The defaults are neutral for the factors that multiply. A rivalMultiplier of 0 means that
    // the rivals' units are left unscaled, which the allocation tests before it multiplies.
    int year = 0, n = 0, difficulty = 0, usedAge = 0, speedBase = 0;
    double buyRate = 1, gasRate = 1, interestRate = 1, dealerAdjust = 1, moneyBoost = 1, populationBoost = 1,
           fluctuation = 0.75, rivalMultiplier = 0, cities = 1;
    float luxuryFactor = 1, bonusFactor = 1;
};

// The floor share of a type's market units an offer sells in any case.
double floorRate(int year) {
    // The share is 0.001 up to 1945, then climbs by 0.00004 a year: 0.00104 in 1946 and 0.00296 in
    // 1994, just under the flat 0.003 that follows.
    if (year >= 1995) return 0.003;
    if (year >= 1946) return 0.001 + (year - 1945) * 0.00004;
    return 0.001;
}

// A real division whose divisor may be 0: the neutral 0 in place of an infinity or NaN.
double safeDiv(double a, double b) { return b == 0 ? 0.0 : a / b; }

// A figure of the sales breakdown, in the shortest form that reads back as the value.
template <class T>
std::string figure(T value) {
    return fmt::format("{}", value);
}

// Region 2 is popEU and region 3 popSA, whereas the CarTypes columns are read as NA, SA, EU: the
// two orders must not be mixed up. A region outside 1 to 6 gives back the previous value, which
// the caller takes from the type itself.
double regional(const CarTypeDemand& t, int region, double previous) {
    switch (region) {
        case 1: return t.popNA;
        case 2: return t.popEU;
        case 3: return t.popSA;
        case 4: return t.popAF;
        case 5: return t.popAS;
        case 6: return t.popAU;
        default: return previous;
    }
}

}  // namespace

// The market's growth over the game, with n as the year less 1899. It climbs to 0.04175 at n = 25
// (1924), goes on more slowly to 0.06125 at 105 (2004), then falls to 0.01125 at 130 and stays at
// 0.011.
double demandCurve(int n) {
    if (n <= 25) return 0.00155 * n + 0.003;
    if (n <= 105) return 0.00025 * n + 0.035;
    if (n <= 130) return 0.27125 - 0.002 * n;
    return 0.011;
}

// Puts the entries in offer order and folds repeated offers into one. With (5, 10), (3, 4), (5, 2)
// as offer and units, sum gives (3, 4), (5, 12); without sum the first entry of an offer wins and
// 5 keeps 10 units.
void OfferSalesMap::settle(bool sum) {
    if (inOrder_) return;
    inOrder_ = true;
    // The sort has to be stable: without sum the entry that was added first is the one to survive,
    // and an unstable sort could bring another to the front.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const value_type& a, const value_type& b) { return a.first < b.first; });
    // The place where the next distinct offer is written. It trails the reading position, so
    // std::prev(kept) is the last entry kept; the test against begin() guards the first step, when
    // there is none yet.
    auto kept = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it != entries_.begin() && it->first == std::prev(kept)->first) {
            if (sum) std::prev(kept)->second.units += it->second.units;
            continue;
        }
        *kept++ = *it;
    }
    entries_.erase(kept, entries_.end());
}

// Halves the list, so the entries must already be in order; it does not settle them itself. The
// result is the first entry not below the offer, possibly the end or another offer, so the caller
// has to compare the key.
OfferSalesMap::iterator OfferSalesMap::lowerBound(int offer) {
    return std::lower_bound(entries_.begin(), entries_.end(), offer,
                            [](const value_type& e, int key) { return e.first < key; });
}

// Runs the market without a preview and files its result: units per offer in the player's or the
// rivals' map, units per car in the totals, and used vehicles sold in their table. The offers and
// units of the outcome are parallel lists, joined here by position.
void GameData::etVehicleSales() {
    // The month's results start empty: a run that fails keeps what it filled before the error.
    playerOfferSales.clear();
    rivalOfferSales.clear();
    carSalesTotals.clear();
    MarketOutcome market;
    guarded("pulling up city info for end of turn..", [&] {
        // Most rows are at a whole 0 from last month's reset and are left as they are.
        exec("UPDATE UsedVehicleSoldThisMonth SET Units = 0 WHERE typeof(Units) != 'integer' OR Units != 0");
        // The draws come from the game's own generator, offer after offer, so a change in the
        // number or order of draws changes the month's results and whatever is drawn later.
        computeVehicleMarket(*random_, market, nullptr);
        bool dumpingMark = false;
        std::size_t playerOffers = 0;
        // Company 0 is the player. Both counts are needed before the loop, since each map is told
        // its size when its refill begins.
        for (const SalesOfferEntry& o : market.offers) playerOffers += o.companyId == 0;
        playerOfferSales.beginRefill(playerOffers);
        rivalOfferSales.beginRefill(market.offers.size() - playerOffers);
        // A car's offers mostly follow one another: its total is looked up once per run of them.
        CarSalesTotal* total = nullptr;
        std::int32_t totalCar = 0;
        for (size_t i = 0; i < market.offers.size(); ++i) {
            const SalesOfferEntry& o = market.offers[i];
            if (o.dumping != 0) dumpingMark = true;
            OfferSales& entry = (o.companyId == 0 ? playerOfferSales : rivalOfferSales).add(o.indexId, o.carId);
            entry.units += market.units[i];
            // The null test comes first, so that the starting value 0 of totalCar is not taken for
            // a car already looked up.
            if (!total || totalCar != o.carId) total = &carSalesTotals[o.carId], totalCar = o.carId;
            total->units += market.units[i];
            total->dumping = dumpingMark;
        }
        playerOfferSales.endRefill();
        rivalOfferSales.endRefill();
        // Holds the types for which an allocation was worked out. The other rows stay at the 0 set
        // at the start.
        for (const auto& [type, sold] : market.usedSold)
            run("UPDATE UsedVehicleSoldThisMonth SET Units = ? WHERE CarType = ?", {sold, type});
    });
}

// Reads each table into memory, scores the offers in one pass and shares out the demand in a
// second, because a share needs the finished total of its city and type. A null preview is the
// month's run; otherwise the first matching offer also records its steps. Cars point into types,
// and the branch table into branches, so neither container may change once those pointers are
// taken.
void GameData::computeVehicleMarket(RandomGenerator& rng, MarketOutcome& out, MarketPreview* preview) {
    MarketConstants k;
    k.year = getCurrentYear(true);
    k.n = k.year - 1899;
    k.difficulty = getDifficulty();
    k.buyRate = getBuyRate();
    k.gasRate = getGasRate();
    float interest = 1.0f, unusedGrowth = 0.0f;
    getInterestRates(interest, unusedGrowth);
    k.interestRate = interest;
    k.cities = getTotalCities();
    // The count is kept as it was read, for sizing the lists by city. The copy in k becomes 1 when
    // it is 0, because the used-vehicle query divides by it.
    int totalCities = static_cast<int>(k.cities);
    if (k.cities == 0) k.cities = 1;

    const MapInfo* map = services_ ? services_->selectedMap() : nullptr;
    // Without services or a selected map the adjustment is the neutral 1; a map's own value counts
    // up to 2.
    k.dealerAdjust = std::min(2.0, map ? static_cast<double>(map->BranchDealerAdjust) : 1.0);
    k.moneyBoost = moneyBooster;
    k.populationBoost = populationBooster;
    k.fluctuation = customerFluctuation;
    bool extended = fewMoreTurns;

    // Added before the difficulty is applied, so the 0.2 is scaled along with the rest of the
    // rate.
    if (k.year > 1948) k.buyRate += 0.2;
    switch (k.difficulty) {
        case 0:
            k.buyRate *= 1.12;
            break;
        case 1:
            // From 1970 the help turns into a brake that grows by 0.01 a year: in 1980 the rate is
            // divided by 1.1, where in 1960 it was multiplied by 1.06. With extended set, the
            // divisor is a fixed 1.5.
            if (k.year < 1970) k.buyRate *= 1.06;
            else k.buyRate /= extended ? 1.5 : 1 + (k.year - 1970) * 0.01;
            k.rivalMultiplier = 1.15;
            if (k.year < 1915) k.moneyBoost = moneyBooster + 0.15;
            break;
        case 2:
            if (k.year < 1970) k.buyRate *= 1.03;
            else k.buyRate /= extended ? 1.55 : 1.05 + (k.year - 1970) * 0.01;
            k.rivalMultiplier = 1.5;
            if (k.year < 1915) k.moneyBoost = moneyBooster + 0.3;
            break;
        default:
            break;
    }
    // Comes after the difficulty's own boost and multiplies it. In 1900 the factor is 10 / 22 + 1,
    // about 1.45, and it shrinks to nothing by 1910.
    if (k.year < 1910) k.moneyBoost *= (1910 - k.year) / 22.0 + 1;
    // The age is 5 in 1900, 85 in 1916 and 80 from 1917 on. The query below divides by 150 less
    // this age, so it must not reach 150.
    k.usedAge = k.year <= 1916 ? (k.year - 1899) * 5 : 80;
    // In 1950 this is 51 x 1.05 + 10, cut to 63. It is the top speed expected before the type's
    // weight for performance moves it.
    k.speedBase = extended ? 137 : static_cast<int>((k.year - 1899) * 1.05 + 10);
    k.luxuryFactor = yearFactor(1.01f);
    k.bonusFactor = yearFactor(1.015f);

    std::unordered_map<int, std::vector<double>> marketing;
    std::unordered_map<std::string, int> automaticGearbox;
    // Kept by name at first because the car types are read later; the lists then move to the
    // type's index.
    std::unordered_map<std::string, std::vector<UsedSupply>> usedSupplyByName;
    std::vector<UsedList> usedSupply;  // by type index
    std::vector<CityMarketEntry> cities;
    std::unordered_map<std::string, double> fuelPopularity;
    std::unordered_map<int, Images> images;
    std::unordered_map<std::int64_t, BranchSalesEntry> branches;
    // Car types by name, each given its place in a list: the offers' keys are integers.
    std::unordered_map<std::string, std::int32_t> typeIndex;
    // The cars hold pointers to these entries, and scoring writes its working values into them.
    // The list must therefore be complete before the cars are read and must not grow after that.
    std::vector<CarTypeDemand> types;
    std::vector<std::string> typeNames;
    std::unordered_map<int, double> smoothness;
    std::unordered_map<std::int64_t, CarSalesEntry> cars;
    std::vector<SalesOfferEntry> offers;
    CityTypeTotalsTable cityTypeTotals;

    {
        // One shared statement serves the queries in turn, so each is freed before the next one is
        // prepared.
        auto& st = *statement_;
        // 1. Companies whose branch staff or administration strike sell nothing.
        std::string excluded = "-1";
        bool playerStrikes = false;
        st.Prepare("SELECT CompanyID  FROM Strike  WHERE  (Type = 1 OR Type = 6) AND TypeID = -1 ;");
        while (st.FetchRow()) {
            // The list starts at -1 so that NOT IN has a value even without a strike. Strikes at
            // companies 0 and 4 make it -1, 0, 4.
            excluded += ", " + intToString(st.GetColumnInt(0));
            // Remembered separately because a previewed vehicle without an offer is scored outside
            // the query that leaves out the striking companies.
            playerStrikes = playerStrikes || st.GetColumnInt(0) == 0;
        }
        st.FreeQuery();
        // 3, 4. Marketing strength per company and city.
        st.Prepare("SELECT ID FROM CompanyList WHERE ACTIVE = 1");
        while (st.FetchRow()) marketing.emplace(st.GetColumnInt(0), std::vector<double>(totalCities + 1, 0.0));
        st.FreeQuery();
        st.Prepare("SELECT CompanyID, City, NewspaperEfficency + 1.1 * BillboardsEfficency + 1.3 * MagsEfficency + "
                   "1.3 * SportsEfficency + 1.2 * EventsEfficency + 2 * RadioEfficency + 10 * TVEfficency + "
                   "5 * InternetEfficency + 2 * MiscEfficency FROM Marketing");
        while (st.FetchRow()) {
            auto it = marketing.find(st.GetColumnInt(0));
            int city = st.GetColumnInt(1);
            // Rows of companies that are not active, or of cities outside the list, are passed
            // over. The list has one place more than there are cities, so ids from 1 up to the
            // count fit.
            if (it != marketing.end() && city >= 0 && city < static_cast<int>(it->second.size()))
                it->second[city] = st.GetColumnDouble(2);
        }
        st.FreeQuery();
        // 6. Gearboxes.
        st.Prepare("SELECT Name, GearboxShift FROM GearboxComponents");
        // The first row of a gearbox name holds, and a shift text other than exactly Automatic
        // counts as 0.
        while (st.FetchRow())
            automaticGearbox.emplace(st.GetColumnString(0), st.GetColumnString(1) == "Automatic" ? 1 : 0);
        st.FreeQuery();
        // 7. Used-vehicle supply by car type, dearest first.
        // Bound, not pasted: the age turns negative before 1899, and "150.0--495" would begin a comment.
        st.Prepare("SELECT TOTAL(Units)/((150.0 - ?) * ?) * AVG(DependabilityQuality*3),UnitCosts,CarType,CarID  FROM "
                   "UsedVehicleLists GROUP BY CarID ORDER BY UnitCosts DESC;");
        // With age 80, 100 cities and 700 units, the units come to 700 / (70 x 100) = 0.1. An
        // average dependability of 50 is tripled to 150, so the weight is 15.
        st.BindInt(1, k.usedAge);
        st.BindDouble(2, static_cast<float>(k.cities));
        // The rows arrive dearest first and are appended, so each name's list keeps that order for
        // the halving in usedWeightNear.
        while (st.FetchRow())
            usedSupplyByName[st.GetColumnString(2)].push_back(UsedSupply{st.GetColumnInt(1), st.GetColumnDouble(0)});
        st.FreeQuery();
        // 8. Cities and their buyers this month.
        int cityRows = static_cast<int>(readInt64("SELECT COUNT(*) FROM CitiesInfo", 0));
        // Cities are found by using their id as the index. The larger of the two counts plus one
        // gives room for ids from 1 up; an id beyond that is skipped below, and a gap stays a
        // default entry.
        cities.assign(std::max(cityRows, totalCities) + 1, CityMarketEntry{});
        double curve = demandCurve(k.n);
        st.Prepare("SELECT City_ID,City_POPULATION,City_CAP,City_ECOGROWTH,  City_GAS, City_INF,  City_GOVERN, REGION, "
                   "City_BuyerRate FROM CitiesInfo  ;");
        while (st.FetchRow()) {
            int id = st.GetColumnInt(0);
            if (id < 0 || id >= static_cast<int>(cities.size())) continue;
            CityMarketEntry& c = cities[id];
            c.cityId = id;
            c.population = st.GetColumnInt64(1);
            c.capita = st.GetColumnInt(2);
            c.growth = st.GetColumnDouble(3);
            c.gas = st.GetColumnDouble(4);
            c.inflation = st.GetColumnDouble(5);
            c.government = st.GetColumnInt(6);
            c.region = st.GetColumnInt(7);
            c.buyerRate = st.GetColumnDouble(8);
            c.demandFactor = curve * c.growth * k.buyRate * k.interestRate;
            // Half the people count as buyers under a government of 1 or more, and a quarter at 0.
            // A negative one gives no buyers, and the offers there are given a score of 0.
            double government = c.government >= 1 ? 0.5 : c.government == 0 ? 0.25 : 0.0;
            // At the default fluctuation of 0.75, an inflation of 4 lets the swing add up to
            // 0.0075 to the fixed 0.85 below.
            double swingRange = c.inflation / 400 * k.fluctuation;
            // Drawn for every city, whatever its inflation, so the month's draws stay in step.
            double swing = rng.nextRealExclusive(swingRange);
            float people = static_cast<float>(c.population * c.demandFactor * k.populationBoost);
            // A population of 1,000,000 at a demand factor of 0.04 gives 40,000 people. With no
            // swing, a buyer rate of 1 and a government of 1, that is 0.85 x 40,000 x 0.5 = 17,000
            // buyers.
            c.buyers = toInt64((swing + 0.85) * people * c.buyerRate * government);
        }
        st.FreeQuery();
        // 9. Fuels.
        st.Prepare("SELECT Name, PopularityValues FROM FuelComponents");
        while (st.FetchRow()) fuelPopularity.emplace(st.GetColumnString(0), st.GetColumnDouble(1));
        st.FreeQuery();
        // 10. Images.
        st.Prepare("SELECT ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK FROM CompanyList WHERE "
                   "ACTIVE > -1");
        // These rows include companies that the marketing query leaves out: here ACTIVE need only
        // be above -1. A car whose creator has no entry is dropped when the cars are read.
        while (st.FetchRow())
            images.emplace(st.GetColumnInt(0), Images{st.GetColumnDouble(1), st.GetColumnDouble(2),
                                                      st.GetColumnDouble(3), st.GetColumnDouble(4)});
        st.FreeQuery();
        // 11. Branches.
        st.Prepare("SELECT Branch_ID, Employees, Current_Max_Employees, Employee_Moral, Current_Dealer, Sales_Resources, "
                   "Focus, City_ID FROM BranchInfo");
        while (st.FetchRow()) {
            BranchSalesEntry b;
            // Counts are read whole and the terms worked in double precision: a save may hold any
            // count up to the largest number it keeps, which 32 bits would cut and overflow.
            b.employees = st.GetColumnInt64(1);
            b.maxEmployees = st.GetColumnInt64(2);
            b.morale = st.GetColumnDouble(3);
            b.dealers = toInt32(static_cast<double>(st.GetColumnInt64(4)) * k.dealerAdjust);
            b.salesResources = st.GetColumnDouble(5) * k.dealerAdjust;
            b.focus = st.GetColumnDouble(6) * k.dealerAdjust;
            b.cityId = st.GetColumnInt(7);
            // A fully staffed branch gets 200 and a half-staffed one 100. A branch without places
            // for staff gets 0 instead of a division by zero.
            b.staffing = b.maxEmployees == 0 ? 0 : toInt32(double(b.employees) / b.maxEmployees * 200);
            b.moraleTerm = toInt32(b.morale);
            b.dealersTerm = toInt32(static_cast<double>(b.dealers) * 2 * k.dealerAdjust);
            b.salesTerm = toInt32(b.salesResources * 200 * k.dealerAdjust);
            b.focusTerm = toInt32(b.focus * 200 * k.dealerAdjust);
            // A focus of 0 takes 200 off the price and a focus of 0.5 takes 300.
            b.focusPrice = (b.focus + 1) * 200;
            branches.emplace(st.GetColumnInt64(0), b);
        }
        st.FreeQuery();
        // 12. Car types.
        st.Prepare("SELECT CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Fuel, "
                   "Rating_Power, Rating_Cargo, Rating_Dependability, WealthIndex, NApop, SApop, EUpop, AFpop, ASpop, "
                   "AUpop FROM CarTypes");
        while (st.FetchRow()) {
            CarTypeDemand t;
            // The pointers stand in the order of the query's columns 1 to 8. A column moved there
            // has to move here as well, or a weight lands in the wrong field without any error.
            float* w[] = {&t.wPerformance, &t.wDrivability, &t.wLuxury, &t.wSafety,
                          &t.wFuel,        &t.wPower,       &t.wCargo,  &t.wDependability};
            for (int i = 0; i < 8; ++i) *w[i] = static_cast<float>(st.GetColumnDouble(1 + i));
            t.wealthIndex = st.GetColumnInt(9);
            // Columns 10 to 15, with popSA before popEU as in the query.
            float* p[] = {&t.popNA, &t.popSA, &t.popEU, &t.popAF, &t.popAS, &t.popAU};
            for (int i = 0; i < 6; ++i) *p[i] = static_cast<float>(st.GetColumnDouble(10 + i));
            // The first row of a type name holds.
            if (typeIndex.emplace(st.GetColumnString(0), static_cast<std::int32_t>(types.size())).second) {
                // The names and the types grow together, so that one index serves both. The index
                // was taken from the size before this row was added.
                typeNames.push_back(st.GetColumnString(0));
                types.push_back(t);
            }
        }
        st.FreeQuery();
        // Each type gets a list, empty if it has no used vehicles, so the allocation can index it
        // without a test. Supply under a name that is not a car type is dropped.
        usedSupply.resize(types.size());
        for (auto& [name, supply] : usedSupplyByName) {
            auto type = typeIndex.find(name);
            if (type == typeIndex.end()) continue;
            UsedList& list = usedSupply[type->second];
            list.supply = std::move(supply);
            list.falling = std::is_sorted(list.supply.begin(), list.supply.end(),
                                          [](const UsedSupply& a, const UsedSupply& b) { return a.unitCost > b.unitCost; });
        }
        // 13. Cars: every design of the player, the rivals' designs on sale.
        st.Prepare(
            "SELECT CarInfo.Car_ID, CarInfo.Company_ID, CarInfo.Creator_ID, CarInfo.CarType, "
            "CarInfo.Rating_Performance, CarInfo.Rating_Drivability, CarInfo.Rating_Luxury, CarInfo.Rating_Safety, "
            "CarInfo.Rating_Fuel, CarInfo.Rating_Power, CarInfo.Rating_Cargo, CarInfo.Rating_Quality, "
            "CarInfo.Rating_Dependability, CarInfo.Rating_Overall, CarInfo.Spec_TopSpeed, CarInfo.Engine_ID, "
            "CarInfo.unitcost, CarInfo.VehicleImg, CarInfo.YearBuilt, GearboxInfo.GearboxType, "
            "ChassisInfo.SUS_Stability + ChassisInfo.SUS_Comfort + ChassisInfo.SUS_Performance + ChassisInfo.SUS_Braking, "
            "ChassisInfo.SUS_Durability + ChassisInfo.TECH_Materials + ChassisInfo.TECH_Tech, "
            "EngineInfo.slider_eco + EngineInfo.slider_materials + EngineInfo.slider_tech + EngineInfo.slider_compoenents, "
            "GearboxInfo.Tech_Material + GearboxInfo.Tech_Parts + GearboxInfo.Tech_Tech + GearboxInfo.Tech_Techniques, "
            "CarInfo.Scroll_InteriorStyle + CarInfo.Scroll_InteriorLux + CarInfo.Scroll_InteriorComf + "
            "CarInfo.Scroll_InteriorTech, "
            "CarInfo.Scroll_MatMatQual + CarInfo.Scroll_MatMatInterQual + CarInfo.Scroll_MatManuTech, "
            "EngineInfo.Rating_Smooth, EngineInfo.yearbuilt, ChassisInfo.YearBuilt, GearboxInfo.YearBuilt, "
            "EngineInfo.Fueltype "
            "FROM CarInfo INNER JOIN EngineInfo ON CarInfo.Engine_ID = EngineInfo.Engine_ID "
            "INNER JOIN ChassisInfo ON CarInfo.Chassis_ID = ChassisInfo.Chassis_ID "
            "INNER JOIN GearboxInfo ON CarInfo.Gearbox_ID = GearboxInfo.Gearbox_ID "
            "WHERE ((CarInfo.Company_ID != 0 AND CarInfo.Status > 0) OR (CarInfo.Company_ID = 0))");
        while (st.FetchRow()) {
            CarSalesEntry car;
            auto gb = automaticGearbox.find(st.GetColumnString(19));
            // A gearbox type that is not among the components counts as not automatic; the car
            // itself stays in.
            car.automatic = gb == automaticGearbox.end() ? 0 : gb->second;
            // The images are those of the design's creator, while marketing is looked up by the
            // company that owns the car. For a design made elsewhere the two can differ.
            auto image = images.find(st.GetColumnInt(2));
            // A car skipped here, or further down for its type or fuel, does not enter cars. Its
            // offers then find nothing when they are scored and take no part in the market.
            if (image == images.end()) continue;
            auto type = typeIndex.find(st.GetColumnString(3));
            if (type == typeIndex.end()) continue;
            car.typeIndex = type->second;
            // Shared by the cars of the type, so the working values that scoring stores there
            // belong to the offer being scored and are overwritten by the next.
            car.typeDemand = &types[type->second];
            car.carId = st.GetColumnInt64(0);
            car.companyId = st.GetColumnInt(1);
            // In the order of the query's columns 4 to 13.
            std::int32_t* r[] = {&car.rPerformance, &car.rDrivability, &car.rLuxury,  &car.rSafety,
                                 &car.rFuel,        &car.rPower,       &car.rCargo,   &car.rQuality,
                                 &car.rDependability, &car.rOverall};
            for (int i = 0; i < 10; ++i) *r[i] = st.GetColumnInt(4 + i);
            car.topSpeed = st.GetColumnInt(14);
            car.engineId = st.GetColumnInt(15);
            car.unitCost = st.GetColumnInt(16);
            car.vehicleImage = st.GetColumnInt(17);
            // A car built this year has age 4, so the test for 10 below is met six years after it
            // was built.
            car.age = k.year - st.GetColumnInt(18) + 4;
            // Each group of design sliders that falls short takes its part off. A car that fails
            // all six is left with 1 - 0.42 = 0.58.
            double q = 1.0;
            if (st.GetColumnDouble(20) < 1) q -= 0.07;
            if (st.GetColumnDouble(21) < 0.35) q -= 0.05;
            if (st.GetColumnDouble(22) < 0.45) q -= 0.06;
            if (st.GetColumnDouble(23) < 0.45) q -= 0.08;
            if (st.GetColumnDouble(24) < 0.45) q -= 0.08;
            if (st.GetColumnDouble(25) < 0.36) q -= 0.08;
            car.qualityFactor = q;
            smoothness.emplace(car.engineId, st.GetColumnDouble(26));
            double penalty = 0;
            // The building years of engine, chassis and gearbox. A part 20 years old adds 8 x 0.05
            // + 5 x 0.25 = 1.65, while one of 12 years or less adds nothing.
            for (int c = 27; c <= 29; ++c) {
                int a = k.year - st.GetColumnInt(c);
                if (a > 12) penalty += (a - 12) * 0.05;
                if (a > 15) penalty += (a - 15) * 0.25;
            }
            // An age of 10 adds about 1 and an age of 20 about 3. A younger car adds a flat 0.8,
            // so with newer parts its penalty stays below 1.
            if (car.age >= 10) penalty += fastPow(car.age / 10.0f, 1.6f);
            else penalty += 0.8;
            if (penalty > 1) penalty = fastPow(static_cast<float>(penalty), 1.2f);
            car.agePenalty = penalty;
            auto fuel = fuelPopularity.find(st.GetColumnString(30));
            if (fuel == fuelPopularity.end()) continue;
            car.fuelPopularity = fuel->second;
            car.imageGeneral = image->second.general;
            car.imageQuality = image->second.quality;
            car.imageRacing = image->second.racing;
            car.imageWork = image->second.work;
            cars.emplace(car.carId, car);
        }
        st.FreeQuery();

        // Offers.
        cityTypeTotals.reset(static_cast<std::int64_t>(cities.size()) * static_cast<std::int64_t>(types.size() + 1));
        offers.reserve(static_cast<size_t>(readInt64("SELECT COUNT(*) FROM CarDistro", 0)));
        // A preview's vehicle without an offer in its city is offered there at the typed price.
        const bool offered = preview && readInt64("SELECT COUNT(*) FROM CarDistro WHERE Car_ID = ? AND City_ID = ?",
                                                  {preview->carId, preview->cityId}, 0) > 0;
        // Branches by id: a table over the ids when they are close together, as a world's are.
        std::int64_t lastBranch = 0;
        for (const auto& [id, b] : branches) lastBranch = std::max(lastBranch, id);
        std::vector<const BranchSalesEntry*> branchTable;
        // With 50 branches the table is used as long as the highest id is below 1224; ids spread
        // wider would waste memory and are looked up in the map.
        if (static_cast<std::uint64_t>(lastBranch) < 4 * branches.size() + 1024) {
            branchTable.assign(static_cast<std::size_t>(lastBranch) + 1, nullptr);
            for (const auto& [id, b] : branches)
                if (id >= 0) branchTable[static_cast<std::size_t>(id)] = &b;
        }
        auto branchAt = [&](std::int64_t id) -> const BranchSalesEntry* {
            // With a table in use, an id of 0 or more that is missing from it belongs to no
            // branch. Negative ids are left out of the table and still go to the map.
            if (!branchTable.empty() && id >= 0)
                return id < static_cast<std::int64_t>(branchTable.size()) ? branchTable[static_cast<std::size_t>(id)]
                                                                           : nullptr;
            auto it = branches.find(id);
            return it == branches.end() ? nullptr : &it->second;
        };
        const CityMarketEntry none{};
        bool traced = false;
        std::int64_t tracedOffer = -1;
        double previousV = 0;
        CarSalesEntry* lastCar = nullptr;
        std::int64_t lastCarId = 0;
        const std::vector<double>* lastMarketing = nullptr;
        double lastSmoothness = 1.0;
        const CarSalesEntry* startCar = nullptr;
        float startScore = 0;
        // Made twice by the compiler: with mayTrace false (the month's pass) no step of the
        // breakdown is left in it, and the score's figures stay in registers along its chain.
        auto scoreOffer = [&](auto mayTrace, std::int64_t carId, std::int64_t sellPrice, std::int64_t branchId,
                              std::int32_t indexId, std::int32_t recycled) {
            // A car's offers mostly follow one another: its entry, its company's marketing and
            // its engine's smoothness are looked up once per run of them.
            if (!lastCar || lastCarId != carId) {
                // An unknown car returns before the remembered one is touched, so the entry,
                // marketing and smoothness kept for the run still belong together.
                auto found = cars.find(carId);
                if (found == cars.end()) return;
                lastCarId = carId;
                lastCar = &found->second;
                auto mk = marketing.find(lastCar->companyId);
                lastMarketing = mk == marketing.end() ? nullptr : &mk->second;
                auto smooth = smoothness.find(lastCar->engineId);
                lastSmoothness = smooth == smoothness.end() ? 1.0 : smooth->second;
            }
            // Tested before the offer is appended, so that an offer of an unknown branch leaves no
            // half-filled entry behind.
            const BranchSalesEntry* branchFound = branchAt(branchId);
            if (!branchFound) return;
            // Worked on in place: an offer sets every working figure before it reads it.
            CarSalesEntry& car = *lastCar;
            const BranchSalesEntry& branch = *branchFound;
            const CityMarketEntry& city =
                branch.cityId >= 0 && branch.cityId < static_cast<int>(cities.size()) ? cities[branch.cityId] : none;
            CarTypeDemand& t = *car.typeDemand;
            car.sellPrice = sellPrice;
            // Filled where it is kept: a copy would reread it just after it was written.
            const std::int64_t offerPlace = static_cast<std::int64_t>(offers.size());
            // The reference holds until the next offer is appended, since the list may then move
            // in memory; the place is noted as a number for that reason.
            SalesOfferEntry& offer = offers.emplace_back();
            offer.indexId = indexId;
            offer.companyId = car.companyId;
            offer.carId = static_cast<std::int32_t>(car.carId);
            offer.typeIndex = car.typeIndex;
            offer.sellPrice = static_cast<std::int32_t>(car.sellPrice);
            offer.cityId = branch.cityId;
            offer.agePenalty = static_cast<std::int32_t>(car.agePenalty);

            // The steps of the previewed vehicle's score, as the sales breakdown lists them.
            std::vector<ScoreStep>* steps = nullptr;
            // Only the first offer that matches the previewed car and city is traced. The constant
            // in front lets the compiler drop the whole test from the month's pass.
            if (decltype(mayTrace)::value && preview && !traced && car.carId == preview->carId &&
                branch.cityId == preview->cityId) {
                traced = true;
                tracedOffer = offerPlace;
                steps = &preview->steps;
            }
            // Only the price preview asks for the breakdown: each step's figures are put into
            // text under `if (steps)`, so the month's pass over the offers builds none.
            auto step = [&](int word, const char* formula, std::vector<std::string> figures, std::string result) {
                steps->push_back(ScoreStep{word, formula, std::move(figures), std::move(result)});
            };
            // Called only under `if (steps)`, as step is: the month's pass does not call it at all.
            auto label = [&](int word) { steps->push_back(ScoreStep{word, "", {}, ""}); };

            // Nothing is drawn from the generator for such a city. The price factor of 1 matters:
            // it lets the offer's recycled sales through below, and they are all it can sell.
            if (city.government < 0) {
                offer.score = 0;
                offer.band = offer.speedFactor = offer.marketUnits = offer.staffFactor = offer.costDivisor = 0;
                offer.priceFactor = 1;
                offer.dumping = 0;
                if (steps) step(2095, "{0}", {"0"}, "");
            } else {
                // Type working values for this city.
                t.regionalPopularity = regional(t, city.region, t.regionalPopularity);
                // A wealth index of 5, 1000 per head and a boost of 1 give a ceiling of 1100.
                double ceiling = (t.wealthIndex / 50.0 + 1) * (static_cast<double>(city.capita) * k.moneyBoost);
                // A ceiling that is negative or not finite becomes 0 first, because converting
                // such a value to an unsigned integer is undefined.
                t.priceCeiling = ceiling <= 0 || !std::isfinite(ceiling) ? 0 : static_cast<std::uint64_t>(ceiling);
                t.cityGas = city.gas;
                std::int64_t byPopularity = toInt64(city.buyers * t.regionalPopularity);
                // Popularity can lower the demand but not lift it above the city's buyers: 17,000
                // buyers give 8,500 at 0.5 and 17,000 at 1.2.
                t.demand = byPopularity < city.buyers ? byPopularity : city.buyers;
                // Branch terms.
                car.staffing = branch.staffing;
                car.morale = branch.moraleTerm;
                car.dealersTerm = branch.dealersTerm;
                car.salesTerm = branch.salesTerm;
                car.focusTerm = branch.focusTerm;
                // The focus makes a vehicle look cheaper for the wealth ratio alone. If it would
                // take off the whole price, the full price is used: 150 less 200 falls below 1, so
                // it stays 150.
                car.effectivePrice = toInt64(car.sellPrice - branch.focusPrice);
                if (car.effectivePrice < 1) car.effectivePrice = car.sellPrice;
                double mkt = 0;
                if (lastMarketing && branch.cityId >= 0 && branch.cityId < static_cast<int>(lastMarketing->size()))
                    mkt = std::min(4.5, (*lastMarketing)[branch.cityId] / 9);
                car.marketing = mkt;
                // A base of 63 and a performance weight of 0.5 give 63 + 63 x 0.2, cut to 75. The
                // lower limit of 1 keeps the division below defined.
                int speedReference = std::max(1, static_cast<int>(k.speedBase + k.speedBase * (t.wPerformance - 0.3)));
                // Morale of 80 or more costs nothing, 79 drops straight to 0.79, and 0 counts as
                // 0.01 so that the score is not wiped out.
                double moraleFactor = car.morale >= 80 ? 1.0 : car.morale * 0.01;
                if (moraleFactor == 0) moraleFactor = 0.01;
                double speedFactor = car.topSpeed < speedReference ? double(car.topSpeed) / speedReference : 1.0;

                // Score.
                float s = 0;
                auto score = [&] { return std::to_string(static_cast<std::int32_t>(s)); };
                // The score is made whole after each term, so joining two terms or changing their
                // order can change the result, and with it the month's sales.
                auto add = [&](double term) { s = static_cast<float>(toInt32(s + static_cast<float>(term))); };
                const char* const weighted = "({0}*(1+{1}))*5";
                // The car's own terms open the score: the same for every offer in a run of the
                // car's, they are added up once per run (and for the breakdown).
                if (steps || startCar != &car) {
                    s = static_cast<float>(toInt32(car.imageWork + car.imageQuality + car.imageRacing + 5 * car.imageGeneral));
                    if (steps)
                        step(2068, "({0}+{1}+{2})+({3}*5)",
                             {figure(car.imageWork), figure(car.imageQuality), figure(car.imageRacing),
                              figure(car.imageGeneral)},
                             score());
                    add((t.wCargo + 1.0f) * car.rCargo * 5);
                    if (steps) step(2069, weighted, {figure(car.rCargo), figure(t.wCargo)}, score());
                    add((t.wDependability + 1.0f) * car.rDependability * 5);
                    if (steps) step(2070, weighted, {figure(car.rDependability), figure(t.wDependability)}, score());
                    add((t.wDrivability + 1.0f) * car.rDrivability * 5);
                    if (steps) step(2071, weighted, {figure(car.rDrivability), figure(t.wDrivability)}, score());
                    // Reusing the sum works because these terms depend on the car and its type's
                    // weights alone. A term that reads the city, the branch or the generator must
                    // come after this block, or one offer's value would be carried to the next.
                    startCar = &car;
                    startScore = s;
                } else {
                    s = startScore;
                }
                add((t.wFuel + 1.0f) * car.rFuel * (t.cityGas + 1) * k.gasRate * k.gasRate * 5);
                if (steps) step(2072, "((({0} *(1+{1})) * (1+{2})) * ({3}^2) )*5",
                                {figure(car.rFuel), figure(t.wFuel), figure(t.cityGas), figure(k.gasRate)}, score());
                // An automatic gearbox multiplies the luxury term: at a luxury factor of 1 it
                // counts sixfold.
                add((car.automatic * 5 * k.luxuryFactor + 1) * ((t.wLuxury + 1.0f) * car.rLuxury * 5));
                if (steps)
                    step(2073, "({0}*(1+{1}))*5*( 1+ ({2} * 5 * {3}))",
                         {figure(car.rLuxury), figure(t.wLuxury), figure(car.automatic), figure(k.luxuryFactor)}, score());
                s = static_cast<float>(toInt32(s + (0.5 * car.imageRacing + car.rPerformance) * (t.wPerformance + 1.0) * 5));
                if (steps) step(2074, "(({0}+({1}/2.0))*(1+{2}))*5",
                                {figure(car.rPerformance), figure(car.imageRacing), figure(t.wPerformance)}, score());
                add((t.wPower + 1.0f) * car.rPower * 5);
                if (steps) step(2075, weighted, {figure(car.rPower), figure(t.wPower)}, score());
                add(40.0 * car.rQuality);
                if (steps) step(2076, "({0}*8)*5", {figure(car.rQuality)}, score());
                add((t.wSafety + 1.0f) * car.rSafety * 5);
                if (steps) step(2077, weighted, {figure(car.rSafety), figure(t.wSafety)}, score());
                if (steps) {
                    // The branch terms and the vehicle's image are added as one whole number.
                    const double branchTerms = double(car.focusTerm) + car.salesTerm + car.morale + car.staffing;
                    step(2078, " {0} + {1} +{2}",
                         {figure(car.staffing), figure(car.morale), figure(std::int64_t{car.salesTerm} + car.focusTerm)},
                         std::to_string(toInt32(s + static_cast<float>(branchTerms))));
                }
                add(double(car.focusTerm) + car.salesTerm + car.morale + car.staffing + 50.0 * car.vehicleImage);
                if (steps) step(2079, " {0} * 50 ", {figure(car.vehicleImage)}, score());
                // Drawn whether or not the offer has dealers and whether or not it is traced, so
                // the breakdown itself does not shift the sequence of draws.
                const std::uint32_t d5 = rng.nextIntUpTo(5);
                add((d5 + 15.0) * car.dealersTerm);
                if (steps) step(2080, " {0} * (15+{1}) ", {figure(car.dealersTerm), figure(d5)}, score());
                const std::uint32_t d100 = rng.nextIntUpTo(100);
                // Marketing was capped at 4.5 above, so this term is about 9000 at its strongest.
                add((d100 + 2000.0) * car.marketing);
                if (steps) step(2081, " {0} * (2000+{1}) ", {figure(car.marketing), figure(d100)}, score());
                add(car.automatic * 5 * k.bonusFactor);
                if (steps) step(2098, " {0} * 5 * {1} ", {figure(car.automatic), figure(k.bonusFactor)}, score());
                add(25.0 * car.rOverall);
                if (steps) step(2082, "{0} * 25", {figure(car.rOverall)}, score());
                double sm = lastSmoothness;
                // Luxury types expect a smooth engine. At a luxury weight of 0.8 the mark is 28,
                // so an engine at 14 halves the whole score so far.
                if (t.wLuxury * 35 > sm && sm < 35 && t.wLuxury != 0) {
                    if (steps)
                        step(2083, "({0} < ({1} * 35) AND {0} < 35", {figure(sm), figure(t.wLuxury)}, score());
                    const std::string before = steps ? score() : std::string();
                    s = static_cast<float>(toInt32(sm / (t.wLuxury * 35.0) * s));
                    if (steps)
                        step(2084, "{0} * ({1} / ({2} * 35.0))", {before, figure(sm), figure(t.wLuxury)}, score());
                } else {
                    if (steps) label(2085);
                }
                // The breakdown follows the factors on a shown value of its own.
                std::int64_t shown = static_cast<std::int64_t>(s);
                if (moraleFactor < 1) {
                    if (steps) step(2086, "{0} * {1}", {figure(shown), figure(moraleFactor)},
                                    floatToString(static_cast<float>(shown * moraleFactor)));
                    shown = toInt64(shown * moraleFactor);
                } else {
                    if (steps) label(2087);
                }
                if (speedFactor < 1) {
                    if (steps) label(2088);
                    if (steps)
                        step(2089, "{0} * ({1} / {2})", {figure(shown), figure(car.topSpeed), figure(speedReference)},
                             floatToString(static_cast<float>(shown * speedFactor)));
                    shown = toInt64(shown * speedFactor);
                } else {
                    if (steps) label(2090);
                }
                // The three factors are applied to the score together and rounded once, while the
                // shown value is rounded after each of them, so the breakdown can differ slightly
                // from the score.
                s = static_cast<float>(toInt32(moraleFactor * speedFactor * car.fuelPopularity * s));
                if (steps) step(2091, "{0} * {1}", {figure(shown), figure(car.fuelPopularity)}, score());
                shown = toInt64(shown * car.fuelPopularity);
                s = static_cast<float>(toInt32(s * car.qualityFactor));
                if (car.qualityFactor < 1) {
                    if (steps) step(2092, "{0} * {1}", {figure(shown), figure(car.qualityFactor)}, score());
                    shown = toInt64(shown * car.qualityFactor);
                }
                // A penalty below 1 raises the score: 0.8 becomes about 0.77, and dividing by it
                // adds roughly three tenths. The test for 0 guards the division.
                float p = fasterPow(static_cast<float>(car.agePenalty), 1.2f);
                if (p != 0) {
                    s = static_cast<float>(toInt32(s / p));
                    if (steps) step(2093, "{0} / {1}", {figure(shown), figure(p)}, score());
                }

                // Price factor.
                double threshold = (t.wealthIndex / 5.0 + 3.5) * car.unitCost;
                double priceFactor = 1.0;
                // At a wealth index of 5 and a unit cost of 1000 the threshold is 4500. A price of
                // 5400 gives a factor of 0.4, and from 9000 on it is 0. Just past the threshold
                // the factor already drops from 1 to about a half.
                if (car.sellPrice > threshold && car.unitCost != 0) {
                    priceFactor = std::max(0.0, 1 - car.sellPrice / threshold * 0.5);
                    if (steps) label(2100);
                }
                // The price against what the quality justifies. With quality 5 and a unit cost of
                // 1000, a price of 6000 gives 1.9 and one of 600 gives 1. The allocation divides
                // the units by it.
                const double valueRatio =
                    car.unitCost == 0 ? 1.0 : car.sellPrice / ((car.rQuality / 5.0 * 3 + 3) * car.unitCost) + 0.9;
                if (valueRatio > 1.25 && steps) label(2101);

                double wealthRatio = -0.5;
                if (t.wealthIndex != 0) {
                    // With a wealth index of 5, 2000 per head and an effective price of 2000, this
                    // is (8000 / 2000 - 1.25) / 5 = 0.55, so the score grows by about half. The
                    // product is taken in 64 bits so that it does not overflow.
                    double wealthCapita = static_cast<double>(std::int64_t(t.wealthIndex) * city.capita);
                    wealthRatio = car.effectivePrice == 0 ? 1.0
                                                          : (wealthCapita / 1.25 / car.effectivePrice - 1.25) / t.wealthIndex;
                }
                // Keeps the change between half the score and double. A type without a wealth
                // index stays at -0.5 and loses half.
                wealthRatio = std::clamp(wealthRatio, -0.5, 1.0);
                const std::string before = steps ? score() : std::string();
                s = static_cast<float>(toInt32(s * (1 + wealthRatio)));
                if (steps) step(2094, "{0} + ({0} * {1})", {before, figure(wealthRatio)}, score());
                bool negative = s < 0;
                if (negative) s = 0;
                car.score = static_cast<std::int32_t>(s);

                // Price ratio and band.
                double v = previousV;
                // An offer whose score fell below zero takes over the ratio of the offer scored
                // before it. The sum with 1 can wrap to 0 at the largest ceiling, which the test
                // keeps out of the division.
                if (!negative && t.priceCeiling + 1 != 0) v = static_cast<float>(car.sellPrice / double(t.priceCeiling + 1));
                previousV = v;
                if (t.wealthIndex > 6 && v < 5) v = 5;
                else v *= 0.999;
                if (k.year >= 1946 && t.wealthIndex != 0) v = v + v / t.wealthIndex * 0.5;
                double m15 = std::min(1.5, car.marketing);
                double low = 0.1, high = 0.35;  // a type without a wealth index: the narrowest band
                if (t.wealthIndex != 0) {
                    // At a wealth index of 5, a ratio of 1 and no marketing the band runs from
                    // 0.88 to 1.375.
                    low = v - (3.0 / t.wealthIndex * 0.2 + m15 * 0.1);
                    high = t.wealthIndex / 3.0 * 0.225 + v + m15 * 0.15;
                    // The order of these three limits matters. Lifting low to 0.1 can bring it up
                    // to or past high, and the last one then restores a width of at least 0.25.
                    if (high > low + 3) high = low + 3;
                    if (low < 0.1) low = 0.1;
                    if (high - low < 0.25) high = low + 0.25;
                }

                offer.score = car.score;
                offer.speedFactor = speedFactor;
                offer.priceFactor = priceFactor;
                // A price below a tenth of the unit cost, such as 99 against 1000. The allocation
                // gives such an offer a fixed number of units, so the figures zeroed here are not
                // read as shares.
                if (car.sellPrice < car.unitCost * 0.1) {
                    offer.dumping = 1;
                    offer.marketUnits = offer.staffFactor = offer.band = offer.costDivisor = 0;
                } else {
                    double divisor = fasterPow(static_cast<float>((high + low) / 1.8), 2.7f) * 0.2 + 0.75;
                    // The width from 0.88 to 1.375 gives a band of roughly 0.15. A higher pair of
                    // limits raises the divisor and so leaves a smaller band.
                    offer.band = safeDiv(high - low, divisor) / 3;
                    double m25 = std::min(2.5, car.marketing);
                    double d = static_cast<double>(t.demand);
                    // With a demand of 1000, a wealth index of 5, a dealers' term of 20 and no
                    // marketing, racing image or fuel weight, the first part is 0.5 x 13 x 20 =
                    // 130 and the total 1130. Above a wealth index of 10 the dealers' part turns
                    // negative.
                    offer.marketUnits = (10.0 - t.wealthIndex) * 0.1 * (d * 0.01 + 3) * car.dealersTerm +
                                        (m25 * m25 * d * 0.2 + d) + (car.imageRacing / 100 * d * 0.05 + d * 0.15 * m25) +
                                        k.gasRate * t.wFuel * d * 0.05;
                    // Full staff without sales resources give 200 x 0.0125 x 0.25 + 0.5 = 1.125; a
                    // branch with neither keeps 0.5.
                    offer.staffFactor = (car.salesTerm * 0.0125 + car.staffing * 0.0125) * 0.25 + 0.5;
                    offer.costDivisor = valueRatio;
                }
                // Lowered before the score enters the totals, so the player's rivals in the city
                // gain the share that is lost here.
                if (k.difficulty == 2 && car.companyId == 0) {
                    offer.score = toInt32(offer.score * 0.95);
                    if (steps) step(2099, "{0} * 0.95", {figure(car.score)}, std::to_string(offer.score));
                }
                if (steps) step(2095, "{0}", {figure(toInt64(offer.marketUnits))}, "");
            }
            // The price factor is either 1 or below about a half, so recycled sales count for an
            // offer priced within its threshold and are dropped for one above it.
            offer.recycledSales = offer.priceFactor >= 0.75 ? recycled : 0;
            // One number for city and type. The type index stays below the stride, so two pairs
            // cannot share a key; a city id outside the table gives a key that the totals keep in
            // their map.
            offer.cityTypeKey = static_cast<std::int64_t>(branch.cityId) * static_cast<std::int64_t>(types.size() + 1) +
                                car.typeIndex;
            cityTypeTotals.add(offer.cityTypeKey, double(offer.score));
        };
        // The offers are scored as SQLite's scan hands them over, in the order it reads them.
        // The row's last column, RecycledSales, is asked for first: SQLite then reads each
        // record's header in one go, where the columns in their order took it in pieces.
        db::eachRow(*database_,
                    "SELECT each_row(CarDistro.RecycledSales, CarDistro.Car_ID, CarDistro.SellPrice, CarDistro.Branch_ID, "
                    "CarDistro.Index_ID) FROM CarDistro WHERE Company_ID NOT IN (" + excluded + ")",
                    {}, [&](const db::RowNumbers& row) {
                        // The constant types choose between the two compiled versions; the
                        // arguments are otherwise the same.
                        if (preview)
                            scoreOffer(std::true_type{}, row.int64(1), row.int64(2), row.int64(3), row.integer(4),
                                       row.integer(0));
                        else
                            scoreOffer(std::false_type{}, row.int64(1), row.int64(2), row.int64(3), row.integer(4),
                                       row.integer(0));
                    });
        // Added after the scan, so the offers already in the market draw the same numbers as
        // without it. It competes in the totals like the rest, since the allocation has not begun.
        if (preview && !offered && !playerStrikes) {
            // Through the player's branch in the city; without one the vehicle is not offered there.
            const std::int64_t branch = readInt64(
                "SELECT Branch_ID FROM BranchInfo WHERE Company_ID = 0 AND City_ID = ? ORDER BY Branch_ID LIMIT 1",
                {preview->cityId}, -1);
            // The index -1 marks an offer that has no row in CarDistro, and it has no recycled
            // sales.
            if (branch >= 0) scoreOffer(std::true_type{}, preview->carId, preview->price, branch, -1, 0);
        }

        // Allocation: units of every offer and the used vehicles sold beside them.
        std::vector<std::int32_t> usedTally(types.size(), 0);
        // Tells a type for which the allocation ran but no used vehicle sold, which is reported as
        // 0, from one that is left out of the result.
        std::vector<bool> tallied(types.size(), false);
        double rate = floorRate(k.year);
        out.units.assign(offers.size(), 0);
        bool usedKnown = false;
        std::int32_t usedType = 0, usedPrice = 0;
        double usedWeight = 0;
        // Runs over the same order as the scoring, with one place in units for each offer.
        for (size_t i = 0; i < offers.size(); ++i) {
            const SalesOfferEntry& o = offers[i];
            std::int64_t units = 0;
            if (o.dumping != 0) {
                units = 1000000;
            } else {
                const CityTypeTotals* totals = cityTypeTotals.find(o.cityTypeKey);
                // A city and type whose scores are all 0 sell nothing, and no number is drawn for
                // them.
                if (totals && totals->sum > 0) {
                    double sum = totals->sum, max = totals->max;
                    // A car's offers mostly follow one another at one price: the weight is worked
                    // out once per run of them.
                    if (!usedKnown || usedType != o.typeIndex || usedPrice != o.sellPrice) {
                        usedKnown = true, usedType = o.typeIndex, usedPrice = o.sellPrice;
                        usedWeight = usedWeightNear(usedSupply[o.typeIndex], o.sellPrice);
                    }
                    double used = usedWeight;
                    // Used vehicles can take at most half of the market: with scores adding up to
                    // 900, a weight of 1200 counts as 900 out of 1800.
                    if (used > sum) used = sum;
                    double total = used + sum;
                    double r = rng.nextRealBelow(0.2);
                    // A score of 300 in a total of 1200 takes a quarter of the market units. With
                    // 1130 units, a staff factor of 1.125 and a draw of 0.1 that is about 318,
                    // which a band of 0.15 cuts to some 47.
                    double w = total == 0 ? (r + 0.9) * o.marketUnits * o.staffFactor
                                          : (r + 0.9) * (o.score / total * o.marketUnits) * o.staffFactor;
                    std::int64_t base = toInt64(w + 0.5);
                    std::int64_t x = toInt64(static_cast<float>(base * o.band));
                    std::int64_t d = toInt64(rate * o.marketUnits + x);
                    // A tiny result would round the leaders of a small market down to nothing. An
                    // offer near the best score gets a few units more: 950 against a best of 1000
                    // is a ratio of 0.95 and adds 2.
                    if (d < 3 && o.marketUnits > 50 && o.band > 0.01 && o.score > 0.6 * max) {
                        double q = o.score / max;
                        d += q > 0.98 ? 3 : q > 0.8 ? 2 : 1;
                    }
                    // A penalty of 12 divides the units by 3; one of 10 or less changes nothing
                    // here, as the score has already paid for it.
                    if (o.agePenalty > 10) d = toInt64(d / (o.agePenalty / 6.0 + 1));
                    std::int64_t d2 = o.costDivisor == 0 ? 0 : toInt64(static_cast<float>(d / o.costDivisor));
                    // The draw is made only when the offer holds more than a tenth of the scores.
                    // Swapping the two tests would draw for each offer and shift the rest of the
                    // sequence.
                    if (o.score / sum > 0.1 && rng.nextIntUpTo(2) == 0) d2 += 1;
                    units = toInt64(static_cast<float>(d2 * o.speedFactor));
                    units = toInt64(static_cast<float>(units * o.priceFactor));
                    // Used sales follow the used vehicles' share: 1130 market units and a quarter
                    // of the total give (2825 + 10) x 0.25, about 709.
                    std::int32_t s = total == 0 ? 0 : toInt32((o.marketUnits * 2.5 + 10) * used / total);
                    // After 1920 a market of more than 25 units that would sell no used vehicle
                    // gets a part of the offer's own units instead.
                    if (o.marketUnits > 25 && s == 0 && k.year > 1920)
                        s = toInt32((rng.nextRealExclusive(0.35) + 0.1) * units);
                    // Added up over the cities, because the used vehicles sold are reported by
                    // type alone.
                    usedTally[o.typeIndex] += s;
                    tallied[o.typeIndex] = true;
                }
            }
            // Applies to dumped offers as well: at 1.5 a rival's 1,000,000 become 1,500,000.
            if (o.companyId > 0 && k.rivalMultiplier > 0) units = toInt64(units * k.rivalMultiplier);
            // Market units can be negative for a type of high wealth index, and a sale cannot.
            if (units < 0) units = 0;
            if (o.companyId == 0 && playerBoycott) {
                units = toInt64((rng.nextRealExclusive(0.1) + 0.75) * units);
                // Without a preview the traced place stays -1, which no offer has, so the null
                // pointer is not followed.
                if (static_cast<std::int64_t>(i) == tracedOffer) preview->steps.push_back(ScoreStep{2096, "", {}, ""});
            }
            // Recycled sales come on top at the end, untouched by the rivals' multiplier and by
            // the boycott.
            out.units[i] = units + o.recycledSales;
        }
        // In the order of the type names.
        for (size_t i = 0; i < types.size(); ++i)
            if (tallied[i]) out.usedSold.emplace(typeNames[i], usedTally[i]);
        out.typeNames = typeNames;
        // Moved last, since the loops above still read the offers.
        out.offers = std::move(offers);
    }
}
