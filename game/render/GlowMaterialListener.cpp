/*
 * Answers the material manager when a material has no technique for the "glow" scheme, using one
 * black technique prepared in the constructor. The listener does not register itself, so its owner
 * must add it to the manager.
 */
#include "render/GlowMaterialListener.h"

#include <OgrePass.h>
#include <OgreTechnique.h>

GlowMaterialListener::GlowMaterialListener() {
    auto& materials = Ogre::MaterialManager::getSingleton();
    black_ = materials.getByName("mGlowBlack", Ogre::RGN_INTERNAL);
    // Creating a name already in use throws, so a second listener takes the existing material.
    if (!black_) black_ = materials.create("mGlowBlack", Ogre::RGN_INTERNAL);
    Ogre::Pass* pass = black_->getTechnique(0)->getPass(0);
    pass->setDiffuse(0, 0, 0, 0);
    pass->setSpecular(0, 0, 0, 0);
    pass->setAmbient(0, 0, 0);
    pass->setSelfIllumination(0, 0, 0);
    black_->load();
}

Ogre::Technique* GlowMaterialListener::handleSchemeNotFound(unsigned short, const Ogre::String& schemeName,
                                                            Ogre::Material*, unsigned short,
                                                            const Ogre::Renderable*) {
    return schemeName == "glow" ? black_->getTechnique(0) : nullptr;
}
