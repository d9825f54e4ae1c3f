// The HR window's lists of the player's workforce: cities with factories, branches or
// marketing offices (with the lowest morale and a low-morale warning), a city's
// factories as summed production lines, and a city's branches.
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// Morale below this warns the player.
constexpr int kLowMorale = 80;

// Appends the cities of one facility query (city id, name, country), numbering this
// call's entries from 0, each with morale 100 and no warning.
void appendCities(GameData& gd, const std::string& sql, std::vector<EmploymentCityItem>& list) {
    // Both facility lists start here. The query is read to its end and freed before returning,
    // because the callers then run further queries for each city.
    auto& st = gd.statement();
    st.Prepare(sql);
    for (int index = 0; st.FetchRow(); ++index) {
        EmploymentCityItem item;
        item.index = index;
        item.cityId = st.GetColumnInt(0);
        item.cityName = st.GetColumnString(1);
        item.country = st.GetColumnString(2);
        list.push_back(item);
    }
    st.FreeQuery();
}

// Starts with a space and ends inside the WHERE clause, so callers put a SELECT list in front and
// append further " AND ..." conditions. Rows with a nonzero contract column are left out, so
// contract work affects neither the city morale nor the summed lines.
const char* const kVehicleLines =
    " FROM CarManufactor WHERE Company_ID = 0 AND EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0";

}  // namespace

// Works in two passes: the cities are collected first, and only then is each one rated by its
// vehicle lines. The join gives one entry per FactoryInfo row of company 0 whose city is in
// CitiesInfo.
void GameData::getEmployeeFactoryCities(std::vector<EmploymentCityItem>& list) {
    guarded("In EmployeeFactory Cities", [&] {
        appendCities(*this,
                     "SELECT fi.City_ID, ci.City_NAME, ci.City_COUNTRY FROM FactoryInfo fi JOIN CitiesInfo ci ON "
                     "ci.City_ID = fi.City_ID WHERE fi.Company_ID = 0 ORDER BY ci.City_COUNTRY, ci.City_NAME",
                     list);
        auto& st = *statement_;
        // Runs over the whole list, so entries that were in it before the call are rated as well.
        for (EmploymentCityItem& item : list) {
            std::string lines = std::string(kVehicleLines) + " AND City_ID = " + intToString(item.cityId);
            // The comparison is strict: a line at 79 sets the warning, one at 80 does not. The
            // flag is only ever raised here, relying on the record's default of false.
            if (readInt64("SELECT COUNT(*)" + lines + " AND Moral < " + intToString(kLowMorale), 0) > 0)
                item.lowMorale = true;
            // An aggregate without GROUP BY returns a row even when nothing matches, with MIN as
            // NULL and COUNT as 0. The count therefore decides: no lines gives 100, while lines at
            // 72 and 91 give 72 together with the warning.
            st.Prepare("SELECT MIN(Moral), COUNT(*)" + lines);
            if (st.FetchRow()) item.morale = st.GetColumnInt64(1) != 0 ? st.GetColumnInt(0) : 100;
            st.FreeQuery();
        }
    });
}

void GameData::getEmployeeBranchCities(std::vector<EmploymentCityItem>& list) {
    guarded("In Employee branch Cities", [&] {
        appendCities(*this,
                     "SELECT bi.City_ID, ci.City_NAME, ci.City_COUNTRY FROM BranchInfo bi JOIN CitiesInfo ci ON "
                     "ci.City_ID = bi.City_ID WHERE bi.Company_ID = 0 ORDER BY ci.City_COUNTRY, ci.City_NAME",
                     list);
        for (EmploymentCityItem& item : list) {
            // Branches without employees are left out of both queries below, so their stored
            // morale can neither raise the warning nor be shown. For a city with no staffed
            // branch, 100 is handed over as the fallback.
            std::string staffed = " FROM BranchInfo WHERE Company_ID = 0 AND City_ID = " + intToString(item.cityId) +
                                  " AND Employees > 0";
            if (readInt64("SELECT COUNT(*)" + staffed + " AND Employee_Moral < " + intToString(kLowMorale), 0) > 0)
                item.lowMorale = true;
            item.morale = static_cast<int>(readInt64("SELECT Employee_Moral" + staffed, 100));
        }
    });
}

void GameData::getEmployeeMarketingCities(std::vector<EmploymentCityItem>& list) {
    guarded("In Employee Marketing Cities", [&] {
        auto& st = *statement_;
        // City, morale and staff sit in the same Marketing row, so one pass is enough and no query
        // per city follows.
        st.Prepare("SELECT mi.City, mi.Moral, mi.Employees, ci.City_NAME, ci.City_COUNTRY FROM Marketing mi JOIN "
                   "CitiesInfo ci ON ci.City_ID = mi.City WHERE mi.CompanyID = 0 ORDER BY ci.City_COUNTRY, "
                   "ci.City_NAME");
        for (int index = 0; st.FetchRow(); ++index) {
            EmploymentCityItem item;
            item.index = index;
            item.cityId = st.GetColumnInt(0);
            item.morale = st.GetColumnInt(1);
            // An office without employees shows its stored morale but does not warn: morale 60
            // with 0 employees is listed as 60 with no flag.
            item.lowMorale = item.morale < kLowMorale && st.GetColumnInt(2) > 0;
            item.cityName = st.GetColumnString(3);
            item.country = st.GetColumnString(4);
            list.push_back(item);
        }
        st.FreeQuery();
    });
}

void GameData::getFactoryProductionSumEmploymentList(int cityId, std::vector<FactoryEmploymentLine>& list) {
    guarded("getFactoryProductionSumEmploymentList", [&] {
        auto& st = *statement_;
        // Gives one row per factory with at least one own vehicle line in the city. Two lines with
        // 40 and 60 employees, wages 900 and 1100 and morale 85 and 70 become one entry: 100
        // employees, highest wage 1100, lowest wage 900, lowest morale 70.
        st.Prepare("SELECT TOTAL(CurrentMonth_Build), TOTAL(Current_Employees), TOTAL(Max_Employees), MAX(Wages), "
                   "MIN(Moral), Factory_ID, MIN(Wages)" + std::string(kVehicleLines) + " AND City_ID = " +
                   intToString(cityId) + " GROUP BY Factory_ID");
        for (int index = 0; st.FetchRow(); ++index) {
            FactoryEmploymentLine line;
            line.index = index;
            // The column numbers follow the SELECT list above, where the lowest wage comes last,
            // after the factory id. Change both together.
            line.monthBuilds = st.GetColumnInt(0);
            line.currentEmployees = st.GetColumnInt(1);
            line.maxEmployees = st.GetColumnInt(2);
            line.maxWage = st.GetColumnInt(3);
            line.lowestMorale = st.GetColumnInt(4);
            line.factoryId = st.GetColumnInt(5);
            line.lowestWage = st.GetColumnInt(6);
            list.push_back(line);
        }
        st.FreeQuery();
    });
}

void GameData::getBranchEmploymentList(int cityId, std::vector<BranchEmploymentItem>& list) {
    guarded("Creating Branches", [&] {
        auto& st = *statement_;
        // Unstaffed branches are listed too, unlike in the rating of the branch cities.
        st.Prepare("SELECT Branch_ID, Employees, Current_Max_Employees, Employee_Wage, Employee_Moral, Current_Dealer "
                   "FROM BranchInfo WHERE Company_ID = 0 AND City_ID = " + intToString(cityId));
        for (int index = 0; st.FetchRow(); ++index) {
            BranchEmploymentItem item;
            item.index = index;
            // Pairs each field with the column at the same position in the SELECT list. A new
            // column needs its place in both lists and a higher loop bound.
            std::int32_t* fields[] = {&item.branchId, &item.employees, &item.maxEmployees,
                                      &item.wage,     &item.morale,    &item.dealers};
            for (int i = 0; i < 6; ++i) *fields[i] = st.GetColumnInt(i);
            list.push_back(item);
        }
        st.FreeQuery();
    });
}
