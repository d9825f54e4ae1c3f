#pragma once
// The two meshes of the built-in world map scene ("dotCityBase.scene"), made by the
// program rather than shipped: the map plane "dotCityBaseMap.mesh", 1000 units from
// west to east and 500 from north to south, facing up with the map's picture spread
// over it (north at -z), and the city marker "dotCityBaseCity.mesh", a small disc
// facing up. A map pack that ships a mesh of either name keeps its own.
namespace Ogre {
class ManualObject;
}  // namespace Ogre

extern const char* const kWorldMapMesh;
extern const char* const kCityMarkerMesh;

// Makes whichever of the two meshes no resource provides yet, in the map's group
// "MapFiles" (in "General" before a map is chosen).
void ensureWorldMapMeshes();
