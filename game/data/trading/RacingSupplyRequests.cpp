// Each January the series gain racing teams of companies that build no vehicles, and the
// teams that race supplied cars or engines ask the makers for them; series that race a
// common chassis or gearbox ask one maker to supply the whole field. Every request is an
// ordinary racing contract request the player and the rivals bid for.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Units.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// Teams that build no vehicles race under ids of their own below every company id (the
// player is 0, rivals count up from 1).
constexpr int kTeamIdTop = -1;
constexpr int kTeamIdSpan = 1000;  // ids kTeamIdTop - 999 .. kTeamIdTop

std::string number(std::int64_t value) { return addThousandsSeparators(std::to_string(value)); }

// The unit price of a supplied car, engine, chassis or gearbox by difficulty: the funding
// term's divisor and the base price of each band.
struct PriceBand {
    float divisor;
    float base;
};
// Zero and below count as easy, 1 as normal, and 2 and above as hard.
PriceBand band(int difficulty, PriceBand easy, PriceBand normal, PriceBand hard) {
    return difficulty <= 0 ? easy : difficulty == 1 ? normal : hard;
}

}  // namespace

// Gives an id that no team in this series has, or 0 when all 1000 are taken. A draw of 999 starts
// at -1000 and climbs towards -1. From -1 the search wraps to -1000, so 1000 tries visit each id
// once.
int GameData::nonManufacturerTeamId(int series, std::uint32_t draw) {
    // Drawn as -1 - draw and searched upward past the ids the series already uses; past the
    // top of the range the search goes on from its bottom, so it never reaches a company id.
    int id = kTeamIdTop - static_cast<int>(draw % kTeamIdSpan);
    for (int tries = 0; tries < kTeamIdSpan; ++tries) {
        // Only the given series is checked. An id used in another series is accepted, and the
        // caller then treats it as the same team racing in both.
        if (readInt64("SELECT COUNT(*) FROM RacingBudget WHERE CompID = ? AND Series = ?", {id, series}, 0) == 0)
            return id;
        id = id == kTeamIdTop ? kTeamIdTop - kTeamIdSpan + 1 : id + 1;
    }
    // Zero is the player's id and lies outside the team range, so it can stand for "no id free".
    // Callers must test for it before inserting a row.
    return 0;
}

// True from -1 down to -1000. The player's 0 and -1001 both fall outside.
bool GameData::isNonManufacturerTeamId(int company) {
    return company <= kTeamIdTop && company > kTeamIdTop - kTeamIdSpan;
}

// For each series, adds teams to RacingBudget and, where the series races supplied cars or
// engines, puts a matching request into ContractRequests. The budget row stores the request's id,
// so the id is fixed before either row is written.
void GameData::generateNonManufacturerCompanyRacingContracts() {
    const std::list<RacingSeriesRecord> series = getRacingInfo("", "", "", 0);
    guarded("Exception Occured generateNonManufacturerCompanyRacingContracts.\n", [&] {
        // A negative total stops the whole step. SQLite's TOTAL gives 0 for an empty table, so a
        // game without cities goes on.
        if (readInt64("SELECT TOTAL(City_GOVERN) FROM CitiesInfo", {}, 0) < 0) return;
        const int difficulty = getDifficulty();
        const int year = currentYear, month = currentTurn;
        // Turns are counted as twelve to the year: month 1 of 1950 is 1950 * 12 + 1 = 23401.
        const int turn = year * 12 + month;
        const float y1022 = yearFactor(1.022f), y1025 = yearFactor(1.025f), y103 = yearFactor(1.03f),
                    y106 = yearFactor(1.06f);
        const WordLookup lookup = [this](int id) { return word(id); };
        // The power asked for rises by 2 a year: 200 in 1950, 210 in 1955.
        const int topHp = 2 * year - 3700;

        for (const RacingSeriesRecord& s : series) {
            const float f = s.funding;
            int count = static_cast<int>(readInt64(
                "SELECT COUNT(*) FROM RacingBudget WHERE NonManuCompany = 1 AND Series = ?", {s.id}, 0));
            // A series without such teams gets at least five passes, any other at least one. The
            // random extra is drawn again each time the loop condition is tested.
            const int base = count == 0 ? 5 : 1;
            for (int pass = 0; pass < base + static_cast<int>(random_->nextIntUpTo(3)); ++pass) {
                std::string team = formatText(word(12462), generateRandomName(0));
                const int company = nonManufacturerTeamId(s.id, random_->nextIntUpTo(999));
                // A team already racing in another series keeps its name.
                for (db::Query q = query("SELECT Marque FROM RacingBudget WHERE CompID = ? LIMIT 1",
                                         {company});
                     q.next();)
                    team = q.text(0);
                // Both ids are read afresh in each pass, because the pass before may have inserted
                // rows.
                const std::int64_t request = readInt64("SELECT IFNULL(MAX(IndexID), 0) + 1 FROM ContractRequests", {}, 1);
                const std::int64_t row = readInt64("SELECT IFNULL(MAX(IndexID), 0) + 1 FROM RacingBudget", {}, 1);
                // A series holds at most ten of these teams, counting those added in this run, and
                // company 0 means that no id was free. The name and id draws have already been
                // made by then, so a full series still uses up random numbers.
                if (count >= 10 || company == 0) continue;

                // With f and both year factors at 1 this is 100000 plus 20000, so 120000. The
                // inner part is cut to whole money before it is added.
                const float funding = std::trunc(f * 75000.0f * y106 + y103 * 25000.0f +
                                                  std::trunc(f * 15000.0f * y106 + y103 * 5000.0f));
                const bool carTeam = s.supply == 1, engineTeam = s.supply == 2;
                if (!carTeam && !engineTeam) {
                    // A team that needs no supplier enters with the slider at 0.5 and half the
                    // funding, 60000 in the example above. It has no request id and no contract
                    // hold, and its replacement year starts at three years from now.
                    run("INSERT INTO RacingBudget (IndexID, Series, CompID, FundingSlider, Funding, LockBudget, "
                        "SeriesFundMod, DriverFocus, TeamFocus, WinFocus, InteractionType, Marque, TeamName, StartMonth, "
                        "DeathMonth, NonManuCompany, NMCContractReplaceYear) VALUES (?, ?, ?, 0.5, ?, 1, 1.0, 0.5, 0.5, "
                        "0.5, ?, ?, ?, ?, ?, 1, ?)",
                        {static_cast<long long>(row), s.id, company, static_cast<double>(funding * 0.5f), s.manuInvolve,
                         team, team, s.start, s.end, year + 3 + static_cast<int>(random_->nextIntUpTo(2))});
                    ++count;
                    continue;
                }

                const float u = static_cast<float>(random_->nextRealExclusive(1));
                const float u2 = static_cast<float>(random_->nextRealExclusive(1));
                const float bonusBase = carTeam ? f * 5000.0f * y106 + y103 * 2000.0f : f * 2500.0f * y106 + y103 * 1000.0f;
                // The bonus base is scaled by the draw plus a half. For a car team with f and the
                // year factors at 1 the base is 7000, and a draw of 0.5 leaves it at 7000.
                const auto bonus = static_cast<std::int64_t>(std::trunc((u + 0.5f) * bonusBase));
                // The penalty is a multiple of the bonus, at least double: a draw of 0.5 gives 3.5
                // times, so 24500 for a bonus of 7000.
                const auto penalty = static_cast<std::int64_t>(std::trunc((3.0f * u2 + 2.0f) * static_cast<float>(bonus)));
                // The first team of an empty series sends no request, since count is still 0.
                // Teams added after it do, unless the player has switched racing contracts off.
                const bool ask = !disablePlayerRacingContracts && count > 0;
                const int deadlineTurn = turn + 12;
                if (carTeam) {
                    // Twelve tracks at f 1.5 give 18 + 10 = 28 cars.
                    const auto units = static_cast<std::int64_t>(std::trunc(static_cast<float>(s.tracks) * f + 10.0f));
                    const PriceBand p = band(difficulty, {5, 3000}, {6, 2000}, {7, 1000});
                    // At f 2, normal difficulty and a year factor of 1 this is (2 / 6 + 1) * 2000,
                    // cut to 2666. Hard gives (2 / 7 + 1) * 1000, cut to 1285, so a harder game
                    // pays less twice over: by the base and by the divisor.
                    const auto price = static_cast<std::int64_t>(std::trunc((f / p.divisor + 1.0f) * y1025 * p.base));
                    std::int64_t type = readInt64("SELECT IndexID FROM CarTypes WHERE CarType = ? LIMIT 1", {s.cartype}, -1);
                    // When the series names no known car type, the best performing type that is
                    // current this year is taken. The value stays -1 if there is none.
                    if (type == -1)
                        type = readInt64("SELECT IndexID FROM CarTypes WHERE Year < ? AND Death > ? ORDER BY "
                                         "Rating_Performance DESC LIMIT 1",
                                         {year, year}, -1);
                    if (ask) {
                        // Turn 23401 gives a deadline of 23413, which prints as 1/1951. A
                        // remainder of 0 is shown as month 1, so the text never has a month 0.
                        const int deadlineMonth = deadlineTurn % 12 == 0 ? 1 : deadlineTurn % 12;
                        const std::string about =
                            formatText(word(12461), team, getCarTypebyID(static_cast<int>(type)), s.name, number(units),
                                       number(price), number(penalty),
                                       std::to_string(deadlineMonth) + "/" + std::to_string(deadlineTurn / 12));
                        // The values must follow the order of the placeholders. The same count
                        // goes to Units and UnitsPerMonth, and topHp is bound twice, as HP and as
                        // vehicleTopSpeed. In 1950 both are 200 and vehicleLatG is 50 * 0.0005 + 1
                        // = 1.025.
                        run("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, "
                            "CityLimit, CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, "
                            "SigningBonus, Penalty, FailureFlags, Active, WinningContractorID, RequestType, VehicleType, "
                            "Units, UnitsPerMonth, UnitCosts, HP, vehicleWeight, EngineMPG, CargoReq, About, FuelLimits, "
                            "vehicleLatG, vehicleTopSpeed, Torque, ContractsForRacing) VALUES (?, 'Car', ?, ?, 0, 0, '-1', "
                            "2, ?, ?, 1, ?, ?, 1, 1, -1, 1, ?, ?, ?, ?, ?, -1, -1, -1, ?, '-1', ?, ?, -1, 1)",
                            {static_cast<long long>(request), team + " " + s.name, team, turn, turn + 12,
                             static_cast<long long>(bonus), static_cast<long long>(penalty), static_cast<long long>(type),
                             static_cast<long long>(units), static_cast<long long>(units), static_cast<long long>(price),
                             topHp, about, (year - 1900) * 0.0005 + 1.0, topHp});
                    }
                } else {
                    // Engines are needed in larger numbers than cars: twelve tracks at f 1 give 36
                    // + 5 = 41, against 22 cars.
                    const auto units = static_cast<std::int64_t>(std::trunc(static_cast<float>(s.tracks) * 3.0f * f + 5.0f));
                    const PriceBand p = band(difficulty, {5, 3000}, {6, 2500}, {7, 1500});
                    const auto price = static_cast<std::int64_t>(std::trunc((f / p.divisor + 1.0f) * y1022 * p.base));
                    // The series marks a missing restriction with "-1", while the engine request
                    // is given "0" in its place.
                    auto limit = [](const std::string& text) { return text == "-1" ? std::string("0") : text; };
                    if (ask) {
                        const std::string about = formatText(
                            word(12460), team,
                            convertUnits(unitSettings(), lookup, 7, "cc",
                                         static_cast<float>(s.ccrestrict == -1 ? 0 : s.ccrestrict), 0, true),
                            convertUnits(unitSettings(), lookup, 2, "hp", static_cast<float>(topHp), 0, true), s.name,
                            number(units), number(price), number(penalty), std::string(),
                            std::to_string(deadlineTurn % 12 + 1) + "/" + std::to_string(turn / 12 + 1));
                        run("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, "
                            "CityLimit, CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, "
                            "SigningBonus, Penalty, FailureFlags, Active, WinningContractorID, RequestType, VehicleType, "
                            "Units, UnitsPerMonth, UnitCosts, HP, EngineMPG, EngineWeight, EngineWidth, EngineLength, "
                            "About, FuelLimits, LayoutLimit, CylinderLimit, InductionLimit, Torque, ContractsForRacing) "
                            "VALUES (?, 'Engine', ?, ?, 0, 0, '-1', 2, ?, ?, 1, ?, ?, 1, 1, -1, 2, -1, ?, ?, ?, ?, -1, -1, "
                            "-1, -1, ?, ?, '0', ?, ?, -1, 1)",
                            {static_cast<long long>(request), team + " " + s.name, team, turn, turn + 12,
                             static_cast<long long>(bonus), static_cast<long long>(penalty), static_cast<long long>(units),
                             static_cast<long long>(units), static_cast<long long>(price), topHp, about,
                             limit(s.fuelRestriction), limit(s.cylinderRestriction), limit(s.inductionRestriction)});
                    }
                }
                // The team is entered whether or not it sent a request. Without one the id column
                // gets 0 while the contract hold is set all the same. The column that receives the
                // id depends on what the team needs, and its name comes from the two literals
                // here.
                run(std::string("INSERT INTO RacingBudget (IndexID, Series, CompID, FundingSlider, Funding, LockBudget, "
                                "SeriesFundMod, DriverFocus, TeamFocus, WinFocus, InteractionType, Marque, TeamName, "
                                "StartMonth, DeathMonth, NonManuCompany, NMCContractHold, ") +
                        (carTeam ? "NMCCarContractRequestID" : "NMCEngineContractRequestID") +
                        ", NMCContractReplaceYear) VALUES (?, ?, ?, 1, ?, 1, 1.0, 0.5, 0.5, 0.5, ?, ?, ?, ?, ?, 1, 1, ?, ?)",
                    {static_cast<long long>(row), s.id, company, static_cast<long long>(funding), s.manuInvolve, team, team,
                     s.start, s.end, static_cast<long long>(ask ? request : 0),
                     year + 2 + static_cast<int>(random_->nextIntUpTo(2))});
                // The new count works on the next pass at once: it moves towards the limit of ten
                // and allows that team to send a request.
                ++count;
            }
        }
    });
}

// Picks the series that are due, and for each asks for either chassis or gearboxes, not both in
// one turn of the loop. The request is sized for the whole field, and its id and end year are
// written back to the series so that the same part isn't due again until then.
void GameData::racingSeriesChassisAndGearboxContracts() {
    guarded("racingSeriesChassisAndGearboxContracts", [&] {
        if (readInt64("SELECT TOTAL(City_GOVERN) FROM CitiesInfo", {}, 0) < 0) return;
        const int year = currentYear;
        const int difficulty = getDifficulty();
        const float y1022 = yearFactor(1.022f);
        // For 1950 this is 23412, which in the turn count used above is month 12 of 1950. The
        // request ends twelve turns later.
        const int start = (year + 1) * 12;
        // Read once and then counted up by hand. This holds because each turn of the loop that
        // reaches the end inserts exactly one request.
        std::int64_t request = readInt64("SELECT IFNULL(MAX(IndexID), 0) + 1 FROM ContractRequests", {}, 1);

        // Up to three series never supplied, in the database's random order; then every series
        // whose supply has run out.
        std::vector<int> list;
        for (db::Query q = query("SELECT IndexID FROM Racing WHERE Year <= ?1 AND Death >= ?1 AND Supply IN (2, 3) AND "
                                 "(SuppliedChassisYearEnd = -1 OR SuppliedGearboxYearEnd = -1) ORDER BY RANDOM() LIMIT 3",
                                 {year});
             q.next();)
            list.push_back(q.integer(0));
        // An end year equal to the current year already counts as run out. A series can stand in
        // both lists, for instance with chassis at -1 and a gearbox supply that has ended.
        for (db::Query q = query("SELECT IndexID FROM Racing WHERE Year <= ?1 AND Death >= ?1 AND Supply IN (2, 3) AND "
                                 "((SuppliedChassisYearEnd != -1 AND SuppliedChassisYearEnd <= ?1) OR "
                                 "(SuppliedGearboxYearEnd != -1 AND SuppliedGearboxYearEnd <= ?1))",
                                 {year});
             q.next();)
            list.push_back(q.integer(0));

        auto r = [&](std::uint32_t n) { return static_cast<int>(random_->nextIntUpTo(n)); };
        for (int id : list) {
            std::string name;
            float f = 1.0f;
            int teams = 1, chassisEnd = -1, gearboxEnd = -1;
            // The end years are read here and not kept from the queries above. A series listed
            // twice thus sees on its second turn what the first one wrote.
            for (db::Query q = query("SELECT Name, Funding, Teams, SuppliedChassisYearEnd, SuppliedGearboxYearEnd FROM "
                                     "Racing WHERE IndexID = ?",
                                     {id});
                 q.next();) {
                name = q.text(0), f = static_cast<float>(q.real(1)), teams = q.integer(2);
                chassisEnd = q.integer(3), gearboxEnd = q.integer(4);
            }
            // The cap of 4 applies to prices only. The unit counts below use the full funding
            // figure.
            const float f4 = std::min(f, 4.0f);
            // At f 6 the cap gives 4, so easy with a base of 2000 and a year factor of 1 is (4 /
            // 2.0 + 1) * 2000 = 6000. The result is cut to a whole number before
            // contractUnitPriceMod is applied and again after it.
            auto unitPrice = [&](float easy, float normal, float hard) {
                const PriceBand p = band(difficulty, {2.0f, easy}, {2.2f, normal}, {2.4f, hard});
                const float scaled = std::trunc((f4 / p.divisor + 1.0f) * y1022 * p.base);
                return static_cast<std::int64_t>(std::trunc(scaled * contractUnitPriceMod));
            };
            // The draw comes first and chassis is chosen only if it is also due. Otherwise the
            // gearbox gets its chance in the next line, and when that isn't due either, the series
            // is passed over for this run.
            const bool chassis = r(1) == 0 && (chassisEnd == -1 || chassisEnd <= year);
            if (!chassis && !(gearboxEnd == -1 || gearboxEnd <= year)) continue;

            std::int64_t units = 0, price = 0;
            const char* column = nullptr;
            if (chassis) {
                int minLength = -1, minWidth = -1, maxLength = -1, maxWidth = -1;
                // Lower and upper limits are drawn independently, so a request can have either,
                // both or neither. A limit left at -1 was not drawn.
                if (r(1) == 0) {
                    minLength = 100 + r(100);
                    minWidth = 75 + r(75);
                }
                if (r(1) == 0) {
                    // An upper limit builds on the lower one when there is one, so it can't fall
                    // below it: a least length of 150 and a draw of 20 give 150 + 30 + 20 = 200.
                    // Without a lower limit it starts from fixed values.
                    maxLength = minLength != -1 ? minLength + 30 + r(120) : 150 + r(150);
                    maxWidth = minWidth != -1 ? minWidth + 10 + r(35) : 95 + r(100);
                }
                const int weight = 100 + r(250);
                // Ten teams at f 1.5 need 1.5 * 8 * 10 = 120 chassis.
                units = static_cast<std::int64_t>(std::trunc(f * 8.0f * static_cast<float>(teams)));
                price = unitPrice(2000, 1200, 800);
                // The penalty grows with the value of the order, the bonus only with its size. For
                // 120 units at 2000, a draw of 3 gives a penalty of 8 * 2000 * 120 = 1920000, and
                // a draw of 10 gives a bonus of 20 * 120 = 2400.
                const std::int64_t penalty = (r(7) + 5) * price * units;
                const std::int64_t bonus = (r(40) + 10) * units;
                // The date matches the end turn: start + 12 is (year + 2) * 12, so a request made
                // in 1950 prints 1/1952.
                const std::string about =
                    formatText(word(12435), name, number(units), number(price), number(penalty),
                               "1/" + std::to_string(year + 2), word(10844));
                run("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
                    "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
                    "FailureFlags, Active, WinningContractorID, RequestType, VehicleType, Units, UnitsPerMonth, UnitCosts, "
                    "About, chassisMinLength, chassisMaxLength, chassisMinWidth, chassisMaxWidth, chassisWeight, "
                    "ContractsForRacing) VALUES (?, 'Chassis', ?, ?, 0, 0, '-1', 2, ?, ?, 1, ?, ?, 3, 1, -1, 6, -1, ?, ?, "
                    "?, ?, ?, ?, ?, ?, ?, 1)",
                    {static_cast<long long>(request), name, name, start, start + 12, static_cast<long long>(bonus),
                     static_cast<long long>(penalty), static_cast<long long>(units), static_cast<long long>(units),
                     static_cast<long long>(price), about, minLength, maxLength, minWidth, maxWidth, weight});
                // This is the common start of two column names in Racing. The update after the
                // branches adds the endings, so both branches must set it.
                column = "SuppliedChassis";
            } else {
                const int torque = 150 + r(350);
                const int weight = 200 + r(350);
                // The draw is scaled by funding and the fixed 4 is not, so a draw of 0 still gives
                // four gearboxes a team. A draw of 2 at f 1.5 with ten teams gives (3 + 4) * 10 =
                // 70.
                units = static_cast<std::int64_t>(
                    std::trunc((static_cast<float>(r(4)) * f + 4.0f) * static_cast<float>(teams)));
                // Uses the same formula and divisors as the chassis price, with lower bases.
                price = unitPrice(1200, 900, 600);
                const std::int64_t penalty = (r(7) + 5) * price * units;
                const std::int64_t bonus = (r(40) + 10) * units;
                const std::string about =
                    formatText(word(12435), name, number(units), number(price), number(penalty),
                               "1/" + std::to_string(year + 2), word(10846));
                run("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
                    "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
                    "FailureFlags, Active, WinningContractorID, RequestType, VehicleType, Units, UnitsPerMonth, UnitCosts, "
                    "About, gearboxMinTorqueLimit, gearboxWeight, gearboxTypeLimit, gearboxGearsLimit, ContractsForRacing) "
                    "VALUES (?, 'Gearbox', ?, ?, 0, 0, '-1', 2, ?, ?, 1, ?, ?, 3, 1, -1, 7, -1, ?, ?, ?, ?, ?, ?, '', '', 1)",
                    {static_cast<long long>(request), name, name, start, start + 12, static_cast<long long>(bonus),
                     static_cast<long long>(penalty), static_cast<long long>(units), static_cast<long long>(units),
                     static_cast<long long>(price), about, torque, weight});
                column = "SuppliedGearbox";
            }
            // Links the series to its request as soon as that is inserted, without waiting for a
            // bid. With year + 6, a supply asked for in 1950 is due again from 1956. The other
            // part's columns are left alone, so the two run on separate terms.
            run(std::string("UPDATE Racing SET ") + column + "ContractReqID = ?, " + column +
                    "YearEnd = ? WHERE IndexID = ?",
                {static_cast<long long>(request), year + 6, id});
            ++request;
        }
    });
}
