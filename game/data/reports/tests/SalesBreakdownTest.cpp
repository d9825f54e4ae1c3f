// The sales breakdown under a city's sales-by-price chart: the steps of a vehicle's score
// worked by hand, every offer of its type ranked by its estimated sales, a vehicle not yet
// offered there, and a look that draws from the game's generator and leaves no row behind.
#include <filesystem>
#include <regex>

#include <fmt/format.h>

#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "data/reports/tests/PageChecks.h"
#include "data/testing/MarketWorld.h"

namespace fs = std::filesystem;

namespace {

struct Row {
    std::string text, formula, result;
};

class SalesBreakdown : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        copySiteTemplates(user + "Sites/");
        gd->reportTemplatesRead_ = false;  // the game was made before the templates were there
        services->words[114] = "${0}";
        for (int id = 2065; id <= 2101; ++id) services->words[id] = "w" + std::to_string(id);
        sql("UPDATE CitiesInfo SET REGION = 2 WHERE City_ID = 2");
        branch(1, 0, 2);
        branch(2, 1, 2);
        car(1, 0, 60, 1000);
        car(2, 0, 40, 800);
        car(3, 1, 50, 900);
        offer(1, 0, 1, 2, 1, 3000);
        offer(2, 1, 2, 2, 3, 2600);
    }
    std::string breakdown(int city, int car, const std::string& price) {
        EXPECT_TRUE(gd->generateWorldMapChart(7, std::to_string(city), "Sedan", price, std::to_string(car)));
        return readFile(gd->reportFolder + "cityForSalePerCapita.html");
    }
    // The three-cell rows of a table: the steps (found by their header), the ranking (by its
    // heading); the ranking's two-cell total row is not among them.
    static std::vector<Row> rows(const std::string& page, const char* table) {
        const size_t from = page.find(table), to = page.find("</table>", from);
        std::vector<Row> out;
        // A cell never runs on past its own end.
        std::regex row(R"(<tr><td style="word-wrap: break-word">((?:(?!</td>).)*)</td><td>((?:(?!</td>).)*)</td><td>)"
                       R"(((?:(?!</td>).)*)</td></tr>)");
        const std::string part = page.substr(from, to - from);
        for (auto it = std::sregex_iterator(part.begin(), part.end(), row); it != std::sregex_iterator(); ++it)
            out.push_back({(*it)[1], (*it)[2], (*it)[3]});
        return out;
    }
};

}  // namespace

TEST_F(SalesBreakdown, AVehiclesScoreIsWorkedStepByStepAndEveryOfferOfItsTypeIsRanked) {
    // No inflation in the city: its buyers take no swing from their draw.
    sql("UPDATE CitiesInfo SET City_INF = 0 WHERE City_ID = 2");
    RandomGenerator game = gd->random();
    RandomGenerator twin = gd->random();
    // The page's draws follow one another: the chart's, the city's, then two for each offer.
    twin.nextRealExclusive(0.1);
    twin.nextRealExclusive(0.1);
    const std::uint32_t d5 = twin.nextIntUpTo(5), d100 = twin.nextIntUpTo(100);
    const std::string page = breakdown(2, 1, "3000");

    // Player images 50 + 50 + 10 + 5 x 50; every rating 60 weighted by the sedan's wants; the
    // branch's 10 of 10 staff (200), morale 90, sales 0.5 x 200 and focus 0.2 x 200; image 1;
    // no automatic gearbox; 5 dealers x 2; the player's marketing in the city, 11.4 / 9 in
    // single precision; overall 60 x 25.
    const int drawn = 7177 + 10 * (15 + static_cast<int>(d5));
    const float marketing = 11.4f / 9;
    const int marketed = static_cast<int>(static_cast<float>(drawn) + static_cast<float>(2000 + d100) * marketing);
    const int scored = marketed + 1500;
    // The parts are two years old, the car five: the age penalty is 0.8.
    const float age = fasterPow(0.8f, 1.2f);
    const int aged = static_cast<int>(static_cast<float>(scored) / age);
    // The price 3000 less (0.2 + 1) x 200 of focus, against 3 x 4,000 of income.
    const double ratio = (3 / 1.25 * 4000 / 2760 - 1.25) / 3;
    const int priced = static_cast<int>(aged + aged * ratio);
    // 2,000,000 people x 0.04775 x buy rate 1.344 = 128,352; x 0.85 x 0.5 = 54,549, of whom
    // the region's 0.3 buy a sedan: 16,364. Then the three parts of the demand, each in single
    // precision: dealers and marketing, the marketing and the racing image, the fuel wish.
    const double buyers = 16364, m2 = marketing;
    float demand = static_cast<float>(7 * 0.1 * (0.01 * buyers + 3) * 10 + (buyers + m2 * m2 * 0.2 * buyers));
    demand = static_cast<float>(demand + (0.15 * buyers * m2 + 10 / 100.0 * 0.05 * buyers));
    demand = static_cast<float>(demand + 1.0 * 0.5 * 0.05 * buyers);
    const std::string y1 = fmt::format("{}", gd->yearFactor(1.01f)), y2 = fmt::format("{}", gd->yearFactor(1.015f));
    const std::vector<Row> expected = {
        {"w2068", "(50+50+10)+(50*5)", "360"},
        {"w2069", "(60*(1+0.2))*5", "720"},
        {"w2070", "(60*(1+0.5))*5", "1170"},
        {"w2071", "(60*(1+0.5))*5", "1620"},
        {"w2072", "(((60 *(1+0.5)) * (1+1)) * (1^2) )*5", "2520"},
        {"w2073", "(60*(1+0.3))*5*( 1+ (0 * 5 * " + y1 + "))", "2910"},
        {"w2074", "((60+(10/2.0))*(1+0.5))*5", "3397"},
        {"w2075", "(60*(1+0.5))*5", "3847"},
        {"w2076", "(60*8)*5", "6247"},
        {"w2077", "(60*(1+0.5))*5", "6697"},
        {"w2078", " 200 + 90 +140", "7127"},
        {"w2079", " 1 * 50 ", "7177"},
        {"w2098", " 0 * 5 * " + y2 + " ", "7177"},
        {"w2080", " 10 * (15+" + std::to_string(d5) + ") ", std::to_string(drawn)},
        {"w2081", " " + fmt::format("{}", marketing) + " * (2000+" + std::to_string(d100) + ") ",
         std::to_string(marketed)},
        {"w2082", "60 * 25", std::to_string(scored)},
        {"w2085", "", ""},  // engine smoothness 50 is above 0.3 x 35
        {"w2087", "", ""},  // morale 90
        {"w2090", "", ""},  // top speed 200 above the expected 75
        {"w2091", std::to_string(scored) + " * 1", std::to_string(scored)},
        {"w2093", std::to_string(scored) + " / " + fmt::format("{}", age), std::to_string(aged)},
        {"w2094", std::to_string(aged) + " + (" + std::to_string(aged) + " * " + fmt::format("{}", ratio) + ")",
         std::to_string(priced)},
        {"w2095", std::to_string(static_cast<std::int64_t>(demand)), ""},
    };
    const std::vector<Row> steps = rows(page, "w2065");
    ASSERT_EQ(steps.size(), expected.size()) << page;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(steps[i].text, expected[i].text) << i;
        EXPECT_EQ(steps[i].formula, expected[i].formula) << expected[i].text;
        EXPECT_EQ(steps[i].result, expected[i].result) << expected[i].text;
    }
    // Plain bordered tables: the terms under their three headings, the ranking opened by its
    // total under the column names, and no script of their own.
    EXPECT_NE(page.find("<Table border=\"2px\"><tr><th>w2065</th><th>w2066</th><th>w2067</th></tr>"), std::string::npos);
    EXPECT_NE(page.find("<th>w2067</th></tr><tr><td style=\"word-wrap: break-word\">" + gd->word(11000) + "</td><td>"),
              std::string::npos)
        << page;
    EXPECT_EQ(page.find("DataTable"), std::string::npos);

    // The ranking: both offers of the type in the city, the vehicle in bold with the score its
    // steps ended on, the best seller first, and their sum as the total.
    const std::vector<Row> ranking = rows(page, "w2097</center></h2>");
    ASSERT_EQ(ranking.size(), 2u) << page;
    auto units = [](const Row& r) {
        std::string digits;
        for (char c : r.formula)
            if (c != ',') digits += c;
        return std::stoll(digits);
    };
    const Row* mine = nullptr;
    for (const Row& r : ranking)
        if (r.text == "<b>" + gd->getCarNameFromID(1, true) + "</b>") mine = &r;
    ASSERT_NE(mine, nullptr) << page;
    EXPECT_EQ(mine->result, addThousandsSeparators(intToString(priced)));
    EXPECT_GE(units(ranking[0]), units(ranking[1]));
    EXPECT_NE(page.find("<td>" + addThousandsSeparators(longLongToString(units(ranking[0]) + units(ranking[1]))) +
                        "</td></tr><tr>"),
              std::string::npos);

    // Looking drew from the game's generator.
    EXPECT_NE(gd->random().stateText(), game.stateText());
}

// The city's buyers behind the vehicle's demand step follow the difficulty's buy rate, played on
// too: 2,000,000 people x curve x (1 + 0.2) x rate, x 0.85 x 0.5 (government 1), of whom the
// region's 0.3 buy a sedan. The demand from them as in the test above.
TEST_F(SalesBreakdown, TheBuyersBehindTheDemandFollowTheDifficultysBuyRate) {
    sql("UPDATE CitiesInfo SET City_INF = 0 WHERE City_ID = 2");
    const struct {
        const char* what;
        int year, difficulty;
        bool playedOn;
        double buyers;
        bool interestRate = true;  // false: the save has no interest rate
    } cases[] = {
        // curve 51 x 0.00025 + 0.035 = 0.04775 x 1.344 x 2,000,000 = 128,352 -> 54,549 -> 16,364
        {"1950, difficulty 0: x 1.12", 1950, 0, false, 16364},
        // 0.04775 x 1.272 x 2,000,000 = 121,476 -> 51,627 -> 15,488
        {"1950, difficulty 1: x 1.06", 1950, 1, false, 15488},
        // 0.04775 x 1.236 x 2,000,000 = 118,038 -> 50,166 -> 15,049
        {"1950, difficulty 2: x 1.03", 1950, 2, false, 15049},
        // The last year before 1970: curve 70 x 0.00025 + 0.035 = 0.0525 x 1.236 x 2,000,000 = 129,780
        // -> 55,156 -> 16,546
        {"1969, difficulty 2: x 1.03", 1969, 2, false, 16546},
        // From 1970: curve 0.05275 x 1.2 / (1.05 + 0) x 2,000,000 = 120,571.4 -> 51,242 -> 15,372
        {"1970, difficulty 2: / (1.05 + 0)", 1970, 2, false, 15372},
        // curve 0.05525 x 1.2 / 1.1 x 2,000,000 = 120,545.5 -> 51,231 -> 15,369
        {"1980, difficulty 1: / (1 + 0.1)", 1980, 1, false, 15369},
        // curve 81 x 0.00025 + 0.035 = 0.05525 x 1.2 / 1.15 x 2,000,000 = 115,304.3 -> 49,004 -> 14,701
        {"1980, difficulty 2: / (1.05 + 0.1)", 1980, 2, false, 14701},
        // curve 0.27125 - 0.002 x 121 = 0.02925 x 1.2 / 1.5 x 2,000,000 = 46,800 -> 19,890 -> 5,967
        {"played on, difficulty 1: / 1.5", 2020, 1, true, 5967},
        // 0.02925 x 1.2 / 1.55 x 2,000,000 = 45,290.3 -> 19,248 -> 5,774
        {"played on, difficulty 2: / 1.55", 2020, 2, true, 5774},
        // A save without an interest rate counts it 0: the city has no buyers, and the demand is the
        // dealers' 7 x 0.1 x (0 + 3) x 10 = 21 alone.
        {"no interest rate", 1950, 0, false, 0, false},
    };
    const double m2 = 11.4f / 9;
    const auto rate = gd->readGameInfo("Current_GlobalInterestRate", false);
    ASSERT_TRUE(rate);
    for (const auto& r : cases) {
        gd->writeGameInfo("Difficulty_Setting", std::to_string(r.difficulty));
        gd->currentYear = r.year;
        gd->fewMoreTurns = r.playedOn;
        // The row without a rate takes it out inside a savepoint rolled back after the row.
        if (!r.interestRate)
            sql("SAVEPOINT rate; DELETE FROM GameInfo WHERE GameInfo_Varible = 'Current_GlobalInterestRate'");
        float demand = static_cast<float>(7 * 0.1 * (0.01 * r.buyers + 3) * 10 + (r.buyers + m2 * m2 * 0.2 * r.buyers));
        demand = static_cast<float>(demand + (0.15 * r.buyers * m2 + 10 / 100.0 * 0.05 * r.buyers));
        demand = static_cast<float>(demand + 1.0 * 0.5 * 0.05 * r.buyers);
        const std::vector<Row> steps = rows(breakdown(2, 1, "3000"), "w2065");
        const auto step = std::find_if(steps.begin(), steps.end(), [](const Row& s) { return s.text == "w2095"; });
        ASSERT_NE(step, steps.end()) << r.what;
        EXPECT_EQ(step->formula, std::to_string(static_cast<std::int64_t>(demand))) << r.what;
        if (!r.interestRate) sql("ROLLBACK TO rate; RELEASE rate");
    }
    gd->fewMoreTurns = false;
    EXPECT_EQ(gd->readGameInfo("Current_GlobalInterestRate", false), rate);
}

// The top speed the sedan's buyers expect: V + (0.5 - 0.3) x V, V = trunc(1.05 x years + 10) by the
// calendar and 137 while played on, whatever the year. The vehicle's top speed of 60 falls short of
// it, so the steps show the cut of the score it had after its overall rating.
TEST_F(SalesBreakdown, TheTopSpeedBuyersExpectFollowsTheYearAndIsFixedWhenPlayedOn) {
    sql("UPDATE CarInfo SET Spec_TopSpeed = 60 WHERE Car_ID = 1");
    const struct {
        const char* what;
        int year;
        bool playedOn;
        int expected;
    } cases[] = {
        {"1950: V = trunc(63.55) = 63, 63 + 12.6", 1950, false, 75},
        {"2030: V = trunc(147.55) = 147, 147 + 29.4", 2030, false, 176},
        {"2030 played on: V = 137, 137 + 27.4", 2030, true, 164},
    };
    for (const auto& c : cases) {
        gd->currentYear = c.year;
        gd->fewMoreTurns = c.playedOn;
        const std::vector<Row> steps = rows(breakdown(2, 1, "3000"), "w2065");
        auto step = [&](const char* text) {
            const auto at = std::find_if(steps.begin(), steps.end(), [&](const Row& s) { return s.text == text; });
            return at == steps.end() ? Row{"none", "", ""} : *at;
        };
        const int before = std::stoi(step("w2082").result);
        const float factor = 60.0f / static_cast<float>(c.expected);
        const auto after = static_cast<std::int64_t>(static_cast<float>(before) * factor);
        EXPECT_EQ(step("w2088").text, "w2088") << c.what;
        EXPECT_EQ(step("w2089").formula, std::to_string(before) + " * (60 / " + std::to_string(c.expected) + ")") << c.what;
        EXPECT_EQ(step("w2089").result, floatToString(static_cast<float>(before) * factor)) << c.what;
        EXPECT_EQ(step("w2090").text, "none") << c.what;
        EXPECT_EQ(step("w2091").formula, std::to_string(after) + " * 1") << c.what;
    }
    gd->fewMoreTurns = false;
}

// A city with the id 0 counts its marketing like any other: the player's there is 11.4 / 9.
TEST_F(SalesBreakdown, TheMarketingOfTheCityWithId0Counts) {
    ASSERT_EQ(value("SELECT COUNT(*) FROM CitiesInfo WHERE City_ID = 0"), "0");
    sql("UPDATE CitiesInfo SET City_ID = 0 WHERE City_ID = 2");
    sql("UPDATE BranchInfo SET City_ID = 0 WHERE City_ID = 2");
    sql("UPDATE CarDistro SET City_ID = 0 WHERE City_ID = 2");
    sql("UPDATE Marketing SET City = 0 WHERE City = 2");
    RandomGenerator twin = gd->random();
    twin.nextRealExclusive(0.1);  // the chart's draw, then the city's
    twin.nextRealExclusive(0.1);
    twin.nextIntUpTo(5);
    const std::uint32_t d100 = twin.nextIntUpTo(100);
    const std::vector<Row> steps = rows(breakdown(0, 1, "3000"), "w2065");
    const auto at = std::find_if(steps.begin(), steps.end(), [](const Row& s) { return s.text == "w2081"; });
    ASSERT_NE(at, steps.end());
    EXPECT_EQ(at->formula, " " + fmt::format("{}", 11.4f / 9) + " * (2000+" + std::to_string(d100) + ") ");
}

// The map's branch factor scales the branch's dealers, sales resources and focus as they are read and
// once more in their terms; without a map it is 1, and no map takes it above 2. The branch: 5
// dealers, sales 0.5, focus 0.2, 10 of 10 staff (200) at morale 90; 6,697 before these terms and
// the image's 50 after them.
TEST_F(SalesBreakdown, TheMapsBranchFactorScalesTheBranchsTerms) {
    sql("UPDATE CitiesInfo SET City_INF = 0 WHERE City_ID = 2");
    MapInfo half = *services->selectedMap(), wide = half;
    half.MapName = "Half", half.BranchDealerAdjust = 0.5f;
    wide.MapName = "Wide", wide.BranchDealerAdjust = 3;
    const MapInfo* halfMap = &services->addMap(half);
    const MapInfo* wideMap = &services->addMap(wide);
    const struct {
        const char* what;
        const MapInfo* map;
        const char* staffTerms;  // staffing + morale + sales and focus
        int afterStaff, dealerTerm;
    } cases[] = {
        // trunc(5 x 1) x 2 x 1 = 10; 0.5 x 200 + 0.2 x 200 = 140
        {"no map: 1", nullptr, " 200 + 90 +140", 7127, 10},
        // trunc(5 x 0.5) = 2, x 2 x 0.5 = 2; 0.25 x 200 x 0.5 + 0.1 x 200 x 0.5 = 25 + 10
        {"a map's 0.5", halfMap, " 200 + 90 +35", 7022, 2},
        // 3 is held at 2: 10 x 2 x 2 = 40; 1 x 200 x 2 + 0.4 x 200 x 2 = 400 + 160
        {"a map's 3, held at 2", wideMap, " 200 + 90 +560", 7547, 40},
    };
    for (const auto& c : cases) {
        services->selectMap(c.map);
        RandomGenerator twin = gd->random();
        twin.nextRealExclusive(0.1);  // the chart's draw, then the city's
        twin.nextRealExclusive(0.1);
        const std::uint32_t d5 = twin.nextIntUpTo(5);
        const std::vector<Row> steps = rows(breakdown(2, 1, "3000"), "w2065");
        auto step = [&](const char* text) {
            const auto at = std::find_if(steps.begin(), steps.end(), [&](const Row& s) { return s.text == text; });
            return at == steps.end() ? Row{} : *at;
        };
        EXPECT_EQ(step("w2078").formula, c.staffTerms) << c.what;
        EXPECT_EQ(step("w2078").result, std::to_string(c.afterStaff)) << c.what;
        EXPECT_EQ(step("w2080").formula, " " + std::to_string(c.dealerTerm) + " * (15+" + std::to_string(d5) + ") ")
            << c.what;
        EXPECT_EQ(step("w2080").result, std::to_string(c.afterStaff + 50 + c.dealerTerm * (15 + static_cast<int>(d5))))
            << c.what;
    }
}

// An offer below a tenth of its cost sells 1,000,000 units; a rival's is then multiplied by the
// difficulty's factor (none at 0 or an unknown difficulty), the player's never.
TEST_F(SalesBreakdown, ARivalsOfferBelowCostSellsAMillionTimesTheDifficultysFactor) {
    sql("UPDATE CarDistro SET SellPrice = 50");  // under 1,000 / 10 and 900 / 10
    const struct {
        int difficulty;
        const char *player, *rival;
    } cases[] = {{0, "1,000,000", "1,000,000"},
                 {1, "1,000,000", "1,150,000"},
                 {2, "1,000,000", "1,500,000"},
                 {3, "1,000,000", "1,000,000"}};
    for (const auto& c : cases) {
        gd->writeGameInfo("Difficulty_Setting", std::to_string(c.difficulty));
        const std::vector<Row> ranking = rows(breakdown(2, 1, "50"), "w2097</center></h2>");
        auto sold = [&](const std::string& name) {
            const auto at = std::find_if(ranking.begin(), ranking.end(), [&](const Row& r) { return r.text == name; });
            return at == ranking.end() ? std::string("none") : at->formula;
        };
        EXPECT_EQ(sold("<b>" + gd->getCarNameFromID(1, true) + "</b>"), c.player) << c.difficulty;
        EXPECT_EQ(sold(gd->getCarNameFromID(3, true)), c.rival) << c.difficulty;
    }
}

// The income behind the price band: 4,000 x the wealth scale x (3 / 50 + 1). The scale is 1.15 at
// difficulty 1 and 1.3 at difficulty 2 before 1915, 1 from then on, and before 1910 grows by
// (1910 - year) / 22. The vehicle's offer alone at 3,000, 1,000 dealers and no buyers in a region
// where the sedan has no popularity: the demand is the dealers' (10 - 3) x 0.1 x 3 x 2,000 = 4,200
// in every year, so only the band moves the units.
TEST_F(SalesBreakdown, TheWealthScaleOfTheYearAndDifficultyPlacesTheBandThatSharesTheBuyers) {
    sql("UPDATE CitiesInfo SET City_INF = 0 WHERE City_ID = 2");
    sql("UPDATE CarTypes SET EUpop = 0");
    sql("UPDATE BranchInfo SET Current_Dealer = 1000 WHERE Branch_ID = 1");
    sql("DELETE FROM CarDistro WHERE Index_ID = 2");
    const struct {
        const char* what;
        int year, difficulty;
        std::uint64_t ceiling;  // trunc(1.06 x 4,000 x scale), the scale in single precision first
    } cases[] = {
        {"1914, difficulty 1: 1.15", 1914, 1, 4876},
        {"1914, difficulty 2: 1.3", 1914, 2, 5512},
        {"1915, difficulty 1: 1", 1915, 1, 4240},
        {"1909, difficulty 0: 1 / 22 + 1", 1909, 0, 4432},  // 4,000 x 1.0454545 = 4,181.818
    };
    const float marketing = 11.4f / 9;
    for (const auto& c : cases) {
        gd->writeGameInfo("Difficulty_Setting", std::to_string(c.difficulty));
        gd->currentYear = c.year;
        // The band, no wider after 1945: r - (2 x 0.2 + 0.1 m) raised to 0.1, r + 0.225 + 0.15 m.
        const float r = 3000.0f / static_cast<float>(c.ceiling + 1);
        float low = r - ((1 + 3.0f / 3) * 0.2f + 0.1f * marketing);
        const float high = r + 3.0f / 3 * 0.225f + 0.15f * marketing;
        if (low < 0.1f) low = 0.1f;
        const double coverage = (high - low) / (0.2f * fasterPow((high + low) / 1.8f, 2.7f) + 0.75f) / 3;
        // Its share: the page's draws, the city's, the offer's two, then the share's.
        RandomGenerator twin = gd->random();
        twin.nextRealExclusive(0.1);
        twin.nextRealExclusive(0.1);
        twin.nextIntUpTo(5);
        twin.nextIntUpTo(100);
        const double d = twin.nextRealBelow(0.2);
        // Staffing 0.25 x (0.0125 x 100 + 0.0125 x 200) + 0.5 = 1.4375; value 3,000 / 39,000 + 0.9.
        std::int64_t units = static_cast<std::int64_t>((d + 0.9) * 4200.0 * 1.4375 + 0.5);
        units = static_cast<std::int64_t>(units * coverage);
        units = static_cast<std::int64_t>(units / (3000 / 39000.0 + 0.9));
        const std::vector<Row> ranking = rows(breakdown(2, 1, "3000"), "w2097</center></h2>");
        ASSERT_EQ(ranking.size(), 1u) << c.what;
        EXPECT_EQ(ranking[0].formula, addThousandsSeparators(longLongToString(units))) << c.what;
    }
}

TEST_F(SalesBreakdown, AVehicleNotOfferedThereJoinsAtTheTypedPriceAndLeavesNothingBehind) {
    const std::string rows0 = value("SELECT COUNT(*) FROM CarDistro");
    // A save whose offers cannot be deleted: an offer row written for the look would stay and be
    // sold at the month end.
    sql("CREATE TRIGGER KeepOffers BEFORE DELETE ON CarDistro BEGIN SELECT RAISE(ABORT, 'kept'); END");
    struct Case {
        int city, car;
        const char* price;
        bool ranked;         // the player has a branch in city 2 only; there is no vehicle 99
        const char* sold;    // the vehicle's sales, where the case fixes them
    } cases[] = {{2, 2, "2500", true, nullptr},
                 {2, 2, "", true, "1,000,000"},  // no price: 0, below a tenth of its cost
                 {3, 1, "2500", false, nullptr},
                 {2, 99, "2500", false, nullptr}};
    for (const Case& c : cases) {
        const std::string page = breakdown(c.city, c.car, c.price);
        const std::vector<Row> ranking = rows(page, "w2097</center></h2>");
        const auto mine = std::find_if(ranking.begin(), ranking.end(), [&](const Row& r) {
            return r.text == "<b>" + gd->getCarNameFromID(c.car, true) + "</b>";
        });
        EXPECT_EQ(mine != ranking.end(), c.ranked) << c.city << " " << c.car;
        if (c.sold && mine != ranking.end()) {
            EXPECT_EQ(mine->formula, c.sold) << c.price;
        }
        EXPECT_EQ(rows(page, "w2065").empty(), !c.ranked) << c.city << " " << c.car;
        EXPECT_EQ(ranking.size(), c.ranked ? 3u : 0u) << c.city << " " << c.car;
        if (!c.ranked) {
            EXPECT_NE(page.find(gd->word(11000) + "</td><td>0</td></tr></table>"), std::string::npos) << c.car;
        }
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro"), rows0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro WHERE Index_ID = 9999999999 OR Index_ID < 0"), "0");
    sql("DROP TRIGGER KeepOffers");

    // The vehicle joins through the player's own branch in the city, not a rival's there: the
    // rival's branch has no staff and morale 40, the player's 10 of 10 at morale 90, sales 0.5
    // and focus 0.2.
    sql("UPDATE BranchInfo SET Employees = 0, Employee_Moral = 40 WHERE Branch_ID = 2");
    const std::vector<Row> steps = rows(breakdown(2, 2, "2500"), "w2065");
    const auto staff = std::find_if(steps.begin(), steps.end(), [](const Row& s) { return s.text == "w2078"; });
    ASSERT_NE(staff, steps.end());
    EXPECT_EQ(staff->formula, " 200 + 90 +140");
}

// The player's vehicles take part whatever their state, the rivals' only on sale, and none
// whose engine burns a fuel the game does not list.
TEST_F(SalesBreakdown, OnlyVehiclesOnSaleWithAKnownFuelTakePart) {
    car(4, 1, 50, 900, 0);
    car(5, 0, 50, 900, 0);
    car(6, 1, 50, 900);
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, slider_eco, slider_materials, slider_tech, "
        "slider_compoenents, Rating_Smooth, yearbuilt, Fueltype, Status, unitcost) VALUES "
        "(2, 1, 'Peat', 0.5, 0.5, 0.5, 0.5, 50, 1948, 'Peat', 1, 100)");
    sql("UPDATE CarInfo SET Engine_ID = 2 WHERE Car_ID = 6");
    offer(3, 1, 2, 2, 4, 2600);
    offer(4, 0, 1, 2, 5, 2600);
    offer(5, 1, 2, 2, 6, 2600);
    const std::vector<Row> ranking = rows(breakdown(2, 1, "3000"), "w2097</center></h2>");
    auto ranked = [&](int car) {
        const std::string name = gd->getCarNameFromID(car, true);
        return std::any_of(ranking.begin(), ranking.end(),
                           [&](const Row& r) { return r.text == name || r.text == "<b>" + name + "</b>"; });
    };
    const struct {
        int car;
        bool ranked;
    } cases[] = {{1, true}, {3, true}, {4, false}, {5, true}, {6, false}};
    for (const auto& c : cases) EXPECT_EQ(ranked(c.car), c.ranked) << c.car;
    EXPECT_EQ(ranking.size(), 3u);
}

// Priced far beyond every buyer, the two offers and the typed vehicle sell nothing: equal
// sales rank the later offer first, so the vehicle that joins at the typed price leads, then
// the rival's offer, then the player's first one.
TEST_F(SalesBreakdown, AmongEqualSalesTheLaterOfferRanksFirst) {
    sql("UPDATE CarDistro SET SellPrice = 900000000");
    const std::vector<Row> ranking = rows(breakdown(2, 2, "900000000"), "w2097</center></h2>");
    ASSERT_EQ(ranking.size(), 3u);
    const std::string order[] = {"<b>" + gd->getCarNameFromID(2, true) + "</b>", gd->getCarNameFromID(3, true),
                                 gd->getCarNameFromID(1, true)};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ranking[i].text, order[i]) << i;
        EXPECT_EQ(ranking[i].formula, "0") << i;
    }
}
