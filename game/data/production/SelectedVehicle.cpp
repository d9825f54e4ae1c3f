/*
 * Gathers the figures shown for a vehicle, either in one factory or across a district, and turns
 * some of them into a warning code and a signed text. The single-factory path starts from
 * factoryState and adds demand and quality, while the district path fills in only demand and
 * quality. Both use the contract kind to decide whose demand to ask for. Nothing is kept between
 * calls; the data comes from GameData.
 */
#include "data/production/SelectedVehicle.h"

#include <cstdio>
#include <string>

#include "data/core/GameData.h"

namespace production {

// The first flag set wins, in the order engine, chassis, gearbox; 0 means a whole vehicle.
int contractKind(const FactoryModCarItem& car) {
    return car.engineContract ? 1 : car.chassisContract ? 2 : car.gearboxContract ? 3 : 0;
}

// Must follow the numbering of contractKind, since kind and id are passed on as a pair.
int contractDesign(const FactoryModCarItem& car) {
    switch (contractKind(car)) {
    case 1: return car.engineId;
    case 2: return car.chassisId;
    case 3: return car.gearboxId;
    default: return car.carId;
    }
}

FactoryCarFigures factoryState(GameData& d, int carId, int cityId, int factoryId) {
    FactoryCarFigures f;
    // Zeroed because the call below may leave them unwritten; they only satisfy its signature and
    // are then dropped.
    int lines = 0, freeLines = 0, capacity = 0;
    float speed = 0;
    std::int64_t staff = 0, building = 0;
    d.getFactoryProductionLineUse(carId, 0, cityId, lines, freeLines, capacity, speed, staff, f.maxMonthBuild, building,
                                  f.chassisStock, f.engineStock, f.gearboxStock);
    f.overall = d.getFactoryOverallValue(factoryId, false);
    f.maxOverall = d.getFactoryOverallValue(factoryId, true);
    f.government = d.getCityGovernment(cityId);
    f.warContract = d.companyHasWarContractInCity(carId, d.getCityCountryFromID(cityId));
    f.morale = d.getFactoryOrLineMoral(factoryId);
    return f;
}

FactoryCarFigures factoryCarFigures(GameData& d, const FactoryModCarItem& car, int cityId, int factoryId) {
    FactoryCarFigures f = factoryState(d, car.carId, cityId, factoryId);
    f.contractDemand = d.unfilledContractDemand(contractKind(car), contractDesign(car), 0);
    f.localDemand = d.getShippingRangeEstimationForFactories(false, std::to_string(cityId), car.carId, {});
    f.unfilledDemand = d.getShippingRangeEstimationLostSalesForFactories(false, std::to_string(cityId), car.carId, {});
    // A contract line makes a part, not the vehicle, so its quality change stays at the default.
    if (contractKind(car) == 0) f.qualityChange = d.getManufacturingQualityIncrease(car.carId, f.quality);
    return f;
}

FactoryCarFigures districtCarFigures(GameData& d, const FactoryModCarItem& car, const District& factories) {
    FactoryCarFigures f;
    f.contractDemand = d.unfilledContractDemand(contractKind(car), contractDesign(car), 0);
    f.localDemand = d.getShippingRangeEstimationForFactories(true, std::string(), car.carId, factories);
    f.unfilledDemand = d.getShippingRangeEstimationLostSalesForFactories(true, std::string(), car.carId, factories);
    if (contractKind(car) == 0) f.qualityChange = d.getManufacturingQualityIncrease(car.carId, f.quality);
    return f;
}

// The checks run in order and the first match decides the code; the amount is the same whichever
// applies.
FactoryWarning factoryWarning(double maxMonthBuild, int overall, int maxOverall, int government, bool warContract,
                              int morale) {
    // A maximum of 0 or less gives ratio 0, avoiding the division and landing in the low range.
    const double ratio = maxOverall > 0 ? static_cast<double>(overall) / maxOverall : 0;
    // Above 0.75 the factory counts in full, and below 0.25 it still counts for a quarter. With 40
    // of 80, government 0 and a maximum build of 1000, the amount is 1000 * 0.5 * 0.5 = 250.
    const double a = ratio > 0.75 ? 1 : ratio < 0.25 ? 0.25 : ratio;
    const double b = government == 0 ? 0.5 : government > 0 ? 1 : 0;
    const auto amount = static_cast<std::int64_t>(maxMonthBuild * a * b);
    if (ratio < 0.75 && government > 0) return {14953, amount};
    // A war contract lifts this warning, and the morale check below can then still apply.
    if (ratio > 0.75 && government < 1 && !warContract) return {14952, amount};
    if (ratio < 0.75 && government < 1) return {14951, amount};
    if (morale < 75) return {10995, amount};
    return {0, amount};
}

// Always shows a sign and two decimals: 0.5 gives "+0.50" and -0.004 gives "-0.00".
std::string qualityChangeText(float change) {
    char text[32];
    // A fall keeps its minus sign however small it is; a zero of either sign is no fall, and
    // adding 0 turns -0 into 0 so that it never reads "+-0.00".
    if (change < 0) std::snprintf(text, sizeof text, "%.2f", static_cast<double>(change));
    else std::snprintf(text, sizeof text, "+%.2f", static_cast<double>(change + 0.0f));
    return text;
}

}  // namespace production
