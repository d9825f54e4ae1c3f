// Random events that hit one company (production disruption, fires, benefit raises, delays
// and overruns, press, tax bills, fines, factory improvements, cost savings, dealers) and
// the events that put a decision to the player (lobbying, a vehicle lawsuit, an antitrust
// suit, a strike threat). The player hears of its own events by memo. Those that move money or
// facilities are one unit each; a delay, an overrun or the press ends where a database error
// stops it.
#include <algorithm>

#include "data/events/ActionMemoRow.h"
#include "data/events/EventSupport.h"

namespace {

// A company picked in the database's random order among the query's ids; -1 when none.
long long pickCompany(GameData& gd, const std::string& sql) {
    // The ordering and limit are appended to the text, so the query passed in must end in its
    // WHERE clause and select the id first. Id 0 is the player's own company, which is why "none"
    // has to be -1: callers test for < 0, and a test for 0 would drop the player.
    auto companies = events::ids(gd, sql + " ORDER BY RANDOM() LIMIT 1");
    return companies.empty() ? -1 : companies.front();
}

// The benefit columns of a staff kind: pension (to 1975) or benefit share (from 1976), in
// CompanyList and in BenefitsAgreement.
const struct {
    // Column names cannot be bound as SQL parameters, so they come from this fixed table and are
    // joined into the statement. Event 12 draws the row by index from 0 to 4; a row added or
    // removed has to go with a new bound in that draw.
    const char *pension, *pensionAgreement, *percent, *percentAgreement;
} kBenefitColumns[] = {
    {"FactoryPENSIONAmount", "factoryDB", "FactoryBenefitsPercent", "factoryDC"},
    {"BranchPENSIONAmount", "branchDB", "BranchBenefitsPercent", "branchDC"},
    {"EngineeringPENSIONAmount", "researchDB", "EngineeringBenefitsPercent", "researchDC"},
    {"MarketingPENSIONAmount", "marketingDB", "MarketingBenefitsPercent", "marketingDC"},
    {"AdminPENSIONAmount", "adminDB", "AdminBenefitsPercent", "adminDC"},
};

// A design in development of the player by kind: table, id, name, cost and time columns.
const struct {
    // The row number is the kind drawn in randomEventDesignFlaw, and row 3 is treated there as the
    // vehicle, with its longer name and its sibling trims. Reordering the rows would give that
    // treatment to another table.
    const char *table, *id, *cost, *time;
    int kindText;
} kDesigns[] = {
    {"ChassisInfo", "Chassis_ID", "Design_Cost", "Finished_Turns", 660},
    {"EngineInfo", "Engine_ID", "designcost", "finDate", 661},
    {"GearboxInfo", "Gearbox_ID", "Design_Cost", "Finish_Turns", 662},
    {"CarInfo", "Car_ID", "designcost", "Completion_Time", 337},
};

}  // namespace

// Turns an event number into its effect. Numbers 32 to 35 go to the decision methods and leave
// early; the rest run inside one monthStep, where a return in a case ends the step and not only
// the switch. The memo helper carries the month and year given by the caller, while the amounts
// follow the current year.
void GameData::randomCompanyEvent(int number, int memoMonth, int memoYear) {
    const int year = getCurrentYear(true);
    auto memo = [&](int type, int headline, const std::string& body, bool popup, int priority) {
        insertMemo(type, word(headline), body, memoMonth, memoYear, 0, "", 0, 0, popup, priority);
    };
    // The decisions put to the player move no money: a row already written stays.
    if (number >= 32 && number <= 35) {
        guarded("generateRandomEvent..", [&] {
            if (number == 32) lobbyingEvent();
            else if (number == 33) vehicleLawsuitEvent();
            else if (number == 34) antitrustEvent();
            else strikeThreatEvent();
        });
        return;
    }
    // The memo and the updates of a case belong to the same unit, so a memo can be written before
    // the money moves without telling the player of a charge that then fails.
    monthStep("generateRandomEvent..", [&] {
        switch (number) {
            case 6:
                productionDisruption = true;
                // The automatic production clears the player's lines and plans them anew
                // in the run after this month's.
                productionDisruptionStage = 1;
                memo(10, 2521, word(2522), true, 2);
                return;
            // Raises one benefit of a competitor; the player's company is kept out by ID <> 0. The
            // year picks the column pair: with row 0, 1975 raises FactoryPENSIONAmount and
            // factoryDB, 1976 raises FactoryBenefitsPercent and factoryDC. The company and its
            // agreement get the same x, so they move in step.
            case 12: {
                if (!benefits) return;
                const long long company = pickCompany(*this, "SELECT ID FROM CompanyList WHERE ACTIVE > 0 AND ID <> 0");
                if (company < 0) return;
                // The raise lies between 0.03 and 0.05. The cast to float before it is widened
                // again means the stored step has single precision.
                const double x = static_cast<float>(0.03 + random().nextRealExclusive(0.02));
                const auto& columns = kBenefitColumns[random().nextIntUpTo(4)];
                const std::string mine = year <= 1975 ? columns.pension : columns.percent;
                const std::string agreed = year <= 1975 ? columns.pensionAgreement : columns.percentAgreement;
                run("UPDATE CompanyList SET " + mine + " = " + mine + " + ? WHERE ID = ?", {x, company});
                // The UPDATE that follows changes nothing for a company without an agreement row,
                // so one is made first. Where the row already exists and its CompanyID is unique,
                // the insert is skipped and the agreed values are kept.
                run("INSERT OR IGNORE INTO BenefitsAgreement (CompanyID) VALUES (?)", {company});
                run("UPDATE BenefitsAgreement SET " + agreed + " = " + agreed + " + ? WHERE CompanyID = ?", {x, company});
                return;
            }
            case 16: {
                const std::int64_t taxes = readInt64("SELECT CAST(TAXES AS INTEGER) FROM CompanyList WHERE ID = 0", {}, 0);
                if (taxes <= 0) return;
                // The bill is (1 + u) times the taxes plus a whole-number fraction of them. With
                // taxes of 1000, u = 0.5 and k = 1 it is 1500 + 1000 / 2 = 2000. The divisor k + 1
                // starts at 1, so a draw of 0 cannot divide by zero.
                const std::int64_t k = random().nextIntUpTo(10);
                const double u = random().nextRealExclusive(1.0);
                const auto bill = static_cast<std::int64_t>((1 + u) * static_cast<double>(taxes) +
                                                            static_cast<double>(taxes / (k + 1)));
                memo(4, 2565, formatText(word(2566), events::money(taxes), events::money(bill)), true, 3);
                // The same bill leaves the cash and is added to the year's taxes. Nothing holds
                // the funds at zero here, so a large bill can take them below it.
                run("UPDATE CompanyList SET FUNDS_ONHAND = CAST(FUNDS_ONHAND - ? AS INTEGER), TAXES_YTD = TAXES_YTD + ? "
                    "WHERE ID = 0",
                    {static_cast<long long>(bill), static_cast<long long>(bill)});
                return;
            }
            case 18: {
                // Both values come from the same row, so the fine is measured by the company's own
                // headquarters city. The company starts at -1 and not 0, or an empty result would
                // be taken for the player and bring up the memo.
                long long company = -1, city = 0;
                for (db::Query q = query("SELECT ID, HQ_ID FROM CompanyList WHERE COST_LOBBYING = 0 ORDER BY RANDOM() "
                                         "LIMIT 1");
                     q.next();)
                    company = q.int64(0), city = q.int64(1);
                std::int64_t fine = 0;
                for (db::Query q = query("SELECT City_CAP FROM CitiesInfo WHERE City_ID = ?", {city}); q.next();)
                    fine = static_cast<std::int32_t>(q.real(0) * (20 + random().nextIntUpTo(100)));
                if (company == 0) memo(1, 2573, formatText(word(2574), events::money(fine)), true, 3);
                run("UPDATE CompanyList SET FUNDS_ONHAND = CAST(FUNDS_ONHAND - ? AS INTEGER), TAXES_YTD = TAXES_YTD + ? "
                    "WHERE ID = ?",
                    {static_cast<long long>(fine), static_cast<long long>(fine), company});
                return;
            }
            case 21: {
                const long long company = pickCompany(*this, "SELECT ID FROM CompanyList WHERE ACTIVE > 0");
                const long long n = random().nextIntUpTo(4) + 1;
                if (company == 0) memo(10, 2580, word(2581), false, 0);
                run("UPDATE FactoryInfo SET Max_OverallVAL = Max_OverallVAL + ?1, Max_EfficentcyVAL = Max_EfficentcyVAL + "
                    "?1, Max_QualityVAL = Max_QualityVAL + ?1, Max_SpeedVAL = Max_SpeedVAL + ?1 WHERE Company_ID = ?2",
                    {n, company});
                // The raise of 1 to 5 points can pass the top of the scale: 98 + 4 = 102 is
                // brought back to 100 here. This runs after the raise and over the whole table,
                // not just the chosen company's factories.
                for (const char* column : {"Max_OverallVAL", "Max_EfficentcyVAL", "Max_QualityVAL", "Max_SpeedVAL"})
                    run(std::string("UPDATE FactoryInfo SET ") + column + " = 100 WHERE " + column + " > 100", {});
                return;
            }
            case 22: {
                const long long company = pickCompany(*this, "SELECT ID FROM CompanyList WHERE ACTIVE > 0");
                if (company < 0) return;
                // The factor lies between 0.985 and 0.995, a saving of half a percent to one and a
                // half. A unit cost of 10,000 at 0.99 becomes 9,900; the cast cuts fractions, so
                // 50 becomes 49.
                const double f = static_cast<float>(1.0 - (0.005 + random().nextRealExclusive(0.01)));
                run("UPDATE CarInfo SET unitcost = CAST(unitcost * ? AS INTEGER) WHERE Company_ID = ? AND Status > 0",
                    {f, company});
                // The lines take the same factor as the designs, which keeps both costs in step.
                // Lines working on an engine, chassis or gearbox contract keep their cost.
                run("UPDATE CarManufactor SET Unit_Cost = CAST(Unit_Cost * ? AS INTEGER) WHERE Company_ID = ? AND "
                    "EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0",
                    {f, company});
                if (company == 0) memo(4, 2582, word(2583), false, 0);
                return;
            }
            case 23: {
                const long long company = pickCompany(*this, "SELECT ID FROM CompanyList WHERE ACTIVE > 0");
                if (company < 0) return;
                // The upper bound grows by one each decade: 1925 gives 35 / 10 = 3, so 0 to 3
                // dealers. The bound is unsigned, and without the max a year such as 1880 would
                // turn -1 into a huge number.
                const long long n = random().nextIntUpTo(static_cast<std::uint32_t>(std::max(0, (year - 1890) / 10)));
                // Limit and current count rise by the same n, so the room left for further dealers
                // is unchanged.
                run("UPDATE BranchInfo SET MAX_Dealers = MAX_Dealers + ?1, Current_Dealer = Current_Dealer + ?1 "
                    "WHERE Company_ID = ?2",
                    {n, company});
                if (company == 0) memo(3, 2584, word(2585), false, 0);
                return;
            }
            default: return;  // numbers without an event
        }
    });
}

// Burns down a finished factory with worn equipment, of the player or a competitor, in about half
// of the calls. News goes out for either owner, a memo only for the player. The news list lives in
// memory and is not covered by the database unit, so its length is noted beforehand.
void GameData::randomEventDisasters(int newsMonth, int newsYear, int memoMonth, int memoYear) {
    // The fire is one unit: a factory burnt down is paid out, or it stands with no news of it.
    const std::size_t newsBefore = newsItems.size();
    const bool done = monthStep(" randomEventDisasters ", [&] {
        if (random().nextIntUpTo(1) != 0) return;
        struct Factory {
            long long id, city, value;
            int company;
        };
        std::vector<Factory> factories;
        for (db::Query q = query("SELECT Factory_ID, City_ID, CAST(Value AS INTEGER), Company_ID FROM FactoryInfo "
                                 "WHERE Finish_Turns = 0 AND EquipWearVAL < 0.3 ORDER BY RANDOM() LIMIT 1");
             q.next();)
            factories.push_back({q.int64(0), q.int64(1), q.int64(2), q.integer(3)});
        if (factories.empty()) return;
        const Factory f = factories.front();
        // The loss is the factory's value plus finished stock at unit cost: a value of 500,000
        // with 40 units in reserve at 500 each comes to 520,000. Contract lines are left out of
        // the stock.
        std::int64_t loss = f.value;
        for (db::Query q = query("SELECT CAST(Unit_Cost * Reserve AS INTEGER) FROM CarManufactor WHERE Factory_ID = ? "
                                 "AND EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0",
                                 {f.id});
             q.next();) {
            loss += q.int64(0);
            break;
        }
        const double u = random().nextRealExclusive(1.0);
        // The owner gets back between half and the whole of the loss: 100,000 with u = 0.4 pays
        // 100,000 * 0.7 = 70,000.
        const auto payout = static_cast<std::int64_t>(static_cast<double>(loss) * (0.5 + 0.5 * u));
        const std::string where = events::location(*this, f.city);
        if (f.company == 0)
            insertMemo(10, word(2544),
                       formatText(word(2545), where, events::money(loss), events::money(payout)),
                       memoMonth, memoYear, 0, "", 0, 0, true, 3);
        const std::string picture = "FactoryFire" + std::to_string(random().nextIntUpTo(5) + 1) + ".jpg";
        addNewsItem(newsMonth, newsYear, 1, word(2549),
                    formatText(word(2550), getCompanyNameByID(f.company), where), picture);
        events::removeFactory(*this, f.id, f.company, f.city);
        // The payout counts as income of the turn and as cash. Binding it once as ?1 keeps the two
        // equal.
        run("UPDATE CompanyList SET INCOME_TURN = INCOME_TURN + ?1, FUNDS_ONHAND = CAST(FUNDS_ONHAND + ?1 AS INTEGER) "
            "WHERE ID = ?2",
            {static_cast<long long>(payout), f.company});
    });
    // On failure the news added during the step is cut off again; earlier items stay because the
    // list is only shortened to its former length.
    if (!done) newsItems.resize(newsBefore);
}

// Delays or overruns one project of the player. The kind is drawn first and nothing is drawn again
// when that kind has no project under way, so many calls may end without effect.
void GameData::randomEventDesignFlaw(bool overrun, int memoMonth, int memoYear) {
    guarded(" randomEventDesignFlaw ", [&] {
        const int kind = static_cast<int>(random().nextIntUpTo(4));
        auto memo = [&](int headline, const std::string& body) {
            insertMemo(6, word(headline), body, memoMonth, memoYear, 0, "", 0, 0, true, 3);
        };
        // Kind 4 is a factory being built. It has no row in kDesigns, so this branch must return
        // before the table is indexed, and it is delayed by 1 to 6 turns whatever overrun says.
        if (kind == 4) {
            auto building = events::ids(*this, "SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND "
                                               "Finish_Turns > 0");
            if (building.empty()) return;
            const long long factory = building.front();
            const long long n = random().nextIntUpTo(5) + 1;
            const std::int64_t city = readInt64("SELECT City_ID FROM FactoryInfo WHERE Factory_ID = ?", {factory}, 0);
            memo(2557, formatText(word(2558), std::to_string(n), events::location(*this, city)));
            run("UPDATE FactoryInfo SET Finish_Turns = Finish_Turns + ? WHERE Factory_ID = ?", {n, factory});
            return;
        }
        const auto& d = kDesigns[kind];
        const bool vehicle = kind == 3;
        // Two name columns are selected in either case so the cost stays at position 3. For a
        // vehicle the first is the full name shown in the memo and the second the bare Name,
        // matched later against BaseName of the sibling trims; for the other kinds they are equal.
        const std::string name = vehicle ? "YearBuilt || ' ' || Trim || ' ' || Name, Name" : "Name, Name";
        long long id = -1;
        std::string designName, baseName;
        std::int64_t cost = 0;
        for (db::Query q = query(std::string("SELECT ") + d.id + ", " + name + ", CAST(" + d.cost +
                                     " AS INTEGER) FROM " + d.table + " WHERE Company_ID = 0 AND Status = 1 AND " +
                                     d.time + " > 0");
             q.next();) {
            id = q.int64(0);
            designName = q.text(1);
            baseName = q.text(2);
            cost = q.int64(3);
            break;
        }
        if (id < 0) return;
        // Both divisions are whole-number ones. A design cost of 120,000 gives 10,000 a month, and
        // k = 4 makes the overrun 10,000 / 10 = 1,000. The divisor runs from 6 to 11, so a very
        // small cost can round down to an overrun of 0.
        const std::int64_t monthly = cost / 12;
        const long long k = random().nextIntUpTo(5);
        const std::string kindName = word(d.kindText);
        if (overrun) {
            const long long amount = monthly / (k + 6);
            memo(2569, formatText(word(2570), kindName, designName, events::money(amount)));
            run(std::string("UPDATE ") + d.table + " SET Current_Overrun = Current_Overrun + ? WHERE " + d.id + " = ?",
                {amount, id});
            return;
        }
        // The draw of 0 to 5 is shifted to 1 to 6, so a reported delay is at least one turn.
        const long long n = k + 1;
        memo(2553, formatText(word(2554), kindName, designName, std::to_string(n)));
        run(std::string("UPDATE ") + d.table + " SET " + d.time + " = " + d.time + " + ? WHERE " + d.id + " = ?",
            {n, id});
        if (vehicle)  // its sibling trims are held up as long
            run("UPDATE CarInfo SET Completion_Time = Completion_Time + ? WHERE BaseName = ? AND Car_ID <> ? AND "
                "Completion_Time > 0",
                {n, baseName, id});
    });
}

// Moves three image values of one company by the same 1 to 5 points, up for good press and down
// for bad. They are held between 0 and 100: 98 + 4 ends at 100, and 3 - 5 at 0. The player hears
// of it only when its own company is drawn.
void GameData::randomEventPress(bool good, int memoMonth, int memoYear) {
    guarded(" randomEventPress ", [&] {
        const long long company = pickCompany(*this, "SELECT ID FROM CompanyList WHERE ACTIVE = 1");
        const long long n = random().nextIntUpTo(4) + 1;
        if (company < 0) return;
        if (company == 0)
            insertMemo(6, word(good ? 2561 : 2563), word(good ? 2562 : 2564), memoMonth,
                       memoYear, 0, "", 0, 0, false, 2);
        if (good)
            run("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = MIN(100, IMAGE_GLOBAL_GENERAL + ?1), IMAGE_QUALITY = "
                "MIN(100, IMAGE_QUALITY + ?1), IMAGE_WORK = MIN(100, IMAGE_WORK + ?1) WHERE ID = ?2",
                {n, company});
        else
            run("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = MAX(0, IMAGE_GLOBAL_GENERAL - ?1), IMAGE_QUALITY = "
                "MAX(0, IMAGE_QUALITY - ?1), IMAGE_WORK = MAX(0, IMAGE_WORK - ?1) WHERE ID = ?2",
                {n, company});
    });
}

void GameData::lobbyingEvent() {
    const double cost = getLobbyingCost(0);
    const double effect = readReal("SELECT EFFECT_COST_LOBBYING FROM CompanyList WHERE ID = 0", {}, 0);
    // The chance is effect / cost: 30 against 120 succeeds in a quarter of the calls. The
    // condition is written as a negated "less than" on purpose of order: with both values 0 the
    // quotient is not a number, the comparison is false and the method returns, whereas a plain >=
    // would let it go on.
    if (!(random().nextRealBelow(1.0) < effect / cost)) return;
    events::ActionMemoRow memo;
    memo.type = 9500;
    memo.unitId = "0";
    memo.choices[0] = {1650, word(13804), word(13802)};
    memo.choices[1] = {1651, word(13803), word(13801)};
    memo.actionDesc = word(13800);
    memo.turnTicker = 2;
    events::insertActionMemo(*this, memo);
    const std::string company = getCompanyNameByID(0);
    addNewsItem(getCurrentTurn(true), getCurrentYear(true), 1, formatText(word(13798), company),
                formatText(word(13799), company, getPlayerName()), "");
}

// Draws one of the player's cars and one of five kinds of suit, works out a settlement and the
// higher damages, and puts both into an action memo with the choices 1655 and 1656. No money is
// taken here. A kind whose conditions are not met ends the call without a second draw.
void GameData::vehicleLawsuitEvent() {
    struct Car {
        long long id;
        std::string name;
        double sold;
    };
    std::vector<Car> cars;
    for (db::Query q = query("SELECT Car_ID, Name, sold_all_time * unitcost FROM CarInfo WHERE Company_ID = 0 AND "
                             "Status > 0 ORDER BY RANDOM() LIMIT 1");
         q.next();)
        cars.push_back({q.int64(0), q.text(1), q.real(2)});
    if (cars.empty() || cars.front().name.empty() || cars.front().sold == 0) return;
    const Car car = cars.front();
    const int kind = static_cast<int>(random().nextIntUpTo(4));
    const int year = getCurrentYear(true), start = getStartingYear();
    const double funds = readReal("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0", {}, 1);
    const double g = yearFactor1_03;
    auto r = [&](double x) { return random().nextRealExclusive(x); };
    // Limits a claim to a share of the funds. For kind 0 with g = 1 and a draw of 0.015, funds of
    // 1,000,000 give 20,000 + 100,000 = 120,000, under the cap of 500,000. Funds of 100,000 give
    // 101,500 + 500 = 102,000, which is cut to 50,000.
    auto cap = [&](double amount, double share) { return std::min(amount, share * funds); };
    // The capped amount is weighed before it is cut to whole money: negative funds give a cap below
    // zero, and no suit, even when the cut would round it up to 0.
    double amount = 0;
    std::string desc;
    // Reads amount by reference at the moment of the call, so each case must set amount before it
    // builds its text.
    auto settled = [&] { return static_cast<std::int64_t>(amount); };
    switch (kind) {
        case 0: {
            if (year < start + 10) return;
            amount = cap((0.005 + r(0.045)) * funds + 100000 * g, 0.5);
            desc = formatText(word(13795), events::money(settled()));
            break;
        }
        case 1: {
            double a = (0.005 + r(0.02)) * funds + 80000 * g;
            // This kind is also bounded by the car's sales value. With sales of 2,000,000 and a
            // draw of 0.02, w is about 40,000, and it wins over a claim of 95,000. The 0.005 keeps
            // w above zero.
            const double w = r(0.045) * car.sold + 0.005;
            amount = std::min(w, cap(a, 0.3));
            desc = formatText(word(13792), events::money(settled()));
            break;
        }
        case 2: {
            if (year < start + 10) return;
            amount = cap((0.01 + r(0.04)) * funds + 100000 * g, 0.4);
            desc = formatText(word(13791), car.name, events::money(settled()));
            break;
        }
        case 3: {
            if (year < start + 10) return;
            double a = (0.02 + r(0.05)) * funds + 200000 * g;
            const double w = r(0.025) * car.sold + 0.005;
            amount = std::min(w, cap(a, 0.5));
            desc = formatText(word(13790), events::money(settled()));
            break;
        }
        default: {
            if (year < start + 30) return;
            amount = cap((0.02 + r(0.06)) * funds + 200000 * g, 0.75);
            if (amount < 0) return;  // funds below zero: no suit, and no city is drawn
            // Cities are made distinct before the draw, so one with several factories is no
            // likelier than one with a single factory. A player without factories gets no suit of
            // this kind.
            auto cities = events::ids(*this, "SELECT City_ID FROM (SELECT DISTINCT City_ID FROM FactoryInfo WHERE "
                                             "Company_ID = 0) ORDER BY RANDOM() LIMIT 1");
            if (cities.empty()) return;
            desc = formatText(word(13789), getCityNameFromID(static_cast<int>(cities.front())),
                              events::money(settled()));
            break;
        }
    }
    if (amount < 0) return;  // funds below zero: no suit
    const std::int64_t settlement = settled();
    // Damages are 5 to 10 times the settlement: 40,000 with a draw of 2.5 makes 300,000. They
    // start from the settlement already cut to whole money, the figure the memo text shows.
    const auto damages = static_cast<std::int64_t>((5 + r(5)) * static_cast<double>(settlement));
    events::ActionMemoRow memo;
    memo.type = 9501;
    memo.unitId = "0";
    memo.data[0] = std::to_string(settlement);
    memo.data[1] = std::to_string(damages);
    memo.data[2] = std::to_string(kind);
    memo.choices[0] = {1655, word(5028), word(13794)};
    memo.choices[1] = {1656, word(5030), formatText(word(13793), events::money(settlement))};
    memo.actionDesc = desc;
    memo.turnTicker = 2;
    events::insertActionMemo(*this, memo);
}

// Opens a suit when the player holds more than 75% of recent sales. Above 95% it is type 9505 with
// four choices, otherwise 9506 with three; exactly 95% still counts as 9506. The type and choice
// numbers are the ones antitrustResult tests, so they have to change together.
void GameData::antitrustEvent() {
    if (!monopolyLawsuits) return;
    const int year = getCurrentYear(true);
    // The window starts five years back and includes the running year: in 1950 it covers sales
    // from 1945 on. Both sums must use the same window, or the share means nothing.
    const double total = readReal("SELECT TOTAL(Sales) FROM YearlyAutoBreakdown WHERE Year >= ?", {year - 5}, 1);
    const double player =
        readReal("SELECT TOTAL(Sales) FROM YearlyAutoBreakdown WHERE Year >= ? AND CompanyID = 0", {year - 5}, 0);
    // Without sales the division is avoided and the share is 0, which the next test turns away.
    const double share = total == 0 ? 0 : player / total;
    if (total <= 1 || share == 0 || share <= 0.75) return;
    const double funds = readReal("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0", {}, 1);
    const double g = yearFactor1_03;
    // Amounts grow with the funds and with g. With funds of 2,000,000, g = 1 and a draw of 0.05,
    // this one is 0.2 * 2,000,000 + 100,000 = 500,000; the next, with a draw of 0.03, is 260,000.
    const auto fine = static_cast<std::int64_t>((0.15 + random().nextRealExclusive(0.25)) * funds + 100000 * g);
    const auto settle = static_cast<std::int64_t>((0.05 + random().nextRealExclusive(0.07)) * funds + 100000 * g);
    const bool whole = share > 0.95;
    events::ActionMemoRow memo;
    memo.type = whole ? 9505 : 9506;
    memo.unitId = "0";
    memo.data[0] = std::to_string(fine);
    memo.data[1] = std::to_string(settle);
    // The choices count up from the base, so 1701 and 1706 land in the second place, the two that
    // antitrustResult handles as a settlement. The text of that choice shows the amount stored in
    // data[0].
    const int base = whole ? 1700 : 1705;
    memo.choices[0] = {base, word(5028), word(8091)};
    memo.choices[1] = {base + 1, word(5030),
                       formatText(word(whole ? 8092 : 8114), events::money(fine))};
    memo.choices[2] = {base + 2, word(8096), formatText(word(8093), events::money(settle))};
    if (whole) memo.choices[3] = {1703, word(8094), word(8095)};
    memo.actionDesc = word(whole ? 8090 : 8113);
    memo.turnTicker = 12;
    events::insertActionMemo(*this, memo);
}

// Passes about one call in 21, then draws a type from 1 to 9. The write is left to
// startMajorStrike, with 0 for the player's company.
void GameData::strikeThreatEvent() {
    if (random().nextIntUpTo(20) != 0) return;
    const int type = static_cast<int>(random().nextIntUpTo(8)) + 1;
    // A type that already has a Strike row for the player with TypeID -1 is left alone, so this
    // event does not start the same strike twice.
    if (readInt64("SELECT COUNT(*) FROM Strike WHERE Type = ? AND CompanyID = 0 AND TypeID = -1", {type}, 0) > 0)
        return;
    // Starting the strike raises its notice memo (the division's unrest, one choice): a memo
    // of its own here would show the player the same notice twice.
    startMajorStrike(type, 0);
}

