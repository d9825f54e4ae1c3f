// Mouse gestures over the design room: a press picks a placed piece, moves drag it or
// the piece taken from the selector, and the release places, projects, re-projects or
// paints, as the flags of the gesture say.
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include "base/Log.h"
#include "gui/ComboBox.h"
#include "gui/GUIManager.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/Widget.h"
#include "screens/bodydesign/BodyDesigner.h"
#include "screens/common/SheetAccess.h"

namespace body {

void cursorOverRoom(const gui::GUIManager& manager, float& x, float& y, gui::Widget*& under) {
    const gui::Point p = manager.getMouseCursor()->getPosition();
    const gui::Size size = manager.getViewportSize();
    x = size.width > 0 ? p.x / size.width : 0;
    y = size.height > 0 ? p.y / size.height : 0;
    under = manager.getWidgetUnderMouseCursor();
}

void BodyDesigner::startProjection(float& width, float& height) {
    width = static_cast<float>(scene_.decalWidth);
    height = static_cast<float>(scene_.decalHeight);
    scene_.decalAxis = Ogre::Vector3::UNIT_Z;
    scene_.decalAngle = 0;
    // A decal still selected lends its size, direction and turn.
    if (scene_.selectedNode)
        if (const DecalProjection* r = scene_.projectionOf(scene_.selectedNode->getName()))
            width = r->width, height = r->height, scene_.decalAxis = r->axis, scene_.decalAngle = r->angle;
}

void BodyDesigner::reprojectPicked(bool takePartner) {
    float width = 0, height = 0;
    startProjection(width, height);
    if (takePartner && scene_.selectedNode && !scene_.partnerOf(scene_.selectedNode->getName()).empty())
        scene_.mirrorPending = true;
    if (scene_.lastHitPoint == Ogre::Vector3::ZERO) return;  // off the body: the decal stays where it was
    scene_.reprojectSelectedDecal(width, height, scene_.decalMaterial, scene_.decalAngle, scene_.decalAxis,
                                  scene_.lastHitPoint, true);
}

void BodyDesigner::mousePressed(int button, float x, float y, gui::Widget* widgetUnder) {
    if (button != gui::MB_Left) return;
    leftButtonDown = true;
    if (!accessoryMode || widgetUnder) return;
    // With the studio's list selector the item chosen in the list is dragged; nothing is picked.
    if (host_.studio() && listSelectorOn) {
        scene_.decalPicked = true;
        return;
    }
    const bool hit = scene_.pickDecal(cursorRay(x, y));
    if (hit && !scene_.decalPickMissed) {
        scene_.selectedNode = scene_.lastPlacedNode;
        scene_.selectedEntity = static_cast<Ogre::Entity*>(scene_.selectedNode->getAttachedObject(0));
        if (!BodyScene::isDecal(scene_.selectedEntity)) {
            openAccessoryEditor(scene_.lastPlacedNode);
            return;
        }
        scene_.decalMaterial = scene_.selectedEntity->getSubEntity(0)->getMaterialName();
        // The picked decal becomes the source of its pair: its partner goes now and is
        // made anew from it.
        const std::string name = scene_.selectedNode->getName();
        const std::string partner = scene_.partnerOf(name);
        // The flag follows the decal picked now: one left set by a pair picked before would
        // give a lone decal a twin when it is dragged.
        scene_.mirrorPending = !partner.empty();
        if (!partner.empty()) {
            scene_.unpair(name);
            scene_.destroyNodeTree(partner);
        }
        openAccessoryEditor(scene_.lastPlacedNode);
        const DecalProjection* r = scene_.projectionOf(name);
        if (!r) {
            if (host_.studio()) logMessage("Not Found");
            return;
        }
        suppressSizeEvents = true;
        w<gui::HScrollBar>("Hscrolls_DesignAccessory_Generated_Width").setPercentage((r->width - 20) / 70);
        w<gui::HScrollBar>("Hscrolls_DesignAccessory_Generated_Height").setPercentage((r->height - 20) / 70);
        suppressSizeEvents = false;
        if (!partner.empty()) {
            scene_.lastHitPoint = r->position;
            mirrorAccessory("");
        }
        return;
    }
    if (!hit && !scene_.lastPlacedNode && w("Panel_Accessories_Starter").getVisible()) {
        finishSoundOn = false;  // a click on the bare body ends the edit without a sound
        clickButton("Button_Accessories_Finish");
    }
}

bool BodyDesigner::mouseMoved(float x, float y, gui::Widget* widgetUnder) {
    if (leftButtonDown && accessoryPlacing && dragSelection) {
        scene_.raycastCarIgnoringSelection(cursorRay(x, y));
        moveSelectedAccessory(scene_.lastHitPoint);
    }
    if (!leftButtonDown || !scene_.decalPicked) return true;
    if (!scene_.selectedEntity || !scene_.selectedNode || widgetUnder) return false;
    if (!BodyScene::isDecal(scene_.selectedEntity)) {
        scene_.lastHitPoint = Ogre::Vector3::ZERO;
        scene_.raycastCarIgnoringSelection(cursorRay(x, y));
        moveSelectedAccessory(scene_.lastHitPoint);
        return true;
    }
    scene_.lastHitPoint = Ogre::Vector3::ZERO;
    scene_.raycastCar(cursorRay(x, y));
    if (scene_.lastHitPoint == Ogre::Vector3::ZERO) return false;
    scene_.decalPending = false;
    decalDragged = true;
    reprojectPicked(false);
    accessoryPlacing = scene_.decalPickMissed = false;
    accessoryMode = true;
    return true;
}

bool BodyDesigner::mouseReleased(int button, float x, float y, gui::Widget* widgetUnder) {
    const bool left = button == gui::MB_Left;
    // A decal dragged from the list got a new node: its row names the new one.
    if (host_.studio() && listSelectorOn && scene_.selectedNode)
        if (gui::ListItem* row = w<gui::ComboBox>("Combo_ListAccessorySelectorHidden").getSelectedItem())
            row->setText(scene_.selectedNode->getName());
    if (left) {
        leftButtonDown = false;
        scene_.decalPickMissed = false;
    }
    if (decalDragged) {
        scene_.decalPending = decalDragged = accessoryPlacing = false;
        accessoryMode = true;
        scene_.decalPickMissed = scene_.decalPicked = scene_.mirrorPending = false;
        return true;
    }
    if (accessoryPlacing && left) {
        if (dragSelection) {
            scene_.lastHitPoint = Ogre::Vector3::ZERO;
            scene_.raycastCarIgnoringSelection(cursorRay(x, y));
            if (placeNewAccessory(scene_.lastHitPoint) || !scene_.selectedNode) {
                if (autoMirror()) mirrorAccessory("");
            } else if (scene_.selectedNode->getPosition() == Ogre::Vector3::ZERO) {
                missedBodyWarning(2865, 3);
                takeBackAccessory();
            }
        } else if (accessoryArmed && !widgetUnder) {
            placeArmedNow = true;
            dropAccessoryOnBody("", x, y);
        }
    }
    if (scene_.decalPending && left) {
        if (widgetUnder) return true;
        scene_.decalPending = false;
        float width = 0, height = 0;
        startProjection(width, height);
        scene_.lastHitPoint = Ogre::Vector3::ZERO;
        scene_.raycastCar(cursorRay(x, y));
        if (scene_.lastHitPoint != Ogre::Vector3::ZERO) {
            if (Ogre::Entity* car = scene_.bodyEntity()) car->_updateAnimation();
            if (scene_.projectDecal(width, height, scene_.decalMaterial, scene_.decalAngle, scene_.decalAxis,
                                    scene_.lastHitPoint)) {
                accessoryPlacing = false;
                accessoryMode = true;
                scene_.decalPickMissed = scene_.decalPicked = false;
                if (host_.studio() && listSelectorOn) addListSelectorRow(scene_.selectedNode);
                openAccessoryEditor(scene_.selectedNode);
            }
        }
        return true;
    }
    if (scene_.decalPicked && left) {
        // The studio's list selector may have nothing chosen to drop.
        if (widgetUnder || (host_.studio() && !scene_.selectedEntity)) return true;
        if (!BodyScene::isDecal(scene_.selectedEntity)) {
            scene_.lastHitPoint = Ogre::Vector3::ZERO;
            scene_.raycastCarIgnoringSelection(cursorRay(x, y));
            placeNewAccessory(scene_.lastHitPoint);
            scene_.decalPicked = false;
        } else {
            scene_.decalPending = false;
            scene_.lastHitPoint = Ogre::Vector3::ZERO;
            scene_.raycastCar(cursorRay(x, y));
            reprojectPicked(true);
            accessoryPlacing = false;
            accessoryMode = true;
            scene_.decalPickMissed = scene_.decalPicked = false;
            return true;
        }
    }
    if (paintArmed && left) {
        if (widgetUnder) {
            paintArmed = false;
        } else {
            scene_.pickEntity(cursorRay(x, y));
            applyPaintToSelection();
        }
    }
    return false;
}

}  // namespace body
