// The player's active component designs for the vehicle designer's selectors and the
// modification screen, and a company's design skills. A sort clause is taken only as a
// list of the table's columns with their directions.
#include <cctype>

#include "base/Log.h"
#include "data/catalogue/DesignColumns.h"
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// Lists the player's designs of one table with a set, conditions and sort clause,
// appending one record per row with indexes from firstIndex. False after an error.
// The sort clause rebuilt from its parts: each a column of the table, optionally ASC or
// DESC. Empty when any part is something else, so no caller text reaches the SQL as is.
std::string checkedOrder(GameData& gd, const char* table, const std::string& sortClause) {
    // The order collects the accepted parts and part holds the text since the last comma.
    std::string order, part;
    // Checks one part and, if it passes, adds it to the order; a false result makes the whole
    // clause fail.
    auto accept = [&](std::string item) -> bool {
        std::vector<std::string> words;
        std::string word;
        // The added space closes the last word, which would otherwise never be stored.
        for (char c : item + " ") {
            if (c == ' ' || c == '\t' || c == '\n') {
                if (!word.empty()) words.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
        // A blank part fails here, so an empty clause, a doubled comma or a comma at the end voids
        // the whole order.
        if (words.empty() || words.size() > 2) return false;
        // Only letters, digits and underscores pass, so quotes, brackets and dotted names are
        // refused before the table is asked.
        for (char c : words[0])
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
        // Stays empty when no direction is given, and the column then sorts by SQL's default,
        // ascending.
        std::string direction;
        if (words.size() == 2) {
            for (char c : words[1]) direction += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (direction != "ASC" && direction != "DESC") return false;
        }
        // Asks SQLite for the table's own columns, ignoring case, so a new column can be sorted by
        // without a change here.
        if (gd.readInt64("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE",
                         {table, words[0]}, 0) == 0)
            return false;
        // Puts the part together again with single spaces and a capital direction: "Name,  hp
        // desc" ends as "Name, hp DESC".
        order += (order.empty() ? "" : ", ") + words[0] + (direction.empty() ? "" : " " + direction);
        return true;
    };
    // The added comma closes the last part, as the added space does for words.
    for (char c : sortClause + ",") {
        if (c != ',') {
            part += c;
            continue;
        }
        if (!accept(part)) return "";
        part.clear();
    }
    return order;
}

// The conditions go into the SQL as they are, so callers must build them from fixed text and
// numbers; only the sort clause is checked. Rows are added to whatever the list already holds.
template <class Record>
bool listDesigns(GameData& gd, const char* label, const ColumnSet<Record>& set, const char* table,
                 const std::string& conditions, const std::string& sortClause, int firstIndex,
                 std::vector<Record>& list) {
    // Done before the listing is prepared, because the check runs queries of its own.
    const std::string order = checkedOrder(gd, table, sortClause);
    if (order.empty()) {
        logMessage(std::string(label) + ": the sort order \"" + sortClause + "\" is not a list of " + table +
                   " columns; nothing listed");
        return false;
    }
    // Rows appended before an error stay in the list, as nothing here takes them out again.
    return gd.guarded(label, [&] {
        gd.statement().Prepare("SELECT " + selectList(set) + " FROM " + table + " WHERE Company_ID = 0 AND " +
                               conditions + " ORDER BY " + order + " ;");
        appendRecords(gd, set, list, firstIndex);
    });
}

// Begins with " AND " so that it can be put straight after another condition, and is empty when
// unfinished designs are wanted too. With "Finished_Turns" it gives " AND Finished_Turns <= 0".
std::string finished(bool finishedOnly, const char* column) {
    return finishedOnly ? std::string(" AND ") + column + " <= 0" : std::string();
}

}  // namespace

// Returns true even when the sort clause is refused and nothing is added, so the list itself shows
// the outcome. Indexes start at 1.
bool GameData::retrieveChassisForMod(std::vector<ChassisRecord>& list, std::string sortClause) {
    listDesigns(*this, "retrieveChassisForMod", withTail(chassisColumns(), ColumnTail::Licence), "ChassisInfo",
                "Status = 1", sortClause, 1, list);
    return true;
}

// Takes the creator columns instead of the licence flag, so boughtOrLicensed isn't filled in these
// records. Here too the result is true in every case.
bool GameData::retrieveCarFormatChassisID(std::vector<ChassisRecord>& list, std::string sortClause, bool finishedOnly) {
    listDesigns(*this, "retrieveCarFormatChassisID", withTail(chassisColumns(), ColumnTail::Creator), "ChassisInfo",
                "Status = 1" + finished(finishedOnly, "Finished_Turns"), sortClause, 1, list);
    return true;
}

// Both size limits are inclusive: an engine as long as maxLength still fits. Indexes start at 0,
// unlike retrieveEngineForMod, and the result tells whether the listing worked.
bool GameData::retrieveCarFormatEngineID(std::vector<EngineRecord>& list, std::string sortClause, int maxLength,
                                         int maxWidth, bool finishedOnly) {
    return listDesigns(*this, "retrieveCarFormatEngineID", withTail(engineColumns(), ColumnTail::Creator), "EngineInfo",
                       "length <= " + intToString(maxLength) + " AND width <= " + intToString(maxWidth) +
                           " AND Status = 1" + finished(finishedOnly, "finDate"),
                       sortClause, 0, list);
}

// No size limits and no test for finished work apply here; Status = 1 is enough.
bool GameData::retrieveEngineForMod(std::vector<EngineRecord>& list, std::string sortClause) {
    return listDesigns(*this, "retrieveEngineForMod", withTail(engineColumns(), ColumnTail::Licence), "EngineInfo",
                       "Status = 1", sortClause, 1, list);
}

// Indexes start at 0, while the chassis list for the same designer starts at 1; code that turns an
// index into a position must allow for this.
bool GameData::retrieveCarFormatGearboxID(std::vector<GearboxRecord>& list, std::string sortClause,
                                          std::string /*unused*/, bool finishedOnly) {
    listDesigns(*this, "Listing retrieveCarFormatGearboxID", withTail(gearboxColumns(), ColumnTail::Creator),
                "GearboxInfo", "Status = 1" + finished(finishedOnly, "Finish_Turns"), sortClause, 0, list);
    return true;
}

// Gives no result, so a refused sort clause shows only in the log and in a list that hasn't grown.
void GameData::retrieveGearboxForMod(std::vector<GearboxRecord>& list, std::string sortClause) {
    listDesigns(*this, "Listing retrieveGearboxForMod", withTail(gearboxColumns(), ColumnTail::Licence), "GearboxInfo",
                "Status = 1", sortClause, 1, list);
}

// The kind is a position in the column table, so 0 reads SKILL_RND and 2 reads DESIGN_CHASSIS. The
// order of the names is therefore part of what callers rely on.
int GameData::getCompanyDesignSkill(int company, int kind) {
    static const char* const kSkillColumns[] = {"SKILL_RND",   "DESIGN_ENGINE", "DESIGN_CHASSIS", "DESIGN_TRANSMISSION",
                                                "DESIGN_BODY", "DESIGN_LUX",    "DESIGN_SAFETY"};
    // The answer for a kind out of range, and also when no company has the id.
    int skill = 10;
    // The limit 6 is the last position of the seven names and must move with the table, since the
    // kind is used as an index without another check.
    if (kind < 0 || kind > 6) return skill;
    guarded("getCompanyDesignSkill", [&] {
        auto& st = *statement_;
        st.Prepare(std::string("SELECT ") + kSkillColumns[kind] + " FROM CompanyList WHERE ID = " + intToString(company));
        while (st.FetchRow()) skill = st.GetColumnInt(0);
        st.FreeQuery();
    });
    return skill;
}
