#include "decal/DecalProjector.h"

#include <algorithm>
#include <cmath>

namespace decal {

namespace {

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float length(Vec3 a) { return std::sqrt(dot(a, a)); }
Vec3 normalised(Vec3 a) {
    const float l = length(a);
    return l > 1e-12f ? a * (1.0f / l) : Vec3{0, 1, 0};
}

// Turns v by an angle about a unit axis (Rodrigues' formula).
Vec3 turn(Vec3 v, Vec3 axis, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return v * c + cross(axis, v) * s + axis * (dot(axis, v) * (1 - c));
}

struct Plane {
    Vec3 normal;  // points into the kept half
    float offset;
    float distance(Vec3 p) const { return dot(normal, p) - offset; }
};

// Clips a convex polygon by one plane (Sutherland-Hodgman).
std::vector<Vec3> clip(const std::vector<Vec3>& poly, const Plane& plane) {
    std::vector<Vec3> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec3 a = poly[i], b = poly[(i + 1) % poly.size()];
        const float da = plane.distance(a), db = plane.distance(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

constexpr float kLift = 0.15f;  // how far the pieces stand off the surface

}  // namespace

DecalMesh project(const TriangleMesh& mesh, const Projection& p) {
    DecalMesh out;
    if (p.width <= 0 || p.height <= 0) return out;
    const std::size_t count = mesh.indices.size() / 3;
    auto corner = [&](std::size_t t, int k) { return mesh.positions[mesh.indices[t * 3 + k]]; };
    // The surface's mean normal near the centre decides which way the decal faces.
    const float reach = std::max(p.width, p.height) * 0.5f;
    Vec3 mean{0, 0, 0};
    float nearest = 1e30f;
    Vec3 nearestNormal{0, 1, 0};
    for (std::size_t t = 0; t < count; ++t) {
        const Vec3 a = corner(t, 0), b = corner(t, 1), c = corner(t, 2);
        const Vec3 n = cross(b - a, c - a);
        if (length(n) < 1e-12f) continue;
        const Vec3 centroid = (a + b + c) * (1.0f / 3);
        const float d = length(centroid - p.centre);
        if (d < nearest) {
            nearest = d;
            nearestNormal = normalised(n);
        }
        if (d <= reach) mean = mean + n;
    }
    if (nearest > reach * 2 + 1e-3f) return out;  // nothing of the mesh near the point
    const Vec3 facing = length(mean) > 1e-9f ? normalised(mean) : nearestNormal;
    // The rectangle's up is the world's up laid into the surface (or, on a roof or a
    // hood, the length of the car), then the whole frame is turned about the axis.
    Vec3 up = Vec3{0, 1, 0} - facing * facing.y;
    if (length(up) < 0.3f) up = Vec3{0, 0, -1} - facing * (-facing.z);
    up = normalised(up);
    const Vec3 axis = normalised(p.axis);
    const float radians = p.angleDegrees * 3.14159265358979f / 180.0f;
    const Vec3 normal = normalised(turn(facing, axis, radians));
    const Vec3 vertical = normalised(turn(up, axis, radians));
    const Vec3 across = normalised(cross(vertical, normal));
    const float depth = reach;
    const Plane planes[] = {
        {across, dot(across, p.centre) - p.width / 2},        {across * -1, -dot(across, p.centre) - p.width / 2},
        {vertical, dot(vertical, p.centre) - p.height / 2},   {vertical * -1, -dot(vertical, p.centre) - p.height / 2},
        {normal, dot(normal, p.centre) - depth},              {normal * -1, -dot(normal, p.centre) - depth},
    };
    for (std::size_t t = 0; t < count; ++t) {
        const Vec3 a = corner(t, 0), b = corner(t, 1), c = corner(t, 2);
        const Vec3 n = cross(b - a, c - a);
        if (length(n) < 1e-12f) continue;
        const Vec3 tn = normalised(n);
        if (dot(tn, normal) < 0.1f) continue;  // back faces and faces edge-on to the decal
        std::vector<Vec3> poly = {a, b, c};
        for (const Plane& plane : planes) {
            poly = clip(poly, plane);
            if (poly.size() < 3) break;
        }
        if (poly.size() < 3) continue;
        const auto first = static_cast<std::uint32_t>(out.vertices.size());
        for (const Vec3& q : poly) {
            const Vec3 rel = q - p.centre;
            DecalVertex v;
            v.position = q + tn * kLift;
            v.normal = tn;
            v.u = dot(rel, across) / p.width + 0.5f;
            v.v = 0.5f - dot(rel, vertical) / p.height;
            out.vertices.push_back(v);
        }
        for (std::uint32_t k = 1; k + 1 < poly.size(); ++k) {
            out.indices.push_back(first);
            out.indices.push_back(first + k);
            out.indices.push_back(first + k + 1);
        }
    }
    return out;
}

}  // namespace decal
