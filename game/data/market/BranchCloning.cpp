// Copying one branch city's offers or marketing to another, and the marketing locks.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/market/MarketingMedia.h"
#include "data/world/CityLists.h"

namespace {

// The three lists name the nine media columns in one shared order, newspapers first and misc last.
// That order is also the medium index 0 to 8 that cloneMarketing passes to marketing::fullBudget,
// so a medium moved in one list has to move in the others and in the bound values too.
const char* const kBudgets = "NewspaperBudget, BillboardsBudget, MagsBudget, SportsBudget, EventsBudget, "
                             "RadioBudget, TVBudget, InternetBudget, MiscBudget";
// This list goes into both the SELECT and the INSERT of cloneMarketing, so a share read at
// position i is written back to the same medium.
const char* const kShares = "NewspapersPercentage, BillboardsPercentage, MagsPercentage, SportsPercentage, "
                            "EventsPercentage, RadioPercentage, TVPercentage, InternetPercentage, MiscPercentage";
// The spelling has to match the table's column names, since the text is pasted into the SQL as it
// stands. A cloned row gets 1 in each of these columns.
const char* const kEfficiencies = "NewspaperEfficency, BillboardsEfficency, MagsEfficency, SportsEfficency, "
                                  "EventsEfficency, RadioEfficency, TVEfficency, InternetEfficency, MiscEfficency";


}  // namespace

// Gives the full budget of one medium as a whole number that is at least 10. A medium outside 0 to
// kMedia - 1 also gives 10, without asking for a budget.
std::uint64_t marketingKindMaximum(int medium, std::int64_t capita, std::int64_t population) {
    if (medium < 0 || medium >= marketing::kMedia) return 10;
    const double v = marketing::fullBudget(medium, population, static_cast<std::int32_t>(capita));
    // The floor is tested before the cast, so a negative budget never reaches the unsigned type.
    // The cast drops the fraction: 3.5 gives 10, and 12.9 gives 12.
    return v < 10 ? 10 : static_cast<std::uint64_t>(v);
}

// Makes the target city offer the same cars as the source in three moves: update the cars both
// have, insert those the target lacks, delete those the source lacks. With source cars 1 and 2 and
// target cars 2 and 3, car 2 is updated, car 1 inserted and car 3 deleted. A source without offers
// therefore empties the target.
bool GameData::cloneDistro(int sourceCityId, int targetCityId) {
    bool copied = false;
    guarded("cloneDistro", [&] {
        std::int64_t next = readInt64("SELECT MAX(Index_ID) FROM CarDistro", {}, 0) + 1;
        // Stays 0 when the player has no branch in the target city, and inserted offers then carry
        // Branch_ID 0.
        std::int64_t targetBranch = 0;
        for (db::Query q = query("SELECT Branch_ID FROM BranchInfo WHERE Company_ID = 0 AND City_ID = ?",
                                 {targetCityId});
             q.next();)
            targetBranch = q.int64(0);
        const bool targetHasRows =
            hasRow("SELECT 1 FROM CarDistro WHERE Company_ID = 0 AND City_ID = ?", {targetCityId});
        // The offers are filled by position: the five numbers come first and the five texts after
        // them, which is not the column order of the SELECT. A new field needs its place here, in
        // the query and in the push_back.
        struct Offer {
            std::int64_t car, price, maxDistance, lockDistance, districtLock;
            std::string name, trim, type, districtName, districtCities;
        };
        // The source offers are read completely before the first write, so the updates and inserts
        // below do not run while this query is still open.
        std::vector<Offer> offers;
        for (db::Query q = query("SELECT Car_ID, Car_Name, Car_Trim, CarType, SellPrice, MaxDistance, LockDistance, "
                                 "DistrictLock, DistrictName, DistrictCityList FROM CarDistro WHERE Company_ID = 0 AND "
                                 "City_ID = ?",
                                 {sourceCityId});
             q.next();)
            offers.push_back({q.int64(0), q.int64(4), q.int64(5), q.int64(6), q.int64(7), q.text(1), q.text(2),
                              q.text(3), q.text(8), q.text(9)});
        // Starts as the cars the target offers now and shrinks as source cars are matched. What is
        // left after the loop is what the source does not offer.
        std::vector<std::int64_t> targetCars;
        if (targetHasRows)
            targetCars =
                readInt64s("SELECT Car_ID FROM CarDistro WHERE Company_ID = 0 AND City_ID = ?", {targetCityId});
        for (const Offer& o : offers) {
            const auto kept = std::find(targetCars.begin(), targetCars.end(), o.car);
            if (kept != targetCars.end()) {
                // The target's own staff and sales of the car stay.
                run("UPDATE CarDistro SET SellPrice = ?, MaxDistance = ?, LockDistance = ?, DistrictLock = ?, "
                    "DistrictName = ?, DistrictCityList = ? WHERE Company_ID = 0 AND City_ID = ? AND Car_ID = ?",
                    {o.price, o.maxDistance, o.lockDistance, o.districtLock, o.districtName, o.districtCities,
                     targetCityId, o.car});
                // Taking the matched car off the list is what protects its row from the DELETE at
                // the end.
                targetCars.erase(std::remove(targetCars.begin(), targetCars.end(), o.car), targetCars.end());
            } else {
                // A new offer takes its price and shipping settings from the source, while staff,
                // wages, moral and sales figures start at 0. The price is copied as it is, not
                // adjusted to the target city.
                run("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, "
                    "CarType, SellPrice, Staff_Levels, Wages, Moral, sold_location_lastmonth, Sold_This_Month, "
                    "Possible_Sales, MaxDistance, LockDistance, DistrictLock, DistrictName, DistrictCityList) VALUES "
                    "(?, 0, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?)",
                    {next++, targetCityId, targetBranch, o.car, o.name, o.trim, o.type, o.price, o.maxDistance,
                     o.lockDistance, o.districtLock, o.districtName, o.districtCities});
            }
        }
        // The target city distributes exactly the source city's cars.
        for (std::int64_t car : targetCars)
            run("DELETE FROM CarDistro WHERE Company_ID = 0 AND City_ID = ? AND Car_ID = ?", {targetCityId, car});
        // Set as the last step, so the method reports true only when the whole body has run.
        copied = true;
    });
    return copied;
}

// Replaces the target city's marketing rows with copies of the source's. Staff numbers, wages,
// lock and shares are carried over, but budgets are worked out again for the target's own
// population and capita.
bool GameData::cloneMarketing(int sourceCityId, int targetCityId) {
    // Cloning a city onto itself would not be neutral: its rows would be rewritten with
    // efficiencies of 1 and a moral of 100.
    if (sourceCityId == targetCityId) return false;
    bool copied = false;
    guarded("clone marketing", [&] {
        // Read before the DELETE below, so the new rows are numbered above the ones being removed
        // as well.
        std::int64_t next = readInt64("SELECT MAX(IndexID) FROM Marketing", {}, 0) + 1;
        struct Row {
            std::int64_t employees = 0, maxEmployees = 0, wages = 0, lock = 0;
            std::array<double, 9> shares{};
        };
        // Read in IndexID order and written with rising numbers, so the copies keep the order of
        // the source rows.
        std::vector<Row> rows;
        for (db::Query q = query(std::string("SELECT Employees, MaxEmployes, Wages, Lock, ") + kShares +
                                     " FROM Marketing WHERE CompanyID = 0 AND City = ? ORDER BY IndexID",
                                 {sourceCityId});
             q.next();) {
            Row r;
            r.employees = q.int64(0), r.maxEmployees = q.int64(1), r.wages = q.int64(2), r.lock = q.int64(3);
            // Columns 0 to 3 hold the whole numbers, so share i sits at column 4 + i.
            for (int i = 0; i < 9; ++i) r.shares[static_cast<size_t>(i)] = q.real(4 + i);
            rows.push_back(r);
        }
        // Both figures stay 0 if the target city has no CitiesInfo row, and the budgets are then
        // computed from zeros.
        std::int64_t population = 0;
        std::int32_t capita = 0;
        for (db::Query q = query("SELECT City_CAP, City_POPULATION FROM CitiesInfo WHERE City_ID = ?", {targetCityId});
             q.next();) {
            capita = static_cast<std::int32_t>(q.real(0));
            population = static_cast<std::int64_t>(q.real(1));
        }
        // The target's rows are replaced, not merged. If the source has no marketing rows, the
        // target ends up with none.
        run("DELETE FROM Marketing WHERE CompanyID = 0 AND City = ?", {targetCityId});
        for (const Row& r : rows) {
            const auto& sh = r.shares;
            // Each budget is the target city's full budget times the source's share, with six decimals.
            std::array<double, 9> b{};
            // With a full budget of 2000 and a share of 0.25, the stored budget is 500.
            for (size_t i = 0; i < 9; ++i)
                b[i] = sixDecimalValue(marketing::fullBudget(static_cast<int>(i), population, capita) * sh[i]);
            // The bound values follow the column lists: six row values, nine shares, nine budgets.
            // Company 0, the nine efficiencies and the moral are written as constants in the text.
            run(std::string("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, MaxEmployes, Wages, Lock, ") +
                    kShares + ", " + kBudgets + ", " + kEfficiencies +
                    ", Moral) VALUES (?, 0, ?, ?, ?, ?, ?, "
                    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 1, 1, 1, 1, 1, 1, 1, 100)",
                {next++, targetCityId, r.employees, r.maxEmployees, r.wages, r.lock, sh[0], sh[1], sh[2], sh[3], sh[4],
                 sh[5], sh[6], sh[7], sh[8], b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8]});
        }
        copied = true;
    });
    return copied;
}

// Sets the marketing lock for one city of the player or, with all, for the whole company. In the
// second case cityId is not used.
bool GameData::setMarketingLock(int cityId, int lock, bool all) {
    return guarded("Exception Occured setMarketingLock.\n", [&] {
        if (all) {
            // The field keeps only whether the lock is non-zero, while GameInfo and the rows store
            // the number itself. A lock of 2 gives true here and 2 in the tables.
            lockMarketing = lock != 0;
            writeGameInfo("LockMarketing", std::to_string(lock));
            run("UPDATE Marketing SET Lock = ? WHERE CompanyID = 0 AND Lock <> ?", {lock, lock});
        } else {
            run("UPDATE Marketing SET Lock = ? WHERE CompanyID = 0 AND City = ?", {lock, cityId});
        }
    });
}

// The CAST drops any fraction of the stored population. A result of 0 can mean an unknown city as
// well as an empty one.
std::int64_t GameData::getCityPopulation(int cityId) {
    std::int64_t population = 0;
    guarded("getCityPopulation", [&] {
        population = readInt64("SELECT CAST(City_POPULATION AS INTEGER) FROM CitiesInfo WHERE City_ID = ?", {cityId}, 0);
    });
    return population;
}

// Kinds 1 to 4 select chassis, engine, gearbox and car; another kind gives false without a query.
// The item counts as bought when its supplier id is 0 or higher, so company 0 counts as a supplier
// and the fallback of -1 means not bought.
bool GameData::isOutsourcedComponentOrVehicle(int kind, int id) {
    if (kind < 1 || kind > 4) return false;
    const char* sql = kind == 1   ? "SELECT RebadgeBuyFromCompID FROM ChassisInfo WHERE Chassis_ID = ?"
                      : kind == 2 ? "SELECT RebadgeBuyFromCompID FROM EngineInfo WHERE Engine_ID = ?"
                      : kind == 3 ? "SELECT RebadgeBuyFromCompID FROM GearboxInfo WHERE Gearbox_ID = ?"
                                  : "SELECT RebadgeBuyFromCompID FROM CarInfo WHERE Car_ID = ?";
    bool bought = false;
    guarded("isOutsourcedComponentOrVehicle", [&] { bought = readInt64(sql, {id}, -1) > -1; });
    return bought;
}

// Fills the three outputs only when the text holds exactly one city and the player has a branch
// there. Otherwise they keep the caller's values, so the caller has to set them beforehand.
void GameData::getBranchSliders(const std::string& cityId, float& dealerResources, float& salesResources,
                                int& yearBuilt) {
    const auto city = parseCityList(cityId);
    if (!city || city->size() != 1) return;
    guarded("Exception Occured getBranchSliders.\n", [&] {
        // Each row overwrites the one before, so with several branches in the city the highest
        // Branch_ID decides.
        for (db::Query q = query("SELECT Max_Dealer_Resources, Max_Sales_Resources, YearBuilt FROM BranchInfo WHERE "
                                 "Company_ID = 0 AND City_ID = ? ORDER BY Branch_ID",
                                 {city->front()});
             q.next();) {
            dealerResources = static_cast<float>(q.real(0));
            salesResources = static_cast<float>(q.real(1));
            yearBuilt = static_cast<int>(q.int64(2));
        }
    });
}
