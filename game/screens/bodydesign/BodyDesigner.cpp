// The body designer's binding, its starter panels and error window, measuring, and the
// turning, flipping and mirroring controls.
#include "screens/bodydesign/BodyDesigner.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/RadioButton.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"

namespace body {

namespace {

constexpr const char* kStarters[] = {"Panel_BodyDesignBottom_Starter", "Panel_Accessories_Starter",
                                     "Panel_Painting_Starter"};

// The light and accessory buttons: the light turns about its own Y axis; an accessory
// about its local axis (its twin the other way); a decal is projected anew at a changed
// angle about the button's axis.
struct TurnButton {
    const char* name;
    // A value other than 0 marks the row as a light button, and rotateSelectionOrLight then
    // ignores the fields after it.
    float lightDegrees;
    Ogre::Vector3 axis;
    float accessoryDegrees;
    // Added to the decal's stored angle, not set as the angle itself.
    float decalDegrees;
    Ogre::Vector3 decalAxis;
};
// bind attaches a handler for each row and rotateSelectionOrLight finds the row again by name, so
// the table drives both. The accessory Up, Left and Right names are also compared as text in
// rotateSelectionOrLight, so renaming a button means changing it there too.
const TurnButton kTurnButtons[] = {
    {"Button_LightControl_Left", -5, Ogre::Vector3::UNIT_Y, 0, 0, Ogre::Vector3::ZERO},
    {"Button_LightControl_Right", 5, Ogre::Vector3::UNIT_Y, 0, 0, Ogre::Vector3::ZERO},
    {"Button_AccessoryControls_Up", 0, Ogre::Vector3::UNIT_Z, 2.5f, 3, Ogre::Vector3::UNIT_Z},
    {"Button_AccessoryControls_Down", 0, Ogre::Vector3::UNIT_Z, -2.5f, -3, Ogre::Vector3::UNIT_Z},
    {"Button_AccessoryControls_Left", 0, Ogre::Vector3::UNIT_Y, 2.5f, -3, Ogre::Vector3::UNIT_X},
    {"Button_AccessoryControls_Right", 0, Ogre::Vector3::UNIT_Y, -2.5f, 3, Ogre::Vector3::UNIT_X},
};

// The words of the panels both body designers carry, and of the studio's finish buttons:
// widget, word, size. Rows whose widget a sheet lacks are passed over. The paint kinds follow
// the panel's order (body, glass, interior, metal trim) in both designers; the turn buttons
// and the list switch have words of their own (the texts tables give none, or another's), and
// the flip button the studio's word. The paint kinds' box is light, so its rows are dark.
struct PanelText {
    const char* widget;
    int word;
    int size;
};
const PanelText kPanelTexts[] = {
    {"Label_Accessories_Header", 737, 12},        {"Label_Accessories_Mod_Header", 738, 12},
    {"Button_Accessories_Finish", 739, 12},       {"Button_Accessories_Delete", 174, 12},
    {"Button_Accessories_Clone", 741, 12},        {"Button_Accessories_Mirror", 1429, 12},
    {"Button_BodyDesign_DesignBody", 743, 14},    {"Button_BodyDesign_Accessories", 744, 14},
    {"Button_BodyDesign_Paint", 745, 14},         {"Button_BodyDesign_Finished", 739, 14},
    {"Button_BodyDesign_Finished_Assisted", 739, 14}, {"Button_BodyDesign_Cancel", 174, 14},
    {"Label_DragSelection_Header", 2861, 12},     {"Label_Radio_DragSelection_Drag", 2862, 12},
    {"Label_Radio_DragSelection_Click", 2863, 12}, {"Label_CheckBox_AutoMirror", 2886, 12},
    {"Label_LightControls_Follow", 1423, 12},     {"Label_LightControls_Header", 1424, 12},
    {"Label_AccessoryControls_Header", 1425, 12}, {"Label_AccessoryControls_LockZ", 1426, 12},
    {"Label_AccessoryControls_LockX", 1427, 12},  {"Label_AccessoryControls_LockY", 1428, 12},
    {"ListPaintingItem0", 1715, 12},               {"ListPaintingItem1", 1716, 12},
    {"ListPaintingItem2", 1717, 12},               {"ListPaintingItem3", 1718, 12},
    {"Label_Zoom_Header", 12517, 12},             {"Button_LightControl_Left", 28471, 12},
    {"Button_LightControl_Right", 28472, 12},     {"Button_AccessoryControls_Up", 28473, 12},
    {"Button_AccessoryControls_Down", 28474, 12}, {"Button_AccessoryControls_Left", 28475, 12},
    {"Button_AccessoryControls_Right", 28476, 12}, {"Button_AccessoryControls_Flip", 3392, 14},
    {"Label_AccessoryControls_LockAccessorySelector", 28478, 12},
};

}  // namespace

BodyDesigner::BodyDesigner(BodyDesignHost& host, gui::Sheet& sheet, BodyScene& scene)
    : host_(host), sheet_(sheet), scene_(scene) {
    // The ray casts report a miss through this callback. It captures this, so it is valid only as
    // long as the designer lives.
    scene_.missSound = [this](const std::string& sound) { host_.playSound(sound); };
    // Outside the studio a cast without a ray query also plays the error sound; in the studio it
    // is only logged.
    scene_.noQuerySound = !host_.studio();
}

BodyDesigner::~BodyDesigner() = default;

void BodyDesigner::setLabel(const std::string& widget, const std::string& text, int size, bool black) {
    w<gui::TextUser>(widget).setText(text, host_.fontName(1, size),
                                     black ? gui::ColourValue::Black : gui::ColourValue::White);
}

void BodyDesigner::setBoxText(const std::string& box, const std::string& text) {
    w<gui::TextUser>(box).setText(text, host_.fontName(1, 12), common::boxTextColour(w(box)));
}

// Attaches the handlers, writes the panel texts and resets the state for a visit. Every handler
// attached here runs inside common::guiGuarded, and new ones should do the same.
void BodyDesigner::bind() {
    // For methods that need no event data; the handler drops the event arguments.
    auto click = [this](const char* name, void (BodyDesigner::*f)()) {
        w(name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                      [this, f](const gui::EventArgs&) { common::guiGuarded([&] { (this->*f)(); }); });
    };
    // Passes the widget's name on, so one method can serve several widgets. kind must match the
    // event constant: true for KIND_EVENT_CHANGED, false for the WIDGET_EVENT ones, because the
    // two are registered by different calls.
    auto named = [this](int event, bool kind, const char* name, void (BodyDesigner::*f)(const std::string&)) {
        auto handler = [this, f](const gui::EventArgs& a) { common::guiGuarded([&] { (this->*f)(a.widget->getName()); }); };
        if (kind)
            w(name).addKindEventHandler(event, handler);
        else
            w(name).addWidgetEventHandler(event, handler);
    };
    click("Button_BodyDesign_DesignBody", &BodyDesigner::openBodyShapePanel);
    w("Combo_BodyDesignBottom_Section").addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) {
        common::guiGuarded([&] { showBodySectionComponents(); });
    });
    w("List_BodyDesignBottom_Component").addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) {
        common::guiGuarded([&] { buildBodyShapeSliders(); });
    });
    click("Button_BodyDesign_Paint", &BodyDesigner::openPaintPanel);
    w("Combo_PaintType_Selector").addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) {
        common::guiGuarded([&] { showPaintTypePanel(); });
    });
    click("Button_BodyDesign_Accessories", &BodyDesigner::openAccessoriesPanel);
    w("Combo_Accessories_Section").addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) {
        common::guiGuarded([&] { fillAccessorySelection(); });
    });
    for (const char* b : {"Button_Accessories_Finish", "Button_Accessories_Delete"})
        named(gui::WIDGET_EVENT_MOUSE_CLICK, false, b, &BodyDesigner::finishOrDeleteAccessory);
    click("Button_Accessories_Clone", &BodyDesigner::cloneAccessory);
    named(gui::WIDGET_EVENT_MOUSE_CLICK, false, "Button_Accessories_Mirror", &BodyDesigner::mirrorAccessory);
    for (const char* r : {"RadioButton_DragSelection_Drag", "RadioButton_DragSelection_Click"})
        named(gui::KIND_EVENT_CHANGED, true, r, &BodyDesigner::setSelectionMode);
    // The turn buttons act on the press and not on the completed click, unlike the Finish, Clone
    // and Mirror buttons.
    for (const TurnButton& b : kTurnButtons)
        named(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN, false, b.name, &BodyDesigner::rotateSelectionOrLight);
    w("Button_AccessoryControls_Flip").addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN, [this](const gui::EventArgs&) {
        common::guiGuarded([&] { flipSelection(); });
    });
    // The accessory list selector is wired up only for the studio; outside it these widgets are
    // not touched here.
    if (host_.studio()) {
        named(gui::KIND_EVENT_CHANGED, true, "CheckBox_AccessoryControls_LockAccessorySelector",
              &BodyDesigner::useAccessoryListSelector);
        named(gui::KIND_EVENT_CHANGED, true, "List_ListAccessorySelector", &BodyDesigner::useAccessoryListSelector);
        w<gui::List>("List_ListAccessorySelector").setUnselectable(true);
        // Unlocked at every visit, after its handler listens: a layout that kept it ticked
        // puts the selector's list away.
        w<gui::CheckBox>("CheckBox_AccessoryControls_LockAccessorySelector").setChecked(false);
    }
    const gui::ColourValue& paintKinds = common::boxTextColour(w("Combo_PaintType_Selector"));
    // The cast gives null both for a widget the sheet lacks and for one that carries no text, so
    // one table can serve sheets with different widgets. Only names starting with ListPaintingItem
    // take the box's text colour.
    for (const PanelText& t : kPanelTexts)
        if (auto* text = dynamic_cast<gui::TextUser*>(common::optional(sheet_, t.widget)))
            text->setText(host_.word(t.word), host_.fontName(1, t.size),
                          std::string(t.widget).rfind("ListPaintingItem", 0) == 0 ? paintKinds : gui::ColourValue::White);
    setBoxText("Combo_BodyDesignBottom_Section", host_.word(735));
    setBoxText("Combo_Accessories_Section", host_.word(736));
    w<gui::CheckBox>("CheckBox_AutoMirror").setChecked(true);
    w<gui::CheckBox>("CheckBox_LightControl_Follow").setChecked(true);
    w<gui::List>("List_BodyDesignBottom_Component").setUnselectable(true);
    // A new visit: nothing armed, click placement, no warnings shown yet.
    accessoryPlacing = accessoryMode = dragSelection = accessoryArmed = placeArmedNow = accessoryDragging = false;
    suppressSizeEvents = paintArmed = decalDragged = swatchesBuilt = false;
    // These flags live in the scene, where pickDecal and reprojectSelectedDecal set them, so
    // resetting the designer's own fields would not clear them.
    scene_.decalPicked = scene_.decalPickMissed = scene_.decalPending = scene_.mirrorPending = false;
    finishSoundOn = true;
    missedBodyWarnings = 0;
}

// Also leaves paint and accessory mode and forgets a picked decal, so that no mode stays active
// behind a hidden panel.
void BodyDesigner::hideStarterPanels() {
    for (const char* p : kStarters) w(p).hide();
    paintArmed = accessoryMode = false;
    scene_.decalPicked = false;
}

// text is a word id and not the message itself; the host looks it up. Both texts are in place
// before fitText is called.
void BodyDesigner::showError(int text) {
    gui::Window& window = w<gui::Window>("Win_Design_Error");
    window.setTitleBarText(host_.word(1221), host_.fontName(1, 14), gui::ColourValue::White);
    setLabel("Label_Win_Design_Error", host_.word(text));
    host_.fitText(&window);
    common::showWindow(window, true);
}

void BodyDesigner::clickButton(const std::string& name) {
    gui::EventArgs args;
    // The handlers made by named in bind read the widget from the arguments, so an event fired
    // from code has to carry it just as a real click does.
    args.widget = &w(name);
    args.event = gui::WIDGET_EVENT_MOUSE_CLICK;
    w(name).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
}

// ---- measuring ----

std::optional<BodySize> BodyDesigner::measureBody() {
    Ogre::Entity* car = scene_.bodyEntity();
    if (!car) return std::nullopt;
    return host_.measure(scene_.sample(car));
}

bool BodyDesigner::computeBodyAerodynamics() {
    // The callback has to return a BodySize, so a refused measurement goes out as zeros and is
    // noted here. It starts true because the test may end without calling back; a missing body
    // then shows in aero alone, and both are checked below.
    bool measured = true;
    const auto aero = scene_.aeroTest(
        [&](const Extents& e) {
            const std::optional<BodySize> size = host_.measure(e);
            measured = size.has_value();
            return size.value_or(BodySize());
        },
        host_.aeroYear(), host_.yearFactorsFrozen());
    // No body, or the studio without a chassis: the last test's figures stay.
    if (!aero || !measured) return false;
    frontalArea = aero->frontalArea;
    dragCoefficient = aero->dragCoefficient;
    // The host is told last, when the designer's own fields already hold the new figures.
    host_.aeroTested(aero->size, frontalArea, dragCoefficient);
    return true;
}

// ---- turning, flipping, mirroring ----

void BodyDesigner::rotateSelectionOrLight(const std::string& button) {
    // A name that is not in the table ends the call without any effect.
    const TurnButton* b = nullptr;
    for (const TurnButton& t : kTurnButtons)
        if (button == t.name) b = &t;
    if (!b) return;
    // Handled before the selection is looked at, so the light turns with nothing selected. A light
    // button stops here even when the LightPivot node is missing.
    if (b->lightDegrees != 0) {
        if (Ogre::SceneNode* light = scene_.node("LightPivot"))
            light->rotate(Ogre::Vector3::UNIT_Y, Ogre::Degree(b->lightDegrees), Ogre::Node::TS_LOCAL);
        return;
    }
    if (!scene_.selectedNode) return;
    if (!BodyScene::isDecal(scene_.selectedEntity)) {
        scene_.turnSelected(b->axis, b->accessoryDegrees);
        return;
    }
    // An attached decal is fitted to the body's surface, so it is not rotated like an accessory
    // but replaced by a new projection.
    scene_.decalPending = false;
    // The scene's current decal size is only the fallback; the record of the selected decal wins,
    // since the current settings may belong to another decal.
    float width = static_cast<float>(scene_.decalWidth), height = static_cast<float>(scene_.decalHeight);
    Ogre::Vector3 axis = b->decalAxis;
    if (const DecalProjection* r = scene_.projectionOf(scene_.selectedNode->getName())) {
        width = r->width, height = r->height, scene_.decalAngle = r->angle;
        // The studio's Up keeps turning about the stored axis.
        if (host_.studio() && button == "Button_AccessoryControls_Up") axis = r->axis;
    }
    // A decal stored at 45 goes to 42 on Left and to 39 on the next press, because each new
    // projection stores its own angle. If the projection finds no body, the old record stays and
    // the next press starts from 45 again.
    scene_.decalAngle += b->decalDegrees;
    // Taken from the entity itself, so the decal keeps its own picture, and read now because
    // reprojecting destroys that entity.
    scene_.decalMaterial = scene_.selectedEntity->getSubEntity(0)->getMaterialName();
    // Assigned and not merely raised: reprojectSelectedDecal only ever sets this flag to true, so
    // a value left from an earlier decal would give an unpaired one a twin.
    scene_.mirrorPending = !scene_.partnerOf(scene_.selectedNode->getName()).empty();
    const bool negate = button == "Button_AccessoryControls_Left" || button == "Button_AccessoryControls_Right";
    // Projected anew at the last hit point; a turn that finds no body keeps the decal. The
    // axis lives in the new decal's record only.
    scene_.reprojectSelectedDecal(width, height, scene_.decalMaterial, scene_.decalAngle, axis, scene_.lastHitPoint,
                                  true, negate);
    // Runs whether or not the projection succeeded, so a failed turn also ends placing and
    // picking.
    accessoryPlacing = false;
    scene_.decalPickMissed = scene_.decalPicked = false;
}

// An accessory is swapped for its mirror image by the scene, while a decal is projected again with
// a mirrored material and the opposite angle. With nothing selected only the studio plays the
// error sound.
void BodyDesigner::flipSelection() {
    if (!scene_.selectedNode) {
        if (host_.studio()) host_.playSound("Error");
        return;
    }
    Ogre::Entity* e = static_cast<Ogre::Entity*>(scene_.selectedNode->getAttachedObject(0));
    // The mesh name decides which way to go: without Decal_ in it the piece is treated as an
    // accessory.
    if (e->getMesh()->getName().find("Decal_") == std::string::npos) {
        // A missing mirror image leaves the accessory as it was.
        if (!scene_.flipSelectedAccessory()) host_.playSound("Error");
        return;
    }
    scene_.decalMaterial = BodyScene::mirrorName(scene_.decalMaterial);
    float width = static_cast<float>(scene_.decalWidth), height = static_cast<float>(scene_.decalHeight);
    // Axis and angle for a decal without a record; a record replaces both below.
    scene_.decalAxis = Ogre::Vector3::UNIT_Z;
    scene_.decalAngle = 0;
    if (const DecalProjection* r = scene_.projectionOf(scene_.selectedNode->getName()))
        width = r->width, height = r->height, scene_.decalAxis = r->axis, scene_.decalAngle = r->angle;
    // Noted before the reprojection, which unpairs the old decal, so that the new one gets a twin
    // only if the old one had one.
    scene_.mirrorPending = !scene_.partnerOf(scene_.selectedNode->getName()).empty();
    scene_.decalPending = false;
    // A mirrored picture leans the other way: 30 degrees becomes -30, and a second flip brings
    // back 30. An angle of 0 stays as it is.
    scene_.decalAngle = -scene_.decalAngle;
    scene_.reprojectSelectedDecal(width, height, scene_.decalMaterial, scene_.decalAngle, scene_.decalAxis,
                                  scene_.lastHitPoint, true);
}

void BodyDesigner::mirrorAccessory(const std::string& widget) {
    // The selection is tested first because the studio branch reads its mesh. The studio asks the
    // host about that mesh, while the stand-alone designer goes by the flag of the accessory
    // placed last.
    const bool copyPaints = scene_.selectedEntity && (host_.studio()
                                                          ? host_.meshAutoPaint(scene_.selectedEntity->getMesh()->getName())
                                                          : lastPlacedAutoPaint);
    // True only for the names of the two sideways turn buttons; the Mirror button that bind
    // connects to this method gives false.
    const bool negate = widget == "Button_AccessoryControls_Left" || widget == "Button_AccessoryControls_Right";
    const BodyScene::MirrorResult r = scene_.mirrorSelected(copyPaints, negate, !host_.studio());
    // A refusal is heard only in the studio and only with a piece selected; otherwise the call
    // ends silently.
    if (r == BodyScene::MirrorResult::Refused && host_.studio() && scene_.selectedNode) host_.playSound("Error");
}

}  // namespace body
