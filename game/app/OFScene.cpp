// The shader generator set-up with the reflection extension, and scene clean-up.
#include <OgreMaterialManager.h>
#include <OgreRenderSystem.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>
#include <OgreRTShaderSystem.h>

#include "base/Log.h"
#include "app/OF.h"
#include "os/Portability.h"
#include "render/ShaderExReflectionMap.h"

namespace {

struct Lighting {
    Ogre::ColourValue specular;
    float shininess;
    Ogre::ColourValue ambient, diffuse;
};
using C = Ogre::ColourValue;
const Lighting kPaintLighting{C(1, 1, 1, 0.2f), 85, C(0.4f, 0.4f, 0.4f), C(0.5f, 0.5f, 0.5f, 1)};
const Lighting kMetalLighting{C(1.5f, 1.5f, 1.5f, 0.8f), 85, C(0.5f, 0.5f, 0.5f), C(0.5f, 0.5f, 0.5f, 1)};

}  // namespace

void OF::setupShaderGenerator() {
    using namespace Ogre::RTShader;
    const std::string libraryFolder = "./media/Shaders/RTShaderLib/";
    shaderCachePath = os::programFolder() + "Veltrano/Cache/";
    logMessage("Path: " + shaderCachePath);
    if (!ShaderGenerator::initialize()) return;
    shaderGenerator = ShaderGenerator::getSingletonPtr();
    shaderGenerator->setShaderCachePath(shaderCachePath);
    reflectionFactory_ = std::make_unique<ShaderExReflectionMapFactory>();
    shaderGenerator->addSubRenderStateFactory(reflectionFactory_.get());

    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.createResourceGroup("RTShaderSystem", false);
    groups.addResourceLocation(libraryFolder + "GLSL", "FileSystem", "RTShaderSystem");
    groups.addResourceLocation(libraryFolder + "materials", "FileSystem", "RTShaderSystem");
    groups.initialiseResourceGroup("RTShaderSystem");
    groups.loadResourceGroup("RTShaderSystem");
    viewport->setMaterialScheme(ShaderGenerator::DEFAULT_SCHEME_NAME);

    const std::string reflectionMap =
        renderSystem->getName() == "OpenGL Rendering Subsystem" ? "PaintReflector.dds" : "PaintReflector.png";
    auto convert = [&](const std::vector<std::string>& names, const Lighting& light) {
        for (const std::string& name : names) {
            Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name);
            if (!material) continue;
            if (!shaderGenerator->createShaderBasedTechnique(*material, Ogre::MaterialManager::DEFAULT_SCHEME_NAME,
                                                             ShaderGenerator::DEFAULT_SCHEME_NAME))
                continue;
            Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
            pass->setSpecular(light.specular);
            pass->setShininess(light.shininess);
            pass->setAmbient(light.ambient);
            pass->setDiffuse(light.diffuse);
            RenderState* state = shaderGenerator->getRenderState(ShaderGenerator::DEFAULT_SCHEME_NAME, name,
                                                                 material->getGroup(), 0);
            state->reset();
            state->addTemplateSubRenderState(shaderGenerator->createSubRenderState(FFPLighting::Type));
            auto* reflection =
                static_cast<ShaderExReflectionMap*>(shaderGenerator->createSubRenderState(ShaderExReflectionMap::Type));
            reflection->setReflectionMapType(Ogre::TEX_TYPE_CUBE_MAP);
            reflection->setReflectionPower(0.4f);
            reflection->setMaskMapTextureName(name + ".dds");
            reflection->setReflectionMapTextureName(reflectionMap);
            state->addTemplateSubRenderState(reflection);
            lastReflection = reflection;
            shaderGenerator->invalidateScheme(ShaderGenerator::DEFAULT_SCHEME_NAME);
        }
    };
    convert(paintMaterials, kPaintLighting);
    convert(metalMaterials, kMetalLighting);
}

void OF::destroyAttachedObjects(Ogre::SceneNode* node) {
    if (!node) return;
    // Destroying an object detaches it, so take the list first.
    std::vector<Ogre::MovableObject*> objects(node->getAttachedObjects().begin(), node->getAttachedObjects().end());
    for (Ogre::MovableObject* object : objects) node->getCreator()->destroyMovableObject(object);
    for (Ogre::Node* child : node->getChildren()) destroyAttachedObjects(static_cast<Ogre::SceneNode*>(child));
}

void OF::destroySceneNodeTree(Ogre::SceneManager* manager, const std::string& nodeName) {
    if (!manager || nodeName.empty() || !manager->hasSceneNode(nodeName)) return;
    Ogre::SceneNode* node = manager->getSceneNode(nodeName);
    destroyAttachedObjects(node);
    node->removeAndDestroyAllChildren();
    if (manager->hasSceneNode(nodeName)) manager->destroySceneNode(node);
}
