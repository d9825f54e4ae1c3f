// The selection rectangle, the glow scheme's black material, and mesh triangles copied
// for picking.
#include <algorithm>
#include <vector>

#include "EngineFixture.h"
#include "render/GlowMaterialListener.h"
#include "render/MeshData.h"
#include "render/SelectionBox.h"
#include "render/ShaderExReflectionMap.h"

#include <OgreMaterialSerializer.h>
#include <OgreScriptCompiler.h>

namespace {

// The positions of the box's one section, read back from its vertex buffer.
std::vector<Ogre::Vector3> outline(SelectionBox& box) {
    std::vector<Ogre::Vector3> points;
    // front() needs at least one section, so the corners are set before the outline is read.
    Ogre::RenderOperation* op = box.getSections().front()->getRenderOperation();
    Ogre::VertexData* data = op->vertexData;
    const Ogre::VertexElement* element = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    auto buffer = data->vertexBufferBinding->getBuffer(element->getSource());
    std::vector<unsigned char> bytes(buffer->getSizeInBytes());
    buffer->readData(0, bytes.size(), bytes.data());
    for (size_t v = 0; v < data->vertexCount; ++v) {
        float* p = nullptr;
        // Steps by the buffer's whole vertex size and lets the element add its own offset, so the
        // positions stay right if the vertex holds more than a position.
        element->baseVertexPointerToElement(bytes.data() + v * buffer->getVertexSize(), &p);
        points.emplace_back(p[0], p[1], p[2]);
    }
    return points;
}

// A mesh of four shared vertices used by three sub-meshes (16-bit indices), one
// sub-mesh with three vertices of its own (32-bit indices, one index too many), and an
// empty one on the shared vertices (a mesh file gives a sub-mesh without indices no index
// buffer at all).
Ogre::MeshPtr makePickMesh() {
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("PickMesh", Ogre::RGN_DEFAULT);
    auto vertexData = [&](const std::vector<float>& xyz) {
        // The mesh or sub-mesh that receives this pointer owns it and frees it.
        auto* data = new Ogre::VertexData();
        data->vertexCount = xyz.size() / 3;
        data->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        auto vb = buffers.createVertexBuffer(12, data->vertexCount, Ogre::HardwareBuffer::HBU_STATIC);
        vb->writeData(0, vb->getSizeInBytes(), xyz.data());
        data->vertexBufferBinding->setBinding(0, vb);
        return data;
    };
    mesh->sharedVertexData = vertexData({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
    const std::vector<std::uint16_t> shared[] = {{0, 1, 2}, {0, 2, 3}, {1, 2, 3}};
    for (const auto& tri : shared) {
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = true;
        auto ib = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_16BIT, tri.size(), Ogre::HardwareBuffer::HBU_STATIC);
        ib->writeData(0, ib->getSizeInBytes(), tri.data());
        sub->indexData->indexBuffer = ib;
        sub->indexData->indexCount = tri.size();
    }
    Ogre::SubMesh* own = mesh->createSubMesh();
    own->useSharedVertices = false;
    own->vertexData = vertexData({5, 5, 5, 6, 5, 5, 5, 6, 5});
    // Three whole shared triangles and these four indices make 13 in all, of which 12 form
    // triangles.
    const std::uint32_t ownIndices[] = {0, 1, 2, 0};
    auto ib = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_32BIT, 4, Ogre::HardwareBuffer::HBU_STATIC);
    ib->writeData(0, ib->getSizeInBytes(), ownIndices);
    own->indexData->indexBuffer = ib;
    own->indexData->indexCount = 4;
    mesh->createSubMesh()->useSharedVertices = true;
    // A mesh made by hand has its bounds set by hand; these enclose the shared square and the own
    // triangle.
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, 6, 6, 5));
    mesh->load();
    return mesh;
}

}  // namespace

using SceneHelpersTest = EngineTest;

namespace {

// Collects the error codes a compiler reports, in order, so that a row of the table can compare
// them with what it expects. An empty list means that nothing was reported.
struct ErrorCodes : Ogre::ScriptCompilerListener {
    std::vector<Ogre::uint32> codes;
    void handleError(Ogre::ScriptCompiler*, Ogre::uint32 code, const Ogre::String&, int, const Ogre::String&) override {
        codes.push_back(code);
    }
};

// A property line of a material script: atoms, or an object node where a value is not a word.
Ogre::PropertyAbstractNode property(const std::string& name, const std::vector<std::string>& values,
                                    bool firstIsObject = false) {
    Ogre::PropertyAbstractNode node(nullptr);
    node.name = name;
    for (size_t i = 0; i < values.size(); ++i) {
        // Only the first value can become an object. Its text is then not passed on and serves
        // just the label of the row.
        if (i == 0 && firstIsObject) {
            node.values.push_back(std::make_shared<Ogre::ObjectAbstractNode>(nullptr));
            continue;
        }
        // Numbers travel as text too, so "0.8" and "bright" reach the factory in the same form and
        // only its parsing tells them apart.
        auto atom = std::make_shared<Ogre::AtomAbstractNode>(nullptr);
        atom->value = values[i];
        node.values.push_back(atom);
    }
    return node;
}

}  // namespace

// Each row goes through the factory from script values to a state, back to script text, and into a
// copy. The row with "sphere" shows that a map word other than the cube one gives a 2D map, and
// that it is written back as "2d_map" rather than as it was read.
TEST_F(SceneHelpersTest, ReflectionMapPropertyIsReadAndWrittenBack) {
    ShaderExReflectionMapFactory factory;
    struct Case {
        std::vector<std::string> values;
        bool firstIsObject;
        bool created;
        Ogre::TextureType type;
        float power;
        std::vector<Ogre::uint32> errors;
        const char* written;
    } cases[] = {
        {{"cube_map", "mask.png", "env.dds", "0.8"}, false, true, Ogre::TEX_TYPE_CUBE_MAP, 0.8f, {},
         "\n\t\t\t\trtss_ext_reflection_map cube_map mask.png env.dds 0.8"},
        {{"2d_map", "mask.png", "sphere.png", "0.5"}, false, true, Ogre::TEX_TYPE_2D, 0.5f, {},
         "\n\t\t\t\trtss_ext_reflection_map 2d_map mask.png sphere.png 0.5"},
        {{"sphere", "mask.png", "env.dds", "1"}, false, true, Ogre::TEX_TYPE_2D, 1.0f, {},
         "\n\t\t\t\trtss_ext_reflection_map 2d_map mask.png env.dds 1"},
        // A power that is no number: "string expected" (0), no state.
        {{"cube_map", "mask.png", "env.dds", "bright"}, false, false, {}, 0, {Ogre::ScriptCompiler::CE_STRINGEXPECTED}, ""},
        // A map type that is no word: "invalid parameters" (7), no state.
        {{"cube_map", "mask.png", "env.dds", "0.8"}, true, false, {}, 0, {Ogre::ScriptCompiler::CE_INVALIDPARAMETERS}, ""},
        // Too few values, or another property: nothing and no error.
        {{"cube_map", "mask.png", "env.dds"}, false, false, {}, 0, {}, ""},
    };
    for (const auto& c : cases) {
        Ogre::ScriptCompiler compiler;
        ErrorCodes errors;
        // Must be set before createInstance, which reports its errors through the compiler's
        // listener.
        compiler.setListener(&errors);
        Ogre::PropertyAbstractNode node = property("rtss_ext_reflection_map", c.values, c.firstIsObject);
        auto* state = static_cast<ShaderExReflectionMap*>(factory.createInstance(&compiler, &node, nullptr, nullptr));
        const std::string label = c.values[0] + " " + c.values.back();
        EXPECT_EQ(errors.codes, c.errors) << label;
        // Stops the test on a mismatch, since the lines below use the state.
        ASSERT_EQ(state != nullptr, c.created) << label;
        if (!state) continue;
        EXPECT_EQ(state->getReflectionMapType(), c.type) << label;
        EXPECT_FLOAT_EQ(state->getReflectionPower(), c.power) << label;
        EXPECT_TRUE(state->powerUpdatePending()) << label;
        // New for each row because the queued text accumulates; a shared one would still hold the
        // rows before.
        Ogre::MaterialSerializer serializer;
        factory.writeInstance(&serializer, state, nullptr, nullptr);
        EXPECT_EQ(serializer.getQueuedAsString(), c.written) << label;
        ShaderExReflectionMap copy;
        copy.copyFrom(*state);
        EXPECT_EQ(copy.getMaskMapTextureName(), "mask.png");
        EXPECT_EQ(copy.getReflectionMapType(), c.type);
        EXPECT_FLOAT_EQ(copy.getReflectionPower(), c.power);
        // The factory made the state, so the factory destroys it, after the last use. The copy
        // lives on the stack and is not handed over.
        factory.destroyInstance(state);
    }
    Ogre::ScriptCompiler compiler;
    // Four well-formed values under another name: the name alone must turn it down.
    Ogre::PropertyAbstractNode other = property("rtss_ext_other", {"cube_map", "m", "r", "1"});
    EXPECT_EQ(factory.createInstance(&compiler, &other, nullptr, nullptr), nullptr);
}

TEST_F(SceneHelpersTest, SelectionBoxDrawsAClosedOutlineInScreenCoordinates) {
    SelectionBox box;
    // The overlay queue is drawn late, so the outline lies over the scene.
    EXPECT_EQ(box.getRenderQueueGroup(), Ogre::RENDER_QUEUE_OVERLAY);
    // No query mask can match flags of zero, so picking by scene query passes the rectangle by.
    EXPECT_EQ(box.getQueryFlags(), 0u);
    // With both matrices identity the vertices are screen positions from -1 to 1 already, and the
    // camera does not move them.
    EXPECT_TRUE(box.getUseIdentityProjection() && box.getUseIdentityView());
    // Corners run from 0 to 1 with y down, vertices from -1 to 1 with y up: x becomes 2x - 1 and y
    // becomes 1 - 2y, so (0, 0) lands at (-1, 1).
    box.setCorners(0, 0, 1, 1);
    EXPECT_EQ(box.getSections().front()->getRenderOperation()->operationType, Ogre::RenderOperation::OT_LINE_STRIP);
    // A line strip does not close itself, so the first corner comes again as the fifth point.
    const std::vector<Ogre::Vector3> border{{-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}};
    EXPECT_EQ(outline(box), border);
    // The positions mean nothing in the world, so finite bounds could get the outline culled.
    EXPECT_TRUE(box.getBoundingBox().isInfinite());

    box.setCorners(0.75f, 0.75f, 0.25f, 0.25f);  // dragged up and to the left
    // The corners keep the order they were given in and are not sorted: 0.75 gives 0.5 on x and
    // -0.5 on y, and that point comes first.
    const std::vector<Ogre::Vector3> mirrored{{0.5f, -0.5f, -1}, {-0.5f, -0.5f, -1}, {-0.5f, 0.5f, -1},
                                              {0.5f, 0.5f, -1},  {0.5f, -0.5f, -1}};
    EXPECT_EQ(outline(box), mirrored);
    EXPECT_EQ(box.getSections().size(), 1u) << "each call replaces the outline";
}

TEST_F(SceneHelpersTest, GlowSchemeDrawsEveryOtherMaterialBlack) {
    // Constructing the listener is what makes the material looked up next.
    GlowMaterialListener listener;
    Ogre::MaterialPtr black = Ogre::MaterialManager::getSingleton().getByName("mGlowBlack", Ogre::RGN_INTERNAL);
    ASSERT_TRUE(black);
    Ogre::Pass* pass = black->getTechnique(0)->getPass(0);
    EXPECT_EQ(pass->getDiffuse(), Ogre::ColourValue(0, 0, 0, 0));
    EXPECT_EQ(pass->getSelfIllumination(), Ogre::ColourValue(0, 0, 0, 1));
    // The default material plays the part of one that has no technique for the glow scheme.
    Ogre::Material* some = Ogre::MaterialManager::getSingleton().getDefaultMaterial().get();
    EXPECT_EQ(listener.handleSchemeNotFound(1, "glow", some, 0, nullptr), black->getTechnique(0));
    // The scheme name is compared with its case. A null answer leaves the choice to Ogre, so
    // materials of other schemes are not blackened.
    EXPECT_EQ(listener.handleSchemeNotFound(1, "Glow", some, 0, nullptr), nullptr);
    EXPECT_EQ(listener.handleSchemeNotFound(1, "ShaderGeneratorDefaultScheme", some, 0, nullptr), nullptr);
    GlowMaterialListener second;  // a later screen reuses the material
    EXPECT_EQ(second.handleSchemeNotFound(1, "glow", some, 0, nullptr), black->getTechnique(0));
}

// Four shared vertices are followed by three own ones, 7 in all, although several sub-meshes use
// the shared set. The own sub-mesh's indices 0, 1, 2 therefore become 4, 5, 6, while the shared
// ones stay as they are.
TEST_F(SceneHelpersTest, MeshDataCopiesSharedVerticesOnceAndOffsetsEachSubMeshsIndices) {
    Ogre::MeshPtr mesh = makePickMesh();
    // getMeshData allocates both arrays and sets the counts; the caller frees the arrays with
    // delete[].
    std::size_t vertexCount = 0, indexCount = 0;
    Ogre::Vector3* vertices = nullptr;
    std::uint32_t* indices = nullptr;
    {
        // A freed block of the index array's size, full of ones: the copy's array most likely
        // takes its place, so a tail left unfilled shows up here rather than a fresh page's zeros.
        static std::uint32_t* volatile dirty = nullptr;
        // Reading through a volatile pointer keeps the compiler from dropping the allocation as
        // unused.
        dirty = new std::uint32_t[13];
        std::fill_n(dirty, 13, 0xFFFFFFFFu);
        delete[] dirty;
    }
    const Ogre::Quaternion quarterTurn(Ogre::Degree(90), Ogre::Vector3::UNIT_Z);
    getMeshData(mesh, vertexCount, vertices, indexCount, indices, Ogre::Vector3(10, 0, 0), quarterTurn,
                Ogre::Vector3(2, 2, 2));
    // Asserted, not expected, because the checks below index up to these counts.
    ASSERT_EQ(vertexCount, 7u);
    ASSERT_EQ(indexCount, 13u) << "counted in full";
    // (1, 0, 0) scaled by 2, turned a quarter about z, moved by 10 on x.
    EXPECT_TRUE(vertices[1].positionEquals(Ogre::Vector3(10, 2, 0), 1e-4f));
    // Own vertex 0 is (5, 5, 5): scaled to (10, 10, 10), turned to (-10, 10, 10), moved to (0, 10,
    // 10).
    EXPECT_TRUE(vertices[4].positionEquals(Ogre::Vector3(0, 10, 10), 1e-4f));
    const std::vector<std::uint32_t> filled(indices, indices + 12);
    EXPECT_EQ(filled, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(indices[12], 0u) << "the unfilled tail names vertex 0";
    delete[] vertices;
    delete[] indices;
    // Takes the mesh out of the manager, so its name is free again.
    Ogre::MeshManager::getSingleton().remove(mesh);
}

// A mod's piece whose pose moves only one of its three sub-meshes: the other two have no
// posed copy of their vertices and are read as stored, the posed one where its pose puts it.
TEST_F(SceneHelpersTest, AnimatedMeshDataReadsTheSetsNoPoseMovesAsStored) {
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("PartlyPosedMesh", Ogre::RGN_DEFAULT);
    auto vertexData = [&](float z) {
        auto* data = new Ogre::VertexData();
        data->vertexCount = 3;
        data->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        auto vb = buffers.createVertexBuffer(12, 3, Ogre::HardwareBuffer::HBU_STATIC, true);
        // The z of a vertex is the number of its sub-mesh, so each result shows which set it was
        // read from.
        const float xyz[] = {0, 0, z, 1, 0, z, 0, 1, z};
        vb->writeData(0, sizeof xyz, xyz);
        data->vertexBufferBinding->setBinding(0, vb);
        return data;
    };
    for (int i = 0; i < 3; ++i) {
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = false;
        sub->vertexData = vertexData(static_cast<float>(i));
        const std::uint16_t triangle[] = {0, 1, 2};
        auto ib = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_16BIT, 3, Ogre::HardwareBuffer::HBU_STATIC, true);
        ib->writeData(0, sizeof triangle, triangle);
        sub->indexData->indexBuffer = ib;
        sub->indexData->indexCount = 3;
    }
    // In Ogre target 0 means the shared vertices and n + 1 means sub-mesh n.
    Ogre::Pose* pose = mesh->createPose(2, "Raise");  // target 2: the second sub-mesh
    pose->addVertex(0, Ogre::Vector3(0, 5, 0));
    // The track's handle is its target as well, so it has to be the same 2 as the pose's.
    Ogre::VertexAnimationTrack* track = mesh->createAnimation("Raise", 1)->createVertexTrack(2, Ogre::VAT_POSE);
    // The first key names no pose and the second names pose 0 at full influence, so at time 1
    // vertex 0 is raised by the whole 5.
    track->createVertexPoseKeyFrame(0);
    track->createVertexPoseKeyFrame(1)->addPoseReference(0, 1);
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, 1, 6, 2));
    mesh->load();

    // Created after the pose and animation, because an entity takes its animation states from the
    // mesh.
    Ogre::Entity* entity = scene->createEntity("PartlyPosed", mesh);
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(entity);
    // Asks for the pose to be worked out on the processor, where the moved positions can be read;
    // false leaves normals out.
    entity->addSoftwareAnimationRequest(false);
    Ogre::AnimationState* raise = entity->getAnimationState("Raise");
    raise->setEnabled(true);
    raise->setLoop(false);  // a looping state's end is its start
    raise->setTimePosition(1);
    ASSERT_TRUE(entity->hasVertexAnimation());

    std::size_t vertexCount = 0, indexCount = 0;
    Ogre::Vector3* vertices = nullptr;
    std::uint32_t* indices = nullptr;
    getAnimatedEntityMeshData(entity, vertexCount, vertices, indexCount, indices, Ogre::Vector3::ZERO,
                              Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE);
    ASSERT_EQ(vertexCount, 9u);
    ASSERT_EQ(indexCount, 9u);
    EXPECT_EQ(vertices[0], Ogre::Vector3(0, 0, 0)) << "as stored";
    EXPECT_EQ(vertices[3], Ogre::Vector3(0, 5, 1)) << "posed";
    // The pose names vertex 0 only, so its neighbour in the same sub-mesh stays put.
    EXPECT_EQ(vertices[4], Ogre::Vector3(1, 0, 1));
    EXPECT_EQ(vertices[6], Ogre::Vector3(0, 0, 2)) << "as stored";
    // Each set begins three vertices after the one before, which shifts the indices by 0, 3 and 6.
    EXPECT_EQ(std::vector<std::uint32_t>(indices, indices + 9), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    delete[] vertices;
    delete[] indices;
    // The entity goes first because it still uses the mesh.
    scene->destroyEntity(entity);
    Ogre::MeshManager::getSingleton().remove(mesh);
}
