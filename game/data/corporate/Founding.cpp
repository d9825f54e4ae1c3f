// Scripted companies founded in their year: each becomes a company in play with a
// headquarters factory and a branch in its home city, and the player reads one memo
// naming them all.
#include <string>
#include <vector>

#include "data/core/GameData.h"
#include "data/core/LocalText.h"

void GameData::foundCompany(int year) {
    int memoMonth = getCurrentTurn(true) + 1, memoYear = getCurrentYear(true);
    if (memoMonth > 12) {
        memoMonth = 1;
        ++memoYear;
    }
    guarded("in foundCompany. ", [&] {
        std::vector<int> ids;
        for (db::Query q = query("SELECT ID FROM CompanyList WHERE FOUNDED = ? AND ACTIVE = -3", {year});
             q.next();)
            ids.push_back(q.integer(0));
        if (ids.empty()) return;
        run("UPDATE CompanyList SET ACTIVE = 1 WHERE FOUNDED = ? AND ACTIVE = -3", {year});
        const MapInfo* map = services_ ? services_->selectedMap() : nullptr;
        const int capacity = static_cast<int>(15.0f * (map ? map->FactorySizeAdjust : 1.0f));
        std::string list = "\n";
        for (int id : ids) {
            std::string name;
            int hq = 0;
            for (db::Query q = query("SELECT COMPANY_NAME, HQ_ID FROM CompanyList WHERE ID = ?", {id}); q.next();) {
                name = q.text(0);
                hq = q.integer(1);
            }
            std::string home;
            for (db::Query q = query("SELECT City_NAME, City_COUNTRY FROM CitiesInfo WHERE City_ID = ?", {hq}); q.next();)
                home = q.text(0) + ", " + q.text(1);
            // Through the facility operations, so a founding builds as any other factory and branch
            // (the factory's subsidy draw with it); each catches its own error and the rest goes on.
            insertNewFactory(id, std::to_string(hq), 3100000, 0, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 40, 30, 30, 30, 0, 0,
                             10000, 1, year, capacity, "HQ Facility", 0);
            insertNewBranch(id, std::to_string(hq), 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1000000, 10000, 50,
                            year - 1894, year - 1894);
            list += "\n" + name + " - " + home;
        }
        insertMemo(10, word(1754), formatText(word(1755), list), memoMonth, memoYear, 0, "", 0, 0, false, 0);
    });
}
