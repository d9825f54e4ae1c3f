#pragma once
// Lists of fixed-width text columns in the monospace font: each column as wide as its
// widest cell over the whole list (so paging never moves the separators), cells joined
// by " | ".
#include <string>
#include <vector>

#include "gui/Colour.h"

namespace gui {
class List;
}

namespace studio {

// The column widths in characters of a header and its rows: the widest rendered cell of
// each column divided by the width of "A", plus extra (2 unless given).
std::vector<int> fixedColumnWidths(const std::vector<std::string>& header,
                                   const std::vector<std::vector<std::string>>& rows, const std::string& font,
                                   int extra = 2);
// One line of cells, each filled with blanks to its column's width, joined by the separator.
std::string fixedColumnLine(const std::vector<std::string>& cells, const std::vector<int>& widths,
                            const std::string& font, const char* separator = " | ");
// Appends a line to a list in the font and colour (white unless given), scrolling the
// list on the wheel; the header line is added disabled.
void addFixedColumnLine(gui::List& list, const std::string& line, const std::string& font, bool enabled,
                        const gui::ColourValue& colour = gui::ColourValue::White);

}  // namespace studio
