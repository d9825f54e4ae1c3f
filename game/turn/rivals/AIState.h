// A rival's goal state: one kind of decision, done all at once in enter().
#pragma once

class AIStateManager;
class GameData;

class AIState {
public:
    AIState(GameData& gd, int companyId) : gd_(gd), companyId(companyId) {}
    // Goals are owned by whoever made them (the planner, the establishment) and freed
    // through this base.
    virtual ~AIState() = default;
    AIState(const AIState&) = delete;
    AIState& operator=(const AIState&) = delete;

    virtual void enter() = 0;
    virtual void exit() = 0;
    virtual bool pause() { return false; }
    virtual void resume() {}
    virtual void update() = 0;

    GameData& gameData() const { return gd_; }

protected:
    GameData& gd_;

public:
    int companyId = -1;
    AIStateManager* manager = nullptr;
};
