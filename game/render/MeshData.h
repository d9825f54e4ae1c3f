#pragma once
// The triangles of a mesh placed in the world, copied into plain arrays for picking
// at polygon level (city markers, office and finance objects, the world map, the body
// designer).
#include <cstddef>
#include <cstdint>

#include <OgreMesh.h>

namespace Ogre {
class Entity;
}
#include <OgreQuaternion.h>
#include <OgreVector.h>

// Fills vertices (scaled, rotated, then moved) and indices, three per triangle, of
// every sub-mesh; vertices shared by several sub-meshes are copied once. Both arrays
// are new[] arrays the caller deletes with delete[]. Every vertex set must hold a
// position of three floats.
void getMeshData(const Ogre::MeshPtr& mesh, std::size_t& vertexCount, Ogre::Vector3*& vertices,
                 std::size_t& indexCount, std::uint32_t*& indices, const Ogre::Vector3& position,
                 const Ogre::Quaternion& orientation, const Ogre::Vector3& scale);

// The same for an entity in its current shape: with vertex (pose) animation the entity's
// animation is brought up to date and its software-posed vertices are read, so a body
// bent by its shape sliders is measured and hit where it is drawn.
void getAnimatedEntityMeshData(Ogre::Entity* entity, std::size_t& vertexCount, Ogre::Vector3*& vertices,
                               std::size_t& indexCount, std::uint32_t*& indices, const Ogre::Vector3& position,
                               const Ogre::Quaternion& orientation, const Ogre::Vector3& scale);
