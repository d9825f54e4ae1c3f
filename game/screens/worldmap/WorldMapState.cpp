/*
 * Runs the world map while it is the active screen, joining input, the GUI and a 3D scene.
 * Entering builds a scene, camera and GUI around objects kept from the first entry; leaving takes
 * the scene down but keeps those objects. Key and edge handlers write a pan vector into the world,
 * and the per-frame update applies it until something resets it. Mouse presses become camera rays
 * that find a city, or the corners of a selection box measured in fractions of the window.
 */
#include "screens/worldmap/WorldMapState.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "app/OF.h"
#include "app/ScreenGUI.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/Sheet.h"
#include "gui/Widget.h"
#include "gui/ogre/OgreGUIManager.h"
#include "os/Portability.h"
#include "screens/mapview/CityQueries.h"
#include "screens/common/FrameworkScreenServices.h"
#include "screens/common/ScreenPointerInput.h"
#include "screens/mapview/WorldMapScene.h"
#include "screens/worldmap/WorldMapScreen.h"

using worldmap::WorldMapScreen;

namespace {

// Zero stands for no render window; a drag starts only when this is above zero, so its divisions
// by the width are sound.
float renderWidth() {
    OF* of = OF::getSingletonPtr();
    return of && of->renderWindow ? static_cast<float>(of->renderWindow->getWidth()) : 0.0f;
}

// Falls back to 1 rather than 0 because callers divide by it without a test of their own.
float renderHeight() {
    OF* of = OF::getSingletonPtr();
    return of && of->renderWindow ? static_cast<float>(of->renderWindow->getHeight()) : 1.0f;
}

// Widgets the world keeps moving under: the panels and the zoom buttons.
bool holdsWorldStill(const gui::Widget* widget) {
    // No widget means the pointer is over the bare map, which may move.
    if (!widget) return false;
    const std::string& n = widget->getName();
    // Names are compared exactly, so a widget inside a panel, under another name, does hold the
    // world still.
    return n != "SidePanel" && n != "TopPanel" && n != "BottomPanel" && n != "Button_ZoomOut" && n != "Button_ZoomIn";
}

}  // namespace

// What a box dragged over the map meets in the scene.
class ScenePlaces : public worldmap::MarkerPlaces {
public:
    // Borrowed, not owned: set on enter and nulled on exit. While it is null the queries find
    // nothing and the box calls do nothing.
    WorldMapScene* world = nullptr;
    std::vector<std::string> visibleInBox(float left, float top, float right, float bottom) override {
        return world ? world->visibleInBox(left, top, right, bottom) : std::vector<std::string>();
    }
    void showBox(float left, float top, float right, float bottom) override {
        if (world) world->showSelectionBox(left, top, right, bottom);
    }
    void hideBox() override {
        if (world) world->hideSelectionBox();
    }
};

WorldMapState::WorldMapState() : ScreenState("WorldMapState") {}
// Defined here because the unique_ptr members need their complete types, which the header only
// forward-declares.
WorldMapState::~WorldMapState() = default;

AppState* makeWorldMapState() { return new WorldMapState(); }

void WorldMapState::enter() {
    OF& of = *OF::getSingletonPtr();
    // Built once and reused by later entries. The screen is made last since it is handed the
    // services and the world.
    if (!screen_) {
        services_ = std::make_unique<FrameworkScreenServices>(of, *theGameData, *parent_);
        world_ = std::make_unique<WorldMapScene>();
        screen_ = std::make_unique<worldmap::WorldMapScreen>(*services_, *theGameData, *world_);
    }
    keyReleaseFromPress_ = false;
    sceneMgr_ = of.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "WorldMapSceneMgr");
    sceneMgr_->setAmbientLight(Ogre::ColourValue(1, 1, 1, 1));
    os::pumpWindowMessage();
    const MapInfo* map = services_->gameServices().selectedMap();
    camera_ = map ? world_->build(sceneMgr_, *theGameData, *map, of.settings.ld, WorldMapScene::Screen::WorldMap) : nullptr;
    if (!camera_) {
        // Without its map the screen still works, over an empty scene.
        logMessage("WorldMapState: no world map to show");
        // A failed build may already have made a camera of this name, and Ogre throws on a second
        // one with the same name, so an existing one is taken first.
        camera_ = sceneMgr_->hasCamera("Camera") ? sceneMgr_->getCamera("Camera") : sceneMgr_->createCamera("Camera");
        camera_->setNearClipDistance(1);
    }
    camera_->setAspectRatio(viewportAspect());
    of.viewport->setCamera(camera_);
    screen_->enter();
    if (!places_) places_ = std::make_unique<ScenePlaces>();
    // Set on every entry, as exit nulls it even though the object itself is kept.
    places_->world = world_.get();
    screen_->core().setMarkerPlaces(places_.get());
    showGui("WorldMapStateGUIManager", *screen_->sheet(), services_.get());
    services_->playMusic();
}

void WorldMapState::exit() {
    // Read once at the top, so the screen's exit and the choice to drop the scene below follow the
    // same answer.
    const bool ending = shuttingDown();
    // Cut before the world is cleared, so a late box query gets an empty list instead of reaching
    // into a cleared world.
    if (places_) places_->world = nullptr;
    dragging_ = false;
    if (screen_) screen_->exit(ending);
    dropGui(services_.get());
    // The world lets go of its contents before the scene they were built in is dropped.
    if (world_) world_->clear();
    if (!ending) dropScene();
}

void WorldMapState::update(double) {
    stepWorld();
    screen_->update();
    // A screen change the screen asked for runs last: this screen exits inside it.
    services_->runStateRequest();
}

void WorldMapState::stepWorld() {
    if (!world_) return;
    gui::GUIManager* manager = gui_ ? &gui_->manager() : nullptr;
    if (manager && holdsWorldStill(manager->getWidgetUnderMouseCursor())) return;
    world_->moveWorld();
}

bool WorldMapState::keysToGui() const { return screen_->typing(); }

bool WorldMapState::keyPressed(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    // Return is consumed only if a default button was pressed; otherwise it carries on through the
    // checks below like other keys.
    if (e.key == OIS::KC_RETURN && screen_->pressFocusedWindowDefaultButton()) {
        if (gui_) gui_->manager().injectKeyDown(e.key);
        return true;
    }
    const bool ctrl = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Ctrl);
    const bool alt = of.keyboard && of.keyboard->isModifierDown(OIS::Keyboard::Alt);
    if (e.key != OIS::KC_TAB && screen_->modifierHotKey(e.key, ctrl, alt)) return true;
    if (e.key == OIS::KC_ESCAPE) {
        // Handled ahead of the typing check, so Escape reaches the screen even while a text box
        // has the keyboard.
        screen_->onEscape();
        return of.keyPressed(e);
    }
    // A text box with the keyboard takes the keys too, wherever it is (the notepad's).
    if (screen_->blockingWindowOpen(true) || keysToGui()) {
        // Period and comma step through the facility cities unless they are being typed.
        const gui::Widget* saveAs = screen_->sheet()->findWidget("Window_SaveGameAs", false);
        // The step itself is tried last, after the typing and save window tests. A false result
        // ends the key here; a true one lets it go on to the GUI.
        if (WorldMapScreen::facilityStepKey(e.key) && !keysToGui() && !(saveAs && saveAs->getVisible()) &&
            !screen_->stepFacilityCity(e.key == OIS::KC_PERIOD))
            return true;
        injectKeyDown(e);
        releaseUnlessHeld(e);
        return of.keyPressed(e);
    }
    // Each frame the keys move the map by twice three times the map speed setting.
    const float s = of.settings.mapSensitivity * 2 * 3;
    // Replaces the vector rather than adding to it: W followed by D pans sideways only, not
    // diagonally. With a map speed of 1.5, s is 9.
    auto pan = [&](float x, float y, float z) { world_->moveVector = Ogre::Vector3(x, y, z); };
    switch (e.key) {
        case OIS::KC_S: case OIS::KC_DOWN: pan(0, 0, -s); break;
        case OIS::KC_W: case OIS::KC_UP: pan(0, 0, s); break;
        case OIS::KC_D: case OIS::KC_RIGHT: pan(-s, 0, 0); break;
        case OIS::KC_A: case OIS::KC_LEFT: pan(s, 0, 0); break;
        case OIS::KC_Q: pan(0, -s, 0); break;
        case OIS::KC_Z: pan(0, s, 0); break;
        default: break;
    }
    return of.keyPressed(e);
}

bool WorldMapState::keyReleased(const OIS::KeyEvent& e) {
    OF& of = *OF::getSingletonPtr();
    if (gui_) gui_->manager().injectKeyUp(e.key);
    // With this flag set the release stops at the GUI: the pan goes on and no hot key runs.
    if (keyReleaseFromPress_) return true;
    // Releasing any key stops the pan, not just the key that began it.
    if (world_) world_->moveVector = Ogre::Vector3::ZERO;
    // Tab and the hot keys, the screens' shared keys.
    screen_->functionKeyReleased(e.key, typingInGui());
    return of.keyReleased(e);
}

bool WorldMapState::mouseMoved(const OIS::MouseEvent& e) {
    if (!gui_ || moveGuiPointerOrWheel(e)) return true;
    OF& of = *OF::getSingletonPtr();
    gui::GUIManager& manager = gui_->manager();
    // Cleared before the edge tests, so moving away from an edge ends the pan.
    world_->moveVector = Ogre::Vector3::ZERO;
    screen_->pointerAt(manager.getMouseCursor()->getPosition());
    if (dragging_ && renderWidth() > 0) {
        const gui::Point at = manager.getMouseCursor()->getPosition();
        // Corners are fractions of the window: x = 480 in a 1920 wide window is 0.25.
        screen_->core().showDragBox(dragX_, dragY_, at.x / renderWidth(), at.y / renderHeight());
    }
    hoverCityAtCursor();
    // Resting near an edge pans the world; the update keeps panning until the pointer moves.
    const gui::Point p = manager.getMouseCursor()->getPosition();
    // Resting within 25 pixels of an edge moves the map by 2 x 1.85 times the map speed.
    const float k2 = static_cast<float>(2 * (static_cast<double>(of.settings.mapSensitivity) * 1.85));
    const float w = static_cast<float>(of.viewport->getActualWidth());
    const float h = static_cast<float>(of.viewport->getActualHeight());
    // The sides are tested before top and bottom, so a corner pans sideways only. At a width of
    // 1920 the right band starts at 1895.
    if (p.x <= 25) world_->moveVector = Ogre::Vector3(k2, 0, 0);
    else if (p.x >= w - 25) world_->moveVector = Ogre::Vector3(-k2, 0, 0);
    else if (p.y <= 25) world_->moveVector = Ogre::Vector3(0, 0, k2);
    else if (p.y >= h - 25) world_->moveVector = Ogre::Vector3(0, 0, -k2);
    else return true;
    // Moves at once, in addition to the step each update makes, and still obeys the widget check.
    stepWorld();
    return true;
}

bool WorldMapState::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    world_->moveVector = Ogre::Vector3::ZERO;
    OF::getSingletonPtr()->mousePressed(e, id);
    gui_->manager().injectMouseButtonDown(static_cast<int>(id));
    // Either button picks on the map.
    const bool mapButton = id == OIS::MB_Left || id == OIS::MB_Right;
    // If picking mode is on but a widget is in the way, control falls to pickCityAtCursor, which
    // repeats the widget test and picks nothing.
    if (mapButton && screen_->core().pickingMode() &&
        screen_->passesToMap(gui_->manager().getWidgetUnderMouseCursor()) &&
        renderWidth() > 0) {
        // Picking a custom district's cities: the press starts a box.
        const gui::Point p = gui_->manager().getMouseCursor()->getPosition();
        dragging_ = true;
        dragX_ = p.x / renderWidth();
        dragY_ = p.y / renderHeight();
    } else if (mapButton) {
        pickCityAtCursor();
    }
    answerGuiPress(gui_->manager(), *services_);
    return true;
}

bool WorldMapState::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!gui_) return true;
    gui_->manager().injectMouseButtonUp(static_cast<int>(id));
    // Either button's release ends the box, whichever one started it.
    if (dragging_ && (id == OIS::MB_Left || id == OIS::MB_Right)) {
        dragging_ = false;
        screen_->core().hideDragBox();
        OF& of = *OF::getSingletonPtr();
        const gui::Point p = gui_->manager().getMouseCursor()->getPosition();
        const float x = p.x / renderWidth(), y = p.y / renderHeight();
        // Only the left Ctrl key counts here, unlike the modifier test in keyPressed.
        const bool additive = of.keyboard && of.keyboard->isKeyDown(OIS::KC_LCONTROL);
        const std::string city = camera_ ? world_->pickCity(camera_->getCameraToViewportRay(x, y)) : std::string();
        // With no city under the pointer the text is empty and atoi gives 0, so 0 means none. A
        // plain click arrives as a box whose corners coincide, plus the city it hit.
        screen_->core().finishDragBox(dragX_, dragY_, x, y, additive, std::atoi(city.c_str()));
    }
    return OF::getSingletonPtr()->mouseReleased(e, id);
}

void WorldMapState::pickCityAtCursor() {
    OF& of = *OF::getSingletonPtr();
    gui::GUIManager& manager = gui_->manager();
    if (!screen_->mapClicksAllowed() || !screen_->passesToMap(manager.getWidgetUnderMouseCursor())) return;
    if (!camera_ || !of.renderWindow) return;
    const gui::Point p = manager.getMouseCursor()->getPosition();
    Ogre::Ray ray = camera_->getCameraToViewportRay(p.x / static_cast<float>(of.renderWindow->getWidth()),
                                                    p.y / static_cast<float>(of.renderWindow->getHeight()));
    const std::string city = world_->pickCity(ray);
    // A ray that meets no city leaves the current selection alone.
    if (!city.empty()) screen_->selectCity(city);
}

void WorldMapState::hoverCityAtCursor() {
    OF& of = *OF::getSingletonPtr();
    gui::GUIManager& manager = gui_->manager();
    if (!camera_ || !of.renderWindow || !world_ || !screen_->hoverCounts(manager.getWidgetUnderMouseCursor())) return;
    const gui::Point p = manager.getMouseCursor()->getPosition();
    Ogre::Ray ray = camera_->getCameraToViewportRay(p.x / static_cast<float>(of.renderWindow->getWidth()),
                                                    p.y / static_cast<float>(of.renderWindow->getHeight()));
    // Unlike a click, an empty result is passed on too, so the screen hears that the pointer is
    // over no city. The position is in pixels, not fractions.
    screen_->hoverCity(world_->pickCity(ray), p.x, p.y);
}
