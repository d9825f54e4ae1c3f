// Month-end market bookkeeping: a share of the month's missed sales passed back to the
// offers that sold, the market price cache the rivals trade by, and the player's
// running project profits.
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "data/core/GameData.h"

namespace {

// Six decimals, as the share enters the stored value.
double sixDecimals(double value) { return std::round(value * 1e6) / 1e6; }

}  // namespace

void GameData::computeRecycledSales() {
    auto& st = *statement_;
    exec("UPDATE CarDistro SET RecycledSales = 0");
    std::map<int, std::int64_t> cities;
    st.Prepare("SELECT City_ID, TOTAL(Possible_Sales) FROM CarDistro WHERE Possible_Sales > 0 AND "
               "Possible_Sales < 100000 GROUP BY City_ID");
    while (st.FetchRow()) cities[st.GetColumnInt(0)] = static_cast<std::int64_t>(st.GetColumnDouble(1));
    st.FreeQuery();
    std::vector<std::pair<std::pair<int, std::string>, std::int64_t>> types;
    st.Prepare("SELECT City_ID, CarType, TOTAL(Possible_Sales) FROM CarDistro WHERE Possible_Sales > 0 AND "
               "Possible_Sales < 100000 GROUP BY City_ID, CarType");
    while (st.FetchRow())
        types.push_back({{st.GetColumnInt(0), st.GetColumnString(1)}, static_cast<std::int64_t>(st.GetColumnDouble(2))});
    st.FreeQuery();

    auto count = [&](const char* sql, int city, const std::string* type) {
        st.Prepare(sql);
        st.BindInt(1, city);
        if (type) st.BindString(2, *type);
        std::int64_t n = st.FetchRow() ? st.GetColumnInt64(0) : 0;
        st.FreeQuery();
        return n;
    };
    for (const auto& [city, unmet] : cities) {
        std::int64_t n = count("SELECT COUNT(*) FROM CarDistro WHERE City_ID = ?", city, nullptr);
        st.Prepare("UPDATE CarDistro SET RecycledSales = ? WHERE City_ID = ? AND Sold_This_Month > 0");
        st.BindDouble(1, sixDecimals(unmet * 0.05 / static_cast<double>(n)) + 0.45);
        st.BindInt(2, city);
        st.ExecuteAndFree();
    }
    for (const auto& [key, unmet] : types) {
        std::int64_t n = count("SELECT COUNT(*) FROM CarDistro WHERE City_ID = ? AND CarType = ?", key.first, &key.second);
        st.Prepare("UPDATE CarDistro SET RecycledSales = RecycledSales + ? WHERE City_ID = ? AND CarType = ? AND "
                   "Sold_This_Month > 0");
        st.BindDouble(1, sixDecimals(unmet * 0.05 / static_cast<double>(n)) + 0.45);
        st.BindInt(2, key.first);
        st.BindString(3, key.second);
        st.ExecuteAndFree();
    }
}

void GameData::updateAverageMarketPrices() {
    auto& st = *statement_;
    int year = getCurrentYear(true);
    leastBuiltCivilType.clear();
    st.Prepare("SELECT t.CarType FROM CarTypes t JOIN CarInfo c ON c.CarType = t.CarType AND c.Status = 1 "
               "WHERE t.Civil = 1 AND t.Year <= ?1 AND t.Death >= ?1 GROUP BY t.CarType ORDER BY COUNT(*) LIMIT 1");
    st.BindInt(1, year);
    if (st.FetchRow()) leastBuiltCivilType = st.GetColumnString(0);
    st.FreeQuery();

    averageVehiclePrices.clear();
    for (int& price : averageComponentPrices) price = 0;
    st.Prepare("SELECT CarType, CAST(AVG(sellprice) AS INTEGER), CAST(AVG(ForSaleFee) AS INTEGER) FROM CarInfo "
               "WHERE Status = 1 AND sellprice > 0 AND Completion_Time <= 0 GROUP BY CarType");
    while (st.FetchRow()) averageVehiclePrices[st.GetColumnString(0)] = {st.GetColumnInt(1), 0, st.GetColumnInt(2)};
    st.FreeQuery();
    st.Prepare("SELECT CarType, CAST(AVG(RebadgeSellPrice) AS INTEGER) FROM CarInfo WHERE Status = 1 AND "
               "RebadgeSellPrice > 0 AND Completion_Time <= 0 GROUP BY CarType");
    while (st.FetchRow()) {
        auto type = averageVehiclePrices.find(st.GetColumnString(0));
        if (type != averageVehiclePrices.end()) type->second[1] = st.GetColumnInt(1);
    }
    st.FreeQuery();

    struct Kind {
        const char* table;
        const char* price;
    };
    const Kind kinds[] = {{"ChassisInfo", "Unit_Sell_Price"}, {"EngineInfo", "sellcost"}, {"GearboxInfo", "Sell_Price"}};
    for (int k = 0; k < 3; ++k) {
        const std::string table = kinds[k].table, price = kinds[k].price;
        st.Prepare("SELECT CAST(IFNULL(AVG(" + price + "), 0) AS INTEGER), CAST(IFNULL(AVG(ForSaleFee), 0) AS INTEGER) "
                   "FROM " + table + " WHERE Status > 0 AND " + price + " > 0");
        if (st.FetchRow()) {
            averageComponentPrices[k * 3] = st.GetColumnInt(0);
            averageComponentPrices[k * 3 + 1] = st.GetColumnInt(1);
        }
        st.FreeQuery();
        st.Prepare("SELECT CAST(IFNULL(AVG(RebadgeSellPrice), 0) AS INTEGER) FROM " + table +
                   " WHERE Status > 0 AND RebadgeSellPrice > 0");
        if (st.FetchRow()) averageComponentPrices[k * 3 + 2] = st.GetColumnInt(0);
        st.FreeQuery();
    }
}

void GameData::processProjectedProfits() {
    guarded("processProjectedProfits", [&] {
        auto& st = *statement_;
        const int month = getCurrentYear(true) * 12 + getCurrentTurn(true);
        std::vector<int> cars;
        st.Prepare("SELECT Car_ID FROM CarInfo WHERE Company_ID = 0");
        while (st.FetchRow()) cars.push_back(st.GetColumnInt(0));
        st.FreeQuery();
        for (int car : cars) {
            std::int64_t revenue = 0, costs = 0;
            st.Prepare("SELECT Produced, UnitCost, Cost_FactoryLines, Cost_Labor FROM HistoricalReportPlayerProduction "
                       "WHERE CarID = ? AND Turn = ?");
            st.BindInt(1, car);
            st.BindInt(2, month);
            while (st.FetchRow())
                costs += st.GetColumnInt64(0) * st.GetColumnInt64(1) + st.GetColumnInt64(2) + st.GetColumnInt64(3);
            st.FreeQuery();
            st.Prepare("SELECT Sales, UnitPrice, Cost_Transport, Cost_Labor, Cost_Branch, VehiclesSoldAtBranch FROM "
                       "HistoricalReportPlayerSales WHERE CarID = ? AND Turn = ?");
            st.BindInt(1, car);
            st.BindInt(2, month);
            while (st.FetchRow()) {
                revenue += st.GetColumnInt64(0) * st.GetColumnInt64(1);
                costs += st.GetColumnInt64(2);
                std::int64_t labour = st.GetColumnInt64(3), branch = st.GetColumnInt64(4), sold = st.GetColumnInt64(5);
                costs += sold > 0 ? labour / sold + branch / sold : labour + branch;
            }
            st.FreeQuery();
            if (revenue == costs) continue;
            st.Prepare("UPDATE CarInfo SET HistoricalReportsProjectProfits = HistoricalReportsProjectProfits + ? "
                       "WHERE Car_ID = ?");
            st.BindInt64(1, revenue - costs);
            st.BindInt(2, car);
            st.ExecuteAndFree();
        }
    });
}
