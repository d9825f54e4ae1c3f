// Services of neighbouring subsystems that production, shipping and the market call:
// world rates, headquarters and city lookups, memos
// and research staff lines.
// Least forms until the economy, facilities and world-economy subsystems
// land: each does what the month steps rely on, as those subsystems describe it.
#include <cmath>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "base/FastPow.h"
#include "base/TextConversion.h"

// Gives the fallback both when there is no row and when the value is NULL, as an aggregate over
// nothing is. It prepares the shared statement_ anew, so it must not be called while a caller is
// still fetching rows from it.
double GameData::readReal(const std::string& sql, double fallback) {
    statement_->Prepare(sql);
    double value = fallback;
    if (statement_->FetchRow() && !statement_->IsColumnNull(0)) value = statement_->GetColumnDouble(0);
    statement_->FreeQuery();
    return value;
}

namespace {

// A missing value or a failed read gives 1.0, the neutral rate: in generateLoanOffer, for
// instance, it makes the world-rate part of the interest zero.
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

// Unlike getGlobalInterestRate, a missing value here leaves what the caller passed in, for both
// outputs. The growth is that of the player's headquarters city.
void GameData::getInterestRates(float& interestRate, float& hqGrowth) {
    guarded("Getting Interest Rates  ", [&] {
        if (auto v = readGameInfoValue("Current_GlobalInterestRate", false)) interestRate = static_cast<float>(v->real);
        hqGrowth = static_cast<float>(readReal(
            "SELECT City_ECOGROWTH FROM CitiesInfo WHERE City_ID = (SELECT HQ_ID FROM CompanyList WHERE ID = 0)",
            hqGrowth));
    });
}

void GameData::getResearchLineInfo(EmploymentLineInfo& info) {
    guarded("Creating getResearchLineInfo", [&] {
        auto& st = *statement_;
        info.firstNumber = 0;
        info.hqCity = static_cast<int>(readInt64("SELECT HQ_ID FROM CompanyList WHERE ID = 0", 0));
        // 1000000 marks "no wage seen yet", so that the first real wage is lower and replaces it.
        std::int64_t staff = 0, maxStaff = 0, high = 0, low = 1000000, morale = 100;
        st.Prepare("SELECT TOTAL(Employees), TOTAL(MaxEmployees), MAX(Wages), MIN(Moral), MIN(Wages) FROM Researching "
                   "WHERE CompanyID = 0 AND (Amount > 0 OR Type = 5)");
        if (st.FetchRow()) {
            staff = st.GetColumnInt64(0);
            maxStaff = st.GetColumnInt64(1);
            // With no matching rows MAX and MIN are NULL; the checks keep the starting values,
            // where a plain read could turn the lowest morale into 0.
            if (!st.IsColumnNull(2)) high = st.GetColumnInt64(2);
            if (!st.IsColumnNull(3)) morale = st.GetColumnInt64(3);
            if (!st.IsColumnNull(4)) low = st.GetColumnInt64(4);
        }
        st.FreeQuery();
        // Each design table names its in-development column differently. Names cannot be bound as
        // parameters, so they are joined into the SQL from this fixed list.
        struct Table {
            const char* name;
            const char* inDevelopment;
        } tables[] = {{"ChassisInfo", "Finished_Turns"}, {"EngineInfo", "finDate"}, {"GearboxInfo", "Finish_Turns"},
                      {"CarInfo", "Completion_Time"}};
        for (const auto& t : tables) {
            st.Prepare(std::string("SELECT TOTAL(Engineers), TOTAL(MaxEngineers), MAX(Wages), MIN(Wages) FROM ") + t.name +
                       " WHERE Company_ID = 0 AND " + t.inDevelopment + " > 0.01 AND Status = 1");
            // A table without open projects has a zero total and is skipped, or its NULL wages
            // could pull the lowest wage down to 0. Wages of 30 to 50 in research and 40 to 60 on
            // engines give a highest of 60 and a lowest of 30.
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
        // With no lines at all the marker becomes 0, and morale is reported as 100. Morale comes
        // from the Researching rows alone, not from the design projects.
        info.lowestWage = low == 1000000 ? 0 : static_cast<int>(low);
        info.lowestMorale = static_cast<int>(morale);
    });
}


