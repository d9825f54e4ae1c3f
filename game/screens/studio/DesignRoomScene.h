#pragma once
// The studio's design room: the body designers' room, dressed for the decade and the
// player's wealth.
namespace Ogre {
class SceneManager;
}

// Loads the room into the scene manager and dresses it. rich: the player's cash is
// above the clean-hangar threshold. Dressing skips any entity or node the scene lacks.
void buildDesignRoom(Ogre::SceneManager* scene, int year, bool rich);
