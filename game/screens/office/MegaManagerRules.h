#pragma once
// The Mega Manager's figures that need no widgets: the monthly build and staff need of a
// production line set-up, the city information ratings, the list pages and typed amounts.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/market/SellPriceRules.h"
#include "data/production/SelectedVehicle.h"

namespace office {

// One vehicle's production set-up in one factory.
struct LineSetUp {
    int ownLines = 0, freeLines = 0;  // the vehicle's lines there and the factory's free lines
    float linesPosition = 0;          // lines slider, 0..1 of own + free
    float speed = 0;                  // speed slider, the line speed itself
    int quality = 0, speedValue = 0, efficiency = 0, toolYear = 1900;
    float manureq = 0;                // the design's manufacturing requirement (0 counts as 0.1)
    bool chassisBoughtIn = false, engineBoughtIn = false, gearboxBoughtIn = false;
    bool frozen = false;              // the year factors are frozen
    int staffingDivisor = 20;
};

// Where a monthly build is computed: each place has its own terms.
enum class BuildPlace { LinesSlider, SpeedSlider, Apply };

// Lines given to the vehicle: the slider's share of own + free, truncated.
int assignedLines(const LineSetUp& s);
// The vehicles a month the set-up builds, as the given place computes it.
std::int64_t monthlyBuild(const LineSetUp& s, BuildPlace place);
// The staff the set-up needs for a monthly build; 0 below 1. A district's factories take the
// tooling age's square and cube whole; one factory's panel takes them from the fast power.
int staffNeed(const LineSetUp& s, std::int64_t build, bool wholePowers = false);

// The warning while the bars move over one factory: what the bars' lines at the bar's speed
// would make with the factory's condition and government weighed in, and the word that
// says why. Word 0 when nothing is to be said (no lines, nothing made, nothing amiss).
struct WearEstimate {
    int word = 0;
    std::int64_t amount = 0;
};
WearEstimate wearEstimate(const LineSetUp& s, int lines, int overall, int maxOverall, int government, bool warContract,
                          int morale);

// City information ratings as star pictures; empty when the value is not a number.
std::string growthStars(double popGrowth, double ecoGrowth);
std::string levelStars(float value);       // infrastructure, manufacturing, labour skill
std::string manuGrowthStars(float value);
std::string resourceStars(float value, bool fuel);
// The tax as shown: (tax x 100 - 100) with one decimal, then "%".
std::string taxText(float tax);

// Pages of a 40-row list: entries div 40 + 1.
int pageCount(std::size_t entries);
constexpr int kRowsPerPage = 40;

// A typed whole amount: digits only (no sign, separators or blanks), at most max. False
// for anything else, so "1,500" or "12abc" is refused rather than read as 1 or 12.
bool parseTypedAmount(const std::string& text, std::int64_t max, std::int64_t& out);
// The whole number a text starts with, after blanks and one sign ("12abc" is 12, "-5" is -5,
// none is 0), its size held to cap so that a long row of digits cannot overflow.
std::int64_t leadingSignedWhole(const std::string& text, std::int64_t cap);
// A typed number: its leading digits, 0 when it starts with none, a longer run stopping at cap.
std::int64_t leadingWhole(const std::string& text, std::int64_t cap);
// A typed monthly build: a run of digits longer than any factory builds stops at 999,999,999,
// which the fitting then brings down to the most.
inline std::int64_t typedBuild(const std::string& text) { return leadingWhole(text, 999999999); }
// A typed marketing budget, also above the medium's maximum; stops short of the 64-bit limit.
inline std::int64_t typedBudget(const std::string& text) { return leadingWhole(text, 999999999999999999); }

// The factory's own warning is the production area's, shared with the world map.
using production::FactoryWarning;
using production::factoryWarning;

// The sell price rules are the market's, shared with the world map's vehicle selectors.
using market::PriceSuggestion;
using market::meanTransport;
using market::steppedPrice;
using market::suggestedPrice;

// Shipping distance in km for a slider position: position x 20004 + 1, truncated.
int shippingDistance(float position);

// One vehicle over a district's factories. Each set-up carries its factory's lines open to
// the vehicle as ownLines (freeLines 0). The lines bar's share of their sum, truncated, is
// handed out one line a factory a pass; each factory builds its share at the speed bar's pace.
struct DistrictProduction {
    int capacity = 0;                 // lines open to the vehicle over the district
    int lines = 0;                    // lines handed out
    std::vector<int> given;           // each factory's lines
    std::vector<std::int64_t> build;  // each factory's monthly build
    std::vector<int> staff;           // each factory's staff need
    std::int64_t total = 0;
};
DistrictProduction districtProduction(const std::vector<LineSetUp>& factories, float linesPosition, float speed);

// The bars for a typed amount in one factory, the set-up holding the bars as they stand.
// First the speed alone moves from where it is, in steps that grow with the distance to the
// amount, until the amount is met or the speed leaves 0.3..0.75; then, from one line at
// speed 0, the speed climbs and past 0.75 each step takes another line, until the amount is
// met. Each stage tries at most 20000 steps and keeps the last position tried.
struct FactoryBars {
    float linesPosition = 0, speed = 0;
    bool linesMoved = false;  // the line stage ran: both bars take the positions
};
FactoryBars factoryAmountSearch(const LineSetUp& setUp, std::int64_t wanted);

// The bars for a typed district amount: from one line at speed 0, the speed climbs in steps
// that shrink after each overshoot; past 0.75 another line is taken and the speed starts
// again. amountAt gives the district's amount for k of the capacity's lines at a speed. At
// most 350 steps; the last position tried is kept when no step lands on the amount.
struct DistrictBars {
    int lines = 1;
    float speed = 0;
};
DistrictBars districtAmountSearch(std::int64_t wanted, int capacity,
                                  const std::function<std::int64_t(int lines, float speed)>& amountAt);

}  // namespace office
