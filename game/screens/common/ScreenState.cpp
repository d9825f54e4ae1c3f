/*
 * Carries the steps a game screen's state shares between its own GUI, its scene and the OF
 * singleton. showGui builds gui_ over the screen's sheet and dropGui takes it down; the pointer
 * and button helpers use gui_ unchecked, so they belong between the two. A key press runs through
 * the GUI, then the framework, then possibly an immediate release. camera_ and sceneMgr_ are used
 * together with the framework's viewport and are both cleared by dropScene.
 */
#include "screens/common/ScreenState.h"

#include <OgreCamera.h>
#include <OgreRay.h>
#include <OgreRoot.h>
#include <OgreViewport.h>

#include "app/OF.h"
#include "app/ScreenGUI.h"
#include "base/Log.h"
#include "gui/Exception.h"
#include "gui/ogre/OgreGUIManager.h"
#include "screens/common/FrameworkScreenServices.h"
#include "screens/common/ScreenPointerInput.h"

namespace {

// Keys that repeat while held get no key-up from their press.
bool isHeldKey(OIS::KeyCode key) {
    return key == OIS::KC_BACK || key == OIS::KC_TAB || key == OIS::KC_UP || key == OIS::KC_LEFT ||
           key == OIS::KC_RIGHT || key == OIS::KC_DOWN || key == OIS::KC_DELETE;
}

}  // namespace

ScreenState::ScreenState(std::string name) : name_(std::move(name)) {}
// Defined here because gui_ is a unique_ptr to a class the header only declares; destroying it
// needs the full ScreenGUI type.
ScreenState::~ScreenState() = default;

bool ScreenState::pause() {
    logMessage("Pausing " + name_ + "...");
    return true;
}

void ScreenState::resume() {
    logMessage("Resuming " + name_ + "...");
    restoreCamera();
}

void ScreenState::showGui(const std::string& managerName, gui::Sheet& sheet, FrameworkScreenServices* services) {
    // The manager comes first, as the browser sheet handed to the services belongs to it.
    gui_ = std::make_unique<ScreenGUI>(managerName, OF::getSingletonPtr()->viewport, sceneMgr_, sheet);
    if (services) services->setBrowserSheet(&gui_->browserSheet());
}

void ScreenState::dropGui(FrameworkScreenServices* services) {
    // The services let go of the sheet while it still exists; after the reset their pointer would
    // dangle.
    if (services) services->setBrowserSheet(nullptr);
    gui_.reset();
}

bool ScreenState::shuttingDown() const { return parent_ && parent_->isShuttingDown(); }

void ScreenState::dropScene() {
    OF* of = OF::getSingletonPtr();
    // The viewport must release the camera first, since destroying a scene manager destroys its
    // cameras too.
    if (of && of->viewport) of->viewport->setCamera(nullptr);
    if (of && of->root && sceneMgr_) of->root->destroySceneManager(sceneMgr_);
    // Cleared so that a second call destroys nothing and restoreCamera and pointerRay see that no
    // camera is left.
    sceneMgr_ = nullptr;
    camera_ = nullptr;
}

void ScreenState::restoreCamera() {
    if (camera_) OF::getSingletonPtr()->viewport->setCamera(camera_);
}

float ScreenState::viewportAspect() const {
    const OF& of = *OF::getSingletonPtr();
    return static_cast<float>(of.viewport->getActualWidth()) / static_cast<float>(of.viewport->getActualHeight());
}

bool ScreenState::pointerRay(Ogre::Ray& ray) const {
    OF& of = *OF::getSingletonPtr();
    if (!gui_ || !camera_ || !of.viewport) return false;
    const gui::Point p = gui_->manager().getMouseCursor()->getPosition();
    // The ray takes viewport fractions, not pixels: x 320 in a 1280 wide viewport becomes 0.25.
    ray = camera_->getCameraToViewportRay(p.x / static_cast<float>(of.viewport->getActualWidth()),
                                          p.y / static_cast<float>(of.viewport->getActualHeight()));
    return true;
}

void ScreenState::injectKeyDown(const OIS::KeyEvent& e) {
    if (!gui_) return;
    try {
        // Keys without a character carry text 0 and send only the key down.
        if (e.text) gui_->manager().injectChar(static_cast<char32_t>(e.text));
        gui_->manager().injectKeyDown(e.key);
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
    }
}

void ScreenState::releaseUnlessHeld(const OIS::KeyEvent& e) {
    if (isHeldKey(e.key)) return;
    // Lets a keyReleased override tell this early call from the device's own key-up.
    keyReleaseFromPress_ = true;
    keyReleased(e);
    keyReleaseFromPress_ = false;
}

void ScreenState::passKeyPressOn(const OIS::KeyEvent& e) {
    injectKeyDown(e);
    // Reached even after a GUI fault, because injectKeyDown catches gui::Exception.
    OF::getSingletonPtr()->keyPressed(e);
    releaseUnlessHeld(e);
}

bool ScreenState::typingInGui() const { return gui_ && takesTypedKeys(gui_->manager().getLastClickedWidget()); }

bool ScreenState::moveGuiPointerOrWheel(const OIS::MouseEvent& e) {
    gui::GUIManager& manager = gui_->manager();
    // An event with both a wheel turn and a movement counts as wheel only; the pointer stays where
    // it was for that event.
    if (e.state.Z.rel != 0) {
        manager.injectMouseWheelChange(static_cast<float>(e.state.Z.rel));
        return true;
    }
    moveGuiPointer(manager, e, *OF::getSingletonPtr());
    return false;
}

void ScreenState::pressGui(OIS::MouseButtonID id, ScreenServices& services, ClickSounds sounds) {
    // Injected before the answer, which looks up the widget under the cursor and may make it the
    // keyboard listener.
    gui_->manager().injectMouseButtonDown(static_cast<int>(id));
    answerGuiPress(gui_->manager(), services, sounds);
}

void ScreenState::pressGuiGuarded(OIS::MouseButtonID id, ScreenServices& services, ClickSounds sounds) {
    try {
        pressGui(id, services, sounds);
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
    }
}

bool ScreenState::releaseGui(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    gui_->manager().injectMouseButtonUp(static_cast<int>(id));
    return OF::getSingletonPtr()->mouseReleased(e, id);
}
