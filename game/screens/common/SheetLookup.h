#pragma once
// One way for every screen to reach its sheet's widgets: lookups that raise the GUI
// layer's exception when a name is missing (a screen catches it once per handler and logs
// it, as a half-built sheet must not crash the game), the guard that catches it, a button
// pressed from code, and the wheel over a list row scrolling its list.
#include <string>

#include "gui/Exception.h"
#include "gui/Sheet.h"
#include "gui/Widget.h"

namespace common {

// The widget of that name and kind; throws gui::Exception when it is missing.
template <class T = gui::Widget>
T& need(const gui::Widget& scope, const std::string& name) {
    gui::Widget* w = scope.findWidget(name);
    T* typed = dynamic_cast<T*>(w);
    if (!typed) throw gui::Exception("no widget '" + name + "' of the expected kind in '" + scope.getName() + "'");
    return *typed;
}

// A widget whose absence is tolerated (fitting targets a sheet may leave out).
gui::Widget* optional(const gui::Widget& scope, const std::string& name);

// Writes a GUI exception's description to the log.
void logGuiException(const gui::Exception& e);
// Runs a handler body; a GUI exception (a missing widget) is logged and ends it.
template <class Body>
void guiGuarded(Body&& body) {
    try {
        body();
    } catch (const gui::Exception& e) {
        logGuiException(e);
    }
}

// Fires a click (widget event 16) on the named widget, naming it as the sender, so that its
// handlers run as if the player had clicked it.
void pressButton(const gui::Widget& scope, const std::string& name);
// Binds a list row or drop-down item's wheel to scroll its list by the shared wheel step.
void forwardListItemWheel(gui::Widget& item);
// Escape on a game screen: closes the focused titled window (the first titled window still
// open, in the sheet's window order, takes the focus), else the first titled window open
// (and the focused one with it). False when no titled window was open.
bool closeTitledWindowOnEscape(gui::Sheet& sheet);

}  // namespace common
