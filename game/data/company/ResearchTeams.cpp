// The player's research lines as the design studio's research teams window reads and
// writes them.
#include "base/TextConversion.h"
#include "data/core/GameData.h"

// A line without a row leaves its two references as the caller set them.
void GameData::getResearchTeamAmounts(std::int64_t amounts[4], int locks[4]) {
    guarded("getResearchTeamAmounts", [&] {
        for (db::Query q = query("SELECT Type, Amount, Lock FROM Researching WHERE CompanyID = 0 AND Type BETWEEN 1 AND 4");
             q.next();) {
            const int line = static_cast<int>(q.int64(0)) - 1;
            amounts[line] = q.int64(1);
            locks[line] = q.integer(2);
        }
    });
}

bool GameData::setResearchTeamAmounts(const std::int64_t amounts[4], const int locks[4], const float percents[4]) {
    // No money moves here: lines stored before an error stay stored.
    return guarded("setResearchTeamAmounts", [&] {
        // One write a line: its budget, lock, share and the staff ceiling that follows its share
        // and the year. A line without a budget then lets its researchers go.
        for (int i = 0; i < 4; ++i)
            run("UPDATE Researching SET Amount = ?, Lock = ?, Percent = ?, MaxEmployees = 25 * ? * ? + 5 "
                "WHERE CompanyID = 0 AND Type = ?",
                {amounts[i], locks[i], sixDecimalValue(percents[i]), sixDecimalValue(yearFactor1_05),
                 sixDecimalValue(percents[i]), i + 1});
        run("UPDATE Researching SET Employees = 0 WHERE CompanyID = 0 AND Amount < 1 AND Type != 5", {});
    });
}
