// Manufacturing quality: the monthly drift of build quality with line speed and the
// player's skill, and the player's monthly production-quality factor.
#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class ManufacturingQuality : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        // K = (50 x 6 + 20 + 30 + 40 + 10) / 10000 = 0.04.
        sql("UPDATE CompanyList SET IMAGE_WORK = 50, DESIGN_ENGINE = 20, DESIGN_CHASSIS = 30, "
            "DESIGN_TRANSMISSION = 40, DESIGN_BODY = 10 WHERE ID = 0");
    }
    // A car on two rows, 3 lines at speed 1.0 and 1 line at speed 0.2: S / L = 3.2 / 4 = 0.8.
    void twoRows(int car, int company, int firstIndex) {
        line(firstIndex, company, 1, 1, car, 0);
        line(firstIndex + 1, company, 1, 1, car, 0);
        sql("UPDATE CarManufactor SET Lines = 3, Speed = 1.0 WHERE Index_ID = " + std::to_string(firstIndex));
        sql("UPDATE CarManufactor SET Lines = 1, Speed = 0.2 WHERE Index_ID = " + std::to_string(firstIndex + 1));
    }
    std::string rating(int car) {
        return value("SELECT printf('%.6f', Rating_Quality) FROM CarInfo WHERE Car_ID = " + std::to_string(car));
    }
};

TEST_F(ManufacturingQuality, RatingsDriftWithLineSpeedAndSkill) {
    car(1, 0, 50, 100);
    car(2, 1, 50, 100);
    car(3, 0, 99, 100);
    car(4, 0, 50, 100);
    car(5, 0, 1, 100);
    twoRows(1, 0, 1);
    twoRows(2, 1, 3);
    line(5, 0, 1, 1, 3, 0);
    sql("UPDATE CarManufactor SET Lines = 1, Speed = 0.1 WHERE Index_ID = 5");
    line(6, 0, 1, 1, 5, 0);
    sql("UPDATE CarManufactor SET Lines = 1, Speed = 2.0 WHERE Index_ID = 6");
    sql("UPDATE CarInfo SET Rating_Quality = 99.98 WHERE Car_ID = 3; UPDATE CarInfo SET Rating_Quality = 0.05 WHERE "
        "Car_ID = 5");
    float quality = -1;
    // The estimate uses the player's K whoever builds: (0.04 + 0.55 - 0.8) / 15 = -0.014.
    EXPECT_FLOAT_EQ(gd->getManufacturingQualityIncrease(2, quality), -0.014f);
    EXPECT_FLOAT_EQ(quality, 50.0f);
    quality = -1;
    EXPECT_FLOAT_EQ(gd->getManufacturingQualityIncrease(4, quality), 0.0f);  // no lines
    EXPECT_FLOAT_EQ(quality, 50.0f);
    gd->processVehicleManufacturingQualityChanges();
    EXPECT_EQ(rating(1), "49.986000");  // the player's: -0.014
    EXPECT_EQ(rating(2), "49.983333");  // a rival's: (0 + 0.55 - 0.8) / 15 = -0.0166667
    // (0.04 + 0.55 - 0.1) / 15 = +0.0326667 would pass 100: kept.
    EXPECT_EQ(rating(3), "99.980000");
    EXPECT_EQ(rating(4), "50.000000");
    // (0.04 + 0.55 - 2.0) / 15 = -0.094 would fall below 0: kept.
    EXPECT_EQ(rating(5), "0.050000");
}

// The bounds are strict: a change landing exactly on 100 or on 0 is not made, one a millionth
// short of it is. Rival rows (k = 0) at one line each; q is written with six decimals.
TEST_F(ManufacturingQuality, ARatingThatWouldReachZeroOrAHundredKeepsItsValue) {
    const struct {
        const char* start;
        double speed;        // S / L
        const char* after;   // printed with six decimals
    } rows[] = {
        // (0.55 - 0.08125) / 15 = +0.03125: 99.96875 + 0.03125 = 100, kept.
        {"99.96875", 0.08125, "99.968750"},
        // the same step from 99.968749 reaches 99.999999: made.
        {"99.968749", 0.08125, "99.999999"},
        // (0.55 - 1.01875) / 15 = -0.03125: 0.03125 - 0.03125 = 0, kept.
        {"0.03125", 1.01875, "0.031250"},
        // the same step from 0.031251 leaves 0.000001: made.
        {"0.031251", 1.01875, "0.000001"},
    };
    int id = 1;
    for (const auto& r : rows) {
        car(id, 1, 50, 100);
        line(id, 1, 1, 1, id, 0);
        sql("UPDATE CarManufactor SET Lines = 1, Speed = " + std::to_string(r.speed) +
            " WHERE Index_ID = " + std::to_string(id));
        sql(std::string("UPDATE CarInfo SET Rating_Quality = ") + r.start + " WHERE Car_ID = " + std::to_string(id));
        ++id;
    }
    gd->processVehicleManufacturingQualityChanges();
    id = 1;
    for (const auto& r : rows) EXPECT_EQ(rating(id++), r.after) << r.start;
}

TEST_F(ManufacturingQuality, TheMonthsQualityFactorFollowsTheWorkImageBands) {
    struct Case {
        const char* work;
        double width, offset;  // 0 width: 1.0 without a draw
    } cases[] = {{"76", 0, 0}, {"75.9", 0.1, 0.06}, {"51", 0.1, 0.06}, {"50", 0.2, 0.1},
                 {"26", 0.2, 0.1}, {"25.9", 0.3, 0.1}, {"0", 0.3, 0.1}};
    for (const Case& c : cases) {
        sql(std::string("UPDATE CompanyList SET IMAGE_WORK = ") + c.work + " WHERE ID = 0");
        RandomGenerator copy = gd->random();
        const float expected =
            c.width == 0 ? 1.0f : static_cast<float>(copy.nextRealExclusive(c.width) - c.offset + 1);
        EXPECT_EQ(gd->computePlayerQualityVariance(), expected) << c.work;
        EXPECT_EQ(gd->qualityVariance, expected);
        EXPECT_EQ(gd->random().nextInt(), copy.nextInt()) << c.work << ": one draw or none";
    }
}

}  // namespace
