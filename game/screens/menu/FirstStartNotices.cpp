// Notices of the main menu that come back until dealt with: the first-language window,
// the low-end graphics warning, and the check of old saved bodies.
#include <cstdlib>
#include <fstream>

#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "os/Portability.h"
#include "screens/menu/MenuScreen.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace menu {

using common::dropDownTextColour;
using common::forwardListItemWheel;
using common::guiGuarded;
using common::need;
using common::setText;
using common::showWarning;

namespace {

// Completion colour of a language by its percent text (not a number counts as 0).
gui::ColourValue completionColour(const std::string& percent) {
    // The bounds are tested from the top and belong to the higher band: "90" is green, "89.9" is
    // yellow, and an empty text counts as 0 and ends up red.
    double p = std::atof(percent.c_str());
    if (p >= 90) return {0.3f, 1, 0.3f, 1};
    if (p >= 70) return {1, 1, 0.5f, 1};
    if (p >= 50) return {1, 0.55f, 0.3f, 1};
    return {1, 0.3f, 0.3f, 1};
}

// A marker file: only its existence counts. One that cannot be written is passed over
// without a word: its notice comes back at the next entry.
void writeMarker(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
}

}  // namespace

// Fills two lists in step: the visible one gets the names, the combo gets the language keys at the
// same index. onLanguageEvents relies on this pairing, so a row added to one must be added to the
// other.
void MenuScreen::fillFirstLanguageList() {
    gui::Sheet& sh = *sheet_;
    auto& list = need<gui::List>(sh, "List_First_Language_Selector");
    auto& files = need<gui::ComboBox>(sh, "Combo_First_Language_FileName");
    list.clearItems();
    files.clearItems();
    s_.pumpWindowMessage();
    int current = -1, index = 0;
    for (const auto& [key, entry] : s_.languages()) {
        std::string font = entry.font.empty() ? s_.getFontName(2, 12) : entry.font;
        auto* row = list.createTextItem(entry.name, font, completionColour(entry.percent));
        row->setWidth(250 * s_.guiScale());
        forwardListItemWheel(*row);
        files.createTextItem(entry.language, s_.getFontName(2, 12), dropDownTextColour());
        // Only the first match counts. Without one, current stays -1 and no row is selected here.
        if (current < 0 && entry.language == s_.currentLanguage()) current = index;
        ++index;
    }
    showListHorizontalScrollIfNeeded(&list);
    if (current >= 0) list.selectItem(current);
}

// Serves three widgets, told apart by name. The two lists only carry a choice over to their paired
// file name combo; the save button makes the choice take effect.
void MenuScreen::onLanguageEvents(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (widget == "List_First_Language_Selector") {
            auto selection = need<gui::List>(sh, widget).getSelection();
            if (selection.empty()) return;
            auto& files = need<gui::ComboBox>(sh, "Combo_First_Language_FileName");
            files.selectItem(selection.front()->getIndex());
            std::string file = files.getText(), name, percent;
            // The file name leads back to the entry. If no entry matches, name and percent stay
            // empty and the details take the lowest colour.
            for (const auto& [key, entry] : s_.languages())
                if (entry.language == file) {
                    name = entry.name;
                    percent = entry.percent;
                    break;
                }
            auto& details = need(sh, "Label_First_Language_Details");
            setText(s_, details, s_.formatWord(157, name, percent), 14, completionColour(percent));
            s_.fitTextToWidget(&details);
        } else if (widget == "Combo_Language_Selector") {
            auto* item = need<gui::ComboBox>(sh, widget).getSelectedItem();
            if (item) need<gui::ComboBox>(sh, "Combo_Language_Selector_FileName").selectItem(item->getIndex());
        } else if (widget == "Button_First_Language_Save") {
            std::string file = need<gui::ComboBox>(sh, "Combo_First_Language_FileName").getText();
            s_.setLanguage(file);
            need(sh, "Window_First_Language_Selector").hide();
            // The settings window's combo gets the file name before the settings are opened and
            // saved, so that both steps find the new language there. The marker follows, and
            // startUpBlock then no longer shows the language window. The state change comes last.
            need<gui::ComboBox>(sh, "Combo_Language_Selector_FileName").setText(file);
            openSettingsWindow();
            saveSettings();
            writeMarker(s_.userFolder() + "Settings/localSelected", "The first language was chosen.");
            s_.changeState("MenuState");
        }
    });
}

// Runs at each change of the check box, but only a checked box writes the marker that startUpBlock
// looks for before it shows this warning.
void MenuScreen::onIntelWarningNoMore() {
    guiGuarded([&] {
        if (!need<gui::CheckBox>(*sheet_, "CheckBox_IntelWarningNoMore").getChecked()) return;
        writeMarker(s_.userFolder() + "Settings/intelLock", "Here's a nickle kid. Get yourself a better computer... ");
        need(*sheet_, "Window_Intel_Warning").hide();
    });
}

// Runs in two passes from update: at count 248 with false it only warns if there are bodies, at
// 249 with true it reads each file's first line and logs those of another revision. Neither pass
// deletes a file.
void MenuScreen::oldBodyFiles(bool remove) {
    std::string lock = s_.userFolder() + "Settings/carDeleteLock";
    // Without write access the marker could not be stored, so the check waits for an entry at
    // which the folders are writable.
    if (os::fileExists(lock) || !s_.userFoldersWritable()) return;
    std::string folder = s_.userFolder() + "SavedCars/";
    if (!os::folderExists(folder)) return;
    std::vector<std::string> bodies;
    for (const auto& e : os::listFolder(folder))
        if (!e.isFolder && e.name != "Placeholder.txt") bodies.push_back(e.name);
    if (!remove) {
        if (!bodies.empty()) guiGuarded([&] { showWarning(s_, *sheet_, s_.getWord(2147)); });
        return;
    }
    int skipped = 0;
    for (const auto& name : bodies) {
        // Only the first line is read. An empty file makes getline fail, so it is logged as well.
        std::ifstream in(folder + name);
        std::string line;
        std::getline(in, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A body of another revision is the player's work: it is left in place and
        // logged, never deleted without asking.
        if (in && line == "REV 1") continue;
        logMessage("Saved body not of revision 1, left in place: " + folder + name);
        ++skipped;
    }
    // Written even when no body was found, so the scan is not repeated at later entries. A missing
    // SavedCars folder returns earlier and leaves no marker.
    writeMarker(lock, "Sadly, or greatfully, old .car files had to be removed. Sorry... ");
    (void)skipped;
}

}  // namespace menu
