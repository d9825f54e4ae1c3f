/*
 * Builds the design room's meshes in code and then loads the scene that uses them. loadDesignRoom
 * first calls ensureDesignRoomMeshes, which walks kMeshes and runs the builder of each mesh not
 * yet registered. A builder opens Section objects one after another on an Ogre ManualObject, and
 * each becomes one sub-mesh, in that order. The finished object is converted to a mesh under its
 * table name, by which the scene can find it.
 */
#include "screens/bodydesign/DesignRoom.h"

#include <cmath>
#include <string>
#include <vector>

#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreManualObject.h>
#include <OgreMath.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include "base/Log.h"
#include "render/DotSceneLoader.h"

namespace {

const char* const kGroup = "General";

// One section (sub-mesh) of a mesh under construction: boxes and cylinders in one material.
class Section {
public:
    // Opens a section that the destructor closes. Ogre refuses begin() while another section is
    // open, so the builders give each Section its own block or loop body; two alive at once on one
    // object would throw.
    Section(Ogre::ManualObject& m, const std::string& material) : m_(m) {
        m_.begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST, kGroup);
    }
    ~Section() { m_.end(); }

    // An axis-aligned box from its centre and size; uvScale repeats the texture per unit.
    // inward: faces look into the box (a room seen from inside).
    void box(float cx, float cy, float cz, float sx, float sy, float sz, float uvScale = 0.01f, bool inward = false) {
        const float hx = sx / 2, hy = sy / 2, hz = sz / 2;
        struct Face {
            Ogre::Vector3 n, u, v;
            float du, dv, dn;
        };
        const Face faces[] = {
            {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, hz, hy, hx},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, hz, hy, hx},
            {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, hx, hz, hy},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, hx, hz, hy},
            {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, hx, hy, hz},   {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, hx, hy, hz},
        };
        const Ogre::Vector3 c(cx, cy, cz);
        // Each face gets four vertices of its own, 24 for a box, because the three faces that meet
        // at a corner need different normals.
        for (const Face& f : faces) {
            const Ogre::Vector3 centre = c + f.n * f.dn;
            const Ogre::Vector3 normal = inward ? -f.n : f.n;
            const Ogre::uint32 base = count_;
            for (int k = 0; k < 4; ++k) {
                // k runs round the face as (-,-), (+,-), (+,+), (-,+) along u and v. As u x v
                // equals n in each row of the table, this order is counter-clockwise seen from
                // outside, which Ogre takes as the front by default.
                const float a = (k == 1 || k == 2) ? 1.f : -1.f, b = (k >= 2) ? 1.f : -1.f;
                Ogre::Vector3 p = centre + f.u * (a * f.du) + f.v * (b * f.dv);
                m_.position(p);
                m_.normal(normal);
                // Coordinates are measured from the face's centre, so the pattern keeps its scale
                // whatever the face's size: a side of 2700 at 0.004 runs from -5.4 to 5.4, which
                // is 10.8 repeats. The second one is negated because texture v grows downwards.
                m_.textureCoord(a * f.du * uvScale, -b * f.dv * uvScale);
                ++count_;
            }
            if (inward) {
                m_.triangle(base, base + 2, base + 1);
                m_.triangle(base, base + 3, base + 2);
            } else {
                m_.triangle(base, base + 1, base + 2);
                m_.triangle(base, base + 2, base + 3);
            }
        }
    }
    // A flat picture facing +x (a poster on a wall at its back), texture stretched once.
    void picture(float cx, float cy, float cz, float w, float h) {
        const Ogre::uint32 base = count_;
        // Each row holds z, y, u, v. Seen from +x the left edge is the one with the larger z, so u
        // starts there and the picture is not mirrored.
        const float pts[4][4] = {{cz + w / 2, cy - h / 2, 0, 1}, {cz - w / 2, cy - h / 2, 1, 1},
                                 {cz - w / 2, cy + h / 2, 1, 0}, {cz + w / 2, cy + h / 2, 0, 0}};
        for (const auto& p : pts) {
            m_.position(cx, p[1], p[0]);
            m_.normal(1, 0, 0);
            m_.textureCoord(p[2], p[3]);
            ++count_;
        }
        m_.triangle(base, base + 1, base + 2);
        m_.triangle(base, base + 2, base + 3);
    }
    // A closed cylinder along an axis (0 x, 1 y, 2 z) from its centre.
    void cylinder(float cx, float cy, float cz, float radius, float length, int axis, int sides = 16) {
        auto point = [&](float a, float along) {
            const float s = radius * std::sin(a), c = radius * std::cos(a);
            if (axis == 0) return Ogre::Vector3(cx + along, cy + s, cz + c);
            if (axis == 1) return Ogre::Vector3(cx + s, cy + along, cz + c);
            return Ogre::Vector3(cx + s, cy + c, cz + along);
        };
        const Ogre::Vector3 centre(cx, cy, cz);
        Ogre::Vector3 axisDir = axis == 0 ? Ogre::Vector3::UNIT_X : axis == 1 ? Ogre::Vector3::UNIT_Y : Ogre::Vector3::UNIT_Z;
        for (int i = 0; i < sides; ++i) {
            const float a0 = Ogre::Math::TWO_PI * i / sides, a1 = Ogre::Math::TWO_PI * (i + 1) / sides;
            const Ogre::Vector3 p[4] = {point(a0, -length / 2), point(a1, -length / 2), point(a1, length / 2),
                                        point(a0, length / 2)};
            const Ogre::uint32 base = count_;
            for (int k = 0; k < 4; ++k) {
                Ogre::Vector3 n = p[k] - centre;
                // Taking away the part along the axis leaves a purely radial normal: for an
                // upright cylinder of radius 330 and length 12, (0, -6, 330) becomes (0, 0, 330)
                // and then (0, 0, 1). Neighbouring sides thus agree on the normal at their common
                // edge, and the wall is shaded as a smooth curve.
                n -= axisDir * n.dotProduct(axisDir);
                m_.position(p[k]);
                m_.normal(n.normalisedCopy());
                m_.textureCoord(static_cast<float>(i) / sides, k >= 2 ? 1.f : 0.f);
                ++count_;
            }
            quad(base, axis);
            // End caps.
            for (int end = 0; end < 2; ++end) {
                const float along = end ? length / 2 : -length / 2;
                const Ogre::Vector3 n = axisDir * (end ? 1.f : -1.f);
                const Ogre::uint32 b = count_;
                // Each side adds its own wedge of both caps, with separate vertices because cap
                // normals point along the axis. A side costs 10 vertices, 4 for the wall and 3 for
                // each cap, so 16 sides make 160.
                for (const Ogre::Vector3& q : {centre + axisDir * along, point(a0, along), point(a1, along)}) {
                    m_.position(q);
                    m_.normal(n);
                    m_.textureCoord(0.5f, 0.5f);
                    ++count_;
                }
                // Along y the caps wind counter-clockwise seen from +y; along x and z the reverse.
                const bool flip = axis == 1 ? end == 0 : end == 1;
                flip ? m_.triangle(b, b + 2, b + 1) : m_.triangle(b, b + 1, b + 2);
            }
        }
    }

private:
    void quad(Ogre::uint32 base, int axis) {
        // Outward winding depends on the axis' handedness in point().
        if (axis != 1) {
            m_.triangle(base, base + 2, base + 1);
            m_.triangle(base, base + 3, base + 2);
        } else {
            m_.triangle(base, base + 1, base + 2);
            m_.triangle(base, base + 2, base + 3);
        }
    }
    Ogre::ManualObject& m_;
    // Vertices written so far. ManualObject indices start at zero in each section, so the count
    // belongs to the Section and must grow with each position() call.
    Ogre::uint32 count_ = 0;
};

using Builder = void (*)(Ogre::ManualObject&);

void hangar(Ogre::ManualObject& m) {
    // Six sections: back, left and right walls, the front wall, the roof, the pillars.
    { Section s(m, "Hangar_Walls"); s.box(-1220, 400, 0, 40, 800, 2400, 0.004f, false); }
    { Section s(m, "Hangar_Walls"); s.box(0, 400, 1220, 2400, 800, 40, 0.004f, false); }
    { Section s(m, "Hangar_Walls"); s.box(0, 400, -1220, 2400, 800, 40, 0.004f, false); }
    { Section s(m, "Hangar_Walls"); s.box(1420, 400, 0, 40, 800, 2400, 0.004f, false); }
    {
        Section s(m, "Hangar_Walls");
        // The walls are 800 high; the roof, centred at 820 and 40 thick, rests on them from 800 to
        // 840.
        s.box(0, 820, 0, 2900, 40, 2500, 0.002f, false);
    }
    {
        Section s(m, "Hangar_Walls");
        for (float z : {-1100.f, -400.f, 400.f, 1100.f}) s.box(-1180, 400, z, 40, 800, 60, 0.01f);
        for (float x : {-600.f, 100.f, 800.f}) s.box(x, 770, 0, 30, 60, 2400, 0.01f);
    }
}

void floorMesh(Ogre::ManualObject& m) {
    Section s(m, "DesignRoom_Floor");
    // The top lies at y = 0, the level the walls stand on. Along x the floor runs from -1250 to
    // 1450, just past the outer wall faces at -1240 and 1440.
    s.box(100, -10, 0, 2700, 20, 2500, 0.004f);
}

// The frame's front face is at x = 0 and the picture lies one unit before it, so the two do not
// fight for the same depth. The frame shows 10 units on each side: half of 190 - 170 and of 250 -
// 230.
void poster(Ogre::ManualObject& m) {
    { Section s(m, "DesignRoom_Frame"); s.box(-4, 0, 0, 8, 250, 190, 0.01f); }
    { Section s(m, "Poster"); s.picture(1, 0, 0, 170, 230); }
}

void desk(Ogre::ManualObject& m) {
    // Seven sections: top, four legs, drawer block, back panel.
    { Section s(m, "DesignRoom_Wood"); s.box(0, 76, 0, 90, 6, 200, 0.01f); }
    // Each leg has a Section of its own and so is a separate sub-mesh in spite of the common
    // material; merging them would renumber the sub-meshes that follow.
    for (float x : {-38.f, 38.f})
        for (float z : {-92.f, 92.f}) {
            Section s(m, "DesignRoom_Wood");
            s.box(x, 37, z, 7, 74, 7, 0.01f);
        }
    { Section s(m, "DesignRoom_Wood"); s.box(0, 55, 60, 80, 36, 70, 0.01f); }
    { Section s(m, "DesignRoom_Wood"); s.box(-40, 50, 0, 4, 44, 190, 0.01f); }
}

// The wheels have radius 5 and their centres at height 5, so they touch y = 0, and the box starts
// at 8. With h = 110 it spans 8 to 118, and the steel plate above it 118.5 to 121.5.
void toolBox(Ogre::ManualObject& m, float h) {
    { Section s(m, "DesignRoom_ToolBox"); s.box(0, 8 + h / 2, 0, 50, h, 80, 1.f / 64); }
    {
        Section s(m, "DesignRoom_Rubber");
        for (float x : {-18.f, 18.f})
            for (float z : {-32.f, 32.f}) s.cylinder(x, 5, z, 5, 4, 0, 10);
    }
    { Section s(m, "DesignRoom_Steel"); s.box(0, h + 10, 0, 52, 3, 82, 0.01f); }
}
void toolBoxLarge(Ogre::ManualObject& m) { toolBox(m, 110); }
void toolBoxSmall(Ogre::ManualObject& m) { toolBox(m, 55); }

void lift(Ogre::ManualObject& m) {
    Section s(m, "DesignRoom_LiftYellow");
    s.box(0, 2, 0, 90, 4, 90, 0.01f);
    s.box(0, 190, 0, 30, 380, 30, 0.01f);
    s.box(60, 60, 30, 160, 10, 14, 0.01f);
    s.box(60, 60, -30, 160, 10, 14, 0.01f);
}

void computer(Ogre::ManualObject& m) {
    { Section s(m, "DesignRoom_Steel"); s.box(0, 22, 0, 34, 40, 42, 0.01f); s.box(14, 1, 0, 18, 2, 46, 0.01f); }
    { Section s(m, "DesignRoom_Screen"); s.box(17.5f, 22, 0, 1, 32, 36, 0.01f); }
}

void workbench(Ogre::ManualObject& m) {
    { Section s(m, "DesignRoom_Wood"); s.box(0, 90, 0, 80, 8, 300, 0.01f); s.box(-30, 150, 0, 6, 110, 300, 0.01f); }
    {
        Section s(m, "DesignRoom_Steel");
        for (float z : {-140.f, 140.f}) {
            s.box(30, 43, z, 6, 86, 6, 0.01f);
            s.box(-30, 43, z, 6, 86, 6, 0.01f);
        }
        s.box(0, 30, 0, 70, 4, 290, 0.01f);  // lower shelf
        s.box(25, 102, 100, 20, 16, 30, 0.01f);  // vice
        // Hanging tools on the board.
        for (int i = 0; i < 7; ++i) s.box(-26, 165, -110.f + 35.f * i, 2, 40.f + 8 * (i % 3), 6, 0.01f);
    }
}

void engineStand(Ogre::ManualObject& m) {
    {
        Section s(m, "DesignRoom_LiftYellow");
        s.box(0, 4, 0, 80, 6, 10, 0.01f);
        s.box(0, 4, 0, 10, 6, 90, 0.01f);
        s.box(0, 50, -30, 10, 92, 10, 0.01f);
        s.box(0, 96, -20, 8, 8, 24, 0.01f);
    }
    {
        Section s(m, "DesignRoom_EngineBlock");
        s.box(0, 100, 20, 44, 40, 60, 0.01f);                  // block
        s.box(0, 128, 20, 30, 16, 56, 0.01f);                  // head
        s.box(0, 78, 20, 36, 10, 56, 0.01f);                   // oil pan
    }
    { Section s(m, "DesignRoom_Chrome"); s.cylinder(0, 100, 54, 12, 6, 2, 16); s.box(0, 140, 20, 18, 6, 50, 0.01f); }
}

void platform(Ogre::ManualObject& m) {
    Section s(m, "DesignRoom_Steel");
    // Centred at half its height, so it stands on y = 0 with its top at 12.
    s.cylinder(0, 6, 0, 330, 12, 1, 40);
}

void car(Ogre::ManualObject& m) {
    // A plain car on its wheels, 420 long (along z), 170 wide, nose towards -z.
    {
        Section s(m, "DesignRoom_CarPaint");
        s.box(0, 62, 0, 170, 48, 420, 0.01f);   // body
        s.box(0, 108, 30, 150, 48, 210, 0.01f); // cabin
        s.box(0, 96, -150, 164, 22, 110, 0.01f);  // bonnet bulge
    }
    {
        Section s(m, "DesignRoom_CarGlass");
        // Two units wider than the cabin but shorter and lower, so the glass shows only as panes
        // standing one unit out of the cabin's sides.
        s.box(0, 110, 30, 152, 38, 180, 0.01f);
    }
    {
        Section s(m, "DesignRoom_Rubber");
        for (float z : {-135.f, 140.f})
            for (float x : {-78.f, 78.f}) s.cylinder(x, 34, z, 34, 24, 0, 20);
    }
    {
        Section s(m, "DesignRoom_Chrome");
        s.box(0, 44, -212, 174, 10, 8, 0.01f);
        s.box(0, 44, 212, 174, 10, 8, 0.01f);
        for (float x : {-55.f, 55.f}) s.box(x, 70, -211, 30, 14, 4, 0.01f);  // lamps
        for (float z : {-135.f, 140.f})
            for (float x : {-91.f, 91.f}) s.cylinder(x, 34, z, 18, 2, 0, 16);  // hubs
    }
}

// The origin is the shade's centre, not the floor: the rod rises 120 above it, and the bulb, from
// -11 to -5, hangs from the shade's underside at -5.
void lamp(Ogre::ManualObject& m) {
    { Section s(m, "DesignRoom_Steel"); s.box(0, 60, 0, 2, 120, 2, 0.01f); }
    { Section s(m, "DesignRoom_LampShade"); s.cylinder(0, 0, 0, 30, 10, 1, 20); }
    { Section s(m, "DesignRoom_Bulb"); s.cylinder(0, -8, 0, 9, 6, 1, 12); }
}

// A name here is both the key that is looked up and the name the mesh is registered under, so a
// new mesh needs a builder and a row.
const std::pair<const char*, Builder> kMeshes[] = {
    {"DesignRoom_Hangar.mesh", hangar},         {"DesignRoom_Floor.mesh", floorMesh},
    {"DesignRoom_Poster.mesh", poster},         {"DesignRoom_Desk.mesh", desk},
    {"DesignRoom_ToolBoxLarge.mesh", toolBoxLarge}, {"DesignRoom_ToolBoxSmall.mesh", toolBoxSmall},
    {"DesignRoom_Lift.mesh", lift},             {"DesignRoom_Computer.mesh", computer},
    {"DesignRoom_Workbench.mesh", workbench},   {"DesignRoom_EngineStand.mesh", engineStand},
    {"DesignRoom_Platform.mesh", platform},     {"DesignRoom_Car.mesh", car},
    {"DesignRoom_Lamp.mesh", lamp},
};

}  // namespace

namespace body {

void ensureDesignRoomMeshes() {
    for (const auto& [name, build] : kMeshes) {
        // Makes repeated calls harmless: Ogre throws when a mesh name is registered twice in a
        // group.
        if (Ogre::MeshManager::getSingleton().getByName(name, kGroup)) continue;
        Ogre::ManualObject object(name);
        build(object);
        // The mesh holds its own copy of the geometry, so the local object may go at the end of
        // the pass.
        object.convertToMesh(name, kGroup);
    }
}

bool loadDesignRoom(Ogre::SceneManager* scene) {
    // Stands outside the try, so an Ogre exception from building a mesh goes on to the caller,
    // while one from loading the scene is logged and turned into false.
    ensureDesignRoomMeshes();
    try {
        DotSceneLoader loader;
        loader.loadSceneFile("DesignRoom.scene", kGroup, scene, "");
    } catch (const Ogre::Exception& e) {
        logMessage("The design room was not loaded: " + e.getDescription());
        return false;
    }
    return true;
}

}  // namespace body
