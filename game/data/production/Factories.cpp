// Factories: building one, and the frequent questions about the player's factories.
#include "data/core/GameData.h"
#include "base/TextConversion.h"

// Returns true once the insert has run, and false when the player already has a factory in the
// city or the insert is not reached. The one-per-city check applies to company 0 alone; rival
// companies are inserted without it.
bool GameData::insertNewFactory(int company, std::string cityId, std::uint64_t value, std::uint64_t sellPrice,
                                float sliderQuality, float sliderCapacity, float sliderEfficiency,
                                float sliderOptimization, float sliderTech, float overall, float efficiency,
                                float quality, float speed, float equipWear, std::uint64_t buildCost,
                                std::uint64_t monthlyCost, int buildMonth, int buildYear, int productionLines,
                                std::string name, float monthsUntilFinished) {
    bool written = false;
    guarded("creating database in Factory tables", [&] {
        auto& st = *statement_;
        if (company == 0) {
            st.Prepare("SELECT 1 FROM FactoryInfo  WHERE Company_ID =0 AND City_ID = ?");
            st.BindString(1, cityId);
            bool exists = st.FetchRow();
            // The statement is shared by the class's methods, so its result is released before
            // either path goes on.
            st.FreeQuery();
            if (exists) return;
        }
        // Comes after the duplicate check, so that a refused factory causes neither a subsidy call
        // nor a side panel update.
        subsidiseFactories(company, buildCost);
        if (services_) services_->notifySidePanelChanged();
        // The building time is cut to whole months and raised to at least 1, which keeps the
        // division below from dividing by zero. A cost of 1,200,000 over 6.9 months is spread over
        // 6, at 200,000 a month; over 0.5 months it all falls in one.
        auto months = static_cast<std::uint64_t>(static_cast<std::int64_t>(monthsUntilFinished));
        if (months == 0) months = 1;
        std::uint64_t monthlyConstruct = buildCost / months;
        std::string c = std::to_string(company);
        auto f = [](float v) { return floatToString(v); };
        // The order has to match the column list of the insert, all 31 values. The company is both
        // owner and creator, the building year is also the first tool year, no lines are in use
        // yet, and the four ratings are written twice: as present values and as their maxima.
        std::vector<std::string> values = {
            c, c, cityId, "1", "0", std::to_string(value), std::to_string(sellPrice), f(sliderQuality),
            f(sliderCapacity), f(sliderEfficiency), f(sliderOptimization), f(sliderTech), f(overall), f(efficiency),
            f(quality), f(speed), f(equipWear), std::to_string(buildCost), std::to_string(monthlyCost),
            std::to_string(buildMonth), std::to_string(buildYear), "0", std::to_string(productionLines), name,
            f(monthsUntilFinished), std::to_string(buildYear), std::to_string(monthlyConstruct), f(overall),
            f(efficiency), f(quality), f(speed)};
        execBound("INSERT INTO FactoryInfo (Company_ID, Creator_ID, City_ID, Owned, Lease_Amount, Value, SellPrice, "
                  "SliderQuality, SliderCapacity, SliderEfficent, SliderOptimization, SliderTech, OverallVAL, "
                  "EfficentcyVAL, QualityVAL, SpeedVAL, EquipWearVAL, Built_Cost, Monthly_Cost, BuildTurn, BuildYear, "
                  "CarsInProduction, MaxCarsInProduction, FactoryName, Finish_Turns, ToolYears, "
                  "MonthlyConstructCosts, Max_OverallVAL, Max_EfficentcyVAL, Max_QualityVAL, Max_SpeedVAL) VALUES "
                  "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  values);
        written = true;
    });
    return written;
}

// Packs three answers into one number: a positive id for a finished factory, a negative count of
// months for one still being built, and 0 for none. An empty optional means the lookup failed
// before it had an answer.
std::optional<std::int64_t> GameData::findPlayerFactory(const std::string& cityId) {
    std::optional<std::int64_t> answer;
    guarded("looking up getFactory", [&] {
        std::int64_t id = 0;
        std::int64_t finish = 0;
        for (db::Query q = query("SELECT Factory_ID, Finish_Turns FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?",
                                 {cityId});
             q.next();) {
            id = q.int64(0);
            finish = q.int64(1);
        }
        // With factory 42 and Finish_Turns 3 the answer is -3; once Finish_Turns is down to 0 it
        // is 42.
        answer = finish > 0 ? -finish : id;
    }, true);
    return answer;
}

// A failed lookup also becomes 0 here and looks the same as having no factory; findPlayerFactory
// keeps the two apart.
std::int64_t GameData::getFactory(std::string cityId) { return findPlayerFactory(cityId).value_or(0); }

// The result tells whether the player has a factory in the city. If not, the out parameters keep
// the caller's values, except resizeMonths, which is cleared at the start.
bool GameData::retreiveFactoryInfoForModding(std::string cityId, std::string& name, float& quality,
                                             float& capacity, float& efficiency, float& tech,
                                             int& monthsUntilFinished, int& resizeMonths, int& productionLines) {
    bool found = false;
    resizeMonths = 0;
    guarded("looking up retreiveFactoryInfoForModding", [&] {
        auto& st = *statement_;
        int now = currentYear * 12 + currentTurn;
        st.Prepare("SELECT FactoryName, SliderQuality, SliderCapacity, SliderEfficent, SliderTech, Finish_Turns, "
                   "MaxCarsInProduction FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?");
        st.BindString(1, cityId);
        while (st.FetchRow()) {
            found = true;
            name = st.GetColumnString(0);
            quality = static_cast<float>(st.GetColumnDouble(1));
            capacity = static_cast<float>(st.GetColumnDouble(2));
            efficiency = static_cast<float>(st.GetColumnDouble(3));
            tech = static_cast<float>(st.GetColumnDouble(4));
            monthsUntilFinished = st.GetColumnInt(5);
            productionLines = st.GetColumnInt(6);
        }
        st.FreeQuery();
        st.Prepare("SELECT Year, Turn FROM DelayedActions WHERE Type = 'FactoryResize' AND CompanyID = 0 AND "
                   "OtherInfo = ? AND Year * 12 + Turn > " + std::to_string(now));
        st.BindString(1, cityId);
        // Both dates are counted in months. A resize due in turn 2 of 1910 seen from turn 11 of
        // 1909 is 22922 - 22919 = 3 months away. The query takes later dates alone, so a found
        // resize gives at least 1, and 0 means none is pending.
        if (st.FetchRow()) resizeMonths = st.GetColumnInt(0) * 12 + st.GetColumnInt(1) - now;
        st.FreeQuery();
    }, true);
    return found;
}

// Sets DifferentComponentsUsed, for which getFactoryDetails charges 2 percent of Monthly_Cost per
// unit in its estimate. The count starts at -4, so that one car with one chassis, engine and
// gearbox costs nothing extra: 3 cars, 1 chassis, 2 engines and 1 gearbox give 7 - 4 = 3.
void GameData::etFactoryComponentsUsedCostCalculator() {
    guarded("in etFactoryComponentsUsedCostCalculator", [&] {
        auto& st = *statement_;
        // Ids are read as integers: a text stored in their place never becomes SQL.
        std::vector<std::int64_t> factoryIds;
        // The ids are read out in full and the query freed before the loop, because the loop runs
        // its updates on the same statement.
        st.Prepare("SELECT  DISTINCT Factory_ID FROM CarManufactor WHERE Company_ID = 0  ;");
        while (st.FetchRow()) factoryIds.push_back(st.GetColumnInt64(0));
        st.FreeQuery();
        for (const std::int64_t id : factoryIds) {
            const std::string factory = longLongToString(id);
            std::int64_t n = -4;
            for (const char* column : {"Car_ID", "Chassis_ID", "Engine_ID", "Gearbox_ID"})
                n += readInt64(std::string("SELECT COUNT(*) FROM (SELECT  DISTINCT ") + column +
                               " FROM CarManufactor WHERE Factory_ID = " + factory + "  )");
            if (n < 0) n = 0;
            st.SqlStatement("UPDATE FactoryInfo SET DifferentComponentsUsed = " + std::to_string(n) +
                            " WHERE Factory_ID=" + factory);
        }
    });
}

// The addition happens inside the update, so the old savings need not be read first. A negative
// amount lowers them, with no floor at zero.
bool GameData::addLobbySavings(int amount) {
    return guarded("in addLobbySavings", [&] {
        statement_->SqlStatement("UPDATE CompanyList SET LOBBYING_SAVINGS = LOBBYING_SAVINGS + " +
                                 std::to_string(amount) + " WHERE ID=0");
    });
}
