#pragma once
// One row of a built vehicle's stored body: the base body, an accessory or a decal.
#include <string>

struct CarMeshPart {
    // The body model's or accessory's mesh file, or "DECAL" for a decal.
    std::string Mesh;
    // "sub-entity=material" entries joined by ","; a base row without "=" paints "Body".
    std::string Material;
    float Pos_X = 0, Pos_Y = 0, Pos_Z = 0;
    // The orientation quaternion (Rot_W its scalar part); a decal keeps its projection
    // axis code in Rot_X and three values of its own in the others.
    float Rot_X = 0, Rot_Y = 0, Rot_Z = 0, Rot_W = 0;
    // "state@time" entries joined by ";": the shape sliders of the mesh.
    std::string AnimationWeights;
};
