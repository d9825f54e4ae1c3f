#pragma once
// The screen-text walks and the help classes over the screens' services.
#include <functional>

#include "help/HelpButtons.h"
#include "localization/ScreenTexts.h"

class ScreenServices;

namespace common {

// Words, fonts, version, mod name and font-size offset from the services; the screen's
// own custom-layout flag from customLayout.
ui::TextContext screenTextContext(ScreenServices& s, std::function<bool()> customLayout);
ui::HelpServices screenHelpServices(ScreenServices& s);

}  // namespace common
