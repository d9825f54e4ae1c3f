// A marque turned into a company of its own: its value (a share of what its factories,
// branches and designs cost plus a premium for its image), the outside shareholders' say
// on letting it go, and the spin-off itself. The spin-off is one unit: a refusal or an
// error leaves both companies, their money, holdings, designs and facilities as they were.
#include <cmath>
#include <string>
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"

namespace {

// The year factor of the marque's image premium: 3.5 % a year since 1899, the one the game keeps.
float imageYearFactor(const GameData& gd) { return gd.yearFactor1_035; }

// The order of `values` is the order of the placeholders in applyPreset: 0 to 7 ratings, 8 to 15
// aggressions, then ClusterSpace, ExportDesigns and ImportDesigns. Moving an entry in one place
// requires the same move in the other.
struct Preset {
    int genericDesigner;
    double values[19];
};

// The rival behaviour a spun-off company may be given, by the index of the behaviour box.
const Preset kPresets[7] = {
    {1, {0.4, 0.5, 0.4, 0.5, 0.6, 0.4, 0.4, 0.6, 0.3, 0.3, 0.4, 0.4, 0.6, 0.4, 0.5, 0.6, 0.5, 0.5, 0.5}},
    {0, {0.6, 0.5, 0.9, 0.6, 0.3, 0.7, 0.8, 0.7, 0.4, 0.2, 0.2, 0.6, 0.3, 0.9, 0.3, 0.3, 0.5, 0.1, 0.7}},
    {0, {0.8, 0.8, 0.3, 0.4, 0.3, 0.7, 0.3, 0.5, 0.5, 0.5, 0.5, 0.7, 0.5, 0.6, 0.5, 0.4, 0.5, 0.4, 0.8}},
    {0, {1.0, 1.0, 0.05, 0.05, 0.05, 0.9, 0.05, 0.1, 0.7, 0.6, 0.2, 0.05, 0.1, 0.05, 0.05, 0.05, 0.5, 0.1, 0.5}},
    {1, {0.3, 0.3, 0.2, 0.5, 0.8, 0.3, 0.5, 0.65, 0.5, 0.5, 0.5, 0.7, 0.9, 0.6, 0.8, 0.5, 0.5, 0.8, 0.7}},
    {0, {0.05, 0.05, 0.05, 0.1, 1.0, 0.05, 0.05, 0.8, 0.25, 0.5, 0.5, 0.5, 1.0, 0.3, 1.0, 0.5, 0.5, 0.8, 0.8}},
    {0, {0.5, 0.3, 0.3, 0.5, 0.3, 1.0, 1.0, 0.8, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.65, 0.35}},
};

// Besides the ratings it puts both state slots back to 'Empty' at position -1 with no data. As an
// UPDATE it changes nothing for a company without an AIData row.
void applyPreset(GameData& gd, int company, const Preset& p) {
    const double* v = p.values;
    gd.run("UPDATE AIData SET GenericDesigner = ?, Rating_Performance = ?, Rating_Drivability = ?, Rating_Luxury = ?, "
           "Rating_Safety = ?, Rating_Fuel = ?, Rating_Power = ?, Rating_Cargo = ?, Rating_Dependability = ?, "
           "DesignAggression = ?, SellAggression = ?, BuildAggression = ?, MarketingAggression = ?, CostAggression = ?, "
           "QualityAggression = ?, PriceAggression = ?, ExpansionAggression = ?, ClusterSpace = ?, ExportDesigns = ?, "
           "ImportDesigns = ?, StateI = 'Empty', StateII = 'Empty', sIPosition = -1, sIIPosition = -1, "
           "siVariableData = '', siiVariableData = '' WHERE CompID = ?",
           {p.genericDesigner, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13],
            v[14], v[15], v[16], v[17], v[18], company});
}

// The design tables with their id columns and the contract kinds they supply.
struct DesignKind {
    // `kinds` is an SQL condition placed between other AND terms, so one with a top-level OR would
    // need its own parentheses.
    const char *table, *id, *kinds;
};
// The RequestType ranges do not overlap. That matters because UnitID is compared with the ids of
// one table at a time, and the same number may occur in several tables.
const DesignKind kDesignKinds[] = {{"CarInfo", "Car_ID", "RequestType <= 1"},
                                   {"ChassisInfo", "Chassis_ID", "RequestType IN (6, 8)"},
                                   {"EngineInfo", "Engine_ID", "RequestType BETWEEN 2 AND 5"},
                                   {"GearboxInfo", "Gearbox_ID", "RequestType IN (7, 9)"}};

}  // namespace

// `value` is built up through the reference, so the amount reached so far is there even if a later
// query fails. The return value equals it, except that a refused vote returns -1 and leaves the
// amount in `value`.
std::int64_t GameData::marqueValue(int holder, int marque, bool factories, bool branches, float& shareFraction,
                                   bool saleTest, std::int64_t& value) {
    const db::Values hm{holder, marque};
    value = 0;
    // Factories count half their building cost and branches six months of running cost: 1000000
    // built and 2000 a month give 500000 + 12000.
    if (factories)
        value = readInt64("SELECT CAST(TOTAL(Built_Cost * 0.5) AS INTEGER) FROM FactoryInfo WHERE Company_ID = ? AND "
                          "Creator_ID = ?",
                          hm, 0);
    if (branches)
        value += readInt64("SELECT CAST(TOTAL(Monthly_Cost * 6) AS INTEGER) FROM BranchInfo WHERE Company_ID = ? AND "
                           "Creator_ID = ?",
                           hm, 0);
    // Design costs always count, whatever goes with the marque.
    for (const char* sum : {"TOTAL(designcost * 0.25) AS INTEGER) FROM CarInfo",
                            "TOTAL(Design_Cost * 0.25) AS INTEGER) FROM ChassisInfo",
                            "TOTAL(designcost * 0.25) AS INTEGER) FROM EngineInfo",
                            "TOTAL(Design_Cost * 0.25) AS INTEGER) FROM GearboxInfo"})
        value += readInt64(std::string("SELECT CAST(") + sum + " WHERE Company_ID = ? AND Creator_ID = ?", hm, 0);
    // Dividing the sum of the four images by 8 gives half their average, cut to a whole number: 40
    // + 40 + 30 + 30 is 17.5, so 17. At a year factor of 1 that adds 17 * 250000 plus the flat
    // 50000. Without a marque row neither part is added.
    for (db::Query q = query("SELECT CAST((IMAGE_GLOBAL_GENERAL + IMAGE_QUALITY + IMAGE_RACING + IMAGE_WORK) / 8.0 AS "
                             "INTEGER) FROM CompanyList WHERE ID = ?",
                             {marque});
         q.next();) {
        const float premium = imageYearFactor(*this) * 250000.0f * static_cast<float>(q.int64(0));
        value = static_cast<std::int64_t>(premium + 50000.0f + static_cast<float>(value));
    }
    // Adding 1 to both sides avoids a division by zero and makes a company with no shares own
    // itself fully: 0 of 0 gives 1.0, while 250 of 999 gives 0.251. setUpSpunOffCompany uses this
    // fraction for the holder's own part.
    for (db::Query q = query("SELECT (STOCKS_SELFOWNED + 1.0) / (STOCKS_ISSUED + 1.0) FROM CompanyList WHERE ID = ?",
                             {holder});
         q.next();)
        shareFraction = static_cast<float>(q.real(0));
    // spinOffCompany passes false here, so only a caller asking for the sale test can get -1.
    if (!saleTest) return value;

    // The holder's outside shareholders vote on letting the marque go; a majority holder is never refused.
    const std::int64_t issued = readInt64("SELECT STOCKS_ISSUED FROM CompanyList WHERE ID = ?", {holder}, 1);
    // Counts the shares in `holder` that belong to company 0, not those the holder owns in itself.
    const std::int64_t held = readInt64(
        "SELECT CAST(TOTAL(Shares) AS INTEGER) FROM StockOwnership WHERE CompanyShares = ? AND CompanyID = 0", {holder}, 0);
    const double stake = issued != 0 ? static_cast<double>(held) / static_cast<double>(issued) : 0.0;
    if (stake >= 0.5) return value;
    // Months on one running scale, the same as Turn + Year * 12 in the revenue queries, so periods
    // can cross a year's end.
    const int year = getCurrentYear(true), now = year * 12 + getCurrentTurn(true);
    std::int64_t against = 0;
    // Averages earnings yield over the current and the two preceding calendar years: in 1950 these
    // are 1948, 1949 and 1950.
    for (db::Query q = query("SELECT AVG(Eps / SharePrice) FROM StockHistory WHERE CompanyID = ? AND Year > ?",
                             {holder, year - 3});
         q.next();) {
        // AVG over no rows is NULL. Nobody is then counted against, and the marque may go.
        if (q.isNull(0)) break;
        const double y = q.real(0);
        // std::pow of a negative base with a fractional exponent is NaN, so the sign is taken off
        // first and put back afterwards.
        const double u = y >= 0 ? std::pow(y, 0.6) : -std::pow(-y, 0.6);
        // The better the yield, the more outside shares vote no. With 1000 issued and 200 held, a
        // yield of 0 gives 0.6 * 800 = 480 and a yield of 0.1 gives about 0.851 * 800, cut to 680.
        against = static_cast<std::int64_t>((u + 0.6) * static_cast<double>(issued - held));
    }
    const double r1 = readReal("SELECT TOTAL(Revenues) FROM StockHistory WHERE CompanyID = ? AND Turn + Year * 12 > ?",
                               {holder, now - 14}, 0);
    const double r0 = readReal("SELECT TOTAL(Revenues) FROM StockHistory WHERE CompanyID = ? AND Turn + Year * 12 "
                               "BETWEEN ? AND ?",
                               {holder, now - 24, now - 12}, 0);
    // Falling revenue softens the opposition by at most a fifth when revenues are not negative:
    // revenue down from 100 to 50 turns 1000 votes into 0.5 * 200 + 800 = 900.
    if (r1 < r0)
        against = static_cast<std::int64_t>(r1 / r0 * (static_cast<double>(against) * 0.2) +
                                            static_cast<double>(against) * 0.8);
    if (against > issued) against = issued - held;
    // Continuing with 1000 issued and 200 held: 480 against leaves 720 on the other side and the
    // sale passes, 680 against leaves 520 and it is refused.
    if (issued + held - against <= against) return -1;
    return value;
}

// Two variables are needed because `result` is set only when marqueValue returns, while `value`
// fills up on the way. After an error the caller gets that partial amount; otherwise the result,
// which may be -1.
std::int64_t GameData::getMarqueSpinoffCostAndPercentage(int holder, int marque, bool factories, bool branches,
                                                         float& shareFraction, bool saleTest) {
    std::int64_t value = 0, result = 0;
    if (!guarded("getMarqueSpinoffCostAndPercentage. ",
                 [&] { result = marqueValue(holder, marque, factories, branches, shareFraction, saleTest, value); }))
        return value;
    return result;
}

bool GameData::spinOffCompany(int holder, int marque, bool factories, bool branches, bool publicCompany,
                              float fundsFraction, int behaviour) {
    // setUpSpunOffCompany raises this total inside the step. It is a member variable and not a
    // table row, so it is put back by hand on failure.
    const std::int64_t expensesBefore = unmarkedExpenses;
    bool done = false;
    const bool ok = monthStep("spinOffCompany. ", [&] {
        const int h = holder, m = marque;
        // Leaving early keeps `done` false, so the call reports failure even when the step itself
        // ended without an error. Company 0 cannot be spun off, nor can a marque the holder does
        // not own.
        if (m == 0) return;
        if (readInt64("SELECT COUNT(*) FROM CompanyList WHERE OWNER_ID = ? AND ID = ?", {h, m}, 0) == 0) return;
        float share = 1.0f;
        std::int64_t value = 0;
        marqueValue(h, m, factories, branches, share, false, value);
        const std::int64_t cash = readInt64("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = ?", {h}, 0);
        // Half the holder's cash times the chosen fraction, plus the marque's value: cash 1000000,
        // fraction 0.5 and value 300000 give 550000.
        const auto funds = static_cast<std::int64_t>(static_cast<double>(cash) * 0.5 * fundsFraction +
                                                     static_cast<double>(value));
        const db::Values hm{h, m};
        if (factories) {
            // Lifts lower values to 75 and has to come before the transfer, because afterwards no
            // row matches the holder's Company_ID any more.
            run("UPDATE FactoryInfo SET RestoreMoral = 75 WHERE Company_ID = ? AND Creator_ID = ? AND RestoreMoral <= 75",
                hm);
            run("UPDATE FactoryInfo SET Company_ID = Creator_ID, APMorale = 100 WHERE Company_ID = ? AND Creator_ID = ?",
                hm);
            // The factories start without production lines; the holder's pending work on them ends.
            run("DELETE FROM CarManufactor WHERE Factory_ID IN (SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = ?2)",
                hm);
            // These actions name the city, not the factory, so they are matched through the cities
            // of the factories that have just changed hands.
            run("DELETE FROM DelayedActions WHERE Type IN ('FactoryResize', 'UpgradeFactory') AND CompanyID = ?1 AND "
                "CAST(OtherInfo AS INTEGER) IN (SELECT City_ID FROM FactoryInfo WHERE Company_ID = ?2)",
                hm);
        } else {
            // Factories that stay lose their link to the marque, so a later filter on its
            // Creator_ID no longer finds them.
            run("UPDATE FactoryInfo SET Creator_ID = Company_ID WHERE Company_ID = ? AND Creator_ID = ?", hm);
        }
        if (branches) {
            run("UPDATE BranchInfo SET Company_ID = Creator_ID WHERE Company_ID = ? AND Creator_ID = ?", hm);
            // Runs after the transfer, when Company_ID = ?2 picks out the branches that moved. The
            // numbered placeholder lets it share the pair in `hm`.
            run("DELETE FROM CarDistro WHERE Branch_ID IN (SELECT Branch_ID FROM BranchInfo WHERE Company_ID = ?2)", hm);
            run("DELETE FROM Marketing WHERE CompanyID = ?1 AND City IN (SELECT City_ID FROM BranchInfo WHERE "
                "Company_ID = ?2)",
                hm);
        } else {
            run("UPDATE BranchInfo SET Creator_ID = Company_ID WHERE Company_ID = ? AND Creator_ID = ?", hm);
        }
        // Designs move whatever the factory and branch choices were.
        for (const DesignKind& k : kDesignKinds) {
            const std::string t = k.table, id = k.id;
            // Creator_ID is left unchanged, which is why the statements below can still find the
            // marque's designs by it after the owner has changed.
            run("UPDATE " + t + " SET Company_ID = Creator_ID WHERE Company_ID = ? AND Creator_ID = ?", hm);
            // Contracts and bids on the marque's designs go with them.
            const std::string designs = "(SELECT " + id + " FROM " + t + " WHERE Creator_ID = ?2)";
            run("UPDATE ContractsGranted SET CompID = ?2 WHERE CompID = ?1 AND " + std::string(k.kinds) +
                    " AND UnitID IN " + designs,
                hm);
            // A bid holds no RequestType of its own here; its kind is looked up in
            // ContractRequests through ProjectID.
            run("UPDATE ContractBids SET CompID = ?2 WHERE CompID = ?1 AND UnitID IN " + designs +
                    " AND ProjectID IN (SELECT IndexID FROM ContractRequests WHERE " + k.kinds + ")",
                hm);
        }
        const std::string cars = "(SELECT Car_ID FROM CarInfo WHERE Creator_ID = ?2)";
        run("UPDATE UsedVehicleLists SET CompanyID = ?2 WHERE CompanyID = ?1 AND CarID IN " + cars, hm);
        // An entry moves when either its car or its engine is the marque's.
        run("UPDATE RacingBudget SET CompID = ?2 WHERE CompID = ?1 AND (CarID IN " + cars +
                " OR EngineID IN (SELECT Engine_ID FROM EngineInfo WHERE Creator_ID = ?2))",
            hm);
        // Clears the marque's cars from all production lines, including those in factories the
        // holder keeps. The deletion by Factory_ID above covers the other case, foreign designs in
        // factories that moved.
        run("DELETE FROM CarManufactor WHERE Car_ID IN (SELECT Car_ID FROM CarInfo WHERE Creator_ID = ?)", {m});
        run("DELETE FROM CarDistro WHERE Car_ID IN (SELECT Car_ID FROM CarInfo WHERE Creator_ID = ?)", {m});
        run("DELETE FROM ReserveStorage WHERE CarID IN (SELECT Car_ID FROM CarInfo WHERE Creator_ID = ?)", {m});

        setUpSpunOffCompany(h, m, funds, share, publicCompany, behaviour);

        // Starts the new company's distribution from nothing before it is filled again with its
        // cars of Status 1.
        run("DELETE FROM CarDistro WHERE Company_ID = ?", {m});
        // Ids are collected first so that the query has been read to its end before
        // InsertIntoCarDistroAI starts its own work.
        std::vector<int> onSale;
        for (db::Query q = query("SELECT Car_ID FROM CarInfo WHERE Company_ID = ? AND Status = 1", {m});
             q.next();)
            onSale.push_back(q.integer(0));
        for (int car : onSale) InsertIntoCarDistroAI(m, car);
        done = true;
    });
    if (!ok || !done) {
        unmarkedExpenses = expensesBefore;
        return false;
    }
    // Runs only after a successful step and outside it.
    factoryCleanUp();
    return true;
}

void GameData::setUpSpunOffCompany(int h, int m, std::int64_t funds, float share, bool publicCompany, int behaviour) {
    const int month = getCurrentTurn(true), year = getCurrentYear(true);
    // The first price is recorded for the month before the current one; in month 1 that is month
    // 12 of the previous year.
    const int lastMonth = month == 1 ? 12 : month - 1, lastMonthYear = month == 1 ? year - 1 : year;
    // Fallback when the holder has no more than one share issued: a price of 10 and a tenth of the
    // funds as shares, so 550000 gives 55000 shares.
    std::int64_t shares = funds / 10, available = 0, institutional = 0;
    float price = 10.0f;
    // Copies the holder's share count and derives the price from the funds: 550000 over 100000
    // shares is 5.5. The available and institutional shares are copied in this branch only; a
    // wholly owned company keeps both at 0.
    if (publicCompany) {
        for (db::Query q = query("SELECT STOCKS_ISSUED, STOCKS_AVALIABLE, STOCK_INSTITUTIONAL_SHARES FROM CompanyList "
                                 "WHERE ID = ? AND STOCKS_ISSUED > 1",
                                 {h});
             q.next();) {
            shares = q.int64(0);
            available = q.int64(1);
            institutional = q.int64(2);
            if (shares != 0) price = static_cast<float>(funds) / static_cast<float>(shares);
        }
    } else {
        for (db::Query q = query("SELECT STOCKS_ISSUED FROM CompanyList WHERE ID = ? AND STOCKS_ISSUED > 1", {h});
             q.next();) {
            shares = q.int64(0);
            price = shares != 0 ? static_cast<float>(funds) / static_cast<float>(shares) : 10.0f;
        }
    }
    // Negative funds would give a negative price; a price of exactly 0 is left alone.
    if (price < 0) price = 0.01f;
    // The share price goes into the save with six decimals, wherever it is written.
    const double q = sixDecimalValue(price);
    // OWNER_ID = ID ends the marque's dependence in both variants; the holder's stake is recorded
    // in StockOwnership instead. Debts start at zero, and ?1 sets both cash and equity to the
    // funds.
    run("UPDATE CompanyList SET OWNER_ID = ID, ACTIVE = 1, FUNDS_ONHAND = ?1, LOC_BALANCE = 0, EQUITY = ?1, "
        "BONDAMOUNT = 0, BONDPAYMENT = 0, LOANS = 0, LOANMTHPAYMENT = 0, BankruptingAction = 0, STOCKS_ISSUED = ?2, "
        "STOCKS_SELFOWNED = 0, STOCKS_AVALIABLE = ?3, STOCKS_PRICE = ?4, STOCK_INSTITUTIONAL_SHARES = ?5 WHERE ID = ?6",
        {funds, shares, available, q, institutional, m});
    if (!publicCompany)
        run("UPDATE CompanyList SET DIVIDEND_PERCENTAGE = 0.5, DIVIDEND_LOCK = 1 WHERE ID = ?", {m});
    // The holder pays for the new company and loses a little design know-how.
    run("UPDATE CompanyList SET DESIGN_ENGINE = DESIGN_ENGINE * 0.95, DESIGN_CHASSIS = DESIGN_CHASSIS * 0.95, "
        "DESIGN_TRANSMISSION = DESIGN_TRANSMISSION * 0.95, DESIGN_BODY = DESIGN_BODY * 0.95, DESIGN_LUX = DESIGN_LUX * "
        "0.95, DESIGN_SAFETY = DESIGN_SAFETY * 0.95 WHERE ID = ?",
        {h});
    // The cost is booked as an expenditure row; the holder's FUNDS_ONHAND is not reduced here.
    run("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES ((SELECT IFNULL(MAX(IndexID), "
        "0) + 1 FROM MiscExpenditures), ?, ?, ?, 1)",
        {h, publicCompany ? "MarqueSpinoff" : "CreatingWhollySubidiy", funds});
    // Only company 0 has this running total; spinOffCompany restores it if the step fails.
    if (h == 0) unmarkedExpenses += funds;
    // Each insert takes the highest index plus one at that moment, so consecutive calls get
    // different indexes.
    auto addHolding = [&](std::int64_t holderId, std::int64_t count) {
        run("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES ((SELECT "
            "IFNULL(MAX(indexID), 0) + 1 FROM StockOwnership), ?, ?, ?, ?)",
            {holderId, m, count, q});
    };
    if (publicCompany) {
        // Every shareholder of the holder receives as many shares of the new company.
        std::vector<std::pair<std::int64_t, std::int64_t>> holders;
        // Read completely before inserting, because the new holdings go into the same table.
        for (db::Query q = query("SELECT CompanyID, Shares FROM StockOwnership WHERE CompanyShares = ?",
                                 {h});
             q.next();)
            holders.emplace_back(q.int64(0), q.int64(1));
        for (const auto& [holderId, count] : holders) addHolding(holderId, count);
        // Whole shares: the holder's own part is cut to a whole number.
        addHolding(h, static_cast<std::int64_t>(static_cast<float>(shares) * share));
    } else {
        addHolding(h, shares);
        // Removes an entry the marque may already have for that month, so the insert below does
        // not become a second one.
        run("DELETE FROM StockHistory WHERE CompanyID = ? AND Turn = ? AND Year = ?", {m, lastMonth, lastMonthYear});
    }
    // A first price has nothing to move from: its change is 1, unchanged.
    run("INSERT INTO StockHistory (indexID, CompanyID, Turn, Year, SharePrice, Change, PubliclyOwnedShares, TotalShares, "
        "Eps, StockEval, Profits, Revenues) VALUES ((SELECT IFNULL(MAX(indexID), 0) + 1 FROM StockHistory), ?, ?, ?, ?, "
        "1, 0, ?, 0, ?, 0, 0)",
        {m, lastMonth, lastMonthYear, publicCompany ? 10.0 : q, shares, funds * 2});
    // Any other index leaves the AIData row as it is, and the check also keeps the access within
    // the seven presets.
    if (behaviour >= 0 && behaviour <= 6) applyPreset(*this, m, kPresets[behaviour]);
}
