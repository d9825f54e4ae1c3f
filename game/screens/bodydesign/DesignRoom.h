#pragma once
// The design room both body designers show: its generated meshes (made once per program
// run, before the scene file that names them is loaded) and "DesignRoom.scene" with the
// floor "DesignRoomBase" and the light on "LightPivot".
namespace Ogre {
class SceneManager;
}

namespace body {

// Makes the room's meshes in the "General" group unless they exist.
void ensureDesignRoomMeshes();
// Loads the room into the scene manager's root; a scene that cannot be loaded leaves the
// room empty (logged) and gives false.
bool loadDesignRoom(Ogre::SceneManager* scene);

}  // namespace body
