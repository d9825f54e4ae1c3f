#include "screens/studio/RnDState.h"

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include "app/OF.h"
#include "app/ScreenGUI.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/ogre/OgreGUIManager.h"
#include "screens/studio/DesignRoomScene.h"
#include "screens/studio/FrameworkStudioServices.h"
#include "screens/studio/StudioScreen.h"

RnDState::RnDState() = default;
RnDState::~RnDState() = default;

AppState* makeRnDState() { return new RnDState(); }

void RnDState::enter() {
    OF& of = *OF::getSingletonPtr();
    if (!screen_) {
        services_ = std::make_unique<FrameworkStudioServices>(of, *parent_);
        screen_ = std::make_unique<studio::StudioScreen>(*services_, *theGameData);
    }
    resumed_ = rightButtonDown_ = ctrlDown_ = false;
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "RnDSceneMgr");
    sceneMgr_->setAmbientLight(Ogre::ColourValue(0, 0, 0, 1));
    camera_ = sceneMgr_->createCamera("MenuCam");
    camera_->setNearClipDistance(220);
    camera_->setAspectRatio(static_cast<float>(of.viewport->getActualWidth()) /
                            static_cast<float>(of.viewport->getActualHeight()));
    cameraFocus_ = sceneMgr_->getRootSceneNode()->createChildSceneNode("CameraFocus", Ogre::Vector3::ZERO);
    cameraNode_ = cameraFocus_->createChildSceneNode("CameraNode", Ogre::Vector3(800, 255, 0));
    cameraNode_->setFixedYawAxis(true);
    cameraNode_->attachObject(camera_);
    aimCamera();
    of.viewport->setCamera(camera_);
    const int year = theGameData->getCurrentYear(true);
    // The clean hangar of a rich company: cash above 5,000,000 in money of the year.
    const double threshold = 5000000.0 * std::exp2(0.049547434 * (theGameData->fewMoreTurns ? 121 : year - 1899));
    buildDesignRoom(sceneMgr_, year, static_cast<double>(theGameData->getTotalCash(0)) > threshold);
    services_->setSceneManager(sceneMgr_);
    screen_->enter();
    if (gui::Sheet* sheet = screen_->sheet()) {
        gui_ = std::make_unique<ScreenGUI>("RnDGUIManager", of.viewport, sceneMgr_, *sheet);
        services_->setBrowserSheet(&gui_->browserSheet());
    }
}

void RnDState::aimCamera() {
    if (!cameraNode_ || !cameraFocus_) return;
    cameraNode_->lookAt(cameraFocus_->_getDerivedPosition(), Ogre::Node::TS_WORLD);
}

void RnDState::exit() {
    OF* of = OF::getSingletonPtr();
    if (services_) services_->setBrowserSheet(nullptr);
    gui_.reset();
    if (screen_) screen_->exit();
    if (parent_ && parent_->isShuttingDown()) return;
    if (of && of->viewport) of->viewport->setCamera(nullptr);
    if (services_) services_->setSceneManager(nullptr);
    if (of && of->root && sceneMgr_) of->root->destroySceneManager(sceneMgr_);
    sceneMgr_ = nullptr;
    camera_ = nullptr;
    cameraFocus_ = cameraNode_ = nullptr;
}

bool RnDState::pause() {
    logMessage("Pausing RnDState...");
    return true;
}

void RnDState::resume() {
    logMessage("Resuming RnDState...");
    if (camera_) OF::getSingletonPtr()->viewport->setCamera(camera_);
    resumed_ = true;
}

void RnDState::update(double) {
    if (resumed_) {
        resumed_ = false;
        parent_->popAppState();
        return;
    }
    screen_->update();
    services_->runStateRequest();
}

bool RnDState::keyPressed(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    const bool ctrl = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Ctrl);
    const bool alt = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Alt);
    if (e.key == OIS::KC_LCONTROL) ctrlDown_ = true;
    if (gui_ && e.key != OIS::KC_TAB) gui_->keyPressed(e);
    screen_->keyPressed(e.key, ctrl, alt);
    // Escape belongs to the studio's windows and game menu alone.
    if (e.key != OIS::KC_ESCAPE) of.keyPressed(e);
    return true;
}

bool RnDState::keyReleased(const OIS::KeyEvent& e) {
    if (gui_ && e.key != OIS::KC_TAB) gui_->keyReleased(e);
    if (e.key == OIS::KC_LCONTROL) ctrlDown_ = false;
    screen_->keyReleased(e.key);
    return OF::getSingletonPtr()->keyReleased(e);
}

bool RnDState::mouseMoved(const OIS::MouseEvent& e) {
    if (!gui_) return true;
    gui_->mouseMoved(e);
    if (e.state.Z.rel != 0) return true;
    if (rightButtonDown_ && cameraFocus_) {
        // Orbit about the design, or with Ctrl tilt.
        if (!ctrlDown_)
            cameraFocus_->yaw(Ogre::Degree(static_cast<float>(e.state.X.rel) * 0.25f));
        else
            cameraFocus_->roll(Ogre::Degree(static_cast<float>(e.state.Y.rel) * 0.15f));
        aimCamera();
    }
    return true;
}

bool RnDState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    OF::getSingletonPtr()->mousePressed(e, id);
    if (id == OIS::MB_Right) rightButtonDown_ = true;
    gui_->mousePressed(id);
    return true;
}

bool RnDState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    if (id == OIS::MB_Right) rightButtonDown_ = false;
    gui_->mouseReleased(id);
    return OF::getSingletonPtr()->mouseReleased(e, id);
}
