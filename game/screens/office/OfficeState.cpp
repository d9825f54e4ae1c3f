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

namespace {

bool isHeldKey(OIS::KeyCode key) {
    return key == OIS::KC_BACK || key == OIS::KC_TAB || key == OIS::KC_UP || key == OIS::KC_LEFT ||
           key == OIS::KC_RIGHT || key == OIS::KC_DOWN || key == OIS::KC_DELETE;
}

}  // namespace

OfficeState::OfficeState() = default;
OfficeState::~OfficeState() = default;

AppState* makeOfficeState() { return new OfficeState(); }

void OfficeState::enter() {
    OF& of = *OF::getSingletonPtr();
    if (!screen_) {
        services_ = std::make_unique<FrameworkOfficeServices>(of, *theGameData, *parent_);
        officeData_ = std::make_unique<office::GameOfficeData>(*theGameData);
        screen_ = std::make_unique<office::OfficeScreen>(*services_, *theGameData, *officeData_);
        room_ = std::make_unique<RoomScene>();
    }
    hovered_.clear();
    marked_.clear();
    os::pumpWindowMessage();
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "OfficeSceneMgr");
    GameData& data = *theGameData;
    const std::string scene = office::officeSceneFor(data.isOpen() ? data.getOfficeScene() : std::string(),
                                                     data.isOpen() ? data.getCurrentYear(true) : 1900,
                                                     data.isOpen() ? data.getCurrentTurn(true) : 1, of.settings.lockSeasons);
    logMessage("Office scene: " + scene);
    const float aspect = static_cast<float>(of.viewport->getActualWidth()) / static_cast<float>(of.viewport->getActualHeight());
    // The eye of someone at the desk, looking across the room at the door.
    const RoomCamera view{"OfficeCamera", Ogre::Vector3(0, 1.62f, 1.75f), Ogre::Vector3(0, 1.15f, -3), 0.95f, 0.05f, 60};
    camera_ = room_->build(sceneMgr_, scene, aspect, view, 0.4f);
    // Hovered objects light as the office lights them: with the glow compositor through the
    // materials' second technique, without it through the first texture unit's alpha.
    room_->setGlowStyle(of.settings.compositor, 0.115f);
    of.viewport->setCamera(camera_);
    os::pumpWindowMessage();
    screen_->enter();
    gui_ = std::make_unique<ScreenGUI>("OfficeGUIManager", of.viewport, sceneMgr_, *screen_->sheet());
    services_->setBrowserSheet(&gui_->browserSheet());
}

void OfficeState::exit() {
    OF* of = OF::getSingletonPtr();
    if (screen_) screen_->exit();
    if (services_) services_->setBrowserSheet(nullptr);
    gui_.reset();
    if (room_) room_->clear();
    hovered_.clear();
    marked_.clear();
    if (parent_ && parent_->isShuttingDown()) return;
    if (of && of->viewport) of->viewport->setCamera(nullptr);
    if (of && of->root && sceneMgr_) of->root->destroySceneManager(sceneMgr_);
    sceneMgr_ = nullptr;
    camera_ = nullptr;
}

bool OfficeState::pause() {
    logMessage("Pausing OfficeState...");
    return true;
}

void OfficeState::resume() {
    logMessage("Resuming OfficeState...");
    if (camera_) OF::getSingletonPtr()->viewport->setCamera(camera_);
}

void OfficeState::update(double) {
    screen_->update();
    markTutorialObject(screen_->tutorialMarkLit());
    // A switch the screen asked for runs last: this screen exits inside it.
    services_->runStateRequest();
}

bool OfficeState::needsFrame() { return room_ && room_->takeChanged(); }

bool OfficeState::keyPressed(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    if (gui_) {
        try {
            if (e.text) gui_->manager().injectChar(static_cast<char32_t>(e.text));
            gui_->manager().injectKeyDown(e.key);
        } catch (const gui::Exception& ex) {
            logMessage(ex.getFullDescription());
        }
    }
    const bool ctrl = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Ctrl);
    const bool alt = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Alt);
    // Keys typed into a text box belong to it.
    gui::Widget* listener = screen_->sheet() ? screen_->sheet()->getKeyboardListener() : nullptr;
    const bool typing = listener && listener->getConsumeKeyboardEvents() && listener->isVisibleInTree();
    if (!typing || e.key == OIS::KC_ESCAPE || e.key == OIS::KC_RETURN)
        screen_->keyPressed(e.key, static_cast<char32_t>(e.text), ctrl, alt);
    if (!isHeldKey(e.key)) {
        keyReleaseGuard_ = true;
        keyReleased(e);
        keyReleaseGuard_ = false;
    }
    if (e.key != OIS::KC_ESCAPE) of.keyPressed(e);
    return true;
}

bool OfficeState::keyReleased(const OIS::KeyEvent& e) {
    if (gui_) gui_->manager().injectKeyUp(e.key);
    if (keyReleaseGuard_) return true;
    OF& of = *OF::getSingletonPtr();
    if (e.key == OIS::KC_TAB && screen_->sheet()) of.focusNextTextBox(screen_->sheet());
    return of.keyReleased(e);
}

std::string OfficeState::objectUnderPointer() {
    OF& of = *OF::getSingletonPtr();
    if (!gui_ || !camera_ || !of.viewport) return std::string();
    const gui::Point p = gui_->manager().getMouseCursor()->getPosition();
    Ogre::Ray ray = camera_->getCameraToViewportRay(p.x / static_cast<float>(of.viewport->getActualWidth()),
                                                    p.y / static_cast<float>(of.viewport->getActualHeight()));
    return room_->pick(ray);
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

bool OfficeState::mouseMoved(const OIS::MouseEvent& e) {
    if (!gui_) return true;
    gui::GUIManager& manager = gui_->manager();
    if (e.state.Z.rel != 0) {
        manager.injectMouseWheelChange(static_cast<float>(e.state.Z.rel));
        return true;
    }
    moveGuiPointer(manager, e, *OF::getSingletonPtr());
    const gui::Point p = manager.getMouseCursor()->getPosition();
    screen_->pointerAt(p.x, p.y);
    if (!screen_->hoverFollowsPointer(manager.getWidgetUnderMouseCursor())) return true;
    refreshGlow(objectUnderPointer());
    return true;
}

bool OfficeState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    OF::getSingletonPtr()->mousePressed(e, id);
    gui::GUIManager& manager = gui_->manager();
    const bool onWidget = manager.getWidgetUnderMouseCursor() != nullptr;
    manager.injectMouseButtonDown(static_cast<int>(id));
    answerGuiPress(manager, *services_, ClickSounds::ButtonsAndBoxes);
    if (!onWidget && (id == OIS::MB_Left || id == OIS::MB_Right)) {
        const std::string object = objectUnderPointer();
        // A click that acts puts out the clicked object's light and the hovered one's.
        if (!object.empty() && screen_->clickOfficeObject(object)) {
            // The tutorial's mark stays until the tutorial moves it.
            if (object != marked_) room_->setGlow(object, false);
            if (!hovered_.empty() && hovered_ != marked_) room_->setGlow(hovered_, false);
            hovered_.clear();
        }
    }
    return true;
}

bool OfficeState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    gui_->manager().injectMouseButtonUp(static_cast<int>(id));
    screen_->followBrowserHistories();
    OF::getSingletonPtr()->mouseReleased(e, id);
    return true;
}
