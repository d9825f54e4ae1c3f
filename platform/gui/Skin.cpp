/*
 * Keeps the palettes in a constant table and finds them by a linear, case-sensitive search on the
 * name. getSkin() returns a reference into that table, valid for the whole run of the program.
 * Each row lists its values in the order the fields of Skin are declared, so a field added in the
 * middle shifts every row.
 */
#include "gui/Skin.h"

namespace gui {

namespace {
constexpr ColourValue rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
constexpr ColourValue kNone{0, 0, 0, 0};

// One row per skin.
const Skin kSkins[] = {
    {"default", rgb(44, 52, 66), rgb(28, 33, 43), rgb(112, 128, 150), rgb(70, 92, 124),
     rgb(46, 62, 88), rgb(88, 102, 124), rgb(56, 66, 84), rgb(255, 255, 255, 0.14f), rgb(24, 30, 40),
     rgb(14, 18, 24), rgb(80, 92, 110), rgb(60, 110, 170), rgb(220, 186, 90), rgb(20, 20, 20, 0.5f)},
    {"transparent", kNone, kNone, kNone, kNone, kNone, kNone, kNone, rgb(255, 255, 255, 0.12f),
     rgb(0, 0, 0, 0.25f), kNone, kNone, rgb(60, 110, 170, 0.8f), rgb(220, 186, 90), rgb(20, 20, 20, 0.4f)},
    {"Webbrowser", rgb(20, 22, 26), rgb(20, 22, 26), rgb(70, 76, 86), rgb(52, 56, 64),
     rgb(34, 37, 43), rgb(70, 76, 86), rgb(48, 52, 60), rgb(255, 255, 255, 0.14f), rgb(30, 32, 38),
     rgb(10, 10, 12), rgb(70, 76, 86), rgb(70, 120, 180), rgb(200, 200, 210), rgb(20, 20, 20, 0.5f)},
    // Paper: light fields and panels for the lists, drop-downs and notes that show dark text.
    {"Paper", rgb(226, 220, 204), rgb(206, 198, 178), rgb(120, 110, 90), rgb(70, 92, 124),
     rgb(46, 62, 88), rgb(214, 206, 186), rgb(190, 180, 156), rgb(0, 0, 0, 0.10f), rgb(170, 160, 136),
     rgb(236, 232, 220), rgb(150, 138, 112), rgb(150, 180, 220), rgb(60, 60, 60), rgb(20, 20, 20, 0.3f), true},
    {"QuestionBox", rgb(92, 70, 30), rgb(60, 44, 18), rgb(214, 176, 92), rgb(150, 112, 44),
     rgb(104, 76, 28), rgb(168, 128, 56), rgb(120, 88, 34), rgb(255, 240, 200, 0.18f), rgb(84, 60, 22),
     rgb(40, 28, 10), rgb(214, 176, 92), rgb(190, 140, 50), rgb(250, 226, 150), rgb(20, 20, 20, 0.5f)},
};
}  // namespace

const Skin& getSkin(const std::string& name) {
    for (const auto& s : kSkins) {
        if (s.name == name) return s;
    }
    // The fallback is the first row, so "default" must stay at the top.
    return kSkins[0];
}

// Tells an authored "default" from the fallback, which getSkin() alone cannot show.
bool hasSkin(const std::string& name) {
    for (const auto& s : kSkins) {
        if (s.name == name) return true;
    }
    return false;
}

}  // namespace gui
