/*
 * Turns table rows into text on a sheet's widgets. applyTextRows takes the rows in order, finds
 * each target, deals first with the kinds that need no text or no widget, and sets the rest with a
 * font and a colour. It gets the words from rowText, which only reads the context and the row and
 * so can be called without a sheet. Nothing is cached: words, fonts and game values are asked of
 * the context while a row is treated.
 */
#include "localization/ScreenTexts.h"

#include "core/WordFormat.h"
#include "base/Log.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "gui/Window.h"

namespace ui {

gui::ColourValue colourOf(TextColour colour) {
    switch (colour) {
        case TextColour::Black: return gui::ColourValue::Black;
        case TextColour::Yellow: return gui::ColourValue(1, 1, 0, 1);
        case TextColour::LightRed: return gui::ColourValue(1, 0.7f, 0.7f, 1);
        case TextColour::Green: return gui::ColourValue::Green;
        // White shares the return after the switch, so a value outside the enum also comes out
        // white.
        case TextColour::White: break;
    }
    return gui::ColourValue::White;
}

std::string rowText(const TextContext& c, const TextRow& row) {
    switch (row.kind) {
        case RowKind::Text:
        case RowKind::Title: return c.word(row.word);
        // Word 0 means that the row has no word, so it is never looked up.
        case RowKind::ImportTax: return row.word ? c.word(row.word) : std::string();
        case RowKind::DefaultFont:
        case RowKind::Cleared: return std::string();
        case RowKind::Conditional: return c.word(c.customLayout() ? row.wordWhenSet : row.word);
        case RowKind::Restyle:
        case RowKind::Pump: return std::string();
        case RowKind::HotKeys: {
            const std::string mono = c.fontName(row.font.type, row.font.size, row.font.withoutOffset);
            std::string lines;
            // The padding is measured in the row's own font, the one the walk sets, or the
            // descriptions would not line up. A count of 0 leaves the null lines pointer of
            // noHotKeys untouched.
            for (std::size_t i = 0; i < row.lineCount; ++i)
                lines += c.padToWidth(c.word(row.lines[i].key), 8, mono) + c.word(row.lines[i].description) + "\n";
            return lines;
        }
        case RowKind::Composed: break;
    }
    std::string out;
    for (const Piece& piece : row.pieces) {
        switch (piece.kind) {
            case Piece::None: break;
            case Piece::Word: out += c.word(piece.id); break;
            case Piece::Literal: out += piece.literal; break;
            case Piece::Version: out += c.versionText(); break;
            case Piece::ModName: out += c.modName(); break;
            case Piece::HalfFontOffsetIn:
                // Integer division truncates toward zero: an offset of -3 shows -1.
                out += formatPattern(c.word(piece.id), piece.id, std::to_string(c.fontSizeOffset() / 2));
                break;
            case Piece::RegionName: out += c.regionName ? c.regionName(piece.id) : std::string(); break;
            case Piece::LastYearIn:
                // With the year at 1950 the pattern receives 1949.
                out += formatPattern(c.word(piece.id), piece.id, std::to_string((c.currentYear ? c.currentYear() : 0) - 1));
                break;
            case Piece::PowerUnitSort: {
                const std::string unit = c.powerUnit ? c.powerUnit() : std::string();
                const int unitWord = unit == "hp" ? 12579 : unit == "ps" ? 12580 : unit == "kw" ? 12581 : 0;
                // The leading word is added only together with a known unit, so no half label
                // appears.
                if (unitWord) out += c.word(piece.id) + formatPattern(c.word(unitWord), unitWord, ":");
                break;
            }
            case Piece::WordFilledWith: out += formatPattern(c.word(piece.id), piece.id, c.word(piece.argument)); break;
            case Piece::Formatted:
                out += formatPattern(c.word(piece.id) + (piece.placeholderAppended ? "{0}" : ""), piece.id,
                                     std::string(piece.literal));
                break;
        }
    }
    return out;
}

void applyTextRows(const TextContext& c, gui::Sheet& sheet, TextRows rows) {
    for (const TextRow& row : rows) {
        // A pump row has an empty target, so it must be handled before any lookup.
        if (row.kind == RowKind::Pump) {
            if (c.pumpWindowMessage) c.pumpWindowMessage();
            continue;
        }
        if (row.kind == RowKind::Title) {
            gui::Window* window = sheet.getWindow(row.target);
            if (!window) continue;  // the lookup has logged it
            window->setTitleBarText(rowText(c, row), c.fontName(row.font.type, row.font.size, row.font.withoutOffset),
                                    gui::ColourValue::White);
            continue;
        }
        gui::Widget* widget = nullptr;
        if (row.window) {
            if (gui::Window* window = sheet.getWindow(row.window)) widget = window->findWidget(row.target);
        } else {
            widget = sheet.findWidget(row.target);
        }
        if (!widget) continue;
        // Tested before the cast to TextUser, so a widget that shows no text can be hidden too.
        if (row.kind == RowKind::ImportTax && !(c.importTax && c.importTax())) {
            widget->hide();
            continue;
        }
        // Without this, the empty string from rowText would wipe the widget's text.
        if (row.kind == RowKind::ImportTax && row.word == 0) continue;
        if (row.kind == RowKind::DefaultFont) {
            // A target that is no TextUser is passed over here without a log line.
            if (auto* box = dynamic_cast<gui::TextUser*>(widget))
                box->setDefaultFont(c.fontName(row.font.type, row.font.size, row.font.withoutOffset));
            continue;
        }
        auto* textUser = dynamic_cast<gui::TextUser*>(widget);
        // Handled ahead of setText, which would also impose the row's font and colour.
        if (textUser && row.kind == RowKind::Cleared) {
            textUser->clearText();
            continue;
        }
        if (!textUser) {
            logMessage("Screen texts: widget '" + std::string(row.target) + "' of sheet '" + sheet.getName() +
                       "' shows no text");
            continue;
        }
        const std::string font = c.fontName(row.font.type, row.font.size, row.font.withoutOffset);
        if (row.kind == RowKind::HotKeys) {
            // One segment, so the list keeps its monospace font whatever the label's default.
            textUser->setText({gui::TextSegment(font, colourOf(row.colour), rowText(c, row))});
            continue;
        }
        // A restyled widget keeps the text its sheet gave it.
        const std::string shown = row.kind == RowKind::Restyle ? textUser->getText() : rowText(c, row);
        textUser->setText(shown, font, colourOf(row.colour));
    }
}

}  // namespace ui
