// least form: the facility services the world map's factory and branch windows call, until
// the facilities and finance areas provide their full forms. They lack the strike rows, the
// side-panel refresh and the district forms.
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"

// Gives the map windows the player's factory state, line capacity and district grouping, and books
// construction spending to a company. The methods do not call each other; each runs its queries in
// its own guarded block and fills a result declared outside it, so a database error returns
// whatever was set by then.
bool GameData::addConstructionCost(std::uint64_t amount, int company) {
    return guarded("adding construction cost", [&] {
        run("UPDATE CompanyList SET COST_CONSTRUCTION = COST_CONSTRUCTION + ? WHERE ID = ?",
            {static_cast<std::int64_t>(amount), company});
    });
}

// One number carries three answers: 0 for no factory in the city, the factory id when it is
// finished, and the remaining turns as a negative number while it is being built, so 5 turns left
// gives -5. An empty optional means the lookup itself failed.
std::optional<std::int64_t> GameData::findPlayerFactory(const std::string& cityId) {
    std::optional<std::int64_t> answer;
    guarded("looking up findPlayerFactory", [&] {
        std::int64_t id = 0;
        int finish = 0;
        for (db::Query q = query("SELECT Factory_ID, Finish_Turns FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?",
                                 {cityId});
             q.next();) {
            id = q.int64(0);
            finish = static_cast<int>(q.real(1));
        }
        answer = finish > 0 ? -finish : id;
    });
    return answer;
}

GameData::FactoryLineUse GameData::getFactoryProductionLineUse(int carId, int cityId) {
    FactoryLineUse use;
    guarded("looking up getFactoryProductionLineUse", [&] {
        std::int64_t factory = readInt64("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?",
                                         {cityId}, 0);
        // Without a factory in the city the caller gets the struct's default values.
        if (factory == 0) return;
        use.maxLines = static_cast<int>(
            readInt64("SELECT MaxCarsInProduction FROM FactoryInfo WHERE Factory_ID = ?", {factory}, 0));
        int used = static_cast<int>(
            readInt64("SELECT TOTAL(Lines) FROM CarManufactor WHERE Factory_ID = ?", {factory}, 0));
        // Lines of every car in the factory count as used, including the one asked about. The
        // floor turns 12 used of 10 into 0 free rather than -2.
        use.freeLines = std::max(0, use.maxLines - used);
        for (db::Query q = query("SELECT Lines, Speed, Max_Employees, MaxMonth_Build FROM CarManufactor WHERE "
                                 "Factory_ID = ? AND Car_ID = ?",
                                 {factory, carId});
             q.next();) {
            use.lines = static_cast<int>(q.int64(0));
            use.speed = static_cast<float>(q.real(1));
            use.staff = static_cast<int>(q.int64(2));
            use.target = static_cast<int>(q.int64(3));
        }
    });
    return use;
}

std::vector<std::pair<std::string, std::vector<int>>> GameData::getCountryDistricts() {
    std::vector<std::pair<std::string, std::vector<int>>> out;
    guarded("looking up getCountryDistricts", [&] {
        for (db::Query q = query("SELECT City_COUNTRY, City_ID FROM CitiesInfo ORDER BY City_COUNTRY, City_ID"); q.next();) {
            const std::string country = q.text(0);
            // Relies on the query's sort by country: a new group starts whenever the name changes,
            // so unsorted rows would split a country into several entries.
            if (out.empty() || out.back().first != country) out.emplace_back(country, std::vector<int>());
            out.back().second.push_back(static_cast<int>(q.int64(1)));
        }
    });
    return out;
}
