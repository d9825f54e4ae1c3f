// The month's defect memo: now and then one of the player's recent, poorly rated vehicles
// that has sold is found to have a defect, and the player chooses what to do about it.
#include "data/events/ActionMemoRow.h"
#include "data/events/EventSupport.h"

// Rolls a small monthly chance, lets the database pick one eligible vehicle, rolls again against
// its two ratings and then prices the possible responses from unit cost and units sold. The
// figures go into the memo twice, as raw data fields and inside the choice texts, so both must
// come from the same variables. Every draw is taken in sequence from the game's generator, so
// adding, removing or moving one changes all that follow in a seeded game.
void GameData::generateNewAction(int) {
    guarded("Exception Occured generateNewAction.\n", [&] {
        // The upper bound is inclusive, so 0, 1 and 2 pass, 3 of 101 draws; with the coin toss
        // below that makes 3 in 202 calls.
        if (random().nextIntUpTo(100) > 2) return;
        const bool goOn = random().nextIntUpTo(1) == 0;
        const int year = getCurrentYear(true);
        if (!goOn) return;
        struct Car {
            std::int32_t id;
            std::string name, trim;
            std::int32_t unitCost, built, quality, dependability, sold;
        };
        // The vehicle is drawn by the database, so the game's own draws below keep their order.
        Car car{};
        bool found = false;
        for (db::Query q = query("SELECT Car_ID, Name, Trim, unitcost, YearBuilt, Rating_Quality, Rating_Dependability, "
                                 "sold_all_time FROM CarInfo WHERE Company_ID = 0 AND Completion_Time <= 0 AND "
                                 "Status = 1 AND Rating_Quality < 25 AND Rating_Dependability < 24 AND YearBuilt > ? "
                                 "AND sold_all_time > 0 ORDER BY RANDOM() LIMIT 1",
                                 {year - 5});
             q.next();) {
            car = {q.integer(0), q.text(1), q.text(2), q.integer(3), q.integer(4), q.integer(5), q.integer(6),
                   q.integer(7)};
            found = true;
        }
        if (!found) return;
        // The better rated the vehicle, the less often a defect is found.
        if (static_cast<std::int64_t>(random().nextIntUpTo(50)) < car.quality + car.dependability) return;
        // Held as doubles because the products below can pass the 32-bit range: 3,000 times
        // 1,000,000 is 3 billion.
        const double unitCost = car.unitCost, sold = car.sold;
        const std::string problem = word(2523 + static_cast<int>(random().nextIntUpTo(10)));
        const double share = 0.1 + random().nextRealExclusive(0.9);
        // The added 1 keeps the amount at 1 or more. With unit cost 1,000, 2,000 sold, a share of
        // 0.55 and a rate of 0.05 it comes to about 55,000.
        const auto recall =
            static_cast<std::int64_t>((0.025 + random().nextRealExclusive(0.05)) * unitCost * (share * sold) + 1);
        const int months = static_cast<int>(random().nextIntUpTo(30)) + 6;
        // At least one repair even for tiny sales: 1,000 sold and a draw of 0.05 give 51.025, cut
        // to 51.
        const auto repairs = static_cast<std::int32_t>(random().nextRealExclusive(0.125) * sold + 0.025 + 1);
        const auto repairCost =
            static_cast<std::int64_t>((0.05 + random().nextRealExclusive(0.05)) * unitCost * repairs + 1);
        const auto recallAll =
            static_cast<std::int64_t>((0.04 + random().nextRealExclusive(0.04)) * unitCost * sold + 1);
        const std::string label = std::to_string(car.built) + " " + car.trim + " " + car.name;
        events::ActionMemoRow memo;
        memo.type = 1;
        memo.unitId = std::to_string(car.id);
        memo.data[0] = std::to_string(recall);
        memo.data[1] = std::to_string(months);
        memo.data[2] = std::to_string(repairs);
        memo.data[3] = std::to_string(repairCost);
        memo.data[4] = std::to_string(recallAll);
        memo.choices[0] = {1001, word(7997), formatText(word(8001), std::to_string(recall), std::to_string(months))};
        memo.choices[1] = {1002, word(7998), word(8002)};
        memo.choices[2] = {1003, word(7999),
                           formatText(word(8003), std::to_string(repairs), std::to_string(repairCost))};
        memo.choices[3] = {1004, word(8000), formatText(word(8004), std::to_string(car.sold), std::to_string(recallAll))};
        memo.actionDesc = formatText(word(8005), problem, label, std::to_string(car.sold));
        // The same 6 to 36 months that the first choice quotes.
        memo.turnTicker = months;
        events::insertActionMemo(*this, memo);
    });
}
