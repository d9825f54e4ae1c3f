// Marques changing hands: a marque offered for sale with a price and a buyer, the sale
// itself (the marque set free with new capital, bought out by itself or sold to another
// company) with its assets moved to their new holder, and the player buying a rival's
// marque. Each sale and purchase is one unit: a refusal or an error leaves every company,
// its money, designs and facilities as they were.
#include <string>
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/corporate/DesignSkillMerge.h"

namespace {

// The three component tables share the columns Company_ID, Creator_ID and RoyalityComp, so one
// loop can move licensed and own parts alike. CarInfo is left out because vehicles move in a later
// step, once clearMarqueVehicles has found them under the seller.
const char* const kComponentTables[] = {"ChassisInfo", "EngineInfo", "GearboxInfo"};

// Ties a design table to its id column and to the ContractsGranted rows whose UnitID refers to
// that table. The strings are pasted into SQL as they stand, so they have to remain literals from
// this code.
struct DesignKind {
    const char *table, *id, *kinds;
};
// The RequestType conditions do not overlap: 6 and 8 go to chassis, 2 to 5 to engines, 7 and 9 to
// gearboxes, and 1 or less to cars. UnitID alone does not say which table it points into, so a
// contract with RequestType 4 is looked up among the engines only.
const DesignKind kKinds[] = {{"ChassisInfo", "Chassis_ID", "RequestType IN (6, 8)"},
                             {"EngineInfo", "Engine_ID", "RequestType BETWEEN 2 AND 5"},
                             {"GearboxInfo", "Gearbox_ID", "RequestType IN (7, 9)"},
                             {"CarInfo", "Car_ID", "RequestType <= 1"}};

// Both subqueries fix ?1 as the marque. A statement that embeds one must bind the marque first,
// whatever order its other values take. They select by creator alone, so they give the same rows
// before and after a change of Company_ID.
const char* const kMarqueCars = "(SELECT Car_ID FROM CarInfo WHERE Creator_ID = ?1)";
const char* const kMarqueEngines = "(SELECT Engine_ID FROM EngineInfo WHERE Creator_ID = ?1)";

// The marque's race cars stop; an engine used by one running race car alone stops with it.
void retireRaceCars(GameData& gd, int marque) {
    // The engines are gathered before any update, because the count looks at cars with Status = 1
    // and the last statement here sets those to 0. An engine in one running race car of the marque
    // is listed; one shared by two of them is not and keeps its status.
    std::vector<std::int64_t> engines;
    for (db::Query q = gd.query("SELECT Engine_ID, COUNT(*) FROM CarInfo WHERE Status = 1 AND isRaceCar = 1 AND "
                                "Creator_ID = ? GROUP BY Engine_ID",
                                {marque});
         q.next();)
        if (q.int64(1) <= 1) engines.push_back(q.int64(0));
    for (std::int64_t engine : engines) gd.run("UPDATE EngineInfo SET Status = 0 WHERE Engine_ID = ?", {engine});
    gd.run("DELETE FROM CarManufactor WHERE Car_ID IN (SELECT Car_ID FROM CarInfo WHERE isRaceCar = 1 AND Creator_ID = ?)",
           {marque});
    gd.run("UPDATE CarInfo SET Status = 0 WHERE isRaceCar = 1 AND Creator_ID = ?", {marque});
}

// The seller's vehicles of the marque leave production, sale and storage.
void clearMarqueVehicles(GameData& gd, int seller, int marque) {
    // The cars are found through the seller's Company_ID, so this has to run before CarInfo passes
    // to the new holder. Afterwards the subquery would match nothing and the old production, sale
    // and storage rows would remain.
    const std::string cars = "(SELECT Car_ID FROM CarInfo WHERE Company_ID = ?1 AND Creator_ID = ?2)";
    gd.run("DELETE FROM CarManufactor WHERE Car_ID IN " + cars, {seller, marque});
    gd.run("DELETE FROM CarDistro WHERE Car_ID IN " + cars, {seller, marque});
    gd.run("DELETE FROM ReserveStorage WHERE CarID IN " + cars, {seller, marque});
}

// The seller's factories of the marque go to the new holder (freshly staffed, without
// production lines or pending work) or stay with the seller as its own.
void moveFactories(GameData& gd, int seller, int marque, int holder, bool included, bool independent) {
    // Factories left out of the deal get the seller as creator, so they no longer point at a
    // marque that has left the group.
    if (!included) {
        gd.run("UPDATE FactoryInfo SET Creator_ID = Company_ID WHERE Company_ID = ? AND Creator_ID = ?", {seller, marque});
        return;
    }
    // A floor, not a reset: 40 becomes 75 while 90 stays. It must come before the next update,
    // which takes away the seller's Company_ID that this condition relies on.
    gd.run("UPDATE FactoryInfo SET RestoreMoral = 75 WHERE Company_ID = ? AND Creator_ID = ? AND RestoreMoral <= 75",
           {seller, marque});
    gd.run("UPDATE FactoryInfo SET Company_ID = ?3, APMorale = 100 WHERE Company_ID = ?1 AND Creator_ID = ?2",
           {seller, marque, holder});
    // Set free, the marque is the holder and keeps every factory it has; a buyer takes the marque's.
    const std::string moved = independent ? "FROM FactoryInfo WHERE Company_ID = ?3"
                                          : "FROM FactoryInfo WHERE Company_ID = ?3 AND Creator_ID = ?2";
    // By now the rows belong to the holder, hence the search by ?3. With a buyer, the extra test
    // on the creator spares the production lines of factories the buyer already had. Numbered
    // placeholders let the same three values serve both forms, even where ?2 does not appear.
    gd.run("DELETE FROM CarManufactor WHERE Factory_ID IN (SELECT Factory_ID " + moved + ")", {seller, marque, holder});
    // The pending work is still booked under the seller's CompanyID, with the city in OtherInfo as
    // text. It is therefore matched by seller and city, not by factory, and the cast makes the
    // text comparable with City_ID.
    gd.run("DELETE FROM DelayedActions WHERE Type IN ('FactoryResize', 'UpgradeFactory') AND CompanyID = ?1 AND "
           "CAST(OtherInfo AS INTEGER) IN (SELECT City_ID " + moved + ")",
           {seller, marque, holder});
}

// Branches follow the same two paths as factories: they stay with the seller under its own name,
// or pass to the holder and lose their sales entries. The change of Company_ID comes first here
// too, since the deletions look the rows up under the holder.
void moveBranches(GameData& gd, int seller, int marque, int holder, bool included, bool independent) {
    if (!included) {
        gd.run("UPDATE BranchInfo SET Creator_ID = Company_ID WHERE Company_ID = ? AND Creator_ID = ?", {seller, marque});
        return;
    }
    gd.run("UPDATE BranchInfo SET Company_ID = ?3 WHERE Company_ID = ?1 AND Creator_ID = ?2", {seller, marque, holder});
    const std::string moved = independent ? "FROM BranchInfo WHERE Company_ID = ?3"
                                          : "FROM BranchInfo WHERE Company_ID = ?3 AND Creator_ID = ?2";
    gd.run("DELETE FROM CarDistro WHERE Branch_ID IN (SELECT Branch_ID " + moved + ")", {seller, marque, holder});
    // Marketing is kept by company and city, not by branch, so the seller's campaigns end in each
    // city where a moved branch stands.
    gd.run("DELETE FROM Marketing WHERE CompanyID = ?1 AND City IN (SELECT City_ID " + moved + ")",
           {seller, marque, holder});
}

}  // namespace

// Adds a quarter of the building costs and a tenth of the design costs to a value for the marque's
// images. With factories built for 4,000,000, designs for 500,000 and images summing to 200 in
// 1920, fewMoreTurns off, that is 1,000,000 + 50,000 + 25 * 10200 * 21 + 10000 = 6,415,000.
// Factories or branches left out are summed in withheld instead.
std::int64_t GameData::marqueSalePrice(int marque, int seller, bool factories, bool branches, std::int64_t& withheld) {
    const db::Values sm{seller, marque};
    std::int64_t price = 0;
    withheld = 0;
    // TOTAL gives 0 rather than NULL over no rows, so a marque without factories adds nothing. The
    // conditional below picks the variable that receives the sum, price or withheld, and the
    // branches are handled alike.
    const std::int64_t factoryValue = readInt64(
        "SELECT CAST(TOTAL(Built_Cost * 0.25) AS INTEGER) FROM FactoryInfo WHERE Company_ID = ? AND Creator_ID = ?", sm, 0);
    (factories ? price : withheld) += factoryValue;
    const std::int64_t branchValue = readInt64("SELECT CAST(TOTAL(Construction_Cost * 0.25) AS INTEGER) FROM BranchInfo "
                                               "WHERE Company_ID = ? AND Creator_ID = ?",
                                               sm, 0);
    (branches ? price : withheld) += branchValue;
    // Each fragment closes the CAST parenthesis that the loop body opens, so the two have to be
    // changed together. Every sum is cut to a whole number on its own before it is added.
    for (const char* sum : {"TOTAL(designcost * 0.1) AS INTEGER) FROM CarInfo",
                            "TOTAL(Design_Cost * 0.1) AS INTEGER) FROM ChassisInfo",
                            "TOTAL(designcost * 0.1) AS INTEGER) FROM EngineInfo",
                            "TOTAL(Design_Cost * 0.1) AS INTEGER) FROM GearboxInfo"})
        price += readInt64(std::string("SELECT CAST(") + sum + " WHERE Company_ID = ? AND Creator_ID = ?", sm, 0);
    // The image sum is divided by 8 and cut, so 207 counts as 25. If the marque has no row, the
    // price remains the bare sum of its assets, without even the fixed 10000.
    for (db::Query q = query("SELECT CAST((IMAGE_GLOBAL_GENERAL + IMAGE_QUALITY + IMAGE_RACING + IMAGE_WORK) / 8.0 AS "
                             "INTEGER) FROM CompanyList WHERE ID = ?",
                             {marque});
         q.next();) {
        // The factor grows by one a year, 1 in 1900 and 21 in 1920, but is held at 121 while
        // fewMoreTurns is set.
        const double years = fewMoreTurns ? 121.0 : static_cast<double>(getCurrentYear(true) - 1899);
        price = static_cast<std::int64_t>(static_cast<double>(q.int64(0)) * 10200.0 * years + 10000.0 +
                                          static_cast<double>(price));
    }
    return price;
}

// Prices the marque and then either draws a buyer or confirms the one passed in. buyerId is read
// as well as written: -1 stands for independence, -5 for no buyer found, and other values for a
// company. The result is true only if there is an offer and no error occurred.
bool GameData::buyerOffer(int marque, int seller, std::int64_t& price, std::string& buyerName, int& buyerId,
                          bool drawBuyer, bool factories, bool branches) {
    price = 0;
    bool offered = true;
    // A database error is no offer: the price and buyer may be half made.
    const bool ok = guarded("buyerOffer..", [&] {
        std::int64_t withheld = 0;
        price = marqueSalePrice(marque, seller, factories, branches, withheld);
        if (!drawBuyer) {
            // A -5 left by an earlier draw still means that nobody wants the marque. For other ids
            // the name is replaced only if a row is found, so the caller's text stands when no
            // company has the id.
            if (buyerId == -5) {
                offered = false;
                return;
            }
            for (db::Query q = query("SELECT COMPANY_NAME FROM CompanyList WHERE ID = ?", {buyerId}); q.next();)
                buyerName = q.text(0);
            return;
        }
        // A draw of 0, 1 or 2 sets the marque free. This is decided before the search for rich
        // companies, so it can happen even if one could pay.
        if (random_->nextIntUpTo(9) <= 2) {
            // Independence with new capital, backed by investors of a city.
            buyerId = -1;
            for (db::Query q = query("SELECT City_NAME FROM CitiesInfo ORDER BY RANDOM() LIMIT 1"); q.next();)
                buyerName = formatText(word(346), q.text(0));
            return;
        }
        // The buyer is the database's draw among the companies rich enough.
        bool found = false;
        // A buyer needs more than ten times the full value, including what is withheld, so leaving
        // the factories out does not let poorer companies in. With a price of 6,000,000 and
        // 1,000,000 withheld, it must hold more than 70,000,000.
        for (db::Query q = query("SELECT ID, COMPANY_NAME FROM CompanyList WHERE ID != ? AND ID != ? AND FUNDS_ONHAND > ? "
                                 "AND ACTIVE = 1 ORDER BY RANDOM() LIMIT 1",
                                 {marque, seller, (price + withheld) * 10});
             q.next();) {
            found = true;
            buyerId = q.integer(0);
            buyerName = q.text(1);
        }
        if (!found) {
            buyerId = -5;
            offered = false;
        }
    });
    return ok && offered;
}

// Settles the sale in one step: company rows and money first, then the assets through
// transferSoldMarque, then shares, debts and the news. The price is worked out again here, so the
// factories and branches flags have to be those of the offer for the two prices to agree. A buyer
// equal to the marque is a buyout by itself.
bool GameData::sellOffMarque(int marque, int seller, int buyer, bool factories, bool branches, std::string buyerName) {
    const int year = getCurrentYear(true), month = getCurrentTurn(true);
    // markedExpenses and newsItems live in memory, where undoing the database step does not reach
    // them. Their state is noted here so that a failed sale can put both back.
    const std::int64_t markedBefore = markedExpenses;
    const std::size_t newsBefore = newsItems.size();
    // Set only at the end of the step. The early return for a vanished buyer is no error, so ok
    // alone would report it as a sale.
    bool done = false;
    const bool ok = monthStep("getting sellOffMarque..", [&] {
        const int m = marque, s = seller, b = buyer;
        // An offer stands for the month: a buyer merged into another company since it was made
        // would take the marque into a company that no longer runs, and the price from nobody.
        if (b != -1 && b != m &&
            readInt64("SELECT COUNT(*) FROM CompanyList WHERE ID = ? AND (ACTIVE = 1 OR ID = 0)", {b}, 0) == 0)
            return;
        // This must come before any asset moves, because the price counts what the seller still
        // holds of the marque. The withheld part matters only when a buyer is sought and is
        // ignored here.
        std::int64_t withheld = 0;
        const std::int64_t price = marqueSalePrice(m, s, factories, branches, withheld);
        // The number is drawn for every sale though only independence uses it; moving it into that
        // case would change what later draws return. With a draw of 500,000 and a year factor of
        // 2, the capital is 3,500,000 * 2 = 7,000,000.
        const std::uint32_t r = random_->nextIntUpTo(2000000);
        const auto capital = static_cast<std::int64_t>((3000000.0f + static_cast<float>(r)) * yearFactor1_048);
        const std::string marqueName = getCompanyNameByID(m), sellerName = getCompanyNameByID(s);
        if (b == -1) {
            // A company that is its own owner with ACTIVE = 1 runs independently. Its credit line
            // and stock figures are zeroed here, and the matching share, loan and bond rows are
            // deleted further down.
            run("UPDATE CompanyList SET OWNER_ID = ID, ACTIVE = 1, FUNDS_ONHAND = ?, BankruptingAction = 0, LOC_MAX = 0, "
                "LOC_BALANCE = 0, STOCKS_ISSUED = 0, STOCK_INSTITUTIONAL_SHARES = 0, STOCKS_AVALIABLE = 0, "
                "STOCKS_SELFOWNED = 0, STOCKS_PRICE = 0 WHERE ID = ?",
                {capital, m});
        } else {
            // Under another company the marque becomes a dormant group member with ACTIVE = 0;
            // having bought itself, it runs with ACTIVE = 1. Its FUNDS_ONHAND is not replaced as
            // it is on independence.
            run("UPDATE CompanyList SET OWNER_ID = ?, ACTIVE = ?, LOC_MAX = 0, LOC_BALANCE = 0, BankruptingAction = 0, "
                "STOCKS_ISSUED = 0, STOCK_INSTITUTIONAL_SHARES = 0, STOCKS_AVALIABLE = 0, STOCKS_SELFOWNED = 0, "
                "STOCKS_PRICE = 0 WHERE ID = ?",
                {b, b == m ? 1 : 0, m});
        }
        // The seller books the price as INCOME_SOLDASS, while its FUNDS_ONHAND is not touched by
        // this statement. Each design skill falls by 5 %, so 80 becomes 76.
        run("UPDATE CompanyList SET INCOME_SOLDASS = INCOME_SOLDASS + ?, DESIGN_ENGINE = DESIGN_ENGINE * 0.95, "
            "DESIGN_CHASSIS = DESIGN_CHASSIS * 0.95, DESIGN_TRANSMISSION = DESIGN_TRANSMISSION * 0.95, DESIGN_BODY = "
            "DESIGN_BODY * 0.95, DESIGN_LUX = DESIGN_LUX * 0.95, DESIGN_SAFETY = DESIGN_SAFETY * 0.95 WHERE ID = ?",
            {price, s});
        if (b != -1) {
            // Independence has no payer, so this runs only for a real buyer; a marque buying
            // itself pays from its own cash. The player's payment is also added to markedExpenses
            // below.
            run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND - ?1, COST_PURCHASED_ASSETS = COST_PURCHASED_ASSETS + "
                "?1 WHERE ID = ?2",
                {price, b});
            if (b == 0) markedExpenses += price;
        }
        transferSoldMarque(m, s, b, factories, branches, marqueName, sellerName);
        // The marque leaves with no shares in circulation, no loans and no bonds.
        run("DELETE FROM StockOwnership WHERE CompanyShares = ?", {m});
        run("DELETE FROM Loans WHERE CompID = ?", {m});
        run("DELETE FROM Bonds WHERE CompID = ?", {m});
        const std::string picture = "Office" + std::to_string(random_->nextIntUpTo(17)) + ".jpg";
        addNewsItem(month, year, 1, word(351), formatText(word(352), sellerName, marqueName, buyerName), picture);
        done = true;
    });
    // A refusal and an error end alike: the expenses regain their old value and the news list is
    // cut to its former length, which would otherwise announce a sale that did not happen.
    if (!ok || !done) {
        markedExpenses = markedBefore;
        newsItems.resize(newsBefore);
        return false;
    }
    // Reached only after a completed sale. The drawn buyer is then used up, whereas a failed sale
    // returns above and leaves the flag as it was.
    factoryCleanUp();
    marqueSaleBuyerDrawn = false;
    return true;
}

// Moves the rows of marque m held by seller s to m itself when b is -1, else to b. It relies on
// running inside the step of sellOffMarque, so that a failing statement also takes back the money
// and company changes made before it.
void GameData::transferSoldMarque(int m, int s, int b, bool factories, bool branches, const std::string& marqueName,
                                  const std::string& sellerName) {
    const std::string cars = kMarqueCars, engines = kMarqueEngines;
    if (b == -1) {
        // Here ?1 is the marque and ?2 the seller, while the helpers above take the seller first.
        // In the licence update SQL reads both right-hand sides from the old row, so Company_ID
        // receives the marque's id before RoyalityComp turns to -1.
        const db::Values ms{m, s};
        // The seller's licensed copies of the marque's designs pass to the marque without a licence.
        for (const char* t : kComponentTables)
            run(std::string("UPDATE ") + t + " SET Company_ID = RoyalityComp, RoyalityComp = -1 WHERE Company_ID = ?2 AND "
                                             "RoyalityComp = ?1",
                ms);
        for (const char* t : kComponentTables)
            run(std::string("UPDATE ") + t + " SET Company_ID = Creator_ID WHERE Company_ID = ?2 AND Creator_ID = ?1", ms);
        run("UPDATE UsedVehicleLists SET CompanyID = ?1 WHERE CompanyID = ?2 AND CarID IN " + cars, ms);
        run("UPDATE RacingBudget SET CompID = ?1 WHERE CompID = ?2 AND (CarID IN " + cars + " OR EngineID IN " + engines +
                ")",
            ms);
        // Components already belong to the marque at this point, so their contracts are found by
        // Company_ID, former licensed copies included. Vehicles change hands only further down and
        // are therefore found by creator.
        for (const DesignKind& k : kKinds) {
            const std::string units = std::string(k.table) == "CarInfo"
                                          ? cars
                                          : std::string("(SELECT ") + k.id + " FROM " + k.table + " WHERE Company_ID = ?1)";
            run("UPDATE ContractsGranted SET CompID = ?1 WHERE " + std::string(k.kinds) + " AND UnitID IN " + units, {m});
        }
        // Has to precede the CarInfo update below, as it looks for vehicles still held by the
        // seller.
        clearMarqueVehicles(*this, s, m);
        run("UPDATE RacingBudget SET Marque = ? WHERE Marque = ?", {sellerName, marqueName});
        run("UPDATE CarInfo SET Company_ID = Creator_ID WHERE Company_ID = ? AND Creator_ID = ?", {s, m});
        retireRaceCars(*this, m);
        moveFactories(*this, s, m, m, factories, true);
        moveBranches(*this, s, m, m, branches, true);
        return;
    }
    // The buyer joins as ?3. Creator_ID is left alone throughout the design updates, so the marque
    // can still be told apart from the buyer's other designs.
    const db::Values msb{m, s, b};
    for (const char* t : kComponentTables)
        run(std::string("UPDATE ") + t + " SET Company_ID = ?3, RoyalityComp = -1 WHERE Company_ID = ?2 AND "
                                         "RoyalityComp = ?1",
            msb);
    for (const char* t : kComponentTables)
        run(std::string("UPDATE ") + t + " SET Company_ID = ?3 WHERE Company_ID = ?2 AND Creator_ID = ?1", msb);
    clearMarqueVehicles(*this, s, m);
    // Runs before the marque's cars arrive, so it ends only contracts behind retired cars the
    // buyer already had. The same update without a company filter follows once the race cars are
    // retired. Contracts with CompID 0 are spared in both.
    run("UPDATE ContractsGranted SET Active = 0 WHERE IndexID IN (SELECT RebadgeContractGrantedID FROM CarInfo WHERE "
        "RebadgeContractGrantedID > 0 AND Company_ID = ? AND Status = 0) AND CompID != 0 AND Active > 0 AND ProjectID < 0",
        {b});
    run("UPDATE CarInfo SET Company_ID = ?3 WHERE Company_ID = ?2 AND Creator_ID = ?1", msb);
    run("UPDATE UsedVehicleLists SET CompanyID = ?3 WHERE CompanyID = ?2 AND CarID IN " + cars, msb);
    for (const DesignKind& k : kKinds) {
        const std::string units = std::string(k.table) == "CarInfo"
                                      ? cars
                                      : std::string("(SELECT ") + k.id + " FROM " + k.table +
                                            " WHERE Company_ID = ?3 AND Creator_ID = ?1)";
        run("UPDATE ContractsGranted SET CompID = ?3 WHERE " + std::string(k.kinds) + " AND UnitID IN " + units, msb);
    }
    // The buyer no longer buys from itself: its supply from itself and its contracts with itself end.
    for (const DesignKind& k : kKinds)
        run(std::string("UPDATE ") + k.table +
                " SET RebadgeBuyFromCompID = -1, RebadgeBuyPrice = -1, RebadgeBuyInventory = -1, "
                "RebadgeContractGrantedID = -1, RebadgeBuyerPartID = -1, RebadgeMovedThisMonth = 0 WHERE "
                "RebadgeBuyFromCompID = ?1 AND Company_ID = ?1",
            {b});
    // A negative ProjectID is the negated id of a design. With ProjectID -12 and UnitID 30, the
    // contract goes if both designs are the buyer's, and stays if 30 belongs to someone else. A 0
    // on one side passes that side's test.
    for (const DesignKind& k : kKinds) {
        const std::string own = std::string("(SELECT ") + k.id + " FROM " + k.table + " WHERE Company_ID = ?1)";
        run("DELETE FROM ContractsGranted WHERE " + std::string(k.kinds) + " AND (ProjectID = 0 OR -ProjectID IN " + own +
                ") AND (UnitID = 0 OR UnitID IN " + own + ")",
            {b});
    }
    run("UPDATE RacingBudget SET Marque = ? WHERE Marque = ?", {sellerName, marqueName});
    retireRaceCars(*this, m);
    run("UPDATE ContractsGranted SET Active = 0 WHERE IndexID IN (SELECT RebadgeContractGrantedID FROM CarInfo WHERE "
        "RebadgeContractGrantedID > 0 AND Status = 0) AND CompID != 0 AND Active > 0 AND ProjectID < 0",
        {});
    moveFactories(*this, s, m, b, factories, false);
    moveBranches(*this, s, m, b, branches, false);
}

// The player takes a rival's marque at a price the caller supplies. Factories and branches pass
// through the marque's own id on their way, so sellFactory and closeBranch can remove duplicates
// without touching the player's own in the same city. A refusal leaves bought false and is
// returned like an error.
bool GameData::purchaseMarqueFromAI(int rival, int marque, std::int64_t price) {
    const std::int64_t expensesBefore = unmarkedExpenses;
    bool bought = false;
    const bool ok = monthStep("purchaseMarqueFromAI. ", [&] {
        const int r = rival, m = marque;
        // Holding exactly the price is enough. The check comes before the first write, so a
        // refusal has nothing to undo.
        if (readInt64("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0", {}, 0) < price) return;
        // The order is rival, then marque, the reverse of the one in transferSoldMarque.
        const db::Values rm{r, m};
        clearMarqueVehicles(*this, r, m);
        const std::string marqueName = getCompanyNameByID(m), rivalName = getCompanyNameByID(r);
        // The factories are parked under the marque's own id, then those in cities where the
        // player already has one are sold and the rest pass to the player.
        run("DELETE FROM CarManufactor WHERE Factory_ID IN (SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = ?1 AND "
            "Creator_ID = ?2)",
            rm);
        run("UPDATE FactoryInfo SET RestoreMoral = 75 WHERE Company_ID = ?1 AND Creator_ID = ?2 AND RestoreMoral <= 75",
            rm);
        run("UPDATE FactoryInfo SET Company_ID = ?2, APMorale = 100, EquipWearVAL = 1 WHERE Creator_ID = ?2 AND "
            "Company_ID = ?1",
            rm);
        // Applies to the parked factories named as headquarters. A value of 1,000,000 with 10 cars
        // and a SliderTech of 0.4 costs 1,000,000 * 0.01 * 2 * 1.4 = 28,000 a month.
        run("UPDATE FactoryInfo SET Monthly_Cost = Value * 0.01 * (MaxCarsInProduction / 5.0) * (SliderTech + 1) WHERE "
            "Company_ID = ? AND FactoryName = 'HQ Facility'",
            {m});
        // The player's cities are read in full before anything is sold, since selling changes the
        // table being read. A parked factory that cannot be sold raises an error, which takes the
        // whole purchase back.
        std::vector<std::string> cities;
        for (db::Query q = query("SELECT City_ID FROM FactoryInfo WHERE Company_ID = 0"); q.next();)
            cities.push_back(q.text(0));
        for (const std::string& city : cities)
            if (readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = ? AND City_ID = ?", {m, city}, 0) > 0 &&
                !sellFactory(m, city))
                throw db::SQLiteException(__FILE__, __LINE__, "a parked factory could not be sold");
        run("UPDATE FactoryInfo SET Company_ID = 0 WHERE Company_ID = ?", {m});
        run("DELETE FROM CarDistro WHERE Branch_ID IN (SELECT Branch_ID FROM BranchInfo WHERE Company_ID = ?1 AND "
            "Creator_ID = ?2)",
            rm);
        run("UPDATE BranchInfo SET Company_ID = ?2 WHERE Creator_ID = ?2 AND Company_ID = ?1", rm);
        cities.clear();
        for (db::Query q = query("SELECT City_ID FROM BranchInfo WHERE Company_ID = 0"); q.next();)
            cities.push_back(q.text(0));
        for (const std::string& city : cities)
            if (readInt64("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = ? AND City_ID = ?", {m, city}, 0) > 0 &&
                !closeBranch(m, city))
                throw db::SQLiteException(__FILE__, __LINE__, "a parked branch could not be closed");
        // The player's skills are loaded first and then blended in place with the marque's. 40
        // against 60 gives 50, and 60 against 40 gives 57. Without a row for the marque, the
        // player's own values remain.
        std::int64_t skills[kMergedDesignSkillCount] = {};
        for (db::Query q = query(std::string("SELECT ") + kMergedDesignSkillColumns + " FROM CompanyList WHERE ID = 0");
             q.next();)
            for (int i = 0; i < kMergedDesignSkillCount; ++i) skills[i] = static_cast<std::int64_t>(q.real(i));
        for (db::Query q =
                 query(std::string("SELECT ") + kMergedDesignSkillColumns + " FROM CompanyList WHERE ID = ?", {m});
             q.next();)
            for (int i = 0; i < kMergedDesignSkillCount; ++i)
                skills[i] = mergedDesignSkill(skills[i], static_cast<std::int64_t>(q.real(i)));
        // Vehicles built on parts the rival buys in stay behind, retired.
        std::vector<int> boughtIn;
        // The search needs the designs still under the rival, so it stands before the update that
        // hands them to the player. A car qualifies if its chassis, engine, gearbox or the car
        // itself has a RebadgeBuyerPartID.
        for (db::Query q = query("SELECT Car_ID FROM CarInfo WHERE Company_ID = ?1 AND Creator_ID = ?2 AND (Chassis_ID IN "
                                 "(SELECT Chassis_ID FROM ChassisInfo WHERE Company_ID = ?1 AND RebadgeBuyerPartID != -1) "
                                 "OR Engine_ID IN (SELECT Engine_ID FROM EngineInfo WHERE Company_ID = ?1 AND "
                                 "RebadgeBuyerPartID != -1) OR Gearbox_ID IN (SELECT Gearbox_ID FROM GearboxInfo WHERE "
                                 "Company_ID = ?1 AND RebadgeBuyerPartID != -1) OR RebadgeBuyerPartID != -1)",
                                 rm);
             q.next();)
            boughtIn.push_back(q.integer(0));
        for (int car : boughtIn) {
            checkComponentAndRemove(1, car, r, false);
            run("DELETE FROM CarDistro WHERE Car_ID = ?", {car});
        }
        run("UPDATE BranchInfo SET Company_ID = 0 WHERE Company_ID = ?", {m});
        for (const DesignKind& k : kKinds)
            run(std::string("UPDATE ") + k.table + " SET Company_ID = 0 WHERE Creator_ID = ?2 AND Company_ID = ?1", rm);
        run("UPDATE CompanyList SET OWNER_ID = 0, BankruptingAction = 0 WHERE ID = ?", {m});
        run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + ? WHERE ID = ?", {price, r});
        // The values are written by position, so their order must match kMergedDesignSkillColumns.
        run("UPDATE CompanyList SET DESIGN_ENGINE = ?, DESIGN_CHASSIS = ?, DESIGN_TRANSMISSION = ?, DESIGN_BODY = ?, "
            "DESIGN_LUX = ?, DESIGN_SAFETY = ? WHERE ID = 0",
            {skills[0], skills[1], skills[2], skills[3], skills[4], skills[5]});
        run("UPDATE CompanyList SET DESIGN_ENGINE = DESIGN_ENGINE * 0.95, DESIGN_CHASSIS = DESIGN_CHASSIS * 0.95, "
            "DESIGN_TRANSMISSION = DESIGN_TRANSMISSION * 0.95, DESIGN_BODY = DESIGN_BODY * 0.95, DESIGN_LUX = DESIGN_LUX * "
            "0.95, DESIGN_SAFETY = DESIGN_SAFETY * 0.95 WHERE ID = ?",
            {r});
        // The rival's racing entries under the marque's name run on under the rival's own name.
        run("UPDATE RacingBudget SET Marque = ? WHERE Marque = ?", {rivalName, marqueName});
        // The values are bound marque first, unlike rm, because kMarqueCars expects the marque as
        // ?1.
        run("UPDATE UsedVehicleLists SET CompanyID = 0 WHERE CompanyID = ?2 AND CarID IN " + std::string(kMarqueCars),
            {m, r});
        retireRaceCars(*this, m);
        run("UPDATE ContractsGranted SET Active = 0 WHERE IndexID IN (SELECT RebadgeContractGrantedID FROM CarInfo WHERE "
            "RebadgeContractGrantedID > 0 AND Status = 0) AND CompID != 0 AND Active > 0 AND ProjectID < 0",
            {});
        // The player's FUNDS_ONHAND is not reduced in this step: the price is booked as an active
        // expenditure and added to unmarkedExpenses, while the rival has its money at once. IFNULL
        // makes the first key 1 in an empty table.
        run("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES ((SELECT IFNULL(MAX(IndexID), "
            "0) + 1 FROM MiscExpenditures), 0, 'BuyingMarque', ?, 1)",
            {price});
        unmarkedExpenses += price;
        // Comes last because it needs the branches and cars already in the player's hands.
        if (autoSell) rebuildPlayerDistribution(m);
        bought = true;
    });
    if (!ok || !bought) {
        unmarkedExpenses = expensesBefore;
        return false;
    }
    factoryCleanUp();
    return true;
}
