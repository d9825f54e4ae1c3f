/*
 * Each goal does its work in a single enter() call, mostly by passing companyId to one GameData
 * routine. Selling a design, going public and marketing first draw from the shared random source,
 * so adding or moving a draw changes every later result. The banking goal takes at most one new
 * credit line, bond or loan per run, and the marketing goal leaves its last choice in its public
 * fields.
 */
#include "turn/rivals/AIGoals.h"

#include <algorithm>
#include <cstdlib>
#include <list>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"

// Returning true lets AIStateManager::pushAIState put another goal on top; the base class refuses
// by default.
bool AIGoal::pause() {
    logMessage(std::string("Pausing ") + className_ + "...");
    return true;
}

void AIGoal::resume() { logMessage(std::string("Resuming ") + className_ + "..."); }

void AIGoalAdjustLobbying::enter() { gd_.aiAdjustLobby(companyId); }
void AIGoalCloseBranch::enter() { gd_.aiCloseBranch(companyId); }
void AIGoalCloseFactory::enter() { gd_.aiCloseFactory(companyId); }
// Raising prices is left to the market: choosing this goal changes nothing.
void AIGoalIncreasePrice::enter() {}
void AIGoalKillCar::enter() { gd_.aiKillCar(companyId); }
void AIGoalKillComponent::enter() { gd_.aiGetFindAndKillComponent(companyId); }
void AIGoalReducePrice::enter() { gd_.aiReducePrice(companyId); }

void AIGoalSellDesign::enter() {
    if (gd_.random().nextIntUpTo(100) <= 60) gd_.aiSellDesign(companyId);
}

void AIGoalBuyStock::enter() { gd_.aiactuallytryingtobuystocks(companyId); }
void AIGoalSellStock::enter() { gd_.aiTryingToSellStocks(companyId); }
void AIGoalTakeoverStock::enter() { gd_.aitakeover(companyId); }

// The same call is made twice with the same variables: the first, with false, decides whether the
// second, with true, happens at all.
void AIGoalStockIPO::enter() {
    if (gd_.random().nextIntUpTo(100) > 25) return;
    std::int64_t shares = 0;
    float price = 0;
    int timer = 0;
    if (gd_.STockIPo(companyId, shares, 0.25f, price, timer, false))
        gd_.STockIPo(companyId, shares, 0.25f, price, timer, true);
}

// Taking a new credit line ends the run, so payment, bond and loan decisions wait for a later one.
void AIGoalAdjustBanking::enter() {
    CreditLineOffer line, offer;
    gd_.getLineOfCreditForCompany(companyId, line);
    gd_.generateNewLineOfCredit(companyId, offer);
    if (line.limit == 0 || (offer.limit > line.limit && gd_.random().nextIntUpTo(23) == 0)) {
        gd_.appliedForNewCreditLine(companyId, offer);
        return;
    }
    std::int64_t income = 0, costs = 0, factoryCost = 0, reach = 0;
    double utilisation = 0;
    gd_.aiDebtDecisionInformation(companyId, income, costs, utilisation, factoryCost, reach);
    // Zero costs count as a ratio of 1.0, which lies between the two thresholds below and avoids a
    // division by zero.
    const double a = costs != 0 ? static_cast<double>(income) / static_cast<double>(costs) : 1.0;
    if (a < 0.5 && line.payment != 0)
        gd_.setLineOfCreditPayment(companyId, 0);
    else if (a > 1.35)
        gd_.setLineOfCreditPayment(companyId, std::min<std::int64_t>(line.balance, static_cast<std::int64_t>(line.monthlyRate * a)));
    else if (!line.minimumPayment)
        gd_.setLineOfCreditPayment(companyId, -1);
    BondRecord bond;
    gd_.generateBond(companyId, bond);
    if (bond.amount >= 1) {
        // e lies from 0.25 up to just below 1 and drives both maturity and coupon, so a longer
        // issue pays more. With e = 0.5 an offered maturity of 21 becomes 11 and the coupon rises
        // by 0.0125.
        const double e = 0.25 + 0.75 * gd_.random().nextRealExclusive(1.0);
        BondRecord issue;
        // Slightly more than half of the offer is issued: 3000 gives 1500 + 200 = 1700.
        issue.amount = (bond.amount / 10) * 5 + bond.amount / 15;
        issue.maturity = static_cast<int>((bond.maturity - 1) * e + 1);
        issue.couponRate = static_cast<float>(bond.couponRate + (e * e + 0.25) / 40.0);
        issue.couponPayout = static_cast<std::int64_t>(static_cast<double>(issue.amount) * issue.couponRate);
        gd_.issueNewBonds(companyId, issue);
        return;
    }
    // A loan is looked at only when no bond could be offered.
    LoanRecord loan;
    gd_.generateLoanOffer(companyId, loan);
    if (loan.amount > 0) {
        loan.monthlyPayment = loan.term != 0 ? static_cast<std::int64_t>(loan.amount * loan.interest / loan.term)
                                             : static_cast<std::int64_t>(loan.amount * loan.interest);
        gd_.takeLoan(companyId, loan);
    }
}

// kind indexes both nine-entry tables, so it must stay within 0 to 8. The population is divided as
// an integer first: kind 0, a million people and a capita of 20000 give 0.2 * 250000 + 10, about
// 50010. An empty city still yields 10.
std::int64_t AIGoalAdjustMarketing::cityBudget(int kind, std::int64_t population, double capita) {
    static const double f[9] = {0.00001, 0.0001, 0.000021, 0.00021, 0.00012, 0.0005, 0.002, 0.00002, 0.0005};
    static const int d[9] = {4, 10, 4, 5, 6, 3, 4, 8, 3};
    return static_cast<std::int64_t>(capita * f[kind] * static_cast<double>(population / d[kind]) + 10);
}

void AIGoalAdjustMarketing::enter() {
    std::list<std::string> cities;
    gd_.aiFillListRandomMarketingList(companyId, cities);
    const int year = gd_.getCurrentYear(true);
    // Later years widen the draw, so the higher kinds become possible only with time.
    const std::uint32_t bound = year > 1990 ? 7 : year > 1950 ? 6 : year > 1920 ? 5 : 4;
    kind = static_cast<int>(gd_.random().nextIntUpTo(bound));
    for (const std::string& c : cities) {
        if (gd_.random().nextIntUpTo(10) >= 4) continue;
        city = c;
        const int cityId = std::atoi(c.c_str());
        std::int64_t population = 0, capita = 0;
        gd_.aiGetCityMarketingInfomation(cityId, capita, population);
        budget = cityBudget(kind, population, static_cast<double>(capita));
        // A tenth of the computed budget is saved, while the field keeps the full figure.
        gd_.aiSaveCityMarketingInfomation(companyId, cityId, kind, budget / 10);
    }
}
