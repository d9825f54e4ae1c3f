// Monthly morale: every workforce's morale drifts with its wage against a reference wage
// (the city's wage times an era factor), furloughed staff weigh on the player's lines,
// benefits and pensions compare against the industry, and everything is kept in 0..100.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/workforce/CalendarEraFactors.h"
#include "base/TextConversion.h"
#include "db/RowValues.h"

namespace {

// The wage rule for rows of a table: below the reference wage W morale falls up to 5
// points, above it rises by less than 2; a wage equal to W changes nothing. W is a bound
// :W or, for the cities' rules, the row's own city's value. Table and column names come
// from the fixed calls below; values are bound or held in memory.
std::string wageRule(const std::string& table, const std::string& morale, const std::string& wage,
                     const std::string& where, const std::string& W = ":W", bool held = false) {
    const std::string moved = "CASE WHEN " + wage + " < " + W + " THEN " + morale + " - 5 * (1 - COALESCE(" + wage +
                              " * 1.0 / NULLIF(" + W + ", 0), 0)) ELSE " + morale + " + 2 * (1 - COALESCE((1.0 + " + W +
                              ") / NULLIF(" + wage + " + 1, 0), 0)) END";
    const std::string applies = where + " AND " + wage + " != " + W;
    if (!held) return "UPDATE " + table + " SET " + morale + " = " + moved + " WHERE " + applies;
    // Held: the month's closing bound of 0..100 taken in the same pass, for a table no other
    // write of the month's morale touches in between. It is the bound's own expression on the
    // value the rule gives, so a row ends as the rule and then the bound left it.
    const std::string value = "CASE WHEN " + applies + " THEN " + moved + " ELSE " + morale + " END";
    const auto bound = [](const std::string& v) {
        return "CASE WHEN " + v + " NOT BETWEEN 0 AND 100 THEN MIN(100, MAX(0, " + v + ")) ELSE " + v + " END";
    };
    // Most staff sit at a bound (100 or 0) that the rule pushes past and the bound gives back
    // as the same whole number: such a row is passed over instead of rewritten as it was.
    const std::string pinned = "typeof(" + morale + ") = 'integer' AND " + morale + " IN (0, 100) AND (" + applies +
                               ") AND " + bound(moved) + " IS " + morale + " AND typeof(" + bound(moved) + ") = 'integer'";
    return "UPDATE " + table + " SET " + morale + " = " + bound(value) + " WHERE ((" + applies + ") OR " + morale +
           " NOT BETWEEN 0 AND 100) AND NOT (" + pinned + ")";
}

// A city's rule in a statement over the whole table: the row's city column asks the city's
// values (0: the city's id, 1..4: its reference wages); a row whose city is not one of
// the cities matches no id and is left alone.
std::string cityValue(const std::string& cityColumn, int column) {
    return "row_value(" + cityColumn + ", " + std::to_string(column) + ")";
}
std::string ofItsCity(const std::string& cityColumn) { return cityColumn + " = " + cityValue(cityColumn, 0); }

// Benefit and pension columns of one division, and how far they may move morale.
struct Division {
    const char* prefix;
    float low, high;
};
const Division kDivisions[] = {{"Factory", -2, 2}, {"Branch", -1, 2}, {"Engineering", -1, 2}, {"Marketing", -1, 2},
                               {"Admin", -1, 2}};

const char* const kOwnLines = "EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0";

}  // namespace

void GameData::MoralProcessor() {
    std::string working;
    const float rnd = static_cast<float>(0.99 + 0.03 * random_->nextRealExclusive(1.0));
    bool ok = guarded("in MoralProcessor..", [&] {
        auto& st = *statement_;
        const float R1 = getEconomicRateByType(1), R2 = getEconomicRateByType(2);
        const workforce::CalendarEraFactors era = workforce::calendarEraFactors(
            dynamicWages, getCurrentYear(true), static_cast<float>(static_cast<double>(getStockRate()) + 0.1));
        const float A = era.marketing, B = era.engineering, C = era.administration;
        // Every write below waits until all reads are done, in this order; each statement is
        // prepared once and run with its values bound.
        std::vector<std::function<void()>> queue;
        // A number as its written form reads in SQL (reals take part with six decimals).
        auto written = [&](const std::string& text) { return readReal("SELECT CAST(? AS REAL)", {text}, 0.0); };
        working = "SELECT City_ID, City_WAGE FROM CitiesInfo";
        std::vector<std::pair<int, int>> cities;
        st.Prepare(working);
        while (st.FetchRow()) cities.emplace_back(st.GetColumnInt(0), static_cast<int>(st.GetColumnDouble(1)));
        st.FreeQuery();
        // The error log's second line names the statement in progress.
        auto step = [&](const std::string& sql, db::Values values) {
            working = sql;
            run(sql, values);
        };
        // Without benefits nothing but the bound of 0..100 writes the cities' staff's morale after
        // their wage rule (the furlough writes the lines' too), so the rule takes the bound along.
        const bool heldByRule = !benefits;
        bool linesFurloughed = false;
        queue.push_back([&, cities] {
            // Each row belongs to one city (the cities' ids are unique), so one statement per
            // table applying each row's own city's rule leaves every row as a statement per
            // city did; none of these statements reads what another writes.
            std::unordered_map<std::int64_t, std::array<int, 5>> byCity;
            for (const auto& [city, wage] : cities)
                byCity[city] = {city, static_cast<int>(wage * R1), static_cast<int>(wage * R2),
                                static_cast<int>(wage * A), static_cast<int>(wage * C)};
            db::RowValues values(*database_, [&](std::int64_t key, int column) -> db::RowValue {
                const auto found = byCity.find(key);
                if (found == byCity.end() || column < 0 || column > 4) return {};
                return found->second[column];
            });
            for (const std::string& rule :
                 {wageRule("BranchInfo", "Employee_Moral", "Employee_Wage",
                           "Employees > 0 AND " + ofItsCity("City_ID"), cityValue("City_ID", 1), heldByRule),
                  wageRule("CarManufactor", "Moral", "Wages",
                           "Current_Employees > 0 AND " + ofItsCity("City_ID") + " AND " + kOwnLines,
                           cityValue("City_ID", 2), heldByRule && !linesFurloughed),
                  wageRule("Marketing", "Moral", "Wages", "Employees > 0 AND " + ofItsCity("City"),
                           cityValue("City", 3), heldByRule),
                  wageRule("CompanyList", "ADMIN_MORAL", "ADMIN_WAGES", ofItsCity("HQ_ID"), cityValue("HQ_ID", 4),
                           heldByRule),
                  "DELETE FROM Strike WHERE Strike = 0 AND " + ofItsCity("CityID") + " AND ((Type = 1 AND ReqWage < " +
                      cityValue("CityID", 1) + ") OR (Type = 8 AND ReqWage < " + cityValue("CityID", 2) +
                      ") OR (Type = 7 AND ReqWage < " + cityValue("CityID", 3) + ") OR (Type = 6 AND ReqWage < " +
                      cityValue("CityID", 4) + "))"})
                step(rule, {});
        });
        working = "SELECT City_WAGE FROM CitiesInfo WHERE City_ID = (SELECT HQ_ID FROM CompanyList WHERE ID = 0)";
        int L = 1;
        st.Prepare(working);
        if (st.FetchRow()) L = static_cast<int>(static_cast<float>(static_cast<int>(st.GetColumnDouble(0))) * rnd);
        st.FreeQuery();
        const int We = static_cast<int>(static_cast<float>(L) * B);
        const double engineerDemand = written(floatToString(static_cast<float>(L) * B));
        queue.push_back([&, We, engineerDemand] {
            auto rule = [&](const char* table, const char* where) {
                working = wageRule(table, "Moral", "Wages", where);
                runNamed(working, {{":W", We}});
            };
            rule("CarInfo", "Engineers > 0 AND Company_ID = 0 AND Status = 1 AND Completion_Time > 0");
            step("DELETE FROM Strike WHERE Strike = 0 AND Type IN (2, 9, 3, 4, 5) AND ReqWage < ?", {engineerDemand});
            rule("ChassisInfo", "Engineers > 0 AND Company_ID = 0 AND Status = 1 AND Finished_Turns > 0");
            rule("EngineInfo", "Engineers > 0 AND Company_ID = 0 AND Status = 1 AND finDate > 0");
            rule("GearboxInfo", "Engineers > 0 AND Company_ID = 0 AND Status = 1 AND Finish_Turns > 0");
            rule("Researching", "Employees > 0 AND CompanyID = 0");
        });

        working = "SELECT TOTAL(m.Current_Employees), MAX(c.FurloughedEmployees) FROM CarManufactor m JOIN CompanyList "
                  "c ON c.ID = m.Company_ID WHERE m.Company_ID = 0";
        double T = 0, F = 0;
        st.Prepare(working);
        if (st.FetchRow()) {
            T = st.GetColumnDouble(0);
            F = st.GetColumnDouble(1);
        }
        st.FreeQuery();
        linesFurloughed = F != 0;
        if (F != 0) {
            double f = T != 0 ? std::min(1.0, F / T) : 0.0, g = T != 0 ? std::min(1.0, 0.1 * F / T) : 0.0;
            const double wf = written(doubleToString(f)), wg = written(doubleToString(g));
            const int back = static_cast<int>(0.1 * F);
            queue.push_back([&, wf, wg, back] {
                step("UPDATE CarManufactor SET Moral = Moral - (0.075 * ? + 0.1 * ?) WHERE Company_ID = 0", {wf, wg});
                step("UPDATE CompanyList SET FurloughedEmployees = FurloughedEmployees - ? WHERE ID = 0", {back});
            });
        }

        if (benefits) {
            float aB[5], aP[5];
            for (int i = 0; i < 5; ++i) {
                const std::string p = kDivisions[i].prefix;
                working = "SELECT AVG(" + p + "BenefitsPercent), AVG(" + p + "PENSIONAmount) FROM CompanyList WHERE ACTIVE = 1";
                st.Prepare(working);
                double benefit = 0, pension = 0;
                if (st.FetchRow()) {
                    benefit = st.GetColumnDouble(0);
                    pension = st.GetColumnDouble(1);
                }
                st.FreeQuery();
                if (i == 0) pension = std::trunc(pension);  // the factory pension average enters as a whole number
                aB[i] = static_cast<float>(benefit * 0.9 + 0.0001);
                aP[i] = static_cast<float>(pension * 0.9 + 0.0001);
            }
            working = "SELECT ID, FactoryBenefitsPercent, FactoryPENSIONAmount, FactoryPENSIONFees, BranchBenefitsPercent, "
                      "BranchPENSIONAmount, BranchPENSIONFees, EngineeringBenefitsPercent, EngineeringPENSIONAmount, "
                      "EngineeringPENSIONFees, MarketingBenefitsPercent, MarketingPENSIONAmount, MarketingPENSIONFees, "
                      "AdminBenefitsPercent, AdminPENSIONAmount, AdminPENSIONFees FROM CompanyList WHERE ACTIVE = 1";
            std::vector<std::pair<int, std::vector<float>>> companies;
            st.Prepare(working);
            while (st.FetchRow()) {
                std::vector<float> v(5);
                for (int i = 0; i < 5; ++i) {
                    double value = st.GetColumnDouble(2 + 3 * i) / aP[i] + st.GetColumnDouble(1 + 3 * i) / aB[i] -
                                   1.5 * st.GetColumnDouble(3 + 3 * i);
                    v[i] = std::min(kDivisions[i].high, std::max(kDivisions[i].low, static_cast<float>(value)));
                }
                companies.emplace_back(st.GetColumnInt(0), v);
            }
            st.FreeQuery();
            for (const auto& [id, v] : companies) {
                double add[5];
                for (int i = 0; i < 5; ++i) add[i] = written(floatToString(v[i]));
                const int c = id;
                queue.push_back([&, c, a0 = add[0], a1 = add[1], a2 = add[2], a3 = add[3], a4 = add[4]] {
                    step("UPDATE CarManufactor SET Moral = Moral + ? WHERE Company_ID = ?", {a0, c});
                    step("UPDATE BranchInfo SET Employee_Moral = Employee_Moral + ? WHERE Company_ID = ?", {a1, c});
                    for (const char* design : {"CarInfo SET Moral = Moral + ? WHERE Completion_Time > 0",
                                               "ChassisInfo SET Moral = Moral + ? WHERE Finished_Turns > 0",
                                               "EngineInfo SET Moral = Moral + ? WHERE finDate > 0",
                                               "GearboxInfo SET Moral = Moral + ? WHERE Finish_Turns > 0"})
                        step(std::string("UPDATE ") + design + " AND Status = 1 AND Engineers > 0 AND Company_ID = ?",
                             {a2, c});
                    if (c == 0) step("UPDATE Researching SET Moral = Moral + ? WHERE Employees > 0", {a2});
                    step("UPDATE Marketing SET Moral = Moral + ? WHERE CompanyID = ? AND Employees > 0", {a3, c});
                    step("UPDATE CompanyList SET ADMIN_MORAL = ADMIN_MORAL + ? WHERE ID = ?", {a4, c});
                });
            }
        }

        for (const auto& write : queue) write();
        static const std::pair<const char*, const char*> kClamps[] = {
            {"a", "BranchInfo SET Employee_Moral = MIN(100, MAX(0, Employee_Moral)) WHERE Employee_Moral NOT BETWEEN 0 AND 100"},
            {"b", "CarInfo SET Moral = MIN(100, MAX(0, Moral)) WHERE Moral NOT BETWEEN 0 AND 100"},
            {"c", "EngineInfo SET Moral = MIN(100, MAX(0, Moral)) WHERE Moral NOT BETWEEN 0 AND 100"},
            {"d", "ChassisInfo SET Moral = MIN(100, MAX(0, Moral)) WHERE Moral NOT BETWEEN 0 AND 100"},
            {"e", "GearboxInfo SET Moral = MIN(100, MAX(0, Moral)) WHERE Moral NOT BETWEEN 0 AND 100"},
            {"f", "Researching SET Moral = MIN(100, MAX(0, Moral)) WHERE Moral NOT BETWEEN 0 AND 100"},
            {"g", "CompanyList SET ADMIN_MORAL = MIN(100, MAX(0, ADMIN_MORAL)) WHERE ADMIN_MORAL NOT BETWEEN 0 AND 100"},
            {"h", "CarManufactor SET Moral = MIN(100, MAX(0, Moral)) WHERE Moral NOT BETWEEN 0 AND 100"},
            {"i", "Marketing SET Moral = MIN(100, MAX(0, Moral)) WHERE Moral NOT BETWEEN 0 AND 100"},
            // A factory's RestoreMoral recovers by 3, and its APMorale takes its first own line's
            // morale (100 without one) and recovers by 3 from there: the three steps in one pass,
            // as the columns are apart and the lines are read as they stand.
            {"j", "FactoryInfo SET RestoreMoral = CASE WHEN RestoreMoral != 100 THEN CASE WHEN RestoreMoral > 100 THEN "
                  "100 ELSE RestoreMoral + 3 END ELSE RestoreMoral END, APMorale = (SELECT CASE WHEN x != 100 THEN "
                  "CASE WHEN x > 100 THEN 100 ELSE x + 3 END ELSE x END FROM (SELECT CASE WHEN FactoryInfo.Factory_ID "
                  "IN (SELECT Factory_ID FROM CarManufactor) THEN COALESCE((SELECT Moral FROM CarManufactor m WHERE "
                  "m.Factory_ID = FactoryInfo.Factory_ID AND m.EngineContract = 0 AND m.ChassisContract = 0 AND "
                  "m.GearboxContract = 0 ORDER BY m.Index_ID LIMIT 1), 100) ELSE FactoryInfo.APMorale END AS x)) "
                  "WHERE RestoreMoral != 100 OR APMorale != 100 OR Factory_ID IN (SELECT Factory_ID FROM CarManufactor)"},
        };
        for (const auto& [letter, sql] : kClamps) {
            const char l = *letter;
            if (heldByRule && (l == 'a' || l == 'g' || l == 'i' || (l == 'h' && !linesFurloughed))) continue;
            working = letter;
            st.SqlStatement(std::string("UPDATE ") + sql);
        }
    });
    if (!ok) logMessage(working);
}
