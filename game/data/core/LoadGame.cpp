// Resuming a saved game: the refusals, the upgrade, the options kept in memory and
// the save's report folder.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/core/NewspaperFiles.h"
#include "data/core/LocalText.h"
#include "data/core/SaveFileFigures.h"
#include "data/core/SavedRanges.h"
#include "data/core/Schema.h"
#include "db/RunWriteVfs.h"
#include "os/Portability.h"

namespace {

constexpr int kCurrentVersion = 200000001;
constexpr int kOldestVersion = 12490;

// How one GameInfo option is read back into its member.
struct OptionRow {
    const char* key;
    bool eachRow;  // every row in turn (the last wins) rather than the first only
    bool GameData::*flag = nullptr;
    int GameData::*integer = nullptr;
    std::int64_t GameData::*wide = nullptr;
    float GameData::*real = nullptr;
    float realOffset = 0.0f;
    // Value given when the key has no row; without one the member is left unchanged.
    std::optional<double> whenMissing = std::nullopt;
};

OptionRow flagRow(const char* key, bool each, bool GameData::*m, std::optional<double> missing = {}) {
    OptionRow r{key, each};
    r.flag = m;
    r.whenMissing = missing;
    return r;
}
OptionRow intRow(const char* key, int GameData::*m, std::optional<double> missing = {}) {
    OptionRow r{key, false};
    r.integer = m;
    r.whenMissing = missing;
    return r;
}
OptionRow realRow(const char* key, float GameData::*m, std::optional<double> missing = {}, float offset = 0) {
    OptionRow r{key, false};
    r.real = m;
    r.whenMissing = missing;
    r.realOffset = offset;
    return r;
}
OptionRow wideRow(const char* key, std::int64_t GameData::*m) {
    OptionRow r{key, true};
    r.wide = m;
    return r;
}

const std::vector<OptionRow>& optionRows() {
    using G = GameData;
    static const std::vector<OptionRow> rows = {
        flagRow("AutoSell", true, &G::autoSell),
        flagRow("AutoHire", true, &G::autoHire),
        flagRow("DisablePlatformSharing", true, &G::disablePlatformSharing),
        flagRow("AutoWage", true, &G::autoWage),
        flagRow("AutoRetool", true, &G::autoRetool),
        flagRow("AutoProduce", true, &G::autoProduce),
        flagRow("AutoMarket", true, &G::autoMarket),
        flagRow("AutoBenefits", true, &G::autoBenefits),
        flagRow("BankruptBid", true, &G::bankruptBid),
        flagRow("SaveAllContractedVehicles", false, &G::saveAllContractedVehicles, 0),
        flagRow("LockMarketing", true, &G::lockMarketing),
        flagRow("LobbyLock", true, &G::lobbyLock),
        flagRow("NoWars", true, &G::noWars),
        flagRow("NoEcon", true, &G::noEcon),
        wideRow("UnMarkedExpenses", &G::unmarkedExpenses),
        wideRow("MarkedExpenses", &G::markedExpenses),
        flagRow("OfficeDYK", true, &G::officeDYK),
        flagRow("Benefits", true, &G::benefits),
        realRow("MoneyBooster", &G::moneyBooster),
        realRow("PopulationBooster", &G::populationBooster),
        realRow("AIDesignVehicleAmount", &G::aiDesignVehicleAmount, 1.0),
        flagRow("CanBeFired", false, &G::canBeFired),
        flagRow("CantLose", false, &G::cantLose),
        flagRow("NoMarketing", false, &G::noMarketing),
        realRow("CustomerFluctuation", &G::customerFluctuation, std::nullopt, 0.75f),
        realRow("RnDEstimationGap", &G::rndEstimationGap),
        flagRow("ComponentInflation", false, &G::componentInflation),
        intRow("RandomHistory", &G::randomHistory),
        flagRow("TakeOverBid", false, &G::takeOverBids),
        flagRow("DisablePlayerRacingContracts", false, &G::disablePlayerRacingContracts),
        intRow("Current_Year", &G::currentYear),
        intRow("Current_Turn", &G::currentTurn),
        flagRow("MonopolyLawsuits", false, &G::monopolyLawsuits),
        flagRow("LimitNewBranches", false, &G::limitNewBranches),
        flagRow("DynamicBranchCosts", false, &G::dynamicBranchCosts),
        realRow("MoraleBoostLimit", &G::moraleBoostLimit),
        flagRow("ImportTax", false, &G::importTax),
        flagRow("DynamicWages", false, &G::dynamicWages),
        intRow("StartingAIAmount", &G::startingAIAmount, 100),
        flagRow("PlayerBoycott", false, &G::playerBoycott, 0),
        flagRow("RandomVehiclePop", false, &G::randomVehiclePop, 0),
        flagRow("DisableStaticVehiclePop", false, &G::disableStaticVehiclePop, 0),
        realRow("ContractUnitPriceMod", &G::contractUnitPriceMod, 1.0),
        flagRow("DisableAchievements", false, &G::disableAchievements, 1),
        flagRow("DisableHardAchievements", false, &G::disableHardAchievements, 0),
        flagRow("AcquisitionCoolDown", false, &G::acquisitionCoolDown, 0),
        intRow("AcquisitionCoolDownTime", &G::acquisitionCoolDownTime, 0),
        intRow("FuelPopWarning", &G::fuelPopWarning, 0),
    };
    return rows;
}

// The journal stays on: without it a savepoint cannot undo a failed step of the game. The
// played copy's page cache keeps the size it was made with: a larger one would hold all of
// a late game in memory again.
const char* const kPragmas[] = {
    "PRAGMA synchronous=OFF;",
    "PRAGMA page_size=32768;",
    "PRAGMA locking_mode=EXCLUSIVE;",
    "PRAGMA count_changes=OFF;",
};

// The first word of a column as declared: its name.
std::string columnName(const std::string& declaration) {
    return declaration.substr(0, declaration.find(' '));
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::optional<GameData::SaveProblem> GameData::checkSaveIntegrity() {
    std::optional<std::string> problem;
    try {
        statement_->Prepare("PRAGMA quick_check");
        while (statement_->FetchRow()) {
            std::string line = statement_->GetColumnString(0);
            if (line != "ok" && !problem) problem = line;
        }
        statement_->FreeQuery();
    } catch (const db::SQLiteException& e) {
        // A page damaged badly enough stops the check itself.
        statement_->FreeQuery();
        problem = e.GetErrorDescription();
    }
    if (!problem) return std::nullopt;
    return SaveProblem{formatText(services_->getWord(15341), *problem), "failed its integrity check: " + *problem};
}

std::optional<GameData::SaveProblem> GameData::checkSaveWritable() {
    std::string named;
    statement_->Prepare("SELECT type, name FROM sqlite_master WHERE type IN ('view', 'trigger') ORDER BY rowid");
    if (statement_->FetchRow()) named = statement_->GetColumnString(0) + " " + statement_->GetColumnString(1);
    statement_->FreeQuery();
    if (!named.empty()) return SaveProblem{formatText(services_->getWord(32907), named), "holds a " + named};
    // A file header of a newer database format leaves the copy readable but not writable.
    auto readOnly = [&](const db::SQLiteException& e) {
        return SaveProblem{services_->getWord(32906), "writing to it failed: " + e.GetErrorDescription()};
    };
    try {
        statement_->SqlStatement("SAVEPOINT write_probe");
        try {
            statement_->SqlStatement("CREATE TABLE write_probe (x)");
        } catch (const db::SQLiteException& e) {
            statement_->SqlStatement("ROLLBACK TO write_probe");
            statement_->SqlStatement("RELEASE write_probe");
            return readOnly(e);
        }
        statement_->SqlStatement("ROLLBACK TO write_probe");
        statement_->SqlStatement("RELEASE write_probe");
    } catch (const db::SQLiteException& e) {
        return readOnly(e);
    }
    return std::nullopt;
}

std::optional<GameData::SaveProblem> GameData::checkSaveSchema() {
    std::vector<data::TableDefinition> tables = data::saveTables();
    tables.push_back(data::citiesTable());
    tables.push_back(data::companyTable());
    tables.push_back({"GameInfo", {"GameInfo_Varible", "GameInfo_Data"}, {}});
    tables.push_back({"PlayerInfo", {"Player_Varible", "Player_Data"}, {}});
    auto missing = [&](const std::string& what) {
        return SaveProblem{formatText(services_->getWord(15341), what), "lacks what the game needs: " + what};
    };
    for (const auto& table : tables) {
        std::set<std::string> present;
        statement_->Prepare("SELECT name FROM pragma_table_info(?)");
        statement_->BindString(1, table.name);
        while (statement_->FetchRow()) present.insert(lowered(statement_->GetColumnString(0)));
        statement_->FreeQuery();
        if (present.empty()) return missing("table " + table.name + " is missing");
        for (const auto& declaration : table.columns) {
            std::string column = columnName(declaration);
            if (!present.count(lowered(column))) return missing("column " + table.name + "." + column + " is missing");
        }
    }
    return std::nullopt;
}

std::optional<GameData::SaveProblem> GameData::checkSaveValues(const data::CopiedFrom* copiedFrom) {
    const std::optional<std::string> bad = data::findValueTheGameCannotPlay(*database_, copiedFrom);
    if (!bad) return std::nullopt;
    return SaveProblem{formatText(services_->getWord(15341), *bad), "holds a value the game cannot play: " + *bad};
}

void GameData::readGameOptions() {
    int count = 0;
    for (const auto& row : optionRows()) {
        auto value = readGameInfoValue(row.key, row.eachRow);
        if (!value) {
            if (!row.whenMissing) continue;
            double v = *row.whenMissing;
            if (row.flag) this->*row.flag = v != 0;
            if (row.integer) this->*row.integer = static_cast<int>(v);
            if (row.real) this->*row.real = static_cast<float>(v);
            continue;
        }
        if (row.flag) this->*row.flag = value->integer != 0;
        if (row.integer)
            this->*row.integer = static_cast<int>(std::clamp<std::int64_t>(value->integer, INT32_MIN, INT32_MAX));
        if (row.wide) this->*row.wide = static_cast<std::int32_t>(value->integer);
        if (row.real) this->*row.real = static_cast<float>(value->real + row.realOffset);
        if (++count % 5 == 0) os::pumpWindowMessage();
    }
    auto ids = readGameInfoValue("TranslationIDs", false);
    services_->setTextIdDisplay(ids && ids->integer != 0);
    auto tutorial = readGameInfoValue("MainTutorial", false);
    services_->setTutorialStep(services_->tutorialsEnabled() && tutorial ? static_cast<int>(tutorial->integer) : -1);
}

int GameData::loadDB(std::string name, std::string& message) {
    logMessage("loading DB: " + name);
    // A refusal is its code; the message only shows it, and falls back to the plain detail
    // where the word table lacks the word's text.
    auto shown = [](const std::string& localised, const std::string& detail) {
        return localised.empty() ? detail : localised;
    };
    if (!os::isPlainName(name)) {
        logMessage("Refusing to load a save whose name is not a plain file name: " + name);
        message = shown(services_->getWord(2954), "not a plain file name: " + name);
        return 3;
    }
    // The opened file's own name decides where the game is saved and which report folder
    // it uses; a stem of "." or ".." would make that folder the Sites root or its parent.
    const std::string stem = saveStemOf(name);
    if (!os::isPlainName(stem)) {
        logMessage("Refusing to load a save whose file name gives no folder name: " + name);
        message = shown(services_->getWord(2954), "no folder name in: " + name);
        return 3;
    }
    // Whatever game was open before is closed unsaved; the menu has saved it if wanted.
    statement_.reset();
    database_.reset();
    newGameSetup = false;
    const std::uint64_t roomMark = temporaryWriteMark();
    savePath = saveFolder() + name;
    logMessage("DirLoading: " + savePath);

    int result = 0;
    auto refuseWith = [&](int code, const std::string& localised, const std::string& detail) {
        message = shown(localised, detail);
        result = code;
    };
    auto refuseFor = [&](const std::optional<SaveProblem>& problem) {
        if (!problem) return false;
        logMessage("The save cannot be played: it " + problem->detail);
        refuseWith(3, problem->message, "The save cannot be played: it " + problem->detail);
        return true;
    };
    // Refusals close the in-memory copy without writing it: the file stays as it was.
    auto refuse = [&](int code) {
        statement_.reset();
        database_.reset();
        return code;
    };
    bool ok = guarded("creating database in loadDB", [&] {
        os::pumpWindowMessage();
        // The file as it stood before its copy: while it stands so, the value check reads it.
        std::optional<data::CopiedFrom> copiedFrom;
        if (auto stamp = data::stampOf(savePath)) copiedFrom = data::CopiedFrom{savePath, *stamp};
        openDatabase(savePath, db::OpenReadWrite);
        os::pumpWindowMessage();
        for (const char* pragma : kPragmas) statement_->SqlStatement(pragma);
        saveRepairNotice = false;

        // A damaged file is refused before anything is read from it. A save the game could
        // read but not write would fail every month; SQL a save carries in views or triggers
        // would run beside the game's own writes.
        if (refuseFor(checkSaveIntegrity()) || refuseFor(checkSaveWritable())) return;

        // Every refusal is decided before the save is upgraded.
        auto version = readGameInfoValue("Version", false);
        int v = 0;
        if (!version) {
            // Refused with the message as it was given.
            result = 1;
        } else {
            logMessage("SaveVersion: " + version->text);
            v = static_cast<int>(std::clamp<std::int64_t>(version->integer, INT32_MIN, INT32_MAX));
            if (v < kOldestVersion) {
                refuseWith(1, formatText(services_->getWord(2854), v, kOldestVersion),
                           "Save version " + version->text + " is older than " + std::to_string(kOldestVersion));
            } else if (v > kCurrentVersion) {
                // A newer game may have changed what the tables mean; stamping the save
                // with this version would hide that.
                refuseWith(1, formatText(services_->getWord(15340), v, kCurrentVersion),
                           "Save version " + version->text + " is newer than " + std::to_string(kCurrentVersion));
            }
        }
        os::pumpWindowMessage();
        auto language = readGameInfo("Language", false);
        if (language && *language != services_->currentLanguage())
            refuseWith(2, formatText(services_->getWord(2853), *language), "The save's language is " + *language);
        auto modName = readGameInfo("ModName", false).value_or("Default");
        if (modName != services_->mod().modName)
            refuseWith(3, formatText(services_->getWord(22), modName, services_->mod().modName),
                       "The save's mod is " + modName + ", the active one " + services_->mod().modName);
        if (result != 0) return;
        // A game left before its company was founded has no company to play.
        if (readInt64("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN ('CompanyList', "
                      "'PlayerInfo')") != 2 ||
            readInt64("SELECT COUNT(*) FROM PlayerInfo") == 0) {
            refuseWith(3, services_->getWord(14601), "The save has no company: CompanyList or PlayerInfo is gone");
            return;
        }
        // The calendar, the economy and the markets compute with these values; values far
        // outside overflow them.
        if (refuseFor(checkSaveValues(copiedFrom ? &*copiedFrom : nullptr))) return;
        if (v != kCurrentVersion) upgradeSaveSchema(v);
        if (refuseFor(checkSaveSchema())) return;
        try {
            data::createWorkingIndexes(*statement_);
        } catch (const db::SQLiteException& e) {
            // Without them the game plays the same, only slower.
            logMessage("The save's working indexes were not made: " + e.GetErrorDescription());
        }

        readGameOptions();
        if (auto difficulty = readGameInfoValue("Difficulty_Setting", false)) {
            int d = static_cast<int>(difficulty->integer);
            int k = currentYear - 1899;
            double base = k * 0.005;
            if (d == 0) {
                difficultyDivisor = 30;
                if (k < 175) difficultyYearFactor = static_cast<float>(base);
            } else if (d == 1) {
                difficultyDivisor = 20;
                if (k < 150) difficultyYearFactor = static_cast<float>(base + 0.15);
            } else {
                difficultyDivisor = 10;
                if (k < 150) difficultyYearFactor = static_cast<float>(base + 0.25);
            }
        }

        // The drift as the game left it: the year alone misses the raise of the month end into
        // December, and the raises added year by year do not come to the year's figure.
        // The value check has refused a drift that is no number.
        if (auto drift = readGameInfoValue("FactoryWageDrift", false))
            difficultyYearFactor = static_cast<float>(drift->real);

        auto mapName = readGameInfo("MapName", false);
        if (mapName) services_->selectMap(services_->findMap(*mapName));
        const MapInfo* map = services_->selectedMap();
        if (!map) {
            refuseWith(3, formatText(services_->getWord(2956), mapName.value_or("")),
                       "The save's map " + mapName.value_or("") + " is not installed");
            return;
        }
        auto mapVersion = readGameInfo("MapVersion", false);
        if (mapVersion && *mapVersion != map->Version) {
            refuseWith(3, formatText(services_->getWord(2957), *mapVersion, map->Version),
                       "The save's map version is " + *mapVersion + ", the installed one " + map->Version);
            return;
        }
        if (!map->SupportLDTextures && services_->ldTexturesEnabled()) {
            refuseWith(3, services_->getWord(2958), "The save's map has no low-detail textures");
            return;
        }

        services_->rebuildMapResourceGroups(*map);
        os::pumpWindowMessage();
        services_->mod().chooseMap(map->MapName);

        bondsIssuedThisYear =
            readInt64("SELECT COUNT(*) FROM Bonds WHERE CompID = 0 AND ISSUED = " + std::to_string(currentYear)) > 0;

        // The report folder is named after the file, never after the name stored inside
        // it: two files must not share one folder or save over each other.
        services_->setCurrentSaveName(stem);
        reportFolder = sitesFolder() + stem + "/";
        if (!os::folderExists(reportFolder)) os::createFolders(reportFolder);

        logMessage("Newspaper Zip Copy");
        copyNewspaperFilesTo(*services_, reportFolder, true);
        logMessage("Done That");
        magazineWrittenThisMonth = false;
        computeYearFactors();
    });
    // A large save is copied into the temporary folder: where that had no room, whatever the
    // load met next (the copy, the checks reading it back) says so, and the save is sound.
    if ((!ok || result != 0) && temporaryFolderFullSince(roomMark)) {
        logMessage("The save was not loaded: the temporary folder " + db::temporaryFolder() + " has no room");
        message = shown(formatText(services_->getWord(32911), db::temporaryFolder()),
                        "The save is sound, but the temporary folder " + db::temporaryFolder() + " has no room");
        return refuse(3);
    }
    if (!ok) {
        message = shown(services_->getWord(2954), "The save could not be read: a database error (see the log)");
        return refuse(3);
    }
    if (result != 0) return refuse(result);
    os::pumpWindowMessage();
    setReportHeaderButtons();
    rollAdminAccuracyFactor();
    setMaxCityRes();
    clearOneGameFlags();
    // A war noted in the game played before is not this game's to tell.
    playerCityAtWar = playerCityRestricted = false;
    // Last, after the draws the load itself makes.
    resumeSavedDraws();
    os::pumpWindowMessage();
    return 0;
}

void GameData::resumeSavedDraws() {
    guarded("resuming the save's random draws", [&] {
        auto game = readGameInfo("RandomState", false);
        auto sql = readGameInfo("SqlRandomState", false);
        // A save written before the game kept its draws goes on with the generators as they are.
        if (!game && !sql) return;
        std::uint64_t sqlState = 0;
        bool ok = sql && sql->size() == 16;
        for (std::size_t i = 0; ok && i < sql->size(); ++i) {
            const char c = (*sql)[i];
            const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            ok = v >= 0;
            sqlState = sqlState << 4 | static_cast<std::uint64_t>(ok ? v : 0);
        }
        // Both or neither: the SQL generator's state is read first, the game's set only then.
        if (!ok || !game || !random_->setStateText(*game)) {
            logMessage("The save's random draws could not be read; the game goes on with new ones.");
            return;
        }
        database_->SeedRandom(sqlState);
    });
}
