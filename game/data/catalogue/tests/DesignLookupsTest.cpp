// Reading existing designs back: the newest vehicle for the studio's list, stored sliders,
// stored bodies and the body model and accessory rules, and the users of a component.
#include <algorithm>
#include <iterator>
#include <list>
#include <tuple>

#include "data/catalogue/CarMeshPart.h"
#include "data/design/DesignInputs.h"
#include "data/design/StoredSliders.h"
#include "data/design/VehicleEstimate.h"
#include "data/testing/CatalogueFixture.h"

namespace {

class DesignLookups : public CatalogueFixture {};

}  // namespace

TEST_F(DesignLookups, TheNewestVehicleFillsTheStudiosItem) {
    TrimListItem item;
    item.index = 7;
    item.subName = "kept";
    item.name = "untouched";
    gd->aiGetCarInfoSellingByID(item);
    EXPECT_EQ(item.name, "untouched");  // no vehicle at all: nothing changes
    EXPECT_EQ(item.carId, 0);

    exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, SubName, unitcost, CarType, Rating_Overall, "
         "sold_this_month, sold_last_year, year_to_date, Rating_Performance, Rating_Dependability, YearBuilt, ModAmount, "
         "CarTypeRating, VehicleImg, Status) VALUES "
         "(12, 0, 'Newest', 'GT', 'Sport', 4100, 'Coupe', 61, 3000000000, 5, 6, 70, 80, 1950, 2, 55, 44, 1), "
         "(3, 0, 'Older', 'Std', '', 900, 'Sedan', 40, 1, 1, 1, 1, 1, 1940, 0, 1, 1, 1), "
         "(9, 2, 'Rival', 'Std', '', 900, 'Sedan', 40, 1, 1, 1, 1, 1, 1949, 0, 1, 1, 1)");
    gd->aiGetCarInfoSellingByID(item);
    EXPECT_EQ(item.carId, 12);
    EXPECT_EQ(item.name, "Newest");
    EXPECT_EQ(item.trim, "GT");
    EXPECT_EQ(item.unitCost, 4100);
    EXPECT_EQ(item.carType, "Coupe");
    EXPECT_EQ(item.overallRating, 61);
    EXPECT_EQ(item.soldThisMonth, 3000000000LL);  // sales widened to 64 bits
    EXPECT_EQ(item.ratings[0], 70);
    EXPECT_EQ(item.ratings[8], 80);
    EXPECT_EQ(item.yearBuilt, 1950);
    EXPECT_EQ(item.modAmount, 2);
    EXPECT_EQ(item.carTypeRating, 55);
    EXPECT_EQ(item.vehicleImage, 44);
    EXPECT_EQ(item.index, 7);          // the studio numbers its own list
    EXPECT_EQ(item.subName, "kept");   // and keeps the sub-name it had
}

// A design read by its id: a missing id is no error (true, the record left as it was), the list
// index is the caller's, the gearbox's four switches become the words 1474 (set, any non-zero
// value) and 1475 (clear), and a chassis without a rear suspension ends its text in "|".
TEST_F(DesignLookups, OneDesignReadByItsId) {
    services->words[1474] = "Yes";
    services->words[1475] = "No";
    EngineRecord engine;
    engine.listIndex = 4;
    EXPECT_TRUE(gd->retrieveEngineInfoByID(77, engine));
    EXPECT_EQ(engine.Engine_ID, -1);
    GearboxRecord gearbox;
    EXPECT_TRUE(gd->retrieveGearboxInfoByID(77, gearbox));
    EXPECT_EQ(gearbox.Gearbox_ID, 0);

    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, Name, hp, torque, yearbuilt, Valve, ModYear) "
         "VALUES (5, 1, 3, 'E-1', 120, 180, 1950, 'Sleeve', 1953)");
    engine.Valve = "kept";
    engine.Creator_ID = 7;
    EXPECT_TRUE(gd->retrieveEngineInfoByID(5, engine));
    EXPECT_EQ(std::make_tuple(engine.Engine_ID, engine.Name, engine.hp, engine.torque, engine.yearbuilt, engine.ModYear),
              std::make_tuple(std::int64_t{5}, std::string("E-1"), 120, 180, 1950, 1953));
    // The list index, the valve and the creator are not the lookup's to read.
    EXPECT_EQ(std::make_tuple(engine.listIndex, engine.Valve, engine.Creator_ID), std::make_tuple(4, std::string("kept"), 7));

    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Gears, Reverse, Overdrive, Limited, Transaxle) VALUES "
         "(6, 1, 'G-4', 4, 1, 0, 2, 0)");
    EXPECT_TRUE(gd->retrieveGearboxInfoByID(6, gearbox));
    EXPECT_EQ(gearbox.Gearbox_ID, 6);
    EXPECT_EQ(std::vector<std::string>({gearbox.Reverse, gearbox.Overdrive, gearbox.Limited, gearbox.Transaxle}),
              std::vector<std::string>({"Yes", "No", "Yes", "No"}));

    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Fr_Suspension, Rr_Suspension) VALUES "
         "(8, 1, 'C-1', 'Coil', '')");
    exec("UPDATE ChassisInfo SET Creator_ID = 3 WHERE Chassis_ID = 8");
    exec("UPDATE GearboxInfo SET Creator_ID = 3 WHERE Gearbox_ID = 6");
    ChassisRecord chassis;
    gd->retrieveChassisInfoByID(8, chassis);
    EXPECT_EQ(chassis.suspension, "Coil|");
    EXPECT_EQ(chassis.Creator_ID, 0);
    gearbox.Creator_ID = 7;
    EXPECT_TRUE(gd->retrieveGearboxInfoByID(6, gearbox));
    EXPECT_EQ(gearbox.Creator_ID, 7);
}

TEST_F(DesignLookups, StoredSlidersComeBackInTheirMembers) {
    // Every stored column gets its own value so a swapped column shows.
    exec("INSERT INTO ChassisInfo (Chassis_ID, FD_Length, FD_Width, FD_Height, FD_Weight, FD_ENG_Width, FD_ENG_Length, "
         "SUS_Stability, SUS_Comfort, SUS_Performance, SUS_Braking, SUS_Durability, DE_Performance, DE_Control, DE_Str, "
         "DE_Depend, TECH_Materials, TECH_Compoenents, TECH_Techniques, TECH_Tech, DesignPace) VALUES "
         "(5, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.10, 0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17, "
         "0.18, 0.19, 0.20)");
    const StoredChassisSliders c = gd->getChassisSliders(5);
    const float chassis[] = {c.FD_Length,       c.FD_Width,        c.FD_Height,      c.FD_Weight,    c.FD_ENG_Width,
                             c.FD_ENG_Length,   c.SUS_Stability,   c.SUS_Comfort,    c.SUS_Performance,
                             c.SUS_Braking,     c.SUS_Durability,  c.DE_Performance, c.DE_Control,   c.DE_Str,
                             c.DE_Depend,       c.TECH_Materials,  c.TECH_Compoenents, c.TECH_Techniques,
                             c.TECH_Tech,       c.DesignPace};
    for (int i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(chassis[i], 0.01f * (i + 1)) << "chassis member " << i + 1;
    const StoredChassisSliders none = gd->getChassisSliders(99);
    EXPECT_EQ(none.FD_Length, 0.0f);
    EXPECT_EQ(none.DesignPace, 0.0f);

    exec("INSERT INTO EngineInfo (Engine_ID, slider_displace, slider_length, slider_width, slider_weight, "
         "EngineTransverse, slider_rpm, slider_torq, slider_eco, slider_designperformance, slider_designfueleco, "
         "slider_designdependability, slider_materials, slider_compoenents, slider_techniques, slider_tech, bore, "
         "stroke, DesignPace) VALUES (7, 0.01, 0.02, 0.03, 0.04, 'false', 0.06, 0.07, 0.08, 0.09, 0.10, 0.11, 0.12, "
         "0.13, 0.14, 0.15, 81.5, 92.25, 0.18)");
    const StoredEngineSliders e = gd->getengineslider(7);
    const float engine[] = {e.slider_displace,  e.slider_length,         e.slider_width,         e.slider_weight,
                            e.slider_rpm,       e.slider_torq,           e.slider_eco,           e.slider_designperformance,
                            e.slider_designfueleco, e.slider_designdependability, e.slider_materials,
                            e.slider_compoenents, e.slider_techniques,   e.slider_tech};
    const float expected[] = {0.01f, 0.02f, 0.03f, 0.04f, 0.06f, 0.07f, 0.08f,
                              0.09f, 0.10f, 0.11f, 0.12f, 0.13f, 0.14f, 0.15f};
    for (int i = 0; i < 14; ++i) EXPECT_FLOAT_EQ(engine[i], expected[i]) << "engine slider " << i;
    EXPECT_FLOAT_EQ(e.bore, 81.5f);
    EXPECT_FLOAT_EQ(e.stroke, 92.25f);
    EXPECT_FLOAT_EQ(e.DesignPace, 0.18f);
    EXPECT_FALSE(e.EngineTransverse);
    // Only the exact text "false" clears the flag; no design clears it and zeroes the rest.
    const struct {
        const char* stored;
        bool transverse;
    } flags[] = {{"'false'", false}, {"'False'", true}, {"''", true}, {"'true'", true}, {"' false'", true}};
    for (const auto& f : flags) {
        exec(std::string("UPDATE EngineInfo SET EngineTransverse = ") + f.stored + " WHERE Engine_ID = 7");
        EXPECT_EQ(gd->getengineslider(7).EngineTransverse, f.transverse) << f.stored;
    }
    const StoredEngineSliders missing = gd->getengineslider(99);
    EXPECT_FALSE(missing.EngineTransverse);
    EXPECT_EQ(missing.bore, 0.0f);
    // Every read writes its query into the log, also for an engine that does not exist.
    EXPECT_TRUE(logged("slider_tech, DesignPace, EngineTransverse FROM EngineInfo WHERE Engine_ID = 99"));

    exec("INSERT INTO GearboxInfo (Gearbox_ID, Tech_Material, Tech_Parts, Tech_Techniques, Tech_Tech, de_performance, "
         "de_fuel, de_depend, de_comfort, LoRatio, HiRatio, TorqueInputRatio, DesignPace, MaxTorqueInput, GearboxType, "
         "Gears, Transaxle, Overdrive, Limited, Reverse) VALUES (4, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, "
         "0.09, 0.10, 0.11, 0.13, 350, 'Synchro''s', 5, 1, 0, 1, 1)");
    const GearboxSliders g = gd->getgearboxsliders(4);
    const float gearbox[] = {g.Tech_Material, g.Tech_Parts, g.Tech_Techniques, g.Tech_Tech, g.de_performance,
                             g.de_fuel,       g.de_depend,  g.de_comfort,      g.LoRatio,   g.HiRatio,
                             g.TorqueInputRatio};
    for (int i = 0; i < 11; ++i) EXPECT_FLOAT_EQ(gearbox[i], 0.01f * (i + 1)) << "gearbox slider " << i + 1;
    EXPECT_FLOAT_EQ(g.DesignPace, 0.13f);
    // Only the sliders come back: type, gears, switches and torque limit keep their starting values.
    EXPECT_EQ(g.GearboxType, "");
    EXPECT_EQ(g.Gears, 0);
    EXPECT_EQ(g.MaxTorqueInput, 0.0f);
    EXPECT_EQ((std::vector<int>{g.Transaxle, g.Overdrive, g.Limited, g.Reverse}), (std::vector<int>{0, 0, 0, 0}));
    const GearboxSliders blank = gd->getgearboxsliders(99);
    EXPECT_EQ(blank.GearboxType, "");
    EXPECT_EQ(blank.Gears, 0);
}

TEST_F(DesignLookups, AVehiclesSlidersPresetANewTrim) {
    exec("INSERT INTO CarInfo (Car_ID, Scroll_DesignDepend, SlidersDesignPace, Scroll_TestDemo, DemoGender, DemoIncome, "
         "DemoAge) VALUES (3, 0.15, 0.5, 0.17, 1, 2, 3)");
    VehicleDesignInputs in;
    in.Scroll_DesignDepend = 0.9f;
    ASSERT_TRUE(gd->getCarsScrollsForTrim(3, in));
    EXPECT_FLOAT_EQ(in.Scroll_DesignDepend, 0.15f);
    EXPECT_FLOAT_EQ(in.SlidersDesignPace, 0.5f);  // the pace sits between the design and test sliders
    EXPECT_FLOAT_EQ(in.Scroll_TestDemo, 0.17f);
    EXPECT_EQ(in.DemoIncome, 2);
    VehicleDesignInputs other;
    other.Scroll_DesignDepend = 0.9f;
    EXPECT_FALSE(gd->getCarsScrollsForTrim(99, other));
    EXPECT_FLOAT_EQ(other.Scroll_DesignDepend, 0.9f);
}

TEST_F(DesignLookups, AStoredBodyIsItsBaseRowThenItsParts) {
    exec("INSERT INTO CarInfo (Car_ID, MeshID) VALUES (1, 4), (2, 8), (3, NULL)");
    exec("INSERT INTO SavedCars (IndexID, FatherID, Mesh, Material, Pos_X, Pos_Y, Pos_Z, Rot_X, Rot_Y, Rot_Z, Rot_W, "
         "AnimationWeights) VALUES "
         "(4, NULL, 'sedan.mesh', 'red', 1.5, 2, 3, 0, 0, 0, 1, 'Roof@0.25;Nose@1'), "
         "(NULL, 4, 'spoiler.mesh', 'Wing=black', 0, 1, 0, 0, 0.5, 0, 0.5, ''), "
         "(NULL, 4, 'DECAL', 'stripe', 0, 0, 0, 2, 7, 8, 9, ''), "
         "(4, NULL, 'second.mesh', '', 0, 0, 0, 0, 0, 0, 1, ''), "
         "(NULL, 6, 'orphan.mesh', '', 0, 0, 0, 0, 0, 0, 1, '')");
    EXPECT_EQ(gd->getCarMeshID(1), 4);
    EXPECT_EQ(gd->getCarMeshID(99), -1);
    EXPECT_EQ(gd->getCarMeshID(3), 0);  // an empty id reads as 0; only a missing row is -1
    std::vector<std::string> meshes;
    const std::list<CarMeshPart> parts = gd->getCarMeshParts(gd->getCarMeshID(1));
    for (const CarMeshPart& p : parts) meshes.push_back(p.Mesh);
    // One base row only, though the id is doubled.
    EXPECT_EQ(meshes, (std::vector<std::string>{"sedan.mesh", "spoiler.mesh", "DECAL"}));
    EXPECT_EQ(parts.front().Material, "red");
    EXPECT_FLOAT_EQ(parts.front().Pos_X, 1.5f);
    EXPECT_FLOAT_EQ(parts.front().Rot_W, 1.0f);
    EXPECT_EQ(parts.front().AnimationWeights, "Roof@0.25;Nose@1");
    EXPECT_FLOAT_EQ(parts.back().Rot_X, 2.0f);  // a decal's projection axis
    EXPECT_TRUE(gd->getCarMeshParts(gd->getCarMeshID(2)).empty());  // a dangling body id
    // Without its base row a body is its parts alone.
    const std::list<CarMeshPart> orphan = gd->getCarMeshParts(6);
    ASSERT_EQ(orphan.size(), 1u);
    EXPECT_EQ(orphan.front().Mesh, "orphan.mesh");
}

TEST_F(DesignLookups, BodyModelAndAccessoryRules) {
    exec("INSERT INTO CarModels (Type, Name, Model, Year, Passengers) VALUES "
         "('Sedan', 'Tourer', 'tourer.mesh', 1930, 5), ('Coupe', 'Tourer 2', 'tourer.mesh', 1920, 2), "
         "('Van', 'Box|Van', 'box''s|van.mesh', 1950, 3), ('Sedan', 'Marked', 'marked.mesh', '1925x', 4), "
         "('Sedan', 'Half', 'half.mesh', '1925.5', 4)");
    exec("INSERT INTO AccessoryModels (Type, Name, Model, Width, Height, AutoMirror, AutoPaint) VALUES "
         "('Mirrors', 'Chrome', 'chrome.mesh', 10, 10, 0, 0), ('Decals', 'Flame', 'flame_a', 20, 5, 1, 1), "
         "('Decals', 'Flame', 'flame_b', 30, 6, 1, 1), ('Wings', 'Fin''s|Tail', 'fin''s|tail.mesh', 40, 7, 1, 0), "
         "('Horns', 'Bare', 'bare.mesh', 10, 10, NULL, NULL)");
    const struct {
        int year;
        const char* mesh;
        bool available;
    } years[] = {{1919, "tourer.mesh", false}, {1920, "tourer.mesh", true}, {1925, "tourer.mesh", true},
                 {1950, "box's|van.mesh", true}, {1949, "box's|van.mesh", false}, {2000, "none.mesh", false},
                 // A year kept as text, or as a real, counts by its integer read.
                 {1924, "marked.mesh", false}, {1925, "marked.mesh", true}, {1925, "half.mesh", true},
                 {1924, "half.mesh", false}};
    for (const auto& y : years) EXPECT_EQ(gd->meshAvailableChecker(y.year, y.mesh), y.available) << y.mesh << y.year;
    EXPECT_TRUE(gd->isModelOfType("Coupe", "tourer.mesh"));
    EXPECT_TRUE(gd->isModelOfType("Van", "box's|van.mesh"));
    EXPECT_FALSE(gd->isModelOfType("Van", "tourer.mesh"));
    EXPECT_EQ(gd->getModelPassengerAmount("Box|Van"), 3);
    EXPECT_EQ(gd->getModelPassengerAmount("Nothing"), 1);
    EXPECT_EQ(gd->getModelNameFromModel("box's|van.mesh"), "Box|Van");
    EXPECT_EQ(gd->getModelNameFromModel("none.mesh"), "");

    std::string model = "kept";
    int width = -1, height = -1;
    gd->getDecalInfo("Nothing", model, width, height);
    EXPECT_EQ(model, "kept");
    EXPECT_EQ(width, -1);
    gd->getDecalInfo("Flame", model, width, height);  // the last of two rows
    EXPECT_EQ(model, "flame_b");
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 6);
    gd->getDecalInfo("Fin's|Tail", model, width, height);
    EXPECT_EQ(model, "fin's|tail.mesh");

    EXPECT_FALSE(gd->getAccessoriesAutoMirror("Mirrors"));
    EXPECT_TRUE(gd->getAccessoriesAutoMirror("Decals"));
    EXPECT_TRUE(gd->getAccessoriesAutoMirror("Unknown"));
    EXPECT_FALSE(gd->getAccessoriesAutoPaint("chrome.mesh"));
    EXPECT_FALSE(gd->getAccessoriesAutoPaint("fin's|tail.mesh"));  // by the accessory's mesh, not its section
    EXPECT_TRUE(gd->getAccessoriesAutoPaint("flame_a"));
    EXPECT_TRUE(gd->getAccessoriesAutoPaint("unknown.mesh"));
    // Empty flags read as 0: off, unlike a row that is missing.
    EXPECT_FALSE(gd->getAccessoriesAutoMirror("Horns"));
    EXPECT_FALSE(gd->getAccessoriesAutoPaint("bare.mesh"));
}

TEST_F(DesignLookups, TheVehiclesAndContractsUsingAComponent) {
    services->words[327] = "On";
    services->words[328] = "Off";
    exec("INSERT INTO CarInfo (Car_ID, Name, Trim, YearBuilt, Status, Completion_Time, Chassis_ID, Engine_ID, "
         "Gearbox_ID, BaseName) VALUES "
         "(1, 'Arrow', 'Std', 1950, 1, 0, 10, 20, 30, 'Arrow'), "
         "(2, 'Arrow', 'Lux', 1951, 1, 0, 10, 21, 30, 'Arrow'), "
         "(3, 'Bolt', 'Std', 1949, 0, 0, 10, 20, 31, 'Bolt'), "
         "(4, 'Arrow', 'Std', 1952, 1, 3, 11, 20, 30, 'Arrow'), "
         "(5, 'Comet', 'Std', 1950, 1, 0, 11, 22, 32, '')");
    exec("INSERT INTO ContractsGranted (IndexID, UnitID, RequestType, Active, ProjectName) VALUES "
         "(1, 20, 2, 1, 'Mail vans'), (2, 20, 5, 0, 'Boats'), (3, 20, 6, 1, 'Chassis deal'), (4, 10, 8, 1, 'Frames'), "
         "(5, 30, 9, 1, 'Boxes'), (6, 30, 7, 0, 'Spares'), (7, 1, 1, 1, 'Taxis'), (8, 1, 2, 1, 'Not a car'), "
         // Contracts of a neighbouring kind on the same unit ids: never listed.
         "(9, 20, 1, 1, 'Vehicles of twenty'), (10, 10, 7, 1, 'Gearboxes of ten'), (11, 30, 8, 1, 'Chassis of thirty')");
    using Lines = std::list<std::string>;
    // Display lines: the status word padded to ten, then year, trim and name; the vehicles ordered
    // by trim, name and year, then the contracts in the database's order (so compared sorted).
    auto display = [&](int id, int kind, std::size_t vehicles) {
        Lines lines = gd->getCarsUsingComponent(id, kind, true, false, false, false), contracts;
        contracts.splice(contracts.end(), lines, std::next(lines.begin(), std::min(vehicles, lines.size())),
                         lines.end());
        contracts.sort();
        lines.splice(lines.end(), contracts);
        return lines;
    };
    EXPECT_EQ(display(10, 1, 3), (Lines{"On        1951 Lux Arrow", "On        1950 Std Arrow", "Off       1949 Std Bolt",
                                        "On        Frames"}));
    EXPECT_EQ(display(20, 2, 3), (Lines{"On        1950 Std Arrow", "On        1952 Std Arrow", "Off       1949 Std Bolt",
                                        "Off       Boats", "On        Mail vans"}));
    EXPECT_EQ(display(30, 3, 3), (Lines{"On        1951 Lux Arrow", "On        1950 Std Arrow", "On        1952 Std Arrow",
                                        "Off       Spares", "On        Boxes"}));
    // Kind 4: the vehicles sharing the model's base name, and the vehicle's own contracts.
    EXPECT_EQ(display(1, 4, 3), (Lines{"On        1951 Lux Arrow", "On        1950 Std Arrow", "On        1952 Std Arrow",
                                       "On        Taxis"}));
    // A vehicle without a row lists those with an empty base name.
    EXPECT_EQ(gd->getCarsUsingComponent(99, 4, false, false, false, false), (Lines{"On        1950 Std Comet"}));
    // The refit's ids: active and finished vehicles only, no contracts.
    const struct {
        int id, kind;
        bool active, finished;
        Lines ids;
    } refits[] = {{20, 2, true, true, {"1"}},
                  {20, 2, false, true, {"1", "3"}},
                  {20, 2, true, false, {"1", "4"}},
                  {10, 1, true, true, {"2", "1"}},
                  {99, 1, true, true, {}},
                  {10, 5, false, false, {}},
                  {10, 0, false, false, {}}};
    for (const auto& r : refits)
        EXPECT_EQ(gd->getCarsUsingComponent(r.id, r.kind, false, true, r.active, r.finished), r.ids)
            << r.id << " kind " << r.kind;
}
