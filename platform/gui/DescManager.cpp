/*
 * Keeps one shared description per widget kind, filled from a table of starting sizes and handed
 * out by reference. A caller's change therefore stays in force for later users until
 * resetDefaultDescs rebuilds the map.
 */
#include "gui/DescManager.h"

namespace gui {

namespace {
// Starting sizes of widgets made in code, by kind.
struct DefaultRow {
    const char* className;
    float width;
    float height;
};
const DefaultRow kDefaults[] = {
    {"Window", 300, 200},      {"Panel", 200, 150},       {"Image", 64, 64},       {"Button", 100, 26},
    {"Label", 120, 22},        {"CheckBox", 120, 22},     {"RadioButton", 120, 22}, {"TextBox", 120, 24},
    {"TextArea", 200, 100},    {"List", 200, 150},        {"ComboBox", 150, 24},   {"HScrollBar", 150, 16},
    {"VScrollBar", 16, 150},   {"ListTextItem", 200, 22}, {"ListImageItem", 64, 64},
};
}  // namespace

DescManager::DescManager() { resetDefaultDescs(); }

void DescManager::resetDefaultDescs() {
    // Destroys the entries, so a reference from getDefaultDesc must not be held across a reset.
    // Kinds added on demand vanish too.
    descs_.clear();
    for (const auto& row : kDefaults) {
        WidgetDesc d;
        d.className = row.className;
        d.rect = Rect(0, 0, row.width, row.height);
        descs_[row.className] = d;
    }
    descs_["TextArea"].wordWrap = true;
}

WidgetDesc& DescManager::getDefaultDesc(const std::string& className) {
    auto it = descs_.find(className);
    if (it == descs_.end()) {
        WidgetDesc d;
        d.className = className;
        it = descs_.emplace(className, d).first;
    }
    return it->second;
}

}  // namespace gui
