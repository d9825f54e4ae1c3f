// The world economy's yearly movements: the year-dependent money factors, the cities'
// growth rates (scripted or drawn), and the shifts of vehicle-type and component
// popularity (the December market and the scripted popularity events).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include "base/FastPow.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "db/EachRow.h"
#include "data/world/CityGrowth.h"

namespace {

// Which years a factor counts.
enum class Since { Y1899, Y1900, To2050 };

// One row of the factor table: the GameData field to fill, the base to raise and the year count
// that serves as its exponent.
struct YearFactorDef {
    float GameData::*member;
    float base;
    Since exponent;
};

// computeYearFactors fills every field listed here, so a new factor needs only its field and a
// row. The bases 0.99, 1.008 and 1.028 stand here twice with different year counts, which is why
// yearFactor checks the count as well as the base.
const YearFactorDef kYearFactors[] = {
    {&GameData::yearFactor0_9962, 0.9962f, Since::Y1899},
    {&GameData::yearFactor0_99, 0.99f, Since::Y1899},
    {&GameData::yearFactorTo2050_0_99, 0.99f, Since::To2050},
    {&GameData::yearFactor0_995, 0.995f, Since::Y1899},
    {&GameData::yearFactorTo2050_0_996, 0.996f, Since::To2050},
    {&GameData::yearFactor1_002, 1.002f, Since::Y1899},
    {&GameData::yearFactor1_0023, 1.0023f, Since::Y1899},
    {&GameData::yearFactor1_0024, 1.0024f, Since::Y1899},
    {&GameData::yearFactor1_0025, 1.0025f, Since::Y1899},
    {&GameData::yearFactor1_003, 1.003f, Since::Y1899},
    {&GameData::yearFactor1_0033, 1.0033f, Since::Y1899},
    {&GameData::yearFactor1_0035, 1.0035f, Since::Y1899},
    {&GameData::yearFactor1_004, 1.004f, Since::Y1899},
    {&GameData::yearFactor1_005, 1.005f, Since::Y1899},
    {&GameData::yearFactor1_0051, 1.0051f, Since::Y1899},
    {&GameData::yearFactor1_006, 1.006f, Since::Y1899},
    {&GameData::yearFactor1_007, 1.007f, Since::Y1899},
    {&GameData::yearFactor1_008, 1.008f, Since::Y1899},
    {&GameData::yearFactorFrom1900_1_008, 1.008f, Since::Y1900},
    {&GameData::yearFactor1_009, 1.009f, Since::Y1899},
    {&GameData::yearFactor1_01, 1.01f, Since::Y1899},
    {&GameData::yearFactor1_0105, 1.0105f, Since::Y1899},
    {&GameData::yearFactor1_012, 1.012f, Since::Y1899},
    {&GameData::yearFactor1_014, 1.014f, Since::Y1899},
    {&GameData::yearFactor1_015, 1.015f, Since::Y1899},
    {&GameData::yearFactor1_017, 1.017f, Since::Y1899},
    {&GameData::yearFactor1_018, 1.018f, Since::Y1899},
    {&GameData::yearFactor1_019, 1.019f, Since::Y1899},
    {&GameData::yearFactor1_02, 1.02f, Since::Y1899},
    {&GameData::yearFactor1_022, 1.022f, Since::Y1899},
    {&GameData::yearFactor1_0225, 1.0225f, Since::Y1899},
    {&GameData::yearFactor1_024, 1.024f, Since::Y1899},
    {&GameData::yearFactor1_025, 1.025f, Since::Y1899},
    {&GameData::yearFactor1_027, 1.027f, Since::Y1899},
    {&GameData::yearFactor1_028, 1.028f, Since::Y1899},
    {&GameData::yearFactorFrom1900_1_028, 1.028f, Since::Y1900},
    {&GameData::yearFactor1_03, 1.03f, Since::Y1899},
    {&GameData::yearFactor1_032, 1.032f, Since::Y1899},
    {&GameData::yearFactor1_033, 1.033f, Since::Y1899},
    {&GameData::yearFactor1_035, 1.035f, Since::Y1899},
    {&GameData::yearFactor1_038, 1.038f, Since::Y1899},
    {&GameData::yearFactor1_039, 1.039f, Since::Y1899},
    {&GameData::yearFactor1_04, 1.04f, Since::Y1899},
    {&GameData::yearFactor1_045, 1.045f, Since::Y1899},
    {&GameData::yearFactor1_048, 1.048f, Since::Y1899},
    {&GameData::yearFactor1_05, 1.05f, Since::Y1899},
    {&GameData::yearFactorFrom1900_1_052, 1.052f, Since::Y1900},
    {&GameData::yearFactor1_06, 1.06f, Since::Y1899},
    {&GameData::yearFactor1_08, 1.08f, Since::Y1899},
    {&GameData::yearFactor1_1, 1.1f, Since::Y1899},
};

// The order of these two lists is a contract: a table's position gives its bit in the held masks.
// These five take bits 0 to 4, FuelComponents bit 5 and the five after it bits 6 to 10.
// holdComponentIndexes and componentPopChange both walk the tables in this order and must stay in
// step.
const char* const kComponentTablesBeforeFuel[] = {"ChassisFrameComponents", "SuspensionComponents",
                                                  "DrivetrainComponents", "LayoutComponents",
                                                  "CylinderComponents"};
const char* const kComponentTablesAfterFuel[] = {"ValveComponents", "InductionComponents", "GearboxComponents",
                                                 "GearsComponents", "AddonsComponents"};

// Runs one prepared write with every value bound as a real.
void execReals(db::SQLiteStatement& st, const std::string& sql, const std::vector<double>& values) {
    st.Prepare(sql);
    // SQLite numbers its parameters from 1, so values[0] fills the first placeholder.
    for (size_t i = 0; i < values.size(); ++i) st.BindDouble(static_cast<int>(i) + 1, values[i]);
    st.ExecuteAndFree();
}

// Linked fuels take the largest popularity among the group's current members.
void evenLinkedFuels(GameData& gd, int year) {
    // The groups are collected first, so that no read of FuelComponents is still open while the
    // updates write to it.
    std::vector<std::pair<std::int64_t, double>> groups;
    for (db::Query q = gd.query("SELECT PopLink, MAX(PopularityValues) FROM FuelComponents WHERE PopLink <> -1 AND "
                                "Year <= ? AND Death >= ? GROUP BY PopLink",
                                {year, year});
         q.next();)
        groups.emplace_back(q.int64(0), q.real(1));
    // The maximum comes from current members only, but the update reaches every member of the
    // group. With current fuels at 0.2 and 0.3 and a retired one at 0.9, all three end at 0.3. A
    // group with no current member is not in the list and keeps its values.
    for (const auto& [link, value] : groups)
        gd.run("UPDATE FuelComponents SET PopularityValues = ? WHERE PopLink = ?", {value, link});
}

}  // namespace

// Raises each base in the table to its year count and stores the result in its field. In 1950 the
// counts are 51 since 1899, 50 since 1900 and 100 to 2050. With fewMoreTurns set they are fixed at
// 121, 120 and 29 whatever the year. The fields stay as they are until the next call, so this has
// to run again when the year changes.
void GameData::computeYearFactors() {
    const int year = getCurrentYear(true);
    yearsSince1899 = fewMoreTurns ? 121 : year - 1899;
    const float since1900 = static_cast<float>(fewMoreTurns ? 120 : year - 1900);
    const float to2050 = static_cast<float>(fewMoreTurns ? 29 : 2050 - year);
    const float since1899 = static_cast<float>(yearsSince1899);
    for (const YearFactorDef& def : kYearFactors) {
        float exponent = def.exponent == Since::Y1899 ? since1899 : def.exponent == Since::Y1900 ? since1900 : to2050;
        this->*def.member = fastPow(def.base, exponent);
    }
}

// Looks up a factor already computed by computeYearFactors; it computes nothing itself. The float
// comparison is exact, so the base must be the very value in the table, such as 1.05f.
float GameData::yearFactor(float base) const {
    for (const YearFactorDef& def : kYearFactors)
        if (def.exponent == Since::Y1899 && def.base == base) return this->*def.member;
    // An unlisted base gives the neutral factor 1. So do 0.996f and 1.052f, which are listed only
    // with the other year counts.
    return 1.0f;
}

// Takes a snapshot of which component tables hold which SelectableIndex, so that a run of
// componentPopChange calls can skip updates that would match no row. While it is held, rows must
// not be added or given another index, or changes to them would be missed. Passing false drops the
// snapshot.
void GameData::holdComponentIndexes(bool hold) {
    heldComponentIndexes.reset();
    if (!hold) return;
    // Filled aside and installed only after every table has been read, so a half-read snapshot is
    // never used.
    auto held = std::make_unique<ComponentIndexTables>();
    std::uint32_t bit = 1;
    auto read = [&](const char* table) {
        // The second column tells whether the index is stored as an integer, since only those can
        // serve as a key of the map.
        for (db::Query q = query(std::string("SELECT SelectableIndex, typeof(SelectableIndex) = 'integer' FROM ") + table);
             q.next();) {
            // A row whose index is stored in another form may still equal an integer in SQL, as
            // 5.0 equals 5. Its table is therefore marked in everyChange and updated at each
            // change, whatever the index.
            if (q.integer(1) != 0) held->tablesOf[q.int64(0)] |= bit;
            else held->everyChange |= bit;
        }
        // Shifted once per table even if the table is empty, so that the later tables keep their
        // bits.
        bit <<= 1;
    };
    // Tables that cannot all be read hold nothing: every change then runs as it would unheld,
    // and logs its own error.
    try {
        for (const char* table : kComponentTablesBeforeFuel) read(table);
        read("FuelComponents");
        for (const char* table : kComponentTablesAfterFuel) read(table);
    } catch (const db::SQLiteException&) {
        return;
    }
    heldComponentIndexes = std::move(held);
}

// Adds the change to the popularity of the components with this index in all eleven tables, then
// floors the fuels and evens the linked ones. With a snapshot held, tables known not to contain
// the index are skipped.
void GameData::componentPopChange(std::string selectedIndex, std::string popChange) {
    double change = 0.0, index = 0.0;
    // Both texts must be numbers before anything is written; otherwise the whole event is dropped
    // with a log line.
    if (!content::finiteNumber(popChange.c_str(), change) || !content::finiteNumber(selectedIndex.c_str(), index)) {
        logMessage("componentPopChange: the event's index or change is not a number: " + selectedIndex + ", " +
                   popChange);
        return;
    }
    // A fractional index is cut toward zero, so 12.7 addresses index 12.
    const auto id = static_cast<std::int64_t>(index);
    ComponentIndexTables* held = heldComponentIndexes.get();
    // With no snapshot all bits are set and every table gets its update.
    std::uint32_t holding = ~0u;
    if (held) {
        auto it = held->tablesOf.find(id);
        // An index the snapshot does not know leaves only the tables marked in everyChange. One
        // found only in GearboxComponents gives bit 8, a mask of 256.
        holding = held->everyChange | (it == held->tablesOf.end() ? 0u : it->second);
    }
    // Five tables come before the fuels, so this is 1 << 5 = 32.
    const std::uint32_t fuelBit = 1u << std::size(kComponentTablesBeforeFuel);
    const int year = getCurrentYear(true);
    guarded("Exception Occured componentPopChange.\n", [&] {
        std::uint32_t bit = 1;
        auto add = [&](const char* table) {
            if (holding & bit)
                run(std::string("UPDATE ") + table +
                        " SET PopularityValues = PopularityValues + ? WHERE SelectableIndex = ?",
                    {change, id});
            // The shift happens whether or not the update ran; a skipped table still uses up its
            // bit.
            bit <<= 1;
        };
        for (const char* table : kComponentTablesBeforeFuel) add(table);
        // A fuel's change is refused, not clamped, when the result would leave 0.005 to 1.0: a
        // fuel at 0.98 with a change of 0.05 stays at 0.98. The other component tables have no
        // such range.
        if (holding & fuelBit)
            run("UPDATE FuelComponents SET PopularityValues = PopularityValues + ? WHERE SelectableIndex = ? AND "
                "PopularityValues + ?3 BETWEEN 0.005 AND 1.0",
                {change, id, change});
        bit <<= 1;
        for (const char* table : kComponentTablesAfterFuel) add(table);
        // Floored and evened fuels that no change reached stay as they are: both steps would
        // write the same values again.
        if (held && !(holding & fuelBit) && held->fuelsSettledYear == year) return;
        // Cleared before the writes, so if one of them throws, the next change runs both steps
        // again instead of trusting a settled state that was not reached.
        if (held) held->fuelsSettledYear = -1;
        // The floor comes before the evening, so the maximum of a group is taken from values
        // already raised to 0.005.
        run("UPDATE FuelComponents SET PopularityValues = 0.005 WHERE PopularityValues < 0.005", {});
        evenLinkedFuels(*this, year);
        // Evening can leave a value under the floor (a group of no popularity reads as 0),
        // which the next floor would raise.
        if (held && !hasRow("SELECT 1 FROM FuelComponents WHERE PopularityValues < 0.005", {}))
            held->fuelsSettledYear = year;
    }, true);
}

// Multiplies a vehicle type's overall and regional popularity by the event's factors, where
// componentPopChange adds. A factor of 1.1 takes 0.2 to 0.22, and 1 leaves a value alone. The
// results are not held to any range.
void GameData::carTypePopChange(std::string index, std::string pop, std::string popR1, std::string popR2,
                                std::string popR3, std::string popR4, std::string popR5, std::string popR6) {
    std::vector<double> values(8);
    // This order must match the placeholders of the UPDATE below: the overall factor, then NA, EU,
    // SA, AF, AS and AU, and the index last because it belongs to the WHERE clause.
    const std::string* texts[] = {&pop, &popR1, &popR2, &popR3, &popR4, &popR5, &popR6, &index};
    for (size_t i = 0; i < values.size(); ++i)
        if (!content::finiteNumber(texts[i]->c_str(), values[i])) {
            // One bad value drops the whole event, so a type is never changed in some regions
            // only.
            logMessage("carTypePopChange: the event's value is not a number: " + *texts[i]);
            return;
        }
    guarded("Exception Occured carTypePopChange.\n", [&] {
        execReals(*statement_,
                  "UPDATE CarTypes SET PopularityValue = PopularityValue * ?, NApop = NApop * ?, EUpop = EUpop * ?, "
                  "SApop = SApop * ?, AFpop = AFpop * ?, ASpop = ASpop * ?, AUpop = AUpop * ? "
                  "WHERE SelectedableIndex = ?",
                  values);
    });
}

// Sets the growth rates of the cities named in a script. The script is read and checked in full
// before the first write. Cities it does not name keep their rates.
void GameData::updateCityData(std::string cityScript) {
    logMessage("Parsing City DB");
    if (cityScript.empty()) return;
    ModInfo& mod = services_->mod();
    // The mod's folder is asked first only if the mod is active and the chosen map has city files
    // of its own. If nothing is found with an active mod, the next line falls back to the game's
    // map files.
    auto text = services_->readResource(mod.active && mod.chosenMapHasCityFiles ? "Mod" : "MapFiles", cityScript);
    if (!text && mod.active) text = services_->readResource("MapFiles", cityScript);
    if (!text) {
        logXmlError("updatecitydata", "cannot open " + cityScript);
        return;
    }
    std::vector<world::ScriptedCityRates> rates;
    try {
        XmlFile doc;
        content::parse(doc, *text);
        auto* root = doc.root("CreateCityDB");
        if (!root) {
            logMessage("updateCityData: " + cityScript + " has no CreateCityDB root; no city changed");
            return;
        }
        // A script that cannot be read whole changes no city.
        rates = world::scriptedCityRates(root);
    } catch (const std::exception& e) {
        logXmlError("updatecitydata", cityScript + " is refused, no city changed: " + e.what());
        return;
    }
    guarded("updateCityData", [&] {
        // An id without a row in CitiesInfo matches nothing and is passed over without an error.
        for (const auto& r : rates) {
            statement_->Prepare("UPDATE CitiesInfo SET City_POPGROWTH = ?, City_ECOGROWTH = ?, "
                                "City_MNFGROWTH = ? WHERE City_ID = ?");
            statement_->BindDouble(1, r.population);
            statement_->BindDouble(2, r.economy);
            statement_->BindDouble(3, r.manufacturing);
            statement_->BindInt64(4, r.id);
            statement_->ExecuteAndFree();
        }
    });
}

// Draws new growth rates for all cities in a single UPDATE. The remainder is taken before ABS, so
// ABS never meets the smallest 64-bit integer, on which SQLite raises an overflow error; random()
// % 25 then gives 0 to 24, or 0 to 0.024 after the division.
void GameData::updateCityDataRandom() {
    const int year = getCurrentYear(true);
    // The order of these three draws decides what a given seed produces. They are bound in another
    // order below: p is ?1, e is ?2, d is ?3 and m is ?4.
    const double m = random_->nextNormal(0.015, 0.005);
    const double e = random_->nextNormal(1.04, 0.005);
    const double p = random_->nextNormal(1.0125, 0.0025);
    // Weakens the drag of a high City_CAP on economic growth as the years pass. In 1950 it is 3.5,
    // so a City_CAP of 4,000 takes off 4,000 / 350,000, about 0.0114.
    const double d = (year - 1880) / 20.0;
    guarded("getting updateCityDataRandom..", [&] {
        // Every row and term draws its own whole number; the three normals are shared.
        execReals(*statement_,
                  "UPDATE CitiesInfo SET "
                  "City_POPGROWTH = ABS(random() % 25) / 1000.0 + ?1 - City_POPULATION / 500000000.0, "
                  "City_ECOGROWTH = ABS(random() % 30) / 1000.0 - 0.01 + ?2 - City_CAP / (100000.0 * ?3), "
                  "City_MNFGROWTH = 1 + ABS(random() % 50) / 1000.0 + 0.99 * ?4",
                  {sixDecimalValue(p), sixDecimalValue(e), sixDecimalValue(d), sixDecimalValue(m)});
    });
}

namespace {

// Each region's sales of the month, and each type's within it (regions 1 to 6).
struct RegionSales {
    bool whole = true;  // false: a sale that is no whole number, or sums past 2^53
    // Indexed by region number, so element 0 stays unused.
    std::int64_t total[7] = {};
    std::map<std::string, std::int64_t> byType[7];
};

// Adds up CarDistro in one pass, which spares dynamicMarket a query for each region and type. The
// sums count only if whole is still true on return; otherwise they are partial and the caller must
// query instead.
RegionSales regionSales(db::SQLiteDatabase& database) {
    RegionSales sales;
    std::map<std::int64_t, int> regionOf;
    db::eachRow(database, "SELECT each_row(City_ID, REGION) FROM CitiesInfo WHERE REGION IN (1, 2, 3, 4, 5, 6)", {},
                [&](const db::RowNumbers& row) { regionOf[row.int64(0)] = row.integer(1); });
    // Whole numbers add up exactly in any order while every partial sum stays within 2^53, so
    // these sums are the ones TOTAL makes in whatever order its index gives the rows.
    constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
    // Sums of absolute values, because positive and negative sales could cancel in the total while
    // a partial sum in some other order passed 2^53.
    std::uint64_t magnitude[7] = {};
    db::eachRow(database, "SELECT each_row(City_ID, Sold_This_Month, CarType) FROM CarDistro", {},
                [&](const db::RowNumbers& row) {
                    // Once whole is false the sums will not be used, so the remaining rows are
                    // passed over.
                    if (!sales.whole || row.type(0) != db::ColumnType::Integer) return;  // no city matches it
                    const auto city = regionOf.find(row.int64(0));
                    if (city == regionOf.end()) return;
                    const db::ColumnType soldType = row.type(1);
                    if (soldType == db::ColumnType::Null) return;  // TOTAL skips it
                    if (soldType != db::ColumnType::Integer) {
                        sales.whole = false;
                        return;
                    }
                    const std::int64_t sold = row.int64(1);
                    // Negated as unsigned, because the smallest 64-bit integer has no positive
                    // counterpart in the signed type.
                    const std::uint64_t size = sold < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(sold)
                                                        : static_cast<std::uint64_t>(sold);
                    const int region = city->second;
                    // The size is tested before it is added, so the running sum stays at or below
                    // 2^54 and cannot wrap. Exactly 2^53 is still accepted.
                    if (size > kExact || (magnitude[region] += size) > kExact) {
                        sales.whole = false;
                        return;
                    }
                    sales.total[region] += sold;
                    // Only text equals a type's name; a blob of the same bytes does not.
                    if (row.type(2) == db::ColumnType::Text) sales.byType[region][std::string(row.text(2))] += sold;
                });
    return sales;
}

}  // namespace

// Moves popularity by sales: first each region's vehicle types by the month's sales there, then
// the overall popularity as the regions' average, then the fuels by last year's sales. The order
// matters, as the average must see the regional changes and the linked fuels are evened after
// every fuel has moved.
void GameData::dynamicMarket() {
    const int year = getCurrentYear(true);
    guarded("getting dynamicMarket..", [&] {
        std::vector<std::string> types;
        statement_->Prepare("SELECT CarType FROM CarTypes WHERE WealthIndex < 6 AND Year <= ? AND Death >= ?");
        statement_->BindInt(1, year);
        statement_->BindInt(2, year);
        while (statement_->FetchRow()) types.push_back(statement_->GetColumnString(0));
        // statement_ is shared by all the steps here and by dynamicCarTypeMarketAdjuster, so each
        // reading is finished before the next one is prepared.
        statement_->FreeQuery();

        std::map<std::string, float> shares[7];
        RegionSales sales = regionSales(*database_);
        for (int region = 1; region <= 6; ++region) {
            std::int64_t total = 0;
            if (sales.whole) {
                // Goes through double as the query's path below does. Up to 2^53 this loses
                // nothing, so both paths give the same total.
                total = static_cast<std::int64_t>(static_cast<double>(sales.total[region]));
            } else {
                // The slower path lets SQLite do the adding. TOTAL gives 0.0 and not NULL when no
                // row matches.
                statement_->Prepare("SELECT TOTAL(Sold_This_Month) FROM CarDistro WHERE City_ID IN "
                                    "(SELECT City_ID FROM CitiesInfo WHERE REGION = ?)");
                statement_->BindInt(1, region);
                total = statement_->FetchRow() ? static_cast<std::int64_t>(statement_->GetColumnDouble(0)) : 0;
                statement_->FreeQuery();
            }
            for (const std::string& type : types) {
                // A type without sales still gets a share of 0, so every region's map holds the
                // same types.
                double sold = 0.0;
                if (sales.whole) {
                    const auto it = sales.byType[region].find(type);
                    sold = it == sales.byType[region].end() ? 0.0 : static_cast<double>(it->second);
                } else {
                    statement_->Prepare("SELECT TOTAL(Sold_This_Month) FROM CarDistro WHERE CarType = ? AND City_ID IN "
                                        "(SELECT City_ID FROM CitiesInfo WHERE REGION = ?)");
                    statement_->BindString(1, type);
                    statement_->BindInt(2, region);
                    sold = statement_->FetchRow() ? statement_->GetColumnDouble(0) : 0.0;
                    statement_->FreeQuery();
                }
                // The 1 added to the total avoids a division by zero in a region without sales and
                // hardly matters otherwise: 30 sold out of 99 gives 0.3.
                shares[region].emplace(type, static_cast<float>(sold / static_cast<double>(total + 1)));
            }
        }
        // The adjuster's region codes differ from the cities' region numbers for 2 and 3.
        const int order[6][2] = {{1, 1}, {3, 2}, {2, 3}, {4, 4}, {5, 5}, {6, 6}};
        // Region 2 goes to code 3, the EUpop column, and region 3 to code 2, SApop. Each region
        // appears once, so its map can be moved away.
        for (const auto& [region, code] : order) dynamicCarTypeMarketAdjuster(std::move(shares[region]), code);

        // Runs over all types, including those not adjusted above, and replaces whatever overall
        // value carTypePopChange had set.
        exec("UPDATE CarTypes SET PopularityValue = (AUpop + NApop + EUpop + SApop + AFpop + ASpop) / 6.0");

        // The denominator for the fuels' shares covers every vehicle sold last year, whatever its
        // region or fuel.
        const auto allSold = readInt64("SELECT CAST(TOTAL(sold_last_year) AS INTEGER) FROM CarInfo");
        std::vector<std::string> fuels;
        statement_->Prepare("SELECT Name FROM FuelComponents");
        while (statement_->FetchRow()) fuels.push_back(statement_->GetColumnString(0));
        statement_->FreeQuery();
        for (const std::string& fuel : fuels) {
            statement_->Prepare("SELECT TOTAL(sold_last_year) FROM CarInfo WHERE Engine_ID IN "
                                "(SELECT Engine_ID FROM EngineInfo WHERE Fueltype = ?)");
            statement_->BindString(1, fuel);
            double sold = statement_->FetchRow() ? statement_->GetColumnDouble(0) : 0.0;
            statement_->FreeQuery();
            const float share = static_cast<float>(sold / static_cast<double>(allSold + 1));
            const double s = sixDecimalValue(share);
            // The steps share two parameters: ?1 is the fuel's sales share to six decimals and ?2
            // its name.
            auto step = [&](const char* sql) {
                statement_->Prepare(sql);
                statement_->BindDouble(1, s);
                statement_->BindString(2, fuel);
                statement_->ExecuteAndFree();
            };
            // A fuel with a large share but little popularity catches up faster. At a share of
            // 0.5, 0.2 goes to 0.25 here and to 0.255 in the next step. At a share of 0.36, 0.34
            // gets no large step, since 0.39 would pass the share.
            if (share > 0.35f)
                step("UPDATE FuelComponents SET PopularityValues = PopularityValues + 0.05 "
                     "WHERE PopularityValues + 0.05 < ?1 AND PopularityValues < 0.35 AND Name = ?2");
            // Rises only while the result stays below the share. A fuel raised here therefore
            // cannot be lowered again by the step after it.
            step("UPDATE FuelComponents SET PopularityValues = PopularityValues + 0.005 "
                 "WHERE PopularityValues + 0.005 < ?1 AND PopularityValues < 1 AND Name = ?2");
            // Falls only while the result stays above the share, and not from 0.099 or below. An
            // unsold fuel at 0.1 drops to 0.095 and then stays there.
            step("UPDATE FuelComponents SET PopularityValues = PopularityValues - 0.005 "
                 "WHERE PopularityValues - 0.005 > ?1 AND PopularityValues > 0.099 AND Name = ?2");
        }
        // Each fuel moved by its own sales, so linked ones may have drifted apart and are brought
        // back to one value.
        evenLinkedFuels(*this, year);
    });
}

// Adjusts one region's popularity column for each type by comparing it with the type's sales share
// there. Values within 15 % of the share stay as they are, and a type meets at most one of the two
// conditions.
void GameData::dynamicCarTypeMarketAdjuster(std::map<std::string, float> shares, int regionCode) {
    // Too few current types to compare: no region moves.
    if (shares.size() <= 7) return;
    // Codes start at 1, so the empty first entry is never used. A column name cannot be bound as a
    // parameter, so it is joined into the SQL from this fixed list.
    static const char* const kColumns[] = {"", "NApop", "SApop", "EUpop", "AFpop", "ASpop", "AUpop"};
    if (regionCode < 1 || regionCode > 6) return;
    const std::string column = kColumns[regionCode];
    // At a share of 0.10 the bound is 0.085: a popularity of 0.08 is multiplied by 0.998 and
    // becomes 0.07984. Values of 0.01 or less are not lowered further.
    const std::string lower = "UPDATE CarTypes SET " + column + " = " + column + " * ?1 WHERE " + column +
                              " < ?2 * 0.85 AND " + column + " > 0.01 AND CarType = ?3";
    // At a share of 0.05 the bound is 0.0575: a popularity of 0.06 is multiplied by 1.002 and
    // becomes 0.06012. For an unsold type the bound is 0, so any value above 0 and below 0.10
    // rises.
    const std::string raise = "UPDATE CarTypes SET " + column + " = " + column + " * ?1 WHERE " + column +
                              " > ?2 * 1.15 AND " + column + " < 0.10 AND CarType = ?3";
    guarded("Processing dynamicCarTypeMarketAdjuster ", [&] {
        for (const auto& [type, share] : shares) {
            double down = 0.998, up = 1.002;
            if (randomVehiclePop) {
                // Each type draws its own pair of factors, the lowering one first, in the map's
                // order of names. That order decides what a given seed produces.
                down = 0.999 - sixDecimalValue(random_->nextRealExclusive(0.002));
                up = 1.001 + sixDecimalValue(random_->nextRealExclusive(0.002));
            }
            for (const auto& [sql, factor] : {std::pair<const std::string&, double>{lower, down}, {raise, up}}) {
                statement_->Prepare(sql);
                statement_->BindDouble(1, factor);
                statement_->BindDouble(2, sixDecimalValue(share));
                statement_->BindString(3, type);
                statement_->ExecuteAndFree();
            }
        }
    });
}

// Evens the linked fuels for the current year without any change of popularity before it.
void GameData::alignLinkedFuels() { evenLinkedFuels(*this, getCurrentYear(true)); }
