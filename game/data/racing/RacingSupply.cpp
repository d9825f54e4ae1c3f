// The player supplying an engine or vehicle design to a racing series: the entry names
// the design and, unless player racing contracts are switched off, a granted supply
// contract delivers the units the budget pays for. A save that names another design
// replaces the contract; one that keeps the design keeps the contract and its units.
// Each save is one unit; names are bound as the player typed them.
#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/racing/RacingSupport.h"

namespace {

// What differs between supplying an engine and supplying a vehicle.
struct SupplyKind {
    const char* designColumn;    // the entry's design column
    const char* contractColumn;  // the entry's reference to the granted contract
    const char* category;        // the request's Catagory
    int requestFailureFlags;
    int requestType;
    bool clearsOldProduction;    // the old engine's supply lines go when no customer is left
};
const SupplyKind kEngineSupply{"EngineID", "NMCEngineContractGrantedID", "Engine", 3, 2, true};
const SupplyKind kCarSupply{"CarID", "NMCCarContractGrantedID", "Car", 1, 1, false};

// Text id of the supply contract's project name ({0}: the marque).
constexpr int kSupplyProjectWord = 12462;

}  // namespace

int GameData::racingSupplyUnits(float budget, int year) {
    // 1.03 to the power of the years since 1899 by repeated squaring, not an approximation.
    double factor = 1.0, base = 1.03;
    for (int n = year - 1899; n > 0; n >>= 1, base *= base)
        if (n & 1) factor *= base;
    const double units = static_cast<double>(budget) / (factor * 50000.0) + 3.0;
    if (!(units < 500.0)) return 500;
    return units < 1.0 ? 1 : static_cast<int>(units);
}

namespace {

bool saveSupply(GameData& gd, const SupplyKind& kind, int series, int design, float slider, std::int64_t greatest,
                std::int64_t least, int lock, float fundingLevel, float driverFocus, float teamFocus, float winFocus,
                float teamGrowFocus, float teamSizeFocus, int involvement, std::string marque, std::string teamName) {
    // Only the two involvement types have an entry to hold the contract.
    if (involvement != 1 && involvement != 2) {
        logMessage("\nRacing supply not saved: involvement type " + std::to_string(involvement) + " has no entry.\n");
        return false;
    }
    if (teamName.empty()) teamName = marque;
    const racing::PlayerEntry entry{series,        slider,      greatest, least,     lock,
                                    fundingLevel,  driverFocus, teamFocus, winFocus, teamGrowFocus,
                                    teamSizeFocus, involvement, marque,   teamName};
    return gd.monthStep("saving racingBudget", [&] {
        // The design supplied so far (an empty column reads as 0) and its contract.
        long long oldDesign = -1, oldContract = -1;
        bool existed = false;
        for (db::Query q = gd.query(std::string("SELECT ") + kind.designColumn + ", " + kind.contractColumn +
                                        " FROM RacingBudget WHERE CompID = 0 AND Series = ? ORDER BY rowid LIMIT 1",
                                    {series});
             q.next();) {
            existed = true;
            oldDesign = q.int64(0);
            oldContract = q.int64(1);
        }
        const float budget = racing::writePlayerEntry(gd, entry, kind.designColumn, design);
        const bool contracts = !gd.disablePlayerRacingContracts;
        if (!contracts || (existed && oldDesign == design)) {
            gd.updatePlayerMaxRacingEngineers("0");
            return;
        }
        const int year = gd.getCurrentYear(true);
        const std::int64_t request = gd.readInt64("SELECT MAX(IndexID) FROM ContractRequests", {}, 0) + 1;
        const std::int64_t granted = gd.readInt64("SELECT MAX(IndexID) FROM ContractsGranted", {}, 0) + 1;
        const long long units = GameData::racingSupplyUnits(budget, year);
        const std::string project = formatText(gd.word(kSupplyProjectWord), marque);
        gd.run("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
               "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
               "FailureFlags, Active, WinningContractorID, RequestType, VehicleType, Units, UnitsPerMonth, UnitCosts, "
               "HP, EngineMPG, EngineWeight, EngineWidth, EngineLength, About, FuelLimits, LayoutLimit, CylinderLimit, "
               "Torque, ContractsForRacing) VALUES (?, ?, ?, ?, 0, 0, '-1', 2, 1, 2, 1, 0, 0, ?, 0, 0, ?, -1, ?, ?, 0, "
               "-1, -1, -1, -1, -1, '', '-1', 0, 0, -1, 1)",
               {static_cast<long long>(request), kind.category, project, marque, kind.requestFailureFlags,
                kind.requestType, units, units});
        gd.run("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, "
               "RequestType, UnitPrice, UnitsMovedMonth, UnitsMovedTotal, FailureFlags, Active, Penalty, UnitsNeeded, "
               "FleetType, UnitsNeededPerMonth) VALUES (?, 0, ?, ?, ?, ?, ?, 0, ?, 0, 3, 1, 0, ?, 2, ?)",
               {static_cast<long long>(granted), static_cast<long long>(request), project, project, design,
                kind.requestType, units, units, units});
        // The player's automatic production lays its lines out anew for the contract.
        if (gd.autoProduce) gd.writeGameInfo("ClearAutoProduction", "1");
        if (existed && oldContract != -1)
            gd.run("DELETE FROM ContractsGranted WHERE IndexID = ?", {oldContract});
        gd.run(std::string("UPDATE RacingBudget SET ") + kind.contractColumn +
                   " = ? WHERE rowid = (SELECT rowid FROM RacingBudget WHERE CompID = 0 AND Series = ? ORDER BY rowid "
                   "LIMIT 1)",
               {static_cast<long long>(granted), series});
        // The old engine's supply lines go once no active engine contract asks for it (an
        // entry that supplied none reads as engine 0).
        if (existed && kind.clearsOldProduction) {
            const std::int64_t needed = gd.readInt64("SELECT CAST(TOTAL(UnitsNeeded) AS INTEGER) FROM ContractsGranted "
                                                     "WHERE RequestType >= 2 AND RequestType <= 5 AND Active > 0 AND "
                                                     "UnitID = ?",
                                                     {oldDesign}, 0);
            if (needed < 1) {
                gd.run("DELETE FROM CarManufactor WHERE Engine_ID = ? AND EngineContract = 1", {oldDesign});
                gd.factoryCleanUp();
            }
        }
        gd.updatePlayerMaxRacingEngineers("0");
    });
}

}  // namespace

bool GameData::saveRacingEngineSupplyBudget(int series, int engineId, float slider, std::int64_t greatest,
                                            std::int64_t least, int lock, float fundingLevel, float driverFocus,
                                            float teamFocus, float winFocus, float teamGrowFocus, float teamSizeFocus,
                                            int involvement, std::string marque, std::string teamName) {
    return saveSupply(*this, kEngineSupply, series, engineId, slider, greatest, least, lock, fundingLevel,
                      driverFocus, teamFocus, winFocus, teamGrowFocus, teamSizeFocus, involvement, std::move(marque),
                      std::move(teamName));
}

bool GameData::saveRacingCarSupplyBudget(int series, int carId, float slider, std::int64_t greatest,
                                         std::int64_t least, int lock, float fundingLevel, float driverFocus,
                                         float teamFocus, float winFocus, float teamGrowFocus, float teamSizeFocus,
                                         int involvement, std::string marque, std::string teamName) {
    return saveSupply(*this, kCarSupply, series, carId, slider, greatest, least, lock, fundingLevel, driverFocus,
                      teamFocus, winFocus, teamGrowFocus, teamSizeFocus, involvement, std::move(marque),
                      std::move(teamName));
}
