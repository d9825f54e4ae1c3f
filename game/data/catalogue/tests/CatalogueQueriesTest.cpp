// What the design screens read of the catalogue, the refresh of an older save's names,
// and body models and saved bodies.
#include <cmath>
#include <list>
#include <set>

#include <fmt/format.h>

#include "core/RandomGenerator.h"
#include "data/testing/CatalogueFixture.h"

namespace {

class CatalogueQueries : public CatalogueFixture {
protected:
    void frame(const std::string& name, int year, int death, double skill, int unlocked = 0, double str = 1,
               double weight = 1, int selection = 0) {
        exec("INSERT INTO ChassisFrameComponents (Name, Year, Death, SkillReq, playerUnlocked, Frame_STR, Weight, "
             "SelectableIndex) VALUES ('" + name + "', " + std::to_string(year) + ", " + std::to_string(death) + ", " +
             std::to_string(skill) + ", " + std::to_string(unlocked) + ", " + std::to_string(str) + ", " +
             std::to_string(weight) + ", " + std::to_string(selection) + ")");
    }
    std::string joined(const std::list<std::string>& names) {
        std::string out;
        for (const auto& n : names) out += (out.empty() ? "" : ",") + n;
        return out;
    }
};

}  // namespace

TEST_F(CatalogueQueries, ListsOfferWhatIsOnSaleAndWithinSkill) {
    frame("Born", 1950, 1990, 5);
    frame("Dies", 1900, 1950, 5);
    frame("Dead", 1900, 1949, 5);
    frame("Hard", 1900, 1990, 40);
    frame("Unlocked", 1900, 1990, 40, 1);
    // The skill compares as the float it is, never rounded to six decimals: 2.3f and the float
    // just below 5 lie below 2.3 and 5, and 0.0000004f does not shrink to nothing. A skill a
    // damaged save holds as NaN covers no requirement.
    frame("Needs 2.3", 1900, 1990, 2.3);
    exec("INSERT INTO ChassisFrameComponents (Name, Year, Death, SkillReq, playerUnlocked) VALUES "
         "('Needs 3e-7', 1900, 1990, 3e-7, 0)");
    struct Case {
        float skill;
        const char* frames;
    } cases[] = {{10, "Born,Dies,Needs 2.3,Needs 3e-7,Unlocked"},
                 {-1, "Born,Dies,Hard,Needs 2.3,Needs 3e-7,Unlocked"},
                 {40, "Born,Dies,Hard,Needs 2.3,Needs 3e-7,Unlocked"},
                 {2.3f, "Needs 3e-7,Unlocked"},
                 {std::nextafter(5.0f, 0.0f), "Needs 2.3,Needs 3e-7,Unlocked"},
                 {0.0000004f, "Needs 3e-7,Unlocked"},
                 {std::nanf(""), "Unlocked"},
                 {INFINITY, "Born,Dies,Hard,Needs 2.3,Needs 3e-7,Unlocked"}};
    for (const auto& c : cases) {
        std::list<std::string> out;
        gd->fillFrameList(1950, out, c.skill);
        EXPECT_EQ(joined(out), c.frames) << c.skill;
    }
    // Engine children follow the layout's list order and ignore the player's unlocks.
    exec("INSERT INTO LayoutComponents (Name, Engine_PossibleCyl, Engine_PossibleFuel, Engine_PossibleInduction, "
         "Engine_LayoutValveLimit) VALUES ('V', '8//4/8/Gone/Old', 'Unlocked', '', 2)");
    exec("INSERT INTO CylinderComponents (Name, Year, Death, SkillReq) VALUES ('4', 1900, 2000, 1), ('8', 1900, 2000, 1), "
         "('Old', 1900, 1949, 1)");
    exec("INSERT INTO FuelComponents (Name, Year, Death, SkillReq, playerUnlocked) VALUES ('Unlocked', 1900, 2000, 40, 1)");
    exec("INSERT INTO ValveComponents (Name, Year, Death, SkillReq, Valve_Limit) VALUES ('Side', 1900, 2000, 1, 2), "
         "('OHV', 1900, 2000, 1, 2), ('DOHC', 1900, 2000, 1, 4)");
    std::vector<std::string> cylinders, fuels, inductions, valves;
    gd->fillEngineChildLists("V", cylinders, fuels, inductions, valves, 10);
    EXPECT_EQ(cylinders, (std::vector<std::string>{"8", "4", "8"}));
    EXPECT_TRUE(fuels.empty());
    EXPECT_EQ(valves, (std::vector<std::string>{"OHV", "Side"}));
    // A child needing exactly the skill is offered, one needing a little more is not.
    exec("INSERT INTO LayoutComponents (Name, Engine_PossibleCyl, Engine_PossibleFuel, Engine_PossibleInduction, "
         "Engine_LayoutValveLimit) VALUES ('Flat', 'At/Over/Tiny', '', '', 2)");
    exec("INSERT INTO CylinderComponents (Name, Year, Death, SkillReq) VALUES ('At', 1900, 2000, 10), "
         "('Over', 1900, 2000, 10.5), ('Tiny', 1900, 2000, 3e-7)");
    cylinders.clear(), fuels.clear(), inductions.clear(), valves.clear();
    gd->fillEngineChildLists("Flat", cylinders, fuels, inductions, valves, 10);
    EXPECT_EQ(cylinders, (std::vector<std::string>{"At", "Tiny"}));
    cylinders.clear(), fuels.clear(), inductions.clear(), valves.clear();
    gd->fillEngineChildLists("Flat", cylinders, fuels, inductions, valves, 0.0000004f);
    EXPECT_EQ(cylinders, (std::vector<std::string>{"Tiny"}));
    cylinders.clear(), fuels.clear(), inductions.clear(), valves.clear();
    gd->fillEngineChildLists("Flat", cylinders, fuels, inductions, valves, -1);  // -1: no skill asked
    EXPECT_EQ(cylinders, (std::vector<std::string>{"At", "Over", "Tiny"}));
}

TEST_F(CatalogueQueries, ComparisonValuesAreFractionsOfTheTable) {
    frame("Low", 1900, 2000, 1, 0, 10, 150);
    frame("High", 1900, 2000, 1, 0, 30, 120);
    float str = 0, safety = 0, durability = 0, weight = 0, design = 0, manu = 0, cost = 0, performance = 0;
    int year = 0;
    gd->chassisFrameDataMaxMin("Low", str, safety, durability, weight, design, manu, cost, performance, year);
    EXPECT_FLOAT_EQ(str, 0.0f);     // lowest of a straight column
    EXPECT_FLOAT_EQ(weight, 0.0f);  // above 100 the minimum stays 100: (150 - 150) / 50
    EXPECT_FLOAT_EQ(safety, 0.0f);  // equal everywhere: the raw value
    EXPECT_EQ(year, 1900);
    gd->chassisFrameDataMaxMin("High", str, safety, durability, weight, design, manu, cost, performance, year);
    EXPECT_FLOAT_EQ(str, 1.0f);
    EXPECT_FLOAT_EQ(weight, 0.6f);  // inverted: (150 - 120) / 50

    exec("INSERT INTO LayoutComponents (Name, Engine_Width, Cost, Engine_DesignCost, Design, Engine_Finish, Manu, "
         "Engine_Reliability, Weight, Engine_Length, Engine_LayoutSmooth, Year) VALUES ('Wide', 2.6, 1, 1, 1, 1, 1, 1, "
         "1, 1, 1, 1920), ('Narrow', 1.3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1930)");
    float c = 0, df = 0, m = 0, r = 0, w = 0, width = 0, length = 0, smooth = 0;
    gd->fillEngineLayoutDataMaxMin("Wide", c, df, m, r, w, width, length, smooth, year);
    EXPECT_NEAR(width, -0.3f, 1e-5);  // the cap 2.0 lets outputs leave 0..1

    int gears = 0;
    float v[8] = {};
    gd->fillGearboxData("None", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], "No such gears", gears);
    EXPECT_EQ(gears, 1);
    EXPECT_FLOAT_EQ(gd->getCarPriceRate(), 1.0f);
}

// A type read from the components file with static popularity turned off: a popularity above 0.05
// is halved, one below 0.02 raised to 0.02, the rest kept; with random popularity each is
// 0.002 + 0.07 u, drawn in the order NA, EU, SA, AF, AS, AU and overall.
TEST_F(CatalogueQueries, TypePopularityWithoutStaticOrAtRandom) {
    CarTypeRecord type;
    type.CarType = "Sedan";
    type.NApop = 0.06f, type.EUpop = 0.05f, type.SApop = 0.049f, type.AFpop = 0.02f, type.ASpop = 0.019f,
    type.AUpop = 0.1f, type.PopularityValue = 0.021f;
    gd->disableStaticVehiclePop = true;
    gd->insertCarType(type);
    const std::string columns = "SELECT printf('%.4f %.4f %.4f %.4f %.4f %.4f %.4f', NApop, EUpop, SApop, AFpop, ASpop, "
                                "AUpop, PopularityValue) FROM CarTypes WHERE CarType = ";
    EXPECT_EQ(value(columns + "'Sedan'"), "0.0300 0.0500 0.0490 0.0200 0.0200 0.0500 0.0210");
    // Just above 0.05 is halved too.
    type.CarType = "Wagon";
    type.NApop = 0.051f;
    gd->insertCarType(type);
    EXPECT_EQ(value(columns + "'Wagon'"), "0.0255 0.0500 0.0490 0.0200 0.0200 0.0500 0.0210");
    gd->disableStaticVehiclePop = false;
    gd->randomVehiclePop = true;
    type.CarType = "Coupe";
    gd->random().seed(4);
    RandomGenerator twin;
    twin.seed(4);
    std::string drawn;
    for (int i = 0; i < 7; ++i)
        drawn += (i ? " " : "") + fmt::format("{:.4f}", static_cast<float>(0.002 + 0.07 * twin.nextRealBelow(1.0)));
    gd->insertCarType(type);
    EXPECT_EQ(value(columns + "'Coupe'"), drawn);
}

TEST_F(CatalogueQueries, RefreshRenamesThroughKeysAndRepairsLostReferences) {
    services->words = {{12001, "Flat"}};
    frame("Old Ladder", 1900, 2000, 1, 0, 1, 1, 100);
    frame("Tube", 1900, 2000, 1, 0, 1, 1, 101);
    exec("INSERT INTO SuspensionComponents (Name, Year, Death, SkillReq, SelectableIndex, PopularityValues) VALUES "
         "('Leaf', 1900, 2000, 1, 200, 0.5)");
    exec("INSERT INTO LayoutComponents (Name, SelectableIndex, Engine_PossibleCyl, Year, Death, SkillReq) VALUES "
         "('Inline', 400, '4', 1900, 2000, 1)");
    // A repair may use only what a skill of 20 reaches: 'Front' would outscore 'Rear' but needs 20.5.
    exec("INSERT INTO DrivetrainComponents (Name, Year, Death, SkillReq, Drivetrain_RidePerformance, "
         "Drivetrain_RideSteering, Drivetrain_CarPerformance, aiPopFuel, aiPopPerformance, aiPopLuxury, aiPopCosts, "
         "popindex) VALUES ('Rear', 1900, 2000, 20, 0, 0, 0, 0, 0, 0, 0, 0), "
         "('Front', 1900, 2000, 20.5, 0, 0, 0, 0, 0, 0, 0, 1)");
    exec("INSERT INTO CarTypes (IndexID, CarType, Year, Death, PopularityValue) VALUES (1, 'Sedan', 1900, 3000, 0.5)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Frame_Type, Fr_Suspension, Rr_Suspension, Drivetrain) "
         "VALUES (1, 0, 'Old Ladder', 'Leaf', 'Leaf', 'x'), (2, 0, 'Tube', 'Leaf', 'Leaf', 'x'), "
         "(3, 0, 'gone', 'gone', 'gone', 'x')");
    exec("INSERT INTO CarInfo (Car_ID, Company_ID, CarType) VALUES (1, 0, 'Sedan')");
    // A used vehicle whose type is lost gets a drawn vehicle type, never a component.
    exec("INSERT INTO UsedVehicleLists (CarType) VALUES ('gone')");
    exec("INSERT INTO Racing (IndexID, CarType) VALUES (1, '-1')");
    // A gearbox whose type is lost; its gears are whole.
    exec("INSERT INTO GearboxComponents (Name, Year, Death, SkillReq, SelectableIndex, Gearbox_PossibleGears) VALUES "
         "('Manual', 1900, 2000, 1, 500, '4-speed')");
    exec("INSERT INTO GearsComponents (Name, Year, Death, SkillReq, SelectableIndex, Gears) VALUES "
         "('4-speed', 1900, 2000, 1, 600, 4)");
    exec("INSERT INTO CylinderComponents (Name, Year, Death, SkillReq, SelectableIndex) VALUES "
         "('Four', 1900, 2000, 1, 700)");
    exec("INSERT INTO ValveComponents (Name, Year, Death, SkillReq, SelectableIndex) VALUES "
         "('Poppet', 1900, 2000, 1, 800)");
    exec("INSERT INTO InductionComponents (Name, Year, Death, SkillReq, SelectableIndex) VALUES "
         "('Carburettor', 1900, 2000, 1, 900)");
    exec("INSERT INTO FuelComponents (Name, Year, Death, SkillReq, SelectableIndex) VALUES "
         "('Petrol', 1900, 2000, 1, 1000)");
    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Cylinders, Valve, Induction, Layout, Fueltype) VALUES "
         "(1, 0, 'gone', 'gone', 'gone', 'gone', 'gone')");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, GearboxType, Gears) VALUES (1, 0, 'gone', '4-speed'), "
         "(2, 0, 'Manual', 'gone')");
    content("Components.xml",
            "<Components><ChassisComponents><chassis name=\"New Ladder|s\" selectionIndex=\"100\"/>"
            "</ChassisComponents><EngineComponents><layout name=\"Straight\" selectionIndex=\"400\" localParam=\"1\" "
            "possiblecyl=\"12001/6/\" possiblefuel=\"\" possibleinduction=\"\"/></EngineComponents>"
            "<NewCarType><car type=\"Saloon\"/></NewCarType><CarModels><car name=\"B\" type=\"Van\" model=\"m\" "
            "year=\"1900\" death=\"2000\" designreq=\"1\" pass=\"2\"/></CarModels></Components>");
    content("RacingSeries.xml", "<RacingSeries/>");
    gd->updateComponentsLocalNames();
    EXPECT_EQ(column("SELECT Frame_Type FROM ChassisInfo WHERE Chassis_ID < 3 ORDER BY Chassis_ID"),
              (std::vector<std::string>{"New Ladder's", "Tube"}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Chassis_ID = 3 AND Frame_Type IN (SELECT Name FROM "
                    "ChassisFrameComponents)"),
              "1");
    EXPECT_EQ(value("SELECT Name || ' ' || Engine_PossibleCyl FROM LayoutComponents"), "Straight Flat/6");
    EXPECT_EQ(value("SELECT CarType FROM CarInfo"), "Saloon");
    EXPECT_EQ(value("SELECT IndexID || ' ' || Type FROM CarModels"), "0 Van");
    // A lost frame calls the repair: every lost reference gets a random component, and the office is told.
    EXPECT_TRUE(gd->saveRepairNotice);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Drivetrain IS NULL OR Drivetrain = 'x'"), "0");
    EXPECT_EQ(column("SELECT Drivetrain FROM ChassisInfo ORDER BY Chassis_ID"),
              (std::vector<std::string>{"Rear", "Rear", "Rear"}));
    // A lost gearbox type is drawn from the gearbox types, never from the gear sets.
    EXPECT_EQ(value("SELECT Cylinders || ' ' || Valve || ' ' || Induction || ' ' || Layout || ' ' || Fueltype FROM "
                    "EngineInfo"),
              "Four Poppet Carburettor Straight Petrol");  // each from its own table
    // A lost gear set is drawn from the gear sets.
    EXPECT_EQ(column("SELECT GearboxType || ' ' || Gears FROM GearboxInfo ORDER BY Gearbox_ID"),
              (std::vector<std::string>{"Manual 4-speed", "Manual 4-speed"}));
    // Lost suspensions, front and rear, are drawn from the suspensions, never from the drivetrains.
    EXPECT_EQ(value("SELECT Fr_Suspension || ' ' || Rr_Suspension FROM ChassisInfo WHERE Chassis_ID = 3"), "Leaf Leaf");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(CarType) FROM UsedVehicleLists"), "Saloon");
}

// Without a lost frame nothing is repaired: a design that only lost its engine layout keeps
// the gap, and the office is not told.
TEST_F(CatalogueQueries, OnlyALostFrameCallsTheRepair) {
    frame("Ladder", 1900, 2000, 1, 0, 1, 1, 100);
    exec("INSERT INTO LayoutComponents (Name, SelectableIndex, Year, Death, SkillReq) VALUES ('Inline', 400, 1900, 2000, 1)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Frame_Type) VALUES (1, 0, 'Ladder')");
    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Layout) VALUES (1, 0, 'gone')");
    content("Components.xml", "<Components/>");
    content("RacingSeries.xml", "<RacingSeries/>");
    gd->updateComponentsLocalNames();
    EXPECT_FALSE(gd->saveRepairNotice);
    EXPECT_EQ(value("SELECT IFNULL(Layout, 'NULL') FROM EngineInfo"), "NULL");
    EXPECT_EQ(value("SELECT Frame_Type FROM ChassisInfo"), "Ladder");
}

// Whatever stops the refresh after the designs' names were turned into keys, the designs end
// up holding names: a frame renamed before the stop has its new name, the others keep theirs.
TEST_F(CatalogueQueries, AFailedRefreshLeavesNamesNotKeys) {
    struct Case {
        const char* chassis;
        const char* trigger;
        const char* frame;
        const char* log;
    } cases[] = {
        {"<chassis selectionIndex=\"100\"/>", "", "Ladder", "lacks the attribute \"name\""},
        {"<chassis name=\"New Ladder\" selectionIndex=\"100\"/>",
         "CREATE TRIGGER NoModels BEFORE INSERT ON CarModels BEGIN SELECT RAISE(ABORT, 'no models'); END",
         "New Ladder", "exception in updateComponentsLocalNames A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        exec("DELETE FROM ChassisInfo");
        exec("DELETE FROM ChassisFrameComponents");
        exec("DROP TRIGGER IF EXISTS NoModels");
        log.clear();
        frame("Ladder", 1900, 2000, 1, 0, 1, 1, 100);
        exec("INSERT INTO ChassisInfo (Chassis_ID, Frame_Type) VALUES (1, 'Ladder')");
        if (*c.trigger) exec(c.trigger);
        content("Components.xml", std::string("<Components><ChassisComponents>") + c.chassis +
                                      "</ChassisComponents><CarModels><car name=\"B\" type=\"Van\" model=\"m\" "
                                      "year=\"1900\" death=\"2000\" designreq=\"1\" pass=\"2\"/></CarModels></Components>");
        gd->updateComponentsLocalNames();
        EXPECT_EQ(value("SELECT IFNULL(Frame_Type, 'NULL') FROM ChassisInfo"), c.frame);
        EXPECT_TRUE(logged(c.log));
    }
}

// A repair stopped by a database error keeps the fills it made, so the notice it set is true.
TEST_F(CatalogueQueries, AFailedRepairKeepsItsFillsAndItsNotice) {
    frame("Ladder", 1900, 2000, 1, 0, 1, 1, 100);
    exec("INSERT INTO CarTypes (IndexID, CarType, Year, Death, PopularityValue) VALUES (1, 'Sedan', 1900, 3000, 0.5)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Frame_Type) VALUES (1, 0, 'gone')");
    exec("INSERT INTO CarInfo (Car_ID, Company_ID, CarType) VALUES (1, 0, 'Sedan')");
    exec("INSERT INTO CarDistro (Car_ID, CarType) VALUES (1, NULL)");
    exec("CREATE TRIGGER NoDistro BEFORE UPDATE OF CarType ON CarDistro WHEN NEW.CarType IS NOT NULL BEGIN "
         "SELECT RAISE(ABORT, 'no distro'); END");
    content("Components.xml", "<Components/>");
    content("RacingSeries.xml", "<RacingSeries/>");
    gd->updateComponentsLocalNames();
    EXPECT_TRUE(logged("exception in updateComponentsLocalNames B"));
    EXPECT_EQ(value("SELECT IFNULL(Frame_Type, 'NULL') FROM ChassisInfo"), "Ladder");
    EXPECT_EQ(value("SELECT IFNULL(CarType, 'NULL') FROM CarDistro"), "NULL");
    EXPECT_TRUE(gd->saveRepairNotice);
}

TEST_F(CatalogueQueries, BodyModelsAndSavedBodies) {
    exec("INSERT INTO CarModels (IndexID, Type, Name, Model, Year, Death) VALUES (0, 'Van''s', 'B', 'b.mesh', 1950, "
         "1960), (1, 'Van''s', 'A', 'a.mesh', 1900, 1950), (2, 'Van''s', 'Old', 'o.mesh', 1900, 1949)");
    std::list<std::string> names;
    gd->getBodyMeshList(names, "Van's", 1950);
    EXPECT_EQ(joined(names), "A,B");
    EXPECT_EQ(gd->acceptableCarMeshes("Van's", 1950).size(), 2u);
    EXPECT_EQ(gd->getRandomAcceptableCarMesh("Van's", 1800), "");
    EXPECT_EQ(gd->getCarTypeData("Nothing").CarType, "");
    // A vehicle's months of development left; 0 for one the save does not hold, and 0 from a save whose
    // designs cannot be read.
    exec("INSERT INTO CarInfo (Car_ID, Completion_Time) VALUES (7, 5)");
    EXPECT_EQ(std::vector<int>({gd->getVehicleCompletionTime(7), gd->getVehicleCompletionTime(8)}),
              std::vector<int>({5, 0}));
    exec("ALTER TABLE CarInfo RENAME TO CarInfoAway");
    EXPECT_EQ(gd->getVehicleCompletionTime(7), 0);
    exec("ALTER TABLE CarInfoAway RENAME TO CarInfo");
    // The random body mesh is the database's draw among the living models: the database's seed
    // decides it (the same seed draws it again), the game's generator draws nothing for it, and
    // a model that died the year before is never drawn.
    std::set<std::string> drawn;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        gd->random().seed(5);
        gd->database().SeedRandom(seed);
        const std::string mesh = gd->getRandomAcceptableCarMesh("Van's", 1950);
        drawn.insert(mesh);
        gd->database().SeedRandom(seed);
        EXPECT_EQ(gd->getRandomAcceptableCarMesh("Van's", 1950), mesh) << "seed " << seed;
        RandomGenerator untouched;
        untouched.seed(5);
        EXPECT_EQ(gd->random().nextInt(), untouched.nextInt()) << "the game's generator draws nothing for the mesh";
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"a.mesh", "b.mesh"}));

    EXPECT_EQ(gd->addBuiltCarMesh(1, "body.mesh", "paint 'red'", 1, 2, 3, 1, 0, 0, 0, "w", 0), 1);
    EXPECT_EQ(gd->addBuiltCarMesh(2, "mirror.mesh", "m", 0, 0, 0, 1, 0, 0, 0, "", 1), -1);
    EXPECT_EQ(gd->addBuiltCarMesh(1, "body2.mesh", "m", 0, 0, 0, 1, 0, 0, 0, "", 0), 2);
    EXPECT_EQ(column("SELECT IFNULL(IndexID, 'NULL') || '/' || IFNULL(FatherID, 'NULL') || ' ' || Material FROM "
                     "SavedCars"),
              (std::vector<std::string>{"1/NULL paint 'red'", "NULL/1 m", "2/NULL m"}));
    // A part with a place, turn or pose weight that is no finite number is no row: "inf" or
    // "nan" kept as text would read back as another number.
    const float inf = HUGE_VALF, nan = std::nanf("");
    EXPECT_EQ(gd->addBuiltCarMesh(1, "b", "m", inf, 0, 0, 1, 0, 0, 0, "", 0), -1);
    EXPECT_EQ(gd->addBuiltCarMesh(2, "b", "m", 0, 0, 0, nan, 0, 0, 0, "", 2), -1);
    EXPECT_EQ(gd->addBuiltCarMesh(2, "b", "m", 0, 0, 0, 1, 0, 0, -inf, "", 2), -1);
    EXPECT_EQ(gd->addBuiltCarMesh(2, "b", "m", 0, 0, 0, 1, 0, 0, 0, "Open@0.5;Bend@1e39;", 2), -1);
    EXPECT_EQ(gd->addBuiltCarMesh(2, "b", "m", 0, 0, 0, 1, 0, 0, 0, "Open@inf;", 2), -1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SavedCars"), "3");
    EXPECT_EQ(gd->addBuiltCarMesh(2, "b", "m", 0, 0, 0, 1, 0, 0, 0, "Open@0.5;", 2), -1);  // a part has no id
    EXPECT_EQ(value("SELECT COUNT(*) FROM SavedCars"), "4");
    // The largest float is still a number: that part is kept.
    EXPECT_EQ(gd->addBuiltCarMesh(2, "b", "m", 0, 0, 0, 1, 0, 0, 0, "Open@3.4028234663852886e+38;", 2), -1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SavedCars"), "5");
    // No id without a row: a body whose insert fails after its id was worked out gets none.
    exec("CREATE TRIGGER NoBody BEFORE INSERT ON SavedCars BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_EQ(gd->addBuiltCarMesh(1, "b", "m", 0, 0, 0, 1, 0, 0, 0, "", 0), -1);
    exec("DROP TABLE SavedCars");
    EXPECT_EQ(gd->addBuiltCarMesh(1, "b", "m", 0, 0, 0, 1, 0, 0, 0, "", 0), -1);
}

// The engine sub-component comparison values against their caps: with every figure of the only
// row at 6, above every cap, each output is 6 / cap, or 1 - 6 / cap where low is good.
TEST_F(CatalogueQueries, EngineComparisonValuesDivideByTheCappedMaximum) {
    auto fill = [&](const std::string& table, const std::string& columns, int n) {
        std::string values = "'Big'";
        for (int i = 0; i < n; ++i) values += ", 6";
        exec("DELETE FROM " + table);
        exec("INSERT INTO " + table + " (Name, " + columns + ") VALUES (" + values + ")");
    };
    int year = 0;
    float popularity = 0;
    std::vector<float> o(9, 0.0f);
    auto expectAll = [&](const char* what, const std::vector<float>& expected) {
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(o[i], expected[i], 1e-5) << what << " output " << i;
    };
    fill("LayoutComponents", "Cost, Engine_DesignCost, Design, Engine_Finish, Manu, Engine_Reliability, Weight, "
         "Engine_Width, Engine_Length, Engine_LayoutSmooth, Year", 11);
    gd->fillEngineLayoutDataMaxMin("Big", o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], year);
    // caps 1.5 (inverted) for cost, design, manufacturing, weight and length, 2.0 (inverted) for width,
    // 1.5 for reliability and smoothness
    expectAll("layout", {-3, -3, -3, 4, -3, -2, -3, 4});
    fill("CylinderComponents", "Cyl_Cost, Cyl_DesignCost, Design, Cyl_Finish, Manu, Cyl_Power, CylFuel, "
         "CylReliability, Cyl_Weight, Cyl_Smooth, Year", 11);
    gd->fillEngineCylDataMaxMin("Big", o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], year);
    // cost 1.5, design 1.0, manufacturing 1.0 (inverted); power 1.8, fuel 2.0, reliability 1.5; weight 1.5
    // (inverted); smoothness 1.5
    expectAll("cylinders", {-3, -5, -5, 6 / 1.8f, 3, 4, -3, 4});
    fill("FuelComponents", "Fuel_Cost, Fuel_DesignCost, Design, Fuel_Finish, Manu, Fuel_Power, Fuel_RPM, Fuel_Fuel, "
         "Fuel_Reliability, Fuel_Weight, Fuel_Smooth, Year, PopularityValues", 13);
    gd->fillEngineFuelDataMaxMin("Big", o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], year, popularity);
    // cost, design, manufacturing 2.0 (inverted); power and revs, fuel, reliability 1.5; weight 2.0
    // (inverted); smoothness 1.5; the popularity raw
    expectAll("fuel", {-2, -2, -2, 4, 4, 4, -2, 4});
    EXPECT_FLOAT_EQ(popularity, 6);
    fill("ValveComponents", "Valve_Cost, Valve_DesignCost, Design, Valve_Finish, Manu, Valve_Fuel, Valve_Reliability, "
         "Valve_Weight, Valve_RPM, Valve_Smooth, Valve_Size", 11);
    gd->fillEngineValveDataMaxMin("Big", o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8]);
    // cost 1.5, design 1.0, manufacturing 1.0 (inverted); fuel 1.2, reliability 1.5; weight 1.0 (inverted);
    // revs 1.0, smoothness 1.5; size 1.0 (inverted)
    expectAll("valve", {-3, -5, -5, 5, 4, -5, 6, 4, -5});
    fill("InductionComponents", "Indu_Cost, Indu_DesignCost, Design, Indu_Finish, Manu, Indu_Power, Indu_Fuel, "
         "Indu_Reliability, Indu_Weight, Year", 10);
    gd->fillEngineInduDataMaxMin("Big", o[0], o[1], o[2], o[3], o[4], o[5], o[6], year);
    // cost 2.5, design 2.0, manufacturing 2.0 (inverted); power 2.5, fuel 2.5, reliability 1.0; weight 3.0
    // (inverted)
    expectAll("induction", {1 - 6 / 2.5f, -2, -2, 2.4f, 2.4f, 6, -1});

    // Under its cap the maximum of a mean is the mean of the two maxima, (1.0 + 1.0) x 0.5 = 1, not the
    // largest row mean 0.6: the first row's (1.0 + 0.2) x 0.5 = 0.6 gives 1 - 0.6 / 1 = 0.4 inverted.
    exec("DELETE FROM LayoutComponents");
    exec("INSERT INTO LayoutComponents (Name, Cost, Engine_DesignCost) VALUES ('A', 1.0, 0.2), ('B', 0.2, 1.0)");
    gd->fillEngineLayoutDataMaxMin("A", o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], year);
    EXPECT_NEAR(o[0], 0.4f, 1e-6);
}

// A gearbox's cost is the mean of its build and design costs, placed in the table's range; above 100
// the minimum stays 100: costs 200 and 300 put the first at (300 - 200) / (300 - 100) = 0.5 (inverted).
TEST_F(CatalogueQueries, GearboxCostIsTheMeanOfBothCostsInTheTablesRange) {
    exec("INSERT INTO GearboxComponents (Name, GB_Costs, GB_DesignCosts, Year) VALUES ('A', 300, 100, 1930), "
         "('B', 400, 200, 1940)");
    float v[7] = {};
    int year = 0;
    gd->fillGearboxDataMaxMin("A", v[0], v[1], v[2], v[3], v[4], v[5], v[6], year);
    EXPECT_NEAR(v[6], 0.5f, 1e-6);
    EXPECT_EQ(year, 1930);
    gd->fillGearboxDataMaxMin("B", v[0], v[1], v[2], v[3], v[4], v[5], v[6], year);
    EXPECT_NEAR(v[6], 0.0f, 1e-6);
}

// The range scan reads every row through the outputs. A name no row has leaves the table's last
// row there, normalised: strength (30 - 10) / 20 = 1, weight (150 - 120) / 50 = 0.6 inverted. A
// named row that cannot be read (a table without Year) leaves the last row raw; the year is untouched.
TEST_F(CatalogueQueries, AComparisonReaderHoldsTheScansLastRowWhenTheNamedRowIsMissing) {
    frame("Low", 1900, 2000, 1, 0, 10, 150);
    frame("High", 1910, 2000, 1, 0, 30, 120);
    float str = -1, safety = -1, durability = -1, weight = -1, design = -1, manu = -1, cost = -1, performance = -1;
    int year = 77;
    gd->chassisFrameDataMaxMin("Gone", str, safety, durability, weight, design, manu, cost, performance, year);
    EXPECT_FLOAT_EQ(str, 1.0f);
    EXPECT_FLOAT_EQ(weight, 0.6f);
    EXPECT_EQ(year, 77);

    exec("DROP TABLE GearboxComponents");
    exec("CREATE TABLE GearboxComponents (Name TEXT, GB_Weight REAL, GB_Complexity REAL, GB_Smoothness REAL, "
         "GB_Comfort REAL, GB_Fuel REAL, GB_Performance REAL, GB_Costs REAL, GB_DesignCosts REAL)");
    exec("INSERT INTO GearboxComponents VALUES ('A', 10, 20, 30, 40, 50, 60, 70, 90), "
         "('B', 15, 25, 35, 45, 55, 65, 300, 100)");
    float v[7] = {-1, -1, -1, -1, -1, -1, -1};
    gd->fillGearboxDataMaxMin("A", v[0], v[1], v[2], v[3], v[4], v[5], v[6], year);
    const float lastRow[7] = {15, 25, 35, 45, 55, 65, 200};
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(v[i], lastRow[i]) << "output " << i;
    EXPECT_EQ(year, 77);
    EXPECT_TRUE(logged("Exception Occured fillGearboxDataMaxMin.\n"));
}

// A design is offered for sale only while the company's factories have free lines in total:
// 6 lines of 5 used leave 1, 5 of 5 none, and a factory 1 over its limit cancels one 1 under.
TEST_F(CatalogueQueries, ADesignIsOfferedOnlyWithFreeLines) {
    const struct {
        const char* factories;  // (most, used) pairs of company 1
        int price;              // RebadgeSellPrice after the offer
    } rows[] = {{"(6, 5)", 7000}, {"(5, 5)", -1}, {"(4, 5), (6, 5)", -1}, {"(4, 5), (7, 5)", 7000}};
    for (const auto& row : rows) {
        exec("DELETE FROM FactoryInfo");
        exec("DELETE FROM ChassisInfo");
        exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, RebadgeSellPrice) VALUES (3, 1, 'C', -1)");
        exec(std::string("INSERT INTO FactoryInfo (Company_ID, MaxCarsInProduction, CarsInProduction) SELECT 1, "
                         "column1, column2 FROM (VALUES ") + row.factories + ")");
        gd->sellProducedComponent(1, 1, 3, 7000);
        EXPECT_EQ(number("SELECT RebadgeSellPrice FROM ChassisInfo WHERE Chassis_ID = 3"), row.price) << row.factories;
    }
    // Vehicles are offered the same way as components.
    exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, RebadgeSellPrice) VALUES (3, 1, 'V', -1)");
    gd->sellProducedComponent(4, 1, 3, 9000);
    EXPECT_EQ(number("SELECT RebadgeSellPrice FROM CarInfo WHERE Car_ID = 3"), 9000);
}

// The gear sets a gearbox type allows, in its own order: with a skill of -1 or below every piece
// of the list, alive or not and known or not; above -1 only the alive ones within the skill (or
// unlocked). In 1950 the 4-speed is not yet out and the 9-speed is no gear set at all.
TEST_F(CatalogueQueries, GearSetsOfAGearboxTypeAreCheckedOnlyAboveSkillMinusOne) {
    exec("INSERT INTO GearboxComponents (Name, Year, Death, Gearbox_PossibleGears) VALUES "
         "('Manual', 1900, 2000, '4-speed/3-speed/9-speed/5-speed')");
    exec("INSERT INTO GearsComponents (Name, Year, Death, SkillReq, playerUnlocked) VALUES "
         "('3-speed', 1900, 2000, 1, 0), ('4-speed', 1960, 2000, 1, 0), ('5-speed', 1900, 2000, 50, 1)");
    const struct {
        float skill;
        const char* sets;
    } rows[] = {{-1.0f, "4-speed,3-speed,9-speed,5-speed"},
                {-1.5f, "4-speed,3-speed,9-speed,5-speed"},
                {5.0f, "3-speed,5-speed"},
                {0.5f, "5-speed"}};
    for (const auto& row : rows) {
        std::list<std::string> sets;
        gd->fillTransmissionList(1950, sets, 2, "Manual", row.skill);
        EXPECT_EQ(joined(sets), row.sets) << row.skill;
    }
    // A gearbox type in its first or last year lists its sets; one born next year none.
    exec("INSERT INTO GearboxComponents (Name, Year, Death, Gearbox_PossibleGears) VALUES "
         "('Old', 1900, 1950, '3-speed'), ('Fresh', 1950, 2000, '3-speed'), ('New', 1951, 2000, '3-speed')");
    for (auto [type, sets] : {std::pair{"Old", "3-speed"}, {"Fresh", "3-speed"}, {"New", ""}}) {
        std::list<std::string> listed;
        gd->fillTransmissionList(1950, listed, 2, type, 5.0f);
        EXPECT_EQ(joined(listed), sets) << type;
    }
    // Every gear set (kind 4): those needing at most the skill and alive this year, born or dying in it.
    exec("DELETE FROM GearsComponents");
    exec("INSERT INTO GearsComponents (Name, Year, Death, SkillReq) VALUES ('At skill', 1900, 2000, 5), "
         "('Above skill', 1900, 2000, 5.5), ('Born now', 1950, 2000, 1), ('Dies now', 1900, 1950, 1), "
         "('Born later', 1951, 2000, 1), ('Dead', 1900, 1949, 1)");
    std::list<std::string> all;
    gd->fillTransmissionList(1950, all, 4, "", 5.0f);
    EXPECT_EQ(joined(all), "At skill,Born now,Dies now");
    exec("DELETE FROM GearsComponents");
    exec("INSERT INTO GearsComponents (Name, Year, Death, SkillReq) VALUES ('Needs 2.3', 1900, 2000, 2.3), "
         "('Needs 3e-7', 1900, 2000, 3e-7)");
    for (auto [skill, sets] : {std::pair{2.3f, "Needs 3e-7"}, {0.0000004f, "Needs 3e-7"}, {2.31f, "Needs 2.3,Needs 3e-7"}}) {
        std::list<std::string> listed;
        gd->fillTransmissionList(1950, listed, 4, "", skill);
        EXPECT_EQ(joined(listed), sets) << skill;
    }
}

// A copied design takes each slider from its own column with a small deviation: with the first
// engine and gearbox slider at 1, the engine's size sliders and bore and stroke gain 0 to 1/40
// and every other slider loses 0 to 1/40. Each column holds its own whole number, so a slider read
// from a neighbour's column lies a whole unit off.
TEST_F(CatalogueQueries, ACopiedDesignTakesEverySliderFromItsOwnColumn) {
    exec("INSERT INTO CarInfo (Car_ID, Status, CarType, sold_all_time, Scroll_InteriorStyle, Engine_ID, Gearbox_ID, "
         "Chassis_ID) VALUES (1, 1, 'Sedan', 10, 1, 1, 1, 1)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, FD_Length) VALUES (1, 1)");
    exec("INSERT INTO EngineInfo (Engine_ID, slider_displace, slider_length, slider_width, slider_weight, slider_rpm, "
         "slider_torq, slider_eco, slider_materials, slider_compoenents, slider_designperformance, "
         "slider_designfueleco, slider_designdependability, slider_techniques, bore, stroke, slider_tech) VALUES "
         "(1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Tech_Material, Tech_Parts, Tech_Techniques, Tech_Tech, de_performance, "
         "de_fuel, de_depend, de_comfort, LoRatio, HiRatio, TorqueInputRatio, MaxTorqueInput, GearboxType) VALUES "
         "(1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 300, 'Manual')");
    AIChassisDesignInput c;
    AIEngineDesignInput e;
    AIGearboxDesignInput g;
    AIVehicleDesignSliders v;
    ASSERT_TRUE(gd->aiCopyPlayerDesign(c, e, g, v, "Sedan"));
    const struct {
        const char* what;
        float value, stored;
        bool gains;  // deviates upwards
    } rows[] = {
        {"displace", e.slider_displace, 1, true},   {"length", e.slider_length, 2, true},
        {"width", e.slider_width, 3, true},         {"weight", e.slider_weight, 4, false},
        {"rpm", e.slider_rpm, 5, false},            {"torque", e.slider_torq, 6, false},
        {"economy", e.slider_eco, 7, false},        {"materials", e.slider_materials, 8, false},
        {"components", e.slider_compoenents, 9, false}, {"performance", e.slider_designperformance, 10, false},
        {"fuel economy", e.slider_designfueleco, 11, false}, {"dependability", e.slider_designdependability, 12, false},
        {"techniques", e.slider_techniques, 13, false}, {"bore", e.bore, 14, true},
        {"stroke", e.stroke, 15, true},             {"tech", e.slider_tech, 16, false},
        {"gearbox materials", g.Tech_Material, 1, false}, {"parts", g.Tech_Parts, 2, false},
        {"gearbox techniques", g.Tech_Techniques, 3, false}, {"gearbox tech", g.Tech_Tech, 4, false},
        {"gearbox performance", g.de_performance, 5, false}, {"gearbox fuel", g.de_fuel, 6, false},
        {"gearbox dependability", g.de_depend, 7, false}, {"comfort", g.de_comfort, 8, false},
        {"low ratio", g.LoRatio, 9, false},          {"high ratio", g.HiRatio, 10, false},
        {"torque ratio", g.TorqueInputRatio, 11, false},
    };
    for (const auto& row : rows) {
        const float low = row.gains ? row.stored : row.stored - 1.0f / 40, high = row.gains ? row.stored + 1.0f / 40 : row.stored;
        EXPECT_GE(row.value, low - 1e-5f) << row.what;
        EXPECT_LE(row.value, high + 1e-5f) << row.what;
    }
    // 300 less up to 1/40, made whole.
    EXPECT_GE(g.MaxTorqueInput, 299);
    EXPECT_LE(g.MaxTorqueInput, 300);
}

// A copied chassis draws one u = (next integer + 0.5) / 2^32 per slider, after the vehicle's 21.
// With its first slider c0 = 0.3 the length and width gain u x ((1 - 0.3) / 25 - 0.3 / 80) =
// u x 0.02425, the engine bay's width and length u x 0.7 / 20 = u x 0.035, every other slider
// u x (0.7 / 25 - 0.3 / 40) = u x 0.0205.
TEST_F(CatalogueQueries, ACopiedChassisDeviatesEachSliderByItsOwnShare) {
    const char* columns[19] = {"FD_Length",       "FD_Width",        "FD_Height",      "FD_Weight",
                               "FD_ENG_Width",    "FD_ENG_Length",   "SUS_Stability",  "SUS_Comfort",
                               "SUS_Performance", "SUS_Braking",     "SUS_Durability", "DE_Performance",
                               "DE_Control",      "DE_Str",          "DE_Depend",      "TECH_Materials",
                               "TECH_Compoenents", "TECH_Techniques", "TECH_Tech"};
    std::string names, values;
    for (int i = 0; i < 19; ++i) {
        names += std::string(", ") + columns[i];
        values += ", " + std::to_string(0.3 + 0.02 * i);  // each column its own value
    }
    exec("INSERT INTO CarInfo (Car_ID, Status, CarType, sold_all_time, Chassis_ID) VALUES (1, 1, 'Sedan', 10, 1)");
    exec("INSERT INTO ChassisInfo (Chassis_ID" + names + ") VALUES (1" + values + ")");
    AIChassisDesignInput c;
    AIEngineDesignInput e;
    AIGearboxDesignInput g;
    AIVehicleDesignSliders v;
    gd->random().seed(17);
    RandomGenerator replay = gd->random();
    ASSERT_TRUE(gd->aiCopyPlayerDesign(c, e, g, v, "Sedan"));
    for (int i = 0; i < 21; ++i) replay.nextInt();  // the vehicle's sliders
    const float got[19] = {c.FD_Length,       c.FD_Width,        c.FD_Height,       c.FD_Weight,     c.FD_ENG_Width,
                           c.FD_ENG_Length,   c.SUS_Stability,   c.SUS_Comfort,     c.SUS_Performance,
                           c.SUS_Braking,     c.SUS_Durability,  c.DE_Performance,  c.DE_Control,    c.DE_Str,
                           c.DE_Depend,       c.TECH_Materials,  c.TECH_Compoenents, c.TECH_Techniques, c.TECH_Tech};
    for (int i = 0; i < 19; ++i) {
        const double u = (replay.nextInt() + 0.5) / 4294967296.0;
        const double share = i < 2 ? 0.02425 : (i == 4 || i == 5) ? 0.035 : 0.0205;
        EXPECT_NEAR(got[i], 0.3 + 0.02 * i + u * share, 2e-6) << columns[i];
    }
}

// Every new component design starts the same way, whatever the caller passes: status 1, no
// engineers, wages, overruns, sales price or modifications, its team's morale at 100, its
// original months equal to its design months, and its modification year its year.
TEST_F(CatalogueQueries, NewComponentDesignsStartWithTheirFixedValues) {
    ASSERT_EQ(gd->createNewChassis(3, "Frame", 400, 180, 900, 100, 80, std::vector<float>(19, 0.35f), "Leaf", "Leaf",
                                   "Ladder", "RWD", 10, 20, 30, 40, 50, 5, 6, 7, 1000, 50, 10, 1937, 0.35f, -1),
              1);
    ASSERT_EQ(gd->createNewEngine(3, "V8", "8", "V", "Petrol", "Natural", std::vector<float>(13, 0.5f), 100, 200, 4000,
                                  300, 5000, 60, 50, true, 12.5f, 5, 5, 40, 30, 20, 60, 3.0f, 100, 9000, 1937, 5, 80.0f,
                                  90.0f, 50.0f, "OHV", 1, 0.5f, false, 8, 0.35f, -1),
              1);
    ASSERT_EQ(gd->createNewGearbox(3, "Box", 4, 1, 0, 0, 0, 1.0f, 3.5f, 1.2f, std::vector<float>(8, 0.5f),
                                   std::vector<float>(8, 0.5f), "Manual", 1, 2, 3, 4, 5, 60, 300, 4000, 3, 4, 5, 6,
                                   1937, 250, 7, 0.35f, -1),
              1);
    // The fixed columns, then the design months and year they copy.
    const std::string fixed = "Status || '/' || Engineers || '/' || Wages || '/' || Moral || '/' || Current_Overrun "
                              "|| '/' || Total_Overrun || '/' || ModAmount || '/' || ";
    const struct {
        const char* table;
        const char* rest;
        const char* values;
    } designs[] = {
        {"ChassisInfo", "Unit_Sell_Price || '/' || Org_Turns || '/' || ModYear", "1/0/0/100/0/0/0/0/7/1937"},
        {"EngineInfo", "sellcost || '/' || Org_Turns || '/' || ModYear", "1/0/0/100/0/0/0/0/3/1937"},
        {"GearboxInfo", "Sell_Price || '/' || Completion_Date || '/' || Org_Turns || '/' || ModYear",
         "1/0/0/100/0/0/0/0/0/5/1937"},  // design months 5
    };
    for (const auto& d : designs)
        EXPECT_EQ(value("SELECT " + fixed + d.rest + " FROM " + d.table), d.values) << d.table;
}

// A review sentence fits when its bounds hold the value (both inclusive), its rated quality is the
// one asked for, and it names the vehicle type or none (-1).
TEST_F(CatalogueQueries, AReviewQuoteFitsItsBoundsQualityAndVehicleType) {
    exec("INSERT INTO Reviews (IndexID, Type, Min, Max, Review, VehicleType) VALUES "
         "(0, 'Power', 40, 50, 'up to', '-1'), (1, 'Power', 50, 60, 'from', 'Sedan'), "
         "(2, 'Luxury', 0, 100, 'other quality', '-1'), (3, 'Power', 51, 60, 'too high', '-1'), "
         "(4, 'Power', 0, 49, 'too low', '-1'), (5, 'Power', 0, 100, 'other type', 'Coupe')");
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) seen.insert(gd->getReviewQuote(50, "Power", "Sedan"));
    EXPECT_EQ(seen, (std::set<std::string>{"up to", "from"}));
    EXPECT_EQ(gd->getReviewQuote(101, "Power", "Sedan"), "error");  // no sentence fits
}

// Component pictures and texts by table index, from the frames (0) to the inductions (10).
TEST_F(CatalogueQueries, AComponentsPictureComesFromItsTable) {
    exec("INSERT INTO ChassisFrameComponents (Name, Picture, About) VALUES ('Ladder', 'ladder.dds', 'Strong')");
    exec("INSERT INTO InductionComponents (Name, Picture, About) VALUES ('Turbo', 'turbo.dds', 'Fast')");
    for (auto [table, name, picture] : {std::tuple{0, "Ladder", "ladder.dds"}, {10, "Turbo", "turbo.dds"},
                                        {11, "Turbo", ""}, {-1, "Ladder", ""}}) {
        std::string shown, about;
        gd->getComponentPictureAndAbout(name, shown, about, table);
        EXPECT_EQ(shown, picture) << table;
    }
}
