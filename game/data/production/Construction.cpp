// Construction progress: unfinished factories advance each month by their city's
// government, and the player hears which factories are finishing.
#include <fmt/format.h>

#include <limits>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"

bool GameData::addConstructionCost(std::uint64_t amount, int company) {
    // A sum beyond what the company's figures can hold is refused rather than wrapped negative.
    if (amount > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        logMessage("Construction cost " + std::to_string(amount) + " refused: too large");
        return false;
    }
    return guarded("\nException Occured adding construction cost\n", [&] {
        run("UPDATE CompanyList SET COST_CONSTRUCTION = COST_CONSTRUCTION + ? WHERE ID = ?",
            {static_cast<std::int64_t>(amount), company});
    });
}

void GameData::processConstruction() {
    int month = getCurrentTurn(true) + 1, year = getCurrentYear(true);
    if (month > 12) month = 1, ++year;
    std::vector<int> finishing;
    const bool ok = guarded("\nException Occured processing construction \n", [&] {
        for (db::Query q = query("SELECT City_ID FROM FactoryInfo WHERE Company_ID = 0 AND Finish_Turns = 1"); q.next();)
            finishing.push_back(q.integer(0));
        // Work done in a month: 1 under an ordinary government, 0.75 under a restricted one,
        // 0.5 in an occupied city and 0.25 in a city at war. A government with no value reads
        // as 0. Each list starts with -1 so that none is empty.
        std::string lists[4] = {"-1", "-1", "-1", "-1"};
        for (db::Query q = query("SELECT City_ID, City_GOVERN FROM CitiesInfo"); q.next();) {
            const std::int64_t g = q.int64(1);
            lists[g >= 1 ? 0 : g == 0 ? 1 : g == -1 ? 2 : 3] += "," + std::to_string(q.int64(0));
        }
        static const char* const kDecrease[] = {"1", "0.75", "0.5", "0.25"};
        for (int i = 0; i < 4; ++i)
            exec(std::string("UPDATE FactoryInfo SET Finish_Turns = Finish_Turns - ") + kDecrease[i] +
                 " WHERE Finish_Turns > 0 AND City_ID IN (" + lists[i] + ")");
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

int GameData::getHQIDFromCompanyID(int company) {
    int hq = 0;
    guarded("\nException Occured getting hd id from company id\n",
            [&] { hq = static_cast<int>(readInt64("SELECT HQ_ID FROM CompanyList WHERE ID = ?", {company}, -1)); });
    return hq;
}

int scaleBySquaredRatio(int a, int b, int c) {
    if (b >= c) return a;
    const float r = c == 0 ? 0.0f : static_cast<float>(b) / static_cast<float>(c);
    return static_cast<int>(r * r * static_cast<float>(a));
}
