// The polygon ray casts: the query's results in distance order, each candidate entity
// tested triangle by triangle (front faces) in its current shape.
#include <OgreEntity.h>
#include <OgreMath.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "base/Log.h"
#include "render/MeshData.h"
#include "screens/bodydesign/BodyScene.h"

namespace body {

namespace {

// The name of the node above the entity's node; "" when there is none.
std::string parentNodeName(Ogre::Entity* e) {
    Ogre::SceneNode* n = e ? e->getParentSceneNode() : nullptr;
    Ogre::Node* parent = n ? n->getParent() : nullptr;
    return parent ? parent->getName() : std::string();
}

Ogre::Entity* entityOf(const Ogre::RaySceneQueryResultEntry& r) {
    return r.movable && r.movable->getMovableType() == "Entity" ? static_cast<Ogre::Entity*>(r.movable) : nullptr;
}

}  // namespace

void BodyScene::replaceRayQuery() {
    if (query_) scene_->destroyQuery(query_);
    query_ = scene_->createRayQuery(Ogre::Ray(), Ogre::SceneManager::WORLD_GEOMETRY_TYPE_MASK);
    query_->setSortByDistance(true, 0);
}

bool BodyScene::triangleHit(Ogre::Entity* entity, const Ogre::Ray& ray, float& best) {
    Ogre::SceneNode* n = entity ? entity->getParentSceneNode() : nullptr;
    if (!n) return false;
    std::size_t vertexCount = 0, indexCount = 0;
    Ogre::Vector3* vertices = nullptr;
    std::uint32_t* indices = nullptr;
    getAnimatedEntityMeshData(entity, vertexCount, vertices, indexCount, indices, n->_getDerivedPosition(),
                              n->_getDerivedOrientation(), n->_getDerivedScale());
    bool nearer = false;
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
        const auto hit = Ogre::Math::intersects(ray, vertices[indices[i]], vertices[indices[i + 1]],
                                                vertices[indices[i + 2]], true, false);
        // Only strictly nearer hits count: of two at one distance the first tested stays.
        if (hit.first && (best < 0 || hit.second < best)) {
            best = hit.second;
            nearer = true;
        }
    }
    delete[] vertices;
    delete[] indices;
    return nearer;
}

template <class Candidate, class Store>
bool BodyScene::walk(const Ogre::Ray& ray, Candidate candidate, Store store, bool* noResults) {
    // The query reads the nodes' world boxes, which the scene brings up to date when it
    // renders; a cast right after a change (a piece placed, a shape moved) needs them now.
    scene_->getRootSceneNode()->_update(true, false);
    query_->setRay(ray);
    Ogre::RaySceneQueryResult& results = query_->execute();
    if (noResults) *noResults = results.empty();
    float best = -1;
    for (const Ogre::RaySceneQueryResultEntry& r : results) {
        // Sorted by box distance: no later entity can give a nearer triangle.
        if (best >= 0 && r.distance > best) break;
        if (Ogre::Entity* e = candidate(r))
            if (triangleHit(e, ray, best)) store(e, ray.getPoint(best));
    }
    return best >= 0;
}

bool BodyScene::raycastCar(const Ogre::Ray& ray) {
    if (!query_) {
        logMessage("Cannot raycast without RaySceneQuery instance");
        if (noQuerySound && missSound) missSound("Error");
        return false;
    }
    Ogre::Entity* car = bodyEntity();
    const bool hit = walk(
        ray,
        [&](const Ogre::RaySceneQueryResultEntry& r) {
            Ogre::Entity* e = entityOf(r);
            const std::string parent = parentNodeName(e);
            if (e && parent != kRoom && (e->getName() == kBody || parent == kBase)) return e;
            return car;  // anything else: the body is tested in its place
        },
        [&](Ogre::Entity*, const Ogre::Vector3& p) { lastHitPoint = p; });
    if (!hit && missSound) missSound("Error");
    return hit;
}

bool BodyScene::raycastCarIgnoringSelection(const Ogre::Ray& ray) {
    if (!query_) {
        logMessage("Cannot raycast without RaySceneQuery instance");
        if (noQuerySound && missSound) missSound("Error");
        return false;
    }
    Ogre::Entity* car = bodyEntity();
    const std::string ignored = selectedEntity ? selectedEntity->getName() : std::string();
    const bool hit = walk(
        ray,
        [&](const Ogre::RaySceneQueryResultEntry& r) {
            Ogre::Entity* e = entityOf(r);
            const std::string parent = parentNodeName(e);
            if (e && e->getName() != ignored && parent != kRoom && (e->getName() == kBody || parent == kBase)) return e;
            return car;
        },
        [&](Ogre::Entity*, const Ogre::Vector3& p) { lastHitPoint = p; });
    if (!hit && missSound) missSound("Error");
    return hit;
}

bool BodyScene::raycastBody(const Ogre::Ray& ray) {
    if (!query_) {
        logMessage("Cannot raycast without RaySceneQuery instance");
        return false;
    }
    return walk(
        ray,
        [&](const Ogre::RaySceneQueryResultEntry& r) -> Ogre::Entity* {
            Ogre::Entity* e = entityOf(r);
            const std::string parent = parentNodeName(e);
            return e && e->getName() == kBody && !parent.empty() && parent != kRoom ? e : nullptr;
        },
        [&](Ogre::Entity*, const Ogre::Vector3& p) { lastHitPoint = p; });
}

bool BodyScene::pickDecal(const Ogre::Ray& ray) {
    if (!query_) {
        logMessage("Cannot raycast without RaySceneQuery instance");
        return false;
    }
    auto pick = [&](Ogre::Entity* e) {
        lastPlacedNode = e->getParentSceneNode();
        decalPickMissed = false;
        decalPicked = true;
    };
    const bool hit = walk(
        ray,
        [&](const Ogre::RaySceneQueryResultEntry& r) -> Ogre::Entity* {
            Ogre::Entity* e = entityOf(r);
            const std::string parent = parentNodeName(e);
            if (!e || parent.empty() || parent == kRoom) return nullptr;
            if (isDecal(e)) pick(e);  // a decal is taken as soon as the walk meets it
            return e;
        },
        [&](Ogre::Entity* e, const Ogre::Vector3&) { pick(e); });
    if (!hit) return false;
    if (lastPlacedNode && lastPlacedNode->getName() == kBase) {
        // The body itself was the nearest surface: no piece was picked.
        lastPlacedNode = nullptr;
        decalPickMissed = true;
        decalPicked = false;
        return false;
    }
    return true;
}

bool BodyScene::pickEntity(const Ogre::Ray& ray) {
    if (!query_) {
        logMessage("Cannot raycast without RaySceneQuery instance");
        if (noQuerySound && missSound) missSound("Error");
        return false;
    }
    bool noResults = false;
    const bool hit = walk(
        ray,
        [&](const Ogre::RaySceneQueryResultEntry& r) -> Ogre::Entity* {
            Ogre::Entity* e = entityOf(r);
            const std::string parent = parentNodeName(e);
            return e && !parent.empty() && parent != kRoom ? e : nullptr;
        },
        [&](Ogre::Entity* e, const Ogre::Vector3&) { pickedEntity = e; }, &noResults);
    if (!hit) {
        // Nothing under the ray at all keeps the last pick.
        if (!noResults) pickedEntity = nullptr;
        if (missSound) missSound("Error");
    }
    return hit;
}

}  // namespace body
