// The rival goal that enters, funds and leaves racing series: for every series of the
// season it makes sure the company has a race vehicle or race engine that qualifies
// (designing one in February or while the rivals are established), then updates its
// funding of a series it races in or offers to enter one it does not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/catalogue/AIDesignInputs.h"
#include "data/catalogue/CatalogueRecords.h"
#include "data/catalogue/DesignRecords.h"
#include "data/racing/RacingRecords.h"
#include "turn/rivals/AIState.h"

class AIGoalRacing : public AIState {
public:
    // One racing series of the season as the goal sees it.
    struct Series {
        int IndexID = 0, Supply = 0, Year = 0, Death = 0, CCLimit = 0, teams = 0;
        std::string Name, CarType = "-1", CylinderRestrictions = "-1", FuelRestrictions = "-1",
                    InductionRestrictions = "-1";
        bool companyRaces = false;
        std::int64_t funding = 0;
    };

    AIGoalRacing(GameData& gd, int companyId);
    void enter() override;
    void exit() override {}
    bool pause() override;
    void resume() override;
    void update() override {}

    // The money the run committed to racing.
    std::int64_t spentTotal() const { return committed_; }

    // The series of the season (a year ahead included), by name.
    std::vector<Series> listSeries();

    // The race engine and race car designers: the new design's id, 0 (or -1) when none.
    virtual std::int64_t designRaceEngine(const Series& series, bool fitToChassis, int maxLength, int maxWidth);
    virtual std::int64_t designRaceCar(const Series& series);
    bool chooseRaceEngineComponents(AIEngineDesignInput& in, const Series& series);
    AIVehicleDesignSliders raceVehicleSliders(const CarTypeRecord& type);
    std::int64_t designRaceVehicle(const std::string& carTypeName, const CarTypeRecord& type, ChassisRecord& chassis,
                                   EngineRecord& engine, GearboxRecord& gearbox, const std::string& companyName);

    int currentYear = 0, currentMonth = 0, yearIndex = 0;
    float Rating_Performance = 0, Rating_Drivability = 0, Rating_Luxury = 0, Rating_Safety = 0, Rating_Fuel = 0,
          Rating_Power = 0, Rating_Cargo = 0, Rating_Dependability = 0;
    int GenericDesigner = 0;
    float DesignAggression = 0, SellAggression = 0, BuildAggression = 0, MarketingAggression = 0, CostAggression = 0,
          QualityAggression = 0, PriceAggression = 0, ExpansionAggression = 0, ClusterSpace = 0, ExportDesigns = 0,
          ImportDesigns = 0;

protected:
    // The racing rules' checks and money decisions the goal hands each series to.
    virtual bool hasGoodCar(const Series& series);
    virtual bool hasGoodEngine(const Series& series);
    virtual void startFunding(const Series& series, float marketingAggression, std::int64_t& committed,
                              std::int64_t designId);
    virtual void updateFunding(const Series& series, std::int64_t& committed, std::int64_t designId);
    virtual std::int64_t companyFunding(int seriesId);
    // The series as the racing rules take it, with its funding level and season months.
    RacingSeriesRecord seriesRecord(const Series& series);

private:
    float Y(float base) const;
    double uniform();
    std::int64_t committed_ = 0;
};
