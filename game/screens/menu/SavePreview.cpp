#include "screens/menu/SavePreview.h"

#include <sqlite3.h>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteException.h"

namespace {

// One text of a query's first row, "" when there is none.
std::string first(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        if (t) out = reinterpret_cast<const char*>(t);
    }
    sqlite3_finalize(st);
    return out;
}

}  // namespace

SavePreview previewSaveGame(const std::string& path) {
    SavePreview p;
    sqlite3* db = nullptr;
    // Read-only and without creating: a preview must leave the file exactly as it is.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        logMessage("preview: cannot open " + path);
        sqlite3_close(db);
        return p;
    }
    try {
        db::SQLiteDatabase::GuardConnection(db);
    } catch (const db::SQLiteException& e) {
        logMessage("preview: " + e.GetErrorDescription());
        sqlite3_close(db);
        return p;
    }
    auto info = [&](const char* key, bool last) {
        std::string sql = std::string("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = '") + key +
                          "' ORDER BY rowid " + (last ? "DESC" : "ASC") + " LIMIT 1";
        return first(db, sql.c_str());
    };
    std::string version = info("Version", false);
    p.version = version.empty() ? 0 : std::atoi(version.c_str());
    p.modName = info("ModName", false);
    p.language = info("Language", false);
    p.companyName = first(db, "SELECT COMPANY_NAME FROM CompanyList WHERE ID = 0");
    std::string year = info("Current_Year", false), month = info("Current_Turn", true);
    if (!year.empty()) p.lines.push_back(month.empty() ? year : month + "/" + year);
    std::string funds = first(db, "SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0");
    if (!funds.empty()) p.lines.push_back(addThousandsSeparators(funds));
    std::string map = info("MapName", false);
    if (!map.empty()) p.lines.push_back(map);
    p.ok = !version.empty() || !p.companyName.empty();
    sqlite3_close(db);
    return p;
}
