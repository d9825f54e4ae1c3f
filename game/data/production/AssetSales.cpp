// Taking a company's facilities and stock out of service: closing a branch, selling a
// factory, keeping a line's unsold cars in reserve storage and scrapping a car's stock.
// Sales and scrapping are credited to the month's income from sold assets (INCOME_SOLDASS),
// which the month's revenue moves into cash; nothing here touches FUNDS_ONHAND.
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/world/CityLists.h"

namespace {

// A city passed as decimal text; nothing for anything that is not one id.
std::optional<int> cityIdOf(const std::string& text) {
    // A list of several cities is refused as well, so a caller never acts on just the first of
    // them.
    auto ids = parseCityList(text);
    if (!ids || ids->size() != 1) return std::nullopt;
    return ids->front();
}

// A tenth of a value, as the sale and scrap credits take it (truncated).
std::int64_t tenthOf(double value) { return static_cast<std::int64_t>(value * 0.1); }

}  // namespace

// Returns false before any delete when the text is not a single city id; otherwise the result is
// whatever guarded reports for the four deletes.
bool GameData::closeBranch(int company, const std::string& cityText) {
    const auto city = cityIdOf(cityText);
    if (!city) return false;
    // The city's offers, marketing and branch strikes go whether or not a branch is left there.
    return guarded("\nException Closing Branches \n", [&] {
        run("DELETE FROM Marketing WHERE CompanyID = ? AND City = ?", {company, *city});
        run("DELETE FROM CarDistro WHERE Company_ID = ? AND City_ID = ?", {company, *city});
        run("DELETE FROM BranchInfo WHERE Company_ID = ? AND City_ID = ?", {company, *city});
        // Strikes of type 8 in the same city stay: sellFactory removes those along with the
        // factory.
        run("DELETE FROM Strike WHERE CompanyID = ? AND CityID = ? AND Type IN (1, 7)", {company, *city});
    });
}

// Removes one production line and finds a place for its unsold cars: another line of the same car
// in the city, else the existing storage row, else a new one. It opens no savepoint and catches
// nothing itself; moveProductionToReserve and sellFactory wrap it in both, so a new caller has to
// do the same.
void GameData::moveLineToReserve(std::int64_t indexId) {
    // A company still at -1 after the read marks that no line has this index.
    int company = -1, city = 0, car = 0;
    std::int64_t factory = 0, reserve = 0, employees = 0;
    for (db::Query q = query("SELECT Company_ID, City_ID, Car_ID, Reserve, Factory_ID, Current_Employees FROM "
                             "CarManufactor WHERE Index_ID = ?",
                             {indexId});
         q.next();) {
        company = static_cast<int>(q.int64(0));
        city = static_cast<int>(q.int64(1));
        car = static_cast<int>(q.int64(2));
        reserve = q.int64(3);
        factory = q.int64(4);
        employees = q.int64(5);
    }
    // The line has to go before the steps below: the recount would otherwise still include it, and
    // the search for another line could pick this very one and lose its cars with it.
    run("DELETE FROM CarManufactor WHERE Index_ID = ?", {indexId});
    // Recounted from the remaining lines instead of subtracted. TOTAL yields 0 where SUM would
    // yield NULL, so a factory that lost its last line ends at 0.
    run("UPDATE FactoryInfo SET CarsInProduction = (SELECT TOTAL(Lines) FROM CarManufactor WHERE "
        "CarManufactor.Factory_ID = FactoryInfo.Factory_ID) WHERE Factory_ID = ?",
        {factory});
    run("UPDATE FactoryInfo SET CarsInProduction = 0 WHERE CarsInProduction < 0", {});
    // For an unknown index the delete above matched nothing, and the function stops before any
    // employees or cars are booked.
    if (company == -1) {
        logMessage("Couldn't find index_id for car manufactor... This is what we know: " + std::to_string(indexId));
        return;
    }
    // The line's workers are not dropped but join the company's furloughed count.
    run("UPDATE CompanyList SET FurloughedEmployees = FurloughedEmployees + ? WHERE ID = ?", {employees, company});
    // Another line of the car in the same city takes the cars before storage does. The lines
    // are found through the vehicle's index (a few rows), not the company's (all its lines).
    const std::int64_t line = readInt64("SELECT Index_ID FROM CarManufactor WHERE +Company_ID = ? AND +City_ID = ? AND "
                                        "Car_ID = ? LIMIT 1",
                                        {company, city, car}, 0);
    // 0 stands for no line found, so index 0 cannot be used for a real line here.
    if (line != 0) {
        run("UPDATE CarManufactor SET Reserve = Reserve + ? WHERE Index_ID = ?", {reserve, line});
        return;
    }
    // The last of the company's rows of the car in the city, as they are returned.
    std::int64_t stored = 0;
    for (db::Query q = query("SELECT indexID FROM ReserveStorage WHERE CompanyID = ? AND CarID = ? AND CityID = ?",
                             {company, car, city});
         q.next();)
        stored = q.int64(0);
    if (stored != 0) {
        run("UPDATE ReserveStorage SET Amount = Amount + ? WHERE indexID = ?", {reserve, stored});
        return;
    }
    // On an empty table MAX is NULL, so IFNULL makes the first index 1, which also keeps clear of
    // the 0 that means no row above.
    run("INSERT INTO ReserveStorage (indexID, CompanyID, CarID, CityID, Amount) VALUES ((SELECT IFNULL(MAX(indexID), "
        "0) + 1 FROM ReserveStorage), ?, ?, ?, ?)",
        {company, car, city, reserve});
}

// An unknown index is no error here: moveLineToReserve logs it and returns normally, and the
// savepoint is still released.
void GameData::moveProductionToReserve(std::int64_t indexId) {
    guarded("\nException Reserving Cars \n", [&] {
        db::Savepoint unit(*statement_, "moveProductionToReserve");
        moveLineToReserve(indexId);
        unit.Release();
    });
}

// Credits a tenth of the stock's cost, then clears it. Callers supply the savepoint, so that
// credit and clearing stand or fall together.
void GameData::scrapCityStock(int car, int city, int company) {
    std::int64_t cars = 0;
    std::int64_t unitCost = 0;
    for (db::Query q = query("SELECT Reserve, Unit_Cost FROM CarManufactor WHERE Company_ID = ? AND Car_ID = ? AND "
                             "City_ID = ?",
                             {company, car, city});
         q.next();) {
        cars += static_cast<std::int32_t>(q.int64(0));
        // With several lines the last one read sets the cost for all the cars, stored ones
        // included. With no line it stays 0, and stored cars are then removed without a credit.
        unitCost = static_cast<std::int32_t>(q.int64(1));
    }
    cars += readInt64("SELECT CAST(TOTAL(Amount) AS INTEGER) FROM ReserveStorage WHERE CompanyID = ? AND CarID = ? AND "
                      "CityID = ?",
                      {company, car, city}, 0);
    // For example 5 cars at the lines and 2 in storage at a unit cost of 333 make 2331, credited
    // as 233. Both counts must be read before the two statements below clear them.
    run("UPDATE CompanyList SET INCOME_SOLDASS = INCOME_SOLDASS + ? WHERE ID = ?",
        {tenthOf(static_cast<double>(unitCost) * static_cast<double>(cars)), company});
    // The lines themselves stay and keep producing; only their unsold cars go.
    run("UPDATE CarManufactor SET Reserve = 0 WHERE Company_ID = ? AND Car_ID = ? AND City_ID = ?", {company, car, city});
    run("DELETE FROM ReserveStorage WHERE CompanyID = ? AND CarID = ? AND CityID = ?", {company, car, city});
}

bool GameData::scrapCarStockInCity(int car, const std::string& cityText, int company) {
    const auto city = cityIdOf(cityText);
    if (!city) return false;
    return guarded("\nException Scraping Cars \n", [&] {
        db::Savepoint unit(*statement_, "scrapCarStockInCity");
        scrapCityStock(car, *city, company);
        unit.Release();
    });
}

// Works on the car in every city and selects by car id alone; the company given only decides who
// receives the credit.
void GameData::scrapAllCarStock(int car, int company) {
    guarded("\nException Scraping All Cars \n", [&] {
        db::Savepoint unit(*statement_, "scrapAllCarStock");
        // One line's cost, whichever the query returns first, is applied to the whole stock;
        // without a line it is 0.
        const std::int64_t unitCost = static_cast<std::int32_t>(
            readInt64("SELECT Unit_Cost FROM CarManufactor WHERE Car_ID = ? LIMIT 1", {car}, 0));
        const std::int64_t atFactories = static_cast<std::int32_t>(
            readInt64("SELECT CAST(TOTAL(Reserve) AS INTEGER) FROM CarManufactor WHERE Car_ID = ?", {car}, 0));
        const std::int64_t stored = static_cast<std::int32_t>(
            readInt64("SELECT CAST(TOTAL(Amount) AS INTEGER) FROM ReserveStorage WHERE CarID = ?", {car}, 0));
        run("UPDATE CompanyList SET INCOME_SOLDASS = INCOME_SOLDASS + ? WHERE ID = ?",
            {tenthOf(static_cast<double>(unitCost) * static_cast<double>(atFactories + stored)), company});
        run("UPDATE CarManufactor SET Reserve = 0 WHERE Car_ID = ?", {car});
        run("DELETE FROM ReserveStorage WHERE CarID = ?", {car});
        unit.Release();
    });
}

bool GameData::sellFactory(int company, const std::string& cityText) {
    const auto city = cityIdOf(cityText);
    if (!city) return false;
    // Set only after the savepoint is released, so a missing factory or an error on the way
    // reports false.
    bool sold = false;
    guarded("\nException Sell Factories \n", [&] {
        std::int64_t factory = 0;
        double builtCost = 0;
        bool found = false;
        for (db::Query q = query("SELECT Factory_ID, Built_Cost FROM FactoryInfo WHERE Company_ID = ? AND City_ID = ? "
                                 "LIMIT 1",
                                 {company, *city});
             q.next();) {
            factory = q.int64(0);
            builtCost = q.real(1);
            found = true;
        }
        if (!found) return;
        db::Savepoint unit(*statement_, "sellFactory");
        // Contract lines build parts for others: their stock goes with the factory.
        std::vector<std::int64_t> lines;
        // The indexes are collected first because moveLineToReserve deletes from the table this
        // query reads.
        for (db::Query q = query("SELECT Index_ID FROM CarManufactor WHERE Factory_ID = ? AND EngineContract = 0 AND "
                                 "ChassisContract = 0 AND GearboxContract = 0",
                                 {factory});
             q.next();)
            lines.push_back(q.int64(0));
        // Lines can feed each other: if two lines of one car hold 30 and 20 and the city has no
        // other, the first passes its 30 on and the second takes 50 to storage.
        for (std::int64_t index : lines) moveLineToReserve(index);
        run("UPDATE CompanyList SET INCOME_SOLDASS = INCOME_SOLDASS + ? WHERE ID = ?", {tenthOf(builtCost), company});
        // A resize or upgrade still pending would otherwise outlive the factory. OtherInfo is cast
        // so that it compares as a number with the city id.
        run("DELETE FROM DelayedActions WHERE CompanyID = ? AND Type IN ('FactoryResize', 'UpgradeFactory') AND "
            "CAST(OtherInfo AS INTEGER) = ?",
            {company, *city});
        run("DELETE FROM FactoryInfo WHERE Company_ID = ? AND City_ID = ?", {company, *city});
        run("DELETE FROM Strike WHERE CompanyID = ? AND CityID = ? AND Type = 8", {company, *city});
        // Removes the lines the loop above did not move.
        run("DELETE FROM CarManufactor WHERE Factory_ID = ?", {factory});
        std::vector<int> stored;
        // Picks up everything the company has stored in the city, including cars stored before
        // this sale. The ids are gathered first since scrapCityStock deletes from this table.
        for (db::Query q = query("SELECT DISTINCT CarID FROM ReserveStorage WHERE CompanyID = ? AND CityID = ?",
                                 {company, *city});
             q.next();)
            stored.push_back(static_cast<int>(q.int64(0)));
        for (int car : stored) scrapCityStock(car, *city, company);
        unit.Release();
        sold = true;
    });
    return sold;
}
