// The office's side and bottom panels (the shared ones), did-you-know tip, and the game
// menu's saves and settings.

#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/TextUser.h"
#include "os/Portability.h"
#include "screens/common/OpenedSave.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeServices.h"
#include "screens/office/OfficeTutorials.h"

namespace office {

using common::guiGuarded;
using common::need;

// Runs the office's shared panels, the tip window and the game menu. Menu clicks that save the
// game do not save at once: they put up a notice and set a pending flag, which runPendingSaves
// carries out over two calls. Save-as first checks the typed name and asks before another save is
// overwritten; saveAsNow then reads the text box again. Settings go from the sheet's widgets into
// the shared VideoSettings and from there to OfficeServices. Where a body runs inside guiGuarded,
// a return leaves only the lambda, not the method around it.
OfficeServices* officeServicesOf(ScreenServices& s);

// Tells whether a character may be typed in a save name. Space (32), hyphen (45), digits,
// unaccented letters and code points above 192 pass; control characters, other ASCII punctuation
// and 123 to 192 do not. So "Game-2" passes, while "a/b" fails at the slash (47) and "a_b" at the
// underscore (95).
bool acceptSaveNameChar(char32_t c) {
    if (c <= 31) return false;
    if ((c >= 33 && c <= 44) || c == 46 || c == 47 || (c >= 58 && c <= 64) || (c >= 91 && c <= 96)) return false;
    return c < 123 || c > 192;
}

// ---- side and bottom panels ----

void OfficeScreen::openSidePanel() {
    // The panel may be absent, in which case the call does nothing.
    if (sidePanel_) guiGuarded([&] { sidePanel_->open(); });
}

void OfficeScreen::updateBottomPanel() {
    // Runs without guiGuarded, unlike openSidePanel, so an exception from the panel's update
    // reaches the caller.
    if (bottomPanel_) bottomPanel_->update();
}

// ---- did-you-know ----

void OfficeScreen::showDidYouKnow() {
    guiGuarded([&] {
        auto& label = need(*sheet_, "Label_DidYouKnowInfo");
        common::setText(s_, label, data_.didYouKnowText, 14);
        // The height grows with the length of the text before the fitting runs: a text of size 200
        // at a GUI scale of 1.5 gets (200 + 100) * 1.5 = 450.
        label.setHeight((static_cast<float>(data_.didYouKnowText.size()) + 100) * s_.guiScale());
        s_.fitTextToWidget(&label);
        place(need<gui::Window>(*sheet_, "Win_DYK"));
    });
}

void OfficeScreen::viewDidYouKnowChanged() {
    guiGuarded([&] {
        const bool on = need<gui::CheckBox>(*sheet_, "CheckBox_EndTurn_ViewDYK").getChecked();
        // The choice holds in memory even when no game database is open; only the stored copy
        // below depends on one.
        data_.officeDYK = on;
        if (data_.isOpen())
            data_.guarded("OfficeDYK", [&] {
                // A stored entry is updated when the read finds one; otherwise the row is
                // inserted, so the setting is kept in either case.
                if (data_.readGameInfo("OfficeDYK", false)) data_.writeGameInfo("OfficeDYK", on ? "1" : "0");
                else data_.run("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('OfficeDYK', ?)",
                               {std::string(on ? "1" : "0")});
            });
    });
}

// ---- game menu: saves and settings ----

std::string OfficeScreen::saveName() const {
    return common::openedSaveName(data_);
}

// Dispatches on the name of the clicked button; a name without a branch does nothing. The saving
// branches end by setting a pending flag, so the notice is already up when the save starts.
void OfficeScreen::gameMenuClicked(const std::string& b) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (b == "Button_GameMenu_Save") {
            showMessage(s_.getWord(1221), s_.formatWord(45, saveName()));
            // Only a request: runPendingSaves writes the save on a later call.
            pendingSave_ = true;
            toggleGameMenu();
        } else if (b == "Button_GameMenu_SaveAs") {
            auto& label = need<gui::TextUser>(sh, "Label_SaveGameAs_Current");
            label.setText(s_.formatWord(3687, saveName()), s_.getFontName(1, 12, true), gui::ColourValue::White);
            s_.fitTextToWidget(&label);
            place(need<gui::Window>(sh, "Window_SaveGameAs"));
            need<gui::TextBox>(sh, "TextBox_SaveGameAs").setText("");
            need(sh, "Label_SaveGameAs_NameExists").hide();
            // Forgetting the name asked about makes a reopened window ask again before it
            // overwrites a save.
            overwriteAsked_.clear();
        } else if (b == "Button_SaveGameAs_Save") {
            std::string name = need<gui::TextBox>(sh, "TextBox_SaveGameAs").getText();
            if (name.empty()) name = "blank";
            // A name that cannot be a file in the save folder is refused; the typing filter
            // keeps most out, a pasted or over-long name is caught here.
            bool typable = true;
            // Each byte is widened separately, so the parts of a multi-byte character come out at
            // 128 or more and skip the filter here. Only ASCII is checked: "a.b" is refused at the
            // dot (46).
            for (char32_t c : std::u32string(name.begin(), name.end()))
                if (c < 128 && !acceptSaveNameChar(c)) typable = false;
            if (!typable || !GameData::isUsableSaveName(name)) {
                showWarning(17302);
                return;
            }
            // An existing save is overwritten only when the player presses Save again for it.
            const bool exists = os::fileExists(data_.saveFolder() + name + ".db") && name != saveName();
            // The answer belongs to one name. Pressing Save twice for an existing "Alpha" goes
            // through, but changing the text to an existing "Beta" in between asks afresh.
            if (exists && overwriteAsked_ != name) {
                overwriteAsked_ = name;
                auto& notice = need(sh, "Label_SaveGameAs_NameExists");
                common::setText(s_, notice, s_.getWord(17134), 12, gui::ColourValue(1, 1, 0, 1));
                notice.show();
                s_.playSound("Error");
                return;
            }
            // Reached only with a usable name that is free, the open game's own or confirmed. The
            // window stays open because saveAsNow takes the name from its text box.
            pendingSaveAs_ = true;
            showMessage(s_.getWord(1221), s_.formatWord(45, saveName()));
        } else if (b == "Button_GameMenu_Return_Menu") {
            pendingReturnToMenu_ = true;
            showMessage(s_.getWord(1221), s_.formatWord(45, saveName()));
        } else if (b == "Button_GameMenu_SaveGUI") {
            s_.saveCustomGUILayout(3, sheet_.get(), customLayout());
            toggleGameMenu();
            logAction(s_.getWord(17000));
            s_.playSound("Success");
        }
    });
}

// Carries out the save requested by the game menu. The first call after a request only arms it and
// the next one does the work, which leaves a gap between calls for the notice to appear. With
// nothing pending it returns at once.
void OfficeScreen::runPendingSaves() {
    const bool any = pendingSave_ || pendingSaveAs_ || pendingReturnToMenu_;
    if (!any) return;
    if (!pendingArmed_) {
        pendingArmed_ = true;
        return;
    }
    // The flags are copied and cleared before the work, so a failed save is not repeated on the
    // next call and a new request has to be armed again. If several are set, returning to the menu
    // goes first, then save, then save-as.
    const bool save = pendingSave_, saveAs = pendingSaveAs_, toMenu = pendingReturnToMenu_;
    pendingSave_ = pendingSaveAs_ = pendingReturnToMenu_ = pendingArmed_ = false;
    guiGuarded([&] {
        std::string failure;
        if (toMenu) {
            s_.pumpWindowMessage();
            const bool ok = data_.saveGame(false, &failure);
            s_.pumpWindowMessage();
            if (!ok) {
                // The game stays open: the player can save under another name first.
                showMessage(s_.getWord(1221), failure);
                s_.playSound("Error");
                return;
            }
            // The database is closed and the screen switched only after the save succeeded, since
            // a failure has to leave the game usable.
            data_.closeDBConnection(false);
            requestSwitch("MenuState");
        } else if (save) {
            s_.pumpWindowMessage();
            const bool ok = data_.saveGame(false, &failure);
            s_.pumpWindowMessage();
            if (!ok) {
                showMessage(s_.getWord(1221), failure);
                s_.playSound("Error");
                return;
            }
            showMessage(s_.getWord(1221), s_.formatWord(3686, saveName()));
            logAction(s_.formatWord(17001, saveName()));
            s_.playSound("Success");
        } else if (saveAs) {
            saveAsNow();
        }
    });
}

// Saving under the typed name: the game data checks the name, copies the report pages and
// goes on as the new save; a refusal or failure is shown. The window has already asked
// before another save's name is taken over.
void OfficeScreen::saveAsNow() {
    gui::Sheet& sh = *sheet_;
    const std::string typed = need<gui::TextBox>(sh, "TextBox_SaveGameAs").getText();
    const std::string name = typed.empty() ? "blank" : typed;
    std::string failure;
    // On failure the save-as window and the menu stay open, so the player can correct the name and
    // try again.
    if (!data_.saveGameAs(typed, &failure, true)) {
        showMessage(s_.getWord(1221), failure);
        s_.playSound("Error");
        return;
    }
    need(sh, "Window_SaveGameAs").hide();
    need(sh, "Game_MenuPanel").hide();
    gameMenuOpen_ = false;
    showMessage(s_.getWord(1221), s_.formatWord(3686, name));
    logAction(s_.formatWord(17001, typed));
    s_.playSound("Success");
}

// A volume slider only passes its position on and returns, so dragging it writes no options and
// leaves the menu open. Any other widget name applies and stores the whole settings page.
void OfficeScreen::applyGameMenuSettings(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (widget == "HScrollBar_GameMenu_MusicPlayer_Volume" || widget == "HScrollBar_GameMenu_MusicPlayer_SFXVolume") {
            auto& music = need<gui::ScrollBar>(sh, "HScrollBar_GameMenu_MusicPlayer_Volume");
            // The music slider's enabled state decides for both sliders: while it is disabled, a
            // move of the effects slider is ignored too.
            if (!music.getEnabled()) return;
            const bool isMusic = widget == "HScrollBar_GameMenu_MusicPlayer_Volume";
            need<gui::ScrollBar>(sh, isMusic ? "HScrollBar_MusicPlayer_Volume" : "HScrollBar_MusicPlayer_SFXVolume")
                .setPercentage(need<gui::ScrollBar>(sh, widget).getPercentage());
            return;
        }
        auto flag = [&](const char* box) { return need<gui::CheckBox>(sh, box).getChecked(); };
        gui::ListItem* item = need<gui::ComboBox>(sh, "Combo_GameMenu_AutoSave").getSelectedItem();
        // A reference, so the assignments below change the live settings directly.
        VideoSettings& v = s_.settings();
        // With no entry selected, auto-save falls back to index 0.
        v.autoSave = item ? item->getIndex() : 0;
        v.deleteOldReports = flag("CheckBox_GameMenu_PurgeFiveYearOldReports");
        v.lockSeasons = flag("CheckBox_GameMenu_LockOfficeToSpring");
        v.saveOnExit = flag("CheckBox_GameMenu_ExitSave");
        v.disableHotkeys = flag("CheckBox_GameMenu_DisableHotkeys");
        v.autoSaveGUI = flag("CheckBox_GameMenu_AutoSaveGUI");
        auto text = [](bool b) { return std::string(b ? "true" : "false"); };
        if (OfficeServices* os = officeServicesOf(s_))
            os->writeGameOptions({std::to_string(v.autoSave), text(v.deleteOldReports), text(v.lockSeasons),
                                  text(v.saveOnExit), text(v.disableHotkeys), text(v.autoSaveGUI)});
        // The game data keeps its own copy of this setting, which has to follow the menu's.
        data_.saveOnExit = v.saveOnExit;
        if (!v.autoSaveGUI) s_.writeCustomGUISettings();
        toggleGameMenu();
        s_.playSound("Success");
    });
}

// The year and month typed become the calendar; nothing else is refreshed. The game data
// refuses a month outside 1 to 12 or a year outside its range.
void OfficeScreen::yearJumperGoClicked() {
    guiGuarded([&] {
        // Both texts are passed on as typed, month first and year second; nothing is parsed here.
        data_.officeTurnJumper(need<gui::TextBox>(*sheet_, "TextBox_YearJumperMonth").getText(),
                               need<gui::TextBox>(*sheet_, "TextBox_YearJumperYear").getText());
    });
}

// The purge takes two presses: the first shows the warning and arms it, the second runs it.
void OfficeScreen::purgeDataClicked() {
    guiGuarded([&] {
        if (purgeArmed_) {
            // Disarmed before the purge runs, so after a failure the player gets the warning again
            // before another attempt.
            purgeArmed_ = false;
            std::string failure;
            // Nothing is shown when it went through; a purge that failed says why.
            if (data_.purgeHistoricalData(&failure)) return;
            showMessage(s_.getWord(373), failure);
            s_.playSound("Error");
            return;
        }
        showMessage(s_.getWord(373), s_.getWord(2006));
        s_.playSound("Error");
        purgeArmed_ = true;
    });
}

}  // namespace office
