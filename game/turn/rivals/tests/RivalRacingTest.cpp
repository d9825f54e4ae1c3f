// The racing goal's walk over the season's series: which series get a new design, which
// are entered, which funding is updated and which are left alone.
#include <string>
#include <vector>

#include "data/testing/CatalogueFixture.h"
#include "turn/rivals/AIGoalRacing.h"

namespace {

// Records what the goal hands to the racing rules and the designers.
class RecordingRacing : public AIGoalRacing {
public:
    using AIGoalRacing::AIGoalRacing;
    std::vector<std::string> calls;
    std::int64_t engineResult = 7, carResult = 9;

    std::int64_t designRaceEngine(const Series& s, bool, int, int) override {
        calls.push_back("engine " + std::to_string(s.IndexID));
        return engineResult;
    }
    std::int64_t designRaceCar(const Series& s) override {
        calls.push_back("car " + std::to_string(s.IndexID));
        return carResult;
    }

protected:
    bool hasGoodCar(const Series& s) override { return s.IndexID == 6; }
    bool hasGoodEngine(const Series&) override { return false; }
    void startFunding(const Series& s, float, std::int64_t& committed, std::int64_t d) override {
        committed += 100;
        calls.push_back("start " + std::to_string(s.IndexID) + " d" + std::to_string(d) + " c" +
                        std::to_string(committed));
    }
    void updateFunding(const Series& s, std::int64_t&, std::int64_t d) override {
        calls.push_back("update " + std::to_string(s.IndexID) + " d" + std::to_string(d));
    }
};

class RivalRacing : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        company(3, "Rival", 1);
        // Series by name: A vehicles; B engines; C vehicles, full; D vehicles, starts next
        // year; E vehicles the company races in, full; F vehicles with a good car; G neither.
        series(1, "A", 1, 1940), series(2, "B", 2, 1940), series(3, "C", 1, 1940), series(4, "D", 1, 1951);
        series(5, "E", 1, 1940), series(6, "F", 1, 1940), series(7, "G", 3, 1940);
        for (int i = 0; i < 31; ++i) budget(3, 100 + i, 0), budget(5, 200 + i, 0);
        budget(5, 3, 1500000);
        budget(4, 3, 500);  // an entry before the series starts does not count as racing in it
        budget(1, 3, 0);
    }
    void series(int id, const std::string& name, int supply, int year) {
        exec("INSERT INTO Racing (IndexID, Name, Supply, Year, Death, CarType, CCLimit) VALUES (" +
             std::to_string(id) + ", '" + name + "', " + std::to_string(supply) + ", " + std::to_string(year) +
             ", 2000, '-1', 0)");
    }
    void budget(int seriesId, int companyId, int funding) {
        exec("INSERT INTO RacingBudget (Series, CompID, Funding) VALUES (" + std::to_string(seriesId) + ", " +
             std::to_string(companyId) + ", " + std::to_string(funding) + ")");
    }
    std::vector<std::string> run(int month, bool establishing = false) {
        gd->currentYear = 1950;
        gd->currentTurn = month;
        gd->computeYearFactors();
        gd->establishingRivals = establishing;
        RecordingRacing goal(*gd, 3);
        goal.enter();
        gd->establishingRivals = false;
        return goal.calls;
    }
};

}  // namespace

TEST_F(RivalRacing, OutsideFebruaryOnlyFundingMoves) {
    // Without a good car a vehicle series is still offered (design 0); an engine series
    // without a good engine is skipped; 31 teams keep a newcomer out but not a member.
    EXPECT_EQ(run(5), std::vector<std::string>({"start 1 d0 c100", "start 4 d0 c200", "update 5 d0",
                                                "start 6 d0 c300", "start 7 d0 c400"}));
}

// A newcomer may enter a series of at most 30 teams: C, full at 31, takes the rival once one of its
// teams has left, in its place by name and with the running total after A's entry.
TEST_F(RivalRacing, ASeriesOfThirtyTeamsStillTakesANewcomer) {
    exec("DELETE FROM RacingBudget WHERE Series = 3 AND CompID = 130");
    EXPECT_EQ(run(5), std::vector<std::string>({"start 1 d0 c100", "start 3 d0 c200", "start 4 d0 c300",
                                                "update 5 d0", "start 6 d0 c400", "start 7 d0 c500"}));
}

TEST_F(RivalRacing, FebruaryAndEstablishmentDesign) {
    const std::vector<std::string> expected = {"car 1",         "start 1 d9 c100", "engine 2", "start 2 d7 c200",
                                               "car 3",         "car 4",           "start 4 d9 c300",
                                               "car 5",         "update 5 d9",     "start 6 d0 c400",
                                               "start 7 d0 c500"};
    EXPECT_EQ(run(2), expected);
    EXPECT_EQ(run(8, true), expected);
}

TEST_F(RivalRacing, FailedDesignsStillOfferVehicleSeriesButNotEngineSeries) {
    const struct {
        std::int64_t engine, car;
        std::vector<std::string> calls;
    } rows[] = {
        {0, -1, {"car 1", "start 1 d0 c100", "engine 2", "car 3", "car 4", "start 4 d0 c200", "car 5", "update 5 d0",
                 "start 6 d0 c300", "start 7 d0 c400"}},
        // Only a result of 0 or below counts as no design: a vehicle of id 1, the first a save
        // gives, is handed on as it is.
        {0, 1, {"car 1", "start 1 d1 c100", "engine 2", "car 3", "car 4", "start 4 d1 c200", "car 5", "update 5 d1",
                "start 6 d0 c300", "start 7 d0 c400"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.engine) + " " + std::to_string(r.car));
        gd->currentYear = 1950;
        gd->currentTurn = 2;
        gd->computeYearFactors();
        RecordingRacing goal(*gd, 3);
        goal.engineResult = r.engine, goal.carResult = r.car;
        goal.enter();
        EXPECT_EQ(goal.calls, r.calls);
    }
}
