// City economy: the month's growth, the yearly job bonuses and the munitions figures.
#include "data/world/CityGrowth.h"

#include <algorithm>
#include <cmath>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/SavedRanges.h"

namespace world {

namespace {

// The order here must match the pointer list in fields(), since both are walked with the same
// index; a column added to one needs its member at the same place in the other.
constexpr const char* kColumns[] = {"City_POPULATION", "City_POPGROWTH", "PopGrowthBonus",  "City_CAP",
                                    "City_ECOGROWTH",  "EcoGrowthBonus", "City_INF",        "City_SKILL",
                                    "City_MNF",        "City_MNFGROWTH", "City_WAGE",       "City_BuyerRate",
                                    "City_BuyerRate_Growth"};
constexpr int kColumnCount = sizeof(kColumns) / sizeof(kColumns[0]);

// Gives the member that belongs to kColumns[i]; i must stay below kColumnCount, as nothing checks
// it.
double* fields(CityGrowthRow& c, int i) {
    double* v[] = {&c.population, &c.popGrowth, &c.popBonus,       &c.capita,       &c.ecoGrowth,
                   &c.ecoBonus,   &c.infrastructure, &c.skill,     &c.manufacturing, &c.mnfGrowth,
                   &c.wage,       &c.buyerRate,  &c.buyerRateGrowth};
    return v[i];
}

// SQL keeps no NaN: such a result is stored as NULL. A figure grown past what a save keeps
// (only from figures far beyond any the game makes) is held there, never stored infinite.
db::Value number(double v) {
    // NaN has to be caught before the clamp, because its comparisons are all false and std::clamp
    // would hand it back unchanged.
    if (std::isnan(v)) return db::Value(nullptr);
    return db::Value(std::clamp(v, -data::kLargestStoredNumber, data::kLargestStoredNumber));
}

}  // namespace

std::vector<CityGrowthRow> readCityGrowth(GameData& gd) {
    std::string sql = "SELECT rowid";
    for (const char* column : kColumns) sql += std::string(", ") + column;
    sql += " FROM CitiesInfo";
    std::vector<CityGrowthRow> cities;
    for (db::Query q = gd.query(sql); q.next();) {
        CityGrowthRow c;
        c.rowId = q.int64(0);
        // The rowid takes result column 0, so growing column i sits at 1 + i. A NULL turns into
        // NaN, which spreads through the month's arithmetic and is turned back into NULL by
        // number().
        for (int i = 0; i < kColumnCount; ++i) *fields(c, i) = q.isNull(1 + i) ? std::nan("") : q.real(1 + i);
        cities.push_back(c);
    }
    return cities;
}

void growCityOneMonth(CityGrowthRow& c) {
    const CityGrowthRow before = c;  // every term uses the values before the month
    c.population = before.population + before.population * (before.popBonus + before.popGrowth - 1.0) / 12.0;
    c.capita = before.capita + before.capita * (before.ecoBonus + before.ecoGrowth - 1.0) / 12.0;
    // Manufacturing has its own rate but shares the economic bonus.
    const double manufacturingGrowth = (before.ecoBonus + before.mnfGrowth - 1.0) / 12.0;
    c.infrastructure = sixDecimalValue(before.infrastructure + before.infrastructure * manufacturingGrowth);
    c.skill = sixDecimalValue(before.skill + before.skill * manufacturingGrowth);
    c.manufacturing = sixDecimalValue(before.manufacturing + before.manufacturing * manufacturingGrowth);
    c.wage = before.wage + before.wage * (before.ecoBonus + before.ecoGrowth - 1.0) / 12.0;
    // A NaN wage fails this test and so stays NULL in the table.
    if (c.wage <= 0) c.wage = 1;
    // This growth is added, not compounded: a yearly 0.12 raises the rate by 0.01 each month,
    // whatever its level.
    c.buyerRate = before.buyerRate + before.buyerRateGrowth / 12.0;
}

// Stores only the seven figures the month changes; growth rates and bonuses are read but not
// written. The zeros merely fill the eight parameters until rebind supplies a city's values.
void writeCityGrowth(GameData& gd, const std::vector<CityGrowthRow>& cities) {
    db::Query write = gd.query(
        "UPDATE CitiesInfo SET City_POPULATION = ?, City_CAP = ?, City_INF = ?, City_SKILL = ?, City_MNF = ?, "
        "City_WAGE = ?, City_BuyerRate = ? WHERE rowid = ?",
        {0, 0, 0, 0, 0, 0, 0, 0});
    for (const CityGrowthRow& c : cities) {
        write.rebind({number(c.population), number(c.capita), number(c.infrastructure), number(c.skill),
                      number(c.manufacturing), number(c.wage), number(c.buyerRate), c.rowId});
        write.run();
    }
}

}  // namespace world

void GameData::processCityGrowth() {
    guarded("doing city changes..", [&] {
        // Release is reached only after the last city is written, so an exception on the way
        // leaves the savepoint unreleased.
        db::Savepoint savepoint(*statement_, "processCityGrowth");
        std::vector<world::CityGrowthRow> cities = world::readCityGrowth(*this);
        for (world::CityGrowthRow& c : cities) world::growCityOneMonth(c);
        world::writeCityGrowth(*this, cities);
        savepoint.Release();
    });
}

void GameData::citySkillUpdate() {
    guarded("doing citySkillUpdate..", [&] {
        // Both averages are taken before the loop, so population added to one city doesn't move
        // the thresholds for the cities after it.
        double averageWageMass = readReal("SELECT AVG(City_WAGE * City_POPULATION) FROM CitiesInfo", {}, 0);
        double averagePopulation = readReal("SELECT AVG(City_POPULATION) FROM CitiesInfo", {}, 0);
        if (averageWageMass == 0) averageWageMass = 1;
        if (averagePopulation == 0) averagePopulation = 1;
        const int cityCount = static_cast<int>(readInt64("SELECT MAX(City_ID) FROM CitiesInfo", {}, 0));
        // Ids are tried from 1 up to the largest; a gap finds no row below and is skipped.
        for (int city = 1; city <= cityCount; ++city) {
            // Each Current_Dealer counts as 50 jobs: 200 employees and 3 dealers make 350. TOTAL
            // yields 0 rather than NULL for a city without branches.
            const auto branchJobs = static_cast<std::int32_t>(readInt64(
                "SELECT TOTAL(Employees + Current_Dealer * 50) FROM BranchInfo WHERE City_ID = ?", {city}, 0));
            const auto factoryJobs = static_cast<std::int32_t>(
                readInt64("SELECT TOTAL(Current_Employees) FROM CarManufactor WHERE City_ID = ?", {city}, 0));
            // Widened before adding, so two large 32-bit counts can't overflow.
            const std::int64_t jobs = std::int64_t(branchJobs) + factoryJobs;
            std::int64_t population = 0;
            int wage = 0;
            {
                // The block ends this query before the updates of the same table.
                db::Query q = query("SELECT City_POPULATION, City_WAGE FROM CitiesInfo WHERE City_ID = ?", {city});
                if (!q.next()) continue;
                population = q.int64(0);
                wage = static_cast<int>(q.real(1));
            }
            // The wage was cut to a whole number, so one below 1 gives a mass of 0 and leaves the
            // economic bonus at 0.
            const auto wageMass = static_cast<std::int64_t>(double(population) * 0.25 * wage);
            double popBonus = 0, ecoBonus = 0;
            // A city under 40% of the average population gets four times the bonus per job. With
            // 1,200 jobs, 100,000 people and an average of 500,000, that is 0.012 / 3 = 0.004; a
            // larger city with the same share gets 0.001.
            if (population != 0)
                popBonus = averagePopulation * 0.4 > double(population) ? double(jobs) / double(population) / 3.0
                                                                        : double(jobs) / double(population) / 12.0;
            if (wageMass != 0)
                ecoBonus = averageWageMass * 0.4 > double(wageMass) ? double(jobs) / double(wageMass) * 0.5
                                                                    : double(jobs) / double(wageMass) / 12.0;
            // When jobs exceed a quarter of the population, half their number moves in: 400 jobs
            // in a city of 1,000 add 200 people. The bonuses above were worked out from the
            // population before this.
            if (double(jobs) > double(population) * 0.25)
                run("UPDATE CitiesInfo SET City_POPULATION = City_POPULATION + ? WHERE City_ID = ?",
                    {sixDecimalValue(double(jobs) * 0.5), city});
            // The cap of 0.012 a year limits each bonus to 0.001 of a figure per month in
            // growCityOneMonth.
            const float popStored = static_cast<float>(std::min(popBonus, 0.012));
            const float ecoStored = static_cast<float>(std::min(ecoBonus, 0.012));
            // Replaces the previous bonuses instead of adding to them.
            run("UPDATE CitiesInfo SET PopGrowthBonus = ?, EcoGrowthBonus = ? WHERE City_ID = ?",
                {sixDecimalValue(popStored), sixDecimalValue(ecoStored), city});
        }
    });
}

// A factory without a row gives 0, the same as one that makes none.
int GameData::getFactoryMunitionsProduction(int factoryId) {
    int production = 0;
    guarded("getFactoryMunitionsProduction", [&] {
        for (db::Query q = query("SELECT MunitionsProduction FROM FactoryInfo WHERE Factory_ID = ?", {factoryId});
             q.next();)
            production = q.integer(0);
    });
    return production;
}

// Company 0 is the player; the result maps factory id to production and includes factories at 0.
std::map<int, int> GameData::getPlayerMunitionsFactories() {
    std::map<int, int> factories;
    guarded("getPlayerMunitionsFactories", [&] {
        for (db::Query q = query("SELECT Factory_ID, MunitionsProduction FROM FactoryInfo WHERE Company_ID = 0");
             q.next();)
            factories[q.integer(0)] = q.integer(1);
    });
    return factories;
}
