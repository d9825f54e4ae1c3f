#include "screens/endturn/EndTurnScreen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "gui/Exception.h"
#include "gui/TextUser.h"
#include "localization/ScreenTexts.h"

namespace endturn {

namespace {

const gui::ColourValue kWhite(1, 1, 1, 1);
const gui::ColourValue kStopped(1.0f, 0.7f, 0.7f, 1.0f);

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

}  // namespace

EndTurnScreen::EndTurnScreen(MonthScreenServices& services, GameData& gd) : s_(services), gd_(gd) {}

EndTurnScreen::~EndTurnScreen() { exit(); }

void EndTurnScreen::setText(const std::string& widget, const std::string& text, int size,
                            const gui::ColourValue& colour, bool withoutOffset) {
    auto* label = dynamic_cast<gui::TextUser*>(sheet_ ? sheet_->findWidget(widget) : nullptr);
    if (!label) throw gui::Exception("no text widget '" + widget + "' in the month-end sheet");
    label->setText(text, s_.getFontName(1, size, withoutOffset), colour);
}

std::string EndTurnScreen::enter() {
    logMessage("Entering EndTurnState...");
    s_.setMonthEndRunning(true);
    // A marque sale offer holds its drawn buyer for one month only.
    gd_.marqueSaleBuyerDrawn = false;
    gd_.marqueSaleBuyerId = -5;
    monthServices_ = std::make_unique<turn::GameDataMonthEndServices>(gd_);
    monthServices_->onReleaseUnreferencedResources = [this] { s_.releaseUnreferencedResources(); };
    monthServices_->onDeleteOldReportPages = [this](int year, int month) { s_.deleteOldReportPages(year, month); };
    monthServices_->deleteOldReportPagesSetting = s_.deleteOldReportPagesSetting();
    month_ = std::make_unique<turn::MonthEnd>(*monthServices_);
    month_->turnTimerStartMs = turnTimerStartMs_;
    try {
        sheet_ = gui::Sheet::loadFromFile(s_.sheetFolder() +
                                          (s_.endTurnCustomLayout() ? "Custom_EndTurn.sheet" : "EndTurn.sheet"));
        sheet_->setSize(s_.viewportWidth(), s_.viewportHeight());
        fillLabels();
    } catch (const gui::Exception& e) {
        // The month end still runs; the labels it updates are looked up each frame.
        logMessage(e.getFullDescription());
        if (!sheet_) sheet_ = std::make_unique<gui::Sheet>("EndTurn", gui::Size(s_.viewportWidth(), s_.viewportHeight()));
    }
    // The bank makes new offers on the finance screen's first visit of the new month.
    gd_.loanOfferMade = gd_.bondOfferMade = gd_.creditLineOfferMade = gd_.loanTakenThisMonth = false;
    month_->start();
    lastUpdateMs_ = -1;
    if (!gd_.getPlayerIsActive()) return "BankruptState";
    return "";
}

ui::TextContext monthTextContext(MonthScreenServices& s) {
    ui::TextContext c;
    c.word = [&s](int id) { return s.getWord(id); };
    c.fontName = [&s](int type, int size, bool withoutOffset) { return s.getFontName(type, size, withoutOffset); };
    return c;
}

void EndTurnScreen::fillLabels() {
    ui::localizeEndTurnState(monthTextContext(s_), *sheet_);
    std::string date, company, funds, finance, stock, debt, expenses;
    gd_.officeBottomPanelInfo(date, company, funds, finance, stock, debt, expenses);
    setText("Label_Date", formatText(s_.getWord(14832), date, gd_.monthsToRun), 12, kWhite);
    // The funds text shrinks to fit its widget: 8 and 10 pixels a character are the limits.
    if (gui::Widget* w = sheet_->findWidget("Label_Funding")) {
        const float n = static_cast<float>(funds.size());
        if (w->getWidth() < 8 * n)
            setText("Label_Funding", funds, 10, kWhite, true);
        else if (w->getWidth() < 10 * n)
            setText("Label_Funding", funds, 12, kWhite, true);
        else
            setText("Label_Funding", funds, 12, kWhite);
    }
    const std::vector<std::string>& tips = s_.tips();
    const int count = static_cast<int>(tips.size());
    if (count > 0) {
        // A language switch may leave fewer tips than the index had reached.
        if (tipIndex_ < 0 || tipIndex_ >= count)
            tipIndex_ = static_cast<int>(gd_.random().nextIntUpTo(static_cast<std::uint32_t>(count - 1)));
        // The month's tip is also the one the office shows in its did-you-know window.
        gd_.didYouKnowText = tips[static_cast<std::size_t>(tipIndex_)];
    }
    setText("Label_DidYouKnowInfo", count > 0 ? gd_.didYouKnowText : std::string(), 12, kWhite, true);
    if (count > 0 && ++tipIndex_ >= count) tipIndex_ = 0;
}

bool EndTurnScreen::startsAnotherOperation(double spentMs, double budgetMs, int stepsAhead) {
    return spentMs < (stepsAhead >= 2 ? budgetMs * 3 / 5 : budgetMs * 3 / 4);
}

std::string EndTurnScreen::update(bool spaceHeld, double lastFrameMs, double frameMs) {
    if (!month_) return "";
    const Clock::time_point began = Clock::now();
    // The drawing is what the last frame took beyond this screen's part of it; before the
    // month's first frame has been drawn, a third of the frame.
    const double drawingMs = lastUpdateMs_ < 0 ? frameMs / 3 : std::max(0.0, lastFrameMs - lastUpdateMs_);
    const double budgetMs = frameMs - drawingMs;
    try {
        const float progress = static_cast<float>(month_->stepCounter * 7.142);
        char value[32];
        std::snprintf(value, sizeof value, "%.1f", static_cast<double>(progress));
        setText("Label_EndTurnLoadingWhat", formatText(s_.getWord(14836), std::string(value)), 14, kWhite);
        if (spaceHeld) {
            gd_.monthsToRun = 0;
            setText("Label_EndTurnStopSimulations", s_.getWord(14813), 16, kStopped);
        }
    } catch (const gui::Exception& e) {
        logMessage(e.getFullDescription());
    }
    const turn::MonthEnd::Outcome outcome = month_->runFrame(
        [&](int stepsAhead) { return startsAnotherOperation(msSince(began), budgetMs, stepsAhead); });
    lastUpdateMs_ = msSince(began);
    switch (outcome) {
        case turn::MonthEnd::Outcome::Continue: return "";
        case turn::MonthEnd::Outcome::ToBankrupt: return "BankruptState";
        case turn::MonthEnd::Outcome::ToOffice: return "OfficeState";
        case turn::MonthEnd::Outcome::Failed:
            // The office tells the player why, and offers the month again; the month's summary
            // went with the month, so the office does not open the last one over the notice.
            gd_.monthEndFailure = month_->failure;
            gd_.monthReportPending = false;
            return "OfficeState";
    }
    return "";
}

void EndTurnScreen::exit(bool shuttingDown) {
    if (!month_ && !sheet_) return;
    s_.setMonthEndRunning(false);
    if (shuttingDown) {
        // The program is closing: a month still open is rolled back, quietly.
        month_.reset();
        monthServices_.reset();
        sheet_.reset();
        return;
    }
    logMessage("Leaving EndTurnState...");
    month_.reset();  // rolls back a month left open
    monthServices_.reset();
    sheet_.reset();
    logMessage("Really Leaving EndTurnState...");
}

}  // namespace endturn
