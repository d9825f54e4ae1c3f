// Racing teams that build no vehicles: each January the waiting teams get the car or
// engine they race (the design of the maker that won their supply request, or else the
// strongest fitting rival design, give or take the database's random term), and teams whose
// replacement year has come go.
#include "base/TextConversion.h"
#include "data/core/GameData.h"

void GameData::startNonManufacturerCompanyRacing() {
    guarded("Exception Occured startNonManufacturerCompanyRacing.\n", [&] {
        auto& st = *statement_;
        const int year = currentYear;
        // The first contract won on the request: its id and unit, or -1 and -1.
        auto contractOf = [&](int request, int& contract, int& unit) {
            contract = unit = -1;
            st.Prepare("SELECT IndexID, UnitID FROM ContractsGranted WHERE ProjectID = ? LIMIT 1");
            st.BindInt(1, request);
            if (st.FetchRow()) {
                contract = st.GetColumnInt(0);
                unit = st.GetColumnInt(1);
            }
            st.FreeQuery();
        };
        // The team's series: its car type and its engine size limit (1,000,000 when none).
        auto seriesOf = [&](int team, std::string& carType, int& sizeLimit) {
            carType.clear();
            sizeLimit = 1000000;
            st.Prepare("SELECT CarType, CCLimit FROM Racing WHERE IndexID = IFNULL((SELECT Series FROM RacingBudget WHERE "
                       "IndexID = ?), 0)");
            st.BindInt(1, team);
            if (st.FetchRow()) {
                carType = st.GetColumnString(0);
                if (st.GetColumnInt(1) >= 1) sizeLimit = st.GetColumnInt(1);
            }
            st.FreeQuery();
        };
        // The first candidate of the query; -1 when there is none.
        auto best = [&](const std::string& sql, const std::vector<std::string>& texts, int sizeLimit) {
            st.Prepare(sql);
            int p = 1;
            for (const auto& t : texts) st.BindString(p++, t);
            st.BindInt(p, sizeLimit);
            int pick = -1;
            if (st.FetchRow()) pick = st.GetColumnInt(0);
            st.FreeQuery();
            return pick;
        };

        for (const bool car : {true, false}) {
            const std::string request = car ? "NMCCarContractRequestID" : "NMCEngineContractRequestID";
            const std::string granted = car ? "NMCCarContractGrantedID" : "NMCEngineContractGrantedID";
            std::vector<std::pair<int, int>> waiting;
            // Teams made without a request (0) pick for themselves, engine teams as car teams.
            st.Prepare("SELECT " + request + ", IndexID FROM RacingBudget WHERE NMCContractHold = 1 AND " + request +
                       " >= 0");
            while (st.FetchRow()) waiting.emplace_back(st.GetColumnInt(0), st.GetColumnInt(1));
            st.FreeQuery();
            for (const auto& [req, team] : waiting) {
                int contract = -1, unit = -1;
                contractOf(req, contract, unit);
                if (contract <= 0) {
                    std::string carType;
                    int sizeLimit = 0;
                    seriesOf(team, carType, sizeLimit);
                    if (car) {
                        if (carType == "-1") {
                            st.Prepare("SELECT CarType FROM CarTypes WHERE Year < ? AND Death > ? ORDER BY "
                                       "Rating_Performance DESC LIMIT 1");
                            st.BindInt(1, year);
                            st.BindInt(2, year);
                            if (st.FetchRow()) carType = st.GetColumnString(0);
                            st.FreeQuery();
                        }
                        unit = best("SELECT Car_ID FROM CarInfo WHERE CarType = ? AND Company_ID != 0 AND Status = 1 "
                                    "AND Engine_ID IN (SELECT Engine_ID FROM EngineInfo WHERE Company_ID != 0 AND "
                                    "Status = 1 AND size_cc < ?) ORDER BY RANDOM() % 50 + Spec_HP * 2 + Spec_TopSpeed "
                                    "DESC LIMIT 1",
                                    {carType}, sizeLimit);
                    } else {
                        unit = best("SELECT Engine_ID FROM EngineInfo WHERE Company_ID != 0 AND Status = 1 AND "
                                    "size_cc < ? ORDER BY RANDOM() % 50 + hp DESC LIMIT 1",
                                    {}, sizeLimit);
                    }
                    if (unit == -1) continue;  // keeps waiting
                }
                exec(std::string("UPDATE RacingBudget SET ") + (car ? "CarID" : "EngineID") + " = " + intToString(unit) +
                     ", " + granted + " = " + intToString(contract) + ", NMCContractHold = 0 WHERE IndexID = " +
                     intToString(team));
            }
        }
    });
}

void GameData::removeExpiredNonManufacturerRacing() {
    guarded("removeExpiredNonManufacturerRacing", [&] {
        exec("DELETE FROM RacingBudget WHERE NonManuCompany = 1 AND NMCContractReplaceYear = " + intToString(currentYear));
    });
}
