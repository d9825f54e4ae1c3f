// The player's restructuring: a new name (the vehicles sold under the old name follow it),
// a new logo, a new headquarters, booked at the price the finance screen asks. One unit.
#include <string>
#include <vector>

#include "data/core/GameData.h"

// Reads and changes the CompanyList row with ID 0 and the rows it owns. The getters return an
// empty or zero result when nothing is found, while restructureCompany writes the chosen changes
// in one monthStep and touches the running expense total only after that step succeeded.
std::vector<int> GameData::getMarqueCity() {
    std::vector<int> cities;
    guarded("getting getMarqueCity..", [&] {
        for (db::Query q = query("SELECT DISTINCT HQ_ID FROM CompanyList WHERE OWNER_ID = 0"); q.next();)
            cities.push_back(q.integer(0));
    });
    return cities;
}

// Moving from tax 20 and cap 100 to tax 15 and cap 200 gives d = 5 and r = 0.5, so 0.5 * 2.5 + 36
// = 37.25. The same city, with a nonzero cap, gives 3.5.
float GameData::hqMoveTaxDifference(int city) {
    float factor = 0;
    guarded("getting hqMoveTaxDifference..", [&] {
        const std::int64_t hq = readInt64("SELECT HQ_ID FROM CompanyList WHERE ID = 0", {}, 0);
        double t0 = 0, c0 = 0;
        for (db::Query q = query("SELECT City_TAX, City_CAP FROM CitiesInfo WHERE City_ID = ?", {hq}); q.next();) {
            t0 = q.real(0);
            c0 = q.real(1);
        }
        double d = t0, r = c0;
        for (db::Query q = query("SELECT City_TAX, City_CAP FROM CitiesInfo WHERE City_ID = ?", {city}); q.next();) {
            d = t0 - q.real(0);
            if (q.real(1) != 0) r = c0 / q.real(1);
        }
        double a = d * 7 + 1;
        // A clearly higher tax in the new city would make the term negative; it then counts as 1.
        if (a < 0) a = 1;
        factor = static_cast<float>(r * 2.5 + a);
    });
    return factor;
}

std::string GameData::getCompanyLogo() {
    std::string logo;
    guarded("Processing getCompanyLogo ", [&] {
        for (db::Query q = query("SELECT LOGO FROM CompanyList WHERE ID = 0"); q.next();) logo = q.text(0);
    });
    return logo;
}

bool GameData::restructureCompany(bool rename, bool changeLogo, bool move, std::string newName, std::string newLogo,
                                  std::string newCity, std::int64_t cost) {
    bool done = false;
    const bool ok = monthStep("Processing restructureCompany ", [&] {
        if (rename) {
            // Has to be read before the update below, or the vehicles could no longer be found by
            // their old Trim.
            const std::string old = getCompanyNameByID(0);
            run("UPDATE CompanyList SET COMPANY_NAME = ? WHERE ID = 0", {newName});
            run("UPDATE CarInfo SET Trim = ? WHERE Trim = ?", {newName, old});
            run("UPDATE PlayerInfo SET Player_Data = ? WHERE Player_Varible = 'Company_Name'", {newName});
        }
        if (changeLogo) run("UPDATE CompanyList SET LOGO = ? WHERE ID = 0", {newLogo});
        // The city id arrives as text and is cast so that a number is stored.
        if (move) run("UPDATE CompanyList SET HQ_ID = CAST(? AS INTEGER) WHERE ID = 0", {newCity});
        if (cost >= 1)
            run("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES ((SELECT "
                "IFNULL(MAX(IndexID), 0) + 1 FROM MiscExpenditures), 0, 'RestructuringCosts', ?, 1)",
                {cost});
        done = true;
    });
    if (!ok || !done) return false;
    // Held in memory, so it changes only once the database step is through.
    if (cost >= 1) unmarkedExpenses += cost;
    return true;
}
