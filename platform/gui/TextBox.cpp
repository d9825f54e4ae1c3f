/*
 * Edits text by decoding it to code points, changing it at cursor_, and encoding it back through
 * replaceText(). Typed characters arrive in typeCharacter() and editing keys in pressKey(). The
 * text and the cursor are stored apart, so both clamp the cursor before using it.
 */
#include "gui/TextBox.h"

#include "gui/Utf8.h"
#include "gui/WidgetDesc.h"

namespace gui {

TextBox::TextBox(std::string name, std::string className) : TextUser(std::move(className), std::move(name)) {}

void TextBox::setText(const std::string& text) {
    TextUser::setText(text, getDefaultFont(), getDefaultColor());
    // Counted in code points, not bytes: "né" is three bytes but puts the caret at 2.
    cursor_ = decodeUtf8(text).size();
}

void TextBox::setCursorIndex(size_t index) {
    cursor_ = std::min(index, decodeUtf8(getText()).size());
    redraw();
}

// Leaves the cursor alone, unlike setText(), so callers set it themselves before calling.
void TextBox::replaceText(const std::u32string& text) {
    TextUser::setText(encodeUtf8(text), getDefaultFont(), getDefaultColor());
}

bool TextBox::typeCharacter(char32_t codePoint) {
    // Control characters are refused, line breaks included; those come in through pressKey().
    if (!isEnabledInTree() || codePoint < 0x20 || codePoint == 0x7F) return false;
    if (validator_ && !validator_(codePoint)) return false;
    std::u32string text = decodeUtf8(getText());
    if (maxCharacters_ > 0 && text.size() >= static_cast<size_t>(maxCharacters_)) return false;
    cursor_ = std::min(cursor_, text.size());
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(cursor_), codePoint);
    ++cursor_;
    replaceText(text);
    EventArgs args;
    args.codePoint = codePoint;
    // Raised after the text is stored, so a handler reads the new text.
    fireWidgetEvent(WIDGET_EVENT_TEXT_TYPED, args);
    return true;
}

bool TextBox::pressKey(int keyCode) {
    if (!isEnabledInTree()) return false;
    std::u32string text = decodeUtf8(getText());
    cursor_ = std::min(cursor_, text.size());
    EventArgs args;
    args.keyCode = keyCode;
    switch (keyCode) {
        case KC_BACK:
            // Nothing to delete still counts as taken, but raises no event.
            if (cursor_ == 0) return true;
            // In "abc" with the cursor at 2 this moves it to 1 and removes the "b".
            text.erase(--cursor_, 1);
            replaceText(text);
            fireWidgetEvent(WIDGET_EVENT_TEXT_TYPED, args);
            return true;
        case KC_DELETE:
            if (cursor_ >= text.size()) return true;
            text.erase(cursor_, 1);
            replaceText(text);
            fireWidgetEvent(WIDGET_EVENT_TEXT_TYPED, args);
            return true;
        case KC_LEFT:
            if (cursor_ > 0) --cursor_;
            redraw();
            return true;
        case KC_RIGHT:
            if (cursor_ < text.size()) ++cursor_;
            redraw();
            return true;
        case KC_HOME:
            cursor_ = 0;
            redraw();
            return true;
        case KC_END:
            cursor_ = text.size();
            redraw();
            return true;
        case KC_RETURN:
        case KC_NUMPADENTER:
            // Return breaks the line in a TextArea; in other boxes it leaves the text alone and
            // reports it as done.
            if (getClass() == "TextArea") {
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(cursor_), U'\n');
                ++cursor_;
                replaceText(text);
                fireWidgetEvent(WIDGET_EVENT_TEXT_TYPED, args);
            } else {
                fireWidgetEvent(WIDGET_EVENT_TEXT_DONE, args);
            }
            return true;
        default:
            return false;
    }
}

void TextBox::applyDesc(const WidgetDesc& desc) {
    TextUser::applyDesc(desc);
    maxCharacters_ = desc.maxCharacters;
    // The described text may have any length, so the caret goes to its end.
    cursor_ = decodeUtf8(getText()).size();
}

void TextBox::describe(WidgetDesc& desc) const {
    TextUser::describe(desc);
    desc.maxCharacters = maxCharacters_;
}

}  // namespace gui
