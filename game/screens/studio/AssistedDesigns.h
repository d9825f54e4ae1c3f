#pragma once
// The assisted engine and gearbox windows: the player gives a vehicle type and three
// targets, and the studio picks the sub-components and sets the advanced designer's
// sliders itself. The advanced designer's widgets stay the one record of the design:
// its estimate and its build read them, never the targets.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "data/catalogue/DesignRecords.h"
#include "gui/Sheet.h"
#include "screens/studio/StudioScreen.h"

class GameData;
class RandomGenerator;
class StudioServices;

namespace studio {

class DesignerPanels;

// The vehicle designer's chosen chassis, engine and gearbox.
struct VehicleParts {
    ChassisRecord& chassis;
    EngineRecord& engine;
    GearboxRecord& gearbox;
};

// The figures of the chosen layout, cylinders and valve train that the size search uses.
// The entry values make every engine fit at once.
struct AssistedEngineFigures {
    float valveSize = 0, width = 0, length = 0, arrangement = 0;
    int displacementUse = 1, cylinders = 0;
};

// Where the size search stopped: the shrunk size, bore and stroke positions, and the
// engine's length and width there (inches).
struct EngineSizeFit {
    bool fits = false;
    float size = 0, bore = 0, stroke = 0;
    int length = 0, width = 0;
};

// Shrinks the size position by a little more on every test (at most 201) until the
// engine is shorter than maxLength and narrower than maxWidth. boreFactor and
// strokeFactor are the year factors of the bore and the stroke.
EngineSizeFit fitEngineSize(float size, const AssistedEngineFigures& f, float boreFactor, float strokeFactor,
                            int maxLength, int maxWidth);

// The chassis sliders that shape the engine bay, and the bay they give (inches).
struct EngineBay {
    float length = 0, width = 0, engineLength = 0, engineWidth = 0;
    int bayLength = 0, bayWidth = 0;
};
// The bay of the sliders for a drivetrain's factors and the world's length unit.
void measureEngineBay(EngineBay& bay, float lengthMod, float widthMod, int globalLengths);
// Lengthens, then widens, the bay (at most nine passes each) until the target engine
// fits; size is the size target the engine sliders are set from. pass, when given, is
// told of each pass (true for a lengthening) once its two positions are set.
void growEngineBay(EngineBay& bay, float size, int engineLength, int engineWidth, float lengthMod, float widthMod,
                   int globalLengths, const std::function<void(const EngineBay&, bool)>& pass = {});

// A slider value driven by a vehicle type's weight w: uniform between 0.75 w and w, one draw.
float typeDrivenValue(float weight, RandomGenerator& random);

// The vehicle type that stands for no particular type: every weight 0.5, wealth 3.
CarTypeRecord neutralCarType();

class AssistedDesigns {
public:
    // tutorialStep: the studio's step of the running tutorial, which the studio moves on.
    // vehicle: the parts chosen for the vehicle being designed (the vehicle designer's own
    // records), which the engine and the chassis are fitted to.
    AssistedDesigns(StudioServices& services, GameData& data, gui::Sheet& sheet, const StudioSnapshot& snapshot,
                    DesignerPanels& designers, VehicleParts vehicle, std::function<bool()> customLayout,
                    const int& tutorialStep);

    // Texts and handlers; once per sheet.
    void bind();
    // The studio's window groups: each window's group is set up before the window is shown.
    std::function<void(unsigned group)> initWindowGroup;
    // The main tutorial's page of the assisted engine, announced once its window shows.
    std::function<void()> announceEngineStep;

    // The pickers' Assisted buttons: targets back to their start, a fresh name, the
    // vehicle types of the year with the first one chosen.
    void openEngineAssisted();
    void openChassisAssisted();
    void openGearboxAssisted();

    // A vehicle type chosen or a target moved (the sender's name); any other sender only
    // runs the estimate.
    void assistedEngineDesign(const std::string& widget);
    void assistedGearboxDesign(const std::string& widget);
    void assistedChassisDesign(const std::string& widget);
    // Picks layout, cylinders, fuel, induction and valve train for a vehicle type into
    // the designer's combos and the buttons' pictures.
    void chooseAssistedEngineComponents(const CarTypeRecord& type);
    // The sub-component picker: a picture button opens its kind's panel, the kind's select
    // button confirms the row picked (the rows answer in SubComponentInfo).
    void handleAssistedEnginePicker(const std::string& widget);
    // Moves an assisted component design into its advanced designer with its name; refused
    // (with a notice) during the studio tutorial's first two hundred steps.
    void switchAssistedToAdvanced(const std::string& button);
    // The gearbox picker: the type or gears picture button opens its panel, the select
    // button confirms the row (a new type also draws a gear count for the vehicle type).
    void handleAssistedGearboxPicker(const std::string& widget);
    // The chassis picker: a picture button opens its kind's page on the designer's
    // current component, Select confirms the page's picture into the chassis designer.
    void onAssistedChassisPickerEvent(const std::string& widget);
    void refreshAssistedEngineFigures();

    // The chassis the engine must fit: the vehicle being designed's (Chassis_ID -1: none;
    // then the biggest engine bay of the company's active chassis).
    ChassisRecord& vehicleChassis;
    // The engine the chassis must take: the vehicle being designed's (Engine_ID -1: none;
    // then the company's average engine).
    EngineRecord& vehicleEngine;
    GearboxRecord& vehicleGearbox;
    // 0 no contract target; 1 one was just set; 2 its search is due.
    int contractEngineTargetState = 0;
    int maxEngineLength = 0, maxEngineWidth = 0;
    AssistedEngineFigures figures;

private:
    // No vehicle part chosen for the assisted design to fit (the ids -1).
    void forgetVehicleParts();
    void setBar(const std::string& name, float position);
    float bar(const std::string& name);
    void engineFitTargets();
    void engineSizeFitting(float size, const std::string& widget);
    void engineVehicleType();
    void chassisVehicleType();
    void chassisEngineBay(float size);
    void openPickerPanel(int kind);
    void confirmPick(int kind, const std::string& widget);
    void confirmLayout(const std::string& widget);
    void openGearboxPickerPanel(bool types);
    void fillVehicleTypes(const std::string& combo, bool select);
    void fillChoiceCombos(const std::vector<std::string>& names, const std::string& start, const std::string& designer,
                          bool sizeBars);
    void nameStep(const std::string& box, const std::string& designerBox, int kind);
    std::string shownText(const std::string& name);
    void setShownText(const std::string& name, const std::string& text);
    void setPicture(const std::string& button, const std::string& component, int table);

    StudioServices& s_;
    GameData& data_;
    gui::Sheet& sheet_;
    const StudioSnapshot& snapshot_;
    DesignerPanels& designers_;
    std::function<bool()> customLayout_;
    const int& tutorialStep_;
};

// Appends the names the assisted windows look up to the studio's widget list.
void appendAssistedWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
