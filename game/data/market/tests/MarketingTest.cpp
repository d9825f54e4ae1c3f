// Marketing: full budgets, the month's efficiencies (and locked budgets), the player's
// automatic marketing, and the budget saves with their staff limit; figures worked by hand.
#include <cmath>

#include "data/market/MarketingMedia.h"
#include "data/testing/MarketWorld.h"

namespace {

class Marketing : public MarketWorld {
protected:
    // Each test sets up the offices it reads.
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM Marketing");
    }
    // A marketing row with staff, morale, newspaper budget and lock; every other budget 0.
    void row(int index, int company, int city, int employees, int maxEmployees, int moral, int newspaper,
             int lock = 0) {
        sql("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, MaxEmployes, Moral, NewspaperBudget, Lock) "
            "VALUES (" +
            std::to_string(index) + ", " + std::to_string(company) + ", " + std::to_string(city) + ", " +
            std::to_string(employees) + ", " + std::to_string(maxEmployees) + ", " + std::to_string(moral) + ", " +
            std::to_string(newspaper) + ", " + std::to_string(lock) + ")");
    }
    double real(const std::string& q) { return std::stod(value(q)); }
};

TEST(MarketingMedia, FullBudgetsDivideThePopulationAsAnInteger) {
    struct Case {
        int medium;
        std::int64_t population;
        int capita;
        double expected;
    } cases[] = {
        {0, 7, 1000, 1000 * 0.00001 * 1 + 10},               // 7 / 4 = 1: 10.01
        {1, 2000000, 4000, 4000 * 0.0001 * 200000 + 10},      // 80,010
        {6, 2000000, 4000, 4000 * 0.002 * 500000 + 10},       // 4,000,010
        {4, 2000000, 4000, 4000 * 0.00012 * 333333.0 + 10},  // 2,000,000 / 6 = 333,333
        {8, 9, 100, 100 * 0.0005 * 3 + 10},                   // misc as radio: 10.15
        {5, 9, 100, 100 * 0.0005 * 3 + 10},
        {7, 7, 100, 10},                                      // 7 / 8 = 0
        {2, 2000000, 4000, 4000 * 0.000021 * 500000 + 10},    // 42,010
        {3, 2000000, 4000, 4000 * 0.00021 * 400000 + 10},     // 336,010
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(marketing::fullBudget(c.medium, c.population, c.capita), c.expected) << c.medium;
}

TEST_F(Marketing, EfficiencyFromBudgetStaffMoraleAndSkill) {
    // Company 0 has SKILL_MARKETING 50 (skill 0.5); company 1 is not active (skill 0);
    // company 2 is on a company-wide marketing strike.
    sql("UPDATE CompanyList SET SKILL_MARKETING = 50 WHERE ID = 0");
    sql("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = 1");
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, SKILL_MARKETING) VALUES (2, 'Strikers', 1, 2, 100)");
    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (1, 7, -1, 2, 1, 30, 1)");
    struct Case {
        const char* what;
        int company, employees, maxEmployees, moral, newspaper;
        double expected;
    } cases[] = {
        // staff 3/6 x 50/100 = 0.25; raw 500/1000 x 0.25 = 0.125; 0.125 x 0.3 x 0.5 + 0.125 x 0.7
        {"half budget", 0, 3, 6, 50, 500, 0.125 * 0.3 * 0.5 + 0.125 * 0.7},
        {"budget above reference", 0, 3, 6, 50, 1500, 0.25 * 0.3 * 0.5 + 0.25 * 0.7},
        {"no budget", 0, 3, 6, 50, 0, 0.0},
        {"no staff limit counts as 1", 0, 2, 0, 50, 1000, 1.0 * 0.3 * 0.5 + 1.0 * 0.7},
        {"inactive company: skill 0", 1, 6, 6, 100, 1000, 0.7},
        {"striking company keeps its figure", 2, 6, 6, 100, 1000, 0.33},
    };
    int index = 1;
    for (const Case& c : cases) {
        row(index, c.company, 1, c.employees, c.maxEmployees, c.moral, c.newspaper);
        sql("UPDATE Marketing SET NewspaperEfficency = 0.33 WHERE IndexID = " + std::to_string(index++));
    }
    // A row in another city is not touched.
    row(index, 0, 2, 6, 6, 100, 1000);
    std::array<std::int64_t, 9> reference{1000, 1000, 1000, 1000, 1000, 400, 1000, 1000, 1000};
    ASSERT_TRUE(gd->setMarketingEfficency(1, reference));
    index = 1;
    for (const Case& c : cases)
        EXPECT_NEAR(real("SELECT NewspaperEfficency FROM Marketing WHERE IndexID = " + std::to_string(index++)),
                    static_cast<float>(c.expected), 1e-6)
            << c.what;
    EXPECT_EQ(real("SELECT NewspaperEfficency FROM Marketing WHERE IndexID = " + std::to_string(index)), 0.0);
    EXPECT_EQ(value("SELECT NewspaperEfficency FROM Marketing WHERE IndexID = 1"), "0.10625") << "six decimals";

    // A locked row follows its shares of the city's references: Radio 0.5 of 400.
    row(20, 0, 1, 6, 6, 100, 700, 1);
    sql("UPDATE Marketing SET RadioPercentage = 0.5 WHERE IndexID = 20");
    ASSERT_TRUE(gd->setMarketingEfficency(1, reference));
    EXPECT_EQ(number("SELECT RadioBudget FROM Marketing WHERE IndexID = 20"), 200);
    EXPECT_EQ(number("SELECT NewspaperBudget FROM Marketing WHERE IndexID = 20"), 0);
    EXPECT_EQ(number("SELECT NewspaperBudget FROM Marketing WHERE IndexID = 1"), 500);  // not locked

    // A city whose only row is locked follows its shares too: Radio 0.5 of 400 = 200, newspaper
    // share 0. Its efficiency comes from the budget it had: raw 700 / 1,000 x 6 / 6 x 100 / 100 = 0.7,
    // 0.7 x 0.3 x 0.5 + 0.7 x 0.7 = 0.595; radio 0 of 400 gives 0.
    row(30, 0, 3, 6, 6, 100, 700, 1);
    sql("UPDATE Marketing SET RadioPercentage = 0.5 WHERE IndexID = 30");
    ASSERT_TRUE(gd->setMarketingEfficency(3, reference));
    EXPECT_EQ(value("SELECT RadioBudget || ':' || NewspaperBudget || ':' || NewspaperEfficency || ':' || "
                    "RadioEfficency FROM Marketing WHERE IndexID = 30"),
              "200:0:0.595:0.0");
}

// A city's rows, locked and not in turn, each take their own figures in one month: staff n/4 at
// full morale and a full budget give raw n/4, at skill 0.5 x (0.15 + 0.7) = 0.2125 n; a locked row
// takes its newspaper share of the reference 1,000. A row whose budget cannot be written (no share)
// fails the city's month: every row keeps what it had.
TEST_F(Marketing, EachOfACitysRowsTakesItsOwnFiguresOrNoneDo) {
    sql("UPDATE CompanyList SET SKILL_MARKETING = 50 WHERE ID = 0");
    for (int n = 1; n <= 4; ++n) {
        row(n, 0, 1, n, 4, 100, 1000, n % 2 == 0 ? 1 : 0);
        sql("UPDATE Marketing SET NewspapersPercentage = " + std::to_string(n * 0.125) +
            " WHERE IndexID = " + std::to_string(n));
    }
    const std::array<std::int64_t, 9> reference{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
    ASSERT_TRUE(gd->setMarketingEfficency(1, reference));
    const struct {
        double newspaper;
        std::int64_t budget;
    } expected[] = {{0.2125, 1000}, {0.425, 250}, {0.6375, 1000}, {0.85, 500}};
    for (int n = 1; n <= 4; ++n) {
        const std::string where = " FROM Marketing WHERE IndexID = " + std::to_string(n);
        EXPECT_NEAR(real("SELECT NewspaperEfficency" + where), static_cast<float>(expected[n - 1].newspaper), 1e-6) << n;
        EXPECT_EQ(number("SELECT NewspaperBudget" + where), expected[n - 1].budget) << n;
    }

    sql("UPDATE Marketing SET NewspaperEfficency = 0.33, NewspaperBudget = 1000; "
        "UPDATE Marketing SET RadioPercentage = NULL WHERE IndexID = 4");
    EXPECT_FALSE(gd->setMarketingEfficency(1, reference));
    EXPECT_EQ(value("SELECT GROUP_CONCAT(NewspaperEfficency || '/' || NewspaperBudget, ' ') FROM Marketing"),
              "0.33/1000 0.33/1000 0.33/1000 0.33/1000");
}

TEST_F(Marketing, AutomaticMarketingSpendsThreePercentOfLastMonthsIncome) {
    // Two branch cities of population 0: every full budget is 10. In 1950 seven media are
    // filled (Radio, not TV or Internet): a total of 2 x 7 x 10 = 140.
    sql("UPDATE CitiesInfo SET City_POPULATION = 0");
    branch(1, 0, 1);
    branch(2, 0, 2);
    struct Case {
        const char* what;
        const char* figures;
        std::int64_t newspaper;  // the budget in each branch city
        const char* share;       // kept with six decimals; misc, the last medium filled, always has it
    } cases[] = {
        // 2,000 x 0.03 = 60; 60 / 140 = 0.4285714; 10 x 0.4285714 = 4.28 -> 4
        {"income covers costs", "INCOME_LASTTURN = 2000, COST_TOTAL_LASTTURN = 1000", 4, "0.428571"},
        // 1,000,000 x 0.03 = 30,000 over 140: the share is held at 1
        {"share at most 1", "INCOME_LASTTURN = 1000000, COST_TOTAL_LASTTURN = 1000", 10, "1.000000"},
        // income sums below cost sums: nothing is spent, the pool is 0 and so is the share
        {"income below costs", "INCOME_LASTTURN = 1000000, COST_TOTAL_LASTTURN = 1000001", 0, "0.000000"},
        // the quotient of the sums is a whole number: 1 when they are equal, 1,000 x 0.03 = 30; 30 / 140 x 10 -> 2
        // (share 30 / 140 = 0.2142857)
        {"income equal to costs", "INCOME_LASTTURN = 1000, COST_TOTAL_LASTTURN = 1000", 2, "0.214286"},
        {"income one below costs", "INCOME_LASTTURN = 999, COST_TOTAL_LASTTURN = 1000", 0, "0.000000"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM Marketing; UPDATE CompanyList SET INCOME_YTD = 0, INCOME_LASTYEAR = 0, COST_TOTAL_YTD = 0, "
            "COST_TOTAL_LASTYEAR = 0, " + std::string(c.figures) + " WHERE ID = 0");
        ASSERT_TRUE(gd->autoMarketing()) << c.what;
        for (int city : {1, 2}) {
            const std::string where = " FROM Marketing WHERE CompanyID = 0 AND City = " + std::to_string(city);
            EXPECT_EQ(number("SELECT COUNT(*)" + where), 1) << c.what;
            EXPECT_EQ(number("SELECT NewspaperBudget" + where), c.newspaper) << c.what;
            EXPECT_EQ(number("SELECT RadioBudget" + where), c.newspaper) << c.what;
            EXPECT_EQ(number("SELECT MiscBudget" + where), c.newspaper) << c.what;
            const std::string n = std::to_string(c.newspaper);
            EXPECT_EQ(value("SELECT BillboardsBudget || ' ' || MagsBudget || ' ' || SportsBudget || ' ' || EventsBudget" +
                            where),
                      n + " " + n + " " + n + " " + n)
                << c.what;
            EXPECT_EQ(number("SELECT TVBudget + InternetBudget" + where), 0) << c.what;
            EXPECT_EQ(value("SELECT printf('%.6f', MiscPercentage)" + where), c.share) << c.what;
        }
    }
    // From 1991 Internet is filled too (nine media: 180 in total, 60 / 180 -> 3).
    gd->currentYear = 1991;
    sql("DELETE FROM Marketing; UPDATE CompanyList SET INCOME_LASTTURN = 2000, COST_TOTAL_LASTTURN = 1000 WHERE ID = 0");
    ASSERT_TRUE(gd->autoMarketing());
    EXPECT_EQ(number("SELECT InternetBudget FROM Marketing WHERE CompanyID = 0 AND City = 1"), 3);

    // Radio after 1920, TV after 1950, Internet after 1990: 60 over 2 x 10 for each medium filled, so
    // 6 media give 5 each, 7 give 4, 8 give 3 and 9 give 3. Newspaper, radio, TV and Internet:
    const std::pair<int, const char*> years[] = {{1920, "5 0 0 0"}, {1921, "4 4 0 0"}, {1950, "4 4 0 0"},
                                                 {1951, "3 3 3 0"}, {1990, "3 3 3 0"}, {1991, "3 3 3 3"}};
    for (const auto& [year, budgets] : years) {
        gd->currentYear = year;
        sql("DELETE FROM Marketing");
        ASSERT_TRUE(gd->autoMarketing());
        EXPECT_EQ(value("SELECT NewspaperBudget || ' ' || RadioBudget || ' ' || TVBudget || ' ' || InternetBudget FROM "
                        "Marketing WHERE CompanyID = 0 AND City = 2"),
                  budgets)
            << year;
    }
    // Without a row of the player's company the pool is 0: the branch cities get a share of 0.
    sql("DELETE FROM Marketing; DELETE FROM CompanyList WHERE ID = 0");
    ASSERT_TRUE(gd->autoMarketing());
    EXPECT_EQ(value("SELECT group_concat(printf('%.6f', MiscPercentage), ' ') FROM Marketing WHERE CompanyID = 0"),
              "0.000000 0.000000");
}

// One branch city of 1,000,000 people at 1,000 a head in 1950: the full budgets of newspaper,
// medium 1 to 4, misc and radio are 2510, 10010, 5260, 42010, 20009.92, 166676.5 and 166676.5,
// kept whole as they add up: 413151. 10,000,000 x 0.03 = 300,000 gives the share 0.7261268 (a
// float). A city's budget is its full budget made whole times the share: newspaper 2510 x share
// = 1822.58 -> 1822, radio and misc 166676 x share = 121027.9 -> 121027.
// Full budgets summing to exactly 1 still share: a city of 3 people at -117,000 a head in 1920
// (no radio yet) has 10 for each of newspaper and media 1 to 4 (3 people divide to 0), and misc
// -117,000 x 0.0005 x 1 + 10 = -48.5, a total of trunc(50 - 48.5) = 1. 300,000 over 1 is held at
// a share of 1, so each medium takes its full budget made whole: 10, and misc -48.
TEST_F(Marketing, AutomaticMarketingSharesByEveryMediumsFullBudget) {
    branch(1, 0, 1);
    sql("UPDATE CompanyList SET INCOME_YTD = 0, INCOME_LASTYEAR = 0, COST_TOTAL_YTD = 0, COST_TOTAL_LASTYEAR = 0, "
        "INCOME_LASTTURN = 10000000, COST_TOTAL_LASTTURN = 1000 WHERE ID = 0");
    const struct {
        const char* what;
        int population, capita, year;
        const char* budgets;  // newspaper, radio, misc and TV
    } rows[] = {
        {"a million at 1,000 a head", 1000000, 1000, 1950, "1822 121027 121027 0"},
        {"full budgets summing to 1", 3, -117000, 1920, "10 0 -48 0"},
    };
    for (const auto& r : rows) {
        sql("DELETE FROM Marketing; UPDATE CitiesInfo SET City_POPULATION = " + std::to_string(r.population) +
            ", City_CAP = " + std::to_string(r.capita) + " WHERE City_ID = 1");
        gd->currentYear = r.year;
        ASSERT_TRUE(gd->autoMarketing()) << r.what;
        EXPECT_EQ(value("SELECT NewspaperBudget || ' ' || RadioBudget || ' ' || MiscBudget || ' ' || TVBudget FROM "
                        "Marketing WHERE CompanyID = 0 AND City = 1"),
                  r.budgets)
            << r.what;
    }
}

TEST_F(Marketing, BudgetSavesKeepRowsAndStaffLimitsInStep) {
    const std::string where = " FROM Marketing WHERE CompanyID = 0 AND City = 1";
    // A budget of 0 where the player has no row stores nothing.
    ASSERT_TRUE(gd->saveCityMarketingInfomation(1, 0, 0, 0.0f));
    EXPECT_EQ(number("SELECT COUNT(*)" + where), 0);
    // A positive one makes the row: no staff, morale 100, limit = total / (1.01^y x 10,000) + 3.
    ASSERT_TRUE(gd->saveCityMarketingInfomation(1, 6, 250000, 0.7f));
    // The share with six decimals: 0.7, not the float's 0.699999988.
    EXPECT_EQ(value("SELECT Employees || ':' || Moral || ':' || TVBudget || ':' || printf('%.9f', TVPercentage)" + where),
              "0:100:250000:0.700000000");
    EXPECT_EQ(number("SELECT MaxEmployes" + where),
              static_cast<int>(250000 / (static_cast<double>(gd->yearFactor1_01) * 10000) + 3));
    // Setting the last budget to 0 deletes the row.
    ASSERT_TRUE(gd->saveCityMarketingInfomation(1, 6, 0, 0.0f));
    EXPECT_EQ(number("SELECT COUNT(*)" + where), 0);
    // A medium outside the nine names no column.
    EXPECT_FALSE(gd->saveCityMarketingInfomation(1, 9, 100, 0.0f));

    // A rival's row is made with three staff; the next save staffs it to its old limit and
    // pays the city wage 20 x 1.4 + 1 = 29.
    ASSERT_TRUE(gd->aiSaveCityMarketingInfomation(1, 2, 3, 500000));
    const std::string rival = " FROM Marketing WHERE CompanyID = 1 AND City = 2";
    const int limit = static_cast<int>(500000 / (static_cast<double>(gd->yearFactor1_01) * 10000) + 3);
    EXPECT_EQ(value("SELECT Employees || ':' || MaxEmployes || ':' || Wages" + rival),
              "3:" + std::to_string(limit) + ":29");
    ASSERT_TRUE(gd->aiSaveCityMarketingInfomation(1, 2, 0, 10));
    EXPECT_EQ(value("SELECT Employees || ':' || SportsBudget || ':' || NewspaperBudget" + rival),
              std::to_string(limit) + ":500000:10");

    // The cities with marketing, each once.
    gd->aiSaveCityMarketingInfomation(0, 2, 0, 10);
    const auto cities = gd->getMarketCityInfo();
    ASSERT_EQ(cities.size(), 1u);
    EXPECT_EQ(cities[0].cityId, 2);
    EXPECT_EQ(cities[0].population, 2000000);
    EXPECT_EQ(cities[0].capita, 4000);
    // A rival's row goes when its last budget is set to 0, not before.
    ASSERT_TRUE(gd->aiSaveCityMarketingInfomation(1, 2, 3, 0));
    EXPECT_EQ(value("SELECT COUNT(*) || ':' || SUM(NewspaperBudget)" + rival), "1:10");
    // A total of 1 is not below 1: the row stays, staffed to its old limit 3, with the limit
    // 1 / (1.01^y x 10,000) + 3 = 3 and the wage 29.
    ASSERT_TRUE(gd->aiSaveCityMarketingInfomation(1, 2, 0, 1));
    EXPECT_EQ(value("SELECT COUNT(*) || ':' || SUM(NewspaperBudget) || ':' || SUM(Employees) || ':' || SUM(MaxEmployes) "
                    "|| ':' || SUM(Wages)" + rival),
              "1:1:3:3:29");
    ASSERT_TRUE(gd->aiSaveCityMarketingInfomation(1, 2, 0, 0));
    EXPECT_EQ(value("SELECT COUNT(*)" + rival), "0");
}

// All media of a district: newspapers, billboards, magazines, sports, events and miscellaneous always,
// radio after 1920, TV after 1950, the internet from 1990. Each city of 1,200,000 people and capita 4,000
// has full budgets 4000 x coefficient x (1,200,000 div divisor) + 10: 12,010, 48,010, 25,210, 201,610,
// 96,010 and 800,010 for the six; radio 800,010, TV 2,400,010, internet 12,010. The sum is cut to whole
// dollars at each medium, so it may lie a few dollars below.
TEST_F(Marketing, DistrictFullBudgetsAddEachMediumFromItsYear) {
    sql("UPDATE CitiesInfo SET City_POPULATION = 1200000, City_CAP = 4000 WHERE City_ID IN (1, 2)");
    const struct {
        int year;
        double full;  // both cities
    } rows[] = {
        {1920, 2 * 1182860.0}, {1921, 2 * 1982870.0}, {1950, 2 * 1982870.0},
        {1951, 2 * 4382880.0}, {1989, 2 * 4382880.0}, {1990, 2 * 4394890.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.year);
        gd->currentYear = row.year;
        std::int64_t budget = -1, capita = -1, population = -1;
        std::uint64_t full = 0;
        ASSERT_TRUE(gd->getDistrictMarketingInfomation(9, budget, capita, population, {1, 2}, full));
        EXPECT_NEAR(static_cast<double>(full), row.full, 10);
    }
}

// A city of 7 people and capita 3,000: newspapers 10.03, billboards 10 (7 div 10 = 0), magazines
// 10.063, sports 10.63, events 10.36, miscellaneous 13 (7 div 3 = 2) come in as one sum, 64.083,
// cut to 64 once; radio 13, TV 16 and the internet 10 are whole. Two such cities.
TEST_F(Marketing, DistrictFullBudgetsCutTheSixMediaOfEveryYearOnceAsOneSum) {
    sql("UPDATE CitiesInfo SET City_POPULATION = 7, City_CAP = 3000 WHERE City_ID IN (1, 2)");
    const struct {
        int year;
        std::uint64_t full;
    } rows[] = {{1920, 64 + 64}, {1921, 64 + 13 + 64 + 13}, {1951, 2 * (64 + 13 + 16)}, {1990, 2 * (64 + 13 + 16 + 10)}};
    for (const auto& row : rows) {
        gd->currentYear = row.year;
        std::int64_t budget = -1, capita = -1, population = -1;
        std::uint64_t full = 0;
        ASSERT_TRUE(gd->getDistrictMarketingInfomation(9, budget, capita, population, {1, 2}, full));
        EXPECT_EQ(full, row.full) << row.year;
    }
}

// One medium or all nine (9) of the player's row in a city; outputs without a row keep the
// caller's values.
TEST_F(Marketing, ACitysBudgetOfOneMediumOrOfAllNine) {
    row(1, 0, 1, 2, 6, 80, 100);
    row(2, 1, 1, 2, 6, 80, 900);  // a rival's
    sql("UPDATE Marketing SET RadioBudget = 5, MiscBudget = 7 WHERE IndexID = 1");
    sql("UPDATE CitiesInfo SET City_CAP = 4000, City_POPULATION = 2000000 WHERE City_ID = 1");
    struct Case {
        int city, medium;
        std::int64_t budget, capita, population;
    } cases[] = {{1, 0, 100, 4000, 2000000}, {1, 5, 5, 4000, 2000000}, {1, 9, 112, 4000, 2000000},
                 {2, 0, -1, 4000, 2000000}, {99, 9, -1, -1, -1}};
    for (const Case& c : cases) {
        std::int64_t budget = -1, capita = -1, population = -1;
        ASSERT_TRUE(gd->getCityMarketingInfomation(c.city, c.medium, budget, capita, population));
        EXPECT_EQ(std::vector<std::int64_t>({budget, capita, population}),
                  std::vector<std::int64_t>({c.budget, c.capita, c.population}))
            << c.city << "/" << c.medium;
    }
}

TEST_F(Marketing, DistrictTotalsAndStaffOfACity) {
    // Population 0: every full budget is 10, so the district's divisor counts the media.
    sql("UPDATE CitiesInfo SET City_POPULATION = 0");
    row(1, 0, 1, 2, 6, 80, 100);
    row(2, 0, 2, 0, 4, 90, 30);
    row(3, 0, 2, 0, 6, 70, 20);
    row(4, 1, 2, 0, 6, 70, 1000);  // a rival's row counts for nothing
    sql("UPDATE Marketing SET RadioBudget = 5 WHERE IndexID = 1");
    struct Case {
        int year, kind;
        std::int64_t budget;
        std::uint64_t full;
    } cases[] = {
        {1950, 0, 150, 20},          // newspapers of cities 1 and 2
        {1920, 9, 155, 2 * 6 * 10},  // six media up to 1920
        {1921, 9, 155, 2 * 7 * 10},  // with radio
        {1951, 9, 155, 2 * 8 * 10},  // with TV
        {1990, 9, 155, 2 * 9 * 10},  // with the internet
    };
    for (const Case& c : cases) {
        gd->currentYear = c.year;
        std::int64_t budget = -1, capita = -1, population = -1;
        std::uint64_t full = 0;
        ASSERT_TRUE(gd->getDistrictMarketingInfomation(c.kind, budget, capita, population, {1, 2}, full));
        EXPECT_EQ(budget, c.budget) << c.year;
        EXPECT_EQ(full, c.full) << c.year;
        EXPECT_EQ(capita, 4000);
    }
    std::int64_t budget = -1, capita = -1, population = -1;
    std::uint64_t full = 7;
    EXPECT_TRUE(gd->getDistrictMarketingInfomation(0, budget, capita, population, {}, full));
    EXPECT_EQ(budget + capita + population + static_cast<std::int64_t>(full), 0);

    // Staff is cut to each row's limit, in row order: 10 asked in city 2 gives 4 and 6.
    ASSERT_TRUE(gd->saveMarketingEmployeeInfo(2, 10, 25));
    ASSERT_TRUE(gd->saveMarketingEmployeeInfo(1, 10, 30));
    int employees = -1, wage = -1, limit = -1, morale = -1;
    ASSERT_TRUE(gd->getMarketingEmpData(2, employees, wage, limit, morale));
    EXPECT_EQ(std::to_string(employees) + ":" + std::to_string(wage) + ":" + std::to_string(limit) + ":" +
                  std::to_string(morale),
              "10:25:10:70");
    ASSERT_TRUE(gd->saveMarketingEmployeeInfo(2, 5, 25));
    EXPECT_EQ(value("SELECT group_concat(Employees) FROM (SELECT * FROM Marketing WHERE CompanyID = 0 ORDER BY IndexID)"),
              "6,4,1");
    // No row: nothing to staff, and the morale keeps what it had.
    morale = 55;
    ASSERT_TRUE(gd->getMarketingEmpData(3, employees, wage, limit, morale));
    EXPECT_EQ(employees + wage + limit, 0);
    EXPECT_EQ(morale, 55);
}

// The player's first save of a medium in a city makes the row with every figure set: the next key
// (1 in an empty table, else the largest + 1, whoever's row that is), no staff, a staff limit of
// 1 / (1.01^y x 10,000) + 3 = 3, morale 100, the share with six decimals and the lock as 1 or 0.
// A budget of 1 is above 0 and is saved; 0 and below store nothing.
TEST_F(Marketing, AFirstSaveMakesTheRowWithEveryFigure) {
    const struct {
        const char* what;
        std::int64_t budget;
        bool locked, otherRow;  // otherRow: a rival's row 7 in city 2 stands already
        const char* row;        // IndexID:CompanyID:City:NewspaperBudget:Employees:MaxEmployes:Moral:share:Lock
    } rows[] = {
        {"a budget of 1", 1, false, false, "1:0:1:1:0:3:100:0.25:0"},
        {"locked marketing", 1, true, false, "1:0:1:1:0:3:100:0.25:1"},
        {"after another company's row", 1, false, true, "8:0:1:1:0:3:100:0.25:0"},
        {"a budget of 0", 0, false, false, ""},
        {"a budget below 0", -5, false, false, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("DELETE FROM Marketing");
        if (r.otherRow) row(7, 1, 2, 3, 3, 100, 500);
        gd->lockMarketing = r.locked;
        ASSERT_TRUE(gd->saveCityMarketingInfomation(1, 0, r.budget, 0.25f));
        EXPECT_EQ(value("SELECT IFNULL(GROUP_CONCAT(IndexID || ':' || CompanyID || ':' || City || ':' || NewspaperBudget "
                        "|| ':' || Employees || ':' || MaxEmployes || ':' || Moral || ':' || NewspapersPercentage || ':' "
                        "|| Lock, ' '), '') FROM Marketing WHERE CompanyID = 0"),
                  r.row);
    }
    gd->lockMarketing = false;
}

}  // namespace
