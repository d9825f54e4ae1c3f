// What a rival does once a goal is chosen: close a branch or an idle factory, offer old
// designs for sale, set its lobbying, retire old vehicles and components, cut prices that
// do not sell; once a year the rivals pay unhappy staff more, and rivals eating their cash
// take drastic measures. Retiring vehicles moves money and stock and does it as one unit: a
// database error rolls all of it back. The other operations move neither and keep what ran
// before an error.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

std::int64_t GameData::getCompanyCash(int company) {
    std::int64_t cash = 0;
    guarded("getCompanyCash", [&] { cash = readInt64("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = ?", {company}, 0); });
    return cash;
}

void GameData::aiCloseBranch(int company) {
    guarded("looking up aiCloseBranch", [&] {
        std::vector<int> cities;
        for (db::Query q = query("SELECT City_ID, CAST(TOTAL(Sold_This_Month + Possible_Sales) AS INTEGER) FROM CarDistro "
                                 "WHERE Company_ID = ?1 AND City_ID IN (SELECT City_ID FROM BranchInfo WHERE Company_ID = ?1 "
                                 "AND YearBuilt < ?2) GROUP BY City_ID",
                                 {company, getCurrentYear(true) - 5});
             q.next();)
            if (q.int64(1) <= 0) cities.push_back(q.integer(0));
        for (int city : cities) closeBranch(company, std::to_string(city));
    });
}

void GameData::aiSellDesign(int company) {
    guarded("looking up aiSellDesign", [&] {
        struct Table {
            const char *table, *rating, *id, *unitCost, *designCost, *price, *extra;
        };
        static const Table tables[] = {
            {"ChassisInfo", "Overall", "Chassis_ID", "Unit_Manu_Cost", "Design_Cost", "Unit_Sell_Price", ""},
            {"GearboxInfo", "OverallRating", "Gearbox_ID", "Manu_Cost", "Design_Cost", "Sell_Price", ""},
            {"EngineInfo", "overallRating", "Engine_ID", "unitcost", "designcost", "sellcost", ""},
            {"CarInfo", "Rating_Overall", "Car_ID", "unitcost", "designcost", "sellprice",
             " AND Chassis_ID NOT IN (SELECT Chassis_ID FROM ChassisInfo WHERE RebadgeBuyFromCompID > -1) AND Engine_ID "
             "NOT IN (SELECT Engine_ID FROM EngineInfo WHERE RebadgeBuyFromCompID > -1) AND Gearbox_ID NOT IN (SELECT "
             "Gearbox_ID FROM GearboxInfo WHERE RebadgeBuyFromCompID > -1)"},
        };
        const int year = getCurrentYear(true) + (establishingRivals ? 3 : 0);
        for (const Table& t : tables) {
            const std::string yearColumn = std::string(t.table) == "EngineInfo" ? "yearbuilt" : "YearBuilt";
            std::int64_t chosen = -1;
            for (db::Query q = query(std::string("SELECT ") + t.id + ", " + t.rating + " FROM " + t.table +
                                         " WHERE Company_ID = ? AND Status > 0 AND " + yearColumn +
                                         " < ? AND RoyalityComp = -1 AND RebadgeBuyFromCompID = -1 AND " + t.price +
                                         " = 0" + t.extra,
                                     {company, year});
                 q.next();)
                if (100.0 * random_->nextRealExclusive(1.0) < std::fabs(100.0 - q.real(1))) chosen = q.int64(0);
            if (chosen < 0) continue;
            const double s = 0.075 + 0.15 * random_->nextRealExclusive(1.0);
            const double price = random_->nextNormal(0.125, 0.02) + 0.025;
            run(std::string("UPDATE ") + t.table + " SET " + t.price + " = 1 + CAST(" + t.unitCost +
                    " * ?1 AS INTEGER), ForSaleFee = CAST(" + t.designCost + " * ?2 AS INTEGER) WHERE " + t.id + " = ?3",
                {price, s, static_cast<long long>(chosen)});
        }
    });
}

void GameData::aiAdjustLobby(int company) {
    guarded("building aiAdjustLobby", [&] {
        for (db::Query q = query("SELECT COST_LASTTURN_LOBBYING, LAST_TAX_PAYMENT FROM CompanyList WHERE ID = ?", {company});
             q.next();) {
            const std::int64_t spend = q.int64(0), tax = q.int64(1);
            if (!(spend > tax || static_cast<double>(tax) * 0.1 > static_cast<double>(spend))) return;
            const std::int64_t next = std::min(static_cast<std::int64_t>(static_cast<double>(tax) * 0.1),
                                               static_cast<std::int64_t>(getLobbyingCost(company)));
            run("UPDATE CompanyList SET EFFECT_COST_LOBBYING = ? WHERE ID = ?", {static_cast<long long>(next), company});
        }
    });
}

void GameData::aiWageChanger() {
    guarded("looking up aiWageChanger", [&] {
        run("UPDATE CarManufactor SET Wages = Wages * 1.3 + 1, Moral = 100 WHERE Moral < 90 AND Company_ID != 0 AND "
            "EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0", {});
        run("UPDATE BranchInfo SET Employee_Wage = Employee_Wage * 1.3 + 1, Employee_Moral = 100 WHERE Employee_Moral < 90 "
            "AND Company_ID != 0", {});
        run("UPDATE CompanyList SET ADMIN_WAGES = ADMIN_WAGES * 1.3 + 1, ADMIN_MORAL = 100 WHERE ADMIN_MORAL < 90 AND ID != 0",
            {});
        run("UPDATE Marketing SET Wages = Wages * 1.3 + 1, Moral = 100 WHERE Moral < 90 AND CompanyID != 0", {});
    });
}

void GameData::aiCloseFactory(int company) {
    // The sale is a unit of its own; without an idle old factory it is asked for city -1 and
    // finds nothing to sell.
    guarded("looking up aiCloseFactory", [&] {
        const int city = static_cast<int>(readInt64("SELECT City_ID FROM FactoryInfo WHERE Company_ID = ? AND "
                                                    "CarsInProduction = 0 AND BuildYear < ? ORDER BY Monthly_Cost DESC LIMIT 1",
                                                    {company, getCurrentYear(true) - 10}, -1));
        sellFactory(company, std::to_string(city));
    });
}

void GameData::aiKillCar(int company) {
    monthStep("doing aiKillCar", [&] {
        const int y = getCurrentYear(true);
        std::vector<int> candidates;
        for (db::Query q = query("SELECT Car_ID, sold_last_year + year_to_date, YearBuilt FROM CarInfo WHERE Company_ID = ? "
                                 "AND Status = 1 AND ? - YearBuilt >= 5",
                                 {company, y});
             q.next();)
            if (q.int64(1) == 0 || y - q.integer(2) > 5) candidates.push_back(q.integer(0));
        const std::string rebadges = "SELECT RebadgeContractGrantedID FROM CarInfo WHERE RebadgeContractGrantedID > 0 AND "
                                     "(Car_ID = ?1 OR RebadgeBuyerPartID = ?1)";
        // The rebadge rows, read once (the loop changes none of them): a vehicle that none of
        // them names has no contract to look up or end, and the two statements that would read
        // every vehicle for it are left out. A buyer's part that is no whole number or NULL
        // leaves every vehicle to them.
        std::vector<std::pair<std::int64_t, std::int64_t>> rebadgeRows;
        bool rebadgesKnown = true;
        for (db::Query q = query("SELECT Car_ID, RebadgeBuyerPartID, typeof(RebadgeBuyerPartID) IN ('integer', 'null') "
                                 "FROM CarInfo WHERE RebadgeContractGrantedID > 0");
             q.next();) {
            if (q.int64(2) == 0) rebadgesKnown = false;
            rebadgeRows.emplace_back(q.int64(0), q.isNull(1) ? std::int64_t{-1} : q.int64(1));
        }
        auto mayBeRebadged = [&](int car) {
            if (!rebadgesKnown) return true;
            for (const auto& [rebadge, buyerPart] : rebadgeRows)
                if (rebadge == car || buyerPart == car) return true;
            return false;
        };
        bool ended = false;
        for (int car : candidates) {
            const bool rebadged = mayBeRebadged(car);
            if (rebadged && readInt64("SELECT COUNT(*) FROM ContractsGranted WHERE Active = 1 AND IndexID IN (" + rebadges +
                                          " AND Company_ID = 0)", {car}, 0) > 0)
                continue;
            // Read whole: a unit cost past 32 bits would wrap and turn the refund into a debit.
            std::int64_t unitCost = 0, stock = 0;
            for (db::Query q = query("SELECT ci.unitcost, CAST(TOTAL(IFNULL(cm.Reserve, 0) + IFNULL(rs.Amount, 0)) AS INTEGER) "
                                     "FROM CarInfo ci LEFT JOIN CarManufactor cm ON cm.Car_ID = ci.Car_ID LEFT JOIN "
                                     "ReserveStorage rs ON rs.CarID = ci.Car_ID WHERE ci.Car_ID = ?", {car});
                 q.next();) {
                unitCost = q.int64(0);
                stock = q.int64(1);
            }
            const long long refund = static_cast<long long>(static_cast<double>(unitCost) * 0.5 * static_cast<double>(stock));
            run("UPDATE CompanyList SET INCOME_TURN = CAST(INCOME_TURN + ?1 AS INTEGER), FUNDS_ONHAND = CAST(FUNDS_ONHAND "
                "+ ?1 AS INTEGER) WHERE ID = ?2",
                {refund, company});
            run("UPDATE CarInfo SET Status = 0 WHERE Car_ID = ?", {car});
            run("DELETE FROM CarManufactor WHERE Car_ID = ?", {car});
            run("DELETE FROM CarDistro WHERE Car_ID = ?", {car});
            run("DELETE FROM ReserveStorage WHERE CarID = ?", {car});
            if (rebadged)
                run("UPDATE ContractsGranted SET Active = 0 WHERE IndexID IN (" + rebadges + ") AND CompID != 0", {car});
            ended = true;
        }
        // Nothing in the loop reads the factories' line counts: one recount after it will do.
        if (ended) factoryCleanUp();
    });
}

void GameData::aiGetFindAndKillComponent(int company) {
    guarded("doing aiGetFindAndKillComponent", [&] {
        const int limit = getCurrentYear(true) - 7;
        static const char* const parts[] = {"Chassis", "Engine", "Gearbox"};
        // Own designs first, then the rebadged ones no vehicle of the company uses.
        for (const char* part : parts)
            run(std::string("UPDATE ") + part + "Info SET Status = 0 WHERE Status = 1 AND YearBuilt < ? AND Company_ID = ? "
                                                "AND RebadgeBuyerPartID = -1",
                {limit, company});
        for (const char* part : parts) {
            const std::string p = part;
            run("UPDATE " + p + "Info SET Status = 0 WHERE Status = 1 AND YearBuilt < ?1 AND Company_ID = ?2 AND "
                    "RebadgeBuyerPartID > -1 AND " + p + "_ID NOT IN (SELECT " + p +
                    "_ID FROM CarInfo WHERE Status = 1 AND Company_ID = ?2)",
                {limit, company});
        }
    });
}

void GameData::aiReducePrice(int company) {
    guarded("doing aiReducePrice", [&] {
        // The offers unsold this month and last, found in one pass over the company's offers:
        // both statements below touch only these (each keeps its whole condition), and the
        // withdrawal only removes some of them.
        std::string unsold;
        for (db::Query q = query("SELECT Index_ID FROM CarDistro WHERE Company_ID = ? AND Possible_Sales = 0 AND "
                                 "Sold_This_Month = 0 AND sold_location_lastmonth = 0", {company});
             q.next();)
            unsold += (unsold.empty() ? "[" : ",") + std::to_string(q.int64(0));
        if (unsold.empty()) return;
        unsold += "]";
        const long long largest =
            static_cast<long long>(readReal("SELECT MAX(City_POPULATION) FROM CitiesInfo", {}, 0) * 0.75);
        run("DELETE FROM CarDistro WHERE Index_ID IN (SELECT value FROM json_each(?3)) AND Company_ID = ?1 AND "
            "Possible_Sales = 0 AND Sold_This_Month = 0 AND sold_location_lastmonth = 0 AND SellPrice > 7.5 * (SELECT "
            "City_CAP FROM CitiesInfo WHERE CitiesInfo.City_ID = CarDistro.City_ID AND City_POPULATION < ?2)",
            {company, largest, unsold});
        if (readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = ? AND CarsInProduction < MaxCarsInProduction",
                      {company}, 0) == 0)
            return;
        run("UPDATE CarDistro SET SellPrice = SellPrice * 0.98 WHERE Index_ID IN (SELECT value FROM json_each(?2)) AND "
            "Company_ID = ?1 AND Possible_Sales = 0 AND sold_location_lastmonth = 0 AND Sold_This_Month = 0",
            {company, unsold});
    });
}

void GameData::etAIDrasticMessures() {
    // No unit of its own: a marque's sale is one by itself, and the rest moves no money.
    guarded("\nException Occured etAIDrasticMessures \n", [&] {
        const int y = getCurrentYear(true), m = getCurrentTurn(true);
        if (y - 3 <= 1899) return;
        // The result of the last three years is their sum: one year's row alone would let a
        // single good or bad year decide.
        std::vector<int> failing;
        for (db::Query q = query("SELECT ID FROM (SELECT ID, FUNDS_ONHAND, ACTIVE, COST_TOTAL_YTD, INCOME_YTD, (SELECT "
                                 "SUM(Income - Expenses) FROM YearlyFiscalsBreakdown WHERE CompanyID = CompanyList.ID AND "
                                 "Year > ?) AS PastProfits FROM CompanyList) WHERE ACTIVE > 0 AND ID != 0 AND PastProfits < 0 "
                                 "AND PastProfits + FUNDS_ONHAND < FUNDS_ONHAND * 0.5 AND COST_TOTAL_YTD >= INCOME_YTD "
                                 "ORDER BY PastProfits ASC",
                                 {y - 4});
             q.next();)
            failing.push_back(q.integer(0));
        for (int company : failing) {
            if (random_->nextIntUpTo(10) < 3) {
                run("DELETE FROM Marketing WHERE CompanyID = ?", {company});
                run("DELETE FROM RacingBudget WHERE CompID = ?", {company});
                logMessage("AI DRASTIC Hit");
                continue;
            }
            if (random_->nextIntUpTo(10) >= 3) continue;
            std::string name;
            for (db::Query q = query("SELECT COMPANY_NAME FROM CompanyList WHERE ID = ?", {company}); q.next();)
                name = q.text(0);
            std::vector<std::pair<int, std::string>> marques;
            for (db::Query q = query("SELECT ID, COMPANY_NAME FROM CompanyList WHERE ID != ?1 AND OWNER_ID = ?1", {company});
                 q.next();)
                marques.emplace_back(q.integer(0), q.text(1));
            for (const auto& [marque, marqueName] : marques) {
                if (random_->nextIntUpTo(100) >= 50) continue;
                const std::string picture = "Office" + unsignedToString(random_->nextIntUpTo(17)) + ".jpg";
                addNewsItem(m, y, 1, word(2596), formatText(word(2600), name, marqueName), picture);
                // A sale that fails is undone by itself and logged; the next marque still goes.
                sellOffMarque(marque, company, marque, true, true, marqueName);
                logMessage("AI DRASTIC Hit");
            }
        }
    });
}
