// The bound filter conditions of the screens' lists.
#include "data/core/ListFilters.h"

#include "data/core/GameData.h"

// Gathers a condition and its text together for each active filter, so bindTexts can later fill
// the placeholders in the same order.
void ListFilters::add(const std::string& text, const std::string& all, const std::string& condition, bool emptyIsAll) {
    if (text == all || (emptyIsAll && text.empty())) return;
    sql += " AND " + condition;
    params.push_back(text);
}

void bindTexts(GameData& gd, const std::vector<std::string>& texts, int first) {
    // With first = 3, texts[0] goes to parameter 3 and texts[1] to 4.
    for (size_t i = 0; i < texts.size(); ++i) gd.statement().BindString(first + static_cast<int>(i), texts[i]);
}
