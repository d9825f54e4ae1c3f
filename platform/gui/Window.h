#pragma once
// A window: a title bar with a close button over a client area. The player moves it
// by its title bar (event 8) and resizes it by its lower right corner (event 4); a
// press inside brings it to the front and gives it the focus.
#include "gui/DirtyRegion.h"
#include "gui/TextUser.h"
#include "gui/Widget.h"

namespace gui {

class Window;

class TitleBar : public TextUser {
public:
    TitleBar(std::string name, Window* window);
    Widget* getCloseButton() const { return close_; }
    // The title keeps clear of the window's left edge and of the close button.
    Rect getTextRect() const override;
    void onMousePressed(const Point& screenPoint) override;
    void onMouseDragged(const Point& screenPoint, const Point& pressPoint) override;

protected:
    void onSizeChanged() override;

private:
    Window* window_;
    Widget* close_ = nullptr;
    Point grabOffset_;
};

class Window : public Widget {
public:
    explicit Window(std::string name);

    // Sets the title bar's text in a font and colour.
    void setTitleBarText(const std::string& text, const std::string& font, const ColourValue& colour);
    void setTitleBarText(const std::string& text);
    std::string getTitleBarText() const;
    TitleBar* getTitleBar() const { return titleBar_; }
    void setTitleBarVisible(bool visible);
    bool getTitleBarVisible() const;
    void setCloseButtonVisible(bool visible);
    bool getCloseButtonVisible() const;
    void setResizable(bool resizable) {
        if (resizable == resizable_) return;
        resizable_ = resizable;
        redraw();  // the resize grip
    }
    bool getResizable() const { return resizable_; }

    // Centres the window on its parent (the sheet for top-level windows).
    void center();
    // Puts the window above the other windows of its sheet.
    void bringToFront();
    // Binds a handler to window event 1 (closed by Escape) or 2 (notification).
    void addWindowEventHandler(int event, EventHandler handler) { addKindEventHandler(event, std::move(handler)); }
    bool fireWindowEvent(int event, EventArgs args = EventArgs()) { return fireKindEvent(event, args); }

    Rect getClientRect() const override;
    Widget* hitTest(const Point& screenPoint) override;
    void onMousePressed(const Point& screenPoint) override;
    void onMouseDragged(const Point& screenPoint, const Point& pressPoint) override;
    void applyDesc(const WidgetDesc& desc) override;
    void describe(WidgetDesc& desc) const override;
    // Size of the corner that resizes the window.
    static constexpr float kResizeGrip = 10;
    // What changed in the window since it was last painted, in the window's own pixels
    // (kept for a top-level window, which is painted as a layer of its own).
    DirtyRegion& getDirtyRegion() { return dirty_; }

protected:
    void onSizeChanged() override;

private:
    void layoutTitleBar();
    TitleBar* titleBar_ = nullptr;
    float titleBarHeight_ = 26;
    bool resizable_ = true;
    bool resizing_ = false;
    Size pressSize_;
    DirtyRegion dirty_;
};

}  // namespace gui
