// What a rival's planner asks before it chooses goals: the value of each candidate goal
// and a few plain facts about the company (owner, home at war, last year's results).
// Every query answers its neutral value on a database error.
#include <cmath>
#include <cstdlib>

#include "data/core/GameData.h"

namespace {

// A uniform draw in (0, 1), the planner's gate form.
double uniform(RandomGenerator& random) { return random.nextRealExclusive(1.0); }

}  // namespace

// Scores 8 or 0, with nothing between. A company without any lines passes at once; otherwise its
// factories must be nearly full on average and this year's profit must clear the bar.
float GameData::aiBuildFactoryGoalData(int company) {
    float value = 0;
    guarded("Exception Occured at aiBuildFactoryGoalData.\n", [&] {
        const std::int64_t capacity =
            readInt64("SELECT CAST(TOTAL(MaxCarsInProduction) AS INTEGER) FROM FactoryInfo WHERE Company_ID = ?", {company}, 0);
        // The total is 0 both for a company with no factories and for one whose factories have no
        // lines, so neither has to show a profit first.
        if (capacity == 0) {
            value = 8.0f;
            return;
        }
        // This is the mean of each factory's own ratio, not the pooled one: 100 of 100 lines and
        // 10 of 20 give 0.75, although 110 of 120 are busy. A factory without lines counts as 0
        // and pulls the mean down.
        const double used = readReal("SELECT AVG(CASE WHEN MaxCarsInProduction > 0 THEN CarsInProduction * 1.0 / "
                                     "MaxCarsInProduction ELSE 0 END) FROM FactoryInfo WHERE Company_ID = ?", {company}, 0);
        // The year's profit reads every company's months: it is asked only of lines nearly full.
        if (!(used > 0.9)) return;
        // Only rows later than last year count, so the sum starts again with each new year while
        // the bar is not scaled to the months elapsed.
        const double profit = readReal("SELECT TOTAL(Income - Expenses) FROM MonthlyFiscalsBreakdown WHERE CompanyID = ? "
                                       "AND Year > ?", {company, getCurrentYear(true) - 1}, 0);
        if (profit > 35000.0 * yearFactor(1.04f)) value = 8.0f;
    });
    return value;
}

// Scores 3 only if most lines stand idle, another factory would remain, the headquarters city's
// government is 1 and there is a factory that aiCloseFactory could pick.
float GameData::aiCloseFactoryGoalData(int company) {
    float value = 0;
    guarded("looking up aiCloseFactoryGoalData", [&] {
        double used = 0, capacity = 0;
        std::int64_t count = 0;
        for (db::Query q = query("SELECT TOTAL(CarsInProduction), TOTAL(MaxCarsInProduction), COUNT(*) FROM FactoryInfo "
                                 "WHERE Company_ID = ?", {company});
             q.next();) {
            used = q.real(0);
            capacity = q.real(1);
            count = q.int64(2);
        }
        // The capacity test comes first because it guards the division. Use is pooled here: 30
        // busy lines of 200 give 0.15 and go on, 50 of 200 give 0.25 and stop.
        if (capacity <= 0 || used / capacity >= 0.25 || count < 2) return;
        if (getCityGovernment(getHQIDFromCompanyID(company)) != 1) return;
        // The same idle-and-old condition as in aiCloseFactory; keep the two in step, or the goal
        // may be chosen with nothing to sell. In 1930 it matches factories built in 1919 or
        // earlier.
        if (readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = ? AND CarsInProduction = 0 AND BuildYear < ?",
                      {company, getCurrentYear(true) - 10}, 0) > 0)
            value = 3.0f;
    });
    return value;
}

float GameData::aiCloseBranchGoalData(int company) {
    float value = 0;
    guarded("looking up aiCloseBranchGoalData", [&] {
        // SQL yields the comparison as 1 or 0, and a company without a row falls back to 0. Which
        // branches go is decided later by aiCloseBranch, which may find none.
        if (readInt64("SELECT COST_MANAGEMENT > INCOME_TURN FROM CompanyList WHERE ID = ?", {company}, 0) == 1) value = 4.0f;
    });
    return value;
}

float GameData::aiReducePriceGoalData(int company) {
    float value = 0;
    guarded("looking up aiReducePriceGoalData", [&] {
        const bool spare = readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = ? AND CarsInProduction < "
                                     "MaxCarsInProduction", {company}, 0) > 0;
        if (spare) {
            // With spare lines a draw above 2 stands as the value. A lower one is thrown away and
            // drawn again below, so spare capacity gets two chances at a high value and unsold
            // offers alone get one.
            const std::uint32_t r = random_->nextIntUpTo(4);
            if (r > 2) {
                value = static_cast<float>(r);
                return;
            }
        }
        const bool unsold = readInt64("SELECT COUNT(*) FROM CarDistro WHERE Company_ID = ? AND Possible_Sales = 0 AND "
                                      "Sold_This_Month = 0 AND sold_location_lastmonth = 0", {company}, 0) > 0;
        if (spare || unsold) value = static_cast<float>(random_->nextIntUpTo(4));
    });
    return value;
}

float GameData::aiIncreasePriceGoalData(int company) {
    float value = 0;
    // Demand needs one offer whose possible sales exceed about a third of this month's: with 300
    // sold, 100 possible is enough (above 99), 99 is not.
    guarded("looking up aiIncreasePriceGoalData", [&] {
        // One offer is enough: the search stops at the first.
        const bool demand = readInt64("SELECT EXISTS (SELECT 1 FROM CarDistro WHERE Company_ID = ? AND Possible_Sales > "
                                      "Sold_This_Month * 0.33)", {company}, 0) > 0;
        const bool losing = readInt64("SELECT INCOME_TURN < COST_TOTAL_TURN AND INCOME_YTD < COST_TOTAL_YTD FROM "
                                      "CompanyList WHERE ID = ?", {company}, 0) == 1;
        // The draw is made only for a company losing money both this turn and over the year, so
        // other companies do not advance the random sequence here.
        const bool losingAndDrawn = losing && random_->nextIntUpTo(1) == 0;
        if (demand || losingAndDrawn) value = static_cast<float>(random_->nextIntUpTo(2));
    });
    return value;
}

float GameData::aiMarketingGoalData(int company) {
    float value = 0;
    guarded("looking up aiMarketingGoalData", [&] {
        if (readInt64("SELECT (INCOME_YTD + INCOME_LASTYEAR) - (COST_TOTAL_YTD + COST_TOTAL_LASTTURN) > 0 FROM CompanyList "
                      "WHERE ID = ?", {company}, 0) == 1)
            value = static_cast<float>(random_->nextIntUpTo(5));
    });
    return value;
}

float GameData::aiLobbyGoalData(int company) {
    float value = 0;
    guarded("looking up aiLobbyGoalData", [&] {
        // Nearly the gate aiAdjustLobby applies before it changes the spending. With a tax payment
        // of 1000, spending 50 or 1200 scores 5, while 500 scores 0. The test against 0 keeps out
        // a company that spent nothing when its tax figure is negative.
        if (readInt64("SELECT (COST_LASTTURN_LOBBYING > LAST_TAX_PAYMENT AND COST_LASTTURN_LOBBYING != 0) OR "
                      "LAST_TAX_PAYMENT * 0.1 > COST_LASTTURN_LOBBYING FROM CompanyList WHERE ID = ?", {company}, 0) == 1)
            value = 5.0f;
    });
    return value;
}

float GameData::aiSellDesignGoalData(int company) {
    float value = 0;
    guarded("looking up aiSellDesignGoalData", [&] {
        static const char* const averages[] = {
            "SELECT AVG(Overall) FROM ChassisInfo WHERE Company_ID = ? AND Status > 0 AND YearBuilt < ? AND "
            "RoyalityComp = -1 AND Unit_Sell_Price = 0 AND RebadgeBuyPrice = -1",
            "SELECT AVG(OverallRating) FROM GearboxInfo WHERE Company_ID = ? AND Status > 0 AND YearBuilt < ? AND "
            "RoyalityComp = -1 AND Sell_Price = 0 AND RebadgeBuyPrice = -1",
            "SELECT AVG(overallRating) FROM EngineInfo WHERE Company_ID = ? AND Status > 0 AND yearbuilt < ? AND "
            "RoyalityComp = -1 AND sellcost = 0 AND RebadgeBuyPrice = -1",
        };
        const int year = getCurrentYear(true);
        for (const char* sql : averages) {
            const double average = readReal(sql, {company, year}, 0);
            // The distance of the average from 100 is the percentage chance: 70 and 130 both pass
            // about 30 times in 100, exactly 100 never does. The first part type to pass ends the
            // search; aiSellDesign then draws afresh for each design.
            if (100.0 * uniform(*random_) < std::fabs(100.0 - average)) {
                value = 5.0f;
                return;
            }
        }
    });
    return value;
}

float GameData::aiKillCarGoalData(int company) {
    float value = 0;
    guarded("looking up aiKillCarGoalData", [&] {
        // In 1930 this needs a vehicle built in 1923 or earlier. The bar is stricter than
        // aiKillCar's own, which also takes newer vehicles once the goal is chosen.
        if (readInt64("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = ? AND Status = 1 AND ? - YearBuilt > 6",
                      {company, getCurrentYear(true)}, 0) > 0)
            value = static_cast<float>(random_->nextIntUpTo(4));
    });
    return value;
}

bool GameData::companyOwnsSelf(int company) {
    bool own = false;
    guarded("\nException Occured companyOwnsSelf \n", [&] {
        own = readInt64("SELECT COUNT(*) FROM CompanyList WHERE ID = ?1 AND OWNER_ID = ?1 AND ACTIVE = 1", {company}, 0) > 0;
    });
    return own;
}

// Returns the government value of the headquarters city. An unknown company or city gives 1, as an
// error does.
int GameData::aiCompanyWar(int company) {
    int government = 1;
    guarded("\nException Occured in aiCompanyWar. \n", [&] {
        government = static_cast<int>(readInt64("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID = (SELECT HQ_ID FROM "
                                                "CompanyList WHERE ID = ?)", {company}, 1));
    });
    return government;
}

// Hands back last year's totals. Without a matching row both references keep what the caller put
// in them, so set them before the call.
void GameData::getCompanyCarsInCity(int company, std::int64_t& income, std::int64_t& costs) {
    guarded("\nException Occured Processing getCompanyCarsInCity \n", [&] {
        for (db::Query q = query("SELECT COST_TOTAL_LASTYEAR, INCOME_LASTYEAR FROM CompanyList WHERE ID = ?", {company});
             q.next();) {
            // Costs come out one higher than stored, so a stored 0 arrives as 1.
            costs = q.int64(0) + 1;
            income = q.int64(1);
        }
    });
}

float GameData::aiBuildBranch(int company) {
    float value = 0;
    guarded("\nException Occured aiBuildBranch\n", [&] {
        const int cities = getTotalCities();
        if (readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = ? AND CarsInProduction < MaxCarsInProduction",
                      {company}, 0) == 0)
            return;
        const std::int64_t branches = readInt64("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = ?", {company}, 0);
        std::int64_t available = 0;
        for (db::Query q = query("SELECT INCOME_TURN - COST_TOTAL_TURN, FUNDS_ONHAND + (LOC_MAX - LOC_BALANCE) FROM "
                                 "CompanyList WHERE ID = ?", {company});
             q.next();) {
            // Reach is the cash in hand plus the credit still undrawn.
            const std::int64_t profit = q.int64(0), reach = q.int64(1);
            if (static_cast<float>(profit) > -100000.0f * yearFactor(1.02f))
                available = reach + profit;
            // A world without cities gives inf or NaN here, which fails the test like a large share.
            else if (static_cast<float>(reach) > 1000000.0f * yearFactor(1.05f) &&
                     static_cast<double>(branches) / cities < 0.07)
                available = reach + 100 * profit;
        }
        if (available > 100000) value = static_cast<float>(random_->nextIntUpTo(6));
    });
    return value;
}

float GameData::getAIBranchCapitaMod(int company) {
    // An error divides what was read so far: 1 / 1 before the world's mean, 1 / divisor after it.
    float divisor = 1, mean = 1;
    guarded("\nException Occured getAIBranchCapitaMod \n", [&] {
        // The divisor is one and a half times the world's mean: with a world mean of 200, branch
        // cities averaging 240 give 240 / 300 = 0.8. A city counts once however many branches the
        // company has there.
        divisor = static_cast<float>(readReal("SELECT AVG(City_CAP) FROM CitiesInfo", {}, 0.0) * 1.5);
        mean = static_cast<float>(readReal(
            "SELECT AVG(City_CAP) FROM CitiesInfo WHERE City_ID IN (SELECT City_ID FROM BranchInfo WHERE Company_ID = ?)",
            {company}, 0.0));
    });
    // Cities all without capita would give 0 / 0, which the caller's cap at 1 would read as the richest.
    if (mean == 0 && divisor == 0) return 0.0f;
    return mean / divisor;
}

std::vector<std::string> GameData::getDebugAI() {
    std::vector<std::string> logos;
    guarded("\nException Occured Processing getDebugAI \n", [&] {
        // An error midway leaves the logos read so far in the list.
        for (db::Query q = query("SELECT LOGO FROM CompanyList"); q.next();) logos.push_back(q.text(0));
    });
    return logos;
}

void GameData::aiStuffChecker() {
    // There is no condition, so the news rows of all companies go at once.
    guarded("aiStuffChecker", [&] { run("DELETE FROM AINews", {}); });
}
