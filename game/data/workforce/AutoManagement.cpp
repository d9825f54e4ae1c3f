// Automatic management of the player's company: the automation switches, hiring to the
// maximum, wages to the local level with the pending wage demands met, and the locked
// lobbying, research and racing budgets. Lobbying funds and subsidies beside.
#include <fmt/format.h>

#include <cmath>
#include <list>
#include <string>
#include <vector>

#include "base/FastPow.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"

namespace {

// Ties the key of a switch's row in GameInfo to the GameData flag that mirrors it, so saveAutos
// can write both from one index.
struct AutoSwitch {
    const char* key;
    bool GameData::*member;
};

// The position in this table is the kind number that saveAutos takes, from 0 for AutoHire to 10
// for DisablePlatformSharing. saveAutos also tests for 4 (AutoProduce) and 9 (AutoSell) by number,
// so a new switch belongs at the end; one inserted earlier would shift those numbers.
const AutoSwitch kSwitches[] = {
    {"AutoHire", &GameData::autoHire},       {"AutoWage", &GameData::autoWage},
    {"LobbyLock", &GameData::lobbyLock},     {"AutoRetool", &GameData::autoRetool},
    {"AutoProduce", &GameData::autoProduce}, {"AutoMarket", &GameData::autoMarket},
    {"BankruptBid", &GameData::bankruptBid}, {"AutoBenefits", &GameData::autoBenefits},
    {"SaveAllContractedVehicles", &GameData::saveAllContractedVehicles},
    {"AutoSell", &GameData::autoSell},       {"DisablePlatformSharing", &GameData::disablePlatformSharing},
};

// The local wage of a row's city, and of the player's headquarters.
const char* const kHqWage = "(SELECT City_WAGE FROM CitiesInfo WHERE City_ID = (SELECT HQ_ID FROM CompanyList WHERE ID = 0))";

// The pattern is known only at run time, so a malformed one shows up as a format_error. The text
// then comes back unfilled instead of ending the caller's work.
std::string fillOne(const std::string& text, const std::string& value) {
    try {
        return fmt::format(fmt::runtime(text), value);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}  // namespace

// Stores the switch in GameInfo, then in the matching flag, then applies the side effects of kinds
// 4 and 9. A kind outside the table is ignored before it can index kSwitches.
void GameData::saveAutos(int value, int kind) {
    if (kind < 0 || kind >= static_cast<int>(sizeof(kSwitches) / sizeof(kSwitches[0]))) return;
    guarded("getting saveAutos..", [&] {
        // A save from before a switch existed lacks its row: the row is made, so the switch
        // survives the next load.
        const std::string key = kSwitches[kind].key;
        if (readInt64("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible = ?", {key}, 0) > 0)
            writeGameInfo(key, std::to_string(value));
        else
            run("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES (?, ?)", {key, std::to_string(value)});
        // The row holds the number as given while the flag keeps only zero or non-zero. It is set
        // after the write, so a write that throws leaves the flag at its old value.
        this->*kSwitches[kind].member = value != 0;
        // Kind 4 clears the player's district settings whether the switch goes on or off, because
        // value is not tested here.
        if (kind == 4) {
            run("UPDATE BranchInfo SET DistrictName = '', DistrictCityList = '', InheritShipping = 0 WHERE Company_ID = 0",
                {});
            run("UPDATE CarDistro SET DistrictLock = 0, DistrictName = '', DistrictCityList = '' WHERE Company_ID = 0",
                {});
        } else if (kind == 9 && value != 0) {
            // Turning on kind 9 puts the player's finished, non-racing cars on sale at the
            // branches listed. Turning it off removes no rows.
            std::list<std::string> cities;
            fillListOfBranches(0, cities, true);
            for (const std::string& cityText : cities) {
                const std::int64_t branch = getBranch(0, cityText);
                // The NOT IN test keeps cars already offered at the branch, with their prices, so
                // switching on twice adds no second row. The price is unit cost times a markup
                // that grows with the type's WealthIndex and steps up at 6: a cost of 10000 at
                // index 3 gives 1.9 + 0.25, or 21500, and at index 6 gives 2.35 + 0.5, or 28500.
                run("INSERT INTO CarDistro (Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
                    "SellPrice, Staff_Levels, Wages, Moral, sold_location_lastmonth, Sold_This_Month, Possible_Sales, "
                    "MaxDistance, LockDistance) SELECT 0, ?, ?, c.Car_ID, c.Name, c.Trim, c.CarType, c.unitcost * "
                    "(CASE WHEN t.WealthIndex < 6 THEN 1.9 + t.WealthIndex / 12.0 ELSE 2.35 + t.WealthIndex / 12.0 "
                    "END), 0, 0, 0, 0, 0, 0, 20004, 0 FROM CarInfo c LEFT OUTER JOIN CarTypes t ON t.CarType = "
                    "c.CarType WHERE c.Status = 1 AND c.Completion_Time = 0 AND c.Company_ID = 0 AND c.isRaceCar = 0 "
                    "AND c.Car_ID NOT IN (SELECT Car_ID FROM CarDistro WHERE Branch_ID = ?)",
                    {cityText, branch, branch});
                // A branch that hands down its shipping settings replaces the 20004 distance just
                // inserted. The update covers all the player's cars at the branch, so rows that
                // were there before take the branch's settings too.
                if (getBranchInheritShipping(branch)) {
                    std::int64_t distance = 12000;
                    std::string name, list;
                    for (db::Query q = query("SELECT MaxDistance, DistrictName, DistrictCityList FROM BranchInfo "
                                             "WHERE Branch_ID = ?", {branch});
                         q.next();) {
                        distance = q.int64(0);
                        name = q.text(1);
                        list = q.text(2);
                    }
                    // The lock follows from the city list: an empty list gives 0 and leaves the
                    // cars without a district, any other list gives 1.
                    run("UPDATE CarDistro SET MaxDistance = ?, DistrictLock = ?, DistrictName = ?, DistrictCityList = ? "
                        "WHERE Company_ID = 0 AND Branch_ID = ?",
                        {distance, list.empty() ? 0 : 1, name, list, branch});
                }
            }
        }
    });
}

// Stores the share of the full lobbying cost that autoLockedBudgets later spends, so 0.25 means a
// quarter. Nothing is spent here.
void GameData::lobbyLockPercent(float fraction) {
    guarded("getting lobbyLockPercent..", [&] { writeGameInfo("LobbyAmount", floatToString(fraction)); });
}

// Gives 0 when the row is missing or the read fails, while autoWagesToLocalLevel reads the column
// itself and starts from 1.
float GameData::getAutoWageMargin() {
    float margin = 0;
    guarded("getAutoWageMargin", [&] {
        margin = static_cast<float>(readReal("SELECT AUTO_WAGE_MARGIN FROM CompanyList WHERE ID = 0", {}, 0.0));
    });
    return margin;
}

// Runs one automation step by number; any other number does nothing. The four steps let database
// errors through, and they are caught here, so an error ends the rest of that step but does not
// reach the caller. Other exception types still pass through.
void GameData::autoSet(int kind) {
    try {
        if (kind == 0) autoHireToMaximum();
        else if (kind == 1) autoWagesToLocalLevel();
        else if (kind == 2) autoLockedBudgets();
        else if (kind == 3) autoLockedRacingBudgets();
    } catch (const db::SQLiteException& e) {
        // The query that was running when the exception came is freed before the error is logged.
        statement_->FreeQuery();
        // One line: the head, the details, then which switch was running.
        logMessage("\nException Occured getting autoSet...\n" + e.GetString() + " switcher" + std::to_string(kind));
    }
}

// Squares the furlough count with the gap in the factories first, then fills each kind of
// workplace whose wages are close enough to the local level.
void GameData::autoHireToMaximum() {
    // The sum is current staff minus places, so a negative d means open jobs. It has to be read
    // before the CarManufactor update below, which closes the very gap it measures. Rows made for
    // engine, chassis or gearbox contracts are left out in both places.
    const std::int64_t d = readInt64(
        "SELECT CAST(TOTAL(Current_Employees - Max_Employees) AS INTEGER) FROM CarManufactor WHERE Company_ID = 0 AND "
        "EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0",
        {}, 0);
    // With 60 workers for 100 places d is -40: the morale boost gets 40 and the furloughed count
    // drops by 40, but not below 0. With d at 0 the update subtracts nothing.
    if (d <= 0) {
        if (d < 0) employingMoraleBoost(static_cast<int>(-d), 0);
        run("UPDATE CompanyList SET FurloughedEmployees = MAX(0, FurloughedEmployees - ?) WHERE ID = 0", {-d});
    } else {
        // More workers than places: the surplus joins the furloughed count.
        run("UPDATE CompanyList SET FurloughedEmployees = FurloughedEmployees + ? WHERE ID = 0", {d});
    }
    // The rates go through their text form, so the SQL below works with the decimals of that text
    // and not with the longer tail of a widened float.
    const double r1 = std::stod(floatToString(getEconomicRateByType(1)));
    const double r2 = std::stod(floatToString(getEconomicRateByType(2)));
    const double r3 = std::stod(floatToString(getEconomicRateByType(3)));
    const double r4 = std::stod(floatToString(getEconomicRateByType(4)));
    // The car teams' mark takes the engineers' curve at the calendar year itself, so with
    // dynamic wages the curve lies far below its band and the mark is the band's floor.
    float carTeams = 2.0f;
    if (dynamicWages) {
        // For 1950 the bracket is about 12.7 - 190.1 + 3, or -174, so with a positive stock rate
        // the result is negative and the clamp below lifts it to 1.5.
        const float y = static_cast<float>(currentYear);
        const float v = static_cast<float>(y * 0.0065 - fasterPow(y, 2) * 0.00005 + 3) *
                        static_cast<float>(static_cast<double>(getStockRate()) + 0.1);
        carTeams = v < 1.5f ? 1.5f : v > 4.0f ? 4.0f : v;
    }
    const double r4cars = std::stod(floatToString(carTeams));
    const std::string hq = kHqWage;
    // Staff are filled up only where pay reaches 95 percent of the rounded local mark. With a city
    // wage of 100 and a rate of 1.2 the mark is 120, so a branch paying 115 is filled and one
    // paying 113 is not. A city without a wage makes the comparison NULL, and the row stays as it
    // is.
    run("UPDATE BranchInfo SET Employees = Current_Max_Employees WHERE Company_ID = 0 AND Employees != "
        "Current_Max_Employees AND Employee_Wage >= 0.95 * ROUND((SELECT City_WAGE FROM CitiesInfo c WHERE c.City_ID "
        "= BranchInfo.City_ID) * ?)",
        {r1});
    // Car teams must reach the full mark, without the 5 percent allowance of the other updates,
    // and are measured against the headquarters city. Only cars still in development take
    // engineers.
    run("UPDATE CarInfo SET Engineers = MaxEngineers WHERE Company_ID = 0 AND Engineers != MaxEngineers AND "
        "Completion_Time > 0 AND Wages >= ROUND(" + hq + " * ?)",
        {r4cars});
    run("UPDATE CarManufactor SET Current_Employees = Max_Employees WHERE Company_ID = 0 AND Current_Employees != "
        "Max_Employees AND EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0 AND Wages >= 0.95 * "
        "ROUND((SELECT City_WAGE FROM CitiesInfo c WHERE c.City_ID = CarManufactor.City_ID) * ?)",
        {r2});
    // The three design tables name their remaining time differently, so each table travels with
    // its own column. A design with nothing left to do gets no engineers.
    const std::pair<const char*, const char*> designs[] = {
        {"ChassisInfo", "Finished_Turns"}, {"EngineInfo", "finDate"}, {"GearboxInfo", "Finish_Turns"}};
    for (const auto& [table, progress] : designs)
        run(std::string("UPDATE ") + table + " SET Engineers = MaxEngineers WHERE Company_ID = 0 AND Engineers != "
                "MaxEngineers AND " + progress + " > 0 AND Wages >= 0.95 * ROUND(" + hq + " * ?)",
            {r4});
    // This table has its own column names, CompanyID, City and MaxEmployes, and the SQL has to
    // follow that spelling.
    run("UPDATE Marketing SET Employees = MaxEmployes WHERE CompanyID = 0 AND Employees != MaxEmployes AND Wages >= "
        "0.95 * ROUND((SELECT City_WAGE FROM CitiesInfo c WHERE c.City_ID = Marketing.City) * ?)",
        {r3});
    // Research without a budget gets no staff, except type 5, which is filled even when its Amount
    // is 0.
    run("UPDATE Researching SET Employees = MaxEmployees WHERE CompanyID = 0 AND Employees != MaxEmployees AND "
        "(Amount > 0 OR Type = 5) AND Wages >= 0.95 * ROUND(" + hq + " * ?)",
        {r4});
}

// Works in two passes: the player's wages are first set from city wage, rate and margin, then the
// open demands raise what is still too low. The order matters, since the first pass overwrites
// wages and would undo a demand met before it.
void GameData::autoWagesToLocalLevel() {
    // A margin of 1 is neutral, because the formulas use rate + margin - 1. With a city wage of
    // 100, a rate of 1.2 and a margin of 1.05 the pay is 2 + ROUND(100 * 1.25), or 127.
    double margin = 1;
    for (db::Query q = query("SELECT AUTO_WAGE_MARGIN FROM CompanyList WHERE ID = 0"); q.next();) margin = q.real(0);
    auto rate = [&](int k) { return std::stod(floatToString(getEconomicRateByType(k))); };
    const std::string hq = kHqWage;
    const std::string hqWage = "(SELECT City_WAGE FROM CitiesInfo WHERE City_ID = ?)";
    run("UPDATE CarManufactor SET Wages = 2 + ROUND((SELECT City_WAGE FROM CitiesInfo c WHERE c.City_ID = "
        "CarManufactor.City_ID) * (? + ? - 1)) WHERE Company_ID = 0",
        {rate(2), margin});
    run("UPDATE BranchInfo SET Employee_Wage = 2 + ROUND((SELECT City_WAGE FROM CitiesInfo c WHERE c.City_ID = "
        "BranchInfo.City_ID) * (? + ? - 1)) WHERE Company_ID = 0",
        {rate(1), margin});
    // Finished designs get the new wage as well; unlike the hiring step, this one has no test on
    // remaining time.
    for (const char* table : {"GearboxInfo", "EngineInfo", "ChassisInfo", "CarInfo"})
        run(std::string("UPDATE ") + table + " SET Wages = 2 + ROUND(" + hq + " * (? + ? - 1)) WHERE Company_ID = 0",
            {rate(4), margin});
    run("UPDATE Marketing SET Wages = 2 + ROUND((SELECT City_WAGE FROM CitiesInfo c WHERE c.City_ID = Marketing.City) "
        "* (? + ? - 1)) WHERE CompanyID = 0",
        {rate(3), margin});
    // The headquarters city is bound as the first parameter here, so its ID must stay ahead of the
    // rate and the margin in the list.
    run("UPDATE Researching SET Wages = 2 + ROUND(" + hqWage + " * (? + ? - 1)) WHERE CompanyID = 0 AND (Amount > 0 "
        "OR Type = 5)",
        {getHQIDFromCompanyID(0), rate(4), margin});
    // Administration pay adds 1 instead of 2 and is not rounded in the statement.
    run("UPDATE CompanyList SET ADMIN_WAGES = 1 + " + hq + " * (? + ? - 1) WHERE ID = 0", {rate(5), margin});

    // Pending wage demands of every company that have not turned into strikes are met.
    struct Demand {
        int type;
        std::int64_t typeId, company, wage, city;
    };
    // The demands are copied out first, so no wage update runs while the Strike query is still
    // being read.
    std::vector<Demand> demands;
    // Several demands for the same workplace collapse into the highest one: 110 and 130 become a
    // single demand for 130.
    for (db::Query q = query("SELECT Type, TypeID, CompanyID, MAX(ReqWage), CityID FROM Strike WHERE Strike = 0 GROUP BY "
                             "Type, TypeID, CompanyID, CityID");
         q.next();)
        demands.push_back({q.integer(0), q.int64(1), q.int64(2), q.int64(3), q.int64(4)});
    // The type picks the table and how its rows are found. The "< ?" test in each update means a
    // demand can only raise pay: 130 lifts a wage of 127, while 120 changes nothing.
    for (const Demand& d : demands) {
        switch (d.type) {
        case 1:
            // Branch staff are found by company and city; the TypeID of the demand is not used.
            run("UPDATE BranchInfo SET Employee_Wage = ? WHERE Company_ID = ? AND City_ID = ? AND Employee_Wage < ?",
                {d.wage, d.company, d.city, d.wage});
            break;
        case 2:
            run("UPDATE CarInfo SET Wages = ? WHERE Car_ID = ? AND Wages < ?", {d.wage, d.typeId, d.wage});
            break;
        case 3:
            run("UPDATE ChassisInfo SET Wages = ? WHERE Chassis_ID = ? AND Wages < ?", {d.wage, d.typeId, d.wage});
            break;
        case 4:
            run("UPDATE EngineInfo SET Wages = ? WHERE Engine_ID = ? AND Wages < ?", {d.wage, d.typeId, d.wage});
            break;
        case 5:
            run("UPDATE GearboxInfo SET Wages = ? WHERE Gearbox_ID = ? AND Wages < ?", {d.wage, d.typeId, d.wage});
            break;
        case 6:
            run("UPDATE CompanyList SET ADMIN_WAGES = ? WHERE ID = ? AND ADMIN_WAGES < ?", {d.wage, d.company, d.wage});
            break;
        case 7:
            run("UPDATE Marketing SET Wages = ? WHERE CompanyID = ? AND City = ? AND Wages < ?",
                {d.wage, d.company, d.city, d.wage});
            break;
        case 8:
            // Matches the factory by its ID or any factory of the same company in that city, so
            // one demand can raise several factories.
            run("UPDATE CarManufactor SET Wages = ? WHERE (Factory_ID = ? OR (Company_ID = ? AND City_ID = ?)) AND "
                "Wages < ?",
                {d.wage, d.typeId, d.company, d.city, d.wage});
            break;
        case 9:
            run("UPDATE Researching SET Wages = ? WHERE Type = ? AND Wages < ?", {d.wage, d.typeId, d.wage});
            break;
        default:
            break;
        }
    }
}

// Sets the player's lobbying funds while lobbyLock is on, then the budgets of the locked research
// rows, which do not depend on that switch.
void GameData::autoLockedBudgets() {
    if (lobbyLock) {
        const auto cost = static_cast<std::int64_t>(getLobbyingCost(0));
        // Without a stored LobbyAmount the fraction stays 0 and the lobbying funds are set to 0. A
        // cost of 200000 with a fraction of 0.25 gives 50000.
        double fraction = 0;
        if (auto v = readGameInfoValue("LobbyAmount", true)) fraction = v->real;
        setLobbyFunds(static_cast<std::int64_t>(double(cost) * fraction));
    }
    std::vector<int> types;
    for (db::Query q = query("SELECT Type FROM Researching WHERE CompanyID = 0 AND Lock = 1"); q.next();)
        types.push_back(q.integer(0));
    // Base amounts for research types 1 to 4, indexed by type - 1. The range test below keeps
    // other types, such as 5, from reading outside the array.
    const std::int64_t bases[] = {800000, 1000000, 800000, 1200000};
    for (int type : types) {
        if (type < 1 || type > 4) continue;
        // The base grows with the year factor and loses its fraction before Percent is applied.
        // For type 2 at a factor of 1.5 it is 1500000, and a Percent of 0.4 makes the budget
        // 600000.
        const auto n = static_cast<std::int64_t>(yearFactor1_04 * static_cast<float>(bases[type - 1]));
        run("UPDATE Researching SET Amount = Percent * ? WHERE Type = ? AND CompanyID = 0", {n, type});
    }
}

// Recomputes the funding of each locked budget from its slider, so the amount keeps up with the
// year factors while the slider stays put.
void GameData::autoLockedRacingBudgets() {
    struct Budget {
        double fundMod, slider;
        std::int64_t index;
    };
    std::vector<Budget> budgets;
    for (db::Query q = query("SELECT SeriesFundMod, IndexID, FundingSlider FROM RacingBudget WHERE LockBudget = 1");
         q.next();)
        budgets.push_back({q.real(0), q.real(2), q.int64(1)});
    // The stored year factors already hold the frozen year while the factors are frozen.
    const double f6 = yearFactor1_06;
    const float f3 = yearFactor1_03;
    for (const Budget& b : budgets) {
        // The slider runs from low at 0 to high at 1, and high is built on top of low. With
        // fundMod and both factors at 1, low is 20000 and high is 100000 + 20000, so a slider of
        // 0.5 gives 70000.
        const auto low = static_cast<std::int64_t>(b.fundMod * 15000 * f6 + double(f3 * 5000.0f));
        const auto high = static_cast<std::int64_t>(b.fundMod * 75000 * f6 + double(f3 * 25000.0f) + double(low));
        const auto funding = static_cast<std::int64_t>(double(high - low) * b.slider + double(low));
        run("UPDATE RacingBudget SET Funding = ? WHERE IndexID = ?", {funding, b.index});
    }
}

// The effect flag wins over current; with both false the figure of the last turn is read. A
// missing row or a failed read gives 0.
std::int64_t GameData::getLobbyFunds(int company, bool effect, bool current) {
    std::int64_t funds = 0;
    guarded("\nException Getting Lobby Funds \n", [&] {
        const char* column = effect ? "EFFECT_COST_LOBBYING" : current ? "COST_LOBBYING" : "COST_LASTTURN_LOBBYING";
        funds = readInt64(std::string("SELECT CAST(") + column + " AS INTEGER) FROM CompanyList WHERE ID = ?",
                          {company}, 0);
    });
    return funds;
}

// Reads the running total that subsidiseFactories adds to, for the player only.
std::int64_t GameData::getLobbySavings() {
    std::int64_t savings = 0;
    guarded("\nException Getting Lobby Savings \n", [&] {
        savings = readInt64("SELECT CAST(LOBBYING_SAVINGS AS INTEGER) FROM CompanyList WHERE ID = 0", {}, 0);
    });
    return savings;
}

// Writes the player's current figure, the one getLobbyFunds returns with effect false and current
// true.
void GameData::setLobbyFunds(std::int64_t amount) {
    guarded("\nException Updating Lobby funds \n",
            [&] { run("UPDATE CompanyList SET COST_LOBBYING = ? WHERE ID = 0", {amount}); });
}

// Both outputs keep the caller's values when the row is missing or the query fails, so they should
// be initialised before the call.
void GameData::getAdminData(std::uint32_t& staff, std::int32_t& wage) {
    guarded("\nException Getting Admin Data \n", [&] {
        for (db::Query q = query("SELECT ADMIN_EMPS, ADMIN_WAGES FROM CompanyList WHERE ID = 0"); q.next();) {
            staff = static_cast<std::uint32_t>(q.int64(0));
            wage = static_cast<std::int32_t>(q.int64(1));
        }
    });
}

void GameData::setAdminWages(std::uint32_t wage) {
    guarded("\nException updating admin's pay \n", [&] {
        run("UPDATE CompanyList SET ADMIN_WAGES = ? WHERE ID = 0", {static_cast<std::int64_t>(wage)});
    });
}

// May take part of the cost off a factory build in return for lobbying. A roll decides whether
// there is a subsidy and a second draw how large it is; buildCost is changed in place.
void GameData::subsidiseFactories(int company, std::uint64_t& buildCost) {
    guarded("\nException Subsidising Factories \n", [&] {
        double effect = 0;
        // Administration morale of 60 or less returns no row, so effect stays 0 and the method
        // ends at the test below.
        for (db::Query q = query("SELECT EFFECT_COST_LOBBYING FROM CompanyList WHERE ID = ? AND ADMIN_MORAL > 60",
                                 {company});
             q.next();)
            effect = q.real(0);
        if (effect < 1) return;
        const auto ratio = static_cast<float>(effect / getLobbyingCost(company));
        // Chance is capped at 10 once lobbying covers its full cost. It is compared with a roll
        // over a range of 500, so even the cap wins only for rolls 0 to 9, and a chance of 2.5
        // wins for 0, 1 and 2.
        const float chance = ratio > 1 ? 10.0f : ratio * 10.0f;
        const std::uint32_t r = random_->nextIntUpTo(500);
        if (!(chance > static_cast<float>(r))) return;
        // The chance also sets the ceiling of the subsidy, at most half of the cost. With a chance
        // of 5 the share is 0.25, so a draw of 0.4 on a cost of 1000000 pays 100000.
        const double share = chance / 10.0 * 0.5;
        const double u = (static_cast<double>(random_->nextInt()) + 0.5) / 4294967296.0;
        const auto subsidy = static_cast<std::uint64_t>(u * share * static_cast<double>(buildCost));
        // The savings total and the player's memo belong to one savepoint. The caller's cost is
        // lowered only after the release, so an exception before it leaves buildCost as it was.
        db::Savepoint savepoint(*statement_, "subsidiseFactories");
        run("UPDATE CompanyList SET LOBBYING_SAVINGS = LOBBYING_SAVINGS + ? WHERE ID = ?",
            {static_cast<std::int64_t>(subsidy), company});
        if (company == 0)
            insertMemo(1, word(179), fillOne(word(180), std::to_string(subsidy)), getCurrentTurn(true),
                       getCurrentYear(true), 0, "", 0, 0, false, 1);
        savepoint.Release();
        buildCost -= subsidy;
    });
}
