#pragma once
// The founded game the studio's window tests start from: a run folder of their own (the
// window-test kit's), the framework started under a real window, and a company founded in
// 1975 on the shipped world; finished parts to design with.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/MapInfo.h"
#include "data/core/GameData.h"
#include "screens/studio/RnDState.h"
#include "screens/testing/WindowTest.h"

// The fixture of the studio's window tests: the kit's, with the founded game.
class StudioWindowFixture : public scripted::WindowTest {
protected:
    // A fatal failure ends the calling test: call it under ASSERT_NO_FATAL_FAILURE.
    void foundWorld(const std::string& runName, const std::string& saveName, const std::string& windowTitle) {
        ASSERT_TRUE(enterRunFolder(runName));
        startFramework(windowTitle);
        const MapInfo* map = services->findMap("VeltranoWorld");
        ASSERT_TRUE(map && !map->AIStartingOptions.empty());
        services->selectMap(map);
        NewGameOptions options;
        ASSERT_TRUE(data->createDB(saveName, 1975, 1, options, true));
        ASSERT_TRUE(data->playercreation("Pat", "Acme Motors", "logo.png", 2, map->AIStartingOptions.begin()->first));
    }
    // The studio built (the other screens empty), the steps played from the office and the
    // framework stopped after them; studio and office are set before the first step runs.
    void playFromTheOffice(Steps steps, RnDState*& studio, AppState*& office) {
        makeScreens(std::move(steps), 600, {"RnDState"});
        studio = state<RnDState>("RnDState");
        office = manager->findByName("OfficeState");
        ASSERT_TRUE(studio && office);
        manager->start(office);
        EXPECT_EQ(host->waitingOn(), "nothing") << "after " << host->frames << " frames";
        stopFramework();
    }
};

// A finished chassis ("Atlas Frame"), engine ("Strata Six") and gearbox ("Glide Four") of the
// player's company, each with id 9001, designed in 1974.
inline void addFinishedChassis(GameData& data) {
    data.statement().SqlStatement(
        "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, ChassisLengthCM, ChassisWidthCM, "
        "ChassisWeightKG, ChassisMaxEngineLength, ChassisMaxEngineWidth, Drivetrain, Frame_Type, Fr_Suspension, "
        "Rr_Suspension, Overall_Strength, Overall_Comfort, Overall_Performance, Overall_Dependabilty, Overall, "
        "StaticOverallPerformance, StaticOverallDependabilty, Req_Manu, YearBuilt, Status, Finished_Turns, Creator_ID) "
        "VALUES (9001, 0, 'Atlas Frame', 900, 450, 170, 700, 40, 30, 'Rear', 'Ladder', 'Leaf', 'Leaf', 61, 55, 48, "
        "52, 55, 50, 50, 40, 1974, 1, 0, 0)");
}
inline void addFinishedParts(GameData& data) {
    addFinishedChassis(data);
    data.statement().SqlStatement(
        "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, unitcost, size_cc, weight, length, width, Cylinders, "
        "Layout, hp, rpm, torque, fuelmilage, engineFuelEco, enginePower, engineReliability, Rating_Smooth, "
        "overallRating, UsesDisplacement, Fueltype, manureq, yearbuilt, Status, finDate, Creator_ID) VALUES (9001, 0, "
        "'Strata Six', 1200, 3000, 450, 30, 25, '6', 'Inline', 140, 4500, 170, 19, 50, 58, 60, 52, 55, 1, 'Petrol', "
        "40, 1974, 1, 0, 0)");
    data.statement().SqlStatement(
        "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Manu_Cost, Gears, GearboxType, LoRatio, HiRatio, "
        "Weight, OverallRating, MaxTorqueInput, StaticPerformanceRating, PowerRating, FuelRating, PerformanceRating, "
        "ReliabiltyRating, ComfortRating, Manu_Req, YearBuilt, Status, Finish_Turns, Creator_ID) VALUES (9001, 0, "
        "'Glide Four', 300, 4, 'Manual', 0.3, 0.8, 120, 50, 300, 50, 50, 50, 50, 50, 50, 30, 1974, 1, 0, 0)");
}
