#pragma once
// The year awards, given once a year in the month end that leads into December.
class GameData;

namespace reputation {

// Gives the regional and global category awards and vehicles of the year of the current
// year, raises the winners' images, and tells the player of its wins. A year that already
// has awards gets none again. A database error is logged and leaves nothing half given.
void awardYearAwards(GameData& gd);

}  // namespace reputation
