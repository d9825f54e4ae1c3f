// The month end's services over GameData. Every operation the month end calls is wired here
// and only here, so the month's order is read in one place.
#include "turn/GameDataMonthEndServices.h"

#include <cstdio>

#include <sqlite3.h>

#include "base/TextConversion.h"
#include "data/reports/CityChartRows.h"
#include "data/reputation/ImageMaker.h"
#include "data/reputation/YearAwards.h"
#include "os/Portability.h"
#include "turn/rivals/RivalsTurn.h"

namespace turn {

namespace {

// A number for the GameData setters that take the file's values as text: written in full
// so nothing is lost, and never anything but a number.
std::string numberText(double v) {
    // Nine significant digits bring a float back exactly, and the longest such text (sign, digits,
    // point, exponent such as e+308) is 16 characters, so 40 bytes cannot overflow. For example
    // 1.25 becomes "1.25" and 10000000000 becomes "1e+10".
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return buffer;
}

}  // namespace

// The log sink captures this object, so it has to be gone before the object is. rollbackMonth
// already removes it when a month is open; the second call covers a sink left without a month, as
// when opening the savepoint threw in beginMonth, and otherwise returns at once.
GameDataMonthEndServices::~GameDataMonthEndServices() {
    // A month left open (the program is closing mid-turn) keeps nothing half done.
    if (month_) rollbackMonth();
    stopWatchingLog();
}

// ---- the month as one unit ----

void GameDataMonthEndServices::beginMonth() {
    // An old savepoint must go before the new one is made. Both carry the same name, and SQLite
    // resolves a name to the innermost savepoint, so an old one destroyed after the new one had
    // opened would act on the new one.
    month_.reset();
    // The month's first frame has room for the scan of the city charts that the chart copy,
    // in one of the month's fullest frames, would make after a load.
    (void)reports::findCityChartRows(gd_);
    // Both belong to a single month's run. They are cleared here as well as in rollbackMonth, so a
    // month starts without them however the last one ended.
    gd_.transportRolledOffers.reset();
    gd_.rivalSalesRollPending = false;
    // The savepoint covers only database rows, so the in-memory values the month changes are
    // copied here for rollbackMonth. The list is positional and several neighbours are flags, so a
    // swapped pair would still compile: keep it in the order Memory expects. Of the news only the
    // count is kept, because a rollback just trims what was appended.
    memory_ = Memory{gd_.currentYear,
                     gd_.currentTurn,
                     gd_.acquisitionCoolDownTime,
                     gd_.monthsToRun,
                     gd_.takeOverBids,
                     gd_.magazineWrittenThisMonth,
                     gd_.bondsIssuedThisYear,
                     gd_.newsGlow,
                     gd_.playerCityAtWar,
                     gd_.playerCityRestricted,
                     gd_.newspaperGlow,
                     gd_.difficultyYearFactor,
                     gd_.markedExpenses,
                     gd_.unmarkedExpenses,
                     gd_.newsItems.size()};
    // An error nobody took from the previous month must not count against this one.
    error_.reset();
    // The mark is the starting point for failureAdvice, which asks only about temporary writes
    // since this month began.
    roomMark_ = GameData::temporaryWriteMark();
    monthLost_ = false;
    // The sink is installed once. A second installation would save this same lambda as
    // previousSink_, and the next logged line would make it call itself without end.
    if (!watching_) {
        // Database errors are caught and logged inside the GameData operations; the month
        // learns of them from the log.
        previousSink_ = setLogSink([this](const std::string& line) {
            // A few operations head their error line "\nException <what>" without "Occured".
            const bool databaseError = line.find("Exception Occured") != std::string::npos ||
                                       line.rfind("\nException ", 0) == 0 || line.rfind("Exception ", 0) == 0;
            // Only the first error is kept, as later ones may merely follow from it. "Exception
            // Occured" counts anywhere in the line, while the bare word counts only at its start:
            // "\nException near x" matches, "no Exception here" does not.
            if (!error_ && databaseError) error_ = line;
            // This runs for each database error, even when one is already held, because each
            // failed write may be the one that ended the transaction. It happens inside the log
            // call, so the savepoint is back before the failing step makes its next write.
            if (databaseError) keepTheMonthOneUnit();
            if (previousSink_) previousSink_(line);
        });
        // From here stopWatchingLog has a sink to put back; while this is false it does nothing.
        watching_ = true;
    }
    // The savepoint comes last, with the copy taken and the sink in place. Database writes made
    // before this line are not part of the month. Until the assignment month_ is null, which makes
    // both rollbackMonth and keepTheMonthOneUnit leave the database alone.
    month_ = std::make_unique<db::Savepoint>(gd_.statement(), "monthEnd");
}

// Keeps the month. A first error caught during it stays in error_ and can still be taken
// afterwards. The played copy is dealt with last, when this object no longer holds a savepoint.
void GameDataMonthEndServices::commitMonth() {
    stopWatchingLog();
    // Released explicitly, because destroying a savepoint that was not released rolls it back.
    // With no transaction open around it, releasing the outermost savepoint is what commits in
    // SQLite.
    if (month_) month_->Release();
    month_.reset();
    gd_.keepPlayedCopyBounded();
}

// Undoes the month in two halves: the database through the savepoint, then the in-memory values
// from memory_. The sink is removed first, so that an error logged while undoing is not taken for
// a month's error and does not open the savepoint again.
void GameDataMonthEndServices::rollbackMonth() {
    stopWatchingLog();
    // Nothing was begun: the values kept are those of an earlier month.
    if (!month_) return;
    // A failed step can leave its query open on this statement, which is the one the savepoint was
    // built on, so it is freed before the savepoint needs it.
    gd_.statement().FreeQuery();
    gd_.abandonPartRuns();
    month_.reset();  // rolls back to the savepoint and releases it
    // What was held or rolled in memory during the month refers to work the database has just
    // undone, so it is dropped and not carried into the next attempt.
    gd_.heldRivalShipments.clear();
    gd_.rivalShipmentsHeld = false;
    gd_.transportRolledOffers.reset();
    gd_.rivalSalesRollPending = false;
    // SQLite cannot restore these fields. They are put back only after the savepoint is gone, from
    // the copy beginMonth took before the month's first step.
    gd_.currentYear = memory_.year;
    gd_.currentTurn = memory_.turn;
    gd_.acquisitionCoolDownTime = memory_.coolDown;
    gd_.takeOverBids = memory_.takeOverBids;
    gd_.magazineWrittenThisMonth = memory_.magazine;
    gd_.bondsIssuedThisYear = memory_.bondsIssued;
    gd_.newsGlow = memory_.newsGlow;
    gd_.playerCityAtWar = memory_.warStart;
    gd_.playerCityRestricted = memory_.warEnd;
    gd_.newspaperGlow = memory_.highlight;
    gd_.difficultyYearFactor = memory_.wageDrift;
    gd_.markedExpenses = memory_.marked;
    gd_.unmarkedExpenses = memory_.unmarked;
    // News is only ever shortened here: with 12 items at the start and 15 now, the last 3 go. A
    // list that has become shorter is left alone, since resizing it upwards would append blank
    // items.
    if (gd_.newsItems.size() > memory_.news) gd_.newsItems.resize(memory_.news);
    // Runs last, when the year and the difficulty factor are back at their old values.
    gd_.computeYearFactors();
}

// A write that met a full disk or a failing one makes SQLite undo the whole transaction, the
// month's savepoint with it, while the step goes on to its end: its later writes would each be
// kept on their own, outside the month, once the disk takes them again. The month's savepoint
// is opened again at once, so that they are undone with the failed month.
void GameDataMonthEndServices::keepTheMonthOneUnit() {
    // Without an open month there is nothing to protect, and a savepoint opened here would have no
    // owner to release it.
    if (!month_ || !gd_.isOpen()) return;
    sqlite3* connection = gd_.database().GetDatabaseHandle();
    // Zero means a transaction is still open, so the error cost only its own statement and the
    // month's savepoint still stands. Nonzero means SQLite has ended the transaction and the
    // savepoint with it.
    if (sqlite3_get_autocommit(connection) == 0) return;
    // The savepoint below must have the name used in beginMonth, because month_ still exists and
    // will roll back or release by that name. It covers only the writes from now on; those before
    // the failure are already undone.
    monthLost_ = true;
    // Called from the log: a savepoint that cannot be opened now leaves the month to fail as before.
    sqlite3_exec(connection, "SAVEPOINT \"monthEnd\"", nullptr, nullptr, nullptr);
}

std::string GameDataMonthEndServices::failureAdvice() {
    // The text is empty both when the database is closed and when there is nothing to report, so
    // callers can append it without a check.
    return gd_.isOpen() ? gd_.temporaryFolderFullSince(roomMark_).value_or(std::string()) : std::string();
}

// Hands over the first error once; a second call returns nothing until another is logged. The
// reset is needed because a moved-from optional still counts as holding a value, which would stop
// the sink from recording the next error.
std::optional<std::string> GameDataMonthEndServices::takeDatabaseError() {
    std::optional<std::string> e = std::move(error_);
    error_.reset();
    return e;
}

// Called on commit, on rollback and on destruction, so repeated calls must be harmless: only the
// first after an installation does anything. The earlier sink is handed back before the member
// that holds it is emptied.
void GameDataMonthEndServices::stopWatchingLog() {
    if (!watching_) return;
    setLogSink(previousSink_);
    previousSink_ = nullptr;
    watching_ = false;
}

// The result is a copy, so a setting changed in GameData later does not reach options already
// handed out. continuePastEnd is read from fewMoreTurns, and deleteOldReportPages comes from this
// object, not from GameData.
MonthEndOptions GameDataMonthEndServices::options() {
    MonthEndOptions o;
    o.autoHire = gd_.autoHire;
    o.autoWage = gd_.autoWage;
    o.autoRetool = gd_.autoRetool;
    o.autoProduce = gd_.autoProduce;
    o.autoMarket = gd_.autoMarket;
    o.benefits = gd_.benefits;
    o.noMarketing = gd_.noMarketing;
    o.componentInflation = gd_.componentInflation;
    o.playerBoycott = gd_.playerBoycott;
    o.continuePastEnd = gd_.fewMoreTurns;
    o.noEcon = gd_.noEcon;
    o.noWars = gd_.noWars;
    o.randomVehiclePop = gd_.randomVehiclePop;
    o.disableStaticVehiclePop = gd_.disableStaticVehiclePop;
    o.randomHistory = gd_.randomHistory;
    o.deleteOldReportPages = deleteOldReportPagesSetting;
    return o;
}

// ---- in-memory month flags ----

void GameDataMonthEndServices::resetMoraleBoostUsed() {
    // The value lives both in memory and in the game info, and the two are reset together so that
    // a reload does not bring the old one back.
    gd_.moraleBoostLimit = 0;
    gd_.guarded("resetting the month's morale boost", [&] { gd_.writeGameInfo("MoraleBoostLimit", "0"); });
}

// The two flags last one month, while the cool-down loses one per call and stops at zero: 3
// becomes 2, 0 stays 0. All three are in the month's copy, so a rollback restores them.
void GameDataMonthEndServices::clearMonthOneShots() {
    gd_.takeOverBids = false;
    gd_.magazineWrittenThisMonth = false;
    if (gd_.acquisitionCoolDownTime > 0) --gd_.acquisitionCoolDownTime;
}

void GameDataMonthEndServices::clearFinanceQuarterNotice() { gd_.financeQuarterNotice = false; }
// The month's production has run, so a disruption of it is over.
void GameDataMonthEndServices::clearProductionVarianceFlag() { gd_.productionDisruption = false; }
void GameDataMonthEndServices::setMonthReportPending() { gd_.monthReportPending = true; }

// Adds to the factor and does not replace it: 0.5 raised by 0.25 gives 0.75. The sum is formed in
// double and then narrowed to the float that is stored.
void GameDataMonthEndServices::raiseFactoryWageDrift(double by) {
    gd_.difficultyYearFactor = static_cast<float>(gd_.difficultyYearFactor + by);
}

void GameDataMonthEndServices::clearExpenseTotals() {
    gd_.markedExpenses = 0;
    gd_.unmarkedExpenses = 0;
}

void GameDataMonthEndServices::clearBondsIssuedThisYear() { gd_.bondsIssuedThisYear = false; }

// Reading clears the flag, so one war start is reported once. Call it only where the answer is
// used; a rollback puts the flag back.
bool GameDataMonthEndServices::takeWarStartNotice() {
    bool set = gd_.playerCityAtWar;
    gd_.playerCityAtWar = false;
    return set;
}

// The war's end is carried by playerCityRestricted, and reading clears it in the same way.
bool GameDataMonthEndServices::takeWarEndNotice() {
    bool set = gd_.playerCityRestricted;
    gd_.playerCityRestricted = false;
    return set;
}

// Swapping with an empty list hands over the notices without copying and leaves GameData's list
// empty, so each is delivered once.
std::vector<std::string> GameDataMonthEndServices::takeRivalBranchNotices() {
    std::vector<std::string> notices;
    notices.swap(gd_.rivalBranchNotices);
    return notices;
}

// ---- memos ----

void GameDataMonthEndServices::insertMemo(int type, const std::string& headline, const std::string& body, int month,
                                          int year, bool popup, int priority) {
    gd_.insertMemo(type, headline, body, month, year, 0, "", 0, 0, popup, priority);
}

void GameDataMonthEndServices::generateSecondaryAction(int kind) {
    gd_.generateSecondaryAction(kind, unplacedActionResult());
}

// ---- turn events ----

std::optional<std::string> GameDataMonthEndServices::readTurnEventsFile() {
    // A mod's events are used only if the mod is active, its map claims to have them and a file is
    // named; otherwise the general file is read. The choice is made before reading, so a mod file
    // that cannot be read is not replaced by the general one. Without services there is no result.
    GameServices* services = gd_.services();
    if (!services) return std::nullopt;
    ModInfo& mod = services->mod();
    if (mod.active && mod.chosenMapHasTurnEvents && !mod.chosenMapTurnEventsFile.empty())
        return services->readResource("Mod", mod.chosenMapTurnEventsFile);
    return services->readResource("General", "TurnEvents.xml");
}

void GameDataMonthEndServices::setInterestRate(double rate) { gd_.setInterestRate(numberText(rate)); }
void GameDataMonthEndServices::setGasRate(double rate) { gd_.setGasRate(numberText(rate)); }
void GameDataMonthEndServices::setCarPriceRates(double rate) { gd_.setCarPriceRates(numberText(rate)); }
void GameDataMonthEndServices::setBuyRate(double rate) { gd_.setBuyRate(numberText(rate)); }
void GameDataMonthEndServices::setPensionGrowthRate(double rate) { gd_.setPensionGrowthRate(numberText(rate)); }
void GameDataMonthEndServices::setStockRate(double rate) { gd_.setStockRate(numberText(rate)); }

void GameDataMonthEndServices::componentPopChange(int selectedIndex, double change) {
    gd_.componentPopChange(std::to_string(selectedIndex), numberText(change));
}

void GameDataMonthEndServices::carTypePopChange(int selectedIndex, const std::array<double, 7>& p) {
    gd_.carTypePopChange(std::to_string(selectedIndex), numberText(p[0]), numberText(p[1]), numberText(p[2]),
                         numberText(p[3]), numberText(p[4]), numberText(p[5]), numberText(p[6]));
}

void GameDataMonthEndServices::insertCityFlagChange(const std::string& flag, const std::string& nation, int cityId) {
    gd_.insertCityFlagChange(flag, nation, std::to_string(cityId));
}

// Both changes are doubles, so a swapped pair would compile unnoticed: the infrastructure-side
// infChange goes first, manuChange second.
void GameDataMonthEndServices::insertCityManuInfChange(double infChange, double manuChange, int cityId) {
    gd_.insertCityManuInfChange(numberText(infChange), numberText(manuChange), std::to_string(cityId));
}

void GameDataMonthEndServices::insertCityNameChange(const std::string& name, int cityId) {
    gd_.insertCityNameChange(name, std::to_string(cityId));
}

void GameDataMonthEndServices::insertCityGovChange(int government, int cityId) {
    gd_.insertCityGovChange(std::to_string(government), std::to_string(cityId));
}

// Either lookup gives 0 when it finds nothing. The factory is looked up only if no branch was
// found.
bool GameDataMonthEndServices::playerHasBranchOrFactoryIn(int cityId) {
    const std::string id = std::to_string(cityId);
    return gd_.getBranch(0, id) != 0 || gd_.getFactory(id) != 0;
}

void GameDataMonthEndServices::addNewsItem(int month, int year, int type, const std::string& headline,
                                           const std::string& body, const std::string& image) {
    gd_.addNewsItem(month, year, type, headline, body, image);
}

// Starting from "-1" keeps the list from being empty and lets each id be added with a comma before
// it: cities 4 and 9 give "-1,4,9", and no cities give "-1".
void GameDataMonthEndServices::memoFactoriesInChangingCities(const std::vector<int>& cityIds) {
    std::string list = "-1";
    for (int id : cityIds) list += "," + std::to_string(id);
    gd_.memoFactoriesInChangingCities(list);
}

// ---- operations not built on GameData yet ----

void GameDataMonthEndServices::processBankruptcyBuyoutChoices() { gd_.processBankruptcyBuyoutChoices(); }
void GameDataMonthEndServices::autoMarketing() { gd_.autoMarketing(); }
void GameDataMonthEndServices::generateNewAction() { gd_.generateNewAction(0); }
void GameDataMonthEndServices::generateRandomEvent(int kind) { gd_.generateRandomEvent(kind); }
void GameDataMonthEndServices::totalWar() { gd_.totalWar(); }
void GameDataMonthEndServices::munitionsFactoryAccident() { gd_.munitionsFactoryAccident(); }
void GameDataMonthEndServices::munitionsFactoryOffer() { gd_.munitionsFactoryOffer(); }
void GameDataMonthEndServices::munitionsFactoryDestroyed() { gd_.munitionsFactoryDestroyed(); }
void GameDataMonthEndServices::processResearchingEffects() { gd_.processResearchingEffects(); }
void GameDataMonthEndServices::aiStuffChecker() { gd_.aiStuffChecker(); }
void GameDataMonthEndServices::rivalsDrasticMeasures() { gd_.etAIDrasticMessures(); }
void GameDataMonthEndServices::unionBenefitsMoral() { gd_.unionBenefitsMoral(); }
// Copies field by field into the month end's own type, in GameData's order, so the steps do not
// depend on GameData's struct.
std::vector<MarketCity> GameDataMonthEndServices::getMarketCityInfo() {
    std::vector<MarketCity> cities;
    for (const GameData::MarketCityInfo& c : gd_.getMarketCityInfo()) cities.push_back({c.cityId, c.population, c.capita});
    return cities;
}
void GameDataMonthEndServices::setMarketingEfficency(int cityId, const std::array<std::int64_t, 9>& saturation) {
    gd_.setMarketingEfficency(cityId, saturation);
}
bool GameDataMonthEndServices::aiProductionManagerPart() { return gd_.aiProductionManagerPart(); }
// The caller's map is replaced whole; entries it held before are not merged in.
void GameDataMonthEndServices::getPlayerMunitionsFactories(std::map<int, int>& munitions) {
    munitions = gd_.getPlayerMunitionsFactories();
}
void GameDataMonthEndServices::generateNonManufacturerCompanyRacingContracts() {
    gd_.generateNonManufacturerCompanyRacingContracts();
}
void GameDataMonthEndServices::racingSeriesChassisAndGearboxContracts() { gd_.racingSeriesChassisAndGearboxContracts(); }
void GameDataMonthEndServices::etRacingResultGenerator() { gd_.etRacingResultGenerator(); }
void GameDataMonthEndServices::calculateRacingIncome() { gd_.calculateRacingIncome(); }
void GameDataMonthEndServices::historicalPlayerReportInfo() { gd_.historicalPlayerReportInfo(); }
void GameDataMonthEndServices::etDBPensionCalculation() { gd_.etDBPensionCalculation(); }
void GameDataMonthEndServices::etGeneratePartsRevenues() { gd_.etGeneratePartsRevenues(); }
void GameDataMonthEndServices::processTaxes(int kind) { gd_.processTaxes(kind); }
void GameDataMonthEndServices::renewContractRequests() { gd_.renewContractRequests(); }
void GameDataMonthEndServices::cleanUpContractsActives() { gd_.cleanUpContractsActives(); }
void GameDataMonthEndServices::checkBankrupts() { gd_.checkBankrupts(); }
// Only the result 1 counts as bankrupt; another nonzero value would read as false here.
bool GameDataMonthEndServices::checkPlayerBankrupt() { return gd_.checkPlayerBankrupt() == 1; }
void GameDataMonthEndServices::bankruptAI() { gd_.bankruptAI(); }
void GameDataMonthEndServices::rndResearch() { gd_.rndResearch(); }
void GameDataMonthEndServices::processConstruction() { gd_.processConstruction(); }
bool GameDataMonthEndServices::etMonthlyBreakdownPart(int year, int month) {
    return gd_.etMonthlyBreakdownPart(year, month);
}
void GameDataMonthEndServices::processVehicleManufacturingQualityChanges() { gd_.processVehicleManufacturingQualityChanges(); }
void GameDataMonthEndServices::racingTeamsMarqueSigning() { gd_.racingTeamsMarqueSigning(); }
void GameDataMonthEndServices::processPlayerBoardMoral() { gd_.processPlayerBoardMoral(); }
void GameDataMonthEndServices::adjustCompanyWide(float factor, int kind) { gd_.adjustCompanyWide(0, factor, kind); }
void GameDataMonthEndServices::processRaceChamps() { gd_.processRaceChamps(); }
void GameDataMonthEndServices::processEndOfYearStats(int year) { gd_.processEndOfYearStats(year); }
void GameDataMonthEndServices::citySkillUpdate() { gd_.citySkillUpdate(); }
void GameDataMonthEndServices::aiWageChanger() { gd_.aiWageChanger(); }
void GameDataMonthEndServices::unionBenefitsChecker() { gd_.unionBenefitsChecker(); }
void GameDataMonthEndServices::aiUnionBenefits() { gd_.aiUnionBenefits(); }
void GameDataMonthEndServices::foundCompany(int year) { gd_.foundCompany(year); }

// ---- operations of other areas ----

void GameDataMonthEndServices::runRivalsTurn() { rivals::runRivalsTurn(gd_); }
void GameDataMonthEndServices::imageMaker() { reputation::imageMaker(gd_); }
void GameDataMonthEndServices::awardYearAwards() { reputation::awardYearAwards(gd_); }

// The six design and contract incomes are zeroed in one statement, so they cannot end up partly
// cleared. Companies with ACTIVE at -1 or below keep their figures.
void GameDataMonthEndServices::clearMonthDesignIncome() {
    gd_.guarded("clearing the month's design income", [&] {
        gd_.run("UPDATE CompanyList SET INCOME_DESIGN = 0, INCOME_CHASSIS = 0, INCOME_ENGINE = 0, INCOME_GEARBOX = 0, "
                "INCOME_CIVCONTRACTS = 0, INCOME_MILCONTRACTS = 0 WHERE ACTIVE > -1",
                {});
    });
}

// Nothing reads or writes a transport cost until the recycled sales' pass, which clears
// them as it rewrites the offers (see negativeTransportClearPending).
void GameDataMonthEndServices::clearNegativeTransportCosts() { gd_.negativeTransportClearPending = true; }

void GameDataMonthEndServices::setGasPrice(float price) { gd_.setGasPrice(floatToString(price)); }

// The hook is optional: while none is set, the call does nothing.
void GameDataMonthEndServices::releaseUnreferencedResources() {
    if (onReleaseUnreferencedResources) onReleaseUnreferencedResources();
}

// Picks the schedule of either the mod or the selected map, and returns a copy. Asking for the
// mod's never falls back to the map's: an inactive mod, or one without city files, gives an empty
// schedule, as do missing services or no selected map.
std::map<int, std::string> GameDataMonthEndServices::cityScriptSchedule(bool mod) {
    GameServices* services = gd_.services();
    if (!services) return {};
    if (mod) {
        ModInfo& m = services->mod();
        // The empty map is spelled out because a conditional expression cannot take bare braces as
        // one of its branches.
        return m.active && m.chosenMapHasCityFiles ? m.chosenMapCityFiles : std::map<int, std::string>{};
    }
    const MapInfo* map = services->selectedMap();
    return map ? map->CityScriptChanges : std::map<int, std::string>{};
}

// Moves the running total into the last-period column and starts again from zero, for each company
// in the table, active or not.
void GameDataMonthEndServices::rollPurchasedAssets() {
    gd_.guarded("closing the month's purchased assets", [&] {
        // The copy must come before the zeroing. A company with 500 in COST_PURCHASED_ASSETS ends
        // with 500 in COST_LT_PURCHASED_ASSETS and 0 in the other; in the reverse order both would
        // be 0.
        gd_.run("UPDATE CompanyList SET COST_LT_PURCHASED_ASSETS = COST_PURCHASED_ASSETS", {});
        gd_.run("UPDATE CompanyList SET COST_PURCHASED_ASSETS = 0", {});
    });
}

void GameDataMonthEndServices::pumpWindowMessage() { os::pumpWindowMessage(); }

// Does nothing unless a handler is set. The setting in options() is not checked here, so the
// decision to delete rests with the caller.
void GameDataMonthEndServices::deleteOldReportPages(int year, int month) {
    if (onDeleteOldReportPages) onDeleteOldReportPages(year, month);
}

}  // namespace turn
