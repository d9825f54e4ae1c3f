// The two ends of a bankrupt company: taken over by a buyer (the company and its marques
// become marques of the buyer, its facilities, designs, contracts, staff benefits and
// holdings pass over, what the buyer cannot keep is closed), or wound up (designs ended,
// facilities and contracts gone, holdings back to the market, some marques surviving on
// their own). Each is one unit: on any error nothing of it remains.
#include <vector>

#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// The date one month on, for memos the player reads next month.
void nextMonth(int& month, int& year) {
    if (++month > 12) {
        month = 1;
        ++year;
    }
}

}  // namespace

bool GameData::bankruptBuyout(const std::string& bankrupt, const std::string& buyer) {
    const int year = getCurrentYear(true);
    const int month = getCurrentTurn(true);
    bool done = false;
    const std::size_t newsBefore = newsItems.size();
    monthStep("bankruptBuyout. ", [&] {
        int s = 0, d = 0;
        // The ids arrive as text; one that is not a number is an error before anything changes.
        if (!parseCompanyId(bankrupt, s) || !parseCompanyId(buyer, d))
            VT_DB_THROW("company ids " + bankrupt + ", " + buyer);
        const std::string buyerName = getCompanyNameByID(d), name = getCompanyNameByID(s);
        const std::string image = "Office" + std::to_string(random_->nextIntUpTo(17)) + ".jpg";
        addNewsItem(month, year, 1, formatText(word(1909), name, buyerName), formatText(word(1910), name, buyerName),
                    image);
        // Where the buyer already has a branch or a factory, the bankrupt's there is closed or
        // sold; one that could not be fails the buyout, or the buyer would hold two in a city.
        for (const std::int64_t city : readInt64s("SELECT City_ID FROM BranchInfo WHERE Company_ID = ?", {d}))
            if (!closeBranch(s, std::to_string(city))) VT_DB_THROW("branch not closed in " + std::to_string(city));
        for (const std::int64_t city : readInt64s("SELECT City_ID FROM FactoryInfo WHERE Company_ID = ?", {d}))
            if (hasRow("SELECT 1 FROM FactoryInfo WHERE Company_ID = ? AND City_ID = ?", {s, city}) &&
                !sellFactory(s, std::to_string(city)))
                VT_DB_THROW("factory not sold in " + std::to_string(city));
        std::int64_t funds = 0, liabilities = 0;
        for (db::Query q = query("SELECT IFNULL(PENSION_FUNDS, 0), IFNULL(PENSION_LIABILITIES, 0) FROM CompanyList WHERE "
                                 "ID = ?",
                                 {s});
             q.next();) {
            funds = q.int64(0);
            liabilities = q.int64(1);
        }
        const db::Values sd{s, d}, s1{s};
        run("UPDATE CompanyList SET ACTIVE = 0, OWNER_ID = ?2 WHERE ID = ?1", sd);
        run("UPDATE CompanyList SET ACTIVE = 0, OWNER_ID = ?2 WHERE OWNER_ID = ?1", sd);
        run("UPDATE CompanyList SET PENSION_FUNDS = IFNULL(PENSION_FUNDS, 0) + ?, PENSION_LIABILITIES = "
            "IFNULL(PENSION_LIABILITIES, 0) + ? WHERE ID = ?",
            {funds, liabilities, d});
        run("UPDATE EmployeeBenefitsMonthly SET CompID = ?2 WHERE CompID = ?1", sd);
        run("UPDATE EmployeeBenefitsYear SET CompID = ?2 WHERE CompID = ?1", sd);
        run("DELETE FROM ContractsGranted WHERE CompID = ?1 AND CompID != 0 AND ProjectID > 0", s1);
        run("DELETE FROM ContractBids WHERE CompID = ?1", s1);
        for (const char* table : {"ChassisInfo", "EngineInfo", "GearboxInfo"})
            run(std::string("UPDATE ") + table + " SET RebadgeBuyFromCompID = ?2 WHERE RebadgeBuyFromCompID = ?1", sd);
        run("UPDATE ContractsGranted SET Active = 0 WHERE IndexID IN (SELECT RebadgeContractGrantedID FROM CarInfo WHERE "
            "Company_ID = ?1 AND Status = 0 AND RebadgeContractGrantedID > 0) AND CompID != 0 AND Active > 0 AND "
            "ProjectID < 0",
            s1);
        run("UPDATE CarInfo SET RebadgeBuyFromCompID = ?2 WHERE RebadgeBuyFromCompID = ?1", sd);
        run("UPDATE ContractsGranted SET CompID = ?2 WHERE CompID = ?1 AND CompID != 0 AND ProjectID < 0", sd);
        run("UPDATE BranchInfo SET Company_ID = ?2 WHERE Company_ID = ?1", sd);
        run("UPDATE CarDistro SET Company_ID = ?2 WHERE Company_ID = ?1", sd);
        if (autoSell && d == 0) rebuildPlayerDistribution(s);
        run("UPDATE FactoryInfo SET RestoreMoral = 75 WHERE Company_ID = ?1 AND RestoreMoral <= 75", s1);
        run("UPDATE FactoryInfo SET Monthly_Cost = Value * 0.01 * (MaxCarsInProduction / 5.0) * (SliderTech + 1) WHERE "
            "Company_ID = ?1 AND FactoryName = 'HQ Facility'",
            s1);
        run("UPDATE FactoryInfo SET Company_ID = ?2, APMorale = 100, EquipWearVAL = 1 WHERE Company_ID = ?1", sd);
        run("UPDATE CarManufactor SET Company_ID = ?2 WHERE Company_ID = ?1", sd);
        for (const char* table : {"CarInfo", "ChassisInfo", "EngineInfo", "GearboxInfo"}) {
            const std::string t = table;
            run("UPDATE " + t + " SET Company_ID = ?2 WHERE Company_ID = ?1", sd);
            run("UPDATE " + t + " SET RoyalityComp = ?2 WHERE RoyalityComp = ?1", sd);
            // The buyer pays no royalties to itself.
            run("UPDATE " + t + " SET RoyalityComp = -1 WHERE RoyalityComp = ?2 AND Company_ID = ?2", sd);
        }
        run("UPDATE UsedVehicleLists SET CompanyID = ?2 WHERE CompanyID = ?1", sd);
        run("DELETE FROM Strike WHERE CompanyID = ?1", s1);
        run("DELETE FROM Marketing WHERE CompanyID = ?1 AND CompanyID != 0", s1);
        run("UPDATE ReserveStorage SET CompanyID = ?2 WHERE CompanyID = ?1", sd);
        run("DELETE FROM RacingBudget WHERE CompID = ?1", s1);
        // The bankrupt company's racing programme ends: engines used by one race car at most,
        // the race cars' lines and the race cars themselves.
        std::vector<std::int64_t> engines;
        for (db::Query q = query("SELECT Engine_ID, COUNT(*) FROM CarInfo WHERE Status = 1 AND isRaceCar = 1 AND "
                                 "Creator_ID = ? GROUP BY Engine_ID",
                                 {s});
             q.next();)
            if (q.int64(1) <= 1) engines.push_back(q.int64(0));
        for (std::int64_t engine : engines) run("UPDATE EngineInfo SET Status = 0 WHERE Engine_ID = ?", {engine});
        run("DELETE FROM CarManufactor WHERE Car_ID IN (SELECT Car_ID FROM CarInfo WHERE isRaceCar = 1 AND Creator_ID = ?1)",
            s1);
        run("UPDATE CarInfo SET Status = 0 WHERE isRaceCar = 1 AND Creator_ID = ?1", s1);
        run("UPDATE ContractsGranted SET Active = 0 WHERE IndexID IN (SELECT RebadgeContractGrantedID FROM CarInfo WHERE "
            "RebadgeContractGrantedID > 0 AND Status = 0) AND CompID != 0 AND Active > 0 AND ProjectID < 0",
            {});
        if (d == 0) {
            run("UPDATE Loans SET CompID = ?2 WHERE CompID = ?1", sd);
            run("UPDATE Bonds SET CompID = ?2 WHERE CompID = ?1", sd);
        }
        for (const char* table : {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo"})
            run(std::string("UPDATE ") + table +
                    " SET RebadgeBuyFromCompID = -1, RebadgeBuyPrice = -1, RebadgeBuyInventory = -1, "
                    "RebadgeContractGrantedID = -1, RebadgeBuyerPartID = -1, RebadgeMovedThisMonth = 0 WHERE "
                    "RebadgeBuyFromCompID = ?2 AND Company_ID = ?2",
                sd);
        // Supply contracts between the buyer's own designs are void; each id list also holds 0.
        struct Kind {
            const char *table, *id, *types;
        };
        for (const Kind& k : {Kind{"ChassisInfo", "Chassis_ID", "RequestType IN (6, 8)"},
                              Kind{"EngineInfo", "Engine_ID", "RequestType BETWEEN 2 AND 5"},
                              Kind{"GearboxInfo", "Gearbox_ID", "RequestType IN (7, 9)"},
                              Kind{"CarInfo", "Car_ID", "RequestType <= 1"}}) {
            const std::string own = std::string("SELECT ") + k.id + " FROM " + k.table + " WHERE Company_ID = ?2";
            run(std::string("DELETE FROM ContractsGranted WHERE ") + k.types + " AND (ProjectID = 0 OR -ProjectID IN (" +
                    own + ")) AND (UnitID = 0 OR UnitID IN (" + own + "))",
                sd);
        }
        if (d != 0 &&
            readInt64("SELECT COUNT(*) FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ?", {s}, 0) > 0) {
            int memoMonth = month, memoYear = year;
            nextMonth(memoMonth, memoYear);
            insertMemo(2, word(14263), formatText(word(14264), name, buyerName), memoMonth, memoYear, 0, "", 0, 0, true, 3);
        }
        run("UPDATE StockOwnership SET Shares = 0 WHERE CompanyShares = ?1", s1);
        run("UPDATE StockOwnership SET CompanyID = ?2 WHERE CompanyID = ?1", sd);
        done = true;
    });
    // A buyout that did not happen is not in the news.
    if (!done) {
        newsItems.erase(newsItems.begin() + static_cast<std::ptrdiff_t>(newsBefore), newsItems.end());
        return false;
    }
    // The bankrupt's race car lines are gone: its factories count only the lines left.
    factoryCleanUp();
    return true;
}

// The player's offers rebuilt from every current, finished road vehicle the player now
// holds, in every branch city, at the standard mark-up of its type (its fraction kept),
// with no staff and no sales yet.
void GameData::rebuildPlayerDistribution(int bankrupt) {
    run("DELETE FROM CarDistro WHERE Company_ID = 0", {});
    // Branch by branch, each with every vehicle on offer.
    std::vector<std::pair<std::int64_t, std::int64_t>> branches;
    for (db::Query q = query("SELECT City_ID, Branch_ID FROM BranchInfo WHERE Company_ID = 0"); q.next();)
        branches.emplace_back(q.int64(0), q.int64(1));
    for (const auto& [city, branch] : branches)
        run("INSERT INTO CarDistro (Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, SellPrice, "
            "Staff_Levels, Wages, Moral, sold_location_lastmonth, Sold_This_Month, Possible_Sales, MaxDistance, "
            "LockDistance) SELECT 0, ?, ?, c.Car_ID, c.Name, c.Trim, c.CarType, c.unitcost * (CASE WHEN "
            "IFNULL(t.WealthIndex, 0) < 6 THEN 1.9 ELSE 2.35 END + IFNULL(t.WealthIndex, 0) / 12.0), 0, 0, 0, 0, 0, "
            "0, 20004, 0 FROM CarInfo c LEFT JOIN CarTypes t ON t.CarType = c.CarType WHERE c.Status = 1 AND "
            "c.isRaceCar = 0 AND c.Completion_Time = 0 AND c.Company_ID IN (0, ?)",
            {city, branch, bankrupt});
}

bool GameData::fullBankruptCompany(const std::string& company) {
    const int year = getCurrentYear(true);
    const int month = getCurrentTurn(true);
    bool done = false;
    monthStep("fullBankruptCompany. ", [&] {
        int c = 0;
        if (!parseCompanyId(company, c)) VT_DB_THROW("company id " + company);
        const db::Values id{c};
        run("UPDATE CompanyList SET ACTIVE = -1 WHERE ID = ?1", id);
        for (const char* table : {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo"})
            run(std::string("UPDATE ") + table + " SET Status = 0 WHERE Company_ID = ?1", id);
        for (const char* sql : {"DELETE FROM BranchInfo WHERE Company_ID = ?1 AND Company_ID != 0",
                                "DELETE FROM CarDistro WHERE Company_ID = ?1 AND Company_ID != 0",
                                "DELETE FROM CarManufactor WHERE Company_ID = ?1 AND Company_ID != 0",
                                "DELETE FROM Marketing WHERE CompanyID = ?1 AND CompanyID != 0",
                                "DELETE FROM FactoryInfo WHERE Company_ID = ?1 AND Company_ID != 0",
                                "DELETE FROM ReserveStorage WHERE CompanyID = ?1 AND CompanyID != 0",
                                "DELETE FROM ContractsGranted WHERE CompID = ?1 AND CompID != 0 AND ProjectID > 0",
                                "DELETE FROM ContractBids WHERE CompID = ?1 AND CompID != 0",
                                "DELETE FROM DelayedActions WHERE CompanyID = ?1 AND CompanyID != 0",
                                "UPDATE ContractsGranted SET Active = 0, NoRenewl = 1 WHERE CompID = ?1 AND CompID != 0"})
            run(sql, id);
        // Its holdings go back to the market.
        std::vector<std::pair<int, std::int64_t>> holdings;
        for (db::Query q = query("SELECT CompanyShares, Shares FROM StockOwnership WHERE CompanyID = ?", {c}); q.next();)
            holdings.emplace_back(q.integer(0), q.int64(1));
        for (const auto& [held, shares] : holdings)
            run("UPDATE CompanyList SET STOCKS_AVALIABLE = STOCKS_AVALIABLE + ? WHERE ID = ?", {shares, held});
        if (readInt64("SELECT COUNT(*) FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ?", {c}, 0) > 0) {
            int memoMonth = month, memoYear = year;
            nextMonth(memoMonth, memoYear);
            insertMemo(2, word(14263), formatText(word(14267), getCompanyNameByID(c)), memoMonth, memoYear, 0, "", 0, 0,
                       true, 3);
        }
        run("DELETE FROM StockOwnership WHERE CompanyID = ?1 OR CompanyShares = ?1", id);
        std::vector<int> marques;
        for (db::Query q = query("SELECT ID FROM CompanyList WHERE OWNER_ID = ?1 AND ID != ?1 ORDER BY ID", id); q.next();)
            marques.push_back(q.integer(0));
        // Some marques survive on their own, bought out by themselves with what they hold.
        for (int marque : marques)
            if (random_->nextIntUpTo(100) < 40 &&
                !sellOffMarque(marque, c, marque, true, true, getCompanyNameByID(marque)))
                throw db::SQLiteException(__FILE__, __LINE__, "a surviving marque could not be sold to itself");
        done = true;
    });
    return done;
}

void GameData::processBankruptcyBuyoutChoices() {
    guarded("processBankruptcyBuyoutChoices", [&] {
        // Each offer is read once: a failed settlement still leaves the set of open offers.
        for (;;) {
            std::string bankrupt, buyer;
            std::int64_t index = -1;
            for (db::Query q = query("SELECT DataOne, DataFive, IndexID FROM ActionChoices WHERE New = 1 AND Type = 1020 "
                                     "LIMIT 1");
                 q.next();) {
                bankrupt = q.text(0);
                buyer = q.text(1);
                index = q.int64(2);
            }
            if (index < 0) return;
            if (buyer == "-1")
                fullBankruptCompany(bankrupt);
            else if (!bankrupt.empty() && !buyer.empty())
                bankruptBuyout(bankrupt, buyer);
            run("UPDATE ActionChoices SET New = 0 WHERE IndexID = ?", {index});
        }
    });
}

bool GameData::parseCompanyId(const std::string& text, int& id) {
    if (text.empty() || text.size() > 9) return false;
    std::size_t at = text[0] == '-' ? 1 : 0;
    if (at == text.size()) return false;
    for (std::size_t i = at; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    id = std::stoi(text);
    return true;
}
