#pragma once
// The month end: fourteen numbered steps that move the whole world one month, in a fixed
// order (sales before production, production before shipping, shipping and costs before
// the accounts, the accounts before bankruptcy, everything before the calendar is written
// and the reports are made). Each step is a short list of operations, and the month is all
// of them in that order. The month-end screen runs fifteen frames, one per step, with
// runFrame: a frame that has time left before its drawing goes on into the next operations,
// and a step its frame could not finish is finished by the third frame after its own at the
// latest, so the heavy steps' work (most of the month's is in steps 5 to 7) spreads into the
// light frames around them and no statement changes its place in the month (between two
// frames only the drawing and the input run, and they read none of the month's data). Tests,
// the benchmark and a headless run call runAll, one step at a time.
//
// A month is one unit. Step 0 opens a savepoint over the save database and every step runs
// inside it, over the screen's frames, so the screen still redraws during the month. A step whose
// operation throws, or that leaves a database error in the log, ends the month at once:
// the savepoint is rolled back with the in-memory values the steps changed (the calendar
// is not advanced, nothing is autosaved), and the screen returns to the office with a
// multi-month run stopped; the program goes on. Step 13 writes the new calendar inside
// the savepoint; the month is committed at the end of step 14, after its closing writes,
// and only then autosaved, so an autosave always holds a whole closed month. A database
// error while the report pages are written is logged but fails no month: the pages are
// files and say what went wrong in their own place.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/production/ProductionRecords.h"
#include "turn/MonthEndServices.h"

namespace turn {

class MonthEnd {
public:
    // Where a step leaves the month end.
    enum class Outcome {
        Continue,   // the next frame runs the next step
        ToOffice,   // step 14 ran: back to the office
        ToBankrupt, // step 14 ran and the player is bankrupt or fired
        Failed,     // the month was rolled back; back to the office
    };

    explicit MonthEnd(MonthEndServices& services) : s_(services) {}
    // The month end is left mid-month (the screen closed): the open month is rolled back.
    ~MonthEnd();
    MonthEnd(const MonthEnd&) = delete;
    MonthEnd& operator=(const MonthEnd&) = delete;

    // Reads the calendar and starts at step 0 (what the screen's enter does).
    void start();
    // Runs what is left of step stepCounter, with each step's end (the sixth-year slider cache
    // refresh and the window pump), then moves to the next step.
    Outcome runNextStep();
    // The screen's frame number stepCounter, of fifteen: finishes the steps more than
    // kStepsBehind before it, then runs the next operations in order while timeLeft(stepsAhead)
    // says the frame has time for them (stepsAhead: how many steps the operation's step stands
    // after the frame's own, below 0 when before it); the month is left (step 14's last
    // operation, which commits it) in the fifteenth frame only, which finishes it.
    Outcome runFrame(const std::function<bool(int stepsAhead)>& timeLeft);
    // How many steps the month's work may stand behind the frame's own step as a frame ends.
    static constexpr int kStepsBehind = 2;
    // start() and every step up to the end; the last outcome.
    Outcome runAll();
    // The step the month's next operation belongs to: behind stepCounter while frames left
    // part of their steps to later ones, ahead of it while frames ran on into later steps.
    int workStep() const { return workStep_; }

    // The players' and rivals' production lines of the month (filled in step 5).
    std::vector<ProductionLineRecord> playerProductionLines, rivalProductionLines;
    // Cities that went to war this month where the player has a branch or a factory.
    std::vector<int> warCityIds;
    std::string officeScene;
    // The processor time (processorMs) the turn timer counts from, for the "Start: " and
    // "Fin: " lines: the month-end screen's own timer, made once with the screen and never
    // reset, or the month end's making where no screen runs it.
    double turnTimerStartMs = processorMs();
    // The processor time the whole process has used, in milliseconds.
    static double processorMs();
    int month = 1;
    int year = 1900;
    int stepCounter = 0;
    bool playerBankrupt = false;
    // Why the month failed, for the log and the tests; empty while it runs.
    std::string failure;
    bool monthOpen() const { return open_; }

    // The turn events of the month (step 1): advances month and year and applies the
    // month's scripted history.
    void turnEventsXMLProcess();
    // The month-end operations of the production and company steps.
    void monthEndMarketingEfficiency();
    void producePlayerVehicles();
    void produceRivalVehicles();
    void monthEndBranchShipping();
    void monthEndGasAndSharePrices();

private:
    // One operation of a step: a few of the month's calls, in their order. Step 13 and 14 end
    // the month or leave it and say so; the others go on. An operation in parts (one that
    // answers whether it is over) runs again until it is, a part a call, so a frame may end
    // between its parts.
    struct Operation {
        template <class F>
        Operation(F f) {
            if constexpr (std::is_void_v<decltype(f())>)
                run = [f] {
                    f();
                    return Outcome::Continue;
                };
            else if constexpr (std::is_same_v<decltype(f()), bool>)
                part = f;
            else
                run = f;
        }
        std::function<Outcome()> run;
        std::function<bool()> part;
    };
    std::vector<Operation> operations(int step);
    // Runs the month's next operation (or its next part) and, after a step's last one, the step's end.
    Outcome runOperation();

    Outcome step0();
    void step1();
    void step2();
    void step3();
    void step4();
    std::vector<Operation> step5();
    std::vector<Operation> step6();
    std::vector<Operation> step7();
    std::vector<Operation> step8();
    void step9();
    void step10();
    void step11();
    void step12();
    std::vector<Operation> step13();
    std::vector<Operation> step14();
    Outcome fail(int step, const std::string& why);
    double elapsedMs() const;

    MonthEndServices& s_;
    MonthEndOptions o_;
    bool open_ = false;
    // Where the month's work stands: the step and the operation of it that runs next, and
    // that step's operations.
    int workStep_ = 0;
    std::size_t nextOperation_ = 0;
    std::vector<Operation> stepOperations_;
};

}  // namespace turn
