// Scene files built into a scene manager: node names and prefixes, entities with their
// sub-entity materials and user values, cameras, lights, sky, and files the loader refuses.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "EngineFixture.h"
#include "base/Log.h"
#include "render/DotSceneLoader.h"

namespace fs = std::filesystem;

// Cameras of scene files keep places of their own, read through the engine's older calls.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

const char* kGroup = "SceneTest";

// Writes scene files into a folder that the whole suite shares, loads them into the current scene
// and collects the log text for the checks.
class SceneLoaderTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        // The base set-up has to run first, because the resource group manager used below exists
        // only once the engine has started.
        EngineTest::SetUpTestSuite();
        folder = fs::temp_directory_path() / ("vt_scenes_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(folder.string(), "FileSystem", kGroup);
        groups.initialiseResourceGroup(kGroup);
        // A mesh of two sub-meshes for the entities, made in memory.
        Ogre::ManualObject shape("DeskShape");
        // Each begin and end pair becomes one sub-mesh. Two are needed because the office scene
        // sets the material of sub-entity 1.
        for (int section = 0; section < 2; ++section) {
            shape.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
            shape.position(0, 0, float(section));
            shape.position(1, 0, float(section));
            shape.position(0, 1, float(section));
            shape.end();
        }
        // Registers the mesh under this name, so scene files can refer to "Desk.mesh" without a
        // file on disk.
        shape.convertToMesh("Desk.mesh", kGroup);
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }

    void SetUp() override {
        EngineTest::SetUp();
        previous = setLogSink([this](const std::string& m) { log += m + "\n"; });
    }
    void TearDown() override {
        // The sink writes into this fixture's log, so the earlier one is put back before anything
        // is taken down.
        setLogSink(previous);
        EngineTest::TearDown();
    }

    void load(const std::string& name, const std::string& xml, const std::string& prefix = "") {
        std::ofstream(folder / name) << xml;
        // The folder is indexed again so the new file is found.
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        // A resource location lists its files when it is added, so it has to be removed and added
        // again for a file written since then.
        groups.removeResourceLocation(folder.string(), kGroup);
        groups.addResourceLocation(folder.string(), "FileSystem", kGroup);
        // Each file gets a new loader, so nothing kept in a loader object carries over from one
        // load to the next.
        DotSceneLoader loader;
        loader.loadSceneFile(name, kGroup, scene, prefix);
    }

    static fs::path folder;
    std::string log;
    LogSink previous;
};
fs::path SceneLoaderTest::folder;

// Besides ordinary content this scene holds cases the loader treats specially: "True" and "yes" in
// place of "true", a camera with its own position inside a node, an entity whose mesh does not
// exist, two nodes without names and a position directly under nodes.
const char* kOffice = R"(<scene formatVersion="1.0" author="office">
  <environment>
    <colourAmbient r="0.25" g="0.5" b="1"/>
    <skyBox material="Sky" active="yes"/>
    <fog mode="linear" start="10" end="100"><colour r="1" g="0" b="0"/></fog>
  </environment>
  <nodes>
    <node name="Desk">
      <position x="1" y="2" z="3"/>
      <entity name="DeskEntity" meshFile="Desk.mesh" castShadows="True">
        <userDataReference id="desk-42"/>
        <subentities><subentity index="1" materialName="BaseWhiteNoLighting"/></subentities>
      </entity>
      <plane name="Floor" width="4" height="4" material="BaseWhite"><normal x="0" y="1" z="0"/><upVector x="0" y="0" z="1"/></plane>
      <camera name="DeskCamera"><position x="50" y="50" z="50"/></camera>
      <light name="Sun" type="directional"><lightRange inner="10" outer="20"/><colourDiffuse r="1" g="1" b="0"/></light>
      <light name="Lamp" type="spot"><lightRange inner="10" outer="20" falloff="2"/></light>
    </node>
    <node><entity name="Broken" meshFile="NoSuch.mesh"/></node>
    <node/>
    <position x="0" y="5" z="0"/>
  </nodes>
  <camera name="Overview"><position x="0" y="10" z="20"/><lookAt x="0" y="0" z="0"/></camera>
</scene>)";

}  // namespace

TEST_F(SceneLoaderTest, BuildsNodesEntitiesCamerasLightsAndEnvironment) {
    load("office.scene", kOffice);
    EXPECT_NE(log.find("Parsing dotScene file with version 1.0, author office"), std::string::npos) << log;

    Ogre::SceneNode* desk = scene->getSceneNode("Desk");
    EXPECT_EQ(desk->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(scene->getRootSceneNode()->getPosition(), Ogre::Vector3(0, 5, 0)) << "nodes' own position moves the root";

    Ogre::Entity* entity = scene->getEntity("DeskEntity");
    EXPECT_EQ(entity->getParentSceneNode(), desk);
    EXPECT_FALSE(entity->getCastShadows()) << "\"True\" is not \"true\"";
    // The id is stored as a std::string, and any_cast needs exactly that type; asking for another
    // one throws.
    EXPECT_EQ(Ogre::any_cast<std::string>(entity->getUserObjectBindings().getUserAny()), "desk-42");
    EXPECT_EQ(entity->getSubEntity(1)->getMaterialName(), "BaseWhiteNoLighting");
    // A plane gets a mesh of its own, named after the plane with "mesh" added.
    EXPECT_EQ(scene->getEntity("Floor")->getMesh()->getName(), "Floormesh");

    // A camera in a node stands at the node's place, not its own, and is not attached.
    Ogre::Camera* deskCamera = scene->getCamera("DeskCamera");
    EXPECT_EQ(deskCamera->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_FALSE(deskCamera->isAttached());
    // A free camera gets a node of its name at its place.
    EXPECT_EQ(scene->getSceneNode("Overview")->getPosition(), Ogre::Vector3(0, 10, 20));

    Ogre::Light* sun = scene->getLight("Sun");
    EXPECT_EQ(sun->getType(), Ogre::Light::LT_DIRECTIONAL);
    // The file gives no alpha, which comes out as 1; the ambient colour below behaves the same
    // way.
    EXPECT_EQ(sun->getDiffuseColour(), Ogre::ColourValue(1, 1, 0, 1));
    EXPECT_NE(sun->getSpotlightOuterAngle(), Ogre::Radian(Ogre::Degree(20))) << "directional lights skip ranges";
    EXPECT_FLOAT_EQ(scene->getLight("Lamp")->getSpotlightFalloff(), 2);

    EXPECT_EQ(scene->getAmbientLight(), Ogre::ColourValue(0.25f, 0.5f, 1, 1));
    EXPECT_EQ(scene->getFogMode(), Ogre::FOG_LINEAR);
    EXPECT_FALSE(scene->isSkyBoxEnabled()) << "active must be \"true\"";

    // The entity whose mesh is missing is logged and the scene goes on.
    EXPECT_NE(log.find("[DotSceneLoader] Error loading an entity!"), std::string::npos);
    // The first unnamed node is the one holding the broken entity, so the node stays although its
    // entity failed. The empty node after it takes the number 1.
    EXPECT_TRUE(scene->hasSceneNode("dsl_processNode"));
    EXPECT_TRUE(scene->hasSceneNode("dsl_processNode1"));
}

TEST_F(SceneLoaderTest, LoadingAScreensSceneAgainRebuildsItsPlanes) {
    load("office.scene", kOffice);
    // Leaving and entering the screen again: a new scene manager, the same scene file.
    root->destroySceneManager(scene);
    // The meshes belong to the engine's mesh manager, not to the scene, so "Floormesh" outlives
    // the destroyed scene manager. The second load meets a name that is already taken and must
    // cope with it.
    scene = root->createSceneManager();
    load("office.scene", kOffice);
    EXPECT_EQ(scene->getEntity("Floor")->getMesh()->getName(), "Floormesh");
}

TEST_F(SceneLoaderTest, UnnamedNodesTakeTheNextFreeNumberAndThePrefixNamesNodesOnly) {
    const char* twoUnnamed = R"(<scene formatVersion="1"><nodes><node/><node/></nodes></scene>)";
    // Node names must be unique within a scene manager. The first file takes the plain name and
    // number 1, so the second, read by a new loader, has to go on with 2 and 3.
    load("a.scene", twoUnnamed);
    load("b.scene", twoUnnamed);
    for (const char* name : {"dsl_processNode", "dsl_processNode1", "dsl_processNode2", "dsl_processNode3"})
        EXPECT_TRUE(scene->hasSceneNode(name)) << name;

    // The prefix goes in front of node names, and an unnamed node is left with the prefix alone
    // instead of a numbered name. The entity keeps the name from the file.
    load("prefixed.scene", R"(<scene formatVersion="1"><nodes>
        <node name="Desk"><entity name="PrefixedDesk" meshFile="Desk.mesh"/></node><node/></nodes></scene>)",
         "Office_");
    EXPECT_TRUE(scene->hasSceneNode("Office_Desk"));
    EXPECT_TRUE(scene->hasSceneNode("Office_")) << "a prefix and no name";
    EXPECT_EQ(scene->getEntity("PrefixedDesk")->getParentSceneNode()->getName(), "Office_Desk");
}

TEST_F(SceneLoaderTest, FilesWithoutAValidSceneRootBuildNothing) {
    // The root must be a scene element with a formatVersion that is present and not empty; each
    // file breaks one part of this.
    const char* refused[][2] = {
        {"empty-version.scene", R"(<scene formatVersion=""><nodes><node name="X"/></nodes></scene>)"},
        {"no-version.scene", R"(<scene><nodes><node name="X"/></nodes></scene>)"},
        {"other-root.scene", R"(<world formatVersion="1"><nodes><node name="X"/></nodes></world>)"},
    };
    for (const auto& file : refused) {
        // Cleared for each file, so the message found below must come from this load and not from
        // an earlier one.
        log.clear();
        load(file[0], file[1]);
        EXPECT_FALSE(scene->hasSceneNode("X")) << file[0];
        EXPECT_NE(log.find("[DotSceneLoader] Error: Invalid .scene File. Missing <scene>"), std::string::npos)
            << file[0];
    }
    // The refused files have left error messages behind, which would spoil the check that this
    // load writes none.
    log.clear();
    // A file that is not XML builds nothing, without a message.
    load("broken.scene", "<scene formatVersion=\"1\"><nodes><node name=\"X\"/>");
    EXPECT_FALSE(scene->hasSceneNode("X"));
    EXPECT_EQ(log.find("[DotSceneLoader] Error"), std::string::npos);
    DotSceneLoader loader;
    // A named file that does not exist is reported by an engine exception that passes through the
    // loader, so callers have to expect it; an empty name simply returns.
    EXPECT_THROW(loader.loadSceneFile("missing.scene", kGroup, scene, ""), Ogre::Exception);
    loader.loadSceneFile("", kGroup, scene, "");  // nothing to read
}
