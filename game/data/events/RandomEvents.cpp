// Random events of the month: the event number drawn from the month end's kind, and the
// world events (regional demand, booms and busts, component and fuel popularity, stock
// markets). Picks among rows are the database's draw, its random seeded from the game's
// generator, so a seeded game draws the same events again. These events move no money: a
// database error ends one where it stands.
#include <cmath>

#include "data/events/EventSupport.h"

namespace events {

// Turns a month-end kind into an event number and applies that event by adjusting popularity,
// growth or share price columns, or hands it to a more specific generator. generateRandomEvent is
// the entry: it draws the number, works out the memo date, then either calls another member or
// runs the short popularity and stock updates itself. Memos carry the following month's date,
// while news items carry the current one. The helpers in the events namespace are lookups and
// deletions for other event code as well, and they leave the order and grouping of calls to their
// callers.
std::vector<std::int64_t> ids(GameData& gd, const std::string& sql, db::Values values) {
    std::vector<std::int64_t> out;
    for (db::Query q = gd.query(sql, values); q.next();) out.push_back(q.int64(0));
    return out;
}

// The return inside the loop ends the query after its first row; an unknown city falls through to
// the empty string.
std::string location(GameData& gd, std::int64_t city) {
    for (db::Query q = gd.query("SELECT City_NAME, City_COUNTRY FROM CitiesInfo WHERE City_ID = ?",
                                {static_cast<long long>(city)});
         q.next();)
        return q.text(0) + ", " + q.text(1);
    return std::string();
}

// Writes both outputs from the cached date, so turn 12 of 1950 gives month 1 of 1951, and turn 11
// gives month 12 of 1950.
void nextMonth(GameData& gd, int& month, int& year) {
    month = gd.getCurrentTurn(true) + 1;
    year = gd.getCurrentYear(true);
    if (month > 12) {
        month = 1;
        ++year;
    }
}

// The first two deletes go by factory, the last two by company and city. Nothing here looks the
// owner or city up, so the caller must pass those of this very factory and read them before the
// row is gone.
void removeFactory(GameData& gd, std::int64_t factory, int company, std::int64_t city) {
    const long long f = factory, c = city;
    gd.run("DELETE FROM CarManufactor WHERE Factory_ID = ?", {f});
    gd.run("DELETE FROM FactoryInfo WHERE Factory_ID = ?", {f});
    gd.run("DELETE FROM ReserveStorage WHERE CityID = ? AND CompanyID = ?", {c, company});
    // For these two action types OtherInfo holds the city; the type filter spares the company's
    // other delayed actions.
    gd.run("DELETE FROM DelayedActions WHERE Type IN ('FactoryResize', 'UpgradeFactory') AND CompanyID = ? AND "
           "OtherInfo = ?",
           {company, c});
}

// Works like removeFactory but without a company filter, so it clears the player's production in
// the city together with that of the rivals.
void removeCityProduction(GameData& gd, std::int64_t city) {
    const long long c = city;
    gd.run("DELETE FROM CarManufactor WHERE City_ID = ?", {c});
    gd.run("DELETE FROM FactoryInfo WHERE City_ID = ?", {c});
    gd.run("DELETE FROM ReserveStorage WHERE CityID = ?", {c});
    gd.run("DELETE FROM DelayedActions WHERE Type IN ('FactoryResize', 'UpgradeFactory') AND OtherInfo = ?", {c});
}

}  // namespace events

namespace {

// The six regional popularity columns in the order of the demand event's draw; the memo
// names the map's region of the same place (CitiesInfo REGION = draw + 1).
const char* const kDemandColumns[] = {"NApop", "EUpop", "SApop", "AFpop", "ASpop", "AUpop"};

// The component event draws an index from 0 to 10, so the list must keep eleven entries, and each
// table needs the IndexID, Year, Death and PopularityValues columns.
const char* const kComponentTables[] = {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents",
                                        "LayoutComponents",       "CylinderComponents",   "FuelComponents",
                                        "ValveComponents",        "GearboxComponents",    "GearsComponents",
                                        "AddonsComponents",       "InductionComponents"};

// Without services there is no map to ask, so a null map is passed along with the region number as
// text.
std::string regionName(GameData& gd, int region) {
    return regionNameOf(gd.services() ? gd.services()->selectedMap() : nullptr, region, std::to_string(region));
}

}  // namespace

// Each kind owns a block of consecutive numbers, and nextIntUpTo includes its bound: kind 1 yields
// 0 to 6, kind 2 yields 7 to 12, kind 3 yields 14 to 19. A number without a case of its own, such
// as 6, 12 or 25, goes to randomCompanyEvent. An unknown kind returns before anything is drawn.
void GameData::generateRandomEvent(int kind) {
    int number = -1;
    switch (kind) {
        case 1: number = static_cast<int>(random().nextIntUpTo(6)); break;
        case 2: number = 7 + static_cast<int>(random().nextIntUpTo(5)); break;
        case 3: number = 14 + static_cast<int>(random().nextIntUpTo(5)); break;
        case 4: number = 20 + static_cast<int>(random().nextIntUpTo(5)); break;
        case 5: number = 26 + static_cast<int>(random().nextIntUpTo(5)); break;
        case 6: number = 32 + static_cast<int>(random().nextIntUpTo(5)); break;
        default: return;
    }
    const int year = getCurrentYear(true), month = getCurrentTurn(true);
    int memoMonth = 0, memoYear = 0;
    events::nextMonth(*this, memoMonth, memoYear);
    switch (number) {
        case 0:
        case 1: randomEventIncreaseOrDecreaseVehicleDemand(number == 0, year, memoMonth, memoYear); return;
        case 2:
        case 3: randomEventEconomicBoomsAndBusts(number == 2, true, month, year); return;
        case 4:
        case 5: randomEventEconomicBoomsAndBusts(number == 4, false, month, year); return;
        case 7: randomEventDisasters(month, year, memoMonth, memoYear); return;
        case 14:
        case 17: randomEventDesignFlaw(number == 17, memoMonth, memoYear); return;
        case 15: {
            // A separate draw on top of the event number, with 0 and 1 equally likely.
            const bool good = random().nextIntUpTo(1) == 1;
            randomEventPress(good, memoMonth, memoYear);
            return;
        }
        // These break out to the guarded block below, while the other cases return; a new number
        // handled down there has to be listed here too, or the default takes it.
        case 8:
        case 9:
        case 10:
        case 11:
        case 19:
        case 20: break;
        default: randomCompanyEvent(number, memoMonth, memoYear); return;
    }
    // Popularity and stock-market shifts move no money: what ran before a database error stays.
    guarded("generateRandomEvent..", [&] {
        switch (number) {
            case 8:
            case 10: {
                // A gain starts below 0.5 and may end slightly above it, as 0.49 plus 0.02 gives
                // 0.51, after which that fuel no longer qualifies for another gain. A loss starts
                // above 0.05 and takes less than 0.025, so the value cannot reach zero.
                const bool gain = number == 8;
                // No fuel in range leaves the id 0.
                const long long fuel =
                    readInt64(gain ? "SELECT IndexID FROM FuelComponents WHERE Year < ?1 AND Death > ?1 "
                                     "AND PopularityValues < 0.5 ORDER BY RANDOM() LIMIT 1"
                                   : "SELECT IndexID FROM FuelComponents WHERE Year < ?1 AND Death > ?1 "
                                     "AND PopularityValues > 0.05 ORDER BY RANDOM() LIMIT 1",
                              {year}, 0);
                const double d = static_cast<float>(random().nextRealExclusive(0.025));
                if (gain)
                    run("UPDATE FuelComponents SET PopularityValues = PopularityValues + ? WHERE IndexID = ? AND "
                        "PopularityValues < 0.5",
                        {d, fuel});
                else
                    run("UPDATE FuelComponents SET PopularityValues = PopularityValues - ? WHERE IndexID = ? AND "
                        "PopularityValues > 0.05",
                        {d, fuel});
                alignLinkedFuels();
                return;
            }
            case 9:
            case 11: {
                const std::string table = kComponentTables[random().nextIntUpTo(10)];
                const std::string condition = number == 9 ? "PopularityValues > 0.05" : "PopularityValues < 0.5";
                const long long row = readInt64("SELECT IndexID FROM " + table + " WHERE Year < ?1 AND Death > ?1 AND " +
                                                    condition + " ORDER BY RANDOM() LIMIT 1",
                                                {year}, 0);
                const double d = static_cast<float>(random().nextRealExclusive(0.025));
                run("UPDATE " + table + " SET PopularityValues = PopularityValues + ? WHERE IndexID = ? AND " +
                        condition,
                    {d, row});
                return;
            }
            case 19:
            case 20: {
                const bool boom = number == 19;
                // The company's image sets the size of the move. In a boom an image of 50
                // multiplies the price by about 1.147 and an image of 6 leaves it unchanged; in a
                // bust an image of 100 keeps the price and 40 multiplies it by 0.8. The divisor is
                // written 300.0 so that SQLite divides as reals even for an integer image.
                run(boom ? "UPDATE CompanyList SET STOCKS_PRICE = STOCKS_PRICE * (0.98 + IMAGE_GLOBAL_GENERAL / 300.0) "
                           "WHERE STOCKS_PRICE > 0"
                         : "UPDATE CompanyList SET STOCKS_PRICE = STOCKS_PRICE * (1 - (100 - IMAGE_GLOBAL_GENERAL) / "
                           "300.0) WHERE STOCKS_PRICE > 0",
                    {});
                addNewsItem(month, year, 1, word(boom ? 2576 : 2578),
                            word(boom ? 2577 : 2579), boom ? "StockBoom.jpg" : "StockBust.jpg");
                return;
            }
            default: return;
        }
    });
}

void GameData::randomEventIncreaseOrDecreaseVehicleDemand(bool increase, int year, int memoMonth, int memoYear) {
    guarded(" randomEventIncreaseOrDecreaseVehicleDemand ", [&] {
        const int region = static_cast<int>(random().nextIntUpTo(5));
        // The name goes straight into the SQL because a column cannot be a bound parameter; it
        // comes from the fixed table, not from data.
        const std::string column = kDemandColumns[region];
        struct Type {
            std::int64_t id;
            std::string name;
        };
        Type type{0, ""};
        // A decrease also asks for more than 0.008 in the drawn region, so a type that hardly
        // sells there is not picked to fall.
        for (db::Query q = query("SELECT IndexID, CarType FROM CarTypes WHERE Year <= ?1 AND Death > ?1" +
                                     std::string(increase ? "" : " AND " + column + " > 0.008") +
                                     " ORDER BY RANDOM() LIMIT 1",
                                 {year});
             q.next();)
            type = {q.int64(0), q.text(1)};
        // One draw serves both directions. At 0.5 an increase adds 0.02, within a range of 0.005
        // to 0.035, and a decrease multiplies by 0.8, within 0.75 to 0.85. Because the decrease is
        // a factor, a positive popularity stays positive.
        const double u = random().nextRealExclusive(1.0);
        if (increase)
            run("UPDATE CarTypes SET " + column + " = " + column + " + ? WHERE IndexID = ?",
                {static_cast<double>(static_cast<float>(0.005 + 0.03 * u)), static_cast<long long>(type.id)});
        else
            run("UPDATE CarTypes SET " + column + " = " + column + " * ? WHERE IndexID = ?",
                {static_cast<double>(static_cast<float>(0.75 + 0.1 * u)), static_cast<long long>(type.id)});
        const std::string where = regionName(*this, region + 1);
        insertMemo(9, word(increase ? 2500 : 2504),
                   formatText(word(increase ? 2501 : 2505), type.name, where), memoMonth, memoYear, 0,
                   "", 0, 0, false, 1);
    });
}

void GameData::randomEventEconomicBoomsAndBusts(bool boom, bool country, int newsMonth, int newsYear) {
    guarded(" randomEventEconomicBoomsAndBusts ", [&] {
        // Draws a growth change between 0.0002 and 0.0002 plus the spread, rounded to single
        // precision. A country can reach 0.0006 and a region 0.0005.
        auto rate = [&](double spread) {
            return static_cast<double>(static_cast<float>(0.0002 + spread * random().nextRealExclusive(1.0)));
        };
        double eco, pop, mnf;
        std::string name;
        std::string where;  // the column the place is matched on
        std::int64_t region = 0;
        if (country) {
            // The three draws are separate statements so that their order is fixed: economy,
            // population, manufacturing. The SQL below binds them in another order, population,
            // manufacturing, economy.
            eco = rate(0.0004);
            pop = rate(0.0004);
            mnf = rate(0.0004);
            // Drawn among the cities, so a country of many cities comes more often.
            for (db::Query q =
                     query("SELECT City_COUNTRY FROM CitiesInfo WHERE City_GOVERN = 1 ORDER BY RANDOM() LIMIT 1");
                 q.next();)
                name = q.text(0);
            where = "City_COUNTRY";
        } else {
            // Picked among city rows too, so a region with many cities comes up more often.
            region = readInt64("SELECT REGION FROM CitiesInfo ORDER BY RANDOM() LIMIT 1", {}, 0);
            name = regionName(*this, static_cast<int>(region));
            eco = rate(0.0003);
            pop = rate(0.0003);
            mnf = rate(0.0003);
            where = "REGION";
        }
        // A bust subtracts the same amounts that a boom would add.
        const double sign = boom ? 1.0 : -1.0;
        const std::string sql = "UPDATE CitiesInfo SET City_POPGROWTH = City_POPGROWTH + ?, City_MNFGROWTH = "
                                "City_MNFGROWTH + ?, City_ECOGROWTH = City_ECOGROWTH + ? WHERE " +
                                where + " = ?";
        // Two calls because the matched value differs in type: the country is bound as text, the
        // region as an integer.
        if (country)
            run(sql, {sign * pop, sign * mnf, sign * eco, name});
        else
            run(sql, {sign * pop, sign * mnf, sign * eco, static_cast<long long>(region)});
        // Country or region and boom or bust give four combinations, each with its own headline
        // and picture.
        const struct {
            int headline, body;
            const char* picture;
        } news = country ? (boom ? decltype(news){2508, 2509, "EconomicBoom.jpg"}
                                 : decltype(news){2511, 2512, "EconomicBust.jpg"})
                         : (boom ? decltype(news){2514, 2515, "NewTradeDeals.jpg"}
                                 : decltype(news){2518, 2519, "WorseTrade.jpg"});
        const std::string body = country ? (boom ? word(2509) : word(2512)) : (boom ? word(2515) : word(2519));
        addNewsItem(newsMonth, newsYear, 1, word(news.headline), formatText(body, name), news.picture);
    });
}
