#pragma once
// The design studio's later window groups (engine, gearbox and vehicle designers, the
// vehicle ratings and format lists, the body design windows, the contract request with
// the delete confirmation and build dialog, the assisted part pickers): one table of
// rows each, walked when the studio first needs the group in a visit.
#include "localization/ScreenTexts.h"

namespace ui {

TextRows engineDesignTextRows();
TextRows gearboxDesignTextRows();
TextRows carDesignTextRows();
TextRows carRatingTextRows();
TextRows bodyDesignTextRows();
TextRows contractRequestTextRows();
TextRows assistedSubComponentTextRows();

// Each walks its table over the studio's sheet.
void localizeEngineDesignWindows(const TextContext& context, gui::Sheet& sheet);
void localizeGearboxDesignWindows(const TextContext& context, gui::Sheet& sheet);
void localizeCarDesignWindows(const TextContext& context, gui::Sheet& sheet);
void localizeCarRatingWindows(const TextContext& context, gui::Sheet& sheet);
void localizeBodyDesignWindows(const TextContext& context, gui::Sheet& sheet);
void localizeContractRequestWindow(const TextContext& context, gui::Sheet& sheet);
void localizeAssistedSubComponentWindows(const TextContext& context, gui::Sheet& sheet);

}  // namespace ui
