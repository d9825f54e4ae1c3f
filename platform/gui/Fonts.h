#pragma once
// Font resources named "base.size" (for example "Sans.12"), measured and drawn with
// FreeType from TrueType files. The same object measures texts in tests and in the
// game, so fitting texts and column widths come out alike with or without a window.
// A size is in points at 96 dots per inch: "Sans.12" is drawn 16 pixels high.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gui/Geometry.h"

namespace gui {

// One rasterised glyph: 8-bit coverage, placed relative to the pen on the baseline.
struct GlyphBitmap {
    int advance = 0;  // pen advance in whole pixels
    int left = 0;     // from the pen to the bitmap's left edge
    int top = 0;      // from the baseline up to the bitmap's top edge
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // width * height bytes, rows top to bottom
};

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Registers a family under a base name from a TrueType file; sizes minSize..maxSize
    // exist. Returns false (and logs) when the file cannot be read as a font.
    bool addFamily(const std::string& base, const std::string& fontFile, int minSize = 6, int maxSize = 64);
    // Reads a font list (<Fonts><family name file minSize maxSize/></Fonts>) and
    // registers each family, looking for its file in the list's own folder and then in
    // the given folders. File attributes must be bare file names. Returns the number of
    // families added; problems are logged, never thrown.
    int loadCatalogue(const std::string& catalogueFile, const std::vector<std::string>& folders);
    // The folders of the system's font packages the catalogue falls back on.
    static std::vector<std::string> systemFontFolders();

    // Whether a font resource of this exact name exists ("base.size", size in range).
    bool exists(const std::string& fontName) const;
    bool hasFamily(const std::string& base) const;
    // The font used for names that do not exist; "" until one is set or added.
    void setFallbackFont(const std::string& fontName) { fallback_ = fontName; }
    const std::string& getFallbackFont() const { return fallback_; }

    // Width in pixels of one line of text (no line breaks are interpreted).
    float getTextWidth(const std::u32string& text, const std::string& fontName);
    float getTextWidth(const std::string& utf8, const std::string& fontName);
    // Distance between baselines of successive lines.
    float getLineHeight(const std::string& fontName);
    // Height from the top of a line to its baseline.
    float getAscender(const std::string& fontName);
    // Advance width and line height of one glyph.
    Size getGlyphSize(const std::string& fontName, char32_t codePoint);
    // The glyph to draw; a glyph the font lacks is its missing-glyph box.
    const GlyphBitmap& getGlyph(const std::string& fontName, char32_t codePoint);
    // The code points the font's file maps, as inclusive ranges in ascending order.
    std::vector<std::pair<char32_t, char32_t>> getCodePointRanges(const std::string& fontName);

private:
    struct Family;
    struct Face;
    Face* face(const std::string& fontName);

    struct Library;
    std::unique_ptr<Library> library_;
    std::map<std::string, std::unique_ptr<Family>> families_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;
    std::map<std::string, Face*> byName_;
    std::set<std::string> reportedMissing_;
    std::string fallback_;
};

// Splits "base.size" at its last '.'; false when there is no dot or the size is not a
// positive decimal number.
bool parseFontName(const std::string& fontName, std::string& base, int& size);

}  // namespace gui
