#pragma once
// The report generation settings window: one check box per report page the month writes
// (the save's report switches), six boxes that switch a group at once, every change
// written straight to the save.
#include <string>

class GameData;
class ScreenServices;
namespace gui {
class Sheet;
}  // namespace gui

namespace office {

class ReportSettingsWindow {
public:
    ReportSettingsWindow(ScreenServices& services, GameData& data) : s_(services), data_(data) {}

    // Shows the window; the first opening of an office visit fills it from the save.
    void open(gui::Sheet& sheet, bool centre);
    bool filled() const { return filled_; }

    // A box changed: its report row is written, or a group box passes its state on.
    void boxChanged(gui::Sheet& sheet, const std::string& name);

private:
    void fill(gui::Sheet& sheet);
    ScreenServices& s_;
    GameData& data_;
    bool filled_ = false;
};

}  // namespace office
