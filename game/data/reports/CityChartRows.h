#pragma once
// The month end finds the rows of each month in the city charts from where it wrote them.

namespace reports {

// Forgets where the city charts' months lie, for a change of the table that its update hook
// does not see (a VACUUM may renumber its rows); the next month end scans the table again.
void forgetCityChartRows();

}  // namespace reports
