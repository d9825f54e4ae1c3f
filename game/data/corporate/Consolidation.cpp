// A merger of another company into the player's: the other company and its marques become
// the player's marques, its money, debts, staff benefits, facilities, designs and contracts
// pass over, the two share registers become one, the design skills blend, the player's old
// identity stays as a marque and the company takes the new name. One unit: a refusal or an
// error leaves both companies and every shareholder as they were. Also the offer of such a
// merger with a struggling rival.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/corporate/DesignSkillMerge.h"
#include "data/events/ActionMemoRow.h"

namespace {

std::string decimals(double v, int places) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, v);
    return buffer;
}

}  // namespace

// Runs in three phases: read everything needed from both companies, move or delete the other's
// rows table by table, then rebuild the share register and the names. The order matters, because
// once a row carries company 0 it can no longer be told from the player's own. Returns true only
// if the whole unit ran to its end.
bool GameData::consolidateCompanies(int other, std::string newName) {
    const int year = getCurrentYear(true);
    bool done = false;
    monthStep("Processing consolidateCompanies ", [&] {
        const int o = other;
        // Only another company in play merges.
        if (o == 0 ||
            readInt64("SELECT COUNT(*) FROM CompanyList WHERE ID = ? AND ACTIVE = 1 AND OWNER_ID = ID", {o}, 0) == 0)
            return;
        // Must be read before the register is cleared further down. These shares become the merged
        // company's own shares.
        const std::int64_t playerHolds = readInt64(
            "SELECT CAST(TOTAL(Shares) AS INTEGER) FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ?", {o}, 0);
        std::int64_t issuedO = 0, valueO = 0, freeO = 0, institutionalO = 0, fundsO = 0, pensionFundsO = 0,
                     pensionDebtsO = 0;
        std::int64_t issuedP = 0, valueP = 0, selfP = 0, availableP = 0, equityP = 0;
        std::int64_t skills[kMergedDesignSkillCount] = {};
        // The skill columns start at index 7, after seven leading columns. Both queries keep that
        // layout, so adding a leading column to either one means changing the offset in its loop.
        for (db::Query q = query(std::string("SELECT STOCKS_ISSUED, STOCKS_PRICE, STOCKS_AVALIABLE + STOCKS_SELFOWNED, "
                                             "STOCK_INSTITUTIONAL_SHARES, EQUITY, STOCKS_SELFOWNED, STOCKS_AVALIABLE, ") +
                                 kMergedDesignSkillColumns + " FROM CompanyList WHERE ID = 0");
             q.next();) {
            issuedP = q.int64(0);
            valueP = static_cast<std::int64_t>(static_cast<double>(issuedP) * q.real(1));
            equityP = q.int64(4);
            selfP = q.int64(5);
            availableP = q.int64(6);
            for (int i = 0; i < kMergedDesignSkillCount; ++i) skills[i] = static_cast<std::int64_t>(q.real(7 + i));
        }
        // Has to come after the player's query: skills already holds the player's values, and each
        // is replaced here by its blend with the other company's value.
        for (db::Query q = query(std::string("SELECT STOCKS_ISSUED, STOCKS_PRICE, STOCKS_AVALIABLE + STOCKS_SELFOWNED, "
                                             "STOCK_INSTITUTIONAL_SHARES, FUNDS_ONHAND, IFNULL(PENSION_FUNDS, 0), "
                                             "IFNULL(PENSION_LIABILITIES, 0), ") +
                                 kMergedDesignSkillColumns + " FROM CompanyList WHERE ID = ?",
                                 {o});
             q.next();) {
            issuedO = q.int64(0);
            valueO = static_cast<std::int64_t>(static_cast<double>(issuedO) * q.real(1));
            freeO = q.int64(2);
            institutionalO = q.int64(3);
            fundsO = q.int64(4);
            pensionFundsO = q.int64(5);
            pensionDebtsO = q.int64(6);
            for (int i = 0; i < kMergedDesignSkillCount; ++i)
                skills[i] = mergedDesignSkill(skills[i], static_cast<std::int64_t>(q.real(7 + i)));
        }
        // An unlisted player company counts with as many shares as the other, all its own.
        if (issuedP == 0) {
            // With 1,000 shares issued by the other company, the merged company will have 2,000,
            // of which the player's 1,000 start out as self-owned. The player's equity stands in
            // for the missing market value.
            issuedP = selfP = issuedO;
            valueP = equityP;
        }
        // The city list is read in full before any branch is closed, so no query is open on
        // BranchInfo while closeBranch works. Closing the other's branch wherever the player has
        // one keeps the later transfer from leaving two branches of one company in a city.
        std::vector<std::string> cities;
        for (db::Query q = query("SELECT City_ID FROM BranchInfo WHERE Company_ID = 0"); q.next();)
            cities.push_back(q.text(0));
        // The other company's offers, marketing and branch strikes in these cities go with its
        // branch there, or without one.
        for (const std::string& city : cities)
            if (!closeBranch(o, city)) throw db::SQLiteException(__FILE__, __LINE__, "a branch could not be closed");
        cities.clear();
        for (db::Query q = query("SELECT City_ID FROM FactoryInfo WHERE Company_ID = 0"); q.next();)
            cities.push_back(q.text(0));
        // Factories follow the same rule, but the sale is tried only where the other company
        // really has one. A failed sale throws, so the unit is abandoned instead of continuing
        // with two factories in one city.
        for (const std::string& city : cities)
            if (readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = ? AND City_ID = ?", {o, city}, 0) > 0 &&
                !sellFactory(o, city))
                throw db::SQLiteException(__FILE__, __LINE__, "a factory could not be sold");
        // Outside holders of either company, by holder: their shares together and a price they paid.
        std::map<std::int64_t, std::pair<std::int64_t, double>> outside;
        // Holdings of the two merging companies are left out because they turn into self-owned
        // shares. A holder with 300 shares of the other company and 200 of the player's gets a
        // single entry of 500, written back once the old register is gone.
        for (db::Query q = query("SELECT CompanyID, CAST(TOTAL(Shares) AS INTEGER), SharePrice FROM StockOwnership WHERE "
                                 "(CompanyShares = ?1 OR CompanyShares = 0) AND CompanyID != ?1 AND CompanyID != 0 GROUP "
                                 "BY CompanyID",
                                 {o});
             q.next();)
            outside[q.int64(0)] = {q.int64(1), q.real(2)};
        // What the other company holds of the player also becomes self-owned, since holder and
        // issuer are now the same company.
        for (db::Query q = query("SELECT Shares FROM StockOwnership WHERE CompanyID = ? AND CompanyShares = 0 LIMIT 1",
                                 {o});
             q.next();)
            selfP += q.int64(0);
        const db::Values o1{o};
        // Bonds and loans must change hands before the player's row is updated, because that
        // update adds up its debt totals from the rows filed under company 0.
        run("UPDATE Bonds SET CompID = 0 WHERE CompID = ?", o1);
        run("UPDATE Loans SET CompID = 0 WHERE CompID = ?", o1);
        // The new price is the average weighted by shares: 100 shares worth 1,000 and 300 worth
        // 600 give 1,600 / 400 = 4. With no shares on either side the division is avoided and 1 is
        // used.
        float price = issuedP + issuedO != 0
                          ? static_cast<float>(valueO + valueP) / static_cast<float>(issuedP + issuedO)
                          : 1.0f;
        if (price < 0) price = 0.01f;
        // Catches the other company and the marques it owned in one statement, so none is left
        // pointing to an owner that is no longer in play. The LOC_ columns are cleared here and
        // not added to the player's.
        run("UPDATE CompanyList SET ACTIVE = 0, OWNER_ID = 0, LOC_BALANCE = 0, LOC_PAYMENT = 0, LOC_MIN_PAYMENT = 0 WHERE "
            "ID = ?1 OR OWNER_ID = ?1",
            o1);
        // Funds and pensions are added to the player's amounts, while the debt columns are
        // recalculated from their tables. The values bind by position, so their order must follow
        // the question marks, and the skills must stay in the order of the DESIGN_ columns.
        // STOCKS_AVALIABLE is provisional and is set again once the register has been rebuilt.
        run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + ?, PENSION_FUNDS = IFNULL(PENSION_FUNDS, 0) + ?, "
            "PENSION_LIABILITIES = IFNULL(PENSION_LIABILITIES, 0) + ?, BONDAMOUNT = (SELECT CAST(TOTAL(BONDS) AS INTEGER) "
            "FROM Bonds WHERE CompID = 0), BONDPAYMENT = (SELECT CAST(TOTAL(COUPONPAYOUT) AS INTEGER) FROM Bonds WHERE "
            "CompID = 0), LOANS = (SELECT CAST(TOTAL(LOANS) AS INTEGER) FROM Loans WHERE CompID = 0), LOANMTHPAYMENT = "
            "(SELECT CAST(TOTAL(LOANMTHPAYMENT) AS INTEGER) FROM Loans WHERE CompID = 0), STOCKS_AVALIABLE = ?, "
            "STOCKS_ISSUED = ?, STOCK_INSTITUTIONAL_SHARES = STOCK_INSTITUTIONAL_SHARES + ?, STOCKS_SELFOWNED = ?, "
            "STOCKS_PRICE = ?, DESIGN_ENGINE = ?, DESIGN_CHASSIS = ?, DESIGN_TRANSMISSION = ?, DESIGN_BODY = ?, "
            "DESIGN_LUX = ?, DESIGN_SAFETY = ? WHERE ID = 0",
            {fundsO, pensionFundsO, pensionDebtsO, availableP + freeO - institutionalO, issuedP + issuedO, institutionalO,
             selfP + playerHolds, sixDecimalValue(price), skills[0], skills[1], skills[2], skills[3], skills[4],
             skills[5]});
        // Only contracts with a positive ProjectID are dropped; those with a negative one pass to
        // the player further down.
        run("DELETE FROM ContractsGranted WHERE CompID = ?1 AND CompID != 0 AND ProjectID > 0", o1);
        run("DELETE FROM ContractBids WHERE CompID = ?", o1);
        // Relies on the branch closing above: by now the other company has no branch in a city
        // where the player has one.
        run("UPDATE BranchInfo SET Company_ID = 0 WHERE Company_ID = ?", o1);
        run("UPDATE CarDistro SET Company_ID = 0 WHERE Company_ID = ?", o1);
        if (autoSell) rebuildPlayerDistribution(o);
        run("UPDATE EmployeeBenefitsMonthly SET CompID = 0 WHERE CompID = ?", o1);
        run("UPDATE EmployeeBenefitsYear SET CompID = 0 WHERE CompID = ?", o1);
        // Lifts lower values to 75 and leaves higher ones. This and the next statement pick rows
        // by the old Company_ID, so they must run before the factories are handed over.
        run("UPDATE FactoryInfo SET RestoreMoral = 75 WHERE Company_ID = ? AND RestoreMoral <= 75", o1);
        // A facility with Value 1,000,000, MaxCarsInProduction 10 and SliderTech 0.5 costs 10,000
        // * 2 * 1.5 = 30,000 a month. Dividing by 5.0 rather than 5 keeps the fraction.
        run("UPDATE FactoryInfo SET Monthly_Cost = Value * 0.01 * (MaxCarsInProduction / 5.0) * (SliderTech + 1) WHERE "
            "Company_ID = ? AND FactoryName = 'HQ Facility'",
            o1);
        run("UPDATE FactoryInfo SET Company_ID = 0, APMorale = 100, EquipWearVAL = 1 WHERE Company_ID = ?", o1);
        run("UPDATE CarManufactor SET Company_ID = 0 WHERE Company_ID = ?", o1);
        // Only Company_ID changes. Creator_ID keeps the other company's id, which is how its race
        // cars are found later.
        run("UPDATE CarInfo SET Company_ID = 0 WHERE Company_ID = ?", o1);
        // Designs bought from the other company now name the player as supplier. Where the buyer
        // is the player too, the link is dissolved further down.
        for (const char* t : {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo"})
            run(std::string("UPDATE ") + t + " SET RebadgeBuyFromCompID = 0 WHERE RebadgeBuyFromCompID = ?", o1);
        run("UPDATE ContractsGranted SET CompID = 0 WHERE CompID = ?1 AND CompID != 0 AND ProjectID < 0", o1);
        // For each table the order is owner, then royalty receiver, then clean-up. The last step
        // needs both transfers done, and so covers the player's designs that paid the other
        // company as well as the reverse.
        for (const char* t : {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo"}) {
            const std::string table = t;
            run("UPDATE " + table + " SET Company_ID = 0 WHERE Company_ID = ?", o1);
            run("UPDATE " + table + " SET RoyalityComp = 0 WHERE RoyalityComp = ?", o1);
            // The merged company pays no royalties to itself.
            run("UPDATE " + table + " SET RoyalityComp = -1 WHERE RoyalityComp = 0 AND Company_ID = 0", {});
        }
        run("UPDATE UsedVehicleLists SET CompanyID = 0 WHERE CompanyID = ?", o1);
        run("DELETE FROM Strike WHERE CompanyID = ?", o1);
        run("DELETE FROM Marketing WHERE CompanyID = ?", o1);
        run("UPDATE ReserveStorage SET CompanyID = 0 WHERE CompanyID = ?", o1);
        run("DELETE FROM RacingBudget WHERE CompID = ?", o1);
        run("DELETE FROM BenefitsAgreement WHERE CompanyID = ?", o1);
        // Clears the registers of both companies. Everything needed from them, the player's stake,
        // the outside holders and the other company's stake in the player, has been read by now.
        run("DELETE FROM StockOwnership WHERE CompanyShares = ?1 OR CompanyShares = 0", o1);
        // The other company's racing programme ends.
        std::vector<std::int64_t> engines;
        // Looks for engines used by a single active race car; an engine shared by two or more is
        // not retired. The query needs Status = 1, so it must run before the cars themselves are
        // set to 0.
        for (db::Query q = query("SELECT Engine_ID, COUNT(*) FROM CarInfo WHERE Status = 1 AND isRaceCar = 1 AND "
                                 "Creator_ID = ? GROUP BY Engine_ID",
                                 o1);
             q.next();)
            if (q.int64(1) <= 1) engines.push_back(q.int64(0));
        for (std::int64_t engine : engines) run("UPDATE EngineInfo SET Status = 0 WHERE Engine_ID = ?", {engine});
        // Removes the production lines of these cars, which is why the factories are recounted
        // after the unit.
        run("DELETE FROM CarManufactor WHERE Car_ID IN (SELECT Car_ID FROM CarInfo WHERE isRaceCar = 1 AND Creator_ID = ?)",
            o1);
        // The next statement depends on this one: it ends the rebadge contracts that belong to
        // cars whose Status is 0.
        run("UPDATE CarInfo SET Status = 0 WHERE isRaceCar = 1 AND Creator_ID = ?", o1);
        run("UPDATE ContractsGranted SET Active = 0 WHERE IndexID IN (SELECT RebadgeContractGrantedID FROM CarInfo WHERE "
            "RebadgeContractGrantedID > 0 AND Status = 0) AND CompID != 0 AND Active > 0 AND ProjectID < 0",
            {});
        // The merged company neither buys from nor supplies itself.
        struct Kind {
            // One row for each kind of design: its table, its id column and the condition on
            // RequestType that selects its contracts. All three are pasted into the SQL as text,
            // so they must stay constants from the code.
            const char *table, *id, *types;
        };
        for (const Kind& k : {Kind{"ChassisInfo", "Chassis_ID", "RequestType IN (6, 8)"},
                              Kind{"EngineInfo", "Engine_ID", "RequestType BETWEEN 2 AND 5"},
                              Kind{"GearboxInfo", "Gearbox_ID", "RequestType IN (7, 9)"},
                              Kind{"CarInfo", "Car_ID", "RequestType <= 1"}}) {
            // Supplier and owner can both be 0 only after the two transfers above. The design then
            // goes back to having no supplier, with -1 in the link columns.
            run(std::string("UPDATE ") + k.table +
                    " SET RebadgeBuyFromCompID = -1, RebadgeBuyPrice = -1, RebadgeBuyInventory = -1, "
                    "RebadgeContractGrantedID = -1, RebadgeBuyerPartID = -1, RebadgeMovedThisMonth = 0 WHERE "
                    "RebadgeBuyFromCompID = 0 AND Company_ID = 0",
                {});
            // Used for both ends of a contract. ProjectID is negated before the comparison, so -42
            // matches design 42. A contract goes only if both ends are the company's own or 0; one
            // with an outside partner stays.
            const std::string own = std::string("SELECT ") + k.id + " FROM " + k.table + " WHERE Company_ID = 0";
            // Each id list also holds 0.
            run(std::string("DELETE FROM ContractsGranted WHERE ") + k.types + " AND (ProjectID = 0 OR -ProjectID IN (" +
                    own + ")) AND (UnitID = 0 OR UnitID IN (" + own + "))",
                {});
        }
        // Each insert works out its own indexID, so it sees the row written just before it and the
        // ids do not clash. All holdings are now in company 0, whatever they were in before.
        for (const auto& [holder, entry] : outside)
            run("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES ((SELECT "
                "IFNULL(MAX(indexID), 0) + 1 FROM StockOwnership), ?, 0, ?, ?)",
                {holder, entry.first, sixDecimalValue(entry.second)});
        // The free float is what no one else holds, so the register adds up to the shares issued.
        run("UPDATE CompanyList SET STOCKS_AVALIABLE = STOCKS_ISSUED - STOCKS_SELFOWNED - STOCK_INSTITUTIONAL_SHARES - "
            "(SELECT CAST(TOTAL(Shares) AS INTEGER) FROM StockOwnership WHERE CompanyShares = 0) WHERE ID = 0",
            {});
        // Update first, insert only if no such entry exists, so a second merger overwrites the
        // year instead of adding another row.
        run("UPDATE GameInfo SET GameInfo_Data = ? WHERE GameInfo_Varible = 'ConsolidationYear'", {std::to_string(year)});
        if (readInt64("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible = 'ConsolidationYear'", {}, 0) == 0)
            run("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('ConsolidationYear', ?)",
                {std::to_string(year)});
        // The player's old identity stays as a marque under the next free id.
        run("CREATE TEMPORARY TABLE MergedCompanyIdentity AS SELECT * FROM CompanyList WHERE ID = 0", {});
        // A table made by CREATE TABLE AS carries no key constraint, so the copied row can give up
        // id 0 here and be inserted beside the original. Owner 0 and ACTIVE 0 make it a marque of
        // the player.
        run("UPDATE MergedCompanyIdentity SET ID = NULL, ACTIVE = 0, OWNER_ID = 0", {});
        run("INSERT INTO CompanyList SELECT * FROM MergedCompanyIdentity", {});
        run("DROP TABLE MergedCompanyIdentity", {});
        // Renaming has to wait until the copy is made, or the marque would get the new name as
        // well. The name is kept in two tables, and both must change together.
        run("UPDATE CompanyList SET COMPANY_NAME = ? WHERE ID = 0", {newName});
        run("UPDATE PlayerInfo SET Player_Data = ? WHERE Player_Varible = 'Company_Name'", {newName});
        // The last statement of the unit, so the early refusal and an error on the way both leave
        // it false.
        done = true;
    });
    if (!done) return false;
    // The other company's race car lines are gone: its factories count only the lines left.
    factoryCleanUp();
    return true;
}

// Writes only a memo with an offer; no company is changed here. The candidate is drawn once, and
// if it fails the later tests there is no offer this time and no second draw.
void GameData::generateRandomConsolidationOfferForPlayer() {
    const int year = getCurrentYear(true), now = year * 12 + getCurrentTurn(true);
    guarded("Processing generateRandomConsolidationOfferForPlayer ", [&] {
        std::int64_t equityP = 0, issuedP = 0, selfP = 0;
        std::string nameP;
        for (db::Query q = query("SELECT EQUITY, COMPANY_NAME, STOCKS_ISSUED, STOCKS_SELFOWNED FROM CompanyList WHERE ID = 0");
             q.next();) {
            equityP = q.int64(0);
            nameP = q.text(1);
            issuedP = q.int64(2);
            selfP = q.int64(3);
        }
        // One struggling company, the database's draw among them.
        std::vector<std::pair<int, double>> struggling;
        // The filter comes before the average, so recent is the mean of the loss-making entries
        // alone and a profitable entry in the same year does not soften it.
        for (db::Query q = query("SELECT CompanyID, AVG(Eps) FROM StockHistory WHERE Eps < 0 AND Year * 12 + Turn > ? "
                                 "GROUP BY CompanyID ORDER BY RANDOM() LIMIT 1",
                                 {now - 12});
             q.next();)
            struggling.emplace_back(q.integer(0), q.real(1));
        if (struggling.empty()) return;
        const auto [candidate, recent] = struggling[0];
        // Covers the four years before the last one. A company without history there gets 0, which
        // fails the test for earlier losses below.
        const double earlier = readReal("SELECT IFNULL(AVG(Eps), 0) FROM StockHistory WHERE CompanyID = ? AND Year * 12 + "
                                        "Turn BETWEEN ? AND ?",
                                        {candidate, now - 60, now - 12}, 0);
        // Set only if the row passes the size and age limits: against a player equity of
        // 10,000,000 the candidate must be under 5,000,000, and in 1950 it must have been founded
        // before 1940.
        bool qualifies = false;
        std::string nameC;
        std::int64_t issuedC = 0, equityC = 0;
        // Only another company still in play can merge: never the player's own, nor one wound up
        // or taken over since its last losses (the merger itself would refuse it).
        for (db::Query q = query("SELECT COMPANY_NAME, STOCKS_ISSUED, EQUITY FROM CompanyList WHERE ID = ? AND ID != 0 "
                                 "AND ACTIVE = 1 AND EQUITY < ? AND FOUNDED < ?",
                                 {candidate, static_cast<double>(equityP) * 0.5, year - 10});
             q.next();) {
            qualifies = true;
            nameC = q.text(0);
            issuedC = q.int64(1);
            equityC = q.int64(2);
        }
        // The losses must be lasting and getting worse: -2 after -1 qualifies, -1 after -2 does
        // not, nor does a loss after profitable years.
        if (!(recent < 0 && recent < earlier && earlier < 0 && qualifies)) return;
        const std::int64_t held = readInt64(
            "SELECT Shares FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ? LIMIT 1",
            {candidate}, 0);
        const std::string proposed = mergedCompanyName(nameP, nameC);
        std::int64_t own = selfP;
        // Mirrors the merger's treatment of an unlisted player. If the candidate has 1,000 shares
        // and the player holds 200 of them, the stake shown is (200 + 1,000) / 2,000 = 60 percent.
        if (issuedP == 0) own = issuedP = issuedC;
        const float percentage = issuedC + issuedP != 0 ? static_cast<float>(held + own) /
                                                              static_cast<float>(issuedC + issuedP) * 100.0f
                                                        : 1.0f;
        events::ActionMemoRow memo;
        memo.type = 1046;
        memo.unitId = "0";
        // The id and the proposed name are stored apart from the texts, and they correspond to the
        // two arguments consolidateCompanies takes.
        memo.data[0] = std::to_string(candidate);
        memo.data[1] = proposed;
        memo.choices[0] = {512, word(1397), formatText(word(14502), nameC, proposed, decimals(percentage, 1))};
        memo.choices[1] = {513, word(12392), formatText(word(14500), nameC)};
        // The description gives the stake with two decimals, the choice above with one, and adds
        // the combined equity of both companies.
        memo.actionDesc = formatText(word(14499), nameC, proposed, decimals(percentage, 2),
                                     addThousandsSeparators(std::to_string(equityP + equityC)));
        events::insertActionMemo(*this, memo);
    });
}
