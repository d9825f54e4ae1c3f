#pragma once
// The bottom money panel every game screen carries: the calendar, the company name and the
// money summary, four buttons that swap the strip for a detail view (cash, stock, debt,
// expenses) with a back button each, and a warning button shown while the company spends
// much more than it earns. Its texts are the game data's (`officeBottomPanelInfo`); they
// change only when a screen calls update, which every handler that moves money does.
#include <string>

class GameData;
namespace gui {
class Sheet;
}

namespace common {

class PanelServices;

class BottomPanel {
public:
    // warningTitle: the word that titles the money warning on this screen.
    BottomPanel(PanelServices& services, GameData& data, gui::Sheet& sheet, int warningTitle);

    // Shows the main strip, hides the detail views, binds the nine buttons and fills the
    // texts.
    void setUp();
    // Refills every text and shows or hides the warning button; the visible view stays.
    void update();
    // A click on one of the nine buttons.
    void clicked(const std::string& widget);

private:
    PanelServices& s_;
    GameData& data_;
    gui::Sheet& sheet_;
    int warningTitle_;
};

}  // namespace common
