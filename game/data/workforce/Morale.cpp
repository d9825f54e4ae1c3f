// Monthly morale: every workforce's morale drifts with its wage against a reference wage
// (the city's wage times an era factor), furloughed staff weigh on the player's lines,
// benefits and pensions compare against the industry, and everything is kept in 0..100.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "base/FastPow.h"
#include "base/TextConversion.h"

namespace {

// The wage rule for rows of a table: below the reference wage W morale falls up to 5
// points, above it rises by less than 2; a wage equal to W changes nothing.
std::string wageRule(const std::string& table, const std::string& morale, const std::string& wage, int W,
                     const std::string& where) {
    const std::string w = intToString(W);
    return "UPDATE " + table + " SET " + morale + " = CASE WHEN " + wage + " < " + w + " THEN " + morale +
           " - 5 * (1 - COALESCE(" + wage + " * 1.0 / NULLIF(" + w + ", 0), 0)) ELSE " + morale + " + 2 * (1 - COALESCE((1.0 + " +
           w + ") / NULLIF(" + wage + " + 1, 0), 0)) END WHERE " + where + " AND " + wage + " != " + w;
}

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
        float A = 1.3f, B = 2.0f, C = 2.5f;
        if (dynamicWages) {
            const float y = static_cast<float>(getCurrentYear(true));
            const float s = getStockRate() + 0.1f;
            A = std::min(3.0f, std::max(1.0f, (0.018647f * y - 0.00018495f * fasterPow(y, 2) + 1.5f) * s));
            B = std::min(4.0f, std::max(1.5f, (0.0065f * y - 0.00005f * fasterPow(y, 2) + 3.0f) * s));
            C = std::min(5.0f, std::max(1.5f, (3.5f - (0.000035714f * fasterPow(y, 2) + 0.0082143f * y)) * s));
        }
        std::vector<std::string> queue;
        working = "SELECT City_ID, City_WAGE FROM CitiesInfo";
        std::vector<std::pair<int, int>> cities;
        st.Prepare(working);
        while (st.FetchRow()) cities.emplace_back(st.GetColumnInt(0), static_cast<int>(st.GetColumnDouble(1)));
        st.FreeQuery();
        for (const auto& [city, wage] : cities) {
            const std::string k = intToString(city);
            const int Wb = static_cast<int>(wage * R1), Wl = static_cast<int>(wage * R2), Wm = static_cast<int>(wage * A),
                      Wa = static_cast<int>(wage * C);
            queue.push_back(wageRule("BranchInfo", "Employee_Moral", "Employee_Wage", Wb, "Employees > 0 AND City_ID = " + k));
            queue.push_back(wageRule("CarManufactor", "Moral", "Wages", Wl,
                                     "Current_Employees > 0 AND City_ID = " + k + " AND " + kOwnLines));
            queue.push_back(wageRule("Marketing", "Moral", "Wages", Wm, "Employees > 0 AND City = " + k));
            queue.push_back(wageRule("CompanyList", "ADMIN_MORAL", "ADMIN_WAGES", Wa, "HQ_ID = " + k));
            queue.push_back("DELETE FROM Strike WHERE Strike = 0 AND CityID = " + k + " AND ((Type = 1 AND ReqWage < " +
                            intToString(Wb) + ") OR (Type = 8 AND ReqWage < " + intToString(Wl) + ") OR (Type = 7 AND "
                            "ReqWage < " + intToString(Wm) + ") OR (Type = 6 AND ReqWage < " + intToString(Wa) + "))");
        }
        working = "SELECT City_WAGE FROM CitiesInfo WHERE City_ID = (SELECT HQ_ID FROM CompanyList WHERE ID = 0)";
        int L = 1;
        st.Prepare(working);
        if (st.FetchRow()) L = static_cast<int>(static_cast<float>(static_cast<int>(st.GetColumnDouble(0))) * rnd);
        st.FreeQuery();
        const int We = static_cast<int>(static_cast<float>(L) * B);
        queue.push_back(wageRule("CarInfo", "Moral", "Wages", We,
                                 "Engineers > 0 AND Company_ID = 0 AND Status = 1 AND Completion_Time > 0"));
        queue.push_back("DELETE FROM Strike WHERE Strike = 0 AND Type IN (2, 9, 3, 4, 5) AND ReqWage < " +
                        floatToString(static_cast<float>(L) * B));
        queue.push_back(wageRule("ChassisInfo", "Moral", "Wages", We,
                                 "Engineers > 0 AND Company_ID = 0 AND Status = 1 AND Finished_Turns > 0"));
        queue.push_back(wageRule("EngineInfo", "Moral", "Wages", We,
                                 "Engineers > 0 AND Company_ID = 0 AND Status = 1 AND finDate > 0"));
        queue.push_back(wageRule("GearboxInfo", "Moral", "Wages", We,
                                 "Engineers > 0 AND Company_ID = 0 AND Status = 1 AND Finish_Turns > 0"));
        queue.push_back(wageRule("Researching", "Moral", "Wages", We, "Employees > 0 AND CompanyID = 0"));

        working = "SELECT TOTAL(m.Current_Employees), MAX(c.FurloughedEmployees) FROM CarManufactor m JOIN CompanyList "
                  "c ON c.ID = m.Company_ID WHERE m.Company_ID = 0";
        double T = 0, F = 0;
        st.Prepare(working);
        if (st.FetchRow()) {
            T = st.GetColumnDouble(0);
            F = st.GetColumnDouble(1);
        }
        st.FreeQuery();
        if (F != 0) {
            double f = T != 0 ? std::min(1.0, F / T) : 0.0, g = T != 0 ? std::min(1.0, 0.1 * F / T) : 0.0;
            queue.push_back("UPDATE CarManufactor SET Moral = Moral - (0.075 * " + doubleToString(f) + " + 0.1 * " +
                            doubleToString(g) + ") WHERE Company_ID = 0");
            queue.push_back("UPDATE CompanyList SET FurloughedEmployees = FurloughedEmployees - " +
                            intToString(static_cast<int>(0.1 * F)) + " WHERE ID = 0");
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
                const std::string c = intToString(id);
                auto add = [&](int i) { return floatToString(v[i]); };
                queue.push_back("UPDATE CarManufactor SET Moral = Moral + " + add(0) + " WHERE Company_ID = " + c);
                queue.push_back("UPDATE BranchInfo SET Employee_Moral = Employee_Moral + " + add(1) + " WHERE Company_ID = " + c);
                for (const char* design : {"CarInfo SET Moral = Moral + %s WHERE Completion_Time > 0",
                                           "ChassisInfo SET Moral = Moral + %s WHERE Finished_Turns > 0",
                                           "EngineInfo SET Moral = Moral + %s WHERE finDate > 0",
                                           "GearboxInfo SET Moral = Moral + %s WHERE Finish_Turns > 0"}) {
                    std::string sql = std::string("UPDATE ") + design;
                    sql.replace(sql.find("%s"), 2, add(2));
                    queue.push_back(sql + " AND Status = 1 AND Engineers > 0 AND Company_ID = " + c);
                }
                if (id == 0)
                    queue.push_back("UPDATE Researching SET Moral = Moral + " + add(2) + " WHERE Employees > 0");
                queue.push_back("UPDATE Marketing SET Moral = Moral + " + add(3) + " WHERE CompanyID = " + c +
                                " AND Employees > 0");
                queue.push_back("UPDATE CompanyList SET ADMIN_MORAL = ADMIN_MORAL + " + add(4) + " WHERE ID = " + c);
            }
        }

        for (const auto& sql : queue) {
            working = sql;
            st.SqlStatement(sql);
        }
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
            {"j", "FactoryInfo SET RestoreMoral = CASE WHEN RestoreMoral > 100 THEN 100 ELSE RestoreMoral + 3 END WHERE "
                  "RestoreMoral != 100"},
        };
        for (const auto& [letter, sql] : kClamps) {
            working = letter;
            st.SqlStatement(std::string("UPDATE ") + sql);
        }
        st.SqlStatement("UPDATE FactoryInfo SET APMorale = COALESCE((SELECT Moral FROM CarManufactor m WHERE m.Factory_ID = "
                        "FactoryInfo.Factory_ID AND m.EngineContract = 0 AND m.ChassisContract = 0 AND "
                        "m.GearboxContract = 0 ORDER BY m.Index_ID LIMIT 1), 100) WHERE Factory_ID IN (SELECT Factory_ID FROM CarManufactor)");
        st.SqlStatement("UPDATE FactoryInfo SET APMorale = CASE WHEN APMorale > 100 THEN 100 ELSE APMorale + 3 END "
                        "WHERE APMorale != 100");
    });
    if (!ok) logMessage(working);
}
