// The rivals' component preference weights: the starting set from the starting-popularity
// file, the yearly changes leading to the file's next key year, and one year's change.
#include <string>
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

struct PreferenceValues {
    std::string selectionIndex;
    double popindex = 0, fuel = 0, performance = 0, luxury = 0, costs = 0;
};

// False (with a log line naming the element) when one of the six attributes is missing:
// such an element is skipped rather than written as zeros.
bool readPreferenceValues(XmlNode* comp, PreferenceValues& out) {
    const char* names[] = {"selectionIndex", "popindex", "aiPopFuel", "aiPopPerformance", "aiPopLuxury", "aiPopCosts"};
    for (const char* n : names) {
        if (!xml::attrOrNull(comp, n)) {
            logMessage("ComponentStartingPopularity: a comp element lacks \"" + std::string(n) + "\"; skipped");
            return false;
        }
    }
    out.selectionIndex = xml::attr(comp, "selectionIndex");
    out.popindex = xml::toReal(xml::attr(comp, "popindex"));
    out.fuel = xml::toReal(xml::attr(comp, "aiPopFuel"));
    out.performance = xml::toReal(xml::attr(comp, "aiPopPerformance"));
    out.luxury = xml::toReal(xml::attr(comp, "aiPopLuxury"));
    out.costs = xml::toReal(xml::attr(comp, "aiPopCosts"));
    return true;
}

}  // namespace

// Every fuel of a link group takes the highest popularity among the group's fuels alive in year.
static void linkFuelPopularities(GameData& gd, int year) {
    std::vector<std::pair<double, int>> groups;
    for (db::Query q = gd.query("SELECT MAX(PopularityValues), PopLink FROM FuelComponents WHERE PopLink != -1 AND "
                             "? >= Year AND ? <= Death GROUP BY PopLink",
                             {year, year});
         q.next();)
        groups.emplace_back(q.real(0), q.integer(1));
    for (const auto& g : groups)
        gd.run("UPDATE FuelComponents SET PopularityValues = ? WHERE PopLink = ?", {g.first, g.second});
}

// Opens the starting-popularity file (the mod's when it overrides it) and parses it into doc;
// false after a missing file or a parse error, which is logged under unit.
static bool openStartingPopularity(GameServices* services, XmlFile& doc, const std::string& unit) {
    logMessage("Parsing ComponentStartingPopularity");
    const ModInfo& mod = services->mod();
    bool fromMod = mod.active && mod.overrides[kOverrideComponentsPop] && !mod.fileNames[kOverrideComponentsPop].empty();
    auto text = services->readResource(fromMod ? "Mod" : "General",
                                       fromMod ? mod.fileNames[kOverrideComponentsPop] : "ComponentStartingPopularity.xml");
    if (!text) {
        logMessage("ComponentStartingPopularity: the file could not be opened");
        return false;
    }
    if (text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
    os::pumpWindowMessage();
    std::string error;
    bool ok = doc.parse(*text, error);
    os::pumpWindowMessage();
    if (!ok) {
        logMessage("RapidXML Error, gd " + unit + " Exception ERROR: " + error);
        return false;
    }
    return true;
}

void GameData::fillAIComponentSelectionData() {
    const int year = getCurrentYear(true);
    XmlFile doc;
    bool dbFailed = false;
    if (openStartingPopularity(services_, doc, "fillAIComponentSelectionData")) {
        XmlNode* first = xml::child(doc.root("StartingPops"), "year");
        try {
            for (XmlNode* comp = xml::child(first, "comp"); comp; comp = xml::next(comp)) {
                PreferenceValues v;
                if (!readPreferenceValues(comp, v)) continue;
                const int index = xml::toInt(v.selectionIndex);
                for (const char* table : kPreferenceTables) {
                    const bool fuel = std::string(table) == "FuelComponents";
                    const std::string sql = std::string("UPDATE ") + table +
                        " SET aiPopFuel = ?, aiPopPerformance = ?, aiPopLuxury = ?, aiPopCosts = ?, popindex = ?" +
                        (fuel ? ", PopularityValues = ?" : "") + " WHERE SelectableIndex = ?";
                    if (fuel)
                        run(sql, {v.fuel, v.performance, v.luxury, v.costs, v.popindex, v.popindex, index});
                    else
                        run(sql, {v.fuel, v.performance, v.luxury, v.costs, v.popindex, index});
                }
            }
        } catch (const db::SQLiteException& e) {
            logMessage("Exception Occured fillAIComponentSelectionData.\n" + e.GetString());
            dbFailed = true;
        }
    }
    if (!dbFailed) {
        try {
            linkFuelPopularities(*this, year);
        } catch (const db::SQLiteException& e) {
            logMessage("Exception Occured fillAIComponentSelectionData.\n" + e.GetString());
        }
    }
    os::pumpWindowMessage();
}

void GameData::interpolateAIComponentSelectionData(int year) {
    XmlFile doc;
    if (!openStartingPopularity(services_, doc, "interpolateAIComponentSelectionData")) {
        os::pumpWindowMessage();
        return;
    }
    XmlNode* root = doc.root("StartingPops");
    std::string yearsApart = "0";
    try {
        for (XmlNode* y = xml::child(root, "year"); y; y = xml::next(y)) {
            os::pumpWindowMessage();
            if (!xml::attrOrNull(y, "y") || xml::toInt(xml::attr(y, "y")) != year) continue;
            for (XmlNode* comp = xml::child(y, "comp"); comp; comp = xml::next(comp)) {
                PreferenceValues now;
                if (!readPreferenceValues(comp, now)) continue;
                PreferenceValues later;
                bool found = false;
                for (XmlNode* ly = xml::next(y); ly && !found; ly = xml::next(ly)) {
                    for (XmlNode* lc = xml::child(ly, "comp"); lc; lc = xml::next(lc)) {
                        if (xml::attr(lc, "selectionIndex") != now.selectionIndex) continue;
                        if (readPreferenceValues(lc, later)) {
                            found = true;
                            yearsApart = std::to_string(xml::toInt(xml::attr(ly, "y")) - year);
                        }
                        break;
                    }
                }
                // A later key year of the same year counts as one year apart.
                if (yearsApart == "0") yearsApart = "1";
                if (!found) continue;
                const double d = xml::toReal(yearsApart);
                const int index = xml::toInt(now.selectionIndex);
                for (const char* table : kPreferenceTables) {
                    run(std::string("UPDATE ") + table +
                            " SET aiPopFuelChange = (? - ?) / (? * 1.0), aiPopPerformanceChange = (? - ?) / (? * 1.0),"
                            " aiPopLuxuryChange = (? - ?) / (? * 1.0), aiPopCostsChange = (? - ?) / (? * 1.0),"
                            " popindexChange = (? - ?) / (? * 1.0) WHERE SelectableIndex = ?",
                        {later.fuel, now.fuel, d, later.performance, now.performance, d, later.luxury, now.luxury, d,
                         later.costs, now.costs, d, later.popindex, now.popindex, d, index});
                }
            }
            break;
        }
    } catch (const db::SQLiteException& e) {
        logMessage("Exception Occured interpolateAIComponentSelectionData.\n" + e.GetString());
    }
    os::pumpWindowMessage();
}

void GameData::updateAIComponentSelectionValues() {
    try {
        for (const char* table : kPreferenceTables) {
            const bool fuel = std::string(table) == "FuelComponents";
            exec(std::string("UPDATE ") + table +
                 " SET aiPopFuel = aiPopFuel + aiPopFuelChange,"
                 " aiPopPerformance = aiPopPerformance + aiPopPerformanceChange,"
                 " aiPopLuxury = aiPopLuxury + aiPopLuxuryChange, aiPopCosts = aiPopCosts + aiPopCostsChange,"
                 " popindex = popindex + popindexChange" +
                 (fuel ? ", PopularityValues = PopularityValues + popindexChange" : ""));
        }
        exec("UPDATE FuelComponents SET PopularityValues = 0.005 WHERE PopularityValues < 0.005");
        linkFuelPopularities(*this, getCurrentYear(true));
    } catch (const db::SQLiteException& e) {
        logMessage("Exception Occured updateAIComponentSelectionValues.\n" + e.GetString());
    }
}

