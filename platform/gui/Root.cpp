/*
 * Holds the program-wide GUI state in function-local statics, created on first use: the root with
 * its fonts, and the observer told of failed lookups. The text measuring functions forward to the
 * root's fonts.
 */
#include "gui/Root.h"

#include "gui/Log.h"

namespace gui {

Root::Root() : fonts_(std::make_unique<Fonts>()) {}

Root& Root::getSingleton() {
    static Root root;
    return root;
}

namespace {
MissingWidgetObserver& observer() {
    static MissingWidgetObserver current;
    return current;
}
}  // namespace

MissingWidgetObserver setMissingWidgetObserver(MissingWidgetObserver next) {
    MissingWidgetObserver previous = std::move(observer());
    observer() = std::move(next);
    return previous;
}

void reportMissingWidget(const std::string& sheet, const std::string& scope, const std::string& name) {
    std::string where = sheet.empty() ? std::string("a widget outside any sheet") : "sheet '" + sheet + "'";
    // The scope is added only when it differs from the sheet's name, so a search from the sheet
    // itself does not name it twice.
    if (!scope.empty() && scope != sheet) where += " (looking in '" + scope + "')";
    logMessage("No widget named '" + name + "' in " + where);
    if (observer()) observer()(sheet, scope, name);
}

float Text::getTextWidth(const std::string& text, const std::string& font) {
    return Root::getSingleton().getFonts().getTextWidth(text, font);
}

Size Text::getGlyphSize(const std::string& font, char32_t codePoint) {
    return Root::getSingleton().getFonts().getGlyphSize(font, codePoint);
}

float Text::getLineHeight(const std::string& font) { return Root::getSingleton().getFonts().getLineHeight(font); }

}  // namespace gui
