// Wars: a city at the front is bombed, a munitions factory is bombed or has an accident,
// a government at war claims one of the player's factories; rivals in a city that goes to
// war stop selling and make munitions, and take their staff back when it ends. The bombings
// and the fire remove factories, lines and stored stock: each is one unit, so a failure part
// way loses nothing without the event that took it.
#include "data/events/ActionMemoRow.h"
#include "data/events/EventSupport.h"

namespace {

// The draw runs from 0 to 4 inclusive, so adding 1 gives FactoryBomb1.jpg to FactoryBomb5.jpg.
// Each call uses up one draw of the game's generator.
std::string bombPicture(GameData& gd) { return "FactoryBomb" + std::to_string(gd.random().nextIntUpTo(4) + 1) + ".jpg"; }

}  // namespace

// Picks one city with City_GOVERN -2 at random, removes its production and moves it to -1. Without
// such a city the step ends before any change, memo or news.
void GameData::totalWar() {
    monthStep("totalWar", [&] {
        const auto fronts =
            events::ids(*this, "SELECT City_ID FROM CitiesInfo WHERE City_GOVERN = -2 ORDER BY RANDOM() LIMIT 1");
        if (fronts.empty()) return;
        const long long city = fronts[0];
        // Counted before the removal: afterwards the player's factories there could no longer be
        // found, and the memo would take the wrong text and priority.
        const bool playerThere =
            readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?", {city}, 0) > 0;
        events::removeCityProduction(*this, city);
        // At -1 the city no longer matches the -2 queries of this event and
        // munitionsFactoryDestroyed, but munitionsFactoryOffer, which asks for any value below 0,
        // still finds it.
        run("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = ?", {city});
        const std::string where = events::location(*this, city);
        int month = 0, year = 0;
        events::nextMonth(*this, month, year);
        // A memo is written whether or not the player had a factory there; only its text, flag and
        // last argument (3 or 2) differ.
        insertMemo(10, word(2621), formatText(word(playerThere ? 2620 : 2622), where),
                   month, year, 0, "", 0, 0, playerThere, playerThere ? 3 : 2);
        const std::string picture = bombPicture(*this);
        addNewsItem(getCurrentTurn(true), getCurrentYear(true), 1, formatText(word(2618), where),
                    formatText(word(2619), where), picture);
    });
}

// Unlike totalWar, this leaves City_GOVERN alone, so the city can be drawn again, and it writes a
// memo only if the player had a factory there. The news item appears either way.
void GameData::munitionsFactoryDestroyed() {
    monthStep("munitionsFactoryDestroyed", [&] {
        const auto fronts =
            events::ids(*this, "SELECT City_ID FROM CitiesInfo WHERE City_GOVERN = -2 ORDER BY RANDOM() LIMIT 1");
        if (fronts.empty()) return;
        const long long city = fronts[0];
        // The city is drawn first, so nothing happens if it has no munitions factory, even when
        // another front has one. The factory may be any company's and its id is not used further:
        // it only decides whether the whole city's production goes.
        const auto factories = events::ids(
            *this,
            "SELECT Factory_ID FROM FactoryInfo WHERE MunitionsProduction = 1 AND City_ID = ? ORDER BY RANDOM() LIMIT 1",
            {city});
        if (factories.empty()) return;
        const bool playerThere =
            readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?", {city}, 0) > 0;
        events::removeCityProduction(*this, city);
        const std::string where = events::location(*this, city);
        if (playerThere) {
            int month = 0, year = 0;
            events::nextMonth(*this, month, year);
            insertMemo(10, formatText(word(5009), where), formatText(word(5010), where),
                       month, year, 0, "", 0, 0, true, 3);
        }
        const std::string picture = bombPicture(*this);
        addNewsItem(getCurrentTurn(true), getCurrentYear(true), 1, formatText(word(5008), where),
                    formatText(word(5007), where), picture);
    });
}

// Takes one munitions factory of any company in any city, at war or not, and removes that one
// alone.
void GameData::munitionsFactoryAccident() {
    monthStep("munitionsFactoryAccident", [&] {
        struct Factory {
            std::int64_t id, city;
            int company;
        };
        std::vector<Factory> factories;
        // LIMIT 1 gives the loop at most one pass. The query lives only as long as the loop, so
        // reading is over before removeFactory changes the tables.
        for (db::Query q = query("SELECT Factory_ID, City_ID, Company_ID FROM FactoryInfo WHERE MunitionsProduction = 1 "
                                 "ORDER BY RANDOM() LIMIT 1");
             q.next();)
            factories.push_back({q.int64(0), q.int64(1), q.integer(2)});
        if (factories.empty()) return;
        // The company and city are held here because the memo and news need them after the factory
        // is removed.
        const Factory f = factories[0];
        events::removeFactory(*this, f.id, f.company, f.city);
        const std::string where = events::location(*this, f.city);
        if (f.company == 0) {
            int month = 0, year = 0;
            events::nextMonth(*this, month, year);
            insertMemo(10, word(5011), formatText(word(5012), where), month, year, 0, "",
                       0, 0, true, 3);
        }
        const std::string picture = "FactoryFire" + std::to_string(random().nextIntUpTo(5) + 1) + ".jpg";
        addNewsItem(getCurrentTurn(true), getCurrentYear(true), 1, formatText(word(5013), where),
                    formatText(word(5014), getCompanyNameByID(f.company), where), picture);
    });
}

// Changes no factory or money itself: it only files a memo with two choices, and the outcome
// depends on the player's answer.
void GameData::munitionsFactoryOffer() {
    guarded("munitionsFactoryOffer", [&] {
        const auto atWar =
            events::ids(*this, "SELECT City_ID FROM CitiesInfo WHERE City_GOVERN < 0 ORDER BY RANDOM() LIMIT 1");
        if (atWar.empty()) return;
        const long long city = atWar[0];
        const std::string country = getCityCountryFromID(static_cast<int>(city));
        const bool home = country == getCityCountryFromID(getHQIDFromCompanyID(0));
        // In the player's home country only a draw of 1 out of 0 to 3 goes on, one chance in four.
        // Elsewhere the draw is not made at all.
        if (home && random().nextIntUpTo(3) != 1) return;
        std::int64_t factory = -1, value = 0;
        // Only finished factories count. With several in the city, the last row read is kept, its
        // id and value always coming from the same row.
        for (db::Query q = query("SELECT Factory_ID, Built_Cost FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ? "
                                 "AND Finish_Turns <= 0",
                                 {city});
             q.next();) {
            factory = q.int64(0);
            value = static_cast<std::int64_t>(q.real(1) * 1.25);
        }
        if (factory < 0) return;
        // The share drawn is below 0.05, so the payment is 3% to under 8% of the value, plus 1. A
        // Built_Cost of 800,000 gives a value of 1,000,000, and a draw of 0.02 a payment of
        // 50,001.
        const double x = random().nextRealExclusive(0.05);
        const auto payment = static_cast<std::int64_t>((x + 0.03) * static_cast<double>(value) + 1);
        const std::string cityName = getCityNameFromID(static_cast<int>(city));
        events::ActionMemoRow memo;
        // Memo types and choice numbers are separate from the text ids passed to word(), though
        // 5010 to 5012 occur as both. setActionMemo decides choice 5012 by a random draw helped by
        // lobbying.
        memo.type = 5010;
        memo.unitId = std::to_string(factory);
        memo.data[0] = std::to_string(factory);
        memo.data[1] = std::to_string(value);
        memo.data[2] = std::to_string(payment);
        memo.data[3] = cityName;
        memo.data[4] = country;
        memo.choices[0] = {5011, word(1397),
                           formatText(word(5036), events::money(value))};
        // Quotes the ceiling of the payment, not the drawn amount: 80,001 for a value of
        // 1,000,000.
        memo.choices[1] = {5012, word(5028),
                           formatText(word(5037),
                                      events::money(static_cast<std::int64_t>(static_cast<double>(value) * 0.08 + 1)))};
        memo.actionDesc = formatText(word(5038), country, cityName, events::money(value));
        memo.turnTicker = 1;
        events::insertActionMemo(*this, memo);
    });
}

void GameData::aiWarCleaner(int city) {
    guarded("Exception Occured aiWarCleaner.\n", [&] {
        // Only Employees is cleared; Current_Max_Employees stays, and aiWarRestarter refills the
        // branch from it.
        run("UPDATE BranchInfo SET Employees = 0 WHERE City_ID = ? AND Company_ID <> 0", {city});
        run("DELETE FROM Marketing WHERE City = ? AND CompanyID <> 0", {city});
        // Factories already on munitions are left out, so their CarsInProduction is not reset.
        run("UPDATE FactoryInfo SET MunitionsProduction = 1, CarsInProduction = 0 WHERE City_ID = ? AND "
            "Company_ID <> 0 AND MunitionsProduction = 0",
            {city});
    }, true);  // quiet while a new game replays its history
}

// Restores staff only: MunitionsProduction, set by aiWarCleaner, is not touched here.
void GameData::aiWarRestarter(int city) {
    guarded("Exception Occured aiWarRestarter.\n", [&] {
        // The inequality skips rows already full, and also rows where either number is NULL, since
        // such a comparison is not true in SQL.
        run("UPDATE BranchInfo SET Employees = Current_Max_Employees WHERE City_ID = ? AND Company_ID <> 0 AND "
            "Employees <> Current_Max_Employees",
            {city});
        run("UPDATE Marketing SET Employees = MaxEmployes WHERE City = ? AND CompanyID <> 0 AND "
            "Employees <> MaxEmployes",
            {city});
    }, true);
}
