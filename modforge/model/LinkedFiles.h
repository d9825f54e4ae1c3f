#pragma once
// City ids are positions in a city list: inserting a city at an id moves every later city
// up one, removing one moves them down. Other files of a map name cities by these ids
// (turn events' city changes, rivals' head offices, the city scripts of other years);
// these keep such copies in step with one renumbering.
#include "model/AIScript.h"
#include "model/CityScript.h"
#include "model/TurnEvents.h"

// A new city went in at `id`: names of `id` and above move up one.
void shiftTurnCitiesForInsert(TurnMap& turns, int id);
void shiftHeadOfficesForInsert(AICompanyList& companies, int id);
CityList cityListWithInsert(const CityList& cities, int id, const CityEntry& city);

// City `id` left: its city changes go, names above it move down one. Head offices of
// the removed city are left as they are, so they name the city that takes its id.
void shiftTurnCitiesForRemove(TurnMap& turns, int id);
void shiftHeadOfficesForRemove(AICompanyList& companies, int id);
CityList cityListWithRemove(const CityList& cities, int id);

