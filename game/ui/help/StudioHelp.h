#pragma once
// The design studio's help: the shared help click over the studio's table, where a
// negative id names a text put together from shared pieces (a pattern and kind words).
#include <string>
#include <vector>

#include "help/CompositeHelp.h"

namespace ui {

// A help button of the studio and the window it is found in ("" for anywhere on the sheet).
struct StudioHelpRow {
    std::string window;
    HelpButtonEntry entry;
};

// Every help button of the studio, in the order of the set-up.
const std::vector<StudioHelpRow>& rndHelpRows();
const std::vector<HelpButtonEntry>& rndHelpTable();

class RnDHelp : public CompositeHelp {
public:
    explicit RnDHelp(HelpServices services);

    // Binds the buttons the sheet holds; one log line counts those of an older custom
    // layout that lacks them (their rows stay, a click by name still finds them).
    void setupHelpButtons(gui::Sheet& sheet, bool reportMissing = false) override;
};

}  // namespace ui
