// The player's designs a series admits: engines by displacement and the three rules,
// vehicles by type and by the engine they carry.
#include <list>
#include <string>
#include <vector>

#include "data/testing/MarketWorld.h"

namespace {

class RacingEligibility : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM EngineInfo; DELETE FROM CarInfo");
        // Engines: id, name, size, hp, cylinders, fuel, induction, status, finished, displacement-measured.
        engine(11, "Bravo", 2000, 150, "V8", "Petrol", "Turbo");
        engine(12, "Alpha", 1500, 90, "I4", "Petrol", "Natural");
        engine(13, "Charlie", 3000, 220, "V8", "Diesel", "Natural");
        engine(14, "Delta", 1000, 300, "Rotary", "Petrol", "Natural", 1, 0, 0);  // measured otherwise
        engine(15, "Echo", 1000, 50, "I4", "O'Brien", "Natural", 1, 5);           // still in design
        engine(16, "Foxtrot", 1000, 60, "I4", "Petrol", "Natural", 0);             // not active
        engine(17, "Golf", 1000, 70, "I4", "Petrol", "Natural", 1, 0, 1, 3);       // a rival's
        car(21, 0, 50, 1000);
        car(22, 0, 50, 1000);
        car(23, 0, 50, 1000, 0);  // retired
        car(24, 0, 50, 1000);
        car(25, 0, 50, 1000);
        sql("UPDATE CarInfo SET Engine_ID = 11, YearBuilt = 1920, Trim = 'B', Spec_HP = 150 WHERE Car_ID = 21;"
            "UPDATE CarInfo SET Engine_ID = 12, YearBuilt = 1920, Trim = 'A', Spec_HP = 90 WHERE Car_ID = 22;"
            "UPDATE CarInfo SET Engine_ID = 13, YearBuilt = 1925, Spec_HP = 220 WHERE Car_ID = 23;"
            "UPDATE CarInfo SET Engine_ID = 14, YearBuilt = 1910, Spec_HP = 300, CarType = 'Racer' WHERE Car_ID = 24;"
            "UPDATE CarInfo SET Engine_ID = 12, YearBuilt = 1930, Completion_Time = 4 WHERE Car_ID = 25");
    }
    void engine(int id, const std::string& name, int cc, int hp, const std::string& cyl, const std::string& fuel,
                const std::string& induction, int status = 1, int finDate = 0, int displacement = 1, int company = 0) {
        gd->run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, size_cc, hp, Cylinders, Fueltype, Induction, "
                "Status, finDate, UsesDisplacement) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {id, company, name, cc, hp, cyl, fuel, induction, status, finDate, displacement});
    }
    std::string engines(int limit, const std::string& cyl, const std::string& fuel, const std::string& ind,
                        bool byPower = false) {
        std::string ids;
        for (const EngineRecord& e : gd->racingEngineSelections(limit, cyl, fuel, ind, byPower))
            ids += std::to_string(e.Engine_ID) + " ";
        return ids;
    }
    std::string cars(const std::string& type, int limit, const std::string& cyl, bool byPower, bool activeOnly) {
        std::string ids;
        for (const CarInfoStruct& c : gd->racingCarSelections(type, limit, cyl, "-1", "-1", byPower, activeOnly))
            ids += std::to_string(c.Car_ID) + " ";
        return ids;
    }
};

}  // namespace

TEST_F(RacingEligibility, EnginesFollowTheLimitAndTheRules) {
    const struct {
        int limit;
        const char *cyl, *fuel, *ind;
        bool byPower;
        const char* ids;
    } cases[] = {
        {-1, "-1", "-1", "-1", false, "12 11 13 14 "},  // active, finished and the player's, by name
        {-1, "-1", "-1", "-1", true, "14 13 11 12 "},   // by power
        {2000, "-1", "-1", "-1", false, "12 11 14 "},   // exactly the limit is admitted
        {-1, "V8", "-1", "-1", false, "11 13 "},
        {-1, "V8", "Petrol", "Turbo", false, "11 "},
        {-1, "-1", "O'Brien", "-1", false, ""},         // only a design still under way has it
        {-1, "V6", "-1", "-1", false, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engines(c.limit, c.cyl, c.fuel, c.ind, c.byPower), c.ids) << c.limit << c.cyl;
    // Each listed engine carries its valve and its place in the list, from 0.
    sql("UPDATE EngineInfo SET Valve = 'Sleeve' WHERE Engine_ID = 11");
    const std::list<EngineRecord> listed = gd->racingEngineSelections(-1, "V8", "-1", "-1", false);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed.front().Valve, "Sleeve");
    EXPECT_EQ(listed.front().listIndex, 0);
    EXPECT_EQ(listed.back().listIndex, 1);
}

TEST_F(RacingEligibility, VehiclesFollowTheTypeTheirEngineAndTheirState) {
    const struct {
        const char* type;
        int limit;
        const char* cyl;
        bool byPower, activeOnly;
        const char* ids;
    } cases[] = {
        {"-1", -1, "-1", false, false, "23 22 21 24 "},  // newest first, then trim; in design never
        {"-1", -1, "-1", false, true, "22 21 24 "},      // the retired one left out
        {"-1", -1, "-1", true, true, "24 21 22 "},       // by power
        {"Sedan", -1, "-1", false, true, "22 21 "},
        {"-1", 2500, "-1", false, false, "22 21 "},      // a limit wants a displacement-measured engine
        {"-1", 2000, "-1", false, false, "22 21 "},      // an engine of exactly the limit is admitted
        {"-1", 1999, "-1", false, false, "22 "},
        {"-1", -1, "V8", false, false, "23 21 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cars(c.type, c.limit, c.cyl, c.byPower, c.activeOnly), c.ids) << c.type << c.limit << c.activeOnly;
}
