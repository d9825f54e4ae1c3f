// The player's branch offers: set, change or withdraw the offer of a vehicle at a
// branch, inheriting the branch's shipping settings when it asks for that.
#include <cstdlib>

#include "data/core/GameData.h"
#include "base/TextConversion.h"

// Writes one offer of the player: a price below 1 withdraws the car, a car already at the branch
// is updated, and another is inserted. The existing row is looked up by branchId but updated by
// cityId, so both have to name the same branch. Errors stay inside, which is why
// offerCarAtBranches and setBranchOffers call offerStands afterwards.
void GameData::insertNewCarToBranch(std::string cityId, BranchCarStruct offer, std::int64_t branchId, int maxDistance,
                                    int lockDistance) {
    if (offer.sellPrice < 1) {
        removeCarFromBranch(cityId, offer.carId);
        return;
    }
    guarded("setting insertNewCarToBranch", [&] {
        auto& st = *statement_;
        bool inherits = getBranchInheritShipping(branchId);
        std::string districtName, districtCities;
        // For an inheriting branch the stored distance replaces the maxDistance argument. If no
        // branch row is found, the argument stays in force.
        if (inherits) {
            st.Prepare("SELECT MaxDistance, DistrictName, DistrictCityList FROM BranchInfo WHERE Branch_ID = " +
                       longLongToString(branchId));
            if (st.FetchRow()) {
                maxDistance = st.GetColumnInt(0);
                districtName = st.GetColumnString(1);
                districtCities = st.GetColumnString(2);
            }
            // The statement object is shared by the class, so the query is released before further
            // database calls.
            st.FreeQuery();
        }
        if (isCarInBranch(static_cast<std::uint64_t>(branchId), static_cast<std::uint64_t>(offer.carId))) {
            // A lockDistance of -1 leaves the stored value alone, while another value, 0 included,
            // overwrites it. Sales figures and the district are not touched on this path.
            execBound("UPDATE CarDistro SET MaxDistance = " + intToString(maxDistance) +
                          (lockDistance != -1 ? ", LockDistance = " + intToString(lockDistance) : std::string()) +
                          ", SellPrice = " + longLongToString(offer.sellPrice) +
                          " WHERE Company_ID = 0 AND City_ID = ? AND Car_ID = " + intToString(offer.carId),
                      {cityId});
            return;
        }
        std::int64_t next = readInt64("SELECT MAX(Index_ID) FROM CarDistro", 0) + 1;
        // The car's texts and the city are bound, so quotes in a name cannot break the SQL. With
        // no earlier value to keep, a lockDistance of -1 is stored as 0. Last month's sales come
        // from the offer, the other counters start at 0.
        execBound("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
                  "SellPrice, Staff_Levels, Wages, Moral, sold_location_lastmonth, Sold_This_Month, Possible_Sales, "
                  "MaxDistance, LockDistance) VALUES (" + longLongToString(next) + ", 0, ?, " +
                      longLongToString(branchId) + ", " + intToString(offer.carId) + ", ?, ?, ?, " +
                      longLongToString(offer.sellPrice) + ", 0, 0, 0, " + longLongToString(offer.soldLastMonth) +
                      ", 0, 0, " + intToString(maxDistance) + ", " + intToString(lockDistance == -1 ? 0 : lockDistance) + ")",
                  {cityId, offer.name, offer.trim, offer.carType});
        // The INSERT does not fill the district columns, so the branch's district is applied in a
        // second step once the row exists. An empty city list means there is none to pass on.
        if (inherits && !districtCities.empty())
            setDistrictShipping(offer.carId, std::atoi(cityId.c_str()), 1, districtName, districtCities);
    });
}

// Looks only at company 0, so a competitor's offer of the same car does not count. The price plays
// no part.
bool GameData::isCarInBranch(std::uint64_t branchId, std::uint64_t carId) {
    bool found = false;
    guarded("setting isCarInBranch", [&] {
        found = readInt64("SELECT COUNT(*) FROM CarDistro WHERE Company_ID = 0 AND Branch_ID = " +
                          unsignedLongLongToString(branchId) + " AND Car_ID = " + unsignedLongLongToString(carId), 0) > 0;
    });
    return found;
}

// Works by city rather than by branch id. Removing a car that is not offered there is harmless, as
// nothing matches.
void GameData::removeCarFromBranch(std::string cityId, int carId) {
    guarded("removing car distro id", [&] {
        auto& st = *statement_;
        // Keeps the index of the last row found, or 0 if there is none. The DELETE repeats
        // company, city and car, so the index alone never decides which row goes.
        std::int64_t index = 0;
        st.Prepare("SELECT Index_ID FROM CarDistro WHERE Company_ID = 0 AND City_ID = ? AND Car_ID = " + intToString(carId));
        st.BindString(1, cityId);
        while (st.FetchRow()) index = st.GetColumnInt64(0);
        st.FreeQuery();
        execBound("DELETE FROM CarDistro WHERE Index_ID = " + longLongToString(index) +
                      " AND Company_ID = 0 AND City_ID = ? AND Car_ID = " + intToString(carId),
                  {cityId});
    });
}

// Checks the table after a write, for offers set and offers withdrawn. Each fallback is chosen to
// give false: 1 where no row may be left, 0 where one has to be there.
bool GameData::offerStands(std::int64_t branchId, const BranchCarStruct& offer) {
    // A price of 0 or less takes the vehicle off the branch.
    if (offer.sellPrice < 1)
        return readInt64("SELECT COUNT(*) FROM CarDistro WHERE Company_ID = 0 AND Branch_ID = ? AND Car_ID = ?",
                         {branchId, offer.carId}, 1) == 0;
    // Exactly one row with the new price has to exist. An old price still in place gives 0 and a
    // doubled offer gives 2, and both count as not written.
    return readInt64("SELECT COUNT(*) FROM CarDistro WHERE Company_ID = 0 AND Branch_ID = ? AND Car_ID = ? AND "
                     "SellPrice = ?",
                     {branchId, offer.carId, offer.sellPrice}, 0) == 1;
}

// Puts the same offer on each branch of a district and then sets the district on it. The first
// branch that fails ends the step by an exception, so later branches are not tried.
bool GameData::offerCarAtBranches(const District& branches, BranchCarStruct offer, int maxDistance, int districtLock,
                                  const std::string& districtName, const std::string& districtCityList) {
    return monthStep("offerCarAtBranches", [&] {
        for (const auto& [branch, city] : branches) {
            const std::string cityId = std::to_string(city);
            // The 0 is a real lock distance, not the -1 that means unchanged, so an existing
            // offer's LockDistance is reset.
            insertNewCarToBranch(cityId, offer, branch, maxDistance, 0);
            // The write above keeps its errors to itself: the row it should have left is checked.
            if (!offerStands(branch, offer)) VT_DB_THROW("the offer did not reach branch " + std::to_string(branch));
            // Runs after the insert because that may already have applied the branch's own
            // inherited district; the district given here has the last word.
            if (!setDistrictShipping(offer.carId, city, districtLock, districtName, districtCityList))
                VT_DB_THROW("the district of the offer was refused at branch " + std::to_string(branch));
        }
    });
}

// Each entry brings its own city, branch, price and distances, so one call can mix new, changed
// and withdrawn offers. They are applied in list order: if two entries name the same car and
// branch, the later one stands.
bool GameData::setBranchOffers(const std::vector<BranchOffer>& offers) {
    return monthStep("setBranchOffers", [&] {
        for (const BranchOffer& o : offers) {
            insertNewCarToBranch(o.cityId, o.offer, o.branchId, o.maxDistance, o.lockDistance);
            // The write keeps its errors to itself: the row it should have left is checked.
            if (!offerStands(o.branchId, o.offer)) VT_DB_THROW("the offer did not reach branch " + std::to_string(o.branchId));
        }
    });
}

// Deletes directly by branch, city and car, without the index lookup of removeCarFromBranch. A
// pair that does not offer the car deletes nothing and is no error, so the list may include such
// branches.
bool GameData::withdrawCarFromBranches(const District& branches, int carId) {
    return monthStep("withdrawCarFromBranches", [&] {
        for (const auto& [branch, city] : branches) {
            run("DELETE FROM CarDistro WHERE Company_ID = 0 AND Branch_ID = ? AND City_ID = ? AND Car_ID = ?",
                {static_cast<std::int64_t>(branch), static_cast<std::int64_t>(city), carId});
        }
    });
}
