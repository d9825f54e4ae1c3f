#pragma once
// A sheet: the root of one screen's widgets, usually loaded from a sheet file. It
// answers lookups by name, keeps its top-level windows' order (the last is drawn on
// top), the focused window, the keyboard listener and the open drop-down.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/DirtyRegion.h"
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
    // The window the player last pressed in (or one given the focus); none once it is hidden.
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
    // What changed among the sheet's own widgets (those that are not windows) since they
    // were last painted; each top-level window keeps its own (Window::getDirtyRegion).
    DirtyRegion& getDirtyRegion() { return dirty_; }
    // The dirty region of the layer a widget is drawn in (its top-level window's, or the
    // sheet's own) and the widget's rectangle in that layer's pixels. Null when no layer
    // of this sheet shows it: off the sheet, in a drop-down (painted whole on any change),
    // or hidden, itself (unless evenIfHidden) or inside a hidden widget; a hidden
    // top-level window still keeps its region, for when it is shown again.
    DirtyRegion* layerRegionOf(const Widget& widget, Rect& rectInLayer, bool evenIfHidden = false);
    // Adds a widget's rectangle to its layer's region; the sheet itself makes every layer
    // whole (its size, opacity and visibility reach every widget).
    void markDirty(const Widget& widget, bool evenIfHidden = false);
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
    DirtyRegion dirty_;
};

}  // namespace gui
