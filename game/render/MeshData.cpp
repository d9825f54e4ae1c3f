/*
 * Copies a mesh's triangles out of the engine's hardware buffers into plain vertex and index
 * arrays, transformed into the caller's frame. Both public readers go through copyMeshData and
 * differ in the vertex data they hand it: stored, or currently posed. It runs over the sub-meshes
 * twice, first to size the arrays and then to fill them, storing shared vertices once and rebasing
 * each index to the combined array. The arrays come from new[] and belong to the caller, who frees
 * them with delete[].
 */
#include "render/MeshData.h"

#include <OgreEntity.h>
#include <OgreHardwareBuffer.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

namespace {

// The copy shared by both readers; vertexDataOf gives the vertices a sub-mesh draws
// (its own or the shared ones, posed or as stored).
template <class VertexDataOf>
void copyMeshData(const Ogre::MeshPtr& mesh, VertexDataOf vertexDataOf, std::size_t& vertexCount,
                  Ogre::Vector3*& vertices, std::size_t& indexCount, std::uint32_t*& indices,
                  const Ogre::Vector3& position, const Ogre::Quaternion& orientation, const Ogre::Vector3& scale) {
    vertexCount = indexCount = 0;
    bool sharedCounted = false;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i) {
        Ogre::SubMesh* sub = mesh->getSubMesh(i);
        if (sub->useSharedVertices) {
            if (!sharedCounted) vertexCount += mesh->sharedVertexData->vertexCount;
            sharedCounted = true;
        } else {
            vertexCount += sub->vertexData->vertexCount;
        }
        indexCount += sub->indexData->indexCount;
    }
    vertices = new Ogre::Vector3[vertexCount];
    // Zeroed: a sub-mesh whose index count is no multiple of three leaves the array's tail
    // unfilled, and a reader walking the whole count must meet vertex 0 there, not garbage.
    indices = new std::uint32_t[indexCount]();

    std::size_t offset = 0, sharedOffset = 0, indexAt = 0;
    bool sharedCopied = false;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i) {
        Ogre::SubMesh* sub = mesh->getSubMesh(i);
        // The arrays were sized from the stored vertex counts, so the data returned here must have
        // the same count, or the copy would run past the end.
        const Ogre::VertexData* data = vertexDataOf(i, sub);
        const bool copy = !sub->useSharedVertices || !sharedCopied;
        // Own vertices go at the running offset; shared ones are copied at their first use, and
        // later users point back to them. With sub-meshes of 4 own, 10 shared, 6 own and the
        // shared set again, the offsets are 0, 4, 14 and 4, so index 2 of the last becomes 6.
        std::size_t subOffset = sub->useSharedVertices ? sharedOffset : offset;
        if (copy) {
            if (sub->useSharedVertices) {
                sharedCopied = true;
                sharedOffset = subOffset = offset;
            }
            const Ogre::VertexElement* element = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
            Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(element->getSource());
            Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
            auto* vertex = static_cast<unsigned char*>(lock.pData);
            for (std::size_t v = 0; v < data->vertexCount; ++v, vertex += buffer->getVertexSize()) {
                float* p = nullptr;
                element->baseVertexPointerToElement(vertex, &p);
                // Scale first, then rotation, then translation, the order the engine uses for
                // nodes.
                vertices[offset + v] = orientation * (Ogre::Vector3(p[0], p[1], p[2]) * scale) + position;
            }
            offset += data->vertexCount;
        }

        Ogre::IndexData* index = sub->indexData;
        if (!index->indexBuffer || index->indexCount == 0) continue;
        // Whole triangles only: 8 indices give 6. indexAt runs on without gaps, so if a 6-index
        // sub-mesh follows, 12 of the 14 entries are filled and the two zeros sit at the end.
        const std::size_t triangles = index->indexCount / 3 * 3;
        const bool wide = index->indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
        Ogre::HardwareBufferLockGuard lock(index->indexBuffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
        for (std::size_t k = 0; k < triangles; ++k) {
            // The lock covers the whole index buffer, which sub-meshes may share, so indexStart is
            // needed to find this one's first index.
            std::size_t at = index->indexStart + k;
            std::uint32_t value = wide ? static_cast<const std::uint32_t*>(lock.pData)[at]
                                       : static_cast<const std::uint16_t*>(lock.pData)[at];
            indices[indexAt++] = value + static_cast<std::uint32_t>(subOffset);
        }
    }
}

}  // namespace

void getMeshData(const Ogre::MeshPtr& mesh, std::size_t& vertexCount, Ogre::Vector3*& vertices,
                 std::size_t& indexCount, std::uint32_t*& indices, const Ogre::Vector3& position,
                 const Ogre::Quaternion& orientation, const Ogre::Vector3& scale) {
    copyMeshData(
        mesh, [&](unsigned short, Ogre::SubMesh* sub) { return sub->useSharedVertices ? mesh->sharedVertexData : sub->vertexData; },
        vertexCount, vertices, indexCount, indices, position, orientation, scale);
}

void getAnimatedEntityMeshData(Ogre::Entity* entity, std::size_t& vertexCount, Ogre::Vector3*& vertices,
                               std::size_t& indexCount, std::uint32_t*& indices, const Ogre::Vector3& position,
                               const Ogre::Quaternion& orientation, const Ogre::Vector3& scale) {
    const Ogre::MeshPtr& mesh = entity->getMesh();
    // Only vertex animation counts here: an entity moved by a skeleton alone is read as stored, in
    // its unposed shape.
    const bool animated = entity->hasVertexAnimation();
    // Brings the software-posed vertices up to date before they are read; without it the copy
    // could hold an earlier pose.
    if (animated) entity->_updateAnimation();
    copyMeshData(
        mesh,
        [&](unsigned short i, Ogre::SubMesh* sub) -> const Ogre::VertexData* {
            // Only a vertex set that a pose or morph moves has a posed copy (asking for one of
            // another set fails): a piece posed on one of its sub-meshes reads the rest as stored.
            const bool posedSet = sub->useSharedVertices ? mesh->getSharedVertexDataAnimationType() != Ogre::VAT_NONE
                                                         : sub->getVertexAnimationType() != Ogre::VAT_NONE;
            const Ogre::VertexData* posed = nullptr;
            if (animated && posedSet)
                posed = sub->useSharedVertices ? entity->_getSoftwareVertexAnimVertexData()
                                               : entity->getSubEntity(i)->_getSoftwareVertexAnimVertexData();
            if (posed) return posed;
            return sub->useSharedVertices ? mesh->sharedVertexData : sub->vertexData;
        },
        vertexCount, vertices, indexCount, indices, position, orientation, scale);
}
