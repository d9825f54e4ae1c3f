// Branches: building, resizing and finding a company's sales outlet in a city.
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// Dealers a new branch starts with, from its dealer association and the year.
int startingDealers(float association, int year) {
    // The years since 1895 drive the remainders below, so the count cycles with the year instead
    // of growing. Years from 1895 on keep it at 1 or more; an earlier year would give negative
    // remainders.
    int o = year - 1895;
    // Widening to double decides the band edges. A float 0.1 or 0.6 is slightly above the double
    // constant and falls in the next band, while a float 0.35 is slightly below and stays in the
    // second.
    double a = association;
    if (a < 0.1) return o % 10 + 1;
    if (a < 0.35) return o % 8 + 2;
    if (a < 0.6) return o % 5 + 1;
    // In 1903 the offset is 8, so an association of 0.8 gives 3 * 1.8 + 1 = 6.4, cut to 6. The
    // lower bands give 9, 2 and 4 for the same year.
    return static_cast<int>(static_cast<float>(o % 5) * (association + 1.0f) + 1.0f);
}

}  // namespace

// Adds a branch for any company, but company 0 may have only one per city. The result is true only
// if all steps ran, so false covers both an existing branch and a failed write.
bool GameData::insertNewBranch(int company, std::string cityId, float focus, float dealerResources,
                               float salesResources, float personnel, float dealerAssociation, float salesEfficiency,
                               int constructionCost, int monthlyCost, int maxDealers, int employeeLimit,
                               int maxEmployees) {
    int year = getCurrentYear(true);
    int dealers = startingDealers(dealerAssociation, year);
    bool written = false;
    guarded("insertNewBranch", [&] {
        auto& st = *statement_;
        if (company == 0) {
            st.Prepare("SELECT 1 FROM BranchInfo  WHERE Company_ID =0 AND City_ID = ?");
            st.BindString(1, cityId);
            bool exists = st.FetchRow();
            // The answer is already held in exists, so the shared statement can be released before
            // either path goes on.
            st.FreeQuery();
            if (exists) return;
        }
        std::int64_t id = readInt64("SELECT MAX(Branch_ID) FROM BranchInfo ;", 0) + 1;
        std::string c = std::to_string(company);
        auto f = [](float v) { return floatToString(v); };
        // The values are bound by position and have to follow the column list. The creator is the
        // company itself, the branch starts with no employees and a moral of 100, and
        // Current_Max_Employees is one above the limit passed in: 10 is stored as 11.
        execBound("INSERT INTO BranchInfo (Branch_ID, Company_ID, Creator_ID, City_ID, Focus, Dealer_Resources, "
                  "Sales_Resources, Personnal, Construction_Cost, Monthly_Cost, Dealer_Association, Sales_Efficiency, "
                  "Current_Dealer, MAX_Dealers, Employees, Current_Max_Employees, Max_Employees, Employee_Wage, "
                  "Employee_Moral) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {std::to_string(id), c, c, cityId, f(focus), f(dealerResources), f(salesResources), f(personnel),
                   std::to_string(constructionCost), std::to_string(monthlyCost), f(dealerAssociation),
                   f(salesEfficiency), std::to_string(dealers), std::to_string(maxDealers), "0",
                   std::to_string(employeeLimit + 1), std::to_string(maxEmployees), "0", "100"});
        // A new branch starts at its full level, so the maximum columns are copied from the values
        // just stored. This needs the row from the INSERT above.
        st.SqlStatement("UPDATE BranchInfo SET Max_Dealer_Resources = Dealer_Resources ,  Max_Sales_Efficiency = "
                        "Sales_Efficiency , Max_Personnal = Personnal,  Max_Sales_Resources = Sales_Resources, "
                        "YearBuilt = " + std::to_string(year) + " WHERE Branch_ID=" + std::to_string(id));
        // Only the player's branches count towards the yearly figure and get automatic offers.
        if (company == 0) {
            st.SqlStatement("UPDATE GameInfo SET GameInfo_Data = GameInfo_Data + 1 WHERE GameInfo_Varible = "
                            "'BranchesBuiltThisYear' ");
            if (autoSell) {
                // Offers each finished, non-race car of the player with Status 1 at the new
                // branch. The price is the unit cost times a factor that rises with the wealth
                // index and jumps at 6: a cost of 1000 gives 2150 at index 3 and 2850 at index 6.
                // The LEFT JOIN keeps cars whose type has no CarTypes row, and their price is an
                // empty text.
                st.Prepare(
                    "INSERT INTO CarDistro (Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
                    "SellPrice, Staff_Levels, Wages, Moral, sold_location_lastmonth, Sold_This_Month, Possible_Sales, "
                    "MaxDistance, LockDistance) SELECT 0, ?, ?, CarInfo.Car_ID, CarInfo.Name, CarInfo.Trim, "
                    "CarInfo.CarType, CASE WHEN CarTypes.WealthIndex IS NULL THEN '' ELSE CarInfo.unitcost * (CASE WHEN CarTypes.WealthIndex < 6 THEN 1.9 + "
                    "CarTypes.WealthIndex / 12.0 ELSE 2.35 + CarTypes.WealthIndex / 12.0 END) END, 0, 0, 0, 0, 0, 0, "
                    "20004, 0 FROM CarInfo LEFT JOIN CarTypes ON CarInfo.CarType = CarTypes.CarType WHERE "
                    "CarInfo.Company_ID = 0 AND CarInfo.Status = 1 AND CarInfo.isRaceCar = 0 AND "
                    "CarInfo.Completion_Time = 0");
                // The two placeholders are the city and the new branch id; the rest comes from
                // CarInfo and CarTypes.
                st.BindString(1, cityId);
                st.BindInt64(2, id);
                st.ExecuteAndFree();
            }
        }
        written = true;
    });
    return written;
}

// Overwrites the player's branch in the city with new figures and sets YearBuilt to the current
// year. Dealers in place, employees, wage and moral are left as they are.
bool GameData::resizeBranch(std::string cityId, float focus, float dealerResources, float salesResources,
                            float personnel, float dealerAssociation, float salesEfficiency, int constructionCost,
                            int monthlyCost, int maxDealers, int employeeLimit, int maxEmployees) {
    int year = getCurrentYear(true);
    return guarded("resizeBranch", [&] {
        auto f = [](float v) { return floatToString(v); };
        // Current and maximum columns get the same values, so a resized branch is at its full
        // level again. The employee limit is raised by one as in insertNewBranch, and the two have
        // to stay in step.
        execBound("UPDATE BranchInfo SET Focus = ?, Dealer_Resources = ?, Sales_Resources = ?, Personnal = ?, "
                  "Construction_Cost = ?, Monthly_Cost = ?, Dealer_Association = ?, Sales_Efficiency = ?, "
                  "MAX_Dealers = ?, Current_Max_Employees = ?, Max_Employees = ?, Max_Dealer_Resources = ?, "
                  "Max_Sales_Efficiency = ?, Max_Personnal = ?, Max_Sales_Resources = ?, YearBuilt = ? "
                  "WHERE Company_ID = 0 AND City_ID = ?",
                  {f(focus), f(dealerResources), f(salesResources), f(personnel), std::to_string(constructionCost),
                   std::to_string(monthlyCost), f(dealerAssociation), f(salesEfficiency), std::to_string(maxDealers),
                   std::to_string(employeeLimit + 1), std::to_string(maxEmployees), f(dealerResources),
                   f(salesEfficiency), f(personnel), f(salesResources), std::to_string(year), cityId});
    });
}

// Returns 0 when the company has no branch in the city. insertNewBranch numbers branches from the
// highest id plus one, so its ids do not collide with that 0.
std::int64_t GameData::getBranch(int company, std::string cityId) {
    std::int64_t id = 0;
    guarded("looking up getBranch", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Branch_ID FROM BranchInfo WHERE Company_ID = " + std::to_string(company) +
                   " AND City_ID = ?");
        st.BindString(1, cityId);
        if (st.FetchRow()) id = st.GetColumnInt64(0);
        st.FreeQuery();
    }, true);
    return id;
}

// Only tells whether the player has a branch in the city; no branch data is handed back. It tests
// the same condition that makes insertNewBranch refuse a second branch.
bool GameData::retreiveBranchInfoForModding(std::string cityId) {
    bool found = false;
    guarded("looking up retreiveBranchInfoForModding", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Branch_ID  FROM BranchInfo WHERE Company_ID = 0 AND City_ID = ?");
        st.BindString(1, cityId);
        found = st.FetchRow();
        st.FreeQuery();
    }, true);
    return found;
}
