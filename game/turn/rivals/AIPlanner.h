// A rival's plan for one quarter: every candidate goal gets a value, every goal valued
// above 1 is made and run in a fixed order. The planner owns the goals it makes, and the
// company's goal manager, which goes first so no goal is left on its stack.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "turn/rivals/AIState.h"
#include "turn/rivals/AIStateManager.h"

class GameData;

// The company's behaviour row (zero numbers and empty texts without one).
struct AIBehaviorInfo {
    std::string StateI, StateII, siVariableData, siiVariableData;
    float Rating_Performance = 0, Rating_Drivability = 0, Rating_Luxury = 0, Rating_Safety = 0, Rating_Fuel = 0,
          Rating_Power = 0, Rating_Cargo = 0, Rating_Dependability = 0;
    int GenericDesigner = 0;
    float DesignAggression = 0, SellAggression = 0, BuildAggression = 0, MarketingAggression = 0, CostAggression = 0,
          QualityAggression = 0, PriceAggression = 0, ExpansionAggression = 0, ClusterSpace = 0, ExportDesigns = 0,
          ImportDesigns = 0;
    int sIPosition = 0, sIIPosition = 0;
    int companyId = -1;
};

struct AIGoalCandidate {
    float value = 0;
    std::string name;
};

class AIPlanner {
public:
    AIPlanner(GameData& gd, int companyId);
    ~AIPlanner();
    AIPlanner(const AIPlanner&) = delete;
    AIPlanner& operator=(const AIPlanner&) = delete;

    // Plans and runs the company's quarter; a marque or an inactive company gets nothing.
    void runCompanyTurn();
    void scoreAndRunGoals(const AIBehaviorInfo& info);
    // The candidates in scoring order, with their values.
    std::vector<AIGoalCandidate> scoreGoals(const AIBehaviorInfo& info);
    // Makes the goals of the chosen candidates (the dividend change happens at once) and
    // returns their names in run order.
    std::vector<std::string> chooseGoals(const std::vector<AIGoalCandidate>& candidates);
    void runGoals(const std::vector<std::string>& runList);

    AIBehaviorInfo readBehaviour();
    float designCarValue(const AIBehaviorInfo& info);
    float buildBranchValue();
    float reducePriceValue(const AIBehaviorInfo& info);
    float increasePriceValue(const AIBehaviorInfo& info);
    float racingValue(const AIBehaviorInfo& info);
    float stockIPOValue(const AIBehaviorInfo& info);
    float stockSellValue(const AIBehaviorInfo& info);
    float stockTakeOverValue(const AIBehaviorInfo& info);
    float stockBuyValue(const AIBehaviorInfo& info);
    float sellDesignValue(const AIBehaviorInfo& info);
    float killComponentValue();

    // Makes the goal class of a goal name; null for a name without one.
    static std::unique_ptr<AIState> makeGoal(GameData& gd, const std::string& name, int companyId);

    int companyId() const { return companyId_; }
    AIStateManager& manager() { return *manager_; }
    // The names of the goals the last choice made, in run order.
    const std::vector<std::string>& lastRunList() const { return runList_; }

private:
    double uniform();

    GameData& gd_;
    int companyId_;
    std::vector<std::string> runList_;
    // Declared before the manager: the manager, which exits its stacked goal, goes first.
    std::vector<std::unique_ptr<AIState>> goals_;
    std::unique_ptr<AIStateManager> manager_;
};
