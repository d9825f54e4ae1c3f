/*
 * Carries out the month end's operations on a live GameData and supplies the transaction around
 * them. MonthEnd drives it through the MonthEndServices interface: beginMonth opens the month, the
 * steps call the operations in a fixed order, and commitMonth or rollbackMonth closes it. A
 * savepoint covers the database and a Memory copy covers the values held outside it, so both have
 * to be handled together. Failed writes are collected through takeDatabaseError, which MonthEnd
 * asks between steps. Rival shipping is the one place where two operations cooperate through flags
 * on gd_ and depend on their distance in step 6.
 */
#pragma once
// The month end's services over the running game's GameData: each operation forwards to
// the GameData operation of the same name.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "turn/MonthEndServices.h"

namespace turn {

class GameDataMonthEndServices : public MonthEndServices {
public:
    // Keeps a reference and opens nothing: the GameData must outlive this object, and the month
    // begins only with beginMonth.
    explicit GameDataMonthEndServices(GameData& gd) : gd_(gd) {}
    ~GameDataMonthEndServices() override;

    // Engine-side work of the month end, given by the screen (nothing in a headless run).
    std::function<void()> onReleaseUnreferencedResources;
    // Both hooks may be left unset, and calling an empty std::function throws
    // std::bad_function_call, so each needs a test before its call.
    std::function<void(int year, int month)> onDeleteOldReportPages;
    // Whether the framework's setting for deleting old report pages is on.
    bool deleteOldReportPagesSetting = false;

    // MonthEnd marks the month open only after this returns. If it throws, the failure is reported
    // but rollbackMonth is not called, so it has to leave nothing half open.
    void beginMonth() override;
    // MonthEnd clears its open flag before this call, so neither its failure path nor its
    // destructor calls rollbackMonth afterwards. Autosave and the deletion of old report pages
    // follow it and act on a committed month.
    void commitMonth() override;
    // Reached from three places: a failed step, a restart while a month is still open, and the
    // destruction of a MonthEnd left midway.
    void rollbackMonth() override;
    // Empty means no write has failed. MonthEnd calls it once right after beginMonth and drops the
    // result, so that an error from before the month is not blamed on step 1.
    std::optional<std::string> takeDatabaseError() override;
    // An empty string means the player can do nothing about it, and the technical reason is shown
    // instead. The log gets the technical reason in either case. It is asked before the rollback.
    std::string failureAdvice() override;
    // Decides what a database error during the report pages means: true lets the month stand with
    // incomplete pages, false fails it in step 13.
    bool monthIntact() override { return !monthLost_; }

    // MonthEnd reads year and turn once at the start and passes those copies to the steps. Step 14
    // therefore still works with the closed month, although step 13 has already advanced the
    // calendar.
    int currentYear() override { return gd_.getCurrentYear(true); }
    int currentTurn() override { return gd_.getCurrentTurn(true); }
    // Read anew as each step begins, so an option changed during one step takes effect from the
    // next. The pension operation of step 7 reads it once more for itself.
    MonthEndOptions options() override;
    // The bound itself must be a possible result: step 2 tosses a coin by testing nextIntUpTo(1)
    // for 1.
    std::uint32_t nextIntUpTo(std::uint32_t bound) override { return gd_.random().nextIntUpTo(bound); }
    std::string word(int id) override { return gd_.word(id); }
    bool playerIsActive() override { return gd_.getPlayerIsActive(); }
    bool playerFired() override { return gd_.playerFired; }
    // A failed month passes 0 after the rollback. The order matters because the rollback restores
    // the earlier count, and a run of several months would otherwise go on.
    void setMonthsToRun(int months) override { gd_.monthsToRun = months; }

    void resetMoraleBoostUsed() override;
    void clearMonthOneShots() override;
    void clearFinanceQuarterNotice() override;
    void clearProductionVarianceFlag() override;
    void setMonthReportPending() override;
    void raiseFactoryWageDrift(double by) override;
    void clearExpenseTotals() override;
    void clearBondsIssuedThisYear() override;
    bool takeWarStartNotice() override;
    bool takeWarEndNotice() override;
    void setNewsGlow() override { gd_.newsGlow = true; }
    // Step 14 joins the lines into a single memo; an empty list produces no memo.
    std::vector<std::string> takeRivalBranchNotices() override;

    void insertMemo(int type, const std::string& headline, const std::string& body, int month, int year, bool popup,
                    int priority) override;
    void generateSecondaryAction(int kind) override;
    std::string getCityNameFromID(int cityId) override { return gd_.getCityNameFromID(cityId); }
    std::string getCityCountryFromID(int cityId) override { return gd_.getCityCountryFromID(cityId); }
    std::string getCarNameFromID(int carId) override { return gd_.getCarNameFromID(carId, true); }
    std::string getComponentNameByID(int kind, std::int64_t id) override { return gd_.getComponentNameByID(kind, id); }
    int getHQIDFromCompanyID(int company) override { return gd_.getHQIDFromCompanyID(company); }

    std::optional<std::string> readTurnEventsFile() override;
    std::string getOfficeScene() override { return gd_.getOfficeScene(); }
    void updateCityDataRandom() override { gd_.updateCityDataRandom(); }
    void generateRandomHistoryEvents() override { gd_.generateRandomHistoryEvents(); }
    void setInterestRate(double rate) override;
    void setGasRate(double rate) override;
    void setCarPriceRates(double rate) override;
    void setBuyRate(double rate) override;
    void setPensionGrowthRate(double rate) override;
    void setStockRate(double rate) override;
    void componentPopChange(int selectedIndex, double change) override;
    void carTypePopChange(int selectedIndex, const std::array<double, 7>& pops) override;
    void insertCityFlagChange(const std::string& flag, const std::string& nation, int cityId) override;
    void insertCityNameChange(const std::string& name, int cityId) override;
    void insertCityManuInfChange(double infChange, double manuChange, int cityId) override;
    void insertCityGovChange(int government, int cityId) override;
    bool playerHasBranchOrFactoryIn(int cityId) override;
    void addNewsItem(int month, int year, int type, const std::string& headline, const std::string& body,
                     const std::string& image) override;
    void memoFactoriesInChangingCities(const std::vector<int>& cityIds) override;

    void processBankruptcyBuyoutChoices() override;
    void rollAdminAccuracyFactor() override { gd_.rollAdminAccuracyFactor(); }
    void autoMarketing() override;
    // In step 1, mode 1 belongs to automatic wages and mode 0 to automatic hiring. With both on
    // the order is 1, 0, 1, so the wage pass runs again after hiring. Step 14 runs mode 2 every
    // month and mode 3 in month 1 only.
    void autoSet(int mode) override { gd_.autoSet(mode); }

    void generateNewAction() override;
    void initiateLawSuites() override { gd_.initiateLawSuites(); }
    void processActionResults() override { gd_.processActionResults(); }
    void clearMonthDesignIncome() override;
    // Step 2 draws from 0 to 75 and most draws give no event: 0, 1 and 19 give kind 1; 2, 20 and
    // 21 give kind 2; 3 to 6 give the kind of the same number. A draw of 5 gives kind 5, a draw of
    // 30 nothing.
    void generateRandomEvent(int kind) override;
    void totalWar() override;
    void munitionsFactoryAccident() override;
    // The draw for these runs from 0 to 100. Below 5 is an accident, 5 to 14 an offer if a coin
    // toss also succeeds, and above 80 totalWar. A 12 with a failed toss falls through to
    // munitionsFactoryDestroyed, which also takes 15 to 24.
    void munitionsFactoryOffer() override;
    void munitionsFactoryDestroyed() override;
    void processResearchingEffects() override;
    bool dyingGameWorld() override { return gd_.dyingGameWorld(); }
    void generateNewAICompany() override { gd_.generateNewAICompany(); }
    void aiStuffChecker() override;
    void runRivalsTurn() override;
    void rivalsDrasticMeasures() override;
    void payoutDividend() override { gd_.payoutDividend(); }
    // The rivals' offers roll over with their shipping results, in step 6's pass.
    void moveAndClearSalesInfo() override { gd_.moveAndClearSalesInfo(true); }

    void unionBenefitsMoral() override;
    void strikeTimer() override { gd_.strikeTimer(); }
    void strikeChecker() override { gd_.strikeChecker(); }

    std::vector<MarketCity> getMarketCityInfo() override;
    void setMarketingEfficency(int cityId, const std::array<std::int64_t, 9>& saturation) override;

    void etVehicleSales() override { gd_.etVehicleSales(); }
    // False means there is more to do: MonthEnd calls it again instead of moving on, and a frame
    // may end between the calls. It must return true eventually, or the step never finishes.
    bool aiProductionManagerPart() override;
    // Step 5 empties its lists, then asks with -1 for the rivals' lines and 0 for the player's,
    // once aiProductionManagerPart has reported that it is done.
    void getFactoryProductionLines(int company, std::vector<ProductionLineRecord>& lines) override {
        gd_.getFactoryProductionLines(company, lines);
    }
    void getComponentInventoriesForProduction(std::map<int, int>& chassis, std::map<int, int>& engines,
                                              std::map<int, int>& gearboxes, bool player) override {
        gd_.getComponentInventoriesForProduction(chassis, engines, gearboxes, player);
    }
    void getRestrictedCityGovernments(std::map<int, int>& governments) override {
        gd_.getRestrictedCityGovernments(governments);
    }
    void getPlayerMunitionsFactories(std::map<int, int>& munitions) override;
    bool companyHasWarContractInCity(int carId, const std::string& country) override {
        return gd_.companyHasWarContractInCity(carId, country);
    }
    void buildPlayerCarsForMonth(const ProductionLineRecord& line) override { gd_.buildPlayerCarsForMonth(line); }
    void buildAICarsForMonth(int build, int indexId) override { gd_.buildAICarsForMonth(build, indexId); }
    void etUpdateAIComponentInventories(int units, int chassisId, int engineId, int gearboxId, bool chassis,
                                        bool engine, bool gearbox) override {
        gd_.etUpdateAIComponentInventories(units, chassisId, engineId, gearboxId, chassis, engine, gearbox);
    }
    void renewPlayerComponentContract() override { gd_.renewPlayerComponentContract(); }
    void etAIrenewContract() override { gd_.etAIrenewContract(); }
    void averageUnitCosts() override { gd_.averageUnitCosts(); }

    void updateEffectiveLobbying() override { gd_.updateEffectiveLobbying(); }
    void etFactoryComponentsUsedCostCalculator() override { gd_.etFactoryComponentsUsedCostCalculator(); }
    void moveBuildToReserve() override { gd_.moveBuildToReserve(); }
    // With automatic production on, a value of 1 makes step 6 ship to the branches before the
    // contracts; in every other case contracts are served first.
    int getPlayerRegionRestriction() override { return gd_.getPlayerRegionRestriction(); }
    void getCarsToBeShipped(std::vector<CarDistroItem>& list) override { gd_.getCarsToBeShipped(list); }
    void shipCarsToBranches(std::vector<CarDistroItem>& list) override { gd_.shipCarsToBranches(list); }
    void clearNegativeTransportCosts() override;
    void processContractShipping() override { gd_.processContractShipping(); }
    // The rivals' shipping results reach the offers together with the recycled sales, two
    // operations on: the two between them leave CarDistro alone.
    void aiProcessShipping() override {
        // Raised for this call only, to hold the results back. An operation inserted between this
        // one and computeRecycledSales that reads CarDistro would not yet see the rivals'
        // shipments in it.
        gd_.shipmentsAwaitRecycledSales = true;
        gd_.aiProcessShipping();
        gd_.shipmentsAwaitRecycledSales = false;
    }
    void etUpdateComponentsManuValues() override { gd_.etUpdateComponentsManuValues(); }
    void processExtraVehiclesContractShipping() override { gd_.processExtraVehiclesContractShipping(); }
    // With the rivals' shipping results it rolls their transport costs over too: nothing
    // until makeExpenditures reads or writes those.
    void computeRecycledSales() override {
        gd_.transportRollsWithShipments = true;
        gd_.computeRecycledSales();
        gd_.transportRollsWithShipments = false;
        // Catches up on results that aiProcessShipping held back, in case the combined pass did
        // not take them; otherwise the offers would go on without their shipments.
        gd_.rollPendingRivalSales();  // none left when the pass ran
        // A postponed clearing has to happen before step 7, where makeExpenditures works with
        // these costs.
        if (gd_.negativeTransportClearPending)  // nor this, unless the pass failed
            gd_.guarded("monthEndBranchShipping", [&] { gd_.clearNegativeTransportCosts(); });
    }

    void awardFleetContracts() override { gd_.awardFleetContracts(); }
    void startNonManufacturerCompanyRacing() override { gd_.startNonManufacturerCompanyRacing(); }
    void removeExpiredNonManufacturerRacing() override { gd_.removeExpiredNonManufacturerRacing(); }
    void generateNonManufacturerCompanyRacingContracts() override;
    void racingSeriesChassisAndGearboxContracts() override;
    void etRacingResultGenerator() override;
    void calculateRacingIncome() override;
    void historicalPlayerReportInfo() override;
    void processProjectedProfits() override { gd_.processProjectedProfits(); }
    void etDBPensionCalculation() override;
    void etGeneratePartsRevenues() override;
    void makeExpenditures() override { gd_.makeExpenditures(); }
    void purgeUnneededComponentsManufacturing() override { gd_.purgeUnneededComponentsManufacturing(); }
    void breakDownRevenue() override { gd_.breakDownRevenue(); }
    void netProfits() override { gd_.netProfits(); }
    // Kind 0 runs every month after netProfits, kind 1 when the month divides by 3, and kind 2 in
    // month 12. Month 12 therefore runs 0, 1 and 2 in that order.
    void processTaxes(int kind) override;
    void renewContractRequests() override;
    void cleanUpContractsActives() override;
    void checkBankrupts() override;
    // True skips bankruptAI but does not stop the month: the remaining steps run and are
    // committed, and only then does the game leave for the bankruptcy outcome.
    bool checkPlayerBankrupt() override;
    void bankruptAI() override;
    float getGasRate() override { return gd_.getGasRate(); }
    void setGasPrice(float price) override;
    void valueStockPrice() override { gd_.valueStockPrice(); }
    void processCityGrowth() override { gd_.processCityGrowth(); }
    void rndResearch() override;
    void moralProcessor() override { gd_.MoralProcessor(); }

    void processConstruction() override;
    // Receives the month counted from 0, so month 1 arrives as 0 with the year unchanged. Like the
    // other operations ending in Part, it is repeated until it returns true.
    bool etMonthlyBreakdownPart(int year, int month) override;
    void delayedActions(int month, int year) override { gd_.delayedActions(month, year); }
    void processVehicleManufacturingQualityChanges() override;

    void degradeValues() override { gd_.degradeValues(); }
    void dearshipMaxChanger() override { gd_.dearshipMaxChanger(); }
    void imageMaker() override;
    void racingTeamsMarqueSigning() override;
    void setComponentUnlocks() override { gd_.setComponentUnlocks(); }

    void processPlayerBoardMoral() override;
    void generateNewFleetContracts() override { gd_.generateNewFleetContracts(); }
    // Follows generateNewFleetContracts in step 10, so the new contracts are there to bid on.
    void aiSubmitContractBids() override { gd_.aiSubmitContractBids(); }
    void computePlayerQualityVariance() override { gd_.computePlayerQualityVariance(); }
    void setMaxCityRes() override { gd_.setMaxCityRes(); }

    void adjustCompanyWide(float factor, int kind) override;
    void dynamicMarket() override { gd_.dynamicMarket(); }
    void interpolateAIComponentSelectionData(int year) override { gd_.interpolateAIComponentSelectionData(year); }
    void updateAIComponentSelectionValues() override { gd_.updateAIComponentSelectionValues(); }
    void awardYearAwards() override;
    void processRaceChamps() override;
    void processEndOfYearStats(int year) override;
    void citySkillUpdate() override;
    void aiWageChanger() override;
    void unionBenefitsChecker() override;
    void aiUnionBenefits() override;
    void releaseUnreferencedResources() override;
    void logPriceStatistics() override { gd_.logPriceStatistics(); }
    // Maps a year to its script, and only the entry for the coming year is applied: closing 1950
    // looks for 1951. The keys are unique, so one schedule gives at most one script.
    std::map<int, std::string> cityScriptSchedule(bool mod) override;
    void updateCityData(const std::string& cityScript) override { gd_.updateCityData(cityScript); }
    void setCityBuyerRateGrowth(int year) override { gd_.setCityBuyerRateGrowth(year); }
    void foundCompany(int year) override;

    void memoStocksNews() override { gd_.memoStocksNews(); }
    void memoMakerDiscrepancies() override { gd_.memoMakerDiscrepancies(); }
    void memoMakerAchievements() override { gd_.memoMakerAchievements(); }
    void memoMakerAdvice() override { gd_.memoMakerAdvice(); }
    void memoStockAvailability() override { gd_.memoStockAvailability(); }
    void carsShippedBranchEmployees(int month, int year) override { gd_.carsShippedBranchEmployees(month, year); }
    void processCreditRating() override { gd_.processCreditRating(); }

    void factoryCleanUp() override { gd_.factoryCleanUp(); }
    // False fails the month and rolls it back. Pending database errors are taken just before the
    // call, so the calendar does not move on over a failed write.
    bool advanceTurn(int year, int month, const std::string& officeScene) override {
        return gd_.advanceTurn(year, month, officeScene);
    }
    bool generateHTMLReportPart() override { return gd_.generateHTMLReportPart(); }

    void rollPurchasedAssets() override;
    // The index is month + 12 * year, which keeps consecutive months consecutive across a year's
    // end: month 12 of 1950 gives 23412 and month 1 of 1951 gives 23413.
    void endPlayerBoycott(int monthIndex) override { gd_.endPlayerBoycott(monthIndex); }
    void removeSoldOutDiscontinuedCars() override { gd_.removeSoldOutDiscontinuedCars(); }
    void inflateAIUnitCosts() override { gd_.inflateUnitCosts(); }
    // Called after the commit in month 11 only, because a rollback could not bring deleted files
    // back.
    void deleteOldReportPages(int year, int month) override;
    void autosaveIfDue(int month) override { gd_.autosaveIfDue(month); }

    // In the month it applies to, this runs after each of steps 0 to 13; step 14 leaves before
    // reaching it.
    void generatePreDesignedCarSliders() override { gd_.generatePreDesignedCarSliders(); }
    void pumpWindowMessage() override;

private:
    // The in-memory values the steps change, restored when the month is rolled back.
    struct Memory {
        // The calendar belongs here because step 13 advances it while the month can still fail.
        int year = 0, turn = 0, coolDown = 0, monthsToRun = 0;
        bool takeOverBids = false, magazine = false, bondsIssued = false, newsGlow = false, warStart = false,
             warEnd = false, highlight = false;
        float wageDrift = 0;
        std::int64_t marked = 0, unmarked = 0;
        std::size_t news = 0;
    };
    void stopWatchingLog();
    void keepTheMonthOneUnit();

protected:
    // Protected, unlike the state below, so a derived class can reach the game but not the
    // savepoint or the rollback's bookkeeping.
    GameData& gd_;

private:
    std::unique_ptr<db::Savepoint> month_;
    // Goes with month_: restoring one without the other would leave the running game and its
    // database in different months.
    Memory memory_;
    std::optional<std::string> error_;
    std::uint64_t roomMark_ = 0;  // the temporary folder's failed writes as the month began
    bool monthLost_ = false;      // the database undid the month; its savepoint was opened again
    bool watching_ = false;
    LogSink previousSink_;
};

}  // namespace turn
