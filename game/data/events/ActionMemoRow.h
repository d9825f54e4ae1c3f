#pragma once
// One action memo for the player as its raisers compose it, and the one writer of the
// ActionChoices row (every value bound, texts stored exactly as composed).
#include <cstdint>
#include <string>

class GameData;

namespace events {

struct ActionMemoChoice {
    int id = -1;  // -1: not offered
    std::string head, desc;
};

struct ActionMemoRow {
    int type = 0;
    std::string unitId;  // the unit the memo concerns; empty when none
    int location = 0;
    std::string data[5];
    ActionMemoChoice choices[4];
    std::string actionDesc;
    int turnTicker = 1;
};

// Writes the memo for company 0 as unread, dated now, with the next free id; returns the id.
std::int64_t insertActionMemo(GameData& gd, const ActionMemoRow& memo);

}  // namespace events
