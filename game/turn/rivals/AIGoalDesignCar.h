// The rival goal that gives a company new vehicle models: per model it licenses a finished
// vehicle or assembles one from a chassis, engine and gearbox it designs, already has or
// buys, then designs the vehicle and puts it on sale.
#pragma once

#include <cstdint>
#include <string>

#include "data/catalogue/AICarDesignSliders.h"
#include "data/catalogue/AIDesignInputs.h"
#include "data/catalogue/CatalogueRecords.h"
#include "data/catalogue/DesignRecords.h"
#include "turn/rivals/AIState.h"
#include "turn/rivals/RivalDesignFormulas.h"

class AIGoalDesignCar : public AIState {
public:
    AIGoalDesignCar(GameData& gd, int companyId);
    void enter() override;
    void exit() override {}
    bool pause() override { return true; }
    void update() override {}

    // What the last run spent (design costs of what it designed), refunded by the
    // rivals' establishment.
    int64_t spentTotal() const { return spent_; }

    // Designs or licenses one vehicle model of the type for the marque.
    void runDesign(const std::string& carTypeName, const std::string& marqueName);

    // The designers: each stores its design and fills the out record (id -1 when none).
    void designChassis(const CarTypeRecord& type, ChassisRecord& out);
    void designEngine(const CarTypeRecord& type, EngineRecord& out, int bayLength, int bayWidth);
    void designGearbox(const CarTypeRecord& type, GearboxRecord& out);
    std::int64_t designVehicle(const std::string& carTypeName, const CarTypeRecord& type, ChassisRecord& chassis,
                               EngineRecord& engine, GearboxRecord& gearbox, const std::string& marqueName,
                               bool maySell, bool variant, const std::string& parentName, std::int64_t parentId);

    void chooseChassisInputs(AIChassisDesignInput& in, const CarTypeRecord& type);
    void chooseEngineInputs(AIEngineDesignInput& in, const CarTypeRecord& type);
    bool chooseHighPerformanceEngineInputs(AIEngineDesignInput& in);
    void chooseGearboxInputs(AIGearboxDesignInput& in, const CarTypeRecord& type);
    void chooseVehicleSliders(AIVehicleDesignSliders& s, const CarTypeRecord& type);
    // A predesigned body for the type: its mesh id with its size and drag, or -1.
    int loadPredesignedBody(const std::string& carTypeName, float& length, float& width, float& height, float& drag);

    // Loads the goal's world, company and marque values as enter does (tests set up
    // their world, then call this and a designer directly).
    bool loadCompanyValues();
    void loadMarqueValues(int marqueId);
    rivals::DesignContext context(float skill) const;

    // The marque's behaviour values.
    float Rating_Performance = 1, Rating_Drivability = 1, Rating_Luxury = 1, Rating_Safety = 1, Rating_Fuel = 1,
          Rating_Power = 1, Rating_Cargo = 1, Rating_Dependability = 1;
    int GenericDesigner = 1;
    float DesignAggression = 1, SellAggression = 1, BuildAggression = 1, MarketingAggression = 1, CostAggression = 1,
          QualityAggression = 1, PriceAggression = 1, ExpansionAggression = 1, ClusterSpace = 1, ExportDesigns = 1,
          ImportDesigns = 1;
    int year = 0, month = 0, Y = 0, difficulty = 1;
    bool frozen = false;
    float carPriceRate = 1, k = 0.15f;
    int globalLengths = 0, globalWidth = 0, globalWeight = 0, globalTow = 0, globalEngineCCs = 0;
    float interestRate = 1;
    float skillRnd = 1, skillEngine = 1, skillChassis = 1, skillTransmission = 1, skillBody = 1, skillLux = 1,
          skillSafety = 1;
    float capitaMod = 1;
    bool subsidiary = false;
    float img = 1;
    bool predesigned = false, copied = false;
    AICarDesignSliders predesignedEntry;
    AIChassisDesignInput copiedChassis;
    AIEngineDesignInput copiedEngine;
    AIGearboxDesignInput copiedGearbox;
    AIVehicleDesignSliders copiedVehicle;

    // The vehicle type a marque's preferences favour this year; "none" when no type fits.
    std::string preferredCarType(int marqueId);
    // One run's start for a marque: its behaviour values, its preferred type (returned),
    // then the image factor drawn from the player's work image.
    std::string prepareRun(int marqueId);

private:
    float branchCapitaMod();
    // The component and vehicle steps of a run.
    void assemble(const CarTypeRecord& type, const std::string& marqueName);
    bool storeFailed_ = false;
    // A uniform draw in (0, 1).
    double uniform();
    std::int64_t spent_ = 0;
};
