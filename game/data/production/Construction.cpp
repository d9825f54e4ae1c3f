// Construction progress: unfinished factories advance each month by their city's
// government, and the player hears which factories are finishing.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "data/core/GameData.h"

void GameData::processConstruction() {
    int month = getCurrentTurn(true) + 1, year = getCurrentYear(true);
    if (month > 12) month = 1, ++year;
    std::vector<int> finishing;
    const bool ok = guarded("processing construction ", [&] {
        db::Savepoint savepoint(*statement_, "processConstruction");
        for (db::Query q = query("SELECT City_ID FROM FactoryInfo WHERE Company_ID = 0 AND Finish_Turns = 1"); q.next();)
            finishing.push_back(q.integer(0));
        // Work done in a month: 1 under an ordinary government, 0.75 under a restricted one,
        // 0.5 in an occupied city and 0.25 in a city at war.
        run("UPDATE FactoryInfo SET Finish_Turns = Finish_Turns - (SELECT CASE WHEN c.City_GOVERN >= 1 THEN 1.0 "
            "WHEN c.City_GOVERN = 0 THEN 0.75 WHEN c.City_GOVERN = -1 THEN 0.5 ELSE 0.25 END FROM CitiesInfo c WHERE "
            "c.City_ID = FactoryInfo.City_ID) WHERE Finish_Turns > 0 AND City_ID IN (SELECT City_ID FROM CitiesInfo "
            "WHERE City_GOVERN IS NOT NULL)",
            {});
        savepoint.Release();
    });
    if (!ok || finishing.empty()) return;
    std::string cities;
    for (int city : finishing) cities += "\n" + getCityNameFromID(city) + ", " + getCityCountryFromID(city);
    std::string body = word(1746);
    try {
        body = fmt::format(fmt::runtime(body), "\n" + cities);
    } catch (const fmt::format_error&) {
    }
    insertMemo(10, word(1745), body, month, year, 0, "", 0, 0, true, 2);
}
