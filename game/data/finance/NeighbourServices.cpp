// Services of neighbouring subsystems that production, shipping and the market call:
// world rates, headquarters and city lookups, memos, the transport booking, reserve moves
// and morale boosts.
// Least forms until the economy, facilities and world-economy subsystems
// land: each does what the month steps rely on, as those subsystems describe it.
#include <cmath>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/world/GreatCircle.h"
#include "base/FastPow.h"
#include "base/TextConversion.h"

double greatCircleDistance(double lat1, double lon1, double lat2, double lon2) {
    const double k = 0.01745329252;
    double p1 = lat1 * k, p2 = lat2 * k, dl = (lon1 - lon2) * k;
    double dx = std::cos(dl) * std::cos(p1) - std::cos(p2);
    double dy = std::sin(dl) * std::cos(p1);
    double dz = std::sin(p1) - std::sin(p2);
    return 2 * 6371 * std::asin(std::sqrt(dx * dx + dy * dy + dz * dz) / 2);
}

double GameData::readReal(const std::string& sql, double fallback) {
    statement_->Prepare(sql);
    double value = fallback;
    if (statement_->FetchRow() && !statement_->IsColumnNull(0)) value = statement_->GetColumnDouble(0);
    statement_->FreeQuery();
    return value;
}

namespace {

float gameInfoRate(GameData& gd, const char* key, const char* label) {
    float rate = 1.0f;
    gd.guarded(label, [&] {
        if (auto v = gd.readGameInfoValue(key, false)) rate = static_cast<float>(v->real);
    });
    return rate;
}

}  // namespace

float GameData::getStockRate() { return gameInfoRate(*this, "Current_GlobalStockRate", "getting Current_GlobalStockRate"); }
float GameData::getBuyRate() { return gameInfoRate(*this, "Current_GlobalBuyRate", "getting buyRate"); }
float GameData::getGasRate() { return gameInfoRate(*this, "Current_GlobalGasRate", "getting gas rate"); }
float GameData::getGlobalInterestRate() {
    return gameInfoRate(*this, "Current_GlobalInterestRate", "getGlobalInterestRate");
}

void GameData::getInterestRates(float& interestRate, float& hqGrowth) {
    guarded("Getting Interest Rates  ", [&] {
        if (auto v = readGameInfoValue("Current_GlobalInterestRate", false)) interestRate = static_cast<float>(v->real);
        hqGrowth = static_cast<float>(readReal(
            "SELECT City_ECOGROWTH FROM CitiesInfo WHERE City_ID = (SELECT HQ_ID FROM CompanyList WHERE ID = 0)",
            hqGrowth));
    });
}

int GameData::getCityGovernment(int cityId) {
    int government = 1;
    guarded("getCityGovernment ", [&] {
        government = static_cast<int>(readInt64("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID = " + intToString(cityId), 1));
    });
    return government;
}

std::int64_t GameData::transportCost(double gasPrice, int distance, std::int64_t units, double gasTo, double infTo,
                                     double gasFrom, double infFrom) const {
    double b = 7 + infTo / 85 + infFrom / 85;
    double y = yearFactor(1.004f);
    double perUnit = fasterPow(static_cast<float>(distance), 1.03f) / (y * b) * (0.7 / b + 1) * gasPrice *
                     (gasTo + gasFrom) * 0.5;
    if (!std::isfinite(perUnit)) perUnit = 0;
    std::int64_t total = units * static_cast<std::int64_t>(perUnit);
    return total < 0 ? 0 : total;
}

void GameData::transportCars(int company, std::int64_t offerIndex, int distance, std::int64_t units, int toCity,
                             int fromCity) {
    guarded("Transporting Cars ", [&] {
        double gasPrice = 1.0;
        if (auto v = readGameInfoValue("Current_GlobalGasPrice", true)) gasPrice = v->real;
        auto cityPair = [&](int city, double& gas, double& inf) {
            gas = inf = 0;
            db::Query q = query("SELECT City_GAS, City_INF FROM CitiesInfo WHERE City_ID = ?", {city});
            if (q.next()) {
                gas = q.real(0);
                inf = q.real(1);
            }
        };
        double gasTo, infTo, gasFrom, infFrom;
        cityPair(toCity, gasTo, infTo);
        cityPair(fromCity, gasFrom, infFrom);
        std::int64_t total = transportCost(gasPrice, distance, units, gasTo, infTo, gasFrom, infFrom);
        run("UPDATE CarDistro SET Transport_Cost = Transport_Cost + ? WHERE Index_ID = ?", {total, offerIndex});
        run("UPDATE CompanyList SET COST_TURN_TRANSPORT = COST_TURN_TRANSPORT + ? WHERE ID = ?", {total, company});
    });
}

void GameData::moveProductionToReserve(std::int64_t indexId) {
    guarded("moveProductionToReserve", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Company_ID, City_ID, Car_ID, Reserve, Factory_ID, Current_Employees FROM CarManufactor "
                   "WHERE Index_ID = " + longLongToString(indexId));
        bool found = st.FetchRow();
        int company = 0, city = 0, car = 0, factory = 0;
        std::int64_t reserve = 0, employees = 0;
        if (found) {
            company = st.GetColumnInt(0);
            city = st.GetColumnInt(1);
            car = st.GetColumnInt(2);
            reserve = st.GetColumnInt64(3);
            factory = st.GetColumnInt(4);
            employees = st.GetColumnInt64(5);
        }
        st.FreeQuery();
        if (!found) {
            logMessage("Couldn't find index_id for car manufactor... This is what we know: " + longLongToString(indexId));
            return;
        }
        exec("DELETE FROM CarManufactor WHERE Index_ID = " + longLongToString(indexId));
        setCurrentFactoryLines(factory);
        exec("UPDATE FactoryInfo SET CarsInProduction = 0 WHERE CarsInProduction < 0");
        exec("UPDATE CompanyList SET FurloughedEmployees = FurloughedEmployees + " + longLongToString(employees) +
             " WHERE ID = " + intToString(company));
        std::string same = " WHERE Company_ID = " + intToString(company) + " AND City_ID = " + intToString(city) +
                           " AND Car_ID = " + intToString(car);
        std::int64_t line = readInt64("SELECT Index_ID FROM CarManufactor" + same, 0);
        if (line > 0) {
            exec("UPDATE CarManufactor SET Reserve = Reserve + " + longLongToString(reserve) +
                 " WHERE Index_ID = " + longLongToString(line));
            return;
        }
        std::string storageWhere = " WHERE CompanyID = " + intToString(company) + " AND CityID = " + intToString(city) +
                                   " AND CarID = " + intToString(car);
        std::int64_t storage = readInt64("SELECT indexID FROM ReserveStorage" + storageWhere, 0);
        if (storage > 0) {
            exec("UPDATE ReserveStorage SET Amount = Amount + " + longLongToString(reserve) +
                 " WHERE indexID = " + longLongToString(storage));
        } else {
            std::int64_t next = readInt64("SELECT MAX(indexID) FROM ReserveStorage", 0) + 1;
            exec("INSERT INTO ReserveStorage (indexID, CompanyID, CarID, CityID, Amount) VALUES (" +
                 longLongToString(next) + ", " + intToString(company) + ", " + intToString(car) + ", " +
                 intToString(city) + ", " + longLongToString(reserve) + ")");
        }
    });
}

void GameData::getResearchLineInfo(EmploymentLineInfo& info) {
    guarded("Creating getResearchLineInfo", [&] {
        auto& st = *statement_;
        info.firstNumber = 0;
        info.hqCity = static_cast<int>(readInt64("SELECT HQ_ID FROM CompanyList WHERE ID = 0", 0));
        std::int64_t staff = 0, maxStaff = 0, high = 0, low = 1000000, morale = 100;
        st.Prepare("SELECT TOTAL(Employees), TOTAL(MaxEmployees), MAX(Wages), MIN(Moral), MIN(Wages) FROM Researching "
                   "WHERE CompanyID = 0 AND (Amount > 0 OR Type = 5)");
        if (st.FetchRow()) {
            staff = st.GetColumnInt64(0);
            maxStaff = st.GetColumnInt64(1);
            if (!st.IsColumnNull(2)) high = st.GetColumnInt64(2);
            if (!st.IsColumnNull(3)) morale = st.GetColumnInt64(3);
            if (!st.IsColumnNull(4)) low = st.GetColumnInt64(4);
        }
        st.FreeQuery();
        struct Table {
            const char* name;
            const char* inDevelopment;
        } tables[] = {{"ChassisInfo", "Finished_Turns"}, {"EngineInfo", "finDate"}, {"GearboxInfo", "Finish_Turns"},
                      {"CarInfo", "Completion_Time"}};
        for (const auto& t : tables) {
            st.Prepare(std::string("SELECT TOTAL(Engineers), TOTAL(MaxEngineers), MAX(Wages), MIN(Wages) FROM ") + t.name +
                       " WHERE Company_ID = 0 AND " + t.inDevelopment + " > 0.01 AND Status = 1");
            if (st.FetchRow() && st.GetColumnInt64(1) != 0) {
                staff += st.GetColumnInt64(0);
                maxStaff += st.GetColumnInt64(1);
                high = std::max<std::int64_t>(high, st.GetColumnInt64(2));
                low = std::min<std::int64_t>(low, st.GetColumnInt64(3));
            }
            st.FreeQuery();
        }
        info.staff = static_cast<int>(staff);
        info.maxStaff = static_cast<int>(maxStaff);
        info.wage = static_cast<int>(high);
        info.lowestWage = low == 1000000 ? 0 : static_cast<int>(low);
        info.lowestMorale = static_cast<int>(morale);
    });
}


