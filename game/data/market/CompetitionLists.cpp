// Who sells in a city or a district, and how every vehicle of a type sells there, with one
// line for the used vehicles of the type: the world map's and Mega Manager's competition views.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/world/CityLists.h"

namespace {

// City id texts of a caller, as ids; texts that are not one id are left out.
std::vector<int> cityIdsOf(const std::vector<std::string>& texts) {
    std::vector<int> ids;
    for (const std::string& t : texts) {
        auto parsed = parseCityList(t);
        // A text holding several ids, such as "4,7", is dropped whole rather than split.
        if (parsed && parsed->size() == 1) ids.push_back(parsed->front());
    }
    return ids;
}

// Binds the type first and the city second, and ends in a blank so that callers can append their
// ORDER BY. offerEntry reads these columns by position, so the two must change together.
const char* const kOfferColumns = "SELECT Car_ID, Car_Name, Car_Trim, SellPrice, CarType, sold_location_lastmonth, "
                                  "Possible_Sales, Sold_This_Month FROM CarDistro WHERE CarType = ? AND City_ID = ? ";

// Leaves position and mergedRows to the caller, since they depend on the list the entry joins.
BranchCarStruct offerEntry(db::Query& q) {
    BranchCarStruct e;
    e.carId = static_cast<std::int32_t>(q.int64(0));
    e.name = q.text(1);
    e.trim = q.text(2);
    e.sellPrice = static_cast<std::int32_t>(q.int64(3));
    e.carType = q.text(4);
    e.soldLastMonth = static_cast<std::int32_t>(q.int64(5));
    e.possibleSales = static_cast<std::int32_t>(q.int64(6));
    e.soldThisMonth = static_cast<std::int32_t>(q.int64(7));
    return e;
}

// Used sales are stored under city and type joined in the CarType column: city 12 and type Sedan
// give "12-Sedan".
std::string usedKey(int city, const std::string& type) { return std::to_string(city) + "-" + type; }

}  // namespace

// Gathers each company once, in the order of the cities and then of their branches, before looking
// up the names. That order decides which of two companies with the same name stays in the map.
void GameData::addCompaniesInCities(const std::vector<int>& cities, std::map<std::string, int>& companies) {
    std::vector<int> ids;
    for (int city : cities)
        for (db::Query q = query("SELECT Company_ID FROM BranchInfo WHERE City_ID = ? ORDER BY Branch_ID", {city});
             q.next();) {
            const int id = static_cast<int>(q.int64(0));
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        }
    for (int id : ids)
        for (db::Query q = query("SELECT COMPANY_NAME FROM CompanyList WHERE ID = ?", {id}); q.next();)
            companies.emplace(q.text(0), id);  // the first company of a name keeps it
}

std::map<std::string, int> GameData::getCompaniesInCity(std::string city) {
    std::map<std::string, int> companies;
    guarded("Get Companies IN City..", [&] { addCompaniesInCities(cityIdsOf({city}), companies); });
    return companies;
}

std::map<std::string, int> GameData::getCompaniesInDistrict(std::vector<std::string> cities) {
    std::map<std::string, int> companies;
    guarded("Get Companies IN District..", [&] { addCompaniesInCities(cityIdsOf(cities), companies); });
    return companies;
}

// Runs before the line for used vehicles is added, as that line has no car to look up. An offer
// without a CarInfo row keeps its fields as they are.
void GameData::addCarDetails(std::vector<BranchCarStruct>& list) {
    for (BranchCarStruct& e : list)
        for (db::Query q = query("SELECT SubName, YearBuilt, CarTypeRating, VehicleImg, BaseName, Rating_Overall FROM "
                                 "CarInfo WHERE Car_ID = ?",
                                 {e.carId});
             q.next();) {
            e.subName = q.text(0);
            e.yearBuilt = static_cast<std::int32_t>(q.int64(1));
            e.carTypeRating = static_cast<std::int32_t>(q.int64(2));
            e.vehicleImage = static_cast<std::int32_t>(q.int64(3));
            e.baseName = q.text(4);
            e.overallRating = static_cast<std::int32_t>(q.int64(5));
        }
}

// The id -1 marks the line as no single design. The same units fill both months, and no price is
// set.
BranchCarStruct GameData::usedVehicleEntry(const std::string& type, std::int64_t units, std::int32_t position) {
    BranchCarStruct e;
    e.position = position;
    e.carId = -1;
    e.name = formatText(word(4997), type);
    e.carType = type;
    e.soldLastMonth = units;
    e.soldThisMonth = units;
    return e;
}

// Adds to the caller's list, which stays untouched if the city text is not one id. Positions count
// from 1 in order of this month's sales, and the used line takes the next one, but only if the
// city has a row for the type.
void GameData::getCarByTypeInCity(std::vector<BranchCarStruct>& list, std::string type, std::string cityText) {
    const std::vector<int> ids = cityIdsOf({cityText});
    if (ids.empty()) return;
    const int city = ids.front();
    guarded("building an getCarByTypeInCity", [&] {
        std::int32_t position = 0;
        for (db::Query q = query(std::string(kOfferColumns) + "ORDER BY Sold_This_Month DESC, Car_Name", {type, city});
             q.next();) {
            list.push_back(offerEntry(q));
            list.back().position = ++position;
        }
        addCarDetails(list);
        for (db::Query q = query("SELECT Units FROM UsedVehicleSoldThisMonth WHERE CarType = ? LIMIT 1",
                                 {usedKey(city, type)});
             q.next();)
            list.push_back(usedVehicleEntry(type, static_cast<std::int32_t>(q.int64(0)), position + 1));
    });
}

// Merges the cities' offers into one entry per car, summing prices and sales as it goes; the
// prices become averages only after the last city.
void GameData::getCarByTypeInDistrict(std::vector<BranchCarStruct>& list, std::string type,
                                      std::vector<std::string> cityTexts) {
    const std::vector<int> cities = cityIdsOf(cityTexts);
    guarded("building an getCarByTypeInDistrict", [&] {
        std::int64_t used = 0;
        std::int32_t next = 1;
        for (int city : cities) {
            for (db::Query q = query(std::string(kOfferColumns) + "ORDER BY Car_Name, SellPrice", {type, city}); q.next();) {
                BranchCarStruct row = offerEntry(q);
                auto same = std::find_if(list.begin(), list.end(), [&](const BranchCarStruct& e) { return e.carId == row.carId; });
                if (same != list.end()) {
                    same->sellPrice += row.sellPrice;
                    same->soldLastMonth += row.soldLastMonth;
                    same->possibleSales += row.possibleSales;
                    same->soldThisMonth += row.soldThisMonth;
                    ++same->mergedRows;
                } else {
                    row.mergedRows = 1;
                    // Positions follow the order in which cars are first met and are not
                    // renumbered by the sort below, so they don't rank sales here.
                    row.position = next++;
                    list.push_back(row);
                }
            }
            // TOTAL gives 0 where a city has no row, so such a city adds nothing.
            used += readInt64("SELECT CAST(TOTAL(Units) AS INTEGER) FROM UsedVehicleSoldThisMonth WHERE CarType = ?",
                              {usedKey(city, type)}, 0);
        }
        // Offers of 900, 1000 and 1100 have summed to 3000 over 3 merged rows by now and become
        // 1000 in the loop below.
        addCarDetails(list);
        // A car offered in several cities shows its average price.
        for (BranchCarStruct& e : list)
            if (e.mergedRows != 0) e.sellPrice /= e.mergedRows;
        // Best sellers first, with ties left in the order met. The unsigned comparison puts a
        // negative count ahead of all others, as -1 turns into the largest value.
        std::stable_sort(list.begin(), list.end(), [](const BranchCarStruct& a, const BranchCarStruct& b) {
            return static_cast<std::uint64_t>(a.soldThisMonth) > static_cast<std::uint64_t>(b.soldThisMonth);
        });
        // Added after the sort so that it stays last whatever its units, and, unlike in the city's
        // list, even when they are 0.
        list.push_back(usedVehicleEntry(type, used, next));
    });
}
