// Creating the save database of a new game.
#include <cstdio>
#include <string>
#include <utility>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/core/NewspaperFiles.h"
#include "data/core/SavedRanges.h"
#include "data/core/Schema.h"
#include "os/Portability.h"

namespace {

// What of a new game its save's load would refuse, named: a start year outside the calendar,
// or a slider beyond its ends; empty when the game can be played.
std::string beyondTheSavedRanges(int startYear, const NewGameOptions& o) {
    if (startYear < data::kFirstYear || startYear > data::kLastYear)
        return "the start year " + std::to_string(startYear) + " lies outside the calendar";
    const std::pair<const char*, double> sliders[] = {
        {"MoneyBooster", o.PopMoney},         {"PopulationBooster", o.PurchasingPopulation},
        {"AIDesignVehicleAmount", o.AIProduction}, {"CustomerFluctuation", o.CustomerFluctuation},
        {"RnDEstimationGap", o.ResearchGap},  {"ContractUnitPriceMod", o.ContractUnitsRevenues}};
    for (const auto& [key, value] : sliders)
        if (!data::savedRange(key)->holds(value))
            return std::string(key) + " of " + std::to_string(value) + " lies beyond its slider";
    return std::string();
}

// Difficulty divisor and the difficulty year factor for a year.
void difficultyValues(int difficulty, int year, int& divisor, float& factor) {
    double base = (year - 1899) * 0.005;
    if (difficulty == 0) {
        divisor = 30;
        factor = static_cast<float>(base);
    } else if (difficulty == 1) {
        divisor = 20;
        factor = static_cast<float>(base + 0.15);
    } else {
        divisor = 10;
        factor = static_cast<float>(base + 0.25);
    }
}

}  // namespace

bool GameData::createDB(std::string saveName, int startYear, int difficulty, NewGameOptions& options,
                        bool customStartYear) {
    logMessage("createing DB");
    const MapInfo* map = services_ ? services_->selectedMap() : nullptr;
    if (!map) return false;
    // The player's name becomes a file and a folder name: it must stay inside the user folders.
    if (!isUsableSaveName(saveName)) {
        logMessage("Refusing to create a save named \"" + saveName + "\": " +
                   (os::isPlainName(saveName) ? "too long or with control characters" : "not a plain file name"));
        return false;
    }
    if (const std::string beyond = beyondTheSavedRanges(startYear, options); !beyond.empty()) {
        logMessage("Refusing to create the game \"" + saveName + "\": " + beyond);
        return false;
    }
    std::string path = saveFolder() + saveName + ".db";
    // An existing save is never opened as a new game, so a cancel cannot delete it.
    if (os::fileExists(path)) {
        logMessage("Refusing to create a save over the existing file " + path);
        return false;
    }
    savePath = path;
    // From here until its company is founded the save is deleted when the program ends.
    newGameSetup = true;
    logMessage("This is the DB Path:" + savePath);

    bool ok = guarded("creating database in createDB", [&] {
        openDatabase(savePath, db::OpenReadWrite | db::OpenCreate);
        statement_->SqlStatement(data::kCreateGameInfo);
        statement_->SqlStatement(data::kCreateGameInfoIndex);
        os::pumpWindowMessage();
        insertInitialGameInfo(saveName, startYear, difficulty, options);
        keepNewGameOptions(startYear, difficulty, options);
        os::pumpWindowMessage();
        computeYearFactors();
        std::string folder = sitesFolder() + saveName + "/";
        os::createFolders(folder);
        os::pumpWindowMessage();
        services_->rebuildMapResourceGroups(*map);
        reportFolder = folder;
        copyNewspaperFiles();
        services_->setCurrentSaveName(saveName);
    });
    if (!ok) return false;

    if (!guarded("creating database in Factory tables", [&] { data::createSaveTables(*statement_); }))
        return false;
    if (!parseComponents()) return false;

    if (customStartYear) {
        int year = 0;
        for (const auto& [changeYear, file] : map->CityScriptChanges)
            if (changeYear <= startYear) year = changeYear;
        refusedContentFile.clear();
        bool cities = parseCityDB(year, startYear);
        // Without a dated script the game may start without cities; a refused script never.
        if (!cities && (year != 0 || !refusedContentFile.empty())) return false;
    } else if (!parseCityDB(-1, -1)) {
        return false;
    }
    clearOneGameFlags();
    // A war noted in the game played before is not this game's to tell.
    playerCityAtWar = playerCityRestricted = false;
    return true;
}

void GameData::keepNewGameOptions(int startYear, int difficulty, const NewGameOptions& o) {
    takeOverBids = false;
    acquisitionCoolDown = o.AcquisitionCoolDown != 0;
    acquisitionCoolDownTime = 0;
    currentYear = startYear;
    currentTurn = 1;
    difficultyValues(difficulty, startYear, difficultyDivisor, difficultyYearFactor);
    const int ratings[15] = {o.IMAGE_WORK,     o.IMAGE_RACING,        o.IMAGE_QUALITY,   o.IMAGE_GLOBAL_GENERAL,
                             o.DESIGN_SAFETY,  o.DESIGN_LUX,          o.DESIGN_BODY,     o.DESIGN_TRANSMISSION,
                             o.DESIGN_CHASSIS, o.DESIGN_ENGINE,       o.SKILL_DEALER,    o.SKILL_MARKETING,
                             o.SKILL_ADMIN,    o.SKILL_RND,           o.SKILL_MANUFACTORING};
    for (int i = 0; i < 15; ++i) startRatings[i] = ratings[i];
    // The ship-all switch starts on, as the save's row does.
    autoHire = autoWage = saveAllContractedVehicles = true;
    autoRetool = autoProduce = autoMarket = autoBenefits = autoSell = bankruptBid = false;
    lobbyLock = false;
    bondsIssuedThisYear = false;
    disablePlatformSharing = false;
    noWars = o.NoWars != 0;
    noEcon = o.NoEcon != 0;
    benefits = o.Benefits != 0;
    canBeFired = o.CanBeFired != 0;
    noMarketing = o.DisableMarketing != 0;
    cantLose = o.CantLose != 0;
    disableTechYears = o.DisableTechYears != 0;
    enableAllVehicleModels = o.EnableAllVehicleModels != 0;
    customerFluctuation = o.CustomerFluctuation + 0.75f;
    componentInflation = o.ComponentsInflation != 0;
    rndEstimationGap = o.ResearchGap;
    establishAI = o.EstablishAI != 0;
    randomHistory = o.RandomHistory;
    disablePlayerRacingContracts = o.DisablePlayerRacingContract != 0;
    monopolyLawsuits = o.EnableMonopolyLawsuits != 0;
    limitNewBranches = o.EnableeBranchLimit != 0;
    dynamicBranchCosts = o.EnableDynamicBranchCosts != 0;
    importTax = o.ImportTax != 0;
    dynamicWages = o.DynamicWages != 0;
    randomVehiclePop = o.RandomVehiclePop != 0;
    disableStaticVehiclePop = o.DisableStaticVehiclePop != 0;
    contractUnitPriceMod = o.ContractUnitsRevenues;
    fuelPopWarning = 0;
    aiDesignVehicleAmount = o.AIProduction;
    populationBooster = o.PurchasingPopulation;
    moneyBooster = o.PopMoney;
    aiStartingFunds = o.AIStartingFunds;
    newGameOptions = o;
}

void copyNewspaperFilesTo(GameServices& services, const std::string& reportFolder, bool logTargets) {
    for (const auto& name : services.newspaperFileNames()) {
        if (name.empty()) continue;
        // Archive entries are written by their bare name only: no entry may leave the folder.
        if (!os::isPlainName(name)) {
            logMessage("Skipping newspaper file with a folder part: " + name);
            continue;
        }
        std::string target = reportFolder + name;
        if (logTargets) logMessage(target);
        auto content = services.readResource("Newspaper", name);
        if (!content) {
            logMessage("Newspaper file could not be read: " + name);
            continue;
        }
        std::string temp = target + ".part";
        if (FILE* f = std::fopen(temp.c_str(), "wb")) {
            bool written = std::fwrite(content->data(), 1, content->size(), f) == content->size();
            written = std::fclose(f) == 0 && written;
            if (written) os::renamePath(temp, target);
            else os::deleteFile(temp);
        }
        os::pumpWindowMessage();
    }
}

void GameData::copyNewspaperFiles() { copyNewspaperFilesTo(*services_, reportFolder, false); }
