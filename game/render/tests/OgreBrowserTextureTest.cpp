// The engine texture a browser window draws into, under a real render system.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <Ogre.h>

#include "render/OgreBrowserTexture.h"

namespace {

// Runs one engine with the OpenGL plugin and a hidden window for the suite, since textures need a
// live render system. The first test writes frames whose pixels encode their own coordinates,
// reads the texture back through readBack and compares, so a wrong stride, clip or channel order
// shows as a wrong number. The second checks plain arithmetic and needs no engine.
class OgreTextureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root = new Ogre::Root("", "", "ogre-test.log");
        // Set before the window exists, because Ogre starts the work queue with the first window.
        if (auto* queue = dynamic_cast<Ogre::DefaultWorkQueueBase*>(root->getWorkQueue())) queue->setWorkerThreadCount(0);
        root->loadPlugin(std::string(VT_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
        root->setRenderSystem(root->getAvailableRenderers().front());
        root->initialise(false);
        Ogre::NameValuePairList params{{"hidden", "true"}};
        root->createRenderWindow("texture test", 64, 64, false, &params);
    }
    static void TearDownTestSuite() { delete root; }
    static Ogre::Root* root;

    // Reads the texture back as 4-byte pixels (blue, green, red, fourth byte).
    static std::vector<std::uint32_t> readBack(const Ogre::TexturePtr& texture) {
        std::vector<std::uint32_t> out(texture->getWidth() * texture->getHeight());
        Ogre::PixelBox box(texture->getWidth(), texture->getHeight(), 1, Ogre::PF_X8R8G8B8, out.data());
        texture->getBuffer()->blitToMemory(box);
        return out;
    }
};
Ogre::Root* OgreTextureTest::root = nullptr;

TEST_F(OgreTextureTest, FramesAreCopiedRowByRowAndClippedToTheTexture) {
    OgreBrowserTexture texture;
    texture.create("WebBrowserNews", "WebBrowserNews_texture", 16, 8, false);
    ASSERT_EQ(texture.texture()->getWidth(), 16u);
    EXPECT_EQ(readBack(texture.texture()), std::vector<std::uint32_t>(16 * 8, 0));  // cleared
    EXPECT_EQ(texture.material()->getTechnique(0)->getPass(0)->getCullingMode(), Ogre::CULL_NONE);

    // A larger frame with padded rows: each pixel holds its x and y.
    const int w = 20, h = 10, stride = w * 4 + 12;
    // The padding is 0xEE, so a copy that took rows as 80 bytes instead of 92 would read it at the
    // start of row 1.
    std::vector<std::uint8_t> frame(std::size_t(stride) * h, 0xEE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = frame.data() + y * stride + x * 4;
            p[0] = std::uint8_t(x), p[1] = std::uint8_t(y), p[2] = 0x80, p[3] = 0xFF;
        }
    texture.writeFrame(frame.data(), w, h, stride);
    std::vector<std::uint32_t> pixels = readBack(texture.texture());
    // The mask drops the fourth byte; pixel (3, 2) must read 0x800203.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(pixels[y * 16 + x] & 0xFFFFFF, 0x800000u | (y << 8) | x) << x << "," << y;

    texture.resize(32, 4);
    EXPECT_EQ(texture.texture()->getWidth(), 32u);
    EXPECT_EQ(texture.texture()->getHeight(), 4u);
    texture.writeFrame(frame.data(), w, h, stride);  // smaller than the texture now: no over-read
    pixels = readBack(texture.texture());
    // Column 19 is the frame's last and row 3 the texture's last: 0x80, 3, 0x13.
    EXPECT_EQ(pixels[3 * 32 + 19] & 0xFFFFFF, 0x800313u);

    // Made again under the same names, as after a device loss.
    texture.create("WebBrowserNews", "WebBrowserNews_texture", 8, 8, true);
    EXPECT_EQ(texture.material()->getTechnique(0)->getPass(0)->getNumTextureUnitStates(), 1u);
}

// Ogre scales about the texture's middle, so the scroll moves the view back to the edge: for 992
// in 1024 the scroll is -0.015625 and u runs from 0 to 0.96875, which is 992 / 1024.
TEST(TextureFit, ViewFillsTheMaterialWhateverSizeTheTextureGot) {
    TextureFit same = fitViewToTexture(1024, 512, 1024, 512);
    EXPECT_EQ(same.scrollU, 0.0f);
    EXPECT_EQ(same.scrollV, 0.0f);
    EXPECT_EQ(same.scaleU, 1.0f);
    TextureFit padded = fitViewToTexture(992, 602, 1024, 1024);
    EXPECT_FLOAT_EQ(padded.scrollU, (992.0f - 1024.0f) / 1024.0f * 0.5f);
    EXPECT_FLOAT_EQ(padded.scaleV, 1024.0f / 602.0f);
}

}  // namespace
