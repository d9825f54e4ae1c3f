// Rivals' vehicles put on sale at every branch, the rivals' history played at game start,
// and new rivals founded when the world thins out.
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

void GameData::InsertIntoCarDistroAI(int company, int carId) {
    guarded("\nException Occured InsertIntoCarDistroAI\n", [&] {
        int year = getCurrentYear(true);
        double r = random_->nextRealExclusive(0.5);
        if (year < 1911) r += (1911 - year) * 0.075;
        auto& st = *statement_;
        // The vehicle's columns join only when it is the company's own; the markup steps up
        // for the wealthiest types. Without them the price is the column's default of 0.
        st.Prepare("INSERT INTO CarDistro (Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
                   "SellPrice, Staff_Levels, Wages, Moral, sold_location_lastmonth, Sold_This_Month, Possible_Sales, "
                   "MaxDistance, LockDistance) "
                   "SELECT b.Company_ID, b.City_ID, b.Branch_ID, ?2, c.Name, c.Trim, c.CarType, "
                   "IFNULL(c.unitcost * (CASE WHEN t.WealthIndex < 6 THEN 1.25 ELSE 1.45 END + ?3 + t.WealthIndex / 12.0), 0), "
                   "0, 0, 0, 0, 0, 0, 20004, 0 FROM BranchInfo b "
                   "LEFT JOIN CarInfo c ON c.Car_ID = ?2 AND c.Company_ID = ?1 "
                   "LEFT JOIN CarTypes t ON t.CarType = c.CarType WHERE b.Company_ID = ?1");
        st.BindInt(1, company);
        st.BindInt(2, carId);
        st.BindDouble(3, std::round(r * 1e6) / 1e6);
        st.ExecuteAndFree();
        if (!establishingRivals) return;
        std::uint32_t k = random_->nextIntUpTo(300);
        double units = (k + 1000.0) * std::pow(static_cast<double>(year - 1899), 1.02);
        st.Prepare("INSERT INTO UsedVehicleLists (Year, DependabilityQuality, CarType, CarID, CompanyID, Units, "
                   "UnitCosts) SELECT ?1, Rating_Dependability, CarType, ?2, ?3, ?4, unitcost FROM CarInfo "
                   "WHERE Car_ID = ?2");
        st.BindInt(1, year - 1);
        st.BindInt(2, carId);
        st.BindInt(3, company);
        st.BindDouble(4, std::round(units * 1e6) / 1e6);
        st.ExecuteAndFree();
    });
}

void GameData::establishAINodes() {
    std::map<int, int> ages;
    guarded("establishAINodes..", [&] {
        int year = getCurrentYear(true);
        auto& st = *statement_;
        std::vector<std::pair<int, int>> founded;
        st.Prepare("SELECT ID, FOUNDED FROM CompanyList WHERE ACTIVE = 1 AND ID <> 0");
        while (st.FetchRow()) founded.emplace_back(st.GetColumnInt(0), st.GetColumnInt(1));
        st.FreeQuery();
        // The window stays responsive through the long set-up: one message a rival, and one
        // more before it starts. The query is closed first, since a message may reach a screen.
        for (const auto& [id, since] : founded) {
            os::pumpWindowMessage();
            ages[id] = std::min(30, year - since);
        }
    });
    os::pumpWindowMessage();
    // Both set-up flags (the offerings read the second) are cleared however the set-up ends.
    struct Flags {
        bool& a;
        bool& b;
        Flags(bool& first, bool& second) : a(first), b(second) { a = b = true; }
        ~Flags() { a = b = false; }
    } flags(establishingRivals, settingUpRivals);
    if (rivalEstablishment)
        rivalEstablishment(ages);
    else
        logMessage("Rivals start without a played history");
}

void GameData::reemberseEstablishedAINodes(std::int64_t amount, int company) {
    guarded("reemberseEstablishedAINodes..", [&] {
        auto& st = *statement_;
        st.Prepare("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + ?1, EQUITY = EQUITY + ?2 WHERE ID = ?3");
        st.BindInt64(1, amount);
        st.BindDouble(2, static_cast<double>(amount) / 2.0);
        st.BindInt(3, company);
        st.ExecuteAndFree();
    });
}

void GameData::establishAIFillReserves() {
    guarded("establishAIFillReserves..", [&] {
        auto& st = *statement_;
        st.Prepare("UPDATE CarManufactor SET Reserve = (RANDOM() % 500) * ?");
        st.BindDouble(1, std::round(static_cast<double>(yearFactor(1.06f)) * 1e6) / 1e6);
        st.ExecuteAndFree();
    });
}

bool GameData::dyingGameWorld() {
    bool dying = false;
    guarded("\nException Occured dyingGameWorld\n", [&] {
        auto& st = *statement_;
        int active = 0, dormant = 0, gone = 0;
        st.Prepare("SELECT ACTIVE FROM CompanyList WHERE ACTIVE <> -3");
        while (st.FetchRow()) {
            int a = st.GetColumnInt(0);
            active += a == 1;
            dormant += a == 0;
            gone += a == -1;
        }
        st.FreeQuery();
        int a = static_cast<int>(0.8 * gone + 0.2 * dormant);
        int s = startingAIAmount;
        dying = (a > 2 * active && s * 0.5 > 2 * active) || (a > 2.0 * active / 1.25 && s == -1);
    });
    return dying;
}

void GameData::generateNewAICompany() {
    guarded("\nException Occured generateNewAICompany\n", [&] {
        int id = static_cast<int>(readInt64("SELECT MAX(ID) FROM CompanyList", 0)) + 1;
        std::string name = generateRandomName(1);
        // Owned by its own new id, the marque is an independent rival with a random head office.
        if (!createNewMarque(id, name, "BlankLogo.dds", 0)) {
            logMessage("generateNewAICompany: the new company could not be created");
            return;
        }
        auto& st = *statement_;
        st.Prepare("UPDATE CompanyList SET ACTIVE = 1, FUNDS_ONHAND = ? WHERE ID = ?");
        st.BindDouble(1, std::round(5000000.0 * static_cast<double>(yearFactor(1.06f)) * 1e6) / 1e6);
        st.BindInt(2, id);
        st.ExecuteAndFree();
    });
}

bool GameData::logoInUse(const std::string& logo) {
    bool used = false;
    guarded("logoInUse..", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT 1 FROM CompanyList WHERE LOGO = ? LIMIT 1");
        st.BindString(1, logo);
        used = st.FetchRow();
        st.FreeQuery();
    });
    return used;
}
