#pragma once
// The advanced options of the new-game window as one record: which widget gives which
// field and how (rows of a table read by one routine), the achievement class of a
// record, and the four difficulty presets.
#include "data/core/NewGameOptions.h"
#include "gui/Widget.h"

namespace menu {

// Reads every option widget of the new-game window into a record. pump is called after
// the flags and after the starting values so that a long read keeps the window alive.
NewGameOptions readNewGameOptions(const gui::Widget& window, void (*pump)() = nullptr);

// 0: every achievement stays possible, 1: achievements disabled, 2: hard ones disabled.
int classifyNewGameOptions(const NewGameOptions& options);

// A starting value (skill, image, design) from its slider: 1 to 100.
int startingValue(float p);

// The fifteen starting-value sliders in record order, and their value labels.
extern const char* const kStartingValueSliders[15];
extern const char* const kStartingValueLabels[15];
extern const int kStartingValueWords[15];
// The twenty-three option check boxes in binding order.
extern const char* const kOptionCheckBoxes[23];
// The four difficulty radio buttons, Easy to Nightmare.
extern const char* const kDifficultyRadios[4];

// Sets a preset's check boxes and slider positions (difficulty 0 Easy .. 3 Nightmare),
// and gives its description text id.
int applyPresetWidgets(const gui::Widget& window, int difficulty);

}  // namespace menu
