/*
 * Stands in for the game behind MonthEnd, so that a test can run steps of a month and compare what
 * was asked for, in order, with what it expects. A test sets the answers, hands the object to
 * MonthEnd, then reads the call list, the counters or single members. Most commands do nothing but
 * pass their text to record, which also sets off a failure the test asked for. Lookups such as
 * currentYear or word answer silently, so they neither show in the list nor fail. The date is live
 * state: beginMonth saves it, advanceTurn moves it and rollbackMonth puts it back.
 */
#pragma once
// A recording fake of the month end's services: every operation appends its name (with
// its numeric and text arguments) to calls; answers come from plain members a test sets.
// A test makes an operation fail with failOn (a database error) or throwOn (an exception).
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "turn/MonthEndServices.h"

namespace turn {

// Use a fresh object for each case: no method empties calls or resets the counters, and notices
// once taken stay taken, so a second run on the same object adds to the first.
class RecordingMonthServices : public MonthEndServices {
public:
    // Grows in call order and survives a rollback, so the calls of an undone month stay visible. A
    // command without arguments is entered as its bare name, without parentheses.
    std::vector<std::string> calls;
    // beginMonth overwrites the saved pair with the current one. A rollback with no begin before
    // it therefore lands on turn 1 of 1950, whatever date the test had set.
    int year = 1950, turn = 1, savedYear = 1950, savedTurn = 1;
    MonthEndOptions opts;
    // Used up from the front, one value for each nextIntUpTo. A value is handed over without a
    // check against the bound, so the test must queue values that fit the draws in their order.
    std::deque<std::uint32_t> draws;
    std::map<int, std::string> words;
    // The two war notices are used up by the first take; the other flags give the same answer
    // however often they are asked.
    bool fired = false, warStart = false, warEnd = false, dying = false, warContract = false, bankrupt = false;
    std::vector<std::string> branchNotices;
    // hqCity answers for every company id. monthsToRun is an output: setMonthsToRun overwrites it
    // and leaves no entry in calls, so a test has to look at the member itself.
    int hqCity = 1, regionRestriction = 0, monthsToRun = 1;
    // Not linked to setGasRate, which is only recorded: after setGasRate(1.2) getGasRate still
    // answers 1 unless the test changes this member.
    float gasRate = 1.0f;
    // Left unset, readTurnEventsFile answers with an empty optional. The turn event tests use that
    // to check that the expense totals are still cleared when there is no text to read.
    std::optional<std::string> turnEvents;
    std::set<int> playerCities;
    std::vector<MarketCity> marketCities;
    std::vector<ProductionLineRecord> playerLines, rivalLines;
    std::map<int, int> playerChassis, playerEngines, playerGearboxes, rivalChassis, rivalEngines, rivalGearboxes;
    std::map<int, int> restricted, munitionsFactories;
    std::map<int, std::string> modSchedule, mapSchedule;
    // Raised only after record returns, so a begin, commit or rollback that throws is in calls but
    // not counted here. Comparing the two tells an attempt from a completed call.
    int begins = 0, commits = 0, rollbacks = 0;
    // The call (its recorded text's start) that reports a database error or throws.
    std::string failOn, throwOn;
    // Keeps the first error until it is taken; later failing calls do not replace it, so the text
    // names the earliest one. With failOn "autoSet", the call autoSet(2) leaves a text naming
    // "autoSet(2)". As failOn stays set, the next match after the take raises a new error.
    std::optional<std::string> pendingError;
    // Called with every call recorded, after it is recorded (a test's clock or checks).
    std::function<void(const std::string&)> onCall;

    // How often a recorded call starts with prefix.
    int count(const std::string& prefix) const;
    // Index of the first call starting with prefix, -1 when none.
    int indexOf(const std::string& prefix) const;

    // record saves the date before it can throw, so even a begin that fails leaves the right date
    // for a rollback.
    void beginMonth() override { record("beginMonth"); ++begins; }
    void commitMonth() override { record("commitMonth"); ++commits; }
    // The date goes back last, so a throwOn that matches this call leaves year and turn as they
    // were. Example: begin at turn 12 of 1950, advance to turn 1 of 1951, and the rollback answers
    // turn 12 of 1950 again.
    void rollbackMonth() override { record("rollbackMonth"); ++rollbacks; year = savedYear; turn = savedTurn; }
    // The reset is needed because an optional that was moved from still counts as holding a value;
    // without it the same failure would be reported again, with its text gone.
    std::optional<std::string> takeDatabaseError() override { auto e = std::move(pendingError); pendingError.reset(); return e; }
    // What monthIntact and failureAdvice answer.
    bool intact = true;
    std::string advice;
    // Independent of failOn and pendingError: a test that wants the month reported as damaged must
    // clear intact itself.
    bool monthIntact() override { return intact; }
    std::string failureAdvice() override { return advice; }
    int currentYear() override { return year; }
    int currentTurn() override { return turn; }
    MonthEndOptions options() override { return opts; }
    // With no queued draw the answer is half the bound, rounded down, which keeps runs repeatable:
    // a bound of 5 gives 2, a bound of 1 gives 0. The bound is recorded but the answer is not.
    std::uint32_t nextIntUpTo(std::uint32_t bound) override { record("nextIntUpTo(" + std::to_string(bound) + ")"); if (!draws.empty()) { auto v = draws.front(); draws.pop_front(); return v; } return bound / 2; }
    // An id without a text comes back as its number, so 1733 gives "#1733". A test can thus see
    // which text was looked up without having to define it.
    std::string word(int id) override { auto it = words.find(id); return it != words.end() ? it->second : "#" + std::to_string(id); }
    bool playerIsActive() override { return true; }
    bool playerFired() override { return fired; }
    void setMonthsToRun(int months) override { monthsToRun = months; }
    void resetMoraleBoostUsed() override { record("resetMoraleBoostUsed"); }
    void clearMonthOneShots() override { record("clearMonthOneShots"); }
    void clearFinanceQuarterNotice() override { record("clearFinanceQuarterNotice"); }
    void clearProductionVarianceFlag() override { record("clearProductionVarianceFlag"); }
    void setMonthReportPending() override { record("setMonthReportPending"); }
    void raiseFactoryWageDrift(double by) override { record("raiseFactoryWageDrift(" + num(by) + ")"); }
    void clearExpenseTotals() override { record("clearExpenseTotals"); }
    void clearBondsIssuedThisYear() override { record("clearBondsIssuedThisYear"); }
    // Reads the flag and clears it, so a war is announced once. The clearing follows record, so a
    // call made to throw leaves the notice in place for a later try.
    bool takeWarStartNotice() override { record("takeWarStartNotice"); bool s = warStart; warStart = false; return s; }
    bool takeWarEndNotice() override { record("takeWarEndNotice"); bool s = warEnd; warEnd = false; return s; }
    void setNewsGlow() override { record("setNewsGlow"); }
    // clear() makes sure that the list is empty after the move, which by itself promises only a
    // valid state.
    std::vector<std::string> takeRivalBranchNotices() override { record("takeRivalBranchNotices"); auto n = std::move(branchNotices); branchNotices.clear(); return n; }
    // Texts are joined with plain commas and the popup flag is written as 1 or 0, for example
    // "insertMemo(8,War over,#1733,1,1951,1,3)": type, headline, body, month, year, popup,
    // priority.
    void insertMemo(int type, const std::string& headline, const std::string& body, int month, int year, bool popup, int priority) override { record("insertMemo(" + std::to_string(type) + "," + headline + "," + body + "," + std::to_string(month) + "," + std::to_string(year) + "," + (popup ? "1" : "0") + "," + std::to_string(priority) + ")"); }
    void generateSecondaryAction(int kind) override { record("generateSecondaryAction(" + std::to_string(kind) + ")"); }
    // The name lookups build their answer from the id, so an expected memo text can be worked out
    // without any setup: city 7 is "City7" in "Land7", and component 15 of kind 2 is "Part2-15".
    std::string getCityNameFromID(int cityId) override { return "City" + std::to_string(cityId); }
    std::string getCityCountryFromID(int cityId) override { return "Land" + std::to_string(cityId); }
    std::string getCarNameFromID(int carId) override { return "Car" + std::to_string(carId); }
    std::string getComponentNameByID(int kind, std::int64_t id) override { return "Part" + std::to_string(kind) + "-" + std::to_string(id); }
    int getHQIDFromCompanyID(int) override { return hqCity; }
    std::optional<std::string> readTurnEventsFile() override { record("readTurnEventsFile"); return turnEvents; }
    // A fixed name; the turn event tests expect it to remain when the file's own scene name is
    // refused.
    std::string getOfficeScene() override { return "Office.scene"; }
    void updateCityDataRandom() override { record("updateCityDataRandom"); }
    void generateRandomHistoryEvents() override { record("generateRandomHistoryEvents"); }
    void setInterestRate(double rate) override { record("setInterestRate(" + num(rate) + ")"); }
    void setGasRate(double rate) override { record("setGasRate(" + num(rate) + ")"); }
    void setCarPriceRates(double rate) override { record("setCarPriceRates(" + num(rate) + ")"); }
    void setBuyRate(double rate) override { record("setBuyRate(" + num(rate) + ")"); }
    void setPensionGrowthRate(double rate) override { record("setPensionGrowthRate(" + num(rate) + ")"); }
    void setStockRate(double rate) override { record("setStockRate(" + num(rate) + ")"); }
    void componentPopChange(int selectedIndex, double change) override { record("componentPopChange(" + std::to_string(selectedIndex) + "," + num(change) + ")"); }
    // Only the first and the last of the seven values are recorded, which shows that both ends of
    // the array were filled. With 1.1 first and 0.7 last the entry is
    // "carTypePopChange(2,1.1,0.7)"; a wrong value between them would not show.
    void carTypePopChange(int selectedIndex, const std::array<double, 7>& pops) override { record("carTypePopChange(" + std::to_string(selectedIndex) + "," + num(pops[0]) + "," + num(pops[6]) + ")"); }
    void insertCityFlagChange(const std::string& flag, const std::string& nation, int cityId) override { record("insertCityFlagChange(" + flag + "," + nation + "," + std::to_string(cityId) + ")"); }
    // infChange comes before manuChange here, although the name has them the other way round:
    // "insertCityManuInfChange(2,3,7)" is infChange 2 and manuChange 3 for city 7.
    void insertCityManuInfChange(double infChange, double manuChange, int cityId) override { record("insertCityManuInfChange(" + num(infChange) + "," + num(manuChange) + "," + std::to_string(cityId) + ")"); }
    void insertCityNameChange(const std::string& name, int cityId) override { record("insertCityNameChange(" + name + "," + std::to_string(cityId) + ")"); }
    void insertCityGovChange(int government, int cityId) override { record("insertCityGovChange(" + std::to_string(government) + "," + std::to_string(cityId) + ")"); }
    bool playerHasBranchOrFactoryIn(int cityId) override { return playerCities.count(cityId) > 0; }
    // An item without an image ends in an empty argument, as in
    // "addNewsItem(1,1951,0,Plain,Text,)", so the closing comma belongs to the expected text.
    void addNewsItem(int month, int year, int type, const std::string& headline, const std::string& body, const std::string& image) override { record("addNewsItem(" + std::to_string(month) + "," + std::to_string(year) + "," + std::to_string(type) + "," + headline + "," + body + "," + image + ")"); }
    // Each id is followed by a semicolon, the last one too: city 7 alone gives "(7;)" and an empty
    // list "()". Order and duplicates are kept as passed.
    void memoFactoriesInChangingCities(const std::vector<int>& cityIds) override { std::string s = "memoFactoriesInChangingCities("; for (int id : cityIds) s += std::to_string(id) + ";"; record(s + ")"); }
    void processBankruptcyBuyoutChoices() override { record("processBankruptcyBuyoutChoices"); }
    void rollAdminAccuracyFactor() override { record("rollAdminAccuracyFactor"); }
    void autoMarketing() override { record("autoMarketing"); }
    void autoSet(int mode) override { record("autoSet(" + std::to_string(mode) + ")"); }
    void generateNewAction() override { record("generateNewAction"); }
    void initiateLawSuites() override { record("initiateLawSuites"); }
    void processActionResults() override { record("processActionResults"); }
    void clearMonthDesignIncome() override { record("clearMonthDesignIncome"); }
    void generateRandomEvent(int kind) override { record("generateRandomEvent(" + std::to_string(kind) + ")"); }
    void totalWar() override { record("totalWar"); }
    void munitionsFactoryAccident() override { record("munitionsFactoryAccident"); }
    void munitionsFactoryOffer() override { record("munitionsFactoryOffer"); }
    void munitionsFactoryDestroyed() override { record("munitionsFactoryDestroyed"); }
    void processResearchingEffects() override { record("processResearchingEffects"); }
    bool dyingGameWorld() override { record("dyingGameWorld"); return dying; }
    void generateNewAICompany() override { record("generateNewAICompany"); }
    void aiStuffChecker() override { record("aiStuffChecker"); }
    void runRivalsTurn() override { record("runRivalsTurn"); }
    void rivalsDrasticMeasures() override { record("rivalsDrasticMeasures"); }
    void payoutDividend() override { record("payoutDividend"); }
    void moveAndClearSalesInfo() override { record("moveAndClearSalesInfo"); }
    void unionBenefitsMoral() override { record("unionBenefitsMoral"); }
    void strikeTimer() override { record("strikeTimer"); }
    void strikeChecker() override { record("strikeChecker"); }
    std::vector<MarketCity> getMarketCityInfo() override { record("getMarketCityInfo"); return marketCities; }
    // The city id is followed by all nine values, so an expected text must list the zeros as well.
    void setMarketingEfficency(int cityId, const std::array<std::int64_t, 9>& saturation) override { std::string s = "setMarketingEfficency(" + std::to_string(cityId); for (auto v : saturation) s += "," + std::to_string(v); record(s + ")"); }
    void etVehicleSales() override { record("etVehicleSales"); }
    // The production run comes in productionParts parts, recorded by their number.
    int productionParts = 3, productionPart = 0;
    // Answers false until the last part, then starts over for the next month: with three parts the
    // answers are false, false, true. The number goes up before the call is recorded, so a part
    // that throws is used up and the next call carries on with the following one.
    bool aiProductionManagerPart() override { record("aiProductionManager(" + std::to_string(++productionPart) + ")"); if (productionPart < productionParts) return false; productionPart = 0; return true; }
    // Only the sign of company matters: a negative one gets rivalLines, zero and above get
    // playerLines. The caller's vector is replaced, not added to.
    void getFactoryProductionLines(int company, std::vector<ProductionLineRecord>& lines) override { record("getFactoryProductionLines(" + std::to_string(company) + ")"); lines = company < 0 ? rivalLines : playerLines; }
    // The caller gets copies, so stock it uses up is not taken from the members, and asking again
    // gives the full amounts the test set.
    void getComponentInventoriesForProduction(std::map<int, int>& chassis, std::map<int, int>& engines, std::map<int, int>& gearboxes, bool player) override { record(std::string("getComponentInventoriesForProduction(") + (player ? "1" : "0") + ")"); chassis = player ? playerChassis : rivalChassis; engines = player ? playerEngines : rivalEngines; gearboxes = player ? playerGearboxes : rivalGearboxes; }
    // Replaces the caller's map without a record, so failOn and throwOn cannot reach this call;
    // the same holds for the munitions factories.
    void getRestrictedCityGovernments(std::map<int, int>& governments) override { governments = restricted; }
    void getPlayerMunitionsFactories(std::map<int, int>& munitions) override { munitions = munitionsFactories; }
    // Gives the same answer for every car and country; the recorded arguments are what show which
    // pair was asked about.
    bool companyHasWarContractInCity(int carId, const std::string& country) override { record("companyHasWarContractInCity(" + std::to_string(carId) + "," + country + ")"); return warContract; }
    // Only the car id and the month's build are kept, joined by a colon: 120 of car 4 is
    // "buildPlayerCarsForMonth(4:120)".
    void buildPlayerCarsForMonth(const ProductionLineRecord& line) override { record("buildPlayerCarsForMonth(" + std::to_string(line.carId) + ":" + std::to_string(line.monthBuild) + ")"); }
    void buildAICarsForMonth(int build, int indexId) override { record("buildAICarsForMonth(" + std::to_string(build) + "," + std::to_string(indexId) + ")"); }
    // The three flags follow the ids as 1 or 0, in the order chassis, engine, gearbox.
    void etUpdateAIComponentInventories(int units, int chassisId, int engineId, int gearboxId, bool chassis, bool engine, bool gearbox) override { record("etUpdateAIComponentInventories(" + std::to_string(units) + "," + std::to_string(chassisId) + "," + std::to_string(engineId) + "," + std::to_string(gearboxId) + "," + (chassis ? "1" : "0") + "," + (engine ? "1" : "0") + "," + (gearbox ? "1" : "0") + ")"); }
    void renewPlayerComponentContract() override { record("renewPlayerComponentContract"); }
    void etAIrenewContract() override { record("etAIrenewContract"); }
    void averageUnitCosts() override { record("averageUnitCosts"); }
    void updateEffectiveLobbying() override { record("updateEffectiveLobbying"); }
    void etFactoryComponentsUsedCostCalculator() override { record("etFactoryComponentsUsedCostCalculator"); }
    void moveBuildToReserve() override { record("moveBuildToReserve"); }
    int getPlayerRegionRestriction() override { return regionRestriction; }
    // Leaves the caller's list as it was, so this fake never supplies cars to ship.
    void getCarsToBeShipped(std::vector<CarDistroItem>&) override { record("getCarsToBeShipped"); }
    void shipCarsToBranches(std::vector<CarDistroItem>&) override { record("shipCarsToBranches"); }
    void clearNegativeTransportCosts() override { record("clearNegativeTransportCosts"); }
    void processContractShipping() override { record("processContractShipping"); }
    void aiProcessShipping() override { record("aiProcessShipping"); }
    void etUpdateComponentsManuValues() override { record("etUpdateComponentsManuValues"); }
    void processExtraVehiclesContractShipping() override { record("processExtraVehiclesContractShipping"); }
    void computeRecycledSales() override { record("computeRecycledSales"); }
    void awardFleetContracts() override { record("awardFleetContracts"); }
    void startNonManufacturerCompanyRacing() override { record("startNonManufacturerCompanyRacing"); }
    void removeExpiredNonManufacturerRacing() override { record("removeExpiredNonManufacturerRacing"); }
    void generateNonManufacturerCompanyRacingContracts() override { record("generateNonManufacturerCompanyRacingContracts"); }
    void racingSeriesChassisAndGearboxContracts() override { record("racingSeriesChassisAndGearboxContracts"); }
    void etRacingResultGenerator() override { record("etRacingResultGenerator"); }
    void calculateRacingIncome() override { record("calculateRacingIncome"); }
    void historicalPlayerReportInfo() override { record("historicalPlayerReportInfo"); }
    void processProjectedProfits() override { record("processProjectedProfits"); }
    void etDBPensionCalculation() override { record("etDBPensionCalculation"); }
    void etGeneratePartsRevenues() override { record("etGeneratePartsRevenues"); }
    void makeExpenditures() override { record("makeExpenditures"); }
    void purgeUnneededComponentsManufacturing() override { record("purgeUnneededComponentsManufacturing"); }
    void breakDownRevenue() override { record("breakDownRevenue"); }
    void netProfits() override { record("netProfits"); }
    void processTaxes(int kind) override { record("processTaxes(" + std::to_string(kind) + ")"); }
    void renewContractRequests() override { record("renewContractRequests"); }
    void cleanUpContractsActives() override { record("cleanUpContractsActives"); }
    void checkBankrupts() override { record("checkBankrupts"); }
    bool checkPlayerBankrupt() override { record("checkPlayerBankrupt"); return bankrupt; }
    void bankruptAI() override { record("bankruptAI"); }
    float getGasRate() override { return gasRate; }
    void setGasPrice(float price) override { record("setGasPrice(" + num(price) + ")"); }
    void valueStockPrice() override { record("valueStockPrice"); }
    void processCityGrowth() override { record("processCityGrowth"); }
    void rndResearch() override { record("rndResearch"); }
    void moralProcessor() override { record("moralProcessor"); }
    void processConstruction() override { record("processConstruction"); }
    // Recorded without the "Part" of its name, which a prefix in count, failOn or throwOn must
    // leave out too. It answers true on the first call, unlike production, which counts through
    // its parts.
    bool etMonthlyBreakdownPart(int year, int month) override { record("etMonthlyBreakdown(" + std::to_string(year) + "," + std::to_string(month) + ")"); return true; }
    // The month comes first here, whereas deleteOldReportPages and advanceTurn put the year first:
    // January 1951 is "(1,1951)" here and "(1951,1" there.
    void delayedActions(int month, int year) override { record("delayedActions(" + std::to_string(month) + "," + std::to_string(year) + ")"); }
    void processVehicleManufacturingQualityChanges() override { record("processVehicleManufacturingQualityChanges"); }
    void degradeValues() override { record("degradeValues"); }
    void dearshipMaxChanger() override { record("dearshipMaxChanger"); }
    void imageMaker() override { record("imageMaker"); }
    void racingTeamsMarqueSigning() override { record("racingTeamsMarqueSigning"); }
    void setComponentUnlocks() override { record("setComponentUnlocks"); }
    void processPlayerBoardMoral() override { record("processPlayerBoardMoral"); }
    void generateNewFleetContracts() override { record("generateNewFleetContracts"); }
    void aiSubmitContractBids() override { record("aiSubmitContractBids"); }
    void computePlayerQualityVariance() override { record("computePlayerQualityVariance"); }
    void setMaxCityRes() override { record("setMaxCityRes"); }
    void adjustCompanyWide(float factor, int kind) override { record("adjustCompanyWide(" + num(factor) + "," + std::to_string(kind) + ")"); }
    void dynamicMarket() override { record("dynamicMarket"); }
    void interpolateAIComponentSelectionData(int year) override { record("interpolateAIComponentSelectionData(" + std::to_string(year) + ")"); }
    void updateAIComponentSelectionValues() override { record("updateAIComponentSelectionValues"); }
    void awardYearAwards() override { record("awardYearAwards"); }
    void processRaceChamps() override { record("processRaceChamps"); }
    void processEndOfYearStats(int year) override { record("processEndOfYearStats(" + std::to_string(year) + ")"); }
    void citySkillUpdate() override { record("citySkillUpdate"); }
    void aiWageChanger() override { record("aiWageChanger"); }
    void unionBenefitsChecker() override { record("unionBenefitsChecker"); }
    void aiUnionBenefits() override { record("aiUnionBenefits"); }
    void releaseUnreferencedResources() override { record("releaseUnreferencedResources"); }
    void logPriceStatistics() override { record("logPriceStatistics"); }
    // The flag picks one of two separate schedules and nothing is merged; the lookup is not
    // recorded.
    std::map<int, std::string> cityScriptSchedule(bool mod) override { return mod ? modSchedule : mapSchedule; }
    void updateCityData(const std::string& cityScript) override { record("updateCityData(" + cityScript + ")"); }
    void setCityBuyerRateGrowth(int year) override { record("setCityBuyerRateGrowth(" + std::to_string(year) + ")"); }
    void foundCompany(int year) override { record("foundCompany(" + std::to_string(year) + ")"); }
    void memoStocksNews() override { record("memoStocksNews"); }
    void memoMakerDiscrepancies() override { record("memoMakerDiscrepancies"); }
    void memoMakerAchievements() override { record("memoMakerAchievements"); }
    void memoMakerAdvice() override { record("memoMakerAdvice"); }
    void memoStockAvailability() override { record("memoStockAvailability"); }
    void carsShippedBranchEmployees(int month, int year) override { record("carsShippedBranchEmployees(" + std::to_string(month) + "," + std::to_string(year) + ")"); }
    void processCreditRating() override { record("processCreditRating"); }
    void factoryCleanUp() override { record("factoryCleanUp"); }
    // this-> is needed because the parameter year hides the member. The date moves only after
    // record, so a call made to throw leaves the old one, and from here on currentYear and
    // currentTurn answer the new one.
    bool advanceTurn(int year, int month, const std::string& officeScene) override { record("advanceTurn(" + std::to_string(year) + "," + std::to_string(month) + "," + officeScene + ")"); this->year = year; this->turn = month; return true; }
    bool generateHTMLReportPart() override { record("generateHTMLReport"); return true; }
    void rollPurchasedAssets() override { record("rollPurchasedAssets"); }
    void endPlayerBoycott(int monthIndex) override { record("endPlayerBoycott(" + std::to_string(monthIndex) + ")"); }
    void removeSoldOutDiscontinuedCars() override { record("removeSoldOutDiscontinuedCars"); }
    void inflateAIUnitCosts() override { record("inflateAIUnitCosts"); }
    void deleteOldReportPages(int year, int month) override { record("deleteOldReportPages(" + std::to_string(year) + "," + std::to_string(month) + ")"); }
    // Recorded whenever it is called; the fake does not decide whether a save is due.
    void autosaveIfDue(int month) override { record("autosaveIfDue(" + std::to_string(month) + ")"); }
    void generatePreDesignedCarSliders() override { record("generatePreDesignedCarSliders"); }
    void pumpWindowMessage() override { record("pumpWindowMessage"); }

private:
    // The one way into calls. A command must call it before changing its own state, so that a
    // forced exception leaves that state untouched.
    void record(const std::string& call);
    // Six significant digits without trailing zeros: 2.0 becomes "2" and the float 1.1 becomes
    // "1.1", but 1000000 becomes "1e+06". Expected texts have to use this form, and values that
    // differ only beyond the sixth digit look the same.
    static std::string num(double v);
};

}  // namespace turn
