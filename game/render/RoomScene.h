#pragma once
// The office's 3D room: the scene file of the month and season (as the turn events name
// it) built from the two meshes the program makes ("OfficeBox.mesh", a unit cube, and
// "OfficeCylinder.mesh", an upright cylinder of unit height and diameter), its camera,
// the polygon-accurate pick of the object under the pointer and the object's glow.
#include <map>
#include <string>
#include <utility>

#include <OgreVector3.h>

namespace Ogre {
class Camera;
class Entity;
class Ray;
class RaySceneQuery;
class SceneManager;
class SceneNode;
}  // namespace Ogre

// Makes the two meshes unless a resource provides them already.
void ensureRoomMeshes();

// Where a room's camera stands and looks, with its lens.
struct RoomCamera {
    std::string name;          // the camera's name in the scene manager
    Ogre::Vector3 eye;         // its place
    Ogre::Vector3 target;      // the point it looks at
    float fovY;                // vertical field of view, radians
    float nearClip, farClip;
};

class RoomScene {
public:
    ~RoomScene();
    // Builds the scene file in the scene manager (group "General"), with the given ambient
    // light; a missing or broken file leaves an empty, lit room view. Returns the camera.
    Ogre::Camera* build(Ogre::SceneManager* sceneManager, const std::string& sceneFile, float aspect,
                        const RoomCamera& view, float ambient);
    // The same room without a camera, for a screen that makes and places its own first.
    void load(Ogre::SceneManager* sceneManager, const std::string& sceneFile, float ambient);
    // Drops the engine objects this class made (query, glow materials); the scene
    // manager's own objects go with it.
    void clear();
    // The object under the ray: the name of the top-level node whose piece the ray
    // hits first; empty when it hits nothing.
    std::string pick(const Ogre::Ray& ray);
    // Lights an object (all its pieces) or puts it back. Each piece draws with a material of
    // its own object, so pieces of other objects that share its material stay as they are.
    // Without the glow compositor the first texture unit's alpha is set to a manual level
    // (0.3 lit, 0 plain), which the material blends towards its highlight; with it the
    // second technique's first pass takes the glow level as its ambient and diffuse colour.
    void setGlow(const std::string& object, bool on);
    bool glowing(const std::string& object) const;
    // The highlight's form: the compositor switch and the glow level it lights with.
    void setGlowStyle(bool compositor, float level) {
        compositor_ = compositor;
        glowLevel_ = level;
    }
    // Whether an object was lit or put back since the last call.
    bool takeChanged() { return std::exchange(changed_, false); }
    const std::string& sceneFile() const { return file_; }

private:
    Ogre::SceneManager* scene_ = nullptr;
    Ogre::RaySceneQuery* query_ = nullptr;
    std::string file_;
    // The lit objects, with each piece's own material.
    std::map<std::string, std::map<Ogre::Entity*, std::string>> lit_;
    bool changed_ = false;
    bool compositor_ = false;
    float glowLevel_ = 0.1f;
};
