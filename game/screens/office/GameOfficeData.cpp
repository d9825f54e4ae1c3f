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

// least form: the workforce area's quick filler is not there yet.
bool GameOfficeData::quickFill(int, int) { return false; }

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

// least form: the facilities area's retooling cost is not there yet.
std::int64_t GameOfficeData::retoolTotalCost() { return 0; }

float GameOfficeData::autoWageMargin() {
    if (!d_.isOpen()) return 1.05f;
    auto v = d_.readGameInfo("AutoWageMargin", false);
    try {
        return v ? std::stof(*v) : 1.05f;
    } catch (const std::exception&) {
        return 1.05f;
    }
}

// least form: the wages of staff kinds 1 factory lines .. 5 administration (6 all of them,
// one unit) and the wage margin (kind 11) are stored; reconditioning everything comes with
// the economy area.
bool GameOfficeData::adjustCompanyWide(int kind, float factor) {
    if (!d_.isOpen()) return false;
    if (kind >= 1 && kind <= 6) {
        if (!(factor >= 0)) return false;
        static const char* const wages[] = {
            "UPDATE CarManufactor SET Wages = CAST(Wages * ? AS INTEGER) WHERE Company_ID = 0 AND EngineContract = 0 "
            "AND ChassisContract = 0 AND GearboxContract = 0",
            "UPDATE BranchInfo SET Employee_Wage = CAST(Employee_Wage * ? AS INTEGER) WHERE Company_ID = 0",
            "UPDATE EngineInfo SET Wages = CAST(Wages * ? AS INTEGER) WHERE Company_ID = 0",
            "UPDATE ChassisInfo SET Wages = CAST(Wages * ? AS INTEGER) WHERE Company_ID = 0",
            "UPDATE CarInfo SET Wages = CAST(Wages * ? AS INTEGER) WHERE Company_ID = 0",
            "UPDATE GearboxInfo SET Wages = CAST(Wages * ? AS INTEGER) WHERE Company_ID = 0",
            "UPDATE Marketing SET Wages = CAST(Wages * ? AS INTEGER) WHERE CompanyID = 0",
            "UPDATE CompanyList SET ADMIN_WAGES = CAST(ADMIN_WAGES * ? AS INTEGER) WHERE ID = 0"};
        // The statements of each kind: 1 one, 2 one, 3 the four design tables, 4 one, 5 one.
        const int first[] = {0, 1, 2, 6, 7, 8};
        const int from = kind == 6 ? 0 : first[kind - 1], to = kind == 6 ? 8 : first[kind];
        return d_.monthStep("adjustCompanyWide", [&] {
            for (int i = from; i < to; ++i) d_.run(wages[i], {static_cast<double>(factor)});
        });
    }
    if (kind != 11) return false;
    return d_.guarded("adjustCompanyWide", [&] {
        const std::string value = std::to_string(factor / 2 * 0.3 + 0.9);
        if (d_.readGameInfo("AutoWageMargin", false))
            d_.writeGameInfo("AutoWageMargin", value);
        else
            d_.run("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('AutoWageMargin', ?)", {value});
    });
}

// least form: the facilities area's idling tool is not there yet.
bool GameOfficeData::idleTool(int, int) { return false; }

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

// least form: the trading area's contract list for the office is not there yet.
std::vector<std::string> GameOfficeData::outsourcedContracts(int) { return {}; }

}  // namespace office
