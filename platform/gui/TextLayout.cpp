/*
 * Turns text segments into positioned lines in two passes. The text is first decoded and cut at
 * "\n" into rows of cells; each row is then wrapped to the width, and each piece goes to
 * finishLine. That function merges cells into runs and adds the line to the layout's totals, so
 * lines must be finished from top to bottom. Cells refer to their segment by index, which keeps
 * font and colour at hand once the text is split into code points.
 */
#include "gui/TextLayout.h"

#include <algorithm>

#include "gui/Fonts.h"
#include "gui/Utf8.h"

namespace gui {

namespace {

// The advance is stored with the code point so that wrapping and run building need no second glyph
// lookup.
struct Cell {
    char32_t cp;
    size_t segment;
    float advance;
};

void finishLine(TextLayout& layout, const std::vector<Cell>& cells, size_t begin, size_t end,
                const std::vector<TextSegment>& segments, size_t emptySegment, Fonts& fonts) {
    TextLine line;
    float x = 0;
    for (size_t i = begin; i < end; ++i) {
        const Cell& c = cells[i];
        // A run ends where font or colour changes, not at each segment border, so neighbouring
        // segments of the same style share one run.
        if (line.runs.empty() || line.runs.back().font != segments[c.segment].font ||
            line.runs.back().colour != segments[c.segment].colour) {
            TextRun run;
            run.font = segments[c.segment].font;
            run.colour = segments[c.segment].colour;
            run.x = x;
            line.runs.push_back(run);
        }
        line.runs.back().text.push_back(c.cp);
        line.runs.back().width += c.advance;
        x += c.advance;
    }
    line.width = x;
    // An empty line takes the height of the segment it stands in.
    std::vector<size_t> used;
    for (size_t i = begin; i < end; ++i) used.push_back(cells[i].segment);
    // Reached when begin equals end; the clamp keeps the index inside the list.
    if (used.empty() && !segments.empty()) used.push_back(std::min(emptySegment, segments.size() - 1));
    for (size_t s : used) {
        line.height = std::max(line.height, fonts.getLineHeight(segments[s].font));
        line.ascender = std::max(line.ascender, fonts.getAscender(segments[s].font));
    }
    layout.width = std::max(layout.width, line.width);
    layout.height += line.height;
    layout.lines.push_back(std::move(line));
}

}  // namespace

TextLayout layoutText(const std::vector<TextSegment>& segments, float wrapWidth, Fonts& fonts) {
    TextLayout layout;
    bool anyText = false;
    for (const auto& s : segments) anyText = anyText || !s.text.empty();
    // Segments without a single character give no lines at all, while a lone "\n" gives two empty
    // lines, each with its font's height.
    if (!anyText) return layout;

    // Hard lines first: cells of each line, with the segment the line break stood in.
    std::vector<std::vector<Cell>> hardLines(1);
    std::vector<size_t> lineSegment(1, 0);
    for (size_t s = 0; s < segments.size(); ++s) {
        // As long as the current line has no cells it moves on to the segment being read, so after
        // "a\n" and an empty second segment the last line takes the second segment's height.
        if (hardLines.back().empty()) lineSegment.back() = s;
        for (char32_t cp : decodeUtf8(segments[s].text)) {
            if (cp == U'\n') {
                hardLines.emplace_back();
                lineSegment.push_back(s);
                continue;
            }
            // Dropping carriage returns makes "\r\n" break once.
            if (cp == U'\r') continue;
            hardLines.back().push_back({cp, s, static_cast<float>(fonts.getGlyph(segments[s].font, cp).advance)});
        }
    }

    for (size_t l = 0; l < hardLines.size(); ++l) {
        const auto& cells = hardLines[l];
        size_t begin = 0;
        while (true) {
            if (wrapWidth <= 0) {
                finishLine(layout, cells, begin, cells.size(), segments, lineSegment[l], fonts);
                break;
            }
            float x = 0;
            size_t i = begin;
            size_t lastBreak = std::string::npos;
            for (; i < cells.size(); ++i) {
                if (cells[i].cp == U' ') lastBreak = i;
                // A blank may pass the limit without ending the line. With a width of 50 and
                // advances of 10, "abc defg" stops at "e" (60 > 50), having noted the blank at
                // index 3: the line is "abc" and the next begins at "d".
                if (x + cells[i].advance > wrapWidth && i > begin && cells[i].cp != U' ') break;
                x += cells[i].advance;
            }
            if (i >= cells.size()) {
                finishLine(layout, cells, begin, cells.size(), segments, lineSegment[l], fonts);
                break;
            }
            if (lastBreak == std::string::npos || lastBreak < begin) {
                // One word wider than the line: keep it whole up to the next blank.
                size_t end = i;
                while (end < cells.size() && cells[end].cp != U' ') ++end;
                finishLine(layout, cells, begin, end, segments, lineSegment[l], fonts);
                begin = end < cells.size() ? end + 1 : end;
                if (begin >= cells.size()) break;
            } else {
                finishLine(layout, cells, begin, lastBreak, segments, lineSegment[l], fonts);
                // The blank belongs to neither line, and the cells after it are measured again
                // from zero.
                begin = lastBreak + 1;
                if (begin >= cells.size()) break;
            }
        }
    }
    return layout;
}

}  // namespace gui
