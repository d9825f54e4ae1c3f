#pragma once
// Coloured text segments broken into lines at "\n" and, when a wrap width is given,
// at blanks. Widgets measure and draw their texts from this one layout.
#include <string>
#include <vector>

#include "gui/Colour.h"

namespace gui {

class Fonts;

// One piece of text in one font and colour; a widget's text is a list of them.
struct TextSegment {
    std::string font;
    ColourValue colour;
    std::string text;  // UTF-8
    TextSegment() = default;
    TextSegment(std::string f, ColourValue c, std::string t) : font(std::move(f)), colour(c), text(std::move(t)) {}
};

struct TextRun {
    std::string font;
    ColourValue colour;
    std::u32string text;
    float x = 0;  // from the line's left edge
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    float height = 0;    // tallest font of the line
    float ascender = 0;  // baseline below the line's top
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // all lines
};

// Lays the segments out; wrapWidth <= 0 breaks lines only at "\n". A word wider than
// the wrap width stays whole on its own line.
TextLayout layoutText(const std::vector<TextSegment>& segments, float wrapWidth, Fonts& fonts);

}  // namespace gui
