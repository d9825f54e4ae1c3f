// The vehicle build: its row carries the build estimate, refusals and failures (a body
// that could not be stored among them) store nothing, a sub-model keeps its base's model
// year; and the build's own formulas.
#include <cmath>

#include "data/design/VehicleBuild.h"
#include "data/testing/CatalogueFixture.h"

namespace {

class VehicleBuilds : public CatalogueFixture {
protected:
    VehicleChassis chassis;
    EngineRecord engine;
    GearboxRecord gearbox;
    CarTypeRecord type;
    VehicleBodyFigures body;
    DesignWorld w;
    void SetUp() override {
        CatalogueFixture::SetUp();
        chassis.record.Chassis_ID = 1;
        chassis.record.Unit_Manu_Cost = 1000;
        chassis.record.YearBuilt = engine.yearbuilt = gearbox.YearBuilt = 1950;
        engine.Engine_ID = 2;
        engine.hp = 80;
        engine.torque = 120;
        engine.rpm = 3000;
        engine.weight = 400;
        engine.fuelmilage = 20;
        engine.Rating_Smooth = 50;
        gearbox.Gearbox_ID = 3;
        gearbox.Gears = 4;
        gearbox.MaxTorqueInput = 200;
        type.Rating_Performance = type.Rating_Fuel = 0.5f;
        type.Weight = 0.5f;
        type.WealthIndex = 3;
        body.length = body.width = body.height = 100;
        body.frontalArea = 20;
        body.dragCoefficient = 0.4f;
        w.year = 1950;
        w.month = 7;
    }
    VehicleBuildRequest request(const std::string& name) {
        VehicleBuildRequest r;
        r.name = name;
        r.marque = "Veltra";
        r.carType = "Sedan";
        return r;
    }
    VehicleBuildResult build(const VehicleBuildRequest& r, const VehicleDesignInputs& in = {}) {
        return buildVehicle(*gd, r, in, chassis, engine, gearbox, type, body, {}, w);
    }
    double col(const std::string& c) { return number("SELECT " + c + " FROM CarInfo"); }
};

}  // namespace

TEST_F(VehicleBuilds, StoresTheBuildEstimate) {
    const VehicleBuildResult r = build(request("Comet "));
    ASSERT_EQ(r.outcome, VehicleBuildOutcome::Built);
    const VehicleEstimate x = estimateVehicle({}, chassis, engine, gearbox, type, body, {}, w, 1, {}, DesignStage::Build);
    EXPECT_EQ(col("unitcost"), x.unitCost);
    EXPECT_EQ(col("designcost"), x.designCost);
    EXPECT_EQ(col("Completion_Time"), x.months);
    EXPECT_EQ(col("Rating_Overall"), x.Overall);
    EXPECT_EQ(col("Rating_Quality"), x.Quality);
    EXPECT_EQ(col("CarTypeRating"), x.TypeRating);
    EXPECT_EQ(col("Spec_Weight"), x.weight);
    EXPECT_EQ(col("Spec_Towing"), x.towing);
    EXPECT_EQ(col("MaxEngineers"), x.maxEngineers);
    EXPECT_NEAR(col("Spec_Fuel"), x.mpg, 1e-3);
    EXPECT_EQ(value("SELECT Name || '|' || SubName || '|' || YearBuilt || '|' || Chassis_ID || Engine_ID || Gearbox_ID "
                    "FROM CarInfo"),
              "Comet||1950|123");
    EXPECT_EQ(value("SELECT Company_ID || '|' || Creator_ID FROM CarInfo"), "0|0") << "the player's own design";
}

TEST_F(VehicleBuilds, RefusalsAndFailuresStoreNothing) {
    ASSERT_EQ(build(request("Taken")).outcome, VehicleBuildOutcome::Built);
    EXPECT_EQ(build(request("Taken")).outcome, VehicleBuildOutcome::NameTaken);
    gearbox.Gearbox_ID = -1;
    EXPECT_EQ(build(request("No Box")).outcome, VehicleBuildOutcome::MissingGearbox);
    gearbox.Gearbox_ID = 3;
    auto broken = request("Broken");
    broken.baseCarId = 1;  // also links the new generation: undone with the rest
    broken.alsoRecord = [&](std::int64_t) { exec("INSERT INTO NoSuchTable VALUES (1)"); };
    const VehicleBuildResult r = build(broken);
    EXPECT_EQ(r.outcome, VehicleBuildOutcome::NotStored);
    EXPECT_EQ(r.id, 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CarInfo"), 1);
    // A body whose rows could not all be stored stops the build, and its rows go too.
    auto bodiless = request("Bodiless");
    bodiless.storeBody = [&] {
        gd->addBuiltCarMesh(1, "body_sedan_mk2.mesh", "", 0, 0, 0, 1, 0, 0, 0, "", -1);
        return -1;
    };
    EXPECT_EQ(build(bodiless).outcome, VehicleBuildOutcome::NotStored);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CarInfo"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SavedCars"), 0);
    // A stored body's id is the vehicle's.
    auto bodied = request("Bodied");
    bodied.storeBody = [&] { return gd->addBuiltCarMesh(1, "body_sedan_mk2.mesh", "", 0, 0, 0, 1, 0, 0, 0, "", -1); };
    ASSERT_EQ(build(bodied).outcome, VehicleBuildOutcome::Built);
    EXPECT_EQ(value("SELECT MeshID FROM CarInfo WHERE Name = 'Bodied'"),
              value("SELECT IndexID FROM SavedCars WHERE Mesh = 'body_sedan_mk2.mesh'"));
}

TEST_F(VehicleBuilds, SubModelKeepsTheBaseModelYear) {
    auto r = request("Comet");
    r.subName = "Sport";
    r.subModel = true;
    r.baseCarModelYear = 1946;
    ASSERT_EQ(build(r).outcome, VehicleBuildOutcome::Built);
    EXPECT_EQ(value("SELECT Name || '|' || YearBuilt FROM CarInfo"), "Comet Sport|1946");
}

// The marque is stored trimmed at both ends, and a marque that names a company makes that company the creator.
TEST_F(VehicleBuilds, TheMarqueIsStoredTrimmedAndNamesItsCreator) {
    company(4, "Veltra", 1);
    struct Case {
        const char *name, *marque, *stored;  // Trim|Creator_ID
    } cases[] = {
        {"Comet", "Nova", "Nova|0"},  // no company of that name: the player's own design
        {"Meteor", "Veltra", "Veltra|4"},
        {"Quasar", "  Veltra  ", "Veltra|4"},  // the blanks go before the company is looked up
    };
    for (const Case& c : cases) {
        auto r = request(c.name);
        r.marque = c.marque;
        ASSERT_EQ(build(r).outcome, VehicleBuildOutcome::Built) << c.name;
        EXPECT_EQ(value(std::string("SELECT Trim || '|' || Creator_ID FROM CarInfo WHERE Name = '") + c.name + "'"),
                  c.stored)
            << c.marque;
    }
}

TEST(VehicleBuildFormulas, ReadyDate) {
    struct Case {
        int month, year, months, readyMonth, readyYear;
    } cases[] = {{7, 1950, 8, 3, 1951}, {7, 1950, 17, 12, 1951}, {10, 1950, 27, 1, 1953}, {3, 1950, 2, 5, 1950},
                 // month 12 is the year's last; 13 is January of the next
                 {6, 1950, 6, 12, 1950}, {6, 1950, 7, 1, 1951}};
    for (const auto& c : cases) {
        int m = 0, y = 0;
        designReadyDate(c.month, c.year, c.months, m, y);
        EXPECT_EQ(m, c.readyMonth) << c.months;
        EXPECT_EQ(y, c.readyYear) << c.months;
    }
}

TEST(VehicleBuildFormulas, BuildDiffersFromTheEstimateWhereItShould) {
    VehicleDesignInputs in;
    for (float* s : {&in.Scroll_InteriorStyle, &in.Scroll_InteriorInno, &in.Scroll_InteriorLux, &in.Scroll_InteriorComf,
                     &in.Scroll_InteriorSafe, &in.Scroll_InteriorTech, &in.Scroll_MatMatQual, &in.Scroll_MatMatInterQual,
                     &in.Scroll_MatPaintQual, &in.Scroll_MatManuTech, &in.Scroll_DesignStyle, &in.Scroll_DesignLux,
                     &in.Scroll_DesignSafety, &in.Scroll_DesignCargo, &in.Scroll_DesignDepend, &in.Scroll_TestDemo,
                     &in.Scroll_TestPerform, &in.Scroll_TestFuel, &in.Scroll_TestComf, &in.Scroll_TestUtil,
                     &in.Scroll_TestReli})
        *s = 0;
    in.SlidersDesignPace = 1;
    VehicleChassis ch;
    ch.record.Unit_Manu_Cost = 1000;
    EngineRecord en;
    en.torque = 100;
    GearboxRecord gb;
    gb.MaxTorqueInput = 100;
    DesignWorld w;
    w.year = 1950;
    const VehicleEstimate b = estimateVehicle(in, ch, en, gb, {}, {}, {}, w, 1, {}, DesignStage::Build, 3);
    const std::int64_t base = static_cast<std::int64_t>(1000 * 400 * fastPow(1.03f, 51));
    ASSERT_EQ(base, 1801025);
    // Pace 1 squared by the fast power (1.00000763): 1.00000763 x 4.5 x base / 1.25 + 360205.
    EXPECT_EQ(b.designCost, 6843944);
    // Towing: ((0.5 + 1) × 4 + 1.25) × 100 × 7.5 × 0.454 less the weight, at least 10.
    EXPECT_EQ(b.towing, std::max(10, static_cast<int>(static_cast<int>(7.25 * 100 * 7.5) * 0.454 - b.weight)));
    // Research funding 3 lifts the build's overall by 5 × 3.
    const VehicleEstimate unfunded = estimateVehicle(in, ch, en, gb, {}, {}, {}, w, 1, {}, DesignStage::Build);
    EXPECT_EQ(b.Overall, std::min(100, unfunded.Overall + 15));
}

// Only a base car above 0 gets the new generation, while a ticked replacement is queued for any
// base; with no carried image the image of the name's earlier vehicle (here 30) is carried a
// twentieth of the way to the type rating.
TEST_F(VehicleBuilds, ABaseCarAboveZeroAndTheNamesEarlierImage) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Name, Trim, YearBuilt, VehicleImg, NewGenerationCreated) VALUES "
             "(0, 'Comet', 'Veltra', 1940, 30, -1)");
    VehicleBuildRequest r = request("Comet");
    r.baseCarId = 0;
    r.replaceBase = true;
    const VehicleBuildResult built = build(r);
    ASSERT_EQ(built.outcome, VehicleBuildOutcome::Built);
    EXPECT_EQ(value("SELECT NewGenerationCreated FROM CarInfo WHERE Car_ID = 0"), "-1");
    // The ticked replacement is queued whatever the base's number.
    EXPECT_EQ(value("SELECT Action || '>' || OtherInfo FROM DelayedActions WHERE Type = 'replaceKillScrap'"),
              "0>" + std::to_string(built.id));
    EXPECT_NEAR(built.image, (built.figures.TypeRating - 30) / 20.0f + 30, 1e-4);
}
