// How the production of the player's contracted units stands: the line-up of one
// contracted component, the estimate for a new contract line in a city's factory, the
// cities whose factories build a component, and the unfilled monthly demand of a unit.
#include <map>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/trading/SupplyKinds.h"

namespace {

std::string number(std::int64_t value) { return addThousandsSeparators(std::to_string(value)); }

// Need a month and units still to deliver over the player's running contracts of a unit.
void contractNeed(GameData& gd, const supply::Kind& kind, int designId, std::int64_t& need, std::int64_t& remaining) {
    // The sums have no GROUP BY, so the query gives exactly one row, and TOTAL gives 0 rather than
    // NULL when no contract matches: both results are then set to 0. Active > 0 leaves out ended
    // contracts (0) and renewal offers (-1). Units delivered beyond the need count against the
    // rest: a contract for 100 with 120 moved and one with 50 still to go give 30 remaining.
    for (db::Query q = gd.query(std::string("SELECT TOTAL(UnitsNeededPerMonth), TOTAL(UnitsNeeded - UnitsMovedTotal) "
                                            "FROM ContractsGranted WHERE CompID = 0 AND Active > 0 AND ") +
                                    kind.test + " AND UnitID = ?",
                                {designId});
         q.next();) {
        need = static_cast<std::int64_t>(q.real(0));
        remaining = static_cast<std::int64_t>(q.real(1));
    }
}

// What the player's contract lines of a component build a month.
std::int64_t contractProduction(GameData& gd, const supply::Kind& kind, int designId) {
    // The sum runs over all the player's cities. The column names come from the kind because SQL
    // cannot bind names as parameters. The kind must have a flag column, so this is not for
    // vehicles, which unfilledContractDemand reads by a query of their own.
    return static_cast<std::int64_t>(gd.readReal(std::string("SELECT TOTAL(ComponentContructionAmount) FROM CarManufactor "
                                                             "WHERE Company_ID = 0 AND ") +
                                                     kind.id + " = ? AND " + kind.flag + " = 1",
                                                 {designId}, 0));
}

// Gives -1 for anything that is not an engine, chassis or gearbox request; types below 2 are
// vehicles. Callers must test for -1 before they use the result as an index into kKinds.
int componentKind(int requestType) {
    const int k = supply::kindOf(requestType);
    return requestType >= 2 && k > supply::Vehicle ? k : -1;
}

}  // namespace

namespace {

// The fallback text and the false flag are set before the guarded part, so they stand if a query
// in it fails.
std::string productionInfo(GameData& gd, int k, int designId, bool& overProduced) {
    std::string text = gd.word(14809);
    overProduced = false;
    // The label is chosen by kind so that it names the public method that was called, not this
    // shared helper.
    gd.guarded(k == supply::Engine    ? "getEngineContractProductionInfo.."
               : k == supply::Chassis ? "getChassisContractProductionInfo.."
                                      : "getGearboxContractProductionInfo..",
               [&] {
                   const supply::Kind& kind = supply::kKinds[k];
                   std::int64_t need = 0, remaining = 0;
                   contractNeed(gd, kind, designId, need, remaining);
                   const std::int64_t produced = contractProduction(gd, kind, designId);
                   text = formatText(gd.word(12463), number(produced), number(remaining), number(need));
                   // This compares a month's output with a month's need, not with the units still
                   // to deliver: 120 built against 100 needed is over-production, 100 against 100
                   // is not.
                   overProduced = produced > need;
               });
    return text;
}

}  // namespace

// The first argument is ignored here and in the two methods below; each of them only fixes the
// kind.
std::string GameData::getEngineContractProductionInfo(int, int designId, bool& overProduced) {
    return productionInfo(*this, supply::Engine, designId, overProduced);
}
std::string GameData::getChassisContractProductionInfo(int, int designId, bool& overProduced) {
    return productionInfo(*this, supply::Chassis, designId, overProduced);
}
std::string GameData::getGearboxContractProductionInfo(int, int designId, bool& overProduced) {
    return productionInfo(*this, supply::Gearbox, designId, overProduced);
}

// Serves engines, chassis and gearboxes alike, chosen by requestType. The results go into the
// caller's variables, and some are not written in every case, so the caller should set them
// beforehand. Names are added to the end of the list without clearing it.
void GameData::getEngineContractsAtFactory(int cityId, int, int designId, int requestType, int& freeLines,
                                           int& lineAmount, std::int64_t& produced, std::int64_t& needed,
                                           std::int64_t& remaining, std::int64_t& shortfall,
                                           std::list<std::string>& names) {
    const int k = componentKind(requestType);
    const std::int64_t factory = getFactory(std::to_string(cityId));
    int overall = 0, efficiency = 0, quality = 0, speed = 0, wear = 0, toolYears = 0;
    getFactoryValues(static_cast<int>(factory), overall, efficiency, quality, speed, wear, toolYears);
    guarded("getEngineContractsAtFactory..", [&] {
        std::map<std::int64_t, std::string> designNames;
        // Stays 1 when the request is for no component or the design is not one of the player's.
        int requirement = 1;
        if (k != -1) {
            const supply::Kind& kind = supply::kKinds[k];
            // One pass collects the names of all the player's designs, needed for the list further
            // down, and picks out the requirement of the design asked for.
            for (db::Query q = query(std::string("SELECT ") + kind.id + ", Name, " + kind.manuReq + " FROM " + kind.table +
                                     " WHERE Company_ID = 0");
                 q.next();) {
                designNames[q.int64(0)] = q.text(1);
                if (q.int64(0) == designId) requirement = q.integer(2);
            }
        }
        // Without a factory of the player in the city there is no row, and freeLines keeps the
        // value it was handed in with.
        for (db::Query q = query("SELECT MaxCarsInProduction - CarsInProduction FROM FactoryInfo WHERE Company_ID = 0 AND "
                                 "City_ID = ?",
                                 {cityId});
             q.next();)
            freeLines = q.integer(0);
        // A quality of 0 is raised to 1, so the estimate is never asked for with 0.
        lineAmount = contractLineAmount(quality == 0 ? 1 : quality, requirement, speed, efficiency, wear, toolYears);
        // A type of no component kind leaves the figures as handed in; the shortfall is still theirs.
        if (k != -1) {
            const supply::Kind& kind = supply::kKinds[k];
            produced = contractProduction(*this, kind, designId);
            contractNeed(*this, kind, designId, needed, remaining);
            // Unlike the figures above, which cover one design in all cities, this lists what the
            // contract lines of this city build, whatever the design. A design on two lines is
            // named twice.
            for (db::Query q = query(std::string("SELECT ") + kind.id + " FROM CarManufactor WHERE " + kind.flag +
                                         " = 1 AND Company_ID = 0 AND City_ID = ?",
                                     {cityId});
                 q.next();) {
                // The map holds only the player's designs, so a line whose design is not among
                // them adds no name.
                auto name = designNames.find(q.int64(0));
                if (name != designNames.end()) names.push_back(name->second);
            }
        }
        // Both figures are per month, and a negative result is a surplus: 500 needed and 620
        // produced give -120.
        shortfall = needed - produced;
    });
}

// Returns one pair of city id and text per production line, in order of city id, so a city with
// two lines for the design appears twice. The list is empty for a request of no component kind,
// and after a failed query it holds what was gathered up to then.
std::list<std::pair<int, std::string>> GameData::getEngineContractsFactoriesThatAreProducingIt(int requestType,
                                                                                               int designId) {
    std::list<std::pair<int, std::string>> out;
    const int k = componentKind(requestType);
    if (k == -1) return out;
    guarded("getEngineContractsFactoriesThatAreProducingIt..", [&] {
        // The city labels are made first, so the loop over the lines can look them up without a
        // query for each line.
        std::map<int, std::string> labels;
        for (db::Query q = query("SELECT City_ID, City_NAME, City_COUNTRY FROM CitiesInfo"); q.next();)
            labels[q.integer(0)] = formatText(word(3471), q.text(1), q.text(2));
        const supply::Kind& kind = supply::kKinds[k];
        for (db::Query q = query(std::string("SELECT ComponentContructionAmount, City_ID FROM CarManufactor WHERE ") +
                                     kind.flag + " = 1 AND Company_ID = 0 AND " + kind.id + " = ? ORDER BY City_ID",
                                 {designId});
             q.next();) {
            const int city = q.integer(1);
            // The label is joined on after formatText, so a city's name is not taken as part of
            // the pattern. A city missing from the map gets an empty label.
            out.emplace_back(city, formatText(word(3472) + " - ", number(q.int64(0))) + labels[city]);
        }
    });
    return out;
}

// Writes one line for each design under a running contract, with vehicles first, then engines,
// chassis and gearboxes. Contracts for the same design are added together: 100 and 50 units a
// month show as 150. Without such contracts the result is empty.
std::string GameData::getPlayerContractsNeededStringForMemos() {
    std::string lines;
    guarded("getPlayerContractsNeededStringForMemos..", [&] {
        // Indexed by supply kind, so the order must stay vehicle, engine, chassis, gearbox; the
        // word numbers themselves do not run in that order.
        static const int kindWords[] = {2238, 661, 660, 662};
        for (int k : {supply::Vehicle, supply::Engine, supply::Chassis, supply::Gearbox}) {
            // In the join below, the kind's test is used without a table prefix, so a column it
            // names may exist in only one of the two joined tables, or SQLite rejects it as
            // ambiguous.
            const supply::Kind& kind = supply::kKinds[k];
            // Only units of the player's own designs are named.
            for (db::Query q = query(std::string("SELECT d.") + (k == supply::Vehicle ? "YearBuilt || ' ' || d.Trim || ' ' || "
                                                                                        "d.Name"
                                                                                      : "Name") +
                                         ", TOTAL(c.UnitsNeededPerMonth), TOTAL(c.UnitsNeeded - c.UnitsMovedTotal) FROM "
                                         "ContractsGranted c JOIN " + kind.table + " d ON d." + kind.id +
                                         " = c.UnitID AND d.Company_ID = 0 WHERE c.CompID = 0 AND c.Active > 0 AND " +
                                         kind.test + " GROUP BY c.UnitID");
                 q.next();)
                lines += formatText(word(5000), q.text(0), number(static_cast<std::int64_t>(q.real(1))),
                                    number(static_cast<std::int64_t>(q.real(2))), word(kindWords[k])) +
                         "\n";
        }
    });
    return lines;
}

// Ends in one of three texts. Word 11035 stays for a selector outside 0 to 3, for a unit with no
// monthly need and after a failed query. Word 11034 is used when capacity is above the need, and
// word 14469 with the shortfall otherwise, which includes a shortfall of exactly 0. The last two
// also state the units still to deliver.
std::string GameData::unfilledContractDemand(int kindSelector, int designId, int) {
    std::string text = word(11035);
    guarded("unfilledContractDemand..", [&] {
        if (kindSelector < 0 || kindSelector > 3) return;
        // The selector counts vehicle, engine, chassis, gearbox as the supply kinds do.
        const supply::Kind& kind = supply::kKinds[kindSelector];
        std::map<int, int> government;
        for (db::Query q = query("SELECT City_ID, City_GOVERN FROM CitiesInfo ORDER BY City_ID"); q.next();)
            government[q.integer(0)] = q.integer(1);
        // Lines in a city under a government of 0 build half; under one below 0, nothing.
        std::int64_t capacity = 0;
        // Components count only lines flagged for contract work, by their contract amount.
        // Vehicles have no such flag, so every line of the player that builds the car counts with
        // its monthly maximum. Both queries take the design id as their one parameter, so the same
        // call runs either.
        const std::string lines =
            kind.flag ? std::string("SELECT ComponentContructionAmount, City_ID FROM CarManufactor WHERE Company_ID = 0 AND ") +
                            kind.id + " = ? AND " + kind.flag + " = 1"
                      : std::string("SELECT MaxMonth_Build, City_ID FROM CarManufactor WHERE Company_ID = 0 AND Car_ID = ?");
        for (db::Query q = query(lines, {designId}); q.next();) {
            const std::int64_t amount = q.int64(0);
            // A city that is not in the map is treated as government 0 and so counts half. The
            // half is cut to a whole number after each line: two lines of 101 give 50 and then
            // 100, not 101.
            const int g = government.count(q.integer(1)) ? government[q.integer(1)] : 0;
            if (g >= 1)
                capacity += amount;
            else if (g == 0)
                capacity = static_cast<std::int64_t>(static_cast<double>(capacity) + static_cast<double>(amount) * 0.5);
        }
        std::int64_t need = 0, total = 0, moved = 0;
        for (db::Query q = query(std::string("SELECT TOTAL(UnitsNeededPerMonth), TOTAL(UnitsNeeded), TOTAL(UnitsMovedTotal) "
                                             "FROM ContractsGranted WHERE CompID = 0 AND Active > 0 AND ") +
                                     kind.test + " AND UnitID = ?",
                                 {designId});
             q.next();) {
            need = static_cast<std::int64_t>(q.real(0));
            total = static_cast<std::int64_t>(q.real(1));
            moved = static_cast<std::int64_t>(q.real(2));
        }
        // Units needed and moved are summed over all contracts before they are compared, and the
        // rest does not go below 0: 300 needed with 320 moved leaves 0.
        const std::int64_t remaining = moved < total ? total - moved : 0;
        // Lines of 300 under government 1 and 100 under government 0 make a capacity of 350, so a
        // need of 500 leaves a shortfall of 150.
        const std::int64_t shortfall = need - capacity;
        // Leaves only the lambda, so the text set at the start is what the method returns.
        if (need <= 0) return;
        if (shortfall < 0)
            text = word(11034) + "\n" + formatText(word(11041), number(remaining));
        else
            text = formatText(word(14469), number(shortfall)) + "\n" + formatText(word(11041), number(remaining));
    });
    return text;
}
