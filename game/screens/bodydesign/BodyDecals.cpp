// Decals: the body's current triangles, the projection of the decal layer, and the
// decal's own mesh in the resource group "DecalGroup" on a node under the body.
#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include "base/Log.h"
#include "decal/DecalProjector.h"
#include "render/MeshData.h"
#include "screens/bodydesign/BodyScene.h"

namespace body {

namespace {

// The body's triangles in its current shape, in the body mesh's own space.
decal::TriangleMesh bodyTriangles(Ogre::Entity* car) {
    decal::TriangleMesh mesh;
    std::size_t vertexCount = 0, indexCount = 0;
    Ogre::Vector3* vertices = nullptr;
    std::uint32_t* indices = nullptr;
    // The identity transform keeps the vertices in mesh space, unlike triangleHit, which passes
    // the node's derived transform to get world positions.
    getAnimatedEntityMeshData(car, vertexCount, vertices, indexCount, indices, Ogre::Vector3::ZERO,
                              Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE);
    mesh.positions.reserve(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) mesh.positions.push_back({vertices[i].x, vertices[i].y, vertices[i].z});
    // Integer division drops an incomplete last triangle: 3001 indices give 3000.
    mesh.indices.assign(indices, indices + indexCount / 3 * 3);
    // The arrays come from getAnimatedEntityMeshData and belong to the caller; they are freed only
    // after both have been copied into mesh.
    delete[] vertices;
    delete[] indices;
    return mesh;
}

}  // namespace

// The pointer leads into decalProjections. reprojectSelectedDecal erases the old record, so
// callers copy the fields they need before calling it.
const DecalProjection* BodyScene::projectionOf(const std::string& nodeName) const {
    auto it = decalProjections.find(nodeName);
    return it == decalProjections.end() ? nullptr : &it->second;
}

// Projects a decal onto the body and hangs it on n, or on a new node when n is null. Returns null
// when the body, its base or the material is missing, when the projection meets no triangle, or
// when no node or entity can be made. A null result leaves the existing decals and their records
// untouched.
Ogre::SceneNode* BodyScene::makeDecalOn(Ogre::SceneNode* n, float width, float height, const std::string& material,
                                         float angle, const Ogre::Vector3& axis, const Ogre::Vector3& at) {
    Ogre::Entity* car = bodyEntity();
    if (!car || !base()) return nullptr;
    if (!Ogre::MaterialManager::getSingleton().resourceExists(material)) {
        logMessage("The decal material \"" + material + "\" is not in the game's content");
        return nullptr;
    }
    decal::Projection p;
    p.centre = {at.x, at.y, at.z};
    p.width = width;
    p.height = height;
    p.angleDegrees = angle;
    p.axis = {axis.x, axis.y, axis.z};
    const decal::DecalMesh pieces = decal::project(bodyTriangles(car), p);
    // Tested before anything is created in the scene, so a decal that lies beside the body leaves
    // nothing to undo.
    if (pieces.empty()) return nullptr;
    Ogre::ManualObject* manual = scene_->createManualObject();
    manual->begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST,
                  Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    for (const decal::DecalVertex& v : pieces.vertices) {
        manual->position(v.position.x, v.position.y, v.position.z);
        manual->normal(v.normal.x, v.normal.y, v.normal.z);
        manual->textureCoord(v.u, v.v);
    }
    for (std::uint32_t index : pieces.indices) manual->index(index);
    manual->end();
    const std::string meshName = freshDecalMeshName();
    manual->convertToMesh(meshName, kDecalGroup);
    // The mesh now holds the geometry, and the manual object was only the means of building it.
    scene_->destroyManualObject(manual);
    // The node's name is drawn after the mesh's, the entity's after both.
    const bool madeHere = n == nullptr;
    if (madeHere) n = createPieceNode();
    if (!n) return nullptr;
    Ogre::Entity* entity = nullptr;
    // createEntity throws when a name is already taken. The second attempt draws another name, so
    // one clash does not lose the decal.
    for (int attempt = 0; attempt < 2 && !entity; ++attempt) {
        try {
            entity = scene_->createEntity("Decal_" + drawName(), meshName, kDecalGroup);
        } catch (const Ogre::Exception& e) {
            logMessage("A decal entity was refused: " + e.getDescription());
        }
    }
    if (!entity) {
        // Only a node created in this call is removed; one handed in stays with the caller.
        if (madeHere) destroyNodeTree(n->getName());
        return nullptr;
    }
    n->attachObject(entity);
    // Recorded under the node's name, so that a later turn or flip can project the decal again
    // with the same size, angle and axis.
    decalProjections[n->getName()] = DecalProjection{width, height, angle, axis, at};
    return n;
}

void BodyScene::openDecalGroup() {
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // An open group is left as it is, so a repeated call does not create it twice, which Ogre
    // answers with an exception.
    if (groups.resourceGroupExists(kDecalGroup)) return;
    groups.createResourceGroup(kDecalGroup, true);
    groups.addResourceLocation(kDecalGroup, "FileSystem", kDecalGroup, false, true);
    groups.initialiseResourceGroup(kDecalGroup);
}

void BodyScene::closeDecalGroup() {
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // Destroying the group also removes the decal meshes made in it, so entities that show them
    // should be gone first.
    if (groups.resourceGroupExists(kDecalGroup)) groups.destroyResourceGroup(kDecalGroup);
}

Ogre::SceneNode* BodyScene::projectDecal(float width, float height, const std::string& material, float angle,
                                         const Ogre::Vector3& axis, const Ogre::Vector3& at, bool select) {
    Ogre::SceneNode* n = makeDecalOn(nullptr, width, height, material, angle, axis, at);
    if (!n) return nullptr;
    // reprojectSelectedDecal passes false here, because it still needs the old selection to find
    // what it has to replace.
    if (select) {
        selectedNode = lastPlacedNode = n;
        selectedEntity = static_cast<Ogre::Entity*>(n->getAttachedObject(0));
    }
    return n;
}

bool BodyScene::reprojectSelectedDecal(float width, float height, const std::string& material, float angle,
                                       const Ogre::Vector3& axis, const Ogre::Vector3& at, bool keepTwin,
                                       bool negateTwinAxis) {
    // The new decal first: when nothing of the body lies under it, the old one stays.
    Ogre::SceneNode* fresh = projectDecal(width, height, material, angle, axis, at, false);
    if (!fresh) return false;
    if (selectedNode) {
        // Both names are copied before anything is destroyed, and the partner is looked up before
        // unpair removes the link. mirrorPending then remembers that a twin existed, since the
        // pair itself is gone by the time the new decal is mirrored.
        const std::string old = selectedNode->getName();
        const std::string partner = partnerOf(old);
        if (!partner.empty()) mirrorPending = true;
        unpair(old);
        decalProjections.erase(old);
        decalProjections.erase(partner);
        destroyNodeTree(partner);
        destroyNodeTree(old);
    }
    // The selection moves to the new decal before mirrorSelected runs, as that call works on the
    // selected piece.
    selectedNode = lastPlacedNode = fresh;
    selectedEntity = static_cast<Ogre::Entity*>(fresh->getAttachedObject(0));
    // mirrorPending may also have been set by the caller before this call; without keepTwin the
    // old twin is removed and no new one is made.
    if (keepTwin && mirrorPending) mirrorSelected(false, negateTwinAxis);
    return true;
}

}  // namespace body
