// The Mega Manager's contract pages and automatic production panel on the game data.
#include "data/catalogue/DesignRecords.h"
#include "data/core/GameData.h"
#include "data/production/AutoProductionChoice.h"
#include "screens/office/MegaContractsData.h"

namespace office {

namespace {

std::vector<ContractListItem> listed(const std::list<ContractListItem>& items) { return {items.begin(), items.end()}; }

// Request types 2 to 5 are engines, 6 and 8 chassis, 7 and 9 gearboxes.
int componentKind(int requestType) {
    if (requestType >= 2 && requestType <= 5) return 1;
    if (requestType == 6 || requestType == 8) return 2;
    if (requestType == 7 || requestType == 9) return 3;
    // Types such as 1 or 10 fall through to 0, which production() and designName() answer with
    // empty text.
    return 0;
}

}  // namespace

// Game data that is not open is asked nothing and the page gets an empty list. The readers below
// keep the same rule with an empty, zero or -1 answer, so a caller can't tell closed data from
// data with no entries by the list alone.
std::vector<ContractListItem> GameMegaContractsData::contracts() {
    return d_.isOpen() ? listed(d_.currentContracts()) : std::vector<ContractListItem>{};
}

std::vector<ContractListItem> GameMegaContractsData::componentContracts() {
    return d_.isOpen() ? listed(d_.getListOfUnassignedEngineContractAfterYouJustWin()) : std::vector<ContractListItem>{};
}

ContractListItem GameMegaContractsData::componentContract(int id) {
    return d_.isOpen() ? d_.getUnassignedEngineContractAfterYouJustWin(id) : ContractListItem{};
}

std::string GameMegaContractsData::production(int requestType, int unitId, bool& covered) {
    // Cleared before the first return, so that closed data or a request type without a component
    // kind can't leave the caller's earlier value standing.
    covered = false;
    if (!d_.isOpen()) return "";
    // Request type 8 becomes kind 2 and asks about chassis; type 3 becomes kind 1 and asks about
    // engines. The 0 in each query is the player's company.
    switch (componentKind(requestType)) {
        case 1: return d_.getEngineContractProductionInfo(0, unitId, covered);
        case 2: return d_.getChassisContractProductionInfo(0, unitId, covered);
        case 3: return d_.getGearboxContractProductionInfo(0, unitId, covered);
        default: return "";
    }
}

// Builds one row for each text the factory list yields, by asking the game data about the city
// behind it. The text serves twice: as a number for the city queries and unchanged for the factory
// lookup.
std::vector<AssignmentFactory> GameMegaContractsData::factories() {
    std::vector<AssignmentFactory> out;
    if (!d_.isOpen()) return out;
    std::list<std::string> cities;
    d_.fillListOfFactories(0, cities);
    for (const std::string& text : cities) {
        AssignmentFactory f;
        f.cityId = std::atoi(text.c_str());
        f.name = d_.getCityNameFromID(f.cityId);
        f.country = d_.getCityCountryFromID(f.cityId);
        // Only receives the first figure of popupInfo(); the row keeps the lines in use and the
        // maximum.
        int offers = 0;
        d_.popupInfo(f.cityId, offers, f.linesInUse, f.maxLines);
        f.government = d_.getCityGovernment(f.cityId);
        // The city's text is turned into a factory id first, because munitions are recorded by
        // factory and not by city. Any production figure other than 0 counts as making them.
        f.munitions = d_.getFactoryMunitionsProduction(static_cast<int>(d_.getFactory(text))) != 0;
        out.push_back(f);
    }
    return out;
}

// Home is the country of the city that holds company 0's headquarters.
std::string GameMegaContractsData::homeCountry() {
    return d_.isOpen() ? d_.getCityCountryFromID(d_.getHQIDFromCompanyID(0)) : "";
}

// The query fills the figures through references, so the order of the arguments decides which
// figure lands in which member. Several are of like kind, and a swapped pair could still compile.
// Closed data returns the figures as constructed.
ContractFactoryFigures GameMegaContractsData::factoryFigures(int cityId, int unitId, int requestType) {
    ContractFactoryFigures f;
    if (!d_.isOpen()) return f;
    std::list<std::string> names;
    d_.getEngineContractsAtFactory(cityId, 0, unitId, requestType, f.freeLines, f.lineAmount, f.assigned, f.needed,
                                   f.remaining, f.shortfall, names);
    // The query collects names in a std::list, so they are copied over once it has returned.
    f.names.assign(names.begin(), names.end());
    return f;
}

// Gives no result: with closed data the assignment is dropped without a sign to the caller.
void GameMegaContractsData::assign(const ContractListItem& contract, int cityId) {
    if (d_.isOpen()) d_.assignEngineContractToFactory(0, contract, cityId);
}

std::vector<std::pair<int, std::string>> GameMegaContractsData::linesBuilding(int requestType, int unitId) {
    if (!d_.isOpen()) return {};
    auto lines = d_.getEngineContractsFactoriesThatAreProducingIt(requestType, unitId);
    return {lines.begin(), lines.end()};
}

std::string GameMegaContractsData::designName(int requestType, int unitId) {
    if (!d_.isOpen()) return "";
    switch (componentKind(requestType)) {
        // The braces are needed: a switch may not jump to a later case past the initialisation of
        // a local record that is still in scope.
        case 1: {
            EngineListItem e;
            d_.getAllSelectedEngineInfoByID(unitId, e);
            return e.name;
        }
        case 2: {
            ChassisListItem c;
            d_.getAllSelectedChassisInfoByID(unitId, c);
            return c.name;
        }
        case 3: {
            GearboxListItem g;
            d_.getAllSelectedGearInfoByID(unitId, g);
            return g.name;
        }
        default: return "";
    }
}

std::string GameMegaContractsData::carName(int carId) { return d_.isOpen() ? d_.getCarNameFromID(carId, true) : ""; }

// Every factory of the player that builds the vehicle, with its monthly build there and the
// stock of each of the vehicle's parts that is bought in (-1 for a part made in-house).
std::vector<VehicleFactory> GameMegaContractsData::vehicleFactories(int carId) {
    std::vector<VehicleFactory> out;
    if (!d_.isOpen()) return out;
    // The list holds factory ids while the names and the line use are asked by city, so each id is
    // turned into its city first.
    for (std::int64_t factory : d_.getFactoryIDListThatProducesSpecificVehicle(carId)) {
        VehicleFactory f;
        f.cityId = d_.getCityIDFromFactoryID(factory);
        f.name = d_.getCityNameFromID(f.cityId);
        f.country = d_.getCityCountryFromID(f.cityId);
        int lines = 0, freeLines = 0, capacity = 0;
        float speed = 0;
        std::int64_t staff = 0, maxMonth = 0, building = 0;
        // One call yields all the line figures, but the row keeps only the month's maximum and the
        // three part stocks. The other locals are there to receive the rest.
        d_.getFactoryProductionLineUse(carId, 0, f.cityId, lines, freeLines, capacity, speed, staff, maxMonth, building,
                                       f.chassisStock, f.engineStock, f.gearboxStock);
        f.maxMonth = static_cast<int>(maxMonth);
        out.push_back(f);
    }
    return out;
}

std::int64_t GameMegaContractsData::carStock(int carId) { return d_.isOpen() ? d_.getCarReserveTotal(carId) : 0; }

int GameMegaContractsData::pullCity(int contract) {
    // The location is stored as text. Text that doesn't start with a number reads as 0, which
    // differs from the -1 given for closed data.
    return d_.isOpen() ? std::atoi(d_.getContractPullLocation(contract).c_str()) : -1;
}

void GameMegaContractsData::setPullCity(int contract, int cityId) {
    if (d_.isOpen()) d_.updateContractPullLocation(contract, cityId);
}

int GameMegaContractsData::factoryId(int cityId) {
    return d_.isOpen() ? static_cast<int>(d_.getFactory(std::to_string(cityId))) : 0;
}

std::int64_t GameMegaContractsData::contractLine(int factoryId, int unitId, int kind) {
    return d_.isOpen() ? d_.getManufacturingIDFromFactoryAndUnit(factoryId, unitId, kind) : 0;
}

void GameMegaContractsData::removeLine(int factoryId, std::int64_t lineId) {
    if (d_.isOpen()) d_.removeContractedEngineFromFactory(factoryId, lineId);
}

bool GameMegaContractsData::terminate(const ContractListItem& c) {
    // The test comes first, so closed data returns false and the contract is left alone. The
    // contract is identified by its granted index, and the penalty and names go along with it.
    return d_.isOpen() &&
           d_.terminateContract(0, c.grantedIndexID, c.grantedPenalty, c.grantedProjectName, c.grantedCustomerName);
}

void GameMegaContractsData::logAction(const std::string& text) {
    if (d_.isOpen()) d_.insertPlayerAction(0, text, "", "whiteCheck.png");
}

std::vector<CarInfoStruct> GameMegaContractsData::playerDesigns() {
    if (!d_.isOpen()) return {};
    auto cars = d_.listALLCars(0, true, DesignListOrder::Newest);
    return {cars.begin(), cars.end()};
}

std::vector<CarInfoStruct> GameMegaContractsData::limits(int factoryId, int& marque, int& region) {
    // Zeroed here so that closed data hands back 0 for both and not what the caller had in them.
    marque = region = 0;
    return d_.isOpen() ? d_.getFactoryModelLimitsForEditing(factoryId, marque, region) : std::vector<CarInfoStruct>{};
}

std::vector<CarInfoStruct> GameMegaContractsData::limits(const std::vector<int>& factoryIds, int& marque, int& region) {
    // The form for several factories starts the marque at -1, where the form for one factory
    // starts it at 0. With closed data the caller therefore sees -1 and 0.
    marque = -1;
    region = 0;
    return d_.isOpen() ? d_.getFactoryModelLimitsForEditing(factoryIds, marque, region) : std::vector<CarInfoStruct>{};
}

bool GameMegaContractsData::setLimits(const std::vector<int>& factoryIds, int marque, int region,
                                      const std::string& models) {
    return production::storeAutoProductionLimits(d_, factoryIds, marque, region, models);
}

std::string GameMegaContractsData::factoryCreator(int cityId) {
    if (!d_.isOpen()) return "";
    std::int64_t monthCost = 0, labour = 0, material = 0, lineCost = 0, staff = 0, furloughed = 0, building = 0;
    // Only builder is used from this query; the other locals receive figures that the call insists
    // on returning.
    int inUse = 0, capacity = 0, wear = 0, builder = -1, overall = 0;
    d_.getFactoryDetails(monthCost, labour, material, lineCost, staff, furloughed, inUse, capacity, wear, building,
                         std::to_string(cityId), builder, overall);
    // builder starts at -1, so a query that leaves it untouched gives an empty name. Company 0,
    // the player, passes the test and is named like any other.
    return builder < 0 ? "" : d_.getCompanyNameByID(builder);
}

// Closed data reports a tutorial as not finished.
bool GameMegaContractsData::finishedTutorial(const std::string& key) { return d_.isOpen() && d_.getFinishedTutorial(key); }

void GameMegaContractsData::setFinishedTutorial(const std::string& key) {
    if (d_.isOpen()) d_.setFinishedTutorial(key);
}

}  // namespace office
