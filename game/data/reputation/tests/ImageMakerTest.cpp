// The quarterly reputation pass: images, company and design skills and vehicle images of an
// independent company and of a marque, worked by hand from a small world.
#include <cmath>
#include <iomanip>
#include <sstream>

#include "core/RandomGenerator.h"
#include "data/reputation/ImageMaker.h"
#include "data/testing/MarketWorld.h"

namespace {

class ImageMaker : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->currentYear = 1950;
        gd->currentTurn = 5;
        sql("DELETE FROM CarInfo");
        sql("DELETE FROM Racing");
        // Rival 1: images 50/50/10/50, no marketing, branches, lines or recent designs.
        sql("UPDATE CompanyList SET IMAGE_WORK = 50, IMAGE_QUALITY = 50, IMAGE_RACING = 10, "
            "IMAGE_GLOBAL_GENERAL = 50, SKILL_MARKETING = 20, SKILL_MANUFACTORING = 30, SKILL_ADMIN = 40, "
            "SKILL_DEALER = 60, SKILL_RND = 10, DESIGN_ENGINE = 30, DESIGN_CHASSIS = 31, DESIGN_TRANSMISSION = 32, "
            "DESIGN_BODY = 33, DESIGN_LUX = 34, DESIGN_SAFETY = 35");
        // Marque 2 of rival 1, same values, own name.
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, "
            "IMAGE_GLOBAL_GENERAL, SKILL_MARKETING, SKILL_MANUFACTORING, SKILL_ADMIN, SKILL_DEALER, SKILL_RND, "
            "DESIGN_ENGINE, DESIGN_CHASSIS, DESIGN_TRANSMISSION, DESIGN_BODY, DESIGN_LUX, DESIGN_SAFETY) VALUES "
            "(2, 'Rival''s Sport', 0, 1, 50, 50, 10, 0, 1, 1, 1, 1, 1, 30, 31, 32, 33, 34, 35)");
        // An older vehicle of the rival: not recent, but its image moves.
        sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, CarTypeRating, "
            "Rating_Dependability, Rating_Quality, VehicleImg) VALUES (7, 1, 'Rival Works', 1, 0, 1940, 60, 50, 40, "
            "50)");
        sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, CarTypeRating, "
            "Rating_Dependability, Rating_Quality, VehicleImg) VALUES (8, 1, 'Rival Works', 1, 3, 1940, 60, 50, 40, "
            "50)");
    }
    // Values are stored in single precision: compared at four decimals.
    std::string row(int id, const std::string& columns) {
        std::string list;
        size_t start = 0;
        while (start <= columns.size()) {
            size_t end = columns.find(' ', start);
            if (end == std::string::npos) end = columns.size();
            list += (list.empty() ? "" : " || '/' || ") + ("ROUND(" + columns.substr(start, end - start) + ", 4)");
            start = end + 1;
        }
        return value("SELECT " + list + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
};

TEST_F(ImageMaker, ACompanyWithoutRecentDesignsFallsAndItsMarqueFollowsItsOwnRecord) {
    // Two more old vehicles of the rival, with the scores of vehicle 7 (48.33) against images 40 and 60.
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, CarTypeRating, "
        "Rating_Dependability, Rating_Quality, VehicleImg) VALUES (20, 1, 'Rival Works', 1, 0, 1940, 60, 50, 40, 40), "
        "(21, 1, 'Rival Works', 1, 0, 1940, 60, 50, 40, 60)");
    // Marque 3 names an owner that is gone: it comes after marque 2 in pass B, so the draws above
    // it are the same.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, SKILL_MARKETING, SKILL_MANUFACTORING, "
        "SKILL_ADMIN, SKILL_DEALER, SKILL_RND) VALUES (3, 'Orphan Marque', 0, 99, 1, 2, 3, 4, 5)");
    gd->random().seed(11);
    RandomGenerator copy = gd->random();
    reputation::imageMaker(*gd);

    // Rival, pass A, no recent vehicles: W = Q = R = 0, counts 5, 6, 3, 30; m = 0.
    //   work 0/5 < 50: 50 - 0.4; quality the same; racing 0/3 <= 10: 10 - 0.4;
    //   global (10 x (10 + 50 + 50) + 0) / 30 = 36.67 < 50: 50 - 0.4.
    EXPECT_EQ(row(1, "IMAGE_WORK IMAGE_QUALITY IMAGE_RACING IMAGE_GLOBAL_GENERAL"),
              "49.6/49.6/9.6/49.6");
    // Skills: marketing a = 0 < 0.6 x 20: 19.9; manufacturing p = 0: 30 - 0.25; no branches: admin - 0.5,
    // dealer - 0.3; research + a draw in (0, 0.25).
    const double research = copy.nextRealExclusive(0.25);
    EXPECT_EQ(row(1, "SKILL_MARKETING SKILL_MANUFACTORING SKILL_ADMIN SKILL_DEALER"),
              "19.9/29.75/39.5/59.7");
    EXPECT_NEAR(std::stod(value("SELECT SKILL_RND FROM CompanyList WHERE ID = 1")), 10 + research, 1e-6);
    // Design skills, f = 0.5, r = 0, no designs (v = 0): s - 0.1 + 0.4 x 0.5 = old + 0.1; body, luxury,
    // safety: 0.4 x 0.5 + (old - 0.1) = old + 0.1.
    EXPECT_EQ(row(1, "DESIGN_ENGINE DESIGN_CHASSIS DESIGN_TRANSMISSION DESIGN_BODY DESIGN_LUX DESIGN_SAFETY"),
              "30.1/31.1/32.1/33.1/34.1/35.1");

    // Vehicle 7: e = 150, u = 80, score (60 + 150 + 80) / 6 = 48.33 lies between 0.85 x 50 and 1.2 x 50:
    // design term 230 / 5000 - 0.25 = -0.204; company weight 2 x 50 + 50 + 50 + 0 + 0.5 x 10 = 205,
    // term 205 / 1100; the image moves a random part of a quarter of that sum.
    const float target = static_cast<float>(50 - 0.204 + 205.0 / 1100.0);
    const float limit = static_cast<float>((target - 50.0) * 0.25);
    EXPECT_NEAR(limit, (-0.204 + 205.0 / 1100.0) / 4, 1e-6);
    const double image = 50 + copy.nextRealExclusive(limit);
    EXPECT_NEAR(std::stod(value("SELECT VehicleImg FROM CarInfo WHERE Car_ID = 7")), image, 1e-6);
    EXPECT_EQ(value("SELECT VehicleImg FROM CarInfo WHERE Car_ID = 8"), "50") << "still in development";
    // Vehicle 20: 48.33 above 1.2 x 40 = 48 rises: 230 / 2000 + 0.25 = 0.365 and 205 / 2200 = 0.093182,
    // a random part of a quarter of 0.458182.
    const double rise = 40 + copy.nextRealExclusive(static_cast<float>(0.458182 * 0.25));
    EXPECT_NEAR(std::stod(value("SELECT VehicleImg FROM CarInfo WHERE Car_ID = 20")), rise, 1e-5);
    // Vehicle 21: 0.85 x 60 = 51 above 48.33 falls: 0.115 - 0.5 + 0.093182 = -0.291818, a quarter of it.
    const double fall = 60 + copy.nextRealExclusive(static_cast<float>(-0.291818 * 0.25));
    EXPECT_NEAR(std::stod(value("SELECT VehicleImg FROM CarInfo WHERE Car_ID = 21")), fall, 1e-5);

    // Marque, pass B: work d 0.4, quality d 0.25; no racing rows: racing count 0 keeps 10;
    // global stored 0 counts as 1: (10 x (10 + 50 + 50)) / 30 = 36.67 > 1 + 0.5: rises to
    // 0 + (1 + 0.25) + (36.67 - 1) / 250 = 1.392667.
    EXPECT_EQ(row(2, "IMAGE_WORK IMAGE_QUALITY IMAGE_RACING IMAGE_GLOBAL_GENERAL"),
              "49.6/49.75/10.0/1.3927");
    // The owner's skills as they were before the pass; 10 each when the owner's row is missing.
    const struct {
        int marque;
        const char* skills;
    } owners[] = {{2, "20.0/30.0/40.0/60.0/10.0"}, {3, "10.0/10.0/10.0/10.0/10.0"}};
    for (const auto& o : owners)
        EXPECT_EQ(row(o.marque, "SKILL_MARKETING SKILL_MANUFACTORING SKILL_ADMIN SKILL_DEALER SKILL_RND"), o.skills)
            << o.marque;
    // Marque design skills with the rival's factors 0.5: old + 0.1; body, luxury, safety with no vehicle at
    // all: 0.4 x 0.5 + old = old + 0.2.
    EXPECT_EQ(row(2, "DESIGN_ENGINE DESIGN_CHASSIS DESIGN_TRANSMISSION DESIGN_BODY DESIGN_LUX DESIGN_SAFETY"),
              "30.1/31.1/32.1/33.2/34.2/35.2");
}

// A pass that fails while its updates are written ends there: the components' requirements are
// aged and the research effects spent before the updates, and the updates before the failing
// one (the research line's staff, the company's images) stay written.
TEST_F(ImageMaker, APassThatFailsWhileWritingKeepsWhatItWroteBefore) {
    sql("INSERT INTO Researching (Type, Effect, Percent, MaxEmployees, CompanyID) VALUES (1, 12, 0.5, 0, 0)");
    sql("INSERT INTO ValveComponents (IndexID, Name, SkillReq, Year, Death) VALUES (1, 'Old', 10, 1940, 2000)");
    sql("CREATE TRIGGER refuse BEFORE UPDATE OF VehicleImg ON CarInfo BEGIN SELECT RAISE(ABORT, 'busy'); END");
    log.clear();
    reputation::imageMaker(*gd);
    EXPECT_TRUE(logged("\nException Occured imageMaker.\n"));
    EXPECT_EQ(value("SELECT Effect || '/' || MaxEmployees FROM Researching"), "0.0/154.942016601562");
    EXPECT_EQ(value("SELECT SkillReq FROM ValveComponents"), "9.82");
    EXPECT_EQ(row(1, "IMAGE_WORK IMAGE_QUALITY IMAGE_RACING IMAGE_GLOBAL_GENERAL"), "49.6/49.6/9.6/49.6");
}

// The company weight counts the company's own marketing: the average over its Marketing rows of
// the nine efficiencies' sum; a vehicle at 100 that would rise stays at 100 and is not written.
// Only vehicles in production (status above 0) and finished (no months left) are rated: vehicle
// 7 moves; a retired copy of it and vehicle 8, three months from done, keep their 50.
TEST_F(ImageMaker, OnlyFinishedVehiclesInProductionAreRated) {
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, CarTypeRating, "
        "Rating_Dependability, Rating_Quality, VehicleImg) VALUES (9, 1, 'Rival Works', 0, 0, 1940, 60, 50, 40, 50)");
    reputation::imageMaker(*gd);
    EXPECT_NE(value("SELECT VehicleImg FROM CarInfo WHERE Car_ID = 7"), "50");
    EXPECT_EQ(column("SELECT VehicleImg FROM CarInfo WHERE Car_ID IN (8, 9) ORDER BY Car_ID"),
              (std::vector<std::string>{"50", "50"}));
}

TEST_F(ImageMaker, AVehicleImageCountsItsCompanysMarketingAndStopsAt100) {
    auto marketing = [&](int row, const std::string& each) {
        std::string v = each;
        for (int i = 1; i < 9; ++i) v += ", " + each;
        sql("INSERT INTO Marketing (IndexID, CompanyID, City, NewspaperEfficency, BillboardsEfficency, MagsEfficency, "
            "SportsEfficency, EventsEfficency, RadioEfficency, TVEfficency, InternetEfficency, MiscEfficency) VALUES (" +
            std::to_string(row + 1) + ", 1, " + std::to_string(row) + ", " + v + ")");
    };
    marketing(1, "1");
    marketing(2, "2");
    // Score (100 + 3 x 100 + 2 x 100) / 6 = 100 lies between 0.85 x 100 and 1.2 x 100.
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, CarTypeRating, "
        "Rating_Dependability, Rating_Quality, VehicleImg) VALUES (40, 1, 'Rival Works', 1, 0, 1940, 100, 100, 100, "
        "100)");
    gd->random().seed(11);
    RandomGenerator copy = gd->random();
    reputation::imageMaker(*gd);
    copy.nextRealExclusive(0.25);  // the rival's research step
    // k = (9 x 1 + 9 x 2) / 2 = 13.5: weight 2 x 50 + 50 + 50 + 13.5 + 0.5 x 10 = 218.5. Vehicle 7 (score
    // 48.33 against 50): -0.204 + 218.5 / 1100 = -0.005364, a random part of a quarter of it.
    const float target = static_cast<float>(50 - 0.204 + 218.5 / 1100.0);
    const double image = 50 + copy.nextRealExclusive(static_cast<float>((target - 50.0) * 0.25));
    EXPECT_NEAR(std::stod(value("SELECT VehicleImg FROM CarInfo WHERE Car_ID = 7")), image, 1e-6);
    EXPECT_LT(image, 50) << "without its marketing the fall would be over three times as steep";
    // Vehicle 40: 500 / 5000 - 0.25 + 218.5 / 1100 = 0.048636 > 0: rises, held at 100, not written.
    EXPECT_GT(copy.nextRealExclusive(static_cast<float>(0.048636 * 0.25)), 0);
    EXPECT_EQ(value("SELECT VehicleImg FROM CarInfo WHERE Car_ID = 40"), "100");
    // The marketing lifts each falling image by a / 3000: the rival's a = 100 x (9 / 6 + 18 / 6) / 2 = 225,
    // its work 50 - 0.4 + 0.075; its marque's a = 100 x (9 / 8 + 18 / 8) / 2 = 168.75, work 50 - 0.4 + 0.05625.
    EXPECT_NEAR(std::stod(value("SELECT IMAGE_WORK FROM CompanyList WHERE ID = 1")), 49.675, 1e-5);
    EXPECT_NEAR(std::stod(value("SELECT IMAGE_WORK FROM CompanyList WHERE ID = 2")), 49.65625, 1e-5);
}

TEST_F(ImageMaker, EachCompanySkillMovesByItsOwnBranch) {
    // Independent companies without recent designs, each showing one case; images 50/50/10/50 unless said.
    int next = 10;
    auto company = [&](const std::string& settings) {
        const int id = next++;
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, "
            "IMAGE_GLOBAL_GENERAL, SKILL_MARKETING, SKILL_MANUFACTORING, SKILL_ADMIN, SKILL_DEALER, SKILL_RND) VALUES (" +
            std::to_string(id) + ", 'Co" + std::to_string(id) + "', 1, " + std::to_string(id) +
            ", 1, 50, 50, 10, 50, 50, 50, 50, 50, 10)");
        sql("UPDATE CompanyList SET " + settings + " WHERE ID = " + std::to_string(id));
        return id;
    };
    auto marketing = [&](int id, double each) {
        std::string v = std::to_string(each);
        sql("INSERT INTO Marketing (CompanyID, City, NewspaperEfficency, BillboardsEfficency, MagsEfficency, "
            "SportsEfficency, EventsEfficency, RadioEfficency, TVEfficency, InternetEfficency, MiscEfficency) VALUES (" +
            std::to_string(id) + ", 1, " + v + ", " + v + ", " + v + ", " + v + ", " + v + ", " + v + ", " + v + ", " + v +
            ", " + v + ")");
    };

    // Marketing: a = 100 x the efficiency sum / 6: nine of 0.25 give 37.5, nine of 1 give 150.
    // The images' marketing term is a / 3000: 0.0125 and 0.05 on the work image's fall 50 - 0.4.
    struct Marketing {
        const char* what;
        double each;  // 0: no marketing
        double old;
        const char* skill;
        const char* work;
    } marketings[] = {
        {"37.5 above 0.6 x 40: (37.5 - 40) / 10 + 40.5", 0.25, 40, "40.25", "49.6125"},
        {"37.5 above 0.6 x 62 = 37.2: (37.5 - 62) / 10 + 62.5", 0.25, 62, "60.05", "49.6125"},
        {"37.5 equal to 0.6 x 62.5: kept", 0.25, 62.5, "62.5", "49.6125"},
        {"37.5 below 0.6 x 63 = 37.8: - 0.1", 0.25, 63, "62.9", "49.6125"},
        {"37.5 below 0.6 x 70: - 0.1", 0.25, 70, "69.9", "49.6125"},
        {"150: (150 - 99) / 10 + 99.5 is 104.6, at most 100", 1, 99, "100.0", "49.65"},
        {"none: 0.05 - 0.1 below 0 is written as 0.1", 0, 0.05, "0.1", "49.6"},
        {"none: 0.1 - 0.1 is 0, not below it", 0, 0.1, "0.0", "49.6"},
    };
    std::vector<int> marketingIds;
    for (const Marketing& c : marketings) {
        marketingIds.push_back(company("SKILL_MARKETING = " + std::to_string(c.old)));
        if (c.each > 0) marketing(marketingIds.back(), c.each);
    }

    // Manufacturing: a line at speed 0.35, morale 50 and 54 lines counts (1.35 - 0.35) x 0.5 x 54 / 1.35 = 20.
    struct Manufacturing {
        const char* what;
        const char* line;  // "": no line
        double old;
        const char* skill;
    } manufacturings[] = {
        {"20 above 1.02 x 10: (20 - 10) / 250 + 10.25", "0", 10, "10.29"},
        {"20 above 1.02 x 19.6 = 19.992: 0.4 / 250 + 19.85", "0", 19.6, "19.8516"},
        {"20 between 0.98 and 1.02 x 19.7: kept", "0", 19.7, "19.7"},
        {"20 below 0.98 x 20.5 = 20.09: - 0.25", "0", 20.5, "20.25"},
        {"a supply contract line does not count: 5 - 0.25", "1", 5, "4.75"},
        {"no line: 0.2 - 0.25 below 0 is written as 0.1", "", 0.2, "0.1"},
        {"no line at a skill of 0: 0 is not below 0.98 x 0, kept", "", 0, "0.0"},
    };
    std::vector<int> manufacturingIds;
    int lineIndex = 100;
    for (const Manufacturing& c : manufacturings) {
        const int id = company("SKILL_MANUFACTORING = " + std::to_string(c.old));
        manufacturingIds.push_back(id);
        if (*c.line)
            sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, Speed, Moral, "
                "EngineContract, ChassisContract, GearboxContract) VALUES (" + std::to_string(lineIndex++) + ", " +
                std::to_string(id) + ", 1, 1, 1, 54, 0.35, 50, " + c.line + ", 0, 0)");
    }

    // Administration and dealers: three cities, so one branch covers 1 / (3 / 1.5) x 100 = 50 and two 100;
    // the dealer level is 100 x the branches' dealer resources / branches.
    struct Branches {
        const char* what;
        std::vector<double> morale;  // one per branch, dealer resources 0.5 each
        double admin, dealer;
        const char* adminAfter;
        const char* dealerAfter;
    } branches[] = {
        {"0.9 x 60 above 50: - 0.5; 0.95 x 55 = 52.25 above 50: - 0.3", {90}, 60, 55, "59.5", "54.7"},
        {"50 between 0.9 and 1.1 x 55: kept; 50 between 0.95 and 1 x 52: kept", {90}, 55, 52, "55.0", "52.0"},
        {"50 above 1.1 x 45 at morale 98: + 0.7; 50 above 45: + 0.5", {98}, 45, 45, "45.7", "45.5"},
        {"100 above 1.1 x 45 but morale 97.9 counts 97: kept", {98, 97.8}, 45, 50, "45.0", "50.0"},
        {"no branch: a skill of 0.5 or less stays", {}, 0.4, 0.4, "0.4", "0.4"},
        {"0.9 x 500 / 9 is 50, not above 50: kept; 50 between 0.95 and 1 x 52: kept", {90}, 500.0 / 9, 52,
         "55.5556", "52.0"},
    };
    std::vector<int> branchIds;
    int branchId = 100;
    for (const Branches& c : branches) {
        // Every digit of the skill, so that a level exactly at the coverage stays exact.
        std::ostringstream admin;
        admin << std::setprecision(17) << c.admin;
        const int id = company("SKILL_ADMIN = " + admin.str() + ", SKILL_DEALER = " + std::to_string(c.dealer));
        branchIds.push_back(id);
        for (double morale : c.morale) {
            branch(branchId, id, 1);
            sql("UPDATE BranchInfo SET Employee_Moral = " + std::to_string(morale) +
                ", Dealer_Resources = 0.5 WHERE Branch_ID = " + std::to_string(branchId++));
        }
    }

    // The global image moves toward (10 x (10 + 50 + 50)) / 30 = 36.6667 only past the half-point margin.
    struct Global {
        const char* what;
        double old;
        const char* after;
    } globals[] = {
        {"36.1 + 0.5 below 36.6667: 36.35 + 0.5667 / 250", 36.1, "36.3523"},
        {"36.2 + 0.5 above it: kept", 36.2, "36.2"},
        {"37 above it: 37 - 0.4", 37, "36.6"},
    };
    std::vector<int> globalIds;
    for (const Global& c : globals) globalIds.push_back(company("IMAGE_GLOBAL_GENERAL = " + std::to_string(c.old)));

    // Racing in the last six years: 2 wins in a series of popularity 5 count 0.3 x 10 = 3, a title 20;
    // 23 over the count of 3 is 7.6667 above 5: 5.25 + 2.6667 / 250.
    const int racer = company("IMAGE_RACING = 5");
    sql("INSERT INTO Racing (IndexID, Name, Popularity, Tracks, Year, Death) VALUES (1, 'Cup', 5, 10, 1900, 3000)");
    sql("INSERT INTO RacingHistory (Series, CompID, PlayerWins, Year, Marque) VALUES (1, " + std::to_string(racer) +
        ", 2, 1949, 'Co" + std::to_string(racer) + "'), (1, " + std::to_string(racer) + ", 9, 1943, 'Co" +
        std::to_string(racer) + "')");
    sql("INSERT INTO RacingChamps (Series, ManuChamp, Year, Marque) VALUES (1, 1, 1948, 'Co" + std::to_string(racer) +
        "'), (1, 0, 1948, 'Co" + std::to_string(racer) + "')");
    // 3 wins in a series of popularity 7 count 0.3 x 21 = 6.3, cut to 6; 6 / 3 = 2 above 1:
    // 1.25 + 1 / 250 = 1.254.
    const int lesser = company("IMAGE_RACING = 1");
    sql("INSERT INTO Racing (IndexID, Name, Popularity, Tracks, Year, Death) VALUES (2, 'Trophy', 7, 10, 1900, 3000)");
    sql("INSERT INTO RacingHistory (Series, CompID, PlayerWins, Year, Marque) VALUES (2, " + std::to_string(lesser) +
        ", 3, 1949, 'Co" + std::to_string(lesser) + "')");

    // A racing image of 0 counts as 1, in the racing step and in the global numerator: the racing image
    // 0 / 3 lies below 1 and falls to at least 1; the global (10 x (1 + 50 + 50)) / 30 = 33.6667 rises from 1
    // to 1.25 + 32.6667 / 250.
    const int unraced = company("IMAGE_RACING = 0, IMAGE_GLOBAL_GENERAL = 1");

    reputation::imageMaker(*gd);

    EXPECT_EQ(row(unraced, "IMAGE_RACING IMAGE_GLOBAL_GENERAL"), "1.0/1.3807");
    for (size_t i = 0; i < std::size(marketings); ++i)
        EXPECT_EQ(row(marketingIds[i], "SKILL_MARKETING IMAGE_WORK"),
                  std::string(marketings[i].skill) + "/" + marketings[i].work)
            << marketings[i].what;
    for (size_t i = 0; i < std::size(manufacturings); ++i)
        EXPECT_EQ(row(manufacturingIds[i], "SKILL_MANUFACTORING"), manufacturings[i].skill) << manufacturings[i].what;
    for (size_t i = 0; i < std::size(branches); ++i)
        EXPECT_EQ(row(branchIds[i], "SKILL_ADMIN SKILL_DEALER"),
                  std::string(branches[i].adminAfter) + "/" + branches[i].dealerAfter)
            << branches[i].what;
    for (size_t i = 0; i < std::size(globals); ++i)
        EXPECT_EQ(row(globalIds[i], "IMAGE_GLOBAL_GENERAL"), globals[i].after) << globals[i].what;
    EXPECT_EQ(row(racer, "IMAGE_RACING"), "5.2607");
    EXPECT_EQ(row(lesser, "IMAGE_RACING"), "1.254");
}

// Administration and dealer skills move only while the stored value leaves room: a rise while
// below 99.3 (0.7) or 99.5 (0.5), a fall while above 0.5.
TEST_F(ImageMaker, AdministrationAndDealerSkillsStopAtTheirEdges) {
    struct Case {
        const char* what;
        int branches;  // morale 99, dealer resources 1 each: 3 branches cover 150, d = 100
        double admin, dealer;
        const char* after;
    } cases[] = {
        {"99.2 and 99.4 still rise", 3, 99.2, 99.4, "99.9/99.9"},
        {"99.3 and 99.5 stay", 3, 99.3, 99.5, "99.3/99.5"},
        {"0.6 and 0.6 still fall", 0, 0.6, 0.6, "0.1/0.3"},
        {"0.5 and 0.5 stay", 0, 0.5, 0.5, "0.5/0.5"},
        {"0.51 and 0.51 still fall", 0, 0.51, 0.51, "0.01/0.21"},
        {"99.29 and 99.49 still rise", 3, 99.29, 99.49, "99.99/99.99"},
    };
    std::vector<int> ids;
    int branchId = 200;
    for (const Case& c : cases) {
        const int id = 20 + static_cast<int>(ids.size());
        ids.push_back(id);
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, "
            "IMAGE_GLOBAL_GENERAL, SKILL_ADMIN, SKILL_DEALER) VALUES (" + std::to_string(id) + ", 'Edge" +
            std::to_string(id) + "', 1, " + std::to_string(id) + ", 1, 50, 50, 10, 50, " + std::to_string(c.admin) +
            ", " + std::to_string(c.dealer) + ")");
        for (int b = 0; b < c.branches; ++b) {
            branch(branchId, id, 1 + b);
            sql("UPDATE BranchInfo SET Employee_Moral = 99, Dealer_Resources = 1 WHERE Branch_ID = " +
                std::to_string(branchId++));
        }
    }
    reputation::imageMaker(*gd);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(row(ids[i], "SKILL_ADMIN SKILL_DEALER"), cases[i].after) << cases[i].what;
}

// A rival's research skill takes its random step in (0, 0.25) only while strictly between 0.25 and 100.
TEST_F(ImageMaker, ResearchSkillMovesOnlyStrictlyBetweenItsEdges) {
    const struct {
        const char* rnd;
        bool moves;
    } cases[] = {{"0.26", true}, {"0.25", false}, {"99.99", true}, {"100", false}};
    int id = 30;
    for (const auto& c : cases) {
        const std::string i = std::to_string(id++);
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, "
            "IMAGE_GLOBAL_GENERAL, SKILL_RND) VALUES (" + i + ", 'Lab" + i + "', 1, " + i + ", 1, 50, 50, 10, 50, " +
            c.rnd + ")");
    }
    reputation::imageMaker(*gd);
    id = 30;
    for (const auto& c : cases) {
        const double before = std::stod(c.rnd);
        const double after = std::stod(value("SELECT SKILL_RND FROM CompanyList WHERE ID = " + std::to_string(id++)));
        if (c.moves) {
            EXPECT_GT(after, before) << c.rnd;
            EXPECT_LT(after, before + 0.25) << c.rnd;
        } else {
            EXPECT_EQ(after, before) << c.rnd;
        }
    }
}

TEST_F(ImageMaker, AMarquesRacingImageCountsItsWinsTitlesAndTracksLeft) {
    // The marque's own record in the last six years (1944 on): 2 wins in a series of popularity 1 and
    // 10 tracks, and one manufacturers' title, both of 1944; a win and a title of 1943 and a drivers'
    // title do not count. Numerator
    // 3 x 0 + 100 x 2 + 300 x 1 = 500 over 10 - 2 tracks left + 1 title = 9: 55.5556 lies above
    // 10 + 0.5 and rises to 10.25 + 45.5556 / 250 = 10.432222.
    sql("INSERT INTO Racing (IndexID, Name, Popularity, Tracks, Year, Death) VALUES (1, 'Cup', 1, 10, 1900, 3000)");
    sql("INSERT INTO RacingHistory (Series, CompID, PlayerWins, Year, Marque) VALUES (1, 2, 2, 1944, 'Rival''s Sport'), "
        "(1, 2, 9, 1943, 'Rival''s Sport')");
    sql("INSERT INTO RacingChamps (Series, ManuChamp, Year, Marque) VALUES (1, 1, 1944, 'Rival''s Sport'), "
        "(1, 0, 1948, 'Rival''s Sport'), (1, 1, 1943, 'Rival''s Sport')");
    reputation::imageMaker(*gd);
    EXPECT_EQ(row(2, "IMAGE_RACING"), "10.4322");

    // A recent design of the marque adds 3 x P: performance 10 and drivability 5 give 3 x 10 + 3 x 5, its
    // chassis' performance 20, so P = 65 and the numerator 195 + 500 = 695; 695 / 9 = 77.2222 rises from
    // 10 to 10.25 + 67.2222 / 250 = 10.518889.
    sql("UPDATE CompanyList SET IMAGE_RACING = 10 WHERE ID = 2");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Overall_Performance) VALUES (5, 1, 20)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, Chassis_ID, Engine_ID, "
        "Gearbox_ID, Rating_Performance, Rating_Drivability) VALUES (30, 1, 'Rival''s Sport', 1, 0, 1949, 5, -1, -1, "
        "10, 5)");
    reputation::imageMaker(*gd);
    EXPECT_EQ(row(2, "IMAGE_RACING"), "10.5189");

    // With 10 wins the count is 10 - 10 + 1 = 1: (195 + 100 x 10 + 300) / 1 counts as 100, rising to
    // 10.25 + 90 / 250. More wins than tracks: 10 - 11 tracks left + 1 title = 0 leaves the image as it
    // is; with 12 wins the count of -1 sets it to 100.
    for (const auto& [wins, image] : {std::pair{10, "10.61"}, {11, "10.0"}, {12, "100.0"}}) {
        SCOPED_TRACE(wins);
        sql("UPDATE CompanyList SET IMAGE_RACING = 10 WHERE ID = 2");
        sql("UPDATE RacingHistory SET PlayerWins = " + std::to_string(wins) + " WHERE Year = 1944");
        reputation::imageMaker(*gd);
        EXPECT_EQ(row(2, "IMAGE_RACING"), image);
    }
}

TEST_F(ImageMaker, ThePlayersResearchSkillFollowsItsTeamsAndDesigns) {
    // Research factors 12, 12, 12 and 11.6 average 11.9, cut to 11.
    sql("INSERT INTO Researching (Type, Effect, Percent, MaxEmployees, CompanyID) VALUES (1, 12, 0.5, 0, 0), "
        "(2, 12, 0.5, 0, 0), (3, 12, 0.5, 0, 0), (4, 11.6, 0.5, 0, 0)");
    sql("UPDATE CompanyList SET SKILL_RND = 50 WHERE ID = 0");
    reputation::imageMaker(*gd);
    // No design under work: 11 / 12 - 0.08.
    EXPECT_NEAR(std::stod(value("SELECT SKILL_RND FROM CompanyList WHERE ID = 0")), 50 + 11.0 / 12 - 0.08, 1e-6);

    // Two designs under work since last year: 11 / 12 + 0.02 x 2.
    sql("UPDATE Researching SET Effect = CASE Type WHEN 4 THEN 11.6 ELSE 12 END");
    sql("UPDATE CompanyList SET SKILL_RND = 50 WHERE ID = 0");
    sql("UPDATE ChassisInfo SET Company_ID = 0, Status = 1, YearBuilt = 1949, Engineers = 5");
    sql("UPDATE EngineInfo SET Company_ID = 0, Status = 1, yearbuilt = 1950, Engineers = 5");
    sql("UPDATE GearboxInfo SET Company_ID = 0, Status = 1, YearBuilt = 1948, Engineers = 5");  // too old
    reputation::imageMaker(*gd);
    EXPECT_NEAR(std::stod(value("SELECT SKILL_RND FROM CompanyList WHERE ID = 0")), 50 + 11.0 / 12 + 0.04, 1e-6);
}

// A strike across the player's company (TypeID -1) of type 2, 3, 4, 5, 6 or 9 leaves all four research
// factors at 0; one of type 1 or 7, one unit's strike (TypeID 3) or a rival's strike does not. With
// factors 12, 12, 12 and 11.6 (cut to 11) and no design under work the research skill moves by
// 11 / 12 - 0.08 and the body skill, with no recent vehicle, to 0.4 x 11.6 + 33 - 0.1 = 37.54; with the
// factors at 0, by -0.08 and to 32.9.
TEST_F(ImageMaker, AStrikeAcrossThePlayersCompanyLeavesItsResearchFactorsAtZero) {
    sql("INSERT INTO Researching (Type, Effect, Percent, MaxEmployees, CompanyID) VALUES (1, 12, 0.5, 0, 0), "
        "(2, 12, 0.5, 0, 0), (3, 12, 0.5, 0, 0), (4, 11.6, 0.5, 0, 0)");
    const struct {
        const char* what;
        int type, typeId, company;
        const char* skills;  // SKILL_RND/DESIGN_BODY of the player
    } cases[] = {
        {"type 2, company-wide", 2, -1, 0, "49.92/32.9"},
        {"type 3, company-wide", 3, -1, 0, "49.92/32.9"},
        {"type 4, company-wide", 4, -1, 0, "49.92/32.9"},
        {"type 5, company-wide", 5, -1, 0, "49.92/32.9"},
        {"type 6, company-wide", 6, -1, 0, "49.92/32.9"},
        {"type 9, company-wide", 9, -1, 0, "49.92/32.9"},
        {"type 1, company-wide", 1, -1, 0, "50.8367/37.54"},
        {"type 7, company-wide", 7, -1, 0, "50.8367/37.54"},
        {"type 2 of one unit", 2, 3, 0, "50.8367/37.54"},
        {"type 2 of a rival", 2, -1, 1, "50.8367/37.54"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM Strike");
        sql("INSERT INTO Strike (Type, TypeID, CompanyID) VALUES (" + std::to_string(c.type) + ", " +
            std::to_string(c.typeId) + ", " + std::to_string(c.company) + ")");
        sql("UPDATE Researching SET Effect = CASE Type WHEN 4 THEN 11.6 ELSE 12 END");
        sql("UPDATE CompanyList SET SKILL_RND = 50, DESIGN_BODY = 33 WHERE ID = 0");
        reputation::imageMaker(*gd);
        EXPECT_EQ(row(0, "SKILL_RND DESIGN_BODY"), c.skills);
    }
}

// k counts the player's designs with status 1, built this year or last (1949) and engineers above
// 0, in each of the four tables; research factors averaging 11 give 11 / 12 + 0.02 k, or
// 11 / 12 - 0.08 for k = 0.
TEST_F(ImageMaker, ThePlayersDesignsUnderWorkCountOnlyWhileEngineered) {
    sql("INSERT INTO Researching (Type, Effect, Percent, MaxEmployees, CompanyID) VALUES (1, 11, 0.5, 0, 0), "
        "(2, 11, 0.5, 0, 0), (3, 11, 0.5, 0, 0), (4, 11, 0.5, 0, 0)");
    const struct {
        const char* what;
        const char* table;
        const char* year;  // column name of the table
        int company, status, built, engineers;
        int k;
    } cases[] = {
        {"engine under work", "EngineInfo", "yearbuilt", 0, 1, 1949, 1, 1},
        {"engine without engineers", "EngineInfo", "yearbuilt", 0, 1, 1949, 0, 0},
        {"engine of 1948", "EngineInfo", "yearbuilt", 0, 1, 1948, 3, 0},
        {"engine not of status 1", "EngineInfo", "yearbuilt", 0, 2, 1950, 3, 0},
        {"a rival's engine", "EngineInfo", "yearbuilt", 1, 1, 1950, 3, 0},
        {"chassis under work", "ChassisInfo", "YearBuilt", 0, 1, 1949, 1, 1},
        {"chassis without engineers", "ChassisInfo", "YearBuilt", 0, 1, 1950, 0, 0},
        {"chassis of 1948", "ChassisInfo", "YearBuilt", 0, 1, 1948, 3, 0},
        {"gearbox under work", "GearboxInfo", "YearBuilt", 0, 1, 1949, 1, 1},
        {"gearbox without engineers", "GearboxInfo", "YearBuilt", 0, 1, 1950, 0, 0},
        {"gearbox not of status 1", "GearboxInfo", "YearBuilt", 0, 0, 1950, 3, 0},
        {"vehicle under work", "CarInfo", "YearBuilt", 0, 1, 1949, 1, 1},
        {"vehicle without engineers", "CarInfo", "YearBuilt", 0, 1, 1950, 0, 0},
        {"vehicle of 1948", "CarInfo", "YearBuilt", 0, 1, 1948, 3, 0},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM EngineInfo; DELETE FROM ChassisInfo; DELETE FROM GearboxInfo; DELETE FROM CarInfo");
        sql("UPDATE CompanyList SET SKILL_RND = 50 WHERE ID = 0");
        sql("UPDATE Researching SET Effect = 11");  // the pass spends the month's effects
        sql(std::string("INSERT INTO ") + c.table + " (Company_ID, Status, " + c.year + ", Engineers) VALUES (" +
            std::to_string(c.company) + ", " + std::to_string(c.status) + ", " + std::to_string(c.built) + ", " +
            std::to_string(c.engineers) + ")");
        reputation::imageMaker(*gd);
        const double step = c.k > 0 ? 11.0 / 12 + 0.02 * c.k : 11.0 / 12 - 0.08;
        EXPECT_NEAR(std::stod(value("SELECT SKILL_RND FROM CompanyList WHERE ID = 0")), 50 + step, 1e-6) << c.what;
    }
    // One of each: k = 4.
    sql("DELETE FROM EngineInfo; DELETE FROM ChassisInfo; DELETE FROM GearboxInfo; DELETE FROM CarInfo");
    sql("UPDATE CompanyList SET SKILL_RND = 50 WHERE ID = 0");
    sql("UPDATE Researching SET Effect = 11");
    sql("INSERT INTO EngineInfo (Company_ID, Status, yearbuilt, Engineers) VALUES (0, 1, 1950, 2)");
    for (const char* table : {"ChassisInfo", "GearboxInfo", "CarInfo"})
        sql(std::string("INSERT INTO ") + table + " (Company_ID, Status, YearBuilt, Engineers) VALUES (0, 1, 1950, 2)");
    reputation::imageMaker(*gd);
    EXPECT_NEAR(std::stod(value("SELECT SKILL_RND FROM CompanyList WHERE ID = 0")), 50 + 11.0 / 12 + 0.08, 1e-6);
}

// The racing bonus r = (1 - win focus 0.4) / live series / 6 is shared among the series alive this
// year (born by 1950, dying after it). With no design counted the engine skill moves by r - 0.1 +
// 0.4 x 0.5: 30.2 with one live series, 30.15 with two.
TEST_F(ImageMaker, TheRacingBonusIsSharedAmongTheSeriesAliveThisYear) {
    sql("DELETE FROM ChassisInfo; DELETE FROM EngineInfo; DELETE FROM GearboxInfo; DELETE FROM CarInfo");
    sql("INSERT INTO RacingBudget (Marque, WinFocus) VALUES ('Rival Works', 0.4)");
    // Without the cup no series is alive in 1950 or 1951, and the bonus is shared as among one.
    const struct {
        int born, dies;
        const char* engine;
        bool cup;
    } cases[] = {{1940, 1950, "30.2", true},  {1940, 1951, "30.15", true}, {1950, 1960, "30.15", true},
                 {1951, 1960, "30.2", true},  {1940, 1950, "30.2", false}, {1951, 1960, "30.2", false}};
    for (const auto& c : cases) {
        sql("DELETE FROM Racing");
        sql("INSERT INTO Racing (IndexID, Name, Popularity, Tracks, Year, Death) VALUES (2, 'Other', 5, 10, " +
            std::to_string(c.born) + ", " + std::to_string(c.dies) + ")");
        if (c.cup)
            sql("INSERT INTO Racing (IndexID, Name, Popularity, Tracks, Year, Death) VALUES (1, 'Cup', 5, 10, 1900, "
                "3000)");
        sql("UPDATE CompanyList SET DESIGN_ENGINE = 30 WHERE ID = 1");
        reputation::imageMaker(*gd);
        EXPECT_EQ(row(1, "DESIGN_ENGINE"), c.engine) << c.born << "-" << c.dies << (c.cup ? "" : ", no cup");
    }
}

// An image that equals its score exactly neither rises (that needs more than the image + 0.5) nor
// falls (work, quality and the global image fall only below it). 'Even' has one vehicle of 1950 on
// a chassis of no ratings and no engine or gearbox: work 300 / (25 + 5) = 10, quality
// (3 x 12 + 300) / (8 + 6) = 24, global (10 x (10 + 10 + 24) + 10 x 300) / (10 + 30) = 86. The
// racing image falls on equality: (3 x 36 + 2) / (8 + 3) = 10 takes it to 10 - 0.4. 'Margin' sells
// the same vehicle with work, quality and global images exactly 0.5 below their scores: work 10 and
// quality 24 as above, global (10 x (10 + 9.5 + 23.5) + 3000) / 40 = 85.75; none of the three rises.
TEST_F(ImageMaker, AnImageEqualToItsScoreHoldsOnlyTheRacingImageFalls) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, "
        "IMAGE_GLOBAL_GENERAL) VALUES (9, 'Even', 1, 9, 10, 24, 10, 86), (10, 'Margin', 1, 10, 9.5, 23.5, 10, 85.25)");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Overall_Comfort, Overall_Strength, Overall, Req_Design, "
        "Overall_Dependabilty, Req_Manu, Overall_Performance) VALUES (99, 0, 0, 0, 0, 0, 0, 2)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, Chassis_ID, Rating_Overall, "
        "Rating_Luxury, Rating_Safety, designreq, Rating_Quality, Rating_Dependability, manureq, Rating_Performance, "
        "Rating_Drivability, CarTypeRating, VehicleImg) VALUES (30, 9, 'Even', 1, 0, 1950, 99, 300, 0, 0, 0, 12, 0, 0, "
        "36, 0, 0, 50), (31, 10, 'Margin', 1, 0, 1950, 99, 300, 0, 0, 0, 12, 0, 0, 36, 0, 0, 50)");
    reputation::imageMaker(*gd);
    EXPECT_EQ(row(9, "IMAGE_WORK IMAGE_QUALITY IMAGE_GLOBAL_GENERAL IMAGE_RACING"), "10.0/24.0/86.0/9.6");
    EXPECT_EQ(row(10, "IMAGE_WORK IMAGE_QUALITY IMAGE_GLOBAL_GENERAL IMAGE_RACING"), "9.5/23.5/85.25/9.6");
}

// A company's manufacturers' titles of the last six years (1944 on) add 20 each to its racing
// numerator: 'Champ', without vehicles (count 3), has one of 1944 and one of 1943, so 20 / 3 =
// 6.67 lifts its racing image from 5 to 5.25 + 1.67 / 250.
TEST_F(ImageMaker, ACompanysTitlesCountFromSixYearsBack) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, "
        "IMAGE_GLOBAL_GENERAL) VALUES (9, 'Champ', 1, 9, 50, 50, 5, 50)");
    sql("INSERT INTO RacingChamps (Series, ManuChamp, Year, Marque) VALUES (1, 1, 1944, 'Champ'), "
        "(1, 1, 1943, 'Champ')");
    // A company's record is also what its vehicles and engines won under any name: each company
    // below, without recent vehicles (racing count 3) and at racing image 5, has one entry. A title
    // gives 20 / 3 = 6.67: 5.25 + 1.67 / 250; 4 wins in a series of popularity 20 give 0.3 x 80 = 24,
    // 24 / 3 = 8: 5.25 + 3 / 250; nothing that counts leaves 0 / 3, not above 5: 5 - 0.4.
    sql("INSERT INTO Racing (IndexID, Name, Popularity, Tracks, Year, Death) VALUES (3, 'Grand', 20, 10, 1900, 3000)");
    const struct {
        const char* what;
        const char* table;  // RacingChamps or RacingHistory
        const char* by;     // CarID or EngineID
        bool own;           // the company's vehicle or engine, or rival 1's vehicle 7
        int year, manufacturers;
        const char* racing;
    } records[] = {
        {"a title of its vehicle under another name", "RacingChamps", "CarID", true, 1948, 1, "5.2567"},
        {"a title of its engine under another name", "RacingChamps", "EngineID", true, 1948, 1, "5.2567"},
        {"a title of its vehicle of 1943", "RacingChamps", "CarID", true, 1943, 1, "4.6"},
        {"a drivers' title of its vehicle", "RacingChamps", "CarID", true, 1948, 0, "4.6"},
        {"a title of another company's vehicle", "RacingChamps", "CarID", false, 1948, 1, "4.6"},
        {"4 wins of its vehicle", "RacingHistory", "CarID", true, 1944, 1, "5.262"},
        {"4 wins of its engine", "RacingHistory", "EngineID", true, 1944, 1, "5.262"},
        {"4 wins of its vehicle in 1943", "RacingHistory", "CarID", true, 1943, 1, "4.6"},
        {"4 wins of another company's vehicle", "RacingHistory", "CarID", false, 1948, 1, "4.6"},
    };
    int id = 10;
    for (const auto& r : records) {
        const std::string i = std::to_string(id++);
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, "
            "IMAGE_GLOBAL_GENERAL) VALUES (" + i + ", 'Team" + i + "', 1, " + i + ", 50, 50, 5, 50)");
        // An old vehicle sold under another name and an engine out of use, both the company's own.
        sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, YearBuilt) VALUES (" + i + "0, " + i +
            ", 'Badge', 0, 1940)");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, yearbuilt) VALUES (" + i + "0, " + i + ", 0, 1940)");
        const std::string design = r.own ? i + "0" : "7";
        const std::string car = std::string(r.by) == "CarID" ? design : "-1";
        const std::string engine = std::string(r.by) == "EngineID" ? design : "-1";
        if (std::string(r.table) == "RacingChamps")
            sql("INSERT INTO RacingChamps (Series, ManuChamp, Year, Marque, CarID, EngineID) VALUES (3, " +
                std::to_string(r.manufacturers) + ", " + std::to_string(r.year) + ", 'Other', " + car + ", " + engine +
                ")");
        else
            sql("INSERT INTO RacingHistory (Series, CompID, PlayerWins, Year, Marque, CarID, EngineID) VALUES (3, " + i +
                ", 4, " + std::to_string(r.year) + ", 'Other', " + car + ", " + engine + ")");
    }
    reputation::imageMaker(*gd);
    EXPECT_EQ(row(9, "IMAGE_RACING"), "5.2567");
    id = 10;
    for (const auto& r : records) EXPECT_EQ(row(id++, "IMAGE_RACING"), r.racing) << r.what;
}

TEST_F(ImageMaker, DesignSkillsRiseHoldOrSlipByTheirDesigns) {
    // The rival's research factors are 0.5 each; its racing entry at win focus 0.4 in the one live series
    // adds r = (1 - 0.4) / 1 / 6 = 0.1 to the engine, chassis and transmission skills.
    sql("DELETE FROM ChassisInfo; DELETE FROM EngineInfo; DELETE FROM GearboxInfo; DELETE FROM CarInfo");
    sql("INSERT INTO Racing (IndexID, Name, Popularity, Tracks, Year, Death) VALUES (1, 'Cup', 5, 10, 1900, 3000)");
    sql("INSERT INTO RacingBudget (Marque, WinFocus) VALUES ('Rival Works', 0.4)");
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, DESIGN_ENGINE) VALUES (3, 'Capped', 1, 3, 95.6)");
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, DESIGN_ENGINE, DESIGN_BODY) VALUES "
        "(4, 'Novice', 1, 4, 1.0, 1.0), (5, 'Stylish', 1, 5, 50, 96)");
    const char* fresh = "Status, yearbuilt, RebadgeBuyFromCompID, RoyalityComp) VALUES (";
    sql(std::string("INSERT INTO EngineInfo (Engine_ID, Company_ID, overallRating, ") + fresh + "1, 1, 40, 1, 1950, -1, -1), "
        "(2, 3, 98, 1, 1950, -1, -1), (3, 4, 1, 1, 1950, -1, -1)");
    sql(std::string("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Overall, ") + fresh + "1, 1, 20, 1, 1950, -1, -1)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, Rating_Overall, "
        "Rating_Luxury, Rating_Safety, RebadgeBuyFromCompID, RoyalityComp, VehicleImg) VALUES "
        "(1, 1, 'Rival Works', 1, 0, 1950, 50, 2, 0, -1, -1, 10), (2, 4, 'Novice', 1, 0, 1950, 1, 1, 1, -1, -1, 10), "
        "(3, 5, 'Stylish', 1, 0, 1950, 99, 50, 50, -1, -1, 10)");
    // Older components get easier to design; those of this year and rows at 0.18 stay.
    sql("INSERT INTO ValveComponents (IndexID, Name, SkillReq, Year, Death) VALUES (1, 'Old', 10, 1940, 2000), "
        "(2, 'New', 10, 1950, 2000), (3, 'Easy', 0.18, 1940, 2000)");
    reputation::imageMaker(*gd);
    // Engines average 40, above 1.02 x 30: 30 + 0.1 + 0.25 + 0.65 x 0.5.
    // Chassis 20 lies between 1 and 1.02 x 31: 31 + 0.1 - 0.25 + 0.85 x 0.5.
    // No gearbox: 32 + 0.1 - 0.1 + 0.4 x 0.5.
    // Vehicles: overall 50 above 1.02 x 33: 0.65 x 0.5 + 33.25; luxury 2: 0.85 x 0.5 + 33.75; safety 0: 0.4 x 0.5 + 34.9.
    EXPECT_EQ(row(1, "DESIGN_ENGINE DESIGN_CHASSIS DESIGN_TRANSMISSION DESIGN_BODY DESIGN_LUX DESIGN_SAFETY"),
              "30.675/31.275/32.2/33.575/34.175/35.1");
    // 98 is above 1.02 x 95.6, but a skill of 95.5 or more no longer rises: 95.6 - 0.25 + 0.425.
    EXPECT_EQ(row(3, "DESIGN_ENGINE"), "95.775");
    // Skills of exactly 1 whose designs average 1 (not above 1.02 x 1, nor under 1) are kept as they are.
    // A body skill of 96 no longer rises on vehicles of 99: 96 - 0.25 + 0.425.
    EXPECT_EQ(row(4, "DESIGN_ENGINE DESIGN_BODY"), "1.0/1.0");
    EXPECT_EQ(row(5, "DESIGN_BODY"), "96.175");
    EXPECT_EQ(column("SELECT ROUND(SkillReq, 6) FROM ValveComponents ORDER BY IndexID"),
              (std::vector<std::string>{"9.82", "10.0", "0.18"}));
}

// A design skill averages the company's own designs of status 1 built in the last five years
// (1945 on). The rival's factor is 0.5 and no racing adds to it: a design rated 90 lifts a skill
// by 0.25 + 0.65 x 0.5 = 0.575; with no design counted it moves by -0.1 + 0.4 x 0.5 = 0.1.
TEST_F(ImageMaker, EachDesignSkillCountsOnlyTheCompanysOwnDesignsOfTheLastFiveYears) {
    const struct {
        const char* what;
        const char* insert;  // the one design, of rival 1
        const char* column;
        const char* after;
        int company = 1;  // whose skill is read: rival 1 or its marque 2
    } cases[] = {
        {"engine of 1945", "EngineInfo (Company_ID, Status, yearbuilt, overallRating, RebadgeBuyFromCompID, "
                           "RoyalityComp) VALUES (1, 1, 1945, 90, -1, -1)", "DESIGN_ENGINE", "30.575"},
        {"engine of 1944", "EngineInfo (Company_ID, Status, yearbuilt, overallRating, RebadgeBuyFromCompID, "
                           "RoyalityComp) VALUES (1, 1, 1944, 90, -1, -1)", "DESIGN_ENGINE", "30.1"},
        {"engine bought in", "EngineInfo (Company_ID, Status, yearbuilt, overallRating, RebadgeBuyFromCompID, "
                             "RoyalityComp) VALUES (1, 1, 1950, 90, 3, -1)", "DESIGN_ENGINE", "30.1"},
        {"engine under licence", "EngineInfo (Company_ID, Status, yearbuilt, overallRating, RebadgeBuyFromCompID, "
                                 "RoyalityComp) VALUES (1, 1, 1950, 90, -1, 3)", "DESIGN_ENGINE", "30.1"},
        {"engine not of status 1", "EngineInfo (Company_ID, Status, yearbuilt, overallRating, RebadgeBuyFromCompID, "
                                   "RoyalityComp) VALUES (1, 2, 1950, 90, -1, -1)", "DESIGN_ENGINE", "30.1"},
        // An average of exactly 1 is no longer "none": 30 - 0.25 + 0.85 x 0.5.
        {"engine rated 1", "EngineInfo (Company_ID, Status, yearbuilt, overallRating, RebadgeBuyFromCompID, "
                           "RoyalityComp) VALUES (1, 1, 1950, 1, -1, -1)", "DESIGN_ENGINE", "30.175"},
        {"chassis of 1945", "ChassisInfo (Company_ID, Status, YearBuilt, Overall, RebadgeBuyFromCompID, "
                            "RoyalityComp) VALUES (1, 1, 1945, 90, -1, -1)", "DESIGN_CHASSIS", "31.575"},
        {"chassis of 1944", "ChassisInfo (Company_ID, Status, YearBuilt, Overall, RebadgeBuyFromCompID, "
                            "RoyalityComp) VALUES (1, 1, 1944, 90, -1, -1)", "DESIGN_CHASSIS", "31.1"},
        {"gearbox of 1945", "GearboxInfo (Company_ID, Status, YearBuilt, OverallRating, RebadgeBuyFromCompID, "
                            "RoyalityComp) VALUES (1, 1, 1945, 90, -1, -1)", "DESIGN_TRANSMISSION", "32.575"},
        {"gearbox of 1944", "GearboxInfo (Company_ID, Status, YearBuilt, OverallRating, RebadgeBuyFromCompID, "
                            "RoyalityComp) VALUES (1, 1, 1944, 90, -1, -1)", "DESIGN_TRANSMISSION", "32.1"},
        // The body skill: 0.65 x 0.5 + (33 + 0.25), or with no vehicle 0.4 x 0.5 + (33 - 0.1).
        {"vehicle of 1945", "CarInfo (Car_ID, Company_ID, Trim, Status, YearBuilt, Rating_Overall, "
                            "RebadgeBuyFromCompID, RoyalityComp) VALUES (1, 1, 'Rival Works', 1, 1945, 90, -1, -1)",
         "DESIGN_BODY", "33.575"},
        {"vehicle of 1944", "CarInfo (Car_ID, Company_ID, Trim, Status, YearBuilt, Rating_Overall, "
                            "RebadgeBuyFromCompID, RoyalityComp) VALUES (1, 1, 'Rival Works', 1, 1944, 90, -1, -1)",
         "DESIGN_BODY", "33.1"},
        // A marque's designs are the ones it created, whichever company holds them: the rival's engine
        // created by marque 2 lifts the marque's skill too, 30 + 0.25 + 0.65 x 0.5.
        {"engine of 1945 created by the marque", "EngineInfo (Company_ID, Creator_ID, Status, yearbuilt, "
                                                 "overallRating, RebadgeBuyFromCompID, RoyalityComp) VALUES "
                                                 "(1, 2, 1, 1945, 90, -1, -1)", "DESIGN_ENGINE", "30.575", 2},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM ChassisInfo; DELETE FROM EngineInfo; DELETE FROM GearboxInfo; DELETE FROM CarInfo");
        sql("UPDATE CompanyList SET DESIGN_ENGINE = 30, DESIGN_CHASSIS = 31, DESIGN_TRANSMISSION = 32, "
            "DESIGN_BODY = 33 WHERE ID IN (1, 2)");
        sql(std::string("INSERT INTO ") + c.insert);
        reputation::imageMaker(*gd);
        EXPECT_EQ(row(c.company, c.column), c.after) << c.what;
    }
}

TEST_F(ImageMaker, ARecentDesignCountsInTheSumsAndAHighSkillHoldsItsValue) {
    // One recent vehicle of the rival on chassis 1 with engine 1 and gearbox 1 (MarketWorld's designs).
    sql("DELETE FROM CarInfo");
    sql("UPDATE CompanyList SET IMAGE_WORK = 10, DESIGN_ENGINE = 99 WHERE ID = 1");
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, "
        "IMAGE_GLOBAL_GENERAL) VALUES (4, 'Riser', 1, 4, 8, 19.1, 10, 50)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, Chassis_ID, Engine_ID, "
        "Gearbox_ID, Rating_Overall, Rating_Luxury, Rating_Safety, designreq, CarTypeRating, Rating_Dependability, "
        "Rating_Quality, VehicleImg) VALUES (1, 1, 'Rival Works', 1, 0, 1950, 1, 1, 1, 50, 2, 10, 5, 60, 50, 40, 0)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, Chassis_ID, Engine_ID, "
        "Gearbox_ID, Rating_Overall, Rating_Luxury, Rating_Safety, designreq, CarTypeRating, Rating_Dependability, "
        "Rating_Quality, VehicleImg) VALUES (2, 4, 'Riser', 1, 0, 1950, 1, 1, 1, 50, 2, 10, 5, 60, 50, 40, 0)");
    // 'Ace' sells the same designs with far higher ratings, above every image's cap.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, "
        "IMAGE_GLOBAL_GENERAL) VALUES (5, 'Ace', 1, 5, 8, 19.1, 10, 50)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, Chassis_ID, Engine_ID, "
        "Gearbox_ID, Rating_Overall, Rating_Luxury, Rating_Safety, designreq, CarTypeRating, Rating_Dependability, "
        "Rating_Quality, Rating_Performance, Rating_Drivability, VehicleImg) VALUES (3, 5, 'Ace', 1, 0, 1950, 1, 1, "
        "1, 50, 250, 10, 5, 60, 50, 1200, 1000, 0, 0)");
    // 'Racer' has one recent vehicle for its racing image and one of 1947, three years back, that counts
    // in neither its sums nor its count; 'Old' only one of 1947.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, "
        "IMAGE_GLOBAL_GENERAL) VALUES (6, 'Racer', 1, 6, 8, 19.1, 10, 50), (7, 'Old', 1, 7, 1, 19.1, 10, 50)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, Chassis_ID, Engine_ID, "
        "Gearbox_ID, Rating_Performance, Rating_Drivability, VehicleImg) VALUES (4, 6, 'Racer', 1, 0, 1950, 1, 1, 1, "
        "200, 0, 0), (5, 7, 'Old', 1, 0, 1947, 1, 1, 1, 50, 50, 0), (7, 6, 'Racer', 1, 0, 1947, 1, 1, 1, 200, 0, 0)");
    // 'Older' sold only a vehicle of 1944, before the five years its design skills count.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, "
        "IMAGE_GLOBAL_GENERAL, DESIGN_ENGINE, DESIGN_BODY) VALUES (8, 'Older', 1, 8, 50, 50, 10, 50, 0.01, 40)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, Chassis_ID, Engine_ID, "
        "Gearbox_ID, Rating_Overall, RebadgeBuyFromCompID, RoyalityComp, VehicleImg) VALUES (6, 8, 'Older', 1, 0, "
        "1944, 1, 1, 1, 50, -1, -1, 0)");
    sql("UPDATE CompanyList SET DESIGN_BODY = 99, DESIGN_LUX = 98.9 WHERE ID = 4");
    sql("UPDATE CarInfo SET RebadgeBuyFromCompID = -1, RoyalityComp = -1 WHERE Car_ID = 2");
    // 'Star' sells one vehicle rated 400 overall on the same designs: its global numerator
    // 10 x (10 + 8 + 19.1) + 10 x 400 = 4371 over 10 + 30 = 40 is 109.275, above the global cap of 100.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, "
        "IMAGE_GLOBAL_GENERAL) VALUES (9, 'Star', 1, 9, 8, 19.1, 10, 50)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, Chassis_ID, Engine_ID, "
        "Gearbox_ID, Rating_Overall, Rating_Luxury, Rating_Safety, designreq, CarTypeRating, Rating_Dependability, "
        "Rating_Quality, Rating_Performance, Rating_Drivability, VehicleImg) VALUES (9, 9, 'Star', 1, 0, 1950, 1, 1, "
        "1, 400, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    sql("UPDATE CarInfo SET manureq = 4");
    sql("UPDATE ChassisInfo SET Overall_Performance = 20, Overall_Comfort = 40, Overall_Strength = 30, Overall = 20, "
        "Req_Design = 5, Overall_Dependabilty = 10, Req_Manu = 3");
    sql("UPDATE EngineInfo SET engineFuelEco = 30, overallRating = 40, desighnreq = 5, engineReliability = 6, manureq = 2, "
        "enginePower = 4");
    sql("UPDATE GearboxInfo SET FuelRating = 20, OverallRating = 30, Design_Req = 5, ReliabiltyRating = 8, Manu_Req = 1, "
        "PerformanceRating = 3, PowerRating = 2");
    sql("UPDATE EngineInfo SET Company_ID = 1, Status = 1, yearbuilt = 1950, RebadgeBuyFromCompID = -1, "
        "RoyalityComp = -1");
    gd->imageMaker();  // the month end's operation
    // W = (50 + 21 x 2 + 10 + 2 x 5) + (40 + 30 + 20 + 2 x 5) + (30 + 40 + 10) + (20 + 30 + 10) = 112 + 100 + 80
    // + 60 = 352; work count 25 + 5 + 4 + 4 = 38: v = 9.263 < 10 + 0.5 and old 10 > v: falls to 9.6.
    EXPECT_EQ(row(1, "IMAGE_WORK"), "9.6");
    // The same designs sold under the name 'Riser' raise its images from 8 and 19.1: work 8.25 + (352 / 38 - 8)
    // / 250; quality Q = (3 x 40 + 3 x 50 + 4 + 50) + (3 x 10 + 30 + 3 + 20) + (5 x 6 + 40 + 2) + (5 x 8 + 30 + 1)
    // = 324 + 83 + 72 + 71 = 550 over 8 + 6 + 7 + 7 = 28 is 19.6429: 19.35 + (19.6429 - 19.1) / 250.
    EXPECT_EQ(row(4, "IMAGE_WORK IMAGE_QUALITY"), "8.2551/19.3522");
    // Ace: work (50 + 21 x 250 + 10 + 10 + 240) / 38 = 146.3 and quality (3 x 1200 + 150 + 54 + 226) / 28 = 143.9
    // count as 110: 8.25 + (110 - 8) / 250 and 19.35 + (110 - 19.1) / 250; racing at least 3 x 1000 over
    // 8 + 3 + 6 + 5 = 22 counts as 100: 10.25 + (100 - 10) / 250.
    EXPECT_EQ(row(5, "IMAGE_WORK IMAGE_QUALITY IMAGE_RACING"), "8.658/19.7136/10.61");
    // Racer: P = 3 x 200 + 20 + 5 x 4 + 2 x 3 + 2 x 2 = 650 over 8 + 3 + 6 + 5 = 22 is 29.545 above 10:
    // 10.25 + (29.545 - 10) / 250.
    EXPECT_EQ(row(6, "IMAGE_RACING"), "10.3282");
    // Star, its four images: work W = 400 + 100 + 80 + 60 = 640 over 38 is 16.8421: 8.25 + 8.8421 / 250;
    // quality Q = (4 + 400) + 83 + 72 + 71 = 630 over 28 is 22.5: 19.35 + 3.4 / 250; racing P = 20 + 20 + 10
    // = 50 over 22 is 2.27, not above 10: 10 - 0.4; global 109.275 counts as 100: 50.25 + 50 / 250.
    EXPECT_EQ(row(9, "IMAGE_WORK IMAGE_QUALITY IMAGE_RACING IMAGE_GLOBAL_GENERAL"), "8.2854/19.3636/9.6/50.45");
    // Old: no vehicle after 1947, so none of its engine or gearbox either: work 0 / 5 falls from 1, held at 1.
    EXPECT_EQ(row(7, "IMAGE_WORK"), "1.0");
    // Riser's body skill 99 is past the range that slips and stays; luxury 98.9 (its vehicles' average 2)
    // slips to 0.85 x 0.5 + 98.65.
    EXPECT_EQ(row(4, "DESIGN_BODY DESIGN_LUX"), "99.0/99.075");
    // Older: no vehicle since 1945, so the body skill takes 0.4 x 0.5 + 40 - 0.1; no engine either: 0.01 - 0.1
    // + 0.4 x 0.5 = 0.11, above the floor of 0.1.
    EXPECT_EQ(row(8, "DESIGN_BODY DESIGN_ENGINE"), "40.1/0.11");
    // Engine designs average 40 (at least 1, not above 1.02 x 99) and 99 is not below 99: not written.
    EXPECT_EQ(value("SELECT DESIGN_ENGINE FROM CompanyList WHERE ID = 1"), "99.0");
    // An image of 0 with a positive score rises by less than 1 and is lifted to 1.
    EXPECT_EQ(value("SELECT VehicleImg FROM CarInfo WHERE Car_ID = 1"), "1");
}

}  // namespace

// The player hears of the components its engine step has brought within reach; in the
// quarter that opens in March also of this year's components and add-ons within reach.
TEST_F(ImageMaker, ThePlayerIsToldOfComponentsNowWithinReach) {
    services->words[14875] = "Within reach";
    services->words[14876] = "Your engineers can now design:";
    services->words[14877] = "{0}, {1}";
    // The player's engines average 90, so its engine skill rises from 30 by at least 0.25.
    sql("DELETE FROM EngineInfo; DELETE FROM ChassisInfo; DELETE FROM GearboxInfo");
    for (const char* table : {"LayoutComponents", "CylinderComponents", "FuelComponents", "ValveComponents",
                              "InductionComponents", "ChassisFrameComponents", "SuspensionComponents",
                              "DrivetrainComponents", "GearboxComponents", "GearsComponents", "AddonsComponents"})
        sql(std::string("DELETE FROM ") + table);
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, overallRating, Status, yearbuilt, RebadgeBuyFromCompID, "
        "RoyalityComp) VALUES (1, 0, 90, 1, 1950, -1, -1)");
    sql("INSERT INTO LayoutComponents (IndexID, Type, Name, SkillReq, Year, Death, playerUnlocked) VALUES "
        "(1, 'layout', 'Inline', 30.2, 1940, 2000, 0), (2, 'layout', 'Boxer', 30, 1940, 2000, 0)");
    sql("INSERT INTO CylinderComponents (IndexID, Type, Name, SkillReq, Year, Death, playerUnlocked) VALUES "
        "(1, 'cylinders', 'V twelve', 20, 1950, 2000, 0)");
    sql("INSERT INTO FuelComponents (IndexID, Type, Name, SkillReq, Year, Death, playerUnlocked) VALUES "
        "(1, 'fuel', 'Diesel', 30.2, 1940, 2000, 1)");
    sql("INSERT INTO ValveComponents (IndexID, Type, Name, SkillReq, Year, Death, playerUnlocked) VALUES "
        "(1, 'valves', 'Sleeve', 35, 1940, 2000, 0)");
    sql("INSERT INTO GearsComponents (IndexID, Type, Name, SkillReq, Year, Death, playerUnlocked) VALUES "
        "(1, 'gears', 'Four speed', 0, 1951, 2000, 0)");
    sql("INSERT INTO AddonsComponents (IndexID, Type, Name, Year) VALUES (1, 'radio', 'Valve set', 1950)");
    struct Case {
        int month;
        const char* body;
        int memoMonth = 0;  // the memo's month and year when not the next month of 1950
        int memoYear = 1950;
    };
    for (const Case& c : {Case{5, "Your engineers can now design:\n\nLayout, Inline"},
                          Case{2, "Your engineers can now design:\n\nLayout, Inline\nCylinders, V twelve\n"
                                  "Radio, Valve set"},
                          // A pass run in December dates its memo January of the next year, 1/1951.
                          Case{12, "Your engineers can now design:\n\nLayout, Inline", 1, 1951}}) {
        sql("DELETE FROM Memos; UPDATE CompanyList SET DESIGN_ENGINE = 30 WHERE ID = 0");
        // Each pass lowers an older component's requirement by 0.18: Inline's 30.2 is put back.
        sql("UPDATE LayoutComponents SET SkillReq = 30.2 WHERE IndexID = 1");
        gd->currentTurn = c.month;
        reputation::imageMaker(*gd);
        ASSERT_EQ(value("SELECT COUNT(*) FROM Memos"), "1") << c.month;
        EXPECT_EQ(value("SELECT Type || '/' || Headline || '/' || Turn || '/' || Year || '/' || Priority FROM Memos"),
                  "6/Within reach/" + std::to_string(c.memoMonth ? c.memoMonth : c.month + 1) + "/" +
                      std::to_string(c.memoYear) + "/1")
            << c.month;
        EXPECT_EQ(value("SELECT Body FROM Memos"), c.body) << c.month;
    }
    // Nothing newly within reach: no memo.
    sql("DELETE FROM Memos; DELETE FROM LayoutComponents; DELETE FROM AddonsComponents");
    gd->currentTurn = 5;
    reputation::imageMaker(*gd);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
}

// In the quarter that opens in March this year's components needing no more than the new skill
// are announced: the player's engines average 90, above 1.02 x 30, so with no research effect the
// engine skill becomes 30 + 0.25 exactly; a layout of 1950 needing exactly 30.25 is announced,
// one needing 30.26 is not.
TEST_F(ImageMaker, ThisYearsComponentAtExactlyTheNewSkillIsAnnounced) {
    services->words[14875] = "Within reach";
    services->words[14876] = "Your engineers can now design:";
    services->words[14877] = "{0}, {1}";
    sql("DELETE FROM EngineInfo; DELETE FROM ChassisInfo; DELETE FROM GearboxInfo; DELETE FROM LayoutComponents; "
        "DELETE FROM Memos");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, overallRating, Status, yearbuilt, RebadgeBuyFromCompID, "
        "RoyalityComp) VALUES (1, 0, 90, 1, 1950, -1, -1)");
    sql("INSERT INTO LayoutComponents (IndexID, Type, Name, SkillReq, Year, Death, playerUnlocked) VALUES "
        "(1, 'layout', 'Exact', 30.25, 1950, 2000, 0), (2, 'layout', 'Beyond', 30.26, 1950, 2000, 0)");
    sql("UPDATE CompanyList SET DESIGN_ENGINE = 30 WHERE ID = 0");
    gd->currentTurn = 2;
    reputation::imageMaker(*gd);
    EXPECT_EQ(value("SELECT DESIGN_ENGINE FROM CompanyList WHERE ID = 0"), "30.25");
    EXPECT_EQ(value("SELECT Body FROM Memos"), "Your engineers can now design:\n\nLayout, Exact");
    // In another quarter a component of this year is announced once the new skill passes its
    // need (30 < 30.1 < 30.25); one of next year is not.
    sql("DELETE FROM Memos; DELETE FROM LayoutComponents; UPDATE CompanyList SET DESIGN_ENGINE = 30 WHERE ID = 0");
    sql("INSERT INTO LayoutComponents (IndexID, Type, Name, SkillReq, Year, Death, playerUnlocked) VALUES "
        "(1, 'layout', 'This year', 30.1, 1950, 2000, 0), (2, 'layout', 'Next year', 30.1, 1951, 2000, 0)");
    gd->currentTurn = 5;
    reputation::imageMaker(*gd);
    EXPECT_EQ(value("SELECT Body FROM Memos"), "Your engineers can now design:\n\nLayout, This year");
}

