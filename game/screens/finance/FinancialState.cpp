#include "screens/finance/FinancialState.h"

#include <OgreCamera.h>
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
#include "render/RoomScene.h"
#include "screens/finance/FinanceRules.h"
#include "screens/finance/FinanceScreen.h"
#include "screens/common/FrameworkScreenServices.h"
#include "screens/common/ScreenPointerInput.h"

namespace {

// Keys that repeat while held get no key-up from their press.
bool isHeldKey(OIS::KeyCode key) {
    return key == OIS::KC_BACK || key == OIS::KC_TAB || key == OIS::KC_UP || key == OIS::KC_LEFT ||
           key == OIS::KC_RIGHT || key == OIS::KC_DOWN || key == OIS::KC_DELETE;
}

}  // namespace

FinancialState::FinancialState() = default;
FinancialState::~FinancialState() = default;

AppState* makeFinancialState() { return new FinancialState(); }

void FinancialState::enter() {
    OF& of = *OF::getSingletonPtr();
    if (!screen_) {
        services_ = std::make_unique<FrameworkScreenServices>(of, *theGameData, *parent_);
        screen_ = std::make_unique<finance::FinanceScreen>(*services_, *theGameData);
        screen_->setTutorialPages(
            [&of](int step, gui::Sheet& sheet) {
                if (of.tutorial) of.tutorial->showFinancialStep(step, sheet);
            },
            [&of](int step, gui::Sheet& sheet) {
                if (of.tutorial) of.tutorial->highlightFinancialStep(step, sheet);
            });
        room_ = std::make_unique<RoomScene>();
    }
    highlighted_.clear();
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "FinancialSceneMgr");
    GameData& data = *theGameData;
    const std::string scene =
        finance::safeRoomSceneFor(data.isOpen() ? data.getCurrentYear(true) : 1900, of.settings.ld);
    logMessage("Safe room scene: " + scene);
    const float aspect =
        static_cast<float>(of.viewport->getActualWidth()) / static_cast<float>(of.viewport->getActualHeight());
    // The camera stands before the safe room's open side and looks at its middle.
    const RoomCamera view{"FinancialCam", Ogre::Vector3(-0.170824f, 0, 180), Ogre::Vector3::ZERO, 0.785398f, 1, 15000};
    camera_ = room_->build(sceneMgr_, scene, aspect, view, 0.7f);
    of.viewport->setCamera(camera_);
    os::pumpWindowMessage();
    screen_->enter();
    gui_ = std::make_unique<ScreenGUI>("FinancialGUIManager", of.viewport, sceneMgr_, *screen_->sheet());
    services_->setBrowserSheet(&gui_->browserSheet());
}

void FinancialState::exit() {
    OF* of = OF::getSingletonPtr();
    const bool shuttingDown = parent_ && parent_->isShuttingDown();
    if (screen_) screen_->exit();
    if (services_) services_->setBrowserSheet(nullptr);
    gui_.reset();
    if (room_) room_->clear();
    highlighted_.clear();
    if (shuttingDown) return;
    logMessage("Leaving FinancialState...");
    if (of && of->viewport) of->viewport->setCamera(nullptr);
    if (of && of->root && sceneMgr_) of->root->destroySceneManager(sceneMgr_);
    sceneMgr_ = nullptr;
    camera_ = nullptr;
}

bool FinancialState::pause() {
    logMessage("Pausing FinancialState...");
    return true;
}

void FinancialState::resume() {
    logMessage("Resuming FinancialState...");
    if (camera_) OF::getSingletonPtr()->viewport->setCamera(camera_);
}

void FinancialState::update(double) {
    screen_->update();
    // A switch the screen asked for runs last: this screen exits inside it.
    services_->runStateRequest();
}

bool FinancialState::keyPressed(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    const bool ctrl = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Ctrl);
    const bool alt = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Alt);
    const bool lHeld = of.keyboard && of.keyboard->isKeyDown(OIS::KC_L);
    if (!screen_->keyPressed(e.key, ctrl, alt, lHeld)) return true;
    if (gui_) {
        try {
            if (e.text) gui_->manager().injectChar(static_cast<char32_t>(e.text));
            gui_->manager().injectKeyDown(e.key);
        } catch (const gui::Exception& ex) {
            logMessage(ex.getFullDescription());
        }
    }
    of.keyPressed(e);
    if (!isHeldKey(e.key)) {
        keyReleaseFromPress_ = true;
        keyReleased(e);
        keyReleaseFromPress_ = false;
    }
    return true;
}

bool FinancialState::keyReleased(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    if (gui_) gui_->manager().injectKeyUp(e.key);
    of.keyReleased(e);
    const bool typing = gui_ && takesTypedKeys(gui_->manager().getLastClickedWidget());
    screen_->keyReleased(e.key, keyReleaseFromPress_, typing);
    return true;
}

std::string FinancialState::objectUnderPointer() {
    OF& of = *OF::getSingletonPtr();
    if (!gui_ || !camera_ || !of.viewport) return std::string();
    const gui::Point p = gui_->manager().getMouseCursor()->getPosition();
    Ogre::Ray ray = camera_->getCameraToViewportRay(p.x / static_cast<float>(of.viewport->getActualWidth()),
                                                    p.y / static_cast<float>(of.viewport->getActualHeight()));
    return room_->pick(ray);
}

// Lights one of the four objects and puts the last one back; anything else lights nothing.
void FinancialState::highlight(const std::string& object) {
    const std::string lit = finance::FinanceScreen::highlightable(object) ? object : std::string();
    if (lit == highlighted_) return;
    if (!highlighted_.empty()) room_->setGlow(highlighted_, false);
    if (!lit.empty()) room_->setGlow(lit, true);
    highlighted_ = lit;
}

bool FinancialState::mouseMoved(const OIS::MouseEvent& e) {
    if (!gui_) return true;
    gui::GUIManager& manager = gui_->manager();
    if (e.state.Z.rel != 0) {
        manager.injectMouseWheelChange(static_cast<float>(e.state.Z.rel));
        return true;
    }
    moveGuiPointer(manager, e, *OF::getSingletonPtr());
    screen_->pointerAt(manager.getMouseCursor()->getPosition());
    const bool overWidget = manager.getWidgetUnderMouseCursor() != nullptr;
    highlight(overWidget || !screen_->isSceneUnobstructed() ? std::string() : objectUnderPointer());
    return true;
}

bool FinancialState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    OF& of = *OF::getSingletonPtr();
    if (!gui_ || !of.guiManager) return true;
    of.mousePressed(e, id);
    gui::GUIManager& manager = gui_->manager();
    const bool onWidget = manager.getWidgetUnderMouseCursor() != nullptr;
    // A click on the room reaches it only while no window covers it.
    if (!onWidget && (id == OIS::MB_Left || id == OIS::MB_Right) && screen_->isSceneUnobstructed()) {
        const std::string object = objectUnderPointer();
        if (!object.empty()) screen_->clickObject(object);
    }
    try {
        manager.injectMouseButtonDown(static_cast<int>(id));
        answerGuiPress(manager, *services_);
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
    }
    return true;
}

bool FinancialState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    gui_->manager().injectMouseButtonUp(static_cast<int>(id));
    return OF::getSingletonPtr()->mouseReleased(e, id);
}
