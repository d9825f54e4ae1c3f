// The end labels of the vehicle designer's sliders and the buyers' header.
#include "screens/studio/VehicleWindowTexts.h"

#include "gui/Root.h"
#include "gui/WidgetDesc.h"
#include "gui/Window.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// A slider with its caption and the name endings of its two end labels.
struct SliderEnds {
    const char* caption;
    const char* slider;
    const char* low;
    const char* high;
};
const SliderEnds kSliderEnds[] = {
    {"Label_Design_Car_Inter_Style", "HScrollBar_Design_Car_Inter_Style", "Conser", "Style"},
    {"Label_Design_Car_Inter_Innovation", "HScrollBar_Design_Car_Inter_Innovation", "Tradit", "Inno"},
    {"Label_Design_Car_Inter_Lux", "HScrollBar_Design_Car_Inter_Lux", "Refrain", "Lush"},
    {"Label_Design_Car_Inter_Comf", "HScrollBar_Design_Car_Inter_Comf", "Bad", "Good"},
    {"Label_Design_Car_Inter_Safe", "HScrollBar_Design_Car_Inter_Safe", "Unnes", "Imp"},
    {"Label_Design_Car_Inter_Tech", "HScrollBar_Design_Car_Inter_Tech", "Lacking", "High"},
    {"Label_Design_Car_Materials_MatQual", "HScrollBar_Design_Car_Materials_MatQual", "Low", "High"},
    {"Label_Design_Car_Matieral_InterQual", "HScrollBar_Design_Car_Matieral_InterQual", "Low", "High"},
    {"Label_Design_Car_Matieral_PaintQual", "HScrollBar_Design_Car_Matieral_PaintQual", "Low", "High"},
    {"Label_Design_Car_Matieral_ManuTech", "HScrollBar_Design_Car_Matieral_ManuTech", "Reduce", "Increase"},
    {"Label_Design_Car_Design_Style", "HScrollBar_Design_Car_Design_Style", "Disregard", "Focus"},
    {"Label_Design_Car_Design_Lux", "HScrollBar_Design_Car_Design_Lux", "Disregard", "Focus"},
    {"Label_Design_Car_Design_Safety", "HScrollBar_Design_Car_Design_Safety", "Disregard", "Focus"},
    {"Label_Design_Car_Design_Cargo", "HScrollBar_Design_Car_Design_Cargo", "Disregard", "Focus"},
    {"Label_Design_Car_Design_Dependability", "HScrollBar_Design_Car_Design_Dependability", "Disregard", "Focus"},
    // The pace's low end makes the design take longer (and cost less).
    {"Label_Design_Car_Design_Deadline", "HScrollBar_Design_Car_Design_Deadline", "Longer", "Shorter"},
    {"Label_Design_Car_Test_Demo", "HScrollBar_Design_Car_Test_Demo", "Disregard", "Focus"},
    {"Label_Design_Car_Test_Performance", "HScrollBar_Design_Car_Test_Performance", "Disregard", "Focus"},
    {"Label_Design_Car_Test_FuelEcon", "HScrollBar_Design_Car_Test_FuelEcon", "Disregard", "Focus"},
    {"Label_Design_Car_Test_Comfort", "HScrollBar_Design_Car_Test_Comfort", "Disregard", "Focus"},
    {"Label_Design_Car_Test_Ulitity", "HScrollBar_Design_Car_Test_Ulitity", "Disregard", "Focus"},
    {"Label_Design_Car_Test_Reliablity", "HScrollBar_Design_Car_Test_Reliablity", "Disregard", "Focus"},
};

// The buyers' choices of the design window, moved down to make room for their header.
const char* const kDemoRows[] = {"Label_Design_Car_Design_Demo_Gender", "Combo_Design_Car_Design_Demo_Gender",
                                 "Label_Design_Car_Design_Demo_Income", "Combo_Design_Car_Design_Demo_Income",
                                 "Label_Design_Car_Design_Demo_Age",    "Combo_Design_Car_Design_Demo_Age"};

// The end labels' height, and how far the rows below a slider move to make room for it.
constexpr float kEndLabelHeight = 16;
constexpr float kEndLabelRoom = 4;

float guiScale() {
    const float scale = gui::Root::getSingleton().getGUIScale();
    return scale > 0 ? scale : 1;
}

void addLabel(gui::Widget& parent, const std::string& name, const gui::Rect& unscaled,
              gui::HorizontalTextAlignment align) {
    gui::WidgetDesc desc;
    desc.className = "Label";
    desc.name = name;
    desc.rect = unscaled;
    desc.horizontalAlignment = align;
    parent.createChild(desc);
}

}  // namespace

void addCarSliderEndLabels(gui::Sheet& sheet) {
    const float scale = guiScale();
    for (const SliderEnds& row : kSliderEnds) {
        gui::Widget& slider = need(sheet, row.slider);
        gui::Widget* parent = slider.getParent();
        const std::string base = std::string(row.caption) + "_ValueLabel";
        if (sheet.findWidget(base + row.low, false) || sheet.findWidget(base + row.high, false)) continue;
        // The rows below move down to make room for the labels, and the window grows.
        const float room = kEndLabelRoom * scale;
        for (gui::Widget* sibling : parent->getChildren())
            if (sibling->getRect().y > slider.getRect().y)
                sibling->setPosition(sibling->getPosition().x, sibling->getPosition().y + room);
        if (gui::Window* window = slider.getWindow()) window->setHeight(window->getHeight() + room);
        const gui::Rect r = slider.getRect();
        const float x = r.x / scale, y = (r.y + r.height) / scale, half = r.width / scale / 2;
        addLabel(*parent, base + row.low, {x, y, half, kEndLabelHeight}, gui::HorizontalTextAlignment::Left);
        addLabel(*parent, base + row.high, {x + half, y, half, kEndLabelHeight}, gui::HorizontalTextAlignment::Right);
    }
    if (sheet.findWidget("Label_Design_Car_Design_Demoheader", false)) return;
    // The header goes where the buyers' first row was, short of the buyers' help button at
    // its end; the rows and the window move down.
    gui::Widget& first = need(sheet, kDemoRows[0]);
    const gui::Rect at = first.getRect();
    const float step = 26 * scale;
    for (const char* name : kDemoRows) {
        gui::Widget& widget = need(sheet, name);
        widget.setPosition(widget.getPosition().x, widget.getPosition().y + step);
    }
    gui::Widget& window = need(sheet, "Win_Design_Car_Design");
    window.setHeight(window.getHeight() + step);
    addLabel(*first.getParent(), "Label_Design_Car_Design_Demoheader",
             {at.x / scale, at.y / scale, 312, at.height / scale}, gui::HorizontalTextAlignment::Left);
}

}  // namespace studio
