#pragma once
// One engine with the OpenGL render system and a hidden window for the tests of a
// program, and a fresh scene manager per test.
#include <gtest/gtest.h>

#include <Ogre.h>

class EngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (root) return;
        root = new Ogre::Root("", "", "render-engine-test.log");
        if (auto* queue = dynamic_cast<Ogre::DefaultWorkQueueBase*>(root->getWorkQueue())) queue->setWorkerThreadCount(0);
        root->loadPlugin(std::string(VT_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
        root->setRenderSystem(root->getAvailableRenderers().front());
        root->initialise(false);
        Ogre::NameValuePairList params{{"hidden", "true"}};
        root->createRenderWindow("engine test", 64, 64, false, &params);
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    }
    void SetUp() override { scene = root->createSceneManager(); }
    void TearDown() override { root->destroySceneManager(scene); }

    static Ogre::Root* root;
    Ogre::SceneManager* scene = nullptr;
};
inline Ogre::Root* EngineTest::root = nullptr;
