// The load window: the save list newest first, the preview, loading and deleting.
#include <algorithm>
#include <ctime>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/DescManager.h"
#include "gui/Root.h"
#include "os/Portability.h"
#include "screens/menu/MenuScreen.h"
#include "screens/menu/SavePreview.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace menu {

using common::forwardListItemWheel;
using common::guiGuarded;
using common::need;
using common::setFittedText;
using common::showWindow;

namespace {

bool endsWithDb(const std::string& name) {
    // Without this guard the subtraction would wrap around for a shorter name and substr would
    // throw. The test ignores case, so "GAME.DB" counts as a save.
    if (name.size() < 3) return false;
    std::string tail = name.substr(name.size() - 3);
    std::transform(tail.begin(), tail.end(), tail.begin(), ::tolower);
    return tail == ".db";
}

// The least width of a row of the load list (380) or of the preview (250): wider with a
// larger font setting.
float rowWidth(ScreenServices& s, float base) {
    float width = base * s.guiScale();
    // Each step of the font offset adds a tenth: at scale 1 and offset 2, a base of 380 becomes
    // 456. Zero or negative offsets keep the base width.
    if (s.settings().fontSizeOffset > 0) width *= 1 + s.settings().fontSizeOffset / 10.0f;
    return width;
}

}  // namespace

// Returns the file behind the selected row, or an empty string when nothing is selected or the
// index has no entry in saveRows_. Callers treat the empty string as nothing to act on.
std::string MenuScreen::selectedSaveFile() const {
    auto& list = need<gui::List>(*sheet_, "List_LoadGame");
    auto selection = list.getSelection();
    if (selection.empty()) return std::string();
    int index = selection.front()->getIndex();
    // Each row keeps its real file name: names are never parsed back from the row text.
    return index >= 0 && index < static_cast<int>(saveRows_.size()) ? saveRows_[static_cast<size_t>(index)]
                                                                     : std::string();
}

void MenuScreen::fillLoadGameList() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& list = need<gui::List>(sh, "List_LoadGame");
        list.clearItems();
        // Emptied together with the list: row i of the list must always match saveRows_[i], or a
        // click would preview, load or delete another file.
        saveRows_.clear();
        struct Entry {
            std::int64_t ticks;
            std::int64_t time;
            size_t order;
            std::string name;
        };
        std::vector<Entry> entries;
        for (const auto& e : os::listFolder(saveFolder())) {
            // Hidden files and the folder's placeholder are left out. Everything else is listed,
            // even files that are not saves, so the preview and the delete check the name again.
            if (e.name.empty() || e.name[0] == '.' || e.name == "Placeholder.txt") continue;
            // The position in the listing is kept as the tie-breaker. It differs for every entry,
            // so files with equal ticks still sort in a fixed order.
            entries.push_back({e.lastWriteTicks, e.lastWriteTime, entries.size(), e.name});
        }
        s_.pumpWindowMessage();
        // Newest first; among equal times the entry found last comes first.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.ticks != b.ticks ? a.ticks > b.ticks : a.order > b.order;
        });
        std::string font = s_.getFontName(2, 12);
        const float width = rowWidth(s_, 380);
        float widest = 0;
        for (const auto& e : entries) {
            std::time_t t = static_cast<std::time_t>(e.time);
            std::tm local{};
            localtime_r(&t, &local);
            std::string text = s_.padTextToWidth(e.name, 34, font) + " " +
                               fmt::format("{0:02d}:{1:02d}  {2:02d}-{3:02d}-{4}", local.tm_hour, local.tm_min,
                                           local.tm_mon + 1, local.tm_mday, local.tm_year + 1900) +
                               "    ";
            auto* row = list.createTextItem({gui::TextSegment(font, gui::ColourValue::White, text)}, gui::Size{width, 0});
            forwardListItemWheel(*row);
            saveRows_.push_back(e.name);
            widest = std::max(widest, row->getTextWidth());
        }
        s_.pumpWindowMessage();
        if (list.getVScrollBar() && !entries.empty())
            list.getVScrollBar()->setButtonShare(std::min(1.0f, 10.0f / static_cast<float>(entries.size())));
        if (list.getHScrollBar()) list.getHScrollBar()->setVisible(list.getWidth() <= widest);
        showWindow(need<gui::Window>(sh, "Window_LoadGame"), !customLayout());
        // The first row is selected only after saveRows_ is complete, so whatever reacts to the
        // selection can look its file up.
        list.selectItem(0);
    });
}

void MenuScreen::previewSelectedGame() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        std::string file = selectedSaveFile();
        if (file.empty()) return;
        logMessage("preview: " + file);
        auto& list = need<gui::List>(sh, "List_Preview_Data");
        list.clearItems();
        // Any other file gets a single line of text and is never opened as a save.
        if (!endsWithDb(file)) {
            list.createTextItem("Not a save game", s_.getFontName(1, 12), gui::ColourValue::White);
            return;
        }
        s_.pumpWindowMessage();
        SavePreview p = previewSaveGame(data_, file);
        s_.pumpWindowMessage();
        std::string warning;
        // Only the first mismatch is shown, in the order version, mod, language. A save of version
        // 12489 gets the version warning; from 12490 on, the mod and then the language are
        // compared.
        if (p.version < 12490) warning = s_.formatWord(10832, p.version);
        else if (p.modName != s_.gameServices().mod().modName) warning = formatPattern(std::string("Mod:{0} "), 0, p.modName);
        else if (p.language != s_.currentLanguage()) warning = p.language;
        const gui::Size size{rowWidth(s_, 250), 0};
        auto addRow = [&](const std::string& text, const std::string& font, const gui::ColourValue& colour) {
            forwardListItemWheel(*list.createTextItem({gui::TextSegment(font, colour, text)}, size));
        };
        if (!warning.empty()) addRow(warning, s_.getFontName(1, 16), gui::ColourValue(1, 0.7f, 0.7f, 1));
        addRow(p.companyName, s_.getFontName(2, 16), gui::ColourValue::White);
        for (const auto& line : p.lines)
            addRow(line, s_.getFontName(2, line.size() <= 36 ? 12 : 10), gui::ColourValue::White);
        // A long line scrolls sideways.
        list.showHScrollBarIfNeeded();
    });
}

// Loads the selected save and moves on to the office. loadDB returns 0 on success; for any other
// result the menu stays and the warning window shows the reason it put into refusal.
void MenuScreen::loadSelectedGame() {
    std::string file;
    guiGuarded([&] { file = selectedSaveFile(); });
    if (file.empty()) {
        s_.playSound("Error");
        return;
    }
    logMessage("Loading: " + file);
    s_.pumpWindowMessage();
    std::string refusal;
    int result = data_.loadDB(file, refusal);
    s_.pumpWindowMessage();
    if (result == 0) {
        s_.stopMusic();
        s_.playSound("Success");
        s_.changeState("OfficeState");
        return;
    }
    s_.playSound("Error");
    guiGuarded([&] {
        auto& window = need<gui::Window>(*sheet_, "Window_Warning");
        showWindow(window);
        setFittedText(s_, need(window, "Label_WarningInfo"), refusal);
    });
}

void MenuScreen::onDeleteGameButtons(const std::string& button) {
    guiGuarded([&] {
        if (button == "Button_LoadGame_DeleteGameButton") {
            auto& w = need<gui::Window>(*sheet_, "Window_DeleteConfirm");
            showWindow(w);
            setFittedText(s_, need(w, "Label_DeleteConfirm"), s_.getWord(3352));
        } else if (button == "Button_DeleteConfirm_Delete") {
            // Confirming only records the action; the file is not deleted inside the button's own
            // handler.
            pending_ = true;
            action_ = kDeleteGame;
        }
    });
}

void MenuScreen::deleteSelectedGame() {
    std::string file;
    guiGuarded([&] { file = selectedSaveFile(); });
    // Only a save or an archive of one is deleted from the list; any other file stays.
    if (file.empty() || !os::isPlainName(file) ||
        (file.find(".db") == std::string::npos && file.find(".zip") == std::string::npos)) {
        s_.playSound("Error");
        return;
    }
    logMessage("Full Path: " + file);
    std::string path = saveFolder() + file;
    if (os::folderExists(path)) {
        // The list shows whatever lies in the folder; a sub-folder is not a save to delete.
        s_.playSound("Error");
        return;
    }
    // The report folder goes with the save only when it is this save's own: named after
    // the file and not shared with another save (an autosave of the same game).
    bool ownReports = endsWithDb(file);
    // For "Acme.db" the reports go too, unless "Autosave_Acme.db" still exists. Deleting
    // "Autosave_Acme.db" or "Acme.zip" removes just that one file.
    if (file.rfind("Autosave_", 0) == 0) ownReports = false;
    if (ownReports && os::fileExists(saveFolder() + "Autosave_" + file)) ownReports = false;
    if (ownReports) data_.deleteSaveGame(file);
    else os::deleteFile(path);
    guiGuarded([&] {
        need<gui::List>(*sheet_, "List_LoadGame").clearItems();
        // Reading the folder again rebuilds the rows and saveRows_ together and selects the first
        // remaining save.
        fillLoadGameList();
        need(*sheet_, "Window_DeleteConfirm").hide();
    });
}

}  // namespace menu
