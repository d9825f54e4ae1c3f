// The monthly magazine: its era's cover, the class challenge's tests, points and places worked
// by hand, the sections with their escaped names and news, the game's draws left as they were,
// and the one-page form of a small report browser.
#include <filesystem>
#include <map>

#include "core/Units.h"
#include "data/reports/ReportPages.h"
#include "data/reports/tests/PageChecks.h"
#include "data/testing/DataFixture.h"

namespace fs = std::filesystem;

namespace {

class MagazinePages : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        copySiteTemplates(user + "Sites/");
        ASSERT_TRUE(makeGame("Magazine", 1950, 1));
        gd->exec("DELETE FROM CarDistro");
        gd->exec("DELETE FROM AINews");
        gd->exec("UPDATE CitiesInfo SET City_COUNTRY = 'West<land>'");
        services->words[3580] = "{0} in {1}: {2}";
        services->words[3582] = "T1 {0} {1}|{2}|{3}|{4}|{5} {6}|{7} {8}";
        services->words[3583] = "T2 {0} {1}|{2}|{3} {4}|{5} {6}";
        services->words[3588] = "T3 {0} {1}|{2}|{3}|{4} {5}|{6} {7}";
        services->words[3589] = "R {0} {1}|{2} {3}|{4}|{5}|{6} {7}";
    }
    std::string page(const std::string& name) { return readFile(gd->reportFolder + name); }
    // A vehicle of the class on sale in city 2: its test figures and ratings.
    void entrant(int id, int company, const char* name, int topSpeed, int performance, float sixty, int torque,
                 int drivability, int hp, int weight, int comfort, int safety, int dependability, float fuel,
                 int braking = 0) {
        const std::string c = std::to_string(comfort);
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType, Spec_TopSpeed, "
                 "Rating_Performance, Spec_AccellerationSix, Spec_Torque, Rating_Drivability, Spec_HP, Spec_Weight, "
                 "Rating_Luxury, Rating_Quality, Rating_Cargo, Rating_Safety, Rating_Dependability, Spec_Fuel, "
                 "Spec_Braking, Status) VALUES (" + std::to_string(id) + ", " + std::to_string(company) + ", '" + name +
                 "', 'GT', 1950, 'Road<ster>', " + std::to_string(topSpeed) + ", " + std::to_string(performance) + ", " +
                 std::to_string(sixty) + ", " + std::to_string(torque) + ", " + std::to_string(drivability) + ", " +
                 std::to_string(hp) + ", " + std::to_string(weight) + ", " + c + ", " + c + ", " + c + ", " +
                 std::to_string(safety) + ", " + std::to_string(dependability) + ", " + std::to_string(fuel) + ", " +
                 std::to_string(braking) + ", 1)");
        gd->exec("INSERT INTO CarDistro (Company_ID, City_ID, Car_ID, CarType, SellPrice) VALUES (" +
                 std::to_string(company) + ", 2, " + std::to_string(id) + ", 'Road<ster>', 1000)");
    }
};

}  // namespace

TEST(MagazineCover, EachEraHasItsCoverWithNoneForTheThirtiesAndNineties) {
    // Each era's first year and the year before it.
    const std::pair<int, const char*> cases[] = {
        {1909, "MagazineCover1900"}, {1910, "MagazineCover1910"}, {1924, "MagazineCover1910"},
        {1925, "MagazineCover1920"}, {1935, "MagazineCover1920"}, {1939, "MagazineCover1920"},
        {1940, "MagazineCover1940"}, {1949, "MagazineCover1940"}, {1950, "MagazineCover1950"},
        {1959, "MagazineCover1950"}, {1960, "MagazineCover1960"}, {1969, "MagazineCover1960"},
        {1970, "MagazineCover1970"}, {1979, "MagazineCover1970"}, {1980, "MagazineCover1980"},
        {1999, "MagazineCover1980"}, {2000, "MagazineCover2000"}};
    for (const auto& [year, cover] : cases) EXPECT_EQ(reports::magazineCover(year), cover) << year;
}

TEST_F(MagazinePages, TheClassChallengeRanksThreeTestsAndThePointsTheyGive) {
    // Speed and power: (top speed + performance - 0 - 5 x sixty + torque + drivability) x hp / weight:
    // A (100 + 50 - 50 + 100 + 50) x 0.1 = 25, B (120 + 60 - 40 + 150 + 60) x 0.15 = 52.5,
    // C (90 + 40 - 60 + 90 + 40) x 0.08 = 16; D weighs nothing and is not tested.
    // Comfort: 3 x 30 = 90, 60, 150, 120. Running: (safety + 2 x dependability + quality + cargo)
    // x fuel: 90 x 20 = 1800, 70 x 20 = 1400, 130 x 10 = 1300, 110 x 15 = 1650.
    entrant(801, 1, "Alpha", 100, 50, 10, 100, 50, 100, 1000, 30, 10, 10, 20);
    entrant(802, 2, "Beta", 120, 60, 8, 150, 60, 150, 1000, 20, 10, 10, 20);
    entrant(803, 0, "Gamma", 90, 40, 12, 90, 40, 80, 1000, 50, 10, 10, 10);
    entrant(804, 3, "Delta", 0, 0, 0, 0, 0, 0, 0, 40, 10, 10, 15);
    services->words[12508] = "{0} mpg";
    RandomGenerator game = gd->random();
    ASSERT_TRUE(gd->generateHTMLClassChallenge());
    const std::string one = page("classChallenge1.html"), two = page("classChallenge2.html");
    // Rivals newest first, then the player's.
    EXPECT_NE(one.find("Road&lt;ster&gt; in West&lt;land&gt;: 4<br><br>1950 GT Delta<br>1950 GT Beta<br>1950 GT Alpha"
                       "<br>1950 GT Gamma"),
              std::string::npos)
        << one;
    // Three tested: 9, 8 and 7 points; four: 16, 15, 14, 13.
    EXPECT_NE(one.find("T1 GT Beta|"), std::string::npos);
    EXPECT_NE(one.find("|GT Alpha|GT Gamma<br><br><br>1) 1950 GT Beta<br>2) 1950 GT Alpha<br>3) 1950 GT Gamma</p>"),
              std::string::npos)
        << one;
    EXPECT_NE(two.find("T2 GT Gamma|Road&lt;ster&gt;|GT Delta|GT Alpha<br><br>1) 1950 GT Gamma<br>2) 1950 GT Delta"
                       "<br>3) 1950 GT Alpha<br>4) 1950 GT Beta"),
              std::string::npos)
        << two;
    // Running: Alpha 1800, Delta 1650, Beta 1400, Gamma 1300; the winner's 20 mpg.
    EXPECT_NE(two.find("T3 GT Alpha|Road&lt;ster&gt;|20 mpg|GT Delta|GT Beta<br><br>1) 1950 GT Alpha<br>2) 1950 GT Delta"
                       "<br>3) 1950 GT Beta<br>4) 1950 GT Gamma"),
              std::string::npos)
        << two;
    // Totals: Alpha 8 + 14 + 16 = 38, Beta 9 + 13 + 14 = 36, Gamma 7 + 16 + 13 = 36, Delta 15 + 15 = 30;
    // of the tied two, Gamma placed lower in the last test and is read first.
    EXPECT_NE(two.find("R GT Beta|GT Gamma|Road&lt;ster&gt;|West&lt;land&gt;|GT Alpha<br><br>1) 1950 GT Alpha"
                       "<br>2) 1950 GT Gamma<br>3) 1950 GT Beta<br>4) 1950 GT Delta"),
              std::string::npos)
        << two;
    EXPECT_TRUE(wellFormed(one));
    EXPECT_TRUE(wellFormed(two));
    EXPECT_EQ(gd->random().nextInt(), game.nextInt());
}

// Half the braking distance counts against both the speed test and the running test. Alpha
// leads Beta by 10 on torque (speed: x 0.1 for 100 hp over 1,000 kg) and by 5 on dependability
// (running: x 2, x fuel 10), and brakes in d more than Beta's 40: it keeps both leads while
// 0.5 d stays below 10 and loses both beyond.
TEST_F(MagazinePages, BrakingDistanceCountsAgainstTheSpeedAndRunningTests) {
    for (const auto& [d, leader] : {std::pair<int, const char*>{19, "Alpha"}, {21, "Beta"}}) {
        SCOPED_TRACE(d);
        gd->exec("DELETE FROM CarInfo");
        gd->exec("DELETE FROM CarDistro");
        entrant(801, 1, "Alpha", 100, 50, 10, 100, 50, 100, 1000, 30, 10, 15, 10, 40 + d);
        entrant(802, 2, "Beta", 100, 50, 10, 90, 50, 100, 1000, 30, 10, 10, 10, 40);
        ASSERT_TRUE(gd->generateHTMLClassChallenge());
        const std::string one = page("classChallenge1.html"), two = page("classChallenge2.html");
        EXPECT_NE(one.find(std::string("T1 GT ") + leader + "|"), std::string::npos) << one;
        EXPECT_NE(two.find(std::string("T3 GT ") + leader + "|"), std::string::npos) << two;
    }
}

// The result's places come from the points totals, not from the last test's order. Speed:
// (100 + 50 - 50 + torque + 50) x 0.1 = 25, 24, 23 for torque 100, 90, 80; comfort 90, 60, 30;
// running (10 + 20 + 2 x comfort) x fuel = 90 x 20 = 1800, 70 x 10 = 700, 50 x 20 = 1000.
// Points 9 + 9 + 9 = 27, 8 + 8 + 7 = 23 and 7 + 7 + 8 = 22: Gamma, third in the result, was second
// in the running test, whose third was Beta.
// Five times the 0-60 time counts against the speed test. Alpha leads Beta by 10 on torque
// (x 0.1 for 100 hp over 1,000 kg) and takes d seconds more to 60: it keeps the lead while
// 5 d stays below 10 (d = 1.9: 24.05 against 24) and loses it beyond (d = 2.1: 23.95).
TEST_F(MagazinePages, TheSprintTimeCountsAgainstTheSpeedTest) {
    for (const auto& [d, leader] : {std::pair<float, const char*>{1.9f, "Alpha"}, {2.1f, "Beta"}}) {
        SCOPED_TRACE(d);
        gd->exec("DELETE FROM CarInfo");
        gd->exec("DELETE FROM CarDistro");
        entrant(801, 1, "Alpha", 100, 50, 10 + d, 100, 50, 100, 1000, 30, 10, 10, 10);
        entrant(802, 2, "Beta", 100, 50, 10, 90, 50, 100, 1000, 30, 10, 10, 10);
        ASSERT_TRUE(gd->generateHTMLClassChallenge());
        const std::string one = page("classChallenge1.html");
        EXPECT_NE(one.find(std::string("T1 GT ") + leader + "|"), std::string::npos) << one;
    }
}

// The speed test's winner is described by its power at 0.8 of its top engine speed (4,000 rpm:
// 3,200) and its engine: the displacement before the layout when the engine is measured by it,
// the layout and cylinders alone when not.
TEST_F(MagazinePages, TheSpeedWinnersPowerAndEngineAreDescribed) {
    for (int id : unitWordIds()) services->words[id] = "{0}u";
    services->units.smallVolume = "cc";
    for (const auto& [uses, engine] : {std::pair<int, const char*>{0, "|100u @ 3200RPMs|V8|"}, {1, "|100u @ 3200RPMs|2000u V8|"}}) {
        SCOPED_TRACE(uses);
        gd->exec("DELETE FROM CarInfo");
        gd->exec("DELETE FROM CarDistro");
        gd->exec("DELETE FROM EngineInfo");
        gd->exec("INSERT INTO EngineInfo (Engine_ID, Layout, Cylinders, size_cc, UsesDisplacement) VALUES (1, 'V', '8', "
                 "2000, " + std::to_string(uses) + ")");
        entrant(801, 1, "Alpha", 100, 50, 10, 100, 50, 100, 1000, 30, 10, 10, 10);
        gd->exec("UPDATE CarInfo SET Spec_RPM = 4000, Engine_ID = 1 WHERE Car_ID = 801");
        ASSERT_TRUE(gd->generateHTMLClassChallenge());
        EXPECT_NE(page("classChallenge1.html").find(engine), std::string::npos) << page("classChallenge1.html");
    }
}

TEST_F(MagazinePages, TheResultsThirdPlaceIsTheThirdHighestTotal) {
    entrant(801, 1, "Alpha", 100, 50, 10, 100, 50, 100, 1000, 30, 10, 10, 20);
    entrant(802, 2, "Beta", 100, 50, 10, 90, 50, 100, 1000, 20, 10, 10, 10);
    entrant(803, 3, "Gamma", 100, 50, 10, 80, 50, 100, 1000, 10, 10, 10, 20);
    ASSERT_TRUE(gd->generateHTMLClassChallenge());
    const std::string one = page("classChallenge1.html"), two = page("classChallenge2.html");
    EXPECT_NE(one.find("|GT Beta|GT Gamma<br><br><br>1) 1950 GT Alpha<br>2) 1950 GT Beta<br>3) 1950 GT Gamma"),
              std::string::npos)
        << one;
    EXPECT_NE(two.find("|GT Gamma|GT Beta<br><br>1) 1950 GT Alpha<br>2) 1950 GT Gamma<br>3) 1950 GT Beta"),
              std::string::npos)
        << two;
    EXPECT_NE(two.find("R GT Gamma|GT Beta|Road&lt;ster&gt;|West&lt;land&gt;|GT Alpha<br><br>1) 1950 GT Alpha"
                       "<br>2) 1950 GT Beta<br>3) 1950 GT Gamma"),
              std::string::npos)
        << two;
}

TEST_F(MagazinePages, ALoneEntrantTakesAPointATestAndTheEmptyPlacesAreNamed) {
    services->words[3584] = "no";
    services->words[3585] = "second";
    services->words[3586] = "no";
    services->words[3587] = "third";
    entrant(801, 1, "Alpha", 100, 50, 10, 100, 50, 100, 0, 30, 10, 10, 20);
    ASSERT_TRUE(gd->generateHTMLClassChallenge());
    const std::string one = page("classChallenge1.html"), two = page("classChallenge2.html");
    // No weight: no speed test at all, whose paragraph names nobody.
    EXPECT_NE(one.find("T1  |"), std::string::npos) << one;
    EXPECT_NE(two.find("T2 GT Alpha|Road&lt;ster&gt;|no second|no third<br><br>1) 1950 GT Alpha"), std::string::npos)
        << two;
    // Without a vehicle on sale nothing is drawn and the pages stay.
    gd->exec("DELETE FROM CarDistro");
    EXPECT_FALSE(gd->generateHTMLClassChallenge());
    EXPECT_EQ(page("classChallenge2.html"), two);
}

TEST_F(MagazinePages, TheMagazineEscapesItsNewsAndNamesAndASmallBrowserGetsOnePage) {
    const std::string hostile = "<script>alert('x')</script>";
    gd->execBound("INSERT INTO AINews (News) VALUES (?)", {hostile});
    gd->execBound("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType, Status, Completion_Time, "
                  "Spec_Length) VALUES (901, 0, ?, 'GT', 1950, 'Coupe', 1, 0, 200)",
                  {hostile});
    entrant(801, 1, "Alpha", 100, 50, 10, 100, 50, 100, 1000, 30, 10, 10, 20);
    services->words[2923] = "Longest";
    RandomGenerator game = gd->random();
    ASSERT_TRUE(gd->generateMagazine());
    // The new review drew its quotes from the game's generator.
    EXPECT_FALSE(value("SELECT Review FROM CarInfo WHERE Car_ID = 901").empty());
    EXPECT_NE(gd->random().stateText(), game.stateText());
    const std::string magazine = page("magazine.html");
    EXPECT_EQ(magazine.find("<script>alert"), std::string::npos);
    EXPECT_NE(magazine.find("<li>&lt;script&gt;alert('x')&lt;/script&gt;</li>"), std::string::npos) << magazine;
    EXPECT_NE(magazine.find("<option value=\"./901-Review.html\">1950 GT &lt;script&gt;"), std::string::npos);
    EXPECT_NE(magazine.find("src=\"./901-Review.html\""), std::string::npos);
    EXPECT_NE(magazine.find("Longest</td><td style=\"border: 1px solid black;\">"), std::string::npos);
    EXPECT_NE(magazine.find("../MagazineCover1950.jpg"), std::string::npos);
    EXPECT_TRUE(wellFormed(magazine));
    EXPECT_TRUE(fs::exists(gd->reportFolder + "classChallenge1.html"));

    // A small report browser: the one-page form alone, and no new class challenge.
    services->smallReports = true;
    fs::remove(gd->reportFolder + "classChallenge1.html");
    ASSERT_TRUE(gd->generateMagazine());
    const std::string single = page("magazine.html");
    EXPECT_NE(single.find("<select size=\"15\""), std::string::npos);
    // Its review selector lists the reviews, as the full magazine's does.
    EXPECT_NE(single.find("onmouseup=\"changeReview()\"><br><br>\n<option value=\"./901-Review.html\">1950 GT "
                          "&lt;script&gt;"),
              std::string::npos)
        << single;
    EXPECT_NE(single.find("<a name=\"alinkForAwards\" />"), std::string::npos);
    EXPECT_EQ(single.find("<script>alert"), std::string::npos);
    EXPECT_FALSE(fs::exists(gd->reportFolder + "classChallenge1.html"));
}

// The best-of table: each group opens with its heading across both columns, then its first
// record's label in the left column and its holder in the right: the longest vehicle, the
// largest engine (none uses displacement here) and the highest mileage, not the quickest sprint.
TEST_F(MagazinePages, EachBestOfGroupOpensWithAHeadingAcrossBothColumns) {
    services->words[3593] = "s to 60";
    for (auto [id, unit] : {std::pair{12497, "in"}, {12508, "mpg"}}) services->words[id] = std::string("{0} ") + unit;
    gd->exec("DELETE FROM CarInfo");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, Spec_Length, Spec_Fuel, "
             "Spec_AccellerationSix) VALUES (1, 1, 'Car1', 'Acme', 1950, 200, 30.25, 9.5)");
    const struct {
        int heading, first;
        const char* words;
        const char* record;
    } groups[] = {{2922, 2923, "Sizes|Longest", "200 in -- 1950 Acme Car1"},
                  {661, 2930, "Engines|Largest engine", ""},
                  {668, 2937, "Running|Thirstiest", "30.25 mpg --1950 Acme Car1"}};
    for (const auto& g : groups) {
        const std::string words = g.words;
        const std::string heading = words.substr(0, words.find('|')), label = words.substr(words.find('|') + 1);
        services->words[g.heading] = heading;
        services->words[g.first] = label;
    }
    const std::string rows = gd->magazineRecordRows();
    for (const auto& g : groups) {
        const std::string words = g.words;
        const std::string heading = words.substr(0, words.find('|')), label = words.substr(words.find('|') + 1);
        EXPECT_NE(rows.find("<tr><td style=\"border: 1px solid black;\" colspan=\"2\"><center><b>" + heading +
                            "</b></center></td></tr><tr><td style=\"border: 1px solid black;\">" + label +
                            "</td><td style=\"border: 1px solid black;\">" + g.record + "</td></tr>"),
                  std::string::npos)
            << heading << "\n" << rows;
    }
    EXPECT_EQ(rows.rfind("<tr>", 0), 0u) << "the first group's heading opens the table";
}

// Every record row names the holder of its own record: of two vehicles the big one holds the
// longest, tallest, heaviest, most powerful, strongest, fastest-turning, most economical,
// fastest and best-selling records, the small one the shortest, lowest, lightest, best weight
// per power and the quickest sprints; no engine uses displacement, so both engine sizes are
// empty. Weights show in pounds (2,000 kg x 2.20462262 = 4,409, 900 kg 1,984), the top speed
// in miles an hour (160 x 0.621371192 = 99).
TEST_F(MagazinePages, EveryRecordRowNamesTheHolderOfItsOwnRecord) {
    gd->exec("DELETE FROM CarInfo");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, Spec_Length, Spec_Height, Spec_Weight, "
             "Spec_HP, Spec_Torque, Spec_RPM, Spec_Fuel, Spec_AccellerationSix, Spec_AccellerationHund, Spec_TopSpeed, "
             "sold_all_time) VALUES (1, 1, 'Big', 'Acme', 1950, 200, 60, 2000, 100, 150, 5000, 30.25, 12.5, 30.5, 160, "
             "900), (2, 2, 'Small', 'Acme', 1950, 150, 50, 900, 50, 70, 4000, 20.5, 9.5, 25.25, 120, 100)");
    for (const auto& [id, text] : std::map<int, std::string>{{12497, "{0} in"},   {12504, "{0} lbs"},
                                                             {12579, "{0} hp"},   {12510, "{0} ft-lbs"},
                                                             {12508, "{0} mpg"},  {12516, "{0} mph"},
                                                             {3593, "s"}})
        services->words[id] = text;
    for (int id : {2922, 2923, 2924, 2925, 2926, 2927, 2928, 661, 2930, 2931, 2932, 2933, 2934, 2935, 668, 2937, 2938,
                   2939, 2940, 2942})
        services->words[id] = "w" + std::to_string(id);
    const std::pair<int, const char*> rows[] = {
        {-2922, ""},
        {2923, "200 in -- 1950 Acme Big"},
        {2924, "150 in -- 1950 Acme Small"},
        {2925, "60 in -- 1950 Acme Big"},
        {2926, "50 in -- 1950 Acme Small"},
        {2927, "4409 lbs -- 1950 Acme Big"},
        {2928, "1984 lbs -- 1950 Acme Small"},
        {-661, ""},
        {2930, ""},
        {2931, ""},
        {2932, "100 hp --1950 Acme Big"},
        {2933, "18.000kg/hp --1950 Acme Small"},  // 900 / 50 against 2,000 / 100
        {2934, "150 ft-lbs -- 1950 Acme Big"},
        {2935, "5000RPMs --1950 Acme Big"},
        {-668, ""},
        {2937, "30.25 mpg --1950 Acme Big"},
        {2938, "9.500s -- 1950 Acme Small"},
        {2939, "25.250s -- 1950 Acme Small"},
        {2940, "99 mph -- 1950 Acme Big"},
        {2942, "900  -- 1950 Acme Big"}};
    const std::string cell = "<td style=\"border: 1px solid black;\">";
    std::string expected;
    for (const auto& [label, holder] : rows)
        expected += label < 0 ? "<tr><td style=\"border: 1px solid black;\" colspan=\"2\"><center><b>w" +
                                    std::to_string(-label) + "</b></center></td></tr>"
                              : "<tr>" + cell + "w" + std::to_string(label) + "</td>" + cell + holder + "</td></tr>";
    EXPECT_EQ(gd->magazineRecordRows(), expected);
}

// The one-page magazine whole: the script, the type faces, the contents line, the cover, the
// review selector and frame (no vehicle of the player on sale: no options, no first review),
// the best-of table (no vehicles: every record empty) and the seven award tables of no awards,
// each its heading row alone, under their pictures.
TEST_F(MagazinePages, TheOnePageMagazineHoldsEverySectionInItsPlace) {
    gd->exec("DELETE FROM CarInfo");
    gd->exec("DELETE FROM YearAwards");
    for (int id : {2634, 10932, 10929, 10928, 10923, 3612, 3576, 2922, 2923, 2924, 2925, 2926, 2927, 2928, 661, 2930,
                   2931, 2932, 2933, 2934, 2935, 668, 2937, 2938, 2939, 2940, 2942, 3597, 3599, 3601, 3603, 3605, 3607,
                   3609})
        services->words[id] = "w" + std::to_string(id);
    services->smallReports = true;
    ASSERT_TRUE(gd->generateMagazine());
    const std::string border = "<td style=\"border: 1px solid black;\">";
    std::string records;
    for (const auto& [heading, labels] : std::vector<std::pair<int, std::vector<int>>>{
             {2922, {2923, 2924, 2925, 2926, 2927, 2928}},
             {661, {2930, 2931, 2932, 2933, 2934, 2935}},
             {668, {2937, 2938, 2939, 2940, 2942}}}) {
        records += "<tr><td style=\"border: 1px solid black;\" colspan=\"2\"><center><b>w" + std::to_string(heading) +
                   "</b></center></td></tr>";
        for (int label : labels) records += "<tr>" + border + "w" + std::to_string(label) + "</td>" + border + "</td></tr>";
    }
    // An award table of no awards: its heading row alone.
    auto awards = [](int heading) {
        return "<tr><td colspan=\"2\" style=\"border: 1px solid black;\">w" + std::to_string(heading) + "</td></tr>";
    };
    const std::string fonts = "Helvetica,Franklin Gothic,Utopia;";
    const std::string expected =
        "<html lang=\"en\">\n<head><script type=\"text/javascript\">\n function changeReview()\n{\nvar e = "
        "document.getElementById(\"reviewSelector\");\nwindow.frames['reviewFrame'].location = e.value;\n}\nfunction "
        "resizeIframe(obj) {\nobj.style.height = obj.contentWindow.document.body.scrollHeight + 'px';\n }\n</script>\n"
        "<style>\n"
        "@font-face\n{\nfont-family: 'VeltranoDVSC';\nsrc: url('../DroidSerif-Regular.ttf');\n}\n"
        "@font-face\n{\nfont-family: 'VeltranoDVSCBold';\nsrc: url('../DroidSerif-Bold.ttf');\n}\n"
        "@font-face\n{\nfont-family: 'VeltranoDVSCItalic';\nsrc: url('../DroidSerif-Italic.ttf');\n}\n"
        "@font-face\n{\nfont-family: 'VeltranoDroidCK';\nsrc: url('../DroidSansEnglishAndCJK.ttf');\n}\n"
        "body\n{\nfont-family: VeltranoDVSC, VeltranoDroidCK,  " + fonts + "\nfont-size: 12px;\n}\n"
        "b\n{\nfont-family: VeltranoDVSCBold, VeltranoDroidCK,  " + fonts + "\nfont-size: 14px;\n}\n"
        "i\n{\nfont-family: VeltranoDVSCItalic, VeltranoDVSC, VeltranoDroidCK,  " + fonts + "\nfont-size: 14px;\n}\n"
        "h1\n{\nfont-family: VeltranoDVSCBold, VeltranoDroidCK,  " + fonts + "\n}\n"
        "</style>\n</head>\n<body bgcolor=\"#FEFEFE\">\n<br><br>\n"
        // The contents line.
        "<b>w2634</b>\n<br><br>\n<h2><a href=\"#alinkForReviews\" >w10932</a> -- \n<a href=\"#alinkForBest\" >w10929</a>"
        " -- \n<a href=\"#alinkForAwards\">w10928</a>\n</h2>\n<br><br><br><br>\n"
        "\n<img src=\"../MagazineCover1950.jpg\"/><br><br>\n<a name=\"alinkForReviews\" />"
        // The review selector, then its frame.
        "<b>w10932</b>\n<br><br>\n<img src=\"../VehicleReviewMagTop.png\"/><br><br>\nw10923<br><br>\n"
        "<img src=\"../SelectedVehicleReviewMag.png\" /><br><br>\n<select size=\"15\" style=\"border: none; width: 40%; "
        "padding: 10px 10px;\" name=\"reviewSelector\" id=\"reviewSelector\" onmouseup=\"changeReview()\"><br><br>\n"
        "</select>\n<br><br><br><br>\n"
        "\n<b>w10932</b>\n<br><br>\n<iframe style=\"overflow: hidden; width: 100%; height:100%; \" height=\"100%\" "
        "src=\"\" frameborder=\"0\" scrolling=\"no\" name=\"reviewFrame\" id=\"reviewFrame\" "
        "onload=\"resizeIframe(this)\"></iframe>\n<br><br><br><br>\n"
        // The best-of table.
        "\n<a name=\"alinkForBest\" /><b>w10929</b>\n<br><br>\n<img src=\"../MagBestOf.png\" width=\"480px\" /><br><br>\n"
        "<table width=\"100%\">\n" + records + "\n</table>\n<br><br><br><br>\n"
        // The world, Europe and Asia; North America, Australia, South America and Africa.
        "\n<a name=\"alinkForAwards\" /><b>w3612</b>\n<br><br>\nw3576\n<br><br><img src=\"../MagGlobalAwards.png\" "
        "width=\"480px\" />\n<br><table>" + awards(3609) + "</table><br>\n<img src=\"../MagEuroAwards.png\" "
        "width=\"480px\" />\t\n<br><table>" + awards(3597) + "</table><br>\n<img src=\"../MagAsiaAwards.png\" "
        "width=\"480px\" /><br><table>" + awards(3605) + "</table>\n<br><br><br><br>\n"
        "\n<b>w3612</b>\n<br>\n<img src=\"../MagNorthAmericaAwards.png\" width=\"480px\" />\t\n<br>\t<table>" +
        awards(3599) + "</table><br>\n<img src=\"../MagAustAwards.png\" width=\"480px\" />\n<br><table>" + awards(3607) +
        "</table><br>\n<img src=\"../MagSouthAmericaAwards.png\" width=\"480px\" />\n<br><table>" + awards(3601) +
        "</table><br>\n<img src=\"../MagAfricaAwards.png\" width=\"480px\" />\t\n<br><table>" + awards(3603) +
        "</table>\n</body>\n</html>\n";
    EXPECT_EQ(page("magazine.html"), expected);
}

// The awards of 1949 (January 1950: the year before) come region by region, each table once:
// the world, Europe and Asia, then North America, Australia, South America and Africa, which
// are stored under the locations 0, 2, 5, 1, 6, 3 and 4. The small browser's single page keeps
// the same order under its region pictures.
TEST_F(MagazinePages, TheAwardsComeRegionByRegionInTheirOrder) {
    for (int location = 0; location <= 6; ++location)
        gd->exec("INSERT INTO YearAwards (Year, Priority, Catagory, CarName, Location) VALUES (1949, 1, 'Best', 'Car" +
                 std::to_string(location) + "L', " + std::to_string(location) + ")");
    const int order[] = {0, 2, 5, 1, 6, 3, 4};
    for (const bool small : {false, true}) {
        services->smallReports = small;
        ASSERT_TRUE(gd->generateMagazine());
        const std::string magazine = page("magazine.html");
        size_t last = 0;
        for (int location : order) {
            const std::string car = "Car" + std::to_string(location) + "L";
            const size_t at = magazine.find(car);
            ASSERT_NE(at, std::string::npos) << small << " " << car;
            EXPECT_GT(at, last) << small << " " << car;
            EXPECT_EQ(magazine.find(car, at + 1), std::string::npos) << small << " " << car;
            last = at;
        }
    }
    // Each region's table follows its own picture on the single page.
    const std::string single = page("magazine.html");
    const std::pair<const char*, int> pictures[] = {{"MagGlobalAwards", 0}, {"MagEuroAwards", 2},
                                                    {"MagAsiaAwards", 5},   {"MagNorthAmericaAwards", 1},
                                                    {"MagAustAwards", 6},   {"MagSouthAmericaAwards", 3},
                                                    {"MagAfricaAwards", 4}};
    for (const auto& [picture, location] : pictures) {
        const size_t at = single.find(picture);
        ASSERT_NE(at, std::string::npos) << picture;
        EXPECT_LT(at, single.find("Car" + std::to_string(location) + "L")) << picture;
        const size_t next = single.find("<img", at + 1);
        if (next != std::string::npos) {
            EXPECT_GT(next, single.find("Car" + std::to_string(location) + "L")) << picture;
        }
    }
}

// The one-page magazine is written whole or not at all: a page that cannot be written is
// reported (the office then says the magazine is not ready and tries again) and leaves the
// last month's page as it was, never half of the new one.
TEST_F(MagazinePages, AOnePageMagazineThatCannotBeWrittenIsReportedAndLeavesTheLastOne) {
    services->smallReports = true;
    ASSERT_TRUE(gd->generateMagazine());
    const std::string last = page("magazine.html");
    ASSERT_FALSE(last.empty());
    // The page's stand-in file cannot be made: a folder stands in its place.
    fs::create_directories(gd->reportFolder + "magazine.html.part");
    services->words[2634] = "A new month";
    EXPECT_FALSE(gd->generateMagazine());
    EXPECT_EQ(page("magazine.html"), last);
    EXPECT_TRUE(logged("generateSinglePageMagazine: magazine.html could not be written"));
    fs::remove(gd->reportFolder + "magazine.html.part");
    ASSERT_TRUE(gd->generateMagazine());
    EXPECT_NE(page("magazine.html").find("<b>A new month</b>"), std::string::npos);
}
