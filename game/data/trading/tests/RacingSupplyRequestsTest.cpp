// January's racing supply: new teams of companies that build no vehicles with the car or
// engine requests they open, and the series' common chassis and gearbox requests.
#include "core/Units.h"
#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class RacingSupplyRequests : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM Racing; DELETE FROM ContractRequests; DELETE FROM RacingBudget");
        gd->currentYear = 1951;
        gd->currentTurn = 1;
        for (float* f : {&gd->yearFactor1_022, &gd->yearFactor1_025, &gd->yearFactor1_03, &gd->yearFactor1_06}) *f = 1.0f;
        gd->random().seed(11);
    }
    void difficulty(int d) { gd->writeGameInfo("Difficulty_Setting", std::to_string(d)); }
    // A series running this year; supply 1 cars, 2 engines, 3 a funded team.
    void series(int id, int supply, double funding, int tracks = 10, const char* cylinders = "-1",
                const char* fuel = "-1") {
        sql("INSERT INTO Racing (IndexID, Name, Supply, CarType, CCLimit, Funding, StartTurn, EndTurn, Year, Death, "
            "Tracks, Teams, ManuInvolvement, CylinderRestrictions, FuelRestrictions, InductionRestrictions) VALUES (" +
            std::to_string(id) + ", 'Series " + std::to_string(id) + "', " + std::to_string(supply) + ", 'Sedan', 2000, " +
            std::to_string(funding) + ", 3, 10, 1940, 1990, " + std::to_string(tracks) + ", 10, 2, '" + cylinders +
            "', '" + fuel + "', '-1')");
    }
    void teams(int series, int count) {
        for (int i = 0; i < count; ++i)
            sql("INSERT INTO RacingBudget (IndexID, Series, CompID, NonManuCompany, Marque) VALUES (" +
                std::to_string(series * 100 + i) + ", " + std::to_string(series) + ", " + std::to_string(-1 - i) +
                ", 1, 'Old')");
    }
    std::int64_t newTeams(int series) {
        return number("SELECT COUNT(*) FROM RacingBudget WHERE Series = " + std::to_string(series) +
                      " AND Marque != 'Old'");
    }
};

TEST_F(RacingSupplyRequests, NewTeamsOpenTheirSupplyRequests) {
    series(1, 1, 2.0);                                    // cars, no teams yet
    series(2, 2, 2.0, 10, "-1", "Diesel");                // engines, nine teams already
    series(3, 3, 2.0);                                    // a funded team: no supply
    series(4, 1, 2.0);                                    // full
    teams(2, 9);
    teams(4, 10);
    gd->generateNonManufacturerCompanyRacingContracts();

    EXPECT_GE(newTeams(1), 5);
    EXPECT_LE(newTeams(1), 8);
    EXPECT_EQ(newTeams(2), 1) << "nine teams leave room for one";
    EXPECT_EQ(newTeams(4), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget WHERE CompID > -1 OR CompID < -1000"), "0")
        << "teams race under ids of their own range";
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget WHERE Marque != 'Old' AND (typeof(CarID) != 'integer' OR "
                    "typeof(EngineID) != 'integer' OR CarID != 0 OR EngineID != 0)"),
              "0")
        << "a new team has no car and no engine yet, as numbers";

    // Team funding with F 2 and year factors 1: 2 x 75,000 + 25,000 + (2 x 15,000 + 5,000) = 210,000.
    // Car requests: 10 tracks x 2 + 10 = 30 units at (2 / 5 + 1) x 3,000 = 4,200.
    // The first team of series 1 was made while it had none: it waits with request 0.
    EXPECT_EQ(column("SELECT NMCCarContractRequestID = 0 FROM RacingBudget WHERE Series = 1 ORDER BY IndexID")[0], "1");
    EXPECT_EQ(number("SELECT COUNT(*) FROM RacingBudget WHERE Series = 1 AND NMCCarContractRequestID > 0"), newTeams(1) - 1);
    EXPECT_EQ(value("SELECT group_concat(DISTINCT FundingSlider || '|' || Funding || '|' || NMCContractHold) FROM "
                    "RacingBudget WHERE Series IN (1, 2) AND Marque != 'Old'"),
              "1.0|210000|1");
    // The rest of a supplied team's row: a locked budget at the series' own fund, even focus, the
    // series' involvement and months, the team's name as both names.
    EXPECT_EQ(value("SELECT group_concat(DISTINCT LockBudget || '|' || SeriesFundMod || '|' || DriverFocus || '|' || "
                    "TeamFocus || '|' || WinFocus || '|' || InteractionType || '|' || (Marque = TeamName) || '|' || "
                    "StartMonth || '|' || DeathMonth || '|' || NonManuCompany) FROM RacingBudget WHERE Series IN (1, 2) "
                    "AND Marque != 'Old'"),
              "1|1.0|0.5|0.5|0.5|2|1|3|10|1");
    EXPECT_EQ(value("SELECT group_concat(DISTINCT Catagory || '|' || RequestType || '|' || FleetType || '|' || Units || "
                    "'|' || UnitCosts || '|' || StartRequestTurn || '|' || EndRequestTurn || '|' || ContractsForRacing || "
                    "'|' || (Penalty >= 2 * SigningBonus AND Penalty <= 5 * SigningBonus)) FROM ContractRequests WHERE "
                    "RequestType = 1"),
              "Car|1|2|30|4200|23413|23425|1|1");
    // Their cornering demand grows by 0.0005 a year from 1 in 1900: 1.0255 in 1951.
    EXPECT_EQ(value("SELECT group_concat(DISTINCT vehicleLatG) FROM ContractRequests WHERE RequestType = 1"), "1.0255");
    // The rest of a car request: the team asks under its name and the series', anywhere, once;
    // power and top speed of 2 x 1951 - 3700 = 202; no weight, economy, cargo, fuel or torque asked.
    EXPECT_EQ(value("SELECT group_concat(DISTINCT (ProjectName = CustomerName || ' Series 1') || '|' || CountryLimit || "
                    "'|' || CityLimit || '|' || CountryLimitName || '|' || ContractPeriod || '|' || FailureFlags || '|' || "
                    "Active || '|' || WinningContractorID || '|' || (UnitsPerMonth = Units) || '|' || HP || '|' || "
                    "vehicleWeight || '|' || EngineMPG || '|' || CargoReq || '|' || FuelLimits || '|' || "
                    "vehicleTopSpeed || '|' || Torque) FROM ContractRequests WHERE RequestType = 1"),
              "1|0|0|-1|1|1|1|-1|1|202|-1.0|-1.0|-1.0|-1|202.0|-1");  // weight, economy, cargo and top speed are real columns
    // The engine team (series 2 had teams): 10 x 3 x 2 + 5 = 65 units at 4,200; no cylinder
    // limit reads "0", the fuel limit stands.
    EXPECT_EQ(value("SELECT Catagory || '|' || Units || '|' || UnitCosts || '|' || CylinderLimit || '|' || FuelLimits || "
                    "'|' || InductionLimit FROM ContractRequests WHERE RequestType = 2"),
              "Engine|65|4200|0|Diesel|0");
    EXPECT_EQ(value("SELECT (ProjectName = CustomerName || ' Series 2') || '|' || CountryLimit || '|' || CityLimit || "
                    "'|' || CountryLimitName || '|' || FleetType || '|' || ContractPeriod || '|' || FailureFlags || '|' || "
                    "Active || '|' || WinningContractorID || '|' || VehicleType || '|' || (UnitsPerMonth = Units) || '|' || "
                    "HP || '|' || EngineMPG || '|' || EngineWeight || '|' || EngineWidth || '|' || EngineLength || '|' || "
                    "LayoutLimit || '|' || Torque || '|' || ContractsForRacing || '|' || StartRequestTurn || '|' || "
                    "EndRequestTurn FROM ContractRequests WHERE RequestType = 2"),
              "1|0|0|-1|2|1|1|1|-1|-1|1|202|-1.0|-1|-1|-1|0|-1|1|23413|23425");  // economy a real column
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget r JOIN ContractRequests c ON c.IndexID = "
                    "r.NMCEngineContractRequestID WHERE r.Series = 2"),
              "1");
    // Funded teams: half the funding, no hold, no request, replaced in three to five years; a locked
    // budget at the series' own fund and even driver, team and win focus.
    EXPECT_EQ(value("SELECT group_concat(DISTINCT FundingSlider || '|' || Funding || '|' || NMCContractHold || '|' || "
                    "NMCCarContractRequestID || '|' || (NMCContractReplaceYear BETWEEN 1954 AND 1956) || '|' || "
                    "LockBudget || '|' || SeriesFundMod || '|' || DriverFocus || '|' || TeamFocus || '|' || WinFocus) "
                    "FROM RacingBudget WHERE Series = 3"),
              "0.5|105000|0|-1|1|1|1.0|0.5|0.5|0.5");
}

// A series without teams of its own takes at least five new ones, one with teams at least one; the
// pass count is redrawn from 0..3 on each pass, so at most eight and four. Over sixteen seeds both
// least counts show.
TEST_F(RacingSupplyRequests, ASeriesWithoutTeamsTakesAtLeastFiveAndOneWithTeamsAtLeastOne) {
    std::int64_t leastEmpty = 100, mostEmpty = 0, leastTeamed = 100, mostTeamed = 0;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        sql("DELETE FROM Racing; DELETE FROM ContractRequests; DELETE FROM RacingBudget");
        series(1, 3, 2.0);
        series(2, 3, 2.0);
        teams(2, 1);
        gd->random().seed(seed);
        gd->generateNonManufacturerCompanyRacingContracts();
        leastEmpty = std::min(leastEmpty, newTeams(1)), mostEmpty = std::max(mostEmpty, newTeams(1));
        leastTeamed = std::min(leastTeamed, newTeams(2)), mostTeamed = std::max(mostTeamed, newTeams(2));
    }
    EXPECT_EQ(leastEmpty, 5);
    EXPECT_LE(mostEmpty, 8);
    EXPECT_EQ(leastTeamed, 1);
    EXPECT_LE(mostTeamed, 4);
}

// A car request names the series' type; a series whose type is none known asks for the type
// leading by performance among those out before this year and not ended by it.
TEST_F(RacingSupplyRequests, ACarRequestOfAnUnknownTypeAsksTheLeadingTypeOfTheYear) {
    sql("UPDATE CarTypes SET Year = 1900, Death = 2000, Rating_Performance = 0.5");
    sql("INSERT INTO CarTypes (IndexID, CarType, Year, Death, Rating_Performance) VALUES "
        "(2, 'Coupe', 1951, 2000, 0.9), "     // out only this year
        "(3, 'Racer', 1900, 1951, 0.95), "    // ends this year
        "(4, 'Roadster', 1950, 1952, 0.7)");  // the leading type of 1951
    for (auto [type, asked] : {std::pair{"Sedan", "1"}, {"Rally", "4"}}) {
        sql("DELETE FROM Racing; DELETE FROM ContractRequests; DELETE FROM RacingBudget");
        series(1, 1, 2.0);
        sql(std::string("UPDATE Racing SET CarType = '") + type + "'");
        gd->generateNonManufacturerCompanyRacingContracts();
        EXPECT_EQ(value("SELECT group_concat(DISTINCT VehicleType) FROM ContractRequests WHERE RequestType = 1"), asked)
            << type;
    }
}

// A car series, then an engine series, with one team already, so the first new team opens
// request 1. F = 2.5 and year factors Y1.06 = 1.5, Y1.03 = 1.25, Y1.025 = 1.25, Y1.022 = 1.5, so
// that each term of a figure shows: funding 2.5 x 75,000 x 1.5 + 1.25 x 25,000 + (2.5 x 15,000 x
// 1.5 + 1.25 x 5,000) = 375,000; bonus base 2.5 x 5,000 x 1.5 + 1.25 x 2,000 = 21,250 for a car,
// 2.5 x 2,500 x 1.5 + 1.25 x 1,000 = 10,625 for an engine; a car (2.5 / 5 + 1) x 1.25 x 3,000 =
// 5,625 a unit for 10 x 2.5 + 10 = 35 units, an engine (2.5 / 5 + 1) x 1.5 x 3,000 = 6,750 for
// 10 x 3 x 2.5 + 5 = 80; with a single track 1 x 2.5 + 10 = 12.5 and 1 x 3 x 2.5 + 5 = 12.5, both
// cut to 12 units, so the last term of each shows on its own. The bonus trunc((u + 0.5) x base) and the penalty trunc((3u' + 2) x
// bonus) take the pass's draws, replayed on the game's generator: r(3) for the passes, the
// team's name, r(999) for its id, then u and u', then r(2) for the team's replacement year
// 1951 + 2 + r(2).
TEST_F(RacingSupplyRequests, TheFirstRequestsBonusAndPenaltyComeFromItsDraws) {
    gd->yearFactor1_06 = 1.5f, gd->yearFactor1_03 = 1.25f, gd->yearFactor1_025 = 1.25f, gd->yearFactor1_022 = 1.5f;
    difficulty(0);
    struct Row {
        int supply, tracks;
        float bonusBase;
        const char* figures;  // Catagory | Units | UnitCosts | team Funding
    } rows[] = {{1, 10, 21250.0f, "Car|35|5625|375000"}, {2, 10, 10625.0f, "Engine|80|6750|375000"},
                {1, 1, 21250.0f, "Car|12|5625|375000"}, {2, 1, 10625.0f, "Engine|12|6750|375000"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.figures);
        sql("DELETE FROM Racing; DELETE FROM ContractRequests; DELETE FROM RacingBudget");
        series(1, row.supply, 2.5, row.tracks);
        teams(1, 1);
        // Besides 11 and 12, a seed on which the replacement year's draw up to 2 differs from one
        // up to 3, so that its bound shows.
        std::vector<std::uint32_t> seeds{11u, 12u};
        for (std::uint32_t seed = 1; seeds.size() == 2; ++seed) {
            ASSERT_LT(seed, 1000u) << "no seed fits";
            gd->random().seed(seed);
            gd->random().nextIntUpTo(3);
            gd->generateRandomName(0);
            gd->random().nextIntUpTo(999);
            gd->random().nextRealExclusive(1);
            gd->random().nextRealExclusive(1);
            RandomGenerator wider = gd->random();
            if (gd->random().nextIntUpTo(2) != wider.nextIntUpTo(3)) seeds.push_back(seed);
        }
        // And one on which the team id's draw up to 999 differs from one up to 1,000 (a first try
        // of 1,000 is passed over), so that its bound shows in the id and in the draws after it.
        for (std::uint32_t seed = 1; seeds.size() == 3; ++seed) {
            ASSERT_LT(seed, 100000u) << "no seed fits";
            gd->random().seed(seed);
            gd->random().nextIntUpTo(3);
            gd->generateRandomName(0);
            RandomGenerator wider = gd->random();
            if (gd->random().nextIntUpTo(999) != wider.nextIntUpTo(1000)) seeds.push_back(seed);
        }
        for (std::uint32_t seed : seeds) {
            sql("DELETE FROM ContractRequests; DELETE FROM RacingBudget WHERE Marque != 'Old'");
            gd->random().seed(seed);
            gd->random().nextIntUpTo(3);
            gd->generateRandomName(0);
            // -1 - r(999); the old team holds -1, so a draw of 0 goes on from the bottom, -1,000.
            const std::uint32_t idDraw = gd->random().nextIntUpTo(999);
            const int team = idDraw == 0 ? -1000 : -1 - static_cast<int>(idDraw);
            const float u = static_cast<float>(gd->random().nextRealExclusive(1));
            const float u2 = static_cast<float>(gd->random().nextRealExclusive(1));
            const auto bonus = static_cast<std::int64_t>((u + 0.5f) * row.bonusBase);
            const auto penalty = static_cast<std::int64_t>((3.0f * u2 + 2.0f) * static_cast<float>(bonus));
            const auto replaced = 1951 + 2 + gd->random().nextIntUpTo(2);  // the team's replacement year
            gd->random().seed(seed);
            gd->generateNonManufacturerCompanyRacingContracts();
            EXPECT_EQ(value("SELECT r.Catagory || '|' || r.Units || '|' || r.UnitCosts || '|' || b.Funding || '|' || "
                            "r.SigningBonus || '|' || r.Penalty || '|' || b.NMCContractReplaceYear || '|' || b.CompID FROM ContractRequests r "
                            "JOIN RacingBudget b ON r.IndexID IN (b.NMCCarContractRequestID, b.NMCEngineContractRequestID) "
                            "WHERE r.IndexID = 1"),
                      std::string(row.figures) + "|" + std::to_string(bonus) + "|" + std::to_string(penalty) + "|" +
                          std::to_string(replaced) + "|" + std::to_string(team))
                << seed;
        }
    }
}

// The deadline a request names, with T = year x 12 + month and E = T + 12: a car team's is
// E mod 12 (0 read as 1) / E div 12; an engine team's (E mod 12) + 1 / T div 12 + 1. In 1951, month
// 1 gives T = 23,413, E = 23,425: 1/1952 and 2/1952; month 12 gives T = 23,424, E = 23,436: 1/1953
// for both. The request ends at E either way.
TEST_F(RacingSupplyRequests, ARequestNamesItsDeadline) {
    services->words[12461] = "{6}";
    services->words[12460] = "{8}";
    struct Row {
        int supply, month;
        const char* deadline;
    } rows[] = {{1, 1, "1/1952|23425"}, {1, 12, "1/1953|23436"}, {2, 1, "2/1952|23425"}, {2, 12, "1/1953|23436"}};
    for (const Row& row : rows) {
        sql("DELETE FROM Racing; DELETE FROM ContractRequests; DELETE FROM RacingBudget");
        series(1, row.supply, 2.0);
        teams(1, 1);
        gd->currentTurn = row.month;
        gd->generateNonManufacturerCompanyRacingContracts();
        EXPECT_EQ(value("SELECT group_concat(DISTINCT About || '|' || EndRequestTurn) FROM ContractRequests"), row.deadline)
            << row.supply << " in month " << row.month;
    }
}

TEST_F(RacingSupplyRequests, UnitPricesFollowTheDifficulty) {
    struct Case {
        int difficulty;
        const char* prices;  // car | engine
    } cases[] = {
        {0, "4200|4200"},  // (2/5 + 1) x 3,000 and x 3,000
        {1, "2666|3333"},  // (2/6 + 1) x 2,000 and x 2,500
        {2, "1285|1928"},  // (2/7 + 1) x 1,000 and x 1,500
    };
    for (const auto& c : cases) {
        sql("DELETE FROM Racing; DELETE FROM ContractRequests; DELETE FROM RacingBudget");
        series(1, 1, 2.0);
        series(2, 2, 2.0);
        teams(1, 1);
        teams(2, 1);
        difficulty(c.difficulty);
        gd->generateNonManufacturerCompanyRacingContracts();
        EXPECT_EQ(value("SELECT (SELECT DISTINCT UnitCosts FROM ContractRequests WHERE RequestType = 1) || '|' || "
                        "(SELECT DISTINCT UnitCosts FROM ContractRequests WHERE RequestType = 2)"),
                  c.prices)
            << c.difficulty;
    }
}

TEST_F(RacingSupplyRequests, NoRequestsWhenRacingContractsAreOffOrTheWorldIsAtWar) {
    series(1, 1, 2.0);
    teams(1, 1);
    gd->disablePlayerRacingContracts = true;
    gd->generateNonManufacturerCompanyRacingContracts();
    EXPECT_GE(newTeams(1), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractRequests"), "0");
    EXPECT_EQ(value("SELECT group_concat(DISTINCT NMCCarContractRequestID || '|' || NMCContractHold) FROM RacingBudget "
                    "WHERE Marque != 'Old'"),
              "0|1");

    sql("DELETE FROM RacingBudget WHERE Marque != 'Old'");
    sql("UPDATE CitiesInfo SET City_GOVERN = -1");
    gd->disablePlayerRacingContracts = false;
    gd->generateNonManufacturerCompanyRacingContracts();
    gd->racingSeriesChassisAndGearboxContracts();
    EXPECT_EQ(newTeams(1), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractRequests"), "0");

    // Governments adding up to 0 are no war: the teams ask again.
    sql("UPDATE CitiesInfo SET City_GOVERN = 0");
    gd->generateNonManufacturerCompanyRacingContracts();
    EXPECT_GE(newTeams(1), 1);
    EXPECT_NE(value("SELECT COUNT(*) FROM ContractRequests"), "0");
}

TEST_F(RacingSupplyRequests, TeamIdsStayInTheirRangeAndSkipTakenOnes) {
    series(1, 1, 2.0);
    teams(1, 1);  // -1, the top of the range
    EXPECT_EQ(gd->nonManufacturerTeamId(1, 0), -1000) << "past the top the search goes on from the bottom";
    EXPECT_EQ(gd->nonManufacturerTeamId(1, 5), -6) << "-1 - 5";
    EXPECT_EQ(gd->nonManufacturerTeamId(1, 999), -1000);
    EXPECT_EQ(gd->nonManufacturerTeamId(2, 0), -1) << "another series may use the same team";
    // A series holding every id of the range has none free: 0, which the caller takes as no team.
    sql("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999) INSERT INTO RacingBudget "
        "(IndexID, Series, CompID, NonManuCompany, Marque) SELECT 300 + i, 3, -1 - i, 1, 'Old' FROM n");
    EXPECT_EQ(gd->nonManufacturerTeamId(3, 0), 0);
    EXPECT_EQ(gd->nonManufacturerTeamId(3, 999), 0);
    // The range is -1000 to -1, both ends in.
    for (auto [id, team] : {std::pair{-1001, false}, {-1000, true}, {-1, true}, {0, false}, {1, false}})
        EXPECT_EQ(GameData::isNonManufacturerTeamId(id), team) << id;
}

TEST_F(RacingSupplyRequests, ATeamIsStartedWithTheWinnersCarAndRetired) {
    series(1, 1, 2.0);
    teams(1, 1);
    gd->generateNonManufacturerCompanyRacingContracts();
    const std::string team = value("SELECT IndexID FROM RacingBudget WHERE NMCCarContractRequestID > 0 ORDER BY IndexID");
    const std::string request = value("SELECT NMCCarContractRequestID FROM RacingBudget WHERE IndexID = " + team);
    const int replaced = std::stoi(value("SELECT NMCContractReplaceYear FROM RacingBudget WHERE IndexID = " + team));
    EXPECT_TRUE(replaced == 1953 || replaced == 1954 || replaced == 1955) << replaced;
    // The player wins the request with car 20 under contract 37; a year later the team races it.
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, UnitID, RequestType, Active) VALUES (37, 0, " + request +
        ", 20, 1, 1)");
    gd->currentYear = 1952;
    gd->startNonManufacturerCompanyRacing();
    EXPECT_EQ(value("SELECT CarID || '|' || NMCCarContractGrantedID || '|' || NMCContractHold FROM RacingBudget WHERE "
                    "IndexID = " + team),
              "20|37|0");
    gd->currentYear = replaced;
    gd->removeExpiredNonManufacturerRacing();
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget WHERE IndexID = " + team), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget WHERE Marque = 'Old'"), "1");
}

// A series of engine supply 2 with the given supply year ends, funding and team count.
class SeriesSupply : public RacingSupplyRequests {
protected:
    void supplied(int id, int chassisEnd, int gearboxEnd, double funding = 2.0, int supply = 2, int birth = 1940) {
        sql("INSERT INTO Racing (IndexID, Name, Supply, Funding, Teams, Year, Death, SuppliedChassisYearEnd, "
            "SuppliedGearboxYearEnd) VALUES (" + std::to_string(id) + ", 'Cup', " + std::to_string(supply) + ", " +
            std::to_string(funding) + ", 10, " + std::to_string(birth) + ", 1990, " + std::to_string(chassisEnd) + ", " +
            std::to_string(gearboxEnd) + ")");
    }
};

TEST_F(SeriesSupply, ARunOutGearboxSupplyIsAskedForAgainAtTheDifficultysPrice) {
    struct Case {
        int difficulty;
        double funding;
        float priceMod;
        std::int64_t price;
        float y1022 = 1.0f;
    } cases[] = {
        {0, 2.0, 1.0f, 2400},  // (2/2 + 1) x 1,200
        {0, 6.0, 1.5f, 5400},  // funding capped at 4: (4/2 + 1) x 1,200 = 3,600, x 1.5
        {1, 2.2, 1.0f, 1800},  // (2.2/2.2 + 1) x 900
        {2, 2.4, 1.0f, 1200},  // (2.4/2.4 + 1) x 600
        {0, 2.0, 1.0f, 3600, 1.5f},  // the year factor 1.022: (2/2 + 1) x 1.5 x 1,200
    };
    for (const auto& c : cases) {
        sql("DELETE FROM Racing; DELETE FROM ContractRequests");
        sql("INSERT INTO ContractRequests (IndexID) VALUES (40)");
        supplied(1, 1954, 1951, c.funding);  // the chassis runs on; the gearbox ends this year
        difficulty(c.difficulty);
        gd->contractUnitPriceMod = c.priceMod;
        gd->yearFactor1_022 = c.y1022;
        gd->racingSeriesChassisAndGearboxContracts();
        EXPECT_EQ(value("SELECT Catagory || '|' || RequestType || '|' || ContractsForRacing || '|' || FailureFlags || '|' || "
                        "StartRequestTurn || '|' || (Units = UnitsPerMonth) || '|' || (Penalty % (UnitCosts * Units)) "
                        "|| '|' || (Penalty / (UnitCosts * Units) BETWEEN 5 AND 12) FROM ContractRequests WHERE "
                        "IndexID = 41"),
                  "Gearbox|7|1|3|23424|1|0|1")
            << c.difficulty;
        EXPECT_EQ(number("SELECT UnitCosts FROM ContractRequests WHERE IndexID = 41"), c.price) << c.difficulty;
        EXPECT_EQ(value("SELECT SuppliedGearboxContractReqID || '|' || SuppliedGearboxYearEnd || '|' || "
                        "SuppliedChassisYearEnd FROM Racing"),
                  "41|1957|1954")
            << c.difficulty;
    }
    gd->contractUnitPriceMod = 1.0f;
}

// A run-out chassis costs (funding / divisor + 1) x base, the divisor and base by difficulty:
// 2 and 2,000 on the easiest, 2.2 and 1,200 on the middle one, 2.4 and 800 on the hardest.
TEST_F(SeriesSupply, ARunOutChassisSupplyIsPricedByTheDifficulty) {
    const struct {
        int difficulty;
        double funding;
        std::int64_t price;
    } rows[] = {
        {0, 2.0, 4000},  // (2/2 + 1) x 2,000
        {1, 2.2, 2400},  // (2.2/2.2 + 1) x 1,200
        {2, 2.4, 1600},  // (2.4/2.4 + 1) x 800
        {1, 4.4, 3381},  // funding capped at 4 for the price: (4/2.2 + 1) x 1,200 = 3,381.8 -> 3,381
    };
    for (const auto& row : rows) {
        sql("DELETE FROM Racing; DELETE FROM ContractRequests");
        supplied(1, 1951, 1960, row.funding);  // the chassis ends this year; the gearbox runs on
        difficulty(row.difficulty);
        gd->yearFactor1_022 = 1.0f;
        std::uint32_t seed = 1;
        for (;; ++seed) {  // the chassis is asked on a first draw of 0
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(1) == 0) break;
        }
        gd->random().seed(seed);
        gd->racingSeriesChassisAndGearboxContracts();
        EXPECT_EQ(value("SELECT Catagory FROM ContractRequests"), "Chassis") << row.difficulty;
        EXPECT_EQ(number("SELECT UnitCosts FROM ContractRequests"), row.price) << row.difficulty << " " << row.funding;
    }
}

// A run-out supply of a series with funding 2 and 10 teams, on the easiest difficulty, its draws
// replayed. Chassis (the first draw of 0..1 is 0): with chance one half minimum length 100 + r(100)
// and width 75 + r(75), else -1; with chance one half maximum length min + 30 + r(120) (150 +
// r(150) without a minimum) and width min + 10 + r(35) (95 + r(100)), else -1; weight 100 + r(250);
// 2 x 8 x 10 = 160 units at (2 / 2 + 1) x 2,000 = 4,000. Gearbox: torque 150 + r(350), weight 200 +
// r(350), units (r(4) x 2 + 4) x 10 at (2 / 2 + 1) x 1,200 = 2,400. Either way penalty (r(7) + 5) x
// price x units and bonus (r(40) + 10) x units.
TEST_F(SeriesSupply, ARunOutSupplysLimitsUnitsPenaltyAndBonus) {
    difficulty(0);
    // A draw up to n and one up to n + 1 agree on most seeds, so a row that names one of its
    // value draws (counted from 0 in the order above, branch draws left out) takes a seed where
    // widening that draw's bound by one changes the request.
    const struct {
        const char* what;
        bool chassis;
        int least, most;  // whether the minimum and the maximum sizes are asked (chassis only)
        int widened = -1;
    } rows[] = {{"chassis with both sizes", true, 1, 1}, {"chassis with a minimum only", true, 1, 0},
                {"chassis with a maximum only", true, 0, 1}, {"chassis with neither", true, 0, 0},
                {"gearbox", false, 0, 0},
                {"chassis, the minimum length's bound 100", true, 1, 1, 0},
                {"chassis, the maximum length's bound 120 past the minimum", true, 1, 1, 2},
                {"chassis, the maximum width's bound 35 past the minimum", true, 1, 1, 3},
                {"chassis, the weight's bound 250", true, 0, 0, 0},
                {"chassis, the penalty's bound 7", true, 0, 0, 1},
                {"chassis, the bonus's bound 40", true, 0, 0, 2},
                {"chassis, the maximum length's bound 150 alone", true, 0, 1, 0},
                {"chassis, the maximum width's bound 100 alone", true, 0, 1, 1},
                {"gearbox, the torque's bound 350", false, 0, 0, 0},
                {"gearbox, the weight's bound 350", false, 0, 0, 1},
                {"gearbox, the units' bound 4", false, 0, 0, 2},
                {"gearbox, the penalty's bound 7", false, 0, 0, 3},
                {"gearbox, the bonus's bound 40", false, 0, 0, 4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM Racing; DELETE FROM ContractRequests");
        if (row.chassis) supplied(1, 1951, 1960);
        else supplied(1, 1960, 1951);
        // The request's figures replayed from the seed, the value draw `widened` taken up to one more.
        auto expectedOf = [&](std::uint32_t seed, int widened) {
            RandomGenerator twin;
            twin.seed(seed);
            int valueDraws = 0;
            auto r = [&](std::uint32_t n) {
                if (n > 1 && valueDraws++ == widened) ++n;
                return static_cast<std::int64_t>(twin.nextIntUpTo(n));
            };
            r(1);
            if (row.chassis) {
                std::int64_t minLength = -1, minWidth = -1, maxLength = -1, maxWidth = -1;
                if (r(1) == 0) minLength = 100 + r(100), minWidth = 75 + r(75);
                if (r(1) == 0) {
                    maxLength = minLength != -1 ? minLength + 30 + r(120) : 150 + r(150);
                    maxWidth = minWidth != -1 ? minWidth + 10 + r(35) : 95 + r(100);
                }
                const std::int64_t weight = 100 + r(250);
                const std::int64_t penalty = (r(7) + 5) * 4000 * 160, bonus = (r(40) + 10) * 160;
                return std::to_string(minLength) + "|" + std::to_string(maxLength) + "|" + std::to_string(minWidth) +
                       "|" + std::to_string(maxWidth) + "|" + std::to_string(weight) + "|160|4000|" +
                       std::to_string(penalty) + "|" + std::to_string(bonus);
            }
            const std::int64_t torque = 150 + r(350), weight = 200 + r(350), units = (r(4) * 2 + 4) * 10;
            const std::int64_t penalty = (r(7) + 5) * 2400 * units, bonus = (r(40) + 10) * units;
            return std::to_string(torque) + "|" + std::to_string(weight) + "|" + std::to_string(units) + "|2400|" +
                   std::to_string(penalty) + "|" + std::to_string(bonus);
        };
        std::uint32_t seed = 1;
        for (;; ++seed) {
            ASSERT_LT(seed, 1000000u) << "no seed fits";
            RandomGenerator probe;
            probe.seed(seed);
            if (row.chassis) {
                if (probe.nextIntUpTo(1) != 0) continue;
                if ((probe.nextIntUpTo(1) == 0) != (row.least == 1)) continue;
                if (row.least) {
                    // The minimum width's draw up to 75 must differ from one up to 76, so its bound shows.
                    probe.nextIntUpTo(100);
                    RandomGenerator wider = probe;
                    if (probe.nextIntUpTo(75) == wider.nextIntUpTo(76)) continue;
                }
                if ((probe.nextIntUpTo(1) == 0) != (row.most == 1)) continue;
            }
            if (row.widened < 0 || expectedOf(seed, row.widened) != expectedOf(seed, -1)) break;
        }
        const std::string expected = expectedOf(seed, -1);
        gd->random().seed(seed);
        gd->racingSeriesChassisAndGearboxContracts();
        auto whole = [](const char* column) { return std::string("CAST(") + column + " AS INTEGER) || '|' || "; };
        const std::string sizes = row.chassis ? whole("chassisMinLength") + whole("chassisMaxLength") +
                                                    whole("chassisMinWidth") + whole("chassisMaxWidth") +
                                                    whole("chassisWeight")
                                              : whole("gearboxMinTorqueLimit") + whole("gearboxWeight");
        EXPECT_EQ(value("SELECT " + sizes + "Units || '|' || UnitCosts || '|' || Penalty || '|' || SigningBonus FROM "
                        "ContractRequests"),
                  expected);
        // Open for a year from this month's turn.
        EXPECT_EQ(value("SELECT RequestType || '|' || StartRequestTurn || '|' || EndRequestTurn FROM ContractRequests"),
                  row.chassis ? "6|23424|23436" : "7|23424|23436");
        // The rest of the row: the series asks under its own name, anywhere, once, for racing.
        EXPECT_EQ(value("SELECT ProjectName || '|' || CustomerName || '|' || CountryLimit || '|' || CityLimit || '|' || "
                        "CountryLimitName || '|' || FleetType || '|' || ContractPeriod || '|' || FailureFlags || '|' || "
                        "Active || '|' || WinningContractorID || '|' || VehicleType || '|' || (UnitsPerMonth = Units) || '|' || "
                        "ContractsForRacing FROM ContractRequests"),
                  "Cup|Cup|0|0|-1|2|1|3|1|-1|-1|1|1");
    }
    // Governments adding up to 0 are no war: the run-out gearbox is still asked for.
    sql("DELETE FROM Racing; DELETE FROM ContractRequests; UPDATE CitiesInfo SET City_GOVERN = 0");
    supplied(1, 1960, 1951);
    gd->racingSeriesChassisAndGearboxContracts();
    EXPECT_EQ(value("SELECT Catagory FROM ContractRequests"), "Gearbox");
    // A series asks while it runs in 1951: started by then and not ended before it.
    for (auto [birth, death, asked] :
         {std::tuple{1951, 1990, true}, {1952, 1990, false}, {1940, 1951, true}, {1940, 1950, false}}) {
        sql("DELETE FROM Racing; DELETE FROM ContractRequests");
        supplied(1, 1960, 1951, 2.0, 2, birth);
        sql("UPDATE Racing SET Death = " + std::to_string(death));
        gd->racingSeriesChassisAndGearboxContracts();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ContractRequests"), asked ? "1" : "0") << birth << " to " << death;
    }
}

// Of the series never supplied, at most three are asked for a year, each once (a chassis or a
// gearbox), among those running this year: started by it and not ended before it.
TEST_F(SeriesSupply, AtMostThreeNeverSuppliedSeriesRunningThisYearAreAskedFor) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> series;  // birth, death
        int requests;
    } rows[] = {
        {"five running", {{1940, 1990}, {1940, 1990}, {1940, 1990}, {1940, 1990}, {1940, 1990}}, 3},
        {"born this year and ending this year run; born next year and ended last year do not",
         {{1951, 1990}, {1940, 1951}, {1952, 1990}, {1940, 1950}}, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM Racing; DELETE FROM ContractRequests");
        int id = 1;
        for (const auto& [birth, death] : row.series) {
            supplied(id, -1, -1, 2.0, 2, birth);
            sql("UPDATE Racing SET Death = " + std::to_string(death) + " WHERE IndexID = " + std::to_string(id));
            ++id;
        }
        gd->random().seed(5);
        gd->racingSeriesChassisAndGearboxContracts();
        EXPECT_EQ(number("SELECT COUNT(*) FROM ContractRequests"), row.requests);
        EXPECT_EQ(number("SELECT COUNT(*) FROM Racing WHERE SuppliedChassisYearEnd != -1 OR SuppliedGearboxYearEnd != -1"),
                  row.requests);
    }
}

// The never-supplied series are picked in the database's random order: the game's first draw
// is the series' chassis-or-gearbox draw c, then the gearbox's torque 150 + r(350) and weight
// 200 + r(350).
TEST_F(SeriesSupply, ANeverSuppliedSeriesIsPickedWithoutADrawOfTheGame) {
    supplied(1, 1960, -1);  // the chassis runs on; the gearbox was never arranged
    gd->random().seed(7);
    RandomGenerator twin;
    twin.seed(7);
    twin.nextIntUpTo(1);
    const std::uint32_t torque = 150 + twin.nextIntUpTo(350), weight = 200 + twin.nextIntUpTo(350);
    gd->racingSeriesChassisAndGearboxContracts();
    EXPECT_EQ(value("SELECT Catagory || '|' || CAST(gearboxMinTorqueLimit AS INTEGER) || '|' || "
                    "CAST(gearboxWeight AS INTEGER) FROM ContractRequests"),
              "Gearbox|" + std::to_string(torque) + "|" + std::to_string(weight));
}

TEST_F(SeriesSupply, ANeverSuppliedChassisIsAskedForOnlyOnTheDraw) {
    // Funding 6 and 10 teams: 6 x 8 x 10 = 480 units at (4 x 0.5 + 1) x 2,000 = 6,000.
    int asked = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        sql("DELETE FROM Racing; DELETE FROM ContractRequests");
        supplied(1, -1, 1954, 6.0);
        supplied(2, -1, -1, 2.0, 1);          // car supply: never
        supplied(3, -1, -1, 2.0, 2, 1952);    // not running yet: never
        gd->random().seed(seed);
        gd->racingSeriesChassisAndGearboxContracts();
        const std::string request = value("SELECT IFNULL((SELECT Catagory || '|' || Units || '|' || UnitCosts || '|' || "
                                          "(chassisMinLength <= chassisMaxLength OR chassisMaxLength = -1) FROM "
                                          "ContractRequests), 'none')");
        if (request == "none") {
            EXPECT_EQ(value("SELECT SuppliedChassisYearEnd FROM Racing WHERE IndexID = 1"), "-1");
            continue;
        }
        ++asked;
        EXPECT_EQ(request, "Chassis|480|6000|1") << seed;
        EXPECT_EQ(value("SELECT SuppliedChassisContractReqID || '|' || SuppliedChassisYearEnd FROM Racing WHERE IndexID = 1"),
                  "1|1957");
        EXPECT_EQ(value("SELECT COUNT(*) FROM Racing WHERE IndexID > 1 AND SuppliedChassisYearEnd != -1"), "0");
    }
    EXPECT_GT(asked, 0);
    EXPECT_LT(asked, 12);
}

}  // namespace

// The engine request's text names the series' limits in the player's units of the moment.
TEST_F(RacingSupplyRequests, AnEngineRequestNamesItsLimitsInThePlayersUnits) {
    services->words[12460] = "{1} / {2}";
    for (int id : unitWordIds()) services->words[id] = "{0} #" + std::to_string(id);
    std::vector<std::string> abouts;
    for (auto [volume, power] : {std::pair{"ci", "hp"}, {"cc", "hp"}, {"cc", "kw"}}) {
        sql("DELETE FROM Racing; DELETE FROM ContractRequests; DELETE FROM RacingBudget");
        services->units.smallVolume = volume;
        services->units.power = power;
        series(2, 2, 2.0);
        teams(2, 9);
        gd->random().seed(11);
        gd->generateNonManufacturerCompanyRacingContracts();
        abouts.push_back(value("SELECT About FROM ContractRequests WHERE RequestType = 2"));
    }
    // Both are shown as the bounds they are: the series' 2000 cc limit is 122.05 ci, cut down to
    // 121; the team's 202 hp is 150.63 kW, rounded up to 151.
    EXPECT_EQ(abouts, (std::vector<std::string>{"121 #12519 / 202 #12579", "2000 #12518 / 202 #12579",
                                                "2000 #12518 / 151 #12581"}));
}
