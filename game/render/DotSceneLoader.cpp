/*
 * Turns the XML elements of a scene file into engine objects, with a process method for each kind
 * of element. loadSceneFile stores the group, scene manager and prefix that later steps share, and
 * parses the file; processScene then handles the environment, the node tree, and a light and
 * camera placed directly under the scene. processNode recurses depth first, hanging objects on the
 * node just made. Targets, particle systems and entity creation catch their own engine errors and
 * let reading go on; an error from another step unwinds to loadSceneFile and ends it.
 */
#include "render/DotSceneLoader.h"

#include <algorithm>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreMeshManager.h>
#include <OgreParticleSystem.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <OgreSubEntity.h>

#include "base/Log.h"
#include "base/XmlFile.h"

// Scene files place free cameras and lights by positions of their own, which the
// engine keeps only through its older camera and light calls.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

using Node = rapidxml::xml_node<char>;

std::string text(Node* n, const char* name, const std::string& fallback = "") { return xml::attr(n, name, fallback); }

// The fallback covers an absent attribute only. Text that is present but not a number parses as 0,
// whatever the fallback is.
float real(Node* n, const char* name, float fallback) {
    return xml::has(n, name) ? Ogre::StringConverter::parseReal(xml::attr(n, name)) : fallback;
}

// A present attribute is true only when it reads exactly "true"; "1" or "yes" gives false even
// where the fallback is true.
bool flag(Node* n, const char* name, bool fallback) { return xml::has(n, name) ? xml::attr(n, name) == "true" : fallback; }

int integer(Node* n, const char* name) { return xml::toInt(xml::attr(n, name, "0")); }

// Absent components are 0, for scales too: an element with just x="2" gives (2, 0, 0), not a
// uniform scale.
Ogre::Vector3 vector(Node* n) { return {real(n, "x", 0), real(n, "y", 0), real(n, "z", 0)}; }

Ogre::ColourValue colour(Node* n) { return Ogre::ColourValue(real(n, "r", 0), real(n, "g", 0), real(n, "b", 0), real(n, "a", 1)); }

// Accepts several spellings of a rotation and returns identity when it recognises none. qw or qx
// selects the q-prefixed components, axisX an axis with an angle, and x or w the bare components.
// When forms are mixed, qw wins. Components are used as written, without normalising.
Ogre::Quaternion quaternion(Node* n) {
    Ogre::Quaternion q = Ogre::Quaternion::IDENTITY;
    if (xml::has(n, "qx")) q = Ogre::Quaternion(real(n, "qw", 0), real(n, "qx", 0), real(n, "qy", 0), real(n, "qz", 0));
    if (xml::has(n, "qw")) {
        q = Ogre::Quaternion(real(n, "qw", 0), real(n, "qx", 0), real(n, "qy", 0), real(n, "qz", 0));
    } else if (xml::has(n, "axisX")) {
        Ogre::Vector3 axis(real(n, "axisX", 0), real(n, "axisY", 0), real(n, "axisZ", 0));
        // Ogre::Angle is read in the engine's current angle unit, degrees by default, so
        // angle="90" becomes about 1.571 radians. The axis is expected to have unit length.
        q.FromAngleAxis(Ogre::Radian(Ogre::Angle(real(n, "angle", 0))), axis);
    } else if (xml::has(n, "angleX")) {
        // Euler angles are read and not used.
    } else if (xml::has(n, "x") || xml::has(n, "w")) {
        q = Ogre::Quaternion(real(n, "w", 0), real(n, "x", 0), real(n, "y", 0), real(n, "z", 0));
    }
    return q;
}

Node* child(Node* n, const char* name) { return xml::child(n, name); }

template <class F>
void each(Node* n, const char* name, F f) {
    for (Node* c = child(n, name); c; c = xml::next(c)) f(c);
}

// Applies position, rotation and scale children, saving the initial state after each.
void placeNode(Node* element, Ogre::SceneNode* node) {
    // An absent child leaves that part of the node as it is. The initial state is what the
    // engine's node animation resets to, so it has to be saved after the value is set.
    if (Node* p = child(element, "position")) {
        node->setPosition(vector(p));
        node->setInitialState();
    }
    if (Node* r = child(element, "rotation")) {
        node->setOrientation(quaternion(r));
        node->setInitialState();
    }
    if (Node* s = child(element, "scale")) {
        node->setScale(vector(s));
        node->setInitialState();
    }
}

}  // namespace

void DotSceneLoader::loadSceneFile(const std::string& fileName, const std::string& groupName,
                                   Ogre::SceneManager* sceneManager, const std::string& prefix) {
    group_ = groupName;
    sceneManager_ = sceneManager;
    prefix_ = prefix;
    if (fileName.empty() || !sceneManager_) return;
    Ogre::DataStreamPtr stream = Ogre::ResourceGroupManager::getSingleton().openResource(fileName, groupName);
    XmlFile file;
    std::string error;
    // A file that is not XML builds nothing, without a message.
    if (!file.parse(stream->getAsString(), error)) return;
    // The nodes belong to the document held by file, so file must outlive the whole of
    // processScene; no Node pointer is kept in a member.
    Node* scene = file.root("scene");
    if (!scene || text(scene, "formatVersion").empty()) {
        logMessage("[DotSceneLoader] Error: Invalid .scene File. Missing <scene>");
        return;
    }
    attachNode_ = sceneManager_->getRootSceneNode();
    // An engine error the steps do not catch ends the reading there, without a message; what
    // was built stays.
    try {
        processScene(scene);
    } catch (const Ogre::Exception&) {
    }
}

void DotSceneLoader::processScene(Node* scene) {
    std::string message = "[DotSceneLoader] Parsing dotScene file with version " + text(scene, "formatVersion");
    const struct {
        const char* attribute;
        const char* label;
    } details[] = {{"ID", ", id "}, {"sceneManager", ", scene manager "}, {"minOgreVersion", ", min. Ogre version "},
                   {"author", ", author "}};
    for (const auto& d : details)
        if (xml::has(scene, d.attribute)) message += d.label + text(scene, d.attribute);
    logMessage(message);

    if (Node* e = child(scene, "environment")) processEnvironment(e);
    if (Node* n = child(scene, "nodes")) processNodes(n);
    if (Node* l = child(scene, "light")) processLight(l, nullptr);
    if (Node* c = child(scene, "camera")) processCamera(c, nullptr);
}

void DotSceneLoader::processEnvironment(Node* environment) {
    if (Node* c = child(environment, "camera")) processCamera(c, nullptr);
    if (Node* f = child(environment, "fog")) processFog(f);
    if (Node* s = child(environment, "skyBox")) processSkyBox(s);
    if (Node* s = child(environment, "skyDome")) processSkyDome(s);
    if (Node* s = child(environment, "skyPlane")) processSkyPlane(s);
    if (Node* a = child(environment, "colourAmbient")) sceneManager_->setAmbientLight(colour(a));
}

void DotSceneLoader::processNodes(Node* nodes) {
    each(nodes, "node", [&](Node* n) { processNode(n, attachNode_); });
    // The transform of the nodes element goes onto the scene's root node and so moves everything
    // attached below it. It comes after the children are built, so world positions read for look
    // targets were taken before it applied.
    placeNode(nodes, attachNode_);
}

std::string DotSceneLoader::nodeName(const std::string& name) const {
    std::string full = prefix_ + name;
    // With prefix and name both empty the first free name is taken: dsl_processNode, then
    // dsl_processNode1, dsl_processNode2. Other names go to the engine as they are and must be
    // unique in the scene manager, because creating a node under a name in use throws.
    if (!full.empty()) return full;
    const std::string base = "dsl_processNode";
    if (!sceneManager_->hasSceneNode(base)) return base;
    for (int counter = 1;; ++counter) {
        std::string candidate = base + std::to_string(counter);
        if (!sceneManager_->hasSceneNode(candidate)) return candidate;
    }
}

void DotSceneLoader::processNode(Node* element, Ogre::SceneNode* parent) {
    Ogre::SceneNode* node = parent->createChildSceneNode(nodeName(text(element, "name")));
    // Placed before its targets are handled, since lookAt works from the node's position. Targets
    // are looked up at once, before this node's children and later siblings exist, so the node
    // aimed at must come earlier in the file.
    placeNode(element, node);
    if (Node* t = child(element, "lookTarget")) processLookTarget(t, node);
    if (Node* t = child(element, "trackTarget")) processTrackTarget(t, node);
    each(element, "node", [&](Node* n) { processNode(n, node); });
    each(element, "entity", [&](Node* n) { processEntity(n, node); });
    each(element, "light", [&](Node* n) { processLight(n, node); });
    each(element, "camera", [&](Node* n) { processCamera(n, node); });
    each(element, "particleSystem", [&](Node* n) { processParticleSystem(n, node); });
    each(element, "plane", [&](Node* n) { processPlane(n, node); });
}

void DotSceneLoader::processEntity(Node* element, Ogre::SceneNode* parent) {
    const std::string name = text(element, "name");
    const std::string meshFile = text(element, "meshFile");
    const std::string materialFile = text(element, "materialFile");
    Ogre::Entity* entity = nullptr;
    try {
        // Loaded ahead of createEntity, which then finds the mesh by name. Loading here chooses
        // the scene's group and static write-only buffers without shadow copies in system memory.
        Ogre::MeshManager::getSingleton().load(meshFile, group_, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
                                               Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false, false);
        entity = sceneManager_->createEntity(name, meshFile);
        entity->setCastShadows(flag(element, "castShadows", true));
        parent->attachObject(entity);
        if (!materialFile.empty()) entity->setMaterialName(materialFile);
    } catch (const Ogre::Exception&) {
        logMessage("[DotSceneLoader] Error loading an entity!");
        return;
    }
    if (Node* user = child(element, "userDataReference"); user && xml::has(user, "id"))
        entity->getUserObjectBindings().setUserAny(Ogre::Any(text(user, "id")));
    // The entity's own material is assigned to all its parts, so these have to come after it to
    // survive. An absent index means sub-entity 0. This is outside the try, so an engine error
    // here ends the reading.
    if (Node* subentities = child(element, "subentities"))
        each(subentities, "subentity", [&](Node* s) {
            entity->getSubEntity(static_cast<size_t>(integer(s, "index")))->setMaterialName(text(s, "materialName"));
        });
}

void DotSceneLoader::processLight(Node* element, Ogre::SceneNode* parent) {
    Ogre::Light* light = sceneManager_->createLight(text(element, "name"));
    // Without a parent the light stays unattached and uses the position and direction set below as
    // they are; with one, they are relative to the node.
    if (parent) parent->attachObject(light);
    const std::string type = text(element, "type");
    if (type == "point" || type == "radPoint") light->setType(Ogre::Light::LT_POINT);
    else if (type == "directional") light->setType(Ogre::Light::LT_DIRECTIONAL);
    else if (type == "spot") light->setType(Ogre::Light::LT_SPOTLIGHT);
    light->setVisible(flag(element, "visible", true));
    light->setCastShadows(flag(element, "castShadows", true));
    if (Node* p = child(element, "position")) light->setPosition(vector(p));
    // Both spellings set the same direction; when a file has both, directionVector is applied last
    // and wins.
    if (Node* d = child(element, "normal")) light->setDirection(vector(d));
    if (Node* d = child(element, "directionVector")) light->setDirection(vector(d));
    if (Node* c = child(element, "colourDiffuse")) light->setDiffuseColour(colour(c));
    if (Node* c = child(element, "colourSpecular")) light->setSpecularColour(colour(c));
    if (type == "directional") return;
    if (Node* r = child(element, "lightRange"))
        light->setSpotlightRange(Ogre::Radian(Ogre::Angle(real(r, "inner", 0))),
                                 Ogre::Radian(Ogre::Angle(real(r, "outer", 0))), real(r, "falloff", 1));
    if (Node* a = child(element, "lightAttenuation"))
        light->setAttenuation(real(a, "range", 0), real(a, "constant", 0), real(a, "linear", 0),
                              real(a, "quadratic", 0));
}

void DotSceneLoader::processCamera(Node* element, Ogre::SceneNode* parent) {
    const std::string name = text(element, "name");
    Ogre::Camera* camera = sceneManager_->createCamera(name);
    const std::string projection = text(element, "projectionType", "perspective");
    if (projection == "perspective") camera->setProjectionType(Ogre::PT_PERSPECTIVE);
    else if (projection == "orthographic") camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
    if (Node* p = child(element, "position")) camera->setPosition(vector(p));
    if (Node* r = child(element, "rotation")) camera->setOrientation(quaternion(r));
    if (parent) {
        // A camera under a node is not attached: it takes the node's position once, in place of
        // its own position element, and does not follow later moves. Its rotation element still
        // counts.
        camera->setPosition(parent->getPosition());
    } else {
        // A free camera gets a node of its name holding its place.
        Ogre::SceneNode* node = attachNode_->createChildSceneNode(name);
        node->setPosition(camera->getPosition());
        node->setOrientation(camera->getOrientation());
        node->setScale(1, 1, 1);
    }
    // Comes last because the direction is worked out from the camera's position at this moment,
    // replacing the orientation read above.
    if (Node* l = child(element, "lookAt")) camera->lookAt(vector(l));
}

void DotSceneLoader::processLookTarget(Node* element, Ogre::SceneNode* parent) {
    try {
        const std::string target = text(element, "nodeName");
        const std::string relative = text(element, "relativeTo");
        Ogre::Node::TransformSpace space = relative == "local"   ? Ogre::Node::TS_LOCAL
                                           : relative == "world" ? Ogre::Node::TS_WORLD
                                                                 : Ogre::Node::TS_PARENT;
        Ogre::Vector3 point = Ogre::Vector3::ZERO;
        // A nodeName takes priority over a position element; with neither, the node faces the
        // origin of the chosen space.
        if (!target.empty()) point = sceneManager_->getSceneNode(target)->_getDerivedPosition();
        else if (Node* p = child(element, "position")) point = vector(p);
        Node* direction = child(element, "localDirection");
        parent->lookAt(point, space, direction ? vector(direction) : Ogre::Vector3::NEGATIVE_UNIT_Z);
    } catch (const Ogre::Exception&) {
        logMessage("[DotSceneLoader] Error processing a look target!");
    }
}

void DotSceneLoader::processTrackTarget(Node* element, Ogre::SceneNode* parent) {
    try {
        Ogre::SceneNode* target = sceneManager_->getSceneNode(text(element, "nodeName"));
        Node* direction = child(element, "localDirection");
        Node* offset = child(element, "offset");
        // Unlike a look target, which aims once, tracking has the engine keep turning the node
        // toward the target. The offset is a point in the target node's local space.
        parent->setAutoTracking(true, target, direction ? vector(direction) : Ogre::Vector3::NEGATIVE_UNIT_Z,
                                offset ? vector(offset) : Ogre::Vector3::ZERO);
    } catch (const Ogre::Exception&) {
        logMessage("[DotSceneLoader] Error processing a track target!");
    }
}

void DotSceneLoader::processParticleSystem(Node* element, Ogre::SceneNode* parent) {
    try {
        // The file attribute is used as the name of a particle template, not as a path.
        Ogre::ParticleSystem* system = sceneManager_->createParticleSystem(text(element, "name"), text(element, "file"));
        parent->attachObject(system);
    } catch (const Ogre::Exception&) {
        logMessage("[DotSceneLoader] Error creating a particle system!");
    }
}

void DotSceneLoader::processPlane(Node* element, Ogre::SceneNode* parent) {
    const std::string name = text(element, "name");
    Node* normal = child(element, "normal");
    Node* up = child(element, "upVector");
    // The distance runs along the normal, so normal (0, 1, 0) with distance 5 lies at y = 5. The
    // up vector must not be parallel to the normal; since it defaults to +Y, a plane facing +Y
    // needs an upVector of its own.
    Ogre::Plane plane(normal ? vector(normal) : Ogre::Vector3::UNIT_Z, real(element, "distance", 0));
    // A screen entered again loads its scene again: the plane's mesh from the last visit
    // is replaced, since its entities went with that visit's scene manager.
    auto& meshes = Ogre::MeshManager::getSingleton();
    // The mesh manager is shared by all scene managers and rejects a second mesh of the same name
    // in a group, so a plane called floor first removes floormesh.
    if (meshes.resourceExists(name + "mesh", "General")) meshes.remove(name + "mesh", "General");
    meshes.createPlane(
        name + "mesh", "General", plane, real(element, "width", 0), real(element, "height", 0),
        // A plane needs at least one segment each way; fewer would build no valid mesh.
        std::max(1, integer(element, "xSegments")), std::max(1, integer(element, "ySegments")),
        flag(element, "hasNormals", false),
        static_cast<unsigned short>(integer(element, "numTexCoordSets")), real(element, "uTile", 0),
        real(element, "vTile", 0), up ? vector(up) : Ogre::Vector3::UNIT_Y, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false, false);
    Ogre::Entity* entity = sceneManager_->createEntity(name, name + "mesh");
    const std::string material = text(element, "material");
    if (!material.empty()) entity->setMaterialName(material);
    parent->attachObject(entity);
}

void DotSceneLoader::processFog(Node* element) {
    const std::string mode = text(element, "mode");
    // An absent or unknown mode switches fog off. Density matters to the two exponential modes,
    // start and end to the linear one.
    Ogre::FogMode fog = mode == "exp" ? Ogre::FOG_EXP : mode == "exp2" ? Ogre::FOG_EXP2 : mode == "linear" ? Ogre::FOG_LINEAR : Ogre::FOG_NONE;
    Node* c = child(element, "colour");
    sceneManager_->setFog(fog, c ? colour(c) : Ogre::ColourValue::White, real(element, "density", 0.001f),
                          real(element, "start", 0), real(element, "end", 1));
}

void DotSceneLoader::processSkyBox(Node* element) {
    // An absent active attribute counts as false and leaves the sky as it was. The dome below is
    // switched on by its material attribute instead.
    if (!flag(element, "active", false)) return;
    Node* r = child(element, "rotation");
    sceneManager_->setSkyBox(true, text(element, "material", "BaseWhite"), real(element, "distance", 5000),
                             flag(element, "drawFirst", true), r ? quaternion(r) : Ogre::Quaternion::IDENTITY, group_);
}

void DotSceneLoader::processSkyDome(Node* element) {
    if (!xml::has(element, "material")) return;
    Node* r = child(element, "rotation");
    // The 16, 16 and -1 are the engine's default segment counts, which have to be spelled out to
    // reach the group parameter behind them.
    sceneManager_->setSkyDome(true, text(element, "material"), real(element, "curvature", 10), real(element, "tiling", 8),
                              real(element, "distance", 4000), flag(element, "drawFirst", true),
                              r ? quaternion(r) : Ogre::Quaternion::IDENTITY, 16, 16, -1, group_);
}

void DotSceneLoader::processSkyPlane(Node* element) {
    Ogre::Plane plane;
    // The defaults describe a plane facing down from 5000 units up. d is set directly, so points
    // satisfy normal . p + d = 0, and -y + 5000 = 0 gives y = 5000; the constructor used in
    // processPlane takes its distance with the opposite sign.
    plane.normal = Ogre::Vector3(real(element, "planeX", 0), real(element, "planeY", -1), real(element, "planeZ", 0));
    plane.d = real(element, "planeD", 5000);
    sceneManager_->setSkyPlane(true, plane, text(element, "material"), real(element, "scale", 1000),
                               real(element, "tiling", 10), flag(element, "drawFirst", true), real(element, "bow", 0), 1,
                               1, group_);
}
