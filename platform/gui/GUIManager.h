#pragma once
// One screen's GUI: its active sheet, the mouse cursor and the input the screen
// injects (characters, keys, mouse moves, buttons, wheel). It works out which widget
// is under the cursor and raises the widget events; it draws nothing itself.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gui/Events.h"
#include "gui/Geometry.h"

namespace gui {

class Sheet;
class Widget;

struct GUIManagerDesc {
    std::string name;
    Size viewportSize{1024, 768};
    int renderQueue = 100;
};

class MouseCursor {
public:
    void setVisible(bool visible) { visible_ = visible; }
    bool getVisible() const { return visible_; }
    Point getPosition() const { return position_; }

private:
    friend class GUIManager;
    bool visible_ = true;
    Point position_;
};

class GUIManager {
public:
    explicit GUIManager(const GUIManagerDesc& desc);
    virtual ~GUIManager();
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    const std::string& getName() const { return desc_.name; }
    int getRenderQueue() const { return desc_.renderQueue; }

    // The sheet the manager shows and feeds input to; null shows nothing. The sheet
    // stays the caller's; destroying it clears it here.
    void setActiveSheet(Sheet* sheet);
    Sheet* getActiveSheet() const { return sheet_; }
    MouseCursor* getMouseCursor() { return &cursor_; }
    const MouseCursor* getMouseCursor() const { return &cursor_; }

    // The viewport changed size (the OGRE manager reads it again).
    virtual void notifyViewportDimensionsChanged() {}
    void setViewportSize(const Size& size) { desc_.viewportSize = size; }
    Size getViewportSize() const { return desc_.viewportSize; }

    void setNumLock(bool on) { numLock_ = on; }
    bool getNumLock() const { return numLock_; }
    // Code points that may be typed; an empty set allows every code point.
    void setSupportedCodePoints(const std::vector<std::pair<char32_t, char32_t>>& ranges);
    void setSupportedCodePoints(const std::set<char32_t>& codePoints);
    bool isSupportedCodePoint(char32_t codePoint) const;

    // Input. Each returns whether the GUI took it (a widget was under the cursor, or
    // a text box took the key).
    bool injectChar(char32_t codePoint);
    bool injectKeyDown(int keyCode);
    bool injectKeyUp(int keyCode);
    bool injectMousePosition(float x, float y);
    bool injectMouseWheelChange(float delta);
    bool injectMouseButtonDown(int button);
    bool injectMouseButtonUp(int button);
    // A left-button release a screen keeps from the GUI: the widget it went down on is let
    // go with no release, click or drag to follow.
    void dropMousePress() { pressed_ = nullptr; }

    // The widget under the cursor (null over the bare sheet), the last widget clicked,
    // and the widget the left button went down on.
    Widget* getWidgetUnderMouseCursor() const { return hovered_; }
    Widget* getLastClickedWidget() const { return lastClicked_; }
    Widget* getPressedWidget() const { return pressed_; }

    // Called by the sheet: a widget (and its subtree) left the sheet.
    void forgetWidget(Widget* widget);
    void onSheetDestroyed(Sheet* sheet);

private:
    Widget* updateHover();
    GUIManagerDesc desc_;
    Sheet* sheet_ = nullptr;
    MouseCursor cursor_;
    bool numLock_ = false;
    std::vector<std::pair<char32_t, char32_t>> codePoints_;
    Widget* hovered_ = nullptr;
    Widget* pressed_ = nullptr;
    Widget* lastClicked_ = nullptr;
    Point pressPoint_;
};

}  // namespace gui
