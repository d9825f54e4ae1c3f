// The goal states of one rival for one rivals' turn: a named registry and a stack, as the
// screen manager keeps screens. It owns none of the states.
#pragma once

#include <string>
#include <utility>
#include <vector>

class AIState;

class AIStateListener {
public:
    virtual ~AIStateListener() = default;
    virtual void manageAIState(const std::string& name, AIState* state) = 0;
    virtual AIState* findByName(const std::string& name) = 0;
    virtual void changeAIState(AIState* state) = 0;
    virtual bool pushAIState(AIState* state) = 0;
    virtual void popAIState() = 0;
};

class AIStateManager : public AIStateListener {
public:
    ~AIStateManager() override;
    void manageAIState(const std::string& name, AIState* state) override;
    AIState* findByName(const std::string& name) override;
    void changeAIState(AIState* state) override;
    bool pushAIState(AIState* state) override;
    void popAIState() override;

    size_t stackDepth() const { return stack_.size(); }

private:
    std::vector<AIState*> stack_;
    std::vector<std::pair<std::string, AIState*>> registry_;
};
