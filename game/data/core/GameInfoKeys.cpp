// The GameInfo rows a new save starts with, as data: key and value in the order they
// are written. Numbers the game controls are written as bare SQL literals (so reals
// take SQLite's shortest form); texts and values written between apostrophes are bound.
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "os/Portability.h"
#include "base/TextConversion.h"

namespace {

// Builds the starting GameInfo rows of a new save from its name, year, difficulty, options, map
// and mod, then inserts them one at a time. initialRows decides content and order and issues no
// SQL itself; GameData::insertInitialGameInfo does the writing and picks the SQL form from each
// row's bare mark. LoadGame.cpp finds options by key text, so a key renamed here alone would count
// as missing there, leaving the member unchanged or at its fallback.
struct InfoRow {
    std::string key;
    std::string value;
    // True pastes value unquoted into the statement, so it must be a complete SQL literal; an
    // empty one would be a syntax error. Names and other free text need false.
    bool bare;  // written as a bare literal rather than as a bound text
};

// Collapses every nonzero option to 1, so 2 is stored as 1; readGameOptions tests its flag rows
// only against zero.
std::string flag(int option) { return option != 0 ? "1" : "0"; }

// gd supplies just the two achievement switches, taken as they stand at the call, so they must be
// set beforehand.
std::vector<InfoRow> initialRows(const std::string& saveName, int startYear, int difficulty,
                                 const NewGameOptions& o, GameServices& services, const GameData& gd) {
    // Null when no map is selected; the two map rows then get empty texts.
    const MapInfo* map = services.selectedMap();
    // Goes into both year rows and the scene name: 1950 gives Office1950Spring.scene.
    std::string year = std::to_string(startYear);
    std::vector<InfoRow> rows = {
        {"Current_Year", year, true},
        {"Current_Turn", "1", true},
        {"Starting_Year", year, true},
        {"Historical_Setting", "-1", true},
        {"Difficulty_Setting", std::to_string(difficulty), true},
        {"Current_GlobalInterestRate", "1.0395", true},
        {"Current_GlobalCarPriceRate", "1.0", true},
        {"Current_GlobalBuyRate", "1.0", true},
        {"Current_GlobalStockRate", "1.0", true},
        {"Current_PensionGrowthRate", "1.02", true},
        {"Current_GlobalLengths", "150", true},
        {"Current_GlobalWidth", "75", true},
        {"Current_GlobalWeight", "150", true},
        {"Current_GlobalTow", "1000", true},
        {"Current_GlobalEngineCCs", "1500", true},
        {"Office_Scene", "Office" + year + "Spring.scene", false},
        {"Current_GlobalGasRate", "1.0", true},
        {"Current_GlobalGasPrice", "0.15", true},
        {"SaveGameName", saveName, false},
        {"AutoHire", "1", true},
        {"AutoWage", "1", true},
        {"AutoRetool", "0", true},
        {"AutoProduce", "0", true},
        {"AutoMarket", "0", true},
        {"AutoBenefits", "0", true},
        {"BankruptBid", "0", true},
        {"AutoSell", "0", true},
        {"SaveAllContractedVehicles", "1", true},
    };
    // Written only when on, since the loader takes a missing row as off. The list is split here so
    // that this optional row keeps its place in the order.
    if (services.textIdDisplay()) rows.push_back({"TranslationIDs", "1", true});
    // Version must match kCurrentVersion in LoadGame.cpp: loading refuses a higher number and
    // upgrades a lower one, or refuses it below kOldestVersion. CustomerFluctuation is stored
    // without the 0.75 that readGameOptions adds, so an option of 0.25 comes back as 1.0.
    std::vector<InfoRow> rest = {
        {"LobbyLock", "0", true},
        {"LobbyAmount", "0", true},
        {"LockMarketing", "0", true},
        {"Version", "200000001", true},
        {"NoWars", flag(o.NoWars), true},
        {"NoEcon", flag(o.NoEcon), true},
        {"CanBeFired", flag(o.CanBeFired), true},
        {"Language", services.currentLanguage(), false},
        {"OfficeDYK", "0", true},
        {"Benefits", flag(o.Benefits), true},
        {"MoneyBooster", floatToString(o.PopMoney), true},
        {"PopulationBooster", floatToString(o.PurchasingPopulation), true},
        {"AIDesignVehicleAmount", floatToString(o.AIProduction), true},
        {"IssueStocks_LastYear", "0", false},
        {"ConsolidationYear", "0", false},
        {"NoMarketing", flag(o.DisableMarketing), true},
        {"CantLose", flag(o.CantLose), true},
        {"CustomerFluctuation", floatToString(o.CustomerFluctuation), true},
        {"ComponentInflation", flag(o.ComponentsInflation), true},
        {"RnDEstimationGap", floatToString(o.ResearchGap), true},
        {"MapName", map ? map->MapName : std::string(), false},
        {"MapVersion", map ? map->Version : std::string(), false},
        {"RandomHistory", flag(o.RandomHistory), true},
        {"ModName", services.mod().modName, false},
        {"TakeOverBid", "0", true},
        {"DisablePlayerRacingContracts", flag(o.DisablePlayerRacingContract), true},
        {"MoraleBoostLimit", "0", true},
        {"PriorityPopup", "3", true},
        {"UnMarkedExpenses", "0", true},
        {"MarkedExpenses", "0", true},
        {"MonopolyLawsuits", flag(o.EnableMonopolyLawsuits), true},
        {"LimitNewBranches", flag(o.EnableeBranchLimit), true},
        {"DynamicBranchCosts", flag(o.EnableDynamicBranchCosts), true},
        {"BranchesBuiltThisYear", "0", true},
        {"ClearAutoProduction", "0", false},
        {"ImportTax", flag(o.ImportTax), false},
        {"DynamicWages", flag(o.DynamicWages), false},
        {"RandomVehiclePop", flag(o.RandomVehiclePop), false},
        {"DisableStaticVehiclePop", flag(o.DisableStaticVehiclePop), false},
        {"ContractUnitPriceMod", floatToString(o.ContractUnitsRevenues), false},
        {"AcquisitionCoolDown", flag(o.AcquisitionCoolDown), false},
        {"AcquisitionCoolDownTime", "0", false},
        {"DisableAchievements", gd.disableAchievements ? "1" : "0", false},
        {"DisableHardAchievements", gd.disableHardAchievements ? "1" : "0", false},
        {"HyperLuxuryAchievement", "1", false},
        {"TessmarkAchievement", "1", false},
        {"OstrandModelsAchievement", "0", false},
        {"OstrandMunitionsAchievement", "0", false},
        {"VarnellAchievement", "0", false},
        {"VarnellAchievementMunitions", "0", false},
        {"VarnellAchievementLostFactory", "0", false},
        {"PellowAchievement", "0", false},
        {"JapaneseBusinessmanAchievement", "0", false},
        {"RagsToRichesAchievement", "-1", false},
        {"CreatedMarques", "0", false},
        {"CompaniesBought", "0", false},
        {"LastMMFactory", "-1", true},
        {"AdminCostsDealerBoost", "0", true},
        {"DisablePlatformSharing", "0", true},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

}  // namespace

// Needs services_ and statement_ set and the GameInfo table in place. It inserts without looking
// for rows already there, so it is meant for a table that does not yet hold these keys.
void GameData::insertInitialGameInfo(const std::string& saveName, int startYear, int difficulty,
                                     const NewGameOptions& options) {
    for (const auto& row : initialRows(saveName, startYear, difficulty, options, *services_, *this)) {
        // Difficulty 2 ends as VALUES ('Difficulty_Setting', 2), while a save name such as Joe's
        // Cars travels as a parameter and needs no escaping.
        if (row.bare)
            statement_->SqlStatement("INSERT INTO GameInfo (GameInfo_Varible,GameInfo_Data) VALUES ('" +
                                     row.key + "', " + row.value + ")");
        else
            execBound("INSERT INTO GameInfo (GameInfo_Varible,GameInfo_Data) VALUES (?, ?)",
                      {row.key, row.value});
    }
}
