#include "screens/mapview/WorldMapMeshes.h"

#include <cmath>
#include <string>

#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreMath.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>

const char* const kWorldMapMesh = "dotCityBaseMap.mesh";
const char* const kCityMarkerMesh = "dotCityBaseCity.mesh";

namespace {

const float kMapWidth = 1000, kMapDepth = 500;
const float kMarkerRadius = 1.25f;
const int kMarkerRim = 16;

bool provided(const char* mesh, const std::string& group) {
    return Ogre::MeshManager::getSingleton().getByName(mesh, group) ||
           Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(mesh);
}

// Triangles are wound so that their front faces look up (+y), which is what the
// camera above the map sees and what picking tests.
void buildMap(Ogre::ManualObject& m) {
    m.begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    const float w = kMapWidth / 2, d = kMapDepth / 2;
    const float corners[4][4] = {{-w, -d, 0, 0}, {w, -d, 1, 0}, {w, d, 1, 1}, {-w, d, 0, 1}};
    for (const auto& c : corners) {
        m.position(c[0], 0, c[1]);
        m.normal(0, 1, 0);
        m.textureCoord(c[2], c[3]);
    }
    m.triangle(0, 3, 2);
    m.triangle(0, 2, 1);
    m.end();
}

// The disc shows the round badge in the middle of the marker picture, not its corners.
void buildMarker(Ogre::ManualObject& m) {
    const float centre = 8.5f / 16, reach = 6.5f / 16;
    m.begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    m.position(0, 0, 0);
    m.normal(0, 1, 0);
    m.textureCoord(centre, centre);
    for (int i = 0; i < kMarkerRim; ++i) {
        float a = Ogre::Math::TWO_PI * static_cast<float>(i) / kMarkerRim;
        m.position(kMarkerRadius * std::cos(a), 0, kMarkerRadius * std::sin(a));
        m.normal(0, 1, 0);
        m.textureCoord(centre + reach * std::cos(a), centre + reach * std::sin(a));
    }
    for (int i = 0; i < kMarkerRim; ++i) {
        auto rim = [](int k) { return static_cast<Ogre::uint32>(1 + k % kMarkerRim); };
        m.triangle(0, rim(i + 1), rim(i));
    }
    m.end();
}

void make(const char* mesh, const std::string& group, void (*build)(Ogre::ManualObject&)) {
    if (provided(mesh, group)) return;
    Ogre::ManualObject object(mesh);
    build(object);
    Ogre::MeshPtr made = object.convertToMesh(mesh, group);
    // Unpadded bounds: the map's box is its size, by which a wrapping map shifts.
    made->_setBounds(object.getBoundingBox(), false);
}

}  // namespace

void ensureWorldMapMeshes() {
    // The scene loads its meshes from the map's group, which a new game builds afresh.
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    const std::string group = groups.resourceGroupExists("MapFiles") ? "MapFiles" : groups.DEFAULT_RESOURCE_GROUP_NAME;
    make(kWorldMapMesh, group, buildMap);
    make(kCityMarkerMesh, group, buildMarker);
}
