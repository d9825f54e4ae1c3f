/*
 * Opens branches for one rival company, one city per turn of the loop in enter(). Each turn asks
 * GameData for a site, reads that city's row, lets size() work out levels, price and upkeep, then
 * books the price and inserts the branch within a single monthStep. size() changes no member and
 * no table, so it can be called by itself for the figures. spent_ restarts at zero with each
 * enter() and grows only once a branch has been built.
 */
#include "turn/rivals/AIGoalBuildBranch.h"

#include <algorithm>

#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

namespace {

// Without services or a selected map the factor is 1.0, which leaves costs, dealers and staff
// unscaled.
float dealerAdjustOf(GameData& gd) {
    const MapInfo* map = gd.services() ? gd.services()->selectedMap() : nullptr;
    return map ? map->BranchDealerAdjust : 1.0f;
}

}  // namespace

AIGoalBuildBranch::Sizing AIGoalBuildBranch::size(float populationRatio, float capitaRatio, std::int64_t population,
                                                  std::int64_t capita, double infrastructure, double skill,
                                                  std::int64_t profit, std::int64_t cash, float o) const {
    Sizing s;
    const int year = gd_.getCurrentYear(true);
    const int y = year - 1899;
    const bool establishing = gd_.establishingRivals;
    float* l = s.levels;
    if (establishing) {
        l[0] = l[3] = 0.15f;
    } else if (year < 1951) {
        // Both ratios count up to 10 here but only up to 5 from 1951 on, so m tops out at 0.7
        // before and 1.0 after. From 1951, ratios of 2 and 1 give 0.09 + 0.1 + 0.18 = 0.37.
        const float a = std::min(populationRatio, 10.0f), b = std::min(capitaRatio, 10.0f);
        const float m = (b / 5) * 0.15f + 0.1f + (a / 5) * 0.15f;
        l[0] = std::min(m, 0.75f);
        l[3] = m;
    } else {
        const float a = std::min(populationRatio, 5.0f), b = std::min(capitaRatio, 5.0f);
        const float m = (b / 5) * 0.45f + 0.1f + (a / 5) * 0.45f;
        l[0] = std::min(m, 1.0f);
        l[3] = m;
    }
    l[1] = l[2] = l[0];
    // The cost formula divides by this value, so zero or less is taken as 1.
    const double inf = infrastructure <= 0 ? 1.0 : infrastructure;
    const double f1 = gd_.yearFactor(1.05f), f2 = gd_.yearFactor(1.03f), f3 = gd_.yearFactor(1.04f),
                 f4 = gd_.yearFactor(1.035f), f5 = gd_.yearFactor(1.025f), f6 = gd_.yearFactor(1.012f),
                 f7 = gd_.yearFactor(1.01f);
    // A refused pass cuts the levels by a tenth and tries again. Only monthly follows the levels;
    // cost depends on the year, the city and o and comes out the same on each pass.
    for (int pass = 1; pass <= 10; ++pass) {
        os::pumpWindowMessage();
        s.passes = pass;
        s.dealerAssociation = static_cast<float>((l[1] * 30000.0 + skill * inf) / 40000.0);
        s.salesEfficiency = static_cast<float>((l[3] * 100.0 + l[2] * 200.0 + skill) / 400.0);
        std::int64_t cost = static_cast<std::int64_t>((f1 * 1000 * (50 / inf) + static_cast<double>(y) * 50 * capita) / 12);
        std::int64_t monthly = static_cast<std::int64_t>(f2 * 2500 * s.salesEfficiency + f3 * 3000 * s.dealerAssociation +
                                                         f4 * 10000 * l[3] + f5 * 5000 * ((100 - inf) / 100));
        // With the year factors at 1, a city of 100,000 leaves cost unchanged and one of 500,000
        // leaves monthly unchanged; a million people raise cost 1.9 times.
        if (gd_.dynamicBranchCosts) {
            cost = static_cast<std::int64_t>((population / (f6 * 1000000) + 0.9) * cost);
            monthly = static_cast<std::int64_t>((population / (f7 * 5000000) + 0.9) * monthly);
        }
        s.cost = static_cast<std::int64_t>(cost * static_cast<double>(o));
        s.monthly = static_cast<std::int64_t>(monthly * static_cast<double>(o));
        // One test is enough to accept: upkeep within half the profit, or, further down, a price
        // within half the cash. While rivals are being established the first pass is final and
        // affordable stays true.
        if (s.monthly <= profit * 0.5) return s;
        for (int i = 0; i < 4; ++i) l[i] *= 0.9f;
        if (establishing) return s;
        if (pass == 10) break;
        if (s.cost <= cash * 0.5) return s;
    }
    // Reached after the tenth pass, with monthly still over half the profit and the unchanged cost
    // over half the cash, so the result is false.
    s.affordable = !(s.monthly > profit * 0.5 && s.cost > cash * 0.5);
    return s;
}

void AIGoalBuildBranch::enter() {
    spent_ = 0;
    const float o = dealerAdjustOf(gd_);
    const int difficulty = gd_.getDifficulty();
    const int owner = gd_.getOwnerID(companyId);
    // Ends by the coin, the dealer rule, a failed opening or when no city is left: each branch
    // takes its city off the list.
    for (;;) {
        os::pumpWindowMessage();
        const std::int64_t cash = gd_.getCompanyCash(companyId);
        float populationRatio = 0, capitaRatio = 0;
        std::int64_t profit = 0;
        const int city = gd_.aiWhereToBuildAt(companyId, true, populationRatio, capitaRatio, profit);
        if (city == -1) return;
        // These defaults stand if the query yields no row.
        std::int64_t population = 0, capita = 0, wage = 0;
        double infrastructure = 1, skill = 0;
        gd_.guarded("AIGoalBuildBranch", [&] {
            for (db::Query q = gd_.query("SELECT City_POPULATION, City_CAP, City_INF, City_SKILL, City_WAGE FROM CitiesInfo "
                                         "WHERE City_ID = ?", {city});
                 q.next();) {
                population = q.int64(0);
                capita = q.int64(1);
                infrastructure = q.real(2);
                skill = q.real(3);
                wage = q.int64(4);
            }
        });
        const Sizing s = size(populationRatio, capitaRatio, population, capita, infrastructure, skill, profit, cash, o);
        if (!s.affordable && !gd_.establishingRivals) return;
        const int y = gd_.getCurrentYear(true) - 1899;
        const double inf = infrastructure <= 0 ? 1.0 : infrastructure;
        const float g = fasterPow(1.004f, static_cast<float>(y));
        // With g and o at 1, two million people and infrastructure 35 give 2 * (10 + 22) + 10 = 74
        // dealers.
        int dealers = static_cast<int>(population / (g * 1000000.0 * o) * (inf / 3.5 + 22) + 10);
        // o multiplies the dealers up to a factor of 3 and is held there beyond it.
        dealers = o <= 3 ? static_cast<int>(dealers * o) : dealers * 3;
        // In y = 50 with both levels 0.5 and o = 1 the inner sum is 171.67, cut to 171; a monthly
        // cost of 20,000 adds 4, so 175. The same number fills three arguments of the insert.
        const int employees =
            static_cast<int>(static_cast<int>(3 * y * s.levels[1] + y / 1.2 + 5 + 2 * y * s.levels[2]) * o) +
            static_cast<int>(s.monthly / 5000);
        // Owner 0 pays in full. For other owners a price of 100,000 is booked as 95,000 at
        // difficulty 1 and 85,000 from 2 up, and as nothing while rivals are being established.
        std::int64_t booked = s.cost;
        if (owner != 0) {
            if (gd_.establishingRivals)
                booked = 0;
            else if (difficulty == 1)
                booked = static_cast<std::int64_t>(s.cost * 0.95);
            else if (difficulty >= 2)
                booked = static_cast<std::int64_t>(s.cost * 0.85);
        }
        // The branch and its booked cost are one unit.
        bool built = false;
        gd_.monthStep("AIGoalBuildBranch", [&] {
            if (booked != 0)
                gd_.run("UPDATE CompanyList SET COST_CONSTRUCTION = COST_CONSTRUCTION + ? WHERE ID = ?",
                        {static_cast<long long>(booked), companyId});
            if (!gd_.aiInsertNewBranch(companyId, intToString(city), s.levels[0], s.levels[1], s.levels[2], s.levels[3],
                                       s.dealerAssociation, s.salesEfficiency, s.cost, s.monthly, dealers, employees,
                                       employees, employees, static_cast<std::int64_t>(wage * 1.25 + 1)))
                VT_DB_THROW("the branch was not opened");
            // Set last, so it is true only when both the booking and the insert went through.
            built = true;
        });
        if (!built) return;
        // Counts the full price, not the reduced amount booked above.
        spent_ += s.cost;
        // The draw comes first, so it uses up a random number even when o of 2 or more ends the
        // run after one branch.
        if (gd_.random().nextIntUpTo(1) == 0 || o >= 2) return;
    }
}
