// Scripted companies founded in their year: each becomes a company in play with a
// headquarters factory and a branch in its home city, and the player reads one memo
// naming them all. The founding of a year is one unit.
#include <string>
#include <vector>

#include "data/core/GameData.h"
#include "data/core/LocalText.h"

void GameData::foundCompany(int year) {
    int memoMonth = getCurrentTurn(true) + 1, memoYear = getCurrentYear(true);
    if (memoMonth > 12) {
        memoMonth = 1;
        ++memoYear;
    }
    const int currentYear = getCurrentYear(true);
    monthStep("in foundCompany. ", [&] {
        std::vector<int> ids;
        for (db::Query q = query("SELECT ID FROM CompanyList WHERE FOUNDED = ? AND ACTIVE = -3 ORDER BY ID", {year});
             q.next();)
            ids.push_back(q.integer(0));
        if (ids.empty()) return;
        run("UPDATE CompanyList SET ACTIVE = 1 WHERE FOUNDED = ? AND ACTIVE = -3", {year});
        const MapInfo* map = services_ ? services_->selectedMap() : nullptr;
        const int capacity = static_cast<int>(15.0f * (map ? map->FactorySizeAdjust : 1.0f));
        std::string list = "\n";
        for (int id : ids) {
            std::string name;
            int hq = 0;
            for (db::Query q = query("SELECT COMPANY_NAME, HQ_ID FROM CompanyList WHERE ID = ?", {id}); q.next();) {
                name = q.text(0);
                hq = q.integer(1);
            }
            std::string home;
            for (db::Query q = query("SELECT City_NAME, City_COUNTRY FROM CitiesInfo WHERE City_ID = ?", {hq}); q.next();)
                home = q.text(0) + ", " + q.text(1);
            run("INSERT INTO FactoryInfo (Company_ID, Creator_ID, City_ID, Owned, Lease_Amount, Value, SellPrice, "
                "SliderQuality, SliderCapacity, SliderEfficent, SliderOptimization, SliderTech, OverallVAL, Max_OverallVAL, "
                "EfficentcyVAL, Max_EfficentcyVAL, QualityVAL, Max_QualityVAL, SpeedVAL, Max_SpeedVAL, EquipWearVAL, "
                "Built_Cost, MonthlyConstructCosts, Monthly_Cost, BuildTurn, BuildYear, ToolYears, CarsInProduction, "
                "MaxCarsInProduction, FactoryName, Finish_Turns) VALUES (?1, ?1, ?2, 1, 0, 3100000, 0, 0.4, 0.4, 0.4, "
                "0.4, 0.4, 40, 40, 30, 30, 30, 30, 30, 30, 0, 0, 0, 10000, 1, ?3, ?3, 0, ?4, 'HQ Facility', 0)",
                {id, hq, year, capacity});
            run("INSERT INTO BranchInfo (Branch_ID, Company_ID, Creator_ID, City_ID, Focus, Dealer_Resources, "
                "Max_Dealer_Resources, Sales_Resources, Max_Sales_Resources, Personnal, Max_Personnal, Dealer_Association, "
                "Sales_Efficiency, Max_Sales_Efficiency, Construction_Cost, Monthly_Cost, Current_Dealer, MAX_Dealers, "
                "Employees, Current_Max_Employees, Max_Employees, Employee_Wage, Employee_Moral, YearBuilt) VALUES "
                "((SELECT IFNULL(MAX(Branch_ID), 0) + 1 FROM BranchInfo), ?1, ?1, ?2, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, "
                "0.5, 0.5, 0.5, 1000000, 10000, ?3, 50, 0, ?4, ?5, 0, 100, ?6)",
                {id, hq, (currentYear - 1895) % 5 + 1, year - 1893, year - 1894, currentYear});
            list += "\n" + name + " - " + home;
        }
        insertMemo(10, word(1754), formatText(word(1755), list), memoMonth, memoYear, 0, "", 0, 0, false, 0);
    });
}
