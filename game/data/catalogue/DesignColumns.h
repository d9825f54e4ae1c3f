#pragma once
// The column sets that the design choices and design lists read into chassis, engine
// and gearbox records: each set is a table of (column, record member) rows, and one
// routine builds the select list and another fills a record from the current row.
#include <cstdint>
#include <string>
#include <vector>

#include "data/catalogue/DesignRecords.h"

class GameData;

template <class Record>
struct RecordColumn {
    enum Kind { Int64, Int32, Text, Real, Flag, YesNo, JoinedText, Licence };
    Kind kind;
    // The column, or two columns for JoinedText ("a|b") and Licence (either above -1).
    const char* sql;
    std::int64_t Record::*int64 = nullptr;
    std::int32_t Record::*int32 = nullptr;
    std::string Record::*text = nullptr;
    float Record::*real = nullptr;
    bool Record::*flag = nullptr;
};

template <class Record>
using ColumnSet = std::vector<RecordColumn<Record>>;

// The chassis set (with the two suspension columns as one text).
const ColumnSet<ChassisRecord>& chassisColumns();
// The engine set from Engine_ID to Turbine.
const ColumnSet<EngineRecord>& engineColumns();
// The gearbox set from Gearbox_ID to StaticComfortRating.
const ColumnSet<GearboxRecord>& gearboxColumns();

// Which columns follow a set: ModYear alone, Creator_ID then ModYear, or the licence
// columns (only setting the licensed flag) then ModYear.
enum class ColumnTail { ModYear, Creator, Licence };
template <class Record>
ColumnSet<Record> withTail(const ColumnSet<Record>& set, ColumnTail tail);

// "a, b, c" of a set's columns.
template <class Record>
std::string selectList(const ColumnSet<Record>& set);

// Fills record from the statement's current row, columns in the set's order.
template <class Record>
void fillRecord(GameData& gd, const ColumnSet<Record>& set, Record& record);

// Reads every row of the prepared statement into one fresh record, appending a copy
// per row with list indexes counted from firstIndex; frees the query.
template <class Record>
void appendRecords(GameData& gd, const ColumnSet<Record>& set, std::vector<Record>& list, int firstIndex);
