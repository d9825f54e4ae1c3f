/*
 * Runs the game-over screen inside the Ogre program: enter() builds the scene manager, the camera
 * and a GUI around BankruptScreen's sheet, and the input handlers pass events on to that GUI and
 * the framework. The screen logic and its services are kept between visits, while the scene
 * manager, sheet and GUI are made anew on each one. The sheet must exist before the GUI is built
 * and must outlive it.
 */
#include "screens/endturn/BankruptState.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include "app/OF.h"
#include "app/ScreenGUI.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/ogre/OgreGUIManager.h"
#include "render/DotSceneLoader.h"
#include "screens/endturn/BankruptScreen.h"
#include "screens/endturn/FrameworkMonthScreenServices.h"

BankruptState::BankruptState() : ScreenState("BankruptState") {}
BankruptState::~BankruptState() = default;

AppState* makeBankruptState() { return new BankruptState(); }

void BankruptState::enter() {
    OF& of = *OF::getSingletonPtr();
    // Made on the first visit only. The services come first because the screen keeps a reference
    // to them.
    if (!screen_) {
        services_ = std::make_unique<FrameworkMonthScreenServices>(of);
        screen_ = std::make_unique<endturn::BankruptScreen>(*services_, *theGameData);
    }
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "BankruptSceneMgr");
    sceneMgr_->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f, 1));
    camera_ = sceneMgr_->createCamera("MenuCam");
    camera_->setFarClipDistance(15000);
    camera_->setNearClipDistance(1);
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where integer division would
    // give 1.
    camera_->setAspectRatio(static_cast<float>(of.viewport->getActualWidth()) /
                            static_cast<float>(of.viewport->getActualHeight()));
    // 0.785398 radians is 45 degrees, so from 180 units away the view is about 149 units high at
    // the origin.
    camera_->setFOVy(Ogre::Radian(0.785398f));
    Ogre::SceneNode* eye =
        sceneMgr_->getRootSceneNode()->createChildSceneNode("MenuCam", Ogre::Vector3(-0.170824f, 0, 180));
    eye->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
    eye->attachObject(camera_);
    of.viewport->setCamera(camera_);
    resumed_ = false;
    screen_->enter();
    // A dismissed player sees the board's letter, not the scene.
    if (!screen_->fired()) {
        // A scene that fails to load is only logged, and the sheet is still shown.
        try {
            DotSceneLoader loader;
            loader.loadSceneFile("Bankrupt.scene", "General", sceneMgr_, "");
        } catch (const Ogre::Exception& e) {
            logMessage("Bankruptcy scene not loaded: " + e.getDescription());
        }
    }
    services_->playGameOverMusic();
    gui_ = std::make_unique<ScreenGUI>("BankruptGUIManager", of.viewport, sceneMgr_, *screen_->sheet());
}

void BankruptState::exit() {
    // The GUI goes before the sheet it was built on, which screen_->exit() frees.
    gui_.reset();
    if (screen_) screen_->exit();
    if (services_) services_->stopMusic();
    if (shuttingDown()) return;
    logMessage("Leaving BankruptState...");
    dropScene();
}

void BankruptState::resume() {
    ScreenState::resume();
    // Only noted here; the next update() pops this state.
    resumed_ = true;
}

void BankruptState::update(double) {
    if (resumed_) parent_->popAppState();
}

bool BankruptState::keyPressed(const OIS::KeyEvent& e) {
    if (gui_) gui_->keyPressed(e);
    OF::getSingletonPtr()->keyPressed(e);
    return true;
}

bool BankruptState::keyReleased(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    // The screen sees the key first. Escape yields a state name and stops here, so neither the GUI
    // nor the framework receives that release.
    const std::string next = screen_->keyReleased(static_cast<int>(e.key));
    if (!next.empty()) {
        if (AppState* target = findStateByName(next)) parent_->changeAppState(target);
        return true;
    }
    if (gui_) gui_->keyReleased(e);
    of.keyReleased(e);
    // Tab moves the focus only after the GUI and the framework have handled the release.
    if (e.key == OIS::KC_TAB && gui_) of.focusNextTextBox(&gui_->sheet());
    return true;
}

bool BankruptState::mouseMoved(const OIS::MouseEvent& e) {
    if (gui_) gui_->mouseMoved(e);
    return true;
}

bool BankruptState::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID id) {
    if (gui_) gui_->mousePressed(id);
    return true;
}

bool BankruptState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    // Without a GUI the framework is not told of the release either, unlike in keyReleased().
    if (!gui_) return true;
    gui_->mouseReleased(id);
    OF::getSingletonPtr()->mouseReleased(e, id);
    return true;
}
