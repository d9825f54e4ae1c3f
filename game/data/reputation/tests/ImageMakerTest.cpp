// The quarterly reputation pass: images, company and design skills and vehicle images of an
// independent company and of a marque, worked by hand from a small world.
#include <cmath>

#include "app/RandomGenerator.h"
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

    // Marque, pass B: work d 0.4, quality d 0.25; no racing rows: racing count 0 keeps 10;
    // global stored 0 counts as 1: (10 x (10 + 50 + 50)) / 30 = 36.67 > 1 + 0.5: rises to
    // 0 + (1 + 0.25) + (36.67 - 1) / 250 = 1.392667.
    EXPECT_EQ(row(2, "IMAGE_WORK IMAGE_QUALITY IMAGE_RACING IMAGE_GLOBAL_GENERAL"),
              "49.6/49.75/10.0/1.3927");
    // The owner's skills as they were before the pass.
    EXPECT_EQ(row(2, "SKILL_MARKETING SKILL_MANUFACTORING SKILL_ADMIN SKILL_DEALER SKILL_RND"),
              "20.0/30.0/40.0/60.0/10.0");
    // Marque design skills with the rival's factors 0.5: old + 0.1; body, luxury, safety with no vehicle at
    // all: 0.4 x 0.5 + old = old + 0.2.
    EXPECT_EQ(row(2, "DESIGN_ENGINE DESIGN_CHASSIS DESIGN_TRANSMISSION DESIGN_BODY DESIGN_LUX DESIGN_SAFETY"),
              "30.1/31.1/32.1/33.2/34.2/35.2");
}

TEST_F(ImageMaker, ARecentDesignCountsInTheSumsAndAHighSkillHoldsItsValue) {
    // One recent vehicle of the rival on chassis 1 with engine 1 and gearbox 1 (MarketWorld's designs).
    sql("DELETE FROM CarInfo");
    sql("UPDATE CompanyList SET IMAGE_WORK = 10, DESIGN_ENGINE = 99.9 WHERE ID = 1");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Trim, Status, Completion_Time, YearBuilt, Chassis_ID, Engine_ID, "
        "Gearbox_ID, Rating_Overall, Rating_Luxury, Rating_Safety, designreq, CarTypeRating, Rating_Dependability, "
        "Rating_Quality, VehicleImg) VALUES (1, 1, 'Rival Works', 1, 0, 1950, 1, 1, 1, 50, 2, 10, 5, 60, 50, 40, 0)");
    sql("UPDATE ChassisInfo SET Overall_Comfort = 40, Overall_Strength = 30, Overall = 20, Req_Design = 5");
    sql("UPDATE EngineInfo SET engineFuelEco = 30, overallRating = 40, desighnreq = 5");
    sql("UPDATE GearboxInfo SET FuelRating = 20, OverallRating = 30, Design_Req = 5");
    sql("UPDATE EngineInfo SET Company_ID = 1, Status = 1, yearbuilt = 1950, RebadgeBuyFromCompID = -1, "
        "RoyalityComp = -1");
    gd->imageMaker();  // the month end's operation
    // W = (50 + 21 x 2 + 10 + 2 x 5) + (40 + 30 + 20 + 2 x 5) + (30 + 40 + 10) + (20 + 30 + 10) = 112 + 100 + 80
    // + 60 = 352; work count 25 + 5 + 4 + 4 = 38: v = 9.263 < 10 + 0.5 and old 10 > v: falls to 9.6.
    EXPECT_EQ(row(1, "IMAGE_WORK"), "9.6");
    // Engine designs average 40 (at least 1, not above 1.02 x 99.9) and 99.9 is not below 99: not written.
    EXPECT_EQ(value("SELECT DESIGN_ENGINE FROM CompanyList WHERE ID = 1"), "99.9");
    // An image of 0 with a positive score rises by less than 1 and is lifted to 1.
    EXPECT_EQ(value("SELECT VehicleImg FROM CarInfo WHERE Car_ID = 1"), "1");
}

}  // namespace
