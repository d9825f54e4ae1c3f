#pragma once
// Makes the "Glow" compositor work: in its "glow" scheme every material without a glow
// technique of its own is drawn black, so only objects made to glow light up.
#include <OgreMaterialManager.h>

class GlowMaterialListener : public Ogre::MaterialManager::Listener {
public:
    // Creates (or reuses) the black material "mGlowBlack" in the engine's internal group.
    GlowMaterialListener();
    // The black technique for the "glow" scheme; none for other schemes.
    Ogre::Technique* handleSchemeNotFound(unsigned short schemeIndex, const Ogre::String& schemeName,
                                          Ogre::Material* originalMaterial, unsigned short lodIndex,
                                          const Ogre::Renderable* renderable) override;

private:
    Ogre::MaterialPtr black_;
};
