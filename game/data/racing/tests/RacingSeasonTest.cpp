// A racing season on a small world: the series catalogue and its filters, the month's
// races (races per month, scores, places, wins, points, experience, the player's memo),
// the championship, the quarterly team signings and the monthly racing income.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "core/RandomGenerator.h"
#include "base/FastPow.h"
#include "data/testing/MarketWorld.h"

namespace {

class RacingSeason : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->currentYear = 1950;
        gd->currentTurn = 5;
        gd->computeYearFactors();
        services->words[2318] = "{0} wins, {1} points";
        services->words[2320] = "Racing results";
        services->words[2321] = "This month's races:";
        services->words[1762] = "Champions";
        services->words[3381] = "We won the title of{0}";
        services->words[3377] = "Series end";
        services->words[3376] = "These series end this year:";
        services->words[3379] = "New series";
        services->words[3378] = "These series begin next year:";
        services->words[1814] = "All";
        services->words[2238] = "Vehicle";
        services->words[661] = "Engine";
        services->words[1766] = "Funding";
        services->words[14825] = "Any type";
        sql("DELETE FROM Racing; DELETE FROM RacingHistory; DELETE FROM RacingChamps; DELETE FROM Memos");
    }
    // A series: id, name, supply, funding, first and last month, tracks, first and death year.
    void series(int id, const std::string& name, int supply, double funding, int start, int end, int tracks,
                int birth = 1900, int death = 2100, const std::string& country = "Westland",
                const std::string& carType = "-1", int involvement = 1, int teams = 10) {
        auto& st = gd->statement();
        st.Prepare("INSERT INTO Racing (IndexID, Name, Supply, Funding, StartTurn, EndTurn, Tracks, Year, Death, "
                   "Country, CarType, ManuInvolvement, Teams) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        st.BindInt(1, id);
        st.BindString(2, name);
        st.BindInt(3, supply);
        st.BindDouble(4, funding);
        st.BindInt(5, start);
        st.BindInt(6, end);
        st.BindInt(7, tracks);
        st.BindInt(8, birth);
        st.BindInt(9, death);
        st.BindString(10, country);
        st.BindString(11, carType);
        st.BindInt(12, involvement);
        st.BindInt(13, teams);
        st.ExecuteAndFree();
    }
    // An entry of a company in a series with its funding; focuses at 0.5 unless changed.
    void entry(int index, int series, int company, long long funding, const std::string& marque = "Acme",
               const std::string& car = "''", const std::string& engine = "''") {
        sql("INSERT INTO RacingBudget (IndexID, Series, CompID, Funding, CarID, EngineID, Marque, TeamName, TeamXP) "
            "VALUES (" + std::to_string(index) + ", " + std::to_string(series) + ", " + std::to_string(company) + ", " +
            std::to_string(funding) + ", " + car + ", " + engine + ", '" + marque + "', '" + marque + " Team', 0.2)");
    }
    std::int64_t top(float funding) { return gd->racingBudgetRange(funding).second; }
    // Base, s2 and the score of a rival with q = 2 and focuses 0.5 on top of its design's part s, with the
    // draws taken from the replay in the order the results take them.
    static float rivalScore(RandomGenerator& replay, double s) {
        const int r1 = static_cast<int>(replay.nextIntUpTo(5));
        const float base = static_cast<float>((r1 + 20) * (2.0 - 2.75 / 5.75));
        const float sWithBase = static_cast<float>(s + base);
        const int r3 = static_cast<int>(replay.nextIntUpTo(10));
        const float s2 = static_cast<float>((r3 + 10) * (3.5 / 5) * (2.0 / 1.75) + sWithBase);
        return 0.2f * 40.0f + s2 + 3.0f + 5.0f;
    }
};

TEST_F(RacingSeason, TheBudgetRangeFollowsTheYearFactors) {
    // Least = F x 15000 x Y106 + Y103 x 5000, greatest = F x 75000 x Y106 + Y103 x 25000 + least.
    for (float f : {0.5f, 1.0f, 2.5f}) {
        auto least = static_cast<std::int64_t>(f * 15000.0f * gd->yearFactor1_06 + gd->yearFactor1_03 * 5000.0f);
        auto greatest = static_cast<std::int64_t>(f * 75000.0f * gd->yearFactor1_06 + gd->yearFactor1_03 * 25000.0f +
                                                  static_cast<float>(least));
        EXPECT_EQ(gd->racingBudgetRange(f), std::make_pair(least, greatest)) << f;
    }
}

TEST_F(RacingSeason, TheCatalogueListsAndFiltersTheSeries) {
    series(1, "Cup", 1, 1, 3, 10, 16, 1951);  // offered the year before it begins
    series(2, "Alpine", 2, 1, 3, 10, 16, 1900, 1950, "Chad");  // gone in its death year
    series(3, "Bolt", 3, 1, 3, 10, 16, 1900, 2100, "Chad", "Sedan");
    series(4, "Derby", 1, 1, 3, 10, 16, 1900, 2100, "Westland", "Sedan");
    entry(1, 3, 0, 1000);
    entry(2, 3, 1, 1000);
    entry(3, 4, 1, 1000);
    auto names = [](const std::list<RacingSeriesRecord>& list) {
        std::string out;
        for (const auto& r : list) out += (out.empty() ? "" : ",") + r.name + ":" + std::to_string(r.teamCount);
        return out;
    };
    struct Case {
        const char* country;
        const char* supply;
        const char* carType;
        int involvement;
        const char* expected;
    } cases[] = {
        {"", "", "", 0, "Bolt:2,Cup:0,Derby:1"},
        {"All", "All", "All", 0, "Bolt:2,Cup:0,Derby:1"},
        {"Chad", "", "", 0, "Bolt:2"},
        {"", "Vehicle", "", 0, "Cup:0,Derby:1"},
        {"", "Funding", "", 0, "Bolt:2"},
        {"", "Nonsense", "", 0, "Bolt:2,Cup:0,Derby:1"},
        {"", "", "Any type", 0, "Cup:0"},
        {"", "", "Sedan", 0, "Bolt:2,Derby:1"},
        {"", "", "", 1, "Bolt:2"},
        {"", "", "", 2, "Cup:0,Derby:1"},
        {"O'Brien's", "", "", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(gd->getRacingInfo(c.country, c.supply, c.carType, c.involvement)), c.expected)
            << c.country << "|" << c.supply << "|" << c.carType << "|" << c.involvement;
    EXPECT_TRUE(gd->isPlayerInRacingSeries(3));
    EXPECT_FALSE(gd->isPlayerInRacingSeries(4));

    // The filter lists hold the series of this year, death year included, not next year's.
    std::list<std::string> locations, supplies, types;
    gd->getRacingSeriesFilters(locations, supplies, types);
    EXPECT_EQ(locations, (std::list<std::string>{"Chad", "Westland"}));
    EXPECT_EQ(supplies, (std::list<std::string>{"Vehicle", "Engine", "Funding"}));
    EXPECT_EQ(types, (std::list<std::string>{"Any type", "Sedan"}));  // "-1" sorts first
    // The results and the filters list every series begun by this year, this year's first season included.
    series(5, "Eclair", 1, 1, 3, 10, 16, 1950, 2100, "Westland", "Coupe");
    types.clear();
    gd->getRacingSeriesFilters(locations, supplies, types);
    EXPECT_EQ(types, (std::list<std::string>{"Any type", "Coupe", "Sedan"}));
    std::string all;
    for (const auto& r : gd->getAllRacingSeriesForResults()) all += r.name + " ";
    EXPECT_EQ(all, "Alpine Bolt Derby Eclair ");
}

TEST_F(RacingSeason, ALoneTeamWinsEveryRaceOfTheMonth) {
    // A team alone with a positive score wins all R races and scores 6 x R x 1 points.
    struct Case {
        int tracks, start, end, month, races;
    } cases[] = {
        {16, 3, 10, 5, 2},   // 16 / 7
        {16, 3, 10, 10, 2},  // last month: 16 mod 7
        {14, 3, 10, 10, 0},  // nothing left for the last month
        {5, 3, 10, 4, 1},    // the quotient 0 is raised to 1
        {5, 3, 10, 10, 5},   // 5 mod 7
        {4, 6, 6, 6, 4},     // a one-month season runs all its tracks
        {5, 3, 4, 3, 5},     // a span of 1: 5 / 1 in the first month
        {5, 3, 4, 4, 0},     // and 5 mod 1 in the last
    };
    for (const Case& c : cases) {
        sql("DELETE FROM Racing; DELETE FROM RacingBudget; DELETE FROM RacingHistory");
        series(1, "Cup", 3, 1, c.start, c.end, c.tracks);
        entry(1, 1, 1, top(1.0f));
        gd->currentTurn = c.month;
        gd->etRacingResultGenerator();
        EXPECT_EQ(value("SELECT PlayerWins || '|' || CAST(Points AS INTEGER) || '|' || Turn FROM RacingHistory"),
                  std::to_string(c.races) + "|" + std::to_string(6 * c.races) + "|" + std::to_string(c.month))
            << c.tracks << " tracks in month " << c.month;
    }
}

// The score of a team worked from its parts as the races rate it; draws replayed.
struct Team {
    float funding;
    float f = 1.0f;  // the player's engineers, 1 for a rival
    float xp = 0.2f;
    float focus = 0.5f;
    int signedTeams = 1;
};

TEST_F(RacingSeason, ScoresShareTheRacesAndPoints) {
    // Funding series: s = r2 + base + (grow - size) x 4.5 + (q x 2 - driver + team) x 15, base = (r1 + 20) x
    // (q - G / 5.75) x f with G = 0.5 x 2 + 0.5 + 0.5 + 0.5 x 1.5 = 2.75; s2 = (r3 + 10) x ((0.5 x 3.5 + 0.5 +
    // 0.5 + 0.75) / 5) x (q / 1.75) x f + s; score = xp x 40 + s2 + signed x 3 + win x 10 x f.
    series(1, "Cup", 3, 1, 3, 10, 16);
    const std::int64_t scale = top(1.0f);
    entry(1, 1, 0, scale / 10, "O''Hara");  // the player (name as SQL text), poorly funded: its place is taken
    entry(2, 1, 1, scale);                 // the rival, at the top of the range
    // Engineers 20 of 25 count 0 (whole numbers divide whole), so E = 0 x 0.5 + 0.5.
    sql("INSERT INTO Researching (Type, CompanyID, Employees, MaxEmployees, Moral) VALUES (5, 0, 20, 25, 90)");
    gd->random().seed(11);
    RandomGenerator replay;
    replay.seed(11);
    auto score = [&](float funding, float f) {
        float q = funding / static_cast<float>(scale) * 2.0f;
        int r1 = static_cast<int>(replay.nextIntUpTo(5));
        float base = static_cast<float>((r1 + 20) * (q - 2.75 / 5.75) * f);
        int r2 = static_cast<int>(replay.nextIntUpTo(10));
        float s = static_cast<float>(r2 + base + 0.0 * 4.5 + (q * 2.0 - 0.5 + 0.5) * 15);
        int r3 = static_cast<int>(replay.nextIntUpTo(10));
        float s2 = static_cast<float>((r3 + 10) * ((0.5 * 3.5 + 0.5 + 0.5 + 0.5 * 1.5) / 5) * (q / 1.75) * f + s);
        return 0.2f * 40.0f + s2 + 1 * 3.0f + 0.5f * 10.0f * f;
    };
    const float player = score(static_cast<float>(scale / 10), 0.5f);
    const float rival = score(static_cast<float>(scale), 1.0f);
    ASSERT_GT(rival, player);
    gd->etRacingResultGenerator();
    // R = 2: the rival takes place 1 from the player and wins both; the player keeps its share of
    // 10 x 2 teams x 2 races, the rival 6 x 2 wins x 2 teams.
    const double playerPoints = player / (player + rival) * 20.0f * 2.0f;
    EXPECT_NEAR(std::stod(value("SELECT Points FROM RacingHistory WHERE CompID = 0")), playerPoints, 1e-3);
    EXPECT_EQ(value("SELECT PlayerWins || '|' || Points FROM RacingHistory WHERE CompID = 1"), "2|24");
    EXPECT_EQ(value("SELECT Marque || '|' || TeamName || '|' || Turn || '|' || Year FROM RacingHistory "
                    "WHERE CompID = 0"),
              "O'Hara|O'Hara Team|5|1950");
    // Experience: ((0.75 - 0.5) + (0.75 - 0.5) + 0 + 0 + (1 - 0.5)) / 300 = 1 / 300 on 0.2.
    EXPECT_EQ(value("SELECT group_concat(ROUND(TeamXP, 6)) FROM RacingBudget ORDER BY IndexID"),
              "0.203333,0.203333");
    // The memo: the player's, dated the next month, no achievement, no pop-up, priority 0.
    EXPECT_EQ(value("SELECT Headline || '|' || Body || '|' || Turn || '|' || Year || '|' || Type || '|' || "
                    "Achievement || '|' || AchievementText || '|' || CompanyID || '|' || Priority FROM Memos"),
              "Racing results|This month's races:\n\nCup: 0 wins, " +
                  std::to_string(static_cast<int>(playerPoints)) + " points\n|6|1950|8|0||0|0");
    EXPECT_FALSE(gd->newMemoFlag);
}

TEST_F(RacingSeason, ThePlayersEngineersAndFocusesWeighItsFundingScore) {
    // The player, poorly funded (q = 0.2), loses both races to a rival at the top of the range and keeps
    // score / (score + rival's) x 10 x 2 teams x 2 races; every focus and the engineers count in its score.
    struct Case {
        const char* engineers;  // the racing-engineers row: employees, maximum, morale ("" for none)
        float e;                // E = staffing x morale x 0.5 + 0.5, 1 without a row
        float driver, team, grow, size, win;
    } cases[] = {
        {"", 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
        {"25, 25, 100", 1.0f, 0.2f, 0.7f, 0.9f, 0.1f, 0.4f},  // 1 x 1 x 0.5 + 0.5; grow - size = 0.8
        {"20, 25, 90", 0.5f, 0.6f, 0.3f, 0.1f, 0.8f, 0.9f},   // 20 / 25 and 90 / 100 divide whole: 0
        {"50, 25, 100", 1.5f, 0.5f, 0.5f, 0.7f, 0.2f, 0.5f},  // 2 x 1 x 0.5 + 0.5
    };
    series(1, "Cup", 3, 1, 3, 10, 16);
    const std::int64_t scale = top(1.0f);
    for (const Case& c : cases) {
        sql("DELETE FROM RacingBudget; DELETE FROM RacingHistory; DELETE FROM Researching");
        entry(1, 1, 0, scale / 10);
        entry(2, 1, 1, scale);
        sql("UPDATE RacingBudget SET DriverFocus = " + std::to_string(c.driver) + ", TeamFocus = " +
            std::to_string(c.team) + ", TeamGrowFocus = " + std::to_string(c.grow) + ", TeamSizeFocus = " +
            std::to_string(c.size) + ", WinFocus = " + std::to_string(c.win) + " WHERE CompID = 0");
        if (*c.engineers)
            sql(std::string("INSERT INTO Researching (Type, CompanyID, Employees, MaxEmployees, Moral) VALUES (5, 0, ") +
                c.engineers + ")");
        gd->random().seed(23);
        RandomGenerator replay;
        replay.seed(23);
        // The player first: G = driver x 2 + team + grow + size x 1.5; base = (r1 + 20) x (q - G / 5.75) x E;
        // s = r2 + base + (grow - size) x 4.5 + (q x 2 - driver + team) x 15; s2 = (r3 + 10) x ((driver x 3.5
        // + team + grow + size x 1.5) / 5) x (q / 1.75) x E + s; score = 0.2 x 40 + s2 + 1 x 3 + win x 10 x E.
        const float q = static_cast<float>(scale / 10) / static_cast<float>(scale) * 2.0f;
        const float g = c.driver * 2.0f + c.team + c.grow + c.size * 1.5f;
        const int r1 = static_cast<int>(replay.nextIntUpTo(5));
        const float base = static_cast<float>((r1 + 20) * (q - g / 5.75) * c.e);
        const int r2 = static_cast<int>(replay.nextIntUpTo(10));
        const float s = static_cast<float>(r2 + base + (c.grow - c.size) * 4.5 + (q * 2.0 - c.driver + c.team) * 15);
        const int r3 = static_cast<int>(replay.nextIntUpTo(10));
        const float s2 = static_cast<float>(
            (r3 + 10) * ((c.driver * 3.5 + c.team + c.grow + c.size * 1.5) / 5) * (q / 1.75) * c.e + s);
        const float player = 0.2f * 40.0f + s2 + 3.0f + c.win * 10.0f * c.e;
        // The rival at q = 2 with focuses 0.5: s = r2 + base + 0 + (4 - 0.5 + 0.5) x 15.
        const int v1 = static_cast<int>(replay.nextIntUpTo(5));
        const float vBase = static_cast<float>((v1 + 20) * (2.0 - 2.75 / 5.75));
        const int v2 = static_cast<int>(replay.nextIntUpTo(10));
        const float vS = static_cast<float>(v2 + vBase + 60.0);
        const int v3 = static_cast<int>(replay.nextIntUpTo(10));
        const float rival = 0.2f * 40.0f + static_cast<float>((v3 + 10) * (3.5 / 5) * (2.0 / 1.75) + vS) + 3.0f + 5.0f;
        ASSERT_GT(player, 0.0f) << c.engineers;
        ASSERT_GT(rival, player) << c.engineers;
        gd->etRacingResultGenerator();
        EXPECT_NEAR(std::stod(value("SELECT Points FROM RacingHistory WHERE CompID = 0")),
                    player / (player + rival) * 40.0f, 1e-3)
            << c.engineers << " grow " << c.grow << " size " << c.size;
    }
}

TEST_F(RacingSeason, RacesLeftOverAfterTheSharesGoMostlyToTheFirstPlace) {
    // Ten races (70 tracks over 7 months) among three rivals funded at q = 2, 1 and 0.4, so their scores fall in
    // list order and they hold places 1 to 3. Whole shares of what is left go to each place in turn; of the L
    // races still left, (L - L / 2) / 2 go to place 2 and the rest to place 1.
    series(1, "Cup", 3, 1, 3, 10, 70);
    const std::int64_t scale = top(1.0f);
    entry(1, 1, 1, scale);
    entry(2, 1, 2, scale / 2);
    entry(3, 1, 3, scale / 5);
    gd->random().seed(3);
    RandomGenerator replay;
    replay.seed(3);
    auto score = [&](std::int64_t funding) {  // a rival with focuses 0.5, experience 0.2 and one signed team
        const float q = static_cast<float>(funding) / static_cast<float>(scale) * 2.0f;
        const int r1 = static_cast<int>(replay.nextIntUpTo(5));
        const float base = static_cast<float>((r1 + 20) * (q - 2.75 / 5.75));
        const int r2 = static_cast<int>(replay.nextIntUpTo(10));
        const float s = static_cast<float>(r2 + base + (q * 2.0 - 0.5 + 0.5) * 15);
        const int r3 = static_cast<int>(replay.nextIntUpTo(10));
        return 0.2f * 40.0f + static_cast<float>((r3 + 10) * (3.5 / 5) * (q / 1.75) + s) + 3.0f + 5.0f;
    };
    const float p[3] = {score(scale), score(scale / 2), score(scale / 5)};
    ASSERT_GT(p[0], p[1]);
    ASSERT_GT(p[1], p[2]);
    ASSERT_GT(p[2], 0.0f);
    const float d = p[0] + p[1] + p[2];
    int wins[3], left = 10;
    for (int k = 0; k < 3; ++k) left -= wins[k] = static_cast<int>(p[k] / d * static_cast<float>(left));
    ASSERT_GE(left, 3) << "enough races left over to split";
    const int h = (left - left / 2) / 2;
    wins[1] += h;
    wins[0] += left - h;
    gd->etRacingResultGenerator();
    EXPECT_EQ(value("SELECT group_concat(PlayerWins) FROM (SELECT PlayerWins FROM RacingHistory ORDER BY CompID)"),
              std::to_string(wins[0]) + "," + std::to_string(wins[1]) + "," + std::to_string(wins[2]));
}

TEST_F(RacingSeason, AnEqualScoreDoesNotTakeTheFirstPlace) {
    // Two rivals alike in everything, on a seed whose draws (r1, r2, r3) repeat for the second team: the
    // second only equals the first, so it takes place 2, and the first wins both races.
    series(1, "Cup", 3, 1, 3, 10, 16);
    entry(1, 1, 1, top(1.0f));
    entry(2, 1, 2, top(1.0f));
    std::uint32_t seed = 1;
    for (RandomGenerator replay;; ++seed) {
        replay.seed(seed);
        std::uint32_t a[3], b[3];
        for (std::uint32_t* draws : {a, b}) {
            draws[0] = replay.nextIntUpTo(5);
            draws[1] = replay.nextIntUpTo(10);
            draws[2] = replay.nextIntUpTo(10);
        }
        if (std::equal(a, a + 3, b)) break;
    }
    gd->random().seed(seed);
    gd->etRacingResultGenerator();
    EXPECT_EQ(value("SELECT group_concat(CompID || ':' || PlayerWins) FROM (SELECT * FROM RacingHistory ORDER BY "
                    "CompID)"),
              "1:2,2:0");
}

TEST_F(RacingSeason, VehicleAndEngineSeriesRateWhatTheTeamsRace) {
    series(1, "Motor Cup", 1, 1, 3, 10, 16);
    series(2, "Engine Cup", 2, 1, 3, 10, 16);
    const std::int64_t scale = top(1.0f);
    car(40, 1, 60, 100);
    sql("UPDATE CarInfo SET Rating_Performance = 70, Rating_Drivability = 60, Spec_HP = 150, Spec_TopSpeed = 200, "
        "Spec_AccellerationSix = 12.5, Spec_Weight = 1000, Rating_Fuel = 40 WHERE Car_ID = 40");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, hp, weight, fuelmilage, engineReliability) VALUES "
        "(50, 1, 'Racer', 300, 20, 15.0, 80)");
    // Each rival races alone against a team whose design is gone (it takes no part).
    entry(1, 1, 1, scale, "Rival", "40");
    entry(2, 1, 0, scale, "Mine", "999");
    entry(3, 2, 1, scale, "Rival", "''", "50");
    gd->random().seed(5);
    RandomGenerator replay;
    replay.seed(5);
    const double y102 = gd->yearFactor1_02;
    auto tail = [&](float s) {  // s2 and the score of a rival with q = 2 and focuses 0.5
        int r3 = static_cast<int>(replay.nextIntUpTo(10));
        float s2 = static_cast<float>((r3 + 10) * (3.5 / 5) * (2.0 / 1.75) + s);
        return 0.2f * 40.0f + s2 + 3.0f + 5.0f;
    };
    int r1 = static_cast<int>(replay.nextIntUpTo(5));
    float base = static_cast<float>((r1 + 20) * (2.0 - 2.75 / 5.75));
    // w = 150 / 1000; acceleration 12.5.
    float car = tail(static_cast<float>(fasterPow(150.0f, 1.15f) / (y102 * 10) * 3.5 + (25 - 12.5) / 25 * 30 +
                                        0.15 * 10 + 60 / 100.0 * 36 + 70 / 100.0 * 12 + 200 / 250.0 * 30 +
                                        40 / 100.0 * 3 + base));
    r1 = static_cast<int>(replay.nextIntUpTo(5));
    base = static_cast<float>((r1 + 20) * (2.0 - 2.75 / 5.75));
    // w = 300 / 20 = 15, at most 10.
    float engine = tail(static_cast<float>(80 / 100.0 * (y102 * 3) + 10 * 5 + 15.0 / 30 * 2 +
                                           300 / (y102 * 8) * 3.5 + base));
    ASSERT_GT(car, 0);
    ASSERT_GT(engine, 0);
    gd->etRacingResultGenerator();
    EXPECT_EQ(value("SELECT group_concat(Series || ':' || CompID || ':' || PlayerWins || ':' || Points) FROM "
                    "RacingHistory ORDER BY rowid"),
              "1:1:2:12,2:1:2:12");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0") << "the player raced nowhere";
    // The draws were taken in the order the replay took them: the next one matches.
    EXPECT_EQ(gd->random().nextInt(), replay.nextInt());
}

TEST_F(RacingSeason, TwoTeamsShareTheirSeriesByWhatTheyRace) {
    // Two rivals per series: the better wins both races (6 x 2 wins x 2 teams = 24 points), the other keeps
    // its share of the scores times 10 x 2 teams x 2 races, so every term of both scores counts.
    series(1, "Motor Cup", 1, 1, 3, 10, 16);
    series(2, "Engine Cup", 2, 1, 3, 10, 16);
    const std::int64_t scale = top(1.0f);
    car(40, 1, 60, 100);
    car(41, 2, 60, 100);
    sql("UPDATE CarInfo SET Rating_Performance = 70, Rating_Drivability = 60, Spec_HP = 150, Spec_TopSpeed = 200, "
        "Spec_AccellerationSix = 12.5, Spec_Weight = 1000, Rating_Fuel = 40 WHERE Car_ID = 40");
    sql("UPDATE CarInfo SET Rating_Performance = 30, Rating_Drivability = 20, Spec_HP = 300, Spec_TopSpeed = 120, "
        "Spec_AccellerationSix = 30, Spec_Weight = 100, Rating_Fuel = 90 WHERE Car_ID = 41");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, hp, weight, fuelmilage, engineReliability) VALUES "
        "(50, 1, 'Racer', 300, 20, 15.0, 80), (51, 2, 'Plodder', 200, 40, 24.0, 30)");
    entry(1, 1, 1, scale, "Rival", "40");
    entry(2, 1, 2, scale, "Other", "41");
    entry(3, 2, 1, scale, "Rival", "''", "50");
    entry(4, 2, 2, scale, "Other", "''", "51");
    gd->random().seed(9);
    RandomGenerator replay;
    replay.seed(9);
    const double y102 = gd->yearFactor1_02;
    auto score = [&](double s) { return rivalScore(replay, s); };
    // Car 40: w = 150 / 1000; car 41: w = 300 / 100 = 3, at most 2, and acceleration 30 counts as 26.
    const float car40 = score(fasterPow(150.0f, 1.15f) / (y102 * 10) * 3.5 + (25 - 12.5) / 25 * 30 + 0.15 * 10 +
                              60 / 100.0 * 36 + 70 / 100.0 * 12 + 200 / 250.0 * 30 + 40 / 100.0 * 3);
    const float car41 = score(fasterPow(300.0f, 1.15f) / (y102 * 10) * 3.5 + (25 - 26.0) / 25 * 30 + 2 * 10 +
                              20 / 100.0 * 36 + 30 / 100.0 * 12 + 120 / 250.0 * 30 + 90 / 100.0 * 3);
    // Engine 50: w = 300 / 20 = 15, at most 10; engine 51: w = 200 / 40 = 5.
    const float engine50 = score(80 / 100.0 * (y102 * 3) + 10 * 5 + 15.0 / 30 * 2 + 300 / (y102 * 8) * 3.5);
    const float engine51 = score(30 / 100.0 * (y102 * 3) + 5 * 5 + 24.0 / 30 * 2 + 200 / (y102 * 8) * 3.5);
    ASSERT_GT(std::min({car40, car41, engine50, engine51}), 0);
    gd->etRacingResultGenerator();
    auto points = [](float own, float other) { return own > other ? 24.0 : own / (own + other) * 40.0; };
    const double expected[][3] = {{1, 1, points(car40, car41)},
                                  {1, 2, points(car41, car40)},
                                  {2, 1, points(engine50, engine51)},
                                  {2, 2, points(engine51, engine50)}};
    for (const auto& e : expected)
        EXPECT_NEAR(std::stod(value("SELECT Points FROM RacingHistory WHERE Series = " + std::to_string(int(e[0])) +
                                    " AND CompID = " + std::to_string(int(e[1])))),
                    e[2], 1e-3)
            << e[0] << " " << e[1];
}

// A team entered with an engine only has no vehicle figures in a vehicle series, and its acceleration
// counts as 26: s = (25 - 26) / 25 x 30 + base. A vehicle of negative power (a damaged save) and no
// other figures scores the same: its power counts 0 (the power curve would give it about -3e13, and
// the sum of scores below 0 would leave every team nothing of its share).
TEST_F(RacingSeason, AnEngineOnlyTeamInAVehicleSeriesCountsAnAccelerationOf26) {
    for (const char* entered : {"engine only", "negative power"}) {
        SCOPED_TRACE(entered);
        const bool engineOnly = std::string(entered) == "engine only";
        sql("DELETE FROM Racing; DELETE FROM RacingBudget; DELETE FROM RacingHistory; DELETE FROM CarInfo; "
            "DELETE FROM EngineInfo");
        series(1, "Motor Cup", 1, 1, 3, 10, 16);
        const std::int64_t scale = top(1.0f);
        car(41, 2, 60, 100);
        car(42, 1, 0, 100);
        sql("UPDATE CarInfo SET Rating_Performance = 30, Rating_Drivability = 20, Spec_HP = 300, Spec_TopSpeed = 120, "
            "Spec_AccellerationSix = 30, Spec_Weight = 100, Rating_Fuel = 90 WHERE Car_ID = 41");
        sql("UPDATE CarInfo SET Rating_Performance = 0, Rating_Drivability = 0, Spec_HP = -50, Spec_TopSpeed = 0, "
            "Spec_AccellerationSix = 30, Spec_Weight = 0, Rating_Fuel = 0 WHERE Car_ID = 42");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, hp, weight, fuelmilage, engineReliability) VALUES "
            "(50, 1, 'Racer', 300, 20, 15.0, 80)");
        if (engineOnly)
            entry(1, 1, 1, scale, "Rival", "''", "50");
        else
            entry(1, 1, 1, scale, "Rival", "42");
        entry(2, 1, 2, scale, "Other", "41");
        gd->random().seed(9);
        RandomGenerator replay;
        replay.seed(9);
        const double y102 = gd->yearFactor1_02;
        auto score = [&](double s) { return rivalScore(replay, s); };
        const float first = score((25 - 26.0) / 25 * 30);
        const float car41 = score(fasterPow(300.0f, 1.15f) / (y102 * 10) * 3.5 + (25 - 26.0) / 25 * 30 + 2 * 10 +
                                  20 / 100.0 * 36 + 30 / 100.0 * 12 + 120 / 250.0 * 30 + 90 / 100.0 * 3);
        ASSERT_GT(first, 0);
        ASSERT_LT(first, car41);
        gd->etRacingResultGenerator();
        // The vehicle wins both races; the first team keeps its share of the scores x 10 x 2 teams x 2 races.
        EXPECT_NEAR(std::stod(value("SELECT Points FROM RacingHistory WHERE CompID = 1")),
                    first / (first + car41) * 40.0, 1e-3);
        EXPECT_EQ(value("SELECT PlayerWins || ':' || Points FROM RacingHistory WHERE CompID = 2"), "2:24");
    }
}

// A lone team that scores nothing at all (no funding, focuses, experience or signed teams, an engine of
// no figures) still takes the whole share: 1 x 10 x 1 team x 2 races, no wins. With one signed team it
// scores exactly 3, whatever the draws: it holds place 1 alone, the sum of the places is 3, and it wins
// all ten races of a 70-track season (3 / 3 x 10), 6 x 10 wins x 1 team points.
TEST_F(RacingSeason, ALoneTeamScoringNothingStillTakesTheWholeShare) {
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, hp, weight, fuelmilage, engineReliability) VALUES "
        "(50, 1, 'Nothing', 0, 0, 0, 0)");
    const struct {
        int signedTeams, tracks;
        const char* result;  // wins:points
    } cases[] = {{0, 16, "0:20"}, {1, 70, "10:60"}};
    for (const auto& c : cases) {
        sql("DELETE FROM Racing; DELETE FROM RacingBudget; DELETE FROM RacingHistory");
        series(1, "Engine Cup", 2, 1, 3, 10, c.tracks);
        entry(1, 1, 1, 0, "Rival", "''", "50");
        sql("UPDATE RacingBudget SET DriverFocus = 0, TeamFocus = 0, WinFocus = 0, TeamGrowFocus = 0, "
            "TeamSizeFocus = 0, SignedTeams = " + std::to_string(c.signedTeams) + ", TeamXP = 0");
        gd->etRacingResultGenerator();
        EXPECT_EQ(value("SELECT PlayerWins || ':' || Points FROM RacingHistory WHERE CompID = 1"), c.result)
            << c.signedTeams << " signed";
    }
}

// The player's race memo is dated the month after the races, January of the next year after December.
// Alone with a positive score it wins every race: 16 / 9 = 1 in November, 16 mod 9 = 7 in December.
TEST_F(RacingSeason, TheRaceMemoIsDatedTheNextMonth) {
    series(1, "Cup", 3, 1, 3, 12, 16);
    entry(1, 1, 0, top(1.0f));
    const struct {
        int month;
        const char* memo;  // body line|month|year
    } cases[] = {{11, "Cup: 1 wins, 6 points\n|12|1950"}, {12, "Cup: 7 wins, 42 points\n|1|1951"}};
    for (const auto& c : cases) {
        sql("DELETE FROM RacingHistory; DELETE FROM Memos");
        gd->currentTurn = c.month;
        gd->etRacingResultGenerator();
        EXPECT_EQ(value("SELECT substr(Body, length('This month''s races:') + 3) || '|' || Turn || '|' || Year "
                        "FROM Memos"),
                  c.memo)
            << c.month;
    }
}

TEST_F(RacingSeason, APlayerSupplyingUnderContractIsNotScored) {
    series(1, "Cup", 3, 1, 3, 10, 16);
    entry(1, 1, 0, top(1.0f));
    entry(2, 1, 1, top(1.0f));
    sql("UPDATE RacingBudget SET NMCEngineContractGrantedID = 7 WHERE CompID = 0");
    sql("INSERT INTO ContractsGranted (IndexID, CompID, Active) VALUES (7, 0, 1)");
    gd->etRacingResultGenerator();
    EXPECT_EQ(value("SELECT group_concat(CompID || ':' || PlayerWins || ':' || Points) FROM RacingHistory"),
              "0:0:0,1:2:24");
    EXPECT_NE(value("SELECT Body FROM Memos").find("Cup: 0 wins, 0 points"), std::string::npos);
}

TEST_F(RacingSeason, NoRacesAtWarAndOldHistoryPruned) {
    series(1, "Cup", 3, 1, 3, 10, 16);
    entry(1, 1, 1, top(1.0f));
    sql("INSERT INTO RacingHistory (Series, CompID, Year) VALUES (1, 1, 1946), (1, 1, 1947)");
    sql("UPDATE CitiesInfo SET City_GOVERN = -1");
    gd->etRacingResultGenerator();
    EXPECT_EQ(value("SELECT group_concat(Year) FROM RacingHistory"), "1946,1947") << "at war nothing happens";
    sql("UPDATE CitiesInfo SET City_GOVERN = 1");
    gd->etRacingResultGenerator();
    EXPECT_EQ(value("SELECT group_concat(Year) FROM RacingHistory"), "1947,1950");
    // A series in its last year (death 1950) runs no races.
    sql("DELETE FROM RacingHistory; UPDATE Racing SET Death = 1950");
    gd->etRacingResultGenerator();
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingHistory"), "0");
}

// The world is at war while the cities' governments add up, as a whole number, to below 0.
TEST_F(RacingSeason, TheWorldIsAtWarBelowAGovernmentSumOf0) {
    const struct {
        double city1, city2, city3;
        bool war;
    } rows[] = {{1, -1, 0, false}, {0, 0, -1, true}, {0.4, -0.9, 0, false}, {0.4, -1.5, 0, true}};
    for (const auto& r : rows) {
        sql("UPDATE CitiesInfo SET City_GOVERN = CASE City_ID WHEN 1 THEN " + std::to_string(r.city1) + " WHEN 2 THEN " +
            std::to_string(r.city2) + " ELSE " + std::to_string(r.city3) + " END");
        EXPECT_EQ(gd->racingWorldAtWar(), r.war) << r.city1 << " " << r.city2 << " " << r.city3;
    }
}

TEST_F(RacingSeason, TheChampionshipCrownsTheYearsBestAndTellsThePlayer) {
    gd->currentTurn = 11;
    series(1, "Alpha Cup", 3, 1, 3, 10, 16);
    series(2, "Beta Trophy", 3, 1, 3, 10, 16, 1900, 1951);  // its last year: entries removed
    series(3, "Gamma", 3, 1, 3, 10, 16, 1951);              // begins next year: no championship
    series(4, "Delta", 3, 1, 3, 10, 16);                    // no teams
    entry(1, 1, 0, 1000, "Mine");
    entry(2, 1, 1, 1000, "Rival");
    entry(3, 2, 1, 1000, "Rival");
    entry(4, 2, 0, 1000, "Mine");
    entry(5, 2, 2, 1000, "Third");
    entry(6, 3, 0, 1000, "Mine");
    // Alpha: equal points (12.75 counts 12): the first entry of the table wins. Beta: the player wins;
    // company 2 has no race this year.
    sql("INSERT INTO RacingHistory (Series, CompID, PlayerWins, Points, Turn, Year) VALUES "
        "(1, 0, 1, 12.75, 5, 1950), (1, 1, 2, 12, 5, 1950), (1, 0, 3, 40, 5, 1949), "
        "(2, 1, 1, 20, 5, 1950), (2, 0, 2, 15, 5, 1950), (2, 0, 0, 15, 6, 1950)");
    sql("INSERT INTO RacingChamps (IndexID, Series, CompID, Wins, Year) VALUES (4, 1, 0, 3, 1949)");
    sql("INSERT INTO Researching (Type, CompanyID, Employees, MaxEmployees) VALUES (5, 0, 5000, 5000)");
    auto teams = gd->getRacingTeamsForSeries(1);
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams.front().seasons, 2) << "one past season and this one";
    EXPECT_EQ(teams.front().totalWins, 4) << "3 of 1949 and 1 this year";
    EXPECT_EQ(teams.back().seasons, 1);

    gd->processRaceChamps();
    EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || Series || ':' || CompID || ':' || Wins || ':' || ManuChamp "
                    "|| ':' || Points || ':' || Marque, ' ') FROM RacingChamps WHERE Year = 1950 ORDER BY IndexID"),
              "5:1:0:1:1:12:Mine 6:1:1:2:0:12:Rival 7:2:0:2:1:30:Mine 8:2:1:1:0:20:Rival 9:2:2:0:0:0:Third");
    EXPECT_EQ(value("SELECT group_concat(IndexID) FROM RacingBudget ORDER BY IndexID"), "1,2,6");
    EXPECT_EQ(value("SELECT group_concat(Headline || '|' || Body || '|' || Turn || '|' || Year || '|' || Priority, "
                    "'#') FROM Memos ORDER BY indexID"),
              "Champions!|We won the title of\nAlpha Cup\n\n|12|1950|2#"
              "Champions!|We won the title of\nBeta Trophy\n\n|12|1950|2#"
              "Series end|These series end this year:\n\nBeta Trophy\n|12|1950|0#"
              "New series|These series begin next year:\n\nGamma\n|12|1950|0");
    // The engineers' limit follows the remaining series: (1 + 1) + (1 + 1) = 4.
    EXPECT_EQ(value("SELECT MaxEmployees || '|' || Employees FROM Researching WHERE Type = 5"), "4|4");

    auto champs = gd->getRacingChampsForSeries(2, 1950);
    ASSERT_EQ(champs.size(), 3u);
    EXPECT_EQ(champs.front().points, 30.0f);
    log.clear();
    auto results = gd->getRacingResultsForSeries(2, 1950);
    ASSERT_EQ(results.size(), 2u);
    // Each company's query is written to the log as it is run.
    EXPECT_TRUE(logged("FROM RacingHistory WHERE Series = 2 AND Year = 1950 AND CompID = 0 ORDER BY rowid"));
    EXPECT_TRUE(logged("FROM RacingHistory WHERE Series = 2 AND Year = 1950 AND CompID = 1 ORDER BY rowid"));
    EXPECT_EQ(results.front().compId, 0);
    EXPECT_EQ(results.front().wins, 2);

    // At war no championship is written.
    sql("DELETE FROM RacingChamps WHERE Year = 1950; DELETE FROM Memos");
    sql("UPDATE CitiesInfo SET City_GOVERN = -2");
    gd->processRaceChamps();
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingChamps WHERE Year = 1950") + value("SELECT COUNT(*) FROM Memos"), "00");
}

// A team racing a vehicle (any car id from 1) carries that vehicle's figures and not its engine's;
// one racing an engine only carries the engine's, with the acceleration -1; a team of neither, or
// of a design that is gone, keeps the record's zeros.
TEST_F(RacingSeason, TheTeamListCarriesTheVehiclesOrElseTheEnginesFigures) {
    series(1, "Alpha Cup", 3, 1, 3, 10, 16);
    car(1, 1, 60, 100);
    sql("UPDATE CarInfo SET Rating_Performance = 70.5, Rating_Drivability = 60, Spec_HP = 150, Spec_TopSpeed = 200, "
        "Spec_AccellerationSix = 12.5, Spec_Weight = 1000, Rating_Dependability = 45 WHERE Car_ID = 1");
    sql("UPDATE EngineInfo SET hp = 300, weight = 20, fuelmilage = 15.5, engineReliability = 80 WHERE Engine_ID = 1");
    entry(1, 1, 1, 1000, "Rival", "1", "1");
    entry(2, 1, 2, 1000, "Third", "0", "1");
    entry(3, 1, 0, 1000, "Mine", "0", "0");
    entry(4, 1, 3, 1000, "Gone", "999", "1");
    const char* expected[] = {
        "car 1: 70.5 60 150 200 12.5 1000 45, engine 1: 0 0 0 0",
        "car 0: 0 0 0 0 -1 0 0, engine 1: 300 20 15.5 80",
        "car 0: 0 0 0 0 0 0 0, engine 0: 0 0 0 0",
        "car 999: 0 0 0 0 0 0 0, engine 1: 0 0 0 0",
    };
    const auto teams = gd->getRacingTeamsForSeries(1);
    ASSERT_EQ(teams.size(), 4u);
    std::size_t i = 0;
    for (const auto& t : teams) {
        std::ostringstream out;
        out << "car " << t.carId << ": " << t.carPerformance << " " << t.carDrivability << " " << t.carHp << " "
            << t.carTopSpeed << " " << t.carAcceleration << " " << t.carWeight << " " << t.carDependability
            << ", engine " << t.engineId << ": " << t.engineHp << " " << t.engineWeight << " "
            << t.engineFuelMileage << " " << t.engineReliability;
        EXPECT_EQ(out.str(), expected[i]) << t.marque;
        ++i;
    }
}

TEST_F(RacingSeason, MultipleTeamSeriesShareTheirTeamsByTeamSizeFocus) {
    series(1, "Many", 3, 1, 3, 10, 16, 1900, 2100, "Westland", "-1", 2, 10);
    series(2, "Single", 3, 1, 3, 10, 16, 1900, 2100, "Westland", "-1", 1, 10);
    series(3, "Idle", 3, 1, 3, 10, 16, 1900, 2100, "Westland", "-1", 2, 10);
    entry(1, 1, 0, 1000);
    entry(2, 1, 1, 1000);
    entry(3, 2, 1, 1000);
    entry(4, 3, 0, 1000);
    entry(5, 3, 1, 1000);
    sql("UPDATE RacingBudget SET TeamSizeFocus = 0.5, SignedTeams = 9 WHERE IndexID IN (1, 3)");
    sql("UPDATE RacingBudget SET TeamSizeFocus = 1.0 WHERE IndexID = 2");
    sql("UPDATE RacingBudget SET TeamSizeFocus = 0 WHERE IndexID IN (4, 5)");
    gd->racingTeamsMarqueSigning();
    // Z = 1.5: 1 + 0.5 / 1.5 x 10 = 4.33 and 1 + 1.0 / 1.5 x 10 = 7.67; a single-team series keeps 9;
    // every focus 0 gives 1 each.
    EXPECT_EQ(value("SELECT group_concat(SignedTeams) FROM RacingBudget ORDER BY IndexID"), "4,7,9,1,1");
    // Focuses 0.29 and 0.71 of 10 teams: 1 + 2.9 = 3.9 signs 3, 1 + 7.1 = 8.1 signs 8.
    sql("UPDATE RacingBudget SET TeamSizeFocus = 0.29 WHERE IndexID = 1");
    sql("UPDATE RacingBudget SET TeamSizeFocus = 0.71 WHERE IndexID = 2");
    gd->racingTeamsMarqueSigning();
    EXPECT_EQ(value("SELECT group_concat(SignedTeams) FROM RacingBudget WHERE Series = 1 ORDER BY IndexID"), "3,8");
}

TEST_F(RacingSeason, IncomeFollowsFundingSignedTeamsAndResults) {
    series(1, "Cup", 3, 1.5, 3, 10, 16);
    series(2, "Winter", 3, 1, 11, 12, 4);  // not racing in May
    entry(1, 1, 0, 1000);
    entry(2, 1, 1, 1000);
    entry(3, 2, 1, 1000);
    sql("UPDATE RacingBudget SET SignedTeams = 7, Income = 99 WHERE IndexID = 2");
    sql("UPDATE RacingBudget SET Income = 55 WHERE IndexID = 3");
    sql("INSERT INTO RacingHistory (Series, CompID, PlayerWins, Points, Turn, Year) VALUES "
        "(1, 0, 2, 45.5, 5, 1950), (1, 1, 0, 450, 5, 1950), (1, 0, 9, 99, 4, 1950)");
    const float y102 = gd->yearFactor1_02, y1032 = gd->yearFactor1_032;
    struct Case {
        int difficulty;
        std::int64_t a, b, c;  // win, points and funding amounts
    } cases[] = {
        {0, static_cast<std::int64_t>(y102 * 3500.0f), static_cast<std::int64_t>(y102 * 20.0f),
         static_cast<std::int64_t>(y1032 * 3500.0f)},
        {1, static_cast<std::int64_t>(y102 * 3000.0f), static_cast<std::int64_t>(y102 * 16.0f),
         static_cast<std::int64_t>(y102 * 3000.0f)},
        {2, static_cast<std::int64_t>(y1032 * 2750.0f), static_cast<std::int64_t>(y1032 * 12.0f),
         static_cast<std::int64_t>(y1032 * 2750.0f)},
    };
    const float m = 1.5f;
    for (const Case& c : cases) {
        gd->writeGameInfo("Difficulty_Setting", std::to_string(c.difficulty));
        gd->calculateRacingIncome();
        // K = C x M x (M / 5 + 1) x min(N, 5) + B x P x M + W x M x A; income = K x ((1950 - 1900) / 100 + 1).
        auto income = [&](int signedTeams, std::int64_t points, int wins) {
            double k = static_cast<double>(static_cast<float>(c.c) * m) * (m / 5.0 + 1.0) * std::min(signedTeams, 5) +
                       static_cast<float>(c.b * points) * m + static_cast<float>(wins) * m * static_cast<float>(c.a);
            return std::to_string(static_cast<std::int64_t>(1.5 * static_cast<double>(static_cast<std::int64_t>(k))));
        };
        // The player: 2 wins, 45 points, 1 team; the rival: 450 points count 300, 7 teams count 5.
        EXPECT_EQ(value("SELECT group_concat(Income) FROM RacingBudget ORDER BY IndexID"),
                  income(1, 45, 2) + "," + income(7, 300, 0) + ",0")
            << "difficulty " << c.difficulty;
    }
    sql("UPDATE CitiesInfo SET City_GOVERN = -1");
    gd->calculateRacingIncome();
    EXPECT_EQ(value("SELECT group_concat(Income) FROM RacingBudget ORDER BY IndexID"), "0,0,0");
    // Winter's season runs from month 11 to 12, both paid, month 10 not: one team, no results, funding 1 at
    // difficulty 2: 1.5 x (C x 1 x (1 / 5 + 1) x 1).
    sql("UPDATE CitiesInfo SET City_GOVERN = 1; UPDATE RacingBudget SET SignedTeams = 1 WHERE IndexID = 3");
    const auto c = static_cast<std::int64_t>(y1032 * 2750.0f);
    const std::string winter = std::to_string(static_cast<std::int64_t>(
        1.5 * static_cast<double>(static_cast<std::int64_t>(static_cast<double>(static_cast<float>(c)) * 1.2))));
    for (const auto& [month, income] : {std::pair{10, std::string("0")}, {11, winter}, {12, winter}}) {
        gd->currentTurn = month;
        gd->calculateRacingIncome();
        EXPECT_EQ(value("SELECT Income FROM RacingBudget WHERE IndexID = 3"), income) << month;
    }
    // Two entries sharing an IndexID (nothing keeps it unique) each earn their own: the Cup's
    // nothing in month 12, Winter's its funding part.
    sql("UPDATE RacingBudget SET IndexID = 1 WHERE IndexID = 3");
    gd->calculateRacingIncome();
    EXPECT_EQ(value("SELECT group_concat(Income) FROM RacingBudget WHERE IndexID = 1 ORDER BY rowid"), "0," + winter);
}

// A month that fails on a damaged save logs the statement it ran last, then its error; what it
// ran before the error (the month's history rows cleared) stays done.
TEST_F(RacingSeason, AFailedMonthLogsTheStatementItRanLast) {
    series(1, "Cup", 3, 1, 3, 10, 16);
    sql("INSERT INTO RacingHistory (Series, CompID, Year) VALUES (1, 1, 1940)");
    sql("DROP TABLE Researching");
    log.clear();
    gd->etRacingResultGenerator();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("SELECT IFNULL(Employees / MaxEmployees, 0) * (Moral / 100) FROM Researching", 0), 0u)
        << log[0];
    EXPECT_EQ(log[1].rfind("\nException Occured getting etRacingResultGenerator...\nfile: ", 0), 0u) << log[1];
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingHistory"), "0");
}

TEST_F(RacingSeason, ThePlayersEntryIsSavedReadAndEnded) {
    series(1, "Cup", 3, 1, 3, 10, 16);
    sql("INSERT INTO Researching (Type, CompanyID, Employees, MaxEmployees) VALUES (5, 0, 9, 9)");
    // Least 100,000, greatest 500,000, slider 0.25: 100,000 + 400,000 x 0.25 = 200,000.
    EXPECT_TRUE(gd->saveRacingBudget(1, 0.25f, 500000, 100000, 1, 1.5f, 0.2f, 0.3f, 0.4f, 0.9f, 0.9f, 1, "O'Hara", ""))
        << "involvement type 1 is kept";
    EXPECT_EQ(value("SELECT IndexID || '|' || Funding || '|' || CarID || '|' || EngineID || '|' || DriverFocus || '|' "
                    "|| TeamFocus || '|' || WinFocus || '|' || TeamGrowFocus || '|' || TeamSizeFocus || '|' || "
                    "InteractionType || '|' || Marque || '|' || TeamName || '|' || StartMonth || '|' || DeathMonth "
                    "FROM RacingBudget"),
              "1|200000|||0.2|0.3|0.4|0.5|0.5|1|O'Hara|O'Hara|3|10");
    EXPECT_EQ(value("SELECT MaxEmployees || '|' || Employees FROM Researching WHERE Type = 5"), "2|2")
        << "the engineers' limit: funding level 1 + 1";
    // A second save updates the one row: type 2 writes its own focuses, the months stay.
    sql("UPDATE Racing SET StartTurn = 5");
    EXPECT_TRUE(gd->saveRacingBudget(1, 1.0f, 500000, 100000, 0, 1.5f, 0.2f, 0.3f, 0.6f, 0.7f, 0.8f, 2, "Acme", "Flyers"))
        << "involvement type 2 is kept";
    EXPECT_EQ(value("SELECT COUNT(*) || '|' || IndexID || '|' || Funding || '|' || DriverFocus || '|' || WinFocus || "
                    "'|' || TeamGrowFocus || '|' || TeamSizeFocus || '|' || TeamName || '|' || StartMonth FROM "
                    "RacingBudget"),
              "1|1|500000|0.2|0.6|0.7|0.8|Flyers|3");
    EXPECT_FALSE(gd->saveRacingBudget(1, 1.0f, 500000, 100000, 0, 1.5f, 0, 0, 0, 0, 0, 3, "Other", ""))
        << "another involvement is refused";
    EXPECT_EQ(value("SELECT Marque FROM RacingBudget"), "Acme") << "another involvement writes nothing";

    std::string funding, design, marque = "kept", team = "kept";
    int lock = 7, id = 0;
    float df, tf, wf, gf, sf;
    gd->getPlayerRacingInfo(0, 1, funding, design, lock, df, tf, wf, gf, sf, id, marque, team);
    EXPECT_EQ(funding + "|" + design + "|" + std::to_string(lock) + "|" + std::to_string(id) + "|" + marque + "|" + team,
              "500,000||0|-1|Acme|Flyers");
    EXPECT_EQ(gf, 0.7f);
    sql("UPDATE RacingBudget SET CarID = 0");  // a vehicle id of 0 is a vehicle, named by its id without a row
    gd->getPlayerRacingInfo(0, 1, funding, design, lock, df, tf, wf, gf, sf, id, marque, team);
    EXPECT_EQ(design + "|" + std::to_string(id), "0|0");
    marque = team = "kept";
    lock = 7;
    gd->getPlayerRacingInfo(1, 1, funding, design, lock, df, tf, wf, gf, sf, id, marque, team);
    EXPECT_EQ(funding + "|" + design + "|" + std::to_string(lock) + "|" + std::to_string(id) + "|" + marque,
              "0||7|-1|kept");
    EXPECT_EQ((std::vector<float>{df, tf, wf, gf, sf}), std::vector<float>(5, 0.5f)) << "no entry: every focus 0.5";

    // Ending removes the entry with its granted supply contract; the request stays. An ending that
    // fails keeps both, so no entry is left naming a contract that is gone.
    sql("UPDATE RacingBudget SET NMCEngineContractGrantedID = 8");
    sql("INSERT INTO ContractsGranted (IndexID, CompID) VALUES (8, 0), (9, 0)");
    sql("INSERT INTO ContractRequests (IndexID) VALUES (8)");
    sql("CREATE TRIGGER refuse BEFORE DELETE ON RacingBudget BEGIN SELECT RAISE(ABORT, 'busy'); END");
    EXPECT_FALSE(gd->endRacing(1, 0));
    EXPECT_EQ(value("SELECT group_concat(IndexID) FROM ContractsGranted"), "8,9");
    sql("DROP TRIGGER refuse");
    gd->endRacing(1, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), "0");
    EXPECT_EQ(value("SELECT group_concat(IndexID) FROM ContractsGranted"), "9");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractRequests WHERE IndexID = 8"), "1");
    EXPECT_EQ(value("SELECT MaxEmployees FROM Researching WHERE Type = 5"), "0");
}

}  // namespace
