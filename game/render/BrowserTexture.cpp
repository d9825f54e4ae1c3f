/*
 * Computes, separately for each axis, the scroll and scale that fit a view to a texture; any size
 * of zero or less yields the identity fit.
 */
#include "render/BrowserTexture.h"

TextureFit fitViewToTexture(int width, int height, int textureWidth, int textureHeight) {
    TextureFit fit;
    if (width <= 0 || height <= 0 || textureWidth <= 0 || textureHeight <= 0) return fit;
    // A view 800 wide on a texture 1024 wide gives scroll -0.109375 and scale 1.28.
    if (width != textureWidth)
        fit.scrollU = float(width - textureWidth) / float(textureWidth) * 0.5f;
    if (height != textureHeight)
        fit.scrollV = float(height - textureHeight) / float(textureHeight) * 0.5f;
    fit.scaleU = float(textureWidth) / float(width);
    fit.scaleV = float(textureHeight) / float(height);
    return fit;
}
