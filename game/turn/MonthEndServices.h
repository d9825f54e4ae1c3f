#pragma once
// Everything the month end asks of the game data, one virtual per operation, so the step
// machine can be driven by the real data (GameDataMonthEndServices) or by a recording fake
// in tests. Numbers read from content files arrive here as numbers, never as text.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "data/production/ProductionRecords.h"
#include "data/production/ShippingRecords.h"

namespace turn {

// The game options and flags the steps read, copied once per step.
struct MonthEndOptions {
    bool autoHire = false, autoWage = false, autoRetool = false, autoProduce = false, autoMarket = false,
         benefits = false, noMarketing = false, componentInflation = false, playerBoycott = false,
         continuePastEnd = false, noEcon = false, noWars = false, randomVehiclePop = false,
         disableStaticVehiclePop = false, deleteOldReportPages = false;
    int randomHistory = 0;
};

// A city with marketing rows: its population and capita.
struct MarketCity {
    int cityId = 0;
    std::int64_t population = 0;
    int capita = 0;
};

class MonthEndServices {
public:
    virtual ~MonthEndServices() = default;

    // ---- the month as one unit ----
    // Opens the month's savepoint; commitMonth keeps every write since, rollbackMonth
    // undoes them and restores the in-memory values the steps changed.
    virtual void beginMonth() = 0;
    virtual void commitMonth() = 0;
    virtual void rollbackMonth() = 0;
    // The first database error logged since beginMonth or the last call, or nothing;
    // the call forgets it.
    virtual std::optional<std::string> takeDatabaseError() = 0;
    // What the player is told of a failed month in place of its error, when the failure is one
    // the player can remedy (the temporary folder ran out of room); empty otherwise.
    virtual std::string failureAdvice() { return std::string(); }
    // False once a failed write made the database undo the month so far (the step that met it
    // goes on, but nothing of the month before it stands): the month can only fail then.
    virtual bool monthIntact() { return true; }

    // ---- calendar, options, random draws, words ----
    virtual int currentYear() = 0;
    virtual int currentTurn() = 0;
    virtual MonthEndOptions options() = 0;
    virtual std::uint32_t nextIntUpTo(std::uint32_t bound) = 0;
    virtual std::string word(int id) = 0;
    virtual bool playerIsActive() = 0;
    virtual bool playerFired() = 0;
    virtual void setMonthsToRun(int months) = 0;

    // ---- in-memory month flags ----
    virtual void resetMoraleBoostUsed() = 0;
    // TakeOverBid and the magazine flag cleared, the acquisition cool-down counted down.
    virtual void clearMonthOneShots() = 0;
    virtual void clearFinanceQuarterNotice() = 0;
    virtual void clearProductionVarianceFlag() = 0;
    virtual void setMonthReportPending() = 0;
    virtual void raiseFactoryWageDrift(double by) = 0;
    virtual void clearExpenseTotals() = 0;
    virtual void clearBondsIssuedThisYear() = 0;
    virtual bool takeWarStartNotice() = 0;
    virtual bool takeWarEndNotice() = 0;
    virtual void setNewsGlow() = 0;
    // The rivals' new-branch notices of the month, emptied.
    virtual std::vector<std::string> takeRivalBranchNotices() = 0;

    // ---- memos and lookups ----
    virtual void insertMemo(int type, const std::string& headline, const std::string& body, int month, int year,
                            bool popup, int priority) = 0;
    virtual void generateSecondaryAction(int kind) = 0;
    virtual std::string getCityNameFromID(int cityId) = 0;
    virtual std::string getCityCountryFromID(int cityId) = 0;
    virtual std::string getCarNameFromID(int carId) = 0;
    virtual std::string getComponentNameByID(int kind, std::int64_t id) = 0;
    virtual int getHQIDFromCompanyID(int company) = 0;

    // ---- turn events of the month ----
    virtual std::optional<std::string> readTurnEventsFile() = 0;
    virtual std::string getOfficeScene() = 0;
    virtual void updateCityDataRandom() = 0;
    virtual void generateRandomHistoryEvents() = 0;
    virtual void setInterestRate(double rate) = 0;
    virtual void setGasRate(double rate) = 0;
    virtual void setCarPriceRates(double rate) = 0;
    virtual void setBuyRate(double rate) = 0;
    virtual void setPensionGrowthRate(double rate) = 0;
    virtual void setStockRate(double rate) = 0;
    virtual void componentPopChange(int selectedIndex, double change) = 0;
    virtual void carTypePopChange(int selectedIndex, const std::array<double, 7>& pops) = 0;
    virtual void insertCityFlagChange(const std::string& flag, const std::string& nation, int cityId) = 0;
    virtual void insertCityNameChange(const std::string& name, int cityId) = 0;
    virtual void insertCityManuInfChange(double infChange, double manuChange, int cityId) = 0;
    virtual void insertCityGovChange(int government, int cityId) = 0;
    // A branch of the player or a factory of the player (built or being built) in the city.
    virtual bool playerHasBranchOrFactoryIn(int cityId) = 0;
    virtual void addNewsItem(int month, int year, int type, const std::string& headline, const std::string& body,
                             const std::string& image) = 0;
    virtual void memoFactoriesInChangingCities(const std::vector<int>& cityIds) = 0;

    // ---- step 1 ----
    virtual void processBankruptcyBuyoutChoices() = 0;
    virtual void rollAdminAccuracyFactor() = 0;
    virtual void autoMarketing() = 0;
    virtual void autoSet(int mode) = 0;

    // ---- step 2 ----
    virtual void generateNewAction() = 0;
    virtual void initiateLawSuites() = 0;
    virtual void processActionResults() = 0;
    virtual void clearMonthDesignIncome() = 0;
    virtual void generateRandomEvent(int kind) = 0;
    virtual void totalWar() = 0;
    virtual void munitionsFactoryAccident() = 0;
    virtual void munitionsFactoryOffer() = 0;
    virtual void munitionsFactoryDestroyed() = 0;
    virtual void processResearchingEffects() = 0;
    virtual bool dyingGameWorld() = 0;
    virtual void generateNewAICompany() = 0;
    virtual void aiStuffChecker() = 0;
    virtual void runRivalsTurn() = 0;
    virtual void rivalsDrasticMeasures() = 0;
    virtual void payoutDividend() = 0;
    virtual void moveAndClearSalesInfo() = 0;

    // ---- step 3 ----
    virtual void unionBenefitsMoral() = 0;
    virtual void strikeTimer() = 0;
    virtual void strikeChecker() = 0;

    // ---- step 4 ----
    virtual std::vector<MarketCity> getMarketCityInfo() = 0;
    virtual void setMarketingEfficency(int cityId, const std::array<std::int64_t, 9>& saturation) = 0;

    // ---- step 5 ----
    virtual void etVehicleSales() = 0;
    // The rivals' (and the automatic player's) production run, one part a call; true once the
    // run is over.
    virtual bool aiProductionManagerPart() = 0;
    virtual void getFactoryProductionLines(int company, std::vector<ProductionLineRecord>& lines) = 0;
    virtual void getComponentInventoriesForProduction(std::map<int, int>& chassis, std::map<int, int>& engines,
                                                      std::map<int, int>& gearboxes, bool player) = 0;
    virtual void getRestrictedCityGovernments(std::map<int, int>& governments) = 0;
    virtual void getPlayerMunitionsFactories(std::map<int, int>& munitions) = 0;
    virtual bool companyHasWarContractInCity(int carId, const std::string& country) = 0;
    virtual void buildPlayerCarsForMonth(const ProductionLineRecord& line) = 0;
    virtual void buildAICarsForMonth(int build, int indexId) = 0;
    virtual void etUpdateAIComponentInventories(int units, int chassisId, int engineId, int gearboxId, bool chassis,
                                                bool engine, bool gearbox) = 0;
    virtual void renewPlayerComponentContract() = 0;
    virtual void etAIrenewContract() = 0;
    virtual void averageUnitCosts() = 0;

    // ---- step 6 ----
    virtual void updateEffectiveLobbying() = 0;
    virtual void etFactoryComponentsUsedCostCalculator() = 0;
    virtual void moveBuildToReserve() = 0;
    virtual int getPlayerRegionRestriction() = 0;
    virtual void getCarsToBeShipped(std::vector<CarDistroItem>& list) = 0;
    virtual void shipCarsToBranches(std::vector<CarDistroItem>& list) = 0;
    virtual void clearNegativeTransportCosts() = 0;
    virtual void processContractShipping() = 0;
    virtual void aiProcessShipping() = 0;
    virtual void etUpdateComponentsManuValues() = 0;
    virtual void processExtraVehiclesContractShipping() = 0;
    virtual void computeRecycledSales() = 0;

    // ---- step 7 ----
    virtual void awardFleetContracts() = 0;
    virtual void startNonManufacturerCompanyRacing() = 0;
    virtual void removeExpiredNonManufacturerRacing() = 0;
    virtual void generateNonManufacturerCompanyRacingContracts() = 0;
    virtual void racingSeriesChassisAndGearboxContracts() = 0;
    virtual void etRacingResultGenerator() = 0;
    virtual void calculateRacingIncome() = 0;
    virtual void historicalPlayerReportInfo() = 0;
    virtual void processProjectedProfits() = 0;
    virtual void etDBPensionCalculation() = 0;
    virtual void etGeneratePartsRevenues() = 0;
    virtual void makeExpenditures() = 0;
    virtual void purgeUnneededComponentsManufacturing() = 0;
    virtual void breakDownRevenue() = 0;
    virtual void netProfits() = 0;
    virtual void processTaxes(int kind) = 0;
    virtual void renewContractRequests() = 0;
    virtual void cleanUpContractsActives() = 0;
    virtual void checkBankrupts() = 0;
    virtual bool checkPlayerBankrupt() = 0;
    virtual void bankruptAI() = 0;
    virtual float getGasRate() = 0;
    virtual void setGasPrice(float price) = 0;
    virtual void valueStockPrice() = 0;
    virtual void processCityGrowth() = 0;
    virtual void rndResearch() = 0;
    virtual void moralProcessor() = 0;

    // ---- step 8 ----
    virtual void processConstruction() = 0;
    // The monthly breakdown, one part a call; true once it is copied.
    virtual bool etMonthlyBreakdownPart(int year, int month) = 0;
    virtual void delayedActions(int month, int year) = 0;
    virtual void processVehicleManufacturingQualityChanges() = 0;

    // ---- step 9 ----
    virtual void degradeValues() = 0;
    virtual void dearshipMaxChanger() = 0;
    virtual void imageMaker() = 0;
    virtual void racingTeamsMarqueSigning() = 0;
    virtual void setComponentUnlocks() = 0;

    // ---- step 10 ----
    virtual void processPlayerBoardMoral() = 0;
    virtual void generateNewFleetContracts() = 0;
    virtual void aiSubmitContractBids() = 0;
    virtual void computePlayerQualityVariance() = 0;
    virtual void setMaxCityRes() = 0;

    // ---- step 11 ----
    virtual void adjustCompanyWide(float factor, int kind) = 0;
    virtual void dynamicMarket() = 0;
    virtual void interpolateAIComponentSelectionData(int year) = 0;
    virtual void updateAIComponentSelectionValues() = 0;
    virtual void awardYearAwards() = 0;
    virtual void processRaceChamps() = 0;
    virtual void processEndOfYearStats(int year) = 0;
    virtual void citySkillUpdate() = 0;
    virtual void aiWageChanger() = 0;
    virtual void unionBenefitsChecker() = 0;
    virtual void aiUnionBenefits() = 0;
    virtual void releaseUnreferencedResources() = 0;
    virtual void logPriceStatistics() = 0;
    // The city script schedule (year -> file) of the active mod, or of the selected map.
    virtual std::map<int, std::string> cityScriptSchedule(bool mod) = 0;
    virtual void updateCityData(const std::string& cityScript) = 0;
    virtual void setCityBuyerRateGrowth(int year) = 0;
    virtual void foundCompany(int year) = 0;

    // ---- step 12 ----
    virtual void memoStocksNews() = 0;
    virtual void memoMakerDiscrepancies() = 0;
    virtual void memoMakerAchievements() = 0;
    virtual void memoMakerAdvice() = 0;
    virtual void memoStockAvailability() = 0;
    virtual void carsShippedBranchEmployees(int month, int year) = 0;
    virtual void processCreditRating() = 0;

    // ---- step 13 ----
    virtual void factoryCleanUp() = 0;
    // Writes the new calendar and office scene; false when it could not be written.
    virtual bool advanceTurn(int year, int month, const std::string& officeScene) = 0;
    // The month's report pages, one part a call; true once they are written.
    virtual bool generateHTMLReportPart() = 0;

    // ---- step 14 ----
    virtual void rollPurchasedAssets() = 0;
    virtual void endPlayerBoycott(int monthIndex) = 0;
    virtual void removeSoldOutDiscontinuedCars() = 0;
    virtual void inflateAIUnitCosts() = 0;
    virtual void deleteOldReportPages(int year, int month) = 0;
    // The autosave of the months the player chose, once the month is committed.
    virtual void autosaveIfDue(int month) = 0;

    // ---- every frame ----
    virtual void generatePreDesignedCarSliders() = 0;
    // One waiting window message is dispatched after each step, so the window keeps answering
    // through a month end whose steps each take long.
    virtual void pumpWindowMessage() = 0;
};

}  // namespace turn
