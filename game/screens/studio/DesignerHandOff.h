#pragma once
// What a component's advanced start window hands on to that component's designer when
// the player confirms it: the design's name and the row picked in each start list. The
// designer's lists are filled by the same queries in the same order, so a row index
// means the same sub-component in both.
#include <string>

namespace studio {

struct EngineStart {
    std::string name;
    int layout = -1, cylinders = -1, fuel = -1, induction = -1, valves = -1;
};

struct ChassisStart {
    std::string name;
    int frame = -1, drivetrain = -1, frontSuspension = -1, rearSuspension = -1;
};

struct GearboxStart {
    std::string name;
    int type = -1, gears = -1;
    // The start window's add-on boxes (reserves starts ticked).
    bool transaxle = false, overdrive = false, reserves = true, limitedSlip = false;
};

// The component designers as the start windows reach them. Each start selects the rows
// in the designer's lists, opens the designer, resets its sliders and runs its estimate.
class ComponentDesigners {
public:
    virtual ~ComponentDesigners() = default;
    virtual void startEngine(const EngineStart& start) = 0;
    virtual void startChassis(const ChassisStart& start) = 0;
    virtual void startGearbox(const GearboxStart& start) = 0;
    // Every choice in the chassis start window re-runs the chassis designer's estimate.
    virtual void estimateChassisDesign() = 0;
    // The designers' own sub-component combos and add-on boxes answer through the start
    // windows' handlers: a choice there re-runs the estimate, a new engine layout or
    // gearbox type first refills the designer's dependent combos.
    virtual void estimateEngineDesign() = 0;
    virtual void estimateGearboxDesign() = 0;
    virtual void engineDesignerLayoutPicked() = 0;
    virtual void gearboxDesignerTypePicked() = 0;
    // True while code sets the designers' widgets (an assisted design, a refresh): the
    // engine start window then ignores the events that raises.
    virtual bool designEventsSuppressed() const = 0;
};

}  // namespace studio
