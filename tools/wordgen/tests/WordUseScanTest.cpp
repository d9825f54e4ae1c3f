/*
 * Runs the scanner over one made-up source and compares the whole set of ids it returns with a
 * spelled-out list, so an id it misses and an id it wrongly adds both fail. The fixture is text
 * and is never compiled, so it only has to look like the game's code.
 */
#include <gtest/gtest.h>

#include <map>

#include "WordUseScan.h"

// Each indirect form the game's code uses, in a small fixture: the scan must find its ids.
TEST(WordUseScan, FollowsTheIndirectFormsOfWordIds) {
    // 71 and 72 stand only here, so finding them shows that arrays are looked up in the other
    // sources too.
    const std::string others = "const int kElsewhere[2] = {71, 72};\n";
    // labels, kPairs and kRegion are declared after their use, so the scan cannot depend on the
    // order of declarations.
    const std::string code = R"(
        struct Kind { const char* table; int word; };
        const Kind kKinds[] = {{"A, {b}", 11}, {"C", 12}};
        struct Row { int skip; int ids[2]; };
        const Row kRows[] = {{1, {21, 22}}, {2, {0, 0}}};
        const int kPresetTexts[2] = {31, 32};
        void setDescription(int textId) { show(getWord(textId)); }
        void f() {
            auto word = [&](int id) { return services_->getWord(id); };
            // word(999) in a comment is no use
            show(formatText(word(1), a, fmt::format("{0}, {1}", b, c)));
            show(s_.formatWord(2, a), getWord(x ? 3 : 4), word(y > 0 ? labels[i] : 5));
            const int labels[3] = {0, 6, 7};
            for (const auto& k : kKinds) show(word(k.word));
            const Kind& kind = kKinds[1];
            show(word(kind.word));
            for (const auto& r : kRows) show(word(r.ids[0]));
            for (const auto& [name, w] : kPairs) show(word(w));
            int headline = 0, body = 0;
            if (a) headline = 41, body = 42;
            int label = a ? kElsewhere[0] : b == "5" ? 43 : 44;
            show(word(headline), word(body), word(label), getWord(kElsewhere[1]));
            for (int id : kRegion) show(word(id));
            setDescription(51);
            show(word(content::intOf(v)));
        }
        const std::pair<const char*, int> kPairs[] = {{"x", 61}, {"y", 62}};
        const int kRegion[] = {81, 82};
    )";
    std::map<int, int> values;  // id -> values of its use (-1 plain)
    for (const WordUse& use : scanWordUses(code, "fixture.cpp", others)) values[use.id] = use.values;
    // Id 1 has 2 values, a and the whole inner format call. The 0 entries and the commented 999
    // must be absent. Reading ids[0] still yields 22, as the column's whole array is taken.
    const std::map<int, int> expected = {
        {1, 2},   {2, 1},   {3, -1},  {4, -1},  {5, -1},  {6, -1},  {7, -1},  {11, -1}, {12, -1},
        {21, -1}, {22, -1}, {31, -1}, {32, -1}, {41, -1}, {42, -1}, {43, -1}, {44, -1}, {51, -1},
        {61, -1}, {62, -1}, {71, -1}, {72, -1}, {81, -1}, {82, -1}};
    EXPECT_EQ(values, expected);
}
