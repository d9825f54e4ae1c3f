/*
 * Runs the main menu as one state of the program, joining the engine's scene, camera and input to
 * a MenuScreen that holds the menu logic. Entering builds a fresh scene and has the screen make
 * its sheet, which the GUI manager then shows. After that, frames and keys go to the screen, while
 * mouse events go to the GUI manager. Leaving takes these down but keeps the screen object for the
 * next visit.
 */
#include "screens/menu/MenuState.h"

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include "base/Log.h"
#include "app/OF.h"
#include "app/ScreenGUI.h"
#include "data/core/GameData.h"
#include "gui/ogre/OgreGUIManager.h"
#include "screens/common/FrameworkScreenServices.h"
#include "screens/menu/MenuScreen.h"
#include "screens/common/ScreenPointerInput.h"

MenuState::MenuState() : ScreenState("MenuState") {}
MenuState::~MenuState() = default;

AppState* makeMenuState() { return new MenuState(); }

void MenuState::enter() {
    OF& of = *OF::getSingletonPtr();
    // Made on the first enter only; later visits reuse the pair, so values the screen does not
    // reset carry over.
    if (!screen_) {
        services_ = std::make_unique<FrameworkScreenServices>(of, *theGameData, *parent_);
        screen_ = std::make_unique<menu::MenuScreen>(*services_, *theGameData);
    }
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "MenuSceneMgr");
    sceneMgr_->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f, 1));
    camera_ = sceneMgr_->createCamera("MenuCam");
    Ogre::SceneNode* eye = sceneMgr_->getRootSceneNode()->createChildSceneNode("MenuCam", Ogre::Vector3(0, 25, -50));
    // The target is the world origin, so the node at (0, 25, -50) looks down and forward at it.
    eye->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
    eye->attachObject(camera_);
    camera_->setNearClipDistance(1);
    camera_->setAspectRatio(viewportAspect());
    of.viewport->setCamera(camera_);
    // The menu builds its sheet first; the GUI manager then draws it and feeds it input.
    screen_->enter();
    showGui("MenuGUIManager", *screen_->sheet(), services_.get());
}

void MenuState::exit() {
    // The check covers an exit with no enter before it, when there is no screen yet.
    if (screen_) screen_->exit(shuttingDown());
    dropGui(services_.get());
    if (!shuttingDown()) dropScene();
}

void MenuState::resume() {
    screen_->resume();
    restoreCamera();
}

void MenuState::update(double) {
    screen_->update();
    // Comes last, so the screen's own update has returned before a state request is carried out.
    services_->runStateRequest();
}

bool MenuState::keyPressed(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    // With no keyboard object, Alt counts as not held.
    bool alt = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Alt);
    screen_->keyPressed(e.key, static_cast<char32_t>(e.text), alt);
    // Escape belongs to the menu's windows alone.
    if (e.key != OIS::KC_ESCAPE) of.keyPressed(e);
    return true;
}

bool MenuState::keyReleased(const OIS::KeyEvent& e) {
    screen_->keyReleased(e.key);
    return OF::getSingletonPtr()->keyReleased(e);
}

bool MenuState::mouseMoved(const OIS::MouseEvent& e) {
    if (gui_) moveGuiPointerOrWheel(e);
    return true;
}

bool MenuState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    // Without a GUI the press is dropped here and does not reach OF either.
    if (!gui_) return true;
    OF::getSingletonPtr()->mousePressed(e, id);
    gui_->manager().injectMouseButtonDown(static_cast<int>(id));
    answerGuiPress(gui_->manager(), *services_);
    return true;
}

bool MenuState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return gui_ ? releaseGui(e, id) : true;
}
