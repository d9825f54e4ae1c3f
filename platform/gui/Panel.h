#pragma once
// A skinned container for other widgets.
#include "gui/Widget.h"

namespace gui {

class Panel : public Widget {
public:
    explicit Panel(std::string name) : Widget("Panel", std::move(name)) {}
};

}  // namespace gui
