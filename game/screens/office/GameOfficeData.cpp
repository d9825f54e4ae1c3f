// The office's company-wide operations on the game data. Operations the game data does
// not have yet are least forms that say so (false), so the office never reports an
// action as done that was not.
#include "screens/office/OfficeData.h"

#include "base/Log.h"
#include "data/core/GameData.h"

namespace office {

const char* autoSwitchKey(int code) {
    static const char* const keys[] = {"AutoHire",   "AutoWage",    "LobbyLock",   "AutoRetool",
                                       "AutoProduce", "AutoMarket", "BankruptBid", "AutoBenefits",
                                       "SaveAllContractedVehicles", "AutoSell", "DisablePlatformSharing"};
    return code >= 0 && code < 11 ? keys[code] : "";
}

namespace {
bool* autoFlag(GameData& d, int code) {
    bool* const flags[] = {&d.autoHire,   &d.autoWage,    &d.lobbyLock,    &d.autoRetool,
                           &d.autoProduce, &d.autoMarket, &d.bankruptBid,  &d.autoBenefits,
                           &d.saveAllContractedVehicles,  &d.autoSell,     &d.disablePlatformSharing};
    return code >= 0 && code < 11 ? flags[code] : nullptr;
}
}  // namespace

// least form: stores the key and the flag; the distribution of the player's vehicles when
// automatic selling is switched on and the clearing of district settings come with the
// facilities area's own saveAutos.
void GameOfficeData::saveAutos(int code, bool on) {
    bool* flag = autoFlag(d_, code);
    if (!flag) return;
    *flag = on;
    d_.guarded("saveAutos", [&] {
        const std::string key = autoSwitchKey(code);
        if (d_.readGameInfo(key, false))
            d_.writeGameInfo(key, on ? "1" : "0");
        else
            d_.run("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES (?, ?)", {key, std::string(on ? "1" : "0")});
    });
}

// The locked lobbying fraction, kept as the game data's LobbyAmount.
void GameOfficeData::lobbyLockPercent(float percent) {
    if (d_.isOpen()) d_.lobbyLockPercent(percent);
}

bool GameOfficeData::quickFill(int company, int kind) {
    if (!d_.isOpen() || kind < 0 || kind > 5) return false;
    d_.quickComputingFIller(company, kind);
    return true;
}

int GameOfficeData::averageWages(int group) { return d_.isOpen() ? d_.getAverageWages(group) : 0; }

std::vector<VehicleListEntry> GameOfficeData::vehicles(const std::string& sql) {
    std::vector<VehicleListEntry> out;
    if (!d_.isOpen()) return out;
    d_.guarded("office vehicle list", [&] {
        for (db::Query q = d_.query(sql); q.next();)
            out.push_back({q.integer(0), q.text(1)});
    });
    return out;
}

// least forms of the list queries: the player's vehicles by the tables they stand in.
std::vector<VehicleListEntry> GameOfficeData::vehiclesInDistribution() {
    return vehicles(
        "SELECT ci.Car_ID, ci.YearBuilt || ' ' || ci.Trim || ' ' || ci.Name FROM CarInfo ci WHERE ci.Company_ID = 0 "
        "AND ci.Car_ID IN (SELECT Car_ID FROM CarDistro WHERE Company_ID = 0 UNION "
        "SELECT CarID FROM ReserveStorage WHERE CompanyID = 0) ORDER BY ci.Trim, ci.YearBuilt DESC");
}

std::vector<VehicleListEntry> GameOfficeData::vehiclesInProductionOrDistribution() { return vehiclesInDistribution(); }

std::vector<VehicleListEntry> GameOfficeData::vehiclesInProduction() { return vehiclesInDistribution(); }

// Reconditioning everything: the player's factories and branches together.
std::int64_t GameOfficeData::retoolTotalCost() {
    return d_.isOpen() ? d_.retoolTotalCost(true) + d_.retoolTotalCost(false) : 0;
}

float GameOfficeData::autoWageMargin() { return d_.isOpen() ? d_.getAutoWageMargin() : 1.05f; }

bool GameOfficeData::adjustCompanyWide(int kind, float factor) {
    if (kind < 1 || kind > 11 || !d_.isOpen()) return false;
    d_.adjustCompanyWide(0, factor, kind);
    return true;
}

bool GameOfficeData::idleTool(int company, int kind) {
    if (!d_.isOpen() || kind < 0 || kind > 1) return false;
    d_.idleTool(company, kind);
    return true;
}

void GameOfficeData::checkComponentAndRemove(int kind, int id, int company, bool checkOnly) {
    if (d_.isOpen()) d_.checkComponentAndRemove(kind, id, company, checkOnly);
}

void GameOfficeData::changeCarPriceEverywhere(int company, int amount, float factor, int kind, const std::string& carId,
                                              const std::string& vehicleText, const std::string& cityFilter) {
    if (d_.isOpen()) d_.changeCarPriceEverywhere(company, amount, factor, kind, carId, vehicleText, cityFilter);
}

void GameOfficeData::scrapAllCarStock(int carId, int company) {
    if (d_.isOpen()) d_.scrapAllCarStock(carId, company);
}

// least form: no refit queue exists yet, so nothing is pending.
bool GameOfficeData::checkRefitDelay(const std::string&) { return false; }

// least form: the market area's redistribution is not there yet.
bool GameOfficeData::distributeCarToAllBranches(int, const std::string&, const std::string&, const std::string&) {
    return false;
}

void GameOfficeData::megaMenuRacingChanges(int mode, float factor) {
    if (d_.isOpen()) d_.megaMenuRacingChanges(mode, factor);
}

std::vector<std::pair<int, std::string>> GameOfficeData::outsourcedDesigns(int kind) {
    std::list<int> ids;
    std::list<std::string> names;
    if (d_.isOpen()) d_.getOutsourcedComponentLists(0, kind, ids, names);
    std::vector<std::pair<int, std::string>> out;
    auto name = names.begin();
    for (int id : ids) out.emplace_back(id, name != names.end() ? *name++ : std::string());
    return out;
}

OutsourcedSupply GameOfficeData::outsourcedSupply(int kind, int designId) {
    OutsourcedSupply c;
    if (d_.isOpen())
        d_.getOutsourcedContractInfo(kind, designId, c.supplier, c.ordered, c.shipped, c.inventory, c.unitPrice,
                                     c.noRenewal, c.supplierGone, c.perMonth);
    return c;
}

bool GameOfficeData::orderMoreOutsourced(int kind, int designId, int units) {
    return d_.isOpen() && d_.orderMoreOutsourcedUnits(kind, designId, units);
}

bool GameOfficeData::terminateOutsourced(int kind, int designId) {
    return d_.isOpen() && d_.terminateOutsourcedContract(kind, designId);
}

}  // namespace office
