#pragma once
// One factory row as the production managers weigh it, and the first factory a clause picks.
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

// The first row the clause (what follows "FROM FactoryInfo") picks; id -1 without one.
inline FactoryRow firstFactoryRow(GameData& gd, const std::string& clause, db::Values values) {
    for (db::Query q = gd.query(kFactoryRowSelect + clause, values);
         q.next();)
        return readFactoryRow(q);
    return {};
}

}  // namespace production
