// One engine and one vehicle estimate: the designers rerun them on every slider move.
#include <benchmark/benchmark.h>

#include "data/design/ComponentEstimates.h"
#include "data/design/VehicleEstimate.h"

namespace {

// Times the two estimate functions on fixed inputs that are built once, before the timed loop. The
// engine benchmark takes its sliders from a shared sample, while the vehicle benchmark fills its
// records in place and leaves the other fields at their defaults. Nothing is carried from one pass
// to the next, so each pass repeats the same calculation.
EngineSliders sampleEngine() {
    EngineSliders e;
    for (float* s : {&e.slider_displace, &e.slider_length, &e.slider_width, &e.slider_weight, &e.slider_rpm,
                     &e.slider_torq, &e.slider_eco, &e.slider_designperformance, &e.slider_designfueleco,
                     &e.slider_designdependability, &e.slider_materials, &e.slider_compoenents,
                     &e.slider_techniques, &e.slider_tech, &e.bore, &e.stroke, &e.DesignPace})
        *s = 0.5f;
    e.Engine_Length = e.Engine_Width = 0.5f;
    e.Cyl_NumberOf = 6;
    e.Cost = e.Cyl_Cost = e.Valve_Cost = e.Indu_Cost = e.Fuel_Cost = 0.5f;
    e.Engine_DesignCost = e.Cyl_DesignCost = e.Indu_DesignCost = e.Fuel_DesignCost = 0.5f;
    e.Cyl_Power = e.Engine_LayoutPower = e.Fuel_Power = e.Indu_Power = 1;
    e.Fuel_RPM = e.Valve_RPM = e.Valve_Power = e.Indu_Fuel = 1;
    e.Fuel_Fuel = 3;
    return e;
}

void BM_EngineEstimate(benchmark::State& state) {
    const EngineSliders e = sampleEngine();
    DesignSkills skills;
    skills.DESIGN_ENGINE = 40;
    DesignWorld w;
    w.year = 1962;
    // The result is not used otherwise, so this keeps the compiler from dropping the call.
    for (auto _ : state) benchmark::DoNotOptimize(estimateEngine(e, skills, w));
}
BENCHMARK(BM_EngineEstimate);

void BM_VehicleEstimate(benchmark::State& state) {
    const VehicleDesignInputs in;
    VehicleChassis chassis;
    chassis.record.Unit_Manu_Cost = 900;
    chassis.record.ChassisWeightKG = 700;
    EngineRecord engine;
    engine.hp = 90;
    engine.torque = 140;
    engine.weight = 400;
    engine.fuelmilage = 22;
    engine.Rating_Smooth = 50;
    GearboxRecord gearbox;
    gearbox.Gears = 4;
    // This is below the engine's torque of 140, so the timed case pairs an engine with a gearbox
    // rated for less. Changing either figure changes the case being measured.
    gearbox.MaxTorqueInput = 120;
    CarTypeRecord type;
    type.Rating_Performance = type.Rating_Fuel = type.Rating_Safety = 0.5f;
    type.Weight = 0.5f;
    type.WealthIndex = 3;
    VehicleBodyFigures body;
    body.length = 450;
    body.width = 170;
    body.height = 140;
    body.frontalArea = 22;
    body.dragCoefficient = 0.4f;
    DesignWorld w;
    w.year = 1962;
    for (auto _ : state)
        benchmark::DoNotOptimize(estimateVehicle(in, chassis, engine, gearbox, type, body, {}, w));
}
BENCHMARK(BM_VehicleEstimate);

}  // namespace
