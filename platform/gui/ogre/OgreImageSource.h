#pragma once
// Image files for the painter, read through OGRE's resource groups (PNG, DDS, ...)
// and kept once read. Names that are no image file give null: they may be textures.
#include <map>
#include <memory>
#include <string>

#include "gui/SheetPainter.h"

namespace gui {

class OgreImageSource : public ImageSource {
public:
    const Bitmap* getImage(const std::string& name) override;
    // Forgets every picture read (after resource groups changed).
    void clear() { cache_.clear(); }

private:
    std::map<std::string, std::unique_ptr<Bitmap>> cache_;
};

}  // namespace gui
