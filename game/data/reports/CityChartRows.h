#pragma once
// The month end finds the rows of each month in the city charts from where it wrote them.

class GameData;

namespace reports {

// Forgets where the city charts' months lie, for a change of the table that its update hook
// does not see (a VACUUM may renumber its rows); the next month end scans the table again.
void forgetCityChartRows();

// Finds where the city charts' months lie when that is not known (after a load), by the scan
// the month's chart copy would otherwise make itself, so that it can run in a frame of its
// own. Only reads; false, leaving the scan to the copy, where the table holds a month key
// stored as a real of a whole value or the scan failed.
bool findCityChartRows(GameData& gd);

}  // namespace reports
