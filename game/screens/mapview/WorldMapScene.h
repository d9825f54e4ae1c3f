#pragma once
// The 3D world of the new-game screen and the world map: the map scene with one marker per city placed by
// latitude and longitude, the camera step that slides the world under the fixed
// camera within the map's limits, and picking a marker with a ray from the camera.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <OgreRay.h>
#include <OgreVector.h>

#include "screens/mapview/MarkerView.h"

namespace Ogre {
class Camera;
class Entity;
class PlaneBoundedVolumeListSceneQuery;
class RaySceneQuery;
class SceneManager;
}  // namespace Ogre
struct MapInfo;
class GameData;
class SelectionBox;

class WorldMapScene : public mapview::MarkerView {
public:
    WorldMapScene();
    ~WorldMapScene() override;

    // The two screens that show this world differ in where the light stands and in the
    // month whose material a turn-based change takes: the new-game screen always month 1,
    // the world map the current month.
    enum class Screen { NewGame, WorldMap };
    // Builds the light, the scene of the map's change for the current year, the
    // markers, the world map's dragged box and the map's material in the scene manager. Answers the scene's camera
    // "Camera", or null (logged) when the scene could not be loaded.
    Ogre::Camera* build(Ogre::SceneManager* sceneManager, GameData& data, const MapInfo& map, bool lowDetail,
                        Screen screen = Screen::NewGame);
    // Destroys the pick query, takes the culling frustum off the camera and destroys it,
    // and forgets the scene. Called before the scene manager or the engine goes.
    void clear();

    bool setMarkerMaterial(int city, const std::string& material) override;
    bool showMarkerPicked(int city, bool picked) override;
    // The names of the nodes of the visible objects in the box dragged over the viewport
    // (corners as fractions of it, left < right, top < bottom), in the scene query's order:
    // the volume of five planes through the camera's rays at the corners.
    std::vector<std::string> visibleInBox(float left, float top, float right, float bottom);
    // The world map's dragged box, drawn over the view between the corners (fractions of the
    // viewport), and hidden again; the box stays where it is drawn when the world moves.
    void showSelectionBox(float left, float top, float right, float bottom);
    void hideSelectionBox();
    void scaleMarkers(float s) override;
    // How far one click of a zoom button lifts or lowers the world.
    static constexpr float kZoomStep = 30.0f;
    // One zoom step up or down, then the world stands still.
    void zoomStep(bool in) override;

    // The untransformed size of the map entity (zero without a map).
    Ogre::Vector3 mapSize() const;
    // One camera step: moves every node under the root but the dragged box by the move vector, or wraps
    // them a map width round, or pushes them back when the camera left the limits
    // (the move vector then stops).
    void moveWorld();
    // The displacement of the next camera step.
    Ogre::Vector3 moveVector = Ogre::Vector3::ZERO;

    // Replaces the pick query by a fresh one; the new-game screen does so on every left click.
    void renewPickQuery();
    // The city whose marker the ray meets (its node's name, the id in decimal), "" for none.
    // The world map casts a fresh ray query each time; the new-game map uses the one renewed
    // last and picks nothing (logged) without one. The new-game map also takes a marker whose
    // box alone the ray meets, or the marker within a unit of where it meets the map; the
    // world map only the nearest triangle met, and nothing when that is the map's own.
    std::string pickCity(const Ogre::Ray& ray);
    // Whether the world moved or a marker changed since the last call.
    bool takeChanged() { return std::exchange(changed_, false); }

private:
    class NoCullFrustum;
    // The entity named by the city id, and the first object on the node named by it.
    Ogre::Entity* markerOf(int city) const;
    Ogre::Entity* markerOnNodeOf(int city) const;
    std::string nearestCityTo(const Ogre::Ray& ray) const;

    Ogre::SceneManager* scene_ = nullptr;
    Screen screen_ = Screen::NewGame;
    Ogre::Camera* camera_ = nullptr;
    const MapInfo* map_ = nullptr;
    std::vector<int> cities_;
    int totalCities_ = 0;
    Ogre::RaySceneQuery* query_ = nullptr;
    Ogre::PlaneBoundedVolumeListSceneQuery* volumeQuery_ = nullptr;
    SelectionBox* selectionBox_ = nullptr;
    std::unique_ptr<NoCullFrustum> noCull_;
    bool changed_ = false;
};
