#pragma once
// A sheet: the root of one screen's widgets, usually loaded from a sheet file. It
// answers lookups by name, keeps its top-level windows' order (the last is drawn on
// top), the focused window, the keyboard listener and the open drop-down.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/Widget.h"

namespace gui {

class GUIManager;
class MenuPanel;
class Window;

class Sheet : public Widget {
public:
    Sheet(std::string name, const Size& size);
    ~Sheet() override;

    // Loads a sheet file (see SheetFile.h); throws Exception with the line on errors.
    static std::unique_ptr<Sheet> loadFromFile(const std::string& path);
    // Writes the sheet in the sheet file format; false (and a log line) on failure.
    bool saveToFile(const std::string& path) const;

    // A window anywhere in the sheet; null (logged unless reportMissing is false) when
    // there is none or the widget of that name is not a window.
    Window* getWindow(const std::string& name, bool reportMissing = true) const;
    // The top-level windows in sheet order (as the file lists them).
    std::vector<Window*> getWindows() const;
    // The top-level windows from the bottom to the top.
    const std::vector<Window*>& getWindowsInZOrder() const { return zOrder_; }
    Window* getWindowInFocus() const { return focus_; }
    // Gives a window the focus and brings it to the front.
    void focusWindow(Window* window);
    void bringToFront(Window* window);

    // The widget that receives typed keys; a text box that loses it raises event 10.
    Widget* getKeyboardListener() const { return keyboard_; }
    void setKeyboardListener(Widget* widget);

    // The open drop-down, drawn and hit above everything.
    MenuPanel* getOpenMenu() const { return openMenu_; }
    void setOpenMenu(MenuPanel* menu);

    Widget* hitTest(const Point& screenPoint) override;

    // Changes with every change that needs a redraw.
    unsigned long getRevision() const { return revision_; }
    void touch() { ++revision_; }
    // Frees widgets destroyed since the last call (destruction is deferred so a handler
    // may destroy the widget it serves).
    void collectGarbage() { graveyard_.clear(); }

    GUIManager* getGUIManager() const { return manager_; }

protected:
    Widget* findDescendant(const std::string& name) const override;

private:
    friend class Widget;
    friend class GUIManager;
    void onWidgetAdded(Widget* widget);
    void onWidgetRemoved(Widget* widget);
    void onVisibilityChanged(Widget* widget);
    void bury(std::unique_ptr<Widget> widget) { graveyard_.push_back(std::move(widget)); }
    void checkNamesFree(const Widget* widget) const;
    void setGUIManager(GUIManager* manager) { manager_ = manager; }
    // Visits the widget, then its children and parts, depth first, without copying lists.
    template <class Visit>
    static void forEachInSubtree(Widget* widget, const Visit& visit);

    std::unordered_map<std::string, Widget*> index_;
    std::vector<Window*> zOrder_;
    Window* focus_ = nullptr;
    Widget* keyboard_ = nullptr;
    MenuPanel* openMenu_ = nullptr;
    GUIManager* manager_ = nullptr;
    std::vector<std::unique_ptr<Widget>> graveyard_;
    unsigned long revision_ = 1;
};

}  // namespace gui
