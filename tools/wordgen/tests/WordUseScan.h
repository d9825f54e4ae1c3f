#pragma once
// Finds the word ids the game's code reaches by reading its sources. Besides literal
// ids in word calls it follows the few indirect forms the code uses: ternaries inside
// a call, and names (id arrays, constants, table columns, parameters) whose values the
// file spells out. A reading aid for the catalogue test, not a C++ parser: ids reached
// by arithmetic are listed by the test itself.
#include <filesystem>
#include <string>
#include <vector>

struct WordUse {
    int id = 0;
    int values = -1;    // values a format call fills in; -1 when the use is not a checked pattern
    std::string where;  // file and the form that led to the id
};

// The word uses in one source text; others holds the rest of the sources, for id
// arrays declared elsewhere.
std::vector<WordUse> scanWordUses(const std::string& text, const std::string& file, const std::string& others);

// The word uses in every non-test .cpp/.h under folder.
std::vector<WordUse> scanSourceFolder(const std::filesystem::path& folder);

// The word ids named by the content scripts under folder that the game looks up in the
// language file when an element's localName, localDesc or localParam flag is 1.
std::vector<WordUse> scanContentWordIds(const std::filesystem::path& folder);
