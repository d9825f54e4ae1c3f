#pragma once
// The captions of the vehicle designer's four slider windows (interior, materials,
// design focus and testing): every title bar, slider caption and slider end label in the
// player's language.
#include <string>
#include <vector>

#include "gui/Sheet.h"

class StudioServices;

namespace studio {

// One caption: widget, word, what follows the word, font size, whether the player's
// font-size offset is left out, and whether the widget is a window's title bar.
struct VehicleWindowText {
    const char* name;
    int word;
    const char* separator;
    int size;
    bool fixed;
    bool title;
};
const std::vector<VehicleWindowText>& vehicleWindowTexts();

// Gives every caption of the four windows its text, font and colour (white).
void localizeCarDesignWindows(StudioServices& services, gui::Sheet& sheet);

// A slider's two end labels sit under its ends; a sheet kept from an older studio lacks
// them (and the design window its buyers' header), so they are added where missing.
void addCarSliderEndLabels(gui::Sheet& sheet);

}  // namespace studio
