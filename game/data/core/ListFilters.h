#pragma once
// The combo-box filters of the model and branch lists (car type, base name, marque):
// each is either the combo box's localised "all" entry or a text that becomes an SQL condition
// with the text bound as a parameter, never pasted into the statement.
#include <string>
#include <vector>

class GameData;

// Conditions (each starting with " AND ") and the texts to bind to their "?" in order.
struct ListFilters {
    std::string sql;
    std::vector<std::string> params;

    // Adds condition (one "?") unless text is the combo box's "all" entry, or, with
    // emptyIsAll, empty.
    void add(const std::string& text, const std::string& all, const std::string& condition, bool emptyIsAll = false);
};

// Binds texts to the statement's parameters from the first on.
void bindTexts(GameData& gd, const std::vector<std::string>& texts, int first = 1);
