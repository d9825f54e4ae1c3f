#pragma once
// The lender of a credit line or loan offer: the country of one city drawn by the database,
// whose draw is seeded and saved with the game, so a game replays the same from its seed.
#include <string>

#include "db/SQLiteStatement.h"

// The country of a city drawn at random; fallback when there are no cities.
inline std::string pickLenderCountry(db::SQLiteStatement& st, const std::string& fallback) {
    std::string country = fallback;
    st.Prepare("SELECT City_COUNTRY FROM CitiesInfo ORDER BY RANDOM() LIMIT 1");
    if (st.FetchRow()) country = st.GetColumnString(0);
    st.FreeQuery();
    return country;
}
