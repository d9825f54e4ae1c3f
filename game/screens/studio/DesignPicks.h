#pragma once
// Picking existing designs of the company into the component designers' panels: the
// engine designer's chassis fit, the chassis designer's engine fit, and the chassis,
// engine and gearbox of each designer's estimate vehicle; and the assisted vehicle's
// automatic part buttons, which open the format list on the chosen part. The designs
// come from the vehicle designer's format lists in the parts window.
#include <functional>
#include <string>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "data/catalogue/DesignRecords.h"
#include "data/design/VehicleTestRatings.h"
#include "gui/Sheet.h"

class GameData;
class StudioServices;

namespace studio {

class AssistedDesigns;
class DesignerPanels;
class StudioScreen;
class VehicleDesigner;
struct StudioWidget;

class DesignPicks {
public:
    DesignPicks(StudioServices& services, GameData& data, gui::Sheet& sheet, VehicleDesigner& vehicle,
                DesignerPanels& designers, std::function<void(unsigned)> initWindowGroup,
                std::function<bool()> customLayout);
    // Binds the open and Select buttons (the open buttons are made in their panels when
    // the sheet lacks them).
    void bind();

    // Click handlers; each acts only on the names of its own buttons.
    void pickChassisForTest(const std::string& button);
    void pickEngineForTest(const std::string& button);
    void pickGearboxForTest(const std::string& button);
    void pickForAssistedDesign(const std::string& button);
    // The engine, chassis and gearbox summaries' Clone: opens the kind's list, and its
    // Select button copies the chosen design's stored sliders into the designer (the
    // design also becomes the vehicle designer's choice of that kind).
    void cloneComponentSliders(const std::string& button);
    // Forgets every pick (the studio's entry, a designer's opening, a build), or every one
    // but the engine designer's fit chassis.
    void clear(bool keepEngineFitChassis = false);

    // The estimate-vehicle panels' ESTIMATE buttons and the test window's refresh: the
    // design in hand, the picked parts (or parts made up for the panel's vehicle type in
    // the other designers), random vehicle sliders around the type's wishes, and the
    // figures and ratings in "Win_Design_Car_TestRatings".
    void bindVehicleTest(AssistedDesigns* assisted, StudioScreen* screen = nullptr);
    void runVehicleTest(const std::string& button);
    // What the last test showed.
    VehicleTestFigures lastTestFigures;
    VehicleTestRatings lastTestRatings;
    float bodyFrontalArea = 0, bodyDragCoefficient = 1;

    // The picked designs; an id of -1 means none.
    ChassisRecord engineFitChassis;
    EngineRecord chassisFitEngine;
    ChassisRecord estimateVehicleChassis;
    EngineRecord estimateVehicleEngine;
    GearboxRecord estimateVehicleGearbox;

private:
    enum Kind { Chassis = 0, Engine = 1, Gearbox = 2 };
    void open(Kind kind, const std::string& button, const std::string& selectShown);
    // The design the selected row of a list stands for (1-based), or 0 when no row is
    // selected; -1 when the list does not reach that number.
    int selectedDesign(Kind kind);
    void showPicked(const std::string& label, const std::string& name);
    void openPartsWindow(Kind kind);
    void showEmptyListError(const std::string& text);
    // The design in a designer's widgets as a test record: the one being estimated (its
    // designer's own test) or one made up for another designer's test, named as such.
    ChassisRecord chassisInHand(bool estimated);
    EngineRecord engineInHand(bool estimated);
    // Holds an engine for the designers' tests, picked or made up, and lets the gearbox
    // designer check its torque against it.
    void holdTestEngine(const EngineRecord& engine);
    GearboxRecord gearboxInHand(bool estimated);
    void showVehicleTest(const VehicleTestParts& parts, const VehicleTestFigures& f, const VehicleTestRatings& r,
                         const CarTypeRecord& type);

    StudioServices& s_;
    GameData& gd_;
    gui::Sheet& sheet_;
    VehicleDesigner& vehicle_;
    DesignerPanels& designers_;
    std::function<void(unsigned)> initWindowGroup_;
    std::function<bool()> customLayout_;
    AssistedDesigns* assisted_ = nullptr;
    StudioScreen* screen_ = nullptr;
};

// The names the pickers look up in the shipped sheet, for the studio's widget list.
void appendDesignPickWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
