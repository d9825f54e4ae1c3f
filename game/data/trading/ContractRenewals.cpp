// Customer contracts that have delivered all their units: some customers ask for more and
// the contract is offered to the player for renewal for one month; the rest end. Once a
// year the player's racing supply contracts are renewed.
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// A military vehicle keeps its mark only while some military contract still wants it.
const char* const kClearMilitaryMarks =
    "UPDATE CarInfo SET MilContract = 0 WHERE MilContract = 1 AND Car_ID NOT IN (SELECT UnitID FROM "
    "ContractsGranted WHERE RequestType <= 1 AND FleetType = 1 AND Active != 0)";

enum class UnitKind { Vehicle, Engine, Chassis, Gearbox };

UnitKind kindOf(int requestType) {
    if (requestType <= 1) return UnitKind::Vehicle;
    if (requestType <= 5) return UnitKind::Engine;
    if (requestType == 6 || requestType == 8) return UnitKind::Chassis;
    return UnitKind::Gearbox;
}

// Whether the delivered design is still young (under 12 years) and good (rated above 15).
const char* youngAndGood(UnitKind kind) {
    switch (kind) {
        case UnitKind::Vehicle: return "SELECT 1 FROM CarInfo WHERE Car_ID = ? AND YearBuilt + 12 > ? AND Rating_Overall > 15";
        case UnitKind::Engine:
            return "SELECT 1 FROM EngineInfo WHERE Engine_ID = ? AND yearbuilt + 12 > ? AND overallRating > 15";
        case UnitKind::Chassis:
            return "SELECT 1 FROM ChassisInfo WHERE Chassis_ID = ? AND YearBuilt + 12 > ? AND Overall > 15";
        case UnitKind::Gearbox:
            return "SELECT 1 FROM GearboxInfo WHERE Gearbox_ID = ? AND YearBuilt + 12 > ? AND OverallRating > 15";
    }
    return "";
}

}  // namespace

void GameData::renewContractRequests() {
    // A failed statement stops the rest; those already run stay done.
    guarded("renewContractRequests", [&] {
        const int year = getCurrentYear(true), month = getCurrentTurn(true);
        // Last month's offers that the player did not answer end.
        run("UPDATE ContractsGranted SET Active = 0 WHERE Active = -1", {});
        run(kClearMilitaryMarks, {});
        struct Candidate {
            std::int64_t request;
            int requestType;
            std::int64_t unit;
            int fleetType;
        };
        std::vector<Candidate> candidates;
        // The player's completed customer contracts; a request limited to a city under a
        // government below 0 only when it is military; racing requests never.
        for (db::Query q = query(
                 "SELECT cr.IndexID, cr.RequestType, cg.UnitID, cr.FleetType FROM ContractRequests cr LEFT JOIN "
                 "ContractsGranted cg ON cg.ProjectID = cr.IndexID WHERE cr.Active = 0 AND (cr.CityLimit NOT IN "
                 "(SELECT City_ID FROM CitiesInfo WHERE City_GOVERN < 0) OR cr.FleetType = 1) AND "
                 "cr.ContractsForRacing = 0 AND cr.IndexID IN (SELECT ProjectID FROM ContractsGranted WHERE "
                 "UnitsMovedTotal >= UnitsNeeded AND Active = 1 AND CompID = 0 AND ProjectID > 0)");
             q.next();)
            candidates.push_back({q.int64(0), q.integer(1), q.int64(2), q.integer(3)});
        // The renewal list holds ids read from the save, so it is written into the statement.
        std::string renewed = "-1";
        for (const Candidate& c : candidates) {
            // A military customer asks again two times in three, any other one time in three.
            bool kept = c.fleetType == 1 && random_->nextIntUpTo(1) == 0;
            if (!kept) kept = random_->nextIntUpTo(2) == 0;
            if (!kept) continue;
            if (readInt64(youngAndGood(kindOf(c.requestType)), {c.unit, year}, 0) == 1)
                renewed += "," + std::to_string(c.request);
        }
        run("UPDATE ContractsGranted SET Active = -1 WHERE UnitsMovedTotal >= UnitsNeeded AND Active = 1 AND "
            "CompID = 0 AND ProjectID > 0 AND ProjectID IN (" + renewed + ")",
            {});
        logMessage("RACING TURN: " + std::to_string(month));
        if (month == 12) {
            for (const char* column : {"NMCEngineContractGrantedID", "NMCCarContractGrantedID"})
                run(std::string("UPDATE ContractsGranted SET Active = 1, UnitsNeeded = CASE WHEN UnitsNeeded < 0 THEN 1 "
                                "WHEN UnitsNeeded < 500 THEN CAST(UnitsNeeded * 1.05 AS INTEGER) + 1 ELSE 500 END, "
                                "UnitsSoldThisMonth = 0, CurrentFlags = 0, UnitsMovedMonth = 0 WHERE CompID = 0 AND "
                                "IndexID IN (SELECT ") +
                    column + " FROM RacingBudget WHERE CompID = 0)",
                {});
        }
    });
}

void GameData::cleanUpContractsActives() {
    // A failed statement stops the rest; those already run stay done.
    guarded("cleanUpContractsActives", [&] {
        // Every completed running contract ends; what was delivered beyond the units needed is
        // taken back out of the month's count and the total. Offers (Active -1) are untouched.
        run("UPDATE ContractsGranted SET Active = 0, UnitsSoldThisMonth = UnitsSoldThisMonth - (UnitsMovedTotal - "
            "UnitsNeeded), UnitsMovedTotal = UnitsNeeded WHERE UnitsMovedTotal >= UnitsNeeded AND Active > 0",
            {});
        run(kClearMilitaryMarks, {});
    });
    factoryCleanUp();
}

std::vector<std::pair<std::int64_t, std::string>> GameData::customerRenewRequests() {
    std::vector<std::pair<std::int64_t, std::string>> offers;
    guarded("customerRenewRequests", [&] {
        const int hq = getHQIDFromCompanyID(0);
        // With the head office under a government below 0, only customers of its own country.
        const bool ownCountryOnly = getCityGovernment(hq) < 0;
        db::Query q = ownCountryOnly
                          ? query("SELECT IndexID, CustomerName, ProjectName FROM ContractsGranted WHERE CompID = 0 AND "
                                  "Active = -1 AND ProjectID IN (SELECT IndexID FROM ContractRequests WHERE "
                                  "CountryLimitName = ?)",
                                  {getCityCountryFromID(hq)})
                          : query("SELECT IndexID, CustomerName, ProjectName FROM ContractsGranted WHERE CompID = 0 AND "
                                  "Active = -1");
        while (q.next()) offers.emplace_back(q.int64(0), q.text(1) + " " + q.text(2));
    });
    return offers;
}

std::string GameData::getContractRenewRequest(std::int64_t contract, int action) {
    std::string text;
    guarded("getContractRenewRequest", [&] {
        if (action == 1) {
            run("UPDATE ContractsGranted SET Active = 1, UnitsSoldThisMonth = 0, UnitsNeeded = CAST(UnitsNeeded * 1.25 "
                "AS INTEGER), CurrentFlags = 0, UnitsMovedMonth = UnitsNeededPerMonth WHERE IndexID = ?",
                {contract});
            return;
        }
        if (action == 2) {
            run("UPDATE ContractsGranted SET Active = 0 WHERE IndexID = ?", {contract});
            run(kClearMilitaryMarks, {});
            return;
        }
        db::Query q = query("SELECT UnitID, RequestType, UnitPrice, UnitsNeededPerMonth, CAST(UnitsNeeded * 1.25 AS "
                            "INTEGER) - UnitsMovedTotal FROM ContractsGranted WHERE IndexID = ?",
                            {contract});
        if (!q.next()) return;
        const std::int64_t unitId = q.int64(0);
        const UnitKind kind = kindOf(q.integer(1));
        const int kindWord = kind == UnitKind::Vehicle  ? 761
                             : kind == UnitKind::Engine  ? 661
                             : kind == UnitKind::Chassis ? 660
                                                         : 662;
        auto number = [](std::int64_t v) { return addThousandsSeparators(std::to_string(v)); };
        const std::string lines = formatText(word(12390), word(kindWord)) + "\n" +
                                  formatText(word(12389), number(q.int64(2))) + "\n" +
                                  formatText(word(12388), number(q.int64(3))) + "\n" +
                                  formatText(word(13848), number(q.int64(4))) + "\n";
        std::string name;
        if (kind == UnitKind::Vehicle) {
            name = getCarNameFromID(static_cast<int>(unitId), true);
        } else {
            const char* sql = kind == UnitKind::Engine
                                  ? "SELECT yearbuilt || ' ' || Name FROM EngineInfo WHERE Engine_ID = ?"
                              : kind == UnitKind::Chassis ? "SELECT YearBuilt || ' ' || Name FROM ChassisInfo WHERE Chassis_ID = ?"
                                                          : "SELECT YearBuilt || ' ' || Name FROM GearboxInfo WHERE Gearbox_ID = ?";
            for (db::Query n = query(sql, {unitId}); n.next();) name = n.text(0);
        }
        text = word(12406) + ": " + name + "\n" + lines;
    });
    return text;
}
