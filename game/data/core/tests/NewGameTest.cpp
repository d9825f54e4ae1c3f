// A new world: the save's tables and keys, the start package, the rivals, the cities
// brought forward by the turn events, and names that must not leave the user folders.
#include "data/testing/DataFixture.h"
#include "os/Portability.h"

namespace {

using NewGame = DataFixture;

TEST_F(NewGame, CreatesEveryTableAndOneRowPerGameInfoKey) {
    ASSERT_TRUE(makeGame("First", 1925, 1));
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), "71");
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"), "107");
    EXPECT_EQ(value("SELECT COUNT(*) FROM pragma_table_info('CompanyList')"), "168");
    // Keys written once; StartingRegion and StartingAIAmount are added by the company set-up,
    // MainTutorial, the generators' states and the factory wage drift by its first save.
    EXPECT_EQ(value("SELECT COUNT(*) FROM GameInfo"), "93");
    EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT GameInfo_Varible FROM GameInfo GROUP BY 1 HAVING COUNT(*) > 1)"),
              "0");
    struct {
        const char* key;
        const char* expected;
    } rows[] = {{"Current_Year", "1925"},       {"Starting_Year", "1925"},       {"Current_Turn", "1"},
                {"Historical_Setting", "-1"},   {"Version", "200000001"},        {"Language", "English"},
                {"MapName", "Tiny"},            {"ModName", "Default"},          {"SaveGameName", "First"},
                {"Current_PensionGrowthRate", "1.02"},
                {"Current_GlobalCarPriceRate", "1.0"},
                {"Current_GlobalStockRate", "1.0"},     {"Current_GlobalGasPrice", "0.15"},
                {"Current_GlobalLengths", "150"},       {"Current_GlobalWidth", "75"},
                {"Current_GlobalWeight", "150"},        {"Current_GlobalTow", "1000"},
                {"Current_GlobalEngineCCs", "1500"},    {"PriorityPopup", "3"},
                {"MoneyBooster", "1.0"},        {"StartingRegion", "North"},     {"StartingAIAmount", "2"},
                {"ContractUnitPriceMod", "1.000000"}, {"RagsToRichesAchievement", "-1"},
                {"FactoryWageDrift", "0.2800000011920929"}};  // 0.28f, difficulty 1 in 1925
    for (const auto& row : rows)
        EXPECT_EQ(value(std::string("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='") + row.key + "'"),
                  row.expected)
            << row.key;
    EXPECT_EQ(value("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible='TranslationIDs'"), "0");
    EXPECT_EQ(gd->getCurrentYear(false), 1925);
    // The newspaper archives are copied into the save's report folder.
    EXPECT_EQ(readFile(user + "Sites/First/front.html"), "<html>news</html>");
    EXPECT_EQ(readFile(user + "Sites/First/paper.css"), "body{}");
    EXPECT_FALSE(logged("Sites/First/front.html")) << "a new game copies its files without naming each";
    EXPECT_TRUE(os::fileExists(user + "SaveGames/First.db"));
}

TEST_F(NewGame, KeepsOptionsAndDifficultyValues) {
    // The fluctuation slider's option is kept 0.75 higher: -0.2 gives 0.55, 0.1 gives 0.85, 0.25 gives 1.0.
    struct Case {
        int year, difficulty, divisor;
        float factor, fluctuationOption, fluctuation;
    } cases[] = {{1900, 0, 30, 0.005f, -0.2f, 0.55f},
                 {1900, 2, 10, 0.255f, 0.1f, 0.85f},
                 {1950, 1, 20, 0.405f, 0.25f, 1.0f}};
    for (const auto& c : cases) {
        NewGameOptions options;
        options.ContractUnitsRevenues = 0.8f;
        options.NoWars = 1;
        options.CustomerFluctuation = c.fluctuationOption;
        newGameData();
        ASSERT_TRUE(gd->createDB("D" + std::to_string(c.year) + std::to_string(c.difficulty), c.year, c.difficulty,
                                 options, true));
        EXPECT_EQ(gd->difficultyDivisor, c.divisor);
        EXPECT_FLOAT_EQ(gd->difficultyYearFactor, c.factor);
        EXPECT_FLOAT_EQ(gd->customerFluctuation, c.fluctuation) << c.fluctuationOption;
        EXPECT_TRUE(gd->noWars);
        EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='ContractUnitPriceMod'"),
                  "0.800000");
        // The starting rates, before any turn event of the years replayed changes them.
        EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='Current_GlobalInterestRate'"),
                  "1.0395");
        EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='Current_GlobalGasRate'"), "1.0");
    }
}

TEST_F(NewGame, RowsWrittenWithoutAValueStartFromTheSavesDefaults) {
    ASSERT_TRUE(makeGame("Defaults", 1925, 1));
    struct {
        const char* table;
        const char* column;
        const char* expected;
    } rows[] = {{"FactoryInfo", "APMorale", "100"},          {"FactoryInfo", "RestoreMoral", "100"},
                {"FactoryInfo", "APQualityLimit", "0.7"},    {"Marketing", "MaxEmployes", "3"},
                {"Marketing", "Wages", "10"},                {"GearboxInfo", "DesignPace", "0.5"},
                {"RacingBudget", "DriverFocus", "0.5"},      {"RacingBudget", "TeamGrowFocus", "0.5"},
                {"RacingBudget", "DeathMonth", "13"},        {"LayoutComponents", "popindex", "0.5"},
                {"ChassisFrameComponents", "aiPopFuel", "0.01"}, {"ContractCustomers", "EngineSize", "1.0"}};
    for (const auto& row : rows) {
        const std::string table = row.table;
        column("DELETE FROM " + table);
        column("INSERT INTO " + table + " DEFAULT VALUES");
        EXPECT_EQ(value("SELECT " + std::string(row.column) + " FROM " + table), row.expected)
            << row.table << "." << row.column;
    }
}

TEST_F(NewGame, StartFundsFollowDifficultyAndEra) {
    struct Case {
        int year, difficulty;
        const char* funds;
        const char* factoryValue;
    } cases[] = {{1900, 0, "4000000", "200000"},   {1900, 1, "750000", "150000"},  {1929, 1, "5825000", "150000"},
                 {1930, 1, "6000000", "500000"},   {1980, 2, "75000000", "2500000"}, {2020, 0, "400000000", "3100000"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(makeGame("F" + std::to_string(c.year) + std::to_string(c.difficulty), c.year, c.difficulty));
        EXPECT_EQ(value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID=0"), c.funds) << c.year;
        EXPECT_EQ(value("SELECT Value FROM FactoryInfo WHERE Company_ID=0"), c.factoryValue) << c.year;
        EXPECT_EQ(value("SELECT FactoryName FROM FactoryInfo WHERE Company_ID=0"), "HQ Facility");
    }
}

TEST_F(NewGame, OptionsChangeTheStartPackage) {
    NewGameOptions options;
    options.NoFactories = 1;
    options.StartingMoney = 1;
    options.startFunds = 1000000;
    options.Loan = 1;
    ASSERT_TRUE(makeGame("Loaned", 1900, 0, options));
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID=0"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID=0"), "0");
    EXPECT_EQ(value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID=0"), "1600000");
    // Owed: 1,500,000 x 1.05 in single precision.
    EXPECT_EQ(value("SELECT LOANS FROM Loans WHERE CompID=0"), "1574999.875");
    int term = std::stoi(value("SELECT LOANTERM FROM Loans WHERE CompID=0"));
    EXPECT_TRUE(term >= 48 && term <= 96 && term % 12 == 0) << term;
    // Every company gets the same staff: 16 in 1900 without a branch.
    EXPECT_EQ(column("SELECT DISTINCT ADMIN_EMPS FROM CompanyList"), std::vector<std::string>{"16"});
}

TEST_F(NewGame, RivalsComeFromTheAIScript) {
    ASSERT_TRUE(makeGame("Rivals", 1925, 2));
    // Two of the three rivals alive in 1925 are chosen; one founded later waits.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ID != 0 AND ACTIVE IN (1, -3)"), "2");
    EXPECT_EQ(value("SELECT ACTIVE FROM CompanyList WHERE ID = 0"), "1");
    // The rival named like the player's company gets another name.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE COMPANY_NAME = 'Acme Motors'"), "1");
    EXPECT_EQ(value("SELECT COMPANY_NAME LIKE '% AG' FROM CompanyList WHERE ID = 2"), "1");
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 1"), "Bolt & Co");
    // Open values are filled in the difficulty's ranges.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ID != 0 AND (SKILL_ADMIN < 25 OR SKILL_ADMIN > 44 "
                    "OR DESIGN_LUX < 20 OR DESIGN_LUX > 29 OR CREDIT NOT IN (6, 7, 8))"),
              "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM AIData WHERE Rating_Luxury < 0.02 OR Rating_Luxury > 0.99"), "0");
    EXPECT_EQ(value("SELECT Rating_Drivability FROM AIData WHERE CompID = 1"), "0.5");
    // Active rivals have their headquarters, waiting ones none.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList c WHERE ID != 0 AND ACTIVE = 1 AND NOT EXISTS "
                    "(SELECT 1 FROM FactoryInfo f WHERE f.Company_ID = c.ID AND f.Value = 4000000)"),
              "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList c WHERE ACTIVE = -3 AND EXISTS "
                    "(SELECT 1 FROM BranchInfo b WHERE b.Company_ID = c.ID)"),
              "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM UsedVehicleSoldThisMonth"), "6");
}

TEST_F(NewGame, CitiesAreBroughtForwardByTheTurnEvents) {
    ASSERT_TRUE(makeGame("Forward", 1902, 0));
    EXPECT_EQ(value("SELECT City_NAME FROM CitiesInfo WHERE City_ID=1"), "N'Djamena");
    EXPECT_EQ(value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID=2"), "Eastland");
    EXPECT_EQ(value("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID=3"), "0");
    // Growth of the buyer rate toward the 1950 script: (2.0 - 1.0) / 50 years a year, a twelfth
    // of it each month over the 36 months the replay runs from 1899: 1.0 + 36 x 0.02 / 12.
    EXPECT_EQ(value("SELECT City_BuyerRate_Growth FROM CitiesInfo WHERE City_ID=1"), "0.02");
    EXPECT_EQ(value("SELECT printf('%.6f', City_BuyerRate) FROM CitiesInfo WHERE City_ID=1"), "1.060000");
    // 24 months of growth from 1900 to 1902.
    EXPECT_GT(std::stod(value("SELECT City_POPULATION FROM CitiesInfo WHERE City_ID=1")), 100000.0);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='Current_GlobalInterestRate'"), "1.07");
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='Current_GlobalBuyRate'"), "0.9");
    EXPECT_EQ(gd->getOfficeScene(), "Office1900Winter.scene");
    // The start month's events: rates, and a localised news item that lights the newspaper.
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='Current_GlobalGasRate'"), "1.3");
    ASSERT_FALSE(gd->monthNews.empty());
    EXPECT_EQ(gd->monthNews.back().body, "Localised body");
    EXPECT_TRUE(gd->newspaperHighlight);
}

TEST_F(NewGame, AMalformedTurnEventsFileIsRefusedWholeWithNothingApplied) {
    // Good events up to 1901, then a bad element: before the mend 1900's events were applied.
    const std::string good = readFile(media + "General/TurnEvents.xml");
    struct Case {
        const char* what;
        const char* bad;  // replaces 1902's gas rate element
        const char* logged;
    } cases[] = {
        {"missing attribute", "<gas/>", "lacks \"rate\""},
        {"not a number", "<gas rate=\"1.3; DROP TABLE CitiesInfo\"/>", "\"rate\" that is not a number"},
        {"nameless city", "<gas rate=\"1\"/></GameEvts><WorldEvts><cityChange gov=\"1\"/></WorldEvts><GameEvts>", "lacks \"id\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bad = good;
        bad.replace(bad.find("<gas rate=\"1.3\"/>"), 17, c.bad);
        writeFile(media + "General/TurnEvents.xml", bad);
        newGameData();
        NewGameOptions options;
        EXPECT_FALSE(gd->createDB(std::string("Bad") + c.what[0], 1902, 0, options, true));
        EXPECT_TRUE(logged("The content file TurnEvents.xml is refused, nothing of it used: "));
        EXPECT_TRUE(logged(c.logged));
        EXPECT_EQ(gd->refusedContentFile, "TurnEvents.xml");
        if (gd->isOpen()) {
            EXPECT_EQ(value("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible='Current_GlobalInterestRate' "
                            "AND GameInfo_Data='1.07'"), "0");
        }
        gd->deleteSaveOnExit = true;
        gd.reset();
    }
    writeFile(media + "General/TurnEvents.xml", good);
}

// A city script with a city that lacks a value, or holds a number that is no number, is
// refused whole: the game does not start without that city or with its figures unparsed,
// the log names the city and the value, and the script stays as it was.
TEST_F(NewGame, ACityScriptWithABadCityIsRefusedWhole) {
    const std::string script = media + "Maps/Tiny/Scripts/Cities1900.xml";
    const std::string good = readFile(script);
    struct Case {
        const char* from;
        const char* to;  // in Oakton, the second city, or after it
        const char* logged;
    } cases[] = {
        {"<POPULATION pop=\"100000\"/>", "", "City 2 (Oakton) lacks \"pop\" of <POPULATION>"},
        {"<POPULATION pop=\"100000\"/>", "<POPULATION pop=\"abc\"/>",
         "City 2 (Oakton): \"pop\" of <POPULATION> is not a whole number: \"abc\""},
        {"long=\"2.5\"", "long=\"nan\"", "City 2 (Oakton): \"long\" of <CORDS> is not a number: \"nan\""},
        {"lat=\"-3.25\"", "lat=\"1e999\"", "\"lat\" of <CORDS> is not a number: \"1e999\""},
        {"<REGION>1</REGION>", "<REGION>north</REGION>", "City 2 (Oakton): <REGION> is not a whole number"},
        {"<ID id=\"3\"/>", "<ID id=\"0\"/>", "\"id\" of <ID> is \"0\", not a number from 1 to 1e+06"},
        {"<ID id=\"3\"/>", "<ID id=\"1000001\"/>", "\"id\" of <ID> is \"1000001\", not a number from 1 to 1e+06"},
        // Each range just past its end: the growth rates above 2, the capita above a million, the
        // buyer rate above 1000, the other figures above 1e9, the people above 1e11.
        {"pg=\"1.02\"", "pg=\"2.01\"", "\"pg\" of <POPGROWTH> is \"2.01\", not a number from 0 to 2"},
        {"ecog=\"1.01\"", "ecog=\"2.01\"", "\"ecog\" of <ECOGROWTH> is \"2.01\", not a number from 0 to 2"},
        {"manug=\"1.0\"", "manug=\"2.01\"", "\"manug\" of <MANUGROWTH> is \"2.01\", not a number from 0 to 2"},
        {"cap=\"500\"", "cap=\"1000001\"", "\"cap\" of <CAPITA> is \"1000001\", not a number from 0 to 1e+06"},
        {"<BUYRATE>1.5</BUYRATE>", "<BUYRATE>1000.5</BUYRATE>", "<BUYRATE> is \"1000.5\", not a number from 0 to 1000"},
        {"infit=\"40\"", "infit=\"1000000001\"", "\"infit\" of <INF> is \"1000000001\", not a number from 0 to 1e+09"},
        {"pop=\"100000\"", "pop=\"100000000001\"", "\"pop\" of <POPULATION> is \"100000000001\", not a number from 0 to 1e+11"},
        {"gov=\"1\"", "gov=\"1000001\"", "\"gov\" of <GOVERN> is \"1000001\", not a number from -1e+06 to 1e+06"},
        {"align=\"1\"", "align=\"-1000001\"", "\"align\" of <ALIGNMENT> is \"-1000001\", not a number from -1e+06 to 1e+06"},
        {"<REGION>1</REGION>", "<REGION>-1000001</REGION>", "<REGION> is \"-1000001\", not a number from -1e+06 to 1e+06"},
        {"<REGION>1</REGION>", "<REGION>1000001</REGION>", "<REGION> is \"1000001\", not a number from -1e+06 to 1e+06"},
        {"<BUYRATE>1.5</BUYRATE>", "<BUYRATE>1,5</BUYRATE>", "<BUYRATE> is not a number: \"1,5\""},
        // Figures the monthly growth would carry past any number within years.
        {"pg=\"1.02\"", "pg=\"4294967296\"",
         "City 2 (Oakton): \"pg\" of <POPGROWTH> is \"4294967296\", not a number from 0 to 2"},
        {"ecog=\"1.01\"", "ecog=\"1e308\"", "\"ecog\" of <ECOGROWTH> is \"1e308\", not a number from 0 to 2"},
        {"manug=\"1.0\"", "manug=\"-0.5\"", "\"manug\" of <MANUGROWTH> is \"-0.5\""},
        {"infit=\"40\"", "infit=\"1e300\"", "\"infit\" of <INF> is \"1e300\", not a number from 0 to 1e+09"},
        {"pop=\"100000\"", "pop=\"9223372036854775807\"", "\"pop\" of <POPULATION> is \"9223372036854775807\""},
        {"lat=\"-3.25\"", "lat=\"91\"", "\"lat\" of <CORDS> is \"91\", not a number from -90 to 90"},
        {"long=\"2.5\"", "long=\"180.5\"", "\"long\" of <CORDS> is \"180.5\", not a number from -180 to 180"},
        {"long=\"2.5\"", "long=\"-180.5\"", "\"long\" of <CORDS> is \"-180.5\", not a number from -180 to 180"},
        {"align=\"1\"", "align=\"1e999\"", "\"align\" of <ALIGNMENT> is not a whole number: \"1e999\""},
        // An element that is not read as a City leaves none out: the script is refused.
        {"<City><ID id=\"3\"/>", "<Cit&#x110000;y><ID id=\"3\"/>", "element 3 <Cit&#x110000;y> is no <City>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        std::string bad = good;
        const size_t oakton = bad.find("Oakton");
        bad.replace(bad.find(c.from, oakton), std::string(c.from).size(), c.to);
        writeFile(script, bad);
        newGameData();
        NewGameOptions options;
        EXPECT_FALSE(gd->createDB("BadCity", 1902, 0, options, true));
        EXPECT_TRUE(logged("The content file Cities1900.xml is refused, nothing of it used: "));
        EXPECT_TRUE(logged(c.logged));
        EXPECT_EQ(gd->refusedContentFile, "Cities1900.xml");
        if (gd->isOpen())
            EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'CitiesInfo'"), "0");
        EXPECT_EQ(readFile(script), bad);
        gd->deleteSaveOnExit = true;
        gd.reset();
    }
    writeFile(script, good);
}

TEST_F(NewGame, NoWarsKeepsGovernmentsButNotFlags) {
    NewGameOptions options;
    options.NoWars = 1;
    ASSERT_TRUE(makeGame("Peace", 1902, 0, options));
    EXPECT_EQ(value("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID=3"), "1");
    EXPECT_EQ(value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID=2"), "Eastland");
}

TEST_F(NewGame, NamesKeepApostrophesAndOtherLetters) {
    ASSERT_TRUE(makeGame("O'Brien Söhne", 1900, 0, {}, "O'Brien & Söhne"));
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='SaveGameName'"), "O'Brien Söhne");
    EXPECT_EQ(value("SELECT Player_Data FROM PlayerInfo WHERE Player_Varible='Company_Name'"), "O'Brien & Söhne");
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM CompanyList WHERE ID=0"), "O'Brien & Söhne");
    EXPECT_TRUE(os::fileExists(user + "SaveGames/O'Brien Söhne.db"));
}

TEST_F(NewGame, RefusesNamesThatLeaveTheSaveFolderAndExistingSaves) {
    NewGameOptions options;
    // Names the file system cannot take (with the autosave copy's prefix), or with control characters.
    for (std::string name : {std::string("../escape"), std::string("a/b"), std::string(), std::string(".."),
                             std::string("/tmp/abs"), std::string(GameData::kLongestSaveName + 1, 'x'),
                             std::string("tab\tname"), std::string("bell\x07")}) {
        newGameData();
        EXPECT_FALSE(gd->createDB(name, 1900, 0, options, true)) << name;
        EXPECT_FALSE(gd->isOpen());
    }
    EXPECT_FALSE(os::fileExists(root + "Veltrano/escape.db"));
    EXPECT_TRUE(logged("not a plain file name"));
    EXPECT_TRUE(logged("too long or with control characters"));
    EXPECT_TRUE(makeGame(std::string(GameData::kLongestSaveName, 'x'), 1900, 0));

    ASSERT_TRUE(makeGame("Mine", 1900, 0));
    gd.reset();
    std::string before = readFile(user + "SaveGames/Mine.db");
    newGameData();
    EXPECT_FALSE(gd->createDB("Mine", 1900, 0, options, true));
    gd->deleteSaveOnExit = true;  // a cancelled new game must not take the old save with it
    gd.reset();
    EXPECT_EQ(readFile(user + "SaveGames/Mine.db"), before);
}

TEST_F(NewGame, EndingTheProgramBeforeTheCompanyIsFoundedDeletesTheSaveAfterItKeepsIt) {
    newGameData();
    NewGameOptions options;
    ASSERT_TRUE(gd->createDB("Unfounded", 1900, 0, options, true));
    gd.reset();  // the program ends on the world map, saving on exit as set
    EXPECT_FALSE(os::fileExists(user + "SaveGames/Unfounded.db"));
    EXPECT_FALSE(os::folderExists(user + "Sites/Unfounded"));

    ASSERT_TRUE(makeGame("Founded", 1900, 0));
    gd.reset();
    EXPECT_TRUE(os::fileExists(user + "SaveGames/Founded.db"));

    // A refused new game (its name is taken) leaves the open name alone.
    newGameData();
    EXPECT_FALSE(gd->createDB("Founded", 1900, 0, options, true));
    gd.reset();
    EXPECT_TRUE(os::fileExists(user + "SaveGames/Founded.db"));
}

TEST_F(NewGame, ClosingAnUnfoundedGameDeletesItsSaveAndReports) {
    newGameData();
    NewGameOptions options;
    ASSERT_TRUE(gd->createDB("Abandoned", 1900, 0, options, true));
    gd->deleteSaveOnExit = true;
    ASSERT_TRUE(os::folderExists(user + "Sites/Abandoned"));
    gd.reset();
    EXPECT_FALSE(os::fileExists(user + "SaveGames/Abandoned.db"));
    EXPECT_FALSE(os::folderExists(user + "Sites/Abandoned"));
    EXPECT_TRUE(os::folderExists(user + "Sites"));
}

}  // namespace
