#pragma once
// Everything a widget can be made from: one record for every kind. Sheet files are
// read into and written from these, and widgets made in code start from the shared
// default descriptions of the DescManager.
#include <string>
#include <vector>

#include "gui/Colour.h"
#include "gui/Geometry.h"
#include "gui/TextLayout.h"

namespace gui {

enum class VerticalTextAlignment { Top, Center, Bottom };
enum class HorizontalTextAlignment { Left, Center, Right };

struct WidgetDesc {
    std::string className;
    std::string name;
    Rect rect;
    std::string skin = "default";
    bool visible = true;
    bool enabled = true;
    float opacity = 1;
    bool pointerPasses = false;  // the pointer goes through to what lies below
    // The parent's edges the widget keeps its distance to when the parent changes size:
    // "left", "right", "top", "bottom" (two opposite edges stretch it), or "centre" for an
    // axis without either edge, which keeps it as far off the middle as it was. Empty: the
    // left and top edges.
    std::string anchor;

    // Text users (labels, buttons, boxes, list rows, combo boxes).
    std::vector<TextSegment> text;
    std::string font;      // default font; "" takes the GUI's default font
    ColourValue colour = ColourValue::White;
    bool wordWrap = false;
    float wrapWidth = 0;   // list rows: wrap at this width when > 0
    bool growsToText = false;  // the widget grows as tall as its lines
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Center;
    HorizontalTextAlignment horizontalAlignment = HorizontalTextAlignment::Left;

    // Images and buttons.
    std::string image;
    float imageBorder = 0;  // images: edges kept unscaled this wide (a frame stretched over a widget)

    // Panels: scroll the children that reach below the panel.
    bool scrollable = false;

    // Windows.
    bool titleBar = true;
    bool closeButton = true;
    float titleBarHeight = 26;
    std::string title;
    bool resizable = true;

    // Lists and combo boxes.
    float itemHeight = 22;
    float dropDownHeight = 160;
    bool unselectable = false;

    // Check boxes and radio buttons.
    bool checked = false;

    // Scroll bars.
    float position = 0;
    float buttonShare = 0.2f;

    // Text boxes.
    int maxCharacters = 0;  // 0: no limit
};

}  // namespace gui
