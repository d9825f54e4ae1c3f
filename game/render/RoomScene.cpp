/*
 * Loads a room from a scene file, places its camera, finds the object under a ray and lights
 * objects up. load remembers the scene manager, and pick and setGlow do nothing without it. An
 * object is a node directly below the scene root; pick returns that node's name and setGlow takes
 * it, then works on the entities anywhere beneath. lit_ keeps each lit entity's original material
 * name so that clear can put it back, which is why clear must run while those entities still
 * exist.
 */
#include "render/RoomScene.h"

#include <cmath>
#include <limits>
#include <vector>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMath.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include "base/Log.h"
#include "render/DotSceneLoader.h"
#include "render/MeshData.h"

namespace {

const char* const kBoxMesh = "OfficeBox.mesh";
const char* const kCylinderMesh = "OfficeCylinder.mesh";
// Segments around the cylinder. The vertex loops run to kRim inclusive, giving 25 vertices per
// ring: the last lies on the first but carries the texture coordinate that closes the picture.
const int kRim = 24;

// The first test finds meshes already known to the manager, including those made here earlier; the
// second finds mesh files not loaded yet.
bool provided(const char* mesh) {
    return Ogre::MeshManager::getSingleton().resourceExists(mesh) ||
           Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(mesh);
}

// Adds one face from its corner o and edges u and v. The triangles run counter-clockwise seen from
// the side u x v points to, so normal must point that way or the face is culled from the side it
// is lit on. o is the picture's bottom left corner.
void quad(Ogre::ManualObject& m, Ogre::uint32& base, const Ogre::Vector3& o, const Ogre::Vector3& u,
          const Ogre::Vector3& v, const Ogre::Vector3& normal) {
    const Ogre::Vector3 corners[4] = {o, o + u, o + u + v, o + v};
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        m.position(corners[i]);
        m.normal(normal);
        m.textureCoord(uv[i][0], uv[i][1]);
    }
    m.triangle(base, base + 1, base + 2);
    m.triangle(base, base + 2, base + 3);
    // Each face has its own four vertices, as normals and texture coordinates differ at shared
    // corners; the second face therefore starts at index 4.
    base += 4;
}

// A unit cube centred on the origin, each face with the whole picture, faces outwards.
void buildBox(Ogre::ManualObject& m) {
    m.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    Ogre::uint32 base = 0;
    const float h = 0.5f;
    using V = Ogre::Vector3;
    quad(m, base, V(-h, -h, h), V(1, 0, 0), V(0, 1, 0), V::UNIT_Z);
    quad(m, base, V(h, -h, -h), V(-1, 0, 0), V(0, 1, 0), V::NEGATIVE_UNIT_Z);
    quad(m, base, V(h, -h, h), V(0, 0, -1), V(0, 1, 0), V::UNIT_X);
    quad(m, base, V(-h, -h, -h), V(0, 0, 1), V(0, 1, 0), V::NEGATIVE_UNIT_X);
    quad(m, base, V(-h, h, h), V(1, 0, 0), V(0, 0, -1), V::UNIT_Y);
    quad(m, base, V(-h, -h, -h), V(1, 0, 0), V(0, 0, 1), V::NEGATIVE_UNIT_Y);
    m.end();
}

// An upright cylinder of unit height and diameter; the caps show the picture whole (a
// clock face), the side wraps it once.
void buildCylinder(Ogre::ManualObject& m) {
    m.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    Ogre::uint32 n = 0;
    for (int i = 0; i <= kRim; ++i) {
        const float a = Ogre::Math::TWO_PI * static_cast<float>(i) / kRim;
        const float x = 0.5f * std::cos(a), z = 0.5f * std::sin(a);
        for (float y : {-0.5f, 0.5f}) {
            m.position(x, y, z);
            m.normal(Ogre::Vector3(x, 0, z).normalisedCopy());
            m.textureCoord(static_cast<float>(i) / kRim, y < 0 ? 1.0f : 0.0f);
        }
    }
    for (int i = 0; i < kRim; ++i) {
        // The ring loop wrote a bottom and a top vertex per step, so even indices are bottom and
        // odd ones top. For i = 0 the triangles are 0, 1, 3 and 0, 3, 2, both facing outwards.
        const Ogre::uint32 a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        m.triangle(a, b, d);
        m.triangle(a, d, c);
    }
    // The caps follow the 50 side vertices: the bottom centre is 50 with its rim at 51 to 75, the
    // top centre is 76 with its rim at 77 to 101.
    n = 2 * (kRim + 1);
    for (float y : {-0.5f, 0.5f}) {
        const Ogre::uint32 centre = n;
        m.position(0, y, 0);
        m.normal(0, y < 0 ? -1.0f : 1.0f, 0);
        m.textureCoord(0.5f, 0.5f);
        ++n;
        for (int i = 0; i <= kRim; ++i) {
            const float a = Ogre::Math::TWO_PI * static_cast<float>(i) / kRim;
            m.position(0.5f * std::cos(a), y, 0.5f * std::sin(a));
            m.normal(0, y < 0 ? -1.0f : 1.0f, 0);
            // The picture's top faces the cylinder's -z, so a face turned to the room stands upright.
            m.textureCoord(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
            ++n;
        }
        for (int i = 0; i < kRim; ++i) {
            // The same rim order looks clockwise from above and counter-clockwise from below, so
            // the top cap swaps two indices to face up.
            if (y > 0) m.triangle(centre, centre + 2 + i, centre + 1 + i);
            else m.triangle(centre, centre + 1 + i, centre + 2 + i);
        }
    }
    m.end();
}

// Builds the mesh through a temporary manual object; the converted mesh stays in the mesh manager
// under its name. The next call then finds it and returns early, so repeated calls are harmless.
void make(const char* mesh, void (*build)(Ogre::ManualObject&)) {
    if (provided(mesh)) return;
    Ogre::ManualObject object(mesh);
    build(object);
    object.convertToMesh(mesh, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

// The top-level node (a child of the root) a piece belongs to.
Ogre::SceneNode* objectNodeOf(Ogre::Node* node, Ogre::SceneNode* root) {
    while (node && node->getParent() && node->getParent() != root) node = node->getParent();
    // The walk stops below the root, at a node without a parent or at null. A null node gives null
    // here, so the caller has to check the result.
    return dynamic_cast<Ogre::SceneNode*>(node);
}

// Walks the whole subtree, since an object's pieces may hang on nested nodes.
void collectEntities(Ogre::SceneNode* node, std::vector<Ogre::Entity*>& out) {
    for (auto* object : node->getAttachedObjects())
        if (auto* e = dynamic_cast<Ogre::Entity*>(object)) out.push_back(e);
    for (auto* child : node->getChildren())
        if (auto* sn = dynamic_cast<Ogre::SceneNode*>(child)) collectEntities(sn, out);
}

}  // namespace

void ensureRoomMeshes() {
    make(kBoxMesh, buildBox);
    make(kCylinderMesh, buildCylinder);
}

RoomScene::~RoomScene() { clear(); }

void RoomScene::load(Ogre::SceneManager* sceneManager, const std::string& sceneFile, float ambient) {
    // Runs before scene_ changes, because the old query must be destroyed by the scene manager
    // that created it.
    clear();
    scene_ = sceneManager;
    file_ = sceneFile;
    // The meshes must exist before the scene file is read, as its entities may name them.
    ensureRoomMeshes();
    scene_->setAmbientLight(Ogre::ColourValue(ambient, ambient, ambient));
    try {
        DotSceneLoader loader;
        loader.loadSceneFile(sceneFile, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, scene_, "");
    } catch (const Ogre::Exception& e) {
        // scene_ stays set after a failed load, so build can still set up its camera.
        logMessage("The room scene " + sceneFile + " could not be loaded: " + e.getDescription());
    }
}

Ogre::Camera* RoomScene::build(Ogre::SceneManager* sceneManager, const std::string& sceneFile, float aspect,
                               const RoomCamera& view, float ambient) {
    load(sceneManager, sceneFile, ambient);
    Ogre::Camera* camera = scene_->hasCamera(view.name) ? scene_->getCamera(view.name) : scene_->createCamera(view.name);
    // An object can be attached to one node at a time, so a camera the scene file has already
    // placed must be released before the eye node takes it.
    if (camera->getParentSceneNode()) camera->detachFromParent();
    // The scene file's own camera place would add to the eye node's: the node alone places it.
    // The engine marks the camera's own place as deprecated in favour of its node, but a loaded
    // scene may still have set it, and only these two calls clear it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    camera->setPosition(Ogre::Vector3::ZERO);
    camera->setOrientation(Ogre::Quaternion::IDENTITY);
#pragma GCC diagnostic pop
    const std::string eyeName = view.name + "Eye";
    Ogre::SceneNode* eye = scene_->hasSceneNode(eyeName) ? scene_->getSceneNode(eyeName)
                                                         : scene_->getRootSceneNode()->createChildSceneNode(eyeName);
    eye->setPosition(view.eye);
    // lookAt works out the direction from the node's current place, so the position has to be set
    // first.
    eye->lookAt(view.target, Ogre::Node::TS_WORLD);
    eye->attachObject(camera);
    camera->setNearClipDistance(view.nearClip);
    camera->setFarClipDistance(view.farClip);
    camera->setFOVy(Ogre::Radian(view.fovY));
    camera->setAspectRatio(aspect);
    return camera;
}

void RoomScene::clear() {
    // Follows the stored entity pointers, so it has to come before the scene manager destroys its
    // entities.
    for (auto& [object, pieces] : lit_)
        for (auto& [entity, material] : pieces) entity->setMaterialName(material);
    lit_.clear();
    if (scene_ && query_) scene_->destroyQuery(query_);
    query_ = nullptr;
    scene_ = nullptr;
}

std::string RoomScene::pick(const Ogre::Ray& ray) {
    if (!scene_) return std::string();
    // The query is made on the first pick and kept for later ones, which only replace its ray.
    if (!query_) {
        query_ = scene_->createRayQuery(ray, Ogre::SceneManager::WORLD_GEOMETRY_TYPE_MASK);
        query_->setSortByDistance(true);
    }
    query_->setRay(ray);
    Ogre::RaySceneQueryResult& results = query_->execute();
    float best = std::numeric_limits<float>::max();
    Ogre::Entity* hitEntity = nullptr;
    for (const Ogre::RaySceneQueryResultEntry& r : results) {
        // Results may be world geometry without a movable, or lights and other types; the type
        // check is what makes the cast below valid.
        if (!r.movable || r.movable->getMovableType() != "Entity") continue;
        // r.distance is where the ray enters the bounding box, and no triangle inside can be
        // nearer. With a best hit at 5.0, a box at 4.1 is still tested, but one at 6.2 ends the
        // search because the results are sorted.
        if (r.distance > best) break;
        auto* entity = static_cast<Ogre::Entity*>(r.movable);
        Ogre::Node* node = entity->getParentNode();
        if (!node) continue;
        std::size_t vertexCount = 0, indexCount = 0;
        Ogre::Vector3* vertices = nullptr;
        std::uint32_t* indices = nullptr;
        // The vertices come back in world space, so the ray needs no conversion.
        getMeshData(entity->getMesh(), vertexCount, vertices, indexCount, indices, node->_getDerivedPosition(),
                    node->_getDerivedOrientation(), node->_getDerivedScale());
        for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
            // Only the front side of a triangle counts, so a ray passes through surfaces seen from
            // behind.
            auto hit = Ogre::Math::intersects(ray, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]],
                                              true, false);
            if (hit.first && hit.second < best) {
                best = hit.second;
                hitEntity = entity;
            }
        }
        delete[] vertices;
        delete[] indices;
    }
    if (!hitEntity) return std::string();
    Ogre::SceneNode* object = objectNodeOf(hitEntity->getParentNode(), scene_->getRootSceneNode());
    return object ? object->getName() : std::string();
}

bool RoomScene::glowing(const std::string& object) const { return lit_.count(object) > 0; }

void RoomScene::setGlow(const std::string& object, bool on) {
    if (!scene_ || object.empty()) return;
    // Lighting a lit object again would gain nothing, so a repeated state ends here and leaves
    // changed_ alone.
    if (on == glowing(object) || !scene_->hasSceneNode(object)) return;
    auto& materials = Ogre::MaterialManager::getSingleton();
    std::vector<Ogre::Entity*> entities;
    collectEntities(scene_->getSceneNode(object), entities);
    std::map<Ogre::Entity*, std::string> pieces;
    const std::string suffix = "/Lit/" + object;
    for (Ogre::Entity* e : entities) {
        if (e->getNumSubEntities() == 0) continue;
        // The piece draws with its object's own copy of its material, made the first time.
        std::string name = e->getSubEntity(0)->getMaterialName();
        // A piece keeps its copy after the glow is put out, so the name may already carry the
        // suffix. For object "Phone", "Plastic/Lit/Phone" is cut back to "Plastic"; without this
        // the next glow would add the suffix twice.
        const bool copied = name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
        const std::string original = copied ? name.substr(0, name.size() - suffix.size()) : name;
        Ogre::MaterialPtr material = materials.getByName(original + suffix);
        if (!material) {
            Ogre::MaterialPtr base = materials.getByName(original);
            if (!base) continue;
            material = base->clone(original + suffix);
        }
        if (!copied) e->setMaterialName(original + suffix);
        // Noted before the checks below can skip the piece, because its material name has been
        // switched by now and clear needs the original.
        pieces[e] = original;
        // A material without a second technique falls back to the texture alpha way even when the
        // compositor is on.
        if (compositor_ && material->getNumTechniques() > 1) {
            Ogre::Technique* technique = material->getTechnique(1);
            if (technique->getNumPasses() == 0) continue;
            const float level = on ? glowLevel_ : 0.0f;
            technique->getPass(0)->setAmbient(level, level, level);
            technique->getPass(0)->setDiffuse(level, level, level, 1);
        } else {
            Ogre::Technique* technique = material->getNumTechniques() ? material->getTechnique(0) : nullptr;
            Ogre::Pass* pass = technique && technique->getNumPasses() ? technique->getPass(0) : nullptr;
            if (!pass || pass->getNumTextureUnitStates() == 0) continue;
            // LBX_SOURCE1 passes on just the first source, the manual value, so the texture's own
            // alpha is replaced by 0.3 or 0.
            pass->getTextureUnitState(0)->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT,
                                                            on ? 0.3f : 0.0f, 1.0f, 0.0f);
        }
        // Reached only by pieces whose material was really adjusted; the skipped ones do not
        // report a change.
        changed_ = true;
    }
    if (on) lit_[object] = pieces;
    else lit_.erase(object);
}
