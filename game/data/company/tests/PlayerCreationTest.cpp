// Founding the player's company: the administrative staff every company starts with, and the
// start loan.
#include <map>

#include "data/testing/DataFixture.h"

namespace {

using PlayerCreation = DataFixture;

// Staff = 3 x F + (headquarters branch limit + 1) div 20 + 13 + (k div 6) x 3 + k div 4 on the map's
// adjustment 1, with k = start year - 1899 and F = 2^(0.025683165 k); the branch limit comes with the
// start package.
TEST_F(PlayerCreation, AdministrativeStaffByStartYearAndHeadquartersBranch) {
    const struct {
        int year, difficulty;
        const char* staff;
    } rows[] = {
        {1950, 0, "60"},  // 3 x 2.4788 + 94 div 20 + 13 + 8 x 3 + 12 = 60.44
        {1930, 1, "42"},  // 3 x 1.7364 + 44 div 20 + 13 + 5 x 3 + 7 = 42.21
        {1904, 2, "17"},  // 3 x 1.0930 + 6 div 20 + 13 + 0 x 3 + 1 = 17.28
        {1905, 2, "20"},  // 3 x 1.1127 + 13 + 1 x 3 + 1 = 20.34
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + " at difficulty " + std::to_string(row.difficulty));
        ASSERT_TRUE(makeGame("Staff" + std::to_string(row.year), row.year, row.difficulty));
        EXPECT_EQ(column("SELECT DISTINCT ADMIN_EMPS FROM CompanyList"), std::vector<std::string>{row.staff});
    }
}

// The map's branch adjustment B weighs the year terms, 3 x B x F + 94 div 20 + 13 + 8 x 3 x B + 12 x B
// in 1950: B 2 gives 14.87 + 4 + 13 + 48 + 24 = 103.87. Founded with no map selected (the rivals' script
// then comes with the mod) B is 1: 60, as on a map whose adjustment is 1.
TEST_F(PlayerCreation, AdministrativeStaffByTheMapsBranchAdjustment) {
    const struct {
        const char* what;
        bool map;
        float adjustment;
        const char* staff;
    } rows[] = {{"a map's 2", true, 2.0f, "103"}, {"no map", false, 0, "60"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        GameData& g = newGameData();
        NewGameOptions options;
        ASSERT_TRUE(g.createDB(std::string("Adjusted") + (r.map ? "Map" : "None"), 1950, 0, options, true));
        const MapInfo* chosen = services->selectedMap();
        MapInfo adjusted = *chosen;
        adjusted.MapName += " adjusted";
        adjusted.BranchDealerAdjust = r.adjustment;
        services->selectMap(r.map ? &services->addMap(adjusted) : nullptr);
        ModInfo& mod = services->mod();
        mod.active = mod.chosenMapHasAIFiles = !r.map;
        mod.chosenMapAIFiles["A2 AI_Tiny.xml"] = ModAIFile{"AI_Tiny.xml", "", 2, ""};
        services->addGroupFolder("Mod", media + "General");
        const bool founded = g.playercreation("Pat", "Acme Motors", "logo.png", 2, "A2 AI_Tiny.xml");
        services->selectMap(chosen);
        mod.active = mod.chosenMapHasAIFiles = false;
        ASSERT_TRUE(founded);
        EXPECT_EQ(column("SELECT DISTINCT ADMIN_EMPS FROM CompanyList"), std::vector<std::string>{r.staff});
    }
}

// Every company's administrative wage starts at 2.5 x its headquarters city's wage + 1: a wage of
// 1,002 gives 2,506; its administrative morale starts full, at 100.
TEST_F(PlayerCreation, AdministrativeWagesFollowTheHeadquartersCitysWage) {
    GameData& g = newGameData();
    NewGameOptions options;
    ASSERT_TRUE(g.createDB("AdminWages", 1950, 0, options, true));
    g.statement().SqlStatement("UPDATE CitiesInfo SET City_WAGE = 1002");
    ASSERT_TRUE(g.playercreation("Pat", "Acme Motors", "logo.png", 2, "A2 AI_Tiny.xml"));
    EXPECT_EQ(column("SELECT DISTINCT ADMIN_WAGES || ' ' || ADMIN_MORAL FROM CompanyList"),
              std::vector<std::string>{"2506 100"});
}

// The player starts with five research lines, the fifth without staff, and one used-vehicle
// counter for every city and vehicle type, the last city included.
TEST_F(PlayerCreation, ResearchLinesAndUsedVehicleCountersOfANewCompany) {
    ASSERT_TRUE(makeGame("Lines1950", 1950, 0));
    EXPECT_EQ(value("SELECT group_concat(Type || ':' || MaxEmployees, ' ') FROM (SELECT Type, MaxEmployees FROM "
                    "Researching WHERE CompanyID = 0 ORDER BY Type)"),
              "1:25 2:25 3:25 4:25 5:0");
    // Each line as written: no budget, staff, wage, share, effect or lock, at full morale.
    EXPECT_EQ(value("SELECT group_concat(Type || ':' || Amount || ':' || Employees || ':' || MaxEmployees || ':' || "
                    "Wages || ':' || Moral || ':' || Percent || ':' || Effect || ':' || Lock, ' ') FROM (SELECT * "
                    "FROM Researching WHERE CompanyID = 0 ORDER BY Type)"),
              "1:0:0:25:0:100:0.0:0.0:0 2:0:0:25:0:100:0.0:0.0:0 3:0:0:25:0:100:0.0:0.0:0 "
              "4:0:0:25:0:100:0.0:0.0:0 5:0:0:0:0:100:0.0:0.0:0");
    const std::string cities = value("SELECT MAX(City_ID) FROM CitiesInfo");
    const std::string types = value("SELECT COUNT(*) FROM CarTypes");
    EXPECT_EQ(value("SELECT COUNT(*) FROM UsedVehicleSoldThisMonth"),
              std::to_string(std::stoi(cities) * std::stoi(types)));
    EXPECT_EQ(value("SELECT COUNT(*) FROM UsedVehicleSoldThisMonth WHERE CarType LIKE '" + cities + "-%'"), types);
    // In the order they are written: city by city, and the types by name within a city.
    std::vector<std::string> expected;
    for (int city = 1; city <= std::stoi(cities); ++city)
        for (const std::string& type : column("SELECT CarType FROM CarTypes ORDER BY CarType"))
            expected.push_back(std::to_string(city) + "-" + type + " 0");
    EXPECT_EQ(column("SELECT CarType || ' ' || Units FROM UsedVehicleSoldThisMonth ORDER BY rowid"), expected);
}

// The start loan is 1.5 x the start funds, and nine tenths of the funds go again: 30,000,000 in 1950
// at difficulty 0 become 30,000,000 + 45,000,000 - 27,000,000.
TEST_F(PlayerCreation, TheStartLoanLendsOneAndAHalfTimesTheFundsAndTakesNineTenthsBack) {
    NewGameOptions options;
    options.Loan = 1;
    ASSERT_TRUE(makeGame("Loan1950", 1950, 0, options));
    EXPECT_EQ(value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), "48000000");
    const int term = std::stoi(value("SELECT LOANTERM FROM Loans WHERE CompID = 0"));
    EXPECT_EQ(value("SELECT LOANMTHPAYMENT FROM Loans WHERE CompID = 0"),
              std::to_string(static_cast<std::int64_t>(45000000.0f * 1.05f / static_cast<float>(term))));
    EXPECT_EQ(value("SELECT printf('%.2f', LOANINTEREST) || ' ' || BANKNAME FROM Loans WHERE CompID = 0"), "1.05 QARN");
}

// The start loan runs (draw 0 to 4 + 4) x 12 months: the shortest 48, the longest 96. Its payment is
// 45,000,000 x 1.05 / term in single precision (47,249,996 / term, truncated).
TEST_F(PlayerCreation, TheStartLoanRunsFourToEightYears) {
    const struct {
        std::uint32_t draw;
        const char* termAndPayment;
    } rows[] = {{0, "48 984374"}, {4, "96 492187"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.draw);
        GameData& g = newGameData();
        NewGameOptions options;
        options.Loan = 1;
        ASSERT_TRUE(g.createDB("Term" + std::to_string(r.draw), 1950, 0, options, true));
        g.random().seed(seedWhere([&](RandomGenerator& probe) { return probe.nextIntUpTo(4) == r.draw; }));
        ASSERT_TRUE(g.playercreation("Pat", "Acme Motors", "logo.png", 2, "A2 AI_Tiny.xml"));
        EXPECT_EQ(value("SELECT LOANTERM || ' ' || LOANMTHPAYMENT FROM Loans WHERE CompID = 0"), r.termAndPayment);
    }
}

// Only the option's value 1 lets the rivals play their years before the start: each active rival
// comes with its age at the start, at most thirty years. Of the tiny world's rivals, 2 (founded 1890)
// is active in 1900, and 2 and 3 (founded 1920) in 1950.
TEST_F(PlayerCreation, TheRivalsPlayTheirHistoryOnlyWhenAsked) {
    const struct {
        int establish, year;
        const char* ages;
    } rows[] = {{0, 1950, "none"}, {1, 1900, "2:10 "}, {1, 1950, "2:30 3:30 "}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.establish) + " in " + std::to_string(r.year));
        GameData& g = newGameData();
        std::string ages = "none";
        g.rivalEstablishment = [&](const std::map<int, int>& given) {
            ages.clear();
            for (const auto& [id, age] : given) ages += std::to_string(id) + ":" + std::to_string(age) + " ";
        };
        NewGameOptions options;
        options.EstablishAI = r.establish;
        const std::string save = "History" + std::to_string(r.establish) + "-" + std::to_string(r.year);
        ASSERT_TRUE(g.createDB(save, r.year, 0, options, true));
        ASSERT_TRUE(g.playercreation("Pat", "Acme Motors", "logo.png", 2, "A2 AI_Tiny.xml"));
        EXPECT_EQ(ages, r.ages);
    }
}

// The start package by difficulty and era (1980 on, 1950 to 1979, 1930 to 1949, before 1930): the
// funds formula, the credit 8 - difficulty, the headquarters factory (value, monthly cost, era year,
// sliders, overall and quality ratings) and branch (construction and monthly cost, focus ratio, sales
// efficiency, employee capacity). Each era's first year takes its row, the year before the older row.
TEST_F(PlayerCreation, TheStartPackageByDifficultyAndEra) {
    const struct {
        int year, difficulty;
        const char* funds;    // funds and credit
        const char* factory;  // value, monthly cost, build year, slider, overall, quality
        const char* branch;   // construction, monthly cost, focus, sales efficiency, capacity
    } rows[] = {
        {1980, 0, "200000000 8", "3100000 100000 1980 0.4 40 30", "1000000 100000 0.25 0.25 146"},  // 5e6 x 40
        {1979, 0, "175000000 8", "950000 15000 1950 0.4 40 25", "320000 5000 0.25 0.25 93"},        // 5e6 x 35
        {1950, 0, "30000000 8", "950000 15000 1950 0.4 40 25", "320000 5000 0.25 0.25 93"},         // 5e6 x 6
        {1949, 0, "28000000 8", "600000 5000 1930 0.4 40 20", "150000 1000 0.25 0.25 58"},          // 1e6 x 28
        {1930, 0, "9000000 8", "600000 5000 1930 0.4 40 20", "150000 1000 0.25 0.25 58"},           // 1e6 x 9
        {1900, 0, "4000000 8", "200000 1000 1900 0.4 40 20", "20000 500 0.25 0.25 6"},  // 228e6 - 224e6
        {1980, 1, "125000000 7", "2900000 200000 1980 0.1 25 25", "1500000 5000 0.15 0.15 105"},  // 5940e6 - 5815e6
        {1950, 1, "17500000 7", "850000 100000 1950 0.1 25 25", "475000 2000 0.15 0.15 68"},      // 5850e6 - 5832.5e6
        {1949, 1, "15500000 7", "500000 25000 1930 0.1 22 22", "225000 2000 0.15 0.15 43"},       // 5e5 x 31
        {1930, 1, "6000000 7", "500000 25000 1930 0.1 22 22", "225000 2000 0.15 0.15 43"},        // 5e5 x 12
        {1929, 1, "5825000 7", "150000 5000 1900 0.1 20 20", "20000 1500 0.15 0.15 5"},  // 337.575e6 - 331.75e6
        {1900, 1, "750000 7", "150000 5000 1900 0.1 20 20", "20000 1500 0.15 0.15 5"},   // 332.5e6 - 331.75e6
        {1980, 2, "75000000 6", "2500000 1500000 1980 0.1 25 25", "2200000 550000 0.07 0.15 73"},  // 1e6 x 75
        {1979, 2, "70500000 6", "750000 500000 1950 0.1 22 22", "1275000 18000 0.07 0.15 47"},  // 3958e6 - 3887.5e6
        {1950, 2, "12500000 6", "750000 500000 1950 0.1 22 22", "1275000 18000 0.07 0.15 47"},  // 3900e6 - 3887.5e6
        {1930, 2, "4000000 6", "450000 250000 1930 0.1 20 20", "425000 9000 0.07 0.15 30"},     // 5e5 x 8
        {1929, 2, "3930000 6", "100000 25000 1900 0.1 15 15", "22000 2000 0.07 0.15 5"},  // 231.48e6 - 227.55e6
        {1900, 2, "450000 6", "100000 25000 1900 0.1 15 15", "22000 2000 0.07 0.15 5"},   // 228e6 - 227.55e6
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + " at difficulty " + std::to_string(row.difficulty));
        ASSERT_TRUE(makeGame("Package" + std::to_string(row.year) + "-" + std::to_string(row.difficulty), row.year, row.difficulty));
        EXPECT_EQ(value("SELECT FUNDS_ONHAND || ' ' || CREDIT FROM CompanyList WHERE ID = 0"), row.funds);
        EXPECT_EQ(value("SELECT CAST(Value AS INTEGER) || ' ' || CAST(Monthly_Cost AS INTEGER) || ' ' || BuildYear || "
                        "' ' || ROUND(SliderQuality, 2) || ' ' || CAST(OverallVAL AS INTEGER) || ' ' || "
                        "CAST(QualityVAL AS INTEGER) FROM FactoryInfo WHERE Company_ID = 0"),
                  row.factory);
        EXPECT_EQ(value("SELECT CAST(Construction_Cost AS INTEGER) || ' ' || CAST(Monthly_Cost AS INTEGER) || ' ' || "
                        "ROUND(Focus, 2) || ' ' || ROUND(Sales_Efficiency, 2) || ' ' || Max_Employees FROM BranchInfo "
                        "WHERE Company_ID = 0"),
                  row.branch);
        // The factory's three ratings are one figure, the branch's five ratios one ratio.
        EXPECT_EQ(value("SELECT ROUND(EquipWearVAL, 2) || ' ' || MaxCarsInProduction || ' ' || FactoryName || ' ' || "
                        "(EfficentcyVAL = QualityVAL AND SpeedVAL = QualityVAL AND SliderTech = SliderQuality) FROM "
                        "FactoryInfo WHERE Company_ID = 0"),
                  "1.0 5 HQ Facility 1");
        EXPECT_EQ(value("SELECT MAX_Dealers || ' ' || (Dealer_Resources = Focus AND Sales_Resources = Focus AND "
                        "Personnal = Focus AND Dealer_Association = Focus) FROM BranchInfo WHERE Company_ID = 0"),
                  "50 1");
    }
}

// The player's company row as founded: every column the founding writes, the options' fifteen start
// ratings each in its own column (set apart here so that no two can be swapped unseen), the funds
// twice, the credit 8 - difficulty, one dealership, and the thirty-six cost and income figures and the
// four share figures all 0.
TEST_F(PlayerCreation, ThePlayersCompanyRowAsFounded) {
    NewGameOptions o;
    o.SKILL_MANUFACTORING = 11, o.SKILL_RND = 12, o.SKILL_ADMIN = 13, o.SKILL_MARKETING = 14, o.SKILL_DEALER = 15;
    o.DESIGN_ENGINE = 21, o.DESIGN_CHASSIS = 22, o.DESIGN_TRANSMISSION = 23, o.DESIGN_BODY = 24, o.DESIGN_LUX = 25,
    o.DESIGN_SAFETY = 26;
    o.IMAGE_GLOBAL_GENERAL = 31, o.IMAGE_QUALITY = 32, o.IMAGE_RACING = 33, o.IMAGE_WORK = 34;
    ASSERT_TRUE(makeGame("Founded", 1950, 1, o));
    EXPECT_EQ(value("SELECT COMPANY_NAME || ' ' || ACTIVE || ' ' || OWNER_ID || ' ' || HQ_ID || ' ' || FOUNDED || ' ' "
                    "|| LOGO || ' ' || FUNDS_ONHAND || ' ' || EQUITY || ' ' || CREDIT || ' ' || LOANS FROM CompanyList "
                    "WHERE ID = 0"),
              "Acme Motors 1 0 2 1950 logo.png 17500000 17500000 7 0");
    EXPECT_EQ(value("SELECT SKILL_MANUFACTORING || ' ' || SKILL_RND || ' ' || SKILL_ADMIN || ' ' || SKILL_MARKETING || "
                    "' ' || SKILL_DEALER || ' ' || DESIGN_ENGINE || ' ' || DESIGN_CHASSIS || ' ' || DESIGN_TRANSMISSION "
                    "|| ' ' || DESIGN_BODY || ' ' || DESIGN_LUX || ' ' || DESIGN_SAFETY || ' ' || IMAGE_GLOBAL_GENERAL "
                    "|| ' ' || IMAGE_QUALITY || ' ' || IMAGE_RACING || ' ' || IMAGE_WORK FROM CompanyList WHERE ID = 0"),
              "11.0 12.0 13.0 14.0 15.0 21.0 22.0 23.0 24.0 25.0 26.0 31.0 32.0 33.0 34.0");
    EXPECT_EQ(value("SELECT DEALERSHIPS_TOTAL || ' ' || DEALERSHIPS_LASTYEAR || ' ' || STOCKS_AVALIABLE || ' ' || "
                    "STOCKS_ISSUED || ' ' || STOCKS_SELFOWNED || ' ' || STOCKS_PRICE || ' ' || FLAGS FROM CompanyList "
                    "WHERE ID = 0"),
              "1 0 0 0 0 0 0");
    std::string costs;
    for (const char* c :
         {"COST_TOTAL_MANUFACTORING", "COST_YTD_MANUFACTORING", "COST_TURN_MANFACTORING", "COST_LASTTURN_MANUFACTORING",
          "COST_CONSTRUCTION", "COST_CONSTRUCTION_LASTTURN", "COST_CONSTRUCTION_YTD", "COST_CONSTRUCTION_LASTYEAR",
          "COST_TOTAL_RND", "COST_YTD_RND", "COST_TURN_RND", "COST_LASTTURN_RND", "COST_TOTAL_ADMIN", "COST_YTD_ADMIN",
          "COST_TURN_ADMIN", "COST_LASTTURN_ADMIN", "COST_TOTAL_MARKETING", "COST_YTD_MARKETING", "COST_TURN_MARKETING",
          "COST_LASTTURN_MARKETING", "COST_TOTAL_EMPLOYEE", "COST_LASTYEAR_EMPLOYEE", "COST_TURN_EMPLOYEE",
          "COST_LASTTURN_EMPLOYEE", "COST_TOTAL_RACING", "COST_LASTYEAR_RACING", "COST_TURN_RACING",
          "COST_LASTTURN_RACING", "COST_TOTAL_YTD", "COST_TOTAL_LASTYEAR", "COST_TOTAL_TURN", "COST_TOTAL_LASTTURN",
          "INCOME_TURN", "INCOME_LASTTURN", "INCOME_YTD", "INCOME_LASTYEAR"})
        costs += std::string(costs.empty() ? "" : " || ' ' || ") + c;
    EXPECT_EQ(value("SELECT " + costs + " FROM CompanyList WHERE ID = 0"),
              "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
}

}  // namespace

// The starting region is the map's name for the headquarters city's region number (from 1); a
// number past the map's names (a city script's REGION 9 on a map of six) stores an empty name.
TEST_F(PlayerCreation, TheStartingRegionIsTheMapsNameOfTheHeadquartersRegion) {
    const struct {
        int region;
        const char* stored;
    } rows[] = {{1, "North"}, {6, "Outer"}, {9, ""}, {0, ""}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.region);
        GameData& g = newGameData();
        NewGameOptions options;
        ASSERT_TRUE(g.createDB("Region" + std::to_string(r.region), 1950, 0, options, true));
        g.run("UPDATE CitiesInfo SET REGION = ?", {r.region});
        ASSERT_TRUE(g.playercreation("Pat", "Acme Motors", "logo.png", 2, "A2 AI_Tiny.xml"));
        EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'StartingRegion'"), r.stored);
    }
}
