#pragma once
// The vehicle designer's slider windows (interior, materials, design focus and testing):
// the end labels under each slider, which their group's table captions.
#include "gui/Sheet.h"

namespace studio {

// A slider's two end labels sit under its ends; a sheet kept from an older studio lacks
// them (and the design window its buyers' header), so they are added where missing.
void addCarSliderEndLabels(gui::Sheet& sheet);

}  // namespace studio
