#pragma once
// The assisted engine designed for an engine supply request: the request's limits on
// power, torque, economy and size and its required sub-components become the target; a
// frame later a notice says the search runs, and the frame after that the search moves
// the engine designer's sliders pass by pass, and tries other cylinder counts and
// layouts, until the estimate meets every limit or no choice is left.
#include <string>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "data/contracts/ContractRecords.h"
#include "gui/Sheet.h"
#include "screens/studio/StudioScreen.h"

class GameData;
class StudioServices;

namespace studio {

class DesignerPanels;
class AssistedDesigns;

// The names an engine layout allows of each further sub-component.
struct LayoutChildren {
    std::vector<std::string> cylinders, fuels, inductions, valves;
};

class ContractEngineSearch {
public:
    ContractEngineSearch(StudioServices& services, GameData& data, gui::Sheet& sheet, const StudioSnapshot& snapshot,
                         DesignerPanels& designers, AssistedDesigns& assisted);

    // Takes an engine request as the assisted engine's target (the assisted engine window
    // is open); the search starts two frames later.
    void setTarget(const ContractListItem& request);
    // One frame: the notice, then the search.
    void frame();
    // 0 no target; 1 the notice is due; 2 the search is due.
    int state() const { return state_; }
    // How many passes the last search ran.
    int passes() const { return passes_; }

    // Writes a layout (unless fixed), its first cylinder count (unless fixed) and weighted
    // picks of fuel, induction (the designer keeps a required one) and valves into the
    // designer's and the start window's combos; returns what the layout allows.
    LayoutChildren chooseLayoutCompatibleComponents(const CarTypeRecord& type, bool layoutFixed, bool cylindersFixed,
                                                    bool inductionFixed);

private:
    void search();
    void finish(const LayoutChildren& children);
    void showNotice(int word, bool error);
    std::string shown(const std::string& combo);
    void show(const std::string& combo, const std::string& text);
    void bar(const std::string& name, float position);

    StudioServices& s_;
    GameData& data_;
    gui::Sheet& sheet_;
    const StudioSnapshot& snapshot_;
    DesignerPanels& designers_;
    AssistedDesigns& assisted_;
    ContractListItem target_;
    int state_ = 0;
    int passes_ = 0;
};

// Appends the names the search looks up to the studio's widget list.
void appendContractSearchWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
