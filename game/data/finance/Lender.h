#pragma once
// The lender of a credit line or loan offer: the country of one city, picked with the
// game's seeded generator so that a game replays the same from the same seed.
#include <string>
#include <vector>

#include "core/RandomGenerator.h"
#include "db/SQLiteStatement.h"

// The country of a city picked at random; fallback when there are no cities.
inline std::string pickLenderCountry(db::SQLiteStatement& st, RandomGenerator& random, const std::string& fallback) {
    std::vector<std::string> countries;
    st.Prepare("SELECT City_COUNTRY FROM CitiesInfo ORDER BY City_ID");
    while (st.FetchRow()) countries.push_back(st.GetColumnString(0));
    st.FreeQuery();
    if (countries.empty()) return fallback;
    return countries[random.nextIntUpTo(static_cast<std::uint32_t>(countries.size() - 1))];
}
