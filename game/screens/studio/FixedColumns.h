#pragma once
// Lists of fixed-width text columns in the monospace font: each column as wide as its
// widest cell over the whole list (so paging never moves the separators), cells joined
// by " | ".
#include <string>
#include <vector>

namespace gui {
class List;
}

namespace studio {

// The column widths in characters of a header and its rows: the widest rendered cell of
// each column divided by the width of "A", plus 2.
std::vector<int> fixedColumnWidths(const std::vector<std::string>& header,
                                   const std::vector<std::vector<std::string>>& rows, const std::string& font);
// One line of cells, each filled with blanks to its column's width.
std::string fixedColumnLine(const std::vector<std::string>& cells, const std::vector<int>& widths,
                            const std::string& font);
// Appends a line to a list in the font, white, scrolling the list on the wheel; the
// header line is added disabled.
void addFixedColumnLine(gui::List& list, const std::string& line, const std::string& font, bool enabled);

}  // namespace studio
