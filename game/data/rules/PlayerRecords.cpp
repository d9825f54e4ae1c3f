// The player's small records: the action log the side panel and the history timeline
// read, the memo count and the notepad. Every text is bound, so it is stored as typed.
#include "data/core/GameData.h"

namespace {

// Runs a prepared statement to its end with the given texts bound in order.
void runWithTexts(db::SQLiteStatement& st, const std::string& sql, std::initializer_list<std::string> texts) {
    st.Prepare(sql);
    int index = 1;
    for (const std::string& text : texts) st.BindString(index++, text);
    st.ExecuteAndFree();
}

}  // namespace

void GameData::insertPlayerAction(int important, const std::string& recent, const std::string& history,
                                  const std::string& picture) {
    if (services_) services_->notifySidePanelChanged();
    guarded("\nException Occured insertPlayerAction \n", [&] {
        auto& st = *statement_;
        st.Prepare("INSERT INTO PlayerActions (Turn, Important, RecentReport, HistoricalReport, Picture) "
                   "VALUES (?, ?, ?, ?, ?)");
        st.BindInt(1, getCurrentYear(true) * 12 + getCurrentTurn(true));
        st.BindInt(2, important);
        st.BindString(3, recent);
        st.BindString(4, history);
        st.BindString(5, picture);
        st.ExecuteAndFree();
    });
}

int GameData::getNumberofMemos() {
    int count = 0;
    guarded("\nException Occured getNumberofMemos \n", [&] {
        count = static_cast<int>(readInt64("SELECT COUNT(1) FROM Memos WHERE CompanyID = 0", 0));
    });
    return count;
}

bool GameData::saveNotes(const std::string& headline, const std::string& body, bool store) {
    // One savepoint: replacing a note never leaves it deleted without its new text.
    return guarded("saveNotes..", [&] {
        db::Savepoint savepoint(*statement_, "saveNotes");
        runWithTexts(*statement_, "DELETE FROM Notepad WHERE Headline = ?", {headline});
        if (store) runWithTexts(*statement_, "INSERT INTO Notepad (Headline, Body) VALUES (?, ?)", {headline, body});
        savepoint.Release();
    });
}

void GameData::loadNote(std::string& headline, std::string& body) {
    guarded("loadNote", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Headline, Body FROM Notepad WHERE Headline = ?");
        st.BindString(1, headline);
        std::string foundHeadline, foundBody;
        bool found = false;
        while (st.FetchRow()) {
            foundHeadline = st.GetColumnString(0);
            foundBody = st.GetColumnString(1);
            found = true;
        }
        st.FreeQuery();
        if (found) {
            headline = foundHeadline;
            body = foundBody;
        }
    });
}

std::vector<std::string> GameData::getNotepadList() {
    std::vector<std::string> headlines;
    guarded("getNotepadList..", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Headline FROM Notepad");
        while (st.FetchRow()) headlines.push_back(st.GetColumnString(0));
        st.FreeQuery();
    });
    return headlines;
}
