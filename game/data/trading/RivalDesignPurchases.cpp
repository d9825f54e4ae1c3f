// A rival's purchase or licence of another company's finished design: the searches pick
// the design it would take; the design goal checks it and makes the deal.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/catalogue/DesignColumns.h"
#include "data/core/GameData.h"

namespace {

// The companies linked to a company by a majority shareholding, either way.
std::vector<int> majorityLinked(GameData& gd, int company) {
    std::vector<int> out;
    std::map<int, double> issued;
    for (db::Query q = gd.query("SELECT ID, STOCKS_ISSUED FROM CompanyList WHERE ACTIVE = 1"); q.next();)
        issued[q.integer(0)] = q.real(1);
    std::vector<std::pair<int, double>> owned;
    for (db::Query q = gd.query("SELECT CompanyShares, Shares FROM StockOwnership WHERE CompanyID = ? AND Shares > 0",
                                {company});
         q.next();)
        owned.emplace_back(q.integer(0), q.real(1));
    for (const auto& o : owned) {
        auto it = issued.find(o.first);
        if (it != issued.end() && it->second > 0 && o.second / it->second > 0.5) out.push_back(o.first);
    }
    auto self = issued.find(company);
    if (self == issued.end() || self->second <= 0) return out;
    std::vector<std::pair<int, double>> holders;
    for (db::Query q = gd.query("SELECT CompanyID, Shares FROM StockOwnership WHERE CompanyShares = ? AND Shares > 0",
                                {company});
         q.next();)
        holders.emplace_back(q.integer(0), q.real(1));
    for (const auto& h : holders)
        if (std::find(out.begin(), out.end(), h.first) == out.end() && h.second / self->second > 0.5)
            out.push_back(h.first);
    return out;
}

std::string idList(const std::vector<int>& ids) {
    std::string text = "-1";
    for (int id : ids) text += "," + std::to_string(id);
    return text;
}

struct KindInfo {
    const char* table;
    const char* id;
    const char* rating;
    const char* year;
    const char* royalty;
    int window;         // years a licensed or bought design may be old
    int priceIndex;     // into averageComponentPrices
};

const KindInfo kChassis{"ChassisInfo", "Chassis_ID", "Overall", "YearBuilt", "Unit_Sell_Price", 10, 0};
const KindInfo kEngine{"EngineInfo", "Engine_ID", "overallRating", "yearbuilt", "sellcost", 7, 3};
const KindInfo kGearbox{"GearboxInfo", "Gearbox_ID", "OverallRating", "YearBuilt", "Sell_Price", 5, 6};

// Runs one search (values bound in order) and fills out from the first row; a licence or
// purchase search then looks for the buyer's own copy of what it found.
template <class Record>
void search(GameData& gd, const KindInfo& k, const ColumnSet<Record>& set, const std::string& where,
            const std::vector<double>& values, const std::string& order, bool lookForCopy, int buyer, Record& out,
            std::int64_t Record::*idMember, std::int32_t Record::*yearMember) {
    auto& st = gd.statement();
    st.Prepare("SELECT " + selectList(set) + " FROM " + k.table + " WHERE " + where + " ORDER BY " + order +
               " LIMIT 1");
    for (std::size_t i = 0; i < values.size(); ++i) st.BindDouble(static_cast<int>(i) + 1, values[i]);
    bool found = false;
    if (st.FetchRow()) {
        fillRecord(gd, set, out);
        found = true;
    }
    st.FreeQuery();
    if (!found || !lookForCopy) return;
    const std::int64_t foundId = out.*idMember;
    st.Prepare("SELECT " + selectList(set) + " FROM " + k.table +
               " WHERE Status > 0 AND Company_ID = ? AND (RoyalityModel = ? OR RebadgeBuyerPartID = ?) LIMIT 1");
    st.BindInt(1, buyer);
    st.BindInt64(2, foundId);
    st.BindInt64(3, foundId);
    if (st.FetchRow()) {
        Record copy;
        fillRecord(gd, set, copy);
        copy.*yearMember = -(copy.*yearMember);
        out = copy;
    }
    st.FreeQuery();
}

struct Window {
    int maxL, minL;
};
Window lengthWindow(const CarTypeRecord& t) {
    int maxL = static_cast<int>(400 * t.Rating_Performance + 500 * t.Cargo + 400 * t.Rating_Power +
                                250 * t.Rating_Safety + 150);
    int minL = static_cast<int>(200 * t.Rating_Performance + 250 * t.Cargo + 200 * t.Rating_Power +
                                125 * t.Rating_Safety);
    if (maxL - 100 <= minL) maxL += 50, minL -= 50;
    return {maxL, minL};
}

}  // namespace

// Draws the price limit of a licence or purchase search and writes the common conditions.
static std::string offerConditions(GameData& gd, const KindInfo& k, bool licence, std::vector<double>& values,
                                   int year) {
    const int average = gd.averageComponentPrices[k.priceIndex + (licence ? 0 : 2)];
    const float limit = static_cast<float>(gd.random().nextNormal(average, 0.35 * average));
    std::string where;
    if (licence) {
        where = std::string(k.royalty) + " > 0 AND " + k.royalty + " < ? AND ForSaleFee < ?";
        values.push_back(limit);
        values.push_back(3.0 * gd.averageComponentPrices[k.priceIndex + 1]);
    } else {
        where = "RebadgeSellPrice > 0 AND RebadgeSellPrice < ?";
        values.push_back(limit);
    }
    where += std::string(" AND Status > 0 AND ") + k.rating + " > 25 AND " + k.year + " > ?";
    values.push_back(year - k.window);
    return where;
}

ChassisRecord GameData::AIBuyChassisDesign(const CarTypeRecord& type, int company, bool licence, bool group) {
    ChassisRecord out;
    try {
        const int year = getCurrentYear(true);
        const Window w = lengthWindow(type);
        const auto set = withTail(chassisColumns(), ColumnTail::ModYear);
        std::vector<double> values;
        if (group) {
            const std::string where =
                "Company_ID IN (" + idList(majorityLinked(*this, company)) +
                ") AND Status > 0 AND Overall > 35 AND YearBuilt > ? AND ChassisLengthCM < ? AND "
                "Overall_Performance > ? AND Overall_Comfort > ? AND Overall_Dependabilty > ? AND "
                "StaticOverallStrength > ? AND Finished_Turns <= 0";
            values = {double(year - 5), double(w.maxL), 50.0f * type.Rating_Performance, 50.0f * type.Rating_Luxury,
                      50.0f * type.Rating_Dependability, 50.0f * type.Rating_Power};
            search(*this, kChassis, set, where, values, "Overall + RANDOM() % 20 ASC", false, company, out,
                   &ChassisRecord::chassisId, &ChassisRecord::yearBuilt);
        } else {
            std::string where = offerConditions(*this, kChassis, licence, values, year);
            where += " AND ChassisLengthCM > ? AND ChassisLengthCM < ?";
            values.push_back(w.minL);
            values.push_back(w.maxL);
            search(*this, kChassis, set, where, values, "Overall + RANDOM() % 15 DESC", true, company, out,
                   &ChassisRecord::chassisId, &ChassisRecord::yearBuilt);
        }
    } catch (const db::SQLiteException& e) {
        logMessage("\nException Occured in AIBuyChassisDesign. \n" + e.GetString());
    }
    return out;
}

EngineRecord GameData::AIBuyEngineDesign(int bayLength, int bayWidth, const CarTypeRecord& type, int company,
                                         bool licence, bool group) {
    EngineRecord out;
    try {
        const int year = getCurrentYear(true);
        const std::int64_t cap = type.WealthIndex >= 6
                                     ? static_cast<std::int64_t>(2500 * yearFactor(1.035f))
                                     : static_cast<std::int64_t>(500 * yearFactor(1.0225f) * type.WealthIndex);
        const auto set = withTail(engineColumns(), ColumnTail::ModYear);
        std::vector<double> values;
        if (group) {
            const std::string where =
                "Company_ID IN (" + idList(majorityLinked(*this, company)) +
                ") AND Status > 0 AND overallRating > 25 AND yearbuilt > ? AND length < ? AND width < ? AND "
                "engineFuelEco > ? AND enginePower > ? AND engineReliability > ? AND Rating_Smooth > ? AND hp > ? AND "
                "finDate <= 0 AND unitcost < ?";
            values = {double(year - 5),
                      double(bayLength),
                      double(bayWidth),
                      60.0f * type.Rating_Fuel,
                      60.0f * type.Rating_Power,
                      60.0f * type.Rating_Dependability,
                      60.0f * type.Rating_Luxury,
                      type.Rating_Power / 0.4 * (year - 1895),
                      double(cap)};
            search(*this, kEngine, set, where, values, "overallRating + RANDOM() % 20 ASC", false, company, out,
                   &EngineRecord::engineId, &EngineRecord::yearBuilt);
        } else {
            std::string where = offerConditions(*this, kEngine, licence, values, year);
            where += " AND length < ? AND width < ? AND hp > ? AND unitcost < ? AND Engine_ID NOT IN (SELECT Engine_ID "
                     "FROM EngineInfo WHERE Company_ID = ?)";
            values.insert(values.end(), {double(bayLength), double(bayWidth), type.Rating_Power / 0.4 * (year - 1896),
                                         double(cap), double(company)});
            search(*this, kEngine, set, where, values, "overallRating + RANDOM() % 15 DESC", true, company, out,
                   &EngineRecord::engineId, &EngineRecord::yearBuilt);
        }
    } catch (const db::SQLiteException& e) {
        logMessage("\nException Occured in AIBuyEngineDesign. \n" + e.GetString());
    }
    return out;
}

GearboxRecord GameData::AIBuyGearboxDesign(const CarTypeRecord& type, int company, bool licence, bool group) {
    GearboxRecord out;
    out.gearboxId = -1;
    try {
        const int year = getCurrentYear(true);
        const auto set = withTail(gearboxColumns(), ColumnTail::ModYear);
        std::vector<double> values;
        if (group) {
            const std::string where =
                "Company_ID IN (" + idList(majorityLinked(*this, company)) +
                ") AND Status > 0 AND OverallRating > 35 AND YearBuilt > ? AND PerformanceRating > ? AND "
                "PowerRating > ? AND ReliabiltyRating > ? AND ComfortRating > ? AND Completion_Date <= 0";
            values = {double(year - 5), 60.0f * type.Rating_Performance, 60.0f * type.Rating_Power,
                      60.0f * type.Rating_Dependability, 60.0f * type.Rating_Luxury};
            search(*this, kGearbox, set, where, values, "OverallRating + RANDOM() % 20 ASC", false, company, out,
                   &GearboxRecord::gearboxId, &GearboxRecord::yearBuilt);
        } else {
            const std::string where = offerConditions(*this, kGearbox, licence, values, year);
            search(*this, kGearbox, set, where, values, "OverallRating + RANDOM() % 15 DESC", true, company, out,
                   &GearboxRecord::gearboxId, &GearboxRecord::yearBuilt);
        }
    } catch (const db::SQLiteException& e) {
        logMessage("\nException Occured in AIBuyGearboxDesign. \n" + e.GetString());
    }
    return out;
}

// least form: takes no vehicle design from another company yet (no candidate search, fee
// or supply contract); the design run then designs its own vehicle.
std::int64_t GameData::aiLicenseCar(int, const std::string&, const CarTypeRecord&, bool, int, bool) { return -1; }
