/*
 * Finds pictures by name in two steps: the asking source's own cache first, then a store shared by
 * the whole program. The file is read only when neither has it, or when its group, time or size
 * differs from what the store noted. Both keep the pixels through shared pointers, so a picture
 * dropped from the store lives on while a source still holds it.
 */
#include "gui/ogre/OgreImageSource.h"

#include <OGRE/OgreImage.h>
#include <OGRE/OgrePixelFormat.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreTextureManager.h>

#include <ctime>

#include "gui/Log.h"

namespace gui {

namespace {

// A picture read from a file, and what the file was then.
struct StoredPicture {
    std::shared_ptr<const Bitmap> picture;
    std::string group;
    std::time_t modified = 0;
    size_t fileSize = 0;
    // A turn of the store's counter, not a clock time. Hits in a source's own cache do not renew
    // it.
    unsigned long lastUse = 0;
};

struct PictureStore {
    std::map<std::string, StoredPicture> pictures;
    // The sum of the rgba sizes of the stored pictures; every insert and erase must adjust it, as
    // trimming trusts it.
    size_t bytes = 0;
    unsigned long uses = 0;
};

PictureStore& store() {
    static PictureStore s;
    return s;
}

// The file's time and size as its resource group reports them; false when unknown.
bool fileStamp(const std::string& group, const std::string& name, std::time_t& modified, size_t& size) {
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    try {
        modified = groups.resourceModifiedTime(group, name);
        Ogre::FileInfoListPtr found = groups.findResourceFileInfo(group, name);
        size = found && !found->empty() ? found->front().uncompressedSize : 0;
        return true;
    } catch (const Ogre::Exception&) {
        return false;
    }
}

std::shared_ptr<const Bitmap> readPicture(const std::string& name, const std::string& group) {
    try {
        Ogre::Image image;
        image.load(name, group);
        auto picture = std::make_shared<Bitmap>();
        picture->width = static_cast<int>(image.getWidth());
        picture->height = static_cast<int>(image.getHeight());
        // Four bytes a pixel whatever the file's format: an 8 by 8 picture takes 256.
        picture->rgba.resize(static_cast<size_t>(picture->width) * picture->height * 4);
        Ogre::PixelBox target(image.getWidth(), image.getHeight(), 1, Ogre::PF_BYTE_RGBA, picture->rgba.data());
        Ogre::PixelUtil::bulkPixelConversion(image.getPixelBox(), target);
        return picture;
    } catch (const Ogre::Exception& e) {
        logMessage("cannot read image '" + name + "': " + e.getDescription());
        return nullptr;
    }
}

// Pictures no image source holds go, the least recently read first, until the store fits.
void trimStore(PictureStore& s) {
    // The bound is 100,663,296 bytes. Pictures of 1600 by 1200 take 7,680,000 each, so 13 fit and
    // a 14th starts the trimming.
    while (s.bytes > OgreImageSource::kStoreBytes) {
        auto oldest = s.pictures.end();
        for (auto it = s.pictures.begin(); it != s.pictures.end(); ++it) {
            // A count of 1 means the store alone holds the picture. Erasing one a source still
            // uses would free no memory and make the next source read it again.
            if (it->second.picture.use_count() == 1 &&
                (oldest == s.pictures.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        }
        // Everything left is in use, so the store stays over its bound until a later trim.
        if (oldest == s.pictures.end()) return;
        s.bytes -= oldest->second.picture->rgba.size();
        s.pictures.erase(oldest);
    }
}

}  // namespace

size_t OgreImageSource::storedBytes() { return store().bytes; }

const Bitmap* OgreImageSource::getImage(const std::string& name) {
    auto known = cache_.find(name);
    // A null answer is kept too, so a missing name is looked up and logged once per source until
    // clear().
    if (known != cache_.end()) return known->second.get();
    std::shared_ptr<const Bitmap> picture;
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!name.empty() && groups.resourceExistsInAnyGroup(name)) {
        const std::string group = groups.findGroupContainingResource(name);
        std::time_t modified = 0;
        size_t fileSize = 0;
        const bool stamped = fileStamp(group, name, modified, fileSize);
        PictureStore& s = store();
        auto stored = s.pictures.find(name);
        if (stored != s.pictures.end() && stamped && stored->second.group == group &&
            stored->second.modified == modified && stored->second.fileSize == fileSize) {
            picture = stored->second.picture;
            stored->second.lastUse = ++s.uses;
        } else {
            if (stored != s.pictures.end()) {
                s.bytes -= stored->second.picture->rgba.size();
                s.pictures.erase(stored);
            }
            picture = readPicture(name, group);
            // Without a stamp a later change could not be noticed, so such a picture stays in this
            // source's cache only.
            if (picture && stamped) {
                s.pictures[name] = StoredPicture{picture, group, modified, fileSize, ++s.uses};
                s.bytes += picture->rgba.size();
                // The new picture cannot be trimmed here, as the local pointer also holds it.
                trimStore(s);
            }
        }
    } else if (!name.empty() && !Ogre::TextureManager::getSingleton().resourceExists(name)) {
        // A missing picture (a city's flag a map pack lacks) is drawn as nothing, once noted.
        logMessage("no image '" + name + "' in any resource group; nothing is drawn");
    }
    return (cache_[name] = std::move(picture)).get();
}

}  // namespace gui
