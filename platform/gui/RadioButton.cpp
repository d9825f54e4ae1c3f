/*
 * Selecting clears the other radio buttons of the parent without an event, then raises one only if
 * this button was not yet selected.
 */
#include "gui/RadioButton.h"

namespace gui {

void RadioButton::select() {
    if (Widget* parent = getParent()) {
        for (Widget* sibling : parent->getChildren()) {
            auto* radio = dynamic_cast<RadioButton*>(sibling);
            if (radio && radio != this && radio->selected_) {
                radio->selected_ = false;
                radio->redraw();
            }
        }
    }
    if (selected_) return;
    selected_ = true;
    redraw();
    fireKindEvent(KIND_EVENT_CHANGED);
}

}  // namespace gui
