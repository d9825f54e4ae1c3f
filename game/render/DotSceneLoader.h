#pragma once
// Builds a screen's scene from a scene file in the dotScene XML format: nodes,
// entities, lights, cameras, particle systems, planes, fog, sky and ambient light,
// created in the given scene manager under its root node. The engine objects belong to
// the scene manager and outlive the loader.
#include <string>

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <rapidxml.hpp>

namespace Ogre {
class SceneManager;
class SceneNode;
}  // namespace Ogre

class DotSceneLoader {
public:
    virtual ~DotSceneLoader() = default;

    // Reads fileName from the resource group and builds it. Node names get the prefix
    // (entities and the rest keep their own names); meshes and sky materials come from
    // the group. An empty file name does nothing; a file the group lacks throws the
    // resource system's error; a file without a valid <scene> root is logged and builds
    // nothing. An engine error while building ends the reading there (logged); what was
    // made stays in the scene.
    void loadSceneFile(const std::string& fileName, const std::string& groupName,
                       Ogre::SceneManager* sceneManager, const std::string& prefix);

private:
    using Node = rapidxml::xml_node<char>;
    void processScene(Node* scene);
    void processEnvironment(Node* environment);
    void processNodes(Node* nodes);
    void processNode(Node* element, Ogre::SceneNode* parent);
    void processEntity(Node* element, Ogre::SceneNode* parent);
    void processLight(Node* element, Ogre::SceneNode* parent);
    void processCamera(Node* element, Ogre::SceneNode* parent);
    void processLookTarget(Node* element, Ogre::SceneNode* parent);
    void processTrackTarget(Node* element, Ogre::SceneNode* parent);
    void processParticleSystem(Node* element, Ogre::SceneNode* parent);
    void processPlane(Node* element, Ogre::SceneNode* parent);
    void processFog(Node* element);
    void processSkyBox(Node* element);
    void processSkyDome(Node* element);
    void processSkyPlane(Node* element);
    // The prefixed node name, or a free "dsl_processNode" name when it is empty.
    std::string nodeName(const std::string& name) const;

    Ogre::SceneManager* sceneManager_ = nullptr;
    Ogre::SceneNode* attachNode_ = nullptr;
    std::string group_;
    std::string prefix_;
};
