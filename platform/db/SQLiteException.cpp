/*
 * Composes the whole error text once at construction, so that what() can return it without
 * allocating.
 */
#include "db/SQLiteException.h"

namespace db {

SQLiteException::SQLiteException(std::string file, int line, std::string description)
    : file_(std::move(file)), line_(line), description_(std::move(description)) {
    text_ = "file: " + file_ + "\nline number: " + std::to_string(line_) + "\nerror: " + description_ + "\n";
}

}  // namespace db
