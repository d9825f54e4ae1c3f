#pragma once
// How the design room looks in a given year: the poster of the decade, which of the
// tool boxes, lifts and computer are not invented yet, and how much of the desk is
// metal. No engine: the scene applies it.
#include <cstdint>
#include <string>
#include <vector>

struct RoomDressing {
    std::vector<std::string> hiddenNodes;  // in hiding order
    std::string posterMaterial;
    int metalDeskParts = 0;  // desk sub-entities 0 .. n-1 get the metal material
};

RoomDressing roomDressing(int year);

// Names for meshes made while the studio runs (decals, accessories): a running counter,
// so two names never collide the way drawn random numbers can.
class GeneratedMeshNames {
public:
    std::string next(const std::string& prefix) { return prefix + std::to_string(++counter_); }

private:
    std::uint64_t counter_ = 0;
};
