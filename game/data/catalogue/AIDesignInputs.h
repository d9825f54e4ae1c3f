/*
 * Carries a rival's design as four independent value records for chassis, engine, gearbox and
 * vehicle. In the chassis and engine records a chosen sub-component appears twice, as a name in a
 * string and as a nested block of its figures. Nothing here ties the two together, so code that
 * changes a name must also refill its block. The gearbox record keeps its figures flat beside its
 * sliders instead.
 */
#pragma once
// The rivals' design inputs: slider values, the chosen sub-component names and the
// figures of those sub-components, as the rival designers settle them or as a copy of a
// player design fills them.
#include <cstdint>
#include <string>

struct AIChassisDesignInput {
    float FD_Length = 0, FD_Width = 0, FD_Height = 0, FD_Weight = 0, FD_ENG_Width = 0, FD_ENG_Length = 0,
          SUS_Stability = 0, SUS_Comfort = 0, SUS_Performance = 0, SUS_Braking = 0, SUS_Durability = 0,
          DE_Performance = 0, DE_Control = 0, DE_Str = 0, DE_Depend = 0, TECH_Materials = 0, TECH_Compoenents = 0,
          TECH_Techniques = 0, TECH_Tech = 0;
    // The order differs from AIChassisDesignSliders, where Drivetrain comes second. Copy between
    // the two by member name: filling by position would compile and swap the texts.
    std::string Frame_Type, Fr_Suspension, Rr_Suspension, Drivetrain;
    // Zeros are also the defaults, so an unfilled block cannot be told from one whose figures are
    // really zero.
    struct Frame {
        float Frame_STR = 0, Frame_Safety = 0, Durability = 0, Weight = 0, Design = 0, Manu = 0, Cost = 0,
              Frame_Performance = 0;
    } frame;
    // One type serves both axles, but front and rear are separate copies, to be filled from
    // Fr_Suspension and Rr_Suspension respectively.
    struct Suspension {
        float Suspension_Steering = 0, Suspension_Braking = 0, Suspension_Comfort = 0, Suspension_Performance = 0,
              Durability = 0, Manu = 0, Design = 0, Cost = 0;
    } front, rear;
    struct Drive {
        float Drivetrain_RidePerformance = 0, Drivetrain_RideSteering = 0, Durability = 0, Weight = 0,
              Drivetrain_CarPerformance = 0, Manu = 0, Design = 0, Cost = 0, EngineWidthMod = 0, EngineLengthMod = 0;
    } drive;
    // Plain assignment replaces the names and nested figures along with the sliders, so a field
    // added later is copied without a change here.
    void copyFrom(const AIChassisDesignInput& other) { *this = other; }
};

struct AIEngineDesignInput {
    float slider_displace = 0, slider_length = 0, slider_width = 0, slider_weight = 0;
    bool EngineTransverse = false;
    float slider_rpm = 0, slider_torq = 0, slider_eco = 0, slider_designperformance = 0, slider_designfueleco = 0,
          slider_designdependability = 0, slider_materials = 0, slider_compoenents = 0, slider_techniques = 0,
          slider_tech = 0;
    // Layout precedes Cylinders here but follows it in AIEngineDesignSliders, so these too must be
    // matched by name.
    std::string Layout, Cylinders, Fueltype, Induction, Valve;
    // The trailing underscore keeps the type's name apart from the Layout text above; Cylinders_,
    // Induction_ and Valve_ do the same.
    struct Layout_ {
        float Cost = 0, Engine_DesignCost = 0, Design = 0, Manu = 0, Engine_Reliability = 0, Weight = 0,
              Engine_Finish = 0, Engine_Width = 0, Engine_Length = 0, Engine_LayoutSmooth = 0;
        int Engine_LayoutValveLimit = 0, DisplacementUseage = 0, CylinderLengthArrangment = 0;
        float Engine_LayoutFuel = 0, Engine_LayoutPower = 0;
        bool Turbine = false;
    } layout;
    struct Cylinders_ {
        float Cyl_Cost = 0, Cyl_DesignCost = 0, Design = 0, Manu = 0, Cyl_Power = 0, CylFuel = 0, CylReliability = 0,
              Cyl_Weight = 0, Cyl_Finish = 0;
        int Cyl_NumberOf = 0;
        float Cyl_Smooth = 0;
    } cyl;
    struct Induction_ {
        float Indu_Cost = 0, Indu_DesignCost = 0, Design = 0, Manu = 0, Indu_Power = 0, Indu_Fuel = 0,
              Indu_Reliability = 0, Indu_Weight = 0, Indu_Finish = 0;
    } indu;
    struct Fuel_ {
        float Fuel_Cost = 0, Fuel_DesignCost = 0, Design = 0, Manu = 0, Fuel_Power = 0, Fuel_Fuel = 0,
              Fuel_Reliability = 0, Fuel_Weight = 0, Fuel_Finish = 0, Fuel_RPM = 0, Fuel_Smooth = 0,
              PopularityValues = 0;
    } fuel;
    struct Valve_ {
        float Valve_Cost = 0, Valve_DesignCost = 0, Design = 0, Manu = 0, Valve_Fuel = 0, Valve_Reliability = 0,
              Valve_Weight = 0, Valve_Finish = 0, Valve_RPM = 0, Valve_Smooth = 0, Valve_Size = 0, Valve_Power = 0;
    } valve;
    float bore = 0, stroke = 0;
    void copyFrom(const AIEngineDesignInput& other) { *this = other; }
};

struct AIGearboxDesignInput {
    float Tech_Material = 0, Tech_Parts = 0, Tech_Techniques = 0, Tech_Tech = 0, de_performance = 0, de_fuel = 0,
          de_depend = 0, de_comfort = 0, LoRatio = 0, HiRatio = 0, TorqueInputRatio = 0;
    // A whole number here but a float in AIGearboxDesignSliders, so a plain conversion from there
    // drops the fraction: 250.7 becomes 250.
    int MaxTorqueInput = 0;
    std::string GearboxType;
    // Gears starts at -1, unlike the other numbers, so a gear count not yet set differs from 0.
    int Gears = -1, Transaxle = 0, Overdrive = 0, Limited = 0, Reverse = 0;
    float GB_Weight = 0, GB_Complexity = 0, GB_Smoothness = 0, GB_Comfort = 0, GB_Fuel = 0, GB_Performance = 0,
          GB_Costs = 0, GB_DesignCosts = 0;
    void copyFrom(const AIGearboxDesignInput& other) { *this = other; }
};

// The 21 vehicle sliders in CarInfo column order, then the demographics.
struct AIVehicleDesignSliders {
    // A slider inserted in the middle would break the match with the column order, so the sequence
    // is part of the contract.
    float iS = 0, iI = 0, iL = 0, iC = 0, iSf = 0, iT = 0, mQ = 0, mI = 0, mP = 0, mT = 0, dS = 0, dL = 0, dSf = 0,
          dC = 0, dD = 0, tDm = 0, tP = 0, tF = 0, tC = 0, tU = 0, tR = 0;
    int DemoGender = 0, DemoIncome = 0, DemoAge = 0;
    void copyFrom(const AIVehicleDesignSliders& other) { *this = other; }
};
