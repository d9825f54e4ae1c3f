// The fourteen steps of the month end, their operations, and the frames that run them.
#include "turn/MonthEnd.h"

#include <ctime>
#include <exception>
#include <string>

#include "base/Log.h"
#include "data/core/LocalText.h"
#include "data/core/SavedRanges.h"

namespace turn {

namespace {

// The rivals' emergency cost cutting runs once a quarter right after their planning:
// a rival still short of money once its quarter's goals have spent cuts costs before
// the dividends are paid.
constexpr bool kDrasticMeasuresAfterRivalsTurn = true;

}  // namespace

MonthEnd::~MonthEnd() {
    if (!open_) return;
    try {
        s_.rollbackMonth();
        logMessage("The month end was left before it finished; the month was rolled back.");
    } catch (...) {
    }
}

double MonthEnd::processorMs() { return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC; }

double MonthEnd::elapsedMs() const { return processorMs() - turnTimerStartMs; }

void MonthEnd::start() {
    if (open_) s_.rollbackMonth();
    open_ = false;
    playerBankrupt = false;
    failure.clear();
    year = s_.currentYear();
    month = s_.currentTurn();
    stepCounter = 0;
    workStep_ = 0;
    nextOperation_ = 0;
    stepOperations_.clear();
    playerProductionLines.clear();
    rivalProductionLines.clear();
    warCityIds.clear();
    officeScene.clear();
}

MonthEnd::Outcome MonthEnd::fail(int step, const std::string& why) {
    logMessage("\nThe month end failed in step " + std::to_string(step) + ": " + why +
               "\nThe month was rolled back; the calendar stays at " + std::to_string(s_.currentTurn()) + "/" +
               std::to_string(s_.currentYear()) + ".");
    // The player is told what to do where the failure is one they can remedy.
    const std::string advice = s_.failureAdvice();
    failure = "step " + std::to_string(step) + ": " + (advice.empty() ? why : advice);
    if (open_) {
        open_ = false;
        try {
            s_.rollbackMonth();
        } catch (const std::exception& e) {
            logMessage(std::string("Rolling the month back failed: ") + e.what());
        }
    }
    playerProductionLines.clear();
    rivalProductionLines.clear();
    s_.setMonthsToRun(0);
    return Outcome::Failed;
}

std::vector<MonthEnd::Operation> MonthEnd::operations(int step) {
    switch (step) {
        case 0: return {[this] { return step0(); }};
        case 1: return {[this] { step1(); }};
        case 2: return {[this] { step2(); }};
        case 3: return {[this] { step3(); }};
        case 4: return {[this] { step4(); }};
        case 5: return step5();
        case 6: return step6();
        case 7: return step7();
        case 8: return step8();
        case 9: return {[this] { step9(); }};
        case 10: return {[this] { step10(); }};
        case 11: return {[this] { step11(); }};
        case 12: return {[this] { step12(); }};
        case 13: return step13();
        case 14: return step14();
        default: return {[this, step] { return fail(step, "no such step"); }};
    }
}

MonthEnd::Outcome MonthEnd::runOperation() {
    const int step = workStep_;
    if (nextOperation_ == 0) {
        o_ = s_.options();
        stepOperations_ = operations(step);
    }
    Outcome outcome = Outcome::Continue;
    bool over = true;
    try {
        const Operation& operation = stepOperations_[nextOperation_];
        if (operation.part)
            over = operation.part();
        else
            outcome = operation.run();
    } catch (const std::exception& e) {
        return fail(step, std::string("Exception Occured ") + e.what());
    } catch (...) {
        return fail(step, "Exception Occured (unknown)");
    }
    if (outcome != Outcome::Continue || !over) return outcome;
    if (++nextOperation_ < stepOperations_.size()) return outcome;
    // The step's end.
    nextOperation_ = 0;
    ++workStep_;
    if (step != 0 && step < 14 && open_)
        if (auto error = s_.takeDatabaseError()) return fail(step, *error);
    // The slider cache of the month that closes September of a sixth year is refreshed after
    // every step, as the month's frames always did.
    if (year % 6 == 0 && month == 10) {
        try {
            s_.generatePreDesignedCarSliders();
        } catch (const std::exception& e) {
            return fail(step, std::string("Exception Occured generatePreDesignedCarSliders ") + e.what());
        }
        if (auto error = s_.takeDatabaseError()) return fail(step, *error);
    }
    s_.pumpWindowMessage();
    return outcome;
}

MonthEnd::Outcome MonthEnd::runNextStep() {
    while (workStep_ <= stepCounter)
        if (Outcome outcome = runOperation(); outcome != Outcome::Continue) return outcome;
    ++stepCounter;
    return Outcome::Continue;
}

MonthEnd::Outcome MonthEnd::runFrame(const std::function<bool(int stepsAhead)>& timeLeft) {
    constexpr int kLeaving = 14;
    const bool last = stepCounter >= kLeaving;
    // The month is left by step 14's last operation; the closing writes before it may run early.
    const auto leavesNext = [this] {
        return workStep_ == kLeaving && nextOperation_ + 1 >= operations(kLeaving).size();
    };
    while (workStep_ < stepCounter - kStepsBehind || last || (!leavesNext() && timeLeft(workStep_ - stepCounter)))
        if (Outcome outcome = runOperation(); outcome != Outcome::Continue) return outcome;
    ++stepCounter;
    return Outcome::Continue;
}

MonthEnd::Outcome MonthEnd::runAll() {
    start();
    Outcome outcome;
    while ((outcome = runNextStep()) == Outcome::Continue) {
    }
    return outcome;
}

// Step 0: the month opened as one unit.
MonthEnd::Outcome MonthEnd::step0() {
    // The calendar ends with December of its last year: the month after it could not be saved.
    if (year >= data::kLastYear && month == 12)
        return fail(0, "the calendar ends with December " + std::to_string(data::kLastYear));
    s_.beginMonth();
    open_ = true;
    (void)s_.takeDatabaseError();
    return Outcome::Continue;
}

// Step 1: calendar, turn events, automatic management.
void MonthEnd::step1() {
    s_.resetMoraleBoostUsed();
    turnEventsXMLProcess();
    if (!warCityIds.empty()) {
        std::string cities = "\n\n";
        for (int id : warCityIds) cities += "\n" + s_.getCityNameFromID(id) + ", " + s_.getCityCountryFromID(id);
        cities += "\n\n";
        s_.insertMemo(1, s_.word(2918), formatText(s_.word(2919), cities), month, year, true, 3);
        s_.generateSecondaryAction(11);
    }
    s_.processBankruptcyBuyoutChoices();
    s_.rollAdminAccuracyFactor();
    if (o_.autoMarket && !o_.noMarketing) s_.autoMarketing();
    if (o_.autoWage) s_.autoSet(1);
    if (o_.autoHire) s_.autoSet(0);
    if (o_.autoWage) s_.autoSet(1);
    s_.clearMonthOneShots();
}

// Step 2: actions, lawsuits, random events, wars, research; the quarter.
void MonthEnd::step2() {
    s_.generateNewAction();
    s_.initiateLawSuites();
    s_.processActionResults();
    s_.clearMonthDesignIncome();
    const std::uint32_t r = s_.nextIntUpTo(75);
    if (r == 0 || r == 1 || r == 19)
        s_.generateRandomEvent(1);
    else if (r == 2 || r == 20 || r == 21)
        s_.generateRandomEvent(2);
    else if (r >= 3 && r <= 6)
        s_.generateRandomEvent(static_cast<int>(r));
    const std::uint32_t w = s_.nextIntUpTo(100);
    if (w > 80)
        s_.totalWar();
    else if (w < 5)
        s_.munitionsFactoryAccident();
    else if (w < 15 && s_.nextIntUpTo(1) == 1)
        s_.munitionsFactoryOffer();
    else if (w < 25)
        s_.munitionsFactoryDestroyed();
    s_.processResearchingEffects();
    if (month % 3 == 0) {
        if (s_.dyingGameWorld()) s_.generateNewAICompany();
        s_.clearFinanceQuarterNotice();
        s_.aiStuffChecker();
        s_.runRivalsTurn();
        if (kDrasticMeasuresAfterRivalsTurn) s_.rivalsDrasticMeasures();
        s_.payoutDividend();
    }
    s_.moveAndClearSalesInfo();
}

// Step 3: unions and strikes.
void MonthEnd::step3() {
    if (o_.benefits) s_.unionBenefitsMoral();
    s_.strikeTimer();
    s_.strikeChecker();
}

// Step 4: marketing.
void MonthEnd::step4() { monthEndMarketingEfficiency(); }

// Step 5: market and production.
std::vector<MonthEnd::Operation> MonthEnd::step5() {
    return {
        [this] { s_.etVehicleSales(); },
        [this] { return s_.aiProductionManagerPart(); },
        [this] {
            rivalProductionLines.clear();
            playerProductionLines.clear();
            s_.getFactoryProductionLines(-1, rivalProductionLines);
            s_.getFactoryProductionLines(0, playerProductionLines);
        },
        [this] { producePlayerVehicles(); },
        [this] { produceRivalVehicles(); },
        [this] { s_.averageUnitCosts(); },
    };
}

// Step 6: costs and shipping.
std::vector<MonthEnd::Operation> MonthEnd::step6() {
    return {
        [this] { s_.updateEffectiveLobbying(); },
        [this] { s_.etFactoryComponentsUsedCostCalculator(); },
        [this] { s_.moveBuildToReserve(); },
        [this] {
            if (o_.autoProduce && s_.getPlayerRegionRestriction() == 1) {
                monthEndBranchShipping();
                s_.processContractShipping();
            } else {
                s_.processContractShipping();
                monthEndBranchShipping();
            }
        },
        [this] { s_.aiProcessShipping(); },
        [this] { s_.etUpdateComponentsManuValues(); },
        [this] { s_.processExtraVehiclesContractShipping(); },
        [this] { s_.computeRecycledSales(); },
    };
}

// Step 7: contracts, racing, accounts, bankruptcy, prices, research, morale.
std::vector<MonthEnd::Operation> MonthEnd::step7() {
    return {
        [this] { s_.awardFleetContracts(); },
        [this] {
            if (month == 1) {
                s_.startNonManufacturerCompanyRacing();
                s_.removeExpiredNonManufacturerRacing();
                s_.generateNonManufacturerCompanyRacingContracts();
                s_.racingSeriesChassisAndGearboxContracts();
            }
        },
        [this] {
            s_.etRacingResultGenerator();
            s_.calculateRacingIncome();
            s_.historicalPlayerReportInfo();
            s_.processProjectedProfits();
        },
        // The accounts, a call an operation, so that a frame may end between two of them.
        [this] {
            if (s_.options().benefits) s_.etDBPensionCalculation();
        },
        [this] { s_.etGeneratePartsRevenues(); },
        [this] { s_.makeExpenditures(); },
        [this] { s_.purgeUnneededComponentsManufacturing(); },
        [this] { s_.breakDownRevenue(); },
        [this] { s_.netProfits(); },
        [this] { s_.processTaxes(0); },
        [this] {
            s_.renewContractRequests();
            s_.cleanUpContractsActives();
            s_.checkBankrupts();
            if (s_.checkPlayerBankrupt())
                playerBankrupt = true;
            else
                s_.bankruptAI();
        },
        [this] { monthEndGasAndSharePrices(); },
        [this] {
            s_.processCityGrowth();
            s_.rndResearch();
        },
        [this] { s_.moralProcessor(); },
    };
}

// Step 8: construction, monthly breakdown, delayed actions, quality.
std::vector<MonthEnd::Operation> MonthEnd::step8() {
    return {
        [this] { s_.processConstruction(); },
        [this] { return s_.etMonthlyBreakdownPart(year, month - 1); },
        [this] {
            s_.delayedActions(month, year);
            s_.processVehicleManufacturingQualityChanges();
        },
    };
}

// Step 9: quarter taxes, ageing, image.
void MonthEnd::step9() {
    if (month % 3 == 0) {
        s_.processTaxes(1);
        if (month == 12) s_.processTaxes(2);
        s_.degradeValues();
        s_.dearshipMaxChanger();
        s_.imageMaker();
        s_.racingTeamsMarqueSigning();
    }
    s_.setComponentUnlocks();
}

// Step 10: board and fleet contracts.
void MonthEnd::step10() {
    if (month % 3 == 0) s_.processPlayerBoardMoral();
    if (month % 6 == 0) {
        s_.generateNewFleetContracts();
        s_.aiSubmitContractBids();
        s_.computePlayerQualityVariance();
        s_.setMaxCityRes();
    }
}

// Step 11: the year end, in the month end that closes November.
void MonthEnd::step11() {
    if (month != 12) return;
    if (o_.autoRetool && year % 2 == 0) {
        s_.adjustCompanyWide(2.0f, 9);
        s_.adjustCompanyWide(2.0f, 10);
    }
    s_.dynamicMarket();
    if (!o_.continuePastEnd) {
        s_.interpolateAIComponentSelectionData(year);
        s_.updateAIComponentSelectionValues();
    }
    if (!o_.autoRetool) s_.generateSecondaryAction(4);
    s_.awardYearAwards();
    s_.processRaceChamps();
    s_.processEndOfYearStats(year);
    s_.citySkillUpdate();
    s_.raiseFactoryWageDrift(0.005);
    s_.aiWageChanger();
    if (o_.benefits && (12 * year + month) % 7 == 0) {
        s_.unionBenefitsChecker();
        s_.aiUnionBenefits();
    }
    if (year % 5 == 0) {
        s_.releaseUnreferencedResources();
        s_.logPriceStatistics();
    }
    // The coming year's scripted city changes: the mod's schedule first; the map's only
    // when the mod has none for that year.
    bool applied = false;
    for (bool mod : {true, false}) {
        if (applied) break;
        for (const auto& [scheduled, file] : s_.cityScriptSchedule(mod)) {
            if (scheduled != year + 1) continue;
            s_.updateCityData(file);
            s_.setCityBuyerRateGrowth(scheduled);
            applied = true;
        }
    }
    s_.foundCompany(year);
}

// Step 12: memos and credit.
void MonthEnd::step12() {
    s_.memoStocksNews();
    s_.memoMakerDiscrepancies();
    s_.memoMakerAchievements();
    s_.memoMakerAdvice();
    s_.memoStockAvailability();
    if (month % 4 == 0) s_.carsShippedBranchEmployees(month, year);
    s_.processCreditRating();
}

// Step 13: the new calendar and the reports.
std::vector<MonthEnd::Operation> MonthEnd::step13() {
    return {
        [this] {
            s_.clearProductionVarianceFlag();
            s_.factoryCleanUp();
            s_.setMonthReportPending();
            if (auto error = s_.takeDatabaseError()) return fail(13, *error);
            if (!s_.advanceTurn(year, month, officeScene)) return fail(13, "the new calendar could not be written");
            if (auto error = s_.takeDatabaseError()) return fail(13, *error);
            playerProductionLines.clear();
            rivalProductionLines.clear();
            return Outcome::Continue;
        },
        [this] { return s_.generateHTMLReportPart(); },
        [this] {
            // The pages are files: their own error pages tell what went wrong; the month stands,
            // unless the failed write undid it.
            if (auto error = s_.takeDatabaseError()) {
                if (!s_.monthIntact()) return fail(13, *error);
                logMessage("The month's report pages are incomplete: " + *error);
            }
            logMessage("Fin: " + std::to_string(static_cast<long long>(elapsedMs())));
            return Outcome::Continue;
        },
    };
}

// Step 14: closing the month and leaving. The closing writes may run in a frame with time to
// spare before the fifteenth; the leaving, which commits the month, only in the fifteenth.
std::vector<MonthEnd::Operation> MonthEnd::step14() {
    return {
        [this] {
            s_.rollPurchasedAssets();
            if (o_.playerBoycott) s_.endPlayerBoycott(month + 12 * year);
            std::vector<std::string> notices = s_.takeRivalBranchNotices();
            if (!notices.empty()) {
                std::string lines = "\n";
                for (const std::string& line : notices) lines += line + "\n";
                s_.insertMemo(9, s_.word(17129), formatText(s_.word(17130), lines), month, year, false, 0);
            }
            s_.removeSoldOutDiscontinuedCars();
            s_.autoSet(2);
            if (month == 1) {
                s_.autoSet(3);
                if (o_.componentInflation) s_.inflateAIUnitCosts();
            }
            if (auto error = s_.takeDatabaseError()) return fail(14, *error);
            return Outcome::Continue;
        },
        [this] {
            open_ = false;
            s_.commitMonth();
            s_.autosaveIfDue(month);
            if (o_.deleteOldReportPages && month == 11) s_.deleteOldReportPages(year, month);
            playerProductionLines.clear();
            rivalProductionLines.clear();
            if (playerBankrupt || s_.playerFired()) return Outcome::ToBankrupt;
            return Outcome::ToOffice;
        },
    };
}

}  // namespace turn
