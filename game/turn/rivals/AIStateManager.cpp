/*
 * Keeps named goals in a registry and the active ones on a stack, entering a state when it reaches
 * the top and exiting it when it is removed. The pointers are borrowed, so every state must
 * outlive the manager, whose destructor still calls exit().
 */
#include "turn/rivals/AIStateManager.h"

#include "turn/rivals/AIState.h"

AIStateManager::~AIStateManager() {
    while (!stack_.empty()) {
        stack_.back()->exit();
        stack_.pop_back();
    }
    registry_.clear();
}

void AIStateManager::manageAIState(const std::string& name, AIState* state) {
    registry_.emplace_back(name, state);
    if (state) state->manager = this;
}

AIState* AIStateManager::findByName(const std::string& name) {
    // With duplicate names the earliest registration wins.
    for (auto& entry : registry_)
        if (entry.first == name) return entry.second;
    return nullptr;
}

void AIStateManager::changeAIState(AIState* state) {
    if (!state) return;
    if (!stack_.empty()) {
        stack_.back()->exit();
        stack_.pop_back();
    }
    stack_.push_back(state);
    state->enter();
}

bool AIStateManager::pushAIState(AIState* state) {
    // Nothing is pushed when the current state refuses to pause.
    if (!stack_.empty() && !stack_.back()->pause()) return false;
    stack_.push_back(state);
    state->enter();
    return true;
}

void AIStateManager::popAIState() {
    if (stack_.empty()) return;
    stack_.back()->exit();
    stack_.pop_back();
    // The goal below runs again from the start: goals keep no half-done work.
    if (!stack_.empty()) stack_.back()->enter();
}
