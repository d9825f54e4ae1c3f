// The rivals' component preference weights: the starting set from the starting-popularity
// file, the yearly changes leading to the file's next key year, one year's change, and the
// years a new game catches up on, replayed in memory and written once.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/XmlFile.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

namespace {

// The ten component tables that carry preference weights, in the order every write runs.
const char* const kPreferenceTables[] = {
    "ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents", "LayoutComponents",
    "CylinderComponents",     "FuelComponents",       "ValveComponents",      "InductionComponents",
    "GearboxComponents",      "GearsComponents"};
constexpr int kFuelTable = 5;

// The five weights, in the order of PreferenceValues::weights, and their change columns.
const char* const kWeightColumns[] = {"aiPopFuel", "aiPopPerformance", "aiPopLuxury", "aiPopCosts", "popindex"};
const char* const kChangeColumns[] = {"aiPopFuelChange", "aiPopPerformanceChange", "aiPopLuxuryChange",
                                      "aiPopCostsChange", "popindexChange"};
constexpr int kPopindex = 4;

struct PreferenceValues {
    std::string selectionIndex;
    double weights[5] = {0, 0, 0, 0, 0};  // fuel, performance, luxury, costs, popindex
};

// One "comp" element: its values, or the first of the six attributes it lacks.
struct KeyComponent {
    PreferenceValues values;
    const char* missing = nullptr;
};

// One "year" element of the file, in file order.
struct KeyYear {
    bool hasYear = false;
    int year = 0;
    std::vector<KeyComponent> components;
};

// False (with a log line naming the attribute) when the element lacks one of the six
// attributes: such an element is skipped rather than written as zeros.
bool usable(const KeyComponent& c) {
    if (!c.missing) return true;
    logMessage("ComponentStartingPopularity: a comp element lacks \"" + std::string(c.missing) + "\"; skipped");
    return false;
}

// The starting-popularity file in memory: its key years with their components.
struct StartingPopularity {
    std::vector<KeyYear> years;
};

// Opens the starting-popularity file (the mod's when it overrides it) and reads it; null
// after a missing file or a parse error, which is logged under unit.
std::unique_ptr<StartingPopularity> readStartingPopularity(GameServices* services, const std::string& unit) {
    logMessage("Parsing ComponentStartingPopularity");
    const ModInfo& mod = services->mod();
    bool fromMod = mod.active && mod.overrides[kOverrideComponentsPop] && !mod.fileNames[kOverrideComponentsPop].empty();
    auto text = services->readResource(fromMod ? "Mod" : "General",
                                       fromMod ? mod.fileNames[kOverrideComponentsPop] : "ComponentStartingPopularity.xml");
    if (!text) {
        logMessage("ComponentStartingPopularity: the file could not be opened");
        return nullptr;
    }
    if (text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
    os::pumpWindowMessage();
    XmlFile doc;
    std::string error;
    if (!doc.parse(*text, error)) {
        logMessage("RapidXML Error, gd " + unit + " Exception ERROR: " + error);
        return nullptr;
    }
    os::pumpWindowMessage();
    auto file = std::make_unique<StartingPopularity>();
    const char* const attributes[] = {"popindex", "aiPopFuel", "aiPopPerformance", "aiPopLuxury", "aiPopCosts"};
    const int weightOf[] = {kPopindex, 0, 1, 2, 3};
    for (XmlNode* y = xml::child(doc.root("StartingPops"), "year"); y; y = xml::next(y)) {
        KeyYear& year = file->years.emplace_back();
        year.hasYear = xml::attrOrNull(y, "y") != nullptr;
        if (!year.hasYear) logMessage("ComponentStartingPopularity: a year element lacks \"y\"; it is no key year");
        year.year = xml::toInt(xml::attr(y, "y"));
        for (XmlNode* comp = xml::child(y, "comp"); comp; comp = xml::next(comp)) {
            KeyComponent& c = year.components.emplace_back();
            c.values.selectionIndex = xml::attr(comp, "selectionIndex");
            if (!xml::attrOrNull(comp, "selectionIndex")) c.missing = "selectionIndex";
            for (int i = 0; i < 5; ++i) {
                const char* value = xml::attrOrNull(comp, attributes[i]);
                if (!value && !c.missing) c.missing = attributes[i];
                c.values.weights[weightOf[i]] = value ? xml::toReal(value) : 0;
            }
        }
    }
    return file;
}

// The yearly changes one key year sets: for a component the next key year also holds,
// (later value - value) / years apart for each weight, a later key year of the same
// year counting as one year apart. Components in file order; empty for a year that is
// not a key year of the file.
struct PreferenceChange {
    std::int64_t index = 0;
    double changes[5] = {0, 0, 0, 0, 0};
};
std::vector<PreferenceChange> changesOfYear(const StartingPopularity& file, int year) {
    std::vector<PreferenceChange> out;
    auto current = std::find_if(file.years.begin(), file.years.end(),
                                [&](const KeyYear& y) { return y.hasYear && y.year == year; });
    if (current == file.years.end()) return out;
    std::string yearsApart = "0";
    for (const KeyComponent& now : current->components) {
        if (!usable(now)) continue;
        const KeyComponent* later = nullptr;
        for (auto ly = current + 1; ly != file.years.end() && !later; ++ly) {
            // A year without its year would count as year 0 and turn the changes backwards.
            if (!ly->hasYear) continue;
            for (const KeyComponent& lc : ly->components) {
                if (lc.values.selectionIndex != now.values.selectionIndex) continue;
                if (usable(lc)) {
                    later = &lc;
                    yearsApart = std::to_string(ly->year - year);
                }
                break;
            }
        }
        if (yearsApart == "0") yearsApart = "1";
        if (!later) continue;
        const double d = xml::toReal(yearsApart);
        PreferenceChange& change = out.emplace_back();
        change.index = xml::toInt(now.values.selectionIndex);
        for (int w = 0; w < 5; ++w) change.changes[w] = (later->values.weights[w] - now.values.weights[w]) / (d * 1.0);
    }
    return out;
}

// Writes one key year's changes into the ten tables.
void writeChanges(GameData& gd, const std::vector<PreferenceChange>& changes) {
    for (const PreferenceChange& c : changes)
        for (const char* table : kPreferenceTables)
            gd.run(std::string("UPDATE ") + table +
                       " SET aiPopFuelChange = ?, aiPopPerformanceChange = ?, aiPopLuxuryChange = ?,"
                       " aiPopCostsChange = ?, popindexChange = ? WHERE SelectableIndex = ?",
                   {c.changes[0], c.changes[1], c.changes[2], c.changes[3], c.changes[4], c.index});
}

// A preference table's rows as the yearly replay holds them. NaN stands for NULL, which
// the arithmetic carries and no comparison meets, as in SQL.
struct PreferenceRow {
    std::int64_t rowId = 0;
    double selectableIndex = NAN;
    double weights[5], changes[5];
    double popularity = NAN, popLink = NAN, born = NAN, death = NAN;  // fuels only
};

double valueOf(const db::Query& q, int column) { return q.isNull(column) ? NAN : q.real(column); }

// The rows of one table; false when a column the replay reads holds a value that is not a
// number (SQL would read such text by its own rules), so the caller replays in SQL instead.
bool readPreferenceRows(GameData& gd, const std::string& table, bool fuel, std::vector<PreferenceRow>& rows) {
    std::vector<std::string> columns = {"SelectableIndex"};
    columns.insert(columns.end(), std::begin(kWeightColumns), std::end(kWeightColumns));
    columns.insert(columns.end(), std::begin(kChangeColumns), std::end(kChangeColumns));
    if (fuel) columns.insert(columns.end(), {"PopularityValues", "PopLink", "Year", "Death"});
    std::string list, notNumbers;
    for (const std::string& c : columns) {
        list += (list.empty() ? "" : ", ") + c;
        notNumbers += (notNumbers.empty() ? "typeof(" : " OR typeof(") + c + ") NOT IN ('integer', 'real', 'null')";
    }
    if (gd.readInt64("SELECT COUNT(*) FROM " + table + " WHERE " + notNumbers, {}, 0) > 0) return false;
    for (db::Query q = gd.query("SELECT rowid, " + list + " FROM " + table + " ORDER BY rowid"); q.next();) {
        PreferenceRow& r = rows.emplace_back();
        r.rowId = q.int64(0);
        r.selectableIndex = valueOf(q, 1);
        for (int w = 0; w < 5; ++w) {
            r.weights[w] = valueOf(q, 2 + w);
            r.changes[w] = valueOf(q, 7 + w);
        }
        if (fuel) {
            r.popularity = valueOf(q, 12);
            r.popLink = valueOf(q, 13);
            r.born = valueOf(q, 14);
            r.death = valueOf(q, 15);
        }
    }
    return true;
}

// One yearly update of the ten tables' rows: every weight plus its change, the fuels'
// popularity plus the popindex change with its floor, then linked fuels evened for year.
void updateRows(std::vector<std::vector<PreferenceRow>>& tables, int year) {
    for (size_t t = 0; t < tables.size(); ++t)
        for (PreferenceRow& r : tables[t]) {
            for (int w = 0; w < 5; ++w) r.weights[w] = r.weights[w] + r.changes[w];
            if (t == kFuelTable) r.popularity = r.popularity + r.changes[kPopindex];
        }
    std::vector<PreferenceRow>& fuels = tables[kFuelTable];
    for (PreferenceRow& r : fuels)
        if (r.popularity < 0.005) r.popularity = 0.005;
    // Each link group's largest popularity among its members alive in year (0 when all are
    // NULL, as the SQL's reader takes it) goes to every row of the group's whole-number link.
    std::vector<std::pair<double, double>> groups;  // link, largest
    for (const PreferenceRow& r : fuels) {
        if (std::isnan(r.popLink) || r.popLink == -1 || !(r.born <= year) || !(r.death >= year)) continue;
        auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& p) { return p.first == r.popLink; });
        if (g == groups.end()) g = groups.insert(groups.end(), {r.popLink, NAN});
        if (!std::isnan(r.popularity) && (std::isnan(g->second) || r.popularity > g->second)) g->second = r.popularity;
    }
    std::sort(groups.begin(), groups.end());
    for (const auto& [link, largest] : groups)
        for (PreferenceRow& r : fuels)
            if (r.popLink == std::trunc(link)) r.popularity = std::isnan(largest) ? 0.0 : largest;
}

// Writes every row's weights and changes (and the fuels' popularity) back, one statement per table.
void writeRows(GameData& gd, const std::vector<std::vector<PreferenceRow>>& tables) {
    for (size_t t = 0; t < tables.size(); ++t) {
        const bool fuel = t == kFuelTable;
        std::string sql = std::string("UPDATE ") + kPreferenceTables[t] + " SET ";
        for (const char* c : kWeightColumns) sql += std::string(c) + " = ?, ";
        for (const char* c : kChangeColumns) sql += std::string(c) + (fuel || c != kChangeColumns[4] ? " = ?, " : " = ?");
        sql += fuel ? "PopularityValues = ? WHERE rowid = ?" : " WHERE rowid = ?";
        for (const PreferenceRow& r : tables[t]) {
            const double* w = r.weights;
            const double* c = r.changes;
            if (fuel)
                gd.run(sql, {w[0], w[1], w[2], w[3], w[4], c[0], c[1], c[2], c[3], c[4], r.popularity, r.rowId});
            else
                gd.run(sql, {w[0], w[1], w[2], w[3], w[4], c[0], c[1], c[2], c[3], c[4], r.rowId});
        }
    }
}

}  // namespace

void GameData::fillAIComponentSelectionData() {
    auto file = readStartingPopularity(services_, "fillAIComponentSelectionData");
    bool dbFailed = false;
    if (file && !file->years.empty()) {
        // The tables that hold each index, read once: a component's weights go only to the tables
        // with rows of its index (its writes elsewhere would change nothing), and a table whose
        // index is not a whole number somewhere, or that cannot be read, is always written.
        std::unordered_map<std::int64_t, std::uint32_t> tablesOf;
        std::uint32_t everyTable = 0;
        for (std::size_t t = 0; t < std::size(kPreferenceTables); ++t) {
            try {
                for (db::Query q = query(std::string("SELECT SelectableIndex, typeof(SelectableIndex) = 'integer' FROM ") +
                                         kPreferenceTables[t] + " WHERE SelectableIndex IS NOT NULL");
                     q.next();) {
                    if (q.integer(1) != 0) tablesOf[q.int64(0)] |= 1u << t;
                    else everyTable |= 1u << t;
                }
            } catch (const db::SQLiteException&) {
                everyTable |= 1u << t;
            }
        }
        try {
            for (const KeyComponent& c : file->years.front().components) {
                if (!usable(c)) continue;
                const PreferenceValues& v = c.values;
                const int index = xml::toInt(v.selectionIndex);
                const double* w = v.weights;
                auto holding = tablesOf.find(index);
                const std::uint32_t tables = everyTable | (holding == tablesOf.end() ? 0u : holding->second);
                for (std::size_t t = 0; t < std::size(kPreferenceTables); ++t) {
                    if (!(tables & (1u << t))) continue;
                    const char* table = kPreferenceTables[t];
                    const bool fuel = std::string(table) == "FuelComponents";
                    const std::string sql = std::string("UPDATE ") + table +
                        " SET aiPopFuel = ?, aiPopPerformance = ?, aiPopLuxury = ?, aiPopCosts = ?, popindex = ?" +
                        (fuel ? ", PopularityValues = ?" : "") + " WHERE SelectableIndex = ?";
                    if (fuel)
                        run(sql, {w[0], w[1], w[2], w[3], w[4], w[4], index});
                    else
                        run(sql, {w[0], w[1], w[2], w[3], w[4], index});
                }
            }
        } catch (const db::SQLiteException& e) {
            logMessage("Exception Occured fillAIComponentSelectionData.\n" + e.GetString());
            dbFailed = true;
        }
    }
    if (!dbFailed) {
        try {
            alignLinkedFuels();
        } catch (const db::SQLiteException& e) {
            logMessage("Exception Occured fillAIComponentSelectionData.\n" + e.GetString());
        }
    }
    os::pumpWindowMessage();
}

void GameData::interpolateAIComponentSelectionData(int year) {
    auto file = readStartingPopularity(services_, "interpolateAIComponentSelectionData");
    if (file) {
        // One pump for every year element looked at, up to the year's own.
        for (const KeyYear& y : file->years) {
            os::pumpWindowMessage();
            if (y.hasYear && y.year == year) break;
        }
        try {
            writeChanges(*this, changesOfYear(*file, year));
        } catch (const db::SQLiteException& e) {
            // A failed write ends the operation at once, without the last pump.
            logMessage("Exception Occured interpolateAIComponentSelectionData.\n" + e.GetString());
            return;
        }
    }
    os::pumpWindowMessage();
}

void GameData::updateAIComponentSelectionValues() {
    try {
        for (const char* table : kPreferenceTables) {
            const bool fuel = std::string(table) == "FuelComponents";
            run(std::string("UPDATE ") + table +
                    " SET aiPopFuel = aiPopFuel + aiPopFuelChange,"
                    " aiPopPerformance = aiPopPerformance + aiPopPerformanceChange,"
                    " aiPopLuxury = aiPopLuxury + aiPopLuxuryChange, aiPopCosts = aiPopCosts + aiPopCostsChange,"
                    " popindex = popindex + popindexChange" +
                    (fuel ? ", PopularityValues = PopularityValues + popindexChange" : ""),
                {});
        }
        run("UPDATE FuelComponents SET PopularityValues = 0.005 WHERE PopularityValues < 0.005", {});
        alignLinkedFuels();
    } catch (const db::SQLiteException& e) {
        logMessage("Exception Occured updateAIComponentSelectionValues.\n" + e.GetString());
    }
}

void GameData::replayAIComponentSelectionYears(const std::vector<int>& years) {
    auto file = readStartingPopularity(services_, "interpolateAIComponentSelectionData");
    const StartingPopularity empty;
    const StartingPopularity& keys = file ? *file : empty;
    std::vector<std::vector<PreferenceRow>> tables(std::size(kPreferenceTables));
    bool inMemory = true;
    try {
        for (size_t t = 0; t < tables.size() && inMemory; ++t)
            inMemory = readPreferenceRows(*this, kPreferenceTables[t], t == kFuelTable, tables[t]);
    } catch (const db::SQLiteException& e) {
        logMessage("Exception Occured interpolateAIComponentSelectionData.\n" + e.GetString());
        return;
    }
    if (!inMemory) {
        // Values SQL reads by its own rules: the same years, one statement at a time.
        for (int year : years) {
            try {
                writeChanges(*this, changesOfYear(keys, year));
            } catch (const db::SQLiteException& e) {
                logMessage("Exception Occured interpolateAIComponentSelectionData.\n" + e.GetString());
            }
            updateAIComponentSelectionValues();
            os::pumpWindowMessage();
        }
        return;
    }
    const int currentYear = getCurrentYear(true);
    for (int year : years) {
        for (const PreferenceChange& c : changesOfYear(keys, year))
            for (auto& rows : tables)
                for (PreferenceRow& r : rows)
                    if (r.selectableIndex == static_cast<double>(c.index))
                        std::copy(std::begin(c.changes), std::end(c.changes), r.changes);
        updateRows(tables, currentYear);
        os::pumpWindowMessage();
    }
    try {
        db::Savepoint savepoint(*statement_, "replayAIComponentSelectionYears");
        writeRows(*this, tables);
        savepoint.Release();
    } catch (const db::SQLiteException& e) {
        logMessage("Exception Occured updateAIComponentSelectionValues.\n" + e.GetString());
    }
}
