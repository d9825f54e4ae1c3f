#pragma once
// Filling the studio's choice lists: names in order into one or more combo boxes, and
// optionally into a picture list, each row scrolling its list with the wheel, with the
// scroll bars sized for the rows in view.
#include <string>
#include <vector>

#include "gui/Sheet.h"

class GameData;
class StudioServices;

namespace studio {

struct ChoiceCombo {
    const char* name;
    int visibleRows = 11;
    bool sizeByItems = false;  // size the bar by the combo's own item count, not the names'
};

// pictureTable: the component table of the list's pictures, or -1 for vehicle types.
// A name without a picture keeps the previous row's picture, as the catalogue reads it.
void fillChoiceList(StudioServices& s, GameData& data, gui::Sheet& sheet, const std::vector<std::string>& names,
                    const std::vector<ChoiceCombo>& combos, const char* pictureList = nullptr, int pictureTable = -1);

}  // namespace studio
