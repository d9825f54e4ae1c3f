#pragma once
// The year awards, given once a year in the month end that leads into December.
class GameData;

namespace reputation {

// Gives the regional and global category awards and vehicles of the year of the current
// year, raises the winners' images, and tells the player of its wins. Each run gives the
// year's awards; a database error is logged and ends the run, keeping what it gave.
void awardYearAwards(GameData& gd);

}  // namespace reputation
