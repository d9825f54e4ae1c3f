#include "screens/office/OfficeState.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include "app/OF.h"
#include "app/ScreenGUI.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/Exception.h"
#include "gui/Sheet.h"
#include "gui/Widget.h"
#include "gui/ogre/OgreGUIManager.h"
#include "os/Portability.h"
#include "screens/common/ScreenPointerInput.h"
#include "screens/office/FrameworkOfficeServices.h"
#include "screens/office/OfficeData.h"
#include "render/RoomScene.h"
#include "screens/office/OfficeScreen.h"

OfficeState::OfficeState() : ScreenState("OfficeState") {}
OfficeState::~OfficeState() = default;

AppState* makeOfficeState() { return new OfficeState(); }

void OfficeState::enter() {
    OF& of = *OF::getSingletonPtr();
    if (!screen_) {
        services_ = std::make_unique<FrameworkOfficeServices>(of, *theGameData, *parent_);
        officeData_ = std::make_unique<office::GameOfficeData>(*theGameData);
        screen_ = std::make_unique<office::OfficeScreen>(*services_, *theGameData, *officeData_);
        room_ = std::make_unique<RoomScene>();
        screen_->setRoomLights([this](const std::string& object, bool lit) { room_->setGlow(object, lit); });
    }
    hovered_.clear();
    marked_.clear();
    os::pumpWindowMessage();
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "OfficeSceneMgr");
    GameData& data = *theGameData;
    const std::string scene = office::officeSceneFor(data.isOpen() ? data.getOfficeScene() : std::string(),
                                                     data.isOpen() ? data.getCurrentYear(true) : 1900,
                                                     data.isOpen() ? data.getCurrentTurn(true) : 1, of.settings.lockSeasons);
    const float aspect = viewportAspect();
    // The eye of someone at the desk, looking across the room at the door.
    const RoomCamera view{"OfficeCamera", Ogre::Vector3(0, 1.62f, 1.75f), Ogre::Vector3(0, 1.15f, -3), 0.95f, 0.05f, 60};
    camera_ = room_->build(sceneMgr_, scene, aspect, view, 0.4f);
    // Hovered objects light as the office lights them: with the glow compositor through the
    // materials' second technique, without it through the first texture unit's alpha.
    room_->setGlowStyle(of.settings.compositor, 0.115f);
    of.viewport->setCamera(camera_);
    os::pumpWindowMessage();
    screen_->enter();
    showGui("OfficeGUIManager", *screen_->sheet(), services_.get());
}

void OfficeState::exit() {
    if (screen_) screen_->exit();
    dropGui(services_.get());
    if (room_) room_->clear();
    hovered_.clear();
    marked_.clear();
    if (!shuttingDown()) dropScene();
}

void OfficeState::update(double) {
    screen_->update();
    markTutorialObject(screen_->tutorialMarkLit());
    // A switch the screen asked for runs last: this screen exits inside it.
    services_->runStateRequest();
}

void OfficeState::resume() {
    ScreenState::resume();
    if (screen_) screen_->requestPop();
}

bool OfficeState::needsFrame() { return room_ && room_->takeChanged(); }

bool OfficeState::keyPressed(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    const bool ctrl = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Ctrl);
    const bool alt = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Alt);
    // Alt or Ctrl with a digit is the office's own: the GUI never sees it.
    if (screen_->digitHotKey(e.key, ctrl, alt)) return true;
    injectKeyDown(e);
    of.keyPressed(e);
    releaseUnlessHeld(e);
    screen_->keyPressed(e.key, static_cast<char32_t>(e.text), ctrl, alt);
    return true;
}

bool OfficeState::keyReleased(const OIS::KeyEvent& e) {
    if (gui_) gui_->manager().injectKeyUp(e.key);
    OF& of = *OF::getSingletonPtr();
    of.keyReleased(e);
    // The release the press makes at once reaches the GUI only; hot keys act on the real one.
    if (keyReleaseFromPress_) return true;
    if (screen_->keyReleased(e.key, typingInGui())) return true;
    if (e.key == OIS::KC_TAB && screen_->sheet()) of.focusNextTextBox(screen_->sheet());
    return true;
}

std::string OfficeState::objectUnderPointer() {
    Ogre::Ray ray;
    return pointerRay(ray) ? room_->pick(ray) : std::string();
}

void OfficeState::refreshGlow(const std::string& hovered) {
    if (hovered == hovered_) return;
    // News waiting on the desk keeps the glow; the object the tutorial marks keeps its mark.
    if (!hovered_.empty() && !screen_->hoverMayLeave(hovered_)) return;
    if (!hovered_.empty() && hovered_ != marked_) room_->setGlow(hovered_, false);
    hovered_.clear();
    if (screen_->showObjectHover(hovered)) {
        room_->setGlow(hovered, true);
        hovered_ = hovered;
    }
}

void OfficeState::markTutorialObject(const std::string& object) {
    if (object == marked_) return;
    if (!marked_.empty() && marked_ != hovered_) room_->setGlow(marked_, false);
    if (!object.empty()) room_->setGlow(object, true);
    marked_ = object;
}

// A GUI fault inside a mouse event is logged and the event refused; the office goes on.
bool OfficeState::mouseMoved(const OIS::MouseEvent& e) {
    if (!gui_) return true;
    try {
        if (moveGuiPointerOrWheel(e)) return true;
        gui::GUIManager& manager = gui_->manager();
        const gui::Point p = manager.getMouseCursor()->getPosition();
        screen_->pointerAt(p.x, p.y);
        if (!screen_->hoverFollowsPointer(manager.getWidgetUnderMouseCursor())) return true;
        refreshGlow(objectUnderPointer());
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
        return false;
    }
    return true;
}

bool OfficeState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    try {
        OF::getSingletonPtr()->mousePressed(e, id);
        gui::GUIManager& manager = gui_->manager();
        const bool onWidget = manager.getWidgetUnderMouseCursor() != nullptr;
        manager.injectMouseButtonDown(static_cast<int>(id));
        answerGuiPress(manager, *services_, ClickSounds::ButtonsAndBoxes);
        if (!onWidget && (id == OIS::MB_Left || id == OIS::MB_Right)) {
            const std::string object = objectUnderPointer();
            // A click that acts puts out the clicked object's light and the hovered one's before
            // its sound plays.
            if (!object.empty())
                screen_->clickOfficeObject(object, [&] {
                    // The tutorial's mark stays until the tutorial moves it.
                    if (object != marked_) room_->setGlow(object, false);
                    if (!hovered_.empty() && hovered_ != marked_) room_->setGlow(hovered_, false);
                    hovered_.clear();
                });
        }
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
        return false;
    }
    return true;
}

bool OfficeState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    try {
        gui_->manager().injectMouseButtonUp(static_cast<int>(id));
        screen_->followBrowserHistories();
        OF::getSingletonPtr()->mouseReleased(e, id);
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
        return false;
    }
    return true;
}
