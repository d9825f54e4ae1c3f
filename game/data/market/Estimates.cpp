// Read-only estimates for one of the player's vehicles that the Mega Manager and the
// branch windows show: production cost per unit, full cost per unit with the share of
// overheads, a city's blurred demand and sales, and the stock within reach of a city.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>
#include <map>
#include <sstream>

#include "data/core/GameData.h"
#include "data/world/GreatCircle.h"
#include "base/TextConversion.h"

namespace {

// The production report's key of the current month.
std::string monthKey(GameData& gd) { return intToString(gd.getCurrentYear(true) * 12 + gd.getCurrentTurn(true) - 1); }

// The month's production cost of a car: total cost, units produced, average unit cost.
struct MonthProduction {
    // The cost estimates treat 0 here as "nothing found" and fall back on the car's listed unit
    // cost.
    std::int64_t cost = 0, units = 0, averageUnitCost = 0;
};

MonthProduction readMonthProduction(GameData& gd, int carId) {
    MonthProduction p;
    auto& st = gd.statement();
    // An aggregate without GROUP BY gives one row even when nothing matches, with totals of 0 and
    // a NULL average. In SQLite a division by 0 is NULL and AVG skips NULL, so rows that produced
    // nothing do not weigh on the average. Turn is a running month number: year 1950, turn 3 gives
    // 1950 * 12 + 3 - 1 = 23402.
    st.Prepare("SELECT TOTAL(Cost_Labor + (Produced * UnitCost) + Cost_FactoryLines), TOTAL(Produced),  "
               "AVG((UnitCost * Produced) / Produced)  FROM HistoricalReportPlayerProduction WHERE CarID = " +
               intToString(carId) + " AND Turn = " + monthKey(gd) + " ; ");
    if (st.FetchRow()) {
        p.cost = static_cast<std::int64_t>(st.GetColumnDouble(0));
        p.units = static_cast<std::int64_t>(st.GetColumnDouble(1));
        p.averageUnitCost = static_cast<std::int64_t>(st.GetColumnDouble(2));
    }
    st.FreeQuery();
    return p;
}

// Zero units give the total undivided instead of a division by zero: 1000 over 3 units is 333,
// over 0 units it is 1000.
std::int64_t perUnit(std::int64_t total, std::int64_t units) { return units == 0 ? total : total / units; }

// A branch city's district-locked offers of a car: each piece of an offer's district list that
// names the city adds the offer's sales and unmet demand. True when one did.
template <class Names>
bool districtLockedOffers(GameData& gd, std::int64_t carId, int branchCity, Names names, std::int64_t& total,
                          std::int64_t& sold) {
    bool counted = false;
    for (db::Query q = gd.query("SELECT Sold_This_Month, Possible_Sales, DistrictCityList FROM CarDistro WHERE "
                                "Car_ID = ? AND City_ID = ? AND DistrictLock = 1",
                                {carId, branchCity});
         q.next();) {
        // An empty list yields no piece at all, so such an offer adds nothing.
        std::stringstream pieces(q.text(2));
        for (std::string piece; std::getline(pieces, piece, ',');)
            if (names(piece)) {
                // total takes sales and unmet demand, sold the sales alone, so callers get the
                // unmet part as total - sold. An offer with 8 sold and 5 possible adds 13 and 8.
                total += q.int64(0) + q.int64(1);
                sold += q.int64(0);
                counted = true;
            }
    }
    return counted;
}

// The walk of both demand estimates: the sales, and the sales plus unmet demand, of the
// player's offers of a car that the factories can supply.
void offersInReachOfFactories(GameData& gd, bool districtMode, const std::string& cityId, std::int64_t carId,
                              const District& factories, std::int64_t& total, std::int64_t& sold) {
    // Branch cities still to be counted, as id text. A city leaves the list once its offers are
    // in, which keeps it from being added again through a district or another factory.
    std::list<std::string> branches;
    gd.fillListOfBranches(0, branches, true);
    if (!districtMode) {
        // This mode works from the one city in cityId and does not read factories; district mode
        // does the reverse.
        const int factoryCity = std::atoi(cityId.c_str());
        // An offer counts when its range reaches the factory city; its branch is then done.
        std::map<int, int> distance;
        for (const auto& [km, c] : gd.distanceMap(factoryCity))
            if (!distance.count(c)) distance[c] = km;
        for (db::Query q = gd.query("SELECT City_ID, MaxDistance, Sold_This_Month, Possible_Sales FROM CarDistro "
                                    "WHERE Car_ID = ? AND DistrictLock = 0",
                                    {carId});
             q.next();) {
            const auto at = distance.find(q.integer(0));
            // The limit itself is in reach: at 300 km a range of 300 passes and 299 does not. A
            // city without a known distance is skipped.
            if (at == distance.end() || q.int64(1) < at->second) continue;
            total += q.int64(2) + q.int64(3);
            sold += q.int64(2);
            // The loop walks offers, not branches, so the removal does not stop further offers of
            // the same city; it keeps the city out of the district pass below.
            branches.remove(intToString(q.integer(0)));
        }
        // The other branches count their district-locked offers whose district holds the city.
        for (const std::string& b : branches)
            districtLockedOffers(gd, carId, std::atoi(b.c_str()),
                                 [&](const std::string& piece) { return piece == cityId; }, total, sold);
        return;
    }
    auto waiting = [&](int city) {
        return std::find(branches.begin(), branches.end(), intToString(city)) != branches.end();
    };
    for (const auto& [factory, factoryCity] : factories) {
        // Offers whose range reaches this factory's city, nearest branch cities first.
        for (const auto& [km, city] : gd.distanceMap(factoryCity)) {
            // A branch already counted for an earlier factory is passed over, so one that two
            // factories can supply adds its figures once.
            if (!waiting(city)) continue;
            for (db::Query q = gd.query("SELECT Sold_This_Month, Possible_Sales FROM CarDistro WHERE Car_ID = ? AND "
                                        "City_ID = ? AND MaxDistance >= ? AND DistrictLock = 0",
                                        {carId, city, km});
                 q.next();) {
                total += q.int64(0) + q.int64(1);
                sold += q.int64(0);
                branches.remove(intToString(city));
            }
        }
        // District-locked offers whose district holds this factory's city.
        std::vector<std::string> counted;
        // Counted branches are noted and removed after the loop, since erasing the current element
        // of a std::list would invalidate the range-for's iterator.
        for (const std::string& b : branches)
            if (districtLockedOffers(gd, carId, std::atoi(b.c_str()),
                                     [&](const std::string& piece) {
                                         // atoi turns an empty piece into 0, which would match a
                                         // factory city with id 0, so empty pieces are ruled out
                                         // first.
                                         return !piece.empty() && std::atoi(piece.c_str()) == factoryCity;
                                     },
                                     total, sold))
                counted.push_back(b);
        for (const std::string& b : counted) branches.remove(b);
    }
}

}  // namespace

// Production cost alone, without overheads: 12,000 spent on 40 units gives 300.
std::int32_t GameData::estimatedOnlyUnit(int carId) {
    std::int64_t result = 0;
    guarded("estimatedOnlyUnit..", [&] {
        MonthProduction p = readMonthProduction(*this, carId);
        result = perUnit(p.cost, p.units);
    });
    return static_cast<std::int32_t>(result);
}

// Adds the car's own cost per unit to an even share of the company's overheads over the month's
// units of all its cars. With 50,000 spent on 100 units, overheads of 30,000 and 200 units of
// other cars, that is 500 + 30,000 / 300 = 600.
std::int32_t GameData::estimatedTotalCostOfSpecificUnit(int carId) {
    std::int64_t result = 0;
    guarded("estimatedTotalCostOfSpecificUnit..", [&] {
        auto& st = *statement_;
        std::int64_t cost = 0, units = 0, unitPrice = 0;
        bool rebadged = false;
        // A row comes back just for a car marked as bought from another company. It is costed by
        // the units moved this month at the listed unit cost, and its production history is then
        // not read.
        st.Prepare("SELECT RebadgeMovedThisMonth, unitcost FROM CarInfo WHERE Car_ID=" + intToString(carId) +
                   " AND RebadgeBuyFromCompID > -1; ");
        if (st.FetchRow()) {
            rebadged = true;
            units = st.GetColumnInt64(0);
            unitPrice = st.GetColumnInt64(1);
            cost = units * unitPrice;
        }
        st.FreeQuery();
        std::int64_t overheads = readInt64(
            "SELECT COST_LOBBYING + COST_MANAGEMENT + COST_CONSTRUCTION + COST_TURN_RND + COST_TURN_ADMIN + "
            "COST_TURN_MARKETING + COST_TURN_EMPLOYEE + COST_TURN_RACING + MonthlyWarrantyExpenses + COST_STORAGE "
            "FROM CompanyList WHERE ID = 0", 0);
        // This car is left out because its units are added separately below, which lets a rebadged
        // car count by its moved units.
        std::int64_t otherUnits = static_cast<std::int64_t>(
            readReal("SELECT TOTAL(Produced) FROM HistoricalReportPlayerProduction WHERE CarID != " +
                     intToString(carId) + " AND Turn = " + monthKey(*this) + " ; "));
        if (!rebadged) {
            MonthProduction p = readMonthProduction(*this, carId);
            cost += p.cost;
            units += p.units;
            unitPrice = p.averageUnitCost;
        }
        // The order of the fallbacks matters: first a unit price, then a cost made from it. A car
        // with no units and a listed cost of 900 gets cost 900, which perUnit leaves undivided, so
        // the estimate still shows the price of one unit.
        if (unitPrice == 0) unitPrice = readInt64("SELECT unitcost FROM CarInfo WHERE Car_ID = " + intToString(carId), 0);
        if (cost == 0) cost = unitPrice;
        result = perUnit(cost, units) + perUnit(overheads, otherUnits + units);
    });
    return static_cast<std::int32_t>(result);
}

// soldOut carries the exact sales, while the returned unmet demand is blurred. Both are 0 when the
// city has no offer of the car; if several rows match, the last one read holds.
std::int32_t GameData::getEstimatedLostSalesAndNormalSales(int carId, int cityId, int& soldOut) {
    std::int64_t possible = 0;
    soldOut = 0;
    guarded("Exception Occured getEstimatedLostSalesAndNormalSales.\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Possible_Sales, Sold_This_Month FROM CarDistro WHERE City_ID = " + intToString(cityId) +
                   " AND Car_ID =" + intToString(carId) + " ; ");
        while (st.FetchRow()) {
            possible = st.GetColumnInt64(0);
            soldOut = st.GetColumnInt(1);
        }
        st.FreeQuery();
    });
    // The product is cut to whole units: 41 possible sales with a factor of 1.25 make 51.25,
    // returned as 51.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(possible * static_cast<double>(adminAccuracyFactor)));
}

std::int32_t GameData::estimateProductionAndReserveInRange(int carId, std::string cityId, int maxDistance) {
    std::int64_t inReach = 0;
    guarded("Exception Occured estimateProductionAndReserveInRange.\n", [&] {
        auto& st = *statement_;
        // Takes a city in two forms: "?" with the id bound as text, or the id written into the
        // query and an empty city, where nothing is bound. A city that is not found gets the
        // position 0, 0.
        auto coordinates = [&](const std::string& where, const std::string& city, double& lat, double& lon) {
            st.Prepare("SELECT Cords_LAT, Cords_LONG FROM CitiesInfo WHERE City_ID = " + where);
            if (!city.empty()) st.BindString(1, city);
            lat = lon = 0;
            if (st.FetchRow()) {
                lat = st.GetColumnDouble(0);
                lon = st.GetColumnDouble(1);
            }
            st.FreeQuery();
        };
        double targetLat, targetLon;
        coordinates("?", cityId, targetLat, targetLon);

        struct Place {
            int city;
            std::int64_t amount;
        };
        // Places are gathered before their distances are worked out because the coordinates lambda
        // prepares the same statement, which would cut off a fetch still under way.
        std::vector<Place> places;
        // A factory counts its reserve plus this month's build; a storage row below counts its
        // amount alone.
        st.Prepare("SELECT Index_ID,Reserve,City_ID,CurrentMonth_Build FROM CarManufactor WHERE Car_ID = " +
                   intToString(carId));
        while (st.FetchRow()) places.push_back({st.GetColumnInt(2), st.GetColumnInt64(1) + st.GetColumnInt64(3)});
        st.FreeQuery();
        st.Prepare("SELECT indexID,Amount,CityID FROM ReserveStorage WHERE CarID = " + intToString(carId) +
                   " AND Amount > 0 ;");
        while (st.FetchRow()) places.push_back({st.GetColumnInt(2), st.GetColumnInt64(1)});
        st.FreeQuery();

        for (const Place& p : places) {
            double lat, lon;
            coordinates(intToString(p.city), "", lat, lon);
            double km = greatCircleDistance(targetLat, targetLon, lat, lon);
            // Converting NaN or infinity to int is undefined in C++, so such a result counts as
            // distance 0. Fractions are dropped: 250.9 becomes 250 and passes a limit of 250.
            int distance = std::isfinite(km) ? static_cast<int>(km) : 0;
            if (maxDistance >= distance) inReach += p.amount;
        }
    });
    return static_cast<std::int32_t>(inReach);
}

std::int64_t GameData::getShippingRangeEstimationForFactories(bool districtMode, std::string cityId,
                                                              std::int64_t carId, const District& factories) {
    std::int64_t sold = 0, total = 0;
    guarded("getShippingRangeEstimationForFactories",
            [&] { offersInReachOfFactories(*this, districtMode, cityId, carId, factories, total, sold); });
    // Sales stay exact and just the unmet part is blurred: total 130, sold 80 and a factor of 0.5
    // give 25 + 80 = 105.
    return static_cast<std::int64_t>(static_cast<float>(total - sold) * adminAccuracyFactor +
                                     static_cast<float>(sold));
}

std::int64_t GameData::getShippingRangeEstimationLostSalesForFactories(bool districtMode, std::string cityId,
                                                                       std::int64_t carId,
                                                                       const District& factories) {
    std::int64_t sold = 0, total = 0;
    guarded("getShippingRangeEstimationLostSalesForFactories",
            [&] { offersInReachOfFactories(*this, districtMode, cityId, carId, factories, total, sold); });
    // The same walk without the sales: total 130, sold 80 and a factor of 0.5 give 25.
    return static_cast<std::int64_t>(static_cast<float>(total - sold) * adminAccuracyFactor);
}
