/*
 * Loads a screen's sheet, preferring a player's saved layout that still holds each named shipped
 * widget, and gives the screens shared routines for text, windows, lists and typed characters.
 * Fonts, words, folders and the viewport size come from the ScreenServices passed in; nothing is
 * remembered here between calls. The routines build on each other: showWarning goes through
 * showWindow and setFittedText, which itself goes through setText. Widgets fetched with need must
 * exist, or a gui::Exception leaves the routine.
 */
#include "screens/common/SheetAccess.h"

#include <algorithm>

#include "base/Log.h"
#include "gui/Label.h"
#include "gui/Skin.h"
#include "gui/TextUser.h"
#include "gui/Utf8.h"
#include "screens/common/ScreenServices.h"

namespace common {

// Walks the shipped tree depth first and stops at the first miss. The layout is handed down
// unchanged, so each name is sought from its top and not from the matching parent. Unnamed widgets
// cannot be missed, but what lies below them is still checked.
std::string firstWidgetMissingFrom(const gui::Widget& shipped, const gui::Widget& layout) {
    // Components too: a drop-down's entries are named widgets of the sheet.
    for (const auto& group : {shipped.getChildren(), shipped.getComponents()})
        for (const gui::Widget* w : group) {
            if (!w->getName().empty() && !layout.findWidget(w->getName(), false)) return w->getName();
            std::string missing = firstWidgetMissingFrom(*w, layout);
            if (!missing.empty()) return missing;
        }
    return std::string();
}

std::unique_ptr<gui::Sheet> loadScreenSheet(ScreenServices& s, const std::string& name, bool customLayout,
                                            const std::string& what) {
    const std::string shipped = s.sheetFolder() + name + ".sheet";
    std::unique_ptr<gui::Sheet> sheet;
    if (customLayout) {
        try {
            std::unique_ptr<gui::Sheet> custom = gui::Sheet::loadFromFile(s.userFolder() + "Settings/Custom_" + name + ".sheet");
            // The shipped sheet is read here only to compare against. If it fails to read, the
            // exception is caught below like one from the custom file, and the load after the
            // block tries it again.
            std::unique_ptr<gui::Sheet> standard = gui::Sheet::loadFromFile(shipped);
            const std::string missing = firstWidgetMissingFrom(*standard, *custom);
            // Ownership moves only when nothing is missing. Otherwise the custom sheet is
            // destroyed at the end of the block and sheet stays null, which is what selects the
            // standard layout below.
            if (missing.empty()) sheet = std::move(custom);
            else logMessage("The custom " + what + " layout lacks " + missing + "; the standard layout is used");
        } catch (const gui::Exception& e) {
            logGuiException(e);
        }
    }
    // Stands outside the try, so a shipped sheet that cannot be read reaches the caller as an
    // exception instead of a null sheet.
    if (!sheet) sheet = gui::Sheet::loadFromFile(shipped);
    sheet->setSize(s.viewportWidth(), s.viewportHeight());
    return sheet;
}

size_t addMonospaceRows(ScreenServices& s, gui::List& list, const std::vector<std::string>& texts) {
    size_t longest = 0;
    for (const std::string& text : texts) {
        if (auto* item = list.createTextItem({gui::TextSegment(s.getFontName(2, 10), gui::ColourValue::White, text)}))
            forwardListItemWheel(*item);
        // Counts decoded characters, not bytes: "é" takes two bytes in UTF-8 but adds one to the
        // length. An empty set of texts gives 0.
        longest = std::max(longest, gui::decodeUtf8(text).size());
    }
    return longest;
}

void showRowsBelow(gui::List& list, int row) {
    // With row 7 picked in a list that ends at row 9, rows 11 and 10 do not exist, so row 9 is
    // scrolled to first.
    for (int below = 4; below >= 1; --below)
        if (list.getItem(row + below)) {
            list.scrollItemIntoView(row + below);
            break;
        }
    // The picked row comes last so that it wins when the list is too short to show both rows.
    list.scrollItemIntoView(row);
}

void setText(ScreenServices& s, gui::Widget& w, const std::string& text, int size, const gui::ColourValue& colour,
             int fontType) {
    // Text is set through the TextUser side of a widget, so a widget without one is refused with
    // its name in the message.
    auto* t = dynamic_cast<gui::TextUser*>(&w);
    if (!t) throw gui::Exception("widget '" + w.getName() + "' shows no text");
    t->setText(text, s.getFontName(fontType, size), colour);
}

void setFittedText(ScreenServices& s, gui::Widget& w, const std::string& text, int size,
                   const gui::ColourValue& colour) {
    // The text goes in before the fit, which is given only the widget and not the text.
    setText(s, w, text, size, colour);
    s.fitTextToWidget(&w);
}

void setTitle(ScreenServices& s, gui::Window& w, const std::string& text) {
    w.setTitleBarText(text, s.getFontName(1, 14), gui::ColourValue::White);
}

const gui::ColourValue& boxTextColour(const gui::Widget& box) {
    const gui::ColourValue& field = gui::getSkin(box.getSkinTypeName()).field;
    // The three channels run from 0 to 1, so 1.5 is half of full brightness. A field of 0.8, 0.8,
    // 0.7 sums to 2.3 and gets black text; 0.2 in each sums to 0.6 and gets white.
    return field.r + field.g + field.b > 1.5f ? paperTextColour() : dropDownTextColour();
}

void showWindow(gui::Window& w, bool centre) {
    w.show();
    if (centre) w.center();
    if (gui::Sheet* sheet = w.getSheet()) sheet->focusWindow(&w);
    else w.bringToFront();
}

void growToText(gui::Widget& text, float minHeight) {
    // Leaves 4 pixels to spare under the last line: with a minHeight of 60, a text 90 high gives
    // 94 and one 40 high gives 60. A widget that shows no text keeps its height.
    if (auto* t = dynamic_cast<gui::TextUser*>(&text)) text.setHeight(std::max(minHeight, t->getTextHeight() + 4));
}

// Moves the window from where it stands, so a second call lowers it again; centre it before each
// call.
void lowerReportWindow(gui::Sheet& sheet, gui::Widget& window) {
    const gui::Point at = window.getPosition();
    float y = at.y + 20;
    const gui::Widget* bottom = sheet.findWidget("BottomPanel", false);
    if (bottom && bottom->getVisible() && bottom->getParent() == window.getParent()) {
        const float top = bottom->getPosition().y;
        // A window at 100 with height 500 would end at 620 once lowered. Over a panel whose top is
        // 610 it goes to 110 instead, as its old end of 600 was clear. One that already overlapped
        // the panel takes the full 20.
        if (y + window.getHeight() > top && at.y + window.getHeight() <= top) y = top - window.getHeight();
    }
    window.setPosition(at.x, y);
}

bool closeWindowOnEscape(gui::Sheet& sheet) {
    auto titled = [](gui::Window* w) { return w->getVisible() && w->getTitleBar() && w->getTitleBarVisible(); };
    // From the front to the back.
    auto frontmost = [&]() -> gui::Window* {
        const auto& windows = sheet.getWindowsInZOrder();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if (titled(*it)) return *it;
        return nullptr;
    };
    gui::Window* focus = sheet.getWindowInFocus();
    if (focus && titled(focus)) {
        // Hidden before the next window is sought, so frontmost cannot pick it again. The event is
        // fired before that search too, so a titled window its handlers show can take the focus.
        focus->hide();
        focus->fireWindowEvent(gui::WINDOW_EVENT_ESCAPE_CLOSED);
        if (gui::Window* next = frontmost()) sheet.focusWindow(next);
        return true;
    }
    gui::Window* candidate = frontmost();
    if (!candidate) return false;
    // The focused window here is hidden already or has no visible title bar. It goes away without
    // an event; only the titled window reports being closed.
    if (focus) focus->hide();
    candidate->hide();
    candidate->fireWindowEvent(gui::WINDOW_EVENT_ESCAPE_CLOSED);
    return true;
}

void showWarning(ScreenServices& s, gui::Sheet& sheet, const std::string& text, int size) {
    auto& window = need<gui::Window>(sheet, "Window_Warning");
    showWindow(window);
    // The label is looked up inside the warning window, not across the whole sheet.
    setFittedText(s, need(window, "Label_WarningInfo"), text, size);
}

void setUpReportBrowserButtons(ScreenServices& s, gui::Sheet& sheet) {
    for (const char* b : {"Button_WebBrowser_ReportsA_Back", "Button_WebBrowser_ReportsB_Back"})
        setText(s, need(sheet, b), s.getWord(38));
    for (const char* b : {"Button_WebBrowser_ReportsA_Forward", "Button_WebBrowser_ReportsB_Forward"})
        setText(s, need(sheet, b), s.getWord(66));
    for (const char* b : {"Button_WebBrowser_ReportsA_Back", "Button_WebBrowser_ReportsA_Forward",
                          "Button_WebBrowser_ReportsB_Back", "Button_WebBrowser_ReportsB_Forward"})
        need(sheet, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                             [&s](const gui::EventArgs& a) { s.navigateReportBrowser(a.widget->getName()); });
}

int firstSelected(const gui::Widget& scope, const char* const* names, int count) {
    for (int i = 0; i < count; ++i)
        if (need<gui::RadioButton>(scope, names[i]).getSelected()) return i;
    return -1;
}

bool acceptDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool acceptDecimal(char32_t c) { return acceptDigit(c) || c == U'.'; }

bool acceptSaveNameChar(char32_t c) {
    if (c < 0x20 || c == 0x7F) return false;
    // Path separators, the dot (the list cuts names at it) and characters file
    // systems refuse never reach a save name.
    static const std::u32string refused = U"./\\:*?\"<>|'";
    return refused.find(c) == std::u32string::npos;
}

bool acceptNameCharacters(char32_t c) {
    if (c < 32) return false;
    // The gaps between these ranges let through the hyphen (45), the digits (48 to 57) and the
    // letters (65 to 90 and 97 to 122); the space (32) lies below them all.
    if ((c >= 33 && c <= 44) || c == 46 || c == 47 || (c >= 58 && c <= 64) || (c >= 91 && c <= 96)) return false;
    return c < 123 || c > 192;
}

std::string selectedText(const gui::List& list) {
    const std::vector<gui::ListItem*> picked = list.getSelection();
    return picked.empty() ? std::string() : picked.front()->getText();
}

}  // namespace common
