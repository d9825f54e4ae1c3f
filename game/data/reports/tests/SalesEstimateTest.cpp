// The estimate under the sales-by-price chart, on a small offer worked by hand: the steps of
// its score as the terms table shows them, each branch of the score, the price band, demand and
// coverage, and the share that turns scores into units.
#include <limits>
#include <regex>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "data/reports/SalesEstimate.h"

using namespace reports::estimate;

namespace {

struct Row {
    std::string text, formula, result;
    bool operator==(const Row& o) const { return text == o.text && formula == o.formula && result == o.result; }
};

std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{" << r.text << " | " << r.formula << " | " << r.result << "}";
}

std::vector<Row> rowsOf(const std::string& text) {
    std::vector<Row> out;
    std::regex row(R"(<tr><td style="word-wrap: break-word">((?:(?!</td>).)*)</td><td>((?:(?!</td>).)*)</td><td>)"
                   R"(((?:(?!</td>).)*)</td></tr>)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
        out.push_back({(*it)[1], (*it)[2], (*it)[3]});
    return out;
}

// A sedan-like type with no wants but performance, a city of 1,000 income, a branch of half
// its staff with no dealers and no focus, and a design rated 10 everywhere at 1,000 with a
// unit cost of 400: every term is a round figure.
struct Offer {
    GameValues game;
    CarTypeDemand type;
    CarSalesEntry car;
    BranchValues branch;
    CityValues city;
    OfferInput input;
    Offer() {
        game.year = 1950;
        game.years = 51;
        game.expectedSpeedBase = 63;
        type.name = "Sedan";
        type.wPerformance = 0.5f;
        type.wealthIndex = 5;
        type.priceCeiling = 999;
        type.demand = 1000;
        car.carId = 7;
        car.imageWork = car.imageQuality = 10;
        car.imageGeneral = 2;
        car.rPerformance = car.rDrivability = car.rLuxury = car.rSafety = car.rFuel = car.rPower = car.rCargo =
            car.rQuality = car.rDependability = car.rOverall = 10;
        car.topSpeed = 200;
        car.unitCost = 400;
        car.vehicleImage = 2;
        car.fuelPopularity = 1;
        car.agePenalty = 0.8;
        branch.employees = 5;
        branch.maxEmployees = 10;
        branch.morale = 90;
        branch.salesResources = 0.5f;
        branch.cityId = 4;
        city.cityId = 4;
        city.capita = 1000;
        city.govern = 1;
        input.sellPrice = 1000;
        input.smoothness = 50;
        input.selected = true;
    }
    // Scores the offer on a generator seeded 5489; the terms table's rows and the offer's row.
    std::vector<Row> score(Estimate& estimate) {
        std::string text;
        Terms terms{text, [](int id) { return "w" + std::to_string(id); }};
        RandomGenerator draws;
        draws.seed(5489);
        scoreOffer(input, car, type, branch, city, game, draws, estimate, &terms);
        return rowsOf(text);
    }
    static std::pair<std::uint32_t, std::uint32_t> dealerAndMarketingDraws() {
        RandomGenerator twin;
        twin.seed(5489);
        const std::uint32_t d5 = twin.nextIntUpTo(5);
        return {d5, twin.nextIntUpTo(100)};
    }
};

const Row* find(const std::vector<Row>& rows, const std::string& text) {
    for (const Row& r : rows)
        if (r.text == text) return &r;
    return nullptr;
}

}  // namespace

TEST(SalesEstimate, EveryStepOfAScoreIsARowWithItsFormulaAndTheScoreAfterIt) {
    Offer o;
    Estimate estimate;
    const std::vector<Row> rows = o.score(estimate);
    const auto [d5, d100] = Offer::dealerAndMarketingDraws();
    // Age 0.8 over the power 1.2, as the shared fast power gives it; then the price against
    // the income: (5 / 1.25 x 1,000 / (1,000 - 200) - 1.25) / 5 = 0.75.
    const float a = fasterPow(0.8f, 1.2f);
    const int aged = static_cast<int>(1495 / a);
    const int priced = static_cast<int>(aged + aged * 0.75);
    const std::vector<Row> expected = {
        {"w2068", "(10+10+0)+(2*5)", "30"},
        {"w2069", "(10*(1+0))*5", "80"},
        {"w2070", "(10*(1+0))*5", "130"},
        {"w2071", "(10*(1+0))*5", "180"},
        {"w2072", "(((10 *(1+0)) * (1+0)) * (1^2) )*5", "230"},
        {"w2073", "(10*(1+0))*5*( 1+ (0 * 5 * 1))", "280"},
        {"w2074", "((10+(0/2.0))*(1+0.5))*5", "355"},
        {"w2075", "(10*(1+0))*5", "405"},
        {"w2076", "(10*8)*5", "805"},
        {"w2077", "(10*(1+0))*5", "855"},
        {"w2078", " 100 + 90 +100", "1145"},  // half the staff, morale 90, sales 0.5 x 200, no focus
        {"w2079", " 2 * 50 ", "1245"},
        {"w2098", " 0 * 5 * 1 ", "1245"},  // the automatic bonus before the dealers and marketing
        {"w2080", " 0 * (15+" + std::to_string(d5) + ") ", "1245"},
        {"w2081", " 0 * (2000+" + std::to_string(d100) + ") ", "1245"},
        {"w2082", "10 * 25", "1495"},
        {"w2085", "", ""},  // smoothness 50, no wish for luxury
        {"w2087", "", ""},  // morale 90
        {"w2090", "", ""},  // 200 against the expected trunc(63 + 0.2 x 63) = 75
        {"w2091", "1495 * 1", "1495"},
        {"w2093", "1495 / " + fmt::format("{}", a), std::to_string(aged)},
        {"w2094", std::to_string(aged) + " + (" + std::to_string(aged) + " * 0.75)", std::to_string(priced)},
        {"w2095", "1000", ""},  // 1,000 buyers, no dealers, no marketing, no racing image, no fuel wish
    };
    EXPECT_EQ(rows, expected);
    ASSERT_EQ(estimate.rows.size(), 1u);
    const OfferRow& row = estimate.rows[0];
    EXPECT_EQ(row.score, priced);
    EXPECT_EQ(row.typeKey, "4-Sedan");
    EXPECT_EQ(row.demand, 1000);
    EXPECT_DOUBLE_EQ(row.staffingFactor, 1.125);  // 0.25 x (0.0125 x 100 + 0.0125 x 100) + 0.5
    EXPECT_DOUBLE_EQ(row.valueFactor, 1000.0 / (400 * 9) + 0.9);
    EXPECT_EQ(row.priceFactor, 1);
    EXPECT_EQ(row.speedFactor, 1);
    EXPECT_FALSE(row.belowCost);
    // The band: 1,000 / 1,000 = 1, + 1 / 5 x 0.5 after 1945; low 1.1 - (1 + 3/5) x 0.2 = 0.78,
    // high 1.1 + 5/3 x 0.225 = 1.475.
    const float low = 1.1f - 1.6f * 0.2f, high = 1.1f + 5.0f / 3 * 0.225f;
    EXPECT_FLOAT_EQ(static_cast<float>(row.coverage),
                    (high - low) / (0.2f * fasterPow((high + low) / 1.8f, 2.7f) + 0.75f) / 3);
    EXPECT_EQ(estimate.totals.at("4-Sedan").sum, priced);
    EXPECT_EQ(estimate.totals.at("4-Sedan").max, priced);
}

// One branch of the score at a time, from the offer above: the rows it adds and the score it
// leaves.
TEST(SalesEstimate, EachBranchOfTheScoreShowsItsRowsAndMovesTheScoreAsItSays) {
    const auto [d5, d100] = Offer::dealerAndMarketingDraws();
    const float a = fasterPow(0.8f, 1.2f);
    struct Case {
        const char* what;
        std::function<void(Offer&)> change;
        std::vector<Row> rows;  // rows that must be there
        std::vector<std::string> absent;
        std::function<int()> score;
    } cases[] = {
        {"dealers and marketing take the draws",
         [](Offer& o) { o.branch.dealers = 3, o.input.marketing = 0.5f; },
         {{"w2080", " 6 * (15+" + std::to_string(d5) + ") ", std::to_string(1245 + 6 * (15 + d5))},
          {"w2081", " 0.5 * (2000+" + std::to_string(d100) + ") ",
           std::to_string(1245 + 6 * (15 + d5) + (2000 + d100) / 2)}},
         {},
         nullptr},
        {"a branch with its whole focus on sales",
         [](Offer& o) { o.branch.focus = 1; },
         // focus 1 x 200 beside sales 100; the price counts as 1,000 - (1 + 1) x 200 = 600 against the
         // income: (5 / 1.25 x 1,000 / 600 - 1.25) / 5 = 1.083 is held at 1, so the score doubles
         {{"w2078", " 100 + 90 +300", "1345"}, {"w2082", "10 * 25", "1695"}},
         {},
         [a] { return 2 * static_cast<int>(1695 / a); }},
        {"an automatic gearbox with its year factors",
         [](Offer& o) { o.car.automatic = 1, o.game.luxuryYear = 1.5f, o.game.automaticYear = 2; },
         // (1 + 5 x 1.5) x 50 = 425 for luxury, 5 x 2 = 10 for the box
         {{"w2073", "(10*(1+0))*5*( 1+ (1 * 5 * 1.5))", "655"}, {"w2098", " 1 * 5 * 2 ", "1630"}},
         {},
         nullptr},
        {"a rough engine where luxury is wanted",
         [](Offer& o) { o.type.wLuxury = 1, o.input.smoothness = 14; },
         // luxury now (1+1) x 50 = 100: 1545 before; x 14 / 35 = 618
         {{"w2083", "(14 &lt; (1 * 35) AND 14 &lt; 35", "1545"}, {"w2084", "1545 * (14 / (1 * 35.0))", "618"}},
         {"w2085"},
         nullptr},
        // Just as smooth as the buyers of luxury ask (0.5 x 35 = 17.5) is smooth enough: luxury
        // (1 + 0.5) x 50 = 75 makes 1520, and no cut follows.
        {"an engine just as smooth as luxury is wanted",
         [](Offer& o) { o.type.wLuxury = 0.5f, o.input.smoothness = 17.5f; },
         {{"w2073", "(10*(1+0.5))*5*( 1+ (0 * 5 * 1))", "305"}, {"w2082", "10 * 25", "1520"}, {"w2085", "", ""},
          {"w2091", "1520 * 1", "1520"}},
         {"w2083", "w2084"},
         [a] { return static_cast<int>(static_cast<int>(1520 / a) * 1.75); }},
        {"low morale",
         [](Offer& o) { o.branch.morale = 50; },
         // 1455 with morale 50; shown 1455 x 0.5; the score 727 x 1
         {{"w2086", "1455 * 0.5", "727.500000"}, {"w2091", "727 * 1", "727"}},
         {"w2087"},
         [a] { return static_cast<int>(static_cast<int>(727 / a) * 1.75); }},
        // Morale 80 is in full; below it counts by the hundredth, and none at all as one hundredth.
        {"morale just at its full mark",
         [](Offer& o) { o.branch.morale = 80; },
         {{"w2078", " 100 + 80 +100", "1135"}, {"w2087", "", ""}, {"w2091", "1485 * 1", "1485"}},
         {"w2086"},
         [a] { return static_cast<int>(static_cast<int>(1485 / a) * 1.75); }},
        {"no morale at all",
         [](Offer& o) { o.branch.morale = 0; },
         // 1405 with morale 0; shown 1405 x 0.01 in single precision; the score 14 x 1
         {{"w2078", " 100 + 0 +100", "1055"}, {"w2086", "1405 * 0.01", "14.049999"}, {"w2091", "14 * 1", "14"}},
         {"w2087"},
         [a] { return static_cast<int>(static_cast<int>(14 / a) * 1.75); }},
        {"a city under government 0 is scored like any other",
         [](Offer& o) { o.city.govern = 0; },
         {{"w2068", "(10+10+0)+(2*5)", "30"}, {"w2082", "10 * 25", "1495"}, {"w2095", "1000", ""}},
         {},
         [a] { return static_cast<int>(static_cast<int>(1495 / a) * 1.75); }},
        // A map's branch factor 2 on 3 dealers, sales resources 1 and focus 0.5: dealers 3 x 2 x 2 = 12,
        // sales 1 x 200 x 2 = 400, focus 0.5 x 200 x 2 = 200. The price counts as 1,000 - 1.5 x 200 = 700:
        // (5 / 1.25 x 1,000 / 700 - 1.25) / 5 = 0.892857.
        {"a map that doubles what a branch does",
         [](Offer& o) { o.game.branchFactor = 2, o.branch.dealers = 3, o.branch.salesResources = 1, o.branch.focus = 0.5f; },
         {{"w2078", " 100 + 90 +600", "1645"},
          {"w2080", " 12 * (15+" + std::to_string(d5) + ") ", std::to_string(1745 + 12 * (15 + d5))},
          {"w2082", "10 * 25", std::to_string(1995 + 12 * (15 + d5))}},
         {},
         [a, d5 = d5] {
             const int aged = static_cast<int>((1995 + 12 * (15 + static_cast<int>(d5))) / a);
             return static_cast<int>(aged + aged * ((5 / 1.25 * 1000 / 700 - 1.25) / 5));
         }},
        {"a slow vehicle",
         [](Offer& o) { o.car.topSpeed = 60; },
         {{"w2088", "", ""}, {"w2089", "1495 * (60 / 75)", "1196.000000"}, {"w2091", "1196 * 1", "1196"}},
         {"w2090"},
         [a] { return static_cast<int>(static_cast<int>(1196 / a) * 1.75); }},
        {"a weak chassis and old parts",
         [](Offer& o) { o.car.qualityFactor = 0.93; },
         {{"w2092", "1495 * 0.93", "1390"}},
         {},
         [a] { return static_cast<int>(static_cast<int>(1390 / a) * 1.75); }},
        // Value 1,000 / (300 x 9) + 0.9 = 1.270 is just past 1.25: poor value, though the price stays under
        // the threshold (5/5 + 3.5) x 300 = 1,350.
        {"a little dear for its quality",
         [](Offer& o) { o.car.unitCost = 300; },
         {{"w2101", "", ""}},
         {"w2100"},
         nullptr},
        {"dear for its cost and poor value",
         [](Offer& o) { o.car.unitCost = 200; },
         // threshold (5/5 + 3.5) x 200 = 900; value 1,000 / 1,800 + 0.9 = 1.46
         {{"w2100", "", ""}, {"w2101", "", ""}},
         {},
         nullptr},
        {"priced far above what a poor city earns",
         [](Offer& o) { o.type.wealthIndex = 2, o.city.capita = 10; },
         // (2 / 1.25 x 10 / 800 - 1.25) / 2 = -0.615 is held at -0.5: the 1952 before it halve to 976
         {{"w2094", "1952 + (1952 * -0.5)", "976"}},
         {},
         nullptr},
        // Just past the floor: (2 / 1.25 x 100 / 800 - 1.25) / 2 = -0.525 is held at -0.5 too.
        {"priced a little too far above what a poorer city earns",
         [](Offer& o) { o.type.wealthIndex = 2, o.city.capita = 100; },
         {{"w2094", "1952 + (1952 * -0.5)", "976"}},
         {},
         nullptr},
        {"the player at the hardest difficulty",
         [](Offer& o) { o.game.difficulty = 2; },
         {{"w2099", "", ""}},  // formula and result checked below
         {},
         nullptr},
        {"a rival at the hardest difficulty", [](Offer& o) { o.game.difficulty = 2, o.car.companyId = 1; }, {}, {"w2099"},
         nullptr},
        // A weight from a type file far beyond the usual: the score is held at its largest, where
        // a bare conversion would give whatever the machine makes of it (here the lowest).
        {"a score past the largest whole number",
         [](Offer& o) { o.type.wCargo = 1e9f; },
         {{"w2069", "(10*(1+1000000000))*5", "2147483647"}, {"w2070", "(10*(1+0))*5", "2147483647"}},
         {},
         nullptr},
        // An age whose coarse power is exactly 1 still shows its division; the score is 1495 x 1.75.
        {"an age penalty whose power comes out at 1",
         [](Offer& o) { o.car.agePenalty = 0.99522225; },
         {{"w2093", "1495 / 1", "1495"}, {"w2094", "1495 + (1495 * 0.75)", "2616"}},
         {},
         [] { return 2616; }},
        // Buyers who expect no speed at all still expect 1: a top speed of 1 is not slow.
        {"a type whose buyers expect no speed",
         [](Offer& o) { o.game.expectedSpeedBase = 0, o.car.topSpeed = 1; },
         {{"w2090", "", ""}, {"w2091", "1495 * 1", "1495"}},
         {"w2088", "w2089"},
         [a] { return static_cast<int>(static_cast<int>(1495 / a) * 1.75); }},
        // A fuel nobody buys leaves nothing of the score, and nothing is not raised above 0.
        {"a fuel nobody buys",
         [](Offer& o) { o.car.fuelPopularity = 0; },
         {{"w2091", "1495 * 0", "0"}, {"w2094", "0 + (0 * 0.75)", "0"}},
         {},
         [] { return 0; }},
        {"a city without government",
         [](Offer& o) { o.city.govern = -1; },
         {{"w2095", "0", ""}},
         {"w2068", "w2082", "w2094"},
         [] { return 0; }},
    };
    for (const Case& c : cases) {
        Offer o;
        c.change(o);
        Estimate estimate;
        const std::vector<Row> rows = o.score(estimate);
        for (const Row& want : c.rows) {
            const Row* got = find(rows, want.text);
            ASSERT_NE(got, nullptr) << c.what << " " << want.text;
            if (want.text == "w2099") {
                const int full = static_cast<int>(static_cast<int>(1495 / a) * 1.75);
                EXPECT_EQ(got->formula, std::to_string(full) + " * 0.95") << c.what;
                EXPECT_EQ(got->result, std::to_string(static_cast<int>(full * 0.95))) << c.what;
                EXPECT_EQ(estimate.rows[0].score, static_cast<int>(full * 0.95)) << c.what;
                continue;
            }
            EXPECT_EQ(*got, want) << c.what;
        }
        for (const std::string& gone : c.absent) EXPECT_EQ(find(rows, gone), nullptr) << c.what << " " << gone;
        if (c.score) {
            EXPECT_EQ(estimate.rows[0].score, c.score()) << c.what;
        }
    }
    // Without government nothing is scored and every factor is nought but the price's.
    Offer o;
    o.city.govern = -1;
    Estimate estimate;
    EXPECT_EQ(o.score(estimate).size(), 1u);
    const OfferRow& r = estimate.rows[0];
    EXPECT_EQ(std::vector<double>({r.coverage, r.demand, r.staffingFactor, r.valueFactor, r.speedFactor, r.priceFactor}),
              std::vector<double>({0, 0, 0, 0, 0, 1}));
}

// The band and demand of an offer: with marketing, dealers, a racing image and a wish for
// fuel; below a tenth of its cost an offer has neither.
TEST(SalesEstimate, TheBandAndDemandFollowMarketingDealersAndTheCost) {
    Offer o;
    o.branch.dealers = 3;         // dealer term 6
    o.input.marketing = 2;        // 1.5 in the band, 2 in demand
    o.car.imageRacing = 20;
    o.type.wFuel = 0.5f;
    o.game.gasRate = 2;
    Estimate estimate;
    o.score(estimate);
    const OfferRow& r = estimate.rows[0];
    // (10 - 5) x 0.1 x (0.01 x 1,000 + 3) x 6 + (1,000 + 4 x 0.2 x 1,000) = 39 + 1,800; + 0.15 x
    // 1,000 x 2 + 20 / 100 x 0.05 x 1,000 = 310; + 2 x 0.5 x 0.05 x 1,000 = 50.
    EXPECT_EQ(r.demand, 2199);
    // r = 1.1; low 1.1 - (0.32 + 0.15) = 0.63, high 1.1 + 0.375 + 0.225 = 1.7.
    const float low = 1.1f - (1.6f * 0.2f + 0.1f * 1.5f), high = 1.1f + 5.0f / 3 * 0.225f + 0.15f * 1.5f;
    EXPECT_FLOAT_EQ(static_cast<float>(r.coverage),
                    (high - low) / (0.2f * fasterPow((high + low) / 1.8f, 2.7f) + 0.75f) / 3);
    // Marketing 3 counts 2.5 in demand: 39 + (1,000 + 6.25 x 0.2 x 1,000) = 2,289; + 0.15 x 1,000 x
    // 2.5 + 10 = 385; + 50. The band still takes 1.5.
    Offer rich = o;
    rich.input.marketing = 3;
    Estimate e0;
    rich.score(e0);
    EXPECT_EQ(e0.rows[0].demand, 2724);
    EXPECT_FLOAT_EQ(static_cast<float>(e0.rows[0].coverage),
                    (high - low) / (0.2f * fasterPow((high + low) / 1.8f, 2.7f) + 0.75f) / 3);
    // Up to 1945 the ratio stays 1: low 1 - 0.47 = 0.53, high 1 + 0.6 = 1.6.
    Offer early = o;
    early.game.year = 1945, early.game.years = 46;
    Estimate e1;
    early.score(e1);
    const float low1 = 1.0f - (1.6f * 0.2f + 0.1f * 1.5f), high1 = 1.0f + 5.0f / 3 * 0.225f + 0.15f * 1.5f;
    EXPECT_FLOAT_EQ(static_cast<float>(e1.rows[0].coverage),
                    (high1 - low1) / (0.2f * fasterPow((high1 + low1) / 1.8f, 2.7f) + 0.75f) / 3);

    // A band wider than 2 is cut to 2; a low edge under 0.1 is raised to it.
    Offer wide;
    wide.type.wealthIndex = 30;  // high = r + 2.25 is beyond low + 2
    wide.input.sellPrice = 100;  // r = 0.1 + 0.1 / 30 x 0.5: low under 0.1
    Estimate e2;
    wide.score(e2);
    const float r2 = 0.1f + 0.1f / 30 * 0.5f;
    const float low2 = r2 - ((1 + 3.0f / 30) * 0.2f);
    EXPECT_FLOAT_EQ(static_cast<float>(e2.rows[0].coverage),
                    (low2 + 2 - 0.1f) / (0.2f * fasterPow((low2 + 2 + 0.1f) / 1.8f, 2.7f) + 0.75f) / 3);

    // A type without a wealth index (a mod's types file may give 0): 3 / 0 puts the low edge at
    // minus infinity and high, cut to it plus 2, with it. Such a band covers nobody: coverage 0,
    // and no power of a number that is not one is taken. The demand is still worked out:
    // (10 - 0) x 0.1 x 13 x 6 + 1,800 = 1,878; + 310; + 50.
    Offer poor = o;
    poor.type.wealthIndex = 0;
    Estimate e4;
    poor.score(e4);
    EXPECT_EQ(e4.rows[0].coverage, 0);
    EXPECT_EQ(e4.rows[0].demand, 2238);
    EXPECT_FALSE(e4.rows[0].belowCost);
    // So the offer sells nothing and gets none of the units a narrow band's best offer gets.
    RandomGenerator draws;
    draws.seed(5489);
    EXPECT_EQ(shareSales(e4, o.game, 0, draws, nullptr), std::vector<std::int64_t>{0});

    // A design without a unit cost has no price-to-cost threshold, is never below cost and has a
    // value factor of 1, though its value for the money is shown as poor; the rest is the first
    // test's offer: 1,000 buyers, staffing 1.125, the age term a = fasterPow(0.8, 1.2) = 0.765728
    // (1495 / a = 1952). Alone in its type it sells trunc(trunc((d + 0.9) x 1,000 x 1.125 + 0.5) x
    // coverage), d = 3499211612 / 2^32 x 0.2 = 0.162945 the generator's first draw: trunc(1196 x
    // coverage). The coverage's power is the coarse one: 2^(((bits of x) / 2^23 - 126.94269504) x 2.7).
    // At 1,000: U = 0.75 gives 1952 + 1464 = 3416; band 0.78 to 1.475, fasterPow(1.252778, 2.7) =
    // 1.779918, coverage 0.695 / 1.105984 / 3 = 0.209467, 1196 x 0.209467 = 250.52.
    // At 39, which a cost of 400 would put below it: the effective price is 39 itself and U =
    // (4 x 1,000 / 39 - 1.25) / 5 = 20.26 is held at 1, so 1952 x 2 = 3904; r = 0.039 + 0.0039 =
    // 0.0429, low -0.2771 raised to 0.1, high 0.4179; fasterPow(0.287722, 2.7) = 0.034526, coverage
    // 0.3179 / 0.756905 / 3 = 0.140000, 1196 x 0.14 = 167.44.
    const struct {
        int price;
        int score;
        double coverage;
        std::int64_t units;
    } freeCases[] = {{1000, 3416, 0.209467, 250}, {39, 3904, 0.140000, 167}};
    for (const auto& c : freeCases) {
        SCOPED_TRACE(c.price);
        Offer free;
        free.car.unitCost = 0;
        free.input.sellPrice = c.price;
        Estimate e5;
        const std::vector<Row> freeRows = free.score(e5);
        EXPECT_NE(find(freeRows, "w2101"), nullptr);
        EXPECT_EQ(find(freeRows, "w2100"), nullptr);
        const OfferRow& f = e5.rows[0];
        EXPECT_EQ(f.score, c.score);
        EXPECT_EQ(std::vector<double>({f.valueFactor, f.priceFactor, f.demand, f.staffingFactor, f.speedFactor}),
                  std::vector<double>({1, 1, 1000, 1.125, 1}));
        EXPECT_FALSE(f.belowCost);
        EXPECT_NEAR(f.coverage, c.coverage, 1e-6);
        RandomGenerator freeDraws;
        freeDraws.seed(5489);
        EXPECT_EQ(shareSales(e5, free.game, 0, freeDraws, nullptr), std::vector<std::int64_t>{c.units});
    }

    Offer cheap;
    cheap.input.sellPrice = 39;  // under 400 / 10
    Estimate e3;
    cheap.score(e3);
    EXPECT_TRUE(e3.rows[0].belowCost);
    EXPECT_EQ(std::vector<double>({e3.rows[0].coverage, e3.rows[0].demand, e3.rows[0].staffingFactor,
                                   e3.rows[0].valueFactor}),
              std::vector<double>({0, 0, 0, 0}));
}

// The share, a row per branch; the draws are those of a generator seeded 5489.
TEST(SalesEstimate, TheShareTurnsScoresIntoUnits) {
    auto base = [] {
        OfferRow r;
        r.score = 100, r.demand = 1000, r.staffingFactor = 1, r.coverage = 0.5, r.speedFactor = 1, r.priceFactor = 1,
        r.valueFactor = 1, r.typeKey = "1-Sedan";
        return r;
    };
    RandomGenerator twin;
    twin.seed(5489);
    const double d = twin.nextRealBelow(0.2);
    const double e = twin.nextRealExclusive(0.1);
    // One offer alone: trunc((d + 0.9) x 1,000 + 0.5), then x 0.5.
    const std::int64_t alone = static_cast<std::int64_t>(static_cast<std::int64_t>((d + 0.9) * 1000 + 0.5) * 0.5);
    struct Case {
        const char* what;
        std::function<void(OfferRow&, GameValues&)> change;
        std::int64_t expected;
    } cases[] = {
        {"alone", [](OfferRow&, GameValues&) {}, alone},
        {"below cost", [](OfferRow& r, GameValues&) { r.belowCost = true; }, 1000000},
        {"a rival below cost at difficulty 2",
         [](OfferRow& r, GameValues& g) { r.belowCost = true, r.companyId = 1, g.difficultyFactor = 1.5; }, 1500000},
        {"a rival", [](OfferRow& r, GameValues& g) { r.companyId = 1, g.difficultyFactor = 1.15; },
         static_cast<std::int64_t>(alone * 1.15)},
        {"old: penalty 12", [](OfferRow& r, GameValues&) { r.agePenalty = 12; }, alone / 3},
        // The first draw d = 3499211612 / 2^32 x 0.2 = 0.162945: trunc(1.062945 x 1,000 + 0.5) = 1063,
        // x 0.5 = 531. A penalty of 11 divides: trunc(531 / (11 / 6 + 1)) = trunc(187.41); one of 10 does not.
        {"old: penalty 11", [](OfferRow& r, GameValues&) { r.agePenalty = 11; }, 187},
        {"old: penalty 10", [](OfferRow& r, GameValues&) { r.agePenalty = 10; }, 531},
        {"poor value", [](OfferRow& r, GameValues&) { r.valueFactor = 1.25; },
         static_cast<std::int64_t>(alone / 1.25)},
        {"no value factor", [](OfferRow& r, GameValues&) { r.valueFactor = 0; }, 0},
        {"slow and dear", [](OfferRow& r, GameValues&) { r.speedFactor = 0.5, r.priceFactor = 0.5; },
         static_cast<std::int64_t>(static_cast<std::int64_t>(alone * 0.5) * 0.5)},
        {"a narrow band: the best offer gets 3",
         [](OfferRow& r, GameValues&) { r.coverage = 0.02, r.demand = 100; },
         static_cast<std::int64_t>(static_cast<std::int64_t>((d + 0.9) * 100 + 0.5) * 0.02) + 3},
        {"the player under boycott", [](OfferRow&, GameValues& g) { g.playerBoycott = true; },
         static_cast<std::int64_t>((0.75 + e) * alone)},
        {"no score in the type", [](OfferRow& r, GameValues&) { r.score = 0; }, 0},
    };
    for (const Case& c : cases) {
        Estimate estimate;
        OfferRow r = base();
        GameValues game;
        c.change(r, game);
        estimate.totals[r.typeKey] = {static_cast<double>(r.score), static_cast<double>(r.score)};
        estimate.rows.push_back(r);
        RandomGenerator draws;
        draws.seed(5489);
        std::string text;
        Terms terms{text, [](int id) { return "w" + std::to_string(id); }};
        EXPECT_EQ(shareSales(estimate, game, 0, draws, &terms), std::vector<std::int64_t>{c.expected}) << c.what;
        // The boycott shows on the selected vehicle's table.
        EXPECT_EQ(text.find("w2096") != std::string::npos, game.playerBoycott) << c.what;
    }

    // Two offers share the type's buyers by their scores; the one near the best gets 2 when
    // its band leaves it under 3, the one far below gets nothing extra.
    Estimate estimate;
    OfferRow best = base(), near = base(), far = base();
    near.score = 85, near.coverage = 0.02, near.demand = 100;
    far.score = 10, far.coverage = 0.02, far.demand = 100;
    estimate.rows = {best, near, far};
    estimate.totals["1-Sedan"] = {195, 100};
    RandomGenerator draws;
    draws.seed(5489);
    RandomGenerator twin2;
    twin2.seed(5489);
    const double d1 = twin2.nextRealBelow(0.2), d2 = twin2.nextRealBelow(0.2), d3 = twin2.nextRealBelow(0.2);
    const std::vector<std::int64_t> expected = {
        static_cast<std::int64_t>(static_cast<std::int64_t>((d1 + 0.9) * (100 / 195.0 * 1000) + 0.5) * 0.5),
        static_cast<std::int64_t>(static_cast<std::int64_t>((d2 + 0.9) * (85 / 195.0 * 100) + 0.5) * 0.02) + 2,
        static_cast<std::int64_t>(static_cast<std::int64_t>((d3 + 0.9) * (10 / 195.0 * 100) + 0.5) * 0.02)};
    EXPECT_EQ(shareSales(estimate, GameValues{}, 0, draws, nullptr), expected);

    // One at 0.7 of the best gets 1 when its band leaves it under 3; one at 0.9 of it gets nothing extra
    // where only 50 buyers want the type.
    OfferRow mid = base(), small = base();
    mid.score = 70, mid.coverage = 0.02, mid.demand = 100;
    small.score = 90, small.coverage = 0.02, small.demand = 50;
    estimate.rows = {best, mid, small};
    estimate.totals["1-Sedan"] = {260, 100};
    draws.seed(5489);
    EXPECT_EQ(shareSales(estimate, GameValues{}, 0, draws, nullptr),
              (std::vector<std::int64_t>{
                  static_cast<std::int64_t>(static_cast<std::int64_t>((d1 + 0.9) * (100 / 260.0 * 1000) + 0.5) * 0.5),
                  static_cast<std::int64_t>(static_cast<std::int64_t>((d2 + 0.9) * (70 / 260.0 * 100) + 0.5) * 0.02) + 1,
                  static_cast<std::int64_t>(static_cast<std::int64_t>((d3 + 0.9) * (90 / 260.0 * 50) + 0.5) * 0.02)}));

    // The bar of 0.6 of the best, from each side, the draws worked by hand: n / 2^32 x 0.2 of the
    // generator's first three words 3499211612, 581869302 and 3890346734 are 0.162945, 0.027095 and
    // 0.181158. The best sells trunc(trunc(1.062945 x 100 / sum x 1,000 + 0.5) x 0.5); the other two
    // cover 0.02 of 100 buyers, so each is 0 before the extra unit.
    const struct {
        int above, other;  // scores against the best's 100
        std::vector<std::int64_t> expected;
    } bars[] = {
        // Sum 225: trunc(1.062945 x 444.44 + 0.5) = 472, x 0.5 = 236; 0.927095 x 28.89 + 0.5 gives 27
        // and 0.54, 0, + 1 at 0.65; 1.081158 x 26.67 + 0.5 gives 29 and 0.58, 0: 0.6 is not above 0.6.
        {65, 60, {236, 1, 0}},
        // Sum 220: 483 x 0.5 = 241; 26 x 0.02 = 0, + 1 at 0.61; 29 x 0.02 = 0 at 0.59.
        {61, 59, {241, 1, 0}},
    };
    for (const auto& c : bars) {
        OfferRow above = base(), other = base();
        above.score = c.above, above.coverage = 0.02, above.demand = 100;
        other.score = c.other, other.coverage = 0.02, other.demand = 100;
        estimate.rows = {best, above, other};
        estimate.totals["1-Sedan"] = {100.0 + c.above + c.other, 100};
        draws.seed(5489);
        EXPECT_EQ(shareSales(estimate, GameValues{}, 0, draws, nullptr), c.expected) << c.above << " " << c.other;
    }
}

TEST(SalesEstimate, TheVehiclesAndTheCitysValuesComeFromTheirRecords) {
    // Each part falling short of its sum takes its share off the modifier.
    struct Quality {
        PartSums sums;
        double expected;
    } quality[] = {
        {{1, 0.35, 0.45, 0.45, 0.45, 0.36}, 1.0},
        {{0.9, 0.35, 0.45, 0.45, 0.45, 0.36}, 1.0 - 0.07},
        {{1, 0.3, 0.45, 0.45, 0.45, 0.36}, 1.0 - 0.05},
        {{1, 0.35, 0.4, 0.45, 0.45, 0.36}, 1.0 - 0.06},
        {{1, 0.35, 0.45, 0.4, 0.45, 0.36}, 1.0 - 0.08},
        {{1, 0.35, 0.45, 0.45, 0.4, 0.36}, 1.0 - 0.08},
        {{1, 0.35, 0.45, 0.45, 0.45, 0.3}, 1.0 - 0.08},
        {{0, 0, 0, 0, 0, 0}, 1.0 - 0.07 - 0.05 - 0.06 - 0.08 - 0.08 - 0.08},
    };
    for (const Quality& q : quality) EXPECT_EQ(qualityModifier(q.sums), q.expected);

    // Parts 12 years old add nothing, 13 years 0.05, 16 years 0.2 + 0.25; above 1 the sum takes
    // the power 1.2 before the vehicle's age adds 0.8, or (age / 10)^1.6 from 10 on.
    struct Age {
        int engine, chassis, gearbox, age;
        double expected;
    } ages[] = {
        {1938, 1938, 1938, 9, 0.8},
        {1937, 1938, 1938, 9, 0.05f + 0.8f},
        {1934, 1938, 1938, 9, 0.45f + 0.8f},
        {1934, 1934, 1934, 9, fastPow(0.45f + 0.45f + 0.45f, 1.2f) + 0.8f},
        {1938, 1938, 1938, 10, fastPow(1.0f, 1.6f)},
        {1938, 1938, 1938, 15, fastPow(1.5f, 1.6f)},
    };
    for (const Age& a : ages)
        EXPECT_FLOAT_EQ(static_cast<float>(agePenalty(1950, a.age, a.engine, a.chassis, a.gearbox)),
                        static_cast<float>(a.expected))
            << a.engine << " " << a.age;

    // The city's buyers: 2,000,000 people x 0.04775 (51 years) x growth 1 x buy rate 1.2 x
    // interest 1 = 114,600; with no inflation the swing is 0: x 0.85 x buyer rate 1 x 0.5.
    GameValues game;
    game.years = 51;
    game.buyRate = 1.2;
    CityValues city;
    city.population = 2000000;
    city.growth = 1;
    city.buyerRate = 1;
    struct Buyers {
        int govern;
        std::int64_t expected;
    } buyers[] = {{1, 48705}, {0, 24352}, {-1, 0}};
    for (const Buyers& b : buyers) {
        city.govern = b.govern;
        RandomGenerator draws;
        draws.seed(5489);
        EXPECT_EQ(cityBaseBuyers(city, game, draws), b.expected) << b.govern;
        RandomGenerator twin;
        twin.seed(5489);
        twin.nextInt();
        EXPECT_EQ(draws.nextInt(), twin.nextInt()) << "one draw for the city";
    }
    // Inflation 40 and a fluctuation of 0.75 let the swing reach 0.075.
    city.govern = 1;
    city.inflation = 40;
    RandomGenerator draws;
    draws.seed(5489);
    RandomGenerator twin;
    twin.seed(5489);
    EXPECT_EQ(cityBaseBuyers(city, game, draws),
              static_cast<std::int64_t>((twin.nextRealExclusive(40 / 400.0 * 0.75) + 0.85) * 114600.0f * 1.0f * 0.5));
    // An inflation without bound makes the swing, and so the buyers, no finite number: they count 0.
    city.inflation = std::numeric_limits<float>::infinity();
    EXPECT_EQ(cityBaseBuyers(city, game, draws), 0);

    // The type in the city: its region's popularity, when smaller, cuts the buyers; a region
    // without a popularity keeps the last one; the income is scaled by wealth and the year.
    CarTypeDemand type;
    type.wealthIndex = 25;
    type.popEU = 0.4f;
    type.popAS = 1.5f;
    CityValues place;
    place.capita = 1000;
    place.gas = 0.5f;
    place.baseBuyers = 5000;
    GameValues year;
    year.wealthScale = 1.5;
    struct Region {
        int region;
        double popularity;
        std::int64_t buyers;
    } regions[] = {{2, 0.4f, 2000}, {9, 0.4f, 2000}, {5, 1.5f, 5000}, {0, 1.5f, 5000},
                   {1, 0.1f, 500},  {3, 0.3f, 1500}, {4, 0.6f, 3000}, {6, 0.8f, 4000}};
    type.popNA = 0.1f, type.popSA = 0.3f, type.popAF = 0.6f, type.popAU = 0.8f;
    for (const Region& r : regions) {
        place.region = r.region;
        prepareType(type, place, year);
        EXPECT_EQ(type.regionalPopularity, r.popularity) << r.region;
        EXPECT_EQ(type.demand, r.buyers) << r.region;
        EXPECT_EQ(type.priceCeiling, 2250u) << "(25 / 50 + 1) x 1,000 x 1.5";
        EXPECT_EQ(type.cityGas, 0.5);
    }
    // The ceiling is truncated: an income of 1 gives trunc(1.5 x 1.5) = 2, a city without income 0.
    for (const auto& [capita, ceiling] : {std::pair{1, 2u}, {0, 0u}}) {
        place.capita = capita;
        place.region = 2;
        prepareType(type, place, year);
        EXPECT_EQ(std::make_tuple(type.regionalPopularity, type.demand, type.priceCeiling, type.cityGas),
                  std::make_tuple(static_cast<double>(0.4f), std::int64_t{2000}, std::uint64_t{ceiling}, 0.5))
            << "income " << capita;
    }
}
