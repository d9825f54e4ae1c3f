/*
 * Starts the engine once, on the first suite set-up, and keeps it in a static pointer that later
 * set-ups find and reuse. Around each test, SetUp makes a scene manager and a body scene on it,
 * and TearDown takes them down. Meshes and resource groups belong to the engine, so they outlast a
 * test.
 */
#pragma once
// One engine (OpenGL, a hidden window) for a test program, with the game's built body
// meshes and car materials, and a fresh design-room scene per test.
#include <gtest/gtest.h>

#include <Ogre.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "screens/bodydesign/BodyScene.h"

class BodySceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (root) return;
        // The engine's log goes to its file only, not to the test's output.
        (new Ogre::LogManager())->createLog("bodydesign-test.log", true, false, false);
        // The log manager has to exist by now, because Root makes one of its own when it finds
        // none.
        root = new Ogre::Root("", "", "");
        if (auto* queue = dynamic_cast<Ogre::DefaultWorkQueueBase*>(root->getWorkQueue())) queue->setWorkerThreadCount(0);
        root->loadPlugin(std::string(VT_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
        root->loadPlugin(std::string(VT_OGRE_PLUGIN_DIR) + "/Codec_STBI");
        root->setRenderSystem(root->getAvailableRenderers().front());
        root->initialise(false);
        Ogre::NameValuePairList params{{"hidden", "true"}};
        // initialise(false) opened no window, so this one brings the GL context that loading
        // resources needs.
        root->createRenderWindow("body design test", 64, 64, false, &params);
        const char* bin = std::getenv("VT_BIN_DIR");
        const std::string media = std::string(bin ? bin : VT_BIN_DIR_PATH) + "/media/";
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        for (const char* folder : {"Meshes", "CarArt"}) groups.addResourceLocation(media + folder, "FileSystem", "General");
        groups.createResourceGroup(body::BodyScene::kDecalGroup);
        groups.initialiseAllResourceGroups();
    }
    void SetUp() override {
        sceneManager = root->createSceneManager();
        // The counter restarts with each test's fixture object: the first draw gives 1, the next
        // 2.
        scene = std::make_unique<body::BodyScene>(
            sceneManager, [] { return std::string("Piece"); }, [this] { return ++names; }, true);
        scene->missSound = [this](const std::string& s) { sounds.push_back(s); };
        sceneManager->getRootSceneNode()->createChildSceneNode(body::BodyScene::kRoom);
    }
    void TearDown() override {
        // The scene holds a pointer to the manager, so it goes first.
        scene.reset();
        root->destroySceneManager(sceneManager);
    }

    static Ogre::Root* root;
    Ogre::SceneManager* sceneManager = nullptr;
    std::unique_ptr<body::BodyScene> scene;
    unsigned names = 0;
    std::vector<std::string> sounds;
};
inline Ogre::Root* BodySceneTest::root = nullptr;
