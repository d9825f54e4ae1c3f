// The carriage of finished cars between cities: the booked cost of a shipment and the
// estimate of one car's carriage to a city from the cheapest or the dearest source.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/FastPow.h"
#include "data/core/GameData.h"
#include "data/world/CityLists.h"
#include "data/world/GreatCircle.h"

namespace {

struct CityPoint {
    float lon = 0, lat = 0, gas = 0, inf = 0;
};

CityPoint readCity(GameData& gd, int city) {
    CityPoint p;
    for (db::Query q = gd.query("SELECT Cords_LONG, Cords_LAT, City_GAS, City_INF FROM CitiesInfo WHERE City_ID = ?",
                                {city});
         q.next();) {
        p.lon = static_cast<float>(q.real(0));
        p.lat = static_cast<float>(q.real(1));
        p.gas = static_cast<float>(q.real(2));
        p.inf = static_cast<float>(q.real(3));
    }
    return p;
}

}  // namespace

std::int64_t GameData::transportCost(double gasPrice, int distance, std::int64_t units, double gasTo, double infTo,
                                     double gasFrom, double infFrom) const {
    // Better roads at either end make carriage cheaper; fuel makes it dearer, distance a
    // little more than linearly, and the years cheaper.
    const float w = fasterPow(static_cast<float>(distance), 1.03f);
    const double b = static_cast<float>(infTo) / 85.0 + 7 + static_cast<float>(infFrom) / 85.0;
    const float gas = static_cast<float>(gasTo) + static_cast<float>(gasFrom);
    double perCar = w / (static_cast<double>(yearFactor1_004) * b) * (0.7 / b + 1) * gasPrice * (gas * 0.5);
    // A save's infrastructure of about -297 at both ends makes b 0: an infinite cost books nothing.
    if (!std::isfinite(perCar)) perCar = 0;
    const std::int64_t total = static_cast<std::int64_t>(perCar) * units;
    return total < 0 ? 0 : total;
}

void GameData::transportCars(int company, std::int64_t offerIndex, int distance, std::int64_t units, int toCity,
                             int fromCity) {
    const double gasPrice = getGasPrice();
    guarded("\nException Transporting Cars \n", [&] {
        const CityPoint to = readCity(*this, toCity), from = readCity(*this, fromCity);
        const std::int64_t total = transportCost(gasPrice, distance, units, to.gas, to.inf, from.gas, from.inf);
        db::Savepoint unit(*statement_, "transportCars");
        run("UPDATE CarDistro SET Transport_Cost = Transport_Cost + ? WHERE Index_ID = ?", {total, offerIndex});
        run("UPDATE CompanyList SET COST_TURN_TRANSPORT = COST_TURN_TRANSPORT + ? WHERE ID = ?", {total, company});
        unit.Release();
    });
}

std::int64_t GameData::estimatedTransportForVehicle(int carId, int cityId, bool worstCase, const std::string& source) {
    std::int64_t best = worstCase ? 0 : 1500000;
    const double gasPrice = getGasPrice();
    std::optional<int> only;
    if (!source.empty()) {
        auto ids = parseCityList(source);
        if (!ids || ids->size() != 1) return -1;
        only = ids->front();
    }
    bool ok = guarded("\nException estimatedTransportForVehicle \n", [&] {
        // A branch that takes its cars only from its district restricts the sources to it.
        std::optional<std::vector<int>> district;
        for (db::Query q = query("SELECT DistrictLock, DistrictCityList FROM CarDistro WHERE Car_ID = ? AND City_ID = ?",
                                 {carId, cityId});
             q.next();) {
            if (q.int64(0) == 0) continue;
            // A stored list that is not city ids admits no city rather than any.
            district = parseCityList(q.text(1)).value_or(std::vector<int>());
        }
        auto admitted = [&](int city) {
            if (only && city != *only) return false;
            if (district && std::find(district->begin(), district->end(), city) == district->end()) return false;
            return true;
        };
        std::vector<int> sources;
        for (db::Query q = query("SELECT City_ID FROM CarManufactor WHERE Car_ID = ?", {carId}); q.next();)
            if (admitted(static_cast<int>(q.int64(0)))) sources.push_back(static_cast<int>(q.int64(0)));
        if (sources.empty())
            for (db::Query q = query("SELECT CityID FROM ReserveStorage WHERE CarID = ? AND Amount > 0",
                                     {carId});
                 q.next();)
                if (admitted(static_cast<int>(q.int64(0)))) sources.push_back(static_cast<int>(q.int64(0)));
        if (sources.empty()) {
            best = -1;
            return;
        }
        const CityPoint to = readCity(*this, cityId);
        for (int city : sources) {
            const CityPoint from = readCity(*this, city);
            const int distance = static_cast<int>(greatCircleDistance(to.lat, to.lon, from.lat, from.lon));
            const std::int64_t c = transportCost(gasPrice, distance, 1, to.gas, to.inf, from.gas, from.inf);
            best = worstCase ? std::max(best, c) : std::min(best, c);
        }
    });
    if (!ok || best == -1) return best;
    return best < 0 ? 0 : best;
}
