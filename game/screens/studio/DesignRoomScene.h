#pragma once
// The design room: its generated meshes (made once per program run, before the scene
// file that names them is loaded), "DesignRoom.scene" loaded into the studio's scene
// manager, and the dressing of the room for the decade and the player's wealth.
namespace Ogre {
class SceneManager;
}

// Makes the room's meshes in the "General" group unless they exist.
void ensureDesignRoomMeshes();
// Loads the room into the scene manager and dresses it. rich: the player's cash is
// above the clean-hangar threshold. A scene that cannot be loaded leaves the room
// empty (logged); dressing skips any entity or node the scene lacks.
void buildDesignRoom(Ogre::SceneManager* scene, int year, bool rich);
