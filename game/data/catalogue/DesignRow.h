#pragma once
// Writing a new design row: its columns and values built side by side (texts bound as
// parameters, a few whole numbers written into the statement), and storing it under the
// next free id of its table.
#include <cstdint>
#include <string>
#include <vector>

class GameData;

struct DesignRow {
    std::string columns;
    // One "?" per bound value, or the number itself, in column order.
    std::string marks;
    std::vector<std::string> values;
    // Adds one column with its value in SQL text form, bound as a parameter.
    void add(const char* column, std::string value);
    // Adds one column with a whole number written into the statement, so that a column of no
    // declared type stores it as a number (a bound text would stay text there).
    void addNumber(const char* column, std::int64_t value);
    // Adds the columns with the reals in "%f" form (0 for missing reals).
    void addAll(const std::vector<const char*>& names, const std::vector<float>& reals);
    // The insert statement with its marks.
    std::string insertInto(const std::string& table) const;
};

// Gives the row the next id (MAX of idQuery + 1), tells a pinned side panel, writes the
// row and answers the id; 0 when nothing was stored (errors logged under label).
std::int64_t storeDesign(GameData& gd, const char* label, const std::string& idQuery, const std::string& table,
                         const char* idColumn, DesignRow& row);

// Whether a new design's year and costs are what a save keeps; a design beyond them is not
// stored (logged under label), since its save would be refused at load.
bool keepsDesignFigures(const char* label, std::int64_t year, std::int64_t designCost, std::int64_t unitCost);

// The text without trailing whitespace (leading whitespace stays).
std::string trimRight(std::string text);
