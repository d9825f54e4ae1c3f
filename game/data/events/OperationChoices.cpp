// The player's answers to the memos about the running business: money running out,
// governments turned hostile, worn factories and run-down branches, a strike, war
// production. Each acts at once; its result row carries only the memo's data and, for the
// money memo, the chosen measure's text.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/FastPow.h"
#include "data/core/GameData.h"
#include "data/events/ActionChoiceRecord.h"
#include "data/events/ActionMemoRow.h"

namespace {

// Marketing, racing, lobbying and research stop.
void cutSpending(GameData& gd, int company) {
    gd.run("DELETE FROM Marketing WHERE CompanyID = ?", {company});
    gd.run("DELETE FROM RacingBudget WHERE CompID = ?", {company});
    gd.run("UPDATE CompanyList SET COST_LOBBYING = 0 WHERE ID = ?", {company});
    gd.run("UPDATE Researching SET Amount = 0, Employees = 0, Percent = 0 WHERE CompanyID = ?", {company});
}

// How far a facility's four values lie below their maxima, in whole percent, in single
// precision: |trunc(100 - (1 + values) / (1 + maxima) x 100)|.
int shortfall(const float values[4], const float maxima[4]) {
    const float v = values[0] + values[1] + values[2] + values[3];
    const float m = maxima[0] + maxima[1] + maxima[2] + maxima[3];
    return std::abs(static_cast<int>(100.0f - (1.0f + v) / (1.0f + m) * 100.0f));
}

// Restores the player's worn factories (wear below 0.93) to their maxima, each at its cost.
void restoreWornFactories(GameData& gd) {
    const int year = gd.getCurrentYear(true);
    for (std::int64_t city : gd.readInt64s("SELECT City_ID FROM FactoryInfo WHERE Company_ID = 0 AND "
                                           "EquipWearVAL < 0.93",
                                           {})) {
        const std::string place = std::to_string(city);
        float values[4] = {}, maxima[4] = {};
        int built = 0, finishing = 0;
        gd.getPlayerFactoryValuesInCity(values[0], values[1], values[2], values[3], place);
        gd.getPlayerFactoryMaxValuesInCity(maxima[0], maxima[1], maxima[2], maxima[3], built, place, finishing);
        const float age = fastPow(1.05f, static_cast<float>(year - built + 1));
        const auto cost = static_cast<std::int64_t>(age * 5000.0f * static_cast<float>(shortfall(values, maxima)) +
                                                    gd.yearFactor1_012 * 15000.0f);
        gd.retoolFactoriesAndBranches(static_cast<int>(city), 0, static_cast<std::uint64_t>(cost), 1.0f);
    }
}

// Restores the player's run-down branches (dealers below a quarter of their maximum).
void restoreRunDownBranches(GameData& gd) {
    const int year = gd.getCurrentYear(true);
    for (std::int64_t city : gd.readInt64s("SELECT City_ID FROM BranchInfo WHERE Company_ID = 0 AND "
                                           "Dealer_Resources < Max_Dealer_Resources * 0.25",
                                           {})) {
        const std::string place = std::to_string(city);
        float values[4] = {}, maxima[4] = {};
        int built = 0;
        gd.getPlayerBranchValuesInCity(values[0], values[1], values[2], values[3], place);
        gd.getPlayerBranchMaxValuesInCity(maxima[0], maxima[1], maxima[2], maxima[3], built, place);
        const int cost = shortfall(values, maxima) * (year - built + 21) * 5;
        gd.retoolFactoriesAndBranches(static_cast<int>(city), 1, static_cast<std::uint64_t>(cost), 1.0f);
    }
}

// Refusing a strike: one time in four (26 of 101 draws) it grows into a major strike of its
// kind, otherwise the company's strikers of that kind in that city give up. A strike that
// ended before the answer is no longer known: nothing is drawn.
void refuseStrike(GameData& gd, const ActionChoiceRecord& memo, std::int64_t strike) {
    for (db::Query q = gd.query("SELECT Type, CityID, CompanyID FROM Strike WHERE IndexID = ?", {strike}); q.next();) {
        const int type = q.integer(0), city = q.integer(1), company = q.integer(2);
        if (gd.random().nextIntUpTo(100) <= 25)
            gd.startMajorStrike(type, company);
        else
            gd.run("DELETE FROM Strike WHERE CompanyID = ? AND Type = ? AND CityID = ? AND Strike = 1",
                   {memo.CompID, type, city});
        return;
    }
}

// War production: the player's factories that switch to munitions, by the answer, and the
// lines of every munitions factory made anew.
void warProduction(GameData& gd, int choice) {
    const std::string home = gd.getCityCountryFromID(gd.getHQIDFromCompanyID(0));
    gd.run("UPDATE FactoryInfo SET MunitionsProduction = 0 WHERE Company_ID = 0 AND MunitionsProduction = 1", {});
    const char* const homeCities = "City_ID IN (SELECT City_ID FROM CitiesInfo WHERE City_COUNTRY = ?1)";
    const char* const hostileAbroad =
        "City_ID IN (SELECT City_ID FROM CitiesInfo WHERE City_COUNTRY <> ?1 AND City_GOVERN < 0)";
    const std::string set = "UPDATE FactoryInfo SET MunitionsProduction = 1 WHERE Company_ID = 0 AND ";
    double image = 1.0;
    if (choice == 3013) {
        gd.run(set + homeCities, {home});
        image = 1.05;
    } else if (choice == 3014) {
        gd.run(set + "Finish_Turns <= 0 AND " + hostileAbroad, {home});
        image = 0.75;
    } else if (choice == 3015) {
        gd.run(set + "Finish_Turns <= 0 AND (" + homeCities + " OR " + hostileAbroad + ")", {home});
        image = 0.95;
    }
    if (image != 1.0)
        gd.run("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = IMAGE_GLOBAL_GENERAL * ? WHERE ID = 0", {image});
    gd.restartMunitionsLines();
}

// A memo's id of a Strike row; a text that is no number names none.
std::int64_t strikeOf(const ActionChoiceRecord& memo) {
    char* end = nullptr;
    const long long id = std::strtoll(memo.DataOne.c_str(), &end, 10);
    return !memo.DataOne.empty() && end && *end == '\0' ? id : 0;
}

}  // namespace

namespace events {

bool applyOperationsChoice(GameData& gd, const ActionChoiceRecord& memo, int choice, std::string& actionText) {
    const int company = memo.CompID;
    switch (choice) {
    case 1009:  // carry on
        actionText = memo.ChoiceOneDesc;
        return true;
    case 1011:  // cut spending
    case 1012:  // cut spending and production
        cutSpending(gd, company);
        if (choice == 1012) gd.idleTool(company, 0);
        actionText = choice == 1011 ? memo.ChoiceTwoDesc : memo.ChoiceThreeDesc;
        return true;
    case 1014:  // withdraw marketing from the hostile cities
    case 1015:  // ... and close the branches there
    case 1016: {  // ... and sell the factories there
        std::map<int, int> governments;
        gd.getRestrictedCityGovernments(governments);
        for (const auto& [city, government] : governments) {
            if (government >= 0) continue;
            gd.run("DELETE FROM Marketing WHERE CompanyID = ? AND City = ?", {company, city});
            if (choice >= 1015) gd.closeBranch(company, std::to_string(city));
            if (choice == 1016) gd.sellFactory(company, std::to_string(city));
        }
        return true;
    }
    case 1018:
        restoreWornFactories(gd);
        return true;
    case 1019:  // retool every factory
        gd.adjustCompanyWide(company, 2.0f, 9);
        return true;
    case 1021:
        restoreRunDownBranches(gd);
        return true;
    case 1022:  // refurbish every branch
        gd.adjustCompanyWide(company, 2.0f, 10);
        return true;
    case 1045:  // meet the strikers' demand
    case 1046:  // dismiss the strikers
    case 7777: {  // refuse
        const std::int64_t strike = strikeOf(memo);
        if (choice == 1045) grantStrikeDemand(gd, strike);
        else if (choice == 1046) dismissStrikers(gd, strike);
        else refuseStrike(gd, memo, strike);
        // Whatever the answer, the strike pauses and its demand comes down a little.
        gd.run("UPDATE Strike SET Strike = 0, ReqWage = ReqWage * 0.975 WHERE IndexID = ?", {strike});
        return true;
    }
    case 3012:
    case 3013:
    case 3014:
    case 3015:
        warProduction(gd, choice);
        return true;
    default:
        return false;
    }
}

}  // namespace events
