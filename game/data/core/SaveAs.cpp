// Saving under a new name with the report pages, the values kept in memory during play that
// every save writes back, and the summary of a save file for the load list.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "core/ReportFolders.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteException.h"
#include "os/Portability.h"

namespace {

// Writes a key over its rows, or adds it when the save has none.
void putGameInfo(GameData& gd, const std::string& key, const std::string& value) {
    // The UPDATE rewrites each row holding the key, so a key stored twice ends with the same value
    // in both rows, and a reader that takes the first or the last row sees the same text.
    if (gd.readInt64("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible = ?", {key}, 0) > 0)
        gd.run("UPDATE GameInfo SET GameInfo_Data = ? WHERE GameInfo_Varible = ?", {value, key});
    else
        gd.run("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES (?, ?)", {key, value});
}

}  // namespace

// Writes into the open database, not to a file: saveGameAs calls it inside its savepoint and
// copies the database out afterwards, so the values must be in place before that copy.
void GameData::writeSaveKeys() {
    putGameInfo(*this, "TakeOverBid", takeOverBids ? "1" : "0");
    // With the cool-down option off the key is not touched, so a row already in the save keeps its
    // old value.
    if (acquisitionCoolDown) putGameInfo(*this, "AcquisitionCoolDownTime", std::to_string(acquisitionCoolDownTime));
    putGameInfo(*this, "UnMarkedExpenses", std::to_string(unmarkedExpenses));
    putGameInfo(*this, "MarkedExpenses", std::to_string(markedExpenses));
    // What the months go on from that no table holds: the game's generator, the one behind
    // SQL's random() and the factory wage drift (exactly, as the float it is), so that a
    // resumed game plays on as it would have.
    putGameInfo(*this, "RandomState", random_->stateText());
    // Padded with zeros to sixteen hexadecimal digits: a state of 255 is stored as
    // 00000000000000ff.
    putGameInfo(*this, "SqlRandomState", fmt::format("{:016x}", database_->RandomState()));
    // Widening a float to double loses nothing, and fmt writes as many digits as reading the same
    // double back needs. std::to_string would stop at six decimals and turn 0.0123456 into
    // 0.012346.
    putGameInfo(*this, "FactoryWageDrift", fmt::format("{}", static_cast<double>(difficultyYearFactor)));
    const int step = services_ && services_->tutorialsEnabled() ? services_->tutorialStep() : -1;
    // Deleting first leaves exactly one row however many there were. The step is -1 when there are
    // no services or the tutorials are off.
    run("DELETE FROM GameInfo WHERE GameInfo_Varible = 'MainTutorial'", {});
    run("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('MainTutorial', ?)", {step});
}

// Empty when no database is open or the key has no row. With several rows the last one read wins,
// as each pass overwrites the name.
std::string GameData::getSaveGameName() {
    std::string name;
    if (!isOpen()) return name;
    guarded("getSaveGameName", [&] {
        for (db::Query q = query("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'SaveGameName'"); q.next();)
            name = q.text(0);
    });
    return name;
}

// Checks the name, writes the keys and the new name into the running database, copies that to the
// file, and only then moves savePath and reportFolder over. A failure before that point leaves the
// game attached to its old save. The message may be null, and is not set when no database is open.
bool GameData::saveGameAs(const std::string& typedName, std::string* message, bool overwrite) {
    if (!isOpen()) return false;
    const std::string name = typedName.empty() ? "blank" : typedName;
    // Returns false itself, so that a check can log, fill the message and leave in one statement.
    auto refuse = [&](int id) {
        if (message) *message = formatText(word(id), name);
        logMessage("Save Game AS refused: " + name);
        return false;
    };
    if (!isUsableSaveName(name)) return refuse(30300);
    const std::string path = saveFolder() + name + ".db";
    std::error_code ec;
    // Saving over the game's own current file needs no consent; another existing file is replaced
    // only with overwrite set.
    if (path != savePath && !overwrite && std::filesystem::exists(path, ec)) return refuse(30301);

    // Read before the row is renamed below, since the catch block needs the old name to put back.
    const std::string oldName = getSaveGameName();
    const std::string oldReports = reportFolder;
    const std::string reports = sitesFolder() + name + "/";
    const std::uint64_t roomMark = temporaryWriteMark();
    std::string error;
    bool ok = guarded("saveGameAs db", [&] {
        {
            db::Savepoint unit(*statement_, "saveGameAs");
            writeSaveKeys();
            // The name goes in before the copy, so the written file carries its own name, which
            // the preview shows.
            putGameInfo(*this, "SaveGameName", name);
            unit.Release();
        }
        logMessage("Save Game AS: " + path);
        // The savepoint is already released here, so it cannot undo the rename if the file write
        // fails; the old name is put back by hand.
        try {
            database_->SaveDatabaseFromMemoryToFile(path);
            logMessage("Pending: \n" + database_->pendingTransactions());
        } catch (const db::SQLiteException& e) {
            // Kept outside the lambda for the message below; it stays empty when the failure came
            // before the file was written.
            error = e.GetErrorDescription();
            // The running game stays the old save, under its old name.
            putGameInfo(*this, "SaveGameName", oldName);
            // Passed on so that guarded reports the failure and ok becomes false.
            throw;
        }
    });
    if (!ok) {
        if (message)
            *message = saveFailureText(path, error, roomMark);
        return false;
    }
    // The save itself is done by now, so trouble with the report folder is logged and does not
    // make the call fail.
    std::filesystem::create_directories(reports, ec);
    // Pages are copied only from an existing folder other than the target. The last argument
    // counts turns at twelve to a year: turn 3 of 1905 gives 1905 * 12 + 3 = 22863.
    if (ec) logMessage("Creating the report folder " + reports + " failed: " + ec.message());
    else if (!oldReports.empty() && oldReports != reports && std::filesystem::is_directory(oldReports, ec))
        copyReportPages(oldReports, reports, getCurrentYear(true) * 12 + getCurrentTurn(true));
    savePath = path;
    reportFolder = reports;
    if (services_) services_->setCurrentSaveName(name);
    return true;
}

// Tries the file read-only first and falls back to a temporary copy only when that fails and a
// journal is present. On false the output arguments may be partly filled.
bool GameData::previewSaveGame(const std::string& fileName, std::string& companyName, std::vector<std::string>& lines,
                               int& version, std::string& modName, std::string& language) {
    if (!os::isPlainName(fileName)) {
        logMessage("previewSaveGame: not a save file name: " + fileName);
        return false;
    }
    // The name comes with its extension, unlike in saveGameAs, which adds ".db" itself.
    const std::string path = saveFolder() + fileName;
    if (readSavePreview(path, companyName, lines, version, modName, language)) return true;
    // A save left while it was being written has its journal beside it, which a read-only
    // look cannot roll back: the preview reads a copy of both instead, so the file itself
    // stays exactly as it is until it is loaded.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path + "-journal", ec)) return false;
    // mkdtemp replaces the six X in place with a unique ending and creates the folder, so the
    // string must be writable.
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "vt_preview_XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) return false;
    const std::string copy = pattern + "/preview.db";
    // SQLite finds a journal by the database's name plus "-journal", so the copy's journal has to
    // be named after the copy.
    bool ok = std::filesystem::copy_file(path, copy, ec) &&
              std::filesystem::copy_file(path + "-journal", copy + "-journal", ec);
    // The first attempt may have added lines before it failed; without this they would appear
    // twice.
    companyName.clear();
    lines.clear();
    // Opened writable, since SQLite must write to the copy to roll its journal back.
    ok = ok && readSavePreview(copy, companyName, lines, version, modName, language, true);
    std::filesystem::remove_all(pattern, ec);
    // This extra line sets a preview read from the recovered copy apart from an ordinary one.
    if (ok) lines.push_back(word(32908));
    return ok;
}

// Adds its lines in a fixed order and skips those whose key is missing; version, modName and
// language then keep the caller's values.
bool GameData::readSavePreview(const std::string& path, std::string& companyName, std::vector<std::string>& lines,
                               int& version, std::string& modName, std::string& language, bool writable) {
    sqlite3* db = nullptr;
    // Read-only and without creating: a preview leaves the file exactly as it is.
    if (sqlite3_open_v2(path.c_str(), &db, writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // SQLite mostly hands back a connection even when opening fails. It carries the error text
        // and must still be closed; closing a null one does nothing.
        logMessage("\nException Occured previewSaveGame. \n" + path + ": " + (db ? sqlite3_errmsg(db) : "cannot open"));
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    try {
        db::SQLiteDatabase::GuardConnection(db);
        // Flattens the result, row after row, into one list with NULL as empty text: a row of
        // three columns fills places 0 to 2. An empty key means the statement has no parameter to
        // bind.
        auto texts = [&](const char* sql, const std::string& key) {
            std::vector<std::string> out;
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
                sqlite3_finalize(st);
                // A missing table or column ends up here and fails the whole preview.
                VT_DB_THROW(std::string(sqlite3_errmsg(db)));
            }
            if (!key.empty()) sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const int columns = sqlite3_column_count(st);
                for (int i = 0; i < columns; ++i) {
                    const unsigned char* t = sqlite3_column_text(st, i);
                    out.push_back(t ? reinterpret_cast<const char*>(t) : "");
                }
            }
            sqlite3_finalize(st);
            return out;
        };
        // Tells a missing key from an empty value, and takes the first row when there are several.
        auto info = [&](const std::string& key) -> std::optional<std::string> {
            auto rows = texts("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = ?", key);
            if (rows.empty()) return std::nullopt;
            return rows.front();
        };
        if (auto v = info("Version")) version = std::atoi(v->c_str());
        if (auto v = info("ModName")) modName = *v;
        if (auto v = info("Language")) language = *v;
        std::string date;
        {
            // The last row counts here, where info takes the first. Turn 3 of 1905 becomes
            // "3/1905".
            auto months = texts("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = ?", "Current_Turn");
            if (!months.empty()) date = months.back();
            if (auto year = info("Current_Year")) date += "/" + *year;
        }
        std::string funds = "0";
        auto company = texts("SELECT COMPANY_NAME, HQ_ID, CAST(FUNDS_ONHAND AS INTEGER) FROM CompanyList WHERE ID = 0", "");
        // Three values mean the company row was found; without it the funds line shows "0" and
        // companyName stays as it was.
        if (company.size() >= 3) {
            companyName = company[0];
            funds = company[2];
            auto hq = texts("SELECT City_NAME, City_COUNTRY FROM CitiesInfo WHERE City_ID = ?", company[1]);
            if (hq.size() >= 2) lines.push_back(hq[0] + "," + hq[1]);
        }
        lines.push_back(date);
        if (auto v = info("Starting_Year")) lines.push_back(formatText(word(14), *v));
        if (auto v = info("MapName")) lines.push_back(formatText(word(10833), *v));
        // 0 and 1 have a text of their own, anything above shares one, and a negative value adds
        // no line.
        if (auto v = info("Difficulty_Setting")) {
            const int difficulty = std::atoi(v->c_str());
            if (difficulty == 0) lines.push_back(word(10));
            else if (difficulty == 1) lines.push_back(word(11));
            else if (difficulty > 1) lines.push_back(word(12) + "/" + word(290));
        }
        if (auto v = info("StartingAIAmount"); v && *v != "-1") lines.push_back(word(1402) + ": " + *v);
        lines.push_back(formatText(word(12364), addThousandsSeparators(funds)));
        // A missing key counts as off. Read as a number, "1" and "1.0" are both on, "0.0" is off.
        auto on = [&](const char* key) {
            auto v = info(key);
            return v && std::atof(v->c_str()) != 0;
        };
        const std::pair<const char*, int> options[] = {
            {"Benefits", 14672},        {"RandomHistory", 10828},    {"NoMarketing", 217},
            {"NoWars", 3367},           {"NoEcon", 3366},            {"CantLose", 219},
            {"CanBeFired", 2222},       {"MonopolyLawsuits", 11055}, {"LimitNewBranches", 11057},
            {"DynamicBranchCosts", 11056}, {"ImportTax", 14467}};
        for (const auto& [key, id] : options)
            if (on(key)) lines.push_back(word(id));
        // The first of the two achievement switches found decides.
        auto achievements = texts("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible IN ('DisableAchievements', "
                                  "'DisableHardAchievements') ORDER BY rowid LIMIT 1",
                                  "");
        if (!achievements.empty() && std::atof(achievements[0].c_str()) != 0) lines.push_back(word(168));
        if (on("DisablePlayerRacingContracts")) lines.push_back(word(13826));
        if (auto v = info("SaveGameName")) lines.push_back(word(7) + " " + *v);
        if (info("ComponentInflation")) lines.push_back(word(10887));
    } catch (const db::SQLiteException& e) {
        logMessage("\nException Occured previewSaveGame. \n" + e.GetString());
        ok = false;
    }
    // Reached after success and after a caught error alike; texts finalizes its statement before
    // throwing, so none keeps the connection open.
    sqlite3_close(db);
    return ok;
}
