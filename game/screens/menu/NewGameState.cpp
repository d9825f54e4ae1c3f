/*
 * Runs the new-game menu over a live 3D world map: entering builds the scene and its camera, and
 * exiting takes the scene and the GUI down again. Input handlers rarely move the camera
 * themselves; keys and screen edges set the world's moveVector, and stepWorld applies it from the
 * update until something zeroes it. A left click becomes a ray into the scene, and the city it
 * hits is handed to the screen. The services, the world and the screen logic are made once and
 * kept between visits, while the scene manager is new on each enter.
 */
#include "screens/menu/NewGameState.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include "base/Log.h"
#include "app/OF.h"
#include "app/ScreenGUI.h"
#include "data/core/GameData.h"
#include "gui/ogre/OgreGUIManager.h"
#include "gui/Sheet.h"
#include "gui/Widget.h"
#include "os/Portability.h"
#include "screens/common/FrameworkScreenServices.h"
#include "screens/common/ScreenPointerInput.h"
#include "screens/menu/NewGameScreen.h"
#include "screens/mapview/WorldMapScene.h"

namespace {

// Widgets the world keeps moving under: the two panels and the zoom buttons.
bool holdsWorldStill(const gui::Widget* widget) {
    // No widget under the pointer means the bare map, so the world may move.
    if (!widget) return false;
    const std::string& n = widget->getName();
    return n != "TopPanel" && n != "Button_ZoomOut" && n != "Button_ZoomIn" && n != "BottomLeftPanel";
}

}  // namespace

NewGameState::NewGameState() : ScreenState("NewGameState") {}
// Defined here because the header only forward-declares the held types, and unique_ptr needs them
// complete to delete them.
NewGameState::~NewGameState() = default;

AppState* makeNewGameState() { return new NewGameState(); }

void NewGameState::enter() {
    OF& of = *OF::getSingletonPtr();
    // The screen is built last because it takes references to the services and the world. Members
    // are destroyed in reverse order of declaration, so it also goes before them.
    if (!screen_) {
        services_ = std::make_unique<FrameworkScreenServices>(of, *theGameData, *parent_);
        world_ = std::make_unique<WorldMapScene>();
        screen_ = std::make_unique<menu::NewGameScreen>(*services_, *theGameData, *world_);
    }
    // A button may have been released while another state had the input, so a held right button is
    // not carried over from the last visit.
    rightHeld_ = keyReleaseFromPress_ = false;
    os::pumpWindowMessage();
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "GameSceneMgr");
    sceneMgr_->setAmbientLight(Ogre::ColourValue(0.1f, 0.1f, 0.1f, 1));
    os::pumpWindowMessage();
    const MapInfo* map = services_->gameServices().selectedMap();
    camera_ = map ? world_->build(sceneMgr_, *theGameData, *map, of.settings.ld) : nullptr;
    if (!camera_) {
        // Without its map the screen still works, over an empty scene.
        logMessage("NewGameState: no world map to show");
        // A build that gave up may already have made "Camera", and Ogre throws on a second camera
        // of the same name, so an existing one is reused.
        camera_ = sceneMgr_->hasCamera("Camera") ? sceneMgr_->getCamera("Camera") : sceneMgr_->createCamera("Camera");
        camera_->setNearClipDistance(1);
    }
    os::pumpWindowMessage();
    camera_->setAspectRatio(viewportAspect());
    of.viewport->setCamera(camera_);
    os::pumpWindowMessage();
    screen_->enter();
    showGui("NewGameGUIManager", *screen_->sheet(), services_.get());
}

void NewGameState::exit() {
    const bool ending = shuttingDown();
    if (screen_) screen_->exit(ending);
    dropGui(services_.get());
    // The scene's own engine objects (pick query, culling frustum) go on every exit: at
    // shutdown the engine root is deleted before this screen is.
    if (world_) world_->clear();
    // At shutdown the scene manager is left to the engine root, which destroys it along with
    // itself.
    if (!ending) dropScene();
}

bool NewGameState::pause() {
    screen_->pause();
    return true;
}

void NewGameState::resume() {
    screen_->resume();
    restoreCamera();
}

void NewGameState::update(double) {
    // The camera step goes in as a callback, so the screen decides whether it runs in this update.
    screen_->update([this] { stepWorld(); });
    // A switch the screen asked for runs last: this screen exits inside it.
    services_->runStateRequest();
}

bool NewGameState::needsFrame() { return world_ && world_->takeChanged(); }

void NewGameState::stepWorld() {
    if (!world_) return;
    gui::GUIManager* manager = gui_ ? &gui_->manager() : nullptr;
    if (manager && holdsWorldStill(manager->getWidgetUnderMouseCursor())) return;
    world_->moveWorld();
}

bool NewGameState::keyPressed(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    if (e.key == OIS::KC_RETURN) screen_->pressDefaultButton();
    // Escape is handled before creatorOpen is asked, so the rest of this press goes by the state
    // Escape leaves behind.
    if (e.key == OIS::KC_ESCAPE) screen_->onEscape();
    if (!screen_->creatorOpen()) {
        const Ogre::Vector3 S = world_->mapSize();
        // Pan steps scale with the map: at sensitivity 0.5, m2 is 1 and a map 1000 deep moves 1 *
        // 0.005 * 1000 = 5 units a step. Q and Z use the same share of the depth but ignore the
        // sensitivity.
        const float m2 = 2 * of.settings.mapSensitivity;
        const double step = 0.005;
        auto pan = [&](double x, double y, double z) {
            world_->moveVector = Ogre::Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
        };
        switch (e.key) {
            case OIS::KC_S: case OIS::KC_DOWN: pan(0, 0, -m2 * step * S.z); break;
            case OIS::KC_W: case OIS::KC_UP: pan(0, 0, m2 * step * S.z); break;
            case OIS::KC_D: case OIS::KC_RIGHT: pan(-m2 * step * S.x, 0, 0); break;
            case OIS::KC_A: case OIS::KC_LEFT: pan(m2 * step * S.x, 0, 0); break;
            case OIS::KC_Q: pan(0, -step * S.z, 0); break;
            case OIS::KC_Z: pan(0, step * S.z, 0); break;
            default: break;
        }
    } else if (gui_) {
        injectKeyDown(e);
        releaseUnlessHeld(e);
    }
    return of.keyPressed(e);
}

bool NewGameState::keyReleased(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    if (gui_) gui_->manager().injectKeyUp(e.key);
    // Releasing any key stops the pan, even if another pan key is still down.
    if (world_) world_->moveVector = Ogre::Vector3::ZERO;
    if (keyReleaseFromPress_) return true;
    if (screen_->creatorOpen()) {
        if (e.key == OIS::KC_TAB) of.focusNextTextBox(screen_->sheet());
    } else if (e.key == OIS::KC_F11 && !of.settings.disableHotkeys && of.tutorialStep() == -1) {
        of.saveCustomGUILayout(2, screen_->sheet(), false);
    }
    return true;
}

bool NewGameState::mouseMoved(const OIS::MouseEvent& e) {
    if (!gui_) return true;
    OF& of = *OF::getSingletonPtr();
    gui::GUIManager& manager = gui_->manager();
    // A wheel turn returns before moveVector is reset, so it does not interrupt a running pan.
    if (e.state.Z.rel != 0) {
        manager.injectMouseWheelChange(static_cast<float>(e.state.Z.rel));
        return true;
    }
    world_->moveVector = Ogre::Vector3::ZERO;
    if (rightHeld_) return true;
    moveGuiPointer(manager, e, of);
    // Resting near an edge pans the world; the update keeps panning until the pointer moves.
    // The edge test reads the pointer where this move put it: the position before the
    // move (the top-left corner before the first one) would pan a screen it has left.
    const gui::Point p = manager.getMouseCursor()->getPosition();
    const Ogre::Vector3 S = world_->mapSize();
    // The added 0.1 keeps edge panning alive at sensitivity 0. At 0.5, g is 1.1 and a map 1000
    // wide moves 1.1 * 0.002 * 1000 = 2.2 units a step.
    const float g = 2 * of.settings.mapSensitivity + 0.1f;
    const float w = static_cast<float>(of.viewport->getActualWidth());
    const float h = static_cast<float>(of.viewport->getActualHeight());
    // The border is 25 pixels: on a 1920-wide viewport x <= 25 or x >= 1895. In a corner the
    // sideways pan wins, as the vertical test is only its else.
    if (p.x <= 25 || p.x >= w - 25)
        world_->moveVector = Ogre::Vector3((p.x <= 25 ? 1 : -1) * g * 0.002f * S.x, 0, 0);
    else if (p.y <= 25 || p.y >= h - 25)
        world_->moveVector = Ogre::Vector3(0, 0, (p.y <= 25 ? 1 : -1) * g * 0.002f * S.z);
    else
        return true;
    stepWorld();
    return true;
}

bool NewGameState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    world_->moveVector = Ogre::Vector3::ZERO;
    OF::getSingletonPtr()->mousePressed(e, id);
    gui_->manager().injectMouseButtonDown(static_cast<int>(id));
    // Picking follows the GUI's own handling of the press, so it is judged by the widgets and
    // windows as the press left them.
    if (id == OIS::MB_Left) pickCityAtCursor();
    if (id == OIS::MB_Right) rightHeld_ = true;
    answerGuiPress(gui_->manager(), *services_);
    return true;
}

bool NewGameState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    gui_->manager().injectMouseButtonUp(static_cast<int>(id));
    if (id == OIS::MB_Right) rightHeld_ = false;
    return OF::getSingletonPtr()->mouseReleased(e, id);
}

void NewGameState::pickCityAtCursor() {
    OF& of = *OF::getSingletonPtr();
    gui::GUIManager& manager = gui_->manager();
    world_->renewPickQuery();
    if (screen_->creatorOpen() || !screen_->mapClicksAllowed() || manager.getWidgetUnderMouseCursor()) return;
    const gui::Point p = manager.getMouseCursor()->getPosition();
    // Ogre wants the position as a fraction of the view, so pixel 960 of 1920 becomes 0.5.
    Ogre::Ray ray = camera_->getCameraToViewportRay(p.x / static_cast<float>(of.renderWindow->getWidth()),
                                                    p.y / static_cast<float>(of.renderWindow->getHeight()));
    const std::string city = world_->pickCity(ray);
    // An empty name means the ray hit no city, and the current choice stays.
    if (!city.empty()) screen_->selectCity(city);
}
