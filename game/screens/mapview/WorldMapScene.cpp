#include "screens/mapview/WorldMapScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreFrustum.h>
#include <OgreLight.h>
#include <OgreMaterialManager.h>
#include <OgreMath.h>
#include <OgrePass.h>
#include <OgrePlaneBoundedVolume.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include "base/Log.h"
#include "core/MapInfo.h"
#include "data/core/GameData.h"
#include "render/DotSceneLoader.h"
#include "render/MeshData.h"
#include "render/SelectionBox.h"
#include "screens/mapview/CityQueries.h"
#include "screens/mapview/WorldMapMeshes.h"
#include "screens/mapview/WorldMapRules.h"

namespace {

// The map pieces a click never picks.
bool isMapPiece(const std::string& name) {
    return name == "World_Map" || name == "World_Map01" || name == "World_Map02" || name == "World_Map_Border";
}

}  // namespace

// A frustum that finds every object visible, so no marker is ever culled.
class WorldMapScene::NoCullFrustum : public Ogre::Frustum {
public:
    bool isVisible(const Ogre::AxisAlignedBox&, Ogre::FrustumPlane* = nullptr) const override { return true; }
    bool isVisible(const Ogre::Sphere&, Ogre::FrustumPlane* = nullptr) const override { return true; }
    bool isVisible(const Ogre::Vector3&, Ogre::FrustumPlane* = nullptr) const override { return true; }
};

WorldMapScene::WorldMapScene() = default;
// The owner clears the scene while its scene manager exists; this only catches a scene
// left uncleared while the engine still runs (tests build and drop scenes freely).
WorldMapScene::~WorldMapScene() { clear(); }

Ogre::Camera* WorldMapScene::build(Ogre::SceneManager* sceneManager, GameData& data, const MapInfo& map,
                                   bool lowDetail, Screen screen) {
    clear();
    scene_ = sceneManager;
    screen_ = screen;
    map_ = &map;
    moveVector = Ogre::Vector3::ZERO;
    const int year = data.getCurrentYear(true);

    const bool newGame = screen == Screen::NewGame;
    if (!newGame) {
        // The dragged box: its material made when no content gives one, the box at the
        // root's own child "SelectionBox", hidden until a drag.
        auto& materials = Ogre::MaterialManager::getSingleton();
        if (!materials.getByName("SelectionBox", Ogre::RGN_AUTODETECT)) {
            Ogre::Pass* pass = materials.create("SelectionBox", "General")->getTechnique(0)->getPass(0);
            pass->setLightingEnabled(true);
            pass->setDiffuse(0.95f, 0.2f, 1.0f, 0.0f);
            pass->setAmbient(0.95f, 0.2f, 1.0f);
            pass->setSelfIllumination(0.95f, 0.2f, 1.0f);
        }
        selectionBox_ = new SelectionBox("SelectionBox");
        selectionBox_->setRenderQueueGroup(100);
        selectionBox_->setVisible(false);
        scene_->getRootSceneNode()->createChildSceneNode("SelectionBox")->attachObject(selectionBox_);
    }
    Ogre::Light* light = scene_->createLight("MapLight");
    light->setType(Ogre::Light::LT_POINT);
    // The new-game light's node stands at the light; the map's node at the origin with
    // the light above it.
    Ogre::SceneNode* lightNode = scene_->getRootSceneNode()->createChildSceneNode(
        "MapLight", newGame ? Ogre::Vector3(555, 300, 0) : Ogre::Vector3::ZERO);
    lightNode->attachObject(light);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"  // the engine keeps a light's own place only so
    if (!newGame) light->setPosition(0, 300, 0);
#pragma GCC diagnostic pop
    light->setDiffuseColour(10, 10, 10);
    light->setSpecularColour(60, 60, 60);

    const MapChange* change = mapview::chooseMapChange(map, year);
    std::string sceneFile, markerMaterial, mapMaterial;
    if (change && map.MapType == 0) {
        sceneFile = "dotCityBase.scene";
        markerMaterial = change->cityTexture;
        mapMaterial = mapview::mapMaterialName(*change, newGame ? 1 : data.getCurrentTurn(true));
    } else if (change) {
        sceneFile = change->text;
    }
    if (sceneFile.empty()) {
        logMessage("The map " + map.MapName + " has no map for " + std::to_string(year));
        return camera_ = nullptr;
    }
    if (map.MapType == 0) ensureWorldMapMeshes();
    try {
        DotSceneLoader loader;
        loader.loadSceneFile((lowDetail ? "ld_" : "") + sceneFile, "MapFiles", scene_, "");
    } catch (const Ogre::Exception& e) {
        logMessage("World map scene not loaded: " + e.getDescription());
    }
    camera_ = scene_->hasCamera("Camera") ? scene_->getCamera("Camera") : nullptr;
    if (!camera_) {
        logMessage("The world map scene " + sceneFile + " has no camera");
        return nullptr;
    }
    noCull_ = std::make_unique<NoCullFrustum>();
    camera_->setCullingFrustum(noCull_.get());
    // The map may come as close as 5 % of its width; the engine's default near plane is farther.
    camera_->setNearClipDistance(1);

    if (map.MapType == 0) {
        for (const auto& [city, at] : mapview::getCityCoordinateMap(data)) {
            const std::string name = std::to_string(city);
            Ogre::Entity* marker = scene_->createEntity(name, kCityMarkerMesh);
            Ogre::SceneNode* node = scene_->getRootSceneNode()->createChildSceneNode(name);
            node->attachObject(marker);
            mapview::MarkerPlace p = mapview::placeCity(at.latitude, at.longitude, *change);
            node->setPosition(p.x, p.y, p.z);
            marker->getSubEntity(0)->setMaterialName(markerMaterial);
            cities_.push_back(city);
        }
        // The game's own scene of this kind always holds the map plane.
        static_cast<Ogre::Entity*>(scene_->getSceneNode("World_Map")->getAttachedObject(0))
            ->getSubEntity(0)
            ->setMaterialName(mapMaterial);
    }
    totalCities_ = data.getTotalCities();
    for (int city = 1; city <= totalCities_; ++city)
        if (Ogre::Entity* marker = markerOf(city)) marker->setRenderQueueGroup(100);
    return camera_;
}

void WorldMapScene::clear() {
    // The pick query and the frustum are ours, not the scene manager's: they go now,
    // while the engine that backs them (the frustum's material) is still up.
    if (scene_ && query_) scene_->destroyQuery(query_);
    query_ = nullptr;
    if (scene_ && volumeQuery_) scene_->destroyQuery(volumeQuery_);
    volumeQuery_ = nullptr;
    if (selectionBox_) selectionBox_->detachFromParent();
    delete selectionBox_;
    selectionBox_ = nullptr;
    if (scene_ && scene_->hasSceneNode("SelectionBox")) scene_->destroySceneNode("SelectionBox");
    if (camera_ && noCull_ && camera_->getCullingFrustum() == noCull_.get()) camera_->setCullingFrustum(nullptr);
    noCull_.reset();
    scene_ = nullptr;
    camera_ = nullptr;
    cities_.clear();
    totalCities_ = 0;
}

Ogre::Entity* WorldMapScene::markerOf(int city) const {
    const std::string name = std::to_string(city);
    return scene_ && scene_->hasEntity(name) ? scene_->getEntity(name) : nullptr;
}

Ogre::Entity* WorldMapScene::markerOnNodeOf(int city) const {
    const std::string name = std::to_string(city);
    if (!scene_ || !scene_->hasSceneNode(name)) return nullptr;
    Ogre::SceneNode* node = scene_->getSceneNode(name);
    if (node->numAttachedObjects() == 0) return nullptr;
    Ogre::MovableObject* object = node->getAttachedObject(0);
    return object->getMovableType() == "Entity" ? static_cast<Ogre::Entity*>(object) : nullptr;
}

bool WorldMapScene::setMarkerMaterial(int city, const std::string& material) {
    // The marker is what the city's node carries first, whatever a map pack names its model.
    Ogre::Entity* marker = markerOnNodeOf(city);
    if (!marker) return false;
    try {
        marker->getSubEntity(0)->setMaterialName(material);
        changed_ = true;
    } catch (const Ogre::Exception& e) {
        logMessage("Marker material " + material + ": " + e.getDescription());
        return false;
    }
    return true;
}

bool WorldMapScene::showMarkerPicked(int city, bool picked) {
    Ogre::Entity* marker = markerOf(city);
    Ogre::SceneNode* node = marker ? marker->getParentSceneNode() : nullptr;
    if (!node) return false;
    const std::string copyName = "s" + std::to_string(city);
    Ogre::Entity* copy = scene_->hasEntity(copyName) ? scene_->getEntity(copyName) : nullptr;
    try {
        node->showBoundingBox(picked);
        if (picked) {
            if (!copy) {
                copy = marker->clone(copyName);
                copy->setMaterialName("map_pink_city");
                // Drawn with the markers, over the map.
                copy->setRenderQueueGroup(marker->getRenderQueueGroup());
                node->attachObject(copy);
            }
            copy->setVisible(true);
            marker->setVisible(false);
        } else {
            if (copy) scene_->destroyEntity(copy);
            marker->setVisible(true);
        }
        node->_update(true, false);
    } catch (const Ogre::Exception& e) {
        logMessage("Picked marker " + copyName + ": " + e.getDescription());
        return false;
    }
    changed_ = true;
    return true;
}

std::vector<std::string> WorldMapScene::visibleInBox(float left, float top, float right, float bottom) {
    std::vector<std::string> nodes;
    if (!scene_ || !camera_) return nodes;
    const Ogre::Ray tl = camera_->getCameraToViewportRay(left, top), tr = camera_->getCameraToViewportRay(right, top);
    const Ogre::Ray bl = camera_->getCameraToViewportRay(left, bottom),
                    br = camera_->getCameraToViewportRay(right, bottom);
    Ogre::PlaneBoundedVolume volume;
    volume.planes = {Ogre::Plane(tl.getOrigin(), tr.getOrigin(), br.getOrigin()),
                     Ogre::Plane(tl.getOrigin(), tl.getPoint(10), tr.getPoint(10)),
                     Ogre::Plane(tl.getOrigin(), bl.getPoint(10), tl.getPoint(10)),
                     Ogre::Plane(bl.getOrigin(), br.getPoint(10), bl.getPoint(10)),
                     Ogre::Plane(tr.getOrigin(), tr.getPoint(10), br.getPoint(10))};
    if (!volumeQuery_) volumeQuery_ = scene_->createPlaneBoundedVolumeQuery(Ogre::PlaneBoundedVolumeList());
    volumeQuery_->setVolumes({volume});
    for (Ogre::MovableObject* object : volumeQuery_->execute().movables)
        if (object->isVisible() && object->getParentNode()) nodes.push_back(object->getParentNode()->getName());
    return nodes;
}

void WorldMapScene::scaleMarkers(float s) {
    if (!scene_ || (map_ && map_->MapType == 1)) return;
    for (int city : cities_) {
        const std::string name = std::to_string(city);
        if (!scene_->hasSceneNode(name)) continue;
        Ogre::SceneNode* node = scene_->getSceneNode(name);
        node->setScale(s, s, s);
        node->_update(true, false);
        changed_ = true;
    }
}

void WorldMapScene::zoomStep(bool in) {
    const float dy = kZoomStep;
    moveVector = Ogre::Vector3(0, in ? dy : -dy, 0);
    moveWorld();
    moveVector = Ogre::Vector3::ZERO;
}

Ogre::Vector3 WorldMapScene::mapSize() const {
    if (!scene_ || !scene_->hasSceneNode("World_Map")) return Ogre::Vector3::ZERO;
    Ogre::SceneNode* node = scene_->getSceneNode("World_Map");
    if (node->numAttachedObjects() == 0) return Ogre::Vector3::ZERO;
    return node->getAttachedObject(0)->getBoundingBox().getSize();
}

void WorldMapScene::moveWorld() {
    if (!scene_ || !camera_ || !map_ || !scene_->hasSceneNode("World_Map")) return;
    const Ogre::Vector3 S = mapSize();
    const Ogre::Vector3 M = scene_->getSceneNode("World_Map")->getPosition();
    const Ogre::Vector3 C = camera_->getDerivedPosition();
    float wrap = 0;
    bool pushed = false;
    auto push = [&](float x, float y, float z) {
        moveVector = Ogre::Vector3(x, y, z);
        pushed = true;
    };
    if (map_->EnableEdgeWarp) {
        if (C.x < M.x - S.x / 2) wrap = -S.x;
        else if (C.x > M.x + S.x / 2) wrap = S.x;
        else if (C.z < M.z - S.z / 20) push(0, 0, -1);
        else if (C.z > M.z + S.z / 2) push(0, 0, 1);
        if (C.y < M.y + 100) push(0, -1, 0);
        else if (C.y > M.y + 300) push(0, 1, 0);
    } else {
        // The view, not only its centre, stays over the map: across, its edge stops at the
        // map's edge (no dark strip beside the map; a view wider than the map stays within
        // two pushes of its middle); north and south its edge may pass the map's edge by 5 %
        // of the map's depth, under the panels.
        const float halfH = std::max(0.0f, C.y - M.y) * std::tan(camera_->getFOVy().valueRadians() / 2);
        const float halfW = halfH * camera_->getAspectRatio();
        const float L = std::max(S.x * 0.5f - halfW, 0.002f * S.x);
        const float Lz = std::max(0.0f, S.z * 0.5f - halfH) + S.z * 0.05f;
        if (C.x > M.x + L) push(0.001f * S.x, 0, 0);
        if (C.x < M.x - L) push(-0.001f * S.x, 0, 0);
        if (C.z > M.z + Lz) push(0, 0, 0.001f * S.z);
        if (C.z < M.z - Lz) push(0, 0, -0.001f * S.z);
        if (screen_ == Screen::WorldMap) {
            // The world map keeps the camera between 50 units and one map width above the
            // map, stepping back one unit a frame.
            if (C.y < M.y + 50) push(0, -1, 0);
            if (C.y > M.y + S.x) push(0, 1, 0);
        } else {
            if (C.y < M.y + 0.05f * S.x) push(0, -0.001f * S.z, 0);
            if (C.y > M.y + S.x) push(0, 0.001f * S.z, 0);
        }
    }
    for (Ogre::Node* child : scene_->getRootSceneNode()->getChildren()) {
        if (child->getName() == "SelectionBox") continue;
        if (wrap != 0) child->translate(wrap, 0, 0);
        else child->translate(moveVector);
    }
    if (wrap != 0 || moveVector != Ogre::Vector3::ZERO) changed_ = true;
    if (pushed) moveVector = Ogre::Vector3::ZERO;
}

void WorldMapScene::showSelectionBox(float left, float top, float right, float bottom) {
    if (!selectionBox_) return;
    selectionBox_->setCorners(left, top, right, bottom);
    selectionBox_->setVisible(true);
    changed_ = true;
}

void WorldMapScene::hideSelectionBox() {
    if (!selectionBox_) return;
    selectionBox_->setVisible(false);
    changed_ = true;
}

void WorldMapScene::renewPickQuery() {
    if (!scene_) return;
    if (query_) scene_->destroyQuery(query_);
    query_ = scene_->createRayQuery(Ogre::Ray(Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Z),
                                    Ogre::SceneManager::WORLD_GEOMETRY_TYPE_MASK);
    query_->setSortByDistance(true);
}

std::string WorldMapScene::pickCity(const Ogre::Ray& ray) {
    // The world map casts a fresh query for every pick; the new-game screen renews its own
    // on every left click.
    if (screen_ == Screen::WorldMap) {
        if (!scene_) return std::string();
        renewPickQuery();
    }
    if (!query_) {
        logMessage("Cannot raycast without RaySceneQuery instance");
        return std::string();
    }
    query_->setRay(ray);
    Ogre::RaySceneQueryResult& results = query_->execute();
    if (results.empty()) return std::string();

    const bool worldMap = screen_ == Screen::WorldMap;
    std::string firstCountedNode, best, bestNode;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ogre::RaySceneQueryResultEntry& r : results) {
        if (!r.movable || r.movable->getMovableType() != "Entity") continue;
        // The world map weighs its own pieces too: a marker under a piece of the map is not picked.
        if (!worldMap && isMapPiece(r.movable->getName())) continue;
        auto* entity = static_cast<Ogre::Entity*>(r.movable);
        Ogre::Node* node = entity->getParentNode();
        if (firstCountedNode.empty()) firstCountedNode = node->getName();
        std::size_t vertexCount = 0, indexCount = 0;
        Ogre::Vector3* vertices = nullptr;
        std::uint32_t* indices = nullptr;
        getMeshData(entity->getMesh(), vertexCount, vertices, indexCount, indices, node->_getDerivedPosition(),
                    node->_getDerivedOrientation(), node->_getDerivedScale());
        for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
            auto hit = Ogre::Math::intersects(ray, vertices[indices[i]], vertices[indices[i + 1]],
                                              vertices[indices[i + 2]], true, false);
            if (hit.first && hit.second < bestDistance) {
                bestDistance = hit.second;
                best = entity->getName();
                bestNode = node->getName();
            }
        }
        delete[] vertices;
        delete[] indices;
    }
    // The city is named by the node the met entity hangs on (a picked city's pink copy on
    // the world map, a map pack's own model on the new-game map), also when only its box is met.
    if (worldMap) return isMapPiece(best) ? std::string() : bestNode;
    if (!best.empty()) return bestNode;
    // A click on a marker's box that misses its triangles still picks it.
    if (!firstCountedNode.empty()) return firstCountedNode;
    return nearestCityTo(ray);
}

std::string WorldMapScene::nearestCityTo(const Ogre::Ray& ray) const {
    Ogre::Vector3 point(100000, 100000, 100000);
    if (scene_->hasEntity("World_Map")) {
        auto hit = Ogre::Math::intersects(ray, scene_->getEntity("World_Map")->getWorldBoundingBox(true));
        if (hit.first) point = ray.getPoint(hit.second);
    }
    std::string nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int city = 1; city <= totalCities_; ++city) {
        const std::string name = std::to_string(city);
        if (!scene_->hasSceneNode(name)) continue;
        float d = point.distance(scene_->getSceneNode(name)->_getDerivedPosition());
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = name;
        }
    }
    return nearestDistance < 1 ? nearest : std::string();
}
