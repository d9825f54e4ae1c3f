#pragma once
// Settings the whole GUI shares: the GUI scale, the default font, the fonts, the
// default descriptions and the report of lookups a sheet could not answer.
#include <functional>
#include <memory>
#include <string>

#include "gui/DescManager.h"
#include "gui/Fonts.h"

namespace gui {

class Root {
public:
    // The one GUI root of the program.
    static Root& getSingleton();

    // Multiplies the rectangles of widgets made while it is set (sheets loaded, widgets
    // made from descriptions); 1 leaves rectangles as given.
    void setGUIScale(float scale) { scale_ = scale > 0 ? scale : 1.0f; }
    float getGUIScale() const { return scale_; }

    // Font of texts set without a font ("base.size").
    void setDefaultFont(const std::string& font) { defaultFont_ = font; }
    const std::string& getDefaultFont() const { return defaultFont_; }

    Fonts& getFonts() { return *fonts_; }
    DescManager& getDescManager() { return descs_; }

private:
    Root();
    float scale_ = 1;
    std::string defaultFont_ = "Sans.12";
    std::unique_ptr<Fonts> fonts_;
    DescManager descs_;
};

// Called for every lookup by name that found nothing: the sheet's name, the widget the
// search started from and the name asked for.
using MissingWidgetObserver = std::function<void(const std::string& sheet, const std::string& scope,
                                                 const std::string& name)>;
// Installs an observer (tests use it to fail on names their sheet lacks); returns the
// previous one.
MissingWidgetObserver setMissingWidgetObserver(MissingWidgetObserver observer);
// Logs a failed lookup and tells the observer.
void reportMissingWidget(const std::string& sheet, const std::string& scope, const std::string& name);

// Text measuring in the GUI's fonts, as the framework's text fitting and column
// padding use it.
struct Text {
    // Width of a text (one line) in a font, in pixels.
    static float getTextWidth(const std::string& text, const std::string& font);
    // Advance width and line height of one glyph of a font.
    static Size getGlyphSize(const std::string& font, char32_t codePoint);
    // Line height of a font.
    static float getLineHeight(const std::string& font);
};

}  // namespace gui
