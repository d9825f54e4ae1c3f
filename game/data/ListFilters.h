#pragma once
// The combo-box filters of the model and branch lists (car type, base name, marque):
// each is either the localised "all" entry or a text that becomes an SQL condition
// with the text bound as a parameter, never pasted into the statement.
#include <string>
#include <vector>

class GameData;

// The localised text of a text id, empty when the game data has no framework.
std::string gameWord(GameData& gd, int id);

// Word ids of the combo boxes' "all" entries.
enum FilterWord { AllCarTypes = 2916, AllBaseNames = 2917, AllMarques = 14497 };

// Conditions (each starting with " AND ") and the texts to bind to their "?" in order.
struct ListFilters {
    std::string sql;
    std::vector<std::string> params;

    // Adds condition (one "?") unless text is the word's "all" entry, or, with
    // emptyIsAll, empty.
    void add(GameData& gd, const std::string& text, FilterWord all, const std::string& condition,
             bool emptyIsAll = false);
};

// Binds texts to the statement's parameters from the first on.
void bindTexts(GameData& gd, const std::vector<std::string>& texts, int first = 1);
