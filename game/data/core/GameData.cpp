#include "data/core/GameData.h"
#include "data/core/SavedRanges.h"

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/LocalText.h"
#include "db/RunWriteVfs.h"
#include "os/Portability.h"

GameData* theGameData = nullptr;

namespace {

// File name without its last three characters (".db").
std::string withoutExtension(const std::string& fileName) {
    return fileName.size() > 3 ? fileName.substr(0, fileName.size() - 3) : std::string();
}

std::string fileNameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

GameData::GameData(GameServices* services) : services_(services) {
    theGameData = this;
    random_ = std::make_unique<RandomGenerator>();
    random_->seedFromSystem();
}

GameData::~GameData() {
    logMessage("\n Attempting to Shutdown database");
    guarded("creating database in ~GameData()", [&] {
        // A new game whose company was never founded is no game to come back to.
        if (deleteSaveOnExit || newGameSetup) {
            std::string name = isOpen() ? saveNameForPaths(saveStemOf(fileNameOf(savePath)))
                                        : withoutExtension(fileNameOf(savePath));
            if (!name.empty()) deleteSaveGame(name + ".db");
        } else if (isOpen() && saveOnExit) {
            std::string message;
            if (!saveOnExitNow(message)) logMessage("The game was not saved on exit: " + message);
        }
    });
    guarded("creating database in ~GameData()", [&] { releaseDatabase(); });
    random_.reset();
    theGameData = nullptr;
}

void GameData::releaseDatabase() {
    statement_.reset();
    if (database_) {
        logMessage("Pending: \n" + database_->pendingTransactions());
        auto database = std::move(database_);
        database->Close();
    }
}

void GameData::openDatabase(const std::string& path, int flags) {
    // A connection left from an earlier game is closed, never reused.
    statement_.reset();
    database_.reset();
    database_ = std::make_unique<db::SQLiteDatabase>(path, flags);
    database_->limitWrittenNumbers(data::kLargestStoredNumber);
    os::pumpWindowMessage();
    statement_ = std::make_unique<db::SQLiteStatement>(database_.get());
    database_->MoveDatabaseToMemory();
    // SQL random() follows the game's generator, so a seeded game can be replayed.
    database_->SeedRandom((std::uint64_t(random_->nextInt()) << 32) | random_->nextInt());
}

void GameData::closeDBConnection(bool deleteSave) {
    if (!isOpen()) return;
    std::string name;
    guarded("closeDBConnection", [&] {
        if (deleteSave) name = saveNameForPaths(saveStemOf(fileNameOf(savePath)));
        releaseDatabase();
    });
    statement_.reset();
    database_.reset();
    if (deleteSave && !name.empty()) deleteSaveGame(name + ".db");
    newGameSetup = false;
}

bool GameData::deleteSaveGame(std::string fileName) {
    logMessage("deleting DB: " + fileName);
    os::pumpWindowMessage();
    if (!os::isPlainName(fileName)) {
        // A name from the menu or from inside a save must not reach outside the save folder.
        logMessage("Refusing to delete a save whose name is not a plain file name: " + fileName);
        return true;
    }
    std::string path = saveFolder() + fileName;
    logMessage("Full Path: " + path);
    os::pumpWindowMessage();
    os::deleteFile(path);
    os::pumpWindowMessage();
    if (fileName.size() > 3) {
        std::string folder = os::toSlashes(sitesFolder() + withoutExtension(fileName)) + "/";
        logMessage("Directory To Delete: " + folder);
        // The recursive delete only ever works below the Sites folder, never on it.
        if (os::isInsideFolder(folder, sitesFolder()) && withoutExtension(fileName) != "." &&
            os::folderExists(folder)) {
            std::string error = os::removeFolderTree(folder, true);
            if (!error.empty()) logMessage(error);
        }
    }
    os::pumpWindowMessage();
    savePath.clear();
    return true;
}

std::string GameData::saveStemOf(const std::string& fileName) {
    const std::string ext = ".db";
    if (fileName.size() >= ext.size() && fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0)
        return fileName.substr(0, fileName.size() - ext.size());
    return fileName;
}

std::string GameData::saveNameForPaths(const std::string& fallback) {
    // The file that was opened names the save, whatever name is stored inside it.
    if (os::isPlainName(fallback)) return fallback;
    logMessage("The save file's name \"" + fallback + "\" is not a plain file name; nothing is written");
    return std::string();
}

bool GameData::saveGame(bool autosave, std::string* message) { return writeSave(autosave, false, message); }

bool GameData::writeSave(bool autosave, bool closing, std::string* message) {
    if (!isOpen()) return false;
    logMessage("\n Attempting to save database");
    const std::uint64_t roomMark = temporaryWriteMark();
    std::string path, error;
    bool ok = guarded("saving db", [&] {
        std::string name = saveNameForPaths(saveStemOf(fileNameOf(savePath)));
        if (name.empty()) {
            error = "no usable file name";
            return;
        }
        writeSaveKeys();
        path = saveFolder() + (autosave ? "Autosave_" : "") + name + ".db";
        if (closing) {
            logMessage("Save Game: " + path);
            // The last save of a session is compacted first; a compaction that cannot run
            // (a unit still open) only leaves the file larger.
            try {
                exec("PRAGMA vacuum;");
            } catch (const db::SQLiteException& e) {
                statement_->FreeQuery();
                logMessage("The save was not compacted: " + e.GetErrorDescription());
            }
        }
        try {
            database_->SaveDatabaseFromMemoryToFile(path);
        } catch (const db::SQLiteException& e) {
            error = e.GetErrorDescription();
            throw;
        }
        if (!autosave) savePath = path;
    });
    if (ok && error.empty()) return true;
    // The running game is kept in memory, so the player can still save under another name.
    if (message) *message = saveFailureText(path.empty() ? savePath : path, error, roomMark);
    return false;
}

std::string GameData::saveFailureText(const std::string& path, const std::string& error,
                                      std::uint64_t roomMark) const {
    // The save folder may have room enough: the played copy's own folder had none.
    if (auto full = temporaryFolderFullSince(roomMark)) {
        const std::string text = formatText(word(32912), path, *full);
        return text.empty() ? path + ": " + *full : text;
    }
    const std::string why = error.empty() ? std::string("database error") : error;
    const std::string text = formatText(word(15342), path, why);
    return text.empty() ? path + ": " + why : text;
}

std::uint64_t GameData::temporaryWriteMark() { return db::temporaryWriteFailures(); }

void GameData::keepPlayedCopyBounded() {
    if (!isOpen()) return;
    // The shared statement's query would belong to the connection replaced.
    statement_->FreeQuery();
    try {
        database_->KeepPlayedCopyBounded();
    } catch (const db::SQLiteException& e) {
        logMessage("The game stays in memory for now, the temporary folder " + db::temporaryFolder() +
                   " could not take it: " + e.GetErrorDescription());
    }
}

std::optional<std::string> GameData::temporaryFolderFullSince(std::uint64_t mark) const {
    if (db::temporaryWriteFailures() == mark) return std::nullopt;
    const std::string folder = db::temporaryFolder();
    const std::string text = formatText(word(32909), folder);
    return text.empty() ? "no room in the temporary folder " + folder : text;
}

bool GameData::saveOnExitNow(std::string& message) {
    // A new game whose company was never founded is deleted on exit, not saved.
    if (!isOpen() || !saveOnExit || deleteSaveOnExit || newGameSetup) return true;
    bool saved = writeSave(false, true, &message);
    // Saved once; the destructor does not try again.
    saveOnExit = false;
    return saved;
}

bool GameData::isUsableSaveName(const std::string& name) {
    return os::isPlainName(name) && name.size() <= kLongestSaveName && isOneLineText(name);
}

// Most operations log "\nException Occured <label>.\n". A label that ends in a blank is
// the whole line ("... getCityGovernment \n"); those whose head line reads otherwise pass
// the whole head, newlines included, as their label.
void GameData::logDatabaseError(const std::string& label, const db::SQLiteException& e, bool honoursMute) {
    if (honoursMute && muteErrorLog) return;
    if (!label.empty() && (label.front() == '\n' || label.rfind("Exception ", 0) == 0)) {
        logMessage(label + e.GetString());
        return;
    }
    const bool whole = !label.empty() && label.back() == ' ';
    logMessage("\nException Occured " + label + (whole ? "\n" : ".\n") + e.GetString());
}

void GameData::logXmlError(const std::string& unit, const std::string& what) {
    logMessage("RapidXML Error, gd " + unit + " Exception ERROR: " + what);
}

void GameData::refuseContentFile(const std::string& file, const std::string& reason) {
    refusedContentFile = file;
    refusedContentReason = reason;
    logMessage("The content file " + file + " is refused, nothing of it used: " + reason);
}

void GameData::requireCompany(int company) {
    if (!hasRow("SELECT 1 FROM CompanyList WHERE ID = ?", {company}))
        VT_DB_THROW("unknown company " + std::to_string(company));
}

void GameData::execBound(const std::string& sql, const std::vector<std::string>& texts) {
    statement_->Prepare(sql);
    for (size_t i = 0; i < texts.size(); ++i) statement_->BindString(static_cast<int>(i) + 1, texts[i]);
    statement_->ExecuteAndFree();
}

std::optional<GameData::InfoValue> GameData::readGameInfoValue(const std::string& key, bool lastRow) {
    statement_->Prepare("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = ?");
    statement_->BindString(1, key);
    std::optional<InfoValue> value;
    while (statement_->FetchRow()) {
        value = InfoValue{statement_->GetColumnInt64(0), statement_->GetColumnDouble(0),
                          statement_->GetColumnString(0)};
        if (!lastRow) break;
    }
    statement_->FreeQuery();
    return value;
}

std::optional<std::string> GameData::readGameInfo(const std::string& key, bool lastRow) {
    auto value = readGameInfoValue(key, lastRow);
    if (!value) return std::nullopt;
    return value->text;
}

std::int64_t GameData::readInt64(const std::string& sql, std::int64_t fallback) {
    statement_->Prepare(sql);
    std::int64_t value = fallback;
    if (statement_->FetchRow() && !statement_->IsColumnNull(0)) value = statement_->GetColumnInt64(0);
    statement_->FreeQuery();
    return value;
}

double GameData::readReal(const std::string& sql, double fallback) {
    statement_->Prepare(sql);
    double value = fallback;
    if (statement_->FetchRow() && !statement_->IsColumnNull(0)) value = statement_->GetColumnDouble(0);
    statement_->FreeQuery();
    return value;
}

void GameData::writeGameInfo(const std::string& key, const std::string& value) {
    execBound("UPDATE GameInfo SET GameInfo_Data = ? WHERE GameInfo_Varible = ?", {value, key});
}

std::string GameData::saveFolder() const {
    return (services_ ? services_->userFolder() : std::string("./Veltrano/")) + "SaveGames/";
}

std::string GameData::sitesFolder() const {
    return (services_ ? services_->userFolder() : std::string("./Veltrano/")) + "Sites/";
}

void GameData::clearOneGameFlags() {
    for (bool& flag : oneGameFlags) flag = false;
}
