#pragma once
// The body in the design room and everything on it, as both body designers (the
// studio's and the stand-alone screen's) work on it: the body entity "BaseCar" on the
// node "carBase", one child node per accessory or decal, the polygon ray casts that pick
// them, the shape poses, the measurement and aero test, accessories placed, moved,
// turned, mirrored, flipped and cloned, decals projected, paint, and the body as a
// record (body files and the save database's rows). It also keeps the designer's
// working state: the selection, the decal being worked on and the twin maps.
//
// Names from files and rows (meshes, materials, poses) are checked against the engine's
// resources before use; what the content lacks is left out, never thrown.
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <OgreQuaternion.h>
#include <OgreRay.h>
#include <OgreVector.h>

#include "screens/bodydesign/BodyAero.h"
#include "screens/bodydesign/BodyFile.h"
#include "screens/bodydesign/PoseNames.h"

struct CarMeshPart;

namespace Ogre {
class Entity;
class RaySceneQuery;
class SceneManager;
class SceneNode;
}  // namespace Ogre

namespace body {

// The material last chosen for each paint type; empty when none was chosen.
struct Paints {
    std::string body, glass, leather, metal;
};

// How a decal was projected (kept per decal node).
struct DecalProjection {
    float width = 1, height = 1;
    float angle = 0;  // degrees about axis
    Ogre::Vector3 axis = Ogre::Vector3::UNIT_Z;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;  // in the body mesh's space
};

// Axis locks of a move: a locked coordinate keeps the node's own.
struct AxisLocks {
    bool x = false, y = false, z = false;
};

// How rows are built into the room: the studio asks its body for software animation, draws
// its pieces' names, reads a body's material item without "=" as the whole text and paints
// the body's usual sub-meshes with the default paints before the stored ones; the showroom
// asks nothing, lets the engine name accessories, reads such an item alone and leaves what
// the rows do not paint as the mesh has it.
struct RowReading {
    bool softwareAnimation = true;
    bool engineNames = false;
    LoneMaterial bodyLoneMaterial = LoneMaterial::WholeTextPaintsBody;
    bool defaultPaints = true;
};
inline RowReading showroomRowReading() { return {false, true, LoneMaterial::ItemPaintsBody, false}; }

class BodyScene {
public:
    // Fixed names of the design scene.
    static constexpr const char* kBase = "carBase";
    static constexpr const char* kBody = "BaseCar";
    static constexpr const char* kRoom = "DesignRoomBase";
    static constexpr const char* kDecalGroup = "DecalGroup";
    // The room's own display car, which stands where a body stands: hidden while there is one.
    static constexpr const char* kStandIn = "DisplayCar";

    // The scene manager of the design room. nameText and nameNumber draw the random
    // text and number scene objects are named with; uniqueNames draws a node's name
    // again while the scene has one of that name (the stand-alone designer).
    BodyScene(Ogre::SceneManager* scene, std::function<std::string()> nameText, std::function<unsigned()> nameNumber,
              bool uniqueNames);
    ~BodyScene();
    BodyScene(const BodyScene&) = delete;
    BodyScene& operator=(const BodyScene&) = delete;

    Ogre::SceneManager* sceneManager() const { return scene_; }

    // ---- the body ----
    Ogre::SceneNode* base() const;
    Ogre::Entity* bodyEntity() const;
    bool hasBody() const { return bodyEntity() != nullptr; }
    // Makes "BaseCar" from a mesh on a new "carBase" at the origin, the sub-meshes painted
    // with the current paints or the defaults, with a software-posed copy of its vertices
    // when asked for. A mesh the engine does not know leaves the room as it was: false.
    // Without defaultPaints the sub-meshes keep the mesh's own materials.
    bool buildBody(const std::string& mesh, const Paints& paints, bool softwareAnimation, bool defaultPaints = true);
    // The body's bounding box size when it was built, before any stretch.
    Ogre::Vector3 builtSize() const { return builtSize_; }
    // Removes "carBase" with everything on it and forgets the selection.
    void removeBody();
    // Destroys a node with everything attached to it and below it; nothing for a name the
    // scene does not have.
    void destroyNodeTree(const std::string& name);
    // Whether the scene has a node of that name.
    bool hasNode(const std::string& name) const;
    Ogre::SceneNode* node(const std::string& name) const;

    // ---- shapes ----
    // Enables a pose's animation without looping at fraction x its length; false when the
    // entity has no animation of that name.
    static bool setPoseFraction(Ogre::Entity* entity, const std::string& pose, float fraction);
    // A pose's time position over its length; -1 without that animation or with length 0.
    static float poseFraction(Ogre::Entity* entity, const std::string& pose);
    // The shape names of an entity's mesh (see shapePoseNames).
    static std::vector<std::string> shapes(Ogre::Entity* entity, bool skipStretch);
    // The entity's pose weights (time positions): every pose of its mesh's pose list, copies
    // per sub-mesh included, that it has an animation of, in pose order.
    static PoseWeights poseWeights(Ogre::Entity* entity);
    // The fraction of every pose of the entity's mesh whose animation has a length, by name;
    // a mirror or flip carries them over to the new entity.
    static std::vector<std::pair<std::string, float>> poseFractions(Ogre::Entity* entity);
    // Sets the weights of a list (rule P), leaving out poses the entity lacks.
    static void applyPoseWeights(Ogre::Entity* entity, const PoseWeights& weights);
    // The materials of the entity's named sub-meshes, and setting them (materials the
    // engine does not know are left out).
    static MaterialList materials(Ogre::Entity* entity);
    static void applyMaterials(Ogre::Entity* entity, const MaterialList& materials);
    // Paints a named sub-entity; false when the entity has none of that name or the
    // material is unknown.
    static bool paintSubEntity(Ogre::Entity* entity, const std::string& subMesh, const std::string& material);
    // First materials of a new body or accessory: Body/All the body paint, Glass, Leather
    // and Metal theirs, each the default when none was chosen.
    static void applyDefaultPaints(Ogre::Entity* entity, const Paints& paints);

    // ---- picking ----
    // Makes the ray query anew (every entity, sorted by distance).
    void replaceRayQuery();
    bool hasRayQuery() const { return query_ != nullptr; }
    // The five casts; each returns whether something was hit or picked and writes the
    // member named in its comment. missSound, when given, is called with "Error" where a
    // cast's miss plays it.
    bool raycastCar(const Ogre::Ray& ray);                   // lastHitPoint
    bool raycastCarIgnoringSelection(const Ogre::Ray& ray);  // lastHitPoint
    bool raycastBody(const Ogre::Ray& ray);                  // lastHitPoint
    bool pickDecal(const Ogre::Ray& ray);                    // lastPlacedNode, decalPicked, decalPickMissed
    bool pickEntity(const Ogre::Ray& ray);                   // pickedEntity
    std::function<void(const std::string&)> missSound;
    // Whether casts without a query play the miss sound (the stand-alone designer).
    bool noQuerySound = false;

    // ---- measuring ----
    // Extents of an entity's first triangle corners in its node's world placement.
    Extents sample(Ogre::Entity* entity);
    // Moves the room's floor under the lowest point of the pieces on the body.
    void alignRoomFloorToCar();
    // The lowest point (y, at most 0) of the accessories and decals in their current shape,
    // read at each triangle's first corner; the body itself is not looked at.
    float lowestAccessoryPoint();
    struct Aero {
        BodySize size;
        float frontalArea = 0, dragCoefficient = 0;
    };
    // The aero test of the body in a year (needs a body): three probe stations before
    // the nose; measure turns the body's extents into its size.
    std::optional<Aero> aeroTest(const std::function<BodySize(const Extents&)>& measure, int year, bool frozen);

    // ---- pieces on the body ----
    // A new child node of "carBase" at the origin, named as a placed piece.
    Ogre::SceneNode* createPieceNode();
    // An entity of a mesh named as a piece (or by the engine), once more with a fresh
    // name if refused; null when the mesh is unknown or refused twice.
    Ogre::Entity* createPieceEntity(const std::string& mesh, bool engineName);
    // The mirror image of a mesh or material name: "flip_" added or taken off.
    static std::string mirrorName(const std::string& name);
    static bool isDecal(Ogre::Entity* entity);
    // The node's twin or source, "" when it has none.
    std::string partnerOf(const std::string& nodeName) const;
    // Forgets a pair in both maps.
    void unpair(const std::string& nodeName);
    // Moves the selected node to a world point (locks keep coordinates) and its twin to
    // the mirror place; nothing for the zero point.
    void moveSelected(const Ogre::Vector3& world, const AxisLocks& locks);
    // Places the selected node at a world point: false for the zero point or without a
    // selection.
    bool placeSelected(const Ogre::Vector3& world, const AxisLocks& locks);
    // Makes the selected piece's mirrored twin (accessory: the "flip_" mesh at (-x, y, z),
    // poses and, with copyPaints, paints; decal: the mirrored material at the mirrored
    // hit point). False when refused (nothing selected, already paired) or when the twin
    // could not be made; nothing is left of a twin that failed.
    enum class MirrorResult { Made, Refused, Failed };
    // With engineName the twin accessory's entity takes the engine's name first (the
    // stand-alone designer's naming).
    MirrorResult mirrorSelected(bool copyPaints, bool negateAxis, bool engineName = false);
    // Turns the selected accessory about a local axis, its twin the other way.
    void turnSelected(const Ogre::Vector3& axis, float degrees);
    // Replaces the selected accessory's entity by its mirror image's, poses kept; false
    // (the old entity kept) when the mirror image's mesh is missing.
    bool flipSelectedAccessory();
    // Clones the piece of lastPlacedNode onto a new node at its place (unturned).
    Ogre::SceneNode* cloneLastPlaced();
    // Deletes lastPlacedNode and its partner, forgetting the pair's entry under its name.
    void deleteLastPlaced();

    // ---- decals ----
    // The resource group of the decal meshes, over the game folder's "DecalGroup": made
    // when a screen that shows bodies opens (the studio, the stand-alone designer, the
    // showroom), and dropped with every decal mesh when it closes (after its scene is gone).
    static void openDecalGroup();
    static void closeDecalGroup();
    // Projects a decal onto the body's current shape at a point. The new node (a child
    // of "carBase", or attachTo when given) holds it and its projection record; with
    // select it becomes the selection. Null when nothing of the body lies under it.
    Ogre::SceneNode* projectDecal(float width, float height, const std::string& material, float angle,
                                  const Ogre::Vector3& axis, const Ogre::Vector3& at, bool select = true);
    // Replaces the selected decal by one projected with these values at a point: the new
    // decal is made first and the old one (and its twin, remade when it had one) goes
    // only when it was; false when nothing lies under the new one (the old stays).
    bool reprojectSelectedDecal(float width, float height, const std::string& material, float angle,
                                const Ogre::Vector3& axis, const Ogre::Vector3& at, bool keepTwin,
                                bool negateTwinAxis = false);
    // The record of a decal node; null without one.
    const DecalProjection* projectionOf(const std::string& nodeName) const;

    // ---- paint ----
    // Paints the sub-mesh of a paint type on the picked entity and on its twin.
    void paintPicked(const std::string& subMesh, const std::string& material);

    // ---- the body as a record ----
    // The body and its pieces as a saved body (pose weights in the given form).
    SavedBody record(NumberForm poses) const;
    // Rebuilds a saved body in the room in place of the old one; false (the old body
    // kept) when the body's mesh is unknown. Pieces whose mesh is unknown and decals that find
    // no body under them are left out.
    bool load(const SavedBody& body, bool softwareAnimation, bool engineNames);
    // The body's rows: the body first, then each piece (see SavedCars).
    struct Row {
        std::string mesh, material;
        Ogre::Vector3 position;
        Ogre::Quaternion orientation;  // decals: x axis code, y angle, z width, w height
        std::string animationWeights;
    };
    std::vector<Row> rows() const;
    // The rows of a body as the save database keeps them (the body first, then its pieces).
    static std::vector<Row> rowsOf(const std::list<CarMeshPart>& parts);
    // Rebuilds rows (the body first) in the room; false with an empty room when there
    // are none, false with the old body kept when the body's mesh is unknown.
    bool loadRows(const std::vector<Row>& rows, const RowReading& reading = {});

    // Every object of the room is gone (the stand-alone designer's plain-background key): the
    // working state lets go of the entities, the selected nodes and the decals' records; the
    // nodes stay.
    void forgetObjects();

    // ---- working state of the designer ----
    Ogre::SceneNode* selectedNode = nullptr;
    Ogre::Entity* selectedEntity = nullptr;
    Ogre::SceneNode* lastPlacedNode = nullptr;
    Ogre::Entity* pickedEntity = nullptr;
    Ogre::Vector3 lastHitPoint = Ogre::Vector3::ZERO;
    bool decalPicked = false, decalPickMissed = false, mirrorPending = false, decalPending = false;
    std::string decalMaterial;
    int decalWidth = 20, decalHeight = 20;
    float decalAngle = 0;
    Ogre::Vector3 decalAxis = Ogre::Vector3::UNIT_Z;
    std::map<std::string, DecalProjection> decalProjections;
    std::map<std::string, std::string> mirrorTwins, mirrorSources;

private:
    std::string drawName();
    std::string freshNodeName();
    // Puts the selected node at a world point with the locks applied; false for the zero
    // point or without a selection.
    bool setSelectedAt(const Ogre::Vector3& world, const AxisLocks& locks);
    std::string freshDecalMeshName();
    // Builds a decal's mesh, then its entity on node, or on a new child of "carBase" made
    // once the mesh is (so a decal that comes to nothing draws no node name); the node, or
    // null when nothing lies under it (a node made here then goes again).
    Ogre::SceneNode* makeDecalOn(Ogre::SceneNode* node, float width, float height, const std::string& material,
                                 float angle, const Ogre::Vector3& axis, const Ogre::Vector3& at);
    template <class Candidate, class Store>
    bool walk(const Ogre::Ray& ray, Candidate candidate, Store store, bool* noResults = nullptr);
    bool triangleHit(Ogre::Entity* entity, const Ogre::Ray& ray, float& best);
    Ogre::SceneNode* placePart(const BodyPart& part, bool engineNames, LoneMaterial lone);

    Ogre::SceneManager* scene_;
    std::function<std::string()> nameText_;
    std::function<unsigned()> nameNumber_;
    bool uniqueNames_;
    Ogre::RaySceneQuery* query_ = nullptr;
    Ogre::Vector3 builtSize_ = Ogre::Vector3::ZERO;
    unsigned decalMeshes_ = 0;
};

}  // namespace body
