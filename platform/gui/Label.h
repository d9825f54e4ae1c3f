#pragma once
// A text on the sheet; vertical alignment and word wrap come from TextUser.
#include "gui/TextUser.h"

namespace gui {

class Label : public TextUser {
public:
    explicit Label(std::string name) : TextUser("Label", std::move(name)) {}
};

}  // namespace gui
