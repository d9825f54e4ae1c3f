// Random picks of vehicle types and of a company's chassis, weighted by a type's wishes.
#include "base/Log.h"
#include "data/core/GameData.h"

namespace {

const char* kCarTypeColumns =
    "SELECT IndexID, CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Fuel, "
    "Rating_Power, Rating_Cargo, Rating_Dependability, PopularityValue, WealthIndex, AgeIndex, Cargo, NApop, EUpop, "
    "SApop, AFpop, ASpop, AUpop, MilitaryFleet, CivilFleet, Civil, Size, Weight FROM CarTypes ";

// Fills the record's fields of the same names; the rest keep their values.
void fillCarType(const db::Query& q, CarTypeRecord& out) {
    int c = 0;
    out.IndexID = q.integer(c++);
    out.CarType = q.text(c++);
    for (float* f : {&out.Rating_Performance, &out.Rating_Drivability, &out.Rating_Luxury, &out.Rating_Safety,
                     &out.Rating_Fuel, &out.Rating_Power, &out.Rating_Cargo, &out.Rating_Dependability,
                     &out.PopularityValue})
        *f = static_cast<float>(q.real(c++));
    out.WealthIndex = q.integer(c++);
    out.AgeIndex = q.integer(c++);
    for (float* f : {&out.Cargo, &out.NApop, &out.EUpop, &out.SApop, &out.AFpop, &out.ASpop, &out.AUpop})
        *f = static_cast<float>(q.real(c++));
    for (int* i : {&out.MilitaryFleet, &out.CivilFleet, &out.Civil}) *i = static_cast<int>(q.real(c++));
    out.Size = static_cast<float>(q.real(c++));
    out.Weight = static_cast<float>(q.real(c++));
}

}  // namespace

std::string GameData::generateRandomCarType(const std::string& name, CarTypeRecord& out, bool pickRandom) {
    std::string result = "none";
    const int year = getCurrentYear(true);
    bool ok = guarded(" generateRandomCarType", [&] {
        db::Query q = pickRandom
            ? query(std::string(kCarTypeColumns) +
                        "WHERE PopularityValue > 0.007 AND Year <= ? AND Death > ? ORDER BY RANDOM() LIMIT 1",
                    {year, year})
            : query(std::string(kCarTypeColumns) + "WHERE Year <= ? AND Death > ? AND CarType = ? LIMIT 1",
                    {year, year, name});
        if (!q.next()) return;
        CarTypeRecord filled = out;
        fillCarType(q, filled);
        out = filled;
        result = out.CarType;
    });
    return ok ? result : name;
}

std::string GameData::getRandomPerformanceCarType() {
    std::string result = "none";
    const int year = getCurrentYear(true);
    guarded("getRandomPerformanceCarType", [&] {
        db::Query q = query("SELECT CarType FROM CarTypes WHERE Rating_Performance > 0.6 AND Year <= ? AND Death > ? "
                            "ORDER BY RANDOM() LIMIT 1", {year, year});
        if (q.next()) result = q.text(0);
    });
    return result;
}
