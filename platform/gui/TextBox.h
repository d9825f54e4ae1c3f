#pragma once
// One-line text entry ("TextBox") and the multi-line "TextArea". Typed characters pass
// the GUI manager's supported code points and the box's one validator; each accepted
// character or deletion raises event 11, Return (text box) or losing the keyboard
// raises event 10.
#include "gui/Events.h"
#include "gui/TextUser.h"

namespace gui {

class TextBox : public TextUser {
public:
    explicit TextBox(std::string name, std::string className = "TextBox");

    // Replaces the validator; the old one is dropped. An empty one accepts everything.
    void setTextInputValidator(TextInputValidator validator) { validator_ = std::move(validator); }
    bool hasTextInputValidator() const { return static_cast<bool>(validator_); }
    // Sets the text in the default font and colour and puts the caret at its end.
    void setText(const std::string& text);
    using TextUser::setText;
    // Caret place in code points from the start.
    size_t getCursorIndex() const { return cursor_; }
    void setCursorIndex(size_t index);
    // Most code points the box takes; 0 for no limit.
    void setMaxCharacters(int count) { maxCharacters_ = count; }

    // Typing, as the GUI manager passes it on. Each returns whether it was taken.
    bool typeCharacter(char32_t codePoint);
    bool pressKey(int keyCode);
    // Raises event 10 (the value is entered).
    void notifyTextDone() { fireWidgetEvent(WIDGET_EVENT_TEXT_DONE); }

    bool getConsumeKeyboardEvents() const override { return true; }
    void applyDesc(const WidgetDesc& desc) override;
    void describe(WidgetDesc& desc) const override;

private:
    void replaceText(const std::u32string& text);
    TextInputValidator validator_;
    size_t cursor_ = 0;
    int maxCharacters_ = 0;
};

class TextArea : public TextBox {
public:
    explicit TextArea(std::string name) : TextBox(std::move(name), "TextArea") {
        setWordWrap(true);
        setVerticalTextAlignment(VerticalTextAlignment::Top);
    }
};

}  // namespace gui
