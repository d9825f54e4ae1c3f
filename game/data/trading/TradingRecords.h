#pragma once
// The records of the design-trading lists: one condition of the contract window's filter
// and one line of its design list.
#include <cstdint>
#include <string>
#include <variant>

// A further condition on a column of a design table: the column and the comparison come
// from the window's fixed lists and are checked against the table; the value is bound,
// a name (a drop-down's choice) as text, any other value as a number.
struct DesignListCondition {
    std::string column;
    std::string comparison;  // one of = != < <= > >=
    std::variant<double, std::string> value = 0.0;
};

// One design of the contract window's list: its id and its line of aligned fields.
struct DesignListEntry {
    std::int64_t id = 0;
    std::string text;
};
