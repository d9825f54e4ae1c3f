#include "data/core/Schema.h"

#include "db/SQLiteStatement.h"

namespace data {

const char* const kCreateGameInfo =
    "CREATE TABLE GameInfo (GameInfo_Varible VARCHAR(64), GameInfo_Data VARCHAR(64))";
const char* const kCreateGameInfoIndex = "CREATE INDEX gameInfoIndex ON GameInfo (GameInfo_Varible)";
const char* const kCreatePlayerInfo =
    "CREATE TABLE PlayerInfo (Player_Varible VARCHAR(64), Player_Data VARCHAR(64))";

std::string createTableSql(const TableDefinition& table) {
    std::string sql = "CREATE TABLE " + table.name + " (";
    for (size_t i = 0; i < table.columns.size(); ++i) {
        if (i) sql += ", ";
        sql += table.columns[i];
    }
    return sql + ")";
}

std::string createIndexSql(const std::string& table, const IndexDefinition& index) {
    return std::string(index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + index.name + " ON " +
           table + " (" + index.columns + ")";
}

void createTable(db::SQLiteStatement& statement, const TableDefinition& table) {
    statement.SqlStatement(createTableSql(table));
    for (const auto& index : table.indexes) statement.SqlStatement(createIndexSql(table.name, index));
}

void createSaveTables(db::SQLiteStatement& statement) {
    for (const auto& table : saveTables()) createTable(statement, table);
    createWorkingIndexes(statement);
}

void createWorkingIndexes(db::SQLiteStatement& statement) {
    // Removing a production line sets every factory with a negative line count to none; the
    // factories are rarely negative, so the index holds next to nothing and spares that
    // statement its pass over every factory.
    statement.SqlStatement("CREATE INDEX IF NOT EXISTS FactoryNegativeLinesIndex ON FactoryInfo (CarsInProduction) "
                           "WHERE CarsInProduction < 0");
}

}  // namespace data
