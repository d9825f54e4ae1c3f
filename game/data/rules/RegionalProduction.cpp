// Automatic production by region: with the player's production restricted to regions,
// each of the six regions of the map is one production district for a vehicle. Its lines
// there are added to or removed until what the region's factories build a month equals the
// vehicle's demand in the region, capped by the parts it buys in from other companies.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/production/FactoryRows.h"
#include "data/rivals/LineSizing.h"

namespace {

constexpr int kRegions = 6;
// A region whose balance has not met its target in this many changes gives up for the month.
constexpr int kMaxBalanceSteps = 64;
constexpr std::int64_t kNoPartLimit = 1000000000;

// "(a, b, c)" of whole numbers, "(-1)" for none: lists are only ever built from ids read
// as integers, so no text from a file or the save reaches the statement.
std::string idList(const std::vector<int>& ids) {
    std::string out = "(-1";
    for (int id : ids) out += ", " + std::to_string(id);
    return out + ")";
}
std::string idList(const std::set<int>& ids) { return idList(std::vector<int>(ids.begin(), ids.end())); }

// The region's distribution list as the player's rows store it: "-1" then ",<id>" per city.
std::string districtCityList(const std::vector<int>& ids) {
    std::string out = "-1";
    for (int id : ids) out += "," + std::to_string(id);
    return out;
}

using Factory = production::FactoryRow;

Factory firstFactory(GameData& gd, const std::string& where, db::Values values) {
    return production::firstFactoryRow(gd, "WHERE " + where, std::move(values));
}

// True when a stored model list ("0,12,15") names the car.
bool listsCar(const std::string& models, int car) {
    const std::string id = std::to_string(car);
    std::string item;
    for (std::size_t at = 0; at <= models.size(); ++at) {
        if (at == models.size() || models[at] == ',') {
            if (item == id) return true;
            item.clear();
        } else if (models[at] != ' ') {
            item += models[at];
        }
    }
    return false;
}

struct Car {
    int id = 0, company = -1, chassis = 0, engine = 0, gearbox = 0, manuReq = 0, marque = -1;
    double manuReqValue = 0;  // the stored requirement, fraction kept, for the quality ratio
    std::int64_t unitCost = 0;
    std::string trim;
};

class RegionBalance {
public:
    RegionBalance(GameData& gd, const Car& car, const GameData::RegionProductionInputs& in)
        : gd_(gd), car_(car), in_(in) {
        // "City_ID NOT IN (...)": every city passes when none is barred.
        notBarred_ = in.barredCities.empty() ? "1" : "City_ID NOT IN " + idList(in.barredCities);
    }

    // Monthly build of the car in the region's cities; lines in cities of government 0
    // count half their full build.
    std::int64_t build(const std::vector<int>& cities) {
        if (in_.government0.empty())
            return gd_.readInt64("SELECT CAST(TOTAL(CurrentMonth_Build) AS INTEGER) FROM CarManufactor WHERE Car_ID = ? "
                                 "AND City_ID IN " + idList(cities), {car_.id}, 0);
        std::vector<int> half, whole;
        for (int c : cities) (in_.government0.count(c) ? half : whole).push_back(c);
        return gd_.readInt64("SELECT CAST(TOTAL(MaxMonth_Build * 0.5) AS INTEGER) FROM CarManufactor WHERE Car_ID = ? "
                             "AND City_ID IN " + idList(half), {car_.id}, 0) +
               gd_.readInt64("SELECT CAST(TOTAL(CurrentMonth_Build) AS INTEGER) FROM CarManufactor WHERE Car_ID = ? "
                             "AND City_ID IN " + idList(whole), {car_.id}, 0);
    }

    Factory chooseFactory(const std::vector<int>& cities) {
        const std::string region = " AND City_ID IN " + idList(cities);
        const std::string own = "Company_ID = ?" + region + " AND " + notBarred_ + " AND Finish_Turns <= 0 AND "
                                "MunitionsProduction = 0";
        const std::string candidate = own + " AND CarsInProduction < MaxCarsInProduction";
        const std::string unrestricted = " AND APMarqueLimit = 0 AND APModelLimit = '0'";
        const std::string slowLine = " AND Factory_ID IN (SELECT Factory_ID FROM CarManufactor WHERE Car_ID = ? AND "
                                     "Speed < 1.0" + region + ")";
        const int company = car_.company, id = car_.id;

        if (!in_.homeCities.empty() && hasFleetContract()) return chooseFleetFactory(region);

        Factory f = firstFactory(gd_, candidate + " AND APMarqueLimit = 1 AND Creator_ID = ? ORDER BY RANDOM() LIMIT 1",
                                 {company, car_.marque});
        if (f.id >= 0) return f;
        std::vector<std::pair<int, std::string>> listed;
        for (db::Query q = gd_.query("SELECT Factory_ID, APModelLimit FROM FactoryInfo WHERE " + candidate +
                                         " AND APModelLimit != '0' ORDER BY RANDOM()",
                                     {company});
             q.next();)
            listed.emplace_back(q.integer(0), q.text(1));
        for (const auto& [factory, models] : listed)
            if (listsCar(models, id)) return firstFactory(gd_, "Factory_ID = ?", {factory});
        f = firstFactory(gd_, own + unrestricted + slowLine + " ORDER BY RANDOM() LIMIT 1", {company, id});
        if (f.id >= 0) return f;
        f = firstFactory(gd_, candidate + unrestricted + " AND APMorale > 70 ORDER BY RANDOM() LIMIT 1", {company});
        if (f.id >= 0) return f;
        // Still the company's own factories: a line of another company could be neither sized
        // nor removed, and the balance would never move.
        f = firstFactory(gd_, "Company_ID = ?" + slowLine + " ORDER BY RANDOM() LIMIT 1", {company, id});
        if (f.id >= 0) return f;
        return firstFactory(gd_, candidate + unrestricted + " ORDER BY APMorale DESC LIMIT 1", {company});
    }

    // The car's line at a factory as stored, to tell whether a change moved it.
    std::string lineRow(int factory) {
        std::string row;
        for (db::Query q = gd_.query("SELECT Index_ID, Lines, CurrentMonth_Build, MaxMonth_Build, Speed FROM "
                                     "CarManufactor WHERE Car_ID = ? AND Factory_ID = ? ORDER BY Index_ID",
                                     {car_.id, factory});
             q.next();)
            for (int c = 0; c < 5; ++c) row += q.text(c) + "|";
        return row;
    }

    // Adds or enlarges the car's line at the factory by the shortfall; false when its row
    // stays as it was (a write that failed).
    bool add(const Factory& f, std::int64_t shortfall) {
        const std::string before = lineRow(f.id);
        const double morale = car_.company == 0 ? f.morale / 100.0 : 1.0;
        int present = 0;
        std::int64_t presentBuild = 0;
        for (db::Query q = gd_.query("SELECT Lines, CurrentMonth_Build FROM CarManufactor WHERE Car_ID = ? AND "
                                     "Factory_ID = ?",
                                     {car_.id, f.id});
             q.next();) {
            present = q.integer(0);
            presentBuild = q.int64(1);
        }
        const int available = f.capacity - f.used + present;
        const std::int64_t needed = presentBuild + shortfall;
        // The factory's quality against the vehicle's requirement as both are stored: neither
        // is cut to a whole number here.
        const double qualityValue =
            gd_.readReal("SELECT QualityVAL FROM FactoryInfo WHERE Factory_ID = ?", {f.id}, 0.0);
        float quality = car_.manuReqValue != 0 ? static_cast<float>(qualityValue / car_.manuReqValue) : 0.0f;
        if (static_cast<double>(quality) < 0.33) quality = 0.33f;
        else if (static_cast<double>(quality) > 1.67) quality = 1.67f;
        double c = in_.boughtChassis.count(car_.chassis) ? 1.1 : 1.0;
        if (in_.boughtEngines.count(car_.engine)) c += 0.1;
        if (in_.boughtGearboxes.count(car_.gearbox)) c += 0.1;
        const float rate = linesizing::lineRate(f.toolYear, f.speed, f.efficiency, quality, static_cast<float>(c),
                                                gd_.fewMoreTurns);
        const int lines = available > 0 ? linesizing::chooseLines(rate, available, needed, morale) : 0;
        const int output = linesizing::lineCapacity(rate, lines, morale);
        const int staff =
            linesizing::lineEmployees(output, lines, f.toolYear, gd_.difficultyDivisor, static_cast<float>(c),
                                      gd_.fewMoreTurns);
        std::int64_t wage =
            gd_.readInt64("SELECT MAX(ReqWage) FROM Strike WHERE Strike = 0 AND Type = 8 AND TypeID = ?", {f.id}, -1);
        if (wage >= 0)
            wage += 1;
        else
            wage = static_cast<std::int64_t>(gd_.readReal("SELECT City_WAGE FROM CitiesInfo WHERE City_ID = ?", {f.city},
                                                          0) *
                                             gd_.getEconomicRateByType(2)) +
                   1;
        double speed = 1.0;
        std::int64_t built = output;
        if (output > needed) {
            built = needed;
            speed = linesizing::lineSpeed(rate, lines, needed, morale);
        }
        gd_.setFactoryCarProduction(car_.company, f.city, f.id, car_.id, car_.chassis, car_.engine, car_.gearbox,
                                    car_.manuReq, staff, staff, static_cast<int>(built), static_cast<int>(built),
                                    car_.unitCost, static_cast<int>(wage), 100, lines, static_cast<float>(speed), true);
        return lineRow(f.id) != before;
    }

    // Removes the car's biggest line of its own company in the region; false when there is
    // none or it could not be removed. Another company's line (a rebadged copy) cannot be
    // removed for this company, and choosing it would leave the build where it was.
    bool removeLargest(const std::vector<int>& cities) {
        std::int64_t index = -1;
        int factory = -1;
        for (db::Query q = gd_.query("SELECT Index_ID, Factory_ID FROM CarManufactor WHERE Car_ID = ? AND Company_ID = ? "
                                         "AND City_ID IN " + idList(cities) + " ORDER BY Lines DESC LIMIT 1",
                                     {car_.id, car_.company});
             q.next();) {
            index = q.int64(0);
            factory = q.integer(1);
        }
        if (index < 0) return false;
        gd_.removeCarFactoryManufactor(car_.company, factory, index);
        return !gd_.hasRow("SELECT 1 FROM CarManufactor WHERE Index_ID = ?", {index});
    }

private:
    bool hasFleetContract() {
        return gd_.readInt64("SELECT COUNT(*) FROM ContractsGranted WHERE UnitID = ? AND RequestType <= 1 AND "
                             "FleetType = 1 AND Active > 0",
                             {car_.id}, 0) > 0;
    }

    // A fleet vehicle of a company at war at home: factories at home or at peace first when
    // every contract is for the home country, those of friendly or peaceful cities otherwise.
    Factory chooseFleetFactory(const std::string& region) {
        bool home = false, foreign = false;
        for (db::Query q = gd_.query("SELECT r.CountryLimitName FROM ContractRequests r WHERE r.IndexID IN (SELECT "
                                     "ProjectID FROM ContractsGranted WHERE UnitID = ? AND RequestType <= 1 AND "
                                     "FleetType = 1 AND Active > 0)",
                                     {car_.id});
             q.next();)
            (q.text(0) == in_.homeCountry ? home : foreign) = true;
        const std::string base = "Company_ID = ?" + region + " AND CarsInProduction < MaxCarsInProduction AND "
                                 "MunitionsProduction = 0 AND ";
        const std::string order = ") ORDER BY APMarqueLimit DESC LIMIT 1";
        auto q1 = [&] {
            return firstFactory(gd_, base + "(City_ID IN " + idList(in_.homeCities) + " OR " + notBarred_ + order,
                                {car_.company});
        };
        auto q2 = [&] {
            return firstFactory(gd_, base + "(City_ID IN " + idList(in_.government1) + " OR " + notBarred_ + order,
                                {car_.company});
        };
        if (home && !foreign) {
            Factory f = q1();
            return f.id >= 0 ? f : q2();
        }
        Factory f = q2();
        if (f.id >= 0 || !home) return f;
        return q1();
    }

    GameData& gd_;
    const Car& car_;
    const GameData::RegionProductionInputs& in_;
    std::string notBarred_;
};

}  // namespace

void GameData::autoProductionForDistrict(int carId, const RegionProductionInputs& in) {
    // 1. The regions' cities.
    std::vector<int> regionCities[kRegions];
    std::map<int, int> regionOf;
    for (db::Query q = query("SELECT City_ID, REGION FROM CitiesInfo ORDER BY City_ID"); q.next();) {
        const int region = q.integer(1);
        if (region < 1 || region > kRegions) continue;
        regionCities[region - 1].push_back(q.integer(0));
        regionOf[q.integer(0)] = region;
    }
    // 2. The car, its parts and its demand per region from this month's market.
    Car car;
    car.id = carId;
    std::int64_t demand[kRegions] = {0, 0, 0, 0, 0, 0};
    bool distributed = false;
    for (db::Query q = query("SELECT d.Index_ID, d.City_ID, d.Company_ID, c.Chassis_ID, c.Engine_ID, c.Gearbox_ID, "
                             "c.manureq, c.unitcost, c.Trim FROM CarDistro d JOIN CarInfo c ON c.Car_ID = d.Car_ID "
                             "WHERE d.Car_ID = ?",
                             {carId});
         q.next();) {
        distributed = true;
        const int index = q.integer(0);
        std::int64_t units = 0;
        for (const auto* sales : {&playerOfferSales, &rivalOfferSales}) {
            auto it = sales->find(index);
            if (it != sales->end()) units = it->second.units;
        }
        auto region = regionOf.find(q.integer(1));
        if (region != regionOf.end()) demand[region->second - 1] += units;
        car.company = q.integer(2);
        car.chassis = q.integer(3);
        car.engine = q.integer(4);
        car.gearbox = q.integer(5);
        car.manuReq = q.integer(6);
        car.manuReqValue = q.real(6);
        car.unitCost = q.int64(7);
        car.trim = q.text(8);
    }
    if (!distributed) {
        for (db::Query q = query("SELECT Company_ID, Chassis_ID, Engine_ID, Gearbox_ID, manureq, unitcost, Trim FROM "
                                 "CarInfo WHERE Car_ID = ?",
                                 {carId});
             q.next();) {
            car.company = q.integer(0);
            car.chassis = q.integer(1);
            car.engine = q.integer(2);
            car.gearbox = q.integer(3);
            car.manuReq = q.integer(4);
            car.manuReqValue = q.real(4);
            car.unitCost = q.int64(5);
            car.trim = q.text(6);
        }
    }
    // 3. The marque the car is sold under.
    car.marque = static_cast<int>(readInt64("SELECT ID FROM CompanyList WHERE COMPANY_NAME = ?", {car.trim}, -1));

    // The parts bought in from other companies cap what may be built.
    std::int64_t partLimit = kNoPartLimit;
    static const char* const kParts[3][2] = {
        {"ChassisInfo", "Chassis_ID"}, {"EngineInfo", "Engine_ID"}, {"GearboxInfo", "Gearbox_ID"}};
    const int partIds[3] = {car.chassis, car.engine, car.gearbox};
    for (int i = 0; i < 3; ++i)
        for (db::Query q = query(std::string("SELECT RebadgeBuyInventory FROM ") + kParts[i][0] + " WHERE " +
                                     kParts[i][1] + " = ? AND RebadgeBuyFromCompID != -1",
                                 {partIds[i]});
             q.next();)
            partLimit = std::min(partLimit, q.int64(0));

    const MapInfo* map = services_ ? services_->selectedMap() : nullptr;
    RegionBalance balance(*this, car, in);
    for (int r = 0; r < kRegions; ++r) {
        const std::vector<int>& cities = regionCities[r];
        const std::string name = regionNameOf(map, r + 1);
        // 4. The player's distribution in the region follows the region from now on.
        if (regionDistrictRefresh[r]) {
            run("UPDATE CarDistro SET DistrictCityList = ?, DistrictName = ?, LockDistance = 0, DistrictLock = 1, "
                "MaxDistance = 20000.5 WHERE Company_ID = 0 AND City_ID IN " + idList(cities) +
                    " AND (DistrictName IS NULL OR DistrictName != ?)",
                {districtCityList(cities), name, name});
            regionDistrictRefresh[r] = false;
        }
        if (partLimit <= 0) {
            run("DELETE FROM CarManufactor WHERE Car_ID = ? AND City_ID IN " + idList(cities), {carId});
            continue;
        }
        const std::int64_t target = std::min(demand[r], partLimit);
        std::int64_t built = balance.build(cities);
        // Each addition either meets its line's needed build or uses all the lines the factory has
        // for it, and each removal deletes a line; a change that leaves the lines as they were (a
        // write that failed) ends the region, and the cap ends any other cycle. The build alone
        // cannot tell: a grown line in a city of government 0 may count what it counted before (78
        // and 79 both count 39), a slow line set to full speed may build what it built, and a line
        // that built nothing goes without moving it.
        for (int step = 0; step < kMaxBalanceSteps && built != target; ++step) {
            if (target > built) {
                const Factory f = balance.chooseFactory(cities);
                if (f.id < 0 || !balance.add(f, target - built)) break;
            } else if (!balance.removeLargest(cities)) {
                break;
            }
            built = balance.build(cities);
        }
    }
}
