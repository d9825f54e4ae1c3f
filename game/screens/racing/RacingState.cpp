#include "screens/racing/RacingState.h"

#include <ctime>

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include "app/OF.h"
#include "app/ScreenGUI.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/Sheet.h"
#include "gui/Widget.h"
#include "gui/ogre/OgreGUIManager.h"
#include "render/RoomScene.h"
#include "screens/common/FrameworkScreenServices.h"
#include "screens/racing/RacingScreen.h"

RacingState::RacingState() : ScreenState("RacingState") {}
// The GUI manager goes before the sheet it shows.
RacingState::~RacingState() { dropGui(services_.get()); }

AppState* makeRacingState() { return new RacingState(); }

namespace {
// The framework timer's reading: milliseconds of processor time.
std::int64_t processorMs() { return static_cast<std::int64_t>(std::clock()) * 1000 / CLOCKS_PER_SEC; }
}  // namespace

void RacingState::enter() {
    logMessage("Entering RacingState...");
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
        // Now and then the crowd hears a car go by.
        screen_->setRaceAmbience([this, &of] {
            RandomGenerator& random = of.gameRandom();
            if (random.nextIntUpTo(500) == 0 && raceSounds_.take(processorMs()))
                services_->playSound("Race" + std::to_string(1 + random.nextIntUpTo(3)));
        });
        track_ = std::make_unique<RoomScene>();
    }
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "RacingSceneMgr");
    const float aspect = viewportAspect();
    // The far clip stays at the engine's own distance.
    const RoomCamera view{"MenuCam", Ogre::Vector3(-0.170824f, 0, 180), Ogre::Vector3::ZERO, 0.785398f, 1, 100000};
    camera_ = track_->build(sceneMgr_, of.settings.ld ? "ld_Racing.scene" : "Racing.scene", aspect, view, 0.7f);
    of.viewport->setCamera(camera_);
    raceSounds_.enter(processorMs());
    screen_->enter();
    showGui("RacingGUIManager", *screen_->sheet(), services_.get());
}

void RacingState::exit() {
    const bool ending = shuttingDown();
    if (screen_) screen_->exit(ending);
    // While the program ends the GUI manager, the track and the scene go with the screen.
    if (ending) return;
    dropGui(services_.get());
    if (track_) track_->clear();
    dropScene();
}

void RacingState::resume() {
    // The screen logs the resume and is left in the next frame.
    if (screen_) screen_->resume();
    restoreCamera();
}

void RacingState::update(double) {
    screen_->update();
    // A switch the screen asked for runs last: this screen exits inside it.
    services_->runStateRequest();
}

bool RacingState::keyPressed(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    const bool ctrl = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Ctrl);
    const bool alt = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Alt);
    if (screen_->keyPressed(e.key, ctrl, alt)) passKeyPressOn(e);
    return true;
}

bool RacingState::keyReleased(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    if (gui_) gui_->manager().injectKeyUp(e.key);
    of.keyReleased(e);
    screen_->keyReleased(e.key, keyReleaseFromPress_, typingInGui());
    return true;
}

bool RacingState::mouseMoved(const OIS::MouseEvent& e) {
    if (!gui_ || moveGuiPointerOrWheel(e)) return true;
    screen_->pointerAt(gui_->manager().getMouseCursor()->getPosition());
    return true;
}

bool RacingState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    OF& of = *OF::getSingletonPtr();
    if (!gui_ || !of.guiManager) return true;
    of.mousePressed(e, id);
    // A GUI fault goes on to the screen's edge, which logs and shows it.
    pressGui(id, *services_);
    return true;
}

bool RacingState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return gui_ ? releaseGui(e, id) : true;
}
