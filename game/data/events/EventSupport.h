#pragma once
// Helpers the random events and the war events share.
#include <cstdint>
#include <string>
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace events {

// The integers of a one-column query, in the query's order.
std::vector<std::int64_t> ids(GameData& gd, const std::string& sql, db::Values values = {});

// A due result's data text read as a whole number: an optional sign, then its leading digits
// (a fraction ignored); 0 for a text without them.
std::int64_t leadingInteger(const std::string& text);

// One of the twelve court pictures of the news, "Lawsuit1.jpg" to "Lawsuit12.jpg": one draw.
std::string lawsuitPicture(GameData& gd);

// "City, Country" of a city.
std::string location(GameData& gd, std::int64_t city);

// A whole amount as the player reads it, with thousands separators.
inline std::string money(std::int64_t amount) { return addThousandsSeparators(std::to_string(amount)); }

// The month after the cached one: memos to the player are dated then.
void nextMonth(GameData& gd, int& month, int& year);

// Removes a factory's lines and row with its owner's reserves and pending resizes and
// upgrades in its city.
void removeFactory(GameData& gd, std::int64_t factory, int company, std::int64_t city);
// Removes every company's production in a city.
void removeCityProduction(GameData& gd, std::int64_t city);

}  // namespace events
