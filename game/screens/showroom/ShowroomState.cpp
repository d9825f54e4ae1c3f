#include "screens/showroom/ShowroomState.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include "app/OF.h"
#include "app/ScreenGUI.h"
#include "base/Log.h"
#include "data/catalogue/CarMeshPart.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/Exception.h"
#include "gui/Sheet.h"
#include "gui/Widget.h"
#include "gui/Window.h"
#include "gui/ogre/OgreGUIManager.h"
#include "render/RoomScene.h"
#include "screens/bodydesign/BodyScene.h"
#include "screens/common/FrameworkScreenServices.h"
#include "screens/showroom/ShowroomScreen.h"
#include "sound/SoundManager.h"

namespace {

bool isArrow(OIS::KeyCode key) {
    return key == OIS::KC_UP || key == OIS::KC_LEFT || key == OIS::KC_RIGHT || key == OIS::KC_DOWN;
}

}  // namespace

ShowroomState::ShowroomState() : ScreenState("ShowroomState") {}
// A GUI manager kept at shutdown goes before the screen's other parts.
ShowroomState::~ShowroomState() { dropGui(services_.get()); }

AppState* makeShowroomState() { return new ShowroomState(); }

void ShowroomState::enter() {
    logMessage("Entering ShowroomState...");
    OF& of = *OF::getSingletonPtr();
    if (!screen_) {
        services_ = std::make_unique<FrameworkScreenServices>(of, *theGameData, *parent_);
        screen_ = std::make_unique<showroom::ShowroomScreen>(*services_, *theGameData);
        room_ = std::make_unique<RoomScene>();
        screen_->setBodyBuilder([this](int carId) { return buildVehicleBody(carId); });
        screen_->setFloorAligner([this] { alignRoomFloorToCar(); });
        // The decals of the vehicle on show are meshes of their own, made in this group.
        screen_->setDecalGroupOpener([] { body::BodyScene::openDecalGroup(); });
        showroom::ShowroomScreen::TutorialPages pages;
        pages.show = [&of](int step, gui::Sheet& sheet) {
            if (of.tutorial) of.tutorial->showShowroomStep(step, sheet);
        };
        pages.highlight = [&of](int step, gui::Sheet& sheet) {
            if (of.tutorial) of.tutorial->highlightShowroomStep(step, sheet);
        };
        pages.pauseVoice = [&of] {
            if (of.tutorialVoice && of.tutorialVoice->isPlaying() && !of.tutorialVoice->isPaused())
                of.tutorialVoice->pause();
        };
        screen_->setTutorialPages(std::move(pages));
    }
    keyRotateActive_ = ctrlHeld_ = rightButtonHeld_ = false;
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "ShowroomSceneMgr");
    switch (of.settings.shadows) {
        case 1:
            sceneMgr_->setShadowTechnique(Ogre::SHADOWTYPE_TEXTURE_MODULATIVE);
            sceneMgr_->setShadowTextureSize(128);
            break;
        case 2:
            sceneMgr_->setShadowTechnique(Ogre::SHADOWTYPE_TEXTURE_ADDITIVE);
            sceneMgr_->setShadowTextureSize(256);
            break;
        case 3:
        case 4: sceneMgr_->setShadowTechnique(Ogre::SHADOWTYPE_STENCIL_MODULATIVE); break;
        default: break;
    }
    if (of.settings.shadows > 0) sceneMgr_->setShadowCasterRenderBackFaces(true);
    const std::string scene = of.settings.ld ? "ld_showroom.scene" : "showroom.scene";
    const bool sceneFound =
        Ogre::ResourceGroupManager::getSingleton().resourceExists(Ogre::RGN_DEFAULT, scene);
    // The lens is the engine's own but for the near clip; the camera circles the point the
    // vehicle stands on.
    camera_ = sceneMgr_->createCamera("MenuCam");
    camera_->setNearClipDistance(220);
    camera_->setAspectRatio(viewportAspect());
    cameraFocus_ = sceneMgr_->getRootSceneNode()->createChildSceneNode("CameraFocus");
    Ogre::SceneNode* cameraNode = cameraFocus_->createChildSceneNode("CameraNode", Ogre::Vector3(800, 355, 0));
    cameraNode->attachObject(camera_);
    cameraNode->setFixedYawAxis(true);
    cameraNode->lookAt(cameraFocus_->_getDerivedPosition(), Ogre::Node::TS_WORLD);
    of.viewport->setCamera(camera_);
    room_->load(sceneMgr_, scene, 0.0f);
    body_ = std::make_unique<body::BodyScene>(
        sceneMgr_,
        // Scene names: a random model name and a random number, both of the game's generator.
        [] { return theGameData->generateRandomName(0); },
        [] { return static_cast<unsigned>(theGameData->random().nextIntUpTo(100000000)); }, true);
    screen_->enter();
    showGui("ShowroomGUIManager", *screen_->sheet(), services_.get());
    if (!sceneFound) {
        // Without its room the screen has nothing to show: back to the office, saying why.
        logMessage("The showroom scene " + scene + " is missing; returning to the office");
        screen_->showError(services_->getWord(33800));
        screen_->onUpperPanelClicked("Button_UpperPanel_ReturnOffice");
    }
}

void ShowroomState::exit() {
    const bool ending = shuttingDown();
    if (screen_) screen_->exit();
    if (body_) body_->removeBody();
    body_.reset();
    body::BodyScene::closeDecalGroup();
    // While the program ends the GUI manager and the scene go with the program.
    if (ending) return;
    logMessage("Leaving ShowroomState...");
    dropGui(services_.get());
    if (room_) room_->clear();
    cameraFocus_ = nullptr;
    dropScene();
}

void ShowroomState::resume() {
    // The screen logs the resume and is left in the next frame.
    if (screen_) screen_->resume();
    restoreCamera();
}

bool ShowroomState::buildVehicleBody(int carId) {
    if (!body_) return false;
    body_->removeBody();
    GameData& data = *theGameData;
    if (carId < 0 || !data.isOpen()) return false;
    const bool built = body_->loadRows(body::BodyScene::rowsOf(data.getCarMeshParts(data.getCarMeshID(carId))),
                                       body::showroomRowReading());
    return built && body_->base();
}

void ShowroomState::alignRoomFloorToCar() {
    Ogre::SceneNode* base = body_ ? body_->base() : nullptr;
    if (!base) return;
    // The room's floor meets the accessories' lowest point; it only ever moves down.
    base->_update(true, true);
    const float lowest = body_->lowestAccessoryPoint();
    if (sceneMgr_->hasSceneNode("Everything")) sceneMgr_->getSceneNode("Everything")->setPosition(0, lowest, 0);
}

void ShowroomState::turnView(float degrees, bool lightsFollow) {
    if (!cameraFocus_) return;
    cameraFocus_->yaw(Ogre::Degree(degrees));
    if (lightsFollow && sceneMgr_->hasSceneNode("LightPivot")) sceneMgr_->getSceneNode("LightPivot")->yaw(Ogre::Degree(degrees));
}

void ShowroomState::update(double) {
    screen_->update([this] { return turnByKeys(); });
    // A switch the screen asked for runs last: this screen exits inside it.
    services_->runStateRequest();
}

bool ShowroomState::turnByKeys() {
    OF& of = *OF::getSingletonPtr();
    if (!keyRotateActive_ || !of.keyboard || !cameraFocus_) return false;
    if (of.keyboard->isKeyDown(OIS::KC_LEFT) || of.keyboard->isKeyDown(OIS::KC_RIGHT)) {
        // The lights turn with the keys only while the player asks them to follow.
        auto* follow = screen_->sheet() ? dynamic_cast<gui::CheckBox*>(
                                              screen_->sheet()->findWidget("CheckBox_LightControl_Follow", false))
                                        : nullptr;
        turnView(of.keyboard->isKeyDown(OIS::KC_LEFT) ? 0.25f : -0.25f, follow && follow->getChecked());
        return true;
    }
    if (of.keyboard->isKeyDown(OIS::KC_UP) || of.keyboard->isKeyDown(OIS::KC_DOWN)) {
        cameraFocus_->roll(Ogre::Degree(of.keyboard->isKeyDown(OIS::KC_UP) ? 0.1f : -0.1f));
        return true;
    }
    return false;
}

bool ShowroomState::keyPressed(const OIS::KeyEvent& e) {
    if (e.key == OIS::KC_LCONTROL) {
        ctrlHeld_ = true;
        return true;
    }
    if (isArrow(e.key) && gui_) {
        gui::Window* focused = screen_->sheet() ? screen_->sheet()->getWindowInFocus() : nullptr;
        if (!focused || !focused->getVisible()) {
            keyRotateActive_ = true;
            return true;
        }
    }
    if (screen_->keyPressed(e.key)) passKeyPressOn(e);
    return true;
}

bool ShowroomState::keyReleased(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    // A GUI fault raised by the key-up (the framework's release moves a list's selection) is
    // logged only, as for the other input of this screen.
    try {
        if (gui_) gui_->manager().injectKeyUp(e.key);
        of.keyReleased(e);
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
    }
    if (keyReleaseFromPress_) return true;
    keyRotateActive_ = false;
    if (e.key == OIS::KC_LCONTROL) {
        ctrlHeld_ = false;
        return true;
    }
    screen_->keyReleased(e.key, false, typingInGui());
    return true;
}

bool ShowroomState::mouseMoved(const OIS::MouseEvent& e) {
    if (!gui_) return true;
    // A GUI fault raised by a move is logged only, as for the other input of this screen.
    try {
        if (moveGuiPointerOrWheel(e)) return true;
        screen_->pointerAt(gui_->manager().getMouseCursor()->getPosition());
        // The right button turns the view about the vehicle; with Control it tilts it.
        if (rightButtonHeld_ && cameraFocus_) {
            if (ctrlHeld_) cameraFocus_->roll(Ogre::Degree(static_cast<float>(e.state.Y.rel) * 0.15f));
            else turnView(static_cast<float>(e.state.X.rel) * 0.25f, true);
        }
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
    }
    return true;
}

bool ShowroomState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    OF& of = *OF::getSingletonPtr();
    if (!gui_ || !of.guiManager) return true;
    of.mousePressed(e, id);
    if (id == OIS::MB_Right) rightButtonHeld_ = true;
    pressGuiGuarded(id, *services_, ClickSounds::ComboBoxAsChoice);
    return true;
}

bool ShowroomState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    if (id == OIS::MB_Right) rightButtonHeld_ = false;
    try {
        gui_->manager().injectMouseButtonUp(static_cast<int>(id));
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
    }
    return OF::getSingletonPtr()->mouseReleased(e, id);
}
