/*
 * Finds widgets by name, logs GUI exceptions, and supplies the input actions screens share: a
 * click fired from code, Escape on titled windows and the wheel over a list row. It keeps no
 * state; the sheet itself holds focus and visibility.
 */
#include "screens/common/SheetLookup.h"

#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "gui/Window.h"

namespace common {

gui::Widget* optional(const gui::Widget& scope, const std::string& name) { return scope.findWidget(name, false); }

void logGuiException(const gui::Exception& e) { logMessage(e.getFullDescription()); }

void pressButton(const gui::Widget& scope, const std::string& name) {
    // Throws when the button is missing, before any event is fired.
    gui::Widget& button = need(scope, name);
    gui::EventArgs args;
    args.widget = &button;
    button.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
}

bool closeTitledWindowOnEscape(gui::Sheet& sheet) {
    auto titled = [](const gui::Window& w) { return w.getVisible() && w.getTitleBar() && w.getTitleBarVisible(); };
    gui::Window* focused = sheet.getWindowInFocus();
    if (focused && titled(*focused)) {
        focused->hide();
        focused->fireWindowEvent(gui::WINDOW_EVENT_ESCAPE_CLOSED);
        // The window just closed is hidden by now and no longer counts as titled. This order need
        // not be the stacking order, hence the explicit raise.
        for (gui::Window* w : sheet.getWindows())
            if (titled(*w)) {
                sheet.focusWindow(w);
                w->bringToFront();
                break;
            }
        return true;
    }
    for (gui::Window* w : sheet.getWindows())
        if (titled(*w)) {
            if (focused) focused->hide();
            w->hide();
            return true;
        }
    return false;
}

void forwardListItemWheel(gui::Widget& item) {
    // The row's list (or the drop-down) scrolls by the shared wheel step.
    item.addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
}

}  // namespace common
