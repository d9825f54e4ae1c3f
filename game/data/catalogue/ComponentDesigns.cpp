// Storing finished chassis, engine and gearbox designs under new ids.
#include <cmath>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/catalogue/DesignRow.h"
#include "data/core/GameData.h"
#include "data/core/SavedRanges.h"

namespace {

// DesignRow keeps its values as strings, so numbers pass through these two before they are bound.
std::string f(float v) { return floatToString(v); }
std::string n(std::int64_t v) { return std::to_string(v); }

// One more column with its mark ("?" or the number) in the insert.
void appendColumn(DesignRow& row, const char* column, const std::string& mark) {
    // The separator goes into both lists under the same test, so the nth column and the nth mark
    // stay a pair.
    if (!row.columns.empty()) {
        row.columns += ", ";
        row.marks += ", ";
    }
    row.columns += column;
    row.marks += mark;
}

}  // namespace

// Leading blanks stay. Text of nothing but blanks finds no last character, so everything from
// position 0 is erased and the result is empty.
std::string trimRight(std::string text) {
    auto end = text.find_last_not_of(" \t\r\n");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// Values must be pushed in the order of their "?" marks, because execBound gets them as a plain
// list. Adding a mark without a value, or the reverse, would shift every later column.
void DesignRow::add(const char* column, std::string value) {
    appendColumn(*this, column, "?");
    values.push_back(std::move(value));
}

// Puts the digits straight into the marks and pushes nothing onto values, so the count of "?"
// still equals the count of values.
void DesignRow::addNumber(const char* column, std::int64_t value) { appendColumn(*this, column, n(value)); }

// The names decide how many columns are written: missing reals are stored as 0 and surplus ones
// are ignored. With 19 names and 17 reals, the last two columns get 0.
void DesignRow::addAll(const std::vector<const char*>& names, const std::vector<float>& reals) {
    for (size_t i = 0; i < names.size(); ++i) add(names[i], f(i < reals.size() ? reals[i] : 0.0f));
}

// Table and column names are pasted in as they are, so they must come from constants in the code.
// A chassis row starts like INSERT INTO ChassisInfo (Chassis_ID, Company_ID, ...) VALUES (?, ?,
// ...), with plain digits where addNumber was used.
std::string DesignRow::insertInto(const std::string& table) const {
    return "INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")";
}

// The create methods call this before they build a row, so a refused design uses up no id and
// leaves nothing but a log line. They then return 0, the same answer as for a failed insert.
bool keepsDesignFigures(const char* label, std::int64_t year, std::int64_t designCost, std::int64_t unitCost) {
    // Both year limits are inclusive, and costs are checked by size whatever their sign.
    // Converting to double first keeps the absolute value defined even for the most negative
    // 64-bit integer, which has no positive counterpart.
    const bool kept = year >= data::kFirstStoredYear && year <= data::kLastStoredYear &&
                      std::fabs(static_cast<double>(designCost)) <= data::kLargestStoredNumber &&
                      std::fabs(static_cast<double>(unitCost)) <= data::kLargestStoredNumber;
    if (!kept)
        logMessage(std::string(label) + ": a design of the year " + std::to_string(year) + " costing " +
                   std::to_string(designCost) + " and " + std::to_string(unitCost) + " a unit is not stored");
    return kept;
}

// Takes the highest id plus one, puts it at the front of the row and inserts the row; 0 means that
// nothing was stored. The row must already hold at least one column, or the joined lists would end
// in a comma. It is changed on the way, so a second call with the same row would name the id
// column twice.
std::int64_t storeDesign(GameData& gd, const char* label, const std::string& idQuery, const std::string& table,
                         const char* idColumn, DesignRow& row) {
    std::int64_t id = 0;
    // With 41 as the highest id, the new design gets 42. If the query fails, the method stops
    // here, before the row is touched.
    if (!gd.guarded(label, [&] { id = gd.readInt64(idQuery, 0) + 1; })) return 0;
    if (gd.services()) gd.services()->notifySidePanelChanged();
    // The id goes to the front of values, columns and marks alike. Putting it first in one and
    // last in another would bind every value to the wrong column.
    row.values.insert(row.values.begin(), n(id));
    row.columns = std::string(idColumn) + ", " + row.columns;
    row.marks = "?, " + row.marks;
    // A design whose row could not be written has no id: callers must not point at it.
    if (!gd.guarded(label, [&] { gd.execBound(row.insertInto(table), row.values); })) return 0;
    return id;
}

// Returns the new Chassis_ID, or 0 when the figures are out of range or the database refuses the
// row. The column names given here must match ChassisInfo exactly, since a misspelt one makes the
// whole insert fail.
std::int64_t GameData::createNewChassis(int company, std::string name, int lengthCM, int widthCM, int weightKG,
                                        int maxEngineLength, int maxEngineWidth, const std::vector<float>& s,
                                        std::string frontSuspension, std::string rearSuspension,
                                        std::string frameType, std::string drivetrain, int strength, int comfort,
                                        int performance, int dependability, int overall, int designReq, int manuReq,
                                        int designMonths, std::int64_t designCost, int unitCost, int maxEngineers,
                                        int year, float designPace, int creator) {
    if (!keepsDesignFigures("building a chassis", year, designCost, unitCost)) return 0;
    DesignRow row;
    row.add("Company_ID", n(company));
    // A creator of -1 stands for the company itself; any other value is stored as given, so a
    // design can belong to one company and name another as its creator.
    row.add("Creator_ID", n(creator == -1 ? company : creator));
    row.add("Name", trimRight(name));
    row.add("Frame_Type", frameType);
    row.add("Drivetrain", drivetrain);
    row.add("Fr_Suspension", frontSuspension);
    row.add("Rr_Suspension", rearSuspension);
    // The sizes' columns have no declared type: written as numbers they compare as numbers in
    // the searches for a chassis of a length or bay (a bound text would always compare larger).
    row.addNumber("ChassisLengthCM", lengthCM);
    row.addNumber("ChassisWidthCM", widthCM);
    row.addNumber("ChassisWeightKG", weightKG);
    row.addNumber("ChassisMaxEngineLength", maxEngineLength);
    row.addNumber("ChassisMaxEngineWidth", maxEngineWidth);
    // The order of s is a contract with the caller: s[0] goes to FD_Length and s[18] to TECH_Tech.
    // Note that FD_ENG_Width comes before FD_ENG_Length. A reordered vector would be stored
    // without any error.
    row.addAll({"FD_Length", "FD_Width", "FD_Height", "FD_Weight", "FD_ENG_Width", "FD_ENG_Length", "SUS_Stability",
                "SUS_Comfort", "SUS_Performance", "SUS_Braking", "SUS_Durability", "DE_Performance", "DE_Control",
                "DE_Str", "DE_Depend", "TECH_Materials", "TECH_Compoenents", "TECH_Techniques", "TECH_Tech"},
               s);
    // Each rating is stored twice with the same starting value. Ageing shrinks the Overall_
    // columns and leaves the Static ones alone, so the rating the design began with can still be
    // read. The three arrays are matched by index and must keep the same order.
    const char* statics[] = {"StaticOverallStrength", "StaticOverallComfort", "StaticOverallPerformance",
                             "StaticOverallDependabilty"};
    const char* currents[] = {"Overall_Strength", "Overall_Comfort", "Overall_Performance", "Overall_Dependabilty"};
    int ratings[] = {strength, comfort, performance, dependability};
    for (int i = 0; i < 4; ++i) row.add(statics[i], n(ratings[i]));
    for (int i = 0; i < 4; ++i) row.add(currents[i], n(ratings[i]));
    row.add("Overall", n(overall));
    row.add("Req_Design", n(designReq));
    row.add("Req_Manu", n(manuReq));
    // GameData::degradeValues takes a chassis with Finished_Turns below 1 as finished, so a design
    // of 18 months starts at 18 and does not age yet. Org_Turns, further down, starts with the
    // same number.
    row.add("Finished_Turns", n(designMonths));
    row.add("Design_Cost", n(designCost));
    row.add("Current_Overrun", "0");
    row.add("Total_Overrun", "0");
    // Ageing and the November price cut both ask for Status 1, so a row with another status would
    // be passed over by them.
    row.add("Status", "1");
    row.add("Unit_Manu_Cost", n(unitCost));
    row.add("Unit_Sell_Price", "0");
    row.add("Engineers", "0");
    row.add("MaxEngineers", n(maxEngineers));
    row.add("Wages", "0");
    row.add("Moral", "100");
    row.add("Org_Turns", n(designMonths));
    row.add("ModAmount", "0");
    // The age of a design is counted from YearBuilt. ModYear starts out equal to it but is not
    // read by the ageing.
    row.add("YearBuilt", n(year));
    row.add("DesignPace", f(designPace));
    row.add("ModYear", n(year));
    return storeDesign(*this, "building a chassis", "SELECT MAX(Chassis_ID) FROM ChassisInfo;", "ChassisInfo",
                       "Chassis_ID", row);
}

// Follows the same path as createNewChassis, with EngineInfo's own column names, and also returns
// 0 when nothing was stored. The long run of int and float parameters converts silently, so
// swapped arguments compile and end up in the wrong columns.
std::int64_t GameData::createNewEngine(int company, std::string name, std::string cylinders, std::string layout,
                                       std::string fuelType, std::string induction, const std::vector<float>& s,
                                       int hp, int torque, int rpm, int weight, int sizeCC, int length, int width,
                                       bool transverse, float fuelMileage, int designReq, int manuReq, int power,
                                       int fuelEconomy, int reliability, int overall, float designMonths,
                                       int unitCost, std::int64_t designCost, int year, int maxEngineers, float bore,
                                       float stroke, float smoothness, std::string valve, int usesDisplacement,
                                       float techSlider, bool turbine, int cylinderCount, float designPace,
                                       int creator) {
    if (!keepsDesignFigures("createNewEngine", year, designCost, unitCost)) return 0;
    DesignRow row;
    row.add("Company_ID", n(company));
    row.add("Creator_ID", n(creator == -1 ? company : creator));
    row.add("Name", trimRight(name));
    row.add("Cylinders", cylinders);
    row.add("Layout", layout);
    row.add("Fueltype", fuelType);
    row.add("Induction", induction);
    // s holds 13 values in this order. The technology slider is not among them: it arrives as
    // techSlider and is written to slider_tech below.
    row.addAll({"slider_displace", "slider_length", "slider_width", "slider_weight", "slider_rpm", "slider_torq",
                "slider_eco", "slider_materials", "slider_techniques", "slider_compoenents",
                "slider_designperformance", "slider_designfueleco", "slider_designdependability"},
               s);
    row.add("hp", n(hp));
    row.add("torque", n(torque));
    row.add("rpm", n(rpm));
    row.add("weight", n(weight));
    row.add("size_cc", n(sizeCC));
    row.add("length", n(length));
    row.add("width", n(width));
    row.add("EngineTransverse", boolToString(transverse));
    row.add("fuelmilage", f(fuelMileage));
    row.add("desighnreq", n(designReq));
    row.add("manureq", n(manuReq));
    // The static figures keep the values passed in. In the current ones below, reliability later
    // shrinks by 2 percent a run, while power is replaced altogether by the result of
    // enginePowerSql.
    row.add("StaticenginePower", n(power));
    row.add("StaticengineFuelEco", n(fuelEconomy));
    row.add("StaticengineReliability", n(reliability));
    row.add("enginePower", n(power));
    row.add("engineFuelEco", n(fuelEconomy));
    row.add("engineReliability", n(reliability));
    row.add("overallRating", n(overall));
    // The months are a float here, unlike for chassis and gearboxes, so a fraction can be stored.
    // Ageing takes anything below 1 as finished, so 0.5 already counts.
    row.add("finDate", f(designMonths));
    row.add("unitcost", n(unitCost));
    row.add("sellcost", "0");
    row.add("designcost", n(designCost));
    row.add("Current_Overrun", "0");
    row.add("Total_Overrun", "0");
    row.add("yearbuilt", n(year));
    row.add("Status", "1");
    row.add("Engineers", "0");
    row.add("MaxEngineers", n(maxEngineers));
    row.add("Wages", "0");
    row.add("Moral", "100");
    row.add("Org_Turns", f(designMonths));
    row.add("ModAmount", "0");
    row.add("bore", f(bore));
    row.add("stroke", f(stroke));
    row.add("Rating_Smooth", f(smoothness));
    row.add("StaticRating_Smooth", f(smoothness));
    row.add("Valve", valve);
    row.add("UsesDisplacement", n(usesDisplacement));
    row.add("slider_tech", f(techSlider));
    row.add("DesignPace", f(designPace));
    row.add("Turbine", boolToString(turbine));
    // Cylinders holds the text of the chosen component, so the count is stored apart as a number:
    // enginePowerSql multiplies by it. A wrong count would change the engine's power at its first
    // ageing.
    row.add("CylinderNumberForCalculations", n(cylinderCount));
    row.add("ModYear", n(year));
    return storeDesign(*this, "createNewEngine", "SELECT MAX(Engine_ID) FROM EngineInfo;", "EngineInfo", "Engine_ID",
                       row);
}

// Takes two slider vectors of the same type: tech fills the Tech_ and de_ columns, designer the
// GB_ ones. Each has eight names, so swapping them would compile and be stored without complaint.
// Returns the new Gearbox_ID, or 0 when nothing was stored.
std::int64_t GameData::createNewGearbox(int company, std::string name, int gears, int reverse, int overdrive,
                                        int limited, int transaxle, float loRatio, float hiRatio,
                                        float torqueInputRatio, const std::vector<float>& tech,
                                        const std::vector<float>& designer, std::string gearboxType, int power,
                                        int fuel, int performance, int reliability, int overall, int weight,
                                        std::int64_t unitCost, std::int64_t designCost, int manuReq, int designReq,
                                        int designMonths, int maxEngineers, int year, int maxTorqueInput,
                                        int comfort, float designPace, int creator) {
    if (!keepsDesignFigures("building a gearbox", year, designCost, unitCost)) return 0;
    DesignRow row;
    row.add("Company_ID", n(company));
    row.add("Creator_ID", n(creator == -1 ? company : creator));
    row.add("Name", trimRight(name));
    row.add("Gears", n(gears));
    row.add("GearboxType", gearboxType);
    row.add("Reverse", n(reverse));
    row.add("Overdrive", n(overdrive));
    row.add("Limited", n(limited));
    row.add("Transaxle", n(transaxle));
    row.addAll({"Tech_Material", "Tech_Parts", "Tech_Techniques", "Tech_Tech", "de_performance", "de_fuel",
                "de_depend", "de_comfort"},
               tech);
    // Current and static ratings start equal, as for a chassis. Comfort has its own pair near the
    // end, so a change to how ratings are stored has to cover both places.
    const char* statics[] = {"StaticPowerRating", "StaticFuelRating", "StaticPerformanceRating",
                             "StaticReliabiltyRating"};
    const char* currents[] = {"PowerRating", "FuelRating", "PerformanceRating", "ReliabiltyRating"};
    int ratings[] = {power, fuel, performance, reliability};
    for (int i = 0; i < 4; ++i) row.add(statics[i], n(ratings[i]));
    for (int i = 0; i < 4; ++i) row.add(currents[i], n(ratings[i]));
    row.add("OverallRating", n(overall));
    row.add("Weight", n(weight));
    // This is the unit cost that the November learning curve lowers, under the name the gearbox
    // table uses for it.
    row.add("Manu_Cost", n(unitCost));
    row.add("Design_Cost", n(designCost));
    row.add("Current_Overrun", "0");
    row.add("Total_Overrun", "0");
    row.add("Sell_Price", "0");
    row.add("Manu_Req", n(manuReq));
    row.add("Design_Req", n(designReq));
    row.add("Finish_Turns", n(designMonths));
    row.add("Completion_Date", "0");
    row.add("Status", "1");
    row.add("Engineers", "0");
    row.add("MaxEngineers", n(maxEngineers));
    row.add("Wages", "0");
    row.add("Moral", "100");
    row.add("Org_Turns", n(designMonths));
    row.add("ModAmount", "0");
    row.add("YearBuilt", n(year));
    // designer[0] goes to GB_Weight and designer[7] to GB_DesignCosts; a shorter vector leaves
    // zeros in the last columns.
    row.addAll({"GB_Weight", "GB_Complexity", "GB_Smoothness", "GB_Comfort", "GB_Fuel", "GB_Performance", "GB_Costs",
                "GB_DesignCosts"},
               designer);
    row.add("LoRatio", f(loRatio));
    row.add("HiRatio", f(hiRatio));
    row.add("TorqueInputRatio", f(torqueInputRatio));
    row.add("MaxTorqueInput", n(maxTorqueInput));
    row.add("ComfortRating", n(comfort));
    row.add("StaticComfortRating", n(comfort));
    row.add("DesignPace", f(designPace));
    row.add("ModYear", n(year));
    return storeDesign(*this, "building a gearbox", "SELECT MAX(Gearbox_ID) FROM GearboxInfo; ", "GearboxInfo",
                       "Gearbox_ID", row);
}
