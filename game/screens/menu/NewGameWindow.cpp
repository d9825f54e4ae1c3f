// The main menu's new-game window: opening, presets, panels, slider labels, the
// achievement note, the map selector and the start of the game.
#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "os/Portability.h"
#include "screens/menu/MenuScreen.h"
#include "screens/menu/NewGameOptionsForm.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "gui/Image.h"

namespace menu {

using common::firstSelected;
using common::guiGuarded;
using common::logGuiException;
using common::need;
using common::optional;
using common::setFittedText;
using common::setText;
using common::setTitle;
using common::showWarning;
using common::showWindow;

namespace {

// Hidden while the tutorial runs, which leaves the first difficulty as the one on offer.
// openNewGameWindow must show them again outside the tutorial, because the sheet keeps their state
// between openings.
const char* const kTutorialHidden[] = {
    "RadioButton_Difficulty_Normal_Win_NewGame", "RadioButton_Difficulty_Hard_Win_NewGame",
    "RadioButton_Difficulty_Nightmare_Win_NewGame", "Label_Difficulty_Normal_Win_NewGame",
    "Label_Difficulty_Hard_Win_NewGame", "Label_Difficulty_Nightmare_Win_NewGame"};

// The smallest city-script year of a map; fallback when it has none.
int baseYear(const MapInfo* map, int fallback) {
    // CityScriptChanges is ordered by year, so its first key is the smallest. A null map also
    // gives the fallback, which lets callers pass the result of findMap unchecked.
    return map && !map->CityScriptChanges.empty() ? map->CityScriptChanges.begin()->first : fallback;
}

// trunc((2020 - base) * p + base), in single precision.
int startYearFor(int base, float p) {
    // A thousandth of a year absorbs the float error of the arrow steps (1 / years each),
    // which would otherwise land just under a whole year and skip it.
    return static_cast<int>(static_cast<float>(2020 - base) * p + static_cast<float>(base) + 0.001f);
}

}  // namespace

// Puts a text into the window's about box, then refits it, since the texts differ in length. The
// fitted widget is optional, so a layout without it still gets the text.
void MenuScreen::setDescription(int textId) {
    auto& label = need(need<gui::Window>(*sheet_, "Window_NewGame"), "Label_AboutBot_About_Win_NewGame");
    setText(s_, label, s_.getWord(textId));
    if (gui::Widget* fit = optional(*sheet_, "label_NewGame_Radio_About")) s_.fitTextToWidget(fit);
}

// The radio is selected before the description is set, because selecting it can run the difficulty
// preset, which writes a description of its own.
void MenuScreen::putNewGameWindowInTutorialForm() {
    need<gui::RadioButton>(*sheet_, kDifficultyRadios[0]).select();
    setDescription(46);
    for (const char* w : kTutorialHidden) need(*sheet_, w).hide();
}

// Brings the window back to its starting state each time, since its widgets outlive a visit. The
// order matters: later steps overwrite texts that earlier ones set, and the tutorial form comes
// last so that its description and hidden radios stand.
void MenuScreen::openNewGameWindow() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        showWindow(need<gui::Window>(sh, "Window_NewGame"), !customLayout());
        need<gui::TextBox>(sh, "TextBox_SaveName_Win_NewGame").setText("");
        auto& maps = need<gui::List>(sh, "List_MapSelector_Maps");
        // The selection is cleared first so that choosing row 0 counts as a change even when it
        // was already selected.
        maps.clearSelection();
        maps.selectItem(0);
        need<gui::ScrollBar>(sh, "HScrollBar_CustomStartYear").setPercentage(0);
        // The boxes are cleared before the difficulty preset is applied, so whatever the preset
        // ticks stays ticked.
        for (const char* panel : {"Panel_NewGame_AdvanceLeft", "Panel_NewGame_AdvanceRight",
                                  "Panel_NewGame_AdvanceLeftTwo", "Panel_NewGame_AdvanceRightTwo"})
            for (gui::Widget* child : need(sh, panel).getChildren())
                if (child->getClass() == "CheckBox") static_cast<gui::CheckBox*>(child)->setChecked(false);
        auto& easy = need<gui::RadioButton>(sh, kDifficultyRadios[0]);
        if (easy.getSelected()) applyDifficultyPreset();  // selecting it again raises nothing
        easy.select();
        // Replaces the description the preset has just written with the window's general one.
        setDescription(10867);
        for (const char* p : {"Panel_NewGame_AdvanceOne", "Panel_NewGame_AdvanceTwo", "Panel_NewGame_AdvanceSkills"})
            need(sh, p).hide();
        need(sh, "Panel_NewGame_Maps").show();
        if (s_.settings().tutorials && s_.tutorialStep() != -1) {
            s_.showMenuTutorialStep(7, &sh);
            s_.playTutorialVoice("MT_TA7-3.ogg",
                                 need<gui::CheckBox>(sh, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").getChecked());
            tutorialStep_ = 7;
            putNewGameWindowInTutorialForm();
        } else {
            for (const char* w : kTutorialHidden) need(sh, w).show();
        }
    });
}

// Reads which of the four difficulty radios is selected and sets the option widgets to match;
// applyPresetWidgets returns the id of the text that describes the preset. With no radio selected
// the widgets stay as they are. The achievement note is refreshed last because it is worked out
// from the widgets the preset changes.
void MenuScreen::applyDifficultyPreset() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        need(sh, "AboutBox_NewGame").setScrollOffset({0, 0});
        int d = firstSelected(sh, kDifficultyRadios, 4);
        if (d >= 0) setDescription(applyPresetWidgets(sh, d));
        refreshAchievementNote();
    });
}

void MenuScreen::switchNewGamePanel(const std::string& button) {
    static const std::pair<const char*, const char*> panels[] = {
        {"Button_NewGameMaps", "Panel_NewGame_Maps"},
        {"Button_NewGameAdvance", "Panel_NewGame_AdvanceOne"},
        {"Button_NewGameAdvanceTwo", "Panel_NewGame_AdvanceTwo"},
        {"Button_NewGameAdvanceSkills", "Panel_NewGame_AdvanceSkills"}};
    const char* visible = nullptr;
    for (const auto& [b, p] : panels)
        if (button == b) visible = p;
    // A button that is not in the table leaves the current panel showing instead of hiding all
    // four.
    if (!visible) return;
    guiGuarded([&] {
        // Comparing pointers is enough here, because visible was taken from this same table. For
        // "Button_NewGameAdvance" only Panel_NewGame_AdvanceOne compares equal, and the other
        // three are hidden.
        for (const auto& [b, p] : panels) need(*sheet_, p).setVisible(p == visible);
    });
}

// Turns a bar's 0 to 1 percentage into the number shown, cutting fractions off toward zero. The
// customer fluctuation runs from -25 to 25, with 0 at the middle; the research gap runs from 0 to
// 25, and the middle shows 12. A bar with no label here still refreshes the achievement note.
void MenuScreen::updateAdvancedSliderLabel(const std::string& bar) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        float p = need<gui::ScrollBar>(sh, bar).getPercentage();
        if (bar == "HScrollBar_Advance_CustomerFluctuation") {
            setFittedText(s_, need(sh, "Label_Advance_CustomerFluctuation"),
                          s_.formatWord(10888, static_cast<int>(p * 50.0f - 25.0f)));
        } else if (bar == "HScrollBar_Advance_ResearchGap") {
            setFittedText(s_, need(sh, "Label_Advance_ResearchGap"), s_.formatWord(10886, static_cast<int>(p * 25.0f)));
        } else if (bar == "HScrollBar_CustomStartYear") {
            // Before a map is chosen the bar covers 1900 to 2019: p = 0.5 gives 1959.5, shown as
            // 1959. With a map, the range starts at that map's own first year.
            if (selectedMap_.empty()) {
                setFittedText(s_, need(sh, "Label_StartingYear"),
                              s_.formatWord(14, static_cast<int>(p * 119.0f + 1900.0f)));
            } else {
                const MapInfo* map = s_.gameServices().findMap(selectedMap_);
                if (!map || map->CityScriptChanges.empty()) return;
                int base = baseYear(map, 1900);
                setFittedText(s_, need(sh, "Label_YearBase"), std::to_string(base));
                setFittedText(s_, need(sh, "Label_StartingYear"), s_.formatWord(14, startYearFor(base, p)));
            }
        }
        refreshAchievementNote();
    });
}

void MenuScreen::updateSkillSliderLabel(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (widget == "HScrollBar_Advance_ALL_SKILLS") {
            float p = need<gui::ScrollBar>(sh, widget).getPercentage();
            // The master bar only copies its position to the other bars. The loop below finds a
            // label by the name of the bar that was passed in, so each label is written when this
            // method runs for its own bar.
            for (const char* bar : kStartingValueSliders) need<gui::ScrollBar>(sh, bar).setPercentage(p);
        }
        for (int i = 0; i < 15; ++i) {
            if (widget != kStartingValueSliders[i]) continue;
            int value = startingValue(need<gui::ScrollBar>(sh, widget).getPercentage());
            std::string pattern = s_.getWord(kStartingValueWords[i]);
            // This text gets its placeholder here, so the value is written after it.
            if (kStartingValueWords[i] == 2451) pattern += " {0}";
            setFittedText(s_, need(sh, kStartingValueLabels[i]), formatPattern(pattern, kStartingValueWords[i], value));
        }
        refreshAchievementNote();
    });
}

NewGameOptions MenuScreen::readNewGameOptions() {
    // The qualifier is needed: without it the member would find itself instead of the free
    // function of the same name. The message pump goes along as a callback so the window can be
    // served while the form is read.
    return menu::readNewGameOptions(*sheet_, &os::pumpWindowMessage);
}

// Classifies the whole form, not just the widget that changed, so any handler can call it after
// any change. Kind 0 hides the three notes, kind 1 shows text 234 and any other kind text 235.
// startNewGame classifies the options the same way, so the note matches the flags the game is
// created with.
void MenuScreen::refreshAchievementNote() {
    static const char* const labels[] = {"Label_Options1_DisabledAchievements", "Label_Options2_DisabledAchievements",
                                         "Label_Skills_DisabledAchievements"};
    int kind = classifyNewGameOptions(readNewGameOptions());
    for (const char* l : labels) {
        auto& label = need(*sheet_, l);
        if (kind == 0) {
            label.hide();
            continue;
        }
        setFittedText(s_, label, s_.getWord(kind == 1 ? 234 : 235), 12, gui::ColourValue(1, 0.7f, 0.7f, 1));
        label.show();
    }
}

void MenuScreen::selectMap() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto selection = need<gui::List>(sh, "List_MapSelector_Maps").getSelection();
        if (selection.empty()) return;
        std::string name = selection.front()->getText();
        const MapInfo* map = s_.gameServices().findMap(name);
        // A row whose name matches no known map changes nothing, so selectedMap_ keeps the last
        // map that was found.
        if (!map) return;
        s_.previewMapFolder(name);
        setFittedText(s_, need(sh, "Label_MapSelector_Details_Header"), s_.formatWord(10834, map->MapName));
        need<gui::Image>(sh, "Image_MapSelector_MapPicture").setImage(map->MapPicture);
        auto& nameLabel = need(sh, "Label_MapSelector_Details_Name");
        auto& version = need(sh, "Label_MapSelector_Details_Version");
        setText(s_, nameLabel, s_.formatWord(10833, map->MapName));
        setText(s_, version, s_.formatWord(10832, map->Version));
        s_.fitTextToWidget(&nameLabel);
        s_.fitTextToWidget(&version);
        // Long author names are drawn smaller so they stay on one line.
        auto& author = need<gui::TextUser>(sh, "Label_MapSelector_Details_Author");
        // The length is counted in bytes, so letters that take several bytes reach the smaller
        // fonts sooner. A name of 30 bytes gets the first font, 31 to 40 the second and 41 or more
        // the third.
        size_t bytes = map->AuthorName.size();
        std::string font = bytes <= 30 ? s_.getFontName(1, 12) : bytes <= 40 ? s_.getFontName(1, 12, true)
                                                                              : s_.getFontName(1, 10, true);
        author.setText(s_.formatWord(10831, map->AuthorName), font, gui::ColourValue::White);
        s_.fitTextToWidget(&author);
        auto& link = need(sh, "Label_MapSelector_Details_AuthorLink");
        auto& description = need(sh, "Label_MapSelector_Details_Description");
        setText(s_, link, s_.formatWord(10830, map->AuthorLink));
        setText(s_, description, map->MapDesc);
        s_.fitTextToWidget(&link);
        s_.fitTextToWidget(&description);
        const ModInfo& mod = s_.gameServices().mod();
        // An empty list of supported maps means the mod makes no restriction. For a map not on the
        // list, the notice goes above the description and the map can still be chosen.
        if (mod.active && !mod.supportedMaps.empty()) {
            bool supported = false;
            for (const auto& m : mod.supportedMaps) supported = supported || m == name;
            if (!supported) setFittedText(s_, description, s_.getWord(17) + "\n\n" + map->MapDesc);
        }
        // Must be set before the year label is updated below, because updateAdvancedSliderLabel
        // looks the map up by this name.
        selectedMap_ = name;
        need(sh, "Panel_NewGame_MapSelector_Description").setScrollOffset({0, 0});
        auto& years = need<gui::ScrollBar>(sh, "HScrollBar_CustomStartYear");
        // Each arrow press moves one year.
        years.setButtonShare(1.0f / static_cast<float>(std::max(1, 2020 - baseYear(map, 1900))));
        years.setPercentage(0);
        // Called directly because the bar may already stand at 0, while the base year has changed
        // with the map.
        updateAdvancedSliderLabel("HScrollBar_CustomStartYear");
    });
}

// Checks the form, then selects the map, sets the achievement flags and creates the save; true
// means the game is ready. Name, file and difficulty are checked before anything is selected or
// written, so those refusals leave the game data as it was. The window's messages are pumped
// between the slow steps.
bool MenuScreen::startNewGame() {
    gui::Sheet& sh = *sheet_;
    // Each refusal plays the error sound, clears pendingShown_ and returns false, so a check can
    // simply return its result. The flags choose where the text goes: the about box, the warning
    // window or both.
    auto refuse = [&](int textId, bool description, bool warning) {
        guiGuarded([&] {
            if (description) setDescription(textId);
            if (warning) {
                // The wait notice becomes the refusal: it says so in its title too.
                setTitle(s_, need<gui::Window>(sh, "Window_Warning"), s_.getWord(1221));
                setFittedText(s_, need(sh, "Label_WarningInfo"), s_.getWord(textId));
            }
        });
        s_.playSound("Error");
        pendingShown_ = false;
        return false;
    };
    if (selectedMap_.empty()) return refuse(10829, true, false);

    std::string name;
    int startYear = -1, difficulty = -1;
    try {
        name = need<gui::TextBox>(sh, "TextBox_SaveName_Win_NewGame").getText();
        // One trailing space is dropped before the empty test, so a name of a single space becomes
        // "blank", just as an empty box does.
        if (!name.empty() && name.back() == ' ') name.pop_back();
        if (name.empty()) name = "blank";
        s_.pumpWindowMessage();
        // The save folder is joined with "/" so an existing save is found and never
        // replaced by a new game of the same name.
        std::string path = saveFolder() + name + ".db";
        bool exists = os::fileExists(path);
        logMessage("FileName Path" + path + " does this file exist: " + (exists ? "0" : "-1"));
        if (exists) return refuse(21, true, true);
        if (!os::isPlainName(name + ".db")) return refuse(21, true, true);
        // Too long for the file system (with its autosave copy), or pasted control characters.
        if (!GameData::isUsableSaveName(name)) return refuse(15343, true, true);
        s_.pumpWindowMessage();
        const MapInfo* map = s_.gameServices().findMap(selectedMap_);
        startYear = startYearFor(baseYear(map, 1900), need<gui::ScrollBar>(sh, "HScrollBar_CustomStartYear").getPercentage());
        int d = firstSelected(sh, kDifficultyRadios, 4);
        if (d < 0) return refuse(23, true, true);
        // The fourth radio shares difficulty 2 with the third, so indices 0, 1, 2, 3 are stored as
        // 0, 1, 2, 2.
        difficulty = d == 3 ? 2 : d;
    } catch (const gui::Exception& e) {
        logGuiException(e);
    }
    s_.pumpWindowMessage();
    NewGameOptions options;
    try {
        options = readNewGameOptions();
    } catch (const gui::Exception& e) {
        logGuiException(e);
    }

    GameServices& gs = s_.gameServices();
    const MapInfo* map = gs.findMap(selectedMap_);
    gs.selectMap(map);
    if (s_.settings().ld && map && !map->SupportLDTextures) {
        s_.playSound("Error");
        guiGuarded([&] {
            setTitle(s_, need<gui::Window>(sh, "Window_Warning"), s_.getWord(1221));
            showWarning(s_, sh, s_.getWord(2958), 12);
        });
        pendingShown_ = false;
        return false;
    }
    ModInfo& mod = gs.mod();
    mod.chooseMap(selectedMap_);
    for (size_t i = 0; i < mod.aiFiles.size() + mod.cityFiles.size() + mod.turnEventsFiles.size(); ++i)
        s_.pumpWindowMessage();

    int kind = classifyNewGameOptions(options);
    data_.disableAchievements = kind == 1;
    data_.disableHardAchievements = kind == 2;
    s_.pumpWindowMessage();
    // Emptied before the attempt, so a file name found here after a failure belongs to this
    // attempt and not to an earlier one.
    data_.refusedContentFile.clear();
    data_.refusedContentReason.clear();
    bool created = data_.createDB(name, startYear, difficulty, options, startYear != -1);
    s_.pumpWindowMessage();
    if (!created) {
        // A content file that was refused is named, so the player knows what to mend; any
        // other failure is in the log, and the caller takes the wait notice down.
        if (!data_.refusedContentFile.empty()) {
            guiGuarded([&] {
                showWarning(s_, sh, s_.formatWord(15344, data_.refusedContentFile, data_.refusedContentReason), 12);
            });
            pendingShown_ = false;
        }
        return false;
    }
    s_.playSound("Success");
    return true;
}

}  // namespace menu
