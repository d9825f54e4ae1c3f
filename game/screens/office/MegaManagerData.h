#pragma once
// The data operations the Mega Manager runs, as one interface: the window calls nothing
// else of the game data, so a test can give it a small world and record what it writes.
// GameMegaManagerData carries them out on the game data.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/market/BranchCarStruct.h"
#include "data/market/FactoryListRecords.h"
#include "data/market/SellPriceRules.h"
#include "data/production/SelectedVehicle.h"

class GameData;

namespace office {

struct MegaCity {
    int id = 0;
    std::string name, country;
};

struct FactoryFigures {
    int quality = 0, speed = 0, efficiency = 0, toolYear = 1900;
};

struct CityFigures {
    std::string flag, picture, name, country, population, popGrowth, capita, ecoGrowth, infrastructure,
        manufacturing, manuGrowth, resources, fuel, skill, wage, government, tax;
};

// A vehicle's lines in the player's factory of a city: its own and the factory's free ones,
// their speed, the stored monthly build, and the stock of each part bought from another
// company (-1 when that part is not bought in).
struct LineUse {
    int own = 0, free = 0;
    float speed = 0;
    int target = 0;
    int chassisStock = -1, engineStock = -1, gearboxStock = -1;
};

// What the factory page shows of a picked entry beyond its list row, for the player's factory
// in a city: the most it may build a month, the stock of each part bought from another
// company (-1 when that part is not bought in), the unmet contract demand, the month's demand
// within the factory's shipping reach and its unmet part, the build quality and its monthly
// change, and the warning line's figures (the factory's condition and its maximum, the city's
// government, a war fleet contract for the vehicle in the city's country, the lowest morale).
// The picked entry's figures in a factory are the production area's, shared with the world map.
using production::FactoryCarFigures;

// What the branch page shows of a picked vehicle in a city: the market's figures, which the
// world map's vehicle selectors show as well.
using market::BranchCarFigures;

// A district's averages over its cities, with the player's branches and finished
// factories there in district order.
struct DistrictFigures {
    std::string flag;
    double population = 0, popGrowth = 0, capita = 0, ecoGrowth = 0, resources = 0, fuel = 0, infrastructure = 0,
           skill = 0, wage = 0, manufacturing = 0, manuGrowth = 0;
    std::vector<std::pair<std::int64_t, int>> branches;  // (Branch_ID, City_ID)
    std::vector<std::pair<int, int>> factories;           // (Factory_ID, City_ID)
};

// The car lists' filters: a vehicle type, a base model and a marque; empty is no filter.
struct CarFilter {
    std::string type, base, marque;
};

class MegaManagerData {
public:
    virtual ~MegaManagerData() = default;
    // The player's factory and branch cities, by country and city name.
    virtual std::vector<MegaCity> factoryCities() = 0;
    virtual std::vector<MegaCity> branchCities() = 0;
    // A distance in km as text in the player's distance unit.
    virtual std::string distanceText(std::int64_t km) = 0;
    // The factory city last picked (-1 when none) and storing it.
    virtual int lastFactoryCity() = 0;
    virtual void setLastFactoryCity(int cityId) = 0;
    // The player's factory in a city: its id (0 when none) and, while being built, minus its months left.
    virtual int factoryId(int cityId) = 0;
    virtual std::int64_t factoryState(int cityId) = 0;
    virtual std::int64_t branchId(int cityId) = 0;
    // A city abroad whose government is hostile (below 0), and a factory turned over to munitions.
    virtual bool foreignAtWar(int cityId) = 0;
    virtual bool makesMunitions(int factoryId) = 0;
    // What a factory may build (production) or a city's branch may offer, through the filters.
    virtual std::vector<FactoryModCarItem> cars(int factoryId, bool production, int cityId,
                                                const CarFilter& filter) = 0;
    // The filters' choices: the vehicle types, base models and marques of the player's
    // finished active designs, each sorted.
    virtual std::array<std::vector<std::string>, 3> filterChoices() = 0;
    virtual LineUse lineUse(int carId, int cityId) = 0;
    // The picked entry's figures in the player's factory of a city (a component for a supply
    // contract is asked by its own design id).
    virtual FactoryCarFigures factoryCarFigures(const FactoryModCarItem& car, int cityId, int factoryId) = 0;
    // The picked vehicle's figures in a branch city, the stock counted within maxDistance km.
    virtual BranchCarFigures branchCarFigures(int cityId, int carId, int maxDistance) = 0;
    virtual FactoryFigures factoryFigures(int factoryId) = 0;
    // Whether a component (1 chassis, 2 engine, 3 gearbox) is bought in from another company.
    virtual bool boughtIn(int kind, int id) = 0;
    // Writes the vehicle's production row; false when the factory does not hold what was asked.
    virtual bool setProduction(int cityId, int factoryId, const FactoryModCarItem& car, int staff, int amount,
                               int lines, float speed) = 0;
    virtual bool cityFigures(int cityId, CityFigures& out) = 0;
    // The player's offer of a car in a city (sell price 0 when not offered).
    virtual BranchCarStruct offer(int cityId, int carId) = 0;
    // Offers (price above 0) or updates a car at a branch; false when the branch does not hold it.
    virtual bool offerCar(int cityId, std::int64_t branchId, const BranchCarStruct& car, int distance, int lock) = 0;
    virtual bool withdrawCar(int cityId, int carId) = 0;
    virtual bool marketing(int cityId, int kind, std::int64_t& budget, std::int64_t& capita,
                           std::int64_t& population) = 0;
    virtual bool saveMarketing(int cityId, int kind, std::int64_t budget, float share) = 0;
    // Every branch city's medium set to the share of that city's own maximum, all or nothing.
    virtual bool saveMarketingEverywhere(int kind, float share) = 0;
    virtual std::array<std::int64_t, 9> marketingBudgets(int cityId) = 0;
    virtual std::int64_t population(int cityId) = 0;
    virtual bool marketingLock(int cityId) = 0;
    virtual bool lockAllMarketing() = 0;
    virtual bool setMarketingLock(int cityId, bool lock, bool all) = 0;
    virtual bool cloneDistribution(int fromCity, int toCity) = 0;
    virtual bool cloneMarketing(int fromCity, int toCity) = 0;
    virtual int year() = 0;
    virtual bool autoProduce() = 0;
    virtual bool noMarketing() = 0;
    virtual bool yearFactorsFrozen() = 0;
    virtual int staffingDivisor() = 0;
    virtual void logAction(const std::string& text) = 0;
    // The districts of the country combo (a placeholder, all cities, every country) and of
    // the player's own districts (a placeholder first), as (name, City_IDs joined by ",").
    virtual std::vector<std::pair<std::string, std::string>> countryDistricts() = 0;
    virtual std::vector<std::pair<std::string, std::string>> customDistricts() = 0;
    virtual DistrictFigures districtInfo(const std::vector<int>& cities, const std::string& name) = 0;
    // Writes a chart page of a kind (3 to 7) about the City_IDs of a list ("," between them),
    // through the district writer or the one for cities; false when nothing was written.
    virtual bool writeChart(int kind, const std::string& cities, bool districtWriter, const std::string& carType,
                            const std::string& price, const std::string& carId) = 0;
    // The current save's folder among the report folders.
    virtual std::string saveFolder() = 0;
    // The offers of a vehicle type in the cities by any company, best-selling first (one entry
    // a vehicle: sales summed, prices averaged), then the type's used vehicles sold this month
    // (Car_ID -1, YearBuilt 0); and whether a vehicle is the player's.
    virtual std::vector<BranchCarStruct> competition(const std::string& carType, const std::vector<int>& cities) = 0;
    virtual bool playersCar(int carId) = 0;
    // District mode, over the district's branches as (Branch_ID, City_ID): the player's vehicles
    // they may offer through the filters, a vehicle's offer summed or averaged over them, one
    // branch's shipping distance (0 when unset), and whether every one follows its district's
    // shipping.
    virtual std::vector<FactoryModCarItem> districtCars(const District& branches, const CarFilter& filter) = 0;
    virtual BranchCarStruct districtOffer(const District& branches, int carId) = 0;
    virtual int branchShippingDistance(std::int64_t branchId) = 0;
    virtual bool districtFollowsShipping(const District& branches) = 0;
    // The government of a city (-1 hostile, 0 unfriendly, 1 ordinary).
    virtual int government(int cityId) = 0;
    // District mode over the district's finished factories as (Factory_ID, City_ID): what
    // they may build through the filters (with their supply-contract lines when no type is
    // chosen), and a picked entry's demand within their reach, contract demand and quality.
    virtual std::vector<FactoryModCarItem> districtFactoryCars(const District& factories, const CarFilter& filter) = 0;
    virtual FactoryCarFigures districtCarFigures(const FactoryModCarItem& car, const District& factories) = 0;
};

class GameMegaManagerData : public MegaManagerData {
public:
    explicit GameMegaManagerData(GameData& data) : d_(data) {}
    std::vector<MegaCity> factoryCities() override;
    std::vector<MegaCity> branchCities() override;
    int lastFactoryCity() override;
    void setLastFactoryCity(int cityId) override;
    int factoryId(int cityId) override;
    std::int64_t factoryState(int cityId) override;
    std::int64_t branchId(int cityId) override;
    bool foreignAtWar(int cityId) override;
    bool makesMunitions(int factoryId) override;
    std::vector<FactoryModCarItem> cars(int factoryId, bool production, int cityId, const CarFilter& filter) override;
    std::array<std::vector<std::string>, 3> filterChoices() override;
    LineUse lineUse(int carId, int cityId) override;
    FactoryCarFigures factoryCarFigures(const FactoryModCarItem& car, int cityId, int factoryId) override;
    BranchCarFigures branchCarFigures(int cityId, int carId, int maxDistance) override;
    FactoryFigures factoryFigures(int factoryId) override;
    bool boughtIn(int kind, int id) override;
    bool setProduction(int cityId, int factoryId, const FactoryModCarItem& car, int staff, int amount, int lines,
                       float speed) override;
    bool cityFigures(int cityId, CityFigures& out) override;
    BranchCarStruct offer(int cityId, int carId) override;
    bool offerCar(int cityId, std::int64_t branchId, const BranchCarStruct& car, int distance, int lock) override;
    bool withdrawCar(int cityId, int carId) override;
    bool marketing(int cityId, int kind, std::int64_t& budget, std::int64_t& capita, std::int64_t& population) override;
    bool saveMarketing(int cityId, int kind, std::int64_t budget, float share) override;
    bool saveMarketingEverywhere(int kind, float share) override;
    std::array<std::int64_t, 9> marketingBudgets(int cityId) override;
    std::int64_t population(int cityId) override;
    bool marketingLock(int cityId) override;
    bool lockAllMarketing() override;
    bool setMarketingLock(int cityId, bool lock, bool all) override;
    bool cloneDistribution(int fromCity, int toCity) override;
    bool cloneMarketing(int fromCity, int toCity) override;
    int year() override;
    bool autoProduce() override;
    bool noMarketing() override;
    bool yearFactorsFrozen() override;
    int staffingDivisor() override;
    void logAction(const std::string& text) override;
    std::vector<std::pair<std::string, std::string>> countryDistricts() override;
    std::vector<std::pair<std::string, std::string>> customDistricts() override;
    DistrictFigures districtInfo(const std::vector<int>& cities, const std::string& name) override;
    bool writeChart(int kind, const std::string& cities, bool districtWriter, const std::string& carType,
                    const std::string& price, const std::string& carId) override;
    std::string saveFolder() override;
    std::vector<BranchCarStruct> competition(const std::string& carType, const std::vector<int>& cities) override;
    bool playersCar(int carId) override;
    std::vector<FactoryModCarItem> districtCars(const District& branches, const CarFilter& filter) override;
    BranchCarStruct districtOffer(const District& branches, int carId) override;
    int branchShippingDistance(std::int64_t branchId) override;
    bool districtFollowsShipping(const District& branches) override;
    int government(int cityId) override;
    std::vector<FactoryModCarItem> districtFactoryCars(const District& factories, const CarFilter& filter) override;
    FactoryCarFigures districtCarFigures(const FactoryModCarItem& car, const District& factories) override;
    std::string distanceText(std::int64_t km) override;

private:
    std::vector<MegaCity> cities(bool factories);
    GameData& d_;
};

}  // namespace office
