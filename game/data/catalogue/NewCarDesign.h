#pragma once
// Every value of a new vehicle design that its maker has worked out: the studio, the
// rivals' design goals and design deals fill one and hand it to createNewCar.
#include <cstdint>
#include <string>

struct NewCarDesign {
    std::int32_t companyId = 0;
    std::string name, trim;
    std::int32_t chassisId = 0, engineId = 0, gearboxId = 0;
    // InteriorStyle, InteriorInno, InteriorLux, InteriorComf, InteriorSafe, InteriorTech,
    // MatMatQual, MatMatInterQual, MatPaintQual, MatManuTech, DesignStyle, DesignLux,
    // DesignSafety, DesignCargo, DesignDepend, TestDemo, TestPerform, TestFuel, TestComf,
    // TestUtil, TestReli.
    float sliders[21] = {};
    std::int32_t unitCost = 0;
    std::int64_t designCost = 0;
    std::int32_t developmentTurns = 0;
    std::int32_t yearBuilt = 0, manuReq = 0, designReq = 0;
    // Performance, Drivability, Luxury, Safety, Fuel, Power, Cargo, Quality, Dependability, Overall.
    std::int32_t ratings[10] = {};
    std::string carType;
    std::int32_t demoGender = 0, demoAge = 0, demoIncome = 0;
    std::int32_t length = 0, width = 0, height = 0, weight = 0, cargo = 0, hp = 0, torque = 0, rpm = 0;
    float fuel = 0;
    std::int32_t topSpeed = 0;
    float accelerationSix = 0, accelerationHundred = 0;
    std::int32_t towing = 0, braking = 0;
    float lateralG = 0;
    std::int32_t area = 0;
    float dragCoefficient = 0;
    std::int32_t maxEngineers = 0;
    std::int32_t meshId = 0;
    std::string baseName;
    std::int32_t carTypeRating = 0;
    std::int32_t vehicleImage = 0;
    std::string subName;
    float designPace = 0;
    std::int32_t raceCar = 0;
    std::int32_t parentCarId = -1;
};
