// The rivals' chassis, engine, gearbox and vehicle designers: they settle the sliders and
// sub-components (drawn around the vehicle type, from the predesigned cache or from a
// copied player design), work out the figures, store the design and announce it.
#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <cmath>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "os/Portability.h"
#include "turn/rivals/AIGoalDesignCar.h"
#include "turn/rivals/HighPerformanceEngine.h"
#include "turn/rivals/RivalNews.h"

using namespace rivals;

namespace {

// Turns a vehicle type into stored chassis, engine, gearbox and vehicle designs for one rival
// company. Each design method follows one path: it takes its inputs from a copied design or from a
// choose method, has a figures function work them out, stores the result through GameData, adds
// the cost to spent_, may offer the design for sale, and posts a news item. The choose methods
// read the predesigned entry or draw around the type's ratings. The vehicle comes last, since it
// needs the three component records. Failure shows as an ID of -1.
std::string skillText(float skill) { return std::to_string(skill); }

// Loads the figures of the chosen parts into the input. The four part names must be settled first,
// as they are the lookup keys. As in the readers below, the arguments go by position, so two
// fields of the same type could be swapped without the compiler noticing.
void readChassisParts(GameData& gd, AIChassisDesignInput& in) {
    auto& f = in.frame;
    gd.fillChassisFrameData(in.Frame_Type, f.Frame_STR, f.Frame_Safety, f.Durability, f.Weight, f.Design, f.Manu,
                            f.Cost, f.Frame_Performance);
    // Front and rear read from the same suspension data; comparing the pointer tells which of the
    // two names belongs to the block being filled.
    for (auto* s : {&in.front, &in.rear}) {
        const std::string& name = s == &in.front ? in.Fr_Suspension : in.Rr_Suspension;
        gd.fillChassisSuspensionData(name, s->Suspension_Steering, s->Suspension_Braking, s->Suspension_Comfort,
                                     s->Suspension_Performance, s->Durability, s->Manu, s->Design, s->Cost);
    }
    auto& d = in.drive;
    gd.fillChassisDrivetrainData(in.Drivetrain, d.Drivetrain_RidePerformance, d.Drivetrain_RideSteering, d.Durability,
                                 d.Weight, d.Drivetrain_CarPerformance, d.Manu, d.Design, d.Cost, d.EngineWidthMod,
                                 d.EngineLengthMod);
}

// Needs in.Layout. Besides feeding engineFigures, the displacement usage and turbine values read
// here are passed on to createNewEngine, so they must belong to the layout that is finally kept.
void readLayout(GameData& gd, AIEngineDesignInput& in) {
    auto& l = in.layout;
    gd.fillEngineLayoutData(in.Layout, l.Cost, l.Engine_DesignCost, l.Design, l.Manu, l.Engine_Reliability, l.Weight,
                            l.Engine_Finish, l.Engine_Width, l.Engine_Length, l.Engine_LayoutSmooth,
                            l.Engine_LayoutValveLimit, l.DisplacementUseage, l.CylinderLengthArrangment,
                            l.Engine_LayoutFuel, l.Engine_LayoutPower, l.Turbine);
}
// Needs in.Cylinders. The cylinder count read here decides the early single-cylinder case in
// chooseEngineInputs and is later stored and shown in the news.
void readCylinders(GameData& gd, AIEngineDesignInput& in) {
    auto& c = in.cyl;
    gd.fillEngineCylData(in.Cylinders, c.Cyl_Cost, c.Cyl_DesignCost, c.Design, c.Manu, c.Cyl_Power, c.CylFuel,
                         c.CylReliability, c.Cyl_Weight, c.Cyl_Finish, c.Cyl_NumberOf, c.Cyl_Smooth);
}
void readFuel(GameData& gd, AIEngineDesignInput& in) {
    auto& f = in.fuel;
    gd.fillEngineFuelData(in.Fueltype, f.Fuel_Cost, f.Fuel_DesignCost, f.Design, f.Manu, f.Fuel_Power, f.Fuel_Fuel,
                          f.Fuel_Reliability, f.Fuel_Weight, f.Fuel_Finish, f.Fuel_RPM, f.Fuel_Smooth,
                          f.PopularityValues);
}
void readInduction(GameData& gd, AIEngineDesignInput& in) {
    auto& i = in.indu;
    gd.fillEngineInduData(in.Induction, i.Indu_Cost, i.Indu_DesignCost, i.Design, i.Manu, i.Indu_Power, i.Indu_Fuel,
                          i.Indu_Reliability, i.Indu_Weight, i.Indu_Finish);
}
void readValves(GameData& gd, AIEngineDesignInput& in) {
    auto& v = in.valve;
    gd.fillEngineValveData(in.Valve, v.Valve_Cost, v.Valve_DesignCost, v.Design, v.Manu, v.Valve_Fuel,
                           v.Valve_Reliability, v.Valve_Weight, v.Valve_Finish, v.Valve_RPM, v.Valve_Smooth,
                           v.Valve_Size, v.Valve_Power);
}

// The sale price of a new component or vehicle by difficulty.
std::int64_t offerPrice(double factor, std::int64_t unitCost, int difficulty, double hard1, double hard2) {
    // The fraction is cut off at each step. With factor 1.5 and a unit cost of 1000 the base is
    // 1500; at difficulty 1 with hard1 1.3 it becomes 1950, at difficulty 2 or more with hard2 1.4
    // it becomes 2100. Difficulty 0 keeps the base, and a price below 1 is returned without a
    // markup.
    std::int64_t price = static_cast<std::int64_t>(factor * static_cast<double>(unitCost));
    if (price >= 1) {
        if (difficulty == 1) price = static_cast<std::int64_t>(price * hard1);
        if (difficulty >= 2) price = static_cast<std::int64_t>(price * hard2);
    }
    return price;
}

}  // namespace

// ---- Chassis ----

void AIGoalDesignCar::chooseChassisInputs(AIChassisDesignInput& in, const CarTypeRecord& type) {
    // Fills the 19 sliders and the four part names, then loads the part figures. A part name may
    // still come back empty, which designChassis checks.
    auto& rnd = gd_.random();
    const std::string sk = skillText(skillChassis);
    auto randomPart = [&](int kind) {
        return gd_.returnRandomComponent(kind, type, sk, GameData::ComponentSkillRule::SkillOnly, false, "", false);
    };
    if (predesigned) {
        const auto& c = predesignedEntry.chassis;
        in.FD_Length = c.FD_Length, in.FD_Width = c.FD_Width, in.FD_Height = c.FD_Height, in.FD_Weight = c.FD_Weight;
        in.FD_ENG_Width = c.FD_ENG_Width, in.FD_ENG_Length = c.FD_ENG_Length, in.SUS_Stability = c.SUS_Stability;
        in.SUS_Comfort = c.SUS_Comfort, in.SUS_Performance = c.SUS_Performance, in.SUS_Braking = c.SUS_Braking;
        in.SUS_Durability = c.SUS_Durability, in.DE_Performance = c.DE_Performance, in.DE_Control = c.DE_Control;
        in.DE_Str = c.DE_Str, in.DE_Depend = c.DE_Depend, in.TECH_Materials = c.TECH_Materials;
        in.TECH_Compoenents = c.TECH_Compoenents, in.TECH_Techniques = c.TECH_Techniques, in.TECH_Tech = c.TECH_Tech;
        using T = GameData::ComponentTable;
        // A predesigned part is kept only if the current tables know its name; otherwise that one
        // part is drawn at random while the sliders and the other parts stay as stored.
        in.Frame_Type = gd_.hasSubComponent(c.Frame_Type, T::Frame) ? c.Frame_Type : randomPart(1);
        in.Fr_Suspension = gd_.hasSubComponent(c.Fr_Suspension, T::Suspension) ? c.Fr_Suspension : randomPart(2);
        in.Rr_Suspension = gd_.hasSubComponent(c.Rr_Suspension, T::Suspension) ? c.Rr_Suspension : randomPart(2);
        in.Drivetrain = gd_.hasSubComponent(c.Drivetrain, T::Drivetrain) ? c.Drivetrain : randomPart(3);
    } else {
        const double c = type.Rating_Cargo, pe = type.Rating_Performance, po = type.Rating_Power,
                     dr = type.Rating_Drivability, lu = type.Rating_Luxury, sa = type.Rating_Safety,
                     de = type.Rating_Dependability, W = type.WealthIndex;
        // Every rating gets the same treatment: a normal draw centred on 0.35 of the rating, plus
        // an eighth of the rating, plus a small constant, capped at 1. For a cargo rating of 0.8
        // and a draw at the centre this gives 0.28 + 0.1 + 0.15 = 0.53. There is no lower cap.
        const double g = std::min(1.0, rnd.nextNormal(0.35 * c, 0.125 * c) + 0.125 * c + 0.15);
        rnd.nextNormal(0.35 * type.Rating_Fuel, 0.125 * type.Rating_Fuel);  // drawn, not used
        const double mp = rnd.nextNormal(0.35 * po, 0.125 * po);
        const double md = rnd.nextNormal(0.35 * dr, 0.125 * dr);
        const double stab = std::min(1.0, md + 0.125 * dr + 0.05), pow = std::min(1.0, mp + 0.125 * po + 0.05);
        const double ml = rnd.nextNormal(0.35 * lu, 0.125 * lu);
        const double mpe = rnd.nextNormal(0.35 * pe, 0.125 * pe);
        const double perf = std::min(1.0, mpe + 0.125 * pe + 0.05), lux = std::min(1.0, ml + 0.125 * lu + 0.05);
        const double ms = rnd.nextNormal(0.35 * sa, 0.125 * sa);
        const double mde = rnd.nextNormal(0.35 * de, 0.125 * de);
        const double dep = std::min(1.0, mde + 0.125 * de + 0.05), saf = std::min(1.0, ms + 0.125 * sa + 0.05);
        const double mw = rnd.nextNormal(W / 14, W / 35);
        // The technology level follows wealth alone: at index 7 a centre draw gives 0.5 + 0.2 +
        // 0.05 = 0.75. Q is the wealth share that scales the design-effort sliders, so index 3.5
        // halves them.
        const double t = std::min(1.0, mw + W / 35 + 0.05), Q = W / 7;
        auto f = [](double x) { return static_cast<float>(x); };
        in.FD_Length = in.FD_Width = in.FD_Height = f(g);
        in.FD_Weight = f(perf + 0.1);
        // Maps the power value onto the upper part of the slider, so the engine bay does not
        // shrink to nothing for weak types: 0 gives 0.25, 0.6 gives 0.7 and 1 gives 1.
        in.FD_ENG_Width = in.FD_ENG_Length = f(pow * 0.75 + 0.25);
        in.SUS_Stability = f(stab), in.SUS_Comfort = f(lux), in.SUS_Performance = f(perf), in.SUS_Braking = f(saf);
        in.SUS_Durability = f(dep);
        in.DE_Performance = f((perf * 0.8 + perf * 0.2) * Q), in.DE_Control = f((stab * 0.8 + stab * 0.2) * Q);
        in.DE_Str = f((pow * 0.8 + pow * 0.2) * Q), in.DE_Depend = f((dep * 0.8 + dep * 0.2) * Q);
        in.TECH_Materials = in.TECH_Compoenents = in.TECH_Techniques = in.TECH_Tech = f(t);
        in.Frame_Type = randomPart(1);
        in.Fr_Suspension = randomPart(2);
        in.Rr_Suspension = randomPart(2);
        in.Drivetrain = randomPart(3);
    }
    // Comes after both branches because either may have replaced part names. Copied designs do not
    // pass through here; they take all their inputs from copyFrom.
    readChassisParts(gd_, in);
}

// Designs one chassis and fills the record only once it is stored. The ID is set to -1 first, so
// every early return leaves the caller a record marked as not made.
void AIGoalDesignCar::designChassis(const CarTypeRecord& type, ChassisRecord& out) {
    out.Chassis_ID = -1;
    carPriceRate = gd_.getCarPriceRate();
    AIChassisDesignInput in;
    if (copied)
        in.copyFrom(copiedChassis);
    else
        chooseChassisInputs(in, type);
    // One part without a name ends the design before a name is generated, anything is stored or
    // money is counted.
    if (in.Frame_Type.empty() || in.Fr_Suspension.empty() || in.Rr_Suspension.empty() || in.Drivetrain.empty()) return;
    const ChassisFigures f = chassisFigures(in, context(skillChassis));
    const std::string name = gd_.generateComponentDesignName(1, companyId, in.Drivetrain);
    const std::vector<float> sliders = {in.FD_Length,        in.FD_Width,         in.FD_Height,       in.FD_Weight,
                                        in.FD_ENG_Width,     in.FD_ENG_Length,    in.SUS_Stability,   in.SUS_Comfort,
                                        in.SUS_Performance,  in.SUS_Braking,      in.SUS_Durability,  in.DE_Performance,
                                        in.DE_Control,       in.DE_Str,           in.DE_Depend,       in.TECH_Materials,
                                        in.TECH_Compoenents, in.TECH_Techniques,  in.TECH_Tech};
    const std::int64_t id = gd_.createNewChassis(
        companyId, name, f.lengthCM, f.widthCM, f.weightKG, f.maxEngineLength, f.maxEngineWidth, sliders,
        in.Fr_Suspension, in.Rr_Suspension, in.Frame_Type, in.Drivetrain, static_cast<int>(f.strength),
        static_cast<int>(f.comfort), static_cast<int>(f.performance), static_cast<int>(f.dependability), f.overall,
        static_cast<int>(f.designReq), static_cast<int>(f.manuReq), -2, f.designCost, static_cast<int>(f.unitCost),
        f.maxEngineers, year, 0.35f, -1);
    // A chassis that could not be stored is neither offered nor announced.
    if (id <= 0) return;
    gd_.retrieveChassisInfoByID(id, out);
    spent_ += f.designCost;
    // The sale needs two draws to succeed, and the second is taken only if the first passes, so
    // the number of random values used depends on ExportDesigns. The second must exceed 7, where
    // engines and gearboxes need only exceed 6. The price factor lies between 1.4 and 1.5.
    const double u = gd_.random().nextRealInclusive(1);
    if (ExportDesigns >= u && gd_.random().nextIntUpTo(9) > 7)
        gd_.sellProducedComponent(1, companyId, id,
                                  offerPrice(gd_.random().nextRealInclusive(1) * 0.1 + 1.4, f.unitCost, difficulty,
                                             1.3, 1.4));
    const std::string company = gd_.getCompanyNameByID(companyId);
    gd_.insertAINews(company, fillWord(word(gd_, 2335), {company, in.Drivetrain, in.Frame_Type, in.Fr_Suspension,
                                                         in.Rr_Suspension, in.Drivetrain,
                                                         inUnits(gd_, 4, "kg", static_cast<float>(f.weightKG)),
                                                         std::to_string(f.overall)}));
}

// ---- Engine ----

void AIGoalDesignCar::chooseEngineInputs(AIEngineDesignInput& in, const CarTypeRecord& type) {
    // Settles the engine sliders and the five sub-components. The layout comes first, because its
    // child lists limit which cylinders, fuels, inductions and valves may be drawn after it. Each
    // helper below sets a name and at once reads its figures, so name and figures cannot drift
    // apart.
    auto& rnd = gd_.random();
    const std::string sk = skillText(skillEngine);
    std::vector<std::string> cylinders, fuels, inductions, valves;
    bool listsFilled = false;
    auto pick = [&](int kind, const std::vector<std::string>& allowed, bool flag) {
        // The allowed list is passed only after randomLayout has filled the lists. Before that, a
        // null pointer stands for no list, which is also how the layout itself is drawn.
        return gd_.returnRandomComponent(kind, type, sk, GameData::ComponentSkillRule::SkillOnly, false, "", flag,
                                         listsFilled ? &allowed : nullptr);
    };
    auto randomCylinders = [&] {
        in.Cylinders = pick(5, cylinders, false);
        readCylinders(gd_, in);
    };
    auto randomFuel = [&] {
        in.Fueltype = pick(6, fuels, false);
        readFuel(gd_, in);
    };
    auto randomInduction = [&] {
        in.Induction = pick(7, inductions, false);
        readInduction(gd_, in);
    };
    auto randomValves = [&] {
        in.Valve = pick(12, valves, true);
        readValves(gd_, in);
    };
    auto randomLayout = [&] {
        in.Layout = pick(4, {}, true);
        readLayout(gd_, in);
        // Refills all four lists for the new layout. The other helpers hold these vectors by
        // reference, so their later picks see the new contents.
        gd_.fillEngineChildLists(in.Layout, cylinders, fuels, inductions, valves, -1);
        listsFilled = true;
    };
    if (predesigned) {
        using T = GameData::ComponentTable;
        const auto& e = predesignedEntry.engine;
        const float cm = capitaMod;
        in.slider_displace = e.slider_displace, in.slider_length = e.slider_length, in.slider_width = e.slider_width;
        in.slider_weight = e.slider_weight, in.slider_rpm = e.slider_rpm, in.slider_torq = e.slider_torq;
        in.slider_eco = e.slider_eco, in.slider_designperformance = e.slider_designperformance;
        in.slider_designfueleco = e.slider_designfueleco;
        in.slider_designdependability = e.slider_designdependability;
        // Only the four technology sliders are scaled by capitaMod; the size, tuning and design
        // sliders are taken from the entry unchanged.
        in.slider_materials = e.slider_materials * cm, in.slider_compoenents = e.slider_compoenents * cm;
        in.slider_techniques = e.slider_techniques * cm, in.slider_tech = e.slider_tech * cm;
        in.EngineTransverse = false;
        // From here each part is kept if its table knows it. A missing part is redrawn together
        // with parts that come after it, but a later check puts the stored name back when that
        // name is known. With only the layout missing, for example, the random cylinders, fuel,
        // valves and induction are all replaced by the stored ones, and their figures are read
        // again.
        if (gd_.hasSubComponent(e.Layout, T::Layout)) {
            in.Layout = e.Layout;
            readLayout(gd_, in);
        } else {
            randomLayout();
            randomCylinders(), randomFuel(), randomInduction(), randomValves();
        }
        if (gd_.hasSubComponent(e.Cylinders, T::Cylinder)) {
            in.Cylinders = e.Cylinders;
            readCylinders(gd_, in);
        } else {
            randomCylinders(), randomFuel(), randomInduction(), randomValves();
        }
        if (gd_.hasSubComponent(e.Fueltype, T::Fuel)) {
            in.Fueltype = e.Fueltype;
            readFuel(gd_, in);
        } else {
            randomFuel(), randomInduction(), randomValves();
        }
        if (gd_.hasSubComponent(e.Valve, T::Valve)) {
            in.Valve = e.Valve;
            readValves(gd_, in);
        } else {
            // The valves are checked before the induction, so the induction drawn here lasts only
            // if the stored induction is unknown too, and in that case it is drawn once more
            // below.
            randomValves(), randomInduction();
        }
        if (gd_.hasSubComponent(e.Induction, T::Induction)) {
            in.Induction = e.Induction;
            readInduction(gd_, in);
        } else {
            randomInduction();
        }
        return;
    }
    const double po = type.Rating_Power, fu = type.Rating_Fuel, pe = type.Rating_Performance,
                 de = type.Rating_Dependability, W = type.WealthIndex;
    const double a = rnd.nextNormal(0.35 * po, 0.125 * po);
    const double b = rnd.nextNormal(0.35 * fu, 0.125 * fu);
    const double c = rnd.nextNormal(0.35 * pe, 0.125 * pe);
    const double e = rnd.nextNormal(0.35 * de, 0.125 * de);
    // Caps a slider at 1 and, before 1910, lifts low values: in 1905 a result of 0.1 becomes 0.25,
    // while in 1910 it stays 0.1. The fuel economy slider does not get this floor.
    auto early = [&](double x) { return year < 1910 && x < 0.25 ? 0.25 : std::min(1.0, x); };
    const double I = early(a + po * 0.2 + 0.05), J = std::min(1.0, b + fu * 0.2 + 0.05),
                 K = early(c + pe * 0.2 + 0.05), Q = W / 7;
    auto f = [](double x) { return static_cast<float>(x); };
    // Displacement, length and width are drawn separately, each between 0.7 and 1 times the power
    // value I, so a strong type gets a big engine with some variation in shape.
    in.slider_displace = f(rnd.nextRealExclusive(0.3 * I) + 0.7 * I);
    in.slider_length = f(rnd.nextRealExclusive(0.3 * I) + 0.7 * I);
    in.slider_width = f(rnd.nextRealExclusive(0.3 * I) + 0.7 * I);
    in.slider_weight = f(rnd.nextRealExclusive(0.25) + 0.1);
    in.slider_rpm = f(K), in.slider_torq = f(I), in.slider_eco = f(J);
    // Seven tenths of the value always count and three tenths grow with wealth. With K 0.8 and
    // wealth 3.5 this is 0.12 + 0.56 = 0.68; at wealth 7 the full 0.8 is reached, and at wealth 8
    // it goes slightly above.
    in.slider_designperformance = f(K * 0.3 * Q + K * 0.7);
    in.slider_designfueleco = f(J * 0.3 * Q + J * 0.7);
    // Here wealth weighs more: index 0 keeps half of the dependability value, index 7 all of it.
    in.slider_designdependability = f((std::min(1.0, e + de * 0.2 + 0.05) * 0.5) * (Q + 1));
    in.slider_materials = f(rnd.nextNormal(W / 14, W / 35) + W / 35);
    in.slider_compoenents = f(rnd.nextNormal(W / 14, W / 35) + W / 35);
    in.slider_techniques = f(rnd.nextNormal(W / 14, W / 35) + W / 35);
    in.slider_tech = f(rnd.nextNormal(W / 14, W / 35) + W / 35);
    in.EngineTransverse = false;
    randomLayout();
    randomCylinders();
    // Must follow randomCylinders, which reads the cylinder count. An early single-cylinder engine
    // gets fixed middling sliders in place of those drawn from the ratings; displacement, weight
    // and the three design sliders keep their drawn values.
    if (in.cyl.Cyl_NumberOf == 1 && year < 1910) {
        in.slider_rpm = in.slider_torq = in.slider_length = in.slider_width = 0.75f;
        in.slider_eco = 0.25f;
        in.slider_compoenents = in.slider_tech = in.slider_materials = in.slider_techniques = 0.5f;
    }
    randomFuel(), randomInduction(), randomValves();
}

// Draws a near-maximum engine. The parts are picked for the made-up type filled by
// startHighPerformanceEngine and with a fixed skill of 40, not for the vehicle type or the rival's
// own engine skill. Returns true only if all five parts have a name.
bool AIGoalDesignCar::chooseHighPerformanceEngineInputs(AIEngineDesignInput& in) {
    CarTypeRecord type;
    rivals::startHighPerformanceEngine(gd_, [this] { return uniform(); }, in, type);
    auto pick = [&](int kind, const std::vector<std::string>* allowed) {
        return gd_.returnRandomComponent(kind, type, "40", GameData::ComponentSkillRule::SkillOnly, false, "", false,
                                         allowed);
    };
    in.Layout = pick(4, nullptr);
    readLayout(gd_, in);
    std::vector<std::string> cylinders, fuels, inductions, valves;
    gd_.fillEngineChildLists(in.Layout, cylinders, fuels, inductions, valves, -1);
    // The trimming removes entries from the front of the lists but cannot empty one: the size
    // tests leave at least two cylinders, two inductions and one valve. Five cylinder entries, for
    // example, lose the first two and keep three.
    if (cylinders.size() >= 4) cylinders.erase(cylinders.begin(), cylinders.begin() + 2);
    // The draw is made only when there are at least three inductions. Seven entries first lose the
    // front one, and the remaining six then lose those at positions 2 and 3, leaving four. Six
    // entries lose only the front one.
    if (inductions.size() >= 3 && gd_.random().nextIntUpTo(2) == 1) {
        inductions.erase(inductions.begin());
        if (inductions.size() >= 6) inductions.erase(inductions.begin() + 2, inductions.begin() + 4);
    }
    // Stops with the layout set but the other four names not yet chosen.
    if (fuels.empty()) return false;
    if (valves.size() >= 5) valves.erase(valves.begin(), valves.begin() + 4);
    in.Cylinders = pick(5, &cylinders);
    readCylinders(gd_, in);
    in.Fueltype = pick(6, &fuels);
    readFuel(gd_, in);
    in.Induction = pick(7, &inductions);
    readInduction(gd_, in);
    in.Valve = pick(12, &valves);
    readValves(gd_, in);
    return !in.Layout.empty() && !in.Cylinders.empty() && !in.Fueltype.empty() && !in.Induction.empty() &&
           !in.Valve.empty();
}

// Designs one engine to suit the given bay and fills the record only on success. Types at the very
// top in performance, power and wealth take the high-performance path even when a player design
// was copied.
void AIGoalDesignCar::designEngine(const CarTypeRecord& type, EngineRecord& out, int bayLength, int bayWidth) {
    AIEngineDesignInput in;
    if (type.Rating_Performance > 0.98f && type.Rating_Power > 0.98f && type.WealthIndex > 6)
        chooseHighPerformanceEngineInputs(in);
    else if (copied)
        in.copyFrom(copiedEngine);
    else
        chooseEngineInputs(in, type);
    out.Engine_ID = -1;
    // This check also covers the high-performance path, whose return value is not looked at: a
    // part it failed to choose still has an empty name here.
    if (in.Layout.empty() || in.Cylinders.empty() || in.Fueltype.empty() || in.Induction.empty() || in.Valve.empty())
        return;
    const EngineFigures f = engineFigures(in, type, bayLength, bayWidth, predesigned, context(skillEngine));
    if (!f.made) return;
    const std::string name = gd_.generateComponentDesignName(2, companyId, std::to_string(f.hp) + "hp");
    // The length and width entries come from the figures, not from the input, so what is stored is
    // what engineFigures settled on for the bay. slider_tech is not in this list; it goes to
    // createNewEngine as an argument of its own. Techniques stands before components here.
    const std::vector<float> sliders = {in.slider_displace,  f.sl,
                                        f.sw,                in.slider_weight,
                                        in.slider_rpm,       in.slider_torq,
                                        in.slider_eco,       in.slider_materials,
                                        in.slider_techniques, in.slider_compoenents,
                                        in.slider_designperformance, in.slider_designfueleco,
                                        in.slider_designdependability};
    const std::int64_t id = gd_.createNewEngine(
        companyId, name, in.Cylinders, in.Layout, in.Fueltype, in.Induction, sliders, f.hp, f.torque, f.rpm, f.weight,
        f.v, f.length, f.width, in.EngineTransverse, f.mpg, static_cast<int>(f.designReq),
        static_cast<int>(f.manuReq), static_cast<int>(f.power), static_cast<int>(f.economy),
        static_cast<int>(f.reliability), static_cast<int>(f.overall), -2, static_cast<int>(f.unitCost), f.designCost,
        year, f.maxEngineers, f.bore, f.stroke, f.smooth, in.Valve, in.layout.DisplacementUseage, in.slider_tech,
        in.layout.Turbine, in.cyl.Cyl_NumberOf, 0.35f, -1);
    // The ID is reset because the failed read was given the caller's record to fill. The caller
    // can then rely on -1 alone, whatever else the record holds.
    if (id <= 0 || !gd_.retrieveEngineInfoByID(id, out)) {
        out.Engine_ID = -1;
        return;
    }
    spent_ += f.designCost;
    if (gd_.random().nextRealExclusive(1) <= ExportDesigns && gd_.random().nextIntUpTo(9) > 6)
        gd_.sellProducedComponent(2, companyId, id,
                                  offerPrice(uniform() * 0.1 + 1.4, f.unitCost, difficulty, 1.3, 1.4));
    const std::string company = gd_.getCompanyNameByID(companyId);
    gd_.insertAINews(company, fillWord(word(gd_, 2336), {company, in.Layout, std::to_string(in.cyl.Cyl_NumberOf),
                                                         inUnits(gd_, 2, "hp", static_cast<float>(f.hp)),
                                                         inUnits(gd_, 3, "ft-lbs", static_cast<float>(f.torque)),
                                                         inUnits(gd_, 4, "lbs", static_cast<float>(f.weight)),
                                                         std::to_string(static_cast<int>(f.overall))}));
}

// ---- Gearbox ----

void AIGoalDesignCar::chooseGearboxInputs(AIGearboxDesignInput& in, const CarTypeRecord& type) {
    // Fills the gearbox sliders, type, gear count and extras. On failure it returns early with an
    // empty type or with Gears at -1, and designGearbox tests for both before going on.
    auto& rnd = gd_.random();
    const std::string sk = skillText(skillTransmission);
    using T = GameData::ComponentTable;
    auto pick = [&](int kind, const std::string& gearboxType) {
        return gd_.returnRandomComponent(kind, type, sk, GameData::ComponentSkillRule::SkillOnly, false, gearboxType,
                                         false);
    };
    std::string gears;
    if (predesigned) {
        const auto& g = predesignedEntry.gearbox;
        in.LoRatio = g.LoRatio, in.HiRatio = g.HiRatio, in.TorqueInputRatio = g.TorqueInputRatio;
        in.Tech_Material = g.Tech_Material, in.Tech_Parts = g.Tech_Parts, in.Tech_Techniques = g.Tech_Techniques;
        in.Tech_Tech = g.Tech_Tech, in.de_performance = g.de_performance, in.de_fuel = g.de_fuel;
        in.de_depend = g.de_depend, in.de_comfort = g.de_comfort;
        in.GearboxType = gd_.hasSubComponent(g.GearboxType, T::Gearbox) ? g.GearboxType : pick(8, "");
        if (in.GearboxType.empty()) return;
        // Gear counts are looked up by name, so the stored number is turned into text first: 4
        // becomes "4". If that count is unknown, one is drawn for the gearbox type just settled,
        // which is why the type comes first.
        gears = std::to_string(g.Gears);
        if (!gd_.hasSubComponent(gears, T::Gears)) gears = pick(9, in.GearboxType);
        if (gears.empty()) {
            in.Gears = -1;
            return;
        }
        in.Overdrive = g.Overdrive, in.Limited = g.Limited, in.Transaxle = g.Transaxle, in.Reverse = g.Reverse;
    } else {
        const double po = type.Rating_Power, pe = type.Rating_Performance, de = type.Rating_Dependability,
                     fu = type.Rating_Fuel, W = type.WealthIndex;
        const double h = rnd.nextNormal(0.35 * po, 0.125 * po);
        const double o = rnd.nextNormal(0.35 * pe, 0.125 * pe);
        const double v = rnd.nextNormal(0.35 * de, 0.125 * de);
        const double f = rnd.nextNormal(0.35 * fu, 0.125 * fu);
        const double w = std::min(1.0, v + de * 0.2 + 0.05);
        // C stands for performance, D for power and Iu for fuel economy. With a rating of 1 and a
        // draw at the centre each gives 0.35 + 0.2 + 0.05 = 0.6.
        double C = std::min(1.0, o + pe * 0.2 + 0.05), D = std::min(1.0, h + po * 0.2 + 0.05),
               Iu = std::min(1.0, f + fu * 0.2 + 0.05);
        // Uses the same limits as the high-performance test in designEngine. For such a type the
        // low ratio goes to 0, the high ratio and torque input to 1, and fuel economy no longer
        // plays a part.
        const bool top = pe > 0.98 && po > 0.98 && W > 6;
        if (top) Iu = 0, C = 1, D = 1;
        const double J = W / 7, cm = capitaMod;
        auto fl = [](double x) { return static_cast<float>(x); };
        in.LoRatio = fl(Iu), in.HiRatio = fl(C), in.TorqueInputRatio = fl(D);
        // C is capped at 1, so the other branch runs only when performance reaches that cap on a
        // type of wealth 3 or less. There the parts, techniques and tech sliders take capitaMod
        // whole, without the dependability factor w.
        if (C < 1 || W > 3) {
            in.Tech_Material = fl(C);
            // Half of C is fixed and half grows with wealth: C 0.8 at wealth 3.5 gives 0.2 + 0.4 =
            // 0.6.
            in.de_performance = in.de_fuel = fl(J * (C * 0.5) + C * 0.5);
            in.Tech_Parts = in.Tech_Techniques = in.Tech_Tech = fl(w * cm);
            in.de_depend = in.de_comfort = fl(cm * (J * w * 0.5 + w * 0.5));
        } else {
            in.Tech_Material = 1;
            in.de_performance = in.de_fuel = fl(J * (C * 0.5) + 0.5);
            in.Tech_Parts = in.Tech_Techniques = in.Tech_Tech = fl(cm);
            in.de_depend = in.de_comfort = fl(cm * J * w * 0.5 + 0.5);
        }
        // Must come after the branches above, which would otherwise overwrite these maximum values
        // with scaled ones.
        if (top) in.de_performance = 1, in.Tech_Material = 1, in.Tech_Tech = 1;
        in.GearboxType = pick(8, "");
        if (in.GearboxType.empty()) {
            in.Gears = -1;
            return;
        }
        gears = pick(9, in.GearboxType);
        if (gears.empty()) {
            in.Gears = -1;
            return;
        }
        // The year decides which extras may be drawn. From 1933 to 1955 Limited stays 0 while the
        // other two are drawn; before 1933 all three are 0. disableTechYears opens all three in
        // any year.
        if (year > 1955 || gd_.disableTechYears) {
            in.Limited = static_cast<int>(rnd.nextIntUpTo(1));
            in.Overdrive = static_cast<int>(rnd.nextIntUpTo(1));
            in.Transaxle = static_cast<int>(rnd.nextIntUpTo(1));
        } else if (year >= 1933) {
            in.Overdrive = static_cast<int>(rnd.nextIntUpTo(1));
            in.Limited = 0;
            in.Transaxle = static_cast<int>(rnd.nextIntUpTo(1));
        } else {
            in.Overdrive = in.Limited = in.Transaxle = 0;
        }
        in.Reverse = 1;
    }
    // Reached only with a known type and a gear text that is not empty. in.Gears has not been
    // given a count in either branch, so it is passed along with the text here and must not be
    // read earlier.
    gd_.fillGearboxData(in.GearboxType, in.GB_Weight, in.GB_Complexity, in.GB_Smoothness, in.GB_Comfort, in.GB_Fuel,
                        in.GB_Performance, in.GB_Costs, in.GB_DesignCosts, gears, in.Gears);
}

// Designs one gearbox; the record keeps ID -1 unless the gearbox was stored and read back. Cost,
// sale offer and news all come after that point, so a failed design leaves no trace in them.
void AIGoalDesignCar::designGearbox(const CarTypeRecord& type, GearboxRecord& out) {
    out.Gearbox_ID = -1;
    AIGearboxDesignInput in;
    if (copied)
        in.copyFrom(copiedGearbox);
    else
        chooseGearboxInputs(in, type);
    if (in.GearboxType.empty() || in.Gears == -1) return;
    const GearboxFigures f = gearboxFigures(in, context(skillTransmission));
    const std::string name =
        gd_.generateComponentDesignName(3, companyId, fillWord(word(gd_, 1478), {std::to_string(in.Gears)}));
    const std::int64_t id = gd_.createNewGearbox(
        companyId, name, in.Gears, in.Reverse, in.Overdrive, in.Limited, in.Transaxle, in.LoRatio, in.HiRatio,
        in.TorqueInputRatio,
        {in.Tech_Material, in.Tech_Parts, in.Tech_Techniques, in.Tech_Tech, in.de_performance, in.de_fuel,
         in.de_depend, in.de_comfort},
        {in.GB_Weight, in.GB_Complexity, in.GB_Smoothness, in.GB_Comfort, in.GB_Fuel, in.GB_Performance, in.GB_Costs,
         in.GB_DesignCosts},
        in.GearboxType, f.power, f.fuel, f.performance, f.reliability, f.overall, f.weight, f.unitCost, f.designCost,
        f.manuReq, f.designReq, -2, f.maxEngineers, year, f.maxTorque, f.comfort, 0.35f, -1);
    if (id <= 0 || !gd_.retrieveGearboxInfoByID(id, out)) {
        out.Gearbox_ID = -1;
        return;
    }
    spent_ += f.designCost;
    if (ExportDesigns >= uniform() && gd_.random().nextIntUpTo(9) > 6)
        gd_.sellProducedComponent(3, companyId, id, offerPrice(uniform() * 0.1 + 1.4, f.unitCost, difficulty, 1.3, 1.4));
    const std::string company = gd_.getCompanyNameByID(companyId);
    gd_.insertAINews(company, fillWord(word(gd_, 2338), {company, std::to_string(in.Gears), in.GearboxType,
                                                         std::to_string(f.weight), std::to_string(f.overall)}));
}

// ---- Vehicle ----

void AIGoalDesignCar::chooseVehicleSliders(AIVehicleDesignSliders& s, const CarTypeRecord& type) {
    // Settles the 21 vehicle sliders and the target buyers. Even a predesigned vehicle gets its
    // buyer gender, income and age by draw; only its sliders come from the entry.
    auto& rnd = gd_.random();
    if (predesigned) {
        const auto& e = predesignedEntry;
        s.iS = e.Scroll_InteriorStyle, s.iI = e.Scroll_InteriorInno, s.iL = e.Scroll_InteriorLux;
        s.iC = e.Scroll_InteriorComf, s.iSf = e.Scroll_InteriorSafe, s.iT = e.Scroll_InteriorTech;
        s.mQ = e.Scroll_MatMatQual, s.mI = e.Scroll_MatMatInterQual, s.mP = e.Scroll_MatPaintQual;
        s.mT = e.Scroll_MatManuTech, s.dS = e.Scroll_DesignStyle, s.dL = e.Scroll_DesignLux;
        s.dSf = e.Scroll_DesignSafety, s.dC = e.Scroll_DesignCargo, s.dD = e.Scroll_DesignDepend;
        s.tDm = e.Scroll_TestDemo, s.tP = e.Scroll_TestPerform, s.tF = e.Scroll_TestFuel, s.tC = e.Scroll_TestComf;
        s.tU = e.Scroll_TestUtil, s.tR = e.Scroll_TestReli;
        s.DemoGender = static_cast<int>(rnd.nextIntUpTo(2));
        s.DemoIncome = static_cast<int>(rnd.nextIntUpTo(7));
        s.DemoAge = static_cast<int>(rnd.nextIntUpTo(3));
        return;
    }
    const double lu = type.Rating_Luxury, sa = type.Rating_Safety, ca = type.Rating_Cargo,
                 de = type.Rating_Dependability, pe = type.Rating_Performance, fu = type.Rating_Fuel;
    // Mixes the type's need with the rival's own taste: a draw around 0.35 of the type's rating,
    // plus a fifth of the company preference, plus 0.05, at most 1. Rating 1 and preference 0.5
    // give 0.35 + 0.1 + 0.05 = 0.5 at the centre.
    auto n = [&](double w, double pref) { return std::min(1.0, rnd.nextNormal(0.35 * w, 0.125 * w) + pref * 0.2 + 0.05); };
    double c = n(lu, Rating_Luxury);
    const double f = n(lu, QualityAggression);
    const double l = n(sa, Rating_Safety);
    const double r = n(ca, Rating_Cargo);
    const double v = n(de, Rating_Dependability);
    const double B = n(pe, Rating_Performance);
    const double F = n(fu, Rating_Fuel);
    // A vehicle built mainly for performance gives up comfort: with B 0.9 and c 0.3 the limit is
    // 0.75, so c drops to 0.15. This has to happen before K and the interior sliders are worked
    // out from c.
    if (B > c * 2.5) c *= 0.5;
    // At wealth 3.5 and c 0.6, K is 0.09 + 0.42 = 0.51. Safety and cargo use the same 0.3 to 0.7
    // split below; dependability uses 0.4 to 0.6 and so leans more on wealth.
    const double J = type.WealthIndex / 7.0, K = c * 0.3 * J + c * 0.7, cm = capitaMod;
    auto fl = [](double x) { return static_cast<float>(x); };
    s.iS = s.iI = s.iL = s.iC = fl(c * cm);
    s.iSf = fl(l * cm), s.iT = fl(c * cm);
    s.mQ = s.mI = s.mP = s.mT = fl(f * cm);
    s.dS = s.dL = fl(cm * K);
    s.dSf = fl((l * 0.3 * J + l * 0.7) * cm), s.dC = fl((r * 0.3 * J + r * 0.7) * cm);
    s.dD = fl((v * 0.4 * J + v * 0.6) * cm);
    s.DemoGender = static_cast<int>(rnd.nextIntUpTo(2));
    s.DemoIncome = static_cast<int>(rnd.nextIntUpTo(7));
    s.DemoAge = static_cast<int>(rnd.nextIntUpTo(3));
    s.tDm = fl(cm * (uniform() * QualityAggression));
    s.tP = fl(B * cm), s.tF = fl(F * cm), s.tC = fl(c * cm), s.tU = fl(r * cm), s.tR = fl(v * cm);
}

// Picks a predesigned body for the vehicle type and year, stores its meshes and returns the ID of
// the main one. Returns -1 when there is none to use, and the caller then makes up the sizes
// itself.
int AIGoalDesignCar::loadPredesignedBody(const std::string& carTypeName, float& length, float& width, float& height,
                                         float& drag) {
    if (!gd_.services()) return -1;
    const std::string model = gd_.getRandomAcceptableCarMesh(carTypeName, year);
    std::vector<const PredesignedCar*> candidates;
    for (const PredesignedCar& car : gd_.services()->predesignedCars()) {
        os::pumpWindowMessage();
        // A car fits if it has the chosen mesh and was on offer in this year; both the first and
        // the last year count.
        if (car.baseMesh == model && car.startYear <= year && year <= car.deathYear) candidates.push_back(&car);
    }
    // This guard must come before the draw: the size is unsigned, so size() - 1 on an empty list
    // would wrap round to a huge number.
    if (candidates.empty()) return -1;
    const std::vector<std::string> lines =
        candidates[gd_.random().nextIntUpTo(static_cast<std::uint32_t>(candidates.size() - 1))]->bodyLines;
    const auto rev = std::find(lines.begin(), lines.end(), std::string("REV 1"));
    // The body record: vehicle type, mesh, length, width, height, a placeholder, the mesh
    // again, material, position (3), orientation (x, y, z, w) and pose weights.
    const std::size_t r = static_cast<std::size_t>(rev - lines.begin());
    // The fixed record reaches up to line r + 16, so at least r + 17 lines are needed before any
    // of them may be indexed.
    if (rev == lines.end() || lines.size() < r + 17) return -1;
    // The body's numbers are read whole before anything is stored: a body with one that is not
    // finite is passed over, never stored in part.
    bool usable = true;
    // Reads one line as a float and notes a bad value instead of stopping, so the parsing can run
    // to the end and be judged once. The test is written negated because a comparison with a NaN
    // is false and would slip through the plain form.
    auto real = [&](std::size_t i) {
        const double v = std::atof(lines[i].c_str());
        if (!(std::fabs(v) <= FLT_MAX)) {  // infinite, no number, or beyond a float
            usable = false;
            return 0.0f;
        }
        return static_cast<float>(v);
    };
    struct Part {
        std::string mesh, material, weights;
        float x, y, z, w, qx, qy, qz;
    };
    // The lines hold the orientation as x, y, z, w, but Part keeps w ahead of the other three.
    // That is why r + 15 is read before r + 12 to r + 14; the accessories below follow the same
    // pattern.
    std::vector<Part> parts = {{lines[r + 7], lines[r + 8], lines[r + 16], real(r + 9), real(r + 10), real(r + 11),
                                real(r + 15), real(r + 12), real(r + 13), real(r + 14)}};
    // The drag starts from the caller's value, so a body without an AERO line leaves it as it was.
    // If there are several such lines, the last one wins.
    float l = real(r + 3), wd = real(r + 4), h = real(r + 5), d = drag;
    for (std::size_t i = r + 17; i < lines.size(); ++i) {
        os::pumpWindowMessage();
        if (lines[i] == "NEWACCESSORY" && i + 11 < lines.size()) {
            // Placeholder, mesh, material, position (3), orientation (x, y, z, w), pose weights.
            parts.push_back({lines[i + 2], lines[i + 3], lines[i + 11], real(i + 4), real(i + 5), real(i + 6),
                             real(i + 10), real(i + 7), real(i + 8), real(i + 9)});
            // Together with the loop's own step this jumps over the 12 lines of the accessory, so
            // a mesh or material name is not mistaken for a marker. A record cut short by the end
            // of the list is not added.
            i += 11;
        } else if (lines[i] == "NEWDECAL" && i + 2 < lines.size() && lines[i + 2] == "DECAL" && i + 10 < lines.size()) {
            // Placeholder, "DECAL", material, centre (3), axis, angle, width, height: kept as a
            // part named "DECAL" whose rotation fields carry the axis, angle, width and height.
            parts.push_back({"DECAL", lines[i + 3], "", real(i + 4), real(i + 5), real(i + 6), real(i + 10),
                             real(i + 7), real(i + 8), real(i + 9)});
            i += 10;
        } else if (lines[i] == "AERO" && i + 1 < lines.size()) {
            d = real(i + 1);
            i += 1;
        }
    }
    if (!usable) {
        logMessage("A predesigned body holds a number that is not finite; it is passed over");
        return -1;
    }
    // The caller's sizes are written only here, once every number has proved usable.
    length = l, width = wd, height = h, drag = d;
    int body = -1;
    for (const Part& p : parts) {
        // The first part becomes the main body, added with kind 1 and parent -1; all later parts
        // are added with kind 2 and its ID as parent. If the main body cannot be stored, no other
        // part is tried.
        const int id = gd_.addBuiltCarMesh(body < 0 ? 1 : 2, p.mesh, p.material, p.x, p.y, p.z, p.w, p.qx, p.qy, p.qz,
                                           p.weights, body);
        if (body < 0) body = id;
        if (body < 0) return -1;
    }
    return body;
}

// Builds a vehicle from three finished components and returns its ID, or -1. For a first model on
// the highest difficulty it also calls itself to add trims; those calls pass variant as true,
// which keeps them from adding trims of their own.
std::int64_t AIGoalDesignCar::designVehicle(const std::string& carTypeName, const CarTypeRecord& type,
                                            ChassisRecord& chassis, EngineRecord& engine, GearboxRecord& gearbox,
                                            const std::string& marqueName, bool maySell, bool variant,
                                            const std::string& parentName, std::int64_t parentId) {
    auto& rnd = gd_.random();
    // A trim shares the model name of its parent and gets a suffix: a space and at most six
    // letters of a new name, seven characters in all. A first model has an empty suffix.
    const std::string model = !variant || parentName.empty() ? gd_.generateUniqueRandomName() : parentName;
    const std::string trim = variant ? (" " + gd_.generateUniqueRandomName()).substr(0, 7) : std::string();
    AIVehicleDesignSliders s;
    if (copied)
        s.copyFrom(copiedVehicle);
    else
        chooseVehicleSliders(s, type);

    const std::string& susp = chassis.suspension;
    // The suspension text holds front and rear joined by a bar: "A|B" gives front A and rear B.
    // Without a bar both ends get the whole text.
    const std::string front = susp.substr(0, susp.find('|'));
    const std::string rear = susp.substr(susp.rfind('|') == std::string::npos ? 0 : susp.rfind('|') + 1);
    ChassisParts parts;
    gd_.subComponentsDataForCarDesigner(chassis.Frame_Type, parts.frameSafety, front, parts.frontSteering,
                                        parts.frontBraking, rear, parts.rearSteering, parts.rearBraking,
                                        chassis.Drivetrain, parts.ridePerformance, parts.chassisBraking,
                                        static_cast<int>(chassis.Chassis_ID));

    VehicleBody body;
    // A drag of -1 means not known yet. It stays so unless the predesigned body supplies one, and
    // then a value is drawn below.
    body.cd = -1;
    const int mesh = loadPredesignedBody(carTypeName, body.length, body.width, body.height, body.cd);
    // The chassis is measured in centimetres and the body in inches, so 400 cm becomes about
    // 157.5.
    const float lenIn = chassis.ChassisLengthCM * 0.3937f, widIn = chassis.ChassisWidthCM * 0.3937f;
    if (mesh == -1) {
        body.length = rnd.nextIntUpTo(15) + lenIn;
        body.width = rnd.nextIntUpTo(12) + widIn;
        body.height = rnd.nextIntUpTo(25) + body.width * 0.55f;
    }
    // A body may not be shorter than its chassis. For a 400 cm chassis a shorter body is set to
    // 157.48 + 12 = 169.48 inches and made 5 percent taller. Width works alike with a smaller
    // margin: 150 cm gives about 59.8. Bodies drawn just above start from the chassis size, so
    // this matters for the predesigned ones.
    if (body.length < lenIn) body.length = lenIn + chassis.ChassisLengthCM * 0.03f, body.height *= 1.05f;
    if (body.width < widIn)
        body.width = chassis.ChassisWidthCM * 0.005f + chassis.ChassisWidthCM / 2.54f, body.height *= 1.05f;
    // Three draws put the coefficient between 0.2 and 0.65. Early years add to it, for example 0.4
    // in 1900, and years after 1990 take off a tenth of a percent each, so 1 percent in 2000. A
    // frozen game ignores the year and takes off 3.1 percent.
    if (!(body.cd > 0)) {
        const double u1 = uniform(), u2 = uniform(), u3 = uniform();
        double cd = u3 * 0.1 + u2 * 0.15 + u1 * 0.2 + 0.2;
        if (frozen)
            cd = cd - cd * 0.1 * 0.31;
        else if (year < 1923)
            cd += 40.0 / (year - 1800);
        else if (year > 1990)
            cd -= (year - 1990) * 0.01 * cd * 0.1;
        body.cd = static_cast<float>(cd);
    }

    ChassisStatic cs;
    cs.staticDependability = static_cast<float>(chassis.StaticOverallDependabilty);
    cs.staticPerformance = static_cast<float>(chassis.StaticOverallPerformance);
    cs.strength = static_cast<float>(chassis.Overall_Strength),
    cs.comfort = static_cast<float>(chassis.Overall_Comfort);
    cs.performance = static_cast<float>(chassis.Overall_Performance);
    cs.dependability = static_cast<float>(chassis.Overall_Dependabilty);
    float image[4] = {0, 0, 0, 0};
    gd_.getImageRatings(companyId, image[0], image[1], image[2], image[3]);
    const VehicleSkills sk{skillRnd, skillBody, skillLux, skillSafety};
    const VehicleFigures f =
        vehicleFigures(s, type, chassis, cs, parts, engine, gearbox, body, sk, image, context(skillBody));
    // No car record has been created and no cost counted at this point, so the caller only sees
    // -1.
    if (!f.made) return -1;

    NewCarDesign d;
    d.companyId = companyId;
    d.name = model + trim;
    d.trim = marqueName;
    d.chassisId = static_cast<int>(chassis.Chassis_ID);
    d.engineId = static_cast<int>(engine.Engine_ID);
    d.gearboxId = static_cast<int>(gearbox.Gearbox_ID);
    // The sliders are stored by position, so this order is part of the data: interior, materials,
    // design, then testing. A new slider would need the array size and the copy below changed as
    // well.
    const float sliders[21] = {s.iS, s.iI, s.iL, s.iC, s.iSf, s.iT, s.mQ, s.mI, s.mP, s.mT, s.dS,
                               s.dL, s.dSf, s.dC, s.dD, s.tDm, s.tP, s.tF, s.tC, s.tU, s.tR};
    std::copy(sliders, sliders + 21, d.sliders);
    d.unitCost = static_cast<std::int32_t>(f.unitCost);
    d.designCost = f.designCost;
    d.developmentTurns = -2;
    d.yearBuilt = year, d.manuReq = f.manuReq, d.designReq = f.designReq;
    // Also stored by position. The order differs from that of the sliders, with the overall rating
    // last.
    const int ratings[10] = {f.performance, f.drivability, f.luxury,  f.safety,        f.fuel,
                             f.power,       f.cargoRating, f.quality, f.dependability, f.overall};
    std::copy(ratings, ratings + 10, d.ratings);
    d.carType = carTypeName;
    d.demoGender = s.DemoGender, d.demoAge = s.DemoAge, d.demoIncome = s.DemoIncome;
    // The casts cut off the fraction, so a length of 169.48 is stored as 169.
    d.length = static_cast<int>(body.length), d.width = static_cast<int>(body.width);
    d.height = static_cast<int>(body.height), d.weight = f.weight, d.cargo = static_cast<int>(f.cargo);
    d.hp = engine.hp, d.torque = engine.torque, d.rpm = engine.rpm, d.fuel = f.mpg;
    d.topSpeed = static_cast<int>(f.topSpeed), d.accelerationSix = f.t60, d.accelerationHundred = f.t100;
    d.towing = f.towing, d.braking = f.braking, d.lateralG = f.lateralG, d.area = static_cast<int>(f.area);
    d.dragCoefficient = body.cd;
    d.maxEngineers = f.maxEngineers;
    d.meshId = mesh;
    d.baseName = model;
    d.carTypeRating = f.carTypeRating;
    d.vehicleImage = static_cast<int>(f.image);
    d.subName = trim;
    d.designPace = 0.35f;
    d.raceCar = 0;
    d.parentCarId = static_cast<int>(parentId);
    const std::int64_t carId = gd_.createNewCar(d);
    // Only the failure of a first model is recorded in storeFailed_. A trim that cannot be stored
    // just returns -1, and its parent remains valid.
    if (carId <= 0) {
        if (!variant) storeFailed_ = true;
        return -1;
    }
    spent_ += f.designCost;

    const std::string company = gd_.getCompanyNameByID(companyId);
    gd_.insertAINews(company, fillWord(word(gd_, 2334), {company, carTypeName, marqueName, model + trim,
                                                         inUnits(gd_, 2, "hp", static_cast<float>(engine.hp)),
                                                         inUnits(gd_, 1, "mpg", f.mpg),
                                                         std::to_string(f.overall)}));
    // maySell is tested last, so the draws are taken even when a sale is not allowed. The price
    // factor here is 1.55 to 1.65, above that of single components, and the difficulty markups are
    // higher as well.
    if (rnd.nextRealExclusive(1) <= ExportDesigns && rnd.nextIntUpTo(9) > 7 && maySell)
        gd_.sellProducedComponent(4, companyId, carId,
                                  offerPrice(rnd.nextRealInclusive(0.1) + 1.55, static_cast<std::int64_t>(f.unitCost),
                                             difficulty, 1.4, 1.5));
    // A copied player design serves for one vehicle. Clearing the flag before the loop below also
    // means the trims choose their own sliders instead of repeating the copy.
    copied = false;

    // The hardest rivals sometimes add trims of a first model with other engines and gearboxes.
    if (!variant && difficulty == 2 && maySell) {
        // The loop goes on only while the draw is 0, so several trims in a row become quickly less
        // likely. The engine and gearbox are copied on each pass, which leaves the first model's
        // records untouched.
        while (rnd.nextIntUpTo(6) == 0) {
            const int choice = static_cast<int>(rnd.nextIntUpTo(3));
            EngineRecord e = engine;
            GearboxRecord g = gearbox;
            bool found = true;
            auto newEngine = [&] {
                e.Engine_ID = -1;
                // Once one selection has failed, found stays false and the later ones are skipped.
                // A new engine must still fit the bay of the shared chassis.
                found = found && gd_.selectAIEngineCarDesign(e, chassis.ChassisMaxEngineLength,
                                                             chassis.ChassisMaxEngineWidth, type, companyId);
            };
            auto newGearbox = [&] {
                g.Gearbox_ID = -1;
                found = found && gd_.selectAIGearboxCarDesign(g, e.torque, type, companyId);
            };
            // In each list the last pick of a kind is the one that counts. The final gearbox comes
            // after the final engine because it is selected for that engine's torque. Choice 0
            // changes nothing, so that trim keeps the parent's engine and gearbox.
            if (choice == 1) newGearbox(), newEngine(), newEngine(), newGearbox();
            if (choice == 2) newEngine(), newEngine(), newGearbox();
            if (choice == 3) newEngine(), newGearbox();
            // A failed selection gives up this trim only; the loop condition then draws again.
            if (!found) continue;
            const std::int64_t v =
                designVehicle(carTypeName, type, chassis, e, g, marqueName, maySell, true, model, carId);
            if (v != -1) gd_.InsertIntoCarDistroAI(companyId, static_cast<int>(v));
        }
    }
    // The first model's ID is returned whether or not any trims succeeded.
    return carId;
}

namespace rivals {

// Sets the starting sliders and a matching made-up vehicle type for a high-performance engine. The
// draws are taken in a fixed order, so adding or moving one shifts all later random results.
void startHighPerformanceEngine(GameData& gd, const std::function<double()>& uniform, AIEngineDesignInput& in,
                                CarTypeRecord& type) {
    const double torque = uniform(), economy = uniform(), rpm = uniform();
    // The value is dropped, but the call still moves the random sequence on by one.
    uniform();
    in.slider_displace = in.slider_length = in.slider_width = 0.6f;
    in.slider_weight = 0;
    // Narrow bands: for draws from 0 to 1, rpm and torque end between 0.95 and 1 and economy
    // between 0.01 and 0.06. The four technology sliders below range from 0.8 to 1.
    in.slider_rpm = static_cast<float>(rpm * 0.05 + 0.95);
    in.slider_torq = static_cast<float>(torque * 0.05 + 0.95);
    in.slider_eco = static_cast<float>(economy * 0.05 + 0.01);
    in.slider_designperformance = 1, in.slider_designfueleco = 0.2f, in.slider_designdependability = 0.8f;
    in.slider_materials = static_cast<float>(uniform() * 0.2 + 0.8);
    in.slider_compoenents = static_cast<float>(uniform() * 0.2 + 0.8);
    in.slider_techniques = static_cast<float>(uniform() * 0.2 + 0.8);
    in.slider_tech = static_cast<float>(uniform() * 0.2 + 0.8);
    in.EngineTransverse = false;
    // The generated type only supplies the fields that are not set below, so the extreme ratings
    // have to be written after this call.
    gd.generateRandomCarType(word(gd, 2440), type, false);
    type.Rating_Performance = 1, type.Rating_Power = 1, type.Rating_Fuel = 0.01f, type.Rating_Dependability = 0.01f;
    type.Rating_Luxury = 0.01f, type.WealthIndex = 8;
}

}  // namespace rivals
