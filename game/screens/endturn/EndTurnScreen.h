#pragma once
// The month-end screen's logic over its sheet ("EndTurn.sheet"): the header, the date and
// funds, a tip and the progress label, the month end over fifteen frames (as much of its work
// in each as the frame has time for), and Space to stop a run of several months after this
// one. No engine: EndTurnState adds the scene and the input.
#include <memory>
#include <string>

#include "gui/Colour.h"
#include "gui/Sheet.h"
#include "screens/endturn/MonthScreenServices.h"
#include "turn/GameDataMonthEndServices.h"
#include "turn/MonthEnd.h"

class GameData;

namespace endturn {

class EndTurnScreen {
public:
    EndTurnScreen(MonthScreenServices& services, GameData& gd);
    ~EndTurnScreen();

    // Loads the sheet, fills the labels and starts the month at step 0. Returns the screen to
    // change to at once ("BankruptState" when the player's company is no longer active), or "".
    std::string enter();
    // One frame: the progress label, the stop key, the month's work for the frame. lastFrameMs
    // is what the frame loop measured of the last frame (its update and drawing), frameMs the
    // frame the frame cap allows; the frame's work takes the time its drawing leaves, as
    // startsAnotherOperation spends it (none when frameMs is 0: each frame then finishes only the
    // steps more than two before its own, and the fifteenth the rest). Returns the screen to
    // change to when the month end is over ("OfficeState" or "BankruptState"), or "". A month
    // that failed leaves why in the game data's monthEndFailure, for the office.
    std::string update(bool spaceHeld, double lastFrameMs = 0, double frameMs = 0);
    // Whether a frame that has spent spentMs of the budgetMs its drawing leaves starts another of
    // the month's operations, whose step stands stepsAhead after the frame's own (below 0 before
    // it). An operation's length is not known before it runs: a frame starts one only while it has
    // used less than three quarters of its time, so that one that runs long, or a frame whose
    // drawing or work takes longer than the last, still ends within the frame; a frame behind the
    // steps keeps that room too, as the lag rule makes the frames after it finish what it leaves.
    // A frame two or more steps ahead stops at three fifths: the frames left have only their own
    // steps to take and time to spare, so the work spreads over them instead of running at the
    // frame's edge.
    static bool startsAnotherOperation(double spentMs, double budgetMs, int stepsAhead);
    // Releases the sheet; a month still open is rolled back. While the program shuts down it
    // logs nothing.
    void exit(bool shuttingDown = false);

    gui::Sheet* sheet() { return sheet_.get(); }
    turn::MonthEnd* month() { return month_.get(); }

private:
    void setText(const std::string& widget, const std::string& text, int size, const gui::ColourValue& colour,
                 bool withoutOffset = false);
    void fillLabels();

    MonthScreenServices& s_;
    GameData& gd_;
    std::unique_ptr<gui::Sheet> sheet_;
    std::unique_ptr<turn::GameDataMonthEndServices> monthServices_;
    std::unique_ptr<turn::MonthEnd> month_;
    // The next tip to show; -1 until the first month end draws one. Kept for the whole run.
    int tipIndex_ = -1;
    // This screen's part of the last frame in milliseconds, -1 before the month's first frame.
    double lastUpdateMs_ = -1;
    // The turn timer: processor time from when the screen was made, never reset.
    const double turnTimerStartMs_ = turn::MonthEnd::processorMs();
};

}  // namespace endturn
