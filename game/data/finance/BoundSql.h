#pragma once
// Statements with every value bound: numbers and texts reach SQL only as parameters
// ("?" in the text, in order), never spliced into it. Used by the money and share
// operations, which run one statement per call on the game's one statement.
#include <cstdint>
#include <string>
#include <vector>

#include "db/SQLiteException.h"
#include "db/SQLiteStatement.h"

namespace bound {

inline void bindOne(db::SQLiteStatement& st, int i, int v) { st.BindInt(i, v); }
inline void bindOne(db::SQLiteStatement& st, int i, std::int64_t v) { st.BindInt64(i, v); }
inline void bindOne(db::SQLiteStatement& st, int i, double v) { st.BindDouble(i, v); }
inline void bindOne(db::SQLiteStatement& st, int i, float v) { st.BindDouble(i, static_cast<double>(v)); }
inline void bindOne(db::SQLiteStatement& st, int i, const std::string& v) { st.BindString(i, v); }
inline void bindOne(db::SQLiteStatement& st, int i, const char* v) { st.BindString(i, v); }

inline void bindAll(db::SQLiteStatement&, int) {}
template <class T, class... Rest>
void bindAll(db::SQLiteStatement& st, int i, const T& v, const Rest&... rest) {
    bindOne(st, i, v);
    bindAll(st, i + 1, rest...);
}

// Prepares the query and binds the values; the caller fetches and frees.
template <class... Args>
void query(db::SQLiteStatement& st, const std::string& sql, const Args&... args) {
    st.Prepare(sql);
    bindAll(st, 1, args...);
}

// Runs one write.
template <class... Args>
void exec(db::SQLiteStatement& st, const std::string& sql, const Args&... args) {
    query(st, sql, args...);
    st.ExecuteAndFree();
}

// The first column of the first row as an integer; fallback without a row or on NULL.
template <class... Args>
std::int64_t int64(db::SQLiteStatement& st, std::int64_t fallback, const std::string& sql, const Args&... args) {
    query(st, sql, args...);
    std::int64_t v = fallback;
    if (st.FetchRow() && !st.IsColumnNull(0)) v = st.GetColumnInt64(0);
    st.FreeQuery();
    return v;
}

// The first column of the first row as a real; fallback without a row or on NULL.
template <class... Args>
double real(db::SQLiteStatement& st, double fallback, const std::string& sql, const Args&... args) {
    query(st, sql, args...);
    double v = fallback;
    if (st.FetchRow() && !st.IsColumnNull(0)) v = st.GetColumnDouble(0);
    st.FreeQuery();
    return v;
}

// The first column of every row as integers.
template <class... Args>
std::vector<std::int64_t> ids(db::SQLiteStatement& st, const std::string& sql, const Args&... args) {
    query(st, sql, args...);
    std::vector<std::int64_t> out;
    while (st.FetchRow()) out.push_back(st.GetColumnInt64(0));
    st.FreeQuery();
    return out;
}

// True when the query yields a row.
template <class... Args>
bool exists(db::SQLiteStatement& st, const std::string& sql, const Args&... args) {
    query(st, sql, args...);
    bool found = st.FetchRow();
    st.FreeQuery();
    return found;
}

// Refuses (as a database error, so the surrounding unit rolls back) a company id
// without a CompanyList row.
inline void requireCompany(db::SQLiteStatement& st, int company) {
    if (!exists(st, "SELECT 1 FROM CompanyList WHERE ID = ?", company))
        VT_DB_THROW("unknown company " + std::to_string(company));
}

}  // namespace bound
