#pragma once
// The nine marketing media in the order every marketing operation numbers them (0
// newspapers .. 8 miscellaneous), their columns of a Marketing row and their full budget
// in a city.
#include <cstdint>

namespace marketing {

constexpr int kMedia = 9;

inline const char* const kBudgetColumns[kMedia] = {"NewspaperBudget", "BillboardsBudget", "MagsBudget",
                                                   "SportsBudget",    "EventsBudget",     "RadioBudget",
                                                   "TVBudget",        "InternetBudget",   "MiscBudget"};
inline const char* const kShareColumns[kMedia] = {"NewspapersPercentage", "BillboardsPercentage", "MagsPercentage",
                                                  "SportsPercentage",     "EventsPercentage",     "RadioPercentage",
                                                  "TVPercentage",         "InternetPercentage",   "MiscPercentage"};
inline const char* const kEfficiencyColumns[kMedia] = {"NewspaperEfficency", "BillboardsEfficency", "MagsEfficency",
                                                       "SportsEfficency",    "EventsEfficency",     "RadioEfficency",
                                                       "TVEfficency",        "InternetEfficency",   "MiscEfficency"};

// The medium's full monthly budget in a city of this population and capita: the
// population is divided as an integer, the product taken in double precision.
double fullBudget(int medium, std::int64_t population, std::int32_t capita);

}  // namespace marketing

// The most a city can take of a medium, in whole money: the full budget, the fraction
// dropped; 10 at least, and 10 for an unknown medium.
std::uint64_t marketingKindMaximum(int medium, std::int64_t capita, std::int64_t population);
