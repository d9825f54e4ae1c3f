/*
 * Shows the game-over sheet and handles the key that leaves it. enter() loads and localizes the
 * sheet and, for a dismissed player, fills the dismissal window; a released Escape then closes the
 * database and names the next screen.
 */
#include "screens/endturn/BankruptScreen.h"


#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "gui/Exception.h"
#include "gui/TextUser.h"
#include "gui/Window.h"

namespace endturn {

namespace {

// Equals OIS::KC_ESCAPE, so the int that BankruptState casts from its key event can be compared
// without the input library's header.
constexpr int kEscape = 1;

// The dynamic_cast gives null for a missing widget and for one of another kind, so both end in the
// same exception, which enter() catches and logs.
template <class T>
T& need(gui::Widget& sheet, const std::string& name) {
    auto* w = dynamic_cast<T*>(sheet.findWidget(name));
    if (!w) throw gui::Exception("no widget '" + name + "' of the expected kind in the bankruptcy sheet");
    return *w;
}

}  // namespace

bool BankruptScreen::fired() const { return gd_.playerFired; }

void BankruptScreen::enter() {
    logMessage("Entering BankruptState...");
    // No further month of a multi-month run.
    gd_.monthsToRun = 1;
    try {
        const std::string folder = s_.sheetFolder();
        sheet_ = gui::Sheet::loadFromFile(folder + (s_.bankruptCustomLayout() ? "Custom_Bankrupt.sheet" : "Bankrupt.sheet"));
        sheet_->setSize(s_.viewportWidth(), s_.viewportHeight());
        ui::localizeBankruptState(monthTextContext(s_), *sheet_);
        if (fired()) {
            std::string reasons[2];
            gd_.yourFiredMemo(reasons[0], reasons[1]);
            auto& window = need<gui::Window>(*sheet_, "Window_Fired");
            window.show();
            window.center();
            window.bringToFront();
            const std::string player = gd_.getPlayerName();
            need<gui::TextUser>(window, "Label_Fired")
                .setText(formatText(s_.getWord(14535), player, reasons[0], reasons[1], gd_.getCompanyNameByID(0)),
                         s_.getFontName(1, 12), gui::ColourValue(0, 0, 0, 1));  // dark on the paper window
        }
    } catch (const gui::Exception& e) {
        logMessage(e.getFullDescription());
        // A failure after loading keeps the partly filled sheet; only a failed load gets this
        // empty one, since BankruptState dereferences sheet() right after enter().
        if (!sheet_) sheet_ = std::make_unique<gui::Sheet>("Bankrupt", gui::Size(s_.viewportWidth(), s_.viewportHeight()));
    }
}

std::string BankruptScreen::keyReleased(int keyCode) {
    if (keyCode != kEscape) return "";
    // The game is over: the save is closed as it was last saved.
    gd_.saveOnExit = false;
    gd_.closeDBConnection(false);
    return "MenuState";
}

}  // namespace endturn
