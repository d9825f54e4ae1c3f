#pragma once
// The figures of the world map's facility windows that need no widgets: a factory's
// build or resize estimate, a branch's build estimate and dealer ceiling, a production
// line's monthly capacity and staff, and the star images of the ratings. Single
// precision unless a figure says otherwise, truncated toward zero.
#include <cstdint>
#include <string>

namespace worldmap {

// Inputs of one factory estimate for one city.
struct FactoryInputs {
    float p = 0, t = 0;            // line share and technology share, 0..1
    float sizeAdjust = 1;          // the map's FactorySizeAdjust
    float skill = 0;               // manufacturing skill / 100
    float resources = 0, manufacturing = 0, infrastructure = 0;
    std::int64_t capita = 0;
    float maxResources = 1;        // largest City_RESOURCES of the world
    int year = 1900, month = 1;
    bool frozen = false;           // the year factors are fixed at 2020
    float outsourcing = 1;         // 1 + 0.1 per bought-in component of the chosen vehicle
    float timeFactor = 1, costFactor = 1;  // build 1 / 1; resize 1.25 / 0.85
    int difficulty = 1;
    double lobbyFunds = 0, lobbyCost = 0;
    bool district = false;         // the district form: A = 50 at infrastructure 0
};

struct FactoryEstimate {
    float quality = 0, rating = 0;
    int lines = 0;
    float fullLines = 0;
    int months = 0, finishYear = 0, finishMonth = 0;
    std::int64_t units = 0;
    std::uint64_t cost = 0;        // C, before the subsidy
    std::int64_t subsidy = 0;      // G
    std::int64_t net = 0;          // N = C - G
    std::int64_t monthly = 0;      // M
    std::int64_t shown = 0;        // V = N x cost factor
};

// The estimates of several cities summed, as a district shows them: amounts and lines
// added, the latest finish date kept (0/0 while no city is added).
struct FactoryEstimateTotals {
    std::int64_t shown = 0, monthly = 0, subsidy = 0, units = 0;
    int lines = 0, finishYear = 0, finishMonth = 0;
    void add(const FactoryEstimate& e);
};
// What n factories with L lines in all and monthly cost M cost a month while idle. A new
// factory's idle cost keeps a tenth of M and leaves out the 18 % of running costs; a
// resized one's has no floor and includes them.
std::int64_t factoryBuildIdleCost(std::int64_t M, int L, int n);
std::int64_t factoryResizeIdleCost(std::int64_t M, int L, int n);

// The year factor of a base: base to the power of the years since 1899 (121 when frozen).
float factoryYearFactor(float base, int year, bool frozen);
FactoryEstimate estimateFactory(const FactoryInputs& in);
// The star image of a factory rating (0..101).
std::string factoryRatingImage(float rating);
// The star image of a branch rating (0..1).
std::string branchRatingImage(float rating);
// The line step of the lines scroll bar from the extreme passes' line counts.
float linesScrollStep(int minLines, int maxLines);

struct BranchInputs {
    float pD = 0, pS = 0;          // dealer and sales resources, 0..1
    double population = 0;
    std::int64_t capita = 0;
    float infrastructure = 0, skill = 0;
    int year = 1900;
    bool frozen = false;
    float adjust = 1;              // the map's BranchDealerAdjust, positive
    bool dynamicCosts = false;
};

struct BranchEstimate {
    float focus = 0, personnel = 0, dealerRating = 0, salesRating = 0;
    std::int64_t constructionCost = 0, monthlyCost = 0;
    int employees = 0;             // the estimate shown, and stored by a resize
    int buildEmployees = 0;        // the ceiling a new branch is stored with
    int dealers = 0;
};
BranchEstimate estimateBranch(const BranchInputs& in);
// A map's dealer adjustment as the branch figures use it: 0 or below (which would divide
// by zero) is taken as the default 1.
float usableDealerAdjust(float adjust);

// One production line set-up at a factory.
struct ProductionInputs {
    int toolingYear = 1900, speedValue = 0, efficiencyValue = 0, qualityValue = 0;
    float requirement = 0;         // the vehicle's manufacturing requirement
    float outsourcing = 1;
    bool frozen = false;
    int difficultyDivisor = 20;
};
// Monthly output of n lines at speed fraction p before it is truncated, and the capacity (its
// whole part).
float productionOutput(const ProductionInputs& in, float p, int n);
int productionCapacity(const ProductionInputs& in, float p, int n);
// The same set-up where a vehicle without a requirement is made at the factory's own quality
// (a quality ratio of 1) rather than at the ratio's ceiling, as the amount search and the
// district window take it.
ProductionInputs atOwnQualityWithoutRequirement(const ProductionInputs& in);
// Staff for n lines at speed p and a monthly amount.
int productionStaff(const ProductionInputs& in, float p, int n, int amount);

// The bar positions that make a typed monthly amount on a factory's t usable lines, found
// from the bars' present share and speed: the speed on the present lines first, then line
// by line from one. `moved` is false when the bars stay as they are.
struct ProductionFit {
    bool moved = false;
    float share = 0, speed = 0;
    bool capped = false;   // the amount was beyond every line at full speed
    int most = 0;          // what every line at full speed makes
};
ProductionFit fitProductionAmount(const ProductionInputs& in, int t, float share, float speed, std::int64_t wanted);

// A typed amount: digits with at most one decimal point, at least one digit and no more
// than a whole number of 15 digits; the part after the point is dropped. Anything else is
// refused rather than read as 0.
bool parseAmount(const std::string& text, std::int64_t& out);
// The largest monthly production amount, stored as a 32-bit number.
constexpr std::int64_t kMostMonthlyAmount = 999999999;

}  // namespace worldmap
