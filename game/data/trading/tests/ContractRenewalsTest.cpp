// Completed customer contracts at the month end: offered for renewal or ended, accepted
// or declined, and the December renewal of racing supply.
#include <algorithm>

#include "data/testing/MarketWorld.h"
#include "core/RandomGenerator.h"

namespace {

class ContractRenewals : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM ContractRequests; DELETE FROM ContractsGranted; DELETE FROM CarInfo; DELETE FROM EngineInfo");
    }
    // A customer's request and the player's contract for it (id used for both).
    void contract(int id, int fleetType, int requestType, int unit, int moved, int needed, int active = 1,
                  int racing = 0, int sold = 0) {
        sql("INSERT INTO ContractRequests (IndexID, Active, CityLimit, FleetType, RequestType, ContractsForRacing, "
            "CountryLimitName) VALUES (" + std::to_string(id) + ", 0, 0, " + std::to_string(fleetType) + ", " +
            std::to_string(requestType) + ", " + std::to_string(racing) + ", ' ')");
        sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, RequestType, "
            "UnitPrice, UnitsMovedMonth, UnitsMovedTotal, UnitsNeeded, UnitsSoldThisMonth, FailureFlags, Active, Penalty, "
            "FleetType, UnitsNeededPerMonth) VALUES (" + std::to_string(id) + ", 0, " + std::to_string(id) +
            ", 'Scout', 'Army', " + std::to_string(unit) + ", " + std::to_string(requestType) + ", 700, 10, " +
            std::to_string(moved) + ", " + std::to_string(needed) + ", " + std::to_string(sold) + ", 2, " +
            std::to_string(active) + ", 900, " + std::to_string(fleetType) + ", 40)");
    }
    std::string granted(int id, const char* columns) {
        return value(std::string("SELECT ") + columns + " FROM ContractsGranted WHERE IndexID = " + std::to_string(id));
    }
};

TEST_F(ContractRenewals, CompletedContractsEndAndGiveBackWhatWasDeliveredBeyondTheirUnits) {
    car(7, 0, 60, 100);
    sql("UPDATE CarInfo SET MilContract = 1");
    contract(1, 1, 0, 7, 120, 100, 1, 0, 30);  // 20 over: the month's 30 become 10
    contract(2, 2, 0, 7, 50, 100);             // still delivering
    contract(3, 2, 0, 7, 100, 100, -1);        // offered for renewal: left to the player
    car(8, 0, 60, 100);
    sql("UPDATE CarInfo SET MilContract = 1 WHERE Car_ID = 8");
    contract(4, 1, 1, 8, 50, 100);             // a military vehicle contract (type 1) still running
    contract(5, 2, 0, 7, 120, 100, 0, 0, 30);  // ended before: left as it is
    gd->cleanUpContractsActives();
    EXPECT_EQ(granted(1, "Active || '|' || UnitsMovedTotal || '|' || UnitsSoldThisMonth"), "0|100|10");
    EXPECT_EQ(granted(2, "Active || '|' || UnitsMovedTotal"), "1|50");
    EXPECT_EQ(granted(3, "Active"), "-1");
    EXPECT_EQ(granted(5, "Active || '|' || UnitsMovedTotal || '|' || UnitsSoldThisMonth"), "0|120|30");
    EXPECT_EQ(value("SELECT MilContract FROM CarInfo WHERE Car_ID = 7"), "0") << "no military contract wants it now";
    EXPECT_EQ(value("SELECT MilContract FROM CarInfo WHERE Car_ID = 8"), "1");
}

TEST_F(ContractRenewals, CustomersAskAgainForYoungGoodDesignsMilitaryOnesMoreOften) {
    // Year 1950: vehicle 7 (built 1949, rated 60) is young and good; engine 3 (built 1935) is
    // too old; request 4 is for racing and never offered.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        sql("DELETE FROM ContractRequests; DELETE FROM ContractsGranted; DELETE FROM CarInfo; DELETE FROM EngineInfo");
        car(7, 0, 60, 100);
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, yearbuilt, overallRating, Status) VALUES "
            "(3, 0, 'Old', 1935, 60, 1)");
        contract(1, 1, 0, 7, 100, 100);  // military vehicle
        contract(2, 2, 3, 3, 100, 100);  // civil engine, too old
        contract(3, 2, 0, 7, 100, 100);  // civil vehicle
        contract(4, 2, 0, 7, 100, 100, 1, 1);
        gd->random().seed(seed);
        RandomGenerator replay;
        replay.seed(seed);
        // A military customer draws up to twice (keeps on 0 of 0..1, then on 0 of 0..2), any other once.
        const bool military = replay.nextIntUpTo(1) == 0 || replay.nextIntUpTo(2) == 0;
        replay.nextIntUpTo(2);  // the old engine's customer
        const bool civil = replay.nextIntUpTo(2) == 0;
        gd->renewContractRequests();
        EXPECT_EQ(granted(1, "Active"), military ? "-1" : "1");
        EXPECT_EQ(granted(2, "Active"), "1");
        EXPECT_EQ(granted(3, "Active"), civil ? "-1" : "1");
        EXPECT_EQ(granted(4, "Active"), "1");
        EXPECT_EQ(gd->random().nextInt(), replay.nextInt()) << "exactly the draws of the candidates";
        // Unanswered offers end at the next month end; the rest complete and end now.
        gd->cleanUpContractsActives();
        gd->renewContractRequests();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted WHERE Active != 0"), "0");
    }
}

// In 1950 a design is young while built after 1938 (11 years old, not 12) and good while rated
// above 15 (16, not 15), whatever its kind: vehicles (request types 0, 1), engines (2 to 5),
// chassis (6, 8) and gearboxes (7, 9). Each row's military customer asks again (its draws are
// replayed), so only the design decides.
TEST_F(ContractRenewals, OnlyDesignsUnderTwelveYearsRatedAboveFifteenAreOfferedAgain) {
    struct Row {
        int requestType, built, rating;
        bool offered;
    } rows[] = {
        {0, 1939, 16, true},  {0, 1938, 16, false}, {1, 1939, 15, false},
        {3, 1939, 16, true},  {2, 1938, 16, false}, {5, 1939, 15, false},
        {6, 1939, 16, true},  {8, 1938, 16, false}, {6, 1939, 15, false},
        {9, 1939, 16, true},  {7, 1938, 16, false}, {7, 1939, 15, false},
        // The first and last type of each kind, on the good side.
        {1, 1939, 16, true},  {2, 1939, 16, true},  {5, 1939, 16, true},  {8, 1939, 16, true}, {7, 1939, 16, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.requestType) + " built " + std::to_string(r.built) + " rated " +
                     std::to_string(r.rating));
        sql("DELETE FROM ContractRequests; DELETE FROM ContractsGranted; DELETE FROM CarInfo; DELETE FROM EngineInfo; "
            "DELETE FROM ChassisInfo; DELETE FROM GearboxInfo");
        // The design of the row's kind as the row says; design 5 of every other kind too old to count.
        const int kind = r.requestType <= 1 ? 0 : r.requestType <= 5 ? 1 : r.requestType == 6 || r.requestType == 8 ? 2 : 3;
        auto of = [&](int k) {
            return k == kind ? std::to_string(r.built) + ", " + std::to_string(r.rating) : std::string("1900, 90");
        };
        sql("INSERT INTO CarInfo (Car_ID, Company_ID, Name, YearBuilt, Rating_Overall, Status) VALUES (5, 0, 'Car', " +
            of(0) + ", 1)");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, yearbuilt, overallRating, Status) VALUES (5, 0, 'Six', " +
            of(1) + ", 1)");
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, YearBuilt, Overall, Status) VALUES (5, 0, 'Frame', " +
            of(2) + ", 1)");
        sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, YearBuilt, OverallRating, Status) VALUES (5, 0, "
            "'Box', " + of(3) + ", 1)");
        contract(1, 1, r.requestType, 5, 100, 100);
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(1) == 0 || probe.nextIntUpTo(2) == 0) break;
        }
        gd->random().seed(seed);
        gd->renewContractRequests();
        EXPECT_EQ(granted(1, "Active"), r.offered ? "-1" : "1");
    }
}

TEST_F(ContractRenewals, AnOfferIsAcceptedForAQuarterMoreOrDeclined) {
    car(7, 0, 60, 100);
    contract(1, 2, 0, 7, 1000, 1000, -1);
    contract(2, 2, 0, 7, 1000, 1000, -1);
    services->words[12389] = "price {0}";
    services->words[12388] = "a month {0}";
    services->words[13848] = "to deliver {0}";
    const std::string text = gd->getContractRenewRequest(1, 0);
    // The design's line, then kind, price, units a month and units still to deliver: a quarter
    // more than the 1,000 needed, less the 1,000 delivered.
    EXPECT_NE(text.find(": 1949 T Model7\n"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << text;
    EXPECT_NE(text.find("\nprice 700\na month 40\nto deliver 250\n"), std::string::npos) << text;
    gd->getContractRenewRequest(1, 1);
    EXPECT_EQ(granted(1, "Active || '|' || UnitsNeeded || '|' || UnitsMovedMonth || '|' || UnitsMovedTotal"),
              "1|1250|40|1000");
    gd->getContractRenewRequest(2, 2);
    EXPECT_EQ(granted(2, "Active"), "0");
    EXPECT_EQ(gd->customerRenewRequests().size(), 0u);
}

// A request limited to a city asks again unless the city is under a government below 0 (at war),
// where only a military customer still asks; a government of 0 is no war. A request left out
// draws nothing; each kept one draws as a customer of its kind (the seed keeps both kinds).
TEST_F(ContractRenewals, ARequestLimitedToACityAtWarAsksAgainOnlyWhenMilitary) {
    std::uint32_t seed = 1;
    for (;; ++seed) {
        RandomGenerator civil, military;
        civil.seed(seed);
        military.seed(seed);
        if (civil.nextIntUpTo(2) == 0 && military.nextIntUpTo(1) == 0) break;
    }
    const struct {
        const char* what;
        int government, fleetType;
        bool offered;
    } rows[] = {
        {"civil, city under government 1", 1, 2, true},
        {"civil, city under government 0", 0, 2, true},
        {"civil, city at war", -1, 2, false},
        {"military, city at war", -1, 1, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM ContractRequests; DELETE FROM ContractsGranted; DELETE FROM CarInfo");
        car(7, 0, 60, 100);
        contract(1, row.fleetType, 0, 7, 100, 100);
        sql("UPDATE ContractRequests SET CityLimit = 3");
        sql("UPDATE CitiesInfo SET City_GOVERN = " + std::to_string(row.government) + " WHERE City_ID = 3");
        gd->random().seed(seed);
        RandomGenerator replay;
        replay.seed(seed);
        if (row.offered) replay.nextIntUpTo(row.fleetType == 1 ? 1 : 2);
        gd->renewContractRequests();
        EXPECT_EQ(granted(1, "Active"), row.offered ? "-1" : "1");
        EXPECT_EQ(gd->random().nextInt(), replay.nextInt()) << "the draws of the requests asked about";
    }
}

// The offers shown to the player: every one, unless the head office (city 2) is under a government
// below 0, which shows only those of customers in its own country.
TEST_F(ContractRenewals, AHeadOfficeUnderAGovernmentBelowNothingSeesOnlyItsCountrysOffers) {
    car(7, 0, 60, 100);
    contract(1, 1, 0, 7, 1000, 1000, -1);
    contract(2, 1, 0, 7, 1000, 1000, -1);
    sql("UPDATE ContractRequests SET CountryLimitName = 'Homeland' WHERE IndexID = 1");
    sql("UPDATE ContractRequests SET CountryLimitName = 'Farland' WHERE IndexID = 2");
    for (auto [government, shown] : {std::pair{1, "1 2 "}, std::pair{0, "1 2 "}, std::pair{-1, "1 "}}) {
        sql("UPDATE CitiesInfo SET City_COUNTRY = 'Homeland', City_GOVERN = " + std::to_string(government) +
            " WHERE City_ID = 2");
        std::string ids;
        for (const auto& [id, text] : gd->customerRenewRequests()) ids += std::to_string(id) + " ";
        EXPECT_EQ(ids, shown) << government;
    }
}

// A statement that fails stops the operation; those run before it stay done.
TEST_F(ContractRenewals, AFailedStatementKeepsWhatRanBeforeIt) {
    contract(1, 2, 0, 7, 120, 100, 1, 0, 30);  // complete: ends, 20 over taken back
    contract(2, 2, 0, 7, 100, 100, -1);        // last month's offer, not answered
    sql("ALTER TABLE CarInfo RENAME TO CarInfoGone");  // the military marks' statement fails
    gd->renewContractRequests();
    EXPECT_TRUE(logged("\nException Occured renewContractRequests.\n"));
    EXPECT_EQ(granted(2, "Active"), "0") << "the unanswered offer has ended";
    gd->cleanUpContractsActives();
    EXPECT_TRUE(logged("\nException Occured cleanUpContractsActives.\n"));
    EXPECT_EQ(granted(1, "Active || '|' || UnitsMovedTotal || '|' || UnitsSoldThisMonth"), "0|100|10");
    contract(3, 2, 0, 7, 100, 100, -1);
    EXPECT_EQ(gd->getContractRenewRequest(3, 2), "");
    EXPECT_TRUE(logged("\nException Occured getContractRenewRequest.\n"));
    EXPECT_EQ(granted(3, "Active"), "0") << "the declined offer has ended";
    sql("ALTER TABLE CarInfoGone RENAME TO CarInfo");
}

TEST_F(ContractRenewals, RacingSupplyIsRenewedInDecember) {
    struct Case {
        int needed;
        const char* renewed;
    } cases[] = {{480, "505"}, {500, "500"}, {900, "500"}, {-3, "1"}};  // 480 x 1.05 = 504, + 1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.needed);
        sql("DELETE FROM ContractRequests; DELETE FROM ContractsGranted; DELETE FROM RacingBudget");
        contract(9, 2, 2, 3, 0, c.needed, 0, 1, 7);
        sql("UPDATE ContractsGranted SET CurrentFlags = 2 WHERE IndexID = 9");
        sql("INSERT INTO RacingBudget (CompID, Series, NMCEngineContractGrantedID) VALUES (0, 1, 9)");
        gd->currentTurn = 11;
        gd->renewContractRequests();
        EXPECT_EQ(granted(9, "Active"), "0") << "only in December";
        gd->currentTurn = 12;
        gd->renewContractRequests();
        // The new season starts with nothing sold, moved or flagged.
        EXPECT_EQ(granted(9, "Active || '|' || UnitsNeeded || '|' || UnitsSoldThisMonth || '|' || CurrentFlags || '|' || "
                             "UnitsMovedMonth"),
                  std::string("1|") + c.renewed + "|0|0|0");
    }
}

}  // namespace
