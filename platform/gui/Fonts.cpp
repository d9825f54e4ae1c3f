/*
 * Loads font files into memory, opens FreeType faces from them as sizes are asked for, and caches
 * rendered glyphs for drawing and measuring. Families come in through addFamily, directly or from
 * loadCatalogue, and until one is there lookups give empty glyphs and zero sizes. Glyph and metric
 * calls go through face(), which turns a font name into a face of a permitted size and remembers
 * the answer. Faces read from their family's buffer and belong to the library, so they must be
 * destroyed before either.
 */
#include "gui/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <rapidxml.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "gui/Log.h"
#include "gui/Utf8.h"

namespace gui {

struct Fonts::Library {
    FT_Library ft = nullptr;
    Library() {
        if (FT_Init_FreeType(&ft) != 0) ft = nullptr;
    }
    ~Library() {
        if (ft) FT_Done_FreeType(ft);
    }
};

struct Fonts::Family {
    std::string file;
    std::vector<unsigned char> bytes;  // FreeType reads the face from this buffer
    int minSize = 6;
    int maxSize = 64;
};

struct Fonts::Face {
    FT_Face face = nullptr;
    int pixelSize = 0;
    float lineHeight = 0;
    float ascender = 0;
    std::unordered_map<char32_t, GlyphBitmap> glyphs;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

namespace {

bool readFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as a failure, so callers can rely on at least one byte.
    return !bytes.empty();
}

// Points at 96 dots per inch, as the engine's font definitions are sized.
int pixelSizeFor(int points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

// Refuses slashes of both kinds and the dot names, so a catalogue entry names something directly
// inside the folder it is joined to.
bool isBareFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

}  // namespace

// Splits at the last dot: "Sans.Bold.12" gives base "Sans.Bold" and size 12, while "Sans", ".12",
// "Sans." and "Sans.0" fail. The outputs are written only on success, so a caller's preset values
// survive a failure.
bool parseFontName(const std::string& fontName, std::string& base, int& size) {
    auto dot = fontName.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 >= fontName.size()) return false;
    int value = 0;
    for (size_t i = dot + 1; i < fontName.size(); ++i) {
        char c = fontName[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Checked after each digit, so value is at most 10000 before the next multiplication and a
        // long run of digits cannot overflow.
        if (value > 10000) return false;
    }
    if (value <= 0) return false;
    base = fontName.substr(0, dot);
    size = value;
    return true;
}

Fonts::Fonts() : library_(std::make_unique<Library>()) {}
Fonts::~Fonts() {
    byName_.clear();
    faces_.clear();  // faces before the library that made them
}

bool Fonts::addFamily(const std::string& base, const std::string& fontFile, int minSize, int maxSize) {
    if (!library_->ft) {
        logMessage("Fonts: FreeType could not be initialised");
        return false;
    }
    auto family = std::make_unique<Family>();
    if (!readFile(fontFile, family->bytes)) {
        logMessage("Fonts: cannot read font file '" + fontFile + "' for family '" + base + "'");
        return false;
    }
    // Opened only to learn whether FreeType accepts the bytes; the faces used for drawing are made
    // per size in face().
    FT_Face probe = nullptr;
    if (FT_New_Memory_Face(library_->ft, family->bytes.data(), static_cast<FT_Long>(family->bytes.size()), 0,
                           &probe) != 0) {
        logMessage("Fonts: '" + fontFile + "' is not a font file (family '" + base + "')");
        return false;
    }
    FT_Done_Face(probe);
    family->file = fontFile;
    family->minSize = std::max(1, minSize);
    // A maximum below the minimum is raised to it, which keeps the clamp in face() valid.
    family->maxSize = std::max(family->minSize, maxSize);
    // Faces made from an older family of the same name would point at freed bytes.
    for (auto it = faces_.begin(); it != faces_.end();) {
        it = it->first.first == base ? faces_.erase(it) : std::next(it);
    }
    // Drops every remembered name, not just this family's: some point at the faces just erased,
    // and others fell back only because this family was not there yet.
    byName_.clear();
    families_[base] = std::move(family);
    if (fallback_.empty()) fallback_ = base + ".12";
    return true;
}

std::vector<std::string> Fonts::systemFontFolders() {
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2",
            "/usr/share/fonts/truetype/liberation"};
}

int Fonts::loadCatalogue(const std::string& catalogueFile, const std::vector<std::string>& folders) {
    std::vector<unsigned char> bytes;
    if (!readFile(catalogueFile, bytes)) {
        logMessage("Fonts: cannot read font list '" + catalogueFile + "'");
        return 0;
    }
    // rapidxml parses in place and needs a closing zero. Its nodes point into this buffer, so
    // bytes must stay unchanged while doc is in use.
    bytes.push_back(0);
    rapidxml::xml_document<> doc;
    try {
        doc.parse<0>(reinterpret_cast<char*>(bytes.data()));
    } catch (const rapidxml::parse_error& e) {
        logMessage(std::string("Fonts: font list '") + catalogueFile + "' is not well-formed: " + e.what());
        return 0;
    }
    auto* root = doc.first_node("Fonts");
    if (!root) {
        logMessage("Fonts: font list '" + catalogueFile + "' has no <Fonts> element");
        return 0;
    }
    std::vector<std::string> search;
    auto slash = catalogueFile.rfind('/');
    // The catalogue's own folder is searched before the given ones: "data/fonts.xml" gives "data",
    // a plain "fonts.xml" gives ".".
    search.push_back(slash == std::string::npos ? "." : catalogueFile.substr(0, slash));
    search.insert(search.end(), folders.begin(), folders.end());

    int added = 0;
    for (auto* node = root->first_node("family"); node; node = node->next_sibling("family")) {
        auto* name = node->first_attribute("name");
        auto* file = node->first_attribute("file");
        if (!name || !file || !isBareFileName(file->value())) {
            logMessage("Fonts: skipping a family without a name or with a file that is not a bare file name");
            continue;
        }
        auto* minAttr = node->first_attribute("minSize");
        auto* maxAttr = node->first_attribute("maxSize");
        int minSize = minAttr ? std::atoi(minAttr->value()) : 6;
        int maxSize = maxAttr ? std::atoi(maxAttr->value()) : 64;
        bool found = false;
        for (const auto& folder : search) {
            std::string path = folder + "/" + file->value();
            if (std::ifstream(path).good()) {
                found = addFamily(name->value(), path, minSize, maxSize);
                // The first folder holding the file decides; if addFamily refuses that file, later
                // folders are not tried.
                break;
            }
        }
        if (!found) {
            logMessage(std::string("Fonts: no usable file '") + file->value() + "' for family '" + name->value() + "'");
        } else {
            ++added;
        }
    }
    return added;
}

bool Fonts::hasFamily(const std::string& base) const { return families_.count(base) != 0; }

// Stricter than face(), which clamps the size: with a range of 6 to 64, size 80 does not exist
// here yet still resolves to a face at 64.
bool Fonts::exists(const std::string& fontName) const {
    std::string base;
    int size = 0;
    if (!parseFontName(fontName, base, size)) return false;
    auto it = families_.find(base);
    return it != families_.end() && size >= it->second->minSize && size <= it->second->maxSize;
}

Fonts::Face* Fonts::face(const std::string& fontName) {
    auto known = byName_.find(fontName);
    if (known != byName_.end()) return known->second;

    std::string base;
    int size = 12;
    bool parsed = parseFontName(fontName, base, size);
    auto family = parsed ? families_.find(base) : families_.end();
    if (family == families_.end()) {
        // insert reports true only for a new name, so each unknown font is logged once, not at
        // every glyph.
        if (reportedMissing_.insert(fontName).second) {
            logMessage("Fonts: unknown font '" + fontName + "', using '" + fallback_ + "'");
        }
        std::string fbBase;
        int fbSize = 12;
        if (!parseFontName(fallback_, fbBase, fbSize) || !families_.count(fbBase)) return nullptr;
        family = families_.find(fbBase);
        // An unknown family keeps the size asked for: with fallback "Sans.12", "Nope.20" becomes
        // Sans at 20, while "Nope", which has no size, becomes Sans at 12.
        if (!parsed) size = fbSize;
    }
    size = std::min(std::max(size, family->second->minSize), family->second->maxSize);
    int pixels = pixelSizeFor(size);
    // Keyed by the resolved family and pixel size, so different names that end at the same font
    // share one face and its glyphs. Size 12 gives 16 pixels.
    auto key = std::make_pair(family->first, pixels);
    auto existing = faces_.find(key);
    Face* result = nullptr;
    if (existing != faces_.end()) {
        result = existing->second.get();
    } else {
        auto f = std::make_unique<Face>();
        const auto& bytes = family->second->bytes;
        if (FT_New_Memory_Face(library_->ft, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &f->face) != 0 ||
            FT_Set_Pixel_Sizes(f->face, 0, pixels) != 0) {
            // Nothing is remembered on failure, so the next call tries again; the destructor of f
            // releases a face that was already opened.
            return nullptr;
        }
        f->pixelSize = pixels;
        // FreeType metrics count 64ths of a pixel. Adding 63 before the shift rounds up, so 1100
        // (about 17.2 pixels) becomes 18 and lines do not overlap.
        f->lineHeight = static_cast<float>((f->face->size->metrics.height + 63) >> 6);
        f->ascender = static_cast<float>((f->face->size->metrics.ascender + 63) >> 6);
        result = f.get();
        faces_[key] = std::move(f);
    }
    byName_[fontName] = result;
    return result;
}

// The reference points into the face's cache. Later glyphs do not move it, but adding a family of
// the same name again destroys it.
const GlyphBitmap& Fonts::getGlyph(const std::string& fontName, char32_t codePoint) {
    static const GlyphBitmap empty;
    Face* f = face(fontName);
    if (!f) return empty;
    auto it = f->glyphs.find(codePoint);
    if (it != f->glyphs.end()) return it->second;
    GlyphBitmap glyph;
    if (FT_Load_Char(f->face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
        FT_GlyphSlot slot = f->face->glyph;
        // Rounds to the nearest pixel: 500 64ths is about 7.8 and becomes 8.
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(slot->bitmap.width);
        glyph.height = static_cast<int>(slot->bitmap.rows);
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
        for (int row = 0; row < glyph.height; ++row) {
            // Rows in FreeType's buffer lie pitch bytes apart, which may exceed the width, so each
            // is copied by itself to pack coverage without gaps.
            const unsigned char* src = slot->bitmap.buffer + row * slot->bitmap.pitch;
            std::copy(src, src + glyph.width, glyph.coverage.begin() + static_cast<size_t>(row) * glyph.width);
        }
    }
    // A character that failed to load is stored as an empty glyph, so it is not tried again.
    return f->glyphs.emplace(codePoint, std::move(glyph)).first->second;
}

// Adds up whole-pixel advances without kerning, so the width equals the sum of its characters'
// widths.
float Fonts::getTextWidth(const std::u32string& text, const std::string& fontName) {
    float width = 0;
    for (char32_t cp : text) width += static_cast<float>(getGlyph(fontName, cp).advance);
    return width;
}

float Fonts::getTextWidth(const std::string& utf8, const std::string& fontName) {
    return getTextWidth(decodeUtf8(utf8), fontName);
}

float Fonts::getLineHeight(const std::string& fontName) {
    Face* f = face(fontName);
    return f ? f->lineHeight : 0.0f;
}

float Fonts::getAscender(const std::string& fontName) {
    Face* f = face(fontName);
    return f ? f->ascender : 0.0f;
}

Size Fonts::getGlyphSize(const std::string& fontName, char32_t codePoint) {
    // The width is the advance, not the bitmap's width, so a space still takes up room.
    return {static_cast<float>(getGlyph(fontName, codePoint).advance), getLineHeight(fontName)};
}

// Both ends of a range are inclusive: characters 65, 66, 67 and 97 give (65, 67) and (97, 97). An
// unknown font reports the ranges of the fallback.
std::vector<std::pair<char32_t, char32_t>> Fonts::getCodePointRanges(const std::string& fontName) {
    std::vector<std::pair<char32_t, char32_t>> ranges;
    Face* f = face(fontName);
    if (!f) return ranges;
    FT_UInt index = 0;
    FT_ULong cp = FT_Get_First_Char(f->face, &index);
    // FreeType sets the glyph index to 0 when no characters are left.
    while (index != 0) {
        char32_t c = static_cast<char32_t>(cp);
        if (!ranges.empty() && ranges.back().second + 1 == c) {
            ranges.back().second = c;
        } else {
            ranges.emplace_back(c, c);
        }
        cp = FT_Get_Next_Char(f->face, cp, &index);
    }
    return ranges;
}

}  // namespace gui
