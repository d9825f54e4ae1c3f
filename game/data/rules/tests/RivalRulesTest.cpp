// Rivals' sale entries, their establishment at game start, new rivals and random history.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/RandomGenerator.h"
#include "os/Portability.h"
#include "data/testing/MarketWorld.h"

namespace {

using RivalRules = MarketWorld;

TEST_F(RivalRules, NewVehicleGoesOnSaleAtEveryBranchWithTheWealthMarkup) {
    sql("INSERT INTO CarTypes (IndexID, CarType, WealthIndex) VALUES (2, 'Limousine', 6)");
    car(1, 1, 50, 1000);
    car(2, 1, 50, 1000);
    sql("UPDATE CarInfo SET CarType = 'Limousine' WHERE Car_ID = 2");
    car(3, 0, 50, 1000);  // the player's car
    branch(1, 1, 1);
    branch(2, 1, 2);
    struct Case {
        int year, car;
        double base, wealth, yearBonus;
    };
    const Case cases[] = {
        {1950, 1, 1.25, 3, 0.0},
        {1950, 2, 1.45, 6, 0.0},
        {1910, 1, 1.25, 3, 0.075},  // (1911 - 1910) x 0.075
        {1900, 1, 1.25, 3, 0.825},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM CarDistro");
        gd->currentYear = c.year;
        gd->random().seed(7);
        RandomGenerator same;
        same.seed(7);
        double r = same.nextRealExclusive(0.5) + c.yearBonus;
        gd->InsertIntoCarDistroAI(1, c.car);
        auto prices = column("SELECT SellPrice FROM CarDistro WHERE Company_ID = 1 ORDER BY Branch_ID");
        ASSERT_EQ(prices.size(), 2u);
        double expected = 1000 * (c.base + std::round(r * 1e6) / 1e6 + c.wealth / 12.0);
        EXPECT_NEAR(std::stod(prices[0]), expected, 1e-6) << c.year << " car " << c.car;
        EXPECT_EQ(value("SELECT MaxDistance || ' ' || LockDistance FROM CarDistro LIMIT 1"), "20004 0");
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM UsedVehicleLists"), "0");  // only while establishing

    sql("DELETE FROM CarDistro");
    gd->InsertIntoCarDistroAI(1, 3);  // another company's vehicle: no name, type or price
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro WHERE Car_Name IS NULL AND CarType IS NULL AND SellPrice = 0"), "2");
}

TEST_F(RivalRules, EstablishmentHandsEachActiveRivalItsAgeAndFillsTheRest) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, FOUNDED) VALUES (2, 'Old', 1, 2, 1905), "
        "(3, 'Young', 1, 3, 1950), (4, 'Asleep', 0, 4, 1900)");
    sql("UPDATE CompanyList SET FOUNDED = 1940 WHERE ID IN (0, 1)");
    std::map<int, int> seen;
    bool flagDuringSetUp = false;
    gd->rivalEstablishment = [&](const std::map<int, int>& ages) {
        seen = ages;
        flagDuringSetUp = gd->establishingRivals;
        car(9, 1, 50, 500);
        branch(9, 1, 1);
        gd->random().seed(3);
        gd->InsertIntoCarDistroAI(1, 9);
    };
    int pumped = 0, pumpedBeforeSetUp = -1;
    os::setWindowMessagePump([&] { ++pumped; });
    auto handOver = gd->rivalEstablishment;
    gd->rivalEstablishment = [&](const std::map<int, int>& ages) {
        pumpedBeforeSetUp = pumped;
        handOver(ages);
    };
    gd->establishAINodes();
    os::setWindowMessagePump(nullptr);
    EXPECT_EQ(pumpedBeforeSetUp, 3 + 1) << "one window message a rival and one more before the set-up";
    EXPECT_EQ(seen, (std::map<int, int>{{1, 10}, {2, 30}, {3, 0}}));
    EXPECT_TRUE(flagDuringSetUp);
    EXPECT_FALSE(gd->establishingRivals);
    RandomGenerator same;
    same.seed(3);
    same.nextRealExclusive(0.5);
    double units = (same.nextIntUpTo(300) + 1000.0) * std::pow(1950.0 - 1899.0, 1.02);
    EXPECT_EQ(value("SELECT Year || ' ' || CarID || ' ' || CompanyID || ' ' || UnitCosts FROM UsedVehicleLists"),
              "1949 9 1 500");
    EXPECT_NEAR(std::stod(value("SELECT Units FROM UsedVehicleLists")), std::round(units), 1.0);

    gd->reemberseEstablishedAINodes(1000000, 1);
    EXPECT_EQ(value("SELECT FUNDS_ONHAND || ' ' || EQUITY FROM CompanyList WHERE ID = 1"), "1100000 500000");

    line(1, 1, 1, 1, 9, 0);
    line(2, 0, 1, 1, 1, 0);
    gd->establishAIFillReserves();
    double factor = std::pow(1.06, 1950 - 1899) * 1.01;  // the fast power stays within 1%
    for (const std::string& reserve : column("SELECT Reserve FROM CarManufactor"))
        EXPECT_LE(std::fabs(std::stod(reserve)), 499 * factor);
    // Each reserve is a whole draw of -499..499 times the factor: at a factor of 2.5, whole multiples of 2.5.
    gd->yearFactor1_06 = 2.5f;
    for (int index = 3; index <= 12; ++index) line(index, 1, 1, 1, 9, 0);
    gd->establishAIFillReserves();
    for (const std::string& reserve : column("SELECT Reserve FROM CarManufactor")) {
        const double draw = std::stod(reserve) / 2.5;
        EXPECT_EQ(draw, std::round(draw)) << reserve;
        EXPECT_LE(std::fabs(draw), 499) << reserve;
    }
    EXPECT_NE(value("SELECT COUNT(DISTINCT Reserve) FROM CarManufactor"), "1") << "each row draws its own";
}

TEST_F(RivalRules, AThinnedWorldFoundsANewRival) {
    struct Case {
        int active, gone, dormant, retired, startingAmount;
        bool dying;
    };
    // a = 0.8 gone + 0.2 dormant; founded when a > 2 active and s / 2 > 2 active, or a > 2 active / 1.25 and s = -1.
    const Case cases[] = {
        {10, 30, 0, 0, 100, true},    // 24 > 20 and 50 > 20
        {10, 30, 0, 0, 40, false},    // 20 is not above 20
        {10, 30, 0, 0, -1, true},     // 24 > 16
        {10, 20, 0, 0, -1, false},    // 16 is not above 16
        {10, 0, 110, 0, 100, true},   // 22 > 20
        {10, 0, 0, 500, -1, false},   // -3 never counts
    };
    for (const Case& c : cases) {
        sql("DELETE FROM CompanyList");
        int id = 0;
        auto add = [&](int count, int active) {
            for (int i = 0; i < count; ++i, ++id)
                sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) VALUES (" + std::to_string(id) +
                    ", 'C" + std::to_string(id) + "', " + std::to_string(active) + ", " + std::to_string(id) + ")");
        };
        add(c.active, 1);
        add(c.gone, -1);
        add(c.dormant, 0);
        add(c.retired, -3);
        gd->startingAIAmount = c.startingAmount;
        EXPECT_EQ(gd->dyingGameWorld(), c.dying) << c.active << "/" << c.gone << "/" << c.dormant << "/" << c.retired;
    }
    EXPECT_FALSE(gd->logoInUse("BlankLogo.dds"));
    gd->generateNewAICompany();
    EXPECT_TRUE(gd->logoInUse("BlankLogo.dds"));
    int id = static_cast<int>(number("SELECT MAX(ID) FROM CompanyList"));
    EXPECT_EQ(value("SELECT ACTIVE || ' ' || OWNER_ID FROM CompanyList WHERE ID = " + std::to_string(id)),
              "1 " + std::to_string(id));
    double funds = std::stod(value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = " + std::to_string(id)));
    EXPECT_NEAR(funds / 5000000.0, std::pow(1.06, 1950 - 1899), 0.01 * std::pow(1.06, 51));
}

TEST_F(RivalRules, RandomHistoryWritesOneMoodItemAndKeepsTheDriftInItsBands) {
    services->words = {{3452, "Mood"}, {3450, "War"}, {3451, "{0}"}, {105, "Peace in {0}"}, {106, "{0} at peace"}};
    gd->random().seed(2024);
    for (int run = 0; run < 400; ++run) {
        gd->newsItems.clear();
        gd->generateRandomHistoryEvents();
        ASSERT_FALSE(gd->newsItems.empty());
        EXPECT_EQ(gd->newsItems.front().headline, "Mood");
        EXPECT_EQ(gd->newsItems.front().image, "Consumers.jpg");
        EXPECT_TRUE(gd->newsGlow);
    }
    // Drift clamps into the bands; only the shocks move gas outside its band.
    double interest = std::stod(gd->readGameInfo("Current_GlobalInterestRate", true).value());
    EXPECT_GE(interest, 0.99);
    EXPECT_LE(interest, 1.1);
    double stock = std::stod(gd->readGameInfo("Current_GlobalStockRate", true).value());
    EXPECT_GE(stock, 0.99);
    EXPECT_LE(stock, 1.025);
    // 400 runs at 1/41 start wars: each country gets its end-of-war row in a real month.
    ASSERT_GT(number("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'EndRandomWar'"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'EndRandomWar' AND (Turn < 1 OR Turn > 12 "
                     "OR News <> 1 OR NewsHeader IS NOT 'Peace in ' || Action OR NewsBody IS NOT Action || ' at peace' "
                     "OR CompanyID <> -1)"),
              0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CitiesInfo WHERE City_GOVERN NOT IN (1, 0, -1, -2)"), 0);
}

// The mood's shock and drift of the six world rates, drawn from a twin of the game's generator. Each step is
// (scale of the draw u, offset, lower and upper limit; no limits where the lower lies above the upper). The
// starting rates lie outside the limits, so every clamp that is reached shows its own limit.
TEST_F(RivalRules, RandomHistoryMovesTheSixRatesByTheMonthsMood) {
    gd->noWars = true;
    const char* keys[6] = {"Current_GlobalInterestRate", "Current_GlobalGasRate",     "Current_GlobalCarPriceRate",
                           "Current_GlobalBuyRate",      "Current_PensionGrowthRate", "Current_GlobalStockRate"};
    struct Step {
        double scale, offset, lo, hi;
    };
    enum Mood { Slump, Boom, Normal };
    const Step depression[6] = {{-0.05, 0, 0.99, 1.1}, {0.05, 0, 1, 0},        {-0.1, 0, 0.99, 2},
                                {-0.05, 0, 0.99, 2},   {-0.03, 0, 0.98, 1.025}, {-0.03, 0, 0.99, 1.025}};
    const Step boomShock[6] = {{0.05, -0.02, 0.99, 1.1}, {-0.05, 0, 1, 0},        {0.05, 0, 0.99, 2},
                               {0.05, 0, 0.01, 2},       {0.025, 0, 0.99, 1.025}, {0.025, 0, 0.99, 1.025}};
    const Step drift[3][6] = {
        {{-0.005, 0, 0.99, 1.1}, {0.005, 0, 0.99, 2}, {0.005, 0, 0.99, 2}, {-0.005, 0, 0.99, 2},
         {-0.005, 0, 0.99, 1.025}, {-0.005, 0, 0.99, 1.025}},
        {{0.015, 0, 0.99, 1.1}, {-0.015, 0, 0.99, 2}, {-0.0075, 0, 0.99, 2}, {0.015, 0, 0.99, 2},
         {0.015, 0, 0.99, 1.025}, {0.015, 0, 0.99, 1.025}},
        {{0.01, -0.005, 0.99, 1.1}, {0.015, -0.0075, 0.99, 2}, {0.007, -0.0035, 0.99, 2}, {0.015, -0.0075, 0.99, 2},
         {0.015, -0.0075, 0.99, 1.025}, {0.015, -0.0075, 0.99, 1.025}},
    };
    const double high[6] = {1.3, 1.0, 2.5, 2.5, 1.2, 1.2}, low[6] = {0.5, 1.0, 0.5, -1.0, 0.5, 0.5},
                 within[6] = {1.05, 1.5, 1.5, 1.5, 1.0, 1.0};
    // The draws that choose the mood and its shock, by their bounds; a case that names one is run
    // on a seed where that bound one higher gives other rates, so each bound is seen to count.
    enum Bound { Slump9, Boom4, Depression18, BoomShock13, None };
    struct Case {
        const char* what;
        Mood mood;
        bool shock;
        const double* start;
        Bound shows = None;
    } cases[] = {
        {"a depression from above the limits", Slump, true, high, Slump9},
        {"a depression from below", Slump, true, low, Depression18},
        {"a boom's shock from above", Boom, true, high, Boom4},
        {"a boom's shock from below", Boom, true, low, BoomShock13},
        {"a slump month from below", Slump, false, low, Depression18},
        {"a slump month from above", Slump, false, high, Slump9},
        {"a boom month from above", Boom, false, high, BoomShock13},
        {"a normal month from below", Normal, false, low, Boom4},
        {"a normal month from above", Normal, false, high},
        {"a depression within the limits", Slump, true, within}, {"a boom's shock within them", Boom, true, within},
        {"a slump month within them", Slump, false, within},      {"a boom month within them", Boom, false, within},
        {"a normal month within them", Normal, false, within},
    };
    auto text = [](double v) {
        char out[32];
        std::snprintf(out, sizeof out, "%.6f", static_cast<double>(static_cast<float>(v)));
        return std::string(out);
    };
    // One run on a twin generator: the mood, whether its shock came, which rates drifted, and the rates after.
    struct Run {
        Mood mood;
        bool shock;
        int drifted = 0;
        std::string rates[6];
    };
    auto model = [&](std::uint32_t seed, const double* start, Bound raised = None) {
        const auto bound = [&](Bound b, std::uint32_t n) { return b == raised ? n + 1 : n; };
        Run r;
        RandomGenerator twin;
        twin.seed(seed);
        for (int i = 0; i < 6; ++i) r.rates[i] = text(start[i]);
        auto apply = [&](int i, const Step& step) {
            double v = static_cast<float>(std::stod(r.rates[i])) + step.scale * twin.nextRealExclusive(1.0) + step.offset;
            if (step.lo <= step.hi) v = std::min(std::max(v, step.lo), step.hi);
            r.rates[i] = text(v);
        };
        r.mood = twin.nextIntUpTo(bound(Slump9, 9)) == 0 ? Slump : twin.nextIntUpTo(bound(Boom4, 4)) == 0 ? Boom : Normal;
        r.shock = r.mood != Normal &&
                  (r.mood == Slump ? twin.nextIntUpTo(bound(Depression18, 18)) : twin.nextIntUpTo(bound(BoomShock13, 13))) == 0;
        if (r.shock && r.mood == Boom) twin.nextIntUpTo(17);
        if (r.shock)
            for (int i = 0; i < 6; ++i) apply(i, r.mood == Slump ? depression[i] : boomShock[i]);
        for (int i = 0; i < 6; ++i)
            if (twin.nextIntUpTo(1) == 0) apply(i, drift[r.mood][i]), r.drifted |= 1 << i;
        return r;
    };
    auto sameRates = [](const Run& a, const Run& b) { return std::equal(a.rates, a.rates + 6, b.rates); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A shock is seen alone (no rate drifts after it); a month's drift moves every rate.
        std::uint32_t seed = 1;
        Run expected = model(seed, c.start);
        while (expected.mood != c.mood || expected.shock != c.shock || expected.drifted != (c.shock ? 0 : 63) ||
               (c.shows != None && sameRates(expected, model(seed, c.start, c.shows))))
            expected = model(++seed, c.start);
        for (int i = 0; i < 6; ++i) gd->writeGameInfo(keys[i], text(c.start[i]));
        gd->random().seed(seed);
        gd->generateRandomHistoryEvents();
        for (int i = 0; i < 6; ++i) EXPECT_EQ(gd->readGameInfo(keys[i], true).value(), expected.rates[i]) << keys[i];
    }
}

// A war of random history: the countries at peace are weighed by population x cap; of two, one with under
// three quarters of the weight is hit; of three or more, one under 1.5 x the average; a lone country always.
// Each hit city draws its manufacturing factor, then its infrastructure factor (0.8 + 0.2u each) and takes the
// government -h; every country's war ends D months on (from June 1950: 12 months is June 1951, 18 is December
// 1951, 19 is January 1952). A war start or end the month noted earlier is told once the war is
// drawn: the start as the player's war choice, the end as a memo of the month, at priority 3; so is a war
// or a restricted government (h = 0) that the draw brings to a city of the player's.
TEST_F(RivalRules, ARandomWarHitsTheLighterCountriesAndEndsAfterItsMonths) {
    services->words = {{105, "Peace in {0}"}, {106, "{0} at peace"}, {3450, "War"}, {3451, "At war:\n{0}"},
                       {1732, "War ends"}, {1733, "Your city is free"}};
    gd->currentYear = 1950;
    gd->currentTurn = 6;
    struct Country {
        const char* name;
        std::vector<int> weights;  // one city each
    };
    struct Case {
        const char* what;
        std::uint32_t h, months;
        std::vector<Country> countries;
        const char* governments;  // by city
        const char* drawn;        // the one hit country whose first city's factors are checked, or ""
        const char* ends;
        bool startNoted = false, endNoted = false;
        const char* told = "0 ";  // war choices offered, and each war-end memo: texts, date, achievement, company,
                                  // priority
        int playerCity = 0;       // a city where the player has a branch
        bool durationBound = false;  // on the seed a bound of 61 for the duration would draw another end
    } cases[] = {
        {"the player's city goes to war: its war choice", 1, 12, {{"A", {10, 20}}}, "A-1 A-1", "", "6|1951", false,
         false, "1 ", 102, true},
        {"the player's city turns restricted: the memo", 0, 12, {{"A", {10}}}, "A0", "", "6|1951", false, false,
         "0 War ends|Your city is free|6|1950|0|0|3", 101},
        {"a lone country, both cities hit", 2, 19, {{"A", {10, 20}}}, "A-2 A-2", "A", "1|1952", true, false, "1 "},
        {"two: three quarters is not hit", 1, 12, {{"A", {75}}, {"B", {25}}}, "A1 B-1", "B", "6|1951", false, true,
         "0 War ends|Your city is free|6|1950|0|0|3"},
        {"two: just under three quarters is hit", 1, 18, {{"A", {74}}, {"B", {26}}}, "A-1 B-1", "", "12|1951", true,
         true, "1 War ends|Your city is free|6|1950|0|0|3"},
        {"three: 1.5 x the average is not hit", 1, 18, {{"A", {60}}, {"B", {30}}, {"C", {30}}}, "A1 B-1 C-1", "",
         "12|1951"},
        {"four: 30 of the average 20 is not hit", 2, 18, {{"A", {30}}, {"B", {30}}, {"C", {10}}, {"D", {10}}},
         "A1 B1 C-2 D-2", "", "12|1951"},
        {"four: 29 is hit, 31 is not", 2, 18, {{"A", {29}}, {"B", {31}}, {"C", {10}}, {"D", {10}}},
         "A-2 B1 C-2 D-2", "", "12|1951"},
    };
    // Every draw of the month before the war's: mood, shock, the shock's rates and the drift.
    auto throughTheMonth = [](RandomGenerator& g) {
        const bool slump = g.nextIntUpTo(9) == 0, boom = !slump && g.nextIntUpTo(4) == 0;
        const bool shock = (slump || boom) && (slump ? g.nextIntUpTo(18) : g.nextIntUpTo(13)) == 0;
        if (shock && boom) g.nextIntUpTo(17);
        if (shock)
            for (int i = 0; i < 6; ++i) g.nextRealExclusive(1.0);
        for (int i = 0; i < 6; ++i)
            if (g.nextIntUpTo(1) == 0) g.nextRealExclusive(1.0);
        return g.nextIntUpTo(40) == 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM CitiesInfo; DELETE FROM DelayedActions; DELETE FROM ActionChoices; DELETE FROM Memos; "
            "DELETE FROM BranchInfo WHERE City_ID > 100");
        if (c.playerCity) branch(900, 0, c.playerCity);
        gd->playerCityAtWar = c.startNoted;
        gd->playerCityRestricted = c.endNoted;
        int city = 100;
        for (const Country& country : c.countries)
            for (int w : country.weights)
                sql("INSERT INTO CitiesInfo (City_ID, City_NAME, City_COUNTRY, City_POPULATION, City_CAP, City_GOVERN, "
                    "City_INF, City_MNF) VALUES (" + std::to_string(++city) + ", 'c', '" + country.name + "', " +
                    std::to_string(w) + ", 1, 1, 1.0, 1.0)");
        RandomGenerator twin;
        std::uint32_t seed = 0;
        for (bool found = false; !found;) {
            twin.seed(++seed);
            if (!throughTheMonth(twin)) continue;
            const std::uint32_t h = twin.nextIntUpTo(2);
            const std::size_t n = h == 0 ? 1 : 2 + twin.nextIntUpTo(4);
            RandomGenerator wider = twin;
            found = h == c.h && n >= c.countries.size() && 3 + twin.nextIntUpTo(60) == c.months &&
                    (!c.durationBound || 3 + wider.nextIntUpTo(61) != c.months);
        }
        gd->newsItems.clear();
        gd->random().seed(seed);
        gd->generateRandomHistoryEvents();
        EXPECT_EQ(value("SELECT GROUP_CONCAT(City_COUNTRY || City_GOVERN, ' ') FROM (SELECT * FROM CitiesInfo ORDER BY "
                        "City_ID)"),
                  c.governments);
        EXPECT_EQ(column("SELECT DISTINCT Turn || '|' || Year FROM DelayedActions WHERE Type = 'EndRandomWar'"),
                  std::vector<std::string>{c.ends});
        EXPECT_EQ(number("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'EndRandomWar'"),
                  static_cast<long long>(c.countries.size()))
            << "one end for every country";
        // The ends are numbered on from the table's highest, 1 for the first; the war news of this month, after
        // the mood's, names the countries in the order their ends were written.
        std::string numbers, names;
        for (std::size_t i = 1; i <= c.countries.size(); ++i) numbers += (i > 1 ? "," : "") + std::to_string(i);
        EXPECT_EQ(value("SELECT GROUP_CONCAT(IndexID) FROM (SELECT IndexID FROM DelayedActions WHERE Type = "
                        "'EndRandomWar' ORDER BY IndexID)"),
                  numbers);
        for (const std::string& name : column("SELECT Action FROM DelayedActions WHERE Type = 'EndRandomWar' ORDER BY "
                                              "IndexID"))
            names += name + "\n";
        ASSERT_GE(gd->newsItems.size(), 2u);
        const NewsItem& war = gd->newsItems.back();
        EXPECT_EQ(std::to_string(war.type) + "|" + std::to_string(war.turn) + "|" + std::to_string(war.year) + "|" +
                      war.headline + "|" + war.body + "|" + war.image,
                  "1|6|1950|War|At war:\n" + names + "|");
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices WHERE Type = 1002 AND CompID = 0") + " " +
                      value("SELECT IFNULL(GROUP_CONCAT(Headline || '|' || Body || '|' || Turn || '|' || Year || '|' || "
                            "Achievement || '|' || CompanyID || '|' || Priority), '') FROM Memos WHERE Type = 8"),
                  c.told);
        EXPECT_FALSE(gd->playerCityAtWar || gd->playerCityRestricted) << "each notice is told once";
        if (!*c.drawn) continue;
        // The first hit city draws manufacturing first, then infrastructure.
        char factors[64];
        const double manufacturing = static_cast<float>(0.8 + 0.2 * twin.nextRealExclusive(1.0));
        const double infrastructure = static_cast<float>(0.8 + 0.2 * twin.nextRealExclusive(1.0));
        std::snprintf(factors, sizeof factors, "%.6f %.6f", manufacturing, infrastructure);
        EXPECT_EQ(value("SELECT printf('%.6f', City_MNF) || ' ' || printf('%.6f', City_INF) FROM CitiesInfo WHERE "
                        "City_COUNTRY = '" + std::string(c.drawn) + "' ORDER BY City_ID LIMIT 1"),
                  factors);
    }
}

TEST_F(RivalRules, NoWarsStillTakesTheWarDraw) {
    gd->noWars = true;
    gd->random().seed(2024);
    for (int run = 0; run < 400; ++run) gd->generateRandomHistoryEvents();
    EXPECT_EQ(number("SELECT COUNT(*) FROM DelayedActions"), 0);
}

}  // namespace
