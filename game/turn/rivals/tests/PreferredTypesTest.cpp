// The vehicle type a rival marque designs next: which civil types are candidates for a
// generic designer and for one with preferences, and recent models left out.
#include "data/testing/CatalogueFixture.h"
#include "turn/rivals/AIGoalDesignCar.h"

namespace {

class PreferredTypes : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        company(3, "Rival", 1);
        gd->currentYear = 1950;
        gd->computeYearFactors();
        type("Born now", 1950, 1990), type("Older", 1930, 1990), type("Dying", 1930, 1950);
    }
    void type(const std::string& name, int year, int death) {
        exec("INSERT INTO CarTypes (CarType, Year, Death, Civil, PopularityValue, Rating_Performance, NApop) VALUES ('" +
             name + "', " + std::to_string(year) + ", " + std::to_string(death) + ", 1, 0.5, 0.5, 0.5)");
    }
    std::string pick(int generic) {
        AIGoalDesignCar goal(*gd, 3);
        goal.year = 1950;
        goal.GenericDesigner = generic;
        return goal.preferredCarType(3);
    }
};

}  // namespace

TEST_F(PreferredTypes, CandidatesByDesignerKind) {
    // A type born this year is a candidate only for a generic designer; one dying this year for none.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(pick(0), "Older");
        EXPECT_NE(pick(1), "Dying");
    }
    bool bornNowSeen = false;
    for (int i = 0; i < 40 && !bornNowSeen; ++i) bornNowSeen = pick(1) == "Born now";
    EXPECT_TRUE(bornNowSeen);
    // A model of the type at most two years old keeps it out.
    exec("INSERT INTO CarInfo (Company_ID, CarType, YearBuilt, Status) VALUES (3, 'Older', 1948, 1)");
    EXPECT_EQ(pick(0), "none");
}

// A run's image factor is drawn after the preferred-type list's draws: here a generic designer's two scores
// (bound trunc(0.5 x 1.25 x 1000 + 1000) = 1625 each), then the factor of a player work image of 60,
// 0.1u - 0.06 + 1.
TEST_F(PreferredTypes, TheImageFactorFollowsTheTypeListsDraws) {
    company(0, "Player", 1);
    exec("UPDATE CompanyList SET IMAGE_WORK = 60 WHERE ID = 0");
    exec("DELETE FROM CarTypes WHERE CarType = 'Dying'");
    for (std::uint32_t seed : {3u, 11u}) {
        AIGoalDesignCar goal(*gd, 3);
        goal.year = 1950;
        gd->random().seed(seed);
        const std::string type = goal.prepareRun(3);
        RandomGenerator replay;
        replay.seed(seed);
        const std::uint32_t first = replay.nextIntUpTo(1625), second = replay.nextIntUpTo(1625);
        EXPECT_EQ(type, second >= first ? "Older" : "Born now") << seed;
        EXPECT_FLOAT_EQ(goal.img, static_cast<float>(replay.nextRealExclusive(0.1) - 0.06 + 1)) << seed;
    }

    // Each band of the player's work image on each side of its bound, with a generator whose every
    // word tempers to 0xc0000000, so that every real draw is 0.75 of its bound (whatever the draws
    // before it): above 75 no draw, 1; above 50 0.075 - 0.06 + 1; above 25 0.15 - 0.1 + 1; else
    // 0.225 - 0.15 + 1.
    std::string state = "0:";
    for (int i = 0; i < 624; ++i) state += "cc11b236";
    const struct {
        int work;
        float img;
    } bands[] = {{76, 1.0f}, {75, 1.015f}, {51, 1.015f}, {50, 1.05f}, {26, 1.05f}, {25, 1.075f}};
    for (const auto& b : bands) {
        exec("UPDATE CompanyList SET IMAGE_WORK = " + std::to_string(b.work) + " WHERE ID = 0");
        ASSERT_TRUE(gd->random().setStateText(state));
        AIGoalDesignCar goal(*gd, 3);
        goal.year = 1950;
        goal.prepareRun(3);
        EXPECT_FLOAT_EQ(goal.img, b.img) << b.work;
    }
}

namespace {

// Services that offer one predesigned body in the saved body format.
class BodyServices : public FolderServices {
public:
    using FolderServices::FolderServices;
    std::vector<PredesignedCar> cars;
    const std::vector<PredesignedCar>& predesignedCars() override { return cars; }
};

}  // namespace

TEST_F(PreferredTypes, PredesignedBodyIsCopiedWithItsPartsAndDrag) {
    BodyServices bodies(folder, folder + "user/");
    PredesignedCar car;
    car.baseMesh = "sedan.mesh", car.startYear = 1940, car.deathYear = 1960;
    car.bodyLines = {"",        "REV 1",  "Sedan", "sedan.mesh", "180.5", "70", "55", "-1",  "sedan.mesh", "Body=Red",
                     "0",       "1",      "2",     "0",          "0",     "0",  "1",  "0.5", "NEWACCESSORY", "-1",
                     "wing.mesh", "Black", "1",    "2",          "3",     "0",  "0",  "0",   "1",   "0.1",
                     "NEWDECAL", "-1",    "DECAL", "Stripe",     "4",     "5",  "6",  "2",   "90",  "10",
                     "3",       "AERO",   "0.31"};
    bodies.cars.push_back(car);
    gd->setServices(&bodies);
    exec("INSERT INTO CarModels (Type, Name, Model, Year, Death) VALUES ('Sedan', 'Sedan', 'sedan.mesh', 1900, 2000)");
    AIGoalDesignCar goal(*gd, 3);
    goal.year = 1950;
    float length = 0, width = 0, height = 0, drag = -1;
    const int body = goal.loadPredesignedBody("Sedan", length, width, height, drag);
    gd->setServices(services.get());
    ASSERT_GT(body, 0);
    EXPECT_EQ(std::vector<float>({length, width, height, drag}), std::vector<float>({180.5f, 70, 55, 0.31f}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM SavedCars WHERE FatherID = " + std::to_string(body)), "2");
    EXPECT_EQ(value("SELECT Mesh || '/' || Material FROM SavedCars WHERE IndexID = " + std::to_string(body)),
              "sedan.mesh/Body=Red");
    // Out of its years the body is not offered.
    goal.year = 1970;
    bodies.cars.front().deathYear = 1960;
    gd->setServices(&bodies);
    EXPECT_EQ(goal.loadPredesignedBody("Sedan", length, width, height, drag), -1);
    gd->setServices(services.get());
    // Its first and last years are in its range, the years either side are not.
    for (const auto& [year, offered] :
         {std::pair<int, bool>{1939, false}, {1940, true}, {1960, true}, {1961, false}}) {
        SCOPED_TRACE(year);
        goal.year = year;
        gd->setServices(&bodies);
        const int got = goal.loadPredesignedBody("Sedan", length, width, height, drag);
        gd->setServices(services.get());
        if (offered)
            EXPECT_GT(got, 0);
        else
            EXPECT_EQ(got, -1);
    }

    // A body holding a number beyond a float or no number, in its record or in a later part,
    // is passed over whole: no row of it is stored and the sizes are left as they were.
    goal.year = 1950;
    const std::string stored = value("SELECT COUNT(*) FROM SavedCars");
    for (const auto& [line, text] : std::vector<std::pair<std::size_t, const char*>>{
             {4, "1e39"}, {10, "inf"}, {23, "-1e39"}, {35, "nan"}, {42, "1e999"}}) {
        SCOPED_TRACE(std::to_string(line) + ": " + text);
        bodies.cars.front() = car;
        bodies.cars.front().bodyLines[line] = text;
        gd->setServices(&bodies);
        length = width = height = drag = -1;
        EXPECT_EQ(goal.loadPredesignedBody("Sedan", length, width, height, drag), -1);
        gd->setServices(services.get());
        EXPECT_EQ(std::vector<float>({length, width, height, drag}), std::vector<float>({-1, -1, -1, -1}));
        EXPECT_EQ(value("SELECT COUNT(*) FROM SavedCars"), stored);
    }

    // A decal record cut one line short at the end of the file (NEWDECAL on line 30, its height on
    // line 40 missing) is passed over: the body and its accessory are stored, and with no aero
    // record the drag is left as it was.
    bodies.cars.front() = car;
    bodies.cars.front().bodyLines.resize(40);
    gd->setServices(&bodies);
    length = width = height = 0, drag = -1;
    const int cut = goal.loadPredesignedBody("Sedan", length, width, height, drag);
    gd->setServices(services.get());
    ASSERT_GT(cut, 0);
    EXPECT_EQ(std::vector<float>({length, width, height, drag}), std::vector<float>({180.5f, 70, 55, -1}));
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Mesh) FROM SavedCars WHERE FatherID = " + std::to_string(cut)), "wing.mesh");

    // Files cut at the body record's end and at the accessory's: the body needs its 16 lines after
    // "REV 1" (a file of 18 lines), an accessory its 11 after "NEWACCESSORY" (a file of 30); one line
    // fewer passes the body, or the accessory, over.
    for (const auto& [lines, parts] : std::vector<std::pair<std::size_t, const char*>>{
             {17, nullptr}, {18, ""}, {29, ""}, {30, "wing.mesh"}}) {
        SCOPED_TRACE(lines);
        bodies.cars.front() = car;
        bodies.cars.front().bodyLines.resize(lines);
        gd->setServices(&bodies);
        length = width = height = drag = -1;
        const int got = goal.loadPredesignedBody("Sedan", length, width, height, drag);
        gd->setServices(services.get());
        if (!parts) {
            EXPECT_EQ(got, -1);
            EXPECT_EQ(std::vector<float>({length, width, height, drag}), std::vector<float>({-1, -1, -1, -1}));
            continue;
        }
        ASSERT_GT(got, 0);
        EXPECT_EQ(std::vector<float>({length, width, height, drag}), std::vector<float>({180.5f, 70, 55, -1}));
        EXPECT_EQ(value("SELECT IFNULL(GROUP_CONCAT(Mesh), '') FROM SavedCars WHERE FatherID = " + std::to_string(got)),
                  parts);
    }

    // An aero record may come before the parts: the line after it is the drag, and the
    // accessory right after that is still read.
    bodies.cars.front() = car;
    {
        std::vector<std::string>& lines = bodies.cars.front().bodyLines;
        lines.erase(lines.end() - 2, lines.end());
        lines.insert(lines.begin() + 18, {"AERO", "0.28"});
    }
    gd->setServices(&bodies);
    length = width = height = 0, drag = -1;
    const int early = goal.loadPredesignedBody("Sedan", length, width, height, drag);
    gd->setServices(services.get());
    ASSERT_GT(early, 0);
    EXPECT_EQ(std::vector<float>({length, width, height, drag}), std::vector<float>({180.5f, 70, 55, 0.28f}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM SavedCars WHERE FatherID = " + std::to_string(early)), "2");

    // A damaged save whose only body is numbered -1 gives the new body the id 0, and its accessory
    // and decal are stored under that 0 like under any other id.
    bodies.cars.front() = car;
    exec("DELETE FROM SavedCars");
    exec("INSERT INTO SavedCars (IndexID, Mesh) VALUES (-1, 'old.mesh')");
    gd->setServices(&bodies);
    const int zero = goal.loadPredesignedBody("Sedan", length, width, height, drag);
    gd->setServices(services.get());
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(value("SELECT Mesh || '/' || Material FROM SavedCars WHERE IndexID = 0"), "sedan.mesh/Body=Red");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Mesh) FROM SavedCars WHERE FatherID = 0"), "wing.mesh,DECAL");

    // Without the game's services there is no body to offer: none is stored and the sizes stay.
    const std::string before = value("SELECT COUNT(*) FROM SavedCars");
    gd->setServices(nullptr);
    length = width = height = drag = -1;
    EXPECT_EQ(goal.loadPredesignedBody("Sedan", length, width, height, drag), -1);
    gd->setServices(services.get());
    EXPECT_EQ(std::vector<float>({length, width, height, drag}), std::vector<float>({-1, -1, -1, -1}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM SavedCars"), before);
}

TEST_F(PreferredTypes, CapitaModifierFollowsTheBranchCities) {
    city(1, "Poor", 1), city(2, "Rich", 1);
    exec("UPDATE CitiesInfo SET City_CAP = CASE City_ID WHEN 1 THEN 100 ELSE 200 END");
    AIGoalDesignCar goal(*gd, 3);
    goal.loadCompanyValues();
    EXPECT_FLOAT_EQ(goal.capitaMod, 0.0f);  // no branches
    exec("INSERT INTO BranchInfo (Company_ID, City_ID) VALUES (3, 2), (3, 2)");
    goal.loadCompanyValues();
    EXPECT_FLOAT_EQ(goal.capitaMod, 200.0f / (150 * 1.5f));  // a city with two branches counts once
    exec("UPDATE CitiesInfo SET City_CAP = 1000 WHERE City_ID = 2");
    goal.loadCompanyValues();
    EXPECT_FLOAT_EQ(goal.capitaMod, 1.0f);  // held at 1
}
