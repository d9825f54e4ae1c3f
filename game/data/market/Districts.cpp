// Shipping ranges and districts of branches and their offers, and the player's own named
// districts. City lists are parsed into ids (a list from a save or a screen is outside
// input) and stored in their normal form; a list that does not parse is refused.
#include <map>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/world/CityLists.h"

namespace {

// The list in its stored form, or nothing (logged) when it is not a list of city ids.
std::optional<std::string> normalList(const std::string& text, const char* where) {
    // The parser yields no value for text it cannot read as ids, and callers test this result
    // before their first query, so a refused list leaves the tables as they were.
    auto ids = parseCityList(text);
    if (!ids) {
        logMessage(std::string(where) + ": refused a city list that is not city ids: " + text);
        return std::nullopt;
    }
    return joinCityList(*ids);
}

}  // namespace

// A result of 0 can mean a range of 0, a branch without a row or a failed query, since distance is
// set only from a row that was read.
int GameData::getBranchShippingDistance(std::int64_t branchId) {
    int distance = 0;
    guarded("getBranchShippingDistance", [&] {
        for (db::Query q = query("SELECT MaxDistance FROM BranchInfo WHERE Branch_ID = ?", {branchId}); q.next();)
            distance = static_cast<int>(q.int64(0));
    });
    return distance;
}

bool GameData::setBranchShippingDistance(std::int64_t branchId, int distance) {
    // The branch keeps its new range when its offers cannot follow.
    return guarded("setBranchShippingDistance", [&] {
        run("UPDATE BranchInfo SET MaxDistance = ? WHERE Branch_ID = ?", {distance, branchId});
        // Offers with LockDistance 0 take the branch's range and lose their district: lock, name
        // and city list are cleared together, so none keeps the cities of an old district. Offers
        // with LockDistance set keep their own range and district.
        run("UPDATE CarDistro SET MaxDistance = ?, DistrictLock = 0, DistrictName = '', DistrictCityList = '' "
            "WHERE Branch_ID = ? AND LockDistance = 0",
            {distance, branchId});
    });
}

// Puts one district on the branch's offers, whatever their LockDistance, and leaves MaxDistance
// alone. The district held in BranchInfo is not changed here; setBranchInheritShipping writes that
// one.
bool GameData::setBranchShippingDistricts(std::int64_t branchId, int districtLock, const std::string& districtName,
                                          const std::string& districtCityList) {
    auto cities = normalList(districtCityList, "setBranchShippingDistricts");
    if (!cities) return false;
    return guarded("setBranchShippingDistricts", [&] {
        run("UPDATE CarDistro SET DistrictLock = ?, DistrictName = ?, DistrictCityList = ? WHERE Branch_ID = ?",
            {districtLock, districtName, *cities, branchId});
    });
}

// Reaches the player's offer of one car in one city. An UPDATE that matches no row is no error in
// SQL, so success does not prove that such an offer exists.
bool GameData::setDistrictShipping(int carId, int cityId, int districtLock, std::string districtName,
                                   std::string districtCityList) {
    auto cities = normalList(districtCityList, "setDistrictShipping");
    if (!cities) return false;
    return guarded("setDistrictShipping", [&] {
        run("UPDATE CarDistro SET DistrictLock = ?, DistrictName = ?, DistrictCityList = ? WHERE Company_ID = 0 AND "
            "Car_ID = ? AND City_ID = ?",
            {districtLock, districtName, *cities, carId, cityId});
    });
}

// The fallback of 0 makes a branch without a row count as not inheriting.
bool GameData::getBranchInheritShipping(std::int64_t branchId) {
    bool inherit = false;
    guarded("\nException Occured getBranchInheritShipping \n", [&] {
        inherit = readInt64("SELECT InheritShipping FROM BranchInfo WHERE Branch_ID = ?", {branchId}, 0) != 0;
    });
    return inherit;
}

// One branch with 0 settles the answer for the whole selection as false. An empty selection, or
// one whose ids have no rows, gives true and leaves districtName as the caller passed it.
bool GameData::getBranchInheritShippingDistrict(std::vector<int> branchIds, std::string& districtName) {
    bool inherit = true;
    guarded("\nException Occured getBranchInheritShippingDistrict \n", [&] {
        // The name is the first inheriting branch's in the table's order, whatever the selection's.
        std::map<int, std::string> inheriting;
        for (int id : branchIds)
            for (db::Query q = query("SELECT InheritShipping, DistrictName FROM BranchInfo WHERE Branch_ID = ?", {id});
                 q.next();) {
                // Leaving the lambda here skips the write to districtName below, so the caller's
                // name survives a false answer.
                if (q.int64(0) == 0) {
                    inherit = false;
                    return;
                }
                // The value 1 alone offers a name; another non-zero value still counts as
                // inheriting.
                if (q.int64(0) == 1) inheriting.emplace(id, q.text(1));
            }
        // The map is ordered by branch id, so begin() is the lowest: for a selection of 7 and 3,
        // both inheriting, the name comes from branch 3.
        if (!inheriting.empty()) districtName = inheriting.begin()->second;
    });
    return inherit;
}

bool GameData::setBranchInheritShipping(std::int64_t branchId, int inherit, const std::string& districtName,
                                        const std::string& districtCityList) {
    auto cities = normalList(districtCityList, "setBranchInheritShipping");
    if (!cities) return false;
    return guarded("\nException Occured setBranchInheritShipping \n", [&] {
        // Name and list are kept or blanked as a pair. Inherit 1 with a list that holds no cities
        // stores an empty name too, and inherit 0 drops a given district.
        bool keepDistrict = inherit != 0 && !cities->empty();
        run("UPDATE BranchInfo SET InheritShipping = ?, DistrictName = ?, DistrictCityList = ? WHERE Branch_ID = ?",
            {inherit, keepDistrict ? districtName : std::string(), keepDistrict ? *cities : std::string(), branchId});
    });
}

// The returns inside the lambda leave just the lambda, so saved stays false for a taken name or a
// failed query and turns true once the INSERT has run.
bool GameData::saveCustomDistrict(const std::string& name, const std::string& cityList) {
    auto cities = normalList(cityList, "saveCustomDistrict");
    if (!cities) return false;
    bool saved = false;
    guarded("saveCustomDistrict", [&] {
        // The name has to be unique because the edit, delete and lookup methods below find a
        // district by name, not by IndexID.
        if (readInt64("SELECT COUNT(*) FROM CustomDistricts WHERE Name = ? AND CompID = 0", {name}, 0) > 0) return;
        if (readInt64("SELECT COUNT(*) FROM CitiesInfo WHERE City_COUNTRY = ?", {name}, 0) > 0) return;
        if (name == word(110)) return;
        // The map's region names are premade districts too.
        if (const MapInfo* map = services_ ? services_->selectedMap() : nullptr)
            for (size_t r = 0; r < 6 && r < map->RegionNames.size(); ++r)
                if (name == map->RegionNames[r]) return;
        // The highest id is taken over the rows of every company, not just the player's, so the
        // new one collides with none: after 12 comes 13.
        std::int64_t next = readInt64("SELECT MAX(IndexID) FROM CustomDistricts", {}, 0) + 1;
        run("INSERT INTO CustomDistricts (IndexID, CompID, Name, Status, Cities) VALUES (?, 0, ?, 1, ?)",
            {next, name, *cities});
        saved = true;
    });
    return saved;
}

// Offers that use the district are not touched: CarDistro holds its own copy of the name and the
// city list.
bool GameData::deleteCustomDistrict(const std::string& name) {
    return guarded("deleteCustomDistrict",
                   [&] { run("DELETE FROM CustomDistricts WHERE Name = ? AND CompID = 0", {name}); });
}

// An empty result stands for an unknown name, a refused list or a failed query. An unknown name
// returns without a log entry; a refused list leaves one.
std::vector<std::string> GameData::getCustomDistrictCities(const std::string& name) {
    std::vector<std::string> out;
    guarded("getCustomDistrictCities", [&] {
        std::string stored;
        bool found = false;
        for (db::Query q = query("SELECT Cities FROM CustomDistricts WHERE Name = ? AND CompID = 0", {name}); q.next();)
            stored = q.text(0), found = true;
        if (!found) return;
        auto ids = parseCityList(stored);
        if (!ids) {
            logMessage("getCustomDistrictCities: refused a stored city list that is not city ids: " + stored);
            return;
        }
        for (int id : *ids) out.push_back(std::to_string(id));
    });
    return out;
}

std::vector<std::pair<std::string, std::string>> GameData::getCustomDistrict() {
    std::vector<std::pair<std::string, std::string>> out;
    // Added before the query, so callers get this entry with its empty city list even when the
    // table is empty or the read fails.
    out.emplace_back(word(585), "");
    guarded("getCustomDistrict", [&] {
        for (db::Query q = query("SELECT Name, Cities FROM CustomDistricts WHERE CompID = 0 ORDER BY Name"); q.next();) {
            // One bad list costs just its own district; the others still follow in name order.
            auto ids = parseCityList(q.text(1));
            if (!ids) {
                logMessage("getCustomDistrict: left out district " + q.text(0) + ": its city list is not city ids");
                continue;
            }
            out.emplace_back(q.text(0), joinCityList(*ids));
        }
    });
    return out;
}

bool GameData::editCustomDistrict(const std::string& name, const std::string& cityList) {
    auto cities = normalList(cityList, "editCustomDistrict");
    if (!cities) return false;
    // The district keeps its new cities when the offers cannot follow.
    return guarded("editCustomDistrict", [&] {
        run("UPDATE CustomDistricts SET Cities = ? WHERE Name = ? AND CompID = 0", {*cities, name});
        // Offers are tied to a district by name, so the new cities are copied to each player offer
        // that carries it; otherwise they would keep the old list. Rivals' offers under the same
        // name stay as they are.
        run("UPDATE CarDistro SET DistrictCityList = ? WHERE Company_ID = 0 AND DistrictName = ?", {*cities, name});
    });
}
