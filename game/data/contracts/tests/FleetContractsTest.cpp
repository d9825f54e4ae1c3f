// Fleet contracts: requests drawn from the customers, bids, awards, the month's
// deliveries with failed months and breaches, extra deliveries and the removal of
// contract lines no longer needed.
#include <algorithm>
#include <list>

#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class FleetContracts : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("UPDATE CarTypes SET Year = 1900, Death = 2100, MilitaryFleet = 1, CivilFleet = 1, Cargo = 1");
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractCustomers; DELETE FROM Memos");
        gd->random().seed(7);
    }
    // A granted contract row.
    void granted(int id, int company, int project, int unit, int kind, int perMonth, int moved, int needed,
                 int tolerated, int flags, std::int64_t penalty = 900, int pullCity = -1) {
        sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, RequestType, "
            "UnitPrice, UnitsMovedMonth, UnitsMovedTotal, UnitsNeeded, FailureFlags, Active, Penalty, CurrentFlags, "
            "FleetType, UnitsNeededPerMonth, ContractPullCityID) VALUES (" + std::to_string(id) + ", " +
            std::to_string(company) + ", " + std::to_string(project) + ", 'Scout', 'Army of Chad', " +
            std::to_string(unit) + ", " + std::to_string(kind) + ", 700, " + std::to_string(perMonth) + ", " +
            std::to_string(moved) + ", " + std::to_string(needed) + ", " + std::to_string(tolerated) + ", 1, " +
            std::to_string(penalty) + ", " + std::to_string(flags) + ", 1, " + std::to_string(perMonth) + ", " +
            std::to_string(pullCity) + ")");
    }
    // A contract line of an engine turning out amount units a month.
    void engineLine(int index, int company, int city, int engine, int amount) {
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Engine_ID, EngineContract, "
            "ComponentContructionAmount, Lines) VALUES (" + std::to_string(index) + ", " + std::to_string(company) + ", " +
            std::to_string(city) + ", 1, 0, " + std::to_string(engine) + ", 1, " + std::to_string(amount) + ", 1)");
    }
    // An engine request's draws up to its size: the end (r(7), or r(2) when country-limited), the
    // period and the tolerated failures; returns the size draw (and the end's draw into end).
    static std::uint32_t engineSizeDraw(RandomGenerator& g, std::uint32_t sizeBound, std::uint32_t* end = nullptr,
                                        bool limited = false) {
        const std::uint32_t endDraw = g.nextIntUpTo(limited ? 2 : 7);
        if (end) *end = endDraw;
        const std::uint32_t period = g.nextIntUpTo(24) + 12;
        g.nextIntUpTo(period / 4);
        return g.nextIntUpTo(sizeBound);
    }
    // The one engine customer 'Board' of a kind, engine size, units and price 1, no layout,
    // cylinder or fuel limits, with its modifiers.
    void engineCustomer(int kind, int military, double weight, double fuel, double hp, double width, double length,
                        double torque) {
        sql("DELETE FROM ContractCustomers");
        sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
            "FuelMOD, HPMOD, WidthMOD, LengthMOD, TorqueMOD, fuelTypeLimit, layoutTypeLimit, cylinderTypeLimit, "
            "EngineSize, UnitNumber, UnitPrice) VALUES (1, 'Engine', 'Board', 1, " + std::to_string(kind) + ", " +
            std::to_string(military) + ", 1800, 2100, " + std::to_string(weight) + ", " + std::to_string(fuel) + ", " +
            std::to_string(hp) + ", " + std::to_string(width) + ", " + std::to_string(length) + ", " +
            std::to_string(torque) + ", '0', '0', '0', 1, 1, 1)");
    }
    // An open request of June 1950 (fleet 2, no country or city limit) for 120 units of a kind.
    void openRequest(int id, int kind, int costs) {
        const int T = 1950 * 12 + 6;
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts) VALUES (" +
            std::to_string(id) + ", 'x', 'P', 'C', 0, 0, ' ', 2, " + std::to_string(T) + ", " + std::to_string(T) +
            ", 12, -1, 100, 1, 1, -1, " + std::to_string(kind) + ", 120, 10, " + std::to_string(costs) + ")");
    }
    std::string contract(int id, const char* columns) {
        return value(std::string("SELECT ") + columns + " FROM ContractsGranted WHERE IndexID = " + std::to_string(id));
    }
};

// ---- Requests ----

TEST_F(FleetContracts, AYearOfRequestsFollowsTheCustomersAndThePlaces) {
    // Chad (city 1) is at war: its requests are country-limited and five times larger.
    sql("UPDATE CitiesInfo SET City_MNF = 100, City_INF = 100");
    sql("UPDATE CitiesInfo SET City_GOVERN = -2 WHERE City_ID = 1");
    sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
        "FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, fuelTypeLimit, vehicleTypeLimit, "
        "UnitNumber, UnitPrice) VALUES "
        "(1, 'Car', 'Army', 1, 1, 1, 1900, 2000, 1, 1, 1, 1, 1, 0, 1, '-2', 'Sedan/Truck', 1, 1), "
        "(2, 'Car', 'Police', 1, 1, 0, 1900, 2000, 0, 0, 0, 0, 0, 0, 0, '0', '-1', 1, 1)");
    // A hostile limit text is only ever a name to compare.
    sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
        "FuelMOD, HPMOD, WidthMOD, LengthMOD, TorqueMOD, fuelTypeLimit, layoutTypeLimit, cylinderTypeLimit, EngineSize, "
        "UnitNumber, UnitPrice) VALUES "
        "(3, 'Engine', 'Navy', 1, 2, 1, 1900, 2000, 0, 1, 1, 0, 0, 1, '-1', 'V-/Inline-'');DROP TABLE Memos;--', "
        "'-1', 1, 1, 1)");
    gd->writeGameInfo("Difficulty", "2");
    const std::int64_t chad = number("SELECT City_POPULATION FROM CitiesInfo WHERE City_ID = 1");
    const std::int64_t westland = number("SELECT TOTAL(City_POPULATION) FROM CitiesInfo WHERE City_COUNTRY = "
                                         "(SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 2)");
    int requests = 0, memos = 0;
    for (int month : {6, 12, 6, 12}) {
        gd->currentTurn = month;
        gd->generateNewFleetContracts();
        int now = std::stoi(value("SELECT COUNT(*) FROM ContractRequests"));
        memos += now > requests;
        requests = now;
    }
    ASSERT_GT(requests, 0);
    // The seeded year draws every kind of place and customer.
    for (const char* kind : {"CityLimit > 0", "CountryLimit = 1", "CityLimit = 0 AND CountryLimit = 0",
                             "Catagory = 'Engine'", "UnitCosts = -1", "UnitCosts > 0"})
        EXPECT_NE(value(std::string("SELECT COUNT(*) FROM ContractRequests WHERE ") + kind), "0") << kind;
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), std::to_string(memos)) << "one memo per batch that asked";
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractRequests WHERE Active != 1 OR WinningContractorID != -1"), "0");

    // Vehicle units: trunc(trunc((|3g| x 0.0025 + 0.002) x population x P6 + 1) x UnitNumber), P6 = 0.3 here,
    // five times that when country-limited.
    const double p6 = 0.3;
    auto units = [&](int g, std::int64_t population) {
        return static_cast<std::int64_t>((std::abs(3 * g) * 0.0025 + 0.002) * double(population) * p6 + 1);
    };
    struct Row {
        std::string limit, name, city, fleet, unitsCount, perMonth, period, costs, bonus;
    };
    int checked = 0;
    for (const std::string& id : column("SELECT IndexID FROM ContractRequests WHERE Catagory = 'Car'")) {
        auto get = [&](const char* c) { return value(std::string("SELECT ") + c + " FROM ContractRequests WHERE IndexID = " + id); };
        const std::int64_t u = std::stoll(get("Units")), period = std::stoll(get("ContractPeriod"));
        EXPECT_EQ(std::stoll(get("UnitsPerMonth")), std::max<std::int64_t>(1, u / period));
        const std::int64_t costs = std::stoll(get("UnitCosts")), bonus = std::stoll(get("SigningBonus"));
        EXPECT_TRUE((costs == -1 && bonus == -1) || (costs >= 450 && bonus >= 0)) << costs << " " << bonus;
        if (get("CityLimit") != "0") {
            EXPECT_EQ(get("CountryLimitName"), "-1");
            EXPECT_EQ(get("FleetType"), "2");
            EXPECT_EQ(get("CountryLimit"), "0");
            EXPECT_EQ(u, units(1, 2000000)) << "gov 1, 2,000,000 people: trunc(0.0095 x 2e6 x 0.3 + 1) = 5701";
            EXPECT_EQ(get("HP"), "-1") << "the police customer asks no power";
        } else if (get("CountryLimit") == "1") {
            EXPECT_EQ(get("FleetType"), "1");
            // Chad's only city at -2: g3 = 6, trunc(0.017 x pop x 0.3 + 1) x 5.
            EXPECT_EQ(u, units(-2, chad) * 5);
            EXPECT_NE(get("FuelLimits"), "0") << "the army asks for the most popular fuel";
        } else {
            EXPECT_EQ(u, units(1, westland));
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
    for (const std::string& id : column("SELECT IndexID FROM ContractRequests WHERE Catagory = 'Engine'")) {
        auto get = [&](const char* c) { return value(std::string("SELECT ") + c + " FROM ContractRequests WHERE IndexID = " + id); };
        EXPECT_EQ(get("EngineWidth"), "-1") << "no width modifier: no width limit";
        EXPECT_EQ(get("EngineWeight"), "-1");
        const std::string layout = get("LayoutLimit");
        EXPECT_TRUE(layout == "0" || layout == "V-" || layout == "Inline-") << layout;
    }
    EXPECT_NO_THROW(value("SELECT COUNT(*) FROM Memos"));
}

// The batch's memo is dated in the month the player plays next (January of the next year after
// December), and in the current month while a new game is being set up. Its body lists first the
// requests the player may bid on (those of the city with the player's branch), then the others.
TEST_F(FleetContracts, ABatchsMemoIsDatedTheMonthThePlayerPlaysNext) {
    for (int id = 3510; id <= 3514; ++id) services->words[id] = "{0} Police";
    services->words[3549] = "none";
    services->words[3560] = "New requests";
    services->words[3561] = "Open:{0}Others:{1}";
    branch(1, 0, 2);
    sql("UPDATE CitiesInfo SET City_MNF = 0, City_INF = 100, City_GOVERN = 1");
    sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
        "FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, fuelTypeLimit, vehicleTypeLimit, "
        "UnitNumber, UnitPrice) VALUES (2, 'Car', 'Police', 1, 1, 0, 1900, 2000, 0, 0, 0, 0, 0, 0, 0, '0', '-1', 1, 1)");
    const struct {
        int month;
        bool newGame;
        const char* dated;  // month | year | type | priority, then no achievement (0 and no text) and company 0
    } rows[] = {{6, false, "7|1950|2|0|0||0"}, {12, false, "1|1951|2|0|0||0"}, {12, true, "12|1950|2|0|0||0"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.month) + (row.newGame ? " new game" : ""));
        gd->currentTurn = row.month;
        gd->newGameSetup = row.newGame;
        gd->newMemoFlag = false;
        // Bounded, so that a change that stops every request fails here instead of hanging.
        for (std::uint32_t seed = 1; value("SELECT COUNT(*) FROM ContractRequests") == "0"; ++seed) {
            ASSERT_LT(seed, 1000u) << "no seed below 1,000 makes a request";
            sql("DELETE FROM Memos");
            gd->random().seed(seed);
            gd->generateNewFleetContracts();
        }
        EXPECT_EQ(value("SELECT group_concat(Turn || '|' || Year || '|' || Type || '|' || Priority || '|' || Achievement || "
                        "'|' || AchievementText || '|' || CompanyID) FROM Memos"),
                  row.dated);
        EXPECT_FALSE(gd->newMemoFlag) << "the memo does not pop up";
        std::string open = "\n", others = "\n";
        for (const std::string& id : column("SELECT IndexID FROM ContractRequests ORDER BY IndexID")) {
            const std::string line = value("SELECT ProjectName FROM ContractRequests WHERE IndexID = " + id) + "\n";
            (value("SELECT CityLimit FROM ContractRequests WHERE IndexID = " + id) == "2" ? open : others) += line;
        }
        if (open == "\n") open += "none";
        EXPECT_EQ(value("SELECT Headline FROM Memos"), "New requests");
        EXPECT_EQ(value("SELECT Body FROM Memos"), "Open:" + open + "Others:" + others);
        sql("DELETE FROM Memos; DELETE FROM ContractRequests");
    }
}

// Requests kept to a country at war are open to the player only in the country of the player's
// headquarters, whoever else is headquartered there. Chad (city 1) and Eastland (city 2) are at
// war, with industry; no city has infrastructure and Westland has no industry. The rival stands
// in the other country of the two; the seed is the first that has both countries ask.
TEST_F(FleetContracts, AWarsRequestsAreOpenOnlyInThePlayersHomeCountry) {
    services->words[3500] = "Project {0}";
    services->words[3507] = "{0} Army";
    services->words[3549] = "none";
    services->words[3561] = "Open:{0}Others:{1}";
    sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
        "FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, fuelTypeLimit, vehicleTypeLimit, "
        "UnitNumber, UnitPrice) VALUES (1, 'Car', 'Army', 1, 1, 1, 1800, 2100, 0, 0, 0, 0, 0, 0, 0, '0', '-1', 1, 1)");
    sql("UPDATE CitiesInfo SET City_MNF = 0, City_INF = 0, City_GOVERN = 1");
    sql("UPDATE CitiesInfo SET City_MNF = 100, City_GOVERN = -1 WHERE City_ID IN (1, 2)");
    const std::string chad = value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 1"),
                      eastland = value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 2");
    ASSERT_NE(chad, eastland);
    const struct {
        int playersCity, rivalsCity;
        std::string home;
    } rows[] = {{2, 1, eastland}, {1, 2, chad}};
    for (const auto& row : rows) {
        SCOPED_TRACE("the player in " + row.home);
        sql("UPDATE CompanyList SET HQ_ID = " + std::to_string(row.playersCity) + " WHERE ID = 0");
        sql("UPDATE CompanyList SET HQ_ID = " + std::to_string(row.rivalsCity) + " WHERE ID = 1");
        sql("DELETE FROM Memos; DELETE FROM ContractRequests");
        auto asked = [&](const std::string& country) {
            return value("SELECT COUNT(*) FROM ContractRequests WHERE CountryLimitName = '" + country + "'") != "0";
        };
        // Bounded, so that a change that stops either country's requests fails here instead of hanging.
        for (std::uint32_t seed = 1; !asked(chad) || !asked(eastland); ++seed) {
            ASSERT_LT(seed, 1000u) << "no seed below 1,000 has both Chad and Eastland ask";
            sql("DELETE FROM Memos; DELETE FROM ContractRequests");
            gd->random().seed(seed);
            gd->generateNewFleetContracts();
        }
        std::string open = "\n", others = "\n";
        for (const std::string& id : column("SELECT IndexID FROM ContractRequests ORDER BY IndexID")) {
            const std::string country = value("SELECT CountryLimitName FROM ContractRequests WHERE IndexID = " + id);
            EXPECT_EQ(value("SELECT CountryLimit FROM ContractRequests WHERE IndexID = " + id), "1");
            const std::string line =
                country + " Army " + value("SELECT ProjectName FROM ContractRequests WHERE IndexID = " + id) + "\n";
            (country == row.home ? open : others) += line;
        }
        EXPECT_EQ(value("SELECT Body FROM Memos"), "Open:" + open + "Others:" + others);
    }
}

// A request that cannot be written is logged and announced nowhere: no memo line, no memo, the
// counter where it was.
TEST_F(FleetContracts, ARequestThatCannotBeWrittenIsAnnouncedNowhere) {
    sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
        "FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, fuelTypeLimit, vehicleTypeLimit, "
        "UnitNumber, UnitPrice) VALUES (1, 'Car', 'Army', 1, 1, 1, 1900, 2000, 1, 1, 1, 1, 1, 0, 1, '0', '-1', 1, 1)");
    sql("CREATE TRIGGER refuseRequests BEFORE INSERT ON ContractRequests BEGIN SELECT RAISE(FAIL, 'full'); END");
    std::list<std::string> all, open;
    int next = 7;
    gd->generateContractRequest(1, "Car", false, "Chad", 1, 1000000, "Chad", all, open, next, false, {}, "");
    EXPECT_TRUE(all.empty());
    EXPECT_TRUE(open.empty());
    EXPECT_EQ(next, 7);
    EXPECT_TRUE(logged("Exception Occured generateContractRequest.\n"));
    sql("UPDATE CitiesInfo SET City_MNF = 100, City_INF = 100, City_GOVERN = -2");
    for (int month : {6, 12}) {
        gd->currentTurn = month;
        gd->generateNewFleetContracts();
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
}

// The requests of one country: r(3) of them under a government of 1 or more, r(6) + |g| + 3
// under any other (g the country's average government, a whole number). Only Chad's cities have
// industry, none has infrastructure; its one military customer asks for vehicles. The seed lets
// the country ask (its draw of 0..1 is 0, after the manufacturing bar's and the list length's)
// and puts the count's draw on the row's value.
TEST_F(FleetContracts, ACountryAsksMoreRequestsUnderAWeakerGovernment) {
    sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
        "FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, fuelTypeLimit, vehicleTypeLimit, "
        "UnitNumber, UnitPrice) VALUES (1, 'Car', 'Army', 1, 1, 1, 1800, 2100, 0, 0, 0, 0, 0, 0, 0, '0', '-1', 1, 1)");
    sql("UPDATE CitiesInfo SET City_MNF = 0, City_INF = 0, City_GOVERN = 1");
    const std::string chad = "City_COUNTRY = (SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 1)";
    struct Row {
        int government;
        std::uint32_t draw;  // of 0..3 from 1 on, else of 0..6
        int requests;
        const char* limited;  // the requests' CountryLimit: only a government below 0 keeps them at home
    } rows[] = {{-2, 0, 5, "1"}, {-1, 6, 10, "1"}, {0, 0, 3, "0"}, {1, 3, 3, "0"}, {1, 0, 0, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.government) + " draw " + std::to_string(row.draw));
        sql("DELETE FROM ContractRequests; DELETE FROM Memos");
        sql("UPDATE CitiesInfo SET City_MNF = 100, City_GOVERN = " + std::to_string(row.government) + " WHERE " + chad);
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            probe.nextIntUpTo(25);
            probe.nextIntUpTo(7);
            if (probe.nextIntUpTo(1) == 0 && probe.nextIntUpTo(row.government >= 1 ? 3 : 6) == row.draw) break;
        }
        gd->random().seed(seed);
        gd->generateNewFleetContracts();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ContractRequests"), std::to_string(row.requests));
        EXPECT_EQ(value("SELECT IFNULL(group_concat(DISTINCT CountryLimit), '') FROM ContractRequests"), row.limited);
        // The table was empty: the requests are numbered from 1 on.
        std::vector<std::string> ids;
        for (int id = 1; id <= row.requests; ++id) ids.push_back(std::to_string(id));
        EXPECT_EQ(column("SELECT IndexID FROM ContractRequests ORDER BY IndexID"), ids);
    }
}

// A country at war asks when its industry is above 25; any other country when its industry is
// above the year's bar 30 + r(25), the first draw. Chad's one military customer asks for vehicles;
// the seed lets Chad ask and puts its count draw at the top (3 of 0..3 under government 1: three
// requests; 6 of 0..6 under -1: 6 + 1 + 3 = 10).
TEST_F(FleetContracts, ACountryAsksOnlyAboveItsIndustryBar) {
    sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
        "FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, fuelTypeLimit, vehicleTypeLimit, "
        "UnitNumber, UnitPrice) VALUES (1, 'Car', 'Army', 1, 1, 1, 1800, 2100, 0, 0, 0, 0, 0, 0, 0, '0', '-1', 1, 1)");
    sql("UPDATE CitiesInfo SET City_MNF = 0, City_INF = 0, City_GOVERN = 1");
    const std::string chad = "City_COUNTRY = (SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 1)";
    const struct {
        int government;
        bool atBar;        // industry 30 + r(25) (at war: 25), else one more
        int requests;
    } rows[] = {{1, true, 0}, {1, false, 3}, {-1, true, 0}, {-1, false, 10}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.government) + (row.atBar ? " at the bar" : " above the bar"));
        sql("DELETE FROM ContractRequests; DELETE FROM Memos");
        const bool calm = row.government >= 1;
        std::uint32_t seed = 1, bar = 0;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            bar = 30 + probe.nextIntUpTo(25);
            probe.nextIntUpTo(7);
            // The bar's draw must be one a wider bound would not give, so that the bound of 25 is held too.
            RandomGenerator wider;
            wider.seed(seed);
            const bool boundTells = 30 + wider.nextIntUpTo(26) != bar;
            if (probe.nextIntUpTo(1) == 0 && probe.nextIntUpTo(calm ? 3 : 6) == (calm ? 3u : 6u) && (!calm || boundTells))
                break;
        }
        const int industry = (calm ? static_cast<int>(bar) : 25) + (row.atBar ? 0 : 1);
        sql("UPDATE CitiesInfo SET City_MNF = " + std::to_string(industry) + ", City_GOVERN = " +
            std::to_string(row.government) + " WHERE " + chad);
        gd->random().seed(seed);
        gd->generateNewFleetContracts();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ContractRequests"), std::to_string(row.requests)) << "industry " << industry;
    }
}

// A city under a government above 0 asks when its infrastructure is above the year's bar 30 +
// r(20), drawn after the industry bar and the countries' list length, of a civil customer alive
// this year (born by it, not dead in it); a city under government 0 never asks. No country has
// industry; the seed lets the city ask.
TEST_F(FleetContracts, ACityAsksOnlyAboveItsInfrastructureBarOfALivingCustomer) {
    sql("UPDATE CitiesInfo SET City_MNF = 0, City_INF = 0, City_GOVERN = 1");
    const int year = gd->currentYear;
    const struct {
        bool atBar;
        int birth, death;
        int requests;
        int government = 1;
    } rows[] = {{true, 1800, 2100, 0}, {false, 1800, 2100, 1}, {false, year, 2100, 1}, {false, 1800, year + 1, 1},
                {false, year + 1, 2100, 0}, {false, 1800, year, 0}, {false, 1800, 2100, 0, 0}};
    std::uint32_t seed = 1, bar = 0;
    for (;; ++seed) {
        RandomGenerator probe;
        probe.seed(seed);
        probe.nextIntUpTo(25);
        probe.nextIntUpTo(7);
        RandomGenerator wider = probe;
        bar = 30 + probe.nextIntUpTo(20);
        probe.nextIntUpTo(16);
        // The bar's draw must be one a wider bound would not give, so that the bound of 20 is held too.
        if (probe.nextIntUpTo(1) == 0 && 30 + wider.nextIntUpTo(21) != bar) break;
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.atBar ? "at the bar" : "above the bar") + ", customer " + std::to_string(row.birth) +
                     " to " + std::to_string(row.death) + ", government " + std::to_string(row.government));
        sql("DELETE FROM ContractRequests; DELETE FROM Memos; DELETE FROM ContractCustomers");
        sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
            "FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, fuelTypeLimit, "
            "vehicleTypeLimit, UnitNumber, UnitPrice) VALUES (2, 'Car', 'Police', 1, 1, 0, " + std::to_string(row.birth) +
            ", " + std::to_string(row.death) + ", 0, 0, 0, 0, 0, 0, 0, '0', '-1', 1, 1)");
        sql("UPDATE CitiesInfo SET City_INF = " + std::to_string(bar + (row.atBar ? 0 : 1)) + ", City_GOVERN = " +
            std::to_string(row.government) + " WHERE City_ID = 2");
        gd->random().seed(seed);
        gd->generateNewFleetContracts();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ContractRequests WHERE CityLimit > 0"), std::to_string(row.requests));
    }
}

// A city's vehicle request is named by one of the texts 3510 to 3514, picked by its last draw
// r(4), with the city's name; the customer is the project, and so is its memo line, open as the
// player has a branch in the city. With no vehicle type (wealth 1, no type draw) and a customer
// without limits the draws before the name are the end r(4), the period r(24), the tolerated
// failures r(period / 4), the wealth r(2), e's r(trunc(50 x Y(1.04))), the price's r(1) (0 here:
// no price), v's r(500) and the cargo's r(200). The name's draw takes three bits at a time and
// draws again above 4, so a first try of 5 names the request by the second.
TEST_F(FleetContracts, ACityRequestIsNamedByItsLastDraw) {
    const char* const names[] = {"{0} Police", "{0} Fire Brigade", "{0} Post", "{0} Buses", "{0} Council"};
    for (int i = 0; i < 5; ++i) services->words[3510 + i] = names[i];
    sql("DELETE FROM CarTypes");
    sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
        "FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, fuelTypeLimit, vehicleTypeLimit, "
        "UnitNumber, UnitPrice) VALUES (2, 'Car', 'Police', 1, 1, 0, 1800, 2100, 0, 0, 0, 0, 0, 0, 0, '0', '-1', 1, 1)");
    const auto eBound = static_cast<std::uint32_t>(50 * double(gd->yearFactor(1.04f)));
    const struct {
        std::uint32_t firstTry, draw;
        const char* project;
    } rows[] = {{0, 0, "Oakton Police"}, {1, 1, "Oakton Fire Brigade"}, {2, 2, "Oakton Post"}, {3, 3, "Oakton Buses"},
                {4, 4, "Oakton Council"}, {5, 2, "Oakton Post"}};
    for (const auto& row : rows) {
        SCOPED_TRACE("first try " + std::to_string(row.firstTry) + ", draw " + std::to_string(row.draw));
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            probe.nextIntUpTo(4);
            const std::uint32_t period = probe.nextIntUpTo(24) + 12;
            probe.nextIntUpTo(period / 4);
            probe.nextIntUpTo(2);
            probe.nextIntUpTo(eBound);
            if (probe.nextIntUpTo(1) != 0) continue;
            probe.nextIntUpTo(500);
            probe.nextIntUpTo(200);
            RandomGenerator peek = probe;
            if ((peek.nextInt() & 7) == row.firstTry && probe.nextIntUpTo(4) == row.draw) break;
        }
        sql("DELETE FROM ContractRequests");
        std::list<std::string> all, open;
        int next = 1;
        gd->random().seed(seed);
        gd->generateContractRequest(2, "Car", false, "1", 1, 1000000, "Chad", all, open, next, true, {"1"}, "Oakton");
        EXPECT_EQ(value("SELECT ProjectName || '|' || CustomerName || '|' || UnitCosts || '|' || VehicleType || '|' || "
                        "Units FROM ContractRequests"),
                  std::string(row.project) + "|" + row.project + "|-1|-1|1");
        EXPECT_EQ(all, (std::list<std::string>{row.project}));
        EXPECT_EQ(open, (std::list<std::string>{row.project}));
    }
}

// An army's vehicle request is named by text 3500 with a model name, its customer by text 3507
// with the country and its memo line by both; the line is open unless the request is kept to a
// country that is not the player's. Its description, text 3502, holds the country, Units,
// UnitsPerMonth, the type's name, the project, the terms (text 3550: no price 3522, no bonus 585,
// the bidding end's month and year), the period, the tolerated failures and the penalty. The
// model name takes its short form on a first draw r(10) of 0: a letter (then r(1) of 1), a number
// and a letter (r(1) of 0, then 1) or a number alone (0 twice); any other first draw takes the
// common form. With no vehicle type (wealth 1) and a customer without limits the draws before the
// name are the end r(4) (r(2) when kept to the country), the period r(24), the tolerated failures
// r(period / 4), the wealth r(2), e's r(trunc(50 x Y(1.04))), the price's r(1) (0 here: no price),
// v's r(500) and the cargo's r(200). One unit is asked (five when kept to the country), one a
// month, for a penalty of trunc(v x Y(1.02) / 50 x Units + e + 1).
TEST_F(FleetContracts, AnArmysVehicleRequestIsNamedByAModelName) {
    services->words[3500] = "Project {0}";
    services->words[3507] = "{0} Army";
    services->words[3502] = "{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8}";
    services->words[3550] = "{0}, {1}, until {2}";
    services->words[3522] = "open price";
    services->words[585] = "no bonus";
    services->words[114] = "${0}";
    sql("DELETE FROM CarTypes");
    sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
        "FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, fuelTypeLimit, vehicleTypeLimit, "
        "UnitNumber, UnitPrice) VALUES (1, 'Car', 'Army', 1, 1, 1, 1800, 2100, 0, 0, 0, 0, 0, 0, 0, '0', '-1', 1, 1)");
    const double Y102 = gd->yearFactor(1.02f), Y104 = gd->yearFactor(1.04f);
    const auto eBound = static_cast<std::uint32_t>(50 * Y104);
    const std::vector<std::string>& nouns = services->nouns;
    auto grouped = [](std::int64_t v) {
        std::string digits = std::to_string(v), out;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
            out += digits[i];
        }
        return out;
    };
    enum Form { kLetter, kNumberAndLetter, kNumber, kCommon };
    const struct {
        const char* what;
        Form form;
        bool limited;      // kept to the country (Chad)
        const char* home;  // the player's country
        bool open;
    } rows[] = {{"a letter", kLetter, false, "Eastland", true},
                {"a letter and a number", kNumberAndLetter, false, "Eastland", true},
                {"a number", kNumber, false, "Eastland", true},
                {"the common form", kCommon, false, "Eastland", true},
                {"kept to the player's country", kCommon, true, "Chad", true},
                {"kept to another country", kCommon, true, "Eastland", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::int64_t units = row.limited ? 5 : 1;
        std::uint32_t seed = 1, endDraw = 0, period = 0, tolerated = 0;
        std::int64_t penalty = 0;
        std::string name;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            endDraw = probe.nextIntUpTo(row.limited ? 2 : 4);
            period = probe.nextIntUpTo(24) + 12;
            tolerated = probe.nextIntUpTo(period / 4) + period / 12;
            const std::uint32_t wealth = probe.nextIntUpTo(2);
            const auto e = static_cast<std::int64_t>((wealth + 1) * (probe.nextIntUpTo(eBound) + 100 * Y104));
            if (probe.nextIntUpTo(1) != 0) continue;
            const std::int64_t v = probe.nextIntUpTo(500) + 1000;
            penalty = static_cast<std::int64_t>(double(v) * Y102 / 50 * double(units) + double(e) + 1);
            probe.nextIntUpTo(200);
            auto letter = [&] { return std::string(1, static_cast<char>('A' + probe.nextIntUpTo(25))); };
            if ((probe.nextIntUpTo(10) == 0) != (row.form != kCommon)) continue;
            if (row.form == kCommon) {
                probe.nextIntUpTo(4);
                name.clear();
                if (nouns.empty()) {
                    const std::uint32_t count = probe.nextIntUpTo(4) + 1;
                    for (std::uint32_t i = 0; i < count; ++i) name += letter();
                } else {
                    name = nouns[probe.nextIntUpTo(static_cast<std::uint32_t>(nouns.size() - 1))].substr(0, 17);
                }
                break;
            }
            if ((probe.nextIntUpTo(1) != 0) != (row.form == kLetter)) continue;
            if (row.form == kLetter) {
                name = letter();
                break;
            }
            if ((probe.nextIntUpTo(1) != 0) != (row.form == kNumberAndLetter)) continue;
            const std::string number = std::to_string(probe.nextIntUpTo(10000));
            name = row.form == kNumber ? number : letter() + number;
            break;
        }
        sql("DELETE FROM ContractRequests");
        std::list<std::string> all, open;
        int next = 1;
        gd->random().seed(seed);
        gd->generateContractRequest(1, "Car", row.limited, "Chad", 1, 1000000, row.home, all, open, next, false, {}, "");
        const std::string project = "Project " + name, line = "Chad Army " + project;
        const int end = (1950 * 12 + 6) + 3 * int(endDraw) + 9;
        EXPECT_EQ(value("SELECT ProjectName || '|' || CustomerName || '|' || CountryLimit || '|' || UnitCosts || '|' || "
                        "SigningBonus || '|' || Penalty FROM ContractRequests"),
                  project + "|Chad Army|" + (row.limited ? "1" : "0") + "|-1|-1|" + std::to_string(penalty));
        EXPECT_EQ(value("SELECT About FROM ContractRequests"),
                  "Chad|" + std::to_string(units) + "|1||" + project + "|open price, no bonus, until " +
                      std::to_string(end % 12 + 1) + "/" + std::to_string(end / 12) + "|" + std::to_string(period) + "|" +
                      std::to_string(tolerated) + "|" + grouped(penalty));
        EXPECT_EQ(all, (std::list<std::string>{line}));
        EXPECT_EQ(open, row.open ? std::list<std::string>{line} : std::list<std::string>{});
    }
}

// One vehicle request of a military customer without limits, its draws replayed, on a seed
// whose price draw r(1) is 1. One type of wealth w and P6 = 0.3; government 1 (g3 = 3) over
// 1,000,000 people: Units = trunc(0.0095 x 1,000,000 x 0.3 + 1) = 2,851. The price c =
// trunc((r(trunc((d / 1.25 + 50) x Y102)) + (d + 350) x Y102) x (0.8 w + 1)) with d = 175, 75
// and 0 for difficulties 0, 1 and 2; above 1,000 it is discounted to trunc(1,000 / (Units +
// 1,000) x 0.25 c + 0.75 c), else to trunc(0.875 c): in 1900 (Y102 = 1.02) with w = 1,
// c = (r(51) + 357) x 1.8 lies between 642 and 734. UnitCosts = max(450, the discounted price),
// the bonus Units x (UnitCosts / (10 + r(10))) and the penalty trunc((r(500) + 1,000) w x
// Y102 / 50 x Units + e + 1). A city's police pays trunc((r(trunc((d / 1.25 + 100) x Y102)) +
// (d + 250) x Y102) x (0.7 w + 1)) instead. The cargo asked is trunc((r(200) + 200) x k x 1.2 x Cs
// + 200) of the army, with 150 for 200 of the police; here k = 1 and Cs = 1.5. A customer who asks
// for limits (H 1.5, Tq 2, W 1.25, Sp 1.5 or the row's, G 0.75, and F set so that the mpg before
// truncation is the row's figure) gets HP trunc((r(15) + 10) x Y1008 x w x H), mpg trunc((r(4) + 20
// - 1.75 w) x F + 3) kept from 4 to 200, Torque trunc((v / 100 + 25) x Y1005 x Tq), weight
// trunc((r(300) + 500 + cargo / 50) x Y1008 x W) and top speed trunc((r(a / 2 + 15) + a / 3.5 + 20) x
// Y1005 x Sp), a = year - 1899; one who asks for none gets -1 for each.
TEST_F(FleetContracts, AVehicleRequestsPriceAndPenaltyFromTheDifficultyAndTheYear) {
    sql("DELETE FROM CarTypes");
    sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
        "FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, fuelTypeLimit, vehicleTypeLimit, "
        "UnitNumber, UnitPrice) VALUES (1, 'Car', 'Army', 1, 1, 1, 1800, 2100, 0, 0, 0, 0, 1.5, 0, 0, '0', '-1', 1, 1), "
        "(2, 'Car', 'Police', 1, 1, 0, 1800, 2100, 0, 0, 0, 0, 1.5, 0, 0, '0', '-1', 1, 1)");
    struct Row {
        int year, difficulty;
        const char* wealth;
        bool discountedByUnits;  // c above 1,000
        bool city = false;       // a city's police instead of the army
        double mpg = -1;         // the mpg before truncation when the customer asks for limits
        bool fewMoreTurns = false;  // the game played on past its last year: top speed r(80) + 40
        bool noType = false;        // no vehicle type fits: wealth 1, cargo 0, P6 = 0 (one unit)
        double fractionFrom = 0, fractionTo = 1;  // where the seed puts the fraction of U x q, rounded at 0.5
        bool limited = false;  // open only to companies of the country: end r(2), five times the units
        double Sp = 1.5;       // the top speed modifier of a customer who asks for limits
        bool cargoRedraw = false;  // the seed's cargo draw first meets 201, above its bound 200
    } rows[] = {{1950, 0, "3", true}, {1950, 1, "3", true}, {1950, 2, "3", true}, {1900, 2, "1", false},
                {1950, 1, "3", true, true}, {1900, 2, "1", false, true},
                {1950, 1, "3", true, false, 12.5}, {1900, 2, "1", false, true, 4.5}, {1950, 0, "3", true, false, 3.5},
                {1950, 2, "3", true, true, 200.5}, {1900, 2, "1", false, false, 201.5},
                {1950, 1, "3", true, false, 12.5, true},
                {1950, 1, "1", true, false, -1, false, true}, {1950, 1, "1", true, false, 12.5, false, true},
                {1900, 2, "1", false, false, 12.5, false, true},
                {1950, 1, "3", true, false, -1, false, false, 0.42, 0.5}, {1950, 1, "3", true, false, -1, false, false, 0.5, 0.58},
                {1950, 1, "3", true, false, 12.5, false, false, 0, 1, true}, {1900, 2, "1", false, false, 3.5, false, false, 0, 1, true},
                {1900, 2, "1", false, false, 4.5, false, false, 0, 1, true},
                // A type of negative wealth (mod content): the wealth draw r(-2) gives 0 and takes no
                // number, where the bound read as unsigned would draw from 0 to 4,294,967,294.
                {1950, 1, "-1", false},
                // A top speed modifier between 0 and 1 still asks for a top speed, scaled down.
                {1950, 1, "3", true, false, 12.5, false, false, 0, 1, false, 0.5},
                {1950, 1, "3", true, false, 12.5, true, false, 0, 1, false, 1},
                // The cargo's r(200) throws back a draw of 201 (the same eight bits 201 would keep)
                // and takes the next: a bound one higher would ask trunc((201 + 150) x 1.2 x 1.5 +
                // 200) = 831 of the police, trunc((201 + 200) x 1.8 + 200) = 921 of the army.
                {1950, 1, "3", true, true, -1, false, false, 0, 1, false, 1.5, true},
                {1950, 1, "3", true, false, -1, false, false, 0, 1, false, 1.5, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + " difficulty " + std::to_string(row.difficulty) +
                     (row.city ? " city" : " army"));
        sql("DELETE FROM CarTypes; DELETE FROM ContractRequests");
        if (!row.noType)
            sql(std::string("INSERT INTO CarTypes (IndexID, CarType, Year, Death, MilitaryFleet, CivilFleet, Cargo, "
                        "WealthIndex, NApop, EUpop, SApop, AFpop, ASpop, AUpop) VALUES (4, 'Truck', 1890, 2100, 1, 1, 1, ") +
            row.wealth + ", 0.3, 0.3, 0.3, 0.3, 0.3, 0.3)");
        gd->currentYear = row.year;
        gd->fewMoreTurns = row.fewMoreTurns;
        gd->computeYearFactors();
        gd->writeGameInfo("Difficulty_Setting", std::to_string(row.difficulty));
        const double w = std::stod(row.wealth), Y104 = gd->yearFactor(1.04f), Y102 = gd->yearFactor(1.02f);
        const int d = row.difficulty < 1 ? 175 : row.difficulty == 1 ? 75 : 0;
        auto trunc = [](double v) { return static_cast<std::int64_t>(v); };
        // The draws up to the price draw: the type's pick among its one row r(0), end r(4), period
        // r(24), tolerated r(period / 4), e's two.
        std::int64_t endDraw = 0, tolerated = 0;
        auto upToPrice = [&](RandomGenerator& g, std::int64_t& period, std::int64_t& e) {
            if (!row.noType) g.nextIntUpTo(0);
            endDraw = g.nextIntUpTo(row.limited ? 2 : 4);
            period = g.nextIntUpTo(24) + 12;
            tolerated = g.nextIntUpTo(static_cast<std::uint32_t>(period / 4)) + period / 12;
            const std::int64_t a = trunc(2 * w) > 0 ? g.nextIntUpTo(static_cast<std::uint32_t>(trunc(2 * w))) : 0;
            e = trunc((a + 1) * (g.nextIntUpTo(static_cast<std::uint32_t>(trunc(50 * Y104))) + 100 * Y104));
            return g.nextIntUpTo(1) == 1;
        };
        // 1,000,000 people under government 1 (g3 = 3): (3 x 0.0025 + 0.002) x 1,000,000 x 0.3 + 1.
        const std::int64_t units = (row.noType ? 1 : 2851) * (row.limited ? 5 : 1);
        const double k = row.noType ? 0 : 1;
        const int span = row.city ? 100 : 50, base = row.city ? 250 : 350;
        // The fraction of U x q the penalty's e rounds, replaying the price and bonus draws.
        auto fractionAfterPrice = [&](RandomGenerator& g) {
            const double c = double(trunc((g.nextIntUpTo(static_cast<std::uint32_t>(trunc((d / 1.25 + span) * Y102))) +
                                           (d + base) * Y102) * ((row.city ? 0.7 : 0.8) * w + 1)));
            const double discounted = c > 1000 ? double(trunc(1000.0 / double(units + 1000) * 0.25 * c + 0.75 * c))
                                               : double(trunc(0.875 * c));
            const std::int64_t cost = std::max<std::int64_t>(450, trunc(discounted));
            const std::uint64_t q = units * (static_cast<std::uint64_t>(cost) / (10 + g.nextIntUpTo(10)));
            const double uq = g.nextRealExclusive(1.0) * double(q);
            return uq - std::floor(uq);
        };
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            std::int64_t period = 0, e = 0;
            if (!upToPrice(probe, period, e)) continue;
            const double f = fractionAfterPrice(probe);
            if (f < row.fractionFrom || f >= row.fractionTo) continue;
            if (!row.cargoRedraw) break;
            probe.nextIntUpTo(500);  // v's draw; a customer without limits draws nothing more before the cargo
            if ((probe.nextInt() & 255) == 201) break;
        }
        RandomGenerator twin;
        twin.seed(seed);
        std::int64_t period = 0, e = 0;
        upToPrice(twin, period, e);
        const double c = double(trunc((twin.nextIntUpTo(static_cast<std::uint32_t>(trunc((d / 1.25 + span) * Y102))) +
                                       (d + base) * Y102) * ((row.city ? 0.7 : 0.8) * w + 1)));
        ASSERT_EQ(c > 1000, row.discountedByUnits) << c;
        const double discounted = c > 1000 ? double(trunc(1000.0 / double(units + 1000) * 0.25 * c + 0.75 * c))
                                           : double(trunc(0.875 * c));
        const std::int64_t unitCosts = std::max<std::int64_t>(450, trunc(discounted));
        const std::uint64_t q = units * (static_cast<std::uint64_t>(unitCosts) / (10 + twin.nextIntUpTo(10)));
        e = trunc(twin.nextRealExclusive(1.0) * double(q) + double(e) + 0.5);
        const std::int64_t v = (twin.nextIntUpTo(500) + 1000) * static_cast<std::int64_t>(w);
        const std::int64_t penalty = trunc(double(v) * Y102 / 50 * double(units) + double(e) + 1);
        const bool asks = row.mpg > 0;
        const double Y1008 = gd->yearFactor(1.008f), Y1005 = gd->yearFactor(1.005f);
        // A country-limited request asks r(10) + 5 x Y(1.008) of power and r(4) + 14 - 2w of economy,
        // any other r(15) + 10 times Y(1.008) and r(4) + 20 - 1.75w.
        const std::int64_t hp = !asks ? -1
                                : row.limited ? trunc((twin.nextIntUpTo(10) + 5 * Y1008) * w * 1.5)
                                              : trunc((twin.nextIntUpTo(15) + 10) * Y1008 * w * 1.5);
        const double mpgBase = !asks ? 0 : row.limited ? twin.nextIntUpTo(4) + 14 - 2 * w : twin.nextIntUpTo(4) + 20 - 1.75 * w;
        const float F = asks ? static_cast<float>((row.mpg - 3) / mpgBase) : 0;
        const std::int64_t mpg = asks && row.mpg >= 4 && row.mpg < 201 ? trunc(row.mpg) : -1;
        const std::int64_t cargo = trunc((twin.nextIntUpTo(200) + (row.city ? 150 : 200)) * k * 1.2 * 1.5 + 200);
        const std::int64_t torque = asks ? trunc(double(v / 100 + 25) * Y1005 * 2) : -1;
        const std::int64_t weight = asks ? trunc((twin.nextIntUpTo(300) + 500 + cargo / 50) * Y1008 * 1.25) : -1;
        const int a = row.year - 1899;
        const std::int64_t topSpeed =
            !asks ? -1
            : row.fewMoreTurns
                ? trunc((twin.nextIntUpTo(80) + 40) * Y1005 * row.Sp)
                : trunc((twin.nextIntUpTo(static_cast<std::uint32_t>(a / 2 + 15)) + a / 3.5 + 20) * Y1005 * row.Sp);
        sql("UPDATE ContractCustomers SET HPMOD = " + std::string(asks ? "1.5" : "0") + ", FuelMOD = " +
            std::to_string(double(F)) + ", TorqueMOD = " + (asks ? "2" : "0") +
            ", WeightMOD = " + (asks ? "1.25" : "0") +
            ", topSpeedModifier = " + (asks ? std::to_string(row.Sp) : "0") + ", latgModifier = " + (asks ? "0.75" : "0"));

        std::list<std::string> all, open;
        int next = 1;
        gd->random().seed(seed);
        if (row.city)
            gd->generateContractRequest(2, "Car", false, "1", 1, 1000000, "Chad", all, open, next, true, {}, "Oakton");
        else
            gd->generateContractRequest(1, "Car", row.limited, "Chad", 1, 1000000, "Chad", all, open, next, false, {}, "");
        EXPECT_EQ(value("SELECT Units || '|' || ContractPeriod || '|' || UnitCosts || '|' || SigningBonus || '|' || "
                        "Penalty || '|' || CAST(CargoReq AS INTEGER) FROM ContractRequests"),
                  std::to_string(units) + "|" + std::to_string(period) + "|" + std::to_string(unitCosts) + "|" +
                      std::to_string(q) + "|" + std::to_string(penalty) + "|" + std::to_string(cargo));
        EXPECT_EQ(value("SELECT HP || '|' || CAST(EngineMPG AS INTEGER) || '|' || Torque || '|' || "
                        "CAST(vehicleWeight AS INTEGER) || '|' || CAST(vehicleTopSpeed AS INTEGER) || '|' || "
                        "printf('%g', vehicleLatG) FROM ContractRequests"),
                  std::to_string(hp) + "|" + std::to_string(mpg) + "|" + std::to_string(torque) + "|" +
                      std::to_string(weight) + "|" + std::to_string(topSpeed) + "|" + (asks ? "0.75" : "-1"));
        // Open from this month (June) for 3 x r(4) + 9 more; r(period / 4) + period / 12 failures
        // tolerated.
        const int T = row.year * 12 + 6;
        EXPECT_EQ(value("SELECT StartRequestTurn || '|' || EndRequestTurn || '|' || FailureFlags FROM ContractRequests"),
                  std::to_string(T) + "|" + std::to_string(T + 3 * endDraw + 9) + "|" + std::to_string(tolerated));
    }
}

// A vehicle customer whose fuel limit is "-1" names the most popular fuel only when its first
// draw r(4) is above 2 (one vehicle type, so the type costs no draw); "-2" always names one.
TEST_F(FleetContracts, AVehicleRequestsOpenFuelLimitFollowsItsDraw) {
    sql("DELETE FROM CarTypes; DELETE FROM FuelComponents");
    sql("INSERT INTO CarTypes (IndexID, CarType, Year, Death, MilitaryFleet, CivilFleet, Cargo, WealthIndex, NApop, EUpop, "
        "SApop, AFpop, ASpop, AUpop) VALUES (4, 'Truck', 1890, 2100, 1, 1, 1, 1, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3)");
    sql("INSERT INTO FuelComponents (Name, Year, Death, PopularityValues, Fuel_Power, Fuel_Fuel, Fuel_Weight) VALUES "
        "('Diesel', 1900, 2100, 0.9, 0, 0, 0)");
    // A fuel needs a popularity above 0.05 and to be alive in 1950 (built by then, not dead in it);
    // with none "-2" is kept.
    struct Case {
        const char* limit;
        std::uint32_t firstDraw;
        const char* fuel;
        const char* diesel = "PopularityValues = 0.9, Year = 1900, Death = 2100";
        // The seed draws a 5 first, which a draw of 0..5 would keep (above 2) where the draw of
        // 0..4 draws again, so that the bound of 4 is held too.
        bool widerAbove = false;
    } cases[] = {{"-1", 2, "0"}, {"-1", 2, "0", "PopularityValues = 0.9", true}, {"-1", 3, "Diesel"},
                 {"-1", 4, "Diesel"}, {"-2", 0, "Diesel"},
                 {"-2", 0, "-2", "PopularityValues = 0.05"}, {"-2", 0, "Diesel", "PopularityValues = 0.051"},
                 {"-2", 0, "-2", "Death = 1950"}, {"-2", 0, "Diesel", "Death = 1951, Year = 1950"},
                 {"-2", 0, "-2", "Year = 1951"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.limit) + " with " + std::to_string(c.firstDraw) + ", " + c.diesel);
        sql("UPDATE FuelComponents SET PopularityValues = 0.9, Year = 1900, Death = 2100");
        sql(std::string("UPDATE FuelComponents SET ") + c.diesel);
        sql("DELETE FROM ContractRequests; DELETE FROM ContractCustomers");
        sql(std::string("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, "
                        "WeightMOD, FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, "
                        "fuelTypeLimit, vehicleTypeLimit, UnitNumber, UnitPrice) VALUES (1, 'Car', 'Army', 1, 1, 1, 1800, "
                        "2100, 0, 0, 0, 0, 1, 0, 0, '") + c.limit + "', '-1', 1, 1)");
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            RandomGenerator wider = probe;
            if (probe.nextIntUpTo(4) == c.firstDraw && (!c.widerAbove || wider.nextIntUpTo(5) > 2)) break;
        }
        std::list<std::string> all, open;
        int next = 1;
        gd->random().seed(seed);
        gd->generateContractRequest(1, "Car", false, "Chad", 1, 1000000, "Chad", all, open, next, false, {}, "");
        EXPECT_EQ(value("SELECT FuelLimits FROM ContractRequests"), c.fuel);
    }
    // "-2" names the most popular fuel (within the noise of 0.19 either way): Diesel at 0.9 before
    // Petrol at 0.2, listed first, whatever their figures.
    sql("DELETE FROM FuelComponents");
    sql("INSERT INTO FuelComponents (Name, Year, Death, PopularityValues, Fuel_Power, Fuel_Fuel, Fuel_Weight) VALUES "
        "('Petrol', 1900, 2100, 0.2, 0, 0, 100), ('Diesel', 1900, 2100, 0.9, 0, 0, 0)");
    sql("DELETE FROM ContractRequests; UPDATE ContractCustomers SET fuelTypeLimit = '-2'");
    std::list<std::string> all, open;
    int next = 1;
    gd->generateContractRequest(1, "Car", false, "Chad", 1, 1000000, "Chad", all, open, next, false, {}, "");
    EXPECT_EQ(value("SELECT FuelLimits FROM ContractRequests"), "Diesel");
    // The vehicle type must be alive in 1950: out by then and not ended in it; else none (-1).
    for (auto [window, type] : {std::pair{"Year = 1950, Death = 2100", "4"}, {"Year = 1951, Death = 2100", "-1"},
                                {"Year = 1890, Death = 1951", "4"}, {"Year = 1890, Death = 1950", "-1"}}) {
        sql(std::string("DELETE FROM ContractRequests; UPDATE CarTypes SET ") + window);
        gd->generateContractRequest(1, "Car", false, "Chad", 1, 1000000, "Chad", all, open, next, false, {}, "");
        EXPECT_EQ(value("SELECT VehicleType FROM ContractRequests"), type) << window;
    }
    // A customer's type limit keeps only the types it names (split at "/"); "0" and "-1" limit
    // nothing, and a list naming no type in the table leaves none (-1).
    sql("UPDATE CarTypes SET Year = 1890, Death = 2100");
    for (auto [limit, type] : {std::pair{"Truck", "4"}, {"Sedan/Truck", "4"}, {"Truck/Sedan", "4"}, {"Sedan", "-1"},
                               {"0", "4"}, {"-1", "4"}}) {
        sql(std::string("DELETE FROM ContractRequests; UPDATE ContractCustomers SET vehicleTypeLimit = '") + limit + "'");
        gd->generateContractRequest(1, "Car", false, "Chad", 1, 1000000, "Chad", all, open, next, false, {}, "");
        EXPECT_EQ(value("SELECT VehicleType FROM ContractRequests"), type) << limit;
    }
}

// An open fuel limit takes the lowest of popularity + RANDOM() % 20 / 100 (within 0.19 either way) +
// (Fuel_Power x TorqueMOD + Fuel_Fuel x FuelMOD + Fuel_Weight x WeightMOD) / 300. With 100 x 30 = 3,000
// in one of the three the term of Petrol is 10: 0.9 + 10 = 10.9 against Diesel's 10.25, more than the
// random spread apart, so Diesel comes first; Diesel at 11.3 lets Petrol win instead.
TEST_F(FleetContracts, AnOpenFuelLimitWeighsAFuelsFiguresByAThreeHundredth) {
    sql("DELETE FROM CarTypes");
    sql("INSERT INTO CarTypes (IndexID, CarType, Year, Death, MilitaryFleet, CivilFleet, Cargo, WealthIndex, NApop, EUpop, "
        "SApop, AFpop, ASpop, AUpop) VALUES (4, 'Truck', 1890, 2100, 1, 1, 1, 1, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3)");
    std::uint32_t seed = 1;
    for (;; ++seed) {
        RandomGenerator probe;
        probe.seed(seed);
        if (probe.nextIntUpTo(4) == 3) break;
    }
    for (const auto& [figure, modifier] : {std::pair{"Fuel_Weight", "WeightMOD"}, std::pair{"Fuel_Power", "TorqueMOD"},
                                          std::pair{"Fuel_Fuel", "FuelMOD"}})
        for (const auto& [diesel, fuel] : {std::pair{"10.25", "Diesel"}, std::pair{"11.3", "Petrol"}}) {
            SCOPED_TRACE(std::string(figure) + ", Diesel at " + diesel);
            sql("DELETE FROM ContractRequests; DELETE FROM ContractCustomers; DELETE FROM FuelComponents");
            sql(std::string("INSERT INTO FuelComponents (Name, Year, Death, PopularityValues, Fuel_Power, Fuel_Fuel, "
                            "Fuel_Weight) VALUES ('Diesel', 1900, 2100, ") + diesel + ", 0, 0, 0), ('Petrol', 1900, 2100, "
                            "0.9, 0, 0, 0)");
            sql(std::string("UPDATE FuelComponents SET ") + figure + " = 100 WHERE Name = 'Petrol'");
            sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, "
                "WeightMOD, FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, fuelTypeLimit, "
                "vehicleTypeLimit, UnitNumber, UnitPrice) VALUES (1, 'Car', 'Army', 1, 1, 1, 1800, 2100, 0, 0, 0, 0, 1, 0, "
                "0, '-1', '-1', 1, 1)");
            sql(std::string("UPDATE ContractCustomers SET ") + modifier + " = 30");
            std::list<std::string> all, open;
            int next = 1;
            gd->random().seed(seed);
            gd->generateContractRequest(1, "Car", false, "Chad", 1, 1000000, "Chad", all, open, next, false, {}, "");
            EXPECT_EQ(value("SELECT FuelLimits FROM ContractRequests"), fuel);
        }
}

// The noise of a vehicle's fuel ranking is the database's draw modulo 20 in hundredths: for "-2"
// the highest PopularityValues + (RANDOM() % 20) / 100 - 0.08 first, for "-1" (on a first draw
// r(4) above 2) the lowest PopularityValues + RANDOM() % 20 / 100 first, the figures' terms 0 here.
// The database's seed draws 10 for Petrol, listed first, and 0 for Diesel, so Petrol's popularity
// of 0.5 gains a tenth on Diesel's: Diesel at 0.595 ranks below Petrol, at 0.605 above it. (The
// seed's draws modulo 21 are not 10 apart, so that a noise of another width ranks them otherwise.)
TEST_F(FleetContracts, AVehicleFuelsRankingNoiseIsTheDatabasesDrawInHundredths) {
    sql("DELETE FROM CarTypes; DELETE FROM FuelComponents");
    sql("INSERT INTO FuelComponents (Name, Year, Death, PopularityValues, Fuel_Power, Fuel_Fuel, Fuel_Weight) VALUES "
        "('Petrol', 1900, 2100, 0.5, 0, 0, 0), ('Diesel', 1900, 2100, 0.5, 0, 0, 0)");
    std::uint64_t sqlSeed = 1;
    for (;; ++sqlSeed) {
        db::SqlRandom probe(sqlSeed);
        const std::int64_t petrol = probe.next(), diesel = probe.next();
        if (petrol % 20 == 10 && diesel % 20 == 0 && petrol % 21 - diesel % 21 != 10) break;
    }
    std::uint32_t seed = 1;
    for (;; ++seed) {
        RandomGenerator probe;
        probe.seed(seed);
        if (probe.nextIntUpTo(4) > 2) break;
    }
    const struct {
        const char* limit;
        const char* diesel;  // its popularity
        const char* fuel;
    } rows[] = {{"-2", "0.595", "Petrol"}, {"-2", "0.605", "Diesel"}, {"-1", "0.595", "Diesel"}, {"-1", "0.605", "Petrol"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.limit) + ", Diesel at " + row.diesel);
        sql(std::string("UPDATE FuelComponents SET PopularityValues = ") + row.diesel + " WHERE Name = 'Diesel'");
        sql("DELETE FROM ContractRequests; DELETE FROM ContractCustomers");
        sql(std::string("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, "
                        "WeightMOD, FuelMOD, HPMOD, TorqueMOD, cargoSpecModifier, latgModifier, topSpeedModifier, "
                        "fuelTypeLimit, vehicleTypeLimit, UnitNumber, UnitPrice) VALUES (1, 'Car', 'Army', 1, 1, 1, 1800, "
                        "2100, 0, 0, 0, 0, 1, 0, 0, '") + row.limit + "', '-1', 1, 1)");
        std::list<std::string> all, open;
        int next = 1;
        gd->random().seed(seed);
        gd->database().SeedRandom(sqlSeed);
        gd->generateContractRequest(1, "Car", false, "Chad", 1, 1000000, "Chad", all, open, next, false, {}, "");
        EXPECT_EQ(value("SELECT FuelLimits FROM ContractRequests"), row.fuel);
    }
}

// An engine request of kind 2 (engine size 2, government 0, 1,000,000 people), its draws up to
// the units replayed: S = trunc((r(5000) + 10,000) x 2), so a size draw of 0 gives S = 20,000 and
// B = trunc(2,500 - 0.123 S) = 40, one of 1 to 204 S = 20,002 to 20,408 and B = trunc(1,000,000 /
// S) = 49. Units = trunc(r(trunc(0.8 B)) + 1,000,000 / 100,000 + 0.2 B + 1). Under 50 units the
// request carries a surcharge trunc(Y1025 x 30,000 x 50 / Units); without a price the penalty is
// trunc(S x Y1025 / 50 x Units + 1 + surcharge). The row's seed also leaves the price undrawn.
TEST_F(FleetContracts, AnEngineRequestsSizeUnitsAndSmallOrderSurcharge) {
    sql("INSERT INTO ContractCustomers (IndexID, Catagory, Name, IsProject, Type, IsMilitary, Birth, Death, WeightMOD, "
        "FuelMOD, HPMOD, WidthMOD, LengthMOD, TorqueMOD, fuelTypeLimit, layoutTypeLimit, cylinderTypeLimit, EngineSize, "
        "UnitNumber, UnitPrice) VALUES (1, 'Engine', 'Navy', 1, 2, 1, 1800, 2100, 0, 0, 0, 0, 0, 0, '0', '0', '0', 2, 1, "
        "1)");
    const double Y1025 = gd->yearFactor(1.025f);
    struct Row {
        bool above;       // a size draw of 1 to 204, else 0
        int unitsDraw;    // -1: any
        int units;        // -1: r + 19
    } rows[] = {
        {false, -1, -1},  // r + 10 + 8 + 1
        {true, 29, 49},   // 29 + 10 + 9.8 + 1 = 49.8
        {true, 30, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.above ? "above" : "at") + " 20,000, units draw " + std::to_string(row.unitsDraw));
        bool checked = false;
        RandomGenerator probe;
        for (std::uint32_t seed = 1; !checked && seed < 1000000; ++seed) {
            probe.seed(seed);
            const std::uint32_t size = engineSizeDraw(probe, 5000);
            if (row.above ? size < 1 || size > 204 : size != 0) continue;
            const std::int64_t S = 2 * (size + 10000), B = row.above ? 49 : 40;
            const auto r8 = static_cast<int>(probe.nextIntUpTo(static_cast<std::uint32_t>(0.8 * B)));
            if (row.unitsDraw >= 0 && r8 != row.unitsDraw) continue;
            const std::int64_t units = row.units >= 0 ? row.units : r8 + 19;
            ASSERT_EQ(units, static_cast<std::int64_t>(r8 + 10 + 0.2 * B + 1));
            const std::int64_t surcharge = units < 50 ? static_cast<std::int64_t>(Y1025 * 30000 * 50 / double(units)) : 0;
            sql("DELETE FROM ContractRequests");
            std::list<std::string> all, open;
            int next = 1;
            gd->random().seed(seed);
            gd->generateContractRequest(1, "Engine", false, "Chad", 0, 1000000, "Chad", all, open, next, false, {}, "");
            EXPECT_EQ(value("SELECT Units FROM ContractRequests"), std::to_string(units));
            if (value("SELECT UnitCosts FROM ContractRequests") != "-1") continue;  // priced: the penalty is drawn
            EXPECT_EQ(value("SELECT Penalty FROM ContractRequests"),
                      std::to_string(static_cast<std::int64_t>(double(S) * Y1025 / 50 * double(units) + 1 +
                                                               double(surcharge))));
            checked = true;
        }
        EXPECT_TRUE(checked) << "a seed with these draws and no price";
    }
}

// An engine request runs r(24) + 12 months and tolerates r(period / 4) + period / 12 failed months:
// a twelfth of the period, whole, on top of the draw. Periods 12, 23, 24 and 36 sit on each side of
// the steps of a twelfth.
TEST_F(FleetContracts, AnEngineRequestToleratesATwelfthOfItsPeriodAndItsDraw) {
    engineCustomer(2, 1, 0, 1, 1, 0, 0, 1);
    for (const std::uint32_t periodDraw : {0u, 11u, 12u, 24u}) {
        const std::uint32_t period = periodDraw + 12;
        std::uint32_t seed = 1, failureDraw = 0;
        for (; seed < 100000; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            probe.nextIntUpTo(7);
            if (probe.nextIntUpTo(24) != periodDraw) continue;
            failureDraw = probe.nextIntUpTo(period / 4);
            break;
        }
        ASSERT_LT(seed, 100000u);
        sql("DELETE FROM ContractRequests");
        std::list<std::string> all, open;
        int next = 1;
        gd->random().seed(seed);
        gd->generateContractRequest(1, "Engine", false, "Chad", 1, 3000000, "Chad", all, open, next, false, {}, "Oakton");
        EXPECT_EQ(value("SELECT ContractPeriod || '|' || FailureFlags FROM ContractRequests"),
                  std::to_string(period) + "|" + std::to_string(failureDraw + period / 12))
            << "period " << period;
    }
}

// Engine requests of every kind in 1899, where every year factor is 1, for 3,000,000 people under
// government 1 (g3 = g1 = 3), engine size 1 and width, length and weight modifiers 1. Each row
// fixes the size draw, so S and B are whole figures; the volume draw r8 = r(trunc(0.8 B)) stays
// free and Units = trunc(V) follows it, V as worked in the row. Sizes: width (S/300, S/150 or
// S/350) + 10, length (S/300, S/150 or S/200) + 12; weight S / 11.5 + 100, S / 5.5 + 500 or
// S / 10 + 50. Without a price the penalty is trunc(S / D x Units + 1 + I), I = trunc(1,500,000 /
// Units) under 50 units.
TEST_F(FleetContracts, AnEngineRequestsVolumeSizesAndPenaltyFollowItsKind) {
    gd->currentYear = 1899;
    gd->computeYearFactors();
    ASSERT_EQ(gd->yearFactor(1.008f), 1.0f);
    ASSERT_EQ(gd->yearFactor(1.025f), 1.0f);
    struct Row {
        const char* what;
        int kind, military;
        std::uint32_t sizeBound, sizeDraw;
        std::int64_t S, r8Bound;
        int unitsPerDraw, unitsBase;  // Units = unitsPerDraw x r8 + unitsBase
        std::int64_t width, length, weight;
        int D;
        double W = 1;          // the weight modifier
        bool limited = false;  // kept to the country: open for 3 x r(2) + 9 more, the volume as any other
    } rows[] = {
        // S = 10,000, B = trunc(2,500 - 1,230) = 1,270: (r8 + 30 + 254) x 3 + 1.
        {"kind 2, army", 2, 1, 5000, 0, 10000, 1016, 3, 853, 43, 45, 969, 50},
        {"kind 2, army, kept to the country", 2, 1, 5000, 0, 10000, 1016, 3, 853, 43, 45, 969, 50, 1, true},
        // S = 10,001, B = trunc(1,269.877) = 1,269: (r8 + 30 + 253.8) x 3 + 1; weight 869.65 + 100.
        {"kind 2, city", 2, 0, 5000, 1, 10001, 1015, 3, 852, 43, 45, 969, 50},
        // S = 10,200, B = trunc(2,500 - 1,254.6) = 1,245: (r8 + 30 + 249) x 3 + 1; width 34 + 10 and
        // length 34 + 12 (10,200 / 300 is whole), weight 886.96 + 100.
        {"kind 2, city, S = 10,200", 2, 0, 5000, 200, 10200, 996, 3, 838, 44, 46, 986, 50},
        // S = 12,000, B = trunc(2,500 - 1,476) = 1,024: (r8 + 12 + 204.8) x 3 + 1 = 3 r8 + 651.4.
        {"kind 3, army", 3, 1, 18000, 0, 12000, 819, 3, 651, 44, 72, 1250, 30},
        // S = 20,000 is not above 20,000: B = trunc(2,500 - 2,460) = 40; r8 + 15 + 8 + 1.
        {"kind 3, city, S = 20,000", 3, 0, 18000, 8000, 20000, 32, 1, 24, 67, 112, 2050, 80},
        // S = 20,001: B = trunc(1,000,000 / 20,001) = 49; r8 + 15 + 9.8 + 1.
        {"kind 3, city, S = 20,001", 3, 0, 18000, 8001, 20001, 39, 1, 25, 67, 112, 2050, 80},
        // S = 20,005, weight modifier 2: (S / 10 + 50) x 2 with the whole tenth, 2,000: 4,100 (not 4,101).
        {"kind 3, city, S = 20,005, weight x 2", 3, 0, 18000, 8005, 20005, 39, 1, 25, 67, 112, 4100, 80, 2},
        // S = 25,000, B = 40: (r8 + 3 + 8) x 3 + 1; weight 4,545.45 + 500.
        {"kind 4, army", 4, 1, 10000, 0, 25000, 32, 3, 34, 176, 178, 5045, 10},
        // r8 + 4 + 8 + 1.
        {"kind 4, city", 4, 0, 10000, 0, 25000, 32, 1, 13, 176, 178, 5045, 80},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engineCustomer(row.kind, row.military, row.W, 0, 0, 1, 1, 0);
        bool checked = false;
        RandomGenerator probe;
        for (std::uint32_t seed = 1; !checked && seed < 3000000; ++seed) {
            probe.seed(seed);
            std::uint32_t endDraw = 0;
            if (engineSizeDraw(probe, row.sizeBound, &endDraw, row.limited) != row.sizeDraw) continue;
            const auto r8 = static_cast<std::int64_t>(probe.nextIntUpTo(static_cast<std::uint32_t>(row.r8Bound)));
            const std::int64_t units = row.unitsPerDraw * r8 + row.unitsBase;
            const std::int64_t surcharge = units < 50 ? 1500000 / units : 0;
            sql("DELETE FROM ContractRequests");
            std::list<std::string> all, open;
            int next = 1;
            gd->random().seed(seed);
            gd->generateContractRequest(1, "Engine", row.limited, "Chad", 1, 3000000, "Chad", all, open, next,
                                        row.military == 0, {}, "Oakton");
            EXPECT_EQ(value("SELECT Units || '|' || EngineWidth || '|' || EngineLength || '|' || EngineWeight FROM "
                            "ContractRequests"),
                      std::to_string(units) + "|" + std::to_string(row.width) + "|" + std::to_string(row.length) + "|" +
                          std::to_string(row.weight));
            // Power, torque and economy not asked for (modifiers 0) stay 0.
            EXPECT_EQ(value("SELECT HP || '|' || Torque || '|' || CAST(EngineMPG AS INTEGER) FROM ContractRequests"),
                      "0|0|0");
            // Open from this month for 3 x r(7) + 15 more (3 x r(2) + 9 when kept to the country).
            const int T = gd->currentYear * 12 + gd->currentTurn;
            EXPECT_EQ(value("SELECT StartRequestTurn || '|' || EndRequestTurn || '|' || CountryLimit FROM ContractRequests"),
                      std::to_string(T) + "|" + std::to_string(T + 3 * int(endDraw) + (row.limited ? 9 : 15)) + "|" +
                          (row.limited ? "1" : "0"));
            if (value("SELECT UnitCosts FROM ContractRequests") != "-1") continue;  // priced: the penalty is drawn
            EXPECT_EQ(value("SELECT Penalty FROM ContractRequests"),
                      std::to_string(static_cast<std::int64_t>(double(row.S) / row.D * double(units) + 1 + double(surcharge))));
            checked = true;
        }
        EXPECT_TRUE(checked) << "a seed with this size draw and no price";
    }
}

// An engine's size draw keeps to its kind's bound: r(5000), r(18000) and r(10000) draw again on a
// first try of 5,001, 18,001 and 10,001, which a bound one wider would take. On the first seed
// whose size draw first tries just past its bound and whose request is unpriced, in 1899 (every
// year factor 1), for 3,000,000 people under government 1 (g1 = 3), engine size 1 and width,
// length and weight modifiers 1:
//   kind 2, army: S = 10,000 + 2,109 = 12,109, B = trunc(2,500 - 0.123 S) = 1,010, r8 = 570 of
//     808: Units = (570 + 30 + 202) x 3 + 1 = 2,407, 114 a month over 21; width 40 + 10, length
//     40 + 12, weight trunc(1,052.96 + 100); penalty trunc(S / 50 x 2,407 + 1) = 582,928;
//   kind 3, city: S = 12,000 + 11,640 = 23,640, B = trunc(1,000,000 / S) = 42, r8 = 30 of 33:
//     Units = trunc(30 + 15 + 8.4 + 1) = 54, 1 a month over 34; width 67 + 10, length 118 + 12,
//     weight 2,364 + 50; penalty trunc(S / 80 x 54 + 1) = 15,958;
//   kind 4, army: S = 25,000 + 6,260 = 31,260, B = 31, r8 = 17 of 24: Units = trunc((17 + 3 +
//     6.2) x 3 + 1) = 79, 2 a month over 30; width 208 + 10, length 208 + 12, weight
//     trunc(5,683.64 + 500); penalty trunc(S / 10 x 79 + 1) = 246,955.
// No power, torque or economy is asked (0). Open from June 1899 (turn 22,794) for 3 x r(7) + 15.
TEST_F(FleetContracts, AnEngineRequestsSizeDrawKeepsToItsKindsBound) {
    gd->currentYear = 1899;
    gd->computeYearFactors();
    const struct {
        int kind, military;
        std::uint32_t bound;
        const char* figures;  // Units|UnitsPerMonth|period|tolerated|width|length|weight|penalty|HP|Torque|mpg|start|end
    } rows[] = {{2, 1, 5000, "2407|114|21|2|50|52|1152|582928|0|0|0|22794|22827"},
                {3, 0, 18000, "54|1|34|5|77|130|2414|15958|0|0|0|22794|22827"},
                {4, 1, 10000, "79|2|30|8|218|220|6183|246955|0|0|0|22794|22809"}};
    for (const auto& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind));
        engineCustomer(row.kind, row.military, 1, 0, 0, 1, 1, 0);
        std::uint32_t mask = 1;
        while (mask < row.bound) mask = mask * 2 + 1;
        bool checked = false;
        for (std::uint32_t seed = 1; !checked && seed < 1000000; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            probe.nextIntUpTo(7);
            const std::uint32_t period = probe.nextIntUpTo(24) + 12;
            probe.nextIntUpTo(period / 4);
            // The size draw's first try, of the bits its bound takes.
            if ((probe.nextInt() & mask) != row.bound + 1) continue;
            sql("DELETE FROM ContractRequests");
            std::list<std::string> all, open;
            int next = 1;
            gd->random().seed(seed);
            gd->generateContractRequest(1, "Engine", false, "Chad", 1, 3000000, "Chad", all, open, next,
                                        row.military == 0, {}, "Oakton");
            if (value("SELECT UnitCosts FROM ContractRequests") != "-1") continue;  // priced: the penalty is drawn
            EXPECT_EQ(value("SELECT Units || '|' || UnitsPerMonth || '|' || ContractPeriod || '|' || FailureFlags || '|' || "
                            "EngineWidth || '|' || EngineLength || '|' || EngineWeight || '|' || Penalty || '|' || HP || "
                            "'|' || Torque || '|' || CAST(EngineMPG AS INTEGER) || '|' || StartRequestTurn || '|' || "
                            "EndRequestTurn FROM ContractRequests"),
                      row.figures)
                << "seed " << seed;
            checked = true;
        }
        EXPECT_TRUE(checked) << "a seed whose size draw first tries one past its bound and no price";
    }
}

// An engine customer of a kind without sizes of its own (5) asks one unit with no size limits;
// its economy reads "none" (0) without a fuel modifier and "not met" (-1) with one. Its penalty
// is 0 without a price; with one (its draws: the end r(7), the period r(24), the tolerated
// failures r(period / 4), then the price's r(1) of 1) the unit cost is trunc(0.875 x -1) = 0, the
// bonus 0 and the penalty trunc(u x 0 + 0 + 3) = 3.
TEST_F(FleetContracts, AnEngineRequestOfAnotherKindAsksOneUnitAndNoSizes) {
    struct Row {
        double F;
        bool priced;
        const char* figures;  // Units | HP | Torque | mpg | width | length | weight | costs | bonus | penalty
    } rows[] = {{0, false, "1|0|0|0|-1|-1|-1|-1|-1|0"}, {0.5, false, "1|0|0|-1|-1|-1|-1|-1|-1|0"},
                {0, true, "1|0|0|0|-1|-1|-1|0|0|3"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.F) + (row.priced ? " priced" : ""));
        engineCustomer(5, 1, 1, row.F, 1, 1, 1, 1);
        sql("DELETE FROM ContractRequests");
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            probe.nextIntUpTo(7);
            const std::uint32_t period = probe.nextIntUpTo(24) + 12;
            probe.nextIntUpTo(period / 4);
            if ((probe.nextIntUpTo(1) == 1) == row.priced) break;
        }
        gd->random().seed(seed);
        std::list<std::string> all, open;
        int next = 1;
        gd->generateContractRequest(1, "Engine", false, "Chad", 1, 3000000, "Chad", all, open, next, false, {}, "Oakton");
        EXPECT_EQ(value("SELECT Units || '|' || HP || '|' || Torque || '|' || CAST(EngineMPG AS INTEGER) || '|' || "
                        "EngineWidth || '|' || EngineLength || '|' || EngineWeight || '|' || UnitCosts || '|' || "
                        "SigningBonus || '|' || Penalty FROM ContractRequests"),
                  row.figures);
    }
}

// An engine request's customer and its memo line by kind: a civilian customer of kind 3 or 4 is
// named by its text with the city, one of kind 2 by the project itself, whose line then starts
// with text 3515 and the city; a military customer is named with the place.
TEST_F(FleetContracts, AnEngineRequestsCustomerAndLineFollowItsKind) {
    services->words[3500] = "Project {0}";
    services->words[3515] = "Open in {0}:";
    services->words[3519] = "{0} Works";
    services->words[3521] = "{0} Yards";
    services->words[3507] = "{0} Army";
    // The request's description, by kind, with the place shown.
    services->words[3497] = "Any work in {0}";
    services->words[3518] = "Plant work in {0}";
    services->words[3520] = "Yard work in {0}";
    services->words[3505] = "Army vehicles for {0}";
    const struct {
        int kind, military;
        const char* customer;  // "=" for the project's own name
        const char* lineStart;
        const char* about;
    } rows[] = {
        {2, 0, "=", "Open in Oakton: ", "Any work in Oakton"},
        {3, 0, "Oakton Works", "Oakton Works ", "Plant work in Oakton"},
        {4, 0, "Oakton Yards", "Oakton Yards ", "Yard work in Oakton"},
        {2, 1, "Chad Army", "Chad Army ", "Army vehicles for Chad"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.kind) + " " + std::to_string(r.military));
        engineCustomer(r.kind, r.military, 1, 0, 1, 1, 1, 1);
        sql("DELETE FROM ContractRequests");
        std::list<std::string> all, open;
        int next = 1;
        gd->generateContractRequest(1, "Engine", false, "Chad", 1, 3000000, "Chad", all, open, next, false, {}, "Oakton");
        const std::string project = value("SELECT ProjectName FROM ContractRequests");
        ASSERT_FALSE(project.empty());
        EXPECT_EQ(value("SELECT CustomerName FROM ContractRequests"), *r.customer == '=' ? project : r.customer);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all.front(), r.lineStart + project);
        EXPECT_EQ(value("SELECT About FROM ContractRequests"), r.about);
    }
}

// An engine customer with the open fuel limit "-1" and no layout or cylinder limit: its first draw
// r(3) of 1 asks no fuel ("0"); any other looks among the layout's fuels and the limit's own names,
// finds none and keeps "-1".
TEST_F(FleetContracts, AnEngineRequestsOpenFuelLimitFollowsItsFirstDraw) {
    for (const auto& [draw, fuel] : {std::pair{0u, "-1"}, std::pair{1u, "0"}, std::pair{2u, "-1"}, std::pair{3u, "-1"}}) {
        SCOPED_TRACE(draw);
        engineCustomer(2, 1, 1, 1, 1, 1, 1, 1);
        sql("UPDATE ContractCustomers SET fuelTypeLimit = '-1'");
        sql("DELETE FROM ContractRequests");
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(3) == draw) break;
        }
        gd->random().seed(seed);
        std::list<std::string> all, open;
        int next = 1;
        gd->generateContractRequest(1, "Engine", false, "Chad", 1, 3000000, "Chad", all, open, next, false, {}, "Oakton");
        EXPECT_EQ(value("SELECT FuelLimits FROM ContractRequests"), fuel);
    }
}

// The noise of an engine's layout ranking is the database's draw modulo 25 in hundredths,
// whichever term the modifiers weigh (the fuel's when F is above Tq, else the power's; both
// figures 0 here). The customer names two layouts, so the game's generator draws nothing for
// them, and no cylinder or fuel limit. The layouts are read in the order of their names; the
// database's seed draws 10 for Inline, the first, and 0 for V, so Inline's popularity of 0.5
// gains a tenth on V's: V at 0.595 ranks below Inline, at 0.605 above it. (The seed's draws
// modulo 26 are not 10 apart, so that a noise of another width ranks them otherwise.)
TEST_F(FleetContracts, AnEngineLayoutsRankingNoiseIsTheDatabasesDrawInHundredths) {
    std::uint64_t sqlSeed = 1;
    for (;; ++sqlSeed) {
        db::SqlRandom probe(sqlSeed);
        const std::int64_t inline4 = probe.next(), v = probe.next();
        if (inline4 % 25 == 10 && v % 25 == 0 && inline4 % 26 - v % 26 != 10) break;
    }
    const struct {
        double F, Tq;
        const char* vPopularity;
        const char* layout;
    } rows[] = {{1, 0.5, "0.595", "Inline"}, {1, 0.5, "0.605", "V"}, {0.5, 1, "0.595", "Inline"}, {0.5, 1, "0.605", "V"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.F > row.Tq ? "by fuel" : "by power") + ", V at " + row.vPopularity);
        sql("DELETE FROM ContractRequests; DELETE FROM LayoutComponents");
        engineCustomer(2, 1, 0.5, row.F, 1, 1, 1, row.Tq);
        sql("UPDATE ContractCustomers SET layoutTypeLimit = 'V/Inline'");
        sql(std::string("INSERT INTO LayoutComponents (Name, Year, Death, popindex, Engine_PossibleCyl, "
                        "Engine_PossibleFuel, Engine_LayoutFuel, Engine_LayoutPower) VALUES ('V', 1900, 2100, ") +
            row.vPopularity + ", 'V6', 'Petrol', 0, 0), ('Inline', 1900, 2100, 0.5, 'V6', 'Petrol', 0, 0)");
        std::list<std::string> all, open;
        int next = 1;
        gd->database().SeedRandom(sqlSeed);
        gd->generateContractRequest(1, "Engine", false, "Chad", 1, 3000000, "Chad", all, open, next, false, {}, "Oakton");
        EXPECT_EQ(value("SELECT LayoutLimit || '|' || CylinderLimit || '|' || FuelLimits FROM ContractRequests"),
                  std::string(row.layout) + "|0|0");
    }
}

// An engine customer naming two layouts and leaving cylinders and fuel open ("-1") gets the best
// ranked of each: layouts by popindex + RANDOM() % 25 / 100 (within 0.24 either way) plus
// Engine_LayoutFuel x F / 120 when F is above Tq, else Engine_LayoutPower x Tq; then the layout's
// own cylinders by popindex + the same noise + (Cyl_Power x Tq + CylFuel x F + Cyl_Weight x W) / 120,
// and its fuels by PopularityValues + RANDOM() % 30 / 100 (within 0.29) + (Fuel_Power x Tq +
// Fuel_Fuel x F + Fuel_Weight x W) / 300. Each challenger (Inline, V8, Diesel) stands at a popularity
// just over its floor (0.02 or 0.1) with one weighted figure that makes a term of 10, against a
// favourite (V, V6, Petrol) at 9.4 with none: the challenger wins by more than the noise; at its
// floor, or with the term in the other branch, the favourite wins. The seed's draws r(10) above 7
// and r(3) not 1 pick the cylinders and the fuel.
TEST_F(FleetContracts, AnEngineRequestRanksLayoutsCylindersAndFuelsByItsModifiers) {
    struct Row {
        const char* what;
        double F, Tq, W;
        const char *inlineLayout, *v8, *diesel;  // changes to each challenger
        const char* picked;                      // layout | cylinders | fuel
        int cylinderDraw = -1;                   // the seed's draw r(10) for the cylinders; -1: any above 7
        int layoutDraw = -1;  // the seed's first draw r(10) for a layout left open ("-1"); -1: V and Inline named
    } rows[] = {
        {"layout by fuel", 1, 0.5, 0.5, "Death = 2100, Engine_LayoutFuel = 1200", "", "", "Inline|V6|Petrol"},
        {"layout by power", 0.5, 1, 0.5, "Death = 2100, Engine_LayoutPower = 10", "", "", "Inline|V6|Petrol"},
        {"F equal to Tq ranks by power", 1, 1, 0.5, "Death = 2100, Engine_LayoutFuel = 1200", "", "", "V|V6|Petrol"},
        {"layout at its floor", 1, 0.5, 0.5, "Death = 2100, Engine_LayoutFuel = 1200, popindex = 0.02", "", "",
         "V|V6|Petrol"},
        {"cylinders by power", 0.5, 1, 0.5, "", "Cyl_Power = 1200", "", "V|V8|Petrol"},
        {"cylinders by fuel", 1, 0.5, 0.5, "", "CylFuel = 1200", "", "V|V8|Petrol"},
        {"cylinders by weight", 0.5, 0.5, 1, "", "Cyl_Weight = 1200", "", "V|V8|Petrol"},
        {"cylinders at their floor", 0.5, 1, 0.5, "", "Cyl_Power = 1200, popindex = 0.02", "", "V|V6|Petrol"},
        {"fuel by power", 0.5, 1, 0.5, "", "", "Fuel_Power = 3000", "V|V6|Diesel"},
        {"fuel by fuel", 1, 0.5, 0.5, "", "", "Fuel_Fuel = 3000", "V|V6|Diesel"},
        {"fuel by weight", 0.5, 0.5, 1, "", "", "Fuel_Weight = 3000", "V|V6|Diesel"},
        {"fuel at its floor", 0.5, 1, 0.5, "", "", "Fuel_Power = 3000, PopularityValues = 0.1", "V|V6|Petrol"},
        // Each must be alive in 1950: built by then and not dying in it.
        {"layout built this year", 1, 0.5, 0.5, "Year = 1950, Death = 2100, Engine_LayoutFuel = 1200", "", "",
         "Inline|V6|Petrol"},
        {"layout built next year", 1, 0.5, 0.5, "Year = 1951, Death = 2100, Engine_LayoutFuel = 1200", "", "",
         "V|V6|Petrol"},
        {"layout dying this year", 1, 0.5, 0.5, "Death = 1950, Engine_LayoutFuel = 1200", "", "", "V|V6|Petrol"},
        {"cylinders built this year", 0.5, 1, 0.5, "", "Cyl_Power = 1200, Year = 1950", "", "V|V8|Petrol"},
        {"cylinders built next year", 0.5, 1, 0.5, "", "Cyl_Power = 1200, Year = 1951", "", "V|V6|Petrol"},
        {"cylinders dying this year", 0.5, 1, 0.5, "", "Cyl_Power = 1200, Death = 1950", "", "V|V6|Petrol"},
        {"fuel built this year", 0.5, 1, 0.5, "", "", "Fuel_Power = 3000, Year = 1950", "V|V6|Diesel"},
        {"fuel built next year", 0.5, 1, 0.5, "", "", "Fuel_Power = 3000, Year = 1951", "V|V6|Petrol"},
        {"fuel dying this year", 0.5, 1, 0.5, "", "", "Fuel_Power = 3000, Death = 1950", "V|V6|Petrol"},
        // Cylinders are picked only on a draw above 7: 8 picks, 7 asks none.
        {"cylinders on a draw of 8", 0.5, 1, 0.5, "", "Cyl_Power = 1200", "", "V|V8|Petrol", 8},
        {"no cylinders on a draw of 7", 0.5, 1, 0.5, "", "Cyl_Power = 1200", "", "V|0|Petrol", 7},
        // A layout left open is picked only on a draw above 7: 8 picks the best alive (V), 7 asks none ("0"),
        // and then no cylinders or fuels of a layout are found for the open limits, which stay "-1".
        {"an open layout on a draw of 8", 0.5, 1, 0.5, "", "", "", "V|V6|Petrol", -1, 8},
        {"no layout on a draw of 7", 0.5, 1, 0.5, "", "", "", "0|-1|-1", -1, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (r.layoutDraw >= 0 && probe.nextIntUpTo(10) != std::uint32_t(r.layoutDraw)) continue;
            const std::uint32_t cylinders = probe.nextIntUpTo(10);
            const bool fits = r.cylinderDraw < 0 ? cylinders > 7 : cylinders == std::uint32_t(r.cylinderDraw);
            if (fits && probe.nextIntUpTo(3) != 1) break;
        }
        sql("DELETE FROM ContractRequests; DELETE FROM LayoutComponents; DELETE FROM CylinderComponents; "
            "DELETE FROM FuelComponents");
        engineCustomer(2, 1, r.W, r.F, 1, 1, 1, r.Tq);
        sql(std::string("UPDATE ContractCustomers SET layoutTypeLimit = '") + (r.layoutDraw >= 0 ? "-1" : "V/Inline") +
            "', cylinderTypeLimit = '-1', fuelTypeLimit = '-1'");
        sql("INSERT INTO LayoutComponents (Name, Year, Death, popindex, Engine_PossibleCyl, Engine_PossibleFuel, "
            "Engine_LayoutFuel, Engine_LayoutPower) VALUES ('V', 1900, 2100, 9.4, 'V6/V8', 'Petrol/Diesel', 0, 0), "
            "('Inline', 1900, 1900, 0.021, 'V6/V8', 'Petrol/Diesel', 0, 0)");
        sql("INSERT INTO CylinderComponents (Name, Year, Death, popindex, Cyl_Power, CylFuel, Cyl_Weight) VALUES "
            "('V6', 1900, 2100, 9.4, 0, 0, 0), ('V8', 1900, 2100, 0.021, 0, 0, 0)");
        sql("INSERT INTO FuelComponents (Name, Year, Death, PopularityValues, Fuel_Power, Fuel_Fuel, Fuel_Weight) VALUES "
            "('Petrol', 1900, 2100, 9.4, 0, 0, 0), ('Diesel', 1900, 2100, 0.101, 0, 0, 0)");
        if (*r.inlineLayout) sql(std::string("UPDATE LayoutComponents SET ") + r.inlineLayout + " WHERE Name = 'Inline'");
        if (*r.v8) sql(std::string("UPDATE CylinderComponents SET ") + r.v8 + " WHERE Name = 'V8'");
        if (*r.diesel) sql(std::string("UPDATE FuelComponents SET ") + r.diesel + " WHERE Name = 'Diesel'");
        gd->random().seed(seed);
        std::list<std::string> all, open;
        int next = 1;
        gd->generateContractRequest(1, "Engine", false, "Chad", 1, 3000000, "Chad", all, open, next, false, {}, "Oakton");
        EXPECT_EQ(value("SELECT LayoutLimit || '|' || CylinderLimit || '|' || FuelLimits FROM ContractRequests"), r.picked);
    }
}

// The same engine requests (1899, 3,000,000 people, government 1, engine size 1 unless the row says
// otherwise, difficulty 1 so d = 75) asking for power, torque and economy (modifiers 1) at a price, on
// seeds whose draws up to the name are replayed and whose price draw r(1) is 1; the name is taken as
// its common form (a first draw of 1 to 10), or for a row named by a number as the model name's short
// form of a number alone (a first draw of 0, then r(1) of 0 twice, then r(10000)), which a company's
// name never takes. Kinds 2 and the army's 3 put the name into text 3500. Per kind, with the draws of
// the row's bounds:
//   HP: kind 2 r + S/100, army kind 4 S/200 + r, city kind 4 r + S/200, kind 3 r + S/70;
//   Torque: kind 2 15 + S/300 + r, kind 4 15 + S/500 + r, kind 3 20 + S/200 + r;
//   mpg = (10 - h - r(3)) + 3 with h = S/4000, S/12000 or S/3500;
//   A = r(trunc(75 / 1.25 + z)) + (75 + a) + s' + 1 + I / 10 with s' = S / s, and the base of
//   the penalty trunc(C x Units + 1 + I) with C = (s' + A) x 0.5, x 2 for the army's kind 4 and
//   / 1.5 for the army's kind 3. Unit cost: trunc(1,000 / (Units + 1,000) x 0.25 A + 0.75 A)
//   above 1,000 units, else trunc(0.875 A); bonus Units x (unit cost / (10 + r(10))); penalty
//   trunc(u x bonus + base + 3).
TEST_F(FleetContracts, AnEngineRequestsLimitsAndPriceFollowItsKind) {
    gd->currentYear = 1899;
    gd->computeYearFactors();
    gd->writeGameInfo("Difficulty_Setting", "1");
    ASSERT_EQ(gd->yearFactor(1.02f), 1.0f);
    ASSERT_EQ(gd->contractUnitPriceMod, 1.0f);
    struct Row {
        const char* what;
        int kind, military;
        std::uint32_t sizeBound, sizeDraw, r8Bound;
        int unitsPerDraw, unitsBase;
        std::uint32_t hpBound;
        int hpBase;
        std::uint32_t torqueBound;
        int torqueBase, h;
        int sPrime, a, z;
        double cDivisor;
        float F = 1;      // the economy modifier
        int economy = -1; // the economy draw r(3) the seed must give; -1: any
        double Tq = 1;    // the torque modifier: 0 asks no torque and draws none
        bool justPast = false;  // the price draw's first try is its bound + 1 exactly
        std::uint32_t from = 1;  // the first seed tried: such a seed is rare, so its row starts near the one found
        std::int64_t hpDraw = -1;  // the power draw the seed must give; -1: any
        bool numberName = false;   // the name's short form of a number alone
        // 1,001 units, one above the bar of the discount by units: government 0 (g1 = 1) and a
        // population of (746 - r8) x 100,000, so that V = r8 + 746 - r8 + 254 + 1.
        bool units1001 = false;
        double engineSize = 1;
    } rows[] = {
        {"kind 2, army", 2, 1, 5000, 0, 1016, 3, 853, 40, 100, 22, 48, 2, 50, 105, 130, 2},
        {"kind 2, city", 2, 0, 5000, 1, 1015, 3, 852, 40, 100, 22, 48, 2, 50, 105, 130, 2},
        {"kind 3, army", 3, 1, 18000, 0, 819, 3, 651, 48, 171, 40, 80, 3, 120, 205, 230, 1.5},
        {"kind 3, city", 3, 0, 18000, 8001, 39, 1, 25, 80, 285, 66, 120, 5, 133, 130, 155, 2},
        {"kind 4, army", 4, 1, 10000, 0, 32, 3, 34, 41, 125, 67, 65, 2, 500, 305, 200, 0.5},
        {"kind 4, city", 4, 0, 10000, 0, 32, 1, 13, 50, 125, 67, 65, 2, 250, 255, 200, 2},
        // Economy at a quarter: (10 - 5 - 1) x 0.25 + 3 = 4 is kept, (10 - 5 - 2) x 0.25 + 3 = 3.75 is not.
        {"kind 3, city, mpg 4", 3, 0, 18000, 8001, 39, 1, 25, 80, 285, 66, 120, 5, 133, 130, 155, 2, 0.25f, 1},
        {"kind 3, city, mpg 3", 3, 0, 18000, 8001, 39, 1, 25, 80, 285, 66, 120, 5, 133, 130, 155, 2, 0.25f, 2},
        {"kind 2, army, no torque", 2, 1, 5000, 0, 1016, 3, 853, 40, 100, 22, 48, 2, 50, 105, 130, 2, 1, -1, 0},
        // A bound one wider would take that first try of 191 instead of drawing again.
        {"kind 2, city, a first price try of 191", 2, 0, 5000, 1, 1015, 3, 852, 40, 100, 22, 48, 2, 50, 105, 130, 2, 1, -1,
         1, true, 3998000},
        // The power draw at its bound S / 250 = 48 exactly, which a bound one narrower would draw again.
        {"kind 3, army, a power draw of 48", 3, 1, 18000, 0, 819, 3, 651, 48, 171, 40, 80, 3, 120, 205, 230, 1.5, 1, -1, 1,
         false, 1567000, 48},
        // A model name, not a company's: a company's name would take letters on this draw.
        {"kind 4, army, named by a number", 4, 1, 10000, 0, 32, 3, 34, 41, 125, 67, 65, 2, 500, 305, 200, 0.5, 1, -1, 1,
         false, 818000, -1, true},
        // S = 25,200, B = trunc(1,000,000 / 25,200) = 39: (r8 + 3 + 7.8) x 3 + 1; the power draw at its bound
        // S / 600 = 42 exactly, which a bound of S / 601 = 41 would draw again.
        {"kind 4, army, S = 25,200, a power draw of 42", 4, 1, 10000, 200, 31, 3, 33, 42, 126, 68, 65, 2, 504, 305, 200,
         0.5, 1, -1, 1, false, 29000, 42},
        // trunc(1,000 / 2,001 x 0.25 A + 0.75 A) = 0.87494 A against trunc(0.875 A): one less when A is a
        // multiple of 8, which the seed's price draw gives.
        {"kind 2, army, 1,001 units", 2, 1, 5000, 0, 1016, 3, 853, 40, 100, 22, 48, 2, 50, 105, 130, 2, 1, -1, 1, false,
         1406000, -1, false, true},
        // Engine size 1.44: S = 36,000, B = trunc(1,000,000 / 36,000) = 27, r8 + 4 + 5.4 + 1; h = S / 12,000 = 3
        // exactly, where S / 12,001 would be 2.
        // The power draw at its bound S / 500 = 50 exactly, which a bound of S / 501 = 49 would draw again:
        // HP 125 + 50 = 175.
        {"kind 4, city, a power draw of 50", 4, 0, 10000, 0, 32, 1, 13, 50, 125, 67, 65, 2, 250, 255, 200, 2, 1, -1, 1,
         false, 1, 50},
        {"kind 4, city, S = 36,000", 4, 0, 10000, 0, 21, 1, 10, 72, 180, 97, 87, 3, 360, 255, 200, 2, 1, -1, 1, false,
         711000, -1, false, false, 1.44},
    };
    services->words[3500] = "Project {0}";
    const std::vector<std::string>& nouns = services->nouns;
    // Whether a draw up to n first meets a value just above n (up to 15 % more), which it passes over.
    auto overshoots = [](const RandomGenerator& g, std::uint32_t n, bool justPast) {
        std::uint32_t mask = 1;
        while (mask < n) mask = mask * 2 + 1;
        RandomGenerator peek = g;
        const std::uint32_t first = peek.nextIntUpTo(mask);
        return justPast ? first == n + 1 : first > n && first <= n + n * 15 / 100 + 1;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engineCustomer(row.kind, row.military, 0, row.F, 1, 0, 0, row.Tq);
        sql("UPDATE ContractCustomers SET EngineSize = " + std::to_string(row.engineSize));
        std::uint32_t seed = row.from;
        RandomGenerator probe;
        std::int64_t r8 = 0, rh = 0, rt = 0, r3 = 0, rA = 0, rq = 0, population = 3000000;
        double u = 0;
        std::string name;
        for (; seed < 5000000; ++seed) {
            probe.seed(seed);
            if (engineSizeDraw(probe, row.sizeBound) != row.sizeDraw) continue;
            r8 = probe.nextIntUpTo(row.r8Bound);
            if (row.units1001 && r8 > 746) continue;
            population = row.units1001 ? (746 - r8) * 100000 : 3000000;
            name.clear();
            if ((probe.nextIntUpTo(10) == 0) != row.numberName) continue;  // the name's rare short form, or not
            if (row.numberName) {
                if (probe.nextIntUpTo(1) != 0 || probe.nextIntUpTo(1) != 0) continue;
                name = std::to_string(probe.nextIntUpTo(10000));
            } else {
                const std::uint32_t form = probe.nextIntUpTo(4);
                (void)form;
                if (nouns.empty()) {
                    const std::uint32_t letters = probe.nextIntUpTo(4) + 1;
                    for (std::uint32_t i = 0; i < letters; ++i) name += char('A' + probe.nextIntUpTo(25));
                } else {
                    name = nouns[probe.nextIntUpTo(static_cast<std::uint32_t>(nouns.size() - 1))].substr(0, 17);
                }
            }
            rh = probe.nextIntUpTo(row.hpBound);
            if (row.hpDraw >= 0 && rh != row.hpDraw) continue;
            if (row.Tq > 0) rt = probe.nextIntUpTo(row.torqueBound);
            r3 = probe.nextIntUpTo(3);
            if (row.economy != -1 && r3 != row.economy) continue;
            if (probe.nextIntUpTo(1) != 1) continue;
            // The price draw's first try lands just past its bound, so a wider range would differ.
            // (Kind 3's rare size draw, the name of a number alone and a fixed power draw make that search
            // too long there.)
            if (row.kind != 3 && !row.numberName && row.hpDraw < 0 &&
                !overshoots(probe, static_cast<std::uint32_t>(60 + row.z), row.justPast))
                continue;
            rA = probe.nextIntUpTo(static_cast<std::uint32_t>(60 + row.z));
            if (row.units1001) {
                const double A = double(rA + 75 + row.a + row.sPrime + 1);
                if (static_cast<std::int64_t>(0.875 * A) == static_cast<std::int64_t>(1000.0 / 2001 * 0.25 * A + 0.75 * A))
                    continue;
            }
            rq = probe.nextIntUpTo(10);
            u = probe.nextRealExclusive(1.0);
            break;
        }
        ASSERT_LT(seed, 5000000u);
        const std::int64_t units = row.units1001 ? 1001 : row.unitsPerDraw * r8 + row.unitsBase;
        const std::int64_t surcharge = units < 50 ? 1500000 / units : 0;
        const std::int64_t A = rA + 75 + row.a + row.sPrime + 1 + surcharge / 10;
        const auto base = static_cast<std::int64_t>((row.sPrime + A) / row.cDivisor * double(units) + 1 + double(surcharge));
        const auto unitCost = units > 1000 ? static_cast<std::int64_t>(1000.0 / double(units + 1000) * 0.25 * double(A) +
                                                                       0.75 * double(A))
                                           : static_cast<std::int64_t>(0.875 * double(A));
        const std::int64_t bonus = units * (unitCost / (10 + rq));
        const auto economy = static_cast<std::int64_t>(double(10 - row.h - r3) * row.F + 3);
        const std::int64_t mpg = economy < 4 || economy > 200 ? -1 : economy;
        const auto penalty = static_cast<std::int64_t>(u * double(bonus) + double(base) + 3);
        sql("DELETE FROM ContractRequests");
        std::list<std::string> all, open;
        int next = 1;
        gd->random().seed(seed);
        gd->generateContractRequest(1, "Engine", false, "Chad", row.units1001 ? 0 : 1, population, "Chad", all, open, next,
                                    row.military == 0, {}, "Oakton");
        EXPECT_EQ(value("SELECT Units || '|' || HP || '|' || Torque || '|' || CAST(EngineMPG AS INTEGER) FROM "
                        "ContractRequests"),
                  std::to_string(units) + "|" + std::to_string(row.hpBase + rh) + "|" +
                      std::to_string(row.Tq > 0 ? row.torqueBase + rt : 0) + "|" + std::to_string(mpg));
        EXPECT_EQ(value("SELECT UnitCosts || '|' || SigningBonus || '|' || Penalty FROM ContractRequests"),
                  std::to_string(unitCost) + "|" + std::to_string(bonus) + "|" + std::to_string(penalty));
        const bool projectText = row.kind == 2 || (row.kind == 3 && row.military);
        EXPECT_EQ(value("SELECT ProjectName FROM ContractRequests"), (projectText ? "Project " : "") + name);
    }
}

// ---- Bids ----

// Every request kind once (fleet 1 for odd kinds, 2 for even, the chassis of code 8 for racing),
// a kind-2 request that ended last month and a kind-1 one that ends this month; the player's list
// under each fleet and kind filter, by index.
TEST_F(FleetContracts, TheOpenRequestsListFollowsItsFleetAndKindFilters) {
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    auto request = [&](int id, int kind, int fleet, int racing, int end) {
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, ContractsForRacing) "
            "VALUES (" + std::to_string(id) + ", 'x', 'P', 'C', 0, 0, ' ', " + std::to_string(fleet) + ", " +
            std::to_string(T - 3) + ", " + std::to_string(end) + ", 12, -1, 100, 1, 1, -1, " + std::to_string(kind) +
            ", 120, 10, -1, " + std::to_string(racing) + ")");
    };
    for (int kind = 1; kind <= 9; ++kind) request(kind, kind, kind % 2 ? 1 : 2, kind == 8 ? 1 : 0, T + 2);
    request(10, 2, 1, 0, T - 1);
    request(11, 1, 1, 0, T);
    struct Case {
        int fleet, kind;
        const char* ids;
    } cases[] = {{0, 0, "1,2,3,4,5,6,7,8,9,11"}, {-1, -1, "1,2,3,4,5,6,7,8,9,11"}, {0, 1, "1,11"}, {0, 4, "4"},
                 {0, 5, "6,8"}, {0, 6, "7,9"}, {0, 7, "1,2,3,4,5,6,7,8,9,11"}, {1, 0, "1,3,5,7,9,11"},
                 {2, 0, "2,4,6"}, {3, 0, "6,7,8"}, {4, 0, "1,2,3,4,5,6,7,8,9,11"}, {2, 5, "6"}, {1, 6, "7,9"}};
    for (const Case& c : cases) {
        std::string ids;
        for (const ContractListItem& it : gd->getCompanysAvialiableContractsRequests(0, c.fleet, c.kind))
            ids += (ids.empty() ? "" : ",") + std::to_string(it.IndexID);
        EXPECT_EQ(ids, c.ids) << "fleet " << c.fleet << ", kind " << c.kind;
    }
    // An open-price request keeps its -1 in the item's 64-bit price, and its kind's word as text.
    sql("UPDATE ContractRequests SET Catagory = 'Engine' WHERE IndexID = 2");
    const std::list<ContractListItem> engines = gd->getCompanysAvialiableContractsRequests(0, 0, 2);
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_EQ(engines.front().UnitCosts, -1);
    EXPECT_EQ(engines.front().Catagory, "Engine");
}

// A country limit shows a request only to companies headquartered in that country, whatever
// their branches; a city limit hides it from the player without a branch there, never from a
// rival. The player is headquartered in city 2 and has a branch in cities 2 and 3, the rival is
// headquartered in city 3. The player's list comes by customer name, a rival's in the table's order.
TEST_F(FleetContracts, TheOpenRequestsListKeepsToCountryAndCityLimits) {
    sql("UPDATE CompanyList SET HQ_ID = 3 WHERE ID = 1");
    branch(1, 0, 2);
    branch(2, 0, 3);
    const std::string home = value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 2"),
                      abroad = value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 3");
    ASSERT_NE(home, abroad);
    for (int id = 1; id <= 5; ++id) openRequest(id, 1, -1);
    sql("UPDATE ContractRequests SET CountryLimit = 1, CountryLimitName = '" + home + "' WHERE IndexID = 1");
    sql("UPDATE ContractRequests SET CountryLimit = 1, CountryLimitName = '" + abroad + "' WHERE IndexID = 2");
    sql("UPDATE ContractRequests SET CityLimit = 1, CountryLimitName = '-1' WHERE IndexID = 3");
    sql("UPDATE ContractRequests SET CityLimit = 3, CountryLimitName = '-1' WHERE IndexID = 4");
    sql("UPDATE ContractRequests SET Active = 0 WHERE IndexID = 5");
    sql("UPDATE ContractRequests SET CustomerName = CASE IndexID WHEN 1 THEN 'Zed' WHEN 2 THEN 'Yak' WHEN 3 THEN 'Mole' "
        "ELSE 'Able' END");
    struct Case {
        int company;
        const char* ids;
    } cases[] = {{0, "4,1"}, {1, "2,3,4"}};
    for (const Case& c : cases) {
        std::string ids;
        for (const ContractListItem& it : gd->getCompanysAvialiableContractsRequests(c.company, 0, 0))
            ids += (ids.empty() ? "" : ",") + std::to_string(it.IndexID);
        EXPECT_EQ(ids, c.ids) << "company " << c.company;
    }
}

// Every column of a request reaches its own field of the item: the open requests carry all of
// them, the player's contracts all but the chassis and gearbox limits. Each column holds a
// figure of its own, so a column read into its neighbour's field shows; the reals of whole-number
// fields are cut, the bonus and penalty kept beyond 32 bits. The player sees the request through
// the country of the headquarters (city 2) and the branch in city 3.
TEST_F(FleetContracts, ARequestsItemCarriesEveryColumnOfItsRow) {
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    branch(1, 0, 3);
    const std::string home = value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 2");
    sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
        "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
        "FailureFlags, Active, WinningContractorID, RequestType, VehicleType, Units, UnitsPerMonth, UnitCosts, HP, "
        "EngineWidth, EngineLength, EngineWeight, EngineMPG, Torque, FuelLimits, LayoutLimit, CylinderLimit, "
        "InductionLimit, vehicleLatG, vehicleTopSpeed, vehicleWeight, CargoReq, chassisMinLength, chassisMaxLength, "
        "chassisMinWidth, chassisMaxWidth, chassisWeight, gearboxMinTorqueLimit, gearboxWeight, gearboxTypeLimit, "
        "gearboxGearsLimit, About, ContractsForRacing) VALUES (7, 'Trucks', 'Haul', 'Zed Freight', '1', 3, '" + home +
        "', 2, " + std::to_string(T - 3) + ", " + std::to_string(T + 4) + ", 18, 5000000001, 6000000002, 8, 1, 9, 4, "
        "5, 240, 20, 700, 150, 61, 71, 151, 12.5, 165, 'Petrol', 'V-', '6', 'Turbo', 0.75, 140.9, 1500.7, 30.2, 380.6, "
        "420, 160, 180, 310, 250, 55, 'Manual', '5', 'Long haul', 1)");
    auto fields = [](const ContractListItem& it) {
        auto n = [](auto v) { return std::to_string(v); };
        return n(it.IndexID) + " " + n(it.CountryLimit) + " " + n(it.CityLimit) + " " + n(it.FleetType) + " " +
               n(it.RequestType) + " " + n(it.Active) + " " + n(it.WinningContractorID) + " " +
               n(it.StartRequestTurn) + " " + n(it.EndRequestTurn) + " " + n(it.ContractPeriod) + " " +
               n(it.FailureFlags) + " " + n(it.VehicleType) + " " + n(it.Units) + " " + n(it.UnitsPerMonth) + " | " +
               n(it.SigningBonus) + " " + n(it.Penalty) + " " + n(it.UnitCosts) + " | " + it.ProjectName + "," +
               it.CustomerName + "," + it.CountryLimitName + "," + it.About + "," + it.Catagory + " | " + n(it.HP) +
               " " + n(it.Torque) + " " + n(it.EngineMPG) + " | " + n(it.vehicleTopSpeed) + " " +
               n(it.vehicleWeight) + " " + n(it.CargoReq) + " " + n(it.EngineLength) + " " + n(it.EngineWidth) + " " +
               n(it.EngineWeight) + " | " + n(it.chassisMinLength) + " " + n(it.chassisMaxLength) + " " +
               n(it.chassisMinWidth) + " " + n(it.chassisMaxWidth) + " " + n(it.chassisWeight) + " " +
               n(it.gearboxMinTorqueLimit) + " " + n(it.gearboxWeight) + " | " + it.FuelLimits + "," +
               it.LayoutLimit + "," + it.InductionLimit + "," + it.CylinderLimit + " | " + it.gearboxTypeLimit + "," +
               it.gearboxGearsLimit + " | " + n(it.vehicleLatG) + " " + n(it.ContractsForRacing);
    };
    const std::string head = "7 1 3 2 4 1 9 23403 23410 18 8 5 240 20 | 5000000001 6000000002 700 | Haul,Zed Freight," +
                             home + ",Long haul,Trucks | 150 165 12.500000 | 140 1500 30 71 61 151 | ";
    const std::string tail = " | Petrol,V-,Turbo,6 | ";
    const std::list<ContractListItem> open = gd->getCompanysAvialiableContractsRequests(0, 0, 0);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(fields(open.front()), head + "380 420 160 180 310 250 55" + tail + "Manual,5 | 0.750000 1");
    granted(1, 0, 7, 6, 4, 10, 0, 120, 2, 0);
    const std::list<ContractListItem> running = gd->currentContracts();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(fields(running.front()), head + "0 0 0 0 0 0 0" + tail + ", | 0.750000 1");
}

// A bid takes the largest id + 1, also after lower ones were withdrawn; the player's withdrawal
// is logged as the statement it runs.
TEST_F(FleetContracts, BidsTakeTheNextIdAndAWithdrawalIsLogged) {
    openRequest(5, 1, -1);
    for (int design : {6, 7, 8}) ASSERT_TRUE(gd->submitContractBid(0, 5, "P", "C", 900, 0, design, "D", 500));
    gd->cancelContractBid(5, 6);
    EXPECT_TRUE(logged("DELETE FROM ContractBids WHERE CompID = 0 AND ProjectID = 5 AND UnitID = 6"));
    ASSERT_TRUE(gd->submitContractBid(1, 5, "P", "C", 950, 0, 9, "R", 500));
    EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || UnitID) FROM ContractBids ORDER BY IndexID"), "2:7,3:8,4:9");
}

// The player's running contracts, by customer and project: a contract of a request carries the
// request's fields (its fleet type too, not the chassis and gearbox limits); a supply contract
// without a request its own names, kind and id.
TEST_F(FleetContracts, ThePlayersContractsCarryTheirRequestOrTheirOwnNames) {
    openRequest(4, 2, 300);
    sql("UPDATE ContractRequests SET CustomerName = 'Navy', chassisMaxLength = 500, gearboxTypeLimit = 'Manual' "
        "WHERE IndexID = 4");
    granted(1, 0, 4, 6, 2, 10, 0, 120, 2, 0);    // fleet type 1 on the contract, 2 on the request
    granted(2, 0, -11, 12, 8, 5, 0, 50, 2, 0);   // a supply contract of the buyer's design 11
    sql("UPDATE ContractsGranted SET ProjectName = 'Frames', CustomerName = 'Acme' WHERE IndexID = 2");
    granted(3, 1, 4, 6, 2, 10, 0, 120, 2, 0);    // a rival's
    granted(4, 0, 4, 6, 2, 10, 0, 120, 2, 0);
    sql("UPDATE ContractsGranted SET Active = 0 WHERE IndexID = 4");
    const std::list<ContractListItem> list = gd->currentContracts();
    ASSERT_EQ(list.size(), 2u);
    const ContractListItem& supply = list.front();
    EXPECT_EQ(supply.grantedIndexID, 2);
    EXPECT_EQ(supply.ProjectName + "|" + supply.CustomerName, "Frames|Acme");
    EXPECT_EQ(supply.WinningContractorID, 2);
    EXPECT_EQ(supply.RequestType, 8);
    EXPECT_EQ(supply.IndexID, 0);
    EXPECT_EQ(supply.FleetType, 1) << "the contract's own, without a request";
    const ContractListItem& fleet = list.back();
    EXPECT_EQ(fleet.grantedIndexID, 1);
    EXPECT_EQ(fleet.IndexID, 4);
    EXPECT_EQ(fleet.CustomerName, "Navy");
    EXPECT_EQ(fleet.grantedCustomerName, "Army of Chad");
    EXPECT_EQ(fleet.FleetType, 2) << "the request's";
    EXPECT_EQ(fleet.UnitCosts, 300);
    EXPECT_EQ(fleet.chassisMaxLength, 0);
    EXPECT_EQ(fleet.gearboxTypeLimit, "");
}

TEST_F(FleetContracts, RivalsBidTheirBestFittingDesign) {
    gd->currentTurn = 6;
    auto request = [&](int id, int kind, int costs) { openRequest(id, kind, costs); };
    car(10, 1, 40, 10001);
    car(11, 1, 60, 30000);
    sql("UPDATE CarInfo SET Spec_HP = 100, Spec_Fuel = 20, Spec_Torque = 100, Spec_LateralG = 0.8, Spec_Cargo = 10, "
        "Spec_Weight = 1000");
    request(1, 1, -1);   // open price: the best car, at 1.5 x its unit cost
    request(2, 1, 20000);  // fixed price: only cars cheaper than it, bid at the price
    request(3, 9, -1);     // a gearbox with no type or gear limit ("0" by default)
    request(4, 1, -1);  // another country's
    sql("UPDATE ContractRequests SET CountryLimit = 1, CountryLimitName = 'Nowhere' WHERE IndexID = 4");
    request(5, 12, -1);    // no such kind
    request(6, 6, -1);     // a racing chassis: the chassis, not an engine, at 1.5 x its cost
    request(7, 5, -1);     // the last engine code
    // A price of 0 is no price limit: the best design is bid at that price, 0, not at its cost.
    request(8, 1, 0);
    request(9, 5, 0);
    sql("UPDATE ContractRequests SET chassisMaxLength = -1, chassisMinLength = 0, chassisMaxWidth = -1, "
        "chassisMinWidth = 0, chassisWeight = -1, EngineWidth = -1, EngineLength = -1, EngineWeight = -1, HP = 0, "
        "Torque = 0, EngineMPG = 0, FuelLimits = '-1', LayoutLimit = '-1', CylinderLimit = '-1', InductionLimit = '-1' "
        "WHERE IndexID IN (6, 7, 9)");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, ChassisLengthCM, ChassisWidthCM, ChassisWeightKG, "
        "Unit_Manu_Cost, Overall, Status) VALUES (4, 1, 'Rival Frame', 400, 170, 300, 200, 50, 1)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, width, length, weight, hp, torque, fuelmilage, unitcost, "
        "size_cc, overallRating, Status) VALUES (6, 1, 'Rival Six', 50, 60, 150, 200, 180, 10, 400, 2000, 99, 1)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, GearboxType, Gears, Weight, MaxTorqueInput, Status, "
        "Manu_Cost) VALUES (5, 1, 'Rival Box', 'Manual', 4, 50, 300, 1, 80)");
    gd->aiSubmitContractBids();
    gd->aiSubmitContractBids();  // a rival bids once per request
    struct Case {
        int request;
        const char* bid;
    } cases[] = {{1, "11|45000|30000"}, {2, "10|20000|10001"}, {3, "5|120|80"}, {4, ""}, {5, ""},
                 {6, "4|300|200"}, {7, "6|600|400"}, {8, "11|0|30000"}, {9, "6|0|400"}};
    for (const auto& c : cases)
        EXPECT_EQ(value("SELECT group_concat(UnitID || '|' || UnitBid || '|' || UnitCost) FROM ContractBids WHERE ProjectID = " +
                        std::to_string(c.request)),
                  c.bid)
            << c.request;

    // The player's own bid and its withdrawal.
    ASSERT_TRUE(gd->submitContractBid(0, 1, "P", "O'Brien & Sons", 900, 0, 1, "Model'1", 500));
    int cost = 0;
    std::string bid;
    EXPECT_TRUE(gd->getContractBid(1, -1, cost, bid));
    EXPECT_EQ(bid, "900");
    EXPECT_EQ(cost, 500);
    EXPECT_EQ(value("SELECT CustomerName || UnitName FROM ContractBids WHERE CompID = 0"), "O'Brien & SonsModel'1");
    gd->cancelContractBid(1, 1);
    EXPECT_FALSE(gd->getContractBid(1, -1, cost, bid));
}

// A bid the database refuses costs the rival that one request: the later requests still get bids.
TEST_F(FleetContracts, ARefusedRivalBidLeavesTheOtherRequestsBidOn) {
    gd->currentTurn = 6;
    car(10, 1, 40, 10001);
    sql("UPDATE CarInfo SET Spec_HP = 100, Spec_Fuel = 20, Spec_Torque = 100, Spec_LateralG = 0.8, Spec_Cargo = 10, "
        "Spec_Weight = 1000");
    openRequest(1, 1, -1);
    openRequest(2, 1, 20000);
    sql("CREATE TRIGGER refuseFirst BEFORE INSERT ON ContractBids WHEN NEW.ProjectID = 1 "
        "BEGIN SELECT RAISE(ABORT, 'full'); END");
    gd->aiSubmitContractBids();
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractBids WHERE ProjectID = 1"), "0");
    EXPECT_EQ(value("SELECT group_concat(UnitID || '|' || UnitBid || '|' || UnitCost) FROM ContractBids WHERE ProjectID = 2"),
              "10|20000|10001");
}

// A rival's design bids when it meets every limit of the request exactly (minimums at least, maximums
// at most, a fixed price above its unit cost) and not when any one is a step past it. The chassis
// request asks 400 cm long and 170 cm wide at both ends, so the frame stands on all four bounds.
// The real limits (20.3 and 10.3 mpg, 0.8 g) are met by a design at exactly those figures. A
// maximum of -1 limits at 100,000.
TEST_F(FleetContracts, ARivalsDesignBidsAtEachLimitAndNotAStepPastIt) {
    gd->currentTurn = 6;
    struct Row {
        int kind;
        const char* past;     // the design's change past one limit, or none
        const char* open = "";  // a maximum of the request set to -1 (read as 100,000)
        bool bids = false;
    } rows[] = {
        {1, ""}, {1, "Spec_HP = 99"}, {1, "Spec_Fuel = 20.29"}, {1, "Spec_Torque = 119"}, {1, "Spec_TopSpeed = 149"},
        {1, "Spec_LateralG = 0.79"}, {1, "Spec_Cargo = 9"}, {1, "Spec_Weight = 1001"}, {1, "unitcost = 20000"},
        {3, ""}, {3, "width = 61"}, {3, "length = 71"}, {3, "weight = 151"}, {3, "hp = 199"}, {3, "torque = 179"},
        {3, "fuelmilage = 10.29"}, {3, "unitcost = 20000"},
        {8, ""}, {8, "ChassisLengthCM = 401"}, {8, "ChassisLengthCM = 399"}, {8, "ChassisWidthCM = 171"},
        {8, "ChassisWidthCM = 169"}, {8, "ChassisWeightKG = 301"},
        {9, ""}, {9, "MaxTorqueInput = 299"}, {9, "Weight = 51"},
        {1, "Spec_Weight = 100000", "vehicleWeight = -1", true}, {1, "Spec_Weight = 100001", "vehicleWeight = -1"},
        {3, "width = 100000", "EngineWidth = -1", true}, {3, "width = 100001", "EngineWidth = -1"},
        {8, "ChassisWeightKG = 100000", "chassisWeight = -1", true},
        {8, "ChassisWeightKG = 100001", "chassisWeight = -1"},
        {9, "Weight = 100000", "gearboxWeight = -1", true}, {9, "Weight = 100001", "gearboxWeight = -1"},
        // An engine's named limit binds; an empty one asks nothing, as the player's own check reads it.
        {3, "Layout = 'V-'", "LayoutLimit = 'Inline-'"}, {3, "Layout = 'V-'", "LayoutLimit = ''", true},
        {3, "Layout = 'V-'", "LayoutLimit = 'V-'", true},
        // The smallest fixed price, 1, still binds: a design costing 1 is not under it.
        {1, "unitcost = 1", "UnitCosts = 1"}, {3, "unitcost = 1", "UnitCosts = 1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.kind) + " " + r.past);
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM CarInfo; DELETE FROM EngineInfo; "
            "DELETE FROM ChassisInfo; DELETE FROM GearboxInfo");
        openRequest(1, r.kind, 20000);
        sql("UPDATE ContractRequests SET HP = " + std::string(r.kind == 1 ? "100" : "200") +
            ", EngineMPG = " + (r.kind == 1 ? "20.3" : "10.3") + ", Torque = " + (r.kind == 1 ? "120" : "180") +
            ", vehicleTopSpeed = 150, vehicleLatG = 0.8, CargoReq = 10, vehicleWeight = 1000, EngineWidth = 60, "
            "EngineLength = 70, EngineWeight = 150, chassisMaxLength = 400, chassisMinLength = 400, chassisMaxWidth = "
            "170, chassisMinWidth = 170, chassisWeight = 300, gearboxMinTorqueLimit = 300, gearboxWeight = 50, "
            "FuelLimits = '-1', LayoutLimit = '-1', CylinderLimit = '-1', InductionLimit = '-1'");
        car(10, 1, 40, 19999);
        sql("UPDATE CarInfo SET Spec_HP = 100, Spec_Fuel = 20.3, Spec_Torque = 120, Spec_TopSpeed = 150, "
            "Spec_LateralG = 0.8, Spec_Cargo = 10, Spec_Weight = 1000");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, width, length, weight, hp, torque, fuelmilage, "
            "unitcost, size_cc, overallRating, Status) VALUES (10, 1, 'Six', 60, 70, 150, 200, 180, 10.3, 19999, 2000, 50, "
            "1)");
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, ChassisLengthCM, ChassisWidthCM, ChassisWeightKG, "
            "Unit_Manu_Cost, Overall, Status) VALUES (10, 1, 'Frame', 400, 170, 300, 200, 50, 1)");
        sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, GearboxType, Gears, Weight, MaxTorqueInput, Status, "
            "Manu_Cost) VALUES (10, 1, 'Box', 'Manual', 4, 50, 300, 1, 80)");
        const char* table = r.kind == 1 ? "CarInfo" : r.kind == 3 ? "EngineInfo" : r.kind == 8 ? "ChassisInfo" : "GearboxInfo";
        if (*r.past) sql(std::string("UPDATE ") + table + " SET " + r.past);
        if (*r.open) sql(std::string("UPDATE ContractRequests SET ") + r.open);
        gd->aiSubmitContractBids();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ContractBids WHERE ProjectID = 1"), !*r.past || r.bids ? "1" : "0");
    }
}

// A racing request (chassis 6, gearbox 7) weighs performance six times: the first design, rated 100 with
// performance 2, scores 100 + 2 x 6 = 112; the second, performance 10, scores 50 + 60 = 110 and is passed
// over, or 53 + 60 = 113 and is taken. The plain kinds (8, 9) add performance once: 102 beats 60 or 63.
TEST_F(FleetContracts, RacingRequestsWeighADesignsPerformanceSixTimes) {
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    // A gearbox request may name a type and a gear count (the second gearbox is the only 5-speed
    // automatic); "-1" names none. A gearbox of another type or count is passed over however it scores.
    struct Case {
        int kind, secondRating;
        const char* bid;
        const char* typeLimit = "-1";
        const char* gearsLimit = "-1";
    } cases[] = {{6, 50, "1"},  {6, 53, "2"}, {8, 53, "1"}, {7, 50, "1"}, {7, 53, "2"}, {9, 53, "1"},
                 {9, 53, "2", "Auto"}, {9, 53, "2", "-1", "5"}, {9, 53, "", "Auto", "4"}};
    for (const Case& c : cases) {
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ChassisInfo; DELETE FROM GearboxInfo");
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, chassisMaxLength, "
            "chassisMinLength, chassisMaxWidth, chassisMinWidth, chassisWeight, gearboxTypeLimit, gearboxGearsLimit) "
            "VALUES (3, 'x', 'P', 'C', 0, 0, ' ', 2, " +
            std::to_string(T) + ", " + std::to_string(T) + ", 12, -1, 100, 1, 1, -1, " + std::to_string(c.kind) +
            ", 120, 10, -1, -1, 0, -1, 0, -1, '" + c.typeLimit + "', '" + c.gearsLimit + "')");
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, ChassisLengthCM, ChassisWidthCM, ChassisWeightKG, "
            "Unit_Manu_Cost, Overall, ChassisMaxEngineLength, ChassisMaxEngineWidth, Overall_Performance, Status) VALUES "
            "(1, 1, 'A', 400, 170, 300, 200, 100, 0, 0, 2, 1), (2, 1, 'B', 400, 170, 300, 200, " +
            std::to_string(c.secondRating) + ", 0, 0, 10, 1)");
        sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, GearboxType, Gears, Weight, MaxTorqueInput, Status, "
            "Manu_Cost, OverallRating, ComfortRating, ReliabiltyRating, FuelRating, PerformanceRating) VALUES "
            "(1, 1, 'A', 'Manual', 4, 50, 300, 1, 80, 100, 0, 0, 0, 2), (2, 1, 'B', 'Auto', 5, 50, 300, 1, 80, " +
            std::to_string(c.secondRating) + ", 0, 0, 0, 10)");
        gd->aiSubmitContractBids();
        EXPECT_EQ(value("SELECT IFNULL(group_concat(UnitID), '') FROM ContractBids WHERE ProjectID = 3"), c.bid)
            << "kind " << c.kind << ", second rated " << c.secondRating << ", " << c.typeLimit << " / " << c.gearsLimit;
    }
}

// A racing team's engine request is limited to its series' cubic capacity; a series limit of 0
// limits nothing. The rival's only engine is 2,000 cc.
TEST_F(FleetContracts, ARacingEngineRequestKeepsToItsSeriesCapacity) {
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    struct Case {
        int ccLimit;
        const char* bid;
    } cases[] = {{0, "7"}, {1, ""}, {1999, ""}, {2000, "7"}, {2001, "7"}};
    for (const Case& c : cases) {
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM EngineInfo; DELETE FROM Racing; "
            "DELETE FROM RacingBudget");
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, HP, Torque, "
            "EngineMPG, EngineWidth, EngineLength, EngineWeight, FuelLimits, LayoutLimit, CylinderLimit, InductionLimit, "
            "ContractsForRacing) VALUES (3, 'Engine', 'P', 'Team', 0, 0, ' ', 2, " + std::to_string(T) + ", " +
            std::to_string(T) + ", 12, -1, 100, 1, 1, -1, 2, 120, 10, -1, 0, 0, 0, -1, -1, -1, '-1', '-1', '-1', '-1', 1)");
        sql("INSERT INTO Racing (IndexID, CCLimit) VALUES (4, " + std::to_string(c.ccLimit) + ")");
        sql("INSERT INTO RacingBudget (IndexID, Series, CompID, NMCEngineContractRequestID) VALUES (1, 4, -1001, 3)");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, width, length, weight, hp, torque, fuelmilage, "
            "unitcost, size_cc, overallRating, Status) VALUES (7, 1, 'V', 50, 60, 150, 200, 180, 10, 900, 2000, 1, 1)");
        gd->aiSubmitContractBids();
        EXPECT_EQ(value("SELECT IFNULL(group_concat(UnitID), '') FROM ContractBids WHERE ProjectID = 3"), c.bid)
            << c.ccLimit << " cc";
    }
}

// A racing team's car request with a fuel limit asks for a car whose engine of that fuel is within
// the series' cubic capacity (the capacity itself included). The rival's car runs a 2,000 cc petrol
// engine.
TEST_F(FleetContracts, ARacingCarRequestsFuelLimitKeepsToItsSeriesCapacity) {
    gd->currentTurn = 6;
    struct Case {
        int ccLimit;
        const char* bid;
    } cases[] = {{1999, ""}, {2000, "10"}, {2001, "10"}};
    for (const Case& c : cases) {
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM CarInfo; DELETE FROM EngineInfo; "
            "DELETE FROM Racing; DELETE FROM RacingBudget");
        openRequest(3, 1, -1);
        sql("UPDATE ContractRequests SET HP = 0, EngineMPG = 0, Torque = 0, vehicleTopSpeed = 0, vehicleLatG = 0, "
            "CargoReq = 0, vehicleWeight = -1, VehicleType = -1, FuelLimits = 'Petrol', ContractsForRacing = 1");
        sql("INSERT INTO Racing (IndexID, CCLimit) VALUES (4, " + std::to_string(c.ccLimit) + ")");
        sql("INSERT INTO RacingBudget (IndexID, Series, CompID, NMCCarContractRequestID) VALUES (1, 4, -1001, 3)");
        car(10, 1, 40, 900);
        sql("UPDATE CarInfo SET Engine_ID = 7, Spec_HP = 100, Spec_Fuel = 20, Spec_Torque = 120, Spec_TopSpeed = 150, "
            "Spec_LateralG = 0.8, Spec_Cargo = 10, Spec_Weight = 1000");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Fueltype, size_cc, Status) VALUES (7, 1, 'V', 'Petrol', "
            "2000, 1)");
        gd->aiSubmitContractBids();
        EXPECT_EQ(value("SELECT IFNULL(group_concat(UnitID), '') FROM ContractBids WHERE ProjectID = 3"), c.bid)
            << c.ccLimit << " cc";
    }
}

// ---- Awards ----

TEST_F(FleetContracts, TheBestScoreWinsAndTheBonusIsPaid) {
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    // Kinds 2 to 5 are engines alike: the same scores, the engine income and the engine's name.
    services->words[3553] = "{2} a month of {3}, {4} in all ({5})";
    services->words[661] = "Engine";
    for (int kind : {2, 5}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted; DELETE FROM Memos");
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, HP, Torque, "
            "EngineMPG, EngineWeight) VALUES (1, 'Engine', 'Pumps', 'Water Board', 0, 0, ' ', 2, " + std::to_string(T) +
            ", " + std::to_string(T) + ", 12, 5000, 800, 2, 1, -1, " + std::to_string(kind) +
            ", 120, 10, 300, 0, 0, 0, 500)");
        // Four bids (none dropped at random): equal engines at different prices, one old, one out of production.
        sql("DELETE FROM EngineInfo");
        auto engine = [&](int id, int company, int year, int status) {
            sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, weight, hp, fuelmilage, overallRating, "
                "engineReliability, engineFuelEco, enginePower, Rating_Smooth, torque, YearBuilt, Status) VALUES (" +
                std::to_string(id) + ", " + std::to_string(company) + ", 'E" + std::to_string(id) +
                "', 100, 100, 20, 1, 1, 1, 1, 1, 100, " + std::to_string(year) + ", " + std::to_string(status) + ")");
        };
        engine(1, 0, 1950, 1);
        engine(2, 1, 1950, 1);
        engine(3, 1, 1940, 1);  // ten years old: 7/10 of the score
        engine(4, 1, 1950, 0);
        for (auto [company, unit, price] : {std::tuple{1, 2, 310}, {0, 1, 300}, {1, 3, 250}, {1, 4, 10}})
            gd->submitContractBid(company, 1, "Pumps", "Water Board", price, 5000, unit, "E", 100);
        sql("UPDATE CompanyList SET INCOME_CIVCONTRACTS = 0, INCOME_ENGINE = 0, INCOME_MILCONTRACTS = 0");
        // The player's automatic production, on for kind 2 only, plans its lines again after the win.
        gd->autoProduce = kind == 2;
        gd->writeGameInfo("ClearAutoProduction", "0");
        // One more whose bidding ends next month stays open.
        sql("INSERT INTO ContractRequests (IndexID, ProjectName, CustomerName, FleetType, EndRequestTurn, Active, "
            "WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts) VALUES (2, 'Later', 'Board', 2, " +
            std::to_string(T + 1) + ", 1, -1, 2, 12, 1, 300)");
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT Active FROM ContractRequests WHERE IndexID = 2"), "1");
        // Merit N = 0.5x100 + (500-100)/10 + 0.5x100 + 20 + 15x2 + 10x3 = 220 for each; score = N / (p^0.81 + 1) / 1.5 x A:
        // 300: 220 / 102.5 / 1.5 = 1.43; 310: 220 / 105.2 / 1.5 = 1.39; 250 at ten years: 220 / 88.6 / 1.5 x 0.7 = 1.16.
        EXPECT_EQ(value("SELECT Active || '|' || WinningContractorID FROM ContractRequests WHERE IndexID = 1"), "0|0");
        // The whole contract: the first id, the request's names, kind, fleet, volume, tolerance and
        // penalty, the winning design and price, nothing moved yet and no failed month.
        EXPECT_EQ(value("SELECT IndexID || '|' || CompID || '|' || ProjectID || '|' || ProjectName || '|' || "
                        "CustomerName || '|' || UnitID || '|' || RequestType || '|' || UnitPrice || '|' || "
                        "UnitsMovedMonth || '|' || UnitsMovedTotal || '|' || FailureFlags || '|' || Active || '|' || "
                        "Penalty || '|' || UnitsNeeded || '|' || FleetType || '|' || UnitsNeededPerMonth || '|' || "
                        "CurrentFlags FROM ContractsGranted"),
                  "1|0|1|Pumps|Water Board|1|" + std::to_string(kind) + "|300|10|0|2|1|800|120|2|10|0");
        EXPECT_EQ(value("SELECT INCOME_CIVCONTRACTS || '|' || INCOME_ENGINE || '|' || INCOME_MILCONTRACTS FROM "
                        "CompanyList WHERE ID = 0"),
                  "5000|5000|0");
        EXPECT_EQ(*gd->readGameInfo("ClearAutoProduction", false), kind == 2 ? "1" : "0");
        EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Type = 2"), "1") << "the player hears of the win";
        EXPECT_EQ(value("SELECT Body FROM Memos WHERE Type = 2"), "10 a month of E1, 120 in all (Engine)\n\n\n");
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted"), "1") << "a request is decided once";
    }
}

// A racing chassis (kind 6) or gearbox (kind 7) request that ends without a bid leaves the series
// that asked for it without that supplier; a series that asked by another request keeps its own.
TEST_F(FleetContracts, ARacingSupplyRequestWithoutAWinnerClearsItsSeriesSupplier) {
    const int T = 1950 * 12 + gd->currentTurn;
    const struct {
        int kind;
        const char* part;
    } rows[] = {{6, "Chassis"}, {7, "Gearbox"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.part);
        const std::string p = std::string("Supplied") + row.part;
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM Racing");
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, ContractsForRacing) "
            "VALUES (3, 'Part', 'Rally parts', 'Team', 0, 0, ' ', 2, " + std::to_string(T) + ", " + std::to_string(T) +
            ", 12, 5000, 800, 2, 1, -1, " + std::to_string(row.kind) + ", 120, 10, 300, 1)");
        sql("INSERT INTO Racing (IndexID, " + p + "ID, " + p + "ContractReqID, " + p + "GrantedID) VALUES (4, 9, 3, 5), "
            "(5, 8, 2, 6)");
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT Active || '|' || WinningContractorID FROM ContractRequests WHERE IndexID = 3"), "0|-1");
        EXPECT_EQ(column("SELECT " + p + "ID || '|' || " + p + "ContractReqID || '|' || " + p + "GrantedID FROM Racing "
                         "ORDER BY IndexID"),
                  (std::vector<std::string>{"-1|-1|-1", "8|2|6"}));
    }
}

// A rival that wins keeps its production lines until its planner fits the contract in: the
// month's accounts, which run after the awards, cost this month's builds from them (100 built at
// 50 a unit: 5,000).
TEST_F(FleetContracts, ARivalsWinLeavesTheLinesItsMonthIsCostedFrom) {
    const int T = 1950 * 12 + gd->currentTurn;
    sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
        "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
        "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, HP, Torque, "
        "EngineMPG, EngineWeight) VALUES (1, 'Engine', 'Pumps', 'Water Board', 0, 0, ' ', 2, " + std::to_string(T) +
        ", " + std::to_string(T) + ", 12, 5000, 800, 2, 1, -1, 2, 120, 10, 400, 0, 0, 0, 500)");
    sql("DELETE FROM EngineInfo");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, weight, hp, fuelmilage, overallRating, engineReliability, "
        "engineFuelEco, enginePower, Rating_Smooth, torque, YearBuilt, Status) VALUES (2, 1, 'E', 100, 100, 20, 1, 1, 1, "
        "1, 1, 100, 1950, 1)");
    // Four bids, so that none is passed over at random.
    for (int i = 0; i < 4; ++i) gd->submitContractBid(1, 1, "Pumps", "Water Board", 300 + 10 * i, 5000, 2, "E", 100);
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Monthly_Cost, Finish_Turns, CarsInProduction, "
        "MaxCarsInProduction) VALUES (9, 1, 2, 0, 0, 1, 4)");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Chassis_ID, Engine_ID, Gearbox_ID, "
        "Lines, Current_Employees, Max_Employees, CurrentMonth_Build, Unit_Cost, Wages, Moral, Reserve) VALUES (1, 1, 2, "
        "9, 7, 0, 0, 0, 1, 0, 10, 100, 50, 0, 90, 20)");
    gd->awardFleetContracts();
    ASSERT_EQ(value("SELECT CompID FROM ContractsGranted"), "1");
    EXPECT_EQ(value("SELECT CurrentMonth_Build || '|' || Reserve FROM CarManufactor WHERE Company_ID = 1"), "100|20");
    gd->makeExpenditures();
    EXPECT_EQ(value("SELECT COST_TURN_MANFACTORING FROM CompanyList WHERE ID = 1"), "5000");
}

// A request is decided in one unit: when its contract cannot be written, the request stays open
// and the winner is not paid the signing bonus of a contract it does not hold.
TEST_F(FleetContracts, AContractThatCannotBeWrittenPaysNoBonusAndLeavesTheRequestOpen) {
    const int T = 1950 * 12 + gd->currentTurn;
    sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
        "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
        "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, HP, Torque, "
        "EngineMPG, EngineWeight) VALUES (1, 'Engine', 'Pumps', 'Water Board', 0, 0, ' ', 2, " + std::to_string(T) +
        ", " + std::to_string(T) + ", 12, 5000, 800, 2, 1, -1, 2, 120, 10, 400, 0, 0, 0, 500)");
    sql("DELETE FROM EngineInfo");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, weight, hp, fuelmilage, overallRating, engineReliability, "
        "engineFuelEco, enginePower, Rating_Smooth, torque, YearBuilt, Status) VALUES (2, 1, 'E', 100, 100, 20, 1, 1, 1, "
        "1, 1, 100, 1950, 1)");
    for (int i = 0; i < 4; ++i) gd->submitContractBid(1, 1, "Pumps", "Water Board", 300 + 10 * i, 5000, 2, "E", 100);
    sql("UPDATE CompanyList SET INCOME_CIVCONTRACTS = 0, INCOME_ENGINE = 0");
    sql("CREATE TRIGGER refuse BEFORE INSERT ON ContractsGranted BEGIN SELECT RAISE(ABORT, 'full'); END");
    gd->awardFleetContracts();
    EXPECT_EQ(value("SELECT Active || '|' || WinningContractorID FROM ContractRequests"), "1|-1");
    EXPECT_EQ(value("SELECT INCOME_CIVCONTRACTS || '|' || INCOME_ENGINE FROM CompanyList WHERE ID = 1"), "0|0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted"), "0");
    sql("DROP TRIGGER refuse");
    gd->awardFleetContracts();
    EXPECT_EQ(value("SELECT CompID FROM ContractsGranted"), "1") << "the next run decides it";
    EXPECT_EQ(value("SELECT INCOME_CIVCONTRACTS || '|' || INCOME_ENGINE FROM CompanyList WHERE ID = 1"), "5000|5000");
}

// Contract ids follow on from the last contract written: a request nobody wins takes none. The
// player's win is told even when its texts are empty (no period, no words).
TEST_F(FleetContracts, AContractTakesTheIdAfterTheLastContractWritten) {
    gd->currentTurn = 6;
    granted(4, 1, 9, 1, 2, 1, 0, 12, 2, 0);
    openRequest(1, 2, 300);  // no bids: nobody wins
    openRequest(2, 2, 300);
    sql("UPDATE ContractRequests SET EngineWeight = 500, ContractPeriod = 0 WHERE IndexID = 2");
    sql("DELETE FROM EngineInfo");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, weight, hp, fuelmilage, overallRating, engineReliability, "
        "engineFuelEco, enginePower, Rating_Smooth, torque, YearBuilt, Status) VALUES (1, 0, 'E', 100, 100, 20, 1, 1, 1, "
        "1, 1, 100, 1950, 1)");
    for (int i = 0; i < 4; ++i) gd->submitContractBid(0, 2, "P", "C", 250, 0, 1, "E", 100);
    gd->awardFleetContracts();
    EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || ProjectID) FROM ContractsGranted"), "4:9,5:2");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Type = 2 AND Priority = 2"), "1");
}

// A request whose kind is none of 1 to 9 is listed, and closed at its end with no winner whatever
// its bids.
TEST_F(FleetContracts, ARequestOfNoKnownKindIsListedButNeverAwarded) {
    gd->currentTurn = 6;
    for (int kind : {0, 10, 12}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted");
        openRequest(1, kind, 300);
        ASSERT_EQ(gd->getCompanysAvialiableContractsRequests(1, 0, 0).size(), 1u);
        for (int unit : {1, 2, 3, 4}) gd->submitContractBid(1, 1, "P", "C", 250, 0, unit, "D", 100);
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT Active || '|' || WinningContractorID FROM ContractRequests"), "0|-1");
        EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted"), "0");
    }
}

// The player's won memo names the design the way its kind does: a vehicle by year, trim and name,
// an engine, chassis or gearbox by its name, with the kind's word (engines are kinds 2 to 5,
// chassis 6 and 8, gearboxes 7 and 9). Every merit column at 100 against no limits scores above 0;
// three bids on missing designs make four. The signing bonus of 700 goes to the civilian contracts'
// income and to the kind's own: design (vehicle), engine, chassis or gearbox.
TEST_F(FleetContracts, APlayersWinNamesTheDesignOfItsKind) {
    services->words[3553] = "{3} ({5})";
    services->words[761] = "Vehicle", services->words[660] = "Chassis", services->words[662] = "Gearbox";
    services->words[661] = "Engine";
    const struct {
        int kind;
        const char* design;  // the insert of design 1 of the player
        const char* body;
        const char* income;  // the player's design | engine | chassis | gearbox | civilian contracts income
    } rows[] = {
        {1, "INSERT INTO CarInfo (Car_ID, Company_ID, Status, YearBuilt, Name, Trim, Spec_HP, Spec_Fuel, Spec_Cargo, "
            "Spec_Weight, Rating_Overall, Rating_Cargo, Rating_Quality, Rating_Dependability, Spec_Torque, Spec_TopSpeed, "
            "Spec_LateralG) VALUES (1, 0, 1, 1950, 'Scout', 'Deluxe', 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, "
            "100)",
         "1950 Deluxe Scout (Vehicle)", "700|0|0|0|700"},
        {8, "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, YearBuilt, Name, ChassisWeightKG, "
            "ChassisMaxEngineLength, ChassisMaxEngineWidth, Overall_Strength, Overall_Comfort, Overall_Performance, "
            "Overall_Dependabilty, Overall) VALUES (1, 0, 1, 1950, 'Frame', 100, 100, 100, 100, 100, 100, 100, 100)",
         "Frame (Chassis)", "0|0|700|0|700"},
        {9, "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, YearBuilt, Name, Weight, OverallRating, "
            "ComfortRating, ReliabiltyRating, PerformanceRating, FuelRating, PowerRating, MaxTorqueInput) VALUES (1, 0, 1, "
            "1950, 'Box', 100, 100, 100, 100, 100, 100, 100, 100)",
         "Box (Gearbox)", "0|0|0|700|700"},
        // Kind 5 is the last engine kind; kind 6 is the racing chassis and kind 7 the racing gearbox.
        {5, "INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, YearBuilt, Name, weight, hp, fuelmilage, "
            "overallRating, engineReliability, engineFuelEco, enginePower, Rating_Smooth, torque) VALUES (1, 0, 1, 1950, "
            "'Motor', 100, 100, 100, 100, 100, 100, 100, 100, 100)",
         "Motor (Engine)", "0|700|0|0|700"},
        {6, "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, YearBuilt, Name, ChassisWeightKG, "
            "ChassisMaxEngineLength, ChassisMaxEngineWidth, Overall_Strength, Overall_Comfort, Overall_Performance, "
            "Overall_Dependabilty, Overall) VALUES (1, 0, 1, 1950, 'Frame', 100, 100, 100, 100, 100, 100, 100, 100)",
         "Frame (Chassis)", "0|0|700|0|700"},
        {7, "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, YearBuilt, Name, Weight, OverallRating, "
            "ComfortRating, ReliabiltyRating, PerformanceRating, FuelRating, PowerRating, MaxTorqueInput) VALUES (1, 0, 1, "
            "1950, 'Box', 100, 100, 100, 100, 100, 100, 100, 100)",
         "Box (Gearbox)", "0|0|0|700|700"},
    };
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    for (const auto& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind));
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted; DELETE FROM Memos; "
            "DELETE FROM CarInfo; DELETE FROM EngineInfo; DELETE FROM ChassisInfo; DELETE FROM GearboxInfo");
        sql(row.design);
        sql("INSERT INTO ContractRequests (IndexID, ProjectName, CustomerName, FleetType, EndRequestTurn, SigningBonus, "
            "Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, ContractPeriod) VALUES (1, 'Fleet', "
            "'Board', 2, " + std::to_string(T) + ", 700, 1, -1, " + std::to_string(row.kind) + ", 120, 10, 300, 12)");
        sql("UPDATE CompanyList SET INCOME_DESIGN = 0, INCOME_ENGINE = 0, INCOME_CHASSIS = 0, INCOME_GEARBOX = 0, "
            "INCOME_CIVCONTRACTS = 0, INCOME_MILCONTRACTS = 0");
        for (int b = 1; b <= 4; ++b)
            sql("INSERT INTO ContractBids (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, UnitBid, "
                "BonusBid, UnitName, UnitCost) VALUES (" + std::to_string(b) + ", " + (b == 1 ? "0" : "1") +
                ", 1, 'Fleet', 'Board', " + std::to_string(b == 1 ? 1 : 100 + b) + ", 300, 0, 'X', 100)");
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT WinningContractorID FROM ContractRequests"), "0");
        EXPECT_EQ(value("SELECT Body FROM Memos WHERE Type = 2").substr(0, std::string(row.body).size()), row.body);
        EXPECT_EQ(value("SELECT INCOME_DESIGN || '|' || INCOME_ENGINE || '|' || INCOME_CHASSIS || '|' || INCOME_GEARBOX "
                        "|| '|' || INCOME_CIVCONTRACTS FROM CompanyList WHERE ID = 0"),
                  row.income);
    }
}

// Only a military vehicle contract the player wins for its own home country (the country of its
// head office, city 2) marks the vehicle as a military one: not a civilian one, not another
// country's, not a rival's win.
TEST_F(FleetContracts, APlayersHomeMilitaryVehicleWinMarksTheVehicle) {
    const std::string home = value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 2");
    ASSERT_FALSE(home.empty());
    const struct {
        const char* what;
        int fleet;
        std::string country;
        int winner;
        const char* marked;
    } rows[] = {
        {"military, home, the player's", 1, home, 0, "1"},
        {"civilian", 2, home, 0, "0"},
        {"another country", 1, home + " Minor", 0, "0"},
        {"a rival's win", 1, home, 1, "0"},
    };
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted; DELETE FROM Memos; "
            "DELETE FROM CarInfo");
        sql("INSERT INTO CarInfo (Car_ID, Company_ID, Status, YearBuilt, Name, Trim, Spec_HP, Spec_Fuel, Spec_Cargo, "
            "Spec_Weight, Rating_Overall, Rating_Cargo, Rating_Quality, Rating_Dependability, Spec_Torque, "
            "Spec_TopSpeed, Spec_LateralG) VALUES (1, " + std::to_string(row.winner) + ", 1, 1950, 'Scout', 'Deluxe', "
            "100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100)");
        sql("INSERT INTO ContractRequests (IndexID, ProjectName, CustomerName, CountryLimitName, FleetType, "
            "EndRequestTurn, SigningBonus, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, "
            "ContractPeriod) VALUES (1, 'Fleet', 'Board', '" + row.country + "', " + std::to_string(row.fleet) + ", " +
            std::to_string(T) + ", 0, 1, -1, 1, 120, 10, 300, 12)");
        for (int b = 1; b <= 4; ++b)
            sql("INSERT INTO ContractBids (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, UnitBid, "
                "BonusBid, UnitName, UnitCost) VALUES (" + std::to_string(b) + ", " +
                (b == 1 ? std::to_string(row.winner) : "1") + ", 1, 'Fleet', 'Board', " +
                std::to_string(b == 1 ? 1 : 100 + b) + ", 300, 0, 'X', 100)");
        gd->awardFleetContracts();
        ASSERT_EQ(value("SELECT WinningContractorID FROM ContractRequests"), std::to_string(row.winner));
        EXPECT_EQ(value("SELECT MilContract FROM CarInfo WHERE Car_ID = 1"), row.marked);
    }
}

// With one, two or three bids, each bid is passed over when its draw of 0..99 is below 60, 30 or
// 10. The player's bid at 300 outscores the rival's at 310 and 320 on the same engine; the row's
// seed puts the player's draw on the bound or just under it and lets the other bids through. The
// draw takes seven bits at a time and draws again above 99: a first try of 100 is drawn again.
TEST_F(FleetContracts, FewBidsArePassedOverAtRandom) {
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    sql("DELETE FROM EngineInfo");
    for (int id : {1, 2})
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, weight, hp, fuelmilage, overallRating, "
            "engineReliability, engineFuelEco, enginePower, Rating_Smooth, torque, YearBuilt, Status) VALUES (" +
            std::to_string(id) + ", " + std::to_string(id - 1) + ", 'E', 100, 100, 20, 1, 1, 1, 1, 1, 100, 1950, 1)");
    struct Row {
        int bids;
        std::uint32_t playersDraw;
        const char* winner;  // "" when nobody wins
        bool firstTry100 = false;  // the player's draw comes after a first try of 100
    } rows[] = {{1, 59, ""}, {1, 60, "0"}, {2, 29, "1"}, {2, 30, "0"}, {3, 9, "1"}, {3, 10, "0"},
                {1, 59, "", true}, {2, 29, "1", true}, {3, 9, "1", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.bids) + " bids, draw " + std::to_string(r.playersDraw) +
                     (r.firstTry100 ? " after a first try of 100" : ""));
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted; DELETE FROM Memos");
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, HP, Torque, "
            "EngineMPG, EngineWeight) VALUES (1, 'Engine', 'Pumps', 'Water Board', 0, 0, ' ', 2, " + std::to_string(T) +
            ", " + std::to_string(T) + ", 12, 5000, 800, 2, 1, -1, 2, 120, 10, 400, 0, 0, 0, 500)");
        gd->submitContractBid(0, 1, "Pumps", "Water Board", 300, 5000, 1, "E", 100);
        for (int i = 1; i < r.bids; ++i) gd->submitContractBid(1, 1, "Pumps", "Water Board", 300 + 10 * i, 5000, 2, "E", 100);
        const std::uint32_t pass = r.bids == 1 ? 60 : r.bids == 2 ? 30 : 10;
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            RandomGenerator peek = probe;
            bool fits = ((peek.nextInt() & 127) == 100) == r.firstTry100 && probe.nextIntUpTo(99) == r.playersDraw;
            for (int i = 1; i < r.bids && fits; ++i) fits = probe.nextIntUpTo(99) >= pass;
            if (fits) break;
        }
        gd->random().seed(seed);
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT IFNULL(group_concat(CompID), '') FROM ContractsGranted"), r.winner);
    }
}

// A database error ends the run; the log says where, and the request waits for the next one.
TEST_F(FleetContracts, AFailedAwardLogsWhereItStopped) {
    const int T = 1950 * 12 + gd->currentTurn;
    for (int id : {1, 2})
        sql("INSERT INTO ContractRequests (IndexID, ProjectName, CustomerName, FleetType, EndRequestTurn, SigningBonus, "
            "Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts) VALUES (" + std::to_string(id) +
            ", 'Pumps', 'Water Board', 2, " + std::to_string(T) + ", 0, 1, -1, 2, 12, 1, 300)");
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON ContractRequests BEGIN SELECT RAISE(ABORT, 'locked'); END");
    gd->awardFleetContracts();
    const auto head = std::find_if(log.begin(), log.end(), [](const std::string& line) {
        return line.rfind("Exception Occured awardFleetContracts.\nfile: ", 0) == 0;
    });
    ASSERT_NE(head, log.end());
    ASSERT_NE(head + 1, log.end());
    EXPECT_EQ(*(head + 1), "h") << "the step marker: the request's bids were done";
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("awardFleet") != l.npos; }), 1)
        << "the run ends at the first error";
    EXPECT_EQ(value("SELECT group_concat(Active) FROM ContractRequests"), "1,1");
}

// A design that cannot be read stops the run with the marker of the design's kind: "f" for a
// vehicle, "g" for an engine (kinds 2 to 5); a chassis of a city fleet at a fixed price is read
// with the marker still at "b", as no price ceiling and no lobbying came before it.
TEST_F(FleetContracts, AnUnreadableDesignLogsTheMarkerOfItsKind) {
    const int T = 1950 * 12 + gd->currentTurn;
    const struct {
        int kind;
        const char* table;
        const char* marker;
    } rows[] = {{1, "CarInfo", "f"}, {2, "EngineInfo", "g"}, {5, "EngineInfo", "g"}, {6, "ChassisInfo", "b"}};
    for (const auto& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind));
        log.clear();
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids");
        sql("INSERT INTO ContractRequests (IndexID, ProjectName, CustomerName, FleetType, EndRequestTurn, SigningBonus, "
            "Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts) VALUES (1, 'Pumps', "
            "'Water Board', 2, " + std::to_string(T) + ", 0, 1, -1, " + std::to_string(row.kind) + ", 12, 1, 300)");
        // Four bids, so that none is dropped at random.
        for (int b = 1; b <= 4; ++b)
            sql("INSERT INTO ContractBids (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, UnitBid, "
                "BonusBid, UnitName, UnitCost) VALUES (" + std::to_string(b) + ", 1, 1, 'Pumps', 'Water Board', " +
                std::to_string(b) + ", 300, 0, 'X', 100)");
        sql(std::string("ALTER TABLE ") + row.table + " RENAME TO Hidden");
        gd->awardFleetContracts();
        sql(std::string("ALTER TABLE Hidden RENAME TO ") + row.table);
        const auto head = std::find_if(log.begin(), log.end(), [](const std::string& line) {
            return line.rfind("Exception Occured awardFleetContracts.\nfile: ", 0) == 0;
        });
        ASSERT_NE(head, log.end());
        ASSERT_NE(head + 1, log.end());
        EXPECT_EQ(*(head + 1), row.marker);
        EXPECT_EQ(value("SELECT Active FROM ContractRequests"), "1");
    }
}

// The player's memo on a contract it bid for and lost: one text for every outcome, with the
// vehicle type when the request names one and the customer when it is not the project.
TEST_F(FleetContracts, ALostBidsMemoNamesTheCustomerTheTypeAndWhoWon) {
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    services->words[3554] = "{0}{1}{3}: the contract went to {2}.";
    services->words[3552] = "Awarded {0}";
    services->words[14872] = "nobody";
    // The news of a rival's win names the kind, as the news of the player's own win does.
    services->words[19981] = "{0} wins a contract worth ${1} for {2} {3}";
    services->words[661] = "Engine";
    sql("DELETE FROM EngineInfo");
    for (int id : {1, 2})
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, weight, hp, fuelmilage, overallRating, "
            "engineReliability, engineFuelEco, enginePower, Rating_Smooth, torque, YearBuilt, Status) VALUES (" +
            std::to_string(id) + ", " + std::to_string(id - 1) + ", 'E', 100, 100, 20, 1, 1, 1, 1, 1, 100, 1950, 1)");
    const std::string sedan = value("SELECT CarType FROM CarTypes WHERE IndexID = 1");
    // A request of type 0 names no type, even where a type row is numbered 0.
    sql("INSERT INTO CarTypes (IndexID, CarType) VALUES (0, 'Carriage')");
    const struct {
        const char* customer;
        int vehicleType, rivalPrice;  // a rival price of 0 scores nothing: nobody wins
        std::string headline, body;
        const char* news;  // 120 units at 250: 30,000
        // A memo naming a vehicle type pops up at priority 2; one without stays in the list at 1.
        const char* priority;
        bool popup;
    } cases[] = {
        {"Water Board", 0, 250, "Awarded ", "Water Board Pumps: the contract went to Rival Works.",
         "Rival Works wins a contract worth $30,000 for Pumps Engine", "1", false},
        {"Pumps", 0, 0, "Awarded ", "Pumps: the contract went to nobody.", "", "1", false},
        {"Water Board", 1, 250, "Awarded " + sedan + " ", "Water Board Pumps " + sedan + ": the contract went to Rival Works.",
         "Rival Works wins a contract worth $30,000 for Pumps Engine", "2", true},
        {"Water Board", 1, 0, "Awarded " + sedan + " ", "Water Board Pumps " + sedan + ": the contract went to nobody.", "",
         "2", true},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted; DELETE FROM Memos");
        gd->newsItems.clear();
        gd->newMemoFlag = false;
        sql(std::string("INSERT INTO ContractRequests (IndexID, ProjectName, CustomerName, FleetType, EndRequestTurn, "
                        "SigningBonus, Active, WinningContractorID, RequestType, VehicleType, Units, UnitsPerMonth, "
                        "UnitCosts, EngineWeight, ContractPeriod) VALUES (1, 'Pumps', '") + c.customer + "', 2, " +
            std::to_string(T) + ", 0, 1, -1, 2, " + std::to_string(c.vehicleType) + ", 120, 10, 300, 500, 12)");
        // Four bids, so that none is dropped at random: the player's dearer one and three of the rival.
        gd->submitContractBid(0, 1, "Pumps", c.customer, c.rivalPrice == 0 ? 0 : 300, 0, 1, "E", 100);
        for (int i = 0; i < 3; ++i) gd->submitContractBid(1, 1, "Pumps", c.customer, c.rivalPrice, 0, 2, "E", 100);
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT Headline || '|' || Body || '|' || Priority || '|' || CompanyID || '|' || Achievement FROM "
                        "Memos WHERE Type = 2"),
                  c.headline + "|" + c.body + "|" + c.priority + "|0|0")
            << c.customer << ", type " << c.vehicleType;
        EXPECT_EQ(gd->newMemoFlag, c.popup) << c.customer << ", type " << c.vehicleType;
        EXPECT_EQ(gd->newsItems.empty() ? std::string() : gd->newsItems.back().body, c.news)
            << c.customer << ", type " << c.vehicleType;
    }
}

// An award's memos and news are dated in the month after the one being ended, January of the
// next year after December. The player's engine at 300 wins the first request against the rival's
// at 310 on the same figures, and at 320 loses the second to the rival's 300 (four bids each, none
// dropped): the lost bid's memo, the won contract's memo and both news items carry the date.
TEST_F(FleetContracts, AnAwardsMessagesAreDatedTheMonthThePlayerPlaysNext) {
    sql("DELETE FROM EngineInfo");
    for (int id : {1, 2})
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, weight, hp, fuelmilage, overallRating, "
            "engineReliability, engineFuelEco, enginePower, Rating_Smooth, torque, YearBuilt, Status) VALUES (" +
            std::to_string(id) + ", " + std::to_string(id - 1) + ", 'E', 100, 100, 20, 1, 1, 1, 1, 1, 100, 1950, 1)");
    const struct {
        int month;
        const char* dated;  // month | year
    } rows[] = {{6, "7|1950"}, {11, "12|1950"}, {12, "1|1951"}};
    for (const auto& row : rows) {
        SCOPED_TRACE("month " + std::to_string(row.month));
        gd->currentTurn = row.month;
        const int T = 1950 * 12 + row.month;
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted; DELETE FROM Memos");
        gd->newsItems.clear();
        for (auto [id, playersPrice, rivalsPrice] : {std::tuple{1, 300, 310}, {2, 320, 300}}) {
            sql("INSERT INTO ContractRequests (IndexID, ProjectName, CustomerName, FleetType, EndRequestTurn, "
                "SigningBonus, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, EngineWeight, "
                "ContractPeriod) VALUES (" + std::to_string(id) + ", 'Pumps', 'Board', 2, " + std::to_string(T) +
                ", 0, 1, -1, 2, 120, 10, 300, 500, 12)");
            gd->submitContractBid(0, id, "Pumps", "Board", playersPrice, 0, 1, "E", 100);
            for (int i = 0; i < 3; ++i) gd->submitContractBid(1, id, "Pumps", "Board", rivalsPrice, 0, 2, "E", 100);
        }
        gd->awardFleetContracts();
        ASSERT_EQ(value("SELECT group_concat(WinningContractorID) FROM ContractRequests ORDER BY IndexID"), "0,1");
        EXPECT_EQ(column("SELECT Turn || '|' || Year FROM Memos WHERE Type = 2"),
                  (std::vector<std::string>{row.dated, row.dated}));
        ASSERT_EQ(gd->newsItems.size(), 2u);
        // Both news items, of the player's win and of the rival's, are of type 1.
        for (const NewsItem& item : gd->newsItems) {
            EXPECT_EQ(std::to_string(item.turn) + "|" + std::to_string(item.year), row.dated);
            EXPECT_EQ(item.type, 1);
        }
    }
}

TEST_F(FleetContracts, MeritWeightsDecideCloseBids) {
    // Two designs bid at the same price, B (rival, every column 100) and A (the player's, B moved by
    // the deltas shown): the price part of the score is the same, so the merit difference D decides.
    // Each kind's sum is met twice, D a hair above 0 with B bidding first and a hair below with A
    // first: the second bid wins both times, and any weight off by a little tips one of the pair.
    // Two bids on missing designs make four, so no bid is dropped at random.
    struct Kind {
        int type;
        const char *table, *id, *columns;
    };
    const Kind vehicle{1, "CarInfo", "Car_ID",
                       "Spec_HP, Spec_Fuel, Spec_Cargo, Spec_Weight, Rating_Overall, Rating_Cargo, Rating_Quality, "
                       "Rating_Dependability, Spec_Torque, Spec_TopSpeed, Spec_LateralG"};
    const Kind engine{2, "EngineInfo", "Engine_ID",
                      "weight, hp, fuelmilage, overallRating, engineReliability, engineFuelEco, enginePower, "
                      "Rating_Smooth, torque"};
    const Kind chassis{6, "ChassisInfo", "Chassis_ID",
                       "ChassisWeightKG, ChassisMaxEngineLength, ChassisMaxEngineWidth, Overall_Strength, "
                       "Overall_Comfort, Overall_Performance, Overall_Dependabilty, Overall"};
    const Kind gearbox{7, "GearboxInfo", "Gearbox_ID",
                       "Weight, OverallRating, ComfortRating, ReliabiltyRating, PerformanceRating, FuelRating, "
                       "PowerRating, MaxTorqueInput"};
    struct Case {
        const char* what;
        const Kind* kind;
        int type, racing;
        const char* a;          // A's columns that differ from 100
        const char* b;          // B's columns that differ from 100
        int aBuilt;             // B is built in 1950
        bool aFirst;
        int winner;
    } cases[] = {
        // Racing vehicle: 2.5 x 1 - 1 - 50 / 50 + 1 - 10 x 1 + 2 + 2.5 x 1 - 3.5 x 1 + 3 x 1 - 2 + 10 x 0.655 = 0.05.
        {"racing vehicle, D = 0.05", &vehicle, 1, 1,
         "Spec_HP = 101, Spec_Fuel = 99, Spec_Weight = 150, Spec_Cargo = 101, Rating_Overall = 99, Rating_Cargo = 102, "
         "Spec_Torque = 101, Spec_TopSpeed = 99, Spec_LateralG = 101, Rating_Quality = 98, Rating_Dependability = "
         "100.655", "", 1950, false, 0},
        {"racing vehicle, D = -0.05 (dependability + 0.645)", &vehicle, 1, 1,
         "Spec_HP = 101, Spec_Fuel = 99, Spec_Weight = 150, Spec_Cargo = 101, Rating_Overall = 99, Rating_Cargo = 102, "
         "Spec_Torque = 101, Spec_TopSpeed = 99, Spec_LateralG = 101, Rating_Quality = 98, Rating_Dependability = "
         "100.645", "", 1950, true, 1},
        // Civil vehicle: 0.5 x 2 + 8.05 - 100 / 100 + 1 - 20 x 1 + 15 x 1 + 0.5 x 2 + 3.5 / 3.5 - 1 + 25 x 1 - 30 x 1.
        {"civil vehicle, D = 0.05", &vehicle, 1, 0,
         "Spec_HP = 102, Spec_Fuel = 108.05, Spec_Weight = 200, Spec_Cargo = 101, Rating_Overall = 99, Rating_Cargo = 101, "
         "Spec_Torque = 102, Spec_TopSpeed = 103.5, Spec_LateralG = 99, Rating_Quality = 101, Rating_Dependability = 99",
         "", 1950, false, 0},
        {"civil vehicle, D = -0.05 (fuel + 7.95)", &vehicle, 1, 0,
         "Spec_HP = 102, Spec_Fuel = 107.95, Spec_Weight = 200, Spec_Cargo = 101, Rating_Overall = 99, Rating_Cargo = 101, "
         "Spec_Torque = 102, Spec_TopSpeed = 103.5, Spec_LateralG = 99, Rating_Quality = 101, Rating_Dependability = 99",
         "", 1950, true, 1},
        // Racing engine: 2 x 1 - 0.5 x 2 - 2 x 1 + 6.05 + 5 x (1 - 1 + 1 - 2) = 0.05.
        {"racing engine, D = 0.05", &engine, 2, 1,
         "hp = 101, weight = 102, torque = 99, fuelmilage = 106.05, overallRating = 101, engineReliability = 99, "
         "engineFuelEco = 101, enginePower = 98", "", 1950, false, 0},
        {"racing engine, D = -0.05 (mileage + 5.95)", &engine, 2, 1,
         "hp = 101, weight = 102, torque = 99, fuelmilage = 105.95, overallRating = 101, engineReliability = 99, "
         "engineFuelEco = 101, enginePower = 98", "", 1950, true, 1},
        // Kind 5 is an engine too, scored by the same racing weights.
        {"racing engine of kind 5, D = 0.05", &engine, 5, 1,
         "hp = 101, weight = 102, torque = 99, fuelmilage = 106.05, overallRating = 101, engineReliability = 99, "
         "engineFuelEco = 101, enginePower = 98", "", 1950, false, 0},
        {"racing engine of kind 5, D = -0.05", &engine, 5, 1,
         "hp = 101, weight = 102, torque = 99, fuelmilage = 105.95, overallRating = 101, engineReliability = 99, "
         "engineFuelEco = 101, enginePower = 98", "", 1950, true, 1},
        // Civil engine: 0.5 x 2 - 10 / 10 - 0.5 x 2 + 1.05 + 15 x (1 - 1) + 10 x (1 - 2 + 1) = 0.05.
        {"civil engine, D = 0.05", &engine, 2, 0,
         "hp = 102, weight = 110, torque = 98, fuelmilage = 101.05, overallRating = 101, engineReliability = 99, "
         "engineFuelEco = 101, enginePower = 98, Rating_Smooth = 101", "", 1950, false, 0},
        {"civil engine, D = -0.05 (mileage + 0.95)", &engine, 2, 0,
         "hp = 102, weight = 110, torque = 98, fuelmilage = 100.95, overallRating = 101, engineReliability = 99, "
         "engineFuelEco = 101, enginePower = 98, Rating_Smooth = 101", "", 1950, true, 1},
        {"civil engine of kind 5, D = 0.05", &engine, 5, 0,
         "hp = 102, weight = 110, torque = 98, fuelmilage = 101.05, overallRating = 101, engineReliability = 99, "
         "engineFuelEco = 101, enginePower = 98, Rating_Smooth = 101", "", 1950, false, 0},
        {"civil engine of kind 5, D = -0.05", &engine, 5, 0,
         "hp = 102, weight = 110, torque = 98, fuelmilage = 100.95, overallRating = 101, engineReliability = 99, "
         "engineFuelEco = 101, enginePower = 98, Rating_Smooth = 101", "", 1950, true, 1},
        // Racing chassis (whole numbers): 2 - 3 - 1 + 1.25 x 4 - 1 + 25 x 1 - 2 x 13 = 1.
        {"racing chassis, D = 1", &chassis, 6, 0,
         "ChassisMaxEngineWidth = 102, ChassisWeightKG = 103, ChassisMaxEngineLength = 99, Overall_Strength = 104, "
         "Overall_Comfort = 99, Overall_Performance = 101, Overall_Dependabilty = 87", "", 1950, false, 0},
        {"racing chassis, D = -1 (weight + 5)", &chassis, 6, 0,
         "ChassisMaxEngineWidth = 102, ChassisWeightKG = 105, ChassisMaxEngineLength = 99, Overall_Strength = 104, "
         "Overall_Comfort = 99, Overall_Performance = 101, Overall_Dependabilty = 87", "", 1950, true, 1},
        // Civil chassis: 3 x 1 - 4 + 2 x 2 - 4 x 1 + 2 x 1 - 2 x 1 + 2 x 1 = 1.
        {"civil chassis, D = 1", &chassis, 8, 0,
         "Overall = 101, Overall_Strength = 96, Overall_Performance = 102, Overall_Dependabilty = 99, Overall_Comfort = 101, "
         "ChassisMaxEngineWidth = 99, ChassisMaxEngineLength = 101", "", 1950, false, 0},
        {"civil chassis, D = -1 (strength - 6)", &chassis, 8, 0,
         "Overall = 101, Overall_Strength = 94, Overall_Performance = 102, Overall_Dependabilty = 99, Overall_Comfort = 101, "
         "ChassisMaxEngineWidth = 99, ChassisMaxEngineLength = 101", "", 1950, true, 1},
        // Racing gearbox: 0.25 x 7 + 1.5 x 2 - 4 - 2 x 1 + 15 x 1 - 2 x 2 - 5 x 1 - 2.25 x 2 = 0.25.
        {"racing gearbox, D = 0.25", &gearbox, 7, 0,
         "ComfortRating = 107, OverallRating = 102, Weight = 104, ReliabiltyRating = 99, PerformanceRating = 101, "
         "FuelRating = 98, PowerRating = 99, MaxTorqueInput = 98", "", 1950, false, 0},
        {"racing gearbox, D = -0.25 (comfort + 5)", &gearbox, 7, 0,
         "ComfortRating = 105, OverallRating = 102, Weight = 104, ReliabiltyRating = 99, PerformanceRating = 101, "
         "FuelRating = 98, PowerRating = 99, MaxTorqueInput = 98", "", 1950, true, 1},
        // Civil gearbox: 2.25 x 2 - 2.5 x 1 - 2.5 x 1 + 1.5 x 1 - 2 - 2 x 1 - 2 + 0.05 x 101 = 0.05.
        {"civil gearbox, D = 0.05", &gearbox, 9, 0,
         "ComfortRating = 102, OverallRating = 99, Weight = 101, ReliabiltyRating = 101, PerformanceRating = 98, "
         "FuelRating = 99, PowerRating = 98, MaxTorqueInput = 201", "", 1950, false, 0},
        {"civil gearbox, D = -0.05 (torque + 99)", &gearbox, 9, 0,
         "ComfortRating = 102, OverallRating = 99, Weight = 101, ReliabiltyRating = 101, PerformanceRating = 98, "
         "FuelRating = 99, PowerRating = 98, MaxTorqueInput = 199", "", 1950, true, 1},
        // Age: B's civil engine with mileage 210 has N = 50 - 10 + 50 + 210 + 15 x 200 + 10 x 300 = 6,300.
        // A ten years old counts 7 / 10: mileage 2,910.1 gives N = 9,000.1 and 6,300.07; 2,909.9 gives 6,299.93.
        {"ten years old, 0.7 x 9,000.1", &engine, 2, 0, "fuelmilage = 2910.1", "fuelmilage = 210", 1940, false, 0},
        {"ten years old, 0.7 x 8,999.9", &engine, 2, 0, "fuelmilage = 2909.9", "fuelmilage = 210", 1940, true, 1},
        // Six years old still counts whole: 6,299.9 loses to 6,300.
        {"six years old", &engine, 2, 0, "fuelmilage = 209.9", "fuelmilage = 210", 1944, true, 1},
    };
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted; DELETE FROM " +
            std::string(c.kind->table));
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, HP, Torque, "
            "EngineMPG, EngineWeight, vehicleWeight, CargoReq, vehicleTopSpeed, vehicleLatG, ContractsForRacing, "
            "VehicleType) VALUES (1, 'Fleet', 'Fleet', 'Board', 0, 0, ' ', 2, " + std::to_string(T) + ", " +
            std::to_string(T) + ", 12, 0, 800, 2, 1, -1, " + std::to_string(c.type) + ", 120, 10, 300, 0, 0, 0, 0, 0, "
            "0, 0, 0, " + std::to_string(c.racing) + ", 0)");
        auto design = [&](int id, int company, int built, const char* changes) {
            std::string hundreds;
            for (const char* at = c.kind->columns; *at; ++at) hundreds += *at == ',' ? std::string(", 100") : "";
            sql(std::string("INSERT INTO ") + c.kind->table + " (" + c.kind->id + ", Company_ID, Status, YearBuilt, " +
                c.kind->columns + ") VALUES (" + std::to_string(id) + ", " + std::to_string(company) + ", 1, " +
                std::to_string(built) + ", 100" + hundreds + ")");
            if (*changes)
                sql(std::string("UPDATE ") + c.kind->table + " SET " + changes + " WHERE " + c.kind->id + " = " +
                    std::to_string(id));
        };
        design(1, 1, 1950, c.b);
        design(2, 0, c.aBuilt, c.a);
        auto bid = [&](int index, int company, int unit) {
            sql("INSERT INTO ContractBids (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, UnitBid, BonusBid, "
                "UnitName, UnitCost) VALUES (" + std::to_string(index) + ", " + std::to_string(company) + ", 1, 'Fleet', "
                "'Board', " + std::to_string(unit) + ", 300, 0, 'X', 100)");
        };
        bid(1, c.aFirst ? 0 : 1, c.aFirst ? 2 : 1);
        bid(2, c.aFirst ? 1 : 0, c.aFirst ? 1 : 2);
        bid(3, 5, 99);
        bid(4, 6, 98);
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT WinningContractorID FROM ContractRequests WHERE IndexID = 1"), std::to_string(c.winner));
    }
}

// A lone vehicle (three bids on missing designs make four) whose every column is 100 against
// limits of 100 but for the cargo asked, C: racing merit 2.5 x 0 + 0 + 0 + (100 - C / 10) + 10 x 100
// + 100 + 0 + 0 + 0 + 100 + 10 x 100 = 2,300 - C / 10; civil merit (100 - C / 1.5) + 20 x 100 +
// 15 x 100 + 25 x 100 + 30 x 100 = 9,100 - C / 1.5. Only a score above 0 wins.
TEST_F(FleetContracts, ALoneBidWinsOnlyWithAMeritAboveNothing) {
    const struct {
        int racing, cargo, winner;
    } rows[] = {{1, 22999, 1}, {1, 23000, -1}, {1, 23001, -1}, {0, 13649, 1}, {0, 13650, -1}, {0, 13651, -1}};
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    for (const auto& row : rows) {
        SCOPED_TRACE((row.racing ? "racing, cargo " : "civil, cargo ") + std::to_string(row.cargo));
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted; DELETE FROM CarInfo");
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, HP, Torque, "
            "EngineMPG, EngineWeight, vehicleWeight, CargoReq, vehicleTopSpeed, vehicleLatG, ContractsForRacing, "
            "VehicleType) VALUES (1, 'Fleet', 'Fleet', 'Board', 0, 0, ' ', 2, " + std::to_string(T) + ", " +
            std::to_string(T) + ", 12, 0, 800, 2, 1, -1, 1, 120, 10, 300, 100, 100, 100, 100, 100, " +
            std::to_string(row.cargo) + ", 100, 100, " + std::to_string(row.racing) + ", 0)");
        sql("INSERT INTO CarInfo (Car_ID, Company_ID, Status, YearBuilt, Spec_HP, Spec_Fuel, Spec_Cargo, Spec_Weight, "
            "Rating_Overall, Rating_Cargo, Rating_Quality, Rating_Dependability, Spec_Torque, Spec_TopSpeed, "
            "Spec_LateralG) VALUES (1, 1, 1, 1950, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100)");
        for (int b = 1; b <= 4; ++b)
            sql("INSERT INTO ContractBids (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, UnitBid, "
                "BonusBid, UnitName, UnitCost) VALUES (" + std::to_string(b) + ", 1, 1, 'Fleet', 'Board', " +
                std::to_string(b == 1 ? 1 : 100 + b) + ", 300, 0, 'X', 100)");
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT WinningContractorID FROM ContractRequests WHERE IndexID = 1"), std::to_string(row.winner));
    }
}

TEST_F(FleetContracts, PriceWeighsByItsPowerAgainstMerit) {
    // The rival bids 300 with the plain engine, the player 600 with more horsepower H. The scores
    // N / (p^e + 1) tie when the merit ratio equals (600^e + 1) / (300^e + 1): civil e = 0.81 gives
    // 178.93 / 102.50 = 1.7456 (0.80 would give 1.7332, 0.82 1.7584); racing e = 0.25 gives
    // 5.9492 / 5.1618 = 1.1525 (0.24: 1.1443, 0.26: 1.1611). Merits: civil 0.5 H + 170, racing 2 H + 440.
    struct Case {
        const char* what;
        int racing, hp, winner;
    } cases[] = {
        {"civil 382 / 220 = 1.7364", 0, 424, 1},
        {"civil 386 / 220 = 1.7545", 0, 432, 0},
        {"racing 734 / 640 = 1.1469", 1, 147, 1},
        {"racing 740 / 640 = 1.1563", 1, 150, 0},
    };
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted; DELETE FROM EngineInfo");
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, HP, Torque, EngineMPG, "
            "EngineWeight, ContractsForRacing) VALUES (1, 'Engine', 'Pumps', 'Board', 0, 0, ' ', 2, " +
            std::to_string(T) + ", " + std::to_string(T) + ", 12, 0, 800, 2, 1, -1, 2, 120, 10, 300, 0, 0, 0, 500, " +
            std::to_string(c.racing) + ")");
        for (auto [id, hp] : {std::pair{1, c.hp}, {2, 100}})
            sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, weight, hp, fuelmilage, overallRating, "
                "engineReliability, engineFuelEco, enginePower, Rating_Smooth, torque, YearBuilt, Status) VALUES (" +
                std::to_string(id) + ", " + std::to_string(id - 1) + ", 'E', 100, " + std::to_string(hp) +
                ", 20, 1, 1, 1, 1, 1, 100, 1950, 1)");
        // Two bids on missing designs make four, so no bid is dropped at random.
        for (auto [company, unit, price] : {std::tuple{0, 1, 600}, {1, 2, 300}, {5, 99, 300}, {6, 98, 300}})
            gd->submitContractBid(company, 1, "Pumps", "Board", price, 0, unit, "E", 100);
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT WinningContractorID FROM ContractRequests WHERE IndexID = 1"), std::to_string(c.winner));
    }
}

TEST_F(FleetContracts, LobbyingWeighsOnlyOnMilitaryBidsOfAContentAdministration) {
    // The engine request above, military: the player bids 310 against a rival's 300. The rival, with no
    // lobbying, scores 220 / 102.5 / 1.5 = 1.43; the player 220 / 105.2 / (1.5 - d), d = spending / lobbying cost
    // (at most 1) when administration morale is above 60.
    struct Case {
        int morale;
        double share;  // lobbying spending as a share of the player's lobbying cost
        int winner;
        int price = 310;  // the player's bid
    };
    for (auto c : {Case{61, 2.0, 0},      // d = 1: 220 / 105.2 / 0.5 = 4.18
                   Case{60, 2.0, 1},      // morale not above 60: d = 0, 1.39
                   Case{61, 0.10, 0},     // 220 / 105.2 / 1.40 = 1.494
                   Case{61, 0.02, 1},     // 220 / 105.2 / 1.48 = 1.413
                   // The tie lies at d = 1.5 x (1 - 102.50 / 105.23) = 0.0389 (at 0.0363 for 1.4, 0.0415 for 1.6).
                   Case{61, 0.040, 0}, Case{61, 0.037, 1},
                   // d held at 1 however much is spent: bidding 1,472 (1,472^0.81 + 1 = 370) the player scores
                   // 220 / 370 / 0.5 = 1.19 and loses to 1.43 (with d at 1.15 it would score 1.70).
                   Case{61, 2.0, 1, 1472}}) {
        SCOPED_TRACE(std::to_string(c.morale) + " " + std::to_string(c.share));
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted; DELETE FROM EngineInfo");
        gd->currentTurn = 6;
        const int T = 1950 * 12 + 6;
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, HP, Torque, EngineMPG, "
            "EngineWeight) VALUES (1, 'Engine', 'Pumps', 'Army', 0, 0, ' ', 1, " + std::to_string(T) + ", " +
            std::to_string(T) + ", 12, 5000, 800, 2, 1, -1, 2, 120, 10, 300, 0, 0, 0, 500)");
        for (int id : {1, 2})
            sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, weight, hp, fuelmilage, overallRating, "
                "engineReliability, engineFuelEco, enginePower, Rating_Smooth, torque, YearBuilt, Status) VALUES (" +
                std::to_string(id) + ", " + std::to_string(id - 1) + ", 'E', 100, 100, 20, 1, 1, 1, 1, 1, 100, 1950, 1)");
        const auto spending = static_cast<std::int64_t>(c.share * gd->getLobbyingCost(0));
        sql("UPDATE CompanyList SET ADMIN_MORAL = 100, EFFECT_COST_LOBBYING = 0");
        sql("UPDATE CompanyList SET ADMIN_MORAL = " + std::to_string(c.morale) + ", EFFECT_COST_LOBBYING = " +
            std::to_string(spending) + " WHERE ID = 0");
        // Two bids on missing designs make four, so no bid is dropped at random.
        for (auto [company, unit, price] : {std::tuple{0, 1, c.price}, {1, 2, 300}, {5, 99, 300}, {6, 98, 300}})
            gd->submitContractBid(company, 1, "Pumps", "Army", price, 5000, unit, "E", 100);
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT WinningContractorID FROM ContractRequests WHERE IndexID = 1"), std::to_string(c.winner));
    }
}

TEST_F(FleetContracts, AnOpenPriceRequestDropsBidsAboveItsCeiling) {
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    car(10, 1, 60, 100);
    // Vehicle ceiling V = (r(trunc(Y x 250)) + Y x 500) x W x 0.75, Y = 1.03^51 = 4.515 and W = 3:
    // from 2,257 x 2.25 = 5,079 to (1,128 + 2,257) x 2.25 = 7,617.
    line(1, 1, 1, 1, 10, 5);
    // A price below -1 names neither an open nor a fixed price: its ceiling stays 0, so even a bid of 1 is
    // dropped.
    for (auto [id, price, costs] : {std::tuple{1, 8000, -1}, {2, 5000, -1}, {3, 1, -2}}) {
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, VehicleType, Units, UnitsPerMonth, UnitCosts, HP, "
            "Torque, EngineMPG, CargoReq, vehicleWeight, vehicleTopSpeed, vehicleLatG) VALUES (" + std::to_string(id) +
            ", 'Car', 'P', 'C', 0, 0, ' ', 1, " + std::to_string(T) + ", " + std::to_string(T) +
            ", 12, -1, 100, 1, 1, -1, 1, 1, 120, 10, " + std::to_string(costs) + ", -1, -1, -1, -1, 5000, -1, -1)");
        for (int i = 0; i < 4; ++i)
            gd->submitContractBid(1, id, "P", "C", price, -1, 10, "Model10", 100);
    }
    gd->awardFleetContracts();
    EXPECT_EQ(value("SELECT group_concat(WinningContractorID) FROM ContractRequests ORDER BY IndexID"), "-1,1,-1");
    EXPECT_EQ(value("SELECT INCOME_MILCONTRACTS FROM CompanyList WHERE ID = 1"), "0") << "no bonus on an open price";
    EXPECT_EQ(number("SELECT COUNT(*) FROM CarManufactor WHERE Company_ID = 1"), 1) << "the winner keeps its lines";
}

TEST_F(FleetContracts, AnOpenVehicleRequestsCeilingFollowsTheWealthOfItsType) {
    // V = trunc((r(trunc(Y x 250)) + Y x 500) x W x 0.75) with the 1950 factor Y = Y(1.03) = 4.5026:
    // r(1,125) plus 2,251.3, times 2.25 for the sedan's wealth 3 and times 3.75 for a type without a
    // row (wealth 5). A bid at or one below the ceiling's whole part is taken, one above it dropped.
    struct Case {
        int vehicleType;
        double wealth;
        int above;  // the bid: the ceiling's whole part plus above
        const char* winner;
    } cases[] = {{1, 3, -1, "1"}, {1, 3, 1, "-1"}, {99, 5, -1, "1"}, {99, 5, 1, "-1"}, {1, 3, 0, "1"}, {99, 5, 0, "1"}};
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    car(10, 1, 60, 100);
    line(1, 1, 1, 1, 10, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vehicleType) + ", " + std::to_string(c.above));
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted");
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, VehicleType, Units, UnitsPerMonth, UnitCosts, HP, "
            "Torque, EngineMPG, CargoReq, vehicleWeight, vehicleTopSpeed, vehicleLatG) VALUES (1, 'Car', 'P', 'C', 0, 0, "
            "' ', 1, " + std::to_string(T) + ", " + std::to_string(T) + ", 12, -1, 100, 1, 1, -1, 1, " +
            std::to_string(c.vehicleType) + ", 120, 10, -1, -1, -1, -1, -1, 5000, -1, -1)");
        RandomGenerator twin;
        twin.seed(11);
        const int ceiling = static_cast<int>((twin.nextIntUpTo(1125) + 2251.3) * c.wealth * 0.75);
        for (int i = 0; i < 4; ++i) gd->submitContractBid(1, 1, "P", "C", ceiling + c.above, -1, 10, "Model10", 100);
        gd->random().seed(11);
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT WinningContractorID FROM ContractRequests WHERE IndexID = 1"), c.winner);
    }
}

TEST_F(FleetContracts, AnOpenEngineRequestsCeilingFollowsTheYearAndTheHorsepower) {
    // The 1950 year factors of 1.04, 1.035, 1.03 and 1.02 are 7.3660, 5.7634, 4.5026 and 2.7396:
    // 7.3660 x 550 = 4,051.3, 5.7634 x 550 = 3,169.9, 4.5026 x 550 = 2,476.4 and 1,100 hp / (2.7396 x 20)
    // = 20.1. The ceiling is the game's first draw r(4,051) plus 3,170.9 without a horsepower asked, plus
    // 2,497.5 with 1,100 hp asked: a bid one below its whole part is taken, one above it dropped.
    // With 1,125 hp asked 1,125 / 54.792 = 20.532 brings the sum to 2,497.94: still 2,497 whole, but
    // only 0.06 below the next, so the last + 1 of the ceiling is held as well. A single hp asked
    // already takes the horsepower sum: 2,476.4 + 1 / 54.792 + 1 = 2,477.45.
    // The draw takes 13 bits at a time and retries above 4,051: a first value just below the bound and
    // one just above it tell a bound set a little lower or higher.
    struct Case {
        int hp;
        bool firstAbove;  // the first 13 bits lie just above 4,051 rather than just below
        int above;        // the bid: the ceiling's whole part plus above
        const char* winner;
    } cases[] = {{0, false, -1, "1"},   {0, false, 1, "-1"},   {0, true, -1, "1"},   {0, true, 1, "-1"},
                 {1100, false, -1, "1"}, {1100, false, 1, "-1"}, {1100, true, -1, "1"}, {1100, true, 1, "-1"},
                 {1125, false, -1, "1"}, {1125, false, 1, "-1"}, {1, false, -1, "1"},  {1, false, 1, "-1"},
                 // A bid of the ceiling's whole part itself is within it.
                 {0, false, 0, "1"},     {1100, true, 0, "1"}};
    gd->currentTurn = 6;
    const int T = 1950 * 12 + 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " hp, " + std::to_string(c.firstAbove) + ", " + std::to_string(c.above));
        sql("DELETE FROM ContractRequests; DELETE FROM ContractBids; DELETE FROM ContractsGranted; DELETE FROM EngineInfo");
        sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
            "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
            "FailureFlags, Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, HP, Torque, EngineMPG, "
            "EngineWeight) VALUES (1, 'Engine', 'Pumps', 'Board', 0, 0, ' ', 2, " + std::to_string(T) + ", " +
            std::to_string(T) + ", 12, -1, 800, 2, 1, -1, 2, 120, 10, -1, " + std::to_string(c.hp) + ", 0, 0, 500)");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, weight, hp, fuelmilage, overallRating, engineReliability, "
            "engineFuelEco, enginePower, Rating_Smooth, torque, YearBuilt, Status) VALUES (1, 1, 'E', 100, 1200, 20, 1, 1, "
            "1, 1, 1, 100, 1950, 1)");
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            const std::uint32_t bits = probe.nextInt() & 8191;
            // Just above: among the 7 values a bound of 7.3660 x 551 = 4,058 would take; just below: among
            // the 8 a bound of 7.3660 x 549 = 4,043 would draw again.
            if (c.firstAbove ? bits > 4051 && bits <= 4058 : bits > 4043 && bits <= 4051) break;
        }
        RandomGenerator twin;
        twin.seed(seed);
        const int ceiling = static_cast<int>(twin.nextIntUpTo(4051)) + (c.hp == 0 ? 3170 : c.hp == 1 ? 2477 : 2497);
        // Three bids on missing designs make four, so no bid is dropped at random.
        for (auto [index, company, unit] : {std::tuple{1, 1, 1}, {2, 5, 99}, {3, 6, 98}, {4, 7, 97}})
            sql("INSERT INTO ContractBids (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, UnitBid, BonusBid, "
                "UnitName, UnitCost) VALUES (" + std::to_string(index) + ", " + std::to_string(company) + ", 1, 'Pumps', "
                "'Board', " + std::to_string(unit) + ", " + std::to_string(ceiling + c.above) + ", -1, 'E', 100)");
        gd->random().seed(seed);
        gd->awardFleetContracts();
        EXPECT_EQ(value("SELECT WinningContractorID FROM ContractRequests WHERE IndexID = 1"), c.winner);
    }
}

// ---- Deliveries ----

TEST_F(FleetContracts, ComponentOutputIsSharedInListOrderAndTheSurplusGoesOn) {
    struct Case {
        const char* name;
        int output;
        std::vector<std::tuple<int, int, int>> contracts;  // per month, moved, needed
        std::vector<std::string> after;                      // sold | moved total | flags | active
        int government = 1;        // of the second line's city (3); the player's head office is in city 2
        bool sameCountry = false;  // city 3 in the head office's country
        bool halfUnitLine = false;  // another engine's line of 0.5 units a month: the totals are read by groups
    } cases[] = {
        {"700 for two contracts due 500", 700, {{500, 0, 5000}, {500, 0, 5000}}, {"500|500|0|1", "200|200|1|1"}},
        {"900 for one due 500 owing 1,200", 900, {{500, 0, 1200}}, {"900|900|0|1"}},
        {"a last month owing 300 of 500", 500, {{500, 700, 1000}}, {"300|1000|0|1"}},
        {"exactly 500 for one due 500", 500, {{500, 0, 5000}}, {"500|500|0|1"}},
        {"499 for one due 500", 499, {{500, 0, 5000}}, {"499|499|1|1"}},
        // A line in a city at war (government below 0) counts only for a company headquartered in
        // the same country; a government of 0 is no war.
        {"500 with the second line under government 0", 500, {{500, 0, 5000}}, {"500|500|0|1"}, 0},
        {"500 with the second line at war abroad", 500, {{500, 0, 5000}}, {"250|250|1|1"}, -1},
        {"500 with the second line at war at home", 500, {{500, 0, 5000}}, {"500|500|0|1"}, -1, true},
        {"by groups: 500 with the second line under government 0", 500, {{500, 0, 5000}}, {"500|500|0|1"}, 0, false, true},
        {"by groups: 500 with the second line at war abroad", 500, {{500, 0, 5000}}, {"250|250|1|1"}, -1, false, true},
        {"by groups: 500 with the second line at war at home", 500, {{500, 0, 5000}}, {"500|500|0|1"}, -1, true, true},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM ContractsGranted; DELETE FROM CarManufactor");
        sql("UPDATE CitiesInfo SET City_COUNTRY = 'Homeland', City_GOVERN = 1 WHERE City_ID = 2");
        sql("UPDATE CitiesInfo SET City_COUNTRY = '" + std::string(c.sameCountry ? "Homeland" : "Farland") +
            "', City_GOVERN = " + std::to_string(c.government) + " WHERE City_ID = 3");
        engineLine(1, 0, 2, 1, c.output / 2);
        engineLine(2, 0, 3, 1, c.output - c.output / 2);
        if (c.halfUnitLine) {
            engineLine(3, 0, 2, 9, 0);
            sql("UPDATE CarManufactor SET ComponentContructionAmount = 0.5 WHERE Index_ID = 3");
        }
        int id = 1;
        for (auto [perMonth, moved, needed] : c.contracts) granted(id++, 0, 7, 1, 2, perMonth, moved, needed, 2, 0);
        gd->processContractShipping();
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(contract(int(i) + 1, "UnitsSoldThisMonth || '|' || UnitsMovedTotal || '|' || CurrentFlags || '|' || Active"),
                      c.after[i])
                << c.name << " #" << i + 1;
        // Every unit counted on a contract came off the first contract line of the engine.
        EXPECT_EQ(number("SELECT TOTAL(UnitsSoldThisMonth) FROM ContractsGranted"),
                  number("SELECT CurrentMonth_Build FROM CarManufactor WHERE Index_ID = 1"))
            << c.name;
    }
}

// Request types 2 to 5 take an engine's output, 6 and 8 a chassis', 7 and 9 a gearbox's, each
// from the lines of its own kind; any other type is passed over. One line of each kind numbered 1
// turns out 30 engines, 40 chassis and 50 gearboxes; a supply contract due 100 of the unit 1 has a
// short month of its kind's output, which also enters the buyer's design 5 of that kind.
TEST_F(FleetContracts, EachRequestTypeTakesTheOutputOfItsOwnKind) {
    const struct {
        int kind;
        const char* after;   // sold | moved in all | flags
        const char* builds;  // CurrentMonth_Build of the engine, chassis and gearbox lines
        const char* bought;  // the buyer's engine, chassis and gearbox 5: RebadgeBuyInventory | RebadgeMovedThisMonth
    } rows[] = {
        {2, "30|30|1", "30,0,0", "30|30 0|0 0|0"}, {3, "30|30|1", "30,0,0", "30|30 0|0 0|0"},
        {4, "30|30|1", "30,0,0", "30|30 0|0 0|0"}, {5, "30|30|1", "30,0,0", "30|30 0|0 0|0"},
        {6, "40|40|1", "0,40,0", "0|0 40|40 0|0"}, {8, "40|40|1", "0,40,0", "0|0 40|40 0|0"},
        {7, "50|50|1", "0,0,50", "0|0 0|0 50|50"}, {9, "50|50|1", "0,0,50", "0|0 0|0 50|50"},
        {10, "0|0|0", "0,0,0", "0|0 0|0 0|0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("request type " + std::to_string(row.kind));
        sql("DELETE FROM CarManufactor; DELETE FROM ContractsGranted; DELETE FROM EngineInfo WHERE Engine_ID = 5; "
            "DELETE FROM ChassisInfo WHERE Chassis_ID = 5; DELETE FROM GearboxInfo WHERE Gearbox_ID = 5");
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Engine_ID, Chassis_ID, "
            "Gearbox_ID, EngineContract, ChassisContract, GearboxContract, ComponentContructionAmount, Lines) VALUES "
            "(1, 1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 30, 1), (2, 1, 1, 1, 0, 0, 1, 0, 0, 1, 0, 40, 1), "
            "(3, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, 50, 1)");
        for (const char* table : {"EngineInfo (Engine_ID", "ChassisInfo (Chassis_ID", "GearboxInfo (Gearbox_ID"})
            sql(std::string("INSERT INTO ") + table + ", Company_ID, RebadgeBuyFromCompID, RebadgeBuyInventory, "
                "RebadgeMovedThisMonth) VALUES (5, 2, 1, 0, 0)");
        granted(1, 1, -5, 1, row.kind, 100, 0, 1000, 2, 0);
        gd->processContractShipping();
        EXPECT_EQ(contract(1, "UnitsSoldThisMonth || '|' || UnitsMovedTotal || '|' || CurrentFlags"), row.after);
        EXPECT_EQ(value("SELECT group_concat(CurrentMonth_Build) FROM (SELECT CurrentMonth_Build FROM CarManufactor "
                        "ORDER BY Index_ID)"),
                  row.builds);
        EXPECT_EQ(value("SELECT (SELECT RebadgeBuyInventory || '|' || RebadgeMovedThisMonth FROM EngineInfo WHERE "
                        "Engine_ID = 5) || ' ' || (SELECT RebadgeBuyInventory || '|' || RebadgeMovedThisMonth FROM "
                        "ChassisInfo WHERE Chassis_ID = 5) || ' ' || (SELECT RebadgeBuyInventory || '|' || "
                        "RebadgeMovedThisMonth FROM GearboxInfo WHERE Gearbox_ID = 5)"),
                  row.bought);
    }
}

TEST_F(FleetContracts, VehiclesComeFromThePullCityFirstAndStockIsConserved) {
    car(10, 0, 60, 100);
    line(1, 0, 1, 1, 10, 30);     // city 1
    storage(1, 0, 3, 10, 40);     // city 3
    line(2, 0, 1, 2, 10, 25);     // city 2: the pull city, found last
    granted(1, 0, 7, 10, 1, 60, 0, 600, 2, 0, 900, 2);
    granted(2, 0, 8, 10, 1, 60, 600, 600, 2, 0);
    // Last month's sales are cleared first, of a running contract and of an ended one alike.
    sql("UPDATE ContractsGranted SET UnitsSoldThisMonth = 1; UPDATE ContractsGranted SET Active = 0 WHERE IndexID = 2");
    const std::int64_t before = number("SELECT (SELECT TOTAL(Reserve) FROM CarManufactor) + (SELECT TOTAL(Amount) FROM ReserveStorage)");
    gd->processContractShipping();
    // 25 from the pull city, then 30 from the factory line, then 5 of the 40 stored.
    EXPECT_EQ(value("SELECT group_concat(Reserve) FROM CarManufactor ORDER BY Index_ID"), "0,0");
    EXPECT_EQ(value("SELECT Amount FROM ReserveStorage WHERE indexID = 1"), "35");
    EXPECT_EQ(contract(1, "UnitsSoldThisMonth || '|' || UnitsMovedTotal || '|' || CurrentFlags"), "60|60|0");
    EXPECT_EQ(contract(2, "UnitsSoldThisMonth || '|' || UnitsMovedTotal || '|' || Active"), "0|600|0");
    EXPECT_EQ(value("SELECT sold_this_month FROM CarInfo WHERE Car_ID = 10"), "60");
    EXPECT_EQ(before - 60, number("SELECT (SELECT TOTAL(Reserve) FROM CarManufactor) + (SELECT TOTAL(Amount) FROM ReserveStorage)"));
}

// A supply contract (ProjectID -20) delivers the seller's car 10 into the buyer's car 20: into the
// buyer's first stored row of car 20 (index 1 is a row like any other), else into a new row after
// the largest index (1 in an empty table), in the buyer's first factory city or, without a
// factory, its headquarters city (the player's is city 2). The player's buyer also counts the
// month's moved units.
TEST_F(FleetContracts, ASupplyContractStocksTheBuyersOwnCar) {
    const struct {
        const char* what;
        int buyer, storedIndex, factoryCity;
        const char* row;  // the buyer's stored row of car 20 after the month
        const char* moved;
        const char* extraRow;  // after the extra deliveries instead: all 30 of the line for the 100 owed
        const char* extraMoved;
        bool otherStored = true;  // a stored row of another car, index 4
    } rows[] = {
        {"the player's row 1", 0, 1, -1, "1|0|20|4|12", "5|5", "1|0|20|4|37", "30|30"},
        {"a rival with a factory in city 3", 1, 0, 3, "5|1|20|3|5", "0|5", "5|1|20|3|30", "0|30"},
        {"the player without a factory", 0, 0, -1, "5|0|20|2|5", "5|5", "5|0|20|2|30", "30|30"},
        {"the player into an empty storage", 0, 0, -1, "1|0|20|2|5", "5|5", "1|0|20|2|30", "30|30", false},
    };
    // The month's shipping, or the extra deliveries instead.
    const auto ship = [this](bool extra) {
        if (extra) {
            gd->saveAllContractedVehicles = true;
            gd->processExtraVehiclesContractShipping();
        } else {
            gd->processContractShipping();
        }
    };
    for (const bool extra : {false, true})
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (extra ? ", extra deliveries" : ""));
            sql("DELETE FROM CarInfo; DELETE FROM CarManufactor; DELETE FROM ReserveStorage; DELETE FROM ContractsGranted; "
                "DELETE FROM FactoryInfo");
            car(10, 1, 60, 100);
            car(20, row.buyer, 60, 100);
            sql("UPDATE CarInfo SET RebadgeBuyInventory = 0, RebadgeMovedThisMonth = 0");
            line(1, 1, 1, 1, 10, 30);
            if (row.otherStored) storage(4, 1, 1, 99, 1);
            if (row.storedIndex) storage(row.storedIndex, row.buyer, 4, 20, 7);
            if (row.factoryCity != -1)
                sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (8, " + std::to_string(row.buyer) +
                    ", " + std::to_string(row.factoryCity) + ")");
            granted(1, 1, -20, 10, 1, 5, 0, 100, 2, 0);
            ship(extra);
            EXPECT_EQ(value("SELECT group_concat(indexID || '|' || CompanyID || '|' || CarID || '|' || CityID || '|' || "
                            "Amount) FROM ReserveStorage WHERE CarID = 20"),
                      extra ? row.extraRow : row.row);
            EXPECT_EQ(value("SELECT RebadgeMovedThisMonth || '|' || RebadgeBuyInventory FROM CarInfo WHERE Car_ID = 20"),
                      extra ? row.extraMoved : row.moved);
            EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 1"), extra ? "0" : "25");
        }
    // A seller whose only stock of car 10 is an emptied stored row has nothing to deliver: the buyer
    // gets no stored row of car 20, and the regular month fails.
    for (const bool extra : {false, true}) {
        SCOPED_TRACE(std::string("an emptied stored row") + (extra ? ", extra deliveries" : ""));
        sql("DELETE FROM CarManufactor; DELETE FROM ReserveStorage; DELETE FROM ContractsGranted; DELETE FROM FactoryInfo");
        storage(3, 1, 1, 10, 0);
        granted(1, 1, -20, 10, 1, 5, 0, 100, 2, 0);
        ship(extra);
        EXPECT_EQ(value("SELECT group_concat(indexID || '|' || CompanyID || '|' || CarID || '|' || Amount) FROM "
                        "ReserveStorage"),
                  "3|1|10|0");
        EXPECT_EQ(contract(1, "UnitsSoldThisMonth || '|' || UnitsMovedTotal || '|' || CurrentFlags"),
                  extra ? "0|0|0" : "0|0|1");
    }
}

// A bought-in design's unset stock (-1) starts the month at 0, one not bought in (seller -1)
// keeps it; the units moved this month start again at 0 on the player's designs only.
TEST_F(FleetContracts, ABoughtInDesignsUnsetStockStartsTheMonthAtNothing) {
    const std::pair<const char*, const char*> tables[] = {
        {"CarInfo", "Car_ID"}, {"ChassisInfo", "Chassis_ID"}, {"GearboxInfo", "Gearbox_ID"}, {"EngineInfo", "Engine_ID"}};
    for (const auto& [table, key] : tables) {
        sql(std::string("DELETE FROM ") + table);
        sql(std::string("INSERT INTO ") + table + " (" + key + ", Company_ID, RebadgeBuyInventory, RebadgeBuyFromCompID, "
            "RebadgeMovedThisMonth) VALUES (1, 1, -1, -1, 7), (2, 1, -1, 0, 7), (3, 1, -1, 2, 7), (4, 0, -1, -1, 7), "
            "(5, 0, 12, 1, 7)");
    }
    gd->processContractShipping();
    for (const auto& [table, key] : tables)
        EXPECT_EQ(value(std::string("SELECT group_concat(RebadgeBuyInventory || '|' || RebadgeMovedThisMonth) FROM (SELECT "
                                    "RebadgeBuyInventory, RebadgeMovedThisMonth FROM ") +
                        table + " ORDER BY " + key + ")"),
                  "-1|7,0|7,0|7,-1|0,12|0")
            << table;
}

TEST_F(FleetContracts, AShortMonthCountsAndTheLastOneTooManyBreaches) {
    car(10, 0, 60, 100);
    car(11, 1, 60, 100);
    services->words[3556] = "Breach";
    services->words[3555] = "{0} for {1}: {2}";
    struct Case {
        int company, flags, tolerated;
        const char* after;  // flags | active
        std::int64_t cost;
        int month = 12;
        const char* dated = "1|1951";  // the breach memo's month | year: the month after the one ending
    } cases[] = {{0, 0, 2, "1|1", 0}, {0, 1, 2, "2|1", 0}, {0, 2, 2, "2|0", 900}, {1, 2, 2, "2|0", 0},
                 {0, 2, 2, "2|0", 900, 6, "7|1950"}};
    for (const auto& c : cases) {
        sql("DELETE FROM ContractsGranted; DELETE FROM MiscExpenditures; DELETE FROM Memos");
        gd->unmarkedExpenses = 0;
        granted(1, c.company, 7, c.company == 0 ? 10 : 11, 1, 50, 0, 500, c.tolerated, c.flags);
        gd->currentTurn = c.month;
        gd->processContractShipping();
        EXPECT_EQ(contract(1, "CurrentFlags || '|' || Active"), c.after) << c.company << "/" << c.flags;
        EXPECT_EQ(number("SELECT TOTAL(Cost) FROM MiscExpenditures WHERE CostType = 'BreachContract'"), c.cost);
        // The penalty is one active expense of the player, the first of an empty list.
        EXPECT_EQ(value("SELECT IFNULL(group_concat(IndexID || '|' || CompanyID || '|' || CostType || '|' || Cost || '|' || "
                        "Active), '') FROM MiscExpenditures"),
                  c.cost ? "1|0|BreachContract|900|1" : "")
            << c.company << "/" << c.flags;
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Headline || '|' || Body), '') FROM Memos"),
                  c.cost ? "Breach|Scout for Army of Chad: 900" : "")
            << c.company << "/" << c.flags;
        EXPECT_EQ(gd->unmarkedExpenses, c.cost);
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Turn || '|' || Year), '') FROM Memos"), c.cost ? c.dated : "")
            << "the breach memo is dated the month after the one ending";
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Type || '|' || Priority || '|' || Achievement || '|' || "
                        "AchievementText || '|' || CompanyID || '|' || Action), '') FROM Memos"),
                  c.cost ? "2|2|0||0|0" : "")
            << "a contract memo of priority 2, the player's, no achievement";
    }
}

// The last 10 of 100 units from one line: stock of exactly 10 completes the month and caps its
// moved units at the 0 still needed; 9 leave one unit short, and one short is a failed month.
// A single stored unit is stock too: 9 on the line and 1 in storage complete the month.
// The extra deliveries take the 10 still owed in all the same way: a single unit on the line
// or in storage is stock, and the last one taken caps the month at 0 (a shortfall there is no
// failed month).
TEST_F(FleetContracts, TheLastDeliveryCapsTheMonthAndOneUnitShortFailsIt) {
    car(10, 0, 60, 100);
    const struct {
        int stock;
        const char* after;  // sold | moved in all | moved this month | flags
        int stored = 0;     // in a stored row of the car, taken after the line
        bool extra = false;  // the extra deliveries instead of the month's shipping
    } rows[] = {{10, "10|100|0|0"}, {9, "9|99|10|1"}, {11, "10|100|0|0"}, {9, "10|100|0|0", 1},
                // 1 from the line, then 9 of the 9 stored: 10 sold, 90 + 10 = 100 moved, 100 - 100 = 0 owed.
                {1, "10|100|0|0", 9, true},
                // 9 from the line, then the 1 stored: the same 10.
                {9, "10|100|0|0", 1, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE("stock " + std::to_string(row.stock) + ", stored " + std::to_string(row.stored) +
                     (row.extra ? ", extra deliveries" : ""));
        sql("DELETE FROM CarManufactor; DELETE FROM ContractsGranted; DELETE FROM ReserveStorage");
        line(1, 0, 1, 1, 10, row.stock);
        if (row.stored) storage(1, 0, 1, 10, row.stored);
        granted(1, 0, 7, 10, 1, 10, 90, 100, 2, 0);
        if (row.extra) {
            gd->saveAllContractedVehicles = true;
            gd->processExtraVehiclesContractShipping();
        } else {
            gd->processContractShipping();
        }
        EXPECT_EQ(contract(1, "UnitsSoldThisMonth || '|' || UnitsMovedTotal || '|' || UnitsMovedMonth || '|' || CurrentFlags"),
                  row.after);
    }
}

TEST_F(FleetContracts, AFailedMonthLeavesNothingHalfDone) {
    car(10, 0, 60, 100);
    line(1, 0, 1, 1, 10, 30);
    granted(1, 0, 7, 10, 1, 50, 0, 500, 0, 0);  // 30 of 50 delivered, then the breach cannot be booked
    sql("DROP TABLE MiscExpenditures");
    gd->processContractShipping();
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 1"), "30");
    EXPECT_EQ(contract(1, "UnitsMovedTotal || '|' || Active"), "0|1");
    EXPECT_EQ(gd->unmarkedExpenses, 0);
    EXPECT_TRUE(logged("processContractShipping"));

    // An extra delivery whose stock cannot be taken down is not counted as delivered either:
    // the units would be sold and still in stock.
    sql("DELETE FROM ContractsGranted");
    granted(2, 0, 8, 10, 1, 50, 0, 20, 2, 0);
    sql("CREATE TRIGGER keepStock BEFORE UPDATE OF Reserve ON CarManufactor BEGIN SELECT RAISE(ABORT, 'locked'); END");
    gd->saveAllContractedVehicles = true;
    gd->processExtraVehiclesContractShipping();
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 1"), "30");
    EXPECT_EQ(contract(2, "UnitsMovedTotal || '|' || UnitsSoldThisMonth"), "0|0");
    EXPECT_EQ(value("SELECT sold_this_month FROM CarInfo WHERE Car_ID = 10"), "0");
    EXPECT_TRUE(logged("processExtraVehiclesContractShipping"));
}

// An engine line turns out 11 for a contract due 10 of 100: the one left over goes on to it
// while it is within its tolerated failures (2), not once past them.
// Output left after the quotas goes to every component contract still owed units, whatever its
// failed months so far. One owed 11 of 100 (89 moved) is owed a single unit after its 10 and
// takes the one left over too, ending at 100.
TEST_F(FleetContracts, LeftoverOutputGoesOnToContractsStillOwedUnits) {
    const struct {
        int output, flags;
        const char* after;  // sold this month | moved in all
        int moved = 0;      // moved in all before the month
    } rows[] = {{11, 0, "11|11"}, {11, 2, "11|11"}, {11, 3, "11|11"}, {10, 0, "10|10"}, {11, 0, "11|100", 89}};
    for (const auto& row : rows) {
        SCOPED_TRACE("output " + std::to_string(row.output) + ", flags " + std::to_string(row.flags) + ", moved " +
                     std::to_string(row.moved));
        sql("DELETE FROM CarManufactor; DELETE FROM ContractsGranted");
        engineLine(1, 0, 3, 1, row.output);
        granted(1, 0, 7, 1, 2, 10, row.moved, 100, 2, row.flags);
        gd->processContractShipping();
        EXPECT_EQ(contract(1, "UnitsSoldThisMonth || '|' || UnitsMovedTotal"), row.after);
    }
    // Extra vehicles go to a contract still owed a single unit.
    sql("DELETE FROM CarManufactor; DELETE FROM ContractsGranted");
    car(10, 0, 60, 100);
    line(1, 0, 1, 1, 10, 5);
    granted(1, 0, 7, 10, 1, 10, 99, 100, 2, 0);
    gd->saveAllContractedVehicles = true;
    gd->processExtraVehiclesContractShipping();
    EXPECT_EQ(contract(1, "UnitsMovedTotal"), "100");
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 1"), "4");
}

// After the month's shipping, and again after the extra deliveries, a vehicle keeps its military
// mark while a military (fleet 1) contract of a vehicle (request type 0 or 1) that is running or
// offered for renewal still wants it; a city's contract, an ended one or a component contract does
// not keep it.
TEST_F(FleetContracts, AVehicleKeepsItsMilitaryMarkOnlyWhileAMilitaryContractWantsIt) {
    struct Row {
        int kind, fleet, active;
        const char* mark;
    } rows[] = {{1, 1, 1, "1"}, {0, 1, 1, "1"}, {1, 1, -1, "1"}, {1, 2, 1, "0"}, {1, 1, 0, "0"}, {2, 1, 1, "0"}};
    int id = 1;
    for (const Row& r : rows) {
        car(10 + id, 0, 60, 100);
        granted(id, 0, 7, 10 + id, r.kind, 0, 0, 100, 5, 0);
        sql("UPDATE ContractsGranted SET FleetType = " + std::to_string(r.fleet) + ", Active = " + std::to_string(r.active) +
            " WHERE IndexID = " + std::to_string(id));
        ++id;
    }
    gd->saveAllContractedVehicles = false;
    for (const bool extra : {false, true}) {
        SCOPED_TRACE(extra ? "after the extra deliveries" : "after the month's shipping");
        sql("UPDATE CarInfo SET MilContract = 1");
        if (extra)
            gd->processExtraVehiclesContractShipping();
        else
            gd->processContractShipping();
        id = 1;
        for (const Row& r : rows) {
            EXPECT_EQ(value("SELECT MilContract FROM CarInfo WHERE Car_ID = " + std::to_string(10 + id)), r.mark)
                << "kind " << r.kind << ", fleet " << r.fleet << ", active " << r.active;
            ++id;
        }
    }
}

// The completion memo lists the player's fulfilled contracts that are still running, each with its
// design's name; a component whose design is gone adds no line, and nothing is written when none is
// fulfilled.
TEST_F(FleetContracts, TheCompletionMemoListsThePlayersFulfilledContracts) {
    services->words[14873] = "Delivered";
    services->words[14874] = "Fulfilled:";
    services->words[14877] = "{0} / {1}";
    car(10, 0, 60, 100);
    sql("DELETE FROM EngineInfo WHERE Engine_ID = 99");
    gd->saveAllContractedVehicles = false;
    granted(4, 0, 10, 10, 1, 10, 90, 100, 2, 0);  // still owed
    gd->processExtraVehiclesContractShipping();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
    granted(1, 0, 7, 10, 1, 10, 100, 100, 2, 0);  // a vehicle, fulfilled
    granted(2, 0, 8, 99, 2, 10, 50, 50, 2, 0);    // an engine whose design is gone
    granted(3, 1, 9, 10, 1, 10, 100, 100, 2, 0);  // a rival's
    gd->processExtraVehiclesContractShipping();
    EXPECT_EQ(value("SELECT Type || '|' || Headline || '|' || Turn || '|' || Year || '|' || Priority FROM Memos"),
              "6|Delivered|6|1950|0");
    EXPECT_EQ(value("SELECT Body FROM Memos"), "Fulfilled:\n\nArmy of Chad / Scout - " + gd->getCarNameFromID(10, true));
}

TEST_F(FleetContracts, ExtraDeliveriesAndFinishedContractLines) {
    car(10, 0, 60, 100);
    line(1, 0, 1, 1, 10, 150);
    granted(1, 0, 7, 10, 1, 10, 0, 100, 2, 0);
    gd->saveAllContractedVehicles = false;
    gd->processExtraVehiclesContractShipping();
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 1"), "150");
    gd->saveAllContractedVehicles = true;
    gd->processExtraVehiclesContractShipping();
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 1"), "50");
    // All 100 owed are moved, and the month's quantity is capped at the 0 still owed.
    EXPECT_EQ(contract(1, "UnitsMovedTotal || '|' || UnitsSoldThisMonth || '|' || UnitsMovedMonth"), "100|100|0");
    gd->processExtraVehiclesContractShipping();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Type = 6"), "2") << "the fulfilled contract is listed";
    // Once it has ended (Active 0) it is listed no more.
    sql("DELETE FROM Memos");
    sql("UPDATE ContractsGranted SET Active = 0 WHERE IndexID = 1");
    gd->processExtraVehiclesContractShipping();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Type = 6"), "0");

    // Lines of a chassis stay while its contracts together still owe units.
    sql("DELETE FROM ContractsGranted");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Chassis_ID, ChassisContract, Lines) VALUES "
        "(5, 0, 1, 1, 1, 1, 1), (6, 1, 2, 2, 1, 1, 1)");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction) VALUES (1, 0, 1, 1), (2, 1, 2, 1)");
    granted(1, 0, 7, 1, 8, 50, 500, 500, 2, 0);
    granted(2, 1, 8, 1, 8, 50, 100, 400, 2, 0);
    gd->purgeUnneededComponentsManufacturing();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE ChassisContract = 1"), "2");
    sql("UPDATE ContractsGranted SET UnitsMovedTotal = 400 WHERE IndexID = 2");
    gd->purgeUnneededComponentsManufacturing();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE ChassisContract = 1"), "0");
    // The factories recount their lines when the month's fulfilled contracts end, later in the
    // same month end.
    EXPECT_EQ(value("SELECT group_concat(CarsInProduction) FROM FactoryInfo ORDER BY Factory_ID"), "1,1");
    gd->cleanUpContractsActives();
    EXPECT_EQ(value("SELECT group_concat(CarsInProduction) FROM FactoryInfo ORDER BY Factory_ID"), "1,0")
        << "factory 1 keeps its vehicle line";

    // An engine's lines stay while an engine contract (types 2 to 5) of it still owes units; a chassis
    // contract (6) of the same number does not keep them.
    for (auto [kind, lines] : {std::pair{2, "1"}, std::pair{5, "1"}, std::pair{6, "0"}}) {
        sql("DELETE FROM ContractsGranted; DELETE FROM CarManufactor");
        engineLine(7, 0, 1, 1, 50);
        granted(1, 0, 7, 1, 3, 50, 100, 100, 2, 0);     // delivered
        granted(2, 0, 8, 1, kind, 50, 0, 400, 2, 0);  // still owing
        gd->purgeUnneededComponentsManufacturing();
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE EngineContract = 1"), lines) << kind;
    }
    // An ended contract (Active 0) owes nothing any more: the delivered one's lines go.
    sql("DELETE FROM ContractsGranted; DELETE FROM CarManufactor");
    engineLine(7, 0, 1, 1, 50);
    granted(1, 0, 7, 1, 3, 50, 100, 100, 2, 0);
    granted(2, 0, 8, 1, 3, 50, 0, 400, 2, 0);
    sql("UPDATE ContractsGranted SET Active = 0 WHERE IndexID = 2");
    gd->purgeUnneededComponentsManufacturing();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE EngineContract = 1"), "0");
}

// A save whose contract tables are gone: each operation logs its own head line.
TEST_F(FleetContracts, EachOperationOfADamagedSaveLogsItsOwnLine) {
    sql("DROP TABLE ContractRequests; DROP TABLE ContractBids; DROP TABLE ContractsGranted; DROP TABLE CarTypes");
    int cost = 0;
    std::string bid;
    expectLogHeads({
        {[&] { gd->getCompanysAvialiableContractsRequests(0, 0, 0); },
         "Exception Occured getCompanysAvialiableContractsRequests.\n"},
        {[&] { gd->submitContractBid(0, 1, "Pumps", "Water Board", 300, 0, 1, "E", 100); },
         "Exception Occured submitContractBid.\n"},
        {[&] { gd->cancelContractBid(1, 1); }, "Exception Occured cancelContractBid.\n"},
        {[&] { gd->getContractBid(1, -1, cost, bid); }, "Exception Occured getContractBid.\n"},
        {[&] { gd->currentContracts(); }, "Exception Occured currentContracts.\n"},
        {[&] { gd->getCarTypebyID(1); }, "Exception Occured getCarTypebyID.\n"},
        {[&] { gd->awardFleetContracts(); }, "Exception Occured awardFleetContracts.\n"},
        {[&] { gd->processContractShipping(); }, "Exception Occured processContractShipping.\n"},
        {[&] { gd->generateNewFleetContracts(); }, "Exception Occured generateNewFleetContracts.\n"},
        {[&] { gd->processExtraVehiclesContractShipping(); }, "Exception Occured processExtraVehiclesContractShipping.\n"},
        {[&] { gd->purgeUnneededComponentsManufacturing(); }, "Exception Occured purgeUnneededComponentsManufacturing.\n"},
    });
}

}  // namespace
