// Company skills and image ratings, the vehicle types of a year and the types a rating suits.
#include <list>

#include "data/testing/CatalogueFixture.h"

namespace {

class CompanySkills : public CatalogueFixture {
protected:
    void type(const std::string& name, int year, int death, double popularity, double performance) {
        exec("INSERT INTO CarTypes (CarType, Year, Death, PopularityValue, Rating_Performance) VALUES ('" + name +
             "', " + std::to_string(year) + ", " + std::to_string(death) + ", " + std::to_string(popularity) + ", " +
             std::to_string(performance) + ")");
    }
    void engines(int count, int length, int width) {
        for (int i = 0; i < count; ++i)
            exec("INSERT INTO EngineInfo (Company_ID, Status, length, width) VALUES (0, 1, " +
                 std::to_string(length + i) + ", " + std::to_string(width + i) + ")");
    }
};

}  // namespace

TEST_F(CompanySkills, MissingCompanyGivesTheDefaults) {
    company(1, "Works", 0);
    exec("UPDATE CompanyList SET SKILL_MANUFACTORING = 42.5, IMAGE_GLOBAL_GENERAL = 10, IMAGE_QUALITY = 20, "
         "IMAGE_RACING = 30, IMAGE_WORK = 40 WHERE ID = 1");
    EXPECT_FLOAT_EQ(gd->getManuSkill(1), 42.5f);
    EXPECT_FLOAT_EQ(gd->getManuSkill(9), 0.01f);
    float g = -1, q = -1, r = -1, w = -1;
    gd->getImageRatings(9, g, q, r, w);
    EXPECT_EQ(std::vector<float>({g, q, r, w}), std::vector<float>({-1, -1, -1, -1}));
    gd->getImageRatings(1, g, q, r, w);
    EXPECT_EQ(std::vector<float>({g, q, r, w}), std::vector<float>({10, 20, 30, 40}));
}

TEST_F(CompanySkills, TypesOfAYearAndRecommendations) {
    type("Born now", 1950, 1990, 0.5, 0.9);
    type("Coupe", 1920, 1990, 0.5, 0.8);
    type("Roadster", 1920, 1990, 0.6, 0.7);
    type("Gone", 1920, 1940, 0.5, 0.75);  // dead, yet still recommended
    type("Edge", 1920, 1990, 0.5, 0.6);   // a weight of exactly 0.6 is not strong
    type("Just strong", 1920, 1990, 0.5, 0.61);
    type("Dies now", 1920, 1950, 0.5, 0.5);  // alive in its last year
    type("Niche", 1920, 1990, 0.0099, 0.95);
    std::list<std::string> alive = gd->getCarTypes(1950);
    EXPECT_EQ(alive, (std::list<std::string>{"Born now", "Coupe", "Dies now", "Edge", "Just strong", "Niche", "Roadster"}));

    std::list<std::string> picks{"Wagon"};
    const char* expected[] = {"Coupe", "Gone", "Roadster", "Just strong", nullptr};
    std::list<std::string> want{"Wagon"};
    for (const char* e : expected) {
        gd->vehicleRecommendation("Rating_Performance", 1950, picks);
        if (e) want.push_back(e);
        EXPECT_EQ(picks, want) << (e ? e : "every qualifying type already listed");
    }

    // Every rating column of a vehicle type can be asked for; text that names no column fails
    // as a database error and adds nothing, even when it reads as a condition.
    exec("INSERT INTO CarTypes (CarType, Year, Death, PopularityValue, Rating_Cargo) VALUES ('Van', 1920, 1990, 0.5, 0.8)");
    struct Case {
        const char* column;
        const char* added;  // nullptr: nothing added
        bool error;
    } cases[] = {
        {"Rating_Cargo", "Van", false},
        {"Rating_Comfort", nullptr, true},
        {"Rating_Performance > 0 OR 1", nullptr, true},
    };
    for (const auto& c : cases) {
        log.clear();
        gd->vehicleRecommendation(c.column, 1950, picks);
        if (c.added) want.push_back(c.added);
        EXPECT_EQ(picks, want) << c.column;
        EXPECT_EQ(logged("Exception Occured vehicleRecommendation.\n"), c.error) << c.column;
        EXPECT_EQ(log.size(), c.error ? 1u : 0u) << c.column;
    }
}

TEST_F(CompanySkills, EngineBayOfThePlayer) {
    struct Case {
        int count;
        int length, width;
    } cases[] = {
        {0, 0, 0},
        {6, (100 + 105) / 2, (50 + 55) / 2},  // averages 102.5 and 52.5 cut to 102 and 52
        {7, 100 + 2, 50 + 2},                 // seven or more: the smallest plus 2
    };
    for (const auto& c : cases) {
        exec("DELETE FROM EngineInfo");
        engines(c.count, 100, 50);
        exec("INSERT INTO EngineInfo (Company_ID, Status, length, width) VALUES (3, 1, 1, 1), (0, 0, 1, 1)");
        int length = 25, width = 25;
        gd->getAverageEngineSizeForCompany(3, length, width);
        EXPECT_EQ(length, c.length) << c.count;
        EXPECT_EQ(width, c.width) << c.count;
    }
}
