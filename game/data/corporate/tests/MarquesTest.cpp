// The marque registry and the life of a marque: counting, listing, picking and checking
// rows of a group; creating one with its cost and skills, ending and restoring it.
#include <map>

#include "data/testing/MarketWorld.h"

namespace {

class Marques : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM AIData");
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, LOGO) VALUES "
            "(2, 'Zeta', 0, 0, 2, 'z.dds'), (3, 'Alpha', 0, 0, 2, 'a.dds'), (4, 'Ended', -1, 0, 2, 'e.dds'), "
            "(5, 'NotYet', -3, 1, 2, 'n.dds'), (6, 'O''Hara', 0, 1, 2, 'o.dds')");
    }
    std::string row(int id, const std::string& columns) {
        return value("SELECT " + columns + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
    static std::string ids(const std::vector<MarqueIdLogo>& list) {
        std::string out;
        for (const auto& m : list) out += std::to_string(m.id) + " ";
        return out;
    }
};

TEST_F(Marques, RegistryQueries) {
    EXPECT_EQ(gd->getNumberOfMarques(0), 3) << "the company and two current marques";
    EXPECT_EQ(gd->getNumberOfMarques(1), 2) << "the not-yet-founded row is not counted";
    EXPECT_EQ(gd->getNumberOfMarques(99), 0);
    EXPECT_EQ(gd->getCompanyMarques(), (std::vector<std::string>{"Player Motors", "Alpha", "Zeta"}));
    // The lists show the player's name as the player wrote it, an apostrophe single.
    sql("UPDATE CompanyList SET COMPANY_NAME = 'O''Brien Motors' WHERE ID = 0");
    EXPECT_EQ(gd->getCompanyMarques().front(), "O'Brien Motors");
    sql("UPDATE CompanyList SET COMPANY_NAME = 'Player Motors' WHERE ID = 0");
    std::vector<MarqueIdLogo> list{{9, "x"}};
    gd->getMarqueIDs(list, 0, 0);
    EXPECT_EQ(ids(list), "3 0 2 ");
    gd->getMarqueIDs(list, 0, 2);
    EXPECT_EQ(ids(list), "3 4 0 2 ") << "every row the group ever had";
    gd->getMarqueIDs(list, 1, 0);
    EXPECT_EQ(ids(list), "6 1 ");
    gd->getMarqueIDs(list, 1, 2);
    EXPECT_EQ(ids(list), "5 6 1 ");

    for (const char* taken : {"Ended", "NotYet", "Player Motors", "O'Hara", "Rival Works"})
        EXPECT_TRUE(gd->checkIfMarqueExists(taken)) << taken;
    EXPECT_FALSE(gd->checkIfMarqueExists("ended"));
    EXPECT_FALSE(gd->checkIfMarqueExists("x' OR '1'='1"));

    // The marque is the database's draw over the group's current rows (1 and 6, not the unfounded 5
    // nor the ended 7): both come up, each with its own name, and the game's generator is left alone.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, LOGO) VALUES (7, 'Gone', -1, 1, 2, 'g.dds')");
    int id = 0;
    gd->random().seed(5);
    RandomGenerator twin;
    twin.seed(5);
    std::map<int, std::string> picked;
    for (int i = 0; i < 40; ++i) {
        const std::string name = gd->getRandomCompanyMarque(1, id);
        picked[id] = name;
    }
    EXPECT_EQ(picked, (std::map<int, std::string>{{1, "Rival Works"}, {6, "O'Hara"}}));
    EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
    EXPECT_EQ(gd->getRandomCompanyMarque(99, id), "");
    EXPECT_EQ(id, -1);

    car(1, 0, 60, 1000);
    car(2, 0, 60, 1000, 0);
    int designs = -7;
    gd->getNumberOfDesigns(0, designs);
    EXPECT_EQ(designs, 1);
}

// Without the tables each query logs its own line and answers neutrally.
TEST_F(Marques, RegistryQueriesOfADamagedSaveLogAndAnswerNeutrally) {
    sql("DROP TABLE CompanyList; DROP TABLE CarInfo");
    EXPECT_EQ(gd->getNumberOfMarques(0), 0);
    EXPECT_FALSE(gd->checkIfMarqueExists("Alpha"));
    int designs = -7;
    gd->getNumberOfDesigns(0, designs);
    EXPECT_EQ(designs, -7) << "the caller's value stays";
    std::vector<MarqueIdLogo> list{{9, "x"}};
    gd->getMarqueIDs(list, 0, 0);
    EXPECT_TRUE(list.empty());
    for (const char* line : {"\nException Occured in getNumberOfMarques. \nfile: ",
                             "\nException Occured  checkIfMarqueExists \nfile: ",
                             "\nException Occured in getNumberOfDesigns. \nfile: ",
                             "\nException Occured getting getMarqueIDs...\nfile: "})
        EXPECT_TRUE(logged(line)) << line;
}

TEST_F(Marques, CreatingAMarque) {
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 150000, SKILL_ADMIN = 40, SKILL_MARKETING = 20, SKILL_DEALER = 8, "
        "SKILL_MANUFACTORING = 0.0123456789, SKILL_RND = 60, IMAGE_QUALITY = 33.3333333, DESIGN_ENGINE = 41.8, "
        "DESIGN_SAFETY = 12 "
        "WHERE ID = 0");
    gd->unmarkedExpenses = 0;
    ASSERT_TRUE(gd->createNewMarque(0, "Nova  ", "n.dds", 100000));
    const std::string id = value("SELECT MAX(ID) FROM CompanyList");
    EXPECT_EQ(id, "7");
    EXPECT_EQ(row(7, "COMPANY_NAME || '|' || ACTIVE || '|' || OWNER_ID || '|' || HQ_ID || '|' || FOUNDED"),
              "Nova|0|0|2|1950")
        << "trailing blanks dropped, the owner's headquarters";
    EXPECT_EQ(row(7, "DEATH || '|' || LOGO || '|' || FUNDS_ONHAND || '|' || EQUITY || '|' || CREDIT || '|' || LOANS || '|' "
                     "|| STOCKS_ISSUED || '|' || STOCKS_PRICE || '|' || FLAGS"),
              "2222|n.dds|1|1|6|0|0|0|0");
    // Three quarters of the owner's skills, half its images, each with six decimals:
    // 33.3333333 / 2 = 16.66666665 is stored as 16.666667.
    EXPECT_EQ(row(7, "SKILL_ADMIN || '|' || SKILL_MARKETING || '|' || SKILL_DEALER || '|' || SKILL_RND || '|' || "
                     "IMAGE_QUALITY"),
              "30.0|15.0|6.0|45.0|16.666667");
    // Design skills from whole numbers: 41 x 0.75, 12 x 0.75; manufacturing 0.0123456789 x 0.75 =
    // 0.00925925918 stored as 0.009259; the global image 50 / 2.
    EXPECT_EQ(row(7, "DESIGN_ENGINE || '|' || DESIGN_SAFETY || '|' || SKILL_MANUFACTORING || '|' || "
                     "IMAGE_GLOBAL_GENERAL"),
              "30.75|9.0|0.009259|25.0");
    EXPECT_EQ(value("SELECT Cost FROM MiscExpenditures WHERE CostType = 'NewMarques' AND CompanyID = 0"), "100000");
    EXPECT_EQ(gd->unmarkedExpenses, 100000);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'CreatedMarques'"), "1");
    EXPECT_EQ(value("SELECT StateI || sIPosition FROM AIData WHERE CompID = 7"), "Empty-1");
    std::string halves;  // the nineteen ratings and aggressions
    for (int i = 0; i < 19; ++i) halves += "0.5";
    EXPECT_EQ(value("SELECT GenericDesigner || '|' || Rating_Performance || Rating_Drivability || Rating_Luxury || "
                    "Rating_Safety || Rating_Fuel || Rating_Power || Rating_Cargo || Rating_Dependability || "
                    "DesignAggression || SellAggression || BuildAggression || MarketingAggression || CostAggression || "
                    "QualityAggression || PriceAggression || ExpansionAggression || ClusterSpace || ExportDesigns || "
                    "ImportDesigns || '|' || StateII || sIIPosition || '|' || siVariableData || siiVariableData FROM "
                    "AIData WHERE CompID = 7"),
              "1|" + halves + "|Empty-1|");

    // The pending cost raises the bar: 150,000 covers 50,000 + 100,000 exactly, not 50,001.
    EXPECT_FALSE(gd->createNewMarque(0, "Dear", "d.dds", 50001));
    EXPECT_FALSE(gd->checkIfMarqueExists("Dear"));
    EXPECT_TRUE(gd->createNewMarque(0, "Just", "j.dds", 50000));
    EXPECT_EQ(gd->unmarkedExpenses, 150000);

    // A rival's marque books its cost but is not the player's expense.
    ASSERT_TRUE(gd->createNewMarque(1, "Rival's Second", "BlankLogo.dds", 5000));
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM CompanyList WHERE OWNER_ID = 1 AND ID = 9"), "Rival's Second");
    EXPECT_EQ(gd->unmarkedExpenses, 150000);
    // An owner without a row: the row names it as owner, with the default skills and no cost.
    ASSERT_TRUE(gd->createNewMarque(42, "Orphan", "BlankLogo.dds", 0));
    // Manufacturing 0.75 x 0.01 for an owner without a row.
    EXPECT_EQ(row(10, "COMPANY_NAME || '|' || OWNER_ID || '|' || SKILL_ADMIN || '|' || SKILL_MANUFACTORING"),
              "Orphan|42|7.5|0.0075");
    // A new company founding itself under the next free id: its own owner, default skills, no cost.
    ASSERT_TRUE(gd->createNewMarque(11, "Newcomer", "BlankLogo.dds", 0));
    EXPECT_EQ(row(11, "OWNER_ID || '|' || SKILL_ADMIN || '|' || IMAGE_WORK"), "11|7.5|5.0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures WHERE CompanyID IN (11, 42)"), "0");
    EXPECT_EQ(gd->unmarkedExpenses, 150000);
}

// A founding books the cost it is handed, whatever it is (the callers hand over a cost of
// their own making or 0).
TEST_F(Marques, AFoundingBooksTheCostItIsHanded) {
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 1000 WHERE ID = 0");
    gd->unmarkedExpenses = 0;
    struct Case {
        int owner;
        std::int64_t cost;
    } cases[] = {{0, 1000},  // the player's whole funds: with no cost pending they cover it exactly
                 {0, -1},
                 {1, GameData::kLargestFoundingCost + 1}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owner) + " at " + std::to_string(c.cost));
        const std::string name = "Sly" + std::to_string(++n);
        EXPECT_TRUE(gd->createNewMarque(c.owner, name, "s.dds", c.cost));
        EXPECT_EQ(value("SELECT Cost FROM MiscExpenditures WHERE CostType = 'NewMarques' AND CompanyID = " +
                        std::to_string(c.owner)),
                  std::to_string(c.cost));
        sql("DELETE FROM MiscExpenditures");
    }
    EXPECT_EQ(gd->unmarkedExpenses, 1000 - 1);
    // A pending cost of the player's up to the largest is counted; one beyond it is no cost the game booked.
    sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(GameData::kLargestFoundingCost) + " WHERE ID = 0");
    for (const auto& [pending, created] : {std::pair{GameData::kLargestFoundingCost, true},
                                           {GameData::kLargestFoundingCost + 1, false}}) {
        SCOPED_TRACE(pending);
        sql("DELETE FROM MiscExpenditures; INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) "
            "VALUES (1, 0, 'NewMarques', " + std::to_string(pending) + ", 1)");
        EXPECT_EQ(gd->createNewMarque(0, "Pending", "p.dds", 0), created);
        EXPECT_EQ(gd->checkIfMarqueExists("Pending"), created);
        sql("DELETE FROM CompanyList WHERE COMPANY_NAME = 'Pending'");
    }
}

// A founding whose last write fails leaves no marque, no cost and no expense: the cost would
// otherwise be charged for a marque the rivals' planner cannot run.
TEST_F(Marques, AFoundingThatFailsPartWayLeavesNothing) {
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 150000 WHERE ID = 0");
    gd->unmarkedExpenses = 0;
    const std::string companies = value("SELECT COUNT(*) FROM CompanyList");
    sql("CREATE TRIGGER noAI BEFORE INSERT ON AIData BEGIN SELECT RAISE(ABORT, 'full'); END");
    for (int owner : {0, 1}) {
        SCOPED_TRACE(owner);
        EXPECT_FALSE(gd->createNewMarque(owner, "Halfway", "h.dds", 1000));
        EXPECT_FALSE(gd->checkIfMarqueExists("Halfway"));
        EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures WHERE CostType = 'NewMarques'"), "0");
    }
    sql("DROP TRIGGER noAI");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList"), companies);
    EXPECT_EQ(gd->unmarkedExpenses, 0);
    EXPECT_EQ(value("SELECT IFNULL(MAX(GameInfo_Data), 0) FROM GameInfo WHERE GameInfo_Varible = 'CreatedMarques'"),
              "0");
}

TEST_F(Marques, EndingAndRestoringAMarque) {
    car(1, 0, 60, 1000);
    car(2, 0, 60, 1000);
    sql("UPDATE CarInfo SET Creator_ID = 2 WHERE Car_ID = 1");
    branch(1, 0, 2);
    sql("UPDATE BranchInfo SET Creator_ID = 2");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID) VALUES (1, 0, 2, 1), (2, 0, 0, 3)");
    // The marque's own chassis, engine and gearbox stop with it, though no vehicle uses them; the
    // company's own (1) and a rival's design under the same creator id (6) run on.
    for (const char* design : {"ChassisInfo (Chassis_ID", "EngineInfo (Engine_ID", "GearboxInfo (Gearbox_ID"})
        sql(std::string("INSERT INTO ") + design + ", Company_ID, Creator_ID, Name, Status) VALUES (5, 0, 2, 'M', 1), "
            "(6, 1, 2, 'R', 1)");
    ASSERT_TRUE(gd->endMarque(2, false, false));
    EXPECT_EQ(row(2, "ACTIVE"), "-1");
    EXPECT_EQ(value("SELECT group_concat(Status) FROM (SELECT Status FROM CarInfo ORDER BY Car_ID)"), "0,1");
    EXPECT_EQ(value("SELECT (SELECT group_concat(Status, '') FROM (SELECT Status FROM ChassisInfo ORDER BY Chassis_ID)) "
                    "|| ' ' || (SELECT group_concat(Status, '') FROM (SELECT Status FROM EngineInfo ORDER BY Engine_ID)) "
                    "|| ' ' || (SELECT group_concat(Status, '') FROM (SELECT Status FROM GearboxInfo ORDER BY Gearbox_ID))"),
              "101 101 101");
    EXPECT_EQ(value("SELECT Creator_ID FROM FactoryInfo WHERE Factory_ID = 1"), "0");
    EXPECT_EQ(value("SELECT Creator_ID FROM BranchInfo"), "0");
    EXPECT_EQ(gd->getCompanyMarques(), (std::vector<std::string>{"Player Motors", "Alpha"}));

    ASSERT_TRUE(gd->restoreMarque(2));
    EXPECT_EQ(row(2, "ACTIVE"), "0");
    EXPECT_EQ(value("SELECT Status FROM CarInfo WHERE Car_ID = 1"), "0") << "its designs stay stopped";
    // Neither asks what the row was: a company ends, and restoring makes it a marque.
    ASSERT_TRUE(gd->endMarque(1, false, false));
    EXPECT_EQ(row(1, "ACTIVE"), "-1");
    ASSERT_TRUE(gd->restoreMarque(1));
    EXPECT_EQ(row(1, "ACTIVE"), "0");

    ASSERT_TRUE(gd->assignNewCreatorToFactoriesAndBranches(3, true, "3"));
    EXPECT_EQ(value("SELECT Creator_ID FROM FactoryInfo WHERE Factory_ID = 2"), "3");
    // The city is a value, never SQL text: this one names no city.
    ASSERT_TRUE(gd->assignNewCreatorToFactoriesAndBranches(6, true, "3 OR 1=1"));
    EXPECT_EQ(value("SELECT group_concat(Creator_ID) FROM (SELECT Creator_ID FROM FactoryInfo ORDER BY Factory_ID)"), "0,3");
    ASSERT_TRUE(gd->assignNewCreatorToFactoriesAndBranches(0, true, "3"));
    EXPECT_EQ(value("SELECT Creator_ID FROM FactoryInfo WHERE Factory_ID = 2"), "0") << "back to the company";
}

// With both boxes ticked none of the marque's facilities remain; the company's own stay.
TEST_F(Marques, EndingAMarqueWithItsFacilitiesClosesThem) {
    branch(1, 0, 1);
    branch(2, 0, 3);
    sql("UPDATE BranchInfo SET Creator_ID = CASE Branch_ID WHEN 1 THEN 2 ELSE 0 END");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, Built_Cost, RestoreMoral) VALUES "
        "(1, 0, 2, 1, 50000, 40), (2, 0, 0, 3, 80000, 40)");
    sql("INSERT INTO DelayedActions (CompanyID, Type, OtherInfo) VALUES (0, 'FactoryResize', '1'), "
        "(0, 'UpgradeFactory', '3')");
    const std::string soldBefore = row(0, "INCOME_SOLDASS");
    ASSERT_TRUE(gd->endMarque(2, true, true));
    EXPECT_EQ(value("SELECT group_concat(Factory_ID) FROM FactoryInfo"), "2");
    EXPECT_EQ(value("SELECT RestoreMoral FROM FactoryInfo"), "40") << "only the marque's factories are lifted";
    EXPECT_EQ(value("SELECT group_concat(City_ID) FROM BranchInfo WHERE Company_ID = 0"), "3");
    EXPECT_EQ(value("SELECT group_concat(OtherInfo) FROM DelayedActions"), "3");
    EXPECT_EQ(std::stoll(row(0, "INCOME_SOLDASS")) - std::stoll(soldBefore), 5000) << "a tenth of the build cost";

    // A closing that fails leaves the marque and all its facilities as they were.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID) VALUES (4, 0, 3, 1)");
    branch(3, 0, 2);
    sql("UPDATE BranchInfo SET Creator_ID = 3 WHERE Branch_ID = 3");
    sql("CREATE TRIGGER refuse BEFORE DELETE ON BranchInfo BEGIN SELECT RAISE(ABORT, 'busy'); END");
    EXPECT_FALSE(gd->endMarque(3, true, true));
    EXPECT_EQ(row(3, "ACTIVE"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Factory_ID = 4"), "1");
    EXPECT_EQ(value("SELECT Creator_ID FROM BranchInfo WHERE City_ID = 2"), "3");
}

// A closed marque's factories go to the sale with their morale lifted to 75 where it was below:
// 74 becomes 75, 75 and 76 stay. A trigger keeps each factory's morale as the sale removes it.
TEST_F(Marques, AClosedMarquesFactoriesAreSoldWithMoraleOfAtLeast75) {
    sql("CREATE TABLE SoldMorale (Factory_ID INTEGER, RestoreMoral INTEGER, APMorale INTEGER)");
    sql("CREATE TRIGGER keep BEFORE DELETE ON FactoryInfo BEGIN INSERT INTO SoldMorale VALUES (OLD.Factory_ID, "
        "OLD.RestoreMoral, OLD.APMorale); END");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, RestoreMoral, APMorale) VALUES "
        "(1, 0, 2, 1, 74, 76), (2, 0, 2, 2, 75, 74), (3, 0, 2, 3, 76, 75)");
    ASSERT_TRUE(gd->endMarque(2, true, false));
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || ':' || RestoreMoral || '/' || APMorale, ' ') FROM (SELECT * "
                    "FROM SoldMorale ORDER BY Factory_ID)"),
              "1:75/76 2:75/75 3:76/75");
}

TEST_F(Marques, DistrictAssignmentChangesEveryCityOrNone) {
    // Player factories in cities 1 and 3 (none in 2), a rival's factory in city 1.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID) VALUES (1, 0, 0, 1), (2, 0, 0, 3), "
        "(3, 1, 1, 1)");
    branch(1, 0, 1);
    auto creators = [&] {
        return value("SELECT group_concat(Creator_ID) FROM (SELECT Creator_ID FROM FactoryInfo ORDER BY Factory_ID)");
    };
    ASSERT_TRUE(gd->assignNewCreatorInCities(3, true, {"1", "2", "3"}));
    EXPECT_EQ(creators(), "3,3,1") << "the rival's factory keeps its owner";
    EXPECT_EQ(value("SELECT Creator_ID FROM BranchInfo"), "-1") << "only factories were asked for";

    struct Refused {
        int marque;
        std::vector<std::string> cities;
        const char* why;
    } refused[] = {
        {6, {"1", "3"}, "a rival's marque"},
        {4, {"1", "3"}, "an ended marque"},
        {0, {"1", "3 OR 1=1"}, "a city that is no id"},
        {0, {"1", ""}, "an empty city"},
    };
    for (const Refused& r : refused) {
        EXPECT_FALSE(gd->assignNewCreatorInCities(r.marque, true, r.cities)) << r.why;
        EXPECT_EQ(creators(), "3,3,1") << r.why;
    }

    // A store that fails in the second city takes back the first.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON FactoryInfo WHEN NEW.City_ID = 3 BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_FALSE(gd->assignNewCreatorInCities(0, true, {"1", "3"}));
    EXPECT_EQ(creators(), "3,3,1");
    sql("DROP TRIGGER refuse");

    ASSERT_TRUE(gd->assignNewCreatorInCities(2, false, {"1", "3"}));
    EXPECT_EQ(value("SELECT Creator_ID FROM BranchInfo"), "2");
    EXPECT_EQ(creators(), "3,3,1");
}

}  // namespace
