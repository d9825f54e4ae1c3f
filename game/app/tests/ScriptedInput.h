#pragma once
// The player's hands in the window tests: keys typed into the screen that has the input,
// the point a click on a widget aims at, and the window as it is drawn now.
#include <filesystem>
#include <string>

#include <OISKeyboard.h>

#include "app/AppState.h"
#include "app/OF.h"
#include "gui/Sheet.h"
#include "gui/Widget.h"

namespace scripted {

inline void typeText(AppState& listener, const std::string& text) {
    for (char c : text) {
        OIS::KeyEvent e(nullptr, OIS::KC_UNASSIGNED, static_cast<unsigned>(c));
        listener.keyPressed(e);
        listener.keyReleased(e);
    }
}

// The middle of a widget the player can see; false when it is missing or hidden.
// reportMissing: a missing widget is a fault of the sheet (the lookup guard logs it).
inline bool widgetCentre(gui::Sheet* sheet, const std::string& name, float& x, float& y,
                         bool reportMissing = false) {
    gui::Widget* w = sheet ? sheet->findWidget(name, reportMissing) : nullptr;
    if (!w || !w->isVisibleInTree()) return false;
    const gui::Point p = w->getScreenPosition();
    x = p.x + w->getWidth() / 2;
    y = p.y + w->getHeight() / 2;
    return true;
}

inline void screenshot(const std::filesystem::path& file) {
    OF& of = *OF::getSingletonPtr();
    of.root->renderOneFrame();
    of.renderWindow->writeContentsToFile(file.string());
}

}  // namespace scripted
