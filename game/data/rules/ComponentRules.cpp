// Component unlocks by skill, vehicle unit costs from their lines, component and vehicle
// lookups for the designers, restarting an ended vehicle, and the city coordinate map.
#include "base/TextConversion.h"
#include "data/core/GameData.h"

// Unlocking goes one way: rows move from 0 to 1 and are never locked again, even if the skill
// drops or the component's years run out.
void GameData::setComponentUnlocks() {
    guarded("setComponentUnlocks..", [&] {
        float rnd = 0, engine = 0, chassis = 0, transmission = 0, body = 0, lux = 0, safety = 0;
        getRnDSkills(0, rnd, engine, chassis, transmission, body, lux, safety);
        struct Unlock {
            const char* table;
            float skill;
        };
        // Pairs each component table with the one skill that opens it. The call above also fills
        // rnd, body, lux and safety, but no table here depends on them.
        const Unlock unlocks[] = {
            {"ChassisFrameComponents", chassis}, {"SuspensionComponents", chassis}, {"DrivetrainComponents", chassis},
            {"LayoutComponents", engine},        {"CylinderComponents", engine},    {"FuelComponents", engine},
            {"ValveComponents", engine},         {"InductionComponents", engine},   {"GearboxComponents", transmission},
            {"GearsComponents", transmission},
        };
        int year = getCurrentYear(true);
        auto& st = *statement_;
        for (const Unlock& u : unlocks) {
            // The skill limit is inclusive and both years are exclusive. A component with Year
            // 1920 and Death 1950 can be unlocked from 1921 to 1949, and a SkillReq equal to the
            // skill is enough.
            st.Prepare(std::string("UPDATE ") + u.table +
                       " SET playerUnlocked = 1 WHERE playerUnlocked = 0 AND SkillReq <= ? AND Year < ? AND Death > ?");
            // The skill as the save has always compared it: written with six decimals.
            st.BindDouble(1, sixDecimalValue(u.skill));
            st.BindInt(2, year);
            st.BindInt(3, year);
            st.ExecuteAndFree();
        }
    });
}

// The average is taken per production line and not weighted by output: lines at 900 and 1100 give
// 1000 however many vehicles each one builds.
void GameData::averageUnitCosts() {
    guarded("averageUnitCosts..", [&] {
        // Only the costs that move are written: most stand from month to month, and a vehicle's
        // row is a long one to rewrite. The column keeps a whole average as a whole number, so
        // an average equal to the cost held would store what is there.
        exec("UPDATE CarInfo SET unitcost = (SELECT AVG(m.Unit_Cost) FROM CarManufactor m WHERE m.Car_ID = "
             "CarInfo.Car_ID) WHERE Status = 1 AND EXISTS (SELECT 1 FROM CarManufactor m WHERE m.Car_ID = CarInfo.Car_ID) "
             "AND unitcost IS NOT (SELECT AVG(m.Unit_Cost) FROM CarManufactor m WHERE m.Car_ID = CarInfo.Car_ID)");
    });
}

bool GameData::hasSubComponent(const std::string& name, ComponentTable table) {
    // Indexed by the numeric value of ComponentTable, so the order here must match the
    // enumerators. A new one needs its table at the same position, as the index isn't
    // range-checked.
    static const char* const kTables[] = {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents",
                                          "LayoutComponents",       "CylinderComponents",   "FuelComponents",
                                          "ValveComponents",        "InductionComponents",  "GearboxComponents",
                                          "GearsComponents",        "AddonsComponents"};
    bool found = false;
    guarded("hasSubComponent..", [&] {
        auto& st = *statement_;
        st.Prepare(std::string("SELECT 1 FROM ") + kTables[static_cast<int>(table)] + " WHERE Name = ? LIMIT 1");
        st.BindString(1, name);
        found = st.FetchRow();
        st.FreeQuery();
    });
    return found;
}

// Runs five separate lookups, so one missing part doesn't stop the others. Callers must set the
// outputs beforehand, because a part that isn't found leaves its value as it was.
void GameData::subComponentsDataForCarDesigner(const std::string& frame, float& frameSafety,
                                               const std::string& frontSuspension, float& frontSteering,
                                               float& frontBraking, const std::string& rearSuspension,
                                               float& rearSteering, float& rearBraking, const std::string& drivetrain,
                                               float& ridePerformance, float& chassisBraking, int chassisId) {
    guarded("subComponentsDataForCarDesigner..", [&] {
        auto& st = *statement_;
        // Each output is filled only when its row exists.
        auto read = [&](const char* sql, auto bind, std::initializer_list<float*> outs) {
            st.Prepare(sql);
            // The binding is passed in as a callable because it has to run after Prepare, and the
            // key is an id for the chassis but a name for the rest.
            bind();
            if (st.FetchRow()) {
                int column = 0;
                // Columns are matched to outputs by position, so each SELECT must list them in the
                // same order as its outputs.
                for (float* out : outs) *out = static_cast<float>(st.GetColumnDouble(column++));
            }
            st.FreeQuery();
        };
        read("SELECT SUS_Braking FROM ChassisInfo WHERE Chassis_ID = ?", [&] { st.BindInt(1, chassisId); },
             {&chassisBraking});
        read("SELECT Frame_Safety FROM ChassisFrameComponents WHERE Name = ?", [&] { st.BindString(1, frame); },
             {&frameSafety});
        read("SELECT Suspension_Steering, Suspension_Braking FROM SuspensionComponents WHERE Name = ?",
             [&] { st.BindString(1, frontSuspension); }, {&frontSteering, &frontBraking});
        read("SELECT Suspension_Steering, Suspension_Braking FROM SuspensionComponents WHERE Name = ?",
             [&] { st.BindString(1, rearSuspension); }, {&rearSteering, &rearBraking});
        read("SELECT Drivetrain_RidePerformance FROM DrivetrainComponents WHERE Name = ?",
             [&] { st.BindString(1, drivetrain); }, {&ridePerformance});
    });
}

// The fuel belongs to the engine design, so it is reached through the vehicle's Engine_ID. The
// inner join gives no row if either the vehicle or its engine is missing, and the result is then
// empty.
std::string GameData::getVehicleFuelType(int carId) {
    std::string fuel;
    guarded("getVehicleFuelType..", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT e.Fueltype FROM CarInfo c JOIN EngineInfo e ON e.Engine_ID = c.Engine_ID WHERE c.Car_ID = ?");
        st.BindInt(1, carId);
        if (st.FetchRow()) fuel = st.GetColumnString(0);
        st.FreeQuery();
    });
    return fuel;
}

// Only a status of 0 is inactive. Any other status, and a vehicle with no row, counts as active.
bool GameData::isCarActive(int carId) {
    bool active = true;
    guarded("isCarActive", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Status FROM CarInfo WHERE Car_ID = ?");
        st.BindInt(1, carId);
        if (st.FetchRow()) active = st.GetColumnInt(0) != 0;
        st.FreeQuery();
    });
    return active;
}

// Reactivates the vehicle first, then makes sure its cleaned name doesn't clash with another
// vehicle of the same year and trim.
void GameData::restartDiscontinuedVehicle(int carId) {
    guarded("restartDiscontinuedVehicle..", [&] {
        auto& st = *statement_;
        // A completion time of -3 becomes 3, while zero and positive times are kept. REPLACE
        // strips every asterisk from the name, not just a trailing one.
        st.Prepare("UPDATE CarInfo SET Status = 1, Completion_Time = CASE WHEN Completion_Time <= -1 THEN "
                   "-Completion_Time ELSE Completion_Time END, Name = REPLACE(Name, '*', '') WHERE Car_ID = ?");
        st.BindInt(1, carId);
        st.ExecuteAndFree();
        std::string year, trim, name;
        // Read back after the update, so the name compared below is the one without asterisks.
        st.Prepare("SELECT YearBuilt, Trim, Name FROM CarInfo WHERE Car_ID = ?");
        st.BindInt(1, carId);
        bool found = st.FetchRow();
        if (found) {
            year = st.GetColumnString(0);
            trim = st.GetColumnString(1);
            name = st.GetColumnString(2);
        }
        // The lambda below prepares on this same statement, so the row's values are copied out and
        // the query released first.
        st.FreeQuery();
        if (!found) return;
        auto count = [&](const std::string& candidate) {
            st.Prepare("SELECT COUNT(*) FROM CarInfo WHERE YearBuilt = ? AND Trim = ? AND Name = ?");
            st.BindString(1, year);
            st.BindString(2, trim);
            st.BindString(3, candidate);
            std::int64_t n = st.FetchRow() ? st.GetColumnInt64(0) : 0;
            st.FreeQuery();
            return n;
        };
        // The vehicle already holds this name and counts itself, so 1 means the name is unique and
        // only 2 or more is a clash.
        if (count(name) <= 1) return;
        // No row is expected to hold the new name yet, so the loop below looks for a count of 0.
        // If 'Falcon' clashes the vehicle becomes '@Falcon', or '@@Falcon' when that is taken too.
        std::string renamed = "@" + name;
        while (count(renamed) > 0) renamed = "@" + renamed;
        st.Prepare("UPDATE CarInfo SET Name = ? WHERE Car_ID = ?");
        st.BindString(1, renamed);
        st.BindInt(2, carId);
        st.ExecuteAndFree();
    });
}

// Keyed by city id, each pair holds latitude first and longitude second, both narrowed to float.
// Callers must keep to that order.
std::map<int, std::pair<float, float>> GameData::getCityCoordinateMap() {
    std::map<int, std::pair<float, float>> coordinates;
    guarded("getCityCoordinateMap..", [&] {
        auto& st = *statement_;
        // The columns are read by position below, so swapping them here would swap latitude and
        // longitude in the map.
        st.Prepare("SELECT City_ID, Cords_LAT, Cords_LONG FROM CitiesInfo");
        while (st.FetchRow())
            coordinates.emplace(st.GetColumnInt(0), std::make_pair(static_cast<float>(st.GetColumnDouble(1)),
                                                                   static_cast<float>(st.GetColumnDouble(2))));
        st.FreeQuery();
    });
    return coordinates;
}
