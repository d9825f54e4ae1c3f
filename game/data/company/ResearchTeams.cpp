// The player's research lines as the design studio's research teams window reads and
// writes them.
#include "data/core/GameData.h"

void GameData::getResearchTeamAmounts(std::int64_t amounts[4], int locks[4]) {
    for (int i = 0; i < 4; ++i) {
        amounts[i] = 0;
        locks[i] = 0;
    }
    guarded("getResearchTeamAmounts", [&] {
        for (db::Query q = query("SELECT Type, Amount, Lock FROM Researching WHERE CompanyID = 0 AND Type BETWEEN 1 AND 4");
             q.next();) {
            const int line = static_cast<int>(q.int64(0)) - 1;
            amounts[line] = q.int64(1);
            locks[line] = q.int64(2) != 0 ? 1 : 0;
        }
    });
}

bool GameData::setResearchTeamAmounts(const std::int64_t amounts[4], const int locks[4], const float percents[4]) {
    return guarded("setResearchTeamAmounts", [&] {
        db::Savepoint savepoint(*statement_, "researchTeams");
        for (int i = 0; i < 4; ++i)
            run("UPDATE Researching SET Amount = ?, Lock = ?, Percent = ? WHERE CompanyID = 0 AND Type = ?",
                {amounts[i], locks[i], static_cast<double>(percents[i]), i + 1});
        savepoint.Release();
    });
}
