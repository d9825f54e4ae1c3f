// Storing a new vehicle design: the values its maker worked out, the columns every new
// design starts with, and the player's achievements that a weak design rules out.
#include "data/catalogue/DesignRow.h"
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// Every value of a DesignRow is added as text, so whole numbers go through here and fractions
// through floatToString.
std::string n(std::int64_t v) { return std::to_string(v); }

// Entry i names the column for d.sliders[i], so the order here must match the order in which the
// design's maker fills that array.
const char* const kSliderColumns[21] = {
    "Scroll_InteriorStyle", "Scroll_InteriorInno",    "Scroll_InteriorLux",  "Scroll_InteriorComf",
    "Scroll_InteriorSafe",  "Scroll_InteriorTech",    "Scroll_MatMatQual",   "Scroll_MatMatInterQual",
    "Scroll_MatPaintQual",  "Scroll_MatManuTech",     "Scroll_DesignStyle",  "Scroll_DesignLux",
    "Scroll_DesignSafety",  "Scroll_DesignCargo",     "Scroll_DesignDepend", "Scroll_TestDemo",
    "Scroll_TestPerform",   "Scroll_TestFuel",        "Scroll_TestComf",     "Scroll_TestUtil",
    "Scroll_TestReli"};

// Paired by index with d.ratings in the same way; RatingIndex below relies on these positions too.
const char* const kRatingColumns[10] = {"Rating_Performance", "Rating_Drivability", "Rating_Luxury",
                                        "Rating_Safety",      "Rating_Fuel",        "Rating_Power",
                                        "Rating_Cargo",       "Rating_Quality",     "Rating_Dependability",
                                        "Rating_Overall"};

// Positions in d.ratings and kRatingColumns, for the ratings the achievement checks read. They
// have to move with the columns if that list is reordered.
enum RatingIndex { Luxury = 2, Quality = 7, Dependability = 8 };

}  // namespace

// Returns the id of the stored car, or 0 when the figures are refused or the row could not be
// stored.
std::int64_t GameData::createNewCar(const NewCarDesign& d) {
    if (!keepsDesignFigures("building a car", d.yearBuilt, d.designCost, d.unitCost)) return 0;
    // A trim naming a company (as typed, before trimming) makes that company the creator.
    int creator = getCompanyIDByName(d.trim);
    // The test is for -1 and not for zero, because 0 is a valid company: the player's own.
    // Company_ID stays d.companyId in either case; only Creator_ID can differ.
    if (creator == -1) creator = d.companyId;

    DesignRow row;
    auto real = [](float v) { return floatToString(v); };
    row.add("Company_ID", n(d.companyId));
    row.add("Creator_ID", n(creator));
    row.add("Name", trimRight(d.name));
    row.add("Trim", trimRight(d.trim));
    row.add("Chassis_ID", n(d.chassisId));
    row.add("Engine_ID", n(d.engineId));
    row.add("Gearbox_ID", n(d.gearboxId));
    for (int i = 0; i < 21; ++i) row.add(kSliderColumns[i], real(d.sliders[i]));
    row.add("unitcost", n(d.unitCost));
    row.add("designcost", n(d.designCost));
    row.add("sellprice", "0");
    row.add("Completion_Time", n(d.developmentTurns));
    row.add("Current_Overrun", "0");
    row.add("Total_Overrun", "0");
    row.add("YearBuilt", n(d.yearBuilt));
    row.add("manureq", n(d.manuReq));
    row.add("designreq", n(d.designReq));
    for (int i = 0; i < 10; ++i) row.add(kRatingColumns[i], n(d.ratings[i]));
    row.add("CarType", d.carType);
    // Pairing each column with its value on the spot means these entries can be reordered freely,
    // unlike the sliders and ratings.
    struct {
        const char* column;
        std::int32_t value;
    } const counts[] = {{"DemoGender", d.demoGender}, {"DemoAge", d.demoAge},       {"DemoIncome", d.demoIncome},
                        {"Spec_Length", d.length},    {"Spec_Width", d.width},      {"Spec_Height", d.height},
                        {"Spec_Weight", d.weight},    {"Spec_Cargo", d.cargo},      {"Spec_HP", d.hp},
                        {"Spec_Torque", d.torque},    {"Spec_RPM", d.rpm}};
    for (const auto& c : counts) row.add(c.column, n(c.value));
    row.add("Spec_Fuel", real(d.fuel));
    row.add("Spec_TopSpeed", n(d.topSpeed));
    row.add("Spec_AccellerationSix", real(d.accelerationSix));
    row.add("Spec_AccellerationHund", real(d.accelerationHundred));
    row.add("Spec_Towing", n(d.towing));
    row.add("Spec_Braking", n(d.braking));
    row.add("Spec_LateralG", real(d.lateralG));
    row.add("Spec_Area", n(d.area));
    row.add("Spec_CoficentDrag", real(d.dragCoefficient));
    for (const char* zero : {"sold_last_month", "sold_this_month", "sold_last_year", "year_to_date", "profit"})
        row.add(zero, "0");
    // aiCopyPlayerDesign considers only cars of Status 1, so a new design can be picked there as
    // soon as it is stored.
    row.add("Status", "1");
    row.add("Engineers", "0");
    row.add("MaxEngineers", n(d.maxEngineers));
    row.add("Wages", "0");
    row.add("Moral", "100");
    // Starts equal to Completion_Time, so the two must be given the same number here.
    row.add("Org_Turns", n(d.developmentTurns));
    row.add("ModAmount", "0");
    row.add("MeshID", n(d.meshId));
    row.add("SubName", d.subName);
    row.add("BaseName", d.baseName);
    row.add("CarTypeRating", n(d.carTypeRating));
    row.add("VehicleImg", n(d.vehicleImage));
    row.add("SlidersDesignPace", real(d.designPace));
    row.add("isRaceCar", n(d.raceCar));
    row.add("ParentCarID", n(d.parentCarId));
    // The whole row is handed over at once, so every column has to be added before this call.
    std::int64_t id = storeDesign(*this, "building a car", "SELECT MAX(Car_ID) FROM CarInfo;", "CarInfo", "Car_ID", row);

    // Company 0 is the player. A design that was not stored has id 0 and costs no achievement.
    if (id != 0 && d.companyId == 0) {
        // This has its own guard, so a failure while writing the achievements does not change the
        // id returned for the stored car.
        guarded("building a car", [&] {
            // The limits themselves still pass: luxury 40 leaves the first entry alone, while 39
            // writes "0". For the second one weak rating is enough, so quality 80 with
            // dependability 49 rules it out. Nothing here sets either entry back.
            if (d.ratings[Luxury] < 40) writeGameInfo("HyperLuxuryAchievement", "0");
            if (d.ratings[Quality] < 50 || d.ratings[Dependability] < 50) writeGameInfo("TessmarkAchievement", "0");
        });
    }
    return id;
}
