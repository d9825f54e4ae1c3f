#pragma once
// The inputs of the component designers: the engine, chassis and gearbox design records
// (slider positions 0..1, the chosen sub-component names and the figures of their rows)
// and what the studio knows of the world when it rates a design. Plain values: the
// estimates below read nothing else, so a design is rated the same wherever it is rated.
#include <cstdint>
#include <string>

#include "base/FastPow.h"

struct EngineSliders {
    float slider_displace = 0, slider_length = 0, slider_width = 0, slider_weight = 0, slider_rpm = 0,
          slider_torq = 0, slider_eco = 0, slider_designperformance = 0, slider_designfueleco = 0,
          slider_designdependability = 0, slider_materials = 0, slider_compoenents = 0, slider_techniques = 0,
          slider_tech = 0, bore = 0, stroke = 0, DesignPace = 0;
    std::string Layout, Cylinders, Fueltype, Induction, Valve;
    // Layout row.
    float Cost = 0, Engine_DesignCost = 0, LayoutDesign = 0, LayoutManu = 0, Engine_Reliability = 0, Weight = 0,
          Engine_Finish = 0, Engine_Width = 0, Engine_Length = 0, Engine_LayoutSmooth = 0, Engine_LayoutFuel = 0,
          Engine_LayoutPower = 0;
    // Cylinder row.
    float Cyl_Cost = 0, Cyl_DesignCost = 0, CylDesign = 0, CylManu = 0, Cyl_Power = 0, CylFuel = 0,
          CylReliability = 0, Cyl_Weight = 0, Cyl_Finish = 0, Cyl_Smooth = 0;
    std::int32_t Cyl_NumberOf = 0;
    std::int32_t Engine_LayoutValveLimit = 0;
    // Induction row.
    float Indu_Cost = 0, Indu_DesignCost = 0, InduDesign = 0, InduManu = 0, Indu_Power = 0, Indu_Fuel = 0,
          Indu_Reliability = 0, Indu_Weight = 0, Indu_Finish = 0;
    // Fuel row.
    float Fuel_Cost = 0, Fuel_DesignCost = 0, FuelDesign = 0, FuelManu = 0, Fuel_Power = 0, Fuel_Fuel = 0,
          Fuel_Reliability = 0, Fuel_Weight = 0, Fuel_Finish = 0, Fuel_RPM = 0, Fuel_Smooth = 0,
          PopularityValues = 0;
    // Valve row.
    float Valve_Cost = 0, Valve_DesignCost = 0, ValveDesign = 0, ValveManu = 0, Valve_Fuel = 0,
          Valve_Reliability = 0, Valve_Weight = 0, Valve_Finish = 0, Valve_RPM = 0, Valve_Smooth = 0,
          Valve_Size = 0, Valve_Power = 0;
    std::int32_t DisplacementUseage = 1, CylinderLengthArrangment = 1;
    bool Turbine = false;
    // Not a slider: the transverse check box of the layout window.
    bool transverse = false;
};

struct ChassisSliders {
    float FD_Length = 0, FD_Width = 0, FD_Height = 0, FD_Weight = 0, FD_ENG_Width = 0, FD_ENG_Length = 0,
          SUS_Stability = 0, SUS_Comfort = 0, SUS_Performance = 0, SUS_Braking = 0, SUS_Durability = 0,
          DE_Performance = 0, DE_Control = 0, DE_Str = 0, DE_Depend = 0, TECH_Materials = 0, TECH_Compoenents = 0,
          TECH_Techniques = 0, TECH_Tech = 0, DesignPace = 0;
    std::string Frame_Type, Fr_Suspension, Rr_Suspension, Drivetrain;
    struct Frame {
        float Frame_STR = 0, Frame_Safety = 0, Durability = 0, Weight = 0, Design = 0, Manu = 0, Cost = 0,
              Frame_Performance = 0;
    } fr;
    struct Suspension {
        float Suspension_Steering = 0, Suspension_Braking = 0, Suspension_Comfort = 0, Suspension_Performance = 0,
              Durability = 0, Manu = 0, Design = 0, Cost = 0;
    } fs, rs;
    struct Drive {
        float Drivetrain_RidePerformance = 0, Drivetrain_RideSteering = 0, Durability = 0, Weight = 0,
              Drivetrain_CarPerformance = 0, Manu = 0, Design = 0, Cost = 0, EngineWidthMod = 0,
              EngineLengthMod = 0;
    } dt;
};

struct GearboxSliders {
    float Tech_Material = 0, Tech_Parts = 0, Tech_Techniques = 0, Tech_Tech = 0, de_performance = 0, de_fuel = 0,
          de_depend = 0, de_comfort = 0, LoRatio = 0, HiRatio = 0, TorqueInputRatio = 0, MaxTorqueInput = 0,
          DesignPace = 0;
    std::string GearboxType, GearsName;
    std::int32_t Gears = 0, Transaxle = 0, Overdrive = 0, Limited = 0, Reverse = 0;
    float GB_Weight = 0, GB_Complexity = 0, GB_Smoothness = 0, GB_Comfort = 0, GB_Fuel = 0, GB_Performance = 0,
          GB_Costs = 0, GB_DesignCosts = 0;
};

// The company skills a design reads (0 to 100).
struct DesignSkills {
    float SKILL_RND = 0, DESIGN_ENGINE = 0, DESIGN_CHASSIS = 0, DESIGN_TRANSMISSION = 0, DESIGN_BODY = 0,
          DESIGN_LUX = 0, DESIGN_SAFETY = 0;
};

// What the studio knows of the world when it rates a design.
struct DesignWorld {
    int year = 1950, month = 1;
    bool frozen = false;           // the year factors are frozen
    float carPriceRate = 1;        // Current_GlobalCarPriceRate
    float qualityFactor = 1;       // the production-quality factor of the month
    float interestRate = 1;        // Current_GlobalInterestRate
    float overallVAL = 0;          // the headquarters factory's OverallVAL, 0 without one
    int globalLengths = 0, globalWidth = 0, globalWeight = 0;  // Current_GlobalLengths/Width/Weight
    // Research levels (already divided as the studio shows them) of chassis, engine, gearbox.
    float chassisResearch = 0, engineResearch = 0, gearboxResearch = 0;

    // The exponent of the year factors: the years since 1899, 121 while frozen.
    int yearIndex() const { return frozen ? 121 : year - 1899; }
    float F(float base) const { return fastPow(base, static_cast<float>(yearIndex())); }
    // The late-year factor: 0.996 to the power of the years left to 2050; while frozen it
    // stands where the game data holds it (29 years), as every other factor does.
    float lateYear() const { return fastPow(0.996f, static_cast<float>(frozen ? 29 : 2050 - year)); }
};

// Whether figures are worked out for the designer's estimate or for the build, which
// adds the credited company's skill and rounds a few constants differently.
// Ratings: the vehicle ratings window's figures, the estimate's but for the fast-power
// square in the top speed and acceleration times without the estimate's floor.
enum class DesignStage { Estimate, Build, Ratings };
