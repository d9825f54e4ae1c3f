// Random events on the small world: the same seed draws the same events again; regional
// demand, booms and busts, fuel and stock market events with their exact amounts; the
// company events and the decisions put to the player.
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <tuple>

#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class RandomEvents : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->computeYearFactors();
        services->words[2501] = "{0} sells better in {1}";
        services->words[2505] = "{0} sells worse in {1}";
        services->words[2508] = "Economic boom";
        services->words[2509] = "Boom in {0}";
        services->words[2511] = "Economic bust";
        services->words[2514] = "New trade deals";
        services->words[2518] = "Worse trade";
        services->words[2549] = "Factory fire";
        services->words[2550] = "A fire has destroyed a factory of {0} in {1}.";
        services->words[2566] = "Taxes {0}, bill {1}";
        services->words[2574] = "Fine {0}";
        services->words[2554] = "{0} {1} late by {2}";
        services->words[2570] = "{0} {1} over by {2}";
        services->words[661] = "Engine";
        services->words[337] = "Vehicle";
        services->words[13792] = "Settle for {0}";
        services->words[14687] = "Unrest among {0}";
        services->words[100] = "factory workers";
        sql("DELETE FROM Memos; DELETE FROM ActionChoices; DELETE FROM Strike");
        sql("UPDATE CarTypes SET Year = 1900, Death = 3000, NApop = 0.3, EUpop = 0.3");
    }
    std::string state() {
        std::string out;
        for (const char* q :
             {"SELECT group_concat(NApop || EUpop || SApop || AFpop || ASpop || AUpop) FROM CarTypes",
              "SELECT group_concat(City_POPGROWTH || City_ECOGROWTH || City_MNFGROWTH) FROM CitiesInfo",
              "SELECT group_concat(PopularityValues) FROM FuelComponents",
              "SELECT group_concat(FUNDS_ONHAND || STOCKS_PRICE || IMAGE_WORK) FROM CompanyList",
              "SELECT group_concat(Headline || Body) FROM Memos"})
            out += value(q) + "\n";
        for (const auto& n : gd->newsItems) out += n.headline + n.body + n.image + "\n";
        return out;
    }
    // The first seed from `from` on whose month draws popularity event `number` (7 + a draw of 0..5; events 9
    // and 11 also draw their table, 0 for the chassis frames).
    static std::uint32_t popularitySeed(std::uint32_t number, std::uint32_t from = 1) {
        return seedWhere(
            [&](RandomGenerator& probe) {
                if (7 + probe.nextIntUpTo(5) != number) return false;
                return (number != 9 && number != 11) || probe.nextIntUpTo(10) == 0;
            },
            from);
    }
    // The step d that the event moves its one qualifying row by, replayed from the seed.
    static double popularityStep(std::uint32_t seed, std::uint32_t number) {
        RandomGenerator twin;
        twin.seed(seed);
        twin.nextIntUpTo(5);
        if (number == 9 || number == 11) twin.nextIntUpTo(10);
        return static_cast<float>(twin.nextRealExclusive(0.025));
    }
    // The first seed whose vehicle lawsuit draws the given kind (the vehicle is the database's pick, no draw of
    // the game), and a twin of the game's generator seeded alike and standing after that draw.
    static std::uint32_t lawsuitSeed(int kind) {
        return seedWhere([&](RandomGenerator& probe) { return static_cast<int>(probe.nextIntUpTo(4)) == kind; });
    }
    static RandomGenerator afterLawsuitKind(std::uint32_t seed) {
        RandomGenerator twin;
        twin.seed(seed);
        twin.nextIntUpTo(4);
        return twin;
    }
    // A whole amount as the memos show money: with thousands separators.
    static std::string grouped(std::int64_t amount) {
        std::string text = std::to_string(amount);
        for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(static_cast<std::size_t>(at), ",");
        return text;
    }
    // The vehicle lawsuit event run once for each seed from 1 to n.
    void sueForSeeds(std::uint32_t n) {
        for (std::uint32_t seed = 1; seed <= n; ++seed) {
            gd->random().seed(seed);
            gd->randomCompanyEvent(33, 7, 1950);
        }
    }
};

TEST_F(RandomEvents, TheSameSeedDrawsTheSameEvents) {
    sql("UPDATE CompanyList SET STOCKS_PRICE = 20, TAXES = 1000");
    std::string runs[2];
    for (std::string& run : runs) {
        sql("SAVEPOINT replay");
        gd->newsItems.clear();
        gd->random().seed(99);
        gd->database().SeedRandom(99);  // the database's draws among rows
        for (int month = 0; month < 40; ++month) gd->generateRandomEvent(1 + month % 6);
        run = state();
        sql("ROLLBACK TO replay");
        sql("RELEASE replay");
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0], state()) << "the run drew events";
}

// Each drawn column with the map's region of the same place: NApop North (region 1), EUpop the
// map's region 2, SApop its region 3, and on.
TEST_F(RandomEvents, RegionalDemandRisesAndFalls) {
    const char* columns[] = {"NApop", "EUpop", "SApop", "AFpop", "ASpop", "AUpop"};
    const char* names[] = {"North", "South", "East", "Sunset", "Isles", "Outer"};  // the map's regions 1 to 6
    services->words[2500] = "Demand up";
    services->words[2504] = "Demand down";
    gd->newMemoFlag = false;
    for (std::uint32_t region = 0; region < 6; ++region) {
        for (bool increase : {true, false}) {
            SCOPED_TRACE(std::string(columns[region]) + (increase ? " rises" : " falls"));
            sql("UPDATE CarTypes SET NApop = 0.3, EUpop = 0.3, SApop = 0.3, AFpop = 0.3, ASpop = 0.3, AUpop = 0.3");
            sql("DELETE FROM Memos");
            const std::uint32_t seed = seedWhere([&](RandomGenerator& g) { return g.nextIntUpTo(5) == region; });
            gd->random().seed(seed);
            RandomGenerator replay;
            replay.seed(seed);
            replay.nextIntUpTo(5);
            const double u = replay.nextRealExclusive(1.0);
            gd->randomEventIncreaseOrDecreaseVehicleDemand(increase, 1950, 7, 1950);
            // Rise: + (0.005 + 0.03 u); fall: x (0.75 + 0.1 u).
            const double expected = increase ? 0.3 + static_cast<float>(0.005 + 0.03 * u)
                                             : 0.3 * static_cast<float>(0.75 + 0.1 * u);
            EXPECT_NEAR(std::stod(value(std::string("SELECT ") + columns[region] + " FROM CarTypes")), expected, 1e-9);
            // The whole memo: the player's, type 9, dated as given, no achievement, priority 1 and no pop-up.
            EXPECT_EQ(value("SELECT Headline || '|' || Body || '|' || Type || '|' || Turn || '|' || Year || '|' || "
                            "Achievement || '|' || AchievementText || '|' || CompanyID || '|' || Priority FROM Memos"),
                      std::string(increase ? "Demand up" : "Demand down") + "|Sedan sells " +
                          (increase ? "better" : "worse") + " in " + names[region] + "|9|7|1950|0||0|1");
            EXPECT_FALSE(gd->newMemoFlag);
        }
    }
    // With two living types the event changes the first type of the database's random order and names it:
    // the same selection, run here on the same seed, names that type. Over the seeds tried each type comes
    // first at least once, so neither a fixed pick nor a later row of the order passes.
    sql("CREATE TEMP TABLE Twin AS SELECT * FROM CarTypes; UPDATE Twin SET IndexID = 2, CarType = 'Coupe'; "
        "INSERT INTO CarTypes SELECT * FROM Twin; DROP TABLE Twin");
    std::set<std::string> firsts;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        for (bool increase : {true, false}) {
            SCOPED_TRACE("database seed " + std::to_string(seed) + (increase ? ", rise" : ", fall"));
            sql("UPDATE CarTypes SET NApop = 0.3, EUpop = 0.3, SApop = 0.3, AFpop = 0.3, ASpop = 0.3, AUpop = 0.3");
            sql("DELETE FROM Memos");
            gd->database().SeedRandom(seed);
            const std::string first =
                value("SELECT CarType FROM CarTypes WHERE Year <= 1950 AND Death > 1950 ORDER BY RANDOM() LIMIT 1");
            firsts.insert(first);
            gd->database().SeedRandom(seed);
            gd->random().seed(3);
            gd->randomEventIncreaseOrDecreaseVehicleDemand(increase, 1950, 7, 1950);
            EXPECT_EQ(value("SELECT group_concat(CarType) FROM CarTypes WHERE "
                            "ABS(NApop + EUpop + SApop + AFpop + ASpop + AUpop - 1.8) > 1e-9"),
                      first);
            EXPECT_EQ(value("SELECT substr(Body, 1, instr(Body, ' sells') - 1) FROM Memos"), first);
        }
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"Coupe", "Sedan"}));
}

// Kind 1 draws its event as U(6): event 0 raises a type's demand in the drawn region, event 1 lowers
// it, each with the memo of its own, dated the month after the current one.
TEST_F(RandomEvents, TheFirstKindsEventsZeroAndOneRaiseAndLowerRegionalDemand) {
    const char* columns[] = {"NApop", "EUpop", "SApop", "AFpop", "ASpop", "AUpop"};
    const char* names[] = {"North", "South", "East", "Sunset", "Isles", "Outer"};
    const int month = gd->getCurrentTurn(true), next = month == 12 ? 1 : month + 1;
    for (const auto& [number, increase] : {std::pair{0u, true}, std::pair{1u, false}}) {
        SCOPED_TRACE(number);
        sql("UPDATE CarTypes SET NApop = 0.3, EUpop = 0.3, SApop = 0.3, AFpop = 0.3, ASpop = 0.3, AUpop = 0.3");
        sql("DELETE FROM Memos");
        // The seed draws the event from 0..6 where 0..7 would draw another, then a region from 0..5 where
        // 0..6 would draw another: a wrong bound on either draw changes the event or the region.
        const std::uint32_t seed = seedWhere([&](RandomGenerator& g) {
            RandomGenerator wider;
            wider.setStateText(g.stateText());
            if (g.nextIntUpTo(6) != number || wider.nextIntUpTo(7) == number) return false;
            wider.setStateText(g.stateText());
            return g.nextIntUpTo(5) != wider.nextIntUpTo(6);
        });
        RandomGenerator replay;
        replay.seed(seed);
        replay.nextIntUpTo(6);
        const std::uint32_t region = replay.nextIntUpTo(5);
        const double u = replay.nextRealExclusive(1.0);
        gd->random().seed(seed);
        gd->generateRandomEvent(1);
        const double expected = increase ? 0.3 + static_cast<float>(0.005 + 0.03 * u)
                                         : 0.3 * static_cast<float>(0.75 + 0.1 * u);
        EXPECT_NEAR(std::stod(value(std::string("SELECT ") + columns[region] + " FROM CarTypes")), expected, 1e-9);
        EXPECT_NEAR(std::stod(value("SELECT NApop + EUpop + SApop + AFpop + ASpop + AUpop FROM CarTypes")),
                    1.5 + expected, 1e-9)
            << "the other regions keep theirs";
        EXPECT_EQ(value("SELECT Body || '|' || Type || '|' || Turn FROM Memos"),
                  std::string("Sedan sells ") + (increase ? "better" : "worse") + " in " + names[region] + "|9|" +
                      std::to_string(next));
    }
}

// Kind 1's events 2 to 5 are the booms and busts: 2 a country's boom, 3 its bust, 4 a world region's
// boom (new trade deals), 5 its bust (worse trade); each names its picture in the month's news.
TEST_F(RandomEvents, TheFirstKindsEventsTwoToFiveAreCountryAndRegionBoomsAndBusts) {
    sql("UPDATE CitiesInfo SET City_GOVERN = 1");
    struct Case {
        std::uint32_t number;
        const char* image;
    } cases[] = {{2, "EconomicBoom.jpg"}, {3, "EconomicBust.jpg"}, {4, "NewTradeDeals.jpg"}, {5, "WorseTrade.jpg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        gd->newsItems.clear();
        gd->random().seed(seedWhere([&](RandomGenerator& g) { return g.nextIntUpTo(6) == c.number; }));
        gd->generateRandomEvent(1);
        ASSERT_EQ(gd->newsItems.size(), 1u);
        EXPECT_EQ(gd->newsItems[0].image, c.image);
    }
}

// A fall picks only a type whose demand in the region is above 0.008; every region holds the same
// figure, so whichever region is drawn, one column falls at 0.009 and none at 0.008.
TEST_F(RandomEvents, ADemandFallNeedsTheRegionAbove0008) {
    for (const auto& [demand, fallen] : {std::pair{"0.009", "1"}, std::pair{"0.008", "0"}}) {
        const std::string d = demand;
        sql("UPDATE CarTypes SET NApop = " + d + ", EUpop = " + d + ", SApop = " + d + ", AFpop = " + d +
            ", ASpop = " + d + ", AUpop = " + d);
        gd->random().seed(4);
        gd->randomEventIncreaseOrDecreaseVehicleDemand(false, 1950, 7, 1950);
        EXPECT_EQ(value("SELECT (NApop < " + d + ") + (EUpop < " + d + ") + (SApop < " + d + ") + (AFpop < " + d +
                        ") + (ASpop < " + d + ") + (AUpop < " + d + ") FROM CarTypes"),
                  fallen)
            << d;
    }
}

TEST_F(RandomEvents, BoomsAndBustsMoveEveryCityOfThePlace) {
    sql("UPDATE CitiesInfo SET City_GOVERN = 1, City_POPGROWTH = 1, City_ECOGROWTH = 1, City_MNFGROWTH = 1");
    // Cities 2 and 3 in one country: the country is drawn among the cities, so it comes twice as often.
    sql("UPDATE CitiesInfo SET City_COUNTRY = (SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 2) WHERE City_ID = 3");
    // Several seeds, so that the first country of the list is drawn as well as the last.
    std::set<std::string> drawn;
    for (std::uint32_t seed : {8u, 9u, 10u, 11u, 12u, 13u}) {
        for (bool boom : {true, false}) {
            SCOPED_TRACE(seed);
            sql("UPDATE CitiesInfo SET City_POPGROWTH = 1, City_ECOGROWTH = 1, City_MNFGROWTH = 1");
            gd->newsItems.clear();
            gd->random().seed(seed);
            gd->database().SeedRandom(seed);
            RandomGenerator replay;
            replay.seed(seed);
            // eco, pop and mnf: 0.0002 + 0.0004 x a draw each; the country is the database's pick among the cities'.
            const double eco = static_cast<float>(0.0002 + 0.0004 * replay.nextRealExclusive(1.0));
            const double pop = static_cast<float>(0.0002 + 0.0004 * replay.nextRealExclusive(1.0));
            const double mnf = static_cast<float>(0.0002 + 0.0004 * replay.nextRealExclusive(1.0));
            const auto countries = column("SELECT DISTINCT City_COUNTRY FROM CitiesInfo");
            gd->randomEventEconomicBoomsAndBusts(boom, true, 6, 1950);
            const std::string country = value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_POPGROWTH <> 1 LIMIT 1");
            drawn.insert(country);
            EXPECT_EQ(gd->random().nextInt(), replay.nextInt()) << "three draws of the game's generator";
            const double sign = boom ? 1 : -1;
            for (const std::string& c : countries) {
                const double factor = c == country ? sign : 0;
                for (db::Query q = gd->query("SELECT City_POPGROWTH, City_ECOGROWTH, City_MNFGROWTH FROM CitiesInfo "
                                             "WHERE City_COUNTRY = ?",
                                             {c});
                     q.next();) {
                    EXPECT_NEAR(q.real(0), 1 + factor * pop, 1e-12) << c;
                    EXPECT_NEAR(q.real(1), 1 + factor * eco, 1e-12) << c;
                    EXPECT_NEAR(q.real(2), 1 + factor * mnf, 1e-12) << c;
                }
            }
            ASSERT_EQ(gd->newsItems.size(), 1u);
            if (boom) { EXPECT_EQ(gd->newsItems[0].body, "Boom in " + country); }
            EXPECT_EQ(gd->newsItems[0].headline, boom ? "Economic boom" : "Economic bust");
            EXPECT_EQ(gd->newsItems[0].image, boom ? "EconomicBoom.jpg" : "EconomicBust.jpg");
        }
    }
    EXPECT_EQ(drawn.size(), 2u) << "both countries drawn";
}

// A region's boom or bust: the region is the database's pick, then eco, pop and mnf at 0.0002 + 0.0003 x a draw each.
TEST_F(RandomEvents, ARegionsBoomsAndBustsMoveItsCitiesByTheSmallerSpread) {
    for (bool boom : {true, false}) {
        sql("UPDATE CitiesInfo SET City_GOVERN = 1, City_POPGROWTH = 1, City_ECOGROWTH = 1, City_MNFGROWTH = 1");
        gd->random().seed(8);
        RandomGenerator replay;
        replay.seed(8);
        // The region is the database's pick among the cities'; the game's generator draws the three rates.
        const double eco = static_cast<float>(0.0002 + 0.0003 * replay.nextRealExclusive(1.0));
        const double pop = static_cast<float>(0.0002 + 0.0003 * replay.nextRealExclusive(1.0));
        const double mnf = static_cast<float>(0.0002 + 0.0003 * replay.nextRealExclusive(1.0));
        gd->randomEventEconomicBoomsAndBusts(boom, false, 6, 1950);
        const std::string region = value("SELECT REGION FROM CitiesInfo WHERE City_POPGROWTH <> 1 LIMIT 1");
        ASSERT_FALSE(region.empty());
        ASSERT_FALSE(gd->newsItems.empty());
        EXPECT_EQ(gd->newsItems.back().headline, boom ? "New trade deals" : "Worse trade");
        const double sign = boom ? 1 : -1;
        for (db::Query q = gd->query("SELECT City_POPGROWTH, City_ECOGROWTH, City_MNFGROWTH, REGION FROM CitiesInfo");
             q.next();) {
            const double factor = q.text(3) == region ? sign : 0;
            EXPECT_NEAR(q.real(0), 1 + factor * pop, 1e-12) << q.text(3);
            EXPECT_NEAR(q.real(1), 1 + factor * eco, 1e-12) << q.text(3);
            EXPECT_NEAR(q.real(2), 1 + factor * mnf, 1e-12) << q.text(3);
        }
    }
}

// Events 8 and 10 move one current fuel's popularity up or down by d, a draw below 0.025; event 9 one row of
// the drawn component table (0: chassis frames) up by d.
TEST_F(RandomEvents, PopularityEventsMoveOneComponentByASmallDraw) {
    sql("UPDATE FuelComponents SET Year = 1900, Death = 3000, PopularityValues = 1");
    sql("UPDATE ChassisFrameComponents SET Year = 1900, Death = 3000, PopularityValues = 0.01");
    const std::string fuel = value("SELECT MIN(IndexID) FROM FuelComponents");
    const std::string frame = value("SELECT MIN(IndexID) FROM ChassisFrameComponents");
    ASSERT_NE(fuel, "");
    ASSERT_NE(frame, "");
    struct Case {
        std::uint32_t number;  // 7 + the first draw
        const char* others;    // the other fuels' popularity, outside the event's condition
        const char* table;
        std::string id;
        double sign;
    } cases[] = {
        {8, "1", "FuelComponents", fuel, 1}, {10, "0.01", "FuelComponents", fuel, -1},
        {9, "1", "ChassisFrameComponents", frame, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        sql(std::string("UPDATE FuelComponents SET PopularityValues = ") + c.others);
        sql(std::string("UPDATE ") + c.table + " SET PopularityValues = 0.3 WHERE IndexID = " + c.id);
        const std::uint32_t seed = popularitySeed(c.number);
        const double d = popularityStep(seed, c.number);
        gd->random().seed(seed);
        gd->generateRandomEvent(2);
        EXPECT_NEAR(std::stod(value(std::string("SELECT PopularityValues FROM ") + c.table + " WHERE IndexID = " + c.id)),
                    0.3 + c.sign * d, 1e-12);
        sql(std::string("UPDATE ") + c.table + " SET PopularityValues = " + (c.number == 9 ? "0.01" : "1") +
            " WHERE IndexID = " + c.id);
    }
}

// The one row an event may move must lie inside its bounds: made before this year and not yet dead, and below
// 0.5 for a fuel's gain (event 8) or a frame's rise of event 11, above 0.05 for a fuel's loss (10) or a frame's
// rise of event 9. A row just inside each bound (by the sixth decimal a popularity is kept in) moves by d; one
// on the bound stays where it is.
TEST_F(RandomEvents, APopularityEventMovesOnlyARowInsideItsBounds) {
    // Not row 0: with no row inside the bounds the event moves row 0, if it exists and meets the condition.
    sql("INSERT INTO FuelComponents (IndexID, Name) VALUES (900, 'Test fuel')");
    sql("INSERT INTO ChassisFrameComponents (IndexID, Name) VALUES (900, 'Test frame')");
    sql("INSERT OR IGNORE INTO FuelComponents (IndexID, Name) VALUES (0, 'Fuel 0')");
    sql("INSERT OR IGNORE INTO ChassisFrameComponents (IndexID, Name) VALUES (0, 'Frame 0')");
    sql("INSERT OR IGNORE INTO FuelComponents (IndexID, Name) VALUES (1, 'Fuel 1')");
    const std::string fuel = "900", frame = "900";
    const int Y = gd->currentYear;
    const struct {
        std::uint32_t number;
        double popularity;
        int born, death;  // relative to the current year
        bool moves;
    } rows[] = {{8, 0.499999, -1, 1, true}, {8, 0.5, -1, 1, false}, {10, 0.050001, -1, 1, true},
                {10, 0.05, -1, 1, false},   {9, 0.050001, -1, 1, true}, {9, 0.05, -1, 1, false},
                {8, 0.3, 0, 1, false},   {8, 0.3, -1, 0, false},
                {9, 0.3, 0, 1, false},   {9, 0.3, -1, 0, false},  {10, 0.3, 0, 1, false},  {10, 0.3, -1, 0, false},
                {11, 0.499999, -1, 1, true}, {11, 0.5, -1, 1, false}, {11, 0.3, 0, 1, false}, {11, 0.3, -1, 0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.number) + " at " + std::to_string(row.popularity) + " born " +
                     std::to_string(row.born) + " dies " + std::to_string(row.death));
        const bool isFuel = row.number == 8 || row.number == 10;
        const std::string table = isFuel ? "FuelComponents" : "ChassisFrameComponents";
        const std::string id = isFuel ? fuel : frame;
        // Every other row lies outside the event's condition.
        sql("UPDATE FuelComponents SET Year = 1900, Death = 3000, PopularityValues = " +
            std::string(row.number == 8 ? "1" : "0.01"));
        sql("UPDATE ChassisFrameComponents SET Year = 1900, Death = 3000, PopularityValues = " +
            std::string(row.number == 11 ? "1" : "0.01"));
        char popularity[32];
        std::snprintf(popularity, sizeof popularity, "%.6f", row.popularity);
        sql("UPDATE " + table + " SET PopularityValues = " + popularity + ", Year = " + std::to_string(Y + row.born) +
            ", Death = " + std::to_string(Y + row.death) + " WHERE IndexID = " + id);
        // With no row inside the bounds the event falls to row 0; one on the bound there stays too.
        const bool onBound = !row.moves && row.born == -1 && row.death == 1;
        if (onBound) sql("UPDATE " + table + " SET PopularityValues = " + popularity + " WHERE IndexID = 0");
        // A fuel out of its years falls to row 0 too: rows 0 and 1 beside it, out of their years and inside the
        // bound, are no candidates, and only row 0 moves (unlinked, so no evening touches them).
        const bool outOfYears = isFuel && !row.moves && !onBound;
        if (outOfYears)
            sql("UPDATE FuelComponents SET PopLink = -1, PopularityValues = " + std::string(popularity) + ", Year = " +
                std::to_string(Y + row.born) + ", Death = " + std::to_string(Y + row.death) + " WHERE IndexID IN (0, 1)");
        const std::uint32_t seed = popularitySeed(row.number);
        const double d = popularityStep(seed, row.number);
        gd->random().seed(seed);
        gd->generateRandomEvent(2);
        const double expected = row.popularity + (row.moves ? (row.number == 10 ? -d : d) : 0.0);
        EXPECT_NEAR(std::stod(value("SELECT PopularityValues FROM " + table + " WHERE IndexID = " + id)), expected,
                    1e-12);
        if (onBound) {
            EXPECT_NEAR(std::stod(value("SELECT PopularityValues FROM " + table + " WHERE IndexID = 0")), row.popularity,
                        1e-12);
        }
        if (outOfYears) {
            EXPECT_NEAR(std::stod(value("SELECT PopularityValues FROM FuelComponents WHERE IndexID = 0")),
                        row.popularity + (row.number == 10 ? -d : d), 1e-12);
            EXPECT_NEAR(std::stod(value("SELECT PopularityValues FROM FuelComponents WHERE IndexID = 1")), row.popularity,
                        1e-12);
        }
    }
}

// A row on the bound is not even drawn among the candidates: beside one fuel inside the bound (row 900) a
// second one on it (901: 0.5 for a gain, 0.05 for a loss) leaves the draw to the one, so it moves by d each time.
TEST_F(RandomEvents, APopularityEventDrawsOnlyAmongRowsInsideItsBounds) {
    sql("INSERT INTO FuelComponents (IndexID, Name) VALUES (900, 'Inside'), (901, 'On the bound')");
    for (auto [number, inside, bound] : {std::tuple{8u, "0.499999", "0.5"}, {10u, "0.050001", "0.05"}}) {
        for (std::uint32_t found = 0, seed = popularitySeed(number); found < 4;
             ++found, seed = popularitySeed(number, seed + 1)) {
            SCOPED_TRACE(std::to_string(number) + " seed " + std::to_string(seed));
            sql("UPDATE FuelComponents SET Year = 1900, Death = 3000, PopularityValues = " +
                std::string(number == 8 ? "1" : "0.01"));
            sql(std::string("UPDATE FuelComponents SET PopularityValues = ") + inside + " WHERE IndexID = 900");
            sql(std::string("UPDATE FuelComponents SET PopularityValues = ") + bound + " WHERE IndexID = 901");
            const double d = popularityStep(seed, number);
            gd->random().seed(seed);
            gd->generateRandomEvent(2);
            EXPECT_NEAR(std::stod(value("SELECT PopularityValues FROM FuelComponents WHERE IndexID = 900")),
                        std::stod(inside) + (number == 8 ? d : -d), 1e-12);
            EXPECT_NEAR(std::stod(value("SELECT PopularityValues FROM FuelComponents WHERE IndexID = 901")),
                        std::stod(bound), 1e-12);
        }
    }
}

TEST_F(RandomEvents, StockMarketsFollowTheCompaniesImage) {
    // Event 19 (kind 3, draw 5): x (0.98 + image / 300); event 20 (kind 4, draw 0): x (1 - (100 - image) / 300).
    sql("UPDATE CompanyList SET STOCKS_PRICE = 30, IMAGE_GLOBAL_GENERAL = 60");
    sql("UPDATE CompanyList SET STOCKS_PRICE = 0 WHERE ID = 1");
    // A share priced below 1 still moves: 0.5 x (0.98 + 90 / 300) = 0.64, then 0.64 x (1 - 10 / 300) = 0.6186667.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, STOCKS_PRICE, IMAGE_GLOBAL_GENERAL) VALUES "
        "(2, 'Penny Cars', 1, 2, 0.5, 90)");
    services->words[2576] = "Stock boom";
    services->words[2577] = "Shares rise";
    services->words[2578] = "Stock bust";
    services->words[2579] = "Shares fall";
    gd->newsItems.clear();
    auto news = [&] {
        std::string out;
        for (const auto& n : gd->newsItems)
            out += std::to_string(n.turn) + "/" + std::to_string(n.year) + " " + std::to_string(n.type) + " " +
                   n.headline + ": " + n.body + " (" + n.image + ")\n";
        return out;
    };
    for (std::uint32_t seed = 1;; ++seed) {  // a seed whose kind-3 draw is 5
        RandomGenerator probe;
        probe.seed(seed);
        if (probe.nextIntUpTo(5) == 5) {
            gd->random().seed(seed);
            break;
        }
    }
    gd->generateRandomEvent(3);
    EXPECT_NEAR(std::stod(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 0")), 30 * (0.98 + 60 / 300.0), 1e-9);
    EXPECT_EQ(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 1"), "0");
    EXPECT_NEAR(std::stod(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 2")), 0.64, 1e-9);
    // The news of the current month (June 1950), important.
    EXPECT_EQ(news(), "6/1950 1 Stock boom: Shares rise (StockBoom.jpg)\n");
    gd->newsItems.clear();
    for (std::uint32_t seed = 1;; ++seed) {
        RandomGenerator probe;
        probe.seed(seed);
        if (probe.nextIntUpTo(5) == 0) {
            gd->random().seed(seed);
            break;
        }
    }
    gd->generateRandomEvent(4);
    EXPECT_NEAR(std::stod(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 0")),
                30 * (0.98 + 60 / 300.0) * (1 - 40 / 300.0), 1e-9);
    EXPECT_EQ(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 1"), "0");
    EXPECT_NEAR(std::stod(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 2")), 0.6186666667, 1e-9);
    EXPECT_EQ(news(), "6/1950 1 Stock bust: Shares fall (StockBust.jpg)\n");
}

// Kind 6 draws its event as 32 + U(5): a seed whose first word (of three bits) is 6 passes over it to
// a 0, the lobbying offer 32 (its own draw always below the effect over the cost here); a bound of 6
// would have taken the 6 (38: no event).
TEST_F(RandomEvents, TheSixthKindDrawsItsEventUpToFive) {
    sql("UPDATE CompanyList SET EFFECT_COST_LOBBYING = 1000000000000 WHERE ID = 0");
    std::uint32_t seed = 1;
    for (;; ++seed) {
        RandomGenerator probe, wider;
        probe.seed(seed);
        wider.seed(seed);
        if (probe.nextIntUpTo(5) == 0 && wider.nextIntUpTo(6) == 6) {
            gd->random().seed(seed);
            break;
        }
    }
    gd->generateRandomEvent(6);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices WHERE Type = 9500"), "1");
    // Kind 5 draws 26 + U(5), 26 to 31, none of them an event: on the same seed a bound of 6 would reach 32,
    // the lobbying offer. It takes its one draw and changes nothing.
    sql("DELETE FROM ActionChoices");
    gd->random().seed(seed);
    gd->generateRandomEvent(5);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0");
    RandomGenerator after;
    after.seed(seed);
    after.nextIntUpTo(5);
    EXPECT_EQ(gd->random().nextIntUpTo(1000000), after.nextIntUpTo(1000000)) << "one draw taken";
}

TEST_F(RandomEvents, CompanyEventsHitTheirCompany) {
    sql("UPDATE CompanyList SET TAXES = 1000, TAXES_YTD = 0, FUNDS_ONHAND = 100000, COST_LOBBYING = 1");
    sql("UPDATE CompanyList SET COST_LOBBYING = 0 WHERE ID = 0");
    sql("UPDATE CitiesInfo SET City_CAP = 4000");
    // Tax bill: (1 + u) x TAXES + TAXES / (k + 1), k = U(10), on a seed where U(11) would give another k.
    std::uint32_t seed = 1;
    for (;; ++seed) {
        RandomGenerator probe, wider;
        probe.seed(seed);
        wider.seed(seed);
        if (probe.nextIntUpTo(10) != wider.nextIntUpTo(11)) break;
    }
    gd->random().seed(seed);
    RandomGenerator replay;
    replay.seed(seed);
    const std::int64_t k = replay.nextIntUpTo(10);
    const double u = replay.nextRealExclusive(1.0);
    const auto bill = static_cast<std::int64_t>((1 + u) * 1000 + 1000 / (k + 1));
    gd->randomCompanyEvent(16, 7, 1950);
    EXPECT_EQ(value("SELECT FUNDS_ONHAND || '|' || TAXES_YTD FROM CompanyList WHERE ID = 0"),
              std::to_string(100000 - bill) + "|" + std::to_string(bill));
    // Fine: the only company without lobbying is the player (the database's pick, no draw of the game);
    // City_CAP of its HQ x (20 + draw).
    const std::int64_t fine = 4000 * (20 + replay.nextIntUpTo(100));
    gd->randomCompanyEvent(18, 7, 1950);
    EXPECT_EQ(value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), std::to_string(100000 - bill - fine));
    EXPECT_EQ(value("SELECT Body FROM Memos ORDER BY indexID DESC LIMIT 1"),
              "Fine " + std::to_string(fine / 1000) + "," + [&] {
                  std::string t = std::to_string(fine % 1000);
                  return std::string(3 - t.size(), '0') + t;
              }());

    // Press: images stay inside 0 to 100 (n is 1 to 5).
    sql("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = 1");
    sql("UPDATE CompanyList SET IMAGE_WORK = 99.5 WHERE ID = 0");
    gd->randomEventPress(true, 7, 1950);
    EXPECT_EQ(value("SELECT IMAGE_WORK FROM CompanyList WHERE ID = 0"), "100.0");
    EXPECT_EQ(value("SELECT Type || '|' || Priority FROM Memos ORDER BY indexID DESC LIMIT 1"), "6|2")
        << "the player's press memo";
    sql("UPDATE CompanyList SET IMAGE_QUALITY = 0.5 WHERE ID = 0");
    gd->randomEventPress(false, 7, 1950);
    EXPECT_EQ(value("SELECT IMAGE_QUALITY FROM CompanyList WHERE ID = 0"), "0.0");
    // ... each of the three images.
    const char* images = "SELECT IMAGE_GLOBAL_GENERAL || '|' || IMAGE_QUALITY || '|' || IMAGE_WORK FROM CompanyList WHERE ID = 0";
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 99.5, IMAGE_QUALITY = 99.5, IMAGE_WORK = 99.5 WHERE ID = 0");
    gd->randomEventPress(true, 7, 1950);
    EXPECT_EQ(value(images), "100.0|100.0|100.0");
    sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 0.5, IMAGE_QUALITY = 0.5, IMAGE_WORK = 0.5 WHERE ID = 0");
    gd->randomEventPress(false, 7, 1950);
    EXPECT_EQ(value(images), "0.0|0.0|0.0");

    // Dealers: in 1895 the draw is from 0 only.
    branch(1, 0, 1);
    gd->currentYear = 1895;
    gd->randomCompanyEvent(23, 7, 1950);
    EXPECT_EQ(value("SELECT Current_Dealer FROM BranchInfo"), "5");
}

// Each company event that hits the player tells it by its own memo (type, headline, body, the
// month and year given, priority) and only some pop up. The player is the one company in play.
TEST_F(RandomEvents, EachCompanyEventTellsThePlayerByItsOwnMemo) {
    const std::pair<int, const char*> texts[] = {
        {2521, "Disruption"}, {2522, "Lines stop"},     {2553, "Late"},        {2569, "Over budget"},
        {2561, "Good press"}, {2562, "Praised"},        {2563, "Bad press"},   {2564, "Criticised"},
        {2565, "Tax bill"},   {2580, "Better plants"},  {2581, "Improved"},    {2582, "Cheaper"},
        {2583, "Savings"},    {2584, "More dealers"},   {2585, "Dealers join"}};
    for (const auto& [id, text] : texts) services->words[id] = text;
    sql("UPDATE CompanyList SET ACTIVE = 0 WHERE ID <> 0");
    sql("UPDATE CompanyList SET TAXES = 1, TAXES_YTD = 0 WHERE ID = 0");
    car(10, 0, 50, 100);
    sql("UPDATE CarInfo SET Name = 'Zeta', BaseName = 'Zeta', Completion_Time = 4, designcost = 120000, "
        "Current_Overrun = 0");
    // The flaw draws kind 3 (a vehicle) and k = 4: 120000 / 12 / (4 + 6) = 1,000 over, or 4 + 1 = 5 months late.
    // On this seed a draw up to 6 would give 6, not 4.
    const std::uint32_t flaw = seedWhere([](RandomGenerator& probe) {
        if (probe.nextIntUpTo(4) != 3) return false;
        RandomGenerator wider = probe;
        return wider.nextIntUpTo(6) == 6 && probe.nextIntUpTo(5) == 4;
    });
    // The tax bill draws k = 0: (1 + u) x 1 + 1 / 1 is 2.
    const std::uint32_t tax = seedWhere([](RandomGenerator& probe) { return probe.nextIntUpTo(10) == 0; });
    const struct {
        const char* what;
        std::function<void()> event;
        const char* memo;  // Type|Headline|Body|Turn|Year|Priority
        bool popup;
    } rows[] = {
        {"6, production disruption", [&] { gd->randomCompanyEvent(6, 7, 1950); }, "10|Disruption|Lines stop|7|1950|2",
         true},
        {"14, a design late", [&] { gd->random().seed(flaw); gd->randomEventDesignFlaw(false, 7, 1950); },
         "6|Late|Vehicle 1949 T Zeta late by 5|7|1950|3", true},
        {"17, a design over budget", [&] { gd->random().seed(flaw); gd->randomEventDesignFlaw(true, 7, 1950); },
         "6|Over budget|Vehicle 1949 T Zeta over by 1,000|7|1950|3", true},
        {"15, good press", [&] { gd->randomEventPress(true, 7, 1950); }, "6|Good press|Praised|7|1950|2", false},
        {"15, bad press", [&] { gd->randomEventPress(false, 7, 1950); }, "6|Bad press|Criticised|7|1950|2", false},
        {"16, a tax bill", [&] { gd->random().seed(tax); gd->randomCompanyEvent(16, 7, 1950); },
         "4|Tax bill|Taxes 1, bill 2|7|1950|3", true},
        {"21, factory improvements", [&] { gd->randomCompanyEvent(21, 7, 1950); }, "10|Better plants|Improved|7|1950|0",
         false},
        {"22, unit cost savings", [&] { gd->randomCompanyEvent(22, 7, 1950); }, "4|Cheaper|Savings|7|1950|0", false},
        {"23, extra dealers", [&] { gd->randomCompanyEvent(23, 7, 1950); }, "3|More dealers|Dealers join|7|1950|0",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM Memos");
        gd->newMemoFlag = false;
        row.event();
        EXPECT_EQ(value("SELECT group_concat(Type || '|' || Headline || '|' || Body || '|' || Turn || '|' || Year || '|' || "
                        "Priority) FROM Memos"),
                  row.memo);
        EXPECT_EQ(gd->newMemoFlag, row.popup);
    }
    // The disruption also starts the production countdown.
    EXPECT_TRUE(gd->productionDisruption);
    EXPECT_EQ(gd->productionDisruptionStage, 1);
}

// Event 18 fines one company without lobbying (COST_LOBBYING 0) its HQ city's capacity x (20 + a draw of 0 to
// 100): on a seed that draws 5, 4000 x 25 = 100,000. An HQ that is no city is fined 0, with no draw; with
// every company lobbying nobody is fined.
TEST_F(RandomEvents, AFineForNoLobbyingIsTheHQsCapacityTimesADraw) {
    sql("UPDATE CompanyList SET TAXES_YTD = 0");
    const std::uint32_t seed = seedWhere([](RandomGenerator& probe) { return probe.nextIntUpTo(100) == 5; });
    const struct {
        const char* what;
        int unlobbied;  // the one company without lobbying, -1 for none
        int hq;
        const char* funds;  // ID:FUNDS_ONHAND|TAXES_YTD of both companies
        const char* memo;   // Type|Headline|Body|Priority
        bool drawn;         // whether the fine's draw is made
    } rows[] = {
        {"the player, HQ in city 2", 0, 2, "0:0|100000,1:100000|0", "1|Fined|Fine 100,000|3", true},
        {"the player, HQ 99, no city", 0, 99, "0:100000|0,1:100000|0", "1|Fined|Fine 0|3", false},
        {"the rival, HQ in city 2", 1, 2, "0:100000|0,1:0|100000", "", true},
        {"every company lobbying", -1, 2, "0:100000|0,1:100000|0", "", false},
    };
    services->words[2573] = "Fined";
    // Cities 1 and 2 both exist: with nobody picked there is no city, not the first one.
    sql("INSERT OR IGNORE INTO CitiesInfo (City_ID, City_CAP) VALUES (1, 4000)");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM Memos");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = 100000, TAXES_YTD = 0, COST_LOBBYING = (ID <> " +
            std::to_string(row.unlobbied) + "), HQ_ID = " + std::to_string(row.hq));
        gd->random().seed(seed);
        gd->randomCompanyEvent(18, 7, 1950);
        EXPECT_EQ(value("SELECT group_concat(ID || ':' || FUNDS_ONHAND || '|' || TAXES_YTD) FROM (SELECT * FROM "
                        "CompanyList ORDER BY ID)"),
                  row.funds);
        // The draw is made only for a city that exists: after none the generator stands where it started.
        RandomGenerator twin;
        twin.seed(seed);
        if (row.drawn) twin.nextIntUpTo(100);
        EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Type || '|' || Headline || '|' || Body || '|' || Priority), '') "
                        "FROM Memos"),
                  row.memo);
    }
}

// Event 21 raises the factory maxima of one company in play by n = 1 to 5: with the rivals all marques
// (ACTIVE 0) it is the player's every time; so is event 22's cut of the unit costs.
TEST_F(RandomEvents, BetterFactoriesGoOnlyToACompanyInPlay) {
    sql("UPDATE CompanyList SET ACTIVE = 0 WHERE ID <> 0");
    sql("UPDATE CompanyList SET ACTIVE = 1 WHERE ID = 0");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Max_OverallVAL) VALUES (1, 0, 1, 50)");
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        sql("UPDATE FactoryInfo SET Max_OverallVAL = 50");
        RandomGenerator twin;
        twin.seed(seed);  // the one company is the database's pick: n is the game's first draw
        const long long n = twin.nextIntUpTo(4) + 1;
        gd->random().seed(seed);
        gd->randomCompanyEvent(21, 7, 1950);
        EXPECT_EQ(value("SELECT CAST(Max_OverallVAL AS INTEGER) FROM FactoryInfo WHERE Factory_ID = 1"),
                  std::to_string(50 + n))
            << seed;
    }
    // Event 22, cheaper production, likewise: the player's unit cost is cut by (1 - (0.005 + r(0.01))) each time.
    car(40, 0, 50, 100000);
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        sql("UPDATE CarInfo SET unitcost = 100000 WHERE Car_ID = 40");
        RandomGenerator twin;
        twin.seed(seed);  // the one company is the database's pick: f is the game's first draw
        const double f = static_cast<float>(1.0 - (0.005 + twin.nextRealExclusive(0.01)));
        gd->random().seed(seed);
        gd->randomCompanyEvent(22, 7, 1950);
        EXPECT_EQ(value("SELECT unitcost FROM CarInfo WHERE Car_ID = 40"),
                  std::to_string(static_cast<std::int64_t>(100000 * f)))
            << seed;
    }
}

// Event 21 adds n = 1 + a draw of 0 to 4 to the four maxima of every factory of the one company in play, then
// sets each maximum above 100 back to 100. The seed draws n = 1 where a bound of 5 would draw more: 99.5 goes
// to 100.5 and back to 100, 100 to 101 and back to 100, 50 to 51, and 99 to exactly 100, which stays. The
// rival's factory keeps its maxima.
TEST_F(RandomEvents, FactoryImprovementsStopAtAHundred) {
    sql("UPDATE CompanyList SET ACTIVE = (ID = 0)");
    sql("DELETE FROM FactoryInfo");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Max_OverallVAL, Max_EfficentcyVAL, Max_QualityVAL, "
        "Max_SpeedVAL) VALUES (1, 0, 1, 99.5, 100, 50, 99), (2, 1, 2, 99.5, 100, 50, 99)");
    gd->random().seed(seedWhere([](RandomGenerator& probe) {
        RandomGenerator wider = probe;
        return probe.nextIntUpTo(4) == 0 && wider.nextIntUpTo(5) != 0;
    }));
    gd->randomCompanyEvent(21, 7, 1950);
    EXPECT_EQ(value("SELECT group_concat(printf('%g|%g|%g|%g', Max_OverallVAL, Max_EfficentcyVAL, Max_QualityVAL, "
                    "Max_SpeedVAL), ' ') FROM (SELECT * FROM FactoryInfo ORDER BY Factory_ID)"),
              "100|100|51|100 99.5|100|50|99");
}

// Event 15 (kind 3 draws 14 + 1) is good press when its next draw of 0 to 1 is 1 and bad press on 0; the
// press moves all three images of the one company in play by n = 1 + a draw of 0 to 4, up or down. On the
// good row's seed a bound of 2 for the press draw would not give 1, and on each row's a bound of 5 another n.
TEST_F(RandomEvents, ThePressIsGoodOnADrawOfOneAndMovesTheImagesByOneToFive) {
    services->words[2561] = "Good press";
    services->words[2563] = "Bad press";
    sql("UPDATE CompanyList SET ACTIVE = (ID = 0), IMAGE_GLOBAL_GENERAL = 50, IMAGE_QUALITY = 40, IMAGE_WORK = 30");
    for (bool good : {true, false}) {
        SCOPED_TRACE(good ? "good press" : "bad press");
        sql("DELETE FROM Memos");
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 50, IMAGE_QUALITY = 40, IMAGE_WORK = 30 WHERE ID = 0");
        long long n = 0;
        const std::uint32_t seed = seedWhere([&](RandomGenerator& probe) {
            if (probe.nextIntUpTo(5) != 1) return false;
            RandomGenerator wider = probe;
            if ((probe.nextIntUpTo(1) == 1) != good || (good && wider.nextIntUpTo(2) == 1)) return false;
            wider = probe;
            n = probe.nextIntUpTo(4) + 1;
            return wider.nextIntUpTo(5) + 1 != static_cast<std::uint32_t>(n);
        });
        gd->random().seed(seed);
        gd->generateRandomEvent(3);
        const long long step = good ? n : -n;
        EXPECT_EQ(value("SELECT printf('%g|%g|%g', IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, IMAGE_WORK) FROM CompanyList "
                        "WHERE ID = 0"),
                  std::to_string(50 + step) + "|" + std::to_string(40 + step) + "|" + std::to_string(30 + step));
        EXPECT_EQ(value("SELECT group_concat(Headline || '|' || Turn || '|' || Year) FROM Memos"),
                  std::string(good ? "Good press" : "Bad press") + "|7|1950");
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ID <> 0 AND (IMAGE_GLOBAL_GENERAL <> 50 OR IMAGE_QUALITY "
                    "<> 40 OR IMAGE_WORK <> 30)"),
              "0")
        << "a company out of play is never in the press";
}

// The extra tax bill (event 16) needs taxes above 0: at 0 nothing is billed and no memo is written; at 1
// the bill is (1 + u) x 1 + 1 / (k + 1) in whole numbers, so 2 when k = 0 and 1 for any larger k. Without
// the player's row there are no taxes to bill: no memo, even on a seed that would bill 2 on taxes of 1.
TEST_F(RandomEvents, AnExtraTaxBillNeedsTaxesAboveZero) {
    struct Row {
        int taxes;
        bool kZero;
        const char* fundsAndBill;  // FUNDS_ONHAND|TAXES_YTD after the event
        const char* memo;
        bool rowless = false;  // the player's CompanyList row deleted
    } rows[] = {
        {0, true, "100000|0", ""},
        {1, true, "99998|2", "Taxes 1, bill 2"},
        {1, false, "99999|1", "Taxes 1, bill 1"},
        {1, true, "<none>", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.taxes) + (row.kZero ? " k = 0" : " k > 0") +
                     (row.rowless ? " without the player's row" : ""));
        sql("DELETE FROM Memos");
        sql("UPDATE CompanyList SET TAXES = " + std::to_string(row.taxes) +
            ", TAXES_YTD = 0, FUNDS_ONHAND = 100000 WHERE ID = 0");
        if (row.rowless) sql("SAVEPOINT rowless; DELETE FROM CompanyList WHERE ID = 0");
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if ((probe.nextIntUpTo(10) == 0) == row.kZero) {
                gd->random().seed(seed);
                break;
            }
        }
        gd->randomCompanyEvent(16, 7, 1950);
        EXPECT_EQ(value("SELECT FUNDS_ONHAND || '|' || TAXES_YTD FROM CompanyList WHERE ID = 0"), row.fundsAndBill);
        EXPECT_EQ(value("SELECT IFNULL(MAX(Body), '') FROM Memos"), row.memo);
        if (row.rowless) sql("ROLLBACK TO rowless; RELEASE rowless");
    }
}

// Extra dealers (event 23): n is drawn from 0 to (year - 1890) / 10 in whole numbers and added to the
// dealers and the dealer limit of every branch of the company; each row's seed draws the top of its range.
TEST_F(RandomEvents, ExtraDealersComeFromATenthOfTheYearsSince1890) {
    sql("UPDATE CompanyList SET ACTIVE = 0 WHERE ID <> 0");
    branch(1, 0, 1);
    branch(2, 0, 2);
    const struct {
        int year;
        std::uint32_t top;
    } rows[] = {{1899, 0}, {1900, 1}, {1950, 6}};
    for (const auto& row : rows) {
        sql("UPDATE BranchInfo SET Current_Dealer = 5, MAX_Dealers = 8");
        gd->currentYear = row.year;
        for (std::uint32_t seed = 1;; ++seed) {  // n at the top of its range (the company is the database's pick)
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(row.top) == row.top) {
                gd->random().seed(seed);
                break;
            }
        }
        gd->randomCompanyEvent(23, 7, 1950);
        EXPECT_EQ(value("SELECT group_concat(Current_Dealer || '/' || MAX_Dealers) FROM BranchInfo"),
                  std::to_string(5 + row.top) + "/" + std::to_string(8 + row.top) + "," + std::to_string(5 + row.top) +
                      "/" + std::to_string(8 + row.top))
            << row.year;
    }
}

// Cheaper production (event 22): one active company's running designs and own lines cost
// (1 - (0.005 + r(0.01))) of what they did, cut to whole money.
TEST_F(RandomEvents, CheaperProductionCutsOneCompanysUnitCosts) {
    car(40, 0, 50, 100000);
    car(41, 1, 50, 100000);
    car(42, 0, 50, 100000, 0);  // off sale (status 0): its unit cost stays
    line(1, 0, 1, 1, 40, 0);
    line(2, 1, 2, 1, 41, 0);
    line(3, 1, 2, 1, 41, 0);
    sql("UPDATE CarManufactor SET Unit_Cost = 100000; UPDATE CarManufactor SET EngineContract = 1 WHERE Index_ID = 3");
    for (int picked : {0, 1}) {  // the player, then the rival: the one company in play, the database's pick
        SCOPED_TRACE(picked);
        sql("UPDATE CarInfo SET unitcost = 100000; UPDATE CarManufactor SET Unit_Cost = 100000");
        sql("UPDATE CompanyList SET ACTIVE = (ID = " + std::to_string(picked) + ")");
        const std::uint32_t seed = 5 + static_cast<std::uint32_t>(picked);
        RandomGenerator twin;
        twin.seed(seed);
        gd->random().seed(seed);
        const double f = static_cast<float>(1.0 - (0.005 + twin.nextRealExclusive(0.01)));
        const std::string cut = std::to_string(static_cast<std::int64_t>(100000 * f));
        gd->randomCompanyEvent(22, 7, 1950);
        EXPECT_EQ(value("SELECT group_concat(unitcost) FROM (SELECT unitcost FROM CarInfo WHERE Car_ID IN (40, 41, 42) "
                        "ORDER BY Car_ID)"),
                  picked == 0 ? cut + ",100000,100000" : "100000," + cut + ",100000");
        EXPECT_EQ(value("SELECT group_concat(Unit_Cost) FROM (SELECT Unit_Cost FROM CarManufactor ORDER BY Index_ID)"),
                  picked == 0 ? cut + ",100000,100000" : "100000," + cut + ",100000")
            << "a contract line keeps its cost";
    }
}

TEST_F(RandomEvents, AFireBurnsAWornFactoryAndPaysOut) {
    // Worn is below 0.3: factory 2 at exactly 0.3 is not.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Value, Finish_Turns, EquipWearVAL) VALUES "
        "(1, 0, 2, 50000, 0, 0.2), (2, 0, 2, 90000, 0, 0.3)");
    line(1, 0, 1, 2, 1, 10);  // unit cost 500 x 10 in reserve
    storage(1, 0, 2, 1, 5);
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 0, INCOME_TURN = 0");
    sql("DELETE FROM Memos");
    gd->newMemoFlag = false;
    services->words[2544] = "Fire";
    services->words[2545] = "Burnt in {0}, lost {1}, paid {2}";
    // a seed that lets the fire happen
    const std::uint32_t seed = seedWhere([&](RandomGenerator& probe) { return probe.nextIntUpTo(1) == 0; });
    gd->random().seed(seed);
    RandomGenerator replay;
    replay.seed(seed);
    replay.nextIntUpTo(1);  // the one worn factory is the database's pick: no draw of the game
    // Payout = (Value + Unit_Cost x Reserve) x (0.5 + 0.5 u).
    const auto payout = static_cast<std::int64_t>((50000 + 500 * 10) * (0.5 + 0.5 * replay.nextRealExclusive(1.0)));
    // The news picture is one of FactoryFire1.jpg to FactoryFire6.jpg, by the draw after the payout's.
    const std::string picture = "FactoryFire" + std::to_string(replay.nextIntUpTo(5) + 1) + ".jpg";
    gd->newsItems.clear();
    gd->randomEventDisasters(6, 1950, 7, 1950);
    ASSERT_EQ(gd->newsItems.size(), 1u);
    EXPECT_EQ(gd->newsItems[0].image, picture);
    // The whole news item: important, of the news month, headline 2549 and body 2550 naming the owner and
    // the factory's place.
    const NewsItem& news = gd->newsItems[0];
    EXPECT_EQ(std::to_string(news.type) + "|" + std::to_string(news.turn) + "|" + std::to_string(news.year) + "|" +
                  news.headline + "|" + news.body,
              "1|6|1950|Factory fire|A fire has destroyed a factory of Player Motors in " +
                  value("SELECT City_NAME || ', ' || City_COUNTRY FROM CitiesInfo WHERE City_ID = 2") + ".");
    EXPECT_EQ(value("SELECT group_concat(Factory_ID) FROM FactoryInfo"), "2");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor") + value("SELECT COUNT(*) FROM ReserveStorage"), "00");
    EXPECT_EQ(value("SELECT FUNDS_ONHAND || '|' || INCOME_TURN FROM CompanyList WHERE ID = 0"),
              std::to_string(payout) + "|" + std::to_string(payout));
    EXPECT_EQ(value("SELECT Type || '|' || Priority FROM Memos ORDER BY indexID DESC LIMIT 1"), "10|3")
        << "the player's pop-up memo of the fire";
    // The whole memo: the player's, of the memo month, naming the place, the loss and the payout.
    EXPECT_EQ(value("SELECT group_concat(Type || '|' || Headline || '|' || Body || '|' || Turn || '|' || Year || '|' || "
                    "CompanyID || '|' || Priority) FROM Memos"),
              "10|Fire|Burnt in " + value("SELECT City_NAME || ', ' || City_COUNTRY FROM CitiesInfo WHERE City_ID = 2") +
                  ", lost 55,000, paid " + grouped(payout) + "|7|1950|0|3");
    EXPECT_TRUE(gd->newMemoFlag);
}

// The fire is one unit: when its payout cannot be booked after the factory is gone, the factory,
// its lines and stock stand as they were, with no memo, no news and no money.
TEST_F(RandomEvents, AFireThatCannotPayOutLeavesTheFactoryStanding) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Value, Finish_Turns, EquipWearVAL) VALUES "
        "(1, 0, 2, 50000, 0, 0.2)");
    line(1, 0, 1, 2, 1, 10);
    storage(1, 0, 2, 1, 5);
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 0, INCOME_TURN = 0");
    sql("DELETE FROM Memos");
    sql("CREATE TEMP TRIGGER refuse BEFORE UPDATE OF FUNDS_ONHAND ON CompanyList BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    gd->newsItems.clear();
    gd->random().seed(seedWhere([&](RandomGenerator& probe) { return probe.nextIntUpTo(1) == 0; }));
    gd->randomEventDisasters(6, 1950, 7, 1950);
    EXPECT_EQ(value("SELECT group_concat(Factory_ID) FROM FactoryInfo"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor") + value("SELECT COUNT(*) FROM ReserveStorage"), "11");
    EXPECT_EQ(value("SELECT FUNDS_ONHAND || '|' || INCOME_TURN FROM CompanyList WHERE ID = 0"), "0|0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
    EXPECT_TRUE(gd->newsItems.empty());
}

TEST_F(RandomEvents, DesignsRunLateOrOverBudget) {
    // The player's vehicle 10 in development with a sibling trim 11, and a sibling 13 with its last
    // month to go (still in development); a finished one 12.
    car(10, 0, 50, 100);
    car(11, 0, 50, 100);
    car(12, 0, 50, 100);
    car(13, 0, 50, 100);
    sql("UPDATE CarInfo SET Completion_Time = 4, designcost = 120000, BaseName = Name, Current_Overrun = 0");
    sql("UPDATE CarInfo SET Completion_Time = 0 WHERE Car_ID = 12");
    sql("UPDATE CarInfo SET Completion_Time = 1 WHERE Car_ID = 13");
    sql("UPDATE CarInfo SET Name = 'Zeta' WHERE Car_ID = 10");
    sql("UPDATE CarInfo SET BaseName = 'Zeta' WHERE Car_ID IN (11, 12, 13)");
    for (bool overrun : {false, true}) {
        // a seed whose kind draw is 3, a vehicle
        const std::uint32_t seed = seedWhere([&](RandomGenerator& probe) { return probe.nextIntUpTo(4) == 3; });
        gd->random().seed(seed);
        RandomGenerator replay;
        replay.seed(seed);
        replay.nextIntUpTo(4);
        const long long k = replay.nextIntUpTo(5);
        gd->randomEventDesignFlaw(overrun, 7, 1950);
        if (overrun)  // 120000 / 12 / (k + 6), on the one design
            EXPECT_EQ(value("SELECT group_concat(Current_Overrun) FROM CarInfo ORDER BY Car_ID"),
                      std::to_string(10000 / (k + 6)) + ",0,0,0");
        else  // k + 1 months, the sibling trims too, the finished one not
            EXPECT_EQ(value("SELECT group_concat(Completion_Time) FROM CarInfo ORDER BY Car_ID"),
                      std::to_string(4 + k + 1) + "," + std::to_string(4 + k + 1) + ",0," + std::to_string(1 + k + 1));
    }
}

// A design is late only while it is in development: a finished vehicle listed first (0 months left) is passed
// over for the next one, which runs k + 1 months late.
TEST_F(RandomEvents, AFlawPassesOverAFinishedDesign) {
    car(20, 0, 50, 100);
    car(21, 0, 50, 100);
    sql("UPDATE CarInfo SET designcost = 120000, Current_Overrun = 0, BaseName = Name || Car_ID, "
        "Completion_Time = Car_ID - 20");
    // a seed whose kind draw is 3, a vehicle
    const std::uint32_t seed = seedWhere([&](RandomGenerator& probe) { return probe.nextIntUpTo(4) == 3; });
    RandomGenerator replay;
    replay.seed(seed);
    replay.nextIntUpTo(4);
    const long long k = replay.nextIntUpTo(5);
    gd->random().seed(seed);
    gd->randomEventDesignFlaw(false, 7, 1950);
    EXPECT_EQ(value("SELECT group_concat(Completion_Time) FROM (SELECT * FROM CarInfo WHERE Car_ID IN (20, 21) "
                    "ORDER BY Car_ID)"),
              "0," + std::to_string(1 + k + 1));
}

// Kinds 0 to 3 make the player's first design of that kind in development late by k + 1 months, and the memo
// names the kind: chassis, engine, gearbox, vehicle (a vehicle by its year, trim and name).
TEST_F(RandomEvents, AFlawNamesTheKindOfTheLateDesign) {
    services->words[660] = "Chassis";
    services->words[662] = "Gearbox";
    car(20, 0, 50, 100);
    sql("UPDATE CarInfo SET designcost = 120000, Completion_Time = 2 WHERE Car_ID = 20");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Name, Design_Cost, Finished_Turns) VALUES "
        "(20, 0, 1, 'Frame', 120000, 2)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, Name, Design_Cost, Finish_Turns) VALUES "
        "(20, 0, 1, 'Box', 120000, 2)");
    // Each row has one engine under work, numbered as the game numbers its own or, as a design all
    // the same, 0.
    const struct {
        std::uint32_t kind;
        const char *table, *id, *time, *name;
        int number;  // the late design's id
        int engine;  // the engine's id in this row
    } rows[] = {{0, "ChassisInfo", "Chassis_ID", "Finished_Turns", "Chassis Frame", 20, 20},
                {1, "EngineInfo", "Engine_ID", "finDate", "Engine Motor", 20, 20},
                {1, "EngineInfo", "Engine_ID", "finDate", "Engine Motor", 0, 0},
                {2, "GearboxInfo", "Gearbox_ID", "Finish_Turns", "Gearbox Box", 20, 20},
                {3, "CarInfo", "Car_ID", "Completion_Time", "Vehicle 1949 T Model20", 20, 20}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.table) + " " + std::to_string(row.number));
        sql("DELETE FROM Memos");
        sql("DELETE FROM EngineInfo WHERE Engine_ID IN (0, 20)");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, Name, designcost, finDate) VALUES (" +
            std::to_string(row.engine) + ", 0, 1, 'Motor', 120000, 2)");
        const std::uint32_t seed = seedWhere([&](RandomGenerator& probe) { return probe.nextIntUpTo(4) == row.kind; });
        RandomGenerator replay;
        replay.seed(seed);
        replay.nextIntUpTo(4);
        const long long n = replay.nextIntUpTo(5) + 1;
        const std::string time = std::string("SELECT CAST(") + row.time + " AS INTEGER) FROM " + row.table + " WHERE " +
                                 row.id + " = " + std::to_string(row.number);
        const std::string before = value(time);
        gd->random().seed(seed);
        gd->randomEventDesignFlaw(false, 7, 1950);
        EXPECT_EQ(value(time), std::to_string(std::stoll(before) + n));
        EXPECT_EQ(value("SELECT Body FROM Memos"), std::string(row.name) + " late by " + std::to_string(n));
    }
}

// Kind 4 delays the player's first factory still being built by n = 1 to 6 months; a finished one (0 months
// left, listed first) is passed over, and with none being built nothing changes.
TEST_F(RandomEvents, AFlawDelaysOnlyAFactoryStillBeingBuilt) {
    services->words[2557] = "Delay";
    sql("DELETE FROM FactoryInfo; DELETE FROM Memos");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Finish_Turns) VALUES (1, 0, 1, 0), (2, 0, 2, 1)");
    // a seed whose kind draw is 4, a factory
    const std::uint32_t seed = seedWhere([&](RandomGenerator& probe) { return probe.nextIntUpTo(4) == 4; });
    RandomGenerator replay;
    replay.seed(seed);
    replay.nextIntUpTo(4);
    const long long n = replay.nextIntUpTo(5) + 1;
    gd->random().seed(seed);
    gd->randomEventDesignFlaw(false, 7, 1950);
    EXPECT_EQ(value("SELECT group_concat(CAST(Finish_Turns AS INTEGER)) FROM (SELECT * FROM FactoryInfo ORDER BY Factory_ID)"),
              "0," + std::to_string(1 + n));
    EXPECT_EQ(value("SELECT Headline || '|' || Priority FROM Memos"), "Delay|3");

    sql("DELETE FROM Memos; UPDATE FactoryInfo SET Finish_Turns = 0");
    gd->random().seed(seed);
    gd->randomEventDesignFlaw(false, 7, 1950);
    EXPECT_EQ(value("SELECT group_concat(CAST(Finish_Turns AS INTEGER)) FROM FactoryInfo"), "0,0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
}

TEST_F(RandomEvents, DecisionsPutToThePlayer) {
    services->words[5030] = "Settle";
    // Lobbying at or above its cost comes every time: the whole row for the player's company, dated this
    // month, and the news of it this month.
    const std::pair<int, const char*> lobbying[] = {{13798, "{0} lobbies"}, {13799, "{0} of {1}"},
                                                     {13800, "A lobby calls"}, {13801, "Pay them"},
                                                     {13802, "Turn them away"}, {13803, "Pay"},
                                                     {13804, "Refuse"}};
    for (const auto& [id, text] : lobbying) services->words[id] = text;
    sql("UPDATE PlayerInfo SET Player_Data = 'Ann' WHERE Player_Varible = 'Player_Name'");
    sql("UPDATE CompanyList SET EFFECT_COST_LOBBYING = 1e12 WHERE ID = 0");
    gd->newsItems.clear();
    gd->randomCompanyEvent(32, 7, 1950);
    EXPECT_EQ(value("SELECT Type || '|' || Year || '|' || Turn || '|' || CompID || '|' || UnitID || '|' || Location || "
                    "'|' || IFNULL(DataOne, '') || '|' || IFNULL(DataTwo, '') || '|' || IFNULL(DataThree, '') || '|' || "
                    "ChoiceOne || '|' || ChoiceOneHead || '|' || ChoiceOneDesc || '|' || ChoiceTwo || '|' || "
                    "ChoiceTwoHead || '|' || ChoiceTwoDesc || '|' || ChoiceThree || '|' || ChoiceFour || '|' || "
                    "ActionDesc || '|' || TurnTicker || '|' || ChosenChoice || '|' || New FROM ActionChoices"),
              "9500|1950|6|0|0|0||||1650|Refuse|Turn them away|1651|Pay|Pay them|-1|-1|A lobby calls|2|1|1");
    ASSERT_EQ(gd->newsItems.size(), 1u);
    const NewsItem& news = gd->newsItems.front();
    EXPECT_EQ(std::to_string(news.type) + "|" + std::to_string(news.turn) + "|" + std::to_string(news.year) + "|" +
                  news.headline + "|" + news.body + "|" + news.image,
              "1|6|1950|Player Motors lobbies|Player Motors of Ann|");

    // A strike threat starts the strike, whose notice is the one memo; a type already threatened
    // is not threatened again.
    sql("DELETE FROM ActionChoices");
    // the threat goes on (draw 0, where a bound of 21 would draw more) for the factory workers (type 1)
    const std::uint32_t seed = seedWhere([](RandomGenerator& probe) {
        RandomGenerator wider = probe;
        return probe.nextIntUpTo(20) == 0 && wider.nextIntUpTo(21) != 0 && probe.nextIntUpTo(8) == 0;
    });
    for (int round = 0; round < 2; ++round) {
        gd->random().seed(seed);
        gd->randomCompanyEvent(35, 7, 1950);
    }
    EXPECT_EQ(value("SELECT group_concat(ActionDesc || '|' || ChoiceOne) FROM ActionChoices"),
              "Unrest among factory workers|987987");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Strike WHERE Type = 1 AND TypeID = -1"), "1");

    // Antitrust: 80 % of five years' sales gives the three-choice form, 96 % the four-choice one. The
    // whole row: the player's, dated this month, the fine base B and settlement C drawn as below (on
    // funds of 100,000), the choices with their texts, B and C in them with thousands separators.
    const std::pair<int, const char*> antitrust[] = {{5028, "Fight"},    {8091, "In court"}, {8092, "Pay {0}"},
                                                      {8114, "Fined {0}"}, {8096, "Bribe"},    {8093, "Offer {0}"},
                                                      {8094, "Cooperate"}, {8095, "Help them"}, {8090, "Break-up suit"},
                                                      {8113, "Monopoly suit"}};
    for (const auto& [id, text] : antitrust) services->words[id] = text;
    gd->monopolyLawsuits = true;
    for (int playerSales : {80, 96}) {
        sql("DELETE FROM ActionChoices; DELETE FROM YearlyAutoBreakdown");
        sql("INSERT INTO YearlyAutoBreakdown (CompanyID, Year, Sales) VALUES (0, 1949, " +
            std::to_string(playerSales) + "), (1, 1948, " + std::to_string(100 - playerSales) + ")");
        gd->random().seed(12);
        RandomGenerator twin;
        twin.seed(12);
        gd->randomCompanyEvent(34, 7, 1950);
        EXPECT_EQ(value("SELECT Type || '|' || ChoiceThree || '|' || ChoiceFour FROM ActionChoices"),
                  playerSales == 80 ? "9506|1707|-1" : "9505|1702|1703");
        const double g = gd->yearFactor1_03;
        const auto fine = static_cast<std::int64_t>((0.15 + twin.nextRealExclusive(0.25)) * 100000 + 100000 * g);
        const auto settle = static_cast<std::int64_t>((0.05 + twin.nextRealExclusive(0.07)) * 100000 + 100000 * g);
        const std::string B = std::to_string(fine), C = std::to_string(settle);
        EXPECT_EQ(value("SELECT Type || '|' || Year || '|' || Turn || '|' || CompID || '|' || UnitID || '|' || "
                        "Location || '|' || DataOne || '|' || DataTwo || '|' || DataThree || '|' || DataFour || '|' || "
                        "DataFive || '|' || ChosenChoice || '|' || ChoiceOne || '|' || ChoiceOneHead || '|' || "
                        "ChoiceOneDesc || '|' || ChoiceTwo || '|' || ChoiceTwoHead || '|' || ChoiceTwoDesc || '|' || "
                        "ChoiceThree || '|' || ChoiceThreeHead || '|' || ChoiceThreeDesc || '|' || ChoiceFour || '|' || "
                        "ChoiceFourHead || '|' || ChoiceFourDesc || '|' || ActionDesc || '|' || TurnTicker || '|' || "
                        "New FROM ActionChoices"),
                  playerSales == 80
                      ? "9506|1950|6|0|0|0|" + B + "|" + C + "||||1|1705|Fight|In court|1706|Settle|Fined " +
                            grouped(fine) + "|1707|Bribe|Offer " + grouped(settle) + "|-1|||Monopoly suit|12|1"
                      : "9505|1950|6|0|0|0|" + B + "|" + C + "||||1|1700|Fight|In court|1701|Settle|Pay " +
                            grouped(fine) + "|1702|Bribe|Offer " + grouped(settle) +
                            "|1703|Cooperate|Help them|Break-up suit|12|1");
    }

    // The share of the last five years' sales on each side of 0.75 and 0.95; sales of 1944 do not count, the
    // player's as little as the others'. Either form stays on the desk for 12 months. A market of one sale
    // in five years brings no suit even at a share of 1; one of two sales does.
    // The fine base and settlement are drawn: (0.15 + u(0.25)) and (0.05 + u(0.07)) of the 100,000 funds,
    // each plus 100,000 x the 1.03 year factor.
    struct Share {
        int player, others;
        const char* form;
    } shares[] = {{75, 25, ""}, {76, 24, "9506"}, {95, 5, "9506"}, {96, 4, "9505"}, {1, 0, ""}, {2, 0, "9505"}};
    for (const Share& c : shares) {
        SCOPED_TRACE(c.player);
        sql("DELETE FROM ActionChoices; DELETE FROM YearlyAutoBreakdown");
        sql("INSERT INTO YearlyAutoBreakdown (CompanyID, Year, Sales) VALUES (0, 1945, " + std::to_string(c.player) +
            "), (1, 1950, " + std::to_string(c.others) + "), (1, 1944, 1000), (0, 1944, 1000)");
        gd->random().seed(12);
        RandomGenerator twin;
        twin.seed(12);
        gd->randomCompanyEvent(34, 7, 1950);
        const double g = gd->yearFactor1_03;
        const auto fine = static_cast<std::int64_t>((0.15 + twin.nextRealExclusive(0.25)) * 100000 + 100000 * g);
        const auto settle = static_cast<std::int64_t>((0.05 + twin.nextRealExclusive(0.07)) * 100000 + 100000 * g);
        EXPECT_EQ(value("SELECT IFNULL(MAX(Type || '|' || DataOne || '|' || DataTwo || '|' || TurnTicker), '') "
                        "FROM ActionChoices"),
                  c.form[0] ? std::string(c.form) + "|" + std::to_string(fine) + "|" + std::to_string(settle) + "|12"
                            : "");
    }

    // A vehicle lawsuit in the game's first years can only be of kind 1.
    sql("DELETE FROM ActionChoices");
    gd->writeGameInfo("Starting_Year", "1948");
    car(30, 0, 50, 100);
    sql("UPDATE CarInfo SET sold_all_time = 1000 WHERE Car_ID = 30");
    sueForSeeds(30);
    EXPECT_EQ(value("SELECT DISTINCT DataThree FROM ActionChoices"), "1");
}

// The lawsuit over a vehicle, kind by kind, with its draws replayed (F the player's funds, G the
// 1.03 year factor, V the vehicle's sales x unit cost): kinds 0, 2 and 3 only from the game's tenth
// year, kind 4 from its thirtieth; each amount capped at its share of F; kinds 1 and 3 settle for
// the smaller of their two amounts; the damages are (5 + r(5)) x the settlement. The rest of the row: the
// player's, dated this month, the two choices (fight, settle for the settlement) and the kind's own text.
TEST_F(RandomEvents, AVehicleLawsuitSettlesForItsKindsAmount) {
    const std::pair<int, const char*> texts[] = {{5028, "Fight"},          {13794, "Go to court"},
                                                  {5030, "Settle"},         {13793, "Pay {0}"},
                                                  {13795, "Recalls {0}"},   {13791, "{0} hurt someone: {1}"},
                                                  {13790, "Class action {0}"}, {13789, "Fumes in {0}: {1}"}};
    for (const auto& [id, text] : texts) services->words[id] = text;
    car(30, 0, 50, 100);
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (1, 0, 3)");
    const std::string vehicle = value("SELECT Name FROM CarInfo WHERE Car_ID = 30"),
                      city = value("SELECT City_NAME FROM CitiesInfo WHERE City_ID = 3");
    const double G = gd->yearFactor1_03;
    struct Row {
        const char* what;
        int kind, start;
        double funds;
        int sold;  // at unit cost 100
        bool memo;
        bool rowless = false;  // the player's CompanyList row deleted: the funds read as 1
    } rows[] = {
        {"kind 0 capped at half the funds", 0, 1940, 100000, 1000, true},
        {"kind 0 below its cap", 0, 1940, 1e8, 1000, true},
        {"kind 0 in the game's ninth year: no suit", 0, 1941, 1e8, 1000, false},
        {"kind 0 capped at half of funds of exactly 0: a suit of 0", 0, 1940, 0, 1000, true},
        {"kind 0 with funds of -1: the cap -0.5 is below zero, no suit", 0, 1940, -1, 1000, false},
        {"kind 0 without the player's row, capped at half of 1: a suit of 0", 0, 1940, 1, 1000, true, true},
        {"kind 1 with funds of -1: the cap -0.3 is below zero, no suit", 1, 1950, -1, 1000, false},
        {"kind 4 with funds of -1: the cap -0.75 is below zero, no suit", 4, 1920, -1, 1000, false},
        {"kind 4 capped at 0.75 of funds of exactly 0: a suit of 0", 4, 1920, 0, 1000, true},
        {"kind 4 without the player's row, capped at 0.75 of 1: a suit of 0", 4, 1920, 1, 1000, true, true},
        {"kind 1 capped at 0.3 F, below the sales term", 1, 1950, 100000, 1000000, true},
        {"kind 1 below its cap and below the sales term", 1, 1950, 1e8, 100000000, true},
        {"kind 1 the sales term smaller", 1, 1950, 1e8, 10, true},
        {"kind 2 capped at 0.4 F", 2, 1940, 100000, 1000, true},
        {"kind 2 below its cap", 2, 1940, 1e8, 1000, true},
        {"kind 2 in the ninth year", 2, 1941, 1e8, 1000, false},
        {"kind 3 capped at half the funds", 3, 1940, 100000, 1000000, true},
        {"kind 3 the sales term smaller", 3, 1940, 1e8, 10, true},
        {"kind 3 below its cap and below the sales term", 3, 1940, 1e8, 100000000, true},
        {"kind 3 in the ninth year", 3, 1941, 1e8, 1000, false},
        {"kind 4 capped at 0.75 F", 4, 1920, 100000, 1000, true},
        {"kind 4 below its cap", 4, 1920, 1e8, 1000, true},
        {"kind 4 in the 29th year", 4, 1921, 1e8, 1000, false},
        // V = 0: nothing to sue over, whatever the kind's own amount would be.
        {"kind 0 over a vehicle never sold: no suit", 0, 1940, 1e8, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM ActionChoices");
        // A row without the player's row puts it back after it, so no row depends on its place.
        if (row.rowless) sql("SAVEPOINT rowless; DELETE FROM CompanyList WHERE ID = 0");
        gd->writeGameInfo("Starting_Year", std::to_string(row.start));
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(row.funds) + " WHERE ID = 0");
        sql("UPDATE CarInfo SET sold_all_time = " + std::to_string(row.sold) + " WHERE Car_ID = 30");
        const double F = row.funds, V = row.sold * 100.0;
        const std::uint32_t seed = lawsuitSeed(row.kind);
        gd->random().seed(seed);
        RandomGenerator twin = afterLawsuitKind(seed);
        auto r = [&](double x) { return twin.nextRealExclusive(x); };
        double amount = 0, sales = 0, share = 0;
        switch (row.kind) {
            case 0: amount = (0.005 + r(0.045)) * F + 100000 * G, share = 0.5; break;
            case 1: amount = (0.005 + r(0.02)) * F + 80000 * G, sales = r(0.045) * V + 0.005, share = 0.3; break;
            case 2: amount = (0.01 + r(0.04)) * F + 100000 * G, share = 0.4; break;
            case 3: amount = (0.02 + r(0.05)) * F + 200000 * G, sales = r(0.025) * V + 0.005, share = 0.5; break;
            default: amount = (0.02 + r(0.06)) * F + 200000 * G, share = 0.75; break;  // the city: the database's
        }
        const bool capped = amount > share * F;
        if (capped) amount = share * F;
        const bool bySales = sales != 0 && sales < amount;
        if (sales != 0) amount = std::min(amount, sales);
        const auto settlement = static_cast<std::int64_t>(amount);
        const auto damages = static_cast<std::int64_t>((5 + r(5)) * static_cast<double>(settlement));
        // Each row with a suit sits on the side of its cap and of the sales term it names.
        if (row.memo) {
            EXPECT_EQ(capped, std::string(row.what).find("capped") != std::string::npos);
            EXPECT_EQ(bySales, std::string(row.what).find("sales term smaller") != std::string::npos);
        }
        gd->randomCompanyEvent(33, 7, 1950);
        EXPECT_EQ(value("SELECT IFNULL(MAX(DataOne || '|' || DataTwo || '|' || DataThree || '|' || Type || '|' || "
                        "TurnTicker), '') FROM ActionChoices"),
                  row.memo ? std::to_string(settlement) + "|" + std::to_string(damages) + "|" + std::to_string(row.kind) +
                                 "|9501|2"
                           : std::string());
        if (row.memo) {
            const std::string S = grouped(settlement);
            const std::string kindText[] = {"Recalls " + S, "Settle for " + S, vehicle + " hurt someone: " + S,
                                            "Class action " + S, "Fumes in " + city + ": " + S};
            EXPECT_EQ(value("SELECT Year || '|' || Turn || '|' || CompID || '|' || UnitID || '|' || Location || '|' || "
                            "DataFour || '|' || DataFive || '|' || ChosenChoice || '|' || ChoiceOne || '|' || "
                            "ChoiceOneHead || '|' || ChoiceOneDesc || '|' || ChoiceTwo || '|' || ChoiceTwoHead || '|' || "
                            "ChoiceTwoDesc || '|' || ChoiceThree || '|' || ChoiceThreeHead || ChoiceThreeDesc || '|' || "
                            "ChoiceFour || '|' || ChoiceFourHead || ChoiceFourDesc || '|' || ActionDesc || '|' || New "
                            "FROM ActionChoices"),
                      "1950|6|0|0|0|||1|1655|Fight|Go to court|1656|Settle|Pay " + S + "|-1||-1||" +
                          kindText[row.kind] + "|1");
        }
        if (row.rowless) sql("ROLLBACK TO rowless; RELEASE rowless");
    }
    // A vehicle no longer on sale (status 0) is never sued, whatever the draws.
    sql("DELETE FROM ActionChoices");
    sql("UPDATE CarInfo SET Status = 0, sold_all_time = 1000 WHERE Car_ID = 30");
    gd->writeGameInfo("Starting_Year", "1900");
    sueForSeeds(5);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0");
}

// Kinds 1 and 3 settle for their sales term r x V + 0.005 when it is the smaller: with V chosen so that
// r x V is 0.9946 the term is 0.9996 and settles for 0, with r x V = 0.9952 it is 1.0002 and settles for 1.
TEST_F(RandomEvents, AVehicleLawsuitsSalesTermAddsHalfACent) {
    car(30, 0, 50, 100);
    gd->writeGameInfo("Starting_Year", "1940");
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 100000000 WHERE ID = 0");
    const struct {
        int kind;
        double shareOfOne;
        const char* settlement;
    } rows[] = {{1, 0.9946, "0"}, {1, 0.9952, "1"}, {3, 0.9946, "0"}, {3, 0.9952, "1"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.shareOfOne));
        sql("DELETE FROM ActionChoices");
        const std::uint32_t seed = lawsuitSeed(row.kind);
        RandomGenerator twin = afterLawsuitKind(seed);
        twin.nextRealExclusive(row.kind == 1 ? 0.02 : 0.05);
        const double r = twin.nextRealExclusive(row.kind == 1 ? 0.045 : 0.025);
        char unitCost[64];
        std::snprintf(unitCost, sizeof unitCost, "%.17g", row.shareOfOne / r);
        sql(std::string("UPDATE CarInfo SET sold_all_time = 1, unitcost = ") + unitCost + " WHERE Car_ID = 30");
        gd->random().seed(seed);
        gd->randomCompanyEvent(33, 7, 1950);
        EXPECT_EQ(value("SELECT IFNULL(MAX(DataOne || '|' || DataThree), '') FROM ActionChoices"),
                  std::string(row.settlement) + "|" + std::to_string(row.kind));
    }
}

// Event 12 raises one staff kind's benefits of a rival by x = 0.03 + a draw below 0.02, in CompanyList and in the
// agreement: the pension to 1975, the benefit share from 1976. Kinds by draw: factory, branch, engineering,
// marketing, administration.
TEST_F(RandomEvents, ABenefitsRiseGoesToOneStaffKindOfARival) {
    sql("UPDATE CompanyList SET ACTIVE = 0 WHERE ID > 1");
    sql("UPDATE CompanyList SET ACTIVE = 1, FactoryPENSIONAmount = 0.01, AdminBenefitsPercent = 0.01, "
        "EngineeringBenefitsPercent = 0.01 WHERE ID = 1");
    sql("DELETE FROM BenefitsAgreement");
    struct Case {
        int year;
        std::uint32_t kind;
        const char *column, *agreement;
    } cases[] = {
        {1975, 0, "FactoryPENSIONAmount", "factoryDB"},
        {1976, 4, "AdminBenefitsPercent", "adminDC"},
        {1976, 2, "EngineeringBenefitsPercent", "researchDC"},
    };
    gd->benefits = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        gd->currentYear = c.year;
        double x = 0;
        const std::uint32_t seed = seedWhere([&](RandomGenerator& probe) {  // the rise, then the kind; the rival is the database's pick
            x = static_cast<float>(0.03 + probe.nextRealExclusive(0.02));
            return probe.nextIntUpTo(4) == c.kind;
        });
        gd->random().seed(seed);
        gd->randomCompanyEvent(12, 7, c.year);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.6f|%.6f", 0.01 + x, x);
        EXPECT_EQ(value(std::string("SELECT printf('%.6f', ") + c.column + ") || '|' || (SELECT printf('%.6f', " +
                        c.agreement + ") FROM BenefitsAgreement WHERE CompanyID = 1) FROM CompanyList WHERE ID = 1"),
                  expected);
    }
    // Without the benefits option nothing is raised.
    gd->benefits = false;
    const std::string before = value("SELECT AdminBenefitsPercent FROM CompanyList WHERE ID = 1");
    gd->random().seed(1);
    gd->randomCompanyEvent(12, 7, 1976);
    EXPECT_EQ(value("SELECT AdminBenefitsPercent FROM CompanyList WHERE ID = 1"), before);
    // With the option on but no rival in play (the others are marques, ACTIVE 0) nobody's benefits rise.
    gd->benefits = true;
    sql("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = 1");
    const char* all = "SELECT group_concat(FactoryPENSIONAmount || '/' || AdminBenefitsPercent || '/' || "
                      "EngineeringBenefitsPercent) FROM CompanyList";
    const std::string everyone = value(all);
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        gd->random().seed(seed);
        gd->randomCompanyEvent(12, 7, 1976);
    }
    EXPECT_EQ(value(all), everyone);
}

// The lobbying event asks the player when a draw below 1 falls under the lobbying spent over the cost unit:
// with half a unit spent, a draw just under 0.5 asks, one just over does not.
TEST_F(RandomEvents, TheLobbyingEventComesWithTheShareOfTheUnitSpent) {
    sql("UPDATE CompanyList SET EFFECT_COST_LOBBYING = " + std::to_string(gd->getLobbyingCost(0) / 2) + " WHERE ID = 0");
    for (auto [low, high, memos] : {std::tuple{0.45, 0.4999, "1"}, std::tuple{0.5001, 0.55, "0"}}) {
        sql("DELETE FROM ActionChoices");
        const std::uint32_t seed = seedWhere([&](RandomGenerator& probe) {
            const double u = probe.nextRealBelow(1.0);
            return u > low && u < high;
        });
        gd->random().seed(seed);
        gd->randomCompanyEvent(32, 7, 1950);
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices WHERE Type = 9500"), memos) << low;
    }
    // The draw must fall below the share: one exactly at it asks nothing.
    {
        sql("DELETE FROM ActionChoices");
        const double cost = gd->getLobbyingCost(0);
        double u = 0;
        const std::uint32_t seed = seedWhere([&](RandomGenerator& probe) {
            u = probe.nextRealBelow(1.0);
            return u > 0.1 && u * cost / cost == u;
        });
        gd->run("UPDATE CompanyList SET EFFECT_COST_LOBBYING = ? WHERE ID = 0", {u * cost});
        ASSERT_EQ(gd->readReal("SELECT EFFECT_COST_LOBBYING FROM CompanyList WHERE ID = 0", {}, 0) / cost, u);
        gd->random().seed(seed);
        gd->randomCompanyEvent(32, 7, 1950);
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0") << "a draw at the share";
    }
    // The share is of the player's own cost unit: with a factory its weight is 2 x 1 + 1 = 3 against the
    // rival's 1 (no factory, no branch), so the rival's unit spent is a third of the player's, and a draw
    // between 0.34 and 0.99 asks nothing (the rival's unit would make it a whole one, asking at every draw).
    {
        sql("DELETE FROM ActionChoices; INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (1, 0, 1)");
        gd->run("UPDATE CompanyList SET EFFECT_COST_LOBBYING = ? WHERE ID = 0", {gd->getLobbyingCost(1)});
        gd->random().seed(seedWhere([&](RandomGenerator& probe) {
            const double u = probe.nextRealBelow(1.0);
            return u > 0.34 && u < 0.99;
        }));
        gd->randomCompanyEvent(32, 7, 1950);
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0") << "a third of the player's own unit";
        sql("DELETE FROM FactoryInfo");
    }
    // Without the player's row nothing was spent: even a draw below 1 / the cost asks nothing. A city
    // numbered 100,000 spreads the cost over so many cities that it is held at its floor of 25,000, so
    // such a draw is found soon.
    sql("DELETE FROM ActionChoices; DELETE FROM CompanyList WHERE ID = 0");
    sql("INSERT INTO CitiesInfo (City_ID) VALUES (100000)");
    const double cost = gd->getLobbyingCost(0);
    ASSERT_EQ(cost, 25000);
    gd->random().seed(seedWhere([&](RandomGenerator& probe) { return probe.nextRealBelow(1.0) < 1 / cost; }));
    gd->randomCompanyEvent(32, 7, 1950);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0");
}

TEST_F(RandomEvents, ADefectIsFoundInAPoorlyRatedVehicle) {
    services->words[8001] = "{0} over {1}";
    services->words[8005] = "{0} in {1}: {2}";
    services->words[2523] = "brakes";
    // Vehicle 1 qualifies; 2 is too old, 3 unfinished, 4 out of production, 5 never sold, 6 rated too well.
    for (int id = 1; id <= 6; ++id) car(id, 0, 10, 2000);
    sql("UPDATE CarInfo SET Rating_Quality = 0, Rating_Dependability = 0, YearBuilt = 1948, sold_all_time = 400, "
        "Completion_Time = 0, Status = 1, Name = 'Zephyr', Trim = 'O''Brien'");
    sql("UPDATE CarInfo SET YearBuilt = 1945 WHERE Car_ID = 2");
    sql("UPDATE CarInfo SET Completion_Time = 3 WHERE Car_ID = 3");
    sql("UPDATE CarInfo SET Status = 0 WHERE Car_ID = 4");
    sql("UPDATE CarInfo SET sold_all_time = 0 WHERE Car_ID = 5");
    sql("UPDATE CarInfo SET Rating_Quality = 25 WHERE Car_ID = 6");
    // a month that goes on: 0..100 at most 2, then 0
    const std::uint32_t seed =
        seedWhere([](RandomGenerator& probe) { return probe.nextIntUpTo(100) <= 2 && probe.nextIntUpTo(1) == 0; });
    gd->random().seed(seed);
    RandomGenerator replay;
    replay.seed(seed);
    replay.nextIntUpTo(100);
    replay.nextIntUpTo(1);
    replay.nextIntUpTo(50);  // against a rating sum of 0: always on
    const int problem = static_cast<int>(replay.nextIntUpTo(10));
    // C = (0.025 + r(0.05)) x U x ((0.1 + r(0.9)) x N) + 1, the 0.9 draw first; D = 6 + 0..30;
    // E = r(0.125) x N + 0.025 + 1; F = (0.05 + r(0.05)) x U x E + 1; G = (0.04 + r(0.04)) x U x N + 1.
    const double share = 0.1 + replay.nextRealExclusive(0.9);
    const auto c = static_cast<long long>((0.025 + replay.nextRealExclusive(0.05)) * 2000 * (share * 400) + 1);
    const long long d = replay.nextIntUpTo(30) + 6;
    const auto e = static_cast<int>(replay.nextRealExclusive(0.125) * 400 + 0.025 + 1);
    const auto f = static_cast<long long>((0.05 + replay.nextRealExclusive(0.05)) * 2000 * e + 1);
    const auto g = static_cast<long long>((0.04 + replay.nextRealExclusive(0.04)) * 2000 * 400 + 1);
    gd->generateNewAction(0);
    EXPECT_EQ(value("SELECT Type || '|' || UnitID || '|' || DataOne || '|' || DataTwo || '|' || DataThree || '|' || "
                    "DataFour || '|' || DataFive || '|' || TurnTicker || '|' || ChoiceOneDesc FROM ActionChoices"),
              "1|1|" + std::to_string(c) + "|" + std::to_string(d) + "|" + std::to_string(e) + "|" +
                  std::to_string(f) + "|" + std::to_string(g) + "|" + std::to_string(d) + "|" + std::to_string(c) +
                  " over " + std::to_string(d));
    if (problem == 0)
        EXPECT_EQ(value("SELECT ActionDesc FROM ActionChoices"), "brakes in 1948 O'Brien Zephyr: 400");
    else
        EXPECT_NE(value("SELECT ActionDesc FROM ActionChoices").find("in 1948 O'Brien Zephyr: 400"), std::string::npos);
}

// The month's draws: 0..100 must be at most 2 and 0..1 must be 0; then the better rated the vehicle, the
// likelier a miss: with ratings summing to 24 a draw of 0..50 at 24 finds the defect, one at 23 does not.
// The month's draw takes words masked to 0..127 until one is at most 100: a first word of 101 is drawn
// again, and a next one of 2 goes on.
TEST_F(RandomEvents, TheMonthsDrawsAndTheRatingDecideWhetherADefectIsFound) {
    car(1, 0, 10, 2000);
    sql("UPDATE CarInfo SET Rating_Quality = 20, Rating_Dependability = 4, YearBuilt = 1948, sold_all_time = 400");
    const struct {
        std::uint32_t month, half, rating;
        bool memo;
        bool after101 = false;  // the month's first word up to 101 is 101
    } rows[] = {{2, 0, 24, true},  {3, 0, 24, false}, {0, 1, 24, false},
                {2, 0, 23, false}, {0, 0, 50, true},  {2, 0, 24, true, true}};
    for (const auto& row : rows) {
        sql("DELETE FROM ActionChoices");
        gd->random().seed(seedWhere([&](RandomGenerator& probe) {
            if (row.after101) {
                RandomGenerator wider = probe;
                if (wider.nextIntUpTo(101) != 101) return false;
            }
            if (probe.nextIntUpTo(100) != row.month || probe.nextIntUpTo(1) != row.half) return false;
            // After a 101 any rating draw that finds the defect will do, which keeps that search short.
            const std::uint32_t rating = probe.nextIntUpTo(50);
            return row.after101 ? rating >= row.rating : rating == row.rating;
        }));
        gd->generateNewAction(0);
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), row.memo ? "1" : "0")
            << row.month << "/" << row.half << "/" << row.rating;
    }
}

// A vehicle is poorly rated below 25 for quality and below 24 for dependability: a lone
// vehicle one point inside either limit gets the memo, one on the limit never does. It must
// also be built after the year five before this one (1946 in 1950, not 1945). The month's draws
// go on and the rating draw r(0..50) is above any sum a row can reach.
TEST_F(RandomEvents, ADefectNeedsQualityBelow25AndDependabilityBelow24) {
    const std::uint32_t seed = seedWhere([](RandomGenerator& probe) {
        if (probe.nextIntUpTo(100) > 2 || probe.nextIntUpTo(1) != 0) return false;
        return probe.nextIntUpTo(50) > 25;
    });
    // It must also be on sale (0 months of development left, not 1) and have sold at least one (not 0).
    const struct {
        int quality, dependability, built;
        bool memo;
        int sold = 400, completion = 0;
    } rows[] = {{24, 0, 1948, true}, {25, 0, 1948, false}, {0, 23, 1948, true}, {0, 24, 1948, false},
                {24, 0, 1946, true}, {24, 0, 1945, false}, {24, 0, 1948, true, 1}, {24, 0, 1948, false, 0},
                {24, 0, 1948, false, 400, 1}};
    car(1, 0, 10, 2000);
    for (const auto& row : rows) {
        sql("DELETE FROM ActionChoices");
        sql("UPDATE CarInfo SET Rating_Quality = " + std::to_string(row.quality) + ", Rating_Dependability = " +
            std::to_string(row.dependability) + ", YearBuilt = " + std::to_string(row.built) +
            ", sold_all_time = " + std::to_string(row.sold) + ", Completion_Time = " + std::to_string(row.completion) +
            ", Status = 1");
        gd->random().seed(seed);
        gd->generateNewAction(0);
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), row.memo ? "1" : "0")
            << row.quality << " quality, " << row.dependability << " dependability, built " << row.built << ", sold "
            << row.sold << ", " << row.completion << " months left";
    }
}

}  // namespace
