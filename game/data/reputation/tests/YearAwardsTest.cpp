// The year awards on a small world: regional and global category awards and vehicles of
// the year, the two passes, the win value formulas, the image bonuses and their cap, the
// player's memo and action log, and a second run in the same year.
#include "data/reputation/YearAwards.h"
#include "data/testing/MarketWorld.h"

namespace {

class YearAwards : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->currentYear = 1960;
        gd->currentTurn = 11;
        services->words[3596] = "Vehicle of the Year";
        services->words[3611] = "{0} of the Year";
        services->words[3613] = "Won:{0}";
        services->words[14871] = "{0}: {1}, {2}";
        services->words[19979] = "{0} wins with the {1}";
        services->words[19980] = "Global award";
        services->words[3612] = "Awards";
        sql("DELETE FROM CarInfo");
        sql("DELETE FROM CarDistro");
        sql("DELETE FROM Memos");
        sql("DELETE FROM PlayerActions");
        sql("UPDATE CarTypes SET Year = 1900, Death = 3000");  // Sedan, WealthIndex 3
        sql("INSERT INTO CarTypes (IndexID, CarType, WealthIndex, Year, Death) VALUES (2, 'Coupe', 2, 1900, 3000)");
        sql("UPDATE CompanyList SET IMAGE_WORK = 50, IMAGE_QUALITY = 50, IMAGE_GLOBAL_GENERAL = 50");
        sql("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 99.5 WHERE ID = 1");
        //  car company trim         type   built rating overall unit cost
        vehicle(1, 0, "O'Brien", "Sedan", 1960, 60, 50, 80000);
        vehicle(2, 1, "Rival Works", "Sedan", 1960, 55, 70, 2000);
        vehicle(3, 0, "O'Brien", "Coupe", 1955, 60, 50, 80000);
        vehicle(4, 1, "Rival Works", "Coupe", 1949, 90, 90, 80000);  // older than ten years: never eligible
        // Region 1 is city 2, region 2 city 1; region 3 (city 3) offers nothing.
        offer(1, 2, 1, "Sedan");
        offer(2, 2, 3, "Coupe");
        offer(3, 1, 1, "Sedan");
        offer(4, 1, 2, "Sedan");
        offer(5, 1, 3, "Coupe");
        offer(6, 1, 4, "Coupe");
    }
    void vehicle(int id, int company, const std::string& trim, const std::string& type, int built, double rating,
                 double overall, double unitCost) {
        auto& st = gd->statement();
        st.Prepare("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Name, CarType, YearBuilt, CarTypeRating, "
                   "Rating_Overall, unitcost, Completion_Time, Status, VehicleImg) VALUES (?, ?, ?, 'Zephyr', ?, ?, ?, "
                   "?, ?, 0, 1, 10)");
        st.BindInt(1, id);
        st.BindInt(2, company);
        st.BindString(3, trim);
        st.BindString(4, type);
        st.BindInt(5, built);
        st.BindDouble(6, rating);
        st.BindDouble(7, overall);
        st.BindDouble(8, unitCost);
        st.ExecuteAndFree();
    }
    void offer(int index, int city, int car, const std::string& type) {
        sql("INSERT INTO CarDistro (Index_ID, City_ID, Car_ID, CarType) VALUES (" + std::to_string(index) + ", " +
            std::to_string(city) + ", " + std::to_string(car) + ", '" + type + "')");
    }
};

TEST_F(YearAwards, RegionsThenTheWorldAreAwarded) {
    reputation::awardYearAwards(*gd);
    // Win values in 1960 (326 x 1960 - 61840 = 577120): unit cost 80000 gives P = 0.7, 2000 gives 288 -> 10.
    //   category: car 1: 60 + 10 + (1.5 - 3 / 4.0) x 0.7 = 70.525; car 2: 55 + 14 + 0.75 x 10 = 76.5;
    //   vehicle of the year: car 1: 12 + 30 + 0.7 = 42.7; car 2: 11 + 42 + 10 = 63.
    // Car 3 (1955) wins the coupes only in the second pass; car 4 (1949) never.
    const std::vector<std::string> expected = {
        "1|1|3|Coupe of the Year|1955 O'Brien Zephyr",   // region 1, second pass
        "1|2|1|Sedan of the Year|1960 O'Brien Zephyr",   // region 1, alone
        "1|0|1|Vehicle of the Year|1960 O'Brien Zephyr",  // only car 1 was built in 1960
        "2|1|3|Coupe of the Year|1955 O'Brien Zephyr",
        "2|2|2|Sedan of the Year|1960 Rival Works Zephyr",  // 76.5 beats 70.525
        "2|0|2|Vehicle of the Year|1960 Rival Works Zephyr",
        "0|1|3|Coupe of the Year|1955 O'Brien Zephyr",  // the counter runs on from region 6 (reset, no offers)
        "0|2|2|Sedan of the Year|1960 Rival Works Zephyr",
        "0|0|2|Vehicle of the Year|1960 Rival Works Zephyr",
    };
    EXPECT_EQ(column("SELECT Location || '|' || Priority || '|' || CarID || '|' || Catagory || '|' || CarName "
                     "FROM YearAwards ORDER BY IndexID"),
              expected);
    // Each award names the winner's company: the player's cars 1 and 3, the rival's car 2.
    EXPECT_EQ(column("SELECT CompID FROM YearAwards ORDER BY IndexID"),
              (std::vector<std::string>{"0", "0", "0", "0", "1", "1", "0", "1", "1"}));
    // Car 1: 0.5 + 1.5; car 3: 0.25 + 0.25 + 3 (second pass); car 2: 0.5 + 1.5 + 3 + 5.
    EXPECT_EQ(column("SELECT VehicleImg FROM CarInfo ORDER BY Car_ID"),
              (std::vector<std::string>{"12", "20", "13.5", "10"}));
    // Player: 0.1 + 0.2 + 0.05 + 0.05 + 0.4 = 0.8; rival: 0.1 + 0.2 + 0.5 + 1 = 1.8, its 99.5 capped at 100.
    EXPECT_EQ(value("SELECT ROUND(IMAGE_WORK, 6) FROM CompanyList WHERE ID = 0"), "50.8");
    EXPECT_EQ(value("SELECT ROUND(IMAGE_WORK, 6) || '/' || IMAGE_GLOBAL_GENERAL FROM CompanyList WHERE ID = 1"),
              "51.8/100.0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions"), "5");
    ASSERT_EQ(value("SELECT COUNT(*) FROM Memos"), "1");
    EXPECT_NE(value("SELECT Body FROM Memos").find("1955 O'Brien Zephyr: Coupe of the Year, "), std::string::npos);
    // Dated December of the award year, the player's, no achievement, a pop-up of priority 3.
    EXPECT_EQ(value("SELECT Type || '|' || Headline || '|' || Turn || '|' || Year || '|' || Achievement || '|' || "
                    "AchievementText || '|' || CompanyID || '|' || Priority FROM Memos"),
              "8|Awards|12|1960|0||0|3");
    EXPECT_TRUE(gd->newMemoFlag);
    // The world's vehicle of the year, a first-pass winner, is the news of January, marked important.
    ASSERT_EQ(gd->newsItems.size(), 1u);
    EXPECT_EQ(std::to_string(gd->newsItems[0].type) + "|" + std::to_string(gd->newsItems[0].turn) + "|" +
                  std::to_string(gd->newsItems[0].year) + "|" + gd->newsItems[0].headline + "|" +
                  gd->newsItems[0].image,
              "1|1|1960|Global award|GlobalAwards.jpg");
    EXPECT_EQ(gd->newsItems[0].body, "Rival Works wins with the 1960 Rival Works Zephyr");

    // The month end runs it once a year; a second run gives every award again, with its bonuses:
    // car 2 another 0.5 + 1.5 + 3 + 5.
    gd->awardYearAwards();  // the month end's operation
    EXPECT_EQ(value("SELECT COUNT(*) FROM YearAwards"), "18");
    EXPECT_EQ(value("SELECT VehicleImg FROM CarInfo WHERE Car_ID = 2"), "30");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "2");
}

TEST_F(YearAwards, AnOlderWinnerEarnsTheSecondPassBonuses) {
    // Only the player's 1955 coupe is offered, in region 1: it wins all four awards in the second pass.
    sql("DELETE FROM CarDistro WHERE Index_ID != 2");
    reputation::awardYearAwards(*gd);
    EXPECT_EQ(column("SELECT Location || '|' || Priority || '|' || CarID FROM YearAwards ORDER BY IndexID"),
              (std::vector<std::string>{"1|1|3", "1|0|3", "0|1|3", "0|0|3"}));
    // Company: 0.05 + 0.15 + 0.4 + 0.75 = 1.35; vehicle: 10 + 0.25 + 1.5 + 3 + 5 = 19.75.
    EXPECT_EQ(value("SELECT ROUND(IMAGE_WORK, 6) || '/' || ROUND(IMAGE_QUALITY, 6) || '/' || "
                    "ROUND(IMAGE_GLOBAL_GENERAL, 6) FROM CompanyList WHERE ID = 0"),
              "51.35/51.35/51.35");
    EXPECT_EQ(value("SELECT VehicleImg FROM CarInfo WHERE Car_ID = 3"), "19.75");
}

// The lone 1955 coupe wins all four awards in the second pass: its company gains 1.35 and the
// vehicle 9.75 (as above). Every image then stops at 100; 0.01 short of it stays.
TEST_F(YearAwards, EveryImageStopsAt100) {
    sql("DELETE FROM CarDistro WHERE Index_ID != 2");
    const struct {
        double work, quality, global, vehicle;
        const char* after;  // work/quality/global/vehicle
    } cases[] = {
        {98.66, 98.64, 98.66, 90.26, "100.0/99.99/100.0/100.0"},
        {98.64, 98.66, 98.64, 90.24, "99.99/100.0/99.99/99.99"},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM YearAwards");
        sql("UPDATE CompanyList SET IMAGE_WORK = " + std::to_string(c.work) + ", IMAGE_QUALITY = " +
            std::to_string(c.quality) + ", IMAGE_GLOBAL_GENERAL = " + std::to_string(c.global) + " WHERE ID = 0");
        sql("UPDATE CarInfo SET VehicleImg = " + std::to_string(c.vehicle) + " WHERE Car_ID = 3");
        reputation::awardYearAwards(*gd);
        EXPECT_EQ(value("SELECT ROUND(IMAGE_WORK, 6) || '/' || ROUND(IMAGE_QUALITY, 6) || '/' || "
                        "ROUND(IMAGE_GLOBAL_GENERAL, 6) || '/' || (SELECT ROUND(VehicleImg, 6) FROM CarInfo WHERE "
                        "Car_ID = 3) FROM CompanyList WHERE ID = 0"),
                  c.after);
    }
}

// Only vehicle types alive in the award year have a category: one born in it and one dying in it
// do, one born the next year or dead the year before does not.
TEST_F(YearAwards, EveryTypeAliveThisYearHasItsCategory) {
    sql("DELETE FROM CarDistro");
    sql("INSERT INTO CarTypes (IndexID, CarType, WealthIndex, Year, Death) VALUES (3, 'Born now', 2, 1960, 3000), "
        "(4, 'Dies now', 2, 1900, 1960), (5, 'Later', 2, 1961, 3000), (6, 'Gone', 2, 1900, 1959)");
    int car = 30, index = 1;
    for (const char* type : {"Born now", "Dies now", "Later", "Gone"}) {
        vehicle(car, 1, "Rival Works", type, 1960, 50, 50, 80000);
        offer(index++, 2, car++, type);
    }
    reputation::awardYearAwards(*gd);
    EXPECT_EQ(column("SELECT Catagory FROM YearAwards WHERE Location = 1 AND Priority > 0 ORDER BY Catagory"),
              (std::vector<std::string>{"Born now of the Year", "Dies now of the Year"}));
}

// A region's candidates of a type are the vehicles offered as that type in its cities: car 2 offered
// as a blob of "Sedan" in region 1, in a city off the map, and as a Sedan in region 3 (city 3) takes
// region 3 only; region 1's Sedan is still car 1's.
TEST_F(YearAwards, ARegionsCandidatesAreTheVehiclesOfferedAsTheTypeInItsCities) {
    sql("INSERT INTO CarDistro (Index_ID, City_ID, Car_ID, CarType) VALUES (7, 2, 2, CAST('Sedan' AS BLOB)), "
        "(8, 99, 2, 'Sedan'), (9, 3, 2, 'Sedan'), (10, 3, 2, 'Sedan')");
    reputation::awardYearAwards(*gd);
    EXPECT_EQ(column("SELECT Location || '|' || Priority || '|' || CarID FROM YearAwards WHERE Location IN (1, 3) "
                     "ORDER BY IndexID"),
              (std::vector<std::string>{"1|1|3", "1|2|1", "1|0|1", "3|1|2", "3|0|2"}));
}

// The sixth region gives its awards like the first.
TEST_F(YearAwards, TheSixthRegionHasItsAwards) {
    sql("DELETE FROM CarDistro");
    sql("UPDATE CitiesInfo SET REGION = 6 WHERE City_ID = 3");
    offer(1, 3, 1, "Sedan");
    reputation::awardYearAwards(*gd);
    EXPECT_EQ(column("SELECT Location || '|' || Priority || '|' || CarID FROM YearAwards WHERE Location > 0 ORDER BY "
                     "IndexID"),
              (std::vector<std::string>{"6|1|1", "6|0|1"}));
}

TEST_F(YearAwards, WinValuesDecideCloseCalls) {
    sql("DELETE FROM CarInfo");
    sql("DELETE FROM CarDistro");
    // Car 11 in 1960 at unit cost 57712: (326 x 1960 - 61840) / 57712 = 577120 / 57712 = 10, P = 1.0.
    //   coupe (W 2): 60 + 0.2 x 50 + (1.5 - 2 / 4.0) x 1.0 = 71.0; of the year: 0.2 x 60 + 0.6 x 50 + 1.0 = 43.0.
    // The rivals sell at no unit cost (P = 0), a hair either side of it:
    //   coupes 12 and 13: 70.995 and 71.005;
    //   sedans 14 and 15: of the year 0.2 x 40 + 0.6 x 58.325 = 42.995 and 0.2 x 40 + 0.6 x 58.341667 = 43.005;
    //   as sedans (W 3) 40 + 0.2 x 58.325 = 51.665 and 40 + 0.2 x 58.341667 = 51.668.
    vehicle(11, 0, "Player", "Coupe", 1960, 60, 50, 57712);
    vehicle(12, 1, "Rival", "Coupe", 1960, 70.995, 0, 0);
    vehicle(13, 1, "Rival", "Coupe", 1960, 71.005, 0, 0);
    vehicle(14, 1, "Rival", "Sedan", 1960, 40, 58.325, 0);
    vehicle(15, 1, "Rival", "Sedan", 1960, 40, 58.341667, 0);
    // A wagon exactly ten years old (1960 - 10) is still eligible in the second pass.
    sql("INSERT INTO CarTypes (IndexID, CarType, WealthIndex, Year, Death) VALUES (3, 'Wagon', 2, 1900, 3000)");
    vehicle(16, 1, "Rival", "Wagon", 1950, 10, 0, 0);
    // Region 1 (city 2): 11 and 12, sedan 14; region 2 (city 1): 11 and 13, wagon 16; region 3 (city 3): 11, sedan 15.
    offer(1, 2, 11, "Coupe");
    offer(2, 2, 12, "Coupe");
    offer(3, 2, 14, "Sedan");
    offer(4, 1, 11, "Coupe");
    offer(5, 1, 13, "Coupe");
    offer(6, 3, 11, "Coupe");
    offer(7, 3, 15, "Sedan");
    offer(8, 1, 16, "Wagon");
    sql("UPDATE CitiesInfo SET REGION = 3 WHERE City_ID = 3");
    reputation::awardYearAwards(*gd);
    const std::vector<std::string> expected = {
        "1|1|11", "1|2|14", "1|0|11",  // 71.0 beats 70.995; of the year 43.0 beats 42.995
        "2|1|13", "2|2|16", "2|0|13",  // 71.005 beats 71.0; the wagon in the second pass
        "3|1|11", "3|2|15", "3|0|15",  // of the year 43.005 beats 43.0
        "0|1|13", "0|2|15", "0|3|16", "0|0|15",  // the world: 71.005; 51.668 beats 51.665; 43.005 beats 14.201
    };
    EXPECT_EQ(column("SELECT Location || '|' || Priority || '|' || CarID FROM YearAwards ORDER BY IndexID"), expected);
}

// The price term P = 0.1 x ((326 x 1960 - 61840) div unit cost), at most 10, weighed by
// 1.5 - W / 4 in the category awards, on each side of its steps: a unit cost of 1 reaches the
// cap, 57713 the quotient 9 (one above 57712's 10). Each player's car (rating 60, overall 50)
// meets a rival of no unit cost (P = 0) rated a hair above it in region 1 and a hair below it in
// region 2.
TEST_F(YearAwards, ThePriceTermOnEachSideOfItsCapAndItsSteps) {
    sql("DELETE FROM CarInfo");
    sql("DELETE FROM CarDistro");
    // A type of no wealth index counts it as 0.
    sql("INSERT INTO CarTypes (IndexID, CarType, WealthIndex, Year, Death) VALUES (3, 'Wagon', 2, 1900, 3000), "
        "(4, 'Van', 2, 1900, 3000), (5, 'Truck', NULL, 1900, 3000)");
    struct Contest {
        const char* type;
        double unitCost;
        double value;  // the player's category value
    } contests[] = {
        {"Coupe", 1, 60 + 10 + (1.5 - 2 / 4.0) * 10},         // P capped at 10: 80
        {"Wagon", 57713, 60 + 10 + (1.5 - 2 / 4.0) * 0.9},    // 70.9
        {"Sedan", 57712, 60 + 10 + (1.5 - 3 / 4.0) * 1.0},    // 70.75
        {"Van", 80000.5, 60 + 10 + (1.5 - 2 / 4.0) * 0.721395},  // a fractional cost divides as a real: 70.721395
        {"Truck", 57712, 60 + 10 + (1.5 - 0 / 4.0) * 1.0},    // 71.5
    };
    int id = 20, index = 1;
    for (const Contest& c : contests) {
        const int player = ++id, above = ++id, below = ++id;
        vehicle(player, 0, "Player", c.type, 1960, 60, 50, c.unitCost);
        vehicle(above, 1, "Rival", c.type, 1960, c.value + 0.005, 0, 0);
        vehicle(below, 1, "Rival", c.type, 1960, c.value - 0.005, 0, 0);
        offer(index++, 2, player, c.type);  // region 1
        offer(index++, 2, above, c.type);
        offer(index++, 1, player, c.type);  // region 2
        offer(index++, 1, below, c.type);
    }
    reputation::awardYearAwards(*gd);
    EXPECT_EQ(column("SELECT Location || '|' || Catagory || '|' || CarID FROM YearAwards WHERE Location > 0 AND "
                     "Priority > 0 ORDER BY Location, Catagory"),
              (std::vector<std::string>{"1|Coupe of the Year|22", "1|Sedan of the Year|28", "1|Truck of the Year|34",
                                        "1|Van of the Year|31", "1|Wagon of the Year|25", "2|Coupe of the Year|21",
                                        "2|Sedan of the Year|27", "2|Truck of the Year|33", "2|Van of the Year|30",
                                        "2|Wagon of the Year|24"}));
}

// A run that fails part way keeps what it gave: the six regional awards with their bonuses and
// the player's four action-log lines; the world's awards, the memo and the caps are not done.
TEST_F(YearAwards, AFailedRunKeepsTheAwardsItGave) {
    // The world's awards are refused after every region's are given.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON YearAwards WHEN NEW.Location = 0 BEGIN SELECT RAISE(ABORT, 'busy'); "
        "END");
    log.clear();
    reputation::awardYearAwards(*gd);
    EXPECT_TRUE(logged("Exception Occured awardYearAwards.\n"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM YearAwards WHERE Location > 0") + "/" +
                  value("SELECT COUNT(*) FROM YearAwards") + "/" + value("SELECT COUNT(*) FROM PlayerActions") + "/" +
                  value("SELECT COUNT(*) FROM Memos"),
              "6/6/4/0");
    // Player: region 1's coupe 0.05, sedan 0.1 and vehicle of the year 0.2, region 2's coupe 0.05.
    EXPECT_EQ(value("SELECT ROUND(IMAGE_WORK, 6) FROM CompanyList WHERE ID = 0"), "50.4");
    // Car 1: 0.5 + 1.5; car 2: 0.5 + 1.5; car 3: 0.25 + 0.25; car 4 nothing.
    EXPECT_EQ(column("SELECT VehicleImg FROM CarInfo ORDER BY Car_ID"),
              (std::vector<std::string>{"12", "12", "10.5", "10"}));
}

}  // namespace
