#pragma once
// A check box: a click toggles it; a change raises event 0.
#include "gui/TextUser.h"

namespace gui {

class CheckBox : public TextUser {
public:
    explicit CheckBox(std::string name) : TextUser("CheckBox", std::move(name)) {}
    bool getChecked() const { return checked_; }
    // Sets the state; raises event 0 when it changes.
    void setChecked(bool checked) {
        if (checked == checked_) return;
        checked_ = checked;
        redraw();
        fireKindEvent(KIND_EVENT_CHANGED);
    }
    Rect getTextRect() const override { return {getHeight() + 4, 0, std::max(0.0f, getWidth() - getHeight() - 6), getHeight()}; }
    void onMouseClicked() override { setChecked(!checked_); }

    void applyDesc(const WidgetDesc& desc) override {
        TextUser::applyDesc(desc);
        checked_ = desc.checked;
    }
    void describe(WidgetDesc& desc) const override {
        TextUser::describe(desc);
        desc.checked = checked_;
    }

private:
    bool checked_ = false;
};

}  // namespace gui
