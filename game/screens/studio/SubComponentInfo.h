#pragma once
// The information panels of the assisted sub-component pickers (engine, chassis and
// gearbox): when a picture row is selected, the panel of its kind names the component,
// places it within its component table with star ratings, lists its strong and weak
// points and the vehicle types it suits; a gear count gets its three descriptions. An
// emptied selection hides the panel. The pickers themselves (opening a page, confirming
// a row) are the assisted windows'; these handlers are bound beside theirs.
#include <string>
#include <vector>

#include "gui/Sheet.h"
#include "screens/studio/StudioScreen.h"

class GameData;
class StudioServices;

namespace studio {

class SubComponentInfo {
public:
    SubComponentInfo(StudioServices& services, GameData& data, gui::Sheet& sheet, const StudioSnapshot& snapshot);

    // Fixed captions and the picture lists' selection handlers; once per sheet, after the
    // assisted windows have bound theirs.
    void bind();

    // A picture list's selection changed: engine kind 0 layout, 1 cylinders, 2 fuel,
    // 3 valves, 4 induction; chassis kind 0 frame, 1 front suspension, 2 rear suspension,
    // 3 drivetrain.
    void showEngineInfo(int kind);
    void showChassisInfo(int kind);
    void showGearboxTypeInfo();
    void showGearsInfo();

private:
    StudioServices& s_;
    GameData& data_;
    gui::Sheet& sheet_;
    const StudioSnapshot& snapshot_;
};

// Appends the names the information panels look up to the studio's widget list.
void appendSubComponentInfoWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
