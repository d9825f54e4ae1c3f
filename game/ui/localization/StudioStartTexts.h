#pragma once
// The design studio's window groups 2 to 8 get their words, fonts and colours from these
// tables (rows as in ScreenTexts.h); each walk is one step of its group's set-up.
#include "localization/ScreenTexts.h"

namespace ui {

// Group 2: the design trading window and the modify windows.
TextRows contractWindowTextRows();
void localizeContractWindows(const TextContext& context, gui::Sheet& sheet);
// Group 3: the slider summaries, the slider files, the research teams and the tree's headers.
TextRows designSummaryTextRows();
void localizeDesignSummaryWindows(const TextContext& context, gui::Sheet& sheet);
// Group 4: the assisted vehicle window, the vehicle picker and the vehicle start window.
TextRows vehicleStartTextRows();
void localizeVehicleStartWindows(const TextContext& context, gui::Sheet& sheet);
// Group 5: the gearbox picker, assisted window, selector panels and start window.
TextRows gearboxStartTextRows();
void localizeGearboxStartWindows(const TextContext& context, gui::Sheet& sheet);
// Group 6: the engine picker, assisted window, selector panels and start window.
TextRows engineStartTextRows();
void localizeEngineStartWindows(const TextContext& context, gui::Sheet& sheet);
// Group 7: the chassis picker, assisted window, selector panels and start window.
TextRows chassisStartTextRows();
void localizeChassisStartWindows(const TextContext& context, gui::Sheet& sheet);
// Group 8: the chassis designer's frame, suspension, design and technology windows.
TextRows chassisDesignTextRows();
void localizeChassisDesignWindows(const TextContext& context, gui::Sheet& sheet);

}  // namespace ui
