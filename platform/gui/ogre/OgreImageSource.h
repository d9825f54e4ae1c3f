#pragma once
// Image files for the painter, read through OGRE's resource groups (PNG, DDS, ...)
// and kept once read. Names that are no image file give null: they may be textures.
//
// The pictures read are shared by every image source of the program: a screen's GUI
// manager is made anew each time the screen is entered, and reading a large picture again
// (the month end's full-screen background) takes longer than the frame it is shown in. A
// file changed since it was read (another time or size) is read again; pictures no image
// source holds leave the store once it passes its size.
#include <map>
#include <memory>
#include <string>

#include "gui/SheetPainter.h"

namespace gui {

class OgreImageSource : public ImageSource {
public:
    const Bitmap* getImage(const std::string& name) override;
    // Forgets every picture read (after resource groups changed); the next reads look at
    // the files again.
    void clear() { cache_.clear(); }

    // What the program's store of read pictures holds, in bytes of pixels.
    static size_t storedBytes();
    static constexpr size_t kStoreBytes = size_t(96) << 20;

private:
    std::map<std::string, std::shared_ptr<const Bitmap>> cache_;
};

}  // namespace gui
