// The design lists the screens show: the player's chassis, engines and gearboxes, and a
// company's vehicles with their parts. The order is a choice from a fixed set, each put
// into the query as that table's own column names; nothing a caller types reaches SQL.
#include <list>
#include <string>

#include "data/core/GameData.h"

namespace {

// The columns a component table orders by.
struct OrderColumns {
    // The build-year column. A name such as Unit_Manu_Cost in one table is unitcost in another, so
    // the tables' own spellings are carried here, while the design name is Name in the three
    // component tables and is written straight into orderText.
    const char* year;
    // Callers fill this struct by position, so the fields must stay in the order year, id, cost,
    // overall. Swapping two would still compile but sort by the wrong column.
    const char* id;
    const char* cost;
    const char* overall;
};

// Builds the text that follows ORDER BY for a chassis, engine or gearbox query. For engines,
// RatingThenNewest gives "overallRating DESC, yearbuilt DESC, Name ASC". An order meant for
// vehicles, such as TrimThenName, has no case here and falls to the default, newest first.
std::string orderText(DesignListOrder order, const OrderColumns& c) {
    // The fields are bare character pointers, which + cannot join to a literal, so they become
    // strings first.
    const std::string year = c.year, id = c.id, cost = c.cost, overall = c.overall;
    switch (order) {
        case DesignListOrder::ByName: return "Name";
        case DesignListOrder::ById: return id + " ASC";
        // The row limit travels inside the order text. That works because this text ends the
        // statement; a clause added after it would break this choice.
        case DesignListOrder::NewestFifty: return year + " DESC LIMIT 50";
        case DesignListOrder::NewestThenName: return year + " DESC, Name ASC";
        case DesignListOrder::NameThenNewest: return "Name ASC, " + year + " DESC";
        case DesignListOrder::CostThenNewest: return cost + " DESC, " + year + " DESC, Name ASC";
        case DesignListOrder::RatingThenNewest: return overall + " DESC, " + year + " DESC, Name ASC";
        default: return year + " DESC";
    }
}

// The vehicle counterpart of orderText. The ci. prefix is needed because the vehicle query joins
// tables that share column names, Name among them, and SQLite rejects an ambiguous one. An order
// without a case here, such as NameThenNewest, sorts by year, newest first.
std::string carOrderText(DesignListOrder order) {
    switch (order) {
        case DesignListOrder::TrimThenNewest: return "ci.Trim, ci.YearBuilt DESC";
        case DesignListOrder::TrimThenName: return "ci.Trim ASC, ci.Name ASC";
        case DesignListOrder::NewestThenTrimName: return "ci.YearBuilt DESC, ci.Trim ASC, ci.Name ASC";
        case DesignListOrder::CostThenNewestTrimName:
            return "ci.unitcost DESC, ci.YearBuilt DESC, ci.Trim ASC, ci.Name ASC";
        // Both rating orders share one text: equal ratings are settled by year, then trim, then
        // name.
        case DesignListOrder::RatingThenTrimName:
        case DesignListOrder::RatingThenNewest:
            return "ci.Rating_Overall DESC, ci.YearBuilt DESC, ci.Trim ASC, ci.Name ASC";
        case DesignListOrder::ByName: return "ci.Name";
        case DesignListOrder::ById: return "ci.Car_ID ASC";
        case DesignListOrder::NewestFifty: return "ci.YearBuilt DESC LIMIT 50";
        case DesignListOrder::NewestThenName: return "ci.YearBuilt DESC, ci.Name ASC";
        case DesignListOrder::CostThenNewest: return "ci.unitcost DESC, ci.YearBuilt DESC, ci.Name ASC";
        default: return "ci.YearBuilt DESC";
    }
}

// Columns and table go into the statement as they stand, so they must be fixed text, as the three
// callers pass. For engines with activeOnly and ById the end reads "FROM EngineInfo WHERE Status =
// 1 AND Company_ID = 0 ORDER BY Engine_ID ASC". Company 0 is the player.
std::string componentQuery(const char* columns, const char* table, bool activeOnly, DesignListOrder order,
                           const OrderColumns& orderColumns) {
    return std::string("SELECT ") + columns + " FROM " + table + " WHERE " + (activeOnly ? "Status = 1 AND " : "") +
           "Company_ID = 0 ORDER BY " + orderText(order, orderColumns);
}

// The finish-turns column as the lists show it.
void progress(const db::Query& q, int column, bool& inDevelopment, int& turnsLeft) {
    // The test reads the real value, so a remaining fraction above zero still counts as in
    // development. Zero or a negative count means finished, and the turns are then reported as 0
    // instead of the stored number.
    inDevelopment = q.real(column) > 0;
    turnsLeft = inDevelopment ? q.integer(column) : 0;
}

float f(const db::Query& q, int column) { return static_cast<float>(q.real(column)); }

}  // namespace

// Lists the player's chassis in the chosen order. The list is declared outside the guarded body,
// so there is one to return whatever happens inside; with no matching rows it is empty.
std::list<ChassisListItem> GameData::listALLChassis(bool activeOnly, DesignListOrder order) {
    std::list<ChassisListItem> out;
    guarded("listALLChassis", [&] {
        for (db::Query q = query(componentQuery(
                 "ChassisLengthCM, ChassisWidthCM, ChassisWeightKG, ChassisMaxEngineLength, ChassisMaxEngineWidth, "
                 "SUS_Stability, SUS_Comfort, SUS_Performance, SUS_Braking, SUS_Durability, TECH_Materials, "
                 "TECH_Compoenents, TECH_Techniques, TECH_Tech, Fr_Suspension, Rr_Suspension, Frame_Type, Drivetrain, "
                 "Overall_Strength, Overall_Comfort, Overall_Performance, Overall_Dependabilty, Overall, Req_Design, "
                 "Req_Manu, Unit_Manu_Cost, YearBuilt, Chassis_ID, Status, Name, Finished_Turns, Design_Cost, "
                 "RebadgeBuyFromCompID, RebadgeBuyInventory",
                 "ChassisInfo", activeOnly, order, {"YearBuilt", "Chassis_ID", "Unit_Manu_Cost", "Overall"}));
             q.next();) {
            ChassisListItem c;
            // Columns are read by position, not by name: i must step once for each selected
            // column, in the order of the select list. A column added, dropped or moved there
            // needs the same change below, or the fields after it take their neighbours' values.
            int i = 0;
            // Fields of one type are filled through a list of pointers, so the order inside the
            // braces is the column order. These five take columns 0 to 4 and leave i at 5.
            for (std::int32_t* v : {&c.lengthCM, &c.widthCM, &c.weightKG, &c.maxEngineLength, &c.maxEngineWidth})
                *v = q.integer(i++);
            for (float* v : {&c.susStability, &c.susComfort, &c.susPerformance, &c.susBraking, &c.susDurability,
                             &c.techMaterials, &c.techComponents, &c.techTechniques, &c.techTech})
                *v = f(q, i++);
            for (std::string* v : {&c.frSuspension, &c.rrSuspension, &c.frameType, &c.drivetrain}) *v = q.text(i++);
            for (float* v : {&c.strength, &c.comfort, &c.performance, &c.dependability, &c.overall, &c.reqDesign,
                             &c.reqManu})
                *v = f(q, i++);
            // Both money columns of a chassis are read as 64-bit values, unlike the engine and
            // gearbox unit costs, which are 32-bit.
            c.unitCost = q.int64(i++);
            c.yearBuilt = q.integer(i++);
            c.chassisId = q.integer(i++);
            c.status = q.integer(i++);
            c.name = q.text(i++);
            // One column feeds two fields, so i steps once here although progress reads the value
            // twice.
            progress(q, i++, c.inDevelopment, c.remainingTurns);
            c.designCost = q.int64(i++);
            c.rebadgeSource = q.integer(i++);
            // A source of 0 is a real company, the player's, so the test is against -1 and not
            // against zero.
            c.rebadged = c.rebadgeSource > -1;
            c.rebadgeBuyInventory = q.integer(i++);
            out.push_back(c);
        }
    });
    return out;
}

// Works like listALLChassis, with EngineInfo's own spellings, such as desighnreq and fuelmilage.
// They must match the table exactly, whatever the fields are called.
std::list<EngineListItem> GameData::listALLEngines(bool activeOnly, DesignListOrder order) {
    std::list<EngineListItem> out;
    guarded("listALLEngines", [&] {
        for (db::Query q = query(componentQuery(
                 "hp, torque, weight, size_cc, fuelmilage, desighnreq, manureq, enginePower, engineFuelEco, "
                 "engineReliability, Rating_Smooth, overallRating, unitcost, rpm, length, width, UsesDisplacement, "
                 "bore, stroke, Induction, Cylinders, Layout, Fueltype, Valve, Name, yearbuilt, finDate, designcost, "
                 "Engine_ID, Status, RebadgeBuyFromCompID, RebadgeBuyInventory",
                 "EngineInfo", activeOnly, order, {"yearbuilt", "Engine_ID", "unitcost", "overallRating"}));
             q.next();) {
            EngineListItem e;
            int i = 0;
            for (std::int32_t* v : {&e.hp, &e.torque, &e.weight, &e.sizeCC}) *v = q.integer(i++);
            // Fuel mileage is a real column between whole-number ones, which is why the integer
            // reads are split in two around it.
            e.fuelMileage = f(q, i++);
            for (std::int32_t* v : {&e.designReq, &e.manuReq, &e.enginePower, &e.engineFuelEco, &e.engineReliability,
                                    &e.ratingSmooth, &e.overallRating, &e.unitCost, &e.rpm, &e.length, &e.width,
                                    &e.usesDisplacement})
                *v = q.integer(i++);
            e.bore = f(q, i++);
            e.stroke = f(q, i++);
            // The design name is the last of these six texts, at column 24, directly before the
            // build year.
            for (std::string* v : {&e.induction, &e.cylinders, &e.layout, &e.fuelType, &e.valve, &e.name})
                *v = q.text(i++);
            e.yearBuilt = q.integer(i++);
            // For engines the remaining turns come from finDate; progress treats it like the other
            // tables' turn counts.
            progress(q, i++, e.inDevelopment, e.remainingTime);
            e.designCost = q.int64(i++);
            e.engineId = q.integer(i++);
            e.status = q.integer(i++);
            e.rebadgeSource = q.integer(i++);
            e.rebadged = e.rebadgeSource > -1;
            e.rebadgeBuyInventory = q.integer(i++);
            out.push_back(e);
        }
    });
    return out;
}

// Works like the other two component lists, over forty columns, numbered 0 to 39. Since the reads
// depend on position alone, check a change here by counting from the top of the select list.
std::list<GearboxListItem> GameData::listALLGearboxes(bool activeOnly, DesignListOrder order) {
    std::list<GearboxListItem> out;
    guarded("listALLGearboxes", [&] {
        for (db::Query q = query(componentQuery(
                 "Gears, Overdrive, Manu_Cost, Manu_Req, Design_Req, PerformanceRating, FuelRating, PowerRating, "
                 "OverallRating, ReliabiltyRating, Weight, LoRatio, HiRatio, TorqueInputRatio, MaxTorqueInput, "
                 "ComfortRating, de_performance, de_fuel, de_depend, de_comfort, Name, YearBuilt, Reverse, Limited, "
                 "Transaxle, Gearbox_ID, Finish_Turns, Design_Cost, Status, GB_Weight, GB_Complexity, GB_Smoothness, "
                 "GB_Comfort, GB_Fuel, GB_Performance, GB_Costs, GB_DesignCosts, GearboxType, RebadgeBuyFromCompID, "
                 "RebadgeBuyInventory",
                 "GearboxInfo", activeOnly, order, {"YearBuilt", "Gearbox_ID", "Manu_Cost", "OverallRating"}));
             q.next();) {
            GearboxListItem g;
            int i = 0;
            for (std::int32_t* v : {&g.gears, &g.overdrive, &g.manuCost, &g.manuReq, &g.designReq,
                                    &g.performanceRating, &g.fuelRating, &g.powerRating, &g.overallRating,
                                    &g.reliabilityRating, &g.weight})
                *v = q.integer(i++);
            // The three ratios stay real; the torque limit that follows them in the select list is
            // a whole number and is read on its own.
            for (float* v : {&g.loRatio, &g.hiRatio, &g.torqueInputRatio}) *v = f(q, i++);
            g.maxTorqueInput = q.integer(i++);
            g.comfortRating = q.integer(i++);
            for (float* v : {&g.dePerformance, &g.deFuel, &g.deDepend, &g.deComfort}) *v = f(q, i++);
            g.name = q.text(i++);
            g.yearBuilt = q.integer(i++);
            // These flags are stored as numbers, and a nonzero value counts as true.
            for (bool* v : {&g.reverse, &g.limited, &g.transaxle}) *v = q.integer(i++) != 0;
            g.gearboxId = q.integer(i++);
            progress(q, i++, g.inDevelopment, g.remainingTurns);
            g.designCost = q.int64(i++);
            g.status = q.integer(i++);
            // Eight real GB_ columns in select order. They follow the status, and the gearbox type
            // text comes right after them.
            for (float* v : {&g.gbWeight, &g.gbComplexity, &g.gbSmoothness, &g.gbComfort, &g.gbFuel, &g.gbPerformance,
                             &g.gbCosts, &g.gbDesignCosts})
                *v = f(q, i++);
            g.gearboxType = q.text(i++);
            g.rebadgeSource = q.integer(i++);
            g.rebadged = g.rebadgeSource > -1;
            g.rebadgeBuyInventory = q.integer(i++);
            out.push_back(g);
        }
    });
    return out;
}

namespace {

// Every design the query finds, with its engine, chassis and gearbox joined in (join is the
// kind of join: a single lookup keeps a vehicle whose part row is gone).
template <class Add>
void readCars(GameData& gd, const std::string& join, const std::string& where, db::Values values, Add add) {
    // The join word is used three times, for engine, chassis and gearbox. With JOIN, a vehicle
    // lacking one of its part rows drops out of the result. The where text is added directly after
    // the last join condition, so it must be empty or start with a space; a ? in it takes its
    // value from values.
    const std::string sql =
        "SELECT ci.sold_last_month, ci.year_to_date, ci.sold_last_year, ci.profit, ci.Rating_Performance, "
        "ci.Rating_Drivability, ci.Rating_Luxury, ci.Rating_Safety, ci.Rating_Fuel, ci.Rating_Power, ci.Rating_Cargo, "
        "ci.Rating_Quality, ci.Rating_Dependability, ci.Rating_Overall, ci.Engine_ID, ci.Gearbox_ID, ci.Spec_Length, "
        "ci.Spec_Width, ci.Spec_Height, ci.Spec_Weight, ci.Spec_Cargo, ci.Spec_HP, ci.Spec_Torque, ci.Spec_RPM, "
        "ci.Spec_Fuel, ci.Spec_TopSpeed, ci.Spec_AccellerationSix, ci.Spec_AccellerationHund, ci.Spec_Towing, "
        "ci.Spec_Braking, ci.Spec_LateralG, ci.Name, ci.Trim, ci.Completion_Time, ci.Status, ci.YearBuilt, "
        "ci.designcost, ci.unitcost, ci.CarType, ci.Chassis_ID, ci.CarTypeRating, ci.VehicleImg, ci.BaseName, "
        "ci.manureq, ci.designreq, ci.DemoAge, ci.DemoGender, ci.DemoIncome, ci.RebadgeBuyFromCompID, "
        "ci.RebadgeBuyInventory, ci.Car_ID, ei.Cylinders, ei.Layout, ei.size_cc, ei.Name, ei.bore, ei.stroke, "
        "ei.UsesDisplacement, ch.Name, ch.Frame_Type, ch.Drivetrain, ch.Fr_Suspension, ch.Rr_Suspension, "
        "gi.GearboxType, gi.Gears, gi.Name, ci.Trim, ei.Fueltype, ei.RebadgeBuyPrice, ch.RebadgeBuyPrice, "
        "gi.RebadgeBuyPrice, ci.RebadgeBuyPrice, ci.Company_ID, ci.SubName FROM CarInfo AS ci " +
        join + " EngineInfo AS ei ON ei.Engine_ID = ci.Engine_ID " + join + " ChassisInfo AS ch ON ch.Chassis_ID = "
        "ci.Chassis_ID " + join + " GearboxInfo AS gi ON gi.Gearbox_ID = ci.Gearbox_ID" + where;
    // Rows are handed to add one at a time, in query order, so nothing is gathered here and the
    // caller decides what to keep.
    for (db::Query q = gd.query(sql, values); q.next();) {
        CarInfoStruct c;
        int i = 0;
        for (std::int64_t* v : {&c.sold_last_month, &c.year_to_date, &c.sold_last_year, &c.profit})
            *v = q.int64(i++);
        for (int* v : {&c.Rating_Performance, &c.Rating_Drivability, &c.Rating_Luxury, &c.Rating_Safety,
                       &c.Rating_Fuel, &c.Rating_Power, &c.Rating_Cargo, &c.Rating_Quality,
                       &c.Rating_Dependability, &c.Rating_Overall, &c.Engine_ID, &c.Gearbox_ID})
            *v = q.integer(i++);
        for (float* v : {&c.Spec_Length, &c.Spec_Width, &c.Spec_Height}) *v = f(q, i++);
        c.Spec_Weight = q.integer(i++);
        c.Spec_Cargo = f(q, i++);
        for (int* v : {&c.Spec_HP, &c.Spec_Torque, &c.Spec_RPM}) *v = q.integer(i++);
        c.Spec_Fuel = f(q, i++);
        c.Spec_TopSpeed = q.integer(i++);
        for (float* v : {&c.Spec_AccellerationSix, &c.Spec_AccellerationHund}) *v = f(q, i++);
        c.Spec_Towing = q.integer(i++);
        for (float* v : {&c.Spec_Braking, &c.Spec_LateralG}) *v = f(q, i++);
        c.Name = q.text(i++);
        c.Trim = q.text(i++);
        // The completion column is read twice, as a whole number for the flags below and as a real
        // for the record. Only the second read moves i on.
        const int turns = q.integer(i);
        c.Completion_Time = f(q, i++);
        const double status = q.real(i++);
        // The record keeps the status cut to a whole number, while the flags test the real value:
        // 0.5 is stored as 0 yet still counts as positive.
        c.Status = static_cast<int>(status);
        // Turns left and the sign of the status decide the state. With 3 turns, status 1 means
        // designing and -1 halted; with 0 turns, status 0 or below means retired. A finished
        // design with status 1 sets none of the three, nor does one with turns left and status 0.
        c.isDesigning = turns > 0 && status > 0;
        c.isDesignHalted = turns > 0 && status < 0;
        c.isRetired = turns <= 0 && status <= 0;
        c.YearBuilt = q.integer(i++);
        c.designcost = q.int64(i++);
        c.unitcost = q.int64(i++);
        c.CarType = q.text(i++);
        c.Chassis_ID = q.integer(i++);
        c.CarTypeRating = q.integer(i++);
        c.VehicleImg = q.integer(i++);
        c.BaseName = q.text(i++);
        for (int* v : {&c.manureq, &c.designreq, &c.DemoAge, &c.DemoGender, &c.DemoIncome,
                       &c.RebadgeBuyFromCompID, &c.RebadgeBuyInventory, &c.Car_ID})
            *v = q.integer(i++);
        // Company numbers start at 0, so a source of 0 or more marks a rebadge and a negative one
        // an own design.
        c.isRebadge = c.RebadgeBuyFromCompID >= 0;
        c.engineCylinders = q.text(i++);
        c.engineLayout = q.text(i++);
        c.engineSize_cc = q.integer(i++);
        c.engineName = q.text(i++);
        c.engineBore = f(q, i++);
        c.engineStroke = f(q, i++);
        c.engineUsesDisplacement = q.integer(i++);
        c.chassisName = q.text(i++);
        // Fills the array from frame type, drivetrain, front and rear suspension. Its length must
        // equal those four columns, or i is off for the gearbox and all that follows.
        for (std::string& text : c.chassisTexts) text = q.text(i++);
        c.gearboxType = q.text(i++);
        c.gearboxGears = q.text(i++);
        c.gearboxName = q.text(i++);
        // Trim is selected a second time for this field, so the statement holds ci.Trim twice and
        // both copies must stay.
        c.trimText = q.text(i++);
        c.engineFueltype = q.text(i++);
        c.rebadgeBuyPriceTotal = 0;
        // Adds up the rebadge prices of engine, chassis, gearbox and vehicle, where -1 stands for
        // no price. Stored values of 1200, -1, 300 and -1 give 1500. The loop steps i along with
        // k, so it ends on the company column.
        for (int k = 0; k < 4; ++k, ++i)
            if (q.integer(i) != -1) c.rebadgeBuyPriceTotal += q.integer(i);
        c.Company_ID = q.integer(i++);
        c.SubName = q.text(i++);
        add(c);
    }
}

}  // namespace

// Lists one company's vehicles, or those of all companies when companyId is negative. Plain JOIN
// is used in both cases, so a vehicle missing a part row is not listed.
std::list<CarInfoStruct> GameData::listALLCars(int companyId, bool activeOnly, DesignListOrder order) {
    std::list<CarInfoStruct> out;
    // A list row carries neither the maker nor the sub-name: only the full vehicle record does.
    auto add = [&](CarInfoStruct c) {
        c.Company_ID = CarInfoStruct().Company_ID;
        c.SubName.clear();
        out.push_back(c);
    };
    guarded("listALLCars..", [&] {
        // Company 0 is the player, so zero belongs to this branch. The id is bound to the ?, while
        // the order comes from carOrderText's fixed texts.
        if (companyId >= 0)
            readCars(*this, "JOIN",
                     std::string(" WHERE ") + (activeOnly ? "ci.Status = 1 AND " : "") + "ci.Company_ID = ? ORDER BY " +
                         carOrderText(order),
                     {companyId}, add);
        else
            readCars(*this, "JOIN", activeOnly ? " WHERE ci.Status = 1" : "", {}, add);
    });
    return out;
}

void GameData::reteiveEntireCarData(int carId, CarInfoStruct& out) {
    // The vehicle lookup's record, but with the completion time as stored: the screens round
    // it themselves. An unknown vehicle gives the lookup's empty record; an error leaves the
    // caller's record as it was.
    CarInfoStruct read;
    // The row goes into a local record first and is copied out only when guarded reports success,
    // so a failure halfway cannot leave the caller with a half-filled vehicle.
    if (guarded("reteiveEntireCarData..", [&] {
            // LEFT JOIN keeps the vehicle when its engine, chassis or gearbox row is missing.
            readCars(*this, "LEFT JOIN", " WHERE ci.Car_ID = ?", {carId}, [&](const CarInfoStruct& c) {
                read = c;
                // Set only when a row was read, so callers can tell a real vehicle from the empty
                // record of an unknown id.
                read.found = 1;
            });
        }))
        out = read;
}
