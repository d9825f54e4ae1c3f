// The month's automatic production: every rival's vehicles (and the player's with
// AutoProduce) get lines in their factories until each vehicle's production meets its
// demand plus its fleet deliveries; component supply contracts get their lines; staff
// settle. One run is one unit: a database error rolls the whole run back.
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/production/FactoryRows.h"
#include "data/rivals/LineSizing.h"
#include "data/rivals/LinesState.h"

namespace {

// Factories outside cities at war.
const char* const kNotAtWar = " AND City_ID NOT IN (SELECT City_ID FROM CitiesInfo WHERE City_GOVERN < 0)";

struct Vehicle {
    int id = 0, production = 0, chassis = 0, engine = 0, gearbox = 0, manuReq = 0, unitCost = 0, status = 0;
    std::string marque;
    int fleetDemand = 0, company = 0;
};

using Factory = production::FactoryRow;

Factory firstFactory(GameData& gd, const std::string& clause, db::Values values) {
    return production::firstFactoryRow(gd, clause, std::move(values));
}

// The factory searches and the marque lookup note their query, so that a run that fails
// can log the last one it made.
Factory tracedFactory(GameData& gd, std::string& trace, const std::string& clause, db::Values values) {
    trace = production::kFactoryRowSelect + clause;
    return firstFactory(gd, clause, std::move(values));
}


// The rivals' search for a factory with a free line, the clause below, answered from each
// company's factories as read once a run: the one with the most lines free, the first by id
// among equals, as the sorted search keeps the first row of a tie. Hundreds of searches a
// month each walked the company's ~200 rows. A factory the run writes is read again after
// the write; nothing else in a rival's balancing writes its factories. A company whose
// counts are not all whole numbers from 0 up is left to SQL, which compares them as it
// compares mixed values (a negative count may also be set to 0 by a removal elsewhere).
const char* const kRivalSearch = "WHERE Company_ID = ? AND CarsInProduction < MaxCarsInProduction";
const char* const kRivalOrder = " ORDER BY MaxCarsInProduction - CarsInProduction DESC LIMIT 1";

class FreeLineFactories {
public:
    // With the war clause the cities at war are read once: nothing in the run writes a
    // city's government.
    FreeLineFactories(GameData& gd, bool warClause) : gd_(gd) {
        if (!warClause) return;
        for (db::Query q = gd.query("SELECT City_ID FROM CitiesInfo WHERE City_GOVERN < 0"); q.next();) {
            if (q.type(0) != db::ColumnType::Integer) usable_ = false;
            barred_.insert(q.int64(0));
        }
    }

    // The factory's id, -1 without one; nothing where SQL is to answer.
    std::optional<std::int64_t> pick(int company) {
        if (!usable_) return std::nullopt;
        auto it = companies_.find(company);
        if (it == companies_.end()) it = load(company);
        if (it->second.sqlOnly) return std::nullopt;
        std::int64_t best = -1, most = 0;
        for (const Row& r : it->second.rows) {
            if (r.used >= r.capacity || (!barred_.empty() && barred_.count(r.city))) continue;
            if (best < 0 || r.capacity - r.used > most) {
                best = r.id;
                most = r.capacity - r.used;
            }
        }
        return best;
    }

    // After a write to the factory.
    void reread(std::int64_t factory) {
        auto at = where_.find(factory);
        int owner = 0;
        bool found = false;
        Row row{factory, 0, 0, 0};
        bool whole = false;
        for (db::Query q = gd_.query("SELECT Company_ID, CarsInProduction, MaxCarsInProduction, City_ID FROM FactoryInfo "
                                     "WHERE Factory_ID = ?",
                                     {static_cast<long long>(factory)});
             q.next();) {
            found = true;
            owner = q.integer(0);
            whole = read(q, 1, row);
        }
        if (at == where_.end()) {
            // Not held: a factory of a held company would be new to it.
            if (found && companies_.count(owner)) forget(owner);
            return;
        }
        const int held = at->second.first;
        if (!found || owner != held) {
            forget(held);
            if (found && companies_.count(owner)) forget(owner);
            return;
        }
        Company& c = companies_.at(held);
        c.rows[at->second.second] = row;
        if (!whole) c.sqlOnly = true;
    }

    void forgetAll() {
        companies_.clear();
        where_.clear();
    }

private:
    struct Row {
        std::int64_t id, used, capacity, city;
    };
    struct Company {
        bool sqlOnly = false;
        std::vector<Row> rows;
    };

    // Counts, from column `from` on: whole numbers, the count from 0 and both far from overflow.
    static bool read(db::Query& q, int from, Row& r) {
        constexpr std::int64_t kFar = std::int64_t{1} << 40;
        for (int i = 0; i < 3; ++i)
            if (q.type(from + i) != db::ColumnType::Integer) return false;
        r.used = q.int64(from);
        r.capacity = q.int64(from + 1);
        r.city = q.int64(from + 2);
        return r.used >= 0 && r.used < kFar && r.capacity > -kFar && r.capacity < kFar;
    }

    std::map<int, Company>::iterator load(int company) {
        Company c;
        for (db::Query q = gd_.query("SELECT Factory_ID, CarsInProduction, MaxCarsInProduction, City_ID FROM FactoryInfo "
                                     "WHERE Company_ID = ? ORDER BY Factory_ID",
                                     {company});
             q.next();) {
            Row r{q.int64(0), 0, 0, 0};
            if (!read(q, 1, r)) c.sqlOnly = true;
            where_[r.id] = {company, c.rows.size()};
            c.rows.push_back(r);
        }
        return companies_.emplace(company, std::move(c)).first;
    }

    void forget(int company) {
        auto it = companies_.find(company);
        if (it == companies_.end()) return;
        for (const Row& r : it->second.rows) where_.erase(r.id);
        companies_.erase(it);
    }

    GameData& gd_;
    bool usable_ = true;
    std::set<std::int64_t> barred_;
    std::map<int, Company> companies_;
    std::unordered_map<std::int64_t, std::pair<int, std::size_t>> where_;
};

// A factory of the player for a vehicle: marque factories, model lists, factories already
// building it below full speed, contented ones, then any with a free line.
Factory choosePlayerFactory(GameData& gd, int car, int marque, bool hqAtWar, const std::string& hqCountry,
                            const std::string& notAtWar, std::string& trace) {
    const std::string own = "WHERE Company_ID = 0 AND Finish_Turns <= 0" + notAtWar;
    const std::string freeLine = " AND CarsInProduction < MaxCarsInProduction";
    const std::string slow = " AND Factory_ID = (SELECT Factory_ID FROM CarManufactor WHERE Car_ID = ? AND Speed < 1.0 AND "
                             "Company_ID = 0 ORDER BY RANDOM() LIMIT 1)";
    const bool military =
        hqAtWar && gd.readInt64("SELECT COUNT(*) FROM ContractsGranted WHERE UnitID = ? AND RequestType <= 1 AND Active > 0 "
                                "AND FleetType = 1", {car}, 0) > 0;
    if (military) {
        bool home = false, foreign = false;
        for (db::Query q = gd.query("SELECT r.CountryLimitName FROM ContractsGranted g JOIN ContractRequests r ON r.IndexID = "
                                    "g.ProjectID WHERE g.UnitID = ? AND g.RequestType <= 1 AND g.Active > 0 AND "
                                    "g.FleetType = 1", {car});
             q.next();) {
            (q.text(0) == hqCountry ? home : foreign) = true;
        }
        const std::string base = "WHERE Company_ID = 0 AND Finish_Turns <= 0 AND MunitionsProduction = 0" + freeLine;
        const std::string homeOrPeace = base + " AND (City_ID IN (SELECT City_ID FROM CitiesInfo WHERE City_COUNTRY = ?) OR "
                                               "City_ID NOT IN (SELECT City_ID FROM CitiesInfo WHERE City_GOVERN < 0)) "
                                               "ORDER BY APMarqueLimit DESC LIMIT 1";
        if (home && !foreign) {
            Factory f = firstFactory(gd, homeOrPeace, {hqCountry});
            if (f.id >= 0) return f;
        }
        Factory f = firstFactory(gd, base + notAtWar + " ORDER BY APMarqueLimit DESC LIMIT 1", {});
        if (f.id >= 0 || !home) return f;
        return firstFactory(gd, homeOrPeace, {hqCountry});
    }
    Factory f = tracedFactory(gd, trace, own + freeLine + " AND MunitionsProduction = 0 AND Creator_ID = ? AND APMarqueLimit = 1 "
                                              "ORDER BY RANDOM() LIMIT 1", {marque});
    if (f.id >= 0) return f;
    std::vector<std::pair<int, std::string>> listed;
    for (db::Query q = gd.query("SELECT Factory_ID, APModelLimit FROM FactoryInfo " + own + freeLine +
                                " AND MunitionsProduction = 0 AND APModelLimit != '0' ORDER BY RANDOM()");
         q.next();)
        listed.emplace_back(q.integer(0), q.text(1));
    for (const auto& [factory, models] : listed) {
        std::string item;
        for (size_t at = 0; at <= models.size(); ++at) {
            if (at == models.size() || models[at] == ',') {
                if (item == std::to_string(car)) return firstFactory(gd, "WHERE Factory_ID = ?", {factory});
                item.clear();
            } else if (models[at] != ' ') {
                item += models[at];
            }
        }
    }
    f = firstFactory(gd, own + " AND APMarqueLimit = 0 AND APModelLimit = '0'" + slow, {car});
    if (f.id >= 0) return f;
    f = tracedFactory(gd, trace, own + freeLine + " AND APMarqueLimit = 0 AND APModelLimit = '0' AND APMorale > 70 ORDER BY "
                                          "RANDOM() LIMIT 1", {});
    if (f.id >= 0) return f;
    // Still the player's own factories only: a row of another company could be neither
    // sized nor removed.
    f = firstFactory(gd, "WHERE Company_ID = 0" + slow, {car});
    if (f.id >= 0) return f;
    return tracedFactory(gd, trace, own + freeLine + " AND APMarqueLimit = 0 AND APModelLimit = '0' ORDER BY APMorale DESC LIMIT 1",
                        {});
}

// Sizes a vehicle's production in a factory for a shortfall and writes it.
void sizeVehicleLines(GameData& gd, int company, const Factory& f, int car, int chassis, int engine, int gearbox,
                      int manuReq, int unitCost, std::int64_t shortfall, int bought) {
    const double morale = company == 0 ? f.morale / 100.0 : 1.0;
    const float d = linesizing::qualityRatio(f.quality, manuReq);
    int present = 0;
    std::int64_t target = shortfall;
    for (db::Query q = gd.query("SELECT Lines, CurrentMonth_Build FROM CarManufactor WHERE Car_ID = ? AND Factory_ID = ?",
                                {car, f.id});
         q.next();) {
        present = q.integer(0);
        target = shortfall + q.int64(1);
    }
    const int available = f.capacity - f.used + present;
    const float c = linesizing::boughtPartsFactor(bought);
    const float rate = linesizing::lineRate(f.toolYear, f.speed, f.efficiency, d, c, gd.fewMoreTurns);
    // A factory already using more lines than it has can give none: the vehicle keeps its
    // lines there but builds nothing on them.
    const int lines = available < 1 ? present : linesizing::chooseLines(rate, available, target, morale);
    const int capacity = available < 1 ? 0 : linesizing::lineCapacity(rate, lines, morale);
    const int staff = linesizing::lineEmployees(capacity, lines, f.toolYear, gd.difficultyDivisor, c, gd.fewMoreTurns);
    std::int64_t wage = gd.readInt64("SELECT MAX(ReqWage) FROM Strike WHERE Strike = 0 AND Type = 8 AND TypeID = ?", {f.id}, -1);
    if (wage >= 0)
        wage += 1;
    else
        // The era's rate enters the wage as the six decimals it is stored with elsewhere.
        wage = static_cast<std::int64_t>(gd.readReal("SELECT City_WAGE FROM CitiesInfo WHERE City_ID = ?", {f.city}, 0) *
                                         sixDecimalValue(gd.getEconomicRateByType(2))) + 1;
    double speed = 1.0;
    std::int64_t build = capacity;
    if (capacity > target) {
        build = target;
        speed = linesizing::lineSpeed(rate, lines, target, morale);
    }
    gd.setFactoryCarProduction(company, f.city, f.id, car, chassis, engine, gearbox, manuReq, staff, staff,
                               static_cast<int>(build), static_cast<int>(build), unitCost, static_cast<int>(wage), 100,
                               lines, static_cast<float>(speed), true);
}

}  // namespace

namespace {

// What a production run keeps from one of its parts to the next.
struct ProductionRun {
    std::optional<db::Savepoint> savepoint;
    float boostLimitBefore = 0;
    std::string trace;
    const char* filter = "";
    bool regionRestricted = false;
    std::set<int> boughtChassis, boughtEngines, boughtGearboxes;
    std::map<int, std::int64_t> inventory[3];
    bool hqAtWar = false;
    std::string hqCountry, notAtWar, rivalClause;
    GameData::RegionProductionInputs regionInputs;
    std::vector<int> order;
    std::map<int, Vehicle> vehicles;
    std::optional<FreeLineFactories> freeLines;
    bool playerSeen = false, playerBalanced = false;
    // The next vehicle of order to balance.
    std::size_t next = 0;
};

}  // namespace

void GameData::aiProductionManager() {
    while (!aiProductionManagerPart()) {
    }
}

bool GameData::aiProductionManagerPart() {
    const bool starting = !productionRun_;
    if (starting) {
        pendingFurloughChanges.clear();
        productionRun_ = std::make_shared<ProductionRun>();
    }
    ProductionRun& r = *static_cast<ProductionRun*>(productionRun_.get());
    // The player's boosts are stored with the run; an undone run takes them back in memory too.
    if (starting) r.boostLimitBefore = moraleBoostLimit;
    std::string& trace = r.trace;
    const char*& filter = r.filter;
    bool& regionRestricted = r.regionRestricted;
    std::set<int>&boughtChassis = r.boughtChassis, &boughtEngines = r.boughtEngines, &boughtGearboxes = r.boughtGearboxes;
    std::map<int, std::int64_t>* inventory = r.inventory;
    bool& hqAtWar = r.hqAtWar;
    std::string &hqCountry = r.hqCountry, &notAtWar = r.notAtWar, &rivalClause = r.rivalClause;
    RegionProductionInputs& regionInputs = r.regionInputs;
    std::vector<int>& order = r.order;
    std::map<int, Vehicle>& vehicles = r.vehicles;
    std::optional<FreeLineFactories>& freeLines = r.freeLines;
    bool &playerSeen = r.playerSeen, &playerBalanced = r.playerBalanced;
    // Each line looks up its own city: a list of the restricted cities would be read
    // anew from every city for each of the thousands of times this is asked.
    const std::string productionSql =
        "SELECT CAST(TOTAL(CASE WHEN c.City_GOVERN = 0 THEN m.MaxMonth_Build * 0.5 ELSE 0 END) AS INTEGER) + "
        "CAST(TOTAL(CASE WHEN c.City_GOVERN = 0 THEN 0 ELSE m.CurrentMonth_Build END) AS INTEGER) FROM CarManufactor m "
        "LEFT JOIN CitiesInfo c ON c.City_ID = m.City_ID WHERE m.Car_ID = ?";
    auto presentProduction = [&](int car) { return static_cast<int>(readInt64(productionSql, {car}, 0)); };
    auto rivalFactory = [&](int company) {
        trace = production::kFactoryRowSelect + rivalClause;
        if (const std::optional<std::int64_t> pick = freeLines->pick(company))
            return *pick < 0 ? Factory{} : production::factoryRowById(*this, *pick);
        return firstFactory(*this, rivalClause, {company});
    };

    // The run's start: the switches, the shared lists, the component contracts, the vehicles.
    auto begin = [&] {
        // A. The player's switches.
        filter = autoProduce ? " >= 0" : " > 0";
        if (autoProduce) {
            regionRestricted = readInt64("SELECT APRegionRestricted FROM CompanyList WHERE ID = 0", {}, 0) != 0;
            if (regionRestricted)
                for (bool& refresh : regionDistrictRefresh) refresh = true;
            if (productionDisruptionStage == 2) idleTool(0, 0);
        }
        const std::int64_t clearRequest =
            readInt64("SELECT CAST(GameInfo_Data AS INTEGER) FROM GameInfo WHERE GameInfo_Varible = 'ClearAutoProduction'",
                      {}, 0);
        if ((clearRequest != 0 || regionRestricted) && autoProduce) {
            idleTool(0, 0);
            writeGameInfo("ClearAutoProduction", "0");
        }

        // B. Shared lists.
        std::int64_t nextIndex = readInt64("SELECT MAX(Index_ID) FROM CarManufactor", {}, 0) + 1;
        static const char* const parts[3][2] = {
            {"ChassisInfo", "Chassis_ID"}, {"EngineInfo", "Engine_ID"}, {"GearboxInfo", "Gearbox_ID"}};
        std::set<int>* bought[3] = {&boughtChassis, &boughtEngines, &boughtGearboxes};
        // The few parts bought in are found in the narrow index of the seller column rather
        // than in every long row of the table.
        for (int i = 0; i < 3; ++i) {
            const std::string id = parts[i][1], table = parts[i][0];
            for (db::Query q = query("SELECT " + id + ", RebadgeBuyFromCompID, RebadgeBuyInventory, Status FROM " + table +
                                     " WHERE " + id + " IN (SELECT " + id + " FROM " + table +
                                     " WHERE RebadgeBuyFromCompID != -1) AND RebadgeBuyFromCompID != -1 ORDER BY " + id);
                 q.next();) {
                if (q.integer(1) > -1 && q.integer(3) == 1) bought[i]->insert(q.integer(0));
                inventory[i][q.integer(0)] = q.int64(2);
            }
        }
        const int hq = getHQIDFromCompanyID(0);
        hqAtWar = getCityGovernment(hq) < 0;
        hqCountry = hqAtWar ? getCityCountryFromID(hq) : std::string();
        // With no city at war the war clause leaves out no factory, so the searches go
        // without it and spare each of their hundreds a read of every city. Nothing in the
        // run changes a city's government.
        notAtWar =
            readInt64("SELECT EXISTS (SELECT 1 FROM CitiesInfo WHERE City_GOVERN < 0)", {}, 1) != 0 ? kNotAtWar : "";
        if (regionRestricted) {
            regionInputs.boughtChassis = boughtChassis;
            regionInputs.boughtEngines = boughtEngines;
            regionInputs.boughtGearboxes = boughtGearboxes;
            for (db::Query q = query("SELECT City_ID, City_GOVERN, City_COUNTRY FROM CitiesInfo"); q.next();) {
                const int city = q.integer(0), government = q.integer(1);
                if (government < 0) regionInputs.barredCities.insert(city);
                if (government == 0) regionInputs.government0.insert(city);
                if (government == 1) regionInputs.government1.insert(city);
                if (hqAtWar && q.text(2) == hqCountry) regionInputs.homeCities.insert(city);
            }
            if (hqAtWar) regionInputs.homeCountry = hqCountry;
        }

        // C. Component supply contracts.
        struct Need {
            int type, company, unit;
            std::int64_t units;
        };
        std::vector<Need> needs;
        for (db::Query q = query(std::string("SELECT RequestType, CompID, UnitID, CAST(TOTAL(UnitsNeededPerMonth) AS INTEGER) "
                                             "FROM ContractsGranted WHERE Active > 0 AND RequestType >= 2 AND "
                                             "RequestType <= 9 AND CompID") + filter +
                                 " GROUP BY UnitID, CompID, RequestType");
             q.next();)
            needs.push_back({q.integer(0), q.integer(1), q.integer(2), q.int64(3)});
        for (const Need& need : needs) {
            const int kind = need.type <= 5 ? 1 : (need.type == 6 || need.type == 8) ? 0 : 2;
            static const char* const contractColumn[3] = {"ChassisContract", "EngineContract", "GearboxContract"};
            static const char* const manuColumns[3][2] = {
                {"Req_Manu", "Unit_Manu_Cost"}, {"manureq", "unitcost"}, {"Manu_Req", "Manu_Cost"}};
            const std::string idColumn = parts[kind][1];
            std::int64_t remaining =
                need.units - readInt64("SELECT CAST(TOTAL(ComponentContructionAmount) AS INTEGER) FROM CarManufactor WHERE " +
                                           idColumn + " = ? AND " + contractColumn[kind] + " = 1",
                                       {need.unit}, 0);
            if (remaining < 1) continue;
            int manuReq = 0, unitCost = 0;
            for (db::Query q = query(std::string("SELECT ") + manuColumns[kind][0] + ", " + manuColumns[kind][1] + " FROM " +
                                         parts[kind][0] + " WHERE " + idColumn + " = ?",
                                     {need.unit});
                 q.next();) {
                manuReq = q.integer(0);
                unitCost = q.integer(1);
            }
            // Every line taken covers at least 50 units, so the need runs out or the factories do.
            while (remaining > 0) {
                const std::string free = "WHERE Company_ID = ? AND CarsInProduction < MaxCarsInProduction AND APMorale > 30";
                Factory f = firstFactory(*this, free + notAtWar + " ORDER BY MaxCarsInProduction - CarsInProduction DESC LIMIT 1",
                                         {need.company});
                if (f.id < 0 && hqAtWar)
                    f = firstFactory(*this, free + " AND (City_ID NOT IN (SELECT City_ID FROM CitiesInfo WHERE City_GOVERN < 0)"
                                                   " OR City_ID IN (SELECT City_ID FROM CitiesInfo WHERE City_COUNTRY = ?))"
                                                   " ORDER BY MaxCarsInProduction - CarsInProduction DESC LIMIT 1",
                                     {need.company, hqCountry});
                if (f.id < 0) break;
                const int output = linesizing::componentLineOutput(f.quality, manuReq, f.toolYear, f.speed, f.efficiency);
                const int lines = linesizing::componentLines(remaining, output, f.capacity - f.used);
                remaining -= static_cast<std::int64_t>(lines) * output;
                run("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, " + idColumn + ", Lines, " +
                        contractColumn[kind] + ", Unit_Cost, CurrentMonth_Build, ComponentContructionAmount) VALUES (?, ?, ?, "
                        "?, ?, ?, 1, ?, ?, ?)",
                    {static_cast<long long>(nextIndex), need.company, f.city, f.id, need.unit, lines, unitCost,
                     static_cast<long long>(need.units), static_cast<long long>(lines) * output});
                ++nextIndex;
                setCurrentFactoryLines(f.id);
            }
        }

        // D. The vehicles to manage.
        auto readVehicles = [&](const std::string& where, db::Values values) {
            for (db::Query q = query("SELECT Car_ID, Chassis_ID, Engine_ID, Gearbox_ID, manureq, unitcost, Status, Trim, "
                                     "Company_ID FROM CarInfo WHERE " + where, values);
                 q.next();) {
                Vehicle v;
                v.id = q.integer(0);
                if (vehicles.count(v.id)) continue;
                v.chassis = q.integer(1);
                v.engine = q.integer(2);
                v.gearbox = q.integer(3);
                v.manuReq = q.integer(4);
                v.unitCost = q.integer(5);
                v.status = q.integer(6);
                v.marque = q.text(7);
                v.company = q.integer(8);
                vehicles[v.id] = v;
                order.push_back(v.id);
            }
        };
        readVehicles(std::string("RebadgeBuyFromCompID = -1 AND Car_ID IN (SELECT UnitID FROM ContractsGranted WHERE "
                                 "RequestType <= 1 AND Active > 0 AND CompID") + filter + ")", {});
        readVehicles(std::string("Status = 1 AND Completion_Time = 0 AND RebadgeBuyFromCompID = -1 AND Company_ID") + filter,
                     {});
        for (auto& [id, v] : vehicles) v.production = presentProduction(id);
        for (db::Query q = query("SELECT UnitID, CAST(TOTAL(UnitsNeededPerMonth) AS INTEGER), CAST(TOTAL(UnitsNeeded - "
                                 "UnitsMovedTotal) AS INTEGER) FROM ContractsGranted WHERE RequestType <= 1 AND Active > 0 "
                                 "GROUP BY UnitID");
             q.next();) {
            auto it = vehicles.find(q.integer(0));
            if (it == vehicles.end()) continue;
            const std::int64_t perMonth = q.int64(1), left = q.int64(2);
            it->second.fleetDemand += static_cast<int>(left < perMonth ? left : perMonth);
        }

        // E. Balancing each vehicle, one a part.
        freeLines.emplace(*this, !notAtWar.empty());
        rivalClause = kRivalSearch + notAtWar + kRivalOrder;
    };

    // One vehicle's balancing.
    auto balance = [&](int id) {
        Vehicle& v = vehicles[id];
        // The player's production may write any of its factories.
        if (playerBalanced) freeLines->forgetAll();
        playerBalanced = v.company == 0;
        if (v.status == 0) {
            run("DELETE FROM CarManufactor WHERE Car_ID = ?", {id});
            return;
        }
        // The player's vehicles under a region restriction are built region by region;
        // only their fleet deliveries are then balanced like any other vehicle's.
        if (regionRestricted && v.company == 0) {
            autoProductionForDistrict(id, regionInputs);
            if (v.fleetDemand < 1) return;
            v.production = presentProduction(id);
        }
        if (v.company == -1) return;
        std::int64_t demand = 0;
        auto sales = carSalesTotals.find(id);
        if (sales != carSalesTotals.end() && !sales->second.dumping) demand = static_cast<int>(sales->second.units);
        std::int64_t target = demand + v.fleetDemand;
        std::int64_t limit = 1000000000;
        const int partIds[3] = {v.chassis, v.engine, v.gearbox};
        for (int i = 0; i < 3; ++i) {
            auto it = inventory[i].find(partIds[i]);
            if (it != inventory[i].end()) limit = std::min(limit, it->second);
        }
        if (limit <= 0) {
            run("DELETE FROM CarManufactor WHERE Car_ID = ?", {id});
            return;
        }
        if (target > limit && limit < 1000000000) target = limit;
        if (target == v.production) return;
        int marqueId = -1;
        if (v.company == 0) {
            if (!playerSeen && !regionRestricted)
                run("UPDATE CarDistro SET DistrictCityList = '', DistrictName = '', LockDistance = 0, DistrictLock = 0, "
                    "MaxDistance = 20002 WHERE Company_ID = 0 AND MaxDistance < 20001", {});
            playerSeen = true;
            trace = "SELECT ID FROM CompanyList WHERE COMPANY_NAME = ?";
            marqueId = static_cast<int>(readInt64(trace, {v.marque}, -1));
        }
        // A step that leaves the vehicle's rows and the factory's line count as they were
        // ends the balancing: the next would find the same factory in the same state and
        // change nothing again (a factory whose free fraction of a line passes the search
        // but gives no whole line), for ever.
        // The state a step leaves is the next step's as well, but for the factory's count, while
        // nothing is written between: the connection's count of rows changed says so (the
        // factory searches between only read, and roll nothing back).
        std::optional<production::LinesState> after;
        std::int64_t changesAfter = -1;
        auto changes = [&] { return static_cast<std::int64_t>(sqlite3_total_changes64(database_->GetDatabaseHandle())); };
        auto rowsOf = [&](int factory) {
            if (after && changes() == changesAfter) return production::LinesState(*this, *after, id, factory);
            return production::LinesState(*this, id, factory);
        };
        for (;;) {
            const std::int64_t shortfall = target - v.production;
            if (shortfall == 0) break;
            production::LinesState before;
            int stepFactory = -1;
            if (shortfall > 0) {
                const Factory f = v.company == 0 ? choosePlayerFactory(*this, id, marqueId, hqAtWar, hqCountry, notAtWar, trace)
                                                 : rivalFactory(v.company);
                if (f.id < 0) break;
                stepFactory = f.id;
                before = rowsOf(stepFactory);
                sizeVehicleLines(*this, v.company, f, id, v.chassis, v.engine, v.gearbox, v.manuReq, v.unitCost,
                                 shortfall,
                                 static_cast<int>(boughtChassis.count(v.chassis) + boughtEngines.count(v.engine) +
                                                  boughtGearboxes.count(v.gearbox)));
                freeLines->reread(f.id);
            } else {
                // Only the vehicle's own company's rows: another company's row could not
                // be removed, and the loop would never end. Found through the vehicle's
                // index, which gives the same rows in the same order as the company's.
                std::int64_t index = -1;
                int factory = -1;
                for (db::Query q = query("SELECT Index_ID, Factory_ID FROM CarManufactor WHERE Car_ID = ? AND "
                                         "+Company_ID = ? ORDER BY Lines DESC LIMIT 1", {id, v.company});
                     q.next();) {
                    index = q.int64(0);
                    factory = q.integer(1);
                }
                if (index < 0) break;
                stepFactory = factory;
                before = rowsOf(stepFactory);
                removeCarFactoryManufactor(v.company, factory, index);
                freeLines->reread(factory);
            }
            v.production = presentProduction(id);
            after = production::LinesState(*this, id, stepFactory);
            changesAfter = changes();
            if (*after == before) break;
        }
    };

    auto end = [&] {
        // H. End of run.
        run(std::string("UPDATE CarManufactor SET Current_Employees = Max_Employees WHERE EngineContract = 0 AND "
                        "ChassisContract = 0 AND GearboxContract = 0 AND Current_Employees != Max_Employees AND Company_ID") +
                filter, {});
        // The furlough pools move with the run: a failure here takes the run's lines back too.
        for (const auto& [company, change] : pendingFurloughChanges) {
            employingMoraleBoost(-change, company);
            run("UPDATE CompanyList SET FurloughedEmployees = CASE WHEN FurloughedEmployees + ?1 < 0 THEN 0 ELSE "
                "FurloughedEmployees + ?1 END WHERE ID = ?2",
                {change, company});
        }
    };

    // The run is one unit over all its parts: its savepoint stays open from the first part to
    // the last, and a database error in any part rolls every part back.
    const bool ending = !starting && r.next >= order.size();
    bool ok = false;
    try {
        ok = guarded("Exception Occured aiProductionManager.\n", [&] {
            if (starting) r.savepoint.emplace(*statement_, "monthStep");
            try {
                if (starting)
                    begin();
                else if (ending)
                    end();
                else
                    balance(order[r.next++]);
            } catch (...) {
                statement_->FreeQuery();
                r.savepoint.reset();
                throw;
            }
            if (ending) r.savepoint->Release();
        });
    } catch (...) {
        productionRun_.reset();
        throw;
    }
    if (ok && !ending) return false;
    pendingFurloughChanges.clear();
    if (!ok) {
        moraleBoostLimit = r.boostLimitBefore;
        logMessage(trace);
        productionRun_.reset();
        return true;
    }
    productionRun_.reset();
    if (productionDisruptionStage == 2)
        productionDisruptionStage = 0;
    else if (productionDisruptionStage == 1)
        productionDisruptionStage = 2;
    return true;
}

void GameData::abandonPartRuns() {
    productionRun_.reset();
    monthlyBreakdownRun_.reset();
    reportSetRun_.reset();
}
