#pragma once
// Default descriptions of every widget kind, shared by the code that makes widgets
// itself (browser windows, list and combo rows, generated sliders). Callers change a
// default's size, wrap width or enabled state for their fill and reset it after.
#include <map>
#include <string>

#include "gui/WidgetDesc.h"

namespace gui {

class DescManager {
public:
    DescManager();
    // The shared default description of a kind ("Window", "ListTextItem", ...); an
    // unknown kind gets a fresh description of that class name.
    WidgetDesc& getDefaultDesc(const std::string& className);
    WidgetDesc& getDefaultWindowDesc() { return getDefaultDesc("Window"); }
    WidgetDesc& getDefaultPanelDesc() { return getDefaultDesc("Panel"); }
    WidgetDesc& getDefaultImageDesc() { return getDefaultDesc("Image"); }
    WidgetDesc& getDefaultButtonDesc() { return getDefaultDesc("Button"); }
    WidgetDesc& getDefaultLabelDesc() { return getDefaultDesc("Label"); }
    WidgetDesc& getDefaultHScrollBarDesc() { return getDefaultDesc("HScrollBar"); }
    WidgetDesc& getDefaultListTextItemDesc() { return getDefaultDesc("ListTextItem"); }
    WidgetDesc& getDefaultListImageItemDesc() { return getDefaultDesc("ListImageItem"); }
    // Puts every default back as it was at start.
    void resetDefaultDescs();

private:
    std::map<std::string, WidgetDesc> descs_;
};

}  // namespace gui
