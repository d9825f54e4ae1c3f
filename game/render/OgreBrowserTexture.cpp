/*
 * Puts a browser view on screen by way of a manual texture and a material whose first pass samples
 * it. create makes both and clears the texture to zero, resize reallocates the texture in place so
 * the material keeps its unit, and writeFrame copies new pixels in. fitMaterial runs after each
 * size change to line the view up with the texture. resize and writeFrame do nothing until create
 * has made the texture.
 */
#include "render/OgreBrowserTexture.h"

#include <algorithm>
#include <cstring>

#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

namespace {

Ogre::TextureUnitState* firstUnit(const Ogre::MaterialPtr& material) {
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    return pass->getNumTextureUnitStates() ? pass->getTextureUnitState(0) : nullptr;
}

void clear(const Ogre::TexturePtr& texture) {
    Ogre::HardwarePixelBufferSharedPtr buffer = texture->getBuffer();
    buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD);
    const Ogre::PixelBox& box = buffer->getCurrentLock();
    // rowPitch counts pixels, not bytes, so the four bytes of a pixel are multiplied in; padding
    // at the end of each row is cleared too.
    std::memset(box.data, 0, box.rowPitch * box.getHeight() * 4);
    buffer->unlock();
}

}  // namespace

void OgreBrowserTexture::create(const std::string& materialName, const std::string& textureName,
                                int width, int height, bool recreate) {
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    if (recreate) {
        // The old units go first so that the material lets go of the old texture, and the unit
        // made below becomes unit 0, the one fitMaterial adjusts.
        if (Ogre::MaterialPtr old = materials.getByName(materialName))
            old->getTechnique(0)->getPass(0)->removeAllTextureUnitStates();
        textures.remove(textureName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    }
    width_ = width;
    height_ = height;
    texture_ = textures.createManual(textureName,
                                     Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
                                     Ogre::TEX_TYPE_2D, width, height, 0, Ogre::PF_X8R8G8B8,
                                     Ogre::TU_DYNAMIC_WRITE_ONLY_DISCARDABLE, nullptr, false, 0);
    clear(texture_);
    material_ = materials.getByName(materialName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    if (!material_)
        material_ = materials.create(materialName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::Pass* pass = material_->getTechnique(0)->getPass(0);
    pass->setCullingMode(Ogre::CULL_NONE);
    pass->createTextureUnitState(textureName);
    fitMaterial();
}

void OgreBrowserTexture::resize(int width, int height) {
    if (!texture_) return;
    width_ = width;
    height_ = height;
    // A new size takes effect only when the internal resources are made again, so they are freed
    // before the size is set and created after it.
    texture_->freeInternalResources();
    texture_->setWidth(width);
    texture_->setHeight(height);
    texture_->createInternalResources();
    fitMaterial();
}

void OgreBrowserTexture::fitMaterial() {
    Ogre::TextureUnitState* unit = material_ ? firstUnit(material_) : nullptr;
    if (!unit || !texture_) return;
    // The view's size is compared with the size the texture reports, because the two can differ.
    TextureFit fit = fitViewToTexture(width_, height_, int(texture_->getWidth()),
                                      int(texture_->getHeight()));
    unit->setTextureScroll(fit.scrollU, fit.scrollV);
    unit->setTextureScale(fit.scaleU, fit.scaleV);
}

void OgreBrowserTexture::writeFrame(const void* pixels, int width, int height, int stride) {
    if (!texture_ || !pixels) return;
    Ogre::HardwarePixelBufferSharedPtr buffer = texture_->getBuffer();
    buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD);
    const Ogre::PixelBox& box = buffer->getCurrentLock();
    int rows = std::min<int>(height, int(box.getHeight()));
    std::size_t rowBytes = std::size_t(std::min<int>(width, int(box.getWidth()))) * 4;
    auto* to = static_cast<std::uint8_t*>(box.data);
    auto* from = static_cast<const std::uint8_t*>(pixels);
    // stride is in bytes but rowPitch in pixels. With a pitch of 128 and a stride of 400, row 2
    // goes from byte 800 of the frame to byte 1024 of the texture.
    for (int row = 0; row < rows; ++row)
        std::memcpy(to + std::size_t(row) * box.rowPitch * 4, from + std::size_t(row) * stride, rowBytes);
    buffer->unlock();
}
