#pragma once
// The quarterly reputation pass over companies, marques and their vehicles.
class GameData;

namespace reputation {

// Moves images, company skills, design skills and vehicle images one quarter on, ages the
// components' skill requirements and uses up the research effects. A database error is
// logged ("imageMaker") and leaves the database as it was.
void imageMaker(GameData& gd);

}  // namespace reputation
