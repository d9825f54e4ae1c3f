/*
 * Builds lines of text whose columns line up by measuring rendered widths rather than counting
 * characters. fixedColumnWidths turns a header and its rows into column widths, fixedColumnLine
 * pads and joins cells to those widths, and addFixedColumnLine puts the result into a list. The
 * widths and the lines must be made with the same font, since both are measured in it.
 */
#include "screens/studio/FixedColumns.h"

#include <algorithm>
#include <functional>

#include "app/GuiTextFitting.h"
#include "core/TextFitting.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/Root.h"

namespace studio {

namespace {
int widthOf(const std::string& text, const std::string& font) {
    return static_cast<int>(gui::Text::getTextWidth(text, font));
}
}  // namespace

std::vector<int> fixedColumnWidths(const std::vector<std::string>& header,
                                   const std::vector<std::vector<std::string>>& rows, const std::string& font,
                                   int extra) {
    // The header sets the number of columns: surplus cells in a row are ignored and short rows are
    // allowed.
    std::vector<int> widest(header.size());
    for (std::size_t c = 0; c < header.size(); ++c) widest[c] = widthOf(header[c], font);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size() && c < widest.size(); ++c)
            widest[c] = std::max(widest[c], widthOf(row[c], font));
    int glyph = widthOf("A", font);
    // Keeps the division below from dividing by zero when the font measures "A" as nothing.
    if (glyph == 0) glyph = 1;
    // Whole division drops the remainder: 50 pixels with an 8 pixel glyph and extra 2 gives 50 / 8
    // + 2 = 8 characters.
    for (int& w : widest) w = w / glyph + extra;
    return widest;
}

std::string fixedColumnLine(const std::vector<std::string>& cells, const std::vector<int>& widths,
                            const std::string& font, const char* separator) {
    const std::function<float(const std::string&)> measure = [&](const std::string& t) {
        return static_cast<float>(widthOf(t, font));
    };
    std::string out;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // A cell beyond the known widths is still written, but without padding.
        const int spaces = c < widths.size() ? paddingSpaces(cells[c], widths[c], measure) : 0;
        if (c) out += separator;
        // A negative count must be raised to 0 before the cast, or it would become a huge unsigned
        // length.
        out += cells[c] + std::string(static_cast<std::size_t>(std::max(0, spaces)), ' ');
    }
    return out;
}

void addFixedColumnLine(gui::List& list, const std::string& line, const std::string& font, bool enabled,
                        const gui::ColourValue& colour) {
    gui::ListTextItem* item = list.createTextItem(line, font, colour);
    item->setEnabled(enabled);
    item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, [](const gui::EventArgs& a) { scrollListByWheel(a); });
}

}  // namespace studio
