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
