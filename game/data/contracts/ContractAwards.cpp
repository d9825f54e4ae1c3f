// Deciding the requests whose bidding has ended: a price ceiling for open-price
// requests, random drops among few bids, a score for how far each offered design
// exceeds the limits against its price, the signing bonus to the winner, the contract
// row, and the player's memos and news. Each request is decided as one unit.
#include <cmath>

#include "base/FastPow.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/contracts/ContractSupport.h"
#include "data/core/GameData.h"

using contracts::fillText;

namespace {

// The design's merit over the request's limits, by kind; nothing when the design is not
// in production.
struct Merit {
    // Stays false when no row matches, and the award loop then skips the bid altogether.
    bool found = false;
    // Can be negative for a design below the limits. Such a bid scores below zero and cannot win.
    double sum = 0;
    int yearBuilt = 0;
};

// Reads the bid's design through the caller's shared statement, so no query may be open on entry,
// and both exits free it. The request kind picks the table, and the reads below go by column
// position, so a changed SELECT list needs the same change in the indexes.
Merit designMerit(db::SQLiteStatement& st, const ContractListItem& rq, int unitId, bool racing) {
    Merit m;
    const int k = rq.RequestType;
    if (k == 1) {
        st.Prepare("SELECT Spec_HP, Spec_Fuel, Spec_Cargo, Spec_Weight, Rating_Overall, Rating_Cargo, Rating_Quality, "
                   "Rating_Dependability, Spec_Torque, Spec_TopSpeed, Spec_LateralG, YearBuilt FROM CarInfo WHERE "
                   "Status = 1 AND Car_ID = ?");
    } else if (k >= 2 && k <= 5) {
        st.Prepare("SELECT weight, hp, fuelmilage, overallRating, engineReliability, engineFuelEco, enginePower, "
                   "Rating_Smooth, torque, YearBuilt FROM EngineInfo WHERE Status = 1 AND Engine_ID = ?");
    } else if (k == 6 || k == 8) {
        st.Prepare("SELECT ChassisWeightKG, ChassisMaxEngineLength, ChassisMaxEngineWidth, Overall_Strength, "
                   "Overall_Comfort, Overall_Performance, Overall_Dependabilty, Overall, YearBuilt FROM ChassisInfo WHERE "
                   "Status = 1 AND Chassis_ID = ?");
    } else {
        st.Prepare("SELECT Weight, OverallRating, ComfortRating, ReliabiltyRating, PerformanceRating, FuelRating, "
                   "PowerRating, MaxTorqueInput, YearBuilt FROM GearboxInfo WHERE Status = 1 AND Gearbox_ID = ?");
    }
    st.BindInt(1, unitId);
    // The early exit must free the statement as well, because the caller prepares its next query
    // on the same object.
    if (!st.FetchRow()) {
        st.FreeQuery();
        return m;
    }
    // Two readers for the two column styles: c takes fractional values for cars and engines, n
    // takes whole numbers for chassis and gearboxes and widens them so that the weights multiply
    // as doubles.
    auto c = [&](int i) { return st.GetColumnDouble(i); };
    auto n = [&](int i) { return double(st.GetColumnInt64(i)); };
    m.found = true;
    if (k == 1) {
        m.yearBuilt = st.GetColumnInt(11);
        const double hp = c(0), fuel = c(1), cargo = c(2), weight = c(3), overall = c(4), rCargo = c(5), quality = c(6),
                     dep = c(7), torque = c(8), top = c(9), latG = c(10);
        // Each term is weight times surplus over the limit, with the sign turned for vehicle
        // weight, where less is better. Racing favours output: 20 HP over the limit adds 50 points
        // there but 10 otherwise. Ordinary requests favour ratings instead, with quality at 25 a
        // point against 1. The cargo limit is also scaled down first, by 10 or by 1.5.
        m.sum = racing ? 2.5 * (hp - rq.HP) + (fuel - rq.EngineMPG) + (rq.vehicleWeight - weight) / 50 +
                             (cargo - rq.CargoReq / 10.0) + 10 * overall + rCargo + 2.5 * (torque - rq.Torque) +
                             3.5 * (top - rq.vehicleTopSpeed) + 3 * (latG - rq.vehicleLatG) + quality + 10 * dep
                       : 0.5 * (hp - rq.HP) + (fuel - rq.EngineMPG) + (rq.vehicleWeight - weight) / 100 +
                             (cargo - rq.CargoReq / 1.5) + 20 * overall + 15 * rCargo + 0.5 * (torque - rq.Torque) +
                             (top - rq.vehicleTopSpeed) / 3.5 + (latG - rq.vehicleLatG) + 25 * quality + 30 * dep;
    } else if (k >= 2 && k <= 5) {
        m.yearBuilt = st.GetColumnInt(9);
        const double weight = c(0), hp = c(1), mpg = c(2), overall = c(3), rel = c(4), eco = c(5), power = c(6),
                     smooth = c(7), torque = c(8);
        // Same pattern for engines: torque 30 over the limit is worth 60 points in racing and 15
        // otherwise. Smoothness counts only outside racing.
        m.sum = racing ? 2 * (hp - rq.HP) + 0.5 * (rq.EngineWeight - weight) + 2 * (torque - rq.Torque) +
                             (mpg - rq.EngineMPG) + 5 * (overall + rel + eco + power)
                       : 0.5 * (hp - rq.HP) + (rq.EngineWeight - weight) / 10 + 0.5 * (torque - rq.Torque) +
                             (mpg - rq.EngineMPG) + 15 * (overall + rel) + 10 * (eco + power + smooth);
    } else if (k == 6 || k == 8) {
        m.yearBuilt = st.GetColumnInt(8);
        const double weight = n(0), length = n(1), width = n(2), strength = n(3), comfort = n(4), perf = n(5), dep = n(6),
                     overall = n(7);
        // Chassis are scored on their own figures, with no limit of the request subtracted. Weight
        // counts against kind 6 only; kind 8 leaves it out.
        m.sum = k == 6 ? width - weight + length + 1.25 * strength + comfort + 25 * perf + 2 * dep
                       : 3 * overall + strength + 2 * perf + 4 * dep + 2 * comfort + 2 * width + 2 * length;
    } else {
        m.yearBuilt = st.GetColumnInt(8);
        const double weight = n(0), overall = n(1), comfort = n(2), rel = n(3), perf = n(4), fuel = n(5), power = n(6),
                     torque = n(7);
        // Gearboxes also use raw figures. Kind 7 prizes torque capacity, so 100 units add 225
        // points against 5 for the other kind, which punishes weight 2.5 times as hard.
        m.sum = k == 7 ? 0.25 * comfort + 1.5 * overall - weight + 2 * rel + 15 * perf + 2 * fuel + 5 * power + 2.25 * torque
                       : 2.25 * comfort + 2.5 * overall - 2.5 * weight + 1.5 * rel + perf + 2 * fuel + power + 0.05 * torque;
    }
    st.FreeQuery();
    return m;
}

// Table and key column for each design kind. The row order must match the numbers returned by
// kindIndex.
const char* const kDesignTables[][3] = {{"CarInfo", "Car_ID", ""},
                                        {"EngineInfo", "Engine_ID", ""},
                                        {"ChassisInfo", "Chassis_ID", ""},
                                        {"GearboxInfo", "Gearbox_ID", ""}};

// Maps a request kind to its row: 1 gives 0, 2 to 5 give 1, 6 and 8 give 2, 7 and 9 give 3. The
// same grouping is written out again for the income columns and the word numbers, so a new kind
// has to be added in all of these places.
int kindIndex(int requestType) {
    if (requestType <= 1) return 0;
    if (requestType <= 5) return 1;
    if (requestType == 6 || requestType == 8) return 2;
    return 3;
}

}  // namespace

// Works in three passes: collect the ids of the ended requests, decide each one inside its own
// savepoint, then write the memos for the player's wins. The passes and helpers share one
// statement, so each query is freed before the next is prepared.
void GameData::awardFleetContracts() {
    auto r = [&](std::int64_t n) { return static_cast<int>(random_->nextIntUpTo(static_cast<std::uint32_t>(n))); };
    // Without services_ the texts come out empty instead of dereferencing a null pointer.
    auto word = [&](int id) { return services_ ? services_->getWord(id) : std::string(); };
    // Months on a single scale, comparable with EndRequestTurn: turn 3 of 1950 is 1950 * 12 + 3 =
    // 23403.
    const int T = currentYear * 12 + currentTurn;
    // Memos and news carry the date of the coming month, so turn 12 of 1950 gives month 1 of 1951.
    // The same year also serves to age the designs when they are scored.
    const int month = currentTurn == 12 ? 1 : currentTurn + 1;
    const int year = currentTurn == 12 ? currentYear + 1 : currentYear;
    // Headline and body of each request the player won, held back until the loop is over.
    std::vector<std::pair<std::string, std::string>> won;
    auto& st = *statement_;

    // The requests whose bidding has ended, as ids: each is read afresh inside its own unit.
    std::vector<int> requests;
    // Next free IndexID in ContractsGranted. It is read once and then counted up in memory, so
    // nothing else may insert contracts while the loop runs.
    int counter = 1;
    // Where the run was when a database error stopped it, logged after the error.
    char step = 'a';
    auto stopped = [&] { logMessage(std::string(1, step)); };
    if (!guarded("Exception Occured awardFleetContracts.\n", [&] {
            counter = static_cast<int>(readInt64("SELECT MAX(IndexID) FROM ContractsGranted", 0)) + 1;
            step = 'b';
            // The comparison is "at or before", so a request left open by an earlier interrupted
            // run is picked up again. The ids are copied out first because the loop reuses this
            // statement.
            st.Prepare("SELECT IndexID FROM ContractRequests WHERE Active = 1 AND EndRequestTurn <= ?");
            st.BindInt(1, T);
            while (st.FetchRow()) requests.push_back(st.GetColumnInt(0));
            st.FreeQuery();
        })) {
        stopped();
        return;
    }

    for (int requestId : requests) {
        // A return inside this lambda ends only the current request, and the loop goes on to the
        // next.
        bool ok = guarded("Exception Occured awardFleetContracts.\n", [&] {
            db::Savepoint unit(st, "awardFleetContract");
            // The reads below follow this column order, 0 to 22, so a new column belongs at the
            // end.
            st.Prepare("SELECT IndexID, FleetType, RequestType, VehicleType, Units, UnitsPerMonth, SigningBonus, Penalty, "
                       "UnitCosts, ProjectName, CustomerName, CountryLimitName, HP, Torque, EngineMPG, vehicleTopSpeed, "
                       "vehicleWeight, CargoReq, EngineWeight, vehicleLatG, ContractsForRacing, FailureFlags, "
                       "ContractPeriod FROM ContractRequests WHERE IndexID = ?");
            st.BindInt(1, requestId);
            // The request may have gone since the ids were collected; there is then nothing to
            // decide, and the empty unit is released.
            if (!st.FetchRow()) {
                st.FreeQuery();
                unit.Release();
                return;
            }
            ContractListItem rq;
            rq.IndexID = st.GetColumnInt(0);
            rq.FleetType = st.GetColumnInt(1);
            rq.RequestType = st.GetColumnInt(2);
            rq.VehicleType = st.GetColumnInt(3);
            rq.Units = st.GetColumnInt(4);
            rq.UnitsPerMonth = st.GetColumnInt(5);
            rq.SigningBonus = st.GetColumnInt64(6);
            rq.Penalty = st.GetColumnInt64(7);
            // Narrowing to 32 bits makes a stored 4294967295 come out as -1 too, the mark of an
            // open price tested below.
            rq.UnitCosts = static_cast<std::int32_t>(st.GetColumnInt64(8));
            rq.ProjectName = st.GetColumnString(9);
            rq.CustomerName = st.GetColumnString(10);
            rq.CountryLimitName = st.GetColumnString(11);
            rq.HP = st.GetColumnInt(12);
            rq.Torque = st.GetColumnInt(13);
            rq.EngineMPG = float(st.GetColumnDouble(14));
            rq.vehicleTopSpeed = int(st.GetColumnDouble(15));
            rq.vehicleWeight = int(st.GetColumnDouble(16));
            rq.CargoReq = int(st.GetColumnDouble(17));
            rq.EngineWeight = st.GetColumnInt(18);
            rq.vehicleLatG = float(st.GetColumnDouble(19));
            rq.ContractsForRacing = st.GetColumnInt(20);
            rq.FailureFlags = st.GetColumnInt(21);
            rq.ContractPeriod = st.GetColumnInt(22);
            st.FreeQuery();
            const int k = rq.RequestType;

            // B. The price ceiling of an open-price request.
            std::int64_t V = 0;
            // The ceiling is drawn once, before the bids are read, so all bidders on a request
            // face the same figure. With a stated price V stays 0 and the bid filter does not use
            // it.
            if (rq.UnitCosts == -1) {
                if (k == 1) {
                    step = 'c';
                    st.Prepare("SELECT WealthIndex FROM CarTypes WHERE IndexID = ?");
                    st.BindInt(1, rq.VehicleType);
                    // An unknown vehicle type falls back to a wealth index of 5.
                    double W = st.FetchRow() ? st.GetColumnDouble(0) : 5.0;
                    st.FreeQuery();
                    float Y = yearFactor(1.03f);
                    // A random part on top of a fixed part, scaled by wealth. With Y at 2, a draw
                    // of 100 and W at 5 the ceiling is (100 + 1000) * 5 * 0.75 = 4125.
                    V = static_cast<std::int64_t>(double(float(r(std::int64_t(Y * 250))) + Y * 500.0f) * W * 0.75);
                } else if (rq.HP <= 0) {
                    // No power limit to price in: were both factors 2, a draw of 300 would give
                    // 300 + 1100 + 1 = 1401.
                    V = static_cast<std::int64_t>(float(r(std::int64_t(yearFactor(1.04f) * 550))) +
                                                  yearFactor(1.035f) * 550.0f + 1.0f);
                } else {
                    // A power limit raises the ceiling a little: with a 1.02 factor of 2, 200 HP
                    // adds 200 / 40 = 5.
                    V = static_cast<std::int64_t>(float(r(std::int64_t(yearFactor(1.04f) * 550))) +
                                                  yearFactor(1.03f) * 550.0f + float(rq.HP) / (yearFactor(1.02f) * 20.0f) +
                                                  1.0f);
                }
            }
            // C. The bids within the ceiling.
            bool playerBid = false;
            std::vector<ContractBidRecord> bids;
            st.Prepare("SELECT IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, UnitBid, BonusBid, UnitName, "
                       "UnitCost FROM ContractBids WHERE ProjectID = ?");
            st.BindInt(1, rq.IndexID);
            while (st.FetchRow()) {
                ContractBidRecord b;
                b.IndexID = st.GetColumnInt(0);
                b.CompID = st.GetColumnInt(1);
                b.ProjectID = st.GetColumnInt(2);
                b.ProjectName = st.GetColumnString(3);
                b.CustomerName = st.GetColumnString(4);
                b.UnitID = st.GetColumnInt(5);
                b.UnitBid = st.GetColumnInt(6);
                b.BonusBid = static_cast<std::int32_t>(st.GetColumnInt64(7));
                b.UnitName = st.GetColumnString(8);
                b.UnitCost = st.GetColumnInt(9);
                // Company 0 is the player. This is noted before the ceiling test, so a player
                // whose bid was too dear still hears how the request ended.
                if (b.CompID == 0) playerBid = true;
                if (b.UnitBid <= V || rq.UnitCosts > -1) bids.push_back(b);
            }
            st.FreeQuery();

            // D. Scores.
            const bool racing = ((k >= 1 && k <= 5) && rq.ContractsForRacing != 0) || k == 6 || k == 7;
            // The exponent sets how hard the price weighs. A bid of 10,000 becomes about 10 at
            // 0.25 but about 1,740 at 0.81, so price matters far less in racing.
            const float e = racing ? 0.25f : 0.81f;
            // Counted after the ceiling and before the random drops, so the odds stay the same for
            // each bid of the request even as others fall out.
            const std::size_t n = bids.size();
            // No winner is -1, because 0 is the player's company number.
            int winner = -1, design = -1, price = 0;
            // Starting at 0 with a strict comparison means a score of zero or less never wins, and
            // a tie goes to the bid read first.
            float best = 0;
            for (const ContractBidRecord& b : bids) {
                // Every bid gets its own draw: below 60 drops a lone bid, below 30 either of two,
                // below 10 any of three. With four or more there is no draw. A request that had
                // bids can therefore still end without a winner.
                if ((n == 1 && r(99) < 60) || (n == 2 && r(99) < 30) || (n == 3 && r(99) < 10)) continue;
                if (k < 1 || k > 9) continue;
                double d = 0;
                // Lobbying helps only with fleet type 1, and only while morale is above 60. The
                // share d is capped at 1, which keeps the divisor 1.5 - d between 0.5 and 1.5 for
                // shares from 0 up, so full lobbying triples the score.
                if (rq.FleetType == 1) {
                    step = 'e';
                    st.Prepare("SELECT EFFECT_COST_LOBBYING, ADMIN_MORAL FROM CompanyList WHERE ID = ?");
                    st.BindInt(1, b.CompID);
                    std::int64_t lobbying = 0;
                    double morale = 0;
                    if (st.FetchRow()) {
                        lobbying = st.GetColumnInt64(0);
                        morale = st.GetColumnDouble(1);
                    }
                    st.FreeQuery();
                    if (morale > 60) d = std::min(1.0, double(lobbying) / getLobbyingCost(b.CompID));
                }
                if (k == 1) step = 'f';
                if (k >= 2 && k <= 5) step = 'g';
                Merit m = designMerit(st, rq, b.UnitID, racing);
                if (!m.found) continue;
                const int age = year - m.yearBuilt;
                // Designs up to 7 years old count in full, then merit fades: 10 years gives 0.7
                // and 14 gives 0.5.
                const double A = age <= 6 ? 1.0 : 7.0 / age;
                float score = 0;
                // A unit price of zero keeps the score at 0, which cannot win. For a new design
                // with merit 550 and a racing bid of 10,000, the score is about 550 / (11 * 1.5) =
                // 33, or 100 with full lobbying.
                if (b.UnitBid != 0)
                    score = static_cast<float>(m.sum / ((fastPow(float(b.UnitBid), e) + 1) * (1.5 - d)) * A);
                if (score > best) {
                    best = score;
                    winner = b.CompID;
                    design = b.UnitID;
                    price = b.UnitBid;
                }
            }

            step = 'h';
            // E. Close the request and pay the signing bonus.
            const std::int64_t bonus = rq.SigningBonus == -1 ? 0 : rq.SigningBonus;
            // Closed even when nobody won, with -1 as the contractor, so the next run does not
            // select it again.
            exec("UPDATE ContractRequests SET Active = 0, WinningContractorID = " + intToString(winner) +
                 " WHERE IndexID = " + intToString(rq.IndexID));
            const char* kindIncome = k <= 1 ? "INCOME_DESIGN" : k <= 5 ? "INCOME_ENGINE" : (k == 6 || k == 8) ? "INCOME_CHASSIS"
                                                                                                            : "INCOME_GEARBOX";
            const char* fleetIncome = rq.FleetType == 2 ? "INCOME_CIVCONTRACTS" : "INCOME_MILCONTRACTS";
            // The bonus is entered in two columns, once by fleet and once by design kind.
            exec(std::string("UPDATE CompanyList SET ") + fleetIncome + " = " + fleetIncome + " + " +
                 longLongToString(bonus) + ", " + kindIncome + " = " + kindIncome + " + " + longLongToString(bonus) +
                 " WHERE ID = " + intToString(winner));

            // F. The player's messages.
            std::pair<std::string, std::string> playerWin;
            const bool playerWon = playerBid && winner == 0;
            if (playerBid) {
                // Widened before multiplying: 50,000 units at 60,000 make 3,000,000,000, more than
                // a 32-bit int holds.
                const std::string value = addThousandsSeparators(
                    longLongToString(std::int64_t(rq.Units) * std::int64_t(price) + bonus));
                const int kindWord = k <= 1 ? 761 : k <= 5 ? 661 : (k == 6 || k == 8) ? 660 : 662;
                if (winner == 0) {
                    const char* const* table = kDesignTables[kindIndex(k)];
                    std::string name;
                    if (k <= 1) {
                        name = getCarNameFromID(design, true);
                    } else {
                        // Table and column names cannot be bound as parameters, so they come from
                        // the constant table; the id is bound.
                        st.Prepare(std::string("SELECT Name FROM ") + table[0] + " WHERE " + table[1] + " = ?");
                        st.BindInt(1, design);
                        if (st.FetchRow()) name = st.GetColumnString(0);
                        st.FreeQuery();
                    }
                    std::string body;
                    // The test also guards the division. It is a whole-number one, so 100 units
                    // over a period of 12 are announced as 8. With a period of 0 the body stays
                    // empty.
                    if (rq.ContractPeriod != 0)
                        body = fillText(word(3553), rq.CustomerName, rq.ProjectName, rq.Units / rq.ContractPeriod, name,
                                    rq.Units, word(kindWord)) + "\n\n";
                    // Only prepared here; the memo itself is written after the loop, when the list
                    // of needed units can be appended.
                    playerWin = {fillText(word(3551), rq.ProjectName), body};
                    const std::string company = getCompanyNameByID(0);
                    addNewsItem(month, year, 1, fillText(word(19982), company, rq.ProjectName),
                                fillText(word(19981), company, value, rq.ProjectName, word(kindWord)), "");
                } else {
                    const std::string who = winner == -1 ? word(14872) : getCompanyNameByID(winner);
                    // One text serves every outcome, so it always gets the same four values: the
                    // customer with a blank (none when it is also the project's name), the
                    // project, who won (or nobody) and a blank with the vehicle type (or none).
                    const std::string type = rq.VehicleType > 0 ? getCarTypebyID(rq.VehicleType) : std::string();
                    const std::string body =
                        fillText(word(3554), rq.CustomerName == rq.ProjectName ? std::string() : rq.CustomerName + " ",
                                 rq.ProjectName, who, type.empty() ? type : " " + type);
                    // News needs a winner; the memo below goes to the player either way.
                    if (winner != -1)
                        addNewsItem(month, year, 1, fillText(word(19982), who, rq.ProjectName),
                                    fillText(word(19981), who, value, rq.ProjectName, word(kindWord)), "");
                    if (rq.VehicleType > 0)
                        insertMemo(2, fillText(word(3552), type) + " ", body, month, year, 0, "", 0, 0, true, 2);
                    else
                        insertMemo(2, fillText(word(3552), type), body, month, year, 0, "", 0, 0, false, 1);
                }
            }

            if (winner == -1) {
                // H. A racing series loses the supplier it asked for.
                if (k == 6)
                    exec("UPDATE Racing SET SuppliedChassisID = -1, SuppliedChassisContractReqID = -1, "
                         "SuppliedChassisGrantedID = -1 WHERE SuppliedChassisContractReqID = " + intToString(rq.IndexID));
                if (k == 7)
                    exec("UPDATE Racing SET SuppliedGearboxID = -1, SuppliedGearboxContractReqID = -1, "
                         "SuppliedGearboxGrantedID = -1 WHERE SuppliedGearboxContractReqID = " + intToString(rq.IndexID));
            } else {
                // G. The contract.
                step = 'i';
                // The 14 bound values follow the placeholders, while UnitsMovedTotal and Active
                // are the literals 0 and 1. The monthly quota is bound twice, as UnitsMovedMonth
                // and as UnitsNeededPerMonth. Binding also lets project and customer names contain
                // quotes.
                execBound("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, "
                          "RequestType, UnitPrice, UnitsMovedMonth, UnitsMovedTotal, FailureFlags, Active, Penalty, "
                          "UnitsNeeded, FleetType, UnitsNeededPerMonth) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 1, ?, ?, "
                          "?, ?)",
                          {intToString(counter), intToString(winner), intToString(rq.IndexID), rq.ProjectName,
                           rq.CustomerName, intToString(design), intToString(k), intToString(price),
                           intToString(rq.UnitsPerMonth), intToString(rq.FailureFlags), longLongToString(rq.Penalty),
                           intToString(rq.Units), intToString(rq.FleetType), intToString(rq.UnitsPerMonth)});
                // The player's automatic production plans again at the next month end. A rival's
                // lines are not idled here: the month's accounts, which run after the awards,
                // cost the month's builds from those lines; its planner fits the contract in at
                // its next pass.
                if (winner == 0 && autoProduce) writeGameInfo("ClearAutoProduction", "1");
                // The series is found by the request it issued and receives both the design and
                // the new contract's number, so this must run before the counter moves on.
                if (k == 6)
                    exec("UPDATE Racing SET SuppliedChassisID = " + intToString(design) + ", SuppliedChassisGrantedID = " +
                         intToString(counter) + " WHERE SuppliedChassisContractReqID = " + intToString(rq.IndexID));
                if (k == 7)
                    exec("UPDATE Racing SET SuppliedGearboxID = " + intToString(design) + ", SuppliedGearboxGrantedID = " +
                         intToString(counter) + " WHERE SuppliedGearboxContractReqID = " + intToString(rq.IndexID));
                ++counter;
                step = 'j';
                // The car is marked only when the player wins a fleet type 1 car request limited
                // to the country of the player's own headquarters.
                if (winner == 0 && rq.FleetType == 1 && k == 1 &&
                    rq.CountryLimitName == getCityCountryFromID(getHQIDFromCompanyID(0)))
                    exec("UPDATE CarInfo SET MilContract = 1 WHERE Car_ID = " + intToString(design));
            }
            // The win is queued only after the release, so a failure anywhere in the unit leaves
            // no memo for it.
            unit.Release();
            if (playerWon) won.push_back(playerWin);
        });
        // An error ends the whole run. The statement may still hold an open query, so it is freed
        // first; requests not yet reached stay active and are found again by the next run.
        if (!ok) {
            st.FreeQuery();
            stopped();
            return;
        }
    }
    if (won.empty()) return;
    // Built once, after all the awards are in the tables, and appended to every winning memo, so
    // each shows the same complete list.
    const std::string needed = getPlayerContractsNeededStringForMemos();
    for (const auto& [headline, body] : won) insertMemo(2, headline, body + needed, month, year, 0, "", 0, 0, true, 2);
}
