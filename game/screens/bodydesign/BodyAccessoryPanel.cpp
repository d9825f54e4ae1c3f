// The accessories panel: sections and their picture buttons, placing an item by
// dragging or by choose-then-click, decals chosen and resized, the editor of a placed
// piece (pose sliders or decal size), Finish, Delete, Clone, and the studio's list of
// everything placed.
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <functional>

#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/bodydesign/BodyDesigner.h"
#include "screens/common/SheetAccess.h"

namespace body {

namespace {

// Fills the panel with a picture button per catalogue item and turns presses on them into pieces
// or decals on the body. A button leads to chooseDecal, startAccessoryDrag or dropAccessoryOnBody;
// a piece that lands goes through placeNewAccessory to openAccessoryEditor, whose sliders call
// applyAccessoryPose or resizeSelectedDecal. Between events the state lives in the accessory flags
// here and in scene_: selectedNode and selectedEntity are the piece being handled, lastPlacedNode
// the one that the sliders, Delete and Clone act on. A lastHitPoint of zero stands for no hit on
// the body.
constexpr const char* kSelectPrefix = "Button_DesignBody_AccessorySelect_";   // 34 characters
constexpr const char* kPosePrefix = "Hscrolls_DesignAccessory_Generated_";    // 35 characters
constexpr const char* kWidthSlider = "Hscrolls_DesignAccessory_Generated_Width";
constexpr const char* kHeightSlider = "Hscrolls_DesignAccessory_Generated_Height";
const char* const kSelectionView[] = {"Panel_Accessories_Selection", "Panel_Accessories_DragSelection",
                                      "Label_Accessories_Header", "Combo_Accessories_Section"};
const char* const kEditorView[] = {"Panel_Accessories_Modder", "Label_Accessories_Mod_Header",
                                   "Button_Accessories_Finish", "Button_Accessories_Delete",
                                   "Button_Accessories_Clone", "Button_Accessories_Mirror"};

void removeChildren(gui::Widget& panel) {
    for (gui::Widget* child : panel.getChildren()) panel.destroyChild(child);
}

// Cuts the prefix off by length without comparing it, so the name must come from a selection
// button: "Button_DesignBody_AccessorySelect_Decal_A" gives "Decal_A". A name shorter than the
// prefix makes substr throw.
std::string itemOf(const std::string& button) { return button.substr(std::string(kSelectPrefix).size()); }

// Gives null for a null node or one with nothing attached. The cast is unchecked, so the first
// object on a piece's node has to be its entity.
Ogre::Entity* entityOf(Ogre::SceneNode* node) {
    return node && node->numAttachedObjects() ? static_cast<Ogre::Entity*>(node->getAttachedObject(0)) : nullptr;
}

}  // namespace

// Swaps whole groups of widgets, as showEditorView does the other way round, so that the picture
// buttons and the editor do not share the screen.
void BodyDesigner::showSelectionView() {
    for (const char* name : kSelectionView) w(name).show();
    for (const char* name : kEditorView) w(name).hide();
}

void BodyDesigner::showEditorView() {
    for (const char* name : kSelectionView) w(name).hide();
    for (const char* name : kEditorView) w(name).show();
}

// Read afresh from the boxes at each call, so a lock changed during a drag counts from the next
// move on. The order is x, y, z.
AxisLocks BodyDesigner::locks() const {
    return {w<gui::CheckBox>("CheckBox_AccessoryControls_LockX").getChecked(),
            w<gui::CheckBox>("CheckBox_AccessoryControls_LockY").getChecked(),
            w<gui::CheckBox>("CheckBox_AccessoryControls_LockZ").getChecked()};
}

bool BodyDesigner::autoMirror() const { return w<gui::CheckBox>("CheckBox_AutoMirror").getChecked(); }

void BodyDesigner::openAccessoriesPanel() {
    gui::ComboBox& sections = w<gui::ComboBox>("Combo_Accessories_Section");
    // The sections are filled in on each opening, so the former ones have to go or they would be
    // listed twice.
    sections.clearItems();
    sections.show();
    // Comes before the starter panel is shown, so that this panel ends up visible whatever the
    // call hides.
    hideStarterPanels();
    accessoryMode = true;
    w("Panel_Accessories_Starter").show();
    // No piece is open for editing yet, so the buttons that act on one stay hidden.
    for (const char* b : {"Button_Accessories_Finish", "Button_Accessories_Delete", "Button_Accessories_Clone",
                          "Button_Accessories_Mirror"})
        w(b).hide();
    for (const std::string& section : host_.accessorySections())
        common::forwardListItemWheel(*sections.createTextItem(section, host_.fontName(1, 12), common::boxTextColour(sections)));
    setComboScrollButtonSize(&sections, 7);
    // Without sections there is no item 0 to select.
    if (sections.getNumberOfItems() > 0) sections.selectItem(0);
    host_.tutorialStep("MT_TA-158-27B.ogg", 158);
}

void BodyDesigner::fillAccessorySelection() {
    const std::string section = w<gui::TextUser>("Combo_Accessories_Section").getText();
    // The section's own default overwrites the box on each refill, also when setSelectionMode
    // causes it, so a tick set by hand does not last beyond that.
    w<gui::CheckBox>("CheckBox_AutoMirror").setChecked(host_.sectionAutoMirror(section));
    gui::Widget& panel = w("Panel_Accessories_Selection");
    removeChildren(panel);
    // Whole-number division: a panel 430 wide gives 107 - 55 = 52 from one button to the next.
    // Below a step of 50 the buttons would overlap.
    const float step = static_cast<float>(static_cast<int>(panel.getWidth()) / 4 - 55);
    float x = 5, y = 5;
    int i = 0;
    for (const std::string& item : host_.accessoryItems(section)) {
        // Skipped before x and i advance, so a repeated name leaves no gap in the grid.
        if (panel.findWidget(kSelectPrefix + item, false)) continue;  // a name twice in the catalogue
        gui::WidgetDesc desc;
        desc.className = "Button";
        desc.name = kSelectPrefix + item;
        desc.image = host_.accessoryImage(item);
        desc.rect = gui::Rect(x, y, 50, 50);
        gui::Widget* button = panel.createChild(desc);
        // Makes a handler that passes the pressed button's name to a method. It captures the
        // method pointer by value because the handler outlives this pass of the loop.
        auto named = [this](void (BodyDesigner::*f)(const std::string&)) {
            return [this, f](const gui::EventArgs& a) { common::guiGuarded([&] { (this->*f)(a.widget->getName()); }); };
        };
        // Tested before the mode, so decals are chosen by a click in drag mode too. The prefix
        // does not contain "Decal_", so a match comes from the item's name.
        if (desc.name.find("Decal_") != std::string::npos)
            button->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_BUTTON_UP, named(&BodyDesigner::chooseDecal));
        else if (dragSelection)
            button->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN, [this](const gui::EventArgs& a) {
                common::guiGuarded([&] { startAccessoryDrag(a.widget->getName(), a.button); });
            });
        else
            button->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_BUTTON_UP, [this](const gui::EventArgs& a) {
                common::guiGuarded([&] {
                    // Cleared so that dropAccessoryOnBody takes its arming branch: a click on a
                    // picture picks the item and does not place one.
                    placeArmedNow = false;
                    dropAccessoryOnBody(a.widget->getName());
                });
            });
        x += step;
        // Five to a row: the sixth button goes to x 5, y 60.
        if (++i % 5 == 0) {
            x = 5;
            y += 55;
        }
    }
    for (const char* name : {"Panel_Accessories_Selection", "Panel_Accessories_DragSelection", "Label_Accessories_Header"})
        w(name).show();
    w("Panel_Accessories_Modder").hide();
    w("Label_Accessories_Mod_Header").hide();
}

// Takes the name of the radio button pressed; other names change nothing.
void BodyDesigner::setSelectionMode(const std::string& radio) {
    if (radio == "RadioButton_DragSelection_Drag")
        dragSelection = true;
    else if (radio == "RadioButton_DragSelection_Click")
        dragSelection = false;
    else
        return;
    // The handlers are bound to the mode when the buttons are made, so a new mode needs new
    // buttons.
    fillAccessorySelection();
}

void BodyDesigner::startAccessoryDrag(const std::string& button, int mouseButton) {
    // A second press during a drag would replace the selected node and leave the first piece in
    // the scene with nothing holding it.
    if (mouseButton == gui::MB_Right || accessoryDragging) return;
    Ogre::SceneNode* node = scene_.createPieceNode();
    if (!node) return;
    const std::string mesh = host_.accessoryMesh(itemOf(button));
    Ogre::Entity* entity = scene_.createPieceEntity(mesh, !host_.studio());
    if (!entity) {
        // The node was made before the entity, so a missing mesh means taking the empty node down
        // again.
        scene_.destroyNodeTree(node->getName());
        host_.playSound("Error");
        return;
    }
    node->attachObject(entity);
    scene_.selectedNode = node;
    scene_.selectedEntity = entity;
    lastPlacedAutoPaint = host_.meshAutoPaint(mesh);
    // These flags mark a piece on the move. placeNewAccessory ends the drag in any case, but sets
    // the other two back only when the piece lands.
    accessoryPlacing = true;
    accessoryMode = false;
    accessoryDragging = true;
}

// Outside the studio the warning is shown each time. In the studio it appears while the count is
// not above the limit, so a limit of 1 lets it through at counts 0 and 1, twice in all. The count
// is shared by all texts.
void BodyDesigner::missedBodyWarning(int text, int limit) {
    if (!host_.studio() || missedBodyWarnings <= limit) {
        gui::Window& window = w<gui::Window>("Win_Design_Error");
        window.setTitleBarText(host_.word(1221), host_.fontName(1, 14), gui::ColourValue::White);
        common::showWindow(window, true);
        setLabel("Label_Win_Design_Error", host_.word(text));
        host_.fitText(&window);
        if (host_.studio()) ++missedBodyWarnings;
    }
}

// Removes the selected piece with its mirror twin and returns the panel to choosing.
void BodyDesigner::takeBackAccessory() {
    if (scene_.selectedNode) {
        // Both names are copied before anything is destroyed, as the node and the pairing they
        // come from are about to go.
        const std::string name = scene_.selectedNode->getName();
        const std::string partner = scene_.mirrorTwins.count(name) ? scene_.mirrorTwins.at(name) : std::string();
        scene_.destroyNodeTree(partner);
        scene_.unpair(name);
        scene_.destroyNodeTree(name);
    }
    // The objects behind these pointers are gone now.
    scene_.selectedNode = nullptr;
    scene_.selectedEntity = nullptr;
    accessoryPlacing = false;
    accessoryMode = true;
    scene_.decalPickMissed = scene_.decalPicked = false;
    showSelectionView();
}

// Works in two steps. With placeArmedNow unset it only remembers the item and arms the placing;
// with it set it makes the piece and puts it under the cursor. The second step uses the remembered
// chosenItemName and does not read the button.
void BodyDesigner::dropAccessoryOnBody(const std::string& button, float x, float y) {
    if (!placeArmedNow) {
        chosenItemName = itemOf(button);
        accessoryArmed = accessoryPlacing = accessoryDragging = true;
        accessoryMode = false;
        return;
    }
    Ogre::SceneNode* node = scene_.createPieceNode();
    const std::string mesh = host_.accessoryMesh(chosenItemName);
    Ogre::Entity* entity = node ? scene_.createPieceEntity(mesh, !host_.studio()) : nullptr;
    // Disarmed before the entity is checked, so an item that fails does not stay armed.
    accessoryArmed = placeArmedNow = false;
    if (!entity) {
        // An item the content lacks is not placed.
        if (node) scene_.destroyNodeTree(node->getName());
        accessoryPlacing = accessoryDragging = false;
        accessoryMode = true;
        host_.playSound("Error");
        return;
    }
    node->attachObject(entity);
    scene_.selectedNode = node;
    scene_.selectedEntity = entity;
    lastPlacedAutoPaint = host_.meshAutoPaint(mesh);
    if (lastPlacedAutoPaint) BodyScene::applyDefaultPaints(entity, host_.paints());
    // Zeroed before the ray, or the hit of an earlier piece could pass for this one's.
    scene_.lastHitPoint = Ogre::Vector3::ZERO;
    scene_.raycastCarIgnoringSelection(cursorRay(x, y));
    moveSelectedAccessory(scene_.lastHitPoint);
    if (placeNewAccessory(scene_.lastHitPoint)) {
        if (autoMirror()) mirrorAccessory("");
        if (host_.cameraX() < -30) {
            // Seen from the car's other side: the item is the mirror image.
            Ogre::SceneNode* placed = scene_.selectedNode;
            // flipSelection works on whatever is selected, so the twin is selected for its own
            // flip and the placed piece is selected again afterwards. Without that last step later
            // edits would go to the twin.
            flipSelection();
            const std::string partner = scene_.partnerOf(placed->getName());
            if (Ogre::SceneNode* twin = scene_.node(partner)) {
                scene_.selectedNode = twin;
                scene_.selectedEntity = entityOf(twin);
                flipSelection();
            }
            scene_.selectedNode = placed;
            scene_.selectedEntity = entityOf(placed);
        }
    } else if (scene_.selectedNode && scene_.selectedNode->getPosition() == Ogre::Vector3::ZERO) {
        // Only a piece still at the origin counts as having missed the body. One that was moved
        // but could not be placed stays selected, with accessoryPlacing still set.
        missedBodyWarning(2864, 1);
        takeBackAccessory();
    }
}

void BodyDesigner::chooseDecal(const std::string& button) {
    // Emptied first, so the former decal's material cannot stay behind if the lookup sets none.
    scene_.decalMaterial.clear();
    chosenItemName = itemOf(button);
    host_.decalInfo(chosenItemName, scene_.decalMaterial, scene_.decalWidth, scene_.decalHeight);
    // No node is made here; the decal is only marked as pending, with its material and size kept
    // in scene_.
    scene_.decalPending = accessoryPlacing = true;
    accessoryMode = scene_.decalPickMissed = scene_.decalPicked = false;
}

void BodyDesigner::moveSelectedAccessory(const Ogre::Vector3& world) { scene_.moveSelected(world, locks()); }

bool BodyDesigner::placeNewAccessory(const Ogre::Vector3& world) {
    // The drag is over even when the piece does not land. On failure accessoryPlacing stays as it
    // was and the caller decides what happens to the piece.
    accessoryDragging = false;
    if (!scene_.placeSelected(world, locks())) return false;
    accessoryPlacing = false;
    accessoryMode = true;
    openAccessoryEditor(scene_.selectedNode);
    return true;
}

// Builds the sliders for scene_.selectedNode and not for the argument, which is not read, so
// callers must set the selection first. The piece becomes lastPlacedNode, the target of the
// sliders, Delete and Clone.
void BodyDesigner::openAccessoryEditor(Ogre::SceneNode* node) {
    (void)node;
    scene_.destroyNodeTree("AccessEditorNode");
    w("Panel_AccessoryControls").show();
    scene_.lastPlacedNode = scene_.selectedNode;
    Ogre::Entity* entity = entityOf(scene_.lastPlacedNode);
    gui::Widget& panel = w("Panel_Accessories_Modder");
    // The decal sliders have fixed names and poses can repeat from piece to piece, so the old
    // widgets go before new ones are made.
    removeChildren(panel);
    auto label = [&](const std::string& name, const std::string& text, float y) {
        gui::WidgetDesc desc;
        desc.className = "Label";
        desc.name = name;
        desc.skin = "transparent";
        desc.rect = gui::Rect(5, y, 200, 20);
        static_cast<gui::TextUser*>(panel.createChild(desc))->setText(text, host_.fontName(1, 12), gui::ColourValue::White);
    };
    // The starting value is set before the handler is added, so filling the editor does not change
    // the piece. A negative value leaves the bar as it was created.
    auto slider = [&](const std::string& name, float y, float value, std::function<void(const std::string&)> f) {
        gui::WidgetDesc desc;
        desc.className = "HScrollBar";
        desc.name = name;
        desc.rect = gui::Rect(5, y, 200, 15);
        auto* bar = static_cast<gui::HScrollBar*>(panel.createChild(desc));
        if (value >= 0) bar->setPercentage(value);
        bar->addKindEventHandler(gui::KIND_EVENT_CHANGED, [f](const gui::EventArgs& a) {
            common::guiGuarded([&] { f(a.widget->getName()); });
        });
    };
    if (entity && !BodyScene::isDecal(entity)) {
        const std::vector<std::string> poses = BodyScene::shapes(entity, false);
        for (std::size_t k = 0; k < poses.size(); ++k) {
            // Each pose takes 45: the second has its label at 45 and its slider at 65, the same
            // rows as the height of a decal.
            const float y = 45.0f * static_cast<float>(k);
            label("Label_DesignAccessory_Generated_" + poses[k], poses[k], y);
            slider(kPosePrefix + poses[k], y + 20, BodyScene::poseFraction(entity, poses[k]),
                   [this](const std::string& name) { applyAccessoryPose(name); });
        }
        // An empty label one row past the last pose; with three poses it sits at 135.
        label("Label_DesignAccessory_Generated_Spacer", "", 45.0f * static_cast<float>(poses.size()));
    } else if (entity) {
        const DecalProjection* r = scene_.projectionOf(scene_.lastPlacedNode->getName());
        // Ignores which slider moved, because a resize reads both.
        auto resize = [this](const std::string&) { resizeSelectedDecal(); };
        label("Label_DesignAccessory_Generated_Width", host_.word(877), 0);
        // Maps widths from 20 to 90 onto 0 to 1, so a decal 55 wide starts at 0.5. Without a
        // stored projection the bar starts at 0.
        slider(kWidthSlider, 20, r ? (r->width - 20) / 70 : 0, resize);
        label("Label_DesignAccessory_Generated_Height", host_.word(2867), 45);
        slider(kHeightSlider, 65, r ? (r->height - 20) / 70 : 0, resize);
    }
    // With no hit point the sliders are made but the view is not switched.
    if (scene_.lastHitPoint != Ogre::Vector3::ZERO) {
        showEditorView();
        if (host_.studio()) host_.hideYellowHighlight();
    }
}

// The pose's name is what follows the prefix in the slider's name:
// "Hscrolls_DesignAccessory_Generated_Raise" moves the pose "Raise".
void BodyDesigner::applyAccessoryPose(const std::string& sliderName) {
    const std::string pose = sliderName.substr(std::string(kPosePrefix).size());
    const float fraction = w<gui::HScrollBar>(sliderName).getPercentage();
    BodyScene::setPoseFraction(entityOf(scene_.lastPlacedNode), pose, fraction);
    // The mirror twin gets the same fraction, so the pair keeps one shape.
    if (scene_.lastPlacedNode)
        BodyScene::setPoseFraction(entityOf(scene_.node(scene_.partnerOf(scene_.lastPlacedNode->getName()))), pose, fraction);
    // Done last, when both pieces have their new shape.
    scene_.alignRoomFloorToCar();
}

void BodyDesigner::resizeSelectedDecal() {
    // Set while useAccessoryListSelector moves the sliders itself, which must not count as a
    // resize.
    if (suppressSizeEvents) return;
    // The current axis is only a fallback; a projection stored for the selected decal takes its
    // place.
    Ogre::Vector3 axis = scene_.decalAxis;
    if (scene_.selectedNode)
        if (const DecalProjection* r = scene_.projectionOf(scene_.selectedNode->getName())) {
            axis = r->axis;
            // With no hit in hand, position, angle and material come from the decal as it lies, so
            // that it is projected again at the same spot.
            if (scene_.lastHitPoint == Ogre::Vector3::ZERO) {
                scene_.lastHitPoint = r->position;
                scene_.decalAngle = r->angle;
                if (Ogre::Entity* e = entityOf(scene_.lastPlacedNode)) scene_.decalMaterial = e->getSubEntity(0)->getMaterialName();
            }
        }
    scene_.decalPending = false;
    // Only the catalogue's size: the decal keeps its own material, whatever was chosen since.
    std::string catalogueMaterial;
    host_.decalInfo(chosenItemName, catalogueMaterial, scene_.decalWidth, scene_.decalHeight);
    // The slider adds up to 70 to the catalogue width: 0.5 on a width of 20 gives 55.
    const float width = w<gui::HScrollBar>(kWidthSlider).getPercentage() * 70 + static_cast<float>(scene_.decalWidth);
    const float height = w<gui::HScrollBar>(kHeightSlider).getPercentage() * 70 + static_cast<float>(scene_.decalHeight);
    // Notes whether the decal has a twin before the projection is made anew.
    scene_.mirrorPending = scene_.selectedNode && !scene_.partnerOf(scene_.selectedNode->getName()).empty();
    // The resized decal replaces the old one only when it lies on the body.
    if (scene_.reprojectSelectedDecal(width, height, scene_.decalMaterial, scene_.decalAngle, axis, scene_.lastHitPoint,
                                      true))
        scene_.decalAxis = axis;
    accessoryPlacing = false;
    scene_.decalPickMissed = scene_.decalPicked = false;
}

void BodyDesigner::finishOrDeleteAccessory(const std::string& button) {
    if (button == "Button_Accessories_Finish") {
        scene_.destroyNodeTree("AccessEditorNode");
        accessoryPlacing = scene_.decalPickMissed = false;
        showSelectionView();
        // Finish drops the selection but leaves lastPlacedNode alone.
        scene_.selectedNode = nullptr;
        scene_.selectedEntity = nullptr;
        // A Finish the designer pressed itself is silent.
        if (finishSoundOn)
            host_.playSound("Success");
        else
            finishSoundOn = true;
        return;
    }
    if (button != "Button_Accessories_Delete") return;
    if (!scene_.lastPlacedNode) {
        host_.playSound("Error");
        return;
    }
    scene_.deleteLastPlaced();
    accessoryPlacing = scene_.decalPickMissed = scene_.decalPicked = false;
    accessoryMode = true;
    showSelectionView();
    host_.playSound("Success");
    // The row of the deleted piece would name a node that is gone. Passing the checkbox's name
    // takes the branch that rebuilds the list.
    if (host_.studio() && listSelectorOn) useAccessoryListSelector("CheckBox_AccessoryControls_LockAccessorySelector");
}

// Clones lastPlacedNode, not the selection, and gives an error sound when there is none. With the
// box ticked the mirroring follows as it does for a newly placed piece.
void BodyDesigner::cloneAccessory() {
    if (!scene_.lastPlacedNode) {
        host_.playSound("Error");
        return;
    }
    scene_.cloneLastPlaced();
    if (autoMirror()) mirrorAccessory("");
    host_.playSound("Success");
}

// Adds one row to two lists at once: the hidden combo holds the node's name, the visible list a
// readable text. A row is looked up by its index, so both must grow together; a node without an
// entity returns before either is touched.
void BodyDesigner::addListSelectorRow(Ogre::SceneNode* node) {
    Ogre::Entity* e = entityOf(node);
    if (!e) return;
    gui::List& list = w<gui::List>("List_ListAccessorySelector");
    w<gui::ComboBox>("Combo_ListAccessorySelectorHidden")
        .createTextItem(node->getName(), host_.fontName(1, 10, true), gui::ColourValue::White);
    const std::string shown = BodyScene::isDecal(e) ? e->getSubEntity(0)->getMaterialName() : e->getMesh()->getName();
    // The number is the row's place, so a mesh listed third ends in " 3" and equal pieces can be
    // told apart.
    list.createTextItem(shown + " " + std::to_string(list.getNumberOfItems() + 1), host_.fontName(1, 10, true),
                        gui::ColourValue::White)
        ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
}

// Serves two widgets. The checkbox opens and rebuilds the list or hides it; the list itself
// selects the piece of the chosen row, and only while the box is ticked.
void BodyDesigner::useAccessoryListSelector(const std::string& widget) {
    gui::CheckBox& lock = w<gui::CheckBox>("CheckBox_AccessoryControls_LockAccessorySelector");
    gui::List& list = w<gui::List>("List_ListAccessorySelector");
    gui::ComboBox& hidden = w<gui::ComboBox>("Combo_ListAccessorySelectorHidden");
    if (widget == "CheckBox_AccessoryControls_LockAccessorySelector") {
        listSelectorOn = lock.getChecked();
        if (!listSelectorOn) {
            w("Panel_ListAccessorySelector").hide();
            return;
        }
        w("Panel_ListAccessorySelector").show();
        // Cleared together to keep the row indices in step.
        hidden.clearItems();
        list.clearItems();
        if (Ogre::SceneNode* base = scene_.base())
            for (Ogre::Node* child : base->getChildren()) addListSelectorRow(static_cast<Ogre::SceneNode*>(child));
        fitListScrollBars(&list, 9);
        return;
    }
    if (widget != "List_ListAccessorySelector" || !lock.getChecked()) return;
    const std::vector<gui::ListItem*> picked = list.getSelection();
    if (picked.empty()) {
        scene_.lastPlacedNode = scene_.selectedNode = nullptr;
        scene_.decalPicked = false;
        if (w("Panel_Accessories_Starter").getVisible()) {
            // Makes the Finish pressed next silent; finishOrDeleteAccessory sets it back. It
            // stands inside the condition because without that press it would mute the user's next
            // Finish.
            finishSoundOn = false;
            clickButton("Button_Accessories_Finish");
        }
        return;
    }
    // The visible text is not a node name, so the same index in the hidden combo supplies it.
    gui::ListItem* item = hidden.getItem(picked.front()->getIndex());
    Ogre::SceneNode* node = item ? scene_.node(item->getText()) : nullptr;
    if (!node) {
        logMessage("Combo_ListAccessorySelectorHidden failure of some sort...");
        return;
    }
    hidden.selectItem(picked.front()->getIndex());
    // Must come before openAccessoryEditor, which takes its piece from selectedNode.
    scene_.lastPlacedNode = scene_.selectedNode = node;
    scene_.selectedEntity = entityOf(node);
    if (!BodyScene::isDecal(scene_.selectedEntity)) {
        openAccessoryEditor(node);
        return;
    }
    // A later resize projects with this material, so it has to be the picked decal's own.
    scene_.decalMaterial = scene_.selectedEntity->getSubEntity(0)->getMaterialName();
    // The partner's name is read before unpair drops the link. The old twin is then removed, and
    // mirrorPending remembers that a new one is due.
    const std::string partner = scene_.partnerOf(node->getName());
    scene_.mirrorPending = !partner.empty();
    scene_.unpair(node->getName());
    scene_.destroyNodeTree(partner);
    openAccessoryEditor(node);
    if (const DecalProjection* r = scene_.projectionOf(node->getName())) {
        // Each bar would otherwise start a resize as it is set, the first while the other still
        // shows an old value.
        suppressSizeEvents = true;
        w<gui::HScrollBar>(kWidthSlider).setPercentage((r->width - 20) / 70);
        w<gui::HScrollBar>(kHeightSlider).setPercentage((r->height - 20) / 70);
        suppressSizeEvents = false;
        if (scene_.mirrorPending) {
            // The stored position becomes the hit point before the twin removed above is made
            // again.
            scene_.lastHitPoint = r->position;
            mirrorAccessory("");
        }
    }
}

}  // namespace body
