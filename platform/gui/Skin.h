#pragma once
// The skins the widgets name ("default", "transparent", "Webbrowser", "QuestionBox", "Paper"),
// authored here as colour palettes that the painter draws frames and fills from. An
// unknown skin name is drawn as "default".
#include <string>

#include "gui/Colour.h"

namespace gui {

struct Skin {
    std::string name;
    ColourValue frameTop, frameBottom;   // windows and panels
    ColourValue border;
    ColourValue titleTop, titleBottom;   // window title bars
    ColourValue buttonTop, buttonBottom;
    ColourValue buttonHover;             // added over a button under the cursor
    ColourValue buttonPressed;
    ColourValue field;                   // text boxes, lists, combo boxes, scroll tracks
    ColourValue fieldBorder;
    ColourValue selection;               // selected rows, focused fields' borders
    ColourValue accent;                  // check marks, radio dots, sliders, arrows
    ColourValue disabledVeil;            // laid over disabled widgets
    bool fillsLabels = false;            // labels of this skin are drawn on its field colour
};

// The skin of this name; "default" for names not in the table.
const Skin& getSkin(const std::string& name);
// Whether a skin of this name is authored.
bool hasSkin(const std::string& name);

}  // namespace gui
