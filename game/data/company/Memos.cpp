// Posting a memo to a company; the player's memos as the office's memo window lists, filters, marks and deletes them, and
// the threshold at which the window opens by itself.
#include <string>
#include <vector>

#include "data/core/ContentText.h"
#include "data/core/GameData.h"

void GameData::getMemos(std::vector<MemoListItem>& list) {
    guarded("\nException Occured getting memos. \n", [&] {
        for (db::Query q = query("SELECT Headline, Body, Turn, Year, Type, indexID, Priority FROM Memos WHERE "
                                 "CompanyID = 0 ORDER BY indexID DESC LIMIT 75");
             q.next();) {
            MemoListItem m;
            m.indexId = static_cast<int>(q.int64(5));
            m.headline = q.text(0);
            m.body = q.text(1);
            m.type = static_cast<int>(q.int64(4));
            m.turn = static_cast<int>(q.int64(2));
            m.year = static_cast<int>(q.int64(3));
            m.priority = static_cast<int>(q.int64(6));
            list.push_back(m);
        }
    });
}

int GameData::checkMemoPopup() {
    int count = 0;
    guarded("\nException Occured checkMemoPopup \n", [&] {
        std::string text;
        std::int64_t threshold = 0;
        for (db::Query q = query("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'PriorityPopup' LIMIT 1");
             q.next();) {
            text = q.text(0);
            threshold = q.int64(0);
        }
        // One of the newest 40 memos must carry the threshold's priority exactly.
        const bool fresh = readInt64("SELECT COUNT(*) FROM (SELECT Priority FROM Memos WHERE CompanyID = 0 ORDER BY "
                                     "indexID DESC LIMIT 40) WHERE Priority = ?",
                                     {threshold}, 0) > 0;
        // Without a threshold there is nothing to count at or above.
        if (!fresh || text.empty()) return;
        count = static_cast<int>(
            readInt64("SELECT COUNT(*) FROM Memos WHERE CompanyID = 0 AND Priority >= ?", {text}, 0));
    });
    return count;
}

int GameData::getMemoPopupPriority() {
    int threshold = 4;
    guarded("\nException Occured getMemoPopupPriority \n", [&] {
        threshold = static_cast<int>(readInt64(
            "SELECT CAST(GameInfo_Data AS INTEGER) FROM GameInfo WHERE GameInfo_Varible = 'PriorityPopup'", {}, 4));
    });
    return threshold;
}

void GameData::setMemoPopupPriority(int threshold) {
    guarded("\nException Occured setMemoPopupPriority \n", [&] {
        run("UPDATE GameInfo SET GameInfo_Data = ? WHERE GameInfo_Varible = 'PriorityPopup'", {threshold});
    });
}

void GameData::markMemoRead(int indexId) {
    guarded("\n markMemoRead Memo \n", [&] { run("UPDATE Memos SET Priority = -1 WHERE indexID = ?", {indexId}); });
}

void GameData::deleteMemo(int indexId) {
    guarded("\n Deleting Memo \n", [&] { run("DELETE FROM Memos WHERE indexID = ?", {indexId}); });
}

void GameData::deleteAllMemos() {
    guarded("\n Deleting ALL Memo \n", [&] { run("DELETE FROM Memos WHERE CompanyID = 0", {}); });
}

void GameData::insertMemo(int type, const std::string& headline, const std::string& body, int month, int year,
                          int achievement, const std::string& achievementText, int, int company, bool popup,
                          int priority) {
    // Texts are bound, never spliced: a company name with an apostrophe is stored once, as typed.
    // A new memo takes the largest number held plus 1.
    if (popup && company == 0) newMemoFlag = true;
    try {
        const std::int64_t id = readInt64("SELECT MAX(indexID) FROM Memos", {}, 0) + 1;
        run("INSERT INTO Memos (indexID, Type, Headline, Body, Turn, Year, Achievement, AchievementText, Action, "
            "CompanyID, Priority) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)",
            {id, type, content::mapped(headline), content::mapped(body), month, year, achievement,
             content::mapped(achievementText), company, priority});
    } catch (const db::SQLiteException& e) {
        // The lost memo's body is logged with the error.
        logDatabaseError("\nException Occured insertMemo. \n" + body + "\n", e, false);
    }
}
