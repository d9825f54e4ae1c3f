#pragma once
// The month end: fourteen numbered steps that move the whole world one month, in a fixed
// order (sales before production, production before shipping, shipping and costs before
// the accounts, the accounts before bankruptcy, everything before the calendar is written
// and the reports are made). The month-end screen runs one step per frame; tests, the
// benchmark and a headless run call runAll.
//
// A month is one unit. Step 0 opens a savepoint over the save database and every step runs
// inside it, one per frame, so the screen still redraws between steps. A step whose
// operation throws, or that leaves a database error in the log, ends the month at once:
// the savepoint is rolled back with the in-memory values the steps changed (the calendar
// is not advanced, nothing is autosaved), and the screen returns to the office with a
// multi-month run stopped; the program goes on. Step 13 writes the new calendar inside
// the savepoint; the month is committed at the end of step 14, after its closing writes,
// and only then autosaved, so an autosave always holds a whole closed month. A database
// error while the report pages are written is logged but fails no month: the pages are
// files and say what went wrong in their own place.
#include <cstdint>
#include <string>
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
    // Runs step stepCounter and its frame tail (the sixth-year slider cache refresh), then
    // moves to the next step.
    Outcome runNextStep();
    // Runs one numbered step only; Failed when it failed (the month is rolled back).
    Outcome runStep(int n);
    // start() and every step up to the end; the last outcome.
    Outcome runAll();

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
    void monthEndAccounts();
    void monthEndGasAndSharePrices();

private:
    void step1();
    void step2();
    void step3();
    void step4();
    void step5();
    void step6();
    void step7();
    void step8();
    void step9();
    void step10();
    void step11();
    void step12();
    Outcome step13();
    Outcome step14();
    Outcome fail(int step, const std::string& why);
    double elapsedMs() const;

    MonthEndServices& s_;
    MonthEndOptions o_;
    bool open_ = false;
};

}  // namespace turn
