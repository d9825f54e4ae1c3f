#pragma once
// The nine marketing media as the marketing windows and clones measure them.
#include <cstdint>

// The most a city can take of a medium (0 newspapers .. 8 miscellaneous): City_CAP x factor x
// (City_POPULATION div divisor) + 10, in double precision, the fraction dropped; 10 at least.
// An unknown medium gives 10.
std::uint64_t marketingKindMaximum(int medium, std::int64_t capita, std::int64_t population);
