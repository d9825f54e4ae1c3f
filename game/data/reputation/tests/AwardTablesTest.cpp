// The award tables of a year as HTML rows, the marque catalogue's company list and the
// all-time vehicle superlatives.
#include "data/testing/MarketWorld.h"

namespace {

class AwardTables : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        services->words[3609] = "World awards";
        services->words[3610] = "{0}: {1}";
        services->words[3593] = "s to 60";
        // The unit templates of the player's default units (inches, pounds, hp, ft-lbs, mpg,
        // cubic inches, mph), so a record shown in the wrong unit kind shows nothing.
        for (auto [id, unit] : {std::pair{12497, "in"}, {12504, "lbs"}, {12579, "hp"}, {12510, "ft-lbs"},
                                {12508, "mpg"}, {12519, "ci"}, {12516, "mph"}})
            services->words[id] = std::string("{0} ") + unit;
        sql("DELETE FROM YearAwards");
    }
};

TEST_F(AwardTables, AYearsTableListsItsAwardsEscaped) {
    sql("INSERT INTO YearAwards (Year, Priority, Catagory, CarName, Location) VALUES "
        "(1949, 1, 'Sedan', '1949 Acme Zephyr', 0), (1949, 2, 'Coupe', '1949 <b>Bold</b> & Co', 0), "
        "(1949, 0, 'Vehicle of the Year', '1949 Acme Zephyr', 0), (1950, 1, 'Sedan', '1950 Acme Novo', 0), "
        "(1949, 1, 'Sedan', 'Elsewhere', 2)");
    const std::string wide = "<tr><td colspan=\"2\" style=\"border: 1px solid black;\">";
    const std::string row = "<tr><td style=\"border: 1px solid black;\">";
    const std::string cell = "</td><td style=\"border: 1px solid black;\">";
    // From January to November the tables show the year before; category awards by priority
    // descending, the vehicle of the year last; stored names escaped.
    EXPECT_EQ(gd->getYearAwards(7), wide + "World awards</td></tr>" + row + "Coupe" + cell +
                                        "1949 &lt;b&gt;Bold&lt;/b&gt; &amp; Co</td></tr>" + row + "Sedan" + cell +
                                        "1949 Acme Zephyr</td></tr>" + wide +
                                        "Vehicle of the Year: 1949 Acme Zephyr</td></tr>");
    gd->currentTurn = 12;
    EXPECT_EQ(gd->getYearAwards(7), wide + "World awards</td></tr>" + row + "Sedan" + cell + "1950 Acme Novo</td></tr>");
    EXPECT_EQ(gd->getYearAwards(0), "");
    EXPECT_EQ(gd->getYearAwards(8), "");
}

TEST_F(AwardTables, TheCompanyListStartsWithThePlayer) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) VALUES (2, 'Alpha', 1, 2), (3, 'Marque', 1, 1), "
        "(4, 'Gone', -1, 4), (5, 'Beta', 0, 5)");
    EXPECT_EQ(gd->getAllCarCompaniesEver(), (std::list<int>{0, 2, 5, 1}));  // Alpha, Beta, Rival Works
}

TEST_F(AwardTables, SuperlativesNameTheRecordHolders) {
    EXPECT_EQ(gd->getSuperlatives(1), "") << "no vehicle";
    car(1, 0, 50, 100);
    car(2, 1, 50, 100);
    car(3, 1, 50, 100);
    sql("UPDATE CarInfo SET YearBuilt = 1950, Trim = 'Acme', Name = 'Car' || Car_ID, Engine_ID = Car_ID");
    sql("UPDATE CarInfo SET Spec_Length = 200, Spec_Weight = 1640, Spec_HP = 200, Spec_AccellerationSix = 0, "
        "sold_all_time = 10 WHERE Car_ID = 1");
    sql("UPDATE CarInfo SET Spec_Length = 150, Spec_Weight = 1780, Spec_HP = 210, Spec_AccellerationSix = 9.5, "
        "sold_all_time = 99 WHERE Car_ID = 2");
    sql("UPDATE CarInfo SET Spec_Height = 60, Spec_Torque = 150, Spec_RPM = 5000, Spec_Fuel = 20.5, "
        "Spec_TopSpeed = 150, Spec_AccellerationHund = 10.5 WHERE Car_ID = 1");
    sql("UPDATE CarInfo SET Spec_Height = 55, Spec_Torque = 300, Spec_RPM = 6000, Spec_Fuel = 30.25, "
        "Spec_TopSpeed = 120, Spec_AccellerationHund = 0 WHERE Car_ID = 2");
    sql("UPDATE CarInfo SET Spec_Height = 70, Spec_Torque = 100, Spec_RPM = 4000, Spec_Fuel = 10, "
        "Spec_TopSpeed = 180, Spec_AccellerationHund = 11 WHERE Car_ID = 3");
    sql("UPDATE CarInfo SET Spec_Length = 180, Spec_Weight = 900, Spec_HP = 0, Spec_AccellerationSix = 12.25, "
        "sold_all_time = 5 WHERE Car_ID = 3");
    sql("DELETE FROM EngineInfo");
    sql("INSERT INTO EngineInfo (Engine_ID, size_cc, UsesDisplacement) VALUES (1, 3000, 1), (2, 1200, 1), (3, 900, 0)");
    struct Case {
        int kind;
        std::string text;
    } cases[] = {
        {1, "200 in -- 1950 Acme Car1"},
        {2, "150 in -- 1950 Acme Car2"},
        {3, "70 in -- 1950 Acme Car3"},
        {4, "55 in -- 1950 Acme Car2"},
        {5, "3924 lbs -- 1950 Acme Car2"},  // 1780 x 2.20462262 = 3924.2
        {6, "1984 lbs -- 1950 Acme Car3"},  // 1984.16
        {7, "183 ci --1950 Acme Car1"},  // 3000 x 0.061023746 = 183.07
        {8, "73 ci --1950 Acme Car2"},   // 73.23; the engine without displacement is skipped
        {9, "210 hp --1950 Acme Car2"},
        // 1640 / 200 = 8.2 and 1780 / 210 = 8.48 both rank as 8: the first row is named, its exact ratio shown;
        // the vehicle without power is left out.
        {10, "8.200kg/hp --1950 Acme Car1"},
        {11, "300 ft-lbs -- 1950 Acme Car2"},
        {12, "6000RPMs --1950 Acme Car2"},
        {13, "30.25 mpg --1950 Acme Car2"},
        {14, "9.500s to 60 -- 1950 Acme Car2"},  // a time of 0 is no sprint
        {15, "10.500s to 60 -- 1950 Acme Car1"},
        {16, "111 mph -- 1950 Acme Car3"},  // 180 x 0.621371192 = 111.8
        {17, "99  -- 1950 Acme Car2"},
        {18, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(gd->getSuperlatives(c.kind), c.text) << c.kind;
    // Later engines of equal sizes: the first met keeps the largest and the smallest.
    car(4, 1, 50, 100);
    car(5, 1, 50, 100);
    sql("UPDATE CarInfo SET YearBuilt = 1950, Trim = 'Acme', Name = 'Car' || Car_ID, Engine_ID = Car_ID WHERE Car_ID > 3");
    sql("INSERT INTO EngineInfo (Engine_ID, size_cc, UsesDisplacement) VALUES (4, 3000, 1), (5, 1200, 1)");
    EXPECT_EQ(gd->getSuperlatives(7), "183 ci --1950 Acme Car1");
    EXPECT_EQ(gd->getSuperlatives(8), "73 ci --1950 Acme Car2");
    // An engine of id 0 is chosen like any other and names its vehicle.
    car(6, 1, 50, 100);
    sql("UPDATE CarInfo SET YearBuilt = 1950, Trim = 'Acme', Name = 'Car6', Engine_ID = 0 WHERE Car_ID = 6");
    sql("INSERT INTO EngineInfo (Engine_ID, size_cc, UsesDisplacement) VALUES (0, 4000, 1)");
    EXPECT_EQ(gd->getSuperlatives(7), "244 ci --1950 Acme Car6");  // 4000 x 0.061023746 = 244.09
    // Weight to power: car 4's 300 / 200 ranks as 1 and leads; car 7's half a horsepower is 0 as a whole
    // number, so its quotient has no value, counts 0 and leads in turn, showing 100 / 0.5. Were a quotient
    // of no value to count 1, car 7 would tie with car 4 at 1, and only the database giving ties back in
    // scan order (car 4 first) shows it; the query orders by the quotient alone. The quotients are whole
    // numbers, so no input without a tie tells the two apart.
    sql("UPDATE CarInfo SET Spec_Weight = 300, Spec_HP = 200 WHERE Car_ID = 4");
    EXPECT_EQ(gd->getSuperlatives(10), "1.500kg/hp --1950 Acme Car4");
    car(7, 1, 50, 100);
    sql("UPDATE CarInfo SET YearBuilt = 1950, Trim = 'Acme', Name = 'Car7', Spec_Weight = 100, Spec_HP = 0.5 "
        "WHERE Car_ID = 7");
    EXPECT_EQ(gd->getSuperlatives(10), "200.000kg/hp --1950 Acme Car7");
    // A later vehicle with the smallest engine: only the first of its vehicles is named.
    car(8, 1, 50, 100);
    sql("UPDATE CarInfo SET YearBuilt = 1950, Trim = 'Acme', Name = 'Car8', Engine_ID = 2 WHERE Car_ID = 8");
    EXPECT_EQ(gd->getSuperlatives(8), "73 ci --1950 Acme Car2");
}

// A save whose award and design tables are gone: each query logs its own head line.
TEST_F(AwardTables, EachQueryOfADamagedSaveLogsItsOwnLine) {
    sql("DROP TABLE YearAwards; DROP TABLE CarInfo");
    CarInfoStruct minima, maxima, lowest, highest;
    expectLogHeads({
        {[&] { gd->getYearAwards(1); }, "Exception Occured getYearAwards.\n"},
        {[&] { gd->getSuperlatives(1); }, "Exception Occured getSuperlatives.\n"},
        {[&] { gd->carTypeAverageAndOutliersRatings(minima, maxima, lowest, highest, "Sedan", 1); },
         "Exception Occured carTypeAverageAndOutliersRatings.\n"},
        {[&] {
             sql("DROP TABLE CompanyList");
             gd->getAllCarCompaniesEver();
         },
         "Exception Occured getAllCarCompaniesEver.\n"},
    });
}

}  // namespace
