// Component records from the catalogue and the component builds.
#include "data/design/ComponentBuild.h"

#include "data/core/GameData.h"

// Five lookups, each keyed by one name in the record: layout, cylinders, fuel, induction and
// valve. The layout's row also supplies DisplacementUseage and Turbine, so the slider resets at
// the end must come after it. Arguments are matched by position, so their order has to follow the
// GameData declarations.
void fillEngineFigures(GameData& gd, EngineSliders& e) {
    gd.fillEngineLayoutData(e.Layout, e.Cost, e.Engine_DesignCost, e.LayoutDesign, e.LayoutManu, e.Engine_Reliability,
                            e.Weight, e.Engine_Finish, e.Engine_Width, e.Engine_Length, e.Engine_LayoutSmooth,
                            e.Engine_LayoutValveLimit, e.DisplacementUseage, e.CylinderLengthArrangment,
                            e.Engine_LayoutFuel, e.Engine_LayoutPower, e.Turbine);
    gd.fillEngineCylData(e.Cylinders, e.Cyl_Cost, e.Cyl_DesignCost, e.CylDesign, e.CylManu, e.Cyl_Power, e.CylFuel,
                         e.CylReliability, e.Cyl_Weight, e.Cyl_Finish, e.Cyl_NumberOf, e.Cyl_Smooth);
    // Also fills PopularityValues, which isUnpopularFuel reads.
    gd.fillEngineFuelData(e.Fueltype, e.Fuel_Cost, e.Fuel_DesignCost, e.FuelDesign, e.FuelManu, e.Fuel_Power,
                          e.Fuel_Fuel, e.Fuel_Reliability, e.Fuel_Weight, e.Fuel_Finish, e.Fuel_RPM, e.Fuel_Smooth,
                          e.PopularityValues);
    gd.fillEngineInduData(e.Induction, e.Indu_Cost, e.Indu_DesignCost, e.InduDesign, e.InduManu, e.Indu_Power,
                          e.Indu_Fuel, e.Indu_Reliability, e.Indu_Weight, e.Indu_Finish);
    gd.fillEngineValveData(e.Valve, e.Valve_Cost, e.Valve_DesignCost, e.ValveDesign, e.ValveManu, e.Valve_Fuel,
                           e.Valve_Reliability, e.Valve_Weight, e.Valve_Finish, e.Valve_RPM, e.Valve_Smooth,
                           e.Valve_Size, e.Valve_Power);
    // Layouts without displacement or with a turbine keep the middle positions, in every
    // gathering (the contract search's too), so an engine is judged as it is built.
    if (e.DisplacementUseage <= 0) e.slider_displace = e.bore = e.stroke = 0.65f;
    // A turbine whose layout does use displacement loses only its stroke position; slider_displace
    // and bore keep what was set.
    if (e.Turbine) e.stroke = 0.65f;
}

void fillChassisFigures(GameData& gd, ChassisSliders& c) {
    auto& fr = c.fr;
    gd.fillChassisFrameData(c.Frame_Type, fr.Frame_STR, fr.Frame_Safety, fr.Durability, fr.Weight, fr.Design, fr.Manu,
                            fr.Cost, fr.Frame_Performance);
    // One call serves both ends of the car. Comparing the pointer with the front set picks the
    // suspension name, so anything other than the front set gets the rear one.
    for (auto* s : {&c.fs, &c.rs})
        gd.fillChassisSuspensionData(s == &c.fs ? c.Fr_Suspension : c.Rr_Suspension, s->Suspension_Steering,
                                     s->Suspension_Braking, s->Suspension_Comfort, s->Suspension_Performance,
                                     s->Durability, s->Manu, s->Design, s->Cost);
    auto& dt = c.dt;
    gd.fillChassisDrivetrainData(c.Drivetrain, dt.Drivetrain_RidePerformance, dt.Drivetrain_RideSteering,
                                 dt.Durability, dt.Weight, dt.Drivetrain_CarPerformance, dt.Manu, dt.Design, dt.Cost,
                                 dt.EngineWidthMod, dt.EngineLengthMod);
}

// A single lookup by gearbox type. buildGearbox stores these GB_ figures with the design, so they
// must be filled before it is called.
void fillGearboxFigures(GameData& gd, GearboxSliders& g) {
    gd.fillGearboxData(g.GearboxType, g.GB_Weight, g.GB_Complexity, g.GB_Smoothness, g.GB_Comfort, g.GB_Fuel,
                       g.GB_Performance, g.GB_Costs, g.GB_DesignCosts, g.GearsName, g.Gears);
}

// The seven members are passed straight in as outputs, in the order getRnDSkills expects them.
DesignSkills companyDesignSkills(GameData& gd, int company) {
    DesignSkills s;
    gd.getRnDSkills(company, s.SKILL_RND, s.DESIGN_ENGINE, s.DESIGN_CHASSIS, s.DESIGN_TRANSMISSION, s.DESIGN_BODY,
                    s.DESIGN_LUX, s.DESIGN_SAFETY);
    return s;
}

// Meaningful only after fillEngineFigures has read the fuel's row. The test is strict, so a
// popularity of exactly 0.1f does not count as unpopular.
bool isUnpopularFuel(const EngineSliders& e) { return e.PopularityValues < 0.1f; }

void creditCompany(GameData& gd, const std::string& marque, ComponentBuildRequest& request) {
    const int company = gd.getCompanyIDByName(marque);
    // An id of 0 or below is recorded as -1, the mark for the player's own company; an id of 7
    // stays 7.
    request.creditedCompany = company <= 0 ? -1 : company;
    // Uses the id as looked up, not the recorded -1, because the player's skills are read under
    // company 0.
    request.creditedSkills = companyDesignSkills(gd, company);
}

namespace {

// Writes the row, then what the caller records with it (news, action log). A row the
// database refuses leaves nothing to record and the build reports nothing stored; an error
// in the records after a written row is logged and the design stays built.
template <class Store>
ComponentBuildResult storeAndRecord(GameData& gd, const char* label, const ComponentBuildRequest& request,
                                    Store&& store) {
    // Starts as NotStored with id 0, which is what the early return below hands back.
    ComponentBuildResult result;
    const std::int64_t id = store();
    if (id == 0) return result;
    // The step is optional, and calling an empty std::function would throw. It runs only now
    // because it needs the new row's id.
    if (request.alsoRecord) gd.guarded(label, [&] { request.alsoRecord(id, request.creditedSkills); });
    result.outcome = BuildOutcome::Built;
    result.id = id;
    return result;
}

// The kind tells the component tables apart: the builds here pass 1 for a chassis, 2 for an engine
// and 3 for a gearbox.
bool nameTaken(GameData& gd, const std::string& name, int kind) {
    return gd.duplicateNameChecker(name, kind, 0, "", "", "");
}

// Works on a copy, so the caller's request is unchanged. Without a creditedMarque the company and
// skills the caller supplied stand; with one, both are overwritten.
ComponentBuildRequest credited(GameData& gd, const ComponentBuildRequest& request) {
    ComponentBuildRequest r = request;
    if (r.creditedMarque) creditCompany(gd, *r.creditedMarque, r);
    return r;
}

}  // namespace

// Checks run in a fixed order, name, power, then fit, and the first to fail decides the outcome.
// Nothing is written until all three have passed.
ComponentBuildResult buildEngine(GameData& gd, const ComponentBuildRequest& request, const EngineSliders& e,
                                 const DesignWorld& w) {
    if (nameTaken(gd, request.name, 2)) return {BuildOutcome::NameTaken, 0};
    const ComponentBuildRequest r = credited(gd, request);
    // The credited company's skills drive the estimate, so the credit has to be settled before
    // this line.
    const EngineEstimate x = estimateEngine(e, r.creditedSkills, w, DesignStage::Build);
    if (x.hp == 0) return {BuildOutcome::NoPower, 0};
    // Without a fit test any size is accepted. The test gets the estimated length and width, not
    // the slider positions.
    if (r.engineFits && !r.engineFits(x.length, x.width)) return {BuildOutcome::DoesNotFit, 0};
    // Thirteen positions matched by order alone. slider_tech and DesignPace are not among them and
    // go to createNewEngine as separate arguments.
    const std::vector<float> sliders = {e.slider_displace,         e.slider_length,        e.slider_width,
                                        e.slider_weight,           e.slider_rpm,           e.slider_torq,
                                        e.slider_eco,              e.slider_materials,     e.slider_techniques,
                                        e.slider_compoenents,      e.slider_designperformance,
                                        e.slider_designfueleco,    e.slider_designdependability};
    // The lambda refers to locals of this function, which is sound because storeAndRecord calls it
    // before returning and does not keep it.
    return storeAndRecord(gd, "building an engine", r, [&] {
        // Bore and stroke come from the estimate, not from the sliders of the same name. The unit
        // cost loses its fraction in the cast: 149.9 is stored as 149.
        return gd.createNewEngine(0, r.name, e.Cylinders, e.Layout, e.Fueltype, e.Induction, sliders, x.hp,
                                  x.torque, x.rpm, x.weight, x.displacement, x.length, x.width, e.transverse, x.mpg,
                                  x.designReq, x.manuReq, x.powerRating, x.fuelRating, x.dependabilityRating,
                                  x.overallRating, static_cast<float>(x.months), static_cast<int>(x.unitCost),
                                  x.designCost, w.year, x.maxEngineers, x.bore, x.stroke,
                                  static_cast<float>(x.smoothnessRating), e.Valve, e.DisplacementUseage,
                                  e.slider_tech, e.Turbine, e.Cyl_NumberOf, e.DesignPace, r.creditedCompany);
    });
}

ComponentBuildResult buildChassis(GameData& gd, const ComponentBuildRequest& request, const ChassisSliders& c,
                                  const DesignWorld& w) {
    // A chassis reads its credited company first.
    const ComponentBuildRequest r = credited(gd, request);
    // The company has been looked up by now, so a taken name only discards that work. A chassis
    // has no power or fit test, and this is its one refusal before the write.
    if (nameTaken(gd, r.name, 1)) return {BuildOutcome::NameTaken, 0};
    // The pointer leads into r's own optional, so r must outlive the call; null tells the estimate
    // that no studio skills were given.
    const ChassisEstimate x = estimateChassis(c, r.creditedSkills, w, DesignStage::Build,
                                              r.studioSkills ? &*r.studioSkills : nullptr);
    // Nineteen positions matched by order. The engine bay goes in as width then length, the
    // reverse of the maxEngineLength and maxEngineWidth arguments in the call below.
    const std::vector<float> sliders = {c.FD_Length,     c.FD_Width,       c.FD_Height,       c.FD_Weight,
                                        c.FD_ENG_Width,  c.FD_ENG_Length,  c.SUS_Stability,   c.SUS_Comfort,
                                        c.SUS_Performance, c.SUS_Braking,  c.SUS_Durability,  c.DE_Performance,
                                        c.DE_Control,    c.DE_Str,         c.DE_Depend,       c.TECH_Materials,
                                        c.TECH_Compoenents, c.TECH_Techniques, c.TECH_Tech};
    return storeAndRecord(gd, "building a chassis", r, [&] {
        return gd.createNewChassis(0, r.name, x.length, x.width, x.weight, x.maxEngineLength, x.maxEngineWidth,
                                   sliders, c.Fr_Suspension, c.Rr_Suspension, c.Frame_Type, c.Drivetrain,
                                   x.strengthRating, x.comfortRating, x.performanceRating, x.dependabilityRating,
                                   x.overall, x.designReqStored, x.manuReqStored, x.months, x.designCost,
                                   static_cast<int>(x.unitCost), x.maxEngineers, w.year, c.DesignPace,
                                   r.creditedCompany);
    });
}

// Like the engine, a gearbox checks its name before looking up the credited company, so a refused
// name costs no skill lookup. It has no power or fit test.
ComponentBuildResult buildGearbox(GameData& gd, const ComponentBuildRequest& request, const GearboxSliders& g,
                                  const DesignWorld& w) {
    if (nameTaken(gd, request.name, 3)) return {BuildOutcome::NameTaken, 0};
    const ComponentBuildRequest r = credited(gd, request);
    const GearboxEstimate x = estimateGearbox(g, r.creditedSkills, w, DesignStage::Build);
    return storeAndRecord(gd, "building a gearbox", r, [&] {
        // The first braced list holds the player's eight slider positions, the second the eight
        // catalogue figures of the gearbox type. Both are matched by order, and swapping two
        // entries would still compile.
        return gd.createNewGearbox(
            0, r.name, g.Gears, g.Reverse, g.Overdrive, g.Limited, g.Transaxle, g.LoRatio, g.HiRatio,
            g.TorqueInputRatio,
            {g.Tech_Material, g.Tech_Parts, g.Tech_Techniques, g.Tech_Tech, g.de_performance, g.de_fuel, g.de_depend,
             g.de_comfort},
            {g.GB_Weight, g.GB_Complexity, g.GB_Smoothness, g.GB_Comfort, g.GB_Fuel, g.GB_Performance, g.GB_Costs,
             g.GB_DesignCosts},
            g.GearboxType, x.power, x.fuel, x.performance, x.reliability, x.overall, x.weight, x.unitCost,
            x.designCost, x.manuReqStored, x.designReqStored, x.months, x.maxEngineers, w.year, x.maxTorque,
            x.comfort, g.DesignPace, r.creditedCompany);
    });
}
