// A new world: the save's tables and keys, the start package, the rivals, the cities
// brought forward by the turn events, and names that must not leave the user folders.
#include "data/testing/DataFixture.h"
#include "os/Portability.h"

namespace {

using NewGame = DataFixture;

// The counts below are exact, so adding a table, an index, a CompanyList column or a GameInfo key
// to a new game means changing the matching number here. makeGame goes further than createDB: it
// also founds the player's company, which is why keys from the company set-up and the first save
// are counted.
TEST_F(NewGame, CreatesEveryTableAndOneRowPerGameInfoKey) {
    ASSERT_TRUE(makeGame("First", 1925, 1));
    // SQLite lists its own bookkeeping tables, such as sqlite_sequence, in sqlite_master as well,
    // so the number can be higher than the count of CREATE TABLE statements in the game.
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), "71");
    // SQLite creates an index by itself for a UNIQUE or PRIMARY KEY constraint and keeps NULL as
    // its sql text. The second condition leaves those out, so only indexes made by a CREATE INDEX
    // statement are counted.
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"), "107");
    EXPECT_EQ(value("SELECT COUNT(*) FROM pragma_table_info('CompanyList')"), "168");
    // Keys written once; StartingRegion and StartingAIAmount are added by the company set-up,
    // MainTutorial, the generators' states and the factory wage drift by its first save.
    EXPECT_EQ(value("SELECT COUNT(*) FROM GameInfo"), "93");
    // The total of 93 would still be right if one key were written twice and another left out.
    // Grouping by the first selected column, the key, and keeping groups of more than one row
    // rules that out. The total itself fits the row list of a bare createDB further down: 88 rows
    // there, less TranslationIDs, is 87, and the other six come from the company set-up and the
    // first save.
    EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT GameInfo_Varible FROM GameInfo GROUP BY 1 HAVING COUNT(*) > 1)"),
              "0");
    // GameInfo values are compared as text, so the spelling counts as much as the number: "1.0"
    // and "1" are different results. The same holds for ContractUnitPriceMod with its six
    // decimals, and for the wage drift, whose long tail is what a single precision 0.28 looks like
    // once widened to double precision.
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
                {"FactoryWageDrift", "0.2800000011920929"},  // 0.28f, difficulty 1 in 1925
                // The achievement flags and counters start open or at none.
                {"AcquisitionCoolDownTime", "0"},       {"DisableAchievements", "0"},
                {"DisableHardAchievements", "0"},       {"HyperLuxuryAchievement", "1"},
                {"TessmarkAchievement", "1"},           {"OstrandModelsAchievement", "0"},
                {"OstrandMunitionsAchievement", "0"},   {"VarnellAchievement", "0"},
                {"VarnellAchievementMunitions", "0"},   {"VarnellAchievementLostFactory", "0"},
                {"PellowAchievement", "0"},             {"JapaneseBusinessmanAchievement", "0"},
                {"CreatedMarques", "0"},                {"CompaniesBought", "0"},
                {"LastMMFactory", "-1"},                {"AdminCostsDealerBoost", "0"},
                {"DisablePlatformSharing", "0"}};
    // The loop shares one expectation among all rows, so the key is streamed into the message to
    // show which one failed.
    for (const auto& row : rows)
        EXPECT_EQ(value(std::string("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='") + row.key + "'"),
                  row.expected)
            << row.key;
    // The key has no row at all unless the text-id display is on; it is not stored as 0.
    // WritesEveryGameInfoRowInOrderWithTheOptionsChosen turns services->textIds on and gets the
    // row.
    EXPECT_EQ(value("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible='TranslationIDs'"), "0");
    // The year is asked of the running GameData too, so that the object and the rows it wrote
    // agree.
    EXPECT_EQ(gd->getCurrentYear(false), 1925);
    // The newspaper archives are copied into the save's report folder.
    EXPECT_EQ(readFile(user + "Sites/First/front.html"), "<html>news</html>");
    // The page alone would not show that the whole archive came over, so its style sheet is looked
    // up next to it. The folder below Sites carries the save's name.
    EXPECT_EQ(readFile(user + "Sites/First/paper.css"), "body{}");
    EXPECT_FALSE(logged("Sites/First/front.html")) << "a new game copies its files without naming each";
    EXPECT_TRUE(os::fileExists(user + "SaveGames/First.db"));
}

// Calls createDB directly instead of makeGame, so the values are read as a new game sets them,
// with no company founded. Each choice is checked where the running game keeps it, in a member of
// gd, and for some of them also in the GameInfo row that a later load depends on.
TEST_F(NewGame, KeepsOptionsAndDifficultyValues) {
    // The fluctuation slider's option is kept 0.75 higher: -0.2 gives 0.55, 0.1 gives 0.85, 0.25 gives 1.0.
    // The switch that lets the board fire the player is kept as chosen, on or off.
    struct Case {
        // In these cases the divisor falls by 10 for each step of difficulty: 30 at 0, 20 at 1 and
        // 10 at 2. It does not depend on the year, since 1900 appears with both 30 and 10, while
        // the factor below differs in all three cases.
        int year, difficulty, divisor;
        float factor, fluctuationOption, fluctuation;
        bool achievementsOff;  // both achievement switches, stored as 1 or 0
        bool canBeFired;
    } cases[] = {{1900, 0, 30, 0.005f, -0.2f, 0.55f, false, false},
                 {1900, 2, 10, 0.255f, 0.1f, 0.85f, false, true},
                 {1950, 1, 20, 0.405f, 0.25f, 1.0f, true, false}};
    // Each round makes its own save, named from year and difficulty: D19000, D19002 and D19501.
    // The names have to differ because createDB refuses a name whose save exists, so a new case
    // needs a pair of year and difficulty not used yet.
    for (const auto& c : cases) {
        NewGameOptions options;
        options.ContractUnitsRevenues = 0.8f;
        options.NoWars = 1;
        options.CanBeFired = c.canBeFired ? 1 : 0;
        options.CustomerFluctuation = c.fluctuationOption;
        newGameData();
        // Both switches belong to the GameData object and not to the options, so they are set
        // after newGameData has made the object and before createDB writes them into GameInfo.
        gd->disableAchievements = gd->disableHardAchievements = c.achievementsOff;
        ASSERT_TRUE(gd->createDB("D" + std::to_string(c.year) + std::to_string(c.difficulty), c.year, c.difficulty,
                                 options, true));
        // Reading both rows joined into one text checks their presence along with their values: if
        // one row were missing the result would be "1" and not "1|1". The inner ORDER BY puts
        // DisableAchievements before DisableHardAchievements.
        EXPECT_EQ(value("SELECT group_concat(GameInfo_Data, '|') FROM (SELECT GameInfo_Data FROM GameInfo WHERE "
                        "GameInfo_Varible IN ('DisableAchievements', 'DisableHardAchievements') ORDER BY "
                        "GameInfo_Varible)"),
                  c.achievementsOff ? "1|1" : "0|0");
        // The divisor is a whole number and is compared exactly. The next two are single precision
        // results, where a sum such as -0.2 + 0.75 need not give the same last bit as the literal
        // 0.55, so they use the comparison that allows a few units in the last place.
        EXPECT_EQ(gd->difficultyDivisor, c.divisor);
        EXPECT_FLOAT_EQ(gd->difficultyYearFactor, c.factor);
        EXPECT_FLOAT_EQ(gd->customerFluctuation, c.fluctuation) << c.fluctuationOption;
        // NoWars and CanBeFired are numbers in the options but truth values in GameData. NoWars is
        // on in all three cases; CanBeFired is off, on, off, so a member stuck at one value would
        // fail in at least one round.
        EXPECT_TRUE(gd->noWars);
        EXPECT_EQ(gd->canBeFired, c.canBeFired);
        // The option ContractUnitsRevenues is stored under a key of another name, as text with six
        // decimals. The single precision 0.8 is really 0.800000011920929, and the rounding to six
        // places brings it back to "0.800000".
        EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='ContractUnitPriceMod'"),
                  "0.800000");
        // The starting rates, before any turn event of the years replayed changes them.
        EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='Current_GlobalInterestRate'"),
                  "1.0395");
        // This start value of 1.0 is what the start month's events later replace: the founded 1902
        // game in CitiesAreBroughtForwardByTheTurnEvents reads 1.3 from the same key.
        EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='Current_GlobalGasRate'"), "1.0");
    }
}

// The whole of GameInfo as a new game writes it, row by row in the order written: options
// chosen away from their defaults, half of the switches on, show that each lands in its own
// key, and the text-id display adds its row after the automation switches.
TEST_F(NewGame, WritesEveryGameInfoRowInOrderWithTheOptionsChosen) {
    // Several options are stored under a key with another name: PopMoney becomes MoneyBooster,
    // PurchasingPopulation PopulationBooster, AIProduction AIDesignVehicleAmount, DisableMarketing
    // NoMarketing and ResearchGap RnDEstimationGap. The options that hold numbers all get
    // different values (1.25, 2.5, 0.75, -0.2, 0.1, 1.5), so two of them written into each other's
    // keys would show.
    NewGameOptions options;
    options.NoWars = 1;
    options.CanBeFired = 1;
    options.Benefits = 1;
    options.PopMoney = 1.25f;
    options.PurchasingPopulation = 2.5f;
    options.AIProduction = 0.75f;
    options.DisableMarketing = 1;
    // GameInfo keeps the slider as chosen, so -0.2 is expected in the list below. The 0.75 is
    // added only to the member customerFluctuation, as KeepsOptionsAndDifficultyValues shows; a
    // stored 0.55 would mean that the shifted value had reached the save.
    options.CustomerFluctuation = -0.2f;
    options.ComponentsInflation = 1;
    options.ResearchGap = 0.1f;
    options.RandomHistory = 1;
    options.EnableMonopolyLawsuits = 1;
    options.EnableDynamicBranchCosts = 1;
    options.ImportTax = 1;
    options.DisableStaticVehiclePop = 1;
    options.ContractUnitsRevenues = 1.5f;
    // Switches the rule on. Its counter is a separate key, AcquisitionCoolDownTime, and still
    // starts at 0.
    options.AcquisitionCoolDown = 1;
    // Has to be set before createDB runs, since that call decides whether the TranslationIDs row
    // is written. It is a setting of the services, not one of the new game's options.
    services->textIds = true;
    newGameData();
    // Only one of the two achievement switches is turned on here. The expected rows
    // DisableAchievements=1 and DisableHardAchievements=0 show that the keys are fed separately,
    // which the cases that set both alike cannot show.
    gd->disableAchievements = true;
    ASSERT_TRUE(gd->createDB("Rows", 1950, 2, options, true));
    // The whole list has to match, in length and in order, so a new GameInfo key must be added at
    // the place where createDB writes it. The chosen numbers appear in their short form, 0.1 and
    // not 0.100000001, except ContractUnitPriceMod, which has six decimals. No company has been
    // founded yet, so StartingRegion, StartingAIAmount and FactoryWageDrift are absent.
    const std::vector<std::string> expected = {
        "Current_Year=1950", "Current_Turn=1", "Starting_Year=1950", "Historical_Setting=-1",
        "Difficulty_Setting=2", "Current_GlobalInterestRate=1.0395", "Current_GlobalCarPriceRate=1.0",
        "Current_GlobalBuyRate=1.0", "Current_GlobalStockRate=1.0", "Current_PensionGrowthRate=1.02",
        "Current_GlobalLengths=150", "Current_GlobalWidth=75", "Current_GlobalWeight=150", "Current_GlobalTow=1000",
        "Current_GlobalEngineCCs=1500", "Office_Scene=Office1950Spring.scene", "Current_GlobalGasRate=1.0",
        "Current_GlobalGasPrice=0.15", "SaveGameName=Rows", "AutoHire=1", "AutoWage=1", "AutoRetool=0",
        "AutoProduce=0", "AutoMarket=0", "AutoBenefits=0", "BankruptBid=0", "AutoSell=0",
        "SaveAllContractedVehicles=1", "TranslationIDs=1", "LobbyLock=0", "LobbyAmount=0", "LockMarketing=0",
        "Version=200000001", "NoWars=1", "NoEcon=0", "CanBeFired=1", "Language=English", "OfficeDYK=0",
        "Benefits=1", "MoneyBooster=1.25", "PopulationBooster=2.5", "AIDesignVehicleAmount=0.75",
        "IssueStocks_LastYear=0", "ConsolidationYear=0", "NoMarketing=1", "CantLose=0", "CustomerFluctuation=-0.2",
        "ComponentInflation=1", "RnDEstimationGap=0.1", "MapName=Tiny", "MapVersion=1.0", "RandomHistory=1",
        "ModName=Default", "TakeOverBid=0", "DisablePlayerRacingContracts=0", "MoraleBoostLimit=0",
        "PriorityPopup=3", "UnMarkedExpenses=0", "MarkedExpenses=0", "MonopolyLawsuits=1", "LimitNewBranches=0",
        "DynamicBranchCosts=1", "BranchesBuiltThisYear=0", "ClearAutoProduction=0", "ImportTax=1",
        "DynamicWages=0", "RandomVehiclePop=0", "DisableStaticVehiclePop=1", "ContractUnitPriceMod=1.500000",
        "AcquisitionCoolDown=1", "AcquisitionCoolDownTime=0", "DisableAchievements=1",
        "DisableHardAchievements=0", "HyperLuxuryAchievement=1", "TessmarkAchievement=1",
        "OstrandModelsAchievement=0", "OstrandMunitionsAchievement=0", "VarnellAchievement=0",
        "VarnellAchievementMunitions=0", "VarnellAchievementLostFactory=0", "PellowAchievement=0",
        "JapaneseBusinessmanAchievement=0", "RagsToRichesAchievement=-1", "CreatedMarques=0", "CompaniesBought=0",
        "LastMMFactory=-1", "AdminCostsDealerBoost=0", "DisablePlatformSharing=0"};
    // SQLite gives a row appended to a table a rowid above the largest one present, so ordering by
    // rowid gives back the order of writing. Key and data are joined into one text, so a single
    // vector comparison covers names, values and order.
    EXPECT_EQ(column("SELECT GameInfo_Varible || '=' || GameInfo_Data FROM GameInfo ORDER BY rowid"), expected);
}

// Tests defaults by using them: a row is inserted with no values at all and then read back. The
// next test reads the declarations instead; this one shows what a reader of such a row really
// gets, for a sample of the defaults that are not 0.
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
        // Emptying the table first leaves the inserted row as the only one, so the SELECT needs no
        // WHERE. DEFAULT VALUES works only while each NOT NULL column of the table has a default
        // or is filled in by SQLite, as an integer primary key is. FactoryInfo, Marketing and
        // RacingBudget come up more than once and are simply emptied again.
        const std::string table = row.table;
        column("DELETE FROM " + table);
        column("INSERT INTO " + table + " DEFAULT VALUES");
        EXPECT_EQ(value("SELECT " + std::string(row.column) + " FROM " + table), row.expected)
            << row.table << "." << row.column;
    }
}

// Every text length and default of the save format, table by table in column order, as name(length)=default:
// a row written without a column (by the game or by an older save's upgrade) takes exactly this value.
TEST_F(NewGame, EveryColumnDeclaresTheFormatsLengthAndDefault) {
    // Only the schema is read below, not the rows, so the year and difficulty of this game have no
    // bearing on the result.
    ASSERT_TRUE(makeGame("Format", 1925, 1));
    // A column is listed only if it has a default or a text length. Columns with neither are left
    // out, and a table with none at all, such as Strike, expects an empty text. Defaults appear as
    // declared, quotes included: '0' is a text and 0 a number, and RacingBudget's Marque defaults
    // to a single space. A new column of either kind must be added at its place in the table's
    // text, with one space between entries.
    struct {
        const char* table;
        const char* columns;
    } tables[] = {
        {"FactoryInfo",
         "Company_ID=-1 Creator_ID=-1 City_ID=0 Owned=-1 Lease_Amount=0 Value=0 SellPrice=0 "
         "SliderQuality=0 SliderCapacity=0 SliderEfficent=0 SliderOptimization=0 SliderTech=0 "
         "OverallVAL=0 Max_OverallVAL=0 EfficentcyVAL=0 Max_EfficentcyVAL=0 QualityVAL=0 Max_QualityVAL=0 "
         "SpeedVAL=0 Max_SpeedVAL=0 EquipWearVAL=0 Built_Cost=0 Monthly_Cost=0 BuildTurn=0 BuildYear=0 "
         "CarsInProduction=0 MaxCarsInProduction=0 FactoryName(64) Finish_Turns=0 ToolYears=0 Upgrading=0 "
         "UpgradingAmount=0 MonthlyConstructCosts=0 DifferentComponentsUsed=0 RestoreMoral=100 "
         "MunitionsProduction=0 APMarqueLimit=0 APModelLimit(1024)='0' APQualityLimit=0.7 APMorale=100"},
        {"BranchInfo",
         "Company_ID=-1 Creator_ID=-1 City_ID=0 Focus=0 Dealer_Resources=0 Max_Dealer_Resources=0 "
         "Sales_Resources=0 Max_Sales_Resources=0 Personnal=0 Max_Personnal=0 Construction_Cost=0 "
         "Monthly_Cost=0 Dealer_Association=0 Sales_Efficiency=0 Max_Sales_Efficiency=0 Current_Dealer=0 "
         "MAX_Dealers=0 Employees=0 Current_Max_Employees=0 Max_Employees=0 Employee_Wage=0 "
         "Employee_Moral=0 Finish_Turns=0 YearBuilt=0 MaxDistance=5001 InheritShipping=0 "
         "DistrictName(64)='' DistrictCityList(1024)='' DealershipBoostsAmounts=0 DealershipLastBoost=0"},
        {"ChassisInfo",
         "Name(64) Frame_Type(64) Drivetrain(64) Fr_Suspension(64) Rr_Suspension(64) RoyalityComp=-1 "
         "RoyalityPayment=0 RoyalityModel=-1 ForSaleFee=0 OutSourced_Units=0 OutSourced_Income=0 "
         "DesignPace=0 RebadgeSellPrice=-1 RebadgeBuyPrice=-1 RebadgeBuyFromCompID=-1 "
         "RebadgeBuyInventory=-1 RebadgeContractGrantedID=-1 RebadgeBuyerPartID=-1 "
         "RebadgeMovedThisMonth=0 ShareSource=-1 ModYear=0"},
        {"EngineInfo",
         "Name(64) Cylinders(32) Layout(32) Fueltype(32) Induction(32) RoyalityComp=-1 RoyalityPayment=0 "
         "RoyalityModel=-1 ForSaleFee=0 OutSourced_Units=0 OutSourced_Income=0 Valve(32) Turbine=0 "
         "RebadgeSellPrice=-1 RebadgeBuyPrice=-1 RebadgeBuyFromCompID=-1 RebadgeBuyInventory=-1 "
         "RebadgeContractGrantedID=-1 RebadgeBuyerPartID=-1 RebadgeMovedThisMonth=0 ShareSource=-1 "
         "CylinderNumberForCalculations=4 ModYear=0"},
        {"GearboxInfo",
         "Name(64) GearboxType(64) RoyalityComp=-1 RoyalityPayment=0 RoyalityModel=-1 ForSaleFee=0 "
         "OutSourced_Units=0 OutSourced_Income=0 DesignPace=0.5 RebadgeSellPrice=-1 RebadgeBuyPrice=-1 "
         "RebadgeBuyFromCompID=-1 RebadgeBuyInventory=-1 RebadgeContractGrantedID=-1 "
         "RebadgeBuyerPartID=-1 RebadgeMovedThisMonth=0 ShareSource=-1 ModYear=0"},
        {"CarInfo",
         "Name(64) Trim(64) CarType(32) SubName(8) OutSourced_Units=0 OutSourced_Income=0 RoyalityComp=-1 "
         "RoyalityPayment=0 RoyalityModel=-1 ForSaleFee=0 BaseName(64) MilContract=0 sold_all_time=0 "
         "MonthlyWarrantyExpenses=0 isRaceCar=0 RebadgeSellPrice=-1 RebadgeBuyPrice=-1 "
         "RebadgeBuyFromCompID=-1 RebadgeBuyInventory=-1 RebadgeContractGrantedID=-1 "
         "RebadgeBuyerPartID=-1 RebadgeMovedThisMonth=0 ShareSource=-1 ParentCarID=-1 PeakAwardMonth=0 "
         "HistoricalReportsProjectProfits=0 Review(2048)='' NewGenerationCreated=0"},
        {"CarManufactor",
         "Company_ID=-1 City_ID=-1 Factory_ID=0 Lines=0 Car_ID=0 Chassis_ID=0 Engine_ID=0 Gearbox_ID=0 "
         "Manu_Req=-1 Current_Employees=0 Max_Employees=0 CurrentMonth_Build=0 MaxMonth_Build=0 "
         "Last_YearBuild=0 Last_MonthBuild=0 Unit_Cost=0 Wages=0 Moral=0 Reserve=0 EngineContract=0 "
         "ChassisContract=0 GearboxContract=0 ComponentContructionAmount=-1 ProductionLimit=-1 "
         "PRODUCTION_DISCOUNT=0"},
        {"CarDistro",
         "Company_ID=-1 City_ID=-1 Branch_ID=0 Car_ID=0 Car_Name(16) Car_Trim(10) CarType(16) SellPrice=0 "
         "Staff_Levels=0 Wages=0 Moral=0 Transport_Cost=0 Transport_LASTTURN_Cost=0 Possible_Sales=0 "
         "DistrictLock=0 DistrictName(128) DistrictCityList(4096) Import_Taxes=0 RecycledSales=0"},
        {"CarTypes",
         "CarType(16) About(1024) Picture(512)"},
        {"ChassisFrameComponents",
         "Type(32) Name(64) Picture(128) About(2048) aiPopFuel=0.01 aiPopFuelChange=0.0 "
         "aiPopPerformance=0.01 aiPopPerformanceChange=0.0 aiPopLuxury=0.01 aiPopLuxuryChange=0.0 "
         "aiPopCosts=0.01 aiPopCostsChange=0.0 popindex=0.5 popindexChange=0.0 playerUnlocked=0"},
        {"SuspensionComponents",
         "Type(32) Name(64) Picture(128) About(2048) aiPopFuel=0.01 aiPopFuelChange=0.0 "
         "aiPopPerformance=0.01 aiPopPerformanceChange=0.0 aiPopLuxury=0.01 aiPopLuxuryChange=0.0 "
         "aiPopCosts=0.01 aiPopCostsChange=0.0 popindex=0.5 popindexChange=0.0 playerUnlocked=0"},
        {"DrivetrainComponents",
         "Type(32) Name(64) Picture(128) About(2048) EngineWidthMod=1 EngineLengthMod=1 aiPopFuel=0.01 "
         "aiPopFuelChange=0.0 aiPopPerformance=0.01 aiPopPerformanceChange=0.0 aiPopLuxury=0.01 "
         "aiPopLuxuryChange=0.0 aiPopCosts=0.01 aiPopCostsChange=0.0 popindex=0.5 popindexChange=0.0 "
         "playerUnlocked=0"},
        {"LayoutComponents",
         "Type(32) Name(64) Picture(128) About(2048) Engine_PossibleCyl(1024) Engine_PossibleFuel(1024) "
         "Engine_PossibleInduction(1024) DisplacementUseage=0 CylinderLengthArrangment=0 Weight=1 "
         "aiPopFuel=0.01 aiPopFuelChange=0.0 aiPopPerformance=0.01 aiPopPerformanceChange=0.0 "
         "aiPopLuxury=0.01 aiPopLuxuryChange=0.0 aiPopCosts=0.01 aiPopCostsChange=0.0 popindex=0.5 "
         "popindexChange=0.0 Turbine=0 playerUnlocked=0"},
        {"CylinderComponents",
         "Type(32) Name(64) Picture(128) About(2048) aiPopFuel=0.01 aiPopFuelChange=0.0 "
         "aiPopPerformance=0.01 aiPopPerformanceChange=0.0 aiPopLuxury=0.01 aiPopLuxuryChange=0.0 "
         "aiPopCosts=0.01 aiPopCostsChange=0.0 popindex=0.5 popindexChange=0.0 playerUnlocked=0"},
        {"FuelComponents",
         "Type(32) Name(64) Picture(128) About(2048) aiPopFuel=0.01 aiPopFuelChange=0.0 "
         "aiPopPerformance=0.01 aiPopPerformanceChange=0.0 aiPopLuxury=0.01 aiPopLuxuryChange=0.0 "
         "aiPopCosts=0.01 aiPopCostsChange=0.0 popindex=0.01 popindexChange=0.0 playerUnlocked=0 "
         "PopLink=-1"},
        {"ValveComponents",
         "Type(32) Name(64) Picture(128) About(2048) aiPopFuel=0.01 aiPopFuelChange=0.0 "
         "aiPopPerformance=0.01 aiPopPerformanceChange=0.0 aiPopLuxury=0.01 aiPopLuxuryChange=0.0 "
         "aiPopCosts=0.01 aiPopCostsChange=0.0 popindex=0.5 popindexChange=0.0 playerUnlocked=0"},
        {"InductionComponents",
         "Type(32) Name(64) Picture(128) About(2048) aiPopFuel=0.01 aiPopFuelChange=0.0 "
         "aiPopPerformance=0.01 aiPopPerformanceChange=0.0 aiPopLuxury=0.01 aiPopLuxuryChange=0.0 "
         "aiPopCosts=0.01 aiPopCostsChange=0.0 popindex=0.5 popindexChange=0.0 playerUnlocked=0"},
        {"GearboxComponents",
         "Type(32) Name(64) Picture(128) About(2048) GearboxShift(32) Gearbox_PossibleGears(128) "
         "Gearbox_Possibleaddons(1024) aiPopFuel=0.01 aiPopFuelChange=0.0 aiPopPerformance=0.01 "
         "aiPopPerformanceChange=0.0 aiPopLuxury=0.01 aiPopLuxuryChange=0.0 aiPopCosts=0.01 "
         "aiPopCostsChange=0.0 popindex=0.5 popindexChange=0.0 playerUnlocked=0"},
        {"GearsComponents",
         "Type(32) Name(64) Picture(128) About(2048) aiPopFuel=0.01 aiPopFuelChange=0.0 "
         "aiPopPerformance=0.01 aiPopPerformanceChange=0.0 aiPopLuxury=0.01 aiPopLuxuryChange=0.0 "
         "aiPopCosts=0.01 aiPopCostsChange=0.0 popindex=0.5 popindexChange=0.0 playerUnlocked=0"},
        {"AddonsComponents",
         "Type(32) Name(64) Picture(128) About(2048)"},
        {"CarModels",
         "Type(32) Name(64) Model(64) Passengers=1"},
        {"AccessoryModels",
         "Type(32) Name(64) Model(64) Image(64) Width=10 Height=10 AutoMirror=1 AutoPaint=1"},
        {"SavedCars",
         "Mesh(128) Material(128) AnimationWeights(262144)"},
        {"CompExpBreakdown",
         "CostType(16)"},
        {"MiscExpenditures",
         "CostType(16)"},
        {"Marketing",
         "NewspaperBudget=0 BillboardsBudget=0 MagsBudget=0 SportsBudget=0 EventsBudget=0 RadioBudget=0 "
         "TVBudget=0 InternetBudget=0 MiscBudget=0 Employees=0 MaxEmployes=3 Wages=10 "
         "NewspaperEfficency=0 BillboardsEfficency=0 MagsEfficency=0 SportsEfficency=0 EventsEfficency=0 "
         "RadioEfficency=0 TVEfficency=0 InternetEfficency=0 MiscEfficency=0 NewspapersPercentage=0 "
         "BillboardsPercentage=0 MagsPercentage=0 SportsPercentage=0 EventsPercentage=0 RadioPercentage=0 "
         "TVPercentage=0 InternetPercentage=0 MiscPercentage=0 Lock=0"},
        {"ReserveStorage",
         "CompanyID=-1 CarID=0 CityID=0 Amount=0"},
        {"Strike",
         ""},
        {"BenefitsAgreement",
         "factoryDC=0 factoryDB=0 factoryStatus=0 branchDC=0 branchDB=0 branchStatus=0 researchDC=0 "
         "researchDB=0 researchStatus=0 marketingDC=0 marketingDB=0 marketingStatus=0 adminDC=0 adminDB=0 "
         "adminStatus=0"},
        {"AIData",
         "StateI(64)='Empty' StateII(64)='Empty' siVariableData(1024) siiVariableData(1024)"},
        {"MonthlyFiscalsBreakdown",
         "CostOfWarranties=0 Interest_Income=0"},
        {"MonthlyAutoBreakdown",
         ""},
        {"MonthlyAutoBreakdownForCityCharts",
         ""},
        {"YearlyFiscalsBreakdown",
         "CostOfWarranties=0 SoldAssets=0"},
        {"YearlyAutoBreakdown",
         ""},
        {"UsedVehicleLists",
         "CarType(64)"},
        {"UsedVehicleSoldThisMonth",
         "CarType(64) Units=0"},
        {"StockHistory",
         "PERatio=-1 Divdend=0 Split=0"},
        {"StockOwnership",
         "DividendIncome=0"},
        {"HistoricalReportPlayerSales",
         "VehiclesSoldAtBranch=1 Costs_ImportTax=0"},
        {"HistoricalReportPlayerProduction",
         ""},
        {"HistoricalReportPlayerRacing",
         ""},
        {"HistoricalReportPlayerMarketing",
         ""},
        {"EmployeeBenefitsMonthly",
         ""},
        {"EmployeeBenefitsYear",
         ""},
        {"Loans",
         "LOANS=0 LOANMTHPAYMENT=0 BANKNAME(64)=''"},
        {"Bonds",
         "BONDS=0 COUPONPAYOUT=0"},
        {"Notepad",
         "Headline(256) Body(2048)"},
        {"Memos",
         "Headline(256) Body(2048) AchievementText(2048)"},
        {"Reviews",
         "Type(32) Review(1024) VehicleType(64)"},
        {"Racing",
         "Name(64) Type(64) CarType(64) Country(64) Image(64) Trophy(64) SuppliedChassisID=-1 "
         "SuppliedChassisContractReqID=-1 SuppliedChassisGrantedID=-1 SuppliedChassisYearEnd=-1 "
         "SuppliedGearboxID=-1 SuppliedGearboxContractReqID=-1 SuppliedGearboxGrantedID=-1 "
         "SuppliedGearboxYearEnd=-1 CylinderRestrictions(64)='-1' FuelRestrictions(64)='-1' "
         "InductionRestrictions(64)='-1'"},
        {"RacingBudget",
         "SeriesFundMod=1 CarID=0 EngineID=0 LockBudget=0 DriverFocus=0.5 TeamFocus=0.5 WinFocus=0.5 "
         "TeamGrowFocus=0.5 TeamSizeFocus=0.5 InteractionType=0 Marque(80)=' ' TeamName(80)=' ' "
         "SignedTeams=1 TeamXP=0 Income=0 StartMonth=0 DeathMonth=13 NonManuCompany=0 NMCContractHold=0 "
         "NMCEngineContractRequestID=-1 NMCEngineContractGrantedID=-1 NMCCarContractRequestID=-1 "
         "NMCCarContractGrantedID=-1 NMCContractReplaceYear=0"},
        {"RacingHistory",
         "Marque(80) TeamName(80) CarID=-1 EngineID=-1"},
        {"RacingChamps",
         "Marque(80) TeamName(80) CarID=-1 EngineID=-1"},
        {"ReportsEnabler",
         "Name(256) FileName(256)"},
        {"AINews",
         "Company(128) News(1028)"},
        {"DelayedActions",
         "Action(2048) MemoHeader(512) MemoBody(2048) NewsHeader(512) NewsBody(2048) NewsImage(512) "
         "OtherInfo(512) Costs=0 MonthlyCosts=0"},
        {"Researching",
         ""},
        {"ContractRequests",
         "Catagory(32) ProjectName(60) CustomerName(60) CountryLimit(60) CountryLimitName(64)=' ' "
         "VehicleType=-1 HP=-1 EngineWidth=-1 EngineLength=-1 EngineWeight=-1 EngineMPG=-1 Torque=-1 "
         "FuelLimits(64)='0' LayoutLimit(64)='0' CylinderLimit(64)='0' InductionLimit(64)='0' "
         "vehicleLatG=-1 vehicleTopSpeed=-1 vehicleWeight=-1 CargoReq=-1 chassisMinLength=-1 "
         "chassisMaxLength=-1 chassisMinWidth=-1 chassisMaxWidth=-1 chassisWeight=-1 "
         "gearboxMinTorqueLimit=-1 gearboxWeight=-1 gearboxTypeLimit(64)='0' gearboxGearsLimit(64)='0' "
         "About(1024) ContractsForRacing=0"},
        {"ContractBids",
         "ProjectName(60) CustomerName(60) UnitName(60)"},
        {"ContractsGranted",
         "CompID=-1 ProjectID=0 ProjectName(60) CustomerName(60) UnitID=-1 RequestType=-1 UnitPrice=-1 "
         "UnitsMovedMonth=-1 UnitsMovedTotal=-1 UnitsNeeded=-1 UnitsSoldThisMonth=0 FailureFlags=-1 "
         "Active=-1 Penalty=-1 CurrentFlags=0 UnitsNeededPerMonth=0 ContractPullCityID=-1 NoRenewl=0"},
        {"ContractCustomers",
         "Catagory(32) Name(64) WeightMOD=-1 FuelMOD=0 HPMOD=-1 WidthMOD=-1 LengthMOD=-1 TorqueMOD=-1 "
         "fuelTypeLimit(32)='0' layoutTypeLimit(32)='0' cylinderTypeLimit(32)='0' cargoSpecModifier=-1 "
         "latgModifier=-1 topSpeedModifier=-1 vehicleTypeLimit(32)='-1' chassisMinLengthMOD=-1 "
         "chassisMaxLengthMOD=-1 chassisMinWidthMOD=-1 chassisMaxWidthMOD=-1 gearboxTypeLimit(32)='0' "
         "gearboxGearsLimit(32)='-1' EngineSize=1.0 UnitNumber=1 UnitPrice=1"},
        {"YearAwards",
         "Catagory(128) CarName(128)"},
        {"ActionChoices",
         "ChoiceOneHead(128) ChoiceOneDesc(2048) ChoiceTwoHead(128) ChoiceTwoDesc(2048) "
         "ChoiceThreeHead(128) ChoiceThreeDesc(2048) ChoiceFourHead(128) ChoiceFourDesc(2048) "
         "ActionDesc(2048)"},
        {"ActionResults",
         "ActionDesc(2048) ResultsDesc(2048)"},
        {"CustomDistricts",
         "Name(256) Cities(2048)"},
        {"PlayerActions",
         "RecentReport(256) HistoricalReport(1024) PIcture(256)"},
        {"CitiesInfo",
         "City_NAME(64) City_COUNTRY(64) City_FLAG(64) City_PICTURE(64) PopGrowthBonus=0 EcoGrowthBonus=0 "
         "City_BuyerRate=1 City_BuyerRate_Growth=0"},
        {"CompanyList",
         "COMPANY_NAME(64) ACTIVE=0 OWNER_ID=0 HQ_ID=0 DEATH=0 LOGO(64) FUNDS_ONHAND=0 LOC_BALANCE=0 "
         "LOC_MAX=0 LOC_RATE=0 LOC_PAYMENT=0 LOC_MIN_PAYMENT=0 BONDAMOUNT=0 BONDPAYMENT=0 "
         "YEARLY_DEBT_AMOUNT=0 EQUITY=0 CREDIT=0 LOANS=0 LOANMTHPAYMENT=0 DEALERSHIPS_TOTAL=0 "
         "DEALERSHIPS_LASTYEAR=0 LOBBYING_SAVINGS=0 COST_LOBBYING=0 COST_LASTTURN_LOBBYING=0 "
         "COST_MANAGEMENT=0 COST_LASTTURN_MANAGEMENT=0 COST_TOTAL_MANUFACTORING=0 "
         "COST_YTD_MANUFACTORING=0 COST_TURN_MANFACTORING=0 COST_LASTTURN_MANUFACTORING=0 "
         "COST_CONSTRUCTION=0 COST_CONSTRUCTION_LASTTURN=0 COST_CONSTRUCTION_YTD=0 "
         "COST_CONSTRUCTION_LASTYEAR=0 COST_TOTAL_RND=0 COST_YTD_RND=0 COST_TURN_RND=0 "
         "COST_LASTTURN_RND=0 COST_TOTAL_TRANSPORT=0 COST_LASTYEAR_TRANSPORT=0 COST_TURN_TRANSPORT=0 "
         "COST_LASTTURN_TRANSPORT=0 COST_TOTAL_ADMIN=0 COST_YTD_ADMIN=0 COST_TURN_ADMIN=0 "
         "COST_LASTTURN_ADMIN=0 COST_TOTAL_MARKETING=0 COST_YTD_MARKETING=0 COST_TURN_MARKETING=0 "
         "COST_LASTTURN_MARKETING=0 COST_TOTAL_EMPLOYEE=0 COST_LASTYEAR_EMPLOYEE=0 COST_TURN_EMPLOYEE=0 "
         "COST_LASTTURN_EMPLOYEE=0 COST_MARKETING_EMPLOYEE=0 COST_ENGINEER_EMPLOYEE=0 "
         "COST_BRANCH_EMPLOYEE=0 COST_ADMIN_EMPLOYEE=0 COST_MANU_EMPLOYEE=0 COST_TOTAL_RACING=0 "
         "COST_LASTYEAR_RACING=0 COST_TURN_RACING=0 COST_LASTTURN_RACING=0 COST_TOTAL_YTD=0 "
         "COST_STORAGE=0 COST_OUTSOURCEDUNITS=0 COST_TOTAL_LASTYEAR=0 COST_TOTAL_TURN=0 "
         "COST_TOTAL_LASTTURN=0 COST_DIVIDEND_PAYOUT=0 COST_TURN_COMPONENT_MANUFACTURING=0 "
         "COST_MANUFACTURING_LINES_FOR_REPORTS=0 INCOME_TURN=0 INCOME_LASTTURN=0 INCOME_YTD=0 "
         "INCOME_LASTYEAR=0 INCOME_INTEREST=0 INCOME_SOLDASS=0 INCOME_LASTSOLDASS=0 INCOME_CHASSIS=0 "
         "INCOME_ENGINE=0 INCOME_GEARBOX=0 INCOME_DESIGN=0 INCOME_STOCKSALES=0 INCOME_LTSTOCKSALES=0 "
         "INCOME_MILCONTRACTS=0 INCOME_CIVCONTRACTS=0 INCOME_MERCHANDISE=0 INCOME_RACING=0 "
         "INCOME_DIVIDENDS=0 IncomeSoldAssetsAndStocksYTD=0 STOCKS_AVALIABLE=0 STOCKS_ISSUED=0 "
         "STOCKS_SELFOWNED=0 STOCKS_PRICE=0 STOCK_IPO_TIMER=0 STOCK_INSTITUTIONAL_SHARES=0 "
         "BOARD_MORAL=100 DIVIDEND_PERCENTAGE=0 DIVIDEND_AMOUNT=0 DIVIDEND_LOCK=0 FLAGS=0 TAXES=0 "
         "TAXES_YTD=0 TAX_PAYMENT=0 LAST_TAX_PAYMENT=0 IMPORT_TAX=0 LAST_IMPORT_TAX=0 YTD_TAXES_PAID=0 "
         "YTD_TAXES_OWED=0 ADMIN_EMPS=0 ADMIN_WAGES=0 ADMIN_MORAL=0 AUTO_WAGE_MARGIN=1 "
         "MonthlyPartsIncome=0 YearlyPartsIncome=0 MonthlyWarrantyExpenses=0 YearlyWarrantyExpenses=0 "
         "FactoryBenefitsPercent=0 BranchBenefitsPercent=0 EngineeringBenefitsPercent=0 "
         "MarketingBenefitsPercent=0 AdminBenefitsPercent=0 COST_LASTYEAR_DCBENEFITS=0 "
         "COST_YTD_DCBENEFITS=0 COST_TURN_DCBENEFITS=0 COST_LASTTURN_DCBENEFITS=0 PENSION_FUNDS=0 "
         "PENSION_LIABILITIES=0 PENSION_PAYOUT=0 PENSION_UNFUNDED=0 LastTurn_CollectedPensionFees=0 "
         "FactoryPENSIONAmount=0 BranchPENSIONAmount=0 EngineeringPENSIONAmount=0 "
         "MarketingPENSIONAmount=0 AdminPENSIONAmount=0 FactoryPENSIONFees=0 BranchPENSIONFees=0 "
         "EngineeringPENSIONFees=0 MarketingPENSIONFees=0 AdminPENSIONFees=0 FurloughedEmployees=0 "
         "COST_Misc_Turn=0 EFFECT_COST_LOBBYING=0 BankruptingAction=0 APRegionRestricted=0 "
         "COST_FURLOUGHED_EMPLOYEE=0 COST_PURCHASED_ASSETS=0 COST_LT_PURCHASED_ASSETS=0 "
         "NOTIFY_PLAYER_OF_STOCK_AVALIBLE=0"},

    };
    // The query builds each entry from the column's declaration. For VARCHAR(64), substr from
    // character 8 on gives "(64)", so a text column without a default reads FactoryName(64).
    // Joining '=' to a NULL default gives NULL, which IFNULL turns into nothing; a default of ''
    // reads DistrictName(64)=''. The inner ORDER BY cid gives the column order that the expected
    // texts rely on.
    for (const auto& t : tables)
        EXPECT_EQ(value(std::string("SELECT group_concat(name || CASE WHEN type LIKE 'VARCHAR(%' THEN substr(type, 8) "
                                    "ELSE '' END || IFNULL('=' || dflt_value, ''), ' ') FROM (SELECT * FROM "
                                    "pragma_table_info('") +
                        t.table + "') WHERE dflt_value IS NOT NULL OR type LIKE 'VARCHAR(%' ORDER BY cid)"),
                  t.columns)
            << t.table;
}

// The three cases at difficulty 1 lie on one line, 175,000 a year: 750,000 + 29 x 175,000 =
// 5,825,000 in 1929 and 750,000 + 30 x 175,000 = 6,000,000 in 1930. The factory's value moves in
// steps instead: 150,000 in both 1900 and 1929, then 500,000 in 1930. The neighbouring years 1929
// and 1930 are there to hold that step in place.
TEST_F(NewGame, StartFundsFollowDifficultyAndEra) {
    struct Case {
        int year, difficulty;
        const char* funds;
        const char* factoryValue;
    } cases[] = {{1900, 0, "4000000", "200000"},   {1900, 1, "750000", "150000"},  {1929, 1, "5825000", "150000"},
                 {1930, 1, "6000000", "500000"},   {1980, 2, "75000000", "2500000"}, {2020, 0, "400000000", "3100000"}};
    for (const auto& c : cases) {
        // Year and difficulty together make the save's name, as in F19291, so the six games do not
        // meet a name already taken. ASSERT_TRUE ends the whole test if a game cannot be made,
        // because the queries after it would have nothing to read.
        ASSERT_TRUE(makeGame("F" + std::to_string(c.year) + std::to_string(c.difficulty), c.year, c.difficulty));
        // The player's company has ID 0 in CompanyList, and its factories and branches point to it
        // through Company_ID.
        EXPECT_EQ(value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID=0"), c.funds) << c.year;
        EXPECT_EQ(value("SELECT Value FROM FactoryInfo WHERE Company_ID=0"), c.factoryValue) << c.year;
        EXPECT_EQ(value("SELECT FactoryName FROM FactoryInfo WHERE Company_ID=0"), "HQ Facility");
    }
}

// Uses 1900 at difficulty 0, whose usual package StartFundsFollowDifficultyAndEra pins at
// 4,000,000 and a factory worth 200,000. The results below therefore differ from the usual ones
// only through the options set here.
TEST_F(NewGame, OptionsChangeTheStartPackage) {
    NewGameOptions options;
    options.NoFactories = 1;
    // StartingMoney is the switch and startFunds the amount that goes with it.
    options.StartingMoney = 1;
    options.startFunds = 1000000;
    options.Loan = 1;
    ASSERT_TRUE(makeGame("Loaned", 1900, 0, options));
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID=0"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID=0"), "0");
    // The funds end up 600,000 above startFunds, not at the usual 4,000,000. The odd fraction in
    // the debt checked next comes from single precision: 1.05 is held as 1.04999995, which makes
    // 1,574,999.93. Numbers of that size are 0.125 apart, and the nearest one is 1,574,999.875.
    // Computing it in double precision would change the stored amount.
    EXPECT_EQ(value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID=0"), "1600000");
    // Owed: 1,500,000 x 1.05 in single precision.
    EXPECT_EQ(value("SELECT LOANS FROM Loans WHERE CompID=0"), "1574999.875");
    // The term is not one fixed number, so its range and step are checked: 48, 60, 72, 84 or 96
    // months, that is four to eight whole years. With no loan row the text would hold no number
    // and std::stoi would throw, which fails the test as well.
    int term = std::stoi(value("SELECT LOANTERM FROM Loans WHERE CompID=0"));
    EXPECT_TRUE(term >= 48 && term <= 96 && term % 12 == 0) << term;
    // Every company gets the same staff: 16 in 1900 without a branch.
    EXPECT_EQ(column("SELECT DISTINCT ADMIN_EMPS FROM CompanyList"), std::vector<std::string>{"16"});
}

// Which rivals take part is not fixed, so most checks count the companies that break a rule and
// expect 0, which holds whichever two are chosen. Only values that do not depend on the choice are
// compared directly. ID 0 is the player and is left out wherever a rule is meant for rivals.
TEST_F(NewGame, RivalsComeFromTheAIScript) {
    ASSERT_TRUE(makeGame("Rivals", 1925, 2));
    // Two of the three rivals alive in 1925 are chosen; one founded later waits.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ID != 0 AND ACTIVE IN (1, -3)"), "2");
    // ACTIVE is 1 for a company in business, the player's included, and -3 for a rival that waits.
    // The queries further down rely on the same two values.
    EXPECT_EQ(value("SELECT ACTIVE FROM CompanyList WHERE ID = 0"), "1");
    // The rival named like the player's company gets another name.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE COMPANY_NAME = 'Acme Motors'"), "1");
    // The replacement name is not fixed, so only its ending is tested: LIKE is selected as a
    // column and gives 1 when the name ends in " AG". Together with the count before it, this
    // shows that the one "Acme Motors" left is not rival 2.
    EXPECT_EQ(value("SELECT COMPANY_NAME LIKE '% AG' FROM CompanyList WHERE ID = 2"), "1");
    // Rival 1 keeps its own name, and the ampersand, which XML has to write as an entity, is
    // stored as the plain character.
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 1"), "Bolt & Co");
    // Open values are filled in the difficulty's ranges.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ID != 0 AND (SKILL_ADMIN < 25 OR SKILL_ADMIN > 44 "
                    "OR DESIGN_LUX < 20 OR DESIGN_LUX > 29 OR CREDIT NOT IN (6, 7, 8))"),
              "0");
    // Both ends of the range are allowed; only a rating below 0.02 or above 0.99 is counted.
    EXPECT_EQ(value("SELECT COUNT(*) FROM AIData WHERE Rating_Luxury < 0.02 OR Rating_Luxury > 0.99"), "0");
    // Rival 1's drivability has one expected value, while the filled values above are only held to
    // ranges.
    EXPECT_EQ(value("SELECT Rating_Drivability FROM AIData WHERE CompID = 1"), "0.5");
    // Active rivals have their headquarters, waiting ones none.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList c WHERE ID != 0 AND ACTIVE = 1 AND NOT EXISTS "
                    "(SELECT 1 FROM FactoryInfo f WHERE f.Company_ID = c.ID AND f.Value = 4000000)"),
              "0");
    // The reverse of the query before it: that one counts active rivals lacking a headquarters
    // worth 4,000,000, this one counts waiting companies that already own a branch. Both
    // subqueries refer to the outer row through c.ID, so each company is held against its own
    // property only.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList c WHERE ACTIVE = -3 AND EXISTS "
                    "(SELECT 1 FROM BranchInfo b WHERE b.Company_ID = c.ID)"),
              "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM UsedVehicleSoldThisMonth"), "6");
}

// Starts two years after the first city script, so the game has to catch up: events of the years
// before the start are applied, the figures grow month by month, and the start month's own events
// come last. Each expectation below belongs to one of these stages.
TEST_F(NewGame, CitiesAreBroughtForwardByTheTurnEvents) {
    // The template has to be in place before makeGame, because the first paper is printed while
    // the game is being made. With only these two placeholders in it, the printed file holds
    // little besides the stories.
    writeFile(user + "Sites/newspaper.html", "{7}{8}");  // the first paper's two columns
    ASSERT_TRUE(makeGame("Forward", 1902, 0));
    EXPECT_EQ(value("SELECT City_NAME FROM CitiesInfo WHERE City_ID=1"), "N'Djamena");
    // City 2 changes its nation in a year that is passed over and not replayed month by month.
    // NoWarsKeepsGovernmentsButNotFlags expects the same nation with wars turned off.
    EXPECT_EQ(value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID=2"), "Eastland");
    // An event takes this government from 1 to 0. With NoWars set the same game leaves it at 1,
    // which is the counterpart to this line.
    EXPECT_EQ(value("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID=3"), "0");
    // Growth of the buyer rate toward the 1950 script: (2.0 - 1.0) / 50 years a year, a twelfth
    // of it each month over the 36 months the replay runs from 1899: 1.0 + 36 x 0.02 / 12.
    EXPECT_EQ(value("SELECT City_BuyerRate_Growth FROM CitiesInfo WHERE City_ID=1"), "0.02");
    // The rate is the result of repeated monthly additions, so it may be off in its last digits.
    // Formatting it to six decimals compares the sum, 1.0 + 0.06, without depending on that
    // rounding.
    EXPECT_EQ(value("SELECT printf('%.6f', City_BuyerRate) FROM CitiesInfo WHERE City_ID=1"), "1.060000");
    // 24 months of growth from 1900 to 1902.
    EXPECT_GT(std::stod(value("SELECT City_POPULATION FROM CitiesInfo WHERE City_ID=1")), 100000.0);
    // Turn events have replaced the 1.0395 a new game starts with. The test of malformed event
    // files looks for this same 1.07 to tell whether events were applied, so the two have to
    // change together.
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='Current_GlobalInterestRate'"), "1.07");
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='Current_GlobalBuyRate'"), "0.9");
    EXPECT_EQ(gd->getOfficeScene(), "Office1900Winter.scene");
    // The start month's events: rates, and a localised news item that lights the newspaper; the
    // first paper prints it after the welcome story.
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='Current_GlobalGasRate'"), "1.3");
    // The text is looked for in the printed page and not in the list of news, because printing
    // empties newsItems. The glow is a separate flag and stays on after the item has gone from the
    // list.
    EXPECT_NE(readFile(gd->reportFolder + "newspaper.html").find("Localised body"), std::string::npos);
    EXPECT_TRUE(gd->newsItems.empty());
    EXPECT_TRUE(gd->newspaperGlow);
}

// A city takes a new name in its month, in a year passed over as in one replayed month by month;
// an empty name, or one of more than one line or with control characters, leaves the city as it
// was, and a name is stored as it is written.
TEST_F(NewGame, CitiesTakeTheNamesTheTurnEventsGiveThem) {
    // The script's own text is kept so that it can be written back after the game is made. The
    // changed version is built by inserting into that text, which keeps the events already in it.
    const std::string good = readFile(media + "General/TurnEvents.xml");
    std::string renaming = good;
    const std::string passedOver = "Nation=\"Eastland\"/>";
    // The insertion goes right behind the element that gives city 2 its nation, so that exact text
    // has to occur in the fixture's script. The line break is written as &#10; because XML turns a
    // plain line break inside an attribute into a space, and the name would then arrive as one
    // line. City 2 gets three names to refuse and city 3 a good one.
    renaming.insert(renaming.find(passedOver) + passedOver.size(),
                    "<cityChange id=\"3\" Name=\"Pine Falls\"/><cityChange id=\"2\" Name=\"\"/>"
                    "<cityChange id=\"2\" Name=\"Two&#10;Lines\"/><cityChange id=\"2\" Name=\"Bell&#7;\"/>");
    const std::string replayed = "<year y=\"1901\"><turn t=\"1\">";
    // This place is directly inside a turn, so the change brings its own WorldEvts element. The
    // name holds a quote, a bracket and a whole SQL statement: pasted into a query as it stands,
    // it would end the text early. Reading it back from CitiesInfo further down shows that it was
    // stored purely as data and that the table is still there.
    renaming.insert(renaming.find(replayed) + replayed.size(),
                    "<WorldEvts><cityChange id=\"1\" Name=\"Fort-Lamy'); DROP TABLE CitiesInfo; --\"/></WorldEvts>");
    writeFile(media + "General/TurnEvents.xml", renaming);
    const bool made = makeGame("Renamed", 1902, 0);
    // The script is restored before the result is looked at, because a failed ASSERT_TRUE leaves
    // the test at once and would skip the restoring.
    writeFile(media + "General/TurnEvents.xml", good);
    ASSERT_TRUE(made);
    // City 1 has the long name in full, city 2 is still Oakton after three refused names, and city
    // 3 has its new name although refused changes followed it in the script.
    EXPECT_EQ(value("SELECT group_concat(City_NAME, '|') FROM (SELECT City_NAME FROM CitiesInfo ORDER BY City_ID)"),
              "Fort-Lamy'); DROP TABLE CitiesInfo; --|Oakton|Pine Falls");
    // A refused name does not hold back the other changes of the same city: the nation given in
    // the element before still applies.
    EXPECT_EQ(value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID=2"), "Eastland");
    // The log is expected to show control characters as escapes, a backslash with n or with u0007,
    // so a refused name cannot break the log line. The doubled backslashes in these literals stand
    // for one backslash in the log.
    for (const char* refused : {"\"Two\\nLines\"", "\"Bell\\u0007\""})
        EXPECT_TRUE(logged(std::string("the new name of city 2 is refused: ") + refused)) << refused;
}

// A war the history starts before the start date holds when the game begins, in a year passed
// over as in one replayed month by month: no company exists yet, so only its consequences fail.
TEST_F(NewGame, AWarStartedBeforeTheStartDateHoldsAtTheStart) {
    // Works as in the renaming test: one change goes into a year passed over and one into the
    // replayed January of 1901, and the script is written back before the result is asserted. The
    // two cities get different negative values, so the final list shows which change reached which
    // city.
    const std::string good = readFile(media + "General/TurnEvents.xml");
    std::string warring = good;
    const std::string passedOver = "Nation=\"Eastland\"/>";
    warring.insert(warring.find(passedOver) + passedOver.size(), "<cityChange id=\"2\" gov=\"-2\"/>");
    const std::string replayed = "<year y=\"1901\"><turn t=\"1\">";
    warring.insert(warring.find(replayed) + replayed.size(),
                   "<WorldEvts><cityChange id=\"1\" gov=\"-1\"/></WorldEvts>");
    writeFile(media + "General/TurnEvents.xml", warring);
    const bool made = makeGame("AtWar", 1902, 0);
    writeFile(media + "General/TurnEvents.xml", good);
    ASSERT_TRUE(made);
    // City 1 has the -1 from the replayed month and city 2 the -2 from the year passed over. City
    // 3 has the 0 that the fixture's own events give it, as in
    // CitiesAreBroughtForwardByTheTurnEvents.
    EXPECT_EQ(value("SELECT group_concat(City_GOVERN, ' ') FROM (SELECT City_GOVERN FROM CitiesInfo ORDER BY City_ID)"),
              "-1 -2 0");
    // Making the game must not leave a message naming insertCityGovChange in the log.
    EXPECT_FALSE(logged("insertCityGovChange"));
}

// The bad element sits in 1902, behind years of good events. A reader that applied events as it
// went would have changed the rates before reaching it, so the test shows that the file is checked
// to its end first.
TEST_F(NewGame, AMalformedTurnEventsFileIsRefusedWholeWithNothingApplied) {
    // Good events up to 1901, then a bad element: before the mend 1900's events were applied.
    const std::string good = readFile(media + "General/TurnEvents.xml");
    // The replacements keep the document well formed, so that it is the content that gets refused
    // and not the XML. Where a bad element belongs in another group, the text closes GameEvts,
    // adds the group and opens GameEvts again, so the closing tag that follows in the script still
    // has its partner.
    struct Case {
        const char* what;
        const char* bad;  // replaces 1902's gas rate element
        // Part of the expected log message, which names the element and the attribute at fault.
        const char* logged;
    } cases[] = {
        {"missing attribute", "<gas/>", "lacks \"rate\""},
        {"not a number", "<gas rate=\"1.3; DROP TABLE CitiesInfo\"/>", "\"rate\" that is not a number"},
        {"nameless city", "<gas rate=\"1\"/></GameEvts><WorldEvts><cityChange gov=\"1\"/></WorldEvts><GameEvts>", "lacks \"id\""},
        {"news without its body", "<gas rate=\"1\"/></GameEvts><NewsEvts><comment headline=\"h\"/></NewsEvts><GameEvts>",
         "<comment> lacks \"body\""},
        {"office without its scene", "<gas rate=\"1\"/><office/>", "<office> lacks \"file\""},
        {"one bad rate of several", "<gas rate=\"1\"/><interest global=\"1\"/><stockrate rate=\"x\"/>",
         "<stockrate> has \"rate\" that is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bad = good;
        // 17 is the length of the searched element, <gas rate="1.3"/>. If that text changes here
        // or in the fixture's script, the number has to follow, or the replacement leaves a piece
        // of the old element behind or eats into the next.
        bad.replace(bad.find("<gas rate=\"1.3\"/>"), 17, c.bad);
        writeFile(media + "General/TurnEvents.xml", bad);
        newGameData();
        NewGameOptions options;
        // The name uses only the first letter of the case, so three cases share Badn and two share
        // Bado. That works because each round deletes its save at the end; otherwise the next one
        // would be refused for its name and not for its content.
        EXPECT_FALSE(gd->createDB(std::string("Bad") + c.what[0], 1902, 0, options, true));
        EXPECT_TRUE(logged("The content file TurnEvents.xml is refused, nothing of it used: "));
        EXPECT_TRUE(logged(c.logged));
        EXPECT_EQ(gd->refusedContentFile, "TurnEvents.xml");
        // A refused new game may or may not still have its database open, and a query is possible
        // only if it has. In that event the interest rate set by the earlier, good events must not
        // be found.
        if (gd->isOpen()) {
            EXPECT_EQ(value("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible='Current_GlobalInterestRate' "
                            "AND GameInfo_Data='1.07'"), "0");
        }
        // The flag is read when the GameData object ends, so it must be set before the reset. This
        // removes what the refused game left and frees the name for the next round.
        gd->deleteSaveOnExit = true;
        gd.reset();
    }
    writeFile(media + "General/TurnEvents.xml", good);
}

// A city script with a city that lacks a value, or holds a number that is no number, is
// refused whole: the game does not start without that city or with its figures unparsed,
// the log names the city and the value, and the script stays as it was.
TEST_F(NewGame, ACityScriptWithABadCityIsRefusedWhole) {
    // Only Cities1900.xml, the script a 1902 game starts from, is altered here. Cities1950.xml is
    // left as it is.
    const std::string script = media + "Maps/Tiny/Scripts/Cities1900.xml";
    const std::string good = readFile(script);
    // Each case swaps one piece of the script for another. The ends of the ranges are allowed, so
    // the cases sit just outside: 2.01 against 2, 1000001 against a million. A figure can fail in
    // two ways with different messages: 1e999 does not fit a double and "is not a number", whereas
    // 1e308 fits and is only out of range. An empty replacement takes the element out.
    struct Case {
        const char* from;
        const char* to;  // in Oakton, the second city, or after it
        // The message quotes the value as the script has it, since the short form of numbers would
        // make 1000000001 look like the allowed 1e+09. The last case uses a character reference
        // beyond the highest Unicode code point, 10FFFF, in the element's name, and the log counts
        // that element as the third.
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
        // The cities hold the same elements, so the search starts at Oakton's name and finds the
        // first match after it. A piece such as <POPULATION pop="100000"/> is thus changed in city
        // 2 and not in an earlier one, while <ID id="3"/> is found in the city that follows.
        const size_t oakton = bad.find("Oakton");
        bad.replace(bad.find(c.from, oakton), std::string(c.from).size(), c.to);
        writeFile(script, bad);
        newGameData();
        NewGameOptions options;
        // Every round uses the name BadCity, so each one depends on the deletion at the end of the
        // round before. If the save stayed, createDB would refuse the name before it came to the
        // script.
        EXPECT_FALSE(gd->createDB("BadCity", 1902, 0, options, true));
        EXPECT_TRUE(logged("The content file Cities1900.xml is refused, nothing of it used: "));
        EXPECT_TRUE(logged(c.logged));
        EXPECT_EQ(gd->refusedContentFile, "Cities1900.xml");
        if (gd->isOpen()) {
            // Not even the table is there: the script is refused before any city is stored, so no
            // partly filled CitiesInfo can remain in an open database.
            EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'CitiesInfo'"), "0");
        }
        // Compares with the altered text of this round, not the good one, because the point is
        // that the game leaves the file alone, faults included.
        EXPECT_EQ(readFile(script), bad);
        gd->deleteSaveOnExit = true;
        gd.reset();
    }
    // A script the map registers without a year (0), before every dated one, is refused as well:
    // the game does not start without its cities.
    MapInfo& tiny = services->addMap(*services->selectedMap());
    // Each entry pairs a year with the script that counts from then on. The year 0 lies before any
    // start date, so for 1902 the first entry is in force and the second is still to come.
    tiny.CityScriptChanges = {{0, "Cities1900.xml"}, {1950, "Cities1950.xml"}};
    const std::string region = "<REGION>1</REGION>";
    std::string bad = good;
    // Both the search and the replaced length use region, and the search starts at Oakton, so the
    // region that turns into a word is the one of city 2.
    bad.replace(bad.find(region, bad.find("Oakton")), region.size(), "<REGION>north</REGION>");
    writeFile(script, bad);
    newGameData();
    NewGameOptions options;
    EXPECT_FALSE(gd->createDB("BadCity", 1902, 0, options, true));
    EXPECT_EQ(gd->refusedContentFile, "Cities1900.xml");
    gd->deleteSaveOnExit = true;
    gd.reset();
    writeFile(script, good);
}

// The same 1902 game as in CitiesAreBroughtForwardByTheTurnEvents, with one option changed. There
// city 3 ends with government 0, here it keeps 1; the nation of city 2 changes in both. The option
// holds back changes of government but not changes of nation.
TEST_F(NewGame, NoWarsKeepsGovernmentsButNotFlags) {
    NewGameOptions options;
    options.NoWars = 1;
    ASSERT_TRUE(makeGame("Peace", 1902, 0, options));
    EXPECT_EQ(value("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID=3"), "1");
    EXPECT_EQ(value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID=2"), "Eastland");
}

// The save name goes through both SQL and the file system, the company name through two tables. An
// apostrophe would end an SQL text put together by hand, and the umlaut takes two bytes in UTF-8,
// so each place must give back exactly the bytes that went in.
TEST_F(NewGame, NamesKeepApostrophesAndOtherLetters) {
    ASSERT_TRUE(makeGame("O'Brien Söhne", 1900, 0, {}, "O'Brien & Söhne"));
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='SaveGameName'"), "O'Brien Söhne");
    EXPECT_EQ(value("SELECT Player_Data FROM PlayerInfo WHERE Player_Varible='Company_Name'"), "O'Brien & Söhne");
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM CompanyList WHERE ID=0"), "O'Brien & Söhne");
    // The save's file has the name unchanged, with apostrophe, space and umlaut and nothing
    // replaced.
    EXPECT_TRUE(os::fileExists(user + "SaveGames/O'Brien Söhne.db"));
}

// The refusals are of three kinds: names that are no plain file name, names too long or with
// control characters, and names already taken. In the last case the existing save has to survive,
// even when the refused game is told to delete its save.
TEST_F(NewGame, RefusesNamesThatLeaveTheSaveFolderAndExistingSaves) {
    NewGameOptions options;
    // Names the file system cannot take (with the autosave copy's prefix), or with control characters.
    for (std::string name : {std::string("../escape"), std::string("a/b"), std::string(), std::string(".."),
                             std::string("/tmp/abs"), std::string(GameData::kLongestSaveName + 1, 'x'),
                             std::string("tab\tname"), std::string("bell\x07")}) {
        // Each name gets a new GameData, so isOpen speaks for this name alone. It has to be false:
        // the refusal comes before a database is opened, so nothing is written under a bad name.
        newGameData();
        EXPECT_FALSE(gd->createDB(name, 1900, 0, options, true)) << name;
        EXPECT_FALSE(gd->isOpen());
    }
    EXPECT_FALSE(os::fileExists(root + "Veltrano/escape.db"));
    EXPECT_TRUE(logged("not a plain file name"));
    EXPECT_TRUE(logged("too long or with control characters"));
    // The other side of the limit: the loop refuses a name one character longer than
    // kLongestSaveName, and this one of exactly that length is accepted.
    EXPECT_TRUE(makeGame(std::string(GameData::kLongestSaveName, 'x'), 1900, 0));

    ASSERT_TRUE(makeGame("Mine", 1900, 0));
    // The game is closed before its file is read, so that what closing writes is already in the
    // bytes kept for the comparison.
    gd.reset();
    std::string before = readFile(user + "SaveGames/Mine.db");
    newGameData();
    EXPECT_FALSE(gd->createDB("Mine", 1900, 0, options, true));
    gd->deleteSaveOnExit = true;  // a cancelled new game must not take the old save with it
    gd.reset();
    EXPECT_EQ(readFile(user + "SaveGames/Mine.db"), before);
}

// Whether a save outlives the object depends on the company. createDB alone leaves a game without
// one, and ending it removes the save; makeGame founds the company, and the save stays. The
// deletion flag is not set by this test, which sets it apart from
// ClosingAnUnfoundedGameDeletesItsSaveAndReports.
TEST_F(NewGame, EndingTheProgramBeforeTheCompanyIsFoundedDeletesTheSaveAfterItKeepsIt) {
    newGameData();
    NewGameOptions options;
    ASSERT_TRUE(gd->createDB("Unfounded", 1900, 0, options, true));
    gd.reset();  // the program ends on the world map, saving on exit as set
    EXPECT_FALSE(os::fileExists(user + "SaveGames/Unfounded.db"));
    // The report folder goes along with the save; otherwise the abandoned name would leave its
    // copied newspaper files behind.
    EXPECT_FALSE(os::folderExists(user + "Sites/Unfounded"));

    ASSERT_TRUE(makeGame("Founded", 1900, 0));
    gd.reset();
    EXPECT_TRUE(os::fileExists(user + "SaveGames/Founded.db"));

    // A refused new game (its name is taken) leaves the open name alone.
    newGameData();
    // This object has no founded company either, but the save of that name is not its own. Ending
    // it must therefore not trigger the clean-up of unfounded games, and the file is checked again
    // after the reset.
    EXPECT_FALSE(gd->createDB("Founded", 1900, 0, options, true));
    gd.reset();
    EXPECT_TRUE(os::fileExists(user + "SaveGames/Founded.db"));
}

TEST_F(NewGame, ClosingAnUnfoundedGameDeletesItsSaveAndReports) {
    newGameData();
    NewGameOptions options;
    ASSERT_TRUE(gd->createDB("Abandoned", 1900, 0, options, true));
    gd->deleteSaveOnExit = true;
    // The folder is shown to exist first. Without this the check for its absence after the reset
    // would also pass if it had never been made.
    ASSERT_TRUE(os::folderExists(user + "Sites/Abandoned"));
    gd.reset();
    EXPECT_FALSE(os::fileExists(user + "SaveGames/Abandoned.db"));
    EXPECT_FALSE(os::folderExists(user + "Sites/Abandoned"));
    // Only the folder of this save is removed. The Sites folder above it holds the reports of
    // other saves and has to remain.
    EXPECT_TRUE(os::folderExists(user + "Sites"));
}

}  // namespace
