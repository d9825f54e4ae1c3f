#pragma once
// A browser window's texture and material in the engine: a dynamic, write-only
// BGRX texture of the view's size, shown by a material without face culling.
#include <OgreMaterial.h>
#include <OgreTexture.h>

#include "render/BrowserTexture.h"

class OgreBrowserTexture : public BrowserTexture {
public:
    void create(const std::string& materialName, const std::string& textureName, int width,
                int height, bool recreate) override;
    void resize(int width, int height) override;
    // Copies row by row with the lock's row pitch, at most the texture's size.
    void writeFrame(const void* pixels, int width, int height, int stride) override;

    const Ogre::TexturePtr& texture() const { return texture_; }
    const Ogre::MaterialPtr& material() const { return material_; }

private:
    void fitMaterial();

    Ogre::TexturePtr texture_;
    Ogre::MaterialPtr material_;
    int width_ = 0;
    int height_ = 0;
};
