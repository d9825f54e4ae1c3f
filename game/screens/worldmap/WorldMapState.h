#pragma once
// The world map as a screen of the program: the map of the year with its city markers
// under the fixed camera (the new-game map's scene), panned by keys and the screen's
// edges and zoomed by keys and buttons, a city picked with the mouse, the hot keys and
// the frames. The windows and handlers are WorldMapScreen's; this class lives as long
// as the program.
#include <memory>

#include "screens/common/ScreenState.h"

namespace worldmap {
class WorldMapScreen;
}  // namespace worldmap
class FrameworkScreenServices;
class WorldMapScene;
class ScenePlaces;

class WorldMapState : public ScreenState {
public:
    WorldMapState();
    ~WorldMapState() override;

    void enter() override;
    void exit() override;
    void update(double timeSinceLastFrame) override;
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // The screen's logic and its world, for the program's tests; null before the first enter.
    worldmap::WorldMapScreen* screen() const { return screen_.get(); }
    WorldMapScene* world() const { return world_.get(); }

private:
    void stepWorld();
    void pickCityAtCursor();
    // The city under the pointer in the upper panel and the city popup.
    void hoverCityAtCursor();
    // Keys go to the windows (a text box has the keyboard) rather than moving the map.
    bool keysToGui() const;

    std::unique_ptr<FrameworkScreenServices> services_;
    std::unique_ptr<WorldMapScene> world_;
    std::unique_ptr<worldmap::WorldMapScreen> screen_;
    std::unique_ptr<ScenePlaces> places_;
    // A box dragged over the map while a custom district picks its cities.
    bool dragging_ = false;
    float dragX_ = 0, dragY_ = 0;
};

// Makes the world map for the screen table.
AppState* makeWorldMapState();
