#pragma once
// The game-data object lives in game/data, which the framework does not depend on.
// The entry creates it right after the framework object and destroys it before,
// through these hooks, which game/data installs; unset hooks do nothing.
#include <functional>

struct GameDataHooks {
    std::function<void()> onCreate;
    std::function<void()> onDestroy;
    void create() {
        if (onCreate) onCreate();
    }
    void destroy() {
        if (onDestroy) onDestroy();
    }
};

// The process's hooks.
inline GameDataHooks& gameDataHooks() {
    static GameDataHooks hooks;
    return hooks;
}
