#include "screens/common/SheetLookup.h"

#include "base/Log.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/Window.h"

namespace common {

gui::Widget* optional(const gui::Widget& scope, const std::string& name) { return scope.findWidget(name, false); }

void logGuiException(const gui::Exception& e) { logMessage(e.getFullDescription()); }

void pressButton(const gui::Widget& scope, const std::string& name) {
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
    item.addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, [&item](const gui::EventArgs& args) {
        // The row's list (or the drop-down) scrolls as if the wheel were over its bar.
        gui::Widget* owner = item.getParent();
        while (owner && !dynamic_cast<gui::List*>(owner)) owner = owner->getParent();
        auto* list = dynamic_cast<gui::List*>(owner);
        if (!list || !list->getVScrollBar()) return;
        if (args.wheelChange > 0) list->getVScrollBar()->scrollUp();
        else if (args.wheelChange < 0) list->getVScrollBar()->scrollDown();
    });
}

}  // namespace common
