// The design room as the engine loads it: a room file that is missing, or one that lacks
// pieces the dressing names (a damaged install), leaves the studio to open over what there
// is instead of ending the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "render/tests/EngineFixture.h"
#include "screens/studio/DesignRoomScene.h"

namespace {

using DesignRoomSceneTest = EngineTest;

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
            Ogre::SceneManager* room = root->createSceneManager();
            EXPECT_NO_THROW(buildDesignRoom(room, year, true)) << year;
            // What the file does hold is there, dressed as far as it goes.
            if (c.scene) {
                ASSERT_TRUE(room->hasSceneNode("Lift_R")) << year;
            }
            root->destroySceneManager(room);
        }
    }
}

}  // namespace
