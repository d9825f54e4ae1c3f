#pragma once
// One action memo for the player as its raisers compose it, and the one writer of the
// ActionChoices row (every value bound, texts stored exactly as composed).
#include <cstdint>
#include <string>

class GameData;
struct ActionChoiceRecord;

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
    std::string chosenChoice = "1";  // the preselected choice; empty for a memo that preselects none
};

// Grants a division's union demand (kind 5 factory .. 9 administration): the agreed levels
// take effect, the demand closes, the division's morale is 100.
void grantDivisionDemand(GameData& gd, int kind);
// Closes a division's demand without granting it.
void endDivisionTalks(GameData& gd, int kind);
// Pays a strike's demanded wage to the striking unit, restores its morale and ends the strike.
void grantStrikeDemand(GameData& gd, std::int64_t strikeId);

// Dismisses a strike's striking staff; the company's staff of that kind lose morale.
void dismissStrikers(GameData& gd, std::int64_t strikeId);

// Writes the memo for company 0 as unread, dated now, with the next free id; returns the id.
std::int64_t insertActionMemo(GameData& gd, const ActionMemoRow& memo);
// The same with an id read earlier by the caller.
std::int64_t insertActionMemo(GameData& gd, const ActionMemoRow& memo, std::int64_t id);

// The answers to the memos about the running business: money running out, hostile
// governments, worn factories and run-down branches, strikes and war production. Sets the
// result's action text where the answer names one; false for any other choice.
bool applyOperationsChoice(GameData& gd, const ActionChoiceRecord& memo, int choice, std::string& actionText);

}  // namespace events
