/*
 * Keeps a widget's text as segments and its layout as a cache built on demand. Setters of text and
 * wrapping go through textChanged, which drops the cache, asks for repainting and fits the height
 * of a growing text; getTextLayout rebuilds the lines when they are next needed. Alignment is no
 * input to layoutText, so changing it only repaints.
 */
#include "gui/TextUser.h"

#include <algorithm>

#include "gui/Root.h"

namespace gui {

TextUser::TextUser(std::string className, std::string name) : Widget(std::move(className), std::move(name)) {}

void TextUser::setText(const std::string& text, const std::string& font, const ColourValue& colour) {
    segments_.assign(1, TextSegment(font.empty() ? getDefaultFont() : font, colour, text));
    textChanged();
}

void TextUser::setText(const std::string& text) { setText(text, getDefaultFont(), defaultColour_); }

void TextUser::setText(const std::vector<TextSegment>& segments) {
    segments_ = segments;
    for (auto& s : segments_) {
        // Empty font names are filled in when the text is set, so a later setDefaultFont leaves
        // this text as it is.
        if (s.font.empty()) s.font = getDefaultFont();
    }
    textChanged();
}

std::string TextUser::getText() const {
    std::string out;
    for (const auto& s : segments_) out += s.text;
    return out;
}

void TextUser::clearText() {
    segments_.clear();
    textChanged();
}

void TextUser::setDefaultFont(const std::string& font) { defaultFont_ = font; }

const std::string& TextUser::getDefaultFont() const {
    // An empty own font means the widget follows the root's default.
    return defaultFont_.empty() ? Root::getSingleton().getDefaultFont() : defaultFont_;
}

void TextUser::setVerticalTextAlignment(VerticalTextAlignment a) {
    vAlign_ = a;
    invalidate();
}

void TextUser::setHorizontalTextAlignment(HorizontalTextAlignment a) {
    hAlign_ = a;
    invalidate();
}

void TextUser::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    textChanged();
}

void TextUser::setWrapWidth(float width) {
    wrapWidth_ = width;
    textChanged();
}

void TextUser::textChanged() {
    layoutValid_ = false;
    invalidate();
    if (!grows_) return;
    // A negative value means no height has been recorded yet; the first growth records the current
    // one as the floor.
    if (grownFrom_ < 0) grownFrom_ = getHeight();
    const Rect area = getTextRect();
    setHeight(std::max(grownFrom_, getTextHeight() + (getHeight() - area.height) + 4));
}

void TextUser::setGrowsToText(bool grows) {
    grows_ = grows;
    if (grows) textChanged();
}

Rect TextUser::getTextRect() const { return {2, 0, std::max(0.0f, getWidth() - 4), getHeight()}; }

const TextLayout& TextUser::getTextLayout() const {
    if (!layoutValid_) {
        // An explicit wrap width wins even when word wrap is off; zero leaves only the breaks at
        // "\n".
        float wrap = wrapWidth_ > 0 ? wrapWidth_ : (wordWrap_ ? getTextRect().width : 0.0f);
        layout_ = layoutText(segments_, wrap, Root::getSingleton().getFonts());
        layoutValid_ = true;
    }
    return layout_;
}

float TextUser::getTextWidth() const { return getTextLayout().width; }
float TextUser::getTextHeight() const { return getTextLayout().height; }

void TextUser::applyDesc(const WidgetDesc& desc) {
    Widget::applyDesc(desc);
    // The default font must be in place before the segments are filled in below, since
    // getDefaultFont reads it. Members are written directly, so nothing is repainted or resized
    // here.
    defaultFont_ = desc.font;
    defaultColour_ = desc.colour;
    vAlign_ = desc.verticalAlignment;
    hAlign_ = desc.horizontalAlignment;
    wordWrap_ = desc.wordWrap;
    wrapWidth_ = desc.wrapWidth;
    grows_ = desc.growsToText;
    segments_ = desc.text;
    for (auto& s : segments_) {
        if (s.font.empty()) s.font = getDefaultFont();
    }
    layoutValid_ = false;
}

void TextUser::describe(WidgetDesc& desc) const {
    Widget::describe(desc);
    desc.font = defaultFont_;
    desc.colour = defaultColour_;
    desc.verticalAlignment = vAlign_;
    desc.horizontalAlignment = hAlign_;
    desc.wordWrap = wordWrap_;
    desc.wrapWidth = wrapWidth_;
    desc.growsToText = grows_;
    desc.text = segments_;
}

}  // namespace gui
