#include "screens/endturn/EndTurnState.h"

#include <algorithm>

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
#include "screens/endturn/EndTurnScreen.h"
#include "screens/endturn/FrameworkMonthScreenServices.h"

EndTurnState::EndTurnState() : ScreenState("EndTurnState") {}
EndTurnState::~EndTurnState() = default;

AppState* makeEndTurnState() { return new EndTurnState(); }

namespace {

// The screens' shared camera: "MenuCam" on the viewport, looking at the origin from in front.
Ogre::Camera* makeCamera(Ogre::SceneManager* scene, OF& of) {
    scene->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f, 1));
    Ogre::Camera* camera = scene->createCamera("MenuCam");
    camera->setFarClipDistance(15000);
    camera->setNearClipDistance(1);
    camera->setAspectRatio(static_cast<float>(of.viewport->getActualWidth()) /
                           static_cast<float>(of.viewport->getActualHeight()));
    camera->setFOVy(Ogre::Radian(0.785398f));
    Ogre::SceneNode* eye =
        scene->getRootSceneNode()->createChildSceneNode("MenuCam", Ogre::Vector3(-0.170824f, 0, 180));
    eye->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
    eye->attachObject(camera);
    of.viewport->setCamera(camera);
    return camera;
}

}  // namespace

void EndTurnState::enter() {
    OF& of = *OF::getSingletonPtr();
    if (!screen_) {
        services_ = std::make_unique<FrameworkMonthScreenServices>(of);
        screen_ = std::make_unique<endturn::EndTurnScreen>(*services_, *theGameData);
    }
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "EndTurnSceneMgr");
    camera_ = makeCamera(sceneMgr_, of);
    resumed_ = false;
    const std::string next = screen_->enter();
    gui_ = std::make_unique<ScreenGUI>("EndTurnGUIManager", of.viewport, sceneMgr_, *screen_->sheet());
    // The month end takes no pointing; the progress page shows no cursor.
    gui_->manager().getMouseCursor()->setVisible(false);
    // Its scene is empty and the shipped sheet's picture fills the window: the viewport's
    // clear would only be drawn over (a mod's sheet without the picture keeps it).
    gui_->manager().setClearSkippedWhenCovered(true);
    if (!next.empty()) changeTo(next);
}

void EndTurnState::changeTo(const std::string& name) {
    if (AppState* target = findStateByName(name)) parent_->changeAppState(target);
}

void EndTurnState::exit() {
    gui_.reset();
    if (screen_) screen_->exit(shuttingDown());
    if (!shuttingDown()) dropScene();
}

void EndTurnState::resume() {
    ScreenState::resume();
    resumed_ = true;
}

void EndTurnState::update(double lastFrameMs) {
    OF& of = *OF::getSingletonPtr();
    const bool space = of.keyboard && of.keyboard->isKeyDown(OIS::KC_SPACE);
    // The frame loop's cap, which it never sets below 20 frames a second.
    const double frameMs = 1000.0 / std::max(20, of.settings.frameRateLimit);
    const std::string next = screen_->update(space, lastFrameMs, frameMs);
    if (!next.empty()) {
        changeTo(next);
        return;
    }
    if (resumed_) parent_->popAppState();
}

bool EndTurnState::keyPressed(const OIS::KeyEvent& e) {
    if (gui_) gui_->keyPressed(e);
    OF::getSingletonPtr()->keyPressed(e);
    return true;
}

bool EndTurnState::keyReleased(const OIS::KeyEvent& e) {
    if (gui_) gui_->keyReleased(e);
    OF::getSingletonPtr()->keyReleased(e);
    return true;
}

bool EndTurnState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (gui_) OF::getSingletonPtr()->mouseReleased(e, id);
    return true;
}
