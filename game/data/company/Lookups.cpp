// Lookups that turn ids into what screens and memos show: city names, countries and
// wages, vehicle names, full design records and factory values.
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// Reads one text column of every row of a query of one city; the last row wins.
std::string lastText(GameData& gd, const std::string& label, const std::string& sql, int cityId) {
    // Stays an empty string when no row matches, so an unknown city id gives callers "" and not an
    // error.
    std::string text;
    gd.guarded(label, [&] {
        // The label, SQL text and id are passed in so that the name and country lookups can share
        // this one read loop.
        auto& st = gd.statement();
        st.Prepare(sql);
        // Parameters are numbered from 1 while result columns are numbered from 0, hence
        // BindInt(1, ...) beside GetColumnString(0).
        st.BindInt(1, cityId);
        while (st.FetchRow()) text = st.GetColumnString(0);
        st.FreeQuery();
    });
    return text;
}

}  // namespace

// Runs its own query on each call and caches nothing. The memo makers call it once per listed
// branch, production line or factory.
std::string GameData::getCityNameFromID(int cityId) {
    return lastText(*this, "getCityNameFromID", "SELECT City_NAME FROM CitiesInfo WHERE City_ID = ?", cityId);
}

std::string GameData::getCityCountryFromID(int cityId) {
    return lastText(*this, "getCityCountryFromID", "SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = ?", cityId);
}

int GameData::getCityWage(int cityId) {
    // The result variable lives outside the lambda, because the lambda returns nothing and hands
    // its value back through the reference capture.
    int wage = 0;
    guarded("getCityWage", [&] {
        // The 64-bit result is narrowed to int, so a stored wage has to fit in an int (at most
        // 2147483647).
        wage = static_cast<int>(readInt64("SELECT City_WAGE FROM CitiesInfo WHERE City_ID = ?", {cityId}, 0));
    });
    return wage;
}

// With fullName the result is year, trim and name joined by spaces, such as "1920 Deluxe Tourer";
// without it just "Tourer". An id without a row gives "". It prepares its query on the shared
// statement_, so a caller must not be halfway through reading rows from that statement.
std::string GameData::getCarNameFromID(int carId, bool fullName) {
    std::string name;
    guarded("Finding Car Name", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT YearBuilt, Trim, Name FROM CarInfo WHERE Car_ID = " + intToString(carId));
        while (st.FetchRow())
            name = fullName ? st.GetColumnString(0) + " " + st.GetColumnString(1) + " " + st.GetColumnString(2)
                            : st.GetColumnString(2);
        st.FreeQuery();
    });
    return name;
}

// Fills the caller's item in place. If no row has this id, the item is left exactly as it came in,
// so the caller should pass one with known starting values.
void GameData::getAllSelectedChassisInfoByID(int chassisId, ChassisListItem& c) {
    guarded("getAllSelectedChassisInfoByID", [&] {
        auto& st = *statement_;
        // The reads below go by position, not by column name. Inserting or moving a column here
        // shifts every later index, so append new columns at the end or renumber the reads along
        // with the list.
        st.Prepare("SELECT ChassisLengthCM, ChassisWidthCM, ChassisWeightKG, ChassisMaxEngineLength, "
                   "ChassisMaxEngineWidth, SUS_Stability, SUS_Comfort, SUS_Performance, SUS_Braking, SUS_Durability, "
                   "TECH_Materials, TECH_Compoenents, TECH_Techniques, TECH_Tech, Fr_Suspension, Rr_Suspension, "
                   "Frame_Type, Drivetrain, Overall_Strength, Overall_Comfort, Overall_Performance, "
                   "Overall_Dependabilty, Overall, Req_Design, Req_Manu, Unit_Manu_Cost, Finished_Turns, Name, "
                   "YearBuilt, Design_Cost, Status, Chassis_ID, RebadgeBuyFromCompID, RebadgeBuyInventory FROM "
                   "ChassisInfo WHERE Chassis_ID = " + intToString(chassisId));
        while (st.FetchRow()) {
            // Pairs each int field with the column of the same position, 0 to 4; the order of the
            // pointers must follow the SELECT list.
            int* ints[] = {&c.lengthCM, &c.widthCM, &c.weightKG, &c.maxEngineLength, &c.maxEngineWidth};
            for (int i = 0; i < 5; ++i) *ints[i] = st.GetColumnInt(i);
            // Entry i takes column 5 + i, so susStability comes from column 5 and techTech, the
            // ninth, from column 13. The database's reals are doubles and the fields floats, hence
            // the cast.
            float* reals[] = {&c.susStability,  &c.susComfort,   &c.susPerformance, &c.susBraking,
                              &c.susDurability, &c.techMaterials, &c.techComponents, &c.techTechniques, &c.techTech};
            for (int i = 0; i < 9; ++i) *reals[i] = static_cast<float>(st.GetColumnDouble(5 + i));
            c.frSuspension = st.GetColumnString(14);
            c.rrSuspension = st.GetColumnString(15);
            c.frameType = st.GetColumnString(16);
            c.drivetrain = st.GetColumnString(17);
            // Covers columns 18 to 24: strength is 18 + 0 and reqManu is 18 + 6. The four text
            // columns, 14 to 17, separate this run from the one above.
            float* overall[] = {&c.strength, &c.comfort, &c.performance, &c.dependability,
                                &c.overall,  &c.reqDesign, &c.reqManu};
            for (int i = 0; i < 7; ++i) *overall[i] = static_cast<float>(st.GetColumnDouble(18 + i));
            c.unitCost = st.GetColumnInt64(25);
            // Compared as a real, so a remainder between 0 and 1 still counts as in development.
            c.inDevelopment = st.GetColumnDouble(26) > 0;
            // remainingTurns is written just for a chassis still in development. For a finished
            // one it keeps the value the caller passed in, so test inDevelopment before using it.
            if (c.inDevelopment) c.remainingTurns = st.GetColumnInt(26);
            c.name = st.GetColumnString(27);
            c.yearBuilt = st.GetColumnInt(28);
            c.designCost = st.GetColumnInt64(29);
            c.status = st.GetColumnInt(30);
            c.chassisId = st.GetColumnInt(31);
            c.rebadgeSource = st.GetColumnInt(32);
            // Zero has to count as a source, because company 0 is the player; a negative id means
            // the chassis was not bought from another company.
            c.rebadged = c.rebadgeSource >= 0;
            c.rebadgeBuyInventory = st.GetColumnInt(33);
        }
        st.FreeQuery();
    });
}

// Works like the chassis lookup: the item is filled by column position and stays unchanged when
// the id has no row.
void GameData::getAllSelectedEngineInfoByID(int engineId, EngineListItem& e) {
    guarded("getAllSelectedEngineInfoByID", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT hp, torque, weight, size_cc, fuelmilage, desighnreq, manureq, enginePower, engineFuelEco, "
                   "engineReliability, overallRating, unitcost, rpm, length, width, finDate, Induction, Cylinders, "
                   "Layout, Fueltype, Name, yearbuilt, designcost, Status, bore, stroke, Engine_ID, Rating_Smooth, "
                   "Valve, UsesDisplacement, RebadgeBuyFromCompID, RebadgeBuyInventory FROM EngineInfo WHERE "
                   "Engine_ID = " + intToString(engineId));
        while (st.FetchRow()) {
            // The int fields are split into two runs because column 4, the fuel mileage, is a real
            // and sits between them.
            int* first[] = {&e.hp, &e.torque, &e.weight, &e.sizeCC};
            for (int i = 0; i < 4; ++i) *first[i] = st.GetColumnInt(i);
            e.fuelMileage = static_cast<float>(st.GetColumnDouble(4));
            int* second[] = {&e.designReq, &e.manuReq, &e.enginePower, &e.engineFuelEco, &e.engineReliability,
                             &e.overallRating, &e.unitCost, &e.rpm, &e.length, &e.width};
            // Ten ints from columns 5 to 14: designReq is 5 + 0 and width is 5 + 9.
            for (int i = 0; i < 10; ++i) *second[i] = st.GetColumnInt(5 + i);
            // finDate is handled as an amount of work left, not as a calendar date: above zero
            // means unfinished, and the same number becomes remainingTime.
            e.inDevelopment = st.GetColumnDouble(15) > 0;
            if (e.inDevelopment) e.remainingTime = st.GetColumnInt(15);
            std::string* texts[] = {&e.induction, &e.cylinders, &e.layout, &e.fuelType, &e.name};
            // Columns 16 to 20, ending with the name; yearBuilt follows at 21.
            for (int i = 0; i < 5; ++i) *texts[i] = st.GetColumnString(16 + i);
            e.yearBuilt = st.GetColumnInt(21);
            e.designCost = st.GetColumnInt64(22);
            e.status = st.GetColumnInt(23);
            e.bore = static_cast<float>(st.GetColumnDouble(24));
            e.stroke = static_cast<float>(st.GetColumnDouble(25));
            e.engineId = st.GetColumnInt(26);
            e.ratingSmooth = st.GetColumnInt(27);
            e.valve = st.GetColumnString(28);
            e.usesDisplacement = st.GetColumnInt(29);
            e.rebadgeSource = st.GetColumnInt(30);
            e.rebadged = e.rebadgeSource >= 0;
            e.rebadgeBuyInventory = st.GetColumnInt(31);
        }
        st.FreeQuery();
    });
}

// The gearbox counterpart of the two lookups above, with the same rules on column order and on an
// id that has no row.
void GameData::getAllSelectedGearInfoByID(int gearboxId, GearboxListItem& g) {
    guarded("getAllSelectedGearInfoByID", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Gears, Overdrive, Manu_Cost, Manu_Req, Design_Req, PerformanceRating, FuelRating, "
                   "ReliabiltyRating, PowerRating, OverallRating, Weight, de_performance, de_fuel, de_depend, de_comfort, "
                   "Finish_Turns, Name, YearBuilt, Reverse, Limited, Transaxle, Design_Cost, Status, GB_Weight, "
                   "GB_Complexity, GB_Smoothness, GB_Comfort, GB_Fuel, GB_Performance, GB_Costs, GB_DesignCosts, "
                   "GearboxType, LoRatio, HiRatio, TorqueInputRatio, MaxTorqueInput, ComfortRating, Gearbox_ID, "
                   "RebadgeBuyFromCompID, RebadgeBuyInventory FROM GearboxInfo WHERE Gearbox_ID = " +
                   intToString(gearboxId));
        while (st.FetchRow()) {
            // Eleven ints from columns 0 to 10. The weight here is the Weight column, a different
            // one from GB_Weight, which goes to gbWeight further down.
            int* first[] = {&g.gears, &g.overdrive, &g.manuCost, &g.manuReq, &g.designReq, &g.performanceRating,
                            &g.fuelRating, &g.reliabilityRating, &g.powerRating, &g.overallRating, &g.weight};
            for (int i = 0; i < 11; ++i) *first[i] = st.GetColumnInt(i);
            float* de[] = {&g.dePerformance, &g.deFuel, &g.deDepend, &g.deComfort};
            for (int i = 0; i < 4; ++i) *de[i] = static_cast<float>(st.GetColumnDouble(11 + i));
            g.inDevelopment = st.GetColumnDouble(15) > 0;
            if (g.inDevelopment) g.remainingTurns = st.GetColumnInt(15);
            g.name = st.GetColumnString(16);
            g.yearBuilt = st.GetColumnInt(17);
            // These three are stored as integers and become bools, any non-zero value being true.
            // Overdrive is kept as an int with the first run.
            g.reverse = st.GetColumnInt(18) != 0;
            g.limited = st.GetColumnInt(19) != 0;
            g.transaxle = st.GetColumnInt(20) != 0;
            g.designCost = st.GetColumnInt64(21);
            g.status = st.GetColumnInt(22);
            float* gb[] = {&g.gbWeight, &g.gbComplexity, &g.gbSmoothness, &g.gbComfort,
                           &g.gbFuel,   &g.gbPerformance, &g.gbCosts,     &g.gbDesignCosts};
            // Columns 23 to 30, from gbWeight at 23 + 0 to gbDesignCosts at 23 + 7.
            for (int i = 0; i < 8; ++i) *gb[i] = static_cast<float>(st.GetColumnDouble(23 + i));
            g.gearboxType = st.GetColumnString(31);
            g.loRatio = static_cast<float>(st.GetColumnDouble(32));
            g.hiRatio = static_cast<float>(st.GetColumnDouble(33));
            g.torqueInputRatio = static_cast<float>(st.GetColumnDouble(34));
            g.maxTorqueInput = st.GetColumnInt(35);
            g.comfortRating = st.GetColumnInt(36);
            g.gearboxId = st.GetColumnInt(37);
            g.rebadgeSource = st.GetColumnInt(38);
            g.rebadged = g.rebadgeSource >= 0;
            g.rebadgeBuyInventory = st.GetColumnInt(39);
        }
        st.FreeQuery();
    });
}

// Hands back six values through references. When the factory does not exist none of them is
// assigned, so callers should initialise them first.
void GameData::getFactoryValues(int factoryId, int& overall, int& efficiency, int& quality, int& speed, int& equipWear,
                                int& toolYears) {
    guarded("retreving a factory values", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT OverallVAL, EfficentcyVAL, QualityVAL, SpeedVAL, EquipWearVAL, ToolYears FROM FactoryInfo "
                   "WHERE Factory_ID = " + intToString(factoryId));
        while (st.FetchRow()) {
            // Same order as the SELECT list; swapping two entries would compile and silently
            // exchange two ratings.
            int* out[] = {&overall, &efficiency, &quality, &speed, &equipWear, &toolYears};
            for (int i = 0; i < 6; ++i) *out[i] = st.GetColumnInt(i);
        }
        st.FreeQuery();
    });
}
