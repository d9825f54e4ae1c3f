#pragma once
// The world map's help: the shared help click over the map's table, where a negative
// id names a text put together from shared pieces (logged as it is asked for).
#include <vector>

#include "help/CompositeHelp.h"

namespace ui {

const std::vector<HelpButtonEntry>& worldMapHelpTable();

class WorldMapHelp : public CompositeHelp {
public:
    explicit WorldMapHelp(HelpServices services);
};

}  // namespace ui
