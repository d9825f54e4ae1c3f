#pragma once
// The world map's help: the shared help click over the map's table, where a negative
// id names a text put together from shared pieces (logged as it is asked for).
#include <functional>
#include <string>
#include <vector>

#include "help/CompositeHelp.h"

namespace ui {

const std::vector<HelpButtonEntry>& worldMapHelpTable();
// The words a composite id is made of: its format word (none for the literal layout of
// four pieces) followed by its pieces; empty for an id without a case.
std::vector<int> worldMapCompositeWords(int id);

class WorldMapHelp : public CompositeHelp {
public:
    explicit WorldMapHelp(HelpServices services);

    void setupHelpButtons(gui::Sheet& sheet, bool reportMissing = false) override;
};

}  // namespace ui
