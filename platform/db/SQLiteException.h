#pragma once
// Error type of the database layer: where in our code the failing call was made,
// and SQLite's own description of what went wrong.
#include <stdexcept>
#include <string>

namespace db {

class SQLiteException : public std::exception {
public:
    SQLiteException(std::string file, int line, std::string description);

    // The text every data operation logs after its "Exception Occured" line.
    const std::string& GetString() const { return text_; }
    const std::string& GetErrorDescription() const { return description_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string file_;
    int line_;
    std::string description_;
    std::string text_;
};

}  // namespace db

#define VT_DB_THROW(description) throw ::db::SQLiteException(__FILE__, __LINE__, (description))
