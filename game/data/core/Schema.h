#pragma once
// The save database's tables as data and the one routine that creates them.
#include <string>
#include <vector>

namespace db {
class SQLiteStatement;
}

namespace data {

struct IndexDefinition {
    std::string name;
    std::string columns;  // comma-separated, in order
    bool unique = false;
};

struct TableDefinition {
    std::string name;
    std::vector<std::string> columns;  // each as declared: name, type, default, constraint
    std::vector<IndexDefinition> indexes;
};

// The tables a new save gets in one step, in order of creation (67 tables, 100 indexes).
const std::vector<TableDefinition>& saveTables();
// The cities table, made while the city script is read.
const TableDefinition& citiesTable();
// The company table, made when the player founds the company.
const TableDefinition& companyTable();

// The statement that creates a table as defined.
std::string createTableSql(const TableDefinition& table);
// The statement that creates one index of a table.
std::string createIndexSql(const std::string& table, const IndexDefinition& index);
// Creates a table and then its indexes.
void createTable(db::SQLiteStatement& statement, const TableDefinition& table);
// Creates every table of saveTables, each followed by its indexes, then the working indexes.
void createSaveTables(db::SQLiteStatement& statement);
// Indexes the game keeps for its own statements beyond those of the save format, made where
// a save lacks them (a new game, and every save resumed): they hold no data of their own.
void createWorkingIndexes(db::SQLiteStatement& statement);

// The key/value tables.
extern const char* const kCreateGameInfo;
extern const char* const kCreateGameInfoIndex;
extern const char* const kCreatePlayerInfo;

}  // namespace data
