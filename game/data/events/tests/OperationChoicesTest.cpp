// The player's answers to the memos about the running business: cutting spending, leaving
// hostile cities, restoring worn facilities at their worked costs, refusing or settling a
// strike, and switching factories to war production.
#include "data/testing/MarketWorld.h"

namespace {

class OperationChoices : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM ActionChoices; DELETE FROM ActionResults; DELETE FROM MiscExpenditures");
    }
    void answer(int type, int choice, const std::string& dataOne = "") {
        ActionChoiceRecord memo;
        memo.IndexID = ++id_;
        memo.Type = type;
        memo.DataOne = dataOne;
        memo.ChoiceOneDesc = "Carry on";
        memo.ChoiceTwoDesc = "Cut";
        memo.ChoiceThreeDesc = "Cut more";
        memo.TurnTicker = 1;
        gd->setActionMemo(memo, choice);
    }
    std::string resultText() {
        return value("SELECT ActionDesc FROM ActionResults WHERE IndexID = " + std::to_string(id_));
    }
    void factory(int id, int company, int city, const std::string& extra = "") {
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Finish_Turns, MunitionsProduction, Built_Cost) "
            "VALUES (" + std::to_string(id) + ", " + std::to_string(company) + ", " + std::to_string(city) +
            ", 0, 0, 1000)");
        if (!extra.empty()) sql("UPDATE FactoryInfo SET " + extra + " WHERE Factory_ID = " + std::to_string(id));
    }
    int id_ = 0;
};

// Money running out: carrying on changes nothing; cutting stops marketing, racing, lobbying and
// research, and the harder cut also idles the player's own lines. The rival's racing stays.
TEST_F(OperationChoices, MoneyRunningOutCutsSpendingAndMayIdleProduction) {
    struct Case {
        int choice;
        const char* left;  // marketing rows | player racing rows | lobbying | research | player lines | text
    } cases[] = {
        {1009, "1|1|500|5/3/0.5|1|Carry on"},
        {1011, "0|0|0|0/0/0.0|1|Cut"},
        {1012, "0|0|0|0/0/0.0|0|Cut more"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM Marketing; DELETE FROM RacingBudget; DELETE FROM Researching; DELETE FROM CarManufactor; "
            "DELETE FROM FactoryInfo");
        sql("INSERT INTO Marketing (IndexID, CompanyID, City) VALUES (1, 0, 2)");
        sql("INSERT INTO RacingBudget (IndexID, Series, CompID, Funding) VALUES (1, 1, 0, 900), (2, 1, 1, 900)");
        sql("INSERT INTO Researching (Type, Amount, Employees, CompanyID, Percent) VALUES (1, 5, 3, 0, 0.5)");
        sql("UPDATE CompanyList SET COST_LOBBYING = 500");
        factory(1, 0, 1);
        line(1, 0, 1, 1, 1, 0);
        answer(1001, c.choice);
        EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM Marketing) || '|' || (SELECT COUNT(*) FROM RacingBudget WHERE "
                        "CompID = 0) || '|' || (SELECT COST_LOBBYING FROM CompanyList WHERE ID = 0) || '|' || (SELECT "
                        "Amount || '/' || Employees || '/' || Percent FROM Researching) || '|' || (SELECT COUNT(*) FROM "
                        "CarManufactor WHERE Company_ID = 0)") + "|" + resultText(),
                  c.left)
            << c.choice;
        EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget WHERE CompID = 1"), "1") << c.choice;
    }
}

// Hostile governments (city 1 at war; city 3's government 0 is restricted but not hostile):
// marketing goes first, then the branches, then the factories, only in the hostile city.
TEST_F(OperationChoices, HostileCitiesLoseMarketingThenBranchesThenFactories) {
    struct Case {
        int choice;
        const char *marketing, *branches, *factories;
    } cases[] = {
        {1014, "2,3", "1,3", "1,3"},
        {1015, "2,3", "3", "1,3"},
        {1016, "2,3", "3", "3"},
        {1017, "1,2,3", "1,3", "1,3"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM Marketing; DELETE FROM BranchInfo; DELETE FROM FactoryInfo; DELETE FROM CarManufactor");
        sql("UPDATE CitiesInfo SET City_GOVERN = CASE City_ID WHEN 1 THEN -1 WHEN 3 THEN 0 ELSE 1 END");
        sql("INSERT INTO Marketing (IndexID, CompanyID, City) VALUES (1, 0, 1), (2, 0, 2), (3, 0, 3), (4, 1, 1)");
        branch(1, 0, 1);
        branch(3, 0, 3);
        factory(1, 0, 1);
        factory(3, 0, 3);
        answer(1002, c.choice);
        auto cities = [&](const std::string& sql) { return value("SELECT GROUP_CONCAT(c, ',') FROM (" + sql + ")"); };
        EXPECT_EQ(cities("SELECT City AS c FROM Marketing WHERE CompanyID = 0 ORDER BY City"), c.marketing) << c.choice;
        EXPECT_EQ(cities("SELECT City_ID AS c FROM BranchInfo WHERE Company_ID = 0 ORDER BY City_ID"), c.branches)
            << c.choice;
        EXPECT_EQ(cities("SELECT City_ID AS c FROM FactoryInfo WHERE Company_ID = 0 ORDER BY City_ID"), c.factories)
            << c.choice;
        EXPECT_EQ(value("SELECT COUNT(*) FROM Marketing WHERE CompanyID = 1"), "1") << c.choice;
    }
}

// Restoring only what is worn. 1950, yearFactor1_012 = 1.5, the retooling floor 1.0 x 15,000.
// Factory in city 1 (wear 0.5, built 1940): values 40 + 30 + 20 + 8.2, maxima 50 + 50 + 50 + 49:
// 100 - 99.2 / 200 x 100 = 50.4, shortfall 50; cost fastPow(1.05, 11) x 5000 x 50 + 1.5 x 15,000
// = 1.70890045 x 250,000 + 22,500 = 449,725. Factory in city 3 (wear 0.92) at its maxima: 22,500.
// City 2's factory at wear 0.93 is not worn. Branch in city 1: dealers 12.5 of 100 (below a
// quarter), values 12.5 + 50 + 75 + 59.9 of 100 + 100 + 100 + 99: shortfall 50; built 1945:
// 50 x (1950 - 1945 + 21) x 5 = 6,500. City 3's branch at exactly a quarter is not run down.
TEST_F(OperationChoices, RestoringWornFacilitiesCostsEachItsShortfall) {
    gd->yearFactor1_012 = 1.5f;
    gd->yearFactor1_01 = 1.0f;
    const char* maxima = "Max_OverallVAL = 50, Max_EfficentcyVAL = 50, Max_QualityVAL = 50, Max_SpeedVAL = 49";
    factory(1, 0, 1, std::string(maxima) + ", OverallVAL = 40, EfficentcyVAL = 30, QualityVAL = 20, SpeedVAL = 8.2, "
                                           "EquipWearVAL = 0.5, BuildYear = 1940");
    factory(3, 0, 3, std::string(maxima) + ", OverallVAL = 50, EfficentcyVAL = 50, QualityVAL = 50, SpeedVAL = 49, "
                                           "EquipWearVAL = 0.92, BuildYear = 1900");
    factory(2, 0, 2, std::string(maxima) + ", OverallVAL = 10, EfficentcyVAL = 10, QualityVAL = 10, SpeedVAL = 10, "
                                           "EquipWearVAL = 0.93, BuildYear = 1940");
    answer(1003, 1018);
    EXPECT_EQ(column("SELECT Cost FROM MiscExpenditures WHERE CostType = 'RetoolFact' ORDER BY IndexID"),
              (std::vector<std::string>{"449725", "22500"}));
    EXPECT_EQ(value("SELECT OverallVAL || '/' || SpeedVAL || '/' || EquipWearVAL FROM FactoryInfo WHERE Factory_ID = 1"),
              "50.0/49.0/1.0");
    EXPECT_EQ(value("SELECT EquipWearVAL FROM FactoryInfo WHERE Factory_ID = 2"), "0.93");

    const char* branchMaxima = "Max_Dealer_Resources = 1, Max_Sales_Resources = 1, Max_Personnal = 1, "
                               "Max_Sales_Efficiency = 0.99, YearBuilt = 1945";
    branch(1, 0, 1);
    branch(3, 0, 3);
    sql(std::string("UPDATE BranchInfo SET ") + branchMaxima + ", Dealer_Resources = 0.125, Sales_Resources = 0.5, "
        "Personnal = 0.75, Sales_Efficiency = 0.599 WHERE Branch_ID = 1");
    sql(std::string("UPDATE BranchInfo SET ") + branchMaxima + ", Dealer_Resources = 0.25, Sales_Resources = 0.1, "
        "Personnal = 0.1, Sales_Efficiency = 0.1 WHERE Branch_ID = 3");
    answer(1003, 1021);
    EXPECT_EQ(column("SELECT Cost FROM MiscExpenditures WHERE CostType = 'RetoolBranch'"),
              (std::vector<std::string>{"6500"}));
    EXPECT_EQ(value("SELECT Dealer_Resources FROM BranchInfo WHERE Branch_ID = 1"), "1.0");

    // Ignoring either changes nothing.
    sql("DELETE FROM MiscExpenditures");
    answer(1003, 1017);
    answer(1003, 1020);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures"), "0");
}

// Retooling every factory (1019) and refurbishing every branch (1022) take each of the player's
// facilities half-way short of its maxima all the way up to them (the company-wide retool at a
// factor of 2), each booked as its own cost; the other answers (1017, 1020) were shown above to change nothing.
TEST_F(OperationChoices, RetoolingOrRefurbishingEverythingBringsEachFacilityToItsMaxima) {
    factory(5, 0, 1, "Max_OverallVAL = 1, Max_EfficentcyVAL = 1, Max_QualityVAL = 1, Max_SpeedVAL = 1, OverallVAL = 0.5, "
                     "EfficentcyVAL = 0.5, QualityVAL = 0.5, SpeedVAL = 0.5, EquipWearVAL = 0.2, BuildYear = 1940");
    factory(6, 1, 1, "Max_OverallVAL = 1, OverallVAL = 0.5, BuildYear = 1940");
    answer(1003, 1019);
    EXPECT_EQ(value("SELECT OverallVAL || ':' || SpeedVAL || ':' || EquipWearVAL FROM FactoryInfo WHERE Factory_ID = 5"),
              "1.0:1.0:1.0");
    EXPECT_EQ(value("SELECT OverallVAL FROM FactoryInfo WHERE Factory_ID = 6"), "0.5") << "a rival's factory";
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures WHERE CostType = 'RetoolFact'"), "1");

    branch(1, 0, 1);
    sql("UPDATE BranchInfo SET YearBuilt = 1940, Max_Dealer_Resources = 1, Max_Sales_Resources = 1, Max_Personnal = 1, "
        "Max_Sales_Efficiency = 1, Dealer_Resources = 0.5, Sales_Resources = 0.5, Personnal = 0.5, "
        "Sales_Efficiency = 0.5");
    answer(1003, 1022);
    EXPECT_EQ(value("SELECT Dealer_Resources || ':' || Sales_Resources || ':' || Personnal || ':' || Sales_Efficiency "
                    "FROM BranchInfo WHERE Branch_ID = 1"),
              "1.0:1.0:1.0:1.0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures WHERE CostType = 'RetoolBranch'"), "1");
}

// A strike answered: refusing draws 0..100; at most 25 the strike grows into a major strike,
// above it the company's strikers of that kind in that city give up (rows 1 and 2; the paused
// row 3 and city 3's row 4 stay). Whatever the answer, the memo's strike row pauses and its
// demand falls to 0.975 of itself (200 -> 195), where it still stands. A memo whose strike is no
// number names no strike: nothing changes.
TEST_F(OperationChoices, AnsweredStrikesPauseAndARefusalMayGrowIntoAMajorStrike) {
    struct Case {
        const char* what;
        int choice;
        int draw;  // of the refusal, or -1
        const char* rows;  // IndexID:Strike:ReqWage of the branch strikes
        const char* major;  // the major strike's row, or ""
        const char* strike = "1";  // the memo's DataOne
    } cases[] = {
        {"met", 1045, -1, "1:0:195,2:1:200,3:0:200,4:1:200", ""},
        {"dismissed", 1046, -1, "1:0:195,2:1:200,3:0:200,4:1:200", ""},
        {"refused, 25 grows into a major strike", 7777, 25, "1:0:195,2:1:200,3:0:200,4:1:200", "1|-1|0"},
        {"refused, 26 ends it", 7777, 26, "3:0:200,4:1:200", ""},
        {"met, naming no strike", 1045, -1, "1:1:200,2:1:200,3:0:200,4:1:200", "", ""},
        {"dismissed, naming a text", 1046, -1, "1:1:200,2:1:200,3:0:200,4:1:200", "", "first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM Strike; DELETE FROM BranchInfo");
        branch(1, 0, 1);
        sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (1, 1, 1, 0, 1, 200, "
            "1), (2, 1, 1, 0, 1, 200, 1), (3, 1, 1, 0, 1, 200, 0), (4, 1, 1, 0, 3, 200, 1)");
        if (c.draw >= 0)
            gd->random().seed(seedWhere([&](RandomGenerator& g) { return g.nextIntUpTo(100) == std::uint32_t(c.draw); }));
        answer(1009, c.choice, c.strike);
        EXPECT_EQ(value("SELECT GROUP_CONCAT(r, ',') FROM (SELECT IndexID || ':' || Strike || ':' || ReqWage AS r FROM "
                        "Strike WHERE TypeID = 1 ORDER BY IndexID)"),
                  c.rows);
        EXPECT_EQ(value("SELECT IFNULL(MAX(Type || '|' || TypeID || '|' || CompanyID), '') FROM Strike WHERE TypeID = "
                        "-1"),
                  c.major);
    }
    // A strike that ended before the answer: nothing to refuse, nothing drawn.
    sql("DELETE FROM Strike");
    gd->random().seed(7);
    RandomGenerator twin;
    twin.seed(7);
    answer(1009, 7777, "9");
    EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
    EXPECT_EQ(value("SELECT COUNT(*) FROM Strike"), "0");
}

// War production, the player's headquarters in city 2 of Eastland (city 3 also Eastland; the rival's
// headquarters lies in Chad); cities 1 and 4 (Chad) are at war, city 5 (Westland) has government 0,
// restricted but not at war. Every answer first clears the player's munitions flags, then sets the
// cities of its choice (home: every factory; abroad at war and both: finished ones, Finish_Turns at
// most 0), moves the image, and makes every munitions factory of any company start over on one line
// of 200 staff at morale 100.
TEST_F(OperationChoices, WarProductionSwitchesTheChosenFactoriesAndRenewsEveryMunitionsLine) {
    struct Case {
        int choice;
        // of the player's factories 1 (abroad, at war), 2 (home), 3 (home, unfinished), 4 (abroad, at
        // war, a month from finished) and 6 (abroad, government 0)
        const char* munitions;
        const char* image;
        const char* lines;  // factory:lines, munitions lines as m
    } cases[] = {
        {3012, "0/0/0/0/0", "50.0", "1:1,2:1,5:m"},
        {3013, "0/1/1/0/0", "52.5", "1:1,2:m,3:m,5:m"},
        {3014, "1/0/0/0/0", "37.5", "1:m,2:1,5:m"},
        {3015, "1/1/0/0/0", "47.5", "1:m,2:m,5:m"},
    };
    sql("INSERT INTO CitiesInfo (City_ID, City_NAME, City_COUNTRY, REGION) VALUES (4, 'D', 'Chad', 2), "
        "(5, 'E', 'Westland', 3)");
    sql("UPDATE CompanyList SET HQ_ID = 1 WHERE ID = 1");
    for (const Case& c : cases) {
        sql("DELETE FROM FactoryInfo; DELETE FROM CarManufactor; DELETE FROM ReserveStorage");
        sql("UPDATE CitiesInfo SET City_GOVERN = CASE City_ID WHEN 1 THEN -1 WHEN 4 THEN -2 WHEN 5 THEN 0 ELSE 1 END");
        sql("UPDATE CitiesInfo SET City_COUNTRY = 'Eastland' WHERE City_ID = 3");
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 50");
        factory(1, 0, 1);
        factory(2, 0, 2, "MunitionsProduction = 1");
        factory(3, 0, 3, "Finish_Turns = 4");
        factory(4, 0, 4, "Finish_Turns = 1");
        factory(6, 0, 5);
        factory(5, 1, 1, "MunitionsProduction = 1");
        line(1, 0, 1, 1, 1, 0);
        line(2, 0, 2, 2, 1, 0);
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Chassis_ID, Engine_ID, "
            "Gearbox_ID, Current_Employees) VALUES (5, 1, 1, 5, -1, -1, -1, -1, 30)");
        answer(3011, c.choice);
        EXPECT_EQ(value("SELECT GROUP_CONCAT(MunitionsProduction, '/') FROM (SELECT MunitionsProduction FROM FactoryInfo "
                        "WHERE Company_ID = 0 ORDER BY Factory_ID)"),
                  c.munitions)
            << c.choice;
        EXPECT_EQ(value("SELECT ROUND(IMAGE_GLOBAL_GENERAL, 4) FROM CompanyList WHERE ID = 0"), c.image) << c.choice;
        EXPECT_EQ(value("SELECT GROUP_CONCAT(f, ',') FROM (SELECT Factory_ID || ':' || CASE WHEN MIN(Car_ID) = -1 AND "
                        "COUNT(*) = 1 AND MIN(Current_Employees) = 200 AND MIN(Moral) = 100 THEN 'm' ELSE COUNT(*) END "
                        "AS f FROM CarManufactor GROUP BY Factory_ID ORDER BY Factory_ID)"),
                  c.lines)
            << c.choice;
    }
}

}  // namespace
