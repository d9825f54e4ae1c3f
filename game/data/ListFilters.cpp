// Localised words and the bound filter conditions of the screens' lists.
#include "data/ListFilters.h"

#include "data/GameData.h"

std::string gameWord(GameData& gd, int id) { return gd.services() ? gd.services()->getWord(id) : std::string(); }

void ListFilters::add(GameData& gd, const std::string& text, FilterWord all, const std::string& condition,
                      bool emptyIsAll) {
    // Without services the "all" word is empty, so an empty text then adds no condition even when
    // emptyIsAll is false.
    if (text == gameWord(gd, all) || (emptyIsAll && text.empty())) return;
    // Condition and text are appended together, which keeps each "?" in step with its text.
    sql += " AND " + condition;
    params.push_back(text);
}

void bindTexts(GameData& gd, const std::vector<std::string>& texts, int first) {
    // With first at 3, texts[0] goes to parameter 3.
    for (size_t i = 0; i < texts.size(); ++i) gd.statement().BindString(first + static_cast<int>(i), texts[i]);
}
