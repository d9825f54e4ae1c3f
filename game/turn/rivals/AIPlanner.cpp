/*
 * Turns a company's behaviour row into goals and runs them: readBehaviour feeds scoreGoals, whose
 * candidates go through chooseGoals to runGoals. Goals are registered with the manager by name,
 * and runGoals looks them up again by that name, so the spelling must agree in scoreGoals,
 * makeGoal and the run list. Scoring draws random numbers as it goes, which makes the order of
 * candidates part of the result. A value counts only when it is above 1, so the value methods
 * return 0 to drop a goal and 5 to force it.
 */
#include "turn/rivals/AIPlanner.h"

#include <exception>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "turn/rivals/AIGoalBuildBranch.h"
#include "turn/rivals/AIGoalBuildFactories.h"
#include "turn/rivals/AIGoalDesignCar.h"
#include "turn/rivals/AIGoalRacing.h"
#include "turn/rivals/AIGoals.h"
#include "os/Portability.h"

AIPlanner::AIPlanner(GameData& gd, int companyId)
    : gd_(gd), companyId_(companyId), manager_(std::make_unique<AIStateManager>()) {}

AIPlanner::~AIPlanner() = default;

double AIPlanner::uniform() { return gd_.random().nextRealExclusive(1.0); }

// A company that does not own itself is skipped before its behaviour is read or a random number is
// drawn.
void AIPlanner::runCompanyTurn() {
    if (!gd_.companyOwnsSelf(companyId_)) return;
    scoreAndRunGoals(readBehaviour());
}

AIBehaviorInfo AIPlanner::readBehaviour() {
    AIBehaviorInfo b;
    b.companyId = companyId_;
    gd_.getAIBehaviorAndStateInfo(companyId_, b.Rating_Performance, b.Rating_Drivability, b.Rating_Luxury, b.Rating_Safety,
                                  b.Rating_Fuel, b.Rating_Power, b.Rating_Cargo, b.Rating_Dependability, b.GenericDesigner,
                                  b.DesignAggression, b.SellAggression, b.BuildAggression, b.MarketingAggression,
                                  b.CostAggression, b.QualityAggression, b.PriceAggression, b.ExpansionAggression,
                                  b.ClusterSpace, b.ExportDesigns, b.ImportDesigns, b.StateI, b.sIPosition, b.StateII,
                                  b.sIIPosition, b.siVariableData, b.siiVariableData);
    return b;
}

void AIPlanner::scoreAndRunGoals(const AIBehaviorInfo& info) { runGoals(chooseGoals(scoreGoals(info))); }

// The order of the pushes is the order in which chosen goals later run, apart from DesignCar.
// Goals behind the first condition are left out entirely when aiCompanyWar is negative, while
// closing branches, selling designs and dropping cars or components stay possible.
std::vector<AIGoalCandidate> AIPlanner::scoreGoals(const AIBehaviorInfo& info) {
    std::vector<AIGoalCandidate> c;
    const int month = gd_.getCurrentTurn(true), year = gd_.getCurrentYear(true);
    const int c_ = companyId_;
    if (gd_.aiCompanyWar(c_) >= 0) {
        c.push_back({designCarValue(info), "DesignCar"});
        c.push_back({gd_.aiBuildFactoryGoalData(c_), "BuildFactory"});
        c.push_back({gd_.aiCloseFactoryGoalData(c_), "CloseFactory"});
        c.push_back({buildBranchValue(), "BuildBranch"});
        // Price cuts are considered in month 8 of even years only; in other months the random draw
        // inside reducePriceValue is not made either.
        if (month == 8 && year % 2 == 0)
            c.push_back({reducePriceValue(info), "ReduceCarPrice"});
        c.push_back({increasePriceValue(info), "IncreaseCarPrice"});
        if (!gd_.noMarketing) c.push_back({gd_.aiMarketingGoalData(c_), "AdjustMarketing"});
        c.push_back({gd_.aiLobbyGoalData(c_), "AdjustLobbying"});
        c.push_back({0.0f, "AdjustBanking"});
        c.push_back({racingValue(info), "Racing"});
        c.push_back({stockIPOValue(info), "StockIPO"});
        c.push_back({stockSellValue(info), "StockSell"});
        c.push_back({gd_.aiDividendAdjustGoal(c_), "StockAdjustDividend"});
        std::int64_t income = 0, costs = 0;
        // Buying shares needs income more than a tenth above costs: with costs of 1000, an income
        // of 1100 is not enough and 1101 is.
        gd_.getCompanyCarsInCity(c_, income, costs);
        // The query's costs already carry the + 1.
        if (static_cast<double>(income) > 1.1 * static_cast<double>(costs)) {
            c.push_back({stockTakeOverValue(info), "StockTakeOver"});
            c.push_back({stockBuyValue(info), "StockBuy"});
        }
    }
    c.push_back({gd_.aiCloseBranchGoalData(c_), "CloseBranch"});
    if (month == 5) c.push_back({sellDesignValue(info), "SellDesign"});
    // KillCar is listed in every month, but outside month 2 its value of 0 keeps it from being
    // chosen.
    c.push_back({month == 2 ? gd_.aiKillCarGoalData(c_) : 0.0f, "KillCar"});
    c.push_back({killComponentValue(), "KillComponent"});
    return c;
}

std::vector<std::string> AIPlanner::chooseGoals(const std::vector<AIGoalCandidate>& candidates) {
    runList_.clear();
    for (const AIGoalCandidate& candidate : candidates) {
        // The comparison is strict, so a value of exactly 1 is dropped.
        if (candidate.value > 1.0f) {
            // The dividend has no goal class; it is adjusted here, before any chosen goal runs,
            // and does not enter the run list.
            if (candidate.name == "StockAdjustDividend") {
                gd_.aiAdjustDividendRate(companyId_);
            } else if (std::unique_ptr<AIState> goal = makeGoal(gd_, candidate.name, -1)) {
                // The manager keeps a bare pointer. Moving the unique_ptr into goals_ afterwards
                // does not move the goal itself, so that pointer stays valid as long as goals_
                // holds it.
                manager_->manageAIState(candidate.name, goal.get());
                // makeGoal was given -1 as the company, so the real id has to be set before the
                // goal is entered.
                goal->companyId = companyId_;
                goals_.push_back(std::move(goal));
                // Designing a car goes to the front whatever its place among the candidates, so
                // the other goals run after it.
                if (candidate.name == "DesignCar")
                    runList_.insert(runList_.begin(), candidate.name);
                else
                    runList_.push_back(candidate.name);
            }
        }
        os::pumpWindowMessage();
    }
    return runList_;
}

void AIPlanner::runGoals(const std::vector<std::string>& runList) {
    for (const std::string& name : runList) {
        // A goal that fails ends alone: the company's other goals and the month go on.
        try {
            // An unknown name gives a null state, which changeAIState ignores. A goal that throws
            // is already on the stack and is exited by the next change or by the manager's
            // destructor.
            manager_->changeAIState(manager_->findByName(name));
        } catch (const std::exception& e) {
            logMessage("\nException Occured running the rival goal " + name + ": " + e.what() + "\n");
        }
        os::pumpWindowMessage();
    }
}

// Candidate names and class names do not always match: StockSell makes AIGoalSellStock and
// ReduceCarPrice makes AIGoalReducePrice. A new candidate needs a line here, or chooseGoals drops
// it silently.
std::unique_ptr<AIState> AIPlanner::makeGoal(GameData& gd, const std::string& name, int companyId) {
    if (name == "DesignCar") return std::make_unique<AIGoalDesignCar>(gd, companyId);
    if (name == "BuildFactory") return std::make_unique<AIGoalBuildFactories>(gd, companyId);
    if (name == "CloseFactory") return std::make_unique<AIGoalCloseFactory>(gd, companyId);
    if (name == "BuildBranch") return std::make_unique<AIGoalBuildBranch>(gd, companyId);
    if (name == "ReduceCarPrice") return std::make_unique<AIGoalReducePrice>(gd, companyId);
    if (name == "IncreaseCarPrice") return std::make_unique<AIGoalIncreasePrice>(gd, companyId);
    if (name == "AdjustMarketing") return std::make_unique<AIGoalAdjustMarketing>(gd, companyId);
    if (name == "AdjustLobbying") return std::make_unique<AIGoalAdjustLobbying>(gd, companyId);
    if (name == "AdjustBanking") return std::make_unique<AIGoalAdjustBanking>(gd, companyId);
    if (name == "Racing") return std::make_unique<AIGoalRacing>(gd, companyId);
    if (name == "StockIPO") return std::make_unique<AIGoalStockIPO>(gd, companyId);
    if (name == "StockSell") return std::make_unique<AIGoalSellStock>(gd, companyId);
    if (name == "StockTakeOver") return std::make_unique<AIGoalTakeoverStock>(gd, companyId);
    if (name == "StockBuy") return std::make_unique<AIGoalBuyStock>(gd, companyId);
    if (name == "CloseBranch") return std::make_unique<AIGoalCloseBranch>(gd, companyId);
    if (name == "SellDesign") return std::make_unique<AIGoalSellDesign>(gd, companyId);
    if (name == "KillCar") return std::make_unique<AIGoalKillCar>(gd, companyId);
    if (name == "KillComponent") return std::make_unique<AIGoalKillComponent>(gd, companyId);
    return nullptr;
}

// With an average age above 0 and spare set, a draw must beat 90 - 10 * DesignAggression - age:
// aggression 0.5 and age 5 give 80. An older range or a bolder company therefore designs sooner.
// At age 0 or below, spare alone decides.
float AIPlanner::designCarValue(const AIBehaviorInfo& info) {
    bool spare = false;
    const float a = gd_.aiDesignCarAVGAge(companyId_, spare);
    if (a > 0) {
        if (!spare) return 0;
        const int r = static_cast<int>(gd_.random().nextIntUpTo(100));
        return r > 90 - 10 * info.DesignAggression - a ? 5.0f : 0.0f;
    }
    return spare ? 5.0f : 0.0f;
}

float AIPlanner::buildBranchValue() {
    const float value = gd_.aiBuildBranch(companyId_);
    // Company 218's branch value is traced in the game log: modders tune the rule by it.
    if (companyId_ == 218) logMessage("BuildBranch Value: " + floatToString(value));
    return value;
}

// The factor scales the chance that the price rule is consulted at all: SellAggression 0.4 passes
// for draws below 0.6, and from about 0.67 upwards it always passes.
float AIPlanner::reducePriceValue(const AIBehaviorInfo& info) {
    return 1.5 * info.SellAggression > uniform() ? gd_.aiReducePriceGoalData(companyId_) : 0.0f;
}

// The larger factor opens this gate fully from a PriceAggression a little above 0.4.
float AIPlanner::increasePriceValue(const AIBehaviorInfo& info) {
    return 2.5 * info.PriceAggression > uniform() ? gd_.aiIncreasePriceGoalData(companyId_) : 0.0f;
}

// The month is tested before the draw, so other months use up no random number.
float AIPlanner::racingValue(const AIBehaviorInfo& info) {
    if (gd_.getCurrentTurn(true) != 2) return 0;
    return info.MarketingAggression > uniform() ? gd_.aiRacingGoalData(companyId_) : 0.0f;
}

float AIPlanner::stockIPOValue(const AIBehaviorInfo& info) {
    return 1.25 * info.MarketingAggression > uniform() ? gd_.aiStockIPOGoalData(companyId_) : 0.0f;
}

float AIPlanner::stockSellValue(const AIBehaviorInfo& info) {
    return 1.5 * info.ExpansionAggression > uniform() ? gd_.aisellstock(companyId_) : 0.0f;
}

float AIPlanner::stockTakeOverValue(const AIBehaviorInfo& info) {
    return info.ExpansionAggression > uniform() ? gd_.aitakeoverGoal(companyId_) : 0.0f;
}

// Doubling the draw roughly halves the chance: an ExpansionAggression of 1 passes for draws below
// 0.55.
float AIPlanner::stockBuyValue(const AIBehaviorInfo& info) {
    return 1.1 * info.ExpansionAggression > 2 * uniform() ? gd_.aibuystock(companyId_) : 0.0f;
}

float AIPlanner::sellDesignValue(const AIBehaviorInfo& info) {
    return info.ExportDesigns >= uniform() ? gd_.aiSellDesignGoalData(companyId_) : 0.0f;
}

// True in month 5 of years divisible by five, such as 1955, with no draw involved.
float AIPlanner::killComponentValue() {
    return gd_.getCurrentTurn(true) == 5 && gd_.getCurrentYear(true) % 5 == 0 ? 5.0f : 0.0f;
}
