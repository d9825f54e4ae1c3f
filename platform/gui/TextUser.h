#pragma once
// A widget that shows text: labels, buttons, check boxes, radio buttons, text boxes,
// list rows, combo boxes and title bars. The text is a list of coloured segments;
// "\n" breaks lines, and word wrap breaks at blanks when it is on.
#include <string>
#include <vector>

#include "gui/Colour.h"
#include "gui/TextLayout.h"
#include "gui/Widget.h"
#include "gui/WidgetDesc.h"

namespace gui {

class TextUser : public Widget {
public:
    TextUser(std::string className, std::string name);

    // Sets the whole text in one font and colour.
    void setText(const std::string& text, const std::string& font, const ColourValue& colour);
    // Sets the text in the default font and colour.
    void setText(const std::string& text);
    // Sets the text from segments, each with its own font and colour.
    void setText(const std::vector<TextSegment>& segments);
    // The whole text, segments joined (UTF-8).
    std::string getText() const;
    const std::vector<TextSegment>& getTextSegments() const { return segments_; }
    void clearText();

    // Font and colour of texts set without them.
    void setDefaultFont(const std::string& font);
    const std::string& getDefaultFont() const;
    void setDefaultColor(const ColourValue& colour) { defaultColour_ = colour; }
    const ColourValue& getDefaultColor() const { return defaultColour_; }

    void setVerticalTextAlignment(VerticalTextAlignment a);
    VerticalTextAlignment getVerticalTextAlignment() const { return vAlign_; }
    void setHorizontalTextAlignment(HorizontalTextAlignment a);
    HorizontalTextAlignment getHorizontalTextAlignment() const { return hAlign_; }
    // Word wrap at the text area's width (or at the wrap width when one is set).
    void setWordWrap(bool wrap);
    bool getWordWrap() const { return wordWrap_; }
    void setWrapWidth(float width);
    float getWrapWidth() const { return wrapWidth_; }
    // A growing text makes its widget as tall as its lines whenever the text changes, never
    // below the height it had when it began to grow (a message in a scrolling panel).
    void setGrowsToText(bool grows);
    bool getGrowsToText() const { return grows_; }

    // Width of the widest line and height of all lines, in pixels.
    float getTextWidth() const;
    float getTextHeight() const;
    // The laid-out text, as it is drawn.
    const TextLayout& getTextLayout() const;
    // Where the text is drawn, in the widget's own coordinates.
    virtual Rect getTextRect() const;

    void applyDesc(const WidgetDesc& desc) override;
    void describe(WidgetDesc& desc) const override;

protected:
    void onSizeChanged() override { layoutValid_ = false; }
    void textChanged();

private:
    std::vector<TextSegment> segments_;
    std::string defaultFont_;
    ColourValue defaultColour_ = ColourValue::White;
    VerticalTextAlignment vAlign_ = VerticalTextAlignment::Center;
    HorizontalTextAlignment hAlign_ = HorizontalTextAlignment::Left;
    bool wordWrap_ = false;
    float wrapWidth_ = 0;
    bool grows_ = false;
    float grownFrom_ = -1;  // the height the widget grows from
    mutable bool layoutValid_ = false;
    mutable TextLayout layout_;
};

}  // namespace gui
