#pragma once
// What the studio's construction puts into the design windows' lists before anyone
// opens them: the marques a design may be built under and the start state of the
// assisted vehicle's name boxes.
#include <memory>
#include <vector>

#include "gui/Sheet.h"
#include "screens/studio/PartLoader.h"
#include "screens/studio/PartsModification.h"
#include "screens/studio/PortfolioView.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/VehicleModificationWindow.h"

class GameData;
class StudioServices;

namespace studio {

// The marque combos in the order they are filled: the assisted vehicle's, the build
// window's four, then the assisted component windows' three.
extern const char* const kMarqueCombos[8];

// Fills every marque combo with the company's name and then its marques by name, in the
// fixed-width font; the assisted component windows show the company's name, the others
// choose theirs as their designs start.
void fillMarqueCombos(StudioServices& services, GameData& data, gui::Sheet& sheet);

class StudioWiring {
public:
    StudioWiring(StudioServices& services, GameData& data, gui::Sheet& sheet, StudioScreen& screen);

    // Runs once per sheet, after the design windows have bound their handlers.
    void bind();

    // The assisted vehicle's switch to the vehicle designer: refused during the main
    // tutorial's studio pages and while a part is not chosen; else the designer's panels
    // with the names, marque, type and its wishes, and the three parts on the start
    // window's buttons.
    void switchAssistedVehicleToAdvanced(const std::string& button);
    // The portfolio's view-parts window (bound with the wiring, once per sheet).
    PortfolioView* portfolio() const { return portfolio_.get(); }
    // The portfolio's parts modification window.
    PartsModification* partsModification() const { return parts_.get(); }
    // The portfolio's vehicle modification and refit windows (none without a vehicle designer).
    VehicleModificationWindow* vehicleModification() const { return vehicles_.get(); }

private:
    StudioServices& s_;
    GameData& data_;
    gui::Sheet& sheet_;
    StudioScreen& screen_;
    std::unique_ptr<PortfolioView> portfolio_;
    std::unique_ptr<PartsModification> parts_;
    std::unique_ptr<VehicleModificationWindow> vehicles_;
    std::unique_ptr<PartLoader> loader_;
};

// Appends the names the wiring looks up to the studio's widget list.
void appendWiringWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
