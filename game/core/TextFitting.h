#pragma once
// Shrinking widget texts that do not fit (texts differ in length by language) and
// sizing list scroll buttons. The rules work on a small widget view so they run
// against the GUI layer in the game and against fixed metrics in tests.
#include <functional>
#include <list>
#include <string>
#include <unordered_set>
#include <vector>

// What the fitting rules need of a widget.
class FitWidget {
public:
    virtual ~FitWidget() = default;
    virtual std::string className() const = 0;
    virtual std::string name() const = 0;
    virtual std::string skinType() const = 0;
    virtual float width() const = 0;
    virtual float height() const = 0;
    virtual std::string text() const = 0;
    virtual float textWidth() const = 0;
    virtual float textHeight() const = 0;
    // Sets the whole text in font, keeping the first segment's colour.
    virtual void setTextFont(const std::string& font) = 0;
    // Sets the whole text in font and colour (r, g, b, a).
    virtual void setTextFontColour(const std::string& font, float r, float g, float b, float a) = 0;
    virtual std::vector<FitWidget*> children() const = 0;
};

// The framework's state of text fitting.
struct TextFitState {
    std::list<std::string> fontResizeList;     // written to FontResizeList.txt at shutdown
    std::unordered_set<std::string> fitted;    // texts already reported
    bool textFitSwitch = false;                // third step shrinks to 8 in magenta
    std::function<std::string(int size)> normalFont;  // font name at a size
};

// Shrinks widget's text in steps (12, 10, then 8 with the switch) until it fits and
// reports the first widget of each text in the font-resize list.
void fitTextToWidget(TextFitState& state, FitWidget* widget, int step = 0);

// The number of spaces to append so text fills a field of n spaces, measured in a font.
int paddingSpaces(const std::string& text, int n, const std::function<float(const std::string&)>& measure);

// The vertical scroll button's share of the bar for visible rows and item count.
float scrollButtonShare(int visibleRows, float itemCount);
