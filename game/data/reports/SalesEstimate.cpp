/*
 * Estimates how many units each vehicle offer sells in a city, by giving it a score and a share of
 * the demand for its type. A city's base buyers come first; prepareType turns them into the demand
 * and price ceiling of one type in that city, and scoreOffer then adds one row and its score to
 * the Estimate. shareSales divides demand by the summed scores, so it has to wait until the
 * competing offers are scored. Random numbers come from the caller's generator, so the order of
 * calls affects the figures. An optional Terms collects the calculation as table rows without
 * changing it.
 */
#include "data/reports/SalesEstimate.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/FastPow.h"
#include "base/PageEscaping.h"
#include "base/TextConversion.h"
#include "data/market/DemandCurve.h"

namespace reports::estimate {

namespace {

// Truncation toward zero; a figure that is not a finite number counts 0, one beyond the
// range its largest value.
std::int32_t trunc32(double v) {
    // Converting a value that does not fit the integer type is undefined in C++, so this test and
    // the clamp come before the cast. Infinity counts 0 here, not the largest value.
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

std::int64_t trunc64(double v) {
    if (!std::isfinite(v)) return 0;
    // The limit lies a little below 2^63, because the largest 64-bit integer has no exact double
    // and would round up out of range.
    return static_cast<std::int64_t>(std::clamp(v, -9.2e18, 9.2e18));
}

template <class... Args>
void row(Terms* terms, int word, const char* formula, const std::string& result, const Args&... args) {
    // Without Terms nothing is formatted. The pattern is checked only when it runs, so a
    // placeholder without an argument throws, and then only when a table is asked for.
    if (!terms) return;
    terms->text += "<tr><td style=\"word-wrap: break-word\">" + terms->word(word) + "</td><td>" +
                   escapeHtmlText(fmt::format(fmt::runtime(formula), args...)) + "</td><td>" + result +
                   "</td></tr>";
}

void label(Terms* terms, int word) {
    if (terms) terms->text += "<tr><td style=\"word-wrap: break-word\">" + terms->word(word) + "</td><td></td><td></td></tr>";
}

// A region outside 1 to 6 keeps the value the type already had.
float popularityIn(const CarTypeDemand& type, int region, float previous) {
    switch (region) {
        case 1: return type.popNA;
        case 2: return type.popEU;
        case 3: return type.popSA;
        case 4: return type.popAF;
        case 5: return type.popAS;
        case 6: return type.popAU;
        default: return previous;
    }
}

}  // namespace

std::int64_t cityBaseBuyers(const CityValues& city, const GameValues& game, RandomGenerator& draws) {
    const double growth = demandCurve(game.years) * city.growth * game.buyRate * game.interest;
    // A negative value gives 0 and therefore no buyers. The random draw below is made all the
    // same, so such a city uses up one number like the others.
    const double government = city.govern >= 1 ? 0.5 : city.govern == 0 ? 0.25 : 0.0;
    const double swing = draws.nextRealExclusive(city.inflation / 400.0 * game.customerFluctuation);
    const float people = static_cast<float>(static_cast<double>(city.population) * growth * game.populationBooster);
    // With 10000 people after growth, a swing of 0.05, a buyer rate of 1 and a government factor
    // of 0.5, this gives about 0.9 * 10000 * 0.5 = 4500 buyers.
    return trunc64((swing + 0.85) * people * city.buyerRate * government);
}

// The deductions add up: a car below all six limits ends at about 0.58. A value exactly on a limit
// costs nothing.
double qualityModifier(const PartSums& s) {
    double q = 1.0;
    if (s.suspension < 1.0) q -= 0.07;
    if (s.durability < 0.35) q -= 0.05;
    if (s.engineSliders < 0.45) q -= 0.06;
    if (s.gearboxTech < 0.45) q -= 0.08;
    if (s.interior < 0.45) q -= 0.08;
    if (s.materials < 0.36) q -= 0.08;
    return q;
}

double agePenalty(int year, int age, int engineYear, int chassisYear, int gearboxYear) {
    float penalty = 0;
    for (int built : {engineYear, chassisYear, gearboxYear}) {
        const int old = year - built;
        // From 16 years on both steps apply: a part of 16 years adds 0.05 * 4 + 0.25 * 1 = 0.45.
        // Engine, chassis and gearbox are counted one by one.
        if (old >= 13) penalty += 0.05f * static_cast<float>(old - 12);
        if (old >= 16) penalty += 0.25f * static_cast<float>(old - 15);
    }
    // Only sums above 1 are raised, since the power would make a smaller one shrink.
    if (penalty > 1) penalty = fastPow(penalty, 1.2f);
    // The car's own age adds a flat 0.8 up to 9 years and then grows: about 1 at 10 years and
    // about 3 at 20.
    penalty += age <= 9 ? 0.8f : fastPow(static_cast<float>(age) / 10.0f, 1.6f);
    return penalty;
}

// Fits the type to one city and overwrites what the city before left in it. It has to run after
// city.baseBuyers is set and before scoreOffer is called for that city.
void prepareType(CarTypeDemand& type, const CityValues& city, const GameValues& game) {
    type.regionalPopularity = popularityIn(type, city.region, static_cast<float>(type.regionalPopularity));
    const float capita = static_cast<float>(static_cast<double>(city.capita) * game.wealthScale);
    const double adjusted = (type.wealthIndex / 50.0 + 1) * capita;
    // The cap stays below 2^64, so the cast is defined and scoreOffer can add 1 without a wrap.
    // With a scaled income of 4000 and a wealth index of 25 the ceiling is 1.5 * 4000 = 6000.
    type.priceCeiling = adjusted > 0 && std::isfinite(adjusted) ? static_cast<std::uint64_t>(std::min(adjusted, 1.8e19)) : 0;
    type.cityGas = city.gas;
    type.demand = city.baseBuyers;
    const std::int64_t popular = trunc64(static_cast<double>(city.baseBuyers) * type.regionalPopularity);
    // Popularity can lower the demand but not raise it: of 1000 buyers a factor of 0.5 leaves 500,
    // and a factor of 1.3 leaves 1000.
    if (popular < type.demand) type.demand = popular;
}

void scoreOffer(const OfferInput& offer, const CarSalesEntry& car, const CarTypeDemand& t, const BranchValues& branch,
                const CityValues& city, const GameValues& game, RandomGenerator& draws, Estimate& estimate,
                Terms* terms) {
    OfferRow out;
    out.companyId = car.companyId;
    out.carId = car.carId;
    out.agePenalty = trunc32(car.agePenalty);
    // Offers with the same city and type share one key, whichever company makes them, and so
    // compete for the same demand.
    out.typeKey = std::to_string(branch.cityId) + "-" + t.name;
    const std::int64_t price = offer.sellPrice;
    std::int32_t s = 0;
    // With a negative value the scoring is skipped, but a row with score 0 is still added, so the
    // results of shareSales keep their places.
    if (city.govern >= 0) {
        const float bf = game.branchFactor;
        // A full staff gives 200 and half a staff 100; a branch without places gives 0 instead of
        // a division by zero.
        const std::int32_t staffing =
            branch.maxEmployees == 0 ? 0 : trunc32(static_cast<float>(branch.employees) / branch.maxEmployees * 200);
        const std::int32_t morale = trunc32(branch.morale);
        const std::int32_t dealerTerm = trunc32(static_cast<float>(branch.dealers) * 2 * bf);
        const std::int32_t salesTerm = trunc32(branch.salesResources * 200 * bf);
        const std::int32_t focusTerm = trunc32(branch.focus * 200 * bf);
        std::int64_t effectivePrice = trunc64(static_cast<float>(price) - (branch.focus + 1) * 200);
        // The focus discount may not use up the price: at price 300 and focus 1 it would leave
        // -100, so 300 is used. This value is also a divisor further down.
        if (effectivePrice < 1) effectivePrice = price;
        const int v = game.expectedSpeedBase;
        // At a performance weight of 0.3 the base speed itself is expected, more above it and less
        // below. The minimum of 1 keeps the division by it valid.
        const std::int32_t expectedSpeed = std::max(1, trunc32(v + (t.wPerformance - 0.3) * v));
        float moraleFactor = morale >= 80 ? 1.0f : static_cast<float>(morale) * 0.01f;
        // Zero morale still leaves a hundredth of the score.
        if (moraleFactor == 0) moraleFactor = 0.01f;
        const float speedFactor =
            car.topSpeed < expectedSpeed ? static_cast<float>(car.topSpeed) / static_cast<float>(expectedSpeed) : 1.0f;
        const float mk = offer.marketing;

        // The score, step by step.
        auto result = [&] { return intToString(s); };
        // The score is cut to a whole number after each term, one way through float and the other
        // through double. Merging or reordering terms can therefore change the result.
        auto add = [&](float term) { s = trunc32(static_cast<float>(s) + term); };
        auto addWhole = [&](double term) { s = trunc32(static_cast<double>(s) + term); };
        const float work = static_cast<float>(car.imageWork), quality = static_cast<float>(car.imageQuality),
                    racing = static_cast<float>(car.imageRacing), general = static_cast<float>(car.imageGeneral);
        s = trunc32(work + quality + racing + 5 * general);
        row(terms, 2068, "({0}+{1}+{2})+({3}*5)", result(), work, quality, racing, general);
        const char* const weighted = "({0}*(1+{1}))*5";
        add((t.wCargo + 1) * static_cast<float>(car.rCargo) * 5);
        row(terms, 2069, weighted, result(), car.rCargo, t.wCargo);
        add((t.wDependability + 1) * static_cast<float>(car.rDependability) * 5);
        row(terms, 2070, weighted, result(), car.rDependability, t.wDependability);
        add((t.wDrivability + 1) * static_cast<float>(car.rDrivability) * 5);
        row(terms, 2071, weighted, result(), car.rDrivability, t.wDrivability);
        const float cityGas = static_cast<float>(t.cityGas);
        add((t.wFuel + 1) * static_cast<float>(car.rFuel) * (cityGas + 1) * game.gasRate * game.gasRate * 5);
        row(terms, 2072, "((({0} *(1+{1})) * (1+{2})) * ({3}^2) )*5", result(), car.rFuel, t.wFuel, cityGas, game.gasRate);
        add((5 * static_cast<float>(car.automatic) * game.luxuryYear + 1) *
            ((t.wLuxury + 1) * static_cast<float>(car.rLuxury) * 5));
        row(terms, 2073, "({0}*(1+{1}))*5*( 1+ ({2} * 5 * {3}))", result(), car.rLuxury, t.wLuxury, car.automatic,
            game.luxuryYear);
        addWhole((car.rPerformance + racing * 0.5) * (t.wPerformance + 1.0) * 5);
        row(terms, 2074, "(({0}+({1}/2.0))*(1+{2}))*5", result(), car.rPerformance, racing, t.wPerformance);
        add((t.wPower + 1) * static_cast<float>(car.rPower) * 5);
        row(terms, 2075, weighted, result(), car.rPower, t.wPower);
        addWhole(40.0 * car.rQuality);
        row(terms, 2076, "({0}*8)*5", result(), car.rQuality);
        add((t.wSafety + 1) * static_cast<float>(car.rSafety) * 5);
        row(terms, 2077, weighted, result(), car.rSafety, t.wSafety);
        addWhole(static_cast<double>(staffing) + morale + salesTerm + focusTerm);
        row(terms, 2078, " {0} + {1} +{2}", result(), staffing, morale, salesTerm + focusTerm);
        addWhole(50.0 * car.vehicleImage);
        row(terms, 2079, " {0} * 50 ", result(), car.vehicleImage);
        add(5 * static_cast<float>(car.automatic) * game.automaticYear);
        row(terms, 2098, " {0} * 5 * {1} ", result(), car.automatic, game.automaticYear);
        // Drawn outside the row call, so the generator moves on equally with or without a table.
        const std::uint32_t d5 = draws.nextIntUpTo(5);
        addWhole((15.0 + d5) * dealerTerm);
        row(terms, 2080, " {0} * (15+{1}) ", result(), dealerTerm, d5);
        const std::uint32_t d100 = draws.nextIntUpTo(100);
        add(static_cast<float>(2000 + d100) * mk);
        row(terms, 2081, " {0} * (2000+{1}) ", result(), mk, d100);
        addWhole(25.0 * car.rOverall);
        row(terms, 2082, "{0} * 25", result(), car.rOverall);

        // Smoothness, against what the type's buyers of luxury ask.
        const float sm = offer.smoothness;
        if (sm < t.wLuxury * 35 && sm < 35) {
            row(terms, 2083, "({0} < ({1} * 35) AND {0} < 35", result(), sm, t.wLuxury);
            const std::int32_t before = s;
            // With a luxury weight of 0.5 the type asks for 17.5; a smoothness of 7 then cuts a
            // score of 1000 to 400.
            if (t.wLuxury != 0) s = trunc32(s * (sm / (t.wLuxury * 35.0)));
            row(terms, 2084, "{0} * ({1} / ({2} * 35.0))", result(), before, sm, t.wLuxury);
        } else {
            label(terms, 2085);
        }

        // From here the rows follow a shown value of their own through the factors.
        std::int64_t shown = s;
        if (moraleFactor < 1) {
            row(terms, 2086, "{0} * {1}", floatToString(static_cast<float>(shown) * moraleFactor), shown, moraleFactor);
            shown = trunc64(static_cast<float>(shown) * moraleFactor);
        } else {
            label(terms, 2087);
        }
        if (speedFactor < 1) {
            label(terms, 2088);
            row(terms, 2089, "{0} * ({1} / {2})", floatToString(static_cast<float>(shown) * speedFactor), shown,
                car.topSpeed, expectedSpeed);
            shown = trunc64(static_cast<float>(shown) * speedFactor);
        } else {
            label(terms, 2090);
        }
        const float fuel = static_cast<float>(car.fuelPopularity);
        s = trunc32(moraleFactor * speedFactor * fuel * static_cast<float>(s));
        row(terms, 2091, "{0} * {1}", result(), shown, fuel);
        shown = trunc64(static_cast<float>(shown) * fuel);
        s = trunc32(s * car.qualityFactor);
        if (car.qualityFactor < 1) {
            row(terms, 2092, "{0} * {1}", result(), shown, car.qualityFactor);
            shown = trunc64(static_cast<double>(shown) * car.qualityFactor);
        }
        const float a = fasterPow(static_cast<float>(car.agePenalty), 1.2f);
        // The test for zero protects the division.
        if (a != 0) {
            s = trunc32(static_cast<float>(s) / a);
            row(terms, 2093, "{0} / {1}", result(), shown, a);
        }

        // The price against the cost, and the value for the money.
        const int w = t.wealthIndex;
        const double threshold = (w / 5.0 + 3.5) * car.unitCost;
        if (static_cast<double>(price) > threshold && car.unitCost != 0) {
            // With wealth index 10 and a unit cost of 1000 the threshold is 5500. Just above it
            // the factor is already about 0.5, at 6600 it is 0.4, and from 11000 on it is 0.
            out.priceFactor = std::max(0.0, 1 - static_cast<double>(price) / threshold * 0.5);
            label(terms, 2100);
        }
        // shareSales divides by this, so a high price for the quality lowers sales: a cost of
        // 1000, quality 5 and a price of 6000 give 1.9. Without a unit cost it is not usable, and
        // 1.0 is stored instead.
        const double valueRatio =
            static_cast<double>(price) / (car.unitCost * (3 + 3 * car.rQuality / 5.0)) + 0.9;
        if (valueRatio > 1.25) label(terms, 2101);

        // The price against what the city's people earn.
        double u = (w / 1.25 * static_cast<double>(city.capita) / static_cast<double>(effectivePrice) - 1.25) / w;
        if (u > 1) u = 1;
        if (u < -0.5) u = -0.5;
        const std::int32_t before = s;
        s = trunc32(s + s * u);
        row(terms, 2094, "{0} + ({0} * {1})", result(), before, u);
        // A negative score would distort the sum that the competing offers are divided by.
        s = std::max(s, 0);
        if (car.companyId == 0 && game.difficulty == 2) {
            const std::int32_t full = s;
            s = trunc32(s * 0.95);
            row(terms, 2099, "{0} * 0.95", result(), full);
        }

        // The band of prices the offer competes in.
        float r = static_cast<float>(price) / static_cast<float>(t.priceCeiling + 1);
        if (game.year > 1945 && w != 0) r = r + r / static_cast<float>(w) * 0.5f;
        const float mc = std::min(mk, 1.5f);
        // With r = 1, wealth index 3 and marketing 1 the band runs from 0.5 to 1.375.
        float low = r - ((1 + 3.0f / static_cast<float>(w)) * 0.2f + 0.1f * mc);
        float high = r + static_cast<float>(w) / 3 * 0.225f + 0.15f * mc;
        if (high > low + 2) high = low + 2;
        if (low < 0.1f) low = 0.1f;

        // Below a tenth of the unit cost the band and demand are not worked out, because
        // shareSales gives such an offer a fixed number.
        if (static_cast<double>(price) < 0.1 * car.unitCost) {
            out.belowCost = true;
        } else {
            // A type without a wealth index puts the band's high edge at minus infinity: it covers
            // nobody, and the power is never taken of a number that is not one.
            out.coverage = std::isfinite(low) && std::isfinite(high)
                               ? (high - low) / (0.2f * fasterPow((high + low) / 1.8f, 2.7f) + 0.75f) / 3
                               : 0.0;
            const double b = static_cast<double>(t.demand);
            const double m2 = std::min(mk, 2.5f);
            // The dealers' part shrinks as the wealth index rises and is gone at 10. With index 5,
            // 1000 buyers, a dealer term of 6 and marketing 1 this is 39 + 1000 + 200 = 1239.
            float demand = static_cast<float>((10 - w) * 0.1 * (0.01 * b + 3) * dealerTerm + (b + m2 * m2 * 0.2 * b));
            demand = static_cast<float>(demand + (0.15 * b * m2 + racing / 100.0 * 0.05 * b));
            demand = static_cast<float>(demand + static_cast<double>(game.gasRate) * t.wFuel * 0.05 * b);
            out.demand = demand;
            // Ranges upward from 0.5 for a branch with neither staff nor sales resources; 200 for
            // both terms gives 1.75.
            out.staffingFactor = 0.25f * (0.0125f * salesTerm + 0.0125f * staffing) + 0.5f;
            out.valueFactor = car.unitCost != 0 ? valueRatio : 1.0;
        }
        out.speedFactor = speedFactor;
    }
    row(terms, 2095, "{0}", "", trunc64(out.demand));
    out.score = s;
    TypeTotals& totals = estimate.totals[out.typeKey];
    totals.sum += s;
    totals.max = std::max(totals.max, static_cast<double>(s));
    // Moved last, because the key in the row is needed for the totals above.
    estimate.rows.push_back(std::move(out));
}

// Returns one figure for each row, in the order of estimate.rows, so the caller can match them by
// index.
std::vector<std::int64_t> shareSales(const Estimate& estimate, const GameValues& game, std::int64_t selectedCar,
                                     RandomGenerator& draws, Terms* terms) {
    std::vector<std::int64_t> sales;
    sales.reserve(estimate.rows.size());
    for (const OfferRow& o : estimate.rows) {
        std::int64_t units = 0;
        const auto totals = estimate.totals.find(o.typeKey);
        if (o.belowCost) {
            units = 1000000;
        } else if (totals != estimate.totals.end() && totals->second.sum > 0) {
            const double sum = totals->second.sum, max = totals->second.max;
            const double d = draws.nextRealBelow(0.2);
            // A score of 300 in a sum of 1000 takes 150 of a demand of 500, when the draw is 0.1
            // and the staffing factor 1. The added 0.5 rounds to the nearest unit.
            std::int64_t u = trunc64((d + 0.9) * (o.score / sum * o.demand) * o.staffingFactor + 0.5);
            u = trunc64(u * o.coverage);
            if (u < 3 && o.demand > 50 && o.coverage > 0.01 && o.score > 0.6 * max) {
                const double q = o.score / max;
                // Keeps strong offers from vanishing in small markets: at 90 against a best score
                // of 100, two units are added.
                u += q > 0.98 ? 3 : q > 0.8 ? 2 : 1;
            }
            // A penalty of 12 divides the units by 3; up to 10 this step changes nothing.
            if (o.agePenalty > 10) u = trunc64(u / (o.agePenalty / 6.0 + 1));
            u = o.valueFactor == 0 ? 0 : trunc64(u / o.valueFactor);
            u = trunc64(u * o.speedFactor);
            units = trunc64(u * o.priceFactor);
        }
        // Applies to the other companies only, and a factor of 0 or less leaves their figures
        // alone.
        if (o.companyId >= 1 && game.difficultyFactor > 0) units = trunc64(units * game.difficultyFactor);
        units = std::max<std::int64_t>(units, 0);
        if (o.companyId == 0 && game.playerBoycott) {
            // This extra draw is made for the player's offers during a boycott, so a boycott also
            // shifts the random numbers of the offers after them.
            units = trunc64((0.75 + draws.nextRealExclusive(0.1)) * units);
            if (o.carId == selectedCar) label(terms, 2096);
        }
        sales.push_back(units);
    }
    return sales;
}

}  // namespace reports::estimate
