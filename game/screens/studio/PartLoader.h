#pragma once
// The View and Redesign buttons of the parts modification window's part page, and the
// vehicle modification window's View button: a view opens the view-parts window on the
// page and line of the picked part or vehicle; a redesign opens the part's designer with
// the stored design's choices and sliders under a fresh name, to be built as a new design.
#include <string>
#include <vector>

class GameData;
class StudioServices;
namespace gui {
class Sheet;
}

namespace studio {

class PartsModification;
class PortfolioView;
class StudioScreen;
class VehicleModificationWindow;
struct StudioWidget;

class PartLoader {
public:
    // vehicles may be null (a studio without a vehicle designer has no vehicle window).
    PartLoader(StudioServices& services, GameData& data, gui::Sheet& sheet, StudioScreen& screen, PortfolioView& view,
               PartsModification& parts, VehicleModificationWindow* vehicles);

    // Captions and binds the buttons.
    void bind();
    // A View or Redesign button of the part page, or the vehicle window's View button.
    void handlePartModifyButton(const std::string& widget);
    // The picked part (k: 0 chassis, 1 engine, 2 gearbox) or vehicle on its line of the
    // view-parts window.
    void showPartInViewList(int k);
    void showVehicleInViewList();
    // The picked part's stored design in its designer under a fresh name.
    void loadPartIntoDesigner(int k);

private:
    // The index in kind k's list of the picked row's part, -1 when none.
    int pickedPart(int k) const;
    // The id of the picked part of kind k, -1 when none.
    long long pickedPartId(int k) const;
    // A combo box's or name box's shown text, black in the normal font at 12.
    void showText(const std::string& name, const std::string& text, bool withoutOffset = false);

    StudioServices& s_;
    GameData& data_;
    gui::Sheet& sheet_;
    StudioScreen& screen_;
    PortfolioView& view_;
    PartsModification& parts_;
    VehicleModificationWindow* vehicles_;
};

// Appends the names the buttons' handlers look up to the studio's widget list.
void appendPartLoaderWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
