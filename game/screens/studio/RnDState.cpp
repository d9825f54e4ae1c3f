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
#include "gui/CheckBox.h"
#include "gui/Exception.h"
#include "gui/ScrollBar.h"
#include "screens/bodydesign/BodyDesigner.h"
#include "sound/SoundManager.h"
#include "screens/bodydesign/BodyScene.h"
#include "screens/bodydesign/DesignRoomCamera.h"
#include "screens/common/ScreenInputRules.h"
#include "screens/common/ScreenPointerInput.h"
#include "screens/studio/DesignRoomScene.h"
#include "screens/studio/FrameworkStudioServices.h"
#include "screens/studio/StudioBodyDesign.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioSheet.h"

RnDState::RnDState() : ScreenState("RnDState") {}
RnDState::~RnDState() = default;

AppState* makeRnDState() { return new RnDState(); }

void RnDState::enter() {
    logMessage("Entering RnDState...");
    OF& of = *OF::getSingletonPtr();
    if (!screen_) {
        services_ = std::make_unique<FrameworkStudioServices>(of, *parent_);
        screen_ = std::make_unique<studio::StudioScreen>(*services_, *theGameData);
    }
    resumed_ = rightButtonDown_ = ctrlDown_ = false;
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "RnDSceneMgr");
    sceneMgr_->setAmbientLight(Ogre::ColourValue(0, 0, 0, 1));
    // Shadows by the setting: 1 modulative textures of 128, 2 additive of 256, 3 and 4
    // modulative stencils.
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
    view_ = std::make_unique<body::DesignRoomCamera>(sceneMgr_, of.viewport);
    camera_ = view_->camera();
    of.viewport->setCamera(camera_);
    const int year = theGameData->getCurrentYear(true);
    // The clean hangar of a rich company: cash above 5,000,000 in money of the year (the
    // game's own year factor, frozen as the game's figures are).
    const float threshold = 5000000.0f * theGameData->yearFactor1_035;
    buildDesignRoom(sceneMgr_, year, static_cast<float>(theGameData->getTotalCash(0)) > threshold);
    services_->setSceneManager(sceneMgr_);
    body::BodyScene::openDecalGroup();
    // The vehicle designer's body is the body designer in this room.
    screen_->bodySceneFactory = [this](gui::Sheet& sheet) -> std::unique_ptr<studio::VehicleBodyScene> {
        auto design = std::make_unique<studio::StudioBodyDesign>(*services_, *theGameData, *screen_, sheet, sceneMgr_,
                                                                 camera_);
        design->bind();
        bodyDesign_ = design.get();
        return design;
    };
    // An arrow key held turns the view a fixed step each frame, the light with it while
    // its box is ticked; Up and Down tilt it.
    screen_->turnCamera = [this, &of] {
        if (!of.keyboard || !view_) return false;
        auto* follow = screen_->sheet() ? dynamic_cast<gui::CheckBox*>(
                                              screen_->sheet()->findWidget("CheckBox_LightControl_Follow", false))
                                        : nullptr;
        const bool light = follow && follow->getChecked();
        if (of.keyboard->isKeyDown(OIS::KC_LEFT)) view_->orbit(0.5f, light);
        else if (of.keyboard->isKeyDown(OIS::KC_RIGHT)) view_->orbit(-0.5f, light);
        else if (of.keyboard->isKeyDown(OIS::KC_UP)) view_->tilt(0.2f);
        else if (of.keyboard->isKeyDown(OIS::KC_DOWN)) view_->tilt(-0.2f);
        else return false;
        return true;
    };
    screen_->frameMusic = [this] { playMusic(); };
    screen_->enter();
    // The studio's own loop, unless the player keeps the playlist going on every screen.
    nextTrackStarted_ = false;
    if (!of.volume.continuePlay) {
        if (of.currentMusic) of.currentMusic->stop();
        if (sound::Sound* lounge = of.sound("LoungeLoop")) {
            lounge->setVolume(of.volume.music);
            lounge->setRelativeToListener(true);
            lounge->play();
        }
    }
    if (gui::Sheet* sheet = screen_->sheet()) {
        gui_ = std::make_unique<ScreenGUI>("RnDGUIManager", of.viewport, sceneMgr_, *sheet);
        services_->setBrowserSheet(&gui_->browserSheet());
        if (auto* zoom = dynamic_cast<gui::HScrollBar*>(sheet->findWidget("HScrollBar_Zoom_Designer", false)))
            zoom->addKindEventHandler(gui::KIND_EVENT_CHANGED, [this, zoom](const gui::EventArgs&) {
                if (view_) view_->zoom(zoom->getPercentage());
            });
    }
}

void RnDState::exit() {
    OF* of = OF::getSingletonPtr();
    if (services_) services_->setBrowserSheet(nullptr);
    gui_.reset();
    // The vehicle designer and its body go with the sheet, before the room's scene.
    if (screen_) screen_->exit();
    bodyDesign_ = nullptr;
    if (screen_) screen_->bodySceneFactory = nullptr;
    if (of && !of->volume.continuePlay) {
        if (sound::Sound* lounge = of->sound("LoungeLoop")) lounge->stop();
        of->playNextMusicTrack(theGameData ? theGameData->getCurrentYear(true) : 1900);
    }
    if (parent_ && parent_->isShuttingDown()) return;
    if (of && of->viewport) of->viewport->setCamera(nullptr);
    if (services_) services_->setSceneManager(nullptr);
    view_.reset();
    if (of && of->root && sceneMgr_) of->root->destroySceneManager(sceneMgr_);
    sceneMgr_ = nullptr;
    camera_ = nullptr;
    body::BodyScene::closeDecalGroup();
}

void RnDState::resume() {
    ScreenState::resume();
    resumed_ = true;
}

void RnDState::update(double) {
    // A pending switch goes first, then a resume's pop; the music plays in the frame's
    // turn (StudioScreen::frameMusic).
    if (screen_->servePendingSwitch()) {
        services_->runStateRequest();
        return;
    }
    if (resumed_) {
        resumed_ = false;
        parent_->popAppState();
        return;
    }
    screen_->update();
    services_->runStateRequest();
}

void RnDState::playMusic() {
    OF& of = *OF::getSingletonPtr();
    const bool playlist = of.volume.continuePlay;
    // With the playlist on, a finished track is followed by exactly one next track.
    if (playlist) {
        if (of.currentMusic && of.currentMusic->isPlaying()) {
            nextTrackStarted_ = false;
        } else if ((!of.currentMusic || of.currentMusic->isStopped()) && !nextTrackStarted_) {
            of.playNextMusicTrack(theGameData->getCurrentYear(true));
            nextTrackStarted_ = true;
        }
    }
    // The music waits while a tutorial voice speaks.
    sound::Sound* lounge = of.sound("LoungeLoop");
    if (of.tutorialVoice && of.tutorialVoice->isPlaying()) {
        if (!playlist && lounge && !lounge->isPaused()) lounge->pause();
        if (playlist && of.currentMusic && !of.currentMusic->isPaused()) of.currentMusic->pause();
    } else if (playlist && of.currentMusic && of.currentMusic->isPaused()) {
        of.currentMusic->play();
    } else if (lounge && lounge->isPaused()) {
        lounge->play();
    }
}

bool RnDState::keyPressed(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    const bool ctrl = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Ctrl);
    const bool alt = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Alt);
    if (e.key == OIS::KC_LCONTROL) ctrlDown_ = true;
    // The studio's shortcuts first, then the GUI and the framework see the key; a key
    // that does not repeat while held is released to them at once.
    screen_->keyPressed(e.key, ctrl, alt);
    if (e.key != OIS::KC_TAB) injectKeyDown(e);
    of.keyPressed(e);
    releaseUnlessHeld(e);
    return true;
}

bool RnDState::keyReleased(const OIS::KeyEvent& e) {
    if (gui_ && e.key != OIS::KC_TAB) gui_->keyReleased(e);
    OF::getSingletonPtr()->keyReleased(e);
    if (keyReleaseFromPress_) return true;
    if (e.key == OIS::KC_LCONTROL) ctrlDown_ = false;
    screen_->keyReleased(e.key, gui_ && takesTypedKeys(gui_->manager().getLastClickedWidget()));
    return true;
}

bool RnDState::mouseMoved(const OIS::MouseEvent& e) {
    if (!gui_) return true;
    gui::GUIManager& manager = gui_->manager();
    try {
        // The wheel is the GUI's alone: the view zooms by its bar and keys.
        if (e.state.Z.rel != 0) {
            manager.injectMouseWheelChange(static_cast<float>(e.state.Z.rel));
            return true;
        }
        moveGuiPointer(manager, e, *OF::getSingletonPtr());
        if (gui::MouseCursor* cursor = manager.getMouseCursor()) screen_->pointerAt(cursor->getPosition());
        if (rightButtonDown_ && view_) {
            // Orbit about the design, or with Ctrl tilt; the light follows while its box is ticked.
            if (!ctrlDown_) {
                auto* follow =
                    dynamic_cast<gui::CheckBox*>(screen_->sheet()->findWidget("CheckBox_LightControl_Follow", false));
                view_->orbit(static_cast<float>(e.state.X.rel) * 0.25f, follow && follow->getChecked());
            } else {
                view_->tilt(static_cast<float>(e.state.Y.rel) * 0.15f);
            }
        }
        if (bodyDesign_) {
            float x = 0, y = 0;
            gui::Widget* under = nullptr;
            body::cursorOverRoom(manager, x, y, under);
            return bodyDesign_->mouseMoved(x, y, under);
        }
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
    }
    return true;
}

bool RnDState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    OF::getSingletonPtr()->mousePressed(e, id);
    if (id == OIS::MB_Right) rightButtonDown_ = true;
    try {
        // The room's pick comes first: what lies under the cursor is read before the GUI moves.
        float x = 0, y = 0;
        gui::Widget* under = nullptr;
        body::cursorOverRoom(gui_->manager(), x, y, under);
        if (bodyDesign_) bodyDesign_->mousePressed(static_cast<int>(id), x, y, under);
        gui_->mousePressed(id);
        // The control under the pointer answers with its click, and a text box takes the keys.
        if (gui::Widget* widget = gui_->manager().getWidgetUnderMouseCursor()) {
            const std::string sound = clickSoundFor(*widget);
            if (!sound.empty()) services_->playSound(sound);
            if (widget->getClass() == "TextBox" && screen_->sheet()) screen_->sheet()->setKeyboardListener(widget);
        }
    } catch (const gui::Exception& ex) {
        logMessage(ex.getFullDescription());
    }
    return true;
}

bool RnDState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    if (id == OIS::MB_Right) rightButtonDown_ = false;
    float x = 0, y = 0;
    gui::Widget* under = nullptr;
    body::cursorOverRoom(gui_->manager(), x, y, under);
    // The room's release first: a paint, a drop or a stamp there; one it takes (a decal
    // dragged, stamped or dropped, or such a release over a widget) the GUI never sees.
    // A selector button's release reaches the GUI only after it, so it arms what the
    // next release over the body places.
    if (bodyDesign_ && bodyDesign_->mouseReleased(static_cast<int>(id), x, y, under)) {
        if (id == OIS::MB_Left) gui_->manager().dropMousePress();
        return true;
    }
    try {
        gui_->mouseReleased(id);
    } catch (const gui::Exception& ex) {
        logMessage("Exception: " + ex.getFullDescription());
    }
    return OF::getSingletonPtr()->mouseReleased(e, id);
}
