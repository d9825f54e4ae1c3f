// The rivals of a new game: their headquarters by era of the start year, and the
// ranges of the values the AI script leaves open, by difficulty.
#include <algorithm>
#include <vector>

#include "data/testing/DataFixture.h"

namespace {

class RivalSetUp : public DataFixture {};

// One rival of a script founded in the given year, leaving its funds (unless given), credit,
// skills, design, image and behaviour values open.
std::string openRival(int id, int founded, int death = 1990, const std::string& funds = "-1") {
    return "<Company ID=\"" + std::to_string(id) + "\" Name=\"Rival " + std::to_string(id) +
           "\" Active=\"1\" OwnerID=\"" + std::to_string(id) + "\" HQ=\"1\" Founded=\"" + std::to_string(founded) +
           "\" Death=\"" + std::to_string(death) + "\" Logo=\"l.png\">" +
           "<Funds OnHand=\"" + funds + "\" Credit=\"-1\" Loans=\"0\"/>"
           "<Skills Manufactoring=\"-1\" RnD=\"-1\" Admin=\"-1\" Marketing=\"-1\" Dealers=\"-1\"/>"
           "<Design Engine=\"-1\" Chassis=\"-1\" Transmission=\"-1\" Body=\"-1\" Lux=\"-1\" safety=\"-1\"/>"
           "<Image GeneralGlobal=\"-1\" Quality=\"-1\" Racing=\"-1\" Work=\"-1\"/>"
           "<Behavior GenericDesigner=\"0\" Rating_Performance=\"-1\" Rating_Drivability=\"-1\" "
           "Rating_Luxury=\"-1\" Rating_Safety=\"-1\" Rating_Fuel=\"-1\" Rating_Power=\"-1\" "
           "Rating_Cargo=\"-1\" Rating_Dependability=\"-1\" DesignAggression=\"-1\" "
           "SellAggression=\"-1\" BuildAggression=\"-1\" MarketingAggression=\"-1\" "
           "CostAggression=\"-1\" QualityAggression=\"-1\" PriceAggression=\"-1\" "
           "ExpansionAggression=\"-1\" ClusterSpace=\"-1\" ExportDesigns=\"-1\" "
           "ImportDesigns=\"-1\"/></Company>";
}

TEST_F(RivalSetUp, HeadquartersFollowTheEraOfTheStartYear) {
    struct Row {
        int year;
        const char* factory;  // Value/Monthly_Cost/BuildYear/ToolYears/MaxCarsInProduction/Overall/Efficiency/Quality/Speed
        const char* branch;   // Construction_Cost/Monthly_Cost/Max_Employees
    } rows[] = {
        {1929, "4000000/25000/1900/1900/10/15/15/15/15", "22000/2000/5"},
        {1930, "10000000/250000/1930/1930/15/20/20/20/20", "425000/9000/30"},
        {1949, "10000000/250000/1930/1930/15/20/20/20/20", "425000/9000/30"},
        {1950, "17500000/500000/1950/1950/15/22/22/22/22", "1275000/18000/47"},
        {1979, "17500000/500000/1950/1950/15/22/22/22/22", "1275000/18000/47"},
        {1980, "25000000/1500000/1980/1980/15/25/25/25/25", "2200000/550000/73"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.year);
        ASSERT_TRUE(makeGame("Era" + std::to_string(row.year), row.year, 1));
        std::string rival = value("SELECT MIN(ID) FROM CompanyList WHERE ID != 0 AND ACTIVE = 1");
        ASSERT_NE(rival, "");
        EXPECT_EQ(value("SELECT Value || '/' || Monthly_Cost || '/' || BuildYear || '/' || ToolYears || '/' || "
                        "MaxCarsInProduction || '/' || CAST(OverallVAL AS INTEGER) || '/' || "
                        "CAST(EfficentcyVAL AS INTEGER) || '/' || CAST(QualityVAL AS INTEGER) || '/' || "
                        "CAST(SpeedVAL AS INTEGER) FROM FactoryInfo WHERE FactoryName = 'HQ Facility' AND Company_ID = " +
                        rival),
                  row.factory);
        EXPECT_EQ(value("SELECT Construction_Cost || '/' || Monthly_Cost || '/' || Max_Employees FROM BranchInfo "
                        "WHERE Company_ID = " + rival),
                  row.branch);
        EXPECT_EQ(value("SELECT ROUND(SliderQuality, 2) || '/' || ROUND(SliderCapacity, 2) || '/' || "
                        "ROUND(SliderEfficent, 2) || '/' || ROUND(SliderOptimization, 2) || '/' || ROUND(SliderTech, 2) "
                        "|| '/' || ROUND(EquipWearVAL, 2) FROM FactoryInfo WHERE FactoryName = 'HQ Facility' AND "
                        "Company_ID = " + rival),
                  "0.1/0.1/0.1/0.1/0.1/1.0");
        EXPECT_EQ(value("SELECT ROUND(Focus, 2) || '/' || ROUND(Dealer_Resources, 2) || '/' || ROUND(Sales_Resources, 2) "
                        "|| '/' || ROUND(Personnal, 2) || '/' || ROUND(Dealer_Association, 2) || '/' || "
                        "ROUND(Sales_Efficiency, 2) || '/' || MAX_Dealers FROM BranchInfo WHERE Company_ID = " + rival),
                  "0.25/0.25/0.25/0.25/0.25/0.15/50");
    }
}

// The set-up's number of rivals picks that many of the script's living rivals, none for 0; -1 keeps
// the script's own flags. The three rivals of the script all live in 1950 and are marked active.
TEST_F(RivalSetUp, TheSetUpsNumberOfRivalsPicksThatManyOrKeepsTheScripts) {
    const struct {
        const char* option;
        const char* active;
    } rows[] = {{"A2 AI_Tiny.xml", "2"}, {"C0 AI_Tiny.xml", "0"}, {"B-1 AI_Tiny.xml", "3"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option);
        GameData& g = newGameData();
        NewGameOptions options;
        ASSERT_TRUE(g.createDB(std::string("Rivals") + row.option[0], 1950, 1, options, true));
        ASSERT_TRUE(g.playercreation("Pat", "Pat Motors", "logo.png", 2, row.option));
        EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ID != 0 AND ACTIVE = 1"), row.active);
    }
}

// A script of forty rivals that leave eight skill and image values, six design values, the credit
// and the behaviours open each: in one new game per difficulty the values fill their ranges and
// never leave them.
TEST_F(RivalSetUp, OpenSkillsImagesAndDesignsFillTheDifficultysRanges) {
    std::string script = "<AINode>";
    for (int id = 1; id <= 40; ++id) script += openRival(id, 1890);
    writeFile(media + "General/AI_Tiny.xml", script + "</AINode>");
    struct Row {
        int difficulty;
        const char* skills;   // lowest and highest skill or image value
        const char* designs;  // lowest and highest design value
    } rows[] = {{0, "10 19", "10 19"}, {1, "17 31", "15 24"}, {2, "25 44", "20 29"}};
    const std::string skills = "SKILL_MANUFACTORING, SKILL_RND, SKILL_ADMIN, SKILL_MARKETING, SKILL_DEALER, "
                               "IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK";
    const std::string designs =
        "DESIGN_ENGINE, DESIGN_CHASSIS, DESIGN_TRANSMISSION, DESIGN_BODY, DESIGN_LUX, DESIGN_SAFETY";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.difficulty);
        ASSERT_TRUE(makeGame("Open" + std::to_string(row.difficulty), 1950, row.difficulty));
        auto range = [&](const std::string& columns) {
            return value("SELECT CAST(MIN(MIN(" + columns + ")) AS INTEGER) || ' ' || CAST(MAX(MAX(" + columns +
                         ")) AS INTEGER) FROM CompanyList WHERE ID != 0");
        };
        EXPECT_EQ(range(skills), row.skills);
        EXPECT_EQ(range(designs), row.designs);
        // RANDOM() % 2 keeps the sign, so -1, 0 or 1, + 7 at every difficulty.
        EXPECT_EQ(value("SELECT MIN(CREDIT) || ' ' || MAX(CREDIT) FROM CompanyList WHERE ID != 0"), "6 8");
        // Behaviours: (ABS(RANDOM() % 98) + 2) / 100, whole hundredths from 0.02 to 0.99.
        EXPECT_EQ(value("SELECT COUNT(*) || ' ' || TOTAL(v < 0.02 OR v > 0.99 OR ABS(v * 100 - ROUND(v * 100)) > 1e-9) "
                        "FROM (SELECT Rating_Performance AS v FROM AIData UNION ALL SELECT PriceAggression FROM AIData "
                        "UNION ALL SELECT ImportDesigns FROM AIData)"),
                  "120 0.0");
    }
}

// In 1950, with the script's own flags: a rival that died before the start year is gone, one dying
// in it still plays; one founded after the start year waits (-3), one founded in it plays. A set-up
// that picks its rivals picks only those living past the start year: of two rivals to pick, one
// dying in 1950 is not picked.
TEST_F(RivalSetUp, RivalsPlayFromTheirFoundingYearThroughTheirLast) {
    struct Rival {
        int id, founded, death;
    };
    const struct {
        const char* option;
        std::vector<Rival> rivals;
        const char* active;
    } rows[] = {
        {"B-1 AI_Tiny.xml", {{1, 1900, 1949}, {2, 1900, 1950}, {3, 1900, 1951}, {4, 1950, 1990}, {5, 1951, 1990}},
         "-1 1 1 1 -3"},
        {"A2 AI_Tiny.xml", {{1, 1900, 1950}, {2, 1900, 1951}}, "-1 1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option);
        std::string script = "<AINode>";
        for (const Rival& r : row.rivals) script += openRival(r.id, r.founded, r.death);
        writeFile(media + "General/AI_Tiny.xml", script + "</AINode>");
        GameData& g = newGameData();
        NewGameOptions options;
        ASSERT_TRUE(g.createDB(std::string("Alive") + row.option[0], 1950, 1, options, true));
        ASSERT_TRUE(g.playercreation("Pat", "Pat Motors", "logo.png", 2, row.option));
        EXPECT_EQ(value("SELECT GROUP_CONCAT(ACTIVE, ' ') FROM (SELECT ACTIVE FROM CompanyList WHERE ID != 0 ORDER BY "
                        "ID)"),
                  row.active);
    }
}

// Open funds of a rival: 2,000,000 x (founding year - 1899 + difficulty) when founded after 1899,
// 2,000,000 x (difficulty + 1) when founded before 1900. With no extra starting funds the top-ups
// add nothing, so the figures stand as set.
TEST_F(RivalSetUp, OpenFundsFollowTheFoundingYearAndTheDifficulty) {
    const struct {
        int id, founded;
    } rivals[] = {{1, 1880}, {2, 1899}, {3, 1900}, {4, 1901}, {5, 1950}};
    std::string script = "<AINode>";
    for (const auto& r : rivals) script += openRival(r.id, r.founded);
    writeFile(media + "General/AI_Tiny.xml", script + "</AINode>");
    const struct {
        int difficulty;
        const char* funds;  // rivals 1 to 5 by founding year 1880, 1899, 1900, 1901, 1950
    } rows[] = {
        // 2,000,000 x 2 before 1900; x (1 + 1), (2 + 1), (51 + 1) after 1899.
        {1, "4000000 4000000 4000000 6000000 104000000"},
        // 2,000,000 x 3 before 1900; x (1 + 2), (2 + 2), (51 + 2) after 1899.
        {2, "6000000 6000000 6000000 8000000 106000000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.difficulty);
        ASSERT_TRUE(makeGame("Funds" + std::to_string(row.difficulty), 1950, row.difficulty));
        EXPECT_EQ(value("SELECT GROUP_CONCAT(FUNDS_ONHAND, ' ') FROM (SELECT FUNDS_ONHAND FROM CompanyList WHERE "
                        "ID != 0 ORDER BY ID)"),
                  row.funds);
        // The script gives no flags; every rival starts with none.
        EXPECT_EQ(value("SELECT GROUP_CONCAT(FLAGS, ' ') FROM (SELECT FLAGS FROM CompanyList WHERE ID != 0 ORDER BY ID)"),
                  "0 0 0 0 0");
    }
}

// Funds below the player's funds times the rivals' starting share A are topped up by a quarter
// of that threshold, or doubled when the player chose the starting money. Every rival here dies
// in its founding year, so the share of its lifetime adds nothing first. In 1950 at difficulty 1
// the player starts with 3,000,000 x 1950 - 5,832,500,000 = 17,500,000; with A = 0.5 the
// threshold is 8,750,000 and the top-up 2,187,500. With starting money 10,000,000 it is 5,000,000.
TEST_F(RivalSetUp, FundsBelowTheThresholdAreToppedUpOrDoubledWithStartingMoney) {
    const struct {
        const char* label;
        int startingMoney;
        const char* below;  // the funds of rival 3, one below the threshold
        const char* at;     // the funds of rival 4, the threshold itself
        const char* funds;  // rivals 1 to 4
    } rows[] = {
        // 4,000,000 (founded 1890: 2,000,000 x 2) + 2,187,500; 44,000,000 (1920: 2,000,000 x (21 + 1)) stays;
        // 8,749,999 + 2,187,500; 8,750,000 is not below.
        {"the player's own funds", 0, "8749999", "8750000", "6187500 44000000 10937499 8750000"},
        // 4,000,000 x 2; 44,000,000 stays; 4,999,999 x 2; 5,000,000 is not below.
        {"starting money", 1, "4999999", "5000000", "8000000 44000000 9999998 5000000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        writeFile(media + "General/AI_Tiny.xml", "<AINode>" + openRival(1, 1890, 1890) + openRival(2, 1920, 1920) +
                                                     openRival(3, 1890, 1890, row.below) +
                                                     openRival(4, 1890, 1890, row.at) + "</AINode>");
        NewGameOptions options;
        options.AIStartingFunds = 0.5;
        options.StartingMoney = row.startingMoney;
        options.startFunds = 10000000;
        ASSERT_TRUE(makeGame(std::string("TopUp") + std::to_string(row.startingMoney), 1950, 1, options));
        EXPECT_EQ(value("SELECT GROUP_CONCAT(FUNDS_ONHAND, ' ') FROM (SELECT FUNDS_ONHAND FROM CompanyList WHERE "
                        "ID != 0 ORDER BY ID)"),
                  row.funds);
    }
}

// An open last year draws the founding year too, whatever the script says: (RANDOM() % 110) + 1870,
// 1761 to 1979, and the last year within 109 years of it either side. Over three thousand rivals
// both ends of both ranges are met and nothing lies beyond them. The database's draws are seeded, with a
// seed that meets all four ends, so the row never misses one by chance.
TEST_F(RivalSetUp, AnOpenLastYearDrawsTheFoundingYearAndTheLastAroundIt) {
    std::string script = "<AINode>";
    for (int id = 1; id <= 3000; ++id) script += openRival(id, 1900, -1);
    writeFile(media + "General/AI_Tiny.xml", script + "</AINode>");
    GameData& g = newGameData();
    NewGameOptions options;
    ASSERT_TRUE(g.createDB("OpenYears", 1950, 1, options, true));
    g.database().SeedRandom(1);
    ASSERT_TRUE(g.playercreation("Pat", "Acme Motors", "logo.png", 2, "A2 AI_Tiny.xml"));
    EXPECT_EQ(value("SELECT MIN(FOUNDED) || ' ' || MAX(FOUNDED) || ' ' || MIN(DEATH - FOUNDED) || ' ' || "
                    "MAX(DEATH - FOUNDED) FROM CompanyList WHERE ID != 0"),
              "1761 1979 -109 109");
}

// A rival whose script gives every value keeps them as written, in their columns, beside the
// zeros of the set-up (equity, dealerships, costs and income, shares, flags) and the empty
// states of its AI row.
TEST_F(RivalSetUp, AScriptsOwnValuesAreStoredInTheirColumnsBesideTheSetUpsZerosAndStates) {
    writeFile(media + "General/AI_Tiny.xml",
              "<AINode><Company ID=\"4\" Name=\"Dyna\" Active=\"1\" OwnerID=\"4\" HQ=\"3\" Founded=\"1900\" "
              "Death=\"1990\" Logo=\"d.png\"><Funds OnHand=\"7000000\" Credit=\"5\" Loans=\"250000\"/>"
              "<Skills Manufactoring=\"11\" RnD=\"12\" Admin=\"13\" Marketing=\"14\" Dealers=\"15\"/>"
              "<Design Engine=\"21\" Chassis=\"22\" Transmission=\"23\" Body=\"24\" Lux=\"25\" safety=\"26\"/>"
              "<Image GeneralGlobal=\"31\" Quality=\"32\" Racing=\"33\" Work=\"34\"/>"
              "<Behavior GenericDesigner=\"1\" Rating_Performance=\"0.11\" Rating_Drivability=\"0.12\" "
              "Rating_Luxury=\"0.13\" Rating_Safety=\"0.14\" Rating_Fuel=\"0.15\" Rating_Power=\"0.16\" "
              "Rating_Cargo=\"0.17\" Rating_Dependability=\"0.18\" DesignAggression=\"0.19\" SellAggression=\"0.2\" "
              "BuildAggression=\"0.21\" MarketingAggression=\"0.22\" CostAggression=\"0.23\" QualityAggression=\"0.24\" "
              "PriceAggression=\"0.25\" ExpansionAggression=\"0.26\" ClusterSpace=\"0.27\" ExportDesigns=\"0.28\" "
              "ImportDesigns=\"0.29\"/></Company></AINode>");
    GameData& g = newGameData();
    NewGameOptions options;
    ASSERT_TRUE(g.createDB("AsWritten", 1950, 1, options, true));
    ASSERT_TRUE(g.playercreation("Pat", "Pat Motors", "logo.png", 2, "B-1 AI_Tiny.xml"));
    // The columns of a row joined by "/", as SQL gives them (skills, designs and images are reals).
    auto joined = [&](const std::vector<std::string>& columns, const std::string& from) {
        std::string sql;
        for (const std::string& c : columns) sql += (sql.empty() ? "" : " || '/' || ") + c;
        return value("SELECT " + sql + " FROM " + from);
    };
    EXPECT_EQ(joined({"ID", "COMPANY_NAME", "ACTIVE", "OWNER_ID", "HQ_ID", "FOUNDED", "DEATH", "LOGO", "FUNDS_ONHAND",
                      "EQUITY", "CREDIT", "LOANS", "SKILL_MANUFACTORING", "SKILL_RND", "SKILL_ADMIN", "SKILL_MARKETING",
                      "SKILL_DEALER", "DEALERSHIPS_TOTAL", "DEALERSHIPS_LASTYEAR", "COST_TOTAL_MANUFACTORING",
                      "INCOME_LASTYEAR", "DESIGN_ENGINE", "DESIGN_CHASSIS", "DESIGN_TRANSMISSION", "DESIGN_BODY",
                      "DESIGN_LUX", "DESIGN_SAFETY", "STOCKS_AVALIABLE", "STOCKS_ISSUED", "STOCKS_SELFOWNED",
                      "STOCKS_PRICE", "IMAGE_GLOBAL_GENERAL", "IMAGE_QUALITY", "IMAGE_RACING", "IMAGE_WORK", "FLAGS"},
                     "CompanyList WHERE ID = 4"),
              "4/Dyna/1/4/3/1900/1990/d.png/7000000/0/5/250000/11.0/12.0/13.0/14.0/15.0/0/0/0/0/"
              "21.0/22.0/23.0/24.0/25.0/26.0/0/0/0/0/31.0/32.0/33.0/34.0/0");
    EXPECT_EQ(joined({"CompID", "GenericDesigner", "Rating_Performance", "Rating_Drivability", "Rating_Luxury",
                      "Rating_Safety", "Rating_Fuel", "Rating_Power", "Rating_Cargo", "Rating_Dependability",
                      "DesignAggression", "SellAggression", "BuildAggression", "MarketingAggression", "CostAggression",
                      "QualityAggression", "PriceAggression", "ExpansionAggression", "ClusterSpace", "ExportDesigns",
                      "ImportDesigns", "StateI", "sIPosition", "StateII", "sIIPosition", "siVariableData",
                      "siiVariableData"},
                     "AIData WHERE CompID = 4"),
              "4/1/0.11/0.12/0.13/0.14/0.15/0.16/0.17/0.18/0.19/0.2/0.21/0.22/0.23/0.24/0.25/0.26/0.27/0.28/0.29/"
              "Empty/-1/Empty/-1//");
    g.deleteSaveOnExit = true;
}

}  // namespace

namespace {

// A rival or review file holding a number that is not finite, or beyond what its rules
// carry, refuses the new game's company with the file, element and value named; no rival
// and no review of it is stored.
TEST_F(RivalSetUp, ARivalOrReviewFileWithANumberNoRuleCarriesIsRefusedWhole) {
    const std::string rivals = readFile(media + "General/AI_Tiny.xml"), reviews = readFile(media + "General/Reviews.xml");
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* reason;
    } cases[] = {
        {"AI_Tiny.xml", "RnD=\"20\"", "RnD=\"1e999\"", "\"RnD\" of <Skills> of the company \"Bolt & Co\" is \"1e999\""},
        {"AI_Tiny.xml", "Rating_Drivability=\"0.5\"", "Rating_Drivability=\"nan\"",
         "\"Rating_Drivability\" of <Behavior> of the company \"Bolt & Co\" is \"nan\""},
        {"AI_Tiny.xml", "OnHand=\"-1\"", "OnHand=\"1e300\"", "\"OnHand\" of <Funds> of the company \"Bolt & Co\""},
        // Years a save keeps from -1 to 9999: the load refuses any other.
        {"AI_Tiny.xml", "Founded=\"1880\"", "Founded=\"10000\"",
         "\"Founded\" of <Company> of the company \"Bolt & Co\" is \"10000\", not a number from -1 to 9999"},
        {"AI_Tiny.xml", "Death=\"1990\"", "Death=\"-2\"", "\"Death\" of <Company> of the company \"Bolt & Co\" is \"-2\""},
        {"Reviews.xml", "maxVal=\"100\"", "maxVal=\"1e999\"", "\"maxVal\" of <review> in <Power> is \"1e999\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string bad = c.file == std::string("AI_Tiny.xml") ? rivals : reviews;
        bad.replace(bad.find(c.from), std::string(c.from).size(), c.to);
        writeFile(media + "General/" + c.file, bad);
        EXPECT_FALSE(makeGame("Bad", 1950, 1));
        EXPECT_EQ(gd->refusedContentFile, c.file);
        EXPECT_NE(gd->refusedContentReason.find(c.reason), std::string::npos) << gd->refusedContentReason;
        EXPECT_TRUE(logged(c.reason));
        if (c.file == std::string("AI_Tiny.xml")) {
            EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ID != 0"), "0");
            EXPECT_EQ(value("SELECT COUNT(*) FROM AIData WHERE CompID != 0"), "0");
        }
        EXPECT_EQ(value("SELECT COUNT(*) FROM Reviews"), "0");
        gd->deleteSaveOnExit = true;
        gd.reset();
        writeFile(media + "General/AI_Tiny.xml", rivals);
        writeFile(media + "General/Reviews.xml", reviews);
    }
    EXPECT_TRUE(makeGame("Good", 1950, 1));
}

// A database error while the rivals are stored is logged under the set-up's own head line,
// which begins the line (no blank line before it), then the error's details.
TEST_F(RivalSetUp, ADatabaseErrorIsLoggedUnderTheSetUpsHeadLine) {
    GameData& g = newGameData();
    NewGameOptions options;
    ASSERT_TRUE(g.createDB("NoAIData", 1950, 1, options, true));
    g.statement().SqlStatement("DROP TABLE AIData");
    log.clear();
    EXPECT_FALSE(g.playercreation("Pat", "Acme Motors", "logo.png", 2, "A2 AI_Tiny.xml"));
    const std::string head = "Exception Occured creating database in parseAIDb.\nfile: ";
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(head, 0) == 0; }));
    g.deleteSaveOnExit = true;
}

}  // namespace
