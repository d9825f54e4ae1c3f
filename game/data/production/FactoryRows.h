#pragma once
// One factory row as the production managers weigh it, and the first factory a clause picks.
#include <cstdint>
#include <string>
#include <utility>

#include "data/core/GameData.h"

namespace production {

struct FactoryRow {
    int id = -1, city = 0, efficiency = 0, speed = 0, used = 0, capacity = 0, toolYear = 0, quality = 0;
    double morale = 100;
};

inline FactoryRow readFactoryRow(db::Query& q) {
    FactoryRow f;
    f.id = q.integer(0);
    f.city = q.integer(1);
    f.efficiency = static_cast<int>(q.real(2));
    f.speed = static_cast<int>(q.real(3));
    f.used = q.integer(4);
    f.capacity = q.integer(5);
    f.toolYear = q.integer(6);
    f.quality = q.integer(7);
    f.morale = q.real(8);
    return f;
}

// What readFactoryRow reads, up to the clause.
inline const std::string kFactoryRowSelect =
    "SELECT Factory_ID, City_ID, EfficentcyVAL, SpeedVAL, CarsInProduction, MaxCarsInProduction, ToolYears, "
    "QualityVAL, APMorale FROM FactoryInfo ";

// The factory with the id; id -1 without one.
inline FactoryRow factoryRowById(GameData& gd, std::int64_t id) {
    for (db::Query q = gd.query(kFactoryRowSelect + "WHERE Factory_ID = ?", {static_cast<long long>(id)}); q.next();)
        return readFactoryRow(q);
    return {};
}

// The first row the clause (what follows "FROM FactoryInfo") picks; id -1 without one. The
// clause picks the factory by its id, so that each of the hundreds of rows it may sort carries
// two columns rather than all that are read; the one picked is then read by its id. The morale,
// which no index holds, keeps the search on the rows themselves, so that it walks them (and
// draws any RANDOM() for them) in the order the whole read would.
inline FactoryRow firstFactoryRow(GameData& gd, const std::string& clause, db::Values values) {
    std::int64_t id = 0;
    bool picked = false;
    for (db::Query q = gd.query("SELECT Factory_ID, APMorale FROM FactoryInfo " + clause, values); q.next();) {
        id = q.int64(0);
        picked = true;
        break;
    }
    if (!picked) return {};
    return factoryRowById(gd, id);
}

}  // namespace production
