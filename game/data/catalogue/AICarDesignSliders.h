#pragma once
// One predesigned vehicle slider set that rivals may copy: the slider settings of a
// vehicle the player sold best, with those of its gearbox, engine and chassis. Member
// names are the database columns they are copied from and the cache file's elements.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct AIGearboxDesignSliders {
    float LoRatio = 0, HiRatio = 0, TorqueInputRatio = 0, MaxTorqueInput = 0, Tech_Material = 0, Tech_Parts = 0,
          Tech_Techniques = 0, Tech_Tech = 0, de_performance = 0, de_fuel = 0, de_depend = 0, de_comfort = 0;
    std::int32_t Gears = 0;
    std::string GearboxType;
    std::int32_t Reverse = 0, Overdrive = 0, Limited = 0, Transaxle = 0;
};

struct AIEngineDesignSliders {
    float slider_displace = 0, slider_length = 0, slider_width = 0, slider_weight = 0, slider_rpm = 0,
          slider_torq = 0, slider_eco = 0, slider_materials = 0, slider_techniques = 0, slider_tech = 0,
          slider_compoenents = 0, slider_designperformance = 0, slider_designfueleco = 0,
          slider_designdependability = 0;
    std::string Cylinders, Layout, Fueltype, Induction, Valve;
};

struct AIChassisDesignSliders {
    float FD_Length = 0, FD_Width = 0, FD_Height = 0, FD_Weight = 0, FD_ENG_Width = 0, FD_ENG_Length = 0,
          SUS_Stability = 0, SUS_Comfort = 0, SUS_Performance = 0, SUS_Braking = 0, SUS_Durability = 0,
          DE_Performance = 0, DE_Control = 0, DE_Str = 0, DE_Depend = 0, TECH_Materials = 0,
          TECH_Compoenents = 0, TECH_Techniques = 0, TECH_Tech = 0;
    std::string Frame_Type, Drivetrain, Fr_Suspension, Rr_Suspension;
};

struct AICarDesignSliders {
    AIGearboxDesignSliders gearbox;
    std::string type;  // the vehicle type (CarInfo.CarType)
    AIEngineDesignSliders engine;
    std::int32_t year = 0;  // the year the source vehicle was built
    AIChassisDesignSliders chassis;
    float Scroll_InteriorStyle = 0, Scroll_InteriorInno = 0, Scroll_InteriorLux = 0, Scroll_InteriorComf = 0,
          Scroll_InteriorSafe = 0, Scroll_InteriorTech = 0, Scroll_MatMatQual = 0, Scroll_MatMatInterQual = 0,
          Scroll_MatPaintQual = 0, Scroll_MatManuTech = 0, Scroll_DesignStyle = 0, Scroll_DesignLux = 0,
          Scroll_DesignSafety = 0, Scroll_DesignCargo = 0, Scroll_DesignDepend = 0, Scroll_TestDemo = 0,
          Scroll_TestPerform = 0, Scroll_TestFuel = 0, Scroll_TestComf = 0, Scroll_TestUtil = 0,
          Scroll_TestReli = 0;
    // Design ids of the source vehicle; the cache file does not carry them.
    std::int32_t Engine_ID = 0, Chassis_ID = 0, Gearbox_ID = 0;
};

// The rivals' slider cache: year text + type name -> its entries, oldest first.
using AIDesignSliderCache = std::unordered_map<std::string, std::vector<AICarDesignSliders>>;
