// The body, its shapes and paints, the pieces on it and the body as a record.
#include "screens/bodydesign/BodyScene.h"
#include "data/catalogue/CarMeshPart.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePose.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <algorithm>

#include "base/Log.h"
#include "render/MeshData.h"

namespace body {

namespace {

// The sub-mesh names whose paint mirrorSelected copies to a twin; a sub-mesh with another name
// keeps the material of the mirror mesh.
const char* const kPaintGroups[] = {"Body", "All", "Glass", "Leather", "Metal"};

// Null for a missing node, an empty one, or one whose first object is not an entity, so callers
// can pass the result of a failed lookup straight in.
Ogre::Entity* firstEntity(Ogre::SceneNode* node) {
    if (!node || node->numAttachedObjects() == 0) return nullptr;
    return dynamic_cast<Ogre::Entity*>(node->getAttachedObject(0));
}

// Loads a mesh if the engine knows it; false (logged) when it does not or it is broken.
bool meshAvailable(const std::string& mesh) {
    if (mesh.empty()) return false;
    // This really loads the mesh, and the engine throws for an unknown or broken one. Callers use
    // it as a test before they destroy what the new mesh is to replace.
    try {
        Ogre::MeshManager::getSingleton().load(mesh, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
        return true;
    } catch (const Ogre::Exception& e) {
        logMessage("The mesh \"" + mesh + "\" is not in the game's content: " + e.getDescription());
        return false;
    }
}

// Asks only whether the material is registered and loads nothing; an empty name is refused without
// a lookup.
bool materialAvailable(const std::string& material) {
    return !material.empty() && Ogre::MaterialManager::getSingleton().resourceExists(material);
}

// Destroys the objects on a node and on all nodes below it, but leaves the nodes. The scene
// manager owns the objects, so detaching alone would leave them alive with their names still
// taken.
void destroyAttached(Ogre::SceneManager* scene, Ogre::SceneNode* node) {
    while (node->numAttachedObjects() > 0) {
        // Index 0 each time, because detaching shortens the list.
        Ogre::MovableObject* object = node->detachObject(static_cast<unsigned short>(0));
        scene->destroyMovableObject(object);
    }
    for (Ogre::Node* child : node->getChildren()) destroyAttached(scene, static_cast<Ogre::SceneNode*>(child));
}

}  // namespace

// The two callbacks supply the text and the number that drawName joins into names for nodes and
// entities.
BodyScene::BodyScene(Ogre::SceneManager* scene, std::function<std::string()> nameText,
                     std::function<unsigned()> nameNumber, bool uniqueNames)
    : scene_(scene), nameText_(std::move(nameText)), nameNumber_(std::move(nameNumber)), uniqueNames_(uniqueNames) {}

BodyScene::~BodyScene() {
    // The query belongs to the scene manager, so that manager must still be alive when this object
    // goes.
    if (query_ && scene_) scene_->destroyQuery(query_);
}

// ---- nodes and names ----

Ogre::SceneNode* BodyScene::node(const std::string& name) const {
    // Asks first because getSceneNode throws for an unknown name. An empty name gives null too, so
    // node(partnerOf(x)) is a valid way to ask for a twin that may not exist.
    return !name.empty() && scene_->hasSceneNode(name) ? scene_->getSceneNode(name) : nullptr;
}

bool BodyScene::hasNode(const std::string& name) const { return node(name) != nullptr; }

Ogre::SceneNode* BodyScene::base() const { return node(kBase); }

Ogre::Entity* BodyScene::bodyEntity() const {
    return scene_->hasEntity(kBody) ? scene_->getEntity(kBody) : nullptr;
}

// Draws a name without checking it: freshNodeName checks against the nodes, and createPieceEntity
// tries again when the engine refuses one.
std::string BodyScene::drawName() { return nameText_() + std::to_string(nameNumber_()); }

// The callbacks must yield a free name sooner or later, or the loop does not end.
std::string BodyScene::freshNodeName() {
    // Drawn again while taken: the engine refuses a second node of a name.
    std::string name = drawName();
    while (scene_->hasSceneNode(name)) name = drawName();
    return name;
}

std::string BodyScene::freshDecalMeshName() {
    // The plain number comes first. If Decal_12 is taken and the next number is 58, the second try
    // is Decal_58_1; the counter grows with each try, so the names differ even when the number
    // callback repeats itself.
    std::string name = "Decal_" + std::to_string(nameNumber_());
    while (Ogre::MeshManager::getSingleton().resourceExists(name, kDecalGroup))
        name = "Decal_" + std::to_string(nameNumber_()) + "_" + std::to_string(++decalMeshes_);
    return name;
}

// Removes a node with everything below it and clears the pointers that led into it. An unknown or
// empty name is ignored, so a partner's name can be passed without a check.
void BodyScene::destroyNodeTree(const std::string& name) {
    Ogre::SceneNode* n = node(name);
    if (!n) return;
    // The selection must not point into what goes.
    for (Ogre::SceneNode** member : {&selectedNode, &lastPlacedNode}) {
        // Walks up from the selected node, because the selection may be a descendant of the node
        // that goes and not just the node itself.
        for (Ogre::Node* p = *member; p; p = p->getParent())
            if (p == n) {
                *member = nullptr;
                break;
            }
    }
    // Relies on the loop above: once selectedNode is cleared, the entity selected with it is
    // dropped as well. This must happen before the entities are destroyed, as it reads the
    // entity's parent.
    if (selectedEntity && (!selectedNode || selectedEntity->getParentSceneNode() == n)) selectedEntity = nullptr;
    if (pickedEntity) {
        // The picked entity is found through its own node, since it need not be the selected one.
        for (Ogre::Node* p = pickedEntity->getParentSceneNode(); p; p = p->getParent())
            if (p == n) {
                pickedEntity = nullptr;
                break;
            }
    }
    // Objects first, then nodes: removeAndDestroyAllChildren destroys the child nodes but not the
    // entities attached to them.
    destroyAttached(scene_, n);
    n->removeAndDestroyAllChildren();
    scene_->destroySceneNode(n);
}

// ---- the body ----

bool BodyScene::buildBody(const std::string& mesh, const Paints& paints, bool softwareAnimation, bool defaultPaints) {
    // Tested before removeBody, so an unavailable mesh leaves the present body and its pieces in
    // place.
    if (!meshAvailable(mesh)) return false;
    // The new entity and node take the fixed names kBody and kBase, so the old ones must be gone
    // before they are created.
    removeBody();
    Ogre::Entity* entity = scene_->createEntity(kBody, mesh);
    if (softwareAnimation) {
        // Asks the engine to keep animated vertices in main memory, for positions only; false
        // leaves the normals out. The update then fills them for the first time.
        entity->addSoftwareAnimationRequest(false);
        entity->_updateAnimation();
    }
    if (defaultPaints) applyDefaultPaints(entity, paints);
    // Measured from the mesh's own bounds, before any saved pose is applied to the entity.
    builtSize_ = entity->getBoundingBox().getSize();
    Ogre::SceneNode* n = scene_->getRootSceneNode()->createChildSceneNode(kBase, Ogre::Vector3::ZERO);
    n->attachObject(entity);
    if (Ogre::SceneNode* standIn = node(kStandIn)) standIn->setVisible(false, true);
    return true;
}

void BodyScene::removeBody() {
    if (Ogre::SceneNode* standIn = node(kStandIn); standIn && hasNode(kBase)) standIn->setVisible(true, true);
    // The pieces are children of the base node, so they go with the body.
    destroyNodeTree(kBase);
    selectedNode = lastPlacedNode = nullptr;
    selectedEntity = pickedEntity = nullptr;
}

// ---- shapes, materials and paints ----

bool BodyScene::setPoseFraction(Ogre::Entity* entity, const std::string& pose, float fraction) {
    // False means the mesh has no such pose and nothing was changed.
    if (!entity || !entity->hasAnimationState(pose)) return false;
    Ogre::AnimationState* state = entity->getAnimationState(pose);
    state->setEnabled(true);
    // Looping goes off before the time is set. A looping state wraps its time, so a fraction of 1
    // would land back at 0; without looping it is clamped to the length.
    state->setLoop(false);
    // A fraction of 0.25 on a pose of length 2 sets time 0.5, and poseFraction turns that back
    // into 0.25.
    state->setTimePosition(state->getLength() * fraction);
    return true;
}

float BodyScene::poseFraction(Ogre::Entity* entity, const std::string& pose) {
    // -1 marks a missing pose or one of zero length, which has no fraction; poseFractions leaves
    // such poses out.
    if (!entity || !entity->hasAnimationState(pose)) return -1;
    const Ogre::AnimationState* state = entity->getAnimationState(pose);
    return state->getLength() > 0 ? state->getTimePosition() / state->getLength() : -1;
}

std::vector<std::string> BodyScene::shapes(Ogre::Entity* entity, bool skipStretch) {
    std::vector<PoseEntry> poses;
    if (!entity) return {};
    // In Ogre a pose's target is 0 for the shared geometry and the sub-mesh index plus 1
    // otherwise, which is why the sub-mesh count goes along with the list.
    for (const Ogre::Pose* pose : entity->getMesh()->getPoseList()) poses.push_back({pose->getName(), pose->getTarget()});
    return shapePoseNames(poses, entity->getMesh()->getNumSubMeshes(), skipStretch);
}

// Gives raw time positions, the form that is saved and that applyPoseWeights reads back. Do not
// mix them with the fractions of poseFractions, which are divided by the pose's length.
PoseWeights BodyScene::poseWeights(Ogre::Entity* entity) {
    PoseWeights out;
    if (!entity) return out;
    for (const Ogre::Pose* pose : entity->getMesh()->getPoseList())
        if (entity->hasAnimationState(pose->getName()))
            out.emplace_back(pose->getName(), entity->getAnimationState(pose->getName())->getTimePosition());
    return out;
}

// Fractions serve to carry a shape from one mesh to its mirror image, where the same pose could
// have another length.
std::vector<std::pair<std::string, float>> BodyScene::poseFractions(Ogre::Entity* entity) {
    std::vector<std::pair<std::string, float>> out;
    if (!entity) return out;
    for (const Ogre::Pose* pose : entity->getMesh()->getPoseList()) {
        const float f = poseFraction(entity, pose->getName());
        if (f >= 0) out.emplace_back(pose->getName(), f);
    }
    return out;
}

// Writes times as they were stored, without scaling by length. The entity must not be null; poses
// not named in the list keep their state.
void BodyScene::applyPoseWeights(Ogre::Entity* entity, const PoseWeights& weights) {
    for (const auto& [name, weight] : weights) {
        if (!entity->hasAnimationState(name)) continue;  // a pose the content no longer has
        Ogre::AnimationState* state = entity->getAnimationState(name);
        state->setEnabled(true);
        state->setLoop(false);
        state->setTimePosition(weight);
    }
}

MaterialList BodyScene::materials(Ogre::Entity* entity) {
    std::vector<std::pair<unsigned short, std::string>> named;
    for (const auto& [name, index] : entity->getMesh()->getSubMeshNameMap()) named.emplace_back(index, name);
    // The engine's map is keyed by name, so sorting by index gives the list a steady order that
    // follows the sub-meshes.
    std::sort(named.begin(), named.end());
    MaterialList out;
    for (const auto& [index, name] : named)
        if (index < entity->getNumSubEntities())
            out.emplace_back(name, entity->getSubEntity(index)->getMaterialName());
    return out;
}

// Every paint change in this file goes through here. A null entity, an unknown sub-mesh or a
// missing material returns false and leaves the old material; only the missing material is logged.
bool BodyScene::paintSubEntity(Ogre::Entity* entity, const std::string& subMesh, const std::string& material) {
    if (!entity) return false;
    const auto& names = entity->getMesh()->getSubMeshNameMap();
    const auto it = names.find(subMesh);
    if (it == names.end() || it->second >= entity->getNumSubEntities()) return false;
    if (!materialAvailable(material)) {
        logMessage("The material \"" + material + "\" is not in the game's content");
        return false;
    }
    entity->getSubEntity(it->second)->setMaterialName(material);
    return true;
}

// An entry that cannot be applied is passed over and the rest still are, so an old record loads as
// far as the content allows.
void BodyScene::applyMaterials(Ogre::Entity* entity, const MaterialList& list) {
    for (const auto& [sub, material] : list) paintSubEntity(entity, sub, material);
}

void BodyScene::applyDefaultPaints(Ogre::Entity* entity, const Paints& p) {
    // An empty paint falls back to a fixed material, and "Body" and "All" share the body paint.
    // With only glass set, the glass takes that paint while body, leather and metal take their
    // fallbacks.
    const std::pair<const char*, std::string> firsts[] = {
        {"Body", p.body.empty() ? "CarBase_White1" : p.body}, {"All", p.body.empty() ? "CarBase_White1" : p.body},
        {"Glass", p.glass.empty() ? "CarBase_Glass1" : p.glass},
        {"Leather", p.leather.empty() ? "CarPaint_PlasticBlack" : p.leather},
        {"Metal", p.metal.empty() ? "CarPaint_MetalDark" : p.metal}};
    for (const auto& [sub, material] : firsts)
        if (entity->getMesh()->getSubMeshNameMap().count(sub)) paintSubEntity(entity, sub, material);
}

void BodyScene::paintPicked(const std::string& subMesh, const std::string& material) {
    if (!pickedEntity) return;
    Ogre::Entity* partner = nullptr;
    // The twin is looked up from the picked entity's node in either direction, so painting either
    // piece of a pair paints both.
    if (Ogre::SceneNode* n = pickedEntity->getParentSceneNode()) partner = firstEntity(node(partnerOf(n->getName())));
    for (const auto& [name, index] : pickedEntity->getMesh()->getSubMeshNameMap()) {
        (void)index;
        // "All" takes any type of paint. On a mesh with sub-meshes "All" and "Body", choosing
        // Glass paints "All" and leaves "Body" alone.
        if (name != subMesh && name != "All") continue;
        paintSubEntity(pickedEntity, name, material);
        if (partner) paintSubEntity(partner, name, material);
    }
}

// ---- measuring ----

Extents BodyScene::sample(Ogre::Entity* entity) {
    Extents e;
    // An entity without a node has no place in the world, so the extents come back as they were
    // constructed.
    if (!entity || !entity->getParentSceneNode()) return e;
    Ogre::SceneNode* n = entity->getParentSceneNode();
    std::size_t vertexCount = 0, indexCount = 0;
    Ogre::Vector3* vertices = nullptr;
    std::uint32_t* indices = nullptr;
    // Reads the vertices as animated and moves them by the node's derived transform, so the
    // extents are in world space and follow the poses. The call allocates both arrays, and they
    // are freed below.
    getAnimatedEntityMeshData(entity, vertexCount, vertices, indexCount, indices, n->_getDerivedPosition(),
                              n->_getDerivedOrientation(), n->_getDerivedScale());
    // Written as i + 2 < indexCount because indexCount - 2 would wrap to a huge value for an empty
    // mesh.
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
        const Ogre::Vector3& v = vertices[indices[i]];
        e.include(v.x, v.y, v.z);
    }
    delete[] vertices;
    delete[] indices;
    return e;
}

float BodyScene::lowestAccessoryPoint() {
    // Starts at 0, so the result is never above 0: a piece reaching down to -12 gives -12, while
    // pieces that all stay above 0 give 0. Only the base node's direct children are measured, not
    // the body itself.
    float lowest = 0;
    if (Ogre::SceneNode* b = base())
        for (Ogre::Node* child : b->getChildren())
            if (Ogre::Entity* e = firstEntity(static_cast<Ogre::SceneNode*>(child))) lowest = std::min(lowest, sample(e).minY);
    return lowest;
}

void BodyScene::alignRoomFloorToCar() {
    const float lowest = lowestAccessoryPoint();
    // The room moves and the car stays: its floor drops to the lowest piece and comes back to 0
    // when nothing hangs below that.
    if (Ogre::SceneNode* room = node(kRoom)) room->setPosition(0, lowest, 0);
}

std::optional<BodyScene::Aero> BodyScene::aeroTest(const std::function<BodySize(const Extents&)>& measure, int year,
                                                   bool frozen) {
    replaceRayQuery();
    Ogre::Entity* car = bodyEntity();
    // Without a body there is nothing to measure, and the caller must handle the empty result.
    if (!car) return std::nullopt;
    const Extents e = sample(car);
    // The search starts from the body's top cut to a whole number, so 141.8 starts at 141.
    const int y0 = static_cast<int>(e.maxY);
    float angles[3];
    const float offsets[3] = {75, 115, 185};
    for (int k = 0; k < 3; ++k) {
        // Three stations before the body's minimum z. With minZ = -100 they lie at z = -175, -215
        // and -285.
        const float z = e.minZ - offsets[k];
        const int y = clearingHeight(y0, [&](int height) {
            // The ray starts at height 0 at the station and is aimed at the given height over z =
            // 0: from z = -175 with height 140 its direction is (0, 140, 175). The callback
            // reports whether it strikes the body.
            return raycastBody(Ogre::Ray(Ogre::Vector3(0, 0, z), Ogre::Vector3(0, static_cast<float>(height), -z)));
        });
        angles[k] = stationAngle(y, z);
    }
    Aero a;
    // The caller's function turns the extents into a size, and the frontal area is taken from that
    // size, so the units it picks carry through to the drag figure.
    a.size = measure(e);
    a.frontalArea = frontalArea(a.size.width, a.size.height);
    a.dragCoefficient = dragCoefficient(a.frontalArea, slopeTerm(angles[0], angles[1], angles[2]), year, frozen);
    return a;
}

// ---- pieces ----

Ogre::SceneNode* BodyScene::createPieceNode() {
    Ogre::SceneNode* b = base();
    // No body, no pieces: each piece hangs under the base node, which is what makes it move, be
    // recorded and be removed with the body.
    if (!b) return nullptr;
    return b->createChildSceneNode(freshNodeName(), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
}

// Returns an entity attached to nothing, or null after two refusals; the caller must attach it to
// a node.
Ogre::Entity* BodyScene::createPieceEntity(const std::string& mesh, bool engineName) {
    if (!meshAvailable(mesh)) return nullptr;
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            // With engineName the engine names the entity on the first try; if that is refused,
            // the second try uses a drawn name. Without it, both tries draw a name, so one clash
            // is survived.
            if (engineName && attempt == 0) return scene_->createEntity(mesh);
            return scene_->createEntity(drawName(), mesh);
        } catch (const Ogre::Exception& e) {
            logMessage("An entity of \"" + mesh + "\" was refused: " + e.getDescription());
        }
    }
    return nullptr;
}

std::string BodyScene::mirrorName(const std::string& name) {
    // Works both ways: "door" becomes "flip_door" and "flip_door" becomes "door", so the mirror
    // image of a mirror image is the original. The 5 is the length of the prefix.
    return name.rfind("flip_", 0) == 0 ? name.substr(5) : "flip_" + name;
}

// Goes by the entity's name and not by its mesh, so an entity made for a decal must keep "Decal_"
// somewhere in its name.
bool BodyScene::isDecal(Ogre::Entity* entity) { return entity && entity->getName().find("Decal_") != std::string::npos; }

std::string BodyScene::partnerOf(const std::string& nodeName) const {
    // mirrorTwins leads from source to twin and mirrorSources from twin to source. Asking both
    // makes the answer the same from either side; an empty string means the node is not paired.
    if (auto it = mirrorTwins.find(nodeName); it != mirrorTwins.end()) return it->second;
    if (auto it = mirrorSources.find(nodeName); it != mirrorSources.end()) return it->second;
    return std::string();
}

void BodyScene::unpair(const std::string& nodeName) {
    // Takes the pair out of both maps whichever of its two nodes is named. The other map's entry
    // goes first, since its key is read from the one about to be erased. The nodes themselves
    // stay.
    if (auto it = mirrorTwins.find(nodeName); it != mirrorTwins.end()) {
        mirrorSources.erase(it->second);
        mirrorTwins.erase(it);
    }
    if (auto it = mirrorSources.find(nodeName); it != mirrorSources.end()) {
        mirrorTwins.erase(it->second);
        mirrorSources.erase(it);
    }
}

bool BodyScene::setSelectedAt(const Ogre::Vector3& world, const AxisLocks& locks) {
    // A zero vector is the sign that a ray missed the body, so it moves nothing. mouseMoved and
    // mouseReleased reset lastHitPoint to it before casting.
    if (world == Ogre::Vector3::ZERO || !selectedNode || !base()) return false;
    // A locked coordinate of the point takes the node's own, then the point goes into the
    // body's space.
    Ogre::Vector3 p = world;
    const Ogre::Vector3 now = selectedNode->getPosition();
    if (locks.y) p.y = now.y;
    if (locks.z) p.z = now.z;
    if (locks.x) p.x = now.x;
    selectedNode->setPosition(base()->convertWorldToLocalPosition(p));
    return true;
}

void BodyScene::moveSelected(const Ogre::Vector3& world, const AxisLocks& locks) {
    if (!setSelectedAt(world, locks)) return;
    const Ogre::Vector3 p = selectedNode->getPosition();
    // The twin follows in the body's own space with x negated: a piece moved to (30, 10, -50) puts
    // its twin at (-30, 10, -50).
    if (Ogre::SceneNode* twin = node(partnerOf(selectedNode->getName()))) twin->setPosition(-p.x, p.y, p.z);
}

bool BodyScene::placeSelected(const Ogre::Vector3& world, const AxisLocks& locks) {
    if (!setSelectedAt(world, locks)) return false;
    // The floor is fitted here, on placing, and not in moveSelected, because fitting reads the
    // vertices of every piece.
    alignRoomFloorToCar();
    return true;
}

BodyScene::MirrorResult BodyScene::mirrorSelected(bool copyPaints, bool negateAxis, bool engineName) {
    if (!selectedNode) return MirrorResult::Refused;
    const std::string source = selectedNode->getName();
    // A node belongs to one pair at most, so either half of an existing pair is refused; call
    // unpair first to make a new twin.
    if (mirrorTwins.count(source) || mirrorSources.count(source)) return MirrorResult::Refused;
    Ogre::Entity* e = firstEntity(selectedNode);
    if (!e) return MirrorResult::Refused;
    Ogre::SceneNode* twin = createPieceNode();
    if (!twin) return MirrorResult::Failed;
    if (isDecal(e)) {
        // The configured size, axis and angle apply only when the source has no projection record.
        // decalAxis and decalAngle are shared fields and hold the twin's values afterwards;
        // startProjection sets them anew for the next projection.
        float width = static_cast<float>(decalWidth), height = static_cast<float>(decalHeight);
        decalAxis = Ogre::Vector3::UNIT_Z;
        decalAngle = 0;
        if (const DecalProjection* r = projectionOf(source)) {
            width = r->width, height = r->height, decalAxis = r->axis, decalAngle = r->angle;
        }
        // The twin needs the mirrored image too, so its material is the one with the "flip_"
        // prefix toggled.
        const std::string material = mirrorName(e->getSubEntity(0)->getMaterialName());
        decalPending = false;
        decalAngle = -decalAngle;
        if (negateAxis) decalAxis = -decalAxis;
        // Mirrors lastHitPoint and not the recorded position, so it must hold the source's point
        // beforehand; mousePressed sets it from the record for this reason. A hit at (40, 60, 100)
        // with angle 30 gives a twin at (-40, 60, 100) with angle -30.
        const Ogre::Vector3 at(-lastHitPoint.x, lastHitPoint.y, lastHitPoint.z);
        if (!makeDecalOn(twin, width, height, material, decalAngle, decalAxis, at)) {
            // Nothing of the body under the mirrored point: no twin, and no empty node.
            destroyNodeTree(twin->getName());
            return MirrorResult::Failed;
        }
    } else {
        // Read from the source as fractions and set on the twin below, so both show the same
        // shape.
        const std::vector<std::pair<std::string, float>> fractions = poseFractions(e);
        Ogre::Entity* mirrored = createPieceEntity(mirrorName(e->getMesh()->getName()), engineName);
        if (!mirrored) {
            // The node was made before the entity, so a failure has to take it away again or an
            // empty node would stay under the body.
            destroyNodeTree(twin->getName());
            return MirrorResult::Failed;
        }
        twin->attachObject(mirrored);
        twin->setOrientation(selectedNode->getOrientation().Inverse());
        const Ogre::Vector3 p = selectedNode->getPosition();
        twin->setPosition(-p.x, p.y, p.z);
        for (const auto& [pose, f] : fractions) setPoseFraction(mirrored, pose, f);
        if (copyPaints)
            for (const char* group : kPaintGroups) {
                const auto& names = e->getMesh()->getSubMeshNameMap();
                // Copies a paint only if the source has that sub-mesh; paintSubEntity passes over
                // one the mirror mesh lacks.
                if (auto it = names.find(group); it != names.end())
                    paintSubEntity(mirrored, group, e->getSubEntity(it->second)->getMaterialName());
            }
    }
    // Both maps are filled together, and only after the twin exists, so a failed attempt leaves no
    // pair behind.
    mirrorTwins.emplace(source, twin->getName());
    mirrorSources.emplace(twin->getName(), source);
    return MirrorResult::Made;
}

void BodyScene::turnSelected(const Ogre::Vector3& axis, float degrees) {
    if (!selectedNode) return;
    selectedNode->rotate(Ogre::Quaternion(Ogre::Degree(degrees), axis), Ogre::Node::TS_LOCAL);
    // The twin turns by the opposite angle about the same local axis: 15 degrees here are -15
    // there.
    if (Ogre::SceneNode* twin = node(partnerOf(selectedNode->getName())))
        twin->rotate(Ogre::Quaternion(Ogre::Degree(-degrees), axis), Ogre::Node::TS_LOCAL);
}

bool BodyScene::flipSelectedAccessory() {
    Ogre::Entity* e = firstEntity(selectedNode);
    if (!e) return false;
    const std::string mesh = mirrorName(e->getMesh()->getName());
    // The mirror image is checked before the old entity goes, so a missing one changes nothing.
    if (!meshAvailable(mesh)) return false;
    const std::vector<std::pair<std::string, float>> fractions = poseFractions(e);
    // The replacement is made before the old entity is destroyed, so a refusal also leaves the
    // accessory as it was.
    Ogre::Entity* flipped = createPieceEntity(mesh, false);
    if (!flipped) return false;
    destroyAttached(scene_, selectedNode);
    selectedNode->attachObject(flipped);
    // The old entity has been destroyed, so the selection has to move to the new one at once.
    selectedEntity = flipped;
    for (const auto& [pose, f] : fractions) setPoseFraction(flipped, pose, f);
    // Freed first because buildEdgeList does nothing while a list exists. The list, used for
    // stencil shadows, belongs to the mesh and is shared by all its entities.
    flipped->getMesh()->freeEdgeList();
    flipped->getMesh()->buildEdgeList();
    return true;
}

Ogre::SceneNode* BodyScene::cloneLastPlaced() {
    Ogre::Entity* e = firstEntity(lastPlacedNode);
    if (!e) return nullptr;
    std::string name;
    for (int n = 1;; ++n) {
        // Appends a number to the original's name: "Decal_7" gives "Decal_71", then "Decal_72" if
        // that is taken. The name keeps its "Decal_" part, so isDecal still knows the copy as a
        // decal.
        name = e->getName() + std::to_string(n);
        if (!scene_->hasEntity(name)) break;
    }
    Ogre::Entity* clone = e->clone(name);
    Ogre::SceneNode* n = createPieceNode();
    n->attachObject(clone);
    n->setPosition(lastPlacedNode->getPosition());
    // The copy becomes the selection, so the next move or turn acts on it and the original stays
    // where it is.
    lastPlacedNode = selectedNode = n;
    selectedEntity = clone;
    return n;
}

void BodyScene::deleteLastPlaced() {
    if (!lastPlacedNode) return;
    // Both names are copied before anything goes: the maps are changed below, and destroying the
    // node clears lastPlacedNode.
    const std::string name = lastPlacedNode->getName();
    const std::string partner = partnerOf(name);
    // The pair's entry under this node goes with its partner; a name left in the other map
    // names no node any more, and the moves and poses pass such names over. The records of
    // the decals that go are erased with them.
    if (auto it = mirrorTwins.find(name); it != mirrorTwins.end())
        mirrorTwins.erase(it);
    else
        mirrorSources.erase(name);
    decalProjections.erase(name);
    decalProjections.erase(partner);
    // An unpaired piece has an empty partner name, for which this does nothing.
    destroyNodeTree(partner);
    destroyNodeTree(name);
    selectedNode = lastPlacedNode = nullptr;
    selectedEntity = nullptr;
}

// ---- the body as a record ----

SavedBody BodyScene::record(NumberForm form) const {
    SavedBody out;
    Ogre::SceneNode* b = base();
    Ogre::Entity* car = bodyEntity();
    // An empty record, told by its empty mesh name, means there is no body; rows relies on this.
    if (!b || !car) return out;
    auto place = [](BodyPart& part, Ogre::SceneNode* n) {
        const Ogre::Vector3 p = n->getPosition();
        const Ogre::Quaternion q = n->getOrientation();
        part.position[0] = p.x, part.position[1] = p.y, part.position[2] = p.z;
        // Stored as x, y, z, w, whereas Ogre's quaternion constructor takes w first. That is why
        // the readers below pass the elements in the order 3, 0, 1, 2.
        part.orientation[0] = q.x, part.orientation[1] = q.y, part.orientation[2] = q.z, part.orientation[3] = q.w;
    };
    out.body.mesh = car->getMesh()->getName();
    out.body.materials = materialListText(materials(car));
    out.body.poses = poseWeightText(poseWeights(car), form);
    place(out.body, b);
    for (Ogre::Node* child : b->getChildren()) {
        Ogre::SceneNode* n = static_cast<Ogre::SceneNode*>(child);
        Ogre::Entity* e = firstEntity(n);
        // A child without an entity as its first object is no piece and is left out of the record.
        if (!e) continue;
        SavedBody::Piece piece;
        if (isDecal(e)) {
            piece.decal = true;
            BodyDecal& d = piece.decalRecord;
            d.material = e->getSubEntity(0)->getMaterialName();
            // A decal is saved as the projection that made it and not as geometry, so loading
            // projects it again onto the body. Without a projection record only its material is
            // filled in.
            if (const DecalProjection* r = projectionOf(n->getName())) {
                d.position[0] = r->position.x, d.position[1] = r->position.y, d.position[2] = r->position.z;
                d.axis = {r->axis.x, r->axis.y, r->axis.z};
                d.angle = r->angle, d.width = r->width, d.height = r->height;
            }
        } else {
            piece.part.mesh = e->getMesh()->getName();
            piece.part.materials = materialListText(materials(e));
            piece.part.poses = poseWeightText(poseWeights(e), form);
            place(piece.part, n);
        }
        out.pieces.push_back(piece);
    }
    return out;
}

Ogre::SceneNode* BodyScene::placePart(const BodyPart& part, bool engineNames, LoneMaterial lone) {
    Ogre::Entity* e = createPieceEntity(part.mesh, engineNames);
    if (!e) return nullptr;  // an accessory the content no longer has
    Ogre::SceneNode* n = createPieceNode();
    n->attachObject(e);
    n->setPosition(part.position[0], part.position[1], part.position[2]);
    // The node is new and has no turn yet, so rotating it sets the stored orientation.
    n->rotate(Ogre::Quaternion(part.orientation[3], part.orientation[0], part.orientation[1], part.orientation[2]),
              Ogre::Node::TS_LOCAL);
    // LoneMaterial tells the parser how to treat text that is a single material rather than a
    // list; loadRows ignores such text for pieces, while load lets it paint the body.
    applyMaterials(e, parseMaterialList(part.materials, lone));
    applyPoseWeights(e, parsePoseWeights(part.poses));
    return n;
}

bool BodyScene::load(const SavedBody& saved, bool softwareAnimation, bool engineNames) {
    // A body the content lacks leaves the body in the room as it was.
    if (!meshAvailable(saved.body.mesh)) return false;
    removeBody();
    // Built without default paints being asked for here; the saved materials are applied next.
    if (!buildBody(saved.body.mesh, Paints(), softwareAnimation)) return false;
    Ogre::Entity* car = bodyEntity();
    applyMaterials(car, parseMaterialList(saved.body.materials, LoneMaterial::WholeTextPaintsBody));
    Ogre::SceneNode* b = base();
    b->setPosition(saved.body.position[0], saved.body.position[1], saved.body.position[2]);
    b->rotate(Ogre::Quaternion(saved.body.orientation[3], saved.body.orientation[0], saved.body.orientation[1],
                               saved.body.orientation[2]),
              Ogre::Node::TS_LOCAL);
    applyPoseWeights(car, parsePoseWeights(saved.body.poses));
    // The body is placed, posed and updated before the pieces, because decals are projected onto
    // it and need it in its saved shape.
    car->_updateAnimation();
    for (const SavedBody::Piece& piece : saved.pieces) {
        if (!piece.decal) {
            // The result is not looked at: an accessory that cannot be made is skipped, and the
            // rest of the body still loads.
            placePart(piece.part, engineNames, LoneMaterial::WholeTextPaintsBody);
            continue;
        }
        const BodyDecal& d = piece.decalRecord;
        projectDecal(d.width, d.height, d.material, d.angle, Ogre::Vector3(d.axis.x, d.axis.y, d.axis.z),
                     Ogre::Vector3(d.position[0], d.position[1], d.position[2]), false);
    }
    return true;
}

// The same record as a flat list: the body first, then the pieces in the order of the base node's
// children. loadRows depends on the body being first.
std::vector<BodyScene::Row> BodyScene::rows() const {
    std::vector<Row> out;
    const SavedBody saved = record(NumberForm::Fixed);
    if (saved.body.mesh.empty()) return out;
    auto partRow = [](const BodyPart& p) {
        Row r;
        r.mesh = p.mesh;
        r.material = p.materials;
        r.position = Ogre::Vector3(p.position[0], p.position[1], p.position[2]);
        r.orientation = Ogre::Quaternion(p.orientation[3], p.orientation[0], p.orientation[1], p.orientation[2]);
        r.animationWeights = p.poses;
        return r;
    };
    out.push_back(partRow(saved.body));
    for (const SavedBody::Piece& piece : saved.pieces) {
        if (!piece.decal) {
            out.push_back(partRow(piece.part));
            continue;
        }
        const BodyDecal& d = piece.decalRecord;
        Row r;
        r.mesh = "DECAL";
        r.material = d.material;
        r.position = Ogre::Vector3(d.position[0], d.position[1], d.position[2]);
        // A decal has no orientation, so its row carries other numbers there: w is the height, x
        // the axis code, y the angle and z the width. A decal 50 wide and 30 high at angle 10 has
        // w = 30, y = 10, z = 50. loadRows unpacks the same order, so change both together.
        r.orientation = Ogre::Quaternion(d.height, static_cast<float>(axisCode(d.axis)), d.angle, d.width);
        out.push_back(r);
    }
    return out;
}

// Copies stored parts field by field and keeps their order; for loadRows the list must begin with
// the body.
std::vector<BodyScene::Row> BodyScene::rowsOf(const std::list<CarMeshPart>& parts) {
    std::vector<Row> rows;
    for (const CarMeshPart& p : parts) {
        Row r;
        r.mesh = p.Mesh;
        r.material = p.Material;
        r.position = Ogre::Vector3(p.Pos_X, p.Pos_Y, p.Pos_Z);
        r.orientation = Ogre::Quaternion(p.Rot_W, p.Rot_X, p.Rot_Y, p.Rot_Z);
        r.animationWeights = p.AnimationWeights;
        rows.push_back(r);
    }
    return rows;
}

bool BodyScene::loadRows(const std::vector<Row>& rows, const RowReading& reading) {
    // No rows: a vehicle without a stored body leaves the room empty. A body the content
    // lacks leaves the body in the room as it was.
    if (rows.empty()) {
        // False comes back both here, with the room emptied, and below, with the old body kept, so
        // the result alone does not tell the two apart.
        removeBody();
        return false;
    }
    if (!meshAvailable(rows.front().mesh)) return false;
    removeBody();
    SavedBody saved;
    auto part = [](const Row& r) {
        BodyPart p;
        p.mesh = r.mesh;
        p.materials = r.material;
        p.position[0] = r.position.x, p.position[1] = r.position.y, p.position[2] = r.position.z;
        p.orientation[0] = r.orientation.x, p.orientation[1] = r.orientation.y, p.orientation[2] = r.orientation.z;
        p.orientation[3] = r.orientation.w;
        p.poses = r.animationWeights;
        return p;
    };
    saved.body = part(rows.front());
    // Default paints go on first when asked for, and the row's own materials then override them; a
    // sub-mesh the row does not name keeps the default.
    if (!buildBody(saved.body.mesh, Paints(), reading.softwareAnimation, reading.defaultPaints)) return false;
    Ogre::Entity* car = bodyEntity();
    applyMaterials(car, parseMaterialList(saved.body.materials, reading.bodyLoneMaterial));
    Ogre::SceneNode* b = base();
    b->setPosition(rows.front().position);
    b->rotate(rows.front().orientation, Ogre::Node::TS_LOCAL);
    applyPoseWeights(car, parsePoseWeights(saved.body.poses));
    car->_updateAnimation();
    // Starts at 1 because row 0 was the body.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (r.mesh != "DECAL") {
            placePart(part(r), reading.engineNames, LoneMaterial::Ignored);
            continue;
        }
        // Undoes the packing done in rows: the axis comes from its code in x, and width, height
        // and angle from z, w and y.
        const Axis a = axisOfCode(r.orientation.x);
        projectDecal(r.orientation.z, r.orientation.w, r.material, r.orientation.y, Ogre::Vector3(a.x, a.y, a.z),
                     r.position, false);
    }
    return true;
}

// Destroys nothing; it only drops pointers, pair names, projection records and pending gestures.
// It has to run whenever the objects are removed by other means, or the pointers would refer to
// entities that are gone.
void BodyScene::forgetObjects() {
    // The nodes stay without their objects: nothing is selected on them any more.
    selectedNode = lastPlacedNode = nullptr;
    selectedEntity = pickedEntity = nullptr;
    decalProjections.clear();
    mirrorTwins.clear();
    mirrorSources.clear();
    decalPicked = decalPending = mirrorPending = false;
}

}  // namespace body
