// Factories, branches and design rows written into an open game.
#include "data/testing/DataFixture.h"

namespace {

class Facilities : public DataFixture {
protected:
    // The base fixture is set up before the game is made in it. A failed assertion here is fatal,
    // so the test body does not run without a game.
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_TRUE(makeGame("Works", 1900, 0));
    }
    // Only company, city, build cost and building months vary between the tests. The name carries
    // single quotes, which would break an SQL text pasted together without escaping.
    bool factory(int company, const std::string& city, std::uint64_t cost, float months) {
        return gd->insertNewFactory(company, city, 1000, 0, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 20, 20, 20, 20, 1, cost,
                                    500, 1, 1900, 5, "Plant 'B'", months);
    }
    // Only the association varies among the rates, because the starting dealers depend on it. The
    // 10 comes back as Current_Max_Employees in the test below.
    bool branch(int company, const std::string& city, float association) {
        return gd->insertNewBranch(company, city, 0.2f, 0.2f, 0.2f, 0.2f, association, 0.2f, 100, 10, 50, 9, 9);
    }
};

TEST_F(Facilities, FactoriesSplitTheirBuildCostAndOnePerCityForThePlayer) {
    EXPECT_FALSE(factory(0, "2", 1000, 1));  // the headquarters factory stands there
    // The monthly share is the cost divided by the months with the fraction dropped: 1,200,005 /
    // 12 = 100,000.4 is stored as 100000.
    EXPECT_TRUE(factory(0, "1", 1200005, 12));
    EXPECT_EQ(value("SELECT MonthlyConstructCosts FROM FactoryInfo WHERE Company_ID=0 AND City_ID=1"), "100000");
    EXPECT_EQ(value("SELECT FactoryName FROM FactoryInfo WHERE Company_ID=0 AND City_ID=1"), "Plant 'B'");
    // Built, not leased, by its owner; no vehicle on its 5 lines yet; tooled in its finish year.
    EXPECT_EQ(value("SELECT Creator_ID || ' ' || Owned || ' ' || Lease_Amount || ' ' || CarsInProduction || ' ' || "
                    "MaxCarsInProduction || ' ' || BuildTurn || ' ' || BuildYear || ' ' || ToolYears FROM FactoryInfo "
                    "WHERE Company_ID=0 AND City_ID=1"),
              "0 1 0 0 5 1 1900 1900");
    // A factory still being built answers with its months left as a negative number, a finished
    // one with its positive id, so callers must look at the sign and not just for a value other
    // than 0.
    EXPECT_EQ(gd->getFactory("1"), -12);
    // Half a month must not double the instalment: 777 / 0.5 would be 1554, but the share stays at
    // the full cost.
    EXPECT_TRUE(factory(0, "3", 777, 0.5f));
    EXPECT_EQ(value("SELECT MonthlyConstructCosts FROM FactoryInfo WHERE Company_ID=0 AND City_ID=3"), "777");
    EXPECT_GT(gd->getFactory("2"), 0);
    EXPECT_TRUE(factory(5, "2", 10, 1));
    EXPECT_TRUE(factory(5, "2", 10, 1));  // rivals may build a second one
}

TEST_F(Facilities, BranchesStartWithDealersByAssociationAndYear) {
    // The dealers do not simply rise with the association: in 1900 they go from 6 to 7 and then
    // drop to 1 at 0.5 and above, while 0.8 gives 6 again in 1908. They are text because they are
    // compared with a value read as text.
    struct Case {
        int year;
        float association;
        const char* dealers;
    } cases[] = {{1900, 0.05f, "6"}, {1900, 0.1f, "7"}, {1900, 0.2f, "7"}, {1900, 0.35f, "7"},
                 {1900, 0.5f, "1"},  {1900, 0.8f, "1"}, {1908, 0.8f, "6"}};
    // Each case builds for a new company, 10 to 16, so the query by company finds just the branch
    // of that case.
    int rival = 10;
    for (const auto& c : cases) {
        gd->currentYear = c.year;
        ASSERT_TRUE(branch(rival, "1", c.association));
        EXPECT_EQ(value("SELECT Current_Dealer FROM BranchInfo WHERE Company_ID=" + std::to_string(rival)), c.dealers)
            << c.year << " " << c.association;
        ++rival;
    }
    // Seven rival branches have been built by now and the counter still reads 1, so it does not
    // follow the rivals' building.
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='BranchesBuiltThisYear'"), "1");
    // The refused branch must leave the counter alone: over this call and the next it rises by
    // one, from 1 to 2.
    EXPECT_FALSE(branch(0, "2", 0.2f));
    EXPECT_TRUE(branch(0, "3", 0.2f));
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible='BranchesBuiltThisYear'"), "2");
    EXPECT_EQ(value("SELECT Current_Max_Employees FROM BranchInfo WHERE Company_ID=0 AND City_ID=3"), "10");
    EXPECT_GT(gd->getBranch(0, "3"), 0);
    // City 1 holds the rivals' seven branches, but a company without one of its own there gets 0.
    EXPECT_EQ(gd->getBranch(0, "1"), 0);
    EXPECT_TRUE(gd->retreiveBranchInfoForModding("3"));
}

TEST_F(Facilities, DesignsTakeTheNextIdAndKeepTheirNames) {
    std::vector<float> sliders(19, 0.35f);
    // The designing company is 3 in each call; just the name and the creator change. The sizes
    // 400, 180, 900, 100 and 80 are the ones the search below looks for.
    auto chassis = [&](const std::string& name, int creator) {
        return gd->createNewChassis(3, name, 400, 180, 900, 100, 80, sliders, "Leaf", "Leaf", "Ladder", "RWD", 10,
                                    20, 30, 40, 50, 5, 6, -2, 1000, 50, 10, 1900, 0.35f, creator);
    };
    // Blanks are cut from the end of a name but kept at its start, and an apostrophe goes in
    // unchanged. A creator of -1 stands for the designing company, so this row gets creator 3
    // while the next keeps its 7.
    EXPECT_EQ(chassis("Frame O'Neil  ", -1), 1);
    EXPECT_EQ(chassis("  Second", 7), 2);
    EXPECT_EQ(value("SELECT Name FROM ChassisInfo WHERE Chassis_ID=1"), "Frame O'Neil");
    EXPECT_EQ(value("SELECT Name FROM ChassisInfo WHERE Chassis_ID=2"), "  Second");
    EXPECT_EQ(value("SELECT Creator_ID FROM ChassisInfo WHERE Chassis_ID=1"), "3");
    EXPECT_EQ(value("SELECT Creator_ID FROM ChassisInfo WHERE Chassis_ID=2"), "7");
    EXPECT_EQ(value("SELECT Org_Turns || ' ' || Finished_Turns || ' ' || Overall_Comfort || ' ' || Moral "
                    "FROM ChassisInfo WHERE Chassis_ID=1"),
              "-2 -2.0 20.0 100");
    // The sizes are numbers, so the searches for a chassis by its length, width, weight and bay find it.
    EXPECT_EQ(gd->readInt64("SELECT COUNT(*) FROM ChassisInfo WHERE ChassisLengthCM < ? AND ChassisWidthCM >= ? AND "
                            "ChassisWeightKG <= ? AND ChassisMaxEngineLength > ? AND ChassisMaxEngineWidth > ?",
                            {500, 180, 900, 99, 79}, -1),
              2);
    // The next id follows from the rows still in the table, not from a running counter, so the id
    // of a deleted last design is given out again. Any reference left to chassis 2 would then meet
    // the new design.
    gd->statement().SqlStatement("DELETE FROM ChassisInfo WHERE Chassis_ID=2");
    EXPECT_EQ(chassis("Again", -1), 2);

    // Engines and gearboxes number their designs in their own tables, so both start at 1 although
    // two chassis exist.
    EXPECT_EQ(gd->createNewEngine(0, "V8", "8", "V", "Petrol", "Natural", std::vector<float>(13, 0.5f), 100, 200,
                                  4000, 300, 5000, 60, 50, true, 12.5f, 5, 5, 40, 30, 20, 60, 3.0f, 100, 9000, 1900, 5,
                                  80.0f, 90.0f, 50.0f, "OHV", 1, 0.5f, false, 8, 0.35f, -1),
              1);
    // The two flags are stored as the words true and false, not as 1 and 0, so queries on these
    // columns must compare with the words.
    EXPECT_EQ(value("SELECT EngineTransverse || ' ' || Turbine FROM EngineInfo"), "true false");
    EXPECT_EQ(gd->createNewGearbox(0, "Box", 4, 1, 0, 0, 0, 1.0f, 3.5f, 1.2f, std::vector<float>(8, 0.5f),
                                   std::vector<float>(8, 0.5f), "Manual", 1, 2, 3, 4, 5, 60, 300, 4000, 3, 4, 5, 6,
                                   1900, 250, 7, 0.35f, -1),
              1);

    // A design that cannot be stored gets no id.
    gd->statement().SqlStatement("DROP TABLE GearboxInfo");
    // Ids start at 1, which leaves 0 free to tell the caller that nothing was stored.
    EXPECT_EQ(gd->createNewGearbox(0, "Box", 4, 1, 0, 0, 0, 1.0f, 3.5f, 1.2f, {}, {}, "Manual", 1, 2, 3, 4, 5, 60,
                                   300, 4000, 3, 4, 5, 6, 1900, 250, 7, 0.35f, -1),
              0);
    EXPECT_TRUE(logged("\nException Occured building a gearbox.\nfile: "));
}

TEST_F(Facilities, CalendarReadsFirstYearAndLastTurn) {
    // These rows repeat names that the new game has already stored, so the reads below show which
    // of two entries counts: the first for the year, the last for the turn.
    gd->statement().SqlStatement("INSERT INTO GameInfo VALUES ('Current_Year', '1999'), ('Current_Turn', '5')");
    EXPECT_EQ(gd->getCurrentYear(false), 1900);
    EXPECT_EQ(gd->getCurrentTurn(false), 5);
    EXPECT_EQ(gd->getCurrentTurn(true), 1);
    std::string date, company, funds, finance, stock, debt, expenses;
    // The panel takes its text for the stock from the word table, so the entry is set here to have
    // a known word to compare.
    services->words[12368] = "private";
    gd->officeBottomPanelInfo(date, company, funds, finance, stock, debt, expenses);
    EXPECT_EQ(date, "1/1900");
    EXPECT_EQ(company, "Acme Motors");
    EXPECT_EQ(stock, "private");
}

// The modification window's months until a pending resize: entries dated by Year x 12 + Turn
// after the current month (6/1950); this month's entry is not pending.
TEST_F(Facilities, APendingResizeCountsTheMonthsLeftAcrossTheYear) {
    // The current month has the key 1950 x 12 + 6 = 23406. An entry for 2/1951 has 1951 x 12 + 2 =
    // 23414, which leaves 8 months; subtracting the turns alone would give -4.
    gd->currentTurn = 6;
    gd->currentYear = 1950;
    const struct {
        int turn, year, months;
    } rows[] = {{2, 1951, 8}, {7, 1950, 1}, {6, 1950, 0}};
    for (const auto& r : rows) {
        // The entry of the row before has to go, since it would still be pending and has the same
        // index.
        gd->exec("DELETE FROM DelayedActions");
        gd->run("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, OtherInfo, CompanyID) VALUES "
                "(1, 'FactoryResize', ?, ?, '2', 0)",
                {r.turn, r.year});
        std::string name;
        float quality = 0, capacity = 0, efficiency = 0, tech = 0;
        // resize starts at -1, so the 0 expected for this month's entry must have been written by
        // the call.
        int finished = 0, resize = -1, lines = 0;
        EXPECT_TRUE(gd->retreiveFactoryInfoForModding("2", name, quality, capacity, efficiency, tech, finished, resize,
                                                      lines));
        EXPECT_EQ(resize, r.months) << r.turn << "/" << r.year;
    }
    // This month's entry first and one due in 8/1950 after it: only the later one is pending.
    gd->exec("DELETE FROM DelayedActions");
    // The search must not end at the first entry for the city: 6/1950 is passed over and 8/1950
    // gives 2 months.
    gd->exec("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, OtherInfo, CompanyID) VALUES "
             "(1, 'FactoryResize', 6, 1950, '2', 0), (2, 'FactoryResize', 8, 1950, '2', 0)");
    std::string name;
    float quality = 0, capacity = 0, efficiency = 0, tech = 0;
    int finished = 0, resize = -1, lines = 0;
    EXPECT_TRUE(gd->retreiveFactoryInfoForModding("2", name, quality, capacity, efficiency, tech, finished, resize, lines));
    EXPECT_EQ(resize, 2);
}

// Different components: the distinct vehicles, chassis, engines and gearboxes of a player's
// factory less 4, never below 0; rival factories are not counted.
TEST_F(Facilities, DifferentComponentsCountWhatAFactoryBuildsBeyondOneOfEach) {
    // Lines already in the table could share the indexes 1 to 5 used below.
    gd->exec("DELETE FROM CarManufactor");
    // All three start at 9, a value the calculation does not give here, so a factory that was left
    // out can be told from one that was counted.
    gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, DifferentComponentsUsed) VALUES "
             "(70, 0, 1, 9), (71, 0, 3, 9), (72, 4, 3, 9)");
    // Factory 70: two vehicles on one chassis, engine and gearbox: 2 + 1 + 1 + 1 - 4 = 1.
    // Factory 71: one of each: 0. Factory 72 (a rival's) keeps its 9.
    gd->exec("INSERT INTO CarManufactor (Index_ID, Factory_ID, Company_ID, Car_ID, Chassis_ID, Engine_ID, Gearbox_ID) "
             "VALUES (1, 70, 0, 1, 5, 6, 7), (2, 70, 0, 2, 5, 6, 7), (3, 71, 0, 1, 5, 6, 7), (4, 72, 4, 1, 2, 3, 4), "
             "(5, 72, 4, 2, 3, 4, 5)");
    gd->etFactoryComponentsUsedCostCalculator();
    // The inner query puts the factories in order before their values are joined, and the limit of
    // 70 keeps factories from the new game out of the text.
    EXPECT_EQ(value("SELECT group_concat(DifferentComponentsUsed, ' ') FROM (SELECT DifferentComponentsUsed FROM "
                    "FactoryInfo WHERE Factory_ID >= 70 ORDER BY Factory_ID)"),
              "1 0 9");
}

}  // namespace
