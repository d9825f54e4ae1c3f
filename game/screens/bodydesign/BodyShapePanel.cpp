// The shape sliders: sections in a combo box, their components in a list, and one
// labelled slider per shape of the chosen component, each driving the body's pose.
#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include "app/GuiTextFitting.h"
#include "gui/ComboBox.h"
#include "gui/Label.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/bodydesign/BodyDesigner.h"
#include "screens/common/SheetAccess.h"

namespace body {

namespace {

// Everything after this prefix in a slider's name is the pose name, which applyBodyShapeSlider
// cuts out by length, so both places must use this constant.
constexpr const char* kSliderPrefix = "Hscrolls_DesignBody_Generated_";  // 30 characters

void removeChildren(gui::Widget& panel) {
    for (gui::Widget* child : panel.getChildren()) panel.destroyChild(child);
}

}  // namespace

// Rebuilds the panel from the body's current mesh: old sliders go first, then the pose names are
// split into sections and components, and the section combo is filled from them.
void BodyDesigner::openBodyShapePanel() {
    if (host_.studio()) w("Panel_AccessoryControls").hide();
    Ogre::SceneNode* base = scene_.base();
    if (base && base->numChildren() > 0) {
        // The message does not stop the panel from opening. The pieces stay on the body until a
        // slider moves, and then applyBodyShapeSlider removes them.
        showError(1232);
        if (host_.studio()) host_.playSound("Error");
    }
    if (!host_.studio()) w<gui::List>("List_BodyDesignBottom_Component").clearItems();
    removeChildren(w("Panel_BodyDesignBottom_Modder"));
    Ogre::Entity* car = scene_.bodyEntity();
    if (!car) {
        // No body in the room (the studio opens the panel only on a body).
        if (!host_.studio()) showError(1237);
        return;
    }
    hideStarterPanels();
    // The section combo, component list and sliders all read poseTokens, so it has to be assigned
    // before the combo is filled. The studio leaves the stretch shapes out.
    poseTokens.assign(BodyScene::shapes(car, host_.studio()));
    w("Panel_BodyDesignBottom_Starter").show();
    fillBodySectionCombo();
    host_.tutorialStep("MT_TA-157-26B.ogg", 157);
}

void BodyDesigner::fillBodySectionCombo() {
    gui::ComboBox& combo = w<gui::ComboBox>("Combo_BodyDesignBottom_Section");
    combo.clearItems();
    setBoxText("Combo_BodyDesignBottom_Section", host_.word(735));
    for (const std::string& section : poseTokens.sections()) {
        gui::ListItem* item = combo.createTextItem(section, host_.fontName(1, 12), common::boxTextColour(combo));
        common::forwardListItemWheel(*item);
    }
    // The studio's drop-down scrolls seven sections at a time.
    if (host_.studio()) setComboScrollButtonSize(&combo, 7);
    if (combo.getNumberOfItems() > 0) combo.selectItem(0);
}

void BodyDesigner::showBodySectionComponents() {
    gui::List& list = w<gui::List>("List_BodyDesignBottom_Component");
    list.clearItems();
    if (host_.studio()) host_.hideYellowHighlight();
    // The section is taken from the box's text, not from a selected item, so that text must match
    // a section of poseTokens exactly.
    const std::string section = w<gui::TextUser>("Combo_BodyDesignBottom_Section").getText();
    for (const std::string& component : poseTokens.components(section)) {
        gui::ListItem* item = list.createTextItem({gui::TextSegment(host_.fontName(1, 12), gui::ColourValue::White, component)},
                                                  gui::Size(180 * host_.guiScale(), 0));
        common::forwardListItemWheel(*item);
    }
    // Five rows show in the studio, nine in the stand-alone designer.
    fitListScrollBars(&list, host_.studio() ? 5 : 9);
    if (list.getNumberOfItems() > 0) list.selectItem(0);
}

void BodyDesigner::buildBodyShapeSliders() {
    gui::List& list = w<gui::List>("List_BodyDesignBottom_Component");
    const std::vector<gui::ListItem*> selected = list.getSelection();
    // Without a selected component the sliders already in the panel stay, because this comes
    // before they are removed.
    if (selected.empty()) return;
    const std::string section = w<gui::TextUser>("Combo_BodyDesignBottom_Section").getText();
    const std::string component = selected.front()->getText();
    gui::Widget& panel = w("Panel_BodyDesignBottom_Modder");
    removeChildren(panel);
    Ogre::Entity* car = scene_.bodyEntity();
    float y = 0;
    // y runs down the panel: a label takes 20 and its slider 25 with the gap. Two working poses
    // put labels at 0 and 45, sliders at 20 and 65, and the spacer at 90.
    for (const std::string& label : poseTokens.labels(section, component)) {
        gui::WidgetDesc text;
        text.className = "Label";
        text.name = "Label_DesignBody_Generated_" + section + "_" + component + "_" + label;
        text.rect = gui::Rect(5, y, 200, 20);
        text.skin = "transparent";
        static_cast<gui::TextUser*>(panel.createChild(text))
            ->setText(label, host_.fontName(1, 12), gui::ColourValue::White);
        y += 20;
        gui::WidgetDesc slider;
        slider.className = "HScrollBar";
        slider.name = kSliderPrefix + section + "_" + component + "_" + label;
        slider.rect = gui::Rect(5, y, 200, 15);
        auto* bar = static_cast<gui::HScrollBar*>(panel.createChild(slider));
        // Section "Front", component "Bumper" and label "Width" give the pose
        // "Front_Bumper_Width", the same text as the slider's name without its prefix.
        const std::string pose = section + "_" + component + "_" + label;
        if (!car || !car->hasAnimationState(pose)) continue;  // a pose without its animation: an inert slider
        // poseFraction gives -1 for an animation of length 0, which becomes 0 here. The position
        // is set before the handler is attached, so showing the current shape does not run
        // applyBodyShapeSlider and clear the body's pieces.
        bar->setPercentage(std::max(0.0f, BodyScene::poseFraction(car, pose)));
        bar->addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs& a) {
            common::guiGuarded([&] { applyBodyShapeSlider(a.widget->getName()); });
        });
        y += 25;
    }
    // An empty label below the last slider extends the panel's content by 20.
    gui::WidgetDesc spacer;
    spacer.className = "Label";
    spacer.name = "Label_DesignBody_Generated_Spacer";
    spacer.rect = gui::Rect(5, y, 200, 20);
    spacer.skin = "transparent";
    panel.createChild(spacer);
}

// Applies one slider to the body. Any change first destroys every accessory and decal node on
// "carBase", as they were placed on the earlier shape.
void BodyDesigner::applyBodyShapeSlider(const std::string& slider) {
    if (Ogre::SceneNode* base = scene_.base()) {
        std::vector<std::string> pieces;
        // The names are copied first because destroying a node changes the child list being
        // walked.
        for (Ogre::Node* child : base->getChildren()) pieces.push_back(child->getName());
        for (const std::string& name : pieces) scene_.destroyNodeTree(name);
    }
    // The name must begin with the prefix; substr throws on a name shorter than it.
    const std::string pose = slider.substr(std::string(kSliderPrefix).size());
    Ogre::Entity* car = scene_.bodyEntity();
    if (!car) return;
    // The slider's 0 to 1 position becomes a time in the pose's animation: 0.25 on a length of 2
    // sets 0.5.
    BodyScene::setPoseFraction(car, pose, w<gui::HScrollBar>(slider).getPercentage());
    if (!host_.studio()) {
        // Ogre would otherwise apply the pose only when the entity is next rendered, so this comes
        // before the aerodynamics are computed.
        car->_updateAnimation();
        computeBodyAerodynamics();
    }
}

}  // namespace body
