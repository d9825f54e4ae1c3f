// The month's progress of the player's research lines: each line's staff ceiling follows
// its share of the budget and the year, and the line's effect grows by its budget against
// the year's research base, weighed by how well the line is staffed.
#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"

std::int64_t GameData::researchBase(std::int64_t amount, int years) {
    return static_cast<std::int64_t>(fastPow(1.04f, static_cast<float>(years)) * static_cast<float>(amount));
}

void GameData::processResearchingEffects() {
    const int years = fewMoreTurns ? 123 : getCurrentYear(true) - 1900;
    const std::int64_t base[4] = {researchBase(800000, years), researchBase(1000000, years),
                                  researchBase(800000, years), researchBase(1200000, years)};
    std::int64_t budgets[4] = {0, 0, 0, 0};
    int locks[4] = {0, 0, 0, 0};
    getResearchTeamAmounts(budgets, locks);
    // No money moves: the ceilings written before an error stay (the month end undoes a
    // failed month on its own).
    guarded("\nException Occured processResearchingEffects \n", [&] {
        float effect[4] = {0, 0, 0, 0};
        for (db::Query q = query("SELECT Employees, MaxEmployees, Type, Moral FROM Researching WHERE CompanyID = 0 AND "
                                 "Type != 5");
             q.next();) {
            const double most = q.real(1);
            const int line = q.integer(2);
            if (most == 0 || line < 1 || line > 4) continue;
            const auto staffing = static_cast<float>(q.real(0) / most * (q.real(3) / 100));
            const float ratio = static_cast<float>(budgets[line - 1]) / static_cast<float>(base[line - 1]);
            effect[line - 1] = static_cast<float>(static_cast<double>(staffing) * (static_cast<double>(ratio) / 3));
        }
        run("UPDATE Researching SET MaxEmployees = 25 * ? * Percent + 5 WHERE Type != 5",
            {sixDecimalValue(yearFactor1_05)});
        for (int line = 1; line <= 4; ++line)
            run("UPDATE Researching SET Effect = Effect + ? WHERE Type = ?",
                {sixDecimalValue(effect[line - 1]), line});
    });
}
