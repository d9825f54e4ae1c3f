/*
 * Builds at most one factory per run for a rival company. enter() picks a city, derives a monthly
 * budget from the company's books, then searches up to ten tries for a factory whose price and
 * upkeep fit, shrinking the target size as it goes and possibly issuing a bond on the third try.
 * The figures of the accepted try are booked and inserted together, and the news item follows.
 * Each early return leaves spent_ at zero.
 */
#include "turn/rivals/AIGoalBuildFactories.h"

#include <algorithm>

#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "os/Portability.h"

namespace {

// A missing map gives 1.0, the neutral size factor.
float factorySizeAdjustOf(GameData& gd) {
    const MapInfo* map = gd.services() ? gd.services()->selectedMap() : nullptr;
    return map ? map->FactorySizeAdjust : 1.0f;
}

}  // namespace

void AIGoalBuildFactories::enter() {
    spent_ = 0;
    const int y = gd_.getCurrentYear(true);
    // Turn 0 counts as month 1, so the build month worked out further down is at least 2 before it
    // wraps.
    const int mo = std::max(1, gd_.getCurrentTurn(true));
    const float fsa = factorySizeAdjustOf(gd_);
    const int difficulty = gd_.getDifficulty();
    const int owner = gd_.getOwnerID(companyId);
    const bool frozen = gd_.fewMoreTurns;

    float populationRatio = 0, capitaRatio = 0;
    std::int64_t turnProfit = 0;
    const int city = gd_.aiWhereToBuildAt(companyId, false, populationRatio, capitaRatio, turnProfit);
    if (city == -1) return;
    os::pumpWindowMessage();

    std::int64_t incomeYtd = 0, incomeLastYear = 0, costsYtd = 0, costsLastYear = 0, funds = 0, effective = 0;
    std::int64_t capita = 0;
    double infrastructure = 1, manufacturing = 0, resources = 1;
    std::string cityName;
    gd_.guarded("AIGoalBuildFactories", [&] {
        for (db::Query q = gd_.query("SELECT INCOME_YTD, INCOME_LASTYEAR, COST_TOTAL_YTD, COST_TOTAL_LASTYEAR, FUNDS_ONHAND, "
                                     "EFFECT_COST_LOBBYING FROM CompanyList WHERE ID = ?", {companyId});
             q.next();) {
            incomeYtd = q.int64(0);
            incomeLastYear = q.int64(1);
            costsYtd = q.int64(2);
            costsLastYear = q.int64(3);
            funds = q.int64(4);
            effective = q.int64(5);
        }
        for (db::Query q = gd_.query("SELECT City_NAME, City_CAP, City_INF, City_MNF, City_RESOURCES FROM CitiesInfo WHERE "
                                     "City_ID = ?", {city});
             q.next();) {
            cityName = q.text(0);
            capita = q.int64(1);
            infrastructure = q.real(2);
            manufacturing = q.real(3);
            resources = q.real(4);
        }
    });
    // Both values are used as divisors below: infrastructure in the price, resources when no city
    // maximum is known.
    if (infrastructure <= 0) infrastructure = 1;
    if (resources <= 0) resources = 1;
    int factories = gd_.getNumberofFactories(companyId);
    // The average monthly result since the start of last year plus a 25th of the funds. In month
    // 12, a surplus of 300,000 last year and 180,000 this year gives 480,000 / 24 = 20,000; funds
    // of 500,000 add another 20,000.
    std::int64_t budget =
        static_cast<std::int64_t>(static_cast<double>(incomeLastYear - costsLastYear - costsYtd + incomeYtd) / (mo + 12) +
                                  funds / 25);
    // A company that already has factories and no budget goes on only if its funds exceed 1.5
    // times last year's costs. The + 1 keeps the division valid when those costs are zero. A
    // company without a factory passes whatever its budget.
    if (budget < 1 && factories > 0) {
        if (static_cast<double>(funds) / static_cast<double>(std::max<std::int64_t>(costsLastYear, 0) + 1) > 1.5)
            budget = funds / 50;
        else
            return;
    }
    os::pumpWindowMessage();
    const double lob = gd_.getLobbyingCost(companyId);
    // The wanted size grows with the calendar: 0.2265 in 1900 and 0.8765 in 2000.
    double h = frozen ? 1.0 : (y - 1899) * 0.0065 + 0.22;
    os::pumpWindowMessage();
    // Must come after the budget check, which needs the real factory count. Setting factories to 0
    // switches off the upkeep limit in the search and lets the tenth try build. funds is a local
    // copy, so the company's money is untouched, and a small h grows to less than double.
    if (gd_.establishingRivals) {
        factories = 0;
        funds *= 5;
        if (h < 0.5) h += gd_.random().nextRealExclusive(1.0) * h;
    }
    double target = fsa > 1.5 ? h / fsa : h;
    // With no known maximum the city is measured against itself, a ratio of 1.
    const double maxRes = gd_.maxCityResources > 0 ? gd_.maxCityResources : resources;
    const float skill = gd_.getManuSkill(companyId);
    const double g1 = gd_.yearFactor(1.015f), g2 = gd_.yearFactor(1.005f), g3 = gd_.yearFactor(1.04f),
                 g4 = gd_.yearFactor(1.03f), g5 = gd_.yearFactor(1.018f);

    double e = 0, d = 0, overall = 0;
    int capacity = 0;
    std::int64_t cost = 0, monthly = 0;
    bool build = false;
    for (int i = 1; i <= 10 && !build; ++i) {
        os::pumpWindowMessage();
        // A target of 0.5 gives e = 0.48. At full resources, manufacturing 100 and infrastructure
        // 50, d is then about 50.5 and overall about 50.5.
        e = target * 0.95 + 0.005;
        d = std::min(100.0, ((resources / maxRes) * manufacturing + infrastructure * 5 + e * 1900) / 2500 * 100);
        overall = (d * 3 + e * 200) / 5 + 1;
        // Each cast drops the fraction before the next factor applies. With e = 0.48, fsa, g1 and
        // g2 at 1 and skill 50, 12.66 becomes 12, and 12 * 0.48 + 1 = 6.76 becomes 6.
        capacity = static_cast<int>(static_cast<int>(static_cast<int>((17 * e + 3 * fsa) * g1 + 3 * g2 * skill / 100) * fsa) *
                                        e + 1);
        // w shrinks as capacity rises, so larger factories pay less of the 50,000 share per unit.
        const double w = fastPow(0.985f, static_cast<float>(capacity));
        // The year part of the exponent is a whole-number division, so it steps up once every 24
        // years. Infrastructure below 59 makes a grow with it, above 59 shrink.
        const double a = fastPow(static_cast<float>(60 / (infrastructure + 1)), static_cast<float>(frozen ? 5 : (y - 1899) / 24));
        const std::int64_t base = static_cast<std::int64_t>(
            (g3 * 175000 + g4 * 40000 + w * 50000 + g5 * 1000 * a +
             (static_cast<double>(capita) / (infrastructure / 30)) * resources * static_cast<double>(capita / 10)) *
            capacity * 1.25);
        cost = static_cast<std::int64_t>(base * 0.5 * e + base);
        // Lobbying takes up to a tenth off the price, in proportion to how much of lob is covered:
        // 50 of 100 gives 5 percent. Full cover gets the whole tenth.
        if (lob > effective)
            cost -= static_cast<std::int64_t>(effective / lob * 0.1 * cost);
        else
            cost -= static_cast<std::int64_t>(cost * 0.1);
        // The try number divides the price as well: 1,200,000 on the fourth try becomes 300,000,
        // and that is the cost booked if the try is accepted.
        cost /= i;
        monthly = static_cast<std::int64_t>(fastPow(static_cast<float>(e + 1), 1.01f) * cost * 0.01);
        if (monthly < 0) return;
        const bool tooDear = cost > funds / 4 || (budget < monthly && factories > 0);
        if (tooDear) {
            // On the third try a price over a quarter of the funds leads to a bond instead of a
            // smaller target. The issue takes effect at once, before a factory is certain, and
            // funds is not read again, so the next try gains only from its larger divisor.
            if (i == 3 && cost > funds / 4) {
                BondRecord offer;
                gd_.generateBond(companyId, offer);
                if (offer.amount > 0) {
                    const double ep = 0.25 + gd_.random().nextRealExclusive(0.75);
                    BondRecord issue;
                    // A little over half the offer is taken: 150,000 gives 75,000 + 10,000 =
                    // 85,000. A higher ep means both a longer maturity and a higher rate; ep = 0.5
                    // adds 0.0125 to the coupon.
                    issue.amount = (offer.amount / 10) * 5 + offer.amount / 15;
                    issue.maturity = static_cast<int>((offer.maturity - 1) * ep + 1);
                    issue.couponRate = static_cast<float>(offer.couponRate + (ep * ep + 0.25) / 40);
                    issue.couponPayout = static_cast<std::int64_t>(static_cast<double>(issue.amount) * issue.couponRate);
                    gd_.issueNewBonds(companyId, issue);
                }
            } else {
                // The limits give way from both sides. A target of 0.9 drops to 0.6 after the
                // first try and 0.2 after the second, while the budget rises 5 percent, then about
                // 10.
                budget = static_cast<std::int64_t>(budget * fastPow(1.05f, static_cast<float>(i)));
                target = target / (i * 1.5);
            }
        }
        if (i < 10) {
            // Sees the budget just raised, so a try refused on upkeep alone can still pass: 10,400
            // against 10,000 fits once the first try has lifted it to 10,500.
            build = cost <= funds / 4 && (monthly <= budget || factories < 1);
        } else {
            // The last try ignores the limits: a company with factories gives up, one without
            // builds at this price.
            if (factories != 0) return;
            build = true;
        }
    }
    if (!build) return;

    const std::string company = gd_.getCompanyNameByID(companyId);
    const std::string picture = "Factory" + intToString(static_cast<int>(gd_.random().nextIntUpTo(8)) + 1) + ".jpg";
    // The factory is dated to the following month, so December rolls over to January of the next
    // year.
    int buildMonth = mo + 1, buildYear = y;
    if (buildMonth == 13) {
        buildMonth = 1;
        buildYear = y + 1;
    }
    // Owner 0 books the full cost; other owners book 90 percent at difficulty 1 and 80 percent
    // from 2 up.
    std::int64_t booked = cost;
    if (owner != 0) {
        if (gd_.establishingRivals)
            booked = 0;
        else if (difficulty == 1)
            booked = static_cast<std::int64_t>(cost * 0.9);
        else if (difficulty >= 2)
            booked = static_cast<std::int64_t>(cost * 0.8);
    }
    // The factory and its booked cost are one unit; the news follows a built factory only.
    const float ef = static_cast<float>(e), df = static_cast<float>(d);
    bool built = false;
    gd_.monthStep("AIGoalBuildFactories", [&] {
        if (booked != 0)
            gd_.run("UPDATE CompanyList SET COST_CONSTRUCTION = COST_CONSTRUCTION + ? WHERE ID = ?",
                    {static_cast<long long>(booked), companyId});
        if (!gd_.insertNewFactory(companyId, intToString(city), static_cast<std::uint64_t>(cost / 1.1),
                                  static_cast<std::uint64_t>(cost / 1.25), ef, ef, ef, ef, ef, static_cast<float>(overall),
                                  df, df, df, 1.0f, static_cast<std::uint64_t>(cost), static_cast<std::uint64_t>(monthly),
                                  buildMonth, buildYear, capacity, cityName + " Factory", 0.0f))
            VT_DB_THROW("the factory was not built");
        built = true;
    });
    if (!built) return;
    // Adds the undiscounted cost, whatever was booked.
    spent_ += cost;
    // The news carries the current month, not the build month.
    gd_.addNewsItem(mo, y, 1, formatText(gd_.word(19984), company),
                    formatText(gd_.word(19983), company, capacity, cityName), picture);
    os::pumpWindowMessage();
}
