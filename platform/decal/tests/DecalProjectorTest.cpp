// Decals on small made-up meshes: a floor of quads and a cube.
#include <gtest/gtest.h>

#include <cmath>

#include "decal/DecalProjector.h"

namespace {

// A square floor of n by n quads of side 1 at y = 0, facing up, centred on the origin.
decal::TriangleMesh floorMesh(int n) {
    decal::TriangleMesh m;
    // The floor runs from -h to h on x and z, so n = 10 spans -5 to 5.
    const float h = n / 2.0f;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) m.positions.push_back({x - h, 0, z - h});
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // Vertices lie row by row, n + 1 to a row, so c is one step along z from a. The order
            // a, c, b makes the normal point to +y; the other way round, project would take the
            // floor as facing down.
            const std::uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
    return m;
}

// A cube of side 2 centred on the origin, faces outward.
decal::TriangleMesh cube() {
    decal::TriangleMesh m;
    auto face = [&](decal::Vec3 a, decal::Vec3 b, decal::Vec3 c, decal::Vec3 d) {
        // Read before the insert, so it is the index of this face's first corner. Faces share no
        // vertices.
        const auto i = static_cast<std::uint32_t>(m.positions.size());
        m.positions.insert(m.positions.end(), {a, b, c, d});
        m.indices.insert(m.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    };
    face({1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1});      // +x
    face({-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1});  // -x
    face({-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1});      // +y
    face({-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1});  // -y
    face({-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1});      // +z
    face({1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1});  // -z
    return m;
}

float area(const decal::DecalMesh& d) {
    float sum = 0;
    // Half the length of the cross product of two edges, summed over the triangles. Lifting a flat
    // piece along its normal leaves its area unchanged.
    for (std::size_t i = 0; i < d.indices.size(); i += 3) {
        const decal::Vec3 a = d.vertices[d.indices[i]].position, b = d.vertices[d.indices[i + 1]].position,
                          c = d.vertices[d.indices[i + 2]].position;
        const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        sum += std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
    }
    return sum;
}

}  // namespace

TEST(DecalProjector, ADecalOnAFloorCoversItsRectangleWithTextureCoordinatesAcrossIt) {
    decal::Projection p;
    // Off the grid lines, so the rectangle's edges (x from -1.7 to 2.3, z from -1.2 to 0.8) cut
    // through quads and the clipping is exercised.
    p.centre = {0.3f, 0, -0.2f};
    p.width = 4;
    p.height = 2;
    const decal::DecalMesh d = project(floorMesh(10), p);
    ASSERT_FALSE(d.empty());
    // 4 by 2; a lost or doubled piece would change the sum.
    EXPECT_NEAR(area(d), 8.0f, 1e-3f);
    for (const decal::DecalVertex& v : d.vertices) {
        EXPECT_GE(v.u, -1e-4f);
        EXPECT_LE(v.u, 1 + 1e-4f);
        EXPECT_GE(v.v, -1e-4f);
        EXPECT_LE(v.v, 1 + 1e-4f);
        EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f);
        EXPECT_GT(v.position.y, 0.0f);  // lifted off the floor
        EXPECT_LE(std::fabs(v.position.x - 0.3f), 2.0f + 1e-4f);
    }
}

TEST(DecalProjector, TurningByAQuarterAboutTheFacingSwapsTheSides) {
    decal::Projection p;
    p.width = 4;
    p.height = 2;
    // The floor's own normal. About the default z axis, a quarter turn would tip the decal's
    // facing to -x, and every floor triangle would be dropped as edge-on.
    p.axis = {0, 1, 0};
    p.angleDegrees = 90;
    const decal::DecalMesh d = project(floorMesh(10), p);
    ASSERT_FALSE(d.empty());
    float maxX = 0, maxZ = 0;
    for (const decal::DecalVertex& v : d.vertices) {
        maxX = std::max(maxX, std::fabs(v.position.x));
        maxZ = std::max(maxZ, std::fabs(v.position.z));
    }
    // The height now lies along x (half of 2) and the width along z (half of 4).
    EXPECT_NEAR(maxX, 1.0f, 1e-3f);
    EXPECT_NEAR(maxZ, 2.0f, 1e-3f);
}

TEST(DecalProjector, NothingOffTheMeshOrWithoutSize) {
    decal::Projection p;
    // The floor ends at 5, so its nearest triangle is about 50 away, far past the limit of twice
    // the reach, here about 2.
    p.centre = {40, 0, 40};
    p.width = p.height = 2;
    EXPECT_TRUE(project(floorMesh(10), p).empty());
    p.centre = {0, 0, 0};
    p.width = 0;
    EXPECT_TRUE(project(floorMesh(10), p).empty());
}

TEST(DecalProjector, ADecalOnACubeSideStaysOnThatSide) {
    decal::Projection p;
    p.centre = {1, 0, 0};
    p.width = p.height = 1.5f;
    const decal::DecalMesh d = project(cube(), p);
    ASSERT_FALSE(d.empty());
    // The square reaches 0.75 from the centre and the side reaches 1, so nothing is cut off: 1.5 *
    // 1.5 = 2.25. The adjoining sides are at right angles to the decal and add nothing.
    EXPECT_NEAR(area(d), 2.25f, 1e-3f);
    for (const decal::DecalVertex& v : d.vertices) EXPECT_NEAR(v.normal.x, 1.0f, 1e-5f);
}
