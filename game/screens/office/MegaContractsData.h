#pragma once
// The data operations of the Mega Manager's contract pages (the overview of the player's
// contracts, the window that gives a supply contract a factory line) and of its automatic
// production panel, as one interface: a test gives them a small world and records what
// they write. GameMegaContractsData carries them out on the game data.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "data/contracts/ContractRecords.h"

class GameData;

namespace office {

// One of the player's factories as the assignment window weighs it.
struct AssignmentFactory {
    int cityId = 0;
    std::string name, country;
    int linesInUse = 0, maxLines = 0;  // maxLines -1 while the factory is being built
    int government = 0;
    bool munitions = false;
};

// A component's contract production as seen from one factory: its free lines, what one
// line there would build a month, what the component's lines build, what its contracts
// need a month and still need in all, the monthly shortfall, and the contracted
// components the factory builds already.
struct ContractFactoryFigures {
    int freeLines = 0, lineAmount = 0;
    std::int64_t assigned = 0, needed = 0, remaining = 0, shortfall = 0;
    std::vector<std::string> names;
};

// A factory that builds a contract's vehicle, with its monthly capacity for it and the
// stock of its bought-in components (-1 for a component not bought in).
struct VehicleFactory {
    int cityId = 0;
    std::string name, country;
    int maxMonth = 0;
    int chassisStock = -1, engineStock = -1, gearboxStock = -1;
};

class MegaContractsData {
public:
    virtual ~MegaContractsData() = default;
    // The player's active contracts of every kind, and its component supply contracts, by
    // customer, then project name.
    virtual std::vector<ContractListItem> contracts() = 0;
    virtual std::vector<ContractListItem> componentContracts() = 0;
    // An active component contract of the player; grantedIndexID 0 once it has ended.
    virtual ContractListItem componentContract(int id) = 0;
    // A contracted component's production text, and whether its lines build more a month
    // than its contracts need.
    virtual std::string production(int requestType, int unitId, bool& covered) = 0;
    // The player's factories by country, then city name, and the headquarters' country.
    virtual std::vector<AssignmentFactory> factories() = 0;
    virtual std::string homeCountry() = 0;
    virtual ContractFactoryFigures factoryFigures(int cityId, int unitId, int requestType) = 0;
    // A contract line for the component in the player's factory of the city (a failed store
    // is logged by the game data, as every store of these pages).
    virtual void assign(const ContractListItem& contract, int cityId) = 0;
    // The component's contract lines at the player's factories, as (city, text), by city.
    virtual std::vector<std::pair<int, std::string>> linesBuilding(int requestType, int unitId) = 0;
    virtual std::string designName(int requestType, int unitId) = 0;
    virtual std::string carName(int carId) = 0;
    virtual std::vector<VehicleFactory> vehicleFactories(int carId) = 0;
    virtual std::int64_t carStock(int carId) = 0;
    // The city a vehicle contract draws its deliveries from (-1 none), and setting it.
    virtual int pullCity(int contract) = 0;
    virtual void setPullCity(int contract, int cityId) = 0;
    virtual int factoryId(int cityId) = 0;
    // The line of a factory that builds a contracted component (kind 1 engine, 2 chassis,
    // 3 gearbox), 0 when none; removing a line.
    virtual std::int64_t contractLine(int factoryId, int unitId, int kind) = 0;
    virtual void removeLine(int factoryId, std::int64_t lineId) = 0;
    // Ends a contract at once, the penalty paid; false when nothing changed.
    virtual bool terminate(const ContractListItem& contract) = 0;
    virtual void logAction(const std::string& text) = 0;

    // Automatic production: the player's finished designs, newest model year first; the
    // limits of one factory (both values 0 when none was read) or those a list of
    // factories share (marque -1 none read, -2 they differ; no models when they differ);
    // storing the same limits on factories one by one (false when any refused); the name of
    // the company that built a city's factory.
    virtual std::vector<CarInfoStruct> playerDesigns() = 0;
    virtual std::vector<CarInfoStruct> limits(int factoryId, int& marque, int& region) = 0;
    virtual std::vector<CarInfoStruct> limits(const std::vector<int>& factoryIds, int& marque, int& region) = 0;
    virtual bool setLimits(const std::vector<int>& factoryIds, int marque, int region, const std::string& models) = 0;
    virtual std::string factoryCreator(int cityId) = 0;
    // The feature tutorials the player finished or declined for good.
    virtual bool finishedTutorial(const std::string& key) = 0;
    virtual void setFinishedTutorial(const std::string& key) = 0;
};

class GameMegaContractsData : public MegaContractsData {
public:
    explicit GameMegaContractsData(GameData& data) : d_(data) {}
    std::vector<ContractListItem> contracts() override;
    std::vector<ContractListItem> componentContracts() override;
    ContractListItem componentContract(int id) override;
    std::string production(int requestType, int unitId, bool& covered) override;
    std::vector<AssignmentFactory> factories() override;
    std::string homeCountry() override;
    ContractFactoryFigures factoryFigures(int cityId, int unitId, int requestType) override;
    void assign(const ContractListItem& contract, int cityId) override;
    std::vector<std::pair<int, std::string>> linesBuilding(int requestType, int unitId) override;
    std::string designName(int requestType, int unitId) override;
    std::string carName(int carId) override;
    std::vector<VehicleFactory> vehicleFactories(int carId) override;
    std::int64_t carStock(int carId) override;
    int pullCity(int contract) override;
    void setPullCity(int contract, int cityId) override;
    int factoryId(int cityId) override;
    std::int64_t contractLine(int factoryId, int unitId, int kind) override;
    void removeLine(int factoryId, std::int64_t lineId) override;
    bool terminate(const ContractListItem& contract) override;
    void logAction(const std::string& text) override;
    std::vector<CarInfoStruct> playerDesigns() override;
    std::vector<CarInfoStruct> limits(int factoryId, int& marque, int& region) override;
    std::vector<CarInfoStruct> limits(const std::vector<int>& factoryIds, int& marque, int& region) override;
    bool setLimits(const std::vector<int>& factoryIds, int marque, int region, const std::string& models) override;
    std::string factoryCreator(int cityId) override;
    bool finishedTutorial(const std::string& key) override;
    void setFinishedTutorial(const std::string& key) override;

private:
    GameData& d_;
};

}  // namespace office
