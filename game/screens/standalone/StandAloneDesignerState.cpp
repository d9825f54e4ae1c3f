/*
 * Runs one visit to the body design screen: enter() builds the scene, camera, designer and GUI in
 * that order, update() turns the view and watches for a wish to leave, and exit() takes things
 * down again. Key and mouse events are split between the view, the designer and the GUI, with
 * flags such as ctrlDown_ and rightButtonDown_ carrying what is held from one event to the next.
 * The services object outlives a visit, while the designer and the view belong to one visit and
 * are null outside it. Handlers therefore test gui_, designer_ or view_ before they work with
 * them.
 */
#include "screens/standalone/StandAloneDesignerState.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include "app/OF.h"
#include "app/ScreenGUI.h"
#include "base/Log.h"
#include "data/catalogue/CatalogueSource.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/Exception.h"
#include "gui/ScrollBar.h"
#include "gui/ogre/OgreGUIManager.h"
#include "screens/bodydesign/BodyDesigner.h"
#include "screens/bodydesign/BodyScene.h"
#include "screens/bodydesign/DesignRoom.h"
#include "screens/bodydesign/DesignRoomCamera.h"
#include "screens/common/FrameworkScreenServices.h"
#include "screens/common/ScreenPointerInput.h"
#include "screens/standalone/StandAloneDesigner.h"
#include "sound/SoundManager.h"

namespace {

// The components file the catalogue is read from, the active mod's replacement as in the
// game; none (logged) when it cannot be opened.
std::optional<std::string> componentsText(const ModInfo& mod) {
    try {
        const CatalogueSource source = catalogueSource(mod.active, mod.overrides[kOverrideComponents],
                                                       mod.fileNames[kOverrideComponents], "Components.xml");
        std::string text =
            Ogre::ResourceGroupManager::getSingleton().openResource(source.file, source.group)->getAsString();
        // The mark is stripped here so that the text handed to the designer starts with the XML
        // itself.
        dropByteOrderMark(text);
        return text;
    } catch (const Ogre::Exception& e) {
        logMessage("RapidXML Error, Stand Alone guiCreate Exception ERROR: " + e.getDescription());
        // Ending with no text, not with the exception, lets enter() go on and build the screen
        // without a catalogue.
        return std::nullopt;
    }
}

// Shadows by the "Shadows" setting: 1 modulative textures of 128, 2 additive of 256,
// 3 and 4 modulative stencils; none otherwise.
void setShadows(Ogre::SceneManager* scene, int setting) {
    if (setting == 1) {
        scene->setShadowTechnique(Ogre::SHADOWTYPE_TEXTURE_MODULATIVE);
        scene->setShadowTextureSize(128);
    } else if (setting == 2) {
        scene->setShadowTechnique(Ogre::SHADOWTYPE_TEXTURE_ADDITIVE);
        scene->setShadowTextureSize(256);
    } else if (setting == 3 || setting == 4) {
        scene->setShadowTechnique(Ogre::SHADOWTYPE_STENCIL_MODULATIVE);
    }
    // Setting 0 stops short of this too, so the scene manager keeps its own shadow defaults.
    if (setting > 0) scene->setShadowCasterRenderBackFaces(true);
}

}  // namespace

StandAloneDesignerState::StandAloneDesignerState() : ScreenState("StandAloneDesignerState") {}
// A GUI manager kept at shutdown goes before the screen's other parts.
StandAloneDesignerState::~StandAloneDesignerState() { dropGui(services_.get()); }

AppState* makeStandAloneDesignerState() { return new StandAloneDesignerState(); }

void StandAloneDesignerState::enter() {
    logMessage("Entering StandAloneDesignerState...");
    OF& of = *OF::getSingletonPtr();
    // Built on the first visit and reused on later ones. It needs parent_, and the designer is
    // handed a reference to it, so it must live longer than designer_; being declared before
    // designer_ in the class, it is also destroyed after it.
    if (!services_) services_ = std::make_unique<FrameworkScreenServices>(of, *theGameData, *parent_);
    // A key or button still down when the last visit ended may have been released elsewhere, so
    // nothing held is carried over.
    rightButtonDown_ = ctrlDown_ = arrowKeyHeld_ = leaveRequested_ = false;
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "RnDSceneMgr");
    sceneMgr_->setAmbientLight(Ogre::ColourValue(0, 0, 0, 1));
    setShadows(sceneMgr_, services_->settings().shadows);
    view_ = std::make_unique<body::DesignRoomCamera>(sceneMgr_, of.viewport);
    camera_ = view_->camera();
    of.viewport->setCamera(camera_);
    body::loadDesignRoom(sceneMgr_);
    designer_ = std::make_unique<standalone::StandAloneDesigner>(*services_, sceneMgr_, camera_);
    // The sheet is dereferenced by showGui() just below, so the designer has to be entered first.
    designer_->enter(componentsText(of.mod));
    showGui("RnDGUIManager", *designer_->sheet(), services_.get());
    // A layout without this bar gives null here and simply has no zoom handler. The handler tests
    // view_ because it captures the screen, whose view is gone after exit().
    if (auto* zoom = dynamic_cast<gui::HScrollBar*>(designer_->sheet()->findWidget("HScrollBar_Zoom_Designer", false)))
        zoom->addKindEventHandler(gui::KIND_EVENT_CHANGED, [this, zoom](const gui::EventArgs&) {
            if (view_) view_->zoom(zoom->getPercentage());
        });
    services_->stopMusic();
    if (sound::Sound* lounge = of.sound("LoungeLoop")) {
        lounge->setVolume(services_->musicVolume());
        lounge->setRelativeToListener(true);
        lounge->play();
    }
    body::BodyScene::openDecalGroup();
}

void StandAloneDesignerState::exit() {
    OF* of = OF::getSingletonPtr();
    // Comes before any of the teardown below, while the designer, its sheet and the body are still
    // whole.
    if (designer_) designer_->detachBrowsers();
    if (of)
        if (sound::Sound* lounge = of->sound("LoungeLoop")) lounge->stop();
    // The body goes before the decal group its decals use; the sheet after it.
    if (designer_) designer_->removeBody();
    body::BodyScene::closeDecalGroup();
    if (designer_) designer_->exit();
    designer_.reset();
    // While the program ends the GUI manager and the scene go with the program.
    if (shuttingDown()) return;
    logMessage("Leaving StandAloneDesignerState...");
    dropGui(services_.get());
    // The viewport lets go of the camera before the camera is destroyed, or it would be left
    // pointing at a dead object. The view goes next, then the camera, and last the scene manager
    // that owns it.
    if (of && of->viewport) of->viewport->setCamera(nullptr);
    view_.reset();
    if (sceneMgr_ && camera_) sceneMgr_->destroyCamera(camera_);
    if (of && of->root && sceneMgr_) of->root->destroySceneManager(sceneMgr_);
    // Null marks the scene as gone: keyReleased() tests this pointer before it clears the room.
    sceneMgr_ = nullptr;
    camera_ = nullptr;
}

// The screen does not carry on when it becomes the active one again: the flag makes the next
// update() pop it as well.
void StandAloneDesignerState::resume() {
    ScreenState::resume();
    leaveRequested_ = true;
}

bool StandAloneDesignerState::lightFollows() const {
    // With no designer, no sheet or no such check box the light stays where it is.
    auto* follow = designer_ && designer_->sheet()
                       ? dynamic_cast<gui::CheckBox*>(designer_->sheet()->findWidget("CheckBox_LightControl_Follow", false))
                       : nullptr;
    return follow && follow->getChecked();
}

void StandAloneDesignerState::update(double) {
    // Two sources can end the visit: resume() through the flag, or the designer itself. The return
    // matters, since exit() resets designer_ and the rest of the frame uses it.
    if (leaveRequested_ || (designer_ && designer_->leaveRequested())) {
        leaveRequested_ = false;
        parent_->popAppState();
        return;
    }
    designer_->update();
    if (services_->runStateRequest()) return;
    if (!arrowKeyHeld_ || !view_) return;
    // The arrow keys orbit and tilt the view a fixed step a frame.
    OF& of = *OF::getSingletonPtr();
    // Keys are polled here, as arrowKeyHeld_ only says that some arrow went down. The chain takes
    // one direction a frame, left first: with Left and Up both held the view orbits and does not
    // tilt.
    if (!of.keyboard) return;
    if (of.keyboard->isKeyDown(OIS::KC_LEFT))
        view_->orbit(0.25f, lightFollows());
    else if (of.keyboard->isKeyDown(OIS::KC_RIGHT))
        view_->orbit(-0.25f, lightFollows());
    else if (of.keyboard->isKeyDown(OIS::KC_UP))
        view_->tilt(0.1f);
    else if (of.keyboard->isKeyDown(OIS::KC_DOWN))
        view_->tilt(-0.1f);
}

bool StandAloneDesignerState::keyPressed(const OIS::KeyEvent& e) {
    if (!gui_ || !designer_) return true;
    gui::Sheet* sheet = designer_->sheet();
    gui::Window* focused = sheet->getWindowInFocus();
    // A visible window in focus keeps the arrows and the zoom keys from the scene, so typing a
    // minus in it does not move the zoom bar. The value is taken before Return or Escape below can
    // change the focus.
    const bool sceneHasKeys = !focused || !focused->getVisible();
    // Stands outside the chain below, so Return also goes on to the GUI and the framework.
    if (e.key == OIS::KC_RETURN) designer_->pressFocusedWindowDefaultButton();
    if (e.key == OIS::KC_ESCAPE) {
        designer_->closeWindowOrOpenGameMenu();
    } else if (e.key == OIS::KC_A && ctrlDown_) {
        designer_->showSizeReadOut();
    } else if (e.key == OIS::KC_LCONTROL) {
        ctrlDown_ = true;
        return true;
    } else if (sceneHasKeys && (e.key == OIS::KC_UP || e.key == OIS::KC_LEFT || e.key == OIS::KC_RIGHT ||
                                e.key == OIS::KC_DOWN)) {
        arrowKeyHeld_ = true;
        return true;
    } else if (sceneHasKeys) {
        auto* zoom = dynamic_cast<gui::HScrollBar*>(sheet->findWidget("HScrollBar_Zoom_Designer", false));
        // The keys move the bar by a twentieth of its range, for example from 0.50 to 0.55, and
        // leave the view to the bar's change handler set in enter().
        if (zoom && (e.key == OIS::KC_EQUALS || e.key == OIS::KC_ADD)) zoom->setPercentage(zoom->getPercentage() + 0.05f);
        if (zoom && (e.key == OIS::KC_MINUS || e.key == OIS::KC_SUBTRACT))
            zoom->setPercentage(zoom->getPercentage() - 0.05f);
    }
    // Every other key reaches the GUI and the framework, and is let go in the GUI at once.
    passKeyPressOn(e);
    return true;
}

bool StandAloneDesignerState::keyReleased(const OIS::KeyEvent& e) {
    // Any key's release ends the turning, not just an arrow's; the next arrow press starts it
    // again.
    arrowKeyHeld_ = false;
    if (e.key == OIS::KC_LCONTROL) {
        ctrlDown_ = false;
        return true;
    }
    if (gui_) gui_->keyReleased(e);
    OF& of = *OF::getSingletonPtr();
    of.keyReleased(e);
    // With this flag set, the release has done its work once the GUI and the framework have it;
    // the shortcuts below are skipped.
    if (keyReleaseFromPress_) return true;
    // Acts on the release of "=", so Ctrl must still be down then: letting Ctrl go first clears
    // ctrlDown_ and nothing happens.
    if (e.key == OIS::KC_EQUALS && ctrlDown_ && sceneMgr_) {
        // Left Ctrl with "=": the room, the body and its pieces leave a plain green background.
        sceneMgr_->destroyAllMovableObjects();
        sceneMgr_->setAmbientLight(Ogre::ColourValue(1, 1, 1, 1));
        if (of.viewport) of.viewport->setBackgroundColour(Ogre::ColourValue(0, 1, 0, 1));
        // The body scene must drop its references, because the objects they name were destroyed
        // just above.
        if (designer_) designer_->scene().forgetObjects();
    }
    if (e.key == OIS::KC_TAB && designer_) services_->focusNextTextBox(designer_->sheet());
    return true;
}

bool StandAloneDesignerState::mouseMoved(const OIS::MouseEvent& e) {
    if (!gui_) return true;
    try {
        // A wheel event ends here, so it neither moves the pointer nor orbits the view.
        if (e.state.Z.rel != 0) {
            gui_->manager().injectMouseWheelChange(static_cast<float>(e.state.Z.rel));
            return true;
        }
        moveGuiPointer(gui_->manager(), e, *OF::getSingletonPtr());
        // A drag of 20 counts to the right orbits by 20 * 0.25 = 5, as much as 20 frames of the
        // left arrow key.
        if (rightButtonDown_ && view_) {
            // Orbit about the body, or with Ctrl tilt; the light follows the orbit while its box is ticked.
            if (!ctrlDown_)
                view_->orbit(static_cast<float>(e.state.X.rel) * 0.25f, lightFollows());
            else
                view_->tilt(static_cast<float>(e.state.Y.rel) * 0.15f);
        }
        float x = 0, y = 0;
        gui::Widget* under = nullptr;
        // Asked after moveGuiPointer(), so that the designer gets the position of this event and
        // not the one before.
        body::cursorOverRoom(gui_->manager(), x, y, under);
        return designer_->designer().mouseMoved(x, y, under);
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
    }
    return true;
}

bool StandAloneDesignerState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    OF::getSingletonPtr()->mousePressed(e, id);
    if (id == OIS::MB_Right) rightButtonDown_ = true;
    try {
        float x = 0, y = 0;
        gui::Widget* under = nullptr;
        body::cursorOverRoom(gui_->manager(), x, y, under);
        // The designer hears of the press before the GUI does, the same order as in
        // mouseReleased().
        designer_->designer().mousePressed(static_cast<int>(id), x, y, under);
        gui_->manager().injectMouseButtonDown(static_cast<int>(id));
        answerGuiPress(gui_->manager(), *services_);
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
    }
    return true;
}

bool StandAloneDesignerState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    if (id == OIS::MB_Right) rightButtonDown_ = false;
    float x = 0, y = 0;
    gui::Widget* under = nullptr;
    body::cursorOverRoom(gui_->manager(), x, y, under);
    // The room's release first (a paint, a drop or a stamp there); one it takes the GUI never
    // sees. A selector button's or a swatch's release reaches the GUI after it, so it arms
    // what the next release over the body does.
    if (designer_->designer().mouseReleased(static_cast<int>(id), x, y, under)) {
        // mousePressed() gave the GUI this press, and its release is now withheld, so the GUI is
        // told to forget the press and not wait for its end.
        if (id == OIS::MB_Left) gui_->manager().dropMousePress();
        return true;
    }
    try {
        gui_->manager().injectMouseButtonUp(static_cast<int>(id));
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
    }
    return OF::getSingletonPtr()->mouseReleased(e, id);
}
