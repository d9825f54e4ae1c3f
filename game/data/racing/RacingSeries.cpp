// The racing series catalogue: the series open around the current year, the player's
// involvement, the racing screen's filter lists, every series for the results, the budget
// range of a series and the world-at-war test the month's racing obeys.
#include <map>
#include <set>

#include "data/core/GameData.h"
#include "data/racing/RacingSupport.h"

namespace racing {

// Fields are read by position, so the column list in kSeriesColumns must keep this order from 0 to
// 19; a column inserted in the middle shifts everything after it. involved, companyFunding and
// teamCount are not read here and keep their defaults.
RacingSeriesRecord readSeries(const db::Query& q) {
    RacingSeriesRecord r;
    r.id = q.integer(0);
    r.name = q.text(1);
    r.type = q.text(2);
    r.supply = q.integer(3);
    r.cartype = q.text(4);
    r.ccrestrict = q.integer(5);
    r.funding = static_cast<float>(q.real(6));
    r.popularity = static_cast<float>(q.real(7));
    r.country = q.text(8);
    r.start = q.integer(9);
    r.end = q.integer(10);
    r.birth = q.integer(11);
    r.death = q.integer(12);
    r.tracks = q.integer(13);
    r.teams = q.integer(14);
    r.image = q.text(15);
    r.manuInvolve = q.integer(16);
    r.cylinderRestriction = q.text(17);
    r.fuelRestriction = q.text(18);
    r.inductionRestriction = q.text(19);
    return r;
}

// Reads thirteen consecutive columns starting at first, so a query may put columns of its own
// ahead of them: with first 2, compId is column 2 and teamName column 14. Fields outside this
// block, such as series and points, stay as the caller left them.
void readTeam(const db::Query& q, int first, RacingTeamRecord& t) {
    t.compId = q.integer(first);
    t.teamFunding = q.int64(first + 1);
    t.carId = q.int64(first + 2);
    t.engineId = q.int64(first + 3);
    t.driverFocus = static_cast<float>(q.real(first + 4));
    t.teamFocus = static_cast<float>(q.real(first + 5));
    t.winFocus = static_cast<float>(q.real(first + 6));
    t.teamGrowFocus = static_cast<float>(q.real(first + 7));
    t.teamSizeFocus = static_cast<float>(q.real(first + 8));
    t.teamXp = static_cast<float>(q.real(first + 9));
    t.signedTeams = q.integer(first + 10);
    t.marque = q.text(first + 11);
    t.teamName = q.text(first + 12);
}

}  // namespace racing

// The world is at war when City_GOVERN summed over all cities is below zero: -3, 1 and 1 make -1,
// which is war. TOTAL gives 0 for an empty table, so no cities means no war.
bool GameData::racingWorldAtWar() {
    return readInt64("SELECT CAST(TOTAL(City_GOVERN) AS INTEGER) FROM CitiesInfo", {}, 0) < 0;
}

// Returns least first, then greatest, the opposite of the parameter order in saveRacingBudget.
// With funding 2 and both year factors 1, least is 30000 + 5000 = 35000 and greatest 150000 +
// 25000 + 35000 = 210000. The least is cut to a whole number before it is added to the greatest.
std::pair<std::int64_t, std::int64_t> GameData::racingBudgetRange(float funding) const {
    float least = funding * 15000.0f * yearFactor1_06 + yearFactor1_03 * 5000.0f;
    auto l = static_cast<std::int64_t>(least);
    float greatest = funding * 75000.0f * yearFactor1_06 + yearFactor1_03 * 25000.0f + static_cast<float>(l);
    return {l, static_cast<std::int64_t>(greatest)};
}

// Lists the series that pass all filters, by name. Involvement 1 keeps those the player has
// entered, 2 those not entered, and any other value keeps both. A series with Year 1950 and Death
// 1960 appears from 1949 to 1959, a year ahead of its start and no longer in its death year.
std::list<RacingSeriesRecord> GameData::getRacingInfo(std::string country, std::string supply,
                                                      std::string carType, int involvement) {
    std::list<RacingSeriesRecord> out;
    guarded("getRacingInfo", [&] {
        const int year = getCurrentYear(true);
        const std::string all = word(1814);
        // Both the empty text and the word for all switch a filter off.
        auto filters = [&](const std::string& text) { return !text.empty() && text != all; };
        // Every filter is bound; one that is off holds the empty text or 0 and passes all.
        const std::string sql = std::string(racing::kSeriesColumns) +
                                " FROM Racing WHERE Year - 1 <= ?1 AND Death > ?1 AND (?2 = '' OR Country = ?2) "
                                "AND (?3 = 0 OR Supply = ?3) AND (?4 = '' OR CarType = ?4) ORDER BY Name";
        std::string countryValue, carTypeValue;
        std::int64_t supplyValue = 0;
        if (filters(country)) countryValue = country;
        if (filters(supply)) {
            // The order matters: a text's position plus one is the Supply code, so the first gives
            // 1. A text that matches none leaves 0, which filters nothing.
            const int texts[] = {2238, 661, 1766};
            for (int i = 0; i < 3 && supplyValue == 0; ++i)
                if (supply == word(texts[i])) supplyValue = i + 1;
        }
        // The screen's word for any type goes back to the stored "-1". It then selects only the
        // series open to any type, not those limited to one.
        if (filters(carType)) carTypeValue = carType == word(14825) ? std::string("-1") : carType;
        std::set<int> players;
        if (involvement == 1 || involvement == 2)
            for (db::Query q = query("SELECT Series FROM RacingBudget WHERE CompID = 0"); q.next();)
                players.insert(q.integer(0));
        // Entries are counted for all series in one query. A series without entries has no group,
        // hence the 0 when the lookup below finds nothing.
        std::map<int, int> counts;
        for (db::Query q = query("SELECT Series, COUNT(*) FROM RacingBudget GROUP BY Series"); q.next();)
            counts[q.integer(0)] = q.integer(1);
        for (db::Query q = query(sql, {year, countryValue, supplyValue, carTypeValue}); q.next();) {
            RacingSeriesRecord r = racing::readSeries(q);
            auto c = counts.find(r.id);
            r.teamCount = c == counts.end() ? 0 : c->second;
            const bool in = players.count(r.id) > 0;
            if ((involvement == 1 && !in) || (involvement == 2 && in)) continue;
            out.push_back(r);
        }
    });
    return out;
}

// If the read fails inside guarded, the answer stays false.
bool GameData::isPlayerInRacingSeries(int series) {
    bool in = false;
    guarded("isPlayerInRacingSeries", [&] {
        in = readInt64("SELECT COUNT(*) FROM RacingBudget WHERE CompID = 0 AND Series = ?", {series}, 0) > 0;
    });
    return in;
}

// Appends the choices for the three filters and does not clear the lists, so the caller passes
// empty ones. A series counts from its Year up to and including its Death year.
void GameData::getRacingSeriesFilters(std::list<std::string>& locations, std::list<std::string>& supplies,
                                      std::list<std::string>& carTypes) {
    guarded("getRacingSeriesFilters", [&] {
        const int year = getCurrentYear(true);
        for (db::Query q = query("SELECT DISTINCT Country FROM Racing WHERE Year <= ?1 AND Death >= ?1 "
                                 "ORDER BY Country",
                                 {year});
             q.next();)
            locations.push_back(q.text(0));
        for (db::Query q = query("SELECT DISTINCT Supply FROM Racing WHERE Year <= ?1 AND Death >= ?1 "
                                 "ORDER BY Supply",
                                 {year});
             q.next();) {
            // These word numbers must stay the same as in getRacingInfo, which turns the chosen
            // text back into the code by comparing it with the same words.
            const int kind = q.integer(0);
            // A kind the series file never makes is shown as its number.
            supplies.push_back(kind == 1   ? word(2238)
                               : kind == 2 ? word(661)
                               : kind == 3 ? word(1766)
                                           : std::to_string(kind));
        }
        for (db::Query q = query("SELECT DISTINCT CarType FROM Racing WHERE Year <= ?1 AND Death >= ?1 "
                                 "ORDER BY CarType",
                                 {year});
             q.next();) {
            std::string type = q.text(0);
            // The shown word replaces "-1" here, and getRacingInfo reverses it with the same word
            // number.
            carTypes.push_back(type == "-1" ? word(14825) : type);
        }
    });
}

// Takes every series begun by the current year, ended ones included, since there is no test on
// Death.
std::list<RacingSeriesRecord> GameData::getAllRacingSeriesForResults() {
    std::list<RacingSeriesRecord> out;
    guarded("getAllRacingSeriesForResults", [&] {
        for (db::Query q = query("SELECT IndexID, Name, Year, Death FROM Racing WHERE Year <= ? ORDER BY Name",
                                 {getCurrentYear(true)});
             q.next();) {
            // Only id, name, birth and death are filled; the other fields hold their defaults and
            // say nothing about the series.
            RacingSeriesRecord r;
            r.id = q.integer(0);
            r.name = q.text(1);
            r.birth = q.integer(2);
            r.death = q.integer(3);
            out.push_back(r);
        }
    });
    return out;
}
