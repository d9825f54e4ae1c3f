/*
 * Ties a GUI manager, a sheet and the browser view of that sheet to one screen. Both constructors
 * settle which sheet is used and then share start, which hooks the overlays into the scene manager
 * and publishes the GUI manager through OF. Device events are then injected into that manager. The
 * destructor undoes this in an order that keeps each object alive while another still points to
 * it, so the scene manager must outlive this object.
 */
#include "app/ScreenGUI.h"

#include <OgreOverlaySystem.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include "app/GuiBrowserSheet.h"
#include "app/OF.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/ogre/OgreGUIManager.h"

namespace {
// OIS mouse buttons are the GUI's: left 0, right 1, middle 2.
int guiButton(OIS::MouseButtonID id) { return static_cast<int>(id); }
}  // namespace

ScreenGUI::ScreenGUI(const std::string& managerName, Ogre::Viewport* viewport, Ogre::SceneManager* sceneManager,
                     const std::string& sheetFile)
    : sceneManager_(sceneManager) {
    const gui::Size size(static_cast<float>(viewport->getActualWidth()), static_cast<float>(viewport->getActualHeight()));
    ownSheet_ = sheetFile.empty() ? std::make_unique<gui::Sheet>(managerName, size) : gui::Sheet::loadFromFile(sheetFile);
    sheet_ = ownSheet_.get();
    start(managerName, viewport);
}

// ownSheet_ stays empty here, so the destructor leaves the screen's sheet alone.
ScreenGUI::ScreenGUI(const std::string& managerName, Ogre::Viewport* viewport, Ogre::SceneManager* sceneManager,
                     gui::Sheet& screenSheet)
    : sceneManager_(sceneManager), sheet_(&screenSheet) {
    start(managerName, viewport);
}

void ScreenGUI::start(const std::string& managerName, Ogre::Viewport* viewport) {
    OF& of = *OF::getSingletonPtr();
    // Overlays are drawn through a scene manager's render queue, so every screen's new scene
    // manager needs the listener again.
    if (of.overlaySystem) sceneManager_->addRenderQueueListener(of.overlaySystem);
    manager_ = std::make_unique<gui::OgreGUIManager>(managerName, viewport, sceneManager_, 100);
    manager_->getMouseCursor()->setVisible(!of.settings.hardMouse);
    const gui::Size size(static_cast<float>(viewport->getActualWidth()), static_cast<float>(viewport->getActualHeight()));
    manager_->setActiveSheet(sheet_);
    manager_->notifyViewportDimensionsChanged();
    sheet_->setSize(size);
    manager_->setNumLock(true);
    manager_->setSupportedCodePoints(gui::Root::getSingleton().getFonts().getCodePointRanges(of.getFontName(1, 12)));
    browserSheet_ = std::make_unique<GuiBrowserSheet>(*sheet_);
    of.guiManager = manager_.get();
}

ScreenGUI::~ScreenGUI() {
    // Goes first, because it holds on to the sheet that is destroyed below.
    browserSheet_.reset();
    OF* of = OF::getSingletonPtr();
    // Another screen's GUI may have become the active one in the meantime; its pointer must not be
    // cleared.
    if (of && of->guiManager == manager_.get()) of->guiManager = nullptr;
    // The manager lets go of the sheet before the sheet is destroyed.
    manager_->setActiveSheet(nullptr);
    ownSheet_.reset();
    manager_.reset();
    if (of && of->overlaySystem) sceneManager_->removeRenderQueueListener(of->overlaySystem);
}

bool ScreenGUI::keyPressed(const OIS::KeyEvent& e) {
    bool taken = manager_->injectKeyDown(e.key);
    // Keys without a character, such as the arrows, carry text 0. The injection stands before "||
    // taken" so that it runs even when the key press was already taken.
    if (e.text) taken = manager_->injectChar(static_cast<char32_t>(e.text)) || taken;
    return taken;
}

bool ScreenGUI::keyReleased(const OIS::KeyEvent& e) { return manager_->injectKeyUp(e.key); }

bool ScreenGUI::mouseMoved(const OIS::MouseEvent& e) {
    bool taken = manager_->injectMousePosition(static_cast<float>(e.state.X.abs), static_cast<float>(e.state.Y.abs));
    if (e.state.Z.rel != 0) taken = manager_->injectMouseWheelChange(static_cast<float>(e.state.Z.rel)) || taken;
    return taken;
}

bool ScreenGUI::mousePressed(OIS::MouseButtonID id) { return manager_->injectMouseButtonDown(guiButton(id)); }

bool ScreenGUI::mouseReleased(OIS::MouseButtonID id) { return manager_->injectMouseButtonUp(guiButton(id)); }
