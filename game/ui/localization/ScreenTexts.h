#pragma once
// Screen texts: each screen's named widgets get their words, fonts and colours from
// one ordered table of rows, walked by one routine. A row names its widget (or window)
// exactly as the sheet does and says how its text is made. Words and font names are
// asked for anew at every row, so a language change shows once a screen builds again.
#include <array>
#include <functional>
#include <string>

#include "gui/Colour.h"

namespace gui {
class Sheet;
}

namespace ui {

// What a walk reads of the framework, asked for at the moment each row is treated.
struct TextContext {
    std::function<std::string(int id)> word;
    std::function<std::string(int type, int size, bool withoutOffset)> fontName;
    std::function<std::string()> versionText;
    std::function<std::string()> modName;
    std::function<int()> fontSizeOffset;
    std::function<bool()> customLayout;  // the screen's own custom-layout flag
    // A text padded with blanks to the width of n blanks in a font (hot-key lists).
    std::function<std::string(const std::string& text, int n, const std::string& font)> padToWidth;
    // Lets one waiting window message through during a long walk.
    std::function<void()> pumpWindowMessage;
    // The running game taxes imports (the world map's city window shows the tax).
    std::function<bool()> importTax;
    // The running map's name of region index k (from 0), or its stand-in word.
    std::function<std::string(int k)> regionName;
    // The running game's year as held in memory (the racing screen shows last year's).
    std::function<int()> currentYear;
    // The player's power unit: "hp", "ps" or "kw".
    std::function<std::string()> powerUnit;
};

// Font request: type 1 normal, 2 monospace; size before offset and scale.
struct FontRequest {
    int type;
    int size;
    bool withoutOffset;
};
constexpr FontRequest kFont10{1, 10, false};
constexpr FontRequest kFontNormal{1, 12, false};
constexpr FontRequest kFontFixed{1, 12, true};
constexpr FontRequest kFont10Fixed{1, 10, true};
constexpr FontRequest kFont14Fixed{1, 14, true};
constexpr FontRequest kFont14{1, 14, false};
constexpr FontRequest kFont16{1, 16, false};
constexpr FontRequest kFont18{1, 18, false};
constexpr FontRequest kFont20{1, 20, false};

enum class TextColour { White, Black, Yellow, LightRed, Green };

// One piece of a composed text.
struct Piece {
    enum Kind {
        None, Word, Literal, Version, ModName, HalfFontOffsetIn, Formatted, WordFilledWith, RegionName, LastYearIn,
        PowerUnitSort
    } kind = None;
    int id = 0;                  // Word, and the pattern word of HalfFontOffsetIn, Formatted and WordFilledWith;
                                 // RegionName: the region's index
    const char* literal = "";  // Literal; Formatted: the one argument
    bool placeholderAppended = false;  // Formatted: "{0}" is added to the word first
    int argument = 0;                  // WordFilledWith: the word that fills "{0}"
};
constexpr Piece W(int id) { return Piece{Piece::Word, id, "", false}; }
constexpr Piece Lit(const char* text) { return Piece{Piece::Literal, 0, text, false}; }
constexpr Piece VersionText() { return Piece{Piece::Version, 0, "", false}; }
constexpr Piece ActiveModName() { return Piece{Piece::ModName, 0, "", false}; }
// The word used as a pattern with the player's font-size offset halved (toward zero).
constexpr Piece HalfFontOffsetIn(int id) { return Piece{Piece::HalfFontOffsetIn, id, "", false}; }
// The word used as a pattern with one fixed argument (optionally after "{0}" is
// appended to the word).
constexpr Piece Formatted(int id, const char* argument, bool placeholderAppended = false) {
    return Piece{Piece::Formatted, id, argument, placeholderAppended};
}
// The word used as a pattern whose "{0}" another word fills.
constexpr Piece FilledWith(int id, int argument) { return Piece{Piece::WordFilledWith, id, "", false, argument}; }
// The running map's name of region k (counted from 0).
constexpr Piece Region(int k) { return Piece{Piece::RegionName, k, "", false}; }
// The word used as a pattern whose "{0}" is last year's number.
constexpr Piece LastYearIn(int id) { return Piece{Piece::LastYearIn, id, "", false}; }
// The word id followed by the player's power unit's word formatted with ":"; nothing at
// all for a unit other than "hp", "ps" and "kw" (compared as written).
constexpr Piece PowerUnitSort(int id) { return Piece{Piece::PowerUnitSort, id, "", false}; }

// One line of a hot-key list: the key's word (padded to eight blanks' width in the
// monospace font) and its description's word.
struct HotKeyLine {
    int key, description;
};

// The keys that work on every game screen, the first list of a screen's hot-key window.
inline constexpr HotKeyLine kEveryScreenHotKeys[] = {
    {14000, 14050}, {14001, 14051}, {14002, 14052}, {14003, 14053}, {14004, 14054}, {14005, 14055}, {14006, 14056},
    {14007, 14057}, {14008, 14058}, {14009, 14059}, {14034, 14048}, {14035, 14049}, {14010, 14060}, {14011, 14061}};

enum class RowKind { Text, Title, Composed, Conditional, Restyle, HotKeys, Pump, DefaultFont, ImportTax, Cleared };

struct TextRow {
    RowKind kind;
    const char* target;
    int word;           // Text, Title; Conditional: the word while the flag is clear
    int wordWhenSet;    // Conditional: the word while the screen's custom-layout flag is set
    FontRequest font;
    TextColour colour;
    std::array<Piece, 4> pieces;  // Composed, in order
    const char* window = nullptr;  // the target is looked up inside this window only
    const HotKeyLine* lines = nullptr;  // HotKeys
    std::size_t lineCount = 0;
};

constexpr TextRow text(const char* target, int word, FontRequest font = kFontNormal,
                       TextColour colour = TextColour::White) {
    return TextRow{RowKind::Text, target, word, 0, font, colour, {}};
}
constexpr TextRow title(const char* window, int word, FontRequest font = kFont14) {
    return TextRow{RowKind::Title, window, word, 0, font, TextColour::White, {}};
}
constexpr TextRow composed(const char* target, std::array<Piece, 4> pieces, FontRequest font = kFontNormal,
                           TextColour colour = TextColour::White) {
    return TextRow{RowKind::Composed, target, 0, 0, font, colour, pieces};
}
// A composed row whose target is found inside a window rather than in the whole sheet.
constexpr TextRow composedIn(const char* window, const char* target, std::array<Piece, 4> pieces) {
    return TextRow{RowKind::Composed, target, 0, 0, kFontNormal, TextColour::White, pieces, window};
}
constexpr TextRow layoutChoice(const char* target, int whenClear, int whenSet) {
    return TextRow{RowKind::Conditional, target, whenClear, whenSet, kFontNormal, TextColour::White, {}};
}
constexpr TextRow restyle(const char* target, TextColour colour) {
    return TextRow{RowKind::Restyle, target, 0, 0, kFontNormal, colour, {}};
}
// A label listing hot keys, one white monospace line each, every line ending in "\n".
template <std::size_t N>
constexpr TextRow hotKeys(const char* label, const HotKeyLine (&lines)[N]) {
    return TextRow{RowKind::HotKeys, label, 0, 0, FontRequest{2, 12, false}, TextColour::White, {}, nullptr, lines, N};
}
// A hot-key label of a screen without keys of its own: one empty monospace segment.
constexpr TextRow noHotKeys(const char* label) {
    return TextRow{RowKind::HotKeys, label, 0, 0, FontRequest{2, 12, false}, TextColour::White, {}, nullptr, nullptr, 0};
}
// A text box's default font only: no text and no colour.
constexpr TextRow defaultFont(const char* box, FontRequest font) {
    return TextRow{RowKind::DefaultFont, box, 0, 0, font, TextColour::White, {}};
}
// A row of the import tax: while the game taxes imports the word (none: the widget is
// left as it is), else the widget is hidden and no word is asked for.
constexpr TextRow withImportTax(const char* target, int word) {
    return TextRow{RowKind::ImportTax, target, word, 0, kFontNormal, TextColour::White, {}};
}
// The widget's text emptied; it keeps its own font and colour.
constexpr TextRow cleared(const char* target) {
    return TextRow{RowKind::Cleared, target, 0, 0, kFontNormal, TextColour::White, {}};
}
// A row whose target is found inside the named window rather than in the whole sheet.
constexpr TextRow inWindow(const char* window, TextRow row) {
    row.window = window;
    return row;
}
// One window message let through at this point of the walk.
constexpr TextRow pump() { return TextRow{RowKind::Pump, "", 0, 0, kFontNormal, TextColour::White, {}}; }

// The bottom money panel's buttons and their back buttons, which every game screen's
// sheet holds beyond its own table.
#define VT_BOTTOM_PANEL_TEXTS                                                                       \
    text("Button_BottomPanel_Cash", 16999), text("Button_BottomPanel_Stocks", 17303),                 \
        text("Button_BottomPanel_Debt", 17304), text("Button_BottomPanel_Bill", 17305),               \
        text("Button_BottomPanel_Money_Warning", 17306), text("Button_BottomPannel_Back_Cash", 2701), \
        text("Button_BottomPannel_Back_Stock", 2701), text("Button_BottomPannel_Back_Debt", 2701),    \
        text("Button_BottomPannel_Back_Expense", 2701)

struct TextRows {
    const TextRow* rows;
    std::size_t count;
    const TextRow* begin() const { return rows; }
    const TextRow* end() const { return rows + count; }
};

// Treats the rows in order. A row whose widget the sheet lacks (an older custom layout)
// is logged by the lookup and skipped; a word that is no valid pattern shows as itself.
void applyTextRows(const TextContext& context, gui::Sheet& sheet, TextRows rows);

// The text a row shows, built as the walk builds it (tests compare against it).
std::string rowText(const TextContext& context, const TextRow& row);

gui::ColourValue colourOf(TextColour colour);

// The main menu's and the new-game screen's tables, and their walks.
TextRows menuTextRows();
TextRows newGameTextRows();
void localizeMenuState(const TextContext& context, gui::Sheet& sheet);
void localizeNewGameState(const TextContext& context, gui::Sheet& sheet);
// The office's table and its walk.
TextRows officeTextRows();
void localizeOfficeState(const TextContext& context, gui::Sheet& sheet);
// The finance screen's table and walk.
TextRows financeTextRows();
void localizeFinancialState(const TextContext& context, gui::Sheet& sheet);
// The world map's table and walk.
TextRows worldMapTextRows();
TextRows worldMapCoreTextRows();
void localizeWorldMapState(const TextContext& context, gui::Sheet& sheet);
// The racing screen's table and walk.
TextRows racingTextRows();
void localizeRacingState(const TextContext& context, gui::Sheet& sheet);
// The stand-alone body designer's table and walk.
TextRows standAloneTextRows();
void localizeStandAloneDesignerState(const TextContext& context, gui::Sheet& sheet);
// The month end's fixed words and the bankruptcy screen's heading.
TextRows endTurnTextRows();
TextRows bankruptTextRows();
void localizeEndTurnState(const TextContext& context, gui::Sheet& sheet);
void localizeBankruptState(const TextContext& context, gui::Sheet& sheet);
// The showroom's table and walk.
TextRows showroomTextRows();
void localizeShowroomState(const TextContext& context, gui::Sheet& sheet);
// The design studio's main table (panels, menus, designers, controls, hot keys) and
// its walk.
TextRows studioPanelTextRows();
void localizeRnDState(const TextContext& context, gui::Sheet& sheet);

}  // namespace ui
