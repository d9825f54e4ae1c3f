#include "gui/ogre/OgreImageSource.h"

#include <OGRE/OgreImage.h>
#include <OGRE/OgrePixelFormat.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreTextureManager.h>

#include "gui/Log.h"

namespace gui {

const Bitmap* OgreImageSource::getImage(const std::string& name) {
    auto known = cache_.find(name);
    if (known != cache_.end()) return known->second.get();
    std::unique_ptr<Bitmap> picture;
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    // A picture button ("button_" + a component's picture) shows the component's picture
    // itself unless a button image of its own is shipped.
    std::string file = name;
    const std::string button = "button_";
    if (name.rfind(button, 0) == 0 && !groups.resourceExistsInAnyGroup(name) &&
        groups.resourceExistsInAnyGroup(name.substr(button.size())))
        file = name.substr(button.size());
    if (!file.empty() && groups.resourceExistsInAnyGroup(file)) {
        try {
            Ogre::Image image;
            image.load(file, groups.findGroupContainingResource(file));
            picture = std::make_unique<Bitmap>();
            picture->width = static_cast<int>(image.getWidth());
            picture->height = static_cast<int>(image.getHeight());
            picture->rgba.resize(static_cast<size_t>(picture->width) * picture->height * 4);
            Ogre::PixelBox target(image.getWidth(), image.getHeight(), 1, Ogre::PF_BYTE_RGBA, picture->rgba.data());
            Ogre::PixelUtil::bulkPixelConversion(image.getPixelBox(), target);
        } catch (const Ogre::Exception& e) {
            logMessage("cannot read image '" + name + "': " + e.getDescription());
            picture.reset();
        }
    } else if (!name.empty() && !Ogre::TextureManager::getSingleton().resourceExists(name)) {
        // A missing picture (a city's flag a map pack lacks) is drawn as nothing, once noted.
        logMessage("no image '" + name + "' in any resource group; nothing is drawn");
    }
    return (cache_[name] = std::move(picture)).get();
}

}  // namespace gui
