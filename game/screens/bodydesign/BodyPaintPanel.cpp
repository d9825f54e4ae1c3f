// The paint panel: a paint type, a swatch, then a click on the body or an accessory
// paints that type's sub-meshes there and on its twin; the last swatch of each type is
// the current paint new bodies and accessories take.
#include <OgreEntity.h>

#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "render/CarMaterials.h"
#include "screens/bodydesign/BodyDesigner.h"
#include "screens/common/SheetAccess.h"

namespace body {

namespace {

// One paint type: the sub-mesh it paints, the widget panel for its swatches, the function listing
// its materials, and a swatch size with swatches per row for the studio and for stand-alone use.
struct PaintType {
    const char* subMesh;
    const char* panel;
    std::vector<std::string> (*materials)();
    int studioSize, studioPerRow, standAloneSize, standAlonePerRow;
};
// The order is a contract: the index chosen in Combo_PaintType_Selector is used directly as an
// index here and is also passed to setPaint. A reordered or added row needs the combo and the 0 to
// 3 checks below changed with it.
const PaintType kPaintTypes[] = {
    {"Body", "Panel_Painting_Selection", getPaintMaterials, 15, 36, 15, 36},
    {"Glass", "Panel_Painting_Glass_Selection", getGlassMaterials, 50, 6, 50, 6},
    {"Leather", "Panel_Painting_Leather_Selection", getInteriorMaterials, 40, 15, 30, 12},
    {"Metal", "Panel_Painting_Metals_Selection", getMetalMaterials, 50, 15, 50, 15},
};

}  // namespace

void BodyDesigner::openPaintPanel() {
    hideStarterPanels();
    if (host_.studio()) w("Panel_AccessoryControls").hide();
    // Swatches are made on the first opening only; a second pass would create widgets with the
    // same names in the same panels.
    if (!swatchesBuilt) {
        for (const PaintType& type : kPaintTypes) {
            const int size = host_.studio() ? type.studioSize : type.standAloneSize;
            const int perRow = host_.studio() ? type.studioPerRow : type.standAlonePerRow;
            gui::Widget& panel = w(type.panel);
            float x = 5, y = 5;
            int i = 0;
            for (const std::string& material : type.materials()) {
                gui::WidgetDesc desc;
                desc.className = "Button";
                // The widget's name is the material's name, which is how the handler below tells
                // choosePaint what was clicked.
                desc.name = material;
                desc.skin = "transparent";
                desc.image = material + ".dds";
                desc.rect = gui::Rect(x, y, static_cast<float>(size), static_cast<float>(size));
                gui::Widget* swatch = panel.createChild(desc);
                swatch->addWidgetEventHandler(host_.studio() ? gui::WIDGET_EVENT_MOUSE_BUTTON_UP : gui::WIDGET_EVENT_MOUSE_CLICK,
                                              [this](const gui::EventArgs& a) {
                                                  common::guiGuarded([&] { choosePaint(a.widget->getName()); });
                                              });
                x += static_cast<float>(size);
                // Wraps after perRow swatches. For Leather in the studio, 15 swatches of 40 stand
                // at x = 5 to 565, and the sixteenth starts again at x = 5, y = 45.
                if ((++i) % perRow == 0) {
                    x = 5;
                    y += static_cast<float>(size);
                }
            }
        }
        swatchesBuilt = true;
    }
    w("Panel_Painting_Starter").show();
    w<gui::ComboBox>("Combo_PaintType_Selector").selectItem(0);
    host_.tutorialStep("MT_TA-156-25B.ogg", 156);
}

// Hides all four panels before showing one, so switching type never leaves two open; with no type
// selected none is shown.
void BodyDesigner::showPaintTypePanel() {
    for (const char* panel : {"Panel_Painting_Selection", "Panel_Painting_Metals_Selection",
                              "Panel_Painting_Glass_Selection", "Panel_Painting_Leather_Selection"})
        w(panel).hide();
    gui::ListItem* item = w<gui::ComboBox>("Combo_PaintType_Selector").getSelectedItem();
    const int index = item ? item->getIndex() : -1;
    if (index >= 0 && index < 4) w(kPaintTypes[index].panel).show();
}

// Stores the paint under its type and arms painting. Nothing is painted yet: that waits for
// mouseReleased, which calls applyPaintToSelection when paintArmed is set and the release is not
// over a widget.
void BodyDesigner::choosePaint(const std::string& material) {
    chosenPaint = material;
    gui::ListItem* item = w<gui::ComboBox>("Combo_PaintType_Selector").getSelectedItem();
    if (item && item->getIndex() >= 0 && item->getIndex() < 4) host_.setPaint(item->getIndex(), chosenPaint);
    paintArmed = true;
    if (host_.studio()) host_.closeTutorialStep();
}

// Runs right after mouseReleased has called pickEntity, and paints through paintPicked, which does
// nothing when no entity is picked.
void BodyDesigner::applyPaintToSelection() {
    gui::ListItem* item = w<gui::ComboBox>("Combo_PaintType_Selector").getSelectedItem();
    const int index = item ? item->getIndex() : -1;
    if (host_.studio() && host_.designTutorialStep() < 160) host_.highlightTutorialStep(156);
    if (index < 0 || index > 3) return;
    scene_.paintPicked(kPaintTypes[index].subMesh, chosenPaint);
}

}  // namespace body
