#pragma once
// Where a browser window's frames go: a texture of the view's size and the material
// that shows it. The engine's version is OgreBrowserTexture; tests use a plain buffer.
#include <string>

class BrowserTexture {
public:
    virtual ~BrowserTexture() = default;
    // Makes the texture textureName (width x height, cleared) and the material
    // materialName showing it; with recreate, the old ones of these names go first.
    virtual void create(const std::string& materialName, const std::string& textureName,
                        int width, int height, bool recreate) = 0;
    // Gives the texture a new size and fits the material to it again.
    virtual void resize(int width, int height) = 0;
    // Copies a frame (blue, green, red, alpha bytes; rows stride bytes apart) into the
    // texture from its first pixel; what does not fit is left out.
    virtual void writeFrame(const void* pixels, int width, int height, int stride) = 0;
};

// How the material's texture unit maps a view of width x height onto a texture the
// render system made textureWidth x textureHeight, so the view fills the material.
struct TextureFit {
    float scrollU = 0, scrollV = 0;
    float scaleU = 1, scaleV = 1;
};
TextureFit fitViewToTexture(int width, int height, int textureWidth, int textureHeight);
