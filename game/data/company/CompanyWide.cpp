// Company-wide changes to the player's company in one step: scaling every wage of a kind
// of staff, every marketing budget or every sell price, retooling every factory or branch,
// the automatic wage margin, and filling a division's staff to full strength at the local
// wage (raised to what open strike demands ask). Each adjustment is one unit; a fill keeps
// the statements that ran before a failing one.
#include <cmath>
#include <string>
#include <vector>

#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/market/MarketingMedia.h"

namespace {

// The statements of the five wage kinds (1 production lines .. 5 administration).
void scaleWages(GameData& gd, int kind, double factor) {
    // Company 0 is the player. Each call multiplies the stored wage, so repeated calls compound:
    // 0.5 twice leaves a quarter. Other kinds change nothing.
    switch (kind) {
    case 1:
        // Lines with any of the three contract flags set keep their wages.
        gd.run("UPDATE CarManufactor SET Wages = Wages * ? WHERE Company_ID = 0 AND EngineContract = 0 AND "
               "ChassisContract = 0 AND GearboxContract = 0",
               {factor});
        break;
    case 2:
        gd.run("UPDATE BranchInfo SET Employee_Wage = Employee_Wage * ? WHERE Company_ID = 0", {factor});
        break;
    case 3:
        for (const char* table : {"EngineInfo", "ChassisInfo", "CarInfo", "GearboxInfo"})
            gd.run(std::string("UPDATE ") + table + " SET Wages = Wages * ? WHERE Company_ID = 0", {factor});
        break;
    case 4:
        gd.run("UPDATE Marketing SET Wages = Wages * ? WHERE CompanyID = 0", {factor});
        break;
    case 5:
        gd.run("UPDATE CompanyList SET ADMIN_WAGES = ADMIN_WAGES * ? WHERE ID = 0", {factor});
        break;
    default:
        break;
    }
}

}  // namespace

// Prices closing the whole gap between values and maxima; retoolOne later takes a share of it.
// With maxima summing to 3 and values to 1, a is 4, b is 2 and p is 50; in the build year the
// first term is about 1.05 * 5000 * 50 = 262,500. The second term is due even when p is 0.
std::int64_t GameData::factoryRetoolCost(float maxima[4], float values[4], int buildYear, int year) {
    // The 1 added to both sums keeps the divisor above zero for a factory whose maxima are all 0.
    const double a = static_cast<double>(maxima[0]) + maxima[1] + maxima[2] + maxima[3] + 1;
    const double b = static_cast<double>(values[0]) + values[1] + values[2] + values[3] + 1;
    int p = a == 0 ? 100 : static_cast<int>(100 - b / a * 100);
    // Values above their maxima make p negative; the absolute value charges for the distance
    // either way.
    p = std::abs(p);
    const float cost = fastPow(1.05f, static_cast<float>(year - buildYear + 1)) * 5000.0f * static_cast<float>(p) +
                       yearFactor1_012 * 15000.0f;
    return static_cast<std::int64_t>(cost);
}

// Price of closing a branch's whole gap, growing linearly with age. Maxima summing to 400 and
// values to 300 give p = 25, so a branch built this year costs 21 * 25 * 5 = 2,625. A branch
// already at its maxima costs 0.
std::int64_t GameData::branchRetoolCost(double maxima[4], double values[4], int yearBuilt, int year) {
    const double a = maxima[0] + maxima[1] + maxima[2] + maxima[3];
    const double b = values[0] + values[1] + values[2] + values[3];
    // No 1 is added to these sums, so all-zero maxima really do reach the a == 0 case and count as
    // a full gap of 100.
    int p = a == 0 ? 100 : static_cast<int>(100 - b / a * 100);
    p = std::abs(p);
    return static_cast<std::int64_t>((year - yearBuilt + 21) * p * 5);
}

// The figures and their expense row stand or fall together: an error is logged here and
// passed on, so that the caller's unit (one city or a whole district) is rolled back.
void GameData::retoolFactoriesAndBranches(int cityId, int kind, std::uint64_t fullCost, float share) {
    try {
        retoolOne(cityId, kind, fullCost, share);
    } catch (const db::SQLiteException& e) {
        statement_->FreeQuery();
        logDatabaseError("\nException Occured retooling values \n", e, false);
        throw;
    }
}

// Kind 0 retools the player's factory in the city and kind 1 the branch; other kinds write
// nothing. The share drives both the improvement and the price: half the gap costs half of
// fullCost.
void GameData::retoolOne(int cityId, int kind, std::uint64_t fullCost, float share) {
    const float price = static_cast<float>(fullCost) * share;
    const int year = getCurrentYear(true);
    // The figures move by the share as written with six decimals.
    const double written = sixDecimalValue(share);
    if (kind == 0) {
        // SQLite evaluates every right-hand side on the row as it was before the update. With a
        // share of 0.5, a value of 0.4 under a maximum of 0.8 becomes 0.6, and a share of 1 lands
        // on the maximum. ToolYears moves halfway to the present: built in 1900 and retooled in
        // 1910 gives 1905.
        run("UPDATE FactoryInfo SET OverallVAL = OverallVAL + (Max_OverallVAL - OverallVAL) * ?1, EfficentcyVAL = "
            "EfficentcyVAL + (Max_EfficentcyVAL - EfficentcyVAL) * ?1, QualityVAL = QualityVAL + (Max_QualityVAL - "
            "QualityVAL) * ?1, SpeedVAL = SpeedVAL + (Max_SpeedVAL - SpeedVAL) * ?1, EquipWearVAL = 1, ToolYears = "
            "(BuildYear + ?2) / 2 WHERE Company_ID = 0 AND City_ID = ?3",
            {written, year, cityId});
        // A factory retool is booked at no less than this amount, however small the gap or the
        // share. Branches have no such minimum.
        const float floor = yearFactor1_01 * 15000.0f;
        const auto cost = static_cast<std::uint64_t>(price > floor ? price : floor);
        // The next IndexID is worked out inside the insert; IFNULL makes it 1 when the table is
        // empty.
        run("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES ((SELECT IFNULL(MAX(IndexID), "
            "0) + 1 FROM MiscExpenditures), 0, 'RetoolFact', ?, 1)",
            {static_cast<std::int64_t>(cost)});
        if (autoProduce) writeGameInfo("ClearAutoProduction", "1");
    } else if (kind == 1) {
        // Worked in percent, as the branch windows show the figures: 0.8 of 1.0 by a quarter is 0.85.
        std::string set;
        // Builds one assignment per column, all sharing ?1 for the share, which leaves ?2 for the
        // city. Each column needs a partner with the Max_ prefix.
        for (const char* column : {"Dealer_Resources", "Sales_Resources", "Personnal", "Sales_Efficiency"}) {
            const std::string v = std::string("(") + column + " * 100)", m = std::string("(Max_") + column + " * 100)";
            set += (set.empty() ? "" : ", ") + std::string(column) + " = (" + v + " + (" + m + " - " + v +
                   ") * ?1) / 100.0";
        }
        run("UPDATE BranchInfo SET " + set + " WHERE Company_ID = 0 AND City_ID = ?2", {written, cityId});
        // The price is cut to whole units, and a branch with no gap still gets its row, with a
        // cost of 0.
        run("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES ((SELECT IFNULL(MAX(IndexID), "
            "0) + 1 FROM MiscExpenditures), 0, 'RetoolBranch', ?, 1)",
            {static_cast<std::int64_t>(static_cast<std::uint64_t>(price))});
    }
}

// Works on company 0. Kinds 1 to 5 scale one group of wages, 6 all of them, 7 sell prices, 8
// marketing budgets; 9 retools factories, 10 branches, and 11 sets the automatic wage margin.
// Anything else returns before the unit is opened.
void GameData::adjustCompanyWide(int, float factor, int kind) {
    if (kind < 1 || kind > 11) return;
    const int year = getCurrentYear(true);
    // The factor enters every statement with six decimals: a slider's 0.35 x 2 scales by
    // exactly 0.7, so 10,000 becomes 7,000 and not 6,999.
    const double f = sixDecimalValue(factor);
    monthStep("adjustCompanyWide", [&] {
        if (kind <= 5) {
            scaleWages(*this, kind, f);
        } else if (kind == 6) {
            // The five kinds write to separate tables, so no wage is scaled twice.
            for (int k = 1; k <= 5; ++k) scaleWages(*this, k, f);
        } else if (kind == 7) {
            // Prices keep their fractions here, unlike the marketing budgets below, which are cut
            // to integers.
            run("UPDATE CarDistro SET SellPrice = SellPrice * ? WHERE Company_ID = 0", {f});
        } else if (kind == 8) {
            std::string sql = "UPDATE Marketing SET ";
            // Budget and share columns are paired by index, so both arrays must list the media in
            // the same order. The cast drops fractions: a budget of 999 at 0.5 becomes 499.
            for (int m = 0; m < marketing::kMedia; ++m) {
                if (m) sql += ", ";
                sql += std::string(marketing::kBudgetColumns[m]) + " = CAST(" + marketing::kBudgetColumns[m] +
                       " * ?1 AS INTEGER), " + marketing::kShareColumns[m] + " = " + marketing::kShareColumns[m] + " * ?1";
            }
            run(sql + " WHERE CompanyID = 0", {f});
            // A share never exceeds the full budget, for any company.
            for (const char* share : marketing::kShareColumns)
                run(std::string("UPDATE Marketing SET ") + share + " = 1 WHERE " + share + " > 1", {});
        } else if (kind == 9) {
            std::vector<int> cities;
            // The city ids are read out first, so this query is finished before retoolOne starts
            // updating the table it reads.
            for (db::Query q = query("SELECT City_ID FROM FactoryInfo WHERE Company_ID = 0"); q.next();)
                cities.push_back(q.integer(0));
            for (int city : cities) {
                float maxima[4] = {0, 0, 0, 0}, values[4] = {0, 0, 0, 0};
                int buildYear = 0;
                // The loops below read by position: columns 0 to 3 are the maxima, 4 the build
                // year and 5 to 8 the values in the same order as the maxima. A change to the
                // select list has to be carried into those indexes.
                for (db::Query q = query("SELECT Max_OverallVAL, Max_EfficentcyVAL, Max_QualityVAL, Max_SpeedVAL, "
                                         "BuildYear, OverallVAL, EfficentcyVAL, QualityVAL, SpeedVAL FROM FactoryInfo "
                                         "WHERE Company_ID = 0 AND City_ID = ?",
                                         {city});
                     q.next();) {
                    for (int i = 0; i < 4; ++i) maxima[i] = static_cast<float>(q.real(i));
                    buildYear = q.integer(4);
                    for (int i = 0; i < 4; ++i) values[i] = static_cast<float>(q.real(5 + i));
                }
                const std::int64_t cost = factoryRetoolCost(maxima, values, buildYear, year);
                // The factor runs to twice the share: 2 closes the whole gap, 1 half of it. The
                // raw factor is passed on because retoolOne does its own six-decimal rounding.
                retoolFactoriesAndBranches(city, 0, static_cast<std::uint64_t>(cost), factor * 0.5f);
            }
        } else if (kind == 10) {
            const float half = factor * 0.5f;
            std::vector<int> cities;
            // As with the factories, the ids are collected before any branch row is changed.
            for (db::Query q = query("SELECT City_ID FROM BranchInfo WHERE Company_ID = 0"); q.next();)
                cities.push_back(q.integer(0));
            for (int city : cities) {
                double maxima[4] = {0, 0, 0, 0}, values[4] = {0, 0, 0, 0};
                int yearBuilt = 0;
                for (db::Query q = query("SELECT Max_Dealer_Resources, Max_Sales_Resources, Max_Personnal, "
                                         "Max_Sales_Efficiency, YearBuilt, Dealer_Resources, Sales_Resources, Personnal, "
                                         "Sales_Efficiency FROM BranchInfo WHERE Company_ID = 0 AND City_ID = ?",
                                         {city});
                     q.next();) {
                    // Both sides are put in percent, so the ratio in branchRetoolCost stays the
                    // same apart from rounding.
                    for (int i = 0; i < 4; ++i) maxima[i] = static_cast<float>(q.real(i) * 100);
                    yearBuilt = q.integer(4);
                    for (int i = 0; i < 4; ++i) values[i] = static_cast<float>(q.real(5 + i) * 100);
                }
                const std::int64_t cost = branchRetoolCost(maxima, values, yearBuilt, year);
                retoolFactoriesAndBranches(city, 1, static_cast<std::uint64_t>(cost), half);
            }
        } else if (kind == 11) {
            // This sets the margin instead of scaling the old one, so repeating it has no further
            // effect. A factor of 0 gives 0.9, 1 gives 1.05 and 2 gives 1.2.
            run("UPDATE CompanyList SET AUTO_WAGE_MARGIN = 0.9 + 0.3 * (? * 0.5) WHERE ID = 0", {f});
        }
    });
}

// Kinds are 0 production lines, 1 branches, 2 engineers and research, 3 marketing, 4
// administration and 5 all of these. They sit one below the wage kinds of scaleWages, where 5
// means administration. Within each kind the standard wage is written first and strike demands
// then raise it, so the order of the statements matters.
void GameData::quickComputingFIller(int company, int kind) {
    if (kind == 5) {
        // Each division goes through its own guarded call, in the order 0 to 4.
        for (int k = 0; k <= 4; ++k) quickComputingFIller(company, k);
        return;
    }
    if (kind < 0 || kind > 4) return;
    guarded("\n Exception Occurred quickComputingFIller \n", [&] {
        const db::Values c{company};
        // The wage of a filled unit: the local city wage times the division's multiplier, plus 2.
        auto wage = [](const char* city, double multiplier) {
            // Returns SQL text, not a number. The city argument is itself SQL: a column of the row
            // being updated, so each row gets its own city's wage, or the headquarters subquery. A
            // City_WAGE of 10 with a multiplier of 1.5 gives 15 + 2 = 17.
            return "(SELECT ROUND(City_WAGE * " + std::to_string(multiplier) + ") + 2 FROM CitiesInfo WHERE City_ID = " +
                   city + ")";
        };
        // Relies on ?1 being the company in every statement that embeds it.
        const std::string hq = "(SELECT HQ_ID FROM CompanyList WHERE ID = ?1)";
        // The select must return a city id and then a wage, and the update must take company, city
        // and wage as ?1, ?2 and ?3. The updates passed in test for a lower wage, so they never
        // cut pay, and of several demands in one city the highest wins in any order.
        auto raiseToDemands = [&](const char* select, const std::string& update) {
            std::vector<std::pair<std::int64_t, double>> demands;
            for (db::Query q = query(select, c); q.next();) demands.emplace_back(q.int64(0), q.real(1));
            for (const auto& [city, demanded] : demands) run(update, {company, city, demanded});
        };
        if (kind == 0) {
            // Has to be read before the update below sets Current_Employees to the maximum, after
            // which the difference would be 0. Lines are netted against each other: 120 of 100 and
            // 50 of 60 give a surplus of 10. TOTAL yields 0 rather than NULL when there are no
            // lines.
            const std::int64_t surplus = readInt64(
                "SELECT CAST(TOTAL(Current_Employees - Max_Employees) AS INTEGER) FROM CarManufactor WHERE Company_ID = ? "
                "AND EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0",
                c, 0);
            if (surplus > 0) {
                run("UPDATE CompanyList SET FurloughedEmployees = FurloughedEmployees + ? WHERE ID = ?", {surplus, company});
            } else {
                // An exact match also comes this way, with hired at 0.
                const std::int64_t hired = -surplus;
                employingMoraleBoost(hired, company);
                // Furloughed staff are called back first, and the pool stops at 0: hiring 50 with
                // 30 furloughed empties it.
                run("UPDATE CompanyList SET FurloughedEmployees = MAX(FurloughedEmployees - ?, 0) WHERE ID = ?",
                    {hired, company});
            }
            run("UPDATE CarManufactor SET Current_Employees = Max_Employees, Wages = " + wage("CarManufactor.City_ID", 0.75) +
                    " WHERE Company_ID = ?1 AND EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0",
                c);
            raiseToDemands("SELECT CityID, ReqWage FROM Strike WHERE Type = 8 AND CompanyID = ?1",
                           "UPDATE CarManufactor SET Wages = ?3 WHERE Company_ID = ?1 AND City_ID = ?2 AND Wages < ?3");
        } else if (kind == 1) {
            // Strength here is Current_Max_Employees, and the wage follows each branch's own city.
            run("UPDATE BranchInfo SET Employees = Current_Max_Employees, Employee_Wage = " +
                    wage("BranchInfo.City_ID", 1.55) + " WHERE Company_ID = ?1",
                c);
            raiseToDemands("SELECT CityID, ReqWage FROM Strike WHERE Type = 1 AND CompanyID = ?1",
                           "UPDATE BranchInfo SET Employee_Wage = ?3 WHERE Company_ID = ?1 AND City_ID = ?2 AND "
                           "Employee_Wage < ?3");
        } else if (kind == 2) {
            // Engineers are paid by the headquarters city, so all rows in the four tables get the
            // same wage.
            for (const char* table : {"GearboxInfo", "EngineInfo", "ChassisInfo", "CarInfo"})
                run(std::string("UPDATE ") + table + " SET Engineers = MaxEngineers, Wages = " + wage(hq.c_str(), 2.3) +
                        " WHERE Company_ID = ?1",
                    c);
            // Research rows with an Amount of 0 or less keep their staff and wage.
            run("UPDATE Researching SET Employees = MaxEmployees, Wages = " + wage(hq.c_str(), 2.3) +
                    " WHERE CompanyID = ?1 AND Amount > 0",
                c);
            std::vector<double> demands;
            for (db::Query q = query("SELECT CityID, ReqWage FROM Strike WHERE Type IN (2, 3, 4, 5, 9) AND CompanyID = ? "
                                     "GROUP BY CityID",
                                     c);
                 q.next();)
                demands.push_back(q.real(1));
            // These wages are not tied to a city, so each demand is applied to all four tables and
            // to active research. From a wage of 40, demands of 50 and 60 end at 60 in either
            // order.
            for (double demanded : demands) {
                for (const char* table : {"GearboxInfo", "EngineInfo", "ChassisInfo", "CarInfo"})
                    run(std::string("UPDATE ") + table + " SET Wages = ?2 WHERE Company_ID = ?1 AND Wages < ?2",
                        {company, demanded});
                run("UPDATE Researching SET Wages = ?2 WHERE CompanyID = ?1 AND Wages < ?2 AND Amount > 0",
                    {company, demanded});
            }
            // Pending demands without a walk-out, by the kind of staff they concern.
            struct Demand {
                int type;
                // Its meaning follows the type: a branch id for 1, a company id for 6, a marketing
                // IndexID for 7, a factory id for 8 and a research type for 9. The statements for
                // 2 to 5 do not use it.
                std::int64_t unit;
                double wage;
            };
            std::vector<Demand> pending;
            for (db::Query q = query("SELECT Type, TypeID, ReqWage FROM Strike WHERE Strike = 0"); q.next();)
                pending.push_back({q.integer(0), q.int64(1), q.real(2)});
            // Indexed directly by the strike type; the empty slot 0 avoids an offset. A new type
            // needs both an entry here and a wider range check in the loop below.
            static const char* const statements[10] = {
                nullptr,
                "UPDATE BranchInfo SET Employee_Wage = ?3 WHERE Branch_ID = ?2 AND Employee_Wage < ?3",
                "UPDATE CarInfo SET Wages = ?3 WHERE Company_ID = ?1 AND Wages < ?3",
                "UPDATE ChassisInfo SET Wages = ?3 WHERE Company_ID = ?1 AND Wages < ?3",
                "UPDATE EngineInfo SET Wages = ?3 WHERE Company_ID = ?1 AND Wages < ?3",
                "UPDATE GearboxInfo SET Wages = ?3 WHERE Company_ID = ?1 AND Wages < ?3",
                "UPDATE CompanyList SET ADMIN_WAGES = ?3 WHERE ID = ?2 AND ADMIN_WAGES < ?3",
                "UPDATE Marketing SET Wages = ?3 WHERE CompanyID = ?1 AND IndexID = ?2 AND Wages < ?3",
                "UPDATE CarManufactor SET Wages = ?3 WHERE Company_ID = ?1 AND Factory_ID = ?2 AND Wages < ?3",
                "UPDATE Researching SET Wages = ?3 WHERE CompanyID = ?1 AND Type = ?2 AND Wages < ?3",
            };
            for (const Demand& d : pending)
                if (d.type >= 1 && d.type <= 9) {
                    // All three values are passed for every type, even where a statement skips ?1
                    // or ?2: SQLite counts parameters up to the highest number, which is 3 in each
                    // of them.
                    run(statements[d.type], {company, d.unit, d.wage});
                }
        } else if (kind == 3) {
            // Marketing.City refers to the row being updated, so each campaign is paid by its own
            // city.
            run("UPDATE Marketing SET Employees = MaxEmployes, Wages = " + wage("Marketing.City", 1.5) +
                    " WHERE CompanyID = ?1",
                c);
            raiseToDemands("SELECT CityID, ReqWage FROM Strike WHERE Type = 7 AND CompanyID = ?1",
                           "UPDATE Marketing SET Wages = ?3 WHERE CompanyID = ?1 AND City = ?2 AND Wages < ?3");
        } else if (kind == 4) {
            // Administration has only its wage set here, from the headquarters city; no headcount
            // is changed.
            run("UPDATE CompanyList SET ADMIN_WAGES = " + wage(hq.c_str(), 2.75) + " WHERE ID = ?1", c);
            std::vector<double> demands;
            // The demands are read out before CompanyList is updated, and the wage test in the
            // update lets the highest one stand.
            for (db::Query q = query("SELECT ReqWage FROM Strike WHERE Type = 6 AND CompanyID = ?", c); q.next();)
                demands.push_back(q.real(0));
            for (double demanded : demands)
                run("UPDATE CompanyList SET ADMIN_WAGES = ?2 WHERE ID = ?1 AND ADMIN_WAGES < ?2", {company, demanded});
        }
    });
}
