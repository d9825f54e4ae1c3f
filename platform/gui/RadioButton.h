#pragma once
// A radio button: selecting one clears the other radio buttons of the same parent.
// The one that becomes selected raises event 0.
#include "gui/TextUser.h"

namespace gui {

class RadioButton : public TextUser {
public:
    explicit RadioButton(std::string name) : TextUser("RadioButton", std::move(name)) {}
    bool getSelected() const { return selected_; }
    // Selects this button and clears its siblings; raises event 0 when it was not
    // selected before.
    void select();
    Rect getTextRect() const override { return {getHeight() + 4, 0, std::max(0.0f, getWidth() - getHeight() - 6), getHeight()}; }
    void onMouseClicked() override { select(); }

    void applyDesc(const WidgetDesc& desc) override {
        TextUser::applyDesc(desc);
        selected_ = desc.checked;
    }
    void describe(WidgetDesc& desc) const override {
        TextUser::describe(desc);
        desc.checked = selected_;
    }

private:
    bool selected_ = false;
};

}  // namespace gui
