// Antitrust results falling due: settlements and lost fights that close and sell a share of
// the player's plants, the player's marques spun off, the company split by region, and a
// won fight that books nothing.
#include "data/testing/MarketWorld.h"

namespace {

class Antitrust : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM ActionResults; DELETE FROM Memos");
        services->words = {{8105, "won"}, {8107, "marques {0}"}, {8106, "split {0}"}, {8108, "fined {0}"},
                           {8112, "paid {0} closed {1} sold {2}"}, {8117, "lost {0} of {1} and {2}"}};
        // Three more cities: 4 and 5 in region 2, 6 in region 3 (1 is region 2, 2 region 1, 3 region 3).
        sql("INSERT INTO CitiesInfo (City_ID, City_NAME, City_COUNTRY, REGION) VALUES (4, 'D', 'X', 2), (5, 'E', 'X', 2), "
            "(6, 'F', 'X', 3)");
    }
    void plants(int branches, int factories) {
        for (int i = 1; i <= branches; ++i) branch(i, 0, i);
        for (int i = 1; i <= factories; ++i)
            sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID) VALUES (" + std::to_string(i) +
                ", 0, 0, " + std::to_string(i) + ")");
    }
    void due(int type, int choice, const std::string& remedy, const std::string& won) {
        gd->newsItems.clear();
        auto& st = gd->statement();
        st.Prepare("INSERT INTO ActionResults (IndexID, CompID, UnitID, ParentType, TurnTimer, DataOne, DataTwo, DataThree, "
                   "DataFour, DataFive, DataSix, DataSeven, ActionChoiceID, ResultsDesc, Active) VALUES ((SELECT "
                   "IFNULL(MAX(IndexID), 0) + 1 FROM ActionResults), 0, 0, ?, 0, '5000', '', ?, '9000', '', '', ?, ?, '', "
                   "1)");
        st.BindInt(1, type);
        st.BindString(2, remedy);
        st.BindString(3, won);
        st.BindInt(4, choice);
        st.ExecuteAndFree();
        gd->processActionResults();
    }
    std::string counts() {
        return value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 0") + "/" +
               value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0");
    }
    std::string costs() {
        return value("SELECT IFNULL(GROUP_CONCAT(CompanyID || ':' || CostType || ':' || Cost, ' '), '') FROM "
                     "MiscExpenditures");
    }
};

TEST_F(Antitrust, SettlementsAndLostFightsCutAShareOfThePlants) {
    // Shares round half up: 6 x 0.25 + 0.5 = 2, 3 x 0.25 + 0.5 = 1; 6 x 0.1 + 0.5 = 1, 3 x 0.1 + 0.5 = 0;
    // one plant x 0.25 + 0.5 = 0. A lost fight of the smaller suit reports the numbers held before.
    // Each outcome has its own headlines; every result memo is of type 3, dated this month, priority 3.
    services->words.insert({{8102, "{0} wins"}, {8103, "{0} beat the suit"}, {8104, "Ruling"}, {8109, "{0} settles"},
                            {8110, "{0} paid {1}, closed {2}, sold {3}"}, {8111, "Settlement"}, {8115, "{0} loses"},
                            {8116, "{0} fined {1}, had {2} and {3}"}, {8100, "{0} fined"},
                            {8101, "{0} pays {1}, {2} signs"}});
    sql("UPDATE PlayerInfo SET Player_Data = 'Ann' WHERE Player_Varible = 'Player_Name'");
    struct Case {
        int type, choice, branches, factories;
        const char* after;
        const char* cost;
        const char* memo;  // Type|Turn|Year|Priority|Headline|Body
        const char* news;  // headline|body
    } cases[] = {
        {9505, 1701, 6, 3, "4/2", "0:Settled Antitrust Lawsuit:5000", "3|6|1950|3|Settlement|paid 5,000 closed 2 sold 1",
         "Player Motors settles|Player Motors paid 5,000, closed 2, sold 1"},
        {9506, 1706, 6, 3, "5/3", "0:Settled Antitrust Lawsuit:5000", "3|6|1950|3|Settlement|paid 5,000 closed 1 sold 0",
         "Player Motors settles|Player Motors paid 5,000, closed 1, sold 0"},
        {9505, 1701, 1, 1, "1/1", "0:Settled Antitrust Lawsuit:5000", "3|6|1950|3|Settlement|paid 5,000 closed 0 sold 0",
         "Player Motors settles|Player Motors paid 5,000, closed 0, sold 0"},
        {9506, 1705, 6, 3, "4/2", "0:Lost Antitrust Lawsuit:9000", "3|6|1950|3|Ruling|lost 9,000 of 6 and 3",
         "Player Motors loses|Player Motors fined 9,000, had 6 and 3"},
        {9505, 1700, 6, 3, "6/3", "", "3|6|1950|3|Ruling|won", "Player Motors wins|Player Motors beat the suit"},
        {9505, 1703, 6, 3, "6/3", "0:Lost Antitrust Lawsuit:9000", "3|6|1950|3|Ruling|fined 9,000",
         "Player Motors fined|Player Motors pays 9,000, Ann signs"},
    };
    for (const Case& c : cases) {
        sql("SAVEPOINT antitrust_case");
        gd->unmarkedExpenses = 0;
        plants(c.branches, c.factories);
        due(c.type, c.choice, "Fines", c.choice == 1700 ? "1" : "0");
        EXPECT_EQ(counts(), c.after) << c.type << " " << c.choice;
        EXPECT_EQ(costs(), c.cost);
        EXPECT_EQ(value("SELECT Type || '|' || Turn || '|' || Year || '|' || Priority || '|' || Headline || '|' || Body "
                        "FROM Memos"),
                  c.memo);
        ASSERT_EQ(gd->newsItems.size(), 1u);
        EXPECT_EQ(gd->newsItems[0].headline + "|" + gd->newsItems[0].body, c.news);
        EXPECT_EQ(gd->unmarkedExpenses, 0) << "the fine is not an unmarked expense";
        EXPECT_EQ(value("SELECT Active FROM ActionResults"), "0");
        sql("ROLLBACK TO antitrust_case; RELEASE antitrust_case");
    }
}

// Each share's rounding steps on the first count past each half: 0.1 closes none of 4 and one of 5,
// one of 14 and two of 15 (4 x 0.1 + 0.5 = 0.9, 5 x 0.1 + 0.5 = 1, 14 x 0.1 + 0.5 = 1.9, 15 x 0.1 + 0.5 = 2);
// 0.25 closes one of 2 and of 5, two of 6 and of 9 and three of 10 (5 x 0.25 + 0.5 = 1.75, 6 x 0.25 + 0.5 = 2,
// 9 x 0.25 + 0.5 = 2.75, 10 x 0.25 + 0.5 = 3). Plant i stands in city i.
TEST_F(Antitrust, ASharesRoundingStepsAtEachHalf) {
    for (int city = 7; city <= 15; ++city)
        sql("INSERT INTO CitiesInfo (City_ID, City_NAME, City_COUNTRY, REGION) VALUES (" + std::to_string(city) +
            ", 'C" + std::to_string(city) + "', 'X', 1)");
    struct Case {
        int type, choice, branches, factories;
        const char* after;
        const char* memo;
    } cases[] = {
        {9506, 1706, 4, 5, "4/4", "paid 5,000 closed 0 sold 1"},
        {9506, 1706, 5, 4, "4/4", "paid 5,000 closed 1 sold 0"},
        {9506, 1706, 14, 15, "13/13", "paid 5,000 closed 1 sold 2"},
        {9506, 1706, 15, 14, "13/13", "paid 5,000 closed 2 sold 1"},
        {9505, 1701, 2, 6, "1/4", "paid 5,000 closed 1 sold 2"},
        {9505, 1701, 5, 5, "4/4", "paid 5,000 closed 1 sold 1"},
        {9506, 1707, 2, 6, "1/4", "lost 9,000 of 2 and 6"},
        {9506, 1707, 5, 1, "4/1", "lost 9,000 of 5 and 1"},
        {9506, 1707, 9, 10, "7/7", "lost 9,000 of 9 and 10"},
        {9505, 1701, 9, 10, "7/7", "paid 5,000 closed 2 sold 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + std::to_string(c.branches) + " branches, " +
                     std::to_string(c.factories) + " factories");
        sql("SAVEPOINT antitrust_case");
        plants(c.branches, c.factories);
        due(c.type, c.choice, "Fines", "0");
        EXPECT_EQ(counts(), c.after);
        EXPECT_EQ(value("SELECT Body FROM Memos"), c.memo);
        sql("ROLLBACK TO antitrust_case; RELEASE antitrust_case");
    }
}

// A settlement's branches and factories are drawn by the database, so the news item's picture
// is the game's first draw; a lost suit whose remedy is no known word books its fine and draws nothing.
TEST_F(Antitrust, TheNewsPictureIsTheGamesFirstDrawAndAnUnknownRemedyDrawsNothing) {
    plants(6, 3);
    gd->random().seed(5);
    RandomGenerator twin;
    twin.seed(5);
    const std::string picture = "Lawsuit" + std::to_string(twin.nextIntUpTo(11) + 1) + ".jpg";
    due(9505, 1701, "", "0");
    EXPECT_EQ(counts(), "4/2");
    ASSERT_EQ(gd->newsItems.size(), 1u);
    EXPECT_EQ(gd->newsItems[0].image, picture);
    EXPECT_EQ(gd->random().nextInt(), twin.nextInt()) << "no other game draw";

    sql("DELETE FROM MiscExpenditures");
    due(9505, 1700, "Pardon", "0");
    EXPECT_EQ(costs(), "0:Lost Antitrust Lawsuit:9000");
    EXPECT_EQ(gd->newsItems.size(), 0u);
    EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
}

TEST_F(Antitrust, LostSuitsSpinOffTheMarquesOrSplitTheCompanyByRegion) {
    // Two marques with a factory each in cities 4 and 5; the player holds shares of one of them.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, "
        "IMAGE_RACING, IMAGE_WORK) VALUES (7, 'Seven', 0, 0, 2, 0, 0, 0, 0), (8, 'Eight', 0, 0, 2, 0, 0, 0, 0)");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID) VALUES (7, 0, 7, 4), (8, 0, 8, 5)");
    // Plants in region 1 (city 2, home), region 2 (city 1) and region 3 (cities 3 and 6).
    branch(1, 0, 1);
    branch(2, 0, 2);
    branch(3, 0, 3);
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID) VALUES (1, 0, 0, 6)");

    sql("SAVEPOINT marque_split");
    // A marque the player ended stays ended and does not count among the marques sharing the funds.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, "
        "IMAGE_RACING, IMAGE_WORK) VALUES (9, 'Nine', -1, 0, 2, 0, 0, 0, 0)");
    // A marque keeps the behaviour it had as a marque.
    sql("INSERT INTO AIData (CompID, GenericDesigner, Rating_Performance, DesignAggression, StateI, sIPosition) VALUES "
        "(7, 0, 0.2, 0.9, 'Racing', 3)");
    services->words.insert({{8098, "{0} broken up"}, {8099, "{0} loses its marques"}, {8097, "{0} split by region"}});
    due(9505, 1702, "MarqueSplit", "0");
    ASSERT_EQ(gd->newsItems.size(), 1u);
    EXPECT_EQ(gd->newsItems[0].headline + "|" + gd->newsItems[0].body,
              "Player Motors broken up|Player Motors loses its marques");
    EXPECT_EQ(value("SELECT GenericDesigner || '|' || Rating_Performance || '|' || DesignAggression || '|' || StateI || "
                    "'|' || sIPosition FROM AIData WHERE CompID = 7"),
              "0|0.2|0.9|Racing|3");
    EXPECT_EQ(value("SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID) FROM CompanyList WHERE ID IN (7, 8, 9)"),
              "7:1:7,8:1:8,9:-1:0");
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || '@' || Company_ID) FROM (SELECT * FROM FactoryInfo ORDER BY "
                    "Factory_ID)"),
              "1@0,7@7,8@8");
    // Each funded with 1 / (2 x 2) of half the player's cash plus its value (50,000, a row, no costs).
    EXPECT_EQ(value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 7"), std::to_string(100000 / 2 / 4 + 50000));
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyID = 0"), "0") << "the player keeps no shares";
    EXPECT_EQ(costs(), "0:Lost Antitrust Lawsuit:9000 0:MarqueSpinoff:62500 0:MarqueSpinoff:62500");
    EXPECT_EQ(value("SELECT Body FROM Memos"), "marques 9,000");
    sql("ROLLBACK TO marque_split; RELEASE marque_split");

    // Each region's new company is funded with 0.15 of half the player's cash on top of its value:
    // 200,000 more cash gives it 15,000 more.
    sql("SAVEPOINT richer");
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 300000 WHERE ID = 0");
    due(9505, 1703, "Split", "0");
    const std::string richer = value("SELECT group_concat(FUNDS_ONHAND - 15000) FROM CompanyList WHERE ID > 8");
    ASSERT_NE(richer.find(','), std::string::npos) << "two new companies";
    sql("ROLLBACK TO richer");
    sql("RELEASE richer");
    due(9505, 1703, "Split", "0");
    EXPECT_EQ(value("SELECT group_concat(FUNDS_ONHAND) FROM CompanyList WHERE ID > 8"), richer);
    EXPECT_EQ(value("SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID) FROM CompanyList WHERE ID IN (7, 8)"),
              "7:1:7,8:1:8");
    // Two new companies, for regions 2 and 3; the home region's branch stays.
    const std::string regionTwo = value("SELECT Company_ID FROM BranchInfo WHERE Branch_ID = 1");
    const std::string regionThree = value("SELECT Company_ID FROM BranchInfo WHERE Branch_ID = 3");
    EXPECT_EQ(value("SELECT Company_ID FROM BranchInfo WHERE Branch_ID = 2"), "0");
    EXPECT_NE(regionTwo, "0");
    EXPECT_NE(regionThree, "0");
    EXPECT_NE(regionTwo, regionThree);
    EXPECT_EQ(value("SELECT Company_ID FROM FactoryInfo WHERE Factory_ID = 1"), regionThree);
    EXPECT_EQ(value("SELECT ACTIVE || ':' || OWNER_ID FROM CompanyList WHERE ID = " + regionTwo), "1:" + regionTwo);
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyID = 0"), "0");
    EXPECT_EQ(value("SELECT Body FROM Memos"), "split 9,000");
    // The region's new company is the court's doing: its founding books a cost of 0 for each region.
    EXPECT_EQ(value("SELECT group_concat(CompanyID || ':' || Cost || ':' || Active, ' ') FROM MiscExpenditures WHERE "
                    "CostType = 'NewMarques'"),
              "0:0:1 0:0:1");
    ASSERT_EQ(gd->newsItems.size(), 1u);
    EXPECT_EQ(gd->newsItems[0].headline + "|" + gd->newsItems[0].body,
              "Player Motors broken up|Player Motors split by region");
    // Each region's company is run by the generic designer's behaviour, its planner's states cleared.
    for (const std::string& company : {regionTwo, regionThree})
        EXPECT_EQ(value("SELECT GenericDesigner || '|' || Rating_Performance || '|' || Rating_Drivability || '|' || "
                        "Rating_Luxury || '|' || Rating_Safety || '|' || Rating_Fuel || '|' || Rating_Power || '|' || "
                        "Rating_Cargo || '|' || Rating_Dependability || '|' || DesignAggression || '|' || SellAggression "
                        "|| '|' || BuildAggression || '|' || MarketingAggression || '|' || CostAggression || '|' || "
                        "QualityAggression || '|' || PriceAggression || '|' || ExpansionAggression || '|' || ClusterSpace "
                        "|| '|' || ExportDesigns || '|' || ImportDesigns || '|' || StateI || '|' || sIPosition || '|' || "
                        "StateII || '|' || sIIPosition || '|' || siVariableData || '|' || siiVariableData FROM AIData "
                        "WHERE CompID = " + company),
                  "1|0.4|0.5|0.4|0.5|0.6|0.4|0.4|0.6|0.3|0.3|0.4|0.4|0.6|0.4|0.5|0.6|0.5|0.5|0.5|Empty|-1|Empty|-1||")
            << company;
}

}  // namespace
