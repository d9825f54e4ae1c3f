#pragma once
// The vehicles a component design goes into, for the refit of a modified component.
#include <vector>

class GameData;

// least form: the design catalogue's query of the vehicles using a component, with the
// refit's filters only (ids, vehicles in production whose design is complete, no
// contract builds). kind: 1 chassis, 2 engine, 3 gearbox; ordered by trim, name and year.
std::vector<int> carsUsingComponent(GameData& gd, int componentId, int kind);
