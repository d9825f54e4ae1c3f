// The component builds: each stores its design with the figures of its build estimate,
// refuses taken names and powerless engines, and a row that is not written is not recorded.
#include <cmath>
#include <functional>
#include <vector>

#include "data/design/ComponentBuild.h"
#include "data/testing/CatalogueFixture.h"
#include "db/SQLiteException.h"

namespace {

// Builds engines, chassis and gearboxes in a test catalogue and compares the stored rows with the
// estimate functions. A test makes a request with request(), passes it with sliders and a world to
// a build function, then reads the table back through SQL. The expected figures come from calling
// the estimate with the same sliders, skills, world and Build stage, so these tests show that
// build and estimate agree, not that the formulas are right.
class ComponentBuilds : public CatalogueFixture {
protected:
    // Returns a fresh world on each call, so a test can change its copy without touching the
    // others.
    DesignWorld w() {
        DesignWorld x;
        x.year = 1950;
        x.month = 3;
        return x;
    }
    // A plain engine that can be built. The factors are 1 rather than 0 because a zero can leave
    // it powerless, as RefusalsStoreNothing shows with Valve_Power.
    static EngineSliders engine() {
        EngineSliders e;
        e.slider_displace = e.slider_length = e.slider_width = e.slider_weight = e.slider_rpm = e.slider_torq =
            e.slider_eco = e.bore = e.stroke = e.DesignPace = 0.5f;
        e.Layout = "Inline";
        e.Cylinders = "Four";
        e.Fueltype = "Petrol";
        e.Induction = "Natural";
        e.Valve = "OHV";
        e.Engine_Length = 0.5f;
        e.Engine_Width = 0.5f;
        e.Cyl_NumberOf = 4;
        e.Cyl_Power = e.Engine_LayoutPower = e.Fuel_Power = 1;
        e.Fuel_RPM = e.Valve_RPM = e.Valve_Power = e.Indu_Fuel = 1;
        e.Fuel_Fuel = 6;
        return e;
    }
    // The three component builds with the table each stores into.
    struct Builder {
        // Names the failing kind in test messages and keeps the names apart in the refused row
        // test.
        const char* kind;
        std::function<ComponentBuildResult(const ComponentBuildRequest&)> build;
        const char* table;
    };
    // The lambdas hold this, so they are for use inside the running test only. Chassis and gearbox
    // are built from default sliders, which is enough for tests of names and storing.
    std::vector<Builder> builders() {
        return {
            {"engine", [this](const ComponentBuildRequest& r) { return buildEngine(*gd, r, engine(), w()); },
             "EngineInfo"},
            {"chassis", [this](const ComponentBuildRequest& r) { return buildChassis(*gd, r, ChassisSliders{}, w()); },
             "ChassisInfo"},
            {"gearbox", [this](const ComponentBuildRequest& r) { return buildGearbox(*gd, r, GearboxSliders{}, w()); },
             "GearboxInfo"},
        };
    }
    // All three skills are 30, so one request fits any of the builds.
    static ComponentBuildRequest request(const std::string& name) {
        ComponentBuildRequest r;
        r.name = name;
        r.creditedSkills.DESIGN_ENGINE = 30;
        r.creditedSkills.DESIGN_CHASSIS = 30;
        r.creditedSkills.DESIGN_TRANSMISSION = 30;
        return r;
    }
};

}  // namespace

TEST_F(ComponentBuilds, EngineStoresItsBuildEstimate) {
    const EngineSliders e = engine();
    const auto req = request("Alpha Four");
    const ComponentBuildResult built = buildEngine(*gd, req, e, w());
    // An assertion, since the id used below means nothing unless the engine was built.
    ASSERT_EQ(built.outcome, BuildOutcome::Built);
    // Every argument has to match the build's; another stage or skill set could give other
    // figures.
    const EngineEstimate x = estimateEngine(e, req.creditedSkills, w(), DesignStage::Build);
    const std::string id = std::to_string(built.id);
    auto col = [&](const std::string& c) { return number("SELECT " + c + " FROM EngineInfo WHERE Engine_ID = " + id); };
    EXPECT_EQ(col("hp"), x.hp);
    EXPECT_EQ(col("torque"), x.torque);
    EXPECT_EQ(col("rpm"), x.rpm);
    EXPECT_EQ(col("weight"), x.weight);
    EXPECT_EQ(col("size_cc"), x.displacement);
    EXPECT_EQ(col("unitcost"), x.unitCost);
    EXPECT_EQ(col("designcost"), x.designCost);
    EXPECT_EQ(col("overallRating"), x.overallRating);
    EXPECT_EQ(col("engineReliability"), x.dependabilityRating);
    EXPECT_EQ(col("finDate"), x.months);
    EXPECT_EQ(col("MaxEngineers"), x.maxEngineers);
    // Mileage is a fraction, so it is compared within a thousandth; the figures above have to
    // match exactly.
    EXPECT_NEAR(col("fuelmilage"), x.mpg, 1e-3);
    // Joined into one text, the name, status and creator are checked with a single query.
    EXPECT_EQ(value("SELECT Name || '/' || Status || '/' || Creator_ID FROM EngineInfo WHERE Engine_ID = " + id),
              "Alpha Four/1/0");
}

TEST_F(ComponentBuilds, RefusalsStoreNothing) {
    ASSERT_EQ(buildEngine(*gd, request("Taken"), engine(), w()).outcome, BuildOutcome::Built);
    EXPECT_EQ(buildEngine(*gd, request("Taken"), engine(), w()).outcome, BuildOutcome::NameTaken);
    EngineSliders dead = engine();
    // Everything else stays as in the engine that builds, so the refusal comes from this factor
    // alone.
    dead.Valve_Power = 0;  // no torque, no power
    EXPECT_EQ(buildEngine(*gd, request("Dead"), dead, w()).outcome, BuildOutcome::NoPower);
    // Only the first engine named Taken is there; neither refusal left a row.
    EXPECT_EQ(number("SELECT COUNT(*) FROM EngineInfo"), 1);
}

// Each kind checks the names of its own kind: a second design of the same name is refused, stores nothing
// and names no design.
TEST_F(ComponentBuilds, ANameOfTheSameKindIsRefused) {
    // Twin is used for all three kinds in the same catalogue, so this also shows that a chassis
    // may share its name with an engine.
    for (const auto& c : builders()) {
        ASSERT_EQ(c.build(request("Twin")).outcome, BuildOutcome::Built) << c.kind;
        const ComponentBuildResult twin = c.build(request("Twin"));
        EXPECT_EQ(twin.outcome, BuildOutcome::NameTaken) << c.kind;
        EXPECT_EQ(twin.id, 0) << c.kind;  // no design id for a design not stored
        EXPECT_EQ(number(std::string("SELECT COUNT(*) FROM ") + c.table), 1) << c.kind;
    }
}

// A row the database refuses is reported as not stored and nothing is recorded of it (no
// news of a design that does not exist); an error in the records after a written row is
// logged and the design stays built.
TEST_F(ComponentBuilds, ARefusedRowRecordsNothingAndAFailingRecordKeepsTheRow) {
    for (const auto& c : builders()) {
        SCOPED_TRACE(c.kind);
        const std::string table = c.table;
        // Makes the database refuse the row itself, after the request has passed the name check.
        // The trigger exists for one table at a time.
        exec("CREATE TRIGGER refuse BEFORE INSERT ON " + table + " BEGIN SELECT RAISE(ABORT, 'full'); END");
        auto refused = request(std::string("Refused ") + c.kind);
        bool recorded = false;
        // The callback only sets a flag, which shows whether the build got as far as its records.
        refused.alsoRecord = [&](std::int64_t, const DesignSkills&) { recorded = true; };
        const ComponentBuildResult r = c.build(refused);
        EXPECT_EQ(r.outcome, BuildOutcome::NotStored);
        EXPECT_EQ(r.id, 0);
        EXPECT_FALSE(recorded);
        EXPECT_EQ(number("SELECT COUNT(*) FROM " + table), 0);
        // It has to go before the next build, which needs its row written, and before the next
        // kind creates a trigger of the same name.
        exec("DROP TRIGGER refuse");

        auto broken = request(std::string("Broken ") + c.kind);
        // The callback runs into a missing table. The row is already written by then, and the
        // build still has to report Built.
        broken.alsoRecord = [&](std::int64_t, const DesignSkills&) { exec("INSERT INTO NoSuchTable VALUES (1)"); };
        const ComponentBuildResult b = c.build(broken);
        EXPECT_EQ(b.outcome, BuildOutcome::Built);
        EXPECT_EQ(number("SELECT COUNT(*) FROM " + table + " WHERE Name = 'Broken " + c.kind + "'"), 1);
    }
}

TEST_F(ComponentBuilds, ChassisAndGearboxStoreTheirBuildFigures) {
    ChassisSliders c;
    c.FD_Length = c.FD_Width = c.DE_Str = 0.5f;
    c.Frame_Type = "Ladder";
    c.Drivetrain = "Rear";
    c.dt.EngineLengthMod = c.dt.EngineWidthMod = 1;
    // The global sizes and weight are set here so that the chassis figures have something to
    // scale.
    DesignWorld world = w();
    world.globalLengths = 200;
    world.globalWidth = 80;
    world.globalWeight = 1000;
    auto req = request("Frame One");
    // The studio's skill of 90 differs from the credited 30 on purpose: if the build mixed the two
    // up, the stored figures could not be expected to match.
    DesignSkills studio;
    studio.DESIGN_CHASSIS = 90;
    req.studioSkills = studio;
    const ComponentBuildResult ch = buildChassis(*gd, req, c, world);
    ASSERT_EQ(ch.outcome, BuildOutcome::Built);
    // The studio's skills go in as a separate pointer, next to the credited ones, just as the
    // request carries both.
    const ChassisEstimate cx = estimateChassis(c, req.creditedSkills, world, DesignStage::Build, &studio);
    // No WHERE is needed, as the table holds a single chassis. The parameter c hides the sliders
    // of the same name inside the lambda.
    auto chassis = [&](const char* c) { return number(std::string("SELECT ") + c + " FROM ChassisInfo"); };
    EXPECT_EQ(chassis("Req_Design"), cx.designReqStored);
    EXPECT_EQ(chassis("Req_Manu"), cx.manuReqStored);
    EXPECT_EQ(chassis("Overall"), cx.overall);
    EXPECT_EQ(chassis("ChassisWeightKG"), cx.weight);
    EXPECT_EQ(chassis("ChassisMaxEngineLength"), cx.maxEngineLength);
    EXPECT_EQ(chassis("Design_Cost"), cx.designCost);
    EXPECT_EQ(chassis("Unit_Manu_Cost"), cx.unitCost);  // discounted by the studio's skill of 90
    EXPECT_EQ(chassis("Overall_Strength"), cx.strengthRating);
    EXPECT_EQ(value("SELECT Company_ID || '/' || Creator_ID || '/' || Name FROM ChassisInfo"), "0/0/Frame One")
        << "the player's own chassis";
    // The stored requirements are about the complements of the shown ones.
    EXPECT_NEAR(cx.designReqStored + cx.designReqShown, 100, 1);

    GearboxSliders g;
    g.Gears = 4;
    g.Reverse = 1;
    g.GearboxType = "Manual";
    g.TorqueInputRatio = 0.5f;
    // This request has no studio skills, so the estimate below is called without that pointer. Its
    // credited skills may come from req, since request() sets the same ones each time.
    const ComponentBuildResult gb = buildGearbox(*gd, request("Box One"), g, world);
    ASSERT_EQ(gb.outcome, BuildOutcome::Built);
    const GearboxEstimate gx = estimateGearbox(g, req.creditedSkills, world, DesignStage::Build);
    auto gearbox = [&](const char* c) { return number(std::string("SELECT ") + c + " FROM GearboxInfo"); };
    EXPECT_EQ(gearbox("MaxTorqueInput"), gx.maxTorque);
    EXPECT_EQ(gearbox("PowerRating"), gx.power);
    EXPECT_EQ(gearbox("OverallRating"), gx.overall);
    EXPECT_EQ(gearbox("Manu_Req"), gx.manuReqStored);
    EXPECT_EQ(gearbox("Design_Req"), gx.designReqStored);
    EXPECT_EQ(gearbox("Weight"), gx.weight);
    EXPECT_EQ(gearbox("Manu_Cost"), gx.unitCost);
    EXPECT_EQ(gearbox("Design_Cost"), gx.designCost);
    EXPECT_EQ(value("SELECT Company_ID || '/' || Creator_ID || '/' || Name FROM GearboxInfo"), "0/0/Box One");
}

TEST_F(ComponentBuilds, RecordsTakeTheFiguresOfTheirCatalogueRows) {
    // Rotor has DisplacementUseage 0 and Turbine 0, Turbine has both at 1, so each row leads to a
    // different set of replaced sliders.
    exec("INSERT INTO LayoutComponents (Name, Engine_Length, Engine_Width, DisplacementUseage, "
         "CylinderLengthArrangment, Turbine) VALUES ('Rotor', 0.4, 0.3, 0, 1, 0)");
    exec("INSERT INTO LayoutComponents (Name, Engine_Length, Engine_Width, DisplacementUseage, "
         "CylinderLengthArrangment, Turbine) VALUES ('Turbine', 0.6, 0.5, 1, 2, 1)");
    // Rotor expects displacement, bore and stroke all replaced by 0.65; Turbine expects only the
    // stroke replaced. None has no catalogue row: the sliders keep their values, the length is 0
    // and the arrangement 1.
    struct Case {
        const char* layout;
        float length, displace, bore, stroke;
        int arrangement;
    } cases[] = {{"Rotor", 0.4f, 0.65f, 0.65f, 0.65f, 1}, {"Turbine", 0.6f, 0.2f, 0.1f, 0.65f, 2}, {"None", 0, 0.2f, 0.1f, 0.3f, 1}};
    for (const auto& c : cases) {
        EngineSliders e;
        e.Layout = c.layout;
        // The starting values all differ from 0.65, so a replaced slider can be told from an
        // untouched one.
        e.bore = 0.1f;
        e.stroke = 0.3f;
        e.slider_displace = 0.2f;
        fillEngineFigures(*gd, e);
        EXPECT_FLOAT_EQ(e.Engine_Length, c.length) << c.layout;
        EXPECT_FLOAT_EQ(e.slider_displace, c.displace) << c.layout;
        EXPECT_FLOAT_EQ(e.bore, c.bore) << c.layout;
        EXPECT_FLOAT_EQ(e.stroke, c.stroke) << c.layout;
        EXPECT_EQ(e.CylinderLengthArrangment, c.arrangement) << c.layout;
    }
}

// A fuel is unpopular below a popularity of 0.1; 0.1 itself is not.
TEST(UnpopularFuel, BelowATenth) {
    // nextafter gives the largest float below 0.1f, which tests the limit as closely as the type
    // allows.
    const struct {
        float popularity;
        bool unpopular;
    } rows[] = {{0.1f, false}, {std::nextafter(0.1f, 0.0f), true}, {0.5f, false}};
    for (const auto& r : rows) {
        EngineSliders e;
        e.PopularityValues = r.popularity;
        EXPECT_EQ(isUnpopularFuel(e), r.unpopular) << r.popularity;
    }
}
