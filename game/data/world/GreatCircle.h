#pragma once
// Distance over the globe between two cities, in km (callers truncate to whole km).
double greatCircleDistance(double lat1, double lon1, double lat2, double lon2);
