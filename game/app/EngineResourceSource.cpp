/*
 * Looks a name up in the engine's resource index first and falls back to the group's folders on
 * disk. The fallback runs when the index does not know the name, and engine exceptions are turned
 * into return values here.
 */
#include "app/EngineResourceSource.h"

#include <OgreArchive.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>

#include "os/Portability.h"

std::string EngineResourceSource::findOnDisk(const std::string& name, const std::string& group) {
    // The name is joined to a folder path below, so one that is not plain ends here and counts as
    // not found.
    if (!os::isPlainName(name)) return {};
    auto& manager = Ogre::ResourceGroupManager::getSingleton();
    try {
        for (const auto& location : manager.getResourceLocationList(group)) {
            Ogre::Archive* archive = location.archive;
            // Joining with a slash works for folder archives alone, whose name is the folder's
            // path; a zip's entries cannot be reached that way.
            if (archive->getType() != "FileSystem") continue;
            std::string path = archive->getName() + "/" + name;
            if (os::fileExists(path)) return path;
        }
    } catch (const Ogre::Exception&) {
    }
    return {};
}

bool EngineResourceSource::read(const std::string& name, const std::string& group, std::string& text,
                                std::string& error) {
    auto& manager = Ogre::ResourceGroupManager::getSingleton();
    try {
        if (manager.resourceExists(group, name)) {
            Ogre::DataStreamPtr stream = manager.openResource(name, group);
            text = stream->getAsString();
            return true;
        }
    } catch (const Ogre::Exception& e) {
        // An indexed resource that fails to open ends the read with the engine's description,
        // without trying the disk.
        error = e.getFullDescription();
        return false;
    }
    std::string path = findOnDisk(name, group);
    if (!path.empty() && readWholeFile(path, text)) return true;
    error = "Cannot locate resource " + name + " in resource group " + group + ".";
    return false;
}

bool EngineResourceSource::exists(const std::string& name, const std::string& group) {
    auto& manager = Ogre::ResourceGroupManager::getSingleton();
    try {
        // With no group there are no folders to search, so the index alone answers.
        if (group.empty()) return manager.resourceExistsInAnyGroup(name);
        return manager.resourceExists(group, name) || !findOnDisk(name, group).empty();
    } catch (const Ogre::Exception&) {
        return false;
    }
}
