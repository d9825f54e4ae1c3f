/*
 * Joins the program's frames and input to a FinanceScreen and to the 3D room behind its widgets.
 * The first enter builds the services, the screen and the room object, which are kept for later
 * visits; the scene and its camera are built on every enter. Exit empties the room and, unless the
 * program is ending, drops the GUI and the scene. Pointer events combine a ray pick into the room
 * with the screen's own decision on what to light.
 */
#include "screens/finance/FinancialState.h"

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
#include "os/Portability.h"
#include "render/RoomScene.h"
#include "screens/finance/FinanceRules.h"
#include "screens/finance/FinanceScreen.h"
#include "screens/common/FrameworkScreenServices.h"

FinancialState::FinancialState() : ScreenState("FinancialState") {}
// A GUI manager kept at shutdown goes before the screen's other parts.
FinancialState::~FinancialState() { dropGui(services_.get()); }

AppState* makeFinancialState() { return new FinancialState(); }

void FinancialState::enter() {
    OF& of = *OF::getSingletonPtr();
    // One check covers all three parts, and the services come first because the screen is built on
    // them.
    if (!screen_) {
        services_ = std::make_unique<FrameworkScreenServices>(of, *theGameData, *parent_);
        screen_ = std::make_unique<finance::FinanceScreen>(*services_, *theGameData);
        screen_->setTutorialPages(
            [&of](int step, gui::Sheet& sheet) {
                // The tutorial engine is looked up at each call, so without one the page is
                // skipped.
                if (of.tutorial) of.tutorial->showFinancialStep(step, sheet);
            },
            [&of](int step, gui::Sheet& sheet) {
                if (of.tutorial) of.tutorial->highlightFinancialStep(step, sheet);
            });
        room_ = std::make_unique<RoomScene>();
    }
    // A name left from an earlier scene would make highlight() return early and leave the same
    // object unlit in the new one.
    highlighted_.clear();
    GameData& data = *theGameData;
    // The second step builds into the scene manager the first one sets, so they must run in this
    // order.
    screen_->enter(
        [&] {
            sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME,
                                                    "FinancialSceneMgr");
        },
        [&] {
            // The year is the game data's own, kept also after a game closes.
            const std::string scene = finance::safeRoomSceneFor(data.getCurrentYear(true), of.settings.ld);
            // The camera stands before the safe room's open side and looks at its middle.
            const RoomCamera view{"FinancialCam", Ogre::Vector3(-0.170824f, 0, 180), Ogre::Vector3::ZERO, 0.785398f, 1,
                                  15000};
            camera_ = room_->build(sceneMgr_, scene, viewportAspect(), view, 0.7f);
            // The camera belongs to the scene just built, so the viewport is pointed at it on
            // every enter.
            of.viewport->setCamera(camera_);
            os::pumpWindowMessage();
        });
    showGui("FinancialGUIManager", *screen_->sheet(), services_.get());
}

void FinancialState::exit() {
    const bool ending = shuttingDown();
    if (screen_) screen_->exit();
    // The room is emptied while its scene manager still exists; dropScene comes last.
    if (room_) room_->clear();
    highlighted_.clear();
    // While the program ends the GUI manager and the scene go with the program.
    if (ending) return;
    logMessage("Leaving FinancialState...");
    dropGui(services_.get());
    dropScene();
}

void FinancialState::resume() {
    ScreenState::resume();
    if (screen_) screen_->resume();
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
    // The screen sees the key first, and only its true lets the press travel on.
    if (screen_->keyPressed(e.key, ctrl, alt, lHeld)) passKeyPressOn(e);
    return true;
}

bool FinancialState::keyReleased(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    if (gui_) gui_->manager().injectKeyUp(e.key);
    of.keyReleased(e);
    screen_->keyReleased(e.key, keyReleaseFromPress_, typingInGui());
    return true;
}

std::string FinancialState::objectUnderPointer() {
    Ogre::Ray ray;
    // No ray gives an empty name, the same as no object hit.
    return pointerRay(ray) ? room_->pick(ray) : std::string();
}

// Lights one of the four objects (or none) and puts the last one back.
void FinancialState::highlight(const std::string& lit) {
    // An unchanged name costs nothing; going from one object to none only puts the old glow out.
    if (lit == highlighted_) return;
    if (!highlighted_.empty()) room_->setGlow(highlighted_, false);
    if (!lit.empty()) room_->setGlow(lit, true);
    highlighted_ = lit;
}

bool FinancialState::mouseMoved(const OIS::MouseEvent& e) {
    // When moveGuiPointerOrWheel returns true the event ends here, and the glow stays as it was.
    if (!gui_ || moveGuiPointerOrWheel(e)) return true;
    gui::GUIManager& manager = gui_->manager();
    screen_->pointerAt(manager.getMouseCursor()->getPosition());
    highlight(finance::FinanceScreen::litAfterPointerMove(highlighted_, objectUnderPointer()));
    return true;
}

bool FinancialState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    OF& of = *OF::getSingletonPtr();
    if (!gui_ || !of.guiManager) return true;
    of.mousePressed(e, id);
    gui::GUIManager& manager = gui_->manager();
    // Asked before the press is handled, since handling it can show or hide widgets. The pick is
    // passed as a function, so the ray is cast only if the screen calls it.
    const bool onWidget = manager.getWidgetUnderMouseCursor() != nullptr;
    if (id == OIS::MB_Left || id == OIS::MB_Right) screen_->roomPressed(onWidget, [this] { return objectUnderPointer(); });
    pressGuiGuarded(id, *services_);
    return true;
}

bool FinancialState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return gui_ ? releaseGui(e, id) : true;
}
