// The design room as the engine loads it: a room file that is missing, or one that lacks
// pieces the dressing names (a damaged install), leaves the studio to open over what there
// is instead of ending the program.
#include <gtest/gtest.h>

#include <Ogre.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "screens/studio/DesignRoomScene.h"

namespace {

Ogre::Root* root = nullptr;

class DesignRoomSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (root) return;
        (new Ogre::LogManager())->createLog("design-room-scene-test.log", true, false, false);
        root = new Ogre::Root("", "", "");
        if (auto* queue = dynamic_cast<Ogre::DefaultWorkQueueBase*>(root->getWorkQueue())) queue->setWorkerThreadCount(0);
        root->loadPlugin(std::string(VT_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
        root->setRenderSystem(root->getAvailableRenderers().front());
        root->initialise(false);
        Ogre::NameValuePairList params{{"hidden", "true"}};
        root->createRenderWindow("design room test", 64, 64, false, &params);
    }
};

TEST_F(DesignRoomSceneTest, ARoomFileMissingOrLackingItsPiecesStillOpens) {
    const std::string folder = ::testing::TempDir() + "design-room-scene-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // First no room file at all; then one holding a single lift and none of the hangar,
    // poster, desk, tool boxes or computer the dressing names.
    const struct {
        const char* what;
        const char* scene;  // nullptr: no file
    } cases[] = {
        {"no room file", nullptr},
        {"a room without its pieces", "<scene formatVersion=\"1.0\"><nodes><node name=\"Lift_R\">"
                                      "<position x=\"0\" y=\"0\" z=\"0\"/></node></nodes></scene>"},
    };
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.scene) {
            std::ofstream(folder + "/DesignRoom.scene") << c.scene;
            groups.addResourceLocation(folder, "FileSystem", "General");
        }
        // A year of each dressing: everything hidden, the desk partly metal, nothing hidden.
        for (int year : {1900, 1945, 2015}) {
            Ogre::SceneManager* scene = root->createSceneManager();
            EXPECT_NO_THROW(buildDesignRoom(scene, year, true)) << year;
            // What the file does hold is there, dressed as far as it goes.
            if (c.scene) {
                ASSERT_TRUE(scene->hasSceneNode("Lift_R")) << year;
            }
            root->destroySceneManager(scene);
        }
    }
}

}  // namespace
