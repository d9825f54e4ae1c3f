/*
 * Loads the room, asks roomDressing for the year's look and applies it by entity and node name;
 * when loading fails, nothing is dressed.
 */
#include "screens/studio/DesignRoomScene.h"

#include <string>

#include <OgreEntity.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include "screens/bodydesign/DesignRoom.h"
#include "screens/studio/DesignRoomDressing.h"

void buildDesignRoom(Ogre::SceneManager* scene, int year, bool rich) {
    if (!body::loadDesignRoom(scene)) return;
    const RoomDressing dressing = roomDressing(year);
    // Ogre's getEntity throws on an unknown name, so the name is checked first and null stands for
    // a missing entity.
    auto entity = [&](const char* name) { return scene->hasEntity(name) ? scene->getEntity(name) : nullptr; };
    // Ignores a null entity or an index past its last sub-entity, so the loops below can use fixed
    // counts.
    auto setMaterial = [](Ogre::Entity* e, unsigned sub, const std::string& material) {
        if (e && sub < e->getNumSubEntities())
            e->getSubEntity(sub)->setMaterialName(material, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    };
    if (rich)
        for (unsigned i = 0; i < 6; ++i) setMaterial(entity("Hangar"), i, "Hangar_WallsClean");
    // The second argument of setVisible cascades the hiding to child nodes.
    for (const std::string& node : dressing.hiddenNodes)
        if (scene->hasSceneNode(node)) scene->getSceneNode(node)->setVisible(false, true);
    setMaterial(entity("Poster"), 1, dressing.posterMaterial);
    for (int i = 0; i < dressing.metalDeskParts; ++i)
        setMaterial(entity("Office_Desk"), static_cast<unsigned>(i), "Office_DeskMetal");
}
