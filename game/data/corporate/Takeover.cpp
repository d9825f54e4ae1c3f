// A company takeover: the buyer takes the target's cash, debts, designs, facilities,
// stock, contracts and holdings; the target's other shareholders are paid out; the target
// and its marques become inactive rows owned by the buyer. All of it is one unit: a
// refusal or a database error leaves both companies and every holder as they were.
#include <algorithm>
#include <cmath>
#include <map>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/corporate/DesignSkillMerge.h"

namespace {

// Reads both companies first, refuses before any row changes, then rewrites ownership table by
// table inside one monthStep. Values gathered early (skills, cash, pensions, payouts, merged
// holdings) are kept in locals, because later statements delete or re-own the rows they came from.
// Many statements find their rows by the target's id, so each must run before that table is handed
// to the buyer, while the clean-ups that look for dealings of the buyer with itself must run
// after. A rival buyer then gets its offers widened within the same step. In-memory totals and the
// factory clean-up follow only on success.
const char* const kDesignTables[] = {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo"};

}  // namespace

// Returns an empty text on success and a message to show otherwise. The lambda reports through
// refusal, done and cash, which live outside it so that the code after the step can read them.
std::string GameData::stockAcquisition(int buyer, int target, std::int64_t totalPrice, float pricePerShare) {
    // Company 0 is the player and is not taken over here: nothing is written, and the caller gets
    // the same empty text as for a success.
    if (target == 0) return "";
    auto word = [&](int id) { return services_ ? services_->getWord(id) : std::string(); };
    const int y = getCurrentYear(true), m = getCurrentTurn(true);
    // Months are counted as year * 12 + month, so June 1950 is 1950 * 12 + 6 = 23,406. The
    // StockHistory queries below build the same number from Year and Turn.
    const int now = y * 12 + m;
    std::string refusal;
    // Separates a finished takeover from a refusal: a refusal leaves the lambda by a plain return,
    // so ok alone cannot tell them apart.
    bool done = false;
    std::int64_t cash = 0;
    bool ok = monthStep("getting stockAcquisition..", [&] {
        auto& st = *statement_;
        // The comparison is strict: a buyer whose funds equal the price exactly is refused.
        if (!hasRow("SELECT 1 FROM CompanyList WHERE ID = ? AND FUNDS_ONHAND > ?", {buyer, totalPrice})) {
            refusal = word(13953);
            return;
        }
        std::int64_t skills[kMergedDesignSkillCount] = {};
        // The buyer's skills are the starting values that the target's are merged into below, so
        // this row has to be read first.
        db::Query buyerRow =
            query(std::string("SELECT ") + kMergedDesignSkillColumns + " FROM CompanyList WHERE ID = ?", {buyer});
        if (buyerRow.next())
            for (int i = 0; i < kMergedDesignSkillCount; ++i) skills[i] = static_cast<std::int64_t>(buyerRow.real(i));
        std::int64_t pensionFunds = 0, pensionLiabilities = 0;
        float cover = 0;
        // SQLite yields NULL for a division by zero, so a target without costs gets a cover of 0.
        // The skill columns follow the four leading ones, hence the offset of 4 when they are
        // read.
        db::Query targetRow =
            query(std::string("SELECT FUNDS_ONHAND, PENSION_FUNDS, PENSION_LIABILITIES, IFNULL((INCOME_LASTYEAR + "
                              "INCOME_YTD) / (COST_TOTAL_LASTYEAR + COST_TOTAL_YTD), 0), ") +
                      kMergedDesignSkillColumns + " FROM CompanyList WHERE ID = ?",
                  {target});
        if (targetRow.next()) {
            cash = targetRow.int64(0);
            pensionFunds = targetRow.int64(1);
            pensionLiabilities = targetRow.int64(2);
            cover = static_cast<float>(targetRow.real(3));
            for (int i = 0; i < kMergedDesignSkillCount; ++i)
                skills[i] = mergedDesignSkill(skills[i], static_cast<std::int64_t>(targetRow.real(4 + i)));
        }
        // Only the player faces a shareholder vote, and a stake of half the issued shares or more
        // skips it. With no shares issued the stake counts as 0, which avoids the division.
        if (buyer == 0) {
            const std::int64_t issued = readInt64("SELECT STOCKS_ISSUED FROM CompanyList WHERE ID = ?", {target}, 1);
            const auto held = static_cast<std::int64_t>(readReal(
                "SELECT TOTAL(Shares) FROM StockOwnership WHERE CompanyShares = ? AND CompanyID = 0", {target}, 0));
            const double stake = issued != 0 ? static_cast<double>(held) / static_cast<double>(issued) : 0;
            if (stake < 0.5) {
                const std::int64_t rest = issued - held;
                const double yield = readReal("SELECT AVG(Eps / SharePrice) FROM StockHistory WHERE CompanyID = ? "
                                              "AND Year > ?", {target, y - 3}, 0);
                // Estimates the opposing shares among those the player does not hold. A yield of 0
                // gives 0.6 of them; 0.05 gives about 0.166 + 0.6 = 0.766, so 600 shares become
                // 459. The negative case raises the magnitude and subtracts it, because pow of a
                // negative number to 0.6 is not a number.
                const auto base = static_cast<std::int64_t>(
                    (yield >= 0 ? std::pow(yield, 0.6) + 0.6 : 0.6 - std::pow(-yield, 0.6)) * static_cast<double>(rest));
                const double r1 = readReal("SELECT TOTAL(Revenues) FROM StockHistory WHERE CompanyID = ? AND "
                                           "Turn + Year * 12 > ?", {target, now - 14}, 0);
                const double r0 = readReal("SELECT TOTAL(Revenues) FROM StockHistory WHERE CompanyID = ? AND "
                                           "Turn + Year * 12 BETWEEN ? AND ?", {target, now - 24, now - 12}, 0);
                // Cover weighs on 40 % of the estimate. With a base of 459 and a cover of 1.2 this
                // is 220.32 + 275.4, cut to 495; a cover of 0 would leave 275.
                auto a = static_cast<std::int64_t>(base * 0.4 * cover + base * 0.6);
                if (r1 < r0) a = static_cast<std::int64_t>((r1 / r0) * (a * 0.4) + a * 0.6);
                // The draw scales the estimate by a factor from 0.9 up to 1, so the same offer can
                // meet different resistance on another try.
                auto against = static_cast<std::int64_t>(random_->nextRealExclusive(0.1) * a + a * 0.9);
                if (against > issued) against = rest;
                const std::int64_t votesFor = held + issued - against;
                // A tie refuses the takeover.
                if (votesFor <= against) {
                    refusal = word(13954) + "\n\n" +
                              formatText(word(88), addThousandsSeparators(std::to_string(votesFor)),
                                         addThousandsSeparators(std::to_string(against)));
                    return;
                }
            }
        }
        // Where the buyer already has a branch or a factory, the target's there is closed or
        // sold by the facility operations, so the buyer keeps one of each per city.
        for (const std::int64_t city :
             readInt64s("SELECT DISTINCT City_ID FROM BranchInfo WHERE Company_ID = ?", {buyer}))
            if (!closeBranch(target, std::to_string(city))) VT_DB_THROW("branch not closed in " + std::to_string(city));
        // The target is checked first, so sellFactory is called only for cities where both
        // companies have a factory. A failed sale throws, which abandons the whole step instead of
        // leaving two factories in one city.
        for (const std::int64_t city :
             readInt64s("SELECT DISTINCT City_ID FROM FactoryInfo WHERE Company_ID = ?", {buyer}))
            if (hasRow("SELECT 1 FROM FactoryInfo WHERE Company_ID = ? AND City_ID = ?", {target, city}) &&
                !sellFactory(target, std::to_string(city)))
                VT_DB_THROW("factory not sold in " + std::to_string(city));
        // One entry per holder, paid in ascending id order.
        std::map<std::int64_t, std::int64_t> payouts;
        // Read now, because the target's share register is deleted before the end. The buyer's own
        // shares are not paid out. Each row is cut to whole money before it is added: two rows of
        // 3 shares at 1.5 pay 4 + 4 = 8, not 9.
        db::Query holders = query(
            "SELECT CompanyID, Shares FROM StockOwnership WHERE CompanyShares = ? AND CompanyID != ?", {target, buyer});
        while (holders.next())
            payouts[holders.int64(0)] +=
                static_cast<std::int64_t>(static_cast<float>(holders.int64(1)) * pricePerShare);
        // Table and column names cannot be bound as parameters, so they are joined into the text;
        // the ids are bound. The extra condition must not contain placeholders of its own, since
        // only two values are passed.
        auto move = [&](const std::string& table, const std::string& column, const std::string& extra = "") {
            run("UPDATE " + table + " SET " + column + " = ? WHERE " + column + " = ?" + extra, {buyer, target});
        };
        // Bonds and loans must move before the buyer's CompanyList row is updated, because its
        // debt totals are summed again from these two tables.
        move("Bonds", "CompID");
        move("Loans", "CompID");
        // Rebadged models of the target end with the takeover.
        for (const std::int64_t car : readInt64s(
                 "SELECT Car_ID FROM CarInfo WHERE Company_ID = ?1 AND (RebadgeBuyerPartID != -1 OR Chassis_ID IN "
                 "(SELECT Chassis_ID FROM ChassisInfo WHERE Company_ID = ?1 AND RebadgeBuyerPartID != -1) OR "
                 "Engine_ID IN (SELECT Engine_ID FROM EngineInfo WHERE Company_ID = ?1 AND RebadgeBuyerPartID != -1) "
                 "OR Gearbox_ID IN (SELECT Gearbox_ID FROM GearboxInfo WHERE Company_ID = ?1 AND "
                 "RebadgeBuyerPartID != -1))",
                 {target})) {
            checkComponentAndRemove(1, static_cast<int>(car), target, false);
            // The offers go before CarDistro moves, otherwise the buyer would inherit offers of
            // these models.
            run("DELETE FROM CarDistro WHERE Car_ID = ?", {car});
        }
        // The first placeholder is number 1, the buyer, and ?2 is the target. Matching OWNER_ID as
        // well hands the target's marques straight to the buyer, so none is left owned by an
        // inactive company.
        run("UPDATE CompanyList SET ACTIVE = 0, OWNER_ID = ?, LOC_BALANCE = 0, LOC_PAYMENT = 0, "
            "LOC_MIN_PAYMENT = 0, STOCKS_AVALIABLE = 0, STOCKS_ISSUED = 0, STOCKS_SELFOWNED = 0, "
            "STOCK_INSTITUTIONAL_SHARES = 0, STOCKS_PRICE = 0 WHERE ID = ?2 OR OWNER_ID = ?2", {buyer, target});
        std::string setSkills;
        // The order must match kMergedDesignSkillColumns, since skills is filled by position from
        // that list; a swapped name would write one skill into another's column.
        const char* names[] = {"DESIGN_ENGINE", "DESIGN_CHASSIS", "DESIGN_TRANSMISSION", "DESIGN_BODY", "DESIGN_LUX",
                               "DESIGN_SAFETY"};
        for (int i = 0; i < kMergedDesignSkillCount; ++i)
            setSkills += std::string(", ") + names[i] + " = " + std::to_string(skills[i]);
        // Funds change by the net amount: a buyer with 800 paying 500 for a target holding 300
        // ends at 600, while the full 500 is booked as purchased assets. Debt totals are
        // recomputed rather than added, so they agree with the moved rows. The three plain
        // placeholders take numbers 1 to 3, which is why the rest start at ?4.
        run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + ?, PENSION_FUNDS = PENSION_FUNDS + ?, "
            "PENSION_LIABILITIES = PENSION_LIABILITIES + ?, BONDAMOUNT = (SELECT TOTAL(BONDS) FROM Bonds WHERE "
            "CompID = ?4), BONDPAYMENT = (SELECT TOTAL(COUPONPAYOUT) FROM Bonds WHERE CompID = ?4), LOANS = "
            "(SELECT TOTAL(LOANS) FROM Loans WHERE CompID = ?4), LOANMTHPAYMENT = (SELECT TOTAL(LOANMTHPAYMENT) "
            "FROM Loans WHERE CompID = ?4), COST_PURCHASED_ASSETS = COST_PURCHASED_ASSETS + ?5" + setSkills +
            " WHERE ID = ?4",
            {cash - totalPrice, pensionFunds, pensionLiabilities, buyer, totalPrice});
        // Contracts with a positive ProjectID end here. Those with a negative one, which holds a
        // design's id with its sign turned, move to the buyer further down.
        run("DELETE FROM ContractsGranted WHERE CompID = ? AND CompID != 0 AND ProjectID > 0", {target});
        run("DELETE FROM ContractBids WHERE CompID = ?", {target});
        move("BranchInfo", "Company_ID");
        move("CarDistro", "Company_ID");
        // At this point branches and offers already carry the buyer's id, while CarInfo and
        // CarManufactor still carry the target's. Moving the call changes what it finds.
        if (buyer == 0 && autoSell) rebuildPlayerDistribution(target);
        move("EmployeeBenefitsMonthly", "CompID");
        move("EmployeeBenefitsYear", "CompID");
        // Raises lower values to 75 and leaves higher ones alone. This and the next update select
        // by the target's id, so both come before the factories change owner.
        run("UPDATE FactoryInfo SET RestoreMoral = 75 WHERE Company_ID = ? AND RestoreMoral <= 75", {target});
        // A value of 1,000,000, 10 cars and a SliderTech of 0.5 cost 10,000 * 2 * 1.5 = 30,000 a
        // month. Dividing by 5.0 keeps the fraction for counts that are not multiples of 5.
        run("UPDATE FactoryInfo SET Monthly_Cost = Value * 0.01 * (MaxCarsInProduction / 5.0) * (SliderTech + 1) "
            "WHERE Company_ID = ? AND FactoryName = 'HQ Facility'", {target});
        run("UPDATE FactoryInfo SET Company_ID = ?, APMorale = 100, EquipWearVAL = 1 WHERE Company_ID = ?",
            {buyer, target});
        move("CarManufactor", "Company_ID");
        for (const char* table : kDesignTables) {
            move(table, "Company_ID");
            move(table, "RoyalityComp");
            // After both moves, a royalty between the two companies would be owed by the buyer to
            // itself, so it is cleared. With buyer 3 and target 7, a design of 3 paying 7 becomes
            // 3 paying 3, then -1. Designs of other companies that paid 7 go on paying, now to 3.
            run(std::string("UPDATE ") + table + " SET RoyalityComp = -1 WHERE Company_ID = ?1 AND "
                                                 "RoyalityComp = ?1", {buyer});
        }
        for (const char* table : kDesignTables) move(table, "RebadgeBuyFromCompID");
        move("ContractsGranted", "CompID", " AND CompID != 0 AND ProjectID < 0");
        // Runs after both the owner and the supplier column have moved, as only then do rebadge
        // deals between the two companies show up as the buyer supplying itself.
        for (const char* table : kDesignTables)
            run(std::string("UPDATE ") + table + " SET RebadgeBuyFromCompID = -1, RebadgeBuyPrice = -1, "
                "RebadgeBuyInventory = -1, RebadgeContractGrantedID = -1, RebadgeBuyerPartID = -1, "
                "RebadgeMovedThisMonth = 0 WHERE Company_ID = ?1 AND RebadgeBuyFromCompID = ?1", {buyer});
        // RequestType decides which design table a contract's ids refer to. A contract is dropped
        // only when both its ends belong to the merged company: a type 6 contract with ProjectID
        // -42 and UnitID 17 goes if chassis 42 and 17 are both the buyer's, and stays if 17 is
        // someone else's. The design tables must have moved by then, or the target's parts would
        // not be found.
        struct Kind {
            const char* table;
            const char* id;
            const char* types;
        } kinds[] = {{"ChassisInfo", "Chassis_ID", "RequestType IN (6, 8)"},
                     {"EngineInfo", "Engine_ID", "RequestType BETWEEN 2 AND 5"},
                     {"GearboxInfo", "Gearbox_ID", "RequestType IN (7, 9)"},
                     {"CarInfo", "Car_ID", "RequestType <= 1"}};
        // Each id list also holds 0.
        for (const Kind& k : kinds)
            run(std::string("DELETE FROM ContractsGranted WHERE ") + k.types + " AND (ProjectID = 0 OR -ProjectID IN "
                    "(SELECT " + k.id + " FROM " + k.table + " WHERE Company_ID = ?1)) AND (UnitID = 0 OR UnitID IN "
                    "(SELECT " + k.id + " FROM " + k.table + " WHERE Company_ID = ?1))", {buyer});
        move("UsedVehicleLists", "CompanyID");
        run("DELETE FROM Strike WHERE CompanyID = ?", {target});
        run("DELETE FROM Marketing WHERE CompanyID = ?", {target});
        move("ReserveStorage", "CompanyID");
        run("DELETE FROM RacingBudget WHERE CompID = ?", {target});
        run("DELETE FROM BenefitsAgreement WHERE CompanyID = ?", {target});
        // Retires an engine when exactly one active race car of the target uses it. It must
        // precede the update that sets those cars to Status 0, or the subquery would find none.
        // Creator_ID identifies the cars, because Company_ID already names the buyer.
        run("UPDATE EngineInfo SET Status = 0 WHERE Engine_ID IN (SELECT Engine_ID FROM CarInfo WHERE "
            "isRaceCar = 1 AND Creator_ID = ? AND Status = 1 GROUP BY Engine_ID HAVING COUNT(*) = 1)", {target});
        run("DELETE FROM CarManufactor WHERE Car_ID IN (SELECT Car_ID FROM CarInfo WHERE isRaceCar = 1 AND "
            "Creator_ID = ?)", {target});
        run("UPDATE CarInfo SET Status = 0 WHERE isRaceCar = 1 AND Creator_ID = ?", {target});
        // The amounts come from the map filled earlier; the buyer's side was already settled with
        // totalPrice.
        for (const auto& [holder, paid] : payouts)
            run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + ?, INCOME_STOCKSALES = "
                "INCOME_STOCKSALES + ? WHERE ID = ?", {paid, paid, holder});
        // Clears the target's register before holdings are merged, so the buyer does not end up
        // with a holding in the company it has just absorbed.
        run("DELETE FROM StockOwnership WHERE CompanyShares = ?", {target});
        // One holding per company held: the buyer's and the target's merged; the buyer's own shares become self-held.
        struct Group {
            std::int64_t held, shares;
            double price, dividends;
        };
        std::vector<Group> groups;
        // The price is averaged by share count: 100 shares at 10 and 300 at 14 merge into 400 at
        // 5,200 / 400 = 13. A group totalling 0 shares would divide by zero, and gets price 0
        // instead.
        db::Query holdings = query(
            "SELECT CompanyShares, TOTAL(Shares), IFNULL(TOTAL(Shares * SharePrice) / TOTAL(Shares), 0), "
            "TOTAL(DividendIncome) FROM StockOwnership WHERE CompanyID = ?2 OR (CompanyID = ?1 AND Shares > 0) "
            "GROUP BY CompanyShares", {buyer, target});
        // Each group reserves the next key, the buyer's own shares too, from the register's largest.
        std::int64_t next = readInt64("SELECT MAX(indexID) FROM StockOwnership", {}, 0) + 1;
        while (holdings.next())
            groups.push_back({holdings.int64(0), static_cast<std::int64_t>(holdings.real(1)), holdings.real(2),
                              holdings.real(3)});
        // The groups are already in memory and the next key is already taken, so both companies'
        // old rows can go before the merged ones are inserted.
        run("DELETE FROM StockOwnership WHERE CompanyID = ? OR CompanyID = ?", {buyer, target});
        for (const Group& g : groups) {
            const std::int64_t key = next++;
            if (g.held == buyer) {
                // Shares of the buyer that the target held, or that the buyer had on the register
                // itself, are added to the self-owned count and get no register row.
                run("UPDATE CompanyList SET STOCKS_SELFOWNED = STOCKS_SELFOWNED + ? WHERE ID = ?", {g.shares, buyer});
                continue;
            }
            run("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice, "
                "DividendIncome) VALUES (?, ?, ?, ?, ?, ?)", {key, buyer, g.held, g.shares, g.price, g.dividends});
        }
        // Needs the branches, offers and designs under the buyer's id, so it comes after all the
        // moves, yet still inside the step so that an error undoes it too.
        if (buyer != 0) extendRivalDistribution(buyer);
        if (buyer == 0)
            st.SqlStatement("UPDATE GameInfo SET GameInfo_Data = GameInfo_Data + 1 WHERE GameInfo_Varible = 'CompaniesBought'");
        done = true;
    });
    // A failure is never an empty text, which means success.
    const int notCompletedWord = 36900;
    // The word lookup gives an empty text when there are no services, which a caller would take
    // for success; the number after a # stands in, as in #36900.
    auto failure = [&](std::string text) { return text.empty() ? "#" + std::to_string(notCompletedWord) : text; };
    if (!ok) return failure(word(notCompletedWord));
    if (!done) return failure(refusal.empty() ? word(notCompletedWord) : refusal);
    // The target's race car lines are gone: its factories count only the lines left.
    factoryCleanUp();
    // Adds the same net amount as the funds update, for instance 300 - 500 = -200. It is changed
    // only after the step has succeeded, since a database rollback would not restore a member
    // variable.
    if (buyer == 0) markedExpenses += cash - totalPrice;
    return "";
}

// A rival's offers after a takeover: every current road vehicle it now holds, of a known
// type, at each of its branches that does not offer it yet, at its type's mark-up. The key
// moves on for every branch and vehicle, offered or not.
void GameData::extendRivalDistribution(int buyer) {
    std::map<std::string, double> wealth;
    for (db::Query q = query("SELECT CarType, WealthIndex FROM CarTypes"); q.next();) wealth[q.text(0)] = q.real(1);
    struct Vehicle {
        std::int64_t id;
        std::string name, trim, type;
        std::int64_t price;
    };
    std::vector<Vehicle> vehicles;
    for (db::Query q = query("SELECT Car_ID, Name, Trim, CarType, unitcost FROM CarInfo WHERE Company_ID = ? AND "
                             "Status = 1 AND isRaceCar = 0", {buyer});
         q.next();) {
        const auto w = wealth.find(q.text(3));
        // A car whose type has no wealth index cannot be priced, so it is left out and uses up no
        // key.
        if (w == wealth.end()) continue;
        // A unit cost of 6,000 in a type with wealth index 6 sells at 6,000 * (6 / 12 + 1.5) =
        // 12,000, cut to whole money.
        vehicles.push_back({q.int64(0), q.text(1), q.text(2), q.text(3),
                            static_cast<std::int64_t>(q.real(4) * (w->second / 12 + 1.5))});
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> branches;  // city, branch
    for (db::Query q = query("SELECT City_ID, Branch_ID FROM BranchInfo WHERE Company_ID = ?", {buyer}); q.next();)
        branches.emplace_back(q.int64(0), q.int64(1));
    // With a largest key of 100 and three vehicles, the first branch has keys 101 to 103 and the
    // second starts at 104, even if some of those offers exist already and leave gaps.
    std::int64_t next = readInt64("SELECT MAX(Index_ID) FROM CarDistro", {}, 0) + 1;
    for (const auto& [city, branch] : branches)
        for (const Vehicle& v : vehicles) {
            // Existing offers, including those just taken over from the target, keep their price
            // and sales figures.
            if (!hasRow("SELECT 1 FROM CarDistro WHERE Branch_ID = ? AND Car_ID = ?", {branch, v.id}))
                run("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, "
                    "CarType, SellPrice, Staff_Levels, Wages, Moral, sold_location_lastmonth, Sold_This_Month, "
                    "Possible_Sales, MaxDistance, LockDistance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, "
                    "20004, 0)",
                    {next, buyer, city, branch, v.id, v.name, v.trim, v.type, v.price});
            ++next;
        }
}
