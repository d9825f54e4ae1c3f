// The vehicle build.
#include "data/design/VehicleBuild.h"

#include "data/core/GameData.h"
#include "db/SQLiteException.h"

namespace {

// Strips blanks at both ends and keeps those inside. Text of nothing but blanks returns early, so
// the second search is sure to find a character: for two spaces, "V 8" and a space, first is 2,
// last is 4 and the length is 3.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// Adds months to a date with months numbered 1 to 12. November plus 14 gives 25: two years on,
// month 1. A sum of exactly 12 stays December of the same year.
void designReadyDate(int month, int year, int months, int& readyMonth, int& readyYear) {
    int m = month + months, y = year;
    if (m > 12) {
        y += m / 12;
        m %= 12;
        // A multiple of 12 means December of the year before the one just counted: October plus 14
        // gives 24, so two years are added, one is taken back and the month becomes 12.
        if (m == 0) {
            m = 12;
            --y;
        }
    }
    readyMonth = m;
    readyYear = y;
}

// Runs the checks first, then the figures, then the database writes. Each refusal returns before
// anything is estimated or stored, with its reason in the outcome. The figures, image and ready
// date go into the result before the writes, so they are filled in even when storing fails.
VehicleBuildResult buildVehicle(GameData& gd, const VehicleBuildRequest& request, const VehicleDesignInputs& in,
                                const VehicleChassis& chassis, const EngineRecord& engine, const GearboxRecord& gearbox,
                                const CarTypeRecord& type, const VehicleBodyFigures& body, const DesignSkills& skills,
                                const DesignWorld& w, const VehicleModification& mod) {
    VehicleBuildResult result;
    // A sub-model carries its base car's model year, and that same year serves both the name check
    // and the stored build year.
    const int year = request.subModel ? request.baseCarModelYear : w.year;
    if (gd.duplicateNameChecker(request.name, 0, 0, std::to_string(year), request.marque, request.subName)) {
        result.outcome = VehicleBuildOutcome::NameTaken;
        return result;
    }
    // An id of -1 marks a part record that holds no design; the engine and gearbox checks below
    // work the same way.
    if (chassis.record.Chassis_ID == -1) {
        result.outcome = VehicleBuildOutcome::MissingChassis;
        return result;
    }
    if (engine.Engine_ID == -1) {
        result.outcome = VehicleBuildOutcome::MissingEngine;
        return result;
    }
    if (gearbox.Gearbox_ID == -1) {
        result.outcome = VehicleBuildOutcome::MissingGearbox;
        return result;
    }

    // The Build stage matters here: the figures differ from those of the designer's estimate.
    const VehicleEstimate x = estimateVehicle(in, chassis, engine, gearbox, type, body, skills, w, request.difficulty,
                                              mod, DesignStage::Build, request.researchFundingRatio);
    result.figures = x;
    float general = 0, quality = 0, racing = 0, work = 0;
    gd.getImageRatings(0, general, quality, racing, work);
    // The latest image under this marque and name is looked up only when no base car image is
    // given; otherwise it counts as 0.
    const float recent = request.baseCarImage > 0
                             ? 0.0f
                             : static_cast<float>(gd.getMostRecentVehicleImageFromName(request.marque, request.name));
    result.image = newVehicleImage(general, quality, racing, work, x.TypeRating, request.baseCarImage, recent);
    // Counts from the current world date, not from the model year, which can be older for a
    // sub-model.
    designReadyDate(w.month, w.year, x.months, result.readyMonth, result.readyYear);

    NewCarDesign d;
    d.companyId = 0;
    // Trimming removes the space left at the end when there is no sub-name.
    d.name = trimmed(request.name + " " + request.subName);
    d.trim = trimmed(request.marque);
    d.chassisId = static_cast<std::int32_t>(chassis.record.Chassis_ID);
    d.engineId = static_cast<std::int32_t>(engine.Engine_ID);
    d.gearboxId = static_cast<std::int32_t>(gearbox.Gearbox_ID);
    // The stored sliders are known by position alone, so this order must match whatever reads
    // d.sliders, and the count of 21 appears again in the copy.
    const float sliders[21] = {in.Scroll_InteriorStyle, in.Scroll_InteriorInno,   in.Scroll_InteriorLux,
                               in.Scroll_InteriorComf,  in.Scroll_InteriorSafe,   in.Scroll_InteriorTech,
                               in.Scroll_MatMatQual,    in.Scroll_MatMatInterQual, in.Scroll_MatPaintQual,
                               in.Scroll_MatManuTech,   in.Scroll_DesignStyle,    in.Scroll_DesignLux,
                               in.Scroll_DesignSafety,  in.Scroll_DesignCargo,    in.Scroll_DesignDepend,
                               in.Scroll_TestDemo,      in.Scroll_TestPerform,    in.Scroll_TestFuel,
                               in.Scroll_TestComf,      in.Scroll_TestUtil,       in.Scroll_TestReli};
    std::copy(sliders, sliders + 21, d.sliders);
    d.unitCost = static_cast<std::int32_t>(x.unitCost);
    d.designCost = x.designCost;
    d.developmentTurns = x.months;
    d.yearBuilt = year;
    d.manuReq = x.ManuReq;
    d.designReq = x.DesignReq;
    // Also positional: reordering these would store ratings under the wrong headings without any
    // error.
    const int ratings[10] = {x.Performance, x.Drivability, x.Luxury, x.Safety,        x.Fuel,
                             x.Power,       x.Cargo,       x.Quality, x.Dependability, x.Overall};
    std::copy(ratings, ratings + 10, d.ratings);
    d.carType = request.carType;
    d.demoGender = in.DemoGender;
    d.demoAge = in.DemoAge;
    d.demoIncome = in.DemoIncome;
    d.length = static_cast<std::int32_t>(body.length);
    d.width = static_cast<std::int32_t>(body.width);
    d.height = static_cast<std::int32_t>(body.height);
    d.weight = x.weight;
    d.cargo = static_cast<std::int32_t>(x.cargoSpace);
    d.hp = engine.hp;
    d.torque = engine.torque;
    d.rpm = engine.rpm;
    d.fuel = x.mpg;
    d.topSpeed = x.topSpeedWhole;  // cut before single precision could round it up
    d.accelerationSix = x.acceleration60;
    d.accelerationHundred = x.acceleration;
    d.towing = x.towing;
    d.braking = x.braking;
    d.lateralG = x.handling;
    d.area = static_cast<std::int32_t>(body.frontalArea);
    d.dragCoefficient = body.dragCoefficient;
    d.maxEngineers = x.maxEngineers;
    // Provisional when storeBody is given, since the step below then replaces it with the new
    // body's id.
    d.meshId = request.meshId;
    d.baseName = request.name;
    d.subName = request.subName;
    d.carTypeRating = x.TypeRating;
    d.vehicleImage = static_cast<std::int32_t>(result.image);
    d.designPace = in.SlidersDesignPace;
    d.raceCar = 0;
    d.parentCarId = request.baseCarId;

    std::int64_t id = 0;
    // The order inside the step is fixed by the ids: the body gives the mesh id that the car row
    // needs, and the row gives the car id that the links and alsoRecord need. Either exception
    // leaves the step at once, so the later writes are not attempted.
    const bool ok = gd.monthStep("building a vehicle", [&] {
        if (request.storeBody) {
            d.meshId = request.storeBody();
            if (d.meshId < 0) throw db::SQLiteException(__FILE__, __LINE__, "the vehicle's body was not stored");
        }
        id = gd.createNewCar(d);
        if (id == 0) throw db::SQLiteException(__FILE__, __LINE__, "the vehicle row was not written");
        // A sub-model is not linked as a new generation even though it has a base car.
        if (!request.subModel && request.baseCarId > 0)
            gd.setNewGenerationModelID(std::to_string(request.baseCarId), std::to_string(id));
        // Only the generation link needs a base above 0; a ticked box always queues the replacement.
        if (request.replaceBase)
            gd.replaceKillScrapDelayAction(std::to_string(request.baseCarId), std::to_string(id), result.readyMonth,
                                           result.readyYear);
        // Runs last, when the new id is known, and still inside the step.
        if (request.alsoRecord) request.alsoRecord(id);
    });
    // The outcome and id keep their initial values here, and only a completed step sets Built.
    if (!ok) return result;
    result.outcome = VehicleBuildOutcome::Built;
    result.id = id;
    return result;
}
