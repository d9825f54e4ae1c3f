#include "data/core/GameData.h"

#include "base/Log.h"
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
        if (deleteSaveOnExit || newGameBeingCreated) {
            std::string name = isOpen() ? saveNameForPaths(withoutExtension(fileNameOf(savePath)))
                                        : withoutExtension(fileNameOf(savePath));
            if (!name.empty()) deleteSaveGame(name + ".db");
        } else if (isOpen() && saveOnExit) {
            std::string name = saveNameForPaths(withoutExtension(fileNameOf(savePath)));
            statement_->SqlStatement("DELETE FROM GameInfo WHERE GameInfo_Varible = 'MainTutorial'");
            int step = services_ && services_->tutorialsEnabled() ? services_->tutorialStep() : -1;
            statement_->SqlStatement(
                "INSERT INTO GameInfo (GameInfo_Varible,GameInfo_Data) VALUES ('MainTutorial', " +
                std::to_string(step) + ")");
            if (acquisitionCoolDown)
                writeGameInfo("AcquisitionCoolDownTime", std::to_string(acquisitionCoolDownTime));
            if (!name.empty()) {
                savePath = saveFolder() + name + ".db";
                logMessage("Save Game: " + savePath);
                database_->SaveDatabaseFromMemoryToFile(savePath);
            }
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
        if (deleteSave) name = saveNameForPaths(withoutExtension(fileNameOf(savePath)));
        releaseDatabase();
    });
    statement_.reset();
    database_.reset();
    if (deleteSave && !name.empty()) deleteSaveGame(name + ".db");
    newGameBeingCreated = false;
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

std::string GameData::saveNameForPaths(const std::string& fallback) {
    std::string name = readGameInfo("SaveGameName", true).value_or(std::string());
    if (os::isPlainName(name)) return name;
    logMessage("The save's name \"" + name + "\" is not a plain file name; using \"" + fallback + "\"");
    return os::isPlainName(fallback) ? fallback : std::string();
}

void GameData::saveGame(bool autosave) {
    if (!isOpen()) return;
    guarded("saveGame", [&] {
        std::string name = saveNameForPaths(withoutExtension(fileNameOf(savePath)));
        if (name.empty()) return;
        if (acquisitionCoolDown)
            writeGameInfo("AcquisitionCoolDownTime", std::to_string(acquisitionCoolDownTime));
        std::string path = saveFolder() + (autosave ? "Autosave_" : "") + name + ".db";
        if (!autosave) savePath = path;
        logMessage("Save Game: " + path);
        database_->SaveDatabaseFromMemoryToFile(path);
    });
}

void GameData::logDatabaseError(const std::string& label, const db::SQLiteException& e, bool honoursMute) {
    if (honoursMute && errorLogMute) return;
    logMessage("\nException Occured " + label + ".\n" + e.GetString());
}

void GameData::logXmlError(const std::string& unit, const std::string& what) {
    logMessage("RapidXML Error, gd " + unit + " Exception ERROR: " + what);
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
