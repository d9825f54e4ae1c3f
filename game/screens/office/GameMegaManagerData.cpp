/*
 * Supplies the Mega Manager's factory, branch, marketing and district pages with figures from the
 * game data, and carries their changes back to it. Queries that answer through lists and
 * references are turned into values the pages can hold, with cities passed as numbers or as text,
 * as the query demands. Company 0 is the player throughout. Changes to a factory's production or a
 * branch's offers are followed by a second query, so that the result tells what the game data now
 * holds. District pages hand over pairs of a place and its city, and share the vehicle query with
 * the pages for a single city.
 */
#include <algorithm>
#include <cstdlib>
#include <list>
#include <map>

#include "data/core/GameData.h"
#include "screens/office/MegaManagerData.h"

namespace office {

// Serves both factoryCities() and branchCities(); the flag only picks the query that fills the
// ids, and the rows are built alike.
std::vector<MegaCity> GameMegaManagerData::cities(bool factories) {
    std::list<std::string> ids;
    if (factories)
        d_.fillListOfFactories(0, ids);
    else
        d_.fillListOfBranches(0, ids, false);
    std::vector<MegaCity> out;
    for (const std::string& id : ids) {
        MegaCity c;
        // std::stoi throws on text without a leading number and on a number too large for int.
        // Such an entry is skipped, so that it doesn't cost the page the rest of its list.
        try {
            c.id = std::stoi(id);
        } catch (const std::exception&) {
            continue;
        }
        c.name = d_.getCityNameFromID(c.id);
        c.country = d_.getCityCountryFromID(c.id);
        out.push_back(c);
    }
    return out;
}

std::vector<MegaCity> GameMegaManagerData::factoryCities() { return cities(true); }
std::vector<MegaCity> GameMegaManagerData::branchCities() { return cities(false); }
std::string GameMegaManagerData::distanceText(std::int64_t km) {
    // Kind 11 is distance; without the framework (tools) the figure keeps its km.
    if (d_.services()) return d_.services()->convertUnits(11, "km", static_cast<float>(km));
    return std::to_string(km) + " km";
}
int GameMegaManagerData::lastFactoryCity() { return d_.lastSelectedMegaMenuFactory(); }
void GameMegaManagerData::setLastFactoryCity(int cityId) { d_.setLastSelectedMegaMenuFactory(cityId); }
int GameMegaManagerData::factoryId(int cityId) { return d_.getPlayerFactoryIDInCity(cityId); }
std::int64_t GameMegaManagerData::factoryState(int cityId) { return d_.getFactory(std::to_string(cityId)); }
std::int64_t GameMegaManagerData::branchId(int cityId) { return d_.getBranch(0, std::to_string(cityId)); }

bool GameMegaManagerData::foreignAtWar(int cityId) {
    // A negative government figure is what counts as war here. The headquarters' country is left
    // out, so a city at home gives false even when its figure is negative.
    return d_.getCityGovernment(cityId) < 0 &&
           d_.getCityCountryFromID(cityId) != d_.getCityCountryFromID(d_.getHQIDFromCompanyID(0));
}

bool GameMegaManagerData::makesMunitions(int factoryId) {
    // A factory id of 0 or less means there is no factory, and is answered without a query.
    return factoryId > 0 && d_.getFactoryMunitionsProduction(factoryId) != 0;
}

std::vector<FactoryModCarItem> GameMegaManagerData::cars(int factoryId, bool production, int cityId,
                                                         const CarFilter& filter) {
    std::vector<FactoryModCarItem> rows;
    // The false and the empty District ask for a single place. With production set the factory id
    // stands for it and the city goes as 0; for a branch the city is passed.
    d_.retrievefactorymodcars(rows, factoryId, production, filter.type, filter.base, filter.marque, false, District{},
                              production ? 0 : cityId);
    return rows;
}

// The filters' choices: the vehicle types and base names of the player's finished designs
// in production, and the player's company name followed by its marques.
std::array<std::vector<std::string>, 3> GameMegaManagerData::filterChoices() {
    std::array<std::vector<std::string>, 3> out;
    if (!d_.isOpen()) return out;
    // The loop counter is both the query's kind and the slot in the result, so the two numberings
    // must stay the same. Slot 2 has a query of its own.
    for (int kind = 0; kind < 2; ++kind) {
        const std::list<std::string> values = d_.filterForBranchAndFactories(kind);
        out[static_cast<size_t>(kind)].assign(values.begin(), values.end());
    }
    out[2] = d_.getCompanyMarques();
    return out;
}

LineUse GameMegaManagerData::lineUse(int carId, int cityId) {
    LineUse u;
    int capacity = 0;
    std::int64_t staff = 0, target = 0, building = 0;
    // The line figures and part stocks go straight into the result, while capacity, staff and
    // building are received and dropped. The target arrives as a 64-bit number and is narrowed
    // below.
    d_.getFactoryProductionLineUse(carId, 0, cityId, u.own, u.free, capacity, u.speed, staff, target, building,
                                   u.chassisStock, u.engineStock, u.gearboxStock);
    u.target = static_cast<int>(target);
    return u;
}

FactoryCarFigures GameMegaManagerData::factoryCarFigures(const FactoryModCarItem& car, int cityId, int factoryId) {
    return production::factoryCarFigures(d_, car, cityId, factoryId);
}

BranchCarFigures GameMegaManagerData::branchCarFigures(int cityId, int carId, int maxDistance) {
    return market::branchCarFigures(d_, cityId, carId, maxDistance);
}

FactoryFigures GameMegaManagerData::factoryFigures(int factoryId) {
    // These starting values stand if the query sets nothing, which gives a tool year of 1900 and
    // not 0.
    int overall = 0, efficiency = 0, quality = 0, speed = 0, wear = 0, toolYears = 1900;
    d_.getFactoryValues(factoryId, overall, efficiency, quality, speed, wear, toolYears);
    // The order here is that of FactoryFigures and not of the query above. All four are ints, so a
    // swapped pair would compile and show the wrong figure.
    return {quality, speed, efficiency, toolYears};
}

bool GameMegaManagerData::boughtIn(int kind, int id) {
    // Kinds outside 1 to 3, such as 0 or 4, are answered with false before the game data is asked.
    return kind >= 1 && kind <= 3 && d_.isOutsourcedComponentOrVehicle(kind, id);
}

bool GameMegaManagerData::setProduction(int cityId, int factoryId, const FactoryModCarItem& car, int staff,
                                        int amount, int lines, float speed) {
    d_.setFactoryCarProduction(0, cityId, factoryId, car.carId, car.chassisId, car.engineId, car.gearboxId,
                               static_cast<int>(car.manufacturingRequirement), 0, staff, 0, amount, car.unitCost, 0,
                               100, lines, speed, false);
    // The store call's outcome is judged by reading the lines back. Asking for 3 lines with staff
    // succeeds only if 3 are now in use; asking for 3 lines with 0 staff, or for 0 lines, succeeds
    // only if none are left.
    const GameData::FactoryLineUse u = d_.getFactoryProductionLineUse(car.carId, cityId);
    // Lines or staff below 1 take the vehicle out of the factory.
    return (lines < 1 || staff < 1) ? u.lines == 0 : u.lines == lines;
}

bool GameMegaManagerData::cityFigures(int cityId, CityFigures& c) {
    // Receives the last value of the query, which isn't handed on to the page.
    std::string fuelPrice;
    return d_.getCityInformation(std::to_string(cityId), c.flag, c.picture, c.name, c.country, c.population,
                                 c.popGrowth, c.capita, c.ecoGrowth, c.infrastructure, c.manufacturing, c.manuGrowth,
                                 c.resources, c.fuel, c.skill, c.wage, c.government, c.tax, fuelPrice);
}

BranchCarStruct GameMegaManagerData::offer(int cityId, int carId) {
    return d_.getBranchCarStructData(std::to_string(cityId), carId);
}

bool GameMegaManagerData::offerCar(int cityId, std::int64_t branchId, const BranchCarStruct& car, int distance,
                                   int lock) {
    // Taking a vehicle off sale goes through this same call with a price below 1, so the outcome
    // must be read afterwards and not before.
    d_.insertNewCarToBranch(std::to_string(cityId), car, branchId, distance, lock);
    const bool listed = d_.isCarInBranch(static_cast<std::uint64_t>(branchId), static_cast<std::uint64_t>(car.carId));
    // A price of 0 or less takes the vehicle off sale: done when it is no longer offered.
    if (car.sellPrice < 1) return !listed;
    // An offer at 900 succeeds only if the branch lists the vehicle and its stored price is 900;
    // an older offer still standing at 800 gives false. The listing is tested first, so the offer
    // is read only when there is one.
    return listed && d_.getBranchCarStructData(std::to_string(cityId), car.carId).sellPrice == car.sellPrice;
}

bool GameMegaManagerData::withdrawCar(int cityId, int carId) {
    d_.removeCarFromBranch(std::to_string(cityId), carId);
    // The branch is looked up from the city because the listing is kept by branch id. The answer
    // is about the state now, so a vehicle that was never offered there also gives true.
    const std::int64_t branch = d_.getBranch(0, std::to_string(cityId));
    return !d_.isCarInBranch(static_cast<std::uint64_t>(branch), static_cast<std::uint64_t>(carId));
}

bool GameMegaManagerData::marketing(int cityId, int kind, std::int64_t& budget, std::int64_t& capita,
                                    std::int64_t& population) {
    return d_.getCityMarketingInfomation(cityId, kind, budget, capita, population);
}

bool GameMegaManagerData::saveMarketing(int cityId, int kind, std::int64_t budget, float share) {
    return d_.saveCityMarketingInfomation(cityId, kind, budget, share);
}

bool GameMegaManagerData::saveMarketingEverywhere(int kind, float share) {
    return d_.saveAllCityMarketingInfomation(kind, share);
}

std::array<std::int64_t, 9> GameMegaManagerData::marketingBudgets(int cityId) { return d_.getMarketEstimates(cityId); }
std::int64_t GameMegaManagerData::population(int cityId) { return d_.getCityPopulation(cityId); }
bool GameMegaManagerData::marketingLock(int cityId) { return d_.getmarketinglock(cityId); }
bool GameMegaManagerData::lockAllMarketing() { return d_.lockMarketing; }
bool GameMegaManagerData::setMarketingLock(int cityId, bool lock, bool all) {
    return d_.setMarketingLock(cityId, lock ? 1 : 0, all);
}
bool GameMegaManagerData::cloneDistribution(int fromCity, int toCity) { return d_.cloneDistro(fromCity, toCity); }
bool GameMegaManagerData::cloneMarketing(int fromCity, int toCity) { return d_.cloneMarketing(fromCity, toCity); }
int GameMegaManagerData::year() { return d_.getCurrentYear(true); }
bool GameMegaManagerData::autoProduce() { return d_.autoProduce; }
bool GameMegaManagerData::noMarketing() { return d_.noMarketing; }
bool GameMegaManagerData::yearFactorsFrozen() { return d_.fewMoreTurns; }
int GameMegaManagerData::staffingDivisor() { return d_.difficultyDivisor; }
void GameMegaManagerData::logAction(const std::string& text) {
    if (d_.isOpen()) d_.insertPlayerAction(0, text, "", "whiteCheck.png");
}

// The placeholder, all cities, the map's regions, then every country, each with its cities.
std::vector<std::pair<std::string, std::string>> GameMegaManagerData::countryDistricts() {
    // Closed data still yields one row, the placeholder with no cities, so the selector has
    // something to show.
    if (!d_.isOpen()) return {{d_.word(585), ""}};
    return d_.getCountryAndContinentDistricts();
}

std::vector<std::pair<std::string, std::string>> GameMegaManagerData::customDistricts() {
    // Custom districts also need the framework's services; without them only the placeholder row
    // is returned.
    if (!d_.isOpen() || !d_.services()) return {{d_.word(585), ""}};
    return d_.getCustomDistrict();
}

// A district's averages over its cities, its country's flag when the district is a
// country, and the player's branches and finished factories there.
DistrictFigures GameMegaManagerData::districtInfo(const std::vector<int>& cities, const std::string& name) {
    // Collects the district's figures as text and turns them into numbers. With closed data or no
    // cities the result stays as constructed.
    DistrictFigures d;
    if (!d_.isOpen() || cities.empty()) return d;
    std::vector<std::string> ids;
    for (int city : cities) ids.push_back(std::to_string(city));
    std::string texts[11];
    std::vector<std::pair<int, int>> branches;
    d_.getDistrictInfo(ids, d.flag, name, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7],
                       texts[8], texts[9], texts[10], branches, d.factories);
    // Slot i here must name the member that belongs to texts[i], in the order of the query's
    // arguments: texts[0] is the population and texts[10] the wage. A figure added to one list has
    // to be added at the same place in the other, and the count of 11 changed with it.
    double* const values[11] = {&d.population, &d.popGrowth,  &d.capita,    &d.ecoGrowth, &d.infrastructure, &d.manufacturing,
                                &d.manuGrowth, &d.resources, &d.fuel,      &d.skill,     &d.wage};
    // strtod gives 0 for text without a number, so a figure left empty by the query becomes 0.
    for (int i = 0; i < 11; ++i) *values[i] = std::strtod(texts[i].c_str(), nullptr);
    for (const auto& [branch, city] : branches) d.branches.emplace_back(branch, city);
    return d;
}

// The world map's chart pages, for one city or a district's cities.
bool GameMegaManagerData::writeChart(int kind, const std::string& cities, bool districtWriter, const std::string& carType,
                                     const std::string& price, const std::string& carId) {
    if (!d_.isOpen()) return false;
    // The district writer takes no vehicle id, so carId has an effect only on the chart for the
    // other writer.
    return districtWriter ? d_.generateWorldMapChartDistricts(kind, cities, carType, price)
                          : d_.generateWorldMapChart(kind, cities, carType, price, carId);
}

std::string GameMegaManagerData::saveFolder() {
    std::string folder = d_.reportFolder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // "reports/alpha//" loses its trailing slashes above and gives "alpha". With no slash left,
    // find_last_of returns npos, and adding 1 wraps it to 0, so the whole name is returned; an
    // empty folder stays empty.
    return folder.substr(folder.find_last_of('/') + 1);
}

// The market's offers of a type in one city, or over the cities of a district.
std::vector<BranchCarStruct> GameMegaManagerData::competition(const std::string& carType, const std::vector<int>& cities) {
    std::vector<BranchCarStruct> out;
    if (!d_.isOpen() || cities.empty()) return out;
    // A district of one city takes the city query, so it shows the same offers as that city chosen
    // by itself.
    if (cities.size() == 1) {
        d_.getCarByTypeInCity(out, carType, std::to_string(cities.front()));
    } else {
        std::vector<std::string> ids;
        for (int city : cities) ids.push_back(std::to_string(city));
        d_.getCarByTypeInDistrict(out, carType, ids);
    }
    return out;
}

// The id is tested first because 0 is a meaningful answer from the lookup: it is the player's
// company.
bool GameMegaManagerData::playersCar(int carId) { return carId > 0 && d_.getCompanyIDFromPartID(carId, 4) == 0; }

// Vehicles of a district's branches: active designs, or inactive ones still offered in one of them.
std::vector<FactoryModCarItem> GameMegaManagerData::districtCars(const District& branches, const CarFilter& filter) {
    std::vector<FactoryModCarItem> rows;
    if (!d_.isOpen() || branches.empty()) return rows;
    // The -1 stands where a factory id would go, and the true makes the query use the district's
    // branches in its place.
    d_.retrievefactorymodcars(rows, -1, false, filter.type, filter.base, filter.marque, true, branches, 0);
    return rows;
}

BranchCarStruct GameMegaManagerData::districtOffer(const District& branches, int carId) {
    return d_.getBranchCarStructDataForBranch(branches, carId);
}

int GameMegaManagerData::branchShippingDistance(std::int64_t branchId) { return d_.getBranchShippingDistance(branchId); }

bool GameMegaManagerData::districtFollowsShipping(const District& branches) {
    std::vector<int> ids;
    // Only the first half of each pair is used, since shipping is asked by branch and not by city.
    for (const auto& [branch, city] : branches) ids.push_back(branch);
    std::string name;
    // All the branches are asked about in one call, and a district without branches gives false.
    // The name is received but not passed on.
    return !ids.empty() && d_.getBranchInheritShippingDistrict(ids, name);
}

int GameMegaManagerData::government(int cityId) { return d_.getCityGovernment(cityId); }

std::vector<FactoryModCarItem> GameMegaManagerData::districtFactoryCars(const District& factories,
                                                                        const CarFilter& filter) {
    std::vector<FactoryModCarItem> rows;
    if (!d_.isOpen() || factories.empty()) return rows;
    // The same district query as for branches, but with the production flag set and factories in
    // the pairs.
    d_.retrievefactorymodcars(rows, -1, true, filter.type, filter.base, filter.marque, true, factories, 0);
    return rows;
}

FactoryCarFigures GameMegaManagerData::districtCarFigures(const FactoryModCarItem& car, const District& factories) {
    return production::districtCarFigures(d_, car, factories);
}

}  // namespace office
