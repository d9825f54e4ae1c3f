#pragma once
// Decals: a picture laid onto a triangle mesh around a point. The projector finds the
// triangles under an oriented rectangle (width by height, centred on the point, facing
// along the mean surface normal there, turned by an angle about an axis), clips them
// to the rectangle's box and gives the pieces texture coordinates across the rectangle.
// Pure geometry: no engine, so it is tested on small made-up meshes.
#include <cstdint>
#include <vector>

namespace decal {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// A triangle mesh: positions and three indices per triangle, faces counter-clockwise
// seen from outside.
struct TriangleMesh {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
};

struct DecalVertex {
    Vec3 position;
    Vec3 normal;
    float u = 0, v = 0;
};

// The decal's own triangles; empty when no triangle lies under the rectangle.
struct DecalMesh {
    std::vector<DecalVertex> vertices;
    std::vector<std::uint32_t> indices;
    bool empty() const { return indices.empty(); }
};

struct Projection {
    Vec3 centre;
    float width = 1, height = 1;
    float angleDegrees = 0;
    Vec3 axis{0, 0, 1};  // the axis of the turn (unit length)
};

// Projects a decal onto the mesh. The rectangle's depth reaches half its larger side
// in front of and behind the surface, so a decal wraps over gentle curves but not
// through the body to its far side; the pieces sit a little off the surface.
DecalMesh project(const TriangleMesh& mesh, const Projection& p);

}  // namespace decal
