// Which operations the month end runs in which months, and in which order, checked on a
// recording fake of the data services.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "turn/MonthEnd.h"
#include "turn/tests/RecordingMonthServices.h"

namespace turn {
namespace {

// One month end closing (year, month) with the fake as set up by prepare.
struct MonthCase {
    const char* name;
    int year, month;
    std::function<void(RecordingMonthServices&)> prepare;
    std::vector<std::pair<std::string, int>> counts;  // call prefix -> times run
    MonthEnd::Outcome outcome = MonthEnd::Outcome::ToOffice;
};

const MonthCase kCases[] = {
    {"ordinary April",
     1950, 3, nullptr,
     {{"runRivalsTurn", 0}, {"aiStuffChecker", 0}, {"payoutDividend", 0}, {"processTaxes(1)", 0},
      {"processTaxes(0)", 1}, {"degradeValues", 0}, {"processPlayerBoardMoral", 0}, {"generateNewFleetContracts", 0},
      {"dynamicMarket", 0}, {"startNonManufacturerCompanyRacing", 0}, {"autoSet(3)", 0}, {"autoSet(2)", 1},
      {"carsShippedBranchEmployees(4,1950)", 1}, {"etMonthlyBreakdown(1950,3)", 1}, {"delayedActions(4,1950)", 1},
      {"advanceTurn(1950,4,", 1}, {"bankruptAI", 1}, {"setComponentUnlocks", 1}, {"generateHTMLReport", 1},
      {"generatePreDesignedCarSliders", 0}, {"commitMonth", 1}, {"autosaveIfDue(4)", 1}}},
    {"quarter June",
     1950, 5, nullptr,
     {{"dyingGameWorld", 1}, {"aiStuffChecker", 1}, {"runRivalsTurn", 1}, {"rivalsDrasticMeasures", 1},
      {"payoutDividend", 1}, {"processTaxes(1)", 1}, {"processTaxes(2)", 0}, {"degradeValues", 1},
      {"imageMaker", 1}, {"processPlayerBoardMoral", 1}, {"generateNewFleetContracts", 1}, {"setMaxCityRes", 1},
      {"dynamicMarket", 0}, {"carsShippedBranchEmployees", 0}}},
    {"November closes the year",
     1950, 11,
     [](RecordingMonthServices& s) { s.mapSchedule = {{1950, "Cities1950.xml"}, {1951, "Cities1951.xml"}}; },
     {{"runRivalsTurn", 1}, {"processTaxes(1)", 1}, {"processTaxes(2)", 1}, {"processPlayerBoardMoral", 1},
      {"generateNewFleetContracts", 1}, {"dynamicMarket", 1}, {"interpolateAIComponentSelectionData(1950)", 1},
      {"updateAIComponentSelectionValues", 1}, {"generateSecondaryAction(4)", 1}, {"awardYearAwards", 1},
      {"processEndOfYearStats(1950)", 1}, {"raiseFactoryWageDrift(0.005)", 1}, {"aiWageChanger", 1},
      {"releaseUnreferencedResources", 1}, {"logPriceStatistics", 1}, {"updateCityData(Cities1951.xml)", 1},
      {"updateCityData(Cities1950.xml)", 0}, {"setCityBuyerRateGrowth(1951)", 1}, {"foundCompany(1950)", 1},
      {"advanceTurn(1950,12,", 1}}},
    {"a mod's city scripts replace the map's",
     1952, 11,
     [](RecordingMonthServices& s) {
         s.modSchedule = {{1953, "Mod1953.xml"}};
         s.mapSchedule = {{1953, "Map1953.xml"}};
         s.opts.autoRetool = true;
         s.opts.continuePastEnd = true;
     },
     {{"updateCityData(Mod1953.xml)", 1}, {"updateCityData(Map1953.xml)", 0}, {"releaseUnreferencedResources", 0},
      {"generateSecondaryAction(4)", 0}, {"adjustCompanyWide(2,9)", 1}, {"adjustCompanyWide(2,10)", 1},
      {"interpolateAIComponentSelectionData", 0}, {"readTurnEventsFile", 0}}},
    // The benefits' year-end checks run where 12 x year + 12 divides by 7: 1952, not 1951; retooling in
    // even years only.
    {"benefits checked in 1952",
     1952, 11, [](RecordingMonthServices& s) { s.opts.benefits = true; },
     {{"unionBenefitsChecker", 1}, {"aiUnionBenefits", 1}}},
    {"benefits not checked in 1951",
     1951, 11,
     [](RecordingMonthServices& s) {
         s.opts.benefits = true;
         s.opts.autoRetool = true;
     },
     {{"unionBenefitsChecker", 0}, {"aiUnionBenefits", 0}, {"adjustCompanyWide", 0}}},
    // Resources are released and prices logged in years divisible by 5: 1955, not 1956.
    {"a fifth year releases resources", 1955, 11, nullptr,
     {{"releaseUnreferencedResources", 1}, {"logPriceStatistics", 1}}},
    {"a sixth year keeps them", 1956, 11, nullptr, {{"releaseUnreferencedResources", 0}, {"logPriceStatistics", 0}}},
    {"December opens a new year",
     1950, 12, [](RecordingMonthServices& s) { s.opts.componentInflation = true; },
     {{"startNonManufacturerCompanyRacing", 1}, {"removeExpiredNonManufacturerRacing", 1},
      {"generateNonManufacturerCompanyRacingContracts", 1}, {"racingSeriesChassisAndGearboxContracts", 1},
      {"etMonthlyBreakdown(1951,0)", 1}, {"delayedActions(1,1951)", 1}, {"processTaxes(1)", 0},
      {"dynamicMarket", 0}, {"autoSet(3)", 1}, {"inflateAIUnitCosts", 1}, {"advanceTurn(1951,1,", 1},
      {"runRivalsTurn", 0}}},
    {"wages twice without hiring",
     1950, 3, [](RecordingMonthServices& s) { s.opts.autoWage = true; },
     {{"autoSet(1)", 2}, {"autoSet(0)", 0}}},
    {"hiring between the wage passes",
     1950, 3,
     [](RecordingMonthServices& s) {
         s.opts.autoWage = s.opts.autoHire = true;
         s.opts.autoMarket = true;
         s.opts.benefits = true;
         s.opts.playerBoycott = true;
     },
     {{"autoSet(1)", 2}, {"autoSet(0)", 1}, {"autoMarketing", 1}, {"unionBenefitsMoral", 1},
      {"etDBPensionCalculation", 1}, {"endPlayerBoycott(23404)", 1}}},
    {"the bankrupt player skips the rivals' bankruptcies",
     1950, 3, [](RecordingMonthServices& s) { s.bankrupt = true; },
     {{"bankruptAI", 0}, {"processConstruction", 1}, {"advanceTurn(1950,4,", 1}, {"generateHTMLReport", 1},
      {"commitMonth", 1}},
     MonthEnd::Outcome::ToBankrupt},
    {"a fired player leaves for the bankruptcy screen",
     1950, 3, [](RecordingMonthServices& s) { s.fired = true; }, {{"bankruptAI", 1}},
     MonthEnd::Outcome::ToBankrupt},
    {"rivals' new branches make one memo",
     1950, 3,
     [](RecordingMonthServices& s) {
         s.branchNotices = {"R1 in Paris", "R2 in Rome"};
         s.words[17130] = "New branches:{0}";
     },
     {{"insertMemo(9,#17129,New branches:\nR1 in Paris\nR2 in Rome\n,4,1950,0,0)", 1}, {"insertMemo(9,", 1}}},
};

class MonthEndStepOrder : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthEndStepOrder, RunsTheMonthsOperations) {
    const MonthCase& c = GetParam();
    RecordingMonthServices s;
    s.year = c.year;
    s.turn = c.month;
    if (c.prepare) c.prepare(s);
    MonthEnd m(s);
    EXPECT_EQ(m.runAll(), c.outcome);
    for (const auto& [call, times] : c.counts) EXPECT_EQ(s.count(call), times) << call;
    EXPECT_EQ(s.rollbacks, 0);
}

INSTANTIATE_TEST_SUITE_P(Months, MonthEndStepOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// Later operations read what earlier ones wrote: the order is a contract.
TEST(MonthEndOrder, SalesProductionShippingAccountsBankruptcyCalendarReports) {
    RecordingMonthServices s;
    s.turn = 3;
    MonthEnd(s).runAll();
    const char* chain[] = {"beginMonth", "readTurnEventsFile", "moveAndClearSalesInfo", "strikeChecker",
                           "getMarketCityInfo", "etVehicleSales", "aiProductionManager",
                           "getFactoryProductionLines(-1)", "getFactoryProductionLines(0)",
                           "getComponentInventoriesForProduction(1)", "renewPlayerComponentContract",
                           "getComponentInventoriesForProduction(0)", "etAIrenewContract", "averageUnitCosts",
                           "moveBuildToReserve", "processContractShipping", "getCarsToBeShipped",
                           "clearNegativeTransportCosts", "aiProcessShipping", "computeRecycledSales",
                           "awardFleetContracts", "processProjectedProfits", "makeExpenditures", "netProfits",
                           "processTaxes(0)", "checkBankrupts", "checkPlayerBankrupt", "bankruptAI", "setGasPrice",
                           "valueStockPrice", "moralProcessor", "processConstruction", "etMonthlyBreakdown",
                           "setComponentUnlocks", "memoStocksNews", "memoStockAvailability", "processCreditRating",
                           "factoryCleanUp", "advanceTurn", "generateHTMLReport", "rollPurchasedAssets",
                           "removeSoldOutDiscontinuedCars", "autoSet(2)", "commitMonth", "autosaveIfDue"};
    int last = -1;
    for (const char* call : chain) {
        int at = s.indexOf(call);
        EXPECT_GT(at, last) << call << " out of order";
        last = at;
    }
}

TEST(MonthEndOrder, RegionRestrictedAutoProductionShipsToBranchesFirst) {
    RecordingMonthServices s;
    s.opts.autoProduce = true;
    s.regionRestriction = 1;
    MonthEnd(s).runAll();
    EXPECT_LT(s.indexOf("getCarsToBeShipped"), s.indexOf("processContractShipping"));
    RecordingMonthServices plain;
    plain.opts.autoProduce = true;
    MonthEnd(plain).runAll();
    EXPECT_GT(plain.indexOf("getCarsToBeShipped"), plain.indexOf("processContractShipping"));
}

// The sixth year's slider cache: after steps 1 to 13 of the month end that closes September
// and after step 0 of the one that closes October, fourteen runs in all.
TEST(MonthEndOrder, SixthYearSliderRefreshRunsFourteenTimes) {
    RecordingMonthServices s;
    s.year = 1950;  // divisible by 6
    s.turn = 9;
    MonthEnd m(s);
    m.runAll();
    EXPECT_EQ(s.count("generatePreDesignedCarSliders"), 13);
    m.runAll();
    EXPECT_EQ(s.count("generatePreDesignedCarSliders"), 14);
    m.runAll();
    EXPECT_EQ(s.count("generatePreDesignedCarSliders"), 14);
    // Not in other years.
    RecordingMonthServices other;
    other.year = 1951;
    other.turn = 9;
    MonthEnd(other).runAll();
    EXPECT_EQ(other.count("generatePreDesignedCarSliders"), 0);
}

// One window message is dispatched after each of steps 0 to 13, after the slider refresh of its
// frame; step 14 leaves the screen without one.
TEST(MonthEndOrder, EveryFrameButTheLastPumpsOneWindowMessage) {
    RecordingMonthServices s;
    s.year = 1950;  // a sixth year: the slider refresh comes before the frame's pump
    s.turn = 9;
    MonthEnd(s).runAll();
    EXPECT_EQ(s.count("pumpWindowMessage"), 14);
    for (std::size_t i = 0; i < s.calls.size(); ++i)
        if (s.calls[i] == "generatePreDesignedCarSliders") {
            ASSERT_LT(i + 1, s.calls.size());
            EXPECT_EQ(s.calls[i + 1], "pumpWindowMessage") << "the refresh belongs before its frame's pump";
        }
    int lastPump = -1;
    for (int i = 0; i < static_cast<int>(s.calls.size()); ++i)
        if (s.calls[static_cast<std::size_t>(i)] == "pumpWindowMessage") lastPump = i;
    EXPECT_LT(lastPump, s.indexOf("rollPurchasedAssets"));
    EXPECT_GT(lastPump, s.indexOf("generateHTMLReport"));
}

// The month's random event (draw 0..75) and war event (draw 0..100, a coin for 5..14).
TEST(MonthEndOrder, RandomAndWarEventsFollowTheDraws) {
    struct Draw {
        std::vector<std::uint32_t> draws;
        const char* expected;  // nullptr: no event of either kind
    };
    const Draw table[] = {
        {{0, 50}, "generateRandomEvent(1)"},  {{1, 50}, "generateRandomEvent(1)"},
        {{19, 50}, "generateRandomEvent(1)"}, {{2, 50}, "generateRandomEvent(2)"},
        {{21, 50}, "generateRandomEvent(2)"}, {{3, 50}, "generateRandomEvent(3)"},
        {{6, 50}, "generateRandomEvent(6)"},  {{7, 50}, nullptr},
        {{75, 81}, "totalWar"},               {{75, 80}, nullptr},
        {{75, 4}, "munitionsFactoryAccident"}, {{75, 10, 1}, "munitionsFactoryOffer"},
        {{75, 10, 0}, "munitionsFactoryDestroyed"}, {{75, 20}, "munitionsFactoryDestroyed"},
        {{75, 25}, nullptr},
        // Each bar from both sides: 20 is the second kind's too; 18 and 22 draw nothing; an accident below 5,
        // the coin from 5 to 14, destruction up to 24.
        {{20, 50}, "generateRandomEvent(2)"}, {{18, 50}, nullptr}, {{22, 50}, nullptr},
        {{75, 5, 1}, "munitionsFactoryOffer"}, {{75, 5, 0}, "munitionsFactoryDestroyed"},
        {{75, 14, 1}, "munitionsFactoryOffer"}, {{75, 15, 1}, "munitionsFactoryDestroyed"},
        {{75, 24}, "munitionsFactoryDestroyed"},
    };
    const char* events[] = {"generateRandomEvent", "totalWar", "munitionsFactory"};
    for (const Draw& d : table) {
        RecordingMonthServices s;
        s.draws.assign(d.draws.begin(), d.draws.end());
        MonthEnd m(s);
        m.start();
        for (int step = 0; step <= 2; ++step) m.runNextStep();
        int total = 0;
        for (const char* e : events) total += s.count(e);
        std::string first = d.draws.size() > 1 ? std::to_string(d.draws[0]) + "/" + std::to_string(d.draws[1]) : "";
        if (d.expected) {
            EXPECT_EQ(s.count(d.expected), 1) << first;
            EXPECT_EQ(total, 1) << first;
        } else {
            EXPECT_EQ(total, 0) << first;
        }
    }
}

TEST(MonthEndOrder, WarCitiesAreToldInOneMemoWithAFollowUp) {
    RecordingMonthServices s;
    s.words[2919] = "At war: {0}";
    s.playerCities = {4};
    s.turnEvents = "<Evts><year y=\"1950\"><turn t=\"4\"><WorldEvts><cityChange id=\"4\" gov=\"-1\"/>"
                   "<cityChange id=\"5\" gov=\"-2\"/></WorldEvts></turn></year></Evts>";
    s.turn = 3;
    MonthEnd m(s);
    m.start();
    m.runNextStep();
    m.runNextStep();
    EXPECT_EQ(m.warCityIds, std::vector<int>{4});
    EXPECT_EQ(s.count("insertMemo(1,#2918,At war: \n\n\nCity4, Land4\n\n,4,1950,1,3)"), 1);
    EXPECT_EQ(s.count("generateSecondaryAction(11)"), 1);
}

// The screen's frames: however much time each frame has for the month's work, the month runs
// the same calls in the same order as step by step, ends in the same way, and is left in its
// fifteenth frame.
struct FrameTime {
    const char* name;
    // Whether the frame has time for one more operation, having run `calls` calls so far.
    std::function<bool(int frame, int calls)> timeLeft;
};

const FrameTime kFrameTimes[] = {
    {"no time", [](int, int) { return false; }},
    {"all the time", [](int, int) { return true; }},
    {"one call's time", [](int, int calls) { return calls < 1; }},
    {"six calls' time", [](int, int calls) { return calls < 6; }},
    {"time in every other frame", [](int frame, int) { return frame % 2 == 1; }},
};

// Months that fail part way: a database error in the middle of the shipping step, an exception
// in the middle of the breakdown step.
const MonthCase kFailingMonths[] = {
    {"a database error while rivals ship", 1950, 3, [](RecordingMonthServices& s) { s.failOn = "aiProcessShipping"; },
     {}, MonthEnd::Outcome::Failed},
    {"an exception in the monthly breakdown", 1950, 5,
     [](RecordingMonthServices& s) { s.throwOn = "etMonthlyBreakdown"; }, {}, MonthEnd::Outcome::Failed},
    // Step 14's closing writes may run in an early frame: failing there, the month is not committed.
    {"a database error in the closing writes", 1950, 7,
     [](RecordingMonthServices& s) { s.failOn = "rollPurchasedAssets"; }, {}, MonthEnd::Outcome::Failed},
};

TEST(MonthEndFrames, TheMonthRunsTheSameCallsInTheSameOrderWhateverTimeItsFramesHave) {
    std::vector<const MonthCase*> months;
    for (const MonthCase& c : kCases) months.push_back(&c);
    for (const MonthCase& c : kFailingMonths) months.push_back(&c);
    // The month that closes September of a sixth year refreshes the slider cache after every step.
    const MonthCase sixthYear{"September of a sixth year", 1950, 9, nullptr, {}};
    months.push_back(&sixthYear);
    for (const MonthCase* c : months) {
        RecordingMonthServices stepByStep;
        stepByStep.year = c->year;
        stepByStep.turn = c->month;
        if (c->prepare) c->prepare(stepByStep);
        MonthEnd byStep(stepByStep);
        ASSERT_EQ(byStep.runAll(), c->outcome) << c->name;
        for (const FrameTime& t : kFrameTimes) {
            SCOPED_TRACE(std::string(c->name) + ", " + t.name);
            RecordingMonthServices s;
            s.year = c->year;
            s.turn = c->month;
            if (c->prepare) c->prepare(s);
            MonthEnd m(s);
            m.start();
            MonthEnd::Outcome outcome = MonthEnd::Outcome::Continue;
            int frames = 0;
            while (outcome == MonthEnd::Outcome::Continue && frames < 20) {
                const std::size_t before = s.calls.size();
                outcome = m.runFrame([&](int) { return t.timeLeft(frames, static_cast<int>(s.calls.size() - before)); });
                ++frames;
            }
            EXPECT_EQ(outcome, c->outcome);
            EXPECT_EQ(s.calls, stepByStep.calls);
            EXPECT_EQ(m.failure, byStep.failure);
            EXPECT_EQ(m.playerBankrupt, byStep.playerBankrupt);
            if (c->outcome != MonthEnd::Outcome::Failed) EXPECT_EQ(frames, 15);
            else EXPECT_EQ(s.commits, 0);
        }
    }
}

// A frame finishes what earlier frames left of the steps more than two before its own, then takes
// operations while it has time, told how many steps the next one's step stands after its own: it
// runs nothing once its time is out, never leaves the month before its fifteenth frame, and the
// heavy steps split between their calls.
TEST(MonthEndFrames, AFramesWorkStopsAtItsBudget) {
    struct Budget {
        int calls;          // the frame's time, in calls of one unit each
        int workAfterFrame0; // the step the month's work stands at after the first frame
        int closedInFrame;   // the frame of step 14's closing writes
    };
    // Step 0 is two calls (the month begun, the window pump), step 1 more than one.
    const Budget budgets[] = {{0, 0, 14}, {1, 1, 14}, {3, 2, 14}, {1000, 14, 0}};
    for (const Budget& b : budgets) {
        SCOPED_TRACE("a budget of " + std::to_string(b.calls) + " calls");
        RecordingMonthServices s;
        s.turn = 3;
        MonthEnd m(s);
        m.start();
        int frame = 0, spent = 0;
        bool timeOut = false;
        std::map<std::string, int> frameOf;
        s.onCall = [&](const std::string& call) {
            ++spent;
            frameOf.emplace(call, frame);
            if (timeOut) ADD_FAILURE() << call << " ran after frame " << frame << "'s time was out";
            if (call.rfind("commitMonth", 0) == 0) EXPECT_EQ(frame, 14) << "the month left early";
        };
        MonthEnd::Outcome outcome = MonthEnd::Outcome::Continue;
        for (; outcome == MonthEnd::Outcome::Continue && frame < 20; ++frame) {
            spent = 0;
            timeOut = false;
            outcome = m.runFrame([&](int stepsAhead) {
                EXPECT_FALSE(timeOut) << "frame " << frame << " asked again after its time was out";
                EXPECT_EQ(stepsAhead, m.workStep() - frame) << "frame " << frame;
                timeOut = spent >= b.calls;
                return !timeOut;
            });
            if (outcome != MonthEnd::Outcome::Continue) break;
            EXPECT_GE(m.workStep(), frame - MonthEnd::kStepsBehind)
                << "frame " << frame << " left a step more than two before its own unfinished";
            if (b.calls == 0) EXPECT_EQ(m.workStep(), std::max(0, frame - MonthEnd::kStepsBehind)) << "frame " << frame;
            if (frame == 0) EXPECT_EQ(m.workStep(), b.workAfterFrame0);
        }
        EXPECT_EQ(outcome, MonthEnd::Outcome::ToOffice);
        EXPECT_EQ(frame, 14);
        EXPECT_EQ(s.commits, 1);
        // Step 14's closing writes wait for the fifteenth frame only where no frame had time
        // for them; with time for everything the first frame runs them, up to the commit.
        EXPECT_EQ(frameOf.at("rollPurchasedAssets"), b.closedInFrame);
        EXPECT_EQ(frameOf.at("commitMonth"), 14);
    }
    // Time for one operation a frame beyond what it must finish: the heavy steps split between
    // frames at their calls.
    RecordingMonthServices s;
    s.turn = 3;
    MonthEnd m(s);
    m.start();
    int frame = 0;
    std::map<std::string, int> frameOf;
    s.onCall = [&](const std::string& call) { frameOf.emplace(call, frame); };
    for (bool asked = false; frame < 20; ++frame, asked = false)
        if (m.runFrame([&](int) { return !std::exchange(asked, true); }) != MonthEnd::Outcome::Continue) break;
    EXPECT_EQ(frame, 14);
    const char* split[][2] = {{"etVehicleSales", "aiProductionManager(1)"},
                              {"updateEffectiveLobbying", "etFactoryComponentsUsedCostCalculator"},
                              {"awardFleetContracts", "moralProcessor"},
                              {"processConstruction", "etMonthlyBreakdown(1950,3)"}};
    for (const auto& [first, later] : split) {
        ASSERT_EQ(frameOf.count(first) + frameOf.count(later), 2u) << first << ", " << later;
        EXPECT_LT(frameOf[first], frameOf[later]) << first << ", " << later;
    }
    // Frames ahead of their steps, with time for one operation each: the production run takes a
    // frame for each of its parts, in their order.
    RecordingMonthServices ahead;
    ahead.turn = 3;
    MonthEnd early(ahead);
    early.start();
    frame = 0;
    frameOf.clear();
    ahead.onCall = [&](const std::string& call) { frameOf.emplace(call, frame); };
    for (bool asked = false; frame < 20; ++frame, asked = false)
        if (early.runFrame([&](int) {
                return frame == 0 ? ahead.count("etVehicleSales") == 0 : !std::exchange(asked, true);
            }) != MonthEnd::Outcome::Continue)
            break;
    EXPECT_EQ(frame, 14);
    EXPECT_EQ(frameOf["etVehicleSales"], 0);
    for (int part = 1; part <= 3; ++part)
        EXPECT_EQ(frameOf["aiProductionManager(" + std::to_string(part) + ")"], part) << "part " << part;
    EXPECT_EQ(ahead.count("aiProductionManager("), 3);
}

}  // namespace
}  // namespace turn
