#pragma once
// The windows of the studio's later window groups (each set up by the handlers that open
// its windows): the words of the designers' tab windows; the texts of the body design
// windows (whose handlers are the body designer's) and of the delete confirmation; the
// restart-production list; and the assisted gearbox's add-on page.
#include <string>
#include <vector>

#include "gui/Sheet.h"

class GameData;
class StudioServices;

namespace studio {

class StudioScreen;
struct StudioWidget;

class StudioGroupWindows {
public:
    // Registers the groups' set-up steps (once, for the screen's life).
    StudioGroupWindows(StudioServices& services, GameData& data, StudioScreen& screen);
    // Binds the windows of a freshly built sheet.
    void bind();
    // The add-on page's four boxes, bound with the start windows' add-on boxes.
    void bindAddonBoxes();

    // The add-on page: opened from the assisted gearbox window; a box toggled shows its
    // strong and weak points; Select copies the four boxes to the gearbox designer.
    void onGearboxAddons(const std::string& widget);
    // The assisted chassis's choices as it opens: the frames every time, the suspensions
    // and drivetrains once a visit, into the start and designer combos and the pickers.
    void fillAssistedChassisChoices();

private:
    void registerSteps();

    StudioServices& s_;
    GameData& data_;
    StudioScreen& screen_;
};

// The body design picker's two choices and the load-car window's header (window group 13).
void captionBodyPickerAndLoader(StudioServices& services, gui::Sheet& sheet);

void appendGroupWindowWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
