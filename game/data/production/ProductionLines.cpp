// Production line utilities: the figures of a vehicle's lines in a factory, idling a
// company's production or sales, or a city's foreign-owned production, and emptying a factory.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "data/core/GameData.h"

namespace {

// Shared SQL condition that picks rows with all three contract flags at 0. It holds no
// placeholder, so appending it to a query leaves the bound values as they are. Rows it passes
// over, such as contract lines, need a delete of their own wherever a factory must end up empty.
constexpr const char* kOwnLines = "EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0";

}  // namespace

// Only carLines and maxEmployees are reset here. Every other output is written only when a
// matching row exists, so callers must set them beforehand. A maxEmployees still at -1 tells the
// caller that the vehicle has no line in this city. The factory is looked up for company 0, and
// the unnamed second argument is ignored.
void GameData::getFactoryProductionLineUse(int carId, int, int cityId, int& carLines, int& freeLines,
                                           int& lineCapacity, float& speed, std::int64_t& maxEmployees,
                                           std::int64_t& maxMonthBuild, std::int64_t& currentMonthBuild,
                                           int& chassisStock, int& engineStock, int& gearboxStock) {
    carLines = 0;
    maxEmployees = -1;
    guarded("\nException Occured Processing getFactoryProductionLineUse \n", [&] {
        for (db::Query q = query("SELECT CarsInProduction, MaxCarsInProduction FROM FactoryInfo WHERE Company_ID = 0 AND "
                                 "City_ID = ?",
                                 {cityId});
             q.next();) {
            // Free lines are the capacity less the lines in use: 7 of 10 in production leaves 3.
            freeLines = q.integer(1) - q.integer(0);
            lineCapacity = q.integer(1);
        }
        for (db::Query q = query("SELECT Lines, Speed, Max_Employees, MaxMonth_Build, CurrentMonth_Build FROM "
                                 "CarManufactor WHERE Car_ID = ? AND City_ID = ?",
                                 {carId, cityId});
             q.next();) {
            carLines = q.integer(0);
            speed = static_cast<float>(q.real(1));
            maxEmployees = q.integer(2);
            maxMonthBuild = q.integer(3);
            currentMonthBuild = q.integer(4);
        }
        // Holds chassis, engine and gearbox ids in that order, which the stock table below must
        // follow because both are walked with the same index. A vehicle without a CarInfo row
        // leaves the ids at 0.
        std::int64_t parts[3] = {};
        for (db::Query q = query("SELECT Chassis_ID, Engine_ID, Gearbox_ID FROM CarInfo WHERE Car_ID = ?", {carId});
             q.next();)
            for (int i = 0; i < 3; ++i) parts[i] = q.int64(i);
        // A bought-in part shows its stock; an own part leaves the output as it was.
        const std::pair<const char*, int*> stock[] = {{"SELECT RebadgeBuyFromCompID, RebadgeBuyInventory FROM ChassisInfo "
                                                       "WHERE Chassis_ID = ?",
                                                       &chassisStock},
                                                      {"SELECT RebadgeBuyFromCompID, RebadgeBuyInventory FROM EngineInfo "
                                                       "WHERE Engine_ID = ?",
                                                       &engineStock},
                                                      {"SELECT RebadgeBuyFromCompID, RebadgeBuyInventory FROM GearboxInfo "
                                                       "WHERE Gearbox_ID = ?",
                                                       &gearboxStock}};
        for (int i = 0; i < 3; ++i)
            for (db::Query q = query(stock[i].first, {parts[i]}); q.next();)
                if (q.int64(0) > -1) *stock[i].second = q.integer(1);
    });
}

// Short form for callers that need only the line figures; the part stocks and the current month's
// build are fetched and dropped.
GameData::FactoryLineUse GameData::getFactoryProductionLineUse(int carId, int cityId) {
    FactoryLineUse use;
    // These start at 0 because the call below leaves them untouched when it finds no row.
    float speed = 0;
    std::int64_t staff = 0, target = 0, building = 0;
    int chassis = 0, engine = 0, gearbox = 0;
    getFactoryProductionLineUse(carId, 0, cityId, use.lines, use.freeLines, use.maxLines, speed, staff, target,
                                building, chassis, engine, gearbox);
    use.speed = speed;
    // The -1 that means "no line" becomes 0 staff, while a real figure such as 150 passes through.
    use.staff = static_cast<int>(std::max<std::int64_t>(staff, 0));
    use.target = static_cast<int>(target);
    return use;
}

// Rebuilds the munitions rows from the factories' flags. The old rows, known by their four -1 ids,
// go first, so a factory that has lost its flag ends up without one and the emptying step doesn't
// meet them as ordinary lines.
void GameData::restartMunitionsLines() {
    run("DELETE FROM CarManufactor WHERE Car_ID = -1 AND Chassis_ID = -1 AND Engine_ID = -1 AND Gearbox_ID = -1", {});
    struct Munitions {
        std::int64_t factory, company, city;
    };
    // The list is read to the end before anything is removed, and serves both loops below.
    std::vector<Munitions> atWar;
    for (db::Query q = query("SELECT Factory_ID, Company_ID, City_ID FROM FactoryInfo WHERE MunitionsProduction = 1 "
                             "ORDER BY rowid");
         q.next();)
        atWar.push_back({q.int64(0), q.int64(1), q.int64(2)});
    for (const Munitions& m : atWar) removeAllCarsFromFactory(static_cast<int>(m.factory));
    // Must follow the emptying, which deletes every row of the factory and would take the new one
    // with it. The four -1 ids written here are what the delete at the top matches on the next
    // call, so the two must stay in step. Each row starts with 200 of 200 staff and morale 100.
    for (const Munitions& m : atWar)
        run("INSERT INTO CarManufactor (Company_ID, City_ID, Factory_ID, Car_ID, Chassis_ID, Engine_ID, Gearbox_ID, "
            "Manu_Req, Current_Employees, Max_Employees, CurrentMonth_Build, MaxMonth_Build, Last_YearBuild, "
            "Last_MonthBuild, Unit_Cost, Wages, Moral, Reserve, Lines, Speed) VALUES "
            "(?, ?, ?, -1, -1, -1, -1, -1, 200, 200, -1, -1, 0, 0, -1, 0, 100, 0, 0, 0)",
            {m.company, m.city, m.factory});
}

// Works in two stages: own lines go one by one through removeCarFactoryManufactor, then a single
// delete takes whatever rows the factory still has.
void GameData::removeAllCarsFromFactory(int factoryId) {
    guarded("Exception removeAllCarsFromFactory", [&] {
        std::vector<std::int64_t> lines;
        // The owner is taken from the rows themselves. With no own lines the loop below is empty,
        // so -1 is never passed on.
        int company = -1;
        for (db::Query q = query(std::string("SELECT Index_ID, Company_ID FROM CarManufactor WHERE Factory_ID = ? AND ") +
                                     kOwnLines,
                                 {factoryId});
             q.next();) {
            lines.push_back(q.int64(0));
            company = q.integer(1);
        }
        for (std::int64_t line : lines) removeCarFactoryManufactor(company, factoryId, line);
        // This catches the contract rows, which kOwnLines left out of the list.
        run("DELETE FROM CarManufactor WHERE Factory_ID = ?", {factoryId});
    });
}

// The meaning of subject depends on kind: a company id for 0 and 1, a city id for 2. Any other
// kind changes nothing.
void GameData::idleTool(int subject, int kind) {
    guarded("Exception Occured idleTool.\n", [&] {
        if (kind == 0) {
            std::vector<int> factories;
            for (db::Query q = query("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = ?", {subject}); q.next();)
                factories.push_back(q.integer(0));
            for (int factory : factories) {
                std::vector<std::int64_t> lines;
                for (db::Query q = query(std::string("SELECT Index_ID FROM CarManufactor WHERE Factory_ID = ? AND ") +
                                             kOwnLines,
                                         {factory});
                     q.next();)
                    lines.push_back(q.int64(0));
                for (std::int64_t line : lines) removeCarFactoryManufactor(subject, factory, line);
                run("DELETE FROM CarManufactor WHERE Factory_ID = ?", {factory});
            }
            // The loop above reaches only factories the company owns. This also removes its
            // contract rows placed in any other factory.
            run("DELETE FROM CarManufactor WHERE Company_ID = ? AND (EngineContract = 1 OR ChassisContract = 1 OR "
                "GearboxContract = 1)", {subject});
            // Called once, after the last row has gone, rather than once per factory.
            factoryCleanUp();
        } else if (kind == 1) {
            run("DELETE FROM CarDistro WHERE Company_ID = ?", {subject});
            run("DELETE FROM Marketing WHERE CompanyID = ?", {subject});
            // The second condition skips branches already at 0, sparing needless writes.
            run("UPDATE BranchInfo SET Employees = 0 WHERE Company_ID = ? AND Employees != 0", {subject});
        } else if (kind == 2) {
            const std::string country = getCityCountryFromID(subject);
            // Holds active companies whose headquarters lie in the city's country. Foreign means
            // "not in this set", so an inactive owner, or one whose headquarters city isn't found,
            // is treated as foreign too.
            std::set<int> domestic;
            for (db::Query q = query("SELECT c.ID FROM CompanyList c JOIN CitiesInfo t ON t.City_ID = c.HQ_ID WHERE "
                                     "t.City_COUNTRY = ? AND c.ACTIVE > 0", {country});
                 q.next();)
                domestic.insert(q.integer(0));
            // The owner is kept beside the factory because each removal below needs both, and the
            // owners differ within one city.
            std::vector<std::pair<int, int>> factories;  // (factory, owner)
            for (db::Query q = query("SELECT Factory_ID, Company_ID FROM FactoryInfo WHERE City_ID = ?", {subject});
                 q.next();)
                if (!domestic.count(q.integer(1))) factories.emplace_back(q.integer(0), q.integer(1));
            for (const auto& [factory, owner] : factories) {
                std::vector<std::int64_t> lines;
                for (db::Query q = query(std::string("SELECT Index_ID FROM CarManufactor WHERE Factory_ID = ? AND ") +
                                             kOwnLines,
                                         {factory});
                     q.next();)
                    lines.push_back(q.int64(0));
                // Only the lines picked by kOwnLines are removed here; no sweep of the factory's
                // other rows follows, unlike kind 0.
                for (std::int64_t line : lines) removeCarFactoryManufactor(owner, factory, line);
            }
        }
    }, true);
}
