// The record of one vehicle design as the screens pass it around, the showroom's list of the
// player's finished designs and the office calculator's short model lists.
#include <string>
#include <utility>
#include <vector>

#include "data/core/GameData.h"

namespace {

using ModelList = std::vector<std::pair<int, std::string>>;

// Runs sql and adds one pair of id and label per row, in the query's order, behind whatever list
// already holds. Columns are read by position, so sql must select name, trim, year and id in that
// order. The label turns them round: a row (Comet, DX, 1931, 7) becomes 7 with "1931 DX Comet".
void appendModels(GameData& gd, ModelList& list, const std::string& sql, db::Values values = {}) {
    for (db::Query q = gd.query(sql, std::move(values)); q.next();)
        list.emplace_back(static_cast<int>(q.int64(3)), std::to_string(q.int64(2)) + " " + q.text(1) + " " + q.text(0));
}

// A rebadge price counts unless it is -1 (a price of 0 is a price).
void addPrice(CarInfoStruct& car, std::int64_t price) {
    if (price != -1) car.rebadgeBuyPriceTotal += static_cast<int>(price);
}

}  // namespace

// Fills the record in four reads: the car first, then its engine, chassis and gearbox by the ids
// found in the car's row, so the first read has to stay first. When no row has this id, the record
// comes back as constructed.
CarInfoStruct GameData::getCarInfo(int carId) {
    CarInfoStruct car;
    guarded("\nException Occured getCarInfo. \n", [&] {
        bool found = false;
        double status = 0;
        for (db::Query q = query(
                 "SELECT sold_last_month, year_to_date, sold_last_year, profit, Rating_Performance, Rating_Drivability, "
                 "Rating_Luxury, Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Quality, "
                 "Rating_Dependability, Rating_Overall, Engine_ID, Gearbox_ID, Spec_Length, Spec_Width, Spec_Height, "
                 "Spec_Weight, Spec_Cargo, Spec_HP, Spec_Torque, Spec_RPM, Spec_Fuel, Spec_TopSpeed, "
                 "Spec_AccellerationSix, Spec_AccellerationHund, Spec_Towing, Spec_Braking, Spec_LateralG, Name, Trim, "
                 "Completion_Time, Status, YearBuilt, designcost, unitcost, CarType, Chassis_ID, CarTypeRating, "
                 "VehicleImg, manureq, designreq, BaseName, DemoAge, DemoGender, DemoIncome, RebadgeBuyFromCompID, "
                 "SubName, RebadgeBuyPrice, Company_ID FROM CarInfo WHERE Car_ID = ?",
                 {carId});
             q.next();) {
            found = true;
            // The numbers given to i32, f and q are positions in the SELECT above, counted from 0.
            // A column put in or taken out in the middle shifts each position after it, so new
            // columns go in most easily at the end.
            auto i32 = [&](int c) { return static_cast<int>(q.int64(c)); };
            auto f = [&](int c) { return static_cast<float>(q.real(c)); };
            car.sold_last_month = i32(0);
            car.year_to_date = i32(1);
            car.sold_last_year = i32(2);
            car.profit = q.int64(3);
            // The pointers stand in the order of columns 4 to 13: ratings[3], Rating_Safety, takes
            // column 7.
            int* ratings[] = {&car.Rating_Performance, &car.Rating_Drivability, &car.Rating_Luxury, &car.Rating_Safety,
                              &car.Rating_Fuel,        &car.Rating_Power,       &car.Rating_Cargo,  &car.Rating_Quality,
                              &car.Rating_Dependability, &car.Rating_Overall};
            for (int r = 0; r < 10; ++r) *ratings[r] = i32(4 + r);
            car.Engine_ID = i32(14);
            car.Gearbox_ID = i32(15);
            car.Spec_Length = f(16);
            car.Spec_Width = f(17);
            car.Spec_Height = f(18);
            car.Spec_Weight = i32(19);
            car.Spec_Cargo = f(20);
            car.Spec_HP = i32(21);
            car.Spec_Torque = i32(22);
            car.Spec_RPM = i32(23);
            car.Spec_Fuel = f(24);
            car.Spec_TopSpeed = i32(25);
            car.Spec_AccellerationSix = f(26);
            car.Spec_AccellerationHund = f(27);
            car.Spec_Towing = i32(28);
            car.Spec_Braking = f(29);
            car.Spec_LateralG = f(30);
            car.Name = q.text(31);
            car.Trim = car.trimText = q.text(32);
            // Months left, rounded half up toward the stored value.
            car.Completion_Time = static_cast<float>(static_cast<int>(static_cast<double>(q.int64(33)) + 0.5));
            // Kept as a real number for the flags below, because the int in the record drops
            // fractions: a status of 0.5 is recorded as 0 but still counts as above 0 there.
            status = q.real(34);
            car.Status = static_cast<int>(status);
            car.YearBuilt = i32(35);
            car.designcost = q.int64(36);
            car.unitcost = i32(37);
            car.CarType = q.text(38);
            car.Chassis_ID = i32(39);
            car.CarTypeRating = i32(40);
            car.VehicleImg = i32(41);
            car.manureq = i32(42);
            car.designreq = i32(43);
            car.BaseName = q.text(44);
            car.DemoAge = i32(45);
            car.DemoGender = i32(46);
            car.DemoIncome = i32(47);
            // An id of 0 or more makes the car a rebadge, so company 0 counts too.
            car.isRebadge = q.int64(48) >= 0;
            car.SubName = q.text(49);
            // The total starts here and grows with each of the four reads. Prices of 500 for the
            // car, -1 for the engine, 0 for the chassis and 120 for the gearbox make 620.
            car.rebadgeBuyPriceTotal = 0;
            addPrice(car, q.int64(50));
            car.Company_ID = i32(51);
        }
        if (!found) return;
        car.found = 1;
        car.Car_ID = carId;
        // At most one of the three flags is set. With 3 months left, a status of 1 means
        // designing, -1 halted and 0 neither; with none left, a status of 0 or below means
        // retired. A stored time of -1 has become 0 by now, as -0.5 is cut to 0, and so counts as
        // finished.
        const bool unfinished = car.Completion_Time > 0;
        car.isDesigning = unfinished && status > 0;
        car.isDesignHalted = unfinished && status < 0;
        car.isRetired = !unfinished && status <= 0;
        // A part without a row leaves its fields as they were and adds nothing to the rebadge
        // total; the same holds for the chassis and the gearbox.
        for (db::Query q = query("SELECT Cylinders, Layout, size_cc, Name, UsesDisplacement, Fueltype, RebadgeBuyPrice, "
                                 "bore, stroke FROM EngineInfo WHERE Engine_ID = ?",
                                 {car.Engine_ID});
             q.next();) {
            car.engineCylinders = q.text(0);
            car.engineLayout = q.text(1);
            car.engineSize_cc = static_cast<int>(q.int64(2));
            car.engineName = q.text(3);
            car.engineUsesDisplacement = static_cast<int>(q.int64(4));
            car.engineFueltype = q.text(5);
            addPrice(car, q.int64(6));
            car.engineBore = static_cast<float>(q.real(7));
            car.engineStroke = static_cast<float>(q.real(8));
        }
        for (db::Query q = query("SELECT Name, Frame_Type, Drivetrain, Fr_Suspension, Rr_Suspension, RebadgeBuyPrice FROM "
                                 "ChassisInfo WHERE Chassis_ID = ?",
                                 {car.Chassis_ID});
             q.next();) {
            car.chassisName = q.text(0);
            // The four texts are, in order, the frame type, the drivetrain, the front suspension
            // and the rear suspension.
            for (int t = 0; t < 4; ++t) car.chassisTexts[t] = q.text(1 + t);
            addPrice(car, q.int64(5));
        }
        for (db::Query q = query("SELECT GearboxType, Gears, Name, RebadgeBuyPrice FROM GearboxInfo WHERE Gearbox_ID = ?",
                                 {car.Gearbox_ID});
             q.next();) {
            car.gearboxType = q.text(0);
            car.gearboxGears = q.text(1);
            car.gearboxName = q.text(2);
            addPrice(car, q.int64(3));
        }
    });
    return car;
}

std::vector<CarInfoStruct> GameData::getEveryCarMadeByComp() {
    std::vector<CarInfoStruct> cars;
    guarded("\nException Occured getEveryCarMadeByComp. \n", [&] {
        // The ids are gathered first, so this query is closed before getCarInfo runs its own
        // queries for each car.
        std::vector<int> ids;
        for (db::Query q = query("SELECT Car_ID FROM CarInfo WHERE Company_ID = 0 AND Completion_Time <= 0 ORDER BY Trim, "
                                 "YearBuilt, Name");
             q.next();)
            ids.push_back(static_cast<int>(q.int64(0)));
        for (int id : ids) {
            cars.push_back(getCarInfo(id));
            // In these records found is the position in the list, counted from 0, and no longer
            // the 1 that getCarInfo sets: the first car has 0.
            cars.back().found = static_cast<int>(cars.size()) - 1;
        }
    });
    return cars;
}

// A finished design with status 0 is still listed while company 0 has an offer of it in CarDistro;
// any other status, even a negative one, needs no offer.
ModelList GameData::getAllCarModels() {
    ModelList list;
    guarded("\nException Occured  getAllCarModels. \n", [&] {
        appendModels(*this, list,
                     "SELECT Name, Trim, YearBuilt, Car_ID FROM CarInfo WHERE (Status != 0 OR Car_ID IN (SELECT Car_ID "
                     "FROM CarDistro WHERE Company_ID = 0)) AND Completion_Time <= 0 AND Company_ID = 0 ORDER BY "
                     "YearBuilt, Trim, Name");
    });
    return list;
}

// Neither status nor completion matters here: a design is listed if company 0 offers it or holds
// it in ReserveStorage, whose columns are spelled CarID and CompanyID.
ModelList GameData::getAllCarModelsFromDistro() {
    ModelList list;
    guarded("\nException Occured getAllCarModelsFromDistro. \n", [&] {
        appendModels(*this, list,
                     "SELECT Name, Trim, YearBuilt, Car_ID FROM CarInfo WHERE (Car_ID IN (SELECT Car_ID FROM CarDistro "
                     "WHERE Company_ID = 0) OR Car_ID IN (SELECT CarID FROM ReserveStorage WHERE CompanyID = 0)) AND "
                     "Company_ID = 0 ORDER BY YearBuilt, Trim, Name");
    });
    return list;
}

// Only the status is tested, so a design still in work with a status above 0 is listed as well.
ModelList GameData::getActiveCarModelsMap() {
    ModelList list;
    guarded("\nException Occured getActiveCarModelsMap. \n", [&] {
        appendModels(*this, list,
                     "SELECT Name, Trim, YearBuilt, Car_ID FROM CarInfo WHERE Company_ID = 0 AND Status > 0 ORDER BY "
                     "YearBuilt, Trim, Name");
    });
    return list;
}
