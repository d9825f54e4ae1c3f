// The month end's fixed words (its date, funds, tip and progress follow the game and are
// set by the screen) and the bankruptcy screen's heading.
#include <iterator>

#include "localization/ScreenTexts.h"

namespace ui {

namespace {

const TextRow kEndTurnTexts[] = {
    text("Label_EndTurnHeader", 14835, kFont14),
    text("Label_EndTurnLoadingCouldTakeAWhile", 14834, kFont10),
    text("Label_EndTurnDidYouKnow", 14833, kFont14),
    text("Label_EndTurnStopSimulations", 14814, kFont16, TextColour::Green),
};

const TextRow kBankruptTexts[] = {
    text("Label_Bankrupt", 2628, kFont20),
};

}  // namespace

TextRows endTurnTextRows() { return {kEndTurnTexts, std::size(kEndTurnTexts)}; }
TextRows bankruptTextRows() { return {kBankruptTexts, std::size(kBankruptTexts)}; }

void localizeEndTurnState(const TextContext& context, gui::Sheet& sheet) {
    applyTextRows(context, sheet, endTurnTextRows());
}

void localizeBankruptState(const TextContext& context, gui::Sheet& sheet) {
    applyTextRows(context, sheet, bankruptTextRows());
}

}  // namespace ui
