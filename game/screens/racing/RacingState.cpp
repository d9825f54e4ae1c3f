#include "screens/racing/RacingState.h"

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
#include "screens/common/FrameworkScreenServices.h"
#include "screens/common/ScreenPointerInput.h"
#include "screens/racing/RacingScreen.h"

namespace {

// Keys that repeat while held get no key-up from their press.
bool isHeldKey(OIS::KeyCode key) {
    return key == OIS::KC_BACK || key == OIS::KC_TAB || key == OIS::KC_UP || key == OIS::KC_LEFT ||
           key == OIS::KC_RIGHT || key == OIS::KC_DOWN || key == OIS::KC_DELETE;
}

}  // namespace

RacingState::RacingState() = default;
RacingState::~RacingState() = default;

AppState* makeRacingState() { return new RacingState(); }

void RacingState::enter() {
    OF& of = *OF::getSingletonPtr();
    if (!screen_) {
        services_ = std::make_unique<FrameworkScreenServices>(of, *theGameData, *parent_);
        screen_ = std::make_unique<racing::RacingScreen>(*services_, *theGameData);
        screen_->setTutorialPages(
            [&of](int step, gui::Sheet& sheet) {
                if (of.tutorial) of.tutorial->showRacingStep(step, sheet);
            },
            [&of](int step, gui::Sheet& sheet) {
                if (of.tutorial) of.tutorial->highlightRacingStep(step, sheet);
            });
        track_ = std::make_unique<RoomScene>();
    }
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "RacingSceneMgr");
    const float aspect =
        static_cast<float>(of.viewport->getActualWidth()) / static_cast<float>(of.viewport->getActualHeight());
    const RoomCamera view{"MenuCam", Ogre::Vector3(-0.170824f, 0, 180), Ogre::Vector3::ZERO, 0.785398f, 1, 15000};
    camera_ = track_->build(sceneMgr_, of.settings.ld ? "ld_Racing.scene" : "Racing.scene", aspect, view, 0.7f);
    of.viewport->setCamera(camera_);
    // The first race sound may come 15 seconds after entry.
    lastRaceSound_ = std::chrono::steady_clock::now() - std::chrono::seconds(15);
    os::pumpWindowMessage();
    screen_->enter();
    gui_ = std::make_unique<ScreenGUI>("RacingGUIManager", of.viewport, sceneMgr_, *screen_->sheet());
    services_->setBrowserSheet(&gui_->browserSheet());
}

void RacingState::exit() {
    OF* of = OF::getSingletonPtr();
    const bool shuttingDown = parent_ && parent_->isShuttingDown();
    if (screen_) screen_->exit();
    if (services_) services_->setBrowserSheet(nullptr);
    gui_.reset();
    if (track_) track_->clear();
    if (shuttingDown) return;
    if (of && of->viewport) of->viewport->setCamera(nullptr);
    if (of && of->root && sceneMgr_) of->root->destroySceneManager(sceneMgr_);
    sceneMgr_ = nullptr;
    camera_ = nullptr;
}

bool RacingState::pause() {
    logMessage("Pausing RacingState...");
    return true;
}

void RacingState::resume() {
    // The screen logs the resume and is left in the next frame.
    if (screen_) screen_->resume();
    if (camera_) OF::getSingletonPtr()->viewport->setCamera(camera_);
}

void RacingState::update(double) {
    screen_->update();
    // Now and then the crowd hears a car go by.
    RandomGenerator& random = OF::getSingletonPtr()->gameRandom();
    const auto now = std::chrono::steady_clock::now();
    if (random.nextIntUpTo(500) == 0 && now - lastRaceSound_ > std::chrono::seconds(30)) {
        lastRaceSound_ = now;
        services_->playSound("Race" + std::to_string(1 + random.nextIntUpTo(3)));
    }
    // A switch the screen asked for runs last: this screen exits inside it.
    services_->runStateRequest();
}

bool RacingState::keyPressed(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    const bool ctrl = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Ctrl);
    const bool alt = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Alt);
    if (!screen_->keyPressed(e.key, ctrl, alt)) return true;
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

bool RacingState::keyReleased(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    if (gui_) gui_->manager().injectKeyUp(e.key);
    of.keyReleased(e);
    const bool typing = gui_ && takesTypedKeys(gui_->manager().getLastClickedWidget());
    screen_->keyReleased(e.key, keyReleaseFromPress_, typing);
    return true;
}

bool RacingState::mouseMoved(const OIS::MouseEvent& e) {
    if (!gui_) return true;
    gui::GUIManager& manager = gui_->manager();
    if (e.state.Z.rel != 0) {
        manager.injectMouseWheelChange(static_cast<float>(e.state.Z.rel));
        return true;
    }
    moveGuiPointer(manager, e, *OF::getSingletonPtr());
    screen_->pointerAt(manager.getMouseCursor()->getPosition());
    return true;
}

bool RacingState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    OF& of = *OF::getSingletonPtr();
    if (!gui_ || !of.guiManager) return true;
    of.mousePressed(e, id);
    try {
        gui_->manager().injectMouseButtonDown(static_cast<int>(id));
        answerGuiPress(gui_->manager(), *services_);
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
    }
    return true;
}

bool RacingState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    gui_->manager().injectMouseButtonUp(static_cast<int>(id));
    return OF::getSingletonPtr()->mouseReleased(e, id);
}
