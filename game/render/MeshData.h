#pragma once
// The triangles of a mesh placed in the world, copied into plain arrays for picking
// at polygon level (city markers, office and finance objects, the world map).
#include <cstddef>
#include <cstdint>

#include <OgreMesh.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

// Fills vertices (scaled, rotated, then moved) and indices, three per triangle, of
// every sub-mesh; vertices shared by several sub-meshes are copied once. Both arrays
// are new[] arrays the caller deletes with delete[]. Every vertex set must hold a
// position of three floats.
void getMeshData(const Ogre::MeshPtr& mesh, std::size_t& vertexCount, Ogre::Vector3*& vertices,
                 std::size_t& indexCount, std::uint32_t*& indices, const Ogre::Vector3& position,
                 const Ogre::Quaternion& orientation, const Ogre::Vector3& scale);
